/*
 * Decides what a print of the invoice book is and in which language it goes out, and reads the
 * data for both. NactiZemiAJazyk() supplies the codes NabidkaJazyka() works from, and
 * JazykZVolby() turns the user's answer into the result. NaplnPreceneni() fills the table for the
 * revaluation print.
 */
#include "accounting/faktury/tiskfv.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace fv {

// Some names are matched whole, others by prefix, all case-sensitively: TKNPOH12 gives Pohledavky,
// while TKNPOH02 matches nothing and falls back to Kniha.
TiskKnihyFV VariantaTisku(const QString& nazevSestavy)
{
    const QString n = nazevSestavy;
    if (n == QLatin1String("TKNPOH01")) return TiskKnihyFV::Faktura;
    if (n.left(7) == QLatin1String("TKNPOH1")) return TiskKnihyFV::Pohledavky;
    if (n == QLatin1String("TKNPOH35")) return TiskKnihyFV::InventuraDopisy;
    if (n == QLatin1String("TKNPOH41")) return TiskKnihyFV::Preceneni;
    if (n == QLatin1String("TKNPOH92")) return TiskKnihyFV::KontrolaRad;
    if (n == QLatin1String("TUPOMIN1")) return TiskKnihyFV::Upominky;
    if (n == QLatin1String("TSKPPL11")) return TiskKnihyFV::PruvodniSeznam;
    if (n.left(4) == QLatin1String("TZAP")) return TiskKnihyFV::NavrhZapoctu;
    if (n.left(8) == QLatin1String("TSKPOKD2")) return TiskKnihyFV::PokladniDoklad;
    return TiskKnihyFV::Kniha;
}

QString PopisVarianty(TiskKnihyFV v)
{
    switch (v) {
    case TiskKnihyFV::Kniha: return QStringLiteral("Kniha");
    case TiskKnihyFV::Faktura: return QStringLiteral("Faktura");
    case TiskKnihyFV::Pohledavky: return QStringLiteral("Pohledávky");
    case TiskKnihyFV::InventuraDopisy: return QStringLiteral("Inventura pohledávek");
    case TiskKnihyFV::Preceneni: return QStringLiteral("Přecenění pohledávek");
    case TiskKnihyFV::KontrolaRad: return QStringLiteral("Kontrola číselné řady");
    case TiskKnihyFV::Upominky: return QStringLiteral("Upomínky");
    case TiskKnihyFV::PruvodniSeznam: return QStringLiteral("Průvodní seznam");
    case TiskKnihyFV::NavrhZapoctu: return QStringLiteral("Návrh na zápočet");
    case TiskKnihyFV::PokladniDoklad: return QStringLiteral("Pokladní doklad");
    }
    // Reached only by a value outside the enum.
    return {};
}

// Country "SK" without a language offers CZ, EN and SK with SK preselected; country "DE" with
// language "EN" offers CZ and EN with EN preselected. Language "CZ" set explicitly is still asked
// about.
VolbaJazyka NabidkaJazyka(bool vychozi, const QString& kodZeme, const QString& jazykDok)
{
    VolbaJazyka v;
    if (vychozi) {
        v.vysledek = QStringLiteral("?");
        return v;
    }
    QString zeme = kodZeme.trimmed();
    if (zeme.isEmpty()) zeme = QStringLiteral("CZ");
    QString jazyk = jazykDok.trimmed();
    // A Czech customer without a language of its own gets the default template unasked.
    if (jazyk.isEmpty() && zeme == QLatin1String("CZ")) return v;
    // The country code stands in for the missing language.
    if (jazyk.isEmpty()) jazyk = zeme;
    // The customer's language joins the offer unless it is one of the items
    // already (the whole code: "C" or "N" is no item of "CZ,EN").
    v.nabidka = {QStringLiteral("CZ"), QStringLiteral("EN")};
    if (!v.nabidka.contains(jazyk)) v.nabidka << jazyk;
    v.predvybrany = jazyk;
    v.zeptat = true;
    return v;
}

// A cancelled, blank or "CZ" choice gives "?", the same result NabidkaJazyka() sets for the
// default.
QString JazykZVolby(const QString& zvoleny, bool zruseno)
{
    const QString z = zvoleny.trimmed();
    if (zruseno || z.isEmpty() || z == QLatin1String("CZ")) return QStringLiteral("?");
    return z;
}

ZemeAJazyk NactiZemiAJazyk(db::Transaction& tr, int64_t faktura)
{
    // The left join keeps an invoice whose name has no row in H031. Only the first row is read.
    db::Query q(tr, QStringLiteral("select H023.KodZeme, H031.JazykDok"
                                   "  from H023 left join H031 on H031.Nazev = H023.Nazev"
                                   " where H023.Faktura = :Faktura"));
    q.ParamByName(QStringLiteral("Faktura")).setInteger(faktura);
    q.ExecQuery();
    // Two empty codes count as a Czech customer without a language, so no question follows.
    if (q.Eof()) return {};
    return {q.field(0).AsString(), q.field(1).AsString()};
}

void NaplnPreceneni(db::Transaction& tr, MemTable& cil, int rok)
{
    // The left join keeps a revaluation row even when its invoice head is not found; VARSYM and
    // the other head fields are then null. Rows of all currencies of the year are taken.
    db::Query q(tr, QStringLiteral("select H078.*, H023.NAZEV, H023.FAKTURA as VARSYM, H023.ICO, H023.DIC,"
                                   "       H023.FAKTCELK, H023.DATVYST, H023.DATDPH, H023.DATSPLAT"
                                   "  from H078 left join H023 on H023.FAKTURA = H078.FAKTURA"
                                   " where (H078.ROK = :ROK)"
                                   " order by H078.FAKTURA"));
    q.ParamByName(QStringLiteral("ROK")).setInteger(rok);
    q.ExecQuery();
    NaplnZDotazu(cil, q);
}

} // namespace fv
