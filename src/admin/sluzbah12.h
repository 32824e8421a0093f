#pragma once
// The figures of the firm's status window without widgets: the ageing of the
// unpaid received and issued invoices against the program's today, the date
// of the latest payment booked and the record counts of the main books. All
// is read in one read-only transaction that is rolled back afterwards; the
// window TFormH12 only shows the rows.
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include "platform/currency.h"

namespace db { class Database; }

namespace stavfirmy {

// One row of "Rozbor závazků a pohledávek".
struct RadekFinanci {
    QString text;
    int pocet = 0;
    Currency celkem, doSplat, poSplat, poSplat30, poSplat90, poSplat180, poSplatNad;
};

struct Finance {
    QList<RadekFinanci> radky;
    QDate uhradyKeDni;   // the latest payment of either invoice book; null when none
};

// The bucket an unpaid invoice due on `splatnost` falls into against `dnes`:
// 0 not yet due, 1 overdue up to 30 days, 2 from 31 to 90, 3 from 91 to 180,
// 4 more than 180 days; nothing for an invoice without a due date.
std::optional<int> PasmoSplatnosti(const QDate& splatnost, const QDate& dnes);

// The received invoices' rows, then the issued ones'; an EUR row follows its
// CZK row only when there are unpaid EUR invoices.
Finance SpoctiFinance(db::Database& data, const QDate& dnes);

// One row of the books page; a figure the book does not count stays empty.
struct RadekKnih {
    QString modul, nazev;
    std::optional<int64_t> celkem, mistni, nevyrizeno, storno;
};

// Every book counted in the window's order; `radek` gets each row as soon as it is counted.
QList<RadekKnih> SpoctiKnihy(db::Database& data, int uzel, const std::function<void(const RadekKnih&)>& radek = {});

// The week of the year a day of the stock year is in: weeks run Monday to
// Sunday and the first one ends on the first Sunday of the year.
int TydenRoku(const QDate& den);

} // namespace stavfirmy

namespace stavfirmy {

// One warehouse of "Stav zásob": the quantities at the purchase and the
// non-stock price, their sum, and the stock at the selling prices without
// and with VAT (each card's product rounded to hellers).
struct RadekZasob {
    int sklad = 0;
    QString nazev;
    Currency zukc, zupn, zucelk, zupkc, zupkcd;
};

// The open orders of one side: their lines, the distinct orders and the
// value of what is still to be delivered.
struct Objednavky {
    int64_t polozek = 0, objednavek = 0;
    Currency castka;
};

struct Zasoby {
    QList<RadekZasob> sklady;
    Objednavky uDodavatelu, odZakazniku;
};

Zasoby SpoctiZasoby(db::Database& data);

// The line of the stock page that tells an open side of the orders.
QString TextObjednavek(const Objednavky& o, bool dodavatele);

enum class Obdobi { Mesic, Tyden, Den };

// One period of the sales: all sales, cash sales, sales on invoice.
struct RadekProdeje {
    QString obdobi;
    Currency celkem, hotove, faktury;
};

// The stock year's issued stock documents summed by month, week (TydenRoku,
// two digits) or day (newest first).
QList<RadekProdeje> SpoctiProdej(db::Database& data, int rok, Obdobi po);

} // namespace stavfirmy
