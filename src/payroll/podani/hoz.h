#pragma once
// The collective notices of the employer to the health insurers (HOZ): the
// employees who arrived or left in a period, and the changes of those chosen,
// one line each; and the lines of one insurer as the notice every insurer
// takes from 1 January 2026 (the insurers' common schema). No widgets.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class MemTable;
namespace db { class Transaction; }

namespace hoz {

// The 25 change codes, "P - Nový zaměstnanec" first.
QStringList PolozkyKodu();

struct Zadani {
    QDate datum1, datum2;
    QChar kod;                        // the change of the chosen employees
    int cpracov = 0;
    bool oznaceni = false;
    QList<int> oznaceniPracovnici;
    QDate datumZmeny;                 // the chosen change's date (the document's date)
};

struct VysledekVypoctu {
    int pridano = 0, odmitnuto = 0;
};
// The lines of the passes into `m059` (emptied first; the edit table of M059
// with JMENPRAC and NAZEVZDRAVPOJ): the arrivals ("P"), the departures ("O")
// and, for the marked employees or the one chosen, the chosen change.
VysledekVypoctu Vypocet(db::Transaction& tr, const Zadani& z, MemTable& m059);

struct Zamestnavatel {
    QString ico, nazev, ulice, cislo, psc, obec, telefon;
};

struct Soubor {
    QByteArray bajty;
    QStringList chyby;
    int pocet = 0;
};
// The notice of document `doklad` to insurer `zdravPoj` in the insurers'
// schema of 2026 (UTF-8); `chyby` names what the schema would refuse.
Soubor Vystup2026(db::Transaction& tr, qint64 doklad, const QString& zdravPoj, const Zamestnavatel& z);
// The same from lines already read (the columns of M059).
Soubor Vystup2026Radku(const MemTable& radky, const QString& zdravPoj, const Zamestnavatel& z);

// The insurers whose lines document `doklad` holds, by their codes.
QStringList PojistovnyDokladu(db::Transaction& tr, qint64 doklad);

// The insurers of document `doklad` with their short names, names and the
// number of the document's lines, by code.
struct PojistovnaDokladu {
    QString kod, zkratka, nazev;
    int pocet = 0;
};
std::vector<PojistovnaDokladu> PojistovnyKVyberu(db::Transaction& tr, qint64 doklad);

// The lines of insurer `zdravPoj` in document `doklad` as the XFA form data
// of the insurer's PDF form "HOZ_<code>.pdf" (the insurers' web form of 2011),
// in the Windows-1250 code page; every text escaped. `dnes` is the date the
// form is filled. Throws when a text has a character the code page lacks.
QByteArray FormularXdp(db::Transaction& tr, qint64 doklad, const QString& zdravPoj, const Zamestnavatel& z, const QDate& dnes);
// The same from lines already read (the columns of M059), in their order.
QByteArray FormularXdpRadku(const MemTable& radky, const QString& zdravPoj, const Zamestnavatel& z, const QDate& dnes);
// The file name of insurer `zdravPoj`'s PDF form in the forms folder.
QString FormularPojistovny(const QString& zdravPoj);
// The message when the insurer's PDF form is not in the forms folder: the
// form data are written, the form to fill is missing.
QString ZpravaChybiFormular(const QString& formular, const QString& slozka, const QString& data);

inline constexpr char kJmennyProstor[] = "http://xmlns.vzp.cz/hromadneOznameniZamestnavatele/v1";

} // namespace hoz
