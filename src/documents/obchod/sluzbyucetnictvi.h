#pragma once
// What the trade documents and the stock module ask of the accounting module:
// exchange rates, the numbers of cash documents, the cached list of nodes, the
// print of an issued invoice and the state of the print hub. The accounting
// service form implements it; the accounting module tells this layer at
// start-up where to find the form, so nothing below the accounting module and
// no other module names it.
#include <QString>
#include <cstdint>
#include <functional>

class QDate;
class Currency;
class MemTable;
namespace db { class Query; }

class TSluzbyUcetnictvi {
public:
    virtual ~TSluzbyUcetnictvi() = default;
    // The rate of `mena` for `datum` (which may move to the date of the bank's
    // text the rate comes from); 0 when there is none.
    virtual void NactiKurz(QDate& datum, const QString& mena, Currency& kurz) = 0;
    // The next receipt ("P") or expense ("V") number of cash book `aKniha` and
    // the book's account; with `posun` the series moves on, in the caller's
    // transaction of `aQry` (nothing is committed).
    virtual int64_t CisloPVdok(int16_t aKniha, const QString& aZnak, QString& ucetPok, bool posun, db::Query& aQry) = 0;
    // The cached list of the firm's nodes (H014: UZEL, NAZEV, MISTNI); null or
    // inactive when it is not loaded.
    virtual MemTable* SeznamUzlu() = 0;
    // Prints the issued invoice `cis` (or a list "123,124") in output mode
    // `zpus`, in the language's template variant, `pocet` copies.
    virtual void TiskFakt(const QString& cis, int zpus, const QString& jazykTisk, int pocet) = 0;
    // The print hub's state around a print: the PDF the engine wrote last, the
    // encryption of the next PDF (its password held in memory only), and the
    // mark that the print went to paper.
    virtual QString& PosledniPdf() = 0;
    virtual void NastavSifrovaniPdf(bool sifrovat, const QString& heslo) = 0;
    virtual void OznacTiskNaPapir() = 0;
};

// Where the accounting services are: the accounting module registers a finder
// at start-up (registering again replaces it; an empty one takes it away).
void RegistrujSluzbyUcetnictvi(std::function<TSluzbyUcetnictvi*()> najdi);
// The accounting services; nullptr while the accounting form does not exist
// or nothing is registered.
TSluzbyUcetnictvi* SluzbyUcetnictvi();
