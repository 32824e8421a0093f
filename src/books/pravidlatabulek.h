#pragma once
// What the book base's tools (the filter dialog, the search, the trees, the
// marks, the detail variants and the attached documents) need to know of a
// module's table, kept by table code. Each module registers the rules of its
// own tables at start-up; the book base names no module table. A table
// without an entry has none of these rules.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

// The link of a book's rows to their attached documents.
struct TOdkazDokumentu {
    QString tDok = {};      // the link table
    QString fn1 = {};       // its key column, a field of the book's list
    QString t1 = {};        // the wording of the rows: plural genitive
    QString t2 = {};        // and singular genitive with its word
    bool kodDokumentu = false;   // the links carry a code of the document the user may set
};

struct TPravidlaTabulky {
    // The table a book over a view of it selects its keys and marks from (empty: the book's own).
    QString tabulkaDat = {};

    // The filter dialog's stock extras (shown only with the stock extras on):
    // the first check box's caption (empty: no first extra) and the condition
    // it makes of the typed value (empty when the value is of no use) ...
    QString textDoplnku1 = {};
    std::function<QString(const QString& hodnota)> podminkaDoplnku1 = {};
    // ... and the second check box's condition (empty: no second extra).
    QString podminkaDoplnku2 = {};

    // A related-table condition "T.F#C" of the filter where T is this table:
    // the condition of its own for column C (empty: the usual count), given the
    // book's table and the bound parameter of the typed text ...
    std::function<QString(const QString& F, const QString& C, const QString& kniha, const QString& param)>
        podminkaSouvisejici = {};
    // ... and the column that stands for F in the usual count (empty: F itself).
    std::function<QString(const QString& F)> sloupecSouvisejici = {};
    // Columns that the filter's condition names but that are another table's
    // for this book: name, the expression read in their place.
    std::vector<std::pair<QString, QString>> nahradySloupcu = {};

    // The search with the stock extras: a statement with :KLIC giving more keys (empty: none).
    QString hledaniDoplnku = {};
    // The condition of the rows in no node of tree `strom` (empty: the tree has no such choice).
    std::function<QString(int strom)> mimoStrom = {};

    // A change of the order tells the book window (message 1024, 11) to
    // recompute what depends on the order.
    bool zpravaPoradi = false;

    // The attached documents of the book's rows (an empty link table: none).
    TOdkazDokumentu odkazDokumentu = {};
    // Ctrl+Del in the book removes the payment selected in its payments variant first.
    bool mazeUhradu = false;
};

// Gives the table these rules, replacing any it had.
void RegistrujTabulku(const QString& tabulka, TPravidlaTabulky pravidla);
// Takes the table's rules away.
void ZrusTabulku(const QString& tabulka);
// The rules of the table (case-insensitive); the empty rules when it has none.
const TPravidlaTabulky& PravidlaTabulky(const QString& tabulka);
// The table whose rows a book over `tabulka` keys: its registered data table or itself.
QString TabulkaDat(const QString& tabulka);
// The link table whose document codes can be set, or empty when no module has one.
QString TabulkaKoduDokumentu();

// A search word that looks a code up in a module's table (a barcode): the
// statement with one parameter `parametr` gives the value of the key column
// `sloupec` of the row found.
struct THledaniKodem {
    QString sloupec = {};
    QString sql = {};
    QString parametr = {};
};
// Gives the search word (upper case) its look-up, replacing any it had.
void RegistrujHledaniKodem(const QString& slovo, THledaniKodem hledani);
// The look-up of the word, or nullptr when no module registered one.
const THledaniKodem* HledaniKodem(const QString& slovo);
