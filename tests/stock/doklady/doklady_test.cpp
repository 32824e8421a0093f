// The stock documents: the rules that derive a row's values, whole documents
// composed into a firm database and read back, the refusal of a line without
// its quantity, price or date or with a too long item number, and the
// document tables in a firm database of the previous version.
#include <QDir>
#include <functional>
#include <QFile>
#include <QRegularExpression>
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "shared/context/globaly.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "production/tv001.h"
#include "stock/doklady/ciziradky.h"
#include "stock/doklady/odvozeni.h"
#include "stock/doklady/sestavovac.h"
#include "stock/karty/kontext.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/qtprint.h"

using namespace stock::doklady;


namespace {

Currency K(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

} // namespace

// Each derived value of a head or line follows its table of cases.
TEST(OdvozeniDokladu, EachDerivedValueFollowsItsCases)
{
    struct Druh {
        const char* typ;
        const char* danDokl;
        int druh;
    };
    for (const Druh& d : {Druh{"PS", "0", 0}, Druh{"NA", "0", 1}, Druh{"VY", "0", 1}, Druh{"PP", "0", 1},
                          Druh{"PR", "1", 2}, Druh{"SP", "0", 2}, Druh{"PV", "0", 2}, Druh{"PR", "4", 4},
                          Druh{"IN", "4", 5}, Druh{"XY", "0", 2}})
        EXPECT_EQ(DruhDp(d.typ, d.danDokl), d.druh) << d.typ << d.danDokl;
    EXPECT_EQ(DruhDpRadku(2, "0000000100"), 3);
    EXPECT_EQ(DruhDpRadku(2, "0000000000"), 2);
    EXPECT_EQ(DruhDpRadku(1, "0000000100"), 1) << "only an issue line is marked";
    EXPECT_EQ(DruhDpRadku(2, "0001"), 2) << "a short switch text has no position 8";
    EXPECT_EQ(DruhDpPrijmu(true, 2, 4), 7);
    EXPECT_EQ(DruhDpPrijmu(true, 1, 4), 1);
    EXPECT_EQ(DruhDpPrijmu(false, 2, 4), 1);

    struct Vyvoz {
        const char* typDph;
        bool par92;
        const char *z1, *z2, *z3;
        const char* vysledek;
    };
    for (const Vyvoz& v : {Vyvoz{"910", false, "0", "0", "0", "91"}, Vyvoz{"901", true, "1", "0", "0", "91"},
                           Vyvoz{"710", false, "0", "0", "0", "71"}, Vyvoz{"415", false, "0", "0", "0", "05"},
                           Vyvoz{"440", false, "0", "0", "0", "04"}, Vyvoz{"420", false, "0", "0", "0", "02"},
                           Vyvoz{"000", true, "5", "0", "0", "02"}, Vyvoz{"000", false, "5", "6", "0", "21"},
                           Vyvoz{"000", false, "0", "6", "7", "22"}, Vyvoz{"000", false, "0", "0", "7", "23"},
                           Vyvoz{"000", false, "0", "0", "0", "00"}, Vyvoz{"900", false, "0", "0", "0", "00"}})
        EXPECT_EQ(VyvozTyp(v.typDph, v.par92, K(v.z1), K(v.z2), K(v.z3)), QString::fromLatin1(v.vysledek)) << v.typDph;

    EXPECT_EQ(KcRadku(K("250"), K("3"), "%"), K("7.5")) << "a percent line is a hundredth of price times quantity";
    EXPECT_EQ(KcRadku(K("12.345"), K("1"), "ks"), K("12.35"));
    EXPECT_EQ(KcRadku(K("0.333"), K("3"), "%"), K("0.01"));

    EXPECT_EQ(BzRadku("NA", 0, "1"), "A");
    EXPECT_EQ(BzRadku("NA", 1, "1"), "A");
    EXPECT_EQ(BzRadku("PR", 1, "1"), "N");
    EXPECT_EQ(BzRadku("PS", 2, "1"), "A");
    EXPECT_EQ(BzRadku("NA", 0, "9"), "N") << "a receipt priced later waits for its valuation";

    EXPECT_EQ(KcCelC(K("100"), K("25.125"), true, "NA", 0), K("2513"));
    EXPECT_EQ(KcCelC(K("100"), K("25.1235"), false, "PR", 0), K("2512.35"));
    EXPECT_EQ(KcCelC(K("100"), K("25"), false, "NA", 0), K("100"));
    // paid in CZK, rounded once to the firm's decimals: 1014.17 × 25.1235 = 25479.499995,
    // not 25479.5000 then 25480
    EXPECT_EQ(KcCelC(K("1014.17"), K("25.1235"), true, "NA", 0), K("25479"));
    EXPECT_EQ(KcCelC(K("1014.17"), K("25.1235"), true, "NA", 2), K("25479.50"));

    EXPECT_EQ(CuDokladu(7, 0, 1, "PR", 3), 7);
    EXPECT_EQ(CuDokladu(7, 0, 2, "PR", 3), 3);
    EXPECT_EQ(CuDokladu(0, 9, 11, "SP", 3), 9);
    EXPECT_EQ(CuDokladu(0, 0, 11, "PV", 3), 3);

    EXPECT_EQ(BfDokladu("PR", "0", false, "", false), "1");
    EXPECT_EQ(BfDokladu("PR", "1", false, "", false), "0");
    EXPECT_EQ(BfDokladu("PR", "0", true, "", false), "3");
    EXPECT_EQ(BfDokladu("NA", "0", false, "21", false), "9");
    EXPECT_EQ(BfDokladu("NA", "0", false, "", true), "9");

    EXPECT_EQ(DpPrijmu("61"), "21");
    EXPECT_EQ(DpPrijmu("P1"), "81");

    const QVariant h("H"), r("R"), s("S");
    EXPECT_EQ(UdajRadku("1", true, h, r, s), h);
    EXPECT_EQ(UdajRadku("", true, h, r, s), h) << "not a number reads as 1";
    EXPECT_EQ(UdajRadku("2", false, h, r, s), r);
    EXPECT_EQ(UdajRadku("3", false, h, r, s), s);
    EXPECT_EQ(UdajRadku("4", true, h, r, s), r);
    EXPECT_FALSE(UdajRadku("4", false, h, r, s).isValid());
    EXPECT_FALSE(UdajRadku("0", true, h, r, s).isValid());

    const CenyPred c{K("10"), K("12.1"), K("20"), K("24.2"), K("30"), K("36.3")};
    EXPECT_EQ(PCenaP(c, 1, "3"), std::make_pair(K("10"), K("12.1")));
    EXPECT_EQ(PCenaP(c, 0, "3"), std::make_pair(K("20"), K("24.2")));
    EXPECT_EQ(PCenaP(CenyPred{K("10"), K("12.1"), {}, {}, K("30"), K("36.3")}, 0, ""), std::make_pair(K("30"), K("36.3")));
    EXPECT_EQ(PCenaP(CenyPred{K("10"), K("12.1"), {}, {}, {}, {}}, 1, "7"), std::make_pair(K("10"), K("12.1")));

    EXPECT_EQ(ZmenaRadku("NA", "A1", ",B,A1,", K("1"), K("2"), K("3"), "x"), "N");
    EXPECT_EQ(ZmenaRadku("NA", "A1", "", K("1"), K("2"), K("3"), "x"), "!");
    EXPECT_EQ(ZmenaRadku("PS", "A1", "", K("1"), K("2"), K("0"), "x"), "*");
    EXPECT_EQ(ZmenaRadku("VY", "A1", "", K("2"), K("2"), K("3"), "x"), "");
    EXPECT_EQ(ZmenaRadku("PR", "A1", ",A1,", K("1"), K("2"), K("3"), "V"), "V");
}

// ---------------------------------------------------------------- documents in a firm database

namespace {

struct DokladySkladu : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        TS002.KnihaSDok = 3;
        TH002.CU = 5;
        TH002.Uzel = 1;
        proved("delete from SC02");   // the test's own movement types only
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL, STRED, ANAL, VYKON, ZAKAZKA) "
               "values ('21', 'Příjem', 'NA', '0', '1', '2', '3', '0')");
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('51', 'Prodej', 'PR', '0')");
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('61', 'Převod', 'PV', '0')");
        proved("update or insert into SC04 (SKLAD, NAZEV, UZEL, STRED, ANAL, VYKON) values (1, 'Hlavní', 1, 'S1', 'A1', 'V1') matching (SKLAD)");
        proved("insert into SC04 (SKLAD, NAZEV, UZEL) values (2, 'Pobočka', 4)");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('NAKL1', 'Doprava', 'Kč', '8', '30')");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('A100', 'Šroub', 'ks', '1', '10')");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('B200', 'Matice', 'ks', '1', '10')");
        // what the transaction's context says while the lines go in
        proved("create table KONTEXT_T (ZNAK varchar(10) character set UTF8, DOKLAD varchar(20) character set UTF8, "
               "POZNAMKA varchar(60) character set UTF8, CU varchar(10) character set UTF8)");
        proved("create trigger S022_KONTEXT_T for S022 after insert as begin "
               "insert into KONTEXT_T values (rdb$get_context('USER_TRANSACTION', 'KORVAN_ZNAK'), "
               "rdb$get_context('USER_TRANSACTION', 'KORVAN_DOKLAD'), "
               "rdb$get_context('USER_TRANSACTION', 'KORVAN_POZNAMKA'), "
               "rdb$get_context('USER_TRANSACTION', 'KORVAN_CU')); end");
    }

    // A head on `datum` and `pocet` lines of `sklad`; the caller fills the rest.
    static void hlava(PametDokladu& p, int64_t doklad, const char* dp, int sklad, int pskl = 0)
    {
        p.S091.Append();
        p.S091.FieldByName("DOKLAD").setAsInteger(doklad);
        p.S091.FieldByName("DP").setAsString(dp);
        p.S091.FieldByName("DATUM").setAsDate(QDate(2024, 3, 15));
        p.S091.FieldByName("NAZEVDO").setAsString(QStringLiteral("Železářství Novák"));
        p.S091.FieldByName("FAKTCELK").setAsCurrency(K("1210"));
        p.S091.FieldByName("KURZ").setAsCurrency(K("1"));
        p.S091.FieldByName("MENA").setAsString("CZK");
        p.S091.FieldByName("SKLAD").setAsInteger(sklad);
        p.S091.FieldByName("PSKL").setAsInteger(pskl);
        p.S091.FieldByName("STRED").setAsString("HS");
        p.S091.Post();
    }
    static void radek(PametDokladu& p, const char* cislo, const char* mj, const char* mnoz, const char* cena,
                      int sklad = 1, int radEvCis = 0, const char* typ2 = "1")
    {
        p.S092.Append();
        p.S092.FieldByName("SKLAD").setAsInteger(sklad);
        p.S092.FieldByName("CISLO").setAsString(cislo);
        p.S092.FieldByName("NAZEV").setAsString(QStringLiteral("Šroub"));
        p.S092.FieldByName("MJ").setAsString(mj);
        p.S092.FieldByName("DRUH").setAsString("1");
        p.S092.FieldByName("MNOZ").setAsCurrency(K(mnoz));
        p.S092.FieldByName("CENA").setAsCurrency(K(cena));
        p.S092.FieldByName("PCENA").setAsCurrency(K("100"));
        p.S092.FieldByName("PCENAD").setAsCurrency(K("121"));
        p.S092.FieldByName("STRED").setAsString("RS");
        p.S092.FieldByName("ANAL").setAsString("RA");
        p.S092.FieldByName("TISKPARAM").setAsString("0000000000");
        p.S092.FieldByName("RADEVCIS").setAsInteger(radEvCis);
        p.S092.FieldByName("TYP2").setAsString(typ2);
        p.S092.Post();
    }
    static void evidCislo(PametDokladu& p, int radEvCis, const char* evCislo, const char* mnoz)
    {
        p.S096.Append();
        p.S096.FieldByName("RADEVCIS").setAsInteger(radEvCis);
        p.S096.FieldByName("EVCISLO").setAsString(evCislo);
        p.S096.FieldByName("MNOZ").setAsCurrency(K(mnoz));
        p.S096.Post();
    }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
};

} // namespace

// A sale on a delivery note with a cash advance: the head, the goods lines
// (a "%" line among them), the advance row, the serial numbers and the log
// go in; the context names the document while the lines go in and is gone
// afterwards; nothing is written to S004.
TEST_F(DokladySkladu, ASaleIsComposedWholeUnderItsContext)
{
    TS003Rec s003;
    s003.Typ = "PR";
    s003.DanDokl = "0";
    s003.TypDPH = "415";
    s003.Vypis = 12;
    s003.DPH1 = 12;
    s003.DPH2 = 21;
    OknoDokladu okno;
    okno.zalohaDL = K("500");
    okno.zmena1 = "Zápis";
    okno.Memo1 = "Poznámka";
    {
        db::Transaction tr(dm.pFIBDBData);
        PametDokladu p;
        DefinujPametDokladu(tr, p);
        stock::obejdiKarty(tr, true);   // the rows as composed, not as the cards value them
        hlava(p, 1001, "51", 1);
        radek(p, "A100", "ks", "2", "50", 1, 1, "2");
        radek(p, "B200", "%", "3", "250");
        evidCislo(p, 1, "SN-1", "1");
        evidCislo(p, 1, "SN-2", "1");
        evidCislo(p, 2, "SN-X", "1");
        SestavovacDokladu s(tr, p, s003, okno);
        s.Zapis();
        EXPECT_EQ(s.pocetRadku(), 3);
        db::Query k(tr, "select rdb$get_context('USER_TRANSACTION', 'KORVAN_DOKLAD') from rdb$database");
        k.ExecQuery();
        EXPECT_TRUE(k.field(0).isNull()) << "the context is cleared at the end";
        k.Close();
        tr.commit();
    }
    EXPECT_EQ(radky("select DOKLAD, DP, TYPDP, KNIHA, OBDOBI, CU, CU2, UZEL, POL, BN, BS, BF, VYVOZ_TYP, KOEFKURZU, "
                    "VYPIS, TISKST1, TISKPROD, TEXT1, KCCELC, DPH2 from S021"),
              QStringList{"1001|51|PR|3|202403|5|0|1|2|N|N|1|05|1|12|N|N|Poznámka|1210|21"});
    EXPECT_EQ(radky("select RADEK, DOKLAD, DATUM, DP, TYPDP, DRUHDP, BZ, BS, BU, SKLAD, CISLO, MJ, MNOZ, CENA, KC, "
                    "PCENA, PCENAP, PCENAPD, STRED, TISKPARAM from S022 order by RADEK"),
              (QStringList{"1|1001|15.03.2024|51|PR|2|A|N||1|A100|ks|2|50|100|100|100|121|HS|0000000000",
                           "2|1001|15.03.2024|51|PR|2|A|N||1|B200|%|3|250|7.5|100|100|121|HS|0000000000",
                           "3|1001|15.03.2024|51|PR|2|A|N||1|9990000000|Kč|-1|0|0|500|500|500|HS|0000000000"}));
    EXPECT_EQ(radky("select NAZEV, POPIS, SK from S022 where RADEK = 3"), QStringList{"|Uhrazena záloha hotově|30"});
    EXPECT_EQ(radky("select DOKLAD, RADEK, PORADI, DP, DATPOH, OBDOBI, NAZEVDO, SKLAD, CISLO, EVCISLO, MNOZ from S023 "
                    "order by PORADI"),
              (QStringList{"1001|1|1|51|15.03.2024|202403|Železářství Novák|1|A100|SN-1|1",
                           "1001|1|2|51|15.03.2024|202403|Železářství Novák|1|A100|SN-2|1"}))
        << "only a line of serial-numbered items writes its numbers";
    EXPECT_EQ(radky("select DOKLAD, TEXT, DATUM, DP, NAZEVDO, FAKTCELK, CU from S071"),
              QStringList{"1001|Zápis|15.03.2024|51|Železářství Novák|1210|5"});
    EXPECT_EQ(radky("select distinct ZNAK, DOKLAD, POZNAMKA, CU from KONTEXT_T"),
              QStringList{"PR|1001|Železářství Novák|5"});
    if (cislo("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'S004'") > 0) {
        EXPECT_EQ(cislo("select count(*) from S004"), 0);
    }
}

// A transfer gives a second head for its receiving half and, per line, a
// receiving row of the same number carrying the value its issuing row took
// out of the card (the card's average, whatever price the line brought);
// its serial numbers are written for both halves.
TEST_F(DokladySkladu, ATransferGetsItsReceivingHalfWithTheSameLineNumbers)
{
    TS003Rec s003;
    s003.Typ = "PV";
    s003.DanDokl = "0";
    OknoDokladu okno;
    okno.DokladPP = 2002;
    okno.nazevSkladu = QStringLiteral("Hlavní");
    // the cards hold the units at 7 each with an acquisition cost of 1
    proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, PNMNOZ) values (1, 'A100', 'Šroub', 'ks', 4, 28, 1)");
    proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, PNMNOZ) values (1, 'B200', 'Matice', 'ks', 1, 7, 1)");
    {
        db::Transaction tr(dm.pFIBDBData);
        PametDokladu p;
        DefinujPametDokladu(tr, p);
        hlava(p, 2001, "61", 1, 2);
        p.S091.Edit();
        p.S091.FieldByName("OBJEDNAVKA").setAsString("OBJ-7");
        p.S091.FieldByName("CISLOOBJ").setAsString("C-9");
        p.S091.Post();
        radek(p, "A100", "ks", "4", "25", 1, 1, "3");
        radek(p, "B200", "ks", "1", "10");
        evidCislo(p, 1, "SN-1", "4");
        SestavovacDokladu(tr, p, s003, okno).Zapis();
        tr.commit();
    }
    EXPECT_EQ(radky("select DOKLAD, DP, TYPDP, DODLIST, OBJEDNAVKA, CISLOOBJ, NAZEVDO, UZEL from S021 order by DOKLAD"),
              (QStringList{"2001|61|PV||OBJ-7|C-9|Železářství Novák|1", "2002|21|PP|2001|C-9|OBJ-7|Sklad 1 - Hlavní|4"}));
    EXPECT_EQ(radky("select DOKLAD, RADEK, DP, TYPDP, DRUHDP, SKLAD, CISLO, ANAL, MNOZ from S022 order by RADEK, DOKLAD"),
              (QStringList{"2001|1|61|PV|2|1|A100|2|4", "2002|1|21|PP|1|2|A100|1|4", "2001|2|61|PV|2|1|B200|2|1",
                           "2002|2|21|PP|1|2|B200|1|1"}));
    // the receiving row carries the value its issuing row took out
    EXPECT_EQ(radky("select CENA, KC, PORIZNAK from S022 where DOKLAD = 2001 order by RADEK"),
              (QStringList{"7|28|1", "7|7|1"}));
    EXPECT_EQ(radky("select CENA, KC, PORIZNAK from S022 where DOKLAD = 2002 order by RADEK"),
              (QStringList{"7|28|1", "7|7|1"}));
    EXPECT_EQ(cislo("select count(*) from S022 V join S022 P on P.DOKLAD = 2002 and P.RADEK = V.RADEK "
                    "where V.DOKLAD = 2001 and P.CENA = V.CENA and P.KC = V.KC and P.PORIZNAK is not distinct from V.PORIZNAK "
                    "and P.BZ = V.BZ"),
              2);
    EXPECT_EQ(radky("select DOKLAD, DP, SKLAD, EVCISLO from S023 order by DOKLAD"),
              (QStringList{"2001|61|1|SN-1", "2002|21|2|SN-1"}));
}

// A receipt takes its line codes from where the movement type says, and its
// acquisition costs become cost rows; a cost the catalogue lacks becomes a
// cost item.
TEST_F(DokladySkladu, AReceiptWritesItsCostRowsAndNewCostItems)
{
    TS003Rec s003;
    s003.Typ = "NA";
    s003.DanDokl = "0";
    s003.CisDod = 77;
    OknoDokladu okno;
    {
        db::Transaction tr(dm.pFIBDBData);
        PametDokladu p;
        DefinujPametDokladu(tr, p);
        stock::obejdiKarty(tr, true);   // the rows as composed, not as the cards value them
        hlava(p, 3001, "21", 1);
        radek(p, "A100", "ks", "10", "5");
        for (const auto& [cislo, nazev, cena] : {std::tuple{"NAKL1", "Doprava", "150"}, std::tuple{"NAKL2", "Clo", "80"}}) {
            p.S093.Append();
            p.S093.FieldByName("CISLO").setAsString(cislo);
            p.S093.FieldByName("NAZEV").setAsString(nazev);
            p.S093.FieldByName("CENA").setAsCurrency(K(cena));
            p.S093.Post();
        }
        SestavovacDokladu(tr, p, s003, okno).Zapis();
        tr.commit();
    }
    EXPECT_EQ(radky("select RADEK, DRUHDP, BZ, SKLAD, CISLO, MJ, MNOZ, CENA, KC, STRED, ANAL, VYKON, TISKPARAM "
                    "from S022 order by RADEK"),
              (QStringList{"1|1|A|1|A100|ks|10|5|50|HS|RA|V1|0000000000",
                           "2|1|A|0|NAKL1|Kč|0|150|0||||0000000000",
                           "3|1|A|0|NAKL2|Kč|0|80|0||||0000000000"}));
    EXPECT_EQ(radky("select CISLO, NAZEV, MJ, SK, DRUH, CENA from S010 where CISLO starting 'NAKL' order by CISLO"),
              (QStringList{"NAKL1|Doprava|Kč|30|8|0", "NAKL2|Clo|Kč|30|8|80"}));
    // the supplier's price of the received item
    EXPECT_EQ(radky("select CISLO, CISDOD, CENA1, CENA2 from S013"), QStringList{"A100|77|5|5"});
}

// The next year's copy of a receipt carries the document's own rows only:
// no supplier price, no new cost item, no change-queue row.
TEST_F(DokladySkladu, TheNextYearsCopyLeavesTheItemMasterAlone)
{
    TS001.ObjPVnitro = 9;
    proved("update SC04 set TYP = 3 where SKLAD = 1");
    TS003Rec s003;
    s003.Typ = "PV";
    s003.DanDokl = "0";
    OknoDokladu okno;
    okno.DokladPP = 3102;
    TS003Rec prijem;
    prijem.Typ = "NA";
    prijem.DanDokl = "0";
    prijem.CisDod = 77;
    {
        db::Transaction tr(dm.pFIBDBData);
        stock::obejdiKarty(tr, true);
        PametDokladu p;
        DefinujPametDokladu(tr, p);
        hlava(p, 3001, "21", 1);
        radek(p, "A100", "ks", "10", "5");
        p.S093.Append();
        p.S093.FieldByName("CISLO").setAsString("NAKL9");
        p.S093.FieldByName("NAZEV").setAsString("Clo");
        p.S093.FieldByName("CENA").setAsCurrency(K("80"));
        p.S093.Post();
        SestavovacDokladu kopie(tr, p, prijem, OknoDokladu{});
        kopie.nastavDalsiRok(true);
        kopie.Zapis();
        PametDokladu v;
        DefinujPametDokladu(tr, v);
        hlava(v, 3101, "61", 1, 2);
        radek(v, "B200", "ks", "1", "10");
        SestavovacDokladu prevod(tr, v, s003, okno);
        prevod.nastavDalsiRok(true);
        prevod.Zapis();
        tr.commit();
    }
    EXPECT_EQ(radky("select DOKLAD, TYPDP from S021 order by DOKLAD"), (QStringList{"3001|NA", "3101|PV", "3102|PP"}));
    EXPECT_EQ(radky("select DOKLAD, RADEK, CISLO from S022 order by DOKLAD, RADEK"),
              (QStringList{"3001|1|A100", "3001|2|NAKL9", "3101|1|B200", "3102|1|B200"}));
    EXPECT_EQ(cislo("select count(*) from S013"), 0);
    EXPECT_EQ(cislo("select count(*) from S010 where CISLO = 'NAKL9'"), 0);
    EXPECT_EQ(cislo("select count(*) from HP21"), 0);
}

// A material issue charged to a job order gives each goods row its job item
// of source "SD" (a service line as kind 2, the name cut to the job's
// column); a line of another job order is charged to it, one without none.
TEST_F(DokladySkladu, AnIssueChargesItsJobOrderLineByLine)
{
    proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL, ZAKAZKA) values ('60', 'Spotřeba', 'SP', '0', '0')");
    TS003Rec s003;
    s003.Typ = "SP";
    s003.DanDokl = "0";
    {
        db::Transaction tr(dm.pFIBDBData);
        stock::obejdiKarty(tr, true);
        PametDokladu p;
        DefinujPametDokladu(tr, p);
        hlava(p, 5001, "60", 1);
        radek(p, "A100", "ks", "2", "50");
        radek(p, "B200", "ks", "1", "10");
        radek(p, "A100", "ks", "1", "50");
        p.S092.First();
        p.S092.Edit();
        p.S092.FieldByName("ZAKAZKA").setAsInteger(5);
        p.S092.FieldByName("NAZEV").setAsString(QStringLiteral("Šroub s dlouhým názvem"));
        p.S092.Post();
        p.S092.Next();
        p.S092.Edit();
        p.S092.FieldByName("ZAKAZKA").setAsInteger(7);
        p.S092.FieldByName("DRUH").setAsString("9");
        p.S092.Post();
        SestavovacDokladu(tr, p, s003, OknoDokladu{}).Zapis();
        tr.commit();
    }
    EXPECT_EQ(radky("select ZAKAZKA, TYPPOL, ZDROJ, DOKLAD, RADEK, DATUM, SKLAD, CISLO, NAZEV, MJ, MNOZ, PCENA, PCENAD "
                    "from V022 order by RADEK"),
              (QStringList{"5|1|SD|5001|1|15.03.2024|1|A100|Šroub s dlouhým|ks|2|100|121",
                           "7|2|SD|5001|2|15.03.2024|1|B200|Šroub|ks|1|100|121"}));
}

// An invoice queued for mailing replaces its unsent queue row; the address
// is the head's or the partner's, the format the partner's or "PDF".
TEST_F(DokladySkladu, AnInvoiceIsQueuedOnceWithTheHeadsOrThePartnersAddress)
{
    proved("insert into H031 (CISLO, NAZEV, ADRESAEMAIL, FORMATFAKT) values (41, 'Železářství Novák', 'novak@example.cz', 'ISDOC')");
    proved("insert into H031 (CISLO, NAZEV) values (42, 'Kovo Brno')");
    db::Transaction tr(dm.pFIBDBData);
    PametDokladu p;
    DefinujPametDokladu(tr, p);
    hlava(p, 8001, "51", 1);
    p.S091.Edit();
    p.S091.FieldByName("FAKTURA").setAsInteger(240001);
    p.S091.FieldByName("ZPUSDOPR").setAsString(QStringLiteral("Pošta"));
    p.S091.Post();
    ZapisFrontyFaktur(tr, p.S091, 5);
    ZapisFrontyFaktur(tr, p.S091, 5);
    p.S091.Edit();
    p.S091.FieldByName("FAKTURA").setAsInteger(240002);
    p.S091.FieldByName("NAZEVDO").setAsString(QStringLiteral("Kovo Brno"));
    p.S091.FieldByName("EMAIL").setAsString(QStringLiteral("sklad@kovo.cz"));
    p.S091.Post();
    ZapisFrontyFaktur(tr, p.S091, 6);
    tr.commit();
    EXPECT_EQ(radky("select FAKTURA, NAZEVDO, STAV, EMAIL, FORMATFAKT, ZPUSDOPR, CU, DATZPRAC from H083 order by FAKTURA"),
              (QStringList{"240001|Železářství Novák|0|novak@example.cz|ISDOC|Pošta|5|",
                           "240002|Kovo Brno|0|sklad@kovo.cz|PDF|Pošta|6|"}));
}

// A transfer moves an item into its conversion item of the issuing store
// (quantity times, price divided by the factor) and of the receiving store.
TEST_F(DokladySkladu, ATransferMovesAnItemIntoTheConversionItemsOfItsStores)
{
    proved("insert into S012 (CISLO, POLOZKA, TYP, KOEF, SKLAD) values ('B200', 'B200X', 'P', 2, 1)");
    proved("insert into S012 (CISLO, POLOZKA, TYP, KOEF, SKLAD) values ('B200', 'B200Y', 'P', 1, 2)");
    TS003Rec s003;
    s003.Typ = "PV";
    s003.DanDokl = "0";
    OknoDokladu okno;
    okno.DokladPP = 2012;
    {
        db::Transaction tr(dm.pFIBDBData);
        PametDokladu p;
        DefinujPametDokladu(tr, p);
        stock::obejdiKarty(tr, true);
        hlava(p, 2011, "61", 1, 2);
        radek(p, "B200", "ks", "3", "10");
        SestavovacDokladu(tr, p, s003, okno).Zapis();
        tr.commit();
    }
    EXPECT_EQ(radky("select DOKLAD, RADEK, SKLAD, CISLO, MNOZ, CENA from S022 order by DOKLAD"),
              (QStringList{"2011|1|1|B200X|6|5", "2012|1|2|B200Y|6|5"}));
}

// Fees: a sale under per-line fees gets a fee row right after its goods
// line; a receipt asking for fee totals gets one row per fee and rate after
// its lines.
TEST_F(DokladySkladu, FeesGoAsRowsAfterTheirLineOrAsTotalsAfterTheLines)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('RECFEE', 'Recyklace', 'ks', '9', '40')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('AUTFEE', 'Autorský', 'ks', '9', '40')");
    TS001.PolRecPri = "RECFEE";
    TS001.PolAutPri = "AUTFEE";
    struct Pripad {
        const char* typ;
        int zpusob;
        bool souhrn;
        const char* dp;
        QStringList radky;
    };
    const Pripad pripady[] = {
        {"PR", 111, false, "51",
         {"1|A100|3|40|120|100|121", "2|RECFEE|3|2.5|7.5|2.5|2.5", "3|B200|4|10|40|100|121", "4|AUTFEE|4|1|4|1|1"}},
        {"NA", 1, true, "21",
         {"1|A100|3|40|120|100|121", "2|B200|4|10|40|100|121", "3|RECFEE|3|2.5|7.5|2.5|2.5", "4|AUTFEE|4|1|4|1|1"}},
    };
    int64_t doklad = 6000;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.typ);
        TS001.ZpusRecPri = c.zpusob;
        TS003Rec s003;
        s003.Typ = c.typ;
        s003.DanDokl = "0";
        OknoDokladu okno;
        okno.checkBoxRecPri = c.souhrn;
        {
            db::Transaction tr(dm.pFIBDBData);
            PametDokladu p;
            DefinujPametDokladu(tr, p);
            stock::obejdiKarty(tr, true);   // the rows as composed, not as the cards value them
            hlava(p, ++doklad, c.dp, 1);
            radek(p, "A100", "ks", "3", "40");
            radek(p, "B200", "ks", "4", "10");
            p.S092.First();
            p.S092.Edit();
            p.S092.FieldByName("RECPRI").setAsCurrency(K("2.5"));
            p.S092.Post();
            p.S092.Next();
            p.S092.Edit();
            p.S092.FieldByName("AUTPRI").setAsCurrency(K("1"));
            p.S092.Post();
            SestavovacDokladu(tr, p, s003, okno).Zapis();
            tr.commit();
        }
        EXPECT_EQ(radky("select RADEK, CISLO, MNOZ, CENA, KC, PCENAP, PCENAD from S022 where DOKLAD = "
                        + QString::number(doklad) + " order by RADEK"),
                  c.radky);
    }
}

// At the cash desk an item kept in hundreds of pieces is sold by the piece:
// the line goes in hundreds, and the log says it was a cash sale.
TEST_F(DokladySkladu, ACashSaleOfAnItemKeptInHundredsGoesInHundreds)
{
    TS001.PPKodProd = 12;
    TS003Rec s003;
    s003.Typ = "PR";
    s003.DanDokl = "2";
    OknoDokladu okno;
    okno.pprodej = true;
    okno.zmena1 = "Prodej";
    {
        db::Transaction tr(dm.pFIBDBData);
        stock::obejdiKarty(tr, true);
        PametDokladu p;
        DefinujPametDokladu(tr, p);
        hlava(p, 7001, "51", 1);
        radek(p, "A100", "KS", "250", "2");
        radek(p, "B200", "KS", "3", "2");
        p.S092.First();
        p.S092.Edit();
        p.S092.FieldByName("S010MJ").setAsString("KSC");
        p.S092.Post();
        SestavovacDokladu(tr, p, s003, okno).Zapis();
        EXPECT_EQ(p.S092.RecordCount(), 2);
        p.S092.First();
        EXPECT_EQ(p.S092.FieldByName("MJ").AsString(), "KSC") << "the memory line is converted too";
        tr.commit();
    }
    EXPECT_EQ(radky("select RADEK, MJ, MNOZ, CENA, KC from S022 order by RADEK"),
              (QStringList{"1|KSC|2.5|2|5", "2|KS|3|2|6"}));
    EXPECT_EQ(radky("select TEXT from S071"), QStringList{"Prodej - pokladní prodej"});
}

// A row for a table of another owner refuses the document before any row of
// it goes in.
TEST_F(DokladySkladu, ARowForATableNotWrittenYetRefusesTheDocument)
{
    TS003Rec s003;
    s003.Typ = "PR";
    db::Transaction tr(dm.pFIBDBData);
    PametDokladu p;
    DefinujPametDokladu(tr, p);
    hlava(p, 4001, "21", 1);
    // a document paying a rental
    p.S091.Edit();
    p.S091.FieldByName("DOKLADPRON").setAsInteger(7);
    p.S091.Post();
    OknoDokladu okno;
    try {
        SestavovacDokladu(tr, p, s003, okno).Zapis();
        FAIL() << "written";
    } catch (const ChybiZapis& e) {
        EXPECT_EQ(e.tabulka(), "S027, S028");
        EXPECT_TRUE(e.text().contains(QStringLiteral("nájemní smlouvu"))) << e.text().toStdString();
    }
    db::Query q(tr, "select count(*) from S021");
    q.ExecQuery();
    EXPECT_EQ(q.field(0).AsInteger(), 0);
}

// An issue into small assets queues its goods for the register: a line once,
// at its written value, a line of serial numbers once per number; a cost line
// (a kind from 5 up) none.
// At the issue desk goods for the vending machines' card accounts (items of
// statistics "KAR") handed to a person go to the machines' system, one row
// per such line naming the person; other lines and other desks add none.
TEST_F(DokladySkladu, TheIssueDesksCardGoodsGoToTheVendingMachinesForThePerson)
{
    proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('63', 'Výdejna', 'SP', '0')");
    TS003Rec s003;
    s003.Typ = "SP";
    for (const bool pprodej : {true, false}) {
        SCOPED_TRACE(pprodej);
        proved("delete from V806");
        OknoDokladu okno;
        okno.pprodej = pprodej;
        {
            db::Transaction tr(dm.pFIBDBData);
            stock::obejdiKarty(tr, true);
            PametDokladu p;
            DefinujPametDokladu(tr, p);
            hlava(p, pprodej ? 8001 : 8002, "63", 1);
            p.S091.Edit();
            p.S091.FieldByName("CISODB").setAsInteger(4711);
            p.S091.FieldByName("DATZAPIS").setAsDateTime(QDateTime(QDate(2026, 1, 5), QTime(10, 15)));
            p.S091.Post();
            radek(p, "A100", "ks", "3", "2");
            radek(p, "B200", "ks", "5", "2");
            p.S092.Last();
            p.S092.Edit();
            p.S092.FieldByName("STAT1").setAsString("KAR");
            p.S092.FieldByName("NAZEV").setAsString(QStringLiteral("Dobití karty"));
            p.S092.Post();
            SestavovacDokladu(tr, p, s003, okno).Zapis();
            tr.commit();
        }
        EXPECT_EQ(radky("select VYDEJKA, RADEK, CISOSOBY, CISLO, NAZEV, MNOZSTVI, MJ, DATVYDEJE, DATZPRAC is null from V806"),
                  pprodej ? QStringList{QStringLiteral("8001|2|4711|B200|Dobití karty|5|ks|05.01.2026 10:15:00|True")}
                          : QStringList{});
    }
}

TEST_F(DokladySkladu, AnIssueIntoSmallAssetsQueuesItsGoodsForTheRegister)
{
    TS003Rec s003;
    s003.Typ = "SM";
    {
        db::Transaction tr(dm.pFIBDBData);
        stock::obejdiKarty(tr, true);
        PametDokladu p;
        DefinujPametDokladu(tr, p);
        hlava(p, 4001, "21", 1);
        radek(p, "A100", "KS", "2", "150");
        radek(p, "B200", "KS", "3", "10", 1, 1, "2");
        evidCislo(p, 1, "SN1", "1");
        evidCislo(p, 1, "SN2", "2");
        radek(p, "NAKL1", "KC", "1", "50");
        p.S092.Edit();
        p.S092.FieldByName("DRUH").setAsString("8");
        p.S092.Post();
        SestavovacDokladu(tr, p, s003, OknoDokladu{}).Zapis();
        tr.commit();
    }
    EXPECT_EQ(radky("select DOKLAD, DP, CISLO, NAZEV, cast(MNOZ as integer), cast(KC as integer), EVCISLO, STRED, OBDOBI "
                    "from D041 order by ID"),
              (QStringList{QStringLiteral("4001|21|A100|Šroub|2|300||RS|202403"), QStringLiteral("4001|21|B200|Šroub|1|10|SN1|RS|202403"),
                           QStringLiteral("4001|21|B200|Šroub|2|20|SN2|RS|202403")}));
}

// A line without its quantity, price or date is refused by the database and
// the refusal names the column; so is an item number longer than the column.
TEST_F(DokladySkladu, ALineWithoutItsValuesOrWithATooLongItemIsRefusedNamingTheColumn)
{
    struct Pripad {
        const char* sql;
        const char* sloupec;
    };
    const Pripad pripady[] = {
        {"insert into S022 (DOKLAD, RADEK, DATUM, MNOZ, CENA) values (1, 1, current_date, null, 5)", "\"S022\".\"MNOZ\""},
        {"insert into S022 (DOKLAD, RADEK, DATUM, MNOZ, CENA) values (1, 1, current_date, 2, null)", "\"S022\".\"CENA\""},
        {"insert into S022 (DOKLAD, RADEK, DATUM, MNOZ, CENA) values (1, 1, null, 2, 5)", "\"S022\".\"DATUM\""},
    };
    for (const Pripad& p : pripady) {
        try {
            proved(p.sql);
            ADD_FAILURE() << "accepted: " << p.sql;
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.text().contains(QString::fromLatin1(p.sloupec))) << e.text().toStdString();
        }
    }
    // the same refusals when the composer writes such a line
    TS003Rec s003;
    s003.Typ = "NA";
    for (int pripad = 0; pripad < 2; ++pripad) {
        db::Transaction tr(dm.pFIBDBData);
        PametDokladu p;
        DefinujPametDokladu(tr, p);
        hlava(p, 5001, "21", 1);
        radek(p, "A100", "ks", "1", "5");
        if (pripad == 0) {
            p.S092.Edit();
            p.S092.FieldByName("MNOZ").Clear();
            p.S092.Post();
        } else {
            p.S093.Append();
            p.S093.FieldByName("CISLO").setAsString("1234567890123456");
            p.S093.FieldByName("CENA").setAsCurrency(K("1"));
            p.S093.Post();
        }
        try {
            SestavovacDokladu(tr, p, s003, OknoDokladu{}).Zapis();
            ADD_FAILURE() << "written " << pripad;
        } catch (const db::DbError& e) {
            // A line that counts on a card is refused by the card's own check first, in words.
            const QString ocek = pripad == 0 ? QStringLiteral("nemá množství")
                                             : QStringLiteral("\"S022\".\"CISLO\": expected length 15, actual 16");
            EXPECT_TRUE(e.text().contains(ocek)) << e.text().toStdString();
        }
    }
    EXPECT_THROW(proved("insert into S022 (DOKLAD, RADEK, DATUM, MNOZ, CENA, CISLO) "
                        "values (1, 1, current_date, 1, 1, '1234567890123456')"),
                 db::DbError);
    EXPECT_EQ(cislo("select count(*) from S022"), 0);
}

// ---------------------------------------------------------------- upgrade

namespace {

const QStringList kTabulkyDokladu = {"S021", "S022", "S023", "S071"};

QStringList popisDokladu(db::Database& d)
{
    const QString tabulky = QStringLiteral("('S021', 'S022', 'S023', 'S071')");
    QStringList out = firmatest::popisTabulek(d, "in " + tabulky);
    out << testsupport::radky(d, "select RDB$RELATION_NAME, RDB$TRIGGER_NAME, RDB$TRIGGER_TYPE, "
                                 "cast(RDB$TRIGGER_SOURCE as varchar(2000)) from RDB$TRIGGERS "
                                 "where RDB$RELATION_NAME in " + tabulky + " and RDB$TRIGGER_NAME = 'S071_BI'")
        << testsupport::radky(d, "select RDB$GENERATOR_NAME from RDB$GENERATORS where RDB$GENERATOR_NAME = 'S071_ID'");
    return out;
}

} // namespace

// A firm database of the previous version gets the document tables from its
// upgrade as the template has them, also when it has some of them, and a
// second run of the script changes nothing.
TEST_F(DokladySkladu, AnOlderFirmDatabaseGetsTheDocumentTablesFromItsUpgrade)
{
    proved("drop trigger S022_KONTEXT_T");
    proved("drop table KONTEXT_T");
    QStringList ocekavane;
    {
        testsupport::TempDatabase vzor("DATA.FDB");
        ocekavane = popisDokladu(*vzor.connect());
    }
    for (const char* i : {"S021_DATUM", "S021_NAZEVDO", "S021_FAKTURA", "S021_VYPIS", "S021_OBJEDNAVKA",
                             "S022_SKLAD_CISLO", "S022_CISLO", "S022_DATUM", "S022_CISLOOBJ", "S023_SKLAD_CISLO_EVCISLO",
                             "S071_DOKLAD"})
        EXPECT_EQ(ocekavane.filter(QRegularExpression("\\|" + QString::fromLatin1(i) + "\\|0\\|0\\|")).size(), 1) << i;
    EXPECT_EQ(ocekavane.filter(QRegularExpression("^S022\\|S022_(MNOZ|CENA|DATUM)_NN\\|NOT NULL\\|")).size(), 3);

    // objects of other owners built on these tables (triggers, procedures, views) go
    // first; the upgrade makes them again
    QStringList vsechny = uvolneniTabulek(kTabulkyDokladu);
    for (const QString& t : kTabulkyDokladu) vsechny << "DROP TABLE " + t;
    vsechny << "DROP GENERATOR S071_ID";
    overUpgradZ533({
        {"none of the tables", vsechny},
        {"some of them", {"DROP TABLE S023", "DROP INDEX S021_VYPIS", "DROP TRIGGER S071_BI"}},
        {"every table", {}},
    }, popisDokladu, ocekavane);
    // the log numbers its rows from the generator
    proved("insert into S071 (DOKLAD, TEXT) values (1, 'x')");
    EXPECT_EQ(cislo("select count(*) from S071 where ID is not null"), 1);
}

// ---------------------------------------------------------------- production records of a document
namespace {

struct VyrobaDokladu : DokladySkladu {
    TV001Rec tv001 = TV001;
    void SetUp() override
    {
        DokladySkladu::SetUp();
        TV001 = TV001Rec{};
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('20', 'Příjem z výroby', 'VY', '0')");
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('62', 'Výdej do výroby', 'SP', '0')");
    }
    void TearDown() override
    {
        TV001 = tv001;
        DokladySkladu::TearDown();
    }
    // One document of type `typ` composed and committed; the composer's messages.
    QStringList zapis(const char* typ, const std::function<void(PametDokladu&)>& naplnit, bool oprava = false,
                      int64_t vydejProdeje = 0)
    {
        TS003Rec s003;
        s003.Typ = typ;
        s003.DanDokl = "0";
        OknoDokladu okno;
        okno.vydejProdeje = vydejProdeje;
        okno.zapis = !oprava;
        okno.novyDoklad = !oprava;
        okno.zmena1 = "Zápis";
        db::Transaction tr(dm.pFIBDBData);
        PametDokladu p;
        DefinujPametDokladu(tr, p);
        naplnit(p);
        SestavovacDokladu s(tr, p, s003, okno);
        s.Zapis();
        tr.commit();
        return s.hlaseni();
    }
    static void den(PametDokladu& p, const QDate& d)
    {
        p.S091.Edit();
        p.S091.FieldByName("DATSPLAT").setAsDate(d);
        p.S091.Post();
    }
    static void puvodni(PametDokladu& p, int radek)
    {
        p.S092.Edit();
        p.S092.FieldByName("PUVRAD").setAsInteger(radek);
        p.S092.Post();
    }
};

} // namespace

// A receipt from production of 8 for the day: the day's two rows of the item share it, the first
// filled to its 6, the second the rest; a sale's row of the item and another day's row take none;
// its receipt number stays the first one's when a second receipt follows; a receipt for a day
// without a row of the item changes nothing. A consumption issue for the day links the day's rows.
TEST_F(VyrobaDokladu, AReceiptFromProductionIsSharedAmongTheDaysRows)
{
    const QDate d(2024, 3, 14);
    proved("insert into V038 (RADEK, DATUM, SKLAD, CISLO, MNOZ, MNOZPREV, ZPUSOBSM) values (1, '2024-03-14', 1, 'A100', 6, 0, 1)");
    proved("insert into V038 (RADEK, DATUM, SKLAD, CISLO, MNOZ, MNOZPREV, ZPUSOBSM) values (2, '2024-03-14', 1, 'A100', 5, 0, 1)");
    proved("insert into V038 (RADEK, DATUM, SKLAD, CISLO, MNOZ, MNOZPREV, ZPUSOBSM) values (3, '2024-03-14', 1, 'B200', 0, 0, 1)");
    proved("insert into V038 (DOKLAD, RADEK, DATUM, SKLAD, CISLO, MNOZ, MNOZPREV) values (77, 1, '2024-03-14', 1, 'A100', 2, 0)");
    proved("insert into V038 (RADEK, DATUM, SKLAD, CISLO, MNOZ, MNOZPREV, ZPUSOBSM) values (1, '2024-03-13', 1, 'A100', 9, 0, 1)");
    zapis("VY", [&](PametDokladu& p) {
        hlava(p, 5001, "20", 2);
        den(p, d);
        radek(p, "A100", "ks", "8", "50", 2);
    });
    EXPECT_EQ(radky("select DATUM, RADEK, coalesce(DOKLAD, 0), MNOZ, MNOZPREV, coalesce(DOKLADVYR, 0), SKLAD from V038"
                    " where CISLO = 'A100' order by DATUM, coalesce(DOKLAD, 0), RADEK"),
              (QStringList{"13.03.2024|1|0|9|0|0|1", "14.03.2024|1|0|6|6|5001|2", "14.03.2024|2|0|5|2|5001|2",
                           "14.03.2024|1|77|2|0|0|1"}));
    zapis("VY", [&](PametDokladu& p) {
        hlava(p, 5002, "20", 1);
        den(p, d);
        radek(p, "A100", "ks", "4", "50", 1);
        radek(p, "B200", "ks", "1", "50", 1);
    });
    EXPECT_EQ(radky("select RADEK, CISLO, MNOZPREV, DOKLADVYR, SKLAD from V038 where DATUM = '2024-03-14' and DOKLAD is null order by RADEK"),
              (QStringList{"1|A100|6|5001|2", "2|A100|6|5001|1", "3|B200|1|5002|1"}))
        << "a full row takes no more; the last row takes the rest, beyond its quantity";
    const QStringList pred = radky("select * from V038 order by ID");
    zapis("VY", [&](PametDokladu& p) {
        hlava(p, 5003, "20", 1);
        den(p, QDate(2024, 3, 12));
        radek(p, "A100", "ks", "4", "50", 1);
    });
    EXPECT_EQ(radky("select * from V038 order by ID"), pred);

    zapis("SP", [&](PametDokladu& p) {
        hlava(p, 5004, "62", 1);
        den(p, d);
        radek(p, "A100", "ks", "1", "50", 1);
    });
    EXPECT_EQ(radky("select RADEK, coalesce(DOKLAD, 0), coalesce(DOKLADMAT, 0) from V038 where DATUM = '2024-03-14'"
                    " order by coalesce(DOKLAD, 0), RADEK"),
              (QStringList{"1|0|5004", "2|0|5004", "3|0|0", "1|77|0"}))
        << "an empty row and a sale's row are not the day's material";
}

// An issue of a production order's material by lines naming the order: the line issued more, the
// document and date on it; the order is "V" once no material line of its groups is left, a line
// of no group does not hold it; its log names the issue.
TEST_F(VyrobaDokladu, AnIssueForAProductionOrderIssuesItsLines)
{
    TV001.VP_AktVyd1 = 1;
    proved("insert into V046 (CISLOVP, MNOZSTVI) values ('P1', 1)");
    proved("insert into V047 (CISLOVP, RADEK, CISLO, SKUP, MNOZ, MNOZVYD) values ('P1', 1, 'A100', 'A', 3, 1)");
    proved("insert into V047 (CISLOVP, RADEK, CISLO, SKUP, MNOZ, MNOZVYD) values ('P1', 2, 'B200', 'K', 2, 0)");
    proved("insert into V047 (CISLOVP, RADEK, CISLO, SKUP, MNOZ, MNOZVYD) values ('P1', 3, 'NAKL1', '', 1, 0)");
    auto doklad = [&](int64_t cislo, const char* polozka, const char* mnoz) {
        zapis("SP", [&](PametDokladu& p) {
            hlava(p, cislo, "62", 1);
            p.S091.Edit();
            p.S091.FieldByName("DRUHDOD").setAsString("A");
            p.S091.Post();
            radek(p, polozka, "ks", mnoz, "50", 1);
            p.S092.Edit();
            p.S092.FieldByName("VARSYMOBJ").setAsString("P1");
            p.S092.FieldByName("CISLOOBJ").setAsInteger(88);
            p.S092.Post();
        });
    };
    doklad(6001, "A100", "2");
    EXPECT_EQ(radky("select CISLO, MNOZVYD, coalesce(VYDEJKA, 0), DATUM from V047 order by RADEK"),
              (QStringList{"A100|3|6001|15.03.2024", "B200|0|0|", "NAKL1|0|0|"}));
    EXPECT_EQ(radky("select coalesce(STAV, '-') from V046"), QStringList{"-"});
    doklad(6002, "B200", "2");
    EXPECT_EQ(radky("select coalesce(STAV, '-') from V046"), QStringList{"V"}) << "the group K counts, an empty group does not";
    EXPECT_EQ(radky("select TEXT from V049 order by DATUM, TEXT"),
              (QStringList{"Výdejka 6001 materiálu A podle objednávky 88", "Výdejka 6002 materiálu A podle objednávky 88"}));
}

// A sale of a kit (an item with component rows of kind 6): its row in the daily production. A
// correction of the same quantity keeps the row ('A'), renumbered; a correction of another
// quantity after the material issue of the sale cancels that issue, clears the sale's links and
// writes a fresh row; another sale's consumed row stays.
TEST_F(VyrobaDokladu, AKitSaleKeepsOrRenewsItsProductionRows)
{
    proved("insert into S012 (CISLO, POLOZKA, TYP, KOEF) values ('A100', 'B200', '6', 1)");
    zapis("PR", [&](PametDokladu& p) {
        hlava(p, 7001, "51", 1);
        radek(p, "B200", "ks", "1", "50", 1);
        radek(p, "A100", "ks", "2", "50", 1);
    });
    EXPECT_EQ(radky("select DOKLAD, RADEK, CISLO, MNOZ, MNOZPREV, coalesce(VYDLIST, '-') from V038"), QStringList{"7001|2|A100|2|0|-"});
    // the reversal of a correction marks the rows; the rewrite with the same quantity, now as line 1
    proved("update V038 set VYDLIST = '#' where DOKLAD = 7001");
    proved("delete from S022 where DOKLAD = 7001");
    proved("delete from S021 where DOKLAD = 7001");
    zapis("PR", [&](PametDokladu& p) {
        hlava(p, 7001, "51", 1);
        radek(p, "A100", "ks", "2", "50", 1);
        puvodni(p, 2);
    }, true);
    EXPECT_EQ(radky("select DOKLAD, RADEK, CISLO, MNOZ, coalesce(VYDLIST, '-') from V038"), QStringList{"7001|1|A100|2|A"});

    // the material issue of the sale took the row; another sale's row was taken by it too
    zapis("SP", [&](PametDokladu& p) {
        hlava(p, 7100, "62", 1);
        radek(p, "B200", "ks", "2", "50", 1);
    });
    proved("update V038 set DOKLADMAT = 7100 where DOKLAD = 7001");
    proved("insert into V038 (DOKLAD, RADEK, DATUM, CISLO, MNOZ, MNOZPREV, DOKLADMAT, VYDLIST) values (7002, 1, '2024-03-15', 'A100', 1, 0, 7100, '#')");
    proved("update V038 set VYDLIST = '#' where DOKLAD = 7001");
    proved("delete from S022 where DOKLAD = 7001");
    proved("delete from S021 where DOKLAD = 7001");
    const QStringList hlaseni = zapis("PR", [&](PametDokladu& p) {
        hlava(p, 7001, "51", 1);
        radek(p, "A100", "ks", "3", "50", 1);
        puvodni(p, 1);
    }, true);
    EXPECT_EQ(hlaseni, QStringList{QStringLiteral("Byl vystornován doklad spotřeby materiálu 7100 !")});
    EXPECT_EQ(radky("select DOKLAD, RADEK, MNOZ, coalesce(DOKLADMAT, 0), coalesce(VYDLIST, '-') from V038 order by DOKLAD"),
              (QStringList{"7001|1|3|0|-", "7002|1|1|7100|#"}));
    EXPECT_EQ(radky("select distinct DRUHDP from S022 where DOKLAD = 7100"), QStringList{"9"}) << "the issue is cancelled";
}

// The material issue written for a kit sale takes the sale's rows with a quantity that no issue
// took yet; another sale's row, an empty row and a row another issue took stay as they were.
TEST_F(VyrobaDokladu, TheMaterialIssueOfAKitSaleTakesOnlyThatSalesOpenRows)
{
    proved("insert into S012 (CISLO, POLOZKA, TYP, KOEF) values ('A100', 'B200', '6', 1)");
    zapis("PR", [&](PametDokladu& p) {
        hlava(p, 7001, "51", 1);
        radek(p, "A100", "ks", "2", "50", 1);
    });
    proved("insert into V038 (DOKLAD, RADEK, DATUM, CISLO, MNOZ, MNOZPREV) values (7001, 5, '2024-03-15', 'A100', 0, 0)");
    proved("insert into V038 (DOKLAD, RADEK, DATUM, CISLO, MNOZ, MNOZPREV, DOKLADMAT) values (7001, 6, '2024-03-15', 'A100', 1, 0, 7050)");
    proved("insert into V038 (DOKLAD, RADEK, DATUM, CISLO, MNOZ, MNOZPREV) values (7002, 1, '2024-03-15', 'A100', 4, 0)");
    zapis("SP", [&](PametDokladu& p) {
        hlava(p, 7100, "62", 1);
        radek(p, "B200", "ks", "2", "50", 1);
    }, false, 7001);
    EXPECT_EQ(radky("select DOKLAD, RADEK, MNOZ, coalesce(DOKLADMAT, 0) from V038 order by DOKLAD, RADEK"),
              (QStringList{"7001|1|2|7100", "7001|5|0|0", "7001|6|1|7050", "7002|1|4|0"}));
    // an issue that is no sale's touches no row
    zapis("SP", [&](PametDokladu& p) {
        hlava(p, 7101, "62", 1);
        radek(p, "B200", "ks", "1", "50", 1);
    });
    EXPECT_EQ(radky("select count(*) from V038 where DOKLADMAT = 7101"), QStringList{"0"});
}
