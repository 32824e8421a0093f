#pragma once
// What the lower layers ask of the main window: where module windows dock,
// its caption, side panel and window list. The main window registers itself
// when it is created and leaves when destroyed; without one (a test, a tool
// program) hlavniOkno() is null and callers skip what needs it.
#include <QString>

class QStackedWidget;
class QWidget;

class HlavniOkno {
public:
    virtual ~HlavniOkno() = default;
    virtual QWidget* okno() = 0;                  // the window itself (menu items, placement)
    virtual QStackedWidget* plocha() const = 0;   // the central area of the docked windows
    virtual QWidget* panel1() const = 0;          // the side panel
    virtual void NastavTitulek(const QString& text = {}) = 0;
    virtual void NastavLabelDatZap() = 0;
    virtual void ObnovMenuOken() = 0;
    virtual void AktBtn() = 0;
    virtual void zadokuj(QWidget* okno) = 0;
    virtual void ukazOkno(QWidget* okno) = 0;
    virtual void skryjOkno(QWidget* okno) = 0;
    virtual void UkazInfo1(int zp, const QString& text) = 0;
    // Module windows may open twice side by side (the main window's switch).
    virtual bool dveOkna() const = 0;
};

HlavniOkno* hlavniOkno();
void NastavHlavniOkno(HlavniOkno* okno);
