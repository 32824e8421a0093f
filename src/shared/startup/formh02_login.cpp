// The login step: at the start-up and at every later change of user.
#include "shared/startup/formh02.h"
#include "shared/journal/denik.h"
#include "shared/context/prava.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/datamodule1.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "platform/ui.h"
#include <memory>

bool TFormH02::ZmenaUziv(bool nastavPrava)
{
    const int puvodniCU = TH002.CU;
    // The dialog is the shell's; it lives until the end of the login step.
    std::unique_ptr<QObject> dialog;
    const Prihlaseni vysledek = prihlasovaciDialog ? prihlasovaciDialog(nastavPrava, dialog) : Prihlaseni::Odmitnut;
    const bool prihlasen = vysledek == Prihlaseni::Prihlasen;

    if (vysledek == Prihlaseni::Preruseno) return false;
    if (!prihlasen) {
        if (DataModule1 && DataModule1->pFIBDBData.connected())
            ZapisDenikQry(nullptr, QStringLiteral("VANQ"), QString::number(puvodniCU),
                          QStringLiteral("Změna uživatele"), QStringLiteral("Dialog stornován"), QString());
        UkonciAplikaci();
        return false;
    }

    UkazUzivatele(QStringLiteral("Uživatel: ") + TH002.Uzivatel.str() + QStringLiteral(" (")
                  + QString::number(TH002.LanCisloPC) + QStringLiteral(")"));
    if (nastavPrava) {
        ZapisDenikQry(nullptr, QStringLiteral("VANQ"), QString::number(puvodniCU), QStringLiteral("Změna uživatele"),
                      TH002.Uzivatel.str(), QString());
        NactiUzivatele();
        NactiVzorPrav();
        NactiPravaUziv();
        NastavPravaMenu();
    }

    bool pravo = true;
    PravoFirmy(TH002.CisloFirmy, pravo);
    for (int i = 0; !pravo && i < 4; ++i) {
        ui::ShowMessage(QStringLiteral("Do vybrané firmy nemáte přístup !"));
        VolbaFirmy();
        if (AplikaceKonci()) return prihlasen;
        PravoFirmy(TH002.CisloFirmy, pravo);
    }
    if (!pravo) {
        UkonciAplikaci();
        return prihlasen;
    }

    if (TH002.CU != puvodniCU && PocetOken > 0 && zavriOknaSDotazem && zavriOknaSDotazem()) {
        // Another user at the workstation finds none of the previous user's
        // windows: each is closed (asked about its entry first).
    } else if (jeLogout) {
        // The same user again: the window worked in comes back to the front.
        AktivujHorniOkno();
    }
    jeLogout = false;
    dialog.reset();
    // The idle time counts from this login.
    ZaznamenejVstup();
    NastavTimerLogout();
    return prihlasen;
}
