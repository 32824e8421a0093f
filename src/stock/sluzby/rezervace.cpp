/*
 * Connects the reservation windows, reached through the slots of one shared OknaRezervaci, with
 * the document being written. The choices return as plain data: one chosen reservation goes into
 * the partner record and may lead straight to invoicing, ticked ones become lines of a memory
 * table. RezervaceAltPol stands apart: it opens no window and only moves reserved quantities in
 * the database.
 */
#include "stock/sluzby/rezervace.h"
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/text/rounding.h"

namespace stock {

namespace {

void rzNeniKDispozici(TDotazyUkonu& dotazy, const QString& titulek)
{
    dotazy.Oznameni(titulek + QStringLiteral(" zatím není k dispozici."));
}

int64_t rzCislo(const QString& text)
{
    // Text that is no whole number gives 0, the value RezervaceZbozi also starts with before
    // anything is chosen.
    bool ok = false;
    const int64_t n = text.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// The order of the chosen reservation is invoiced in the correction window,
// unless that window is busy with other work, which must be finished first.
void rzFakturujObjednavku(const TS003Rec& S003, TDotazyUkonu& dotazy)
{
    const OknaRezervaci& o = oknaRezervaci();
    if (o.otevrenaOprava) {
        if (const std::optional<OpravaDokladu> oprava = o.otevrenaOprava()) {
            switch (oprava->DruhZap) {
            case 2: dotazy.Oznameni(QStringLiteral("Musíte dokončit opravu dokladu ") + oprava->OprDoklad + QStringLiteral(" !")); break;
            case 4: dotazy.Oznameni(QStringLiteral("Musíte dokončit fakturaci objednávky !")); break;
            case 5: dotazy.Oznameni(QStringLiteral("Musíte dokončit spotřebu materiálu !")); break;
            case 7: dotazy.Oznameni(QStringLiteral("Musíte dokončit převodku reklamace !")); break;
            default: break;
            }
            return;
        }
    }
    if (!o.fakturaceObjednavky) return rzNeniKDispozici(dotazy, QStringLiteral("Fakturace objednávky"));
    o.fakturaceObjednavky(S003.EvidC, S003.IDrez);
}

} // namespace

OknaRezervaci& oknaRezervaci()
{
    static OknaRezervaci o;
    return o;
}

void RezervaceZbozi(int& eb, int sklad, const QString& cislo, const QString& nazev, const QString& popis,
                    const QString& mj, const QString& nazevDO, TS003Rec& S003, TDotazyUkonu& dotazy)
{
    // `eb` brings the caller's mode and takes the dialog's result, so the mode is kept before it
    // is overwritten.
    const int ebVstup = eb;
    S003.EvidC = 0;
    S003.IDrez = 0;
    const OknaRezervaci& o = oknaRezervaci();
    if (!o.rezervaceZbozi) {
        eb = ui::Cancel;
        return rzNeniKDispozici(dotazy, QStringLiteral("Rezervace zboží"));
    }
    const VolbaRezervaceZbozi volba =
        o.rezervaceZbozi(ZadaniRezervaceZbozi{S003, PolozkaRezervace{sklad, cislo, nazev, popis, mj}, nazevDO, ebVstup > 0});
    eb = volba.eb;
    // The whole record is replaced first; the fields of the chosen reservation are written over it
    // below and would be lost in the other order.
    S003 = volba.S003;
    if (eb == kRezervaceKProdeji) {
        const RadekRezervace& r = volba.rezervace;
        S003.NazDO = r.Poznamka2;
        S003.EvidC = rzCislo(r.EVIDCIS);
        S003.IDrez = rzCislo(r.ID);
        S003.MnozR = r.MnozRez;
        // Mode 5 goes on to invoicing here; mode 21 just leaves the chosen reservation in `S003`
        // for the caller.
        if (ebVstup < kRezimDokladu) rzFakturujObjednavku(S003, dotazy);
    }
}

void UkazRezervaci(const TS003Rec& S003, bool vynechId, MemTable& Dat, int64_t idRez, TDotazyUkonu& dotazy)
{
    // The window leaves out reservation `idRez` whatever `vynechId` says: the
    // document windows pass true, and no caller asks for anything else.
    (void)vynechId;
    if (S003.NazevDO.isEmpty()) return;
    const OknaRezervaci& o = oknaRezervaci();
    if (!o.rezervace) return rzNeniKDispozici(dotazy, QStringLiteral("Rezervace"));
    const VybraneRezervace vybrane = o.rezervace(S003, idRez);
    if (!vybrane.potvrzeno) return;
    // A row still being edited or inserted is stored before lines are added and the table moves to
    // its first row.
    if (Dat.state() == MemTable::State::Edit || Dat.state() == MemTable::State::Insert) {
        try {
            Dat.Post();
        } catch (const std::exception&) {
            // a line that cannot be posted yet stays as it is; the reservations still come in
        }
    }
    // The controls come back through the destructor of `povoleni`, after the move to the first
    // line and also when `naplnPol` throws.
    Dat.DisableControls();
    struct Povoleni {
        MemTable& t;
        ~Povoleni() { t.EnableControls(); }
    } povoleni{Dat};
    if (vybrane.naplnPol)
        for (const int64_t id : vybrane.id) vybrane.naplnPol(id, Dat);
    Dat.First();
}

void RezervaceAltPol(int aTyp, int aSkl, const QString& aCis, Currency aMnoz, db::Transaction& aTrans)
{
    // An item number longer than the column has no links.
    if (aCis.size() > 15) return;
    struct Vazba {
        QString polozka;
        int sklad;
        Currency mnoz;
    };
    // The links are collected completely before the first update, so the reading query is gone by
    // the time the cards change.
    std::vector<Vazba> vazby;
    {
        db::Query q(aTrans, QStringLiteral("select Polozka,Typ,Koef,Sklad"
                                           "  from S012"
                                           " where Cislo = :Cislo"
                                           "   and Typ in ('6','7')"));
        q.ParamByName(QStringLiteral("Cislo")).setString(aCis);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const Currency koef = q.FieldByName(QStringLiteral("Koef")).isNull()
                                      ? Currency() : q.FieldByName(QStringLiteral("Koef")).AsCurrency();
            // A missing coefficient reads as zero and is skipped too; for type 7 it would be a
            // division by zero.
            if (koef.isZero()) continue;
            const bool nasobit = q.FieldByName(QStringLiteral("Typ")).AsString().trimmed() == QLatin1String("6");
            // With `aMnoz` 10 and coefficient 4, type 6 gives 40 and type 7 gives 2.5; `aTyp` 2
            // turns them into -40 and -2.5.
            Currency mnoz = Zaokrouhli(-4, nasobit ? aMnoz * koef : aMnoz / koef);
            if (mnoz.isZero()) continue;
            if (aTyp == 2) mnoz = -mnoz;
            // A link whose warehouse is null or 0 uses the warehouse of the reserved item.
            const int sklad = q.FieldByName(QStringLiteral("Sklad")).isNull() ? 0 : q.FieldByName(QStringLiteral("Sklad")).AsInteger();
            vazby.push_back({q.FieldByName(QStringLiteral("Polozka")).AsString(), sklad == 0 ? aSkl : sklad, mnoz});
        }
    }
    // The change is added to the stored quantity, so two links to the same card add up. A card
    // that does not exist matches no row and is passed over.
    db::Query u(aTrans, QStringLiteral("update S011 set"
                                       "  MnozRez = MnozRez + :Mnoz"
                                       " where Cislo = :Cislo"
                                       "   and Sklad = :Sklad"));
    for (const Vazba& v : vazby) {
        u.ParamByName(QStringLiteral("Mnoz")).setCurrency(v.mnoz);
        u.ParamByName(QStringLiteral("Cislo")).setString(v.polozka);
        u.ParamByName(QStringLiteral("Sklad")).setInteger(v.sklad);
        u.ExecQuery();
    }
}

} // namespace stock
