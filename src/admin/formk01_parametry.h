#pragma once
// The office parameter window "Kancelář - nastavení parametrů": the post books
// and the office's own SMTP server on "Pošta", the business trips on "Kniha
// jízd". Every edit is made from the service's field table (admin/sluzbak01.h)
// and filled from the row the office service form holds; the password is
// shown masked, as typed, and stored sealed.
#include "shared/dialogs/dialognastaveni.h"

class TNastaveniKancelare : public TDialogNastaveni {
    Q_OBJECT
public:
    explicit TNastaveniKancelare(QWidget* parent = nullptr);

    // The edits filled from the row as loaded, the buttons in their clean state.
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

// "Kancelář → Nastavení parametrů": the row read again, the window shown
// modally and centred on the main window.
void EditK001();
// The menu command of the office parameters.
void RegistrujOknoParametruKancelare();
