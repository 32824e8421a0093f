// The payroll calendar of a month, the payroll code lists the payroll form
// caches, the deduction types of MC07, the start-up's use of the shipped
// templates, and the upgrade of a firm database without the payroll lists.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include "payroll/formm01.h"
#include "payroll/tm001.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/modulforma.h"
#include "shared/startup/formh02.h"

namespace {

struct CiselnikyMezd : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TM001 = TM001Rec{};
        TM002 = TM002Rec{};
    }
};

// The payroll lists and the statutory values with their rows.
QStringList popisSeznamu(db::Database& d)
{
    QStringList out = firmatest::popisTabulek(
        d, "in ('MC01','MC03','MC04','MC05','MC06','MC07','MC08','MC09','MC10','MC11','MC12','MC13','MC14',"
           "'MS02','MS03','MS04','MS05')");
    for (const char* s : {"select NAZEV, OBDOBIOD, OBDOBIDO, HODNOTA from MS05 order by 1, 2", "select * from MC03 order by 1",
                          "select * from MC05 order by 1", "select * from MC06 order by 1", "select * from MC07 order by 1"})
        out << testsupport::radky(d, QString::fromLatin1(s));
    return out;
}

} // namespace

// The month's counts come from the three stored ones: the holidays are what
// is neither a working day nor a day off (PocetSvatku is not read).
TEST_F(CiselnikyMezd, TheMonthsCalendarDerivesItsHolidays)
{
    TFormM01 f;
    ASSERT_TRUE(f.NactiParametry());
    proved("update or insert into MC01 (MESIC, POCETDNU, POCETPRACDNU, POCETSVATKU, POCETVOLNYCHDNU) "
           "values (7, 31, 21, 0, 8)");
    f.NaplnDnyM001(7, 1);
    EXPECT_EQ(TM001.DnuMes, 31);
    EXPECT_EQ(TM001.PracDnuMes, 21);
    EXPECT_EQ(TM001.VolnychMes, 8);
    EXPECT_EQ(TM001.SvatkuMes, 2);
    EXPECT_EQ(TM001.PracDnuTPMes, 23);
    f.NaplnDnyM001(7, 2);
    EXPECT_EQ(TM002.Svatku, 2);
    EXPECT_EQ(TM002.PracDnuTP, 23);
    // any other way only reads the row
    TM001.SvatkuMes = -1;
    f.NaplnDnyM001(7, 3);
    EXPECT_EQ(TM001.SvatkuMes, -1);
}

// A month missing from the calendar brings the year's template first: March
// 2024 has 31 days, 10 weekend days and Good Friday on the 29th.
TEST_F(CiselnikyMezd, AMissingMonthImportsTheYearsCalendarFirst)
{
    TFormM01 f;
    ASSERT_TRUE(f.NactiParametry());
    proved("delete from MC01");
    f.NaplnDnyM001(3, 2);
    EXPECT_EQ(cislo("select count(*) from MC01"), 12);
    EXPECT_EQ(TM002.Dnu, 31);
    EXPECT_EQ(TM002.PracDnu, 20);
    EXPECT_EQ(TM002.Volnych, 10);
    EXPECT_EQ(TM002.Svatku, 1);
    EXPECT_EQ(TM002.PracDnuTP, 21);
    EXPECT_EQ(cislo("select sum(POCETPRACDNU) from MC01"), 252);   // the working days of 2024
    EXPECT_EQ(cislo("select count(*) from MC01 where POCETPRACDNU + POCETSVATKU + POCETVOLNYCHDNU <> POCETDNU"), 0);
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// The brackets cached are the payroll year's, in ascending KcOd whether the
// start-up loaded them or the first use; a list the form does not know leaves
// the caller's table and keys as they were.
TEST_F(CiselnikyMezd, TheCachedBracketsAreThePayrollYearsInOrder)
{
    TFormM01 f;
    ASSERT_TRUE(f.NactiParametry());
    proved("delete from MS01 where ROK = 2024");
    proved("insert into MS01 (ROK, KCOD, KCDO, DAN, PROCENTO) values (2024, 131901, 999999999, 19785.15, 23)");
    proved("insert into MS01 (ROK, KCOD, KCDO, DAN, PROCENTO) values (2024, 0, 131901, 0, 15)");
    proved("update or insert into MS01 (ROK, KCOD, KCDO, DAN, PROCENTO) values (2023, 0, 161296, 0, 15)");
    for (bool priStartu : {true, false}) {
        SCOPED_TRACE(priStartu);
        f.ResetCis();
        f.NactiCiselniky(priStartu);
        EXPECT_EQ(f.MS01.isActive(), priStartu);
        MemTable* t = nullptr;
        QString klice;
        f.NastavCis(QStringLiteral("MS01"), t, klice);
        ASSERT_EQ(t, &f.MS01);
        EXPECT_EQ(klice, QStringLiteral("ROK;KCOD"));
        QStringList radky;
        for (t->First(); !t->Eof(); t->Next())
            radky << t->FieldByName("ROK").AsString() + "|" + t->FieldByName("KCOD").AsCurrency().toString(0);
        EXPECT_EQ(radky, (QStringList{"2024|0", "2024|131901"}));
    }
    // MC08 only when asked for
    f.ResetCis();
    f.NactiCiselniky(true);
    EXPECT_FALSE(f.MC08.isActive());
    EXPECT_TRUE(f.MC06.isActive());
    MemTable jina;
    MemTable* t = &jina;
    QString klice = QStringLiteral("X");
    f.NastavCis(QStringLiteral("MX99"), t, klice);
    EXPECT_EQ(t, &jina);
    EXPECT_EQ(klice, QStringLiteral("X"));
    f.NastavCis(QStringLiteral("MC08"), t, klice);
    EXPECT_EQ(t, &f.MC08);
    EXPECT_TRUE(f.MC08.isActive());
}

// The deduction types of the pension (P) and the life insurance (Z) come
// from MC07; the last row of a flag wins.
TEST_F(CiselnikyMezd, TheDeductionTypesOfPensionAndLifeInsuranceComeFromTheList)
{
    TFormM01 f;
    RegistrujModulovouFormu(&f);
    ASSERT_TRUE(f.NactiM001(true));
    EXPECT_EQ(TM001.TypSrazkyP, QStringLiteral("01"));
    EXPECT_EQ(TM001.TypSrazkyZ, QStringLiteral("02"));
    proved("insert into MC07 (TYP, NAZEV, UCET, PRIZNAK) values ('07', 'Penzijní spoření', '325900', 'P')");
    ObnovCis(QStringLiteral("MC07"));
    ASSERT_TRUE(f.NactiM001(true));
    EXPECT_EQ(TM001.TypSrazkyP, QStringLiteral("07"));
    EXPECT_EQ(TM001.TypSrazkyZ, QStringLiteral("02"));
}

// A year without income-tax brackets takes them from the shipped template,
// never from a script of the program folder: a script under the old name is
// not run.
TEST_F(CiselnikyMezd, TheStartupTakesTheShippedTemplateNotAScript)
{
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(updatedb);
    QFile skript(updatedb + QStringLiteral("ms012024.sql"));
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly | QIODevice::Truncate));
    skript.write("DELETE FROM MC06;\n");
    skript.close();
    // the template of the year, as the program folder ships it
    QFile::remove(updatedb + QStringLiteral("MS012024.sql"));
    ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/MS012024.sql")),
                            updatedb + QStringLiteral("MS012024.sql")));
    proved("delete from MS01 where ROK = 2024");
    proved("delete from MC02 where DATUM >= '2024-01-01' and DATUM <= '2024-12-31'");
    const int druhu = cislo("select count(*) from MC06");
    ASSERT_GT(druhu, 0);
    inst.h02().KontrolyDatabazePo();
    EXPECT_EQ(cislo("select count(*) from MC06"), druhu);
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select KCOD, KCDO, DAN, PROCENTO from MS01 where ROK = 2024 order by KCOD"),
              (QStringList{"0|131901|0|15", "131901|999999999|19785.15|23"}));
    EXPECT_EQ(cislo("select count(*) from MC02 where DATUM >= '2024-01-01' and DATUM <= '2024-12-31'"), 13);
}

// A firm database of an earlier version gets the payroll lists and their
// template rows from the upgrade, as the template has them; a second run and
// a database that has some of them already end the same, and a row the users
// changed stays theirs.
TEST_F(CiselnikyMezd, TheUpgradeBringsTheListsAsTheTemplateHasThem)
{
    const QStringList ocekavane = popisSeznamu(dm.pFIBDBData);
    QStringList vsechny;
    for (const char* t : {"MC01", "MC03", "MC04", "MC05", "MC06", "MC07", "MC08", "MC09", "MC10", "MC11", "MC12", "MC13",
                          "MC14", "MS02", "MS03", "MS04", "MS05"})
        vsechny << QStringLiteral("DROP TABLE ") + QLatin1String(t);
    overUpgradZ533({{"none of the lists", vsechny},
                    {"some of the lists", {"DROP TABLE MS05", "DROP TABLE MC06", "DELETE FROM MC07 WHERE TYP = '02'"}},
                    {"every list", {}}},
                   popisSeznamu, ocekavane);
    proved("update MC07 set NAZEV = 'Penzijko' where TYP = '01'");
    proved("update HVER set VERZE = 533");
    inst.h02().UpgradeDatDB();
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select NAZEV from MC07 where TYP = '01'"), QStringList{"Penzijko"});
}

// A fresh firm knows the health insurers and the kinds of employment the
// personnel rules read: 101 the default employment, agreements from 600, 708
// the agreement to perform work. An older firm gets them from the upgrade;
// its earlier kinds that stood in other kinds' ranges go only while unused
// and as shipped, and a second run changes nothing.
TEST_F(CiselnikyMezd, TheInsurersAndTheKindsOfEmploymentThePersonnelRulesRead)
{
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select ZDRAVPOJ, ZKRATKA from MC03 order by 1"),
              (QStringList{"111|VZP ČR", "201|VoZP ČR", "205|ČPZP", "207|OZP", "209|ZPŠ", "211|ZPMV ČR", "213|RBP"}));
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select PPVDR, ZKRATKA from MC06 where PPVDR in ('101', '601', '708') order by 1"),
              (QStringList{"101|HPP", "601|DPČ", "708|DPP"}));
    const QStringList ocekavane = testsupport::radky(dm.pFIBDBData, "select * from MC06 order by 1");
    const int pred = 555;   // the firm version before the insurers and the personnel rules' kinds
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(inst.programDir() + QStringLiteral("updatedb/"), 'd', pred));
    proved("delete from MC03 where ZDRAVPOJ <> '111'");
    proved("update MC03 set NAZEV = 'Naše VZP' where ZDRAVPOJ = '111'");
    proved("delete from MC06 where PPVDR in ('101', '601', '708', '905')");
    for (const char* k : {"'100', 'Pracovní poměr', '1', 'HPP'", "'200', 'Dohoda o pracovní činnosti', '2', 'DPČ'",
                          "'300', 'Dohoda o provedení práce', '3', 'DPP'", "'500', 'Člen statutárního orgánu', '4', 'STAT'"})
        proved(QStringLiteral("insert into MC06 (PPVDR, PPVDRT, SKUPINA, ZKRATKA) values (%1)").arg(QString::fromUtf8(k)));
    proved("update MC06 set PPVDRT = 'Naše dohoda' where PPVDR = '200'");
    proved("insert into M020 (CPRACOV, PRIJMENI, JMENO, DRPRACPOM) values (1, 'Starý', 'Druh', '300')");
    for (int beh = 1; beh <= 2; ++beh) {
        proved(QStringLiteral("update HVER set VERZE = %1").arg(pred));
        inst.h02().UpgradeDatDB();
        EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB) << beh;
        EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select ZDRAVPOJ, NAZEV from MC03 where ZDRAVPOJ in ('111', '213') order by 1"),
                  (QStringList{"111|Naše VZP", "213|Revírní bratrská pokladna, zdravotní pojišťovna"})) << beh;
        EXPECT_EQ(cislo("select count(*) from MC03"), 7) << beh;
        QStringList radky = testsupport::radky(dm.pFIBDBData, "select * from MC06 order by 1");
        // the changed 200 and the used 300 stay, the untouched unused 100 and 500 go
        EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select PPVDR from MC06 where PPVDR in ('100', '200', '300', '500') order by 1"),
                  (QStringList{"200", "300"})) << beh;
        radky = radky.filter(QRegularExpression(QStringLiteral("^(?!200\\||300\\|)")));
        EXPECT_EQ(radky, ocekavane) << beh;
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// A firm of the version before the limits of 2025 and 2026 holds the 2024
// amounts of the agreement limits up to 202612. The upgrade ends those rows
// with 2024 and adds the law's amounts as the template has them; a value the
// firm changed or dated on its own stays as the firm keeps it, and a second
// run changes nothing.
TEST_F(CiselnikyMezd, TheUpgradeBringsTheAgreementLimitsOf2025And2026)
{
    const char* const limity = "select NAZEV, OBDOBIOD, OBDOBIDO, cast(HODNOTA as integer) from MS05"
                               " where NAZEV in ('LimitDPP', 'LimitSrazDane', 'LimitNemPoj') and OBDOBIDO >= 202401 order by 1, 2";
    const QStringList sablona = testsupport::radky(dm.pFIBDBData, limity);
    ASSERT_EQ(sablona, (QStringList{"LimitDPP|201201|202412|10000", "LimitDPP|202501|202512|11500", "LimitDPP|202601|202612|12000",
                                    "LimitNemPoj|202301|202412|4000", "LimitNemPoj|202501|202612|4500",
                                    "LimitSrazDane|201401|202412|10000", "LimitSrazDane|202501|202512|11500",
                                    "LimitSrazDane|202601|202612|12000"}));
    const QStringList vsechny = testsupport::radky(dm.pFIBDBData, "select NAZEV, OBDOBIOD, OBDOBIDO, HODNOTA from MS05 order by 1, 2");
    const int pred = 574;   // the firm version before the limits of 2025 and 2026
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(inst.programDir() + QStringLiteral("updatedb/"), 'd', pred));
    // the rows as the earlier template shipped them
    const auto starySablona = [this] {
        proved("delete from MS05 where NAZEV in ('LimitDPP', 'LimitSrazDane', 'LimitNemPoj') and OBDOBIOD >= 202501");
        proved("update MS05 set OBDOBIDO = 202612 where NAZEV in ('LimitDPP', 'LimitSrazDane', 'LimitNemPoj') and OBDOBIDO = 202412");
    };
    starySablona();
    for (int beh = 1; beh <= 2; ++beh) {
        proved(QStringLiteral("update HVER set VERZE = %1").arg(pred));
        inst.h02().UpgradeDatDB();
        EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB) << beh;
        EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select NAZEV, OBDOBIOD, OBDOBIDO, HODNOTA from MS05 order by 1, 2"), vsechny)
            << beh;
    }

    // the firm's own: an amount it typed over the shipped one, a year it dated itself
    starySablona();
    proved("update MS05 set HODNOTA = 10500 where NAZEV = 'LimitDPP' and OBDOBIOD = 201201");
    proved("update MS05 set OBDOBIDO = 202412 where NAZEV = 'LimitNemPoj' and OBDOBIOD = 202301");
    proved("insert into MS05 (NAZEV, OBDOBIOD, OBDOBIDO, HODNOTA) values ('LimitNemPoj', 202501, 202612, 4600)");
    for (int beh = 1; beh <= 2; ++beh) {
        proved(QStringLiteral("update HVER set VERZE = %1").arg(pred));
        inst.h02().UpgradeDatDB();
        EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB) << beh;
        EXPECT_EQ(testsupport::radky(dm.pFIBDBData, limity),
                  (QStringList{"LimitDPP|201201|202612|10500", "LimitNemPoj|202301|202412|4000",
                               "LimitNemPoj|202501|202612|4600", "LimitSrazDane|201401|202412|10000",
                               "LimitSrazDane|202501|202512|11500", "LimitSrazDane|202601|202612|12000"}))
            << beh;
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

namespace {

// The system database attached beside the firm's.
struct RozvrzeniMezd : firmatest::FirmaTest {
    RozvrzeniMezd() { sSystemem = true; }
};

const QString kRozvrzeni = QStringLiteral(
    "select TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH from HCD2 where CISLOPC = 0 and VARIANTA = 'A' and "
    "(TABULKA starting 'MC' or TABULKA in ('MS01', 'MS02', 'MS03', 'MS04', 'MS05')) order by 1, 2");

} // namespace

// A system database of the previous version gets the grid layouts of the
// payroll lists from the upgrade, as the template has them; a second run
// changes nothing and a caption the users changed stays theirs.
TEST_F(RozvrzeniMezd, TheUpgradeBringsTheGridLayoutsOfThePayrollLists)
{
    db::Database& s = dm.pFIBDBSys;
    const QStringList ocekavane = testsupport::radky(s, kRozvrzeni);
    ASSERT_EQ(ocekavane.size(), 92);   // every column of every list
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    const int pred = 580;   // the system version before the payroll lists' layouts
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 's', pred));
    proved(s, "delete from HCD2 where CISLOPC = 0 and (TABULKA starting 'MC' or TABULKA starting 'MS')");
    proved(s, "insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH) "
              "values (0, 'MC05', 'MC05', 'A', 10, 'SKUPINA', 'Skup.', 40)");
    for (int beh = 1; beh <= 2; ++beh) {
        proved(s, QStringLiteral("update HVER set VERZE = %1").arg(pred));
        inst.h02().UpgradeSysDB();
        EXPECT_EQ(inst.h02().verzeSys, VerzeSysDB) << beh;
        QStringList radky = testsupport::radky(s, kRozvrzeni);
        EXPECT_TRUE(radky.contains(QStringLiteral("MC05|10|SKUPINA|Skup.|40"))) << beh;
        radky.removeAll(QStringLiteral("MC05|10|SKUPINA|Skup.|40"));
        QStringList bezMC05 = ocekavane.filter(QRegularExpression(QStringLiteral("^(?!MC05\\|)")));
        EXPECT_EQ(radky, bezMC05) << beh;
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}
