// The collective notices to the health insurers from the employee records of
// a real firm database: the period's arrivals and departures, the chosen
// change of the marked employees (and nobody's without an insurer), and the
// notice of one insurer in the insurers' common schema of 2026, read from
// where it is kept beside the checkout.
#include "payroll/podani/hoz.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "shared/records/fields.h"
#include "support/schemata.h"

namespace {

QString uh(const char* s) { return QString::fromUtf8(s); }

// Two fields the memory table gets on top of the columns of the stored M059. The calculation fills
// JMENPRAC with the employee's full name, which the first test reads.
const MemFieldSpec kNavicHOZ[] = {{"JMENPRAC", MemFieldType::String, 40}, {"NAZEVZDRAVPOJ", MemFieldType::String, 40}};

// SetUp stores five employees, each a different case for March 2024, and opens m059. A test first
// calls spocitej() to fill it, then reads the lines or hands the table to the output functions.
struct OznameniHOZ : firmatest::FirmaTest {
    db::Database& data() { return dm.pFIBDBData; }
    MemTable m059{QStringLiteral("M059")};

    // The street is longer than 30 characters so that the form has something to cut. An invalid
    // `ukon` becomes NULL, an employment still running, and an empty `zp` means no insurer.
    void pracovnik(int cislo, const char* prijmeni, QDate nastup, QDate ukon, const char* zp)
    {
        testsupport::vloz(data(), "M020",
                          {{"CPRACOV", cislo}, {"PRIJMENI", uh(prijmeni)}, {"JMENO", uh("Eva")}, {"RODCIS", "8555011234"},
                           {"ULICE", uh("Dlouhá ulice s velmi dlouhým názvem")}, {"CP", "12"}, {"MESTO", "Brno"}, {"PSC", "60200"},
                           {"DATNAST", nastup}, {"DATUKON", ukon.isValid() ? QVariant(ukon) : QVariant()},
                           {"DRPRACPOM", "100"}, {"ZDRAVPOJ", QString::fromLatin1(zp)}});
    }
    void SetUp() override
    {
        FirmaTest::SetUp();
        // Employees 1 and 3 arrive in March with different insurers and 2 departs on its last day.
        // Employee 4 also arrives but has no insurer, and 5 has no event in the month.
        pracovnik(1, "Nová & spol", QDate(2024, 3, 15), {}, "111");
        pracovnik(2, "Odchozí", QDate(2019, 5, 1), QDate(2024, 3, 31), "111");
        pracovnik(3, "Jiná", QDate(2024, 3, 1), {}, "201");
        pracovnik(4, "Bez pojišťovny", QDate(2024, 3, 2), {}, "");
        pracovnik(5, "Stálá", QDate(2015, 1, 1), {}, "111");
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        DefinujPodleTabulky(tr, m059, QStringLiteral("M059"), kNavicHOZ);
        m059.Open();
    }
    hoz::VysledekVypoctu spocitej(const hoz::Zadani& z)
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        return hoz::Vypocet(tr, z, m059);
    }
    // Gives each line as employee|code|period|date. The result is sorted, so the tests do not
    // depend on the order in the table. The cursor ends past the last line, and a caller has to go
    // back to First() before reading a field.
    QStringList radky()
    {
        QStringList r;
        for (m059.First(); !m059.Eof(); m059.Next())
            r << m059.FieldByName("CPRACOV").AsString() + "|" + m059.FieldByName("KOD").AsString() + "|" +
                     m059.FieldByName("OBDOBI").AsString() + "|" + m059.FieldByName("DATZMENY").AsDate().toString("dd.MM.yyyy");
        r.sort();
        return r;
    }
    // The period is March, while the chosen change D is dated 2 April. The change is used for
    // chosen employees alone, so a run with this input as it stands gives no line with D.
    static hoz::Zadani brezen()
    {
        hoz::Zadani z;
        z.datum1 = QDate(2024, 3, 1);
        z.datum2 = QDate(2024, 3, 31);
        z.kod = QLatin1Char('D');
        z.datumZmeny = QDate(2024, 4, 2);
        return z;
    }
};

} // namespace

TEST_F(OznameniHOZ, ArrivalsAndDeparturesOfThePeriodThenTheChosenChangeOfTheChosenEmployees)
{
    // Employee 4 arrived on 2 March and is still left out for want of an insurer.
    EXPECT_EQ(spocitej(brezen()).pridano, 3);
    EXPECT_EQ(radky(), QStringList({"1|P|202403|15.03.2024", "2|O|202403|31.03.2024", "3|P|202403|01.03.2024"}));
    m059.First();
    EXPECT_EQ(m059.FieldByName("JMENPRAC").AsString(), uh("Nová & spol Eva"));
    // the chosen change for the marked and the one chosen, nobody's without an insurer; the run replaces the lines
    hoz::Zadani z = brezen();
    z.oznaceni = true;
    // Employee 4 is chosen twice, by mark and by number, and still gets no line. Employee 5 gets D
    // with the period 202404, taken from the date of the change and not from the March range.
    z.oznaceniPracovnici = {4, 5};
    z.cpracov = 4;
    spocitej(z);
    EXPECT_EQ(radky(), QStringList({"1|P|202403|15.03.2024", "2|O|202403|31.03.2024", "3|P|202403|01.03.2024",
                                    "5|D|202404|02.04.2024"}));
    EXPECT_EQ(hoz::PolozkyKodu().size(), 25);
}

TEST_F(OznameniHOZ, TheNoticeOfAnInsurerValidatesUnderTheInsurersSchemaOf2026)
{
    spocitej(brezen());
    hoz::Zamestnavatel f;
    f.ico = QStringLiteral("12345678");
    f.nazev = uh("Stavby & syn s.r.o.");
    f.ulice = uh("Nádražní");
    f.cislo = QStringLiteral("12/3");
    f.psc = QStringLiteral("59101");
    f.obec = uh("Žďár nad Sázavou");
    f.telefon = QStringLiteral("+420 777 123 456");
    const hoz::Soubor s = hoz::Vystup2026Radku(m059, QStringLiteral("111"), f);
    ASSERT_TRUE(s.chyby.isEmpty()) << s.chyby.join('\n').toStdString();
    EXPECT_EQ(s.pocet, 2) << "the lines of insurer 111 only";
    // The payer's number is the eight digits of the company number followed by 00, ten in all.
    EXPECT_TRUE(s.bajty.contains("<identifikacniCisloPlatce>1234567800</identifikacniCisloPlatce>"));
    // The two bytes are á in UTF-8, so this checks the encoding as well as the escaped ampersand.
    EXPECT_TRUE(s.bajty.contains("<prijmeni>Nov\xC3\xA1 &amp; spol</prijmeni>"));
    EXPECT_TRUE(s.bajty.contains("<kodzmeny>O</kodzmeny>"));
    const testsupport::OvereniSchematem o =
        testsupport::OverSchematem(testsupport::UradniSchema("hromadneOznameniZamestnavatele_2025_v8.xsd"), s.bajty);
    EXPECT_EQ(o.kod, 0) << o.hlaseni << "\n" << s.bajty.toStdString();
    // what the insurers would refuse is named
    m059.First();
    m059.Edit();
    // The first line is employee 1's, of insurer 111, so its damaged birth number falls within the
    // notice. With the three-digit postcode set below, two messages are expected, one for each
    // fault.
    m059.FieldByName("RODCIS").setAsString("85AB011234");
    m059.Post();
    f.psc = QStringLiteral("591");
    const hoz::Soubor chybny = hoz::Vystup2026Radku(m059, QStringLiteral("111"), f);
    EXPECT_EQ(chybny.chyby.size(), 2) << chybny.chyby.join('\n').toStdString();
}

// The notice of insurer 111 as the data of its PDF form, field by field: the
// month of the period, the employer, each line with its street cut to 30
// characters, the form named; every text escaped, the code page the
// declaration names. The insurers of the document for the choice.
TEST_F(OznameniHOZ, TheFormDataOfAnInsurerFieldByField)
{
    spocitej(brezen());
    hoz::Zamestnavatel f;
    f.ico = QStringLiteral("12345678");
    f.nazev = uh("Stavby & syn s.r.o.");
    f.ulice = uh("Nádražní");
    f.cislo = QStringLiteral("12/3");
    f.psc = QStringLiteral("59101");
    f.obec = uh("Žďár nad Sázavou");
    f.telefon = QStringLiteral("777123456");
    // The last argument is the date of issue, expected as 03.04.2024 in DatVyp; the month 03/2024
    // comes from the lines.
    const QByteArray b = hoz::FormularXdpRadku(m059, QStringLiteral("111"), f, QDate(2024, 4, 3));
    // Read as Latin-1, which turns each byte into one character and cannot fail. Accented letters
    // may come out wrong this way, so the list below is plain ASCII and the accented values are
    // checked as raw bytes further down.
    const QStringList radky = QString::fromLatin1(b).split(QStringLiteral("\r\n"));
    ASSERT_TRUE(b.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<?xfa generator=\"XFA2_4\" APIVersion=\"3.6.12227.0\"?>"
                             "<xdp:xdp xmlns:xdp=\"http://ns.adobe.com/xdp/\""))
        << b.toStdString();
    // Each entry must equal a whole line, including the one leading space that the employee's
    // fields have and the employer's do not.
    for (const char* r : {"<id>HOZ_2011_v3.2_VZP_web.pdf</id>", "<ObdPoj>03/2024</ObdPoj>", "<ZamNaz>Stavby &amp; syn s.r.o.</ZamNaz>",
                          "<ZamCpCo>12/3</ZamCpCo>", "<ZamPSC>59101</ZamPSC>", "<ZamIC>12345678</ZamIC>", "<ZamTel>777123456</ZamTel>",
                          "<ZamZme>", " <PojKod>P</PojKod>", " <PojCis>8555011234</PojCis>", " <PojDatZme>15.03.2024</PojDatZme>",
                          " <PojJme>Eva</PojJme>", " <PojCpCo>12</PojCpCo>", " <PojPSC>60200</PojPSC>", " <PojObe>Brno</PojObe>",
                          " <PojKod>O</PojKod>", " <PojDatZme>31.03.2024</PojDatZme>", "<PocLis/>", "<DatVyp>03.04.2024</DatVyp>",
                          "<pdf href=\"HOZ_111.pdf\" xmlns=\"http://ns.adobe.com/xdp/pdf/\"/>", "</xdp:xdp>"})
        EXPECT_TRUE(radky.contains(QString::fromLatin1(r))) << r << "\n" << b.toStdString();
    EXPECT_EQ(b.count("<ZamZme>"), 2) << "the lines of insurer 111 only";
    EXPECT_TRUE(b.contains(" <PojPri>Nov\xE1 &amp; spol</PojPri>\r\n")) << "Windows-1250, escaped";
    // The cut counts characters: "Dlouhá ulice s velmi dlouhým n" is exactly 30 and ends inside
    // the word "názvem".
    EXPECT_TRUE(b.contains(" <PojUli>Dlouh\xE1 ulice s velmi dlouh\xFDm n</PojUli>\r\n")) << "cut to 30";
    // Ž is the byte 8E in Windows-1250 but AE in ISO 8859-2, so this name tells the two code pages
    // apart.
    EXPECT_TRUE(b.contains("<ZamObe>\x8E\xEF\xE1r nad S\xE1zavou</ZamObe>"));
    // the insurers of a written document, by code, with their lines counted
    testsupport::vloz(data(), "M059", {{"DOKLAD", 20240001}, {"CPRACOV", 1}, {"ZDRAVPOJ", "111"}, {"KOD", "P"}});
    testsupport::vloz(data(), "M059", {{"DOKLAD", 20240001}, {"CPRACOV", 2}, {"ZDRAVPOJ", "111"}, {"KOD", "O"}});
    testsupport::vloz(data(), "M059", {{"DOKLAD", 20240001}, {"CPRACOV", 3}, {"ZDRAVPOJ", "201"}, {"KOD", "P"}});
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    // Reads the stored document, not m059, which is why the three lines are inserted above. They
    // are grouped by insurer: two for 111 and one for 201.
    const std::vector<hoz::PojistovnaDokladu> p = hoz::PojistovnyKVyberu(tr, 20240001);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].kod, "111");
    EXPECT_EQ(p[0].pocet, 2);
    EXPECT_EQ(p[1].kod, "201");
    EXPECT_EQ(p[1].pocet, 1);
    EXPECT_FALSE(p[0].nazev.isEmpty()) << "the insurer's name from the code list";
}
