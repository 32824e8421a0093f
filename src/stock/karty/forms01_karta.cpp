// The stock card dialog as other windows open it through the stock service
// form, and the order rows it leaves for the issued-orders window.
#include <QApplication>
#include "platform/memtable/memtable.h"
#include "stock/forms01.h"
#include "stock/karty/forms04.h"
#include "stock/karty/framesf2.h"
#include "stock/sluzby/ceny.h"
#include "platform/ui.h"

namespace {

// The columns that NaplnDatObjZKarty sets by name, one after another; a column added here is left
// unset in the rows until that method sets it too.
const MemFieldSpec kDatObj[] = {
    {"CISLO", MemFieldType::String, 15},   {"NAZEV", MemFieldType::String, 15}, {"POPIS", MemFieldType::String, 40},
    {"MJ", MemFieldType::String, 3},       {"NAZEVDO", MemFieldType::String, 40}, {"MNOZ", MemFieldType::Currency, 0},
    {"CENAKC", MemFieldType::Currency, 0}, {"CENACM", MemFieldType::Currency, 0}, {"EAN", MemFieldType::String, 15},
    {"JK", MemFieldType::String, 15},
};

}   // namespace

// Offers and quantities are paired by position: the first row of DodCeny goes with MNOZ1 of the
// current row of Ceny, the second with MNOZ2, and so on. With MNOZ1 = 0 and MNOZ2 = 4 the result
// is a single row, with the supplier and prices of the second offer and the quantity 4.
void NaplnDatObjZKarty(TFrameSF2& f, const QString& cislo)
{
    MemTable& obj = DatObjKarty();
    if (!obj.isActive()) obj.Open();
    // An append or edit left unfinished is dropped before the table is emptied.
    if (obj.state() != MemTable::State::Browse) obj.Cancel();
    obj.EmptyTable();
    MemTable& dod = f.DodCeny;
    // The table is emptied before this test, so a card without offers or without a price row
    // leaves no rows of an earlier card behind.
    if (!dod.isActive() || !f.Ceny.isActive() || f.Ceny.IsEmpty()) return;
    const auto karta = [&f](const char* n) {
        return f.DatS11C.isActive() && !f.DatS11C.IsEmpty() ? f.DatS11C.FieldByName(QLatin1String(n)).AsString() : QString();
    };
    // The loop moves the cursor of the frame's own offer table and does not put it back.
    dod.First();
    // Every offer row that has a quantity column of the price row, not only the first eight.
    for (int i = 1; !dod.Eof() && f.Ceny.hasField(QStringLiteral("MNOZ%1").arg(i)); ++i, dod.Next()) {
        const Currency mnoz = f.Ceny.FieldByName(QStringLiteral("MNOZ%1").arg(i)).AsCurrency();
        // Skipping still runs the loop's step, so the column number and the offer row advance
        // together and the pairing holds.
        if (mnoz <= Currency()) continue;
        obj.Append();
        obj.FieldByName(QStringLiteral("CISLO")).setAsString(cislo);
        obj.FieldByName(QStringLiteral("NAZEV")).setAsString(karta("NAZEV"));
        obj.FieldByName(QStringLiteral("POPIS")).setAsString(karta("POPIS"));
        obj.FieldByName(QStringLiteral("MJ")).setAsString(karta("MJ"));
        obj.FieldByName(QStringLiteral("NAZEVDO")).setAsString(dod.FieldByName(QStringLiteral("NAZEV")).AsString());
        obj.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(mnoz);
        obj.FieldByName(QStringLiteral("CENAKC")).setAsCurrency(dod.FieldByName(QStringLiteral("CENAKC")).AsCurrency());
        obj.FieldByName(QStringLiteral("CENACM")).setAsCurrency(dod.FieldByName(QStringLiteral("CENA")).AsCurrency());
        obj.FieldByName(QStringLiteral("EAN")).setAsString(dod.FieldByName(QStringLiteral("EAN")).AsString());
        obj.FieldByName(QStringLiteral("JK")).setAsString(dod.FieldByName(QStringLiteral("JK")).AsString());
        obj.Post();
    }
}

MemTable& DatObjKarty()
{
    // One table for the whole process: the rows stay for the caller after the dialog is gone,
    // until the next fill. The columns are added at the first call.
    static MemTable t{QStringLiteral("DatObj")};
    if (t.fieldCount() == 0) t.addFields(kDatObj);
    return t;
}

int TFormS01::UkazSklKar(int sklad, const QString& cislo, const QString& aMena, Currency aKurz,
                         const QString& aNazevDO, int aZpus)
{
    SklPolSklad = sklad;
    SklPolCislo = cislo;
    stock::menaPolozek().SklPolMena = aMena;
    stock::menaPolozek().SklPolKurz = aKurz;
    MemTable& obj = DatObjKarty();
    if (!obj.isActive()) obj.Open();
    // Emptied in advance, so after Esc or a failed opening the caller finds no rows from the
    // previous card.
    obj.EmptyTable();
    TFormS04 dlg(sklad, cislo, aNazevDO, aZpus, QApplication::activeWindow());
    // The constructor has already told the user why, so the dialog is not run.
    if (!dlg.Otevreno()) return TFormS04::VysledekNelzeOtevrit;
    const int vysledek = SpustDialog(dlg);
    // Result 1 comes from accept(), which the frame's ordering signal triggers. The rows are taken
    // while the dialog, and with it the frame's tables, still exists.
    if (vysledek == 1) NaplnDatObjZKarty(*dlg.FrameSF2, cislo);
    return vysledek;
}
