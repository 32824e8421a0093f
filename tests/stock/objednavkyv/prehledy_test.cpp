// The overviews of the orders issued: the statement each entry makes (its
// whole text and its bound values), the report it prints on, and the rows it
// finds in a firm with open, delivered, settled and template orders.
#include <gtest/gtest.h>
#include <stdexcept>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "stock/objednavkyv/prehledyobjednavekv.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_prehledy_test {

using namespace cesta;
namespace objv = stock::objednavkyv;

// Sets only the entry, the sort and the period of 2026, and leaves the other inputs as a new
// ZadaniPrehleduV has them. The period is why the bound values expected below start with
// Datum1=2026-01-01 Datum2=2026-12-31.
objv::ZadaniPrehleduV zadani(int tisk, int trideni = 0)
{
    objv::ZadaniPrehleduV z;
    z.tisk = tisk;
    z.trideni = trideni;
    z.datum1 = QDate(2026, 1, 1);
    z.datum2 = QDate(2026, 12, 31);
    return z;
}

// Joins the bound parameters into one text in the order the statement holds them, so a comparison
// checks names, values and order together. Dates are written in ISO form: a term of 1 April 2026
// reads Termin1=2026-04-01.
QString hodnoty(const objv::DotazPrehleduV& d)
{
    QStringList r;
    for (const auto& [n, v] : d.parametry)
        r << n + "=" + (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
    return r.join(QLatin1Char(' '));
}

// The head columns shared by entries 2, 4 and 5. Entries 0 and 3 spell out their own, because they
// place or compute DatPotvrz differently.
const QStringList kHlavaE = {
    u("select A.EVIDCIS, A.NAZEVDO, A.DATUM, A.DatVyriz, A.TERMIN, A.DatPotvrz, A.ZPUSODBERU,"),
    u("       A.Misto,"),
};
// Both ends of the period belong to it, so an order dated 31 December 2026 is still found.
const QString kObdobi = u(" where (A.Datum >= :Datum1) and (A.Datum <= :Datum2)");
// Templates are told apart by their number alone: 9990000001 of the row tests falls out here,
// whatever its state or date.
const QString kBezVzoru = u("   and (A.EvidCis < 9990000000)");

// Each overview with the inputs that change it: the statement line by line,
// the values bound and the report.
TEST(PrehledyObjednavekV, EachEntryMakesItsStatement)
{
    struct Pripad {
        const char* nazev;
        objv::ZadaniPrehleduV z;
        QStringList radky;
        QString hodnoty;
        QString sestava;
    };
    std::vector<Pripad> pripady;
    {
        // The lines of the open orders of book 1 for items described "pozink", with prices.
        auto z = zadani(0, 1);
        // Where lines are listed this choice adds two conditions, an unsettled head and a quantity
        // not yet delivered in full. A line with 5 ordered and 5 delivered drops out even though
        // its order is open.
        z.nevyrizene = true;
        // Adds the line with B.Cena, B.CenaCM, A.Mena and B.Poznamka2 to the select, and the C at
        // the end of the report's name.
        z.ceny = true;
        // A lower bound without an upper one asks for equality. With both given, as for the
        // warehouses below, the condition becomes a range with its ends included.
        z.kniha1 = u("1");
        // The typed text is bound in capitals and compared with the capitals of the column, so
        // pozink is bound as POZINK and finds "M8 pozink" anywhere in the description.
        z.popis = u("pozink");
        z.sklad1 = u("1");
        z.sklad2 = u("3");
        pripady.push_back({"lines", z,
                           {u("select A.EVIDCIS, A.NAZEVDO, A.DATUM, A.TERMIN, A.ZPUSODBERU,"),
                            u("       B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.MNOZOBJ, B.MNOZDOD, C.JK, A.DatPotvrz,"),
                            u("       B.Cena, B.CenaCM, A.Mena, B.Poznamka2,"),
                            u("       (select sum(MnozRez) from S011 where Cislo = B.Cislo and Sklad = B.Sklad) as MnozRez,"),
                            u("       C.CarKod as EAN"),
                            u("  from S044 B join S043 A on A.EVIDCIS = B.EVIDCIS"),
                            u("              left join S010 C on C.Cislo = B.Cislo"),
                            kObdobi, kBezVzoru,
                            u("   and (A.DATVYRIZ is null)"),
                            u("   and (B.MNOZOBJ > B.MNOZDOD)"),
                            u("   and (A.Kniha = :Kniha1)"),
                            u("   and (B.Sklad >= :Sklad1)"),
                            u("   and (B.Sklad <= :Sklad2)"),
                            u("   and (upper(B.Popis collate PXW_CSY) containing :Popis)"),
                            u(" order by A.NazevDO, A.EvidCis, B.Radek")},
                           u("Datum1=2026-01-01 Datum2=2026-12-31 Kniha1=1 Sklad1=1 Sklad2=3 Popis=POZINK"),
                           u("TVYOBJ02C")});
    }
    {
        // Statistics of the open orders: heads only, the lines asked through existence.
        auto z = zadani(1);
        // No line is joined here, so the choice adds only the condition on the head; quantities
        // delivered play no part.
        z.nevyrizene = true;
        // The item and the description each get a subquery of their own. An order therefore passes
        // when one of its lines has the item SROUB and another line has the description; they need
        // not be the same line.
        z.cislo1 = u("SROUB");
        z.popis = u("pozink");
        // The supplier is matched from the start of the name, unlike the description. Its value is
        // bound before Cislo1 although it is set later here: the binding follows the statement,
        // not the order of input.
        z.nazevDO = u("alfa");
        pripady.push_back({"statistics", z,
                           {u("select A.NAZEVDO, count(*) as PocetCelk,"),
                            u("       sum(case when A.DatVyriz is null then 0 else 1 end) as PocetVyriz,"),
                            u("       sum(case when A.DatVyriz is null then 1 else 0 end) as PocetNevyr,"),
                            u("       sum(case when A.DatVyriz is null then 0 else A.DatVyriz - A.Datum end) as PocetDnuVyr,"),
                            u("       max(Datum) as PoslDatVyst, max(DatVyriz) as PoslDatVyriz"),
                            u("  from S043 A"),
                            kObdobi, kBezVzoru,
                            u("   and (A.DATVYRIZ is null)"),
                            u("   and (upper(A.NazevDO collate PXW_CSY) starting :NazevDO)"),
                            u("   and (select count(*) from S044 B where B.EvidCis = A.EvidCis and B.Cislo = :Cislo1) > 0"),
                            u("   and (select count(*) from S044 B where B.EvidCis = A.EvidCis and (upper(B.Popis collate PXW_CSY) containing :Popis)) > 0"),
                            u(" group by 1")},
                           u("Datum1=2026-01-01 Datum2=2026-12-31 NazevDO=ALFA Cislo1=SROUB Popis=POZINK"),
                           u("TVYOBJ03")});
    }
    {
        // The evaluation of settled orders in a number range due on one day, by term.
        auto z = zadani(2, 2);
        z.vyrizene = true;
        z.doklad1 = u("202600001");
        z.doklad2 = u("202600009");
        // A first term without a second asks for that one day. The deliveries below give both and
        // get a range.
        z.termin1 = QDate(2026, 4, 1);
        // Each marked order gets its own parameter, and the comma stands before the second and not
        // after the first. The marks narrow the number range further; they do not replace it.
        z.oznacene = {202600001, 202600005};
        pripady.push_back({"evaluation", z,
                           kHlavaE + QStringList{
                               u("       case when A.DatVyriz is null then 0 else A.DatVyriz - A.Datum end as PocetDnuVyr,"),
                               u("       case when A.DatVyriz is null then current_date else A.DatVyriz end - cast(A.Termin as date) as PoTerminu"),
                               u("  from S043 A"),
                               kObdobi, kBezVzoru,
                               u("   and (A.DATVYRIZ is not null)"),
                               u("   and (A.EvidCis >= :Doklad1)"),
                               u("   and (A.EvidCis <= :Doklad2)"),
                               u("   and (A.Termin = :Termin1)"),
                               u("  and EVIDCIS in ("),
                               u(":Ozn1"),
                               u(",:Ozn2"),
                               u(")"),
                               u(" order by A.Termin, A.NazevDO, A.EvidCis")},
                           u("Datum1=2026-01-01 Datum2=2026-12-31 Doklad1=202600001 Doklad2=202600009 Termin1=2026-04-01 "
                             "Ozn1=202600001 Ozn2=202600005"),
                           u("TVYOBJ04")});
    }
    {
        // The deliveries by confirmed date, totals only, of the marked orders.
        auto z = zadani(3, 1);
        z.nevyrizene = true;
        // Selects the report with the S at its end.
        z.jenSoucty = true;
        // The marks are asked as B.EVIDCIS here, since both S044 and S043 have that column and the
        // bare name used by the evaluation would be ambiguous in the join.
        z.oznacene = {202600003};
        // The range is asked of A.Termin, while the date shown and sorted by is DatPotvrz with the
        // term as its substitute. An order confirmed for May with a term in April is thus still
        // found. In "order by 6, 2, 11" the numbers are column positions: that date, the supplier
        // and B.POPIS, so a column moved in the select changes the sort.
        z.termin1 = QDate(2026, 4, 1);
        z.termin2 = QDate(2026, 4, 30);
        pripady.push_back({"deliveries", z,
                           {u("select A.EVIDCIS, A.NAZEVDO, A.DATUM, A.DatVyriz, A.TERMIN, coalesce(A.DatPotvrz, cast(A.Termin as date)) as DatPotvrz,"),
                            u("       A.ZPUSODBERU, A.Misto,"),
                            u("       B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.MNOZOBJ, B.MNOZDOD, B.Cena, B.CenaCM, C.Cena as S010Cena,"),
                            u("       (select sum(MnozRez) from S011 where Cislo = B.Cislo and Sklad = B.Sklad) as MnozRez,"),
                            u("       C.JK, C.CarKod as EAN"),
                            u("  from S044 B join S043 A on A.EVIDCIS = B.EVIDCIS"),
                            u("         left join S010 C on C.Cislo = B.Cislo"),
                            kObdobi, kBezVzoru,
                            u("   and (A.DATVYRIZ is null)"),
                            u("   and (B.MNOZOBJ > B.MNOZDOD)"),
                            u("   and (A.Termin >= :Termin1)"),
                            u("   and (A.Termin <= :Termin2)"),
                            u("  and B.EVIDCIS in ("),
                            u(":Ozn1"),
                            u(")"),
                            u(" order by 6, 2, 11")},
                           u("Datum1=2026-01-01 Datum2=2026-12-31 Termin1=2026-04-01 Termin2=2026-04-30 Ozn1=202600003"),
                           u("TVYOBJ05S")});
    }
    // The common beginning of entries 4 and 5, up to where the chosen conditions start. S011 is
    // joined on item and warehouse together, so a line meets the card of its own warehouse; on the
    // item alone a line would repeat for each warehouse holding it. The left joins keep lines that
    // have no card.
    const QStringList dodavatel = kHlavaE + QStringList{
        u("       B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.MNOZOBJ, B.MNOZDOD, B.Cena, B.CenaCM, C.Cena as S010Cena,"),
        u("       D.Zust, D.MnozRez, A.CisloObj, A.ZpusDopr,"),
        u("       C.JK, C.CarKod as EAN"),
        u("  from S044 B join S043 A on A.EVIDCIS = B.EVIDCIS"),
        u("         left join S010 C on C.Cislo = B.Cislo"),
        u("         left join S011 D on D.Cislo = B.Cislo and D.Sklad = B.Sklad"),
        kObdobi, kBezVzoru};
    {
        // Lines are listed, yet the warehouse and the name are asked through existence. One
        // matching line lets the order through, and its other undelivered lines come along. The B
        // inside the subquery is its own and hides the joined one.
        auto z = zadani(4, 2);
        z.nevyrizene = true;
        // The capitals must cover letters with diacritics too: šroub is bound as ŠROUB.
        z.nazev = u("šroub");
        z.sklad1 = u("2");
        pripady.push_back({"by supplier", z,
                           dodavatel + QStringList{
                               u("   and (A.DATVYRIZ is null)"),
                               u("   and (B.MNOZOBJ > B.MNOZDOD)"),
                               u("   and (select count(*) from S044 B where B.EvidCis = A.EvidCis and B.Sklad = :Sklad1) > 0"),
                               u("   and (select count(*) from S044 B where B.EvidCis = A.EvidCis and (upper(B.Nazev collate PXW_CSY) starting :Nazev)) > 0"),
                               u(" order by A.Termin, A.EvidCis, B.Radek")},
                           u("Datum1=2026-01-01 Datum2=2026-12-31 Sklad1=2 Nazev=ŠROUB"),
                           u("TVYOBJ06")});
    }
    {
        // By supplier and item: unsettled orders keep every line of theirs.
        auto z = zadani(5, 1);
        z.nevyrizene = true;
        // Both bounds stand in one subquery, so a single line has to lie between A and M. In two
        // subqueries an order with only the items 9 and Z could pass, one line meeting each bound.
        z.cislo1 = u("A");
        z.cislo2 = u("M");
        z.kniha1 = u("2");
        z.kniha2 = u("4");
        pripady.push_back({"by supplier and item", z,
                           dodavatel + QStringList{
                               u("   and (A.DATVYRIZ is null)"),
                               u("   and (A.Kniha >= :Kniha1)"),
                               u("   and (A.Kniha <= :Kniha2)"),
                               u("   and (select count(*) from S044 B where B.EvidCis = A.EvidCis and B.Cislo >= :Cislo1 and B.Cislo <= :Cislo2) > 0"),
                               u(" order by A.NazevDO, B.Cislo, A.EvidCis, B.Radek")},
                           u("Datum1=2026-01-01 Datum2=2026-12-31 Kniha1=2 Kniha2=4 Cislo1=A Cislo2=M"),
                           u("TVYOBJ07")});
    }
    // The statement is compared as a list of lines, so their order counts as well. A failure
    // prints the whole SQL along with the name of the case.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QString chyba;
        const objv::DotazPrehleduV d = objv::DotazPrehleduObjednavekV(p.z, &chyba);
        EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        EXPECT_EQ(d.radky, p.radky) << d.sql().toStdString();
        EXPECT_EQ(hodnoty(d), p.hodnoty);
        EXPECT_EQ(objv::SestavaPrehleduV(p.z), p.sestava);
    }
}

// The report variants, and the parameters the report prints of the entry.
TEST(PrehledyObjednavekV, ReportVariantsAndParameters)
{
    // Prices matter to entries 0 and 4, totals to entry 3. The last case sets both flags on the
    // statistics and still expects the plain name.
    struct Pripad { int tisk; bool ceny, soucty; const char* sestava; };
    for (const Pripad& p : {Pripad{0, false, false, "TVYOBJ02"}, Pripad{0, true, false, "TVYOBJ02C"},
                            Pripad{3, false, false, "TVYOBJ05"}, Pripad{3, false, true, "TVYOBJ05S"},
                            Pripad{4, false, false, "TVYOBJ06"}, Pripad{4, true, false, "TVYOBJ06C"},
                            Pripad{1, true, true, "TVYOBJ03"}}) {
        auto z = zadani(p.tisk);
        z.ceny = p.ceny;
        z.jenSoucty = p.soucty;
        EXPECT_EQ(objv::SestavaPrehleduV(z), QLatin1String(p.sestava)) << p.tisk;
    }
    // The report gets fifteen values by position, and an input left out stays as an empty text so
    // that the later ones keep their places: Alfa is the seventh, pozink the thirteenth, the
    // second term the last. Texts are passed as typed, not in capitals as they are bound.
    auto z = zadani(0);
    z.kniha1 = u("1");
    z.nazevDO = u("Alfa");
    z.popis = u("pozink");
    z.termin2 = QDate(2026, 5, 4);
    EXPECT_EQ(objv::ParametryPrehleduV(z),
              (QStringList{u("01.01.2026"), u("31.12.2026"), u("1"), "", "", "", u("Alfa"), "", "", "", "", "", u("pozink"), "",
                           u("04.05.2026")}));
}

// A book, order or warehouse number that is none is refused by name and no
// statement is made.
TEST(PrehledyObjednavekV, ANumberTypedWrongIsRefused)
{
    auto z = zadani(0);
    // The apostrophe would end a text literal in SQL. The input is refused before a statement
    // exists, and the message repeats it as typed.
    z.doklad1 = u("2026'1");
    QString chyba;
    EXPECT_TRUE(objv::DotazPrehleduObjednavekV(z, &chyba).radky.isEmpty());
    EXPECT_EQ(chyba, u("Chybně zadané číslo objednávky: 2026'1"));
    // A fresh input, so that the wrong order number above cannot be what is refused. Digits
    // followed by a letter are no number either, and the check holds for the statistics, where the
    // warehouse is asked only through existence.
    z = zadani(1);
    z.sklad1 = u("1x");
    chyba.clear();
    EXPECT_TRUE(objv::DotazPrehleduObjednavekV(z, &chyba).radky.isEmpty());
    EXPECT_EQ(chyba, u("Chybně zadané číslo skladu: 1x"));
}

// The firm of the row tests: Alfa's open order 202600001 (SROUB "M8 pozink"
// 10 ordered, 4 delivered; MATICE delivered in full), Beta's order 202600002
// settled, Alfa's order 202600003 of another book, a template of Alfa.
void naplnFirmu()
{
    // No card is put into S011, which is why ZUST comes out empty in the overview by supplier.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ) values ('SROUB', 'Šroub', 'M8 pozink', 'ks')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ) values ('MATICE', 'Matice', 'M8', 'ks')"));
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, TERMIN) values (202600001, 1, '2026-03-02', 'Alfa a.s.', '2026-04-01')"));
    // Settled 10 days after its date and 3 days after its term; the evaluation expects these as
    // POCETDNUVYR and POTERMINU.
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DATVYRIZ, TERMIN) values (202600002, 1, '2026-03-03', 'Beta s.r.o.', '2026-03-13', '2026-03-10')"));
    // Has neither a term nor a confirmed date, so the deliveries show it with an empty date.
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (202600003, 2, '2026-03-04', 'Alfa a.s.')"));
    // Shares Alfa's name, the period and the unsettled state with the real orders, so a lost
    // number condition would show up as a third order of Alfa.
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, STAV) values (9990000001, 1, '2026-03-01', 'Alfa a.s.', 'Vzor')"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MNOZOBJ, MNOZDOD) values (202600001, 1, 1, 'SROUB', 'Šroub', 'M8 pozink', 10, 4)"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MNOZOBJ, MNOZDOD) values (202600001, 2, 1, 'MATICE', 'Matice', 'M8', 5, 5)"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MNOZOBJ, MNOZDOD) values (202600002, 1, 1, 'MATICE', 'Matice', 'M8', 3, 3)"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MNOZOBJ, MNOZDOD) values (202600003, 1, 2, 'SROUB', 'Šroub', 'M8 pozink', 7, 0)"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MNOZOBJ, MNOZDOD) values (9990000001, 1, 1, 'SROUB', 'Šroub', 'M8 pozink', 99, 0)"));
}

// Reads an overview within a read of the firm and returns each row as the chosen fields joined by
// a bar, in the order read. What the read reports about finding rows goes to nalezeno when the
// caller asks for it; an exception from the read passes through to the caller.
QStringList cti(const objv::ZadaniPrehleduV& z, const QStringList& pole, bool* nalezeno = nullptr)
{
    MemTable t(QStringLiteral("PREHLED"));
    const bool n = VCteniFirmy([&](db::Transaction& tr) { return objv::NactiPrehledObjednavekV(tr, z, t); });
    if (nalezeno) *nalezeno = n;
    QStringList r;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList radek;
        for (const QString& f : pole) radek << t.FieldByName(f).AsString().trimmed();
        r << radek.join(QLatin1Char('|'));
    }
    return r;
}

// Each overview read from the firm: templates never count; the unsettled
// choice drops delivered lines where the overview lists lines and only
// settled heads where it lists heads; the description is looked for in the
// line's description.
TEST(PrehledyObjednavekV, EachOverviewFindsItsRows)
{
    UzivatelskyProgram p;
    naplnFirmu();
    struct Pripad {
        const char* nazev;
        objv::ZadaniPrehleduV z;
        QStringList pole, radky;
    };
    std::vector<Pripad> pripady;
    auto z = zadani(0);
    pripady.push_back({"all lines", z, {"EVIDCIS", "RADEK"}, {}});
    // Entry 0 sorts by the line number but does not select it, so the item stands for the line.
    // SROUB before MATICE shows the order of lines within the order, not the alphabet.
    pripady.back().pole = {"EVIDCIS", "CISLO"};
    pripady.back().radky = {"202600001|SROUB", "202600001|MATICE", "202600002|MATICE", "202600003|SROUB"};
    // The case before holds its own copy of z, so changing z here leaves it as it was. Of the four
    // lines two remain: MATICE of 202600001 is delivered in full and 202600002 is settled.
    z.nevyrizene = true;
    pripady.push_back({"unsettled lines", z, {"EVIDCIS", "CISLO", "MNOZOBJ", "MNOZDOD"}, {"202600001|SROUB|10|4", "202600003|SROUB|7|0"}});
    z = zadani(0);
    z.popis = u("pozink");
    pripady.push_back({"by description", z, {"EVIDCIS", "CISLO"}, {"202600001|SROUB", "202600003|SROUB"}});
    z = zadani(0);
    // Small letters find 'Šroub' through the capitals on both sides. Two orders have such a line;
    // warehouse 2 leaves only 202600003.
    z.nazev = u("šr");
    z.sklad1 = u("2");
    pripady.push_back({"by name and warehouse", z, {"EVIDCIS", "CISLO"}, {"202600003|SROUB"}});
    z = zadani(1);
    z.nevyrizene = true;
    pripady.push_back({"statistics of open heads", z, {"NAZEVDO", "POCETCELK", "POCETNEVYR"}, {u("Alfa a.s.|2|2")}});
    z = zadani(1);
    // Open orders add 0 days, hence Alfa's 0. Beta's 10 is the span from 3 to 13 March.
    pripady.push_back({"statistics", z, {"NAZEVDO", "POCETCELK", "POCETVYRIZ", "POCETDNUVYR"}, {u("Alfa a.s.|2|0|0"), u("Beta s.r.o.|1|1|10")}});
    z = zadani(2);
    // Settled orders are counted to their settling date and not to current_date, so the expected 3
    // days past the term do not depend on the day the test runs.
    z.vyrizene = true;
    pripady.push_back({"evaluation of settled", z, {"EVIDCIS", "POCETDNUVYR", "POTERMINU"}, {"202600002|10|3"}});
    z = zadani(2, 1);
    // The list of marks sets no order of rows. Alfa's 202600003 comes before Beta's lower number
    // because of the sort chosen.
    z.oznacene = {202600003, 202600002};
    pripady.push_back({"evaluation of the marked", z, {"EVIDCIS"}, {"202600003", "202600002"}});
    z = zadani(3, 1);
    z.nevyrizene = true;
    // The empty date sorts before a filled one. Order 202600001 has no confirmed date either and
    // shows its term, 1 April, instead.
    pripady.push_back({"deliveries", z, {"EVIDCIS", "CISLO", "DATPOTVRZ"}, {"202600003|SROUB|", "202600001|SROUB|01.04.2026"}});
    z = zadani(4, 1);
    z.nevyrizene = true;
    z.kniha1 = u("1");
    pripady.push_back({"by supplier of book 1", z, {"NAZEVDO", "EVIDCIS", "CISLO", "ZUST"}, {u("Alfa a.s.|202600001|SROUB|")}});
    z = zadani(5, 1);
    z.nevyrizene = true;
    // MATICE of 202600001 stays although it is delivered in full, since this entry asks only the
    // head. Within a supplier the item sorts before the order number, so both SROUB lines stand
    // together.
    pripady.push_back({"by supplier and item", z, {"NAZEVDO", "CISLO", "EVIDCIS"},
                       {u("Alfa a.s.|MATICE|202600001"), u("Alfa a.s.|SROUB|202600001"), u("Alfa a.s.|SROUB|202600003")}});
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Starts as the opposite of what is expected, so the value has to come from the read; the
        // empty period below starts from true for the same reason.
        bool nalezeno = false;
        EXPECT_EQ(cti(c.z, c.pole, &nalezeno), c.radky);
        EXPECT_TRUE(nalezeno);
    }
    // nothing in the period: nothing found
    z = zadani(0);
    // The firm's orders are all dated March 2026, so the year before holds none.
    z.datum1 = QDate(2025, 1, 1);
    z.datum2 = QDate(2025, 12, 31);
    bool nalezeno = true;
    EXPECT_TRUE(cti(z, {"EVIDCIS"}, &nalezeno).isEmpty());
    EXPECT_FALSE(nalezeno);
    // a number typed wrong reaches no statement
    z = zadani(2);
    // What the statement builder reports as a message, the reading turns into an exception, so a
    // refused input cannot be taken for an overview without rows.
    z.kniha1 = u("x");
    EXPECT_THROW(cti(z, {"EVIDCIS"}), std::invalid_argument);
}

} // namespace objednavkyv_prehledy_test
