/*
 * Turns prepared price-list lines into lines of the order table one at a time: test the quantity,
 * read the item's card, test its stock, then append, fill and post. Both tests come before Append,
 * so a skipped line leaves nothing to cancel. The queries are created once and run again per item,
 * which is why proPolozkuIC closes a query before giving it new parameters. Fields go through
 * helpers that pass over a column the order table lacks. A line that throws while being filled or
 * posted is cancelled and the loop goes on.
 */
#include "stock/objednavkyv/importcenikuv.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/text/rounding.h"

namespace stock::objednavkyv {

namespace {

QString LIC(const char* s) { return QString::fromUtf8(s); }

Currency castkaIC(db::Query& q, const char* pole)
{
    // A missing row and a null both read as zero, so an item without a card has zero stock and
    // zero limits.
    if (q.Eof() || q.FieldByName(LIC(pole)).isNull()) return Currency();
    return q.FieldByName(LIC(pole)).AsCurrency();
}

// One reading of a query for one item (and warehouse).
db::Query& proPolozkuIC(db::Query& q, const QString& cislo, int sklad = 0)
{
    q.Close();
    q.ParamByName(LIC("CISLO")).setString(cislo);
    if (sklad > 0) q.ParamByName(LIC("SKLAD")).setInteger(sklad);
    q.ExecQuery();
    return q;
}

// Right-aligned to at least five characters, so 12 gives three spaces and "12"; a longer number
// widens its column in the note.
QString cislo5IC(Currency c) { return QString::asprintf("%5.0f", c.toDouble()); }

// The fields both tables have, copied from the prepared line.
void kopirujShodneIC(const MemTable& z, MemTable& do_)
{
    for (int i = 0; i < z.fieldCount(); ++i) {
        const QString pole = z.fieldDef(i).name;
        if (!do_.hasField(pole)) continue;
        const MemField f = do_.FieldByName(pole);
        // Writing is skipped for read-only fields, and an invalid source value clears the target,
        // replacing what Append may have put there.
        if (f.def().readOnly) continue;
        const QVariant v = z.FieldByName(pole).AsVariant();
        if (!v.isValid()) f.Clear();
        else if (v.userType() == qMetaTypeId<Currency>()) f.setAsCurrency(v.value<Currency>());
        else f.setValue(v);
    }
}

void nastavIC(MemTable& t, const char* pole, const QVariant& v)
{
    if (!t.hasField(LIC(pole))) return;
    if (v.userType() == qMetaTypeId<Currency>()) t.FieldByName(LIC(pole)).setAsCurrency(v.value<Currency>());
    else t.FieldByName(LIC(pole)).setValue(v);
}

} // namespace

int NactiRadkyCenikuV(db::Transaction& tr, MemTable& pripravene, const ZadaniImportuCenikuV& z, MemTable& radky)
{
    db::Query karta(tr, LIC("select B.Zust, B.KZust, B.PNZust, B.Min_1, B.Max_1 from S011 B"
                            " where B.Cislo = :Cislo and B.Sklad = :Sklad"));
    db::Query sklady(tr, LIC("select sum(ZustSkut) as ZustSkut, sum(MnozRez) as MnozRez from S011 where Cislo = :Cislo"));
    db::Query objednano(tr, LIC("select sum(MnozObj - MnozDod) as MnozObj from S044 B join S043 A on A.EvidCis = B.EvidCis"
                                " where B.Cislo = :Cislo and (A.Datum is not null) and (A.DatVyriz is null)"
                                " and B.MnozObj > B.MnozDod"));
    db::Query prodej(tr, LIC("select sum(Mnoz) as MnozProd from S022 B where B.Cislo = :Cislo"
                             " and B.Datum >= :Datum1 and B.Datum <= :Datum2 and (B.TypDp = 'PR')"));
    const Currency jedna = Currency::fromInt(1), ctyri = Currency::fromInt(4);
    if (radky.state() != MemTable::State::Browse) radky.Post();
    int pocet = 0;
    for (pripravene.First(); !pripravene.Eof(); pripravene.Next()) {
        const Currency mnoz = pripravene.CastkaPole(LIC("MNOZ"));
        if (z.sMnozstvim && mnoz <= Currency()) continue;
        const QString cislo = pripravene.TextPole(LIC("CISLO")).trimmed();
        // k stays on the card's row until MIN_1 and MAX_1 are read below; the stock figures use
        // queries of their own and do not disturb it. An error here is outside the try, so it ends
        // the whole import.
        db::Query& k = proPolozkuIC(karta, cislo, z.sklad);
        const Currency zust = castkaIC(k, "ZUST");
        if (z.vynechatCtyri && zust >= ctyri) continue;
        try {
            radky.Append();
            kopirujShodneIC(pripravene, radky);
            nastavIC(radky, "SKLAD", z.sklad);
            const Currency cena = pripravene.CastkaPole(LIC("CENA"));
            // The copy above has already put the list's price into CENA. With a rate of 25 and a
            // price of 100, CENACM keeps 100 and CENA becomes 2500; with rate 1 CENACM is not set
            // here.
            if (z.kurz != jedna) {
                nastavIC(radky, "CENACM", QVariant::fromValue(cena));
                nastavIC(radky, "CENA", QVariant::fromValue(Zaokrouhli(-2, z.kurz * cena)));
            }
            nastavIC(radky, "POZNAMKA3", z.dodavatel.trimmed());
            nastavIC(radky, "ZUST", QVariant::fromValue(zust));
            nastavIC(radky, "MIN1", QVariant::fromValue(castkaIC(k, "MIN_1")));
            nastavIC(radky, "MAX1", QVariant::fromValue(castkaIC(k, "MAX_1")));
            if (z.navrhZasob) {
                db::Query& s = proPolozkuIC(sklady, cislo);
                const Currency celkem = castkaIC(s, "ZUSTSKUT");
                const Currency rez = castkaIC(s, "MNOZREZ");
                const Currency obj = castkaIC(proPolozkuIC(objednano, cislo), "MNOZOBJ");
                prodej.Close();
                prodej.ParamByName(LIC("CISLO")).setString(cislo);
                // Both ends are included: for 31 March the range runs from 1 March to 31 March.
                prodej.ParamByName(LIC("DATUM1")).setDate(z.dnes.addDays(-30));
                prodej.ParamByName(LIC("DATUM2")).setDate(z.dnes);
                prodej.ExecQuery();
                nastavIC(radky, "POZNAMKA2", cislo5IC(celkem) + cislo5IC(rez < Currency() ? Currency() : rez)
                                                  + cislo5IC(obj) + cislo5IC(castkaIC(prodej, "MNOZPROD")));
            }
            if (radky.state() == MemTable::State::Browse) continue;   // its own handler dropped it
            radky.Post();
            // Counted only after Post has returned, so a refused line does not enter the result.
            ++pocet;
        } catch (const std::exception&) {
            // a line the table refuses is left out
            if (radky.state() != MemTable::State::Browse) radky.Cancel();
        }
    }
    return pocet;
}

} // namespace stock::objednavkyv
