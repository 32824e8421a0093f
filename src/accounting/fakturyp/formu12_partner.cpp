// Alt+F2 during entry: a partner firm's issued invoice (its head file
// "FV1_*.dat") read into the received invoice being entered. The file is
// chosen in the supplier's receiving folder; a supplier without receiving set
// up, or without a document waiting there, opens no dialog.
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include "books/seznamknihy.h"
#include "accounting/fakturyp/formu12.h"
#include "accounting/fakturyp/frameuf2.h"
#include "accounting/fakturyp/partnerfp.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/statusbar.h"
#include "stock/sluzby/prijempf.h"
#include "stock/sluzby/vyberpartnera.h"
#include "platform/ui.h"
#include "shared/journal/log.h"

void TFormU12::NactiFakturuPF()
{
    if (!porizuje() || !FrameUF2 || U221.IsEmpty()) return;
    const QString nazev = U221.TextPole(QStringLiteral("NAZEV")).trimmed();
    stock::DokladyPartnera d;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        t.start();
        // without a supplier's name: the partner that sends invoices, or one of them chosen
        d = stock::PrijemPF(t, nazev, QStringLiteral("FV"),
                            [this](const QStringList& partneri) { return stock::VyberPartneraPF(this, partneri); });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormU12.NactiFakturuPF: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (!d.chyba.isEmpty()) {
        ZapisLog(d.chyba);
        ui::ShowMessage(d.chyba);
        return;
    }
    if (!d.stav().isEmpty()) UkazInfoStav(d.stav());
    if (d.zpusob <= 0 || d.soubory.isEmpty()) return;
    slozkaPF = d.slozka;
    const QString soubor = ui::ChooseFile(QStringLiteral("Doklady partnerské firmy - ") + d.partner, d.slozka,
                                          QStringLiteral("Skladové doklady (FV1_*.dat);;Všechny soubory (*)"));
    if (soubor.isEmpty()) return;
    FrameUF2->PageControlA1->setCurrentIndex(0);
    fp::SouboryPF s;
    QString chyba;
    if (!fp::NactiFakturuPF(soubor, U221, U222, s, chyba)) {
        ZapisLog(chyba);
        ui::ShowMessage(chyba);
        return;
    }
    fnamePF1 = s.hlava;
    fnamePF2 = s.radky;
    rad2 = U222.RecordCount();
    fp::SpoctiSoucty(U221);
    FrameUF2->ObnovEditHlavicky();
    FrameUF2->UkazHlavicku();
    FrameUF2->DBGridA2->setFocus();
    KontrolujDuplVarSym(U221.TextPole(QStringLiteral("VARSYM")).trimmed().toLongLong());
}
