#pragma once
// The financial plan: the firm's money forecast day by day. A plan (U121) is
// a named set of planned payments (U122: wages, contributions, tax and energy
// advances) and planned cash sales (U123). The computation builds one row per
// day of the period, and an opening row for the day before it that holds the
// bank balances and the receivables and payables already overdue; the days
// add the invoices falling due, the planned sales and the planned payments,
// and carry the balance on. Amounts in a foreign currency count with the
// currency list's current rate, rounded to hellers. No widgets, no commits.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Transaction; }

namespace finplan {

// One row of the daily plan.
struct DenPlanu {
    QDate datum;
    int den = 1;            // 1 Monday … 7 Sunday
    QString nazDne;         // "Po" … "Ne"
    int tyden = 1;          // ISO week
    Currency finance, prijmy, vydaje, saldo, zustatek;
    Currency pFaktury, pTrzby, pOstatni;
    Currency vFaktury, vSplatky, vDane, vMzdy, vOstatni;
    QDate datSplat1, datSplat2;   // the due dates of the open items shown for the row
};

// A planned payment or sale as the plan holds it (Radek 0: not written yet).
struct Platba {
    int radek = 0;
    QDate datSplat, datPlatby;
    int typ = 0;
    QString popis;
    Currency castka;
    QString mena;
};
struct Trzba {
    int radek = 0;
    QDate datum;
    QString popis;
    Currency castka;
    QString mena;
};

// The plan header.
struct Plan {
    int cislo = 0;
    QString nazev, bankUcty, knihyFP, knihyFV, pokladny;
    int pocetDnu = 0;
};

// A recurring payment of the payments plan: its day of the month, the months
// it falls in (all when `mesice` is empty) and its amount.
struct OpakovanaPlatba {
    int typ = 1;
    QString popis;
    QString den;       // as typed; empty: none
    QString mesice;    // comma-separated month numbers; only the advances use them
    QString castka;    // as typed
    bool kazdyMesic = false;
};

// The payments of a year from the recurring payments, or the message of the
// first input that cannot be one: a day that is no 1 … 31, a month that is
// no 1 … 12, an amount that is no amount or beyond 10^12. A day past the end
// of a short month falls on its last day.
struct VysledekPlateb {
    std::vector<Platba> platby;
    QString chyba;
};
VysledekPlateb PlatbyRoku(const std::vector<OpakovanaPlatba>& vstup, QDate zacatek, QDate konec);

// The sales of every day of `od` … `do_`, each the amount of its weekday
// (Monday first; an empty one counts 0).
std::vector<Trzba> TrzbyObdobi(QDate od, QDate do_, const std::array<Currency, 7>& podleDne, const QString& mena);

// An amount typed into the plan: nullopt for no amount or one beyond 10^12.
std::optional<Currency> CastkaPlanu(const QString& text);

// The amount in CZK: CZK amounts as they are, others × rate ÷ units, rounded
// to hellers (no rate known: 0).
Currency NaKoruny(Currency castka, const QString& mena, std::optional<Currency> kurz, int mnozstvi);

// The empty rows of the period: the opening row (the day before `od`) and
// one per day.
std::vector<DenPlanu> RadkyObdobi(QDate od, QDate do_);
// The running balance from the opening row on.
void Zustatky(std::vector<DenPlanu>& dny);

// The computation of the period over the plan `cislo` read in `t`, each step
// told to `protokol`. Throws db::DbError; the rows computed so far stay in `dny`.
void VypocetPlanu(db::Transaction& t, int cislo, QDate od, QDate do_, std::vector<DenPlanu>& dny,
                  const std::function<void(const QString&)>& protokol);

// The number of a new plan: one above the highest, 1 for the first.
int NoveCisloPlanu(db::Transaction& t);
Plan NactiPlan(db::Transaction& t, int cislo);
std::vector<Plan> Plany(db::Transaction& t);
std::vector<Platba> PlatbyPlanu(db::Transaction& t, int cislo);
std::vector<Trzba> TrzbyPlanu(db::Transaction& t, int cislo);

// An open payable (H021) or receivable (H023) due within `od` … `do_`, by invoice number.
struct OtevrenaFaktura {
    int64_t faktura = 0;
    QString nazev, mena;
    QDate datSplat;
    Currency nezaplacenoKc;
};
std::vector<OtevrenaFaktura> OtevreneFaktury(db::Transaction& t, bool pohledavky, QDate od, QDate do_);

// The piece of work of writing a plan: the header (new or corrected) and all
// its payments and sales as the window holds them (typed, corrected, filled),
// in place of those stored, whole or not at all.
TUkonKnihy UkonZapisuPlanu(const Plan& plan, bool novy, const std::vector<Platba>& platby,
                           const std::vector<Trzba>& trzby);

} // namespace finplan
