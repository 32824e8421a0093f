// The options dialog of the evaluations of the orders received.
#include "stock/objednavky/formsei.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <utility>
#include "platform/memtable/memtable.h"

namespace obj = stock::objednavky;

namespace {

// Extends the print-input dialog with the filters of the order evaluations and turns them into one
// request. The record HD01 stands between the edits and the request: NastavPole() puts values into
// it, done() copies the texts of the edits into it on acceptance, and Zadani() reads it. The calls
// therefore go in this order: construct, Nastav() for one evaluation, show, Zadani(). Which
// widgets Nastav() hides also decides what Zadani() hands over.
const MemFieldSpec kPoleSEI[] = {
    {"KodOZ1", MemFieldType::String, 20},
    {"KodOZ2", MemFieldType::String, 20},
    {"NazevDod", MemFieldType::String, 40},
};

// Finds the caption of an edit by its place, column 0 of the same grid row. The edit must be a
// direct item of the grid layout of its parent. The result is null when that cell is empty or
// holds something other than a label.
QLabel* popisekRadku(QLineEdit* e)
{
    auto* g = qobject_cast<QGridLayout*>(e->parentWidget()->layout());
    int r = 0, c = 0, rs = 0, cs = 0;
    g->getItemPosition(g->indexOf(e), &r, &c, &rs, &cs);
    QLayoutItem* i = g->itemAtPosition(r, 0);
    return i ? qobject_cast<QLabel*>(i->widget()) : nullptr;
}

} // namespace

TFormSEI::TFormSEI(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormSEI"));
    // done(), NastavPole() and Zadani() reach the fields by name, so a name changed in the table
    // above has to be changed there too.
    HD01->addFields(kPoleSEI);
    Label1->setText(QStringLiteral("Datum objednání"));
    auto* g = qobject_cast<QGridLayout*>(Panel1->layout());
    int radek = 3;
    DatSplat1 = PridejRozsah(radek, QStringLiteral("Termín dodání"), QStringLiteral("DatSplat1"), &DatSplat2,
                             QStringLiteral("DatSplat2"));
    NazevDO = PridejRozsah(radek, QStringLiteral("Název odběratele"), QStringLiteral("NazevDO"));
    KodOZ1 = PridejRozsah(radek, QStringLiteral("Obchodní zástupce"), QStringLiteral("KodOZ1"), &KodOZ2, QStringLiteral("KodOZ2"));
    Cislo1 = PridejRozsah(radek, QStringLiteral("Číslo položky"), QStringLiteral("Cislo1"), &Cislo2, QStringLiteral("Cislo2"));
    Nazev = PridejRozsah(radek, QStringLiteral("Název položky"), QStringLiteral("Nazev"));
    Popis = PridejRozsah(radek, QStringLiteral("Popis položky"), QStringLiteral("Popis"));
    Sklad1 = PridejRozsah(radek, QStringLiteral("Sklad od - do"), QStringLiteral("Sklad1"), &Sklad2, QStringLiteral("Sklad2"));
    NazevDod = PridejRozsah(radek, QStringLiteral("Název dodavatele"), QStringLiteral("NazevDod"));
    // PridejRozsah() hands back the edits alone; the captions are looked up so that Nastav() can
    // hide them together with their edits.
    popisSkladu_ = popisekRadku(Sklad1);
    popisDodavatele_ = popisekRadku(NazevDod);
    CheckBox1 = new QCheckBox(QStringLiteral("Označené objednávky"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    g->addWidget(CheckBox1, radek++, 0, 1, 3);
    CheckBox2 = new QCheckBox(QStringLiteral("Tisknout i vyřízené"), Panel1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    g->addWidget(CheckBox2, radek++, 0, 1, 3);
    RadioGroup1->setTitle(QStringLiteral("Vyhodnotit podle"));
    // The position of a text is the value that Zadani() passes on as `volba`, for example 2 for
    // "Sortimentu". Reordering the texts changes the meaning of the request.
    RadioGroup1->setItems({QStringLiteral("Odběratelů"), QStringLiteral("Obchodních zástupců"), QStringLiteral("Sortimentu"),
                           QStringLiteral("Objednávek odběratelů")});
    RadioGroup2->setTitle(QStringLiteral("Položky třídit podle"));
    RadioGroup2->setItems({QStringLiteral("Čísel položek"), QStringLiteral("Názvu a popisu"), QStringLiteral("Polohy ve skladě")});
    FormCreate();
}

// Meant for a freshly built dialog, once. Each case changes only what differs from the
// constructor's state, so a second call for another evaluation could keep the title, items or
// hidden group of the first.
void TFormSEI::Nastav(obj::Vyhodnoceni v, bool oznaceno, const QDate& rok1, const QDate& rok2)
{
    using V = obj::Vyhodnoceni;
    const bool coObjednat = v == V::CoObjednat;
    for (QWidget* w : std::initializer_list<QWidget*>{Sklad1, Sklad2, NazevDod, popisSkladu_, popisDodavatele_})
        if (w) w->setVisible(coObjednat);
    CheckBox2->setVisible(v == V::Nevyrizene);
    // With nothing marked the box is both disabled and unticked, so the user cannot ask for an
    // empty selection.
    CheckBox1->setEnabled(oznaceno);
    CheckBox1->setChecked(oznaceno);
    switch (v) {
    case V::Nevyrizene:
        setWindowTitle(QStringLiteral("Přehled nevyřízených objednávek"));
        // A null value clears the field, so this evaluation opens with both order dates empty;
        // those by representative and of sales open with the stock year.
        NastavPole(QStringLiteral("Datum1"), QVariant());
        NastavPole(QStringLiteral("Datum2"), QVariant());
        break;
    case V::CoObjednat:
        setWindowTitle(QStringLiteral("Přehled co je nutno objednat"));
        RadioGroup1->setTitle(QStringLiteral("Způsob vyhodnocení"));
        RadioGroup1->setItems({QStringLiteral("Souhrn položek"), QStringLiteral("Podrobný přehled"), QStringLiteral("Podle dodavatelů")});
        RadioGroup1->setItemIndex(0);
        NastavPole(QStringLiteral("Datum1"), QVariant());
        NastavPole(QStringLiteral("Datum2"), QVariant());
        break;
    case V::PodleOZ:
        setWindowTitle(QStringLiteral("Vyhodnocení objednávek"));
        RadioGroup1->setTitle(QStringLiteral("Způsob vyhodnocení"));
        RadioGroup1->setItems({QStringLiteral("Podle obch.zástupců")});
        RadioGroup1->setItemIndex(0);
        // There is nothing to sort by here; Zadani() takes the hidden group as 0.
        RadioGroup2->setVisible(false);
        NastavPole(QStringLiteral("Datum1"), rok1);
        NastavPole(QStringLiteral("Datum2"), rok2);
        break;
    case V::Prodej:
        setWindowTitle(QStringLiteral("Vyhodnocení prodeje objednávek"));
        Label1->setText(QStringLiteral("Datum prodeje"));
        RadioGroup1->setTitle(QStringLiteral("Způsob vyhodnocení"));
        RadioGroup1->setItems({QStringLiteral("Podle objednávek"), QStringLiteral("Podle odběratelů")});
        RadioGroup1->setItemIndex(0);
        RadioGroup2->setItems({QStringLiteral("Objednávek"), QStringLiteral("Odběratelů")});
        RadioGroup2->setItemIndex(0);
        RadioGroup2->setVisible(true);
        NastavPole(QStringLiteral("Datum1"), rok1);
        NastavPole(QStringLiteral("Datum2"), rok2);
        break;
    }
}

void TFormSEI::NastavPole(const QString& pole, const QVariant& hodnota)
{
    // A closed record or an unknown field name is passed over silently, so a misspelt name shows
    // up only as a value that was not set.
    if (!HD01->isActive() || !HD01->hasField(pole)) return;
    HD01->Edit();
    if (hodnota.isNull()) HD01->FieldByName(pole).Clear();
    else HD01->FieldByName(pole).setValue(hodnota);
    HD01->Post();
    // The edits have to show the new value, because done() later writes their texts into the
    // record and an old text would overwrite what was set here.
    ObnovEdity();
}

void TFormSEI::done(int r)
{
    // An edit gives its value to the record when it loses the focus; the one
    // still being typed in gives it now.
    if (r == QDialog::Accepted && HD01->isActive()) {
        const std::pair<QLineEdit*, const char*> edity[] = {
            {DBEdit1, "Datum1"}, {DBEdit2, "Datum2"}, {DatSplat1, "DatSplat1"}, {DatSplat2, "DatSplat2"},
            {NazevDO, "NazevDO"}, {KodOZ1, "KodOZ1"}, {KodOZ2, "KodOZ2"},     {Cislo1, "Cislo1"},
            {Cislo2, "Cislo2"},   {Nazev, "Nazev"},   {Popis, "Popis"},       {Sklad1, "Sklad1"},
            {Sklad2, "Sklad2"},   {NazevDod, "NazevDod"}};
        for (const auto& [edit, pole] : edity) {
            // Each field gets its own Edit() and Post(), so a text that does not fit, such as
            // letters in a date, costs only that one field and the others are kept.
            HD01->Edit();
            try {
                const MemField f = HD01->FieldByName(QLatin1String(pole));
                // An emptied edit clears the field, which lets the user remove a date that
                // Nastav() has filled in.
                if (edit->text().trimmed().isEmpty()) f.Clear();
                else f.setAsString(edit->text().trimmed());
                HD01->Post();
            } catch (const MemTableError&) {
                // a text that is no value of the field leaves the field as it was
                HD01->Cancel();
            }
        }
    }
    // The base closes the dialog only after the record is filled, so a caller that sees Accepted
    // can read it through Zadani().
    TFormHD0::done(r);
}

obj::ZadaniVyhodnoceni TFormSEI::Zadani(const QList<int64_t>& oznacene) const
{
    obj::ZadaniVyhodnoceni z;
    // With no button chosen the index is negative and counts as the first way, 0.
    z.volba = qMax(0, RadioGroup1->itemIndex());
    // isHidden() tells whether the group itself was hidden. isVisible() would not do, since it is
    // false for all the widgets once the dialog has closed, which is when TiskVyhodnoceni() calls
    // this.
    z.trideni = RadioGroup2->isHidden() ? 0 : qMax(0, RadioGroup2->itemIndex());
    z.vcetneVyrizenych = CheckBox2->isChecked();
    // Otherwise the list in the request stays empty, even when the book has marked rows.
    if (CheckBox1->isChecked()) z.oznacene = oznacene;
    z.datum1 = DatumZadani("Datum1");
    z.datum2 = DatumZadani("Datum2");
    z.termin1 = DatumZadani("DatSplat1");
    z.termin2 = DatumZadani("DatSplat2");
    z.nazevDO = TextZadani("NazevDO");
    z.kodOZ1 = TextZadani("KodOZ1");
    z.kodOZ2 = TextZadani("KodOZ2");
    z.cislo1 = TextZadani("Cislo1");
    z.cislo2 = TextZadani("Cislo2");
    z.nazev = TextZadani("Nazev");
    z.popis = TextZadani("Popis");
    // Sklad1 stands for all three edits here, because Nastav() shows or hides them together;
    // outside CoObjednat these limits stay unset.
    if (!Sklad1->isHidden()) {
        z.sklad1 = TextZadani("Sklad1");
        z.sklad2 = TextZadani("Sklad2");
        z.nazevDod = TextZadani("NazevDod");
    }
    return z;
}
