// The XML export by the definitions of the system database over tables of a
// real firm database, the column choice of a data export and the CSV export
// it feeds.
#include <gtest/gtest.h>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/dialogs/exporty.h"
#include "shared/records/parametry.h"
#include "shared/context/zpravy.h"
#include "support/modalni.h"
#include "sysdb_support.h"

using namespace sysdbtest;

namespace {

// The tests build a small export world and drive two dialogs over it. Each test starts from its
// own databases: SetUp puts main rows and their sub-rows into the firm database and definition 1,
// which ties them together, into the system database. The XML tests give the form a list of keys,
// prepare it by table name, run the export and read the lines it built. The column tests save a
// choice as a parameter, which a later dialog and the CSV export read back.
struct Exporty : ::testing::Test {
    Instalace ins;
    QTemporaryDir tmp;
    void SetUp() override
    {
        proved(ins.datDb(), {
            "create table XT01 (CISLO integer not null primary key, NAZEV varchar(20))",
            "create table XT02 (DOKLAD integer, RADEK integer, TEXT varchar(40), CASTKA numeric(18,4),"
            " CENA numeric(18,2), DATUM date, CAS timestamp)",
        });
        // Document 1 gets its row 2 before its row 1, so only sorting by RADEK yields the expected
        // order. Document 2 pairs zeros with nulls, which must come out differently: "0,0000"
        // against an empty attribute. Document 3 is in no key list, so its row must never appear.
        proved(ins.datDb(), {
            "insert into XT01 values (1, 'První')",
            "insert into XT01 values (2, 'Druhý')",
            "insert into XT01 values (3, 'Třetí')",
            "insert into XT02 values (1, 2, 'a<b & \"c\"', 12.5, 3.25, '2025-03-01', '2025-03-01 08:05:09')",
            "insert into XT02 values (1, 1, 'žluťoučký', 1, 0.5, null, null)",
            "insert into XT02 values (2, 1, 'x', 0, 0, null, null)",
            "insert into XT02 values (2, 2, 'y', null, null, null, null)",
            "insert into XT02 values (3, 1, 'jiný doklad', 0, 0, null, null)",
        });
        // HX02 joins XT02.DOKLAD to XT01.CISLO, and HX03 maps columns to attribute names. XT02 has
        // no column NENI; the expected XML simply lacks that attribute. The empty ZAHLAVIXML
        // brings out the default heading.
        proved(ins.sysDb(), {
            "insert into HX01 (CISLOXML, NAZEVXML, TABULKA1, KLIC1, NAZEVUZLU0, NAZEVUZLU1, ZAHLAVIXML)"
            " values (1, 'Doklady', 'XT01', 'CISLO', 'Doklady', 'Doklad', '')",
            "insert into HX02 (CISLOXML, PORADIT2, TABULKA2, TRIDENI2, KLIC21, KLIC22, NAZEVUZLU2, NAZEVUZLU3)"
            " values (1, 1, 'XT02', 'RADEK', 'CISLO', 'DOKLAD', 'Radky', 'Radek')",
            "insert into HX03 values (1, 1, 1, 'TEXT', 'text')",
            "insert into HX03 values (1, 1, 2, 'NENI', 'neni')",
            "insert into HX03 values (1, 1, 3, 'CASTKA', 'castka')",
            "insert into HX03 values (1, 1, 4, 'CENA', 'cena')",
        });
    }
};

} // namespace

TEST_F(Exporty, XmlOfTwoKeysWithTheirRowsEscapedAndSavedInUtf8)
{
    TFormHDX d;
    d.sezn = {"1", "2"};
    d.PripravExport1("XT01");
    EXPECT_EQ(d.cisloXML, 1);
    ZpravaOkna z(1024);
    // sendEvent handles the message before it returns, so sXML can be checked at once without an
    // event loop.
    QCoreApplication::sendEvent(&d, &z);
    // The two numeric columns differ in format by scale: CASTKA with four decimals gives "12,5000"
    // with a comma, CENA with two gives "3.25" with a point.
    EXPECT_EQ(d.sXML.join("\n").toStdString(), QStringList({
                          "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
                          "<Doklady>",
                          "  <Doklad>",
                          "    <Radky>",
                          "      <Radek text=\"žluťoučký\" castka=\"1,0000\" cena=\"0.50\" />",
                          "      <Radek text=\"a&lt;b &amp; &quot;c&quot;\" castka=\"12,5000\" cena=\"3.25\" />",
                          "    </Radky>",
                          "  </Doklad>",
                          "  <Doklad>",
                          "    <Radky>",
                          "      <Radek text=\"x\" castka=\"0,0000\" cena=\"0.00\" />",
                          "      <Radek text=\"y\" castka=\"\" cena=\"\" />",
                          "    </Radky>",
                          "  </Doklad>",
                          "</Doklady>",
                      }).join("\n").toStdString());
    EXPECT_EQ(d.PageControl1->currentWidget(), d.Memo1);

    const QString soubor = tmp.filePath("export.xml");
    ui::Responder r;
    // The answer has to be ready before the click, because the file chooser opens within it.
    r.answerFile(soubor);
    d.btnUloz->click();
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    EXPECT_TRUE(data.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Doklady>"));
    // The escapes spell out the UTF-8 bytes of žluťoučký. A hex escape swallows following hex
    // digits, so a changed text must not put a letter a to f right after one.
    EXPECT_TRUE(data.contains("text=\"\xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd\"")) << "UTF-8 as declared";
    EXPECT_EQ(VratParam(0, "EXML1FN"), soubor);
    ASSERT_EQ(r.messages().size(), 1u) << "only the file chooser";
    EXPECT_EQ(r.messages()[0].kind, ui::Kind::File);
}

TEST_F(Exporty, DatesAndTimesAndAMissingMainRow)
{
    proved(ins.sysDb(), {"delete from HX03", "insert into HX03 values (1, 1, 1, 'DATUM', 'd')",
                         "insert into HX03 values (1, 1, 2, 'CAS', 'c')",
                         "update HX01 set ZAHLAVIXML = '<?xml version=\"1.0\"?>'"});
    TFormHDX d;
    // Key 99 has no row in XT01, yet it still produces a Doklad with an empty Radky.
    d.sezn = {"1", "99"};
    d.PripravExport1("XT01");
    d.ProvedExport();
    EXPECT_EQ(d.sXML[0], "<?xml version=\"1.0\"?>");
    EXPECT_EQ(d.sXML[5], "      <Radek d=\"2025-03-01\" c=\"2025-03-01 08:05:09\" />");
    EXPECT_EQ(d.sXML.mid(8, 4), QStringList({"  <Doklad>", "    <Radky>", "    </Radky>", "  </Doklad>"}));
}

TEST_F(Exporty, MissingOrForeignDefinitionsExportNothing)
{
    TFormHDX bez;
    bez.PripravExport1("XT99");
    {
        ui::Responder r;
        bez.btnExport->click();
        EXPECT_EQ(r.texts(), QStringList{"Není definován exportní soubor !"});
        EXPECT_TRUE(bez.sXML.isEmpty());
    }
    // Names of a definition go into statements: anything but a plain name is refused.
    proved(ins.sysDb(), {"update HX02 set TRIDENI2 = 'RADEK; delete from XT02'"});
    TFormHDX d;
    d.sezn = {"1"};
    d.PripravExport1("XT01");
    ui::Responder r;
    d.btnExport->click();
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_TRUE(r.texts()[0].startsWith("Definice exportu 1 obsahuje neplatný název"));
    EXPECT_TRUE(d.sXML.isEmpty());
    // All five rows from SetUp are still there, so no part of the altered sort text was run.
    EXPECT_EQ(pocet(ins.datDb(), "select count(*) from XT02"), 5);
}

TEST_F(Exporty, ColumnChoiceIsRememberedUnderTwentyCharactersOfItsKey)
{
    const QStringList su = {"CISLO", "NAZEV", "CENA", "DATUM"};
    const QString nazev = "Přehled prodeje 2025 dle";   // 24 characters
    {
        TFormTD4 d;
        d.SU = su;
        d.NazevExportu = nazev;
        d.NaplnListBoxy();
        // "ED" and the first 18 characters of the name make the key, here "EDPřehled prodeje 20".
        // Names that differ only after that would get the same key.
        EXPECT_EQ(d.klic(), QString("ED" + nazev).left(20));
        EXPECT_EQ(d.pouzite(), su) << "no saved choice: every column is used";
        EXPECT_EQ(d.ListBox1->count(), 0);
        EXPECT_FALSE(d.btnPridej->isEnabled());
        EXPECT_FALSE(d.btnVse->isEnabled());
        d.btnNic->click();
        EXPECT_EQ(d.ListBox1->count(), 4);
        EXPECT_FALSE(d.btnNic->isEnabled());
        // CENA is selected before CISLO, but the columns move in list order, not in the order of
        // selection.
        d.ListBox1->item(2)->setSelected(true);   // CENA
        d.ListBox1->item(0)->setSelected(true);   // CISLO
        d.btnPridej->click();
        EXPECT_EQ(d.pouzite(), QStringList({"CISLO", "CENA"}));
        d.btnUlozit->click();
    }
    EXPECT_EQ(VratParam(0, QString("ED" + nazev).left(20)), "CISLO,CENA");
    // A fresh form, made after the first is destroyed, can know the choice only from the saved
    // parameter.
    TFormTD4 d;
    d.SU = su;
    d.NazevExportu = nazev;
    d.NaplnListBoxy();
    EXPECT_EQ(d.pouzite(), QStringList({"CISLO", "CENA"}));
    ASSERT_EQ(d.ListBox1->count(), 2);
    EXPECT_EQ(d.ListBox1->item(0)->text(), "NAZEV");
    EXPECT_EQ(d.ListBox1->item(1)->text(), "DATUM");
    d.ListBox2->item(0)->setSelected(true);
    d.btnOdeber->click();
    EXPECT_EQ(d.ListBox1->item(2)->text(), "CISLO") << "back to the end of the available ones";
}

TEST_F(Exporty, ChosenColumnsFeedTheCsvExportOfAReport)
{
    // The key has 13 characters, so it is not cut.
    ZapisParam(0, "EDTisk faktur", "NAZEV,CENA");
    MemTable radky("DATTISK");
    radky.addField("CISLO", MemFieldType::Integer);
    radky.addField("NAZEV", MemFieldType::String, 30);
    radky.addField("CENA", MemFieldType::Currency);
    radky.Open();
    for (auto [c, n, k] : {std::tuple{1, "Šroub \"M6\"", "12.5"}, std::tuple{2, "Matice", "0"}}) {
        radky.Append();
        radky.FieldByName("CISLO").setAsInteger(c);
        radky.FieldByName("NAZEV").setAsString(n);
        radky.FieldByName("CENA").setAsString(k);
        radky.Post();
    }
    const QString soubor = tmp.filePath("data.csv");
    testsupport::ModalniSkript s;
    // ExportDatTisk blocks in its dialog, so both steps are queued beforehand: the first serves
    // the first call, the second cancels the later one. The cast is unchecked and relies on the
    // dialog being a TFormTD4.
    s.pak([](QWidget* w) {
        auto* d = static_cast<TFormTD4*>(w);
        EXPECT_EQ(d->pouzite(), QStringList({"NAZEV", "CENA"}));
        d->btnPokracovat->click();
    });
    s.pak([](QWidget* w) { static_cast<TFormTD4*>(w)->reject(); });
    ui::Responder r;
    r.answerFile(soubor);
    ExportDatTisk(radky, "Tisk faktur");
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Quotes inside a text are dropped, not doubled, and amounts stand unquoted with a decimal
    // comma: 12.5 becomes 12,5. CISLO is absent because it was not chosen.
    EXPECT_EQ(codepage::decode(f.readAll(), "CP1250"), "\"NAZEV\";\"CENA\"\r\n\"Šroub M6\";12,5\r\n\"Matice\";0\r\n");
    // Windows does not delete an open file, and a leftover from the first call would make the last
    // check fail.
    f.close();
    // Cancelling the choice writes nothing.
    QFile::remove(soubor);
    ExportDatTisk(radky, "Tisk faktur");
    EXPECT_FALSE(QFile::exists(soubor));
}
