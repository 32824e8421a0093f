#pragma once
// The received-invoice book's data work without widgets: the edit buffers of
// a received invoice (U221 the head after H021, U222 its VAT recapitulation
// after H021's lines H022), the defaults of a new invoice, loading an invoice
// for browsing, correction or a copy, the head's sums from the lines by the
// rate classes of their VAT types, and the amounts a marked invoice adds to
// the book's totals.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include "documents/doklad.h"
#include "documents/pravidlafp.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Database; class Transaction; }

namespace fp {

// Defines (and leaves closed) the head buffer: H021's columns, the display
// totals and look-up names. False when the firm database lacks H021.
bool DefinujU221(MemTable& u221);
// Defines (and leaves closed) the line buffer: H022's columns but ID (CENA
// is the line's unit price) and what the trade frame reads of a line.
bool DefinujU222(MemTable& u222);

// The columns of the lines grid where the installation keeps no layout of
// its own: "A" while browsing, "B" during entry (the VAT type first);
// quantity, unit and unit price where the firm keeps quantities.
QStringList SloupceRadku(const QString& varianta, bool mnozstvi);

// The rate class (S_1) of every VAT type of the firm.
using TridySazeb = QHash<QString, int>;
TridySazeb NactiTridySazeb(db::Database& d);

// A document model in the received-invoice mode: its lines counted by the
// rate classes `tridy` (kept by the caller for the model's life).
void PripravModel(doklad::TDoklad& d, const TridySazeb& tridy, bool platceDPH);

// The head's sums from the lines of `u222` into the head row of `u221`
// (in place, also while it is being edited), computed by the document model
// `d`, which then holds head and lines as the buffers show them. False, the
// head unchanged, when a sum leaves an amount's range.
bool PrepoctiHlavu(doklad::TDoklad& d, MemTable& u221, const MemTable& u222);
// The same through a model of its own.
bool PrepoctiHlavu(MemTable& u221, const MemTable& u222, const TridySazeb& tridy, bool* par92 = nullptr);
// The display totals of the head from its stored amounts.
void SpoctiSoucty(MemTable& u221);

// What a new invoice starts with.
struct VychoziFaktury {
    int kniha = 1;          // FPKniha
    QDate datVyst;          // the working date
    QDate dnes;             // the due date is counted from today
    QString formaUhr;       // FPFUhr
    QString ksym;           // the firm's constant symbol
    bool platce = true;     // the firm is a VAT payer
};
// Appends (not posted) the head row of a new invoice with its defaults.
void NovaFaktura(MemTable& u221, const VychoziFaktury& v);

// How an invoice is loaded into the buffers.
enum class Nacteni {
    Prohlizeni,   // as stored, for browsing or a correction (F9)
    Kopie,        // a copy as a new one (Shift+F2): dates and payments reset
    Kopie009,     // Ctrl+Shift+F2: one "009" line of the CZK total, series 0
    Oprava009,    // Ctrl+F9: the correction with one "009" line of the CZK total
};
struct KopieFaktury {
    QDate dnes;
    bool platce = true;
};
// Loads invoice `faktura` into the defined buffers (head one row, lines in
// order) with the look-up names. False when there is no such invoice.
// Throws on a database failure.
bool NactiFakturu(db::Database& d, int64_t faktura, Nacteni jak, MemTable& u221, MemTable& u222,
                  const KopieFaktury& k = {});

// ---- totals of marked invoices
struct CastkyOznaceni {
    Currency kc, prikKc, cm, prikCm;
};
// What one invoice adds: its CZK total, the CZK amount still to order (none
// when its payment form makes no payment orders), and for a foreign-currency
// invoice its total and the amount to order in its currency.
CastkyOznaceni CastkyFaktury(Currency kcCelc, Currency kcPP, Currency kurz, Currency faktCelk, Currency cmZapl,
                             bool prikaz);
// The same for marks loaded from a file: without the payment form's test, the
// amounts to order are the CZK total less what is ordered and the currency
// total less what is paid in it.
CastkyOznaceni CastkyZeSouboru(Currency kcCelc, Currency kcPP, Currency kurz, Currency faktCelk, Currency cmZapl);

// What remains of an invoice (its head row): to pay in CZK (KCCELC + KRCM −
// KCZAPL), to pay in its currency (FAKTCELK − CMZAPL; none for a CZK invoice)
// and not yet in a payment order (FAKTCELK − KCPP in a currency, else
// KCCELC − KCPP).
struct StavUhrad {
    Currency kc, cm, mimoPrikaz;
};
StavUhrad ZbyvaUhradit(const MemTable& u221);

// Loads the schedule (H047, with SPLATKAUVERU) and the approvers (H046, with
// STAVTEXT) of invoice `faktura` into the defined buffers.
void NactiSplatkyASchvalovatele(db::Database& d, int64_t faktura, MemTable& h047, MemTable& h046);

// What marking invoice `faktura` needs: its amounts as CastkyFaktury (or, for
// marks from a file, CastkyZeSouboru) give them, its currency and payment
// form, whether the form makes payment orders, and how many of its approvals
// wait and how many were rejected. False when there is no such invoice.
struct Oznaceni {
    CastkyOznaceni castky;
    QString mena, forma;
    bool prikaz = false;
    int cekajici = 0, zamitnute = 0;
};
bool NactiOznaceni(db::Database& d, int64_t faktura, bool zeSouboru, Oznaceni& o);

// Whether the journal holds the posting of invoice `faktura` (source "FP").
bool JeZauctovana(db::Database& d, int64_t faktura);
// The name of constant symbol `ksym` in the list of constant symbols (HS02);
// empty when the symbol is empty or not listed.
QString NazevKonstSymbolu(db::Database& d, const QString& ksym);

// The supplier's terms in the address book by its name; none when it has no row.
struct PodminkyDodavatele {
    bool nalezen = false;
    QString dealer, formaUhr, dp;
    int splatnost = 0, kodOZ = 0;
};
PodminkyDodavatele NactiPodminkyDodavatele(db::Database& d, const QString& nazev);

// The highest invoice of series `kniha` (1 when 0) up to the series' next number.
int64_t PosledniFaktura(db::Database& d, int kniha);

// The list condition of the side panel's filters: by payment (0 all, 1
// unpaid, 2 overdue), by currency (0 all, 1 CZK, 2 foreign) and by approval
// (0 all, 1 waiting, 2 controlled, 3 approved, 4 rejected). The approval
// steps counted are the user's own (`cu`) for a controller or approver
// (`stupen` "1" or "2") except an approver in approval mode 1; empty when
// every filter shows all.
QString PodminkaSeznamuFP(int podleUhrady, int podleMeny, int schvaleni, const QString& stupen, int cu, int rezimSchvaleni);

} // namespace fp
