#pragma once
// The month of the fixed-asset register without widgets: the monthly
// depreciation run with its movement document (kind 70), the posting of asset
// movements into the general journal (source "IM") by the posting rules IC03,
// the snapshots of the six register tables (IA01 … IA42), the monthly closing
// and the return to an archived month. Every routine works in the caller's
// transaction (the register window's piece of work) and throws on failure;
// TChybaKnihy carries the message the user is to see. The progress lines the
// register shows on its page "Uzávěrka" are appended to `log`.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>
#include "documents/denik/zapisdeniku.h"
#include "platform/currency.h"

namespace db { class Transaction; }

// The amount a posting rule's type takes from a movement line: 1 the price,
// 2 the accumulated accounting depreciation, 3 the residual value (1 − 2),
// 4 the depreciation; 5 … 8 the same with the opposite sign; none otherwise.
std::optional<Currency> CastkaTypu(int typ, Currency porizCena, Currency opravkyU, Currency odpisy);
// The journal text of a movement kind ("Zařazení", "Odpisy" …; empty for others).
QString TextPohybuIM(int dp);

// What the monthly run needs besides the period.
struct BehOdpisu {
    int obdobi = 0;          // year * 100 + month
    int kniha = 1;           // book of the asset document series
    bool uctovat = false;    // post the run's document to the journal now
    int datumZauct = 0;      // 1: journal rows dated on the period's last day
    int cu = 0;              // the user
};

// A movement line that no posting rule covers: IC03 has no rule for its
// movement and accounting kind, or a rule without an amount type. It is not
// posted, and the user is told which it is.
struct PohybBezPravidla {
    qint64 doklad = 0;
    int radek = 0;
    QString dp, nazevPohybu, druh;
    qint64 invCis = 0;
};
// What the user is told of such lines; empty when there are none.
QString ZpravaBezPravidla(const std::vector<PohybBezPravidla>& pohyby);

struct RadekOdpisu {
    qint64 invCis = 0;
    Currency odpisy;
};

struct VysledekOdpisu {
    qint64 doklad = 0;                // the document number (reserved only when it has lines)
    std::vector<RadekOdpisu> radky;   // one per depreciated card
    int zauctovano = 0;               // journal rows written
    std::vector<PohybBezPravidla> bezPravidla;   // lines of the document posting left out
};

// The archived tables and their snapshot tables, in the order they are written.
struct ArchivIM { const char* tabulka; const char* archiv; };
inline constexpr ArchivIM kArchivIM[] = {{"I001", "IA01"}, {"I020", "IA20"}, {"I021", "IA21"},
                                         {"I023", "IA23"}, {"I024", "IA24"}, {"I042", "IA42"}};

namespace uzaverkaim {

// Claimed plan rows of the period (a month counts as run when there is one).
int PocetUplatnenych(db::Transaction& t, int obdobi);
// Cards in use that depreciate in the accounting books.
int PocetOdpisovanych(db::Transaction& t);

// Writes the snapshot (period, mark) of the six tables, replacing an earlier one.
void ZapisArchivu(db::Transaction& t, int obdobi, int znak, QStringList& log);

// The journal documents of one movement document (doklad > 0) or of every
// document of a period (obdobi > 0), built by the posting rules; a movement
// without a rule for its kind and accounting kind gives no row, a row of
// amount 0 is left out, and a document without rows is not among them.
std::vector<DokladDeniku> PripravZauctovani(db::Transaction& t, int obdobi, qint64 doklad, int datumZauct, int cu);
// The movement lines of the document or period that no posting rule covers.
std::vector<PohybBezPravidla> PohybyBezPravidla(db::Transaction& t, int obdobi, qint64 doklad);
// Writes them, each replacing the document's earlier asset postings with its
// history row "Zápis/Oprava zaúčtování IM"; the number of rows written.
int ZapisZauctovani(db::Transaction& t, std::vector<DokladDeniku>& doklady);

// The monthly run (the mark-2 snapshot first, then one document of kind 70
// with a line per card whose planned amount of the period is not zero, dated
// on the period's last day, the
// plan rows claimed, and the posting when asked). A month already run, a
// series without numbers left, or any failing row throws: nothing of the run
// stays.
VysledekOdpisu MesOdpisy(db::Transaction& t, const BehOdpisu& b, QStringList& log);

// The closing of the period `obdobi` (the run done or not needed): the month
// moves on by one and the new period's mark-1 snapshot is written when it is
// still a month of the year. Throws when the register's period is no longer
// `obdobi` (another workstation closed it). The new month.
int MesUzaverka(db::Transaction& t, int obdobi, int posledniMes, QStringList& log);

// The return to the mark-1 snapshot of `obdobi`: the six tables restored, the
// asset postings of the period and later removed (unless `jednoduche`, the
// firm keeps single-entry books), the document series set after the highest
// restored document number and its reservations dropped. Refused when there
// is no such snapshot. The series' new current number.
qint64 NavratArchivu(db::Transaction& t, int obdobi, bool jednoduche, int kniha, QStringList& log);

// What the annual closing carried.
struct VysledekRocniUzaverky {
    int karet = 0, danovych = 0, ucetnich = 0, zmenCeny = 0, pohybu = 0;
};

// The annual closing of year `rok`: the cards in use with their plans and
// price changes and every movement, read in `stary` (the closed year), become
// the opening state of the next year in `novy` (its asset tables replaced as a
// whole, its register set to January with the mark-1 snapshot). The year's
// depreciation becomes the accumulated depreciation at 1 January, the new
// year's tax depreciation starts claimed in full. Any row that cannot be
// written fails the whole closing; the caller commits both transactions
// together or neither.
// When the next year's register already holds cards, `prepsat` is asked
// whether to overwrite them (none: they are overwritten); a No ends the
// closing without writing (a refusal without a message).
VysledekRocniUzaverky RocniUzaverka(db::Transaction& stary, db::Transaction& novy, int rok, QStringList& log,
                                    const std::function<bool(int novyRok)>& prepsat = {});
// Cards in the asset register of a database (the next year's, before it is overwritten).
int PocetKaret(db::Transaction& t);

} // namespace uzaverkaim
