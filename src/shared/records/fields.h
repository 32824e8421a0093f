#pragma once
// Moving data by column name between queries and in-memory tables: display
// formats chosen by field name, copying of rows and query parameters, field
// and parameter lists for INSERT statements, in-memory table definitions after
// database tables (cached in HCT1), grid title colours and two searches that
// position a table on a row.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

class MemTable;
struct MemFieldSpec;
class MemTableModel;
class QAbstractItemModel;
class QColor;
class QTableView;
enum class MemFieldType;
namespace db { class Database; class Query; class Transaction; }

// ---- formats
// Display and edit format of a numeric, time or date-time field by its name; an
// empty text where the field keeps what it has.
struct FormatPole {
    QString zobrazeni;
    QString editace;
};
FormatPole VratFormatPole(const QString& jmeno, MemFieldType typ);
// Sets the display and edit formats of every float, currency, time and date-time field.
void NastavFormatyPoli(MemTable& t);
// Currency fields: "#,##0.0000" for KURZ and KOEFKURZU, "#,##0.00" for the rest.
void AfterOpenKc(MemTable& t);

// ---- copying by name (a name the other side does not have is skipped)
// Every target field from the source's current record; a null source value clears
// the field. The target is in Edit or Insert.
void KopirujVetu(MemTable& cil, const MemTable& zdroj);
void KopirujVetu(MemTable& cil, const db::Query& zdroj);
// The same, but null columns leave the target's value alone.
void KopirujZDotazu(MemTable& cil, const db::Query& q);
// The query's parameters from the same-named fields (a null field clears the parameter).
void NastavParamDotazu(const MemTable& zdroj, db::Query& cil);
void NastavParamDotazu(const db::Query& zdroj, db::Query& cil);
// The target's parameters from the source query's current row.
void KopirujDoParametru(const db::Query& zdroj, db::Query& cil);
// The target's parameters from the source's parameter values.
void KopirujParametry(db::Query& zdroj, db::Query& cil);
// Repeats the source's previous row as a new row of the target (not posted): an
// unsaved insert in the target is cancelled first; nothing when there is no
// previous row. Source and target may be the same table.
void KopirujPredchozi(MemTable& zdroj, MemTable& cil);
// Appends a row to the target when it is browsing and copies the source into it (not posted).
void PridejVetu(const MemTable& zdroj, MemTable& cil);
void PridejVetu(const db::Query& zdroj, MemTable& cil);
// Takes over the value of the grid's current column from the source record into the
// target (asking before it overwrites a value), then moves on as if Enter was typed.
// The grid shows the target through a MemTableModel.
void PrevezmiHodnotu(MemTable& cil, const MemTable& zdroj, QTableView* grid);
void PrevezmiHodnotuCR(MemTable& cil, const MemTable& zdroj, QTableView* grid);

// ---- field lists
// "CISLO,NAZEV" and ":CISLO,:NAZEV" of the fields not named in `vynechat` (",ID,ROWID,"),
// which is upper-cased in place.
void VratSeznamPoli(const MemTable& t, QString& pole, QString& parametry, QString& vynechat);
void VratSeznamPoli(const db::Query& q, QString& pole, QString& parametry, QString& vynechat);
// The same over the columns of a table, in the given transaction (firm or real-estate database).
void VratSeznamPoliTab(db::Transaction& tr, const QString& tabulka, QString& pole, QString& parametry, QString& vynechat);
inline void VratSeznamPoliTabR(db::Transaction& tr, const QString& tabulka, QString& pole, QString& parametry, QString& vynechat)
{
    VratSeznamPoliTab(tr, tabulka, pole, parametry, vynechat);
}
// The columns of a table a row may be written into (computed ones left out),
// upper case, in their order, read from the catalogue in the given transaction.
QStringList SloupceZapisuTab(db::Transaction& tr, const QString& tabulka);
// ",CISLO,NAZEV," of a table, in a transaction of its own: from the data module's
// firm database, codes beginning "R" from its real-estate database.
QString VratSloupceTab(const QString& tabulka);
QString VratSloupceTab(db::Database& databaze, const QString& tabulka);

// A table name the program may put into SQL text: a letter, then letters, digits,
// "_" or "$", at most 31 characters. The routines here refuse any other.
bool PlatnyNazevTabulky(const QString& tabulka);

// ---- in-memory table definitions
// Closes and empties the table and drops its fields, filter and index, then adds one
// field per column (the query must be prepared): names upper-cased, texts with their
// size, decimals with a scale as Currency, without one as 64-bit integers. A field that
// cannot be added is skipped.
void KopirujFieldDefs(MemTable& t, const db::Query& zdroj);
void KopirujFieldDefs(MemTable& t, const MemTable& zdroj);
// The fields of a database table's columns (as KopirujFieldDefs), then those of
// `navic` the table lacks; the table is left closed and empty.
void DefinujPodleTabulky(db::Transaction& tr, MemTable& t, const QString& tabulka, std::span<const MemFieldSpec> navic = {});
// The table open, in browse and without rows.
void VyprazdniTabulku(MemTable& t);
// Fills the table with the rows of an executed query: its fields from the
// columns (as KopirujFieldDefs), every row, the query closed afterwards and
// the table on its first row.
void NaplnZDotazu(MemTable& t, db::Query& q);

// Gives the table the fields of a database table (a table code) or of a SELECT statement
// of our own. A table's definition is taken from HCT1 while its field count matches the
// live table, otherwise rebuilt and stored there. The table is left closed and empty.
// A failure is rolled back, written to the change log (the data module's writer) and the
// application log and shown; the result is then false. The short forms work on the data
// module's databases: the firm database (R: the real-estate database) and the system
// database that holds the cache HCT1.
bool NaplnFieldDefs(MemTable& t, const QString& tabulkaNeboSelect);
bool NaplnFieldDefsR(MemTable& t, const QString& tabulkaNeboSelect);
bool NaplnFieldDefs(MemTable& t, const QString& tabulkaNeboSelect, db::Database& data, db::Database& cache,
                    const QString& zmena = QStringLiteral("NaplnFieldDefs"));
// The live definition without the cache.
bool NaplnFieldDefsCDS(MemTable& t, const QString& tabulka);

// ---- grid titles and searches
// Colour of a column title by its field and the sort keys (up to three, separated by
// ";" or ","): within the first key aqua, the second money green, the third lime,
// otherwise sky blue.
QColor BarvaTitulku(const QString& pole, const QString& klice);
void ObarviTitulky(QAbstractItemModel& model, const QStringList& poleSloupcu, const QString& klice);
void ObarviTitulky(MemTableModel& model, const QString& klice);

// Sort fields of a list and their directions: with `pridat` a field in the list gets the
// new direction and a new one is appended; without, the lists are that one field.
void PridejTrideni(const QString& pole, bool pridat, uint8_t smer, QList<uint8_t>& smery, QStringList& poleTrideni);

// Incremental search in a sorted list: locate growing prefixes of the text (from the
// stock parameters' AutCisPrvni characters), then step forward while the field sorts
// before the text.
void NajdiPostupne(MemTable& t, const QString& pole, const QString& text);

// The active book's search columns (each one to three fields separated by ";") and its
// list; the book window publishes them while it is active (null = none).
struct HledaniKnihy {
    MemTable* seznam = nullptr;
    QStringList sloupce;
    bool nactenoVse = true;   // the whole list is loaded
};
void NastavHledaniKnihy(const HledaniKnihy* hledani);
// Locates the book's list on search column `sloupec` (from 0) for a typed text: up to
// three values joined by "+", "*" and "?" as wildcards, a leading "*" meaning "contains".
bool NajdiVKnize(int sloupec, const QString& text);
bool NajdiVKnize(MemTable& seznam, const QString& poleSloupce, const QString& text);
