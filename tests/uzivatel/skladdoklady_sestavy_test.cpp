// The further prints of the book of stock documents as its user runs them:
// each chosen in the book's print list (F6), its dialog answered where it has
// one, printed into the preview and saved as a PDF whose text is read back;
// the overview's CSV export written to a real file; the prints that find
// nothing say so. The documents are written as the stock-movement window
// writes them (the document composer), into a fresh firm.
#include <gtest/gtest.h>
#include <zip.h>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include "platform/codepage.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/exporty.h"
#include "shared/dialogs/formtd1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/doklady/pamet.h"
#include "stock/doklady/sestavovac.h"
#include "books/formc01.h"
#include "stock/karty/forms12.h"
#include "stock/polozky/forms11.h"
#include "stock/knihadokladu/dialogysestav.h"
#include "stock/knihadokladu/forms13.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/knihadokladu.h"
#include "uzivatel/radkypohybu.h"

using testsupport::UzivatelskyProgram;

namespace skladdoklady_sestavy_test {

using namespace cesta;
using knihadokladu::kniha;
using knihadokladu::naDoklad;
using Krok = testsupport::ModalniSkript::Krok;

Currency K(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// The first day of the stock period still open: the prints of the period find the documents.
QDate denObdobi() { return QDate(TS001.Obdobi / 100, TS001.Obdobi % 100, 1); }

struct Radek {
    const char* cislo;
    const char* nazev;
    const char* mnoz;
    const char* cena;
    int64_t zakazka = 0;   // the job the line is consumed on (the document's, for an issue to consumption)
};

// A document of `radky`, written as the movement window writes it.
void zapisDoklad(int64_t doklad, const char* dp, const char* typ, const QString& partner, std::initializer_list<Radek> radky,
                 const char* danDokl = "0")
{
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    stock::doklady::PametDokladu p;
    stock::doklady::DefinujPametDokladu(tr, p);
    p.S091.Append();
    p.S091.FieldByName("DOKLAD").setAsInteger(doklad);
    p.S091.FieldByName("DP").setAsString(QLatin1String(dp));
    p.S091.FieldByName("DATUM").setAsDate(denObdobi());
    p.S091.FieldByName("NAZEVDO").setAsString(partner);
    p.S091.FieldByName("FAKTCELK").setAsCurrency(K("121"));
    p.S091.FieldByName("KURZ").setAsCurrency(K("1"));
    p.S091.FieldByName("MENA").setAsString("CZK");
    p.S091.FieldByName("SKLAD").setAsInteger(1);
    // The issue to consumption charges the head's job to its lines.
    for (const Radek& r : radky)
        if (r.zakazka) p.S091.FieldByName("ZAKAZKA").setAsInteger(r.zakazka);
    p.S091.Post();
    for (const Radek& r : radky) {
        p.S092.Append();
        p.S092.FieldByName("SKLAD").setAsInteger(1);
        p.S092.FieldByName("CISLO").setAsString(QLatin1String(r.cislo));
        p.S092.FieldByName("NAZEV").setAsString(u(r.nazev));
        p.S092.FieldByName("MJ").setAsString("ks");
        p.S092.FieldByName("DRUH").setAsString("1");
        p.S092.FieldByName("MNOZ").setAsCurrency(K(r.mnoz));
        p.S092.FieldByName("CENA").setAsCurrency(K(r.cena));
        p.S092.FieldByName("PCENA").setAsCurrency(K(r.cena));
        p.S092.FieldByName("TISKPARAM").setAsString("0000000000");
        if (r.zakazka) p.S092.FieldByName("ZAKAZKA").setAsInteger(r.zakazka);
        p.S092.Post();
    }
    TS003Rec s003;
    s003.Typ = QLatin1String(typ);
    s003.DanDokl = QLatin1String(danDokl);
    stock::doklady::OknoDokladu okno;
    okno.zmena1 = u("Zápis");
    stock::doklady::SestavovacDokladu(tr, p, s003, okno).Zapis();
    tr.commit();
}

// The firm's stock of this test: a receipt, a sale on a delivery note not
// yet invoiced, a sale of spirits and an issue that found no stock.
void naplnSklad()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH) values ('SROUB', 'Šroub', 'M8 pozink', 'ks', '1')"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, OBJEM, KOEFSD, STAT1, STAT2) "
             "values ('RUM', 'Rum Tuzemák', 'ks', '1', 0.7, 0.28, 'L', 'LIH')"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('HREBIK', 'Hřebík', 'ks', '1')"));
    zapisDoklad(240001, "10", "NA", u("Ocel Vítkovice"), {{"SROUB", "Šroub", "10", "4"}});
    zapisDoklad(240002, "52", "PR", u("Železářství Novák"), {{"SROUB", "Šroub", "2", "9"}});
    zapisDoklad(240003, "51", "PR", u("Vinotéka Říha"), {{"RUM", "Rum Tuzemák", "3", "150"}}, "1");
    zapisDoklad(240004, "60", "SP", u("Dílna"), {{"HREBIK", "Hřebík", "7", "1"}});
    // The delivery note not yet invoiced, the issue left without a price as
    // the stock card leaves an issue it cannot cover.
    // The receipt corrected once, as the correction writes its history.
    proved(u("insert into S071 (DOKLAD, TEXT, DATUM, DP, NAZEVDO, FAKTCELK, CU) "
             "select DOKLAD, 'Oprava skl.dokladu', DATUM, DP, NAZEVDO, FAKTCELK, CU from S021 where DOKLAD = 240001"));
    proved(u("update S021 set BF = '1' where DOKLAD = 240002"));
    proved(u("update S022 set BZ = 'N', KC = 0, PORIZNAK = 0 where DOKLAD = 240004"));
}

// The step of the print list: the entry of `sablona` chosen, then the preview
// (or, for an export, the data export) clicked. `predvolena` >= 0 checks the
// entry the list opened on.
Krok vyberZeSeznamu(const QString& sablona, bool export_ = false, int predvolena = -1)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<TFormTD1*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        if (predvolena >= 0) {
            EXPECT_EQ(d->ListBox1->currentRow(), predvolena);
        }
        int i = 0;
        for (; i < d->ListBox1->count(); ++i)
            if (d->f6param[size_t(i)].NAZEV.str().trimmed().toUpper() == sablona) break;
        ASSERT_LT(i, d->ListBox1->count()) << "no " << sablona.toStdString() << " among the reports of the book";
        d->ListBox1->setCurrentRow(i);
        QTest::mouseClick(export_ ? d->btnExport : d->btnPreview, Qt::LeftButton);
    };
}

// F6 with the steps given; the text of the PDF saved from the preview (empty when there was none).
QString vytiskni(UzivatelskyProgram& p, TFormS13* k, const QString& sablona, const std::vector<Krok>& dialogy,
                 bool nahled = true, int predvolena = -1)
{
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(vyberZeSeznamu(sablona, false, predvolena));
        for (const Krok& d : dialogy) s.pak(d);
        if (nahled) s.pak(ulozNahled(vystup.path(), QStringLiteral("sestava")));
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("sestava.pdf"));
    if (!QFileInfo::exists(pdf)) return {};
    return testsupport::textPdf(pdf);
}

// Each print of the list for the document it is about: what it says in the
// PDF. The dialog steps are those of the prints that ask first.
TEST(UzivatelSkladDokladySestavy, EachPrintOfTheListPrintsItsRows)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    naplnSklad();
    // Three open reservations of 4 that the receipt of 10 now covers: 8 were
    // in stock before it, 18 after.
    proved(u("update S011 set MNOZ = MNOZ + 18 - ZUSTSKUT where SKLAD = 1 and CISLO = 'SROUB'"));
    for (int i = 1; i <= 3; ++i)
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, DATREZ) "
                 "values (9999999999, %1, 1, 'SROUB', 'Šroub', 'ks', 4, 0, '2026-01-0%1')")
                   .arg(i));
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);

    const Krok likvidace = [](QWidget* w) {
        auto* d = qobject_cast<TFormSG9*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("240001"));
        EXPECT_FALSE(d->Edit3->text().isEmpty()) << "the user who wrote the document heads the committee";
        d->Edit4->setText(u("Petr Malý"));
        d->Edit6->setText(u("Prošlá trvanlivost"));
        d->Edit7->setText(u("Ekologická likvidace"));
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    const Krok prehled = [](QWidget* w) {
        auto* d = qobject_cast<TFormSDE*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->DP1->setText(QStringLiteral("10,52"));   // a list of two types
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    const Krok soucty = [](QWidget* w) {
        auto* d = qobject_cast<TFormSDE*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->RadioGroup1->button(1)->click();
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    const auto variantaPrehledu = [](int varianta, int trideni) -> Krok {
        return [=](QWidget* w) {
            auto* d = qobject_cast<TFormSDE*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->RadioGroup1->button(varianta)->click();
            d->RadioGroup2->button(trideni)->click();
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        };
    };
    const Krok pohyb = [](QWidget* w) {
        auto* d = qobject_cast<TFormSG2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->Cislo1->setText(QStringLiteral("SROUB"));
        d->CheckBoxSum->setChecked(true);
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };

    const Krok opravy = [](QWidget* w) {
        auto* d = qobject_cast<TFormSEW*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->RadioGroup1->button(1)->click();   // with the invoice and company number
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };

    const Krok prodej = [](QWidget* w) {
        auto* d = qobject_cast<TFormSDG*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    const Krok odberatele = [](QWidget* w) {
        auto* d = qobject_cast<TFormSDG*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->RadioGroup3->button(4)->click();
        d->RadioGroup1->button(0)->click();   // sales on invoice only
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    const auto vyhodnoceni = [](int vyh, int trideni, const char* pocet = nullptr, bool volba = false) -> Krok {
        return [=](QWidget* w) {
            auto* d = qobject_cast<TFormSDG*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->RadioGroup3->button(vyh)->click();
            if (trideni >= 0) {
                ASSERT_TRUE(d->RadioGroup2->button(trideni)->isVisible());
                d->RadioGroup2->button(trideni)->click();
            }
            if (pocet) {
                ASSERT_TRUE(d->Pocet->isVisible());
                d->Pocet->selectAll();
                QTest::keyClicks(d->Pocet, QLatin1String(pocet));
            }
            if (volba) QTest::mouseClick(d->CheckBoxOZ1, Qt::LeftButton);
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        };
    };

    struct Pripad {
        const char* sablona;
        int64_t doklad;
        std::vector<Krok> dialogy;
        QStringList ma;      // texts the PDF holds
        QStringList nema;    // texts it must not hold
    };
    const std::vector<Pripad> pripady = {
        {"TSKLOCE1", 240001, {}, {u("Stanovení prodejních cen u příjemky"), u("240001"), u("Šroub"), u("4,00"), u("18,00")}, {}},
        {"TSKLREZ1", 240001, {}, {u("Přehled rezervací k příjemce"), u("Šroub"), u("01.01.2026"), u("03.01.2026")}, {}},
        {"TSKLIKV1", 240001, {likvidace},
         {u("Protokol o likvidaci zásob"), u("Prošlá trvanlivost"), u("Ekologická likvidace"), u(", Petr Malý"),
          u("Šroub")},
         {}},
        {"TSKNEDL1", 240001, {}, {u("Nevyfakturované dodací listy"), u("Železářství Novák"), u("240002")},
         {u("Ocel Vítkovice")}},
        {"TSKNEDL2", 240001, {}, {u("součty firem"), u("Železářství Novák")}, {u("240002"), u("Ocel Vítkovice")}},
        {"TSKVYDM1", 240001, {}, {u("Výdeje do mínusu"), u("Hřebík"), u("240004"), u("Dílna")}, {u("Šroub")}},
        {"TSKVYDM2", 240001, {}, {u("součty položek"), u("Hřebík")}, {u("240004"), u("Šroub")}},
        {"TCENAB56", 240003, {}, {u("Prohlášení o lihovině"), u("Rum Tuzemák"), u("0,84")}, {u("Šroub")}},
        {"TSKPDOK1", 240001, {prehled},
         {u("Přehled skladových dokladů"), u("240001"), u("240002"), u("Ocel Vítkovice"), u("Železářství Novák")},
         {u("240003"), u("Vinotéka Říha")}},
        {"TSKPDOK1", 240001, {soucty}, {u("Součty podle druhů pohybu"), u("Příjem – nákup"), u("Prodej – faktura")}, {}},
        {"TSKPDOK1", 240001, {variantaPrehledu(2, 4)},
         {u("Přehled nákupů podle dodavatelů"), u("240001"), u("Ocel Vítkovice"), u("40,00")}, {u("240002"), u("Železářství")}},
        {"TSKPDOK1", 240001, {variantaPrehledu(7, 0)},
         {u("Přehled pohybu v měrných jednotkách"), u("HREBIK"), u("RUM"), u("SROUB"), u("12,00")}, {}},
        {"TSKPPOH1", 240001, {pohyb}, {u("Přehled pohybu položek"), u("SROUB"), u("Šroub")}, {u("Hřebík"), u("Rum")}},
        {"TSKLOPR1", 240001, {opravy},
         {u("Přehled oprav dokladů - faktury a IČ"), u("240001"), u("Oprava skl.dokladu"), u("Ocel Vítkovice")},
         {u("240002"), u("Železářství")}},
        {"TSKPPRO1", 240001, {prodej},
         {u("Přehled prodeje"), u("celkem"), u("240002"), u("Železářství Novák"), u("240003"), u("Vinotéka Říha"), u("468,00")},
         {u("240001"), u("Ocel Vítkovice")}},
        {"TSKPPRO1", 240001, {odberatele},
         {u("Přehled prodeje podle odběratelů"), u("na fakturu"), u("Vinotéka Říha"), u("450,00")},
         {u("Železářství"), u("Ocel Vítkovice")}},
        {"TSKPPRO1", 240001, {vyhodnoceni(4, -1)},
         {u("Přehled prodeje podle odběratelů"), u("celkem"), u("Vinotéka Říha"), u("450,00"), u("Železářství Novák"), u("18,00"),
          u("468,00")},
         {u("Ocel Vítkovice")}},
        {"TSKPPRO1", 240001, {vyhodnoceni(5, 2, "1")},
         {u("Přehled prodeje podle sortimentu"), u("RUM"), u("Rum Tuzemák"), u("3,00"), u("450,00")},
         {u("Šroub"), u("SROUB")}},
        {"TSKPPRO1", 240001, {vyhodnoceni(6, 1)},
         {u("Přehled prodeje podle stat.skupiny 2"), u("LIH"), u("468,00")}, {}},
        {"TSKPPRO1", 240001, {vyhodnoceni(2, -1, nullptr, true)},
         {u("Přehled prodeje - přehled DPH s odběrateli"), u("Vinotéka Říha"), u("Železářství Novák")}, {u("Ocel Vítkovice")}},
        {"TSKPPRO1", 240001, {vyhodnoceni(7, 1)},
         // Without orders all sales and the receipt are one row: the goods bought and all sold.
         {u("Přehled prodeje podle objednávek"), u("Železářství Novák"), u("40,00"), u("468,00")},
         {u("Vinotéka Říha"), u("Ocel Vítkovice")}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.sablona);
        naDoklad(k, c.doklad);
        const QString text = vytiskni(p, k, QLatin1String(c.sablona), c.dialogy);
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
        ASSERT_FALSE(text.isEmpty()) << "no PDF";
        for (const QString& co : c.ma) EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
        for (const QString& co : c.nema) EXPECT_FALSE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    }
}

// The prints that find nothing say so and print nothing: no issue below
// zero stock, no delivery note to invoice, no reservation the receipt covers,
// no corrected document (nor a user of that name, nor a date that is one), no
// discount computed yet (which shows the discounts page).
TEST(UzivatelSkladDokladySestavy, APrintThatFindsNothingSaysSo)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')"));
    zapisDoklad(240001, "10", "NA", u("Ocel Vítkovice"), {{"SROUB", "Šroub", "10", "4"}});
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    naDoklad(k, 240001);
    const Krok opravy = [](QWidget* w) {
        auto* d = qobject_cast<TFormSEW*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    const Krok nikdo = [](QWidget* w) {
        auto* d = qobject_cast<TFormSEW*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->Uzivatel->setText(u("Nikdo"));
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    const Krok spatneDatum = [](QWidget* w) {
        auto* d = qobject_cast<TFormSEW*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->DatSplat1->setText(u("31.02.2026"));
        d->DatSplat2->setText(u("01.03.2026"));
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    struct Pripad {
        const char* sablona;
        QString zprava;
        std::vector<Krok> dialogy = {};
    };
    const Pripad pripady[] = {
        {"TSKVYDM1", u("Nebyly nalezeny žádné výdeje do mínusu")},
        {"TSKVYDM2", u("Nebyly nalezeny žádné výdeje do mínusu")},
        {"TSKNEDL1", u("Nebyl nalezen žádný nevyfakturovaný dodací list !")},
        {"TSKLREZ1", u("K příjemce číslo 240001 nejsou na kartách žádné rezervace !")},
        {"TSKLOPR1", u("Nebyla nalezena žádná oprava dokladu !"), {opravy}},
        {"TSKLOPR1", u("Uživatel Nikdo nenalezen !"), {nikdo}},
        {"TSKLOPR1", u("Chybné zadání datumu !"), {spatneDatum}},
        {"TSKPSLE", u("Proveďte výpočet !")},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.sablona);
        naDoklad(k, 240001);
        EXPECT_TRUE(vytiskni(p, k, QLatin1String(c.sablona), c.dialogy, false).isEmpty());
        EXPECT_EQ(p.odpovedi().texts(), QStringList{c.zprava});
    }
    EXPECT_EQ(k->PageControl1->currentIndex(), int(TFormS13::StrSlevy)) << "the discount report shows its page";
}

// The discounts page: a sale below its list price computed, then F6 opens
// the list on the discount report, which prints the line with its discount.
TEST(UzivatelSkladDokladySestavy, TheDiscountReportPrintsTheComputedDiscounts)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')"));
    zapisDoklad(240002, "52", "PR", u("Železářství Novák"), {{"SROUB", "Šroub", "2", "90"}});
    proved(u("update S022 set PCENA = 90, PCENAP = 100 where DOKLAD = 240002"));
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(TFormS13::StrSlevy);
    zpracuj();
    k->DateA5Datum1->setDate(denObdobi().addDays(-1));
    k->DateA5Datum2->setDate(denObdobi().addDays(1));
    klikni(k->btnVypocetSlev);
    ASSERT_TRUE(k->slevyVypocteny());
    const QString text = vytiskni(p, k, QStringLiteral("TSKPSLE"), {}, true, 18);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    for (const QString& co : {u("Přehled poskytnutých slev"), u("Ceny bez DPH"), u("Železářství"), u("Šroub"),
                              u("10,00"), u("20,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

// "Export do CSV souboru" in the overview's dialog: the lines of the chosen
// documents go to the file the user names, in CP1250 with a header of the
// columns, and nothing is printed.
TEST(UzivatelSkladDokladySestavy, TheOverviewExportsItsLinesToACsvFile)
{
    UzivatelskyProgram p;
    naplnSklad();
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    naDoklad(k, 240001);
    QTemporaryDir tmp;
    const QString soubor = tmp.filePath(QStringLiteral("doklady.csv"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    {
        testsupport::ModalniSkript s;
        s.pak(vyberZeSeznamu(QStringLiteral("TSKPDOK1")));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSDE*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->Doklad1->setText(QStringLiteral("240001"));
            d->Doklad2->setText(QStringLiteral("240002"));
            d->CheckBox21->setChecked(true);
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD4*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->btnVse->click();
            d->btnPokracovat->click();
        });
        klikni(k->btnF6);
        zpracuj();
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Export dat tisku do textového (CSV) souboru")});
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no CSV file";
    const QStringList radky =
        codepage::decode(f.readAll(), "CP1250").split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 3) << radky.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(radky[0].startsWith(u("\"DOKLAD\";\"DATUM\";\"DP\";\"NAZEVDO\""))) << radky[0].toStdString();
    EXPECT_TRUE(radky[1].startsWith(u("240001;"))) << radky[1].toStdString();
    EXPECT_TRUE(radky[1].contains(u("\"Ocel Vítkovice\""))) << radky[1].toStdString();
    EXPECT_TRUE(radky[2].startsWith(u("240002;"))) << radky[2].toStdString();
    EXPECT_TRUE(radky[2].contains(u("\"Šroub\""))) << radky[2].toStdString();
}

// The consumption on jobs as its user picks it: the variant, the job typed,
// the items summed at selling prices; the other job's lines stay out. The
// evaluations not offered yet cannot be chosen and say why.
TEST(UzivatelSkladDokladySestavy, TheConsumptionOfOneJobPrintsItsItemSums)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('HREBIK', 'Hřebík', 'ks', '1')"));
    zapisDoklad(600001, "60", "SP", u("Dílna"), {{"SROUB", "Šroub", "2", "9", 101}, {"HREBIK", "Hřebík", "5", "1", 101}});
    zapisDoklad(600002, "60", "SP", u("Dílna"), {{"SROUB", "Šroub", "4", "9", 102}});
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    naDoklad(k, 600001);
    const Krok spotreba = [](QWidget* w) {
        auto* d = qobject_cast<TFormSDE*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_FALSE(d->RadioGroup3Box->isVisibleTo(d));
        QTest::mouseClick(d->RadioGroup1->button(3), Qt::LeftButton);
        zpracuj();   // the dialog grown to the variant's choices
        EXPECT_EQ(d->TYPDP->text(), QStringLiteral("SP"));
        EXPECT_TRUE(d->RadioGroup3Box->isVisibleTo(d));
        EXPECT_EQ(d->CheckBoxVyvoz->text(), u("Jen součty položek"));
        QTest::keyClicks(d->Zakazka1, QStringLiteral("101"));
        QTest::mouseClick(d->CheckBoxVyvoz, Qt::LeftButton);
        QTest::mouseClick(d->RadioGroup3->button(1), Qt::LeftButton);
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    const QString text = vytiskni(p, k, QStringLiteral("TSKPDOK1"), {spotreba});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(text.isEmpty()) << "no PDF";
    for (const QString& co : {u("Spotřeba na zakázky - součty položek - prodejní ceny"), u("HREBIK"), u("SROUB"), u("Hřebík"),
                              u("18,00"), u("5,00"), u("23,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    for (const QString& co : {u("36,00"), u("59,00"), u("102")})
        EXPECT_FALSE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

// An entry of a workbook (a zip), empty when it is not there.
QString zSesitu(const QString& soubor, const char* polozka)
{
    int kod = 0;
    zip_t* z = zip_open(QFile::encodeName(soubor).constData(), ZIP_RDONLY, &kod);
    if (!z) return {};
    QByteArray data;
    zip_stat_t st;
    if (zip_stat(z, polozka, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, polozka, 0)) {
            data.resize(qsizetype(st.size));
            data.resize(qsizetype(std::max<zip_int64_t>(0, zip_fread(f, data.data(), st.size))));
            zip_fclose(f);
        }
    }
    zip_close(z);
    return QString::fromUtf8(data);
}

// The purchases by supplier with totals only: answered yes, the sums per
// supplier and currency go into a workbook instead of a print; a folder that
// cannot be written says so and leaves no file.
TEST(UzivatelSkladDokladySestavy, ThePurchasesBySupplierGoIntoAWorkbook)
{
    UzivatelskyProgram p;
    naplnSklad();
    zapisDoklad(240005, "10", "NA", u("Ocel Vítkovice"), {{"HREBIK", "Hřebík", "5", "2"}});
    zapisDoklad(240006, "10", "NA", u("Železářství Novák"), {{"HREBIK", "Hřebík", "1", "3"}});
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    naDoklad(k, 240001);
    QTemporaryDir tmp;
    auto uloz = [&](const QString& soubor) {
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        p.odpovedi().answerFile(soubor);
        testsupport::ModalniSkript s;
        s.pak(vyberZeSeznamu(QStringLiteral("TSKPDOK1")));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSDE*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            QTest::mouseClick(d->RadioGroup1->button(2), Qt::LeftButton);
            QTest::mouseClick(d->RadioGroup2->button(5), Qt::LeftButton);
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        klikni(k->btnF6);
        zpracuj();
    };
    const QString soubor = tmp.filePath(QStringLiteral("nakupy.xlsx"));
    uloz(soubor);
    EXPECT_TRUE(p.odpovedi().saw(u("Uložit do Excel tabulky ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Přehled byl uložen do souboru ") + soubor)) << zpravy(p).toStdString();
    EXPECT_TRUE(zSesitu(soubor, "xl/workbook.xml").contains(u("name=\"Překlad 1\""))) << zSesitu(soubor, "xl/workbook.xml").toStdString();
    const QString texty = zSesitu(soubor, "xl/sharedStrings.xml");
    for (const QString& t : {u("NAZEVDO"), u("KC"), u("MENA"), u("Ocel Vítkovice"), u("Železářství Novák"), u("CZK")})
        EXPECT_TRUE(texty.contains(t)) << t.toStdString() << " in " << texty.toStdString();
    const QString list = zSesitu(soubor, "xl/worksheets/sheet1.xml");
    EXPECT_EQ(list.count(u("<row ")), 3) << "the head row and one row per supplier: " << list.toStdString();
    EXPECT_TRUE(list.contains(u("<v>50</v>"))) << "40 and 10 of one supplier summed: " << list.toStdString();
    EXPECT_TRUE(list.contains(u("<v>3</v>"))) << list.toStdString();

    const QString nikde = tmp.filePath(QStringLiteral("neni/tady.xlsx"));
    uloz(nikde);
    EXPECT_TRUE(p.odpovedi().saw(u("Soubor ") + nikde + u(" nelze zapsat !"))) << zpravy(p).toStdString();
    EXPECT_FALSE(QFileInfo::exists(nikde));
}

// A selection that cannot be right says so and prints nothing: a period of
// centuries, one that runs backwards, an empty or unknown type in the list.
TEST(UzivatelSkladDokladySestavy, AWrongSelectionIsToldAndPrintsNothing)
{
    UzivatelskyProgram p;
    naplnSklad();
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    naDoklad(k, 240001);
    const struct {
        const char* dp1;
        QDate od, do_;
        const char* zprava;
    } pripady[] = {
        {"51,,X", denObdobi(), denObdobi(), "Chybně zadaný druh pohybu: 51,,X !"},
        {"51,X", denObdobi(), denObdobi(), "Druh pohybu X není v číselníku !"},
        {"ZZ", denObdobi(), denObdobi(), "Druh pohybu ZZ není v číselníku !"},
        {"", QDate(1900, 1, 1), QDate(2999, 12, 31), "Zadané období není platné !"},
        {"", denObdobi(), denObdobi().addDays(-1), "Datum od je pozdější než datum do !"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.zprava);
        const Krok vyber = [&](QWidget* w) {
            auto* d = qobject_cast<TFormSDE*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            QTest::keyClicks(d->DP1, QString::fromUtf8(c.dp1));
            d->Datum1->setDate(c.od);
            d->Datum2->setDate(c.do_);
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        };
        const QString text = vytiskni(p, k, QStringLiteral("TSKPDOK1"), {vyber}, false);
        EXPECT_TRUE(text.isEmpty());
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u(c.zprava)});
    }
}

// The stock cards marked in their book select the overview's items: the
// choice is offered only while the cards' book has marks.
TEST(UzivatelSkladDokladySestavy, TheMarkedStockCardsSelectTheOverviewsItems)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    naplnSklad();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* karty = p.okno<TFormS12>();
    ASSERT_TRUE(karty);
    karty->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(karty->pFIBDataSet1->Locate(QStringLiteral("SKLAD;CISLO"), {u("1"), u("SROUB")}));
    karty->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    ASSERT_EQ(karty->f5key, QStringList{u("1++SROUB")});

    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    naDoklad(k, 240001);
    const Krok oznacene = [](QWidget* w) {
        auto* d = qobject_cast<TFormSDE*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        ASSERT_TRUE(d->CheckBox11->isEnabled());
        QTest::mouseClick(d->CheckBox11, Qt::LeftButton);
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    const QString text = vytiskni(p, k, QStringLiteral("TSKPDOK1"), {oznacene});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(text.isEmpty()) << "no PDF";
    for (const QString& co : {u("240001"), u("240002")}) EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    for (const QString& co : {u("240003"), u("240004")}) EXPECT_FALSE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

// The sales of tyres by Intrastat groups under the installation's tyre
// grouping, each row the item's supplier, at the customs rate typed: the
// sales abroad offered only for the sales, the Intrastat file only by country, VAT number and group; a
// customs rate of letters is told and nothing printed.
TEST(UzivatelSkladDokladySestavy, TheTyresSoldPrintByIntrastatGroupsOfTheirSuppliers)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    Volby.IntrastatPneu = true;
    struct Vrat {
        ~Vrat() { Volby.IntrastatPneu = false; }
    } vrat;
    proved(u("insert into SC09 (DRUH, KOD, NAZEV) values ('1', 'OL', 'Osobní letní')"));
    proved(u("insert into H031 (CISLO, NAZEV, STAV) values (1, 'Pneu Import Brno', 'IMP')"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, STAT1, BALMJ, CISDOD, VAHA) "
             "values ('PNEU', 'Pneu 205/55', 'ks', '1', 'OL', 'ks', 1, 8.5)"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')"));
    zapisDoklad(600001, "52", "PR", u("Autoservis Žilina"), {{"PNEU", "Pneu 205/55", "4", "1000"}, {"SROUB", "Šroub", "2", "9"}});
    zapisDoklad(600002, "52", "PR", u("Pneuservis Nitra"), {{"PNEU", "Pneu 205/55", "2", "1000"}});
    // The item book open: the items sold without a packaging unit get marked there.
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* polozky = p.okno<TFormS11>();
    ASSERT_TRUE(polozky);
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    naDoklad(k, 600001);
    auto intrastat = [](const QString& kurz) -> Krok {
        return [kurz](QWidget* w) {
            auto* d = qobject_cast<TFormSDE*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_FALSE(d->KurzCS->isVisibleTo(d));
            QTest::mouseClick(d->RadioGroup1->button(8), Qt::LeftButton);
            zpracuj();   // the dialog grown to the variant's choices
            EXPECT_TRUE(d->KurzCS->isVisibleTo(d));
            EXPECT_TRUE(d->CheckBoxPneuDod->isVisibleTo(d));
            EXPECT_EQ(d->TYPDP->text(), QStringLiteral("NA"));
            EXPECT_EQ(d->CheckBoxVyvoz->text(), u("Prodej do zahraničí"));
            EXPECT_FALSE(d->CheckBoxVyvoz->isEnabled());
            EXPECT_FALSE(d->CheckBox21->isEnabled());
            EXPECT_FALSE(d->CheckBox21->toolTip().isEmpty());
            QTest::mouseClick(d->RadioGroup3->button(1), Qt::LeftButton);
            EXPECT_EQ(d->TYPDP->text(), QStringLiteral("PR"));
            EXPECT_TRUE(d->CheckBoxVyvoz->isEnabled());
            // The sales abroad are of the sales alone: the differences untick them.
            QTest::mouseClick(d->CheckBoxVyvoz, Qt::LeftButton);
            EXPECT_TRUE(d->CheckBoxVyvoz->isChecked());
            QTest::mouseClick(d->RadioGroup3->button(2), Qt::LeftButton);
            EXPECT_FALSE(d->CheckBoxVyvoz->isEnabled());
            EXPECT_FALSE(d->CheckBoxVyvoz->isChecked());
            QTest::mouseClick(d->RadioGroup3->button(1), Qt::LeftButton);
            QTest::mouseClick(d->CheckBoxPneuDod, Qt::LeftButton);
            QTest::keyClicks(d->KurzCS, kurz);
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        };
    };
    EXPECT_TRUE(vytiskni(p, k, QStringLiteral("TSKPDOK1"), {intrastat(QStringLiteral("abc"))}, false).isEmpty());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadaný kurz celní správy: abc !")});

    const QString text = vytiskni(p, k, QStringLiteral("TSKPDOK1"), {intrastat(QStringLiteral("25"))});
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Byly označeny nalezené nezařazené položky (1)")});
    EXPECT_EQ(polozky->f5key, QStringList{u("SROUB")});
    ASSERT_FALSE(text.isEmpty()) << "no PDF";
    // 6 tyres of 8,5 kg for 6 000 Kč, 240 at 25 Kč; the screws of no group left out
    for (const QString& co : {u("Přehled podle intrastat skupin - prodej - pneu podle dodavatelů"), u("Pneu Import Brno"),
                              u("51,00"), u("240,00"), u("25")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u("18,00"))) << text.toStdString();
}

// Two sales typed into "Pohyb zásob" and written there, then the overview of
// the documents from the book's F6: both documents with their totals and
// the total of the period in the PDF.
TEST(UzivatelSkladDokladySestavy, TwoDocumentsWrittenInTheMovementWindowPrintInTheOverview)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('SROUB', 'ŠROUB M6', 'Pozink', 'ks', '1', '30', '2', 7, 41.322, 50)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'SROUB', 'ŠROUB M6', 'ks', 50, 350, 7, 41.322, 50)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    for (const char* mnoz : {"2", "3"}) {
        napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
        zpracuj();
        radkypohybu::vezmiPolozku(o, u("sroub"), QLatin1String(mnoz));
        p.odpovedi().clear();
        klikni(o->btnZapsat);
        zpracuj();
    }
    const QStringList doklady = testsupport::orezaneRadky(DataModule1->pFIBDBData, u("select DOKLAD from S021 order by DOKLAD"));
    ASSERT_EQ(doklady.size(), 2) << zpravy(p).toStdString();
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    const Krok prehled = [](QWidget* w) {
        auto* d = qobject_cast<TFormSDE*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_TRUE(d->RadioGroup1->button(0)->isChecked());
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    const QString text = vytiskni(p, k, QStringLiteral("TSKPDOK1"), {prehled});
    ASSERT_FALSE(text.isEmpty()) << "no PDF " << zpravy(p).toStdString();
    // 2 and 3 screws at 41,322: 82,64 and 123,97, together 206,61; at the stock price 14 and 21, 35
    for (const QString& co : {doklady[0], doklady[1], u("82,64"), u("123,97"), u("206,61"), u("35,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

// Two sales to two customers typed into "Pohyb zásob" and written there,
// then the sales overview from the book's F6 by customers: both customers
// with their sales and the total in the PDF; by assortment with a count of
// one, only the item sold most.
TEST(UzivatelSkladDokladySestavy, TwoSalesWrittenInTheMovementWindowPrintInTheSalesOverview)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (1, 'Železářství Novák', 'Železářství Novák s.r.o.', 'Brno')"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (2, 'Vinotéka Říha', 'Vinotéka Říha', 'Znojmo')"));
    for (const char* i : {"'SROUB', 'ŠROUB M6', 41.322, 50", "'HREBIK', 'HŘEBÍK', 10, 12.1"})
        proved(u("insert into S010 (CISLO, NAZEV, PCENA, PCENAD, MJ, DRUH, SK, TYPD, CENA) values (") + u(i)
               + u(", 'ks', '1', '30', '2', 7)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA) values (1, 'SROUB', 'ŠROUB M6', 'ks', 50, 350, 7)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA) values (1, 'HREBIK', 'HŘEBÍK', 'ks', 50, 350, 7)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    const struct {
        const char *odberatel, *polozka, *mnoz;
    } prodeje[] = {{"Železářství Novák", "sroub", "2"}, {"Vinotéka Říha", "hrebik", "3"}};
    for (const auto& s : prodeje) {
        napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
        zpracuj();
        napis(o->pole.value(QStringLiteral("NAZEVDO")), u(s.odberatel));
        zpracuj();
        radkypohybu::vezmiPolozku(o, u(s.polozka), QLatin1String(s.mnoz));
        p.odpovedi().clear();
        klikni(o->btnZapsat);
        zpracuj();
    }
    ASSERT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData, u("select NAZEVDO from S021 order by DOKLAD")),
              (QStringList{u("Železářství Novák"), u("Vinotéka Říha")}))
        << zpravy(p).toStdString();
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    const Krok odberatele = [](QWidget* w) {
        auto* d = qobject_cast<TFormSDG*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        QTest::mouseClick(d->RadioGroup3->button(4), Qt::LeftButton);
        EXPECT_TRUE(d->RadioGroup2->button(4)->isChecked()) << "the customers start sorted by name";
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    const QString text = vytiskni(p, k, QStringLiteral("TSKPPRO1"), {odberatele});
    ASSERT_FALSE(text.isEmpty()) << "no PDF " << zpravy(p).toStdString();
    // 2 screws at 41,322: 82,64; 3 nails at 10: 30,00; together 112,64
    for (const QString& co : {u("Přehled prodeje podle odběratelů"), u("Železářství Novák"), u("Vinotéka Říha"), u("82,64"),
                              u("30,00"), u("112,64")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();

    const Krok sortiment = [](QWidget* w) {
        auto* d = qobject_cast<TFormSDG*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        QTest::mouseClick(d->RadioGroup3->button(5), Qt::LeftButton);
        EXPECT_FALSE(d->Pocet->isVisible());
        QTest::mouseClick(d->RadioGroup2->button(2), Qt::LeftButton);
        ASSERT_TRUE(d->Pocet->isVisible());
        d->Pocet->selectAll();
        QTest::keyClicks(d->Pocet, QStringLiteral("1"));
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    const QString polozky = vytiskni(p, k, QStringLiteral("TSKPPRO1"), {sortiment});
    ASSERT_FALSE(polozky.isEmpty()) << "no PDF " << zpravy(p).toStdString();
    EXPECT_TRUE(polozky.contains(u("HREBIK"))) << polozky.toStdString();
    EXPECT_FALSE(polozky.contains(u("SROUB"))) << polozky.toStdString();
}

// The Intrastat file of the dispatches from the overview's Intrastat groups
// by country, VAT number and group: the export ticked, the file named in the
// save dialog and read back; a country the code list lacks is told and no
// file is written.
TEST(UzivatelSkladDokladySestavy, TheIntrastatFileOfTheSalesAbroad)
{
    UzivatelskyProgram p;
    proved(u("insert into SC09 (DRUH, KOD, NAZEV) values ('3', '8471', '84713000-Počítače')"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, STAT3, VAHA) values ('NB', 'Notebook', 'ks', '1', '8471', 0.2)"));
    zapisDoklad(240001, "52", "PR", u("Computer GmbH"), {{"NB", "Notebook", "2", "617.25"}});
    proved(u("update S021 set ZEME = 'Německo', DIC = 'DE811234567' where DOKLAD = 240001"));
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    naDoklad(k, 240001);
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("intrastat.csv"));
    const Krok intrastat = [](QWidget* w) {
        auto* d = qobject_cast<TFormSDE*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        QTest::mouseClick(d->RadioGroup1->button(8), Qt::LeftButton);
        zpracuj();
        QTest::mouseClick(d->RadioGroup3->button(1), Qt::LeftButton);
        EXPECT_FALSE(d->CheckBox21->isEnabled()) << "the Intrastat groups alone carry no country";
        QTest::mouseClick(d->RadioGroup2->button(1), Qt::LeftButton);
        ASSERT_TRUE(d->CheckBox21->isEnabled());
        QTest::mouseClick(d->CheckBox21, Qt::LeftButton);
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    const Krok ulozit = [soubor](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Uložení souboru exportu dat"));
        auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(jmeno);
        jmeno->setFocus();
        jmeno->selectAll();
        QTest::keyClicks(jmeno, soubor);
        QTest::keyClick(jmeno, Qt::Key_Return);
    };
    vytiskni(p, k, QStringLiteral("TSKPDOK1"), {intrastat, ulozit}, false);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << zpravy(p).toStdString();
    const QByteArray obsah = f.readAll();
    // 2 notebooks of 0.2 kg for 1 234,50 Kč: 0,4 kg, 1235 Kč, to Germany.
    const QByteArray radek = QStringLiteral("%1;%2;").arg(denObdobi().month()).arg(denObdobi().year()).toUtf8()
                             + TH002.DIC.str().trimmed().toUtf8() + ";2;DE811234567;DE;;QU;11;3;K;ST;84713000;;;0,4;2;1235;;;\r\n";
    EXPECT_TRUE(obsah.startsWith("\xEF\xBB\xBFmes;rok;dic;smer;")) << obsah.toStdString();
    EXPECT_TRUE(obsah.endsWith(radek)) << obsah.toStdString();

    f.close();
    QFile::remove(soubor);
    proved(u("update S021 set ZEME = 'Atlantida' where DOKLAD = 240001"));
    vytiskni(p, k, QStringLiteral("TSKPDOK1"), {intrastat}, false);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Země „Atlantida“ není v číselníku zemí, soubor nebyl zapsán !")});
    EXPECT_FALSE(QFile::exists(soubor));
}

// An entry left with a value its code list lacks opens the list's picker on
// the nearest row; the row chosen there is the entry's value. A value of the
// list, a comma list of types or a partner's pattern open nothing.
TEST(UzivatelSkladDokladySestavy, AnEntryOfNoCodeOpensItsPicker)
{
    UzivatelskyProgram p;
    naplnSklad();
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    naDoklad(k, 240001);
    QString vybrano, titulek;
    int pickeru = 0;
    const Krok vyber = [&](QWidget* w) {
        auto* d = qobject_cast<TFormSDE*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        {
            testsupport::ModalniSkript s;
            s.pak([&](QWidget* c) {
                ++pickeru;
                auto* c01 = qobject_cast<TFormC01*>(c);
                ASSERT_TRUE(c01) << c->metaObject()->className();
                titulek = c01->windowTitle();
                QTest::keyClick(c01->DBGridC, Qt::Key_Return);
            });
            napis(d->DP1, QStringLiteral("ZZ"), Qt::Key_Tab);
            zpracuj();
        }
        vybrano = d->DP1->text();
        for (const char* bez : {"10", "10,52"}) napis(d->DP1, QString::fromLatin1(bez), Qt::Key_Tab);
        napis(d->NazevDO, QStringLiteral("*Novák"), Qt::Key_Tab);
        zpracuj();
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    vytiskni(p, k, QStringLiteral("TSKPDOK1"), {vyber}, true);
    EXPECT_EQ(pickeru, 1);
    EXPECT_TRUE(titulek.contains(u("druhu pohybu"))) << titulek.toStdString();
    EXPECT_FALSE(vybrano.isEmpty());
    EXPECT_NE(vybrano, QStringLiteral("ZZ"));
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, u("select count(*) from SC02 where DP = :P1"), {vybrano}), QStringLiteral("1"));
}

} // namespace skladdoklady_sestavy_test
