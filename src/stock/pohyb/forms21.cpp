// The stock-movement window: its creation and layout (head, pages, picker,
// buttons, status line) and the head edits bound to the head row.
#include "stock/pohyb/forms21.h"

#include <QShortcut>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/memtable/memtablemodel.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/context/zpravy.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"

namespace {

// The labels hold Czech letters as UTF-8 bytes. Object and field names are plain ASCII and go
// through QLatin1String instead.
QString txtS21(const char* t) { return QString::fromUtf8(t); }

// An edit of the head: its component name, the S091 field it shows and its label.
struct PoleHlavy {
    const char* edit;
    // Several edits may name the same field, such as MENA in the head and on the invoice page;
    // PrevezmiZHlavy keeps them in step.
    const char* pole;
    // Empty for the second line of a name, such as NAZEV2, which then gets no label.
    const char* popis;
    // Set for DOKLAD alone. Any other edit can be typed into as long as S091 has its field.
    bool jenCteni = false;
};

// The head panel.
const PoleHlavy kHlava[] = {
    {"DBEdit1", "DOKLAD", "Doklad", true}, {"DBEdit2", "DP", "Dp"},           {"DBEdit3", "DATUM", "Datum"},
    {"DBEdit3A", "DATSPLAT", "Splatnost"}, {"DBEdit4", "SKLAD", "Sklad"},      {"DBEdit5", "NAZEVDO", "Firma"},
    {"DBEdit6", "KODOZ", "Kód OZ"},        {"DBEdit6A", "DEALER", "Dealer"},   {"DBEdit7", "FAKTURA", "Faktura"},
    {"DBEdit8", "DODLIST", "Dodací list"}, {"DBEdit9", "OBJEDNAVKA", "Objednávka"},
    {"DBEdit10", "FORMAUHR", "Forma úhrady"}, {"DBEdit11", "STRED", "Středisko"}, {"DBEdit12", "ANAL", "Analytika"},
    {"DBEdit13", "VYKON", "Výkon"},        {"DBEdit14", "ZAKAZKA", "Zakázka"}, {"DBEdit15", "DRUHDOD", "Druh dod."},
    {"DBEdit16", "MENA", "Měna"},          {"DBEdit17", "KURZ", "Kurz"},
};
// The page "Faktura".
const PoleHlavy kFaktura[] = {
    {"DBEdit21", "KNIHAFA", "Kniha faktur"}, {"DBEdit22", "KU1", "Forma úhr."}, {"DBEdit23", "MENA", "Měna"},
    {"DBEdit24", "KURZ", "Kurz"},            {"DBEdit42", "KSYM", "Konst.symbol"}, {"DBEdit43", "CISLOOBJ", "Číslo obj."},
    {"DBEdit44", "DATDPH", "Datum DPH"},     {"DBEdit45", "OBDOBIDPH", "Období DPH"}, {"DBEdit46", "DATSPLAT", "Splatnost"},
    {"DBEdit38A", "ZNAK", "Znak"},           {"DBEdit37", "ZPUSDOPR", "Způsob dopravy"}, {"DBEdit41", "DRUHDOD", "Druh dod."},
    {"DBEdit61", "NAZEV1", "Název"},         {"DBEdit62", "NAZEV2", ""},          {"DBEdit63", "ULICE", "Ulice"},
    {"DBEdit64", "MISTO", "Místo"},          {"DBEdit65", "PSC", "PSČ"},          {"DBEdit66", "ZEME", "Země"},
    {"DBEdit47", "ICO", "IČO"},              {"DBEdit48", "DIC", "DIČ"},          {"DBEdit67", "EMAIL", "E-mail"},
    {"DBEdit31", "DODNAZEV1", "Dodací adresa"}, {"DBEdit32", "DODNAZEV2", ""},    {"DBEdit33", "DODULICE", "Ulice"},
    {"DBEdit34", "DODMISTO", "Místo"},       {"DBEdit35", "DODPSC", "PSČ"},       {"DBEdit36", "DODZEME", "Země"},
    {"DBEdit38", "TEL1", "Telefon"},         {"DBEdit39", "JMENO1", "Jméno"},
};
// The page "Poštovní adresa".
const PoleHlavy kPosta[] = {
    {"DBEdit71", "ADRNAZEV1", "Název"}, {"DBEdit72", "ADRNAZEV2", ""}, {"DBEdit73", "ADRULICE", "Ulice"},
    {"DBEdit74", "ADRMISTO", "Místo"},  {"DBEdit75", "ADRPSC", "PSČ"}, {"DBEdit76", "ADRZEME", "Země"},
};
// The page "Zákazník".
const PoleHlavy kZakaznik[] = {
    {"DBEdit81", "NAZEVDO", "Firma"}, {"DBEdit82", "NAZEV1", "Název"},     {"DBEdit83", "NAZEV2", ""},
    {"DBEdit84", "ULICE", "Ulice"},   {"DBEdit85", "MISTO", "Místo"},      {"DBEdit86", "PSC", "PSČ"},
    {"DBEdit87", "ICO", "IČO"},       {"DBEdit88", "DIC", "DIČ"},          {"DBEdit89", "CISLOOBJ", "Číslo obj."},
    {"DBEdit90", "DRUHDOD", "Druh dod."}, {"DBEdit91", "JMENO1", "Jméno"}, {"DBEdit92", "ZPUSDOPR", "Způsob dopravy"},
    {"DBEdit93", "POZNAMKA", "Poznámka"},
};

// The grid is returned without a parent; the layout it is added to later makes the page its owner.
QTableView* mrizka(const char* jmeno)
{
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(jmeno));
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    return g;
}

QCheckBox* zaskrtavatko(const char* jmeno, const char* text)
{
    auto* c = new QCheckBox(txtS21(text));
    c->setObjectName(QLatin1String(jmeno));
    return c;
}

QPushButton* tlacitko(const char* jmeno, const char* text)
{
    auto* b = new QPushButton(txtS21(text));
    b->setObjectName(QLatin1String(jmeno));
    // A click leaves the focus where it was, so the head edit being typed in gets no focus-out and
    // its leave handler does not run because of the click.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TFormS21::TFormS21(QWidget* parent, const QString& jmeno) : OknoModulu(parent)
{
    // The name must be set before FormCreate, which chooses the window's variant by it.
    setObjectName(jmeno);
    FormCreate();
}

// Builds the window in a fixed order: the service, the widgets, the memory tables, the edits bound
// to those tables, then the handlers and the further groups of controls. Each step uses what an
// earlier one made, so a moved call can meet a null pointer or a table without fields.
void TFormS21::FormCreate()
{
    // FormS22 is the cash sale. The flag is set before the service is built with this state, and
    // the titles below depend on it; FormS24 differs here only in its window title.
    stav.pprodej = objectName() == QLatin1String("FormS22");
    UkazInfo1(1, stav.pprodej ? txtS21("Pokladní prodej") : txtS21("Pohyb zásob"));
    setWindowTitle(stav.pprodej ? txtS21("Pokladní prodej")
                   : objectName() == QLatin1String("FormS24") ? txtS21("Oprava sklad.dokladu")
                                                             : txtS21("Pohyb zásob"));
    // Made before anything that goes through this pointer, such as Definuj and
    // JenPolozkyDodavatele below.
    sluzba = std::make_unique<stock::pohyb::SluzbaPohybu>(pamet, stav, dotazy);

    // Without FormH02 the two rights keep the values they already have.
    if (FormH02) {
        pravoS010F2 = FormH02->PravoTab(QStringLiteral("S010"), QStringLiteral("F2"));
        pravoS010F9 = FormH02->PravoTab(QStringLiteral("S010"), QStringLiteral("F9"));
    }

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(2);

    LabelTitul = new QLabel;
    LabelTitul->setObjectName(QStringLiteral("LabelTitul"));
    LabelTitul->setVisible(false);
    v->addWidget(LabelTitul);

    Panel4 = new QWidget;
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* gh = new QGridLayout(Panel4);
    gh->setContentsMargins(0, 0, 0, 0);
    v->addWidget(Panel4);

    // Creates PageControl1, the page layouts and DBGrid95, which postavHlavu fills or places
    // further down, so it has to run before that.
    postavStranky();
    // With stretch 3 here and 2 for Panel6, the pages take three fifths of the spare height; the
    // rows without a stretch keep to their own height.
    v->addWidget(PageControl1, 3);
    postavVyber();
    v->addWidget(Panel6, 2);

    auto* tl = new QWidget;
    tl->setObjectName(QStringLiteral("PanelTlacitek"));
    auto* gt = new QGridLayout(tl);
    gt->setContentsMargins(0, 0, 0, 0);
    // Also makes the check boxes that are shown, hidden and checked near the end of this method.
    postavTlacitka(gt);
    v->addWidget(tl);

    auto* stavovy = new QWidget;
    stavovy->setObjectName(QStringLiteral("StatusBar1"));
    auto* hs = new QHBoxLayout(stavovy);
    hs->setContentsMargins(0, 0, 0, 0);
    // The index in LabelStatus matches the object name, StatusPanel0 to StatusPanel5, and the
    // equal stretch shares the width evenly among the six.
    for (int i = 0; i < 6; ++i) {
        LabelStatus[i] = new QLabel;
        LabelStatus[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        LabelStatus[i]->setFrameShape(QFrame::Panel);
        hs->addWidget(LabelStatus[i], 1);
    }
    v->addWidget(stavovy);

    // The memory tables before the edits bound to them.
    sluzba->Definuj();
    // Each edit reads from S091 whether its field exists and how long it is. On a table without
    // its fields every edit would come out read-only and without a length limit.
    postavHlavu(gh);
    // The lines' handlers: defaults of a new line, the checks before its
    // post, the figures after a post or delete, the labels of the current line.
    pamet.S092.OnNewRecord = [this](MemTable&) { S092NewRecord(); };
    pamet.S092.AfterInsert = [this](MemTable&) { S092AfterInsert(); };
    pamet.S092.BeforePost = [this](MemTable&) { S092BeforePost(); };
    pamet.S092.AfterPost = [this](MemTable&) { S092AfterPost(); };
    pamet.S092.AfterDelete = [this](MemTable&) { S092AfterPost(); };
    pamet.S092.AfterScroll = [this](MemTable&) { S092AfterScroll(); };

    // Check boxes of a new window.
    CheckBoxMnozSleva->setVisible(false);
    CheckBoxSkrytDA->setVisible(Volby.ProdejPLN);
    CheckBoxJenDod->setChecked(sluzba->JenPolozkyDodavatele());
    // Offered for ZpusRecPri 1, 2 or 3 and never with ProdejPLN; a value of 0 or 4 keeps the box
    // hidden.
    CheckBoxRecPri->setVisible(!Volby.ProdejPLN && TS001.ZpusRecPri >= 1 && TS001.ZpusRecPri <= 3);
    // ProdejPLN wins when ProdejHadic is set too. With neither, the text is the one postavTlacitka
    // already gave the button.
    btnSF1->setText(Volby.ProdejPLN     ? txtS21("Cen. nabídka (SF1)")
                    : Volby.ProdejHadic ? txtS21("Prodej hadic (SF1)")
                                        : txtS21("Vyúčt.zakázky(SF1)"));
    PageControl1->setCurrentIndex(0);
    for (QLabel* l : LabelStatus) l->clear();

    // The settings are applied once creation is done.
    QCoreApplication::postEvent(this, new ZpravaOkna(ZpravaZmenaParametru));

    pamet.S095.setIndexFieldNames(QStringLiteral("SKLAD;CISLO"));
    DBGrid95->setVisible(false);
    // The window's further controls and handlers, by group.
    PostavPomocne();
    PostavDPH();
    PostavTlacitkaOkna();
    PostavPrikazyDokladu();
    PostavEvidCisla();
    PostavNaklady();
    PostavStranky();
    PostavObsluhuHlavy();
    PostavMenuRadku();
    PostavProdejnu();
    PostavVratky();
    PostavOdecetZalohy();
    NastavPP();
}

// Lays the four tables of edits into the head panel and the pages, and builds the hidden phone
// panel between them. It needs the pages from postavStranky and a defined S091.
void TFormS21::postavHlavu(QGridLayout* g)
{
    // Makes one edit with its label at column c and the edit at c + 1. The parameter mrizka hides
    // the grid helper of the same name inside this lambda.
    const auto pridej = [this](QGridLayout* mrizka, const PoleHlavy& p, int r, int c) {
        auto* e = new QLineEdit;
        const QString nazev = QLatin1String(p.pole);
        e->setObjectName(QLatin1String(p.edit));
        // The binding lives in this property. ZobrazHlavu, PrevezmiZHlavy and eventFilter read it
        // each time they run, so binding the edit to another field means changing the property and
        // nothing in the tables above.
        e->setProperty("poleS091", nazev);
        e->setProperty("jenCteni", p.jenCteni);
        // An edit whose field S091 lacks is still made, so the grid keeps its shape, but it is
        // read-only and stays blank.
        const bool ma = pamet.S091.hasField(nazev);
        e->setReadOnly(p.jenCteni || !ma);
        // A field with no size sets no limit, which leaves the edit at Qt's default of 32767
        // characters.
        if (ma && pamet.S091.FieldByName(nazev).def().size > 0) e->setMaxLength(pamet.S091.FieldByName(nazev).def().size);
        if (*p.popis) {
            auto* l = new QLabel(txtS21(p.popis));
            // The first six letters are cut off without a check, so every edit name in the tables
            // has to begin with "DBEdit".
            l->setObjectName(QStringLiteral("Label") + QLatin1String(p.edit).mid(6));   // DBEdit6 → Label6
            l->setBuddy(e);
            mrizka->addWidget(l, r, c);
        }
        // A code edit shows the name of its code beside it (DBEdit6 → Edit6N).
        QWidget* bunka = e;
        // The whole name is compared, so DBEdit6 gets a name box and DBEdit6A does not. Edit and
        // box share a container because the pair has to fit into one grid cell.
        for (const char* sNazvem : {"DBEdit2", "DBEdit4", "DBEdit6", "DBEdit10", "DBEdit14"}) {
            if (qstrcmp(p.edit, sNazvem) != 0) continue;
            bunka = new QWidget;
            auto* hb = new QHBoxLayout(bunka);
            hb->setContentsMargins(0, 0, 0, 0);
            hb->addWidget(e);
            // This box has no poleS091 property and is not added to vsechnaPole_, so ZobrazHlavu
            // leaves its text alone.
            auto* nazevKodu = new QLineEdit;
            nazevKodu->setObjectName(QStringLiteral("Edit") + QLatin1String(p.edit).mid(6) + QStringLiteral("N"));
            nazevKodu->setReadOnly(true);
            nazevKodu->setFocusPolicy(Qt::NoFocus);
            hb->addWidget(nazevKodu, 1);
        }
        mrizka->addWidget(bunka, r, c + 1);
        // Brings the edit's focus and key events to eventFilter, which calls the enter, leave and
        // key handlers.
        e->installEventFilter(this);
        // The field is read when the text changes: the layout may bind the edit to another field.
        connect(e, &QLineEdit::textEdited, this,
                [this, e](const QString& t) { PrevezmiZHlavy(e->property("poleS091").toString(), t); });
        // The first edit of a field wins here, while vsechnaPole_ holds them all. The head is laid
        // out first, so MENA leads to DBEdit16 and not to DBEdit23. The key is the field at
        // creation and does not follow a later change of the property.
        if (!pole.contains(nazev)) pole.insert(nazev, e);
        vsechnaPole_.append(e);
    };
    const auto rozloz = [&pridej](QGridLayout* mrizka, const auto& seznam, int sloupcu) {
        int i = 0;
        for (const PoleHlavy& p : seznam) {
            // Each entry takes two grid columns, label and edit. In the head with five entries to
            // a row, index 7 (DEALER) goes to row 1, with its label in column 4 and its edit in
            // column 5.
            pridej(mrizka, p, i / sloupcu, (i % sloupcu) * 2);
            ++i;
        }
    };
    rozloz(g, kHlava, 5);
    // The phone link: the caller's number and the firms it may be. Shown only
    // in the plain stock window of a workstation with a phone-exchange host;
    // the link and its host setting come with the phone-exchange link, so the
    // controls stay hidden.
    PanelTelU = new QWidget;
    PanelTelU->setObjectName(QStringLiteral("PanelTelU"));
    auto* gt = new QGridLayout(PanelTelU);
    gt->setContentsMargins(0, 0, 0, 0);
    // Goes through the same lambda as the head edits, so this edit is also listed in vsechnaPole_
    // and refreshed with them.
    pridej(gt, PoleHlavy{"DBEdit26", "TELU_TEL1", "Telefon"}, 0, 0);
    gt->addWidget(new QLabel(txtS21("Firma:")), 0, 2);
    auto* firmy = new QListWidget;
    firmy->setObjectName(QStringLiteral("ListBoxTelU"));
    firmy->setMaximumHeight(40);
    gt->addWidget(firmy, 0, 3);
    gt->addWidget(tlacitko("btnPrevzitFirmu", "Převzít firmu"), 0, 4);
    // rowCount() is the first free row below the head: 19 edits in rows of five fill rows 0 to 3,
    // so the panel takes row 4 across all ten columns.
    g->addWidget(PanelTelU, g->rowCount(), 0, 1, g->columnCount());
    PanelTelU->setVisible(false);
    // The indexes 3, 4 and 6 follow the order of the addTab calls in postavStranky. A page
    // inserted before them would shift them, and the unchecked cast could then meet a layout that
    // is not a grid.
    rozloz(static_cast<QGridLayout*>(PageControl1->widget(3)->layout()), kFaktura, 3);
    auto* posta = static_cast<QGridLayout*>(PageControl1->widget(4)->layout());
    rozloz(posta, kPosta, 2);
    // The six address edits fill rows 0 to 2 in pairs, so row 4 is free for the grid, which spans
    // both label and edit columns.
    posta->addWidget(DBGrid95, 4, 0, 1, 4);
    // Apart from POZNAMKA, these fields already have an edit in the head or on the invoice page,
    // so pole keeps leading to the earlier ones.
    rozloz(static_cast<QGridLayout*>(PageControl1->widget(6)->layout()), kZakaznik, 2);
}

// Makes the seven pages, whose order postavHlavu relies on by index. The models are bound to the
// memory tables here, before FormCreate has the service define those tables.
void TFormS21::postavStranky()
{
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // "Položky": the lines with the serial numbers of the current line below.
    TabPolozky = new QWidget;
    auto* vp = new QVBoxLayout(TabPolozky);
    vp->setContentsMargins(0, 0, 0, 0);
    vp->setSpacing(0);
    DBGrid1 = mrizka("DBGrid1");
    ModelS092 = new MemTableModel(&pamet.S092, this);
    DBGrid1->setModel(ModelS092);
    DBGrid1->installEventFilter(this);   // the line rules read the last key typed into it
    NastavVstupCiselRadku();
    DBGrid4 = mrizka("DBGrid4");
    ModelS096 = new MemTableModel(&pamet.S096, this);
    DBGrid4->setModel(ModelS096);
    // Only the lines have a stretch, so spare height goes to them rather than to the serial
    // numbers.
    vp->addWidget(DBGrid1, 1);
    vp->addWidget(DBGrid4);
    PageControl1->addTab(TabPolozky, txtS21("Položky"));

    auto* naklady = new QWidget;
    auto* vn = new QVBoxLayout(naklady);
    vn->setContentsMargins(0, 0, 0, 0);
    DBGridNaklady = mrizka("DBGridNaklady");
    ModelS093 = new MemTableModel(&pamet.S093, this);
    DBGridNaklady->setModel(ModelS093);
    vn->addWidget(DBGridNaklady);
    PageControl1->addTab(naklady, txtS21("Pořizovací náklady"));

    // "Prodejní ceny": the lines with their sale prices (the page's own
    // columns and percentages come with the sale-price page).
    auto* ceny = new QWidget;
    auto* vc = new QVBoxLayout(ceny);
    vc->setContentsMargins(0, 0, 0, 0);
    DBGridCeny = mrizka("DBGridCeny");
    // A second model over the same S092, so this page shows the rows of DBGrid1. No member holds
    // it; it is reached through the grid's model().
    DBGridCeny->setModel(new MemTableModel(&pamet.S092, this));
    vc->addWidget(DBGridCeny);
    PageControl1->addTab(ceny, txtS21("Prodejní ceny"));

    auto* faktura = new QWidget;
    faktura->setObjectName(QStringLiteral("TabList21"));
    // Passing the page makes this its layout at once. It stays empty until postavHlavu fetches it
    // through layout() and fills it.
    new QGridLayout(faktura);
    PageControl1->addTab(faktura, txtS21("Faktura"));

    auto* posta = new QWidget;
    posta->setObjectName(QStringLiteral("TabList22"));
    new QGridLayout(posta);
    // Has no parent until postavHlavu puts it below the address edits on this page.
    DBGrid95 = mrizka("DBGrid95");
    ModelS095 = new MemTableModel(&pamet.S095, this);
    DBGrid95->setModel(ModelS095);
    PageControl1->addTab(posta, txtS21("Poštovní adresa"));

    auto* text = new QWidget;
    auto* vt = new QVBoxLayout(text);
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo2 = new QPlainTextEdit;
    Memo2->setObjectName(QStringLiteral("Memo2"));
    vt->addWidget(Memo1);
    vt->addWidget(Memo2);
    PageControl1->addTab(text, txtS21("Text"));

    auto* zakaznik = new QWidget;
    zakaznik->setObjectName(QStringLiteral("TabList41"));
    new QGridLayout(zakaznik);
    PageControl1->addTab(zakaznik, txtS21("Zákazník"));
}

// Fills the bottom panel in three rows: the buttons, the sale type with the EET labels, and the
// check boxes. Runs before the groups that give the disabled buttons their commands.
void TFormS21::postavTlacitka(QGridLayout* g)
{
    btnZapsat = tlacitko("btnZapsat", "Zapsat doklad");
    btnZrusit = tlacitko("btnZrusit", "Zrušit doklad");
    btnUlozit = tlacitko("btnUlozit", "Uložit doklad");
    btnNacist = tlacitko("btnNacist", "Načíst doklad");
    btnZavrit = tlacitko("btnZavrit", "Zavřít knihu");
    btnSF1 = tlacitko("btnSF1", "Vyúčt.zakázky(SF1)");
    btnSF8 = tlacitko("btnSF8", "Rezervace    (SF8)");
    btnTisk = tlacitko("btnTisk", "Tisk sklad.dokladu");
    btnOdecet = tlacitko("btnOdecet", "Odečet plateb");
    int c = 0;
    for (QPushButton* b : {btnZapsat, btnZrusit, btnUlozit, btnNacist, btnZavrit, btnSF1, btnSF8, btnTisk, btnOdecet})
        g->addWidget(b, 0, c++);
    // The commands of the buttons below are disabled until their groups make
    // them (PostavTlacitkaOkna, PostavPrikazyDokladu).
    for (QPushButton* b : {btnZrusit, btnUlozit, btnNacist, btnSF1, btnSF8, btnTisk, btnOdecet})
        b->setEnabled(false);
    // This button and btnZapsat get their handlers here, so they are left out of the disabling
    // above. The window is released only when PustitRozpracovany agrees.
    connect(btnZavrit, &QPushButton::clicked, this, [this] {
        if (PustitRozpracovany()) Uvolni();
    });
    // "Zapsat doklad" and Ctrl+Enter write the document.
    connect(btnZapsat, &QPushButton::clicked, this, [this] { btnZapsatClick(); });
    // Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter, so
    // each needs its own shortcut.
    for (const QKeySequence& k : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* zkratka = new QShortcut(k, this);
        // The keys work only while the focus is in this window or a child of it, so the same keys
        // pressed in another module's window do not write this document.
        zkratka->setContext(Qt::WidgetWithChildrenShortcut);
        connect(zkratka, &QShortcut::activated, this, [this] { ZapsatKlavesou(); });
    }

    RadioGroup2 = new QGroupBox(txtS21("Typ prodeje (SF4)"));
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    auto* hr = new QHBoxLayout(RadioGroup2);
    // The buttons get no object name and no member, so the position in the layout is all that
    // tells them apart: 0 is cash, 1 card, 2 delivery note, 3 invoice. Reordering the texts
    // changes what a position means.
    for (const char* t : {"Prodej za hotové", "Prodej na kartu", "Dodací list", "Faktura"}) {
        auto* r = new QRadioButton(txtS21(t));
        hr->addWidget(r);
    }
    // The layout makes the group box the parent of all four, and radio buttons with one parent
    // exclude each other, so no button group is needed. The window starts with the cash sale.
    static_cast<QRadioButton*>(hr->itemAt(0)->widget())->setChecked(true);
    g->addWidget(RadioGroup2, 1, 0, 1, 4);

    LabelEET1 = new QLabel(QStringLiteral("EET"));
    LabelEET1->setObjectName(QStringLiteral("LabelEET1"));
    LabelEET2 = new QLabel(txtS21("běžný režim"));
    LabelEET2->setObjectName(QStringLiteral("LabelEET2"));
    // The sale types span columns 0 to 3 of this row, so the EET labels begin at column 4.
    g->addWidget(LabelEET1, 1, 4);
    g->addWidget(LabelEET2, 1, 5);

    // These must exist before FormCreate sets the visibility of three of them and the check mark
    // of CheckBoxJenDod.
    CheckBoxMnozSleva = zaskrtavatko("CheckBoxMnozSleva", "Množ.sleva");
    CheckBoxSkrytDA = zaskrtavatko("CheckBoxSkrytDA", "Skrýt dodací adresu");
    CheckBoxJenDod = zaskrtavatko("CheckBoxJenDod", "Jen položky dodavatele");
    CheckBoxRecPri = zaskrtavatko("CheckBoxRecPri", "Zapsat rec.příspěvky do dokladu");
    CheckBoxOpravnyDD = zaskrtavatko("CheckBoxOpravnyDD", "Opravný daň.doklad");
    CheckBoxFaktPol = zaskrtavatko("CheckBoxFaktPol", "Fakturační položky");
    CheckBoxNeplatte = zaskrtavatko("CheckBoxNeplatte", "Neplaťte, již uhrazeno");
    c = 0;
    for (QCheckBox* b : {CheckBoxMnozSleva, CheckBoxSkrytDA, CheckBoxJenDod, CheckBoxRecPri, CheckBoxOpravnyDD,
                         CheckBoxFaktPol, CheckBoxNeplatte})
        g->addWidget(b, 2, c++);
}

// ============================================================================ the head edits

void TFormS21::ZobrazHlavu()
{
    // While this flag is set PrevezmiZHlavy returns at once, so nothing set off by the texts below
    // can write back into S091 or open its row for editing.
    zobrazuji_ = true;
    // A closed or empty table blanks every edit instead of leaving the texts of the previous
    // document.
    const bool prazdna = !pamet.S091.isActive() || pamet.S091.IsEmpty();
    for (QLineEdit* e : std::as_const(vsechnaPole_)) {
        const QString n = e->property("poleS091").toString();
        QString t;
        if (!prazdna && pamet.S091.hasField(n)) t = memtable::editText(pamet.S091.FieldByName(n));
        // setText moves the cursor to the end and drops the undo history, so an edit that already
        // shows the right text is left alone.
        if (e->text() != t) e->setText(t);
    }
    zobrazuji_ = false;
}

// Takes the typed text into the S091 row at each change, not on leaving the edit, and repeats it
// in the other edits of that field. The row is left in edit state; posting it is up to other code.
void TFormS21::PrevezmiZHlavy(const QString& n, const QString& t)
{
    if (zobrazuji_ || !pamet.S091.isActive() || pamet.S091.IsEmpty() || !pamet.S091.hasField(n)) return;
    // A row being inserted or edited is already open, so only one in browse needs Edit before its
    // field can be set.
    if (pamet.S091.state() == MemTable::State::Browse) pamet.S091.Edit();
    memtable::setFromEditText(pamet.S091.FieldByName(n), t);
    // Every edit of the same field shows the new value.
    for (QLineEdit* e : std::as_const(vsechnaPole_))
        if (e->property("poleS091").toString() == n && e->text() != t && !e->hasFocus()) {
            // The other edits get the text just as it was typed, not as editText would format it:
            // EUR typed into DBEdit16 appears at once in DBEdit23 on the invoice page. The edit
            // with the focus is skipped so that its cursor does not move.
            zobrazuji_ = true;
            e->setText(t);
            zobrazuji_ = false;
        }
}

// Sees the events of the watched edits and grids before the widgets do. Returning true uses the
// event up; anything not handled here goes on to the base class.
bool TFormS21::eventFilter(QObject* o, QEvent* e)
{
    // The filters run from left to right and the first to return true stops the rest, the head
    // edits' handling below included, so their order is also their priority. Once zniceno_ is set,
    // none of them runs and the event goes straight to the base class.
    if (!zniceno_ && (KlavesyEvidCisel(o, e) || KlavesyNakladu(o, e) || FiltrKlavesOkna(o, e) || FiltrVyberu(o, e) || FiltrMenuRadku(o, e) || FiltrRadku(o, e) || FiltrCen(o, e)))
        return true;
    auto* edit = qobject_cast<QLineEdit*>(o);
    // Only edits made by postavHlavu's lambda are given this property in the code above; a line
    // edit without it passes through.
    if (edit && !zniceno_ && edit->property("poleS091").isValid()) {
        const QString n = edit->property("poleS091").toString();
        // A dialog or a picker over the window takes the focus and gives it
        // back: the edit was neither left nor entered.
        if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
            && (static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason
                || static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason))
            return OknoModulu::eventFilter(o, e);
        if (e->type() == QEvent::FocusIn) {
            edit->setStyleSheet(QStringLiteral("QLineEdit { background-color: #A6CAF0; }"));   // sky blue
            DBEditEnter(n);
        } else if (e->type() == QEvent::FocusOut) {
            // The object name goes along because two edits can show one field: DATSPLAT is left
            // from DBEdit3A in the head or from DBEdit46 on the invoice page.
            DBEditExit(n, edit->objectName());
        } else if (e->type() == QEvent::KeyPress) {
            // True keeps the key from the edit, so the character is not typed. The handler still
            // sees the text as it was before the key.
            if (DBEdit1KeyPress(edit, static_cast<QKeyEvent*>(e))) return true;
        } else if (e->type() == QEvent::KeyRelease) {
            // By the release the edit has already taken the key, so this handler sees the text
            // with the new character in it.
            if (DBEdit2KeyUp(edit, static_cast<QKeyEvent*>(e))) return true;
        }
    }
    return OknoModulu::eventFilter(o, e);
}
