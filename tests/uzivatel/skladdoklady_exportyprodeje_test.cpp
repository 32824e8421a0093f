// The partners' files of the sales overview as the user of such an
// installation makes them: F6 "Přehled prodeje" in the book of stock
// documents, the export box ticked (whichever button closes the dialog), the
// file named in the save dialog and read back; the name proposed again the
// next time, a folder nobody may write into told with nothing written. Where
// the option is off the box is not there.
#include <QButtonGroup>
#include <QListWidget>
#include <gtest/gtest.h>
#include <QButtonGroup>
#include <QCheckBox>
#include <QListWidget>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "platform/codepage.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/exporty.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/ts001.h"
#include "stock/knihadokladu/dialogysestav.h"
#include "addresses/formh32.h"
#include "books/formc01.h"
#include "platform/memtable/memtable.h"
#include "stock/knihadokladu/forms13.h"
#include "support/pdftext.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/knihadokladu.h"

using testsupport::UzivatelskyProgram;
using Krok = testsupport::ModalniSkript::Krok;

namespace skladdoklady_exportyprodeje_test {

using namespace cesta;
using knihadokladu::kniha;

// The installation's option on for one test.
struct Volba {
    bool& volba;
    explicit Volba(bool& v) : volba(v) { volba = true; }
    ~Volba()
    {
        volba = false;
        Volby.VyrobceNazev.clear();
        Volby.VyrobceUcetDistributora.clear();
    }
};

// A day of the stock period still open: the dialog's default period finds it.
QDate den(int d) { return QDate(TS001.Obdobi / 100, TS001.Obdobi % 100, d); }

// A sale (an invoice when `faktura`) of `mnoz` of the item at `pcena`, written as the movement window leaves it.
void prodej(int64_t doklad, const char* odberatel, const char* ico, int d, const char* cislo, const char* mnoz,
            const char* pcena, int64_t faktura, const char* cisloObj = "")
{
    proved(u("update or insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('%1', '%1', 'ks', '1') matching (CISLO)")
               .arg(QLatin1String(cislo)));
    proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, DATDPH, NAZEVDO, MISTO, ICO, BS, KURZ, MENA, FAKTURA, CISLOOBJ, UZEL)"
             " values (%1, '52', 'PR', '%2', '%2', '%3', 'Brno', '%4', 'N', 1, 'Kč', %5, '%6', %7)")
               .arg(doklad)
               .arg(den(d).toString(Qt::ISODate), u(odberatel), QLatin1String(ico))
               .arg(faktura)
               .arg(QLatin1String(cisloObj))
               .arg(TH002.Uzel));
    proved(u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, DRUH, MNOZ, CENA, KC,"
             " PORIZNAK, PCENA, PCENAD) values (%1, 1, '%2', '52', 'PR', 2, 'A', 'N', 1, '%3', '%3', 'ks', '1', %4, 5, 5 * %4,"
             " 0, %5, %5)")
               .arg(doklad)
               .arg(den(d).toString(Qt::ISODate), QLatin1String(cislo), QLatin1String(mnoz), QLatin1String(pcena)));
}

Krok vyberZeSeznamu(const QString& sablona)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<TFormTD1*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        int i = 0;
        for (; i < d->ListBox1->count(); ++i)
            if (d->f6param[size_t(i)].NAZEV.str().trimmed().toUpper() == sablona) break;
        ASSERT_LT(i, d->ListBox1->count()) << "no " << sablona.toStdString();
        d->ListBox1->setCurrentRow(i);
        QTest::mouseClick(d->btnPreview, Qt::LeftButton);
    };
}

// The dialog with the export ticked, its item name typed, closed by `tlacitko`.
Krok exportDialogu(const QString& titulek, const char* nazev, bool konec)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<TFormSDG*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        ASSERT_TRUE(d->CheckBoxExport->isVisible());
        EXPECT_EQ(d->CheckBoxExport->text(), titulek);
        EXPECT_FALSE(d->CheckBoxExport->isChecked());
        if (nazev) napis(d->Nazev, u(nazev));
        QTest::mouseClick(d->CheckBoxExport, Qt::LeftButton);
        ASSERT_TRUE(d->CheckBoxExport->isChecked());
        QTest::mouseClick(konec ? d->btnKonec : d->btnTisk, Qt::LeftButton);
    };
}

// The save dialog: its title and proposed name, then the file typed.
Krok ulozeni(const QString& navrh, const QString& soubor)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Export dat do CSV"));
        EXPECT_EQ(d->nameFilters(), QStringList{u("CSV soubor (*.csv)")});
        auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(jmeno);
        EXPECT_EQ(jmeno->text(), navrh);
        jmeno->setFocus();
        jmeno->selectAll();
        QTest::keyClicks(jmeno, soubor);
        QTest::keyClick(jmeno, Qt::Key_Return);
    };
}

QString obsah(const QString& soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return codepage::decode(f.readAll(), codepage::CP1250);
}

void f6(UzivatelskyProgram& p, TFormS13* k, const std::vector<Krok>& kroky)
{
    p.odpovedi().clear();
    testsupport::ModalniSkript s;
    s.pak(vyberZeSeznamu(QStringLiteral("TSKPPRO1")));
    for (const Krok& c : kroky) s.pak(c);
    klikni(k->btnF6);
    zpracuj();
}

// The order statistics of an installation with that option: two invoiced
// sales of one order share its transport bought with it; the dialog closed
// by "Konec" still exports and prints nothing. The next run proposes the
// file saved last; a folder nobody may write into is told.
TEST(UzivatelSkladDokladyExportyProdeje, TheOrderStatisticsOfTheSalesOverview)
{
    UzivatelskyProgram p;
    Volba volba(Volby.ExportStatistikyZakazek);
    prodej(250001, "Železářství Novák", "12345678", 3, "SROUB", "10", "30", 2600001, "Z-1");
    prodej(250002, "Železářství Novák", "12345678", 4, "HREBIK", "10", "10", 2600002, "Z-1");
    prodej(250003, "Vinotéka Říha", "", 5, "SROUB", "1", "30", 0);   // not invoiced
    proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, BS, KURZ, MENA, CISLOOBJ)"
             " values (250000, '10', 'NA', '%1', 'Spedice', 'N', 1, 'Kč', 'Z-1')")
               .arg(den(2).toString(Qt::ISODate)));
    proved(u("update or insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('DOPR', 'DOPRAVA', 'ks', '9') matching (CISLO)"));
    proved(u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, DRUH, MNOZ, CENA, KC,"
             " PORIZNAK, PCENA, PCENAD) values (250000, 1, '%1', '10', 'NA', 1, 'A', 'N', 1, 'DOPR', 'DOPRAVA', 'ks', '9', 1, 100,"
             " 100, 0, 0, 0)")
               .arg(den(2).toString(Qt::ISODate)));
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    QTemporaryDir tmp;
    const QString soubor = tmp.filePath(u("statistika.csv"));
    f6(p, k, {exportDialogu(u("Export dat prodeje"), nullptr, true), ulozeni(u("prodej.csv"), soubor)});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    const QString d3 = den(3).toString(u("dd.MM.yyyy")), d4 = den(4).toString(u("dd.MM.yyyy"));
    const QString rok = QString::number(den(3).year()), mesic = QString::number(den(3).month());
    // 300 and 100 of the order's 400: three quarters of the transport of 100 and a quarter.
    EXPECT_EQ(obsah(soubor),
              u("Datum;Rok;Mesic;Tyden;CisloObj;NazevPol;PopisPol;Odberatel;MistoDod;ProdejKc;NakupKc;DopravaKc;OstatniKc;"
                "MarzeKc;MarzeProc;DatObjDod;DatPrijem;DatDodani;DatFaktur;\r\n")
                  + d3 + u(";") + rok + u(";") + mesic + u(";") + QString::number(den(3).weekNumber())
                  + u(";Z-1;SROUB;;Železářství Novák;Brno;300;50;75;0;175;58,33;;;") + d3 + u(";;\r\n") + d4 + u(";") + rok
                  + u(";") + mesic + u(";") + QString::number(den(4).weekNumber())
                  + u(";Z-1;HREBIK;;Železářství Novák;Brno;100;50;25;0;25;25;;;") + d4 + u(";;\r\n"));

    // The name saved last is proposed; a file nobody may write is told and not made.
    const QString chybi = u("/proc/statistika.csv");
    f6(p, k, {exportDialogu(u("Export dat prodeje"), nullptr, false), ulozeni(u("statistika.csv"), chybi)});
    ASSERT_EQ(p.odpovedi().texts().size(), 1);
    EXPECT_TRUE(p.odpovedi().texts().first().startsWith(u("Soubor ") + chybi + u(" nelze zapsat !"))) << zpravy(p).toStdString();
    EXPECT_FALSE(QFile::exists(chybi));
}

// The customers' quarters of one item: the item name typed in the dialog,
// the sales of each company ID summed by quarter.
TEST(UzivatelSkladDokladyExportyProdeje, TheCustomersQuartersOfOneItem)
{
    UzivatelskyProgram p;
    Volba volba(Volby.ExportProdejeOdberatelu);
    prodej(250001, "Železářství Novák", "12345678", 3, "SROUB", "10", "30", 2600001);
    prodej(250002, "Železářství Novák", "12345678", 4, "SROUB", "1", "30", 0);
    prodej(250003, "Železářství Novák", "12345678", 5, "HREBIK", "10", "10", 2600002);
    prodej(250004, "Vinotéka Říha", "87654321", 6, "SROUB", "2", "30", 2600003);
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    QTemporaryDir tmp;
    const QString soubor = tmp.filePath(u("ctvrtleti.csv"));
    f6(p, k, {exportDialogu(u("Export dat prodeje"), "sroub", false), ulozeni(u("prodej.csv"), soubor)});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    const int q = (den(1).month() - 1) / 3;
    QString novak = u("12345678;Železářství Novák;"), riha = u("87654321;Vinotéka Říha;");
    for (int i = 0; i < 4; ++i) {
        novak += i == q ? u("330;") : u("0;");
        riha += i == q ? u("60;") : u("0;");
    }
    EXPECT_EQ(obsah(soubor), u("ICO;NazevDO;Prodej1;Prodej2;Prodej3;Prodej4;ProdejC;\r\n") + novak + u("330;\r\n") + riha
                                 + u("60;\r\n"));
}

// The manufacturer's file: the export box names it, the columns are chosen
// in the print-data export and the rows go under the manufacturer's English
// names, in its currency code.
TEST(UzivatelSkladDokladyExportyProdeje, TheManufacturersFileOfTheSales)
{
    UzivatelskyProgram p;
    Volba volba(Volby.ExportProdejeVyrobci);
    Volby.VyrobceNazev = u("Contoso");
    Volby.VyrobceUcetDistributora = u("D-0042");
    prodej(250001, "Železářství Novák", "12345678", 3, "NB-T14", "2", "21000", 2600001);
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    QTemporaryDir tmp;
    const QString soubor = tmp.filePath(u("vyrobce.csv"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    {
        testsupport::ModalniSkript s;
        s.pak(vyberZeSeznamu(QStringLiteral("TSKPPRO1")));
        s.pak(exportDialogu(u("Export dat prodeje pro Contoso"), nullptr, false));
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
    const QStringList radky = obsah(soubor).split(u("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 2) << radky.join(u("\n")).toStdString();
    EXPECT_TRUE(radky[0].startsWith(u("\"Customer_ID\";\"Customer_Name\";\"Part_Number\";\"Quantity\";\"Resseler_Branch_ID\"")))
        << radky[0].toStdString();
    EXPECT_TRUE(radky[0].endsWith(u("\"Reseller_Account_Nbr\";\"Distributor_Account_Number\""))) << radky[0].toStdString();
    EXPECT_TRUE(radky[1].startsWith(u("\"\";\"Železářství Novák\";\"NB-T14\";2;;\"Brno\""))) << radky[1].toStdString();
    EXPECT_TRUE(radky[1].endsWith(u("\"CZK\";\"ks\";\"CZ\";\"\";\"\";\"D-0042\""))) << radky[1].toStdString();
}

// Without any of the options the overview has no export box.
TEST(UzivatelSkladDokladyExportyProdeje, WithoutTheOptionThereIsNoExport)
{
    UzivatelskyProgram p;
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    f6(p, k, {[](QWidget* w) {
         auto* d = qobject_cast<TFormSDG*>(w);
         ASSERT_TRUE(d) << w->metaObject()->className();
         EXPECT_FALSE(d->CheckBoxExport->isVisible());
         QTest::mouseClick(d->btnKonec, Qt::LeftButton);
     }});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

// The overview of the customers kept to the firms marked in the address
// book and to one supplier's items: the firm marked with the space bar in
// "Adresář firem", the box "Označené firmy" offered and ticked, the supplier
// typed and taken in the picker with its number; the print holds only the
// marked firm's sale of that supplier's item.
TEST(UzivatelSkladDokladyExportyProdeje, TheMarkedFirmsAndTheSupplierSelectTheSales)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (1, 'Železářství Novák', 'Železářství Novák', 'Brno')"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (2, 'Vinotéka Říha', 'Vinotéka Říha', 'Znojmo')"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (7, 'Ocel Vítkovice', 'Ocel Vítkovice a.s.', 'Ostrava')"));
    prodej(250001, "Železářství Novák", "", 3, "SROUB", "10", "30", 2600001);
    prodej(250002, "Vinotéka Říha", "", 4, "HREBIK", "10", "10", 2600002);
    prodej(250003, "Vinotéka Říha", "", 5, "SROUB", "1", "30", 2600003);
    proved(u("update S010 set CISDOD = 7 where CISLO = 'SROUB'"));

    ASSERT_TRUE(p.menu({u("Číselníky"), u("Adresář firem")}));
    auto* adresar = p.okno<TFormH32>();
    ASSERT_TRUE(adresar);
    ASSERT_TRUE(adresar->pFIBDataSet1->Locate(QStringLiteral("NAZEV"), {u("Vinotéka Říha")}));
    zpracuj();
    adresar->DBGrid1->setFocus();
    QTest::keyClick(adresar->DBGrid1, Qt::Key_Space);
    zpracuj();
    ASSERT_EQ(adresar->f5key.size(), 1);

    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    QString cisloDod;
    int pickeru = 0;
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(vyberZeSeznamu(QStringLiteral("TSKPPRO1")));
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDG*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            QTest::mouseClick(d->RadioGroup3->button(4), Qt::LeftButton);
            ASSERT_TRUE(d->CheckBoxFIR1->isEnabled());
            QTest::mouseClick(d->CheckBoxFIR1, Qt::LeftButton);
            {
                testsupport::ModalniSkript vyber;
                vyber.pak([&](QWidget* c) {
                    ++pickeru;
                    auto* c01 = qobject_cast<TFormC01*>(c);
                    ASSERT_TRUE(c01) << c->metaObject()->className();
                    QTest::keyClick(c01->DBGridC, Qt::Key_Return);
                });
                napis(d->NazevDod, u("vítkov"), Qt::Key_Tab);
                zpracuj();
            }
            EXPECT_EQ(d->NazevDod->text(), u("Ocel Vítkovice"));
            cisloDod = d->CisloDod->text();
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        s.pak(ulozNahled(vystup.path(), QStringLiteral("sestava")));
        klikni(k->btnF6);
        zpracuj();
    }
    EXPECT_EQ(pickeru, 1);
    EXPECT_EQ(cisloDod, u("7"));
    ASSERT_TRUE(k->DatSestavy);
    MemTable& t = *k->DatSestavy;
    ASSERT_EQ(t.RecordCount(), 1) << zpravy(p).toStdString();
    t.First();
    EXPECT_EQ(t.FieldByName(u("NAZEVDO")).AsString(), u("Vinotéka Říha"));
    EXPECT_EQ(t.FieldByName(u("CELKKCBD")).AsString(), u("30"));
    const QString text = testsupport::textPdf(vystup.filePath(QStringLiteral("sestava.pdf")));
    EXPECT_TRUE(text.contains(u("Vinotéka Říha"))) << text.toStdString();
    EXPECT_FALSE(text.contains(u("Železářství Novák"))) << text.toStdString();
}

// "+" in a statistical group of the sales overview opens the list of the
// groups at once; the groups marked there are taken as a comma list, and the
// overview by groups prints only those.
TEST(UzivatelSkladDokladyExportyProdeje, ThePlusKeyTakesTheMarkedGroups)
{
    UzivatelskyProgram p;
    for (const char* g : {"'NAR', 'Nářadí'", "'OCE', 'Ocel'", "'SPO', 'Spojovací materiál'"})
        proved(u("insert into SC09 (DRUH, KOD, NAZEV) values ('1', ") + u(g) + u(")"));
    int d = 3;
    for (const char* c : {"KLADIVO", "PLECH", "SROUB"}) {
        prodej(250000 + d, "Železářství Novák", "", d, c, "1", "10", 2600000 + d);
        ++d;
    }
    proved(u("update S010 set STAT1 = case CISLO when 'KLADIVO' then 'NAR' when 'PLECH' then 'OCE' else 'SPO' end"));
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    QString zadano;
    QTemporaryDir vystup;
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Převzít označené položky ?"
    {
        testsupport::ModalniSkript s;
        s.pak(vyberZeSeznamu(QStringLiteral("TSKPPRO1")));
        s.pak([&](QWidget* w) {
            auto* dlg = qobject_cast<TFormSDG*>(w);
            ASSERT_TRUE(dlg) << w->metaObject()->className();
            QTest::mouseClick(dlg->RadioGroup3->button(6), Qt::LeftButton);
            {
                testsupport::ModalniSkript vyber;
                vyber.pak([](QWidget* c) {
                    auto* c01 = qobject_cast<TFormC01*>(c);
                    ASSERT_TRUE(c01) << c->metaObject()->className();
                    ASSERT_EQ(c01->pFIBDataSetC.RecordCount(), 3);
                    QTest::keyClick(c01->DBGridC, Qt::Key_Space);   // NAR, then on to OCE
                    QTest::keyClick(c01->DBGridC, Qt::Key_Down);
                    QTest::keyClick(c01->DBGridC, Qt::Key_Space);   // SPO
                    QTest::keyClick(c01->DBGridC, Qt::Key_Return);
                });
                dlg->Stat1->setFocus();
                QTest::keyClick(dlg->Stat1, Qt::Key_Plus);
                zpracuj();
            }
            zadano = dlg->Stat1->text();
            EXPECT_FALSE(dlg->Stat1->hasFocus()) << "on to the next entry";
            QTest::mouseClick(dlg->btnTisk, Qt::LeftButton);
        });
        s.pak(ulozNahled(vystup.path(), QStringLiteral("sestava")));
        klikni(k->btnF6);
        zpracuj();
    }
    EXPECT_EQ(zadano, u("NAR,SPO"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Převzít označené položky ?")});
    ASSERT_TRUE(k->DatSestavy);
    QStringList skupiny;
    for (k->DatSestavy->First(); !k->DatSestavy->Eof(); k->DatSestavy->Next())
        skupiny << k->DatSestavy->FieldByName(u("STAT")).AsString();
    EXPECT_EQ(skupiny, (QStringList{u("NAR"), u("SPO")}));
}

// The outsider's entries in the sales overview's dialog: a purchase date
// that is no date is told and nothing prints; a warehouse beyond any there
// is (and letters for the other bound) prints the overview of nothing
// instead of failing in the statement.
TEST(UzivatelSkladDokladyExportyProdeje, BadEntriesOfTheDialog)
{
    UzivatelskyProgram p;
    prodej(250001, "Železářství Novák", "", 3, "SROUB", "1", "10", 2600001);
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    f6(p, k, {[](QWidget* w) {
         auto* d = qobject_cast<TFormSDG*>(w);
         ASSERT_TRUE(d) << w->metaObject()->className();
         d->NazevDod->setText(u("Ocel Vítkovice"));
         d->DatSplat1->setText(u("31.02.2026"));
         QTest::mouseClick(d->btnTisk, Qt::LeftButton);
     }});
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybné zadání datumu !")});

    QTemporaryDir vystup;
    f6(p, k, {[](QWidget* w) {
                  auto* d = qobject_cast<TFormSDG*>(w);
                  ASSERT_TRUE(d) << w->metaObject()->className();
                  d->Sklad1->setText(u("99999"));
                  d->Sklad2->setText(u("abc"));
                  QTest::mouseClick(d->btnTisk, Qt::LeftButton);
              },
              ulozNahled(vystup.path(), QStringLiteral("sestava"))});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_TRUE(k->DatSestavy);
    EXPECT_EQ(k->DatSestavy->RecordCount(), 0);
}

// A double click on an entry of the sales overview's dialog takes the value
// of the book's current document: its customer, its movement type for both
// bounds; an entry the list has no column for stays as it is.
TEST(UzivatelSkladDokladyExportyProdeje, ADoubleClickTakesTheCurrentDocumentsValue)
{
    UzivatelskyProgram p;
    prodej(250001, "Železářství Novák", "", 3, "SROUB", "1", "10", 2600001);
    prodej(250002, "Vinotéka Říha", "", 4, "SROUB", "1", "10", 2600002);
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    knihadokladu::naDoklad(k, 250002);
    QStringList texty;
    f6(p, k, {[&](QWidget* w) {
         auto* d = qobject_cast<TFormSDG*>(w);
         ASSERT_TRUE(d) << w->metaObject()->className();
         for (QLineEdit* e : {d->NazevDO, d->DP1, d->DP2, d->Pocet}) {
             QTest::mouseDClick(e, Qt::LeftButton);
             texty << e->text();
         }
         QTest::mouseClick(d->btnKonec, Qt::LeftButton);
     }});
    EXPECT_EQ(texty, (QStringList{u("Vinotéka Říha"), u("52"), u("52"), u("100")}));
}

} // namespace skladdoklady_exportyprodeje_test
