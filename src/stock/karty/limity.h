#pragma once
// The minimum and maximum stock limits of the cards: the settings of their
// computation from the sales of a past period, the sales read in one grouped
// statement, the limits a card's sales give, and the rows of the limits
// printout. No widgets; the caller gives the transactions and shows the messages.
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock {

// ---- the computation

// The settings of the computation as the page "Limity" shows them.
struct NastaveniLimitu {
    int pocetDnu = 30;    // "Vyhodnocení obratu [dny]"
    int minZasDny = 10;   // "Minimální zásoba  [dny]"
    int maxZasDny = 20;   // "Maximální zásoba [dny]"
    int sklad = 0;        // "Sklad pro vyhodnocení", 0 = every warehouse of the grid
    bool prevodky = false;   // "Započíst převodky"
};

// The per-user keys the settings are kept under, in the order of the fields above.
inline constexpr const char* KliceNastaveniLimitu[] = {"SKLADLIMD1", "SKLADLIMD2", "SKLADLIMD3", "SKLADLIMD4", "SKLADLIMPV"};

// The settings from their stored texts (by the keys above): a text that is no
// number gives the field's default, the check box is ticked only by "A".
NastaveniLimitu NastaveniZTextu(const QStringList& texty);
// The stored texts of the settings, in the order of the keys.
QStringList TextyNastaveni(const NastaveniLimitu& n);

// Reads the four typed fields (days, minimum days, maximum days, warehouse):
// empty counts as 0; letters, a negative or an absurd number give the message
// naming the field and leave `n` as it was.
QString CtiNastaveniLimitu(const QString& dny, const QString& minDny, const QString& maxDny, const QString& sklad,
                           NastaveniLimitu& n);
// The refusal of settings that compute nothing: the user's message, empty when they do.
QString KontrolaNastaveniLimitu(const NastaveniLimitu& n);

// The quantity issued from one card in the period.
struct ProdejKarty {
    int sklad = 0;
    QString cislo;
    Currency obrat;
};
// The sales of the last `pocetDnu` days per card (types PR and SP, PV with the
// transfers; warehouse `sklad` alone when above 0), summed by the database.
std::vector<ProdejKarty> ProdejeKaret(db::Transaction& tr, const NastaveniLimitu& n);

// The limits of a card that issued `obrat` in `dny` days, to last `zasobaDny`
// days: the minimum is the exact ceiling of obrat / dny × zasobaDny, the
// maximum its exact floor. None when nothing was sold or no days are set (the
// card keeps its limit).
std::optional<Currency> MinimumLimitu(Currency obrat, int dny, int zasobaDny);
std::optional<Currency> MaximumLimitu(Currency obrat, int dny, int zasobaDny);

// True when the warehouse is in the warehouse list SC04.
bool SkladVCiselniku(db::Transaction& tr, int sklad);

// ---- the printout

struct VolbyTiskuLimitu {
    int tisk = 0;      // "Podlimitní stavy", "Nadlimitní stavy", "Stanovené limity"
    int trideni = 0;   // "Čísel položek", "Názvu a popisu", "Popisu položky"
    QString sklad1, sklad2, cislo1, cislo2, nazev, popis, stat1, stat2, stat3;
    bool bezPohybu = false;   // "Vynechat položky bez pohybu"
    bool max0 = false;        // "Vybrat karty  max = 0" of the page
    int pocetDnu = 30;        // the page's days of turnover
    QDate dnes;
};
// The refusal of the choices (a warehouse that is no number, a range that ends before it starts).
QString KontrolaTiskuLimitu(const VolbyTiskuLimitu& v);
// The template printed for the choice: "TSKLIM01" to "TSKLIM03".
QString SablonaLimitu(const VolbyTiskuLimitu& v);
// The printed rows, one per card, into `cil` (emptied first); with `oznacene`
// given only the cards of those keys (warehouse "++" item).
void NactiTiskLimitu(db::Transaction& tr, const VolbyTiskuLimitu& v, const QSet<QString>& oznacene, MemTable& cil);
// The report's parameters after the template name: the firm, the choices, the days and the groups.
QStringList ParametryTiskuLimitu(const QString& firma, const VolbyTiskuLimitu& v);

}   // namespace stock
