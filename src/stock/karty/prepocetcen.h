#pragma once
// The average-price replay of one stock card: every movement of the stock
// year in date order from the card's opening state, the issues of a period
// valued afresh at the running weighted average acquisition price, those
// lines rewritten (the database's triggers carry the change to the card),
// and one protocol line per movement for the protocol file. No widgets; the
// caller gives the transaction and tells the user.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace stock {

// One line of the card as the replay reads it.
struct RadekPrepoctu {
    int64_t doklad = 0;
    int radek = 0;
    QDate datum;
    QString dp, bz;
    int druhDP = 0;
    Currency mnoz, cena, kc, pn;
};

// The running state of the replay and its computation, without the database.
class PrepocetCen {
public:
    // The card's opening quantity, value and acquisition costs, and the
    // prices the average falls back on while it is 0: the card's price, the
    // item's, the card's last average price.
    PrepocetCen(Currency mnoz, Currency kmnoz, Currency pnmnoz, Currency cenaKarty, Currency cenaPolozky,
                Currency poslPrumC);

    // Takes one line in date order. A receipt raises the stock and its
    // average; an issue dated from `od` to `do_` is valued afresh into
    // `novy` (its value, acquisition costs and unit price) and true is
    // returned; every issue lowers the stock by what it takes out. Adds the
    // line's protocol line.
    bool Krok(const RadekPrepoctu& r, const QDate& od, const QDate& do_, RadekPrepoctu& novy);

    Currency Q, K, PN, P;
    QStringList protokol;

private:
    Currency posledniCena_;   // the unit price last computed, shown on every protocol line
};

// The period clamped to the stock year `datum0101`..`datum3112`.
void OrezObdobi(QDate& od, QDate& do_, const QDate& datum0101, const QDate& datum3112);

// The protocol file's name: "Ceny_" + warehouse in three digits + "_" + the
// item number with every character a file name may not hold replaced by "_"
// + "_" + the end time "yyyymmdd_hhnn" + ".txt".
QString NazevProtokoluCen(int sklad, const QString& cislo, const QDateTime& konec);

// The card's pending issue quantity: its issues below zero not yet valued.
Currency NeoceneneVydejeKarty(db::Transaction& tr, int sklad, const QString& cislo);

// Replays the card in `tr` (its lines from `datum0101` to `do_`; the issues
// from `od` repriced and rewritten) and fills `protokol`. `krok` is told the
// number of lines first (with -1) and then each line done (its index).
// Throws db::DbError and TChybaKnihy (no card).
void PrepoctiCenyKarty(db::Transaction& tr, int sklad, const QString& cislo, const QDate& datum0101, const QDate& od,
                       const QDate& do_, QStringList& protokol, const std::function<void(int pocet, int hotovo)>& krok = {});

// Writes the protocol lines as the file `soubor` (Windows-1250, CR LF; an
// empty file for no lines), replacing one of that name; false with the reason.
bool UlozProtokolCen(const QString& soubor, const QStringList& radky, QString& chyba);

}   // namespace stock
