// The wage entry's page "Docházka": the attendance program's own tables.
#include "payroll/formm13.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "payroll/dochazkasluzba.h"
#include "payroll/dochazkasystem.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/startup/formh02.h"

namespace {

QString Td13(const char* t) { return QString::fromUtf8(t); }

QString slozkaPrace()
{
    // Empty until the startup window exists. The result goes on as the folder for SouborTabulky
    // and as the start folder of the file dialog.
    return FormH02 ? FormH02->workDir : QString();
}

}   // namespace

void TFormM13::postavDochazku()
{
    TabDochazka = new QWidget(PageControl1);
    TabDochazka->setObjectName(QStringLiteral("TabDochazka"));
    PageControl1->addTab(TabDochazka, Td13("Docházka"));
    auto* l = new QVBoxLayout(TabDochazka);
    auto* horni = new QHBoxLayout;
    RadioGroupA31 = new QGroupBox(Td13("Zobrazit"), TabDochazka);
    RadioGroupA31->setObjectName(QStringLiteral("RadioGroupA31"));
    auto* rl = new QHBoxLayout(RadioGroupA31);
    volbyA31 = new QButtonGroup(RadioGroupA31);
    const QStringList volby = DochazkaSystem::NazvyVoleb();
    // The button's id is its position in NazvyVoleb, and tabulkaDochazky hands that id to
    // TabulkaVolby. The order of the names therefore decides which table a button loads, and
    // inserting a name before position 6 would move "Ostatní" away from the id tested for it.
    for (int i = 0; i < volby.size(); ++i) {
        auto* r = new QRadioButton(volby[i], RadioGroupA31);
        volbyA31->addButton(r, i);
        rl->addWidget(r);
    }
    volbyA31->button(0)->setChecked(true);
    // idClicked comes from the user's click, not from setChecked, so preselecting the first choice
    // loads nothing while the page is being built.
    connect(volbyA31, &QButtonGroup::idClicked, this, [this] { RadioGroupA31Click(); });
    ComboTabulka = new QComboBox(RadioGroupA31);
    ComboTabulka->setObjectName(QStringLiteral("ComboTabulka"));
    ComboTabulka->setEnabled(false);
    ComboTabulka->setToolTip(Td13("Výběr tabulky z databáze docházky"));
    // activated is likewise the user's pick alone, so refilling the list in btnPripojBISClick does
    // not start a load by itself. Under a choice other than 6 the picked name is not in use and
    // nothing is reloaded.
    connect(ComboTabulka, &QComboBox::activated, this, [this] {
        if (volbyA31->checkedId() == 6) RadioGroupA31Click();
    });
    rl->addWidget(ComboTabulka);
    horni->addWidget(RadioGroupA31, 1);
    // b refers to the member pointer itself, so the new button lands in the form's field. The
    // click handler takes klik by value because the parameter is gone once this helper returns.
    auto tlacitko = [&](QPushButton*& b, const char* jmeno, const char* text, void (TFormM13::*klik)()) {
        b = new QPushButton(Td13(text), TabDochazka);
        b->setObjectName(QLatin1String(jmeno));
        connect(b, &QPushButton::clicked, this, [this, klik] { (this->*klik)(); });
        horni->addWidget(b);
    };
    tlacitko(btnPripojBIS, "btnPripojBIS", "Připojit", &TFormM13::btnPripojBISClick);
    tlacitko(btnUlozTabulku, "btnUlozTabulku", "Uložit tabulku", &TFormM13::btnUlozTabulkuClick);
    tlacitko(btnNactiTabulku, "btnNactiTabulku", "Načíst tabulku", &TFormM13::btnNactiTabulkuClick);
    tlacitko(btnUlozFieldDefs, "btnUlozFieldDefs", "Ulož FieldDefs", &TFormM13::btnUlozFieldDefsClick);
    l->addLayout(horni);
    auto mrizka = [&](QTableView*& g, const char* jmeno) {
        g = new QTableView(TabDochazka);
        g->setObjectName(QLatin1String(jmeno));
        l->addWidget(g, 1);
    };
    mrizka(CRDBGrid1, "CRDBGrid1");
    mrizka(CRDBGrid2, "CRDBGrid2");
}

QString TFormM13::tabulkaDochazky() const
{
    // Before the page is built there is no button group, and the first choice stands in.
    const int volba = volbyA31 ? volbyA31->checkedId() : 0;
    // With nothing in the list the text is empty, which RadioGroupA31Click takes as no table to
    // load.
    if (volba == 6) return ComboTabulka->currentText().trimmed();
    return DochazkaSystem::TabulkaVolby(volba);
}

void TFormM13::btnPripojBISClick()
{
    // Cleared before the attempt, so a failed reconnection leaves the page unconnected: choices
    // stop loading and saving the table is refused. The table already in the first grid stays
    // there.
    pripojenoBIS_ = false;
    QString chyba;
    if (!DochazkaSluzba::PripojDochazku(QLatin1String(DochazkaSystem::kSpojeni), chyba)) {
        ui::ErrorBox(chyba);
        return;
    }
    pripojenoBIS_ = true;
    // "Ostatní" offers the tables the attendance database has, never a name typed in
    ComboTabulka->clear();
    ComboTabulka->addItems(DochazkaSystem::Tabulky(QLatin1String(DochazkaSystem::kSpojeni)));
    ComboTabulka->setEnabled(ComboTabulka->count() > 0);
    // The choice already set is loaded at once; the flag has to be true by now or the call would
    // return without loading.
    RadioGroupA31Click();
}

void TFormM13::RadioGroupA31Click()
{
    if (!pripojenoBIS_) return;
    const QString tabulka = tabulkaDochazky();
    if (tabulka.isEmpty()) return;
    QString chyba;
    // The model goes before its dataset is refilled, so the grid does not read rows that are being
    // replaced. The pointer stays null when the load fails, and both save buttons take that as no
    // table loaded.
    delete modelA31_;
    modelA31_ = nullptr;
    if (!DochazkaSystem::NactiTabulku(QLatin1String(DochazkaSystem::kSpojeni), tabulka, ADODataSet1, chyba)) {
        ui::ErrorBox(chyba);
        return;
    }
    // The grid is the model's parent and would delete it with itself; until then the next load
    // deletes it through modelA31_.
    modelA31_ = new MemTableModel(&ADODataSet1, CRDBGrid1);
    modelA31_->setReadOnly(true);
    CRDBGrid1->setModel(modelA31_);
}

void TFormM13::btnUlozTabulkuClick()
{
    if (!pripojenoBIS_) {
        ui::ShowMessage(Td13("Není připojeno k SQL docházky !"));
        return;
    }
    if (!ADODataSet1.isActive() || !modelA31_) {
        ui::ShowMessage(Td13("Tabulka docházky není aktivní !"));
        return;
    }
    const QString soubor = DochazkaSystem::SouborTabulky(slozkaPrace(), tabulkaDochazky());
    QString chyba;
    // An empty file name skips the write and leaves chyba empty, so the general message is shown
    // instead of the service's.
    if (soubor.isEmpty() || !DochazkaSystem::UlozTabulku(ADODataSet1, soubor, chyba)) {
        ui::ErrorBox(chyba.isEmpty() ? Td13("Tabulku docházky nelze uložit !") : chyba);
        return;
    }
    ui::ShowMessage(Td13("Tabulka docházky byla uložena do ") + soubor + QStringLiteral(" !"));
}

void TFormM13::btnNactiTabulkuClick()
{
    const QString soubor = DochazkaSystem::SouborTabulky(slozkaPrace(), tabulkaDochazky());
    QString chyba;
    // The kept table has its own dataset and the second grid, so the table loaded over the
    // connection stays visible above it. As with the first grid, the old model is dropped before
    // DatA32 is refilled.
    delete modelA32_;
    modelA32_ = nullptr;
    if (soubor.isEmpty() || !DochazkaSystem::NactiUlozenou(soubor, DatA32, chyba)) {
        ui::ErrorBox(chyba.isEmpty() ? Td13("Zvolte tabulku docházky !") : chyba);
        return;
    }
    modelA32_ = new MemTableModel(&DatA32, CRDBGrid2);
    modelA32_->setReadOnly(true);
    CRDBGrid2->setModel(modelA32_);
}

void TFormM13::btnUlozFieldDefsClick()
{
    // The loaded dataset is enough here; the connection flag is not asked, because the field list
    // comes from ADODataSet1 in memory.
    if (!ADODataSet1.isActive() || !modelA31_) {
        ui::ShowMessage(Td13("Tabulka docházky není aktivní !"));
        return;
    }
    const QString soubor = ui::ChooseFile(Td13("Definice polí tabulky docházky"), slozkaPrace(),
                                          Td13("Textové soubory (*.txt)"), true);
    // No file name chosen ends the action without a message.
    if (soubor.trimmed().isEmpty()) return;
    QString chyba;
    if (!DochazkaSystem::ZapisDefinice(DochazkaSystem::DefinicePoli(ADODataSet1), soubor, chyba)) {
        ui::ErrorBox(chyba);
        return;
    }
    ui::ShowMessage(Td13("Definice polí byly zapsány do ") + soubor + QStringLiteral(" !"));
}
