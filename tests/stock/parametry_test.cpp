// Loading and saving the stock parameters (S001) and this workstation's
// stock settings (S002): the derived values of the load, the save with the
// statistical groups of tyre sellers, what a save refuses, and a row saved
// by another workstation in the meantime.
#include <QAction>
#include <QTemporaryDir>
#include "books/dotazyoknem.h"
#include "platform/db/query.h"
#include "shared/firmatest.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shell/formh01.h"
#include "shell/nastaveni.h"
#include "stock/forms01.h"
#include "support/castky.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace {

using testsupport::kc;

struct Parametry : firmatest::FirmaTest {
    Parametry() { sSystemem = true; }
    // The saves run without a user unless a case says otherwise.
    TDotazyBezObsluhy dotazy;
    void SetUp() override
    {
        FirmaTest::SetUp();
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        Volby = InstallOptions{};
        // The statistical groups come with the stock code lists; a database without them gets them here.
        if (cislo("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'SC09'") == 0)
            proved("create table SC09 (DRUH char(1) not null, KOD varchar(3) not null, NAZEV varchar(30),"
                   " KOEFVO numeric(18,4), KOEFMO numeric(18,4), EPROCVO numeric(18,4), EPROCMO numeric(18,4),"
                   " MINMARVO numeric(18,4), MINMARMO numeric(18,4), MAXMARVO numeric(18,4), MAXMARMO numeric(18,4),"
                   " primary key (DRUH, KOD))");
    }
    void TearDown() override
    {
        Volby = InstallOptions{};
        if (FormH02) FormH02->Prava.reset();
        FirmaTest::TearDown();
    }
    // A per-workstation value of H006 (workstation 1).
    QString h006(const char* kod)
    {
        db::Transaction t(sysDb());
        db::Query q(t, "select TEXT from H006 where CU = 1 and KOD = :K");
        q.ParamByName("K").setString(QLatin1String(kod));
        q.ExecQuery();
        return q.Eof() ? QStringLiteral("<none>") : q.field(0).AsString();
    }
    void nastavH006(const char* kod, const char* text)
    {
        proved(sysDb(), "update or insert into H006 (CU, KOD, TEXT) values (1, :K, :T) matching (CU, KOD)",
               [&](db::Query& q) {
                   q.ParamByName("K").setString(QLatin1String(kod));
                   q.ParamByName("T").setString(QLatin1String(text));
               });
    }
    // A coefficient or margin of a statistical group as text ("1.2500").
    QString sc09(const char* druh, const char* kod, const char* sloupec)
    {
        db::Transaction t(dm.pFIBDBData);
        db::Query q(t, QStringLiteral("select %1 from SC09 where DRUH = :D and KOD = :K").arg(QLatin1String(sloupec)));
        q.ParamByName("D").setString(QLatin1String(druh));
        q.ParamByName("K").setString(QLatin1String(kod));
        q.ExecQuery();
        return q.Eof() ? QStringLiteral("<none>") : q.field(0).AsCurrency().toString();
    }
    // A column of the stored S001 row as text (amounts with four decimals).
    QString textS001(const char* sloupec)
    {
        db::Transaction t(dm.pFIBDBData);
        db::Query q(t, QStringLiteral("select * from S001"));
        q.ExecQuery();
        ParamRow r;
        r.read(q);
        return r.isNull(QLatin1String(sloupec)) ? QStringLiteral("<null>") : r.text(QLatin1String(sloupec));
    }
};

} // namespace

TEST_F(Parametry, LoadFollowsTheFirmYearAndDerivesItsValues)
{
    TFormS01 f;
    ASSERT_TRUE(f.NactiS001(true));
    EXPECT_EQ(cislo("select ROK from S001"), 2024);

    // A firm that moved on to 2025 rewrites the stock year at the first load.
    TH002.Rok = "2025";
    proved("update S001 set MES = 3, TYPPCENA2 = 1, TYPPCENA5 = 1, POCDMMNOZ = 0, POCDMCENA = 3, POCDMPCENA = 7");
    proved("insert into H019 (CU, TABULKA, PODMINKA) values (0, 'SC04', '  SKLAD < 5  ')");
    nastavH006("POHZFSIZE1", "22");
    nastavH006("POHZFSIZE2", "12");
    nastavH006("POKPFSIZE1", "x");
    nastavH006("POHZAOPEN", "A3");
    nastavH006("POKPAOPEN", "N");
    ASSERT_TRUE(f.NactiS001(true));
    EXPECT_EQ(cislo("select ROK from S001"), 2025);
    EXPECT_EQ(TS001.Rok, 2025);
    EXPECT_EQ(TS001.Obdobi, 202503);
    EXPECT_EQ(TypyCenSDPH, QStringLiteral("5,2,8,9"));
    EXPECT_EQ(f.formatMnoz, QStringLiteral("#,##0"));
    EXPECT_EQ(f.formatCena, QStringLiteral("#,##0.000"));
    EXPECT_EQ(f.formatPCena, QStringLiteral("#,##0.00"));
    EXPECT_EQ(f.podmSC04, QStringLiteral("SKLAD < 5"));
    const HodnotyPracovisteS& h = f.Pracoviste;
    EXPECT_EQ(h.pismoPohyb1, 10);    // 22 is too large
    EXPECT_EQ(h.pismoPohyb2, 12);
    EXPECT_EQ(h.pismoProdej1, 10);   // no number
    EXPECT_EQ(h.pismoProdej2, 10);   // missing
    EXPECT_TRUE(h.otevritPohyb);
    EXPECT_EQ(h.poradiPohyb, 3);
    EXPECT_FALSE(h.otevritProdej);
    EXPECT_EQ(h.poradiProdej, 0);

    proved("update S001 set TYPPCENA2 = 0, TYPPCENA5 = 0");
    ASSERT_TRUE(f.NactiS001(true));
    EXPECT_EQ(TypyCenSDPH, QStringLiteral("8,9"));
    // The seasonal discounts only with tyre sellers.
    EXPECT_TRUE(TS001.SlevaLetni.isZero() && TS001.SlevaZimni.isZero());
    Volby.SezonniSlevy = true;
    ASSERT_TRUE(f.NactiS001(false));
    TS001Rec dnes;
    NastavSezonniSlevy(dnes, programtime::today());
    EXPECT_EQ(TS001.SlevaLetni, dnes.SlevaLetni);
    EXPECT_EQ(TS001.SlevaZimni, dnes.SlevaZimni);
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST(ParametrySkladu, SeasonalDiscountsByDay)
{
    struct Den { int mesic, den, letni, zimni; };
    const Den dny[] = {{1, 31, 0, 0}, {2, 1, 5, 0}, {3, 1, 5, 5}, {3, 10, 5, 5}, {3, 15, 5, 5},
                       {3, 16, 0, 5}, {3, 20, 0, 5}, {10, 15, 0, 5}, {10, 16, 0, 0}, {10, 20, 0, 0}};
    for (const Den& d : dny) {
        TS001Rec r;
        NastavSezonniSlevy(r, QDate(2025, d.mesic, d.den));
        EXPECT_EQ(r.SlevaLetni, Currency::fromInt(d.letni)) << d.den << "." << d.mesic;
        EXPECT_EQ(r.SlevaZimni, Currency::fromInt(d.zimni)) << d.den << "." << d.mesic;
    }
}

// A column of an older database typed as text that holds no number loads as
// its documented default and is saved as such.
TEST_F(Parametry, TextInANumberColumnGivesTheDefault)
{
    TFormS01 f;
    ASSERT_TRUE(f.NactiS001(true));
    ASSERT_TRUE(f.NactiS002(true));
    proved("alter table S001 alter column SYNC type varchar(12)");
    proved("alter table S002 alter column PPBAUD type varchar(12)");
    proved("update S001 set SYNC = 'tři'");
    proved("update S002 set PPBAUD = '9600 '");
    ASSERT_TRUE(f.NactiS001(true));
    ASSERT_TRUE(f.NactiS002(true));
    EXPECT_EQ(TS001.Sync, 3);
    EXPECT_EQ(TS002.PPBaud, 9600);

    // Texts typed into number columns of the rows being edited.
    f.RadekS001.set("SYNC", QStringLiteral("abc"));
    f.RadekS001.set("PROCPRIR", QStringLiteral("12,5"));
    f.RadekS001.set("ZAOKPC0", QStringLiteral("sto"));
    f.RadekS002.set("PRODSKLAD", QStringLiteral("?"));
    ASSERT_TRUE(f.ZapisS001(dotazy));
    ASSERT_TRUE(f.ZapisS002());
    EXPECT_EQ(textS001("SYNC"), QStringLiteral("3"));
    EXPECT_EQ(textS001("PROCPRIR"), QStringLiteral("12.5000"));
    EXPECT_EQ(textS001("ZAOKPC0"), QStringLiteral("500.0000"));
    EXPECT_EQ(cislo("select PRODSKLAD from S002 where CU = 1"), 1);
    EXPECT_TRUE(zpravy().isEmpty());
}

// Under SezonniSlevy a change of a tyre coefficient recomputes the
// statistical groups of kind 1 in the same save; another change leaves them.
TEST_F(Parametry, SaveRecomputesTheTyreGroupsOnlyForTheirCoefficients)
{
    struct Skupina { const char* druh; const char* kod; const char* koefVO; const char* minMarVO; const char* eproc; };
    // KOEFVOL 1.25, KOEFVOZ 1.5, KOEFVON 1.75; MINMARZEV 10, MINMARZENAV 20, MINMARZEDIV 30
    const Skupina skupiny[] = {
        {"1", "OL", "1.2500", "10.0000", "1.0000"}, {"1", "CL", "1.2500", "10.0000", "1.0000"},
        {"1", "DI", "1.2500", "30.0000", "1.0000"}, {"1", "M", "1.2500", "10.0000", "1.0000"},
        {"1", "OZ", "1.5000", "10.0000", "0.0000"}, {"1", "4S", "1.5000", "10.0000", "0.0000"},
        {"1", "NV", "1.7500", "20.0000", "0.0000"}, {"1", "XY", "1.0000", "0.0000", "0.0000"},
        {"2", "OL", "9.0000", "9.0000", "9.0000"},   // another kind: untouched
    };
    Volby.SezonniSlevy = true;
    TFormS01 f;
    ASSERT_TRUE(f.NactiS001(true));
    proved("update S001 set KOEFVOZ = 1.5, KOEFVON = 1.75, MINMARZEV = 10, MINMARZENAV = 20, MINMARZEDIV = 30");
    for (const Skupina& s : skupiny)
        proved("insert into SC09 (DRUH, KOD, NAZEV, KOEFVO, MINMARVO, EPROCVO) values (:D, :K, 'x', 9, 9, 9)", [&](db::Query& q) {
            q.ParamByName("D").setString(QLatin1String(s.druh));
            q.ParamByName("K").setString(QLatin1String(s.kod));
        });
    ASSERT_TRUE(f.NactiS001(true));

    // Another field: the groups stay.
    f.RadekS001.set("SYNC", qlonglong(2));
    ASSERT_TRUE(f.ZapisS001(dotazy));
    EXPECT_EQ(cislo("select SYNC from S001"), 2);
    EXPECT_EQ(sc09("1", "OL", "KOEFVO"), QStringLiteral("9.0000"));

    // Only KOEFVOL changed.
    f.RadekS001.set("KOEFVOL", kc("1.25"));
    ASSERT_TRUE(f.ZapisS001(dotazy));
    EXPECT_EQ(TS001.KoefVOL, kc("1.25"));
    for (const Skupina& s : skupiny) {
        SCOPED_TRACE(std::string(s.druh) + s.kod);
        EXPECT_EQ(sc09(s.druh, s.kod, "KOEFVO"), QLatin1String(s.koefVO));
        EXPECT_EQ(sc09(s.druh, s.kod, "MINMARVO"), QLatin1String(s.minMarVO));
        EXPECT_EQ(sc09(s.druh, s.kod, "EPROCVO"), QLatin1String(s.eproc));
    }

    // Without the option the groups are not the stock parameters' business.
    Volby.SezonniSlevy = false;
    proved("update SC09 set KOEFVO = 9");
    f.RadekS001.set("KOEFVOL", kc("2"));
    ASSERT_TRUE(f.ZapisS001(dotazy));
    EXPECT_EQ(sc09("1", "OL", "KOEFVO"), QStringLiteral("9.0000"));
    EXPECT_TRUE(zpravy().isEmpty());
}

// Values the save refuses or mends, the workstation values it stores, and the
// pending changes dropped.
TEST_F(Parametry, SaveChecksItsValues)
{
    TFormS01 f;
    ASSERT_TRUE(f.NactiS001(true));
    ASSERT_TRUE(f.NactiS002(true));

    struct Odmitnuti { const char* sloupec; QVariant hodnota; const char* zprava; };
    const Odmitnuti odmitnuti[] = {
        {"EPROCVO", QVariant::fromValue(kc("100")), "Procento e-shopu VO musí být menší než 100 !"},
        {"EPROCMO", QVariant::fromValue(kc("250.5")), "Procento e-shopu MO musí být menší než 100 !"},
        {"CESTADOK", QString(500, QLatin1Char('a')), nullptr},
        {"DATUM3112", QStringLiteral("31.02.2025"), "Chybně zadané datum 31.02.2025 !"},
    };
    for (const Odmitnuti& o : odmitnuti) {
        SCOPED_TRACE(o.sloupec);
        odpovedi.clear();
        f.RadekS001.set("SYNC", qlonglong(1));
        f.RadekS001.set(QLatin1String(o.sloupec), o.hodnota);
        const TVysledekUkonu v = f.ZapisS001(dotazy);
        EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
        if (o.zprava) EXPECT_EQ(v.zprava, QString::fromUtf8(o.zprava));
        else EXPECT_TRUE(v.zprava.endsWith(QStringLiteral("je příliš dlouhá !"))) << v.zprava.toStdString();
        EXPECT_TRUE(zpravy().isEmpty()) << "the caller shows the refusal";
        EXPECT_EQ(cislo("select SYNC from S001"), 3);   // nothing written
        f.ZrusZmeny();
        EXPECT_EQ(f.RadekS001.integer("SYNC"), 3);
    }
    odpovedi.clear();

    // Folders end in exactly one separator; the limits just below 100 pass.
    f.RadekS001.set("CESTADOK", QStringLiteral("/data/dok//"));
    f.RadekS001.set("CESTACEN", QStringLiteral("C:\\ceniky\\"));
    f.RadekS001.set("EPROCVO", kc("99.99"));
    f.RadekS001.set("SKLADNP", QVariant());
    f.RadekS001.set("DATUM0101", QStringLiteral("01.04.2024"));
    f.Pracoviste.otevritPohyb = true;
    f.Pracoviste.poradiPohyb = 2;
    f.Pracoviste.pismoProdej2 = 14;
    ASSERT_TRUE(f.ZapisS001(dotazy));
    EXPECT_EQ(textS001("CESTADOK"), QStringLiteral("/data/dok/"));
    EXPECT_EQ(textS001("CESTACEN"), QStringLiteral("C:\\ceniky/"));
    EXPECT_EQ(textS001("EPROCVO"), QStringLiteral("99.9900"));
    EXPECT_EQ(textS001("SKLADNP"), QStringLiteral("0"));
    EXPECT_EQ(TS001.Datum0101, QDate(2024, 4, 1));
    EXPECT_EQ(h006("POHZAOPEN"), QStringLiteral("A2"));
    EXPECT_EQ(h006("POKPAOPEN"), QStringLiteral("N"));
    EXPECT_EQ(h006("POKPFSIZE2"), QStringLiteral("14"));
    EXPECT_EQ(h006("POHZFSIZE1"), QStringLiteral("10"));
    EXPECT_EQ(TS001.CestaDok, QStringLiteral("/data/dok/"));

    // An emptied book is the first one.
    f.RadekS002.set("KNIHASDOK", QVariant());
    f.RadekS002.set("KNIHAPROD", QString());
    f.RadekS002.set("KNIHASVYD", qlonglong(4));
    ASSERT_TRUE(f.ZapisS002());
    EXPECT_EQ(cislo("select KNIHASDOK from S002 where CU = 1"), 1);
    EXPECT_EQ(cislo("select KNIHAPROD from S002 where CU = 1"), 1);
    EXPECT_EQ(TS002.KnihaSVyd, 4);

    // A write the database refuses leaves both the row and the groups as they were.
    proved("alter table S001 add constraint S001_TEST check (SYNC < 50)");
    Volby.SezonniSlevy = true;
    proved("insert into SC09 (DRUH, KOD, NAZEV, KOEFVO) values ('1', 'OL', 'x', 9)");
    f.RadekS001.set("SYNC", qlonglong(60));
    f.RadekS001.set("KOEFVOL", kc("3"));
    const TVysledekUkonu selhani = f.ZapisS001(dotazy);
    EXPECT_EQ(selhani.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(selhani.zprava, QStringLiteral("Nastavení modulu sklad (S001) se nepodařilo uložit !"));
    EXPECT_EQ(f.msgText, selhani.zprava);
    EXPECT_FALSE(f.errText.isEmpty());
    EXPECT_TRUE(zpravy().isEmpty()) << "recorded, not shown";
    EXPECT_TRUE(dotazy.texty.isEmpty());
    EXPECT_EQ(cislo("select SYNC from S001"), 3);
    EXPECT_EQ(sc09("1", "OL", "KOEFVO"), QStringLiteral("9.0000"));
    EXPECT_EQ(cislo("select count(*) from H005 where TABULKA = 'S001' and ZMENA = 'TFormS01.ZapisS001'"), 1);
}

// The whole row is saved, but a row that another workstation saved since this
// one loaded it is only overwritten when the user says so.
TEST_F(Parametry, RowSavedElsewhereMeanwhileIsOverwrittenOnlyOnYes)
{
    TFormS01 tady;
    ASSERT_TRUE(tady.NactiS001(true));
    tady.RadekS001.set("SYNC", qlonglong(1));
    {
        TFormS01 jinde;
        ASSERT_TRUE(jinde.NactiS001(true));
        jinde.RadekS001.set("ZAPISPOHYBU", qlonglong(2));
        ASSERT_TRUE(jinde.ZapisS001(dotazy));
    }
    const QString otazka = QStringLiteral("Nastavení skladu mezitím uložil jiný uživatel.\rPřepsat jeho změny ?");
    // A window asks with a message box: "no" keeps the other save, and there is nothing more to say.
    TDotazyOknem okno;
    odpovedi.answer(ui::No);
    const TVysledekUkonu ne = tady.ZapisS001(okno);
    EXPECT_EQ(ne.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_TRUE(ne.zprava.isEmpty());
    EXPECT_EQ(zpravy(), QStringList{otazka});
    EXPECT_EQ(cislo("select SYNC from S001"), 3);
    EXPECT_EQ(cislo("select ZAPISPOHYBU from S001"), 2);

    // Without a user the question gets its default answer, "yes".
    odpovedi.clear();
    EXPECT_TRUE(tady.ZapisS001(dotazy));
    EXPECT_EQ(dotazy.texty, QStringList{otazka});
    EXPECT_TRUE(zpravy().isEmpty());
    EXPECT_EQ(cislo("select SYNC from S001"), 1);
    EXPECT_EQ(cislo("select ZAPISPOHYBU from S001"), 0);   // the whole row as this dialog held it

    // Its own save is no one else's.
    odpovedi.clear();
    tady.RadekS001.set("SYNC", qlonglong(2));
    dotazy.texty.clear();
    EXPECT_TRUE(tady.ZapisS001(dotazy));
    EXPECT_TRUE(zpravy().isEmpty());
    EXPECT_TRUE(dotazy.texty.isEmpty());
    EXPECT_EQ(cislo("select SYNC from S001"), 2);
}

// A user without the right to correct S001 or S002 saves nothing.
TEST_F(Parametry, SaveNeedsTheRightToCorrect)
{
    ASSERT_TRUE(FormH02);
    TFormS01 f;
    ASSERT_TRUE(f.NactiS001(true));
    ASSERT_TRUE(f.NactiS002(true));
    for (const char* tab : {"S001", "S002"})
        proved(sysDb(), QStringLiteral("insert into H012 (CU, TABULKA, KOD, PRAVO) values (0, '%1', 'F9', 'N')")
                            .arg(QLatin1String(tab)));
    FormH02->pripravDotazy();
    FormH02->NactiVzorPrav();
    f.RadekS001.set("SYNC", qlonglong(1));
    f.RadekS002.set("KNIHASDOK", qlonglong(5));
    const TVysledekUkonu s1 = f.ZapisS001(dotazy), s2 = f.ZapisS002();
    for (const TVysledekUkonu& v : {s1, s2}) {
        EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
        EXPECT_EQ(v.zprava, QStringLiteral("Nemáte oprávnění pro opravy !"));
    }
    EXPECT_TRUE(zpravy().isEmpty());
    EXPECT_EQ(cislo("select SYNC from S001"), 3);
    EXPECT_EQ(cislo("select KNIHASDOK from S002 where CU = 1"), 1);
}

// A workstation whose seller code is 12 is an issue desk: the main menu's cash
// sale says so, and gets its caption back when the code changes.
TEST(ParametrySkladuProgram, IssueDeskRenamesTheCashSaleMenuItem)
{
    testsupport::UzivatelskyProgram program;
    ASSERT_TRUE(FormS01);
    QAction* prodej = program.h01().findChild<QAction*>(QStringLiteral("mnuPoklProd"));
    ASSERT_TRUE(prodej);
    const QString puvodni = prodej->text();
    EXPECT_EQ(puvodni, QStringLiteral("Pokladní prodej"));
    db::Database& firma = DataModule1->pFIBDBData;
    testsupport::proved(firma, QStringLiteral("update S002 set PPKODPROD = 12"));
    ASSERT_TRUE(FormS01->NactiS002(true));
    EXPECT_EQ(prodej->text(), QStringLiteral(" V Ý D E J N A"));
    testsupport::proved(firma, QStringLiteral("update S002 set PPKODPROD = 1"));
    ASSERT_TRUE(FormS01->NactiS002(true));
    EXPECT_EQ(prodej->text(), puvodni);
}

// The options of an installation come from its korvan.ini; what it does not set is off.
TEST(ParametrySkladuVolby, OptionsOfTheInstallationFile)
{
    QTemporaryDir dir;
    const QString slozka = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(testsupport::zapisIni(slozka, {"[DATABASE]", "DBpathName=/data", "SezonniSlevy=1", "ObchodPneu=1",
                                               "PneuFirmaICO= 12345678 ", "TextyIVA=0", "InfoMailyDleOZ=ano",
                                               "CisloVolby=7"}));
    ui::Responder r;
    Volby = InstallOptions{};
    NactiNastaveni(slozka, {});
    EXPECT_TRUE(Volby.SezonniSlevy);
    EXPECT_TRUE(Volby.ObchodPneu);
    EXPECT_EQ(Volby.PneuFirmaICO, QStringLiteral("12345678"));
    EXPECT_FALSE(Volby.TextyIVA);
    EXPECT_FALSE(Volby.InfoMailyDleOZ);   // only 1 switches an option on
    EXPECT_FALSE(Volby.PevneSazbyDPH);
    EXPECT_EQ(Volby.CisloVolby, 7);
    EXPECT_TRUE(Volby.UrlStavuObjednavky.isEmpty());
    Volby = InstallOptions{};
    TH002 = TH002Rec{};
}
