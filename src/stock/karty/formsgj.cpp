/*
 * Collects which card fields are to be rewritten, with what values, and whether for the marked
 * cards or all of them; it writes nothing itself. Each field is a checkbox and an edit joined by
 * their object names: leaving the edit sets the box, and hodnoty returns the pairs whose box is
 * ticked. The update button closes the dialog with acceptance only when those values pass the
 * check, after which the caller reads hodnoty and vsechny.
 */
#include "stock/karty/formsgj.h"
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "stock/karty/sluzbas12.h"

TFormSGJ::TFormSGJ(bool oznacene, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSGJ"));
    setWindowTitle(QStringLiteral("Skladové karty - aktualizace údajů"));
    auto* zakladni = new QGroupBox(QStringLiteral("Základní"), this);
    auto* g = new QGridLayout(zakladni);
    // Makes one pair in grid columns s and s + 1. The prefixes "CheckBox" and "DBEdit" before the
    // same name are relied on by eventFilter and hodnoty, which cut them off by length.
    const auto par = [&](QCheckBox*& c, QLineEdit*& e, const char* jmeno, const QString& text, int delka, int r, int s) {
        c = new QCheckBox(text, zakladni);
        c->setObjectName(QStringLiteral("CheckBox") + QLatin1String(jmeno));
        e = new QLineEdit(zakladni);
        e->setObjectName(QStringLiteral("DBEdit") + QLatin1String(jmeno));
        e->setMaxLength(delka);
        e->installEventFilter(this);
        g->addWidget(c, r, s);
        g->addWidget(e, r, s + 1);
    };
    par(CheckBoxMax_1, DBEditMax_1, "Max_1", QStringLiteral("Limity - maximální stav"), 15, 1, 0);
    par(CheckBoxPoloha, DBEditPoloha, "Poloha", QStringLiteral("Poloha ve skladě"), stock::MaxDelkaPolohy, 0, 0);
    par(CheckBoxMin_1, DBEditMin_1, "Min_1", QStringLiteral("Limity - minimální stav"), 15, 1, 2);
    par(CheckBoxZkr, DBEditZkr, "Zkr", QStringLiteral("Zkratka"), 10, 0, 2);
    auto* akt = new QGroupBox(QStringLiteral("Aktualizovat"), this);
    auto* ah = new QHBoxLayout(akt);
    rbOznacene = new QRadioButton(QStringLiteral("Označené položky"), akt);
    rbOznacene->setObjectName(QStringLiteral("rbOznacene"));
    rbVsechny = new QRadioButton(QStringLiteral("Všechny položky"), akt);
    rbVsechny->setObjectName(QStringLiteral("rbVsechny"));
    ah->addWidget(rbOznacene);
    ah->addWidget(rbVsechny);
    (oznacene ? rbOznacene : rbVsechny)->setChecked(true);
    btnAktualizovat = new QPushButton(QStringLiteral("Aktualizovat"), this);
    btnAktualizovat->setObjectName(QStringLiteral("btnAktualizovat"));
    btnKonec = new QPushButton(QStringLiteral("Konec (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    // Buttons in a QDialog are auto-default, so Enter in an edit would otherwise press one of them
    // instead of moving to the next field.
    for (QPushButton* b : {btnAktualizovat, btnKonec}) b->setAutoDefault(false);
    auto* t = new QHBoxLayout;
    t->addWidget(btnAktualizovat);
    t->addWidget(btnKonec);
    auto* v = new QVBoxLayout(this);
    v->addWidget(zakladni);
    v->addWidget(akt);
    v->addLayout(t);
    connect(btnAktualizovat, &QPushButton::clicked, this, [this] {
        // On an error the dialog stays open with the entries as they are.
        if (const QString chyba = stock::KontrolaAktualizaceKaret(hodnoty()); !chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            return;
        }
        accept();
    });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

std::vector<stock::HodnotaKarty> TFormSGJ::hodnoty() const
{
    std::vector<stock::HodnotaKarty> v;
    const std::pair<QCheckBox*, QLineEdit*> pary[] = {
        {CheckBoxMax_1, DBEditMax_1}, {CheckBoxPoloha, DBEditPoloha}, {CheckBoxMin_1, DBEditMin_1}, {CheckBoxZkr, DBEditZkr}};
    for (const auto& [c, e] : pary)
        if (c->isChecked()) v.push_back({c->objectName().mid(8).toUpper(), e->text()});
    return v;
}

bool TFormSGJ::vsechny() const { return rbVsechny->isChecked(); }

bool TFormSGJ::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        // Leaving an edit ticks its box when it holds a value and unticks it when empty.
        if (auto* edit = qobject_cast<QLineEdit*>(o)) {
            // Cuts the 6 letters of "DBEdit": "DBEditPoloha" finds "CheckBoxPoloha". Spaces alone
            // count as empty. A box ticked after its edit was left stays ticked, so an empty value
            // can be chosen that way.
            const QString jmeno = edit->objectName().mid(6);
            if (auto* c = findChild<QCheckBox*>(QStringLiteral("CheckBox") + jmeno))
                c->setChecked(!edit->text().trimmed().isEmpty());
        }
    }
    // The focus event is not consumed above and goes on to here; true means that the helper
    // handled the event itself.
    if (ui::EnterNaDalsiPole(this, o, e)) return true;
    return QDialog::eventFilter(o, e);
}

void TFormSGJ::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    DBEditPoloha->setFocus();
}
