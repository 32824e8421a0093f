#pragma once
// The asset parameter window "Majetek - nastavení parametrů": the fixed-asset
// parameters (I001) on the first page with the groups "Základní", "Odpisování
// majetku" and "Inventury", the small-asset parameters (D001) on the second.
// Every edit is made from the service's field table (assets/sluzbaparametru.h)
// and filled from the rows the asset service form holds; the window only shows
// and edits. The working months are locked until Ctrl+F9 (the monthly closing
// moves them).
#include "shared/dialogs/dialognastaveni.h"

class TNastaveniMajetku : public TDialogNastaveni {
    Q_OBJECT
public:
    explicit TNastaveniMajetku(QWidget* parent = nullptr);

    // The edits filled from the rows as loaded, the buttons in their clean state.
    void Nacti();

    // "Uložit změny": false when nothing was written (no right, a bad value, a failure).
    bool Uloz() override;
    // "Zrušit změny": every edit as loaded.
    void Zrus() override;

private:
    QWidget* vytvorZalozku(const char* zalozka) override;
    void zmenaZalozky(int index) override;
    bool barevnyVstup(const PoleNastaveni& p) const override;
    bool klavesa(QLineEdit* edit, const PoleNastaveni& p, QKeyEvent* k) override;
};

// "Majetek → Nastavení parametrů": both rows read again, the window shown
// modally and centred on the main window.
void EditI001();
// The menu commands of the asset parameters and of the asset code lists.
void RegistrujOknaParametruMajetku();
