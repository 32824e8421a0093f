/*
 * Fills in the starting values of a new order line and works out line totals and the sums of the
 * whole order. A line's value comes from one rule that gives nothing when the product is out of
 * range, and both summing methods feed their lines through prictiRadekV, so they add up alike.
 * SectiRadkyV walks the table itself and stores totals that differ, while SectiZobrazeneRadkyV
 * reads the shown rows by index and changes nothing. Columns a table lacks are skipped on writing
 * and read as a default Currency.
 */
#include "stock/objednavkyv/radkyobjednavkyv.h"
#include <QVariant>
#include "documents/obchod/radekpolozky.h"
#include "documents/pravidladph.h"
#include "platform/memtable/memtable.h"

namespace stock::objednavkyv {

namespace {

// A null value clears the field instead of being set as a value.
void nastavRV(MemTable& t, const char* pole, const QVariant& v)
{
    const QString jmeno = QLatin1String(pole);
    if (!t.hasField(jmeno)) return;
    if (v.isNull()) t.FieldByName(jmeno).Clear();
    else t.FieldByName(jmeno).setValue(v);
}

Currency castkaRV(const MemTable& t, const char* pole)
{
    const QString jmeno = QLatin1String(pole);
    return t.hasField(jmeno) ? t.CastkaPole(jmeno) : Currency();
}

} // namespace

void ZacniRadekV(MemTable& r, const NovyRadekV& n)
{
    nastavRV(r, "RADEVCIS", n.radek);
    // Without a warehouse the column is left untouched, not cleared, so a digit being typed there
    // is not lost.
    if (n.sklad) nastavRV(r, "SKLAD", *n.sklad);
    // The quantity stays unset until it is typed: a line whose quantity was
    // never given is refused at the write.
    for (const char* p : {"CENA", "PCENA", "ZUST", "OBJV", "OBJP", "OBJX", "MIN1", "MAX1", "PROD"})
        nastavRV(r, p, QVariant::fromValue(Currency()));
    if (n.termin.isValid()) nastavRV(r, "TERMINB", n.termin);
}

bool PrazdnyRadekV(const MemTable& r) { return obchod::PrazdnyRadekDokladu(r); }

std::optional<Currency> CelkemRadkuV(Currency mnoz, Currency cena) { return doklad::HodnotaMnozstvi(mnoz, cena); }

namespace {

// One line into the sums: its quantity, the values at its prices, weight and volume.
void prictiRadekV(SouctyRadkuV& s, Currency m, const std::optional<Currency>& celkem, Currency pcena, Currency pcenad,
                  Currency vaha, Currency objem)
{
    // The call stands left of `&& vse` so that it runs even after an earlier value failed; the
    // other way round, a failed CENA would keep PCENA and PCENAD out of their sums. A line with
    // several failed values still counts once in `mimoRozsah`.
    bool vse = doklad::PrictiKSouctu(s.cena, celkem);
    vse = doklad::PrictiKSouctu(s.pcena, doklad::HodnotaMnozstvi(m, pcena)) && vse;
    vse = doklad::PrictiKSouctu(s.pcenad, doklad::HodnotaMnozstvi(m, pcenad)) && vse;
    if (!vse) ++s.mimoRozsah;
    s.mnoz = s.mnoz + m;
    s.vaha = s.vaha + m * vaha;
    s.objem = s.objem + m * objem;
}

// Anything shown that is not a Currency, such as an empty cell, counts as a default Currency.
Currency zobrazenaCastkaRV(const MemTable& t, int radek, const char* pole)
{
    const int f = t.fieldIndex(QLatin1String(pole));
    if (f < 0) return Currency();
    const QVariant v = t.shownValueAt(radek, f);
    return v.userType() == qMetaTypeId<Currency>() ? v.value<Currency>() : Currency();
}

} // namespace

SouctyRadkuV SectiRadkyV(MemTable& r)
{
    SouctyRadkuV s;
    for (r.First(); !r.Eof(); r.Next()) {
        const Currency m = castkaRV(r, "MNOZ");
        const std::optional<Currency> celkem = CelkemRadkuV(m, castkaRV(r, "CENA"));
        // Only a line whose stored total differs is edited and posted; a total out of range leaves
        // CENACELK as it was.
        if (celkem && castkaRV(r, "CENACELK") != *celkem) {
            if (r.state() == MemTable::State::Browse) r.Edit();
            nastavRV(r, "CENACELK", QVariant::fromValue(*celkem));
            r.Post();
        }
        prictiRadekV(s, m, celkem, castkaRV(r, "PCENA"), castkaRV(r, "PCENAD"), castkaRV(r, "VAHA"), castkaRV(r, "OBJEM"));
    }
    return s;
}

SouctyRadkuV SectiZobrazeneRadkyV(const MemTable& r)
{
    SouctyRadkuV s;
    for (int i = 0; i < r.shownRowCount(); ++i) {
        const Currency m = zobrazenaCastkaRV(r, i, "MNOZ");
        prictiRadekV(s, m, CelkemRadkuV(m, zobrazenaCastkaRV(r, i, "CENA")), zobrazenaCastkaRV(r, i, "PCENA"),
                     zobrazenaCastkaRV(r, i, "PCENAD"), zobrazenaCastkaRV(r, i, "VAHA"), zobrazenaCastkaRV(r, i, "OBJEM"));
    }
    return s;
}

} // namespace stock::objednavkyv
