/*
 * Counts and sums the accounting and stock tables for the status window and leaves the work over
 * rows to the server. SpoctiFinance and SpoctiKnihy each open one read-only transaction, pass it
 * to the helpers for their queries and roll it back at the end. PasmoSplatnosti gives for a single
 * date the bucket rule that sumyStari writes out in SQL, so the limits 0, 30, 90 and 180 have to
 * change in both. TydenRoku is plain date arithmetic and needs no database.
 */
#include "admin/sluzbah12.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace stavfirmy {

namespace {

// The sums of one invoice book over the unpaid rows: the amount is `castka`,
// the rows those `kde` picks; the buckets by the due date as PasmoSplatnosti
// says.
RadekFinanci sumyStari(db::Transaction& tr, const QString& tabulka, const QString& castka, const QString& kde,
                       const QDate& dnes)
{
    // A sum over no rows is null in SQL, so coalesce turns an empty bucket into 0. Each c.arg()
    // below returns a new text and leaves the pattern usable for the next bucket.
    const QString c = QStringLiteral("coalesce(sum(case when %1 then ") + castka + QStringLiteral(" end), 0)");
    // The ranges are half open, so the four overdue buckets add up to the second one, DATSPLAT <
    // :D0. With 31 March 2023 as today D30 is 1 March: an invoice due that day is 30 days late and
    // stays in the first overdue bucket, one due on 28 February goes to the next. A row without a
    // due date meets no condition: it is in the count and the total but in no bucket.
    const QString sql =
        QStringLiteral("select count(*), coalesce(sum(") + castka + QStringLiteral("), 0), ") +
        c.arg(QStringLiteral("DATSPLAT >= :D0")) + QStringLiteral(", ") + c.arg(QStringLiteral("DATSPLAT < :D0")) +
        QStringLiteral(", ") + c.arg(QStringLiteral("DATSPLAT >= :D30 and DATSPLAT < :D0")) + QStringLiteral(", ") +
        c.arg(QStringLiteral("DATSPLAT >= :D90 and DATSPLAT < :D30")) + QStringLiteral(", ") +
        c.arg(QStringLiteral("DATSPLAT >= :D180 and DATSPLAT < :D90")) + QStringLiteral(", ") +
        c.arg(QStringLiteral("DATSPLAT < :D180")) + QStringLiteral(" from ") + tabulka + QStringLiteral(" where ") + kde;
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("D0")).setDate(dnes);
    q.ParamByName(QStringLiteral("D30")).setDate(dnes.addDays(-30));
    q.ParamByName(QStringLiteral("D90")).setDate(dnes.addDays(-90));
    q.ParamByName(QStringLiteral("D180")).setDate(dnes.addDays(-180));
    q.ExecQuery();
    RadekFinanci r;
    // The fields are read by position, so the order of the select list and of these lines must
    // change together.
    r.pocet = q.field(0).AsInteger();
    r.celkem = q.field(1).AsCurrency();
    r.doSplat = q.field(2).AsCurrency();
    r.poSplat = q.field(3).AsCurrency();
    r.poSplat30 = q.field(4).AsCurrency();
    r.poSplat90 = q.field(5).AsCurrency();
    r.poSplat180 = q.field(6).AsCurrency();
    r.poSplatNad = q.field(7).AsCurrency();
    return r;
}

// max() over an empty table still returns one row, holding null; that becomes an invalid date.
QDate posledniUhrada(db::Transaction& tr, const QString& tabulka)
{
    db::Query q(tr, QStringLiteral("select max(DATUM) from ") + tabulka);
    q.ExecQuery();
    return q.field(0).isNull() ? QDate() : q.field(0).AsDate();
}

// `uzel` may be given only with an `sql` that contains :UZEL.
std::optional<int64_t> pocetRadku(db::Transaction& tr, const QString& sql, std::optional<int> uzel = {})
{
    db::Query q(tr, sql);
    if (uzel) q.ParamByName(QStringLiteral("UZEL")).setInteger(*uzel);
    q.ExecQuery();
    return q.field(0).AsInt64();
}

QString u8(const char* t) { return QString::fromUtf8(t); }

} // namespace

// An invoice due today gives 0 days and is not yet overdue; one due yesterday gives 1 and falls
// into bucket 1.
std::optional<int> PasmoSplatnosti(const QDate& splatnost, const QDate& dnes)
{
    if (!splatnost.isValid()) return std::nullopt;
    const qint64 po = splatnost.daysTo(dnes);
    if (po <= 0) return 0;
    if (po <= 30) return 1;
    if (po <= 90) return 2;
    if (po <= 180) return 3;
    return 4;
}

Finance SpoctiFinance(db::Database& data, const QDate& dnes)
{
    Finance f;
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    const struct {
        const char* tabulka;
        const char* kc;
        const char* eur;
    } knihy[] = {{"H021", "Závazky celkem v Kč", "  z toho závazky v EUR"},
                 {"H023", "Pohledávky celkem v Kč", "  z toho pohledávky v EUR"}};
    // The CZK amounts decide for the EUR row too; only its sums use the currency columns. Unpaid
    // EUR invoices are therefore in both rows, the second being a part of the first.
    const QString nezaplaceno = QStringLiteral("KCCELC <> KCZAPL");
    for (const auto& k : knihy) {
        const QString t = QLatin1String(k.tabulka);
        RadekFinanci kc = sumyStari(tr, t, QStringLiteral("KCCELC - KCZAPL"), nezaplaceno, dnes);
        kc.text = u8(k.kc);
        f.radky.append(kc);
        RadekFinanci eur = sumyStari(tr, t, QStringLiteral("FAKTCELK - CMZAPL"),
                                     nezaplaceno + QStringLiteral(" and MENA = 'EUR'"), dnes);
        if (eur.pocet > 0) {
            eur.text = u8(k.eur);
            f.radky.append(eur);
        }
    }
    const QDate d71 = posledniUhrada(tr, QStringLiteral("H071"));
    const QDate d73 = posledniUhrada(tr, QStringLiteral("H073"));
    // With no payment in either table d73 is returned although invalid, which leaves the date
    // null.
    f.uhradyKeDni = !d71.isValid() ? d73 : (!d73.isValid() ? d71 : std::max(d71, d73));
    tr.rollback();
    return f;
}

QList<RadekKnih> SpoctiKnihy(db::Database& data, int uzel, const std::function<void(const RadekKnih&)>& radek)
{
    QList<RadekKnih> vysledek;
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    // `radek` is called while the transaction is still open and before the next count starts, so a
    // slow callback prolongs both.
    const auto pridej = [&](RadekKnih r) {
        vysledek.append(r);
        if (radek) radek(r);
    };
    const QString ucto = u8("Účetnictví"), sklady = u8("Sklady");
    const auto vse = [&](const char* t) { return pocetRadku(tr, QStringLiteral("select count(*) from ") + QLatin1String(t)); };
    pridej({ucto, u8("Účetní deník"), vse("H052"), {}, {}, {}});
    for (const auto& [t, n] : {std::pair{"H021", "Faktury přijaté"}, std::pair{"H023", "Faktury vystavené"}})
        pridej({ucto, u8(n), vse(t), {},
                pocetRadku(tr, QStringLiteral("select count(*) from ") + QLatin1String(t) +
                                   QStringLiteral(" where KCCELC + KRCM <> KCZAPL")),
                {}});
    pridej({ucto, u8("Pokladny"), vse("H025"), {}, {}, {}});
    pridej({sklady, u8("Položky"), vse("S010"), {}, {},
            pocetRadku(tr, QStringLiteral("select count(*) from S010 where KOEFMJ < 0"))});
    // A card has its node only through its warehouse: one whose warehouse is not in SC04 is in the
    // total but not in the local count.
    pridej({sklady, u8("Skladové karty"), vse("S011"),
            pocetRadku(tr, QStringLiteral("select count(*) from S011 K join SC04 S on S.SKLAD = K.SKLAD where S.UZEL = :UZEL"),
                       uzel),
            {}, {}});
    pridej({sklady, u8("Příjemky, výdejky"), vse("S021"),
            pocetRadku(tr, QStringLiteral("select count(*) from S021 where UZEL = :UZEL"), uzel), {}, {}});
    // Only the local count is limited to `uzel`; the unsettled orders are counted over all nodes.
    for (const auto& [t, n] : {std::pair{"S041", "Přijaté objednávky"}, std::pair{"S043", "Vystavené objednávky"}}) {
        const QString z = QStringLiteral("select count(*) from ") + QLatin1String(t);
        pridej({sklady, u8(n), vse(t), pocetRadku(tr, z + QStringLiteral(" where UZEL = :UZEL"), uzel),
                pocetRadku(tr, z + QStringLiteral(" where DATVYRIZ is null")), {}});
    }
    tr.rollback();
    return vysledek;
}

int TydenRoku(const QDate& den)
{
    // The weekday of 1 January shifts the division so that weeks break after Sunday. 1 January
    // 2023 was a Sunday (7): day 1 gives (0 + 6) / 7 + 1 = 1 and day 2 gives (1 + 6) / 7 + 1 = 2.
    const int w = QDate(den.year(), 1, 1).dayOfWeek();   // Monday 1 ... Sunday 7
    return (den.dayOfYear() - 1 + w - 1) / 7 + 1;
}

} // namespace stavfirmy
