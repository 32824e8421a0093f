// The pages of the stock-card book whose grids correct the cards: selling
// prices, limits with the movements of the current card, and locations. Each
// page reads its own rows of the cards as its grid scrolls; an edit keeps what
// is typed over the rows until "Zapsat" writes it through the book's write
// routine or "Zrušit" drops it and reads the rows afresh.
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "books/znacky.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "stock/karty/forms12.h"
#include "stock/polozky/forms11_p.h"
#include "stock/polozky/sluzbas11.h"

namespace {

// Every page other than prices and limits comes out as Poloha, so the caller must know that the
// page is one of the three.
stock::StrankaKaret druhStranky(int s)
{
    return s == TFormS12::StrCeny ? stock::StrankaKaret::Ceny
           : s == TFormS12::StrLimity ? stock::StrankaKaret::Limity
                                      : stock::StrankaKaret::Poloha;
}

int indexStranky(int s)
{
    // Position of the page in opravy_, counted from 0 for StrCeny. It is valid only for StrCeny to
    // StrPoloha.
    return s - TFormS12::StrCeny;
}

// The corrections over a page's rows: only the page's own columns take a value.
class S12ModelStranky : public stock::TModelOprav {
public:
    // The corrections come by reference: the model fills the same set the form clears in
    // NactiStranku and collects in opravy(), so the form's set must outlive the model.
    S12ModelStranky(TSeznamKnihy* ds, Opravy& opravy, const QStringList& tabelator, const QStringList& sloupce, QObject* parent)
        : TModelOprav(ds, opravy, tabelator, parent), sloupce_(sloupce)
    {
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = TModelOprav::flags(i);
        if (!sloupce_.contains(pole(i.column()))) f &= ~Qt::ItemIsEditable;
        return f;
    }
    // The flags only keep the view from opening an editor. A value set directly in the model does
    // not ask them, so the column is tested here again.
    bool setData(const QModelIndex& i, const QVariant& value, int role) override
    {
        if (!sloupce_.contains(pole(i.column()))) return false;
        return TModelOprav::setData(i, value, role);
    }

private:
    QStringList sloupce_;
};

// The cast is right only for grids made by novaMrizka, which gives them this model.
S12ModelStranky* modelMrizky(QTableView* g)
{
    return static_cast<S12ModelStranky*>(g->model());
}

}   // namespace

// The list and the detail have no correcting grid and give nullptr; callers use that as the test
// for such a page.
stock::TMrizkaOprav* TFormS12::mrizkaStranky(int stranka) const
{
    switch (stranka) {
    case StrCeny: return DBGridPCeny;
    case StrLimity: return DBGridLimity;
    case StrPoloha: return DBGridPoloha;
    default: return nullptr;
    }
}

TSeznamKnihy* TFormS12::dataStranky(int stranka) const
{
    switch (stranka) {
    case StrCeny: return DatPCeny;
    case StrLimity: return DatLimity;
    case StrPoloha: return DatPoloha;
    default: return nullptr;
    }
}

// The row of the grid goes first, and the current row of the data is used when the grid has none.
// The result is a row already read or -1, so callers may read its fields after testing for a
// negative value.
int TFormS12::radekStranky(int stranka) const
{
    const TSeznamKnihy* d = dataStranky(stranka);
    const stock::TMrizkaOprav* g = mrizkaStranky(stranka);
    if (!d || !g || !d->Active()) return -1;
    const int r = g->currentIndex().isValid() ? g->currentIndex().row() : d->current();
    return r >= 0 && r < d->RecordCount() ? r : -1;
}

// Makes the data, the grid and the model of one page and joins them. The data belong to the form,
// while the grid belongs to the page's widget and the model to the grid. The handlers keep the
// page number, so one set of code serves all three pages.
stock::TMrizkaOprav* TFormS12::novaMrizka(QWidget* rodic, int stranka, const char* jmeno)
{
    auto* d = new TSeznamKnihy(this);
    // Without a connection (a window made before the databases) the page stays empty.
    if (DataModule1) d->setDatabase(&DataModule1->pFIBDBData);
    (stranka == StrCeny ? DatPCeny : stranka == StrLimity ? DatLimity : DatPoloha) = d;
    auto* g = new stock::TMrizkaOprav(rodic);
    g->setObjectName(QLatin1String(jmeno));
    // Each page has its own set of corrections, so edits on one never mix with those of another.
    auto* m = new S12ModelStranky(d, opravy_[indexStranky(stranka)], tabelator, stock::SloupceOprav(druhStranky(stranka)), g);
    g->setModel(m);
    m->poZmene = [this, stranka](int radek, const QString& pole) { poZmeneBunky(stranka, radek, pole); };
    g->naEnter = [this, stranka] { enterVMrizce(stranka); };
    g->naKlavesu = [this, g, stranka](QKeyEvent* e) {
        const QModelIndex i = g->currentIndex();
        // Space in the limits grid marks the card of the row and moves on.
        if (stranka == StrLimity && e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier && !bF9) {
            const int r = radekStranky(StrLimity);
            // Returning true uses up the key even when there is no row to mark.
            if (r < 0) return true;
            if (pFIBDataSet1->Locate(QStringLiteral("SKLAD;CISLO"),
                                     {DatLimity->text(r, DatLimity->fieldIndex(QStringLiteral("SKLAD"))),
                                      DatLimity->text(r, DatLimity->fieldIndex(QStringLiteral("CISLO")))}))
                OznacVetu();
            if (i.row() + 1 < g->model()->rowCount()) g->setCurrentIndex(g->model()->index(i.row() + 1, qMax(0, i.column())));
            // The colour of a marked row comes from the delegate, so the grid has to be repainted
            // to show the change.
            g->viewport()->update();
            return true;
        }
        if (e->key() == Qt::Key_F8 && e->modifiers() == Qt::ShiftModifier) {
            btnSF8->click();
            return true;
        }
        if (e->key() == Qt::Key_F9 && e->modifiers() == Qt::ShiftModifier) {
            btnSF9Click();
            return true;
        }
        // Keys not handled above go to the book, and its answer tells whether the key was used.
        return KlavesaKnihy(e->key(), e->modifiers());
    };
    connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, g, m](int c) {
        const QString pole = m->pole(c);
        // Ctrl+click during an edit adds the column to the tab stops or takes it out.
        if ((QApplication::keyboardModifiers() & Qt::ControlModifier) && bF9) {
            if (tabelator.contains(pole)) tabelator.removeAll(pole);
            else tabelator << pole;
            // The list is sorted by name only. Enter finds the stops by the position of the
            // columns, so this order does not affect the movement.
            tabelator.sort();
            m->obnovTitulky();
            g->setFocus();
            return;
        }
        // During an edit a click must not sort, because reading the page again would drop the
        // corrections. The name also goes into the text of the query as its order, so only an
        // identifier is let through.
        if (bF9 || !JeIdentifikator(pole)) return;
        // A click sorts the list and the page by the column.
        Q1order = pole;
        // The list is reopened and put back on its card before the page is read, since
        // NactiStranku takes the card to stand on from the list.
        UlozKlice();
        OpenDS1();
        NastKlice();
        NactiStranku(PageControl1->currentIndex());
    });
    return g;
}

// The tabs are added in the order prices, limits, location. The index of the current tab is
// compared with StrCeny, StrLimity and StrPoloha throughout the book, so a tab inserted or moved
// here must be matched in those constants.
void TFormS12::postavMrizky()
{
    auto* ceny = new QWidget;
    auto* cl = new QVBoxLayout(ceny);
    LabelTabelator = new QLabel(QStringLiteral("Ctrl + levé tl.myši na záhlaví sloupce nastaví tabelátor"), ceny);
    LabelTabelator->setObjectName(QStringLiteral("LabelTabelator"));
    LabelTabelator->hide();
    cl->addWidget(LabelTabelator);
    DBGridPCeny = novaMrizka(ceny, StrCeny, "DBGridPCeny");
    cl->addWidget(DBGridPCeny);
    PageControl1->addTab(ceny, QStringLiteral("Prodejní ceny"));

    auto* limity = new QWidget;
    auto* ll = new QVBoxLayout(limity);
    auto* panel = new QHBoxLayout;
    btnVypocetLimitu = new QPushButton(QStringLiteral("Výpočet limitů"), limity);
    btnVypocetLimitu->setObjectName(QStringLiteral("btnVypocetLimitu"));
    btnSmazatLimity = new QPushButton(QStringLiteral("Smazat limity"), limity);
    btnSmazatLimity->setObjectName(QStringLiteral("btnSmazatLimity"));
    for (QPushButton* b : {btnVypocetLimitu, btnSmazatLimity}) {
        b->setEnabled(false);
        // The buttons take no focus, so a click on them leaves it in the grid.
        b->setFocusPolicy(Qt::NoFocus);
        panel->addWidget(b);
    }
    connect(btnVypocetLimitu, &QPushButton::clicked, this, [this] { btnLimVypocetClick(); });
    connect(btnSmazatLimity, &QPushButton::clicked, this, [this] { btnLimVymazClick(); });
    panel->addStretch();
    ll->addLayout(panel);
    postavPanelLimitu(limity, ll);
    DBGridLimity = novaMrizka(limity, StrLimity, "DBGridLimity");
    ll->addWidget(DBGridLimity, 3);
    DBGridA42 = new QTableView(limity);
    DBGridA42->setObjectName(QStringLiteral("DBGridA42"));
    DBGridA42->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridA42->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* pm = new MemTableModel(&DatA42, DBGridA42);
    pm->setReadOnly(true);
    DBGridA42->setModel(pm);
    ll->addWidget(DBGridA42, 1);
    PageControl1->addTab(limity, QStringLiteral("Limity"));
    // Connected only after novaMrizka has set the model, because setModel gives the view a new
    // selection model and an earlier connection would stay on the old one. The signal comes on a
    // change of row, so moving across columns reads nothing.
    connect(DBGridLimity->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { nactiPohyby(); });

    auto* poloha = new QWidget;
    auto* pl = new QVBoxLayout(poloha);
    DBGridPoloha = novaMrizka(poloha, StrPoloha, "DBGridPoloha");
    pl->addWidget(DBGridPoloha);
    PageControl1->addTab(poloha, QStringLiteral("Poloha ve skladě"));
}

// Makes the found card the current one of the data only; moving the grid is left to the caller. On
// failure the whole page has been read and the current row is unchanged.
bool TFormS12::najdiNaStrance(int stranka, int sklad, const QString& cislo)
{
    // Read on only as far as the card: a large page is not read whole to find it.
    TSeznamKnihy* d = dataStranky(stranka);
    const int fs = d->fieldIndex(QStringLiteral("SKLAD")), fc = d->fieldIndex(QStringLiteral("CISLO"));
    const QString s = QString::number(sklad);
    // The rows are read in steps of 500 as the search reaches the end of those present. With 100
    // rows read and the card at row 700, it reads up to 600 and then up to 1100.
    for (int r = 0;; ++r) {
        while (r >= d->RecordCount()) {
            if (d->AllFetched() || d->FetchMore(500) == 0) return false;
        }
        if (d->text(r, fs) == s && d->text(r, fc) == cislo) {
            d->setCurrent(r);
            return true;
        }
    }
}

// Reads one page afresh: drops its corrections, builds the conditions, opens the data, sets the
// columns and returns to the card the list stands on. It serves entering a page as well as a
// changed order or "Zobrazit", and must not be called while unsaved edits are to be kept.
void TFormS12::NactiStranku(int stranka)
{
    TSeznamKnihy* d = dataStranky(stranka);
    stock::TMrizkaOprav* g = mrizkaStranky(stranka);
    if (!d || !g || !DataModule1) return;
    // The list's current card, to stand on it again.
    int sklad = 0;
    QString cislo;
    if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        sklad = pFIBDataSet1->FieldText(QStringLiteral("SKLAD")).toInt();
        cislo = pFIBDataSet1->FieldText(QStringLiteral("CISLO"));
    }
    // The corrections are kept by row number, so after a new read they would fall on other cards.
    // They go before the query is opened.
    opravy_[indexStranky(stranka)].clear();
    QVariantMap parametry;
    // The limits grid keeps to the page's warehouse when one is set.
    const bool skladLimitu = stranka == StrLimity && DatA40.sklad >= 1;
    // The parameter is added only together with the condition that names it in the list below.
    if (skladLimitu) parametry.insert(QStringLiteral("SKLAD_LIM"), DatA40.sklad);
    QStringList podminky{skladLimitu ? QStringLiteral("(SKLAD = :SKLAD_LIM)") : podminkaSkladu(parametry, true), Q1uzivp};
    try {
        // "Zobrazit": only the marked or the found cards.
        const int z = zobrazit();
        // 1 stands for the marked cards and 2 for the found ones. Their keys are first written to
        // the database under the kind's letter, and the condition then picks the cards by them, so
        // the writing must come before the page is opened.
        if (z == 1 || z == 2) {
            const char druh = z == 1 ? DruhZnacky : DruhVyhledane;
            ZapisZnacky(DataModule1->pFIBDBData, Tabulka.str(), druh, z == 1 ? f5key : fxkey);
            podminky << PodminkaZnacek(Tabulka.str(), druh, {QStringLiteral("SKLAD"), QStringLiteral("CISLO")},
                                       {MemFieldType::SmallInt, MemFieldType::String});
        }
        d->Close();
        d->SelectSQL = stock::DotazStranky(druhStranky(stranka), podminky, Q1order).split(QLatin1Char('\n'));
        d->Params = parametry;
        d->UpdateTableName = QStringLiteral("S011");
        d->KeyFields = QStringLiteral("SKLAD;CISLO");
        // The first read covers the visible rows, counted at 16 points each plus 10, but at least
        // 100. A height of 800 gives 60 and so 100; a height of 2400 gives 160.
        d->Open(qMax(100, g->height() / 16 + 10));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Nelze otevřít karty - ") + PageControl1->tabText(stranka));
        return;
    }
    auto* m = modelMrizky(g);
    TSloupce s;
    if (stranka == StrCeny) ColumnsInit(s, Tabulka, QStringLiteral("S011"), QStringLiteral("C"), 2, Q1order);
    else if (stranka == StrLimity) ColumnsInit(s, Tabulka, QStringLiteral("S011"), QStringLiteral("L"), 2, Q1order);
    else ColumnsInit(s, Tabulka, QStringLiteral("POLO"), QStringLiteral("A"), 2, Q1order);
    m->setSloupce(s);
    // A freshly read page is for browsing; rozvrhniMrizku switches the corrections on.
    m->upravy = false;
    for (int c = 0; c < int(s.size()); ++c)
        if (s[size_t(c)].width > 0) g->setColumnWidth(c, s[size_t(c)].width);
    m->obarviTitulkyPodlePoradi(Q1order);
    const bool nalezen = !cislo.isEmpty() && najdiNaStrance(stranka, sklad, cislo);
    // If the card is not on the page, for instance because a condition leaves it out, the page
    // stands on its first row.
    if (!nalezen && d->RecordCount() > 0) d->setCurrent(0);
    // The model hands out its rows in portions. It is extended until it shows the current row, as
    // otherwise there would be no index to move to.
    if (d->current() >= 0) {
        while (d->current() >= m->shownRows() && m->canFetchMore({})) m->fetchMore({});
        g->setCurrentIndex(m->index(d->current(), 0));
    }
    // An empty page moves to no row and would not call this by itself; the call then closes the
    // movements left from the previous card.
    if (stranka == StrLimity) nactiPohyby();
}

void TFormS12::nactiPohyby()
{
    const int r = radekStranky(StrLimity);
    // Without a row the movements are closed, so that those of another card do not stay under the
    // limits.
    if (r < 0 || !DataModule1) {
        DatA42.Close();
        return;
    }
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        stock::NactiHistoriiLimitu(tr, DatLimity->text(r, DatLimity->fieldIndex(QStringLiteral("SKLAD"))).toInt(),
                                   DatLimity->text(r, DatLimity->fieldIndex(QStringLiteral("CISLO"))), DatA42);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return;
    }
    TSloupce s;
    ColumnsInit(s, Tabulka, QStringLiteral("S22A"), QStringLiteral("A"), 2, QString());
    QStringList pole;
    for (const auto& c : s)
        if (DatA42.fieldIndex(c.field) >= 0) {
            // The column settings may name fields the movements do not have. Only those present
            // are shown, in the order of the settings.
            pole << c.field.toUpper();
            if (!c.title.isEmpty()) DatA42.fieldDef(DatA42.fieldIndex(c.field)).displayLabel = c.title;
        }
    static_cast<MemTableModel*>(DBGridA42->model())->setColumns(pole);
}

// Prepares the grid for an edit and puts the cursor on the page's first correctable column,
// keeping the row. The cursor stays where it is if that column is not shown or the page is empty.
void TFormS12::rozvrhniMrizku(int stranka)
{
    stock::TMrizkaOprav* g = mrizkaStranky(stranka);
    auto* m = modelMrizky(g);
    m->upravy = true;
    m->obnovTitulky();
    // Single cells are selected during the edit, because the typing goes to one cell and not to
    // the row.
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    const int r = qMax(0, g->currentIndex().row());
    const int c = m->sloupecPole(stock::SloupceOprav(druhStranky(stranka)).first());
    if (m->rowCount() > 0 && c >= 0) g->setCurrentIndex(m->index(r, c));
    g->setFocus();
}

// While browsing, Enter goes down a row; during an edit it goes from one tab stop to the next. At
// the last row shown it first asks the model for more rows.
void TFormS12::enterVMrizce(int stranka)
{
    stock::TMrizkaOprav* g = mrizkaStranky(stranka);
    auto* m = modelMrizky(g);
    const QModelIndex i = g->currentIndex();
    if (!i.isValid()) return;
    if (!bF9) {
        // Browsing: the next row (on the location page, its location).
        int sloupec = i.column();
        if (stranka == StrPoloha) sloupec = qMax(0, m->sloupecPole(QStringLiteral("POLOHA")));
        if (i.row() + 1 < m->rowCount()) g->setCurrentIndex(m->index(i.row() + 1, sloupec));
        else if (m->canFetchMore({})) {
            m->fetchMore({});
            if (i.row() + 1 < m->rowCount()) g->setCurrentIndex(m->index(i.row() + 1, sloupec));
        }
        return;
    }
    // The next tab stop to the right; past the last, the first of the next row.
    QList<int> zastavky;
    // Taken from the columns as they stand now, so hidden ones are skipped. With stops in columns
    // 3 and 5, Enter goes from 3 to 5 and from 5 to column 3 of the next row.
    for (int c = 0; c < m->columnCount(); ++c)
        if (tabelator.contains(m->pole(c)) && !g->isColumnHidden(c)) zastavky << c;
    if (zastavky.isEmpty()) return;
    for (int c : zastavky)
        if (c > i.column()) {
            g->setCurrentIndex(m->index(i.row(), c));
            return;
        }
    if (i.row() + 1 >= m->rowCount() && m->canFetchMore({})) m->fetchMore({});
    // On the very last row there is nowhere further to go, so the cursor returns to the first stop
    // of the same row.
    const int r = i.row() + 1 < m->rowCount() ? i.row() + 1 : i.row();
    g->setCurrentIndex(m->index(r, zastavky.first()));
}

// Remembers the answer for each item number, so typing more prices of one item asks the database
// once.
QString TFormS12::typD(const QString& cislo)
{
    auto it = typyD_.constFind(cislo);
    if (it != typyD_.cend()) return *it;
    QString t;
    // Without a connection nothing is remembered, so a later call can still ask.
    if (!DataModule1) return t;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        t = stock::NactiTypDPolozky(tr, cislo);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // An empty type is stored too, and an item without one is not asked for again.
    typyD_.insert(cislo, t);
    return t;
}

void TFormS12::poZmeneBunky(int stranka, int radek, const QString& pole)
{
    // A price typed on the prices page gives the other one by the item's VAT rate.
    if (stranka != StrCeny || (pole != QLatin1String("PCENA") && pole != QLatin1String("PCENAD"))) return;
    auto* m = modelMrizky(DBGridPCeny);
    const QVariant v = m->hodnota(radek, pole);
    // A cell without an amount gives a zero Currency here, and the other price is then computed
    // from zero.
    const Currency c = v.value<Currency>();
    const QString druhe = pole == QLatin1String("PCENA") ? QStringLiteral("PCENAD") : QStringLiteral("PCENA");
    // The item number comes from the row as read, because it is not among the values typed.
    const QString cislo = DatPCeny->text(radek, DatPCeny->fieldIndex(QStringLiteral("CISLO")));
    const std::optional<Currency> druha = stock::DruhaCena(pole, c, typD(cislo));
    // A price whose other price no amount holds leaves the other one as it was.
    if (!druha) {
        ui::ShowMessage(QStringLiteral("Výsledná cena je mimo rozsah, který lze zapsat !"));
        return;
    }
    m->nastav(radek, druhe, QVariant::fromValue(*druha));
}

// Turns the page's corrections, kept by row and field, into a list by card, which no longer
// depends on row numbers. KontrolaPredZap checks this list and PripravZapis writes it.
std::vector<stock::OpravaKarty> TFormS12::opravy(int stranka) const
{
    std::vector<stock::OpravaKarty> v;
    const TSeznamKnihy* d = dataStranky(stranka);
    const auto& o = opravy_[indexStranky(stranka)];
    const int fs = d->fieldIndex(QStringLiteral("SKLAD")), fc = d->fieldIndex(QStringLiteral("CISLO"));
    for (auto it = o.cbegin(); it != o.cend(); ++it) {
        stock::OpravaKarty k;
        k.sklad = d->text(it.key(), fs).toInt();
        k.cislo = d->text(it.key(), fc);
        for (auto h = it.value().cbegin(); h != it.value().cend(); ++h) {
            // Only what differs from the row as read.
            const int f = d->fieldIndex(h.key());
            // A price of 100 changed to 120 and back to 100 equals the row as read and is left
            // out. A field the row does not have cannot be compared, so its value is kept.
            if (f < 0 || d->value(it.key(), f) != h.value()) k.hodnoty.insert(h.key(), h.value());
        }
        // A card whose corrections all fell away is not passed on, so it is neither checked nor
        // written.
        if (!k.hodnoty.isEmpty()) v.push_back(k);
    }
    // Sorted by warehouse and then by card number, so the order does not follow the sorting of the
    // page.
    std::sort(v.begin(), v.end(), [](const stock::OpravaKarty& a, const stock::OpravaKarty& b) {
        return a.sklad != b.sklad ? a.sklad < b.sklad : a.cislo < b.cislo;
    });
    return v;
}

// Gives one line for each corrected price, with the old and the new amount. The old one is read
// from the page's data, so this must run before the page is read again after the write.
QStringList TFormS12::radkyZmenCen(const std::vector<stock::OpravaKarty>& o) const
{
    QStringList r;
    const TSeznamKnihy* d = DatPCeny;
    const int fs = d->fieldIndex(QStringLiteral("SKLAD")), fc = d->fieldIndex(QStringLiteral("CISLO"));
    // Searches only the rows already read, which is enough because a correction can be made only
    // on such a row.
    const auto radek = [&](const stock::OpravaKarty& k) {
        for (int i = 0; i < d->RecordCount(); ++i)
            if (d->text(i, fs).toInt() == k.sklad && d->text(i, fc) == k.cislo) return i;
        return -1;
    };
    for (const stock::OpravaKarty& k : o) {
        const int i = radek(k);
        for (const QString& c : {QStringLiteral("PCENA"), QStringLiteral("PCENAD")}) {
            if (!k.hodnoty.contains(c) || i < 0) continue;
            const QVariant stara = d->value(i, d->fieldIndex(c));
            r << stock::RadekZmenyCeny(k.cislo, stara.value<Currency>(), k.hodnoty.value(c).value<Currency>(), c);
        }
    }
    return r;
}

void TFormS12::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    const int s = PageControl1->currentIndex();
    stock::TMrizkaOprav* g = mrizkaStranky(s);
    if (!g || !bF9) return;
    // Closes the open editor first, so that the value just being typed is among the corrections
    // that opravy() collects below.
    g->dokonciEditaci();
    // A value the card cannot keep is refused before anything is written.
    const QString chyba = stock::KontrolaOprav(druhStranky(s), opravy(s));
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        // The flag tells the book's write routine that the check failed; the corrections stay in
        // the grid to be put right.
        chybaZap = true;
    }
}

// Only describes the write: the rows to write, the texts for the log and the work itself, which
// the book runs later in its transaction. Nothing is written to the cards here.
void TFormS12::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    // The work keeps a reference to this flag, so the caller's variable must live until the work
    // has run.
    dokoncit = false;
    u.rutina = QStringLiteral("TFormS12.ZapisData");
    u.zprava = QStringLiteral("Chyba při zápisu změn !");
    const int s = PageControl1->currentIndex();
    if (s < StrCeny || s > StrPoloha) {
        // Other pages have no corrections to write, so the work only reports itself done.
        u.prace = [&dokoncit](TTransakceKnihy&) { dokoncit = true; };
        return;
    }
    // Collected now and copied into the work below, so later changes in the grid do not reach the
    // write.
    const auto o = opravy(s);
    // Must come before u.seznam is joined from seznamZmen further down.
    if (s == StrCeny) seznamZmen = radkyZmenCen(o);
    const TSeznamKnihy* d = dataStranky(s);
    // Keeps the key of the current card in klic1 and klic2, as its row number may not hold after
    // the page is read again.
    if (const int r = radekStranky(s); r >= 0) {
        klic1 = d->text(r, d->fieldIndex(QStringLiteral("SKLAD")));
        klic2 = d->text(r, d->fieldIndex(QStringLiteral("CISLO")));
    }
    u.popis = popisZmeny;
    u.seznam = seznamZmen.join(QLatin1Char('\n'));
    const stock::StrankaKaret st = druhStranky(s);
    u.prace = [o, st, &dokoncit](TTransakceKnihy& t) {
        stock::ZapisOpravyKaret(t.rok, st, o, TS001.Sync, TH002.CU);
        // Reached only when the write threw no exception; otherwise the flag stays false.
        dokoncit = true;
    };
}
