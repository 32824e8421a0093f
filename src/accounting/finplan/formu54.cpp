/*
 * Builds the financial plan window, its two tab pages with their grids and edits, and routes
 * clicks, row changes and keys to the handlers. The constructor creates the page widgets first and
 * connects signals after that, because the buttons and grids exist only once the page builders
 * have run. Edits are registered by field name in a shared map, which the constructor then uses to
 * put in the starting values. Choosing a row of the plans grid sets the plan number and redraws
 * the plan, unless an entry or correction is under way. Keys pressed in the edits and the three
 * plan grids pass through one event filter.
 */
#include "accounting/finplan/formu54.h"
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/popisknihy.h"
#include "books/sloupcetabulky.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"

namespace {

// Captions hold Czech letters in UTF-8, which a Latin-1 conversion would garble, so they are
// decoded here. Object and field names are plain ASCII and go through QLatin1String instead.
QString t54(const char* s) { return QString::fromUtf8(s); }

// The field name must stay ASCII because it is read as Latin-1, while the title may hold accents.
SloupecTabulky sl(const char* pole, const char* titulek, int sirka = 0)
{
    return {QLatin1String(pole), QString::fromUtf8(titulek), sirka};
}

// Returns a grid without a parent, so the caller has to put it in a layout, splitter or tab, which
// then takes ownership. Qt's own edit triggers are switched off, so neither a double click nor
// typing opens a cell by itself; keys for the payments and sales grids are handled in eventFilter.
QTableWidget* mrizka(const char* jmeno)
{
    auto* g = new QTableWidget;
    g->setObjectName(QLatin1String(jmeno));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

// The layouts a grid takes where the installation stores none of its own.
const std::vector<SloupecTabulky>& sloupceU121()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and both uses within one RozvrhniTabulku call see the same list. The other column
    // lists work the same way.
    static const std::vector<SloupecTabulky> s = {sl("CISLOPLANU", "Číslo plánu", 80), sl("NAZEVPLANU", "Název plánu", 220),
                                                  sl("POCETDNU", "Počet dnů", 70)};
    return s;
}
// These columns mirror Platba without its radek, with the payment date placed before the due date.
const std::vector<SloupecTabulky>& sloupceU122()
{
    static const std::vector<SloupecTabulky> s = {sl("DATPLATBY", "Datum platby", 85), sl("DATSPLAT", "Splatnost", 85),
                                                  sl("TYP", "Typ", 40),            sl("POPISPLATBY", "Popis platby", 180),
                                                  sl("CASTKA", "Částka", 95),      sl("MENA", "Měna", 45)};
    return s;
}
const std::vector<SloupecTabulky>& sloupceU123()
{
    static const std::vector<SloupecTabulky> s = {sl("DATUM", "Datum", 85), sl("POPISTRZBY", "Popis tržby", 150),
                                                  sl("CASTKA", "Částka", 95), sl("MENA", "Měna", 45)};
    return s;
}
// The columns follow the fields of DenPlanu in their order. The weekday number den and the two due
// dates datSplat1 and datSplat2 have no column here.
const std::vector<SloupecTabulky>& sloupcePLA1()
{
    static const std::vector<SloupecTabulky> s = {
        sl("DATUM", "Datum", 80),         sl("NAZDNE", "Den", 35),          sl("TYDEN", "Týden", 45),
        sl("FINANCE", "Finance", 100),    sl("PRIJMY", "Příjmy", 95),        sl("VYDAJE", "Výdaje", 95),
        sl("SALDO", "Saldo", 95),         sl("ZUSTATEK", "Zůstatek", 100),   sl("PFAKTURY", "Pohledávky", 95),
        sl("PTRZBY", "Tržby", 90),        sl("POSTATNI", "Ostatní příjmy", 90), sl("VFAKTURY", "Závazky", 95),
        sl("VSPLATKY", "Splátky", 80),    sl("VDANE", "Daně a odvody", 90), sl("VMZDY", "Mzdy", 90),
        sl("VOSTATNI", "Ostatní výdaje", 90)};
    return s;
}
// One layout serves both payables and receivables, as OtevrenaFaktura has the same shape for the
// two.
const std::vector<SloupecTabulky>& sloupceFaktur()
{
    static const std::vector<SloupecTabulky> s = {sl("FAKTURA", "Faktura", 90), sl("NAZEV", "Název", 200),
                                                  sl("DATSPLAT", "Splatnost", 85), sl("KCNEZAPL", "Nezaplaceno Kč", 110),
                                                  sl("MENA", "Měna", 45)};
    return s;
}

} // namespace

// The order of the steps matters: the page builders fill the button pointers and the pole map, and
// the connects and setText calls below use them without a null check. A field name looked up in
// pole but never registered would give a null pointer here.
TFormU54::TFormU54(QWidget* parent) : OknoModulu(parent)
{
    setObjectName(QStringLiteral("FormU54"));
    setWindowTitle(t54("Finanční plán"));
    auto* hl = new QVBoxLayout(this);
    auto* hlava = new QHBoxLayout;
    hl->addLayout(hlava);
    LabelPlan = new QLabel(t54("Finanční plán:"));
    LabelPlan->setObjectName(QStringLiteral("LabelPlan"));
    hlava->addWidget(LabelPlan, 1);
    // Buttons land in the header row from left to right in the order of the calls.
    auto tlacitko = [&](const char* jmeno, const char* text) {
        auto* b = new QPushButton(t54(text));
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        hlava->addWidget(b);
        return b;
    };
    btnNovy = tlacitko("btnNovy", "Nový     F2");
    btnOprava = tlacitko("btnOprava", "Oprava F9");
    btnZapsat = tlacitko("btnZapsat", "Zapsat       ");
    btnZrusit = tlacitko("btnZrusit", "Zrušit zápis");
    btnZavrit = tlacitko("btnZavrit", "Zavřít knihu");
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    hl->addWidget(PageControl1, 1);
    vytvorZadani();
    vytvorDenni();

    connect(btnNovy, &QPushButton::clicked, this, &TFormU54::btnNovyClick);
    connect(btnOprava, &QPushButton::clicked, this, &TFormU54::btnOpravaClick);
    connect(btnZapsat, &QPushButton::clicked, this, &TFormU54::btnZapsatClick);
    connect(btnZrusit, &QPushButton::clicked, this, &TFormU54::btnZrusitClick);
    connect(btnPlanPlateb, &QPushButton::clicked, this, &TFormU54::btnPlanPlatebClick);
    connect(btnPlanTrzeb, &QPushButton::clicked, this, &TFormU54::btnPlanTrzebClick);
    connect(btnVypocet, &QPushButton::clicked, this, &TFormU54::btnVypocetClick);
    connect(btnTisk, &QPushButton::clicked, this, &TFormU54::btnTiskClick);
    // The close button is a child of the window and its click is still being delivered, so the
    // window is destroyed later from the event loop rather than inside the handler.
    connect(btnZavrit, &QPushButton::clicked, this, [this] { deleteLater(); });
    // The signal also fires when only the column changes, which the comparison with the old row
    // filters out, and with row -1 when no cell is current. The grid row is used directly as the
    // index into plany_, so both must keep the same order: row 2 shows the plan in plany_[2].
    // While bF2 or bF9 is set, moving in the grid must not switch the plan being edited.
    connect(GridU121, &QTableWidget::currentCellChanged, this, [this](int r, int, int stary, int) {
        if (r == stary || r < 0 || r >= int(plany_.size()) || bF2 || bF9) return;
        cisloPlanu_ = plany_[size_t(r)].cislo;
        ukazPlan();
    });
    // Unlike the handler above, this one lets row -1 through, so ukazOtevrene also runs when the
    // daily grid loses its current row.
    connect(GridPlan, &QTableWidget::currentCellChanged, this, [this](int r, int, int stary, int) {
        if (r != stary) ukazOtevrene();
    });

    // each opening starts with the period from today to three months on
    const QDate dnes = programtime::today();
    pole.value(QStringLiteral("DATUM1"))->setText(dnes.toString(QStringLiteral("dd.MM.yyyy")));
    // addMonths keeps to the end of a shorter month: opening on 30 November gives the last day of
    // February.
    pole.value(QStringLiteral("DATUM2"))->setText(dnes.addMonths(3).toString(QStringLiteral("dd.MM.yyyy")));
    pole.value(QStringLiteral("MENA"))->setText(QStringLiteral("CZK"));
    try {
        // A failure to load the print list must not keep the window from opening. The count is
        // then reset to 0, so that a partly filled tisky_ is not taken as usable.
        TiskInit(QStringLiteral("U121"), tisky_, pocetTisku_, MaxTiskIndex);
    } catch (const std::exception&) {
        pocetTisku_ = 0;
    }
    NastavProhlizeni();
    // The grid handlers are already connected, so a current row set during this load reaches them.
    nactiPlany(0);
    PageControl1->setCurrentIndex(0);
}

// Defined here and not in the header, where MemTable is only declared: destroying the unique_ptr
// tisk_ needs the complete type, which this file includes.
TFormU54::~TFormU54() = default;

// Creates an edit and registers it in pole under its field name, the key by which the rest of the
// window finds it. Names have to be unique, since inserting the same one again would replace the
// earlier edit in the map while it stayed on screen. The edit has no parent until the caller adds
// it to a layout, and the filter installed here gives it the highlight and the Enter key
// behaviour.
QLineEdit* TFormU54::edit(const QString& nazev, int sirka)
{
    auto* e = new QLineEdit;
    e->setObjectName(QStringLiteral("DBEdit") + nazev);
    e->setMaximumWidth(sirka);
    e->installEventFilter(this);
    pole.insert(nazev, e);
    return e;
}

void TFormU54::vytvorZadani()
{
    auto* strana = new QWidget;
    PageControl1->addTab(strana, t54("Zadání plánu"));
    auto* s = new QVBoxLayout(strana);
    auto* horni = new QHBoxLayout;
    s->addLayout(horni, 1);
    GridU121 = mrizka("GridU121");
    RozvrhniTabulku(GridU121, QStringLiteral("U121"), QStringLiteral("U121"), QStringLiteral("A"),
                    PoleZeSloupcu(sloupceU121()), sloupceU121(), 2, QStringLiteral("CisloPlanu"));
    // Without the filter F2 and F9 pressed in this grid would not reach the window's shortcuts.
    GridU121->installEventFilter(this);
    horni->addWidget(GridU121, 1);
    auto* hlavicka = new QGridLayout;
    horni->addLayout(hlavicka, 1);
    // Each pair is the field name, which becomes the key in pole, and its label.
    const char* const polePlanu[][2] = {{"CISLOPLANU", "Číslo plánu"}, {"NAZEVPLANU", "Název plánu"},
                                        {"BANKUCTY", "Bankovní účty"}, {"KNIHYFP", "Knihy FP"},
                                        {"KNIHYFV", "Knihy FV"},       {"POCETDNU", "Počet dnů"},
                                        {"POKLADNY", "Pokladny"}};
    int r = 0;
    for (const auto& p : polePlanu) {
        hlavicka->addWidget(new QLabel(t54(p[1])), r, 0);
        // The row number is raised only here, after the label above has used it, so label and edit
        // share a row.
        hlavicka->addWidget(edit(QLatin1String(p[0]), QLatin1String(p[0]) == QLatin1String("NAZEVPLANU") ? 300 : 160), r++, 1);
    }
    auto* dolni = new QSplitter(Qt::Vertical);
    // The stretch of 2 against 1 for the upper part gives the payments and sales about two thirds
    // of the page height.
    s->addWidget(dolni, 2);
    dolni->addWidget(skupinaPlateb());
    dolni->addWidget(skupinaTrzeb());
}

QWidget* TFormU54::skupinaPlateb()
{
    auto* g = new QGroupBox(t54("Platby"));
    g->setObjectName(QStringLiteral("GroupPlatby"));
    auto* h = new QHBoxLayout(g);
    auto* m = new QGridLayout;
    h->addLayout(m);
    m->addWidget(new QLabel(t54("Den")), 0, 1);
    m->addWidget(new QLabel(t54("Měsíce")), 0, 2);
    m->addWidget(new QLabel(t54("Částka")), 0, 3);
    // Each entry holds the label, the prefix of the field names and a mark that is non-empty when
    // the payment has a months edit. VZALOHYDP thus yields VZALOHYDPDEN, VZALOHYDPMES and
    // VZALOHYDPKC, while VMZDY yields only VMZDYDEN and VMZDYKC. Looking up VMZDYMES in pole gives
    // null.
    const char* const radky[][3] = {{"Mzdy", "VMZDY", ""},
                                    {"Odvody", "VODVODY", ""},
                                    {"Záloha DP", "VZALOHYDP", "m"},
                                    {"Zálohy elektřina", "VZALOHYEE", "m"},
                                    {"Zálohy plyn", "VZALOHYPL", "m"}};
    int r = 1;
    for (const auto& p : radky) {
        const QString n = QLatin1String(p[1]);
        m->addWidget(new QLabel(t54(p[0])), r, 0);
        m->addWidget(edit(n + QStringLiteral("DEN"), 40), r, 1);
        if (*p[2]) m->addWidget(edit(n + QStringLiteral("MES"), 120), r, 2);
        m->addWidget(edit(n + QStringLiteral("KC"), 110), r++, 3);
    }
    btnPlanPlateb = new QPushButton(t54("Naplnit plán"));
    btnPlanPlateb->setObjectName(QStringLiteral("btnPlanPlateb"));
    btnPlanPlateb->setAutoDefault(false);
    // After the five payments in rows 1 to 5, r is 6, so the button sits under the column of
    // amounts.
    m->addWidget(btnPlanPlateb, r, 3);
    GridU122 = mrizka("GridU122");
    RozvrhniTabulku(GridU122, QStringLiteral("U121"), QStringLiteral("U122"), QStringLiteral("A"),
                    PoleZeSloupcu(sloupceU122()), sloupceU122(), 2, QStringLiteral("CisloPlanu"));
    // Lets eventFilter offer the keys of this grid to klavesaMrizky.
    GridU122->installEventFilter(this);
    h->addWidget(GridU122, 1);
    return g;
}

QWidget* TFormU54::skupinaTrzeb()
{
    auto* g = new QGroupBox(t54("Plán tržeb"));
    g->setObjectName(QStringLiteral("GroupTrzby"));
    auto* h = new QHBoxLayout(g);
    auto* m = new QGridLayout;
    h->addLayout(m);
    const char* const dny[] = {"Pondělí", "Úterý", "Středa", "Čtvrtek", "Pátek", "Sobota", "Neděle"};
    for (int i = 0; i < 7; ++i) {
        m->addWidget(new QLabel(t54(dny[i])), i, 0);
        // Field numbers start at 1 and Monday, so TRZBY1 is index 0 of the weekday amounts that
        // TrzbyObdobi takes and TRZBY7, Sunday, is index 6.
        m->addWidget(edit(QStringLiteral("TRZBY%1").arg(i + 1), 110), i, 1);
    }
    m->addWidget(new QLabel(t54("Období od")), 7, 0);
    m->addWidget(edit(QStringLiteral("DATUMT1")), 7, 1);
    m->addWidget(new QLabel(t54("do")), 8, 0);
    m->addWidget(edit(QStringLiteral("DATUMT2")), 8, 1);
    m->addWidget(new QLabel(t54("Měna")), 9, 0);
    m->addWidget(edit(QStringLiteral("MENA"), 50), 9, 1);
    btnPlanTrzeb = new QPushButton(t54("Naplnit plán"));
    btnPlanTrzeb->setObjectName(QStringLiteral("btnPlanTrzeb"));
    btnPlanTrzeb->setAutoDefault(false);
    m->addWidget(btnPlanTrzeb, 10, 1);
    GridU123 = mrizka("GridU123");
    RozvrhniTabulku(GridU123, QStringLiteral("U121"), QStringLiteral("U123"), QStringLiteral("A"),
                    PoleZeSloupcu(sloupceU123()), sloupceU123(), 2, QStringLiteral("CisloPlanu"));
    GridU123->installEventFilter(this);
    h->addWidget(GridU123, 1);
    return g;
}

// Lays out the forecast page: the period and its buttons on top, then a splitter with the daily
// grid above the tabs of protocol and open items. It relies on PageControl1 existing already and
// must run second to keep this page at index 1, since FormActivate takes index 0 for the page with
// the plans.
void TFormU54::vytvorDenni()
{
    auto* strana = new QWidget;
    PageControl1->addTab(strana, t54("Finanční plán - denní"));
    auto* s = new QVBoxLayout(strana);
    auto* r = new QHBoxLayout;
    s->addLayout(r);
    r->addWidget(new QLabel(t54("Výpočet plánu na období:")));
    r->addWidget(edit(QStringLiteral("DATUM1")));
    r->addWidget(new QLabel(QStringLiteral("-")));
    r->addWidget(edit(QStringLiteral("DATUM2")));
    auto tlacitko = [&](const char* jmeno, const char* text) {
        auto* b = new QPushButton(t54(text));
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        r->addWidget(b);
        return b;
    };
    btnVypocet = tlacitko("btnVypocet", "Výpočet plánu");
    btnTisk = tlacitko("btnTisk", "Tisk plánu");
    btnExport = tlacitko("btnExport", "Export plánu");
    btnExport->setEnabled(false);
    btnExport->setToolTip(t54("Export plánu do souboru se připravuje."));
    r->addStretch();
    auto* d = new QSplitter(Qt::Vertical);
    s->addWidget(d, 1);
    GridPlan = mrizka("GridPlan");
    RozvrhniTabulku(GridPlan, QStringLiteral("PLA1"), QStringLiteral("PLA1"), QStringLiteral("A"),
                    PoleZeSloupcu(sloupcePLA1()), sloupcePLA1(), 2, QStringLiteral("Datum"));
    d->addWidget(GridPlan);
    PageControl2 = new QTabWidget;
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    d->addWidget(PageControl2);
    MemoProtokol = new QPlainTextEdit;
    MemoProtokol->setObjectName(QStringLiteral("MemoProtokol"));
    MemoProtokol->setReadOnly(true);
    PageControl2->addTab(MemoProtokol, t54("Protokol"));
    GridH021 = mrizka("GridH021");
    GridH023 = mrizka("GridH023");
    // Pairs each grid with the table whose name its layout goes by, H021 for payables and H023 for
    // receivables.
    for (auto [g, t] : {std::pair{GridH021, "H021"}, std::pair{GridH023, "H023"}})
        RozvrhniTabulku(g, QLatin1String(t), QLatin1String(t), QStringLiteral("A"), PoleZeSloupcu(sloupceFaktur()),
                        sloupceFaktur(), 2, QStringLiteral("Faktura"));
    PageControl2->addTab(GridH021, t54("Závazky"));
    PageControl2->addTab(GridH023, t54("Pohledávky"));
    GridSplatky = mrizka("GridSplatky");
    PageControl2->addTab(GridSplatky, t54("Splátky"));
}

// The base class runs first, so the focus set here is the last word. On the forecast page the
// focus is left as it is.
void TFormU54::FormActivate(QObject* sender)
{
    OknoModulu::FormActivate(sender);
    if (PageControl1->currentIndex() == 0) GridU121->setFocus();
}

// Handles events of the edits and of the three plan grids before the widgets do. Returning true
// swallows a key; anything not taken goes on to the base class. Focus changes only recolour the
// edit and still travel on, so the normal focus handling is kept.
bool TFormU54::eventFilter(QObject* o, QEvent* e)
{
    auto* ed = qobject_cast<QLineEdit*>(o);
    if (ed && e->type() == QEvent::FocusIn) {
        // any edit of the window while a plan is entered or corrected
        ed->setStyleSheet(QStringLiteral("background-color: #A6CAF0;"));
    } else if (ed && e->type() == QEvent::FocusOut) {
        // Clears the whole style sheet of the edit, so a style set on it elsewhere would be lost
        // after the first visit.
        ed->setStyleSheet(QString());
    } else if (ed && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter moves to the next field like Tab, and the key is consumed so that nothing else
            // reacts to it.
            focusNextChild();
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress && (o == GridU122 || o == GridU123)) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The grid gets the key before the shortcuts below. If klavesaMrizky takes F2 or F9, no
        // new plan or correction is started.
        if (klavesaMrizky(static_cast<QTableWidget*>(o), k->key(), k->modifiers())) return true;
    }
    // The shortcuts work from the grids and not from the edits, where ed is set. The enabled check
    // matters because the handlers are called directly: a disabled button would ignore a mouse
    // click, and the key has to respect the same state.
    if (e->type() == QEvent::KeyPress && !ed) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F2 && btnNovy->isEnabled()) { btnNovyClick(); return true; }
        if (k->key() == Qt::Key_F9 && btnOprava->isEnabled()) { btnOpravaClick(); return true; }
    }
    return OknoModulu::eventFilter(o, e);
}

// Creates no window; it only registers a description that ties the menu command to an opener made
// for TFormU54, so it has to be called before the command can find the window.
void RegistrujFinancniPlan()
{
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormU54"),
        .tabulka = QString(),
        .prikaz = QStringLiteral("mnuFinPlan"),
        .titulek = QStringLiteral("Finanční plán"),
        .otevri = OtevreniOknaTridy<TFormU54>(),
    });
}
