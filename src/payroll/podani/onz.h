#pragma once
// The registration notices to the social-security administration (ONZ): the
// employees who started, left or changed in a period chosen from the
// employee records, one notice line each with the employer's and the
// employee's data, and the notices of a document as the file the ČSSZ
// e-portal and its filing client take (the ONZ 2022 schema). No widgets.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace onz {

// The actions of a notice: the code stored (ACT), its number in the file, its caption.
struct Akce {
    QChar kod;
    int cislo;
    const char* popis;
};
// "1" Nástup … "A" Skončení příslušnosti k českým předpisům; none for an unknown code.
const Akce* NajdiAkci(QChar kod);
// The items of the action list, the period's two passes ("- ONZ za období") first.
QStringList PolozkyAkci();

// A state's code as the file takes it: trimmed, capitals; empty or "ČR" is "CZ".
QString PrevedKodStatu(const QString& kod);
// A post code that is a number other than 0, else empty.
QString PlatnePSC(const QString& psc);

// The income an agreement to perform work must exceed in a month to be
// insured (the sickness-insurance act): more than 10 000 Kč until June 2024,
// from July 2024 at least a quarter of the average wage: 10 500 Kč (7-12/2024),
// 11 500 Kč (2025), 12 000 Kč (2026 on).
struct HranicePrijmu {
    Currency castka;
    bool vcetne = false;   // the amount itself counts
};
HranicePrijmu HraniceDohody(int obdobi);

// What a computation selects.
struct Zadani {
    QDate datum1, datum2;
    int cpracov = 0;                 // one employee; 0 all
    bool oznaceni = false;           // the employees marked in the personnel book
    QList<int> oznaceniPracovnici;
    QChar akce = QLatin1Char('-');   // "-": starts, then ends of the period
    bool dohody = false;             // agreements instead of employment
    bool nastupPrijem = false;       // agreements whose month's income insures them
    int obdobiPrijmu = 0;            // yyyymm of that income
};

// The employer as the notices name it.
struct Zamestnavatel {
    QString dep, vs, cni, nazev, ulice, cislo, psc, obec, ico;
    bool zahranicni = false;         // no Czech company number: "99999999", state "PL"
};

struct VysledekVypoctu {
    int pridano = 0;
    int odmitnuto = 0;               // lines the edit table refused
    QStringList bezZdravotniPojistovny;
};

// The lines of the passes appended to `m026` (the edit table of M026 with
// NAZEVAKCE and POCPRILOH), numbered on from the lines it holds; `dnes` is
// the date the form is filled. Every value is bound.
VysledekVypoctu Vypocet(db::Transaction& tr, const Zadani& z, const Zamestnavatel& firma, const QDate& dnes, MemTable& m026);

// The ONZ file of document `doklad` (one employee when `cpracov` is above 0),
// its notices by surname and first name, in Windows-1250. `chyby` names each
// notice the schema would refuse (no birth date, a birth number that is no
// number ...); the file is not to be sent then.
struct Soubor {
    QByteArray bajty;
    QStringList chyby;
    int pocet = 0;
};
Soubor Vystup(db::Transaction& tr, qint64 doklad, int cpracov);
// The same from notice lines already read (the columns of M026).
Soubor VystupRadku(const MemTable& radky);

// The namespace of the ONZ 2022 schema.
inline constexpr char kJmennyProstor[] = "http://schemas.cssz.cz/ONZ2022";

} // namespace onz
