// The absences of one employee and period: the derived values of a line, the
// checks of the entry before its write, and the write in a real firm database
// (the period's lines replaced, the history row, nothing else touched).
#include <QDate>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "payroll/absencesluzba.h"
#include "payroll/tm001.h"
#include "shared/firmatest.h"

namespace {

// Amounts, rates, days and hours are all compared as Currency, so the integers in the case tables
// go through this conversion before they are set or compared.
Currency Kc(int64_t kc) { return Currency::fromInt(kc); }
// The Czech texts carry diacritics and are decoded from UTF-8; plain ASCII codes such as kinds and
// column names use fromLatin1 instead.
QString T(const char* t) { return QString::fromUtf8(t); }

// Builds a line as a user would type it. The day counts, hours and assessment base keep their
// defaults until Prepocet runs on the line, and passing {} for a date gives an invalid QDate,
// which is how the tests express a missing first or last day.
TRadekAbsence radek(const char* druh, QDate od, QDate doDne, int sazba = 0)
{
    TRadekAbsence r;
    r.a.Druh = QString::fromLatin1(druh);
    r.a.NemocOd = od;
    r.a.NemocDo = doDne;
    r.a.Sazba = Kc(sazba);
    r.a.Koef = Kc(1);
    return r;
}

// A header built without the database. Its number, name, workload of 8 and average of 200 repeat
// the M020 row that AbsenceZapis::SetUp inserts for employee 1, so the two must be changed
// together. Otisk stays at its default; tests that write with this header set it first.
THlavickaAbsence hlavicka(int obdobi, int uvazek = 8)
{
    THlavickaAbsence h;
    h.CPracov = 1;
    h.Prijmeni = T("Nováková");
    h.Jmeno = QStringLiteral("Jana");
    h.Uvazek = Kc(uvazek);
    h.VymZakl = h.PrumPP = Kc(200);
    h.Obdobi = obdobi;
    return h;
}

TEST(AbsenceRadek, DerivedValuesOfALine)
{
    // sazbaPred is the rate on the line before Prepocet, and the last four numbers are the
    // expected results.
    struct Pripad {
        const char* nazev;
        const char* druh;
        QDate od, doDne;
        int sazbaPred, uvazek;
        int sazba, dnuKal, dnuNemoc, hod;
    };
    // 2 July 2019 is a Tuesday, so 2 to 10 July is 9 calendar days, of which 7 are weekdays, and 7
    // x 8 = 56 hours. Friday 5 July, a public holiday, is among the seven. The quarantine runs
    // from Saturday to Monday: 3 calendar days, 1 weekday, and 6 hours at a workload of 6. The
    // kind "A" starts with a rate of 60 to show that Prepocet clears it.
    const Pripad pripady[] = {
        // a sickness beginning after 1 July 2019 is compensated at 60 per cent
        {"sickness from 2 July", "E", QDate(2019, 7, 2), QDate(2019, 7, 10), 0, 8, 60, 9, 7, 56},
        {"sickness from 1 July keeps its rate", "E", QDate(2019, 7, 1), QDate(2019, 7, 3), 0, 8, 0, 3, 3, 24},
        {"quarantine is a compensation too", "L", QDate(2019, 7, 6), QDate(2019, 7, 8), 0, 6, 60, 3, 1, 6},
        {"a kind not paid by the employer has no rate or hours", "A", QDate(2019, 7, 2), QDate(2019, 7, 10), 60, 8, 0, 9, 7, 0},
    };
    TM001Rec h;
    for (const Pripad& p : pripady) {
        TRadekAbsence r = radek(p.druh, p.od, p.doDne, p.sazbaPred);
        AbsenceSluzba::Prepocet(r, hlavicka(201907, p.uvazek), 201907, h);
        EXPECT_EQ(r.a.Sazba, Kc(p.sazba)) << p.nazev;
        EXPECT_EQ(r.a.DnuKal, Kc(p.dnuKal)) << p.nazev;
        EXPECT_EQ(r.a.DnuNemoc, Kc(p.dnuNemoc)) << p.nazev;
        // The free days are the remainder: for 2 to 10 July, 9 - 7 = 2, the one weekend inside the
        // range.
        EXPECT_EQ(r.a.DnuVol, Kc(p.dnuKal - p.dnuNemoc)) << p.nazev;
        EXPECT_EQ(r.a.Hod, Kc(p.hod)) << p.nazev;
        // The header's base of 200 is taken over for the kinds JeNahrada accepts and is zero for
        // the others, so this expectation follows JeNahrada instead of a column in the table.
        EXPECT_EQ(r.a.VymZakl, AbsenceSluzba::JeNahrada(QString::fromLatin1(p.druh)) ? Kc(200) : Kc(0)) << p.nazev;
    }
}

TEST(AbsenceRadek, WarningsWhenAFieldIsLeft)
{
    // Both end days count: 1 to 15 July is 15 days and warns, 1 to 14 July is exactly 14 and
    // passes. The kind "A" may run all 31 days without a warning.
    EXPECT_EQ(AbsenceSluzba::VarovaniDelky(radek("E", QDate(2019, 7, 1), QDate(2019, 7, 15))),
              T("Délka náhrady je větší než 14 kalendářních dnů !"));
    EXPECT_TRUE(AbsenceSluzba::VarovaniDelky(radek("E", QDate(2019, 7, 1), QDate(2019, 7, 14))).isEmpty());
    EXPECT_TRUE(AbsenceSluzba::VarovaniDelky(radek("A", QDate(2019, 7, 1), QDate(2019, 7, 31))).isEmpty());

    // The date handed over separately is the one in the field being left, here the last day. The
    // check uses contains, so further warnings beside this one would not fail it.
    const TRadekAbsence obracene = radek("E", QDate(2019, 7, 10), QDate(2019, 7, 2));
    EXPECT_TRUE(AbsenceSluzba::VarovaniDatumu(obracene, obracene.a.NemocDo, false, 201907, 201907, 2019)
                    .contains(T("Chybně zadané datum !")));
    // Here the first day is being left while the last is still empty. The whole list is compared,
    // so the missing last day must not add a warning of its own.
    const TRadekAbsence drive = radek("E", QDate(2019, 6, 28), {});
    EXPECT_EQ(AbsenceSluzba::VarovaniDatumu(drive, drive.a.NemocOd, false, 201907, 201907, 2019),
              QStringList{T("Můžete zapisovat absence pouze z aktuálního období (201907)\ra následujících období !")});

    // An empty string means the correction is allowed; a period equal to the current one passes,
    // an older one does not.
    EXPECT_EQ(AbsenceSluzba::KontrolaOpravy(201906, 201907), T("Nemůžete opravovat absence z uzavřených období !"));
    EXPECT_TRUE(AbsenceSluzba::KontrolaOpravy(201907, 201907).isEmpty());
}

TEST(AbsenceRadek, ChecksBeforeTheWrite)
{
    // radek is the zero-based index of the offending line and sloupec the column at fault. An
    // accepted entry is expected as -1 with both texts empty.
    struct Pripad {
        const char* nazev;
        std::vector<TRadekAbsence> radky;
        int radek;
        const char* sloupec;
        const char* zprava;
    };
    // The good line stands before the bad one in one case and after it in another, which proves
    // that the reported index is the bad line's and not a fixed position.
    const TRadekAbsence dobry = radek("E", QDate(2019, 7, 2), QDate(2019, 7, 10));
    const Pripad pripady[] = {
        {"lines of the period", {dobry}, -1, "", ""},
        {"one line across two months", {radek("E", QDate(2019, 3, 28), QDate(2019, 4, 5))}, 0, "NEMOCDO",
         "Chybný datum absence do - předchází období pořízení !"},
        {"a line without its first day", {dobry, radek("E", {}, QDate(2019, 7, 12))}, 1, "NEMOCOD", "Chybí datum absence od !"},
        {"a line without its last day", {radek("E", QDate(2019, 7, 12), {}), dobry}, 0, "NEMOCDO", "Chybí datum absence do !"},
        {"last day before the first", {radek("E", QDate(2019, 7, 10), QDate(2019, 7, 2))}, 0, "NEMOCDO", "Chybně zadané datum !"},
        {"a line of another period", {radek("E", QDate(2019, 6, 3), QDate(2019, 6, 4))}, 0, "NEMOCOD",
         "Chybný datum absence od - předchází období pořízení !"},
        {"a line without its kind", {radek("", QDate(2019, 7, 3), QDate(2019, 7, 4))}, 0, "DRUH", "Chybí druh absence !"},
    };
    for (const Pripad& p : pripady) {
        // The period checked is 201903 for the case starting in March and 201907 for the rest. The
        // June line is therefore measured against July and refused. front() requires at least one
        // line in every case.
        const TChybaAbsence c = AbsenceSluzba::Kontrola(p.radky, p.radky.front().a.NemocOd.isValid() &&
                                                                         p.radky.front().a.NemocOd.month() == 3 ? 201903 : 201907);
        EXPECT_EQ(c.radek, p.radek) << p.nazev;
        EXPECT_EQ(c.sloupec, QString::fromLatin1(p.sloupec)) << p.nazev;
        EXPECT_EQ(c.zprava, T(p.zprava)) << p.nazev;
    }
}

// Employee 1 is the one whose absences are written; employee 2 is there to show that a write
// leaves other people's lines alone.
struct AbsenceZapis : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        proved(T("insert into M020 (CPRACOV, PRIJMENI, JMENO, DRPRACPOM, UVAZEK, PRUMPP) values (1, 'Nováková', 'Jana', '101', 8, 200)"));
        proved(T("insert into M020 (CPRACOV, PRIJMENI, JMENO, DRPRACPOM, UVAZEK, PRUMPP) values (2, 'Dvořák', 'Petr', '101', 8, 180)"));
    }
    // Runs one entry in its own transaction. When Zapis throws, the commit is not reached and the
    // exception goes on to the test, which then checks that the stored lines and history are
    // unchanged. novy selects between the "Zápis" and "Oprava" history texts, and 7 is the value
    // later found in CU of M071.
    void zapis(const THlavickaAbsence& h, const std::vector<TRadekAbsence>& radky, bool novy)
    {
        db::Transaction tr(dm.pFIBDBData);
        TTransakceKnihy t{tr};
        AbsenceSluzba::Zapis(t, h, radky, novy, 7);
        tr.commit();
    }
    // The condition is pasted into the SQL as Latin-1, so callers keep it to ASCII.
    int pocet(const char* kde) { return cislo(QStringLiteral("select count(*) from M061 where ") + QLatin1String(kde)); }
    // The employee's stored lines of the header's period as an entry finds them when it loads.
    QString otisk(const THlavickaAbsence& h)
    {
        // Each call opens a new transaction, so the result reflects the writes committed before
        // it.
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        return AbsenceSluzba::Otisk(tr, h.CPracov, h.Obdobi);
    }
};

TEST_F(AbsenceZapis, TheTemplateHasTheKindsOfAbsence)
{
    QString text;
    Currency koef;
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    for (const char* druh : {"E", "F", "G", "H", "I", "J", "K", "L", "X"})
        EXPECT_TRUE(AbsenceSluzba::DruhAbsence(tr, QString::fromLatin1(druh), text, koef)) << druh;
    // The loop leaves text and koef as the last kind, "X", filled them, so "E" is read again
    // before its coefficient is compared. The value 1 is also what radek() puts into Koef.
    ASSERT_TRUE(AbsenceSluzba::DruhAbsence(tr, QStringLiteral("E"), text, koef));
    EXPECT_EQ(koef, Kc(1));
}

TEST_F(AbsenceZapis, AnEntryReplacesThePeriodsLinesAndLeavesOneHistoryRow)
{
    // The reading transaction is committed before the inserts and the write begin.
    db::Transaction cti(dm.pFIBDBData, db::Transaction::ReadOnly);
    THlavickaAbsence h = AbsenceSluzba::Pracovnik(cti, 1, 201907);
    cti.commit();
    ASSERT_EQ(h.CPracov, 1);
    // The base comes from PRUMPP of the employee's M020 row.
    EXPECT_EQ(h.VymZakl, Kc(200));
    // another period and another employee, which the write leaves alone
    proved(T("insert into M061 (CPRACOV, OBDOBI, DRUH, NEMOCOD, NEMOCDO) values (1, 201906, 'E', '2019-06-03', '2019-06-04')"));
    proved(T("insert into M061 (CPRACOV, OBDOBI, DRUH, NEMOCOD, NEMOCDO) values (2, 201907, 'E', '2019-07-03', '2019-07-04')"));

    TM001Rec hodnoty;
    TRadekAbsence r = radek("E", QDate(2019, 7, 2), QDate(2019, 7, 10));
    AbsenceSluzba::Prepocet(r, h, 201907, hodnoty);
    TRadekAbsence r2 = radek("X", QDate(2019, 7, 22), QDate(2019, 7, 23));
    AbsenceSluzba::Prepocet(r2, h, 201907, hodnoty);
    zapis(h, {r, r2}, true);
    EXPECT_EQ(pocet("CPRACOV = 1 and OBDOBI = 201907"), 2);
    // All the derived values stand in the condition, so a single wrong one turns the count from 1
    // to 0.
    EXPECT_EQ(pocet("CPRACOV = 1 and OBDOBI = 201907 and NEMOCOD = '2019-07-02' and NEMOCDO = '2019-07-10'"
                    " and SAZBA = 60 and DNUKAL = 9 and DNUNEMOC = 7 and HOD = 56 and VYMZAKL = 200"),
              1);

    // the correction, loaded after that write, keeps only its own lines
    h.Otisk = otisk(h);
    // The period held r and r2; writing r alone removes r2, so the count drops from 2 to 1. Otisk
    // had to be taken again after the first write, since a value from before it no longer matches
    // the stored lines.
    zapis(h, {r}, false);
    EXPECT_EQ(pocet("CPRACOV = 1 and OBDOBI = 201907"), 1);
    EXPECT_EQ(pocet("CPRACOV = 1 and OBDOBI = 201906"), 1);
    EXPECT_EQ(pocet("CPRACOV = 2"), 1);
    // The first write stored two lines but left one history row: history is kept per entry, not
    // per line.
    EXPECT_EQ(cislo(T("select count(*) from M071 where CPRACOV = 1 and OBDOBI = 201907 and CU = 7 and TEXT = "
                      "'Zápis absence pracovníka Nováková Jana za období 7/2019'")),
              1);
    EXPECT_EQ(cislo(T("select count(*) from M071 where CPRACOV = 1 and TEXT = "
                      "'Oprava absence pracovníka Nováková Jana za období 7/2019'")),
              1);

    // a refused entry leaves the stored lines whole
    TRadekAbsence bezData = radek("E", QDate(2019, 7, 15), {});
    // The list pairs a complete line with one lacking its last day. Neither is stored, and no
    // third history row appears.
    EXPECT_THROW(zapis(h, {r, bezData}, false), TOdmitnutiUkonu);
    EXPECT_EQ(pocet("CPRACOV = 1 and OBDOBI = 201907"), 1);
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from M071 where CPRACOV = 1")), 2);

    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    std::vector<TRadekAbsence> drivejsi;
    // The lines of the requested period are returned, while the employee's line from 201906 goes
    // into drivejsi. The July line of employee 2 appears in neither.
    const auto nactene = AbsenceSluzba::Nacti(tr, 1, 201907, &drivejsi);
    // ASSERT stops the test here on a wrong size, because the next lines index the first element.
    ASSERT_EQ(nactene.size(), 1u);
    EXPECT_EQ(nactene[0].a.Hod, Kc(56));
    EXPECT_EQ(nactene[0].TextAbsence, T("Náhrada mzdy při nemoci"));
    EXPECT_EQ(drivejsi.size(), 1u);
}

// Two workstations load one employee's period; the first writes. The second's
// write is refused whole: the first's lines and history stay, nothing of the second.
TEST_F(AbsenceZapis, AWriteOverAnotherWorkstationsLinesIsRefused)
{
    TM001Rec hodnoty;
    THlavickaAbsence h = hlavicka(201907);
    TRadekAbsence prvni = radek("E", QDate(2019, 7, 2), QDate(2019, 7, 10));
    AbsenceSluzba::Prepocet(prvni, h, 201907, hodnoty);
    // This line skips Prepocet because its write is expected to be refused, so its derived values
    // are not examined.
    TRadekAbsence druhy = radek("X", QDate(2019, 7, 22), QDate(2019, 7, 23));
    struct Pripad {
        const char* nazev;
        bool ulozeneRadky;   // the period already had a line when both loaded it
    };
    for (const Pripad& p : {Pripad{"a new entry on both", false}, Pripad{"a correction on both", true}}) {
        // Both tables are emptied for each case, because the checks at the end of the loop count
        // rows over the whole tables.
        proved(QStringLiteral("delete from M061"));
        proved(QStringLiteral("delete from M071"));
        if (p.ulozeneRadky)
            proved(T("insert into M061 (CPRACOV, OBDOBI, DRUH, NEMOCOD, NEMOCDO) values (1, 201907, 'C', '2019-07-29', '2019-07-30')"));
        h.Otisk = otisk(h);
        // The copy must be made before the first write: it carries the same Otisk, the state both
        // stations loaded. In the first case that state is a period with no lines, and the change
        // must be noticed there too.
        const THlavickaAbsence stanice2 = h;
        zapis(h, {prvni}, !p.ulozeneRadky);
        // A try block is used instead of EXPECT_THROW because the message is checked as well. An
        // exception of another type leaves the test body and fails the test.
        try {
            zapis(stanice2, {druhy}, !p.ulozeneRadky);
            ADD_FAILURE() << p.nazev << ": the second write went through";
        } catch (const TZmenaJinde& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(T("Absence pracovníka za toto období mezitím změnilo jiné pracoviště !")))
                << p.nazev;
        }
        // The "C" line of the second case is gone as well, replaced by the first station's write.
        // The 56 hours are 7 weekdays x 8.
        EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select DRUH, NEMOCOD, HOD from M061")),
                  QStringList{QStringLiteral("E|02.07.2019|56")})
            << p.nazev;
        EXPECT_EQ(cislo(QStringLiteral("select count(*) from M071")), 1) << p.nazev;
    }
}

// An absence of 400 days and a date outside the entry's month are refused
// before anything is written; the stored line stays whole.
TEST_F(AbsenceZapis, AnAbsenceReachingPastItsMonthIsRefusedWhole)
{
    proved(T("insert into M061 (CPRACOV, OBDOBI, DRUH, NEMOCOD, NEMOCDO) values (1, 201907, 'C', '2019-07-29', '2019-07-30')"));
    THlavickaAbsence h = hlavicka(201907);
    // Otisk matches the stored line, so the refusal below comes from the dates and not from a
    // change made elsewhere.
    h.Otisk = otisk(h);
    // Adding 399 days gives 400 with both ends counted; the last day is 3 August 2020.
    const TRadekAbsence dlouha = radek("E", QDate(2019, 7, 1), QDate(2019, 7, 1).addDays(399));
    // The length by itself yields just a warning text. What stops the write is the last day lying
    // outside the period, which Kontrola reports next.
    EXPECT_EQ(AbsenceSluzba::VarovaniDelky(dlouha), T("Délka náhrady je větší než 14 kalendářních dnů !"));
    const TChybaAbsence c = AbsenceSluzba::Kontrola({dlouha}, 201907);
    EXPECT_EQ(c.sloupec, QStringLiteral("NEMOCDO"));
    EXPECT_EQ(c.zprava, T("Chybný datum absence do - předchází období pořízení !"));
    EXPECT_THROW(zapis(h, {dlouha}, false), TOdmitnutiUkonu);
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select DRUH, NEMOCOD, NEMOCDO from M061")),
              QStringList{QStringLiteral("C|29.07.2019|30.07.2019")});
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from M071")), 0);
}

// Three lines are stored: one from a closed period, the one to delete, and a neighbour in the same
// period that must survive.
TEST_F(AbsenceZapis, OnlyAnAbsenceOfThePayrollPeriodIsDeleted)
{
    proved(T("insert into M061 (CPRACOV, OBDOBI, DRUH, NEMOCOD, NEMOCDO) values (1, 201906, 'E', '2019-06-03', '2019-06-04')"));
    proved(T("insert into M061 (CPRACOV, OBDOBI, DRUH, NEMOCOD, NEMOCDO) values (1, 201907, 'E', '2019-07-03', '2019-07-04')"));
    proved(T("insert into M061 (CPRACOV, OBDOBI, DRUH, NEMOCOD, NEMOCDO) values (1, 201907, 'X', '2019-07-08', '2019-07-09')"));
    // The line is identified by employee, both dates and its own period; 201907 is the payroll
    // period it is compared with.
    auto zrus = [this](QDate od, QDate doDne, int obdobi) {
        db::Transaction tr(dm.pFIBDBData);
        TTransakceKnihy t{tr};
        AbsenceSluzba::Zrus(t, 1, od, doDne, obdobi, 201907, 7);
        tr.commit();
    };
    EXPECT_EQ(AbsenceSluzba::KontrolaZruseni(201906, 201907),
              T("Absence je mimo aktuální období zpracování mezd !\rZvolenou absenci není dovoleno zrušit !"));
    EXPECT_THROW(zrus(QDate(2019, 6, 3), QDate(2019, 6, 4), 201906), TOdmitnutiUkonu);
    zrus(QDate(2019, 7, 3), QDate(2019, 7, 4), 201907);
    // The parentheses around the list keep the comma inside its braces from splitting the macro's
    // arguments.
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select NEMOCOD from M061 order by NEMOCOD")),
              (QStringList{QStringLiteral("03.06.2019"), QStringLiteral("08.07.2019")}));
    // A single row also shows that the refused deletion left no history. The text names the
    // deleted dates, not the month as an entry's text does.
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select OBDOBI, TEXT from M071")),
              QStringList{T("201907|Zrušena absence pracovníka Nováková Jana za období 03.07.2019 - 04.07.2019")});
}

}   // namespace

// A value copied from another line overwrites a filled column only with the
// user's consent: which columns count as filled.
TEST(AbsenceRadek, WhichColumnsOfALineAreFilled)
{
    // Hours and note are set by hand, since radek() leaves them empty. The sick days and the
    // compensation amount stay at zero, so they count as unfilled even on this line.
    TRadekAbsence plny = radek("E", QDate(2019, 7, 2), QDate(2019, 7, 10), 60);
    plny.a.Hod = Kc(56);
    plny.Poznamka = QStringLiteral("doktor");
    TRadekAbsence prazdny;
    // A text of spaces alone counts as empty.
    prazdny.Rozhodnuti = QStringLiteral("   ");
    struct Pripad {
        const char* sloupec;
        bool plny, prazdny;
    };
    // NEZNAMY is not a column of the line; an unknown name answers false instead of failing.
    const Pripad pripady[] = {
        {"DRUH", true, false},    {"NEMOCOD", true, false}, {"NEMOCDO", true, false},     {"SAZBA", true, false},
        {"HOD", true, false},     {"DNUNEMOC", false, false}, {"KCNAHRDPN", false, false}, {"ROZHODNUTI", false, false},
        {"POZNAMKA", true, false}, {"NEZNAMY", false, false},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(AbsenceSluzba::JeVyplneno(plny, QLatin1String(p.sloupec)), p.plny) << p.sloupec;
        EXPECT_EQ(AbsenceSluzba::JeVyplneno(prazdny, QLatin1String(p.sloupec)), p.prazdny) << p.sloupec;
    }
}

// Hours typed into a compensation line give its amount: rate x hours + 0.49,
// whole crowns, halves away from zero; quarantine and the other kinds keep theirs.
TEST(AbsenceRadek, TheCompensationFromTypedHours)
{
    struct Pripad {
        // Amounts are kept as decimal strings, so a value such as 100.01 reaches Currency without
        // passing through a binary floating-point number.
        const char *druh, *hodSazba, *hod, *predtim, *castka;
    };
    // With no hours, "K" gives 0 + 0.49, which rounds to 0 and replaces the earlier 77. The last
    // three cases would come to 1200 if computed, so the unchanged 77 shows that they are left
    // alone.
    const Pripad pripady[] = {
        {"E", "123.45", "8", "0", "988"},      // 987.60 + 0.49 = 988.09
        {"E", "100.01", "1", "0", "101"},      // 100.50 exactly half: away from zero
        {"K", "150", "0", "77", "0"},
        {"L", "150", "8", "77", "77"},
        {"X", "150", "8", "77", "77"},
        {"", "150", "8", "77", "77"},
    };
    for (const Pripad& p : pripady) {
        TRadekAbsence r = radek(p.druh, QDate(2019, 7, 2), QDate(2019, 7, 3));
        // The parse result is dereferenced unchecked, so every number in the table must be one
        // that Currency::parse accepts.
        r.a.HodSazba = *Currency::parse(QLatin1String(p.hodSazba));
        r.a.Hod = *Currency::parse(QLatin1String(p.hod));
        r.a.KcNahrDPN = *Currency::parse(QLatin1String(p.predtim));
        AbsenceSluzba::NahradaZHodin(r);
        EXPECT_EQ(r.a.KcNahrDPN, *Currency::parse(QLatin1String(p.castka))) << p.druh << " " << p.hodSazba;
    }
}
