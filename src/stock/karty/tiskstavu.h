#pragma once
// The stock-status printout of the stock-card book: the template variant of
// the choices, the cards as they stand now or at the end of a past day, the
// totals per supplier and the report's header texts. No widgets: the dialog
// hands its choices over, the book shows the messages and runs the report.
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include "stock/karty/stavyzasob.h"

class MemTable;
namespace db { class Transaction; }

namespace stock {

struct VolbyTiskuStavu {
    ZadaniStavuKeDni z;        // ranges, groups, supplier, as-of date (invalid = now), turnover days
    QString datumText;         // "Stav zásob ke dni" as typed
    QString sklad1Text, sklad2Text, stat1Text, stat2Text, stat3Text;   // as typed, for the header
    int trideni = 0;           // "Sklad, Číslo", "Sklad, Název, Číslo", "Sklad, Název, Popis", "Sklad, Prod.cena s DPH"; -1 none
    int ceny = 0;              // "Pořízení", "Prodejní bez DPH", "Prodejní s DPH"
    bool oznacene = false;     // only the marked cards, every range ignored
    bool inventura = false, zustatky = false, tiskCen = false;
    bool spotrebniDan = false, prirazka = false, hmotnost = false, poznamka = false;
    bool podleDodavatelu = false, jenSouctyDodavatelu = false;
    bool evidCisla = false;      // "Tisk včetně výrobních - evidenčních čísel": the numbers on stock under their cards
    bool exportObratu = false;   // "Export obratu zásob do CSV souboru" instead of the printout
};

// "TSKAR" and the variant code: the first of SD, PR, HM, PZ, DO, IN, else ST;
// the digit of the prices; "S" for the supplier totals alone.
QString SablonaStavu(const VolbyTiskuStavu& v);
// The message for entries that cannot be printed (a warehouse range upside
// down, an absurd number), or empty.
QString KontrolaTiskuStavu(const VolbyTiskuStavu& v);

// The statement of the cards as they stand now and its bound values. With
// marked cards only the table of marked card keys (`tabulkaZnacek`, the
// warehouse in three characters followed by the item number) limits it.
QString DotazStavu(const VolbyTiskuStavu& v, const QString& tabulkaZnacek, QVariantMap& par);
// Fills the print table with the cards: now, or at the end of the as-of date
// (the marked card keys of the book in `oznacene`). With marked cards the
// current path writes their keys into the connection's mark table first.
// Empty, or the message for entries it cannot take.
QString NactiTiskStavu(db::Transaction& tr, const VolbyTiskuStavu& v, const QStringList& oznacene, MemTable& a11);
// Under each card row of `a11` whose item is tracked by serial, registration
// or batch numbers (TYP2 2, 3, 4) one row per number of the card (S014), its
// quantity as the actual balance, its receipt date as the movement date and
// TYP2 "V"; the cards stay in the order they are shown, the numbers in the
// order the database gives them, and the rows keep that order unsorted.
void PridejEvidCisla(db::Transaction& tr, MemTable& a11);
// Replaces the rows by one total per supplier (its number), summed through
// the connection's work table S395: stock value, selling value without and
// with VAT.
void SouctyDodavatelu(db::Transaction& tr, MemTable& a11);
// The print order of the rows by the choices.
QString PoradiTiskuStavu(const VolbyTiskuStavu& v);
// The header texts from the third on: the date, "A"/"N" balances and prices,
// the ranges as typed, the excise rates, the supplier.
QStringList ParametryTiskuStavu(const VolbyTiskuStavu& v, const QString& datum);

// ---- the changes of the cards' prices

struct VolbyZmenCen {
    int tisk = 0;      // "Změny prodejních cen", "Změny nákupních cen", "Změny nákup.cen v CM"
    int trideni = 0;   // "Datumu změny", "Čísla položky", "Dokladu"
    QDate datum1, datum2;
    QString sklad1Text, sklad2Text, cislo1, cislo2, nazev;
};
// The template: "TSKZMCE" and the digit of the choice.
QString SablonaZmenCen(const VolbyZmenCen& v);
// The message for entries that cannot be printed, or empty.
QString KontrolaZmenCen(const VolbyZmenCen& v);
// The statement of the changes and its bound values; the warehouse range only
// when both warehouses are given.
QString DotazZmenCen(const VolbyZmenCen& v, QVariantMap& par);
void NactiZmenyCen(db::Transaction& tr, const VolbyZmenCen& v, MemTable& cil);
// The header texts from the third on: the dates, the warehouses, the items.
QStringList ParametryZmenCen(const VolbyZmenCen& v);

// The stock account of accounting group `sk` ("10" to "12" 112000, "20"
// 123000, "21" to "25" 122100 to 122500, "30" 132000), empty for any other.
QString UcetSkupinyZasob(const QString& sk);
// The rows of the turnover export from the rows of the stock status `stav`:
// a row per card with any quantity or value, values with their acquisition
// costs, the group's stock account; into `cil` (defined afresh).
void NaplnObratZasob(const MemTable& stav, MemTable& cil);

}   // namespace stock
