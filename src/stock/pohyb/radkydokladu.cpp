// Work on the lines of a stock document being edited that needs no window.
#include "stock/pohyb/radkydokladu.h"
#include <cstdint>
#include <exception>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"

namespace stock::pohyb {

// The total comes from one unit price and one combined multiply and divide, so nothing is rounded
// between the two. With mnoz 2.5 and a unit price of 10 the product is 25.00; the unit "%" puts
// another 100 into the divisor and gives 0.25. An absent cenaCelk means that the amount did not
// fit, which is not the same as a total of zero.
CenaCelkRadku CenaCelkovaRadku(const VstupCenyCelk& v)
{
    CenaCelkRadku r;
    const QString typ = v.typ.trimmed();
    Currency cena = v.cena;
    // The item's price is handed back in r.cena before the product is tried, so the caller
    // receives it even when the total is left out.
    if (typ == QLatin1String("VY") && v.typCenyP.trimmed() == QLatin1String("9")) {
        cena = v.s010Cena;
        r.cena = cena;
    }
    // SP counts as a sale except at price type "7", where it falls back to the purchase price like
    // the remaining classes.
    const bool prodejni = typ == QLatin1String("PR") || typ == QLatin1String("SM") || typ == QLatin1String("PV")
                          || typ == QLatin1String("IN")
                          || (typ == QLatin1String("SP") && v.typCeny.trimmed() != QLatin1String("7"));
    const Currency jednotkova = prodejni ? v.pcena : cena;
    // Exactly, checked against what an amount holds. Rounded half away from zero to ten-thousandths first,
    // then to hundredths.
    int64_t delitel = Currency::Scale;
    if (v.mj.trimmed() == QLatin1String("%")) delitel *= 100;
    const std::optional<Currency> podil = Currency::checkedMulDiv(v.mnoz, jednotkova.raw(), delitel);
    if (!podil) return r;
    r.cenaCelk = Zaokrouhli(-2, *podil);
    return r;
}

// An absent result tells the caller that there is nothing to change; an empty string is a real
// result, given when the description was exactly `text`. The comparison is case-sensitive.
std::optional<QString> PopisBezTextu(const QString& popis, const QString& text)
{
    if (text.isEmpty() || !popis.contains(text)) return std::nullopt;
    QString p = popis;
    p.remove(text);
    return p;
}

void NactiUdajePolozek(MemTable& radky)
{
    if (!radky.isActive()) return;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    // The inner join gives a row only when both the card and the item exist. The second query
    // needs no warehouse and serves lines whose item has no card there. Both are built once and
    // run again for each line with new parameters.
    db::Query karta(tr, QStringLiteral(
                            "select K.Sklad, K.Cislo, K.Nazev, K.Popis, K.MJ, K.Zust, K.KZust, K.PNZust, K.PCena, K.PCenaD,"
                            "       K.PoslPrumC, K.MnozRez, P.Cena as S010Cena, P.SK, P.DRUH, P.TYP1, P.TYP2, P.TYPD,"
                            "       P.RABAT, P.KATSLEV, P.STAT1, P.STAT3, P.VAHA, P.OBJEM, P.KOEFMJ, P.ROZBAL, P.CarKod, P.InfoA"
                            "  from S011 K join S010 P on P.Cislo = K.Cislo"
                            " where K.Sklad = :Sklad and K.Cislo = :Cislo"));
    db::Query polozka(tr, QStringLiteral(
                              "select Cena as S010Cena, SK, DRUH, TYP1, TYP2, TYPD, RABAT, KATSLEV, STAT1, STAT3, VAHA,"
                              "       OBJEM, KOEFMJ, ROZBAL, CarKod, InfoA"
                              "  from S010"
                              " where Cislo = :Cislo"));
    const int fSklad = radky.fieldIndex(QStringLiteral("SKLAD"));
    const int fCislo = radky.fieldIndex(QStringLiteral("CISLO"));
    // Without both key columns no line can be matched, so the table is left untouched and its
    // position unchanged.
    if (fSklad < 0 || fCislo < 0) return;
    // By position: a post may move a line within a sorted table.
    for (int i = 1; i <= radky.RecordCount(); ++i) {
        radky.setRecNo(i);
        const int sklad = radky.field(fSklad).AsInteger();
        const QString cislo = radky.field(fCislo).AsString().trimmed();
        if (cislo.isEmpty()) continue;
        // The try block stands inside the loop so that an exception costs one line and not the
        // rest of the document.
        try {
            karta.Close();
            karta.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
            karta.ParamByName(QStringLiteral("Cislo")).setString(cislo);
            karta.ExecQuery();
            db::Query* zdroj = &karta;
            // The item query runs only when the card query came back empty; zdroj stays null when
            // that one is empty too.
            if (karta.Eof()) {
                polozka.Close();
                polozka.ParamByName(QStringLiteral("Cislo")).setString(cislo);
                polozka.ExecQuery();
                zdroj = polozka.Eof() ? nullptr : &polozka;
            }
            if (!zdroj) continue;
            // Editing starts only once a source row is known, so a line with neither card nor item
            // never leaves browse.
            radky.Edit();
            KopirujZDotazu(radky, *zdroj);
            // A refused post leaves the line in edit; cancelling restores its values and lets the
            // next setRecNo start from a settled line.
            if (!radky.Post()) radky.Cancel();
        } catch (const std::exception&) {
            // The line stays as it was; the others go on.
            if (radky.state() != MemTable::State::Browse) radky.Cancel();
        }
    }
    karta.Close();
    polozka.Close();
    radky.First();
}

} // namespace stock::pohyb
