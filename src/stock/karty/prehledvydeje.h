#pragma once
// How much of which item was issued as consumption ('SP' lines of stock
// documents) in a date range: summed by item, by item and the worker
// responsible, and the single lines of the item (and worker) chosen. No
// widgets; the reads run in the transaction given.
#include <QDate>
#include <QString>
#include <QStringList>

class MemTable;
namespace db { class Transaction; }

namespace stock {

struct ZadaniVydeje {
    QDate datum1, datum2;
    QString dp1, dp2;
    int sklad1 = 0, sklad2 = 0;     // 0: not given
    QString stred1, stred2;
    qint64 zakazka1 = 0, zakazka2 = 0;
    QString cislo, nazev, popis;    // the summaries only
    int cisOsoby = 0;
    QString jmenPrac;               // printed, never selects
    bool oznacene = false;
    QStringList znacky;             // the item numbers of "Označené položky"
};

// The stored entries of a user (PREHV_DATUM1 … PREHV_SKLAD2, as texts; an
// absent key is an empty text) and the stock year: a date not stored or no
// date the year's first or last day, the movement types "60" to "69", a
// warehouse "to" that is no number 999, an empty warehouse none.
ZadaniVydeje VychoziZadaniVydeje(const QStringList& ulozene, const QDate& den0101, const QDate& den3112);
// The keys of the stored entries, in the order VychoziZadaniVydeje reads them.
QStringList KliceZadaniVydeje();
// The entries as they are stored, in that order.
QStringList UlozeneZadaniVydeje(const ZadaniVydeje& z);

// Empty, or why the entries select nothing sensible (the dates).
QString KontrolaZadaniVydeje(const ZadaniVydeje& z);

// By item: CISLO, NAZEV, POPIS, MJ, MNOZ (the sum).
void NactiVydejPolozek(db::Transaction& tr, const ZadaniVydeje& z, MemTable& a21);
// By item and worker: CISLO, ODP, NAZEV, POPIS, MJ, MNOZ, JMENPRAC.
void NactiVydejOsob(db::Transaction& tr, const ZadaniVydeje& z, MemTable& a22);
// The lines of item `cislo` (and of worker `odp` when it is not below 0), in
// the order they were written.
void NactiDetailVydeje(db::Transaction& tr, const ZadaniVydeje& z, const QString& cislo, int odp, MemTable& a23);

// The report parameters after the template name and the firm's name.
QStringList ParametryVydeje(const ZadaniVydeje& z);

} // namespace stock
