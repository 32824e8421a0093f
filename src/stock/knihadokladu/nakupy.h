#pragma once
// Purchase checks of the book of stock documents: the purchase receipts
// against the received invoices and the cash expenses, the number-series check
// of the stock documents, and the correction of the receipts' invoice and
// delivery-note numbers. Without widgets; the lists of invoice books and
// accounts a user types are parsed here and reach the statements as bound
// values only.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include "platform/currency.h"

class MemTable;
struct TTransakceKnihy;
namespace db { class Database; }

namespace stock::knihadokladu {

// The selection of the page "Nákupy".
struct VyberNakupu {
    QDate datum1, datum2;
    QString knihy;   // comma list of invoice books as typed
    QString su;      // comma list of three-digit stock-purchase accounts as typed
    int porovnani = 0;   // 0 Faktura-Faktura, 1 Faktura-VarSym, 2 DodList-Faktura, 3 DodList-VarSym
    bool bezPorizNak = false;   // "Vynechat pořizovací náklady"
    bool bezFaktPol = false;    // "Vynechat fakturační položky"
};

// The books and accounts of a selection; `chyba` holds the user's message when they are wrong.
struct SeznamyNakupu {
    QList<int> knihy;
    QStringList ucty;
    QString chyba;
};
SeznamyNakupu RozeberSeznamy(const QString& knihy, const QString& su);

// The compared columns of "Porovnání": the receipt's key and the invoice's key.
QString KlicPrijemky(int porovnani);
QString KlicFaktury(int porovnani);

// The comparison table's fields.
void DefinujPorovnani(MemTable& t);

// The comparison of the selection into `t` (emptied first): the receipts with
// at least one counted line, each invoice of the period matched by the keys or
// appended as a row of its own (Zdroj "FP"), the same with the cash expenses
// (Zdroj "PV"). The table stays indexed by the receipt key. A failure is thrown
// after what was collected stays in the table; a wrong list of books or
// accounts is thrown as TChybaKnihy with its message before anything is read.
// The column compared with the receipt's value: "KCPZ" with accounts, else "KCBD".
QString KontrolaPrijemek(db::Database& data, const VyberNakupu& v, MemTable& t);

// Whether a row of the comparison differs from its invoice: the absolute
// difference between FaktCelk and `sloupec`.
Currency RozdilRadku(const MemTable& t, const QString& sloupec);

// The sum of FaktCelk over the rows of the invoice, and its message.
Currency SoucetPrijemekFaktury(MemTable& t, qint64 faktura);
QString ZpravaSouctuFaktury(qint64 faktura, Currency soucet);

// The purchase receipts (TypDP 'NA') with the columns of the list, ordered by
// document; with `obdobi` above 0 only those of that period.
void NactiPrijemky(db::Database& data, int obdobi, MemTable& t);

// The contiguous runs of the stock documents' numbers: Od, Do, Pocet.
void KontrolaCiselnychRad(db::Database& data, MemTable& t);

// One corrected receipt.
struct OpravaPrijemky {
    qint64 doklad = 0;
    qint64 faktura = 0;   // 0: no invoice number
    QString dodList;
};
// Writes the corrections in the given transactions (the next year's too when
// it mirrors), each marked for the transfer (BH 'A').
void ZapisOpravyPrijemek(TTransakceKnihy& t, const QList<OpravaPrijemky>& opravy);

} // namespace stock::knihadokladu
