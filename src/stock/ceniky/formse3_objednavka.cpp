// The page "Import položek objednávky" of the price-list import: the lines
// of the read list matched to items and prepared for an issued order, in
// their grid and views. The service prepares; the window reads the pickers.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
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
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "stock/ceniky/formse3.h"
#include "stock/ceniky/radkyobjednavky.h"

namespace cen = stock::ceniky;

// Fills the lower part of the order page: the buttons, the view switch and the grid. r is the next
// free row of g and is left one past the last row used here. btnNactiPolozky and btnProtokol2 are
// just laid out and connected here, so they must already exist. The grid gets no model yet;
// RadioGroup41Click gives it one.
void TFormSE3::postavPrehledObjednavky(QGridLayout* g, int& r)
{
    btnPripravPol2 = new QPushButton(QStringLiteral("Připrav data"), TabSheet4);
    btnPripravPol2->setObjectName(QStringLiteral("btnPripravPol2"));
    btnPripravPol2->setAutoDefault(false);
    auto* tl = new QHBoxLayout();
    tl->addWidget(btnPripravPol2);
    tl->addWidget(btnNactiPolozky);
    tl->addWidget(btnProtokol2);
    g->addLayout(tl, r++, 0, 1, 3);
    auto* skupina = new QGroupBox(QStringLiteral("Zobrazit"), TabSheet4);
    skupina->setObjectName(QStringLiteral("RadioGroup41"));
    auto* rz = new QHBoxLayout(skupina);
    pohledy4_ = new QButtonGroup(skupina);
    const char* const pohledy[] = {"Původní ceník", "Příprava dat", "Nalezené položky", "Neznámé položky"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(pohledy[i]), skupina);
        b->setObjectName(QStringLiteral("RadioPohled4%1").arg(i));
        // The id of each button is its Pohled4 value, so idClicked hands the view straight to
        // RadioGroup41Click. The order of the captions must therefore follow the enum.
        pohledy4_->addButton(b, i);
        rz->addWidget(b);
    }
    pohledy4_->button(Pohled4Priprava)->setChecked(true);
    g->addWidget(skupina, r++, 0, 1, 3);
    // The two pages share the prepared lines: one model, a grid on each page.
    DBGridCen4 = new QTableView(TabSheet4);
    DBGridCen4->setObjectName(QStringLiteral("DBGridCen4"));
    DBGridCen4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridCen4->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->addWidget(DBGridCen4, r++, 0, 1, 3);
    // r has already moved past the grid, so r - 1 is the grid's own row; it takes the spare
    // height.
    g->setRowStretch(r - 1, 1);
    connect(pohledy4_, &QButtonGroup::idClicked, this, [this](int i) { RadioGroup41Click(i); });
    connect(btnPripravPol2, &QPushButton::clicked, this, [this] { btnPripravPol2Click(); });
    connect(btnNactiPolozky, &QPushButton::clicked, this, [this] { btnNactiPolozkyClick(); });
    connect(btnProtokol2, &QPushButton::clicked, this, [this] { TiskNeznamych(); });
}

// Switches what DBGridCen4 shows, for a click as well as for the preparation and the print. The
// filter sits on Cen3 itself, not on the grid, so it also narrows what the item page shows of the
// same table.
void TFormSE3::RadioGroup41Click(int pohled)
{
    // A check set from code does not emit idClicked, so this keeps the buttons in step with the
    // view without calling the method again.
    if (pohledy4_->button(pohled) && !pohledy4_->button(pohled)->isChecked()) pohledy4_->button(pohled)->setChecked(true);
    // A line still being edited is posted before the model or the filter changes under it.
    if (Cen3.isActive() && Cen3.state() != MemTable::State::Browse) Cen3.Post();
    if (pohled == Pohled4Puvodni) {
        DBGridCen4->setModel(modelCen1_);
        return;
    }
    DBGridCen4->setModel(modelCen3_);
    const int sirky[] = {110, 90, 280, 30, 80, 80, 80, 35, 60, 35};
    // The widths come after setModel because the header has no columns to size without a model.
    for (int i = 0; i < 10; ++i) DBGridCen4->setColumnWidth(i, sirky[i]);
    if (!Cen3.isActive()) return;
    if (pohled == Pohled4Nalezene || pohled == Pohled4Nezname) {
        // ZAPIS reads the other way round than on the item page: here "A" marks a line matched to
        // an item and "N" an unknown one, while RadioGroup31Click takes "A" for new and "N" for
        // found.
        const QString zapis = pohled == Pohled4Nalezene ? QStringLiteral("A") : QStringLiteral("N");
        Cen3.setFilter([zapis](const MemTable& t) { return t.TextPole(QStringLiteral("ZAPIS")).trimmed() == zapis; });
    } else {
        Cen3.clearFilter();
    }
}

// Collects the pickers into p, lets the service fill Cen3 and shows the result. A refusal and an
// exception both end as text in v.zprava, so one test after the call covers them.
void TFormSE3::btnPripravPol2Click()
{
    cen::TPripravaObjednavky p;
    p.nacteno = !EditSoubor->text().isEmpty();
    p.odRadku = EditOdRadku->text();
    // The pickers list their fixed choices before the columns of the file.
    const auto sloupec = [](const QComboBox* c, int pevnych) { return c->currentIndex() >= pevnych ? c->currentIndex() - pevnych : -1; };
    // sloupec turns a picker position into a column of the file counted from 0, or -1 for a fixed
    // choice or no selection. cbO411 has no fixed choice, so position 0 is column 0; cbO2Kod has
    // one, so position 3 is column 2 and position 0 gives -1.
    p.sloupecKodu = sloupec(cbO411, 0);
    p.sloupecKodu2 = sloupec(cbO2Kod, 1);
    p.sloupecKodu3 = sloupec(cbO3Kod, 1);
    p.vazba = qMax(0, cbO412->currentIndex());
    p.predcisli = EditPredcisli->text();
    p.sloupecMnoz = sloupec(cbO421, 1);
    p.sloupecNazvu = sloupec(cbO422, 1);
    p.sloupecPopisu = sloupec(cbO423, 1);
    p.sloupecCeny = sloupec(cbO424, 1);
    bool ok = false;
    p.sklad = EditSklad->text().trimmed().toInt(&ok);
    // An empty, unreadable, zero or negative store number falls back to store 1.
    if (!ok || p.sklad <= 0) p.sklad = 1;
    p.dph2 = Currency::fromDouble(TH002.DPH2);
    cen::TVysledekPripravy v;
    btnPripravPol2->setEnabled(false);
    try {
        // The transaction reads only; the prepared lines go into the memory table Cen3. It ends
        // with the block, before any message box waits for the user.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        v = cen::PripravRadkyObjednavky(tr, Cen1, p, Cen3);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        v.zprava = QString::fromUtf8(e.what());
    }
    btnPripravPol2->setEnabled(true);
    if (!v.zprava.isEmpty()) {
        ui::ShowMessage(v.zprava);
        return;
    }
    // The mapping is stored after a successful preparation, so a failed attempt does not replace
    // the one kept for the user. Switching to the full view then drops a filter left from an
    // earlier look at the lines.
    UlozMapovaniObjednavky();
    RadioGroup41Click(Pohled4Priprava);
    DBGridCen4->setFocus();
}

// Takes the rate with a point or a comma: "25.30" is read as "25,30". Text that is no number, zero
// and a negative rate all come back as zero, which btnNactiPolozkyClick treats as a wrong entry.
Currency TFormSE3::KurzObjednavky() const
{
    const std::optional<Currency> k = Currency::parse(EditKurz->text().trimmed().replace(QLatin1Char('.'), QLatin1Char(',')));
    return k && *k > Currency() ? *k : Currency();
}

// offered under the tyre option only
bool TFormSE3::VynechatCtyriAVice() const { return Volby.ObchodPneu && CheckBoxVynechat->isChecked(); }

// Position 0 is the fixed choice without a column, matching the one fixed choice that
// btnPripravPol2Click counts for this picker; -1 for no selection is false too.
bool TFormSE3::JeSloupecMnozstvi() const { return cbO421->currentIndex() > 0; }

// The rate is checked before anything is changed, so a refused entry leaves Par1, Cen3 and the
// view as they were.
void TFormSE3::btnNactiPolozkyClick()
{
    const Currency kurz = KurzObjednavky();
    if (kurz.isZero()) {
        ui::ShowMessage(QStringLiteral("Chybně zadaný kurz !"));
        EditKurz->setFocus();
        return;
    }
    if (Cen3.isActive() && Cen3.state() != MemTable::State::Browse) Cen3.Post();
    Par1.Edit();
    // The currency is kept as at most three capital letters: " eur " becomes "EUR".
    Par1.FieldByName(QStringLiteral("MENA")).setAsString(EditMena->text().trimmed().toUpper().left(3));
    Par1.FieldByName(QStringLiteral("KURZ")).setAsCurrency(kurz);
    Par1.Post();
    // the caller reads every line, whatever the view shows
    if (Cen3.isActive()) Cen3.clearFilter();
    accept();
}

void TFormSE3::TiskNeznamych()
{
    if (!Cen3.isActive()) return;
    // Sets the filter for lines with ZAPIS "N"; the sort by CISLO and the move to the first line
    // follow on that narrowed table, which the print job gets by pointer.
    RadioGroup41Click(Pohled4Nezname);
    Cen3.setIndexFieldNames(QStringLiteral("CISLO"));
    Cen3.First();
    const QString nazev = QStringLiteral("TPOLIMP4");
    TiskovaUloha uloha;
    uloha.nazev = nazev;
    uloha.parametry = QStringList{nazev, TH002.Nazev.str().trimmed(), QStringLiteral("Neznámé položky - import do vyst.objednávky"),
                                  QFileInfo(EditSoubor->text()).fileName()};
    uloha.radky = &Cen3;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, TiskNahled);
    // Drops the print's sort again and sets the view anew, so the grid is left on the unknown
    // lines in their former order.
    Cen3.setIndexFieldNames(QString());
    RadioGroup41Click(Pohled4Nezname);
}
