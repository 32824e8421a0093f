/*
 * Fits the general range dialog of TFormHD0 to the overview of wage assessments. The constructor
 * adds the missing fields to the dataset HD01, ties the edits to them, and then posts the default
 * values and shows them. A click on the kind of overview adjusts the preset employee, and zadani
 * gathers the texts as they stand, without checking them.
 */
#include "payroll/dialogvymery.h"
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include "platform/memtable/memtable.h"

TDialogVymery::TDialogVymery(int obdobi, int cPrac, bool podleJmena, QWidget* parent) : TFormHD0(parent), cPrac_(cPrac)
{
    setObjectName(QStringLiteral("DialogVymery"));
    setWindowTitle(QString::fromUtf8("Přehled mzdových výměrů"));
    // The fields have to exist before PridejRozsah ties edits to them by these names.
    HD01->addField(QStringLiteral("CPracov1"), MemFieldType::String, 9);
    HD01->addField(QStringLiteral("CPracov2"), MemFieldType::String, 9);
    // the period range takes the place of the base's dates
    Label1->setText(QString::fromUtf8("Období"));
    NavazEdit(DBEdit1, QStringLiteral("Obdobi1"));
    NavazEdit(DBEdit2, QStringLiteral("Obdobi2"));
    Obdobi1 = DBEdit1;
    Obdobi2 = DBEdit2;
    int radek = 3;
    CPracov1 = PridejRozsah(radek, QString::fromUtf8("Číslo pracovníka"), QStringLiteral("CPracov1"), &CPracov2,
                            QStringLiteral("CPracov2"));
    Stred1 = PridejRozsah(radek, QString::fromUtf8("Středisko"), QStringLiteral("Stred1"), &Stred2, QStringLiteral("Stred2"));
    RadioGroup1->setTitle(QString::fromUtf8("Sestava"));
    RadioGroup1->setItems(Vymery::DruhyPrehledu());
    RadioGroup2->setItems({QString::fromUtf8("Čísla"), QString::fromUtf8("Jména")});
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    FormCreate();
    HD01->Edit();
    // The range starts with January of the payroll year: 202405 / 100 * 100 + 1 gives 202401, and
    // the range ends with 202405.
    HD01->FieldByName(QStringLiteral("Obdobi1")).setAsString(QString::number(obdobi / 100 * 100 + 1));
    HD01->FieldByName(QStringLiteral("Obdobi2")).setAsString(QString::number(obdobi));
    HD01->FieldByName(QStringLiteral("CPracov1")).setAsString(cPrac > 0 ? QString::number(cPrac) : QString());
    HD01->FieldByName(QStringLiteral("CPracov2")).Clear();
    HD01->FieldByName(QStringLiteral("Stred1")).Clear();
    HD01->FieldByName(QStringLiteral("Stred2")).Clear();
    HD01->Post();
    ObnovEdity();
    RadioGroup2->setItemIndex(podleJmena ? 1 : 0);
    // findChildren sees only buttons that already exist, so this must come after setItems. The
    // clicked signal comes from the user's choice, not from a selection set by the program.
    for (QRadioButton* r : RadioGroup1->findChildren<QRadioButton*>())
        connect(r, &QRadioButton::clicked, this, [this] { RadioGroup1Click(); });
}

void TDialogVymery::RadioGroup1Click()
{
    // A second number other than 0 means the user typed a range, which is left alone. Otherwise
    // the first number is preset again, even over one typed by hand.
    const QString po = TextZadani("CPracov2");
    if (!po.isEmpty() && po != QLatin1String("0")) return;
    HD01->Edit();
    const MemField f = HD01->FieldByName(QStringLiteral("CPracov1"));
    // Index 2 is the overview by period, which starts with no employee; the same holds when the
    // book had no current one.
    if (RadioGroup1->itemIndex() == 2 || cPrac_ <= 0) f.Clear();
    else f.setAsString(QString::number(cPrac_));
    HD01->Post();
    ObnovEdity();
}

Vymery::ZadaniPrehledu TDialogVymery::zadani() const
{
    Vymery::ZadaniPrehledu z;
    // With no button chosen itemIndex is below 0, and the first kind is taken.
    z.druh = std::max(0, RadioGroup1->itemIndex());
    z.obdobi1 = TextZadani("Obdobi1");
    z.obdobi2 = TextZadani("Obdobi2");
    z.cPracov1 = TextZadani("CPracov1");
    z.cPracov2 = TextZadani("CPracov2");
    z.stred1 = TextZadani("Stred1");
    z.stred2 = TextZadani("Stred2");
    z.podleJmena = RadioGroup2->itemIndex() == 1;
    return z;
}
