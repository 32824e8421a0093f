// The chart of accounts and the statement layouts in the accounting code
// lists: the statement rows filled again from the template chart, the
// layouts printed by their statement type, the single-entry firm's lists,
// and a new account of an archive year copied into the next year's chart.
#include <gtest/gtest.h>
#include <QAction>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "accounting/formuc1.h"
#include "accounting/vzorosnovy.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "support/fakturytest.h"
#include "support/fixtures.h"
#include "support/pdftext.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

QString u8(const char* s) { return QString::fromUtf8(s); }
QStringList radkyOsnovy(db::Database& d, const QString& sql) { return testsupport::orezaneRadky(d, sql); }
db::Database& firma() { return DataModule1->pFIBDBData; }

// A new account typed into the chart and saved.
void novyUcet(UzivatelskyProgram& program, TFormUC1* okno, const char* ucet, const char* nazev)
{
    // The click gives the grid the focus, which the keys that follow depend on.
    program.klikni(okno->CRDBGrid1);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::klavesa(Qt::Key_Insert);
    UzivatelskyProgram::pis(QString::fromLatin1(ucet));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::pis(u8(nazev));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    program.klikni(okno->btnUloz);
    // Lets events still pending after the save run before the caller reads the databases.
    UzivatelskyProgram::zpracujUdalosti();
}

} // namespace

TEST(VzorOsnovy, TheTemplatesSyntheticAccountsWithTheirStatementRows)
{
    // Two of these statements yield an entry. 211100 is an analytic account, the 601000 statement
    // lacks its closing bracket, and HC06 is another table; all three are passed over, like the
    // comment line. The two kept ones have a comma and doubled quotes inside their texts, which
    // must not shift the values against the column names.
    const vzorosnovy::Osnova o = vzorosnovy::ZeSkriptu(u8(
        "-- a comment\n"
        "INSERT INTO HC01 (UCET, NAZEVUCTU, ROAK, ROPAK, ROS, ROPA, VY, VYS) VALUES ('211000', 'Pokladna, hotovost', 78, '1', '1', NULL, NULL, NULL);\n"
        "INSERT INTO HC01 (UCET, NAZEVUCTU, ROAK) VALUES ('211100', 'Analytika', 5);\n"
        "INSERT INTO HC01 (UCET, NAZEVUCTU, VY, VYP, VYS) VALUES ('501000', 'Spotřeba ''materiálu''', NULL, NULL, '1');\n"
        "INSERT INTO HC01 (UCET, NAZEVUCTU, VY) VALUES ('601000', 'Tržby', 1;\n"
        "INSERT INTO HC06 (TYPDPH) VALUES ('A');\n"));
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o.at("211000").roak, 78);
    EXPECT_EQ(o.at("211000").ropak, "1");
    // A NULL number is read as 0.
    EXPECT_EQ(o.at("211000").ropa, 0);
    EXPECT_EQ(o.at("501000").vys, "1");
    // The leading blank is dropped, the first three digits stay and the rest becomes zeros: "
    // 211100" gives "211000".
    EXPECT_EQ(vzorosnovy::Synteticky(" 211100"), "211000");
}

TEST(CiselnikyUcetnictvi, TheStatementRowsAreFilledAgainFromTheTemplateChart)
{
    UzivatelskyProgram program;
    ASSERT_TRUE(program.menu({"Číselníky", "Účetnictví"}));
    auto* okno = program.okno<TFormUC1>();
    ASSERT_TRUE(okno);
    ASSERT_EQ(okno->Tabulka, "HC01");
    ASSERT_TRUE(okno->HCX1.count("211000"));
    // A copy taken before the database is changed, so the expected values do not depend on what
    // the window loads later.
    const vzorosnovy::RadkyVykazu v = okno->HCX1.at("211000");
    ASSERT_GT(v.roak, 0);
    // the user's own rows: the cash account spoilt, an analytic account, one without a template
    testsupport::proved(firma(), QStringLiteral("update HC01 set ROAK = 999, ROPAK = null where UCET = '211000'"));
    testsupport::proved(firma(), QStringLiteral("insert into HC01 (UCET, NAZEVUCTU, ROAK) values ('211100', 'Pokladna EUR', 5)"));
    testsupport::proved(firma(), QStringLiteral("insert into HC01 (UCET, NAZEVUCTU, ROAK) values ('999100', 'Bez vzoru', 7)"));
    // The rows were changed behind the window's back; it goes to another list and returns to the
    // chart before the command is used.
    program.klikni(okno->tlacitka.value("btn14"));
    program.klikni(okno->btn11);
    ASSERT_TRUE(okno->mnuVykazy->isVisible());
    // "No" changes nothing
    program.odpovedi().answer(ui::No);
    okno->mnuVykazy->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(radkyOsnovy(firma(), QStringLiteral("select ROAK from HC01 where UCET = '211000'")), QStringList({"999"}));
    // Forgets the texts of the first round, so that the question and the confirmation looked for
    // below must come from this one.
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    okno->mnuVykazy->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().saw(u8("Opravdu přepsat nastavení údajů\rpro výpočet výkazů ?")));
    EXPECT_TRUE(program.odpovedi().saw(u8("Nastavení bylo provedeno !"))) << program.odpovedi().texts().join('\n').toStdString();
    // Joined in the column order of the query below, without the account number, because the
    // synthetic and the analytic account must end up with the same three values.
    const QString ocekavano = QString::number(v.roak) + "|" + v.ropak + "|" + v.ros;
    EXPECT_EQ(radkyOsnovy(firma(), QStringLiteral("select UCET, ROAK, ROPAK, ROS from HC01 where UCET in ('211000', '211100') order by UCET")),
              QStringList({"211000|" + ocekavano, "211100|" + ocekavano}));
    EXPECT_EQ(radkyOsnovy(firma(), QStringLiteral("select ROAK from HC01 where UCET = '999100'")), QStringList({"7"}));
    EXPECT_FALSE(okno->RezimOprav());
    // the other lists have no such command
    program.klikni(okno->tlacitka.value("btn14"));
    EXPECT_FALSE(okno->mnuVykazy->isVisible());
}

TEST(CiselnikyUcetnictvi, TheStatementLayoutPrintsByItsStatementType)
{
    UzivatelskyProgram program;
    testsupport::proved(firma(), QStringLiteral("insert into UC10 (TYP, RADEK, TXT1, TXT2) values (11, 1, 'A.', 'AKTIVA CELKEM')"));
    // Marks a row of type 1. If the printout took in other types than 11, this text would appear
    // in it and the last check would fail.
    testsupport::proved(firma(), QStringLiteral("update UC10 set TXT2 = 'JINY TYP' where TYP = 1 and RADEK = 1"));
    const QString typ = TH002.TypOrg.str();
    TH002.TypOrg = "2";
    ASSERT_TRUE(program.menu({"Číselníky", "Účetnictví"}));
    auto* okno = program.okno<TFormUC1>();
    ASSERT_TRUE(okno);
    program.klikni(okno->tlacitka.value("btn12"));
    // Has to exist before F6 is pressed, as it collects the PDF of the preview that the key opens.
    fakturytest::NahledyPdf nahledy(false);
    okno->CRDBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F6);
    // The global kind is put back before the checks of the printout, so a failing ASSERT there
    // does not leave it changed.
    TH002.TypOrg = typ;
    EXPECT_EQ(okno->SablonaTisku, "TCISUC1011");
    ASSERT_EQ(nahledy.pdf.size(), 1);
    const QString text = testsupport::textPdf(nahledy.pdf.first());
    for (const char* c : {"Opis číselníku - Rozvaha (typ 11)", "AKTIVA CELKEM", "Text řádku"})
        EXPECT_TRUE(text.contains(u8(c))) << c << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("JINY TYP"));
}

TEST(CiselnikyUcetnictvi, ASingleEntryFirmIsShownItsPostingKinds)
{
    UzivatelskyProgram program;
    const bool ju = TH002.JU;
    TH002.JU = true;
    ASSERT_TRUE(program.menu({"Číselníky", "Účetnictví"}));
    auto* okno = program.okno<TFormUC1>();
    // The flag is needed just while the window opens and picks its first list; it is put back
    // before an ASSERT can end the test.
    TH002.JU = ju;
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->Tabulka, "UC11");
    EXPECT_FALSE(okno->btn11->isEnabled());
    EXPECT_TRUE(okno->btn22->isEnabled());
    EXPECT_FALSE(okno->mnuVykazy->isVisible());
    // a list the user chose stays after the window is activated again
    program.klikni(okno->btn31);
    // TH002.JU already has its former value here, so a window that chose its list afresh on
    // activation could leave UC23.
    okno->FormActivate(nullptr);
    EXPECT_EQ(okno->Tabulka, "UC23");
}

TEST(CiselnikyUcetnictvi, ANewAccountOfAnArchiveYearGoesIntoTheNextYearsChart)
{
    UzivatelskyProgram program;
    testsupport::TempDatabase dalsi(QStringLiteral("DATA.FDB"), QStringLiteral("dalsi.fdb"));
    db::Database& d2 = DataModule1->DBDalsiRok;
    d2.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
    // Moves the firm's recorded year one past the open one: with 2024 open, the record says 2025.
    // The open year thereby counts as an archive year that has a successor.
    testsupport::proved(DataModule1->pFIBDBSys, QStringLiteral("update H003 set ROK = :P1 where CISLOFIRMY = :P2"),
                        QVariantList{QString::number(TU001.Rok + 1), TH002.CisloFirmy});
    ASSERT_TRUE(TSluzbaKnihy::DalsiRokOtevren(TU001.Rok));
    // This account already exists in the next year under a different name, and that name must
    // survive the copy.
    testsupport::proved(d2, QStringLiteral("insert into HC01 (UCET, NAZEVUCTU) values ('211300', 'Už v dalším roce')"));
    ASSERT_TRUE(program.menu({"Číselníky", "Účetnictví"}));
    auto* okno = program.okno<TFormUC1>();
    ASSERT_TRUE(okno);
    novyUcet(program, okno, "211200", "Pokladna USD");
    novyUcet(program, okno, "211300", "Pokladna GBP");
    EXPECT_EQ(radkyOsnovy(d2, QStringLiteral("select UCET, NAZEVUCTU from HC01 where UCET in ('211200', '211300') order by UCET")),
              QStringList({u8("211200|Pokladna USD"), u8("211300|Už v dalším roce")}));
    // The copy carries the statement row as well, which the new account took from 211000 when it
    // was saved in this year.
    EXPECT_EQ(radkyOsnovy(d2, QStringLiteral("select ROAK from HC01 where UCET = '211200'")),
              radkyOsnovy(firma(), QStringLiteral("select ROAK from HC01 where UCET = '211000'")));
    // the next year refuses: the user is told, this year keeps the account
    testsupport::proved(d2, QStringLiteral("alter table HC01 add constraint HC01_ZKOUSKA check (UCET <> '211400')"));
    program.odpovedi().clear();
    novyUcet(program, okno, "211400", "Pokladna CHF");
    EXPECT_TRUE(program.odpovedi().saw(u8("Nelze zapsat nový účet do dalšího roku !"))) << program.odpovedi().texts().join('\n').toStdString();
    EXPECT_EQ(radkyOsnovy(firma(), QStringLiteral("select NAZEVUCTU from HC01 where UCET = '211400'")), QStringList({u8("Pokladna CHF")}));
    EXPECT_EQ(radkyOsnovy(d2, QStringLiteral("select count(*) from HC01 where UCET = '211400'")), QStringList({"0"}));
    // The refused copy must not leave its transaction open on the next year's connection.
    EXPECT_FALSE(DataModule1->TransDalsiRok.active());
    // The temporary database is destroyed before the program object, so the program's connection
    // to it is closed first.
    d2.disconnect();
}
