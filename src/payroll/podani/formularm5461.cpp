/*
 * Turns stored annual settlement rows into XFDF data for the official PDF form. Each row becomes a
 * list of pairs of form field and text, amounts and dates already formatted, and the lists of all
 * rows are joined into one before they are handed over with the name of the form file. The tax
 * year steers both the edition of the form and what its R3 fields hold, so one call serves rows of
 * one year.
 */
#include "payroll/podani/formularm5461.h"
#include <QDate>
#include "payroll/podani/zapisovac.h"

namespace podani {

namespace {

// A value already held as Currency is used directly, anything else is parsed from its text. A
// missing column or an unreadable text counts as a zero amount, so the field is filled all the
// same.
QString castka(const QVariantMap& r, const char* pole)
{
    const QVariant x = r.value(QLatin1String(pole));
    const QString t = x.metaType() == QMetaType::fromType<Currency>() ? Castka(x.value<Currency>())
                                                                      : Castka(Currency::parse(x.toString()).value_or(Currency()));
    return t;
}

QString text(const QVariantMap& r, const char* pole) { return r.value(QLatin1String(pole)).toString().trimmed(); }

// The birth number with its slash; a person without one by the date of birth.
QString rodneCislo(const QVariantMap& r)
{
    // The stored number is taken as digits without a slash: "8001011234" becomes "800101/1234",
    // and a nine-digit one keeps three digits behind the slash.
    const QString rc = text(r, "RodCis");
    if (rc.isEmpty()) {
        const QDate d = r.value(QStringLiteral("DatNar")).toDate();
        return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    }
    return rc.left(6) + QLatin1Char('/') + rc.mid(6, 4);
}

}   // namespace

// Years up to 2014 share edition 19, then 2015 gives 20 and 2021 gives 26. 2022 and 2023 keep the
// initial 27, 2024 gives 28, and from 2026 on it stays at 30 until the cap is raised for a newer
// form.
QString FormularM5461(int rok)
{
    // the ministry's edition of the form for the tax year
    int vydani = 27;
    if (rok <= 2014) vydani = 19;
    else if (rok <= 2021) vydani = 20 + (rok - 2015);
    else if (rok >= 2024) vydani = 28 + std::min(rok, 2026) - 2024;
    return QStringLiteral("M5461_%1.pdf").arg(vydani);
}

PredaniPodani::PoleFormulare PoleM5461(const QVariantMap& r, int rok)
{
    PredaniPodani::PoleFormulare p;
    auto pole = [&](const char* nazev, const QString& hodnota) { p.emplace_back(QLatin1String(nazev), hodnota); };
    pole("Jmeno", text(r, "Prijmeni") + QLatin1Char(' ') + text(r, "Jmeno"));
    pole("RC", rodneCislo(r));
    pole("Adresa", text(r, "Mesto") + QStringLiteral(", ") + text(r, "Ulice") + QLatin1Char(' ') + text(r, "CP"));
    pole("PSC", text(r, "PSC"));
    pole("R1", castka(r, "Zaklad"));
    pole("R2", castka(r, "Pojistne"));
    // R3 is added twice and the order of the two counts. Up to 2020 both hold DZD, for 2021 both
    // are "0", and from 2022 the first is "0" and the second holds SlevaExek.
    const QString r3 = rok <= 2020 ? castka(r, "DZD") : QStringLiteral("0");
    pole("R3", r3);
    pole("R3", rok >= 2022 ? castka(r, "SlevaExek") : r3);
    // Form field on the left, settlement column on the right. Every column listed here goes
    // through castka, so only amounts belong in the table.
    const char* zbytek[][2] = {{"R4", "Dary"}, {"R5", "Uroky"}, {"R6", "Penzijni"}, {"R7", "Zivotni"}, {"R8", "Odbory"},
                               {"R9", "Zkousky"}, {"R10", "NezdCelk"}, {"R11", "SnizZakl"}, {"R12", "Dan"},
                               {"R13", "SlevaPopl"}, {"R14", "SlevaManz"}, {"R15", "SlevaInvC"}, {"R16", "SlevaInvP"},
                               {"R17", "SlevaZTPP"}, {"R18", "SlevaStud"}, {"R19", "SlevaCelk"}, {"R20", "DanPoSl"},
                               {"R21", "Zaloha"}, {"R22", "Preplatek"}, {"R23", "DZNarok"}, {"R24", "DZSleva"},
                               {"R25", "DZBonus"}, {"R26", "ZuctDanPo"}, {"R27", "ZuctRozdil"}, {"R28", "VyplBonus"},
                               {"R29", "RozdBonus"}, {"R30", "DoplZuct"}, {"R31a", "PrepNaDani"}, {"R31b", "DoplBonusu"}};
    for (const auto& [nazev, sloupec] : zbytek) pole(nazev, castka(r, sloupec));
    const QDate dne = r.value(QStringLiteral("Datum")).toDate();
    pole("Dne", dne.isValid() ? dne.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    return p;
}

QByteArray XfdfM5461(const QList<QVariantMap>& radky, int rok)
{
    PredaniPodani::PoleFormulare vse;
    // The same field names recur for each settlement, so the rows are told apart only by their
    // order in the list.
    for (const QVariantMap& r : radky)
        for (auto& x : PoleM5461(r, rok)) vse.push_back(std::move(x));
    return PredaniPodani::Xfdf(vse, FormularM5461(rok), false,
                               {QStringLiteral("BBFE5043B4B9B28253609911A245DA7E"), QStringLiteral("4D11D7DFA3B8F047B2A74906EEAE29D8")});
}

}   // namespace podani
