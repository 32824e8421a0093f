/*
 * Runs the accounting closings in one dialog with three pages: the month, the income tax, and the
 * year-end with its carry into the next year. The computations read the turnovers through
 * nactiVysledek and keep their results in the form, where the grids, the print and the postings
 * take them from. The year-end computation also refreshes the tax page, so both pages rest on the
 * same result. Postings and carries go through a TProvadecUkonu, and neuspech reports a failed
 * one. The year-end print, its posting and the carry of account balances need the closing computed
 * first; the carry of open items does not.
 */
#include "accounting/uzaverky/formu61.h"
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "accounting/formu01.h"
#include "accounting/hlavnikniha.h"
#include "accounting/uzaverky/uzaverkyuctu.h"
#include "accounting/zustatky.h"
#include "books/popisknihy.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/printing/tisk.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

using namespace uzaverky;

namespace {

QString t61(const char* t) { return QString::fromUtf8(t); }

// In a QDialog an auto-default button can be pressed by Enter. The tax page uses Enter to go on to
// the next field, so the buttons made here must not take it.
QPushButton* tlacitko(const char* jmeno, const char* text)
{
    auto* b = new QPushButton(t61(text));
    b->setObjectName(QLatin1String(jmeno));
    b->setAutoDefault(false);
    return b;
}

// The no-break space that may separate thousands becomes a plain blank, so the text in an edit has
// the kind of space a user types. The tax rate is shown through this function too.
QString castka(Currency kc)
{
    return format::formatCurrency(QStringLiteral("#,##0.00"), kc).replace(QChar(0xa0), QLatin1Char(' '));
}

// The program's print dialog on the reports of `seznam`, `vybrany` preselected
// and given back as the report chosen: the output mode it chose, 0 when it was
// closed without printing.
int dialogTisku(const TPoleTisku& seznam, int pocet, int& vybrany)
{
    // The dialog is one shared object, and podleDialogu reads its controls after it has closed. No
    // other use of it may come between the two calls.
    TFormTD1* d = VratFormTD1();
    d->NaplnSeznam(seznam, pocet);
    d->setWindowTitle(QString::fromUtf8("Roční účetní závěrka"));
    d->csestavy = vybrany;
    const int zpus = SpustDialog(*d);
    // A result up to 20 counts as closed without printing, and so does a selection outside the
    // list, so the caller may index its list with `vybrany` whenever the mode is not 0.
    if (zpus <= 20 || d->csestavy < 0 || d->csestavy >= pocet) return 0;
    vybrany = d->csestavy;
    return zpus;
}

// Copies, pages and the e-mail of the print dialog's last choice.
void podleDialogu(TiskovaUloha& u)
{
    TFormTD1* d = VratFormTD1();
    // At least one copy is printed, even when the control holds 0.
    u.kopie = std::max(1, d->SpinEditKopie->value());
    u.odStranky = d->SpinEditOd->value();
    u.doStranky = d->SpinEditDo->value();
    u.mailAdresa = d->Edit2->text();
    u.mailPredmet = d->Edit3->text();
}

// The order is shared: the index is the item of ComboBox1, the line written to Memo2 and the
// choice of rows in btnTiskRZClick. Moving a step means changing all three.
const char* const kKroky[] = {
    "1. Zjištění hospodářského výsledku na účtu zisků a ztrát",
    "2. Převod hospodářského výsledku na konečný účet rozvažný",
    "3. Uzavření účetních knih",
    "4. Otevření účetních knih",
    "5. Vytvoření počátečního stavu hlavní knihy obratové",
};

} // namespace

// An edit of the tax page: its field, the amount or text it shows, and whether the user types into it.
struct TFormU61::PoleDane {
    const char* nazev;
    Currency VypocetDane::* castka;
    bool zadava;
    bool mimoradna;
};

// The head comes first, as it creates the tab sheets the three page builders lay out. TU001 must
// hold the current year and month by now, because the tax page picks its columns and rate from
// them.
TFormU61::TFormU61(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormU61"));
    setWindowTitle(t61("Uzávěrky účetnictví"));
    setMinimumSize(980, 600);
    auto* hlavni = new QVBoxLayout(this);
    vytvorHlavu(hlavni);
    vytvorStranuMesice();
    vytvorStranuDane();
    vytvorStranuZaverky();
    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    hlavni->addWidget(StatusBar1);
    for (const char* n : {"ID", "Faktura", "Druh", "Tabulka"}) StatusBar1->addWidget(new QLabel(t61(n)));
    // stav() writes into this label, which is made after the pages, so nothing the page builders
    // call may use stav().
    PanelText = new QLabel;
    PanelText->setObjectName(QStringLiteral("PanelText"));
    StatusBar1->addWidget(PanelText, 1);

    PageControl1->setCurrentIndex(0);
    ProgressBar1->hide();
    // These wait for a computation: the tax print for either of the two, the other three for a
    // computed year-end closing.
    btnTiskRZ->setEnabled(false);
    btnZauctRZ->setEnabled(false);
    btnRokPrevUctu->setEnabled(false);
    btnTiskVypocetDP->setEnabled(false);
    ukazObdobi();
    resize(1024, 640);
}

void TFormU61::vytvorHlavu(QVBoxLayout* hlavni)
{
    auto* hlava = new QHBoxLayout;
    hlavni->addLayout(hlava);
    hlava->addWidget(new QLabel(t61("Aktuální období")));
    EditObdobi = new QLineEdit;
    EditObdobi->setObjectName(QStringLiteral("EditObdobi"));
    EditObdobi->setReadOnly(true);
    EditObdobi->setMaximumWidth(100);
    hlava->addWidget(EditObdobi);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    hlava->addWidget(ProgressBar1, 1);
    hlava->addStretch();
    btnKonec = tlacitko("btnKonec", "Konec");
    hlava->addWidget(btnKonec);
    // Closing the dialog discards the computed results and the typed adjustments, as they live in
    // the form; what has been posted stays.
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    hlavni->addWidget(PageControl1, 1);
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    TabSheet3 = new QWidget;
    PageControl1->addTab(TabSheet1, t61("Měsíční uzávěrka"));
    PageControl1->addTab(TabSheet2, t61("Výpočet daně z příjmu PO"));
    PageControl1->addTab(TabSheet3, t61("Roční závěrka"));
}

void TFormU61::vytvorStranuMesice()
{
    auto* s1 = new QVBoxLayout(TabSheet1);
    auto* r1 = new QHBoxLayout;
    s1->addLayout(r1);
    btnKontrola = tlacitko("btnKontrola", "Kontrola dat");
    btnMesUzaverka = tlacitko("btnMesUzaverka", "Uzávěrka");
    btnSklRezie = tlacitko("btnSklRezie", "Výpočet skl.režie");
    btnMzdRezie = tlacitko("btnMzdRezie", "Výpočet mzd.režie");
    for (QPushButton* b : {btnKontrola, btnMesUzaverka, btnSklRezie, btnMzdRezie}) r1->addWidget(b);
    r1->addStretch();
    btnKontrola->setEnabled(false);
    btnKontrola->setToolTip(t61("Kontrola dat účetního měsíce se připravuje."));
    btnSklRezie->setToolTip(t61("Rozúčtování skladové režie měsíce na realizované zakázky"));
    btnMzdRezie->setToolTip(t61("Rozúčtování mzdové režie měsíce na realizované zakázky"));
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    s1->addWidget(Memo1, 1);
    DBGrid1 = new QTableWidget(0, 0);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    s1->addWidget(DBGrid1, 1);
    connect(btnMesUzaverka, &QPushButton::clicked, this, [this] { btnMesUzaverkaClick(); });
    // Both overhead buttons share one method and differ just in the kind passed to it.
    connect(btnSklRezie, &QPushButton::clicked, this, [this] { vypocetRezie(rezie::Druh::Skladova); });
    connect(btnMzdRezie, &QPushButton::clicked, this, [this] { vypocetRezie(rezie::Druh::Mzdova); });

}

void TFormU61::vytvorStranuZaverky()
{
    auto* s3 = new QVBoxLayout(TabSheet3);
    auto* r3 = new QHBoxLayout;
    s3->addLayout(r3);
    auto* gRZ = new QGroupBox(t61("Roční závěrka"));
    auto* lRZ = new QHBoxLayout(gRZ);
    btnRZaverka = tlacitko("btnRZaverka", "Výpočet závěrky");
    btnTiskRZ = tlacitko("btnTiskRZ", "Tiskové sestavy");
    btnZauctRZ = tlacitko("btnZauctRZ", "Zaúčtovat závěrku");
    for (QPushButton* b : {btnRZaverka, btnTiskRZ, btnZauctRZ}) lRZ->addWidget(b);
    r3->addWidget(gRZ);
    auto* gPrevod = new QGroupBox(t61("Převod do dalšího roku"));
    auto* lPrevod = new QHBoxLayout(gPrevod);
    btnRokPrevUctu = tlacitko("btnRokPrevUctu", "Převod PS účtů");
    btnRokPrevSalda = tlacitko("btnRokPrevSalda", "Převod PS saldokonta");
    lPrevod->addWidget(btnRokPrevUctu);
    lPrevod->addWidget(btnRokPrevSalda);
    r3->addWidget(gPrevod);
    r3->addStretch();
    Memo2 = new QPlainTextEdit;
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setMaximumHeight(120);
    s3->addWidget(Memo2);
    auto* r4 = new QHBoxLayout;
    s3->addLayout(r4);
    r4->addWidget(new QLabel(t61("Zobrazit:")));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const char* k : kKroky) ComboBox1->addItem(t61(k));
    r4->addWidget(ComboBox1, 1);
    r4->addWidget(new QLabel(t61("( F8 )")));
    DBGrid2 = new QTableWidget(0, 0);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    s3->addWidget(DBGrid2, 1);
    connect(btnRZaverka, &QPushButton::clicked, this, [this] { btnRZaverkaClick(); });
    connect(btnZauctRZ, &QPushButton::clicked, this, [this] { btnZauctRZClick(); });
    connect(btnRokPrevUctu, &QPushButton::clicked, this, [this] { btnRokPrevUctuClick(); });
    connect(btnRokPrevSalda, &QPushButton::clicked, this, [this] { btnRokPrevSaldaClick(); });
    // Connected after the items are added, as the first item added already changes the current
    // index and would call the handler too early.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) { ComboBox1Click(i); });
    auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), this);
    connect(f8, &QShortcut::activated, this, [this] {
        // F8 steps through the list and wraps round: from index 4 of five, (4 + 1) % 5 gives 0.
        // The grid follows through the index signal.
        ComboBox1->setCurrentIndex((ComboBox1->currentIndex() + 1) % ComboBox1->count());
    });
    // the print list of the year-end reports, in the order of the steps
    try {
        // A print list that cannot be read does not stop the dialog from opening. The count
        // becomes 0, and btnTiskRZClick then returns at once.
        TiskInit(QStringLiteral("U281"), tiskyRZ_, pocetTiskuRZ_, MaxTiskIndex);
    } catch (const std::exception&) {
        pocetTiskuRZ_ = 0;
    }
    // The print knows the rows of five steps, so entries beyond the fifth are not offered.
    pocetTiskuRZ_ = std::min(pocetTiskuRZ_, 5);
    connect(btnTiskRZ, &QPushButton::clicked, this, [this] { btnTiskRZClick(); });
    // the first step shown, laid out as its table is
    ComboBox1Click(0);
}

// The members held by std::unique_ptr need their complete types where they are destroyed, and this
// file includes them.
TFormU61::~TFormU61() = default;

// Builds the tax page from a fresh dan_. Each edit is entered in pole_ under its object name, and
// that name is the link to the field of VypocetDane it shows. A new edit therefore also needs an
// entry in castkaDane or textDane, otherwise it is shown empty and input into it is dropped.
void TFormU61::vytvorStranuDane()
{
    const int rok = TU001.Rok;
    // Up to 2015 the page has a second column and account pair for extraordinary activity; from
    // 2016 those edits are not created, so pole_ has no entries for them.
    const bool mimoradna = rok < 2016;
    dan_ = VypocetDane{};
    dan_.sazbaDP = VychoziSazbaDane(TU001.SazbaDP, rok);
    VypoctiDan(dan_, rok);

    auto* s2 = new QVBoxLayout(TabSheet2);
    auto* r = new QHBoxLayout;
    s2->addLayout(r);
    r->addWidget(new QLabel(t61("Sazba daně z příjmu:")));
    EditSazba = new QLineEdit;
    EditSazba->setObjectName(QStringLiteral("SazbaDP"));
    EditSazba->setMaximumWidth(70);
    r->addWidget(EditSazba);
    r->addWidget(new QLabel(QStringLiteral("%")));
    pole_.insert(QStringLiteral("SazbaDP"), EditSazba);
    connect(EditSazba, &QLineEdit::editingFinished, this, [this] { poleOpusteno(QStringLiteral("SazbaDP")); });
    connect(EditSazba, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    btnVypocetHV = tlacitko("btnVypocetHV", "Výpočet základu daně");
    btnTiskVypocetDP = tlacitko("btnTiskVypocetDP", "Tisk");
    r->addWidget(btnVypocetHV);
    r->addWidget(btnTiskVypocetDP);
    r->addStretch();

    auto* g = new QGroupBox(t61("Stanovení daně z příjmu"));
    auto* m = new QGridLayout(g);
    m->addWidget(new QLabel(t61("Běžná činnost")), 0, 2);
    if (mimoradna) m->addWidget(new QLabel(t61("Mimořádná činnost")), 0, 3);
    // Makes an edit and registers it in pole_. A read-only one gets no signals, as its value comes
    // from the computation alone.
    const auto edit = [this](const QString& nazev, bool zadava) {
        auto* e = new QLineEdit;
        e->setObjectName(nazev);
        e->setReadOnly(!zadava);
        pole_.insert(nazev, e);
        if (zadava) {
            connect(e, &QLineEdit::editingFinished, this, [this, nazev] { poleOpusteno(nazev); });
            // Enter goes on to the next field, as the bookkeeper fills the page from top to bottom
            connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        }
        return e;
    };
    int radek = 1;
    // Adds one row of the grid: the label, an optional name edit, the ordinary amount and, in
    // years that have it, the extraordinary one. An empty `mc` leaves the last column free, as in
    // the total row. `radek` moves on with each call, so the order of calls is the order on the
    // page.
    const auto castkovy = [&](const char* popis, const QString& bc, const QString& mc, bool zadava, QLineEdit* jmeno = nullptr) {
        m->addWidget(new QLabel(t61(popis)), radek, 0);
        if (jmeno) m->addWidget(jmeno, radek, 1);
        m->addWidget(edit(bc, zadava), radek, 2);
        if (mimoradna && !mc.isEmpty()) m->addWidget(edit(mc, zadava), radek, 3);
        ++radek;
    };
    castkovy("Vypočtený základ daně: ", QStringLiteral("VypZDBC"), QStringLiteral("VypZDMC"), false);
    // The label text comes from a temporary byte array. It lives until the whole call has ended,
    // and castkovy has copied it into a QLabel by then.
    for (int i = 1; i <= 5; ++i)
        castkovy(QStringLiteral("Úprava %1").arg(i).toUtf8().constData(), QStringLiteral("Uprava%1KBC").arg(i),
                 QStringLiteral("Uprava%1KMC").arg(i), true, edit(QStringLiteral("Uprava%1N").arg(i), true));
    castkovy("Základ daně po úpravě:", QStringLiteral("UprZDCelkBC"), QStringLiteral("UprZDCelkMC"), false);
    castkovy("Základ daně zaokrouhlený:", QStringLiteral("UprZDBC"), QStringLiteral("UprZDMC"), false);
    castkovy("Daň", QStringLiteral("DanZPrijmuBC"), QStringLiteral("DanZPrijmuMC"), false);
    castkovy("Sleva", QStringLiteral("UpravaDanBC"), QStringLiteral("UpravaDanMC"), true, edit(QStringLiteral("Uprava6N"), true));
    if (mimoradna) castkovy("Daň z příjmu po úpravě", QStringLiteral("DanZaPrijmuBC"), QStringLiteral("DanZaPrijmuMC"), false);
    castkovy("Daň z příjmu po úpravách celkem", QStringLiteral("DanZaPrijmu"), QString(), false);

    auto* z = new QGroupBox(t61("Zaúčtování daně z příjmu"));
    auto* zl = new QGridLayout(z);
    zl->addWidget(new QLabel(t61("Běžná činnost - MD")), 0, 0);
    zl->addWidget(edit(QStringLiteral("UcetMDBC"), true), 0, 1);
    zl->addWidget(new QLabel(t61("Běžná činnost - DAL")), 0, 2);
    zl->addWidget(edit(QStringLiteral("UcetDALBC"), true), 0, 3);
    zl->addWidget(new QLabel(t61("Běžná činnost - částka daně")), 0, 4);
    // Shows the same amount as the tax after adjustment, under a name of its own, since pole_
    // holds one edit per name.
    auto* danBC = new QLineEdit;
    danBC->setObjectName(QStringLiteral("ZauctDanBC"));
    danBC->setReadOnly(true);
    pole_.insert(QStringLiteral("ZauctDanBC"), danBC);
    zl->addWidget(danBC, 0, 5);
    if (mimoradna) {
        zl->addWidget(new QLabel(t61("Mimořádná činnost - MD")), 1, 0);
        zl->addWidget(edit(QStringLiteral("UcetMDMC"), true), 1, 1);
        zl->addWidget(new QLabel(t61("Mimořádná činnost - DAL")), 1, 2);
        zl->addWidget(edit(QStringLiteral("UcetDALMC"), true), 1, 3);
        zl->addWidget(new QLabel(t61("Mimořádná činnost - částka daně")), 1, 4);
        auto* danMC = new QLineEdit;
        danMC->setObjectName(QStringLiteral("ZauctDanMC"));
        danMC->setReadOnly(true);
        pole_.insert(QStringLiteral("ZauctDanMC"), danMC);
        zl->addWidget(danMC, 1, 5);
    }
    // The number comes from the same DokladUzaverky call that btnZauctDanClick uses to show the
    // posted document.
    LabelDoklad = new QLabel(t61("( Zapíše do účetního deníku doklad U9 - %1 )").arg(DokladUzaverky(rok, 0)));
    LabelDoklad->setObjectName(QStringLiteral("LabelDoklad"));
    zl->addWidget(LabelDoklad, 2, 0, 1, 4);
    btnZauctDan = tlacitko("btnZauctDan", "Zaúčtovat daň z příjmu");
    zl->addWidget(btnZauctDan, 2, 4, 1, 2);
    auto* horni = new QHBoxLayout;
    horni->addWidget(g, 3);
    horni->addWidget(z, 2);
    s2->addLayout(horni);

    CRDBGrid2 = new QTableWidget(0, 0);
    CRDBGrid2->setObjectName(QStringLiteral("CRDBGrid2"));
    rozvrhniU274();
    s2->addWidget(CRDBGrid2, 1);
    // Connected after the grid is laid out, so that the layout does not reach the handler of user
    // edits.
    connect(CRDBGrid2, &QTableWidget::cellChanged, this, [this](int r, int c) { bunkaU274(r, c); });

    connect(btnVypocetHV, &QPushButton::clicked, this, [this] { btnVypocetHVClick(); });
    connect(btnTiskVypocetDP, &QPushButton::clicked, this, [this] { btnTiskVypocetDPClick(); });
    connect(btnZauctDan, &QPushButton::clicked, this, [this] { btnZauctDanClick(); });
    ukazDan();
}

void TFormU61::ukazObdobi()
{
    EditObdobi->setText(QStringLiteral("%1 - %2").arg(TU001.Mes).arg(TU001.Rok));
}

// repaint() draws at once. setText alone waits for the event loop, which does not run during the
// long work that follows, and the text would appear too late.
void TFormU61::stav(const QString& text)
{
    PanelText->setText(text);
    PanelText->repaint();
}

namespace {

struct CastkaPole {
    const char* nazev;
    Currency VypocetDane::* pole;
};

// The table ties the name of an edit to a member. ZauctDanBC and ZauctDanMC point to the same
// members as DanZaPrijmuBC and DanZaPrijmuMC, so the posting box and the computation cannot show
// different amounts.
const CastkaPole kCastky[] = {
    {"VypZDBC", &VypocetDane::vypZDBC},           {"VypZDMC", &VypocetDane::vypZDMC},
    {"UpravaDanBC", &VypocetDane::upravaDanBC},   {"UpravaDanMC", &VypocetDane::upravaDanMC},
    {"UprZDCelkBC", &VypocetDane::uprZDCelkBC},   {"UprZDCelkMC", &VypocetDane::uprZDCelkMC},
    {"UprZDBC", &VypocetDane::uprZDBC},           {"UprZDMC", &VypocetDane::uprZDMC},
    {"DanZPrijmuBC", &VypocetDane::danZPrijmuBC}, {"DanZPrijmuMC", &VypocetDane::danZPrijmuMC},
    {"DanZaPrijmuBC", &VypocetDane::danZaPrijmuBC}, {"DanZaPrijmuMC", &VypocetDane::danZaPrijmuMC},
    {"DanZaPrijmu", &VypocetDane::danZaPrijmu},   {"ZauctDanBC", &VypocetDane::danZaPrijmuBC},
    {"ZauctDanMC", &VypocetDane::danZaPrijmuMC},
};

// The amount or text field of the record an edit shows; null for none.
Currency* castkaDane(VypocetDane& d, const QString& nazev)
{
    // The pointer returned leads into `d` itself, so writing through it changes the record.
    for (const CastkaPole& c : kCastky)
        if (nazev == QLatin1String(c.nazev)) return &(d.*c.pole);
    for (int i = 1; i <= 5; ++i) {
        // Names count from 1 and the arrays from 0: "Uprava3KBC" is upravaKBC[2].
        if (nazev == QStringLiteral("Uprava%1KBC").arg(i)) return &d.upravaKBC[i - 1];
        if (nazev == QStringLiteral("Uprava%1KMC").arg(i)) return &d.upravaKMC[i - 1];
    }
    return nullptr;
}

QString* textDane(VypocetDane& d, const QString& nazev)
{
    for (int i = 1; i <= 5; ++i)
        if (nazev == QStringLiteral("Uprava%1N").arg(i)) return &d.upravaN[i - 1];
    if (nazev == QLatin1String("Uprava6N")) return &d.uprava6N;
    if (nazev == QLatin1String("UcetMDBC")) return &d.ucetMDBC;
    if (nazev == QLatin1String("UcetDALBC")) return &d.ucetDALBC;
    if (nazev == QLatin1String("UcetMDMC")) return &d.ucetMDMC;
    if (nazev == QLatin1String("UcetDALMC")) return &d.ucetDALMC;
    return nullptr;
}

} // namespace

// Writes the whole record into the edits and remembers each text in predchozi_. poleOpusteno
// compares against that text, so a value put into an edit without updating predchozi_ would look
// like the user's input.
void TFormU61::ukazDan()
{
    for (auto it = pole_.cbegin(); it != pole_.cend(); ++it) {
        QString text;
        if (it.key() == QLatin1String("SazbaDP"))
            text = castka(dan_.sazbaDP);
        else if (Currency* c = castkaDane(dan_, it.key()))
            text = castka(*c);
        else if (QString* t = textDane(dan_, it.key()))
            text = *t;
        it.value()->setText(text);
        predchozi_.insert(it.key(), text);
    }
}

// Takes over an edit the user has left: reads it into dan_, recomputes everything and redraws the
// page. The edit's name decides whether it is read as the rate, an amount or a text.
void TFormU61::poleOpusteno(const QString& nazev)
{
    QLineEdit* e = pole_.value(nazev);
    // Enter raises editingFinished and also moves the focus, which can raise it again. The second
    // call finds the text already remembered and does nothing. It also spares a recomputation when
    // the user merely passes through.
    if (!e || e->text() == predchozi_.value(nazev)) return;
    const QString text = e->text().trimmed();
    if (nazev == QLatin1String("SazbaDP")) {
        const std::optional<Currency> s = CtiSazbu(text);
        if (!s) {
            // The old text goes back before the message opens. Should the message's taking the
            // focus raise editingFinished again, the text equals the remembered one and the error
            // is not shown twice.
            e->setText(predchozi_.value(nazev));
            ui::ShowMessage(t61("Sazba daně z příjmu musí být číslo od 0 do 100 % !"));
            return;
        }
        dan_.sazbaDP = *s;
    } else if (Currency* c = castkaDane(dan_, nazev)) {
        // An amount that cannot be accepted leaves dan_ as it was, with the same return to the old
        // text as for the rate.
        const std::optional<Currency> k = CtiCastku(text);
        if (!k) {
            e->setText(predchozi_.value(nazev));
            ui::ShowMessage(t61("Chybně zadaná částka (nejvýše %1 Kč) !").arg(castka(Currency::fromInt(kMaxUpravy))));
            return;
        }
        *c = *k;
    } else if (QString* t = textDane(dan_, nazev)) {
        *t = text.left(nazev.startsWith(QLatin1String("Ucet")) ? 6 : 30);
    }
    // One input can change every later figure, so the tax is computed anew and all edits are
    // refilled. This also puts the typed value into its standard form.
    VypoctiDan(dan_, TU001.Rok);
    ukazDan();
}

// Although const, this changes the shared TU001: the classes and the account that ParametryPodle
// settles on are stored back there. A later call, such as the second one during the year-end
// computation, therefore starts from the values already settled.
ParametryVysledku TFormU61::parametry() const
{
    const ParametryVysledku p = ParametryPodle(TU001.Rok, TU001.TridaN.str(), TU001.TridaV.str(), TU001.UcetZZ.str());
    // the defaults hold for the whole program from now on, as the closings read them
    TU001.TridaN = p.tridaN;
    TU001.TridaV = p.tridaV;
    TU001.UcetZZ = p.ucetZZ;
    return p;
}

// Reads the turnovers and the chart of accounts up to `obdobi2` and computes the result from them.
// On a read error it reports the error itself and returns false with `v` and `predvaha` untouched,
// so the caller just stops. osnova_ is passed to the read as well, and the year-end closing uses
// it together with `predvaha`; the two must come from the same call.
bool TFormU61::nactiVysledek(int obdobi2, Vysledek& v, std::vector<RadekPredvahy>* predvaha)
{
    stav(t61("Výpočet obratové předvahy"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<RadekPredvahy> p;
    try {
        NactiPodklady(DataModule1->pFIBDBData, KontextHK(), TU001.Rok, obdobi2, p, osnova_);
    } catch (const std::exception& e) {
        // The wait cursor is a stack in Qt: each override needs one restore. Here it is taken off
        // before the message, so the user does not answer it under an hourglass.
        QApplication::restoreOverrideCursor();
        stav(QString());
        Memo2->appendPlainText(QString::fromUtf8(e.what()));
        ui::ShowMessage(t61("Během výpočtu obratové předvahy došlo k chybě !\r%1").arg(QString::fromUtf8(e.what())));
        return false;
    }
    QApplication::restoreOverrideCursor();
    stav(t61("Přepis do tabulky U272"));
    v = VypocetVysledku(p, osnova_, parametry());
    // The rows are moved out last, as the computation above still reads them. A null pointer means
    // the caller does not need them.
    if (predvaha) *predvaha = std::move(p);
    stav(QString());
    return true;
}

// ---- the monthly closing

void TFormU61::btnMesUzaverkaClick()
{
    if (TU001.Mes > kPosledniMesic) {
        ui::ShowMessage(t61("Všechny měsíční uzávěrky v tomto roce již byly provedeny !"));
        return;
    }
    if (TU001.Mes < 1) {
        ui::ShowMessage(TextNeplatnehoMesice(TU001.Mes));
        return;
    }
    if (!ui::Question(t61("Opravdu provést měsíční uzávěrku ?"))) return;
    db::Transaction zapis(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(zapis);
    // The result is looked at further down, after the period has been read again and shown, so the
    // head and the journal's title are refreshed after a failure as well.
    const TVysledekUkonu v = UzavriMesic(provadec, TU001.Mes);
    // the month as it is stored now, also when another workstation closed it
    if (FormU01) FormU01->NactiU001(true);
    ukazObdobi();
    if (FormU01) FormU01->NastavNadpisDeniku();
    if (neuspech(v)) return;
    ui::ShowMessage(t61("Byla provedena měsíční uzávěrka účetnictví !"));
}

// Returns true on failure, so a caller leaves with a single return. The technical text goes to the
// memo of the year-end page if there is one, and the user sees the message.
bool TFormU61::neuspech(const TVysledekUkonu& v)
{
    if (v) return false;
    if (!v.chyba.isEmpty()) Memo2->appendPlainText(v.chyba);
    ui::ShowMessage(v.zprava);
    return true;
}

// ---- the income tax

void TFormU61::btnVypocetHVClick()
{
    Vysledek v;
    // For 2023 the period passed is 202325; the year-end closing passes 202390 through the same
    // method.
    const bool ok = nactiVysledek(TU001.Rok * 100 + 25, v, nullptr);
    btnTiskVypocetDP->setEnabled(true);
    if (!ok) return;
    u274_ = v.u274;
    dan_.vyslCelk = v.vyslCelk;
    // The sums of the account rows come first and the tax after them, as VypoctiDan works on the
    // record they fill. dan_ is updated here, not replaced by a new record.
    SectiZakladDane(u274_, dan_);
    VypoctiDan(dan_, TU001.Rok);
    ukazDan();
    ukazU274();
    CRDBGrid2->setFocus();
    if (!u274_.empty()) CRDBGrid2->setCurrentCell(0, 0);
}

void TFormU61::btnTiskVypocetDPClick()
{
    // One table serves this print and the year-end one. The fields differ, so each print closes
    // it, clears the fields and defines its own before opening it.
    if (!tisk_) tisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    MemTable& t = *tisk_;
    t.Close();
    t.clearFields();
    t.addField(QStringLiteral("UCET"), MemFieldType::String, 6);
    t.addField(QStringLiteral("NAZEVUCTU"), MemFieldType::String, 40);
    const char* castky[] = {"UCTBCMD", "UCTBCDAL", "DANBCMD", "DANBCDAL", "UCTMCMD", "UCTMCDAL", "DANMCMD", "DANMCDAL"};
    for (const char* c : castky) {
        const int i = t.addField(QLatin1String(c), MemFieldType::Currency);
        t.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    }
    t.Open();
    for (const RadekDane& r : u274_) {
        t.Append();
        t.FieldByName(QStringLiteral("UCET")).setAsString(r.ucet);
        t.FieldByName(QStringLiteral("NAZEVUCTU")).setAsString(r.nazev.left(40));
        // Matched to the names in `castky` by position; the two lists must keep the same order and
        // the same eight entries.
        const Currency h[] = {r.uctBCMD, r.uctBCDAL, r.danBCMD, r.danBCDAL, r.uctMCMD, r.uctMCDAL, r.danMCMD, r.danMCDAL};
        for (int i = 0; i < 8; ++i) t.FieldByName(QLatin1String(castky[i])).setAsCurrency(h[i]);
        t.Post();
    }
    t.First();
    TiskovaUloha u;
    u.nazev = QStringLiteral("TUCTRZ51");
    // The report takes its values by position, after its name and the firm's identity, so the
    // order here must match the one it expects.
    u.parametry = QStringList{u.nazev} + IdentitaFirmyProTisk()
                  + QStringList{QString::number(TU001.Rok),
                              castka(dan_.sazbaDP),
                              castka(dan_.vypZDBC),
                              castka(dan_.uprZDCelkBC),
                              castka(dan_.uprZDBC),
                              castka(dan_.danZPrijmuBC),
                              castka(dan_.upravaDanBC),
                              castka(dan_.danZaPrijmu)};
    u.radky = &t;
    TPoleTisku seznam{};
    seznam[0].NAZEV = u.nazev;
    seznam[0].POPIS = t61("Výpočet daně z příjmů");
    int vybrany = 0;
    // The dialog gets a list of one report, so `vybrany` can only come back as 0.
    const int zpus = dialogTisku(seznam, 1, vybrany);
    if (zpus == 0) return;
    podleDialogu(u);
    u.tiskarna = AktualniTiskarna();
    SpustSestavu(u, zpus);
}

void TFormU61::btnZauctDanClick()
{
    // The posting is refused when both amounts are zero; one of them being nonzero is enough to go
    // on.
    if (dan_.danZaPrijmuBC.isZero() && dan_.danZaPrijmuMC.isZero()) {
        ui::ShowMessage(t61("Částky daně z příjmu jsou nulové !"));
        return;
    }
    if (!ui::Question(t61("Opravdu zapsat zaúčtování daně z příjmu do účetního deníku ?"))) return;
    stav(t61("Zápis zaúčtování daně z příjmu do účetního deníku"));
    db::Transaction zapis(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(zapis);
    const TVysledekUkonu v = ZauctujDan(provadec, TU001.Rok, dan_, TH002.CU);
    stav(QString());
    if (neuspech(v)) return;
    ui::ShowMessage(t61("Bylo zapsáno zaúčtování daně z příjmu !\rNásleduje zobrazení dokladu se zaúčtováním."));
    // The posted document is shown as a preview, with the same number as the first and last of the
    // range. Without the main accounting window this step is skipped; the posting is already done.
    if (FormU01) FormU01->TiskUcDokl(QStringLiteral("U9"), DokladUzaverky(TU001.Rok, 0), DokladUzaverky(TU001.Rok, 0), TiskNahled,
                                     QStringLiteral("01"));
}

// ---- the year-end closing

void TFormU61::btnRZaverkaClick()
{
    Memo2->clear();
    Memo2->appendPlainText(t61(kKroky[0]));
    Vysledek v;
    std::vector<RadekPredvahy> predvaha;
    const bool ok = nactiVysledek(TU001.Rok * 100 + 90, v, &predvaha);
    if (ok) {
        ParametryZaverky p;
        p.vysledek = parametry();
        p.ucetKR = TU001.UcetKR.str().trimmed();
        p.ucetPR = TU001.UcetPR.str().trimmed();
        p.ucetHVVR = TU001.UcetHVVR.str().trimmed();
        for (int i = 1; i < 5; ++i) Memo2->appendPlainText(t61(kKroky[i]));
        zaverka_ = std::make_unique<Zaverka>(VypocetZaverky(predvaha, osnova_, p));
        // the tax record follows the closing's result computation
        u274_ = zaverka_->vysledek.u274;
        dan_.vyslCelk = zaverka_->vysledek.vyslCelk;
        SectiZakladDane(u274_, dan_);
        VypoctiDan(dan_, TU001.Rok);
        ukazDan();
    }
    btnTiskVypocetDP->setEnabled(true);
    // These three depend on a closing being held, not on `ok`, since each of them works from
    // zaverka_.
    btnTiskRZ->setEnabled(zaverka_ != nullptr);
    btnZauctRZ->setEnabled(zaverka_ != nullptr);
    btnRokPrevUctu->setEnabled(zaverka_ != nullptr);
    // Setting the index to the value it already has sends no signal, so the grid would keep its
    // old rows. On step 0 the handler is therefore called directly; from another step the change
    // of index calls it.
    if (ComboBox1->currentIndex() == 0)
        ComboBox1Click(0);
    else
        ComboBox1->setCurrentIndex(0);
}

void TFormU61::btnTiskRZClick()
{
    if (!zaverka_ || pocetTiskuRZ_ <= 0) return;
    // The step shown is the report offered first, limited to the reports there are: with three of
    // them, step 5 (index 4) offers index 2. The dialog may change `index`, and from then on the
    // report chosen decides the rows, not the combo box.
    int index = std::clamp(ComboBox1->currentIndex(), 0, pocetTiskuRZ_ - 1);
    const int zpus = dialogTisku(tiskyRZ_, pocetTiskuRZ_, index);
    if (zpus == 0) return;
    const Zaverka& z = *zaverka_;
    if (!tisk_) tisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    MemTable& t = *tisk_;
    t.Close();
    t.clearFields();
    for (const char* n : {"UCETR", "UCET"}) t.addField(QLatin1String(n), MemFieldType::String, 6);
    t.addField(QStringLiteral("NAZEVUCTU"), MemFieldType::String, 40);
    // Steps 1 and 2 print the turnovers their result comes from, as the grid shows them.
    static const char* const obraty[] = {"OBRATPROVMD", "OBRATPROVDAL", "OBRATFINMD", "OBRATFINDAL", "OBRATDPMD"};
    for (const char* n : {"MD", "DAL"}) {
        const int i = t.addField(QLatin1String(n), MemFieldType::Currency);
        t.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    }
    for (const char* n : obraty) {
        const int i = t.addField(QLatin1String(n), MemFieldType::Currency);
        t.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    }
    t.Open();
    // Appends and posts one row with the columns all five steps share. The turnover columns stay
    // unset and are filled just for steps 1 and 2.
    const auto radek = [&t](const QString& ucetR, const QString& ucet, const QString& nazev, Currency md, Currency dal) {
        t.Append();
        t.FieldByName(QStringLiteral("UCETR")).setAsString(ucetR);
        t.FieldByName(QStringLiteral("UCET")).setAsString(ucet);
        t.FieldByName(QStringLiteral("NAZEVUCTU")).setAsString(nazev.left(40));
        t.FieldByName(QStringLiteral("MD")).setAsCurrency(md);
        t.FieldByName(QStringLiteral("DAL")).setAsCurrency(dal);
        t.Post();
    };
    // The index picks the rows: 0 is u272, 1 is u282, 2 is u283, 3 is u284 and 4 is u285. The last
    // has no counterpart account to print, so UCETR is left empty.
    if (index <= 1)
        for (const RadekVysledku& r : index == 0 ? z.vysledek.u272 : z.u282) {
            radek(r.ucetR, r.ucet, r.nazev, r.vyslMD, r.vyslDAL);
            // `radek` has already posted the row, so it is opened again to add the turnovers; they
            // follow the order of `obraty`.
            t.Edit();
            const Currency o[] = {r.obratProvMD, r.obratProvDAL, r.obratFinMD, r.obratFinDAL, r.obratDPMD};
            for (size_t i = 0; i < std::size(o); ++i) t.FieldByName(QLatin1String(obraty[i])).setAsCurrency(o[i]);
            t.Post();
        }
    else if (index <= 3)
        for (const RadekZustatku& r : index == 3 ? z.u284 : z.u283) radek(r.ucetR, r.ucet, r.nazev, r.md, r.dal);
    else
        for (const RadekZustatku& r : z.u285) radek(QString(), r.ucet, r.nazev, r.md, r.dal);
    t.First();
    TiskovaUloha u;
    u.nazev = tiskyRZ_[size_t(index)].NAZEV.str().trimmed();
    // Steps 4 and 5 concern the books being opened, so they carry the next year: with the closing
    // of 2023, index 3 prints 2024 and index 2 prints 2023.
    u.parametry = QStringList{u.nazev,
                              TH002.Nazev.str().trimmed(),
                              QString::number(index >= 3 ? TU001.Rok + 1 : TU001.Rok),
                              TU001.UcetZZ.str().trimmed(),
                              TU001.VyslNazev1.str().trimmed(),
                              TU001.VyslNazev2.str().trimmed(),
                              TU001.VyslNazev3.str().trimmed()};
    u.radky = &t;
    podleDialogu(u);
    u.tiskarna = AktualniTiskarna();
    SpustSestavu(u, zpus);
}

void TFormU61::btnZauctRZClick()
{
    // Needs a computed closing with at least one posting row, so an empty document is not written.
    if (!zaverka_ || zaverka_->u061.empty()) {
        ui::ShowMessage(t61("Účetní doklad zaúčtování roční závěrky je prázdný !"));
        return;
    }
    if (!ui::Question(t61("Opravdu zapsat zaúčtování roční závěrky do účetního deníku ?"))) return;
    Memo2->appendPlainText(t61("Zápis zaúčtování roční závěrky do účetního deníku"));
    // A range of 0 to 0 turns the bar into a busy indicator, as the length of the work is not
    // known. It is hidden before the result is reported, on success and failure alike.
    ProgressBar1->setRange(0, 0);
    ProgressBar1->show();
    db::Transaction zapis(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(zapis);
    const TVysledekUkonu v = ZauctujZaverku(provadec, TU001.Rok, zaverka_->u061, TH002.CU);
    ProgressBar1->hide();
    if (neuspech(v)) return;
    ui::ShowMessage(t61("Bylo zapsáno zaúčtování roční závěrky !"));
}

// ---- the opening balances of the next year

bool TFormU61::pripojDalsiRok(int novyRok)
{
    Memo2->appendPlainText(t61("Otvírám databázi roku %1").arg(novyRok));
    QString chyba;
    try {
        if (!DataModule1->DBDalsiRok.connected()) DataModule1->OtevriDalsiRok();
    } catch (const std::exception& e) {
        // Kept for the memo. Whether to go on is decided by the state of the connection below,
        // which also covers a database that was opened but has the wrong name.
        chyba = QString::fromUtf8(e.what());
    }
    // a connection that names this year's own database is never written as the next year
    if (!DataModule1->DBDalsiRok.connected() ||
        DataModule1->DBDalsiRok.databaseName() == DataModule1->pFIBDBData.databaseName()) {
        if (!chyba.isEmpty()) Memo2->appendPlainText(chyba);
        ui::ShowMessage(t61("Nepodařilo se otevřít databázi dalšího roku !"));
        return false;
    }
    Memo2->appendPlainText(t61("Aktualizuji data v databázi roku %1").arg(novyRok));
    return true;
}

void TFormU61::btnRokPrevUctuClick()
{
    // The carry is made from an archive year, that is, with the closed year open and the next one
    // as the target. Without FormH02 this cannot be established, and the carry is refused.
    if (!FormH02 || !FormH02->ArchivniRok(TU001.Rok)) {
        ui::ShowMessage(t61("Převod počátečního stavu obratové předvahy musíte provádět z archivu !"));
        return;
    }
    if (!zaverka_) return;
    if (!ui::Question(t61("Opravdu provést převod počátečního stavu rozvahy ?"))) return;
    const int novyRok = TU001.Rok + 1;
    if (!pripojDalsiRok(novyRok)) return;
    db::Transaction zapis(DataModule1->pFIBDBData);
    // The runner gets two transactions: its own on this year's database and the one on the next
    // year's. pripojDalsiRok has to succeed before this, as the second belongs to that connection.
    TProvadecUkonu provadec(zapis, &DataModule1->TransDalsiRok);
    // The rows carried are u285, the fifth step of the closing held by the form. They are not read
    // again here, so a change in the books since then needs a new computation first.
    const TVysledekUkonu v = PrevodPSUctu(provadec, TU001.Rok, zaverka_->u285);
    if (neuspech(v)) return;
    ui::ShowMessage(t61("Byl převeden počáteční stav obratové předvahy !"));
}

// ---- the open items carried into the next year

void TFormU61::btnRokPrevSaldaClick()
{
    if (!FormH02 || !FormH02->ArchivniRok(TU001.Rok)) {
        ui::ShowMessage(t61("Převod počátečního stavu saldokonta musíte provádět z archivu !"));
        return;
    }
    if (!ui::Question(t61("Opravdu provést převod saldokonta ?"))) return;
    const int novyRok = TU001.Rok + 1;
    Memo2->appendPlainText(t61("Výpočet nespárovaných položek saldokonta"));
    ProgressBar1->setRange(0, 0);
    ProgressBar1->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PolozkySalda polozky;
    try {
        polozky = NactiNesparovanePolozky(DataModule1->pFIBDBData, TU001.Rok);
    } catch (const std::exception& e) {
        // The cursor and the bar are put back before the message opens. The error goes to the memo
        // with its own text and is handed to ZapisDenik1 as well, while the user sees the general
        // message.
        QApplication::restoreOverrideCursor();
        ProgressBar1->hide();
        const QString zprava = t61("Při vytváření počátečního stavu saldokonta došlo k chybě !");
        Memo2->appendPlainText(QString::fromUtf8(e.what()));
        DataModule1->ZapisDenik1(QString(), QString(), QStringLiteral("TFormU61.btnRokPrevSaldaClick"), zprava,
                                 QString::fromUtf8(e.what()));
        ui::ShowMessage(zprava);
        return;
    }
    QApplication::restoreOverrideCursor();
    if (!pripojDalsiRok(novyRok)) {
        // Every way out after show() must hide the bar, or it would go on moving with no work
        // behind it.
        ProgressBar1->hide();
        return;
    }
    db::Transaction zapis(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(zapis, &DataModule1->TransDalsiRok);
    const TVysledekUkonu v = PrevodPSSalda(provadec, TU001.Rok, polozky);
    ProgressBar1->hide();
    if (neuspech(v)) return;
    ui::ShowMessage(t61("Byl převeden počáteční stav saldokonta do roku %1 !").arg(novyRok));
}

namespace {

void otevriUzaverky()
{
    // The form lives on the stack for one modal run, so each opening starts with no computed
    // closing and a fresh tax record.
    TFormU61 f(QApplication::activeWindow());
    SpustDialog(f);
}

} // namespace

// Ties the dialog to its menu item. It must be called before the menu item can open the window;
// the form itself is not created until otevriUzaverky runs.
void RegistrujUzaverkyUcetnictvi()
{
    RegistrujOknoBezKlicu(QStringLiteral("TFormU61"), QStringLiteral("mnuUzavUcObd"), t61("Uzávěrky účetnictví"),
                          otevriUzaverky);
}
