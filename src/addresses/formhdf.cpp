/*
 * Builds the dialog that picks firms by stock movement and turns its edits into a ZadaniPohybu.
 * The constructor adds rows to the TFormHD0 frame, runs FormCreate and then settles the radio
 * groups. The source chosen in RadioGroup2 steers both RadioGroup2Click, which greys edits out,
 * and Zadani, which decides what is read.
 */
#include "addresses/formhdf.h"
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QString txtHdf(const char* t) { return QString::fromUtf8(t); }
}   // namespace

TFormHDF::TFormHDF(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormHDF"));
    setWindowTitle(txtHdf("Výběr firem podle pohybu zásob"));
    Label1->setText(txtHdf("Datum"));
    RadioGroup1->setTitle(txtHdf("Značky"));
    RadioGroup1->setItems({txtHdf("Přidat"), txtHdf("Přepsat"), txtHdf("Zrušit")});
    RadioGroup2->setTitle(txtHdf("Vybrat podle"));
    RadioGroup2->setItems({txtHdf("Skladových dokladů"), txtHdf("Přijatých faktur"), txtHdf("Vystavených faktur")});
    int radek = 3;
    DP1 = PridejRozsah(radek, txtHdf("Druh pohybu"), QStringLiteral("DP1"), &DP2, QStringLiteral("DP2"));
    Sklad1 = PridejRozsah(radek, txtHdf("Sklad"), QStringLiteral("Sklad1"), &Sklad2, QStringLiteral("Sklad2"));
    Cislo1 = PridejRozsah(radek, txtHdf("Číslo položky"), QStringLiteral("Cislo1"), &Cislo2, QStringLiteral("Cislo2"));
    Nazev = PridejRozsah(radek, txtHdf("Název položky"), QStringLiteral("Nazev"));
    DatSplat1 = PridejRozsah(radek, txtHdf("Období bez pohybu"), QStringLiteral("DatSplat1"), &DatSplat2,
                             QStringLiteral("DatSplat2"));
    // The rows and radio items have to exist by now, because the base's creation restores earlier
    // choices into them.
    FormCreate();
    btnTisk->setText(txtHdf("Vybrat podle zadání"));
    // Set after FormCreate, so the dialog opens on adding marks whatever was restored. The source
    // keeps its restored choice and falls back to 0 when none is set.
    RadioGroup1->setItemIndex(0);
    if (RadioGroup2->itemIndex() < 0) RadioGroup2->setItemIndex(0);
    // One change toggles two buttons, so the handler runs twice; it works from itemIndex alone, so
    // the repeat changes nothing.
    for (QAbstractButton* b : RadioGroup2->findChildren<QAbstractButton*>())
        connect(b, &QAbstractButton::toggled, this, [this] { RadioGroup2Click(); });
    RadioGroup2Click();
}

void TFormHDF::RadioGroup2Click()
{
    const bool sklad = RadioGroup2->itemIndex() <= 0;
    for (QLineEdit* e : {DP1, DP2, Sklad1, Sklad2}) e->setEnabled(sklad);
    // The labels are found by caption, so these texts must stay the same as in the constructor.
    for (QLabel* l : Panel1->findChildren<QLabel*>())
        if (l->text() == txtHdf("Druh pohybu") || l->text() == txtHdf("Sklad")) l->setEnabled(sklad);
}

int TFormHDF::Znacky() const { return RadioGroup1->itemIndex() < 0 ? 0 : RadioGroup1->itemIndex(); }

prikazyadresare::ZadaniPohybu TFormHDF::Zadani() const
{
    prikazyadresare::ZadaniPohybu z;
    z.zdroj = RadioGroup2->itemIndex() < 0 ? 0 : RadioGroup2->itemIndex();
    z.datum1 = DatumZadani("Datum1");
    z.datum2 = DatumZadani("Datum2");
    // For invoices these fields keep the struct's defaults, so text left in the disabled edits has
    // no effect.
    if (z.zdroj == 0) {
        z.dp1 = TextZadani("DP1");
        z.dp2 = TextZadani("DP2");
        z.sklad1 = TextZadani("Sklad1").toInt();
        z.sklad2 = TextZadani("Sklad2").toInt();
        z.bezPohybu1 = DatumZadani("DatSplat1");
        z.bezPohybu2 = DatumZadani("DatSplat2");
    }
    z.cislo1 = TextZadani("Cislo1");
    z.cislo2 = TextZadani("Cislo2");
    z.nazev = TextZadani("Nazev");
    return z;
}
