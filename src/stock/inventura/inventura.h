#pragma once
// The stock inventory without widgets: the list made from a warehouse's
// cards, the one-open-inventory rule, the write of the head and its lines,
// the differences and their totals, the count file of a handheld terminal
// and the fill from inventory documents. The window holds the head and the
// lines in memory and hands them here; nothing here commits, rolls back or
// shows a message.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }
struct TTransakceKnihy;

namespace stock::inventura {

// One line: the columns of S372 without the inventory number.
struct RadekInventury {
    int Sklad = 0;
    QString Cislo, Nazev, Popis, MJ, SK;
    Currency PCena, PCenaD, Stav;
    QDateTime DatumZmeny;          // invalid: the count was never entered
    Currency SazbaDPH, NPrijem, NVydej, Zust, KZust, PNZust, ZustSkut, PoslPrumC, Cena, Mnoz, Kc, PorizNak;
    bool zadano() const { return DatumZmeny.isValid(); }
};

// The fifteen totals of the head: opening state, surpluses, shortages,
// difference and resulting state, each at cost, at sales prices without and
// with VAT.
struct SouctyInventury {
    Currency VYCHKC, VYCHPKC, VYCHPKCD, PREBKC, PREBPKC, PREBPKCD, UBYTKC, UBYTPKC, UBYTPKCD, ROZDKC, ROZDPKC,
        ROZDPKCD, VYSLKC, VYSLPKC, VYSLPKCD;
};

// The head: the columns of S371.
struct HlavaInventury {
    int64_t CisloInv = 0;
    QDate Datum;
    int Sklad = 0;
    QString NazevSkladu;
    bool OznKarty = false;
    QStringList SeznamKaret;       // "<warehouse>++<item>" of a marked-card inventory
    QDateTime DatumUzav;
    SouctyInventury soucty;
    QString Dp31, Dp71;
    int64_t Doklad31 = 0, Doklad71 = 0;
};

// The message of a warehouse that has an open full inventory.
QString ZpravaOtevrene(int sklad);

// Whether the warehouse has no open inventory of all its cards (inventories
// of marked cards never block). `krome` an inventory not to count (the one
// being corrected).
bool SkladVolny(db::Transaction& tr, int sklad, int64_t krome = 0);

// The VAT rate of an item's VAT type: 1, 2 and 8 the first, second and third
// rate, anything else 0.
struct SazbyInventury {
    Currency dph1, dph2, dph3;
};
Currency SazbaTypu(const QString& typD, const SazbyInventury& s);

// The card numbers of the marked keys "<warehouse>++<item>".
QStringList CislaOznacenych(const QStringList& klice);

struct VysledekSeznamu {
    bool nezauctovane = false;     // a card with an unvalued issue or receipt
    int dotazu = 0;                // the reads of the cards it took
};

// Creates or refreshes the lines from the cards of `sklad` (only the cards
// `oznacene` when not empty, read in batches of at most 1 000 bound item
// numbers). A line of a card updates; a card without a line appends one;
// lines of cards gone stay, counts entered stay. `nastZust`: the count of a
// new line, and of a line never counted, is the card's actual balance.
// The lines end sorted by item number. Throws db::DbError.
VysledekSeznamu NaplnSeznam(db::Transaction& tr, int sklad, const QStringList& oznacene, bool nastZust,
                            const SazbyInventury& sazby, std::vector<RadekInventury>& radky,
                            const std::function<void(int, int)>& prubeh = {});

// The count of cards of the warehouse with an unvalued issue.
int PocetNezauctovanych(db::Transaction& tr, int sklad);

// "Inventuru č.<n> mezitím uzavřel jiný uživatel !"
QString ZpravaUzavrenoJinde(int64_t cisloInv);

// The write of an inventory in the runner's transaction: a new one takes
// the next "IS" number (reserved now) into `h.CisloInv`; the head and every
// line replace what the inventory had. A new full inventory of a warehouse
// that has one open already is refused with ZpravaOtevrene — by the count
// here and by the database's unique key when another workstation wrote one
// in between. The closing columns are not written: a written inventory is
// open. An inventory that another workstation closed (or is closing) since
// it was read is not written over: refused with ZpravaUzavrenoJinde.
// Throws TChybaKnihy with the user's message, or db::DbError.
void ZapisInventury(TTransakceKnihy& t, HlavaInventury& h, const std::vector<RadekInventury>& radky, bool nova,
                    int cu, const QDateTime& ted);

// The cancel of an open inventory: its name "*STORNO* <name>" (cut to 30)
// and the time of the cancel as its closing date. Refused for an inventory
// that is not open.
void StornoInventury(TTransakceKnihy& t, int64_t cisloInv);

// ---- the differences

// Lines with a count preset from the balance that was never confirmed.
bool MaNepotvrzene(const std::vector<RadekInventury>& radky);

// Computes each line's difference `Mnoz`, unit cost `Cena`, value `Kc` and
// its acquisition-cost part `PorizNak`, and the head's totals. With
// `vynulovat` a count never entered becomes 0, stamped `zacatekRoku`.
void VypocetRozdilu(std::vector<RadekInventury>& radky, SouctyInventury& s, bool vynulovat,
                    const QDateTime& zacatekRoku);

// ---- the handheld terminal's count file

// The lines of the count file in item order: "<item>|<description without
// diacritics and without '|'>|<count with three decimals and a point>".
QStringList RadkyExportu(const std::vector<RadekInventury>& radky);

// The backup path of an existing count file: "<zal>/<name>_<yyyymmddhhnnss><ext>".
QString CestaZalohy(const QString& zalSlozka, const QString& soubor, const QDateTime& cas);

struct VysledekExportu {
    QString chyba;                 // empty when written
    QString zaloha;                // the backup of the old file, empty when there was none
};
// Writes the count file `soubor` and, beside it, "ean.txt" of the barcodes
// (`kody`: "<item>|<barcode>"); an existing count file is first copied into
// `zalSlozka`. CP1250, CR LF. Nothing is written when the backup fails.
VysledekExportu ZapisExport(const QString& soubor, const QString& zalSlozka, const QStringList& radky,
                            const QStringList& kody, const QDateTime& cas);

// The barcodes of the lines' items, "<item>|<barcode>".
QStringList KodyPolozek(db::Transaction& tr, const std::vector<RadekInventury>& radky);

// The largest count file read back.
constexpr qint64 kMaxSouborStavu = 4 * 1024 * 1024;

struct VysledekNacteni {
    QString chyba;                 // the file could not be read, or is no count file: nothing applied
    int pocet = 0;                 // lines applied
};
// Reads the counts back: each line "<item>|<anything>|<count>" sets the count
// of the line of that item (exact match) and stamps it `ted`; a count of 0 is
// a count too. A line without two "|", with an unreadable count or of an item
// not in the inventory is skipped. A file over kMaxSouborStavu, in UTF-16, or
// whose last line has no line end (cut in the transfer) is refused whole.
VysledekNacteni NactiStavy(const QString& soubor, std::vector<RadekInventury>& radky, const QDateTime& ted);
// The same over the file's bytes.
VysledekNacteni NactiStavyZDat(const QByteArray& data, std::vector<RadekInventury>& radky, const QDateTime& ted);

// ---- the fill from inventory documents

// The count of the lines of not cancelled "IN" documents carrying the inventory number.
int PocetDokladuInventury(db::Transaction& tr, int64_t cisloInv);
// Every count zeroed and unstamped, then the quantities of those documents'
// lines added to their items' lines (case-insensitive), an item the
// inventory lacks appended; each line so filled stamped `ted`.
void NaplnStavZDokladu(db::Transaction& tr, int64_t cisloInv, std::vector<RadekInventury>& radky,
                       const QDateTime& ted);

// Reads the lines of a written inventory.
std::vector<RadekInventury> NactiRadky(db::Transaction& tr, int64_t cisloInv);
HlavaInventury NactiHlavu(db::Transaction& tr, int64_t cisloInv);

// A count as the user types it ("12,5", "12.5", "1 000"): a number of at
// most four decimals, not below zero and below a billion; nothing otherwise.
std::optional<Currency> CtiMnozstvi(const QString& text);

// ---- the same reads in a read transaction of their own on the firm
// database, for the window (rolled back at the end)
bool SkladVolny(int sklad, int64_t krome);
VysledekSeznamu NaplnSeznam(int sklad, const QStringList& oznacene, bool nastZust, const SazbyInventury& sazby,
                            std::vector<RadekInventury>& radky);
std::vector<RadekInventury> NactiRadky(int64_t cisloInv);
QStringList KodyPolozek(const std::vector<RadekInventury>& radky);
int PocetDokladuInventury(int64_t cisloInv);
void NaplnStavZDokladu(int64_t cisloInv, std::vector<RadekInventury>& radky, const QDateTime& ted);
// The item of a barcode; nothing when no item has it.
std::optional<QString> PolozkaKodu(const QString& carKod);
// The warehouse's name from SC04; nothing when there is no such warehouse.
std::optional<QString> NazevSkladu(int sklad);
HlavaInventury NactiHlavuInventury(int64_t cisloInv);
int PocetNezauctovanychSkladu(int sklad);
// The next number of the inventories' series, not reserved; 0 or less when none.
int64_t NahledCislaInventury();
// The firm's three VAT rates of the login context.
SazbyInventury SazbyFirmy();

} // namespace stock::inventura
