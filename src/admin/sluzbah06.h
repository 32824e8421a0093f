#pragma once
// The data work of the firm's bank accounts (HC03) without widgets: the
// working copy of one account, its defaults, the checks of the account number
// and the IBAN, the look-ups of the bank, the currency and the ledger account,
// the write and the guard of a delete. The window TFormH06 only shows and
// edits the copy; headless tests drive this directly.
#include <QString>
#include "books/sluzbaknihy.h"
#include "platform/currency.h"

class MemTable;

class TSluzbaBankovnichUctu : public TSluzbaKnihy {
public:
    // Gives the working copy the columns of HC03 and opens it empty; false
    // after a failure was reported.
    static bool PripravKopii(MemTable& ucet);
    // The account KOD into the copy as its one row; false when it is not there.
    // A database failure goes to the log.
    bool Nacti(int kod, MemTable& ucet) const;
    // The code of a new account: the highest code + 1, not counting the offset
    // account 99 of payment settlements.
    int NovyKod() const;
    // Appends a new account with its defaults to the (open) copy, posted.
    void NovyUcet(MemTable& ucet) const;

    // The ledger account as stored: filled with "0" to six characters.
    static QString DoplnUcet(const QString& ucet);
    // The IBAN as stored: without blanks, in upper case (the payment QR code
    // and the bank files read it so).
    static QString UlozenyIban(const QString& iban);
    // The account number and the IBAN of the copy: empty when they pass (an
    // empty field passes), otherwise the message the user is shown.
    static QString KontrolaCislaUctu(const QString& cisloUctu, const QString& smer);
    static QString KontrolaIbanu(const QString& iban);
    // The IBAN of a Czech account with its bank code; empty when it cannot be made.
    static QString IbanZCislaUctu(const QString& cisloUctu, const QString& smer);

    // The bank's name of a bank code (HS01), the currency's name (HS03);
    // false / empty when not in the list.
    bool NajdiBanku(const QString& kod, QString& nazev) const;
    QString NazevMeny(const QString& kod) const;
    // The ledger account is in the chart of accounts (HC01).
    bool UcetVOsnove(const QString& ucet) const;

    // The closing balance of opening balance and turnovers.
    static Currency KonecnyStav(Currency pocStav, Currency cr, Currency db) { return pocStav + cr - db; }
    // May the account KOD be deleted: not while its closing balance in crowns
    // is other than zero (a balance in its currency alone does not block).
    // `zprava` gets the refusal.
    bool LzeZrusit(int kod, QString& zprava) const;

    // Writes the copy's current row with every column of HC03: inserted as a
    // new account or updated by its KOD. Throws TChybaKnihy.
    void Zapis(TTransakceKnihy& t, const MemTable& ucet, bool novy) const;
};
