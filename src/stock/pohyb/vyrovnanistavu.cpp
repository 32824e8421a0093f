// Lines that balance negative stock: the cards read, the date and the
// quantities, and the pass over the lines.
#include "stock/pohyb/vyrovnanistavu.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/text/dates.h"

namespace stock::pohyb {

namespace {

// The statement must return SKLAD, CISLO, ZUST and NVYDEJ under these names, as every card query
// shares this reader. `parametry` binds before the query runs, and the rows are copied out before
// the commit.
std::vector<KartaVyrovnani> nactiKarty(const QString& sql, const std::function<void(db::Query&)>& parametry)
{
    std::vector<KartaVyrovnani> karty;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, sql);
    parametry(q);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        KartaVyrovnani k;
        k.sklad = int(q.FieldByName(QStringLiteral("SKLAD")).AsInteger());
        k.cislo = q.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
        // a line without its card has no balance
        const db::Field z = q.FieldByName(QStringLiteral("ZUST"));
        k.zust = z.isNull() ? Currency() : z.AsCurrency();
        const db::Field n = q.FieldByName(QStringLiteral("NVYDEJ"));
        k.nVydej = n.isNull() ? Currency() : n.AsCurrency();
        karty.push_back(k);
    }
    q.Close();
    g.commit();
    return karty;
}

} // namespace

bool VydejovyTypDokladu(const QString& typ)
{
    // Exact apart from outer blanks: "pr" or an empty type is not an issue type.
    const QString t = typ.trimmed();
    return t == QLatin1String("PR") || t == QLatin1String("SP") || t == QLatin1String("SM") || t == QLatin1String("PV");
}

QDate DatumVyrovnaniVydeje(bool potvrzeno, const QString& text, const QDate& dnes, const QDate& datum0101)
{
    QDate d = potvrzeno ? CtiZadaneDatum(DoplnDatum(text.trimmed(), dnes)) : QDate();
    // An unusable answer becomes today before the year test. With `datum0101` at 1 January 2024,
    // an answer of 31 December 2023 gives today, not 1 January; a future date passes unchanged.
    if (!d.isValid()) d = dnes;
    if (datum0101.isValid() && d < datum0101) d = dnes;
    return d;
}

std::vector<KartaVyrovnani> KartySVydejemDoMinusu(int sklad, const QDate& datum, const QDate& dnes,
                                                  const QDate& datum0101)
{
    // Today or a later date skips this branch and uses the cards' own sums. The join repeats the
    // card's balance on each line, so MAX takes it once where SUM would multiply it: lines of 3
    // and 4 beside a balance of 2 give NVYDEJ 7 and ZUST 2.
    if (dnes > datum) {
        // Issues to a past date: the unposted issue lines up to it, beside the card as it is now.
        return nactiKarty(
            QStringLiteral("SELECT L.SKLAD, L.CISLO, SUM(L.MNOZ) AS NVYDEJ, MAX(K.ZUST) AS ZUST FROM S022 L"
                           " LEFT JOIN S011 K ON K.SKLAD = L.SKLAD AND K.CISLO = L.CISLO"
                           " WHERE L.SKLAD = :SKLAD AND L.BZ = 'N' AND L.KC = 0 AND L.PORIZNAK = 0"
                           " AND L.BS IS DISTINCT FROM 'A' AND L.DRUHDP > 1"
                           " AND L.DATUM BETWEEN :DATUMOD AND :DATUMDO"
                           " GROUP BY L.SKLAD, L.CISLO"),
            [&](db::Query& q) {
                q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
                // BETWEEN needs a lower bound, so 1900 serves when the stock year's start is not
                // valid.
                q.ParamByName(QStringLiteral("DATUMOD")).setDate(datum0101.isValid() ? datum0101 : QDate(1900, 1, 1));
                q.ParamByName(QStringLiteral("DATUMDO")).setDate(datum);
            });
    }
    return nactiKarty(QStringLiteral("SELECT SKLAD, CISLO, ZUST, NVYDEJ FROM S011 WHERE SKLAD = :SKLAD AND NVYDEJ > 0"),
                      [&](db::Query& q) { q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad); });
}

std::vector<KartaVyrovnani> KartySeZapornymStavem(int sklad)
{
    return nactiKarty(QStringLiteral("SELECT SKLAD, CISLO, ZUST, NVYDEJ FROM S011 WHERE SKLAD = :SKLAD AND ZUST < 0"),
                      [&](db::Query& q) { q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad); });
}

Currency MnozstviVyrovnaniVydeje(const KartaVyrovnani& k, bool vydejovy)
{
    // Issues of 5 against a balance of 2 need 3; against a balance of -2 they need 7. An
    // issue-type document gets -3 or -7.
    const Currency m = k.nVydej - k.zust;
    return vydejovy ? -m : m;
}

Currency MnozstviVyrovnaniStavu(const KartaVyrovnani& k, bool vydejovy)
{
    // The unposted issues play no part: a balance of -4 gives 4, or -4 on an issue-type document.
    const Currency m = -k.zust;
    return vydejovy ? -m : m;
}

VysledekVyrovnani NaplnVyrovnani(MemTable& radky, const std::vector<KartaVyrovnani>& karty,
                                 const std::function<bool(const KartaVyrovnani&)>& naplnit,
                                 const std::function<Currency(const KartaVyrovnani&)>& mnozstvi,
                                 const std::function<void(int, int)>& krok)
{
    VysledekVyrovnani v;
    const int n = int(karty.size());
    for (int i = 0; i < n; ++i) {
        const KartaVyrovnani& k = karty[size_t(i)];
        // Called outside the try, so an exception from it ends the whole pass, unlike one from the
        // fill.
        if (krok) krok(i + 1, n);
        // Assumed lost until proven otherwise: an exception, a false `naplnit` and a refused post
        // all reach the end of the loop with this still true.
        bool vynechat = true;
        try {
            radky.Append();
            // `naplnit` may itself have closed the new row; with the table back in Browse there is
            // no open row to take the quantity, and the card counts as left out.
            if (naplnit(k) && radky.state() != MemTable::State::Browse) {
                const Currency m = mnozstvi(k);
                radky.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(m);
                if (m.isZero()) {
                    vynechat = false;   // nothing to balance: cancelled below
                } else if (radky.Post()) {
                    ++v.pridano;
                    continue;
                }
            }
        } catch (const std::exception&) {
            // The card is told as left out; the next one is tried.
        }
        try {
            // Only a row still open is cancelled. A failing cancel is swallowed so that the card
            // is still listed and the next one gets its turn.
            if (radky.state() != MemTable::State::Browse) radky.Cancel();
        } catch (const std::exception&) {
        }
        if (vynechat) v.vynechane << QString::number(k.sklad) + QLatin1Char('/') + k.cislo;
    }
    return v;
}

QString TextVynechanychKaret(const QStringList& vynechane)
{
    if (vynechane.isEmpty()) return {};
    constexpr int kNejvice = 20;
    // Only the names are cut, while the count in the text stays complete: 25 cards give 20 names,
    // "…" and the number 25.
    QStringList s = vynechane.mid(0, kNejvice);
    if (vynechane.size() > kNejvice) s << QString::fromUtf8("…");
    return QString::fromUtf8("Položky, které nebylo možné naplnit do dokladu (") + QString::number(vynechane.size())
           + QStringLiteral("):\r") + s.join(QStringLiteral(", "));
}

} // namespace stock::pohyb
