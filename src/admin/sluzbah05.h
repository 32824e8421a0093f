#pragma once
// The data work of the books and their number series (book types HC15 of the
// system database, books H015 and the numbers handed out H016 of the firm
// database) without widgets: the types offered, the upkeep of H016 at every
// opening, the books a type lacks, the defaults and checks of a book, its
// write and delete, and the repair of its series after a write. The window
// TFormH05 only shows and edits; headless tests drive this directly.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include "books/provadecukonu.h"

namespace db { class Database; }
struct TZadaniF5;

struct TTypKnihy {
    QString typ;     // TYPKNIHY, two characters
    QString nazev;   // NAZEVKNIHY
    QString druh;    // DRUH
};

// One book as the window edits it: every column as typed, by its name (upper case).
struct TKnihaRady {
    QHash<QString, QString> pole;
    QString typ() const { return pole.value(QStringLiteral("TYPKNIHY")); }
    int kod() const { return pole.value(QStringLiteral("KOD")).trimmed().toInt(); }
    QString text(const char* sloupec) const { return pole.value(QLatin1String(sloupec)); }
    // A number column as a number; 0 when empty or no number.
    int64_t cislo(const char* sloupec) const { return pole.value(QLatin1String(sloupec)).trimmed().toLongLong(); }
};

class TSluzbaKnihRad {
public:
    TSluzbaKnihRad(db::Database& sys, db::Database& data) : sys_(sys), data_(data) {}

    // The columns of a book the window edits, upper case.
    static const QStringList& Sloupce();
    // The chart of accounts the account of a book is picked from.
    static QString DotazUctu();
    // The cash books keep receipt and expense counters instead of a range.
    static bool JePokladna(const QString& typ) { return typ == QLatin1String("PP") || typ == QLatin1String("PV"); }

    // The book types offered: kinds 1 and 2, and 3 when the firm's network
    // sends data automatically to another node (`uzel` is this node).
    QList<TTypKnihy> Typy(int uzel) const;
    // The upkeep of H016 at every opening: more than 1000 rows shrink to the
    // highest number of each series (user 98); every series' current number
    // becomes its highest number + 1. Through the runner.
    TVysledekUkonu UdrzbaH016() const;
    // A book 1 for every offered type that has none, over the year's range.
    // Returns how many were added; the outcome of the write in `vysledek`.
    int DoplnKnihy(const QList<TTypKnihy>& typy, const QString& rok, TVysledekUkonu& vysledek) const;
    // Every book in the order given ("NAZEVKNIHY,KOD" as the book's sort
    // orders name it), by type and number when none or no order of the book's
    // columns is given. A database failure goes to the caller.
    QList<TKnihaRady> Knihy(const QString& poradi = QString()) const;
    // The ORDER BY list of the order text: the book's columns only, else by type and number.
    static QString Razeni(const QString& poradi);
    // The books that meet the filter conditions typed (conditions 1..pocet of
    // the book definitions, each value bound), as "TYPKNIHY;KOD"; every book
    // when `vse`. A condition's column that is no plain name throws
    // std::invalid_argument; a database failure goes to the caller.
    QStringList Vyber(const TZadaniF5* podminky, int pocet, bool vse = false) const;
    static QString Klic(const TKnihaRady& k) { return k.typ() + QLatin1Char(';') + QString::number(k.kod()); }

    // A new book of the type after the book `posledniKod` (0: the type has none).
    static TKnihaRady NovaKniha(const QString& typ, int posledniKod);
    // The maximum derived from a typed minimum: from the next-to-last digit
    // leftwards the zeros, with the last digit, become nines ("20240001" gives
    // "20249999"). Empty when the minimum has fewer than two digits.
    static QString OdvodMaximum(const QString& minimum);
    // The checks of a book before it is written: empty when it passes,
    // otherwise the message the user is shown. `ostatni` are the other books.
    static QString Kontrola(const TKnihaRady& k, bool nova, const QList<TKnihaRady>& ostatni);

    // Writes the book (a new row or the row of its type and number) through
    // the runner; the checks run again inside the write against the books as
    // the database holds them.
    TVysledekUkonu Zapis(const TKnihaRady& k, bool nova) const;
    // Deletes the book through the runner; its documents are not looked at.
    TVysledekUkonu Zrus(const QString& typ, int kod) const;
    // The repair of the written book's series: the next number handed out is
    // its current number (asked first when that number was handed out
    // already), moved past the numbers its documents hold; a cash book's
    // counters are moved past the receipts and expenses it holds. The
    // notices and the question go through `dotazy`.
    TVysledekUkonu NastavCis(const TKnihaRady& k, TDotazyUkonu& dotazy) const;

private:
    TVysledekUkonu nastavCisPokladny(const TKnihaRady& k, TDotazyUkonu& dotazy) const;
    db::Database& sys_;
    db::Database& data_;
};
