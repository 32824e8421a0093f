/*
 * Fills a document line from the item the user picked. NaplnRadek reads the picked row through a
 * callback, settles the warehouse, copies the item's columns and then adds VAT, the partner's
 * price and the catalogue data. That order matters: the price step reads the rate just written,
 * and the catalogue step may overwrite the resulting price. The table code in k.tabA2 and the
 * TS001 settings decide which columns are filled. The code here does not post the line itself, so
 * that is left to the caller.
 */
#include "documents/obchod/radekpolozky.h"
#include <QSet>
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "books/provadecukonu.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "shared/text/texts.h"
#include "documents/obchod/dphradku.h"
#include "documents/pravidladph.h"
#include "documents/obchod/sluzbyskladu.h"

namespace obchod {

namespace {

bool je(const QString& tab, std::initializer_list<const char*> seznam)
{
    for (const char* s : seznam)
        if (tab == QLatin1String(s)) return true;
    return false;
}

// Writes a column the line table has; others are skipped.
void nastav(MemTable& t, const QString& pole, const QVariant& v)
{
    // An invalid or null value clears the column, so an absent value does not turn into a zero or
    // a blank text.
    if (!t.hasField(pole)) return;
    if (!v.isValid() || v.isNull()) t.FieldByName(pole).Clear();
    else t.FieldByName(pole).setValue(v);
}

QString text(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }

// A stored Currency is taken as it is, which avoids a detour through text or floating point. Other
// values are parsed as text first and converted from a double as the last resort, so null and
// unreadable text both end as zero.
Currency castka(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.canConvert<Currency>() && v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
    if (auto c = Currency::parse(v.toString().trimmed())) return *c;
    return Currency::fromDouble(v.toDouble());
}

Currency castkaRadku(const MemTable& t, const QString& pole)
{
    return t.CastkaPole(pole);
}

QString textRadku(const MemTable& t, const QString& pole)
{
    return t.TextPole(pole);
}

// The setting counts for table S042 alone. It makes the usage marks binding, drops warehouses 5
// and 15 from the choice, and lets a return use warehouse 10.
bool interniObjednavky(const QString& tabA2) { return tabA2 == QLatin1String("S042") && TS001.ObjPVnitro == 9; }

// The item's usage marks: false when the item is refused (the line loses its number).
bool povolitPouziti(MemTable& radky, const QString& poznamka1, const QString& tabA2, TDotazyUkonu& dotazy)
{
    // The marks are sought anywhere in the note and in any letter case, so "Neobjednávat" is
    // caught by NEOBJ.
    const QString p = poznamka1.toUpper();
    if (!p.contains(QLatin1String("NEOBJ")) && !p.contains(QLatin1String("NEVYD")) && !p.contains(QLatin1String("NEPOU")))
        return true;
    // An internal order gets a notice and is refused without a question; on other documents the
    // user may accept the item.
    bool ano = false;
    if (interniObjednavky(tabA2))
        dotazy.Oznameni(QStringLiteral("POZOR ! Položka je označena \"NEPOUŽÍVAT\" !\rMusíte použít náhradu této položky !"));
    else
        ano = dotazy.Otazka(QStringLiteral("POZOR ! Položka je označena \"NEPOUŽÍVAT\" !\rOpravdu chcete použít tuto položku ?"), true);
    if (ano) return true;
    // Just a line already open for editing loses its number. A stored line in Browse state is left
    // as it was.
    if (radky.state() == MemTable::State::Edit || radky.state() == MemTable::State::Insert)
        nastav(radky, QStringLiteral("CISLO"), QString());
    return false;
}

// The warehouse of the item's stock group; true when the line's warehouse was settled here.
bool skladPodleSkupiny(MemTable& radky, const QString& sklady, const QString& tabA2)
{
    // The result tells NaplnRadek whether it may still copy the warehouse of the picked row. False
    // means the group gave no usable list or the table has no SKLAD column.
    QList<int> seznam = SkladyZeSeznamu(sklady);
    const bool interni = interniObjednavky(tabA2);
    // The removal comes before the list is counted: on an internal order "4,5" shrinks to 4, which
    // is then set without asking, and "5,15" becomes empty and leaves the choice to the caller.
    if (interni) seznam.removeIf([](int s) { return s == 5 || s == 15; });
    if (seznam.isEmpty() || !radky.hasField(QStringLiteral("SKLAD"))) return false;
    if (seznam.size() == 1 && seznam.first() > 0) {
        if (radky.FieldByName(QStringLiteral("SKLAD")).AsInteger() != seznam.first())
            radky.FieldByName(QStringLiteral("SKLAD")).setAsInteger(seznam.first());
        return true;
    }
    // The list is written anew from parsed numbers, and the test for an empty list above keeps the
    // query from ending up with "in ()", which is not valid SQL.
    const QString dotaz = QStringLiteral("select Sklad,Nazev from SC04 where Sklad in (") + TextSkladu(seznam) + ")" +
                          (interni ? QStringLiteral(" and (not (Sklad in (5,15)))") : QString()) +
                          QStringLiteral(" order by Sklad");
    uint8_t stav = 0;
    VyberZCiselniku(radky, QStringLiteral("SKLAD"), QStringLiteral("SKLAD"), QStringLiteral("SC04"), dotaz, true, stav);
    // The outcome of the picker is not examined. The warehouse counts as settled even if nothing
    // was chosen, so the picked row's warehouse will not replace it.
    return true;
}

// The VAT class and rate of the line, and for issued invoices its VAT type.
void sazbaDPH(MemTable& radky, const QVariantMap& pol, const KontextRadku& k)
{
    bool cislo = false;
    int trida = text(pol.value(QStringLiteral("TYPD"))).trimmed().toInt(&cislo);
    if (!cislo) trida = 0;
    const QString typPol = text(pol.value(QStringLiteral("TYPDPH"))).trimmed();
    // For H022 the item's VAT type takes part in finding the class, with the class from TYPD
    // passed along.
    if (k.tabA2 == QLatin1String("H022")) trida = TridaVstupuPodleTypu(typPol, trida);
    const TS003Rec& s = *k.S003;
    Currency sazba;
    if (trida == 1) sazba = Currency::fromDouble(s.DPH1);
    else if (trida == 2) sazba = Currency::fromDouble(s.DPH2);
    else if (trida == 8) sazba = Currency::fromDouble(s.DPH3);
    // A class other than 1, 2 or 8 writes a rate of zero, so no rate of a previous item stays on
    // the line.
    nastav(radky, QStringLiteral("SAZBADPH"), QVariant::fromValue(sazba));
    if (k.tabA2 != QLatin1String("H024")) return;
    bool typCislo = false;
    const int t = typPol.toInt(&typCislo);
    // A positive numeric type of the item wins. Blank, non-numeric or zero text such as "000"
    // falls back to the type derived from the class.
    const QString typ = (typCislo && t > 0) ? typPol : TypDPHVystupuPodleTridy(trida);
    nastav(radky, QStringLiteral("TYPDPH"), typ);
    // These two types fix the rate themselves and replace the one written above: with class 0 the
    // rate was zero, yet "420" sets it to DPH2 and "425" to DPH1.
    if (typ == QLatin1String("420")) nastav(radky, QStringLiteral("SAZBADPH"), QVariant::fromValue(Currency::fromDouble(s.DPH2)));
    else if (typ == QLatin1String("425")) nastav(radky, QStringLiteral("SAZBADPH"), QVariant::fromValue(Currency::fromDouble(s.DPH1)));
}

// The partner's price and discount (customer orders, quotations, issued invoices).
Currency cenaZakaznika(MemTable& radky, const QVariantMap& pol, const KontextRadku& k)
{
    const bool objP = k.tabA2 == QLatin1String("S042");
    const bool sDPHObj = objP && TS001.ObjPPCena == 1;
    Currency sleva = castkaRadku(radky, QStringLiteral("PROC"));
    // A discount already on the line has priority; the document's own applies only where the line
    // has none.
    if (sleva.isZero() && k.S003->FUhrSleva > Currency()) sleva = k.S003->FUhrSleva;
    const auto& sluzby = obchod::SluzbySkladu();
    // The stock module says whether this price level includes VAT. Without its function the price
    // in PCENA is the starting one.
    const bool sDPH = sluzby.cenaSDPH && sluzby.cenaSDPH(k.typCeny);
    const Currency p = sDPH ? castkaRadku(radky, QStringLiteral("PCENAD"))
                            : castkaRadku(radky, QStringLiteral("PCENA"));
    // From here on PCENA holds the chosen level price, even if it was read from PCENAD.
    nastav(radky, QStringLiteral("PCENA"), QVariant::fromValue(p));
    if (sDPHObj) nastav(radky, QStringLiteral("PCENAD"), QVariant::fromValue(p));
    // The line's own column has priority; the item's data serves tables that lack the column.
    const QString kat = radky.hasField(QStringLiteral("KATSLEV")) ? textRadku(radky, QStringLiteral("KATSLEV"))
                                                                 : text(pol.value(QStringLiteral("KATSLEV")));
    const QString stat1 = radky.hasField(QStringLiteral("STAT1")) ? textRadku(radky, QStringLiteral("STAT1"))
                                                                 : text(pol.value(QStringLiteral("STAT1")));
    const int sklad = radky.hasField(QStringLiteral("SKLAD")) ? radky.FieldByName(QStringLiteral("SKLAD")).AsInteger() : 0;
    // Without the stock module's price rules the level price stands.
    Currency dcena = sluzby.dealerCena
                         ? sluzby.dealerCena(p, sklad, textRadku(radky, QStringLiteral("CISLO")).trimmed(), kat, stat1,
                                             *k.S003, sleva, castkaRadku(radky, QStringLiteral("SAZBADPH")), false)
                         : p;
    // This is written after the price rule has run, so the line and the discount step below work
    // with the same value of the discount.
    nastav(radky, QStringLiteral("PROC"), QVariant::fromValue(sleva));
    const QString prodejni = sDPHObj ? QStringLiteral("PCENAD") : QStringLiteral("PCENA");
    // Three outcomes are told apart: exactly -1 empties the selling price, a positive result
    // becomes the selling price, and anything else falls back to the level price.
    if (dcena == Currency::fromInt(-1)) {
        // a level price of nothing: the user fills the selling price in
        dcena = Currency();
        nastav(radky, QStringLiteral("PCENA"), QVariant::fromValue(Currency()));
        if (sDPHObj) nastav(radky, QStringLiteral("PCENAD"), QVariant::fromValue(Currency()));
    } else if (dcena > Currency()) {
        nastav(radky, prodejni, QVariant::fromValue(dcena));
    } else {
        dcena = p;
    }
    // DCENA records the price before the discount below is taken off, and the same value is
    // returned to the caller.
    nastav(radky, QStringLiteral("DCENA"), QVariant::fromValue(dcena));
    if (!sleva.isZero()) {
        // the discounted price to the firm's price steps; a price the discount
        // would take out of range stays as it is
        const Currency cena = castkaRadku(radky, QStringLiteral("PCENA"));
        const Currency po =
            doklad::CenaPoSleve(cena, sleva, doklad::PoStupnichCen({TS001.ZaokPC0, TS001.ZaokPC1, TS001.ZaokPC2}))
                .value_or(cena);
        nastav(radky, QStringLiteral("PCENA"), QVariant::fromValue(po));
        if (sDPHObj) nastav(radky, QStringLiteral("PCENAD"), QVariant::fromValue(po));
    }
    return dcena;
}

// One row of the partner's or supplier's catalogue of the item.
bool katalog(const QString& sql, const QString& cislo, int cisDod, QVariantMap& out)
{
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ParamByName(QStringLiteral("CISDOD")).setInteger(cisDod);
    q.ExecQuery();
    // No row leaves the output map untouched, so the callers can tell a missing entry by the
    // result alone.
    if (q.Eof()) return false;
    // Keys are stored in capitals, so a column selected as Cena1 has to be looked up as CENA1.
    for (int i = 0; i < q.fieldCount(); ++i) out.insert(q.field(i).name().toUpper(), q.field(i).AsVariant());
    return true;
}

// The two prices passed in are those the line had before the item was copied into it, which lets
// this last step put them back.
void katalogy(MemTable& radky, const KontextRadku& k, Currency pcena, Currency pcenad)
{
    const QString cislo = textRadku(radky, QStringLiteral("CISLO")).trimmed();
    if (je(k.tabA2, {"S042", "S046"})) {
        if (TS001.ObjPOdbCis > 0) {
            QVariantMap r;
            // The setting picks both the partner and the column: 1 takes KATALOG of the document's
            // partner, while a higher value takes TYPOZN of the partner in TS001.Dod1.
            const int dod = TS001.ObjPOdbCis == 1 ? k.S003->CisDod : TS001.Dod1;
            if (katalog(QStringLiteral("SELECT KATALOG, TYPOZN FROM S013 WHERE (CISLO = :CISLO) AND (CISDOD = :CISDOD)"),
                        cislo, dod, r)) {
                const QString v = text(r.value(TS001.ObjPOdbCis == 1 ? QStringLiteral("KATALOG") : QStringLiteral("TYPOZN")));
                if (!v.trimmed().isEmpty()) nastav(radky, QStringLiteral("POZNAMKA3"), v);
            }
        }
        // A blocked price or a line marked "W" keeps the prices it had, whatever the item and the
        // discount gave.
        if (k.blokPCena || textRadku(radky, QStringLiteral("ZMENA")) == QLatin1String("W")) {
            nastav(radky, QStringLiteral("PCENA"), QVariant::fromValue(pcena));
            nastav(radky, QStringLiteral("PCENAD"), QVariant::fromValue(pcenad));
        }
    } else if (k.tabA2 == QLatin1String("S044")) {
        QVariantMap r;
        if (katalog(QStringLiteral("select KATALOG, TYPOZN, Cena1, Cena2 from S013 where (CISLO = :CISLO) and (CISDOD = :CISDOD)"),
                    cislo, k.S003->CisDod2, r)) {
            nastav(radky, QStringLiteral("POZNAMKA3"), r.value(QStringLiteral("TYPOZN")));
            // A catalogue price of zero or less leaves the item's own CENA in place. The two
            // columns around it have no such test, so an empty catalogue value clears them.
            if (castka(r.value(QStringLiteral("CENA1"))) > Currency()) nastav(radky, QStringLiteral("CENA"), r.value(QStringLiteral("CENA1")));
            nastav(radky, QStringLiteral("CENACM"), r.value(QStringLiteral("CENA2")));
        }
    }
}

} // namespace

QList<int> SkladyZeSeznamu(const QString& seznam)
{
    QList<int> out;
    for (const QString& s : seznam.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = s.trimmed().toInt(&ok);
        // Entries that are not whole numbers are dropped and repeats are kept once, in the order
        // of first appearance: "5, 10,x,5" gives 5 and 10.
        if (ok && !out.contains(n)) out << n;
    }
    return out;
}

QString TextSkladu(const QList<int>& sklady)
{
    QStringList t;
    for (int s : sklady) t << QString::number(s);
    return t.join(QLatin1Char(','));
}

QString PovoleneSklady(const QString& tabA2, bool navratka)
{
    QList<int> s = SkladyZeSeznamu(TS001.ObjPSklady);
    // An empty list must stay empty: adding 10 to it would turn a missing setting into a
    // restriction to that single warehouse.
    if (interniObjednavky(tabA2) && navratka && !s.isEmpty() && !s.contains(10)) s << 10;
    return TextSkladu(s);
}

QVariantMap NactiPolozku(const QString& cislo)
{
    QVariantMap out;
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select SK,DRUH,TYP1,TYP2,TYPD,TYPDPH,KATSLEV,STAT1,VAHA,OBJEM,CENA,PCENA,PCENAD,STAT2,STAT3,"
                                  "CISDOD,UCETPOL,DP,Stred,Anal,Vykon,KodPP,Poznamka1,Poznamka2  from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.left(15));
    q.ExecQuery();
    // An unknown number gives an empty map. NaplnRadek relies on this when it asks whether a key
    // is present before it writes a column.
    if (q.Eof()) return out;
    for (int i = 0; i < q.fieldCount(); ++i) out.insert(q.field(i).name().toUpper(), q.field(i).AsVariant());
    return out;
}

bool PrazdnyRadekDokladu(const MemTable& radky)
{
    // Only these four columns decide, so a line holding just a quantity or a price still counts as
    // empty. A column the table lacks counts as blank.
    for (const char* pole : {"CISLO", "NAZEV", "POPIS", "POZNAMKA2"}) {
        const QString jmeno = QLatin1String(pole);
        if (radky.hasField(jmeno) && !radky.FieldByName(jmeno).AsString().trimmed().isEmpty()) return false;
    }
    return true;
}

// The flag vyplneno is set at the very end, so a refused item or a declined overwrite returns
// without it. The record k.S003 must be present, because the VAT step reads it for every table.
VysledekRadku NaplnRadek(MemTable& radky, const CteniPole& radek, KontextRadku& k, TDotazyUkonu& dotazy)
{
    VysledekRadku v;
    v.ukazPDP = k.ukazPDP;
    const QString tab = k.tabA2;
    if (!povolitPouziti(radky, text(radek(QStringLiteral("POZNAMKA1"))), tab, dotazy)) return v;
    // A line in Browse state is already stored, so the user confirms the overwrite before it is
    // opened; a line being typed is filled without a question.
    if (radky.state() == MemTable::State::Browse) {
        if (!dotazy.Otazka(QStringLiteral("Opravdu přepsat položku ?"), true)) return v;
        radky.Edit();
        if (tab == QLatin1String("S042") && textRadku(radky, QStringLiteral("VYKON")) == QLatin1String("**"))
            nastav(radky, QStringLiteral("VYKON"), QStringLiteral("OP"));
    }
    const bool skladDan = skladPodleSkupiny(radky, text(radek(QStringLiteral("SKLADY"))).trimmed(), tab);
    // These must be read before the copying loop below, which overwrites both columns with the
    // item's prices.
    const Currency pcena0 = castkaRadku(radky, QStringLiteral("PCENA")), pcenad0 = castkaRadku(radky, QStringLiteral("PCENAD"));
    // The picked row's warehouse is used only if the item's group has not already settled one.
    if (k.kartySkladu && k.druhHledani < 9 && !skladDan) nastav(radky, QStringLiteral("SKLAD"), radek(QStringLiteral("SKLAD")));
    for (const char* p : {"CISLO", "NAZEV", "POPIS", "MJ", "CENA", "PCENA", "PCENAD"})
        nastav(radky, QLatin1String(p), radek(QLatin1String(p)));
    if (interniObjednavky(tab)) nastav(radky, QStringLiteral("INFO8"), radek(QStringLiteral("INFO8")));
    if (tab == QLatin1String("S042")) {
        // EVIDMJ keeps the item's own unit, since MJ may be replaced just below.
        nastav(radky, QStringLiteral("EVIDMJ"), radek(QStringLiteral("MJ")));
        // A replacement unit needs a coefficient other than zero. With setting 1, an item in KG
        // with a weight of 2.5 and no KOEFMJ is changed to "ks"; with setting 2 only the
        // alternative unit is considered.
        if (TS001.ObjPAltMJ == 1) {
            if (!castka(radek(QStringLiteral("KOEFMJ"))).isZero()) nastav(radky, QStringLiteral("MJ"), radek(QStringLiteral("BALMJ")));
            else if (!castka(radek(QStringLiteral("VAHA"))).isZero() && text(radek(QStringLiteral("MJ"))).trimmed().toUpper() == QLatin1String("KG"))
                nastav(radky, QStringLiteral("MJ"), QStringLiteral("ks"));
        } else if (TS001.ObjPAltMJ == 2 && !castka(radek(QStringLiteral("KOEFALTMJ"))).isZero()) {
            nastav(radky, QStringLiteral("MJ"), radek(QStringLiteral("ALTMJ")));
        }
    }
    if (tab == QLatin1String("S044")) {
        nastav(radky, QStringLiteral("CARKOD"), radek(QStringLiteral("CARKOD")));
        nastav(radky, QStringLiteral("JK"), radek(QStringLiteral("JK")));
    }
    // The item's master data: of the item list for a stock card, the row's own in the catalogue.
    QVariantMap pol;
    // A stock card takes these values from a fresh read of S010 by item number, not from the
    // picked row.
    if (k.kartySkladu) {
        pol = NactiPolozku(text(radek(QStringLiteral("CISLO"))).trimmed());
    } else {
        for (const char* p : {"SK", "DRUH", "TYP1", "TYP2", "TYPD", "TYPDPH", "KATSLEV", "STAT1", "VAHA", "OBJEM", "CENA", "PCENA",
                              "PCENAD", "UCETPOL", "DP", "STRED", "ANAL", "VYKON", "KODPP", "POZNAMKA1", "POZNAMKA2"})
            pol.insert(QLatin1String(p), radek(QLatin1String(p)));
    }
    // The test for the key keeps the line's present values when the item was not found.
    for (const char* p : {"SK", "DRUH", "TYP1", "TYP2", "TYPD", "KATSLEV", "STAT1", "VAHA", "OBJEM"})
        if (pol.contains(QLatin1String(p))) nastav(radky, QLatin1String(p), pol.value(QLatin1String(p)));
    // The item's list prices are kept beside the line's own, so later price changes on the line do
    // not touch them. An item that was not found clears them.
    nastav(radky, QStringLiteral("MCENA"), pol.value(QStringLiteral("CENA")));
    nastav(radky, QStringLiteral("MPCENA"), pol.value(QStringLiteral("PCENA")));
    nastav(radky, QStringLiteral("MPCENAD"), pol.value(QStringLiteral("PCENAD")));
    if (pol.contains(QStringLiteral("TYPDPH"))) nastav(radky, QStringLiteral("TYPDPH"), pol.value(QStringLiteral("TYPDPH")));
    if (pol.contains(QStringLiteral("UCETPOL"))) nastav(radky, QStringLiteral("UCET"), pol.value(QStringLiteral("UCETPOL")));
    if (pol.contains(QStringLiteral("DP"))) nastav(radky, QStringLiteral("DP"), pol.value(QStringLiteral("DP")));
    if (radky.hasField(QStringLiteral("MPRUMCENA"))) {
        Currency prum = castka(pol.value(QStringLiteral("CENA")));
        if (k.kartySkladu) {
            const Currency zust = castka(radek(QStringLiteral("ZUST")));
            // The average is the stock value divided by the quantity: (900 + 100) / 10 = 100. With
            // nothing in stock the division is impossible, so the last known average is used.
            prum = zust.isZero() ? castka(radek(QStringLiteral("POSLPRUMC")))
                                 : (castka(radek(QStringLiteral("KZUST"))) + castka(radek(QStringLiteral("PNZUST")))) / zust;
        }
        nastav(radky, QStringLiteral("MPRUMCENA"), QVariant::fromValue(prum));
    }
    if (je(tab, {"H022", "H024"}))
        for (const char* p : {"STRED", "ANAL", "VYKON", "KODPP"}) nastav(radky, QLatin1String(p), pol.value(QLatin1String(p)));
    if (k.kartySkladu) {
        v.stat_1 = text(pol.value(QStringLiteral("STAT1")));
        v.stat_2 = text(pol.value(QStringLiteral("STAT2")));
        v.stat_3 = text(pol.value(QStringLiteral("STAT3")));
        v.cisd_1 = text(pol.value(QStringLiteral("CISDOD")));
        if (tab == QLatin1String("S044") && TS001.ObjVStavPol > 0) {
            nastav(radky, QStringLiteral("ZUST"), radek(QStringLiteral("ZUSTSKUT")));
            nastav(radky, QStringLiteral("MIN1"), radek(QStringLiteral("MIN_1")));
            nastav(radky, QStringLiteral("MAX1"), radek(QStringLiteral("MAX_1")));
        }
    }
    // Accents and letter case are removed before the comparison, so a note beginning "Zákaz obj"
    // is recognised too.
    const QString poznamka = OdstranDiakritiku(text(pol.value(QStringLiteral("POZNAMKA1")))).toUpper();
    if (tab == QLatin1String("S042")) {
        // This value is provisional, as cenaZakaznika writes DCENA again for the same table.
        nastav(radky, QStringLiteral("DCENA"),
               TS001.ObjPPCena == 1 ? pol.value(QStringLiteral("PCENAD")) : pol.value(QStringLiteral("PCENA")));
        if (poznamka.startsWith(QLatin1String("ZAKAZ OBJ")))
            dotazy.Oznameni(QStringLiteral("POZOR ! Je zakázáno objednat tuto položku !\rVyberte náhradu položky !"));
    }
    // Reverse charge: the code column is shown from the first such item on.
    if (TypPrenesenePovinnosti(text(pol.value(QStringLiteral("TYPDPH"))))) {
        // A rebuild of the grid is requested just when the column goes from hidden to shown; if
        // the context already shows it, the flag is not raised.
        if (!v.ukazPDP && je(tab, {"H022", "H024"})) v.prebudovatMrizku = true;
        v.ukazPDP = true;
    }
    sazbaDPH(radky, pol, k);
    if (je(tab, {"S042", "S046", "H024"})) v.dcena = cenaZakaznika(radky, pol, k);
    katalogy(radky, k, pcena0, pcenad0);
    v.vyplneno = true;
    return v;
}

} // namespace obchod
