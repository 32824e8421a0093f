// The serial numbers of a stock document's lines: proposal, checks and the
// line's quantity from them.
#include "stock/pohyb/evidcisla.h"
#include <algorithm>
#include <limits>
#include "documents/obchod/vstupradku.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"

namespace stock::pohyb {

namespace {

// The values of the shown rows of the line: the row being typed counts with
// what it holds now.
template <class F>
void radkyLinky(const MemTable& s096, int radEvCis, F&& f)
{
    // An inactive table or one without RADEVCIS calls f for no row, so the callers end with zero.
    // The index given to f counts shown rows and is valid only for shownValueAt.
    const int fr = s096.fieldIndex(QStringLiteral("RADEVCIS"));
    if (!s096.isActive() || fr < 0) return;
    for (int i = 0, n = s096.shownRowCount(); i < n; ++i)
        if (s096.shownValueAt(i, fr).toInt() == radEvCis) f(i);
}

} // namespace

// Leading zeros do not matter: "0012" gives 12, while "12a" and "-5" give 0. Callers take the
// result as a candidate for a maximum, where 0 changes nothing.
int64_t CisloEvid(const QString& evCislo)
{
    const QString t = evCislo.trimmed();
    if (t.isEmpty()) return 0;
    // isDigit also accepts digits of other scripts, hence the second test that keeps to ASCII.
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() > 127) return 0;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    // One more must still be a number.
    return ok && v < std::numeric_limits<qlonglong>::max() ? v : 0;
}

QString DalsiEvidCislo(int64_t nejvyssiDokladu, int64_t nejvyssiSkladu)
{
    // The 0 in the list keeps negative input from lowering the start: 0 and 0 give "0001", 41 and
    // 999 give "1000", and 9999 gives "10000".
    const int64_t dalsi = std::max<int64_t>({nejvyssiDokladu, nejvyssiSkladu, 0}) + 1;
    return QStringLiteral("%1").arg(dalsi, 4, 10, QLatin1Char('0'));
}

int64_t NejvyssiEvidCisloSkladu(const QString& cislo)
{
    // The numbers are texts: the database's maximum puts "999" above "1000",
    // so every number of the item is read and compared as a number.
    int64_t nejvyssi = 0;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    // There is no condition on warehouse or quantity, so numbers whose quantity has fallen to zero
    // count too and are not proposed again.
    db::Query q(tr, QStringLiteral("SELECT EVCISLO FROM S014 WHERE CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
    q.ExecQuery();
    for (; !q.Eof(); q.Next())
        if (!q.field(0).isNull()) nejvyssi = std::max(nejvyssi, CisloEvid(q.field(0).AsString()));
    q.Close();
    g.commit();
    return nejvyssi;
}

void NactiEvidCislaSkladem(MemTable& t, int sklad, const QString& cislo)
{
    // Emptied before the test of the item, so that the rows of the item shown before do not remain
    // when there is none now.
    t.EmptyTable();
    if (cislo.trimmed().isEmpty()) return;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    // Rows with a negative quantity are kept as well, since only zero is left out. EVCISLO orders
    // rows of the same date as text.
    db::Query q(tr, QStringLiteral("SELECT EVCISLO, DATPRIJ, ZARLIST, DATZAR, MNOZ, MNOZREZ FROM S014"
                                   " WHERE (SKLAD = :SKLAD) AND (CISLO = :CISLO) AND (MNOZ <> 0)"
                                   " ORDER BY DATPRIJ, EVCISLO"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
    q.ExecQuery();
    // Controls are off while rows are added, so bound views do not follow every Append and Post.
    // They must be switched on again before the move to the first row can show.
    t.DisableControls();
    for (; !q.Eof(); q.Next()) {
        t.Append();
        KopirujZDotazu(t, q);
        t.Post();
    }
    t.EnableControls();
    t.First();
    q.Close();
    g.commit();
}

int64_t NejvyssiEvidCisloRadku(const MemTable& s096, int radEvCis)
{
    int64_t nejvyssi = 0;
    const int fe = s096.fieldIndex(QStringLiteral("EVCISLO"));
    if (fe < 0) return 0;
    radkyLinky(s096, radEvCis,
               [&](int i) { nejvyssi = std::max(nejvyssi, CisloEvid(s096.shownValueAt(i, fe).toString())); });
    return nejvyssi;
}

// Both sources are needed, because rows typed into the document may not be in S014 yet: 12 in the
// document and 7 in stock propose "0013". Without an item just the document's rows count.
QString NavrhEvidCisla(const MemTable& s096, int radEvCis, const QString& cislo)
{
    return DalsiEvidCislo(NejvyssiEvidCisloRadku(s096, radEvCis),
                          cislo.trimmed().isEmpty() ? 0 : NejvyssiEvidCisloSkladu(cislo));
}

Currency SoucetEvidCisel(const MemTable& s096, int radEvCis)
{
    Currency soucet;
    const int fm = s096.fieldIndex(QStringLiteral("MNOZ"));
    const int fe = s096.fieldIndex(QStringLiteral("EVCISLO"));
    if (fm < 0 || fe < 0) return soucet;
    radkyLinky(s096, radEvCis, [&](int i) {
        if (s096.shownValueAt(i, fe).toString().trimmed().isEmpty()) return;   // such a row is never kept
        const QVariant v = s096.shownValueAt(i, fm);
        // A quantity that is not held as Currency, such as one not filled in, adds nothing. Rows
        // with 2 and 3 pieces and a third unfilled one sum to 5.
        if (v.userType() == qMetaTypeId<Currency>()) soucet += v.value<Currency>();
    });
    return soucet;
}

// The length is measured without surrounding spaces, so 20 characters pass and 21 are refused. An
// empty number passes, and repeated numbers are not looked for here.
QString ChybaEvidCisla(const QString& evCislo)
{
    if (evCislo.trimmed().size() > kDelkaEvidCisla)
        return QStringLiteral("Evidenční číslo smí mít nejvýše %1 znaků !").arg(kDelkaEvidCisla);
    return {};
}

std::optional<Currency> MnozstviEvidCisla(const QString& text, QString& zprava)
{
    return obchod::ZkontrolujCastku(QStringLiteral("MNOZ"), QStringLiteral("Množství"), text, zprava);
}

QString TextNesouhlasiEvidCisla()
{
    return QStringLiteral("Nesouhlasí množství z dokladu se součtem\rmnožství podle evid.čísel - opravím v dokladě !");
}

} // namespace stock::pohyb
