#pragma once
// The rebuilding of the firm database's indexes: every index of the firm's
// own tables that no key or constraint owns is switched off and on again,
// each step committed, so it is built anew from the rows (and one a broken
// run left off comes back). Only an administrator may start it. No widgets:
// the lines of the protocol go to the caller.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include "books/provadecukonu.h"

namespace db { class Database; }

// A table the maintenance offers: its code, its key columns and what it is.
struct TTabulkaUdrzby {
    QString tabulka;
    QStringList klice;   // empty: the table is only looked at
    QString text;
    QString polozka() const { return tabulka + QStringLiteral(" - ") + text; }
};

// The rows a query read: the table it reads, the columns, the values, and the
// key columns by which its rows may be corrected (none: read only).
struct TDataUdrzby {
    QString tabulka;
    QStringList sloupce;
    QList<QVariantList> radky;
    QStringList klice;
    bool zapisovatelne() const { return !klice.isEmpty(); }
};

// One corrected row: its key values as read and the columns changed.
struct TOpravaUdrzby {
    QVariantMap klic;
    QVariantMap zmeny;
};

class TSluzbaUdrzby {
public:
    // `sys` holds the maintenance definitions; a service without it only reindexes.
    explicit TSluzbaUdrzby(db::Database& data, db::Database* sys = nullptr) : data_(data), sys_(sys) {}

    // The groups of tables, the n-th with number n.
    QStringList Skupiny() const;
    // The tables of a group (from 1): the journal only to a double-entry
    // firm, the cash journal only to a single-entry one.
    QList<TTabulkaUdrzby> Tabulky(int skupina, bool jednoducheUcetnictvi) const;
    // The related tables of a table and the columns that link each.
    QList<TTabulkaUdrzby> Souvisejici(const QString& tabulka) const;
    QStringList Vazby(const QString& tabulka, const QString& tabulka2) const;
    // The keys a listed table is corrected by (none for a table not listed).
    QStringList Klice(const QString& tabulka) const;
    // The column names of a firm table (empty when there is none such).
    QStringList Sloupce(const QString& tabulka) const;
    // "select <columns>" and "  from <table>", and the link conditions.
    static QString Dotaz(const QString& tabulka, const QStringList& sloupce, const QStringList& vazby = {});
    // The table a query reads: the word after "from ".
    static QString TabulkaDotazu(const QString& sql);
    // Reads a query in a read-only transaction: only one select; `hodnoty`
    // fill its parameters by name. Throws TChybaKnihy with the message.
    TDataUdrzby Nacti(const QString& sql, const QVariantMap& hodnoty = {}) const;
    // Writes the corrections of rows read from `data` as one piece of work;
    // refused when the table is read only, a key column or an unknown column
    // is changed, or a row is gone.
    TVysledekUkonu Zapis(const TDataUdrzby& data, const QList<TOpravaUdrzby>& opravy) const;

    // The indexes the rebuilding goes over, by name.
    QStringList IndexyKReindexu() const;
    // Rebuilds them; `protokol` gets a line per index and the lines of 78 "-"
    // around them. Refused without the administrator's right; a failure names
    // the index it stopped at, those before it are done.
    TVysledekUkonu Reindex(const std::function<void(const QString&)>& protokol) const;

private:
    db::Database& data_;
    db::Database* sys_;
};
