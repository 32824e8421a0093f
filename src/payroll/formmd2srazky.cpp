/*
 * Extends the payroll print dialog for the deduction prints by inserting its own rows, choices and
 * box into the layout the base class built. The chosen item decides which of these can be used:
 * every change goes through ukazPodlePolozky. Mes2, Stred1, Stred2 and RadioGroup1 are members of
 * this class that hide those of the base, so code holding a TFormMD2 pointer reaches the other
 * widgets.
 */
#include "payroll/formmd2srazky.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include "payroll/tisksrazky.h"

namespace {
QString Tmd2s(const char* t) { return QString::fromUtf8(t); }
}

TFormMD2Srazky::TFormMD2Srazky(int obdobi, int cPracov, int oznacenych, bool podleJmena, QWidget* parent)
    : TFormMD2(Tmd2s("Přehled srážek"), obdobi, cPracov, oznacenych, podleJmena, parent)
{
    setObjectName(QStringLiteral("FormMD2Srazky"));
    auto* l = qobject_cast<QVBoxLayout*>(layout());
    auto* f = qobject_cast<QFormLayout*>(l->itemAt(0)->layout());
    Mes2 = new QLineEdit(QString::number(obdobi % 100), this);
    Mes2->setObjectName(QStringLiteral("Mes2"));
    Mes2->setValidator(new QIntValidator(0, 13, Mes2));
    Label4 = new QLabel(QStringLiteral("-"), this);
    // Row 1 is right below the first month, which the base adds as row 0.
    f->insertRow(1, Label4, Mes2);
    auto text = [this](QLineEdit*& e, const char* jmeno, int delka) {
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaxLength(delka);
    };
    // Here these two hold the range of deduction types; the centre range of the base stays hidden.
    text(Stred1, "Stred1", 2);
    text(Stred2, "Stred2", 2);
    text(PrispPoj, "PrispPoj", 4);
    f->addRow(Tmd2s("Druh srážky"), Stred1);
    f->addRow(QStringLiteral("-"), Stred2);
    LabelPoj = new QLabel(Tmd2s("Penzijní společnost"), this);
    f->addRow(LabelPoj, PrispPoj);

    auto* g = new QGroupBox(this);
    g->setObjectName(QStringLiteral("RadioGroup1"));
    auto* gl = new QVBoxLayout(g);
    RadioGroup1 = new QButtonGroup(this);
    for (int i = 0; i < TiskSrazek::PocetPolozek; ++i) {
        auto* b = new QRadioButton(TiskSrazek::Popis(i), g);
        b->setObjectName(QStringLiteral("rbPolozka%1").arg(i));
        RadioGroup1->addButton(b, i);
        gl->addWidget(b);
    }
    l->insertWidget(1, g);
    CheckBoxPDF = new QCheckBox(Tmd2s("Tisk včetně bankovních účtů"), this);
    CheckBoxPDF->setObjectName(QStringLiteral("CheckBoxPDF"));
    l->insertWidget(2, CheckBoxPDF);
    connect(RadioGroup1, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) ukazPodlePolozky();
    });
    // Comes last, because ukazPodlePolozky touches the labels, fields and box created above.
    vyber(TiskSrazek::PodleDruhu);
}

int TFormMD2Srazky::polozka() const { return RadioGroup1->checkedId(); }

void TFormMD2Srazky::vyber(int polozka)
{
    if (auto* b = RadioGroup1->button(polozka)) b->setChecked(true);
    // Called directly too, since a button that is already checked sends no signal.
    ukazPodlePolozky();
}

// The end month shares the year of the first: year 2024 and Mes2 6 give 202406, while an empty
// Mes2 or 0 gives obdobi().
int TFormMD2Srazky::obdobi2() const
{
    const int m = Mes2->text().trimmed().toInt();
    return m > 0 ? Rok->text().trimmed().toInt() * 100 + m : obdobi();
}

void TFormMD2Srazky::ukazPodlePolozky()
{
    const int p = polozka();
    const bool rozsah = TiskSrazek::RozsahMesicu(p);
    Label4->setVisible(rozsah);
    Mes2->setVisible(rozsah);
    // Only disabled, the tick itself is kept.
    CheckBoxPDF->setEnabled(rozsah);
    const bool csob = p == TiskSrazek::ExportCSOB;
    LabelPoj->setVisible(csob);
    PrispPoj->setVisible(csob);
}
