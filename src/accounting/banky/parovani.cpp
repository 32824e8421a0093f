#include "accounting/banky/parovani.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace bv {

namespace {

const QString SloupceFaktur = QStringLiteral("select NAZEV,FAKTURA,KCCELC,KCZAPL,KRCM,FAKTCELK,CMZAPL");
// An invoice is open as the payment writer counts it: its total with the
// rounding, less what was paid (an invoice open only by its rounding is
// open, one paid to its rounded total is not).
const QString Otevrena = QStringLiteral("(") + SqlNezaplacenoKc() + QStringLiteral(" <> 0)");

// The open amount of the current invoice row: in CZK with the rounding, or
// in the invoice's currency.
Currency Zbyva(const db::Query& q, bool menou)
{
    if (menou) return q.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency() - q.FieldByName(QStringLiteral("CMZAPL")).AsCurrency();
    return q.FieldByName(QStringLiteral("KCCELC")).AsCurrency() + q.FieldByName(QStringLiteral("KRCM")).AsCurrency() -
           q.FieldByName(QStringLiteral("KCZAPL")).AsCurrency();
}

} // namespace

TParovani::TParovani(db::Transaction& tr, int baFVParUhr) : baFVParUhr_(baFVParUhr)
{
    prijate_ = std::make_unique<db::Query>(tr, SloupceFaktur + QStringLiteral("  from H021"
                                                                              " where (VARSYM = :VARSYM)"
                                                                              "   and ") + Otevrena);
    vydaneCislem_ = std::make_unique<db::Query>(
        tr, SloupceFaktur + QStringLiteral("  from H023"
                                           " where (FAKTURA = :VARSYM)"
                                           "   and (") + Otevrena + QStringLiteral(" or (:Uhrazene = 1))"));
    vydaneVS_ = std::make_unique<db::Query>(
        tr, SloupceFaktur + QStringLiteral("  from H023"
                                           " where (VARSYM = :VARSYM)"
                                           "   and (") + Otevrena + QStringLiteral(" or (:Uhrazene = 1))"));
}

TParovani::~TParovani() = default;

// Received invoices of the variable symbol: the first one found stands with
// "3" unless one of them is open by exactly the payment (sign reversed),
// which gives "1"; the last such one wins.
bool TParovani::hledejPrijate(ParovanyRadek& r, Currency castka, bool menou)
{
    db::Query& q = *prijate_;
    q.ParamByName(QStringLiteral("VARSYM")).setInt64(r.varsym);
    q.ExecQuery();
    if (q.Eof()) return false;
    r.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    r.nazevPuctu = q.FieldByName(QStringLiteral("NAZEV")).AsString().left(30);
    r.typ = QLatin1String(TypPrijataJina);
    for (; !q.Eof(); q.Next()) {
        if (Zbyva(q, menou) == -castka) {
            r.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
            r.nazevPuctu = q.FieldByName(QStringLiteral("NAZEV")).AsString().left(30);
            r.typ = QLatin1String(TypPrijataShodna);
        }
    }
    q.Close();
    return true;
}

// Issued invoices by one lookup: the first row decides, "2" when it is open
// by exactly the amount, else "4".
bool TParovani::hledejVydane(db::Query& q, ParovanyRadek& r, Currency castka, bool menou, bool uhrazene)
{
    q.ParamByName(QStringLiteral("VARSYM")).setInt64(r.varsym);
    q.ParamByName(QStringLiteral("Uhrazene")).setInteger(uhrazene ? 1 : 0);
    q.ExecQuery();
    if (q.Eof()) return false;
    r.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    r.typ = QLatin1String(Zbyva(q, menou) == castka ? TypVydanaShodna : TypVydanaJina);
    q.Close();
    return true;
}

void TParovani::ParujRadekVypisu(ParovanyRadek& r)
{
    r.typ = QLatin1String(TypNesparovano);
    r.faktura.reset();
    // A currency line is compared in the currency, any other in CZK.
    const bool menou = !r.obratCM.isZero() && r.obrat != r.obratCM;
    const Currency castka = menou ? r.obratCM : r.obrat;
    if (r.obrat < Currency()) {
        if (!hledejPrijate(r, castka, menou)) hledejVydane(*vydaneCislem_, r, castka, menou, false);
    } else if (r.obrat > Currency()) {
        if (baFVParUhr_ != 9 && hledejVydane(*vydaneVS_, r, castka, menou, false)) return;
        if (hledejVydane(*vydaneCislem_, r, castka, menou, false)) return;
        if (hledejVydane(*vydaneVS_, r, castka, menou, false)) return;
        if (hledejVydane(*vydaneCislem_, r, castka, menou, true)) return;
        if (hledejVydane(*vydaneVS_, r, castka, menou, true)) return;
        hledejPrijate(r, castka, menou);
    }
}

} // namespace bv
