// Account balances from the opening balances and the journal of the open
// year and of earlier years' databases.
#include <gtest/gtest.h>
#include <QFile>
#include <map>
#include "accounting/zustatky.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/castky.h"
#include "support/fixtures.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"
#include "rokytest.h"

using testsupport::kc;
using testsupport::proved;

namespace {

// One journal row: source document, date, period, debit and credit account, amount.
struct Radek {
    const char* datum;
    int obdobi;
    const char* md;
    const char* dal;
    const char* castka;
    const char* stred = "";
    qint64 zakazka = 0;
};

void zauctuj(db::Database& d, const std::vector<Radek>& radky)
{
    int doklad = 1;
    for (const Radek& r : radky)
        proved(d, "insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, KC, STREDM, STREDD, ZAKAZKAM, ZAKAZKAD)"
                  " values ('U1', :P1, 1, :P2, :P3, :P4, :P5, :P6, :P7, :P7, :P8, :P8)",
               {doklad++, QDate::fromString(QLatin1String(r.datum), "d.M.yyyy"), r.obdobi, r.md, r.dal,
                QString::fromLatin1(r.castka), r.stred, r.zakazka});
}

void osnova(db::Database& d)
{
    proved(d, "delete from HC01");
    for (auto [ucet, typ, nazev] : {std::tuple{"501000", "1", "Spotřeba materiálu"}, std::tuple{"502000", "1", "Spotřeba energie"},
                                    std::tuple{"602000", "2", "Tržby z prodeje služeb"}, std::tuple{"221000", "5", "Bankovní účty"},
                                    std::tuple{"311000", "5", "Odběratelé"}})
        proved(d, "insert into HC01 (UCET, TYP, NAZEVUCTU) values (:P1, :P2, :P3)", {ucet, typ, nazev});
}

struct Vypocet : testsupport::PripojenaInstalace, RokyTest {
    MemTable u053;
    db::Database& firma() { return datDb(); }

    void SetUp() override
    {
        PripojenaInstalace::SetUp();
        osnova(firma());
    }

    KontextU053 kontext()
    {
        KontextU053 k = kontextRoku2024();
        k.typOrg = QStringLiteral("2");
        return k;
    }

    db::Database& rok(int r) { return novyRok(r, osnova); }

    VysledekU053 spocti(const ParametryU053& p)
    {
        zavriRoky();
        typ_ = p.typ;
        db::Transaction t(firma());
        VysledekU053 v = VypocetU053(u053, p, t, kontext());
        t.rollback();
        return v;
    }

    // The row of the kind's key, its column as text ("" when null).
    QString pole(const QString& klic, const char* sloupec)
    {
        for (u053.First(); !u053.Eof(); u053.Next()) {
            const QString k = (typ_ == 1 ? u053.TextPole("Stred") : typ_ == 2 ? u053.TextPole("Zakazka") : QString()) + u053.TextPole("Ucet");
            if (k == klic) return u053.FieldByName(QLatin1String(sloupec)).isNull() ? QString() : u053.FieldByName(QLatin1String(sloupec)).AsString();
        }
        return QStringLiteral("<none>");
    }

private:
    int typ_ = 0;
};

ParametryU053 rozsah(int od, int po)
{
    ParametryU053 p;
    p.obdobi1 = od;
    p.obdobi2 = po;
    return p;
}

} // namespace

// March to May: January and February before the range, the closing balance
// from the opening balance and the range alone, the last period apart, and
// the signed turnover only for the types that have a side.
TEST_F(Vypocet, RangeInsideTheYearSplitsTheTurnovers)
{
    proved(firma(), "insert into H053 (UCET, PSMD, PSDAL) values ('221000', 1000, 0)");
    zauctuj(firma(), {{"10.01.2024", 202401, "501000", "221000", "100"},
                      {"10.02.2024", 202402, "501000", "221000", "50"},
                      {"10.03.2024", 202403, "501000", "221000", "10"},
                      {"10.05.2024", 202405, "501000", "221000", "20"},
                      {"10.05.2024", 202405, "221000", "602000", "300"},
                      {"10.06.2024", 202406, "501000", "221000", "5"}});
    const VysledekU053 v = spocti(rozsah(202403, 202405));
    EXPECT_TRUE(v.nezapsane.isEmpty());
    ASSERT_EQ(u053.RecordCount(), 3);
    struct Ocekavani { const char* ucet; const char* sloupec; const char* hodnota; };
    const Ocekavani pripady[] = {
        {"501000", "PSOBDMD", "150"}, {"501000", "ObratMD", "30"}, {"501000", "ObratObdMD", "20"},
        {"501000", "Obrat", "30"},    {"501000", "ZustMD", "30"},  {"501000", "Typ", "1"},
        {"501000", "NazevUctu", "Spotřeba materiálu"}, {"501000", "SU", "501"}, {"501000", "Trida", "5"},
        {"221000", "PSMD", "1000"},   {"221000", "PSOBDDAL", "150"}, {"221000", "ObratMD", "300"},
        {"221000", "ObratDAL", "30"}, {"221000", "ZustMD", "1270"}, {"221000", "ZustDAL", "0"},
        {"221000", "Obrat", ""},      {"221000", "ObratObd", ""},
        {"602000", "Obrat", "300"},   {"602000", "ZustDAL", "300"}, {"602000", "ObratObdDAL", "300"},
    };
    for (const Ocekavani& o : pripady)
        EXPECT_EQ(pole(QLatin1String(o.ucet), o.sloupec), QString::fromUtf8(o.hodnota)) << o.ucet << " " << o.sloupec;

    // From January nothing comes before the range.
    spocti(rozsah(202401, 202405));
    EXPECT_EQ(pole("501000", "PSOBDMD"), "0");
    EXPECT_EQ(pole("501000", "ObratMD"), "180");
}

// A date start inside the first period: the rows of that period dated before
// it count before the range instead of falling into no column.
TEST_F(Vypocet, RowsBeforeADateStartInsideThePeriodCountBeforeTheRange)
{
    zauctuj(firma(), {{"10.02.2024", 202402, "501000", "221000", "50"},
                      {"05.03.2024", 202403, "501000", "221000", "7"},
                      {"15.03.2024", 202403, "501000", "221000", "10"},
                      {"05.06.2024", 202406, "501000", "221000", "1"}});
    ParametryU053 p = rozsah(202403, 202405);
    p.dleData = true;
    p.datum1 = QDate(2024, 3, 10);
    p.datum2 = QDate(2024, 5, 31);
    spocti(p);
    EXPECT_EQ(pole("501000", "PSOBDMD"), "57");
    EXPECT_EQ(pole("501000", "ObratMD"), "10");
    // The date start on the year's first day is no start of its own.
    p = rozsah(202401, 202405);
    p.dleData = true;
    p.datum1 = QDate(2024, 1, 1);
    p.datum2 = QDate(2024, 3, 6);
    spocti(p);
    EXPECT_EQ(pole("501000", "PSOBDMD"), "0");
    EXPECT_EQ(pole("501000", "ObratMD"), "57");
}

// A language merges the accounts into their summary accounts; "#" before it
// keeps the accounts and takes the names only.
TEST_F(Vypocet, LanguageMergesOrKeepsTheAccounts)
{
    for (auto [ucet, sum, nazev, cj] : {std::tuple{"501000", "500000", "Spotřeba", "Materialverbrauch"},
                                        std::tuple{"502000", "500000", "Spotřeba", "Energieverbrauch"}})
        proved(firma(), "insert into UC32 (JAZYK, UCET, UCETSUM, NAZEVUCTU, NAZEVUCTUCJ) values ('DE', :P1, :P2, :P3, :P4)",
               {ucet, sum, nazev, cj});
    zauctuj(firma(), {{"10.03.2024", 202403, "501000", "221000", "10"}, {"10.03.2024", 202403, "502000", "221000", "25"}});
    ParametryU053 p = rozsah(202401, 202412);
    p.jazyk = QStringLiteral("DE");
    p.ucet1 = 500000;
    p.ucet2 = 599999;
    spocti(p);
    ASSERT_EQ(u053.RecordCount(), 1);
    EXPECT_EQ(pole("500000", "ObratMD"), "35");
    EXPECT_EQ(pole("500000", "NazevUctu"), QString::fromUtf8("Spotřeba"));
    p.jazyk = QStringLiteral("#DE");
    spocti(p);
    ASSERT_EQ(u053.RecordCount(), 2);
    EXPECT_EQ(pole("501000", "ObratMD"), "10");
    EXPECT_EQ(pole("502000", "NazevUctuCJ"), "Energieverbrauch");
}

// By centre one row per centre and account; by order an order number longer
// than the table's column is named for the caller, not dropped silently.
TEST_F(Vypocet, KindsGroupByTheirKeyAndReportRowsThatDoNotFit)
{
    zauctuj(firma(), {{"10.03.2024", 202403, "501000", "221000", "10", "S1", 7},
                      {"11.03.2024", 202403, "501000", "221000", "20", "S2", 7},
                      {"12.03.2024", 202403, "501000", "221000", "40", "S2", 8},
                      {"12.03.2024", 202403, "502000", "221000", "5", "S3", 12345678901}});
    proved(firma(), "insert into HC51 (STRED, NAZEV, HOSPCINNOST) values ('S2', 'Dílna', 1)");
    ParametryU053 p = rozsah(202401, 202412);
    p.typ = 1;
    p.ucet1 = 501000;
    p.ucet2 = 501999;
    spocti(p);
    ASSERT_EQ(u053.RecordCount(), 2);
    EXPECT_EQ(pole("S2501000", "ObratMD"), "60");
    EXPECT_EQ(pole("S2501000", "NazevStred"), QString::fromUtf8("Dílna"));
    EXPECT_EQ(pole("S2501000", "HospCinnost"), "1");
    p.typ = 2;
    p.ucet2 = 502999;
    const VysledekU053 v = spocti(p);
    EXPECT_EQ(u053.RecordCount(), 2);
    EXPECT_EQ(pole("7501000", "ObratMD"), "30");
    EXPECT_EQ(pole("8501000", "ObratMD"), "40");
    EXPECT_EQ(v.nezapsane, QStringList{QStringLiteral("502000 S3 12345678901")});
    p.ucet2 = 501999;
    // Only the centre asked for.
    p.typ = 0;
    p.stred1 = p.stred2 = QStringLiteral("S1");
    spocti(p);
    EXPECT_EQ(pole("501000", "ObratMD"), "10");
}

// Two earlier years fill their columns; a year without a database and one
// whose database is damaged are skipped and named, never an error.
TEST_F(Vypocet, EarlierYearsFillTheirColumnsAndMissingOnesAreSkipped)
{
    zauctuj(firma(), {{"10.03.2024", 202403, "501000", "221000", "10"}});
    db::Database& r2023 = rok(2023);
    proved(r2023, "insert into H053 (UCET, PSMD, PSDAL) values ('221000', 500, 0)");
    zauctuj(r2023, {{"10.03.2023", 202303, "501000", "221000", "70"}, {"10.09.2023", 202309, "602000", "311000", "4"},
                    {"10.03.2023", 202303, "311000", "602000", "90"}});
    db::Database& r2022 = rok(2022);
    zauctuj(r2022, {{"10.04.2022", 202204, "501000", "221000", "3"}});
    // 2021 is a file that is no database.
    roky[2021] = std::make_unique<testsupport::TempDatabase>(QString(), QStringLiteral("data2021.fdb"), logDir.path());
    {
        QFile f(roky[2021]->path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    ParametryU053 p = rozsah(202401, 202406);
    p.pocetRoku = 4;
    p.stejne = true;
    const VysledekU053 v = spocti(p);
    EXPECT_EQ(v.vynechaneRoky, (QList<int>{2021, 2020}));
    EXPECT_EQ(v.obdobiA[0], "202301 - 202306");
    EXPECT_EQ(v.obdobiA[1], "202201 - 202206");
    EXPECT_EQ(v.obdobiA[2], "");
    EXPECT_EQ(pole("501000", "Zust1MD"), "70");
    EXPECT_EQ(pole("501000", "Obrat1"), "70");
    EXPECT_EQ(pole("501000", "Zust2MD"), "3");
    // Each side of an account arrives apart: the opening 500 and the credit 70.
    EXPECT_EQ(pole("221000", "Zust1MD"), "500");
    EXPECT_EQ(pole("221000", "Zust1DAL"), "70");
    // A row only the earlier year has takes that year's type; revenue counts credit minus debit.
    EXPECT_EQ(pole("602000", "Typ"), "2");
    EXPECT_EQ(pole("602000", "Obrat1"), "90");
    EXPECT_EQ(pole("602000", "ObratMD"), "0");
    // Over the whole year the September row counts too.
    p.stejne = false;
    p.pocetRoku = 1;
    const VysledekU053 cely = spocti(p);
    EXPECT_EQ(cely.obdobiA[0], "202301 - 202312");
    EXPECT_EQ(pole("602000", "Obrat1"), "86");
}

// Databases of the version before the opening balances get them, and the
// ledger in the journal's print list, from the upgrade; a second run changes
// nothing and keeps what the users wrote.
TEST_F(Vypocet, TheUpgradeBringsTheTablesAndThePrintListRow)
{
    const int predDat = 556;   // the firm version before the opening balances and the names by language
    const int predSys = 586;   // the system version before the ledger in the journal's print list
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 'd', predDat));
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 's', predSys));
    for (const char* sql : {"drop trigger H053_BI", "drop table H053", "drop generator H053_ID", "drop table UC32"})
        proved(firma(), QLatin1String(sql));
    proved(sysDb(), "delete from HCF6 where TABULKA = 'H052' and NAZEV = 'TUCHKO01'");
    for (int beh = 1; beh <= 2; ++beh) {
        proved(firma(), QStringLiteral("update HVER set VERZE = %1").arg(predDat));
        proved(sysDb(), QStringLiteral("update HVER set VERZE = %1").arg(predSys));
        inst.h02().UpgradeDatDB();
        inst.h02().UpgradeSysDB();
        EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB) << beh;
        EXPECT_EQ(inst.h02().verzeSys, VerzeSysDB) << beh;
        if (beh == 1) {
            proved(firma(), "insert into H053 (UCET, STRED, ZAKAZKA, PSMD, PSDAL, CMPSMD, CMPSDAL, CMPSMENA) values ('221000', 'S1', 5, 10, 0, 0, 0, 'CZK')");
            proved(firma(), "insert into UC32 (JAZYK, UCET, UCETSUM, NAZEVUCTU, NAZEVUCTUCJ) values ('DE', '501000', '500000', 'a', 'b')");
        }
        EXPECT_EQ(testsupport::orezaneRadky(firma(), "select UCET, STRED, ZAKAZKA, cast(PSMD as integer), CMPSMENA from H053 where ID > 0"),
                  QStringList{QStringLiteral("221000|S1|5|10|CZK")}) << beh;
        EXPECT_EQ(testsupport::pocet(firma(), "select count(*) from UC32"), 1) << beh;
        EXPECT_EQ(testsupport::orezaneRadky(sysDb(), "select PORADI, POPIS from HCF6 where TABULKA = 'H052' and NAZEV = 'TUCHKO01'"),
                  QStringList{QString::fromUtf8("4|Hlavní kniha obratová")}) << beh;
    }
}
