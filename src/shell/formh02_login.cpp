// The login step: at the start-up and at every later change of user.
#include "shared/startup/formh02.h"
#include "shared/journal/denik.h"
#include "shared/context/prava.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/datamodule1.h"
#include "shared/context/seznamoken.h"
#include "shell/formh01.h"
#include "shell/formhd1.h"
#include "shared/context/th002.h"
#include "platform/ui.h"
#include <QLineEdit>
#include <QStackedWidget>
#include <memory>

bool TFormH02::ZmenaUziv(bool nastavPrava)
{
    const int puvodniCU = TH002.CU;
    auto dialog = std::make_unique<TFormHD1>(FormH01);
    dialog->zadejUziv = nastavPrava;

    int vysledek = QDialog::Rejected;
    if (TH002.KlicUziv.size() == 40) {
        // The stored login key serves once: a later change of user asks.
        dialog->EditHeslo->setText(TH002.KlicUziv.str());
        dialog->LoginUziv(2);
        TH002.KlicUziv = QString();
        vysledek = dialog->result();
    } else {
        vysledek = SpustDialog(*dialog);
    }
    const bool prihlasen = vysledek == QDialog::Accepted;

    if (vysledek == TFormHD1::mrAbort) return false;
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

    if (TH002.CU != puvodniCU && FormH01 && PocetOken > 0) {
        // Another user at the workstation finds none of the previous user's
        // windows: each is closed (asked about its entry first).
        FormH01->ZavriOknaSDotazem();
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
