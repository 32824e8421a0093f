// The registration notices of a month from the employee records of a real
// firm database: the starters, then the leavers, the lines numbered on, the
// agreements by the income the law of the month insures, and the notices as
// the file the ČSSZ takes, valid under its own schema (read from where it is
// kept beside the checkout) and refused by name where a record lacks what
// the schema requires.
#include <QFile>
#include <QTemporaryDir>
#include "payroll/podani/onz.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "shared/records/fields.h"
#include "support/schemata.h"

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// Columns the memory table gets on top of those taken from the database table M026.
const MemFieldSpec kNavic[] = {{"NAZEVAKCE", MemFieldType::String, 50}, {"POCPRILOH", MemFieldType::Integer, 0}};

// The notices go through m026: spocitej() appends the rows computed from M020 and M030, and
// VystupRadku makes the file from that table alone. Rows stay in it between calls within a test.
struct OznameniONZ : firmatest::FirmaTest {
    db::Database& data() { return dm.pFIBDBData; }
    MemTable m026{QStringLiteral("M026")};

    // The default birth number begins with 850101, which agrees with the birth date of 1 January
    // 1985 stored for everyone. An invalid ukon is stored as null, meaning the employment has not
    // ended.
    void pracovnik(int cislo, const char* prijmeni, QDate nastup, QDate ukon, const char* druh, const char* rc = "8501011234")
    {
        testsupport::vloz(data(), "M020",
                          {{"CPRACOV", cislo}, {"PRIJMENI", u8(prijmeni)}, {"JMENO", u8("Jan")}, {"RODCIS", QString::fromLatin1(rc)},
                           {"DATNAR", QDate(1985, 1, 1)}, {"POHLAVI", "M"}, {"STAT", u8("ČR")}, {"ULICE", u8("Dlouhá")},
                           {"CP", "12"}, {"MESTO", "Brno"}, {"PSC", "60200"}, {"DATNAST", nastup},
                           {"DATUKON", ukon.isValid() ? QVariant(ukon) : QVariant()}, {"DRPRACPOM", QString::fromLatin1(druh)},
                           {"ZDRAVPOJ", "111"}, {"UVAZEK", 8}, {"ONZ_PRUMCM", QStringLiteral("28450.60")}});
    }
    onz::Zamestnavatel firma() const
    {
        onz::Zamestnavatel f;
        f.dep = QStringLiteral("712");
        // Kept as text, because the leading zeros must reach the file.
        f.vs = QStringLiteral("0012345678");
        f.nazev = u8("Stavby & syn s.r.o.");
        f.ico = QStringLiteral("12345678");
        return f;
    }
    void SetUp() override
    {
        FirmaTest::SetUp();
        // The four employees mark the edges of March 2024: the first starts within it, the second
        // leaves on its last day, the third starts on its first day under an agreement, and the
        // fourth started in February and must not appear.
        pracovnik(1, "Nový", QDate(2024, 3, 15), {}, "100");
        pracovnik(2, "Odcházející", QDate(2020, 1, 1), QDate(2024, 3, 31), "100");
        testsupport::proved(data(), QStringLiteral("update M020 set DUVODVYP = '' where CPRACOV = 1"));
        pracovnik(3, "Dohodář", QDate(2024, 3, 1), {}, "700");
        pracovnik(4, "Únorový", QDate(2024, 2, 1), {}, "100");
        // Exactly the March 2024 limit, which an agreement has to exceed, so this employee is not
        // taken until a test raises the wage.
        testsupport::vloz(data(), "M030", {{"CPRACOV", 3}, {"OBDOBI", 202403}, {"HRMZDA", 10000}});
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        // The columns have to be defined before the table is opened.
        DefinujPodleTabulky(tr, m026, QStringLiteral("M026"), kNavic);
        m026.Open();
    }
    onz::VysledekVypoctu spocitej(const onz::Zadani& z)
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        // The fixed date keeps the result independent of the day the test runs. The rows land in
        // m026, while the returned value carries the counts.
        return onz::Vypocet(tr, z, firma(), QDate(2024, 4, 2), m026);
    }
    // The walk leaves the cursor behind the last row, so a test has to call First() before it
    // reads fields again.
    QStringList radky(const char* pole1, const char* pole2, const char* pole3)
    {
        QStringList r;
        for (m026.First(); !m026.Eof(); m026.Next())
            r << m026.FieldByName(QLatin1String(pole1)).AsString() + "|" + m026.FieldByName(QLatin1String(pole2)).AsString() +
                     "|" + m026.FieldByName(QLatin1String(pole3)).AsString();
        return r;
    }
    static onz::Zadani brezen()
    {
        onz::Zadani z;
        // Both ends belong to the period: the leaver's 31 March is still reported.
        z.datum1 = QDate(2024, 3, 1);
        z.datum2 = QDate(2024, 3, 31);
        z.obdobiPrijmu = 202403;
        return z;
    }
};

} // namespace

TEST(HraniceDohody, TheIncomeThatInsuresAnAgreementFollowsTheMonthsLaw)
{
    // The flag vcetne tells whether the limit itself already insures. Up to June 2024 the income
    // must be above 10 000; from July 2024 exactly 10 500 is enough. The pair 202406 and 202407
    // holds the change from both sides.
    const struct { int obdobi; int castka; bool vcetne; } pripady[] = {
        {202401, 10000, false}, {202406, 10000, false}, {202407, 10500, true},
        {202412, 10500, true},  {202501, 11500, true},  {202612, 12000, true},
    };
    for (const auto& p : pripady) {
        const onz::HranicePrijmu h = onz::HraniceDohody(p.obdobi);
        EXPECT_EQ(h.castka, Currency::fromInt(p.castka)) << p.obdobi;
        EXPECT_EQ(h.vcetne, p.vcetne) << p.obdobi;
    }
    // Spaces and case do not matter, and the Czech abbreviation ČR becomes the code CZ.
    EXPECT_EQ(onz::PrevedKodStatu(u8(" čr")), "CZ");
    EXPECT_EQ(onz::PrevedKodStatu(u8("ČR")), "CZ");
    EXPECT_EQ(onz::PrevedKodStatu("sk"), "SK");
    EXPECT_EQ(onz::PrevedKodStatu(""), "CZ");
    EXPECT_EQ(onz::PlatnePSC("11000"), "11000");
    EXPECT_EQ(onz::PlatnePSC("110 00"), "");
    EXPECT_EQ(onz::PlatnePSC("0"), "");
}

TEST_F(OznameniONZ, TheMonthsStartersThenLeaversNumberedOnWithTheUnemploymentDataOnlyForTheEnd)
{
    const onz::VysledekVypoctu v = spocitej(brezen());
    // One starter and one leaver. Employee 3 is left out because agreements were not asked for,
    // employee 4 because of the February start.
    EXPECT_EQ(v.pridano, 2);
    EXPECT_EQ(v.odmitnuto, 0);
    EXPECT_EQ(radky("RADEK", "CPRACOV", "ACT"), QStringList({"1|1|1", "2|2|2"}));
    m026.First();
    EXPECT_EQ(m026.FieldByName("CNT").AsString(), "CZ");
    EXPECT_EQ(m026.FieldByName("NAZEVAKCE").AsString(), u8("Nástup"));
    // The starter's row leaves the unemployment data null; the leaver's row below has it filled.
    EXPECT_TRUE(m026.FieldByName("FRO").isNull());
    EXPECT_TRUE(m026.FieldByName("TYPEEMPL").isNull());
    // The stored UVAZEK of 8 comes out as 40, five times as much.
    EXPECT_EQ(m026.FieldByName("JOBTIM").AsCurrency(), Currency::fromInt(40));
    EXPECT_EQ(m026.FieldByName("JOBEAR").AsCurrency(), Currency::fromInt(401));
    m026.Next();
    EXPECT_EQ(m026.FieldByName("TYPEEMPL").AsString(), "1");
    EXPECT_EQ(m026.FieldByName("BELONG").AsString(), "N");
    EXPECT_EQ(m026.FieldByName("PENSPFROM").AsDate(), QDate(2020, 1, 1));

    // a second run appended numbers on
    spocitej(brezen());
    // The first two rows are skipped, as the table was not emptied; the new ones go on from the
    // highest number, 2, to 3 and 4.
    EXPECT_EQ(radky("RADEK", "CPRACOV", "ACT").mid(2), QStringList({"3|1|1", "4|2|2"}));
}

TEST_F(OznameniONZ, AgreementsAreTakenByTheIncomeTheMonthsLawInsures)
{
    onz::Zadani z = brezen();
    // With this set only agreements are taken: employee 1 also starts in March and still does not
    // appear in the result.
    z.dohody = true;
    z.akce = QLatin1Char('1');
    z.nastupPrijem = true;
    EXPECT_EQ(spocitej(z).pridano, 0) << "10 000 Kč is not above the March 2024 limit";
    // One haléř above the limit is enough, since the March rule excludes only the limit itself.
    testsupport::proved(data(), QStringLiteral("update M030 set HRMZDA = 10000.01 where CPRACOV = 3"));
    EXPECT_EQ(spocitej(z).pridano, 1);
    // The line number is 1 because the first run added no row.
    EXPECT_EQ(radky("CPRACOV", "ACT", "RADEK"), QStringList({"3|1|1"}));
}

TEST_F(OznameniONZ, TheFileValidatesUnderTheOfficialSchemaInWindows1250)
{
    spocitej(brezen());
    const onz::Soubor s = onz::VystupRadku(m026);
    ASSERT_TRUE(s.chyby.isEmpty()) << s.chyby.join('\n').toStdString();
    EXPECT_EQ(s.pocet, 2);
    const QString text = QString::fromLatin1(s.bajty);
    EXPECT_TRUE(s.bajty.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"));
    EXPECT_TRUE(s.bajty.contains("nam=\"Stavby &amp; syn s.r.o.\""));
    EXPECT_TRUE(s.bajty.contains("vs=\"0012345678\""));
    // The hex escape ends at the backslash of the escaped quote, so the byte FD stands alone.
    EXPECT_TRUE(s.bajty.contains(QByteArray("sur=\"Nov\xFD\"")));   // ý in Windows-1250
    // Two notices but one such element, since only the leaver has it.
    EXPECT_EQ(s.bajty.count("<unemplcomp"), 1);
    // The stored average of 28450.60 is written in whole crowns, rounded to 28451.
    EXPECT_TRUE(s.bajty.contains("avgmonear=\"28451\"")) << text.toStdString();
    const testsupport::OvereniSchematem o = testsupport::OverSchematem(testsupport::UradniSchema("ONZ2022_20230616.xsd"), s.bajty);
    EXPECT_EQ(o.kod, 0) << o.hlaseni << "\n" << text.toStdString();
}

TEST_F(OznameniONZ, ANoticeTheSchemaWouldRefuseIsNamedAndTheFileNotOffered)
{
    // Spoiled before the calculation, because VystupRadku is given only m026 and no database.
    testsupport::proved(data(), QStringLiteral("update M020 set RODCIS = '85010AB234', DATNAR = null where CPRACOV = 1"));
    spocitej(brezen());
    const onz::Soubor s = onz::VystupRadku(m026);
    // Two defects in one record make a single message naming both, and the leaver's notice adds
    // none. The ASSERT also guards first(), which must not be called on an empty list.
    ASSERT_EQ(s.chyby.size(), 1);
    EXPECT_TRUE(s.chyby.first().contains(u8("rodné číslo 85010AB234"))) << s.chyby.first().toStdString();
    EXPECT_TRUE(s.chyby.first().contains(u8("datum narození")));
    EXPECT_TRUE(s.chyby.first().startsWith(u8("1 Nový Jan")));
}
