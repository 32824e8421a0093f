// The employee record's rules and its data work: the birth number, the end of
// probation, the child credit, the payment by account, and the write and the
// delete of an employee with his children and deductions in a real firm
// database, through the piece-of-work runner.
#include <QRegularExpression>
#include "books/provadecukonu.h"
#include "payroll/tm001.h"
#include "payroll/zamestnanecsluzba.h"
#include "shared/firmatest.h"

namespace {

struct PripadRc {
    const char* rc;
    const char* datum;     // dd.MM.yyyy, empty: none
    const char* pohlavi;   // empty: none
    bool chyba;
    bool modulo;
};

} // namespace

TEST(RodneCislo, TellsTheDateTheGenderAndTheDivisibility)
{
    const PripadRc pripady[] = {
        {"8556120001", "12.06.1985", "Ž", false, false},   // a woman born 1985, divisible by 11
        {"8556120002", "12.06.1985", "Ž", true, true},     // not divisible: message, date and gender still set
        {"8506120006", "12.06.1985", "M", true, true},
        {"535612001", "12.06.1953", "Ž", false, false},    // nine digits: before 1954, no test
        {"530101001", "01.01.1953", "M", false, false},
        {"150101001", "01.01.2015", "M", false, false},    // 15 in front reads as 2015
        {"7803120040", "12.03.1978", "M", false, false},   // before 1986: nine digits leave 10, last digit 0
        {"0572150007", "15.02.2005", "Ž", false, false},   // a woman's month + 70
        {"0522150002", "15.02.2005", "M", false, false},   // a man's month + 20
        {"0522150003", "15.02.2005", "M", true, true},     // this century's ten digits are divisible too
        {"85561200x1", "", "", true, false},               // not digits: a message, nothing taken
        {"85561", "", "", true, false},
    };
    for (const PripadRc& p : pripady) {
        SCOPED_TRACE(p.rc);
        const TRodneCislo r = RozborRodnehoCisla(QString::fromLatin1(p.rc));
        EXPECT_FALSE(r.prazdne);
        EXPECT_EQ(r.datNar.toString("dd.MM.yyyy"), QString::fromLatin1(p.datum));
        EXPECT_EQ(r.pohlavi, QString::fromUtf8(p.pohlavi));
        EXPECT_EQ(!r.chyba.isEmpty(), p.chyba) << r.chyba.toStdString();
        EXPECT_EQ(r.modulo, p.modulo);
        if (p.modulo) EXPECT_EQ(r.chyba, QString::fromUtf8("Chyba v rodném čísle (modulo 11) - znovu a lépe"));
    }
    EXPECT_TRUE(RozborRodnehoCisla("  ").prazdne);
}

TEST(ZamestnanecPravidla, ProbationChildCreditPaymentHolidaysAndCredits)
{
    EXPECT_EQ(KonecZkusebniDoby(QDate(2024, 1, 31)), QDate(2024, 4, 29));
    EXPECT_EQ(KonecZkusebniDoby(QDate(2024, 3, 15)), QDate(2024, 6, 14));
    EXPECT_FALSE(KonecZkusebniDoby(QDate()).isValid());

    TM001Rec m;
    m.SlevaDite1Mes = Currency::fromInt(1267);
    m.SlevaDite2Mes = Currency::fromInt(1860);
    m.SlevaDite3Mes = Currency::fromInt(2320);
    struct { int poradi; const char* ztp; int kc; } deti[] = {
        {0, "A", 0}, {1, "N", 1267}, {2, "A", 3720}, {2, "", 1860}, {3, "N", 2320}, {5, "A", 4640}};
    for (const auto& d : deti)
        EXPECT_EQ(SlevaDitete(d.poradi, QString::fromLatin1(d.ztp), m), Currency::fromInt(d.kc)) << d.poradi << d.ztp;

    EXPECT_EQ(KontrolaPlatby({{"TYPVYPL", "1"}, {"BACISLO", " "}}),
              QString::fromUtf8("Typ výplaty na účet - ÚČET musí být vyplněn !"));
    EXPECT_TRUE(KontrolaPlatby({{"TYPVYPL", "1"}, {"BACISLO", "123/0100"}}).isEmpty());
    EXPECT_TRUE(KontrolaPlatby({{"TYPVYPL", "0"}, {"BACISLO", ""}}).isEmpty());

    const QVariantMap z{{"DOVNAROK", QVariant::fromValue(Currency::fromInt(20))},
                        {"DOVDODAT", QVariant::fromValue(Currency::fromInt(5))},
                        {"DOVZUSTMR", QVariant::fromValue(Currency::fromDouble(2.5))},
                        {"DOVCERP", QVariant::fromValue(Currency::fromInt(3))},
                        {"DOVKRAC", QVariant::fromValue(Currency::fromDouble(0.5))},
                        {"ZSD", "A"}, {"STUDENTD", "N"}, {"INVALIDITA", "3"},
                        {"DETISLEVA", QVariant::fromValue(Currency::fromInt(1860))}};
    const TDovolena d = Dovolena(z);
    EXPECT_EQ(d.narok, Currency::fromDouble(27.5));
    EXPECT_EQ(d.zbyva, Currency::fromInt(24));
    m.SlevaPoplatnikMes = Currency::fromInt(2570);
    m.SlevaStudentMes = Currency::fromInt(335);
    m.SlevaZTPPMes = Currency::fromInt(1345);
    const TSlevyNaDani s = SlevyNaDani(z, m);
    EXPECT_EQ(s.poplatnik, Currency::fromInt(2570));
    EXPECT_EQ(s.student, Currency());
    EXPECT_EQ(s.invalida, Currency::fromInt(1345));
    EXPECT_EQ(s.deti, Currency::fromInt(1860));
}

namespace {

struct Zamestnanci : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TM001 = TM001Rec{};
        TM001.Rok = 2024;
        TM001.Mes = 3;
        TM001.ObdobiMzdy = 202403;
    }
    db::Database& data() { return dm.pFIBDBData; }
    QStringList radky(const QString& sql) { return testsupport::radky(data(), sql); }

    TZamestnanec novy(int cislo, const char* prijmeni)
    {
        TZamestnanec z;
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        z.m020 = ZamestnanecSluzba::NovyZaznam(tr, Currency::fromInt(8));
        z.m020["CPRACOV"] = cislo;
        z.m020["PRIJMENI"] = QString::fromUtf8(prijmeni);
        z.m020["JMENO"] = QStringLiteral("Jana");
        z.m020["POHLAVI"] = QString::fromUtf8("Ž");
        return z;
    }
    TVysledekUkonu zapis(TZamestnanec& z, ZamestnanecSluzba::Zapis kde)
    {
        TUkonKnihy u;
        u.zmena = QStringLiteral("Nová položka");
        u.rutina = QStringLiteral("TFormM11.ZapisData");
        u.zprava = QString::fromUtf8("Zápis pracovníka se nepovedl !");
        u.prace = [&](TTransakceKnihy& t) { ZamestnanecSluzba::ZapisZamestnance(t, z, kde); };
        db::Transaction rok(data());
        TProvadecUkonu provadec(rok);
        return provadec.Proved(u, QStringLiteral("M020"), QString::number(z.cislo()));
    }
    TVysledekUkonu zrus(int cislo)
    {
        TUkonKnihy u;
        u.zmena = QStringLiteral("Výmaz pracovníka");
        u.rutina = QStringLiteral("TFormM11.TestZrusit");
        u.prace = [&](TTransakceKnihy& t) { ZamestnanecSluzba::ZrusZamestnance(t, cislo, 2024, 202403, 0); };
        db::Transaction rok(data());
        TProvadecUkonu provadec(rok);
        return provadec.Proved(u, QStringLiteral("M020"), QString::number(cislo));
    }
    int pocet(const char* tabulka, int cislo)
    {
        return cislo_(QStringLiteral("select count(*) from %1 where CPRACOV = %2").arg(QLatin1String(tabulka)).arg(cislo));
    }
    int cislo_(const QString& sql) { return FirmaTest::cislo(sql); }
};

} // namespace

// A new employee with two children and two deductions: one M020 row, both
// children (ZTP "N" when empty), the deductions numbered 1 and 2 whatever they
// were, one history row; the next number is then 2.
TEST_F(Zamestnanci, WritesTheRecordChildrenDeductionsAndHistory)
{
    db::Transaction tr0(data(), db::Transaction::ReadOnly);
    EXPECT_EQ(ZamestnanecSluzba::DalsiCislo(tr0), 1);
    tr0.rollback();
    TZamestnanec z = novy(1, "Nováková");
    z.deti = {{{"PORADI", 1}, {"JMENO", "Petr"}, {"ZTP", ""}}, {{"PORADI", 2}, {"JMENO", "Eva"}, {"ZTP", "A"}}};
    z.srazky = {{{"POR", 7}, {"DRUHSRAZ", "03"}, {"MESSPLAT", QVariant::fromValue(Currency::fromInt(1500))}},
                {{"POR", 3}, {"DRUHSRAZ", "04"}, {"MESSPLAT", QVariant::fromValue(Currency::fromInt(500))}}};
    const TVysledekUkonu v = zapis(z, {.novy = true, .zmenaDeti = true, .cu = 0, .obdobi = 202403});
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString() << v.chyba.toStdString();
    EXPECT_EQ(radky("select CPRACOV, PRIJMENI, JMENO, POHLAVI, STAT, DRPRACPOM, TYPVYPL, VYMZZP from M020"),
              QStringList{QString::fromUtf8("1|Nováková|Jana|Ž|CZ|101|0|05")});
    EXPECT_EQ(radky("select JMENO, ZTP from M021 where CPRACOV = 1 order by PORADI"), QStringList({"Petr|N", "Eva|A"}));
    EXPECT_EQ(radky("select POR, DRUHSRAZ from M025 where CPRACOV = 1 order by POR"), QStringList({"1|03", "2|04"}));
    EXPECT_EQ(radky("select CPRACOV, OBDOBI, TEXT, CU from M071"),
              QStringList{QString::fromUtf8("1|202403|Zápis pracovníka Nováková Jana, změna dětí|0")});
    EXPECT_EQ(cislo_("select count(*) from M071 where DATUM is null"), 0);

    db::Transaction tr(data(), db::Transaction::ReadOnly);
    EXPECT_EQ(ZamestnanecSluzba::DalsiCislo(tr), 2);
    EXPECT_EQ(ZamestnanecSluzba::DrzitelCisla(tr, 1), QString::fromUtf8("Nováková Jana"));
    EXPECT_TRUE(ZamestnanecSluzba::DrzitelCisla(tr, 2).isEmpty());
    TZamestnanec n = ZamestnanecSluzba::Nacti(tr, 1);
    tr.rollback();
    ASSERT_EQ(n.deti.size(), 2u);
    ASSERT_EQ(n.srazky.size(), 2u);

    // A correction with one deduction less: the rest renumbered, "Oprava" in the history.
    n.srazky.erase(n.srazky.begin());
    n.m020["MESTO"] = QStringLiteral("Brno");
    ASSERT_TRUE(zapis(n, {.novy = false, .zmenaSrazek = true, .obdobi = 202403}).hotovo());
    EXPECT_EQ(radky("select POR, DRUHSRAZ from M025 where CPRACOV = 1"), QStringList({"1|04"}));
    EXPECT_EQ(radky("select MESTO from M020"), QStringList({"Brno"}));
    EXPECT_EQ(radky("select TEXT from M071 order by DATUM, TEXT").last(),
              QString::fromUtf8("Oprava pracovníka Nováková Jana, změna srážek"));
}

// What the checks refuse leaves nothing written: no gender, no names, an
// account payment without the account, a 100-character surname, a negative
// deduction, a used number of a new employee.
TEST_F(Zamestnanci, RefusalsAndFailuresWriteNothing)
{
    struct Pripad {
        const char* nazev;
        std::function<void(TZamestnanec&)> uprav;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"no gender", [](TZamestnanec& z) { z.m020["POHLAVI"] = QString(); }, "Není zadáno pohlaví pracovníka - doplňte !"},
        {"no surname", [](TZamestnanec& z) { z.m020["PRIJMENI"] = QString(); }, "Příjmení pracovníka musí být uvedeno !"},
        {"account payment", [](TZamestnanec& z) { z.m020["TYPVYPL"] = "1"; }, "Typ výplaty na účet - ÚČET musí být vyplněn !"},
        {"long surname", [](TZamestnanec& z) { z.m020["PRIJMENI"] = QString(100, QChar(u'Ž')); },
         "Pracovník: hodnota sloupce PRIJMENI je delší než 40 znaků !"},
        {"negative deduction",
         [](TZamestnanec& z) { z.srazky = {{{"DRUHSRAZ", "03"}, {"MESSPLAT", QVariant::fromValue(Currency::fromInt(-1))}}}; },
         "Měsíční splátka srážky nesmí být záporná !"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TZamestnanec z = novy(5, "Dvořák");
        z.deti = {{{"PORADI", 1}, {"JMENO", "Petr"}}};
        p.uprav(z);
        const TVysledekUkonu v = zapis(z, {.novy = true, .obdobi = 202403});
        EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
        EXPECT_EQ(v.zprava, QString::fromUtf8(p.zprava));
        for (const char* t : {"M020", "M021", "M025", "M071"}) EXPECT_EQ(cislo_(QStringLiteral("select count(*) from ") + t), 0) << t;
    }
    // Two workstations given the same number: the second write fails whole,
    // its children and deductions with it.
    TZamestnanec a = novy(5, "Dvořák");
    ASSERT_TRUE(zapis(a, {.novy = true, .obdobi = 202403}).hotovo());
    TZamestnanec b = novy(5, "Kučera");
    b.deti = {{{"PORADI", 1}, {"JMENO", "Petr"}}};
    b.srazky = {{{"DRUHSRAZ", "03"}, {"MESSPLAT", QVariant::fromValue(Currency::fromInt(10))}}};
    const TVysledekUkonu v = zapis(b, {.novy = true, .obdobi = 202403});
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(v.zprava, QString::fromUtf8("Zápis pracovníka se nepovedl !"));
    EXPECT_EQ(radky("select PRIJMENI from M020"), QStringList{QString::fromUtf8("Dvořák")});
    EXPECT_EQ(pocet("M021", 5), 0);
    EXPECT_EQ(pocet("M025", 5), 0);
    EXPECT_EQ(cislo_("select count(*) from M071"), 1);
}

// Persons numbered from a series: a new employee who keeps the proposed number
// advances the series and gets his person row; an exhausted series (-1)
// refuses the write instead of writing person -1.
TEST_F(Zamestnanci, PersonNumbersFromTheSeriesAndAnExhaustedSeriesRefuses)
{
    proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO) values ('MD', 3, 'Osoby', 1, 2, 1)");
    db::Transaction tr(data());
    const int navrh = ZamestnanecSluzba::NavrhCislaOsoby(tr, 3);
    tr.rollback();
    ASSERT_GT(navrh, 0);
    TZamestnanec z = novy(1, "Malá");
    z.m020["CISOSOBY"] = navrh;
    z.m020["RODCIS"] = QStringLiteral("8556120001");
    ASSERT_TRUE(zapis(z, {.novy = true, .obdobi = 202403, .knihaCisOsob = 3}).hotovo());
    EXPECT_EQ(radky("select CISOSOBY, PRIJMENI, RODCIS from M010"), QStringList{QString::number(navrh) + QString::fromUtf8("|Malá|8556120001")});
    db::Transaction tr2(data());
    EXPECT_EQ(ZamestnanecSluzba::OsobaRodnehoCisla(tr2, "8556120001"), navrh);
    const int dalsi = ZamestnanecSluzba::NavrhCislaOsoby(tr2, 3);
    tr2.rollback();
    EXPECT_EQ(dalsi, navrh + 1);

    // The series at its end.
    proved("update H015 set MAXCISLO = 1 where TYPKNIHY = 'MD' and KOD = 3");
    TZamestnanec y = novy(2, "Velká");
    y.m020["CISOSOBY"] = -1;
    const TVysledekUkonu v = zapis(y, {.novy = true, .obdobi = 202403, .knihaCisOsob = 3});
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(v.zprava, QString::fromUtf8("Číselná řada osob je vyčerpána - pracovníka nelze zapsat !"));
    EXPECT_EQ(pocet("M020", 2), 0);
    EXPECT_EQ(cislo_("select count(*) from M010"), 1);
}

// A wage calculated in any month of the payroll year keeps the employee;
// wages of earlier years only do not.
TEST_F(Zamestnanci, DeleteRefusedWithAWageOfThisYear)
{
    for (int c : {1, 2}) {
        TZamestnanec z = novy(c, c == 1 ? "Letošní" : "Loňská");
        z.deti = {{{"PORADI", 1}, {"JMENO", "Petr"}}};
        z.srazky = {{{"DRUHSRAZ", "03"}}};
        ASSERT_TRUE(zapis(z, {.novy = true, .obdobi = 202403}).hotovo());
    }
    proved("insert into M030 (CPRACOV, OBDOBI) values (1, 202411)");   // a later month of the year
    proved("insert into M030 (CPRACOV, OBDOBI) values (2, 202312)");
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    EXPECT_EQ(ZamestnanecSluzba::TestZruseni(tr, 1, QString::fromUtf8("1 - Letošní Jana"), 2024),
              QString::fromUtf8("Pracovník č. 1 - Letošní Jana\nmá již letos vypočtenou mzdu - nelze zrušit !"));
    EXPECT_TRUE(ZamestnanecSluzba::TestZruseni(tr, 2, "2", 2024).isEmpty());
    tr.rollback();
    EXPECT_EQ(zrus(1).stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(pocet("M020", 1), 1);
    ASSERT_TRUE(zrus(2).hotovo());
    for (const char* t : {"M020", "M021", "M025"}) EXPECT_EQ(pocet(t, 2), 0) << t;
    EXPECT_EQ(radky("select TEXT from M071 where CPRACOV = 2 order by DATUM").last(),
              QString::fromUtf8("Výmaz pracovníka Loňská Jana"));
}

// The firm upgrade makes the employee tables as the template has them, and
// may run again.
TEST_F(Zamestnanci, TheUpgradeBringsTheEmployeeTables)
{
    const auto popis = [](db::Database& d) {
        return firmatest::popisTabulek(d, "in ('M010','M020','M021','M025','M071')");
    };
    const QStringList ocekavane = popis(data());
    ASSERT_FALSE(ocekavane.isEmpty());
    overUpgradZ533({{"none of the tables",
                     {"DROP TABLE M010", "DROP TABLE M020", "DROP TABLE M021", "DROP TABLE M025", "DROP TABLE M071"}},
                    {"some", {"DROP TABLE M071", "DROP INDEX M020_RODCIS"}},
                    {"all", {}}},
                   popis, ocekavane);
}

namespace {

// The system database attached beside the firm's.
struct DefiniceM020 : firmatest::FirmaTest {
    DefiniceM020() { sSystemem = true; }
};

QStringList definiceM020(db::Database& s)
{
    QStringList r;
    for (const char* dotaz :
         {"select TABULKA, DOTAZ, TRIDENI, KLIC1A, POPIS, PORADI from HCQ1 where TABULKA = 'M020'",
          "select PORADI, NAZEV, POPIS from HCF3 where TABULKA = 'M020' order by 1",
          "select PORADI, NAZEV, POPIS from HCF4 where TABULKA = 'M020' order by 1",
          "select PORADI, TYP, NAZEV, POPIS from HCF5 where TABULKA = 'M020' order by 1",
          "select PORADI, FIELDNAME, TITLECAPTION, WIDTH from HCD1 where CISLOPC = 0 and TABULKA = 'M020' order by 1",
          "select KOD, PRAVO from H012 where CU = 0 and TABULKA = 'M020' order by 1"})
        r << testsupport::radky(s, QString::fromLatin1(dotaz));
    return r;
}

} // namespace

// A system database of the previous version gets the personnel book's
// definition and its right to personal data from the upgrade, as the template
// has them; a second run changes nothing, and a right the administrator
// changed stays his.
TEST_F(DefiniceM020, TheUpgradeBringsTheBooksDefinition)
{
    db::Database& s = dm.pFIBDBSys;
    const QStringList ocekavane = definiceM020(s);
    ASSERT_TRUE(ocekavane.contains(QString::fromUtf8("M020|select * from M020|CPRACOV|CPRACOV|Personalistika|1")));
    ASSERT_TRUE(ocekavane.contains(QStringLiteral("OS|A")));
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    const int pred = 583;   // the system version before the personnel book's definition
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 's', pred));
    for (const char* t : {"HCQ1", "HCF3", "HCF4", "HCF5", "HCD1"})
        proved(s, QStringLiteral("delete from %1 where TABULKA = 'M020'").arg(QLatin1String(t)));
    proved(s, "delete from H012 where TABULKA = 'M020' and KOD = 'OS'");
    for (int beh = 1; beh <= 2; ++beh) {
        proved(s, QStringLiteral("update HVER set VERZE = %1").arg(pred));
        inst.h02().UpgradeSysDB();
        EXPECT_EQ(inst.h02().verzeSys, VerzeSysDB) << beh;
        EXPECT_EQ(definiceM020(s), ocekavane) << beh;
    }
    proved(s, "update H012 set PRAVO = 'N' where CU = 0 and TABULKA = 'M020' and KOD = 'OS'");
    proved(s, QStringLiteral("update HVER set VERZE = %1").arg(pred));
    inst.h02().UpgradeSysDB();
    EXPECT_EQ(testsupport::radky(s, "select PRAVO from H012 where CU = 0 and TABULKA = 'M020' and KOD = 'OS'"),
              QStringList{"N"});
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}
