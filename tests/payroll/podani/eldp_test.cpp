// The record sheets of a year from a real firm database: this workstation's
// ledger rows, the employees and their employment kinds, the sickness
// absences; whole months of sickness with a base leave the excluded periods,
// the codes and dates of the sheet, and the sheets as the RELDP file the
// ČSSZ takes, equal to the stored one and valid under its own schema.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "payroll/podani/eldp.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "shared/records/fields.h"
#include "support/schemata.h"

namespace eldptest {

QString u8(const char* s) { return QString::fromUtf8(s); }
// Built from the path of this source file, so the stored file beside it is found whatever
// directory the tests are started from.
QString vzor(const char* jmeno) { return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QLatin1String(jmeno)); }
// The workstation number written to CU of the ledger rows and passed to Vypocet. SetUp adds one
// row under kCU + 1, which must not reach a sheet.
constexpr int kCU = 7;

// SetUp stores three employees with their ledger rows and opens m024 on the fields of the stored
// table. A test then calls spocitej() to fill m024 and reads the sheets back with pole(), so
// pole() before spocitej() finds nothing.
struct ListyELDP : firmatest::FirmaTest {
    db::Database& data() { return dm.pFIBDBData; }
    MemTable m024{QStringLiteral("M024")};

    // An invalid `ukon` is stored as NULL, which stands for an employment still running. `duchod`
    // is "1" for employee 3 alone and shows up as the D in the code 1D+.
    void pracovnik(int cislo, const char* prijmeni, QDate nastup, QDate ukon, const char* druh, const char* duchod = "")
    {
        testsupport::vloz(data(), "M020",
                          {{"CPRACOV", cislo}, {"PRIJMENI", u8(prijmeni)}, {"JMENO", u8("Jan")}, {"RODCIS", "8501011234"},
                           {"DATNAR", QDate(1985, 1, 1)}, {"POHLAVI", "M"}, {"ULICE", u8("Dlouhá")}, {"CP", "12"},
                           {"MESTO", "Brno"}, {"PSC", "60200"}, {"DATNAST", nastup},
                           {"DATUKON", ukon.isValid() ? QVariant(ukon) : QVariant()}, {"DRPRACPOM", QString::fromLatin1(druh)},
                           {"DUCHOD", QString::fromLatin1(duchod)}, {"MISTONAR", "Brno"}});
    }
    // one ledger line of this workstation: the value in every month from `od` to `po`
    void radek(int cpracov, int radek, int od, int po, int hodnota)
    {
        static const char* const kM[] = {"M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9", "M10", "M11", "M12"};
        testsupport::SloupceRadku r{{"CPRACOV", cpracov}, {"RADEK", radek}, {"CU", kCU}};
        // Months count from 1 and the names from 0. A month outside the range gets no column in
        // the insert at all: radek(1, 5, 3, 3, 31) writes M3 = 31 and nothing else.
        for (int m = od; m <= po; ++m) r.push_back({kM[m - 1], hodnota});
        testsupport::vloz(data(), "M078", r);
    }
    // The ampersand in the name is there for the escaping check on the file, and the leading zeros
    // of `vs` for the VARSYM check, which expects 12345678.
    eldp::Zamestnavatel firma() const
    {
        eldp::Zamestnavatel f;
        f.dep = QStringLiteral("712");
        f.nazev = u8("Stavby & syn s.r.o.");
        f.ico = QStringLiteral("12345678");
        f.vs = QStringLiteral("0012345678");
        f.obec = QStringLiteral("Brno");
        return f;
    }
    void SetUp() override
    {
        FirmaTest::SetUp();
        // Employee 2 is of kind 106, described by this row with group 06; its sheet is expected
        // with the code 3++, against 1++ for kind 101.
        testsupport::vloz(data(), "MC06", {{"PPVDR", "106"}, {"PPVDRT", u8("Zvláštní skupina")}, {"SKUPINA", "06"}, {"ZAMR", "N"}});
        pracovnik(1, "Nemocný", QDate(2020, 1, 1), {}, "101");
        pracovnik(2, "Odcházející", QDate(2024, 2, 1), QDate(2024, 9, 15), "106");
        // The temporary byte array lives until the end of the whole statement, so the pointer
        // stays valid while pracovnik() runs.
        pracovnik(3, u8("Důchodce").toUtf8().constData(), QDate(2019, 5, 1), {}, "101", "1");
        // worked days, sick all March with a March base, sick 20 days in May
        radek(1, 1, 1, 12, 20);
        // Row 5 holds the sick days: March's 31 fill the month, May's 20 do not, and that
        // difference decides which of them stay excluded.
        radek(1, 5, 3, 3, 31);
        radek(1, 5, 5, 5, 20);
        radek(1, 23, 1, 12, 30000);
        // sick all of April without a base there: an excluded period still
        radek(2, 1, 2, 9, 21);
        radek(2, 5, 4, 4, 30);
        radek(2, 23, 2, 3, 25000);
        // Row 23 holds the base and is written in two pieces to leave April out, the month
        // employee 2 was sick throughout.
        radek(2, 23, 5, 9, 25000);
        radek(3, 1, 1, 12, 21);
        radek(3, 23, 1, 12, 18000);
        // another workstation's rows stay out
        testsupport::vloz(data(), "M078", {{"CPRACOV", 1}, {"RADEK", 23}, {"M1", 99999}, {"CU", kCU + 1}});
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        DefinujPodleTabulky(tr, m024, QStringLiteral("M024"));
        m024.Open();
    }
    eldp::VysledekVypoctu spocitej(eldp::Zadani z = {})
    {
        // The comma puts both assignments under the one condition, so a test that sets obdobi1 has
        // to set obdobi2 as well.
        if (!z.obdobi1) z.obdobi1 = 202401, z.obdobi2 = 202412;
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        // The date is fixed, so Vypocet gets the same input on whatever day the tests run.
        return eldp::Vypocet(tr, z, firma(), kCU, QDate(2025, 1, 20), m024);
    }
    // Gives the field from the employee's first sheet as text. NULL comes back empty and a missing
    // sheet as "(chybí)", so an expectation can tell the two apart. The search moves the cursor of
    // m024; position it again before an edit.
    QString pole(int cpracov, const char* nazev)
    {
        for (m024.First(); !m024.Eof(); m024.Next())
            if (m024.FieldByName(QStringLiteral("CPRACOV")).AsInteger() == cpracov) {
                const MemField f = m024.FieldByName(QLatin1String(nazev));
                if (f.isNull()) return {};
                return f.type() == MemFieldType::Date ? f.AsDate().toString(QStringLiteral("dd.MM.yyyy")) : f.AsString().trimmed();
            }
        return QStringLiteral("(chybí)");
    }
};

TEST(ELDPMesice, FebruaryIsFullFrom28DaysAlsoInALeapYear)
{
    const int dny[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(eldp::DnuVMesici(m), dny[m - 1]) << m;
    std::vector<eldp::RadekListu> s(2);
    s[0] = {1, 5, {}};
    // The months are indexed by their number here, so m[2] is February, and 28 days make it full.
    // With the base of 1000 in row 23 for the same month, the sickness has to move from row 5 to a
    // copy numbered 65.
    s[0].m[2] = Currency::fromInt(28);
    s[0].m[0] = Currency::fromInt(28);
    s[1] = {1, 23, {}};
    s[1].m[2] = Currency::fromInt(1000);
    const auto kopie = eldp::PresunPlneMesice(s);
    ASSERT_EQ(kopie.size(), 1u);
    EXPECT_EQ(kopie[0].radek, 65);
    EXPECT_EQ(kopie[0].m[2], Currency::fromInt(28));
    // m[0] was given the same 28 days and has to be back at zero once they have left the row.
    EXPECT_EQ(s[0].m[0], Currency());
}

TEST_F(ListyELDP, AWholeSickMonthWithABaseLeavesTheExcludedPeriods)
{
    const eldp::VysledekVypoctu v = spocitej();
    EXPECT_EQ(v.pridano, 3);
    EXPECT_EQ(v.odmitnuto, 0);
    // 240 worked + 31 + 20 sick days all count; of the sickness only May's 20 stay excluded
    EXPECT_EQ(pole(1, "DINA"), "291");
    EXPECT_EQ(pole(1, "DEXA"), "20");
    EXPECT_EQ(pole(1, "SDEX"), "20");
    // Twelve months at 30000. The 99999 stored for the other workstation would show up in this
    // sum.
    EXPECT_EQ(pole(1, "INCA"), "360000");
    // April's sickness without a base stays excluded
    EXPECT_EQ(pole(2, "DINA"), "198");
    // Eight months of 21 worked days and April's 30 sick days give the 198 above; all 30 remain
    // excluded because row 23 has no value for April.
    EXPECT_EQ(pole(2, "DEXA"), "30");
}

TEST_F(ListyELDP, TheCodesAndDatesOfTheSheet)
{
    spocitej();
    // The dates are the employment cut to the period: employee 2 starts on 1 February and leaves
    // on 15 September, the others cover the whole year. Type 02 goes with the one who left. The
    // underscore in do_ avoids the C++ keyword.
    const struct { int cpracov; const char *typ, *kod, *od, *do_; } pripady[] = {
        {1, "01", "1++", "01.01.2024", "31.12.2024"},
        {2, "02", "3++", "01.02.2024", "15.09.2024"},
        {3, "01", "1D+", "01.01.2024", "31.12.2024"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.cpracov);
        EXPECT_EQ(pole(p.cpracov, "TYP"), p.typ);
        EXPECT_EQ(pole(p.cpracov, "CODA"), p.kod);
        EXPECT_EQ(pole(p.cpracov, "FROA"), p.od);
        EXPECT_EQ(pole(p.cpracov, "TOA"), p.do_);
        EXPECT_EQ(pole(p.cpracov, "VARSYM"), "12345678");
        EXPECT_EQ(pole(p.cpracov, "ROWA"), "1");
    }
}

TEST_F(ListyELDP, AbsencesWithoutLedgerRowsAndTheMarkedEmployees)
{
    pracovnik(4, "Bezmzdový", QDate(2023, 1, 1), {}, "101");
    // Employee 4 has no row in M078; this absence inside the period is what is on record for the
    // year. The next one, in 202501, lies past the default end 202412.
    testsupport::vloz(data(), "M061", {{"CPRACOV", 4}, {"OBDOBI", 202406}, {"DRUH", "B"}, {"DNUNEMOC", 10}});
    testsupport::vloz(data(), "M061", {{"CPRACOV", 4}, {"OBDOBI", 202501}, {"DRUH", "B"}});
    eldp::Zadani z;
    z.oznaceni = true;
    z.oznaceniPracovnici = {2, 4};
    EXPECT_EQ(spocitej(z).pridano, 2);
    // A sheet without ledger rows carries zeros, not NULL, which pole() would give back as an
    // empty string.
    EXPECT_EQ(pole(4, "DINA"), "0");
    EXPECT_EQ(pole(4, "INCA"), "0");
    EXPECT_EQ(pole(1, "DINA"), "(chybí)");
}

TEST_F(ListyELDP, TheFileEqualsTheStoredOneAndValidates)
{
    spocitej();
    const eldp::Soubor s = eldp::VystupRadku(m024, QStringLiteral("OSSZ Brno-venkov"));
    ASSERT_TRUE(s.chyby.isEmpty()) << s.chyby.join('\n').toStdString();
    EXPECT_EQ(s.pocet, 3);
    EXPECT_TRUE(s.bajty.contains("nam=\"Stavby &amp; syn s.r.o.\""));
    EXPECT_TRUE(s.bajty.contains("\r\n"));
    const QString cesta = vzor("RELDP_2024.XML");
    // With this variable set the run rewrites the stored file from the present output, and the
    // comparison below then holds by itself. Set it just for an intended change and check the
    // difference in the file.
    if (qEnvironmentVariableIsSet("KORVAN_ZAPIS_VZORY")) {
        // This inner file object is closed at the end of the block, so its bytes are on disk
        // before the file is opened again for reading.
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(s.bajty);
    }
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
    EXPECT_EQ(s.bajty, f.readAll());
    const testsupport::OvereniSchematem o = testsupport::OverSchematem(testsupport::UradniSchema("ELDP09.xsd"), s.bajty);
    EXPECT_EQ(o.kod, 0) << o.hlaseni << "\n" << s.bajty.toStdString();
    // a sheet the schema would refuse is named
    m024.First();
    m024.Edit();
    // Letters in the birth number of one sheet must give exactly one message; the other two sheets
    // add none.
    m024.FieldByName(QStringLiteral("BNO")).setAsString(QStringLiteral("85AB"));
    m024.Post();
    EXPECT_EQ(eldp::VystupRadku(m024, QString()).chyby.size(), 1);
}

// Sheets corrected by hand before they are written: a second or third row
// with a code gets its row number, the count of rows and the totals follow
// the rows.
TEST_F(ListyELDP, ACorrectedSheetGetsItsRowsCountedAndItsTotalsSummed)
{
    spocitej();
    // An empty codB, dexB or codC leaves that field untouched. COUN follows the last row with a
    // code, not the number of codes: employee 2 has A and C filled and B empty, and gets 3. SDEX
    // sums the rows, 20 + 5 = 25 for employee 1.
    const struct { int cpracov; const char *codB, *dexB, *codC; const char *rowB, *rowC, *coun, *sdex; } pripady[] = {
        {1, "ON+", "5", "", "1", "", "2", "25"},
        {2, "", "", "1++", "", "1", "3", "30"},
        {3, "", "", "", "", "", "1", "0"},
    };
    for (const auto& p : pripady) {
        for (m024.First(); !m024.Eof() && m024.FieldByName(QStringLiteral("CPRACOV")).AsInteger() != p.cpracov; m024.Next()) {}
        m024.Edit();
        if (*p.codB) m024.FieldByName(QStringLiteral("CODB")).setAsString(QLatin1String(p.codB));
        if (*p.dexB) m024.FieldByName(QStringLiteral("DEXB")).setAsString(QLatin1String(p.dexB));
        if (*p.codC) m024.FieldByName(QStringLiteral("CODC")).setAsString(QLatin1String(p.codC));
        m024.Post();
    }
    // Runs once over the whole table after all the edits, hence a second loop for the checks.
    eldp::UpravPredZapisem(m024);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.cpracov);
        EXPECT_EQ(pole(p.cpracov, "ROWB"), p.rowB);
        EXPECT_EQ(pole(p.cpracov, "ROWC"), p.rowC);
        EXPECT_EQ(pole(p.cpracov, "COUN"), p.coun);
        EXPECT_EQ(pole(p.cpracov, "SDEX"), p.sdex);
        EXPECT_EQ(pole(p.cpracov, "ROWA"), "1");
    }
}

TEST_F(ListyELDP, StoredSheetsAreReadByTheRangeAndTheOfficeNamed)
{
    for (int c = 1; c <= 21; ++c)
        testsupport::vloz(data(), "M024", {{"DOKLAD", 20240001}, {"CPRACOV", c}, {"SUR", QStringLiteral("P%1").arg(c, 2, 10, QLatin1Char('0'))}});
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    eldp::Rozsah r = eldp::RozsahDokladu(tr, 20240001);
    // Twenty-one sheets are enough to ask for a range; after the delete below, twenty are not.
    EXPECT_TRUE(r.ptatSe());
    EXPECT_EQ(r.od, 1);
    EXPECT_EQ(r.po, 21);
    EXPECT_EQ(eldp::Vystup(tr, 20240001, 0, 5, 7, {}).pocet, 3);
    EXPECT_EQ(eldp::Vystup(tr, 20240001, 0, 5, 5, {}).pocet, 21) << "an upper bound not above the lower writes all";
    // A single employee as the third argument wins over the bounds, since 0 and 0 by themselves
    // would write all 21.
    EXPECT_EQ(eldp::Vystup(tr, 20240001, 9, 0, 0, {}).pocet, 1);
    testsupport::proved(data(), QStringLiteral("delete from M024 where CPRACOV = 21"));
    // A new transaction begun after the delete, so that the count is taken from the 20 sheets
    // left.
    db::Transaction tr2(data(), db::Transaction::ReadOnly);
    EXPECT_FALSE(eldp::RozsahDokladu(tr2, 20240001).ptatSe());
    EXPECT_EQ(eldp::NazevUradu(tr2, QStringLiteral("101")), "PSSZ (101)");
    EXPECT_EQ(eldp::NazevUradu(tr2, QStringLiteral("771")), u8("OSSZ Blansko"));
}

} // namespace eldptest
