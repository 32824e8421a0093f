// What the start reads of the modules' parameters: the rows of the modules it
// loads, all in one query; nothing of the payroll but the two columns its menu
// rule needs, nothing of the production and the assets. Those modules'
// parameters load when their first window wants them, and then they are those
// of the firm's row as it stands then.
#include <gtest/gtest.h>
#include <QStringList>
#include "assets/formi01.h"
#include "assets/formi11.h"
#include "assets/ti001.h"
#include "payroll/formm01.h"
#include "payroll/formm12.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/db/preparedlog.h"
#include "platform/db/query.h"
#include "production/formv01.h"
#include "production/formv11.h"
#include "production/tv001.h"
#include "shared/records/paramrow.h"
#include "shared/startup/formh02.h"
#include <QRegularExpression>
#include <QHeaderView>
#include <QTableWidget>
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

// The statements prepared while `prace` runs, by their text.
QStringList pripravene(const std::function<void()>& prace)
{
    db::recordPrepared(true);
    struct Konec {
        ~Konec() { db::recordPrepared(false); }
    } konec;
    prace();
    QStringList texty;
    for (const db::PreparedText& p : db::preparedTexts()) texty << QString::fromUtf8(p.text).simplified();
    return texty;
}

} // namespace

TEST(StartParametru, TheRowsAreReadInOneQueryAndThePayrollWaitsForItsFirstWindow)
{
    // the installation's first start made before what is counted
    { UzivatelskyProgram prvni; }
    std::unique_ptr<UzivatelskyProgram> program;
    const QStringList start = pripravene([&] { program = std::make_unique<UzivatelskyProgram>(); });
    program->odpovedi().clear();
    ASSERT_TRUE(FormM01);

    // no parameter table read by a statement of its own
    for (const char* t : {"U001", "U002", "S001", "S002", "V001", "I001", "D001", "K001", "M001", "M002"})
        for (const QString& s : start)
            EXPECT_FALSE(s.startsWith(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t)), Qt::CaseInsensitive))
                << s.toStdString();
    // the rows of the modules loaded, together
    const QStringList spolecne = start.filter(QStringLiteral("PARAM_LOAD_ROW_"));
    ASSERT_EQ(spolecne.size(), 1) << start.join(QLatin1Char('\n')).toStdString();
    for (const char* t : {"U001", "U002", "S001", "S002", "K001"})
        EXPECT_TRUE(spolecne.front().contains(QStringLiteral("JOIN %1 ").arg(QLatin1String(t)))) << t;
    // of the payroll only the menu rule's columns
    for (const char* t : {"M001", "M002", "MS05", "MC01", "MC07"})
        for (const QString& s : start)
            if (s.contains(QLatin1String(t), Qt::CaseInsensitive))
                EXPECT_EQ(s, QStringLiteral("select SPRAVCEMZDY, VYPVYK from M001")) << t;
    EXPECT_TRUE(FormM01->ParametryCekaji());

    // the wage window opens with the payroll of the firm's row
    const QStringList okno = pripravene([&] {
        ASSERT_TRUE(program->menu({QStringLiteral("Mzdy"), QStringLiteral("Výpočet mezd")}));
    });
    ASSERT_TRUE(program->okno<TFormM12>());
    EXPECT_FALSE(FormM01->ParametryCekaji());
    EXPECT_FALSE(okno.filter(QStringLiteral("SELECT * FROM M001"), Qt::CaseInsensitive).isEmpty());
    EXPECT_EQ(testsupport::radky(DataModule1->pFIBDBData, QStringLiteral("select ROK * 100 + MES, VYPVYK from M001")),
              QStringList{QStringLiteral("%1|%2").arg(TM001.ObdobiMzdy).arg(TM001.VypVyk)});
    EXPECT_GT(TM001.ObdobiMzdy, 0);
    EXPECT_EQ(testsupport::radky(DataModule1->pFIBDBData, QStringLiteral("select count(*) from M002 where CU = %1")
                                                               .arg(TH002.LanCisloPC)),
              QStringList{QStringLiteral("1")});
    EXPECT_TRUE(program->odpovedi().texts().isEmpty()) << program->odpovedi().texts().join(QLatin1Char('|')).toStdString();
}

namespace {

// Through an attachment of its own to the firm database, as another
// workstation of the firm: writes the parameter rows of a new firm as a
// module's loading writes them (each table's row with its defaults), then runs
// the statements, and commits.
struct RadekModulu {
    const char* tabulka;
    std::function<void(ParamRow&)> vychozi;
};
void jinaStanice(const std::vector<RadekModulu>& radky, const QStringList& prikazy)
{
    db::Database jina;
    jina.connect({}, DataModule1->pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
    {
        db::Transaction t(jina);
        t.start();
        for (const RadekModulu& r : radky)
            (void)readOrInsertRow(t, {.table = r.tabulka, .newRow = NewRow::EveryColumn, .defaults = r.vychozi});
        for (const QString& sql : prikazy) {
            db::Query q(t, sql);
            q.ExecQuery();
        }
        t.commit();
    }
    jina.disconnect();
}

// The header texts of a grid's columns.
QStringList zahlavi(const QTableWidget* g)
{
    QStringList t;
    for (int c = 0; c < g->columnCount(); ++c)
        if (const QTableWidgetItem* i = g->horizontalHeaderItem(c)) t << i->text();
    return t;
}

} // namespace

TEST(StartParametru, ProductionAndAssetsLoadAtTheirFirstWindowWithWhatAnotherWorkstationWroteMeanwhile)
{
    { UzivatelskyProgram prvni; }
    std::unique_ptr<UzivatelskyProgram> program;
    const QStringList start = pripravene([&] { program = std::make_unique<UzivatelskyProgram>(); });
    program->odpovedi().clear();
    ASSERT_TRUE(FormV01 && FormI01);
    // the start reads no row of theirs, alone or in the joint query
    for (const QString& s : start)
        for (const char* t : {"V001", "I001", "D001"})
            EXPECT_FALSE(s.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(t)),
                                                       QRegularExpression::CaseInsensitiveOption)))
                << s.toStdString();
    EXPECT_TRUE(FormV01->ParametryCekaji());
    EXPECT_TRUE(FormI01->ParametryCekaji());

    // Another workstation opens the modules after this start, which writes
    // their rows of a new firm, and changes them: the prices of the jobs with
    // VAT, the asset documents' numbers typed, small assets posted no more.
    jinaStanice({{"V001", [](ParamRow& r) { TV001Rec::defaultRow(r); }},
                 {"I001", [](ParamRow& r) { TI001Rec::defaultRow(r); }},
                 {"D001", [](ParamRow& r) { TD001Rec::defaultRow(r); }}},
                {QStringLiteral("update V001 set ZAK_PCENY = 1"), QStringLiteral("update I001 set EDITDOKL = 'A'"),
                 QStringLiteral("update D001 set UCTOVAT = 'N'")});
    ASSERT_EQ(testsupport::radky(DataModule1->pFIBDBData, QStringLiteral("select ZAK_PCENY from V001")),
              QStringList{QStringLiteral("1")});

    // the job book opened first shows the prices as the row now says
    ASSERT_TRUE(program->menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* zakazky = program->okno<TFormV11>();
    ASSERT_TRUE(zakazky);
    EXPECT_FALSE(FormV01->ParametryCekaji());
    EXPECT_EQ(TV001.Zak_PCeny, 1);
    EXPECT_TRUE(zahlavi(zakazky->GridPolozky).contains(QStringLiteral("Cena s DPH")))
        << zahlavi(zakazky->GridPolozky).join(QLatin1Char('|')).toStdString();
    // the assets wait still
    EXPECT_TRUE(FormI01->ParametryCekaji());

    ASSERT_TRUE(program->menu({QStringLiteral("Majetek"), QStringLiteral("Investiční majetek")}));
    ASSERT_TRUE(program->okno<TFormI11>());
    EXPECT_FALSE(FormI01->ParametryCekaji());
    EXPECT_TRUE(TI001.EditDokl);
    EXPECT_FALSE(TD001.UCTOVAT);
    EXPECT_EQ(TI001.Rok, TH002.Rok.str().trimmed().toInt());
    EXPECT_TRUE(program->odpovedi().texts().isEmpty()) << program->odpovedi().texts().join(QLatin1Char('|')).toStdString();
}

TEST(StartParametru, AProductionRowThatCannotBeWrittenIsToldWhenTheModulesFirstWindowOpens)
{
    // the first start leaves the production's row to its first window
    { UzivatelskyProgram prvni; }
    UzivatelskyProgram program;
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    program.odpovedi().clear();
    ASSERT_TRUE(FormV01 && FormV01->ParametryCekaji());
    ASSERT_EQ(testsupport::pocet(DataModule1->pFIBDBData, QStringLiteral("select count(*) from V001")), 0);
    // Another workstation's rule refuses the row of a new firm: the job book
    // says what the start said of it before, and the program ends as it did.
    jinaStanice({}, {QStringLiteral("alter table V001 add constraint V001_TEST check (ZAK_KNIHA > 5)")});
    (void)program.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")});
    const QStringList texty = program.odpovedi().texts();
    ASSERT_FALSE(texty.isEmpty());
    EXPECT_EQ(texty.front(), QStringLiteral("Nelze otevřít tabulku nastavení modulu výroba (V001)"))
        << texty.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(AplikaceKonci());
    EXPECT_FALSE(FormV01->ParametryCekaji());
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, QStringLiteral("select count(*) from V001")), 0);
    ZrusPozadavekKonce();
}
