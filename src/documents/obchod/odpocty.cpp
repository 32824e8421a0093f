/*
 * Reads the invoice lines in one pass, sums the advance deductions by rate slot and the bases of
 * four further VAT types, and then computes VAT from the finished sums. It moves the table's own
 * cursor, so a caller that needs its row must remember it.
 */
#include "documents/obchod/odpocty.h"
#include <QList>
#include <QPair>
#include <QString>
#include "platform/memtable/memtable.h"
#include "documents/pravidladph.h"

OdpoctyFaktury VypocetOdpoctu1(MemTable& radky)
{
    OdpoctyFaktury o;
    // The advance's rate slot by the VAT type of its line.
    const auto slot = [](const QString& typ) -> int {
        static const QList<QPair<QString, int>> sloty = {{"215", 1}, {"210", 2}, {"218", 3}, {"213", 4},
                                                          {"219", 6}, {"216", 7}, {"211", 8}};
        for (const auto& s : sloty)
            if (s.first == typ) return s.second;
        // Slot 0 means the type has no slot, which sends the line on to the tests for "530" and
        // "009".
        return 0;
    };
    for (radky.First(); !radky.Eof(); radky.Next()) {
        const QString typ = radky.FieldByName(QStringLiteral("TYPDPH")).AsString().trimmed();
        const Currency zaklad = radky.FieldByName(QStringLiteral("KCBD")).AsCurrency();
        if (radky.FieldByName(QStringLiteral("DRUH")).AsString().trimmed() == QLatin1String("A")) {
            // The tax is the quantity times the gap between the two prices: -1 × (1210 - 1000) =
            // -210, so a deduction adds a negative amount.
            const Currency dan = radky.FieldByName(QStringLiteral("MNOZ")).AsCurrency() *
                                 (radky.FieldByName(QStringLiteral("PCENAD")).AsCurrency() -
                                  radky.FieldByName(QStringLiteral("PCENA")).AsCurrency());
            if (const int s = slot(typ)) {
                o.odecet_KcBD[s] += zaklad;
                o.odecet_KcDPH[s] += dan;
            } else if (typ == QLatin1String("530")) {
                o.odecet_KcBD0 += zaklad;
            } else if (typ == QLatin1String("009")) {
                o.odecet_KcND += zaklad;
            }
        }
        // This stands outside the advance branch, so an advance line of these types also lowers
        // the base of its rate.
        if (typ == QLatin1String("213")) o.kcBD[4] += zaklad;
        else if (typ == QLatin1String("219")) o.kcBD[6] += zaklad;
        else if (typ == QLatin1String("216")) o.kcBD[7] += zaklad;
        else if (typ == QLatin1String("211")) o.kcBD[8] += zaklad;
    }
    const struct { int i; int sazba; } sazby[] = {{4, 19}, {5, 9}, {6, 10}, {7, 14}, {8, 20}};
    for (const auto& s : sazby) o.kcDPH[s.i] = doklad::DPHZakladu(o.kcBD[s.i], Currency::fromInt(s.sazba));
    radky.First();
    return o;
}
