// The accounting code lists on the first day: the first start fills the test
// firm's chart of accounts and VAT types from the templates of the program
// folder, the code-list window shows the accounts, and the chart printed from
// its preview to a PDF is named after the report and reads as a report.
#include <gtest/gtest.h>
#include <QAction>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>
#include "accounting/formuc1.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "reports/nahled.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhdl.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace {

// The rows a template file of the program folder inserts into its list.
int radkuVzoru(const QString& soubor, const QString& tabulka)
{
    QFile f(testsupport::binDir() + QStringLiteral("/updatedb/") + soubor);
    // A file that cannot be opened gives -1, distinct from a template without inserts (0); the
    // callers' lower bounds stop the test on either.
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // Counts lines that begin with the statement, in any letter case, so each INSERT has to start
    // a line of its own. The closing \b keeps HC01 from matching a longer name such as HC012. The
    // table name goes into the pattern unescaped and must be a plain word.
    const QRegularExpression vlozeni(QStringLiteral("^\\s*INSERT\\s+INTO\\s+") + tabulka + QStringLiteral("\\b"),
                                     QRegularExpression::CaseInsensitiveOption);
    int n = 0;
    for (const QString& radek : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (vlozeni.match(radek).hasMatch()) ++n;
    return n;
}

// Rows of a table of the open firm's database, read through an attachment of its own.
int radkuTabulky(const char* tabulka)
{
    // A separate attachment sees just what the program has committed, so a matching count also
    // shows that the rows were really saved.
    db::Database firma;
    firma.connect({}, TH002.DataDBName, testsupport::dbUser(), testsupport::dbPassword());
    db::Transaction t(firma, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select count(*) from ") + QString::fromLatin1(tabulka));
    q.ExecQuery();
    const int n = q.field(0).AsInteger();
    t.rollbackQuietly();
    return n;
}

// The HOME of this test for as long as it lives: a folder without documents.
class JinyDomov {
public:
    JinyDomov() : home_(qgetenv("HOME")), xdg_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", dir_.path().toLocal8Bit());
        // Qt prefers XDG_CONFIG_HOME to HOME/.config for settings, so changing HOME alone could
        // still lead to the real user's configuration.
        qputenv("XDG_CONFIG_HOME", (dir_.path() + QStringLiteral("/.config")).toLocal8Bit());
    }
    ~JinyDomov()
    {
        qputenv("HOME", home_);
        // An empty saved value is taken as "was not set", and the variable is removed rather than
        // left behind as an empty string.
        if (xdg_.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", xdg_);
    }

private:
    // Deleted after the destructor's body has put the variables back, so they do not point at a
    // deleted folder in between.
    QTemporaryDir dir_;
    QByteArray home_, xdg_;
};

} // namespace

TEST(CiselnikyUcetnictvi, TheFirstStartFillsTheChartOfAccountsAndTheVatTypesFromTheTemplates)
{
    testsupport::UzivatelskyProgram program{testsupport::UzivatelskyProgram::VlastniPrvniStart{}};
    // The expected counts come from the same template files the first start reads, so a template
    // with more accounts needs no change here.
    const int uctu = radkuVzoru(QStringLiteral("HC012016_vzor1.sql"), QStringLiteral("HC01"));
    const int typuDph = radkuVzoru(QStringLiteral("HC062015.sql"), QStringLiteral("HC06"));
    // Without these lower bounds an empty template and an empty table would agree, 0 with 0, and
    // the test would prove nothing.
    ASSERT_GT(uctu, 50);
    ASSERT_GT(typuDph, 5);

    ASSERT_TRUE(program.menu({"Číselníky", "Účetnictví"}));
    auto* okno = program.okno<TFormUC1>();
    ASSERT_TRUE(okno);
    ASSERT_TRUE(okno->CRDBGrid1->isVisible());
    EXPECT_EQ(okno->CRDBGrid1->model()->rowCount(), uctu);
    EXPECT_EQ(radkuTabulky("HC01"), uctu);
    EXPECT_EQ(radkuTabulky("HC06"), typuDph);
    // The first start's messages name no missing template.
    const QString zpravy = program.odpovedi().texts().join(QStringLiteral(" | "));
    EXPECT_FALSE(zpravy.contains(QStringLiteral("vzor"), Qt::CaseInsensitive)) << zpravy.toStdString();
}

TEST(CiselnikyUcetnictvi, TheChartOfAccountsPrintedToPdfIsNamedAfterTheReportAndReadsAsAReport)
{
    // Declared before the program so that the program starts with the changed HOME and is
    // destroyed before the old one returns.
    JinyDomov domov;
    testsupport::UzivatelskyProgram program;
    ASSERT_TRUE(program.menu({"Číselníky", "Účetnictví"}));
    auto* okno = program.okno<TFormUC1>();
    ASSERT_TRUE(okno);
    const QString prace = program.instalace().programDir() + QStringLiteral("work/");
    const QStringList predTiskem = QDir(prace).entryList(QDir::Files);

    QTemporaryDir cil;
    QString nabidnutyNazev, nabidnutaSlozka;
    bool nahledOtevren = false;
    {
        // Both steps are queued before F6 opens the preview, since the dialogs have to be answered
        // while that key press is still being handled. The first step saves from the preview and
        // then closes it with Escape; the second fills in the save dialog.
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* nahled = qobject_cast<TFormSestP*>(w);
            ASSERT_TRUE(nahled);
            // An ASSERT inside a lambda leaves the lambda alone, not the test. The flag carries
            // the result out, so that the test body can stop when no preview appeared.
            nahledOtevren = true;
            nahled->ActionSave->trigger();
            QTest::keyClick(nahled, Qt::Key_Escape);
        });
        skript.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHDL*>(w);
            ASSERT_TRUE(d);
            nabidnutyNazev = d->Edit1->text();
            nabidnutaSlozka = d->Edit2->text();
            // The offered folder has been noted above and is replaced by the test's own; the
            // offered name stays, so the file looked for below carries the name the program chose.
            d->Edit2->clear();
            testsupport::pis(d->Edit2, cil.path());
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        okno->CRDBGrid1->setFocus();
        program.klavesa(Qt::Key_F6);
    }
    ASSERT_TRUE(nahledOtevren);
    EXPECT_EQ(nabidnutyNazev, QStringLiteral("Účtová_osnova"));
    // The home folder made for this test has no documents folder, yet the folder offered has to
    // exist.
    EXPECT_TRUE(QFileInfo(nabidnutaSlozka).isDir()) << nabidnutaSlozka.toStdString();
    // Nothing is left behind in the work folder.
    EXPECT_EQ(QDir(prace).entryList(QDir::Files), predTiskem);

    const QString pdf = cil.filePath(QStringLiteral("Účtová_osnova.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // Pages are separated by form feeds. Skipping empty parts matters for the page total: "a\fb\f"
    // gives two pages, not a third empty one that would make "Strana 1 z 2" fail.
    const QStringList strany = testsupport::textPdf(pdf, true).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(strany.size(), 2) << "the chart of accounts fills more than one page";
    const QString dnes = format::dateToStr(programtime::today());
    for (int i = 0; i < strany.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const QString& s = strany[i];
        EXPECT_TRUE(s.contains(QStringLiteral("!!! Zkušební data !!!"))) << s.toStdString();
        EXPECT_TRUE(s.contains(dnes)) << s.toStdString();
        for (const char* sloupec : {"Účet", "Název účtu", "Saldo"})
            EXPECT_TRUE(s.contains(QString::fromUtf8(sloupec))) << sloupec;
        const QRegularExpression strana(QStringLiteral("Strana\\s+%1\\s+z\\s+%2").arg(i + 1).arg(strany.size()));
        EXPECT_TRUE(strana.match(s).hasMatch()) << s.toStdString();
    }
}

namespace {

// Reads through the program's own connection. Each row comes back as one string with its columns
// joined by "|", so an empty first column shows as a leading "|".
QStringList radkyFirmy(const QString& sql)
{
    return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql);
}

} // namespace

TEST(CiselnikyUcetnictvi, TheStatementRowsFollowTheKindOfOrganisationAndTheListButtonsTheirBooks)
{
    // The kind of organisation selects a pair of statement types, for example "2" gives 11 and 12;
    // an empty kind falls back to the pair of kind "1".
    for (const auto& [typ, rozvaha, vysledovka] : {std::tuple{"1", 1, 2}, {"2", 11, 12}, {"3", 21, 22}, {"", 1, 2}}) {
        const TypyVykazu t = TypyVykazuOrganizace(QString::fromLatin1(typ));
        EXPECT_EQ(t.rozvaha, rozvaha) << typ;
        EXPECT_EQ(t.vysledovka, vysledovka) << typ;
    }
    testsupport::UzivatelskyProgram program;
    // The one row of type 11, the balance sheet of kind "2" set below. The list behind btn12 must
    // therefore hold exactly one row, whatever rows other types have.
    testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("insert into UC10 (TYP, RADEK, TXT2) values (11, 1, 'AKTIVA CELKEM')"));
    TH002.TypOrg = "2";
    ASSERT_TRUE(program.menu({"Číselníky", "Účetnictví"}));
    auto* okno = program.okno<TFormUC1>();
    ASSERT_TRUE(okno);
    // value() gives a null pointer for a name that is not in the map, so the pointer is tested
    // before isEnabled() is called on it.
    for (const char* b : {"btn12", "btn13", "btn14", "btn15", "btn16", "btn31", "btn32", "btn33"})
        EXPECT_TRUE(okno->tlacitka.value(QLatin1String(b)) && okno->tlacitka.value(QLatin1String(b))->isEnabled()) << b;
    EXPECT_FALSE(okno->btn22->isEnabled());
    program.klikni(okno->tlacitka.value("btn12"));
    EXPECT_EQ(okno->Tabulka, QStringLiteral("UC10"));
    EXPECT_EQ(okno->TypVykazu, 11);
    ASSERT_EQ(okno->CRDBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(okno->CRDBGrid1->model()->headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("Text řádku"));
    program.klikni(okno->tlacitka.value("btn13"));
    EXPECT_EQ(okno->TypVykazu, 12);
    // Type 12 has no rows here; a list that ignored the type would still show the row of type 11.
    EXPECT_EQ(okno->CRDBGrid1->model()->rowCount(), 0);
    const std::pair<const char*, const char*> seznamy[] = {{"btn14", "UC21"}, {"btn15", "UC31"}, {"btn16", "UC32"}, {"btn33", "H057"}};
    for (const auto& [b, t] : seznamy) {
        program.klikni(okno->tlacitka.value(QLatin1String(b)));
        EXPECT_EQ(okno->Tabulka, QLatin1String(t)) << b;
    }
    // TH002 is global and outlives this test's program object, so the kind is put back.
    TH002.TypOrg = "1";
}

TEST(CiselnikyUcetnictvi, ANewAccountTakesTheStatementRowsOfItsSyntheticAccountAndAFilledLanguageIsCapitals)
{
    testsupport::UzivatelskyProgram program;
    ASSERT_TRUE(program.menu({"Číselníky", "Účetnictví"}));
    auto* okno = program.okno<TFormUC1>();
    ASSERT_TRUE(okno);
    ASSERT_EQ(okno->Tabulka, QStringLiteral("HC01"));
    const QStringList vzor = radkyFirmy(QStringLiteral("select ROAK, ROPAK, ROS, ROPA, VY from HC01 where UCET = '211000'"));
    ASSERT_EQ(vzor.size(), 1);
    // If the synthetic account had no ROAK, the comparison below could succeed with nothing copied
    // at all.
    ASSERT_FALSE(vzor.first().startsWith(QLatin1Char('|'))) << "the template's cash account has its balance-sheet row";
    program.klikni(okno->CRDBGrid1);
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F9);
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Insert);
    // Just the number and the name are typed. Whatever the five compared columns hold after saving
    // was filled in by the program from 211000, the synthetic account of 211100.
    testsupport::UzivatelskyProgram::pis(QStringLiteral("211100"));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
    testsupport::UzivatelskyProgram::pis(QString::fromUtf8("Pokladna eura"));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
    program.klikni(okno->btnUloz);
    testsupport::UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(radkyFirmy(QStringLiteral("select ROAK, ROPAK, ROS, ROPA, VY from HC01 where UCET = '211100'")), vzor)
        << program.odpovedi().texts().join('\n').toStdString();
    // the language of the foreign names is two capitals, typed as the user types it
    program.klikni(okno->tlacitka.value("btn16"));
    ASSERT_EQ(okno->Tabulka, QStringLiteral("UC32"));
    // Each entry breaks the rule differently: "d'" has the right length but a character that is no
    // letter, "DEU" is too long, and "e1" contains a digit.
    for (const char* jazyk : {"d'", "DEU", "e1"}) {
        // Cleared in each round, so that the message found below belongs to this entry and not to
        // the one before.
        program.odpovedi().clear();
        testsupport::ModalniSkript s;
        s.pak([jazyk](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            d->setTextValue(QString::fromLatin1(jazyk));
            d->accept();
        });
        okno->NaplnPodleOsnovy();
        EXPECT_TRUE(program.odpovedi().saw(QString::fromUtf8("Zkratka jazyka musí být dvě písmena (DE, EN) !"))) << jazyk;
    }
    EXPECT_EQ(radkyFirmy(QStringLiteral("select count(*) from UC32")), QStringList({"0"}));
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->textValue(), QStringLiteral("DE"));
            // Lower-case letters are accepted, unlike the entries above, and must be stored as
            // "EN".
            d->setTextValue(QStringLiteral("en"));
            d->accept();
        });
        okno->NaplnPodleOsnovy();
    }
    const QStringList uctyCJ = radkyFirmy(QStringLiteral("select distinct JAZYK from UC32"));
    EXPECT_EQ(uctyCJ, QStringList({"EN"})) << program.odpovedi().texts().join('\n').toStdString();
    EXPECT_EQ(radkyFirmy(QStringLiteral("select count(*) from UC32 where UCET < '500000' or UCET > '699999' or UCET <> UCETSUM")),
              QStringList({"0"}));
    // The check above rules out accounts outside 500000 to 699999; equal counts then show that
    // none of the chart's accounts in that range was left out.
    EXPECT_EQ(radkyFirmy(QStringLiteral("select count(*) from UC32")),
              radkyFirmy(QStringLiteral("select count(*) from HC01 where UCET between '500000' and '699999'")));
    EXPECT_GT(okno->CRDBGrid1->model()->rowCount(), 0);
}
