/*
 * Carries a stock receipt into the invoice rows being entered and collects what goes back to the
 * receipt. HlavaZPrijemky fills the head, and CelkemZPrijemky must come after the totals are
 * computed, for it measures the receipt's total against FAKTCELK. PolozkaDoRadku reads the item in
 * a transaction of its own.
 */
#include "accounting/fakturyp/prijemkafp.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/systemove.h"

namespace fp {

QString VarSymPrijemky(const stock::pohyb::HlavaPrijemkyFP& h)
{
    if (h.varSym) return QString::number(*h.varSym);
    return VyberCislice(h.puvDoklad);
}

void HlavaZPrijemky(MemTable& u221, const stock::pohyb::HlavaPrijemkyFP& h)
{
    // An invalid date or an empty currency leaves what the row already holds.
    if (h.datum.isValid()) u221.FieldByName(QStringLiteral("DATVYST")).setAsDate(h.datum);
    u221.FieldByName(QStringLiteral("NAZEV")).setAsString(h.nazevDO);
    u221.FieldByName(QStringLiteral("PUVDOKLAD")).setAsString(h.puvDoklad.left(20));
    const QString vs = VarSymPrijemky(h);
    bool ok = false;
    // Eighteen digits always fit into 64 bits; with no digits at all the conversion fails and the
    // field becomes null.
    const qlonglong n = vs.left(18).toLongLong(&ok);
    if (ok) u221.FieldByName(QStringLiteral("VARSYM")).setAsInteger(n);
    else u221.FieldByName(QStringLiteral("VARSYM")).Clear();
    if (h.datDPH.isValid()) u221.FieldByName(QStringLiteral("DATDPH")).setAsDate(h.datDPH);
    if (!h.mena.isEmpty()) u221.FieldByName(QStringLiteral("MENA")).setAsString(h.mena);
}

bool PolozkaDoRadku(db::Database& d, const QString& cislo, MemTable& u222)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, QStringLiteral("select * from S010 where Cislo = :Cislo"));
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    q.ExecQuery();
    const bool je = !q.Eof();
    if (je) KopirujZDotazu(u222, q);
    q.Close();
    t.commit();
    return je;
}

void CelkemZPrijemky(MemTable& u221, Currency faktCelk)
{
    // A zero total leaves the computed amounts alone.
    if (faktCelk.isZero()) return;
    // Read before FAKTCELK is overwritten: a computed 1000.40 against a receipt of 1000.00 gives
    // KCZAOK -0.40.
    const Currency spocteno = u221.CastkaPole(QStringLiteral("FAKTCELK"));
    u221.FieldByName(QStringLiteral("KCZAOK")).setAsCurrency(faktCelk - spocteno);
    u221.FieldByName(QStringLiteral("FAKTCELK")).setAsCurrency(faktCelk);
    // A CZK invoice pays the receipt's total: the difference is its rounding.
    const Currency kurz = u221.CastkaPole(QStringLiteral("KURZ"));
    if (kurz.isZero() || kurz == Currency::fromInt(1)) u221.FieldByName(QStringLiteral("KCCELC")).setAsCurrency(faktCelk);
}

stock::pohyb::FakturaPrijemky FakturaProPrijemku(const MemTable& u221, int64_t faktura)
{
    stock::pohyb::FakturaPrijemky f;
    f.faktura = faktura;
    if (u221.IsEmpty()) return f;
    f.puvDoklad = u221.TextPole(QStringLiteral("PUVDOKLAD")).trimmed();
    // A null symbol goes back as empty text, not as "0".
    f.varSym = u221.FieldByName(QStringLiteral("VARSYM")).isNull() ? QString() : QString::number(u221.FieldByName(QStringLiteral("VARSYM")).AsInt64());
    // An amount column the buffer lacks adds nothing.
    for (const char* p : {"KCND", "KCBD0", "KCBD1", "KCBD2", "KCBD3"})
        if (u221.hasField(QLatin1String(p))) f.kcBD += u221.CastkaPole(QLatin1String(p));
    return f;
}

} // namespace fp
