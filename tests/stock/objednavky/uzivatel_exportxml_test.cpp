// "Export do XML" of "Sklady → Přijaté objednávky" (the action menu): the
// marked orders, else the current one, go through the XML export by the
// definition the system database brings for the received orders, the head's
// data and the lines as attributes, saved in UTF-8 where the user says. An
// older installation gets the definition (and the items book's package
// contents tab) from its upgrade, once, keeping what is its own.
#include <gtest/gtest.h>
#include <zip.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/exporty.h"
#include "shared/startup/formh02.h"
#include "stock/objednavky/forms31.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_exportxml_test {

using namespace cesta;

// Two orders of Delta: 201 of two lines, 202 of one.
void udaje()
{
    // The ampersand in the customer's name is there on purpose: the export has to turn it into
    // "&amp;amp;" inside an attribute, and the tests look for the escaped form.
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, ICO) values "
             "(31, 'Delta & syn s.r.o.', 'Delta & syn s.r.o.', 'Krátká 3', 'Olomouc', '77900', '25596641')"));
    for (const char* c : {"SROUB", "MATICE"})
        proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, PCENA, PCENAD, SK, DRUH, TYP1) values "
                 "('%1', '%1', 'ks', '2', 100, 121, '30', '1', '1')").arg(QLatin1String(c)));
    // One arg() fills every %1 of the statement, so order 201 gets the number 201 and the
    // customer's own number 'W-201'.
    for (int o : {201, 202})
        proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, ULICE, MISTO, PSC, ICO, CISLOOBJ, MENA) values "
                 "(%1, 1, '2024-03-15', 'Delta & syn s.r.o.', 'Delta & syn s.r.o.', 'Krátká 3', 'Olomouc', '77900',"
                 " '25596641', 'W-%1', 'CZK')").arg(o));
    // This line alone has a POPIS, and its quotes would end an attribute early if they were
    // written unescaped.
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, PCENA, PCENAD, SAZBADPH, TYPD)"
             " values (201, 1, 1, 'SROUB', 'Šroub', 'M8 \"zinek\"', 'ks', 3, 100, 121, 21, '2')"));
    // The fraction 1.5 and the price 50 belong to this line only, so finding them in the
    // workbook's lines sheet proves that this row was written as numbers.
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, PCENA, PCENAD, SAZBADPH, TYPD)"
             " values (201, 2, 1, 'MATICE', 'Matice', 'ks', 1.5, 50, 56, 12, '2')"));
    // Order 202 adds the third line, so an export of both orders has 2 + 1 = 3 lines and an export
    // of 201 alone has two.
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, PCENA, PCENAD, SAZBADPH, TYPD)"
             " values (202, 1, 1, 'SROUB', 'Šroub', 'ks', 7, 100, 121, 21, '2')"));
}

// Makes the order `cislo` the current one by stepping through the grid from its first row and
// comparing the EVIDCIS of the dataset behind it. It returns with that row current, which is what
// the export and the space bar then work on.
void naObjednavku(TFormS31* k, const QString& cislo)
{
    k->DBGrid1->setFocus();
    for (int r = 0; r < k->DBGrid1->model()->rowCount(); ++r) {
        k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(r, 0));
        zpracuj();
        if (k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed() == cislo) return;
    }
    // This failure does not stop the test: the caller goes on with the last row of the grid as the
    // current one.
    ADD_FAILURE() << "no order " << cislo.toStdString();
}

// The action's run: the export dialog's definitions seen, "Export do XML",
// "Uložit soubor" into `soubor`; the text shown.
QString exportuj(UzivatelskyProgram& p, TFormS31* k, const QString& soubor, QStringList* definice = nullptr)
{
    // Filled by the script below while the dialog is open. It stays empty when the dialog does not
    // come or is of another class, and the checks on the text then fail.
    QString text;
    // The file name has to be queued before the action runs, because the question for it comes
    // from inside the dialog, at the click on btnUloz.
    p.odpovedi().answerFile(soubor);
    testsupport::ModalniSkript s;
    // The step is registered before trigger(), since the modal dialog holds up that call until it
    // is closed. The last click, on btnKonec, is what lets the run return here.
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormHDX*>(w);
        // A failed ASSERT leaves only this lambda, not the test that called exportuj().
        ASSERT_TRUE(d) << w->metaObject()->className();
        if (definice)
            for (int r = 0; r < d->CRDBGrid1->model()->rowCount(); ++r)
                for (int c = 0; c < d->CRDBGrid1->model()->columnCount(); ++c)
                    if (d->CRDBGrid1->model()->headerData(c, Qt::Horizontal).toString().toUpper().contains(u("NAZEVXML")))
                        *definice << d->CRDBGrid1->model()->index(r, c).data().toString();
        QTest::mouseClick(d->btnExport, Qt::LeftButton);
        zpracuj();
        // The text is taken after the export and before the saving, so it is what the user sees in
        // the dialog and can be compared with the file separately.
        text = d->Memo1->toPlainText();
        QTest::mouseClick(d->btnUloz, Qt::LeftButton);
        zpracuj();
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    // An EXPECT, because ASSERT needs a function that returns void and this one returns the text.
    EXPECT_TRUE(k->mnuF8XML && k->mnuF8XML->isEnabled());
    k->mnuF8XML->trigger();
    zpracuj();
    return text;
}

// The whole file as text, decoded as UTF-8; a file that cannot be opened gives an empty string, so
// the callers' checks for content fail.
QString obsah(const QString& soubor)
{
    QFile f(soubor);
    // Opened without the Text flag, so the "\r\n" line ends stay in the data for the check of the
    // file's end.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

TEST(UzivatelExportObjednavek, TheCurrentOrderOrTheMarkedOnesGoIntoTheXmlFile)
{
    UzivatelskyProgram p;
    udaje();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->MenuF8->actions().contains(k->mnuF8XML));
    QTemporaryDir tmp;
    const QString soubor = tmp.filePath(u("objednavky.xml"));

    naObjednavku(k, u("201"));
    // Cleared here, before exportuj() queues the file name, so that the messages checked after the
    // export come from this run alone.
    p.odpovedi().clear();
    QStringList definice;
    const QString text = exportuj(p, k, soubor, &definice);
    // Exactly one definition may be offered, so the dialog shows only what belongs to the orders.
    EXPECT_EQ(definice, QStringList{u("Přijaté objednávky")});
    // Pins the declaration, the root, the nesting and the indent of two spaces; in the dialog the
    // lines end with a plain "\n".
    EXPECT_TRUE(text.startsWith(u("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Objednavky>\n  <Objednavka>\n    <Hlavicka>")))
        << text.toStdString();
    // The attributes are compared as one string, so their order counts as well as their values.
    EXPECT_TRUE(text.contains(u("<Udaje Cislo=\"201\" Datum=\"2024-03-15\" CisloObj=\"W-201\" Odberatel=\"Delta &amp; syn s.r.o.\"")))
        << text.toStdString();
    // The quantity 3 comes out with a decimal comma and four places, "3,0000", and the quotes of
    // the description as "&amp;quot;".
    EXPECT_TRUE(text.contains(u("<Polozka Radek=\"1\" Polozka=\"SROUB\" Nazev=\"Šroub\" Popis=\"M8 &quot;zinek&quot;\" MJ=\"ks\""
                                " Objednano=\"3,0000\"")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u("<Polozka Radek=\"2\" Polozka=\"MATICE\"")));
    EXPECT_FALSE(text.contains(u("Cislo=\"202\""))) << "only the current order";
    // The file is read back and decoded as UTF-8; in another encoding the "Š" would not survive
    // and the next check would fail.
    const QString ulozeny = obsah(soubor);
    EXPECT_TRUE(ulozeny.contains(u("Nazev=\"Šroub\""))) << "UTF-8 as declared";
    // The saved file ends its lines with "\r\n", unlike the text in the dialog, and has a line end
    // after the root as well.
    EXPECT_TRUE(ulozeny.endsWith(u("</Objednavky>\r\n")));
    // Only the question for the file name may have been recorded; an error or an information
    // message would have another kind.
    for (const ui::Record& m : p.odpovedi().messages()) EXPECT_EQ(m.kind, ui::Kind::File) << m.text.toStdString();

    // both orders marked: both exported, in the order of the marks
    for (const char* c : {"201", "202"}) {
        naObjednavku(k, u(c));
        UzivatelskyProgram::klavesa(Qt::Key_Space);
        zpracuj();
    }
    // Checked before the export because without marks the current order would be taken, and the
    // counts below would fail for a reason hard to see.
    ASSERT_EQ(k->f5key.size(), 2);
    // The same file name again: the second export has to replace the first. Were it appended, the
    // file would hold 1 + 2 = 3 orders and not the 2 expected.
    const QString oba = exportuj(p, k, soubor);
    EXPECT_EQ(oba.count(u("<Objednavka>")), 2) << oba.toStdString();
    EXPECT_TRUE(oba.contains(u("Cislo=\"202\"")));
    // The space after the name keeps an element whose name merely begins with "Polozka" out of the
    // count.
    EXPECT_EQ(oba.count(u("<Polozka ")), 3);
    EXPECT_EQ(obsah(soubor).count(u("<Objednavka>")), 2);
}

// An entry of a workbook (a zip), empty when it is not there.
QString zXlsx(const QString& soubor, const char* polozka)
{
    int kod = 0;
    // libzip takes the path as bytes in the file system's encoding, hence encodeName().
    zip_t* z = zip_open(QFile::encodeName(soubor).constData(), ZIP_RDONLY, &kod);
    if (!z) return {};
    QByteArray data;
    zip_stat_t st;
    // zip_stat() gives the unpacked size, needed to make the buffer before reading; an entry that
    // is not there leaves `data` empty.
    if (zip_stat(z, polozka, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, polozka, 0)) {
            data.resize(qsizetype(st.size));
            // Cut to the bytes really read. zip_fread() returns -1 on an error, which the max()
            // turns into 0, so a failed read gives an empty text and no negative size.
            data.resize(qsizetype(std::max<zip_int64_t>(0, zip_fread(f, data.data(), st.size))));
            zip_fclose(f);
        }
    }
    zip_close(z);
    return QString::fromUtf8(data);
}

// "Export do Excelu": the heads on one sheet, the lines on the other, the
// amounts and quantities as numbers; a folder that is not there writes nothing
// and says so.
TEST(UzivatelExportObjednavek, TheMarkedOrdersGoIntoAWorkbookWithNumbersAsNumbers)
{
    UzivatelskyProgram p;
    udaje();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->mnuF8XLS && k->MenuF8->actions().contains(k->mnuF8XLS));
    for (const char* c : {"201", "202"}) {
        naObjednavku(k, u(c));
        UzivatelskyProgram::klavesa(Qt::Key_Space);
        zpracuj();
    }
    ASSERT_EQ(k->f5key.size(), 2);
    QTemporaryDir tmp;
    // The name is given without an extension; the window has to add ".xlsx" itself, and the
    // message has to name the full file.
    const QString soubor = tmp.filePath(u("objednavky"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    k->mnuF8XLS->trigger();
    zpracuj();
    const QString xlsx = soubor + u(".xlsx");
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávky (2) byly zapsány do souboru ") + xlsx)) << zpravy(p).toStdString();
    const QString sesit = zXlsx(xlsx, "xl/workbook.xml");
    EXPECT_TRUE(sesit.contains(u("name=\"Objednávky\"")) && sesit.contains(u("name=\"Položky\""))) << sesit.toStdString();
    // The texts of a workbook are kept in one shared table, so the field names of the head rows
    // and the values of both sheets are found here. Quotes stay as they are in element text, while
    // the ampersand is escaped.
    const QString texty = zXlsx(xlsx, "xl/sharedStrings.xml");
    for (const char* t : {"EVIDCIS", "MNOZOBJ", "Šroub", "M8 \"zinek\"", "Delta &amp; syn s.r.o."})
        EXPECT_TRUE(texty.contains(u(t))) << t << " in " << texty.toStdString();
    // the lines' sheet: the quantity 1,5 and the price 50 as numbers, not texts
    const QString radky = zXlsx(xlsx, "xl/worksheets/sheet2.xml");
    // Numbers stand in the sheet itself with a decimal point; a quantity stored as text would
    // leave only an index into the shared table here.
    EXPECT_TRUE(radky.contains(u("<v>1.5</v>"))) << radky.toStdString();
    EXPECT_TRUE(radky.contains(u("<v>50</v>"))) << radky.toStdString();
    // 1 head row + 2 lines of order 201 + 1 line of order 202 = 4.
    EXPECT_EQ(radky.count(u("<row ")), 4) << "the head row and three lines";
    EXPECT_EQ(zXlsx(xlsx, "xl/worksheets/sheet1.xml").count(u("<row ")), 3) << "the head row and two orders";

    // a folder that does not exist: said, no file
    p.odpovedi().clear();
    // The folder "neni" is not made in the temporary directory, so the file cannot be created
    // there.
    const QString nikde = tmp.filePath(u("neni/tady.xlsx"));
    p.odpovedi().answerFile(nikde);
    k->mnuF8XLS->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Soubor ") + nikde + u(" nelze zapsat !"))) << zpravy(p).toStdString();
    EXPECT_FALSE(QFile::exists(nikde));
}

namespace {
const int predExportemObjednavek = 637;   // before the package contents tab and the orders' XML export

// A picture of everything the upgrade has to bring, as one list to compare before and after. The
// definitions come first, one element each, then the counts and the tabs; the tests rely on these
// positions.
QStringList definice(db::Database& sys)
{
    // Ordered by number, so that the definition with the lowest number is at position 0.
    QStringList v = testsupport::radky(sys, u("select H1.CISLOXML, H1.NAZEVXML, H1.TABULKA1, H1.NAZEVUZLU1 from HX01 H1 order by H1.CISLOXML"));
    // Counted through the head's table S041 and not through the number, because the upgrade may
    // have to give the definition another number than the template has.
    v << testsupport::radky(sys, u("select count(*) from HX02 H2 join HX01 H1 on H1.CISLOXML = H2.CISLOXML where H1.TABULKA1 = 'S041'"));
    v << testsupport::radky(sys, u("select count(*) from HX03 H3 join HX01 H1 on H1.CISLOXML = H3.CISLOXML where H1.TABULKA1 = 'S041'"));
    v << testsupport::radky(sys, u("select PORADI, POPIS from HCQ2 where TABULKA = 'S010' and TABLENAME = 'S029'"));
    v << testsupport::radky(sys, u("select count(*) from HCD2 where TABULKA = 'S010' and TABULKA2 = 'S029'"));
    // the items' movement tabs, which came later, after it
    v << testsupport::radky(sys, u("select PORADI, POPIS from HCQ2 where TABULKA = 'S010' and TABLENAME in ('S22A', 'SA22') order by PORADI"));
    v << testsupport::radky(sys, u("select count(*) from HCD2 where TABULKA = 'S010' and TABULKA2 in ('S22A', 'SA22')"));
    return v;
}
}   // namespace

TEST(UpgradeExportuObjednavek, TheUpgradeBringsTheDefinitionsOnceAndKeepsTheInstallationsOwn)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    db::Database& sys = DataModule1->pFIBDBSys;
    const QStringList sablona = definice(sys);
    // The template's state is the measure for both parts below, so it is checked first that it has
    // the definition at all.
    ASSERT_EQ(sablona.value(0), u("41|Přijaté objednávky|S041|Objednavka"));

    const QString dir = p.instalace().programDir() + u("updatedb/");
    QDir().mkpath(dir);
    // The upgrade reads its scripts from the program's folder. Those from the older version on are
    // copied there from the template; one already present is skipped, as QFile::copy() refuses to
    // overwrite and would fail the ASSERT.
    for (const QString& s : testsupport::skriptyOd('s', predExportemObjednavek))
        if (!QFile::exists(dir + s)) ASSERT_TRUE(QFile::copy(testsupport::templatePath(u("updatedb/") + s), dir + s));

    // Puts the database back to the state before the upgrade. The rows of HX03 and HX02, which
    // refer to HX01 by CISLOXML, go before HX01.
    const auto smaz = [&] {
        for (const char* t : {"delete from HX03", "delete from HX02", "delete from HX01",
                              "delete from HCQ2 where TABULKA = 'S010' and TABLENAME = 'S029'",
                              "delete from HCD2 where TABULKA = 'S010' and TABULKA2 = 'S029'",
                              "delete from HCQ2 where TABULKA = 'S010' and TABLENAME in ('S22A', 'SA22')",
                              "delete from HCD2 where TABULKA = 'S010' and TABULKA2 in ('S22A', 'SA22')"})
            testsupport::proved(sys, u(t));
    };
    const auto povys = [&] {
        // The version is set back before each run, so the same scripts run twice over the same
        // data. The second run finds its rows already there and must add nothing, or the
        // comparison after povys() fails.
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            testsupport::proved(sys, u("update HVER set VERZE = :P1"), {predExportemObjednavek});
            p.instalace().h02().UpgradeSysDB();
            EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
            EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(u(" | ")).toStdString();
        }
    };
    {
        SCOPED_TRACE("without the rows");
        smaz();
        povys();
        EXPECT_EQ(definice(sys), sablona);
    }
    {
        SCOPED_TRACE("with exports of its own under the numbers the template uses");
        smaz();
        // The installation's own export sits on 41, the number the template gives the orders'
        // definition.
        testsupport::proved(sys, u("insert into HX01 (CISLOXML, NAZEVXML, TABULKA1, KLIC1, NAZEVUZLU0, NAZEVUZLU1) values "
                                   "(41, 'Faktury', 'H023', 'DOKLAD', 'Faktury', 'Faktura')"));
        // A row under 42 without a head in HX01: a new number has to be free in this table too,
        // otherwise the row would be joined to the orders' definition.
        testsupport::proved(sys, u("insert into HX02 (CISLOXML, PORADIT2, TABULKA2, KLIC21, KLIC22, NAZEVUZLU2, NAZEVUZLU3) values "
                                   "(42, 1, 'H024', 'DOKLAD', 'DOKLAD', 'Radky', 'Radek')"));
        povys();
        const QStringList po = definice(sys);
        EXPECT_EQ(po.value(0), u("41|Faktury|H023|Faktura"));
        // 41 is taken in HX01 and 42 in HX02, so the definition gets 43.
        EXPECT_EQ(po.value(1), u("43|Přijaté objednávky|S041|Objednavka"));
        // The installation's own head moves the rest of the list by one place. The counts are
        // equal to the template's because they take only what belongs to S041, which leaves the
        // row under 42 out.
        EXPECT_EQ(po.mid(2), sablona.mid(1));
    }
}

} // namespace objednavky_uzivatel_exportxml_test
