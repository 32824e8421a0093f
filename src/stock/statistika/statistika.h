#pragma once
// The stock statistics: a saved definition (a row of S061: filters on the
// document, item and partner fields, the grouping and ordering lists, six
// switches) turned into three queries over one base query of the document
// lines — the summary by the grouping columns, the detail of one summary row
// and the complete detail — and run. Every value typed into a definition is a
// bound parameter; the texts of the queries hold only column names of our
// own lists. No widgets.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class MemTable;
namespace db { class Query; class Transaction; }

namespace stock::statistika {

// A definition: the S061 columns by their upper-case names (a missing or
// null value applies no condition), the two lists of selection codes and
// the switches.
struct Definice {
    qint64 id = 0;   // 0 for a definition not yet written
    QHash<QString, QVariant> pole;
    QStringList sumarizace;   // grouping codes ("202"), in order
    QStringList trideni;      // ordering codes, in order
    bool archiv = false, bezFP = false, bezVO = false, rokCel = false, rokMes = false, ukazVahu = false;

    QVariant hodnota(const QString& sloupec) const;
    QString text(const QString& sloupec) const;
};

// A query text with its parameters, by name.
struct Dotaz {
    QString sql;
    std::vector<std::pair<QString, QVariant>> parametry;
    bool maParametr(const QString& nazev) const;
    QVariant parametr(const QString& nazev) const;
    void nastav(db::Query& q) const;
};

// The column of a selection code ("101" OBDOBI … "307" ZKRATKA); empty for an unknown code.
QString NazevSloupce(const QString& kod);
// Every selection code, in the order of the window's boxes.
const QStringList& VsechnyKody();
// The caption of a column of the base query or of the summary ("Množství" for MNOZCELK).
QString PopisSloupce(const QString& sloupec);

// The base query of the lines (current year, or the archive tables), the
// accounting groups of payments left out, the item surcharge counted unless
// `bezPrirazky`. Ends with a line break.
struct ZakladDotazu {
    QString rok, archiv;
    QStringList skupinyPlateb;
    QStringList sloupce;   // the detail columns, in order
};
ZakladDotazu SestavZaklad(const QStringList& skupinyPlateb, bool bezPrirazky);

// The name column of the summary and the first grouping column it follows (empty: none).
struct Sumarizace {
    QString skupiny;    // "extract(year from A.Datum) as Rok, SKLAD, CISLO"
    int pocetSkupin = 0;
    QString fnX1;       // the first grouping column of SK, DP, SKLAD, CISLO, CU
    QString nazevX;     // the name column, empty when none
    QStringList sloupceSkupin;   // the grouping columns of the list (no year columns)
};
Sumarizace SestavSumarizaci(const Definice& d);

// The summary query; `uzivatelska` is the user's stored condition (H019), applied to the summary only.
Dotaz DotazSouhrnu(const Definice& d, const ZakladDotazu& z, const QString& uzivatelska);
// The detail of a summary row: its grouping columns' values come from `radek`
// (the summary's columns by name).
Dotaz DotazDetailu(const Definice& d, const ZakladDotazu& z, const QHash<QString, QVariant>& radek);
// Every line of the definition, with the same exclusions as the summary.
Dotaz DotazKompletu(const Definice& d, const ZakladDotazu& z);

// Checks a definition before it is written or computed: empty when it is
// sound, otherwise the message naming the field.
QString ChybaDefinice(const Definice& d);

// The user's stored condition on the stock documents (H019 of table "S021",
// set by the administrator; the books apply it too); empty when none.
QString PodminkaUzivatele(db::Transaction& t, int cu);

// Runs `q` in `t` into `cil` (its fields as the query's columns).
void Spust(db::Transaction& t, const Dotaz& q, MemTable& cil);

// ---- the definitions in S061

std::vector<Definice> NactiDefinice(db::Transaction& t);
// The order number proposed for a new definition: 1010 for the first, else the
// next ten above the highest one below 9000.
int NavrhPoradi(db::Transaction& t);
// Writes a definition (a new one gets its ID); in the caller's transaction.
void ZapisDefinici(db::Transaction& t, Definice& d, int cu);
void SmazDefinici(db::Transaction& t, qint64 id);
// The columns of S061 that hold the filters, in the order of the window.
const QStringList& SloupceFiltru();
// The kind of a filter column: 'D' a date, 'I' a period, 'M' an amount, 'T' a text.
char DruhSloupce(const QString& sloupec);

// A new definition as the window starts it: the year's periods and dates, both exclusions ticked.
Definice NovaDefinice(int rok);

}   // namespace stock::statistika
