// The entry dialog of the overviews of the orders issued.
#include "stock/objednavkyv/formsed.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <stdexcept>
#include <utility>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"

namespace objv = stock::objednavkyv;

// FormCreate runs when the edits and boxes exist. The defaults come after it, then one call of
// RadioGroup1Click to bring the enabled states in line with the chosen overview, and the signals
// are connected last, so that the set-up does not run the handlers.
TFormSED::TFormSED(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormSED"));
    setWindowTitle(QStringLiteral("Přehled objednávek"));
    Label1->setText(QStringLiteral("Datum vystavení"));
    auto* g = qobject_cast<QGridLayout*>(Panel1->layout());
    int radek = 3;
    Kniha1 = PridejRozsah(radek, QString::fromUtf8("Kniha objednávek"), QStringLiteral("Kniha1"), &Kniha2, QStringLiteral("Kniha2"));
    Doklad1 = PridejRozsah(radek, QString::fromUtf8("Číslo objednávky"), QStringLiteral("Doklad1"), &Doklad2, QStringLiteral("Doklad2"));
    NazevDO = PridejRozsah(radek, QString::fromUtf8("Dodavatel"), QStringLiteral("NazevDO"));
    Sklad1 = PridejRozsah(radek, QString::fromUtf8("Sklad"), QStringLiteral("Sklad1"), &Sklad2, QStringLiteral("Sklad2"));
    Cislo1 = PridejRozsah(radek, QString::fromUtf8("Číslo položky"), QStringLiteral("Cislo1"), &Cislo2, QStringLiteral("Cislo2"));
    Nazev = PridejRozsah(radek, QString::fromUtf8("Název položky"), QStringLiteral("Nazev"));
    Popis = PridejRozsah(radek, QString::fromUtf8("Popis položky"), QStringLiteral("Popis"));
    Termin1 = PridejRozsah(radek, QString::fromUtf8("Termín dodání"), QStringLiteral("Termin1"), &Termin2, QStringLiteral("Termin2"));
    // Sets the member through the reference and goes on with the row counter where the ranges
    // ended.
    auto zaskrtavatko = [&](QCheckBox*& c, const char* jmeno, const char* text) {
        c = new QCheckBox(QString::fromUtf8(text), Panel1);
        c->setObjectName(QLatin1String(jmeno));
        g->addWidget(c, radek++, 0, 1, 3);
    };
    zaskrtavatko(CheckBox1, "CheckBox1", "Pouze nevyřízené");
    zaskrtavatko(CheckBox2, "CheckBox2", "Označené objednávky");
    zaskrtavatko(CheckBox3, "CheckBox3", "Pouze vyřízené");
    zaskrtavatko(CheckBox4, "CheckBox4", "Jen součty");
    zaskrtavatko(CheckBox5, "CheckBox5", "Tisknout ceny a součty");

    RadioGroup1->setItems({QStringLiteral("Přehled objednávek"), QStringLiteral("Statistika objednávek"),
                           QStringLiteral("Vyhodnocení objednávek"), QStringLiteral("Přehled dodávek podle termínu"),
                           QStringLiteral("Přehled podle dodavatelů"), QStringLiteral("Přehled podle dodav. a položek")});
    RadioGroup2->setItems({QStringLiteral("Objednávek"), QStringLiteral("Dodavatelů"), QStringLiteral("Termínu")});
    FormCreate();
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(false);
    RadioGroup1Click();

    // The buttons are looked up after setItems, which gives the group its choices. A change emits
    // toggled twice, for the button going off and for the one coming on; the test lets only the
    // second through.
    for (QRadioButton* r : RadioGroup1->findChildren<QRadioButton*>())
        connect(r, &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto) RadioGroup1Click();
        });
    // clicked comes from the user, not from setChecked, so the two handlers can clear each other's
    // box, and RadioGroup1Click can set both, without setting off a chain.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
}

// Writes one field in its own Edit and Post and then refreshes the edits from the record. A null
// value empties the field, as done for Kniha1 with QVariant(). A closed record or an unknown field
// name is passed over silently.
void TFormSED::NastavPole(const QString& pole, const QVariant& hodnota)
{
    if (!HD01->isActive() || !HD01->hasField(pole)) return;
    HD01->Edit();
    if (hodnota.isNull()) HD01->FieldByName(pole).Clear();
    else HD01->FieldByName(pole).setValue(hodnota);
    HD01->Post();
    ObnovEdity();
}

// Brings the boxes in line with the chosen overview; later lines override earlier ones, so their
// order matters. Choice 3 ends with CheckBox1 ticked and locked, CheckBox3 cleared and locked, and
// CheckBox4 open but cleared. Choices 4 and 5 differ in that CheckBox4 is locked and keeps its
// tick.
void TFormSED::RadioGroup1Click()
{
    const int i = RadioGroup1->itemIndex();
    if (i > 0) CheckBox1->setChecked(false);
    CheckBox1->setEnabled(i == 0);
    CheckBox5->setEnabled(i == 0);
    // Zadani reads this tick without asking whether the box is enabled, so a locked box must not
    // stay ticked.
    if (!CheckBox5->isEnabled()) CheckBox5->setChecked(false);
    RadioGroup2->setEnabled(i != 1);
    if (i >= 3) {
        // The deliveries and the supplier overviews are about what is still to come.
        RadioGroup2->setItemIndex(1);
        CheckBox1->setEnabled(false);
        CheckBox1->setChecked(true);
        CheckBox3->setEnabled(false);
        CheckBox3->setChecked(false);
        CheckBox4->setEnabled(i == 3);
        if (i == 3) CheckBox4->setChecked(false);
    } else {
        CheckBox1->setEnabled(true);
        CheckBox3->setEnabled(true);
        CheckBox4->setEnabled(false);
    }
}

// Ticking one of the pair clears the other, but unticking does not set it: with both clear,
// neither restriction is asked for.
void TFormSED::CheckBox1Click()
{
    if (CheckBox1->isChecked()) CheckBox3->setChecked(false);
}

void TFormSED::CheckBox3Click()
{
    if (CheckBox3->isChecked()) CheckBox1->setChecked(false);
}

// Both accept and reject end here; only an accepted dialog writes its edits to the record.
void TFormSED::done(int r)
{
    // An edit gives its value to the record when it loses the focus; one
    // still being typed in (or filled without ever having it) gives it now.
    if (r == QDialog::Accepted && HD01->isActive()) {
        // Pairs an edit with its field in HD01. A new edit has to be added here too, or a value
        // still being typed in it could be lost.
        const std::pair<QLineEdit*, const char*> edity[] = {
            {DBEdit1, "Datum1"}, {DBEdit2, "Datum2"}, {Kniha1, "Kniha1"},   {Kniha2, "Kniha2"},   {Doklad1, "Doklad1"},
            {Doklad2, "Doklad2"}, {NazevDO, "NazevDO"}, {Sklad1, "Sklad1"}, {Sklad2, "Sklad2"},   {Cislo1, "Cislo1"},
            {Cislo2, "Cislo2"},   {Nazev, "Nazev"},     {Popis, "Popis"},   {Termin1, "Termin1"}, {Termin2, "Termin2"}};
        for (const auto& [edit, pole] : edity) {
            // Each field gets its own Edit and Post, so that Cancel for one bad text does not take
            // back the values already stored.
            HD01->Edit();
            try {
                const MemField f = HD01->FieldByName(QLatin1String(pole));
                if (edit->text().trimmed().isEmpty()) f.Clear();
                else f.setAsString(edit->text().trimmed());
                HD01->Post();
            } catch (const MemTableError&) {
                // a text that is no value of the field leaves the field as it was
                HD01->Cancel();
            }
        }
    }
    // The base comes last, so whatever it does with the record finds the final values.
    TFormHD0::done(r);
}

// Ranges, texts and dates are asked for by the names of the record's fields, the choices and ticks
// straight from the controls. Call it after done() has brought the record up to date and while the
// dialog still exists.
objv::ZadaniPrehleduV TFormSED::Zadani(const QList<int64_t>& oznacene) const
{
    objv::ZadaniPrehleduV z;
    z.tisk = qMax(0, RadioGroup1->itemIndex());
    z.trideni = qMax(0, RadioGroup2->itemIndex());
    z.nevyrizene = CheckBox1->isChecked();
    z.vyrizene = CheckBox3->isChecked();
    // A locked CheckBox4 may still carry a tick from an earlier choice, so it counts only while
    // enabled.
    z.jenSoucty = CheckBox4->isChecked() && CheckBox4->isEnabled();
    z.ceny = CheckBox5->isChecked();
    // With the box clear the list stays empty, whatever orders are marked in the book.
    if (CheckBox2->isChecked()) z.oznacene = oznacene;
    z.datum1 = DatumZadani("Datum1");
    z.datum2 = DatumZadani("Datum2");
    z.kniha1 = TextZadani("Kniha1");
    z.kniha2 = TextZadani("Kniha2");
    z.doklad1 = TextZadani("Doklad1");
    z.doklad2 = TextZadani("Doklad2");
    z.nazevDO = TextZadani("NazevDO");
    z.sklad1 = TextZadani("Sklad1");
    z.sklad2 = TextZadani("Sklad2");
    z.cislo1 = TextZadani("Cislo1");
    z.cislo2 = TextZadani("Cislo2");
    z.nazev = TextZadani("Nazev");
    z.popis = TextZadani("Popis");
    z.termin1 = DatumZadani("Termin1");
    z.termin2 = DatumZadani("Termin2");
    return z;
}

bool TFormSED::PrehledObjednavek(QWidget* rodic, const QList<int64_t>& oznacene, int zpus, int kopie)
{
    objv::ZadaniPrehleduV z;
    {
        TFormSED d(rodic);
        const int rok = TS001.Rok;
        // The default period is the whole year: Rok 2024 gives 1.1.2024 to 31.12.2024.
        d.NastavPole(QStringLiteral("Datum1"), QDate(rok, 1, 1));
        d.NastavPole(QStringLiteral("Datum2"), QDate(rok, 12, 31));
        if (TS002.KnihaVObj > 0) d.NastavPole(QStringLiteral("Kniha1"), int(TS002.KnihaVObj));
        if (Volby.NavrhZasob) {
            // Undoes the book set just above, so with this option no book is preset.
            d.NastavPole(QStringLiteral("Kniha1"), QVariant());
            d.CheckBox5->setChecked(true);
        }
        // With no marked orders the box is locked and clear; with some it is offered already
        // ticked.
        d.CheckBox2->setEnabled(!oznacene.isEmpty());
        d.CheckBox2->setChecked(!oznacene.isEmpty());
        if (SpustDialog(d) != QDialog::Accepted) return false;
        // Copied out while the dialog lives; the reading and printing below do not need it.
        z = d.Zadani(oznacene);
    }
    auto data = std::make_shared<MemTable>(QStringLiteral("DATSESTAVY"));
    bool nalezeno = false;
    try {
        nalezeno = VCteniFirmy([&](db::Transaction& tr) { return objv::NactiPrehledObjednavekV(tr, z, *data); });
    } catch (const std::invalid_argument& e) {
        // This type is derived from std::exception and so has to be caught before it. Its text
        // goes to the user without a log entry. The result is true, since false is kept for a
        // dialog the user ended.
        ui::ShowMessage(QString::fromStdString(e.what()));
        return true;
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        ZapisLog(QStringLiteral("Přehled objednávek: ") + text);
        ui::ShowMessage(text);
        return true;
    }
    if (!nalezeno) {
        ui::ShowMessage(objv::textZadneObjednavkyV);
        return true;
    }
    TiskovaUloha uloha;
    uloha.nazev = objv::SestavaPrehleduV(z);
    // The order counts: the report's name, then TH002.Nazev, then the parameters made from the
    // entry.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str()} + objv::ParametryPrehleduV(z);
    // A bare pointer: the rows belong to data, which holds them until this method returns.
    uloha.radky = data.get();
    // Zero or a negative number of copies becomes one.
    uloha.kopie = qMax(1, kopie);
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
    return true;
}
