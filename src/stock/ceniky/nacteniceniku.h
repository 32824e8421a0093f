#pragma once
// The price-list import's own work, without widgets: a delimited price list
// read into the work table Cen1, the per-user column mapping stored and
// restored, and the declared lengths of the item master's number, name and
// description.
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class MemTable;
namespace db { class Database; }

namespace stock::ceniky {

// A field of the work table holds at most this many characters.
inline constexpr int kDelkaPoleCeniku = 80;
// A price list with more columns than this is no price list this window reads
// (a binary file or one enormous line would otherwise make a table of
// millions of columns).
inline constexpr int kMaxSloupcuCeniku = 250;

struct TNacteniCeniku {
    enum class Stav { Nacteno, Prazdny, Odmitnuto };
    Stav stav = Stav::Nacteno;
    int sloupcu = 0;    // n of A1 … An
    int radku = 0;      // rows kept
    QString zprava;     // the message of a refused file
};

// The text of a price-list file: a UTF-8 or UTF-16 byte-order mark selects
// that encoding, otherwise the Windows code page of Czech (windows-1250).
QString TextSouboruCeniku(const QByteArray& obsah);
// Reads the file into `cen1` (rebuilt: RADEK and A1 … An): n is the number of
// ";"-separated fields of the first line plus one; a line of nothing but
// semicolons makes no row; a field is cut to 80 characters; a field that
// begins with a double quote loses it and then a closing one. An empty file
// leaves `cen1` as it was (Prazdny); a file that cannot be read, holds
// zero bytes (a binary file) or has too many columns is refused with its
// message and leaves `cen1` too. `prubeh` is called every 10 lines.
TNacteniCeniku NactiSouborCeniku(const QString& soubor, MemTable& cen1, const std::function<void(int, int)>& prubeh = {});

// The names of the columns of the work table: "A1" … "An".
QStringList SloupceCeniku(const MemTable& cen1);

// ---- the stored mapping (per user, the shared per-user settings)
// Every key of the mapping but the folder of the last file.
const QStringList& KliceMapovani();
// The stored value of a picker: its index, 0 when missing, no number, or not
// below `pocet` (a stored index beyond the list gives the first entry).
int IndexZUlozeneho(const QString& ulozeno, int pocet);
// A stored date, today when the text is no date.
QDate DatumZUlozeneho(const QString& ulozeno);
// The stored coefficient, "1" when nothing is stored.
QString KoeficientZUlozeneho(const QString& ulozeno);
// The user's stored values of every mapping key (missing keys absent).
QMap<QString, QString> NactiMapovani(int cu);
void UlozMapovani(int cu, const QMap<QString, QString>& hodnoty);
// The folder of the last opened price list, kept for every user.
QString SlozkaPoslednihoCeniku();
void UlozSlozkuCeniku(const QString& slozka);

// The declared lengths of S010 CISLO, NAZEV and POPIS; 15, 15 and 40 when
// they cannot be read.
struct TDelkyPolozky {
    int maxCislo = 15, maxNazev = 15, maxPopis = 40;
};
TDelkyPolozky MaxPocetZnaku(db::Database& data);

} // namespace stock::ceniky
