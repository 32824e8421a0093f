// The pages of the book of deliveries: the entry of the work parcels, the
// correction of a recipient, the routes, the writes and the sent batches.
#include "stock/rozvoz/forms41.h"
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/context/cteni.h"

namespace bl = stock::baliky;

// The carrier desk's counters under the list, one for each carrier it serves.
void TFormS41::postavPocty()
{
    // The panel has no parent until the list page's layout takes it at the end; its fields can be
    // reached through pocty either way.
    PanelPocty = new QWidget;
    PanelPocty->setObjectName(QStringLiteral("PanelPocty"));
    auto* h = new QHBoxLayout(PanelPocty);
    h->setContentsMargins(2, 0, 2, 0);
    // Each pair is the label the user reads and the carrier's code. The code is the key in pocty
    // and the tail of the object name: "Pošta" is found under "POST CZ", in the field
    // EditPocet_POST CZ.
    const std::pair<const char*, const char*> dopravci[] = {{"DPD", "DPD CZ"},     {"GLS CZ", "GLS CZ"},      {"GLS SK", "GLS SK"},
                                                            {"PPL CZ", "PPL CZ"},  {"Pošta", "POST CZ"},      {"123kurýr", "123 KURYR"},
                                                            {"WE|DO", "WE|DO"}};
    for (const auto& [popis, kod] : dopravci) {
        h->addWidget(new QLabel(QString::fromUtf8(popis)));
        auto* e = new QLineEdit(QStringLiteral("0"));
        e->setObjectName(QStringLiteral("EditPocet_") + QString::fromUtf8(kod));
        e->setReadOnly(true);
        e->setMaximumWidth(60);
        h->addWidget(e);
        pocty.insert(QString::fromUtf8(kod), e);
    }
    h->addStretch(1);
    if (auto* l = qobject_cast<QVBoxLayout*>(TabList1->layout())) l->addWidget(PanelPocty);
}

// The route option: the header above the stops in place of the carrier's
// controls and the work parcels.
void TFormS41::postavTrasy()
{
    // The entry page and the list page's commands must be built first, as each pointer here is
    // used without a check. The widgets are hidden and not deleted, so other methods can still
    // reach them through their members.
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroupZD, btnNove, btnBalik, btnFaktury, btnPredch, btnNasled,
                                                      btnNovyBal, btnDalsiBal, DBGridD21, EditPocBal, EditPocDob, EditCelkem,
                                                      btnSeznamB, btnSeznamD, btnStitky, btnPoslatData, btnKodyPosta,
                                                      btnArchiv, btnNastavE, btnNactiGLSPL})
        w->setVisible(false);
    // This has to stay ahead of the header below: findChildren looks through all levels, so the
    // labels of PanelD21 would be hidden too if they were already on the page.
    for (QLabel* l : TabList2->findChildren<QLabel*>()) l->setVisible(false);
    // The layout is the vertical one postavVstup gives to TabList2; without it the inserts below
    // would go through a null pointer.
    auto* l = qobject_cast<QVBoxLayout*>(TabList2->layout());
    PanelD21 = new QWidget;
    PanelD21->setObjectName(QStringLiteral("PanelD21"));
    auto* h = new QHBoxLayout(PanelD21);
    // The field comes in by reference, so the helper sets the form's own member and later code can
    // use it by name.
    auto pole = [&](QLineEdit*& e, const char* jmeno, const QString& popis) {
        h->addWidget(new QLabel(popis));
        e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(jmeno));
        h->addWidget(e);
    };
    pole(EditRozvoz, "EditRozvoz", QStringLiteral("Příkaz číslo"));
    EditRozvoz->setReadOnly(true);
    pole(EditDatum, "EditDatum", QStringLiteral("Datum"));
    pole(EditTrasa, "EditTrasa", QStringLiteral("Trasa"));
    EditTrasa->setMaxLength(30);
    pole(EditJmeno, "EditJmeno", QStringLiteral("Jméno řidiče"));
    EditJmeno->setMaxLength(30);
    pole(EditSPZ, "EditSPZ", QStringLiteral("Vozidlo (SPZ)"));
    EditSPZ->setMaxLength(20);
    // textEdited comes only from the user's typing, so the setText inside does not start the
    // handler again. setText moves the cursor to the end, hence the saved position: a "b" typed
    // into "1A2" before the 2 gives "1AB2" with the cursor still at 3, not at 4.
    connect(EditSPZ, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int k = EditSPZ->cursorPosition();
        EditSPZ->setText(t.toUpper());
        EditSPZ->setCursorPosition(k);
    });
    // The header takes place 0 and the stops place 1, which pushes everything already on the page,
    // the correction panel included, below them.
    l->insertWidget(0, PanelD21);
    // The grid starts without rows. The growing below needs a last row to be filled, so the first
    // one must come from elsewhere.
    GridZastavky = new QTableWidget(0, 8);
    GridZastavky->setObjectName(QStringLiteral("GridZastavky"));
    GridZastavky->setHorizontalHeaderLabels({QStringLiteral("Firma"), QStringLiteral("Název"), QStringLiteral("Název 2"),
                                             QStringLiteral("Ulice"), QStringLiteral("Místo"), QStringLiteral("PSČ"),
                                             QStringLiteral("Místo dodání"), QStringLiteral("Poznámka")});
    l->insertWidget(1, GridZastavky, 1);
    // A stop typed into the last row makes room for the next one.
    connect(GridZastavky, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        // With 3 rows, text in row 2 makes a fourth; a change in row 0 or a blank text adds
        // nothing. The new row has no items, so adding it does not set off another. The signal
        // also comes when code fills the grid, so a filled last row gets its spare row in the same
        // way.
        if (it && it->row() == GridZastavky->rowCount() - 1 && !it->text().trimmed().isEmpty())
            GridZastavky->setRowCount(GridZastavky->rowCount() + 1);
    });
    PanelD21->setEnabled(false);
    // The header is locked by disabling it, the grid only by taking away its edit triggers, so the
    // stops can still be scrolled and chosen. Whoever opens a route for editing has to release
    // both.
    GridZastavky->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TFormS41::postavOpravu(QVBoxLayout* l)
{
    PanelOpravy = new QWidget;
    PanelOpravy->setObjectName(QStringLiteral("PanelOpravy"));
    auto* g = new QVBoxLayout(PanelOpravy);
    // One labelled line of the form for each call, with the member set through the reference. The
    // limit delka also cuts a longer text set from code: a name of 45 characters keeps its first
    // 40.
    auto pole = [&](QLineEdit*& e, const char* jmeno, const QString& popis, int delka) {
        auto* h = new QHBoxLayout;
        auto* n = new QLabel(popis);
        n->setMinimumWidth(120);
        h->addWidget(n);
        e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMaxLength(delka);
        h->addWidget(e, 1);
        g->addLayout(h);
    };
    pole(EditNazev1, "EditNazev1", QStringLiteral("Jméno - firma"), 40);
    pole(EditNazev2, "EditNazev2", QStringLiteral("Jméno 2"), 40);
    pole(EditUlice, "EditUlice", QStringLiteral("Ulice"), 40);
    pole(EditPSC, "EditPSC", QStringLiteral("PSČ"), 10);
    pole(EditMisto, "EditMisto", QStringLiteral("Místo"), 40);
    pole(EditTelefon, "EditTelefon", QStringLiteral("Telefon"), 20);
    g->addStretch(1);
    // Place 0 puts the panel at the top of the page whatever was added before it. It takes a share
    // of the free height only while it is shown, and it starts hidden.
    l->insertWidget(0, PanelOpravy, 1);
    PanelOpravy->setVisible(false);
}

// Builds the page but reads no data; the grid stays empty until the user first turns to the tab.
void TFormS41::postavDavky()
{
    StrankaDavek = new QWidget;
    StrankaDavek->setObjectName(QStringLiteral("StrankaDavek"));
    auto* l = new QVBoxLayout(StrankaDavek);
    GridDavky = new QTableWidget(0, 6);
    GridDavky->setObjectName(QStringLiteral("GridDavky"));
    GridDavky->setHorizontalHeaderLabels({QStringLiteral("Zapsáno"), QStringLiteral("Dopravce"), QStringLiteral("Druh"),
                                          QStringLiteral("Počet"), QStringLiteral("Od balíku"), QStringLiteral("Do balíku")});
    GridDavky->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridDavky->setSelectionMode(QAbstractItemView::SingleSelection);
    GridDavky->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With this policy the grid's own actions form the right-click menu, so adding the action is
    // enough. The menu item and the button below call the same method and so cannot drift apart.
    GridDavky->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* nastav = new QAction(QStringLiteral("Nastavit faktury pro nové štítky"), GridDavky);
    nastav->setObjectName(QStringLiteral("mnuDavky1"));
    GridDavky->addAction(nastav);
    connect(nastav, &QAction::triggered, this, [this] { NastavFakturyDavky(); });
    l->addWidget(GridDavky, 1);
    auto* r = new QHBoxLayout;
    btnNastavitFaktury = new QPushButton(QStringLiteral("Nastavit faktury pro nové štítky"));
    btnNastavitFaktury->setObjectName(QStringLiteral("btnNastavitFaktury"));
    connect(btnNastavitFaktury, &QPushButton::clicked, this, [this] { NastavFakturyDavky(); });
    btnFakturyFTP = new QPushButton(QStringLiteral("Zapsat faktury na FTP"));
    btnFakturyFTP->setObjectName(QStringLiteral("btnFakturyFTP"));
    connect(btnFakturyFTP, &QPushButton::clicked, this, [this] { FakturyDavkyNaFTP(); });
    r->addWidget(btnNastavitFaktury);
    r->addWidget(btnFakturyFTP);
    r->addStretch(1);
    l->addLayout(r);
    PageControl1->addTab(StrankaDavek, QStringLiteral("Zpracované dávky"));
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        // The page is recognised by its widget and not by its number, so adding or moving tabs
        // does not break it. The batches are read again each time the user comes to the page.
        if (PageControl1->widget(i) == StrankaDavek) NactiDavky();
    });
}

void TFormS41::postavOdeslane()
{
    StrankaOdeslanych = new QWidget;
    StrankaOdeslanych->setObjectName(QStringLiteral("StrankaOdeslanych"));
    auto* l = new QVBoxLayout(StrankaOdeslanych);
    // Row i of this grid stands for odeslane.at(i), both for the resend button and for
    // btnCarKodPostCZClick. Sorting the grid, or filling it in another order than the list, would
    // make them act on the wrong batch.
    GridOdeslane = new QTableWidget(0, 6);
    GridOdeslane->setObjectName(QStringLiteral("GridOdeslane"));
    GridOdeslane->setHorizontalHeaderLabels({QStringLiteral("Odesláno"), QStringLiteral("Dopravce"), QStringLiteral("Dávka"),
                                             QStringLiteral("Balíky"), QStringLiteral("Dobírky"), QStringLiteral("Soubor")});
    GridOdeslane->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridOdeslane->setSelectionMode(QAbstractItemView::SingleSelection);
    GridOdeslane->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(GridOdeslane, 1);
    auto* r = new QHBoxLayout;
    btnPosliDavku = new QPushButton(QStringLiteral("Poslat data"));
    btnPosliDavku->setObjectName(QStringLiteral("btnPosliDavku"));
    connect(btnPosliDavku, &QPushButton::clicked, this, [this] { btnPosliDavkuClick(); });
    r->addWidget(btnPosliDavku);
    btnCarKodPostCZ = new QPushButton(QStringLiteral("Vytvořit seznam čárových kódů"));
    btnCarKodPostCZ->setObjectName(QStringLiteral("btnCarKodPostCZ"));
    btnCarKodPostCZ->setToolTip(QStringLiteral("Arch čárových kódů balíků označené dávky, pro Českou poštu i mailem"));
    // The command returns a text on each of its paths, success or error, and the text is shown
    // here, so the command needs no closing message of its own.
    connect(btnCarKodPostCZ, &QPushButton::clicked, this, [this] { ui::ShowMessage(btnCarKodPostCZClick()); });
    r->addWidget(btnCarKodPostCZ);
    btnPPLStavAPI = new QPushButton(QStringLiteral("Zjisti stav API"));
    btnPPLStavAPI->setObjectName(QStringLiteral("btnPPLStavAPI"));
    btnPPLStavAPI->setToolTip(QStringLiteral("Stav webové služby PPL (MyApi)"));
    connect(btnPPLStavAPI, &QPushButton::clicked, this, [this] { btnPPLStavAPIClick(); });
    r->addWidget(btnPPLStavAPI);
    r->addStretch(1);
    l->addLayout(r);
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(80);
    l->addWidget(Memo1);
    PageControl1->addTab(StrankaOdeslanych, QStringLiteral("Odeslaná data zásilek"));
    // only the post's batches go again; the others' data are sent by their own steps
    auto nastavTlacitko = [this] {
        // The check against the size of odeslane matters while grid and list are being refilled
        // and may differ in length. With no row chosen the button is off but keeps the usual
        // tooltip; the reason for refusal shows only on a row whose batch cannot go again.
        const int i = GridOdeslane->currentRow();
        const bool lze = i >= 0 && i < odeslane.size() && bl::DavkaKOpakovani(odeslane.at(i).zpusDopr);
        btnPosliDavku->setEnabled(lze);
        btnPosliDavku->setToolTip(lze || i < 0 ? QStringLiteral("Soubor označené dávky znovu na email České pošty")
                                               : QStringLiteral("Znovu lze poslat jen dávky České pošty"));
    };
    connect(GridOdeslane, &QTableWidget::currentCellChanged, this, nastavTlacitko);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this, nastavTlacitko](int i) {
        if (PageControl1->widget(i) != StrankaOdeslanych) return;
        NactiOdeslane();
        // Set by hand after the reload, because the current cell may be the same as before: row 0
        // before and row 0 after gives no currentCellChanged, though the batch in it may be
        // another one.
        nastavTlacitko();
    });
    // No batch is loaded yet, so the button waits for the first visit to the page.
    btnPosliDavku->setEnabled(false);
}

// Gives TabList2 its layout, which postavOpravu and postavTrasy then build on, and ends with the
// list page's commands. TabList1 has to exist by then, and postavTrasy can come only after this.
void TFormS41::postavVstup()
{
    auto* l = new QVBoxLayout(TabList2);
    RadioGroupZD = new QGroupBox(QStringLiteral("Způsob dopravy"));
    RadioGroupZD->setObjectName(QStringLiteral("RadioGroupZD"));
    auto* rl = new QHBoxLayout(RadioGroupZD);
    // The group belongs to the form and not to the box; it keeps a single carrier checked and
    // gives the buttons back in the order they were added.
    dopravci = new QButtonGroup(this);
    // The choice of carriers comes from the database when the form is built, so a later change
    // there shows only in a newly built form.
    const QStringList kody = VCteniFirmy([](db::Transaction& tr) { return bl::NabizeniDopravci(tr); });
    for (const QString& k : kody) {
        auto* r = new QRadioButton(k);
        r->setObjectName(QStringLiteral("ZD_") + k);
        // WE|DO's parcels get their codes only from the carrier's program
        if (k == QLatin1String("WE|DO") && ProgramWedo().trimmed().isEmpty()) {
            // The button is disabled rather than left out, so its tooltip can tell what is not
            // set. A path made only of spaces counts as not set.
            r->setEnabled(false);
            r->setToolTip(QStringLiteral("Čísla balíků WE|DO přiděluje program dopravce: není nastaven (ProgramWedo v nastavení rozvozu)"));
        }
        dopravci->addButton(r);
        rl->addWidget(r);
    }
    // The first enabled carrier becomes the choice: if WE|DO comes first without its program, the
    // second one is checked. With no enabled carrier nothing is checked, so code reading the
    // choice must allow for that.
    for (QAbstractButton* b : dopravci->buttons())
        if (b->isEnabled()) {
            b->setChecked(true);
            break;
        }
    l->addWidget(RadioGroupZD);

    auto tlacitko = [this](QHBoxLayout* r, QPushButton*& b, const char* jmeno, const QString& text) {
        b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(jmeno));
        r->addWidget(b);
    };
    auto* r1 = new QHBoxLayout;
    tlacitko(r1, btnNove, "btnNove", QStringLiteral("Nevytištěné štítky"));
    tlacitko(r1, btnBalik, "btnBalik", QStringLiteral("Balík bez faktury"));
    tlacitko(r1, btnFaktury, "btnFaktury", QStringLiteral("Balíky z označ.faktur"));
    // These two start disabled, since nothing is chosen yet that they could work on; their clicks
    // are connected below all the same.
    btnBalik->setEnabled(false);
    btnFaktury->setEnabled(false);
    l->addLayout(r1);
    auto* r2 = new QHBoxLayout;
    // The captions name the keys, but no shortcut is set on the buttons here.
    tlacitko(r2, btnPredch, "btnPredch", QStringLiteral("Do předch.balíku  F7"));
    tlacitko(r2, btnNasled, "btnNasled", QStringLiteral("Do násled.balíku  F8"));
    tlacitko(r2, btnNovyBal, "btnNovyBal", QStringLiteral("Do nového balíku sF8"));
    tlacitko(r2, btnDalsiBal, "btnDalsiBal", QStringLiteral("Přidat balík k faktuře"));
    l->addLayout(r2);
    // The order of the columns is relied on below: the weight is column 5, counted from 0.
    DBGridD21 = new QTableWidget(0, 7);
    DBGridD21->setObjectName(QStringLiteral("DBGridD21"));
    DBGridD21->setHorizontalHeaderLabels({QStringLiteral("Balík"), QStringLiteral("Faktura"), QStringLiteral("Číslo"),
                                          QStringLiteral("Název"), QStringLiteral("Množství"), QStringLiteral("Váha"),
                                          QStringLiteral("Cena s DPH")});
    DBGridD21->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridD21->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridD21->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The form gets the grid's events before the grid does. ListBox1 uses the same filter, so
    // eventFilter has to tell the two apart by the watched object.
    DBGridD21->installEventFilter(this);
    l->addWidget(DBGridD21, 1);
    auto* r3 = new QHBoxLayout;
    auto pocet = [&](QLineEdit*& e, const char* jmeno, const QString& popis) {
        r3->addWidget(new QLabel(popis));
        e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(jmeno));
        // The three totals are results and not input, so the user can read and copy them but not
        // change them.
        e->setReadOnly(true);
        r3->addWidget(e);
    };
    pocet(EditPocBal, "EditPocBal", QStringLiteral("Balíky"));
    pocet(EditPocDob, "EditPocDob", QStringLiteral("Dobírky"));
    pocet(EditCelkem, "EditCelkem", QStringLiteral("Celkem"));
    l->addLayout(r3);

    postavOpravu(l);

    connect(btnNove, &QPushButton::clicked, this, [this] { NoveStitky(); });
    // A double click asks for the weight from whichever column it falls on.
    connect(DBGridD21, &QTableWidget::cellDoubleClicked, this, [this](int, int) { ZadejVahu(); });
    // Once the grid chooses single cells (parcels of invoice lines), a click
    // into the weight column asks for the weight too; choosing whole rows a
    // click only chooses the row.
    connect(DBGridD21, &QTableWidget::cellClicked, this, [this](int, int k) {
        if (k == 5 && DBGridD21->selectionBehavior() == QAbstractItemView::SelectItems) ZadejVahu();
    });
    connect(btnBalik, &QPushButton::clicked, this, [this] { btnBalikClick(); });
    connect(btnFaktury, &QPushButton::clicked, this, [this] { btnFakturyClick(); });
    // One method does the four moves and the number picks which: 1 to the previous parcel, 2 to
    // the next, 3 to a new one, 4 adds a parcel to the invoice. The numbers must stay in step with
    // the cases in PresunObsahu.
    connect(btnPredch, &QPushButton::clicked, this, [this] { PresunObsahu(1); });
    connect(btnNasled, &QPushButton::clicked, this, [this] { PresunObsahu(2); });
    connect(btnNovyBal, &QPushButton::clicked, this, [this] { PresunObsahu(3); });
    connect(btnDalsiBal, &QPushButton::clicked, this, [this] { PresunObsahu(4); });

    postavPrikazySeznamu();
}

// The list page's commands: the dispatch lists and the labels, the archives, the carriers' data.
void TFormS41::postavPrikazySeznamu()
{
    auto tlacitko = [this](QHBoxLayout* r, QPushButton*& b, const char* jmeno, const QString& text) {
        b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(jmeno));
        r->addWidget(b);
    };
    // May be null when the list page has no vertical layout; the row of buttons then gets a bare
    // widget as its host further down, so that the buttons still have a parent.
    auto* lp = qobject_cast<QVBoxLayout*>(TabList1->layout());
    auto* r4 = new QHBoxLayout;
    tlacitko(r4, btnSeznamB, "btnSeznamB", QStringLiteral("Prův.sezn.bal."));
    tlacitko(r4, btnSeznamD, "btnSeznamD", QStringLiteral("Prův.sezn.dob."));
    tlacitko(r4, btnStitky, "btnStitky", QStringLiteral("Tisk štítků"));
    tlacitko(r4, btnPoslatData, "btnPoslatData", QStringLiteral("Poslat data"));
    tlacitko(r4, btnKodyPosta, "btnKodyPosta", QStringLiteral("Čárové kódy - pošta"));
    tlacitko(r4, btnArchPSB, "btnArchPSB", QStringLiteral("Archiv PS bal."));
    tlacitko(r4, btnArchPSD, "btnArchPSD", QStringLiteral("Archiv PS dob."));
    tlacitko(r4, btnArchiv, "btnArchiv", QStringLiteral("Archiv dat PPL"));
    tlacitko(r4, btnNastavE, "btnNastavE", QStringLiteral("Nastav email"));
    tlacitko(r4, btnNactiGLSPL, "btnNactiGLSPL", QStringLiteral("Načíst GLS-PL"));
    btnNactiGLSPL->setToolTip(QStringLiteral("Čísla balíků, která přidělil program GLS PL"));
    connect(btnNactiGLSPL, &QPushButton::clicked, this, [this] {
        if (!ui::Question(QStringLiteral("Mohu načíst přidělená čísla balíků ?"))) return;
        // An empty text means there is nothing to tell the user, so no box is opened.
        const QString z = NactiGLSPL();
        if (!z.isEmpty()) ui::ShowMessage(z);
    });
    btnArchiv->setToolTip(QStringLiteral("Data balíků PPL odeslaná za posledních 30 dní, znovu textovými soubory na email PPL"));
    btnNastavE->setToolTip(QStringLiteral("Email adresa, na kterou jdou textové soubory dat balíků PPL"));
    connect(btnArchiv, &QPushButton::clicked, this, [this] { btnArchivClick(); });
    connect(btnNastavE, &QPushButton::clicked, this, [this] { btnNastavEClick(); });
    btnArchPSB->setToolTip(QStringLiteral("Uzávěrky průvodních seznamů balíků za posledních 30 dní"));
    btnArchPSD->setToolTip(QStringLiteral("Uzávěrky seznamů dobírkových balíků za posledních 30 dní"));
    // The list is a child of the page but in no layout, so whatever shows it must also give it its
    // place and size. It stays hidden until an archive is asked for.
    ListBox1 = new QListWidget(TabList1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->hide();
    ListBox1->installEventFilter(this);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1Vyber(); });
    // "B" stands for the parcel lists and "D" for the cash on delivery ones; the same letters go
    // to UzavTiskPS below, so the two pairs of buttons have to agree.
    connect(btnArchPSB, &QPushButton::clicked, this, [this] { btnArchPSClick(QStringLiteral("B")); });
    connect(btnArchPSD, &QPushButton::clicked, this, [this] { btnArchPSClick(QStringLiteral("D")); });
    btnKodyPosta->setToolTip(QStringLiteral("Arch čárových kódů balíků zápisu označeného balíku"));
    btnPoslatData->setToolTip(QStringLiteral("Data balíků dopravci: PPL, GLS, Česká pošta, DPD; 123 Kurýr objedná svoz"));
    connect(btnPoslatData, &QPushButton::clicked, this, [this] { btnPoslatDataClick(); });
    // The labels belong to the last write, and a newly built form has none, so the button stays
    // off until other code enables it.
    btnStitky->setEnabled(false);
    btnStitky->setToolTip(QStringLiteral("Štítky posledního zápisu"));
    r4->addStretch(1);
    if (lp) lp->addLayout(r4);
    else {
        auto* w = new QWidget(TabList1);
        w->setLayout(r4);
    }
    connect(btnSeznamB, &QPushButton::clicked, this, [this] { UzavTiskPS(QStringLiteral("B")); });
    connect(btnSeznamD, &QPushButton::clicked, this, [this] { UzavTiskPS(QStringLiteral("D")); });
    // The carrier and the last write are read at the click, not when the button is connected, so
    // the print follows the newest write. Both members have to be set together, or the labels
    // would be printed for the wrong carrier.
    connect(btnStitky, &QPushButton::clicked, this, [this] { ui::ShowMessage(TiskStitku(dopravceZapisu, posledniZapis)); });
    connect(btnKodyPosta, &QPushButton::clicked, this, [this] { ui::ShowMessage(TiskKoduPosta()); });
}
