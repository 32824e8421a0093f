#pragma once
// The keys of a book's marked rows (and of the rows its search panel found)
// outside the window: in the per-connection table ZNACKY of the firm database,
// where statements select them instead of lists pasted into their SQL, and in
// the marks files "*.zna" (one key text per line, CR LF, Windows-1250).
#include <QString>
#include <QList>
#include <QStringList>

namespace db { class Database; }
enum class MemFieldType;

// The kinds of key sets a book keeps in ZNACKY.
inline constexpr char DruhZnacky = 'Z';     // marked rows
inline constexpr char DruhVyhledane = 'V';  // rows found by the search panel

// Replaces the book's keys of kind `druh` in ZNACKY by `klice` (key texts, the
// key columns joined by "++"), in a transaction of its own. Throws db::DbError.
void ZapisZnacky(db::Database& data, const QString& tabulka, char druh, const QStringList& klice);
// Removes every key the book holds in ZNACKY.
void SmazZnacky(db::Database& data, const QString& tabulka);

// One row of the change log a book writes for itself (opening, closing).
struct RadekDenikuKnihy {
    QString klice;
    QString zmena;
};
// Writes the book's own change-log rows and, with `smazZnacky`, removes its
// keys from ZNACKY, all in one transaction: one commit instead of one each.
// Throws db::DbError; nothing is written then.
void ZapisDenikKnihy(db::Database& data, const QString& tabulka, const QList<RadekDenikuKnihy>& radky,
                     bool smazZnacky);

// The condition that keeps a row of the book whose key columns (as the list's
// statement names them, with the types the list has for them) are among the
// book's keys of kind `druh` in ZNACKY. Texts, whole numbers and dates are
// compared in their key-text form, so that the index of ZNACKY serves.
// `tabulka` and the columns must be identifiers (checked: empty when not).
QString PodminkaZnacek(const QString& tabulka, char druh, const QStringList& sloupce,
                       const QList<MemFieldType>& typy);
// Keeps the key texts whose parts can be values of the key columns' types (a
// marks file may hold anything); the others are dropped.
QStringList PlatneKlice(const QStringList& klice, const QList<MemFieldType>& typy);

// Marks files. Saving writes the keys in the given order, each line ended by
// CR LF, in Windows-1250; false with `chyba` set when the file cannot be
// written (nothing half-written is left under the name).
bool UlozSouborZnacek(const QString& soubor, const QStringList& klice, QString* chyba = nullptr);
// Reads the key texts of a marks file: blank lines are skipped, lines are
// trimmed; a file in UTF-8 (with or without its byte-order mark) is read as
// such, any other as Windows-1250. False with `chyba` set when it cannot be read.
bool NactiSouborZnacek(const QString& soubor, QStringList& klice, QString* chyba = nullptr);

// Sorts key texts without regard to letter case and drops repeated ones, as
// the book keeps its marks.
void SeradZnacky(QStringList& klice);

namespace db { class Query; }
// The key text of the current row of a query that selects the book's key
// columns (in their order), formed as the list forms the key texts of its rows.
QString KlicRadkuDotazu(const db::Query& q);
