#pragma once
// The documents of the payroll filings book "ČSSZ" (M027) with their lines
// (M024 ELDP, M026 ONZ, M059 HOZ): the numbers of a payroll year, a document
// read, written and deleted, each write one piece of work for the book's
// runner. Two workstations writing at once each get a number of their own:
// the number is unique in the table, and a number another workstation took
// meanwhile makes the write take the next one. No widgets.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include "books/sluzbaknihy.h"

class MemTable;
namespace db { class Transaction; }

namespace dokladycssz {

inline const QString kDruhELDP = QStringLiteral("ELDP");
inline const QString kDruhONZ = QStringLiteral("ONZ");
inline const QString kDruhHOZ = QStringLiteral("ZP - HOZ");

struct Doklad {
    qint64 doklad = 0;
    QString druh = kDruhONZ;
    int obdobi1 = 0, obdobi2 = 0;
    QDate datum1, datum2;
    QDateTime datZapis;
};

// The payroll year's numbers are year * 10000 + 1 … + 9999: the next one
// after the highest of the year; 0 when the year's numbers are used up.
qint64 DalsiCislo(db::Transaction& tr, int rok);

// A new document of the payroll month: the year's months up to it, the
// month's first and last day.
Doklad NovyDoklad(int rok, int mesic, const QDateTime& ted);
// Why the document's range cannot be written (empty when it can): a period
// that is no month, a range ending before it starts.
QString Odmitnuti(const Doklad& d);

// The document and its lines (`radky`: the edit table of the kind's line
// table, defined after it); false when it is not there.
bool Nacti(db::Transaction& tr, qint64 doklad, Doklad& d, MemTable& radky);
// What the picker of the one employee to compute for lists.
QString DotazPracovniku();
// The line table of a kind.
QString TabulkaRadku(const QString& druh);

// The employees of document `doklad` of kind `druh` for the list print, one
// row a line: the employee's number, name (JMENPRAC), birth date and number,
// start and end, employment kind, insurer, centre and analytics, and the
// document's kind, ranges and date; by name with `podleJmena`, else by number.
void SeznamPracovniku(db::Transaction& tr, qint64 doklad, const QString& druh, bool podleJmena, MemTable& radky);
// The parameter lines of that print (line 0 the report's name): its title,
// the document's date, and its range, the periods of the record sheets, the
// dates of the others.
QStringList ParametrySeznamu(const QString& sestava, const Doklad& d);

// The write of a new (`novy`: its number taken in the write) or corrected
// document with every line of the edit table; `zapsano` gets its number.
// The message of a failure is "Při zápisu <kind> došlo k chybě !".
TUkonKnihy UkonZapisu(std::shared_ptr<const Doklad> d, std::shared_ptr<const MemTable> radky, bool novy, int rok,
                      std::shared_ptr<qint64> zapsano);
// The deletion of a document with its lines in every line table.
TUkonKnihy UkonVymazu(qint64 doklad);

} // namespace dokladycssz
