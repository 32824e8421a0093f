/*
 * Builds the address book form on top of TFormH90: the firm's detail page with its sub-pages, the
 * page with the events of all firms, the F8 menu and the rules of the detail tables. The
 * constructor makes only empty pages and the menu; pripravDetail fills the detail and events pages
 * once, when first needed. Edits and grids work on the in-memory tables of firma, and flags in
 * zmeny record which of them were changed. Two states steer the handlers: upravy() tells whether a
 * firm is being edited, and nacitani_ and zobrazuji_ mark changes made by the program so that they
 * are not taken for the user's.
 */
#include "addresses/formh32.h"
#include "addresses/tiskyadresare.h"
#include "addresses/formh32_p.h"
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/formc01.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/twophase.h"
#include "addresses/mrizkadetailu.h"
#include <QAction>
#include <QMenu>
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/text/texts.h"
#include "shared/context/th002.h"
#include "platform/programtime.h"

namespace {

// The rights messages and the required value of a detail table.
struct Detail {
    // Serves both as the key for the rights check in pravo() and as the selector of the required
    // value in chybiHodnota().
    const char* tabulka;
    const char* zapis;
    const char* oprava;
    const char* mazani;
    const char* bezHodnoty;   // the warning when a row without its required value is dropped
};
// The order is binding: nastavUdalostiTabulek pairs these entries by index with the tables and
// change flags H032, H033, H034, H131. A new or moved entry has to be changed in all three lists.
constexpr Detail kDetaily[] = {
    {"H032", "Nemáte oprávnění pro zápis bankovních účtů !", "Nemáte oprávnění pro opravy bankovních účtů !",
     "Nemáte oprávnění pro mazání bankovních účtů !", "Bankovní účet bez čísla účtu a IBAN se nezapíše !"},
    {"H033", "Nemáte oprávnění pro zápis kontaktů !", "Nemáte oprávnění pro opravy kontaktů !",
     "Nemáte oprávnění pro mazání kontaktů !", "Kontakt bez jména se nezapíše !"},
    {"H034", "Nemáte oprávnění pro zápis událostí !", "Nemáte oprávnění pro opravy událostí !",
     "Nemáte oprávnění pro mazání událostí !", "Událost bez data nebo textu se nezapíše !"},
    {"H131", "Nemáte oprávnění pro zápis informací GDPR !", "Nemáte oprávnění pro opravy informací GDPR !",
     "Nemáte oprávnění pro mazání informací GDPR !", "Záznam GDPR bez důvodu zpracování se nezapíše !"},
};

// A value of blanks only counts as empty too.
bool prazdne(const MemTable& t, const char* pole) { return t.FieldByName(QLatin1String(pole)).AsString().trimmed().isEmpty(); }

// An account needs a number or an IBAN, so one with just an IBAN passes; an event needs both its
// date and its text. A table not named here is judged by NAZEV, which is the rule for H131.
bool chybiHodnota(const MemTable& t, const QString& tabulka)
{
    if (tabulka == QLatin1String("H032")) return prazdne(t, "CISLOUCTU") && prazdne(t, "IBAN");
    if (tabulka == QLatin1String("H033")) return prazdne(t, "JMENO");
    if (tabulka == QLatin1String("H034")) return t.FieldByName(QStringLiteral("DATUM")).isNull() || prazdne(t, "TEXT");
    return prazdne(t, "NAZEV");
}

// The column titles of the detail grids, as a user reads them (a field not
// named here shows its name).
QString TitulekSloupce(const QString& pole)
{
    // Built on the first call and kept for the whole run. The keys are in capitals, because the
    // look-up converts the field name to capitals.
    static const QHash<QString, QString> titulky = [] {
        const std::pair<const char*, const char*> t[] = {
            // bank accounts
            {"RADEK", "Řádek"}, {"CISLOUCTU", "Číslo účtu"}, {"SMER", "Kód banky"}, {"SIDLOBANKY", "Sídlo banky"},
            {"IBAN", "IBAN"}, {"BIC", "BIC"}, {"MENA", "Měna"},
            // contacts and branches
            {"CKP", "Číslo"}, {"JMENO", "Jméno"}, {"FUNKCE", "Funkce"}, {"TELEFON", "Telefon"}, {"EMAIL", "E-mail"},
            {"MISTO", "Místo"},
            // events
            {"DATUM", "Datum"}, {"TYP", "Typ"}, {"TEXT", "Text"}, {"NAZEVCKP", "Kontakt"}, {"TERMIN", "Termín"},
            {"SPLNENO", "Splněno"}, {"STAV", "Stav"},
            // GDPR records
            {"NAZEV", "Důvod zpracování"}, {"DATPLAT", "Platnost od"}, {"DATUKON", "Ukončení"}, {"DATODV", "Odvolání"},
            {"UZIVATEL", "Uživatel"},
        };
        QHash<QString, QString> h;
        for (const auto& [pole, titulek] : t) h.insert(QLatin1String(pole), QString::fromUtf8(titulek));
        return h;
    }();
    // "NazevCKP" is looked up as "NAZEVCKP" and gives "Kontakt". An unknown field gives an empty
    // text, on which pridejMrizku leaves the field's own label alone.
    return titulky.value(pole.toUpper());
}

// Answers yes when there is no FormH02 object to ask; with one, its PravoTab decides for the given
// table and code.
bool pravo(const char* tabulka, const char* kod)
{
    return !FormH02 || FormH02->PravoTab(QLatin1String(tabulka), QLatin1String(kod));
}

} // namespace

void OtevriAdresar(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormH32>(aText, aKlic1, aKlic2, aKlic3);
}

// ============================================================================ creation

TFormH32::TFormH32(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormH32"));
    setWindowTitle(S("Adresář firem"));
    // The table that the fields of this book belong to; the detail tables are handled apart from
    // it, through firma.
    Tabulka = "H031";
    // The service compares the tables a correction rewrites (FirmaAdresare::stavNacteni).
    hlidejRadekOpravy = false;

    // The pages after the list; the detail page and the events page get their
    // contents when first needed (pripravDetail).
    strUdalosti_ = new QWidget;
    strUdalosti_->setObjectName(QStringLiteral("strUdalosti"));
    // Page order matters: the handler below, keyPressEvent and the event's firm edit all address
    // the events page as index 2. A page inserted before it would break them.
    PageControl1->addTab(strUdalosti_, S("Události"));
    // "INFO" and "Obchodní vztah": their contents come when first shown.
    TabInfo = new QWidget;
    TabInfo->setObjectName(QStringLiteral("TabInfo"));
    PageControl1->addTab(TabInfo, S("INFO"));
    TabObchod = new QWidget;
    TabObchod->setObjectName(QStringLiteral("TabObchod"));
    PageControl1->addTab(TabObchod, S("Obchodní vztah"));
    postavPanel();
    postavMenuF8();
    nastavKresleni();
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        // While a firm or event is being edited, coming back to the page must not reopen the
        // events and overwrite what has been typed.
        if (s == 2 && !upravy()) {
            OtevriUdalosti();
            NactiUdalost();
        }
        if (PageControl1->widget(s) == TabInfo) {
            // The missing layout is the sign that the page has not been built yet. The contents
            // are built once but refreshed on every visit.
            if (!TabInfo->layout()) postavInfo();
            NaplnInfo();
        }
        if (PageControl1->widget(s) == TabObchod) {
            if (!TabObchod->layout()) postavObchod();
            TabSheet3Show();
        }
    });
}

void TFormH32::pripravDetail()
{
    // The flag is set before the work starts, so a call that comes in during the building returns
    // at once and nothing is created twice.
    if (detailPripraven_) return;
    detailPripraven_ = true;
    // The table definitions come first: pridejPole reads field sizes from them, and pridejMrizku
    // sets the column titles in them.
    firma.Definuj();
    // Sets other events than pridejMrizku, which later takes AfterInsert and AfterCancel of the
    // same tables; a handler set for those two here would be replaced.
    nastavUdalostiTabulek();

    auto* hlavni = new QVBoxLayout(TabList2);
    PageControl2 = new QTabWidget(TabList2);
    hlavni->addWidget(PageControl2);

    postavDetailFirmy(hlavni);
    postavUdalosti();
    // Comes last because it fills and connects combos and boxes that postavDetailFirmy has
    // created.
    naplnVolby();
    // Made while its page shows: shown now, so that the focus can go to them
    // at once (a layout would show them only with the next events).
    for (QWidget* stranka : {TabList2, strUdalosti_}) {
        if (!stranka->isVisible()) continue;
        // Only direct children need it, as showing a parent shows its children. A widget that was
        // hidden on purpose carries the explicit show/hide mark and stays hidden.
        for (QWidget* w : stranka->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isWindow() && !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide))) w->show();
    }
}

// The sub-pages of the firm's detail page and the register look-ups under them.
void TFormH32::postavMenuF8()
{
    // The action menu, in its groups; a command whose work comes later stands disabled.
    auto prikaz = [this](QAction** akce, const char* jmeno, const char* text, void (TFormH32::*prace)()) {
        // The method pointer is captured by value, since the action is triggered long after this
        // helper has gone. The object name is what lets the action be found by name.
        QAction* a = MenuF8->addAction(S(text));
        a->setObjectName(QLatin1String(jmeno));
        connect(a, &QAction::triggered, this, [this, prace] { (this->*prace)(); });
        // Keeps the action in the member given by the caller; a null pointer means that nobody
        // needs it later.
        if (akce) *akce = a;
    };
    auto pozdeji = [this](const char* jmeno, const char* text, const char* proc) {
        QAction* a = MenuF8->addAction(S(text));
        a->setObjectName(QLatin1String(jmeno));
        a->setEnabled(false);
        a->setToolTip(S(proc));
    };
    pozdeji("mnuF8A11", "Připojit dokument", "Dokumenty firem přibudou s tabulkou dokumentů adresáře.");
    prikaz(&mnuPohyb, "mnuF8A12", "Vybrat podle pohybu zboží", &TFormH32::mnuPohybClick);
    prikaz(&mnuExportStitku, "mnuExportStitku", "Export adres do CSV", &TFormH32::mnuExportStitkuClick);
    prikaz(&mnuAktualizace, "mnuAktualizace", "Aktualizace údajů", &TFormH32::mnuAktualizaceClick);
    prikaz(&mnuObjednavky, "mnuObjednavky", "Vytvořit objednávky na další rok", &TFormH32::mnuObjednavkyClick);
    prikaz(&mnuPoznamka, "mnuPoznamka", "Vybrat firmy s poznámkou", &TFormH32::mnuPoznamkaClick);
    prikaz(&mnuSpolehlivost, "mnuSpolehlivost", "Spolehlivost plátce DPH", &TFormH32::mnuSpolehlivostClick);
    MenuF8->addSeparator();
    prikaz(&mnuGDPR, "mnuGDPR", "Nastavit důvod zprac. údajů GDPR", &TFormH32::mnuGDPRClick);
    prikaz(&mnuVyberGDPR, "mnuVyberGDPR", "Výběr firem podle nastavení GDPR", &TFormH32::mnuVyberGDPRClick);
    MenuF8->addSeparator();
    prikaz(&mnuExportDat, "mnuExportDat", "Export dat adresáře", &TFormH32::ExportAdresare1);
    prikaz(&mnuImportDat, "mnuImportDat", "Import dat adresáře", &TFormH32::ImportAdresare1);
    MenuF8->addSeparator();
    prikaz(&mnuOutlook, "mnuOutlook", "Export dat pro Outlook", &TFormH32::ExportKontakty1);
    prikaz(&mnuExportCsv, "mnuExportCsv", "Export dat do CSV", &TFormH32::mnuExportCsvClick);
    prikaz(&mnuExportXml, "mnuExportXml", "Export dat do XML", &TFormH32::mnuExportXmlClick);
    MenuF8->addSeparator();
    prikaz(&mnuKorekce, "mnuKorekce", "Korekce vyhledávání firem", &TFormH32::mnuKorekceClick);
}

// Each edit made by pridejPole is registered under its field name, so the layout here can be
// rearranged freely while the names must stay as they are. The detail grids are bound directly to
// the tables in firma.
void TFormH32::postavDetailFirmy(QVBoxLayout* hlavni)
{
    // "Základní": name, seat, contacts of the firm, its contact persons.
    auto* zakladni = new QWidget;
    auto* zl = new QHBoxLayout(zakladni);
    auto* f1 = new QFormLayout;
    pridejPole(f1, "NAZEV", S("Název firmy"));
    pridejPole(f1, "NAZEV1", S("Obchodní název"));
    pridejPole(f1, "NAZEV2", S("Doplněk názvu"));
    pridejPole(f1, "ULICE", S("Ulice"));
    pridejPole(f1, "MISTO", S("Místo"));
    pridejPole(f1, "PSC", S("PSČ"));
    ComboZeme = new QComboBox(zakladni);
    ComboZeme->setObjectName(QStringLiteral("ZEME"));
    // The country is a combo and not made by pridejPole, so the event filter has to be installed
    // by hand.
    ComboZeme->installEventFilter(this);
    f1->addRow(S("Země"), ComboZeme);
    pridejPole(f1, "ICO", S("IČ"));
    pridejPole(f1, "DIC", S("DIČ"));
    pridejPole(f1, "DAN", S("Plátce DPH"));
    auto* f2 = new QFormLayout;
    // The tag 1 marks an edit that is shown but never typed into, here and for the code names
    // further down.
    pridejPole(f2, "CISLO", S("Číslo firmy"))->setProperty("tag", 1);
    pridejPole(f2, "TELEFON1", S("Telefon"));
    pridejPole(f2, "TELEFON2", S("Telefon 2"));
    pridejPole(f2, "TELEFAX", S("Fax"));
    pridejPole(f2, "ADRESAEMAIL", S("E-mail"));
    pridejPole(f2, "ADRESAWWW", S("WWW"));
    pridejPole(f2, "DATNAR", S("Datum narození"));
    // The password of the PDF documents sent to the firm is never shown.
    pridejPole(f2, "HESLOPDF", S("Heslo PDF"))->setEchoMode(QLineEdit::Password);
    CheckSifrovat = new QCheckBox(S("Šifrovat dokumenty"), zakladni);
    f2->addRow(QString(), CheckSifrovat);
    MemoPoznamka = new QPlainTextEdit(zakladni);
    MemoPoznamka->setObjectName(QStringLiteral("POZNAMKA"));
    f2->addRow(S("Poznámka"), MemoPoznamka);
    zl->addLayout(f1);
    zl->addLayout(f2);
    auto* zakladniObal = new QWidget;
    // pridejMrizku puts its grid and buttons on a page only if the page already has a QVBoxLayout,
    // so the layout is created before the call. The same holds for the other pages with grids.
    auto* zo = new QVBoxLayout(zakladniObal);
    zo->addWidget(zakladni);
    zo->addWidget(new QLabel(S("Kontakty a pobočky")));
    GridH033 = pridejMrizku(zakladniObal, firma.H033, {"CKP", "JMENO", "FUNKCE", "TELEFON", "EMAIL", "MISTO"}, "GridH033");
    PageControl2->addTab(zakladniObal, S("Základní"));

    // "Obchodní": terms, codes, accounts, postal address, bank accounts.
    auto* obchodni = new QWidget;
    auto* ol = new QVBoxLayout(obchodni);
    auto* oh = new QHBoxLayout;
    auto* f3 = new QFormLayout;
    // Pairs a code with the field that shows its name: VZTAH is followed by a row with NazevVztah,
    // while MENA has a null name and gets no second row.
    struct KodSNazvem { const char* pole; const char* popis; const char* nazev; };
    for (const KodSNazvem& k : {KodSNazvem{"VZTAH", "Vztah", "NazevVztah"}, KodSNazvem{"STAV", "Stav", "NazevStav"},
                                KodSNazvem{"ZKRATKA", "Zkratka", "NazevZkratka"},
                                KodSNazvem{"KSKLAD", "Konsignační sklad", "NazevKSklad"},
                                KodSNazvem{"KODOZ", "Obchodní zástupce", "NazevOZ"},
                                KodSNazvem{"FORMAUHR", "Forma úhrady", "NazevFUhr"},
                                KodSNazvem{"DP", "Druh pohybu", "NazevDp"}, KodSNazvem{"MENA", "Měna", nullptr},
                                KodSNazvem{"SPLATNOST", "Splatnost", nullptr},
                                KodSNazvem{"DOBADODANI", "Doba dodání", nullptr}}) {
        pridejPole(f3, k.pole, S(k.popis));
        // The code's name from its list, shown beside it and never typed.
        if (k.nazev) pridejPole(f3, k.nazev, QString())->setProperty("tag", 1);
    }
    auto* f4 = new QFormLayout;
    for (const auto& [p, t] : std::initializer_list<std::pair<const char*, const char*>>{
             {"UCETDOD", "Účet dodavatele"}, {"UCETODB", "Účet odběratele"}, {"SMLOUVA", "Smlouva"},
             {"VARSYM", "Variabilní symbol"}, {"KSYM", "Konstantní symbol"}, {"SPECSYM", "Specifický symbol"},
             {"ZALOHAKC", "Limit Kč"}, {"SKONTO", "Skonto"}, {"UROK", "Úrok"}, {"KARTAFIRMY", "Karta firmy"}})
        pridejPole(f4, p, S(t));
    auto* f5 = new QFormLayout;
    for (const auto& [p, t] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ADRNAZEV1", "Poštovní adresa"}, {"ADRNAZEV2", ""}, {"ADRULICE", "Ulice"}, {"ADRMISTO", "Místo"},
             {"ADRPSC", "PSČ"}, {"ADRZEME", "Země"}})
        pridejPole(f5, p, S(t));
    oh->addLayout(f3);
    oh->addLayout(f4);
    oh->addLayout(f5);
    ol->addLayout(oh);
    ol->addWidget(new QLabel(S("Bankovní účty")));
    GridH032 = pridejMrizku(obchodni, firma.H032, {"RADEK", "CISLOUCTU", "SMER", "SIDLOBANKY", "IBAN", "BIC", "MENA"}, "GridH032");
    PageControl2->addTab(obchodni, S("Obchodní"));

    auto* udalosti = new QWidget;
    // The layout belongs to the page through its constructor, so no variable is needed;
    // pridejMrizku finds it through the page.
    new QVBoxLayout(udalosti);
    GridH034 = pridejMrizku(udalosti, firma.H034, {"DATUM", "TYP", "TEXT", "NazevCKP", "TERMIN", "SPLNENO", "STAV"}, "GridH034");
    PageControl2->addTab(udalosti, S("Události"));
    auto* gdpr = new QWidget;
    auto* gl = new QVBoxLayout(gdpr);
    // Left empty here; naplnVolby offers the types and connects the choice.
    ComboTypGDPR = new QComboBox(gdpr);
    ComboTypGDPR->setObjectName(QStringLiteral("TypGDPR"));
    gl->addWidget(ComboTypGDPR);
    GridH131 = pridejMrizku(gdpr, firma.H131, {"TYP", "NAZEV", "DATPLAT", "DATUKON", "DATODV", "Uzivatel"}, "GridH131");
    PageControl2->addTab(gdpr, S("GDPR"));

    // The register look-ups of the detail page.
    auto* tlacitka = new QHBoxLayout;
    // The keys in the captions are handled by keyPressEvent, which clicks these buttons, so mouse
    // and keyboard run the same code.
    btnARES = new QPushButton(S("ARES  (SF7)"), TabList2);
    btnStatus = new QPushButton(S("Status (AF7)"), TabList2);
    btnVIES = new QPushButton(S("VIES   (CF7)"), TabList2);
    for (QPushButton* b : {btnARES, btnStatus, btnVIES}) tlacitka->addWidget(b);
    btnARES->setObjectName(QStringLiteral("btnARES"));
    btnVIES->setObjectName(QStringLiteral("btnVIES"));
    connect(btnARES, &QPushButton::clicked, this, [this] { btnARESClick(); });
    connect(btnVIES, &QPushButton::clicked, this, [this] { btnVIESClick(); });
    btnStatus->setObjectName(QStringLiteral("btnStatus"));
    connect(btnStatus, &QPushButton::clicked, this, [this] { btnStatusClick(); });
    tlacitka->addStretch();
    hlavni->addLayout(tlacitka);
}

// The page of the events of all firms, and the pages that come with other books.
void TFormH32::postavUdalosti()
{
    // Page "Události": the events of all firms, by the filter.
    QWidget* strUdalosti = strUdalosti_;
    auto* ul = new QVBoxLayout(strUdalosti);
    auto* filtr = new QHBoxLayout;
    RadioGroupUdalosti = new QButtonGroup(strUdalosti);
    int i = 0;
    for (const char* t : {"Nesplněné", "Kritické", "Po termínu", "Všechny"}) {
        auto* r = new QRadioButton(S(t), strUdalosti);
        // The button ids run from 0 in the order of the texts and go straight to
        // NastavFiltrUdalosti, so changing the order of the texts changes which filter a button
        // chooses.
        RadioGroupUdalosti->addButton(r, i++);
        filtr->addWidget(r);
    }
    filtr->addStretch();
    ul->addLayout(filtr);
    GridUdalosti = new QTableView(strUdalosti);
    GridUdalosti->setObjectName(QStringLiteral("GridUdalosti"));
    GridUdalosti->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridUdalosti->setContextMenuPolicy(Qt::ActionsContextMenu);
    mnuH034_1 = new QAction(S("Nastavit datum \"Splněno\""), GridUdalosti);
    mnuH034_1->setObjectName(QStringLiteral("mnuH034_1"));
    GridUdalosti->addAction(mnuH034_1);
    connect(mnuH034_1, &QAction::triggered, this, [this] { mnuH034_1Click(); });
    // The grid looks at DatH034 and is read-only; an event is edited in the fields below it, which
    // write to P034.
    auto* mu = new MemTableModel(&DatH034, GridUdalosti);
    mu->setReadOnly(true);
    GridUdalosti->setModel(mu);
    nastavKresleniUdalosti(mu);
    GridUdalosti->horizontalHeader()->setSectionsClickable(true);
    connect(GridUdalosti->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { TitulekUdalostiClick(c); });
    connect(GridUdalosti, &QTableView::doubleClicked, this, [this] { UdalostDvojklik(); });
    ul->addWidget(GridUdalosti);
    auto* fu = new QFormLayout;
    for (const auto& [p, t] : std::initializer_list<std::pair<const char*, const char*>>{
             {"NAZEV", "Firma"}, {"NazevCKP", "Kontakt"}, {"DATUM", "Datum"}, {"TYP", "Typ"}, {"TEXT", "Text"}, {"TERMIN", "Termín"},
             {"SPLNENO", "Splněno"}, {"STAV", "Stav"}, {"POZNAMKA", "Poznámka"}}) {
        auto* e = new QLineEdit(strUdalosti);
        const QString n = QString::fromLatin1(p);
        // The prefix keeps these names apart from those of the detail page: both pages have a
        // NAZEV, here called "UdalostNAZEV".
        e->setObjectName(QStringLiteral("Udalost") + n);
        e->setReadOnly(true);
        fu->addRow(S(t), e);
        // A separate map from pole, because field names repeat between the firm and the event.
        poleUdalosti.insert(n, e);
        e->setProperty("poleAdresare", n);
        e->setProperty("poleUdalosti", true);
        // The contact is chosen from the firm's contacts, never typed.
        if (n == QLatin1String("NazevCKP")) e->setProperty("tag", 1);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this, n](const QString& text) {
            // textEdited comes from typing only, not from setText, so filling the fields by
            // program does not get here. Typing outside an edit or without an open event record is
            // ignored.
            if (!upravy() || P034.state() == MemTable::State::Inactive) return;
            // The first typed character switches the record to editing; a record already being
            // edited or inserted keeps its state.
            if (P034.state() == MemTable::State::Browse) P034.Edit();
            // An emptied edit stores null, not an empty text. This runs after each keystroke, so
            // the text may be unfinished, such as half a date; the conversion error is dropped so
            // that typing can go on.
            try {
                if (text.isEmpty()) P034.FieldByName(n).Clear();
                else P034.FieldByName(n).setAsString(text);
            } catch (const std::exception&) {
            }
        });
        if (n == QLatin1String("NAZEV"))
            connect(e, &QLineEdit::editingFinished, this, [this] {
                // The page test keeps the choice of a firm from starting when the edit loses the
                // focus because the user has moved to another page.
                if (upravy() && PageControl1->currentIndex() == 2) VyberFirmuUdalosti();
            });
    }
    ul->addLayout(fu);
    postavDokumenty(ul);
    connect(RadioGroupUdalosti, &QButtonGroup::idClicked, this, [this](int id) { NastavFiltrUdalosti(id); });
    // idClicked comes from the user's clicks only, so checking the first button here marks it
    // without running the filter.
    RadioGroupUdalosti->button(0)->setChecked(true);
    connect(mu, &MemTableModel::currentRowChanged, this, [this] {
        // During an edit the fields below keep the event being edited, even if the current row of
        // the model changes.
        if (!upravy()) NactiUdalost();
    });
    // The selection model comes into being with setModel, so this has to follow it; a later
    // setModel would need the connection again.
    connect(GridUdalosti->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                // Grid rows count from 0 and records from 1: clicking row 4 makes record 5
                // current.
                if (i.isValid() && !upravy()) DatH034.setRecNo(i.row() + 1);
            });
}

// The countries and the GDPR processing types offered, and the edits that change the firm.
void TFormH32::naplnVolby()
{
    // The countries; the change of the country fills its code.
    for (const auto& [zeme, kod] : sluzba.Zeme()) ComboZeme->addItem(zeme, kod);
    // Connected after the countries were added, because the first item added becomes the current
    // one and would otherwise call the handler.
    connect(ComboZeme, &QComboBox::currentTextChanged, this, [this](const QString& zeme) {
        // A country set while a firm is being displayed must not count as a change made by the
        // user.
        if (!upravy() || zobrazuji_) return;
        MemTable& h = firma.H031;
        // The table accepts values only while it is being edited, so a record that is just being
        // browsed is switched first. Name and code are then written together, so that they stay in
        // step.
        if (h.state() == MemTable::State::Browse) h.Edit();
        h.FieldByName(QStringLiteral("ZEME")).setAsString(zeme);
        h.FieldByName(QStringLiteral("KODZEME")).setAsString(ComboZeme->currentData().toString());
        zmeny.H031 = true;
    });
    ComboTypGDPR->addItems(sluzba.TypyGDPR());
    if (ComboTypGDPR->count() > 0) ComboTypGDPR->setCurrentIndex(0);
    // textActivated is sent for the user's choice only, so the preselection of the first type
    // above does not call TypGDPRZmenen.
    connect(ComboTypGDPR, &QComboBox::textActivated, this, [this](const QString& typ) { TypGDPRZmenen(typ); });
    // Only the flag is set here; the box is not copied into the table at this point.
    connect(CheckSifrovat, &QCheckBox::toggled, this, [this] {
        if (upravy() && !zobrazuji_) zmeny.H031 = true;
    });
    connect(MemoPoznamka, &QPlainTextEdit::textChanged, this, [this] {
        if (upravy() && !zobrazuji_) polePrevzato(QStringLiteral("POZNAMKA"), MemoPoznamka->toPlainText());
    });
}

TFormH32::~TFormH32() = default;

// Makes one edit for a field of the firm and registers it in pole. It starts read-only. Its text
// goes to polePrevzato with each keystroke and is checked by KontrolaPole when the user leaves it.
// The popis may be empty for a row without a caption.
QLineEdit* TFormH32::pridejPole(QFormLayout* l, const char* nazevPole, const QString& popis, int sirka)
{
    auto* e = new QLineEdit;
    const QString n = QString::fromLatin1(nazevPole);
    e->setObjectName(n);
    e->setReadOnly(true);
    // A width given by the caller wins; otherwise the size from the definition of H031 limits the
    // input. Fields that H031 lacks or that have no size stay unlimited.
    if (sirka > 0) e->setMaxLength(sirka);
    else if (firma.H031.hasField(n) && firma.H031.FieldByName(n).def().size > 0)
        e->setMaxLength(firma.H031.FieldByName(n).def().size);
    l->addRow(popis, e);
    pole.insert(n, e);
    e->setProperty("poleAdresare", n.toUpper());
    e->installEventFilter(this);
    connect(e, &QLineEdit::textEdited, this, [this, n](const QString& t) { polePrevzato(n, t); });
    connect(e, &QLineEdit::editingFinished, this, [this, n, e] {
        if (!upravy()) return;
        // Tells KontrolaPole whether the user typed anything since the last check, so merely
        // passing through an edit can be told from a change. Clearing the modified mark starts the
        // next round.
        zmenenoPole_ = e->isModified();
        e->setModified(false);
        KontrolaPole(n);
        // Set back to true so that KontrolaPole called from anywhere else treats the field as
        // changed.
        zmenenoPole_ = true;
    });
    return e;
}

// Binds a grid to one detail table, with its model, delegate and the "+" and "-" buttons. The
// handlers keep a reference to the table, so the table has to live as long as the grid; both the
// tables and the form's widgets belong to this form.
QTableView* TFormH32::pridejMrizku(QWidget* stranka, MemTable& t, const QStringList& sloupce, const QString& nazev)
{
    auto* g = new QTableView(stranka);
    g->setObjectName(nazev);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    auto* m = new ModelDetailu(&t, g);
    m->setColumns(sloupce);
    for (const QString& pole : sloupce) {
        const QString titulek = TitulekSloupce(pole);
        // The title is stored in the table's own field definition, so it holds for whatever else
        // shows that table's labels.
        if (!titulek.isEmpty() && t.hasField(pole)) t.fieldDef(t.fieldIndex(pole)).displayLabel = titulek;
    }
    // Starts read-only; while it is so, pridejRadek refuses to append.
    m->setReadOnly(true);
    g->setModel(m);
    g->setItemDelegate(new DelegatDetailu(g));
    // A row appended or dropped changes the rows the grid shows.
    t.AfterInsert = [m](MemTable&) { m->obnov(); };
    t.AfterCancel = [m](MemTable&) { m->obnov(); };
    // Runs the field check of the detail table after a cell has been changed, with the name of the
    // changed field.
    m->poZmene = [this, &t](const QString& p) { KontrolaPoleDetailu(t, p); };
    // Leaving the row being appended posts it, as moving off a row of a grid does.
    connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [m](const QModelIndex& i) {
        // An invalid index means that there is no current row, for instance after the model was
        // reset, and must not be taken for leaving the row.
        if (i.isValid()) m->opustRadek(i.row());
    });
    auto* radek = new QHBoxLayout;
    auto* plus = new QPushButton(QStringLiteral("+"), stranka);
    auto* minus = new QPushButton(QStringLiteral("-"), stranka);
    plus->setObjectName(nazev + QStringLiteral("Pridat"));
    minus->setObjectName(nazev + QStringLiteral("Zrusit"));
    connect(plus, &QPushButton::clicked, this, [this, &t, g, m] { pridejRadek(t, g, m); });
    connect(minus, &QPushButton::clicked, this, [&t, m] {
        // A row still being appended was never stored, so it is cancelled; an existing one is
        // deleted and passes the rights check in BeforeDelete.
        if (m->radekNovehoZaznamu() >= 0) t.Cancel();
        else if (!t.IsEmpty()) t.Delete();
    });
    radek->addWidget(plus);
    radek->addWidget(minus);
    radek->addStretch();
    // On a page without a QVBoxLayout the grid and its buttons are created but not placed.
    if (auto* l = qobject_cast<QVBoxLayout*>(stranka->layout())) {
        l->addLayout(radek);
        l->addWidget(g);
    }
    return g;
}

// "+" of a detail grid: a new row, typed from the bank's name of an account or
// the name of a contact (the first column otherwise).
void TFormH32::pridejRadek(MemTable& t, QTableView* g, ModelDetailu* m)
{
    if (m->isReadOnly()) return;
    // A row still being appended is finished first; -1 is no row of the grid, so it counts as
    // leaving the new one. If its required value is missing, BeforePost drops it with a warning.
    if (m->radekNovehoZaznamu() >= 0) m->opustRadek(-1);
    const QString prvni = t.tableName == QLatin1String("H032")   ? QStringLiteral("SIDLOBANKY")
                          : t.tableName == QLatin1String("H033") ? QStringLiteral("JMENO")
                                                                  : m->fieldName(0);
    g->setFocus();
    try {
        t.Append();
    } catch (const MemTableError&) {
        return;   // refused by the table's right check, which said so
    }
    const int r = m->radekNovehoZaznamu();
    // columnOf() can give a negative number for a column that the grid does not have; the cursor
    // then goes to the first column.
    const int c = qMax(m->columnOf(prvni), 0);
    if (r >= 0) g->setCurrentIndex(m->index(r, c));
}

// The rights, defaults and required values of the detail tables, and their change flags.
void TFormH32::nastavUdalostiTabulek()
{
    // These two lists and kDetaily run in parallel; index 2, for example, means H034, its flag and
    // its messages.
    MemTable* tabulky[] = {&firma.H032, &firma.H033, &firma.H034, &firma.H131};
    bool* priznaky[] = {&zmeny.H032, &zmeny.H033, &zmeny.H034, &zmeny.H131};
    for (int i = 0; i < 4; ++i) {
        MemTable& t = *tabulky[i];
        const Detail& d = kDetaily[i];
        // A pointer to the form's flag, so the handlers below set the flag itself. The texts in d
        // are copied into each handler, which outlives this loop.
        bool* zmena = priznaky[i];
        const QString tab = QLatin1String(d.tabulka);
        t.BeforeInsert = [this, d](MemTable&) {
            // Rows put in by the program while a firm is loading pass without a question to the
            // rights; the same test opens the edit and delete handlers.
            if (nacitani_) return;
            // Outside an edit the insertion is stopped silently. During an edit a missing right is
            // also explained to the user. Abort leaves by an exception, which pridejRadek catches
            // around Append.
            if (!upravy() || !pravo(d.tabulka, "F2")) {
                if (upravy()) ui::ShowMessage(S(d.zapis));
                MemTable::Abort();
            }
        };
        t.BeforeEdit = [this, d](MemTable&) {
            if (nacitani_) return;
            if (!upravy() || !pravo(d.tabulka, "F9")) {
                if (upravy()) ui::ShowMessage(S(d.oprava));
                MemTable::Abort();
            }
        };
        t.BeforeDelete = [this, d](MemTable&) {
            if (nacitani_) return;
            if (!upravy() || !pravo(d.tabulka, "FX")) {
                if (upravy()) ui::ShowMessage(S(d.mazani));
                MemTable::Abort();
            }
        };
        // A row without its required value is not kept; the user is told so.
        t.BeforePost = [this, d, tab](MemTable& m) {
            if (!chybiHodnota(m, tab)) return;
            if (!nacitani_) ui::WarningBox(S(d.bezHodnoty));
            // The row is first cancelled and then Abort ends the post, which would otherwise go on
            // with a row that is no longer there. While loading, such a row is dropped without a
            // warning.
            m.Cancel();
            MemTable::Abort();
        };
        // Set only after the table has accepted the row, so a cancelled or refused row does not
        // mark the table as changed.
        t.AfterPost = [zmena](MemTable&) { *zmena = true; };
        t.AfterDelete = [zmena](MemTable&) { *zmena = true; };
    }
    firma.H032.OnNewRecord = [this](MemTable& t) {
        if (nacitani_) return;
        t.FieldByName(QStringLiteral("RADEK")).setAsInteger(t.RecordCount() + 1);
    };
    firma.H033.OnNewRecord = [this](MemTable& t) {
        if (nacitani_) return;
        // The next number after the contacts stored for the firm.
        const int ckp = sluzba.PosledniKontakt(firma.H031.FieldByName(QStringLiteral("CISLO")).AsInteger());
        t.FieldByName(QStringLiteral("CKP")).setAsInteger(ckp > 0 ? ckp + 1 : t.RecordCount() + 1);
        t.FieldByName(QStringLiteral("CU")).setAsInteger(TH002.CU);
    };
    firma.H034.OnNewRecord = [this](MemTable& t) {
        if (nacitani_) return;
        t.FieldByName(QStringLiteral("CU")).setAsInteger(TH002.CU);
        // Ties the event to the firm on the detail page, whose number must therefore already be in
        // H031 when the row is added.
        t.FieldByName(QStringLiteral("CISLO")).setAsInteger(firma.H031.FieldByName(QStringLiteral("CISLO")).AsInteger());
        t.FieldByName(QStringLiteral("CKP")).setAsInteger(0);
    };
    firma.H131.OnNewRecord = [this](MemTable& t) {
        if (nacitani_) return;
        // A new record is valid from today and carries the current user and the time of writing;
        // the reason stays empty, and BeforePost does not let the row through without it.
        t.FieldByName(QStringLiteral("DATPLAT")).setAsDate(programtime::today());
        t.FieldByName(QStringLiteral("CU")).setAsInteger(TH002.CU);
        t.FieldByName(QStringLiteral("Uzivatel")).setAsString(TH002.Uzivatel.str());
        t.FieldByName(QStringLiteral("DATZAPIS")).setAsDateTime(programtime::now());
    };
}

// The issued invoice under the cursor of the lower tab of the firm's issued
// invoices, printed in preview, one copy.
void TFormH32::tiskFakturyVariantou()
{
    const int n = TabControlH1 ? TabControlH1->currentIndex() : 0;
    // Tab 0 has no query, so the variants are used from index 1 up to and including PocTbl2. Tabs
    // over another table than H023 have no invoice to print.
    if (n <= 0 || n > PocTbl2 || TableQ2[n].TableName.compare(QLatin1String("H023"), Qt::CaseInsensitive) != 0) return;
    // The query may be closed or empty; current() is then negative, and there is no row to read
    // the invoice number from.
    if (!pFIBDataSet2 || !pFIBDataSet2->Active() || pFIBDataSet2->current() < 0) return;
    const QString faktura = pFIBDataSet2->FieldText(QStringLiteral("FAKTURA")).trimmed();
    if (!faktura.isEmpty() && tiskyadresare::TiskFakturyVydane()) tiskyadresare::TiskFakturyVydane()(faktura, 21, 1);
}

void TFormH32::keyPressEvent(QKeyEvent* e)
{
    // Keeps only the three modifiers of interest, so that another one, such as that of the numeric
    // keypad, does not spoil the exact comparisons below.
    const auto mod = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Plain F7 is left to the base class. With a modifier the key ends here, even for a
    // combination such as Ctrl+Shift that matches none of the buttons.
    if (e->key() == Qt::Key_F7 && mod != Qt::NoModifier) {
        // The buttons exist only after this call, and F7 can be pressed before the detail page has
        // ever been shown.
        pripravDetail();
        // Leaving the name or the company ID first runs its field check.
        if (mod == Qt::ShiftModifier && upravy() && QApplication::focusWidget()) {
            // The property holds the field name in capitals as pridejPole set it. Moving the focus
            // on sends editingFinished, which runs KontrolaPole before the look-up starts.
            const QString p = QApplication::focusWidget()->property("poleAdresare").toString();
            if (p == QLatin1String("NAZEV") || p == QLatin1String("ICO") || p == QLatin1String("NAZEV1"))
                QApplication::focusWidget()->nextInFocusChain()->setFocus();
        }
        // click() does nothing on a disabled button, so the key obeys the same state as the mouse.
        if (mod == Qt::ShiftModifier) btnARES->click();
        else if (mod == Qt::AltModifier) btnStatus->click();
        else if (mod == Qt::ControlModifier) btnVIES->click();
        return;
    }
    // Applies to the list and the detail page, indexes 0 and 1; on the other pages F8 goes to the
    // base class.
    if (e->key() == Qt::Key_F8 && mod == Qt::NoModifier && PageControl1->currentIndex() <= 1) {
        btnInfoClick();
        return;
    }
    // Marks an event on the events page. During an edit Insert goes on to the base class.
    if (e->key() == Qt::Key_Insert && mod == Qt::NoModifier && PageControl1->currentIndex() == 2 && !upravy()) {
        OznacUdalost();
        return;
    }
    // There is no return here, so the base class also receives Shift+F6 after the invoice has been
    // handled.
    if (e->key() == Qt::Key_F6 && mod == Qt::ShiftModifier && PageControl1->currentIndex() == 0) tiskFakturyVariantou();
    TFormH90::keyPressEvent(e);
}
