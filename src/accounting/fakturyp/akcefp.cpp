/*
 * Changes invoice rows in batches and checks or words what surrounds such a change: the question,
 * the refusal, the history texts, the typed values. The writing functions take the caller's
 * TTransakceKnihy, build their queries on t.rok and hand them to t.Proved; none of them commits,
 * so a batch stands or falls with the caller's transaction. Tables come from the TabulkyFaktur or
 * ZavisleFaktury passed in, or are the received book's own. Input is checked apart from writing:
 * JeUcetZauctovaniFP, ObdobiVyberuKH and PrectiUdajePP have to be asked before their values are
 * written.
 */
#include "accounting/fakturyp/akcefp.h"
#include <QRegularExpression>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/denik/zapisdeniku.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"

namespace fp {

namespace {

// The text is cut to 80 characters here, so a longer one loses its end without an error.
void historie(TTransakceKnihy& t, const TabulkyFaktur& kniha, int64_t faktura, const QString& text, int cu)
{
    db::Query h(t.rok, QStringLiteral("insert into %1 (Faktura,Text,CU) values (:Faktura,:Text,:CU)")
                           .arg(QLatin1String(kniha.historie)));
    h.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    h.ParamByName(QStringLiteral("Text")).setString(text.left(80));
    h.ParamByName(QStringLiteral("CU")).setInteger(cu);
    t.Proved(h);
}

// `sql` has to contain the parameters :Hodnota and :Faktura, as both are set by name.
void nastav(TTransakceKnihy& t, const QString& sql, const QString& hodnota, int64_t faktura)
{
    db::Query q(t.rok, sql);
    q.ParamByName(QStringLiteral("Hodnota")).setString(hodnota);
    q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    t.Proved(q);
}

} // namespace

// Unless `oznacene` is set, only the first number is named, however many the list holds; an empty
// list leaves the bare word.
QString TextCileAkce(const std::vector<int64_t>& faktury, bool oznacene)
{
    if (oznacene) return QStringLiteral("označených (") + QString::number(faktury.size()) + QStringLiteral(") faktur");
    return QStringLiteral("faktury ") + (faktury.empty() ? QString() : QString::number(faktury.front()));
}

QString TextCileZauctovani(const std::vector<int64_t>& faktury, bool oznacene)
{
    if (oznacene) return QStringLiteral("označených faktur (") + QString::number(faktury.size()) + QStringLiteral(")");
    return QStringLiteral("faktury č. ") + (faktury.empty() ? QString() : QString::number(faktury.front()));
}

// The caption offers the opposite of the current state: "A" gives "nezaúčtováno", anything else,
// an empty state too, gives "zaúčtováno".
QString TextPolozkyZauctovani(const QString& zauct)
{
    return zauct.trimmed() == QLatin1String("A") ? QStringLiteral("Nastavit \"nezaúčtováno\"")
                                                 : QStringLiteral("Nastavit \"zaúčtováno\"");
}

void ZapisStavZauctovani(TTransakceKnihy& t, const TabulkyFaktur& kniha, const std::vector<int64_t>& faktury,
                         const QString& zauct, int cu)
{
    // A table name cannot be an SQL parameter, so it is put into the text; it has to come from the
    // program's constants, never from typed input.
    const QString sql = QStringLiteral("update %1 set Zauct = :Hodnota where Faktura = :Faktura").arg(QLatin1String(kniha.hlavy));
    for (const int64_t f : faktury) {
        nastav(t, sql, zauct, f);
        historie(t, kniha, f, QStringLiteral("Oprava stavu zaúčtování faktury -> ") + zauct, cu);
    }
}

// Unlike the posting state and account, the mark leaves no history row.
void ZapisZnak(TTransakceKnihy& t, const TabulkyFaktur& kniha, const std::vector<int64_t>& faktury, const QString& znak)
{
    const QString sql = QStringLiteral("update %1 set Znak = :Hodnota where Faktura = :Faktura").arg(QLatin1String(kniha.hlavy));
    for (const int64_t f : faktury) nastav(t, sql, znak.left(3), f);
}

bool JeUcetZauctovaniFP(const QString& ucet)
{
    const QString u = ucet.trimmed();
    if (u == QLatin1String("000000")) return true;
    // The pattern comes before toInt, which would also take a sign or a shorter number.
    static const QRegularExpression sest(QStringLiteral("^\\d{6}$"));
    if (!sest.match(u).hasMatch()) return false;
    const int n = u.toInt();
    // Both bounds are excluded: 310001 and 399999 pass, 310000 and 400000 do not.
    return n > 310000 && n < 400000;
}

// The account is only trimmed, not checked; the caller asks JeUcetZauctovaniFP first.
void ZapisUcetZauctovani(TTransakceKnihy& t, const TabulkyFaktur& kniha, const std::vector<int64_t>& faktury,
                         const QString& ucet, int cu)
{
    const QString sql = QStringLiteral("update %1 set UcetUc = :Hodnota where Faktura = :Faktura").arg(QLatin1String(kniha.hlavy));
    for (const int64_t f : faktury) {
        nastav(t, sql, ucet.trimmed(), f);
        historie(t, kniha, f, QStringLiteral("Oprava účtu zaúčtování faktury -> ") + ucet.trimmed(), cu);
    }
}

QString TextVymazuSUhradou(int64_t faktura)
{
    return QStringLiteral("Faktura ") + QString::number(faktura) +
           QStringLiteral(" má zapsané úhrady, nelze ji vymazat ! Nejprve zrušte její úhrady.");
}

void VymazFaktury(TTransakceKnihy& t, const ZavisleFaktury& z, const std::vector<int64_t>& faktury)
{
    // The whole list is checked before the first delete, so a paid invoice at its end still
    // refuses the work with nothing deleted. One query serves all the numbers and is closed before
    // it is run again.
    db::Query u(t.rok, QStringLiteral("select count(*) from %1 where Faktura = :Faktura").arg(QLatin1String(z.uhrady)));
    for (const int64_t f : faktury) {
        u.ParamByName(QStringLiteral("Faktura")).setInt64(f);
        u.ExecQuery();
        const bool placena = u.field(0).AsInteger() > 0;
        u.Close();
        if (placena) throw TOdmitnutiUkonu(TextVymazuSUhradou(f), false);
    }
    const auto smaz = [&t](const QString& tabulka, int64_t f) {
        db::Query d(t.rok, QStringLiteral("delete from ") + tabulka + QStringLiteral(" where Faktura = :Faktura"));
        d.ParamByName(QStringLiteral("Faktura")).setInt64(f);
        t.Proved(d);
    };
    // The head goes last, so at no step do dependent rows remain under a head already gone.
    for (const int64_t f : faktury) {
        for (const QString& tab : z.tabulky) smaz(tab, f);
        // the invoice's posting goes with it, in both years as the rest of it
        if (!z.zdrojDeniku.isEmpty()) VymazDokladDeniku(t, z.zdrojDeniku, f);
        smaz(QLatin1String(z.hlavy), f);
    }
}

void VymazFaktury(TTransakceKnihy& t, const std::vector<int64_t>& faktury)
{
    // The first two names are both plain strings, heads and then payments; swapped they would
    // still compile, and the payment count would find the invoice itself and refuse its delete.
    VymazFaktury(t,
                 {"H021", "H071",
                  {QStringLiteral("H022"), QStringLiteral("H072"), QStringLiteral("H047"), QStringLiteral("H046")},
                  QStringLiteral("FP")},
                 faktury);
}

QString OtazkaVymazu(const QString& cil)
{
    return QStringLiteral("Opravdu chcete provést výmaz ") + cil + QStringLiteral(" ?\r")
           + QStringLiteral("Tato akce je nevratná ! Vymazané faktury nelze obnovit !");
}

QStringList FakturyRozdilnehoObdobiKH(db::Database& d, int obdobiDPH)
{
    QStringList v;
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    // The coalesce makes an empty ObdobiKH count as 0 and so as different; a bare comparison with
    // null would leave such invoices out.
    db::Query q(t, QStringLiteral("select Faktura from H021 where ObdobiDPH = :ObdobiDPH and coalesce(ObdobiKH,0) <> ObdobiDPH "
                                  "order by Faktura"));
    q.ParamByName(QStringLiteral("ObdobiDPH")).setInteger(obdobiDPH);
    for (q.ExecQuery(); !q.Eof(); q.Next()) v << QString::number(q.field(0).AsInt64());
    q.Close();
    t.commit();
    return v;
}

std::optional<int> ObdobiVyberuKH(const QString& text)
{
    static const QRegularExpression obdobi(QStringLiteral("^\\d{6}$"));
    const QString t = text.trimmed();
    if (!obdobi.match(t).hasMatch()) return std::nullopt;
    const int n = t.toInt();
    // The first period accepted is 201601. The remainder by 100 is the month: 202413 gives 13 and
    // is refused, as is 202400.
    if (n <= 201600 || n % 100 < 1 || n % 100 > 12) return std::nullopt;
    return n;
}

// The update repeats the conditions of FakturyRozdilnehoObdobiKH, so an invoice moved to another
// period since the list was read stays untouched, and a second run changes nothing.
void OpravObdobiKH(TTransakceKnihy& t, int obdobiDPH, const std::vector<int64_t>& faktury)
{
    for (const int64_t f : faktury) {
        db::Query q(t.rok, QStringLiteral("update H021 set ObdobiKH = ObdobiDPH where ObdobiDPH = :ObdobiDPH and "
                                          "coalesce(ObdobiKH,0) <> ObdobiDPH and Faktura = :Faktura"));
        q.ParamByName(QStringLiteral("ObdobiDPH")).setInteger(obdobiDPH);
        q.ParamByName(QStringLiteral("Faktura")).setInt64(f);
        t.Proved(q);
    }
}

std::optional<UdajePP> PrectiUdajePP(const TextyPP& texty, QString& chyba)
{
    UdajePP u;
    // An empty text succeeds and leaves the target as it was: a date invalid, an amount without a
    // value.
    auto datum = [&](const QString& t, QDate& d) {
        if (t.trimmed().isEmpty()) return true;
        const std::optional<QDate> x = format::strToDate(t.trimmed());
        if (!x || !x->isValid()) {
            chyba = QStringLiteral("Chybné datum \"") + t.trimmed() + QStringLiteral("\" !");
            return false;
        }
        d = *x;
        return true;
    };
    auto castka = [&](const QString& t, std::optional<Currency>& c) {
        if (t.trimmed().isEmpty()) return true;
        const std::optional<Currency> x = Currency::parse(t.trimmed());
        // Below 10^12: no invoice's payment comes near it.
        if (!x || *x >= Currency::fromInt(int64_t(1000000000000LL)) || *x <= -Currency::fromInt(int64_t(1000000000000LL))) {
            chyba = QStringLiteral("Chybná částka \"") + t.trimmed() + QStringLiteral("\" !");
            return false;
        }
        c = *x;
        return true;
    };
    std::optional<Currency> kcZapl, cmZapl;
    // The chain stops at the first wrong text, so `chyba` names that one; on success it is not
    // touched.
    if (!datum(texty[0], u.datPP) || !castka(texty[1], u.kcPP) || !datum(texty[2], u.datZapl) || !castka(texty[3], kcZapl)
        || !castka(texty[4], cmZapl))
        return std::nullopt;
    // Only the payment order's amount keeps "none" apart from zero; these two become 0 when left
    // empty.
    u.kcZapl = kcZapl.value_or(Currency{});
    u.cmZapl = cmZapl.value_or(Currency{});
    return u;
}

TextyPP TextyUdajuPP(const UdajePP& u)
{
    auto datum = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    auto penize = [](Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); };
    return {datum(u.datPP), u.kcPP ? penize(*u.kcPP) : QString(), datum(u.datZapl), penize(u.kcZapl), penize(u.cmZapl)};
}

// Texts are compared, not values, so both sides should come from TextyUdajuPP: a typed "5" against
// the same amount shown with two decimals would count as a change. A row gives both columns of its
// pair even when one changed; no change gives no row.
QStringList HistorieOpravyPP(const TextyPP& p, const TextyPP& n)
{
    QStringList v;
    if (p[0] != n[0] || p[1] != n[1])
        v << (QStringLiteral("Oprava - datum příkazu: ") + p[0] + QStringLiteral(" -> ") + n[0] + QStringLiteral(", částka: ") + p[1]
              + QStringLiteral(" -> ") + n[1]).left(100);
    if (p[2] != n[2] || p[3] != n[3])
        v << (QStringLiteral("Oprava - datum úhrady: ") + p[2] + QStringLiteral(" -> ") + n[2] + QStringLiteral(", uhrazeno Kč: ")
              + p[3] + QStringLiteral(" -> ") + n[3]).left(100);
    if (p[4] != n[4]) v << (QStringLiteral("Oprava - uhrazeno CM: ") + p[4] + QStringLiteral(" -> ") + n[4]).left(100);
    return v;
}

void ZapisPP(TTransakceKnihy& t, int64_t faktura, const UdajePP& u, const QStringList& historie, int cu)
{
    db::Query q(t.rok, QStringLiteral("update H021 set DATPP = :DATPP, KCPP = :KCPP, DATZAPL = :DATZAPL, KCZAPL = :KCZAPL, "
                                      "CMZAPL = :CMZAPL where FAKTURA = :FAKTURA"));
    // An invalid date is written as null, which clears a date stored earlier.
    auto datum = [&](const char* n, const QDate& d) {
        if (d.isValid()) q.ParamByName(QLatin1String(n)).setDate(d);
        else q.ParamByName(QLatin1String(n)).setNull();
    };
    datum("DATPP", u.datPP);
    datum("DATZAPL", u.datZapl);
    if (u.kcPP) q.ParamByName(QStringLiteral("KCPP")).setCurrency(*u.kcPP);
    else q.ParamByName(QStringLiteral("KCPP")).setNull();
    q.ParamByName(QStringLiteral("KCZAPL")).setCurrency(u.kcZapl);
    q.ParamByName(QStringLiteral("CMZAPL")).setCurrency(u.cmZapl);
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    t.Proved(q);
    for (const QString& text : historie) {
        // The parameter `historie` hides the function of that name here, and these rows may have
        // 100 characters where that function cuts at 80.
        db::Query h(t.rok, QStringLiteral("INSERT INTO H072 (FAKTURA,TEXT,CU) VALUES (:FAKTURA,:TEXT,:CU)"));
        h.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
        h.ParamByName(QStringLiteral("TEXT")).setString(text.left(100));
        h.ParamByName(QStringLiteral("CU")).setInteger(cu);
        t.Proved(h);
    }
}

} // namespace fp
