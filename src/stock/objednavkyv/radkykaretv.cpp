// Order lines from the supplier offers chosen in a stock card.
#include "stock/objednavkyv/radkykaretv.h"
#include "platform/memtable/memtable.h"
#include <QVariant>
#include <vector>

namespace stock::objednavkyv {

namespace {

// An absent column reads as blank text, just like an empty one, so the emptiness tests on CISLO
// and SKLAD need no separate check for the column.
QString textPole(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 ? QString() : t.field(i).AsString().trimmed();
}

// Reads by row position and so leaves the cursor of `t` alone; an absent column gives an invalid
// QVariant.
QVariant hodnota(const MemTable& t, int radek, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 ? QVariant() : t.valueAt(radek, i);
}

QString text(const MemTable& t, int radek, const char* pole)
{
    return hodnota(t, radek, pole).toString().trimmed();
}

// A column the table lacks is passed over silently, so the same assignments work for an S244 with
// fewer columns.
void nastav(MemTable& t, const char* pole, const QVariant& v)
{
    if (t.fieldIndex(QLatin1String(pole)) >= 0) t.FieldByName(QLatin1String(pole)).setValue(v);
}

// The line's own key (a corrected order's stored line) is never copied: the
// copy is a new line.
bool jeVlastniKlic(const MemTable& t, int f)
{
    const QString n = t.field(f).name().toUpper();
    return n == QLatin1String("ID") || n == QLatin1String("RADEK");
}

} // namespace

int NaplnZDatObjV(MemTable& s244, const MemTable& datObj, int sklad)
{
    if (!datObj.isActive() || datObj.IsEmpty()) return 0;
    if (!s244.isActive()) s244.Open();
    // A line still being typed is posted before any offer is taken. This stands outside the try,
    // so an error thrown here ends the call with nothing written.
    if (s244.state() != MemTable::State::Browse) s244.Post();
    int zapsano = 0;
    // The rows are read by position: the caller's table keeps its cursor.
    for (int i = 0; i < datObj.RecordCount(); ++i) {
        // A line the user has already given an item keeps it.
        const bool doAktualni = i == 0 && !s244.IsEmpty() && textPole(s244, "CISLO").isEmpty();
        try {
            if (doAktualni) s244.Edit();
            else {
                s244.Last();
                s244.Append();
            }
            for (const char* pole : {"CISLO", "NAZEV", "POPIS", "MJ"}) nastav(s244, pole, text(datObj, i, pole));
            nastav(s244, "POZNAMKA3", text(datObj, i, "NAZEVDO"));
            nastav(s244, "MNOZ", hodnota(datObj, i, "MNOZ"));
            nastav(s244, "CENA", hodnota(datObj, i, "CENAKC"));
            nastav(s244, "CENACM", hodnota(datObj, i, "CENACM"));
            nastav(s244, "CARKOD", text(datObj, i, "EAN"));
            nastav(s244, "JK", text(datObj, i, "JK"));
            // A warehouse already in the line wins; `sklad` of 0 or less means there is none to
            // fill in.
            if (textPole(s244, "SKLAD").isEmpty() && sklad > 0) nastav(s244, "SKLAD", sklad);
            s244.Post();
            ++zapsano;
        } catch (const MemTableError&) {
            // Drops the half-filled line and goes on with the next offer. With three offers and
            // the second refused, the result is 2.
            if (s244.state() != MemTable::State::Browse) s244.Cancel();
        }
    }
    return zapsano;
}

int NaplnZDatObjRadkuV(MemTable& s244, const MemTable& datObj)
{
    if (!datObj.isActive() || datObj.IsEmpty()) return 0;
    if (!s244.isActive()) s244.Open();
    if (s244.state() != MemTable::State::Browse) s244.Post();
    // The line as it was: every further offer starts from it.
    std::vector<QVariant> puvodni;
    // Taken before the first offer is written, since that one overwrites the supplier and prices.
    // With an empty table the list stays empty and later lines start blank.
    if (!s244.IsEmpty())
        for (int f = 0; f < s244.fieldCount(); ++f) puvodni.push_back(s244.field(f).AsVariant());
    int zapsano = 0;
    for (int i = 0; i < datObj.RecordCount(); ++i) {
        try {
            if (i == 0 && !s244.IsEmpty()) {
                s244.Edit();
            } else {
                // Insert places a line above the current one, hence the step down first. With
                // lines A, B, the cursor on A and two offers, A takes the first, Next reaches B,
                // and the copy lands between them. Past the last line there is nothing to insert
                // above, so it appends.
                if (i > 0) s244.Next();
                if (s244.Eof() || s244.IsEmpty()) s244.Append();
                else s244.Insert();
                // `puvodni` is indexed by field position, which holds because both loops run over
                // the same table.
                for (int f = 0; f < int(puvodni.size()); ++f)
                    if (puvodni[f].isValid() && !jeVlastniKlic(s244, f)) s244.field(f).setValue(puvodni[f]);
            }
            nastav(s244, "POZNAMKA3", text(datObj, i, "NAZEVDO"));
            nastav(s244, "MNOZ", hodnota(datObj, i, "MNOZ"));
            nastav(s244, "CENA", hodnota(datObj, i, "CENAKC"));
            nastav(s244, "CENACM", hodnota(datObj, i, "CENACM"));
            nastav(s244, "CARKOD", text(datObj, i, "EAN"));
            nastav(s244, "JK", text(datObj, i, "JK"));
            s244.Post();
            ++zapsano;
        } catch (const MemTableError&) {
            if (s244.state() != MemTable::State::Browse) s244.Cancel();
        }
    }
    if (zapsano > 0) s244.Next();
    return zapsano;
}

} // namespace stock::objednavkyv
