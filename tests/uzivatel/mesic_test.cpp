// A bookkeeper's month, walked as the bookkeeper walks it: December 2026 of a
// monthly VAT payer from a fresh first start, every step through its window
// and menu command. The firm's identity in "Správce → Firmy", its bank
// account, the customer and the supplier in the address book; two issued
// invoices (one priced with VAT) and two received ones, each posted; the
// bank's statement file read in and posted, paying the first invoice; the
// offset of the second against a received invoice of the same firm; the VAT
// return and the control statement filed as XML (checked against the tax
// portal's official schemas and against the files kept beside this test); the balance sheet
// and the profit and loss of the month; then the year's end: December's
// monthly closing, the income tax, the year-end closing posted, the next year
// opened, and from the archive year its opening balances carried into it,
// whose balance sheet balances. The figures were worked by hand
// from the law: a change that moves one is a change of the month's books.
// This is the project's road test: a later road extends it rather than copy it.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <tuple>
#include "accounting/banky/formu15.h"
#include "accounting/dph/formu51.h"
#include "accounting/dph/kontrolnihlaseni.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "accounting/fakturyp/formu12.h"
#include "accounting/fakturyp/frameuf2.h"
#include "accounting/pokladny/formu14.h"
#include "accounting/formu11.h"
#include "accounting/formu11_vykazy.h"
#include "accounting/uhradyfaktur/formud5.h"
#include "accounting/uzaverky/formu61.h"
#include "admin/formu91.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shell/vstupnidialog.h"
#include "support/hodiny.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/schemata.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/mesic.h"

namespace mesic {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// The month's dates: the invoices' issue and tax dates, the bank's statement.
const QString kDenFaktur = QStringLiteral("10.12.2026");
const QString kDenPrijatych = QStringLiteral("12.12.2026");
const QDate kDenVypisu(2026, 12, 20);


// A received invoice typed from the book's list: F2, its date (the tax date
// and the periods follow it), the supplier (from the address book's list),
// the supplier's number of it, the payable's account, one line of the basic rate on the cost account;
// "Zapsat", "Zaúčtovat fakturu ?" Yes, the journal's lines written.
// What a received invoice's line and periods are where the month is not December's
// ordinary purchase: its VAT type and the code of the supply (reverse charge), its
// date and the periods that follow it.
struct PrijataJinak {
    const char* typDPH = "310";
    const char* kodPP = nullptr;
    QString den = kDenPrijatych;
    const char* obdobiDPH = "202612";
    const char* obdobiKH = "202612";
};

QString fakturaPrijata(UzivatelskyProgram& p, const char* dodavatel, const char* doklad, const char* zaklad,
                       const char* celkem, bool zauctovatHned, const PrijataJinak& jinak = {})
{
    QString n;
    [&] {
        ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury přijaté")}));
        auto* kniha = p.okno<TFormU12>();
        ASSERT_TRUE(kniha);
        TFrameUF2* f = kniha->FrameUF2;
        ASSERT_NO_FATAL_FAILURE(zpetNaSeznam(p, kniha));
        // the book's window brought to the front, as the menu command does
        // once a popup closed elsewhere has taken the activation with it
        kniha->window()->activateWindow();
        zpracuj();
        kniha->DBGrid1->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        ASSERT_TRUE(kniha->bF2);
        ASSERT_NO_FATAL_FAILURE(napisDatum(f->EditPole(QStringLiteral("DATVYST")), jinak.den, Qt::Key_Tab));
        {
            testsupport::ModalniSkript s;
            s.jinak(enterNeboZavri);
            ASSERT_NO_FATAL_FAILURE(napis(f->EditPole(QStringLiteral("NAZEV")), u(dodavatel), Qt::Key_Tab));
        }
        ASSERT_FALSE(f->EditPole(QStringLiteral("DIC"))->text().isEmpty()) << "the supplier's DIČ from the address book";
        ASSERT_NO_FATAL_FAILURE(napis(f->EditPole(QStringLiteral("PUVDOKLAD")), u(doklad), Qt::Key_Tab));
        // the variable symbol of the payment: the digits of the supplier's number
        QString vs;
        for (const QChar c : u(doklad))
            if (c.isDigit()) vs += c;
        ASSERT_NO_FATAL_FAILURE(napis(f->EditPole(QStringLiteral("VARSYM")), vs, Qt::Key_Tab));
        // the tax date follows the issue date, the periods of the return and the control statement follow it
        EXPECT_EQ(f->EditPole(QStringLiteral("DATDPH"))->text().toStdString(), jinak.den.toStdString());
        EXPECT_EQ(f->EditPole(QStringLiteral("OBDOBIDPH"))->text().toStdString(), jinak.obdobiDPH);
        EXPECT_EQ(f->EditPole(QStringLiteral("OBDOBIKH"))->text().toStdString(), jinak.obdobiKH);
        ASSERT_NO_FATAL_FAILURE(napis(f->EditPole(QStringLiteral("UCETUC")), u("321000"), Qt::Key_Tab));
        if (jinak.kodPP) {
            ASSERT_NO_FATAL_FAILURE(radekFaktury(f, kniha->U222, {{"TYPDPH", jinak.typDPH}, {"KCBD", zaklad}, {"POPIS", "Stavební práce"},
                                                                 {"UCET", "518000"}, {"KODPP", jinak.kodPP}}));
        } else {
            ASSERT_NO_FATAL_FAILURE(radekFaktury(f, kniha->U222, {{"TYPDPH", jinak.typDPH}, {"KCBD", zaklad}, {"POPIS", "Služby"},
                                                                 {"UCET", "518000"}}));
        }
        EXPECT_EQ(bezMezer(f->EditPole(QStringLiteral("FAKTCELK"))->text()).toStdString(), celkem) << "the total on screen";
        p.odpovedi().clear();
        {
            testsupport::ModalniSkript s;
            s.jinak(enterNeboZavri);
            odpovidej(p, zauctovatHned ? ui::Yes : ui::No, [&] { klikni(kniha->btnZapsat); });
        }
        EXPECT_TRUE(p.odpovedi().saw(u("Zaúčtovat fakturu ?"))) << zpravy(p).toStdString();
        n = radky(u("select max(FAKTURA) from H021")).value(0);
        if (zauctovatHned) {
            ASSERT_NO_FATAL_FAILURE(zapisZauctovani(p));
            ASSERT_NO_FATAL_FAILURE(zpetNaSeznam(p, kniha));
            return;
        }
        // "Ne" to the posting: the invoice waits unposted; later the book's
        // "Zaúčtovat" on it opens the posting dialog on it.
        EXPECT_FALSE(p.okno<TFormU11>() && p.okno<TFormU11>()->bF2) << zpravy(p).toStdString();
        ASSERT_NO_FATAL_FAILURE(zpetNaSeznam(p, kniha));
        EXPECT_EQ(vypis(u("select ZAUCT from H021 where FAKTURA = ") + n), "N");
        kniha->DBGrid1->setFocus();
        zpracuj();
        ASSERT_EQ(kniha->pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")), n);
        p.odpovedi().clear();
        // posting a chosen unposted invoice from its book: the dialog offers
        // the current invoice as its range, the cost account of the line is
        // typed for the bases, "Zaúčtovat"; the vouchers' preview is closed
        ASSERT_TRUE(kniha->btnZauctFP->isVisible() && kniha->btnZauctFP->isEnabled()) << "\"Zaúčtovat\" is not offered";
        bool dialog = false;
        {
            testsupport::ModalniSkript s;
            s.pak([&](QWidget* w) {
                auto* d = qobject_cast<TFormUD5*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                dialog = true;
                EXPECT_EQ(d->FAKTURA1->text(), n);
                EXPECT_EQ(d->FAKTURA2->text(), n);
                ASSERT_NO_FATAL_FAILURE(napis(d->UcetNV, u("518000"), Qt::Key_Tab));
                klikni(d->btnZauct);
                EXPECT_FALSE(d->isVisible()) << zpravy(p).toStdString();
            });
            s.jinak(enterNeboZavri);
            klikni(kniha->btnZauctFP);
        }
        ASSERT_TRUE(dialog) << "\"Zaúčtovat\" opened no posting dialog";
        EXPECT_TRUE(p.odpovedi().saw(u("Bylo zaúčtováno 1 faktur !"))) << zpravy(p).toStdString();
    }();
    return n;
}

// A row of a statement grid by its row number: the three amount columns
// without the thousands' blanks.
std::string radekVykazu(QTableWidget* g, int radek)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0) && g->item(r, 0)->text() == QString::number(radek)) {
            QStringList s;
            for (int c = 3; c <= 5; ++c) s << bezMezer(g->item(r, c) ? g->item(r, c)->text() : QString());
            return s.join(QLatin1Char(' ')).toStdString();
        }
    return "missing";
}

// A section's row of the control statement's summary grid: its columns
// (Věta, Počet, KcBD, KcBD1, KcBD2, KcBD3, KcDPH1, KcDPH2, KcDPH3) without blanks.
std::string sekceKH(QTableWidget* g, const QString& veta)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0) && g->item(r, 0)->text() == veta) {
            QStringList s;
            for (int c = 1; c < g->columnCount(); ++c) s << bezMezer(g->item(r, c) ? g->item(r, c)->text() : QString());
            return s.join(QLatin1Char('|')).toStdString();
        }
    return "missing";
}

// The folder of this test's files: the golden filings.
QString slozkaTestu() { return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("mesic")); }

// xmllint's verdict on a file: empty when the schema takes it.
QString xsdChyby(const QString& xsd, const QString& soubor)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), xsd, soubor});
    if (!p.waitForFinished(60000)) return QStringLiteral("xmllint did not finish");
    return p.exitCode() == 0 ? QString() : QString::fromLocal8Bit(p.readAllStandardError());
}

// A filing as the golden file keeps it: decoded from its Windows-1250, the
// attributes that change with the day and the program's version masked.
QString maskovane(const QByteArray& bajty)
{
    QString s = QString::fromLatin1(bajty);   // compared byte for byte: the golden file is kept as written
    static const QRegularExpression promenne(QStringLiteral("\\b(d_poddp|verzeSW|nazevSW)=\"[^\"]*\""));
    s.replace(promenne, QStringLiteral("\\1=\"*\""));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}


// A grid of the closings window as its rows of texts, `sloupce` of each.
QStringList mrizka(QTableWidget* g, std::initializer_list<int> sloupce)
{
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i) {
        QStringList b;
        for (int c : sloupce) b << bezMezer(g->item(i, c) ? g->item(i, c)->text() : QString());
        r << b.join(QLatin1Char('|'));
    }
    return r;
}

// The balance of every account through period `obdobi` of the year (debit less credit), the nil ones left out.
QString zustatkySql(int obdobi)
{
    return u("select UCET, sum(KC) from (select UCETM as UCET, KC from H052 where OBDOBI <= %1"
             " union all select UCETD, -KC from H052 where OBDOBI <= %1) group by UCET having sum(KC) <> 0 order by UCET")
        .arg(obdobi);
}

// The year of the road closed and the next one opened, every step through its
// window from the menu. December's ledger as the month left it, worked by
// hand (FV1 paid by the bank, FV2 offset against FP2: 321000 debited and
// 311000 credited by its 86,00):
//
//   account  2026 closing balance        2027 opening (H053)
//   221000   bank          1 210,00 MD   PSMD  1 210,00
//   311000   FV1 and FV2 settled: nil    —
//   321000   FP1 + FP2 − 86,00
//                         13 224,00 DAL  PSDAL 13 224,00
//   343015   FV2's VAT         9,22 DAL  PSDAL      9,22
//   343021   2 310,00 − 210,00 MD        PSMD  2 100,00
//   431000   the result (revenues 1 076,78 less costs 11 000,00), a loss:
//                                         PSMD  9 923,22
//   both sides 13 233,22; the balance sheet of 2027 3 300,78 on either side
//   (1 210,00 + 2 090,78 = 13 224,00 − 9 923,22).
//
// The firm is a limited company: the base of its income tax is the loss, the
// tax nil, nothing to post.
// "Účetnictví → Účetní deník", its page "Účetní výkazy": the statements of
// period `obdobi` (yyyymm to yyyymm) computed for the whole firm.
void vykazyObdobi(UzivatelskyProgram& p, const QString& obdobi, TStrankaVykazu*& vykazy)
{
    vykazy = nullptr;
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Účetní deník")}));
    auto* denik = p.okno<TFormU11>();
    ASSERT_TRUE(denik);
    auto* stranky = denik->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* strana = denik->findChild<TStrankaVykazu*>();
    ASSERT_TRUE(stranky && strana);
    stranky->setCurrentWidget(strana);
    zpracuj();
    for (QLineEdit* e : {strana->DBEditA91, strana->DBEditA92}) {
        UzivatelskyProgram::klikni(e);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        UzivatelskyProgram::pis(obdobi);
    }
    if (strana->CheckBoxA92->isChecked()) UzivatelskyProgram::klikni(strana->CheckBoxA92);   // the whole statement
    p.odpovedi().clear();
    UzivatelskyProgram::klikni(strana->btnVypocetVyk);
    zpracuj();
    vykazy = strana;
}

void konecRoku(UzivatelskyProgram& p, const QString& vysledekVykazu)
{
    const int rok = 2026;
    ASSERT_EQ(TU001.Rok, rok);
    ASSERT_EQ(vysledekVykazu, u("-9923,22"));

    // ---- December's monthly closing (the months before it closed as they ended)
    ASSERT_NO_FATAL_FAILURE(uzaverkyZMenu(p, [&](TFormU61* f) {
        testsupport::zalozka(f->PageControl1, u("Měsíční uzávěrka"));
        for (int i = 0; i < 12 && TU001.Mes < 12; ++i) odpovidej(p, ui::Yes, [&] { klikni(f->btnMesUzaverka); });
        ASSERT_EQ(f->EditObdobi->text(), u("12 - 2026"));
        p.odpovedi().clear();
        odpovidej(p, ui::Yes, [&] { klikni(f->btnMesUzaverka); });
        EXPECT_TRUE(p.odpovedi().saw(u("Opravdu provést měsíční uzávěrku ?"))) << zpravy(p).toStdString();
        EXPECT_TRUE(p.odpovedi().saw(u("Byla provedena měsíční uzávěrka účetnictví !"))) << zpravy(p).toStdString();
        EXPECT_EQ(f->EditObdobi->text(), u("13 - 2026"));
        EXPECT_EQ(TU001.Obdobi, rok * 100 + 13);

        // ---- the income tax: the base is the year's result the statement showed
        testsupport::zalozka(f->PageControl1, u("Výpočet daně z příjmu PO"));
        p.odpovedi().clear();
        klikni(f->btnVypocetHV);
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
        EXPECT_EQ(bezMezer(f->pole(u("VypZDBC"))->text()), vysledekVykazu);
        EXPECT_EQ(bezMezer(f->pole(u("DanZPrijmuBC"))->text()), u("0,00"));
        EXPECT_EQ(bezMezer(f->pole(u("DanZaPrijmu"))->text()), u("0,00"));
        p.odpovedi().clear();
        odpovidej(p, ui::Yes, [&] { klikni(f->btnZauctDan); });
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Částky daně z příjmu jsou nulové !")});

        // ---- the year-end closing computed: the opening balances of step 5
        testsupport::zalozka(f->PageControl1, u("Roční závěrka"));
        p.odpovedi().clear();
        klikni(f->btnRZaverka);
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
        ASSERT_TRUE(f->zaverka());
        f->ComboBox1->setCurrentIndex(4);
        zpracuj();
        EXPECT_EQ(mrizka(f->DBGrid2, {0, 2, 3}),
                  (QStringList{u("221000|1210,00|0,00"), u("321000|0,00|13224,00"), u("343015|0,00|9,22"),
                               u("343021|2100,00|0,00"), u("431000|9923,22|0,00")}));
        p.odpovedi().clear();
        odpovidej(p, ui::Yes, [&] { klikni(f->btnZauctRZ); });
        EXPECT_TRUE(p.odpovedi().saw(u("Bylo zapsáno zaúčtování roční závěrky !"))) << zpravy(p).toStdString();
    }));
    EXPECT_EQ(vypis(u("select MES from U001")), "13");
    EXPECT_EQ(vypis(u("select count(*) from H052 where ZDROJ = 'U9' and OBDOBI = %1").arg(rok * 100 + 90)), "0");
    EXPECT_EQ(vypis(u("select distinct DOKLAD || '-' || OBDOBI from H052 where ZDROJ = 'U9' order by 1")),
              "20269001-202691 / 20269002-202692 / 20269003-202693");
    EXPECT_EQ(datumyZdroje("U9"), "31.12.2026") << "the closing vouchers belong to the year they close";
    // the books closed: after period 92 no account holds a balance
    EXPECT_EQ(vypis(zustatkySql(rok * 100 + 92)), "");
    // the year's balances before the closing, as worked above
    const QStringList zustatky2026 = radky(zustatkySql(rok * 100 + 90));
    EXPECT_EQ(zustatky2026.join(QStringLiteral(" / ")).toStdString(),
              "221000|1210 / 321000|-13224 / 343015|-9.22 / 343021|2100 / 518000|11000 / 602000|-1076.78");

    // ---- "Správce → Otevření dalšího roku": 2027 opened, the firm in it
    ASSERT_NO_FATAL_FAILURE(otevriDalsiRok(p, rok));
    EXPECT_EQ(TU001.Rok, rok + 1);
    EXPECT_TRUE(TH002.DataDBName.endsWith(u("data2027.fdb"))) << TH002.DataDBName.toStdString();
    EXPECT_EQ(vypis(u("select count(*) from H052")), "0");
    EXPECT_EQ(vypis(u("select count(*) from H053")), "0");

    // ---- back in the archive year: the opening balances carried into 2027
    ASSERT_NO_FATAL_FAILURE(archivFirmy(p, u("2026"), u("2026")));
    ASSERT_EQ(TH002.Archiv.str().trimmed().toStdString(), "2026");
    ASSERT_EQ(TU001.Rok, rok);
    EXPECT_EQ(radky(zustatkySql(rok * 100 + 90)), zustatky2026);
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(uzaverkyZMenu(p, [&](TFormU61* f) {
        testsupport::zalozka(f->PageControl1, u("Roční závěrka"));
        klikni(f->btnRZaverka);
        p.odpovedi().clear();
        odpovidej(p, ui::Yes, [&] { klikni(f->btnRokPrevUctu); });
        EXPECT_TRUE(p.odpovedi().saw(u("Opravdu provést převod počátečního stavu rozvahy ?"))) << zpravy(p).toStdString();
        EXPECT_TRUE(p.odpovedi().saw(u("Byl převeden počáteční stav obratové předvahy !"))) << zpravy(p).toStdString();
        // both received invoices unpaid, the second but for the offset
        prevodSalda(p, f, {u("321000|20260001|-12100"), u("321000|20260002|-1124")});
    }));
    ASSERT_TRUE(DataModule1->DBDalsiRok.connected());
    db::Database& rok2027 = DataModule1->DBDalsiRok;
    EXPECT_EQ(testsupport::orezaneRadky(rok2027, u("select UCET, PSMD, PSDAL from H053 order by UCET")),
              (QStringList{u("221000|1210|0"), u("321000|0|13224"), u("343015|0|9.22"), u("343021|2100|0"),
                           u("431000|9923.22|0")}));
    // every balance-sheet account opens with its closing balance, the result on the account awaiting approval
    QStringList rozvaha2026;
    for (const QString& r : zustatky2026)
        if (r.at(0) < QLatin1Char('5')) rozvaha2026 << r;
    EXPECT_EQ(testsupport::orezaneRadky(rok2027, u("select UCET, PSMD - PSDAL from H053 where UCET <> :P1 order by UCET"),
                                        {TU001.UcetHVVR.str().trimmed()}),
              rozvaha2026);
    EXPECT_EQ(TU001.UcetHVVR.str().trimmed().toStdString(), "431000");
    EXPECT_EQ(testsupport::orezaneRadky(rok2027, u("select sum(PSMD), sum(PSDAL) from H053")), QStringList{u("13233.22|13233.22")});

    // ---- in 2027 again: its balance sheet opens balanced
    ASSERT_NO_FATAL_FAILURE(archivFirmy(p, u("2025"), u("2027")));
    EXPECT_TRUE(p.odpovedi().saw(u("Zadán aktuální rok - návrat z archivu !"))) << zpravy(p).toStdString();
    ASSERT_EQ(TU001.Rok, rok + 1);
    TStrankaVykazu* vykazy = nullptr;
    ASSERT_NO_FATAL_FAILURE(vykazyObdobi(p, QStringLiteral("202701"), vykazy));
    EXPECT_FALSE(p.odpovedi().saw(u("Při výpočtu výkazu nalezeny chyby číselníků !"))) << zpravy(p).toStdString();
    EXPECT_EQ(QString::fromStdString(radekVykazu(vykazy->CRDBGridA91, 1)).section(QLatin1Char(' '), 0, 0), u("3300,78"));
    EXPECT_EQ(QString::fromStdString(radekVykazu(vykazy->CRDBGridA91, 78)).section(QLatin1Char(' '), 0, 0), u("3300,78"));
}

TEST(UzivatelMesic, DecemberOfAMonthlyVatPayerClosesFromTheFirstStart)
{
    if (!testsupport::maProgram(QStringLiteral("xmllint"))) GTEST_SKIP() << "no xmllint";
    // December 2026, whatever the day the suite runs: the figures are that month's
    testsupport::PevnyCas den(QDate(2026, 12, 15));
    UzivatelskyProgram p;
    p.odpovedi().clear();   // what the first start said
    QTemporaryDir prace;

    // ---- the firm: its identity, a monthly VAT payer, its year 2026
    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"NAZEV", "Korvan Test s.r.o."},
                                               {"ULICE", "Hlavní 1"},
                                               {"MISTO", "Praha"},
                                               {"PSC", "11000"},
                                               {"ICO", "28154410"},
                                               {"DIC", "CZ28154410"},
                                               {"PLATCEDPH", "M"},
                                               {"ROK", "2026"}}));
    EXPECT_EQ(TH002.ICO.str().toStdString(), "28154410");
    EXPECT_EQ(TH002.PlatceDPH.str().toStdString(), "M");
    ASSERT_EQ(TH002.Rok.str().trimmed().toStdString(), "2026");

    // ---- what its VAT filings say of it: the tax office (Praha), the
    // activity, the name and the street; no local office (the fresh list of
    // them is empty)
    ASSERT_NO_FATAL_FAILURE(udajePodaniDPH(p, {{"KODFU", "451"},
                                               {"OKEC", "620000"},
                                               {"NAZEVPO1", "Korvan Test s.r.o."},
                                               {"ULICE", "Hlavní"},
                                               {"CPOP", "1"}}));
    EXPECT_EQ(vypis(u("select trim(KODFU), OKEC, NAZEVPO1, ULICE, CPOP from U001")), "451|620000|Korvan Test s.r.o.|Hlavní|1");

    // ---- its bank account, read from the bank's ABO files
    ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145399")},
                                                 {"SMER", QStringLiteral("0800")},
                                                 {"MENA", QStringLiteral("CZK")},
                                                 {"UCET", QStringLiteral("221000")},
                                                 {"ZPUSSI", QStringLiteral("1")},
                                                 {"PRIPSI", QStringLiteral("gpc")},
                                                 {"ZPUSSO", QStringLiteral("2")},
                                                 {"ADRESO", prace.path()},
                                                 {"JMENSO", QStringLiteral("PRIK")},
                                                 {"PRIPSO", QStringLiteral("KPC")}}));
    ASSERT_EQ(vypis(u("select KOD, CISLOUCTU, UCET, ZPUSSI from HC03")), "1|2000145399|221000|1");

    // ---- the customer and the supplier
    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Odběratel s.r.o.", "Dlouhá 12", "Brno", "60200", "27082440", "CZ27082440"}));
    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Dodavatel a.s.", "Průmyslová 5", "Praha", "19000", "26030110", "CZ26030110"}));

    // ---- FV1: 10 × 100,00 at 21 %
    const QString fv1 = fakturaVydana(
        p,
        [](TFormU13* k) {
            ASSERT_NO_FATAL_FAILURE(radekFaktury(k->FrameUF3, k->U224, {{"POPIS", "Montáž"}, {"MNOZ", "10"},
                                                                         {"PCENA", "100"}, {"TYPDPH", "210"}}));
        },
        "1210,00", kDenFaktur);
    ASSERT_FALSE(fv1.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(vypis(u("select KCBD2, KCDPH2, KCBD1, KCDPH1, FAKTCELK, ZAUCT, OBDOBIDPH from H023 where FAKTURA = ") + fv1), "1000|210|0|0|1210|A|202612");
    EXPECT_EQ(zauctovani("FV", fv1), "311000|343021|210 / 311000|602000|1000");

    // ---- FV2: 7 × 12,34 priced with VAT at 12 %: the line 86,38 (VAT
    // 86,38 × 12 / 112 = 9,26 once, base 77,12); the total rounded to
    // 86,00, the rounding -0,38 folded into the band (-0,34 / -0,04).
    const QString fv2 = fakturaVydana(
        p,
        [](TFormU13* k) {
            ASSERT_NO_FATAL_FAILURE(radekFaktury(k->FrameUF3, k->U224, {{"POPIS", "Káva"}, {"MNOZ", "7"},
                                                                         {"TYPDPH", "215"}, {"PCENAD", "12,34"}}));
            // the line priced with VAT keeps its amount
            EXPECT_DOUBLE_EQ(k->U224.FieldByName("KCBD").AsCurrency().toDouble(), 77.12);
            EXPECT_DOUBLE_EQ(k->U224.FieldByName("KCDPH").AsCurrency().toDouble(), 9.26);
        },
        "86,00", kDenFaktur);
    ASSERT_FALSE(fv2.isEmpty()) << zpravy(p).toStdString();
    ASSERT_NE(fv2, fv1) << zpravy(p).toStdString();
    // the band after the rounding line, one rounding line
    EXPECT_EQ(vypis(u("select KCBD2, KCDPH2, KCBD1, KCDPH1, FAKTCELK, ZAUCT, OBDOBIDPH from H023 where FAKTURA = ") + fv2), "0|0|76.78|9.22|86|A|202612");
    EXPECT_EQ(vypis(u("select count(*) from H024 where CISLO = 'ZAOK' and FAKTURA = ") + fv2), "1");
    EXPECT_EQ(zauctovani("FV", fv2), "311000|343015|9.22 / 311000|602000|76.78");

    // ---- FP1 from the supplier: 10 000,00 + 2 100,00 at 21 %
    const QString fp1 = fakturaPrijata(p, "Dodavatel a.s.", "D-2026-1201", "10000", "12100,00", true);
    ASSERT_FALSE(fp1.isEmpty()) << zpravy(p).toStdString();
    // the control statement's period follows the tax date as the return's does
    EXPECT_EQ(vypis(u("select DIC, KCBD2, KCDPH2, FAKTCELK, ZAUCT, OBDOBIDPH, OBDOBIKH from H021 where FAKTURA = ") + fp1), "CZ26030110|10000|2100|12100|A|202612|202612");
    EXPECT_EQ(zauctovani("FP", fp1), "343021|321000|2100 / 518000|321000|10000");
    // ---- FP2 from the customer: 1 000,00 + 210,00, posted later from the book
    const QString fp2 = fakturaPrijata(p, "Odběratel s.r.o.", "O-2026-55", "1000", "1210,00", false);
    ASSERT_FALSE(fp2.isEmpty()) << zpravy(p).toStdString();
    ASSERT_NE(fp2, fp1);
    EXPECT_EQ(vypis(u("select DIC, KCBD2, KCDPH2, FAKTCELK, ZAUCT, OBDOBIDPH, OBDOBIKH from H021 where FAKTURA = ") + fp2), "CZ27082440|1000|210|1210|A|202612|202612");
    EXPECT_EQ(zauctovani("FP", fp2), "343021|321000|210 / 518000|321000|1000");

    // ---- a reminder of FV1 before it is paid: the letter names where to pay
    // (the firm's account and its IBAN) and says what it reminds of
    {
        const QString dopis = upominka(p, fv1);
        for (const char* c : {"Bankovní účet:", "2000145399", "0800", "IBAN:", "CZ7908000000002000145399",
                              "Vážení obchodní přátelé,", "dovolujeme si Vás upozornit", "1 210,00"})
            EXPECT_TRUE(dopis.contains(u(c))) << c << " in\n" << dopis.toStdString();
        EXPECT_TRUE(p.odpovedi().saw(u("Upomínky (1) byly zapsány do knihy !"))) << zpravy(p).toStdString();
        EXPECT_EQ(vypis(u("select NAZEV, KC from U131")), "Odběratel s.r.o.|1210");
    }

    // ---- FP1 paid by a payment order: its line takes the supplier's account,
    // the order goes to the bank in an ABO file
    {
        const QByteArray abo = prikazKUhrade(p, fp1, u("2400123456/2010"), prace.path());
        const QList<QByteArray> r = abo.split('\n');
        ASSERT_GE(r.size(), 6) << abo.toStdString();
        EXPECT_TRUE(r[0].startsWith("UHL1")) << r[0].toStdString();
        EXPECT_TRUE(r[2].startsWith("2 000000-2000145399 000001210000 ")) << r[2].toStdString();
        EXPECT_TRUE(r[3].startsWith("2400123456 000001210000 ")) << r[3].toStdString();
        EXPECT_EQ(vypis(u("select BP, CELKEM from H055")), "A|12100");
        EXPECT_EQ(vypis(u("select KCPP from H021 where FAKTURA = ") + fp1), "12100");
    }

    // ---- the bank's statement: the customer pays FV1 by its variable symbol
    const QString vs1 = radky(u("select VARSYM from H023 where FAKTURA = ") + fv1).value(0);
    ASSERT_FALSE(vs1.isEmpty());
    const QString soubor = prace.filePath(QStringLiteral("vypis1.gpc"));
    ASSERT_TRUE(abo::zapisSoubor(
        soubor, {abo::hlava({.ucet = QStringLiteral("2000145399"), .nazev = u("Korvan Test"), .predchozi = kDenVypisu.addDays(-1),
                             .datum = kDenVypisu, .pocatek = 0, .konec = 121000, .kredit = 121000, .vypis = 1}),
                 abo::radek(QStringLiteral("2000145399"), QStringLiteral("1234567"), 121000, vs1, u("Odberatel s.r.o."), kDenVypisu)}));
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Banky")}));
    auto* banky = p.okno<TFormU15>();
    ASSERT_TRUE(banky);
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    {
        testsupport::ModalniSkript s;
        s.jinak(enterNeboZavri);   // the account in the picker
        klikni(banky->btnImport);
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Byl načten výpis z účtu Běžný účet č.1"))) << zpravy(p).toStdString();
    ASSERT_EQ(vypis(u("select RADEK, OBRAT, VARSYM, FAKTURA from H044 order by RADEK")), (u("1|1210|") + vs1 + QLatin1Char('|') + fv1).toStdString())
        << zpravy(p).toStdString();
    // posted from the journal's bank tab: F2, "Bankovní výpisy", the account's code
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Účetní deník")}));
    auto* denik = p.okno<TFormU11>();
    ASSERT_TRUE(denik);
    ASSERT_NO_FATAL_FAILURE(zpetNaSeznam(p, denik));
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* d) {
            auto* b = d->findChild<QPushButton*>(QStringLiteral("btnBV"));
            ASSERT_TRUE(b);
            QTest::mouseClick(b, Qt::LeftButton);
        });
        denik->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
    }
    ASSERT_TRUE(denik->bF2);
    ASSERT_NO_FATAL_FAILURE(napis(denik->editHlavicky(3, QStringLiteral("RADEK")), QStringLiteral("1"), Qt::Key_Tab));
    ASSERT_EQ(denik->DBGridU052[3]->model()->rowCount(), 1) << zpravy(p).toStdString();
    p.odpovedi().clear();
    klikni(denik->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_NO_FATAL_FAILURE(zpetNaSeznam(p, denik));
    EXPECT_EQ(vypis(u("select UCETM, UCETD, KC from H052 where ZDROJ = 'BV'")), "221000|311000|1210");
    EXPECT_EQ(vypis(u("select count(*) from H043 where DATUMUC is not null")), "1");
    EXPECT_EQ(vypis(u("select KCZAPL from H023 where FAKTURA = ") + fv1), "1210");

    // ---- the offset: FV2's 86,00 against FP2 of the same firm
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
    auto* fv = p.okno<TFormU13>();
    ASSERT_TRUE(fv);
    ASSERT_NO_FATAL_FAILURE(zpetNaSeznam(p, fv));
    {
        QTabBar* tb = fv->PageControl1->tabBar();
        UzivatelskyProgram::klikni(tb, tb->tabRect(fv->PageControl1->indexOf(fv->TabSheet3)).center());
        zpracuj();
        ASSERT_EQ(fv->PageControl1->currentWidget(), fv->TabSheet3);
    }
    p.odpovedi().clear();
    klikni(fv->btnVypocet);
    ASSERT_EQ(fv->CRDBGridA32->model()->rowCount(), 1) << zpravy(p).toStdString();
    ASSERT_EQ(fv->CRDBGridA33->model()->rowCount(), 1) << zpravy(p).toStdString();
    odpovidej(p, ui::Yes, [&] { klikni(fv->btnZapisZapocet); });
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu zapsat zápočet do faktur ?"))) << zpravy(p).toStdString();
    // payments on both sides: FV2 paid, FP2 paid 86,00 with 1 124,00 open
    EXPECT_EQ(vypis(u("select KCZAPL, FAKTCELK - KCZAPL from H023 where FAKTURA = ") + fv2), "86|0");
    EXPECT_EQ(vypis(u("select KCZAPL, FAKTCELK - KCZAPL from H021 where FAKTURA = ") + fp2), "86|1124");
    // and in the journal: FP2's payable debited, FV2's receivable credited
    EXPECT_EQ(vypis(u("select UCETM, FAKTURAM, UCETD, FAKTURAD, KC from H052 where ZDROJ = 'ZA'")),
              (u("321000|") + fp2 + u("|311000|") + fv2 + u("|86")).toStdString());
    // offered no more
    p.odpovedi().clear();
    klikni(fv->btnVypocet);
    EXPECT_EQ(fv->CRDBGridA33->model()->rowCount(), 0);
    fv->PageControl1->setCurrentIndex(0);

    // ---- the VAT return of December, filed as XML
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("DPH")}));
    auto* dph = p.okno<TFormU51>();
    ASSERT_TRUE(dph);
    p.odpovedi().clear();
    UzivatelskyProgram::klikni(dph->DBEdit1);
    testsupport::prepis(dph->DBEdit1, QStringLiteral("202612"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    ASSERT_EQ(dph->U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger(), 202612) << zpravy(p).toStdString();
    dph->DBEdit1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(dph->vypPriznani) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    const QString dp3 = prace.filePath(QStringLiteral("DPHDP3.xml"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(dp3);
    klikni(dph->btnVystup);   // "Otevřít portál adisepo v prohlížeči ?" No
    ASSERT_TRUE(QFileInfo::exists(dp3)) << zpravy(p).toStdString();
    const QString priznani = maskovane(obsah(dp3));
    const auto atribut = [](const QString& xml, const char* veta, const char* jmeno) {
        const QRegularExpression re(u("<%1\\b[^>]*\\s%2=\"([^\"]*)\"").arg(QLatin1String(veta), QLatin1String(jmeno)));
        const auto m = re.match(xml);
        return m.hasMatch() ? m.captured(1) : QStringLiteral("<none>");
    };
    // row 1, row 2, row 40, rows 62/63/65
    const QStringList radkyPriznani{
        atribut(priznani, "Veta1", "obrat23"), atribut(priznani, "Veta1", "dan23"), atribut(priznani, "Veta1", "obrat5"),
        atribut(priznani, "Veta1", "dan5"),    atribut(priznani, "Veta4", "pln23"), atribut(priznani, "Veta4", "odp_tuz23_nar"),
        atribut(priznani, "Veta6", "dan_zocelk"), atribut(priznani, "Veta6", "odp_zocelk"), atribut(priznani, "Veta6", "dano_no")};
    EXPECT_EQ(radkyPriznani.join(QLatin1Char('|')).toStdString(), "1000|210|77|9|11000|2310|219|2310|2091");

    // ---- the control statement: computed, compared with the return, filed
    {
        QTabBar* tb = dph->PageControl1->tabBar();
        UzivatelskyProgram::klikni(tb, tb->tabRect(5).center());
        zpracuj();
        ASSERT_EQ(dph->PageControl1->currentIndex(), 5);
    }
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(dph->vypKH) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // Počet, KcBD, KcBD1, KcBD2, KcBD3, KcDPH1, KcDPH2, KcDPH3 of each section
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("A5")), "2|0,00|76,78|1000,00|0,00|9,22|210,00|0,00");
    // the received invoices: FP1 over 10 000 with VAT in B.2, FP2 in B.3
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("B2")), "1|0,00|0,00|10000,00|0,00|0,00|2100,00|0,00");
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("B3")), "1|0,00|0,00|1000,00|0,00|0,00|210,00|0,00");
    for (int r = 0; r < dph->DBGridKH1->rowCount(); ++r)
        if (dph->DBGridKH1->item(r, 0)->text() == QLatin1String("B2")) dph->DBGridKH1->setCurrentCell(r, 0);
    zpracuj();
    {
        QTableWidget* g = dph->CRDBGridKH2;
        ASSERT_EQ(g->rowCount(), 1);
        const int dic = int(dph::SloupceKH().indexOf(QStringLiteral("DIC")));
        const int evc = int(dph::SloupceKH().indexOf(QStringLiteral("EVCISDOK")));
        EXPECT_TRUE(g->item(0, dic)->text().endsWith(u("26030110"))) << g->item(0, dic)->text().toStdString();
        EXPECT_EQ(g->item(0, evc)->text().toStdString(), "D-2026-1201");
    }
    klikni(dph->btnPorovKH);
    for (const auto& [kh, dp] : {std::pair{"KcR01", "R210"}, {"KcR02", "R215"}, {"KcR40", "R310"}, {"KcR41", "R315"}}) {
        SCOPED_TRACE(kh);
        ASSERT_TRUE(dph->boxKHC1(QLatin1String(kh)) && dph->boxKHC1(QLatin1String(dp)));
        const auto korun = [&](const char* pole) {
            const auto c = Currency::parse(bezMezer(dph->boxKHC1(QLatin1String(pole))->text()).replace(QLatin1Char(','), QLatin1Char('.')));
            return c ? std::llround(c->toDouble()) : -1;
        };
        // the return is in whole crowns: no difference beyond the rounding to them
        EXPECT_EQ(korun(kh), korun(dp)) << dph->boxKHC1(QLatin1String(kh))->text().toStdString() << " against "
                                              << dph->boxKHC1(QLatin1String(dp))->text().toStdString();
    }
    const QString kh1 = prace.filePath(QStringLiteral("DPHKH1.xml"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(kh1);
    klikni(dph->btnVystup);
    ASSERT_TRUE(QFileInfo::exists(kh1)) << zpravy(p).toStdString();
    const QString hlaseni = maskovane(obsah(kh1));
    EXPECT_EQ(atribut(hlaseni, "VetaB2", "dic_dod").toStdString(), "26030110");

    // ---- both filings: the schemas take them, the golden files hold them
    for (const auto& [soubor, uradni, vzor] :
         {std::tuple{dp3, "dphdp3_epo2.xsd", "DPHDP3.xml"}, {kh1, "dphkh1_epo2.xsd", "DPHKH1.xml"}}) {
        SCOPED_TRACE(vzor);
        const QString xsd = testsupport::UradniSchema(uradni);
        ASSERT_TRUE(QFileInfo::exists(xsd)) << xsd.toStdString();
        EXPECT_EQ(xsdChyby(xsd, soubor).toStdString(), "") << xsd.toStdString();
        const QString zlaty = QDir(slozkaTestu()).filePath(QLatin1String(vzor));
        // the golden file is a filing the portal takes as well
        EXPECT_EQ(xsdChyby(xsd, zlaty).toStdString(), "") << zlaty.toStdString();
        EXPECT_EQ(maskovane(obsah(soubor)).toStdString(), maskovane(obsah(zlaty)).toStdString()) << zlaty.toStdString();
    }

    // ---- the statements of the month: the journal's page "Účetní výkazy"
    TStrankaVykazu* vykazy = nullptr;
    ASSERT_NO_FATAL_FAILURE(vykazyObdobi(p, QStringLiteral("202612"), vykazy));
    // every account reaches its row
    EXPECT_FALSE(p.odpovedi().saw(u("Při výpočtu výkazu nalezeny chyby číselníků !"))) << zpravy(p).toStdString();
    EXPECT_EQ(vykazy->GridA94->rowCount(), 0);
    // the VAT settlement 343: output 219,22 against input 2 310,00, a debit of 2 090,78
    EXPECT_EQ(vypis(u("select sum(case when UCETM starting with '343' then KC else 0 end) - "
                      "sum(case when UCETD starting with '343' then KC else 0 end) from H052")), "2090.78");
    // In Czech format, 343 on its row, FP2 posted, the offset posted: FV2's
    // receivable settled, FP2's payable 86,00 less. Assets (bank 1 210,00,
    // the VAT receivable 2 090,78) = liabilities (payables 12 100,00 +
    // 1 124,00, the loss of the month -9 923,22)
    EXPECT_EQ(radekVykazu(vykazy->CRDBGridA91, 1), "3300,78 0,00 3300,78");
    EXPECT_EQ(radekVykazu(vykazy->CRDBGridA91, 78), "3300,78 0,00 0,00");
    // the result: revenues 1 076,78 less costs 11 000,00, the same in both statements
    EXPECT_EQ(radekVykazu(vykazy->CRDBGridA91, 99), "-9923,22 0,00 0,00");
    EXPECT_EQ(radekVykazu(vykazy->CRDBGridA92, 55), "-9923,22 0,00 0,00");
    EXPECT_EQ(radekVykazu(vykazy->CRDBGridA92, 1), "1076,78 0,00 0,00");
    const QString vysledekVykazu = QString::fromStdString(radekVykazu(vykazy->CRDBGridA92, 55)).section(QLatin1Char(' '), 0, 0);

    // ---- the month's turnovers of the receivables are the ledger's: FV1 and
    // FV2 debited, the bank's payment and the offset credited, nil at the end
    EXPECT_EQ(vypis(u("select sum(KC) from H052 where UCETM = '311000' and OBDOBI = 202612")), "1296");
    EXPECT_EQ(vypis(u("select sum(KC) from H052 where UCETD = '311000' and OBDOBI = 202612")), "1296");
    EXPECT_EQ(obratyUctu(p, u("311000"), 202612), "0,00|0,00|1296,00|1296,00|0,00|0,00");
    // and of the payables: what the offset paid on the debit side, FP1 and FP2 on the credit side
    EXPECT_EQ(obratyUctu(p, u("321000"), 202612), "0,00|0,00|86,00|13310,00|0,00|13224,00");

    ASSERT_NO_FATAL_FAILURE(konecRoku(p, vysledekVykazu));
}


// The second month of the road: November 2026 of a limited company paying VAT
// quarterly, from a fresh first start. Its VAT settings name the tax office and
// the activity only: the filer's name and street come from the firm. A sale
// over 10 000 Kč (A.4) and a small credit note to it, a purchase of building
// work under domestic reverse charge (§ 92a: the supplier is owed the base,
// the company self-assesses the VAT as output and claims it as input), building
// work sold under the same regime (the customer owes the base), a cash
// receipt. The return is the fourth quarter's; the control statement, which a
// legal person files monthly (§ 101e (1)), November's. Worked by hand:
//
//   document           date        base       VAT    owed / paid   return rows       statement
//   FV  sale 100 × 120  10.11.2026  12 000,00  2 520   14 520,00    1                  A.4
//   FV  building work   10.11.2026  10 000,00      —   10 000,00    25                 A.1, code 4
//   FV  credit −5 × 120 20.11.2026    −600,00   −126     −726,00    1                  A.4 (its original's)
//   FP  360 building    12.11.2026  10 000,00  2 100   10 000,00    10/11, 43/44       B.1, code 4
//   PP  cash receipt    15.11.2026   1 000,00    210    1 210,00    1                  A.5
//   FP  310 services    20.10.2026   5 000,00  1 050    6 050,00    40                 October's B.3
//
//   row 1: 12 400 / 2 604; row 10: 10 000 / 2 100; row 25: 10 000; row 40: 5 000 / 1 050;
//   row 43: 10 000 / 2 100; row 62 (output) 2 604 + 2 100 = 4 704; row 63 (input)
//   1 050 + 2 100 = 3 150; row 64 (due) 4 704 − 3 150 = 1 554, the same as
//   without the reverse-charge purchase (2 604 − 1 050).
// November's statement holds November's documents only; October's holds FP 310.
TEST(UzivatelMesic, NovemberOfAQuarterlyLegalPersonFilesItsMonthsStatement)
{
    if (!testsupport::maProgram(QStringLiteral("xmllint"))) GTEST_SKIP() << "no xmllint";
    // worked in December 2026, whatever the day the suite runs
    testsupport::PevnyCas den(QDate(2026, 12, 15));
    UzivatelskyProgram p;
    p.odpovedi().clear();
    QTemporaryDir prace;
    const QString denFV = QStringLiteral("10.11.2026");

    // ---- the firm: a limited company paying VAT quarterly, no control-statement period of its own
    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"NAZEV", "Korvan Kvartál s.r.o."},
                                               {"ULICE", "Palackého 12/3"},
                                               {"MISTO", "Brno"},
                                               {"PSC", "60200"},
                                               {"ICO", "28154410"},
                                               {"DIC", "CZ28154410"},
                                               {"PLATCEDPH", "Q"},
                                               {"ROK", "2026"}}));
    EXPECT_EQ(TH002.PlatceDPH.str().toStdString(), "Q");
    // only the tax office and the activity in the VAT settings
    ASSERT_NO_FATAL_FAILURE(udajePodaniDPH(p, {{"KODFU", "451"}, {"OKEC", "410000"}}));
    EXPECT_EQ(vypis(u("select trim(KODFU), OKEC, coalesce(NAZEVPO1, ''), coalesce(ULICE, '') from U001")), "451|410000||");

    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Odběratel s.r.o.", "Dlouhá 12", "Brno", "60200", "27082440", "CZ27082440"}));
    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Stavby a.s.", "Průmyslová 5", "Praha", "19000", "26030110", "CZ26030110"}));

    // ---- FV1: 100 × 120,00 at 21 %, over 10 000 Kč with VAT: A.4
    const QString fv1 = fakturaVydana(
        p,
        [](TFormU13* k) {
            ASSERT_NO_FATAL_FAILURE(radekFaktury(k->FrameUF3, k->U224, {{"POPIS", "Materiál"}, {"MNOZ", "100"},
                                                                         {"PCENA", "120"}, {"TYPDPH", "210"}}));
        },
        "14520,00", denFV);
    ASSERT_FALSE(fv1.isEmpty()) << zpravy(p).toStdString();
    // the return's period is the quarter, the statement's the month
    EXPECT_EQ(vypis(u("select KCBD2, KCDPH2, FAKTCELK, OBDOBIDPH, OBDOBIKH from H023 where FAKTURA = ") + fv1), "12000|2520|14520|202604|202611");

    // ---- FV3: building work under domestic reverse charge: the customer is owed the base only
    const QString fv3 = fakturaVydana(
        p,
        [](TFormU13* k) {
            ASSERT_NO_FATAL_FAILURE(radekFaktury(k->FrameUF3, k->U224, {{"POPIS", "Montáž"}, {"MNOZ", "1"},
                                                                         {"PCENA", "10000"}, {"TYPDPH", "420"},
                                                                         {"KODPP", "4"}}));
        },
        "10000,00", denFV);
    ASSERT_FALSE(fv3.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(vypis(u("select KCBD12, KCBD2, KCDPH2, FAKTCELK from H023 where FAKTURA = ") + fv3), "10000|0|0|10000");
    EXPECT_EQ(vypis(u("select TYPDPH, KCBD, KODPP from H024 where FAKTURA = ") + fv3 + u(" and TYPDPH = '420'")), "420|10000|4");

    // ---- the credit note to FV1 from the book's action menu (Ctrl+F8): 5 pieces back
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
    auto* kniha = p.okno<TFormU13>();
    ASSERT_TRUE(kniha);
    ASSERT_NO_FATAL_FAILURE(zpetNaSeznam(p, kniha));
    kniha->PageControl1->setCurrentIndex(0);
    kniha->DBGrid1->setFocus();
    zpracuj();
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {fv1}));
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);   // "Akce"
    zpracuj();
    ASSERT_TRUE(kniha->MenuF8->isVisible());
    ASSERT_TRUE(kniha->mnuF8_6 && kniha->mnuF8_6->isEnabled());
    p.odpovedi().clear();
    QTest::mouseClick(kniha->MenuF8, Qt::LeftButton, {}, kniha->MenuF8->actionGeometry(kniha->mnuF8_6).center());
    zpracuj();
    ASSERT_TRUE(kniha->bF2) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Nezapomeňte vyplnit číslo původního daňového dokladu\ra důvod opravného daňového doklad !")))
        << zpravy(p).toStdString();
    TFrameUF3* f = kniha->FrameUF3;
    ASSERT_TRUE(f->CheckBoxOpravnyDD->isChecked());
    EXPECT_TRUE(f->DBMemoA1->toPlainText().startsWith(u("Původní daňový doklad: ") + fv1)) << f->DBMemoA1->toPlainText().toStdString();
    odpovidej(p, ui::Yes, [&] {
        ASSERT_NO_FATAL_FAILURE(napisDatum(f->EditPole(QStringLiteral("DATVYST")), QStringLiteral("20.11.2026"), Qt::Key_Tab));
        ASSERT_NO_FATAL_FAILURE(napisDatum(f->EditPole(QStringLiteral("DATDPH")), QStringLiteral("20.11.2026"), Qt::Key_Tab));
    });
    ASSERT_EQ(kniha->U224.RecordCount(), 1);
    kniha->U224.First();
    ASSERT_NO_FATAL_FAILURE(napisDoBunky(f, kniha->U224, QStringLiteral("MNOZ"), QStringLiteral("-5")));
    zpracuj();
    EXPECT_EQ(bezMezer(f->EditPole(QStringLiteral("FAKTCELK"))->text()).toStdString(), "-726,00");
    ASSERT_NO_FATAL_FAILURE(zapisAZauctuj(p, kniha));
    const QString dobropis = radky(u("select max(FAKTURA) from H023")).value(0);
    ASSERT_NE(dobropis, fv1);
    // its own amount is small, its original's section A.4 all the same
    EXPECT_EQ(vypis(u("select KCBD2, KCDPH2, FAKTCELK, OPRAVNYDD, KHRADEK, OBDOBIDPH, OBDOBIKH from H023 where FAKTURA = ") + dobropis),
              "-600|-126|-726|A|1|202604|202611");
    EXPECT_EQ(zauctovani("FV", dobropis), "311000|343021|-126 / 311000|602000|-600");

    // ---- FP1 under domestic reverse charge: the supplier is owed the base only
    PrijataJinak pdp;
    pdp.typDPH = "360";
    pdp.kodPP = "4";
    pdp.den = QStringLiteral("12.11.2026");
    pdp.obdobiDPH = "202604";
    pdp.obdobiKH = "202611";
    const QString fp1 = fakturaPrijata(p, "Stavby a.s.", "S-2026-118", "10000", "10000,00", true, pdp);
    ASSERT_FALSE(fp1.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(vypis(u("select KCBD0, KCBD2, KCDPH2, FAKTCELK, KCCELC from H021 where FAKTURA = ") + fp1), "10000|0|0|10000|10000");
    EXPECT_EQ(vypis(u("select TYPDPH, KCBD, KCDPH, KODPP from H022 where FAKTURA = ") + fp1), "360|10000|2100|4");
    // the VAT accounts debited and credited by the same 2 100,00, the payable the base
    EXPECT_EQ(zauctovani("FP", fp1), "343021|321000|2100 / 343321|321000|-2100 / 518000|321000|10000");
    EXPECT_EQ(vypis(u("select sum(KC) from H052 where ZDROJ = 'FP' and DOKLAD = ") + fp1), "10000");

    // ---- FP2 of October from the same supplier, 5 000,00 + 1 050,00: the quarter's, October's statement's
    PrijataJinak rijen;
    rijen.den = QStringLiteral("20.10.2026");
    rijen.obdobiDPH = "202604";
    rijen.obdobiKH = "202610";
    const QString fp2 = fakturaPrijata(p, "Stavby a.s.", "S-2026-097", "5000", "6050,00", true, rijen);
    ASSERT_FALSE(fp2.isEmpty()) << zpravy(p).toStdString();
    ASSERT_NE(fp2, fp1);
    EXPECT_EQ(zauctovani("FP", fp2), "343021|321000|1050 / 518000|321000|5000");

    // ---- the cash receipt: 1 000,00 + 210,00, left unposted
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Pokladny")}));
    auto* pokladna = p.okno<TFormU14>();
    ASSERT_TRUE(pokladna);
    pokladna->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(pokladna->bF2) << zpravy(p).toStdString();
    {
        QLineEdit* datum = pokladna->pole.value(QStringLiteral("DATUM"));
        ASSERT_TRUE(datum);
        odpovidej(p, ui::Yes, [&] { ASSERT_NO_FATAL_FAILURE(napis(datum, QStringLiteral("15.11.2026"))); });
    }
    for (const auto& [sloupec, text] : {std::pair{"TYPDPH", "210"}, std::pair{"KCBD", "1000"}}) {
        QTableView* g = pokladna->DBGrid21;
        const int c = pokladna->ModelU026->columnOf(QLatin1String(sloupec));
        ASSERT_GE(c, 0) << sloupec;
        g->setFocus();
        zpracuj();
        g->setCurrentIndex(pokladna->ModelU026->index(std::max(0, pokladna->U026.shownCurrentRow()), c));
        zpracuj();
        UzivatelskyProgram::pis(QLatin1String(text));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    }
    p.odpovedi().clear();
    odpovidej(p, ui::No, [&] { klikni(pokladna->btnZapsat); });
    EXPECT_TRUE(p.odpovedi().saw(u("Zaúčtovat pokladní doklad ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(vypis(u("select CASTKA, OBDOBIDPH, OBDOBIKH from H025")), "1210|202604|202611");

    // ---- the return of the fourth quarter
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("DPH")}));
    auto* dph = p.okno<TFormU51>();
    ASSERT_TRUE(dph);
    p.odpovedi().clear();
    UzivatelskyProgram::klikni(dph->DBEdit1);
    testsupport::prepis(dph->DBEdit1, QStringLiteral("202604"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    ASSERT_EQ(dph->U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger(), 202604) << zpravy(p).toStdString();
    dph->DBEdit1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(dph->vypPriznani) << zpravy(p).toStdString();
    const QString dp3 = prace.filePath(QStringLiteral("DPHDP3.xml"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(dp3);
    klikni(dph->btnVystup);
    ASSERT_TRUE(QFileInfo::exists(dp3)) << zpravy(p).toStdString();
    const QString priznani = maskovane(obsah(dp3));
    const auto atribut = [](const QString& xml, const char* veta, const char* jmeno) {
        const QRegularExpression re(u("<%1\\b[^>]*\\s%2=\"([^\"]*)\"").arg(QLatin1String(veta), QLatin1String(jmeno)));
        const auto m = re.match(xml);
        return m.hasMatch() ? m.captured(1) : QStringLiteral("<none>");
    };
    // the quarter, and the filer from the firm: a legal person, its name, street and numbers
    EXPECT_EQ(atribut(priznani, "VetaD", "ctvrt").toStdString(), "4");
    EXPECT_EQ(atribut(priznani, "VetaD", "c_okec").toStdString(), "410000");
    for (const QString& xml : {priznani}) {
        EXPECT_EQ(atribut(xml, "VetaP", "typ_ds").toStdString(), "P");
        EXPECT_EQ(atribut(xml, "VetaP", "zkrobchjm"), u("Korvan Kvartál s.r.o."));
        EXPECT_EQ(atribut(xml, "VetaP", "ulice"), u("Palackého"));
        EXPECT_EQ(atribut(xml, "VetaP", "c_pop").toStdString(), "12");
        EXPECT_EQ(atribut(xml, "VetaP", "c_orient").toStdString(), "3");
    }
    // rows 1, 10, 40, 43, 62, 63, 64
    const QStringList radkyPriznani{
        atribut(priznani, "Veta1", "obrat23"), atribut(priznani, "Veta1", "dan23"),
        atribut(priznani, "Veta1", "rez_pren23"), atribut(priznani, "Veta1", "dan_rpren23"),
        atribut(priznani, "Veta4", "pln23"), atribut(priznani, "Veta4", "odp_tuz23_nar"),
        atribut(priznani, "Veta4", "nar_zdp23"), atribut(priznani, "Veta4", "od_zdp23"),
        atribut(priznani, "Veta6", "dan_zocelk"), atribut(priznani, "Veta6", "odp_zocelk"), atribut(priznani, "Veta6", "dano_da")};
    EXPECT_EQ(radkyPriznani.join(QLatin1Char('|')).toStdString(), "12400|2604|10000|2100|5000|1050|10000|2100|4704|3150|1554");
    EXPECT_EQ(atribut(priznani, "Veta2", "pln_rez_pren").toStdString(), "10000");

    // ---- the control statement of November
    {
        QTabBar* tb = dph->PageControl1->tabBar();
        UzivatelskyProgram::klikni(tb, tb->tabRect(5).center());
        zpracuj();
        ASSERT_EQ(dph->PageControl1->currentIndex(), 5);
    }
    // offered: the quarter's last month; a month of another quarter refused
    ASSERT_TRUE(dph->EditObdobiKH);
    EXPECT_EQ(dph->EditObdobiKH->text().toStdString(), "202612");
    EXPECT_FALSE(dph->EditObdobiKH->isReadOnly());
    ASSERT_NO_FATAL_FAILURE(napis(dph->EditObdobiKH, QStringLiteral("202701"), Qt::Key_Tab));
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    EXPECT_FALSE(dph->vypKH);
    EXPECT_TRUE(p.odpovedi().saw(u("Období kontrolního hlášení \"202701\" nepatří k přiznání za období 202604 !\r"
                                   "Zadejte jedno z období: 202610, 202611, 202612")))
        << zpravy(p).toStdString();
    ASSERT_NO_FATAL_FAILURE(napis(dph->EditObdobiKH, QStringLiteral("202611"), Qt::Key_Tab));
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(dph->vypKH) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("A4")), "2|0,00|0,00|11400,00|0,00|0,00|2394,00|0,00");
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("A5")), "1|0,00|0,00|1000,00|0,00|0,00|210,00|0,00");
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("B1")), "1|0,00|0,00|10000,00|0,00|0,00|2100,00|0,00");
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("A1")), "1|10000,00|0,00|0,00|0,00|0,00|0,00|0,00");
    const QString kh1 = prace.filePath(QStringLiteral("DPHKH1.xml"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(kh1);
    klikni(dph->btnVystup);
    ASSERT_TRUE(QFileInfo::exists(kh1)) << zpravy(p).toStdString();
    const QString hlaseni = maskovane(obsah(kh1));
    EXPECT_EQ(atribut(hlaseni, "VetaD", "mesic").toStdString(), "11");
    EXPECT_EQ(atribut(hlaseni, "VetaD", "ctvrt").toStdString(), "<none>");
    EXPECT_EQ(atribut(hlaseni, "VetaP", "typ_ds").toStdString(), "P");
    EXPECT_EQ(atribut(hlaseni, "VetaP", "zkrobchjm"), u("Korvan Kvartál s.r.o."));
    EXPECT_EQ(atribut(hlaseni, "VetaP", "ulice"), u("Palackého"));
    EXPECT_EQ(atribut(hlaseni, "VetaB1", "kod_pred_pl").toStdString(), "4");
    EXPECT_EQ(atribut(hlaseni, "VetaA1", "kod_pred_pl").toStdString(), "4");
    EXPECT_EQ(atribut(hlaseni, "VetaA1", "zakl_dane1").toStdString(), "10000");

    // ---- October's statement holds October's purchase and nothing of November
    ASSERT_NO_FATAL_FAILURE(napis(dph->EditObdobiKH, QStringLiteral("202610"), Qt::Key_Tab));
    EXPECT_FALSE(dph->vypKH) << "the statement shown was November's";
    p.odpovedi().clear();
    dph->DBGridKH1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(dph->vypKH) << zpravy(p).toStdString();
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("B3")), "1|0,00|0,00|5000,00|0,00|0,00|1050,00|0,00");
    for (const char* veta : {"A1", "A4", "A5", "B1", "B2"}) EXPECT_EQ(sekceKH(dph->DBGridKH1, u(veta)).substr(0, 2), "0|") << veta;

    // ---- both filings: the schemas take them, the golden files hold them
    for (const auto& [soubor, uradni, vzor] :
         {std::tuple{dp3, "dphdp3_epo2.xsd", "DPHDP3_Q4.xml"}, {kh1, "dphkh1_epo2.xsd", "DPHKH1_11.xml"}}) {
        SCOPED_TRACE(vzor);
        const QString xsd = testsupport::UradniSchema(uradni);
        ASSERT_TRUE(QFileInfo::exists(xsd)) << xsd.toStdString();
        EXPECT_EQ(xsdChyby(xsd, soubor).toStdString(), "") << xsd.toStdString();
        const QString zlaty = QDir(slozkaTestu()).filePath(QLatin1String(vzor));
        EXPECT_EQ(xsdChyby(xsd, zlaty).toStdString(), "") << zlaty.toStdString();
        EXPECT_EQ(maskovane(obsah(soubor)).toStdString(), maskovane(obsah(zlaty)).toStdString()) << zlaty.toStdString();
    }
}

} // namespace mesic
