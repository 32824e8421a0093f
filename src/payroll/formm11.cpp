/*
 * Shows and edits the employee records of M020 beside their list. One field table, definice(),
 * drives the window: postavStranky makes a widget for each of its rows and files it by column
 * name, and the later methods find, fill, read and lock the fields through those maps. While
 * browsing, a change of the list row loads the employee into `zamestnanec_` and `zaznam_`, and
 * ukaz, nactiDetaily and ukazOdvozene display it. StartPorizeni prepares and unlocks the fields
 * for a new or corrected record, and StartProhlizeni locks them and reads the record again. In the
 * compact view (`vzhled_M020` = 1) the record is never loaded by browsing.
 */
#include "payroll/formm11.h"
#include "payroll/formm11_p.h"
#include <QAction>
#include <QMenu>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include "books/formc01.h"
#include "books/popisknihy.h"
#include "books/vyber.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/secrets.h"
#include "books/seznamknihy.h"
#include "payroll/evlrozeslani.h"
#include "payroll/formmd1.h"
#include "payroll/formmd5.h"
#include "payroll/formmdf.h"
#include "payroll/formmd2.h"
#include "payroll/tiskmezd.h"
#include "payroll/tiskymezdokna.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/startup/formh02.h"

// Each row gives the column, the caption, the page (0 to 2), the kind of field, the choices as
// "code|text" pairs split by semicolons, and for a Volba the column filed in `dalsi_`. The order
// of rows is the order on the page. The table is built at the first call and shared by all
// windows. A column added here gets its widget, its display and its locking without further code.
const std::vector<TFormM11::Def>& TFormM11::definice()
{
    // The stored codes are N and A; NE and ANO are only what the user sees.
    static const char* kAN = "N|NE;A|ANO";
    static const std::vector<Def> d = {
        {"CPRACOV", " Číslo ", 0, Druh::Cislo},
        {"CISOSOBY", "Číslo osoby", 0, Druh::Cislo},
        {"PRIJMENI", "Příjmení", 0, Druh::Text},
        {"JMENO", "Jméno", 0, Druh::Text},
        {"TITUL", "Titul", 0, Druh::Text},
        {"TITUL2", "Titul (za jm.)", 0, Druh::Text},
        {"RODNEJMENO", "Rodné jméno", 0, Druh::Text},
        {"RODCIS", " Rodné číslo", 0, Druh::Text},
        {"DATNAR", "Datum narození", 0, Druh::Datum},
        {"POHLAVI", "Pohlaví", 0, Druh::Volba, "M|Muž;Ž|Žena;0|Nezjištěno", "ULICE"},
        {"STAV", "Stav", 0, Druh::Volba, "1|Svobodný (á);2|Ženatý (vdaná);4|Rozvedený (á);5|Ovdovělý(á)", "ULICE"},
        {"ULICE", "Ulice", 0, Druh::Text},
        {"CP", "Č.p.", 0, Druh::Text},
        {"MESTO", "Město", 0, Druh::Text},
        {"PSC", "PSČ", 0, Druh::Text},
        {"STAT", "Stát", 0, Druh::Text},
        // the electronic payslips: the address, the consent and the PDF's password (kept sealed, never shown)
        {"EMAIL1", "E-mail", 0, Druh::Text},
        {"EVLZASILAT", "Elektronický výplatní lístek", 0, Druh::Volba, kAN, "EVLHESLO"},
        {"EVLHESLO", "Heslo PDF výplatního lístku", 0, Druh::Text},
        {"DRPRACPOM", "Druh prac. poměru", 0, Druh::Text},
        {"DRUHVD", "Druh činnosti", 0, Druh::Seznam,
         "1|1 Pracovní poměr;A|A Dohoda o pracovní činnosti;T|T Dohoda o provedení práce;2|2 Druhý    souběžný PP;"
         "3|3 Třetí      souběžný PP;4|4 Čtrvtý   souběžný PP;5|5 Páty      souběžný PP;6|6 Šestý    souběžný PP;"
         "7|7 Sedmý  souběžný PP;8|8 Osmý    souběžný PP;9|9 Deváty souběžný PP;B|B Druhá dohoda o pracovní činnosti;"
         "C|C Třetí dohoda o provedení práce;D|D Čtrvtá dohoda o provedení práce;E|E Pátá  dohoda o provedení práce;"
         "F|F Šestá  dohoda o provedení práce;G|G Sedmá  dohoda o provedení práce;H|H Osmá  dohoda o provedení práce;"
         "I|I Devátá  dohoda o provedení práce;J|J Desátá (a další)  dohoda o provedení práce;"
         "U|U Druhá dohoda o provedení práce;V|V Třetí dohoda o provedení práce;W|W Čtvrtá dohoda o provedení práce;"
         "X|X Pátá dohoda o provedení práce;Y|Y Šestá dohoda o provedení práce;Z|Z Sedmá dohoda o provedení práce;"
         "K|K Dobrovolný pracovník pečovatelské služby;L|L Domácký zaměstnanec;M|M Pěstouni ve zvláštních případech;"
         "N|N Smluvní zaměstnanec;O|O Člen družstva;Q|Q Členové kolektivních orgánů právnické osoby;P|P Prokurista;"
         "R|R Likvidátor;S|S Společník"},
        {"UVAZEK", "Úvazek", 0, Druh::Castka},
        {"DATNAST", "Datum nástupu", 0, Druh::Datum},
        {"DATZKUSDO", "Zkušební doba do", 0, Druh::Datum},
        {"DATUKON", "Datum ukončení", 0, Druh::Datum},
        {"DUVODVYP", "Důvod ukončení", 0, Druh::Text},
        {"TRIDAISP", "Klasifikace", 0, Druh::Text},
        {"PROFESE", "Funkce", 0, Druh::Text},
        {"DOBAURC", "Doba určitá", 0, Druh::Volba, kAN, "UVAZEK"},
        {"DATPREDUK", "DatumDo", 0, Druh::Datum},
        {"STRED", "Středisko", 0, Druh::Text},
        {"ANAL", "Analytika", 0, Druh::Text},
        {"VYKON", "Výkon", 0, Druh::Text},
        {"ZAKAZKA", "Zakázka", 0, Druh::Text},
        {"TRIDA", "Skupina prací", 0, Druh::Text},
        {"SK", "Stupeň", 0, Druh::Text},
        {"TYPVYPL", "Výplata", 0, Druh::Volba, "0|Hotově;1|Na účet", "BACISLO"},
        {"BACISLO", "Účet", 0, Druh::Text},
        {"BASMER", "Banka", 0, Druh::Text},
        {"VARSYM", "Var. symbol", 0, Druh::Text},
        {"KONSYM", "Konst. symbol", 0, Druh::Text},
        {"SPOL", "Společník", 0, Druh::Volba, kAN, "ODBORY"},
        {"ODBORY", "Odbory", 0, Druh::Volba, "0|Nečlen;1|Procento HM;2|Udržovací poplatek", "DANPROH"},
        {"DANPROH", "Prohlášení k dani", 0, Druh::Volba, kAN, ""},
        {"MESMZDA", "Měsíční mzda", 1, Druh::Castka},
        {"HODSAZBA", "Hodinová mzda", 1, Druh::Castka},
        {"OSOBNI1", "Osobní ohodnocení", 1, Druh::Castka},
        {"DOVNAROK", "Dovolená nárok", 1, Druh::Castka},
        {"DOVDODAT", "Dovolená dodatková", 1, Druh::Castka},
        {"DOVZUSTMR", "Zůstatek min. roku", 1, Druh::Castka},
        {"DOVCERP", "Čerpáno", 1, Druh::Castka},
        // the bonuses a quarter's average takes from another quarter (to add) or leaves to one (to take away)
        {"P01", "Prémie přičíst 1. čtvrtletí", 1, Druh::Castka},
        {"O01", "Prémie odečíst 1. čtvrtletí", 1, Druh::Castka},
        {"P02", "Prémie přičíst 2. čtvrtletí", 1, Druh::Castka},
        {"O02", "Prémie odečíst 2. čtvrtletí", 1, Druh::Castka},
        {"P03", "Prémie přičíst 3. čtvrtletí", 1, Druh::Castka},
        {"O03", "Prémie odečíst 3. čtvrtletí", 1, Druh::Castka},
        {"P04", "Prémie přičíst 4. čtvrtletí", 1, Druh::Castka},
        {"O04", "Prémie odečíst 4. čtvrtletí", 1, Druh::Castka},
        {"HZS", "Hasič, záchranář", 1, Druh::Volba, kAN, "SLEVASP"},
        {"SLEVASP", "Sleva na sociálním pojištění", 1, Druh::Volba, kAN, ""},
        // the dates the notice of the discount to the social-security office states
        {"SLEVASPOD", "Sleva na SP od", 1, Druh::Datum},
        {"SLEVASPDO", "Sleva na SP do", 1, Druh::Datum},
        {"DUCHSPOR", "Důchodové spoření", 1, Druh::Volba, "0|NE;1|2.pilíř", "ZSD"},
        {"ZSD", "Poplatník", 1, Druh::Volba, kAN, "STUDENTD"},
        {"STUDENTD", "Student", 1, Druh::Volba, kAN, "INVALIDITA"},
        {"INVALIDITA", "Invalida", 1, Druh::Volba, "0|Není;1|1.+2.stupně;2|3.stupně;3|ZTP/P", "ZDRAVPOJ"},
        {"ZDRAVPOJ", "Zdravotní pojišťovna", 1, Druh::Text},
        {"VYMZZP", "Vyměřovací základ ZP", 1, Druh::Volba,
         "00|Nesleduje se-kontrola MM;01|Nesleduje se-bez kontroly;04|Výpočet ZP ručně;05|ZP do MM platí zaměstnanec;"
         "06|Plátcem ZP stát;07|ZP do MM platí firma", "CPRACOVX"},
        {"CPRACOVX", "Daň pro více pracovníků 1", 1, Druh::Cislo},
        {"CPRACOVXX", "Daň pro více pracovníků 2", 1, Druh::Cislo},
        {"DANX", "Společná daň", 1, Druh::Volba, kAN, "HODSAZBA"},
        // the employee's contract with the pension company, named in the company's contribution file
        {"CSMLOUVY", "Číslo smlouvy PP", 1, Druh::Text},
        {"DUCHOD", "Důchod", 2, Druh::Seznam,
         "0|0 Nepobírá;1|1 Starobní;2|2 Invalidní 3.stupně;8|8 Invalidní 1.nebo 2.stupně;A|A Cizí char.starobního;"
         "B|B Cizí char. Invalidního 3.stupně;C|C Cizí char. 1.nebo 2.stupně"},
        {"DUCHODOD", "Důchod od", 2, Druh::Datum},
        {"VYDP", "Předpokládaný výdělek", 2, Druh::Castka},
        {"DETIZ", "Počet dětí", 2, Druh::Cislo},
        {"VZDELANI", "Vzdělání", 2, Druh::Volba,
         "A|A Bez vzdělání;B|B Neúplné základní;C|C Základní ;D|D Nižší Střední;E|E Nižší střední odborné;"
         "H|H Střední odborné s výučním listem;J|J Střední nebo střední odborné bez maturity i výučního listu;"
         "K|K Úplné střední všeobecné;L|L Úplné střední odborné s vyučením i maturitou ;"
         "M|M Úplné střední odborné s maturitou (bez vyučení);N|N Vyšší odborné;R|R Bakalářské;T|T Vysokoškolské ",
         "VEDOUCI"},
        {"VEDOUCI", "Vedoucí", 2, Druh::Volba, kAN, "TELEFON2"},
        {"TELEFON2", "Telefon 2", 2, Druh::Text},
        {"EMAIL2", "E-mail 2", 2, Druh::Text},
    };
    return d;
}

TFormM11::TFormM11(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormM11"));
    Tabulka = "M020";
    // Who may see the employees' personal data is a named right of the book,
    // not a user code: without it the user browses the list and prints only.
    vzhled_M020 = FormH02 && !FormH02->PravoTab(QStringLiteral("M020"), QStringLiteral("OS")) ? 1 : 2;
    zahlaviTisku = QStringLiteral("Personalistika - tiskové sestavy");
    // The pages are built before currentChanged is connected below, so a row change finds the
    // fields and labels in place.
    postavStranky();
    if (vzhled_M020 == 2) {
        // The list and the record side by side on one page: the record's own
        // pages beside the list, the base's list and detail tabs hidden. A
        // person number from a series needs the wider list.
        sirkaVzhledu2 = TM001.KnihaCisOsob > 0 ? 350 : 250;
        // View 2 moves TabList2 from one tab widget to the other. removeTab only takes the page
        // out and does not delete it, so the same widget can be added again. Both tab bars are
        // then hidden, as the list and the record are visible together.
        NastavVzhled(2);
        PageControl1->removeTab(PageControl1->indexOf(TabList2));
        PageControlM1->addTab(TabList2, Tm11("Pracovník"));
        PageControlM1->tabBar()->hide();
        PageControl1->tabBar()->hide();
    }
    // The record follows the list while the user browses.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        // A row change during an entry must not load another employee over the typed values, hence
        // the test of `bF2` and `bF9`.
        if (!bF2 && !bF9 && vzhled_M020 == 2) nactiAktualni();
    });
}

// Builds the record's pages in an order the last step depends on: povolEditaci goes through
// `pole_` and uses btnDeti and btnSrazky, so the fields and the buttons must exist by then.
void TFormM11::postavStranky()
{
    auto* hlavni = new QVBoxLayout(TabList2);
    LabelPracovnik = new QLabel(TabList2);
    LabelPracovnik->setObjectName(QStringLiteral("LabelPracovnik"));
    hlavni->addWidget(LabelPracovnik);
    auto* ukon = new QHBoxLayout;
    rbVsichni = new QRadioButton(Tm11("Všechny"), TabList2);
    rbBezUkonceni = new QRadioButton(Tm11("Bez ukončení"), TabList2);
    rbUkonceniRok = new QRadioButton(Tm11("Ukončení rok"), TabList2);
    for (QRadioButton* r : {rbVsichni, rbBezUkonceni, rbUkonceniRok}) {
        ukon->addWidget(r);
        // `clicked` comes from the user only; the setChecked below does not send it, so the list
        // is not filtered or reopened while the window is still being built.
        connect(r, &QRadioButton::clicked, this, [this] { RadioGroupUkonClick(); });
    }
    rbBezUkonceni->setChecked(true);
    hlavni->addLayout(ukon);
    PageControlZ = new QTabWidget(TabList2);
    PageControlZ->setObjectName(QStringLiteral("PageControlZ"));
    hlavni->addWidget(PageControlZ);
    // Indexed by the page number of a field definition, so a row of definice() must keep its page
    // between 0 and 2.
    QFormLayout* formy[3];
    for (int i = 0; i < 3; ++i) {
        auto* w = new QWidget(PageControlZ);
        formy[i] = new QFormLayout;
        auto* v = new QVBoxLayout(w);
        v->addLayout(formy[i]);
        PageControlZ->addTab(w, i == 0 ? Tm11("Zaměstnanec") : i == 1 ? Tm11("Mzda") : Tm11("Další údaje"));
    }
    // The names of the codes stand beside their fields.
    const QMap<QString, QLabel**> nazvy = {
        {QStringLiteral("DRPRACPOM"), &LabelDrPracPom}, {QStringLiteral("ZDRAVPOJ"), &LabelZdravPoj},
        {QStringLiteral("DUVODVYP"), &LabelDuvodVyp},   {QStringLiteral("TRIDAISP"), &LabelTridaIsp},
        {QStringLiteral("STRED"), &LabelStred},         {QStringLiteral("ANAL"), &LabelAnal},
        {QStringLiteral("VYKON"), &LabelVykon},         {QStringLiteral("ZAKAZKA"), &LabelZakazka},
        {QStringLiteral("SK"), &LabelTrida}};
    // The name of the work class stands beside SK, not TRIDA, because it is found by both codes
    // together.
    for (const Def& d : definice()) {
        const QString sl = QString::fromLatin1(d.sloupec);
        QWidget* w;
        if (d.druh == Druh::Volba || d.druh == Druh::Seznam) {
            auto* c = new QComboBox;
            // Splits the choices: "N|NE;A|ANO" gives the item NE with the data N and the item ANO
            // with the data A. The data is what hodnotaText returns and nastavText searches for.
            // Everything after the first bar is the caption.
            for (const QString& v : QString::fromUtf8(d.volby).split(QLatin1Char(';')))
                c->addItem(v.section(QLatin1Char('|'), 1), v.section(QLatin1Char('|'), 0, 0));
            // Adding the first item to an empty combo box selects it. Without this reset, a field
            // nobody has filled would look as if its first choice had been made.
            c->setCurrentIndex(-1);
            // `activated` is sent for the user's pick only, so showing a record through nastavText
            // does not run volbaVybrana. A Seznam field has no such step.
            if (d.druh == Druh::Volba) connect(c, &QComboBox::activated, this, [this, sl] { volbaVybrana(sl); });
            w = c;
        } else {
            w = new QLineEdit;
        }
        w->setObjectName(QStringLiteral("DBEdit") + sl);
        w->installEventFilter(this);
        // For a column without a name label the map returns a null pointer, and the field gets a
        // plain row. Otherwise the new label is stored through the pointer into the window's
        // member.
        if (QLabel** l = nazvy.value(sl)) {
            *l = new QLabel;
            (*l)->setObjectName(QStringLiteral("Label") + sl);
            auto* radek = new QHBoxLayout;
            radek->addWidget(w);
            radek->addWidget(*l, 1);
            formy[d.stranka]->addRow(Tm11(d.popis), radek);
        } else {
            formy[d.stranka]->addRow(Tm11(d.popis), w);
        }
        // From here on a field is known by its column name alone: `pole_` gives its widget,
        // `druhy_` the kind by which ukaz formats its value.
        pole_.insert(sl, w);
        druhy_.insert(sl, d.druh);
        // A null pointer means no entry at all, while an empty text is stored as an entry that
        // names no column.
        if (d.dalsi) dalsi_.insert(sl, QLatin1String(d.dalsi));
    }
    if (auto* h = qobject_cast<QLineEdit*>(pole_.value(QStringLiteral("EVLHESLO")))) h->setEchoMode(QLineEdit::Password);
    const auto popisek = [](QFormLayout* f, const QString& text, const char* jmeno) {
        auto* l = new QLabel;
        l->setObjectName(QLatin1String(jmeno));
        f->addRow(text, l);
        return l;
    };
    // These rows only display computed values. They are not entered in `pole_`, so locking and
    // reading the fields pass them by.
    LabelDovNarok = popisek(formy[1], Tm11("Dov.Nárok"), "LabelDovNarok");
    LabelDovZbyva = popisek(formy[1], Tm11("Dov.zbývá"), "LabelDovZbyva");
    LabelSlevaPoplatnik = popisek(formy[1], Tm11("Sleva poplatník"), "LabelSlevaPoplatnik");
    LabelSlevaDeti = popisek(formy[1], Tm11("Sleva děti"), "LabelSlevaDeti");
    LabelSlevaStudent = popisek(formy[1], Tm11("Sleva student"), "LabelSlevaStudent");
    LabelSlevaInvalida = popisek(formy[1], Tm11("Sleva invalida"), "LabelSlevaInvalida");

    // The children and the standing deductions held for the record's write;
    // they are edited in their dialog (payroll/formmd1.h), never on the pages.
    const auto pamet = [this](const char* jmeno, const auto& sloupce, int n) {
        // The grid is a hidden store without a place in any layout, its parent being the window
        // itself. In each column definition the second text is the heading and the first the name
        // of the value, which nactiDetaily uses.
        auto* t = new QTableWidget(0, n, this);
        t->setObjectName(QLatin1String(jmeno));
        QStringList hl;
        for (int i = 0; i < n; ++i) hl << Tm11(sloupce[i][1]);
        t->setHorizontalHeaderLabels(hl);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->hide();
        return t;
    };
    // The number of columns must agree with the one nactiDetaily passes for the same list.
    GridDeti = pamet("GridDeti", kDetiM11, 6);
    GridSrazky = pamet("GridSrazky", kSrazkyM11, 6);
    LabelSrazky = popisek(formy[1], Tm11("Srážky"), "LabelSrazky");

    auto* tl = new QHBoxLayout;
    postavTlacitka(tl);
    hlavni->addLayout(tl);
    povolEditaci(false);
}

// The employee's tools below the pages and in the action menu.
void TFormM11::postavTlacitka(QHBoxLayout* tl)
{
    btnDeti = ui::Tlacitko(TabList2, tl, QStringLiteral("btnDeti"), Tm11("Děti"));
    btnSrazky = ui::Tlacitko(TabList2, tl, QStringLiteral("btnSrazky"), Tm11("Srážky"));
    btnFoto = ui::Tlacitko(TabList2, tl, QStringLiteral("btnFoto"), Tm11("FOTO"));
    btnPrumery = ui::Tlacitko(TabList2, tl, QStringLiteral("btnPrumery"), Tm11("Průměry"));
    btnVypocet13plat = ui::Tlacitko(TabList2, tl, QStringLiteral("btnVypocet13plat"), Tm11("Výpoč.13.platu"));
    connect(btnVypocet13plat, &QPushButton::clicked, this, [this] { btnVypocet13platClick(); });
    mnuF8_89 = MenuF8->addAction(Tm11("Vytvořit heslo pro elektronické výplatní pásky"));
    mnuF8_89->setObjectName(QStringLiteral("mnuF8_89"));
    connect(mnuF8_89, &QAction::triggered, this, [this] { mnuF8_89Click(); });
    postavNastroje();
    btnVymery = ui::Tlacitko(TabList2, tl, QStringLiteral("btnVymery"), Tm11("Mzdové výměry"));
    connect(btnVymery, &QPushButton::clicked, this, [this] {
        // aktualniCislo gives 0 when no row is current, so an empty list stops here with a message
        // and the dialog never gets a number that belongs to nobody.
        if (aktualniCislo() <= 0) {
            ui::ShowMessage(Tm11("Není vybrán pracovník !"));
            return;
        }
        // the assessments change the employee's wage: only for those who may correct the records
        if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
            ui::ShowMessage(Tm11("Nemáte oprávnění pro opravy !"));
            return;
        }
        TFormMDF d(aktualniCislo(), this);
        SpustDialog(d);
    });
    connect(btnDeti, &QPushButton::clicked, this, [this] { btnDetiClick(); });
    connect(btnSrazky, &QPushButton::clicked, this, [this] { btnSrazkyClick(); });
    connect(btnPrumery, &QPushButton::clicked, this, [this] {
        TFormMD5 d(this);
        SpustDialog(d);
    });
    connect(btnFoto, &QPushButton::clicked, this, [this] { btnFotoClick(); });
}

// Line edits become read-only, so their text can still be selected and copied; a combo box has no
// such state and is disabled. Unlocking covers every field, the employee number included, so a
// caller that wants the number locked must lock it after this call.
void TFormM11::povolEditaci(bool ano)
{
    for (auto it = pole_.cbegin(); it != pole_.cend(); ++it) {
        if (auto* e = qobject_cast<QLineEdit*>(it.value())) e->setReadOnly(!ano);
        else it.value()->setEnabled(ano);
    }
    btnDeti->setEnabled(ano);
    btnSrazky->setEnabled(ano);
}

// The number of the employee on the current list row. 0 stands for nobody: no list, no current
// row, or a text that is not a number. Callers test for a value above 0.
int TFormM11::aktualniCislo() const
{
    if (!pFIBDataSet1 || pFIBDataSet1->current() < 0) return 0;
    return pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt();
}

// Gives the stored code of a choice, not its caption: for POHLAVI shown as "Muž" the result is
// "M". An empty text comes back when nothing is chosen and also when the column has no field.
QString TFormM11::hodnotaText(const QString& sloupec) const
{
    QWidget* w = pole_.value(sloupec);
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex() < 0 ? QString() : c->currentData().toString();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    return {};
}

void TFormM11::nastavText(const QString& sloupec, const QString& text)
{
    QWidget* w = pole_.value(sloupec);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Trimming lets a padded code match, so "A " still finds ANO. For an unknown code findData
        // returns -1, and the box then shows no choice instead of keeping the previous employee's.
        c->setCurrentIndex(c->findData(text.trimmed()));
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
    }
}

// Goes through all the fields, not through the values in `m`, so a column that is missing or null
// empties its field and nothing of the previous employee stays. The caller must set `zaznam_`
// beforehand: ukazOdvozene, called at the end, reads that record while browsing, not `m`.
void TFormM11::ukaz(const QVariantMap& m)
{
    for (auto it = druhy_.cbegin(); it != druhy_.cend(); ++it) {
        const QVariant v = m.value(it.key());
        QString t;
        if (v.isValid() && !v.isNull()) {
            // Dates are shown with leading zeros, 5 March 2024 as 05.03.2024. An amount is
            // formatted as Currency only when the value really has that type; any other type falls
            // back to its own text.
            if (it.value() == Druh::Datum) t = v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
            else if (it.value() == Druh::Castka)
                t = v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().toString() : v.toString();
            else t = v.toString().trimmed();
        }
        nastavText(it.key(), t);
    }
    // The payslip password is never shown: the field only tells that one is kept.
    if (auto* h = qobject_cast<QLineEdit*>(pole_.value(QStringLiteral("EVLHESLO")))) {
        // Must come after the loop, which has just filled this field like the others. An empty
        // field here therefore does not mean that no password is kept; only the placeholder tells
        // that.
        h->clear();
        h->setPlaceholderText(m.value(QStringLiteral("EVLHESLO")).toString().trimmed().isEmpty() ? QString() : Tm11("(uloženo)"));
    }
    // With both names empty this is a single space, not an empty text, so the heading is tested
    // trimmed below. The title follows after a comma only when there is one.
    const QString nadpis = m.value(QStringLiteral("PRIJMENI")).toString().trimmed() + QLatin1Char(' ')
                           + m.value(QStringLiteral("JMENO")).toString().trimmed();
    const QString titul = m.value(QStringLiteral("TITUL")).toString().trimmed();
    LabelPracovnik->setText(nadpis.trimmed().isEmpty() ? QString() : titul.isEmpty() ? nadpis : nadpis + Tm11(", ") + titul);
    ukazOdvozene();
}

// Replaces the rows of the children, of the deductions or of both, as the two flags say; a grid
// whose flag is false keeps its rows. An empty TZamestnanec clears the chosen grids. The summary
// of the deductions is refreshed in each case.
void TFormM11::nactiDetaily(const TZamestnanec& z, bool deti, bool srazky)
{
    // Holds back the grids' signals while their rows are replaced, so nothing connected to them
    // reacts to a half-filled grid.
    QSignalBlocker b1(GridDeti), b2(GridSrazky);
    const auto napln = [](QTableWidget* g, const std::vector<QVariantMap>& radky, const auto& sloupce, int n) {
        g->setRowCount(0);
        for (const QVariantMap& r : radky) {
            const int i = g->rowCount();
            g->insertRow(i);
            for (int c = 0; c < n; ++c) {
                const QVariant v = r.value(QLatin1String(sloupce[c][0]));
                // Dates get the same form as in the fields, amounts the text of Currency, and
                // other values are trimmed.
                QString t = v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd.MM.yyyy"))
                            : v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().toString()
                                                                               : v.toString().trimmed();
                g->setItem(i, c, new QTableWidgetItem(t));
            }
        }
    };
    if (deti) napln(GridDeti, z.deti, kDetiM11, 6);
    if (srazky) napln(GridSrazky, z.srazky, kSrazkyM11, 6);
    ukazSrazky();
}

// Counts the deductions and adds up their amounts from the texts in column 1 of the grid. Each row
// counts, but an amount that does not parse adds nothing: rows with "1 200,50" and with an empty
// amount give a count of 2 and a sum of 1200.50.
void TFormM11::ukazSrazky()
{
    Currency soucet;
    int pocet = 0;
    for (int r = 0; r < GridSrazky->rowCount(); ++r) {
        auto* i = GridSrazky->item(r, 1);
        const QString t = i ? i->text().trimmed() : QString();
        ++pocet;
        // Both kinds of space go, the no-break one included, and the decimal comma becomes a
        // point, so that a grouped amount can be parsed.
        if (const auto c = Currency::parse(QString(t).remove(QChar(0xa0)).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'))))
            soucet += *c;
    }
    LabelSrazky->setText(Tm11("%1, celkem %2 Kč").arg(pocet).arg(castkaTextM11(soucet, 0)));
}

// Recomputes what is shown but not stored in a field: the names behind the codes, the holiday
// balance and the tax reliefs.
void TFormM11::ukazOdvozene()
{
    // During an entry the typed values, while browsing (or with a value that
    // is not one yet) the record as loaded.
    TZamestnanec z;
    // While browsing, prevezmi is not called at all. During an entry a non-empty result means a
    // value it could not take; `z.m020` is then replaced as a whole by the loaded record, so typed
    // and loaded values are not mixed in one calculation.
    if (!(bF2 || bF9) || !prevezmi(z).isEmpty()) z.m020 = zaznam_;
    // The names of the codes from the cached payroll and accounting lists; an
    // unknown code shows nothing, a list no form holds leaves what a pick showed.
    const auto nazev = [&z](QLabel* l, const char* seznam, const char* kod1, const char* kod2, const char* pole) {
        if (VratPocetCis(QLatin1String(seznam)) < 0) return;
        const QString k1 = z.m020.value(QLatin1String(kod1)).toString().trimmed();
        const QString k2 = kod2 ? z.m020.value(QLatin1String(kod2)).toString().trimmed() : QString();
        // Starts as "not found", so an empty code, for which no lookup is made, clears the label
        // just as an unknown one does. Only a lookup that sets 0 shows a name.
        uint8_t stav = 1;
        QString h;
        if (!k1.isEmpty()) VratHodnotuCis(QLatin1String(seznam), k1, k2, QLatin1String(pole), stav, h);
        l->setText(stav == 0 ? h.trimmed() : QString());
    };
    nazev(LabelDrPracPom, "MC06", "DRPRACPOM", nullptr, "PPVDRT");
    nazev(LabelZdravPoj, "MC03", "ZDRAVPOJ", nullptr, "NAZEV");
    nazev(LabelDuvodVyp, "MC09", "DUVODVYP", nullptr, "TEXT");
    nazev(LabelTridaIsp, "MC12", "TRIDAISP", nullptr, "TEXT");
    // Two codes form the key here, as they do for the analytic below, which is looked up within
    // its centre.
    nazev(LabelTrida, "MC13", "TRIDA", "SK", "TEXT");
    nazev(LabelStred, "HC51", "STRED", nullptr, "NAZEV");
    nazev(LabelAnal, "HC52", "STRED", "ANAL", "NAZEV");
    nazev(LabelVykon, "HC53", "VYKON", nullptr, "NAZEV");
    nazev(LabelZakazka, "V021", "ZAKAZKA", nullptr, "NAZEV");
    const TDovolena d = Dovolena(z.m020);
    LabelDovNarok->setText(castkaTextM11(d.narok, 2) + Tm11(" dnů / ") + castkaTextM11(d.narokHod, 2) + Tm11(" hod"));
    LabelDovZbyva->setText(castkaTextM11(d.zbyva, 2) + Tm11(" dnů / ") + castkaTextM11(d.zbyvaHod, 2) + Tm11(" hod"));
    // The reliefs depend on the payroll parameters as well as on the employee, so they follow
    // whatever TM001 holds at the moment of display.
    const TSlevyNaDani s = SlevyNaDani(z.m020, TM001);
    LabelSlevaPoplatnik->setText(castkaTextM11(s.poplatnik, 0));
    LabelSlevaDeti->setText(castkaTextM11(s.deti, 0));
    LabelSlevaStudent->setText(castkaTextM11(s.student, 0));
    LabelSlevaInvalida->setText(castkaTextM11(s.invalida, 0));
}

// Turns the chosen button into the list's condition on the leaving date. For the period 3/2024 the
// second choice keeps employees without a leaving date and those leaving on 01.03.2024 or later,
// so somebody who left during the processed month is still listed.
void TFormM11::RadioGroupUkonClick()
{
    if (rbVsichni->isChecked()) {
        f5editW2.clear();
    } else if (rbBezUkonceni->isChecked()) {
        // A month outside 1 to 12 would make an invalid date and an empty text in the condition,
        // so January is used instead.
        const QDate prvni = QDate(TM001.Rok, TM001.Mes >= 1 && TM001.Mes <= 12 ? TM001.Mes : 1, 1);
        f5editW2 = QStringLiteral("((DatUkon is null) or (DatUkon >= '") + prvni.toString(QStringLiteral("dd.MM.yyyy"))
                   + QStringLiteral("'))");
    } else {
        // The last year is counted as 365 days back from the database's current date, not from the
        // payroll period. Leaving dates in the future pass as well.
        f5editW2 = QStringLiteral("((DatUkon is null) or (DatUkon > (CURRENT_DATE - 365)))");
    }
    // Only a list that is already open is reopened; for a closed one the condition is just kept.
    if (pFIBDataSet1 && pFIBDataSet1->Active()) OpenDS1();
}

// The first activation ends the window's creation: browsing, in the view the
// user's rights give.
void TFormM11::FormActivate(QObject* sender)
{
    // Read before the base's activation, which may change the flag. An entry already started by
    // then is not switched back to browsing.
    const bool poprve = poprveOnAct;
    TFormH90::FormActivate(sender);
    if (poprve && !bF2 && !bF9) StartProhlizeni();
}

// A new record starts on the first page at the employee number. During a correction neither branch
// applies, and the focus stays where the user had it.
void TFormM11::DetailSetFocus()
{
    if (bF2) {
        PageControlZ->setCurrentIndex(0);
        LabelPracovnik->clear();
        if (auto* e = pole_.value(QStringLiteral("CPRACOV"))) e->setFocus();
    } else if (!bF9 && DBGrid1->isVisibleTo(this) && DBGrid1->isEnabled()) {
        // Browsing beside the record, the list takes the keys: the book's
        // function keys work as soon as it is open.
        DBGrid1->setFocus();
    }
}

// Ends an entry or opens the browsing. `zadava_` is lowered before the fields are reloaded, just
// as StartPorizeni raises it only after filling them, so it is set only while the user may type.
// Reading the record again at the end drops typed values that were not written.
void TFormM11::StartProhlizeni()
{
    zadava_ = false;
    povolEditaci(false);
    if (auto* e = qobject_cast<QLineEdit*>(pole_.value(QStringLiteral("CPRACOV")))) e->setReadOnly(true);
    // The compact view offers no new record, correction or deletion, and must return before
    // nactiAktualni, which would load the record.
    if (vzhled_M020 == 1) {
        btnNova->setEnabled(false);
        btnOpravit->setEnabled(false);
        btnZrusit->setEnabled(false);
        return;   // the compact view never opens the record
    }
    nactiAktualni();
}

void TFormM11::nactiAktualni()
{
    const int c = aktualniCislo();
    // Cleared first, so with no current row or no database the pages show empty fields instead of
    // the last employee.
    zamestnanec_ = {};
    if (c > 0 && DataModule1) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        zamestnanec_ = ZamestnanecSluzba::Nacti(tr, c);
    }
    // Set before ukaz, which shows derived values from `zaznam_`. nactiDetaily comes last and
    // refreshes the deduction summary from the new rows.
    zaznam_ = zamestnanec_.m020;
    ukaz(zaznam_);
    nactiDetaily(zamestnanec_);
}

// Prepares an entry. With `bF2` a new record is made, blank or as a copy; otherwise the record on
// the pages is corrected as it stands, and only the locking changes.
void TFormM11::StartPorizeni()
{
    zmenaM021 = zmenaM025 = false;
    if (bF2) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        QVariantMap novy = ZamestnanecSluzba::NovyZaznam(tr, TM001.PracDen);
        // A copy needs a loaded employee; without one the request falls through to a blank record.
        if (f2shift && !zamestnanec_.m020.isEmpty()) {
            // A copy: everything of the current employee under the new number, dates of the relation cleared.
            const QVariant cislo = novy.value(QStringLiteral("CPRACOV"));
            // The whole map is replaced here, which is why the new number was put aside first.
            // With 120 proposed and employee 57 copied, the result carries the data of 57 under
            // the number 120.
            novy = zamestnanec_.m020;
            novy[QStringLiteral("CPRACOV")] = cislo;
            novy[QStringLiteral("DATNAST")] = QVariant();
            novy[QStringLiteral("DATUKON")] = QVariant();
            // The children and deductions of the copied employee are shown again in full, while a
            // blank record below starts with both grids empty.
            nactiDetaily(zamestnanec_);
        } else {
            nactiDetaily({});
            if (TM001.KnihaCisOsob > 0) {
                // Proposed, not reserved: the write reserves it when the employee keeps it.
                // The series row is read locked, so in a writing transaction that ends unwritten here.
                db::Transaction trc(DataModule1->pFIBDBData);
                novy[QStringLiteral("CISOSOBY")] = ZamestnanecSluzba::NavrhCislaOsoby(trc, TM001.KnihaCisOsob);
            }
        }
        zaznam_ = novy;
        ukaz(zaznam_);
        // ukaz has just set the heading from the record, which for a copy would be the name of the
        // employee copied from.
        LabelPracovnik->clear();
    }
    povolEditaci(true);
    // Must follow povolEditaci, which unlocks every field. The number can be typed for a new
    // record only; in a correction it identifies the employee and stays locked.
    if (auto* e = qobject_cast<QLineEdit*>(pole_.value(QStringLiteral("CPRACOV")))) e->setReadOnly(!bF2);
    value1_.clear();
    zadava_ = true;
    DetailSetFocus();
}

// Makes the book known under its class, table and menu command. The opener passes the text and up
// to three keys on unchanged to the common book opening, which creates the window of this class.
void RegistrujPersonalistiku()
{
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormM11"),
        .tabulka = QStringLiteral("M020"),
        .prikaz = QStringLiteral("mnuPracov"),
        .titulek = QStringLiteral("Personalistika"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormM11>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
}
