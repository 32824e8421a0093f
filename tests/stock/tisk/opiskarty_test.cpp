// Stock card transcripts over a firm's real lines: the opening state moved to
// the period's first day, the running balance after each movement, the rows
// of the many-card transcript (receipts and issues only, a card without
// movements as "BEZ POHYBU", the foreign-currency value of a receipt, the
// litres and tax of spirits); and the shelf labels' lines in both printer
// languages.
#include <QTreeWidget>
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "stock/tisk/altpolozky.h"
#include "stock/tisk/etikety.h"
#include "stock/tisk/opiskarty.h"

namespace {

using namespace stock::opis;

Currency K(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

struct OpisKarty : firmatest::FirmaTest {
    NastaveniOpisu n;
    void SetUp() override
    {
        FirmaTest::SetUp();
        n.datum0101 = QDate(2024, 1, 1);
        n.pocDmCena = 2;
        n.sazbaSDL = K("285");
        n.sazbaSDV = K("0");
        proved("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH) values ('KLA', 'Kladivo', 'Ocel', 'ks', '1')");
        proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ) values (1, 'KLA', 'Kladivo', 'ks', 10, 1000)");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('KLIC', 'Klíč', 'ks', '1')");
        proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ) values (1, 'KLIC', 'Klíč', 'ks', 4, 200)");
    }
    void radek(qint64 doklad, const char* datum, int druhdp, const char* cislo, const char* mnoz, const char* kc,
               const char* kurz = "1")
    {
        proved(QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, KURZ) values (%1, '10', 'NA', '%2', "
                              "'Dodavatel', %3)")
                   .arg(doklad)
                   .arg(QLatin1String(datum), QLatin1String(kurz)));
        proved(QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, DRUH, MNOZ, "
                              "CENA, KC, PORIZNAK) values (%1, 1, '%2', '10', 'NA', %3, 'A', 'N', 1, '%4', '1', %5, 0, %6, 0)")
                   .arg(doklad)
                   .arg(QLatin1String(datum))
                   .arg(druhdp)
                   .arg(QLatin1String(cislo), QLatin1String(mnoz), QLatin1String(kc)));
    }
    VolbyOpisu obdobi(const QDate& od) const
    {
        VolbyOpisu v;
        v.dat1 = od;
        v.dat2 = QDate(2024, 12, 31);
        return v;
    }
    static QStringList zustatky(MemTable& t, const char* pole = "MNOZ")
    {
        QStringList r;
        for (t.First(); !t.Eof(); t.Next())
            r << t.FieldByName(QLatin1String(pole)).AsCurrency().toString(2) + QLatin1Char('/')
                     + t.FieldByName(QStringLiteral("ZUSTMJ")).AsCurrency().toString(2) + QLatin1Char('/')
                     + t.FieldByName(QStringLiteral("ZUSTKC")).AsCurrency().toString(2) + QLatin1Char('/')
                     + t.FieldByName(QStringLiteral("ZUSTCP")).AsCurrency().toString(2);
        return r;
    }
};

TEST_F(OpisKarty, TheRunningBalanceFollowsReceiptsAndIssuesAndOtherKindsLeaveIt)
{
    radek(1, "2024-03-10", 1, "KLA", "5", "600");
    radek(2, "2024-03-20", 2, "KLA", "3", "300");
    radek(3, "2024-03-25", 4, "KLA", "1", "50");
    db::Transaction tr(dm.pFIBDBData);
    tr.start();
    MemTable t(QStringLiteral("DATP1"));
    StavKarty s;
    EXPECT_EQ(NactiOpisKarty(tr, 1, QStringLiteral("KLA"), obdobi(QDate(2024, 1, 1)), n, t, s), 0);
    EXPECT_EQ(s.mnoz, K("10"));
    EXPECT_EQ(s.kc, K("1000"));
    EXPECT_EQ(s.cp, K("100"));
    EXPECT_EQ(zustatky(t), (QStringList{"5.00/15.00/1600.00/106.67", "3.00/12.00/1300.00/108.33", "1.00/12.00/1300.00/108.33"}));

    // From 15 March the opening state takes the receipt of the 10th; the issue of the 20th is the first row.
    EXPECT_EQ(NactiOpisKarty(tr, 0, QStringLiteral("KLA"), obdobi(QDate(2024, 3, 15)), n, t, s), 0);
    EXPECT_EQ(s.mnoz, K("15"));
    EXPECT_EQ(s.kc, K("1600"));
    EXPECT_EQ(s.cp, K("106.67"));
    EXPECT_EQ(zustatky(t).value(0), QStringLiteral("3.00/12.00/1300.00/108.33"));

    // An issue that empties the card leaves the average price where it was.
    radek(4, "2024-04-01", 2, "KLA", "12", "1300");
    NactiOpisKarty(tr, 1, QStringLiteral("KLA"), obdobi(QDate(2024, 1, 1)), n, t, s);
    EXPECT_EQ(zustatky(t).value(3), QStringLiteral("12.00/0.00/0.00/108.33"));
    // the report's head: the warehouse, the opening state as plain and formatted numbers
    const QStringList p = ParametryOpisu(QStringLiteral("Firma"), 0, QStringLiteral("KLA"), obdobi(QDate(2024, 3, 15)),
                                         QStringLiteral("Kladivo"), QStringLiteral("Ocel"), QStringLiteral("ks"),
                                         StavKarty{K("1500"), K("160000"), K("106.67")}, 2, 2);
    EXPECT_EQ(p.value(1), QStringLiteral("---"));
    EXPECT_EQ(p.value(3), QStringLiteral("15.03.2024"));
    EXPECT_EQ(p.value(11), QStringLiteral("1500.0000"));
    EXPECT_EQ(p.value(14), QString::fromUtf8("1\u00a0500,00"));
    EXPECT_EQ(p.value(15), QString::fromUtf8("160\u00a0000,00"));
}

// A movement row the table will not take is left out and counted, and the
// balance of the rows after it goes on from the rows that print.
TEST_F(OpisKarty, ARowTheTableRefusesIsCountedAndTheBalanceStaysWithThePrintedRows)
{
    radek(1, "2024-03-10", 1, "KLA", "5", "600");
    radek(2, "2024-03-20", 2, "KLA", "3", "300");
    db::Transaction tr(dm.pFIBDBData);
    tr.start();
    MemTable t(QStringLiteral("DATP1"));
    t.BeforePost = [](MemTable& m) {
        if (m.FieldByName(QStringLiteral("DRUHDP")).AsInteger() == 1) MemTable::Abort();
    };
    StavKarty s;
    EXPECT_EQ(NactiOpisKarty(tr, 1, QStringLiteral("KLA"), obdobi(QDate(2024, 1, 1)), n, t, s), 1);
    EXPECT_EQ(zustatky(t), QStringList{QStringLiteral("3.00/7.00/700.00/100.00")});
    MemTable k(QStringLiteral("DATP1"));
    k.BeforePost = t.BeforePost;
    EXPECT_EQ(NactiOpisKaret(tr, 1, {KlicKarty(1, QStringLiteral("KLA"))}, obdobi(QDate(2024, 1, 1)), n, k), 1);
}

TEST_F(OpisKarty, ManyCardsListReceiptsAndIssuesAndACardWithoutMovementsOnce)
{
    radek(1, "2024-03-10", 1, "KLA", "5", "2500", "25");
    radek(2, "2024-03-20", 2, "KLA", "3", "300");
    radek(3, "2024-03-25", 4, "KLA", "1", "50");
    db::Transaction tr(dm.pFIBDBData);
    tr.start();
    MemTable t(QStringLiteral("DATP1"));
    EXPECT_EQ(NactiOpisKaret(tr, 1, {QStringLiteral("1++KLA"), QStringLiteral("1++KLIC")}, obdobi(QDate(2024, 1, 1)), n, t), 0);
    ASSERT_EQ(t.RecordCount(), 3);
    t.First();
    EXPECT_EQ(t.FieldByName("PRIJEMMJ").AsCurrency(), K("5"));
    EXPECT_EQ(t.FieldByName("PRIJEMCM").AsCurrency(), K("100"));
    EXPECT_EQ(t.FieldByName("STAVCP").AsCurrency(), K("100"));
    EXPECT_EQ(t.FieldByName("NAZEV").AsString(), QStringLiteral("Kladivo"));
    t.Next();
    EXPECT_EQ(t.FieldByName("VYDEJMJ").AsCurrency(), K("3"));
    EXPECT_EQ(t.FieldByName("PRIJEMCM").AsCurrency(), K("0"));
    EXPECT_EQ(t.FieldByName("ZUSTMJ").AsCurrency(), K("12"));
    t.Next();
    EXPECT_EQ(t.FieldByName("CISLO").AsString(), QStringLiteral("KLIC"));
    EXPECT_EQ(t.FieldByName("NAZEVDO").AsString(), QStringLiteral("BEZ POHYBU"));
    EXPECT_EQ(t.FieldByName("STAVMJ").AsCurrency(), K("4"));
    EXPECT_EQ(t.FieldByName("ZUSTKC").AsCurrency(), K("200"));
    EXPECT_EQ(t.FieldByName("ZUSTCP").AsCurrency(), K("50"));
    // over all warehouses the rows name none
    NactiOpisKaret(tr, 0, {QStringLiteral("KLA")}, obdobi(QDate(2024, 1, 1)), n, t);
    t.First();
    EXPECT_TRUE(t.FieldByName("SKLAD").isNull());
    // the chosen ranges find the cards; one that matches nothing finds none
    VolbyOpisu v = obdobi(QDate(2024, 1, 1));
    v.cislo1 = QStringLiteral("KLA");
    v.cislo2 = QStringLiteral("KLIC");
    EXPECT_EQ(KartyRozsahu(tr, 1, v), (QStringList{QStringLiteral("1++KLA"), QStringLiteral("1++KLIC")}));
    v.cislo1 = QStringLiteral("NENI");
    v.cislo2.clear();
    EXPECT_TRUE(KartyRozsahu(tr, 0, v).isEmpty());
    v.druhTisku = 2;
    EXPECT_EQ(SablonaOpisuKaret(v), QStringLiteral("TSKARK13"));
}

TEST_F(OpisKarty, SpiritsCarryLitresOfAlcoholAndTheirTax)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, STAT2, KOEFSD, OBJEM) values ('RUM', 'Rum', 'ks', '1', 'LIH', 0.28, 0)");
    proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ) values (1, 'RUM', 'Rum', 'ks', 0, 0)");
    radek(1, "2024-03-10", 1, "RUM", "3", "300");
    db::Transaction tr(dm.pFIBDBData);
    tr.start();
    MemTable t(QStringLiteral("DATP1"));
    NactiOpisKaret(tr, 1, {QStringLiteral("1++RUM"), QStringLiteral("1++KLA")}, obdobi(QDate(2024, 1, 1)), n, t);
    t.First();
    EXPECT_EQ(t.FieldByName("MNOZLA").AsCurrency(), K("0.84"));
    EXPECT_EQ(t.FieldByName("KCSD").AsCurrency(), K("239.40"));
    EXPECT_EQ(t.FieldByName("SAZBASD").AsCurrency(), K("285"));
    EXPECT_EQ(t.FieldByName("ZUSTLA").AsCurrency(), K("0.84"));
    t.Next();
    EXPECT_EQ(t.FieldByName("MNOZLA").AsCurrency(), K("0"));
    EXPECT_EQ(t.FieldByName("KCSD").AsCurrency(), K("0"));
}

TEST(OpisKartyVolby, APeriodEndingBeforeItStartsIsRefused)
{
    VolbyOpisu v;
    v.dat1 = QDate(2024, 5, 1);
    v.dat2 = QDate(2024, 4, 30);
    EXPECT_EQ(ChybaVolby(v), QString::fromUtf8("Konec období 30.04.2024 je před jeho začátkem 01.05.2024 !"));
    v.dat2 = QDate(2024, 5, 1);
    EXPECT_TRUE(ChybaVolby(v).isEmpty());
    v.dat1 = QDate();
    EXPECT_EQ(ChybaVolby(v), QString::fromUtf8("Chybné zadání datumu !"));
    // the average price rounds half away from zero
    EXPECT_EQ(PrumernaCena(K("1600"), K("15"), 2), K("106.67"));
    EXPECT_EQ(PrumernaCena(K("1"), K("8"), 2), K("0.13"));
    EXPECT_EQ(PrumernaCena(K("-1"), K("8"), 2), K("-0.13"));
    EXPECT_EQ(PrumernaCena(K("1000"), K("3"), 3), K("333.333"));
    EXPECT_EQ(PrumernaCena(K("5"), K("0"), 2), K("0"));
}

// ---- shelf labels

stock::UdajeEtikety etiketa()
{
    stock::UdajeEtikety u;
    u.cislo = QStringLiteral("A-1");
    u.popis = QString::fromUtf8("Šroub \"M8\"");
    u.znacky = {QStringLiteral("B1"), QString(), QString::fromUtf8("Ž2"), QStringLiteral("P4")};
    u.poloha = QStringLiteral("R1");
    u.cena = QString::fromUtf8("1 234,50");
    u.cenaD = QString::fromUtf8("1 493,75");
    u.text = QStringLiteral("Firma");
    return u;
}

TEST(EtiketyPolozek, TheZplJobIsTwentyLinesWithTheCountCut)
{
    const struct {
        int pocet;
        const char* radek;
    } pripady[] = {{3, "^PQ3"}, {1, "^PQ1"}, {100, "^PQ100"}, {150, "^PQ100"}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pocet);
        const QStringList r = stock::RadkyZPL(etiketa(), c.pocet);
        ASSERT_EQ(r.size(), 20);
        EXPECT_EQ(r.at(18), QLatin1String(c.radek));
        const QByteArray data = stock::DataZPL(r);
        EXPECT_TRUE(data.startsWith("^XA\r\n^CI31\r\n"));
        EXPECT_TRUE(data.endsWith(QByteArray(c.radek) + "\r\n^XZ"));
    }
    const QStringList r = stock::RadkyZPL(etiketa(), 1);
    EXPECT_EQ(r.at(2), QString::fromUtf8("^FO64,40^A0N,35^FDŠroub \\\"M8\\\"^FS"));
    EXPECT_EQ(r.at(5), QStringLiteral("^FO64,236^A0N,35^FDB1^FS"));
    EXPECT_EQ(r.at(9), QStringLiteral("^FO432,236^A0N,35^FDZ2^FS"));
    EXPECT_TRUE(stock::DataZPL(r).contains("\x8aroub")) << "Windows-1250";
}

TEST(EtiketyPolozek, TheEplJobIsNineteenLinesEndingWithTheCount)
{
    const QStringList r = stock::RadkyEPL(etiketa(), 3);
    ASSERT_EQ(r.size(), 19);
    EXPECT_EQ(r.at(2), QStringLiteral("A64,24,0,2,2,2,N,\"Sroub \\\"M8\\\"\""));
    EXPECT_EQ(r.at(3), QStringLiteral("B64,80,0,3,3,8,80,B,\"A-1\""));
    EXPECT_EQ(r.at(15), QString::fromUtf8("A176,296,0,4,1,1,N,\"1 234,50\""));
    EXPECT_EQ(r.at(18), QStringLiteral("P1,3"));
    EXPECT_EQ(stock::RadkyEPL(etiketa(), 500).at(18), QStringLiteral("P1,100"));
    const QByteArray d = stock::DataEPL(r);
    EXPECT_TRUE(d.startsWith("\r\nN\r\n"));
    EXPECT_TRUE(d.endsWith("P1,3\r\n"));
}

TEST(EtiketyPolozek, CommandCharactersOfZplAreWrittenAsHexEscapes)
{
    stock::UdajeEtikety u = etiketa();
    u.popis = QStringLiteral("a^XZ~JR_b");
    u.cislo = QStringLiteral("X^Y");
    const QStringList r = stock::RadkyZPL(u, 1);
    EXPECT_EQ(r.at(2), QStringLiteral("^FO64,40^A0N,35^FH^FDa_5EXZ_7EJR_5Fb^FS"));
    EXPECT_EQ(r.at(3), QStringLiteral("^FO64,100^BY3^B3N,N,80,Y,N^FH^FDX_5EY^FS"));
    for (const QString& l : r.mid(2, 16)) EXPECT_EQ(l.count(QStringLiteral("^XZ")), 0) << l.toStdString();
}

TEST(EtiketyPolozek, TheCountTypedAndTheQueueOfThePort)
{
    const struct {
        const char* text;
        int pocet;
    } pocty[] = {{"2", 2}, {" 7 ", 7}, {"0", 0}, {"150", 150}, {"abc", -1}, {"-3", -1}, {"1000000000", -1}, {"", -1}, {"2,5", -1}};
    for (const auto& c : pocty) EXPECT_EQ(stock::PocetEtiket(QString::fromUtf8(c.text)), c.pocet) << c.text;
    EXPECT_EQ(stock::FrontaEtiket(1, QStringLiteral("Zebra")), QStringLiteral("LPT1"));
    EXPECT_EQ(stock::FrontaEtiket(2, QStringLiteral("Zebra")), QStringLiteral("LPT2"));
    EXPECT_EQ(stock::FrontaEtiket(3, {}), QStringLiteral("LPT3"));
    EXPECT_EQ(stock::FrontaEtiket(69, {}), QStringLiteral("LPT1"));
    EXPECT_EQ(stock::FrontaEtiket(70, QStringLiteral("Zebra")), QString());
    EXPECT_EQ(stock::FrontaEtiket(80, QStringLiteral("Zebra")), QStringLiteral("Zebra"));
    const std::array<int, 4> d = stock::DodavateleEtiket(QStringLiteral("12, 7;x 40"));
    EXPECT_EQ(d, (std::array<int, 4>{12, 7, 0, 40}));
}

} // namespace

namespace {

TEST_F(OpisKarty, TheLinesOfAStockDocumentBecomeLabelRows)
{
    proved("update S010 set TYPD = '2', PCENA = 150, PCENAD = 181.5 where CISLO = 'KLA'");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, TYPD) values ('HREB', 'Hřebíky', 'kg', '1', '1')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('MONT', 'Montáž', 'hod', '5')");
    proved("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO) values (7, '10', 'NA', '2024-03-10', 'Dodavatel')");
    const char* radky[] = {"1, 'KLA', 'ks', 5", "2, 'HREB', 'kg', 2.5", "3, 'MONT', 'hod', 2", "4, 'KLA', 'KS ', 1.5"};
    for (const char* r : radky)
        proved(QStringLiteral("insert into S022 (DOKLAD, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, RADEK, CISLO, MJ, MNOZ, KC, CENA)"
                              " values (7, '2024-03-10', '10', 'NA', 1, 'A', 'N', 1, %1, 0, 0)")
                   .arg(QString::fromLatin1(r)));
    db::Transaction tr(dm.pFIBDBData);
    tr.start();
    MemTable t(QStringLiteral("DATE1"));
    const auto pocty = [&](bool jeden) {
        stock::NaplnEtiketyDokladu(tr, 7, jeden, {15, 21, 12}, t);
        QStringList r;
        for (t.First(); !t.Eof(); t.Next())
            r << t.FieldByName("CISLO").AsString() + QLatin1Char('=') + t.FieldByName("POCET").AsString() + QLatin1Char('/')
                     + t.FieldByName("SAZBADPH").AsCurrency().toString(0);
        return r;
    };
    // 5 pieces give 5 labels, 2.5 kg one, the service none, 1.5 pieces one
    EXPECT_EQ(pocty(false), (QStringList{"KLA=5/21", "HREB=1/15", "KLA=1/21"}));
    EXPECT_EQ(pocty(true), (QStringList{"KLA=1/21", "HREB=1/15", "KLA=1/21"}));
    t.First();
    EXPECT_EQ(t.FieldByName("PCENAD").AsCurrency(), K("181.5"));
    EXPECT_EQ(t.FieldByName("DOKLAD").AsInt64(), 7);
}

} // namespace

namespace {

TEST_F(OpisKarty, AlternativesOfThreeItemsPrintThreeSectionsOneWithoutLines)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('PAL', 'Palice', 'ks', '1')");
    proved("insert into S012 (ID, CISLO, POLOZKA, TYP, KOEF, SKLAD) values (1, 'KLA', 'PAL', 'A', 1, 1)");
    proved("insert into S012 (ID, CISLO, POLOZKA, TYP, KOEF) values (2, 'KLA', 'KLIC', 'B', 2.5)");
    proved("insert into S012 (ID, CISLO, POLOZKA, TYP, KOEF) values (3, 'PAL', 'KLA', 'A', 1)");
    db::Transaction tr(dm.pFIBDBData);
    tr.start();
    MemTable t(QStringLiteral("ALTPOL"));
    EXPECT_EQ(stock::NactiAlternativniPolozky(tr, {"KLA", "PAL", "KLIC"}, t), QString());
    QStringList r;
    for (t.First(); !t.Eof(); t.Next())
        r << t.FieldByName("CISLO").AsString() + QLatin1Char('>') + t.FieldByName("POLOZKA").AsString() + QLatin1Char(' ')
                 + t.FieldByName("ANAZEV").AsString() + QLatin1Char(' ') + t.FieldByName("KOEF").AsCurrency().toString(1);
    EXPECT_EQ(r, (QStringList{QString::fromUtf8("KLA>PAL Palice 1.0"), QString::fromUtf8("KLA>KLIC Klíč 2.5"),
                              QString::fromUtf8("PAL>KLA Kladivo 1.0"), QString::fromUtf8("KLIC>  0.0")}));
    EXPECT_EQ(stock::NactiAlternativniPolozky(tr, {"KLA", "NENI"}, t), QStringLiteral("NENI"));
}

} // namespace
