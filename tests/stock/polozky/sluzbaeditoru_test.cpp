// The item editor's data work without the editor: the alternative items
// written as one piece of work or not at all, and the composed names, whose
// templates name tables and columns that must be checked before anything is read.
#include <gtest/gtest.h>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "stock/polozky/dalsipolozky.h"
#include "stock/polozky/sluzbaeditoru.h"
#include "stock/polozky/sluzbapolozek.h"
#include "shared/context/datamodule1.h"
#include "stock/sluzby/chyba.h"

using testsupport::UzivatelskyProgram;

namespace {

// The number is the length of a string column and 0 for the other types. Both the load and the
// write of the alternative items work on a table of this layout.
const MemFieldSpec kP012[] = {
    {"ID", MemFieldType::LargeInt, 0},     {"CISLO", MemFieldType::String, 30},   {"POLOZKA", MemFieldType::String, 30},
    {"NAZEV", MemFieldType::String, 30},   {"POPIS", MemFieldType::String, 100},  {"MJ", MemFieldType::String, 3},
    {"TYP", MemFieldType::String, 1},      {"KOEF", MemFieldType::Currency, 0},   {"SKLAD", MemFieldType::SmallInt, 0},
    {"ZPUSZAOK", MemFieldType::SmallInt, 0}, {"NASOBEK", MemFieldType::SmallInt, 0}, {"CISPOLS", MemFieldType::String, 30},
};

// The item's alternative items as the editor reads them.
void nactiAlternativni(MemTable& p012, const QString& cislo)
{
    // The failure cases below load into the same table again and again, so the fields are cleared
    // and defined afresh before each opening.
    p012.clearFields();
    p012.addFields(kP012);
    p012.Open();
    // The transaction is local to this function, so it is gone before the caller starts the work
    // that writes.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    stock::NactiAlternativniEditoru(tr, cislo, p012);
}

// Changes the memory table only; S012 sees the row when ZapisAlternativni runs. CISLO is left
// unset, as the owning item is passed to that call. An empty `polozka` makes a row without an
// item.
void pridej(MemTable& p012, const QString& polozka, const char* typ)
{
    p012.Append();
    p012.FieldByName(QStringLiteral("POLOZKA")).setAsString(polozka);
    p012.FieldByName(QStringLiteral("TYP")).setAsString(QLatin1String(typ));
    p012.FieldByName(QStringLiteral("KOEF")).setAsCurrency(Currency::fromInt(2));
    p012.Post();
}

// Gives the stored rows as one text, such as "B/3 C/1". The order by POLOZKA makes it comparable
// whatever the order of writing; KOEF is not part of it.
QString alternativni(const QString& cislo)
{
    return pdt::radky(QStringLiteral("select POLOZKA || '/' || TYP from S012 where CISLO = '%1' order by POLOZKA").arg(cislo))
        .join(QLatin1Char(' '));
}

}   // namespace

TEST(SluzbaEditoru, AlternativeItemsAreWrittenAsOnePieceOfWorkOrNotAtAll)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    pdt::uloz({pdt::polozka(QStringLiteral("A")), pdt::polozka(QStringLiteral("B")), pdt::polozka(QStringLiteral("C")),
               QStringLiteral("insert into S012 (CISLO, POLOZKA, TYP, KOEF) values ('A', 'C', '1', 1)")});
    MemTable p012(QStringLiteral("P012"));
    nactiAlternativni(p012, QStringLiteral("A"));
    ASSERT_EQ(p012.RecordCount(), 1);
    // The insert above sets no NAZEV, so this checks a name that the row did not bring itself.
    EXPECT_EQ(p012.FieldByName(QStringLiteral("NAZEV")).AsString(), pdt::u("Zboží"));

    // A row added, and one left without its item, which is not kept.
    pridej(p012, QStringLiteral("B"), "3");
    pridej(p012, QString(), "1");
    TUkonKnihy u;
    // The table is captured by reference, so the work writes the rows it holds when it runs, not
    // those of this moment.
    u.prace = [&](TTransakceKnihy& t) { stock::ZapisAlternativni(t.rok, QStringLiteral("A"), p012); };
    u.zprava = pdt::u("Změnu alternativních položek se nepodařilo zapsat !");
    EXPECT_TRUE(stock::ProvedUkonSluzby(DataModule1->pFIBDBData, u, u.tabulkaChyby).hotovo());
    // Three rows were in memory: C loaded, B added and the one without an item. Two are stored.
    EXPECT_EQ(alternativni(QStringLiteral("A")), QStringLiteral("B/3 C/1"));

    // A work that fails after its statements leaves the rows as they were, with
    // the work's message, or the piece's own when the work names none; a
    // refusal is told apart from a failure.
    struct Pripad {
        const char* nazev;
        std::function<void()> chyba;
        TVysledekUkonu::Stav stav;
        QString zprava;
    };
    const Pripad pripady[] = {
        {"database", [] { throw db::DbError(QStringLiteral("lock conflict"), -901); },
         TVysledekUkonu::Stav::Selhalo, u.zprava},
        {"message", [] { throw TChybaKnihy(pdt::u("Položka je zamčena !"), QStringLiteral("S012 locked")); },
         TVysledekUkonu::Stav::Selhalo, pdt::u("Položka je zamčena !")},
        {"refusal", [] { throw TOdmitnutiUkonu(pdt::u("Nelze !")); }, TVysledekUkonu::Stav::Odmitnuto, pdt::u("Nelze !")},
    };
    for (const Pripad& c : pripady) {
        // Loading again drops the unsaved row of the previous case and starts from the stored B
        // and C. With A added, a work wrongly kept would read "A/2 B/3 C/1" below.
        nactiAlternativni(p012, QStringLiteral("A"));
        pridej(p012, QStringLiteral("A"), "2");
        // The copy keeps the message of `u`, which the database case expects back; only the work
        // is replaced.
        TUkonKnihy v = u;
        v.prace = [&](TTransakceKnihy& t) {
            // The write has to come before the throw, otherwise unchanged rows would prove nothing
            // about undoing it.
            stock::ZapisAlternativni(t.rok, QStringLiteral("A"), p012);
            c.chyba();
        };
        const TVysledekUkonu r = stock::ProvedUkonSluzby(DataModule1->pFIBDBData, v, v.tabulkaChyby);
        EXPECT_EQ(r.stav, c.stav) << c.nazev;
        EXPECT_EQ(r.zprava, c.zprava) << c.nazev;
        // The error text is filled for a refusal too, although that one is thrown with a single
        // text.
        EXPECT_FALSE(r.chyba.isEmpty()) << c.nazev;
        EXPECT_EQ(alternativni(QStringLiteral("A")), QStringLiteral("B/3 C/1")) << c.nazev;
    }
}

TEST(SluzbaEditoru, ComposedTextsCheckEveryTableAndColumnBeforeReading)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    pdt::uloz({pdt::polozka(QStringLiteral("P1")),
               QStringLiteral("update S010 set STAT2 = 'MI', INFO1 = '205' where CISLO = 'P1'"),
               QStringLiteral("insert into SC09 (DRUH, KOD, NAZEV) values ('2', 'MI', 'Michelin')")});
    MemTable polozka(QStringLiteral("S010"));
    ASSERT_TRUE(NaplnFieldDefs(polozka, QStringLiteral("S010")));
    polozka.Open();
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    // The number is found despite its spaces and small letters. The failed search for P2 that
    // follows must leave the loaded record in place, as the templates below read from it.
    ASSERT_TRUE(stock::NactiPolozku(tr, QStringLiteral(" p1 "), polozka));
    EXPECT_FALSE(stock::NactiPolozku(tr, QStringLiteral("P2"), polozka));
    ASSERT_EQ(polozka.RecordCount(), 1);

    struct Pripad {
        const char* sablona;
        bool platna;
        const char* vysledek;   // the text, or the reason
    };
    // In the first template DRUH is matched with 2 and KOD with the item's STAT2, "MI", which
    // gives "Michelin"; INFO1 gives "205", and R16, being no column, stays as text. A lookup
    // without a row is valid and gives an empty text, while one bad part refuses the whole
    // template. Names appear in capitals in the reasons.
    const Pripad pripady[] = {
        {"#NAZEV#SC09#DRUH#2#KOD#@STAT2; ;INFO1; ;R16", true, "Michelin 205 R16"},
        {"#NAZEV#SC09#KOD#XX", true, ""},
        {"#NAZEV#NENI#KOD#MI", false, "neznámá tabulka \"NENI\""},
        {"#NAZEV#S010) or (1=1#KOD#MI", false, "neznámá tabulka \"S010) OR (1=1\""},
        {"#NEMA#SC09#KOD#MI", false, "neznámý sloupec \"NEMA\" tabulky SC09"},
        {"#NAZEV#SC09##x#KOD#MI", false, "druhý klíč bez prvního v \"#NAZEV#SC09##x#KOD#MI\""},
        {"INFO1;#NAZEV#SC09#KOD#@NENI", false, "neznámý sloupec položky \"NENI\""},
    };
    for (const Pripad& c : pripady) {
        // The text starts filled so that the lookup without a row must really empty it, not just
        // leave it alone.
        QString text = QStringLiteral("předchozí"), chyba;
        const bool ok = stock::SestavTextPolozky(tr, polozka, QString::fromUtf8(c.sablona), text, chyba);
        EXPECT_EQ(ok, c.platna) << c.sablona;
        EXPECT_EQ(ok ? text : chyba, QString::fromUtf8(c.vysledek)) << c.sablona;
    }
}

TEST(SluzbaEditoru, EachPriceKindHasItsColumnOfTheItem)
{
    // "C10" must not be taken for C1 by its beginning; a code without a column gives an empty
    // name.
    const std::pair<const char*, const char*> pripady[] = {
        {"C0", "PCENA"}, {"C8", "PCENAD"}, {"C1", "PCENA1"}, {"C5", "PCENA5"},
        {"C6", ""},      {"C9", ""},       {"C10", ""},      {"X1", ""},     {"", ""}};
    for (const auto& [druh, sloupec] : pripady)
        EXPECT_EQ(stock::SloupecDruhuCeny(QString::fromLatin1(druh)), QString::fromLatin1(sloupec)) << druh;
}
