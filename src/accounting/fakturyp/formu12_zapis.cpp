// Writing the entry through the book's runner, the posting offered after a
// new invoice, and "STORNO" of the current invoice.
#include "accounting/fakturyp/formu12.h"
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include "accounting/faktury/stornofv.h"
#include "accounting/fakturyp/frameuf2.h"
#include "accounting/fakturyp/prijemkafp.h"
#include "accounting/fakturyp/stornofp.h"
#include "accounting/fakturyp/zapisfp.h"
#include "accounting/zauctovanifaktury.h"
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

void TFormU12::btnZapsatClick(QObject*)
{
    if (opravaPP) {
        ZapisVlastnimUkonem([this] { return ZapisPP(); });
        return;
    }
    int64_t cislo = 0;
    bool zauctovat = false;
    const bool zapsano = ZapisVlastnimUkonem([&] {
        bool dokoncit = false;
        ZapisData(dokoncit);
        if (!dokoncit) {
            // The entry stays open with its data for another attempt.
            if (FrameUF2) FrameUF2->UkazHlavicku();
            return false;
        }
        cislo = cisloFa;
        zauctovat = zauctFa;
        return true;
    });
    if (!zapsano) return;
    const int zpusob = TU001.FPUctPoZap;
    if (zauctovat && (zpusob == 2 || (zpusob == 1 && ui::Question(QStringLiteral("Zaúčtovat fakturu ?")))))
        // The journal window opens with the invoice's posting for the user to check and write.
        ZauctujDoklad(QStringLiteral("FP"), cislo);
    // An invoice of a stock receipt goes back to the receipt.
    navratDoPrijemky();
}

void TFormU12::ZapisData(bool& dokoncit)
{
    dokoncit = false;
    zauctFa = false;
    if (U221.IsEmpty()) return;
    // The line being typed: dropped by its own rule when empty, else stored.
    if (U222.isActive() && U222.state() != MemTable::State::Browse) {
        try {
            U222.Post();
        } catch (const MemTableAbort&) {
        }
    }
    if (U221.state() != MemTable::State::Browse) U221.Post();
    if (U221.TextPole(QStringLiteral("NAZEV")).trimmed().isEmpty() && U222.IsEmpty()) return;
    // A supplier the address book does not know joins it when the check's question said so.
    fp::StavZapisu s;
    s.nova = bF2;
    s.zapisPS = zapisPS;
    s.zapisAdr = zapisAdr;
    s.zapisUcet = FrameUF2 && FrameUF2->zapisUcet;
    s.khRadek = FrameUF2 && FrameUF2->CheckBoxB2->isChecked();
    s.khPomer = FrameUF2 && FrameUF2->CheckBoxPomer->isChecked();
    if (!fnamePF1.isEmpty()) s.soubor = QFileInfo(fnamePF1).fileName();
    fp::ParametryZapisu p;
    p.kniha = TU001.FPKniha > 0 ? TU001.FPKniha : 1;
    p.zapisMnoz = TU001.FPZapisMnoz == 1;
    p.stred = TU001.FPStred.str().trimmed();
    p.cu = TH002.CU;
    p.platceDPH = TH002.PlatceDPH.str().trimmed() != QLatin1String("N");
    // The head as the user left it, put back when the write fails.
    QList<QVariant> hlava;
    for (int i = 0; i < U221.fieldCount(); ++i) hlava << U221.field(i).AsVariant();

    TUkonKnihy u;
    u.zmena = bF2 ? QStringLiteral("Nová položka") : QStringLiteral("Oprava položky");
    u.klice = klic123();
    u.rutina = QStringLiteral("TFormU12.ZapisData");
    u.tabulkaChyby = QStringLiteral("H021");
    u.zprava = QStringLiteral("Fakturu se nepodařilo zapsat !");
    u.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    u.klicePoPraci = [this] { return QString::number(cisloFa); };
    u.prace = [this, s, p](TTransakceKnihy& t) {
        cisloFa = fp::ZapisFakturu(t, U221, U222, &H047, &H046, tridy_, s, p).faktura;
    };
    if (!ProvedUkon(u)) {
        if (U221.state() == MemTable::State::Browse) U221.Edit();
        for (int i = 0; i < U221.fieldCount() && i < hlava.size(); ++i) U221.field(i).setValue(hlava[i]);
        U221.Post();
        return;
    }
    // A new invoice, and a corrected one that has not been posted yet (its
    // posting was declined before), is offered for posting after the write.
    zauctFa = !zapisPS && (bF2 || U221.TextPole(QStringLiteral("ZAUCT")).trimmed() != QLatin1String("A"));
    klic1 = QString::number(cisloFa);
    klic2.clear();
    klic3.clear();
    // The partner's document is used: it is not offered again.
    for (const QString& f : {fnamePF1, fnamePF2})
        if (!f.isEmpty()) QFile::remove(f);
    fnamePF1.clear();
    fnamePF2.clear();
    ui::ShowMessage(QStringLiteral("Byla zapsána faktura číslo ") + QString::number(cisloFa));
    dokoncit = true;
    // The controllers of a new invoice learn of it by mail; the invoice stays written whatever the mail does.
    if (s.nova && TU001.FPSchvalZp == 2) PosliMailSchvalovatelum(U221.TextPole(QStringLiteral("NAZEV")).trimmed(), cisloFa);
    // The next invoice follows at once; an invoice of a stock receipt goes back to the receipt instead.
    opakujF2 = !zapisPrijemky;
    if (zapisPrijemky) fakturaPrijemky_ = fp::FakturaProPrijemku(U221, cisloFa);
}

void TFormU12::TestZrusit(bool& zrusit)
{
    zrusit = false;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    NaplnU221();
    if (U221.IsEmpty()) return;
    const int64_t faktura = U221.TextPole(QStringLiteral("FAKTURA")).trimmed().toLongLong();
    const QString cislo = QString::number(faktura);
    if (fv::JeVystornovana(U221)) {
        ui::ShowMessage(QStringLiteral("Faktura ") + cislo + QStringLiteral(" již byla vystornována !"));
        return;
    }
    for (const QString& z : fv::InformaceStorna(U221, !TH002.JU)) ui::ShowMessage(z);
    if (!ui::Question(QStringLiteral("Opravdu chcete fakturu ") + cislo + QStringLiteral(" vystornovat ?"),
                      QStringLiteral("Upozornění")))
        return;
    fp::ZadaniStorna z;
    z.faktura = faktura;
    z.nazev = U221.TextPole(QStringLiteral("NAZEV"));
    z.cu = TH002.CU;
    TUkonKnihy u;
    u.zmena = QStringLiteral("STORNO faktury");
    u.klice = cislo;
    u.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    u.rutina = QStringLiteral("TFormU12.btnZrusitClick");
    u.zprava = QStringLiteral("STORNO faktury se nepovedlo zapsat !");
    u.tabulkaChyby = QStringLiteral("H021");
    u.kliceChyby = [cislo] { return cislo; };
    u.prace = [z](TTransakceKnihy& t) { fp::StornujFakturu(t, z); };
    ProvedUkon(u);
    NaplnU221();
}
