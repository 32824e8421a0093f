/*
 * Extends the base print dialog with a range of jobs, a customer name and a choice of sorting.
 * Nastav presets the period through the HD01 row, and Vyber turns the entries into the selection
 * for the print, or returns a message to show instead.
 */
#include "production/formvd7.h"
#include <QLineEdit>
#include <QPushButton>
#include "platform/memtable/memtable.h"
#include "production/sluzbazakazek.h"
#include "production/tiskzakazek.h"

TFormVD7::TFormVD7(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormVD7"));
    setWindowTitle(QStringLiteral("Přehled servisních zakázek"));
    int radek = 3;
    EditZakazka1 = PridejRozsah(radek, QStringLiteral("Zakázka"), QStringLiteral("Zakazka1"), &EditZakazka2, QStringLiteral("Zakazka2"));
    EditZakazka1->setObjectName(QStringLiteral("EditZakazka1"));
    EditZakazka2->setObjectName(QStringLiteral("EditZakazka2"));
    EditNazevDO = PridejRozsah(radek, QStringLiteral("Název odběratele"), QStringLiteral("NazevDO"));
    EditNazevDO->setObjectName(QStringLiteral("EditNazevDO"));
    RadioGroup1->setTitle(QStringLiteral("Třídit podle"));
    // The order matters: Vyber takes index 1 as sorting by customer.
    RadioGroup1->setItems({QStringLiteral("Zakázek"), QStringLiteral("Odběratelů")});
    RadioGroup1->setItemIndex(0);
    RadioGroup2->setVisible(false);
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    FormCreate();
}

// Sets the period only; the job and name fields of the row are left as they are.
void TFormVD7::Nastav(const QDate& od, const QDate& po)
{
    MemTable& z = *HD01;
    z.Edit();
    z.FieldByName(QStringLiteral("Datum1")).setAsDate(od);
    z.FieldByName(QStringLiteral("Datum2")).setAsDate(po);
    z.Post();
    ObnovEdity();
}

// On false, chyba holds the message and v is only partly filled, so it must not be used. On
// success chyba is left untouched.
bool TFormVD7::Vyber(tiskzak::VyberServisu& v, QString& chyba) const
{
    v.datum1 = DatumZadani("Datum1");
    v.datum2 = DatumZadani("Datum2");
    const QString mez[2] = {EditZakazka1->text().trimmed(), EditZakazka2->text().trimmed()};
    int64_t* cil[2] = {&v.zakazka1, &v.zakazka2};
    for (int i = 0; i < 2; ++i) {
        *cil[i] = 0;
        // Empty or "0" leaves the bound at 0, for the upper one too, unlike TFormVD6::Zakazka. "5"
        // and an empty edit give 5 and 0, while "00" is parsed and refused as less than 1.
        if (mez[i].isEmpty() || mez[i] == u"0") continue;
        bool ok = false;
        const qint64 c = mez[i].toLongLong(&ok);
        if (!ok || c < 1 || c > zakazky::NejvyssiCislo) {
            chyba = QStringLiteral("Číslo zakázky musí být 1 až %1 !").arg(zakazky::NejvyssiCislo);
            return false;
        }
        *cil[i] = c;
    }
    v.nazevDO = EditNazevDO->text().trimmed().left(40);
    v.podleOdberatelu = RadioGroup1->itemIndex() == 1;
    return true;
}
