#pragma once
// The batch commands of the received-invoice book's action menu, without
// widgets: the posting state, the user's mark and the posting account of
// the marked invoices (or of the current one), each with its history row
// where the book keeps one, and the control-statement period set to the VAT
// period, in the runner's transactions; the invoices whose two periods differ.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include "platform/currency.h"
#include <optional>
#include <vector>

struct TTransakceKnihy;
namespace db { class Database; }

namespace fp {

// The target's text in the questions and messages: "faktury 12" or
// "označených (3) faktur"; for the posting state "faktury č. 12" or
// "označených faktur (3)".
QString TextCileAkce(const std::vector<int64_t>& faktury, bool oznacene);
QString TextCileZauctovani(const std::vector<int64_t>& faktury, bool oznacene);

// The tables of an invoice book that its batch commands write: the heads and
// their history lines (the received book's and the issued book's).
struct TabulkyFaktur {
    const char* hlavy;
    const char* historie;
};
inline constexpr TabulkyFaktur TabulkyFP{"H021", "H072"};
inline constexpr TabulkyFaktur TabulkyFV{"H023", "H074"};

// The posting state "A" or "N" of every invoice, with the history
// "Oprava stavu zaúčtování faktury -> " + state written by user `cu`.
void ZapisStavZauctovani(TTransakceKnihy& t, const TabulkyFaktur& kniha, const std::vector<int64_t>& faktury,
                         const QString& zauct, int cu);
inline void ZapisStavZauctovani(TTransakceKnihy& t, const std::vector<int64_t>& faktury, const QString& zauct, int cu)
{
    ZapisStavZauctovani(t, TabulkyFP, faktury, zauct, cu);
}
// The caption of the menu item by the current invoice's state.
QString TextPolozkyZauctovani(const QString& zauct);

// The user's mark of every invoice (the column keeps three characters).
void ZapisZnak(TTransakceKnihy& t, const TabulkyFaktur& kniha, const std::vector<int64_t>& faktury, const QString& znak);
inline void ZapisZnak(TTransakceKnihy& t, const std::vector<int64_t>& faktury, const QString& znak)
{
    ZapisZnak(t, TabulkyFP, faktury, znak);
}

// A posting account of an invoice of either book: "000000" (none) or a
// six-digit receivable or liability account above 310000 and below 400000.
bool JeUcetZauctovaniFP(const QString& ucet);
inline const QString textChybnyUcetFP = QStringLiteral("Chybné zadání účtu !");
// The posting account of every invoice, with the history
// "Oprava účtu zaúčtování faktury -> " + account written by user `cu`.
void ZapisUcetZauctovani(TTransakceKnihy& t, const TabulkyFaktur& kniha, const std::vector<int64_t>& faktury,
                         const QString& ucet, int cu);
inline void ZapisUcetZauctovani(TTransakceKnihy& t, const std::vector<int64_t>& faktury, const QString& ucet, int cu)
{
    ZapisUcetZauctovani(t, TabulkyFP, faktury, ucet, cu);
}

// The refusal of a delete of an invoice that has payments: a deleted invoice
// would leave them paying nothing.
QString TextVymazuSUhradou(int64_t faktura);
// What an invoice of a book leaves behind when it is deleted: its payments
// (which refuse the delete), the tables of its rows under its number, and
// the journal's source code of its posting (none when empty).
struct ZavisleFaktury {
    const char* hlavy;
    const char* uhrady;
    QStringList tabulky;
    QString zdrojDeniku;
};
// Every invoice deleted with what hangs on it; refused (TOdmitnutiUkonu,
// nothing deleted) when any of them has a payment.
void VymazFaktury(TTransakceKnihy& t, const ZavisleFaktury& z, const std::vector<int64_t>& faktury);
// A received invoice goes with its lines, history, instalments, approval
// steps and its posting.
void VymazFaktury(TTransakceKnihy& t, const std::vector<int64_t>& faktury);
// The question before it.
QString OtazkaVymazu(const QString& cil);

// The invoices of VAT period `obdobiDPH` whose control-statement period
// differs from it, in number order. Throws on a database failure.
QStringList FakturyRozdilnehoObdobiKH(db::Database& d, int obdobiDPH);
// A VAT period as typed into the selection: a period after 2016 (yyyymm), or nothing.
std::optional<int> ObdobiVyberuKH(const QString& text);
inline const QString textChybneObdobiKH = QStringLiteral("Chybně zadané období DPH !");
// The control-statement period of every invoice of `faktury` that belongs to
// VAT period `obdobiDPH` and differs from it becomes the VAT period.
void OpravObdobiKH(TTransakceKnihy& t, int obdobiDPH, const std::vector<int64_t>& faktury);

// ---- the payment data of an invoice corrected by hand ("F9" of the payments box)

// The five columns in the order of the box: DATPP, KCPP, DATZAPL, KCZAPL, CMZAPL.
using TextyPP = std::array<QString, 5>;
struct UdajePP {
    QDate datPP, datZapl;          // invalid: none
    std::optional<Currency> kcPP;  // none when left empty
    Currency kcZapl, cmZapl;       // an empty amount paid is 0
};
// The texts as typed read into values; nothing, with `chyba` the message,
// when a date or an amount is no value of its column.
std::optional<UdajePP> PrectiUdajePP(const TextyPP& texty, QString& chyba);
// The values as the box shows them.
TextyPP TextyUdajuPP(const UdajePP& u);
// The history rows of a correction from the texts shown when it started to
// the texts of what is written: the payment order's, the payment's and the
// currency payment's, each only where its columns changed (100 characters at most).
QStringList HistorieOpravyPP(const TextyPP& puvodni, const TextyPP& nove);
inline const QString textOpravaPPSelhala = QStringLiteral("Opravu údajů o úhradách se nepodařilo zapsat !");
// The five columns of invoice `faktura` and the history rows by user `cu`.
void ZapisPP(TTransakceKnihy& t, int64_t faktura, const UdajePP& u, const QStringList& historie, int cu);

} // namespace fp
