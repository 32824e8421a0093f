// The cached code lists load when first read, not during the start: a row
// written after the program started is there at the list's first look-up,
// and a later edit reaches the cache through its reload.
#include <gtest/gtest.h>
#include "platform/db/query.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "support/uzivatel.h"

namespace {

void zapisDoCiselniku(db::Database& d, const QString& sql)
{
    db::Transaction t(d);
    db::Query q(t, sql);
    q.ExecQuery();
    t.commit();
}

} // namespace

TEST(OdlozeneCiselniky, AListWrittenAfterTheStartIsReadAsItIsAtItsFirstLookUp)
{
    testsupport::UzivatelskyProgram program;
    db::Database& firma = program.instalace().dm().pFIBDBData;
    program.odpovedi().clear();
    struct Pripad {
        const char* kod;      // the cached list
        const char* zapis;    // a row written once the main window is up
        const char* klic;
        const char* nazev;    // its name as the list shows it
        const char* oprava;   // a later edit of that row, and the name it gives
        const char* novyNazev;
    };
    const Pripad pripady[] = {
        {"SC04", "insert into SC04 (SKLAD, NAZEV, UZEL) values (47, 'Sklad po startu', 1)", "47", "Sklad po startu",
         "update SC04 set NAZEV = 'Přejmenovaný sklad' where SKLAD = 47", "Přejmenovaný sklad"},
        {"SC01", "insert into SC01 (SK, NAZEV) values ('Q7', 'Skupina po startu')", "Q7", "Skupina po startu",
         "update SC01 set NAZEV = 'Jiná skupina' where SK = 'Q7'", "Jiná skupina"},
        {"HC07", "insert into HC07 (FORMAUHR, NAZEV) values ('Q', 'Nová úhrada')", "Q", "Nová úhrada",
         "update HC07 set NAZEV = 'Jiná úhrada' where FORMAUHR = 'Q'", "Jiná úhrada"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        zapisDoCiselniku(firma, QString::fromUtf8(p.zapis));
        uint8_t stav = 99;
        QString nazev;
        VratHodnotuCis(QLatin1String(p.kod), QLatin1String(p.klic), QString(), QStringLiteral("NAZEV"), stav, nazev);
        EXPECT_EQ(stav, 0);
        EXPECT_EQ(nazev.trimmed(), QString::fromUtf8(p.nazev));
        EXPECT_GT(VratPocetCis(QLatin1String(p.kod)), 0);
        // Loaded now, the cache keeps its copy until the list is reloaded after an edit.
        zapisDoCiselniku(firma, QString::fromUtf8(p.oprava));
        VratHodnotuCis(QLatin1String(p.kod), QLatin1String(p.klic), QString(), QStringLiteral("NAZEV"), stav, nazev);
        EXPECT_EQ(nazev.trimmed(), QString::fromUtf8(p.nazev));
        ObnovCis(QLatin1String(p.kod));
        VratHodnotuCis(QLatin1String(p.kod), QLatin1String(p.klic), QString(), QStringLiteral("NAZEV"), stav, nazev);
        EXPECT_EQ(stav, 0);
        EXPECT_EQ(nazev.trimmed(), QString::fromUtf8(p.novyNazev));
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(u'|').toStdString();
}
