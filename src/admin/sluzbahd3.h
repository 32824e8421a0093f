#pragma once
// The data work of the book definitions editor without widgets: the eight
// definition lists of the system database (the books HCQ1, their grid
// columns HCD1, query variants HCQ2 and the variants' columns HCD2, the F3 to
// F6 menus HCF3-HCF6) read for one book, a workstation's copy of the
// workstation-0 columns, the edited rows written in one piece of work, and a
// list written out as an SQL script of INSERT statements.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include "books/provadecukonu.h"

namespace db { class Database; }

// One list as the window edits it. A cell is a null QVariant for NULL,
// otherwise its text.
struct TSeznamDefinic {
    QString tabulka;
    QStringList sloupce;          // upper case, in the order the table holds them
    QList<bool> cisla;            // the column holds a whole number
    QList<QVariantList> radky;    // as edited
    QList<QVariantList> puvodni;  // as read; empty for a row still to be inserted
    int sloupec(const QString& n) const { return int(sloupce.indexOf(n.toUpper())); }
    bool zmeneno() const;
};

// What a list shows: the book, and for the variants' columns the variant.
struct TVyberDefinic {
    QString kniha;       // TABULKA of the selected book
    int cisloPC = 0;     // the workstation of the grid columns
    QString tabulka2;    // TABLENAME of the selected variant
    QString varianta;    // its VARIANTA
};

class TSluzbaDefinic {
public:
    explicit TSluzbaDefinic(db::Database& sys) : sys_(sys) {}

    // The eight tables in the order of the window's lists.
    static const QStringList& Tabulky();
    // The columns a row of the table is addressed by in updates (a book by
    // its name and order: several books may share an order number).
    static QStringList Klic(const QString& tabulka);

    // The rows of the table the selection shows, in the list's order. Throws db::DbError.
    TSeznamDefinic Nacti(const QString& tabulka, const TVyberDefinic& v) const;
    // The workstation-0 rows of the grid columns (HCD1, HCD2) of the
    // selection given to the selection's workstation, as rows to be inserted
    // with the next write. Throws db::DbError.
    TSeznamDefinic KopiePracoviste(const QString& tabulka, const TVyberDefinic& v) const;
    // The changed and new rows of the list written in one piece of work;
    // a cell of a number column that is no number refuses the whole write.
    // Only the administrator (`spravce`) writes.
    TVysledekUkonu Zapis(const TSeznamDefinic& s, bool spravce) const;
    // The list as INSERT statements, one a row; a null stays NULL and an
    // apostrophe inside a text is written twice.
    static QStringList SqlSkript(const TSeznamDefinic& s);

private:
    db::Database& sys_;
};
