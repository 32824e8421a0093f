#include <gtest/gtest.h>
#include <QSet>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/params.h"
#include "shared/th002.h"
#include "support/fixtures.h"

using testsupport::TempDatabase;

namespace {

struct ParamsDb : ::testing::Test {
    TempDatabase tmp{QStringLiteral("DATA.FDB")};
    std::unique_ptr<db::Database> d = tmp.connect();
    TH002Rec saved = TH002;

    void SetUp() override
    {
        TH002.Rok = "2024";
        TH002.JU = false;
        TH002.TypOrg = "1";
        TH002.WrkDirName = "prace";
    }
    void TearDown() override { TH002 = saved; }

    void exec(const QString& sql)
    {
        db::Transaction t(*d);
        db::Query q(t, sql);
        q.ExecQuery();
        t.commit();
    }
    void insertDefaults(const std::function<void(db::Transaction&)>& vloz)
    {
        db::Transaction t(*d);
        vloz(t);
        t.commit();
    }
    QSet<QString> columns(const QString& table)
    {
        db::Transaction t(*d);
        db::Query q(t, QStringLiteral("select first 0 * from ") + table);
        q.ExecQuery();
        QSet<QString> s;
        for (int i = 0; i < q.fieldCount(); ++i) s.insert(q.fieldName(i).toUpper());
        return s;
    }
};

template <class Rec>
Rec load(db::Database& d, const QString& sql, void (*fill)(const db::Query&, Rec&))
{
    db::Transaction t(d);
    db::Query q(t, sql);
    q.ExecQuery();
    Rec r;
    if (!q.Eof()) fill(q, r);
    return r;
}

TS001Rec loadS001(db::Database& d, bool* zapsat = nullptr)
{
    db::Transaction t(d);
    db::Query q(t, QStringLiteral("SELECT * FROM S001"));
    q.ExecQuery();
    TS001Rec r;
    const bool z = NaplnTS001(q, r);
    if (zapsat) *zapsat = z;
    return r;
}

} // namespace

TEST_F(ParamsDb, EveryLoadedFieldHasAColumn)
{
    struct Case { const char* table; const QStringList& cols; };
    const Case cases[] = {{"U001", SloupceTU001()}, {"U002", SloupceTU002()}, {"S001", SloupceTS001()},
                          {"S002", SloupceTS002()}, {"V001", SloupceTV001()}};
    for (const Case& k : cases) {
        const QSet<QString> have = columns(QString::fromLatin1(k.table));
        for (const QString& c : k.cols) EXPECT_TRUE(have.contains(c)) << k.table << " " << c.toStdString();
        EXPECT_GE(k.cols.size(), 14) << k.table;
    }
    // Columns that the modules read from the tables directly, outside the records.
    for (const char* c : {"KOMISETEXT1", "KOEFREZ1", "SEZNAMUCTUR1"}) EXPECT_TRUE(columns("U001").contains(c)) << c;
    for (const char* c : {"CU", "FPUCTPOZAP", "FVFUHR", "EET_CERTROOT", "EET_HESLO", "EET_MAXODEZVA"})
        EXPECT_TRUE(columns("U002").contains(c)) << c;
    for (const char* c : {"KOMISPOLV", "OBJPTEXTPOTVRZ", "KNIHA_PD"}) EXPECT_TRUE(columns("S001").contains(c)) << c;
    for (const char* c : {"CU", "UZEL", "TISKPRODFA", "TISKVYDPRO", "PPKODPROD", "OBJPVNITRO", "ZAPCENA1", "ZPUSUHRF"})
        EXPECT_TRUE(columns("S002").contains(c)) << c;
}

TEST_F(ParamsDb, AccountingDefaultsOfAFirm)
{
    TH002.TypOrg = "2";
    insertDefaults([](db::Transaction& t) { VlozVychoziU001(t); });
    TU001Rec u = load<TU001Rec>(*d, QStringLiteral("SELECT * FROM U001"), NaplnTU001);
    EXPECT_EQ(u.Rok, 2024);
    EXPECT_EQ(u.Mes, 1);
    EXPECT_EQ(u.Obdobi, 202401);
    EXPECT_EQ(u.PomUcet.str(), QStringLiteral("395000"));
    EXPECT_EQ(u.FPFUhr.str(), QStringLiteral("P"));
    EXPECT_EQ(u.FPUctPoZap, 1);
    EXPECT_EQ(u.PKZapisPol.str(), QStringLiteral("0"));
    EXPECT_EQ(u.SazbaDP, Currency::fromInt(19));
    EXPECT_EQ(u.UcVykKorRoz, 105);
    EXPECT_EQ(u.VyslNazev3.str(), QStringLiteral("Mimořádný"));
    EXPECT_EQ(u.UpomTextPrvni.str(), QStringLiteral("První upomínka"));
    EXPECT_EQ(u.DPH_Koef, Currency::fromInt(100));
    EXPECT_EQ(u.SRezieZakR1, 901);
    EXPECT_EQ(u.MRezieZakV2, 999999);
    EXPECT_EQ(u.FPZakZaok, 0);
    EXPECT_EQ(u.FVExportXML, 0);          // the column default
    EXPECT_TRUE(u.OsobaIdent.isEmpty());
    EXPECT_TRUE(u.PRCestaZn.str().endsWith(QStringLiteral("prace/")));
    EXPECT_TRUE(u.Zast_DatNar.isEmpty());
    EXPECT_TRUE(u.Upominka1.isEmpty());

    // Conversions of the loader: job orders read as text, the birth date as text.
    exec(QStringLiteral("update U001 set FPZakZaok = 'A12', FVZakZaok = ' 42 ', Zast_DatNar = '1970-05-03', MES = 7"));
    u = load<TU001Rec>(*d, QStringLiteral("SELECT * FROM U001"), NaplnTU001);
    EXPECT_EQ(u.FPZakZaok, 0);
    EXPECT_EQ(u.FVZakZaok, 42);
    EXPECT_EQ(u.Zast_DatNar.str(), QStringLiteral("03.05.1970"));
    EXPECT_EQ(u.Obdobi, 202407);
}

TEST_F(ParamsDb, SingleEntryFirmDefaults)
{
    TH002.JU = true;
    TH002.Rok = "nic";
    insertDefaults([](db::Transaction& t) { VlozVychoziU001(t); });
    const TU001Rec u = load<TU001Rec>(*d, QStringLiteral("SELECT * FROM U001"), NaplnTU001);
    EXPECT_EQ(u.Rok, 2007);
    EXPECT_EQ(u.FPUctPoZap, 0);
    EXPECT_EQ(u.FVUctPoZap, 0);
    EXPECT_EQ(u.PKUctPoZap, 0);
    EXPECT_EQ(u.PKZapisPol.str(), QStringLiteral("2"));
    EXPECT_EQ(u.SazbaDP, Currency::fromInt(15));
    EXPECT_EQ(u.UcVykKorRoz, 129);
}

TEST_F(ParamsDb, WorkstationAccountingRow)
{
    insertDefaults([](db::Transaction& t) { VlozVychoziU002(t, 3); VlozVychoziU002(t, 4); });
    TU002Rec u = load<TU002Rec>(*d, QStringLiteral("SELECT * FROM U002 WHERE CU = 3"), NaplnTU002);
    EXPECT_EQ(u.FVTiskFa, 1);
    EXPECT_EQ(u.FPKniha, 0);              // null in a new row
    EXPECT_EQ(u.Web_Prohlizec, 0);
    EXPECT_EQ(u.EET_ZapisPH, 1);          // column default: off
    EXPECT_FALSE(u.EET_DatumOd.isValid());
    exec(QStringLiteral("update U002 set EET_DatumOd = '2017-03-01', EET_IDpokl = 'POKL-1' where CU = 3"));
    u = load<TU002Rec>(*d, QStringLiteral("SELECT * FROM U002 WHERE CU = 3"), NaplnTU002);
    EXPECT_EQ(u.EET_DatumOd, QDate(2017, 3, 1));
    EXPECT_EQ(u.EET_IDpokl, QStringLiteral("POKL-1"));
    // One row per workstation.
    db::Transaction t(*d);
    EXPECT_THROW(VlozVychoziU002(t, 3), db::DbError);
}

TEST_F(ParamsDb, StockDefaultsAndLoadRules)
{
    insertDefaults([](db::Transaction& t) { VlozVychoziS001(t); });
    bool zapsat = true;
    TS001Rec s = loadS001(*d, &zapsat);
    EXPECT_FALSE(zapsat);
    EXPECT_EQ(s.Rok, 2024);
    EXPECT_EQ(s.Obdobi, 202401);
    EXPECT_EQ(s.Datum0101, QDate(2024, 1, 1));
    EXPECT_EQ(s.Datum3112, QDate(2024, 12, 31));
    EXPECT_EQ(s.Sync, 3);
    EXPECT_EQ(s.ZaokPC0, Currency::fromInt(500));
    EXPECT_EQ(s.ZaokPC1, Currency::fromInt(10));
    EXPECT_EQ(s.ZaokPC2, Currency::fromInt(1));
    EXPECT_EQ(s.ProcPrir, Currency::fromInt(15));
    EXPECT_EQ(s.KomisProc, Currency::fromInt(30));
    EXPECT_EQ(s.ImplMJ.str(), QStringLiteral("ks"));
    EXPECT_EQ(s.TextInfo1.str(), QStringLiteral("INFO1"));
    EXPECT_EQ(s.TextInfoA.str(), QStringLiteral("INFOA"));
    EXPECT_EQ(s.ReklZpusVyr, QStringLiteral("Oprava,Výměna,Vrácení peněz"));
    EXPECT_EQ(s.KoefVOL, Currency::fromInt(1));
    EXPECT_EQ(s.S011_PocDnu, 360);
    EXPECT_EQ(s.TiskPKarPo, 2);
    EXPECT_EQ(s.TiskProdHo1, 1);
    EXPECT_EQ(s.CestaDok, QStringLiteral("/"));
    EXPECT_TRUE(s.PolRecPri.isEmpty());

    exec(QStringLiteral("update S001 set ZAOKPC0 = 0, ZAOKPC1 = 0, PROCPRIR = 12, TISKPRODHO = 0, TISKPRODFA = 150,"
                        " TRIDSKLAD = 3, KOEFMON = 0, CESTADOK = '/data/dok//', CESTACEN = 'C:\\cen\\',"
                        " DATUM0101 = NULL, MINKCPAR92 = 10000.5, KURZCM = 25.5, MES = 13"));
    s = loadS001(*d, &zapsat);
    EXPECT_TRUE(zapsat);                        // ZaokPC1 is to be stored back
    EXPECT_EQ(s.ZaokPC0, Currency::fromInt(500));
    EXPECT_EQ(s.ZaokPC1, Currency::fromInt(10));
    EXPECT_EQ(s.ProcPrir, Currency::fromInt(12));
    EXPECT_EQ(s.TiskProdHo, 1);
    EXPECT_EQ(s.TiskProdFa, 1);
    EXPECT_EQ(s.TridSklad, 1);
    EXPECT_EQ(s.KoefMON, Currency::fromInt(1));
    EXPECT_EQ(s.CestaDok, QStringLiteral("/data/dok/"));
    EXPECT_EQ(s.CestaCen, QStringLiteral("C:\\cen/"));
    EXPECT_EQ(s.Datum0101, QDate(2024, 1, 1));
    EXPECT_DOUBLE_EQ(s.MinKcPar92, 10000.5);
    EXPECT_FLOAT_EQ(s.KurzCM, 25.5f);
    EXPECT_EQ(s.Obdobi, 202413);

    exec(QStringLiteral("update S001 set PROCPRIR = 12.5"));
    s = loadS001(*d);
    EXPECT_EQ(s.ProcPrir.raw() % Currency::Scale, 0);   // whole percent
}

TEST_F(ParamsDb, StockWorkstationRowAndItsOverrides)
{
    TH002.LanCisloPC = 2;
    insertDefaults([](db::Transaction& t) { VlozVychoziS001(t); VlozVychoziS002(t, 2); });
    exec(QStringLiteral("update S001 set TISKPRODFA = 5, TISKPRODDL = 7, S011_MISTNI = 2, PPKODPROD = 1, OBJPVNITRO = 0"));
    TS002Rec s2;
    s2.NazevDO = "Odběratel";
    s2.KodZeme = "CZ";
    TS001Rec s1 = loadS001(*d);
    {
        db::Transaction t(*d);
        db::Query q(t, QStringLiteral("SELECT * FROM S002 WHERE CU = :CU"));
        q.ParamByName(QStringLiteral("CU")).setInteger(TH002.LanCisloPC);
        q.ExecQuery();
        ASSERT_FALSE(q.Eof());
        NaplnTS002(q, s2);
        PrevezmiPrepisyS002(q, s2, s1);
    }
    EXPECT_EQ(s2.HledejPolF3, 1);
    EXPECT_FALSE(s2.VydejNul);
    EXPECT_EQ(s2.ProdDp.str(), QStringLiteral("56"));
    EXPECT_EQ(s2.PPBaud, 1200);
    EXPECT_EQ(s2.ParagonName, QStringLiteral("EPSON TM-T70 Receipt"));
    EXPECT_TRUE(s2.PPTEXT1.startsWith(QStringLiteral("     *** Děkujeme za váš nákup ***\r\n")));
    EXPECT_TRUE(s2.PPTEXT1.endsWith(QStringLiteral("\r\n.\r\n")));
    EXPECT_EQ(s2.NazevDO, QStringLiteral("Odběratel"));   // not the load's business
    EXPECT_TRUE(s2.KodZeme.isEmpty());                    // cleared at every load
    // A new workstation prints delivery notes and invoices with form 1 whatever S001 says.
    EXPECT_EQ(s1.TiskProdFa, 1);
    EXPECT_EQ(s1.TiskProdDL, 1);
    EXPECT_EQ(s1.PPKodProd, 1);            // null in S002: the firm's value stays
    EXPECT_EQ(s1.S011_Mistni, 1);          // an empty second warehouse list

    exec(QStringLiteral("update S002 set VYDEJNUL = 'A', SEZNAMSKLADU = '1,2,,', SEZNAMSKLADU2 = '1-3,7,',"
                        " TISKPRODFA = 0, PPKODPROD = 12 where CU = 2"));
    s1 = loadS001(*d);
    db::Transaction t(*d);
    db::Query q(t, QStringLiteral("SELECT * FROM S002 WHERE CU = 2"));
    q.ExecQuery();
    NaplnTS002(q, s2);
    PrevezmiPrepisyS002(q, s2, s1);
    EXPECT_TRUE(s2.VydejNul);
    EXPECT_EQ(s2.SeznamSkladu, QStringLiteral("1,2"));
    EXPECT_EQ(s2.SeznamSkladu2, QStringLiteral("1,2,3,7"));
    EXPECT_EQ(s1.TiskProdFa, 5);           // 0 in S002: the firm's form
    EXPECT_EQ(s1.PPKodProd, 12);
    EXPECT_EQ(s1.S011_Mistni, 2);
}

TEST_F(ParamsDb, ProductionDefaults)
{
    insertDefaults([](db::Transaction& t) { VlozVychoziV001(t); });
    TV001Rec v = load<TV001Rec>(*d, QStringLiteral("SELECT * FROM V001"), NaplnTV001);
    EXPECT_EQ(v.Zak_Kniha, 1);
    EXPECT_EQ(v.Zak_CisPolV9.str(), QStringLiteral("ZAKV9"));
    EXPECT_EQ(v.PlanSpDny, 40);
    EXPECT_EQ(v.Dp.str(), QStringLiteral("61"));
    EXPECT_EQ(v.Zaokr, 1);
    EXPECT_TRUE(v.Zak_SlozkaFoto.endsWith(QStringLiteral("/zak_foto")));
    exec(QStringLiteral("update V001 set ZAOKR = 'A', ZAK_SAZBA = 450.5"));
    v = load<TV001Rec>(*d, QStringLiteral("SELECT * FROM V001"), NaplnTV001);
    EXPECT_EQ(v.Zaokr, 0);
    EXPECT_EQ(v.Zak_Sazba, *Currency::parse(QStringLiteral("450.5")));
}

TEST(Params, WarehouseRanges)
{
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"1-3,7", "1,2,3,7"}, {"1-3,7,", "1,2,3,7"}, {"5..7", "5,6,7"}, {"12", "12"}, {"", ""}, {"7-5", ""},
        {"0-3", "3"}, {"x-2", "1,2"}, {"2-3,x", "2,3,"},
    };
    for (const Case& k : cases) EXPECT_EQ(RozvinSeznamSkladu(QString::fromLatin1(k.in)), QString::fromLatin1(k.out)) << k.in;
    // A mistyped huge range is cut, not spun.
    EXPECT_EQ(RozvinSeznamSkladu(QStringLiteral("1-999999999")).count(QLatin1Char(',')), 9999);
}

TEST(Params, PartnerTermsCopyWhole)
{
    TS003Rec a;
    a.NazevDO = QStringLiteral("Odběratel s velmi dlouhým názvem, který se nevejde");
    a.FUhrNazev = QStringLiteral("převodem");
    a.Kurz = Currency::fromInt(25);
    a.DPH1 = 12;
    TS003Rec b = a;
    b.Kurz = Currency::fromInt(24);
    EXPECT_EQ(a.NazevDO.size(), 40);
    EXPECT_EQ(b.NazevDO.str(), a.NazevDO.str());
    EXPECT_EQ(b.FUhrNazev, QStringLiteral("převodem"));
    EXPECT_EQ(a.Kurz, Currency::fromInt(25));
}
