// The EU summary report on a firm database from the template: the value of
// a supply from the invoice's total or its bases at the rate by its unit,
// the rows per VAT number and kind of supply, the pages of 20, the whole
// crowns reported, the older years without services; the rows that cannot
// be filed; the filing against the official schema and its reference file.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include "accounting/dph/priznanixml.h"
#include "dokladydph.h"
#include "accounting/dph/souhrnnehlaseni.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "support/castky.h"
#include "support/schemata.h"

namespace souhrnne_test {
namespace {

using testsupport::kc;

// Wraps an amount written as text so that it reaches the database as an exact Currency and never
// passes through a double.
QVariant c(const char* t) { return QVariant::fromValue(kc(t)); }

// One invoice line: its VAT type and its base in the invoice's currency, both as text.
struct Radek {
    const char* typ;
    const char* kcbd;
};

// The tests fill this by position, so the order of the fields matters: the defaults can only be
// left out from the end, and a case with its own date must also spell out the rate and its unit.
// The date and the VAT period are independent values and have to be changed together.
struct Faktura {
    int64_t cislo;
    const char* dic;
    const char* celkem;
    std::vector<Radek> radky;
    const char* kurz = "1";
    const char* koef = "1";
    QDate datum = QDate(2026, 12, 3);
    int obdobi = 202612;
};

class SouhrnneHlaseni : public firmatest::FirmaTest {
protected:
    MemTable u074{QStringLiteral("U074")};
    db::Database& d() { return dm.pFIBDBData; }

    // Stores the header in H023 and the lines in H024, numbered from 1. The total is written as
    // given and is not derived from the lines, which lets a test make the two differ.
    void vystav(const Faktura& f)
    {
        dphtest::vlozRadek(d(), "H023", {{"FAKTURA", qlonglong(f.cislo)}, {"DATVYST", f.datum}, {"DATDPH", f.datum},
                                {"OBDOBIDPH", f.obdobi}, {"DIC", QString::fromUtf8(f.dic)},
                                {"NAZEV", QStringLiteral("Kunde GmbH")}, {"MENA", QStringLiteral("EUR")},
                                {"FAKTCELK", c(f.celkem)}, {"KURZ", c(f.kurz)}, {"KOEFKURZU", c(f.koef)}});
        int i = 0;
        for (const Radek& r : f.radky)
            dphtest::vlozRadek(d(), "H024", {{"FAKTURA", qlonglong(f.cislo)}, {"RADEK", ++i},
                                    {"TYPDPH", QString::fromLatin1(r.typ)}, {"KCBD", c(r.kcbd)}});
    }
    // Fills u074 and returns the number of pages. Both the December dates and the period are
    // always set, and podleData decides which of them selects the invoices. A repeated call
    // replaces the rows of the previous one.
    int spocti(bool podleData = true, int obdobi = 202612)
    {
        dph::ObdobiHlaseni o;
        o.podleData = podleData;
        o.od = QDate(2026, 12, 1);
        o.do_ = QDate(2026, 12, 31);
        o.obdobi1 = o.obdobi2 = obdobi;
        db::Transaction tr(d(), db::Transaction::ReadOnly);
        tr.start();
        return dph::SestavHlaseni(dph::NactiPlneni(tr, o), u074);
    }
    // Country, number, kind, count, CZK, value, page and row of each row of supplies.
    QStringList radky()
    {
        QStringList r;
        for (u074.First(); !u074.Eof(); u074.Next()) {
            // The pages are padded with empty rows up to 20 each. A count of zero marks such a
            // row, and it is left out of the list.
            if (u074.FieldByName(QStringLiteral("PocetPlneni")).AsInteger() == 0) continue;
            QStringList s;
            for (const char* p : {"KodZeme", "DIC", "KodPlneni", "PocetPlneni"}) s << u074.TextPole(QLatin1String(p));
            // The exact crowns and the whole value reported stand side by side, so a row such as
            // 12.50|13 shows the rounding too.
            s << u074.CastkaPole(QStringLiteral("Kc")).toString(2) << u074.TextPole(QStringLiteral("Hodnota"))
              << u074.TextPole(QStringLiteral("Strana")) + QLatin1Char('/') + u074.TextPole(QStringLiteral("Radek"));
            r << s.join(u'|');
        }
        return r;
    }
};

TEST_F(SouhrnneHlaseni, HodnotaZCelkuNeboZeZakladuVKurzuJehoJednotky)
{
    // the total at 25.125 CZK a euro
    vystav({1, "DE123456789", "1000", {{"410", "1000"}}, "25.125"});
    // a line of another type: the "410" bases, not the total
    vystav({2, "DE234567891", "1200", {{"410", "1000"}, {"210", "200"}}, "25.125"});
    // the rate per 100 units
    vystav({3, "DE345678912", "1000", {{"410", "1000"}}, "2512.5", "100"});
    // no unit: the rate as it is
    vystav({4, "DE456789123", "1000", {{"410", "1000"}}, "25.125", "0"});
    // goods and services to one number in one invoice: each by its own bases, the total counted in neither
    vystav({5, "AT U12345678", "1000.5", {{"410", "1000"}, {"415", "0.5"}}, "25"});
    // Six rows would fit on one page, but the report never has fewer than two.
    EXPECT_EQ(spocti(), 2);
    // The rows come ordered by country, number and kind, not by invoice, so invoice 5 leads with
    // page 1, row 1. The rate is divided by its unit: 1000 × 2512.5 / 100 = 25125, the same as
    // 1000 × 25.125, and a unit of zero leaves out the division.
    EXPECT_EQ(radky(), (QStringList{"AT|U12345678|0|1|25000.00|25000|1/1", "AT|U12345678|3|1|12.50|13|1/2",
                                    "DE|123456789|0|1|25125.00|25125|1/3", "DE|234567891|0|1|25125.00|25125|1/4",
                                    "DE|345678912|0|1|25125.00|25125|1/5", "DE|456789123|0|1|25125.00|25125|1/6"}));
    // the whole VAT number as the invoice holds it
    u074.First();
    EXPECT_EQ(u074.TextPole(QStringLiteral("DIC1")), QStringLiteral("AT U12345678"));
    EXPECT_EQ(u074.TextPole(QStringLiteral("Faktura")), QStringLiteral("5"));
    // The total agrees with the reported whole crowns: 25000 + 13 + 4 × 25125 = 125513.
    EXPECT_EQ(dph::SoucetHlaseni(u074), kc("125513"));
}

TEST_F(SouhrnneHlaseni, RadekNaCisloADruhPlneni)
{
    // The line types map to kinds of supply: 410 to 0, 415 to 3 and 815 to 2. Rows merge only when
    // country, number and kind all agree, so the two French 410 invoices become one row with a
    // count of 2 and a value of 30, while the 815 one stays apart.
    vystav({1, "DE123456789", "100", {{"410", "100"}}});
    vystav({2, "DE123456789", "50", {{"415", "50"}}});
    vystav({3, "FR12345678901", "10", {{"410", "10"}}});
    vystav({4, "FR12345678901", "20", {{"410", "20"}}});
    vystav({5, "FR12345678901", "30", {{"815", "30"}}});
    // outside the dates and of a type not reported
    vystav({6, "DE123456789", "999", {{"410", "999"}}, "1", "1", QDate(2026, 11, 30), 202611});
    vystav({7, "DE123456789", "999", {{"420", "999"}}});
    spocti();
    EXPECT_EQ(radky(), (QStringList{"DE|123456789|0|1|100.00|100|1/1", "DE|123456789|3|1|50.00|50|1/2",
                                    "FR|12345678901|0|2|30.00|30|1/3", "FR|12345678901|2|1|30.00|30|1/4"}));
}

TEST_F(SouhrnneHlaseni, DoRoku2009BezSluzebPodleObdobi)
{
    vystav({1, "DE123456789", "100", {{"410", "100"}}, "1", "1", QDate(2009, 3, 5), 200903});
    vystav({2, "DE123456789", "50", {{"415", "50"}}, "1", "1", QDate(2009, 3, 5), 200903});
    // The dates set in spocti are still those of December 2026, so these invoices can be found
    // only by their period. The 415 line, a service, must not appear for 2009.
    spocti(false, 200903);
    EXPECT_EQ(radky(), (QStringList{"DE|123456789|0|1|100.00|100|1/1"}));
}

TEST(HodnotaHlaseni, KazdaZapocataKoruna)
{
    // The value goes up to the next whole crown, not to the nearest: 100.01 gives 101. For a
    // negative amount up means towards zero, so -100.01 gives -100 and not -101.
    const std::pair<const char*, const char*> pripady[] = {
        {"100.01", "101"}, {"100.00", "100"}, {"100.50", "101"}, {"0.01", "1"}, {"0", "0"}, {"-100.01", "-100"}};
    for (const auto& [kc_, hodnota] : pripady)
        EXPECT_EQ(dph::HodnotaHlaseni(kc(kc_)), kc(hodnota)) << kc_;
}

TEST_F(SouhrnneHlaseni, StranyPoDvaceti)
{
    // no supplies: two empty pages
    EXPECT_EQ(spocti(), 2);
    // Both pages are present in full, 2 × 20 rows, even without a single supply.
    EXPECT_EQ(u074.RecordCount(), 40);
    EXPECT_TRUE(radky().isEmpty());
    // The numbers must differ, or the invoices would merge into one row; 41 is two full pages and
    // one row more. The pointer from qPrintable lives only to the end of the full expression, so
    // the invoice has to be stored within this same call.
    for (int i = 0; i < 41; ++i)
        vystav({100 + i, qPrintable(QStringLiteral("DE%1").arg(100000000 + i)), "10", {{"410", "10"}}});
    EXPECT_EQ(spocti(), 3);
    // Three full pages replace the 40 rows of the first computation; 100 would mean that the new
    // rows had been appended.
    EXPECT_EQ(u074.RecordCount(), 60);
    const QStringList r = radky();
    ASSERT_EQ(r.size(), 41);
    // The indexes start at zero, so 19 is the twentieth supply, the last on page 1, and 20 opens
    // page 2.
    EXPECT_TRUE(r.at(19).endsWith(QStringLiteral("|1/20")));
    EXPECT_TRUE(r.at(20).endsWith(QStringLiteral("|2/1")));
    EXPECT_TRUE(r.at(40).endsWith(QStringLiteral("|3/1")));
    u074.Last();
    // Two texts joined, not a number: page "3" and row "20", the last padding row.
    EXPECT_EQ(u074.TextPole(QStringLiteral("Strana")) + u074.TextPole(QStringLiteral("Radek")), QStringLiteral("320"));
}

TEST_F(SouhrnneHlaseni, RadkyKtereNelzePodat)
{
    // an invoice without the buyer's VAT number is named
    vystav({77, "", "100", {{"410", "100"}}});
    spocti();
    EXPECT_EQ(dph::KontrolaHlaseni(u074).toStdString(), "Faktura 77 nemá DIČ odběratele - doplňte ho do faktury !");

    struct Oprava {
        const char *zeme, *dic, *kod;
        bool projde;
    };
    // A number must fit the pattern of its country, which is why "12" fails for DE. An empty kind,
    // the unknown kind 7, the home country CZ and the unknown country XX are refused as well.
    // Greece goes by its VAT prefix EL.
    const Oprava opravy[] = {
        {"DE", "12", "0", false},          {"DE", "123456789", "0", true},  {"DE", "123456789", "", false},
        {"DE", "123456789", "7", false},   {"CZ", "12345678", "0", false},  {"AT", "U12345678", "3", true},
        {"NL", "123456789B01", "0", true}, {"XX", "123456789", "0", false}, {"EL", "123456789", "2", true},
    };
    for (const Oprava& o : opravy) {
        SCOPED_TRACE(std::string(o.zeme) + o.dic + "/" + o.kod);
        // Every case rewrites the same first row and sets all three fields, so nothing carries
        // over from the case before. It is also the row that the message has to name as page 1,
        // row 1.
        u074.First();
        u074.Edit();
        u074.FieldByName(QStringLiteral("KodZeme")).setAsString(QLatin1String(o.zeme));
        u074.FieldByName(QStringLiteral("DIC")).setAsString(QLatin1String(o.dic));
        u074.FieldByName(QStringLiteral("KodPlneni")).setAsString(QLatin1String(o.kod));
        u074.Post();
        const QString chyba = dph::KontrolaHlaseni(u074);
        EXPECT_EQ(chyba.isEmpty(), o.projde) << chyba.toStdString();
        if (!o.projde) EXPECT_TRUE(chyba.startsWith(QStringLiteral("Souhrnné hlášení, strana 1, řádek 1"))) << chyba.toStdString();
    }
    // a cancelling row needs no number of its own
    u074.First();
    u074.Edit();
    // The row still has country EL and kind 2 from the last case. A number this short would be
    // refused in an ordinary row, and only the mark set below lets it through.
    u074.FieldByName(QStringLiteral("DIC")).setAsString(QStringLiteral("12"));
    u074.FieldByName(QStringLiteral("Storno")).setAsString(QStringLiteral("A"));
    u074.Post();
    EXPECT_EQ(dph::KontrolaHlaseni(u074).toStdString(), "");
}

TEST(ObdobiHlaseni, MesicNeboCtvrtleti)
{
    // The range must be one whole month or one calendar quarter. November to January has three
    // months but crosses two quarters, and September to October is neither. Reversed dates and a
    // missing start are refused too.
    const struct {
        QDate od, do_;
        bool projde;
    } pripady[] = {
        {QDate(2026, 12, 1), QDate(2026, 12, 31), true}, {QDate(2026, 10, 1), QDate(2026, 12, 31), true},
        {QDate(2026, 11, 1), QDate(2027, 1, 31), false}, {QDate(2026, 9, 1), QDate(2026, 10, 31), false},
        {QDate(2026, 12, 31), QDate(2026, 12, 1), false}, {QDate(), QDate(2026, 12, 1), false},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(dph::KontrolaObdobiSHV(p.od, p.do_).isEmpty(), p.projde) << p.od.toString().toStdString();
}

// The reference file is looked up next to this source by the path the compiler was given, so the
// test needs the source tree at that place when it runs.
QString vzorSHV() { return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("vzory/DPHSHV_202612.XML")); }

TEST_F(SouhrnneHlaseni, PodaniProtiSchematuAVzoru)
{
    vystav({1, "DE123456789", "1000", {{"410", "1000"}}, "25.125"});
    vystav({2, "DE123456789", "50", {{"415", "50"}}, "25"});
    vystav({3, "SK1234567890", "40", {{"815", "40"}}, "25"});
    spocti();
    MemTable u004{QStringLiteral("U004")};
    dph::VytvorU004(u004);
    // The name holds an ampersand, quotes and angle brackets on purpose: they must come out
    // escaped, or the XML would break. The accented letters check the encoding in the same way.
    const std::pair<const char*, const char*> texty[] = {
        {"KodFU", "451"}, {"KodUzPrac", "2001"}, {"DIC", "CZ12345678"}, {"NazevPO1", "Novák & \"Syn\" <s.r.o.>"},
        {"NazevPO2", "druhý řádek"}, {"Misto", "Plzeň"}, {"Ulice", "Dlouhá"}, {"CPop", "12"}, {"COri", "3a"},
        {"PSC", "30100"}, {"Email", "info@novak.cz"}, {"Telefon1", "377123456"}, {"JmenoPO", "Jan"},
        {"PrijmPO", "Novák"}, {"Postaveni", "jednatel"}, {"ZOrok", "2026"}};
    for (const auto& [pole, h] : texty) u004.NastavPole(QString::fromLatin1(pole), QString::fromUtf8(h));
    u004.NastavPole(QStringLiteral("DatDPH1"), QDate(2026, 12, 1));
    u004.NastavPole(QStringLiteral("DatDPH2"), QDate(2026, 12, 31));
    // The source holds only pointers to the two tables. Changes made to them after this point,
    // such as the cancelling row and the quarter's dates, are seen by the next write, and both
    // tables must outlive it.
    dph::ZdrojHlaseni z;
    z.u004 = &u004;
    z.u074 = &u074;
    z.dnes = QDate(2027, 1, 20);
    // a cancelling row typed by hand is filed with its mark
    u074.Last();
    u074.Edit();
    u074.FieldByName(QStringLiteral("KodZeme")).setAsString(QStringLiteral("DE"));
    u074.FieldByName(QStringLiteral("DIC")).setAsString(QStringLiteral("999999999"));
    u074.FieldByName(QStringLiteral("KodPlneni")).setAsString(QStringLiteral("0"));
    u074.FieldByName(QStringLiteral("PocetPlneni")).setAsInteger(1);
    u074.FieldByName(QStringLiteral("Hodnota")).setAsInteger(-500);
    u074.FieldByName(QStringLiteral("Storno")).setAsString(QStringLiteral("A"));
    u074.Post();
    ASSERT_EQ(dph::KontrolaHlaseni(u074).toStdString(), "");
    const QByteArray b = dph::ZapisDPHSHV(z).bajty();
    const QByteArray sw = QByteArray("<Pisemnost nazevSW=\"Korvantis\" verzeSW=\"") + VerzeProgramu + "\">";
    // Checked first because the replacement below does nothing when the text is not found, and the
    // comparison would then fail without showing why.
    ASSERT_TRUE(b.contains(sw)) << b.left(120).toStdString();
    // The program's version changes from build to build, so it is swapped for the one in the
    // reference file. Everything else must match byte for byte.
    const QByteArray jakoVzor = QByteArray(b).replace(sw, "<Pisemnost nazevSW=\"Korvantis\" verzeSW=\"2.1.60.9\">");
    QFile f(vzorSHV());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << vzorSHV().toStdString();
    EXPECT_EQ(jakoVzor.toStdString(), f.readAll().toStdString());
    // The skip leaves the test at once, so the schema checks and the quarter below run only where
    // xmllint is installed. The comparison with the reference file has been made by then.
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty()) GTEST_SKIP() << "xmllint is not installed";
    const auto o = testsupport::OverSchematem(testsupport::UradniSchema("dphshv_epo2.xsd"), b);
    EXPECT_EQ(o.kod, 0) << o.hlaseni;
    // the reference file is one the portal takes too
    EXPECT_EQ(testsupport::ChybySchematu(vzorSHV(), testsupport::UradniSchema("dphshv_epo2.xsd")).toStdString(), "");
    // a quarter names the quarter, not a month
    u004.NastavPole(QStringLiteral("DatDPH1"), QDate(2026, 10, 1));
    const QByteArray ctvrtleti = dph::ZapisDPHSHV(z).bajty();
    EXPECT_TRUE(ctvrtleti.contains("ctvrt=\"4\"")) << ctvrtleti.left(400).toStdString();
    EXPECT_FALSE(ctvrtleti.contains("mesic="));
}

} // namespace
} // namespace souhrnne_test
