// The invoicing of received orders in the correction window (mode 4), as the
// reservations open it: the head from the first order, the open lines of the
// partner's chosen orders of one delivery place, the discount priced from
// the goods before it (nothing before any goods), pieces of an item kept by weight in kilograms, the
// advance paid by card; the orders themselves are left as they were.
#include <gtest/gtest.h>
#include <QApplication>
#include <tuple>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "platform/memtable/memtable.h"
#include "shared/records/ts001.h"
#include "stock/pohyb/fakturaceobjednavek.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/otevreni.h"
#include "stock/sluzby/rezervace.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace fakturace_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;
using namespace stock::pohyb;

// The parse result is dereferenced without a check, so the text must be a valid amount with a
// decimal point, such as "12.345".
Currency kc(const char* t) { return *Currency::parse(QLatin1String(t)); }

TEST(FakturaceObjednavek, TheMovementTypeFollowsTheFirmTheSettingAndTheWayOfCollection)
{
    // The first three texts go to DpFakturace in this order; dp is the type it must return, and
    // nabidka the quoted list NabidkaDpFakturace must make of nastaveni alone.
    struct Pripad {
        const char *firDp, *nastaveni, *odber, *dp, *nabidka;
    };
    // With nothing set the type is 51; a list gives its first entry, so "53,52" gives 53, but "x1"
    // as the first entry falls back to 51 even though the list still offers it. The firm's 60 wins
    // over the setting, while the firm's 50 yields to it. "SK DIC" gives 55 even against the
    // firm's 60.
    for (const Pripad& c : {Pripad{"", "", "", "51", ""}, Pripad{"", "52", "", "52", ""},
                            Pripad{"", "53,52", "", "53", "'53','52'"}, Pripad{"", "x1,52", "", "51", "'x1','52'"},
                            Pripad{"60", "52", "", "60", ""}, Pripad{"50", "52", "", "52", ""},
                            Pripad{"60", "52", "SK DIC", "55", ""}, Pripad{"", "", "SK DIC", "55", ""}}) {
        EXPECT_EQ(DpFakturace(QLatin1String(c.firDp), QLatin1String(c.nastaveni), QLatin1String(c.odber)), QLatin1String(c.dp))
            << c.firDp << "/" << c.nastaveni << "/" << c.odber;
        // A setting with a single type gives an empty offer, since there is nothing to choose
        // from.
        EXPECT_EQ(NabidkaDpFakturace(QLatin1String(c.nastaveni)), QLatin1String(c.nabidka)) << c.nastaveni;
    }
    // One map serves both calls below on purpose: the second must empty what the first has bound.
    QVariantMap parametry;
    // The types go in as bound parameters, one per list entry, and the space after the comma in
    // "53, 52" is trimmed from the value.
    EXPECT_EQ(DotazNabidkyDp(u("53, 52"), parametry), u("select Dp,Nazev from SC02 where Dp in (:DP0,:DP1)"));
    EXPECT_EQ(parametry, (QVariantMap{{u("DP0"), u("53")}, {u("DP1"), u("52")}}));
    EXPECT_EQ(DotazNabidkyDp(u("52"), parametry), QString());
    EXPECT_TRUE(parametry.isEmpty());
    // The discount's unit price is one percent of the goods before it, rounded to two decimals:
    // 12.345 gives 0.12345 and so 0.12, while 12.50 gives 0.125 and so 0.13.
    EXPECT_EQ(CenaSlevy(kc("1000")), kc("10"));
    EXPECT_EQ(CenaSlevy(Currency()), Currency()) << "a discount before any goods";
    EXPECT_EQ(CenaSlevy(kc("12.345")), kc("0.12"));
    EXPECT_EQ(CenaSlevy(kc("12.50")), kc("0.13")) << "halves away from zero";
    // Texts that are no number and repeated numbers drop out and the rest is sorted. The second
    // argument counts only when no order is marked, as the next check shows.
    EXPECT_EQ(CislaObjednavek({u("30"), u("4"), u("30"), u("x")}, 9), (QList<int64_t>{4, 30}));
    EXPECT_EQ(CislaObjednavek({}, 9), (QList<int64_t>{9}));
    // The way of payment is compared without regard to case, and PayPal counts as a card. A zero
    // advance or an empty advance item refuses the line whatever the payment.
    EXPECT_TRUE(ZalohaKartou(u("kartou"), kc("500"), u("ZAL")));
    EXPECT_TRUE(ZalohaKartou(u("PayPal"), kc("500"), u("ZAL")));
    EXPECT_FALSE(ZalohaKartou(u("převodem"), kc("500"), u("ZAL")));
    EXPECT_FALSE(ZalohaKartou(u("KARTOU"), Currency(), u("ZAL")));
    EXPECT_FALSE(ZalohaKartou(u("KARTOU"), kc("500"), u("")));
}

// Three orders of one partner: 201 and 203 go to the same delivery place, 202 to another. The
// tests below rely on these numbers, prices and the order of lines, so a change here moves their
// expected rows.
void udaje()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('ZBOZI', 'Zboží', 'A', 'ks', '1', '30', '1', '2', 50, 100, 121)"));
    // The stock unit is KG and one piece weighs 0.5, while order 201 asks for this item in KS;
    // that difference is what makes the invoice convert the quantity.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD, VAHA)"
             " values ('HREBIK', 'Hřebík', 'B', 'KG', '1', '30', '1', '2', 10, 20, 24.2, 0.5)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('SLEVA', 'Sleva', '', '%', '3', '30', '3', '2', 0, 0, 0)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('ZALOHA', 'Záloha', '', 'Kč', '3', '30', '3', '9', 0, 0, 0)"));
    // Each card holds 100 units worth 100 * CENA, so the average price of a card equals the item's
    // CENA.
    for (const char* c : {"ZBOZI", "HREBIK", "SLEVA", "ZALOHA"})
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " select 1, CISLO, NAZEV, MJ, 100, 100 * CENA, CENA, PCENA, PCENAD from S010 where CISLO = '%1'")
                   .arg(QLatin1String(c)));
    struct Obj {
        int cislo;
        const char *ulice, *platba;
        int zaloha;
    };
    // The first arg fills both places of %1, the order's number and the partner's own number
    // "W-201"; the two texts then take %2 and %3, and the advance %4.
    for (const Obj& o : {Obj{201, "Hlavní 1", "KARTOU", 500}, Obj{202, "Vedlejší 2", "", 0}, Obj{203, "Hlavní 1", "", 0}})
        proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MISTO, DODNAZEV1, DODULICE, DODMISTO, CISLOOBJ,"
                 " ZPUSPLATBY, KCZAL1) values (%1, 1, '2026-03-01', 'Novák Jan', 'Novák Jan', 'Tišnov', 'Novák', '%2',"
                 " 'Brno', 'W-%1', '%3', %4)")
                   .arg(o.cislo)
                   .arg(u(o.ulice), u(o.platba))
                   .arg(o.zaloha));
    struct Radek {
        int obj, radek;
        const char *cislo, *mj, *objednano;
    };
    // The place of the discount line matters: in order 201 it follows goods of 10 * 100 = 1000, in
    // order 203 it stands before any goods.
    for (const Radek& r : {Radek{201, 1, "ZBOZI", "ks", "10"}, Radek{201, 2, "SLEVA", "%", "-3"},
                           Radek{201, 3, "HREBIK", "KS", "3"}, Radek{202, 1, "ZBOZI", "ks", "2"},
                           Radek{203, 1, "SLEVA", "%", "-3"}, Radek{203, 2, "ZBOZI", "ks", "1"}})
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD)"
                 " select %1, %2, 1, CISLO, NAZEV, POPIS, '%3', %4, 0, PCENA, PCENAD from S010 where CISLO = '%5'")
                   .arg(r.obj)
                   .arg(r.radek)
                   .arg(QLatin1String(r.mj), QLatin1String(r.objednano), QLatin1String(r.cislo)));
}

// Each line of the document as one text joined by bars, in the table's order. The walk moves the
// table's cursor and leaves it at the end, so a caller that reads a row afterwards must position
// it again.
QStringList radkyDokladu(TFormS21* o)
{
    QStringList s;
    MemTable& r = o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next()) {
        QStringList p;
        for (const char* f : {"CISLO", "MNOZ", "MJ", "PCENA", "MNOZDOD", "CISLOOBJ", "NAZEV"})
            p << r.TextPole(QLatin1String(f)).trimmed();
        s << p.join(QLatin1Char('|'));
    }
    return s;
}

TEST(FakturaceObjednavek, TheChosenOrdersOfOneDeliveryPlaceFillTheInvoiceAndStayAsTheyWere)
{
    UzivatelskyProgram p;
    udaje();
    // TS001 is shared by the tests of this program, so the settings made here are put back at the
    // end of the test.
    TS001.PolSlevaCelk = u("SLEVA");
    TS001.PolZaloha1 = u("ZALOHA");
    // Both order tables are read before the window opens, to be compared with their state after
    // the fill.
    const QString objednavky = radky(u("select * from S041 order by EVIDCIS")).join(u("\n"));
    const QString radkyObj = radky(u("select * from S042 order by ID")).join(u("\n"));
    p.odpovedi().fallback = ui::Yes;
    TS001.ObjPDpFakt = u("52,51");   // the first of the offered types, confirmed
    // The orders are passed out of sequence, so the head and the lines show that the numbers are
    // sorted first.
    TFormS21* o = OtevriFakturaciObjednavky(0, 0, {u("203"), u("201"), u("202")});
    ASSERT_TRUE(o) << zpravy(p).toStdString();
    MemTable& h = o->pamet.S091;
    EXPECT_EQ(h.TextPole(QStringLiteral("OBJEDNAVKA")).trimmed(), u("201")) << "the lowest number gives the head";
    EXPECT_EQ(h.TextPole(QStringLiteral("DP")).trimmed(), u("52"));
    EXPECT_EQ(h.TextPole(QStringLiteral("NAZEVDO")).trimmed(), u("Novák Jan"));
    EXPECT_EQ(h.TextPole(QStringLiteral("ADRULICE")).trimmed(), u("Hlavní 1")) << "the postal address is the delivery place";
    // The discount costs 1 % of 1000 = 10 in order 201 but 0 in order 203, so the goods are summed
    // for each order anew. Three pieces at 0.5 give 1.5 KG, with the 3 pieces kept in MNOZDOD. The
    // advance of 500 follows the lines of its own order as quantity -1, and order 202 is left out
    // for its other delivery place.
    EXPECT_EQ(radkyDokladu(o),
              (QStringList{u("ZBOZI|10|ks|100|0|201|Zboží"), u("SLEVA|-3|Kč|10|0|201|Sleva"), u("HREBIK|1.5|KG|20|3|201|Hřebík"),
                           u("ZALOHA|-1|CZK|500|0|201|uhrazena záloha"), u("SLEVA|-3|Kč|0|0|203|Sleva"),
                           u("ZBOZI|1|ks|100|0|203|Zboží")}))
        << zpravy(p).toStdString();
    // The cursor stands at the end after radkyDokladu; two steps from the first row reach HREBIK,
    // whose note keeps the quantity as it was ordered.
    o->pamet.S092.First();
    o->pamet.S092.Next();
    o->pamet.S092.Next();
    EXPECT_EQ(o->pamet.S092.TextPole(QStringLiteral("POZNAMKA2")).trimmed(), u("3 KS"));
    // The user is told of the order left out, and exactly once.
    EXPECT_EQ(p.odpovedi().texts().count(u("Odběratel má další objednávky s jiným místem dodání !")), 1)
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select * from S041 order by EVIDCIS")).join(u("\n")), objednavky);
    EXPECT_EQ(radky(u("select * from S042 order by ID")).join(u("\n")), radkyObj);

    // The reservations' slot opens the same; a second invoicing waits for the first.
    p.odpovedi().clear();
    // The slot is a callable that may be empty, so it is checked before it is called.
    ASSERT_TRUE(stock::oknaRezervaci().fakturaceObjednavky);
    // The window of the first invoicing is still open with its unwritten document, which is why
    // this call must end in the message.
    stock::oknaRezervaci().fakturaceObjednavky(202, 0);
    EXPECT_TRUE(p.odpovedi().saw(u("Musíte dokončit fakturaci objednávky !"))) << zpravy(p).toStdString();
    TS001.PolSlevaCelk.clear();
    TS001.PolZaloha1.clear();
    TS001.ObjPDpFakt = u("51");
}

// An internal order of a job filled into a consumption (movement type 60,
// priced by the card's average): the head is the job's, "Zak." with its
// number and name, the note its full name; the line costs the card's
// average price, not the item's purchase price.
TEST(FakturaceObjednavek, AConsumptionForAJobTakesTheJobAndTheCardsAveragePrice)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('ZBOZI', 'Zboží', 'A', 'ks', '1', '30', '1', '2', 50, 100, 121)"));
    // Ten pieces worth 800 on the card: 80 apiece.
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'ZBOZI', 'Zboží', 'ks', 10, 800, 50, 100, 121)"));
    // The two names differ so that the checks can tell them apart: the short one goes into the
    // head's partner name, the long one into the note.
    proved(u("insert into V021 (ZAKAZKA, KNIHA, NAZEV, NAZEVZAK) values (7, 1, 'Oprava střechy', 'Oprava střechy domu Hlavní 1')"));
    // The order carries a partner name of its own, "Dílna"; its job number 7 must make the head
    // show the job instead.
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MISTO, CISLOOBJ, ZAKAZKA)"
             " values (301, 1, '2026-03-01', 'Dílna', 'Dílna', 'Brno', 'V-301', 7)"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD)"
             " values (301, 1, 1, 'ZBOZI', 'Zboží', 'A', 'ks', 2, 0, 100, 121)"));
    p.odpovedi().fallback = ui::Yes;
    TS001.ObjPDpFakt = u("60");
    TFormS21* o = OtevriFakturaciObjednavky(0, 0, {u("301")});
    ASSERT_TRUE(o) << zpravy(p).toStdString();
    MemTable& h = o->pamet.S091;
    EXPECT_EQ(h.TextPole(QStringLiteral("DP")).trimmed(), u("60"));
    EXPECT_EQ(h.TextPole(QStringLiteral("NAZEVDO")).trimmed(), u("Zak.7 Oprava střechy"));
    EXPECT_EQ(h.TextPole(QStringLiteral("POZNAMKA")).trimmed(), u("Oprava střechy domu Hlavní 1"));
    EXPECT_EQ(h.TextPole(QStringLiteral("ZAKAZKA")).trimmed(), u("7"));
    MemTable& r = o->pamet.S092;
    ASSERT_EQ(r.RecordCount(), 1) << zpravy(p).toStdString();
    r.First();
    EXPECT_EQ(r.TextPole(QStringLiteral("CISLO")).trimmed(), u("ZBOZI"));
    // The card's value divided by its quantity, 800 / 10 = 80; a 50 here would mean the purchase
    // price was taken.
    EXPECT_EQ(r.FieldByName(QStringLiteral("CENA")).AsCurrency(), kc("80"));
    TS001.ObjPDpFakt = u("51");
}

// A recycling fee of 3.10 on 4 pieces: the fee line's value 12.40 and its
// price with the fee item's VAT band (21 %) 3.75; an item of no VAT band
// gives a line without VAT.
TEST(FakturaceObjednavek, ARecyclingFeeLineTakesTheFeeItemsVatBand)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
    // The two fee items differ in TYPD: '2' takes the rate DPH2 set below, '9' takes none.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD) values ('RECYK', 'Recyklace', 'Poplatek', 'ks', '3', '30', '3', '2')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD) values ('AUTOR', 'Autorský', 'Poplatek', 'ks', '3', '30', '3', '9')"));
    TS001.PolRecPri = u("RECYK");
    TS001.PolAutPri = u("AUTOR");
    // The rate is set in the window's own state, so the expected prices do not depend on the rates
    // in the database.
    o->stav.S003.DPH2 = 21;
    MemTable& r = o->pamet.S092;
    // A row still being inserted or edited is dropped first, so that the table is emptied from the
    // browse state.
    if (r.state() != MemTable::State::Browse) r.Cancel();
    r.EmptyTable();
    // The first argument picks the fee item, 1 for PolRecPri and 2 for PolAutPri; the second comes
    // out as the line's RADEK. The quantity and the fee per piece follow.
    o->ZapisPolRecPri(1, 3, kc("4"), kc("3.10"));
    // after the last line the next fee line is appended
    r.Last();
    r.Next();
    o->ZapisPolRecPri(2, 3, kc("2"), kc("1.50"));
    QStringList s;
    for (r.First(); !r.Eof(); r.Next()) {
        QStringList x;
        for (const char* f : {"RADEK", "CISLO", "MNOZ", "CENA", "KC", "PCENAP", "PCENAPD", "SAZBADPH", "TISKPARAM"})
            x << r.TextPole(QLatin1String(f)).trimmed();
        s << x.join(QLatin1Char('|'));
    }
    // 4 * 3.10 = 12.40, and 3.10 * 1.21 = 3.751 is rounded to 3.75. The second fee has rate 0, so
    // its price with VAT stays 1.50.
    EXPECT_EQ(s, (QStringList{u("3|RECYK|4|3.1|12.4|3.1|3.75|21|0000000000"), u("3|AUTOR|2|1.5|3|1.5|1.5|0|0000000000")}));
    TS001.PolRecPri.clear();
    TS001.PolAutPri.clear();
}

// The invoicing transfer copies the goods lines of a written transfer into
// warehouse 15, its target the copied lines' warehouse; a transfer without
// goods lines leaves an empty document of movement type 81 into 15.
TEST(FakturaceObjednavek, TheInvoicingTransferCopiesTheGoodsLinesIntoTheInvoicingWarehouse)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD) values ('ZBOZI', 'Zboží', 'ks', '1', '30', '2')"));
    // The invoice number 5550001 is expected again as CISLOOBJ in the head of the new document.
    proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, FAKTURA) values (7001, '81', 'PV', '2026-03-01', 5550001)"));
    // Only the first line is of goods; the second, of kind 8, must not be copied. Both leave
    // warehouse 3, and their four prices differ so that the copied pair can be recognised.
    for (const auto& [radek, druh, cislo] : {std::tuple{1, "1", "ZBOZI"}, std::tuple{2, "8", "DOPR"}})
        proved(u("insert into S022 (DOKLAD, RADEK, DATUM, SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA, KC, DRUH, DP, TYPDP, PCENA, PCENAD, PCENAP, PCENAPD)"
                 " values (7001, %1, '2026-03-01', 3, '%2', 'x', 'ks', 2, 10, 20, '%3', '81', 'PV', 12, 14.52, 11, 13.31)")
                   .arg(radek)
                   .arg(QLatin1String(cislo), QLatin1String(druh)));
    struct Pripad {
        int64_t doklad;
        QStringList radky;
        const char* pskl;
    };
    // The copied prices are PCENAP and PCENAPD, 11 and 13.31, not 12 and 14.52. Document 7002 does
    // not exist and runs second in the same window, so its empty result also shows that the line
    // left by 7001 was cleared.
    for (const Pripad& c : {Pripad{7001, {u("ZBOZI|15|2|11|13.31|")}, "3"}, Pripad{7002, {}, ""}}) {
        // NaplnPrevodkuFakt takes the source document from the window's state, so the number has
        // to be set before the call.
        o->stav.OprDoklad = c.doklad;
        o->NaplnPrevodkuFakt();
        MemTable& h = o->pamet.S091;
        EXPECT_EQ(h.TextPole(QStringLiteral("DP")).trimmed(), u("81"));
        EXPECT_EQ(h.TextPole(QStringLiteral("SKLAD")).trimmed(), u("15"));
        EXPECT_EQ(h.TextPole(QStringLiteral("POZNAMKA")).trimmed(),
                  u("Převodka k fakturaci objednávky (doklad ") + QString::number(c.doklad) + u(")"));
        QStringList s;
        MemTable& r = o->pamet.S092;
        for (r.First(); !r.Eof(); r.Next()) {
            QStringList x;
            for (const char* f : {"CISLO", "SKLAD", "MNOZ", "MPCENA", "MPCENAD", "CISLOOBJ"}) x << r.TextPole(QLatin1String(f)).trimmed();
            s << x.join(QLatin1Char('|'));
        }
        EXPECT_EQ(s, c.radky) << c.doklad;
        // The target warehouse and the invoice number come from the source document, so they are
        // checked only where there is one.
        if (!c.radky.isEmpty()) {
            EXPECT_EQ(h.TextPole(QStringLiteral("PSKL")).trimmed(), QLatin1String(c.pskl));
            EXPECT_EQ(h.TextPole(QStringLiteral("CISLOOBJ")).trimmed(), u("5550001"));
        }
    }
}

// Any number of chosen orders is read alike, each by its bound number: five
// thousand marked orders give the partner's open ones, nothing else.
TEST(FakturaceObjednavek, FiveThousandChosenOrdersAreReadEachByItsNumber)
{
    UzivatelskyProgram p;
    udaje();
    QStringList oznacene;
    // The numbers run downwards to show that the result's order does not come from the marking.
    for (int i = 5000; i >= 1; --i) oznacene << QString::number(i);
    // 203 is marked a second time and must come out once; the last text is not a number and is
    // dropped by CislaObjednavek, as "x" was above.
    oznacene << u("203") << u("0) or (1=1");
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    EXPECT_EQ(ObjednavkyKFakturaci(tr, CislaObjednavek(oznacene, 0), u("Novák Jan"), false, false),
              (QList<int64_t>{201, 202, 203}));
}

// Under the storage-location order the lines stand by kind, location and
// item, their serial tags renumbered in that order.
TEST(FakturaceObjednavek, TheLinesStandInStorageLocationOrder)
{
    UzivatelskyProgram p;
    udaje();
    // Everything but ZBOZI gets the location B-2, the discount item too, so HREBIK and SLEVA can
    // be told apart only by their kind.
    proved(u("update S011 set POLOHA = iif(CISLO = 'ZBOZI', 'A-1', 'B-2')"));
    TS001.ObjPTridPol = 3;
    p.odpovedi().fallback = ui::Yes;
    // With no orders marked, the order in the first argument is invoiced alone.
    TFormS21* o = OtevriFakturaciObjednavky(201, 0, {});
    ASSERT_TRUE(o) << zpravy(p).toStdString();
    QStringList s;
    MemTable& r = o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next())
        s << r.TextPole(QStringLiteral("RADEVCIS")).trimmed() + u("|") + r.TextPole(QStringLiteral("CISLO")).trimmed();
    // The order's own sequence was ZBOZI, SLEVA, HREBIK. The discount is of kind 3 and goes behind
    // the goods of kind 1 although it shares its location with HREBIK, and RADEVCIS runs 1 to 3 in
    // the new sequence.
    EXPECT_EQ(s, (QStringList{u("1|ZBOZI"), u("2|HREBIK"), u("3|SLEVA")})) << zpravy(p).toStdString();
    TS001.ObjPTridPol = 0;
}

} // namespace fakturace_test
