// The code lists cached by the module forms, reached by the list code's first
// letter: one value of a row, the row count, and the reload after the list
// changed in the firm database; on the accounting form's real lists.
#include <gtest/gtest.h>
#include <vector>
#include "accounting/formu01.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/ciselniky.h"
#include "shared/firmatest.h"
#include "shared/context/modulforma.h"
#include "stock/forms01.h"

namespace {

// The two forms registered here decide what the tests can reach: lists beginning with H or V
// answer from u, those beginning with S from s, and a list beginning with M has no owner. The
// expected 9, -1 and nullptr for MC02 rest on that, so registering a further form in SetUp would
// change them.
class CiselnikyTest : public firmatest::FirmaTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the rows below are written to the firm database and the
        // forms then read their lists from it.
        FirmaTest::SetUp();
        pridejDph(QStringLiteral("A21"), QStringLiteral("Základní sazba"));
        pridejDph(QStringLiteral("B12"), QStringLiteral("Snížená sazba"));
        // The three rows overlap in both keys, so a lookup that ignored one of them would give a
        // wrong name: QA with 2 must give "Přijaté druhé", while QB with 2 must find nothing
        // although each half exists in some row.
        for (const auto& [typ, kod, nazev] : std::vector<std::tuple<QString, int, QString>>{
                 {QStringLiteral("QA"), 1, QStringLiteral("Přijaté první")},
                 {QStringLiteral("QB"), 1, QStringLiteral("Vydané")},
                 {QStringLiteral("QA"), 2, QStringLiteral("Přijaté druhé")}}) {
            proved(QStringLiteral("INSERT INTO H015 (TYPKNIHY, KOD, NAZEVKNIHY) VALUES (:T, :K, :N)"), [&](db::Query& q) {
                q.ParamByName(QStringLiteral("T")).setString(typ);
                q.ParamByName(QStringLiteral("K")).setInteger(kod);
                q.ParamByName(QStringLiteral("N")).setString(nazev);
            });
        }
        u = std::make_unique<TFormU01>();
        s = std::make_unique<TFormS01>();
        // The registry gets plain pointers and the ownership stays with u and s, so both forms
        // must live as long as a test asks for a list.
        RegistrujModulovouFormu(u.get());
        RegistrujModulovouFormu(s.get());
        // With true the lists are loaded at once, so the rows above must already be written. A row
        // inserted later stays unseen until ObnovCis.
        u->NactiCiselniky(true);
    }
    void TearDown() override
    {
        // The forms go before the base fixture is taken down, in the reverse order of their
        // creation.
        s.reset();
        u.reset();
        FirmaTest::TearDown();
    }

    // Writes the table only. Called after SetUp, it leaves the cached HC06 as it was, which the
    // reload test uses.
    void pridejDph(const QString& typ, const QString& popis)
    {
        proved(QStringLiteral("INSERT INTO HC06 (TYPDPH, POPIS, S_1) VALUES (:T, :P, '1')"), [&](db::Query& q) {
            q.ParamByName(QStringLiteral("T")).setString(typ);
            q.ParamByName(QStringLiteral("P")).setString(popis);
        });
    }

    std::unique_ptr<TFormU01> u;
    std::unique_ptr<TFormS01> s;
};

// One lookup and everything it must leave behind: the state, the value and the message.
struct HodnotaCase {
    const char* nazev;
    QString predtim;   // a row found in the same list first (for "#"); empty = none
    QString kod, klic1, klic2, pole;
    // 0 means the row was found, 1 no such row, 2 that the current row has no such field, and 9
    // that no registered form holds the list. A 0 alone does not promise a value: a row found by
    // its key without the asked field also gives 0, with an empty value.
    uint8_t stav;
    QString hodnota;
    bool zprava;       // "Neznámý číselník - " and the code shown
};

TEST_F(CiselnikyTest, ValueOfOneFieldOfOneRow)
{
    const std::vector<HodnotaCase> cases = {
        {"found", {}, "HC06", "A21", {}, "TYPDPH", 0, "A21", false},
        {"other field of the row", {}, "HC06", "B12", {}, "POPIS", 0, "Snížená sazba", false},
        {"blanks and case ignored", {}, "HC06", "  a21 ", {}, "POPIS", 0, "Základní sazba", false},
        {"no such row", {}, "HC06", "Z99", {}, "TYPDPH", 1, {}, false},
        {"row found, no such field", {}, "HC06", "A21", {}, "NENI", 0, {}, false},
        {"current row", "B12", "HC06", "#", {}, "POPIS", 0, "Snížená sazba", false},
        {"current row, no such field", "B12", "HC06", "#", {}, "NENI", 2, {}, false},
        {"second key", {}, "H015", "QA", "2", "NAZEVKNIHY", 0, "Přijaté druhé", false},
        {"second key trimmed, in lower case", {}, "H015", "qb", " 1 ", "NAZEVKNIHY", 0, "Vydané", false},
        {"second key not there", {}, "H015", "QB", "2", "NAZEVKNIHY", 1, {}, false},
        {"stock list without the row", {}, "SC02", "1", {}, "NAZEV", 1, {}, false},
        {"list of a module whose form is not there", {}, "MC02", "1", {}, "NAZEV", 9, {}, true},
        {"list that no form holds", {}, "XY01", "1", {}, "NAZEV", 9, {}, true},
    };
    for (const HodnotaCase& c : cases) {
        SCOPED_TRACE(c.nazev);
        odpovedi.clear();
        // Neither 77 nor the text below is expected by any case, so a call that leaves one of its
        // outputs untouched fails the test.
        uint8_t stav = 77;
        QString hodnota = QStringLiteral("předtím");
        if (!c.predtim.isEmpty()) {
            // This lookup puts the cached list on the row that "#" then reads. It asks for the
            // same field as the case itself, and passes even for NENI, because a keyed lookup
            // gives 0 once the row is found.
            VratHodnotuCis(c.kod, c.predtim, {}, c.pole, stav, hodnota);
            ASSERT_EQ(stav, 0);
        }
        VratHodnotuCis(c.kod, c.klic1, c.klic2, c.pole, stav, hodnota);
        EXPECT_EQ(stav, c.stav);
        EXPECT_EQ(hodnota, c.hodnota);
        if (c.zprava) EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Neznámý číselník - ") + c.kod});
        else EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join(u'|').toStdString();
    }
}

TEST_F(CiselnikyTest, FoundRowStaysCurrent)
{
    uint8_t stav = 0;
    QString hodnota;
    VratHodnotuCis(QStringLiteral("HC06"), QStringLiteral("B12"), {}, QStringLiteral("TYPDPH"), stav, hodnota);
    ASSERT_EQ(stav, 0);
    // The lookup moves the form's own table and not a copy, so code that walks u->HC06 must expect
    // its cursor to change after VratHodnotuCis.
    EXPECT_EQ(u->HC06.FieldByName(QStringLiteral("TYPDPH")).AsString(), QStringLiteral("B12"));
}

TEST_F(CiselnikyTest, RowCountOfTheCachedList)
{
    // A count of 0 is a known list without rows, -1 a list without an owner. H015 and SC02 are
    // compared with a count from the database, as they may hold more rows than this fixture wrote.
    const struct {
        QString kod;
        int pocet;
    } cases[] = {
        {"HC06", 2},
        {"H015", cislo(QStringLiteral("SELECT COUNT(*) FROM H015"))},
        {"HC01", 0},
        {"HC10", 0},    // loaded at its first use
        {"SC02", cislo(QStringLiteral("SELECT COUNT(*) FROM SC02"))},   // the stock's list, the standard movement types
        {"MC02", -1},
        {"XY01", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kod.toStdString());
        EXPECT_EQ(VratPocetCis(c.kod), c.pocet);
    }
    // Unlike VratHodnotuCis, the count tells of an unknown list by its result alone and shows no
    // message.
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(CiselnikyTest, ListsLeftClosedAtStartUpLoadAtFirstUse)
{
    // SetUp has already loaded the lists, so they are reset first; HC06 would otherwise be open
    // before anything asked for it.
    u->ResetCis();
    u->NactiCiselniky(false);
    EXPECT_FALSE(u->HC06.isActive());
    EXPECT_EQ(VratPocetCis(QStringLiteral("HC06")), 2);
    EXPECT_TRUE(u->HC06.isActive());
}

TEST_F(CiselnikyTest, ReloadSeesTheChangeInTheDatabase)
{
    pridejDph(QStringLiteral("C00"), QStringLiteral("Osvobozeno"));
    uint8_t stav = 0;
    QString hodnota;
    VratHodnotuCis(QStringLiteral("HC06"), QStringLiteral("C00"), {}, QStringLiteral("POPIS"), stav, hodnota);
    EXPECT_EQ(stav, 1);
    // The table now has three rows, but the answer still comes from the two cached ones.
    EXPECT_EQ(VratPocetCis(QStringLiteral("HC06")), 2);

    ObnovCis(QStringLiteral("HC06"));
    EXPECT_EQ(VratPocetCis(QStringLiteral("HC06")), 3);
    VratHodnotuCis(QStringLiteral("HC06"), QStringLiteral("C00"), {}, QStringLiteral("POPIS"), stav, hodnota);
    EXPECT_EQ(stav, 0);
    EXPECT_EQ(hodnota, QStringLiteral("Osvobozeno"));
    // Loaded in the order of the key.
    u->HC06.First();
    EXPECT_EQ(u->HC06.FieldByName(QStringLiteral("TYPDPH")).AsString(), QStringLiteral("A21"));
    u->HC06.Last();
    EXPECT_EQ(u->HC06.FieldByName(QStringLiteral("TYPDPH")).AsString(), QStringLiteral("C00"));

    // Reloading a list that has no owner does nothing and says nothing.
    ObnovCis(QStringLiteral("XY01"));
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(CiselnikyTest, OwnerChosenByTheFirstLetter)
{
    EXPECT_EQ(VlastnikCis(QStringLiteral("HC06")), u.get());
    EXPECT_EQ(VlastnikCis(QStringLiteral("V021")), u.get());
    EXPECT_EQ(VlastnikCis(QStringLiteral("SC02")), s.get());
    EXPECT_EQ(VlastnikCis(QStringLiteral("MC02")), nullptr);   // the payroll form is not registered here
}

TEST_F(CiselnikyTest, AListRegisteredWithItsOwnSelectIsCachedThroughIt)
{
    proved(QStringLiteral("INSERT INTO V021 (ZAKAZKA, NAZEV, NAZEVZAK) VALUES (2, 'Otevřená', 'Oprava')"), [](db::Query&) {});
    proved(QStringLiteral("INSERT INTO V021 (ZAKAZKA, NAZEV, DATPRE) VALUES (1, 'Předaná', CURRENT_DATE)"),
           [](db::Query&) {});
    // The name is given in lower case and must still serve V021 below.
    RegistrujDotazCiselniku(QStringLiteral("v021"), QStringLiteral("SELECT ZAKAZKA, NAZEV FROM V021 WHERE DATPRE IS NULL"));
    MemTable t;
    NactiCis(t, QStringLiteral("V021"), QStringLiteral("ZAKAZKA"));
    // Of the two orders only number 2 has no DATPRE, so the select's condition leaves one row.
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("Otevřená"));
    EXPECT_FALSE(t.hasField(QStringLiteral("NAZEVZAK")));
    // Every other list keeps all its rows and columns.
    NactiCis(t, QStringLiteral("HC06"), QStringLiteral("TYPDPH"));
    // The same table is loaded again, and the earlier content is replaced: two rows and not three,
    // with the fields of HC06.
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_TRUE(t.hasField(QStringLiteral("POPIS")));
}

TEST_F(CiselnikyTest, LoaderRefusesNamesThatAreNoPlainNames)
{
    MemTable t;
    // Names of tables and columns cannot be bound as parameters, so the loader checks both; here
    // the list's name is wrong, and in the next call the key's.
    EXPECT_THROW(NactiCis(t, QStringLiteral("HC06 X"), QStringLiteral("TYPDPH")), db::DbError);
    EXPECT_THROW(NactiCis(t, QStringLiteral("HC06"), QStringLiteral("TYPDPH;1=1--")), db::DbError);
}

} // namespace
