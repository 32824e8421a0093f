#pragma once
// The data work of the attendance book, without widgets: the monthly file of
// the attendance-recording program read into M121 (its minutes as hours), the
// wage basis M123 made from it, loaded per cost centre with the previous
// month's figures beside it, recomputed as the clerk edits it and written
// back, one employee moved to another centre, and the rows of the two
// attendance reports. Nothing here commits or shows a message: the runner
// gives the transactions, a refusal is raised as TChybaKnihy.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>
#include "platform/currency.h"

struct TTransakceKnihy;
class MemTable;
namespace db { class Transaction; }

// The attendance file as read: the normalised column names of its header and
// the fields of each further line (each cut to 200 characters).
struct TSouborDochazky {
    QString cesta;
    QChar oddelovac;
    QStringList sloupce;
    std::vector<QStringList> radky;
    int sloupec(const QString& nazev) const { return sloupce.indexOf(nazev.toUpper()); }
};

// One row of the wage basis of a month, with what the grid shows beside it.
struct TRadekPodkladu {
    qint64 ID = 0;
    int Obdobi = 0, CPracov = 0, CisOsoby = 0, Radek = 0;
    QString Prijmeni, Jmeno, Stred, Anal, Trida;
    // The amount and hour columns of M123 and the grid's own ones (ROZDIL and
    // the previous month's MINMESHOD, MINMESKC, MINMESPRUM, MINMESCELK), by
    // their upper-case names.
    QMap<QString, Currency> h;
    Currency& operator[](const QString& s) { return h[s]; }
    Currency operator[](const QString& s) const { return h.value(s); }
    QString JmenPrac() const { return Prijmeni + QLatin1Char(' ') + Jmeno; }
};

// A cost centre of the transfer list and the combo box.
struct TStredisko {
    QString Stred, Anal, Nazev;
    // "Stred-Anal  Nazev"
    QString text() const;
};

namespace DochazkaSluzba {

// The amount and hour columns of M123, in table order.
const QStringList& SloupcePodkladu();

// A header field as a column name: diacritics stripped, upper-cased, blanks
// and dots removed ("Osobní číslo" → OSOBNICISLO).
QString NazevSloupce(const QString& pole);
// The separator of a file, from its header line: a tab, else ";", else "|", else ",".
QChar Oddelovac(const QString& hlavicka);
// The fields of one line at the separator; a field in double quotes runs to
// the quote followed by the separator. Each field trimmed and cleaned (its
// enclosing quotes, "%" and doubled quotes; "#CR" a line break).
QStringList Pole(const QString& radek, QChar oddelovac);
// Minutes of the file as hours to four decimals ("1 230,5" → 20.5083); 0 for no number.
Currency MinutyNaHodiny(const QString& text);

// The largest file taken; an attendance export of a month is a few hundred lines.
inline constexpr qint64 MaxVelikostSouboru = 5 * 1024 * 1024;

// Reads the file; the message for a file that is not one (missing, too large,
// binary, no header), empty when it was read.
QString CtiSoubor(const QString& cesta, TSouborDochazky& s);
// The same over the bytes of the file `cesta`.
QString CtiData(const QByteArray& data, TSouborDochazky& s, const QString& cesta = {});

int PocetDochazky(db::Transaction& t, int obdobi);
int PocetPodkladu(db::Transaction& t, int obdobi);

// The period's attendance replaced by the file's records, with its change-log
// row; the count of the persons found among the employees. A missing column or
// a personal number that is no number raises TChybaKnihy; nothing is then written.
// `druhaSada`: the installation's second rate set (an empty analytic becomes "0002").
int Importuj(TTransakceKnihy& t, const TSouborDochazky& s, int obdobi, bool druhaSada);

// The period's wage basis made anew from its attendance, with its change-log
// row; the count of rows written.
int VytvorPodklady(TTransakceKnihy& t, int obdobi);

// The wage basis of one period and centre, by name, with the employee's
// figures of `obdobiPred` (M030) beside each row.
std::vector<TRadekPodkladu> NactiPodklady(db::Transaction& t, int obdobi, const QString& stred, const QString& anal);
// The centre of an employee's row of the period; false when he has none.
bool StrediskoPracovnika(db::Transaction& t, int obdobi, int cpracov, QString& stred, QString& anal);
// The rows of one period and centre replaced by `radky` (their centres may differ).
void ZapisPodklady(TTransakceKnihy& t, int obdobi, const QString& stred, const QString& anal,
                   const std::vector<TRadekPodkladu>& radky);
// One employee's row of the period moved to another centre.
void PrevedNaStredisko(TTransakceKnihy& t, qint64 id, const QString& stred, const QString& anal);
// A centre item split at its separator: "123-0002  Dílna" → 123, 0002.
bool RozdelStredisko(const QString& polozka, QString& stred, QString& anal);

// The cost centres (HC52, the analytic 0001 left out), in order.
std::vector<TStredisko> Strediska(db::Transaction& t);

// The employees whose surname starts with `jmeno` (upper case) and who had not
// left before `datum1`, with an hourly rate; only the attendance centres when given.
struct TNalezenyPracovnik {
    int CPracov = 0, CisOsoby = 0;
    QString Prijmeni, Jmeno, Stred, Anal, NazevStrediska;
};
std::vector<TNalezenyPracovnik> HledejPracovniky(db::Transaction& t, const QString& jmeno, const QDate& datum1,
                                                 const QString& strediskaDoch);

// Recomputation of a row after the column `pole` (upper case) changed;
// `zmenaSazby` the rates may be changed. The message of a capped percentage,
// empty when none.
QString PrepocetPole(TRadekPodkladu& r, const QString& pole, bool zmenaSazby);
void PrepocetSazeb(TRadekPodkladu& r);
void PrepocetCelkem(TRadekPodkladu& r);

// The rows of the statistics of the wage basis: variant 0 the employees, 1 the
// sums per centre, 2 by sex; the centre range when `stred1` is given.
void NactiStatistiku(db::Transaction& t, int varianta, int obdobi, const QString& stred1, const QString& stred2,
                     const QString& strediskaDoch, MemTable& radky);
// The rows of the check list: kind 0 the persons not found, 1 the fund not
// matching the daily hours; order 1 by name, else by number.
void NactiKontrolu(db::Transaction& t, int druh, int poradi, int obdobi, MemTable& radky);

// The attendance program's own database on SQL Server, reached over ODBC.
// Server, database and account are settings of the installation (group
// "\Software\Korvantis\Dochazka": Ovladac, Server, Databaze, Uzivatel), the
// password the installation's sealed secret "DochazkaHeslo". No account or
// password is built in: without them no connection is tried. The connection
// is always encrypted, the server's certificate checked.
// The setting "Typ" "Firebird" reaches an attendance program that keeps its
// data in Firebird through Qt's own Firebird driver instead: "Server" is then
// the host (empty: this computer's engine) and "Databaze" the database file or
// alias. Nothing is set by default, and nothing is connected then.
struct TPripojeniDochazky {
    QString typ, ovladac, server, databaze, uzivatel, heslo;
    bool firebird() const { return typ.compare(QLatin1String("Firebird"), Qt::CaseInsensitive) == 0; }
};
inline constexpr const char* kHesloDochazky = "DochazkaHeslo";
TPripojeniDochazky NastaveniDochazky();
// What the settings lack for a connection; empty when they are complete.
QString ChybiProPripojeni(const TPripojeniDochazky& p);
// The ODBC connection text of the settings.
QString RetezecPripojeni(const TPripojeniDochazky& p);
// Opens the connection of the settings as the Qt SQL connection `jmeno`
// (closed first when open). False with the message for the user in `chyba`;
// a failure is also logged. The password is in neither.
bool PripojDochazku(const QString& jmeno, QString& chyba);

}   // namespace DochazkaSluzba
