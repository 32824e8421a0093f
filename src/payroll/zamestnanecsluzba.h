#pragma once
// The data work of the personnel book, without widgets: an employee record
// (M020) with its children (M021) and standing deductions (M025) as plain
// rows, the field rules that derive values from what was typed (birth number,
// end of probation, child and monthly tax credits, holiday totals), the checks
// before a write, and the write and the delete as pieces of work in the
// transactions the runner gives. Nothing here commits or shows a message: a
// refusal is raised as TOdmitnutiUkonu, a database failure as it comes.
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <vector>
#include "platform/currency.h"

struct TTransakceKnihy;
class TDotazyUkonu;
struct TM001Rec;
namespace db { class Transaction; }

// One employee with the rows that belong to him; the maps are keyed by the
// upper-case column names of M020, M021 and M025.
struct TZamestnanec {
    QVariantMap m020;
    std::vector<QVariantMap> deti;     // M021 rows, in their order
    std::vector<QVariantMap> srazky;   // M025 rows, in their order (POR renumbered at the write)
    int cislo() const { return m020.value(QStringLiteral("CPRACOV")).toInt(); }
};

// What a birth number tells. `datNar` and `pohlavi` are set whenever the
// number could be read, also when it fails the divisibility test.
struct TRodneCislo {
    bool prazdne = false;       // nothing typed: warn and go to the date of birth
    QString chyba;              // not readable or not divisible by 11: the message
    bool modulo = false;        // the message is the divisibility one
    QDate datNar;
    QString pohlavi;            // "M" or "Ž"; empty when the number could not be read
};
TRodneCislo RozborRodnehoCisla(const QString& rodCis);

// End of probation: the day before the same day three months later.
QDate KonecZkusebniDoby(const QDate& datNast);

// The monthly child tax credit of one child: 0 for order 0, the first,
// second or third-and-more rate of the period, doubled for a ZTP/P child.
Currency SlevaDitete(int poradi, const QString& ztp, const TM001Rec& m);

// The monthly tax credits shown on the wage page.
struct TSlevyNaDani {
    Currency poplatnik, deti, student, invalida, autoPC, jinePrijmy;
};
TSlevyNaDani SlevyNaDani(const QVariantMap& m020, const TM001Rec& m);

// Holiday entitlement and what is left, in days and in hours.
struct TDovolena {
    Currency narok, zbyva, narokHod, zbyvaHod;
};
TDovolena Dovolena(const QVariantMap& m020);
// The card takes the leave in days; from 2021 the law counts it in hours: a
// day value typed (changed from what is stored, or given while its hours are
// none) sets its hour twin to the days times the daily hours, a fraction of
// an hour from a hundredth up making the next whole hour. Before 2021 nothing.
void DovolenaVHodinach(QVariantMap& m020, const QVariantMap& ulozeno, int rok);

// The payment to an account needs the account: the message when it is missing.
QString KontrolaPlatby(const QVariantMap& m020);

class ZamestnanecSluzba {
public:
    // The select the card's picker shows for code list `seznam` (MC03, MC06,
    // MC07, MC09, MC12, MC13, HS01, HS02, HS09); empty for the list's default.
    static QString DotazSeznamu(const QString& seznam);
    // Whether a list the card picks from only when it has rows (the work
    // groups, cost centres, analytics, performances and job orders) has any;
    // a list the firm's database lacks counts as empty.
    static bool SeznamMaRadky(const QString& seznam);
    // The defaults of a new employee: the next employee number and the
    // columns a new record starts with.
    static QVariantMap NovyZaznam(db::Transaction& tr, Currency pracDen);
    // The next free employee number (1 in an empty table).
    static int DalsiCislo(db::Transaction& tr);
    // "Prijmeni Jmeno" of the holder of the number; empty when it is free.
    static QString DrzitelCisla(db::Transaction& tr, int cpracov);
    // The next person number of the series, not reserved; -1 when the series is exhausted.
    static int NavrhCislaOsoby(db::Transaction& tr, int knihaCisOsob);
    // The highest person number of earlier relations with the birth number; 0 when none.
    static int OsobaRodnehoCisla(db::Transaction& tr, const QString& rodCis);
    // The employee with his children and deductions; an empty m020 when none.
    static TZamestnanec Nacti(db::Transaction& tr, int cpracov);

    // The checks of a record before its write; the first message or empty.
    static QString Kontrola(db::Transaction& tr, const TZamestnanec& z);
    // A birth number that does not hold (fails the divisibility test or
    // cannot be read) is written only when the user confirms it through
    // `dotazy` (default "no"); false keeps the record unwritten. An empty
    // number or one that holds asks nothing.
    static bool PotvrdRodneCislo(const TZamestnanec& z, TDotazyUkonu& dotazy);

    struct Zapis {
        bool novy = false;
        bool zmenaDeti = false, zmenaSrazek = false;
        int cu = 0;
        int obdobi = 0;          // the payroll period of the history row
        int knihaCisOsob = 0;    // the person number series; 0 or less: persons are not numbered
    };
    // Writes the record, its children, its deductions (POR 1..n), its history
    // row and, for a new person, the person row; refuses what the checks
    // refuse. Returns the written employee number.
    static int ZapisZamestnance(TTransakceKnihy& t, TZamestnanec& z, const Zapis& kde);

    // Whether the employee has a wage record in the payroll year `rok`: the
    // refusal of the delete, or empty.
    static QString TestZruseni(db::Transaction& tr, int cpracov, const QString& text, int rok);
    // Deletes the employee with his children and deductions and writes the history row.
    static void ZrusZamestnance(TTransakceKnihy& t, int cpracov, int rok, int obdobi, int cu);
};

// The picker query of the employees not gone before :DatumOd (the first day
// of the payroll month), by surname or by number.
QString DotazVyberuZamestnancu(bool podleJmena);
