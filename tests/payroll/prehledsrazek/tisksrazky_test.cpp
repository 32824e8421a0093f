// The rows of the deduction prints from a real firm database: the deduction
// slots by type and by employee for one month and for a range, the type
// range compared as text, the employee selection, the month overviews of
// payouts, pension and life insurance, union fees and meal allowance, the
// pension-saving list, and the report names and parameter lines.
#include <QFile>
#include "payroll/tisksrazky.h"
#include "support/fixtures.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"

namespace {

// Turns a UTF-8 literal into a QString, so Czech letters in the inserted data and in the expected
// rows are decoded in the same way. QLatin1String would split each accented letter into two wrong
// characters, so it serves only the plain ASCII texts here.
QString Tps(const char* t) { return QString::fromUtf8(t); }

// Every row of the table as the texts of `pole` joined by '|'.
QStringList radkyTabulky(MemTable& t, const QStringList& pole)
{
    // The rows come out in the table's own order, with no sorting here, so a comparison of the
    // result checks the print's ordering as well as its content. Each value is trimmed, which
    // keeps the padding of fixed-width columns out of the expected texts. The walk leaves the
    // cursor at the end of the table.
    QStringList out;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList r;
        for (const QString& p : pole) r << t.FieldByName(p).AsString().trimmed();
        out << r.join(QLatin1Char('|'));
    }
    return out;
}

// Holds the firm database and the helpers that fill it. Employees go to M020 and monthly wages to
// M030, tied together by CPRACOV. A test inserts its rows first and then lets nacti run the loader
// that belongs to the chosen print.
struct TiskSrazekTest : firmatest::FirmaTest {
    db::Database& data() { return dm.pFIBDBData; }

    // Writes one employee row. The columns in `dalsi` are appended to the three fixed ones, so it
    // should not name CPRACOV, PRIJMENI or JMENO again.
    void pracovnik(int cislo, const char* prijmeni, const char* jmeno, testsupport::SloupceRadku dalsi = {})
    {
        testsupport::SloupceRadku s = {{"CPRACOV", cislo}, {"PRIJMENI", Tps(prijmeni)}, {"JMENO", Tps(jmeno)}};
        s.insert(s.end(), dalsi.begin(), dalsi.end());
        testsupport::vloz(data(), "M020", s);
    }
    // Writes the wage of one employee for one month, `obdobi` being year times 100 plus month
    // (202601 is January 2026). The deduction slots are numbered column pairs, DRUHSRAZn for the
    // type and SRAZKAn for the amount; columns not named in `dalsi` are left to the database.
    void mzda(int cislo, int obdobi, testsupport::SloupceRadku dalsi)
    {
        testsupport::SloupceRadku s = {{"CPRACOV", cislo}, {"OBDOBI", obdobi}};
        s.insert(s.end(), dalsi.begin(), dalsi.end());
        testsupport::vloz(data(), "M030", s);
    }
    // Two employees with deductions in January and February:
    // Nováková 03 1500 (to an account) and 01 500, in February 03 1000 twice;
    // Dvořák 10 200 and an empty and a text type, in February 03 700 and 5 50.
    void srazky()
    {
        // Employee 1 sorts after employee 2 by surname, so ordering by number and ordering by name
        // give different results.
        pracovnik(1, "Nováková", "Jana");
        pracovnik(2, "Dvořák", "Petr");
        mzda(1, 202601, {{"DRUHSRAZ1", QStringLiteral("03")}, {"SRAZKA1", 1500}, {"SR1BACISLO", QStringLiteral("123456789")},
                         {"SR1BASMER", QStringLiteral("0800")}, {"SR1VARSYM", QStringLiteral("777")}, {"SR1SPECS", QStringLiteral("12")},
                         {"SR1KS", QStringLiteral("0558")}, {"DRUHSRAZ2", QStringLiteral("01")}, {"SRAZKA2", 500}});
        // Only slot 1 is a deduction to be printed. The types of slots 2 to 4 are empty, "x" and
        // "00", each with a nonzero amount of its own (99, 88, 77), so a slot let through by
        // mistake shows which rule failed.
        mzda(2, 202601, {{"DRUHSRAZ1", QStringLiteral("10")}, {"SRAZKA1", 200}, {"DRUHSRAZ2", QString()}, {"SRAZKA2", 99},
                         {"DRUHSRAZ3", QStringLiteral("x")}, {"SRAZKA3", 88}, {"DRUHSRAZ4", QStringLiteral("00")}, {"SRAZKA4", 77}});
        // Type 03 stands in slots 1 and 5. For February alone that gives two rows of 1000; for
        // January and February together both join the 1500 of January into one row of 3500.
        mzda(1, 202602, {{"DRUHSRAZ1", QStringLiteral("03")}, {"SRAZKA1", 1000}, {"DRUHSRAZ5", QStringLiteral("03")}, {"SRAZKA5", 1000}});
        // The type here is the single character "5", not "05", which is what tells a text
        // comparison of types from a numeric one.
        mzda(2, 202602, {{"DRUHSRAZ2", QStringLiteral("03")}, {"SRAZKA2", 700}, {"DRUHSRAZ3", QStringLiteral("5")}, {"SRAZKA3", 50}});
        // a month outside every range asked
        mzda(1, 202603, {{"DRUHSRAZ1", QStringLiteral("03")}, {"SRAZKA1", 9999}});
    }
    // Runs one print as its choice demands: the choices that take a range of months go to
    // NactiSrazky, the others to NactiPrehled. The rows are turned into texts while the
    // transaction is still open, and it ends on return, so each call starts with a new transaction
    // and an empty table.
    QStringList nacti(const TiskSrazek::Zadani& z, const QStringList& pole)
    {
        MemTable t;
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        if (TiskSrazek::RozsahMesicu(z.polozka))
            TiskSrazek::NactiSrazky(tr, z, t);
        else
            TiskSrazek::NactiPrehled(tr, z, t);
        return radkyTabulky(t, pole);
    }
};

// Runs each case on the same data, since loading adds no lasting rows. The case of types "01" to
// "05" shows the text comparison: "10" is above "05" because '1' follows '0', and "5" is above it
// because '5' follows '0'. For the same reason "5" is listed after "10" when ordered by type.
TEST_F(TiskSrazekTest, DeductionsByTypeAndByEmployeeForAMonthAndForARange)
{
    srazky();
    const QStringList pole = {"DS", "CPRACOV", "JMENPRAC", "KC", "OBDOBI", "NAZEVSR"};
    // Only the lower end of the employee range is set, and the case using it expects employee 2
    // alone.
    TiskMezd::VyberPracovniku jen2;
    jen2.vsichni = false;
    jen2.cPracov1 = 2;
    // Mark and range name different employees on purpose: if the range won, the result would be
    // employee 2's row instead of the two rows of employee 1.
    TiskMezd::VyberPracovniku oznaceny1;
    oznaceny1.vsichni = false;
    oznaceny1.oznaceni = {1};
    oznaceny1.cPracov1 = 2;   // the marks take precedence over the range
    // `ocekavane` lists the rows in the order of the print. In a range of months the OBDOBI column
    // holds the first month in which that employee had that type, so type 03 of employee 2 shows
    // 202602 even though the range starts in 202601.
    const struct {
        const char* pripad;
        int polozka, obd1, obd2;
        const char *druh1, *druh2;
        TiskMezd::VyberPracovniku vyber;
        bool podleJmena;
        QStringList ocekavane;
    } pripady[] = {
        {"one month by type: empty, text and zero types skipped", TiskSrazek::PodleDruhu, 202601, 202601, "", "", {}, false,
         {Tps("01|1|Nováková Jana|500|202601|Penzijní připojištění"), Tps("03|1|Nováková Jana|1500|202601|Exekuce"),
          Tps("10|2|Dvořák Petr|200|202601|")}},
        {"one month, the same type in two slots gives two rows", TiskSrazek::PodleDruhu, 202602, 202602, "", "", {}, false,
         {Tps("03|1|Nováková Jana|1000|202602|Exekuce"), Tps("03|1|Nováková Jana|1000|202602|Exekuce"),
          Tps("03|2|Dvořák Petr|700|202602|Exekuce"), Tps("5|2|Dvořák Petr|50|202602|")}},
        {"two months sum per employee and type, the first month kept", TiskSrazek::PodleDruhu, 202601, 202602, "", "", {}, false,
         {Tps("01|1|Nováková Jana|500|202601|Penzijní připojištění"), Tps("03|1|Nováková Jana|3500|202601|Exekuce"),
          Tps("03|2|Dvořák Petr|700|202602|Exekuce"), Tps("10|2|Dvořák Petr|200|202601|"), Tps("5|2|Dvořák Petr|50|202602|")}},
        {"by employee and name", TiskSrazek::PodlePracovniku, 202601, 202602, "", "", {}, true,
         {Tps("03|2|Dvořák Petr|700|202602|Exekuce"), Tps("10|2|Dvořák Petr|200|202601|"), Tps("5|2|Dvořák Petr|50|202602|"),
          Tps("01|1|Nováková Jana|500|202601|Penzijní připojištění"), Tps("03|1|Nováková Jana|3500|202601|Exekuce")}},
        {"types 01 to 05 as text: 03 but neither 10 nor 5", TiskSrazek::PodleDruhu, 202601, 202602, "01", "05", {}, false,
         {Tps("01|1|Nováková Jana|500|202601|Penzijní připojištění"), Tps("03|1|Nováková Jana|3500|202601|Exekuce"),
          Tps("03|2|Dvořák Petr|700|202602|Exekuce")}},
        {"a lower end alone is one type", TiskSrazek::PodleDruhu, 202601, 202602, "03", "", {}, false,
         {Tps("03|1|Nováková Jana|3500|202601|Exekuce"), Tps("03|2|Dvořák Petr|700|202602|Exekuce")}},
        {"an upper end alone sets no range", TiskSrazek::PodleDruhu, 202601, 202601, "", "01", {}, false,
         {Tps("01|1|Nováková Jana|500|202601|Penzijní připojištění"), Tps("03|1|Nováková Jana|1500|202601|Exekuce"),
          Tps("10|2|Dvořák Petr|200|202601|")}},
        {"the range of one employee", TiskSrazek::PodlePracovniku, 202601, 202601, "", "", jen2, false,
         {Tps("10|2|Dvořák Petr|200|202601|")}},
        {"the marked employee", TiskSrazek::PodlePracovniku, 202601, 202601, "", "", oznaceny1, false,
         {Tps("01|1|Nováková Jana|500|202601|Penzijní připojištění"), Tps("03|1|Nováková Jana|1500|202601|Exekuce")}},
        {"a month without wages", TiskSrazek::PodleDruhu, 202605, 202605, "", "", {}, false, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        TiskSrazek::Zadani z;
        z.polozka = p.polozka;
        z.obd1 = p.obd1;
        z.obd2 = p.obd2;
        z.druh1 = QLatin1String(p.druh1);
        z.druh2 = QLatin1String(p.druh2);
        z.vyber = p.vyber;
        z.podleJmena = p.podleJmena;
        // Joined into one text, a failure shows both lists whole, and a wrong order fails as well
        // as a wrong row. A row of several columns has at least its separators, so an empty text
        // can only mean no rows.
        EXPECT_EQ(nacti(z, pole).join(QLatin1Char('\n')).toStdString(), p.ocekavane.join(QLatin1Char('\n')).toStdString());
    }
    // the payee's bank data come from the slot
    TiskSrazek::Zadani z;
    // In January type 03 occurs in a single slot, so exactly one row is expected, carrying the
    // five bank columns written with that slot.
    z.obd1 = z.obd2 = 202601;
    z.druh1 = QStringLiteral("03");
    EXPECT_EQ(nacti(z, {"BACISLO", "BASMER", "VARSYM", "SPECSYM", "KSYM"}), QStringList{QStringLiteral("123456789|0800|777|12|0558")});
    // the work rows do not outlive the print
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from M075")), 0);
}

TEST_F(TiskSrazekTest, TheMonthOverviewsTakeOnlyTheirOwnRows)
{
    // Both institutions share the MC03 list. Code 901 is used below for pension and 902 for life
    // insurance, so a mix-up of the two would show in the code and name columns.
    testsupport::vloz(data(), "MC03", {{"ZDRAVPOJ", QStringLiteral("901")}, {"NAZEV", Tps("ČSOB Penzijní společnost")},
                                       {"BANKSPOJENI", QStringLiteral("11223344")}, {"SMER", QStringLiteral("0300")}});
    testsupport::vloz(data(), "MC03", {{"ZDRAVPOJ", QStringLiteral("902")}, {"NAZEV", Tps("Životní pojišťovna")}});
    // SRAZKAPRISP and SRAZKAZIV hold the number of the deduction slot, not an amount: 2 points to
    // SRAZKA2 and 3 to SRAZKA3 of the wage row.
    pracovnik(1, "Nováková", "Jana", {{"PRISPPOJ", QStringLiteral("901")}, {"SRAZKAPRISP", 2}, {"ZIVPOJ", QStringLiteral("902")},
                                      {"SRAZKAZIV", 3}});
    pracovnik(2, "Dvořák", "Petr");
    // Following those slot numbers, the pension overview must show 500 and the life insurance one
    // 250; the 111 in slot 1 belongs to neither. The zero in ODBORY keeps this employee out of the
    // union fees.
    mzda(1, 202601, {{"DOPLATEK", 20000}, {"DOPLSPOR", QStringLiteral("A")}, {"DOPLBACISLO", QStringLiteral("5566")},
                     {"PRISPZAM", 300}, {"SRAZKA1", 111}, {"SRAZKA2", 500}, {"SRAZKA3", 250}, {"ZIVZAM", 400},
                     {"ODBORY", 0}, {"STRPAUSAL", 2258}, {"STRPAUSALDNY", 21}});
    // The opposite case: a payout of 15000 that is not marked for an account, and 800 in slot 2
    // with no pension company on the employee, so neither may be listed. The union fee of 120 is
    // this employee's only row in the overviews.
    mzda(2, 202601, {{"DOPLATEK", 15000}, {"DOPLSPOR", QStringLiteral("N")}, {"PRISPZAM", 0}, {"SRAZKA2", 800},
                     {"ODBORY", 120}, {"STRPAUSAL", 0}});
    // another month stays out
    mzda(1, 202602, {{"DOPLATEK", 1}, {"DOPLSPOR", QStringLiteral("A")}, {"PRISPZAM", 1}, {"ZIVZAM", 1}, {"ODBORY", 1}, {"STRPAUSAL", 1}});
    // Each overview fills a table with columns of its own, so every case brings the columns it
    // reads.
    const struct {
        int polozka;
        QStringList pole, ocekavane;
    } pripady[] = {
        {TiskSrazek::DoplatkyNaUcet, {"CPRACOV", "PRIJMENI", "DOPLATEK", "DOPLBACISLO"}, {Tps("1|Nováková|20000|5566")}},
        {TiskSrazek::PenzijniPrehled, {"CPRACOV", "PRISPPOJ", "NAZEV", "SRAZKAKC", "PRISPZAM", "BANKSPOJENI"},
         {Tps("1|901|ČSOB Penzijní společnost|500|300|11223344")}},
        {TiskSrazek::PenzijniHlaseni, {"CPRACOV", "SRAZKAKC", "PRISPZAM"}, {Tps("1|500|300")}},
        {TiskSrazek::ZivotniPojisteni, {"CPRACOV", "ZIVPOJ", "NAZEV", "SRAZKAKC", "ZIVZAM"}, {Tps("1|902|Životní pojišťovna|250|400")}},
        {TiskSrazek::OdborovePrispevky, {"CPRACOV", "PRIJMENI", "ODBORY"}, {Tps("2|Dvořák|120")}},
        {TiskSrazek::StravenkovyPausal, {"CPRACOV", "STRPAUSALDNY", "STRPAUSAL"}, {Tps("1|21|2258")}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.polozka);
        TiskSrazek::Zadani z;
        z.polozka = p.polozka;
        z.obd1 = z.obd2 = 202601;
        EXPECT_EQ(nacti(z, p.pole).join(QLatin1Char('\n')).toStdString(), p.ocekavane.join(QLatin1Char('\n')).toStdString());
    }
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        // The result holds company codes, not names, and 902 must be absent because it is only the
        // life insurer.
        EXPECT_EQ(TiskSrazek::PenzijniSpolecnosti(tr, 202601), QStringList{QStringLiteral("901")});
        EXPECT_TRUE(TiskSrazek::PenzijniSpolecnosti(tr, 202605).isEmpty());
    }
    // a choice without a month overview is refused rather than printed empty
    TiskSrazek::Zadani csob;
    csob.polozka = TiskSrazek::ExportCSOB;
    csob.obd1 = csob.obd2 = 202601;
    EXPECT_THROW(nacti(csob, {"CPRACOV"}), std::invalid_argument);
}

TEST_F(TiskSrazekTest, ThePensionSavingListTakesOnlyItsMembersOfTheMonth)
{
    // The birth number is written only to the employee row and the amounts only to the wage row,
    // so the expected list needs both tables.
    pracovnik(1, "Nováková", "Jana", {{"RODCIS", QStringLiteral("8556120001")}});
    pracovnik(2, "Dvořák", "Petr", {{"RODCIS", QStringLiteral("8001010006")}});
    pracovnik(3, "Adámek", "Jan");
    mzda(1, 202601, {{"PRIJMENI", Tps("Nováková")}, {"DUCHSPOR", 1}, {"ZPS", 30000}, {"SRDUCHSPOR", 1500}});
    mzda(2, 202601, {{"PRIJMENI", Tps("Dvořák")}, {"DUCHSPOR", 1}, {"ZPS", 20000}, {"SRDUCHSPOR", 1000}});
    // By name this employee would come first, so a missing test of DUCHSPOR would be plain in both
    // orders.
    mzda(3, 202601, {{"PRIJMENI", Tps("Adámek")}, {"DUCHSPOR", 0}, {"ZPS", 10000}, {"SRDUCHSPOR", 0}});
    mzda(1, 202602, {{"DUCHSPOR", 1}, {"ZPS", 1}, {"SRDUCHSPOR", 1}});
    const struct { bool podleJmena; QStringList ocekavane; } pripady[] = {
        {false, {Tps("1|Nováková|8556120001|30000|1500"), Tps("2|Dvořák|8001010006|20000|1000")}},
        {true, {Tps("2|Dvořák|8001010006|20000|1000"), Tps("1|Nováková|8556120001|30000|1500")}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.podleJmena);
        MemTable t;
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        // Called directly rather than through nacti, because this loader takes a month and an
        // ordering flag instead of a Zadani.
        TiskSrazek::NactiDuchSpor(tr, 202601, p.podleJmena, t);
        EXPECT_EQ(radkyTabulky(t, {"CPRACOV", "PRIJMENI", "RODCIS", "ZPS", "SRDUCHSPOR"}), p.ocekavane);
    }
}

// Needs no firm database: names and parameter lines are worked out from the arguments alone, so
// this test stands outside the fixture.
TEST(TiskSrazekSestavy, ReportNamesAndParameterLines)
{
    // With accounts the two deduction reports get the suffix U, while the payout report keeps its
    // name even when accounts are asked for. An empty name means the choice has no report.
    const struct { int polozka; bool sUcty; const char* sestava; } pripady[] = {
        {TiskSrazek::PodleDruhu, false, "TMZSRA01"},     {TiskSrazek::PodleDruhu, true, "TMZSRA01U"},
        {TiskSrazek::PodlePracovniku, true, "TMZSRA02U"}, {TiskSrazek::DoplatkyNaUcet, true, "TMZSRA03"},
        {TiskSrazek::StravenkovyPausal, false, "TMZSRA08"}, {TiskSrazek::ExportCSOB, false, ""},
    };
    for (const auto& p : pripady) EXPECT_EQ(TiskSrazek::Sestava(p.polozka, p.sUcty), QLatin1String(p.sestava)) << p.polozka;
    // every report a choice can lead to comes with its template
    for (int i = 0; i < TiskSrazek::PocetPolozek; ++i)
        for (bool sUcty : {false, true})
            if (const QString s = TiskSrazek::Sestava(i, sUcty); !s.isEmpty())
                EXPECT_TRUE(QFile::exists(testsupport::templatePath(QStringLiteral("tisksest/") + s + QStringLiteral(".pts"))))
                    << s.toStdString();

    // The fields are filled by position and are all texts, so swapping two of them in the struct
    // would still compile; the comparison below would catch it.
    const TiskSrazek::Firma f{QStringLiteral("Firma"), QStringLiteral("Ulice 1"), QStringLiteral("59101"), QStringLiteral("Brno"),
                              QStringLiteral("12345678")};
    const TiskSrazek::Stravne s{QStringLiteral("31"), QStringLiteral("55,00"), QStringLiteral("107,50")};
    // The month text drops the leading zero: 202601 to 202603 gives "1-3", and equal ends give the
    // single "2". The meal allowance covers one month, so its second end is ignored and the text
    // is "1".
    const struct { int polozka, obd1, obd2; const char* mesic; } mesice[] = {
        {TiskSrazek::PodleDruhu, 202601, 202603, "1-3"},
        {TiskSrazek::PodlePracovniku, 202602, 202602, "2"},
        {TiskSrazek::StravenkovyPausal, 202601, 202603, "1"},
    };
    for (const auto& m : mesice) {
        TiskSrazek::Zadani z;
        z.polozka = m.polozka;
        z.obd1 = m.obd1;
        z.obd2 = m.obd2;
        // The order is fixed: the first argument, five firm texts, the month, the year, then three
        // meal texts, eleven in all. The year is that of the period, 2026 from 202601, and the
        // amounts pass through as the texts given, decimal comma included.
        EXPECT_EQ(TiskSrazek::Parametry(QStringLiteral("X"), f, z, s),
                  (QStringList{QStringLiteral("X"), QStringLiteral("Firma"), QStringLiteral("Ulice 1"), QStringLiteral("59101"),
                               QStringLiteral("Brno"), QStringLiteral("12345678"), QLatin1String(m.mesic), QStringLiteral("2026"),
                               QStringLiteral("31"), QStringLiteral("55,00"), QStringLiteral("107,50")}));
    }
}

}   // namespace
