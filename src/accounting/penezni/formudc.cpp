// The selection of the listing of income and expenses (see formudc.h).
#include "accounting/penezni/formudc.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormUDC::TFormUDC(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormUDC"));
    setWindowTitle(QString::fromUtf8("Výpis příjmů a výdajů"));
    auto* g = static_cast<QGridLayout*>(Panel1->layout());
    int radek = 3;
    // b may be null for a row with a single field; then eb is not touched and PridejRozsah gets a
    // null pointer in its place, so such calls pass nic merely to fill the reference.
    const auto rozsah = [&](const char* popis, const char* a, QLineEdit*& ea, const char* b, QLineEdit*& eb) {
        ea = PridejRozsah(radek, QString::fromUtf8(popis), QLatin1String(a), b ? &eb : nullptr, b ? QLatin1String(b) : QString());
    };
    QLineEdit* nic = nullptr;
    rozsah("Období", "Obdobi1", DBEditObdobi1, "Obdobi2", DBEditObdobi2);
    // The type and sign are letters of their own, in upper case whatever is typed.
    g->addWidget(new QLabel(QString::fromUtf8("Zdroj / znak"), Panel1), radek, 0);
    EditZdroj = new QLineEdit(Panel1);
    EditZdroj->setObjectName(QStringLiteral("Zdroj"));
    EditZnak = new QLineEdit(Panel1);
    EditZnak->setObjectName(QStringLiteral("Znak"));
    for (QLineEdit* e : {EditZdroj, EditZnak}) {
        e->setMaxLength(1);
        // textEdited reports typing but not setText, so the upper-case correction does not call
        // this slot again.
        connect(e, &QLineEdit::textEdited, this, [e](const QString& t) {
            if (t != t.toUpper()) e->setText(t.toUpper());
        });
    }
    g->addWidget(EditZdroj, radek, 1);
    g->addWidget(EditZnak, radek, 2);
    // The Zdroj and Znak row is laid out by hand, so the row number is moved on by hand too;
    // otherwise the next range would start on the same row.
    ++radek;
    rozsah("Kód", "Kniha1", DBEditKniha1, "Kniha2", DBEditKniha2);
    rozsah("Doklad", "Doklad1", DBEditDoklad1, "Doklad2", DBEditDoklad2);
    rozsah("Faktura", "Faktura1", DBEditFaktura1, "Faktura2", DBEditFaktura2);
    rozsah("Název - jméno", "NazevDO", DBEditNazevDO, nullptr, nic);
    rozsah("Text dokladu", "Popis", DBEditPopis, nullptr, nic);
    rozsah("Středisko", "Stred1", DBEditStred1, "Stred2", DBEditStred2);
    rozsah("Analytika", "Anal1", DBEditAnal1, "Anal2", DBEditAnal2);
    rozsah("Výkon", "Vykon1", DBEditVykon1, "Vykon2", DBEditVykon2);
    rozsah("Zakázka", "Zakazka1", DBEditZakazka1, "Zakazka2", DBEditZakazka2);
    RadioGroup1->setTitle(QString::fromUtf8("Třídit podle"));
    RadioGroup1->setItems({QString::fromUtf8("Doklad, Řádek"), QString::fromUtf8("Datum, Doklad")});
    // Index 1 is "Datum, Doklad", the order for which podleData returns true, so a listing by date
    // is preselected.
    RadioGroup1->setItemIndex(1);
    RadioGroup2->setVisible(false);
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    btnNacti->setObjectName(QStringLiteral("btnNacti"));
    FormCreate();
}

// Depends on the order in which the constructor passes the captions: 0 is "Doklad, Řádek", 1 is
// "Datum, Doklad".
bool TFormUDC::podleData() const { return RadioGroup1->itemIndex() == 1; }
