#pragma once
// The payment-order book's data work, without widgets: the firm's accounts,
// an order read for showing or correcting, the write of a new or corrected
// order and its cancellation as pieces of work for the book's runner, the
// lists of unpaid invoices and standing payments a line is taken from, and
// the lines made from invoices the invoice books hand over.
//
// What an order commits on a received invoice (H021.KCPP, DATPP and the
// schedule's H047.DATPP) is written only here.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/prikazuhrady.h"

class MemTable;
namespace db { class Database; class Query; }

namespace prikazy {

// One bank account of the firm (HC03) as an order needs it.
struct Ucet {
    int kod = 0;
    QString nazevUctu, cisloUctu, smer, mena, cisPob;
    int64_t prikaz = 1;   // the number the next order takes
    int splatnost = 0;    // days from the issue to the due date
};
std::optional<Ucet> NactiUcet(db::Database& d, int kod);
// The firm's accounts as the account of an order is chosen from them.
QString DotazVyberuUctu();
// The accounts below 99 (99 and above are settlement accounts).
std::vector<Ucet> NactiUcty(db::Database& d);
// The currency of the domestic orders of account `kod` ("CZK" unless the list
// holds the account with its own).
QString MenaTuzemska(const std::vector<Ucet>& ucty, int kod);
// Whether an order of `mena` on account `kod` is a foreign one.
bool Zahranicni(const std::vector<Ucet>& ucty, int kod, const QString& mena, bool zaskrtnuto);

// ---------------------------------------------------------------- the order
// The stored order; its head's `kod` is 0 when there is none.
prikaz::Prikaz NactiPrikaz(db::Database& d, int kod, int64_t cislo);
// The line buffers: the columns of H056 (the symbols as text).
void DefinujRadky(db::Database& d, MemTable& t);
std::vector<prikaz::Radek> RadkyZBufferu(MemTable& t);
void RadkyDoBufferu(const std::vector<prikaz::Radek>& radky, MemTable& t);
void RadekDoBufferu(const prikaz::Radek& r, MemTable& t);   // into the current row (in edit)
prikaz::Radek RadekZBufferu(const MemTable& t);              // the current row

// The write of an order (new when `nova`) as one piece of work: the order's
// number taken from its account, locked against every other writer until the
// commit (a new order on a number that exists is refused, a correction of a
// cancelled order too), what the previous version committed on its invoices
// taken back, the order written afresh, its invoices and schedule rows
// marked, the history texts, the account's next number. `cislo` gets the
// number written. The attempts: another workstation writing on the same
// account holds the account a moment; the write tries again.
struct Zapis {
    int64_t cislo = 0;
};
TUkonKnihy UkonZapisu(const prikaz::Prikaz& p, bool nova, int cu, Zapis& vysledek);
TPokusyUkonu PokusyZapisu();

// The cancellation ("STORNO") of an order: the total set to 0 and what it
// committed on received invoices taken back.
TUkonKnihy UkonStorna(int kod, int64_t cislo, int cu);
// Why an order cannot be cancelled or corrected now (empty when it can).
QString OdmitnutiStorna(const prikaz::Hlava& h);
QString OdmitnutiOpravy(const prikaz::Hlava& h);
QString TextStornovano(int kod, int64_t cislo);

// ---------------------------------------------------------------- the lists a line is taken from
// The unpaid invoices that can still be paid by transfer, received (`kniha`
// "Z") or issued ("P"), in the order `razeni` (a column list of our own),
// only those in `mena` when it is given.
void NactiFaktury(db::Database& d, QChar kniha, const QString& razeni, const QString& mena, MemTable& t);
void NactiStalePlatby(db::Database& d, MemTable& t);

// The settings the lines made of invoices take.
struct Nastaveni {
    QString platTitul, zuctPopl, ucelPlatby;
    bool podleNazvu = false;   // invoices taken by partner name, then number
};

// Taking the current row of the list `seznam` into line `r` of an order in
// `menaPrikazu` due on `splatnost` whose lines pay `vPrikazu`; an invoice's
// line takes the payment title and the fee setting of `n`.
struct Prevzeti {
    bool prevzato = false;
    QString zprava;   // a refusal, or the warning of another currency
};
Prevzeti PrevezmiZeSeznamu(db::Database& d, const MemTable& seznam, bool stalaPlatba, const QString& menaPrikazu,
                           const QDate& splatnost, const QSet<int64_t>& vPrikazu, prikaz::Radek& r,
                           const Nastaveni& n = {});
// The currency of the first of `faktury` the book holds (received or issued)
// as it is now; empty when it holds none of them.
QString MenaFaktur(db::Database& d, const QList<int64_t>& faktury, bool prijate);

// ---------------------------------------------------------------- orders made from the invoice books
struct Predani {
    std::vector<prikaz::Radek> radky;
    int jinaMena = 0;     // taken though in another currency
    int nulove = 0;       // left out: nothing to pay
    int neprevodem = 0;   // left out: not paid by transfer
    QStringList zpravy() const;
};
// The received invoices `faktury` as lines of an order in `mena`, due on `splatnost`.
Predani RadkyPrijatych(db::Database& d, const QList<int64_t>& faktury, const QString& mena, const QDate& splatnost,
                       const Nastaveni& n);
// The issued invoices `faktury` as refunds in an order in `mena`.
Predani RadkyVydanych(db::Database& d, const QList<int64_t>& faktury, const QString& mena, const Nastaveni& n);

// A partner's account from the address book (the account picker).
struct UcetFirmy {
    QString nazev1, ico, kSym;
    int64_t varSym = 0;
    QString cisloUctu, smer, iban, bic, specSym, kodZeme, banNazev, banUlice, banMisto;
};
// The line filled from a firm and its account.
void RadekZFirmy(const UcetFirmy& u, prikaz::Radek& r);
std::vector<UcetFirmy> UctyFirmy(db::Database& d, int cisloFirmy);

} // namespace prikazy

namespace prikazy {
// The address book's firms (H031) for the account picker, by short name.
void NactiFirmy(db::Database& d, MemTable& t);
// Whether a firm shows for the search text `hledane`: a text looks in the
// short name, a number of three digits and more in the registration number,
// a shorter number shows every firm.
bool FirmaOdpovida(const QString& hledane, const QString& nazev, const QString& ico);
} // namespace prikazy

namespace prikazy {
// The marked orders of the book ("KOD++CISLO" each) as the export of marked
// orders takes them: one account and its order numbers. Orders of several
// accounts are refused (each account has its own bank file), as is no mark.
struct OznaceneKExportu {
    int kod = 0;
    QList<int64_t> cisla;
    QString odmitnuti;   // empty when the export may go on
};
OznaceneKExportu OznacenePrikazy(const QStringList& klice);
} // namespace prikazy
