#pragma once
// The steps of the month roads of mesic_test.cpp and mesic_ctvrtleti_test.cpp
// that only they walk (and the road of the journal borrows): a received invoice
// typed from its book, the bank's statement read in and posted, the rows of the
// statements and the control statement, the filed files compared, the year closed.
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
#include "books/seznamknihy.h"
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

inline QString fakturaPrijata(UzivatelskyProgram& p, const char* dodavatel, const char* doklad, const char* zaklad,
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

// The bank's statement of kDenVypisu paying 1 210,00 on invoice `faktura`
// (by its variable symbol), written as the bank's file `soubor` and read in
// from "Účetnictví → Banky"; the variable symbol it paid by.
inline QString nactiVypis(UzivatelskyProgram& p, const QString& faktura, const QString& soubor)
{
    const QString vs = radky(u("select VARSYM from H023 where FAKTURA = ") + faktura).value(0);
    [&] {
        ASSERT_FALSE(vs.isEmpty());
        ASSERT_TRUE(abo::zapisSoubor(
            soubor, {abo::hlava({.ucet = QStringLiteral("2000145399"), .nazev = u("Korvan Test"), .predchozi = kDenVypisu.addDays(-1),
                                 .datum = kDenVypisu, .pocatek = 0, .konec = 121000, .kredit = 121000, .vypis = 1}),
                     abo::radek(QStringLiteral("2000145399"), QStringLiteral("1234567"), 121000, vs, u("Odberatel s.r.o."), kDenVypisu)}));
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
    }();
    return vs;
}

// The statement read in posted from the journal's bank tab: F2, "Bankovní
// výpisy", the account's code, its one row, "Zapsat" without a word.
inline void zauctujVypis(UzivatelskyProgram& p)
{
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
}

// A row of a statement grid by its row number: the three amount columns
// without the thousands' blanks.
inline std::string radekVykazu(QTableWidget* g, int radek)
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
inline std::string sekceKH(QTableWidget* g, const QString& veta)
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
inline QString slozkaTestu() { return QStringLiteral(KORVAN_SOURCE_DIR "/tests/uzivatel/mesic"); }

// xmllint's verdict on a file: empty when the schema takes it.
inline QString xsdChyby(const QString& xsd, const QString& soubor)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), xsd, soubor});
    if (!p.waitForFinished(60000)) return QStringLiteral("xmllint did not finish");
    return p.exitCode() == 0 ? QString() : QString::fromLocal8Bit(p.readAllStandardError());
}

// A filing as the golden file keeps it: decoded from its Windows-1250, the
// attributes that change with the day and the program's version masked.
inline QString maskovane(const QByteArray& bajty)
{
    QString s = QString::fromLatin1(bajty);   // compared byte for byte: the golden file is kept as written
    static const QRegularExpression promenne(QStringLiteral("\\b(d_poddp|verzeSW|nazevSW)=\"[^\"]*\""));
    s.replace(promenne, QStringLiteral("\\1=\"*\""));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

inline QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}


// A grid of the closings window as its rows of texts, `sloupce` of each.
inline QStringList mrizka(QTableWidget* g, std::initializer_list<int> sloupce)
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
inline QString zustatkySql(int obdobi)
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
inline void vykazyObdobi(UzivatelskyProgram& p, const QString& obdobi, TStrankaVykazu*& vykazy)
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

inline void konecRoku(UzivatelskyProgram& p, const QString& vysledekVykazu)
{
    const int rok = 2026;
    ASSERT_EQ(TU001.Rok, rok);
    ASSERT_EQ(vysledekVykazu, u("76,78"));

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
                  (QStringList{u("221000|1210,00|0,00"), u("311000|10000,00|0,00"), u("321000|0,00|13224,00"),
                               u("343015|0,00|9,22"), u("343021|2100,00|0,00"), u("431000|0,00|76,78")}));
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
              "221000|1210 / 311000|10000 / 321000|-13224 / 343015|-9.22 / 343021|2100 / 518000|11000 / 602000|-1076.78 / "
              "604000|-10000");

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
        // both received invoices unpaid, the second but for the offset, and the German customer's FV3
        prevodSalda(p, f, {u("311000|20260003|10000"), u("321000|20260001|-12100"), u("321000|20260002|-1124")});
    }));
    ASSERT_TRUE(DataModule1->DBDalsiRok.connected());
    db::Database& rok2027 = DataModule1->DBDalsiRok;
    EXPECT_EQ(testsupport::orezaneRadky(rok2027, u("select UCET, PSMD, PSDAL from H053 order by UCET")),
              (QStringList{u("221000|1210|0"), u("311000|10000|0"), u("321000|0|13224"), u("343015|0|9.22"),
                           u("343021|2100|0"), u("431000|0|76.78")}));
    // every balance-sheet account opens with its closing balance, the result on the account awaiting approval
    QStringList rozvaha2026;
    for (const QString& r : zustatky2026)
        if (r.at(0) < QLatin1Char('5')) rozvaha2026 << r;
    EXPECT_EQ(testsupport::orezaneRadky(rok2027, u("select UCET, PSMD - PSDAL from H053 where UCET <> :P1 order by UCET"),
                                        {TU001.UcetHVVR.str().trimmed()}),
              rozvaha2026);
    EXPECT_EQ(TU001.UcetHVVR.str().trimmed().toStdString(), "431000");
    EXPECT_EQ(testsupport::orezaneRadky(rok2027, u("select sum(PSMD), sum(PSDAL) from H053")), QStringList{u("13310|13310")});

    // ---- in 2027 again: its balance sheet opens balanced
    ASSERT_NO_FATAL_FAILURE(archivFirmy(p, u("2025"), u("2027")));
    EXPECT_TRUE(p.odpovedi().saw(u("Zadán aktuální rok - návrat z archivu !"))) << zpravy(p).toStdString();
    ASSERT_EQ(TU001.Rok, rok + 1);
    TStrankaVykazu* vykazy = nullptr;
    ASSERT_NO_FATAL_FAILURE(vykazyObdobi(p, QStringLiteral("202701"), vykazy));
    EXPECT_FALSE(p.odpovedi().saw(u("Při výpočtu výkazu nalezeny chyby číselníků !"))) << zpravy(p).toStdString();
    EXPECT_EQ(QString::fromStdString(radekVykazu(vykazy->CRDBGridA91, 1)).section(QLatin1Char(' '), 0, 0), u("13300,78"));
    EXPECT_EQ(QString::fromStdString(radekVykazu(vykazy->CRDBGridA91, 78)).section(QLatin1Char(' '), 0, 0), u("13300,78"));
}

} // namespace mesic
