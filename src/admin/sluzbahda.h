#pragma once
// The number-series helper's data work without widgets: the number composed
// of its parts (year mark, book, node, workstation, counter), the parts read
// off the existing books of a type, the books created for a type that has
// none or the new ranges of the books it has, and their write through the
// runner. The window TFormHDA only shows and edits; tests drive this directly.
#include <QList>
#include <QString>
#include <cstdint>
#include "books/provadecukonu.h"

namespace db { class Database; }

// Which parts the number is composed of and their widths in digits.
struct TCastiCisla {
    bool rok = true, kniha = true, uzel = true, pc = true;   // the counter is always on
    int sRok = 3, sKniha = 1, sUzel = 1, sPC = 1, sRada = 4;
};

// The helper's parameters: the type being set and the sample's values.
struct TParamPomocnika {
    QString typ;        // TYPKNIHY
    QString nazev;      // the type's name
    int rok = 0;        // the year of the year mark
    int kniha = 1;      // the sample's book
    int uzel = 1;
    int cisloPC = 1;
    int64_t rada = 1;   // the sample's counter
    int pocetPC = 1;    // workstations in the network: books created for a type that has none
};

// One book of the type as the helper's list holds it.
struct TKnihaPomocnika {
    int kod = 0;
    QString nazev;
    QString ucet;
    int uzel = 0;
    QString druh;
    int64_t min = 0, max = 0, akt = 0;
    int64_t puv = 0;   // the current number before the helper
};

class TSluzbaPomocnika {
public:
    enum class Cislovani { Poradove = 0, Uzel = 1, UzelPC = 2, PC = 3 };

    explicit TSluzbaPomocnika(db::Database& data) : data_(data) {}

    // The number of the switched-on parts. When the widths add up to more
    // than ten digits the counter gets what is left (`c.sRada` changes; 0
    // prints the counter without leading zeros). `knihaParam` is the book of
    // the parameter row (book 2 of the asset types has no year mark).
    static QString NoveCislo(TCastiCisla& c, const QString& typ, int knihaParam, int rok, int kniha, int uzel,
                             int cisloPC, int64_t rada);
    // The parts and widths read off the books of the type, the first book's
    // current number against the previous accounting year `rokUcetni` - 1.
    // False (nothing changed) when the type has no book.
    static bool NastavPomocnika(TCastiCisla& c, const QString& typ, int rokUcetni, const QList<TKnihaPomocnika>& knihy);
    // The books of a type that has none: `p.pocetPC` of them, numbered as
    // `cislovani` says, each over its own range. `uzel` is this node, `ju` a
    // single-entry firm (no ledger accounts).
    static QList<TKnihaPomocnika> VytvorKnihy(TCastiCisla& c, const TParamPomocnika& p, Cislovani cislovani, int uzel,
                                              bool ju);
    // New ranges of the type's books from the parameters; book 2 of the
    // asset types keeps its numbers.
    static void NoveCislovani(TCastiCisla& c, const TParamPomocnika& p, QList<TKnihaPomocnika>& knihy);
    // The highest counter of the width: the digit 9 that many times (at least one).
    static int64_t MaxRada(int sirka);
    // The checks of the composed ranges before they are written: empty when
    // they pass, else the message.
    static QString Kontrola(const QList<TKnihaPomocnika>& knihy);

    // The books of the type as the firm database holds them. Throws db::DbError.
    QList<TKnihaPomocnika> Knihy(const QString& typ) const;
    // Writes the ranges in one piece of work: the numbers handed out of the
    // type forgotten, then the books created (`nove`) or their ranges
    // updated. A range that holds a number already handed out, or a
    // renumbering by anyone but the administrator (`spravce`), is refused.
    TVysledekUkonu Zapis(const TParamPomocnika& p, const QList<TKnihaPomocnika>& knihy, bool nove, bool spravce) const;

private:
    db::Database& data_;
};
