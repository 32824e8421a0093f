// The health-insurance overviews from a real firm database: the rows of the
// printed reports with the once-per-person head count, the insurer's form
// data (fields, file bytes, escaping, the code page), the sums of the filing
// client's file, and the amounts as the filings write them.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "payroll/predanipodani.h"
#include "payroll/tiskzdravotni.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

namespace {

QString Tzt(const char* t) { return QString::fromUtf8(t); }

// Joins the named fields of each row with "|", so a whole table compares as a list of strings.
// Values are trimmed, so padding in text columns does not matter. The table's cursor is left at
// the end.
QStringList radkyZdr(MemTable& t, const QStringList& pole)
{
    QStringList out;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList r;
        for (const QString& p : pole) r << t.FieldByName(p).AsString().trimmed();
        out << r.join(QLatin1Char('|'));
    }
    return out;
}

struct TiskZdravotniTest : firmatest::FirmaTest {
    db::Database& data() { return dm.pFIBDBData; }

    // The full name is built from the short one, so "VZP" is stored as "VZP pojišťovna". An empty
    // varSym matters to the form data, where the employer's number then stands in its place.
    void pojistovna(const char* kod, const char* zkratka, const char* varSym)
    {
        testsupport::vloz(data(), "MC03", {{"ZDRAVPOJ", QLatin1String(kod)}, {"ZKRATKA", Tzt(zkratka)},
                                           {"NAZEV", Tzt(zkratka) + QStringLiteral(" pojišťovna")}, {"VARSYM", QLatin1String(varSym)}});
    }
    // The columns in dalsi are added after the common ones; the tests use this to give one worker
    // a leaving date.
    void pracovnik(int cislo, const char* prijmeni, const char* rodCis, testsupport::SloupceRadku dalsi = {})
    {
        testsupport::SloupceRadku s = {{"CPRACOV", cislo}, {"PRIJMENI", Tzt(prijmeni)}, {"JMENO", QStringLiteral("Jan")},
                                       {"RODCIS", QLatin1String(rodCis)}};
        s.insert(s.end(), dalsi.begin(), dalsi.end());
        testsupport::vloz(data(), "M020", s);
    }
    // One wage row for a month written as yyyymm. The surname stored here is "P1", "P2" and so on,
    // unlike the one in M020, and no birth number is given: two rows can be recognised as one
    // person through the M020 record of the same CPRACOV.
    void mzda(int cislo, int obdobi, const char* zp, const char* druh, double zaklad, double prac, double firma)
    {
        testsupport::vloz(data(), "M030", {{"CPRACOV", cislo}, {"OBDOBI", obdobi}, {"PRIJMENI", QStringLiteral("P%1").arg(cislo)},
                                           {"JMENO", QStringLiteral("Jan")}, {"ZDRAVPOJ", QLatin1String(zp)},
                                           {"DRPRACPOM", QLatin1String(druh)}, {"ZPZ", zaklad}, {"POJZDRPRAC", prac},
                                           {"POJZDRFIRMA", firma}});
    }
    // 111: Novák with two employment records (one birth number), a worker
    // who left in December, an agreement without a base, and a kind-191 row;
    // 211: one agreement with a base; a row without an insurer; February.
    void mesic()
    {
        // Clears the insurers first, so that 111 and 211 are the full list whatever the database
        // held before.
        testsupport::proved(data(), QStringLiteral("delete from MC03"));
        pojistovna("111", "VZP", "");
        pojistovna("211", "ZPMV", "55501");
        pracovnik(1, "Novák", "8001010006");
        // Same birth number as record 1: the reports count the two as one person, while the form
        // data counts both records.
        pracovnik(2, "Novák", "8001010006");
        // Left on 31 December 2025 but still has a January wage, so the money belongs to the month
        // while the person is not among those employed.
        pracovnik(3, "Odešel", "7001010003", {{"DATUKON", QDate(2025, 12, 31)}});
        pracovnik(4, "Dohoda", "9001010001");
        pracovnik(5, "Pracovník191", "9101010002");
        pracovnik(6, "Dohodář", "9201010003");
        pracovnik(7, "Bez pojišťovny", "9301010004");
        // The January rows of kind 101 for insurer 111 add up to a base of 30000 + 10000 + 5000 =
        // 45000 and to insurance of 4050 + 1350 + 675 = 6075. The kind-191 row adds 4000 and 540,
        // which makes 49000 and 6615. The tests below expect one pair or the other, so a changed
        // amount here changes them too.
        mzda(1, 202601, "111", "101", 30000, 1350, 2700);
        mzda(2, 202601, "111", "101", 10000, 450, 900);
        mzda(3, 202601, "111", "101", 5000, 225, 450);
        mzda(4, 202601, "111", "708", 0, 0, 0);
        mzda(5, 202601, "111", "191", 4000, 180, 360);
        // The halves check that decimals survive: the insurance is 540.5 + 1080 = 1620.5.
        mzda(6, 202601, "211", "708", 12000.5, 540.5, 1080);
        mzda(7, 202601, "000", "101", 9000, 405, 810);
        // A row of another month, which must not leak into the January results and shows that
        // Novák is counted again in February.
        mzda(1, 202602, "111", "101", 31000, 1395, 2790);
    }
};

TEST_F(TiskZdravotniTest, TheReportRowsCountAPersonOncePerMonth)
{
    mesic();
    const QStringList pole = {QStringLiteral("OBDOBI"), QStringLiteral("CPRACOV"), QStringLiteral("ZDRAVPOJ"),
                              QStringLiteral("UKONCENO"), QStringLiteral("NEUKONCENO")};
    // The last two numbers of a row are the counts of people who left and who stayed. Record 2 has
    // 0 in both, as its person was already counted with record 1; record 3 counts as left. Records
    // 4, with a zero base, and 7, with insurer "000", give no row. In the third case the end month
    // 1 is ignored and February is read, while the clearing by months takes the same 2 to 1 as an
    // empty range.
    const struct {
        const char* pripad;
        int volba, mes1, mes2;
        const char* pojistovna;
        QStringList radky;
    } pripady[] = {
        {"one month, every insurer", TiskZdravotni::Zuctovani, 1, 1, "",
         {"202601|1|111|0|1", "202601|2|111|0|0", "202601|3|111|1|0", "202601|5|111|0|1", "202601|6|211|0|1"}},
        {"one insurer typed without its zeros", TiskZdravotni::Prehled, 1, 1, "211", {"202601|6|211|0|1"}},
        {"the end month read only by the clearing by months", TiskZdravotni::SeZamestnanci, 2, 1, "111", {"202602|1|111|0|1"}},
        {"the clearing by months", TiskZdravotni::PoMesicich, 1, 2, "111",
         {"202601|1|111|0|1", "202601|2|111|0|0", "202601|3|111|1|0", "202601|5|111|0|1", "202602|1|111|0|1"}},
        {"the clearing by months ending before it starts", TiskZdravotni::PoMesicich, 2, 1, "", {}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        TiskZdravotni::Zadani z;
        z.volba = c.volba;
        z.rok = 2026;
        z.mes1 = c.mes1;
        z.mes2 = c.mes2;
        z.pojistovna = QLatin1String(c.pojistovna);
        // A chosen code goes through a number and back through KodPojistovny. An empty choice must
        // skip this, since toInt would turn it into 0 and the request for all insurers would be
        // lost.
        if (!z.pojistovna.isEmpty()) z.pojistovna = TiskZdravotni::KodPojistovny(QString::number(z.pojistovna.toInt()));
        MemTable t;
        // Opened after mesic() has filled the tables; read-only, so the report cannot change the
        // data it reads.
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        TiskZdravotni::NactiRadky(tr, z, t);
        EXPECT_EQ(radkyZdr(t, pole), c.radky);
    }
}

TEST_F(TiskZdravotniTest, ReportNamesAndParameterLines)
{
    // The second argument picks between two reports for the same choice, here TMZZDR01 and
    // TMZZDR11. PrehledPDF has no printed report, so its name is empty.
    EXPECT_EQ(TiskZdravotni::Sestava(TiskZdravotni::Zuctovani, true), QStringLiteral("TMZZDR01"));
    EXPECT_EQ(TiskZdravotni::Sestava(TiskZdravotni::Zuctovani, false), QStringLiteral("TMZZDR11"));
    EXPECT_EQ(TiskZdravotni::Sestava(TiskZdravotni::PoMesicich, true), QStringLiteral("TMZZDR05"));
    EXPECT_TRUE(TiskZdravotni::Sestava(TiskZdravotni::PrehledPDF, false).isEmpty());
    TiskZdravotni::Zadani z;
    z.volba = TiskZdravotni::PoMesicich;
    z.rok = 2026;
    z.mes1 = 1;
    z.mes2 = 3;
    z.opravny = true;
    // The order of the lines is fixed: report name, firm, first month, year, the other firm
    // details, last month, and A or N for a corrective overview. The report finds its values by
    // position, so a line moved or left out shifts the rest.
    EXPECT_EQ(TiskZdravotni::Parametry(QStringLiteral("TMZZDR05"), {"Firma", "Ulice 1", "11000", "Praha", "222", "12345678"}, z),
              (QStringList{"TMZZDR05", "Firma", "1", "2026", "Ulice 1", "11000", "Praha", "222", "12345678", "3", "A"}));
    z.volba = TiskZdravotni::Prehled;
    z.opravny = false;
    // Skips the first nine lines to reach the last month and the corrective flag. mes2 is still 3
    // here, yet the line says 1: outside the clearing by months the first month is written as the
    // last one too.
    EXPECT_EQ(TiskZdravotni::Parametry(QStringLiteral("TMZZDR02"), {}, z).mid(9), (QStringList{"1", "N"}));
}

TEST_F(TiskZdravotniTest, AmountsAreWrittenWithAPointAndNoTrailingZeros)
{
    // Up to four decimals are kept as they are, so 10000.005 is not rounded to hellers; a whole
    // amount has no point at all, and zero is written as "0".
    const struct { double castka; const char* text; } pripady[] = {
        {12000.5, "12000.5"}, {10000.005, "10000.005"}, {45000, "45000"}, {0, "0"}, {-1234.25, "-1234.25"}, {1234567.1234, "1234567.1234"},
    };
    for (const auto& c : pripady) EXPECT_EQ(TiskZdravotni::Castka(Currency::fromDouble(c.castka)), QLatin1String(c.text)) << c.castka;
}

TEST_F(TiskZdravotniTest, TheFormDataCountsRecordsAndNamesTheInsurersForm)
{
    mesic();
    // The name holds all five characters XML reserves. The field list must carry them as typed;
    // they are escaped when the XDP is written.
    TiskZdravotni::Zamestnavatel zam{Tzt("Kovo & <Syn> \"a\" 'b'"), QStringLiteral("12345678"), Tzt("Dlouhá"), QStringLiteral("12/3"),
                                     QStringLiteral("11000"), QStringLiteral("Praha"), QStringLiteral("222333444")};
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    const auto vyber = TiskZdravotni::PojistovnyMesice(tr, 202601);
    // agreements are left out of the choice (211 has nothing else), the kind-191 row is not
    ASSERT_EQ(vyber.size(), 1u);
    // The four records are 1, 2, 3 and 5: here the worker who left is counted too, unlike in
    // PocZam below.
    EXPECT_EQ(vyber[0].kod + QLatin1Char('|') + vyber[0].zkratka + QLatin1Char('|') + QString::number(vyber[0].pocet), "111|VZP|4");

    // PocZam is 3 for records 1, 2 and 5. VymZak and SumPoj take in record 3 and the kind-191 row
    // as well: 49000 and 6615.
    const auto pole = TiskZdravotni::PoleFormulare(tr, 202601, QStringLiteral("111"), false, zam, QDate(2026, 2, 10));
    QStringList texty;
    for (const auto& [jmeno, hodnota] : pole) texty << jmeno + QLatin1Char('=') + hodnota;
    // Novák's two records count twice here; the worker who left is in the sums, not in the count
    EXPECT_EQ(texty, (QStringList{"ObdHla=01/2026", "Typ=1", Tzt("ZamNaz=Kovo & <Syn> \"a\" 'b'"), Tzt("ZamUli=Dlouhá"),
                                  "ZamCpCo=12/3", "ZamPSC=11000", "ZamObe=Praha", "ZamIC=12345678", "ZamTel=222333444",
                                  "PocZam=3", "VymZak=49000", "SumPoj=6615", "DatVyp=10.02.2026"}));
    // Insurer 211 is not offered in the choice, yet its data can be asked for directly. The flag
    // true makes Typ 2. The indexes used below rest on the field order checked above: 1 Typ, 7
    // ZamIC, 10 VymZak, 11 SumPoj.
    const auto druha = TiskZdravotni::PoleFormulare(tr, 202601, QStringLiteral("211"), true, zam, QDate(2026, 2, 10));
    EXPECT_EQ(druha[1].second, QStringLiteral("2"));
    EXPECT_EQ(druha[7].second, QStringLiteral("55501"));   // the insurer's variable symbol of the employer
    EXPECT_EQ(druha[10].second, QStringLiteral("12000.5"));
    EXPECT_EQ(druha[11].second, QStringLiteral("1620.5"));

    const QByteArray xdp = TiskZdravotni::FormularXdp(pole, TiskZdravotni::FormularPojistovny(QStringLiteral("111")));
    // Compared byte for byte, so the CRLF line ends, the order of the elements and the code page
    // all count; E1 is á in Windows-1250.
    const QByteArray cekano =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
        "<?xfa generator=\"XFA2_4\" APIVersion=\"2.6.7120.0\"?>\r\n"
        "<xdp:xdp xmlns:xdp=\"http://ns.adobe.com/xdp/\">\r\n"
        "<xfa:datasets xmlns:xfa=\"http://www.xfa.org/schema/xfa-data/1.0/\">\r\n"
        "<xfa:data>\r\n<PPZ>\r\n<Formular>\r\n"
        "<ObdHla>01/2026</ObdHla>\r\n<Typ>1</Typ>\r\n"
        "<ZamNaz>Kovo &amp; &lt;Syn&gt; &quot;a&quot; &apos;b&apos;</ZamNaz>\r\n"
        "<ZamUli>Dlouh\xE1</ZamUli>\r\n<ZamCpCo>12/3</ZamCpCo>\r\n<ZamPSC>11000</ZamPSC>\r\n<ZamObe>Praha</ZamObe>\r\n"
        "<ZamIC>12345678</ZamIC>\r\n<ZamTel>222333444</ZamTel>\r\n<PocZam>3</PocZam>\r\n<VymZak>49000</VymZak>\r\n"
        "<SumPoj>6615</SumPoj>\r\n<DatVyp>10.02.2026</DatVyp>\r\n"
        "</Formular>\r\n</PPZ>\r\n</xfa:data>\r\n</xfa:datasets>\r\n"
        "<pdf href=\"PPZ_111.pdf\" xmlns=\"http://ns.adobe.com/xdp/pdf/\"/>\r\n</xdp:xdp>\r\n";
    EXPECT_EQ(xdp, cekano);
    // a character the code page lacks is refused, not written as something else
    auto ruska = pole;
    // Index 2 is ZamNaz; the other fields stay valid, so the exception can come from this text
    // alone.
    ruska[2].second = Tzt("Фирма");
    EXPECT_THROW(TiskZdravotni::FormularXdp(ruska, QStringLiteral("PPZ_111.pdf")), std::runtime_error);
}

TEST_F(TiskZdravotniTest, TheClientsSumsLeaveOutKind191AndCountPersonsOnce)
{
    mesic();
    // For 111 the count is 1: Novák's two records are one person, record 3 has left and record 5
    // is of kind 191. The base of 45000 still holds the wage of the one who left, but not the 4000
    // of kind 191.
    const struct { const char* pripad; const char* pojistovna; QStringList souhrny; } pripady[] = {
        {"every insurer in code order", "", {"111|1|45000|6075", "211|1|12000.5|1620.5"}},
        {"one insurer", "211", {"211|1|12000.5|1620.5"}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        TiskZdravotni::Zadani z;
        z.volba = TiskZdravotni::Klient;
        z.rok = 2026;
        z.mes1 = 1;
        z.pojistovna = QLatin1String(c.pojistovna);
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        QStringList s;
        for (const auto& p : TiskZdravotni::SouhrnyKlienta(tr, z))
            s << QStringLiteral("%1|%2|%3|%4").arg(p.kod).arg(p.pocet).arg(TiskZdravotni::Castka(p.zaklad), TiskZdravotni::Castka(p.pojistne));
        EXPECT_EQ(s, c.souhrny);
    }
}

// The client's file of every insurer of the month equals the stored one:
// Windows-1250 without a byte-order mark, one overview per insurer in code
// order, the month without a leading zero, "." decimals, every text escaped.
TEST_F(TiskZdravotniTest, TheClientsFileEqualsTheStoredOne)
{
    mesic();
    TiskZdravotni::Zadani z;
    z.volba = TiskZdravotni::Klient;
    z.rok = 2026;
    z.mes1 = 1;
    const TiskZdravotni::Zamestnavatel zam{Tzt("Kovo & <Syn> \"Třebíč\""), QStringLiteral("12345678"), Tzt("Dlouhá"), QStringLiteral("12/3"),
                                           QStringLiteral("11000"), QStringLiteral("Praha"), QStringLiteral("222333444")};
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    // The date is passed in, so the file is the same on any day and can be compared with a stored
    // one.
    const auto x = TiskZdravotni::SouborKlienta(TiskZdravotni::SouhrnyKlienta(tr, z), z, zam, QDate(2026, 2, 10));
    EXPECT_TRUE(x.mimoKodovouStranku().isEmpty());
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("ZP.XML"));
    ASSERT_TRUE(x.zapis(cesta));
    // The stored file is looked for beside this source file, so the source folder has to be there
    // when the test runs.
    const QString vzor = QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("ZP.XML"));
    // QFile::copy does not overwrite, so to store a new sample the old one has to be deleted
    // before running with this variable set.
    if (qEnvironmentVariableIsSet("KORVAN_ZAPIS_VZORY")) QFile::copy(cesta, vzor);
    QFile a(cesta), b(vzor);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{QStringLiteral("ZP.XML")});

    // the corrective overview of one insurer
    z.opravny = true;
    z.pojistovna = QStringLiteral("211");
    const QByteArray jedna = TiskZdravotni::SouborKlienta(TiskZdravotni::SouhrnyKlienta(tr, z), z, zam, QDate(2026, 2, 10)).bajty();
    // The blank after "ppz" makes the search match opening tags with attributes and not the
    // closing tag.
    EXPECT_EQ(jedna.count("<ppz "), 1);
    EXPECT_TRUE(jedna.contains("<ppz kodZP=\"211\">\r\n    <typ>2</typ>")) << jedna.toStdString();
    // The parts of the message are separated by a bare \r. The last part appears for a corrective
    // overview only; with no insurer chosen the message speaks of all of them.
    EXPECT_EQ(TiskZdravotni::ZpravaKlienta(z, Tzt("ZPMV - pojišťovna")),
              Tzt("Výstup AlisPVS bude proveden jen pro: \r211 - ZPMV - pojišťovna\rOpravný přehled !"));
    z.pojistovna.clear();
    z.opravny = false;
    EXPECT_EQ(TiskZdravotni::ZpravaKlienta(z, QString()), Tzt("Výstup AlisPVS bude proveden pro všechny pojišťovny"));
}

}   // namespace
