// The annual settlement's form data: the form of the tax year, the birth
// number with its slash or the date of birth, the two R3 fields by the year,
// and every settlement of the year in the one field list of the XFDF file.
#include "payroll/podani/formularm5461.h"
#include "platform/codepage.h"

namespace formularm5461test {

// One settlement as a map of field names to values. The space after the surname and the one before
// the birth number are intended: the form must show "Dvořák Jiří" and "850305/1234" without them.
QVariantMap vyuctovani()
{
    return {{QStringLiteral("Prijmeni"), QStringLiteral("Dvořák ")}, {QStringLiteral("Jmeno"), QStringLiteral("Jiří")},
            {QStringLiteral("RodCis"), QStringLiteral(" 8503051234")}, {QStringLiteral("Mesto"), QStringLiteral("Tábor")},
            {QStringLiteral("Ulice"), QStringLiteral("Husova")}, {QStringLiteral("CP"), QStringLiteral("7")},
            {QStringLiteral("PSC"), QStringLiteral("39001")},
            {QStringLiteral("Zaklad"), QVariant::fromValue(Currency::fromInt(300000))},
            {QStringLiteral("DZD"), QVariant::fromValue(Currency::fromInt(300000))},
            {QStringLiteral("SlevaExek"), QVariant::fromValue(Currency::fromInt(450))},
            {QStringLiteral("Preplatek"), QVariant::fromValue(Currency::fromInt(25840))},
            {QStringLiteral("Datum"), QDate(2024, 2, 15)}};
}

// Finds the field by name and by its zero-based occurrence, as R3 is in the list twice. The count
// goes down on a matching name alone, because && skips the decrement otherwise. A field not found
// gives "<není>", which cannot be taken for an empty value.
QString hodnota(const PredaniPodani::PoleFormulare& p, const char* nazev, int kolikate = 0)
{
    for (const auto& [n, h] : p)
        if (n == QLatin1String(nazev) && kolikate-- == 0) return h;
    return QStringLiteral("<není>");
}

TEST(FormularRocnihoVyuctovani, FormOfTheTaxYearAndItsFields)
{
    struct Pripad { int rok; const char* formular; const char* r3a; const char* r3b; };
    // The year decides both the form and the two R3 fields: 300000 in both for 2012 and 2020, 0 in
    // both for 2021, and from 2023 the 450 of SlevaExek in the second.
    for (const Pripad& p : {Pripad{2012, "M5461_19.pdf", "300000", "300000"}, Pripad{2020, "M5461_25.pdf", "300000", "300000"},
                            Pripad{2021, "M5461_26.pdf", "0", "0"}, Pripad{2023, "M5461_27.pdf", "0", "450"},
                            Pripad{2024, "M5461_28.pdf", "0", "450"}, Pripad{2026, "M5461_30.pdf", "0", "450"}}) {
        EXPECT_EQ(podani::FormularM5461(p.rok), QLatin1String(p.formular)) << p.rok;
        const PredaniPodani::PoleFormulare pole = podani::PoleM5461(vyuctovani(), p.rok);
        EXPECT_EQ(hodnota(pole, "R3"), QLatin1String(p.r3a)) << p.rok;
        EXPECT_EQ(hodnota(pole, "R3", 1), QLatin1String(p.r3b)) << p.rok;
    }
    const PredaniPodani::PoleFormulare pole = podani::PoleM5461(vyuctovani(), 2023);
    EXPECT_EQ(hodnota(pole, "Jmeno"), QStringLiteral("Dvořák Jiří"));
    EXPECT_EQ(hodnota(pole, "RC"), QStringLiteral("850305/1234"));
    EXPECT_EQ(hodnota(pole, "Adresa"), QStringLiteral("Tábor, Husova 7"));
    EXPECT_EQ(hodnota(pole, "R22"), QStringLiteral("25840"));
    EXPECT_EQ(hodnota(pole, "R31b"), QStringLiteral("0"));
    EXPECT_EQ(hodnota(pole, "Dne"), QStringLiteral("15.02.2024"));
    // Guards the length of the list, so a field added or dropped is noticed even when no check
    // above names it.
    EXPECT_EQ(pole.size(), 38u);

    QVariantMap bezRc = vyuctovani();
    // A birth number of nothing but spaces counts as missing, and the date of birth takes its
    // place in the output.
    bezRc[QStringLiteral("RodCis")] = QStringLiteral("  ");
    bezRc[QStringLiteral("DatNar")] = QDate(1990, 3, 5);
    bezRc[QStringLiteral("Prijmeni")] = QStringLiteral("Malá & syn");
    // Two settlements go into one file: a single <fields> element, with each field name repeated
    // for each settlement, hence Dne twice.
    const QString x = codepage::decode(podani::XfdfM5461({vyuctovani(), bezRc}, 2023), "CP1250");
    EXPECT_TRUE(x.contains(QStringLiteral("href=\"M5461_27.pdf\"")));
    EXPECT_EQ(x.count(QStringLiteral("<fields>")), 1);
    EXPECT_EQ(x.count(QStringLiteral("name=\"Dne\"")), 2);
    EXPECT_TRUE(x.contains(QStringLiteral("<value>850305/1234</value>")));
    EXPECT_TRUE(x.contains(QStringLiteral("<value>05.03.1990</value>")));
    EXPECT_TRUE(x.contains(QStringLiteral("Malá &amp; syn")));
    EXPECT_TRUE(x.contains(QStringLiteral("original=\"BBFE5043B4B9B28253609911A245DA7E\"")));
    // No settlements still give a file that names the form of the year.
    const QString prazdny = codepage::decode(podani::XfdfM5461({}, 2024), "CP1250");
    EXPECT_TRUE(prazdny.contains(QStringLiteral("M5461_28.pdf")));
    // The space after "<field" matters: without it the text would also match the <fields> element.
    EXPECT_FALSE(prazdny.contains(QStringLiteral("<field ")));
}

}   // namespace formularm5461test
