// The month's social-insurance summary on the official PDF form: which form a
// month takes, the fields in the form's order with amounts as authorities read
// them, and the form data written for the PDF viewer.
#include <gtest/gtest.h>
#include "payroll/podani/pvpoj.h"
#include "payroll/predanipodani.h"
#include "platform/codepage.h"

namespace {

// Dereferences the parsed value unchecked, so the text must be a valid amount with a decimal
// point.
Currency Kf(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

// The cases differ in `antivirus` alone. The name holds &, < and > for the escaping check, and the
// person's full name is expected split, surname in Text26 and first name in Text27.
pvpoj::Zamestnavatel zamestnavatelFormulare(bool antivirus)
{
    pvpoj::Zamestnavatel z;
    z.nazevOSSZ = QStringLiteral("Brno");
    z.nazev = QString::fromUtf8("Novák & syn <s.r.o.>");
    z.ico = QStringLiteral("12345678");
    z.vs = QStringLiteral("9876543210");
    z.ulice = QString::fromUtf8("Dlouhá");
    z.cisloDomu = QStringLiteral("12a");
    z.obec = QStringLiteral("Brno");
    z.psc = QStringLiteral("60200");
    z.ucet = QStringLiteral("123456789/0100");
    z.poverenyPracovnik = QString::fromUtf8("Jan Novák");
    z.telefon1 = QStringLiteral("541000111");
    z.email = QStringLiteral("mzdy@example.cz");
    z.antivirusC = antivirus;
    z.datum = QDate(2023, 1, 9);
    return z;
}

}   // namespace

TEST(FormularPrehledu, FieldsInTheFormsOrderForTheMonthsForm)
{
    pvpoj::Soucty s;
    // The total must equal its two parts, 40121.5 + 10000 = 50121.5, because the form states all
    // three.
    s.ZPS = Kf("50121.5");
    s.ZPS_A = Kf("40121.5");
    s.ZPS_B = Kf("10000");
    s.PojSoc_A = Kf("2608");
    s.PojSoc_B = Kf("350");
    // Lowers the base in the waiver months: 50121.5 - 1000 = 49121.5, expected in Text21a when the
    // waiver is claimed.
    s.SlevaSpAc = Kf("1000");
    struct Pripad {
        int obdobi;
        bool antivirus;
        const char* pdf;
        // the fields between "Text13" and "Text16", as name=value
        QStringList stred;
    };
    // The month picks the form and `antivirus` matters just in the waiver months: 202009 claims it
    // and still gets the ordinary fields. In 202008 it is not claimed, so Text21c is ticked and
    // Text21a is written as one space, not left out. A field name can change its meaning between
    // forms: Text22 is PojSoc_A (2608) in 202212 but PojSoc_B (350) in 201512.
    const Pripad pripady[] = {
        {202212, false, "M8954211.pdf", {"Text21=40121.5", "Text22=2608"}},
        // the waiver months: the form of their own, the reduced base when claimed
        {202007, true, "M8954211a.pdf", {"Text21=40121.5", "Text22=2608", "Text21b=X", "Text21a=49121.5"}},
        {202008, false, "M8954211a.pdf", {"Text21=40121.5", "Text22=2608", "Text21c=X", "Text21a= "}},
        {202009, true, "M8954211.pdf", {"Text21=40121.5", "Text22=2608"}},
        {201512, false, "M8954210.pdf", {"Text15=40121.5", "Text21=2608", "Text22=350"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.obdobi);
        const auto formular = pvpoj::FormularProObdobi(p.obdobi);
        // Stops the test here when the month has no form, since the next lines dereference the
        // result.
        ASSERT_TRUE(formular);
        EXPECT_EQ(formular->pdf, QString::fromLatin1(p.pdf));
        EXPECT_EQ(formular->data, QString::fromLatin1(p.pdf).replace(QStringLiteral(".pdf"), QStringLiteral(".XFD")));
        // The premiums expected in Text23 and Text24 come from this same result, so this test
        // checks where they are placed; the amount itself is checked in the next test.
        const pvpoj::Odvody o = pvpoj::SpocitejOdvody(s, p.obdobi, QStringLiteral("1"));
        QStringList pole;
        for (const auto& [jmeno, hodnota] : pvpoj::PoleFormulare(p.obdobi, s, o, zamestnavatelFormulare(p.antivirus)))
            pole << jmeno + QLatin1Char('=') + hodnota;
        // Month and year are cut from the period as plain numbers: 202007 gives Mesic=7, without a
        // leading zero, and Rok=2020.
        QStringList cekane{QStringLiteral("Mesic=%1").arg(p.obdobi % 100), QStringLiteral("Rok=%1").arg(p.obdobi / 100),
                           QStringLiteral("Text3=Brno"), QString::fromUtf8("Text6=Novák & syn <s.r.o.>"),
                           QStringLiteral("Text7=12345678"), QStringLiteral("Text8=9876543210"),
                           QString::fromUtf8("Text9=Dlouhá"), QStringLiteral("Text10=12a"), QStringLiteral("Text11=Brno"),
                           QStringLiteral("Text12=60200"), QStringLiteral("Text13=CZ")};
        cekane << p.stred;
        cekane << QStringLiteral("Text16=10000") << QStringLiteral("Text17=50121.5")
               << QStringLiteral("Text23=") + podani::Castka(o.pojistneFirmy)
               << QStringLiteral("Text24=") + podani::Castka(o.pojistneCelkem)
               << QStringLiteral("Text25=123456789/0100") << QString::fromUtf8("Text26=Novák") << QStringLiteral("Text27=Jan")
               << QStringLiteral("Text28=541000111") << QStringLiteral("Text29=mzdy@example.cz")
               << QStringLiteral("Text30=09.01.2023");
        // Compares the lists whole, so a field out of order, missing or extra fails as well as a
        // wrong value.
        EXPECT_EQ(pole, cekane);
    }
}

TEST(FormularPrehledu, TheFormEndsWith2022AndItsDataAreEscapedInTheFormsCodePage)
{
    // 202301 is the first month without a form, right after 202212 used above.
    for (int obdobi : {202301, 202601}) EXPECT_FALSE(pvpoj::FormularProObdobi(obdobi)) << obdobi;
    EXPECT_EQ(pvpoj::ZpravaFormularNeplatny(), QString::fromUtf8(" Tento formulář je platný jen do konce roku 2022"));

    // the premium the law rounds up: 40 121 at 24.8 % is 9 950.008
    pvpoj::Soucty s;
    // Without a second part the total and ZPS_A are the same amount.
    s.ZPS = s.ZPS_A = Kf("40121");
    const pvpoj::Odvody o = pvpoj::SpocitejOdvody(s, 202212, QStringLiteral("1"));
    const auto pole = pvpoj::PoleFormulare(202212, s, o, zamestnavatelFormulare(false));
    // Decoding as Windows-1250 before the search means the accented name is found just when the
    // file was written in that code page.
    const QString xfdf = codepage::decode(PredaniPodani::Xfdf(pole, QStringLiteral("M8954211.pdf")), codepage::CP1250);
    // 9951 in Text23 shows the rounding up; rounding to the nearest crown would give 9950.
    for (const char* r : {"<f href=\"M8954211.pdf\"/>", "<field name=\"Text6\"><value>Novák &amp; syn &lt;s.r.o.&gt;</value></field>",
                          "<field name=\"Text13\"><value>CZ</value></field>",
                          "<field name=\"Text23\"><value>9951</value></field>"})
        EXPECT_TRUE(xfdf.contains(QString::fromUtf8(r))) << r << "\n" << xfdf.toStdString();
}
