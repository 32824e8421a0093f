/*
 * Builds the price list import dialog and drives its work. A chosen file is loaded into Cen1, and
 * its columns A1, A2 and so on are offered in pickers which say what they hold. Preparation or
 * comparison turns Cen1 and the picker indexes into lines of Cen2, which the second page filters,
 * prints, writes into the items or hands back to the caller. Par1 is a single record holding the
 * supplier and other entered values. The picker choices are kept under IMPCEN keys and put back
 * after a file is loaded. The Nastav methods hide the pages a given caller does not need.
 */
#include "stock/ceniky/formse3.h"
#include "shared/text/dates.h"
#include "stock/ceniky/aktualizaceceniku.h"
#include "stock/ceniky/pripravaceniku.h"
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/formc01.h"
#include "books/vyber.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "stock/sluzby/chyba.h"
#include "platform/db/database.h"
#include "platform/programtime.h"

namespace cen = stock::ceniky;

namespace {

// Layout of Par1. NAZEVDO holds the supplier name and CISDOD the number found for it by
// DBEdit1Exit; the preparation and the update read CISDOD, not the text.
const MemFieldSpec kPar1[] = {
    {"NAZEVDO", MemFieldType::String, 40}, {"CISDOD", MemFieldType::Integer, 0}, {"NAZEVPOL", MemFieldType::String, 15},
    {"MJ", MemFieldType::String, 3},       {"SKLAD", MemFieldType::SmallInt, 0}, {"DATUM1", MemFieldType::Date, 0},
    {"DATUM2", MemFieldType::Date, 0},     {"MENA", MemFieldType::String, 3},    {"KURZ", MemFieldType::Currency, 0},
};

// Six significant digits with trailing zeros dropped: 21.0 gives "21" and 12.5 gives "12.5". The
// limit also hides the noise of widening a float, so 12.1f gives "12.1" and not 12.1000003.
QString cisloSazby(float s) { return QString::number(double(s), 'g', 6); }

// The parent owns the picker. The list stays empty here unless the caller fills it; pickers of
// file columns get their items from naplnPickery.
QComboBox* picker(QWidget* rodic, const char* jmeno)
{
    auto* c = new QComboBox(rodic);
    c->setObjectName(QLatin1String(jmeno));
    return c;
}

// The parent owns the box, and the optional text is the default seen before stored settings are
// loaded.
QLineEdit* box(QWidget* rodic, const char* jmeno, const QString& text = {})
{
    auto* e = new QLineEdit(text, rodic);
    e->setObjectName(QLatin1String(jmeno));
    return e;
}

} // namespace

// The pages are built first, because the rest of the constructor touches widgets they create, such
// as GroupEU, CheckBoxVynechat and the boxes given the event filter.
TFormSE3::TFormSE3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSE3"));
    setWindowTitle(QStringLiteral("Import ceníku"));
    auto* l = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    l->addWidget(PageControl1, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setVisible(false);
    l->addWidget(ProgressBar1);
    postavCenik();
    postavAktualizaci();
    postavPolozky();
    postavObjednavku();
    PageControl1->setCurrentIndex(0);

    // Par1: one record.
    Par1.addFields(kPar1);
    // Append and Post leave exactly one record in the table. Later code calls Edit on it and never
    // appends, so this record must exist before a file is loaded or a supplier is looked up.
    Par1.Open();
    Par1.Append();
    // The same defaults, CZK and rate 1, stand in EditMena and EditKurz on the order page; change
    // them together.
    Par1.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("CZK"));
    Par1.FieldByName(QStringLiteral("KURZ")).setAsCurrency(Currency::fromInt(1));
    Par1.Post();

    // Under the tyre option the window is wider and shows the EU label group.
    const bool pneu = Volby.ObchodPneu;
    resize(pneu ? 1110 : 960, 600);
    GroupEU->setVisible(pneu);
    CheckBoxVynechat->setVisible(pneu);
    CheckBoxVynechat->setChecked(false);

    // Without a data module the length limits keep the values they had before this point.
    if (DataModule1) {
        const cen::TDelkyPolozky d = cen::MaxPocetZnaku(DataModule1->pFIBDBData);
        maxCislo = d.maxCislo;
        maxNazev = d.maxNazev;
        maxPopis = d.maxPopis;
    }
    // These boxes pass their key presses through eventFilter, so Enter moves on instead of
    // reaching the dialog's default button.
    for (QLineEdit* e : {EditDodavatel, EditNazevPol, EditMJ, EditSklad}) e->installEventFilter(this);
}

// This body runs before the base class deletes the child widgets, and the table models are
// children of the grids. The tables are therefore detached here while the models still exist.
TFormSE3::~TFormSE3()
{
    for (MemTable* t : {&Cen1, &Cen2, &Par1, &Cen3}) t->ZrusUdalosti();
}

// Cen1 starts with the single field RADEK, so the grid has a valid table to show before a file is
// chosen. The file's own columns come with NactiSouborCeniku.
void TFormSE3::postavCenik()
{
    TabSheet1 = new QWidget(PageControl1);
    auto* l = new QVBoxLayout(TabSheet1);
    auto* h = new QHBoxLayout();
    btnImport = new QPushButton(QStringLiteral("Načíst ceník"), TabSheet1);
    btnImport->setObjectName(QStringLiteral("btnImport"));
    EditSoubor = box(TabSheet1, "EditSoubor");
    // The box doubles as the sign that a file is loaded: btnPripravClick and btnPorovnaniClick
    // test whether it is empty. It is read-only so that typing cannot fake a load.
    EditSoubor->setReadOnly(true);
    // The default 2 skips one heading line. The value travels as text to the preparation and the
    // comparison.
    EditOdRadku = box(TabSheet1, "EditOdRadku", QStringLiteral("2"));
    btnKonec = new QPushButton(QStringLiteral("Konec"), TabSheet1);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    h->addWidget(btnImport);
    h->addWidget(EditSoubor, 1);
    h->addWidget(new QLabel(QStringLiteral("Data jsou od řádku"), TabSheet1));
    h->addWidget(EditOdRadku);
    h->addWidget(btnKonec);
    l->addLayout(h);
    DBGridCen1 = new QTableView(TabSheet1);
    DBGridCen1->setObjectName(QStringLiteral("DBGridCen1"));
    Cen1.addField(QStringLiteral("RADEK"), MemFieldType::Integer);
    Cen1.Open();
    // This model is also used by the second page: RadioGroup21Click puts it into DBGridCen2 to
    // show the original price list there.
    modelCen1_ = new MemTableModel(&Cen1, DBGridCen1);
    modelCen1_->setReadOnly(true);
    DBGridCen1->setModel(modelCen1_);
    l->addWidget(DBGridCen1, 1);
    PageControl1->addTab(TabSheet1, QStringLiteral("Ceník"));
    connect(btnImport, &QPushButton::clicked, this, [this] { btnImportClick(); });
    // Closing this way gives the caller Rejected. Accepted comes from btnZapisCenClick when the
    // prepared lines are taken over.
    connect(btnKonec, &QPushButton::clicked, this, [this] { reject(); });
}

// Places the settings in a grid, one per row, then lets postavPrehledAktualizace continue below
// them. navazAktualizaci comes last because it connects buttons made by that method.
void TFormSE3::postavAktualizaci()
{
    TabSheet2 = new QWidget(PageControl1);
    auto* g = new QGridLayout(TabSheet2);
    cbKod = picker(TabSheet2, "cbKod");
    cbVazba = picker(TabSheet2, "cbVazba");
    // The position in this list is the value handed on as vazba and stored under IMPCENPAR2. A new
    // entry in the middle would change the meaning of settings already stored.
    cbVazba->addItems({QStringLiteral("Číslo položky"), QStringLiteral("Část čísla položky"), QStringLiteral("JK"),
                       QStringLiteral("Katalogové číslo"), QStringLiteral("Čárový kód (EAN)"), QStringLiteral("Varianty EAN"),
                       QStringLiteral("Varianty JK")});
    EditPredcisli = box(TabSheet2, "EditPredcisli");
    EditPocetC = box(TabSheet2, "EditPocetC");
    EditStat1 = box(TabSheet2, "EditStat1");
    EditDodavatel = box(TabSheet2, "EditDodavatel");
    cbCena = picker(TabSheet2, "cbCena");
    cbAktualizovat = picker(TabSheet2, "cbAktualizovat");
    // The position is the target of the update, used by the preparation, the write, the closing
    // message and the print, and stored under IMPCENAKT2. Keep the order.
    cbAktualizovat->addItems({QStringLiteral("Cena pořízení"), QStringLiteral("Prodejní cena bez DPH"),
                              QStringLiteral("Prodejní cena s DPH"), QStringLiteral("Dealerská cena 1"),
                              QStringLiteral("Dealerská cena 2"), QStringLiteral("Dealerská cena 3"),
                              QStringLiteral("Dealerská cena 4"), QStringLiteral("Dealerská cena 5"),
                              QStringLiteral("Dodavatelská cena"), QStringLiteral("Dodavatelská cena 2"),
                              QStringLiteral("Štítek EU"), QStringLiteral("EAN kód"), QStringLiteral("JK"),
                              QStringLiteral("Váha"), QStringLiteral("Popis položky"), QStringLiteral("EPREL")});
    EditKoef = box(TabSheet2, "EditKoef", QStringLiteral("1"));
    CheckBoxZaokr = new QCheckBox(QStringLiteral("Zaokr.ceny"), TabSheet2);
    CheckBoxZaokr->setObjectName(QStringLiteral("CheckBoxZaokr"));
    cbText1 = picker(TabSheet2, "cbText1");
    cbText2 = picker(TabSheet2, "cbText2");
    cbMnoz = picker(TabSheet2, "cbMnoz");
    cbPodleStavu = picker(TabSheet2, "cbPodleStavu");
    // This choice has no storage key. ObnovMapovani puts it back to the first entry, so a
    // restriction by stock must be chosen again after each load.
    cbPodleStavu->addItems({QStringLiteral("Všechny položky"), QStringLiteral("S nulovým zůstatkem"),
                            QStringLiteral("S nenulovým zůstatkem")});
    EditDatum1 = box(TabSheet2, "EditDatum1");
    EditDatum2 = box(TabSheet2, "EditDatum2");
    LabelCena = new QLabel(QStringLiteral("Sloupec ceny"), TabSheet2);
    int r = 0;
    // Adds one labelled row with an optional second widget and moves r on. Thirteen calls follow,
    // so r is 13 when the buttons are placed.
    auto radek = [&](const QString& t, QWidget* w, QWidget* w2 = nullptr) {
        // The price row uses the member label instead of a new one. The match is by text, so the
        // caption here, in LabelCena and in the call below must stay the same, or LabelCena is
        // left outside the layout.
        if (t == QLatin1String("Sloupec ceny")) g->addWidget(LabelCena, r, 0);
        else g->addWidget(new QLabel(t, TabSheet2), r, 0);
        g->addWidget(w, r, 1);
        if (w2) g->addWidget(w2, r, 2);
        ++r;
    };
    radek(QStringLiteral("Sloupec kódu položky"), cbKod, EditPocetC);
    radek(QStringLiteral("Vazba na údaj"), cbVazba);
    radek(QStringLiteral("Předčíslí položky"), EditPredcisli);
    radek(QStringLiteral("Statistická skupina 1"), EditStat1);
    radek(QStringLiteral("Dodavatel"), EditDodavatel);
    radek(QStringLiteral("Sloupec ceny"), cbCena);
    radek(QStringLiteral("Aktualizovat cenu"), cbAktualizovat);
    radek(QStringLiteral("Koeficient přepočtu"), EditKoef, CheckBoxZaokr);
    radek(QStringLiteral("Text položky 1"), cbText1);
    radek(QStringLiteral("Text položky 2"), cbText2);
    radek(QStringLiteral("Sloupec množství"), cbMnoz);
    radek(QStringLiteral("Aktualizace podle stavu"), cbPodleStavu);
    radek(QStringLiteral("Datum nákupu"), EditDatum1, EditDatum2);
    GroupEU = new QWidget(TabSheet2);
    GroupEU->setObjectName(QStringLiteral("GroupEU"));
    auto* ge = new QGridLayout(GroupEU);
    cbEU1 = picker(GroupEU, "cbEU1");
    cbEU2 = picker(GroupEU, "cbEU2");
    cbEU3 = picker(GroupEU, "cbEU3");
    cbEU4 = picker(GroupEU, "cbEU4");
    cbEU5 = picker(GroupEU, "cbEU5");
    int e = 0;
    // The first element names std::pair so that the plain braced ones after it can take its type.
    for (auto [t, c] : {std::pair{"Úspora paliva", cbEU1}, {"Přilnavost", cbEU2}, {"Úroveň hluku", cbEU3}, {"Hluk v dB", cbEU4},
                        {"EPREL", cbEU5}}) {
        ge->addWidget(new QLabel(QString::fromUtf8(t), GroupEU), e, 0);
        // The counter moves on only here, after the label has used it, so that label and picker
        // share a row.
        ge->addWidget(c, e++, 1);
    }
    // The group stands beside the settings, in column 3 over rows 0 to 5, so hiding it leaves the
    // rows on the left in place.
    g->addWidget(GroupEU, 0, 3, 6, 1);
    // r goes by reference: the method continues from the first free row and moves the counter on.
    postavPrehledAktualizace(g, r);
    PageControl1->addTab(TabSheet2, QStringLiteral("Aktualizace"));
    navazAktualizaci();
}

// The page's buttons, the choice of lines shown and the grid of the prepared lines.
void TFormSE3::postavPrehledAktualizace(QGridLayout* g, int& r)
{
    auto* tl = new QHBoxLayout();
    btnPriprav = new QPushButton(QStringLiteral("Připrav data"), TabSheet2);
    btnPriprav->setObjectName(QStringLiteral("btnPriprav"));
    // Enabled by the first preparation: it writes into the items, or opened
    // from the price lists hands the prepared lines over.
    btnZapisCen = new QPushButton(QStringLiteral("Aktualizace"), TabSheet2);
    btnZapisCen->setObjectName(QStringLiteral("btnZapisCen"));
    btnZapisCen->setEnabled(false);
    btnZapisCen->setToolTip(QStringLiteral("Zapíše připravené řádky označené k zápisu; povolí se po přípravě dat."));
    btnPorovnani = new QPushButton(QStringLiteral("Porovnání cen"), TabSheet2);
    btnPorovnani->setObjectName(QStringLiteral("btnPorovnani"));
    // the prints of the prepared lines, once there are some
    btnProtokol = new QPushButton(QStringLiteral("Protokol ..."), TabSheet2);
    btnProtokol->setObjectName(QStringLiteral("btnProtokol"));
    btnNovePol = new QPushButton(QStringLiteral("Nové položky"), TabSheet2);
    btnNovePol->setObjectName(QStringLiteral("btnNovePol"));
    btnStarePol = new QPushButton(QStringLiteral("Staré položky"), TabSheet2);
    btnStarePol->setObjectName(QStringLiteral("btnStarePol"));
    // The prints read Cen2, which has no lines until a preparation or a comparison has run.
    for (QPushButton* b : {btnProtokol, btnNovePol, btnStarePol}) {
        b->setEnabled(false);
        b->setToolTip(QStringLiteral("Tisk připravených řádků; povolí se po přípravě dat."));
    }
    tl->addWidget(btnPriprav);
    tl->addWidget(btnZapisCen);
    tl->addWidget(btnPorovnani);
    tl->addWidget(btnProtokol);
    tl->addWidget(btnNovePol);
    tl->addWidget(btnStarePol);
    g->addLayout(tl, r++, 0, 1, 3);
    DBGridCen2 = new QTableView(TabSheet2);
    DBGridCen2->setObjectName(QStringLiteral("DBGridCen2"));
    // The fields must be defined before the loop below looks them up by name to set their
    // captions.
    cen::DefinujCen2(Cen2);
    // Serves both as the captions and as the list of visible columns from left to right. A field
    // of Cen2 missing here stays in the table but out of the grid; btnPorovnaniClick adds some of
    // those later.
    const std::pair<const char*, const char*> titulky[] = {
        {"KOD", "Kód položky"}, {"CISLO", "Číslo položky"}, {"NAZEV", "Název položky"}, {"POPIS", "Popis položky"},
        {"CENA1", "Ceníková cena"}, {"CENA2", "Upravená cena"}, {"ACENA", "Aktuální "}, {"CARKOD", "EAN kód"},
        {"VAHA", "Váha"}, {"STITEKEU", "Štítek EU"}, {"EPREL", "Číslo EPREL"}, {"ZAPIS", "Zápis"},
        {"TEXT1", "Text ceníkové položky 1"}, {"TEXT2", "Text ceníkové položky 2"}};
    QStringList sloupce;
    for (const auto& [pole, titulek] : titulky) {
        Cen2.fieldDef(Cen2.fieldIndex(QLatin1String(pole))).displayLabel = QString::fromUtf8(titulek);
        sloupce << QLatin1String(pole);
    }
    modelCen2_ = new MemTableModel(&Cen2, DBGridCen2);
    modelCen2_->setColumns(sloupce);
    DBGridCen2->setModel(modelCen2_);
    // "Zobrazit": which lines of the work table the grid shows
    RadioGroup21 = new QGroupBox(QStringLiteral("Zobrazit"), TabSheet2);
    RadioGroup21->setObjectName(QStringLiteral("RadioGroup21"));
    auto* rz = new QHBoxLayout(RadioGroup21);
    pohledy_ = new QButtonGroup(RadioGroup21);
    // The position becomes the button's id, and RadioGroup21Click compares that id with the Pohled
    // constants. The order here must match their values.
    const char* const pohledy[] = {"Původní ceník", "Příprava dat", "Nalezené", "Nové položky", "Staré položky", "Skryté položky"};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(pohledy[i]), RadioGroup21);
        b->setObjectName(QStringLiteral("RadioPohled%1").arg(i));
        pohledy_->addButton(b, i);
        rz->addWidget(b);
    }
    // Checking a button from code does not emit idClicked, so no view is switched while the page
    // is being built.
    pohledy_->button(PohledPriprava)->setChecked(true);
    connect(pohledy_, &QButtonGroup::idClicked, this, [this](int i) { RadioGroup21Click(i); });
    g->addWidget(RadioGroup21, r++, 0, 1, 4);
    g->addWidget(DBGridCen2, r++, 0, 1, 4);
    // r already points past the grid, hence r - 1. The grid takes the spare height and the
    // settings keep theirs.
    g->setRowStretch(r - 1, 1);
}

// What the page's buttons and pickers do, and the settings the pickers keep.
void TFormSE3::navazAktualizaci()
{
    connect(btnPriprav, &QPushButton::clicked, this, [this] { btnPripravClick(); });
    connect(btnZapisCen, &QPushButton::clicked, this, [this] { btnZapisCenClick(); });
    connect(btnPorovnani, &QPushButton::clicked, this, [this] { btnPorovnaniClick(); });
    connect(btnProtokol, &QPushButton::clicked, this, [this] { TiskPrehledu(1); });
    connect(btnNovePol, &QPushButton::clicked, this, [this] { TiskPrehledu(2); });
    connect(btnStarePol, &QPushButton::clicked, this, [this] { TiskPrehledu(3); });
    // Leaving the box starts the supplier lookup. Enter gets there too: eventFilter moves the
    // focus, and the loss of focus ends the editing.
    connect(EditDodavatel, &QLineEdit::editingFinished, this, [this] { DBEdit1Exit(); });
    // An empty list means no fixed choice before the columns, so index 0 is already A1 in these
    // pickers.
    for (QComboBox* c : {cbKod, cbCena, cbText1, cbText2, cbMnoz, cbEU1, cbEU2, cbEU3, cbEU4, cbEU5}) pevne_.insert(c, {});
    klicePickeru_.insert(cbKod, QStringLiteral("IMPCENPAR1"));
    // cbVazba and cbAktualizovat are stored but stay out of pevne_, as their lists do not depend
    // on the file and must survive naplnPickery.
    klicePickeru_.insert(cbVazba, QStringLiteral("IMPCENPAR2"));
    klicePickeru_.insert(cbCena, QStringLiteral("IMPCENAKT1"));
    klicePickeru_.insert(cbAktualizovat, QStringLiteral("IMPCENAKT2"));
    klicePickeru_.insert(cbText1, QStringLiteral("IMPCENAKT5"));
    klicePickeru_.insert(cbText2, QStringLiteral("IMPCENAKT6"));
    klicePickeru_.insert(cbMnoz, QStringLiteral("IMPCENAKT7"));
    klicePickeru_.insert(cbEU1, QStringLiteral("IMPCENAEU1"));
    klicePickeru_.insert(cbEU2, QStringLiteral("IMPCENAEU2"));
    klicePickeru_.insert(cbEU3, QStringLiteral("IMPCENAEU3"));
    klicePickeru_.insert(cbEU4, QStringLiteral("IMPCENAEU4"));
    klicePickeru_.insert(cbEU5, QStringLiteral("IMPCENAEU5"));
}

// Where a value may be the same for the whole import, a box stands beside the picker, for instance
// EditMJ for the choice "pevná MJ".
void TFormSE3::postavPolozky()
{
    TabSheet3 = new QWidget(PageControl1);
    auto* g = new QGridLayout(TabSheet3);
    cbZak1 = picker(TabSheet3, "cbZak1");
    cbZak2 = picker(TabSheet3, "cbZak2");
    cbZak3 = picker(TabSheet3, "cbZak3");
    cbZak4 = picker(TabSheet3, "cbZak4");
    cbZak5 = picker(TabSheet3, "cbZak5");
    cbCen1 = picker(TabSheet3, "cbCen1");
    cbCen2 = picker(TabSheet3, "cbCen2");
    cbCen3 = picker(TabSheet3, "cbCen3");
    cbCen4 = picker(TabSheet3, "cbCen4");
    cbCen5 = picker(TabSheet3, "cbCen5");
    EditNazevPol = box(TabSheet3, "EditNazevPol");
    EditMJ = box(TabSheet3, "EditMJ");
    EditSklad = box(TabSheet3, "EditSklad");
    CheckBoxOpravy = new QCheckBox(QStringLiteral("Povolit opravy"), TabSheet3);
    int r = 0;
    auto radek = [&](const char* t, QWidget* w, QWidget* w2 = nullptr) {
        g->addWidget(new QLabel(QString::fromUtf8(t), TabSheet3), r, 0);
        g->addWidget(w, r, 1);
        if (w2) g->addWidget(w2, r, 2);
        ++r;
    };
    radek("Číslo položky", cbZak1);
    radek("Název položky", cbZak2, EditNazevPol);
    radek("Popis položky", cbZak3);
    radek("MJ", cbZak4, EditMJ);
    radek("EAN kód", cbZak5);
    radek("Nákupní cena", cbCen1);
    radek("Prodejní cena bez DPH", cbCen2);
    radek("Prodejní cena s DPH", cbCen3);
    radek("Sazba DPH", cbCen4);
    radek("Sklad / množství", cbCen5, EditSklad);
    g->addWidget(CheckBoxOpravy, r++, 1);
    postavPrehledPolozek(g, r);
    PageControl1->addTab(TabSheet3, QStringLiteral("Import položek"));
    // Fixed choices precede the file columns and shift them: here 0 is "-", 1 is "automat" and 2
    // is A1, while in cbZak3 the column A1 is already 1. Code turning an index into a column must
    // allow for this per picker.
    pevne_.insert(cbZak1, {QStringLiteral("-"), QStringLiteral("automat")});
    pevne_.insert(cbZak2, {QStringLiteral("-"), QStringLiteral("pevný název")});
    pevne_.insert(cbZak3, {QStringLiteral("-")});
    pevne_.insert(cbZak4, {QStringLiteral("-"), QStringLiteral("pevná MJ")});
    pevne_.insert(cbZak5, {QStringLiteral("-")});
    for (QComboBox* c : {cbCen1, cbCen2, cbCen3, cbCen5}) pevne_.insert(c, {QStringLiteral("0")});
    // Three fixed entries come first, so A1 has index 3. The rates are read when the window is
    // built, with DPH2 placed before DPH1.
    pevne_.insert(cbCen4, {QStringLiteral("0"), cisloSazby(TH002.DPH2), cisloSazby(TH002.DPH1)});
    const std::pair<QComboBox*, const char*> klice[] = {
        {cbZak1, "IMPCENZAK1"}, {cbZak2, "IMPCENZAK2"}, {cbZak3, "IMPCENZAK3"}, {cbZak4, "IMPCENZAK4"}, {cbZak5, "IMPCENZAK5"},
        {cbCen1, "IMPCENCEN1"}, {cbCen2, "IMPCENCEN2"}, {cbCen3, "IMPCENCEN3"}, {cbCen4, "IMPCENCEN4"}, {cbCen5, "IMPCENCEN5"}};
    for (const auto& [c, k] : klice) klicePickeru_.insert(c, QLatin1String(k));
}

// The column pickers on this page start with nothing, "-" or "0" before A1, so the index of A1 is
// 0 in cbO411 and 1 in the others.
void TFormSE3::postavObjednavku()
{
    TabSheet4 = new QWidget(PageControl1);
    auto* g = new QGridLayout(TabSheet4);
    cbO411 = picker(TabSheet4, "cbO411");
    cbO412 = picker(TabSheet4, "cbO412");
    // The order differs from cbVazba: index 3 is the EAN here but the catalogue number there. An
    // index must not be carried from one picker to the other.
    cbO412->addItems({QStringLiteral("Číslo položky"), QStringLiteral("Část čísla položky"), QStringLiteral("JK"),
                      QStringLiteral("EAN"), QStringLiteral("JK varianty"), QStringLiteral("EAN varianty"),
                      QStringLiteral("Katalogové číslo")});
    cbO2Kod = picker(TabSheet4, "cbO2Kod");
    cbO3Kod = picker(TabSheet4, "cbO3Kod");
    cbO421 = picker(TabSheet4, "cbO421");
    cbO422 = picker(TabSheet4, "cbO422");
    cbO423 = picker(TabSheet4, "cbO423");
    cbO424 = picker(TabSheet4, "cbO424");
    EditMena = box(TabSheet4, "EditMena", QStringLiteral("CZK"));
    EditKurz = box(TabSheet4, "EditKurz", QStringLiteral("1"));
    int r = 0;
    auto radek = [&](const char* t, QWidget* w, QWidget* w2 = nullptr) {
        g->addWidget(new QLabel(QString::fromUtf8(t), TabSheet4), r, 0);
        g->addWidget(w, r, 1);
        if (w2) g->addWidget(w2, r, 2);
        ++r;
    };
    radek("Sloupec kódu položky", cbO411);
    radek("Vazba na údaj", cbO412);
    radek("2. sloupec kódu položky", cbO2Kod);
    radek("3. sloupec kódu položky", cbO3Kod);
    radek("Sloupec množství", cbO421);
    radek("Text položky (název)", cbO422);
    radek("Text položky (popis)", cbO423);
    radek("Nákupní cena", cbO424);
    radek("Měna / Kurz", EditMena, EditKurz);
    // read by the issued orders when they take the lines
    CheckBoxVynechat = new QCheckBox(QStringLiteral("Vynechat položky 4ks a více"), TabSheet4);
    CheckBoxVynechat->setObjectName(QStringLiteral("CheckBoxVynechat"));
    g->addWidget(CheckBoxVynechat, r++, 1);
    btnNactiPolozky = new QPushButton(QStringLiteral("Načíst položky"), TabSheet4);
    btnNactiPolozky->setObjectName(QStringLiteral("btnNactiPolozky"));
    // Push buttons in a dialog are auto-default in Qt, so without this Enter in a box could press
    // this one.
    btnNactiPolozky->setAutoDefault(false);
    btnProtokol2 = new QPushButton(QStringLiteral("Protokol ..."), TabSheet4);
    btnProtokol2->setObjectName(QStringLiteral("btnProtokol2"));
    btnProtokol2->setAutoDefault(false);
    postavPrehledObjednavky(g, r);
    PageControl1->addTab(TabSheet4, QStringLiteral("Import položek objednávky"));
    pevne_.insert(cbO411, {});
    // cbO2Kod and cbO3Kod are refilled with the others but get no storage key below, so they
    // return to "-" after each load.
    for (QComboBox* c : {cbO2Kod, cbO3Kod, cbO422, cbO423}) pevne_.insert(c, {QStringLiteral("-")});
    for (QComboBox* c : {cbO421, cbO424}) pevne_.insert(c, {QStringLiteral("0")});
    klicePickeru_.insert(cbO411, QStringLiteral("IMPCENO411"));
    klicePickeru_.insert(cbO412, QStringLiteral("IMPCENO412"));
    klicePickeru_.insert(cbO421, QStringLiteral("IMPCENO421"));
    klicePickeru_.insert(cbO422, QStringLiteral("IMPCENO422"));
    klicePickeru_.insert(cbO423, QStringLiteral("IMPCENO423"));
    klicePickeru_.insert(cbO424, QStringLiteral("IMPCENO424"));
}

// Hiding the order page also changes ObnovMapovani, which then looks up the stored supplier as
// soon as a file is loaded. Call it before the load for that to happen.
void TFormSE3::NastavPolozky()
{
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet4), false);
}

// The flag ceniky1 turns btnZapisCenClick from writing into the items to closing with Accepted.
// Everything before that button works as in the plain import.
void TFormSE3::NastavPrevzeti()
{
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet4), false);
    ceniky1 = true;
    btnZapisCen->setText(QStringLiteral("Převzít"));
    btnZapisCen->setToolTip(QStringLiteral("Připravené řádky převezme ceník."));
}

// Copies the page's settings into a parameter object and has Cen2 filled from Cen1. A refusal and
// an exception both end as text in v.zprava, and the follow-up steps run only when that text is
// empty.
void TFormSE3::btnPripravClick()
{
    cen::TPripravaCeniku p;
    p.nacteno = !EditSoubor->text().isEmpty();
    // These are raw picker indexes. Before a file is loaded the column pickers are empty and give
    // -1, which is why nacteno is passed along.
    p.sloupecKodu = cbKod->currentIndex();
    p.sloupecCeny = cbCena->currentIndex();
    p.sloupecText1 = cbText1->currentIndex();
    p.sloupecText2 = cbText2->currentIndex();
    const QComboBox* eu[] = {cbEU1, cbEU2, cbEU3, cbEU4};
    for (int i = 0; i < 4; ++i) p.sloupceEU[i] = eu[i]->currentIndex();
    p.vazba = cbVazba->currentIndex();
    p.cil = cbAktualizovat->currentIndex();
    p.podleStavu = cbPodleStavu->currentIndex();
    p.predcisli = EditPredcisli->text();
    p.pocetZnaku = EditPocetC->text();
    p.stat1 = EditStat1->text();
    p.koeficient = EditKoef->text();
    p.zaokrouhlit = CheckBoxZaokr->isChecked();
    p.odRadku = EditOdRadku->text();
    p.cisDod = Par1.FieldByName(QStringLiteral("CISDOD")).AsInteger();
    // DBEdit1Exit leaves Par1 untouched when the box is empty, so CISDOD may still hold an earlier
    // supplier. Clearing the box has to mean no supplier, hence the zero.
    if (EditDodavatel->text().trimmed().isEmpty()) p.cisDod = 0;
    // The progress callback runs processEvents, which lets clicks through during the work. With
    // the button off a second preparation cannot start inside the first.
    btnPriprav->setEnabled(false);
    ProgressBar1->setVisible(true);
    cen::TVysledekPripravy v;
    try {
        // The transaction and its guard end with this block, before a message box is shown, so the
        // database is not held while the user reads.
        db::Transaction tr(DataModule1->pFIBDBData);
        db::TransactionGuard g(tr);
        v = cen::PripravDataCeniku(tr, Cen1, p, Cen2, [this](int i, int celkem) {
            ProgressBar1->setMaximum(celkem);
            ProgressBar1->setValue(i);
            QCoreApplication::processEvents();
        });
    } catch (const std::exception& e) {
        v.zprava = QString::fromUtf8(e.what());
        ZapisLog(v.zprava);
    }
    // Reached after success, refusal and exception alike, so the bar and the button come back in
    // each case.
    ProgressBar1->setVisible(false);
    btnPriprav->setEnabled(true);
    if (!v.zprava.isEmpty()) {
        ui::ShowMessage(v.zprava);
        return;
    }
    // The settings are kept only after a preparation that succeeded. The purchase dates play no
    // part in it and are left out.
    UlozMapovaniAktualizace(false);
    btnZapisCen->setEnabled(true);
    for (QPushButton* b : {btnProtokol, btnNovePol, btnStarePol}) b->setEnabled(true);
    // Brings the radio button, the model and the filter into line, in case another view was chosen
    // before.
    RadioGroup21Click(PohledPriprava);
    DBGridCen2->setFocus();
    // An empty result has no row 0 to select.
    if (Cen2.RecordCount() > 0) DBGridCen2->setCurrentIndex(modelCen2_->index(0, 0));
}

// Has two endings, chosen by ceniky1: hand the lines back, or ask, collect the lines from Cen2 and
// run the update as one service operation.
void TFormSE3::btnZapisCenClick()
{
    // Opened from the price lists: the prepared lines are handed back, nothing written here.
    if (ceniky1) {
        // A line still being edited is posted first, so the caller also gets the last change made
        // in the grid.
        if (Cen2.state() != MemTable::State::Browse) Cen2.Post();
        accept();
        return;
    }
    if (!ui::Question(QStringLiteral("Opravdu chcete provést aktualizaci ceníku ?"))) return;
    const std::vector<cen::TRadekAktualizace> radky = cen::RadkyKAktualizaci(Cen2);
    cen::TNastaveniAktualizace n;
    n.cil = cbAktualizovat->currentIndex();
    // The same rule as in the preparation: an empty box gives supplier 0 even if Par1 remembers a
    // number.
    n.cisDod = EditDodavatel->text().trimmed().isEmpty() ? 0 : Par1.FieldByName(QStringLiteral("CISDOD")).AsInteger();
    n.sazba1 = Currency::fromDouble(TH002.DPH1);
    n.sazba2 = Currency::fromDouble(TH002.DPH2);
    n.sazba3 = Currency::fromDouble(TH002.DPH3);
    n.pneu = Volby.ObchodPneu;
    n.dnes = programtime::today();
    // Off during the operation, so that the same lines cannot be sent twice; it is switched on
    // again whatever the outcome.
    btnZapisCen->setEnabled(false);
    // The counter is shared with the operation, which gets its own hold on it. Its value is read
    // below only when the operation reports that it finished.
    auto pocet = std::make_shared<int>(0);
    const TVysledekUkonu v =
        stock::ProvedUkonSluzby(DataModule1->pFIBDBData, cen::UkonAktualizaceCeniku(radky, n, pocet), QStringLiteral("S010"));
    btnZapisCen->setEnabled(true);
    if (v.hotovo()) ui::ShowMessage(cen::ZpravaAktualizace(n.cil, *pocet));
    else if (!v.zprava.isEmpty()) ui::ErrorBox(v.zprava);
    Cen2.First();
    DBGridCen2->setFocus();
}

// Compares the loaded prices with purchases between two dates. It collects settings much as
// btnPripravClick does and fills the same Cen2, then widens the grid and gives the views and
// prints their comparison meaning.
void TFormSE3::btnPorovnaniClick()
{
    cen::TPripravaCeniku p;
    p.nacteno = !EditSoubor->text().isEmpty();
    p.sloupecKodu = cbKod->currentIndex();
    p.sloupecCeny = cbCena->currentIndex();
    p.sloupecText1 = cbText1->currentIndex();
    p.sloupecText2 = cbText2->currentIndex();
    p.sloupecMnoz = cbMnoz->currentIndex();
    p.dk1 = dk1;
    p.vazba = cbVazba->currentIndex();
    p.cil = cbAktualizovat->currentIndex();
    p.predcisli = EditPredcisli->text();
    p.koeficient = EditKoef->text();
    p.zaokrouhlit = CheckBoxZaokr->isChecked();
    p.odRadku = EditOdRadku->text();
    const auto datum = [](const QLineEdit* e) { return CtiZadaneDatum(e->text()); };
    // From here on RadioGroup21Click and TiskPrehledu choose new and old lines by POROVCEN, where
    // 2 marks a good price, instead of by CISLO and KOD.
    porovnaniCen = true;
    btnPriprav->setEnabled(false);
    btnZapisCen->setEnabled(false);
    btnPorovnani->setEnabled(false);
    cen::TVysledekPripravy v;
    try {
        // The comparison only reads from the database; its results go into Cen2 in memory.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        v = cen::PorovnejCeny(tr, Cen1, p, datum(EditDatum1), datum(EditDatum2), Cen2);
    } catch (const std::exception& e) {
        v.zprava = QString::fromUtf8(e.what());
        ZapisLog(v.zprava);
    }
    // the preparation and the update wait for the window opened again
    btnPorovnani->setEnabled(true);
    if (!v.zprava.isEmpty()) {
        ui::ShowMessage(v.zprava);
        return;
    }
    UlozMapovaniAktualizace(false);
    QStringList sloupce;
    // Starts from the columns now shown, not from the original list, so a repeated comparison
    // finds its columns already there. Upper case makes the names comparable with those below.
    for (int c = 0; c < modelCen2_->columnCount(); ++c) sloupce << modelCen2_->fieldName(c).toUpper();
    const std::pair<const char*, const char*> porovnani[] = {
        {"CENANAK", "Posl.nákup"}, {"CENAPRUM", "Prům.nákup"}, {"MNOZ", "Dost.množ."}, {"ZUST", "Stav skladu"},
        {"CENAMIN", "Minim.nákup"}, {"CENAMAX", "Maxim.nákup"}, {"POCETNAK", "Počet nákupů"}, {"MNOZCELK", "Nak.množství"}};
    // The new columns go in front of ZAPIS. At first ZAPIS has index 11, so the eight take 11 to
    // 18 and ZAPIS moves to 19. If it is not shown, they go to the end.
    int kam = sloupce.indexOf(QStringLiteral("ZAPIS"));
    if (kam < 0) kam = int(sloupce.size());
    for (const auto& [pole, titulek] : porovnani) {
        const QString n = QLatin1String(pole);
        Cen2.fieldDef(Cen2.fieldIndex(n)).displayLabel = QString::fromUtf8(titulek);
        // kam moves on only after an insertion, which keeps the columns in the order of the list
        // above. On a second run nothing is inserted, so no column appears twice.
        if (!sloupce.contains(n)) sloupce.insert(kam++, n);
    }
    modelCen2_->setColumns(sloupce);
    pohledy_->button(PohledNove)->setText(QStringLiteral("Dobrá cena"));
    btnProtokol->setEnabled(true);
    btnStarePol->setEnabled(true);
    // In a comparison TiskPrehledu handles kinds 2 and 3 in the same branch, so one of the two
    // buttons is enough.
    btnNovePol->setEnabled(false);
    RadioGroup21Click(PohledPriprava);
    DBGridCen2->setFocus();
}

// Runs on a click and is also called after a preparation, a comparison and a print to restore the
// view. It switches the model of the shared grid, filters Cen2 and goes to the first visible line.
void TFormSE3::RadioGroup21Click(int pohled)
{
    // When called from code the radio button is moved to match. setChecked does not emit
    // idClicked, so the method does not call itself again.
    if (pohledy_ && pohledy_->button(pohled) && !pohledy_->button(pohled)->isChecked()) pohledy_->button(pohled)->setChecked(true);
    // An edit in progress is posted before the model or the filter changes, as the edited line
    // might drop out of view.
    if (Cen2.isActive() && Cen2.state() != MemTable::State::Browse) Cen2.Post();
    // The original list comes straight from Cen1. The filter of Cen2 stays as it was, and the next
    // view chosen replaces it.
    if (pohled == PohledPuvodni) {
        DBGridCen2->setModel(modelCen1_);
        return;
    }
    DBGridCen2->setModel(modelCen2_);
    if (!Cen2.isActive()) return;
    const auto text = [](const MemTable& t, const char* f) { return t.TextPole(QLatin1String(f)).trimmed(); };
    switch (pohled) {
    // CISLO "-" marks a price line with no matching item, KOD "0" an item absent from the price
    // list. So CISLO "100" with KOD "A12" is found, "-" with "A12" is new, and a line with KOD "0"
    // is old whatever its CISLO.
    case PohledNalezene:
        Cen2.setFilter([text](const MemTable& t) { return text(t, "CISLO") != u"-" && text(t, "KOD") != u"0"; });
        break;
    case PohledNove:
        // in the comparison the good prices
        if (porovnaniCen) Cen2.setFilter([](const MemTable& t) { return t.FieldByName(QStringLiteral("POROVCEN")).AsInteger() == 2; });
        else Cen2.setFilter([text](const MemTable& t) { return text(t, "CISLO") == u"-" && text(t, "KOD") != u"0"; });
        break;
    case PohledStare:
        if (porovnaniCen) Cen2.setFilter([](const MemTable& t) { return t.FieldByName(QStringLiteral("POROVCEN")).AsInteger() == 0; });
        else Cen2.setFilter([text](const MemTable& t) { return text(t, "KOD") == u"0"; });
        break;
    // A hidden line is one with a negative KOEFMJ; Currency() is zero.
    case PohledSkryte:
        Cen2.setFilter([](const MemTable& t) { return t.CastkaPole(QStringLiteral("KOEFMJ")) < Currency(); });
        break;
    // The view of prepared lines ends here: it shows Cen2 unfiltered.
    default:
        Cen2.clearFilter();
        break;
    }
    // The filter may have removed the current line, so the position is set anew.
    Cen2.First();
}

// Prints from Cen2 itself: sets an order and a filter for the chosen kind (1 protocol, 2 new, 3
// old lines), runs the report over the rows left visible, then restores order and view.
void TFormSE3::TiskPrehledu(int druh)
{
    if (!Cen2.isActive()) return;
    if (Cen2.state() != MemTable::State::Browse) Cen2.Post();
    // Read before the filters change: with the hidden lines on screen the protocol covers those
    // instead of the lines marked for writing.
    const bool skryte = pohledy_->checkedId() == PohledSkryte;
    const auto text = [](const MemTable& t, const char* f) { return t.TextPole(QLatin1String(f)).trimmed(); };
    const auto porovnani = [](const MemTable& t) { return t.FieldByName(QStringLiteral("POROVCEN")).AsInteger(); };
    QString nazev, titulek;
    if (druh == 1) {
        Cen2.setIndexFieldNames(QStringLiteral("CISLO"));
        if (porovnaniCen) {
            nazev = QStringLiteral("TPOLIMP3");
            titulek = QStringLiteral("Porovnání ceníku s nákupníma cenama");
            Cen2.setFilter([porovnani](const MemTable& t) { return porovnani(t) == 2; });
        } else if (skryte) {
            nazev = QStringLiteral("TPOLIMP1");
            titulek = QStringLiteral("Protokol o aktualizaci cen - skryté položky");
            Cen2.setFilter([](const MemTable& t) { return t.CastkaPole(QStringLiteral("KOEFMJ")) < Currency(); });
        } else {
            nazev = QStringLiteral("TPOLIMP1");
            titulek = QStringLiteral("Protokol o aktualizaci cen podle ceníku");
            // Only lines marked "A" go into the protocol; a small "a" typed in the grid counts
            // too.
            Cen2.setFilter([text](const MemTable& t) { return text(t, "ZAPIS").toUpper() == u"A"; });
        }
    } else {
        Cen2.setIndexFieldNames(QStringLiteral("KOD"));
        if (porovnaniCen) {
            nazev = QStringLiteral("TPOLIMP2");
            titulek = QStringLiteral("Přehled nových položek ceníku");
            Cen2.setFilter([porovnani](const MemTable& t) { return porovnani(t) == 0; });
        } else if (druh == 2) {
            nazev = QStringLiteral("TPOLIMP2");
            titulek = QStringLiteral("Přehled nových položek ceníku");
            // Wider than the view of new lines: hidden lines with a negative KOEFMJ are printed
            // here as well.
            Cen2.setFilter([text](const MemTable& t) {
                return (text(t, "CISLO") == u"-" && text(t, "KOD") != u"0") || t.CastkaPole(QStringLiteral("KOEFMJ")) < Currency();
            });
        } else {
            nazev = QStringLiteral("TPOLIMP5");
            titulek = QStringLiteral("Přehled starých položek ceníku");
            Cen2.setFilter([text](const MemTable& t) { return text(t, "KOD") == u"0"; });
        }
    }
    Cen2.First();
    TiskovaUloha uloha;
    uloha.nazev = nazev;
    // The report takes these by position, so the order must stay. The file is given by name
    // without its folder, and the target by the name of its column.
    uloha.parametry = QStringList{nazev, TH002.Nazev.str().trimmed(), titulek, QFileInfo(EditSoubor->text()).fileName(),
                                  cen::CilovySloupec(cbAktualizovat->currentIndex()), EditKoef->text()};
    // The job holds a pointer to the live table, not a copy. The filter and order must therefore
    // stay in place until SpustSestavu returns.
    uloha.radky = &Cen2;
    uloha.odStranky = 1;
    uloha.doStranky = 9999;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, TiskNahled);
    // the print's order and rows given up, the view as it was
    Cen2.setIndexFieldNames(QString());
    // Uses the checked button, which the print did not touch, so the user gets back the same view,
    // including the original price list.
    RadioGroup21Click(pohledy_->checkedId());
}

// Leaves the file page and the order page in view. As the order page is visible, ObnovMapovani
// does not start the supplier lookup.
void TFormSE3::NastavObjednavku()
{
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), false);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), false);
    btnNactiPolozky->setEnabled(true);
    btnNactiPolozky->setToolTip(QString());
}

QString TFormSE3::NazevSouboru() const { return EditSoubor->text(); }

// Only picks the file; the loading is a separate method that takes a path.
void TFormSE3::btnImportClick()
{
    QString slozka = cen::SlozkaPoslednihoCeniku();
    if (slozka.isEmpty()) slozka = QStringLiteral("C:\\");
    const QString soubor = ui::ChooseFile(QStringLiteral("Import ceníku"), slozka,
                                          QStringLiteral("CSV soubory (*.csv);;Textové soubory (*.txt);;Všechny soubory (*.*)"));
    // A cancelled choice returns an empty name and leaves the loaded list and the settings alone.
    if (soubor.isEmpty()) return;
    NactiSouborCeniku(soubor);
}

// Rebuilds the pickers in pevne_ for a file of n columns: the fixed choices, then A1 to An. For n
// = 3, cbZak1 offers "-", "automat", A1, A2, A3. Earlier selections are lost, so ObnovMapovani
// must follow.
void TFormSE3::naplnPickery(int n)
{
    QStringList sloupce;
    for (int i = 1; i <= n; ++i) sloupce << QStringLiteral("A%1").arg(i);
    for (auto it = pevne_.cbegin(); it != pevne_.cend(); ++it) {
        it.key()->clear();
        it.key()->addItems(it.value() + sloupce);
    }
}

// Loads the file into Cen1, then adjusts the pickers and the grid to its columns and puts the
// stored settings back. The refill has to precede ObnovMapovani, since a stored index can be set
// only in a filled picker.
void TFormSE3::NactiSouborCeniku(const QString& soubor)
{
    // Kept before the load, so the next choice opens in this folder even if the file is refused.
    cen::UlozSlozkuCeniku(QFileInfo(soubor).absolutePath());
    // The progress callback processes events, so the button stays off to keep a second load from
    // starting inside this one.
    btnImport->setEnabled(false);
    ProgressBar1->setVisible(true);
    const cen::TNacteniCeniku v = cen::NactiSouborCeniku(soubor, Cen1, [this](int i, int celkem) {
        ProgressBar1->setMaximum(celkem);
        ProgressBar1->setValue(i);
        QCoreApplication::processEvents();
    });
    if (v.stav == cen::TNacteniCeniku::Stav::Prazdny) ui::ShowMessage(QStringLiteral("Soubor ceníku je prázdný !"));
    else if (v.stav == cen::TNacteniCeniku::Stav::Odmitnuto) ui::ErrorBox(v.zprava);
    // The file name, the pickers and the grid columns change only after a successful load.
    if (v.stav == cen::TNacteniCeniku::Stav::Nacteno) {
        EditSoubor->setText(soubor);
        naplnPickery(v.sloupcu);
        // The grid: "Řádek" narrow, a column per field titled by its name.
        modelCen1_->setColumns({});
        // Column 0 is RADEK, so the file's columns are numbered from 1 in the loop below.
        DBGridCen1->setColumnWidth(0, 40);
        for (int i = 1; i <= v.sloupcu; ++i) DBGridCen1->setColumnWidth(i, 120);
        Cen1.First();
    }
    btnImport->setEnabled(true);
    ProgressBar1->setVisible(false);
    ObnovMapovani();
    PageControl1->setCurrentWidget(TabSheet1);
    DBGridCen1->setFocus();
    // More than one field means there is a column beside RADEK; without it the index (0, 1) would
    // point at nothing.
    if (Cen1.fieldCount() > 1) DBGridCen1->setCurrentIndex(modelCen1_->index(0, 1));
}

// Sets defaults first and then the stored values over them, so pickers without a key do not keep a
// choice made for the previous file. The stored values are read for TH002.CU, the same key the
// saving methods use.
void TFormSE3::ObnovMapovani()
{
    // An empty picker gets -1, as it has no first entry to select.
    for (auto it = pevne_.cbegin(); it != pevne_.cend(); ++it) it.key()->setCurrentIndex(it.key()->count() > 0 ? 0 : -1);
    for (QComboBox* c : {cbVazba, cbAktualizovat, cbPodleStavu}) c->setCurrentIndex(0);
    const QMap<QString, QString> m = cen::NactiMapovani(TH002.CU);
    for (auto it = klicePickeru_.cbegin(); it != klicePickeru_.cend(); ++it) {
        QComboBox* c = it.key();
        // Column pickers are empty until a file has been loaded, and an index cannot be set in
        // them.
        if (c->count() == 0) continue;
        // The stored index may come from a file with more columns than this one, so the number of
        // choices goes along with it.
        c->setCurrentIndex(cen::IndexZUlozeneho(m.value(it.value()), c->count()));
    }
    EditPredcisli->setText(m.value(QStringLiteral("IMPCENPAR3")));
    EditStat1->setText(m.value(QStringLiteral("IMPCENPAR4")));
    EditDodavatel->setText(m.value(QStringLiteral("IMPCENPAR5")));
    EditKoef->setText(cen::KoeficientZUlozeneho(m.value(QStringLiteral("IMPCENAKT3"))));
    // A missing key gives an empty text, so rounding is off unless "A" was stored.
    CheckBoxZaokr->setChecked(m.value(QStringLiteral("IMPCENAKT4")) == QLatin1String("A"));
    const QDate d1 = cen::DatumZUlozeneho(m.value(QStringLiteral("IMPCENPAR6")));
    const QDate d2 = cen::DatumZUlozeneho(m.value(QStringLiteral("IMPCENPAR7")));
    // An invalid date turns into an empty text, so a date that was not stored leaves the box
    // blank.
    EditDatum1->setText(d1.toString(QStringLiteral("dd.MM.yyyy")));
    EditDatum2->setText(d2.toString(QStringLiteral("dd.MM.yyyy")));
    EditNazevPol->setText(m.value(QStringLiteral("IMPCENNAZP")));
    EditMJ->setText(m.value(QStringLiteral("IMPCENMJ")));
    EditSklad->setText(m.value(QStringLiteral("IMPCENSKL1")));
    // The boxes are not bound to Par1, so the restored values are copied into its record by hand.
    Par1.Edit();
    Par1.FieldByName(QStringLiteral("NAZEVDO")).setAsString(EditDodavatel->text());
    Par1.FieldByName(QStringLiteral("DATUM1")).setAsDate(d1);
    Par1.FieldByName(QStringLiteral("DATUM2")).setAsDate(d2);
    Par1.FieldByName(QStringLiteral("NAZEVPOL")).setAsString(EditNazevPol->text());
    Par1.FieldByName(QStringLiteral("MJ")).setAsString(EditMJ->text());
    Par1.Post();
    // Without the order page the stored supplier is resolved at once.
    if (!PageControl1->isTabVisible(PageControl1->indexOf(TabSheet4))) DBEdit1Exit();
}

// Collects the update page into a map and stores it under the keys ObnovMapovani reads. With sDaty
// false the two date keys are not put into the map.
void TFormSE3::UlozMapovaniAktualizace(bool sDaty)
{
    QMap<QString, QString> m;
    // An empty picker has index -1 and is stored as 0. A picker added to this list needs a key in
    // klicePickeru_, or it would be written under an empty name.
    for (QComboBox* c : {cbKod, cbVazba, cbCena, cbAktualizovat, cbText1, cbText2, cbMnoz, cbEU1, cbEU2, cbEU3, cbEU4, cbEU5})
        m.insert(klicePickeru_.value(c), QString::number(qMax(0, c->currentIndex())));
    m.insert(QStringLiteral("IMPCENPAR3"), EditPredcisli->text());
    m.insert(QStringLiteral("IMPCENPAR4"), EditStat1->text());
    m.insert(QStringLiteral("IMPCENPAR5"), EditDodavatel->text());
    m.insert(QStringLiteral("IMPCENAKT3"), EditKoef->text());
    m.insert(QStringLiteral("IMPCENAKT4"), CheckBoxZaokr->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    if (sDaty) {
        m.insert(QStringLiteral("IMPCENPAR6"), EditDatum1->text());
        m.insert(QStringLiteral("IMPCENPAR7"), EditDatum2->text());
    }
    cen::UlozMapovani(TH002.CU, m);
}

// Stores the item import page, including the fixed texts typed beside the pickers, since a choice
// such as "pevný název" means little without its text.
void TFormSE3::UlozMapovaniPolozek()
{
    QMap<QString, QString> m;
    for (QComboBox* c : {cbZak1, cbZak2, cbZak3, cbZak4, cbZak5, cbCen1, cbCen2, cbCen3, cbCen4, cbCen5})
        m.insert(klicePickeru_.value(c), QString::number(qMax(0, c->currentIndex())));
    m.insert(QStringLiteral("IMPCENNAZP"), EditNazevPol->text());
    m.insert(QStringLiteral("IMPCENMJ"), EditMJ->text());
    m.insert(QStringLiteral("IMPCENSKL1"), EditSklad->text());
    cen::UlozMapovani(TH002.CU, m);
}

// Stores the order page pickers that have a key; cbO2Kod and cbO3Kod have none and are not in the
// list.
void TFormSE3::UlozMapovaniObjednavky()
{
    QMap<QString, QString> m;
    for (QComboBox* c : {cbO411, cbO412, cbO421, cbO422, cbO423, cbO424})
        m.insert(klicePickeru_.value(c), QString::number(qMax(0, c->currentIndex())));
    cen::UlozMapovani(TH002.CU, m);
}

// Turns the typed supplier name into a supplier number. The text goes to the selection from the
// book, and a picked record fills CISDOD and NAZEVDO in Par1; if nothing is picked, the typed text
// stays in the box.
void TFormSE3::DBEdit1Exit()
{
    const QString napsano = EditDodavatel->text();
    // Nothing is looked up and Par1 keeps its old number, which is why the readers of CISDOD test
    // the box for emptiness themselves.
    if (napsano.trimmed().isEmpty()) return;
    Par1.Edit();
    Par1.FieldByName(QStringLiteral("NAZEVDO")).setAsString(napsano.toUpper());
    Par1.Post();
    // The first character tells the selection how to search. A text starting with "+" goes
    // unchanged; a shorter one than three characters gets "$", a longer one "#", both in upper
    // case: "ab" gives "$AB" and "abc" gives "#ABC". Spaces count in the length.
    const QString hledany = napsano.startsWith(QLatin1Char('+'))
                                ? napsano
                                : (napsano.size() < 3 ? QStringLiteral("$") : QStringLiteral("#")) + napsano.toUpper();
    Par1.Edit();
    // Starts at a value that means nothing was picked, so only a result below 2 set by the
    // selection leads to taking the record over.
    uint8_t stav = 9;
    VyberZCiselniku(Par1, QStringLiteral("NAZEVDO"), QStringLiteral("NAZEV"), QStringLiteral("H031"), hledany, false, stav);
    if (stav < 2) {
        // The picked record is read from the data set of the shared FormC01, so it must be taken
        // before another selection uses that form.
        MemTable& vybrany = FormC01().pFIBDataSetC;
        if (vybrany.hasField(QStringLiteral("CISLO")))
            Par1.FieldByName(QStringLiteral("CISDOD")).setAsInteger(vybrany.FieldByName(QStringLiteral("CISLO")).AsInteger());
        if (vybrany.hasField(QStringLiteral("NAZEV")))
            Par1.FieldByName(QStringLiteral("NAZEVDO")).setAsString(vybrany.FieldByName(QStringLiteral("NAZEV")).AsString());
        // Shows the name as Par1 holds it, so box and record agree after the pick.
        EditDodavatel->setText(Par1.FieldByName(QStringLiteral("NAZEVDO")).AsString());
    } else {
        EditDodavatel->setText(napsano);
    }
    // Closes the Edit opened before the selection, on both paths.
    Par1.Post();
}

// Returning true swallows the key, so the dialog does not treat Enter as a press of its default
// button. In the supplier box the focus change also starts DBEdit1Exit.
bool TFormSE3::eventFilter(QObject* o, QEvent* e)
{
    // Enter in the boxes of Par1 moves to the next control.
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Key_Return is the main key and Key_Enter the one on the numeric pad; both must be
        // tested.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && qobject_cast<QLineEdit*>(o)) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Returns the pickers naplnPickery refills, including those with fixed choices in front. cbVazba,
// cbAktualizovat, cbPodleStavu and cbO412 are not among them.
QList<QComboBox*> TFormSE3::pickeryBezPevnych() const { return pevne_.keys(); }
