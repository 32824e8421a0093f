#pragma once
// What the files of the stock-movement service share: its private data and
// small accessors of the memory tables' fields.
#include <QDate>
#include <QHash>
#include <QString>
#include <memory>
#include "platform/db/database.h"
#include "books/provadecukonu.h"
#include "platform/memtable/memtable.h"
#include "stock/pohyb/sluzbapohybu.h"

namespace stock::pohyb {

struct SluzbaPohybu::Data {
    // The document transaction: the reads of a start run in it and end with it.
    std::unique_ptr<db::Transaction> tr;
    // The SC02 row of the head's movement type, by column name in upper case.
    QHash<QString, QString> sc02;
    // The fee items read for the document being entered (the totals read them at every line).
    QHash<QString, PolozkaPoplatku> poplatky;
    db::Transaction& transakce();
};

namespace sluzba_detail {

inline MemField pole(const MemTable& t, const char* nazev)
{
    return t.FieldByName(QLatin1String(nazev));
}
inline QString text(const MemTable& t, const char* nazev)
{
    return pole(t, nazev).AsString().trimmed();
}
inline QDate datum(const MemTable& t, const char* nazev)
{
    const MemField f = pole(t, nazev);
    return f.isNull() ? QDate() : f.AsDate();
}

// Passes the price service's warnings on and remembers that one was given:
// a document warns about a zero dealer price once, not on every line.
class JednoVarovani : public TDotazyUkonu {
public:
    explicit JednoVarovani(TDotazyUkonu& cil) : cil_(cil) {}
    bool Otazka(const QString& text, bool vychozi) override { return cil_.Otazka(text, vychozi); }
    void Oznameni(const QString& text) override
    {
        varovano = true;
        cil_.Oznameni(text);
    }
    bool varovano = false;

private:
    TDotazyUkonu& cil_;
};

// The user's payment form of an invoice, a cash-on-delivery "D" taken as "F".
QString formaUhradyFaktury();
// KOD of a payment form in HC07 as a number, 1 when missing or no number.
int kodFormyUhrady(db::Transaction& tr, const QString& forma);

} // namespace sluzba_detail

} // namespace stock::pohyb
