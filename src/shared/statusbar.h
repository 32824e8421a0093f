#pragma once
// Numbered panels of the main window's status bar: 0 row position, 1 line
// position, 2 information, 3 user, 4 version, 6 progress. The main window
// installs itself as the sink; without one (tests, early start-up) the texts
// are only kept.
#include <QString>

class StatusPanels {
public:
    virtual ~StatusPanels() = default;
    virtual void setPanelText(int panel, const QString& text) = 0;
    virtual QString panelText(int panel) const = 0;
};

void setStatusPanels(StatusPanels* sink);
StatusPanels* statusPanels();

// Writes into a panel; remembered even when no main window is there.
void UkazPanel(int panel, const QString& text);
QString TextPanelu(int panel);

void UkazVerzi(const QString& text);      // panel 4
void UkazInfoStav(const QString& text);   // panel 2
void UkazUzivatele(const QString& text);  // panel 3
void UkazPrubeh(const QString& text);     // panel 6
