// The counter-documents written after their document: a transfer to
// warehouse 4 of the items of the counter type with both halves pointing at
// each other, the consumption of the produced items' components by their
// coefficients, nothing when no item qualifies, and a counter-document that
// fails waiting in the document log until it is written.
#include "oknozapisu.h"
#include "shared/codelists/cisrady.h"
#include "stock/pohyb/protidoklad.h"

namespace protidoklad_test {

using namespace zapistest;
using namespace stock::pohyb;

// A receipt of `mnoz` pieces of each item, written and committed; its number.
int64_t prijem(Okno& w, std::initializer_list<const char*> polozky, const char* mnoz)
{
    bool prvni = true;
    for (const char* p : polozky) {
        if (!prvni) w.o->pamet.S092.Append();
        prvni = false;
        w.radek(p, mnoz);
    }
    const int64_t doklad = w.cisloDoHlavy();
    MemTable& h = w.o->pamet.S091;
    h.Post();
    EXPECT_TRUE(w.zapis().zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
    return doklad;
}

TEST(Protidoklad, ATransferCounterTypeWritesBothHalvesPointingAtEachOther)
{
    Okno w("10");
    ASSERT_TRUE(w.o);
    testsupport::proved(data(), "update or insert into SC04 (SKLAD, NAZEV) values (4, 'Sklad 4') matching (SKLAD)");
    polozka("T1");
    polozka("T2");
    polozka("JINA");
    testsupport::proved(data(), "update S010 set CISKV = 82 where CISLO in ('T1', 'T2')");
    const int64_t doklad = prijem(w, {"T1", "T2", "JINA"}, "3");
    const int pred = radky(data(), "select count(*) from S021").value(0).toInt();

    const VysledekProtidokladu v = ZapisProtidoklad(data(), u("82"), doklad);
    ASSERT_EQ(v.stav, VysledekProtidokladu::Stav::Zapsan) << v.zprava.toStdString();
    EXPECT_EQ(v.zprava, u("Byl zapsán doklad ") + QString::number(v.doklad) + u(" (Dp = 82) !"));
    const QString vydej = QString::number(v.doklad);
    const QStringList hlavy = radky(data(), u("select DOKLAD, DP, TYPDP, DODLIST, NAZEV1 from S021 where DOKLAD <> %1 order by DOKLAD").arg(doklad));
    ASSERT_EQ(hlavy.size(), 2);
    const QString prijemPP = hlavy[1].section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(hlavy, (QStringList{vydej + u("|82|PV|") + prijemPP + u("|"), prijemPP + u("|42|PP|") + vydej + u("|")}));
    EXPECT_EQ(radky(data(), u("select DOKLAD, RADEK, DP, TYPDP, DRUHDP, SKLAD, ANAL, CISLO, MNOZ, CENA, KC, BZ from S022"
                              " where DOKLAD in (%1, %2) order by DOKLAD, RADEK").arg(vydej, prijemPP)),
              (QStringList{vydej + u("|1|82|PV|3|1|4|T1|3|30|90|A"), vydej + u("|2|82|PV|3|1|4|T2|3|30|90|A"),
                           prijemPP + u("|1|42|PP|1|4|1|T1|3|30|90|A"), prijemPP + u("|2|42|PP|1|4|1|T2|3|30|90|A")}));
    EXPECT_EQ(radky(data(), u("select TEXT, DP from S071 where DOKLAD in (%1, %2) order by DOKLAD").arg(vydej, prijemPP)),
              (QStringList{u("Zápis automatické převodky k příjemce|82"), u("Zápis automatické převodky k příjemce|42")}));
    EXPECT_EQ(radky(data(), "select count(*) from S021").value(0).toInt(), pred + 2);

    // a document none of whose items has the counter type: nothing, and nothing said
    const VysledekProtidokladu nic = ZapisProtidoklad(data(), u("81"), doklad);
    EXPECT_EQ(nic.stav, VysledekProtidokladu::Stav::Nic);
    EXPECT_TRUE(nic.zprava.isEmpty());
    EXPECT_EQ(radky(data(), "select count(*) from S021").value(0).toInt(), pred + 2);
}

TEST(Protidoklad, TheProducedItemsComponentsAreConsumedByTheirCoefficients)
{
    Okno w("10");
    ASSERT_TRUE(w.o);
    for (const char* c : {"VYR1", "VYR2", "VYR3", "M6", "M7", "M0"}) polozka(c);
    testsupport::proved(data(), "insert into S012 (CISLO, POLOZKA, TYP, KOEF, SKLAD) values ('VYR1', 'M6', '6', 0.5, 1)");
    testsupport::proved(data(), "insert into S012 (CISLO, POLOZKA, TYP, KOEF, SKLAD) values ('VYR1', 'M7', '7', 4, 1)");
    testsupport::proved(data(), "insert into S012 (CISLO, POLOZKA, TYP, KOEF, SKLAD) values ('VYR2', 'M0', '7', 0, 1)");
    testsupport::proved(data(), "insert into S012 (CISLO, POLOZKA, TYP, KOEF, SKLAD) values ('VYR2', 'M6', '3', 2, 1)");
    // the components lie on their cards at 30 a piece: they go out at that average
    testsupport::proved(data(), "update S011 set MNOZ = 100, KMNOZ = 3000 where CISLO in ('M6', 'M7', 'M0')");
    const int64_t doklad = prijem(w, {"VYR1", "VYR2", "VYR3"}, "10");

    const VysledekProtidokladu v = ZapisProtidoklad(data(), u("61"), doklad);
    ASSERT_EQ(v.stav, VysledekProtidokladu::Stav::Zapsan) << v.zprava.toStdString();
    const QString c = QString::number(v.doklad);
    EXPECT_EQ(radky(data(), u("select RADEK, DP, TYPDP, DRUHDP, CISLO, MNOZ, KC, ZAKAZKA from S022 where DOKLAD = %1 order by RADEK").arg(c)),
              (QStringList{u("1|61|SP|2|M6|5|150|1"), u("2|61|SP|2|M7|2.5|75|1"), u("3|61|SP|2|M0|10|300|2")}));
    EXPECT_EQ(radky(data(), u("select TYPDP, NAZEVDO, FAKTURA, DODLIST, KCBD2, FAKTCELK from S021 where DOKLAD = %1").arg(c)),
              QStringList{u("SP|spotřeba materiálu k výrobě|") + QString::number(doklad) + u("|") + QString::number(doklad) + u("|525|525")});
    EXPECT_EQ(radky(data(), u("select TEXT from S071 where DOKLAD = %1").arg(c)),
              QStringList{u("Zápis automatické výdejky k výrobě výrobků")});
}

// The rules of a counter-document's lines.
TEST(Protidoklad, KindReceivingTypeJobAndComponentQuantityRules)
{
    for (const auto& [typ, druh] : {std::pair{"NA", 1}, std::pair{"VY", 1}, std::pair{"PP", 1}, std::pair{"PV", 3},
                                    std::pair{"SP", 2}, std::pair{"A", 2}, std::pair{"Y,P", 2}, std::pair{"", 2}})
        EXPECT_EQ(DruhDpProtidokladu(u(typ)), druh) << typ;
    EXPECT_EQ(DpPrijmuProtidokladu(u("82")), u("42"));
    EXPECT_EQ(DpPrijmuProtidokladu(u("X")), u("41"));
    for (const auto& [cislo, zakazka] : {std::pair{"1509999999", 200}, std::pair{"860123", 190}, std::pair{"ABC0001234", 1234},
                                         std::pair{"ABCDEFGHIJ", 200}, std::pair{"AB", 200}})
        EXPECT_EQ(ZakazkaProtidokladu(u(cislo)), zakazka) << cislo;
    const struct {
        const char *typ, *koef, *mnoz;
    } pripady[] = {{"6", "0.5", "5"}, {"8", "3", "30"}, {"7", "4", "2.5"}, {"9", "8", "1.25"}, {"7", "0", "10"}, {"6", "0", "10"}};
    for (const auto& c : pripady) EXPECT_EQ(MnozstviSlozky(kc("10"), u(c.typ), kc(c.koef)), kc(c.mnoz)) << c.typ << " " << c.koef;
}

// A counter-document the database refuses leaves the written document alone
// and waits; written later, it waits no more.
TEST(Protidoklad, AFailedCounterDocumentWaitsAndIsWrittenWhenOfferedAgain)
{
    Okno w("10");
    ASSERT_TRUE(w.o);
    testsupport::proved(data(), "update or insert into SC04 (SKLAD, NAZEV) values (4, 'Sklad 4') matching (SKLAD)");
    polozka("C1");
    testsupport::proved(data(), "update S010 set CISKV = 82 where CISLO = 'C1'");
    const int64_t doklad = prijem(w, {"C1"}, "2");
    testsupport::proved(data(), "create exception E_S022_PV 'transfer lines refused'");
    testsupport::proved(data(), "create trigger S022_PV for S022 active before insert position 9 as"
                                " begin if (new.DP = '82') then exception E_S022_PV; end");
    const VysledekProtidokladu v = ZapisProtidoklad(data(), u("82"), doklad);
    EXPECT_EQ(v.stav, VysledekProtidokladu::Stav::Selhal);
    EXPECT_EQ(v.zprava, u("Chyba při zápisu automatické příjemky !"));
    EXPECT_EQ(radky(data(), "select count(*) from S021"), QStringList{u("1")});
    ASSERT_EQ(CekajiciProtidoklady(data()).size(), 1);
    EXPECT_EQ(CekajiciProtidoklady(data()).first().doklad, doklad);
    EXPECT_EQ(CekajiciProtidoklady(data()).first().dp2, u("82"));
    // failing again, it still waits once
    ZapisProtidoklad(data(), u("82"), doklad);
    EXPECT_EQ(CekajiciProtidoklady(data()).size(), 1);

    testsupport::proved(data(), "drop trigger S022_PV");
    const VysledekProtidokladu znovu = ZapisProtidoklad(data(), u("82"), doklad);
    EXPECT_EQ(znovu.stav, VysledekProtidokladu::Stav::Zapsan);
    EXPECT_TRUE(CekajiciProtidoklady(data()).isEmpty());
    EXPECT_EQ(radky(data(), "select count(*) from S021"), QStringList{u("3")});
}

} // namespace protidoklad_test
