#pragma once
// Checking and writing a customer order, without widgets: the checks before
// the write, then the order's number, head, lines, history, catalogue
// numbers, free reservations, the WMS split and the change queue in one
// piece of work. What the user must be told or asked goes to the answerer.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <cstdint>
#include <functional>
#include <optional>
#include "platform/currency.h"
#include "stock/objednavky/zaznamobjednavky.h"

class TDotazyUkonu;
struct TTransakceKnihy;

namespace stock::objednavky {

// The seller of the write ("Zapsat" asks it before the checks): the login
// user, or under seller-code mode 1 or 2 the answer of TFormS01::ZadaniProd
// in s.kodProd and s.jmenoProd; false after telling the user that the code
// is no seller's ("Byl zadán neplatný kód prodávajícího !").
bool ZadaniProdejce(StavObjednavky& s, TDotazyUkonu& dotazy);

// The checks before the write; false after telling the user why nothing
// can be written. A term of an internal order the rules move is moved in
// S241 and the user confirms the write again.
bool KontrolaPredZap(PametObjednavky& p, StavObjednavky& s, TDotazyUkonu& dotazy);

// Writes the order in the edit tables (new or corrected); gives the number
// of the (first) order written, 0 when nothing was written. The edit tables
// stay open whatever happens. The head's EVIDCIS holds the number written
// (the book repositions its list on it); `s.evidCis` too.
int64_t ZapisData(PametObjednavky& p, StavObjednavky& s, TDotazyUkonu& dotazy);

// The same write in two halves, for a book base that runs the work in its
// own transactions (TFormH90::PripravZapis): the work, which throws on any
// failure and gives the numbers written, and what follows its commit (the
// head's number, the shortage message); the latter gives the first number.
QList<int64_t> ZapisObjednavku(TTransakceKnihy& t, PametObjednavky& p, StavObjednavky& s, TDotazyUkonu& dotazy);
int64_t PoZapisuObjednavky(PametObjednavky& p, StavObjednavky& s, const QList<int64_t>& cisla, TDotazyUkonu& dotazy);

// The numbers of every order the last successful write wrote (several for a
// split internal order), in the order they were written.
const QList<int64_t>& ZapsanaCisla();

// Runs, when set, after the whole write of the orders and before its commit:
// a test stops a program there to see that a crash leaves nothing half done.
std::function<void()>& PredPotvrzenimZapisu();

// ---- the clock of the term rules

// "Now" as the term rules of internal orders see it; the system clock unless
// set. Tests set a fixed time instead of waiting for one.
using HodinyObjednavek = std::function<QDateTime()>;
void NastavHodinyObjednavek(HodinyObjednavek hodiny);   // empty: the system clock again
QDateTime TedObjednavky();

// ---- the rules of the write

// The issue term an internal order is moved to when it is earlier than half
// an hour from now: the next multiple of five minutes after now + 30 minutes
// (13:47 → 14:20). The late evening past the day's end goes on to the next
// day (23:28 → tomorrow 00:03) rather than to an earlier time of today.
struct TerminVydeje {
    QDate termin;
    QTime cas;
};
TerminVydeje NejdrivejsiTerminVydeje(const QDateTime& ted);

// The first day after `dnes` from Monday to Friday.
QDate DalsiPracovniDen(const QDate& dnes);

// The earliest time of day of an issue on the next working day ordered after
// the working day's end (16:00), and that end.
inline const QTime kCasRanniVydej{6, 30};
inline const QTime kKonecPracovnihoDne{16, 0};

// The two prices of a line at VAT `sazba` (percent): entered with VAT
// (`sDph`) the price without it is derived, otherwise the one with it; the
// derived price is the document rule's (doklad::CenaBezDane, CenaSDani),
// rounded once to three decimals, halves away from zero. Nothing when the
// rule refuses the price or the rate (a rate of -100 %, a price beyond an
// amount's range).
struct CenyObjednavky {
    Currency pcena, pcenad;
};
std::optional<CenyObjednavky> CenyRadkuObjednavky(bool sDph, Currency pcena, Currency pcenad, Currency sazba);

// The VAT band of a line: of a domestic document ("000") the line's own kind
// (1 when it reads as no number); of a foreign one the band of its VAT type
// ("410" → 4, "430" → 5, "440" → 6, "530" → 7, "215" → 1, "210" → 2, else 9),
// 9 for a line of kind "9".
int PasmoDphObjednavky(const QString& typDph, const QString& typD);
// The rate of a band: 1 → dph1, 2 → dph2, 8 → dph3, any other → 0.
Currency SazbaPasmaObjednavky(int pasmo, Currency dph1, Currency dph2, Currency dph3);

// The WMS split of internal orders: "W" for an item kept by the WMS (Info7
// "W") in one of the WMS warehouses (the warehouse number found as text in
// "1,2,6,7", so warehouse 12 is not one), else "N"; then the key of the line.
QString PrefixWms(const QString& info7, int sklad);
QString KlicWms(const QString& prefix, const QDateTime& datRez, const QString& info8);

// A line without item number, name, description and note is no line.
bool PrazdnyRadekObjednavky(const MemTable& s242);
// The refusal of line `radek` (item `cislo`) whose quantity `mnoz` is 0 or
// below: nothing ordered is no order, and a received order takes no returns.
QString ZpravaMnozstviObjednavky(int radek, const QString& cislo, Currency mnoz);

// The history texts of a write.
inline const QString textZapisObjednavky = QStringLiteral("Zápis objednávky");
inline const QString textOpravaObjednavky = QStringLiteral("Oprava objednávky");
inline const QString textNedostatek = QStringLiteral("POZOR ! Byl objednán nedostatkový materiál !");

} // namespace stock::objednavky

namespace stock::objednavky {

// What the stock module's registration sets for the item writes: the
// change-request queue of written items (HP21).
void RegistrujZapisObjednavek();

} // namespace stock::objednavky
