#pragma once
// Lines that balance negative stock in the head's warehouse: the items whose
// issues the posted balance did not cover (their unposted issues), and the
// cards below zero. The rows read from the database, the date the first fill
// asks for, the quantity each line gets and the pass that appends the lines.
// No widgets, no messages shown: the window asks and tells.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>
#include "platform/currency.h"

class MemTable;

namespace stock::pohyb {

// One card to balance: its posted balance and what its issues left unposted.
struct KartaVyrovnani {
    int sklad = 0;
    QString cislo;
    Currency zust;
    Currency nVydej;
};

// The documents whose lines take the opposite sign: sales, consumption,
// transfers out, production issues.
bool VydejovyTypDokladu(const QString& typ);

// The date the issues are balanced to, from the answer to "Výdej do mínusu k
// datu": `potvrzeno` false (cancelled) or a text that is no date gives
// `dnes`; a date before the stock year's first day `datum0101` too.
QDate DatumVyrovnaniVydeje(bool potvrzeno, const QString& text, const QDate& dnes, const QDate& datum0101);

// The items of warehouse `sklad` with issues beyond their balance. To a past
// date (`datum` before `dnes`): the unposted issue lines from `datum0101` to
// `datum`, summed per item, beside the card's present balance; otherwise the
// cards' own unposted issue quantities. In the database's order.
std::vector<KartaVyrovnani> KartySVydejemDoMinusu(int sklad, const QDate& datum, const QDate& dnes,
                                                  const QDate& datum0101);
// The cards of warehouse `sklad` whose balance is below zero.
std::vector<KartaVyrovnani> KartySeZapornymStavem(int sklad);

// The line's quantity: what the issues need beyond the balance; negated on
// issue-type documents.
Currency MnozstviVyrovnaniVydeje(const KartaVyrovnani& k, bool vydejovy);
// The line's quantity that brings a negative balance to zero; negated on
// issue-type documents.
Currency MnozstviVyrovnaniStavu(const KartaVyrovnani& k, bool vydejovy);

// What the pass left out: the cards ("warehouse/item") whose line could not
// be filled or posted. Cards whose quantity came out 0 are no loss.
struct VysledekVyrovnani {
    int pridano = 0;
    QStringList vynechane;
};

// Appends a line for every card, lets `naplnit` fill it from the card's item
// (false: the item could not be read), gives it the quantity `mnozstvi`
// computes and posts it when that is not 0, otherwise cancels it. A card
// that fails (its item not read, an error, a post refused) is cancelled,
// counted as left out, and the pass goes on. `krok` hears of every card.
VysledekVyrovnani NaplnVyrovnani(MemTable& radky, const std::vector<KartaVyrovnani>& karty,
                                 const std::function<bool(const KartaVyrovnani&)>& naplnit,
                                 const std::function<Currency(const KartaVyrovnani&)>& mnozstvi,
                                 const std::function<void(int i, int n)>& krok = {});

// "Položky, které nebylo možné naplnit do dokladu: 1/ABC, 1/XYZ" (a long list
// cut with "…"); empty when nothing was left out.
QString TextVynechanychKaret(const QStringList& vynechane);

} // namespace stock::pohyb
