/*
 * Builds three input dialogs on a common base that lays out labelled rows of edits and keeps their
 * texts in a process-wide map. Each derived constructor sets its object name, adds its rows
 * through radek, then its own option controls, and places the two buttons last. The object name
 * selects the dialog's entry in the map, so nactiZadani and ulozZadani depend on it being set
 * first. Two dialogs also react to a choice: a picked budget fills range edits, and the kind of
 * inventory decides whether the print choice is open.
 */
#include "accounting/formudrozbory.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>
#include "platform/db/database.h"
#include "accounting/obraty.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formhd0.h"

TFormRozborTisk::TFormRozborTisk(const QString& titulek, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(titulek);
    hlavni_ = new QVBoxLayout(this);
    mrizka_ = new QGridLayout;
    hlavni_->addLayout(mrizka_);
    // The buttons are created and connected here but join no layout; each derived constructor
    // places them with udTlacitka after its own controls, which keeps them at the bottom.
    btnOK = new QPushButton(QStringLiteral("Tisk podle zadání"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormRozborTisk::radek(const QString& popis, const QString& jmeno, bool dve)
{
    mrizka_->addWidget(new QLabel(popis, this), radku_, 0);
    for (int i = 1; i <= (dve ? 2 : 1); ++i) {
        auto* e = new QLineEdit(this);
        // The number is appended even to a single edit: "Datum" with dve gives Datum1 and Datum2,
        // "NazevDO" without it gives NazevDO1. Lookups through pole need the full name.
        e->setObjectName(jmeno + QString::number(i));
        mrizka_->addWidget(e, radku_, i);
    }
    ++radku_;
}

QLineEdit* TFormRozborTisk::pole(const QString& jmeno) const { return findChild<QLineEdit*>(jmeno); }

namespace {
std::map<QString, std::map<QString, QString>>& udZadani()
{
    static std::map<QString, std::map<QString, QString>> z;
    return z;
}
}  // namespace

// Only line edits come back; radio groups, check boxes and the budget combo box keep what the
// constructor gave them. On the first run there is no entry and the edits stay untouched.
void TFormRozborTisk::nactiZadani()
{
    const auto it = udZadani().find(objectName());
    if (it == udZadani().end()) return;
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (const auto h = it->second.find(e->objectName()); h != it->second.end()) e->setText(h->second);
}

void TFormRozborTisk::ulozZadani() const
{
    auto& z = udZadani()[objectName()];
    for (QLineEdit* e : findChildren<QLineEdit*>()) z[e->objectName()] = e->text();
}

namespace {

void udTlacitka(QVBoxLayout* l, QPushButton* a, QPushButton* b)
{
    auto* h = new QHBoxLayout;
    for (QPushButton* x : {a, b}) {
        // Without this, Enter pressed in an edit would click a button, since push buttons in a
        // QDialog are auto-default.
        x->setAutoDefault(false);
        h->addWidget(x);
    }
    l->addLayout(h);
}

}  // namespace

TFormUDS::TFormUDS(QWidget* parent) : TFormRozborTisk(QStringLiteral("Přehled plateb z účtu"), parent)
{
    setObjectName(QStringLiteral("FormUDS"));
    radek(QStringLiteral("Datum"), QStringLiteral("Datum"), true);
    radek(QStringLiteral("Účetní doklad"), QStringLiteral("Doklad"), true);
    radek(QStringLiteral("Faktura"), QStringLiteral("Faktura"), true);
    radek(QStringLiteral("Částka platby Kč"), QStringLiteral("Kc"), true);
    radek(QStringLiteral("Text zaúčtování"), QStringLiteral("NazevDO"), false);
    RadioGroupTisk = new TRadioGroup(QStringLiteral("Tisknout"), this);
    RadioGroupTisk->setItems({QStringLiteral("Přehled podle účtů"), QStringLiteral("Přehled podle období")});
    RadioGroupTisk->setItemIndex(0);
    hlavni_->addWidget(RadioGroupTisk);
    CheckBox261 = new QCheckBox(QStringLiteral("Vynechat peníze na cestě (261xxx)"), this);
    CheckBox261->setChecked(true);
    hlavni_->addWidget(CheckBox261);
    udTlacitka(hlavni_, btnOK, btnKonec);
}

TFormUDW::TFormUDW(QWidget* parent) : TFormRozborTisk(QStringLiteral("Čerpání rozpočtu"), parent)
{
    setObjectName(QStringLiteral("FormUDW"));
    ComboBoxCisR = new QComboBox(this);
    ComboBoxCisR->setObjectName(QStringLiteral("ComboBoxCisR"));
    mrizka_->addWidget(new QLabel(QStringLiteral("Rozpočet"), this), radku_, 0);
    // The combo box takes both edit columns, and radku_ must move on here because this row
    // bypasses radek; otherwise the next row would land on top of it.
    mrizka_->addWidget(ComboBoxCisR, radku_++, 1, 1, 2);
    radek(QStringLiteral("Období"), QStringLiteral("Obdobi"), true);
    radek(QStringLiteral("Účet"), QStringLiteral("Ucet"), true);
    radek(QStringLiteral("Středisko"), QStringLiteral("Stred"), true);
    radek(QStringLiteral("Analytika"), QStringLiteral("Anal"), true);
    radek(QStringLiteral("Výkon"), QStringLiteral("Vykon"), true);
    radek(QStringLiteral("Zakázka"), QStringLiteral("Zakazka"), true);
    RadioGroupTisk = new TRadioGroup(QStringLiteral("Tisknout"), this);
    RadioGroupTisk->setItems({QStringLiteral("Opis rozpočtu"), QStringLiteral("Přehled za podnik"), QStringLiteral("Přehled za střediska")});
    RadioGroupTisk->setItemIndex(1);
    hlavni_->addWidget(RadioGroupTisk);
    udTlacitka(hlavni_, btnOK, btnKonec);
    // Adding the first item to the empty box also changes the index, from -1 to 0, so filling the
    // box after nactiZadani overwrites the restored ranges.
    connect(ComboBoxCisR, &QComboBox::currentIndexChanged, this, [this](int) { ComboBoxCisRChange(); });
}

void TFormUDW::ComboBoxCisRChange()
{
    bool ok = false;
    // The budget number is the first seven characters of the entry, so one starting with "0000012"
    // gives 12. An empty box fails the conversion and leaves the edits alone.
    const int cis = ComboBoxCisR->currentText().left(7).toInt(&ok);
    if (!ok || !DataModule1) return;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        const auto r = obraty::RozsahyRozpoctu(t, cis);
        if (!r) return;
        int i = 0;
        // The names follow the order of the values in r, and pole's result is used unchecked, so
        // both must match the rows made in the constructor. Period, Anal and Vykon edits are not
        // touched.
        for (const char* p : {"Ucet1", "Ucet2", "Stred1", "Stred2", "Zakazka1", "Zakazka2"}) pole(QLatin1String(p))->setText(r->at(i++));
    } catch (const std::exception&) {
        // The ranges stay as they were; the print reads the budget again.
    }
}

TFormUDB::TFormUDB(QWidget* parent) : TFormRozborTisk(QStringLiteral("Saldokonto - inventura účtů"), parent)
{
    setObjectName(QStringLiteral("FormUDB"));
    radek(QStringLiteral("Datum inventury"), QStringLiteral("Datum"), false);
    radek(QStringLiteral("Saldo do období"), QStringLiteral("Obdobi"), false);
    radek(QStringLiteral("Saldokontní účet"), QStringLiteral("Ucet"), true);
    radek(QStringLiteral("Faktura od - do"), QStringLiteral("Faktura"), true);
    radek(QStringLiteral("Název firmy"), QStringLiteral("NazevDO"), false);
    RadioGroupDruh = new TRadioGroup(QStringLiteral("Inventura účtů"), this);
    RadioGroupDruh->setItems({QStringLiteral("Podle faktur"), QStringLiteral("Podle firem"), QStringLiteral("Jedna firma")});
    RadioGroupDruh->setItemIndex(0);
    RadioGroupTisk = new TRadioGroup(QStringLiteral("Tisknout"), this);
    RadioGroupTisk->setItems({QStringLiteral("Inventura účtu"), QStringLiteral("Dopis")});
    RadioGroupTisk->setItemIndex(0);
    RadioGroupTisk->setEnabled(false);
    hlavni_->addWidget(RadioGroupDruh);
    hlavni_->addWidget(RadioGroupTisk);
    udTlacitka(hlavni_, btnOK, btnKonec);
    // findChildren sees only buttons that already exist, so the items must be set before this
    // loop. One change of choice toggles two buttons and runs the handler twice, which does no
    // harm as it reads the current index.
    for (QObject* o : RadioGroupDruh->findChildren<QAbstractButton*>())
        connect(static_cast<QAbstractButton*>(o), &QAbstractButton::toggled, this, [this](bool) { RadioGroup1Click(); });
}

void TFormUDB::RadioGroup1Click()
{
    // Index 2 is "Jedna firma", the one choice that allows "Dopis". Leaving it puts the print
    // choice back to 0 before disabling it, so a disabled group cannot keep the letter selected.
    const bool jedna = RadioGroupDruh->itemIndex() == 2;
    if (!jedna) RadioGroupTisk->setItemIndex(0);
    RadioGroupTisk->setEnabled(jedna);
}
