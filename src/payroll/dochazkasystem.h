#pragma once
// The attendance program's own tables, reached over the connection of the
// installation's settings (DochazkaSluzba::PripojDochazku): which table each
// choice of the wage entry's page "Docházka" shows, the tables its catalogue
// offers, a table read into memory, kept in a file of the work folder (one
// file per table) and read back without a connection, the list of its
// fields, and an employee written into the attendance program's persons.
// No widgets here.
#include <QDate>
#include <QString>
#include <QStringList>

class MemTable;
namespace db { class Transaction; }

namespace DochazkaSystem {

// The name of the Qt SQL connection the payroll uses for the attendance program.
inline constexpr const char* kSpojeni = "dochazka";

// The connection closed and forgotten.
void Odpoj(const QString& spojeni);

// "Osoby", "Karty", "Pichy_dochazka", "Strediska", "Edit skupiny", "Pichy", "Ostatní".
QStringList NazvyVoleb();
// The table of a choice; empty for "Ostatní" (picked from the catalogue).
QString TabulkaVolby(int volba);
// The tables the connected database holds, sorted; empty without a connection.
QStringList Tabulky(const QString& spojeni);
// The table `tabulka` (one of the catalogue's, whatever its case) read whole
// into `radky`, its fields as the database gives them. False with the message.
bool NactiTabulku(const QString& spojeni, const QString& tabulka, MemTable& radky, QString& chyba);
// The work folder's file of a table: "<folder>/<table>.dat"; a name that is
// not a plain table name gives empty.
QString SouborTabulky(const QString& slozka, const QString& tabulka);
// The rows kept in their file whole, or the file as it was; false with the message.
bool UlozTabulku(const MemTable& radky, const QString& soubor, QString& chyba);
// A kept table read back; false with the message (a missing or damaged file).
bool NactiUlozenou(const QString& soubor, MemTable& radky, QString& chyba);
// One line a field: name (25), type word (10), size (5), precision (3).
QStringList DefinicePoli(const MemTable& radky);
// The lines written as the file the user chose, whole or not at all.
bool ZapisDefinice(const QStringList& radky, const QString& soubor, QString& chyba);

// The employee as the attendance program takes him.
struct Osoba {
    int cPracov = 0;
    QString prijmeni, jmeno, titul, telefon, stred;
    QDate datNast;
};
// The employee's record as the transfer takes it; a number unknown gives cPracov 0.
Osoba NactiOsobu(db::Transaction& t, int cPracov);
// The firm and edit group of the persons written (settings "Firma", default
// "CSVGUID", and "EditSkupina", default "THP").
QString FirmaDochazky();
QString EditSkupinaDochazky();
// The person written into "osoby" of the connected attendance database with
// the centre found in its "strediska" (leading zeros of the code left out)
// and the edit group in "edit_skupiny"; active, with the wage transfer on.
// False with the message; an employee already there is not written twice.
bool ZapisOsobu(const QString& spojeni, const Osoba& o, QString& zprava);

}   // namespace DochazkaSystem
