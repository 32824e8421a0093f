// The rights the start reads: the main menu's take effect on the first screen,
// the books' at the first check that asks for one, both as the template and
// the user's own rows stood when the start read them; a later reading (a
// change of user or of firm) replaces all of them.
#include <gtest/gtest.h>
#include <QAction>
#include <QDate>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "shell/formh01.h"
#include "stock/knihadokladu/forms13.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

using testsupport::UzivatelskyProgram;

namespace {

// Rows written into the installation's databases before the program starts:
// the template in the system database, the administrator's own in the firm's.
void zapisPredStartem(testsupport::ZkusebniInstalace& inst, const QStringList& vzor, const QStringList& vlastni)
{
    const auto zapis = [](const QString& soubor, const QStringList& prikazy) {
        db::Database d;
        d.connect({}, soubor, testsupport::dbUser(), testsupport::dbPassword());
        for (const QString& p : prikazy) testsupport::proved(d, p);
        d.disconnect();
    };
    zapis(inst.dataDir() + QStringLiteral("sys/syst.fdb"), vzor);
    zapis(inst.dataDir() + QStringLiteral("d00/data") + QString::number(programtime::today().year())
              + QStringLiteral(".fdb"),
          vlastni);
}

QString pravo(int cu, const char* tab, const char* kod, const char* p)
{
    return QStringLiteral("update or insert into H012 (CU, TABULKA, KOD, PRAVO) values (%1, '%2', '%3', '%4')"
                          " matching (CU, TABULKA, KOD)")
        .arg(cu)
        .arg(QLatin1String(tab), QLatin1String(kod), QLatin1String(p));
}

} // namespace

TEST(StartPrav, TheBooksRightsTakeEffectAsTheTemplateAndTheUsersRowsStoodAtTheStart)
{
    struct Pripad {
        const char* vzorF9;      // the template's right S021 F9
        const char* vlastniF9;   // the administrator's own row in the firm, or none
        bool f9;
    };
    for (const Pripad& c : {Pripad{"N", nullptr, false}, Pripad{"A", "N", false}, Pripad{"N", "A", true},
                            Pripad{"A", nullptr, true}}) {
        SCOPED_TRACE(std::string(c.vzorF9) + "/" + (c.vlastniF9 ? c.vlastniF9 : "-"));
        // The template refuses the stock movements' menu item (UCTO 13) and a
        // book's new entry (H023 F2); the firm lays its own rows over both.
        QStringList vzor{pravo(0, "S021", "F9", c.vzorF9), pravo(0, "UCTO", "13", "N"), pravo(0, "H023", "F2", "N")};
        QStringList vlastni{pravo(0, "H023", "F2", "A")};
        if (c.vlastniF9) vlastni << pravo(0, "S021", "F9", c.vlastniF9);
        UzivatelskyProgram p([&](testsupport::ZkusebniInstalace& inst) { zapisPredStartem(inst, vzor, vlastni); });
        p.odpovedi().clear();
        ASSERT_EQ(TH002.CU, 0);
        // the first screen's menu follows the template's refusal
        QAction* pohyby = p.h01().findChild<QAction*>(QStringLiteral("mnuPoh"));
        ASSERT_TRUE(pohyby);
        EXPECT_FALSE(pohyby->isEnabled());
        EXPECT_TRUE(p.h01().findChild<QAction*>(QStringLiteral("mnuUcDenik"))->isEnabled());

        // After the start the template and the firm's rows change: what the
        // start read stands until rights are read again.
        testsupport::proved(p.instalace().sysDb(), pravo(0, "S021", "F9", c.f9 ? "N" : "A"));
        testsupport::proved(p.instalace().datDb(), QStringLiteral("delete from H012 where CU = 0"));

        // the stock documents' book from the menu, and its rights
        ASSERT_TRUE(p.menu({QStringLiteral("Sklady"), QStringLiteral("Příjemky, výdejky")}));
        ASSERT_TRUE(p.okno<TFormS13>());
        EXPECT_EQ(FormH02->PravoTab(QStringLiteral("S021"), QStringLiteral("F9")), c.f9);
        EXPECT_EQ(FormH02->PravoTab(QStringLiteral("s021"), QStringLiteral("f9")), c.f9);
        EXPECT_TRUE(FormH02->PravoTab(QStringLiteral("H023"), QStringLiteral("F2")));
        EXPECT_TRUE(FormH02->PravoTab(QStringLiteral("S021"), QStringLiteral("F2")));
        // the whole table as it was read, to a reader of the table itself
        ASSERT_TRUE(FormH02->Prava && FormH02->Prava->isActive());
        ASSERT_TRUE(FormH02->Prava->Locate(QStringLiteral("Tabulka;Kod"),
                                           QVariantList{QStringLiteral("H023"), QStringLiteral("F2")},
                                           MemTable::CaseInsensitive));
        EXPECT_EQ(FormH02->Prava->FieldByName(QStringLiteral("Pravo")).AsString(), QStringLiteral("A"));

        // A new reading (as a change of firm reads) takes what the databases hold now.
        FormH02->NactiVzorPrav();
        FormH02->NactiPravaUziv();
        EXPECT_EQ(FormH02->PravoTab(QStringLiteral("S021"), QStringLiteral("F9")), !c.f9);
        EXPECT_FALSE(FormH02->PravoTab(QStringLiteral("H023"), QStringLiteral("F2")));
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    }
}

// A reading of the rights started while the last one's books' rows still wait
// drops them: nothing of the earlier reading comes back at the next check.
TEST(StartPrav, ARereadingDropsTheRowsTheLastReadingKeptAside)
{
    UzivatelskyProgram p([](testsupport::ZkusebniInstalace& inst) {
        zapisPredStartem(inst, {pravo(0, "H023", "F6", "N"), pravo(0, "S010", "F2", "N")},
                         {pravo(0, "S010", "F2", "A")});
    });
    p.odpovedi().clear();
    // nothing has asked for a book's right since the start
    testsupport::proved(p.instalace().sysDb(), QStringLiteral("delete from H012 where CU = 0 and TABULKA = 'H023'"));
    testsupport::proved(p.instalace().datDb(), QStringLiteral("delete from H012 where CU = 0"));
    FormH02->NactiVzorPrav();
    FormH02->NactiPravaUziv();
    // H023 F6 is gone from the template: allowed; S010 F2 refused by the template alone now
    EXPECT_TRUE(FormH02->PravoTab(QStringLiteral("H023"), QStringLiteral("F6")));
    EXPECT_FALSE(FormH02->PravoTab(QStringLiteral("S010"), QStringLiteral("F2")));
    ASSERT_FALSE(FormH02->Prava->Locate(QStringLiteral("Tabulka;Kod"),
                                        QVariantList{QStringLiteral("H023"), QStringLiteral("F6")},
                                        MemTable::CaseInsensitive));
}
