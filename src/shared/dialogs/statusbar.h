#pragma once
// Numbered panels of the main window's status bar: 0 row position, 1 line
// position, 2 information, 3 user, 4 version, 6 progress; and the progress bar
// shown over panel 2 during long work. The main window installs itself as the
// sink; without one (tests, early start-up) the texts and the bar's state are
// only kept.
#include <QString>

class QTimer;

class StatusPanels {
public:
    virtual ~StatusPanels() = default;
    virtual void setPanelText(int panel, const QString& text) = 0;
    virtual QString panelText(int panel) const = 0;
    // The progress bar over panel 2: shown or hidden, its maximum (100 for a
    // moving bar) and position. The main window places it at the left edge of
    // panel 2, as wide as that panel.
    virtual void progressChanged(bool visible, int maximum, int position, bool marquee)
    {
        (void)visible; (void)maximum; (void)position; (void)marquee;
    }
};

void setStatusPanels(StatusPanels* sink);
StatusPanels* statusPanels();

// Writes into a panel; remembered even when no main window is there. None of the
// panel writers lets pending events through.
void UkazPanel(int panel, const QString& text);
QString TextPanelu(int panel);

void UkazVerzi(const QString& text);      // panel 4
void UkazInfoStav(const QString& text);   // panel 2
void UkazUzivatele(const QString& text);  // panel 3
void UkazPrubeh(const QString& text);     // panel 6
// Panel 0: "12/250 (250)" - current row, row count, rows loaded.
void UkazPozici(int radek, int pocet, int nacteno);
// Panel 1: "3/5", or "*6/5" while a new line is added (radek 0 or less).
void UkazPoziciDetailu(int radek, int pocet);

// Shows (with maximum and step) or hides the progress bar. A maximum of 0 gives a
// moving bar (maximum 100, position 1, step 1) and sets the web-service timer to
// 100 ms without starting it; hiding stops that timer. Lets pending events through.
void UkazProgres(bool ukazat, int maximum, int krok);
// Advances the bar by its step; at the maximum it falls back to 0. Lets pending events through.
void KrokProgres();

struct StavProgresu {
    bool viditelny = false;
    int maximum = 100;
    int pozice = 0;
    int krok = 1;
    bool pohyblivy = false;
};
StavProgresu Progres();

// The shared form's web-service timer: while it runs, each tick advances the bar and
// writes its position into panel 2. Null without an application object.
QTimer* TimerWS();
