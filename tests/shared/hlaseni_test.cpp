// The one report of a failed piece of work: the change-log error row, the
// error in the application log, and the message unless the caller speaks itself.
#include <gtest/gtest.h>
#include <QDateTime>
#include "platform/ui.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "sysdb_support.h"

using namespace sysdbtest;

TEST(HlaseniChyby, ChangeLogRowLogLineAndMessageOnce)
{
    struct Pripad {
        QString zprava;
        QStringList zobrazeno;
    };
    const Pripad pripady[] = {
        {QStringLiteral("Nelze uložit předlohu FAKTURA"), {QStringLiteral("Nelze uložit předlohu FAKTURA")}},
        {QString(), {}},   // the caller shows its own text
    };
    Instalace ins;
    for (const Pripad& p : pripady) {
        ui::Responder r;
        proved(ins.datDb(), {"delete from H005"});
        const qsizetype radkuLogu = LogRadky().size();

        HlasChybu(QStringLiteral("HS07"), QStringLiteral("FAKTURA"), QStringLiteral("H02.UlozPredlohu"), p.zprava,
                  QStringLiteral("lock conflict on no wait transaction"));

        EXPECT_EQ(radky(ins.datDb(), "select TABULKA, KLICE, ZMENA, POPISZMENY, SEZNAMZMEN from H005"),
                  QStringList{"HS07|FAKTURA|H02.UlozPredlohu|" + p.zprava + "|lock conflict on no wait transaction"});
        ASSERT_EQ(LogRadky().size(), radkuLogu + 1);
        EXPECT_TRUE(LogRadky().last().contains(QStringLiteral("lock conflict on no wait transaction")));
        EXPECT_EQ(r.texts(), p.zobrazeno);
    }
}
