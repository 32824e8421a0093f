/*
 * Builds a dialog of tick box and edit pairs from one table and returns the ticked columns with
 * their values. The table supplies the object names, and zaskrtnuti and edit find the widgets
 * again by those names. Typing drives the ticks, and Hodnoty collects the result after the dialog
 * is accepted. The choice between marked and all firms is not part of Hodnoty; it is read from the
 * radio buttons.
 */
#include "addresses/formhdg.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "addresses/prikazyadresare.h"

namespace {

QString G(const char* t) { return QString::fromUtf8(t); }

// One row of the page. jmeno is the common ending of both object names, so Splatnost gives
// CheckBoxSplatnost and EditSplatnost; sloupec is the key the lookups compare with.
struct PoleHdg {
    const char* jmeno;    // the tick box's name without "CheckBox"
    const char* sloupec;
    const char* popis;
};
// In the order they stand on the page.
constexpr PoleHdg poleHdg[] = {
    {"Vztah", "VZTAH", "Vztah"},
    {"Stav", "STAV", "Stav"},
    {"Zkratka", "ZKRATKA", "Zkratka"},
    {"KodOZ", "KODOZ", "Obchodní zástupce"},
    {"Splatnost", "SPLATNOST", "Splatnost (dny)"},
    {"Dealer", "DEALER", "Dealer"},
    {"FormaUhr", "FORMAUHR", "Forma úhrady"},
    {"Dp", "DP", "Druh pohybu"},
    {"KSym", "KSYM", "Konst. symbol"},
    {"UcetDod", "UCETDOD", "Účet  dodavatel (321)"},
    {"UcetOdb", "UCETODB", "Účet odběratel  (311)"},
    {"Trasa", "TRASA", "Trasa rozvozu"},
    {"ZalohaKc", "ZALOHAKC", "Odběratelský úvěr"},
    {"ZalohaCM", "ZALOHACM", "Odběratelský úvěr v CM"},
};

// The comparison is case-sensitive, which is why the callers pass upper case. The pointer leads
// into the static table and stays valid; an unknown column gives null.
const PoleHdg* najdiPole(const QString& sloupec)
{
    for (const PoleHdg& p : poleHdg)
        if (sloupec == QLatin1String(p.sloupec)) return &p;
    return nullptr;
}

}   // namespace

TFormHDG::TFormHDG(bool oznaceno, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormHDG"));
    setWindowTitle(G("Aktualizace údajů označených položek"));
    auto* l = new QVBoxLayout(this);
    auto* skupina = new QGroupBox(G("Aktualizovat"), this);
    auto* ls = new QHBoxLayout(skupina);
    // Both buttons share the group box as parent, which makes them exclude each other.
    rbOznacene = new QRadioButton(G("Označené položky"), skupina);
    rbVsechny = new QRadioButton(G("Všechny položky"), skupina);
    rbOznacene->setObjectName(QStringLiteral("rbOznacene"));
    rbVsechny->setObjectName(QStringLiteral("rbVsechny"));
    ls->addWidget(rbOznacene);
    ls->addWidget(rbVsechny);
    (oznaceno ? rbOznacene : rbVsechny)->setChecked(true);
    l->addWidget(skupina);
    auto* g = new QGridLayout;
    int radek = 0;
    for (const PoleHdg& p : poleHdg) {
        auto* c = new QCheckBox(G(p.popis), this);
        // The lookups depend on these names; a changed prefix here has to be changed in zaskrtnuti
        // and edit too.
        c->setObjectName(QStringLiteral("CheckBox") + QLatin1String(p.jmeno));
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit") + QLatin1String(p.jmeno));
        // A value typed ticks its column, a value cleared unticks it.
        connect(e, &QLineEdit::textChanged, c, [c](const QString& t) { c->setChecked(!t.isEmpty()); });
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        g->addWidget(c, radek, 0);
        g->addWidget(e, radek++, 1);
    }
    l->addLayout(g);
    auto* tl = new QHBoxLayout;
    btnOK = new QPushButton(G("Aktualizovat"), this);
    btnKonec = new QPushButton(G("Konec (Esc)"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    btnOK->setAutoDefault(false);
    tl->addStretch();
    tl->addWidget(btnOK);
    tl->addWidget(btnKonec);
    l->addLayout(tl);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

// Null when the column has no row in the table, which Hodnoty uses to skip it.
QCheckBox* TFormHDG::zaskrtnuti(const QString& sloupec) const
{
    const PoleHdg* p = najdiPole(sloupec.toUpper());
    return p ? findChild<QCheckBox*>(QStringLiteral("CheckBox") + QLatin1String(p->jmeno)) : nullptr;
}

QLineEdit* TFormHDG::edit(const QString& sloupec) const
{
    const PoleHdg* p = najdiPole(sloupec.toUpper());
    return p ? findChild<QLineEdit*>(QStringLiteral("Edit") + QLatin1String(p->jmeno)) : nullptr;
}

// The order comes from SloupceAktualizace, not from the page. With 14 typed for SPLATNOST the tick
// is set by itself and the pair SPLATNOST, 14 is returned if that list holds the column. A box
// ticked by hand over an empty edit, or an edit holding just spaces, gives an empty value.
QList<QPair<QString, QString>> TFormHDG::Hodnoty() const
{
    QList<QPair<QString, QString>> r;
    // edit(s) needs no null test: the tick box and the edit are created together from the same
    // table row, so finding one means the other exists.
    for (const QString& s : prikazyadresare::SloupceAktualizace())
        if (QCheckBox* c = zaskrtnuti(s); c && c->isChecked()) r << qMakePair(s, edit(s)->text().trimmed());
    return r;
}
