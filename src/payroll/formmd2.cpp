/*
 * Builds the common input dialog of the payroll prints and turns its fields into a period and a
 * choice of employees. The constructor creates the optional fields as well and leaves them hidden;
 * the Ukaz methods and NastavVolby bring up those a print needs, and SkryjVyberPracovniku takes
 * the employee choice away. Accepting only closes the dialog, so obdobi, vyberPracovniku and volba
 * read the widgets as they stand at the call, hidden ones included. An empty number field counts
 * as 0.
 */
#include "payroll/formmd2.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

namespace {
QString Tmd2(const char* t) { return QString::fromUtf8(t); }
}

// The period comes as yyyymm and is split for the fields: 202403 puts 3 into Mes1 and Mes2 and
// 2024 into Rok.
TFormMD2::TFormMD2(const QString& titulek, int obdobi, int cPracov, int oznacenych, bool podleJmena, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMD2"));
    setWindowTitle(titulek);
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    obdobi_ = f;
    // Takes the member pointer by reference, so the member itself is set. A row added with a
    // caption makes the field the buddy of its label, and SkryjVyberPracovniku finds the labels by
    // that.
    auto edit = [&](QLineEdit*& e, const char* jmeno, const char* popis, const QString& text, int max) {
        e = new QLineEdit(text, this);
        e->setObjectName(QLatin1String(jmeno));
        e->setValidator(new QIntValidator(0, max, e));
        f->addRow(Tmd2(popis), e);
    };
    edit(Mes1, "Mes1", "Měsíc", QString::number(obdobi % 100), 13);
    edit(Mes2, "Mes2", "Do měsíce", QString::number(obdobi % 100), 13);
    f->setRowVisible(Mes2, false);
    edit(Rok, "Rok", "Rok", QString::number(obdobi / 100), 9999);
    // Without an employee (0) the field stays empty instead of showing a zero.
    edit(CPracov1, "CPracov1", "Číslo pracovníka", cPracov > 0 ? QString::number(cPracov) : QString(), 999999999);
    edit(CPracov2, "CPracov2", "-", QString(), 999999999);
    edit(Castka, "Castka", "", QString(), 999999999);
    f->setRowVisible(Castka, false);
    // The form has to stay the first item of the outer layout: the derived dialogs fetch it with
    // itemAt(0) to add their own rows.
    l->addLayout(f);
    strediska_ = new QWidget(this);
    auto* sl = new QHBoxLayout(strediska_);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(new QLabel(Tmd2("Středisko"), strediska_));
    for (QLineEdit** e : {&Stred1, &Stred2}) {
        *e = new QLineEdit(strediska_);
        (*e)->setMaxLength(4);
        // Added when the loop reaches the second field, so the dash stands between the two.
        if (e == &Stred2) sl->addWidget(new QLabel(QStringLiteral("-"), strediska_));
        sl->addWidget(*e);
    }
    Stred1->setObjectName(QStringLiteral("Stred1"));
    Stred2->setObjectName(QStringLiteral("Stred2"));
    strediska_->hide();
    l->addWidget(strediska_);
    analytiky_ = new QWidget(this);
    auto* al = new QHBoxLayout(analytiky_);
    al->setContentsMargins(0, 0, 0, 0);
    const std::tuple<const char*, QLineEdit**, QLineEdit**, const char*, const char*> rozsahy[] = {
        {"Analytika", &Anal1, &Anal2, "Anal1", "Anal2"}, {"Druh zař. (2-THP)", &Druh1, &Druh2, "Druh1", "Druh2"}};
    for (const auto& [popis, od, doK, j1, j2] : rozsahy) {
        auto* popisek = new QLabel(Tmd2(popis), analytiky_);
        *od = new QLineEdit(analytiky_);
        *doK = new QLineEdit(analytiky_);
        (*od)->setObjectName(QLatin1String(j1));
        (*doK)->setObjectName(QLatin1String(j2));
        (*od)->setMaxLength(4);
        (*doK)->setMaxLength(4);
        auto* pomlcka = new QLabel(QStringLiteral("-"), analytiky_);
        for (QWidget* w : std::initializer_list<QWidget*>{popisek, *od, pomlcka, *doK}) {
            al->addWidget(w);
            // The address of the member tells the second row from the first. Its caption, both
            // fields and the dash are kept, so that UkazAnalytiky can hide that row alone.
            if (od == &Druh1) druh_.push_back(w);
        }
    }
    analytiky_->hide();
    l->addWidget(analytiky_);
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    new QVBoxLayout(RadioGroup1);
    volby_ = new QButtonGroup(this);
    // One change of choice toggles two buttons, the old one off and the new one on; only the
    // latter is passed on, so volbaZmenena comes once.
    connect(volby_, &QButtonGroup::idToggled, this, [this](int id, bool zapnuto) {
        if (zapnuto) emit volbaZmenena(id);
    });
    RadioGroup1->hide();
    l->addWidget(RadioGroup1);
    CheckBoxOzn = new QCheckBox(Tmd2("Jen označené pracovníky"), this);
    CheckBoxOzn->setObjectName(QStringLiteral("CheckBoxOzn"));
    // With 3 marked employees this box starts ticked and CheckBox1 clear; with none it is disabled
    // and CheckBox1 starts ticked.
    CheckBoxOzn->setEnabled(oznacenych > 0);
    CheckBoxOzn->setChecked(oznacenych > 0);
    CheckBox1 = new QCheckBox(Tmd2("Všechny pracovníky"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(oznacenych == 0);
    connect(CheckBoxOzn, &QCheckBox::toggled, this, [this](bool on) { if (on) CheckBox1->setChecked(false); });
    l->addWidget(CheckBoxOzn);
    l->addWidget(CheckBox1);
    CheckBoxMail = new QCheckBox(Tmd2("Rozeslat e-mailem"), this);
    CheckBoxMail->setObjectName(QStringLiteral("CheckBoxMail"));
    CheckBoxMail->setVisible(false);
    l->addWidget(CheckBoxMail);
    for (auto [box, jmeno] : {std::pair{&CheckBoxBezDohod, "CheckBoxBezDohod"}, std::pair{&CheckBoxStred, "CheckBoxStred"},
                              std::pair{&CheckBoxSoucty, "CheckBoxSoucty"}}) {
        *box = new QCheckBox(this);
        (*box)->setObjectName(QLatin1String(jmeno));
        (*box)->setVisible(false);
        l->addWidget(*box);
    }
    auto* g = new QGroupBox(Tmd2("Třídit podle"), this);
    auto* gl = new QVBoxLayout(g);
    rbCisla = new QRadioButton(Tmd2("Čísla pracovníka"), g);
    rbJmena = new QRadioButton(Tmd2("Jména pracovníka"), g);
    gl->addWidget(rbCisla);
    gl->addWidget(rbJmena);
    (podleJmena ? rbJmena : rbCisla)->setChecked(true);
    l->addWidget(g);
    auto* t = new QHBoxLayout;
    auto* ok = new QPushButton(Tmd2("Tisk"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* konec = new QPushButton(Tmd2("Konec (Esc)"), this);
    t->addWidget(ok);
    t->addWidget(konec);
    l->addLayout(t);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(konec, &QPushButton::clicked, this, &QDialog::reject);
}

// Joins the fields back to yyyymm: year 2024 and month 5 give 2024 * 100 + 5 = 202405.
int TFormMD2::obdobi() const
{
    return Rok->text().trimmed().toInt() * 100 + Mes1->text().trimmed().toInt();
}

// The range is filled in whichever box is ticked, an empty bound as 0. The marked keys are
// converted, and so checked, only when CheckBoxOzn is ticked.
TiskMezd::VyberPracovniku TFormMD2::vyberPracovniku(const QStringList& oznaceni) const
{
    TiskMezd::VyberPracovniku v;
    v.vsichni = CheckBox1->isChecked();
    v.cPracov1 = CPracov1->text().trimmed().toInt();
    v.cPracov2 = CPracov2->text().trimmed().toInt();
    if (CheckBoxOzn->isChecked()) v.oznaceni = TiskMezd::CislaPracovniku(oznaceni);
    return v;
}

void TFormMD2::UkazMes2()
{
    obdobi_->setRowVisible(Mes2, true);
}

void TFormMD2::UkazStrediska()
{
    strediska_->show();
}

// The classification row lies in the same container, so it is switched on or off by itself after
// the whole is shown.
void TFormMD2::UkazAnalytiky(bool sDruhem)
{
    analytiky_->show();
    for (QWidget* w : druh_) w->setVisible(sDruhem);
}

void TFormMD2::UkazCastku(const QString& popis, const QString& hodnota)
{
    if (auto* l = qobject_cast<QLabel*>(obdobi_->labelForField(Castka))) l->setText(popis);
    Castka->setText(hodnota);
    obdobi_->setRowVisible(Castka, true);
}

// May be called again: the old buttons leave the group and are deleted first, so the ids again
// start at 0 and match the positions in the list. An empty list hides the group.
void TFormMD2::NastavVolby(const QStringList& volby)
{
    for (QAbstractButton* b : volby_->buttons()) {
        volby_->removeButton(b);
        delete b;
    }
    for (int i = 0; i < volby.size(); ++i) {
        auto* b = new QRadioButton(volby[i], RadioGroup1);
        b->setObjectName(QStringLiteral("Volba%1").arg(i));
        volby_->addButton(b, i);
        RadioGroup1->layout()->addWidget(b);
        // The button is in the group by now, so this already emits volbaZmenena(0) to whoever is
        // connected.
        if (i == 0) b->setChecked(true);
    }
    RadioGroup1->setVisible(!volby.isEmpty());
}

int TFormMD2::volba() const
{
    return volby_->checkedId();
}

// The captions have no members of their own and are found through their buddy.
void TFormMD2::SkryjVyberPracovniku()
{
    for (QLabel* popis : findChildren<QLabel*>())
        if (popis->buddy() == CPracov1 || popis->buddy() == CPracov2) popis->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{CPracov1, CPracov2, CheckBoxOzn, CheckBox1}) w->hide();
    // vyberPracovniku still reads the hidden box, so it must be ticked to give all employees.
    CheckBox1->setChecked(true);
}
