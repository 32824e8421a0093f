/*
 * Runs the book of stock inventories on table S371: creating or correcting an inventory, counting
 * its items, computing the differences, closing it and taking the closing back. One inventory is
 * held in memory, its head in hlava_ and its lines in radky_; the handlers change these and the
 * ukaz methods redraw the grids from them, grid row r standing for radky_[r]. bF2 marks a new
 * inventory and bF9 a correction; with neither set the window browses stored ones. Writes go
 * through TUkonKnihy units whose prace calls the inv functions with the transaction. The closing
 * button is enabled only by a finished computation of differences, and closing writes the
 * inventory first.
 */
#include "stock/inventura/forms45.h"
#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/paramrow.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/karty/forms12.h"
#include "stock/inventura/tiskinventury.h"
#include "stock/inventura/uzaverkainventury.h"
#include <QComboBox>
#include "stock/sluzby/oceneni.h"
#include "platform/programtime.h"

using stock::inventura::RadekInventury;
namespace inv = stock::inventura;

namespace forms45_p {

QString T(const char* t) { return QString::fromUtf8(t); }

struct Sloupec45 {
    const char* nazev;
    const char* popis;
};
// The position here is the grid column number. The switch in text(), kStav, the retitled column 7
// and the hidden column 6 all count on this order, so inserting or moving a column means changing
// them together.
constexpr Sloupec45 kSloupce[] = {
    {"CISLO", "Číslo položky"}, {"NAZEV", "Název"},       {"POPIS", "Popis"},     {"MJ", "MJ"},
    {"STAV", "Stav"},           {"ZUST", "Zůstatek"},     {"ZUSTSKUT", "Skut.zůstatek"},
    {"PCENA", "Prod.cena"},     {"MNOZ", "Rozdíl"},       {"KC", "Rozdíl Kč"},
};
// The counted quantity, the one column the user can edit; it must stay the index of STAV in
// kSloupce (CISLO 0, NAZEV 1, POPIS 2, MJ 3, STAV 4).
constexpr int kStav = 4;

QString mnozstvi(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.000"), c); }
QString kc(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }
// An invalid date becomes an empty text, and ctiDatum turns an empty text back into an invalid
// date, so "no date" survives the way through an edit field.
QString datum(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// Tries the formats in order and takes the first that gives a day of the calendar. An empty or
// unreadable text gives an invalid QDate, so callers test isValid before using the result.
QDate ctiDatum(const QString& t)
{
    for (const char* f : {"d.M.yyyy", "dd.MM.yyyy", "d.M.yy"}) {
        const QDate d = QDate::fromString(t.trimmed(), QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return {};
}

// The cell text of one line by column number. Column 7 shows PCenaD or PCena according to
// TS001.BeznaPCena, the same setting that titles the column in postavStranku, so the two
// conditions must stay alike. A number outside the table gives an empty text.
QString text(const RadekInventury& r, int c)
{
    switch (c) {
    case 0: return r.Cislo;
    case 1: return r.Nazev;
    case 2: return r.Popis;
    case 3: return r.MJ;
    case 4: return mnozstvi(r.Stav);
    case 5: return mnozstvi(r.Zust);
    case 6: return mnozstvi(r.ZustSkut);
    case 7: return kc(TS001.BeznaPCena == 1 ? r.PCenaD : r.PCena);
    case 8: return mnozstvi(r.Mnoz);
    case 9: return kc(r.Kc);
    }
    return {};
}

}   // namespace forms45_p

using namespace forms45_p;

// The names are built at the first call and kept for the life of the program, so the returned
// reference stays valid.
const QStringList& TFormS45::Sloupce()
{
    static const QStringList s = [] {
        QStringList v;
        for (const Sloupec45& x : kSloupce) v << QLatin1String(x.nazev);
        return v;
    }();
    return s;
}

TFormS45::TFormS45(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormS45"));
    Tabulka = "S371";
    zahlaviTisku = T("Inventury - tiskové sestavy");
    postavStranku();
    // The action is not switched off while an inventory is edited; its handler returns by itself
    // in that state and checks the user's right there.
    mnuZrusitUzaverku = MenuF8->addAction(T("Zrušit uzávěrku inventury"));
    mnuZrusitUzaverku->setObjectName(QStringLiteral("mnuF8_A1"));
    connect(mnuZrusitUzaverku, &QAction::triggered, this, [this] { mnuZrusitUzaverkuClick(); });
}

// Builds the page from top to bottom: the head fields, the quick entry line, the tabs with the
// list and the evaluation, and the row of buttons. Every widget gets a parent or goes into a
// layout, so Qt deletes them with the page.
void TFormS45::postavStranku()
{
    auto* hlavni = new QVBoxLayout(TabList2);
    auto* hlav = new QWidget(TabList2);
    auto* fl = new QFormLayout(hlav);
    // The pointer is taken by reference, so the helper fills the window's own member with the new
    // field.
    auto edit = [&](QLineEdit*& e, const char* jmeno, const char* popis) {
        e = new QLineEdit(hlav);
        e->setObjectName(QLatin1String(jmeno));
        fl->addRow(T(popis), e);
    };
    edit(EditSklad, "EditSklad", "Sklad");
    edit(EditNazevSkladu, "EditNazevSkladu", "Název skladu");
    edit(EditDatum, "EditDatum", "Datum inventury");
    edit(EditCisloInv, "EditCisloInv", "Číslo inventury");
    edit(EditDatumUzav, "EditDatumUzav", "Datum uzavření");
    EditCisloInv->setReadOnly(true);
    EditNazevSkladu->setReadOnly(true);
    CheckBoxOznacene = new QCheckBox(T("Vybrat označené karty"), hlav);
    CheckBoxOznacene->setObjectName(QStringLiteral("CheckBoxOznacene"));
    CheckBoxOznacene->setVisible(false);
    // clicked comes only from the user, not from setChecked. OznaceneKarty and StartPorizeni can
    // therefore set the box without starting this handler again; toggled would call it back.
    connect(CheckBoxOznacene, &QCheckBox::clicked, this, [this](bool ano) { OznaceneKarty(ano, true); });
    auto* tl = new QHBoxLayout;
    btnVytvorit = new QPushButton(T("Vytvořit seznam"), hlav);
    btnVytvorit->setObjectName(QStringLiteral("btnVytvorit"));
    btnNaplnStav = new QPushButton(T("Naplnit stav"), hlav);
    btnNaplnStav->setObjectName(QStringLiteral("btnNaplnStav"));
    tl->addWidget(CheckBoxOznacene);
    tl->addWidget(btnVytvorit);
    tl->addWidget(btnNaplnStav);
    tl->addStretch();
    fl->addRow(tl);
    hlavni->addWidget(hlav);
    // editingFinished comes on Enter and also on leaving the field, so SkladZadan can run several
    // times for one value and has to cope with that.
    connect(EditSklad, &QLineEdit::editingFinished, this, [this] { SkladZadan(); });
    connect(btnVytvorit, &QPushButton::clicked, this, [this] { btnVytvoritClick(); });
    connect(btnNaplnStav, &QPushButton::clicked, this, [this] { btnNaplnStavClick(); });
    // This only warns: the text stays as typed and an unreadable date passes in silence. Both ends
    // of the firm year are allowed. What date is really used is decided in btnUzavritClick.
    connect(EditDatumUzav, &QLineEdit::editingFinished, this, [this] {
        if (!bF2 && !bF9) return;
        const QDate d = ctiDatum(EditDatumUzav->text());
        if (d.isValid() && (d < TS001.Datum0101 || d > TS001.Datum3112))
            ui::ShowMessage(T("Datum uzavření inventury musí být v aktuálním roce %1 !").arg(TS001.Rok));
    });

    auto* rychle = new QHBoxLayout;
    auto rychleEdit = [&](QLineEdit*& e, const char* jmeno, const char* popis) {
        auto* l = new QLabel(T(popis), TabList2);
        e = new QLineEdit(TabList2);
        e->setObjectName(QLatin1String(jmeno));
        l->setBuddy(e);
        rychle->addWidget(l);
        rychle->addWidget(e);
    };
    rychleEdit(EditCarKod, "EditCarKod", "Čárový kód");
    rychleEdit(EditCislo, "EditCislo", "Číslo položky");
    rychleEdit(EditMnoz, "EditMnoz", "Množství");
    EditCarKod->setMaxLength(15);
    EditCislo->setMaxLength(30);
    postavHledani(rychle);
    hlavni->addLayout(rychle);
    connect(EditCarKod, &QLineEdit::returnPressed, this, [this] { CarKodZadan(); });
    // textEdited comes only from typing, so clearing the field after a written count does not
    // start a search for an empty number.
    connect(EditCislo, &QLineEdit::textEdited, this, [this](const QString& t) { CisloPsano(t); });
    // The search has already run while the number was typed; Enter only moves on to the quantity,
    // which is written to the grid's current row.
    connect(EditCislo, &QLineEdit::returnPressed, this, [this] { EditMnoz->setFocus(); });
    connect(EditMnoz, &QLineEdit::returnPressed, this, [this] { ZapisMnozstvi(); });

    PageControlInv = new QTabWidget(TabList2);
    PageControlInv->setObjectName(QStringLiteral("PageControlInv"));
    CRDBGridA22 = new QTableWidget(0, int(std::size(kSloupce)), PageControlInv);
    CRDBGridA22->setObjectName(QStringLiteral("CRDBGridA22"));
    QStringList popisy;
    for (const Sloupec45& x : kSloupce) popisy << T(x.popis);
    CRDBGridA22->setHorizontalHeaderLabels(popisy);
    if (TS001.BeznaPCena == 1) CRDBGridA22->horizontalHeaderItem(7)->setText(T("Prod.cena s DPH"));
    // The column is hidden and not left out, so the numbers of the columns behind it do not shift.
    if (TS001.InvUkazZust != 1) CRDBGridA22->setColumnHidden(6, true);
    // cellChanged is also sent when the program fills or recolours a cell. The methods that do so
    // raise plni_ around their work, and bunkaZmenena ignores the signal while it is raised.
    connect(CRDBGridA22, &QTableWidget::cellChanged, this, [this](int r, int c) { bunkaZmenena(r, c); });
    PageControlInv->addTab(CRDBGridA22, T("Inventurní seznam"));

    postavVyhodnoceni();
    hlavni->addWidget(PageControlInv, 1);

    auto* dole = new QHBoxLayout;
    btnKarta = new QPushButton(T("Karta         (F8)"), TabList2);
    btnKarta->setObjectName(QStringLiteral("btnKarta"));
    btnPolozka = new QPushButton(T("Položka (SF9)"), TabList2);
    btnPolozka->setObjectName(QStringLiteral("btnPolozka"));
    btnExport = new QPushButton(T("Export -> PDA"), TabList2);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnImport = new QPushButton(T("Načíst stavy"), TabList2);
    btnImport->setObjectName(QStringLiteral("btnImport"));
    for (QPushButton* b : {btnKarta, btnPolozka, btnExport, btnImport}) dole->addWidget(b);
    dole->addStretch();
    hlavni->addLayout(dole);
    connect(btnKarta, &QPushButton::clicked, this, [this] { btnKartaClick(); });
    connect(btnPolozka, &QPushButton::clicked, this, [this] { btnPolozkaClick(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    connect(btnImport, &QPushButton::clicked, this, [this] { btnImportClick(); });
}

// The page of the evaluation: the differences computed, their sums and lines, the closing.
void TFormS45::postavVyhodnoceni()
{
    auto* vyh = new QWidget(PageControlInv);
    auto* vl = new QVBoxLayout(vyh);
    auto* vt = new QHBoxLayout;
    btnVypocet = new QPushButton(T("Výpočet rozdílů"), vyh);
    btnVypocet->setObjectName(QStringLiteral("btnVypocet"));
    btnUzavrit = new QPushButton(T("Uzavřít inventuru"), vyh);
    btnUzavrit->setObjectName(QStringLiteral("btnUzavrit"));
    vt->addWidget(btnVypocet);
    vt->addWidget(btnUzavrit);
    vt->addStretch();
    vl->addLayout(vt);
    // Five rows by three columns, in the order of the array in ukazSoucty; a changed heading order
    // needs the same change there.
    GridSoucty = new QTableWidget(5, 3, vyh);
    GridSoucty->setObjectName(QStringLiteral("GridSoucty"));
    GridSoucty->setHorizontalHeaderLabels({T("Ceny pořízení"), T("Prod.ceny bez DPH"), T("Prod.ceny vč. DPH")});
    GridSoucty->setVerticalHeaderLabels({T("Výchozí stav"), T("Inventurní přebytky"), T("Inventurní úbytky"),
                                         T("Celkový rozdíl"), T("Výsledný stav")});
    GridSoucty->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vl->addWidget(GridSoucty);
    TabRozdily = new QTabBar(vyh);
    TabRozdily->setObjectName(QStringLiteral("TabRozdily"));
    // ukazRozdily tells the tabs apart by index: 0 surpluses, 1 shortages, and the rest the lines
    // not counted.
    for (const char* t : {"Přebytky", "Úbytky", "Nezadané"}) TabRozdily->addTab(T(t));
    vl->addWidget(TabRozdily);
    GridRozdily = new QTableWidget(0, 8, vyh);
    GridRozdily->setObjectName(QStringLiteral("GridRozdily"));
    GridRozdily->setHorizontalHeaderLabels({T("Číslo položky"), T("Název"), T("Zůstatek"), T("Stav"), T("Rozdíl"),
                                            T("Cena"), T("Rozdíl Kč"), T("Poř.náklady")});
    GridRozdily->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridRozdily->setSelectionBehavior(QAbstractItemView::SelectRows);
    vl->addWidget(GridRozdily, 1);
    // Connected only after the tabs are added and GridRozdily exists. Adding the first tab already
    // changes the current index, and an earlier connection would call ukazRozdily with no grid to
    // fill.
    connect(TabRozdily, &QTabBar::currentChanged, this, [this] { ukazRozdily(); });
    MemoLog = new QPlainTextEdit(vyh);
    MemoLog->setObjectName(QStringLiteral("MemoLog"));
    MemoLog->setReadOnly(true);
    vl->addWidget(MemoLog);
    PageControlInv->addTab(vyh, T("Vyhodnocení"));
    connect(btnVypocet, &QPushButton::clicked, this, [this] { btnVypocetClick(); });
    connect(btnUzavrit, &QPushButton::clicked, this, [this] { btnUzavritClick(); });
}

// Numbers that are zero or below show as empty fields. Setting the texts from here does not send
// editingFinished, so neither SkladZadan nor the check of the closing date runs.
void TFormS45::ukazHlavu()
{
    EditSklad->setText(hlava_.Sklad > 0 ? QString::number(hlava_.Sklad) : QString());
    EditNazevSkladu->setText(hlava_.NazevSkladu);
    EditDatum->setText(datum(hlava_.Datum));
    EditCisloInv->setText(hlava_.CisloInv > 0 ? QString::number(hlava_.CisloInv) : QString());
    EditDatumUzav->setText(datum(hlava_.DatumUzav.date()));
    ukazSoucty();
}

// Rebuilds the whole grid from radky_. Whether a count can be edited is fixed in each cell from
// bF2 and bF9 at this moment, so a change of mode needs a new call; povolEditaci alone does not
// alter the cells.
void TFormS45::ukazRadky()
{
    // Without the flag each new item would come back through bunkaZmenena as if the user had typed
    // a count, stamping a line nobody counted.
    plni_ = true;
    CRDBGridA22->setRowCount(int(radky_.size()));
    for (int r = 0; r < int(radky_.size()); ++r)
        for (int c = 0; c < int(std::size(kSloupce)); ++c) {
            auto* it = new QTableWidgetItem(text(radky_[size_t(r)], c));
            if (c != kStav || (!bF2 && !bF9)) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            if (c >= 4) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // an entered count is drawn in red
            if (radky_[size_t(r)].zadano()) it->setForeground(Qt::red);
            // The table takes over the new item and deletes the one it replaces, so repeated fills
            // do not pile up items.
            CRDBGridA22->setItem(r, c, it);
        }
    plni_ = false;
    if (ComboZobrazit) ZobrazitZmena();
}

void TFormS45::ukazSoucty()
{
    const inv::SouctyInventury& s = hlava_.soucty;
    // The rows follow the headings of GridSoucty: opening state, surpluses, shortages, total
    // difference, final state. The columns are cost prices, then selling prices without and with
    // VAT.
    const Currency h[5][3] = {{s.VYCHKC, s.VYCHPKC, s.VYCHPKCD},
                              {s.PREBKC, s.PREBPKC, s.PREBPKCD},
                              {s.UBYTKC, s.UBYTPKC, s.UBYTPKCD},
                              {s.ROZDKC, s.ROZDPKC, s.ROZDPKCD},
                              {s.VYSLKC, s.VYSLPKC, s.VYSLPKCD}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) {
            auto* it = new QTableWidgetItem(kc(h[r][c]));
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridSoucty->setItem(r, c, it);
        }
}

// Fills the lower grid with the lines of the chosen tab. The tabs are filters and may overlap: a
// zeroed line with a balance and Mnoz -5 shows under both shortages and uncounted, while a counted
// line with Mnoz 0 shows under none.
void TFormS45::ukazRozdily()
{
    const int tab = TabRozdily->currentIndex();
    const Currency nula;
    // Midnight at the start of the firm year, since Qt takes an invalid time beside a valid date
    // as midnight. btnVypocetClick hands the same value to VypocetRozdilu, and the comparison
    // below is for equality, so both places must build it the same way.
    const QDateTime zacatek(TS001.Datum0101, QTime());
    // Pointers into radky_ spare copying the lines; they hold because nothing here changes the
    // vector.
    std::vector<const RadekInventury*> v;
    for (const RadekInventury& r : radky_) {
        // "Nezadané": a book balance never counted, or a count the computation zeroed
        const bool ano = tab == 0   ? r.Mnoz > nula
                         : tab == 1 ? r.Mnoz < nula
                                    : r.Zust != nula && (!r.zadano() || r.DatumZmeny == zacatek);
        if (ano) v.push_back(&r);
    }
    GridRozdily->setRowCount(int(v.size()));
    for (int i = 0; i < int(v.size()); ++i) {
        const RadekInventury& r = *v[size_t(i)];
        const QString t[] = {r.Cislo,         r.Nazev,    mnozstvi(r.Zust), mnozstvi(r.Stav),
                             mnozstvi(r.Mnoz), kc(r.Cena), kc(r.Kc),         kc(r.PorizNak)};
        for (int c = 0; c < 8; ++c) {
            auto* it = new QTableWidgetItem(t[c]);
            if (c >= 2) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridRozdily->setItem(i, c, it);
        }
    }
}

// Sets the fields and buttons for editing or browsing. It reads bF9, so the mode must be set
// before the call. The warehouse of a stored inventory stays fixed even during a correction.
void TFormS45::povolEditaci(bool ano)
{
    EditSklad->setReadOnly(!ano || bF9);
    EditDatum->setReadOnly(!ano);
    EditDatumUzav->setReadOnly(!ano);
    EditMnoz->setEnabled(ano);
    for (QPushButton* b : {btnVytvorit, btnVypocet, btnExport, btnImport}) b->setEnabled(ano);
    // Filling from documents looks them up by the inventory's number, so it is offered only in a
    // correction and not for a new inventory.
    btnNaplnStav->setEnabled(ano && bF9);
    // Off in both modes: closing needs differences computed in this editing session, and
    // btnVypocetClick turns the button on after computing them.
    btnUzavrit->setEnabled(false);
    CRDBGridA22->setEditTriggers(ano ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                           | QAbstractItemView::EditKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
    CRDBGridA22->setSelectionBehavior(ano ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

// Takes a count typed into the grid over to radky_. Text that is no quantity is refused with a
// message and the cell goes back to the stored count, leaving the line and its time untouched.
void TFormS45::bunkaZmenena(int r, int c)
{
    if (plni_ || c != kStav || r < 0 || r >= int(radky_.size())) return;
    QTableWidgetItem* it = CRDBGridA22->item(r, c);
    RadekInventury& x = radky_[size_t(r)];
    const std::optional<Currency> m = inv::CtiMnozstvi(it ? it->text() : QString());
    // The texts and colours set below would call this method again for the same cell, so the flag
    // stays up until every way out.
    plni_ = true;
    if (!m) {
        ui::ShowMessage(T("Chybně zadané množství !"));
        if (it) it->setText(mnozstvi(x.Stav));
        plni_ = false;
        return;
    }
    x.Stav = *m;
    // The time goes with the count. A line zeroed by the computation carries the start of the year
    // here; a fresh count replaces that mark, and the line leaves the uncounted tab.
    x.DatumZmeny = programtime::now();
    // Written back from the stored value, so the cell shows the three decimals of the other
    // quantities whatever form was typed.
    if (it) it->setText(mnozstvi(x.Stav));
    for (int k = 0; k < CRDBGridA22->columnCount(); ++k)
        if (QTableWidgetItem* i = CRDBGridA22->item(r, k)) i->setForeground(Qt::red);
    plni_ = false;
}

// Both records are emptied first, so an empty list, whose number reads as 0, shows an empty
// inventory and not the previous one. The lines are sorted before any drawing, because grid rows
// and radky_ share their index.
void TFormS45::nactiZeSeznamu()
{
    hlava_ = {};
    radky_.clear();
    const int64_t c = pFIBDataSet1->FieldText(QStringLiteral("CISLOINV")).toLongLong();
    if (c <= 0) return;
    hlava_ = inv::NactiHlavuInventury(c);
    radky_ = inv::NactiRadky(c);
    seradRadky();
}

void TFormS45::DetailSetFocus()
{
    // During editing the records hold counts not yet written; reading the stored inventory again
    // would throw them away.
    if (bF2 || bF9) return;
    nactiZeSeznamu();
    ukazHlavu();
    ukazRadky();
    ukazRozdily();
}

void TFormS45::StartProhlizeni()
{
    povolEditaci(false);
    btnF6->setEnabled(true);
    btnF6->setToolTip(QString());
    ComboZobrazit->setCurrentIndex(0);
    CheckBoxOznacene->setVisible(false);
    PageControlInv->setCurrentIndex(0);
}

void TFormS45::StartPorizeni()
{
    if (bF2) {
        hlava_ = {};
        radky_.clear();
        // Only a preview of the number, shown while the inventory is typed; the number that counts
        // is taken over in the work of PripravZapis. Without a number there is nothing to start,
        // so the entry is cancelled at once.
        const int64_t n = inv::NahledCislaInventury();
        if (n <= 0) {
            ui::ShowMessage(T("Není nastavena číselná řada inventur !"));
            btnZrusitClick(nullptr);
            return;
        }
        hlava_.CisloInv = n;
        hlava_.Datum = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
        // No warehouse is chosen yet, so none can be occupied; kontrolaOtevrene sets the real
        // answer once one is entered.
        skladVolny_ = true;
        // the cards marked in the stock-card book make an inventory of theirs
        const TFormS12* s12 = OtevreneOkno<TFormS12>();
        // Called without messages: a closed card book or one with no marks is normal here and just
        // leaves the box unchecked.
        OznaceneKarty(s12 && !s12->f5key.isEmpty(), false);
    } else {
        nactiZeSeznamu();
    }
    CheckBoxOznacene->setVisible(true);
    // The choice between marked cards and a whole warehouse belongs to a new inventory; in a
    // correction the box only shows what was stored.
    CheckBoxOznacene->setEnabled(bF2);
    CheckBoxOznacene->setChecked(hlava_.OznKarty);
    // Offers the entry date, or today when none is set, as the closing date. It has to be set
    // before ukazHlavu, which puts it into the field.
    hlava_.DatumUzav = QDateTime(TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today(), QTime());
    povolEditaci(true);
    // the stored inventory prints; the one being typed is written first
    btnF6->setEnabled(false);
    btnF6->setToolTip(T("Inventura se tiskne po zápisu (Zapsat)"));
    ComboZobrazit->setCurrentIndex(0);
    ukazHlavu();
    ukazRadky();
    btnVytvorit->setText(bF2 ? T("Vytvořit seznam") : T("Aktualizovat seznam"));
    PageControlInv->setCurrentIndex(0);
    if (bF2) EditSklad->setFocus();
    else CRDBGridA22->setFocus();
}

// Asks whether another open inventory holds the warehouse. A correction passes its own number so
// as not to collide with itself, a new one passes 0. An inventory of marked cards skips the
// question and is always let through.
bool TFormS45::kontrolaOtevrene(bool zprava)
{
    if (hlava_.OznKarty) return true;
    skladVolny_ = inv::SkladVolny(hlava_.Sklad, bF2 ? 0 : hlava_.CisloInv);
    if (!skladVolny_ && zprava) ui::ShowMessage(inv::ZpravaOtevrene(hlava_.Sklad));
    return skladVolny_;
}

// Switches between an inventory of marked cards and one of a whole warehouse. With zprava set, a
// missing card book or missing marks are told and the choice falls back to unchecked.
void TFormS45::OznaceneKarty(bool ano, bool zprava)
{
    const TFormS12* s12 = OtevreneOkno<TFormS12>();
    if (ano && zprava && !s12) {
        ui::ShowMessage(T("Kniha skladových karet je zavřená !"));
        ano = false;
    } else if (ano && zprava && s12->f5key.isEmpty()) {
        ui::ShowMessage(T("Nejsou označené žádné skladové karty"));
        ano = false;
    }
    hlava_.OznKarty = ano;
    // s12 can still be null here when the call was silent, so it is tested again before its marks
    // are copied.
    hlava_.SeznamKaret = ano && s12 ? s12->f5key : QStringList();
    CheckBoxOznacene->setChecked(ano);
    if (!ano || hlava_.SeznamKaret.isEmpty()) return;
    // the warehouse of the first marked card
    const QString prvni = hlava_.SeznamKaret.first();
    // A key begins with the warehouse number before "++": for "3++A10" the position is 1 and the
    // warehouse 3. Without "++", with nothing before it, or with text that is no positive number,
    // TS001.SkladNP is used.
    const int i = prvni.indexOf(QLatin1String("++"));
    bool ok = false;
    const int sklad = i > 0 ? prvni.left(i).toInt(&ok) : 0;
    hlava_.Sklad = ok && sklad > 0 ? sklad : TS001.SkladNP;
    hlava_.NazevSkladu = inv::NazevSkladu(hlava_.Sklad).value_or(QString());
    EditSklad->setText(QString::number(hlava_.Sklad));
    EditNazevSkladu->setText(hlava_.NazevSkladu);
}

// Accepts a warehouse only for a new inventory, and only a number from 1 to 32767 that the
// warehouse list knows. An empty field is left without a message, since merely passing through it
// is no mistake.
void TFormS45::SkladZadan()
{
    if (!bF2 || EditSklad->isReadOnly()) return;
    bool ok = false;
    const int s = EditSklad->text().trimmed().toInt(&ok);
    if (!ok || s <= 0 || s > 32767) {
        if (!EditSklad->text().trimmed().isEmpty()) ui::ShowMessage(T("Chybně zadaný sklad !"));
        return;
    }
    const std::optional<QString> nazev = inv::NazevSkladu(s);
    if (!nazev) {
        ui::ShowMessage(T("Sklad %1 není v číselníku skladů !").arg(s));
        return;
    }
    // Leaving the field again with the same warehouse ends here, so the message about an open
    // inventory is not repeated each time.
    if (s == hlava_.Sklad && EditNazevSkladu->text() == *nazev) return;
    hlava_.Sklad = s;
    hlava_.NazevSkladu = *nazev;
    EditNazevSkladu->setText(*nazev);
    // Here the user is only told; the result is not used. The refusal itself comes in
    // btnVytvoritClick and KontrolaPredZap, which ask again.
    kontrolaOtevrene(true);
}

void TFormS45::btnVytvoritClick()
{
    if (!bF2 && !bF9) return;
    // Takes the typed warehouse over even if the field has not reported it yet. Repeating it is
    // harmless, as an unchanged warehouse returns early.
    SkladZadan();
    if (hlava_.Sklad <= 0) {
        ui::ShowMessage(T("Není zadán sklad !"));
        EditSklad->setFocus();
        return;
    }
    if (bF2 && hlava_.OznKarty) {
        // Marks may have changed since the box was checked, so they are read again. If the card
        // book has been closed meanwhile, the list taken earlier is used.
        if (const TFormS12* s12 = OtevreneOkno<TFormS12>()) hlava_.SeznamKaret = s12->f5key;
        if (hlava_.SeznamKaret.isEmpty()) {
            ui::ShowMessage(T("Není označena žádná skladová karta !"));
            return;
        }
    }
    if (bF2 && !kontrolaOtevrene(true)) return;
    CheckBoxOznacene->setEnabled(false);
    // the warehouse's pending issues and receipts are valued first, so that
    // the lines take the cards' values as they will stand
    stock::OceneniSkladu o;
    // Both postings run, issues before receipts, before the first message appears. A failure is
    // told but does not stop the list; cards left unposted are reported after the filling.
    for (const TVysledekUkonu& u : {o.ZauctujDokVM(hlava_.Sklad, QString()), o.ZauctujDokPM(hlava_.Sklad, QString())})
        if (!u.hotovo() && !u.zprava.isEmpty()) ui::ShowMessage(u.zprava);
    // radky_ goes in and comes out, so updating an existing list works on the same lines. The
    // result must be sorted before it is drawn.
    const inv::VysledekSeznamu v =
        inv::NaplnSeznam(hlava_.Sklad, hlava_.SeznamKaret, TS001.InvNastZust == 1, inv::SazbyFirmy(), radky_);
    seradRadky();
    // The lines now belong to this warehouse; a different number in the head would no longer match
    // them.
    EditSklad->setReadOnly(true);
    btnVytvorit->setText(T("Aktualizovat seznam"));
    ukazRadky();
    if (v.nezauctovane) ui::ShowMessage(T("Byly nalezeny karty s nezaúčtovaným výdejem (příjmem) !"));
    CRDBGridA22->setFocus();
    if (CRDBGridA22->rowCount() > 0) CRDBGridA22->setCurrentCell(0, kStav);
}

void TFormS45::btnOpravitClick(QObject* sender)
{
    const int64_t c = pFIBDataSet1->FieldText(QStringLiteral("CISLOINV")).toLongLong();
    // The head is read again from the database and not taken from the list, which may be older
    // than a closing done at another workstation. An inventory already closed or cancelled never
    // reaches the base method.
    const inv::HlavaInventury h = inv::NactiHlavuInventury(c);
    if (h.DatumUzav.isValid()) {
        // A cancelled inventory has a closing date as well, so the mark at the start of the
        // warehouse name decides which message is given.
        ui::ShowMessage(h.NazevSkladu.startsWith(QLatin1String("*STORNO*"))
                            ? T("Inventura č.%1 již byla stornována - nelze opravit !").arg(c)
                            : T("Inventura č.%1 je již uzavřena - nelze opravit !").arg(c));
        return;
    }
    TFormH90::btnOpravitClick(sender);
}

void TFormS45::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    // Ends a cell edit still in progress, so that the last typed count is in radky_ before the
    // inventory is written.
    UkonciUpravuBunky();
    hlava_.Datum = ctiDatum(EditDatum->text());
    if (hlava_.Sklad <= 0) {
        ui::ShowMessage(T("Není zadán sklad !"));
        EditSklad->setFocus();
        chybaZap = true;
        return;
    }
    // Asked again just before a new inventory is written, because another one may have been opened
    // for the warehouse since the list was made. chybaZap reports the refusal.
    if (bF2 && !kontrolaOtevrene(true)) {
        chybaZap = true;
        return;
    }
}

// Prepares the write without doing it. The mode and user are copied into the work, while the head
// and lines are read through the window when it runs, so the window must still exist then.
void TFormS45::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    u.zmena = bF2 ? T("Nová inventura") : T("Oprava inventury");
    u.klice = QString::number(hlava_.CisloInv);
    u.rutina = QStringLiteral("TFormS45.ZapisData");
    u.zprava = T("Inventurní seznam se nepodařilo zapsat !");
    const bool nova = bF2;
    const int cu = TH002.CU;
    // the work writes the window's own head: a new one gets its number there
    u.prace = [this, nova, cu](TTransakceKnihy& t) {
        // The write gets a copy of the head. Only when ZapisInventury returns is the number taken
        // into the window; if it throws, hlava_ and klic1 stay as they were.
        inv::HlavaInventury h = hlava_;
        inv::ZapisInventury(t, h, radky_, nova, cu, programtime::now());
        hlava_.CisloInv = h.CisloInv;
        klic1 = QString::number(h.CisloInv);
    };
    // u.klice was built from the previewed number, so the key is asked for again after the work,
    // when a new inventory has its final one.
    u.klicePoPraci = [this] { return QString::number(hlava_.CisloInv); };
    dokoncit = true;
    klic1 = QString::number(hlava_.CisloInv);
}

void TFormS45::TestZrusit(bool& zrusit)
{
    // Stays false on every path: the cancelling is done here as a unit of its own, including the
    // reload of the list.
    zrusit = false;
    const int64_t c = pFIBDataSet1->FieldText(QStringLiteral("CISLOINV")).toLongLong();
    if (c <= 0) return;
    const inv::HlavaInventury h = inv::NactiHlavuInventury(c);
    if (h.DatumUzav.isValid()) {
        ui::ShowMessage(h.NazevSkladu.startsWith(QLatin1String("*STORNO*"))
                            ? T("Inventura č.%1 již byla stornována - nelze zrušit !").arg(c)
                            : T("Inventura č.%1 je již uzavřena - nelze zrušit !").arg(c));
        return;
    }
    if (!ui::QuestionDefaultNo(T("Opravdu chceš zrušit inventuru skladu %1-%2 ?").arg(h.Sklad).arg(h.NazevSkladu)))
        return;
    TUkonKnihy u;
    u.zmena = T("Zrušení inventury");
    u.klice = QString::number(c);
    u.rutina = QStringLiteral("TFormS45.TestZrusit");
    u.zprava = T("Inventurní seznam se nepodařilo zrušit !");
    u.prace = [c](TTransakceKnihy& t) { inv::StornoInventury(t, c); };
    if (ProvedUkon(u)) {
        OpenDS1();
        StartProhlizeni();
        ui::ShowMessage(T("OK - inventura byla zrušena !"));
    }
}

// Runs in a fixed order: postpone nothing unposted, refresh the lines from the cards, then
// compute. Differences taken from cards with unposted movements would not match the stock, so the
// computation is given up while any are found.
void TFormS45::btnVypocetClick()
{
    if (!bF2 && !bF9) return;
    UkonciUpravuBunky();
    MemoLog->clear();
    MemoLog->appendPlainText(T("Doúčtování výdeje do mínusu !"));
    stock::OceneniSkladu o;
    if (const TVysledekUkonu u = o.DouctNVydej(hlava_.Sklad); !u.hotovo() && !u.zprava.isEmpty()) ui::ShowMessage(u.zprava);
    // the list refreshed from the cards as they stand now; the counts stay
    MemoLog->appendPlainText(T("Aktualizace seznamu"));
    // The second count covers the whole warehouse and is asked only when the list itself found
    // nothing unposted.
    bool nezauctovane = inv::NaplnSeznam(hlava_.Sklad, hlava_.SeznamKaret, TS001.InvNastZust == 1, inv::SazbyFirmy(), radky_)
                            .nezauctovane
                        || inv::PocetNezauctovanychSkladu(hlava_.Sklad) > 0;
    // Answering no leaves nezauctovane set, which ends the computation below. After an automatic
    // posting the list is filled again, and its new answer decides.
    if (nezauctovane
        && ui::Question(T("Nalezen nazaúčtovaný výdej !\rProvést automatické zaúčtování ?\rJinak nebude možné pokračovat v "
                          "uzávěrce !"))) {
        if (const TVysledekUkonu u = o.ZauctujDokVM(hlava_.Sklad, QString()); !u.hotovo() && !u.zprava.isEmpty())
            ui::ShowMessage(u.zprava);
        nezauctovane = inv::NaplnSeznam(hlava_.Sklad, hlava_.SeznamKaret, TS001.InvNastZust == 1, inv::SazbyFirmy(), radky_)
                           .nezauctovane;
    }
    seradRadky();
    if (nezauctovane) {
        ukazRadky();
        MemoLog->appendPlainText(T("Výpočet rozdílů přerušen - nelze pokračovat !"));
        ui::ShowMessage(T("Oprava nezaúčtovaného výdeje nebyla provedena, nelze pokračovat !"));
        return;
    }
    MemoLog->appendPlainText(T("Výpočet rozdílů"));
    bool vynulovat = false;
    // Asked only when some line with a balance has no count. The default answer is no, so such
    // lines are not zeroed by an unthinking Enter.
    if (inv::MaNepotvrzene(radky_))
        vynulovat = ui::QuestionDefaultNo(T("Byly nalezeny položky se zůstatkem,\rkteré nemají zadán skutečný stav !\r"
                                            "Vynulovat stav těchto položek ?"));
    // Lines zeroed here are given the start of the year as their time, which lets ukazRozdily keep
    // them under the uncounted tab.
    inv::VypocetRozdilu(radky_, hlava_.soucty, vynulovat, QDateTime(TS001.Datum0101, QTime()));
    ukazRadky();
    ukazSoucty();
    TabRozdily->setCurrentIndex(0);
    // Called directly, because setting tab 0 sends no signal when it is the current one already
    // and the grid would keep the old differences.
    ukazRozdily();
    btnUzavrit->setEnabled(true);
}

void TFormS45::btnUzavritClick()
{
    if (!bF2 && !bF9) return;
    QDate d = ctiDatum(EditDatumUzav->text());
    // A date that is unreadable or of another year is replaced by the entry date, or today. With
    // Rok 2025, "3.2.2024" is not used. The question below names the date that will be, so the
    // user sees the replacement before agreeing.
    if (!d.isValid() || d.year() != TS001.Rok) d = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
    if (!ui::Question(T("Uzavřít inventuru skladu %1 ke dni %2 ?").arg(hlava_.Sklad).arg(datum(d)))) return;
    // another workstation may have closed it since this one read it
    if (bF9 && inv::NactiHlavuInventury(hlava_.CisloInv).DatumUzav.isValid()) {
        ui::ShowMessage(inv::ZpravaUzavrenoJinde(hlava_.CisloInv));
        return;
    }
    // the inventory is written first, as the book writes it
    const std::vector<RadekInventury> radky = radky_;
    inv::HlavaInventury h = hlava_;
    bool zapsano = ZapisVlastnimUkonem([&] {
        TUkonKnihy u;
        bool dok = false;
        PripravZapis(u, dok);
        return ProvedUkon(u);
    });
    // If the write fails, nothing is closed. After it, only the number is taken from the window,
    // as a new inventory has got its final one by then.
    if (!zapsano) return;
    h.CisloInv = hlava_.CisloInv;
    inv::ZadaniUzaverky z;
    z.datum = d;
    z.dp31 = TS001.InvDp31.str().trimmed();
    z.dp71 = TS001.InvDp71.str().trimmed();
    z.knihaSDok = TS002.KnihaSDok;
    z.cu = TH002.CU;
    z.uzel = TH002.Uzel;
    TUkonKnihy u;
    u.zmena = T("Uzávěrka inventury");
    u.klice = QString::number(h.CisloInv);
    u.rutina = QStringLiteral("TFormS45.UzavritInv");
    u.zprava = T("Inventurní seznam se nepodařilo uzavřít !");
    u.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TS001.Rok);
    u.prace = [h, radky, z](TTransakceKnihy& t) { inv::UzavritInventuru(t, h, radky, z); };
    if (!ProvedUkon(u)) return;
    OpenDS1();
    ui::ShowMessage(T("Inventura č.%1 byla uzavřena !").arg(h.CisloInv));
}

// Takes back a closing, only while browsing. The right is checked only when FormH02 exists, and
// the head is read afresh, so an inventory that is not closed is refused whatever the list shows.
void TFormS45::mnuZrusitUzaverkuClick()
{
    if (bF2 || bF9) return;
    const int64_t c = pFIBDataSet1->FieldText(QStringLiteral("CISLOINV")).toLongLong();
    if (c <= 0) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S371"), QStringLiteral("FX"))) {
        ui::ShowMessage(T("Nemáte oprávnění pro zrušení uzávěrky !"));
        return;
    }
    const inv::HlavaInventury h = inv::NactiHlavuInventury(c);
    if (!h.DatumUzav.isValid()) {
        ui::ShowMessage(T("Inventura %1 zatím nebyla uzavřena !").arg(c));
        return;
    }
    if (!ui::QuestionDefaultNo(T("Budou stornovány doklady uzavírající inventuru !\r"
                                 "Opravdu chcete provést zrušení uzávěrky inventury ?")))
        return;
    // Shared between the work, which fills the list of cancelled documents, and the message after
    // it. The work empties it first, so running it again would not list a document twice.
    auto stornovane = std::make_shared<QStringList>();
    TUkonKnihy u;
    u.zmena = T("Zrušení uzávěrky inventury");
    u.klice = QString::number(c);
    u.rutina = QStringLiteral("TFormS45.mnuF8_A1Click");
    u.zprava = T("Uzávěrku inventury se nepodařilo zrušit !");
    u.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TS001.Rok);
    u.prace = [c, stornovane](TTransakceKnihy& t) {
        stornovane->clear();
        inv::ZrusitUzaverku(t, c, *stornovane);
    };
    if (!ProvedUkon(u)) return;
    OpenDS1();
    QString zprava = T("Uzávěrka inventury č.%1 byla zrušena !").arg(c);
    if (!stornovane->isEmpty()) zprava += T("\rDoklady (%1) byly stornovány !").arg(stornovane->join(QStringLiteral(", ")));
    ui::ShowMessage(zprava);
}

// The file last exported from this workstation, or Data001.txt in its working directory under the
// program folder when none is stored. Export and import both offer it, so counts are looked for
// where the list was written.
QString TFormS45::souborExportu() const
{
    const QString ulozeny = VratParam(TH002.LanCisloPC, QStringLiteral("SKLINVEXP1")).trimmed();
    if (!ulozeny.isEmpty()) return ulozeny;
    return QDir(programFolder() + TH002.WrkDirName.trimmed()).filePath(QStringLiteral("Data001.txt"));
}

void TFormS45::btnExportClick()
{
    if (!bF2 && !bF9) return;
    UkonciUpravuBunky();
    if (!ui::QuestionDefaultNo(T("POZOR ! Data inventury v PDA budou smazána !!!\rPOZOR ! a nahrazena novým seznamem "
                                 "položek !!!\rOpravdu chcete přepsat soubor v PDA ?")))
        return;
    const QString soubor = ui::ChooseFile(T("Export dat inventury"), souborExportu(),
                                          T("Textové soubory (*.txt);;Všechny soubory (*.*)"), true);
    if (soubor.isEmpty()) return;
    const inv::VysledekExportu v =
        inv::ZapisExport(soubor, QDir(programFolder()).filePath(QStringLiteral("zal")), inv::RadkyExportu(radky_),
                         inv::KodyPolozek(radky_), programtime::now());
    // The backup is announced before the error is tested, so the user learns where the old file
    // went even when writing the new one failed.
    if (!v.zaloha.isEmpty())
        ui::ShowMessage(T("Původní soubor z PDA byl zálohován do:\r%1").arg(QDir::toNativeSeparators(v.zaloha)));
    if (!v.chyba.isEmpty()) {
        ui::ShowMessage(v.chyba);
        return;
    }
    // Remembered only after a successful export; a failed one does not change the path offered
    // next time.
    ZapisParam(TH002.LanCisloPC, QStringLiteral("SKLINVEXP1"), soubor);
    ui::ShowMessage(T("Byl zapsán soubor inventury a čárových kódů"));
}

void TFormS45::btnImportClick()
{
    if (!bF2 && !bF9) return;
    UkonciUpravuBunky();
    if (!ui::Question(T("Opravdu provést načtení stavu ?"))) return;
    const QString soubor = ui::ChooseFile(T("Načíst stavy položek inventury"), souborExportu(),
                                          T("Textové soubory (*.txt);;Všechny soubory (*.*)"));
    if (soubor.isEmpty()) return;
    const inv::VysledekNacteni v = inv::NactiStavy(soubor, radky_, programtime::now());
    // The grid is redrawn before the error is looked at, so it agrees with radky_ whatever the
    // reading has changed in the lines by then.
    ukazRadky();
    if (!v.chyba.isEmpty()) {
        ui::ShowMessage(v.chyba);
        return;
    }
    ui::ShowMessage(T("Byly načteny stavy položek (%1)").arg(v.pocet));
}

void TFormS45::btnNaplnStavClick()
{
    if (!bF9) return;
    UkonciUpravuBunky();
    // Checked before the question, because the filling replaces the counts entered so far; without
    // documents it would have nothing to put in their place.
    if (inv::PocetDokladuInventury(hlava_.CisloInv) == 0) {
        ui::ShowMessage(T("Pro inventuru č. %1 nebyly nalezeny žádné doklady s Dp = 02").arg(hlava_.CisloInv));
        return;
    }
    if (!ui::QuestionDefaultNo(T("POZOR !!! Zadaný stav inventury bude vymazán !!!\rBude naplněn znovu podle dokladů "
                                 "inventury (Dp 02)\rSouhlasíte s provedením akce ?")))
        return;
    inv::NaplnStavZDokladu(hlava_.CisloInv, radky_, programtime::now());
    ukazRadky();
    PageControlInv->setCurrentIndex(0);
    CRDBGridA22->setFocus();
}

// Enter on an empty code moves to the item number. Otherwise the code is turned into an item and
// the item into its line, which becomes the current row for the quantity. When either look-up
// fails, the current row stays where it was.
void TFormS45::CarKodZadan()
{
    const QString kod = EditCarKod->text().trimmed();
    if (kod.isEmpty()) {
        EditCislo->setFocus();
        return;
    }
    const std::optional<QString> cislo = inv::PolozkaKodu(kod);
    if (!cislo) {
        ui::ShowMessage(T("Zadaný čárový kód není u žádné položky !"));
        return;
    }
    const int r = radekPolozky(*cislo);
    if (r < 0) {
        ui::ShowMessage(T("Položka %1 podle zadaného čárového kódu\rnebyla nalezena v inventurním seznamu !").arg(*cislo));
        return;
    }
    CRDBGridA22->setCurrentCell(r, kStav);
    EditMnoz->setFocus();
}

void TFormS45::CisloPsano(const QString& text) { hledej(int(inv::Hledani::Cislo), text); }

// Writes the quick entry to the grid's current row; the texts of the code and number fields are
// not read here. An empty quantity or no current row ends it silently.
void TFormS45::ZapisMnozstvi()
{
    if (!bF2 && !bF9) return;
    const QString text = EditMnoz->text().trimmed();
    const int r = CRDBGridA22->currentRow();
    if (text.isEmpty() || r < 0 || r >= int(radky_.size())) return;
    const std::optional<Currency> m = inv::CtiMnozstvi(text);
    if (!m) {
        ui::ShowMessage(T("Chybně zadané množství !"));
        return;
    }
    RadekInventury& x = radky_[size_t(r)];
    Currency novy = *m;
    // A count already entered can be added to or replaced: with 5 stored and 3 typed, yes gives 8
    // and no gives 3.
    if (x.zadano()
        && ui::Question(T("Položka již má zadaný stav %1 %2 !\rPřičíst zadané množství k již zadanému stavu ?")
                            .arg(mnozstvi(x.Stav), x.MJ))) {
        novy = x.Stav + *m;
        // Two acceptable quantities can add up to one that is not, so the sum passes the same
        // reading as typed text before it is stored.
        if (!inv::CtiMnozstvi(novy.toString())) {
            ui::ShowMessage(T("Chybně zadané množství !"));
            return;
        }
    }
    x.Stav = novy;
    x.DatumZmeny = programtime::now();
    ukazRadek(r);
    // The fields are emptied and the cursor returns to the bar code, ready for the next item;
    // after a refused quantity they keep their texts for correction.
    for (QLineEdit* e : {EditCarKod, EditCislo, EditMnoz}) e->clear();
    EditCarKod->setFocus();
}

// Compares the whole number exactly, including case, and gives the index shared by radky_ and the
// grid, or -1 when the item is not in the list.
int TFormS45::radekPolozky(const QString& cislo) const
{
    for (int r = 0; r < int(radky_.size()); ++r)
        if (radky_[size_t(r)].Cislo == cislo) return r;
    return -1;
}

// Refreshes one line in its existing cells, so the current row and scroll position survive, which
// a full ukazRadky need not guarantee. plni_ keeps the change from being taken for typing.
void TFormS45::ukazRadek(int r)
{
    plni_ = true;
    for (int c = 0; c < int(std::size(kSloupce)); ++c)
        if (QTableWidgetItem* it = CRDBGridA22->item(r, c)) {
            it->setText(text(radky_[size_t(r)], c));
            if (radky_[size_t(r)].zadano()) it->setForeground(Qt::red);
        }
    plni_ = false;
}

void TFormS45::btnKartaClick()
{
    const int r = CRDBGridA22->currentRow();
    if (!FormS01 || r < 0 || r >= int(radky_.size())) return;
    const RadekInventury& x = radky_[size_t(r)];
    // A line without a warehouse opens the card in warehouse 1. Prices are in crowns at rate 1,
    // with no supplier filter, and the last 0 means not the supplier side.
    FormS01->UkazSklKar(x.Sklad > 0 ? x.Sklad : 1, x.Cislo, QStringLiteral("CZK"), Currency::fromInt(1), QString(), 0);
}

void TFormS45::btnPolozkaClick()
{
    const int r = CRDBGridA22->currentRow();
    if (!FormS01 || r < 0 || r >= int(radky_.size())) return;
    const RadekInventury& x = radky_[size_t(r)];
    // Mode 3 only views the item, so nothing comes back that would have to be taken into the line.
    FormS01->ZapisSklPol(3, x.Cislo, QString(), x.Sklad, 0, QString(), QString());
}

void TFormS45::keyPressEvent(QKeyEvent* e)
{
    // Only Shift, Ctrl and Alt are compared, so other modifier flags do not spoil the match. Plain
    // F9 and Shift+F8 are not caught here and go on to the base window, as do both shortcuts
    // outside page 1.
    const auto m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_F8 && m == Qt::NoModifier && PageControl1->currentIndex() == 1) {
        btnKartaClick();
        return;
    }
    if (e->key() == Qt::Key_F9 && m == Qt::ShiftModifier && PageControl1->currentIndex() == 1) {
        btnPolozkaClick();
        return;
    }
    TFormH90::keyPressEvent(e);
}

// Registers how the book is opened: the command mnuInvSkladu leads to the function that opens
// TFormS45 with the given text and keys. The table named here must agree with Tabulka in the
// constructor.
void RegistrujInventury()
{
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormS45"),
        .tabulka = QStringLiteral("S371"),
        .prikaz = QStringLiteral("mnuInvSkladu"),
        .titulek = QStringLiteral("Inventury skladu"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormS45>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
}
