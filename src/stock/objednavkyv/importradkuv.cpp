/*
 * Appends the rows prepared from a price list to the order's lines, filling each from the row
 * itself, the given warehouse and supplier, and the item's stock card. The row is appended before
 * the card is read, so a row left out for its stock has to be cancelled. Queries are shared by the
 * whole loop and closed after each reading, ready for the next item. A refused Post or an
 * exception cancels the row and the next one is tried; only posted rows are counted.
 */
#include "stock/objednavkyv/importradkuv.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace stock::objednavkyv {

namespace {

QString LI(const char* s) { return QString::fromUtf8(s); }

Currency castkaIR(db::Query& q, const char* pole)
{
    // There is no test for the end of the data: the sums return one row even when nothing matches,
    // and the card is read only after maKartu is known.
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}

// The four figures of an item side by side: stock over all warehouses,
// reserved (none when negative), open on orders issued, sold in the last 30 days.
QString stavyIR(db::Query& zust, db::Query& obj, db::Query& prod, const QString& cislo, const QDate& dnes)
{
    zust.ParamByName(LI("Cislo")).setString(cislo);
    zust.ExecQuery();
    const Currency z = castkaIR(zust, "ZUSTSKUT");
    Currency rez = castkaIR(zust, "MNOZREZ");
    // A negative reservation is shown as 0, so it cannot look like extra free stock in the note.
    if (rez < Currency()) rez = Currency();
    zust.Close();
    obj.ParamByName(LI("Cislo")).setString(cislo);
    obj.ExecQuery();
    const Currency o = castkaIR(obj, "MNOZOBJ");
    obj.Close();
    prod.ParamByName(LI("Cislo")).setString(cislo);
    prod.ParamByName(LI("Datum1")).setDate(dnes.addDays(-30));
    prod.ParamByName(LI("Datum2")).setDate(dnes);
    prod.ExecQuery();
    const Currency pr = castkaIR(prod, "MNOZPROD");
    prod.Close();
    QString t;
    for (const Currency& c : {z, rez, o, pr}) t += QString::asprintf("%5.0f", c.toDouble());
    return t;
}

} // namespace

int PrevezmiRadkyCenikuV(db::Transaction& tr, MemTable& cen3, MemTable& radky, const PrevzetiCenikuV& p)
{
    db::Query karta(tr, LI("select B.Zust, B.KZust, B.PNZust, B.Min_1, B.Max_1 from S011 B where B.Cislo = :Cislo and B.Sklad = :Sklad"));
    db::Query zust(tr, LI("select sum(ZustSkut) as ZustSkut, sum(MnozRez) as MnozRez from S011 where Cislo = :Cislo"));
    db::Query obj(tr, LI("select sum(MnozObj - MnozDod) as MnozObj from S044 B join S043 A on A.EvidCis = B.EvidCis"
                         " where B.Cislo = :Cislo and (A.Datum is not null) and (A.DatVyriz is null) and B.MnozObj > B.MnozDod"));
    db::Query prod(tr, LI("select sum(Mnoz) as MnozProd from S022 B where B.Cislo = :Cislo and B.Datum >= :Datum1"
                          " and B.Datum <= :Datum2 and (B.TypDp = 'PR')"));
    // A zero or negative rate is treated like 1: the prices stay as they came and CENACM is not
    // filled from them.
    const bool prepocet = p.kurz > 0 && p.kurz != 1;
    int pocet = 0;
    for (cen3.First(); !cen3.Eof(); cen3.Next()) {
        const Currency mnoz = cen3.hasField(LI("MNOZ")) ? cen3.FieldByName(LI("MNOZ")).AsCurrency() : Currency();
        if (p.sloupecMnozstvi && mnoz <= Currency()) continue;
        const QString cislo = cen3.FieldByName(LI("CISLO")).AsString().trimmed();
        try {
            radky.Append();
            for (const QString& n : cen3.fieldNames()) {
                // A null in the prepared row is passed over, so whatever the new line holds after
                // Append stays.
                if (!radky.hasField(n) || cen3.FieldByName(n).isNull()) continue;
                radky.FieldByName(n).setValue(cen3.FieldByName(n).AsVariant());
            }
            if (radky.hasField(LI("SKLAD"))) radky.FieldByName(LI("SKLAD")).setAsInteger(p.sklad);
            if (prepocet && radky.hasField(LI("CENA"))) {
                // The price is read back from the line, so this must follow the copy. At a rate of
                // 25.5 a price of 100 leaves 100 in CENACM and 2550 in CENA; CENACM has to be
                // written first, while the original price is still at hand.
                const Currency cena = radky.FieldByName(LI("CENA")).AsCurrency();
                if (radky.hasField(LI("CENACM"))) radky.FieldByName(LI("CENACM")).setAsCurrency(cena);
                radky.FieldByName(LI("CENA")).setAsCurrency(Currency::fromDouble(p.kurz * cena.toDouble()));
            }
            if (radky.hasField(LI("POZNAMKA3"))) radky.FieldByName(LI("POZNAMKA3")).setAsString(p.dodavatel.trimmed());
            karta.ParamByName(LI("Cislo")).setString(cislo);
            karta.ParamByName(LI("Sklad")).setInteger(p.sklad);
            karta.ExecQuery();
            const bool maKartu = !karta.Eof();
            // Without a card the stock counts as zero, so such a row passes the test for four
            // pieces below, and its ZUST, MIN1 and MAX1 are left alone.
            const Currency zustatek = maKartu ? castkaIR(karta, "ZUST") : Currency();
            if (maKartu) {
                if (radky.hasField(LI("ZUST"))) radky.FieldByName(LI("ZUST")).setAsCurrency(zustatek);
                if (radky.hasField(LI("MIN1"))) radky.FieldByName(LI("MIN1")).setAsCurrency(castkaIR(karta, "MIN_1"));
                if (radky.hasField(LI("MAX1"))) radky.FieldByName(LI("MAX1")).setAsCurrency(castkaIR(karta, "MAX_1"));
            }
            karta.Close();
            // Exactly 4 is already left out, 3 is kept. The row is open at this point, and Cancel
            // closes it before the next Append.
            if (p.vynechatCtyri && zustatek >= Currency::fromInt(4)) {
                radky.Cancel();
                continue;
            }
            if (p.stavy && radky.hasField(LI("POZNAMKA2")))
                radky.FieldByName(LI("POZNAMKA2")).setAsString(stavyIR(zust, obj, prod, cislo, p.dnes));
            // A refusal can come as false or as an exception; both ways end in Cancel, so the next
            // row starts from a closed one.
            if (radky.Post()) ++pocet;
            else radky.Cancel();
        } catch (const std::exception&) {
            // a row the lines refuse is left out, as a posting error of any line
            if (radky.state() != MemTable::State::Browse) radky.Cancel();
        }
    }
    return pocet;
}

} // namespace stock::objednavkyv
