/*
 * Builds the window of the bill-of-materials book and keeps its detail grid in step with the lines
 * held in memory. The constructor sets up the pages, buttons and menu actions and wires them to
 * their handlers. After that the list's current record decides the item: its number is read, its
 * lines are loaded into radky_ in a read-only transaction, and each line is drawn as one grid row
 * at the same index. Changes made in the cells return through the grid's signals, which are
 * ignored while zobrazuji_ is set or no edit is running. cislo_ remembers whose lines are loaded,
 * so showing the detail page again reads them only when the list has moved to another item.
 */
#include "production/formv12.h"
#include "production/formv12_p.h"
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include "books/sloupce.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/dialogs/formhdi.h"
#include <QTimer>
#include "platform/ui.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "platform/programtime.h"

using namespace kusovnikokno;

// Rows shown in the information window, laid out as the book `kniha` lays out `tabulka` in variant "A".
void TFormV12::ukazRadkyK(QWidget* rodic, MemTable& t, const QString& jmeno, const QString& titulek, const QString& kniha,
                          const QString& tabulka)
{
    t.First();
    TFormHD4 info(rodic);
    info.setObjectName(jmeno);
    info.setWindowTitle(titulek);
    info.btnOK->hide();
    info.NastavPolozky(&t);
    // The model is taken from the grid only after NastavPolozky has received the table. The cast
    // gives null if the grid holds another kind of model.
    RozvrhniMrizku(info.DBGrid1, qobject_cast<MemTableModel*>(info.DBGrid1->model()), t, kniha, tabulka, QStringLiteral("A"));
    info.PageControl1->setCurrentWidget(info.DBGrid1);
    info.PageControl1->setTabVisible(0, false);
    SpustDialog(info);
    // The table belongs to the caller and outlives this local dialog, so the dialog lets go of it
    // before it is destroyed.
    info.NastavPolozky(nullptr);
}

void OtevriKusovnik(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormV12>(aText, aKlic1, aKlic2, aKlic3);
}

TFormV12::TFormV12(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormV12"));
    Tabulka = "V010";
    postavDetail();
    postavPodklad();
    postavMaterial();
    // Built last, because the page-change handler it connects also reads widgets of the production
    // data page.
    postavKalkulaci();
    // "Nová (F2)" makes a new item in the item dialog; the bill is entered with "Opravit (F9)"
    if (btnNova) btnNova->setToolTip(txtK("Nová položka v dialogu skladové položky; kusovník zadáte přes „Opravit (F9)“"));
    // Without Panel2 the layout pointer is null and the buttons below become children of TabList1
    // instead; the null is passed on to ui::Tlacitko.
    auto* l = qobject_cast<QBoxLayout*>(Panel2 ? Panel2->layout() : nullptr);
    btnVyrPodklad = ui::Tlacitko(Panel2 ? static_cast<QWidget*>(Panel2) : TabList1, l, QStringLiteral("btnVyrPodklad"),
                                 txtK("Výrob.podklad"));
    btnVyrPodklad->setToolTip(txtK("Výrobní podklad položky: rozpis na materiály nebo polotovary a jeho porovnání"));
    connect(btnVyrPodklad, &QPushButton::clicked, this, [this] { btnVyrPodkladClick(); });
    // Makes one side button and connects its click. The form is the connection's context object,
    // so Qt drops the connection when the form goes. The button is returned so that the caller can
    // keep it in a member and add a tooltip or shortcut.
    auto prikaz = [&](const char* jmeno, const char* text, auto klik) {
        QPushButton* b = ui::Tlacitko(Panel2 ? static_cast<QWidget*>(Panel2) : TabList1, l, QLatin1String(jmeno), txtK(text));
        connect(b, &QPushButton::clicked, this, klik);
        return b;
    };
    btnV801 = prikaz("btnV801", "Načíst V801", [this] { btnNactiV801Click(); });
    btnV801->setToolTip(txtK("Nové výrobky z přípravy výroby: zakázky, položky a jejich kusovníky"));
    btnV802 = prikaz("btnV802", "Načíst V802", [this] { btnNactiV802Click(); });
    btnV802->setToolTip(txtK("Změny z přípravy výroby: položky kusovníků, data výroby a dokumenty"));
    btnSF9 = prikaz("btnSF9", "Položka (SF9)", [this] { btnSF9Click(); });
    btnSF8 = prikaz("btnSF8", "Karta      (SF8)", [this] { btnSF8Click(); });
    btnKusovnikPol = prikaz("btnKusovnikPol", "Kusovník pol.", [this] { btnKusovnikPolClick(); });
    btnStavPolozky = prikaz("btnStavPolozky", "Stav položky", [this] { btnStavPolozkyClick(); });
    // The shortcuts are set once the buttons have their texts, because in Qt setting a button's
    // text replaces its shortcut.
    btnSF9->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9));
    btnSF8->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    mnuCSVPolozky = MenuF8->addAction(txtK("Načíst položky z CSV"));
    mnuCSVKusovnik = MenuF8->addAction(txtK("Načíst kusovník z CSV"));
    connect(mnuCSVPolozky, &QAction::triggered, this, [this] { mnuCSVPolozkyClick(); });
    connect(mnuCSVKusovnik, &QAction::triggered, this, [this] { mnuCSVKusovnikClick(); });
    mnuPodlePodrizene = MenuF8->addAction(txtK("Vybrat podle podřízené položky"));
    connect(mnuPodlePodrizene, &QAction::triggered, this, [this] { VyberPodlePodrizene(); });
}

// Defined here and not in the header, where MemTable is only forward-declared: destroying the
// unique_ptr members needs the complete type.
TFormV12::~TFormV12() = default;

void TFormV12::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    // Each field takes two grid columns, the caption in c * 2 and the value in c * 2 + 1. "Termín
    // výroby:" with c = 3 fills columns 6 and 7, which leaves 8 as the first free column for
    // btnOpravPol. A null caption leaves its column empty.
    auto popisek = [&](const char* jmeno, int r, int c, const char* titulek) {
        auto* lb = new QLabel(TabList2);
        lb->setObjectName(QLatin1String(jmeno));
        if (titulek) g->addWidget(new QLabel(txtK(titulek), TabList2), r, c * 2);
        g->addWidget(lb, r, c * 2 + 1);
        return lb;
    };
    LabelCislo = popisek("LabelCislo", 0, 0, "Položka:");
    LabelNazev = popisek("LabelNazev", 0, 1, nullptr);
    LabelPopis = popisek("LabelPopis", 0, 2, nullptr);
    LabelMJ = popisek("LabelMJ", 0, 3, nullptr);
    LabelPoznamka = popisek("LabelPoznamka", 1, 0, "Poznámka");
    LabelCena = popisek("LabelCena", 1, 1, "Prodejní cena:");
    LabelZakazka = popisek("LabelZakazka", 1, 2, "Zakázka:");
    LabelTermin = popisek("LabelTermin", 1, 3, "Termín výroby:");
    btnOpravPol = new QPushButton(txtK("Opravit položku"), TabList2);
    btnOpravPol->setObjectName(QStringLiteral("btnOpravPol"));
    connect(btnOpravPol, &QPushButton::clicked, this, [this] { btnOpravPolClick(); });
    g->addWidget(btnOpravPol, 0, 8);

    GridRadky = new QTableWidget(0, PocetSloupcuKus, TabList2);
    GridRadky->setObjectName(QStringLiteral("GridRadky"));
    // The captions must stand in the order of the column constants kTyp to kSklad, by which
    // zobrazRadek fills the cells.
    GridRadky->setHorizontalHeaderLabels({txtK("Typ"), txtK("Číslo položky"), txtK("Název"), txtK("Popis"), txtK("MJ"),
                                          txtK("Množství"), txtK("Koeficient"), txtK("Ztráty %"), txtK("Pořadí"),
                                          txtK("Skupina"), txtK("Sklad")});
    GridRadky->horizontalHeader()->setStretchLastSection(true);
    GridRadky->installEventFilter(this);
    // Qt emits itemChanged for cells set by the program as well as for typed ones. Without the
    // zobrazuji_ test, drawing a row during an edit would be taken for the user's input.
    connect(GridRadky, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (zobrazuji_ || !upravy()) return;
        zmenaBunky(i->row(), i->column());
    });
    // Enter in a cell's editor: the value taken, the cursor on to the next visible column
    connect(GridRadky->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint h) {
                if (h == QAbstractItemDelegate::SubmitModelCache) QTimer::singleShot(0, this, [this] { naDalsiSloupec(); });
            });
    // leaving a line posts it: its changes become texts, a second edit is compared afresh
    connect(GridRadky, &QTableWidget::currentCellChanged, this, [this](int r, int, int predchozi, int) {
        if (!zobrazuji_ && upravy() && r != predchozi) ulozUpravu();
    });
    obal->addWidget(GridRadky, 1);

    auto* k = new QHBoxLayout;
    obal->addLayout(k);
    k->addWidget(new QLabel(txtK("Skupina položek:"), TabList2));
    EditSkupina = new QLineEdit(QStringLiteral("*"), TabList2);
    EditSkupina->setObjectName(QStringLiteral("EditSkupina"));
    EditSkupina->setMaxLength(1);
    EditSkupina->setMaximumWidth(30);
    // textEdited comes only from the user's typing, so setText does not call this handler again;
    // the blocker also keeps textChanged quiet during the replacement.
    connect(EditSkupina, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QSignalBlocker b(EditSkupina);
        EditSkupina->setText(t.toUpper());
    });
    k->addWidget(EditSkupina);
    auto tlacitko = [&](const char* jmeno, const char* text) {
        auto* b = new QPushButton(txtK(text), TabList2);
        b->setObjectName(QLatin1String(jmeno));
        // A click leaves the keyboard focus where it was, for example in the grid.
        b->setFocusPolicy(Qt::NoFocus);
        k->addWidget(b);
        return b;
    };
    btnKopirovat = tlacitko("btnKopirovat", "Kopírovat");
    btnVlozit = tlacitko("btnVlozit", "Vložit");
    btnSmazat = tlacitko("btnSmazat", "Smazat");
    k->addWidget(new QLabel(txtK("Kopie kusovníku položky:"), TabList2));
    LabelKopie = new QLabel(TabList2);
    LabelKopie->setObjectName(QStringLiteral("LabelKopie"));
    k->addWidget(LabelKopie);
    k->addWidget(new QLabel(txtK("Zkopírováno položek:"), TabList2));
    LabelPocetKopii = new QLabel(TabList2);
    LabelPocetKopii->setObjectName(QStringLiteral("LabelPocetKopii"));
    k->addWidget(LabelPocetKopii);
    btnZasobnik = tlacitko("btnZasobnik", "?");
    btnZameny = tlacitko("btnZameny", "Záměny položek");
    k->addStretch();
    connect(btnKopirovat, &QPushButton::clicked, this, [this] { btnKopirovatClick(); });
    connect(btnVlozit, &QPushButton::clicked, this, [this] { btnVlozitClick(); });
    connect(btnSmazat, &QPushButton::clicked, this, [this] { btnSmazatClick(); });
    connect(btnZasobnik, &QPushButton::clicked, this, [this] { btnZasobnikClick(); });
    connect(btnZameny, &QPushButton::clicked, this, [this] { btnZamenyPolClick(); });
}

void TFormV12::postavKalkulaci()
{
    TabKalkulace = new QWidget(PageControl1);
    TabKalkulace->setObjectName(QStringLiteral("TabKalkulace"));
    PageControl1->addTab(TabKalkulace, txtK("Kalkulace položky"));
    auto* obal = new QVBoxLayout(TabKalkulace);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    // The same pairing of columns as on the detail page: "Kalkulační vzorec" with sl = 2 takes
    // columns 4 and 5, and LabelKalkPopisKV spans those two in the row below.
    auto edit = [&](const char* jmeno, const char* titulek, int sl) {
        auto* e = new QLineEdit(TabKalkulace);
        e->setObjectName(QLatin1String(jmeno));
        g->addWidget(new QLabel(txtK(titulek), TabKalkulace), 0, sl * 2);
        g->addWidget(e, 0, sl * 2 + 1);
        return e;
    };
    EditKalkCislo = edit("EditKalkCislo", "Položka", 0);
    EditKalkCislo->setReadOnly(true);
    EditKalkMnoz = edit("EditKalkMnoz", "Množství", 1);
    EditKalkCisKV = edit("EditKalkCisKV", "Kalkulační vzorec", 2);
    EditKalkCisKV->setReadOnly(true);
    LabelKalkNazev = new QLabel(TabKalkulace);
    LabelKalkNazev->setObjectName(QStringLiteral("LabelKalkNazev"));
    g->addWidget(LabelKalkNazev, 1, 0, 1, 4);
    LabelKalkPopisKV = new QLabel(TabKalkulace);
    LabelKalkPopisKV->setObjectName(QStringLiteral("LabelKalkPopisKV"));
    g->addWidget(LabelKalkPopisKV, 1, 4, 1, 2);
    auto* b = new QHBoxLayout;
    obal->addLayout(b);
    btnNactiAktPol = new QPushButton(txtK("Načti aktuální položku"), TabKalkulace);
    btnNactiAktPol->setObjectName(QStringLiteral("btnNactiAktPol"));
    btnKalkulacePol = new QPushButton(txtK("Kalkulace položky"), TabKalkulace);
    btnKalkulacePol->setObjectName(QStringLiteral("btnKalkulacePol"));
    b->addWidget(btnNactiAktPol);
    b->addWidget(btnKalkulacePol);
    b->addStretch();
    GridKalkulace = new QTableWidget(0, 3, TabKalkulace);
    GridKalkulace->setObjectName(QStringLiteral("GridKalkulace"));
    GridKalkulace->setHorizontalHeaderLabels({txtK("Kalk. položka"), txtK("Název kalkulační položky"), txtK("Hodnota")});
    GridKalkulace->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridKalkulace->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridKalkulace->horizontalHeader()->setStretchLastSection(true);
    obal->addWidget(GridKalkulace, 1);
    connect(btnNactiAktPol, &QPushButton::clicked, this, [this] { btnNactiAktPolClick(); });
    connect(btnKalkulacePol, &QPushButton::clicked, this, [this] { btnKalkulacePolClick(); });
    // Pages are filled when they are shown. An empty number field marks the costing and production
    // data pages as not yet loaded, so later visits keep what they hold. The detail page is never
    // reloaded here during an edit, since nactiRadky would throw the unsaved lines away. The
    // enabled state of the three buttons is also left alone until the edit ends.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == TabKalkulace && EditKalkCislo->text().isEmpty()) btnNactiAktPolClick();
        // the production data page is prepared the first time it is shown
        if (PageControl1->currentWidget() == TabPodklad && EditPodklCislo->text().isEmpty()) nactiPodklad();
        // the detail page shows the lines of the list's current item
        if (PageControl1->currentIndex() == 1 && !upravy() && aktualniPolozka() != cislo_) nactiRadky();
        // new, edit and delete belong to the list and the detail page
        if (!upravy()) {
            const bool naKnize = !naRozboru();
            if (btnNova) btnNova->setEnabled(naKnize);
            if (btnOpravit) btnOpravit->setEnabled(naKnize);
            if (btnZrusit) btnZrusit->setEnabled(naKnize);
        }
    });
}

// Gives an empty string when there is no dataset or no record, which nactiRadky takes as no item.
// The number is trimmed here, so comparing it with cislo_, filled from the same method, is not
// upset by padding.
QString TFormV12::aktualniPolozka() const
{
    if (!pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return {};
    return pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed();
}

void TFormV12::zobrazHlavicku()
{
    const bool je = pFIBDataSet1 && !pFIBDataSet1->IsEmpty();
    // Without a record every field reads as empty, so the labels of the previous item are cleared
    // and do not stay on the page.
    auto pole = [&](const char* n) { return je ? pFIBDataSet1->FieldText(QLatin1String(n)).trimmed() : QString(); };
    LabelCislo->setText(pole("CISLO"));
    LabelNazev->setText(pole("NAZEV"));
    LabelPopis->setText(pole("POPIS"));
    LabelMJ->setText(pole("MJ"));
    // The limit applies after trimming: a note of 250 characters shows its first 200.
    LabelPoznamka->setText(pole("POZNAMKA2").left(200));
    LabelCena->setText(pole("PCENA"));
    LabelZakazka->setText(pole("INFO1"));
    LabelTermin->setText(pole("INFO3"));
}

// Replaces the lines and drops the whole edit state with them: the line being edited, the unposted
// lines, the change texts and the marks. It must therefore not run while there are changes to
// keep. The copy buffer is left as it is, so lines can be carried from one item to another. If the
// read fails, the message is shown and the grid is drawn empty.
void TFormV12::nactiRadky()
{
    cislo_ = aktualniPolozka();
    zobrazHlavicku();
    radky_.clear();
    upravovany_ = 0;
    predUpravou_.reset();
    neulozene_.clear();
    texty_.clear();
    oznacene_.clear();
    // The counter starts again for each item, so line numbers are distinct only within the lines
    // loaded now.
    idCitac_ = kusovniky::PrvniNoveId;
    if (!cislo_.isEmpty()) {
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            radky_ = kusovniky::NactiRadky(tr, cislo_);
        } catch (const std::exception& e) {
            ui::ShowMessage(QString::fromUtf8(e.what()));
        }
    }
    // lines keep their stored number; new ones follow the highest, lines stored without one get one
    for (const RadekKus& r : radky_) idCitac_ = std::max(idCitac_, r.id);
    // This needs a loop of its own, after the highest number is known; otherwise a number given
    // here could meet a stored one further on. With PrvniNoveId = P and stored numbers 0 and P +
    // 2, the counter first rises to P + 2, the first line gets P + 3, and the next line added by
    // pridejPrazdny gets P + 4.
    for (RadekKus& r : radky_)
        if (r.id <= 0) r.id = ++idCitac_;
    zobrazRadky();
}

// Draws one line into its existing grid row; r must be a valid index of radky_. The caller raises
// zobrazuji_ first, because setting texts and colours emits itemChanged. Each cell gets the edit
// state of this moment, so rows have to be drawn again after a switch between browsing and
// editing.
void TFormV12::zobrazRadek(int r)
{
    const RadekKus& x = radky_[size_t(r)];
    const bool u = upravy();
    nastavBunkuK(GridRadky, r, kTyp, x.typPN, u);
    nastavBunkuK(GridRadky, r, kCislo, x.polNiz, u);
    nastavBunkuK(GridRadky, r, kNazev, x.nazev, u);
    nastavBunkuK(GridRadky, r, kPopis, x.popis, u);
    nastavBunkuK(GridRadky, r, kMJ, x.mj, u);
    nastavBunkuK(GridRadky, r, kMnoz, x.mnoz.toString(4, QLatin1Char(',')), u);
    nastavBunkuK(GridRadky, r, kKoef, x.koef.toString(4, QLatin1Char(',')), u);
    nastavBunkuK(GridRadky, r, kZtraty, kusovniky::TextMnozstvi(x.ztraty), u);
    nastavBunkuK(GridRadky, r, kPoradi, QString::number(x.poradi), u);
    nastavBunkuK(GridRadky, r, kSkup, x.skup, u);
    // A line without a store shows an empty cell, which keeps it apart from a store numbered 0.
    nastavBunkuK(GridRadky, r, kSklad, x.sklad ? QString::number(*x.sklad) : QString(), u);
    // marked lines are drawn in red
    const bool oznacen = oznacene_.contains(x.id);
    // The empty brush is needed too: it takes the red off a row that was marked at the last
    // drawing.
    for (int c = 0; c < PocetSloupcuKus; ++c)
        if (QTableWidgetItem* i = GridRadky->item(r, c)) i->setForeground(oznacen ? QBrush(Qt::red) : QBrush());
}

void TFormV12::zobrazRadky()
{
    zobrazuji_ = true;
    GridRadky->setRowCount(int(radky_.size()));
    for (int r = 0; r < int(radky_.size()); ++r) zobrazRadek(r);
    // The store column is filled in any case and only hidden when SkladKusov is zero or less.
    GridRadky->setColumnHidden(kSklad, TV001.SkladKusov <= 0);
    // The flag is simply lowered, not put back to its earlier value, so a caller that raised it
    // itself must raise it again before drawing more.
    zobrazuji_ = false;
}

// Appends one empty line in memory and draws only that row: with three lines present the grid
// grows to four rows and row 3 is drawn. The push_back may move the vector's storage, so
// references to lines taken before the call must not be used after it.
void TFormV12::pridejPrazdny()
{
    RadekKus r;
    r.id = ++idCitac_;
    // The date is the program's today with the time set to midnight, so lines added on the same
    // day carry equal values.
    r.datZar = QDateTime(programtime::today(), QTime(0, 0));
    neulozene_.insert(r.id);
    radky_.push_back(r);
    zobrazuji_ = true;
    GridRadky->setRowCount(int(radky_.size()));
    zobrazRadek(int(radky_.size()) - 1);
    zobrazuji_ = false;
}
