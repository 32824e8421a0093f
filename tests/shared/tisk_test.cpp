// The print lists of the book definitions, the shared print dialog, the
// variant choice and the report templates of the catalogue and the template
// folder, on a real system database.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <QTemporaryDir>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "support/instalace.h"
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/dialogs/formtd1.h"
#include "shared/journal/log.h"
#include "shared/printing/predlohy.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts002.h"
#include "support/modalni.h"
#include "sysdb_support.h"
#include "platform/programtime.h"

using namespace sysdbtest;

namespace {

// Each test works on an Instalace of its own, but the print dialog and the records TH002 and TS002
// belong to the whole process. TearDown therefore drops the dialog and puts both records back to
// their default values; without it a later test would see the Kod, the date or the mail address an
// earlier one left.
struct Tisk : ::testing::Test {
    Instalace ins;
    void TearDown() override
    {
        ZrusFormTD1();
        TH002 = TH002Rec{};
        TS002 = TS002Rec{};
    }
    QString slozka() const { return ins.inst.programDir() + "tisksest/"; }
    // The bytes are written without any translation, so the line ends and the encoding a test
    // chooses reach the file as they are. An ASSERT inside a helper leaves just the helper: after
    // a failed open the test is marked as failed but runs on.
    void soubor(const QString& jmeno, const QByteArray& obsah)
    {
        QDir().mkpath(slozka());
        QFile f(slozka() + jmeno);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    // The print dialog run once with a step; its result.
    int spust(TFormTD1& d, std::function<void(TFormTD1&)> krok)
    {
        // The step has to be queued before SpustDialog, which does not return until the dialog
        // closes. The step must close the dialog itself, by a key or a button. The cast in it is
        // unchecked and relies on the modal window being the TFormTD1 passed in.
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) { krok(*static_cast<TFormTD1*>(w)); });
        return SpustDialog(d);
    }
};

// Three lines, each ended by CRLF; the last line end must not count as a fourth, empty line. The
// accented text shows whether the file is decoded properly.
const QByteArray PredlohaFaktury = "I,0,\"Faktura\"\r\nI,1,15,62,0\r\nT,\"Příliš žluťoučký kůň\"\r\n";

} // namespace

TEST_F(Tisk, PrintListTakesOfferedRowsInOrderCutToTheirWidths)
{
    // The rows go in out of order, and two of them must not come back: the one with PORADI 0,
    // which is not offered, and the one of book H021. That leaves TPRVNI (1) and TDRUHA (2), the
    // latter with its surrounding blanks cut off.
    proved(ins.sysDb(), {
        "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('X021', 2, ' TDRUHA ', 'Druhá')",
        "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('X021', 0, 'TSKRYTA', 'Skrytá')",
        "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('X021', 1, 'TPRVNI', '"
            + QString(50, 'x') + "')",
        "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('H021', 1, 'JINA', 'Jiná kniha')",
    });
    TPoleTisku pole{};
    // A start value that is no valid count, so a TiskInit that failed to set it would be noticed.
    int pocet = -1;
    TiskInit("X021", pole, pocet);
    ASSERT_EQ(pocet, 2);
    EXPECT_EQ(pole[0].NAZEV.str(), "TPRVNI");
    // Fifty characters were stored, and the entry keeps the first forty.
    EXPECT_EQ(pole[0].POPIS.str(), QString(40, 'x'));
    EXPECT_EQ(pole[1].NAZEV.str(), "TDRUHA");
    EXPECT_EQ(pole[1].POPIS.str(), "Druhá");

    // More rows than places: the first 21 are taken.
    QStringList sql;
    // Every %1 in the text is replaced by the same number, so row 21 is named R21. It ends up at
    // index 20, the last place filled, and rows 22 to 25 are dropped.
    for (int i = 1; i <= 25; ++i)
        sql << QString("insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('X001', %1, 'R%1', 'Sestava %1')").arg(i);
    proved(ins.sysDb(), sql);
    TiskInit("X001", pole, pocet);
    EXPECT_EQ(pocet, 21);
    EXPECT_EQ(pole[20].NAZEV.str(), "R21");
}

TEST_F(Tisk, ReportIdentifierSplitsAtTheFirstHashUnlessItLeads)
{
    struct Pripad { const char* id; const char* nazev; const char* varianta; };
    // "A#B#C" is cut at index 1, so the second hash stays in the variant, "B#C". In "#EN" the hash
    // is at index 0 and a cut would leave no name, so the whole text is the name and the variant
    // is empty.
    for (const Pripad& p : {Pripad{"FAKTURA#EN", "FAKTURA", "EN"}, Pripad{"FAKTURA", "FAKTURA", ""},
                            Pripad{"#EN", "#EN", ""}, Pripad{"A#B#C", "A", "B#C"}}) {
        QString n, v;
        RozdelNazevSestavy(p.id, n, v);
        EXPECT_EQ(n, p.nazev) << p.id;
        EXPECT_EQ(v, p.varianta) << p.id;
    }
}

TEST_F(Tisk, DialogListsTheReportsAndTakesCopiesFromTheCatalogue)
{
    // TDRUHA alone has a catalogue row. The other reports show what the dialog offers when there
    // is none: one copy.
    proved(ins.sysDb(), {
        "insert into HS07 (NAZEVSESTAVY, POCET) values ('TDRUHA', 2)",
    });
    TPoleTisku pole{};
    pole[0] = {"TPRVNI", "První"};
    pole[1] = {"TDRUHA", "Druhá"};
    pole[2] = {"TTRETI", "Třetí"};
    TFormTD1* d = VratFormTD1();
    EXPECT_EQ(d, VratFormTD1()) << "one dialog for the program";
    d->NaplnSeznam(pole, 3);
    d->csestavy = 5;   // not an index of the list
    TS002.MailAdr = "jan@example.cz";
    TS002.Predmet = "Faktura";
    TH002.DatumZapis = QDate(2025, 3, 14);
    const int r = spust(*d, [](TFormTD1& f) {
        EXPECT_EQ(f.ListBox1->count(), 3);
        EXPECT_EQ(f.ListBox1->item(1)->text(), "Druhá");
        // The 5 set before the run lies outside the indexes 0 to 2, so opening the dialog goes
        // back to the first report.
        EXPECT_EQ(f.csestavy, 0);
        EXPECT_EQ(f.ListBox1->currentRow(), 0);
        EXPECT_EQ(f.SpinEditKopie->value(), 1) << "no catalogue row";
        EXPECT_EQ(f.SpinEditOd->value(), 1);
        EXPECT_EQ(f.SpinEditDo->value(), 9999);
        EXPECT_EQ(f.Edit2->text(), "jan@example.cz");
        EXPECT_EQ(f.Edit3->text(), "Faktura");
        // Opening copies DatumZapis to the picker and to DatumTisku alike, so the printed date is
        // right even if the user does not touch the picker.
        EXPECT_EQ(f.DateTimePicker1->date(), QDate(2025, 3, 14));
        EXPECT_EQ(TH002.DatumTisku.date(), QDate(2025, 3, 14));
        // Moving to another row is what updates csestavy and fetches the copies again: row 1 is
        // TDRUHA, whose catalogue row says 2.
        f.ListBox1->setCurrentRow(1);
        EXPECT_EQ(f.csestavy, 1);
        EXPECT_EQ(f.SpinEditKopie->value(), 2);
        // The printed date follows the picker, with the time of day.
        f.DateTimePicker1->setDate(QDate(2025, 4, 1));
        EXPECT_EQ(TH002.DatumTisku.date(), QDate(2025, 4, 1));
        EXPECT_LE(qAbs(TH002.DatumTisku.time().secsTo(programtime::timeOfDay())), 5);
        QTest::keyClick(f.ListBox1, Qt::Key_Return);
    });
    EXPECT_EQ(r, TiskNahled);
    // The choice outlives the dialog's run: csestavy and f6param are still there to tell which
    // report was picked.
    EXPECT_EQ(d->csestavy, 1);
    EXPECT_EQ(d->f6param[1].NAZEV.str(), "TDRUHA");
}

TEST_F(Tisk, DialogKeysGiveTheOutputModesAndTemplateEditingIsTheAdministrators)
{
    TPoleTisku pole{};
    pole[0] = {"TPRVNI", "První"};
    struct Pripad { int kod; int klavesa; int vysledek; };
    TFormTD1* d = VratFormTD1();
    d->NaplnSeznam(pole, 1);
    // Kod 0 stands for the administrator and 5 for another user. F9 gives TiskPredloha to the
    // first, while F8 gives the preview to both.
    for (const Pripad& p : {Pripad{0, Qt::Key_F8, TiskNahled}, Pripad{0, Qt::Key_F9, TiskPredloha},
                            Pripad{0, Qt::Key_Escape, TiskZrusen}, Pripad{5, Qt::Key_F8, TiskNahled}}) {
        SCOPED_TRACE(p.klavesa);
        TH002.Kod = int16_t(p.kod);
        EXPECT_EQ(spust(*d, [&](TFormTD1& f) { QTest::keyClick(&f, Qt::Key(p.klavesa)); }), p.vysledek);
    }
    // Without a printer only preview, e-mail and export are offered, and F6 does nothing.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        // This part runs just on a machine without a printer. F6 must leave the dialog open, which
        // is why its visibility is checked before btnKonec ends the run; a step that left the
        // dialog open would keep SpustDialog from returning.
        EXPECT_EQ(spust(*d, [](TFormTD1& f) {
                      EXPECT_FALSE(f.btnPrint->isEnabled());
                      EXPECT_FALSE(f.BtnProperty->isEnabled());
                      EXPECT_FALSE(f.ComboBoxPrinter->isEnabled());
                      EXPECT_TRUE(f.btnPreview->isEnabled());
                      EXPECT_TRUE(f.btnEmail->isEnabled());
                      EXPECT_TRUE(f.btnExport->isEnabled());
                      QTest::keyClick(&f, Qt::Key_F6);
                      EXPECT_TRUE(f.isVisible());
                      f.btnKonec->click();
                  }),
                  TiskZrusen);
    }
    // F9 for a user who is not the administrator does nothing; the dialog stays until Konec.
    TH002.Kod = 5;
    EXPECT_EQ(spust(*d, [](TFormTD1& f) {
                  EXPECT_FALSE(f.btnEdit->isEnabled());
                  QTest::keyClick(&f, Qt::Key_F9);
                  EXPECT_TRUE(f.isVisible());
                  f.btnKonec->click();
              }),
              TiskZrusen);
    // Pointers to the button members let one loop press three buttons, each of which must return
    // its own mode. Kod is still 5, so these outputs are open to a user who is not the
    // administrator.
    for (auto [tlacitko, vysledek] : {std::pair{&TFormTD1::btnEmail, int(TiskEmail)},
                                      std::pair{&TFormTD1::btnExport, int(TiskExport)},
                                      std::pair{&TFormTD1::btnPreview, int(TiskNahled)}})
        EXPECT_EQ(spust(*d, [&](TFormTD1& f) { (f.*tlacitko)->click(); }), vysledek);
}

TEST_F(Tisk, VariantChoiceAppendsTheChosenVariant)
{
    // An empty list shows nothing (no step is given: a dialog would fail the test).
    {
        testsupport::ModalniSkript s;
        QString n = "FAKTURA";
        // The flag starts as true, so the calls must clear it themselves. A list of blanks around
        // a comma, " , ", counts as empty too.
        bool zruseno = true;
        VyberVariantu(n, "", "", zruseno);
        VyberVariantu(n, " , ", "", zruseno);
        EXPECT_EQ(n, "FAKTURA");
        EXPECT_FALSE(zruseno);
    }
    struct Pripad { const char* nazev; const char* aktualni; int radek; bool ok; const char* vysledek; bool zrus; };
    // The list is "EN,DE". The current variant DE preselects row 1, while the unknown XX falls
    // back to row 0. An empty name takes the variant without a hash, "EN", and cancelling leaves
    // the name as it was and sets the flag.
    for (const Pripad& p : {Pripad{"FAKTURA", "DE", 1, true, "FAKTURA#DE", false},
                            Pripad{"FAKTURA", "XX", 0, true, "FAKTURA#EN", false},
                            Pripad{"", "EN", 0, true, "EN", false},
                            Pripad{"FAKTURA", "EN", 0, false, "FAKTURA", true}}) {
        SCOPED_TRACE(p.vysledek);
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = static_cast<TFormTD3*>(w);
            EXPECT_EQ(d->windowTitle(), "Výběr varianty tiskové sestavy");
            EXPECT_EQ(d->ListBox1->currentRow(), p.radek);
            if (p.ok) d->btnTisk->click();
            else d->BitBtn1->click();
        });
        QString n = p.nazev;
        bool zruseno = false;
        VyberVariantu(n, "EN,DE", p.aktualni, zruseno);
        EXPECT_EQ(n, p.vysledek);
        EXPECT_EQ(zruseno, p.zrus);
    }
}

TEST_F(Tisk, TemplateOfAVariantIsFilledFromTheBaseFileThenComesFromTheCatalogue)
{
    // There is no file for the variant EN, just the one of the base report, so the variant has to
    // borrow it.
    soubor("FAKTURA.pts", PredlohaFaktury);
    PredlohaSestavy s("FAKTURA#EN");
    // False does not mean failure here. It says that the template did not come from the catalogue;
    // the lines are filled from the file all the same, and a catalogue row is written for the next
    // load.
    EXPECT_FALSE(NactiPredlohu(s));
    ASSERT_EQ(s.radky.size(), 3);
    EXPECT_EQ(s.radky[2], "T,\"Příliš žluťoučký kůň\"");
    EXPECT_EQ(radky(ins.sysDb(), "select NAZEVSESTAVY, VARIANTA from HS07"), QStringList{"FAKTURA|EN"});

    PredlohaSestavy znovu("FAKTURA#EN");
    // The row stored by the first load is now found, and the lines come back unchanged from the
    // database. jmeno is the identifier without its variant.
    EXPECT_TRUE(NactiPredlohu(znovu));
    EXPECT_EQ(znovu.radky, s.radky);
    EXPECT_EQ(znovu.jmeno, "FAKTURA");

    // The base report never matches the variant's row: it gets a row of its own.
    PredlohaSestavy zaklad("FAKTURA");
    EXPECT_FALSE(NactiPredlohu(zaklad));
    // The second row ends in an empty text and not in '-', so the variant of a base report is
    // stored as '' and not as null.
    EXPECT_EQ(radky(ins.sysDb(), "select NAZEVSESTAVY, coalesce(VARIANTA, '-') from HS07 order by ID"),
              QStringList({"FAKTURA|EN", "FAKTURA|"}));

    // Without a file and a row the template is empty.
    PredlohaSestavy nic("NEZNAMA");
    // Old lines are put in beforehand to show that a load which finds nothing clears them instead
    // of leaving them behind.
    nic.radky = {"stará"};
    EXPECT_FALSE(NactiPredlohu(nic));
    EXPECT_TRUE(nic.radky.isEmpty());
    // The unknown report has added no row: the two are still FAKTURA with EN and FAKTURA without a
    // variant.
    EXPECT_EQ(pocet(ins.sysDb(), "select count(*) from HS07"), 2);
}

TEST_F(Tisk, CatalogueCopyCountDoesNotOverrideOneSetBefore)
{
    proved(ins.sysDb(), {"insert into HS07 (NAZEVSESTAVY, VARIANTA, POCET, POPISSESTAVY, PREDLOHA)"
                         " values ('TDL', '', 3, 'Dodací list', 'I,0,\"Dodací list\"')"});
    PredlohaSestavy a("TDL");
    EXPECT_TRUE(NactiPredlohu(a));
    EXPECT_EQ(a.kopie, 3);
    EXPECT_EQ(a.popis, "Dodací list");
    // The first object left kopie alone and took the catalogue's 3. This one sets 2 before
    // loading, and the load must keep it.
    PredlohaSestavy b("TDL");
    b.kopie = 2;
    EXPECT_TRUE(NactiPredlohu(b));
    EXPECT_EQ(b.kopie, 2);
}

TEST_F(Tisk, SavingUpdatesEveryMatchingRowOrInsertsTheBaseReport)
{
    proved(ins.sysDb(), {"insert into HS07 (NAZEVSESTAVY, VARIANTA, PREDLOHA) values ('TOBJ', 'EN', 'I,0')",
                         "insert into HS07 (NAZEVSESTAVY, VARIANTA, PREDLOHA) values ('TOBJ', 'DE', 'I,0')"});
    // The catalogue has TOBJ for EN and DE but no base report. Saving without a variant matches
    // neither row, so a third is inserted, its lines joined by CRLF with none after the last.
    PredlohaSestavy s("TOBJ");
    s.radky = {"I,0,\"Objednávka\"", "T,1"};
    EXPECT_TRUE(UlozPredlohu(s));
    EXPECT_EQ(radky(ins.sysDb(), "select coalesce(VARIANTA, '-'), cast(PREDLOHA as varchar(100)) from HS07 order by ID"),
              QStringList({"EN|I,0", "DE|I,0", "|I,0,\"Objednávka\"\r\nT,1"}));
    // The same object is aimed at another row by changing id alone. The row for EN exists, so it
    // is updated and none is added.
    s.id = "TOBJ#EN";
    s.radky = {"I,0,\"Order\""};
    EXPECT_TRUE(UlozPredlohu(s));
    EXPECT_EQ(hodnota(ins.sysDb(), "select cast(PREDLOHA as varchar(100)) from HS07 where VARIANTA = 'EN'"), "I,0,\"Order\"");
    // The two dated rows are the inserted base report and the updated EN; the row for DE was not
    // touched and keeps its null.
    EXPECT_EQ(pocet(ins.sysDb(), "select count(*) from HS07 where DATUMZMENY is not null"), 2);
}

TEST_F(Tisk, FileThatIsNoTemplateIsReportedAndNothingIsStored)
{
    struct Pripad { const char* jmeno; QByteArray obsah; };
    // The length 6 is given because the text holds a zero byte; without it the array would end at
    // "I,0", which is a proper template line. The third case has such a line too, but as its
    // second, so a file must start as a template to be taken.
    for (const Pripad& p : {Pripad{"BIN", QByteArray("I,0\0\x01\x02", 6)}, Pripad{"PRAZDNA", QByteArray()},
                            Pripad{"TEXT", QByteArray("Toto je dopis.\r\nI,0\r\n")}}) {
        SCOPED_TRACE(p.jmeno);
        soubor(QString(p.jmeno) + ".pts", p.obsah);
        ui::Responder r;
        PredlohaSestavy s(p.jmeno);
        s.radky = {"stará"};
        EXPECT_FALSE(NactiPredlohu(s));
        EXPECT_TRUE(s.radky.isEmpty());
        ASSERT_EQ(r.messages().size(), 1u);
        EXPECT_TRUE(r.messages()[0].text.contains("není tisková předloha !"));
    }
    EXPECT_EQ(pocet(ins.sysDb(), "select count(*) from HS07"), 0);
    // A name that would leave the template folder names no file.
    soubor("../mimo.pts", PredlohaFaktury);
    // The file does exist where the name points, and its content is a proper template. The empty
    // result thus comes from the name being refused and not from a missing file.
    PredlohaSestavy ven("../mimo");
    EXPECT_FALSE(NactiPredlohu(ven));
    EXPECT_TRUE(ven.radky.isEmpty());
    // A template file in CP1250 is read as such.
    soubor("CP.pts", QByteArray("I,0,\"\xe8\x61s\"\r\n"));
    // The byte \xe8 followed by a plain letter is not valid UTF-8, and in CP1250 it is "č". The
    // letter a is written as \x61 because a plain a would be taken as a further digit of the
    // escape before it.
    PredlohaSestavy cp("CP");
    EXPECT_FALSE(NactiPredlohu(cp));
    EXPECT_EQ(cp.radky, QStringList{"I,0,\"čas\""});
}

TEST_F(Tisk, CatalogueRowsWithoutTemplateAreFilledFromTheirFiles)
{
    soubor("TPOK.pts", "I,0,\"Pokladna\"\r\n");
    // A variant's file carries the variant after an underscore: TPOK with EN is read from
    // TPOK_EN.pts.
    soubor("TPOK_EN.pts", "I,0,\"Cash\"\r\n");
    soubor("TBAD.pts", QByteArray("\0\0", 2));
    // The blanks after 'TPOK ' and 'EN ' must not stop the files from being found. The other rows
    // show what stays as it is: one that has a template, one whose file is no template and one
    // without a file.
    proved(ins.sysDb(), {
        "insert into HS07 (NAZEVSESTAVY, VARIANTA) values ('TPOK ', null)",
        "insert into HS07 (NAZEVSESTAVY, VARIANTA) values ('TPOK', 'EN ')",
        "insert into HS07 (NAZEVSESTAVY, VARIANTA, PREDLOHA) values ('TPOK', 'DE', 'I,0,\"Kasse\"')",
        "insert into HS07 (NAZEVSESTAVY, VARIANTA) values ('TBAD', '')",
        "insert into HS07 (NAZEVSESTAVY, VARIANTA) values ('TCHYBI', '')",
    });
    ui::Responder r;
    NactiSestavy();
    // The last column is A where DATUMZMENY was set, which marks the two rows filled in this run.
    // Their stored names keep the trailing blank.
    EXPECT_EQ(radky(ins.sysDb(), "select NAZEVSESTAVY, coalesce(VARIANTA, '-'), coalesce(cast(PREDLOHA as varchar(50)), '-'),"
                                 " iif(DATUMZMENY is null, 'N', 'A') from HS07 order by ID"),
              // the base report's variant written as null is kept as '' (the catalogue's key covers it)
              QStringList({"TPOK ||I,0,\"Pokladna\"|A", "TPOK|EN |I,0,\"Cash\"|A", "TPOK|DE|I,0,\"Kasse\"|N",
                           "TBAD||-|N", "TCHYBI||-|N"}));
    EXPECT_TRUE(r.messages().empty()) << "a bad file at start-up goes to the log only";
    EXPECT_EQ(TextPanelu(6), "Aktualizace katalogu tiskových sestav");

    // One row on request (the catalogue window): a row with a template takes the file again.
    const int id = hodnota(ins.sysDb(), "select ID from HS07 where VARIANTA = 'DE'").toInt();
    soubor("TPOK_DE.pts", "I,0,\"Kasse 2\"\r\n");
    EXPECT_TRUE(NactiSestavu(id));
    EXPECT_EQ(hodnota(ins.sysDb(), "select cast(PREDLOHA as varchar(50)) from HS07 where ID = " + QString::number(id)),
              "I,0,\"Kasse 2\"");
    const int bad = hodnota(ins.sysDb(), "select ID from HS07 where NAZEVSESTAVY = 'TCHYBI'").toInt();
    // False covers both a row whose file is missing and an ID that is not in the catalogue.
    EXPECT_FALSE(NactiSestavu(bad));
    EXPECT_FALSE(NactiSestavu(-5));
}

TEST(OtevreniSysKatalog, OpeningTheSystemDatabaseFillsTemplatesFromTheTemplateFolder)
{
    testsupport::ZkusebniInstalace inst{{.ini = {"ServerName=", "DBpathName=/x/"}}};
    QTemporaryDir logDir;
    OtevriLog(logDir.path());
    {
        // The row goes into the program folder's SYST.FDB, from which the system database is made.
        // The block closes this connection before the opening needs the file.
        db::Database d;
        d.connect({}, inst.programDir() + "SYST.FDB", testsupport::dbUser(), testsupport::dbPassword());
        proved(d, {"insert into HS07 (NAZEVSESTAVY) values ('TKNIHA')"});
    }
    QDir().mkpath(inst.programDir() + "tisksest");
    zapisSoubor(inst.programDir() + "tisksest/TKNIHA.pts", "I,0,\"Kniha\"\r\n");
    const QString dbDir = inst.programDir() + "db/";
    TH002.ServerName = QString();
    TH002.ServerPath = dbDir;
    TH002.DBpathName = dbDir;
    TH002.Sys_DBName = dbDir + "sys/syst.fdb";
    ui::Responder r;
    inst.h02().H02_OpenSys();
    ASSERT_TRUE(inst.dm().pFIBDBSys.connected());
    EXPECT_EQ(hodnota(inst.dm().pFIBDBSys, "select cast(PREDLOHA as varchar(100)) from HS07 where NAZEVSESTAVY = 'TKNIHA'"),
              "I,0,\"Kniha\"");
    EXPECT_TRUE(r.messages().empty());
    UzavriLog();
    // There is no fixture here to put the shared record back, so the test does it itself.
    TH002 = TH002Rec{};
}
