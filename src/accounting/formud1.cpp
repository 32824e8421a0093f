#include "accounting/formud1.h"
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TFormUD1::TFormUD1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUD1"));
    setWindowTitle(QStringLiteral("Zápis účetních dokladů"));
    auto* l = new QVBoxLayout(this);
    struct Tlacitko { const char* text; const char* jmeno; int vysledek; };
    static const Tlacitko tlacitka[] = {
        {"Obecné zúčtování 1", "btnU1", 21}, {"Obecné zúčtování 2", "btnU2", 22},
        {"Obecné zúčtování 3", "btnU3", 23}, {"Bankovní výpisy", "btnBV", 24},
        {"Pokladní doklady", "btnPP", 25},   {"Přijaté faktury", "btnFP", 26},
        {"Vystavené faktury", "btnFV", 27},  {"Konec zápisu (Esc)", "btnKonec", Konec},
    };
    for (const Tlacitko& t : tlacitka) {
        auto* b = new QPushButton(QString::fromUtf8(t.text), this);
        b->setObjectName(QLatin1String(t.jmeno));
        b->setAutoDefault(false);
        const int v = t.vysledek;
        connect(b, &QPushButton::clicked, this, [this, v] { done(v); });
        l->addWidget(b);
    }
}

int TFormUD1::VysledekKlavesy(QChar key)
{
    switch (key.unicode()) {
    case u'1': return 21;
    case u'2': return 22;
    case u'3': return 23;
    case u'B': case u'b': return 24;
    case u'P': case u'p': case u'V': case u'v': return 25;
    case u'Y': case u'y': case u'Z': case u'z': return 26;
    case u'F': case u'f': return 27;
    case 27: return Konec;
    default: return 0;
    }
}

void TFormUD1::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        done(Konec);
        return;
    }
    const QString t = e->text();
    const int v = t.isEmpty() ? 0 : VysledekKlavesy(t.at(0));
    if (v != 0) {
        done(v);
        return;
    }
    QDialog::keyPressEvent(e);
}
