#pragma once
// The stock's state and turnover between two dates of the stock year: summed by
// warehouse (or by statistical group 3 of the items), by accounting group month
// by month, per card in units and crowns, and the balance per warehouse and
// statistical group 1; the state of every card at the end of a past day for the
// stock-status printout; the items whose free stock summed over a range of
// warehouses reaches a minimum. Nothing is written: the cards keep only the
// opening state of the stock year and the year's totals, so a state at a date
// is the opening state plus the card's lines dated from the year's first day up
// to that date. Sums are made in the database per key and day, never per line.
// No widgets: the caller shows the progress texts and the messages.
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class MemTable;
namespace db { class Transaction; }

namespace stock {

// The stock year of the firm's data database (the stock parameters).
struct RokZasob {
    int rok = 0;
    QDate prvniDen, posledniDen;
    int obdobi = 0;   // the stock period yyyymm
};
RokZasob AktualniRokZasob();

// The entries of the page "Stavy a obraty zásob" as the user left them; an
// empty text or an invalid date is "not given".
struct ZadaniObratu {
    QString sklad1, sklad2;
    QDate datum1, datum2;
    QString sk1, sk2;
    QString stat1, stat3;   // comma lists of codes
};

// Tells the step being worked on ("1. Počáteční stav" ...).
using HlaseniPrubehu = std::function<void(const QString& krok)>;

// The codes of a comma list of statistical groups, trimmed; false and the
// message when the list cannot be a list of codes (a code longer than a group
// code, more codes than a statement should carry).
bool RozeberSkupiny(const QString& seznam, QStringList& kody, QString& chyba);

// The result tables, their fields and Czech titles.
void DefinujSouhrnObratu(MemTable& a61);   // per key: start, receipts, issues, end
void DefinujObratyObdobi(MemTable& a62);   // per key and month
void DefinujObratySkupin(MemTable& a65);   // per period, accounting group and price type
void DefinujObratyPolozek(MemTable& a63);  // per card, or per warehouse and statistical group 1

// "Skladů": one summary row per warehouse ("%3d") or, with `podleStat3`, per
// statistical group 3 of the items ("---" for none), and its months. The
// entries' empty dates are filled in (the year's 1 January, today). Returns
// the message that stopped it before anything was cleared, or empty.
// `prevodyDoProdeje`: transfer issues count into the sales at selling prices.
QString VypocetObratuSkladu(db::Transaction& tr, ZadaniObratu& z, const RokZasob& rok, bool podleStat3,
                            bool prevodyDoProdeje, MemTable& a61, MemTable& a62, const HlaseniPrubehu& prubeh = {});

// "Účetních skupin": the range becomes whole months from the year's first
// month to the month of `datum2` (cut to the year's last day); rows per period,
// group of SC01 and price type "CP", "PN", "CE".
QString VypocetObratuSkupin(db::Transaction& tr, ZadaniObratu& z, const RokZasob& rok, MemTable& a65,
                            const HlaseniPrubehu& prubeh = {});
// The view of the accounting-group table: all periods or only that of
// `datum2`, all price types or only the total; nothing to filter when both are wide.
std::function<bool(const MemTable&)> FiltrObratuSkupin(bool poMesicich, bool jenCelkovaCena, const QDate& datum2);

// "Položek v MJ": a row per card of the warehouse range (taken as typed: an
// empty bound is 0), only the marked cards when `oznacene` is given, only the
// cards with a receipt or an issue in the range when `jenSeZmenou`.
QString VypocetObratuPolozek(db::Transaction& tr, const ZadaniObratu& z, const RokZasob& rok,
                             const QSet<QString>* oznacene, bool jenSeZmenou, MemTable& a63,
                             const HlaseniPrubehu& prubeh = {});
// "Stat.skupin 1": the current balance per warehouse and statistical group 1;
// under the tyre trade with no list given, only the tyre groups.
QString VypocetStavuStat1(db::Transaction& tr, const ZadaniObratu& z, bool pneu, MemTable& a63,
                          const HlaseniPrubehu& prubeh = {});

// The movements of one card dated within a range, newest last, for the grid
// under "Položek v MJ".
void NactiPohybyKarty(db::Transaction& tr, int sklad, const QString& cislo, const QDate& od, const QDate& do_,
                      MemTable& cil);

// ---- the state of each card at the end of a day, for the stock-status printout

struct ZadaniStavuKeDni {
    int sklad1 = 0, sklad2 = 0;          // 0 = not given
    QString cislo1, cislo2, nazev;       // upper case; the first item alone is a prefix
    QString sk1, sk2;
    QString stat1, stat2, stat3;         // comma lists of codes; "#" = items without the group
    QString dodavatel;                   // prefix of the supplier's short name
    QDate keDni;
    QDate pohybOd, pohybDo;              // bounds of the last-movement date; invalid = not given
    int dnyObratu = 0;
    bool jenNenulove = false, jenMinusove = false, prirazka = false;
    // VAT rates of the login context by the item's VAT type, and the excise rates.
    double dph1 = 0, dph2 = 0, dph3 = 0;
    double sazbaSDL = 0, sazbaSDV = 0;
};
// Defines the print table's fields once: every column of the cards and the
// item's and computed columns after them.
void DefinujTiskStavu(db::Transaction& tr, MemTable& a11);
// Fills the print table with the selected cards as they stood at the end of
// `keDni`; `oznacene` limits it to the marked cards. Empty, or the message
// for entries it cannot take.
QString VypocetStavuKeDni(db::Transaction& tr, const ZadaniStavuKeDni& z, const RokZasob& rok,
                          const QSet<QString>* oznacene, MemTable& a11, const HlaseniPrubehu& prubeh = {});

// ---- the period entries of the card transcripts

// The month a typed period (yyyymm) stands for: a text that is no number is the
// stock period; a month above 12 runs into the next year (202413 is January of
// 2025). Its first and last day; invalid unless the text has six characters
// and names a month.
QDate PrvniDenObdobi(const QString& text, int obdobiSkladu);
QDate PosledniDenObdobi(const QString& text, int obdobiSkladu);

// ---- the items whose free stock summed over a range of warehouses reaches a minimum

struct ZadaniVyberuSouctu {
    int sklad1 = 1, sklad2 = 2;
    QString nazev;
    QString stat1a = QStringLiteral("***"), stat1b = QStringLiteral("***");
    QString sIndex;
    int minZust = 4;
    // The presets: warehouses 1 to 2 at the first site (or a firm of one site), 4 to 5 elsewhere.
    static ZadaniVyberuSouctu Vychozi(int uzel);
};
// The statement and its parameters.
QString PripravDotaz(const ZadaniVyberuSouctu& z, QVariantMap& parametry);
// The cards (their keys as the book marks them) that the statement returns.
QStringList VyberPodleSouctu(db::Transaction& tr, const ZadaniVyberuSouctu& z);

}   // namespace stock
