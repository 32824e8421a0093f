/*
 * Builds the entry dialog for printing the overview of events and turns it into a ZadaniUdalosti.
 * The constructor extends the TFormHD0 panel with ranges and two tick boxes, lets FormCreate
 * restore earlier choices, and then sets the choice of marked events from its argument. Zadani
 * reads the entries back by the names given here.
 */
#include "addresses/formhdn.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include "platform/memtable/memtable.h"

namespace {
QString txtHdn(const char* t) { return QString::fromUtf8(t); }
}   // namespace

TFormHDN::TFormHDN(bool oznaceno, QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormHDN"));
    setWindowTitle(txtHdn("Tisk přehledu událostí"));
    Label1->setText(txtHdn("Datum události"));
    // The items go in before the base's creation, which restores the choices by them.
    RadioGroup1->setTitle(txtHdn("Třídit podle"));
    RadioGroup1->setItems({txtHdn("Datumu zápisu"), txtHdn("Termínu"), txtHdn("Typu události"),
                           txtHdn("Odpov. pracovníků"), txtHdn("Názvu firem")});
    RadioGroup2->setItems({});
    // The tick boxes go straight into the base's grid, so Panel1 must have a QGridLayout; with
    // another layout the cast gives null.
    auto* g = qobject_cast<QGridLayout*>(Panel1->layout());
    int radek = 3;
    Termin1 = PridejRozsah(radek, txtHdn("Termín"), QStringLiteral("Termin1"), &Termin2, QStringLiteral("Termin2"));
    TypU = PridejRozsah(radek, txtHdn("Typ události"), QStringLiteral("TypU"));
    OdpMisto1 = PridejRozsah(radek, txtHdn("Odpovědný pracovník"), QStringLiteral("OdpMisto1"), &OdpMisto2,
                             QStringLiteral("OdpMisto2"));
    NazevDO = PridejRozsah(radek, txtHdn("Firma"), QStringLiteral("NazevDO"));
    // The pointer is taken by reference so that the member itself is set. Each box takes a whole
    // row, three columns wide.
    auto zaskrtavatko = [&](QCheckBox*& c, const char* jmeno, const QString& text) {
        c = new QCheckBox(text, Panel1);
        c->setObjectName(QLatin1String(jmeno));
        g->addWidget(c, radek++, 0, 1, 3);
    };
    zaskrtavatko(CheckOznacene, "CheckOznacene", txtHdn("Vybrat označené"));
    zaskrtavatko(CheckNesplnene, "CheckNesplnene", txtHdn("Jen nesplněné"));
    FormCreate();
    // Placed after FormCreate, so the present state of the marks wins over a restored tick.
    CheckOznacene->setEnabled(oznaceno);
    CheckOznacene->setChecked(oznaceno);
}

tiskyadresare::ZadaniUdalosti TFormHDN::Zadani() const
{
    tiskyadresare::ZadaniUdalosti z;
    z.datum1 = DatumZadani("Datum1");
    z.datum2 = DatumZadani("Datum2");
    z.termin1 = DatumZadani("Termin1");
    z.termin2 = DatumZadani("Termin2");
    z.typ = TextZadani("TypU");
    // An empty or non-numeric entry becomes 0.
    z.odp1 = TextZadani("OdpMisto1").toInt();
    z.odp2 = TextZadani("OdpMisto2").toInt();
    z.nazevDO = TextZadani("NazevDO");
    // A disabled box never counts, even if it is ticked.
    z.jenOznacene = CheckOznacene->isEnabled() && CheckOznacene->isChecked();
    z.jenNesplnene = CheckNesplnene->isChecked();
    // The index follows the order of the items in the constructor, so sorting by the type of event
    // gives 2; no choice counts as 0, the date of entry.
    z.trideni = RadioGroup1->itemIndex() < 0 ? 0 : RadioGroup1->itemIndex();
    return z;
}
