/*
 * Asks for the limits and layout of the daily production list and hands them over as one
 * dennivyroba::PrehledDne. The constructor builds the fields with two local helpers and fills in
 * the period it is given. Volba() turns the widgets' present state into the structure, and
 * accept() passes that same structure to KontrolaPrehledu before it lets the dialog close. A new
 * criterion therefore needs a widget in the constructor and a line in Volba().
 */
#include "production/formvd9.h"
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/text/dates.h"

namespace {

QString txtD9(const char* t) { return QString::fromUtf8(t); }

// Blank text gives an invalid QDate before DoplnDatum is called. Otherwise a comma serves as a
// dot, so "1,2,2024" is 1 February 2024.
QDate datumD9(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return {};
    return QDate::fromString(DoplnDatum(t), QStringLiteral("d.M.yyyy"));
}

} // namespace

TFormVD9::TFormVD9(const QDate& od, const QDate& po, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormVD9"));
    setWindowTitle(txtD9("Přehled denní výroby"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    l->addLayout(g);
    int radek = 0;
    // Adds one grid row and advances radek, which it captures by reference, so the order of the
    // calls is the order on the form. The references a and b set the member pointers; with jmeno2
    // null there is no second field and b is left alone.
    auto dvojice = [&](const char* titulek, const char* jmeno1, const char* jmeno2, QLineEdit*& a, QLineEdit*& b) {
        g->addWidget(new QLabel(txtD9(titulek), this), radek, 0);
        a = new QLineEdit(this);
        a->setObjectName(QLatin1String(jmeno1));
        g->addWidget(a, radek, 1);
        if (jmeno2) {
            g->addWidget(new QLabel(txtD9("až"), this), radek, 2);
            b = new QLineEdit(this);
            b->setObjectName(QLatin1String(jmeno2));
            g->addWidget(b, radek, 3);
        }
        ++radek;
    };
    QLineEdit* nic = nullptr;
    dvojice("Období od", "Datum1", "Datum2", Datum1, Datum2);
    dvojice("Zakázka od", "Zakazka1", "Zakazka2", Zakazka1, Zakazka2);
    dvojice("Sklad od", "Sklad1", "Sklad2", Sklad1, Sklad2);
    dvojice("Položka od", "Cislo1", "Cislo2", Cislo1, Cislo2);
    dvojice("Název začíná", "Nazev", nullptr, Nazev, nic);
    // An invalid date formats as empty text, so its field then starts blank.
    Datum1->setText(od.toString(QStringLiteral("dd.MM.yyyy")));
    Datum2->setText(po.toString(QStringLiteral("dd.MM.yyyy")));
    // Each pair gets its own group box as parent, which makes the two buttons exclude each other
    // without touching the other pair. The first of the pair starts checked.
    auto skupina = [&](const char* titulek, const char* t1, const char* t2, QRadioButton*& a, QRadioButton*& b) {
        auto* box = new QGroupBox(txtD9(titulek), this);
        auto* v = new QVBoxLayout(box);
        a = new QRadioButton(txtD9(t1), box);
        b = new QRadioButton(txtD9(t2), box);
        v->addWidget(a);
        v->addWidget(b);
        a->setChecked(true);
        l->addWidget(box);
    };
    skupina("Tisknout", "Výroba po dnech", "Podle položek", rbPoDnech, rbPoPolozkach);
    skupina("Třídit podle", "Čísel položek", "Názvu a popisu", rbCisla, rbNazvy);
    // The buttons exist only after the skupina calls above, so their names cannot be set earlier.
    rbPoDnech->setObjectName(QStringLiteral("rbPoDnech"));
    rbPoPolozkach->setObjectName(QStringLiteral("rbPoPolozkach"));
    rbCisla->setObjectName(QStringLiteral("rbCisla"));
    rbNazvy->setObjectName(QStringLiteral("rbNazvy"));
    auto* tl = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(tl, &QDialogButtonBox::accepted, this, &TFormVD9::accept);
    connect(tl, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(tl);
}

// Each radio pair becomes one flag taken from its second button: poPolozkach false means
// production by days, podleNazvu false means sorting by item numbers.
dennivyroba::PrehledDne TFormVD9::Volba() const
{
    dennivyroba::PrehledDne p;
    p.datum1 = datumD9(Datum1->text());
    p.datum2 = datumD9(Datum2->text());
    p.zakazka1 = Zakazka1->text().trimmed();
    p.zakazka2 = Zakazka2->text().trimmed();
    p.sklad1 = Sklad1->text().trimmed();
    p.sklad2 = Sklad2->text().trimmed();
    p.cislo1 = Cislo1->text().trimmed();
    p.cislo2 = Cislo2->text().trimmed();
    p.nazev = Nazev->text().trimmed();
    p.poPolozkach = rbPoPolozkach->isChecked();
    p.podleNazvu = rbNazvy->isChecked();
    return p;
}

// A text from the check is shown and the dialog stays open with the input kept; an empty text
// means that it may close.
void TFormVD9::accept()
{
    if (const QString z = dennivyroba::KontrolaPrehledu(Volba()); !z.isEmpty()) return ui::ShowMessage(z);
    QDialog::accept();
}
