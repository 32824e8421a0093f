/*
 * Fills a new counter-document in memory from the lines of a written one, only reading the
 * database. The counter type's row in SC02 decides two things before the loop: whether lines are
 * repriced at cost and whether they get the print mark. Each source line is then appended, copied,
 * stripped of its old identity, renumbered, priced and posted, in that order, since the later
 * steps overwrite copied values. A refused line is cancelled and reported while the rest go on; an
 * error of the queries themselves goes to the caller.
 */
#include "stock/pohyb/plneniprotidokladu.h"
#include <QVariant>
#include <exception>
#include "documents/pravidladph.h"
#include "platform/currency.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "stock/sluzby/ceny.h"

namespace stock::pohyb {

namespace plneniprotidokladu_p {

// A column the query lacks and a null both read as empty text. Trimming lets padded codes match
// the literals they are compared with.
QString text(const db::Query& q, const char* pole)
{
    const int i = q.fieldIndex(QLatin1String(pole));
    return i < 0 || q.field(i).isNull() ? QString() : q.field(i).AsString().trimmed();
}

Currency castka(const db::Query& q, const char* pole)
{
    const int i = q.fieldIndex(QLatin1String(pole));
    return i < 0 || q.field(i).isNull() ? Currency() : q.field(i).AsCurrency();
}

Currency castkaPole(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? Currency() : t.field(i).AsCurrency();
}

// A field the table lacks is skipped silently, and an invalid QVariant clears the field to null,
// which is how the copied keys are removed.
void nastav(MemTable& t, const char* pole, const QVariant& v)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    if (i < 0) return;
    if (!v.isValid()) t.field(i).Clear();
    else t.field(i).setValue(v);
}

} // namespace plneniprotidokladu_p

namespace pp = plneniprotidokladu_p;

// When SC02 has no such type, the texts stay empty: NaplnProtidoklad then keeps the copied prices
// and, as an empty class is not a receipt, sets the print mark.
DruhProtidokladu NactiDruhProtidokladu(db::Transaction& tr, const QString& dp)
{
    DruhProtidokladu d;
    db::Query q(tr, QStringLiteral("select * from SC02 where Dp = :Dp"));
    q.ParamByName(QStringLiteral("Dp")).setString(dp.trimmed());
    q.ExecQuery();
    if (q.Eof()) return d;
    d.nalezen = true;
    d.typ = pp::text(q, "TYP");
    d.typCeny = pp::text(q, "TYPCENY");
    d.typCenyP = pp::text(q, "TYPCENYP");
    return d;
}

QString PoznamkaProtidokladu(const QString& dodavatel, const QString& dodList, const QString& faktura)
{
    return dodavatel.trimmed() + QStringLiteral(" - dod.list č.") + dodList.trimmed() + QStringLiteral(", faktura č.")
           + faktura.trimmed();
}

bool ZnaciTiskProtidokladu(const QString& typ)
{
    const QString t = typ.trimmed();
    return t != u"NA" && t != u"VY" && t != u"PP";
}

VysledekPlneniProtidokladu NaplnProtidoklad(db::Transaction& tr, int64_t doklad, const QString& dp, MemTable& h,
                                            MemTable& r)
{
    VysledekPlneniProtidokladu v;
    const DruhProtidokladu druh = NactiDruhProtidokladu(tr, dp);
    const bool zaNakupni = druh.typ == u"PR" && druh.typCenyP == u"6";
    const bool cenaSDph = stock::CenaSDPH(druh.typCeny);
    const bool znacitTisk = ZnaciTiskProtidokladu(druh.typ);

    // The left joins keep a line whose item or stock card does not exist. The aliases keep the
    // item's and the card's prices apart from the line's own CENA, which the pricing below reads.
    db::Query q(tr, QStringLiteral("select B.*, A.NazevDO, A.Faktura, A.DodList,"
                                   "       C.Typ1, C.Typ2, C.TypD, C.KatSlev, C.Stat1, C.Cena as S010Cena, C.PCena1 as S010PCena1,"
                                   "       C.KoefMJ, C.UcetPol,"
                                   "       D.Zust as MZust, D.KZust as MKZust, D.PNZust as MPNZust, D.Cena as MCena, D.PoslPrumC as MPrumCena,"
                                   "       D.PCena as MPCena, D.PCenaD as MPCenaD"
                                   "  from S022 B left join S021 A on A.Doklad = B.Doklad"
                                   "              left join S010 C on C.Cislo = B.Cislo"
                                   "              left join S011 D on D.Cislo = B.Cislo and D.Sklad = B.Sklad"
                                   " where B.Doklad = :Doklad"
                                   " order by B.Radek"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ExecQuery();
    bool prvni = true;
    int radek = 0;
    for (; !q.Eof(); q.Next()) {
        // The joined head is the same on every row, so the first one is enough; a source without
        // lines leaves the note untouched.
        if (prvni) {
            prvni = false;
            // a receipt's counter-document names where the goods came from
            if (pp::text(q, "TYPDP") == u"NA") {
                if (h.state() == MemTable::State::Browse) h.Edit();
                pp::nastav(h, "POZNAMKA", PoznamkaProtidokladu(pp::text(q, "NAZEVDO"), pp::text(q, "DODLIST"),
                                                               pp::text(q, "FAKTURA")));
            }
        }
        // Append needs a settled table, so an entry left open in it is dropped, not posted.
        if (r.state() != MemTable::State::Browse) r.Cancel();
        r.Append();
        KopirujZDotazu(r, q);
        // the line belongs to the new document, not to the written one
        for (const char* f : {"ID", "DOKLAD", "DP", "TYPDP", "DRUHDP", "BZ", "BS"}) pp::nastav(r, f, QVariant());
        pp::nastav(r, "RADEK", ++radek);
        if (zaNakupni) {
            // The rate comes from the copied line, so the copy must precede this. With a cost of
            // 100 and a rate of 21 %, PCENAD is 121, and PCENA is 121 for a price type with VAT,
            // otherwise 100. If no price with VAT can be computed, the cost stands in for it.
            Currency cena = pp::castka(q, "CENA");
            const Currency sazba = pp::castkaPole(r, "SAZBADPH");
            const Currency sDani = doklad::CenaSDani(cena, sazba, doklad::NaDesetinna(2)).value_or(cena);
            if (cenaSDph) cena = sDani;
            pp::nastav(r, "PCENA", QVariant::fromValue(cena));
            pp::nastav(r, "PCENAD", QVariant::fromValue(sDani));
        }
        // Must follow the repricing, so that DCENA equals the final PCENA; PROC is zeroed with it.
        pp::nastav(r, "DCENA", QVariant::fromValue(pp::castkaPole(r, "PCENA")));
        pp::nastav(r, "PROC", QVariant::fromValue(Currency()));
        if (znacitTisk) {
            // Padding guarantees that the eighth character exists: "01" becomes "0100000000" and
            // then "0100000100".
            QString t = r.TextPole(QStringLiteral("TISKPARAM"));
            if (t.size() < 10) t = t.leftJustified(10, QLatin1Char('0'));
            t[7] = QLatin1Char('1');
            pp::nastav(r, "TISKPARAM", t);
        }
        // The message uses the source's line number, which the user can look up, not the new one.
        const QString cislo = pp::text(q, "CISLO");
        const QString polozka = QStringLiteral("řádek ") + pp::text(q, "RADEK")
                                + (cislo.isEmpty() ? QStringLiteral(" bez položky") : QStringLiteral(" (") + cislo + QLatin1Char(')'));
        // A refusal comes either as false or as an exception; both reach the clean-up below, while
        // a success skips it.
        try {
            if (r.Post()) {
                ++v.radku;
                continue;
            }
            v.odmitnute << polozka + QStringLiteral(": řádek nebyl přijat");
        } catch (const std::exception& e) {
            v.odmitnute << polozka + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
        if (r.state() != MemTable::State::Browse) r.Cancel();
        // Gives the number back so the new lines have no gap: if the second of three is refused,
        // the third becomes 2.
        --radek;
    }
    return v;
}

} // namespace stock::pohyb
