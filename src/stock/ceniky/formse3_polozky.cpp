// The page "Import položek" of the price-list import: the prepared lines in
// their grid and views, the preparation and the write. The service prepares
// and writes; the window reads the pickers and tells the outcome.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "stock/ceniky/formse3.h"
#include "stock/ceniky/importpolozek.h"
#include "stock/sluzby/chyba.h"

namespace cen = stock::ceniky;

// Builds the lower part of the item page and, with it, the parts both pages share: the fields of
// Cen3 and modelCen3_, which RadioGroup41Click also puts into its grid. CheckBoxOpravy must exist
// before the call, because its state is read at the end.
void TFormSE3::postavPrehledPolozek(QGridLayout* g, int& r)
{
    auto* tl = new QHBoxLayout();
    btnPripravPol = new QPushButton(QStringLiteral("Připrav data"), TabSheet3);
    btnPripravPol->setObjectName(QStringLiteral("btnPripravPol"));
    btnImportPol = new QPushButton(QStringLiteral("Zápis položek"), TabSheet3);
    btnImportPol->setObjectName(QStringLiteral("btnImportPol"));
    // Writing stays closed until btnPripravImportClick has put lines into Cen3.
    btnImportPol->setEnabled(false);
    for (QPushButton* b : {btnPripravPol, btnImportPol}) {
        b->setAutoDefault(false);
        tl->addWidget(b);
    }
    g->addLayout(tl, r++, 0, 1, 3);
    auto* skupina = new QGroupBox(QStringLiteral("Zobrazit"), TabSheet3);
    skupina->setObjectName(QStringLiteral("RadioGroup31"));
    auto* rz = new QHBoxLayout(skupina);
    pohledy3_ = new QButtonGroup(skupina);
    const char* const pohledy[] = {"Původní ceník", "Příprava dat", "Nové položky", "Nalezené"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(pohledy[i]), skupina);
        b->setObjectName(QStringLiteral("RadioPohled3%1").arg(i));
        pohledy3_->addButton(b, i);
        rz->addWidget(b);
    }
    pohledy3_->button(Pohled3Priprava)->setChecked(true);
    g->addWidget(skupina, r++, 0, 1, 3);
    DBGridCen3 = new QTableView(TabSheet3);
    DBGridCen3->setObjectName(QStringLiteral("DBGridCen3"));
    // The fields have to be defined first: the loop below looks each of them up by name to give it
    // its caption.
    cen::DefinujCen3(Cen3);
    const std::pair<const char*, const char*> titulky[] = {
        {"CISLO", "Číslo položky"}, {"NAZEV", "Název položky"}, {"POPIS", "Popis položky"}, {"MJ", "MJ"},
        {"CENA", "Nákupní cena"},   {"PCENA", "Prod.c.-DPH"},   {"PCENAD", "Prod.c.+DPH"},  {"ZAPIS", "Zápis"},
        {"MNOZ", "Množství"},       {"SKLAD", "Sklad"}};
    QStringList sloupce;
    for (const auto& [pole, titulek] : titulky) {
        Cen3.fieldDef(Cen3.fieldIndex(QLatin1String(pole))).displayLabel = QString::fromUtf8(titulek);
        sloupce << QLatin1String(pole);
    }
    modelCen3_ = new MemTableModel(&Cen3, DBGridCen3);
    // The column order comes from titulky, and the ten widths below follow it by position: POPIS
    // is third and gets 280. RadioGroup41Click repeats the same widths for its grid, so a changed
    // column has to be changed there as well.
    modelCen3_->setColumns(sloupce);
    DBGridCen3->setModel(modelCen3_);
    const int sirky[] = {110, 90, 280, 30, 80, 80, 80, 35, 60, 35};
    for (int i = 0; i < 10; ++i) DBGridCen3->setColumnWidth(i, sirky[i]);
    g->addWidget(DBGridCen3, r++, 0, 1, 3);
    g->setRowStretch(r - 1, 1);
    // toggled fires on a change only, so the starting state of the box is applied by hand.
    CheckBoxOpravyClick();
    connect(pohledy3_, &QButtonGroup::idClicked, this, [this](int i) { RadioGroup31Click(i); });
    connect(btnPripravPol, &QPushButton::clicked, this, [this] { btnPripravImportClick(); });
    connect(btnImportPol, &QPushButton::clicked, this, [this] { btnZapisPolClick(); });
    connect(CheckBoxOpravy, &QCheckBox::toggled, this, [this] { CheckBoxOpravyClick(); });
}

// Opens or closes the prepared lines for editing, in the model and in the grid's triggers alike.
// The model also serves DBGridCen4, but that grid has its own NoEditTriggers and does not start an
// edit when corrections are allowed here.
void TFormSE3::CheckBoxOpravyClick()
{
    const bool opravy = CheckBoxOpravy->isChecked();
    modelCen3_->setReadOnly(!opravy);
    DBGridCen3->setSelectionBehavior(opravy ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    DBGridCen3->setEditTriggers(opravy ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

// Switches the item page between the read file and the prepared lines. The view of the read file
// returns early and leaves the filter of Cen3 as it was; the other views set or clear it.
void TFormSE3::RadioGroup31Click(int pohled)
{
    if (pohledy3_->button(pohled) && !pohledy3_->button(pohled)->isChecked()) pohledy3_->button(pohled)->setChecked(true);
    // Corrections may be under way in this grid, so the open line is posted before the filter
    // judges it.
    if (Cen3.isActive() && Cen3.state() != MemTable::State::Browse) Cen3.Post();
    if (pohled == Pohled3Puvodni) {
        DBGridCen3->setModel(modelCen1_);
        return;
    }
    DBGridCen3->setModel(modelCen3_);
    // Before the first preparation the table may be inactive; the grid then shows the model
    // without a filter being set.
    if (!Cen3.isActive()) return;
    if (pohled == Pohled3Nove || pohled == Pohled3Nalezene) {
        const QString zapis = pohled == Pohled3Nove ? QStringLiteral("A") : QStringLiteral("N");
        Cen3.setFilter([zapis](const MemTable& t) { return t.TextPole(QStringLiteral("ZAPIS")).trimmed() == zapis; });
    } else {
        Cen3.clearFilter();
    }
}

// Reads the mapping of the page into p and has the service prepare the lines in Cen3. Nothing is
// written to the database here; that is left to btnZapisPolClick.
void TFormSE3::btnPripravImportClick()
{
    cen::TPripravaPolozek p;
    p.nacteno = !EditSoubor->text().isEmpty();
    p.odRadku = EditOdRadku->text();
    // The pickers list their fixed choices before the columns of the file.
    const auto sloupec = [](const QComboBox* c, int pevnych) { return c->currentIndex() >= pevnych ? c->currentIndex() - pevnych : -1; };
    // The number picker has two fixed choices, and position 1 stands for automatic numbering. The
    // columns of the file start at position 2, so position 4 means column 2; with automatic
    // numbering the column is -1.
    p.automat = cbZak1->currentIndex() == 1;
    p.sloupecCisla = p.automat ? -1 : sloupec(cbZak1, 2);
    // The name and the unit work alike: position 1 takes the text typed in the box beside,
    // EditNazevPol or EditMJ, and later positions take a column.
    p.pevnyNazev = cbZak2->currentIndex() == 1;
    p.sloupecNazvu = sloupec(cbZak2, 2);
    p.nazevPol = EditNazevPol->text();
    p.sloupecPopisu = sloupec(cbZak3, 1);
    p.pevnaMJ = cbZak4->currentIndex() == 1;
    p.sloupecMJ = sloupec(cbZak4, 2);
    p.mj = EditMJ->text();
    p.sloupecEAN = sloupec(cbZak5, 1);
    p.sloupecCena = sloupec(cbCen1, 1);
    p.sloupecPCena = sloupec(cbCen2, 1);
    p.sloupecPCenaD = sloupec(cbCen3, 1);
    // The rate picker has three fixed choices before the columns. Positions past SazbaZeSloupce
    // are capped to it, and sloupecSazby says which column is meant: position 5 gives column 2. No
    // selection, -1, becomes 0.
    p.sazba = qBound(0, cbCen4->currentIndex(), int(cen::SazbaZeSloupce));
    p.sloupecSazby = sloupec(cbCen4, 3);
    p.sloupecMnoz = sloupec(cbCen5, 1);
    bool ok = false;
    p.sklad = EditSklad->text().trimmed().toInt(&ok);
    if (!ok || p.sklad <= 0) p.sklad = 1;
    // The length limits for number, name and description come from the window's own fields, which
    // start at 15, 15 and 40.
    p.maxCislo = maxCislo;
    p.maxNazev = maxNazev;
    p.maxPopis = maxPopis;
    p.dph1 = Currency::fromDouble(TH002.DPH1);
    p.dph2 = Currency::fromDouble(TH002.DPH2);
    p.dph3 = Currency::fromDouble(TH002.DPH3);
    cen::TVysledekPripravy v;
    // Both buttons are closed while Cen3 is being filled, so neither a second preparation nor a
    // write can be started from them meanwhile.
    btnPripravPol->setEnabled(false);
    btnImportPol->setEnabled(false);
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        v = cen::PripravPolozky(tr, Cen1, p, Cen3);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        v.zprava = QString::fromUtf8(e.what());
    }
    btnPripravPol->setEnabled(true);
    // Writing opens when there is at least one prepared line; an empty result leaves it closed.
    btnImportPol->setEnabled(Cen3.RecordCount() > 0);
    if (!v.zprava.isEmpty()) {
        ui::ShowMessage(v.zprava);
        return;
    }
    // Reached after a successful preparation only, so the stored mapping is one that has worked.
    UlozMapovaniPolozek();
    RadioGroup31Click(Pohled3Priprava);
    DBGridCen3->setFocus();
}

// Writes the prepared new items after a confirmation. The lines are taken out of Cen3 into radky
// first, and the operation works from that list, not from the table on the screen.
void TFormSE3::btnZapisPolClick()
{
    if (!ui::Question(QStringLiteral("Opravdu zapsat nové položky ?"))) return;
    const std::vector<cen::TRadekImportu> radky = cen::RadkyImportu(Cen3);
    btnPripravPol->setEnabled(false);
    btnImportPol->setEnabled(false);
    // Shared between this method and the operation: the operation gets the pointer to report its
    // outcome, and the method reads it for the closing message once the write has succeeded.
    auto vysledek = std::make_shared<cen::TVysledekImportu>();
    const TVysledekUkonu v =
        stock::ProvedUkonSluzby(DataModule1->pFIBDBData, cen::UkonImportuPolozek(radky, vysledek), QStringLiteral("S010"));
    // Both buttons open again on failure as well, so the user can correct the lines and try once
    // more.
    btnPripravPol->setEnabled(true);
    btnImportPol->setEnabled(true);
    if (!v.hotovo()) {
        // On failure the error and the message stay in the window's fields, and the lines of Cen3
        // are not marked as written.
        errText = v.chyba;
        msgText = v.zprava;
        ui::ErrorBox(v.zprava);
        return;
    }
    // The written lines are not written again by a second "Zápis položek".
    cen::OznacZapsaneRadky(Cen3);
    ui::ShowMessage(cen::ZpravaImportu(*vysledek));
    DBGridCen3->setFocus();
}
