#pragma once
// Stock card transcripts: the movements of an item over a period, one row a
// movement, starting from the card's state on the period's first day and
// carrying the running quantity, value and average price. The one-card
// transcript lists every movement kind above 0 (those other than receipts
// and issues leave the balance alone); the many-card transcript lists the
// receipts and issues of each chosen card, and a card without movements as
// one row "BEZ POHYBU".
#include <QDate>
#include <QString>
#include <QStringList>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::opis {

// What the options dialogs give.
struct VolbyOpisu {
    QDate dat1, dat2;
    QString dp1, dp2;                   // movement types as typed
    QString nazevDO;                    // partner
    QString zakazka1, zakazka2;         // job orders
    QString stred1, stred2;             // cost centres
    QString sklad1, sklad2, cislo1, cislo2;   // the many-card range
    int druhTisku = 0;                  // many-card: 0 transcript, 1 with balances, 2 with consumption tax
    bool zustatky = false;              // one-card: "Tisk včetně zůstatků"
};

// The settings the transcripts read.
struct NastaveniOpisu {
    QDate datum0101;                    // the stock year's first day
    int pocDmCena = 2;                  // decimals of the opening average price (one card)
    Currency sazbaSDL, sazbaSDV;        // consumption tax rates of spirits and wine
};

struct StavKarty {
    Currency mnoz, kc, cp;
};

// The reason the options cannot be used (a period ending before it starts,
// a date missing), or empty.
QString ChybaVolby(const VolbyOpisu& v);

// value / quantity rounded half away from zero to `desetin` decimals; 0 for no quantity.
Currency PrumernaCena(Currency kc, Currency mnoz, int desetin);

// The one-card transcript of item `cislo` in warehouse `sklad` (0: all) into
// `datP1` (redefined): the movement columns plus ZUSTMJ, ZUSTKC, ZUSTCP.
// `pocatek` gets the opening state; the result is the number of movement rows
// the table refused (left out).
int NactiOpisKarty(db::Transaction& tr, int sklad, const QString& cislo, const VolbyOpisu& v,
                   const NastaveniOpisu& n, MemTable& datP1, StavKarty& pocatek);

// The report parameters of the one-card transcript from line 1 on (line 0 is the template).
QStringList ParametryOpisu(const QString& firma, int sklad, const QString& cislo, const VolbyOpisu& v,
                           const QString& nazev, const QString& popis, const QString& mj, const StavKarty& p,
                           int pocDmMnoz, int pocDmCena);
QString SablonaOpisu(const VolbyOpisu& v);

// Card keys of the many-card transcript: "sklad++cislo", or the item alone when `sklad1` is 0.
QString KlicKarty(int sklad, const QString& cislo);
// The cards chosen by the dialog's ranges (from S011).
QStringList KartyRozsahu(db::Transaction& tr, int sklad1, const VolbyOpisu& v);

// The many-card transcript of `klice` into `datP1` (redefined); the result
// is the number of movement rows the table refused.
int NactiOpisKaret(db::Transaction& tr, int sklad1, const QStringList& klice, const VolbyOpisu& v,
                   const NastaveniOpisu& n, MemTable& datP1);
QStringList ParametryOpisuKaret(const QString& firma, int sklad, const QString& cislo, const VolbyOpisu& v);
QString SablonaOpisuKaret(const VolbyOpisu& v);

} // namespace stock::opis
