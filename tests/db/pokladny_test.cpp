// What the cash book needs of the databases: its book definitions in the
// system database (the list, the variants under it, searches, orders,
// filters and the grid layouts, each naming columns the book really reads),
// and in a firm at its first start the cash book 1 on the cash account, the
// VAT types its lines offer and the code lists its head and lines check
// against. Older databases get the same through their upgrade scripts.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include "books/definiceknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "db/knihy.h"

using testsupport::UzivatelskyProgram;

namespace pokladny_test {

using knihytest::definiceKnihy;
using knihytest::kopirujSkript;
using knihytest::sloupceDotazu;
using knihytest::sloupceTabulky;

db::Database& data() { return DataModule1->pFIBDBData; }
db::Database& sys() { return DataModule1->pFIBDBSys; }

QStringList poleRozvrhu(const QString& sql, const QVariantList& p)
{
    return testsupport::orezaneRadky(sys(), sql, p);
}

// The overview of the books' balances reads exactly these columns.
const char* const kStavHotovosti =
    "select Kod as Kniha, NazevKnihy, Mena, Ucet, PocStav, PocStavV,"
    "       (select sum(Castka) from H025 where (H025.Kniha = A.Kod) and (Znak = 'P')) as Prijmy,"
    "       (select sum(Castka) from H025 where (H025.Kniha = A.Kod) and (Znak = 'V')) as Vydaje,"
    "       (select sum(ValutyC) from H025 where (H025.Kniha = A.Kod) and (Znak = 'P')) as PrijmyV,"
    "       (select sum(ValutyC) from H025 where (H025.Kniha = A.Kod) and (Znak = 'V')) as VydajeV,"
    "       (select max(Datum) from H025 where (H025.Kniha = A.Kod)) as MaxDatum"
    "  from H015 A"
    " where TypKnihy = 'PP'";


// The firm's own code lists the cash book checks its codes against, each with
// the columns it reads.
const struct {
    const char* tabulka;
    std::initializer_list<const char*> sloupce;
} kCiselniky[] = {
    {"UC23", {"ZNAK", "TEXT", "PORADI"}},
    {"UC11", {"DP", "NAZEVDP", "ZNAK", "DAN", "PRUB", "SL1", "RA1"}},
    {"HC09", {"KOD", "NAZEV"}},
    {"HC51", {"STRED", "NAZEV", "NAZEVDE", "HOSPCINNOST"}},
    {"HC52", {"STRED", "ANAL", "NAZEV"}},
    {"HC53", {"VYKON", "NAZEV"}},
    {"HC54", {"STRED", "VYKON"}},
    {"V021", {"ZAKAZKA", "NAZEV", "NAZEVZAK", "STRED", "DATPRI", "DATPRE", "ULICE", "MISTO", "PSC", "ICO", "DIC"}},
};

void maCiselniky()
{
    for (const auto& c : kCiselniky) {
        SCOPED_TRACE(c.tabulka);
        const QSet<QString> ma = sloupceTabulky(c.tabulka);
        for (const char* s : c.sloupce) EXPECT_TRUE(ma.contains(QLatin1String(s))) << s;
    }
}


// The book as the window reads it: keyed by book, sign and number, searched
// and ordered by the whole key, every detail query runs on a firm database
// and every grid column names a column of what its grid shows.
TEST(PokladniKnihy, TheSystemTemplateDefinesTheCashBookOverColumnsItReads)
{
    UzivatelskyProgram p;
    TDefiniceKnihy d;
    d.Tabulka = QStringLiteral("H025");
    d.NactiDefiniciKnihy();
    d.NactiPoleF3();
    d.nactiPoradi();
    d.NactiPodminkyF5();
    EXPECT_EQ(d.nazevKnihy2, QStringLiteral("Pokladní knihy"));
    EXPECT_EQ(d.TabPohl.str(), QStringLiteral("H025"));
    EXPECT_EQ(d.TabKeyF, QStringLiteral("KNIHA;ZNAK;DOKLAD"));
    EXPECT_EQ(d.pklic, 3);
    EXPECT_EQ(d.Q1order, QStringLiteral("KNIHA,ZNAK,DOKLAD"));
    ASSERT_GE(d.f3pocet, 1);
    EXPECT_EQ(d.f3param[1].Nazev.str(), QStringLiteral("KNIHA;ZNAK;DOKLAD"));
    ASSERT_GE(d.f4pocet, 1);
    EXPECT_EQ(d.f4param[1].Nazev.str(), QStringLiteral("KNIHA,ZNAK,DOKLAD"));
    EXPECT_GE(d.f5poc, 10);
    EXPECT_EQ(testsupport::orezaneRadky(sys(), "select NAZEV from HCF6 where TABULKA = 'H025' order by PORADI"),
              (QStringList{QStringLiteral("TKNPOK01"), QStringLiteral("TKNPOK02"), QStringLiteral("TKNPOK12"),
                           QStringLiteral("TKNPOK03"), QStringLiteral("TKNPOK51")}))
        << "the cash documents, the book, the book in a currency, the inventory, the postings";

    const QSet<QString> h025 = sloupceTabulky("H025"), h026 = sloupceTabulky("H026");
    for (int i = 1; i <= d.f3pocet; ++i)
        for (const QString& s : d.f3param[i].Nazev.str().split(QLatin1Char(';')))
            EXPECT_TRUE(h025.contains(s)) << "F3 " << s.toStdString();
    for (int i = 1; i <= d.f4pocet; ++i)
        for (const QString& s : d.f4param[i].Nazev.str().split(QLatin1Char(',')))
            EXPECT_TRUE(h025.contains(s)) << "F4 " << s.toStdString();
    for (int i = 1; i <= d.f5poc; ++i) EXPECT_TRUE(h025.contains(d.f5par[i].Nazev.str())) << "F5 " << d.f5par[i].Nazev.str().toStdString();

    // Each layout, with what its grid shows.
    QMap<QString, QSet<QString>> ukazuje;
    for (const QString& r : testsupport::orezaneRadky(sys(), QStringLiteral("select TABLENAME || '|' || VARIANTA, DOTAZ "
                                                                             "from HCQ2 where TABULKA = 'H025' order by PORADI"))) {
        SCOPED_TRACE(r.toStdString());
        ukazuje.insert(r.section(QLatin1Char('|'), 0, 1), sloupceDotazu(data(), r.section(QLatin1Char('|'), 2)));
    }
    EXPECT_EQ(ukazuje.keys(), (QStringList{"H026|A", "H080|A"}));
    EXPECT_TRUE(ukazuje.value("H080|A").contains("UZIVATEL"));
    const struct {
        const char* tabulka;
        const char* tabulka2;
        const char* varianta;
        QSet<QString> sloupce;
        std::initializer_list<const char*> povinne;
    } rozvrhy[] = {
        {"H025", "H026", "A", ukazuje.value("H026|A"), {"POPIS", "TYPDPH", "KCBD", "KCDPH", "FAKTURA"}},
        {"H025", "H080", "A", ukazuje.value("H080|A"), {"DATZAPIS", "TEXT", "UZIVATEL"}},
        {"U025", "U026", "A", h026,
         {"CISLO", "POPIS", "TYPDPH", "SAZBADPH", "KCBD", "KCDPH", "VALUTY", "FAKTURA", "VARSYM", "STRED", "ANAL", "VYKON",
          "ZAKAZKA", "UCET", "DP", "ZAP", "KCDPHPD", "KODPP"}},
        {"H025", "H025", "S", sloupceDotazu(data(), QLatin1String(kStavHotovosti)) << "ZUSTATEK" << "ZUSTATEKV",
         {"KNIHA", "NAZEVKNIHY", "MENA", "UCET", "POCSTAV", "PRIJMY", "VYDAJE", "ZUSTATEK", "POCSTAVV", "PRIJMYV",
          "VYDAJEV", "ZUSTATEKV", "MAXDATUM"}},
    };
    for (const auto& r : rozvrhy) {
        SCOPED_TRACE(std::string(r.tabulka) + "/" + r.tabulka2 + "/" + r.varianta);
        const QStringList pole = poleRozvrhu(QStringLiteral("select FIELDNAME from HCD2 where CISLOPC = 0 and TABULKA = :P1 "
                                                            "and TABULKA2 = :P2 and VARIANTA = :P3 order by PORADI"),
                                             {QLatin1String(r.tabulka), QLatin1String(r.tabulka2), QLatin1String(r.varianta)});
        for (const QString& f : pole) EXPECT_TRUE(r.sloupce.contains(f)) << f.toStdString();
        for (const char* f : r.povinne) EXPECT_TRUE(pole.contains(QLatin1String(f))) << f;
    }
    const QStringList seznam = poleRozvrhu(QStringLiteral("select FIELDNAME from HCD1 where CISLOPC = 0 and TABULKA = 'H025' "
                                                          "order by PORADI"),
                                           {});
    for (const QString& f : seznam) EXPECT_TRUE(h025.contains(f)) << f.toStdString();
    for (const char* f : {"KNIHA", "ZNAK", "DOKLAD", "DATUM", "POPIS", "NAZEVDO", "DIC", "CASTKA", "CASTKADPH", "VALUTYC",
                          "MENA", "KURZ", "DATUMUC", "OBDOBI"})
        EXPECT_TRUE(seznam.contains(QLatin1String(f))) << f;
}

// A firm at the program's first start: cash book 1 "Pokladna" on the cash
// account of the chart, two number series, the VAT types a receipt line
// (outside VAT or output) and an expenditure line (outside VAT or input)
// offer, and every code list the head and the lines check against, the
// standard texts of both signs among them.
TEST(PokladniKnihy, TheFirstStartGivesTheCashBookItsBookAccountTypesAndLists)
{
    UzivatelskyProgram p{UzivatelskyProgram::VlastniPrvniStart{}};
    ASSERT_FALSE(TH002.JU);
    EXPECT_EQ(testsupport::orezaneRadky(data(), QStringLiteral("select KOD, NAZEVKNIHY, UCET, CISPD, CISVD from H015 "
                                                                "where TYPKNIHY = 'PP' order by KOD")),
              QStringList{"1|Pokladna|211000|1|1"});
    EXPECT_EQ(testsupport::hodnota(data(), QStringLiteral("select NAZEVUCTU from HC01 where UCET = '211000'")),
              QStringLiteral("Pokladna"));

    EXPECT_EQ(testsupport::hodnota(data(), QStringLiteral("select DRUH from HC06 where TYPDPH = '009'")), QStringLiteral("S0"));
    for (const char* druh : {"P", "N"})
        EXPECT_GT(testsupport::pocet(data(), QStringLiteral("select count(*) from HC06 where DRUH starting :P1 and S_1 = '2'"),
                                     {QLatin1String(druh)}),
                  0)
            << druh;

    maCiselniky();
    // The statements of the head and the lines run on the fresh firm.
    for (const char* sql :
         {"SELECT CISPD,CISVD FROM H015  WHERE (TYPKNIHY = :TYPKNIHY) AND (KOD = :KOD)",
          "SELECT SUM(CASTKA) AS KC, SUM(VALUTYC) AS VA FROM H025 WHERE (KNIHA = :KNIHA) AND (ZNAK = :ZNAK)",
          "select PocStav, PocStavV from H015 where (TypKnihy = 'PP') and (KOD = :KOD)",
          "SELECT CISLO,POPIS,PCENA,PCENAD,TYPDPH,DP,STRED,ANAL,VYKON FROM S010 WHERE DRUH='6' ORDER BY CISLO",
          "SELECT CISLO,POPIS,PCENA,PCENAD,TYPDPH,UCETPOL,STRED,ANAL,VYKON FROM S010 WHERE DRUH='6' ORDER BY CISLO",
          "SELECT TYPDPH,POPIS,NAROK,S_1 FROM HC06 WHERE (DRUH='S0') OR (DRUH STARTING 'N') OR (DRUH STARTING 'X')",
          "select A.*, B.Nazev from HC54 A left join HC53 B on B.Vykon = A.Vykon where A.Stred = :STRED",
          "SELECT * FROM HC52 WHERE STRED = :STRED", "SELECT DP,ZNAK,NAZEVDP,DAN FROM UC11 WHERE ZNAK = :ZNAK",
          "SELECT ZAKAZKA,NAZEV,NAZEVZAK,Stred,DATPRI,ULICE,MISTO,PSC,ICO,DIC FROM V021 WHERE DATPRE IS NULL",
          "select NAZEV, DIC from H031 where NAZEV = :NAZEV", "select KOD, NAZEV from HC09"}) {
        SCOPED_TRACE(sql);
        EXPECT_FALSE(sloupceDotazu(data(), QLatin1String(sql)).isEmpty());
    }
    for (const char* znak : {"P", "V"})
        EXPECT_FALSE(testsupport::orezaneRadky(data(), QStringLiteral("select TEXT from UC23 where ZNAK = :P1 order by Poradi"),
                                               {QLatin1String(znak)})
                         .isEmpty())
            << znak;
}

// A system database of the previous version gets the cash book's definitions
// (a part the installation made itself stays); a second run changes nothing.
TEST(PokladniKnihy, TheUpgradeGivesAnOlderSystemDatabaseTheCashBook)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    const QStringList vzor = definiceKnihy("H025", "U025");
    ASSERT_GT(vzor.size(), 80);
    for (const char* t : {"HCQ1", "HCQ2", "HCF3", "HCF4", "HCF5", "HCD1"})
        testsupport::proved(sys(), QStringLiteral("delete from %1 where TABULKA = 'H025'").arg(QLatin1String(t)));
    testsupport::proved(sys(), QStringLiteral("delete from HCD2 where TABULKA in ('H025', 'U025')"));
    testsupport::proved(sys(), QStringLiteral("insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, "
                                              "TITLECAPTION, WIDTH) values (0, 'U025', 'U026', 'A', 10, 'POPIS', 'Můj text', 300)"));
    for (const QString& s : testsupport::skriptyOd('s', 568)) knihytest::kopirujSkript(p, s);
    QStringList ocekavane = vzor.filter(QRegularExpression(QStringLiteral("^(?!0\\|U025\\|U026\\|A\\|)")));
    ocekavane << QStringLiteral("0|U025|U026|A|10|POPIS|Můj text|300|||||");
    ocekavane.sort();
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        testsupport::proved(sys(), QStringLiteral("update HVER set VERZE = 568"));
        p.instalace().h02().UpgradeSysDB();
        EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
        EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
        EXPECT_EQ(definiceKnihy("H025", "U025"), ocekavane);
    }
}

// A firm database of the previous version gets the code lists (the standard
// texts only into an empty list); a second run changes nothing.
TEST(PokladniKnihy, TheUpgradeGivesAnOlderFirmTheCodeLists)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    const QStringList texty = testsupport::orezaneRadky(data(), QStringLiteral("select * from UC23 order by PORADI"));
    ASSERT_FALSE(texty.isEmpty());
    for (const auto& c : kCiselniky)
        if (QLatin1String(c.tabulka) != QLatin1String("HC09"))
            testsupport::proved(data(), QStringLiteral("drop table ") + QLatin1String(c.tabulka));
    for (const QString& s : testsupport::skriptyOd('d', 539)) kopirujSkript(p, s);
    testsupport::proved(data(), QStringLiteral("update HVER set VERZE = 539"));
    p.instalace().h02().UpgradeDatDB();
    EXPECT_EQ(p.instalace().h02().verzeDat, VerzeDatDB);
    EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
    maCiselniky();
    EXPECT_EQ(testsupport::orezaneRadky(data(), QStringLiteral("select * from UC23 order by PORADI")), texty);

    // The firm's own texts stay as they are on a second run.
    testsupport::proved(data(), QStringLiteral("delete from UC23 where PORADI > 1"));
    testsupport::proved(data(), QStringLiteral("update UC23 set TEXT = 'Tržba - prodejna' where PORADI = 1"));
    testsupport::proved(data(), QStringLiteral("update HVER set VERZE = 539"));
    p.instalace().h02().UpgradeDatDB();
    EXPECT_EQ(testsupport::orezaneRadky(data(), QStringLiteral("select PORADI, ZNAK, TEXT from UC23")),
              QStringList{"1|P|Tržba - prodejna"});
    EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
}

} // namespace pokladny_test
