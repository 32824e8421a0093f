#pragma once
// Parcels of the dispatch book without widgets: the lines of the sales that
// wait for a carrier (S021.BF '3') are spread over work parcels of one
// workstation (S294, by the carrier's piece and weight limits), moved between
// them, and written as numbered parcels (S254 with their lines S255) that
// release their documents; open parcels are closed in dispatch lists that
// queue the invoices' notifications; under the route option the firm's own
// delivery routes are kept as rows of the same book. Every routine works in
// the transaction it is given and never commits; a refusal is raised as
// TOdmitnutiUkonu with the user's message.
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include "platform/currency.h"
#include "stock/rozvoz/stitky.h"

namespace db { class Transaction; }

namespace stock::baliky {

// The limits and series of a carrier (HC12).
struct Dopravce {
    QString zpusDopr;
    int knihaB = 0, knihaD = 0;
    int tiskStitku = 0;
    int maxPocet = 0;
    Currency maxVaha;
    QString email, tiskUzavPS;
    int mail3 = 0;   // 1: GLS takes its data as one XML file
    bool nalezen = false;
};
Dopravce NactiDopravce(db::Transaction& tr, const QString& zpusDopr);
// The carriers the dispatch book offers: a non-negative batch number, not
// code 11, in the order of their codes.
QStringList NabizeniDopravci(db::Transaction& tr);
// The carriers a document may go with: the codes of HC12 not hidden
// (trimmed, upper case), less those the caller switches off.
// `mestaDepa`, when given, keeps the carriers whose name (NAZEVDO) is one of
// them, letter case aside.
struct VypnutiDopravci {
    bool postcz = true, intime = true, dpdcz = true, kuryr123 = true;
    QStringList mestaDepa;
};
QStringList KodyDopravcu(db::Transaction& tr, const VypnutiDopravci& v);
// The carrier dialog's list for the document's country ("*" all; "POLSKO",
// "SLOVENSKO", anything else Czech), in the dialog's order, of those `kody`
// holds; `depoCP` leaves only the post for a Czech address.
QStringList SeznamDopravcu(const QStringList& kody, const QString& zeme, bool depoCP);
// The dispatch state of a document for the dialog of a correction: its
// carrier, whether it waits (BF '3') and its parcel's code.
struct StavRozvozu { QString zpusDopr, ckod, zeme; bool ceka = false; bool nalezen = false; };
StavRozvozu NactiStavRozvozu(db::Transaction& tr, int64_t doklad);
// A document's new carrier: waiting for the dispatch book (BF '3'), or with
// an empty carrier taken out of dispatch (BF '0').
void ZmenDopravu(db::Transaction& tr, int64_t doklad, const QString& zpusDopr);

// Numbers left in the carrier's series: ordinary parcels, and cash-on-delivery
// parcels (-1 when both kinds share one series).
struct ZbyvaCisel { int64_t b = 0, d = -1; };
ZbyvaCisel ZbyvaCiselRady(db::Transaction& tr, const Dopravce& d);

// The pieces of one sale line a parcel may hold: 0 for an accessory (kept as
// one row whatever its quantity), 1 for a tyre too big for the carrier to
// take two of, else the carrier's greatest number of pieces.
int LimitKusu(const QString& zpusDopr, const QString& nazev, int maxPocet);

// What a build of the work table did.
struct Sestaveni {
    int radku = 0;
    QStringList varovani;   // invalid post codes: the build goes on
};
// Builds the work table of workstation `pracoviste` for carrier `zpusDopr`
// from the waiting sales of the warehouses of node `uzel`; earlier rows of the
// workstation are replaced. `datum` is the rows' date.
// With `oblast` only the documents whose parcels go to one of its post codes
// (the delivery address's when it has one), blanks aside.
Sestaveni NoveStitky(db::Transaction& tr, const QString& zpusDopr, int pracoviste, int uzel, const QDateTime& datum,
                     const QSet<QString>* oblast = nullptr);
// The post codes of a carrier's service area from its file's text: of each
// line the text before the first ";" without blanks.
QSet<QString> PscOblasti(const QString& text);

// The work table of `pracoviste` from issued invoices, in the order given:
// every invoice line a parcel of its own (IDs workstation × 1 000 000 + 10,
// 20 …, codes 1010, 1020 …) with the line's unit price with VAT, the invoice
// total as each line's cash on delivery, "D" for a payment form of cash on
// delivery (HC07.SLOZ 'D'); the rounding line is no parcel. Earlier rows are
// replaced. The number of rows.
int BalikyZFaktur(db::Transaction& tr, const QList<int64_t>& faktury, int pracoviste, const QDateTime& datum);
// The marked keys of the invoice book as invoice numbers; a key that is no
// number is left out.
QList<int64_t> CislaFaktur(const QStringList& klice);

// A parcel typed by hand ("Balík bez faktury").
struct BalikBezFaktury {
    QString nazevDO, nazev1, nazev2, ulice, misto, psc, telefon;
    Currency pcenaD;
    QString evCislo;   // kept as the parcel line's serial or registration number
};
// The recipient of such a parcel as the address book gives it: the firm's
// postal address when it has one, else its own; its IČ, DIČ and phone.
struct FirmaBaliku {
    int cislo = 0;
    QString nazev1, nazev2, ulice, misto, psc, ico, dic, telefon;
};
std::optional<FirmaBaliku> NactiFirmuBaliku(db::Transaction& tr, int cislo);
// The firm's delivery places: its contacts numbered above 99, by name and place.
struct KontaktBaliku {
    int ckp = 0;
    QString jmeno, ulice, misto, psc, telefon;
};
QList<KontaktBaliku> DodaciKontakty(db::Transaction& tr, int cislo);
// The code-list picker's statement of those places (parameter CISLO).
QString DotazDodacichKontaktu();
// Adds it to the work table of `pracoviste` as a parcel of its own after
// that workstation's rows (key and code the highest + 5), as line `radek`,
// "D" when a price is given, the invoice number "99" + the time of `cas`.
// Without a name, place, post code or phone it is refused.
void PridejBalikBezFaktury(db::Transaction& tr, int pracoviste, const BalikBezFaktury& b, int radek, const QDateTime& cas);

// Moves the work row `id`: 1 into the previous parcel, 2 into the next, 3 into
// a new parcel, 4 splits one piece into a parcel of its own. Refused with the
// user's message when the target holds another invoice's or warehouse's rows,
// or there is no previous parcel.
void PresunObsahu(db::Transaction& tr, int pracoviste, int64_t id, int rezim);

// The rows of the work table, parcel by parcel.
struct RadekPrace {
    int64_t id = 0;
    QString ckod;
    int64_t doklad = 0, faktura = 0;
    QString druh, cislo, nazev;
    Currency mnoz, vaha, pcenaD;
    int sklad = 0;
};
QList<RadekPrace> NactiPracovni(db::Transaction& tr, int pracoviste);

// Deletes a parcel of the book with its lines.
void VymazBalik(db::Transaction& tr, int64_t id);
// Cancels a parcel by marking it, as the carrier desk keeps every parcel it
// wrote: DRUH "-", the recipient "* ZRUŠENO *" without street and place.
// A parcel cancelled already or closed in a dispatch list is refused. The
// parcel's invoice (for the change row).
int64_t ZrusBalik(db::Transaction& tr, int64_t id);

// The open parcels per carrier written from `od` on at site `uzel`, the
// post's services counted as "POST CZ".
QMap<QString, int> PoctyOtevrenych(db::Transaction& tr, const QDate& od, int uzel);

// A closing of dispatch lists of the last 30 days: its stamp and the first
// and last parcel it closed.
struct UzaverkaArchivu {
    QDateTime cas;
    QString ckodMin, ckodMax;
};
// The closings of kind `druh`, the newest first.
QList<UzaverkaArchivu> NactiArchivPS(db::Transaction& tr, const QString& druh);

// One write of a carrier's parcels of one kind ("Zpracované dávky").
struct Davka {
    QDateTime datum;
    QString zpusDopr, druh;
    int pocet = 0;
    QString ckod1, ckod2;
};
// The writes of the last 20 days, the newest first.
QList<Davka> NactiDavky(db::Transaction& tr);
// Puts the stock documents of the batch's invoices back among the waiting
// ones (BF '3'), each with its change row; the number of invoices.
int NastavFakturyDavky(db::Transaction& tr, const Davka& d);
// The stock documents of the batch's parcels, each once (a document sent in
// two parcels has one invoice to upload).
QList<int64_t> DokladyDavky(db::Transaction& tr, const Davka& d);

// The recipient of a written parcel as a correction may change it.
struct AdresaBaliku {
    QString nazev1, nazev2, ulice, psc, misto, telefon;
};
// Corrects the recipient of parcel `id`: the texts trimmed to their columns;
// a Czech or Slovak post code of other than 5 digits (blanks aside), or no
// post code at all, refused, nothing written.
void OpravBalik(db::Transaction& tr, int64_t id, const AdresaBaliku& a);

// The weight of one unit of a work row as typed: a number from 0 up to
// 99 999 kg with at most four decimals; nothing else is a weight.
std::optional<Currency> VahaZTextu(const QString& text);
// Stores the unit weight of the work row `id`.
void NastavVahu(db::Transaction& tr, int pracoviste, int64_t id, Currency vaha);

// Empties the work table of the workstation.
void VymazPracovni(db::Transaction& tr, int pracoviste);

// The parcels of carrier `zpusDopr` whose codes stand in one of the two
// ranges, in code order, each with its lines (for labels).
QList<BalikStitku> NactiBalikyStitku(db::Transaction& tr, const QString& zpusDopr, const QString& c1, const QString& c2,
                                     const QString& c3, const QString& c4);
// The parcels of carrier `zpusDopr` written at `datum` (one write), in code
// order, with their lines: the labels of a carrier whose codes are no range.
QList<BalikStitku> NactiBalikyZapisu(db::Transaction& tr, const QString& zpusDopr, const QDateTime& datum);
// The codes of the parcels of carrier `zpusDopr` written at `datum` (one
// write), both kinds, in code order; the post's as the S10 identifiers it
// reads.
QStringList KodyZapisu(db::Transaction& tr, const QString& zpusDopr, const QDateTime& datum);

// What a write of the work table wrote.
struct Zapis {
    int64_t cb1 = 0, cb2 = 0, cd1 = 0, cd2 = 0;   // first and last numbers by kind
    QList<int64_t> doklady;                        // the documents released
    QStringList kody;                              // the parcels' codes in write order
    QString sortCode;                              // the write's stamp
    QDateTime cas;
};
// Writes the work table of `pracoviste` as parcels of `zpusDopr` stamped with
// `cas`: numbers from the carrier's "RB" series (business recipients of
// "PPL CZ" + 50; Česká pošta with its check digit), the lines with the stock
// of their cards (at most 100), the cash-on-delivery amount on the first
// parcel of an invoice, declared values that add up to the invoice total, the
// documents released (BF '0') and queued for the outside programs (HP11).
// An exhausted series refuses the whole write.
// WE|DO's parcels keep the codes its program gave (`fakturyWedo`: the
// invoices that got them); the other invoices' parcels are not written.
Zapis ZapisBaliky(db::Transaction& tr, const QString& zpusDopr, int pracoviste, const QDateTime& cas,
                  const QSet<int64_t>* fakturyWedo = nullptr);

// The number of Česká pošta: N × 10 + the check digit of the UPU S10
// identifier of N's serial (its last eight digits; the digits before them
// are the code of the series).
int64_t KontrolniCisloPosta(int64_t n);
// The check digit of an eight-digit S10 serial.
int KontrolniCifraS10(int64_t serie);
// The S10 identifier the post reads on a parcel: its product ("NP" to a post
// office, else "DR"), the eight digits of the serial, the check digit and
// "CZ" — from the parcel's number as written (N × 10 + the check digit).
QString PodaciCisloPosta(const QString& typ, int64_t cislo);
QString PodaciCisloPosta(const QString& typ, const QString& ckod);

// What a closing of a dispatch list closed.
struct Uzaverka {
    QString c1, c2;            // first and last parcel code
    QStringList kody;          // the parcels closed, in code order
    int faktur = 0;
    QDateTime cas;
};
// Closes the open parcels of kind `druh` ('B' or 'D') of carrier `zpusDopr` at
// site `uzel` with the stamp `cas`: one notification row (H083) per invoice
// and one consignment row (H084) per parcel, for exactly the parcels stamped.
// Refused, writing nothing, when there is no open parcel.
Uzaverka UzavriSeznam(db::Transaction& tr, const QString& druh, const QString& zpusDopr, int uzel, int cu,
                      const QDateTime& cas);
// The file name of a closed list's PDF copy in the carrier's folder.
QString NazevPdfSeznamu(const QString& zpusDopr, const QString& druh, const QDateTime& cas);

// A stop of a delivery route.
struct Zastavka {
    QString nazevDO, nazev1, nazev2, ulice, misto, psc, dodMisto, popis;
};
struct HlavaRozvozu {
    int64_t rozvoz = 0;        // 0 for a new route
    QDate datum;
    QString trasa, jmeno, spz;
};
// Writes a route: a new one takes the next number of the "RB" series 1
// (reserved); its earlier stops (codes R × 1000 … R × 1000 + 999) are
// replaced by the stops that name a place, a firm or a note. More than 999
// such stops are refused. Returns the route number.
int64_t ZapisRozvoz(db::Transaction& tr, const HlavaRozvozu& h, const QList<Zastavka>& zastavky, int cu,
                    const QDateTime& cas);

// A route as written: its header (the number from the code) and its stops in
// order, each with the name of the user who wrote it.
struct Rozvoz {
    HlavaRozvozu hlava;
    QList<Zastavka> zastavky;
    QString uzivatel;
};
// The route of the parcel code `ckod` (route × 1000 + stop); an empty route
// when the code is no route's.
Rozvoz NactiRozvoz(db::Transaction& tr, const QString& ckod);
// The number a new route would get now (the "RB" series 1), not reserved.
int64_t NavrhRozvozu(db::Transaction& tr);

// The print stamp of every row of parcel `ckod` set to `cas`, or cleared
// when `cas` is invalid: a parcel taken out of its dispatch list by hand, or
// put in it. False when the book holds no such parcel.
bool NastavDatumTisku(db::Transaction& tr, const QString& ckod, const QDateTime& cas);
// The closing of the parcels `ckody` undone (their data export stamp
// cleared), so the next export of their carriers takes them again; the
// number of parcel numbers found.
int ZrusUzaverkuBaliku(db::Transaction& tr, const QStringList& ckody);

// The barcode texts of the parcels of `zpusDopr` sent in the data batch of
// `odeslano` (their export stamp), in the order of their numbers.
QStringList KodyOdeslaneDavky(db::Transaction& tr, const QString& zpusDopr, const QDateTime& odeslano);

} // namespace stock::baliky
