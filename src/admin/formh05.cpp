/*
 * Shows the numbered books of one type in a grid, the types in a second grid beside it, and the
 * current book's columns in a panel of edits below. TSluzbaKnihRad does the data work. Books flow
 * from nactiKnihy, which fills knihy_ for all types, through filtruj, which picks the type and the
 * marks, to zobraz, which fills the panel; prevezmi carries the edits back for a write. The mode
 * in rezim_ governs everything: the grids and lookups work only in browsing, and nastavTlacitka
 * has to follow a change of mode so that the controls agree with it.
 */
#include "admin/formh05.h"
#include "admin/formhda.h"
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/formhf3.h"
#include "books/formhf5.h"
#include "books/vyber.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/modulforma.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/startup/formh02.h"

namespace {

QString txtH05(const char* t) { return QString::fromUtf8(t); }

const QString kBarvaVstupuH05 = QStringLiteral("QLineEdit { background-color: #A6CAF0; }");   // sky blue

// The panel: label and column, in the order Enter walks them.
struct PolePanelu {
    // The label beside the edit, UTF-8, so it goes through txtH05.
    const char* popis;
    // The column name in upper case. It serves as the edit's object name, as its key in pole and
    // popisy, and as the key into the book's own values, so one spelling has to fit all of them.
    const char* pole;
    // The fixed width of the edit in pixels.
    int sirka;
};
constexpr PolePanelu panelH05[] = {
    {"Kniha", "KOD", 50},          {"Název knihy", "NAZEVKNIHY", 220}, {"Minimum", "MINCISLO", 110},
    {"Maximum", "MAXCISLO", 110},  {"Aktuální", "AKTCISLO", 110},     {"Příjmy", "CISPD", 90},
    {"Výdaje", "CISVD", 90},       {"Uzel", "UZEL", 40},              {"Účet", "UCET", 70},
    {"Měna", "MENA", 40},          {"Počáteční stav", "POCSTAV", 110}, {"Poč.stav valut", "POCSTAVV", 110},
};

// The column an order lists by first, the type aside (every order keeps the
// books of one type together): its title is marked in the grid.
QString hlavniSloupec(const QString& poradi)
{
    // The order is a list such as "TYPKNIHY, MINCISLO DESC": the first part is passed over, the
    // second is cut at the space and gives MINCISLO. An order by TYPKNIHY alone gives an empty
    // name.
    for (const QString& c : poradi.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString n = c.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
        if (n != QLatin1String("TYPKNIHY")) return n;
    }
    return QString();
}

bool sUctem(const QString& typ)
{
    return typ == QLatin1String("FP") || typ == QLatin1String("FV") || typ == QLatin1String("PP") || typ == QLatin1String("PV");
}

// The open module forms read the books from their caches: they read them again.
void obnovCiselnikyKnih()
{
    for (size_t i = 0; i < ModuloveFormy().size(); ++i) ModuloveFormy()[i]->ResetCis();
}

} // namespace

void OtevriKnihyRady()
{
    // The window lives on the stack, so it is destroyed on return, after SpustDialog has come back
    // with the dialog closed.
    TFormH05 okno;
    SpustDialog(okno);
}

// The steps depend on each other: the widgets come before the types that fill one of them, and the
// upkeep and the missing books come before nactiKnihy, so that the first list already shows their
// effect.
TFormH05::TFormH05(QWidget* parent) : QDialog(parent), sluzba_(DataModule1->pFIBDBSys, DataModule1->pFIBDBData)
{
    setObjectName(QStringLiteral("FormH05"));
    setWindowTitle(txtH05("Knihy - číselné řady"));
    postav();
    // The types offered.
    try {
        // When this fails typ_ ends up empty. The window still opens, with nothing listed by type,
        // and btnNovaClick then does nothing.
        typy_ = sluzba_.Typy(TH002.Uzel);
    } catch (const std::exception& e) {
        HlasChybu(QStringLiteral("HC15"), QString(), QStringLiteral("TFormH05.FormCreate"),
                  txtH05("Nelze otevřít tabulku knih (HC15) !"), QString::fromUtf8(e.what()));
    }
    {
        const QSignalBlocker b(DBGridTypy);
        for (const TTypKnihy& t : std::as_const(typy_)) {
            const int r = DBGridTypy->rowCount();
            DBGridTypy->insertRow(r);
            DBGridTypy->setItem(r, 0, new QTableWidgetItem(t.nazev));
        }
    }
    // The numbers handed out are kept small and the current numbers true.
    const TVysledekUkonu udrzba = sluzba_.UdrzbaH016();
    if (!udrzba) ui::ShowMessage(udrzba.zprava);
    // A type without a book gets its first one.
    TVysledekUkonu doplneni;
    sluzba_.DoplnKnihy(typy_, TH002.Rok.str().trimmed(), doplneni);
    if (!doplneni) ui::ShowMessage(doplneni.zprava);
    typ_ = typy_.isEmpty() ? QString() : typy_.first().typ;
    nactiKnihy(typ_, -1);
    if (!typy_.isEmpty()) DBGridTypy->setCurrentCell(0, 0);
    // Connected only after the first type has been selected above, so that selection does not
    // filter a second time. The handler needs no database read, since knihy_ holds the books of
    // all types. A row of -1 means no current type and is ignored.
    connect(DBGridTypy, &QTableWidget::currentCellChanged, this, [this](int r) {
        if (r < 0 || r >= typy_.size() || rezim_ != Rezim::Prohlizeni) return;
        typ_ = typy_.at(r).typ;
        filtruj(-1);
        rozvrhniPanel();
    });
    nastavTlacitka();
    rozvrhniPanel();
    DBGrid1->setFocus();
}

TFormH05::~TFormH05() = default;

// Builds the grids and the panel and loads the definitions of H015 on the way, because the
// columns, the F4 menu and the enabled state of the lookup buttons are taken from them.
void TFormH05::postav()
{
    auto* lay = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    // The book's definitions: the order it lists in, its search fields and
    // sort orders; the columns of the grid by the layout of H015.
    definice_.Tabulka = QStringLiteral("H015");
    definice_.Query1InitA(QString(), 0);
    definice_.NactiPoleF3();
    definice_.nactiPoradi();
    definice_.NactiPodminkyF5();
    // The starting order is the one of the definitions. It is handed to each read of the books and
    // also decides which column title is marked.
    poradi_ = definice_.Q1order;
    // The definition arrays count from 1. Both sides are normalised by Razeni before they are
    // compared, so f4por_ finds the menu entry of the starting order; btnF4Click highlights it.
    for (int i = 1; i <= definice_.f4pocet; ++i)
        if (TSluzbaKnihRad::Razeni(definice_.f4param[i].Nazev.str().trimmed()) == TSluzbaKnihRad::Razeni(poradi_)) f4por_ = i;
    ColumnsInit(sloupce_, QStringLiteral("H015"), QString(), QString(), 1, hlavniSloupec(poradi_));
    QStringList titulky;
    // sloupce_, sloupceMrizky_ and the titles run in parallel: index i is grid column i in all of
    // them. The names are put in upper case because filtruj looks the cell values up by them.
    for (const auto& s : sloupce_) {
        sloupceMrizky_ << s.field.toUpper();
        titulky << s.title;
    }
    // An installation whose layout was removed sees the book's columns by their names.
    if (sloupceMrizky_.isEmpty())
        for (const QString& n : TSluzbaKnihRad::Sloupce()) {
            // The type is already chosen in the other grid, so its column would repeat one value
            // in each row.
            if (n == QLatin1String("TYPKNIHY") || n == QLatin1String("DRUH")) continue;
            TSeznamKnihyModel::Sloupec c;
            c.field = n;
            c.title = n;
            sloupce_.push_back(c);
            sloupceMrizky_ << n;
            titulky << n;
        }
    DBGrid1->setColumnCount(int(sloupceMrizky_.size()));
    DBGrid1->setHorizontalHeaderLabels(titulky);
    // Only a width above zero is applied; other columns keep the grid's default.
    for (int i = 0; i < int(sloupce_.size()); ++i)
        if (sloupce_[size_t(i)].width > 0) DBGrid1->setColumnWidth(i, sloupce_[size_t(i)].width);
    obarviHlavicku();
    DBGridTypy = new QTableWidget(this);
    DBGridTypy->setObjectName(QStringLiteral("DBGridTypy"));
    DBGridTypy->setColumnCount(1);
    DBGridTypy->setHorizontalHeaderLabels({txtH05("Druh knihy")});
    DBGridTypy->horizontalHeader()->setStretchLastSection(true);
    DBGridTypy->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridTypy->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridTypy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridTypy->verticalHeader()->hide();
    DBGridTypy->verticalHeader()->setDefaultSectionSize(20);
    DBGridTypy->setFixedWidth(190);
    horni->addWidget(DBGrid1, 1);
    horni->addWidget(DBGridTypy);
    lay->addLayout(horni, 1);

    auto* panel = new QGridLayout;
    int c = 0;
    // The edits are created in the table's order, which gives the focus chain that Tab and Enter
    // follow.
    for (const PolePanelu& p : panelH05) {
        const QString n = QLatin1String(p.pole);
        auto* l = new QLabel(txtH05(p.popis), this);
        auto* e = new QLineEdit(this);
        e->setObjectName(n);
        e->setFixedWidth(p.sirka);
        l->setBuddy(e);
        e->installEventFilter(this);
        pole[n] = e;
        popisy[n] = l;
        // Six fields to a band, each band being a row of labels over a row of edits. UZEL has c =
        // 7, so its label goes to row 2 and its edit to row 3, both in column 1.
        panel->addWidget(l, (c / 6) * 2, c % 6);
        panel->addWidget(e, (c / 6) * 2 + 1, c % 6);
        ++c;
    }
    pole[QStringLiteral("NAZEVKNIHY")]->setMaxLength(30);
    pole[QStringLiteral("UCET")]->setMaxLength(6);
    pole[QStringLiteral("MENA")]->setMaxLength(3);
    lay->addLayout(panel);
    postavTlacitka(lay);
}

// The buttons under the panel, the sort orders' menu and the grid's and the form's keys.
void TFormH05::postavTlacitka(QVBoxLayout* lay)
{
    auto* tlacitka = new QHBoxLayout;
    // Makes one button and appends it to the row, so the order of the calls is the order on
    // screen. autoDefault is off so that Enter in the dialog does not press a button.
    const auto tlacitko = [this, tlacitka](const char* jmeno, const char* text) {
        auto* b = new QPushButton(txtH05(text), this);
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        tlacitka->addWidget(b);
        return b;
    };
    btnNova = tlacitko("btnNova", "Nová (F2)");
    btnOpravit = tlacitko("btnOpravit", "Opravit (F9)");
    btnZapsat = tlacitko("btnZapsat", "Zapsat");
    btnZrusit = tlacitko("btnZrusit", "Zrušit");
    btnKontrola = tlacitko("btnKontrola", "Kontrola");
    btnF3 = tlacitko("btnF3", "Hledání (F3)");
    btnF4 = tlacitko("btnF4", "Třídění (F4)");
    btnF5 = tlacitko("btnF5", "Filtr (F5)");
    btnPomocnik = tlacitko("btnPomocnik", "Pomocník");
    tlacitka->addStretch(1);
    btnZavrit = tlacitko("btnZavrit", "Zavřít");
    lay->addLayout(tlacitka);
    connect(btnPomocnik, &QPushButton::clicked, this, [this] { btnPomocnikClick(QGuiApplication::keyboardModifiers()); });
    connect(btnNova, &QPushButton::clicked, this, [this] { btnNovaClick(); });
    connect(btnOpravit, &QPushButton::clicked, this, [this] { btnOpravitClick(); });
    connect(btnZapsat, &QPushButton::clicked, this, [this] { btnZapsatClick(); });
    connect(btnZrusit, &QPushButton::clicked, this, [this] { btnZrusitClick(); });
    connect(btnKontrola, &QPushButton::clicked, this, [this] { btnKontrolaClick(); });
    connect(btnF3, &QPushButton::clicked, this, [this] { btnF3Click(); });
    connect(btnF4, &QPushButton::clicked, this, [this] { btnF4Click(); });
    connect(btnF5, &QPushButton::clicked, this, [this] { btnF5Click(); });
    MenuF4 = new QMenu(this);
    MenuF4->setObjectName(QStringLiteral("MenuF4"));
    // Entry i of the menu stands for f4param[i], so the action's place in the menu is i - 1. The
    // lambda keeps its own copy of i.
    for (int i = 1; i <= definice_.f4pocet; ++i) {
        QAction* a = MenuF4->addAction(definice_.f4param[i].Popis.str());
        a->setObjectName(QStringLiteral("mnuF4_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { mnuF4Click(i); });
    }
    connect(btnZavrit, &QPushButton::clicked, this, [this] { reject(); });
    // While a book is being entered the panel belongs to the user, so a move in the grid must not
    // overwrite it. Without a current row the panel is emptied.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] {
        if (rezim_ != Rezim::Prohlizeni) return;
        if (const TKnihaRady* k = aktualni()) zobraz(*k);
        else zobraz(TKnihaRady{});
    });
    // F2 and F9 act wherever the focus is while their button is enabled.
    installEventFilter(this);
    DBGrid1->installEventFilter(this);
    DBGridTypy->installEventFilter(this);
    resize(820, 520);
}

// Reads the books of all types afresh in the order poradi_ and shows those of typ, standing on the
// book naKod. If the read fails, the previous knihy_ stays and is shown again.
void TFormH05::nactiKnihy(const QString& typ, int naKod)
{
    typ_ = typ;
    try {
        knihy_ = sluzba_.Knihy(poradi_);
    } catch (const std::exception& e) {
        HlasChybu(QStringLiteral("H015"), QString(), QStringLiteral("TFormH05.FormCreate"),
                  txtH05("Nelze otevřít tabulku číselných řad (H015) !"), QString::fromUtf8(e.what()));
    }
    filtruj(naKod);
}

// Rebuilds the grid from knihy_ without a read. Row r of the grid is always zobrazene_[r], which
// aktualni and najdi rely on, so the two must be filled together.
void TFormH05::filtruj(int naKod)
{
    zobrazene_.clear();
    for (const TKnihaRady& k : std::as_const(knihy_))
        if (k.typ() == typ_ && (!jenOznacene_ || znacky_.contains(TSluzbaKnihRad::Klic(k)))) zobrazene_ << k;
    // Filling the grid would otherwise fire currentCellChanged for rows half built; the panel is
    // refreshed once by hand at the end instead.
    const QSignalBlocker b(DBGrid1);
    DBGrid1->setRowCount(0);
    // The first row is the fallback. Callers pass -1 when they have no book to return to, and a
    // code that was deleted or filtered out ends there as well.
    int radek = zobrazene_.isEmpty() ? -1 : 0;
    for (const TKnihaRady& k : std::as_const(zobrazene_)) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        const bool oznacena = znacky_.contains(TSluzbaKnihRad::Klic(k));
        for (int c = 0; c < sloupceMrizky_.size(); ++c) {
            auto* bunka = new QTableWidgetItem(k.pole.value(sloupceMrizky_[c]));
            if (oznacena) bunka->setForeground(Qt::red);
            DBGrid1->setItem(r, c, bunka);
        }
        if (k.kod() == naKod) radek = r;
    }
    if (radek >= 0) DBGrid1->setCurrentCell(radek, 0);
    if (const TKnihaRady* k = aktualni()) zobraz(*k);
    else zobraz(TKnihaRady{});
}

QList<TKnihaRady> TFormH05::knihyTypu() const { return zobrazene_; }

// The pointer leads into zobrazene_ and is good only until the next filtruj, which clears that
// list. Callers that reload pass the book's code on, not the pointer. It is null when the list is
// empty.
const TKnihaRady* TFormH05::aktualni() const
{
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < zobrazene_.size() ? &zobrazene_.at(r) : nullptr;
}

// Shows the fields that make sense for the type in typ_. Hidden edits keep their text and are
// still read by prevezmi, so hiding a field does not clear its column.
void TFormH05::rozvrhniPanel()
{
    const bool pokladna = TSluzbaKnihRad::JePokladna(typ_);
    const bool deniky = typ_ == QLatin1String("PH") || typ_ == QLatin1String("PD");
    const auto ukaz = [this](const char* n, bool ano) {
        pole[QLatin1String(n)]->setVisible(ano);
        popisy[QLatin1String(n)]->setVisible(ano);
    };
    for (const char* n : {"MINCISLO", "MAXCISLO", "AKTCISLO"}) ukaz(n, !pokladna);
    ukaz("CISPD", pokladna || deniky);
    ukaz("CISVD", pokladna);
    for (const char* n : {"MENA", "POCSTAV", "POCSTAVV"}) ukaz(n, pokladna);
    ukaz("UCET", !TH002.JU && sUctem(typ_));
    // One column carries three meanings: a PH book names its cash journal here, a PD book its cash
    // book, and otherwise it is the receipts' counter.
    popisy[QStringLiteral("CISPD")]->setText(typ_ == QLatin1String("PH")   ? txtH05("Pokladní deník")
                                             : typ_ == QLatin1String("PD") ? txtH05("Pokladní kniha")
                                                                           : txtH05("Příjmy"));
}

// Besides filling the panel this sets upravovana_, the book a later write starts from. A column
// the book lacks shows as empty text.
void TFormH05::zobraz(const TKnihaRady& k)
{
    upravovana_ = k;
    for (auto it = pole.begin(); it != pole.end(); ++it) it.value()->setText(k.pole.value(it.key()));
}

// Overwrites only the columns that have an edit; whatever else k holds stays as it was.
void TFormH05::prevezmi(TKnihaRady& k) const
{
    for (auto it = pole.begin(); it != pole.end(); ++it) k.pole[it.key()] = it.value()->text().trimmed();
}

void TFormH05::nastavTlacitka()
{
    const bool upravy = rezim_ != Rezim::Prohlizeni;
    btnNova->setEnabled(!upravy);
    btnOpravit->setEnabled(!upravy && aktualni());
    // Enabled in both modes because the button has two jobs: it drops an entry in progress, or
    // deletes the current book while browsing.
    btnZrusit->setEnabled(true);
    btnZapsat->setEnabled(upravy);
    btnKontrola->setEnabled(!upravy);
    btnF3->setEnabled(!upravy && definice_.f3pocet > 0);
    btnF4->setEnabled(!upravy && definice_.f4pocet > 0);
    btnF5->setEnabled(!upravy && definice_.f5poc > 0);
    DBGrid1->setEnabled(!upravy);
    DBGridTypy->setEnabled(!upravy);
    // This opens KOD together with the others, so the separate setting of KOD has to come after
    // the loop.
    for (QLineEdit* e : std::as_const(pole)) e->setReadOnly(!upravy);
    // The book's key stays as it is once written.
    pole[QStringLiteral("KOD")]->setReadOnly(rezim_ != Rezim::Nova);
}

void TFormH05::btnNovaClick()
{
    if (typ_.isEmpty()) return;
    // The highest code among the books shown, handed to NovaKniha: codes 1, 2 and 5 give 5, an
    // empty list gives 0.
    int posledni = 0;
    for (const TKnihaRady& k : std::as_const(zobrazene_)) posledni = std::max(posledni, k.kod());
    rezim_ = Rezim::Nova;
    // Must come before the focus is set: vstupDoPole skips a read-only edit, so KOD would
    // otherwise get neither its colour nor its trimming.
    nastavTlacitka();
    zobraz(TSluzbaKnihRad::NovaKniha(typ_, posledni));
    pole[QStringLiteral("KOD")]->setFocus();
}

void TFormH05::btnOpravitClick()
{
    const TKnihaRady* k = aktualni();
    if (!k) return;
    rezim_ = Rezim::Oprava;
    zobraz(*k);
    nastavTlacitka();
    pole[QStringLiteral("NAZEVKNIHY")]->setFocus();
}

// Writes the entry and returns to browsing. A refused write leaves the mode and the edits
// untouched.
void TFormH05::btnZapsatClick()
{
    if (rezim_ == Rezim::Prohlizeni) return;
    // The field being left is applied first.
    if (auto* e = qobject_cast<QLineEdit*>(focusWidget()); e && pole.value(e->objectName()) == e) opustPole(e);
    // Starts from the whole book, so columns without an edit go into the write unchanged. It is
    // also a copy, so upravovana_ keeps its values if the write is refused.
    TKnihaRady k = upravovana_;
    prevezmi(k);
    const TVysledekUkonu v = sluzba_.Zapis(k, rezim_ == Rezim::Nova);
    if (!v) {
        // The entry stays open for the user to put right.
        ui::ShowMessage(v.zprava);
        return;
    }
    rezim_ = Rezim::Prohlizeni;
    TDotazyOknem dotazy;
    // The book is already written at this point, so a failure here is only reported and the list
    // is still reloaded.
    const TVysledekUkonu c = sluzba_.NastavCis(k, dotazy);
    if (!c) ui::ShowMessage(c.zprava);
    obnovCiselnikyKnih();
    nactiKnihy(typ_, k.kod());
    nastavTlacitka();
    DBGrid1->setFocus();
}

void TFormH05::btnZrusitClick()
{
    if (rezim_ != Rezim::Prohlizeni) {
        rezim_ = Rezim::Prohlizeni;
        // Typed text never reached upravovana_, so its code is still that of the book being
        // corrected; filtruj finds it and shows the stored values again. For a new book whose code
        // is not in the list, the first row is taken.
        filtruj(upravovana_.kod());
    } else if (const TKnihaRady* k = aktualni()) {
        if (ui::Question(txtH05("Opravdu zrušit knihu ?"))) {
            const QString typ = k->typ();
            const int kod = k->kod();
            const TVysledekUkonu v = sluzba_.Zrus(typ, kod);
            if (!v) ui::ShowMessage(v.zprava);
            obnovCiselnikyKnih();
            // Reloaded whether or not the delete succeeded, so the grid shows what the table
            // really holds.
            nactiKnihy(typ_, -1);
        }
    }
    nastavTlacitka();
    DBGrid1->setFocus();
}

void TFormH05::btnKontrolaClick()
{
    KontrolaCisRad(QString());
    ui::ShowMessage(txtH05("Kontrola číselných řad provedena !"));
    const TKnihaRady* k = aktualni();
    // The old list is still in place here, so the code of the current book can be read from it
    // before the reload replaces it.
    nactiKnihy(typ_, k ? k->kod() : -1);
    obnovCiselnikyKnih();
}

void TFormH05::obarviHlavicku()
{
    // Sets the title colours in sloupce_ anew for the current order, then copies them to the
    // grid's header. Needed after each change of poradi_.
    ObarviPodlePoradi(sloupce_, hlavniSloupec(poradi_));
    for (int i = 0; i < int(sloupce_.size()) && i < DBGrid1->columnCount(); ++i)
        if (QTableWidgetItem* h = DBGrid1->horizontalHeaderItem(i)) h->setBackground(sloupce_[size_t(i)].titleColor);
}

void TFormH05::btnF4Click()
{
    if (rezim_ != Rezim::Prohlizeni || !MenuF4 || MenuF4->isEmpty()) return;
    const auto akce = MenuF4->actions();
    // Menu entries count from 0 and f4por_ from 1: order 3 highlights akce[2].
    if (f4por_ >= 1 && f4por_ <= akce.size()) MenuF4->setActiveAction(akce[f4por_ - 1]);
    // The menu opens upwards: its top is placed its own height above the button's upper edge.
    MenuF4->popup(btnF4->mapToGlobal(QPoint(0, -MenuF4->sizeHint().height())));
}

void TFormH05::mnuF4Click(int n)
{
    if (rezim_ != Rezim::Prohlizeni || n < 1 || n > definice_.f4pocet) return;
    f4por_ = n;
    poradi_ = definice_.f4param[n].Nazev.str().trimmed();
    // The book the user stood on stays selected in the new order.
    const TKnihaRady* k = aktualni();
    // Sorting is done by the read and not in the grid, so a new order means reading the books
    // again.
    nactiKnihy(typ_, k ? k->kod() : -1);
    obarviHlavicku();
    DBGrid1->setFocus();
}

// Runs the filter dialog and turns its result into marks: 11 adds the books found, 12 replaces the
// marks by them, 13 takes them off, 21 marks all, 22 clears and 23 inverts. Marks colour the rows
// red, and jenOznacene_ narrows the list to them.
void TFormH05::btnF5Click()
{
    if (rezim_ != Rezim::Prohlizeni || definice_.f5poc == 0) return;
    TFormHF5 d(this);
    d.tab1 = QStringLiteral("H015");
    d.pocet = definice_.f5poc;
    for (int i = 1; i <= 20; ++i) d.ZadaniF5[i] = definice_.f5par[i];
    d.NastavForm();
    // The marks live only while the window is open: they are neither saved
    // nor loaded, and the books have no SQL condition of the user's own.
    d.Button[12]->setEnabled(false);
    d.Button[13]->setEnabled(false);
    d.CheckBox1->setChecked(jenOznacene_);
    int kod = SpustDialog(d);
    d.FormClose();
    // The limits are taken back however the dialog was closed, so the next opening offers them
    // again.
    for (int i = 1; i <= 20; ++i) {
        definice_.f5par[i].Min = d.ZadaniF5[i].Min;
        definice_.f5par[i].Max = d.ZadaniF5[i].Max;
    }
    // A dialog closed without a choice gives zero or less. It becomes 99, which matches no branch
    // below and leaves jenOznacene_ alone.
    if (kod <= 0) kod = 99;
    if (kod != 99) jenOznacene_ = d.jenOznacene;
    try {
        if (kod >= 11 && kod <= 13) {
            // The selection runs before the marks are touched, so when it throws, the old marks
            // survive.
            const QStringList nalezene = sluzba_.Vyber(definice_.f5par, definice_.f5poc);
            if (kod == 12) znacky_.clear();
            for (const QString& z : nalezene) {
                if (kod == 13) znacky_.removeAll(z);
                else if (!znacky_.contains(z)) znacky_ << z;
            }
            if (znacky_.isEmpty()) ui::ShowMessage(txtH05("Nebyl nalezen žádný záznam podle zadání !"));
        } else if (kod == 21 || kod == 23) {
            const QStringList vse = sluzba_.Vyber(definice_.f5par, definice_.f5poc, true);
            // Built apart from znacky_ because the inversion still has to ask the old marks: of
            // the keys A, B and C with B marked, 23 leaves A and C.
            QStringList nove;
            for (const QString& z : vse)
                if ((kod == 21) || !znacky_.contains(z)) nove << z;
            znacky_ = nove;
        } else if (kod == 22) {
            znacky_.clear();
        }
    } catch (const std::exception& e) {
        HlasChybu(QStringLiteral("H015"), QString(), QStringLiteral("TFormH05.btnF5Click"),
                  txtH05("Nelze provést výběr knih !"), QString::fromUtf8(e.what()));
    }
    const TKnihaRady* k = aktualni();
    // The current book may have dropped out of the narrowed list; filtruj then stands on the first
    // row.
    filtruj(k ? k->kod() : -1);
    DBGrid1->setFocus();
}

// Finds the first shown book whose column begins with the text, ignoring case, so "pok" stops at
// "Pokladna". Moving the current cell also refreshes the panel through currentCellChanged. Empty
// text or no match leaves the row where it was.
bool TFormH05::najdi(const QString& sloupec, const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    for (int r = 0; r < zobrazene_.size(); ++r)
        if (zobrazene_.at(r).pole.value(sloupec).trimmed().startsWith(t, Qt::CaseInsensitive)) {
            DBGrid1->setCurrentCell(r, 0);
            return true;
        }
    return false;
}

void TFormH05::btnF3Click()
{
    if (rezim_ != Rezim::Prohlizeni || definice_.f3pocet == 0) return;
    // Index 0 is unused, as the fields count from 1. The local popisy hides the member of the same
    // name, which holds the panel's labels.
    QString popisy[16], sloupce[16];
    for (int i = 1; i <= 15; ++i) {
        popisy[i] = i <= definice_.f3pocet ? definice_.f3param[i].Popis.str().left(20) : QStringLiteral("X");
        sloupce[i] = definice_.f3param[i].Nazev.str().trimmed().toUpper();
    }
    TFormHF3 d(popisy, sloupce, this);
    // The search opens on the first field unless the list is sorted by one of the search fields,
    // in which case that one is offered.
    d.Por = 1;
    for (int i = 1; i <= definice_.f3pocet; ++i)
        if (sloupce[i] == hlavniSloupec(poradi_)) d.Por = i;
    // The grid follows the text as it is typed.
    d.hledejPriPsani = [this](const QString& sloupec, const QString& text) { najdi(sloupec.trimmed().toUpper(), text); };
    SpustDialog(d);
    const int kod = d.vysledek;
    // A result outside the defined fields means no search was confirmed. The bound by f3pocet also
    // keeps the slots labelled "X" out.
    if (kod >= 1 && kod <= 10 && kod <= definice_.f3pocet) {
        const QString text = d.texty[kod].isEmpty() ? d.Edit[kod]->text() : d.texty[kod];
        if (!najdi(sloupce[kod], text)) ui::ShowMessage(QLatin1Char('"') + text.trimmed() + QStringLiteral("\" nenalezeno !!!"));
    }
    DBGrid1->setFocus();
}

void TFormH05::vstupDoPole(QLineEdit* e)
{
    if (e->isReadOnly()) return;
    e->setText(e->text().trimmed());
    e->setStyleSheet(kBarvaVstupuH05);
    // Remembered so that opustPole can tell a changed minimum from one merely passed through.
    if (e->objectName() == QLatin1String("MINCISLO")) puvodniMinimum_ = e->text();
}

// Applies what follows from the value just entered. Called by the event filter when the focus
// leaves, and directly by btnZapsatClick for the field still in focus.
void TFormH05::opustPole(QLineEdit* e)
{
    e->setStyleSheet(QString());
    if (rezim_ == Rezim::Prohlizeni) return;
    const QString n = e->objectName();
    if (n == QLatin1String("MINCISLO")) {
        const QString min = e->text().trimmed();
        if (min == puvodniMinimum_) return;
        // Stored before the focus moves: the setFocus below can bring a second call for this same
        // field, which then finds the minimum unchanged and stops.
        puvodniMinimum_ = min;
        // An empty result means no maximum could be derived, and the one in the panel stays.
        const QString max = TSluzbaKnihRad::OdvodMaximum(min);
        if (!max.isEmpty()) pole[QStringLiteral("MAXCISLO")]->setText(max);
        pole[QStringLiteral("AKTCISLO")]->setText(min);
        pole[QStringLiteral("AKTCISLO")]->setFocus();
    } else if (n == QLatin1String("UCET")) {
        if (TH002.JU || (typ_ != QLatin1String("FP") && typ_ != QLatin1String("FV") && typ_ != QLatin1String("PP"))) return;
        // The account is one of the chart of accounts: a known one stays,
        // otherwise the user picks one.
        MemTable t;
        t.addField(QStringLiteral("UCET"), MemFieldType::String, 6);
        t.Open();
        t.Append();
        t.FieldByName(QStringLiteral("UCET")).setAsString(e->text().trimmed());
        uint8_t stav = 9;
        try {
            VyberZCiselniku(t, QStringLiteral("UCET"), QStringLiteral("UCET"), QStringLiteral("HC01"),
                            TSluzbaKnihRad::DotazUctu(), false, stav);
        } catch (const std::exception& x) {
            ui::ErrorBox(QString::fromUtf8(x.what()));
        }
        e->setText(t.FieldByName(QStringLiteral("UCET")).AsString());
    } else if ((n == QLatin1String("CISPD") || n == QLatin1String("CISVD")) && typ_ == QLatin1String("PP")) {
        // A warning only, the value stays in the edit: 1000000 brings the message, 999999 does
        // not.
        if (e->text().trimmed().toLongLong() > 999999)
            ui::ShowMessage(txtH05("Pro číslování pokladních dokladů musíte \rpoužít čísla v rozsahu 1 - 999999 !"));
    }
}

bool TFormH05::eventFilter(QObject* o, QEvent* e)
{
    auto* le = qobject_cast<QLineEdit*>(o);
    // The comparison with the map makes sure the edit is one of the panel's own and not merely
    // some line edit.
    const bool polePanelu = le && pole.value(le->objectName()) == le;
    if (polePanelu && e->type() == QEvent::FocusIn) vstupDoPole(le);
    // The focus events are handled here and still passed on, so the edit does its own work as
    // well.
    if (polePanelu && e->type() == QEvent::FocusOut) opustPole(le);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The keys follow the state of their buttons, so nastavTlacitka alone decides what they
        // may do; a key whose button is disabled goes on to its usual handling.
        if (k->key() == Qt::Key_F2 && btnNova->isEnabled()) {
            btnNovaClick();
            return true;
        }
        if (k->key() == Qt::Key_F9 && btnOpravit->isEnabled()) {
            btnOpravitClick();
            return true;
        }
        if (k->key() == Qt::Key_F3 && k->modifiers() == Qt::NoModifier && btnF3->isEnabled()) {
            btnF3Click();
            return true;
        }
        if (k->key() == Qt::Key_F4 && k->modifiers() == Qt::NoModifier && btnF4->isEnabled()) {
            btnF4Click();
            return true;
        }
        if (k->key() == Qt::Key_F5 && k->modifiers() == Qt::NoModifier && btnF5->isEnabled()) {
            btnF5Click();
            return true;
        }
        if (polePanelu && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            // Enter moves on to the next field and is consumed, so the dialog never sees it.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// A plain click opens the helper's window for the current type. Shift carries out its steps for
// that type without showing it, and Ctrl does so for all types after a question.
void TFormH05::btnPomocnikClick(Qt::KeyboardModifiers klavesy)
{
    if (rezim_ != Rezim::Prohlizeni) return;
    const bool vsechny = klavesy & Qt::ControlModifier;
    const bool primo = vsechny || (klavesy & Qt::ShiftModifier);
    if (vsechny && !ui::Question(txtH05("Opravdu chcete provést nastavení všech číselných řad ?"))) return;
    QList<TTypKnihy> typy;
    if (vsechny) typy = typy_;
    else
        for (const TTypKnihy& t : std::as_const(typy_))
            if (t.typ == typ_) typy << t;
    TSluzbaPomocnika sluzba(DataModule1->pFIBDBData);
    for (const TTypKnihy& t : std::as_const(typy)) {
        // A fresh window for each type, so no settings carry over from the type before.
        TFormHDA okno(this);
        okno.spravce = TFormH02::JeSpravce();
        okno.param.typ = t.typ;
        okno.param.nazev = t.nazev;
        okno.param.rok = TH002.Rok.str().trimmed().toInt();
        okno.param.kniha = 1;
        okno.param.uzel = TH002.Uzel;
        okno.param.cisloPC = TH002.LanCisloPC;
        okno.param.rada = 1;
        okno.NastavSirky(3, 1, 1, 1, 4);
        try {
            okno.knihy = sluzba.Knihy(t.typ);
        } catch (const std::exception& e) {
            HlasChybu(QStringLiteral("H015"), QString(), QStringLiteral("TFormH05.btnPomocnikClick"),
                      txtH05("Nelze otevřít tabulku číselných řad (H015) !"), QString::fromUtf8(e.what()));
            return;
        }
        if (!primo) {
            SpustDialog(okno);
            continue;
        }
        if (okno.knihy.isEmpty()) continue;
        // The cash books keep their counters.
        if (t.typ == QLatin1String("PP")) continue;
        // The same steps a user would take in the window, in the same order: set it up, number
        // anew, write. A write that fails ends the run, and the remaining types are left as they
        // are.
        okno.NastavPomocnika();
        okno.btnNoveCislovaniClick();
        if (!okno.btnZapisClick()) break;
    }
    if (vsechny)
        ui::ShowMessage(txtH05("Bylo provedeno nastavení číselných řad !\rProveďte kontrolu správnosti nastavení !"));
    // The helper may have changed the books, so the open module forms and this list both read them
    // again.
    obnovCiselnikyKnih();
    const TKnihaRady* k = aktualni();
    nactiKnihy(typ_, k ? k->kod() : -1);
    DBGridTypy->setFocus();
}
