#pragma once
// The checks of a received invoice before it is written, without widgets:
// what must be there (supplier, issue date, variable symbol, lines, number),
// the control-statement and reverse-charge warnings of a VAT payer, the
// currency total against its lines, the supplier in the address book; and
// the variable symbol as it is typed, with the supplier's invoices that
// already carry it. Questions go through the caller's answers.
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include "platform/currency.h"

class MemTable;
class TDotazyUkonu;
namespace db { class Database; }

namespace fp {

// What the check reads of the entry.
struct UdajeKontrolyFP {
    QString nazev, ico, dic, puvDoklad, mena;
    QDate datVyst, datDPH;
    bool varSymZadan = false;
    int obdobiDPH = 0, obdobiKH = 0;
    Currency kcCelc, kurz = Currency::fromInt(1), faktCelk;
    Currency sumPolCM;          // base plus VAT of the lines in the invoice's currency
    bool par92 = false;         // a line of the VAT types 360 to 369
    int radekBezKoduPP = 0;     // the first such line without its supply code (1-based), 0 for none
    QString typBezKoduPP;       // that line's VAT type
    int pocetRadku = 0;
    int64_t faktura = 0;
    bool cisloZeZapisu = false; // a new invoice gets its number from the series at the write
};
// The entry's head (one row) and lines as the check reads them.
UdajeKontrolyFP CtiUdajeKontroly(const MemTable& u221, const MemTable& u222);

struct FirmaKontrolyFP {
    bool platceDPH = true;
    std::function<int(const QDate&)> obdobiDPH;   // the VAT period of a date
};

// The outcome: written on, or stopped with a message to show (empty when the
// user's own "No" stopped it) and the head field to go to.
struct VysledekKontrolyFP {
    bool zapsat = false;
    QString zprava;
    QString pole;
};
// The checks in their order; the first that fails ends them.
VysledekKontrolyFP KontrolaPredZapisem(const UdajeKontrolyFP& u, const FirmaKontrolyFP& f, TDotazyUkonu& dotazy);

// The warning of the currency total that is not the sum of the lines.
QString TextNesouhlasiCastka(const UdajeKontrolyFP& u);

// A variable symbol as typed: the message when it is empty or longer than
// the ten characters a payment carries (kept), or when it is no whole
// number the head can hold (refused).
enum class StavVarSym { Dobry, Prazdny, Dlouhy, Chybny };
StavVarSym PosudVarSym(const QString& text);
inline const QString textVarSymPrazdny = QStringLiteral("Variabilní symbol musí být zadán");
inline const QString textVarSymDlouhy = QStringLiteral("Pozor - variabilní symbol má více než 10 znaků !");
QString TextChybnyVarSym(const QString& text);

// The supplier's other invoices with variable symbol `varSym` into `vysledek`
// (defined here: FAKTURA, VARSYM, NAZEV, DATVYST, FAKTCELK, MENA, DATSPLAT).
// Throws on a database failure.
void NactiDuplicityVarSym(db::Database& d, int64_t varSym, const QString& nazev, int64_t faktura, MemTable& vysledek);

// The supplier in the address book: by company number when it is one, else
// (or when that finds nothing) by the upper-cased name; for an opening
// balance whether its number is taken. Throws on a database failure.
struct HledaniDodavatele {
    bool cisloPouzito = false;
    bool vAdresari = false;
};
HledaniDodavatele HledejDodavatele(db::Database& d, bool zapisPS, int64_t faktura, const QString& ico, const QString& nazev);
// Whether currency `mena` is a currency: a code of ISO 4217 or one of the
// firm's list of currencies (HS03); an empty one is the firm's own.
bool ZnamaMena(db::Database& d, const QString& mena);
// The refusal of a write whose currency the list does not know.
QString TextNeznamaMena(const QString& mena);

inline const QString textDodavatelNenalezen =
    QStringLiteral("Dodavatel nenalezen v adresáři !\rZapsat dodavatele do adresáře ?");

// A VAT rate typed into a line: none, or one of the rates the invoice's VAT
// date knows (the basic, the reduced and a second reduced rate of its own),
// or the rate the line's own VAT type gives. The message refusing any other,
// empty when the rate is taken.
struct SazbyFaktury {
    Currency zakladni, snizena, druhaSnizena;
    Currency sazbaTypu;   // what the line's VAT type gives on the VAT date
};
QString KontrolaSazbyRadku(Currency sazba, const SazbyFaktury& s);

// The warning before correcting an invoice issued in another year than the
// firm's current one; empty when it is this year's.
QString VarovaniJinehoRoku(const QDate& datVyst, int rok, const std::function<int(const QDate&)>& obdobiUc);

} // namespace fp
