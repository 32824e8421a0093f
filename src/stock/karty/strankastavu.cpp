/*
 * Builds a page that takes a stock range and a period, runs one of four calculations and shows the
 * result in a summary grid, with months or movements in a grid below. The constructor makes only
 * widgets and models; the first show event defines and opens the tables, which the layouts and
 * calculations then use. The choice in RadioGroupA60 decides which calculation runs, which table
 * it fills and which model each grid shows. Selecting a summary row moves its table's current row,
 * and the model's signal then refreshes the detail. Inputs are stored per year after a successful
 * calculation.
 */
#include "stock/karty/strankastavu.h"
#include <QCheckBox>
#include <QColor>
#include <QPalette>
#include <algorithm>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include "books/sloupce.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd0.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/fields.h"
#include "shared/records/parametry.h"
#include "shared/text/filtryklaves.h"
#include "platform/programtime.h"

namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

// An invalid date becomes empty text, the same form in which ctiDatum reads a missing date, so a
// blank field survives the round trip.
QString textData(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// Empty text is a valid "no date" and returns a null date without an error. The flag is only ever
// raised, not cleared, so one variable can gather the result of several fields; the caller must
// start it at false.
QDate ctiDatum(const QLineEdit* e, bool& chyba)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return {};
    const auto d = format::strToDate(t);
    if (!d || !d->isValid()) chyba = true;
    return d.value_or(QDate());
}

}   // namespace

// The callback is kept and asked again at each use, so the page sees the cards marked at that
// moment and not those marked when it was built.
TStrankaStavu::TStrankaStavu(std::function<QStringList()> oznacene, QWidget* parent)
    : QWidget(parent), oznacene_(std::move(oznacene))
{
    setObjectName(QStringLiteral("TabSheet6"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelA60"));
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(2, 2, 2, 2);
    // The event filter installed here routes every field made by this lambda through eventFilter,
    // which gives the focus colour, the date filtering, the move on Enter and the check on
    // leaving.
    const auto edit = [&](const char* jmeno, int sirka) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaximumWidth(sirka);
        e->installEventFilter(this);
        return e;
    };
    DBEditA63 = edit("DBEditA63", 60);
    DBEditA64 = edit("DBEditA64", 60);
    DBEditA61 = edit("DBEditA61", 100);
    DBEditA62 = edit("DBEditA62", 100);
    DBEditA65 = edit("DBEditA65", 40);
    DBEditA66 = edit("DBEditA66", 40);
    DBEditA67 = edit("DBEditA67", 260);
    DBEditA67->setMaxLength(80);
    // With no second field the row has neither dash nor upper bound. The label is returned because
    // the caption of the last row changes later with the evaluation.
    const auto radek = [&](int r, const QString& popisek, QLineEdit* a, QLineEdit* b) {
        auto* l = new QLabel(popisek, panel);
        g->addWidget(l, r, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(a);
        if (b) {
            h->addWidget(new QLabel(QStringLiteral("-"), panel));
            h->addWidget(b);
        }
        h->addStretch();
        g->addLayout(h, r, 1);
        return l;
    };
    radek(0, u8("Rozsah skladů od-do:"), DBEditA63, DBEditA64);
    radek(1, u8("Obraty za období:"), DBEditA61, DBEditA62);
    radek(2, u8("Účetní skupina zásob:"), DBEditA65, DBEditA66);
    LabelStat = radek(3, u8("Stat. skupina zásob 3:"), DBEditA67, nullptr);

    RadioGroupA60 = new TRadioGroup(u8("Vyhodnotit obraty"), panel);
    RadioGroupA60->setObjectName(QStringLiteral("RadioGroupA60"));
    // The order of the items gives itemIndex its meaning: it is compared with Sklady,
    // UcetniSkupiny, Polozky and StatSkupiny1 throughout the page, so items and constants must
    // change together.
    RadioGroupA60->setItems({u8("Skladů"), u8("Účetních skupin"), u8("Položek v MJ"), u8("Stat.skupin 1")});
    g->addWidget(RadioGroupA60, 0, 2, 4, 1);
    RadioGroupA61 = new TRadioGroup(u8("Zobrazit"), panel);
    RadioGroupA61->setObjectName(QStringLiteral("RadioGroupA61"));
    // The position is also the index into the column variants in NastavSloupceStavu; a new item
    // needs a new variant and a wider clamp there.
    RadioGroupA61->setItems({u8("Zůstatky"), u8("Obraty"), u8("Změna stavu")});
    g->addWidget(RadioGroupA61, 0, 3, 4, 1);
    auto* volby = new QVBoxLayout;
    const auto zaskrt = [&](const char* jmeno, const QString& text) {
        auto* c = new QCheckBox(text, panel);
        c->setObjectName(QLatin1String(jmeno));
        volby->addWidget(c);
        return c;
    };
    CheckBoxA62 = zaskrt("CheckBoxA62", u8("Součty podle stat.skupiny 3"));
    CheckBoxA61 = zaskrt("CheckBoxA61", u8("Tisknout obraty po měsících"));
    CheckBoxA63 = zaskrt("CheckBoxA63", u8("Tisknout i obraty v Kč"));
    CheckBoxA64 = zaskrt("CheckBoxA64", u8("Jen označené karty"));
    btnVypocetStavu = new QPushButton(u8("Výpočet stavu a obratů zásob"), panel);
    btnVypocetStavu->setObjectName(QStringLiteral("btnVypocetStavu"));
    volby->addWidget(btnVypocetStavu);
    volby->addStretch();
    g->addLayout(volby, 0, 4, 4, 1);
    g->setColumnStretch(5, 1);
    v->addWidget(panel);

    // The grids and models must exist before the connections below, which take modelA61_ and
    // modelA63_ as senders.
    postavMrizky(v);

    connect(btnVypocetStavu, &QPushButton::clicked, this, [this] { btnVypocetStavuClick(); });
    // One change of choice emits toggled twice, from the button going off and from the one going
    // on. Acting only on the latter runs the handler once.
    for (auto* r : RadioGroupA60->findChildren<QRadioButton*>())
        connect(r, &QRadioButton::toggled, this, [this](bool zapnuto) { if (zapnuto) RadioGroupA60Click(); });
    for (auto* r : RadioGroupA61->findChildren<QRadioButton*>())
        connect(r, &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (!zapnuto) return;
            NastavSloupceStavu();
            CRDBGridA61->setFocus();
        });
    // Both boxes lead to the same handler because together they form one filter over DatA65; for
    // other evaluations the handler returns at once.
    connect(CheckBoxA61, &QCheckBox::toggled, this, [this] { CheckBoxA62Click(); });
    connect(CheckBoxA62, &QCheckBox::toggled, this, [this] { CheckBoxA62Click(); });
    // The month filter belongs to the warehouse evaluation alone, so a row change in DatA61 under
    // another choice leaves DatA62 as it is.
    connect(modelA61_, &MemTableModel::currentRowChanged, this, [this] {
        if (RadioGroupA60->itemIndex() == Sklady) FiltrujObdobiSkladu();
    });
    connect(modelA63_, &MemTableModel::currentRowChanged, this, [this] { pohybyPolozky(); });
    napojVyber();
}

// The summary grid with its totals row below it, the detail grid, and the
// models of the tables the prints read.
void TStrankaStavu::postavMrizky(QVBoxLayout* v)
{
    // The model is a child of its view and is also handed back through the reference, since the
    // page later swaps models between views and needs each pointer.
    const auto mrizka = [&](const char* jmeno, MemTable& t, MemTableModel*& model) {
        auto* m = new QTableView(this);
        m->setObjectName(QLatin1String(jmeno));
        m->setSelectionBehavior(QAbstractItemView::SelectRows);
        m->setSelectionMode(QAbstractItemView::SingleSelection);
        m->setEditTriggers(QAbstractItemView::NoEditTriggers);
        model = new MemTableModel(&t, m);
        model->setReadOnly(true);
        m->setModel(model);
        return m;
    };
    CRDBGridA61 = mrizka("CRDBGridA61", DatA61, modelA61_);
    // These models belong to the page and have no view yet. A view does not own the model set on
    // it, so RadioGroupA60Click can put them in and take them out freely.
    const auto model = [&](MemTable& t, MemTableModel*& m) {
        m = new MemTableModel(&t, this);
        m->setReadOnly(true);
    };
    model(DatA63, modelA63_);
    model(DatA65, modelA65_);
    model(DatA64, modelA64_);
    GridSoucty = new QTableView(this);
    GridSoucty->setObjectName(QStringLiteral("GridSoucty"));
    modelSoucty_ = new MemTableModel(&Soucty, GridSoucty);
    modelSoucty_->setReadOnly(true);
    GridSoucty->setModel(modelSoucty_);
    GridSoucty->horizontalHeader()->hide();
    // Room for a single row, as prectiSoucty keeps exactly one record in Soucty.
    GridSoucty->setFixedHeight(GridSoucty->verticalHeader()->defaultSectionSize() + 4);
    GridSoucty->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridSoucty->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridSoucty->setFocusPolicy(Qt::NoFocus);
    CRDBGridA62 = mrizka("CRDBGridA62", DatA62, modelA62_);
    v->addWidget(CRDBGridA61, 3);
    v->addWidget(GridSoucty);
    v->addWidget(CRDBGridA62, 2);
    // The totals row follows the summary's columns and its scrolling.
    connect(CRDBGridA61->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int i, int, int w) { GridSoucty->setColumnWidth(i, w); });
    // The totals grid's own scroll bar is hidden but still scrolls its content, so passing the
    // value on keeps both grids at the same offset.
    connect(CRDBGridA61->horizontalScrollBar(), &QScrollBar::valueChanged, GridSoucty->horizontalScrollBar(),
            &QScrollBar::setValue);
    // Equal row header widths make the first columns start at the same place; otherwise each total
    // would stand shifted from its column.
    GridSoucty->verticalHeader()->setFixedWidth(CRDBGridA61->verticalHeader()->sizeHint().width());
}

// Setting a model gives a view a new selection model, so this connection has to be made again
// after each setModel on CRDBGridA61, or selecting a row would no longer move the table.
void TStrankaStavu::napojVyber()
{
    // A row chosen in the grid becomes the table's current row (and so moves the detail grid).
    connect(CRDBGridA61->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        // The model is looked up when the signal comes, so the same code serves whichever table
        // the grid shows. The cast holds because only MemTableModel objects are set on this grid.
        auto* m = static_cast<MemTableModel*>(CRDBGridA61->model());
        // Grid rows count from 0 and RecNo from 1, so grid row 4 is record 5. The comparison skips
        // the move when the table already stands there.
        if (i.isValid() && m->table()->RecNo() != i.row() + 1) m->table()->setRecNo(i.row() + 1);
    });
}

TStrankaStavu::~TStrankaStavu() = default;

// The year is part of the key, so each year remembers its own inputs: with Rok 2024 and the suffix
// SKL1 the key is SZ2024SKL1.
QString TStrankaStavu::klic(const char* pripona) const
{
    return QStringLiteral("SZ") + TH002.Rok.str() + QLatin1String(pripona);
}

// Show events come each time the page becomes visible; the flag limits the setup to the first, so
// later returns keep the inputs and results.
void TStrankaStavu::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!zobrazeno_) prvniZobrazeni();
}

void TStrankaStavu::prvniZobrazeni()
{
    // Set before the work starts, so that a further show event during the setup, for instance
    // around a message box, does not run it again.
    zobrazeno_ = true;
    // An empty stored value counts as none: a warehouse field saved blank comes back as 1 or 999.
    // The group fields below are read without a default and may stay blank.
    const auto ulozene = [&](const char* pripona, const QString& jinak) {
        const QString v = VratParam(TH002.CU, klic(pripona));
        return v.isEmpty() ? jinak : v;
    };
    DBEditA63->setText(ulozene("SKL1", QStringLiteral("1")));
    DBEditA64->setText(ulozene("SKL2", QStringLiteral("999")));
    DBEditA61->setText(ulozene("DAT1", QStringLiteral("01.01.") + TH002.Rok.str()));
    DBEditA62->setText(ulozene("DAT2", textData(programtime::today())));
    DBEditA65->setText(VratParam(TH002.CU, klic("USK1")));
    DBEditA66->setText(VratParam(TH002.CU, klic("USK2")));
    CheckBoxA63->setChecked(VratParam(TH002.CU, klic("CB63")) == QLatin1String("A"));
    stock::DefinujSouhrnObratu(DatA61);
    stock::DefinujObratyObdobi(DatA62);
    stock::DefinujObratyPolozek(DatA63);
    stock::DefinujObratySkupin(DatA65);
    // Soucty gets the same definition as DatA61, which lets prectiSoucty use one field index for
    // both tables and lets the totals grid take the summary's column list.
    stock::DefinujSouhrnObratu(Soucty);
    for (MemTable* t : {&DatA61, &DatA62, &DatA63, &DatA65, &Soucty}) t->Open();
    try {
        // The movements' columns, for the grid's layout before any card is chosen.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        stock::NactiPohybyKarty(tr, 0, QString(), QDate(1900, 1, 1), QDate(1900, 1, 1), DatA64);
    } catch (const std::exception& e) {
        // A failure here is only reported; the setup goes on, so the page still gets its choices
        // and column layouts.
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    RadioGroupA60->setItemIndex(Sklady);
    // Called outright, so the models and layouts are set whether or not setting the index emitted
    // toggled.
    RadioGroupA60Click();
    RadioGroupA61->setItemIndex(0);
    NastavSloupceStavu();
    DBEditA61->setFocus();
}

// Collects the fields as typed, only trimmed. The text of DBEditA67 goes to stat1 for the
// evaluation by StatSkupiny1 and to stat3 for the others, matching the label's caption.
stock::ZadaniObratu TStrankaStavu::zadani() const
{
    stock::ZadaniObratu z;
    // The flag is not passed on, and an unreadable date would come out as a null one. The caller
    // must therefore check both dates first, as btnVypocetStavuClick does.
    bool chyba = false;
    z.sklad1 = DBEditA63->text().trimmed();
    z.sklad2 = DBEditA64->text().trimmed();
    z.datum1 = ctiDatum(DBEditA61, chyba);
    z.datum2 = ctiDatum(DBEditA62, chyba);
    z.sk1 = DBEditA65->text().trimmed();
    z.sk2 = DBEditA66->text().trimmed();
    (RadioGroupA60->itemIndex() == StatSkupiny1 ? z.stat1 : z.stat3) = DBEditA67->text().trimmed();
    return z;
}

// Writes back the dates that z holds after the calculation, in the form dd.MM.yyyy, so the fields
// show the period in one form however it was typed.
void TStrankaStavu::zobrazZadani(const stock::ZadaniObratu& z)
{
    DBEditA61->setText(textData(z.datum1));
    DBEditA62->setText(textData(z.datum2));
}

// Called only after a successful calculation, so rejected inputs do not replace the remembered
// ones. The parameter tells whether CheckBoxA63 applied to this evaluation; when it did not, its
// stored value stays untouched.
void TStrankaStavu::ulozZadani(bool cb63)
{
    const std::pair<const char*, QLineEdit*> pole[] = {{"SKL1", DBEditA63}, {"SKL2", DBEditA64}, {"DAT1", DBEditA61},
                                                        {"DAT2", DBEditA62}, {"USK1", DBEditA65}, {"USK2", DBEditA66}};
    for (const auto& [k, e] : pole) ZapisParam(TH002.CU, klic(k), e->text().trimmed());
    if (cb63) ZapisParam(TH002.CU, klic("CB63"), CheckBoxA63->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
}

// Checks the dates, runs the chosen calculation into its table, and only on success stores the
// inputs and refreshes the detail. An exception and a returned error text end the same way:
// progress cleared, message shown, inputs not saved.
void TStrankaStavu::btnVypocetStavuClick()
{
    btnVypocetStavu->setEnabled(false);
    // The destructor enables the button again on every way out, including the early returns below;
    // without it a failed run would leave the button dead.
    struct Povol {
        QPushButton* b;
        ~Povol() { b->setEnabled(true); }
    } povol{btnVypocetStavu};
    bool chybneDatum = false;
    ctiDatum(DBEditA61, chybneDatum);
    ctiDatum(DBEditA62, chybneDatum);
    if (chybneDatum) {
        ui::ShowMessage(u8("Chybně zadané datum !"));
        return;
    }
    stock::ZadaniObratu z = zadani();
    const stock::RokZasob rok = stock::AktualniRokZasob();
    const auto prubeh = [](const QString& t) { UkazPrubeh(t); };
    const int volba = RadioGroupA60->itemIndex();
    QString chyba;
    try {
        // The transaction lives only as long as the try block, so it has ended before
        // pohybyPolozky opens its own for the movements.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        switch (volba) {
        case Sklady:
            chyba = stock::VypocetObratuSkladu(tr, z, rok, CheckBoxA62->isChecked(), Volby.CenikyZahranici, DatA61, DatA62, prubeh);
            break;
        case UcetniSkupiny:
            chyba = stock::VypocetObratuSkupin(tr, z, rok, DatA65, prubeh);
            break;
        case Polozky: {
            QSet<QString> oznacene;
            // The box must be enabled as well as ticked, and the marked cards are read now, so
            // marks changed since the evaluation was chosen count. With the box off a null pointer
            // is passed, which stays distinct from an empty set.
            const bool jenOznacene = CheckBoxA64->isEnabled() && CheckBoxA64->isChecked();
            if (jenOznacene)
                for (const QString& k : oznacene_()) oznacene.insert(k);
            chyba = stock::VypocetObratuPolozek(tr, z, rok, jenOznacene ? &oznacene : nullptr, CheckBoxA62->isChecked(), DatA63,
                                                prubeh);
            break;
        }
        // Takes StatSkupiny1 and any index not named above. It fills DatA63 like the card
        // evaluation does, which is why the two share modelA63_.
        default:
            chyba = stock::VypocetStavuStat1(tr, z, Volby.ObchodPneu, DatA63, prubeh);
        }
    } catch (const std::exception& e) {
        UkazPrubeh(QString());
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (!chyba.isEmpty()) {
        UkazPrubeh(QString());
        ui::ShowMessage(chyba);
        return;
    }
    // From here on the calculation has succeeded.
    zobrazZadani(z);
    ulozZadani(volba == Polozky || volba == StatSkupiny1);
    // Each evaluation needs its own follow-up: totals and the month filter for warehouses, the row
    // filter for account groups, movements for cards. For StatSkupiny1 pohybyPolozky returns
    // without doing anything.
    if (volba == Sklady) {
        prectiSoucty();
        FiltrujObdobiSkladu();
    } else if (volba == UcetniSkupiny) {
        CheckBoxA62Click();
    } else {
        pohybyPolozky();
    }
    CRDBGridA61->setFocus();
    // Selecting the first row gives the grid a current row to move from with the keyboard; an
    // empty result has none to select.
    if (CRDBGridA61->model()->rowCount() > 0) CRDBGridA61->selectRow(0);
}

// Adapts the page to the evaluation in a fixed order: options first, then the grids' models, then
// the column layouts, which are made for the models just set.
void TStrankaStavu::RadioGroupA60Click()
{
    const int volba = RadioGroupA60->itemIndex();
    LabelStat->setText(u8("Stat. skupina zásob 3:"));
    // Cleared on each change, so a restriction to marked cards has to be chosen anew and cannot
    // carry over to another evaluation.
    CheckBoxA64->setEnabled(false);
    CheckBoxA64->setChecked(false);
    const bool sklady = volba == Sklady, polozky = volba == Polozky || volba == StatSkupiny1;
    switch (volba) {
    case Sklady:
        CheckBoxA62->setText(u8("Součty podle stat.skupiny 3"));
        CheckBoxA62->setEnabled(true);
        CheckBoxA62->setChecked(false);
        break;
    case UcetniSkupiny:
        CheckBoxA62->setText(u8("Zobrazit jen celkovou cenu"));
        CheckBoxA62->setEnabled(true);
        // Ticking a box that was off emits toggled and so runs CheckBoxA62Click. The index already
        // says UcetniSkupiny by then, so the filter on DatA65 is set along the way.
        CheckBoxA62->setChecked(true);
        CheckBoxA61->setChecked(true);
        break;
    case Polozky:
        CheckBoxA62->setText(u8("Jen položky se změnou"));
        CheckBoxA62->setEnabled(true);
        CheckBoxA62->setChecked(true);
        // With no card marked there is nothing to restrict to, so the box stays disabled.
        CheckBoxA64->setEnabled(!oznacene_().isEmpty());
        break;
    default:
        CheckBoxA62->setEnabled(false);
        LabelStat->setText(u8("Stat. skupina zásob 1:"));
    }
    CheckBoxA61->setEnabled(volba == Sklady || volba == UcetniSkupiny);
    CheckBoxA63->setEnabled(polozky);
    RadioGroupA61->setEnabled(sklady);
    GridSoucty->setVisible(sklady);
    // The summary grid shows the table of the evaluation, the period grid the
    // months or the card's movements.
    MemTableModel* souhrn = sklady ? modelA61_ : volba == UcetniSkupiny ? modelA65_ : modelA63_;
    // Account groups and StatSkupiny1 also get modelA62_ here, but the detail grid is hidden for
    // them at the end.
    MemTableModel* detail = volba == Polozky ? modelA64_ : modelA62_;
    // An unchanged model is left alone, since setting it again would drop the selection. The
    // detail grid below needs no reconnecting because nothing listens to its selection.
    if (CRDBGridA61->model() != souhrn) {
        CRDBGridA61->setModel(souhrn);
        napojVyber();
    }
    if (CRDBGridA62->model() != detail) CRDBGridA62->setModel(detail);
    // Read after the swap, so the layouts below work on the model that is now in the grid.
    auto* model = static_cast<MemTableModel*>(CRDBGridA61->model());
    if (sklady) {
        NastavSloupceStavu();
        RozvrhniMrizku(CRDBGridA62, modelA62_, DatA62, QStringLiteral("S011"), QStringLiteral("S011"), QStringLiteral("R"));
    } else if (volba == UcetniSkupiny) {
        RozvrhniMrizku(CRDBGridA61, model, DatA65, QStringLiteral("S011"), QStringLiteral("S011"), QStringLiteral("F"));
    } else if (volba == Polozky) {
        RozvrhniMrizku(CRDBGridA61, model, DatA63, QStringLiteral("S011"), QStringLiteral("S011"), QStringLiteral("E"), 2,
                       QStringLiteral("CISLO"));
        RozvrhniMrizku(CRDBGridA62, modelA64_, DatA64, QStringLiteral("S011"), QStringLiteral("S022"), QStringLiteral("E"));
        // DatA63 keeps its rows while another evaluation is shown, so the movements are loaded
        // again for its current row.
        pohybyPolozky();
    } else {
        RozvrhniMrizku(CRDBGridA61, model, DatA63, QStringLiteral("S011"), QStringLiteral("S011"), QStringLiteral("G"), 2,
                       QStringLiteral("STAT1"));
    }
    CRDBGridA62->setVisible(volba == Sklady || volba == Polozky);
}

// Lays out the summary for the chosen view and makes the totals row show the same fields in the
// same order.
void TStrankaStavu::NastavSloupceStavu()
{
    static const char* const varianty[] = {"S", "T", "U"};
    // An index outside the range falls to the nearest variant: -1 gives 0 and so "S", and 2 gives
    // "U".
    const int i = std::clamp(RadioGroupA61->itemIndex(), 0, 2);
    const QStringList pole = RozvrhniMrizku(CRDBGridA61, modelA61_, DatA61, QStringLiteral("S011"), QStringLiteral("S011"),
                                            QLatin1String(varianty[i]));
    if (!pole.isEmpty()) {
        modelSoucty_->setColumns(pole);
        // Widths are copied once here because sectionResized reports only later changes.
        for (int c = 0; c < pole.size(); ++c) GridSoucty->setColumnWidth(c, CRDBGridA61->columnWidth(c));
    }
}

// Rebuilds the single totals record from the rows of DatA61. Emptying first keeps it single when
// the calculation is run again.
void TStrankaStavu::prectiSoucty()
{
    Soucty.EmptyTable();
    Soucty.Append();
    Soucty.FieldByName(QStringLiteral("NAZEVSKLADU")).setAsString(u8("Celkem"));
    for (int f = 0; f < DatA61.fieldCount(); ++f) {
        // Only currency fields are summed; other fields stay blank apart from the caption. Field f
        // means the same column in both tables because they share one definition.
        if (DatA61.fieldDef(f).type != MemFieldType::Currency) continue;
        Currency s;
        // Sums the shown rows by index: 100.50 and 20.25 give 120.75, and with no rows the total
        // keeps its starting value.
        for (int r = 0; r < DatA61.shownRowCount(); ++r) s += DatA61.valueAt(r, f).value<Currency>();
        Soucty.field(f).setAsCurrency(s);
    }
    Soucty.Post();
}

void TStrankaStavu::FiltrujObdobiSkladu()
{
    // The old filter goes first, so an early return does not leave the months narrowed to the
    // previous warehouse.
    DatA62.clearFilter();
    if (!DatA62.isActive() || DatA62.IsEmpty() || DatA61.IsEmpty()) return;
    const QString sklad = DatA61.FieldByName(QStringLiteral("SKLAD")).AsString();
    // The warehouse is captured by value, because the table calls this condition after the
    // function has returned.
    DatA62.setFilter([sklad](const MemTable& t) { return t.FieldByName(QStringLiteral("SKLAD")).AsString() == sklad; });
    DatA62.setFiltered(true);
    DatA62.First();
    UkazPozici(DatA61.RecNo(), DatA61.RecordCount(), DatA61.RecordCount());
}

// Serves both CheckBoxA61 and CheckBoxA62, and is also called after the calculation of account
// groups, when the table has new rows to filter.
void TStrankaStavu::CheckBoxA62Click()
{
    if (RadioGroupA60->itemIndex() != UcetniSkupiny) return;
    bool chyba = false;
    const QDate datum2 = ctiDatum(DBEditA62, chyba);
    auto filtr = stock::FiltrObratuSkupin(CheckBoxA61->isChecked(), CheckBoxA62->isChecked(), datum2);
    // An empty function means that nothing is to be hidden, so the table's filter is removed
    // instead of being set to something that cannot be called.
    if (filtr) {
        DatA65.setFilter(std::move(filtr));
        DatA65.setFiltered(true);
    } else {
        DatA65.clearFilter();
    }
    // The former current row may now be hidden, so the table goes to the first one.
    if (DatA65.isActive()) DatA65.First();
}

// Loads the movements of the current card into DatA64. The period is read from the date fields at
// each call, and each call uses its own short read-only transaction.
void TStrankaStavu::pohybyPolozky()
{
    // DatA63 also holds the result for StatSkupiny1, and its row changes arrive here too;
    // movements are loaded only in the card evaluation.
    if (RadioGroupA60->itemIndex() != Polozky) return;
    bool chyba = false;
    const QDate od = ctiDatum(DBEditA61, chyba), do_ = ctiDatum(DBEditA62, chyba);
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        if (DatA63.isActive() && !DatA63.IsEmpty())
            stock::NactiPohybyKarty(tr, DatA63.FieldByName(QStringLiteral("SKLAD")).AsInteger(),
                                    DatA63.FieldByName(QStringLiteral("CISLO")).AsString(), od, do_, DatA64);
        else if (DatA64.isActive())
            DatA64.EmptyTable();
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

// Runs when a field loses the focus. A typed code goes through VyberHodnotu and the field is
// overwritten only if a value was accepted; blank fields skip the lookup. The date fields and
// DBEditA67 pass through unchanged.
void TStrankaStavu::kontrolaPole(QLineEdit* e)
{
    const QString text = e->text().trimmed();
    if (e == DBEditA63 || e == DBEditA64) {
        if (!text.isEmpty()) {
            const TVybranaHodnota v = VyberHodnotu(text, QStringLiteral("SKLAD"), QStringLiteral("SC04"), QString(), false);
            if (v.prijato) e->setText(v.hodnota);
        }
        // Leaving the lower bound pulls the upper one up to it: 50 against 10 makes both 50. Text
        // that is no number counts as 0, so a blank upper bound is filled too when the lower one
        // is positive.
        if (e == DBEditA63 && DBEditA64->text().trimmed().toInt() < DBEditA63->text().trimmed().toInt())
            DBEditA64->setText(DBEditA63->text().trimmed());
    } else if (e == DBEditA65 || e == DBEditA66) {
        if (!text.isEmpty()) {
            const TVybranaHodnota v = VyberHodnotu(text, QStringLiteral("SK"), QStringLiteral("SC01"), QString(), false);
            if (v.prijato) e->setText(v.hodnota);
        }
        if (e == DBEditA65 && DBEditA66->text().trimmed().toInt() < DBEditA65->text().trimmed().toInt())
            DBEditA66->setText(DBEditA65->text().trimmed());
    }
}

// Returning true swallows the event before the field sees it; what is not handled here goes on to
// the base class.
bool TStrankaStavu::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (!edit) return QWidget::eventFilter(o, e);
    if (e->type() == QEvent::FocusIn) {
        QPalette p = edit->palette();
        p.setColor(QPalette::Base, QColor(0xA6, 0xCA, 0xF0));   // sky blue while it has the focus
        edit->setPalette(p);
    } else if (e->type() == QEvent::FocusOut) {
        // An empty palette drops the focus colour and lets the field inherit its colours again.
        edit->setPalette(QPalette());
        kontrolaPole(edit);
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Ctrl and Alt combinations do not count as typed characters, so shortcuts such as Ctrl+C
        // get past the date filter.
        const bool znak = !k->text().isEmpty() && k->text().at(0).isPrint()
                          && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if ((edit == DBEditA61 || edit == DBEditA62) && (enter || znak)) {
            // The date filter completes a date on Enter and refuses what no date holds.
            const QChar puvodni = enter ? QChar(13) : k->text().at(0);
            QChar c = puvodni;
            // The filter answers through c: null means the key is refused, another character is
            // inserted in place of the typed one, and an unchanged one continues to the normal
            // handling below.
            FiltrujDatum(edit, c);
            if (c.isNull()) return true;
            if (c != puvodni) {
                edit->insert(QString(c));
                return true;
            }
        }
        // Enter works like Tab. Moving the focus also sends FocusOut to this field, and so its
        // value is checked by kontrolaPole.
        if (enter) {
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}
