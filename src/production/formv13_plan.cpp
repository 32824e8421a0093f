// The page "Plán spotřeby" of the production order book: the inputs, the
// computation through the plan service, the plan with the orders needing its
// current item and the production plan per day and product family.
#include "production/formv13.h"
#include "production/formv13_p.h"
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include "documents/obchod/sluzbyskladu.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"

using namespace prikazyokno;

namespace {

// Computes a material plan once and then shows it in several ways: btnVypocetPlanuClick collects
// the inputs, stores the result in plan_ and has both grids drawn from it. The filter and the
// print work from plan_ without a new computation, whereas the orders of the current item are read
// from the database by zobrazVyrobky when the row or the inner page changes. planSpocten_ guards
// whatever needs a result, and horizontPlanu_ keeps the horizon so that the orders and the print
// use the one that was computed with. The columns of GridPlan are addressed by this enum, so its
// order must match the headings and the row texts.
enum SloupecPlanu { plCislo, plNazev, plPopis, plMJ, plSkup, plCena, plStav, plPlanV, plPlanTPV, plSpotreba, plObjednano,
                    plRozdil, PocetSloupcuPlanu };

// Amounts take two decimals and quantities three, both grouped by thousands: 1234,5 becomes 1
// 234,50 here and 1 234,500 as a quantity.
QString kc(Currency c) { return textCesky(c, 2); }
QString mn(Currency c) { return textCesky(c, 3); }
QString den(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// The new item has no owner until the caller passes it to setItem, which gives it to the grid.
QTableWidgetItem* bunka(const QString& t, bool vpravo = false)
{
    auto* i = new QTableWidgetItem(t);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    if (vpravo) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

QTableWidget* mrizkaPlanu(QWidget* rodic, const char* jmeno, const QStringList& titulky)
{
    auto* m = new QTableWidget(0, int(titulky.size()), rodic);
    m->setObjectName(QLatin1String(jmeno));
    m->setHorizontalHeaderLabels(titulky);
    m->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m->setSelectionBehavior(QAbstractItemView::SelectRows);
    m->horizontalHeader()->setStretchLastSection(true);
    return m;
}

// The product families' codes of the settings, at most eleven.
QStringList rodinyVyroby()
{
    QStringList r;
    for (const QString& k : TV001.VP_Rodiny.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!k.trimmed().isEmpty() && r.size() < 11) r << k.trimmed();
    return r;
}

} // namespace

// Builds the page and connects it. The number of plan days is left empty here, because
// ukazStranuPlanu fills it from the settings when the page is first shown.
void TFormV13::postavPlan()
{
    TabPlan = new QWidget(PageControl1);
    TabPlan->setObjectName(QStringLiteral("TabPlan"));
    PageControl1->addTab(TabPlan, txtP13("Plán spotřeby"));
    auto* obal = new QVBoxLayout(TabPlan);
    auto* radek = new QHBoxLayout;
    obal->addLayout(radek);
    auto dny = [&](const char* jmeno, const char* titulek) {
        auto* e = new QLineEdit(TabPlan);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaximumWidth(60);
        // The window itself filters the events of both day fields.
        e->installEventFilter(this);
        auto* l = new QLabel(txtP13(titulek), TabPlan);
        l->setBuddy(e);
        radek->addWidget(l);
        radek->addWidget(e);
        return e;
    };
    EditPlanDny = dny("EditPlanDny", "Počet dnů plánu spotřeby");
    EditSpotrDny = dny("EditSpotrDny", "Počet dnů skutečné spotřeby");
    EditSpotrDny->setText(QStringLiteral("10"));
    btnVypocetPlanu = new QPushButton(txtP13("Výpočet plánu spotřeby"), TabPlan);
    btnVypocetPlanu->setObjectName(QStringLiteral("btnVypocetPlanu"));
    radek->addWidget(btnVypocetPlanu);
    CheckPozadovane = new QCheckBox(txtP13("Zobrazit jen požadované"), TabPlan);
    CheckPozadovane->setObjectName(QStringLiteral("CheckPozadovane"));
    radek->addWidget(CheckPozadovane);
    btnSklKarta = new QPushButton(txtP13("Skl.karta (F8)"), TabPlan);
    btnSklKarta->setObjectName(QStringLiteral("btnSklKarta"));
    // Without focus of its own the button leaves the focus in the grid when it is clicked.
    btnSklKarta->setFocusPolicy(Qt::NoFocus);
    radek->addWidget(btnSklKarta);
    radek->addStretch();
    LabelStavPlanu = new QLabel(TabPlan);
    LabelStavPlanu->setObjectName(QStringLiteral("LabelStavPlanu"));
    radek->addWidget(LabelStavPlanu);
    ProgressPlanu = new QProgressBar(TabPlan);
    ProgressPlanu->setRange(0, 100);
    ProgressPlanu->hide();
    radek->addWidget(ProgressPlanu);
    // The grids have to exist before the signals below are connected, since their handlers draw
    // into them.
    postavMrizkyPlanu(obal);
    connect(btnVypocetPlanu, &QPushButton::clicked, this, [this] { btnVypocetPlanuClick(); });
    connect(btnSklKarta, &QPushButton::clicked, this, [this] { btnSklKartaClick(); });
    // Switching the filter only redraws the stored plan.
    connect(CheckPozadovane, &QCheckBox::toggled, this, [this] { zobrazPlan(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        if (PageControl1->widget(s) == TabPlan) ukazStranuPlanu();
    });
}

void TFormV13::postavMrizkyPlanu(QVBoxLayout* obal)
{
    GridPlan = mrizkaPlanu(TabPlan, "GridPlan",
                           {txtP13("Číslo položky"), txtP13("Název"), txtP13("Popis"), txtP13("MJ"), txtP13("Skupina"),
                            txtP13("Cena"), txtP13("Stav skladu"), txtP13("Plán VP"), txtP13("Plán TPV"),
                            txtP13("Spotřeba"), txtP13("Objednáno"), txtP13("Rozdíl")});
    obal->addWidget(GridPlan, 2);
    ZalozkyPlanu = new QTabWidget(TabPlan);
    ZalozkyPlanu->setObjectName(QStringLiteral("ZalozkyPlanu"));
    obal->addWidget(ZalozkyPlanu, 1);
    GridVyrobky = mrizkaPlanu(ZalozkyPlanu, "GridVyrobky",
                              {txtP13("Výrobní příkaz"), txtP13("Zakázka"), txtP13("Název"), txtP13("Popis"), txtP13("Termín"),
                               txtP13("Zařazení do výroby"), txtP13("Ukončení výroby"), txtP13("Stav"), txtP13("Požadavek")});
    ZalozkyPlanu->addTab(GridVyrobky, txtP13("Výrobky"));
    // Starts without columns, because they depend on the product families and are set with each
    // drawing.
    GridPlanVyroby = mrizkaPlanu(ZalozkyPlanu, "GridPlanVyroby", {});
    ZalozkyPlanu->addTab(GridPlanVyroby, txtP13("Plán výroby"));
    // The signal also comes when the cursor moves within a row; comparing the new row with the
    // previous one avoids reading the same orders again.
    connect(GridPlan, &QTableWidget::currentCellChanged, this, [this](int r, int, int p, int) {
        if (r != p) zobrazVyrobky();
    });
    // The orders are read only while their page is visible, so turning to it has to start the
    // reading.
    connect(ZalozkyPlanu, &QTabWidget::currentChanged, this, [this] { zobrazVyrobky(); });
}

void TFormV13::ukazStranuPlanu()
{
    // Sets the starting values once. After the first showing or a computation, coming back to the
    // page must not overwrite the days the user typed or the status text.
    if (planUkazan_ || planSpocten_) return;
    planUkazan_ = true;
    EditPlanDny->setText(QString::number(TV001.PlanSpDny));
    CheckPozadovane->setChecked(false);
    LabelStavPlanu->setText(txtP13("Proveďte výpočet !"));
}

// Checks the inputs, computes in a read-only transaction and redraws both grids. The page is put
// back in order before a message opens, whether the computation succeeded or threw.
void TFormV13::btnVypocetPlanuClick()
{
    // A blank field counts as 10 days, while a text that CtiDny cannot accept gives no value and
    // stops the computation below.
    const std::optional<int> dny = EditPlanDny->text().trimmed().isEmpty() ? std::optional<int>(10)
                                                                           : planspotreby::CtiDny(EditPlanDny->text());
    const std::optional<int> spotr = EditSpotrDny->text().trimmed().isEmpty() ? std::optional<int>(10)
                                                                              : planspotreby::CtiDny(EditSpotrDny->text());
    if (!dny || !spotr)
        return ui::ShowMessage(txtP13("Počet dnů musí být celé číslo od 0 do %1 !").arg(planspotreby::NejvicDnu));
    planspotreby::ZadaniPlanu z;
    z.dnes = programtime::today();
    z.horizont = planspotreby::Horizont(z.dnes, *dny);
    z.dnySpotreby = *spotr;
    // A store number that is not positive is replaced by 1; btnSklKartaClick applies the same
    // rule, so the stock card opens for the store of the plan.
    z.sklad = TV001.SklMat > 0 ? TV001.SklMat : 1;
    z.zakazkaSpotreby = TV001.VP_ZakSpotr;
    z.rodiny = rodinyVyroby();
    // Kept for the queries and prints that come after the computation, when the field with the
    // days may already hold something else.
    horizontPlanu_ = z.horizont;
    btnVypocetPlanu->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProgressPlanu->setValue(0);
    ProgressPlanu->show();
    planspotreby::PrubehPlanu prubeh;
    // The computation occupies the thread that draws the window, so the label is repainted at
    // once; an ordinary update would wait until the end.
    prubeh.stav = [this](const QString& t) {
        LabelStavPlanu->setText(t);
        LabelStavPlanu->repaint();
    };
    // The number of steps is not known here, so the bar only shows that work goes on: it rises by
    // one a step and starts again at 0 after 100.
    prubeh.krok = [this] { ProgressPlanu->setValue(ProgressPlanu->value() >= 100 ? 0 : ProgressPlanu->value() + 1); };
    QString chyba;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // The assignment takes place only when the computation returns, so an exception leaves the
        // previous plan in plan_.
        plan_ = planspotreby::VypoctiPlan(tr, z, prubeh);
        planSpocten_ = true;
    } catch (const std::exception& e) {
        // The text is put aside so that the cursor, the bar and the button are restored before the
        // message box waits for the user.
        chyba = QString::fromUtf8(e.what());
    }
    QApplication::restoreOverrideCursor();
    ProgressPlanu->hide();
    btnVypocetPlanu->setEnabled(true);
    zobrazPlan();
    zobrazPlanVyroby();
    LabelStavPlanu->setText(txtP13("HOTOVO !"));
    // The production plan is brought forward, and as the page of orders is then hidden, no orders
    // are read for the first row yet.
    ZalozkyPlanu->setCurrentWidget(GridPlanVyroby);
    GridPlan->setFocus();
    if (!chyba.isEmpty()) return ui::ShowMessage(txtP13("Výpočet plánu spotřeby se nepodařil !\r") + chyba);
    // The message gives the full number of rows left out but lists at most twenty: of 35 rows it
    // says 35 and shows the first 20.
    if (!plan_.nezarazene.isEmpty())
        ui::ShowMessage(txtP13("Do plánu spotřeby nebylo zařazeno %1 řádků:\r").arg(plan_.nezarazene.size())
                        + plan_.nezarazene.mid(0, 20).join(QLatin1Char('\r')));
}

// Rebuilds the grid from plan_, leaving out rows without a positive difference when the box is
// ticked. A row number in the grid is therefore not an index into plan_.plan, and the current item
// is found by its text.
void TFormV13::zobrazPlan()
{
    const bool jen = CheckPozadovane->isChecked();
    // The background colour of the grid serves as the text colour for differences that are not to
    // be seen.
    const QColor pozadi = GridPlan->palette().color(QPalette::Base);
    GridPlan->setRowCount(0);
    for (const planspotreby::RadekPlanu& x : plan_.plan) {
        if (jen && x.rozdil <= Currency()) continue;
        const int r = GridPlan->rowCount();
        GridPlan->insertRow(r);
        const QString t[] = {x.cislo, x.nazev, x.popis, x.mj, x.skup, kc(x.cena), mn(x.stavSkladu), mn(x.planV),
                             mn(x.planTPV), mn(x.spotreba), mn(x.objednano), mn(x.rozdil)};
        // The texts stand in the order of SloupecPlanu; from the price on they are numbers and are
        // aligned to the right.
        for (int c = 0; c < PocetSloupcuPlanu; ++c) GridPlan->setItem(r, c, bunka(t[c], c >= plCena));
        const bool chybi = x.rozdil > Currency();
        // a row still to procure is red; a difference of zero or less does not show
        for (int c = 0; c < PocetSloupcuPlanu; ++c)
            if (chybi) GridPlan->item(r, c)->setForeground(QBrush(Qt::red));
        QTableWidgetItem* rozdil = GridPlan->item(r, plRozdil);
        if (chybi) {
            QFont f = rozdil->font();
            f.setBold(true);
            rozdil->setFont(f);
        } else {
            // The value stays in the cell and is merely drawn in the background colour.
            rozdil->setForeground(QBrush(pozadi));
        }
    }
    if (GridPlan->rowCount() > 0) GridPlan->setCurrentCell(0, 0);
    // The call covers an empty grid too, where no row becomes current: the orders of the earlier
    // item are then cleared.
    zobrazVyrobky();
}

// The columns are the day, the total, the families and the rest: with two families that makes
// five, the families in columns 2 and 3 and the rest in column 4.
void TFormV13::zobrazPlanVyroby()
{
    const QStringList rodiny = rodinyVyroby();
    QStringList titulky{txtP13("Datum"), txtP13("Celkem")};
    titulky << rodiny << txtP13("Ostatní");
    GridPlanVyroby->clear();
    GridPlanVyroby->setColumnCount(int(titulky.size()));
    GridPlanVyroby->setHorizontalHeaderLabels(titulky);
    GridPlanVyroby->setRowCount(int(plan_.vyroba.size()));
    for (int r = 0; r < int(plan_.vyroba.size()); ++r) {
        const planspotreby::DenVyroby& d = plan_.vyroba[size_t(r)];
        GridPlanVyroby->setItem(r, 0, bunka(den(d.datum)));
        GridPlanVyroby->setItem(r, 1, bunka(QString::number(d.celk), true));
        // The families are read from the settings again, not from the plan. If a day carries fewer
        // counts than there are families now, the missing ones show 0.
        for (int i = 0; i < int(rodiny.size()); ++i)
            GridPlanVyroby->setItem(r, 2 + i, bunka(i < int(d.rodiny.size()) ? QString::number(d.rodiny[size_t(i)]) : QStringLiteral("0"), true));
        GridPlanVyroby->setItem(r, int(titulky.size()) - 1, bunka(QString::number(d.osta), true));
    }
}

// Gives an empty text when there is no grid, no current row or no cell, and its callers take that
// as no item.
QString TFormV13::aktualniPolozkaPlanu() const
{
    const int r = GridPlan ? GridPlan->currentRow() : -1;
    return r >= 0 && GridPlan->item(r, plCislo) ? GridPlan->item(r, plCislo)->text().trimmed() : QString();
}

// The orders needing the plan's current item, read while their page is shown.
void TFormV13::zobrazVyrobky()
{
    // The old orders go first, so none of them remain beside another item when the method returns
    // early.
    GridVyrobky->setRowCount(0);
    const QString cislo = aktualniPolozkaPlanu();
    if (!planSpocten_ || cislo.isEmpty() || ZalozkyPlanu->currentWidget() != GridVyrobky) return;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    // The horizon comes from the last computation, not from the field, so typing other days does
    // not change which orders are looked up.
    const auto prikazy = planspotreby::PrikazyPolozky(tr, cislo, programtime::today(), horizontPlanu_);
    GridVyrobky->setRowCount(int(prikazy.size()));
    for (int r = 0; r < int(prikazy.size()); ++r) {
        const planspotreby::PrikazPolozky& p = prikazy[size_t(r)];
        const QString t[] = {p.cisloVP, p.zakazka > 0 ? QString::number(p.zakazka) : QString(), p.nazev, p.popis, den(p.termin),
                             den(p.datZarDov), den(p.datumUkon), p.stav, mn(p.pozadavek)};
        // The nine texts follow the headings of GridVyrobky; the last one, the required quantity,
        // is aligned to the right.
        for (int c = 0; c < 9; ++c) GridVyrobky->setItem(r, c, bunka(t[c], c == 8));
    }
}

void TFormV13::btnSklKartaClick()
{
    QString cislo;
    // The item comes from the page in front: the current row of the plan, or the current line of
    // the order on TabList2. On other pages it stays empty and nothing happens.
    if (PageControl1->currentWidget() == TabPlan) cislo = aktualniPolozkaPlanu();
    else if (PageControl1->currentWidget() == TabList2 && GridRadky->currentRow() >= 0)
        cislo = bunkaP(GridRadky, GridRadky->currentRow(), pCislo);
    const auto& sklad = obchod::SluzbySkladu();
    // The card is opened through a function supplied by the stock services, which may not be set;
    // it has to be tested before the call.
    if (cislo.isEmpty() || !sklad.ukazSkladovouKartu) return;
    sklad.ukazSkladovouKartu(TV001.SklMat > 0 ? TV001.SklMat : 1, cislo, QString(), 0);
}

// Prints the stored plan with the filter as it is ticked now, so the paper holds the same rows as
// the grid. It computes nothing and refuses to run before the first computation.
void TFormV13::tiskPlanu(int zpus, const QString& rname)
{
    if (!planSpocten_) return ui::ShowMessage(txtP13("Plán spotřeby dosud nebyl vypočten !"));
    if (!DatPlan_) DatPlan_ = std::make_unique<MemTable>(QStringLiteral("DatPlan"));
    static const MemFieldSpec pole[] = {
        {"CISLO", MemFieldType::String, 15},     {"NAZEV", MemFieldType::String, 15},    {"POPIS", MemFieldType::String, 40},
        {"MJ", MemFieldType::String, 3},         {"SKUP", MemFieldType::String, 1},      {"CENA", MemFieldType::String, 20},
        {"STAVSKLADU", MemFieldType::String, 20}, {"PLANV", MemFieldType::String, 20},   {"PLANTPV", MemFieldType::String, 20},
        {"SPOTREBA", MemFieldType::String, 20},  {"OBJEDNANO", MemFieldType::String, 20}, {"ROZDIL", MemFieldType::String, 20}};
    DatPlan_->clearFields();
    DatPlan_->addFields(pole);
    DatPlan_->Open();
    for (const planspotreby::RadekPlanu& x : plan_.plan) {
        if (CheckPozadovane->isChecked() && x.rozdil <= Currency()) continue;
        DatPlan_->Append();
        const std::pair<const char*, QString> hodnoty[] = {
            {"CISLO", x.cislo}, {"NAZEV", x.nazev}, {"POPIS", x.popis}, {"MJ", x.mj}, {"SKUP", x.skup}, {"CENA", kc(x.cena)},
            {"STAVSKLADU", mn(x.stavSkladu)}, {"PLANV", mn(x.planV)}, {"PLANTPV", mn(x.planTPV)},
            {"SPOTREBA", mn(x.spotreba)}, {"OBJEDNANO", mn(x.objednano)},
            {"ROZDIL", x.rozdil > Currency() ? mn(x.rozdil) : QString()}};
        for (const auto& [n, h] : hodnoty) DatPlan_->NastavPole(QLatin1String(n), h);
        DatPlan_->Post();
    }
    // The filter can leave out every row, so the test is made on the filled table and not on the
    // plan.
    if (DatPlan_->IsEmpty()) return ui::ShowMessage(txtP13("Tabulka pro tisk je prázdná !"));
    // The appending leaves the table on its last row, so it is moved back to the first for the
    // report.
    DatPlan_->First();
    TiskovaUloha uloha;
    uloha.nazev = rname.trimmed();
    const QDate dnes = programtime::today();
    // Today counts as the first day of the horizon: with 14 days from 1 March the last day printed
    // is 14 March.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), txtP13("Plán spotřeby materiálu"),
                                  den(dnes.addDays(horizontPlanu_ - 1)),
                                  plan_.spotrebaOd.isValid() ? txtP13("Skutečná spotřeba %1 - %2").arg(den(plan_.spotrebaOd), den(plan_.spotrebaDo))
                                                             : txtP13("Bez skutečné spotřeby")};
    // The job holds only a pointer to the rows; the table belongs to the window and so outlives
    // the print.
    uloha.radky = DatPlan_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
