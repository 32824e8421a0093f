/*
 * Builds the dialog that asks for the limits of an overview of material issued to production and
 * converts them to and from the request structure. NastavZadani puts the starting dates into the
 * entries, and Zadani later reads everything back and returns the verdict of the shared check.
 * Both reach the entries through the Edit array by named index, so the order in which the
 * constructor fills it is what ties them together.
 */
#include "stock/tisk/formsel.h"
#include "shared/text/dates.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// An invalid date becomes an empty entry, meaning no date was given.
QString text(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

} // namespace

TFormSEL::TFormSEL(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSEL"));
    setWindowTitle(QStringLiteral("Přehled výdeje materiálu na výrobu"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    const char* popisky[] = {"Dat. prod. výrobku", "Datum výdeje", "Sklad", "Číslo položky"};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(popisky[i]), this), i, 0);
        for (int j = 0; j < 2; ++j) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QStringLiteral("Edit%1").arg(2 * i + j));
            // Each row takes two neighbouring indexes, from and to: row 2, the warehouse, gets 2 *
            // 2 + 0 = 4 and 5. The index names used elsewhere must follow this numbering.
            Edit[size_t(2 * i + j)] = e;
            g->addWidget(e, i, 1 + j);
        }
    }
    g->addWidget(new QLabel(QStringLiteral("Název položky"), this), 4, 0);
    Edit[Nazev] = new QLineEdit(this);
    g->addWidget(Edit[Nazev], 4, 1, 1, 2);
    // Lengths are listed in index order, and the loop runs over the whole array, so a new entry
    // needs both its widget created above and its length here.
    const int delky[] = {10, 10, 10, 10, 3, 3, 15, 15, 15};
    for (size_t i = 0; i < Edit.size(); ++i) Edit[i]->setMaxLength(delky[i]);
    l->addLayout(g);
    CheckBoxOznacene = new QCheckBox(QStringLiteral("Označené položky"), this);
    l->addWidget(CheckBoxOznacene);
    auto* t = new QGroupBox(QStringLiteral("Třídit podle"), this);
    auto* ht = new QHBoxLayout(t);
    RadioVyrobku = new QRadioButton(QStringLiteral("Výrobků"), t);
    RadioMaterialu = new QRadioButton(QStringLiteral("Materiálu"), t);
    RadioVyrobku->setChecked(true);
    ht->addWidget(RadioVyrobku);
    ht->addWidget(RadioMaterialu);
    l->addWidget(t);
    auto* b = new QHBoxLayout;
    btnTisk = new QPushButton(QStringLiteral("Tisk"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    b->addStretch();
    b->addWidget(btnTisk);
    b->addWidget(btnKonec);
    l->addLayout(b);
    connect(btnTisk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormSEL::NastavZadani(const stock::ZadaniVydejeNaVyrobu& z, bool oznacene)
{
    Edit[DatDPH1]->setText(text(z.datDPH1));
    Edit[DatDPH2]->setText(text(z.datDPH2));
    Edit[Datum1]->setText(text(z.datum1));
    Edit[Datum2]->setText(text(z.datum2));
    // With nothing marked the box is hidden and unticked, and Zadani then reports no restriction
    // to marked items.
    CheckBoxOznacene->setVisible(oznacene);
    CheckBoxOznacene->setChecked(oznacene);
}

QString TFormSEL::Zadani(stock::ZadaniVydejeNaVyrobu& z) const
{
    const auto t = [this](int i) { return Edit[size_t(i)]->text().trimmed(); };
    z.datDPH1 = CtiZadaneDatum(t(DatDPH1));
    z.datDPH2 = CtiZadaneDatum(t(DatDPH2));
    z.datum1 = CtiZadaneDatum(t(Datum1));
    z.datum2 = CtiZadaneDatum(t(Datum2));
    for (int i : {int(Sklad1), int(Sklad2)}) {
        int& s = i == Sklad1 ? z.sklad1 : z.sklad2;
        s = 0;
        if (t(i).isEmpty()) continue;
        bool ok = false;
        s = t(i).toInt(&ok);
        // A blank warehouse gives 0, "12" gives 12, and text that is no number, such as "1a",
        // gives -1, which keeps a typing error distinct from a blank field.
        if (!ok) s = -1;
    }
    z.cislo1 = t(Cislo1).toUpper();
    z.cislo2 = t(Cislo2).toUpper();
    z.nazev = t(Nazev);
    // Visibility is asked relative to the dialog because isVisible would be false for every child
    // once the dialog has closed, and the tick would be lost.
    z.oznacene = CheckBoxOznacene->isVisibleTo(const_cast<TFormSEL*>(this)) && CheckBoxOznacene->isChecked();
    z.podleMaterialu = RadioMaterialu->isChecked();
    return stock::KontrolaVydejeNaVyrobu(z);
}
