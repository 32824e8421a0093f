// The slots of the cash desk's dialogs and the count table they share.
#include "stock/pokladna/dialogypokladny.h"
#include <QVariant>
#include "platform/ui.h"
#include "stock/pohyb/formseh.h"
#include "stock/pokladna/formsev.h"

namespace stock {

namespace {

// The desk's own closing dialog, until another is put in.
int zadaniUzaverky(DialogUzaverky& d)
{
    TFormSEH f(d);
    return SpustDialog(f);
}

OknoUzaverky& slotUzaverky()
{
    static OknoUzaverky o = zadaniUzaverky;
    return o;
}

// The desk's own coin-count dialog, until another is put in.
int zadaniMincovky(MemTable& p018)
{
    TFormSEV f(p018);
    return SpustDialog(f);
}

OknoMincovky& slotMincovky()
{
    static OknoMincovky o = zadaniMincovky;
    return o;
}

QString poleMincovky(QChar druh, int nominal) { return QString(druh) + QString::number(nominal); }

// More pieces of one denomination than any till holds: a typing slip.
constexpr int64_t MaxKusu = 1000000;

} // namespace

void DefinujMincovku(MemTable& t)
{
    t.Close();
    t.clearFields();
    t.addField(QStringLiteral("ID2"), MemFieldType::LargeInt);
    t.addField(QStringLiteral("TYP"), MemFieldType::String, 2);
    t.addField(QStringLiteral("MENA"), MemFieldType::String, 3);
    for (int n : NominalyMincovky) t.addField(poleMincovky(u'P', n), MemFieldType::Integer);
    for (int n : NominalyMincovky) t.addField(poleMincovky(u'K', n), MemFieldType::Currency);
    t.addField(QStringLiteral("KCELK"), MemFieldType::Currency);
    t.addField(QStringLiteral("ZAPIS"), MemFieldType::Integer);
    t.Open();
    t.Append();
    for (int n : NominalyMincovky) {
        t.FieldByName(poleMincovky(u'P', n)).setAsInteger(0);
        t.FieldByName(poleMincovky(u'K', n)).setAsCurrency(Currency{});
    }
    t.FieldByName(QStringLiteral("KCELK")).setAsCurrency(Currency{});
    t.FieldByName(QStringLiteral("ZAPIS")).setAsInteger(0);
    t.Post();
}

void PrepocitejMincovku(MemTable& t)
{
    if (t.IsEmpty()) return;
    t.Edit();
    Currency celkem;
    for (int n : NominalyMincovky) {
        const Currency k = Currency::fromInt(t.FieldByName(poleMincovky(u'P', n)).AsInt64() * n);
        t.FieldByName(poleMincovky(u'K', n)).setAsCurrency(k);
        celkem += k;
    }
    t.FieldByName(QStringLiteral("KCELK")).setAsCurrency(celkem);
    t.Post();
}

QString ChybaMincovky(const MemTable& t)
{
    if (t.IsEmpty()) return {};
    for (int n : NominalyMincovky) {
        const QString jmeno = poleMincovky(u'P', n);
        if (t.fieldIndex(jmeno) < 0) continue;
        const QVariant v = t.FieldByName(jmeno).AsVariant();
        if (!v.isValid()) continue;
        bool cislo = false;
        const qlonglong kusy = v.toString().trimmed().toLongLong(&cislo);
        if (!cislo) return QStringLiteral("Počet kusů %1 Kč v mincovce není celé číslo !").arg(n);
        if (kusy < 0) return QStringLiteral("Počet kusů %1 Kč v mincovce nesmí být záporný !").arg(n);
        if (kusy >= MaxKusu) return QStringLiteral("Počet kusů %1 Kč v mincovce je příliš velký !").arg(n);
    }
    return {};
}

void NastavOknoUzaverky(OknoUzaverky okno) { slotUzaverky() = okno ? std::move(okno) : OknoUzaverky(zadaniUzaverky); }

void NastavOknoMincovky(OknoMincovky okno) { slotMincovky() = okno ? std::move(okno) : OknoMincovky(zadaniMincovky); }

int UkazOknoUzaverky(DialogUzaverky& d, TDotazyUkonu& dotazy)
{
    (void)dotazy;   // the dialog asks and tells its cashier itself
    return slotUzaverky()(d);
}

int UkazOknoMincovky(MemTable& p018)
{
    // the slot always holds a dialog: an empty one puts the desk's own back
    return slotMincovky()(p018);
}

} // namespace stock
