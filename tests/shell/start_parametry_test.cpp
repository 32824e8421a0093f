// What the start reads of the modules' parameters: the rows of the modules it
// loads, all in one query; nothing of the payroll but the two columns its menu
// rule needs. The payroll's parameters load when its first window wants them,
// and then they are those of the firm's row.
#include <gtest/gtest.h>
#include <QStringList>
#include "payroll/formm01.h"
#include "payroll/formm12.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/db/preparedlog.h"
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
    for (const char* t : {"U001", "U002", "S001", "S002", "V001", "I001", "D001", "K001"})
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
