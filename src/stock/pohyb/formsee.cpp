// The entry of the takings overview with the user's remembered kinds of sale.
#include "stock/pohyb/formsee.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <utility>
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"

namespace {
// The labels hold Czech letters in UTF-8 literals, so they go through fromUtf8; QLatin1String
// would garble them.
QString txtSee(const char* t) { return QString::fromUtf8(t); }

// The per-user keys of the five check boxes, in the order of the boxes.
const char* const KliceSee[] = {"TSKPOKD7TH", "TSKPOKD7TK", "TSKPOKD7TF", "TSKPOKD7TD", "TSKPOKD7UZ"};
} // namespace

// The order of the steps matters. The extra ranges and check boxes are built into Panel1 first,
// then FormCreate runs, then the stored ticks are loaded, which needs all five boxes to exist.
// RadioGroup1Click is called once by hand because QRadioButton::clicked does not fire for a choice
// made in code, and the buttons are connected last.
TFormSEE::TFormSEE(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormSEE"));
    setWindowTitle(txtSee("Přehled tržeb"));
    Label1->setText(txtSee("Datum vystavení"));
    // The items go in before the base's creation, which restores the choices by them.
    RadioGroup1->setItems({txtSee("Přehled dokladů"), txtSee("Přehled DPH"), txtSee("Přehled DPH - součty")});
    RadioGroup2->setItems({txtSee("Faktur"), txtSee("Sklad.dokladů"), txtSee("Data vystavení")});
    auto* g = qobject_cast<QGridLayout*>(Panel1->layout());
    // The next grid row to fill: the ranges start at row 3 and each check box takes the current
    // row and moves it on.
    int radek = 3;
    DatDPH1 = PridejRozsah(radek, txtSee("Datum DPH"), QStringLiteral("DatDPH1"), &DatDPH2, QStringLiteral("DatDPH2"));
    Doklad1 = PridejRozsah(radek, txtSee("Doklad"), QStringLiteral("Doklad1"), &Doklad2, QStringLiteral("Doklad2"));
    Faktura1 = PridejRozsah(radek, txtSee("Faktura"), QStringLiteral("Faktura1"), &Faktura2, QStringLiteral("Faktura2"));
    Zakazka1 = PridejRozsah(radek, txtSee("Pokladní výpis"), QStringLiteral("Zakazka1"), &Zakazka2, QStringLiteral("Zakazka2"));
    auto zaskrtavatko = [&](QCheckBox*& c, const char* jmeno, const QString& text) {
        c = new QCheckBox(text, Panel1);
        c->setObjectName(QLatin1String(jmeno));
        g->addWidget(c, radek++, 0, 1, 3);
    };
    zaskrtavatko(CheckBoxHotove, "CheckBoxHotove", txtSee("Prodej za hotové"));
    zaskrtavatko(CheckBoxKarta, "CheckBoxKarta", txtSee("Prodej na kartu"));
    zaskrtavatko(CheckBoxFaktura, "CheckBoxFaktura", txtSee("Prodej na fakturu"));
    zaskrtavatko(CheckBoxDodList, "CheckBoxDodList", txtSee("Prodej na dodací list"));
    zaskrtavatko(CheckBoxUzel, "CheckBoxUzel",
                 txtSee("Tržby za místní uzel (") + QString::number(TH002.Uzel) + QStringLiteral(")"));
    FormCreate();
    NactiNastaveni();
    RadioGroup1Click();
    for (QRadioButton* r : RadioGroup1->findChildren<QRadioButton*>())
        connect(r, &QRadioButton::clicked, this, [this] { RadioGroup1Click(); });
}

// Box i belongs to KliceSee[i], so this array, the one in UlozNastaveni and the keys must keep the
// same order.
void TFormSEE::NactiNastaveni()
{
    QCheckBox* const boxy[] = {CheckBoxHotove, CheckBoxKarta, CheckBoxFaktura, CheckBoxDodList, CheckBoxUzel};
    for (int i = 0; i < 5; ++i) {
        QString h;
        try {
            h = VratParam(TH002.CU, QLatin1String(KliceSee[i])).trimmed();
        } catch (const std::exception&) {
            h.clear();   // an unreadable value counts as none stored
        }
        // Nothing stored or "A" ticks the box; any other text, such as "N", leaves it unticked.
        boxy[i]->setChecked(h.isEmpty() || h == QLatin1String("A"));
    }
}

// An unticked box is written as "N" and not as an empty text, which NactiNastaveni would read back
// as ticked.
void TFormSEE::UlozNastaveni()
{
    QCheckBox* const boxy[] = {CheckBoxHotove, CheckBoxKarta, CheckBoxFaktura, CheckBoxDodList, CheckBoxUzel};
    for (int i = 0; i < 5; ++i)
        ZapisParam(TH002.CU, QLatin1String(KliceSee[i]), boxy[i]->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
}

// done() later copies the texts of DBEdit1 and DBEdit2 into these same two fields, so the edits
// have to show the new dates before the dialog ends; ObnovEdity therefore follows the Post.
void TFormSEE::NastavDatumy(const QDate& od, const QDate& do_)
{
    HD01->Edit();
    HD01->FieldByName(QStringLiteral("Datum1")).setAsDate(od);
    HD01->FieldByName(QStringLiteral("Datum2")).setAsDate(do_);
    HD01->Post();
    ObnovEdity();
}

// The order can be chosen for items 0 and 1; item 2, the VAT totals, disables it.
void TFormSEE::RadioGroup1Click() { RadioGroup2->setEnabled(RadioGroup1->itemIndex() < 2); }

void TFormSEE::done(int r)
{
    // Any result but Accepted leaves both the record and the stored ticks as they were.
    if (r == QDialog::Accepted && HD01->isActive()) {
        const std::pair<QLineEdit*, const char*> edity[] = {
            {DBEdit1, "Datum1"},   {DBEdit2, "Datum2"},   {DatDPH1, "DatDPH1"},   {DatDPH2, "DatDPH2"},
            {Doklad1, "Doklad1"},  {Doklad2, "Doklad2"},  {Faktura1, "Faktura1"}, {Faktura2, "Faktura2"},
            {Zakazka1, "Zakazka1"}, {Zakazka2, "Zakazka2"}};
        // Each field gets its own Edit and Post, so a text the table refuses costs only that
        // field: if DatDPH1 fails, Cancel drops that change, while Datum1 and Datum2 are already
        // posted and Doklad1 still follows.
        for (const auto& [edit, pole] : edity) {
            HD01->Edit();
            try {
                const MemField f = HD01->FieldByName(QLatin1String(pole));
                if (edit->text().trimmed().isEmpty()) f.Clear();
                else f.setAsString(edit->text().trimmed());
                HD01->Post();
            } catch (const MemTableError&) {
                HD01->Cancel();
            }
        }
        UlozNastaveni();
    }
    // The base comes last, so it closes the dialog with the record already filled.
    TFormHD0::done(r);
}
