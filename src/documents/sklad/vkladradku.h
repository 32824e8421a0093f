#pragma once
// One INSERT of a stock-document table over the table's own columns, with the
// text values it was given kept aside: when the database refuses a text as
// too long, the error names the column and both lengths. The stock lines
// (S022) are not among its tables: they go through the stock-line writer
// (documents/sklad/zapisradku.h), which values them first.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>
#include "platform/db/query.h"

class MemTable;

namespace doklad {

class TZapisRadkuSkladu;

class VkladRadku {
public:
    // Refuses the table of stock lines (std::logic_error): its rows are the writer's.
    VkladRadku(db::Transaction& tr, const QString& tabulka);

    // A parameter by its column name; a name the table lacks is ignored and an
    // invalid or null value clears it. Parameters keep their value until set again.
    void nastav(const QString& pole, const QVariant& hodnota);
    // Every column from the same-named field of the table's current row.
    void zRadku(const MemTable& t);
    // The parameter of column `pole`, to be set with its own type; a column
    // the table lacks gives a parameter that goes nowhere. (Texts set here
    // are not named by the too-long message.)
    db::Param& parametr(const QString& pole);
    void proved();
    // The statement with its parameters as last executed (to repeat it in
    // another database).
    db::Query& dotaz() { return q_; }
    // The value last set for column `pole` (invalid for null or a column the table lacks).
    QVariant hodnota(const QString& pole);
    // The table's columns the statement names, in upper case.
    const QStringList& sloupce() const { return sloupce_; }

private:
    friend class TZapisRadkuSkladu;
    struct ProRadkySkladu {};
    VkladRadku(db::Transaction& tr, const QString& tabulka, ProRadkySkladu);

    // nastav() for a parameter name known to be the statement's, upper case.
    void nastavKlic(const QString& klic, const QVariant& hodnota);

    db::Transaction& tr_;
    QString tabulka_;
    db::Query q_;
    db::Param mimo_;
    QHash<QString, QString> texty_;
    QStringList sloupce_;
    // zRadku's parameter of each field of the table it last took a row from
    // (a null text: the field is no column), worked out once per table: the
    // write takes every line of a document from the same table.
    const MemTable* zRadkuTabulka_ = nullptr;
    std::vector<QString> zRadkuKlice_;
};

} // namespace doklad
