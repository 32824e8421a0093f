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
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/formuc1.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "reports/nahled.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhdl.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace {

// The rows a template file of the program folder inserts into its list.
int radkuVzoru(const QString& soubor, const QString& tabulka)
{
    QFile f(testsupport::binDir() + QStringLiteral("/updatedb/") + soubor);
    if (!f.open(QIODevice::ReadOnly)) return -1;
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
        qputenv("XDG_CONFIG_HOME", (dir_.path() + QStringLiteral("/.config")).toLocal8Bit());
    }
    ~JinyDomov()
    {
        qputenv("HOME", home_);
        if (xdg_.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", xdg_);
    }

private:
    QTemporaryDir dir_;
    QByteArray home_, xdg_;
};

} // namespace

TEST(CiselnikyUcetnictvi, TheFirstStartFillsTheChartOfAccountsAndTheVatTypesFromTheTemplates)
{
    testsupport::UzivatelskyProgram program{testsupport::UzivatelskyProgram::VlastniPrvniStart{}};
    const int uctu = radkuVzoru(QStringLiteral("HC012016_vzor1.sql"), QStringLiteral("HC01"));
    const int typuDph = radkuVzoru(QStringLiteral("HC062015.sql"), QStringLiteral("HC06"));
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
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* nahled = qobject_cast<TFormSestP*>(w);
            ASSERT_TRUE(nahled);
            nahledOtevren = true;
            nahled->ActionSave->trigger();
            QTest::keyClick(nahled, Qt::Key_Escape);
        });
        skript.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHDL*>(w);
            ASSERT_TRUE(d);
            nabidnutyNazev = d->Edit1->text();
            nabidnutaSlozka = d->Edit2->text();
            d->Edit2->clear();
            testsupport::pis(d->Edit2, cil.path());
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        okno->CRDBGrid1->setFocus();
        program.klavesa(Qt::Key_F6);
    }
    ASSERT_TRUE(nahledOtevren);
    EXPECT_EQ(nabidnutyNazev, QStringLiteral("Účtová_osnova"));
    EXPECT_TRUE(QFileInfo(nabidnutaSlozka).isDir()) << nabidnutaSlozka.toStdString();
    // Nothing is left behind in the work folder.
    EXPECT_EQ(QDir(prace).entryList(QDir::Files), predTiskem);

    const QString pdf = cil.filePath(QStringLiteral("Účtová_osnova.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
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
