/*
 * Builds the dialog with the conditions of the stock listing on top of the panel, date edits and
 * radio groups of TFormHD0, and hands the entries over in one structure. The constructor lays out
 * the rows, sets the presets and only then connects the rules between the check boxes, so the
 * presets do not set the rules off. From then on the boxes' toggled signals keep the choices
 * consistent. volby() reads the widgets and changes nothing in the dialog; a number or date it
 * cannot read becomes a default instead of being reported.
 */
#include "stock/karty/formsdd.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "platform/memtable/memtable.h"
#include "platform/format.h"
#include "platform/programtime.h"

namespace {

// Blank or unreadable text gives an invalid QDate, so the result itself tells whether there was a
// date.
QDate datumSdd(const QString& t) { return format::strToDate(t.trimmed()).value_or(QDate()); }

// Returns jinak for blank text as well as for anything toInt() rejects: with jinak 30, "45" gives
// 45, while "" and "4x" give 30.
int cisloSdd(const QString& t, int jinak)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : jinak;
}

}   // namespace

TFormSDD::TFormSDD(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormSDD"));
    setWindowTitle(QStringLiteral("Tisk stavu zásob"));
    Label1->setText(QStringLiteral("Datum pohybu"));
    RadioGroup1->setTitle(QStringLiteral("Třídit podle"));
    RadioGroup1->setItems({QStringLiteral("Sklad, Číslo"), QStringLiteral("Sklad, Název, Číslo"),
                           QStringLiteral("Sklad, Název, Popis"), QStringLiteral("Sklad, Prod.cena s DPH")});
    RadioGroup2->setTitle(QStringLiteral("Zobrazit ceny"));
    RadioGroup2->setItems({QStringLiteral("Pořízení"), QStringLiteral("Prodejní bez DPH"), QStringLiteral("Prodejní s DPH")});
    btnTisk->setText(QStringLiteral("Tisk podle zadání"));
    // Each use starts from the presets: nothing is offered from an earlier one.
    btnNacti->hide();
    auto* g = qobject_cast<QGridLayout*>(Panel1->layout());
    // the order and the prices side by side
    g->removeWidget(RadioGroup1);
    g->removeWidget(RadioGroup2);
    auto* skupiny = new QHBoxLayout;
    skupiny->addWidget(RadioGroup1);
    skupiny->addWidget(RadioGroup2);
    g->addLayout(skupiny, 1, 0, 1, 3);
    int radek = 3;
    EditSklad1 = PridejRozsah(radek, QStringLiteral("Sklad"), QStringLiteral("Sklad1"), &EditSklad2, QStringLiteral("Sklad2"));
    EditCislo1 = PridejRozsah(radek, QStringLiteral("Číslo položky"), QStringLiteral("Cislo1"), &EditCislo2,
                              QStringLiteral("Cislo2"));
    EditNazev = PridejRozsah(radek, QStringLiteral("Název položky"), QStringLiteral("Nazev"));
    EditSK1 = PridejRozsah(radek, QStringLiteral("Účetní skupina"), QStringLiteral("SK1"), &EditSK2, QStringLiteral("SK2"));
    EditStat1 = PridejRozsah(radek, QStringLiteral("Statist. skupina 1"), QStringLiteral("Stat1"));
    EditStat2 = PridejRozsah(radek, QStringLiteral("Statist. skupina 2"), QStringLiteral("Stat2"));
    EditStat3 = PridejRozsah(radek, QStringLiteral("Statist. skupina 3"), QStringLiteral("Stat3"));
    EditDatum = PridejRozsah(radek, QStringLiteral("Stav zásob ke dni"), QStringLiteral("Datum"));
    EditNazevDO = PridejRozsah(radek, QStringLiteral("Dodavatel"), QStringLiteral("NazevDO"));
    EditDnyObratu = PridejRozsah(radek, QStringLiteral("Doba obratu (dny)"), QStringLiteral("DnyObratu"));
    for (QLineEdit* e : {EditCislo1, EditCislo2, EditNazev}) e->setMaxLength(15);
    for (QLineEdit* e : {EditSK1, EditSK2}) e->setMaxLength(2);
    for (QLineEdit* e : {EditStat1, EditStat2, EditStat3}) e->setMaxLength(100);
    for (QLineEdit* e : {EditSklad1, EditSklad2, EditDnyObratu}) e->setMaxLength(5);
    EditNazevDO->setMaxLength(40);
    EditDatum->setMaxLength(10);
    // Upper-cases while the user types. setText() emits textChanged but not textEdited, so the
    // handler does not call itself; it also moves the cursor to the end, so without restoring the
    // position, typing in the middle of a text would jump.
    for (QLineEdit* e : {EditCislo1, EditCislo2, EditStat1, EditStat2, EditStat3})
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const int k = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(k);
        });
    // The choices stand in two columns: one above another they made the
    // dialog taller than a 1280 × 1024 screen, its buttons below the edge.
    auto* volby = new QGridLayout;
    g->addLayout(volby, radek++, 0, 1, 3);
    int vr = 0, vs = 0;
    // Fills the two columns from left to right and wraps after the second. c is a reference to the
    // member pointer, so one call creates, names and stores the box; the order of the calls is the
    // order on the screen.
    const auto box = [&](QCheckBox*& c, const char* jmeno, const QString& text) {
        c = new QCheckBox(text, Panel1);
        c->setObjectName(QLatin1String(jmeno));
        volby->addWidget(c, vr, vs);
        if (++vs == 2) {
            vs = 0;
            ++vr;
        }
    };
    // A heading takes a whole row, so a half-filled row is closed first. After the three boxes
    // under the first heading, vr is 2 and vs is 1: the second heading goes to row 3 and its boxes
    // start at row 4.
    const auto nadpis = [&](const QString& text) {
        if (vs != 0) ++vr;
        vs = 0;
        volby->addWidget(new QLabel(text, Panel1), vr++, 0, 1, 2);
    };
    nadpis(QStringLiteral("Vybrat pro tisk"));
    box(CheckBoxOznacene, "CheckBoxOznacene", QStringLiteral("Označené karty"));
    box(CheckBoxNenulove, "CheckBoxNenulove", QStringLiteral("Pouze nenulové karty"));
    box(CheckBoxMinusove, "CheckBoxMinusove", QStringLiteral("Karty s mínusovým stavem"));
    nadpis(QStringLiteral("Inventurní seznamy"));
    box(CheckBoxInventura, "CheckBoxInventura", QStringLiteral("Tisknout inventurní seznam"));
    box(CheckBoxZustatky, "CheckBoxZustatky", QStringLiteral("Tisknout zůstatky"));
    box(CheckBoxCeny, "CheckBoxCeny", QStringLiteral("Tisknout ceny"));
    box(CheckBoxExportCSV, "CheckBoxExportCSV", QStringLiteral("Export obratu zásob do CSV souboru"));
    box(CheckBoxSpotrebniDan, "CheckBoxSpotrebniDan", QStringLiteral("Stav zásob s vyčíslením spotřební daně"));
    box(CheckBoxPrirazka, "CheckBoxPrirazka", QStringLiteral("Stav zásob s vyčíslením přirážky k průměrné ceně"));
    box(CheckBoxEvidCisla, "CheckBoxEvidCisla", QStringLiteral("Tisk včetně výrobních - evidenčních čísel"));
    box(CheckBoxPoznamka, "CheckBoxPoznamka", QStringLiteral("Tisk včetně poznámky z položky"));
    box(CheckBoxDodavatele, "CheckBoxDodavatele", QStringLiteral("Stav zásob podle dodavatelů"));
    box(CheckBoxJenSoucty, "CheckBoxJenSoucty", QStringLiteral("Jen součty podle dodavatelů"));
    box(CheckBoxObrat, "CheckBoxObrat", QStringLiteral("Stavy s vyhodnocením obratu"));
    box(CheckBoxHmotnost, "CheckBoxHmotnost", QStringLiteral("Stav zásob s vyčíslením hmotnosti"));
    FormCreate();
    // The presets of every use.
    RadioGroup1->setItemIndex(0);
    RadioGroup2->setItemIndex(0);
    // No movement dates unless the user gives them.
    HD01->Edit();
    HD01->FieldByName(QStringLiteral("Datum1")).Clear();
    HD01->FieldByName(QStringLiteral("Datum2")).Clear();
    HD01->Post();
    // volby() takes the movement dates from the text of the edits, not from HD01, so the edits
    // have to follow the cleared record.
    ObnovEdity();
    // No rule is connected yet, so this triggers none, and the three dependent boxes are disabled
    // by hand below.
    for (QCheckBox* c : findChildren<QCheckBox*>()) c->setChecked(false);
    CheckBoxZustatky->setEnabled(false);
    CheckBoxCeny->setEnabled(false);
    CheckBoxJenSoucty->setEnabled(false);
    propojVolby();
}

// The rules between the choices: which exclude, offer or fix another.
void TFormSDD::propojVolby()
{
    // The non-zero and the negative cards exclude each other.
    connect(CheckBoxNenulove, &QCheckBox::toggled, this, [this](bool b) { if (b) CheckBoxMinusove->setChecked(false); });
    // Unticking the other box emits toggled(false), which its handler ignores, so the two do not
    // chase each other; both may stay unticked.
    connect(CheckBoxMinusove, &QCheckBox::toggled, this, [this](bool b) { if (b) CheckBoxNenulove->setChecked(false); });
    // The inventory list offers its balances and prices, both as the list itself.
    connect(CheckBoxInventura, &QCheckBox::toggled, this, [this](bool b) {
        for (QCheckBox* c : {CheckBoxZustatky, CheckBoxCeny}) {
            // Unticking the list clears both boxes too, so no choice lingers in a disabled box.
            // While the list is ticked, each can be unticked by itself.
            c->setEnabled(b);
            c->setChecked(b);
        }
    });
    // The excise duty is of the stock at purchase prices, never an inventory list.
    connect(CheckBoxSpotrebniDan, &QCheckBox::toggled, this, [this](bool b) {
        if (b) RadioGroup2->setItemIndex(0);
        urciCeny();
        CheckBoxInventura->setEnabled(!b);
        // If the list was ticked, this runs the inventory rule above, which clears and disables
        // its balances and prices as well.
        if (b) CheckBoxInventura->setChecked(false);
    });
    // The mark-up is computed as of a day over the average purchase price, and ordered by itself.
    connect(CheckBoxPrirazka, &QCheckBox::toggled, this, [this](bool b) {
        if (b) {
            // Only a blank date is filled; a day already typed stays, and the filled one remains
            // when the box is unticked.
            if (EditDatum->text().trimmed().isEmpty())
                EditDatum->setText(programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
            // -1 leaves no order selected. volby() passes that -1 on as it is, whereas for the
            // prices it turns -1 into the first choice.
            RadioGroup1->setItemIndex(-1);
            RadioGroup2->setItemIndex(0);
        }
        urciCeny();
    });
    connect(CheckBoxDodavatele, &QCheckBox::toggled, this, [this](bool b) {
        CheckBoxJenSoucty->setEnabled(b);
        if (!b) CheckBoxJenSoucty->setChecked(false);
    });
}

// Looks at both boxes rather than at the one just toggled: unticking the excise duty while the
// mark-up is still ticked must leave the price choice locked.
void TFormSDD::urciCeny()
{
    RadioGroup2->setEnabled(!CheckBoxSpotrebniDan->isChecked() && !CheckBoxPrirazka->isChecked());
}

void TFormSDD::volby(stock::VolbyTiskuStavu& v) const
{
    v.exportObratu = CheckBoxExportCSV->isChecked();
    v.evidCisla = CheckBoxEvidCisla->isChecked();
    stock::ZadaniStavuKeDni& z = v.z;
    v.sklad1Text = EditSklad1->text();
    v.sklad2Text = EditSklad2->text();
    // A blank or unreadable warehouse becomes 0; the text kept beside it still shows which of the
    // two it was.
    z.sklad1 = cisloSdd(v.sklad1Text, 0);
    z.sklad2 = cisloSdd(v.sklad2Text, 0);
    z.cislo1 = EditCislo1->text().trimmed().toUpper();
    z.cislo2 = EditCislo2->text().trimmed().toUpper();
    z.nazev = EditNazev->text().trimmed().toUpper();
    z.sk1 = EditSK1->text().trimmed().toUpper();
    z.sk2 = EditSK2->text().trimmed().toUpper();
    v.stat1Text = EditStat1->text();
    v.stat2Text = EditStat2->text();
    v.stat3Text = EditStat3->text();
    z.stat1 = v.stat1Text.trimmed().toUpper();
    z.stat2 = v.stat2Text.trimmed().toUpper();
    z.stat3 = v.stat3Text.trimmed().toUpper();
    z.dodavatel = EditNazevDO->text().trimmed().toUpper();
    z.pohybOd = datumSdd(DBEdit1->text());
    z.pohybDo = datumSdd(DBEdit2->text());
    v.datumText = EditDatum->text().trimmed();
    z.keDni = datumSdd(v.datumText);
    // 0 when the turnover is not wanted, whatever the days field holds; when it is wanted and the
    // field is blank or unreadable, 30.
    z.dnyObratu = CheckBoxObrat->isChecked() ? cisloSdd(EditDnyObratu->text(), 30) : 0;
    v.trideni = RadioGroup1->itemIndex();
    v.ceny = qMax(0, RadioGroup2->itemIndex());
    v.oznacene = CheckBoxOznacene->isChecked();
    z.jenNenulove = CheckBoxNenulove->isChecked();
    z.jenMinusove = CheckBoxMinusove->isChecked();
    v.inventura = CheckBoxInventura->isChecked();
    v.zustatky = CheckBoxZustatky->isChecked();
    v.tiskCen = CheckBoxCeny->isChecked();
    v.spotrebniDan = CheckBoxSpotrebniDan->isChecked();
    v.prirazka = CheckBoxPrirazka->isChecked();
    z.prirazka = v.prirazka;
    v.hmotnost = CheckBoxHmotnost->isChecked();
    v.poznamka = CheckBoxPoznamka->isChecked();
    v.podleDodavatelu = CheckBoxDodavatele->isChecked();
    v.jenSouctyDodavatelu = v.podleDodavatelu && CheckBoxJenSoucty->isChecked();
}

void TFormSDD::showEvent(QShowEvent* e)
{
    TFormHD0::showEvent(e);
    EditSklad1->setFocus();
}
