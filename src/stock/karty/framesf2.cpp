// The card frame's widgets: the header panel of read-only fields in two
// columns with the balance block, the supplier panel of the tyre trade, the
// picture and the five tabs with their grids; and its keys.
#include "stock/karty/framesf2.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "stock/karty/framesf2_p.h"
#include "stock/polozky/framesf1.h"

// The static is made on the first call and one object is shared by all card frames. It is returned
// by non-const reference so that other modules can fill its slots. A caller has to test a slot
// first, because calling an empty std::function throws.
SluzbyKartySF2& sluzbyKartySF2()
{
    static SluzbyKartySF2 s;
    return s;
}

// Shared by all card frames of the program and written in PageControlSF21Change. 0 is ZalPohyby,
// so the movements count as the last tab until a user changes it.
int TFrameSF2::posledniZalozka = 0;

namespace {

// One header row: its caption and the fields beside it (upper-case names).
struct RadekHlavicky {
    const char* jmeno;     // name of the caption (the first field)
    // Held as UTF-8 and converted with fromUtf8, while the field names go through QLatin1String
    // and must stay plain ASCII.
    const char* titulek;
    std::initializer_list<const char*> pole;
};

// The order here is the order of rows on screen. A row takes one grid line, its caption in column
// 0 and its fields from column 1 on.
const RadekHlavicky kLevySF2[] = {
    {"CISLO", "Číslo položky - sklad", {"CISLO", "SKLAD"}},
    {"NAZEV", "Název / popis pol.", {"NAZEV", "POPIS"}},
    {"OZNACENI", "Označení položky", {"OZNACENI"}},
    {"JK", "JK položky", {"JK"}},
    {"CARKOD", "Čárový kód", {"CARKOD"}},
    {"VAHA", "Váha / MJ", {"VAHA"}},
    {"OBJEM", "Objem/MJ - celk.", {"OBJEM", "CELKOBJEM"}},
    {"CELKVAHA", "Celková váha", {"CELKVAHA"}},
};
// The three fields of a row fall into columns 1 to 3, under the captions MJ, Cena pořízení and
// Pořiz.náklady. Their order must follow those captions: for PRIJEM the quantity is PRIJEM, the
// acquisition value KPRIJEM and the costs PNPRIJEM.
const RadekHlavicky kBilanceSF2[] = {
    {"MNOZ", "Počáteční stav", {"MNOZ", "KMNOZ", "PNMNOZ"}},
    {"PRIJEM", "Příjem", {"PRIJEM", "KPRIJEM", "PNPRIJEM"}},
    {"VYDEJ", "Výdej", {"VYDEJ", "KVYDEJ", "PNVYDEJ"}},
    {"ZUST", "Zůstatek", {"ZUST", "KZUST", "PNZUST"}},
};
const RadekHlavicky kLevyDoleSF2[] = {
    {"NPRIJEM", "Nezaúčt.příjem", {"NPRIJEM"}},
    {"NVYDEJ", "Nezaúčt.výdej", {"NVYDEJ"}},
    {"ZUSTSKUT", "Skutečný zůstatek", {"ZUSTSKUT"}},
    {"MNOZREZ", "Rezerv.množství", {"MNOZREZ"}},
    {"POLOHA", "Poloha ve skladě", {"POLOHA"}},
    {"DODAVATEL", "Poslední dodavatel", {"DODAVATEL"}},
    {"DATPOH", "Poslední pohyb", {"DATPOH"}},
};
const RadekHlavicky kPravySF2[] = {
    {"PCENA", "Prod.cena bez DPH", {"PCENA"}},
    {"PCENAD", "Prod.cena vč. DPH", {"PCENAD"}},
    {"PCENA1", "Prodejní cena 1", {"PCENA1"}},
    {"PCENA2", "Prodejní cena 2", {"PCENA2"}},
    {"PCENA3", "Prodejní cena 3", {"PCENA3"}},
    {"PCENA4", "Prodejní cena 4", {"PCENA4"}},
    {"PCENA5", "Prodejní cena 5", {"PCENA5"}},
    {"KATSLEV", "Kategorie slev", {"KATSLEV"}},
    {"STAT1", "Stat.skupina 1-2-3", {"STAT1", "STAT2", "STAT3"}},
    {"BALMJ", "MJ balení / koef.", {"BALMJ", "KOEFMJ"}},
    {"MIN_1", "Min/Max", {"MIN_1", "MAX_1"}},
    {"PRUMCENA", "Průměrná skladová cena", {"PRUMCENA"}},
    {"CENA", "Poslední nákupní cena", {"CENA"}},
    {"POSLPRUMC", "Poslední průměrná cena", {"POSLPRUMC"}},
    {"PRIRAZKA", "Přirážka", {"PRIRAZKA"}},
    {"SPCENA", "Sklad.prod.cena bez DPH", {"SPCENA"}},
    {"SPCENAD", "Skl.prod.c. s DPH", {"SPCENAD"}},
    {"POZNAMKA1", "Poznámka", {"POZNAMKA1"}},
    {"ALTMJ", "Alternativní MJ", {"ALTMJ", "KOEFALTMJ"}},
    {"PCENAAMJ", "Přep.p.cena bez DPH", {"PCENAAMJ"}},
    {"PCENAVO", "VO/eshop", {"PCENAVO", "PCENAVO2"}},
    {"PCENAMO", "MO/eshop", {"PCENAMO", "PCENAMO4"}},
    {"STITEK", "EU štítek", {"STITEK"}},
    {"STAVPOL", " Zust Rez. ObjV P.měs P.rok", {"STAVPOL"}},
    {"INFOJ", "DOT", {"INFOJ"}},
    {"RECPOPL", "Rec.popl./MJ", {"RECPOPL"}},
};

}   // namespace

TFrameSF2::TFrameSF2(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("FrameSF2"));
    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(0, 0, 0, 0);

    PanelHlavicka = new QWidget(this);
    PanelHlavicka->setObjectName(QStringLiteral("PanelHlavicka"));
    auto* hl = new QHBoxLayout(PanelHlavicka);
    hl->setContentsMargins(4, 4, 4, 4);
    // Makes one read-only field and registers it under its name for pole(). A name used twice
    // would replace the earlier entry in the map and leave that field on screen but out of reach,
    // so names must be unique across all the row tables.
    auto pridejPole = [this](QGridLayout* g, int radek, int sloupec, const char* jmeno) {
        auto* e = new QLineEdit;
        e->setReadOnly(true);
        // The field can be clicked into, for instance to copy its text, yet stays out of the Tab
        // order.
        e->setFocusPolicy(Qt::ClickFocus);
        e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(jmeno));
        d->pole.insert(QLatin1String(jmeno), e);
        g->addWidget(e, radek, sloupec);
    };
    // Takes the row counter by reference and leaves it at the first free row, so several tables
    // can be stacked in one grid. In the left column the first table fills rows 0 to 7, the
    // balance captions take row 8, the balance rows 9 to 12 and the last table 13 to 19.
    auto pridejRadky = [&](QGridLayout* g, int& radek, const auto& radky) {
        for (const auto& r : radky) {
            auto* l = new QLabel(QString::fromUtf8(r.titulek));
            d->popisky.insert(QLatin1String(r.jmeno), l);
            g->addWidget(l, radek, 0);
            int s = 1;
            for (const char* p : r.pole) pridejPole(g, radek, s++, p);
            // PRIRAZKA has a single field in column 1, so column 2 is free for its unit. A second
            // field in that row would land in the same cell.
            if (QLatin1String(r.jmeno) == QLatin1String("PRIRAZKA")) g->addWidget(new QLabel(QStringLiteral("[ % ]")), radek, 2);
            ++radek;
        }
    };
    auto* levy = new QGridLayout;
    int r = 0;
    pridejRadky(levy, r, kLevySF2);
    // the balance block: quantity, acquisition value, acquisition costs
    const char* titulky[] = {"MJ", "Cena pořízení[Kč]", "Pořiz.náklady[Kč]"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromUtf8(titulky[i]));
        // The balance captions belong to no field, so they are registered as BILANCE0, BILANCE1
        // and BILANCE2 and popisek() finds them by these names.
        d->popisky.insert(QStringLiteral("BILANCE%1").arg(i), l);
        levy->addWidget(l, r, i + 1);
    }
    ++r;
    pridejRadky(levy, r, kBilanceSF2);
    pridejRadky(levy, r, kLevyDoleSF2);
    // r is now one past the last row. Stretching that empty row takes up spare height and keeps
    // the rows above packed at the top.
    levy->setRowStretch(r, 1);
    // The grid was made without a parent, so its labels and fields get PanelHlavicka as their
    // parent at this point.
    hl->addLayout(levy, 3);
    auto* pravy = new QGridLayout;
    r = 0;
    pridejRadky(pravy, r, kPravySF2);
    pravy->setRowStretch(r, 1);
    hl->addLayout(pravy, 2);
    // The result of value() is used without a null test, so both names must stay in the row tables
    // above.
    for (const char* n : {"PRUMCENA", "PRIRAZKA"}) d->pole.value(QLatin1String(n))->setAlignment(Qt::AlignRight);

    auto* boky = new QVBoxLayout;
    Obrazek = new QLabel;
    Obrazek->setObjectName(QStringLiteral("DBImage1"));
    Obrazek->setFixedSize(208, 208);
    Obrazek->setAlignment(Qt::AlignCenter);
    // A QLabel has no click signal, so the mouse events of the picture are caught in eventFilter.
    Obrazek->installEventFilter(this);
    // the picture's viewer comes later: the picture says so where no module gave it
    if (!dialogyEditoruPolozky().prohlizFoto)
        Obrazek->setToolTip(QStringLiteral("Prohlížení fotografie ve větším okně přijde s dalším vydáním"));
    boky->addWidget(Obrazek);
    boky->addStretch(1);
    hl->addLayout(boky);
    hlavni->addWidget(PanelHlavicka);

    // Creates PanelDodavatele, so it has to run before the panel is put into the layout; the same
    // holds for postavZalozky and PageControlSF21.
    postavDodavatele();
    hlavni->addWidget(PanelDodavatele);
    postavZalozky();
    hlavni->addWidget(PageControlSF21, 1);
    // Connected only once the tabs are built. Adding the first tab makes QTabWidget emit
    // currentChanged, which would otherwise overwrite posledniZalozka with 0 while the frame is
    // being made.
    connect(PageControlSF21, &QTabWidget::currentChanged, this, [this](int i) { PageControlSF21Change(i); });
}

void TFrameSF2::postavDodavatele()
{
    // the supplier panel (tyre trade): ten rows of offers, each with its order quantity
    PanelDodavatele = new QWidget(this);
    PanelDodavatele->setObjectName(QStringLiteral("PanelDodavatele"));
    auto* dg = new QGridLayout(PanelDodavatele);
    dg->setContentsMargins(4, 0, 4, 0);
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 6; ++j) {
            d->dodRadky[i][j] = new QLabel;
            d->dodRadky[i][j]->setObjectName(QStringLiteral("LabelDod%1_%2").arg(i + 1).arg(j + 1));
            dg->addWidget(d->dodRadky[i][j], i, j);
        }
        {
            d->mnoz[i] = new QLineEdit;
            d->mnoz[i]->setObjectName(QStringLiteral("DBEdit50%1").arg(i + 1));
            d->mnoz[i]->setMaximumWidth(60);
            // Needed for the Enter key and for passing other keys on to the hosts, both handled in
            // eventFilter.
            d->mnoz[i]->installEventFilter(this);
            // whole quantities; each typed one goes to its column of the price row
            d->mnoz[i]->setValidator(new QIntValidator(0, 999999, d->mnoz[i]));
            // textChanged also fires when the text is set from code, so filling a field writes to
            // the price row too. Typing 12 into the third field stores MNOZ3 first as 1 and then
            // as 12. The index is captured by value because the loop variable is gone when the
            // signal comes.
            connect(d->mnoz[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
                // Without an open price row there is nothing to edit, and the typed text stays in
                // the field alone.
                if (!Ceny.isActive() || Ceny.IsEmpty()) return;
                Ceny.Edit();
                const MemField f = Ceny.FieldByName(QStringLiteral("MNOZ%1").arg(i + 1));
                // An emptied field clears the column instead of storing 0, so "nothing entered"
                // stays distinct from a typed zero.
                if (t.isEmpty()) f.Clear();
                else f.setAsInteger(t.toInt());
                Ceny.Post();
            });
            dg->addWidget(d->mnoz[i], i, 6);
        }
    }
    btnObjednat = new QPushButton(QStringLiteral("Objednat"), PanelDodavatele);
    btnObjednat->setObjectName(QStringLiteral("btnObjednat"));
    dg->addWidget(btnObjednat, 8, 6);
    connect(btnObjednat, &QPushButton::clicked, this, [this] { emit objednat(); });
}

void TFrameSF2::postavZalozky()
{
    PageControlSF21 = new QTabWidget(this);
    PageControlSF21->setObjectName(QStringLiteral("PageControlSF21"));
    // Builds one grid over table t and hands its model back through m. The grid is the model's
    // parent, so the two are deleted together. The table is held by reference and must outlive the
    // grid, which the destructor sees to.
    auto mrizka = [this](const QString& jmeno, const QString& titulek, MemTable& t, MemTableModel*& m) {
        auto* g = new QTableView;
        g->setObjectName(jmeno);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->verticalHeader()->setDefaultSectionSize(20);
        g->verticalHeader()->hide();
        m = new MemTableModel(&t, g);
        m->setReadOnly(true);
        // Must come before the connection below, since the view has no selection model until a
        // model is set.
        g->setModel(m);
        // the grid's current row is the table's, both ways
        connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, g, [&t](const QModelIndex& i) {
            // Moving the table makes the model report its current row, which would move the grid
            // again. Comparing the rows first on both sides ends that circle.
            if (i.isValid() && i.row() != t.shownCurrentRow()) t.moveToShownRow(i.row());
        });
        connect(m, &MemTableModel::currentRowChanged, g, [g](int radek) {
            // A negative row means there is none to show. The current column is kept; it is -1
            // while the grid has no current cell, hence the max with 0.
            if (radek >= 0 && g->currentIndex().row() != radek)
                g->setCurrentIndex(g->model()->index(radek, std::max(0, g->currentIndex().column())));
        });
        g->installEventFilter(this);
        PageControlSF21->addTab(g, titulek);
        return g;
    };
    // The order of these calls gives the tabs their indexes and must match the Zalozka enum and
    // the grid and model arrays indexed by it.
    DBGridPohyby = mrizka(QStringLiteral("DBGridPohyby"), QStringLiteral("Pohyby (F8)"), DatS22A, d->mPohyby);
    DBGridArchiv = mrizka(QStringLiteral("DBGridArchiv"), QStringLiteral("Archiv"), DatSA22, d->mArchiv);
    DBGridDodCeny = mrizka(QStringLiteral("DBGridDodCeny"), QStringLiteral("Dodavatelské ceny"), DatS13A, d->mDodCeny);
    DBGridObjP = mrizka(QStringLiteral("DBGridObjP"), QStringLiteral("Přijaté objednávky"), DatS42A, d->mObjP);
    DBGridObjV = mrizka(QStringLiteral("DBGridObjV"), QStringLiteral("Vystavené objednávky"), DatS44A, d->mObjV);
    // the open customer orders with their sums in a line under the grid
    {
        auto* stranka = new QWidget;
        auto* sl = new QVBoxLayout(stranka);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(0);
        // removeTab takes the page out without deleting the grid, which then moves into the
        // wrapper page. Supplier orders slide to index 3 meanwhile and return to 4 when the
        // wrapper is inserted at ZalObjP.
        PageControlSF21->removeTab(ZalObjP);
        sl->addWidget(DBGridObjP, 1);
        SoucetObjP = new QTableView;
        SoucetObjP->setObjectName(QStringLiteral("SoucetObjP"));
        SoucetObjP->horizontalHeader()->hide();
        SoucetObjP->verticalHeader()->hide();
        SoucetObjP->setFocusPolicy(Qt::NoFocus);
        SoucetObjP->setEditTriggers(QAbstractItemView::NoEditTriggers);
        SoucetObjP->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        SoucetObjP->setFixedHeight(24);
        d->mSoucet = new MemTableModel(&d->soucetObjP, SoucetObjP);
        d->mSoucet->setReadOnly(true);
        SoucetObjP->setModel(d->mSoucet);
        sl->addWidget(SoucetObjP);
        // The same section index is used for both views, which works because sectiObjP gives the
        // sum line the columns of the grid in the same order.
        connect(DBGridObjP->horizontalHeader(), &QHeaderView::sectionResized, SoucetObjP,
                [this](int i, int, int sirka) { SoucetObjP->setColumnWidth(i, sirka); });
        connect(DBGridObjP->horizontalScrollBar(), &QScrollBar::valueChanged, SoucetObjP->horizontalScrollBar(),
                &QScrollBar::setValue);
        PageControlSF21->insertTab(ZalObjP, stranka, QStringLiteral("Přijaté objednávky"));
    }
}

TFrameSF2::~TFrameSF2()
{
    // The grids and their models go first: they read the frame's tables, which
    // are destroyed before the widget's children would be.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// The maps are filled with upper-case names, so the lookup ignores the caller's case; an unknown
// name gives null.
QLineEdit* TFrameSF2::pole(const QString& jmeno) const { return d->pole.value(jmeno.toUpper()); }
QLabel* TFrameSF2::popisek(const QString& jmeno) const { return d->popisky.value(jmeno.toUpper()); }
QLineEdit* TFrameSF2::poleMnoz(int i) const { return i >= 1 && i <= 10 ? d->mnoz[i - 1] : nullptr; }

// The grid is picked by tab index and not through currentWidget(), because the customer orders'
// page is a wrapper around its grid. With no current tab the index is -1 and the result null.
QTableView* TFrameSF2::AktivniMrizka() const
{
    QTableView* g[] = {DBGridPohyby, DBGridArchiv, DBGridDodCeny, DBGridObjP, DBGridObjV};
    const int i = PageControlSF21->currentIndex();
    return i >= 0 && i < 5 ? g[i] : nullptr;
}

bool TFrameSF2::eventFilter(QObject* o, QEvent* e)
{
    // a click reloads the picture, a double click shows the item's picture in its viewer
    if (o == Obrazek && e->type() == QEvent::MouseButtonPress) {
        nactiObrazek();
        return true;
    }
    // Qt sends an ordinary press before the double click, so the picture has already been reloaded
    // when the viewer opens.
    if (o == Obrazek && e->type() == QEvent::MouseButtonDblClick) {
        if (!DatS11C.isActive() || DatS11C.IsEmpty()) return true;
        if (dialogyEditoruPolozky().prohlizFoto) dialogyEditoruPolozky().prohlizFoto(DatS11C);
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter in an order quantity moves on and orders (the last one orders at once).
        for (int i = 0; i < 10; ++i) {
            if (o != d->mnoz[i]) continue;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                if (i < 9 && d->mnoz[i + 1]->isVisible()) d->mnoz[i + 1]->setFocus();
                btnObjednat->click();
                return true;
            }
        }
        bool zpracovano = false;
        // The hosts answer through the reference, so their slots must be connected directly and
        // have run by the time emit returns. A key marked as handled is swallowed here and does
        // not reach the grid.
        emit klavesa(k, zpracovano);
        if (zpracovano) return true;
    }
    return QWidget::eventFilter(o, e);
}
