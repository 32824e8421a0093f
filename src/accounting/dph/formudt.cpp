// The per-centre print dialog of the VAT window (see formudt.h).
#include "accounting/dph/formudt.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormUDT::TFormUDT(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormUDT"));
    setWindowTitle(QString::fromUtf8("Přehled DPH po střediskách"));
    // the overview has no dates: the base's date row is not shown
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit2)})
        if (w) w->setVisible(false);
    int radek = 3;
    Stred1 = PridejRozsah(radek, QString::fromUtf8("Středisko"), QStringLiteral("Stred1"), &Stred2, QStringLiteral("Stred2"));
    RadioGroup1->setTitle(QString());
    RadioGroup1->setItems({QString::fromUtf8("Přehled DPH za střediska"), QString::fromUtf8("Přehled dokladů"),
                           QString::fromUtf8("Sumář po střediskách")});
    RadioGroup1->setItemIndex(0);
    RadioGroup2->setVisible(false);
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    btnNacti->setObjectName(QStringLiteral("btnNacti"));
    FormCreate();
}

int TFormUDT::volba() const { return RadioGroup1->itemIndex(); }
