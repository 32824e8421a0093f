// The records' document sums and the search by VAT type: work on the window's
// in-memory tables alone.
#include <QHash>
#include "accounting/dph/zaznamydph.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace dph {

namespace {

// The amounts added up when a later record joins an existing sum row. A column left out of this
// list keeps the value of the document's first record, so a new amount column has to be added here
// too.
const char* const kSoucty[] = {"KCND",    "KCBD0",   "KCBD10", "KCBD11", "KCBD12", "KCBD12a", "KCBD12b", "KCBD12c", "KCBD12d",
                               "KCBD13",  "KCBD14",  "KCBD1",  "KCDPH1", "KCBD2",  "KCDPH2",  "KcBD3",   "KcDPH3"};

// Blank or non-numeric text gives 0, so a record without a type stays outside a range that starts
// at 1 or more.
int cislo(const MemTable& t, const char* pole)
{
    bool ok = false;
    const int n = t.TextPole(QLatin1String(pole)).trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

// Two records of one invoice with KCND 100 and 50 and KCCEL 1210 on both give one row with KCND
// 150 and KCCEL 1210. For a general document with line totals 1210 and 605, KCCEL becomes 1815.
void SectiZaznamy(MemTable& zaznamy, MemTable& soucty)
{
    KopirujFieldDefs(soucty, zaznamy);
    soucty.Open();
    QHash<QString, int> radky;   // the sum row of a document, by its keys
    for (zaznamy.First(); !zaznamy.Eof(); zaznamy.Next()) {
        const QString znak = zaznamy.TextPole(QStringLiteral("ZNAK")).trimmed();
        const QString klic = znak + QLatin1Char(';') + zaznamy.TextPole(QStringLiteral("KNIHA")) + QLatin1Char(';')
                             + zaznamy.TextPole(QStringLiteral("DOKLAD"));
        const auto i = radky.constFind(klic);
        if (i == radky.constEnd()) {
            soucty.Append();
            KopirujVetu(soucty, zaznamy);
            soucty.Post();
            // The stored record number stays valid because rows are only appended to the sums
            // during the pass.
            radky.insert(klic, soucty.RecNo());
            continue;
        }
        soucty.setRecNo(*i);
        soucty.Edit();
        // KCCEL is added only after the length test, since contains() would also find an empty or
        // one-letter ZNAK.
        auto pricti = [&](const QString& pole) {
            soucty.FieldByName(pole).setAsCurrency(soucty.CastkaPole(pole) + zaznamy.CastkaPole(pole));
        };
        // a general document's lines are each a part of it; any other record carries the whole total
        if (QStringLiteral("OP,OV").contains(znak) && znak.size() == 2) pricti(QStringLiteral("KCCEL"));
        for (const char* p : kSoucty) pricti(QLatin1String(p));
        soucty.Post();
    }
    soucty.First();
}

QString CtiRozsahTypu(const QString& od, const QString& do_, RozsahTypu& r)
{
    r.od = od.trimmed().toInt();
    r.do_ = do_.trimmed().toInt();
    // From 40 with an empty end searches 40 to 40.
    if (r.do_ == 0) r.do_ = r.od;
    if (r.od == 0) return QString::fromUtf8("Chybně zadaný rozsah typu DPH");
    return {};
}

int HledejPodleTypu(MemTable& nakupy, MemTable& prodeje, const RozsahTypu& r, MemTable& vysledek)
{
    KopirujFieldDefs(vysledek, nakupy);
    vysledek.Open();
    for (MemTable* t : {&nakupy, &prodeje}) {
        if (!t->isActive()) continue;
        for (t->First(); !t->Eof(); t->Next()) {
            const int typ = cislo(*t, "TYPDPH"), typ2 = cislo(*t, "TypDPH2");
            if (!((typ >= r.od && typ <= r.do_) || (typ2 >= r.od && typ2 <= r.do_))) continue;
            vysledek.Append();
            KopirujVetu(vysledek, *t);
            try {
                // A row the result table refuses is cancelled, so the search goes on and the
                // returned count leaves it out.
                if (!vysledek.Post()) vysledek.Cancel();
            } catch (const MemTableError&) {
                vysledek.Cancel();
            }
        }
    }
    vysledek.First();
    return vysledek.RecordCount();
}

QString TextNenalezeno() { return QString::fromUtf8("Podle zadání nebyl nalezen žádný doklad !"); }

} // namespace dph
