#include "stock/objednavkyv/radkyobjednavkyv.h"
#include <QVariant>
#include "documents/pravidladph.h"
#include "platform/memtable/memtable.h"

namespace stock::objednavkyv {

namespace {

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
    if (n.sklad) nastavRV(r, "SKLAD", *n.sklad);
    // The quantity stays unset until it is typed: a line whose quantity was
    // never given is refused at the write.
    for (const char* p : {"CENA", "PCENA", "ZUST", "OBJV", "OBJP", "OBJX", "MIN1", "MAX1", "PROD"})
        nastavRV(r, p, QVariant::fromValue(Currency()));
    if (n.termin.isValid()) nastavRV(r, "TERMINB", n.termin);
}

bool PrazdnyRadekV(const MemTable& r)
{
    for (const char* pole : {"CISLO", "NAZEV", "POPIS", "POZNAMKA2"}) {
        const QString jmeno = QLatin1String(pole);
        if (r.hasField(jmeno) && !r.FieldByName(jmeno).AsString().trimmed().isEmpty()) return false;
    }
    return true;
}

std::optional<Currency> CelkemRadkuV(Currency mnoz, Currency cena) { return doklad::HodnotaMnozstvi(mnoz, cena); }

SouctyRadkuV SectiRadkyV(MemTable& r)
{
    SouctyRadkuV s;
    for (r.First(); !r.Eof(); r.Next()) {
        const Currency m = castkaRV(r, "MNOZ");
        const std::optional<Currency> celkem = CelkemRadkuV(m, castkaRV(r, "CENA"));
        if (celkem && castkaRV(r, "CENACELK") != *celkem) {
            if (r.state() == MemTable::State::Browse) r.Edit();
            nastavRV(r, "CENACELK", QVariant::fromValue(*celkem));
            r.Post();
        }
        bool vse = doklad::PrictiKSouctu(s.cena, celkem);
        vse = doklad::PrictiKSouctu(s.pcena, doklad::HodnotaMnozstvi(m, castkaRV(r, "PCENA"))) && vse;
        vse = doklad::PrictiKSouctu(s.pcenad, doklad::HodnotaMnozstvi(m, castkaRV(r, "PCENAD"))) && vse;
        if (!vse) ++s.mimoRozsah;
        s.mnoz = s.mnoz + m;
        s.vaha = s.vaha + m * castkaRV(r, "VAHA");
        s.objem = s.objem + m * castkaRV(r, "OBJEM");
    }
    return s;
}

} // namespace stock::objednavkyv
