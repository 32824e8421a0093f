#include "payroll/formm11.h"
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

namespace {

QString Tm(const char* t) { return QString::fromUtf8(t); }
QString castkaTextM11(Currency c, int des) { return QLocale(QLocale::Czech).toString(c.toDouble(), 'f', des); }

// The child and deduction grids: column, caption.
constexpr const char* kDetiM11[][2] = {{"PORADI", "Pořadí"}, {"JMENO", "Jméno"},   {"RC", "Rodné číslo"},
                                    {"NAROZEN", "Narozen"}, {"ZTP", "ZTP/P"}, {"SLEVAKC", "Sleva Kč"}};
constexpr const char* kSrazkyM11[][2] = {{"DRUHSRAZ", "Druh"},   {"MESSPLAT", "Měsíčně"}, {"BACISLO", "Účet"},
                                      {"BASMER", "Banka"},    {"VARSYM", "VS"},        {"SPECS", "SS"}};

QDate datumM11(const QString& t)
{
    const QString s = t.trimmed();
    for (const char* f : {"dd.MM.yyyy", "d.M.yyyy"}) {
        const QDate d = QDate::fromString(s, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return {};
}

}   // namespace

// A value checked in a code list through the value picker: true with the
// found or chosen row (the value takes its key); a cancelled pick of a check
// that covers empty values too gives back `puvodni`.
bool vyberZeSeznamuM11(QString& hodnota, const QString& puvodni, const QString& klic, const QString& seznam,
                       const QString& dotaz, bool vcetnePrazdne, QVariantMap& radek);

const std::vector<TFormM11::Def>& TFormM11::definice()
{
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
        {"HZS", "Hasič, záchranář", 1, Druh::Volba, kAN, "SLEVASP"},
        {"SLEVASP", "Sleva na sociálním pojištění", 1, Druh::Volba, kAN, ""},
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
    postavStranky();
    if (vzhled_M020 == 2) {
        // The list and the record side by side on one page: the record's own
        // pages beside the list, the base's list and detail tabs hidden. A
        // person number from a series needs the wider list.
        sirkaVzhledu2 = TM001.KnihaCisOsob > 0 ? 350 : 250;
        NastavVzhled(2);
        PageControl1->removeTab(PageControl1->indexOf(TabList2));
        PageControlM1->addTab(TabList2, Tm("Pracovník"));
        PageControlM1->tabBar()->hide();
        PageControl1->tabBar()->hide();
    }
    // The record follows the list while the user browses.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        if (!bF2 && !bF9 && vzhled_M020 == 2) nactiAktualni();
    });
}

void TFormM11::postavStranky()
{
    auto* hlavni = new QVBoxLayout(TabList2);
    LabelPracovnik = new QLabel(TabList2);
    LabelPracovnik->setObjectName(QStringLiteral("LabelPracovnik"));
    hlavni->addWidget(LabelPracovnik);
    auto* ukon = new QHBoxLayout;
    rbVsichni = new QRadioButton(Tm("Všechny"), TabList2);
    rbBezUkonceni = new QRadioButton(Tm("Bez ukončení"), TabList2);
    rbUkonceniRok = new QRadioButton(Tm("Ukončení rok"), TabList2);
    for (QRadioButton* r : {rbVsichni, rbBezUkonceni, rbUkonceniRok}) {
        ukon->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this] { RadioGroupUkonClick(); });
    }
    rbBezUkonceni->setChecked(true);
    hlavni->addLayout(ukon);
    PageControlZ = new QTabWidget(TabList2);
    PageControlZ->setObjectName(QStringLiteral("PageControlZ"));
    hlavni->addWidget(PageControlZ);
    QFormLayout* formy[3];
    for (int i = 0; i < 3; ++i) {
        auto* w = new QWidget(PageControlZ);
        formy[i] = new QFormLayout;
        auto* v = new QVBoxLayout(w);
        v->addLayout(formy[i]);
        PageControlZ->addTab(w, i == 0 ? Tm("Zaměstnanec") : i == 1 ? Tm("Mzda") : Tm("Další údaje"));
    }
    // The names of the codes stand beside their fields.
    const QMap<QString, QLabel**> nazvy = {
        {QStringLiteral("DRPRACPOM"), &LabelDrPracPom}, {QStringLiteral("ZDRAVPOJ"), &LabelZdravPoj},
        {QStringLiteral("DUVODVYP"), &LabelDuvodVyp},   {QStringLiteral("TRIDAISP"), &LabelTridaIsp},
        {QStringLiteral("STRED"), &LabelStred},         {QStringLiteral("ANAL"), &LabelAnal},
        {QStringLiteral("VYKON"), &LabelVykon},         {QStringLiteral("ZAKAZKA"), &LabelZakazka},
        {QStringLiteral("SK"), &LabelTrida}};
    for (const Def& d : definice()) {
        const QString sl = QString::fromLatin1(d.sloupec);
        QWidget* w;
        if (d.druh == Druh::Volba || d.druh == Druh::Seznam) {
            auto* c = new QComboBox;
            for (const QString& v : QString::fromUtf8(d.volby).split(QLatin1Char(';')))
                c->addItem(v.section(QLatin1Char('|'), 1), v.section(QLatin1Char('|'), 0, 0));
            c->setCurrentIndex(-1);
            if (d.druh == Druh::Volba) connect(c, &QComboBox::activated, this, [this, sl] { volbaVybrana(sl); });
            w = c;
        } else {
            w = new QLineEdit;
        }
        w->setObjectName(QStringLiteral("DBEdit") + sl);
        w->installEventFilter(this);
        if (QLabel** l = nazvy.value(sl)) {
            *l = new QLabel;
            (*l)->setObjectName(QStringLiteral("Label") + sl);
            auto* radek = new QHBoxLayout;
            radek->addWidget(w);
            radek->addWidget(*l, 1);
            formy[d.stranka]->addRow(Tm(d.popis), radek);
        } else {
            formy[d.stranka]->addRow(Tm(d.popis), w);
        }
        pole_.insert(sl, w);
        druhy_.insert(sl, d.druh);
        if (d.dalsi) dalsi_.insert(sl, QLatin1String(d.dalsi));
    }
    if (auto* h = qobject_cast<QLineEdit*>(pole_.value(QStringLiteral("EVLHESLO")))) h->setEchoMode(QLineEdit::Password);
    const auto popisek = [](QFormLayout* f, const QString& text, const char* jmeno) {
        auto* l = new QLabel;
        l->setObjectName(QLatin1String(jmeno));
        f->addRow(text, l);
        return l;
    };
    LabelDovNarok = popisek(formy[1], Tm("Dov.Nárok"), "LabelDovNarok");
    LabelDovZbyva = popisek(formy[1], Tm("Dov.zbývá"), "LabelDovZbyva");
    LabelSlevaPoplatnik = popisek(formy[1], Tm("Sleva poplatník"), "LabelSlevaPoplatnik");
    LabelSlevaDeti = popisek(formy[1], Tm("Sleva děti"), "LabelSlevaDeti");
    LabelSlevaStudent = popisek(formy[1], Tm("Sleva student"), "LabelSlevaStudent");
    LabelSlevaInvalida = popisek(formy[1], Tm("Sleva invalida"), "LabelSlevaInvalida");

    // The children and the standing deductions held for the record's write;
    // they are edited in their dialog (payroll/formmd1.h), never on the pages.
    const auto pamet = [this](const char* jmeno, const auto& sloupce, int n) {
        auto* t = new QTableWidget(0, n, this);
        t->setObjectName(QLatin1String(jmeno));
        QStringList hl;
        for (int i = 0; i < n; ++i) hl << Tm(sloupce[i][1]);
        t->setHorizontalHeaderLabels(hl);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->hide();
        return t;
    };
    GridDeti = pamet("GridDeti", kDetiM11, 6);
    GridSrazky = pamet("GridSrazky", kSrazkyM11, 6);
    LabelSrazky = popisek(formy[1], Tm("Srážky"), "LabelSrazky");

    // Stubs: the photograph and the average earnings come later.
    auto* tl = new QHBoxLayout;
    btnDeti = ui::Tlacitko(TabList2, tl, QStringLiteral("btnDeti"), Tm("Děti"));
    btnSrazky = ui::Tlacitko(TabList2, tl, QStringLiteral("btnSrazky"), Tm("Srážky"));
    btnFoto = ui::Tlacitko(TabList2, tl, QStringLiteral("btnFoto"), Tm("FOTO"));
    btnPrumery = ui::Tlacitko(TabList2, tl, QStringLiteral("btnPrumery"), Tm("Průměry"));
    connect(btnDeti, &QPushButton::clicked, this, [this] { btnDetiClick(); });
    connect(btnSrazky, &QPushButton::clicked, this, [this] { btnSrazkyClick(); });
    for (QPushButton* b : {btnFoto, btnPrumery}) {
        b->setEnabled(false);
        b->setToolTip(Tm("Připravuje se"));
    }
    hlavni->addLayout(tl);
    povolEditaci(false);
}

void TFormM11::povolEditaci(bool ano)
{
    for (auto it = pole_.cbegin(); it != pole_.cend(); ++it) {
        if (auto* e = qobject_cast<QLineEdit*>(it.value())) e->setReadOnly(!ano);
        else it.value()->setEnabled(ano);
    }
    btnDeti->setEnabled(ano);
    btnSrazky->setEnabled(ano);
}

int TFormM11::aktualniCislo() const
{
    if (!pFIBDataSet1 || pFIBDataSet1->current() < 0) return 0;
    return pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt();
}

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
        c->setCurrentIndex(c->findData(text.trimmed()));
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
    }
}

void TFormM11::ukaz(const QVariantMap& m)
{
    for (auto it = druhy_.cbegin(); it != druhy_.cend(); ++it) {
        const QVariant v = m.value(it.key());
        QString t;
        if (v.isValid() && !v.isNull()) {
            if (it.value() == Druh::Datum) t = v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
            else if (it.value() == Druh::Castka)
                t = v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().toString() : v.toString();
            else t = v.toString().trimmed();
        }
        nastavText(it.key(), t);
    }
    // The payslip password is never shown: the field only tells that one is kept.
    if (auto* h = qobject_cast<QLineEdit*>(pole_.value(QStringLiteral("EVLHESLO")))) {
        h->clear();
        h->setPlaceholderText(m.value(QStringLiteral("EVLHESLO")).toString().trimmed().isEmpty() ? QString() : Tm("(uloženo)"));
    }
    const QString nadpis = m.value(QStringLiteral("PRIJMENI")).toString().trimmed() + QLatin1Char(' ')
                           + m.value(QStringLiteral("JMENO")).toString().trimmed();
    const QString titul = m.value(QStringLiteral("TITUL")).toString().trimmed();
    LabelPracovnik->setText(nadpis.trimmed().isEmpty() ? QString() : titul.isEmpty() ? nadpis : nadpis + Tm(", ") + titul);
    ukazOdvozene();
}

void TFormM11::nactiDetaily(const TZamestnanec& z, bool deti, bool srazky)
{
    QSignalBlocker b1(GridDeti), b2(GridSrazky);
    const auto napln = [](QTableWidget* g, const std::vector<QVariantMap>& radky, const auto& sloupce, int n) {
        g->setRowCount(0);
        for (const QVariantMap& r : radky) {
            const int i = g->rowCount();
            g->insertRow(i);
            for (int c = 0; c < n; ++c) {
                const QVariant v = r.value(QLatin1String(sloupce[c][0]));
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

void TFormM11::ukazSrazky()
{
    Currency soucet;
    int pocet = 0;
    for (int r = 0; r < GridSrazky->rowCount(); ++r) {
        auto* i = GridSrazky->item(r, 1);
        const QString t = i ? i->text().trimmed() : QString();
        ++pocet;
        if (const auto c = Currency::parse(QString(t).remove(QChar(0xa0)).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'))))
            soucet += *c;
    }
    LabelSrazky->setText(Tm("%1, celkem %2 Kč").arg(pocet).arg(castkaTextM11(soucet, 0)));
}

namespace {

std::vector<QStringList> textyM11(QTableWidget* g)
{
    std::vector<QStringList> out;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList radek;
        for (int c = 0; c < g->columnCount(); ++c) radek << (g->item(r, c) ? g->item(r, c)->text().trimmed() : QString());
        out.push_back(radek);
    }
    return out;
}

void naplnTextyM11(QTableWidget* g, const std::vector<QStringList>& radky)
{
    QSignalBlocker b(g);
    g->setRowCount(0);
    for (const QStringList& radek : radky) {
        const int i = g->rowCount();
        g->insertRow(i);
        for (int c = 0; c < radek.size() && c < g->columnCount(); ++c) g->setItem(i, c, new QTableWidgetItem(radek[c]));
    }
}

} // namespace

QString TFormM11::nadpisDialogu() const
{
    return hodnotaText(QStringLiteral("PRIJMENI")).trimmed() + QLatin1Char(' ') + hodnotaText(QStringLiteral("JMENO")).trimmed();
}

// The stored rows again: a correction's from the database, a new record has none.
TZamestnanec TFormM11::ulozeneDetaily() const
{
    TZamestnanec z;
    if (bF9 && DataModule1) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        z = ZamestnanecSluzba::Nacti(tr, hodnotaText(QStringLiteral("CPRACOV")).toInt());
    }
    return z;
}

void TFormM11::btnDetiClick()
{
    if (!zadava_ || (!bF2 && !bF9)) return;
    TFormMD1 d(this);
    std::vector<TFormMD1::Sloupec> sloupce;
    for (const auto& s : kDetiM11)
        sloupce.push_back({QLatin1String(s[0]), Tm(s[1]), QLatin1String(s[0]) == QLatin1String("SLEVAKC")});
    d.Priprav(Tm("Děti pracovníka"), nadpisDialogu(), sloupce, textyM11(GridDeti));
    d.poZmene = [&d](int r, const QString& sl) {
        if (sl == QLatin1String("JMENO")) {
            if (d.text(r, QStringLiteral("ZTP")).isEmpty()) d.nastav(r, QStringLiteral("ZTP"), QStringLiteral("N"));
            if (d.text(r, sl).isEmpty()) ui::WarningBox(Tm("Jméno dítěte by mělo bý uvedeno !"));
        }
        if (sl == QLatin1String("RC")) {
            const QString rc = d.text(r, sl);
            if (rc.isEmpty()) {
                ui::WarningBox(Tm("Rodné číslo musí být uvedeno !"));
                return;
            }
            const TRodneCislo n = RozborRodnehoCisla(rc);
            if (n.datNar.isValid()) d.nastav(r, QStringLiteral("NAROZEN"), n.datNar.toString(QStringLiteral("dd.MM.yyyy")));
            if (!n.chyba.isEmpty()) ui::ErrorBox(n.chyba, Tm("Kontrola rodného čísla"));
        }
        if (sl == QLatin1String("ZTP")) d.nastav(r, sl, d.text(r, sl).toUpper());
        if (sl == QLatin1String("PORADI") || sl == QLatin1String("ZTP") || sl == QLatin1String("JMENO")) {
            const Currency sleva = SlevaDitete(d.text(r, QStringLiteral("PORADI")).toInt(), d.text(r, QStringLiteral("ZTP")), TM001);
            d.nastav(r, QStringLiteral("SLEVAKC"), castkaTextM11(sleva, 0));
        }
    };
    if (SpustDialog(d) == QDialog::Accepted) {
        naplnTextyM11(GridDeti, d.Radky());
        zmenaM021 = true;
    } else {
        nactiDetaily(ulozeneDetaily(), true, false);
        zmenaM021 = false;
    }
    ukazOdvozene();
    if (PageControlZ->currentIndex() == 1)
        if (QWidget* w = pole_.value(QStringLiteral("STUDENTD"))) w->setFocus();
}

void TFormM11::btnSrazkyClick()
{
    if (!zadava_ || (!bF2 && !bF9)) return;
    TFormMD1 d(this);
    std::vector<TFormMD1::Sloupec> sloupce;
    for (const auto& s : kSrazkyM11) sloupce.push_back({QLatin1String(s[0]), Tm(s[1]), false});
    d.Priprav(Tm("Srážky se mzdy"), nadpisDialogu(), sloupce, textyM11(GridSrazky));
    d.poZmene = [&d](int r, const QString& sl) {
        if (sl == QLatin1String("DRUHSRAZ")) {
            QString kod = d.text(r, sl);
            QVariantMap radek;
            if (vyberZeSeznamuM11(kod, QString(), QStringLiteral("TYP"), QStringLiteral("MC07"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC07")),
                                  true, radek))
                d.nastav(r, sl, kod);
        }
        if (sl == QLatin1String("MESSPLAT")) {
            const auto c = Currency::parse(d.text(r, sl).replace(QLatin1Char(','), QLatin1Char('.')));
            if (c && *c < Currency()) ui::ErrorBox(Tm("Srážka - částka nesmí být záporná !"));
        }
        const bool naUcet = !d.text(r, QStringLiteral("BACISLO")).isEmpty();
        if (sl == QLatin1String("BASMER") && naUcet) {
            QString kod = d.text(r, sl);
            QVariantMap radek;
            if (vyberZeSeznamuM11(kod, QString(), QStringLiteral("KOD"), QStringLiteral("HS01"),
                                  ZamestnanecSluzba::DotazSeznamu(QStringLiteral("HS01")), false, radek))
                d.nastav(r, sl, kod);
        }
    };
    if (SpustDialog(d) == QDialog::Accepted) {
        naplnTextyM11(GridSrazky, d.Radky());
        zmenaM025 = true;
    } else {
        nactiDetaily(ulozeneDetaily(), false, true);
        zmenaM025 = false;
    }
    ukazSrazky();
    ukazOdvozene();
    if (PageControlZ->currentIndex() == 1)
        if (QWidget* w = pole_.value(QStringLiteral("ZSD"))) w->setFocus();
}

QString TFormM11::prevezmi(TZamestnanec& z) const
{
    z.m020 = zaznam_;
    for (const Def& d : definice()) {
        const QString sl = QString::fromLatin1(d.sloupec);
        const QString t = hodnotaText(sl).trimmed();
        QVariant v;
        if (t.isEmpty()) {
            v = d.druh == Druh::Text || d.druh == Druh::Volba || d.druh == Druh::Seznam ? QVariant(QString()) : QVariant();
        } else if (d.druh == Druh::Cislo) {
            bool ok = false;
            const int i = t.toInt(&ok);
            if (!ok) return Tm("V poli „%1“ musí být celé číslo !").arg(Tm(d.popis).trimmed());
            v = i;
        } else if (d.druh == Druh::Castka) {
            const auto c = Currency::parse(t);
            if (!c) return Tm("V poli „%1“ musí být částka !").arg(Tm(d.popis).trimmed());
            v = QVariant::fromValue(*c);
        } else if (d.druh == Druh::Datum) {
            const QDate dt = datumM11(t);
            if (!dt.isValid()) return Tm("V poli „%1“ není platné datum: %2").arg(Tm(d.popis).trimmed(), t.left(20));
            v = dt;
        } else {
            v = hodnotaText(sl);
        }
        z.m020.insert(sl, v);
    }
    // A typed payslip password is kept sealed under the installation's key (a
    // write without a usable key stops rather than store it in clear); an
    // empty field keeps the password already kept.
    {
        const QString sl = QStringLiteral("EVLHESLO");
        const QString ulozene = zaznam_.value(sl).toString();
        QString heslo = hodnotaText(sl);
        // a password kept in clear from before is sealed with this write
        if (heslo.isEmpty() && !secrets::isSealed(ulozene)) heslo = ulozene;
        if (heslo.isEmpty()) {
            z.m020.insert(sl, zaznam_.value(sl));
        } else {
            try {
                z.m020.insert(sl, secrets::sealShared(heslo));
            } catch (const std::exception& e) {
                return QString::fromUtf8(e.what());
            }
        }
    }
    const auto radky = [](QTableWidget* g, const auto& sloupce, int n, std::vector<QVariantMap>& kam,
                          const char* co) -> QString {
        kam.clear();
        for (int r = 0; r < g->rowCount(); ++r) {
            QVariantMap m;
            bool neprazdny = false;
            for (int c = 0; c < n; ++c) {
                const QString sl = QString::fromLatin1(sloupce[c][0]);
                auto* i = g->item(r, c);
                const QString t = i ? i->text().trimmed() : QString();
                if (t.isEmpty()) continue;
                neprazdny = true;
                if (sl == QLatin1String("PORADI")) {
                    bool ok = false;
                    m.insert(sl, t.toInt(&ok));
                    if (!ok) return Tm("%1: pořadí musí být celé číslo !").arg(Tm(co));
                } else if (sl == QLatin1String("NAROZEN")) {
                    const QDate d = datumM11(t);
                    if (!d.isValid()) return Tm("%1: neplatné datum %2").arg(Tm(co), t.left(20));
                    m.insert(sl, d);
                } else if (sl == QLatin1String("MESSPLAT") || sl == QLatin1String("SLEVAKC")) {
                    const auto c2 = Currency::parse(QString(t).remove(QChar(0xa0)).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')));
                    if (!c2) return Tm("%1: chybná částka %2").arg(Tm(co), t.left(20));
                    m.insert(sl, QVariant::fromValue(*c2));
                } else {
                    m.insert(sl, sl == QLatin1String("ZTP") ? t.toUpper() : t);
                }
            }
            if (neprazdny) kam.push_back(m);
        }
        return {};
    };
    if (QString e = radky(GridDeti, kDetiM11, 6, z.deti, "Děti"); !e.isEmpty()) return e;
    if (QString e = radky(GridSrazky, kSrazkyM11, 6, z.srazky, "Srážky"); !e.isEmpty()) return e;
    // The credit of each child follows its order and card, whatever was typed.
    Currency deti;
    int pocet = 0;
    for (QVariantMap& r : z.deti) {
        const Currency s = SlevaDitete(r.value(QStringLiteral("PORADI")).toInt(), r.value(QStringLiteral("ZTP")).toString(), TM001);
        r[QStringLiteral("SLEVAKC")] = QVariant::fromValue(s);
        deti += s;
        if (s != Currency()) ++pocet;
    }
    z.m020[QStringLiteral("DETISLEVA")] = QVariant::fromValue(deti);
    z.m020[QStringLiteral("DETIDAN")] = pocet;
    return {};
}

void TFormM11::ukazOdvozene()
{
    // During an entry the typed values, while browsing (or with a value that
    // is not one yet) the record as loaded.
    TZamestnanec z;
    if (!(bF2 || bF9) || !prevezmi(z).isEmpty()) z.m020 = zaznam_;
    // The names of the codes from the cached payroll and accounting lists; an
    // unknown code shows nothing, a list no form holds leaves what a pick showed.
    const auto nazev = [&z](QLabel* l, const char* seznam, const char* kod1, const char* kod2, const char* pole) {
        if (VratPocetCis(QLatin1String(seznam)) < 0) return;
        const QString k1 = z.m020.value(QLatin1String(kod1)).toString().trimmed();
        const QString k2 = kod2 ? z.m020.value(QLatin1String(kod2)).toString().trimmed() : QString();
        uint8_t stav = 1;
        QString h;
        if (!k1.isEmpty()) VratHodnotuCis(QLatin1String(seznam), k1, k2, QLatin1String(pole), stav, h);
        l->setText(stav == 0 ? h.trimmed() : QString());
    };
    nazev(LabelDrPracPom, "MC06", "DRPRACPOM", nullptr, "PPVDRT");
    nazev(LabelZdravPoj, "MC03", "ZDRAVPOJ", nullptr, "NAZEV");
    nazev(LabelDuvodVyp, "MC09", "DUVODVYP", nullptr, "TEXT");
    nazev(LabelTridaIsp, "MC12", "TRIDAISP", nullptr, "TEXT");
    nazev(LabelTrida, "MC13", "TRIDA", "SK", "TEXT");
    nazev(LabelStred, "HC51", "STRED", nullptr, "NAZEV");
    nazev(LabelAnal, "HC52", "STRED", "ANAL", "NAZEV");
    nazev(LabelVykon, "HC53", "VYKON", nullptr, "NAZEV");
    nazev(LabelZakazka, "V021", "ZAKAZKA", nullptr, "NAZEV");
    const TDovolena d = Dovolena(z.m020);
    LabelDovNarok->setText(castkaTextM11(d.narok, 2) + Tm(" dnů / ") + castkaTextM11(d.narokHod, 2) + Tm(" hod"));
    LabelDovZbyva->setText(castkaTextM11(d.zbyva, 2) + Tm(" dnů / ") + castkaTextM11(d.zbyvaHod, 2) + Tm(" hod"));
    const TSlevyNaDani s = SlevyNaDani(z.m020, TM001);
    LabelSlevaPoplatnik->setText(castkaTextM11(s.poplatnik, 0));
    LabelSlevaDeti->setText(castkaTextM11(s.deti, 0));
    LabelSlevaStudent->setText(castkaTextM11(s.student, 0));
    LabelSlevaInvalida->setText(castkaTextM11(s.invalida, 0));
}

void TFormM11::RadioGroupUkonClick()
{
    if (rbVsichni->isChecked()) {
        f5editW2.clear();
    } else if (rbBezUkonceni->isChecked()) {
        const QDate prvni = QDate(TM001.Rok, TM001.Mes >= 1 && TM001.Mes <= 12 ? TM001.Mes : 1, 1);
        f5editW2 = QStringLiteral("((DatUkon is null) or (DatUkon >= '") + prvni.toString(QStringLiteral("dd.MM.yyyy"))
                   + QStringLiteral("'))");
    } else {
        f5editW2 = QStringLiteral("((DatUkon is null) or (DatUkon > (CURRENT_DATE - 365)))");
    }
    if (pFIBDataSet1 && pFIBDataSet1->Active()) OpenDS1();
}

// The first activation ends the window's creation: browsing, in the view the
// user's rights give.
void TFormM11::FormActivate(QObject* sender)
{
    const bool poprve = poprveOnAct;
    TFormH90::FormActivate(sender);
    if (poprve && !bF2 && !bF9) StartProhlizeni();
}

void TFormM11::DetailSetFocus()
{
    if (bF2) {
        PageControlZ->setCurrentIndex(0);
        LabelPracovnik->clear();
        if (auto* e = pole_.value(QStringLiteral("CPRACOV"))) e->setFocus();
    }
}

void TFormM11::StartProhlizeni()
{
    zadava_ = false;
    povolEditaci(false);
    if (auto* e = qobject_cast<QLineEdit*>(pole_.value(QStringLiteral("CPRACOV")))) e->setReadOnly(true);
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
    zamestnanec_ = {};
    if (c > 0 && DataModule1) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        zamestnanec_ = ZamestnanecSluzba::Nacti(tr, c);
    }
    zaznam_ = zamestnanec_.m020;
    ukaz(zaznam_);
    nactiDetaily(zamestnanec_);
}

void TFormM11::StartPorizeni()
{
    zmenaM021 = zmenaM025 = false;
    if (bF2) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        QVariantMap novy = ZamestnanecSluzba::NovyZaznam(tr, TM001.PracDen);
        if (f2shift && !zamestnanec_.m020.isEmpty()) {
            // A copy: everything of the current employee under the new number, dates of the relation cleared.
            const QVariant cislo = novy.value(QStringLiteral("CPRACOV"));
            novy = zamestnanec_.m020;
            novy[QStringLiteral("CPRACOV")] = cislo;
            novy[QStringLiteral("DATNAST")] = QVariant();
            novy[QStringLiteral("DATUKON")] = QVariant();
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
        LabelPracovnik->clear();
    }
    povolEditaci(true);
    if (auto* e = qobject_cast<QLineEdit*>(pole_.value(QStringLiteral("CPRACOV")))) e->setReadOnly(!bF2);
    value1_.clear();
    zadava_ = true;
    DetailSetFocus();
}

bool TFormM11::eventFilter(QObject* o, QEvent* e)
{
    QWidget* w = qobject_cast<QWidget*>(o);
    const QString sl = pole_.key(w);
    // A dialog or message that opens takes the window's focus and gives it
    // back: the field is neither left nor entered by that.
    const bool okno = (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
                      && static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason;
    if (!sl.isEmpty() && zadava_ && (bF2 || bF9) && !okno) {
        if (e->type() == QEvent::FocusIn) {
            value1_ = hodnotaText(sl);
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                if (k->modifiers() & Qt::ControlModifier) return false;
                focusNextChild();
                return true;
            }
            // A name typed into an empty field starts with a capital.
            static const QStringList velke = {QStringLiteral("JMENO"), QStringLiteral("PRIJMENI"), QStringLiteral("RODNEJMENO"),
                                              QStringLiteral("ULICE"), QStringLiteral("MESTO"), QStringLiteral("PROFESE")};
            auto* le = qobject_cast<QLineEdit*>(w);
            if (le && le->text().isEmpty() && velke.contains(sl) && !k->text().isEmpty() && k->text().at(0).isLower()) {
                le->insert(k->text().toUpper());
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            // A choice list's own drop-down takes the focus without leaving the field.
            if (static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason && !rozbaluje_ && !QApplication::activePopupWidget())
                PoleOpusteno(sl);
        }
    }
    return TFormH90::eventFilter(o, e);
}

bool TFormM11::PoleOpusteno(const QString& sl)
{
    if (!zadava_ || (!bF2 && !bF9)) return true;
    const QString t = hodnotaText(sl).trimmed();
    const bool zmeneno = value1_.isEmpty() || value1_.trimmed() != t;
    const auto zpet = [this, &sl](const QString& zprava) {
        ui::ErrorBox(zprava);
        if (QWidget* w = pole_.value(sl)) w->setFocus();
        return false;
    };
    if (sl == QLatin1String("CPRACOV") && zmeneno && bF2) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        const QString drzitel = ZamestnanecSluzba::DrzitelCisla(tr, t.toInt());
        if (!drzitel.isEmpty()) {
            nastavText(sl, QString::number(ZamestnanecSluzba::DalsiCislo(tr)));
            value1_.clear();
            return zpet(Tm("POZOR !!! Číslo pracovníka je již přiřazeno:\n") + drzitel + Tm(" - NELZE"));
        }
    }
    if (sl == QLatin1String("MESTO") && zmeneno && !t.isEmpty()) {
        QVariantMap r;
        if (vyberKod(sl, QStringLiteral("MISTO"), QStringLiteral("HS06N"), QLatin1Char('#') + t, false, r))
            nastavText(QStringLiteral("PSC"), r.value(QStringLiteral("PSC")).toString());
    }
    if (sl == QLatin1String("PSC") && zmeneno && !t.isEmpty()) {
        QVariantMap r;
        if (vyberKod(sl, QStringLiteral("PSC"), QStringLiteral("HS06P"), QLatin1Char('#') + t, false, r)
            && hodnotaText(QStringLiteral("MESTO")).trimmed().isEmpty())
            nastavText(QStringLiteral("MESTO"), r.value(QStringLiteral("MISTO")).toString());
    }
    if (sl == QLatin1String("PRIJMENI")) {
        if (hodnotaText(QStringLiteral("RODNEJMENO")).trimmed().isEmpty()) nastavText(QStringLiteral("RODNEJMENO"), t);
        if (t.isEmpty()) return zpet(Tm("Příjmení pracovníka musí být uvedeno !"));
    }
    if (sl == QLatin1String("JMENO") && t.isEmpty()) return zpet(Tm("Jméno pracovníka musí být uvedeno !"));
    const auto kontrola = [this, &sl, zmeneno](std::initializer_list<const char*> sloupce) {
        for (const char* x : sloupce)
            if (sl == QLatin1String(x) && zmeneno && !kontrolaKodu(sl)) return false;
        return true;
    };
    if (!kontrola({"POHLAVI", "STAV"})) return false;
    if (sl == QLatin1String("DATNAST") && zmeneno) {
        const QDate d = datumM11(t);
        if (d.isValid()) nastavText(QStringLiteral("DATZKUSDO"), KonecZkusebniDoby(d).toString(QStringLiteral("dd.MM.yyyy")));
    }
    if (!kontrola({"DOBAURC", "VZDELANI", "VEDOUCI", "TYPVYPL"})) return false;
    if (sl == QLatin1String("TYPVYPL")) {
        if (QWidget* w = pole_.value(hodnotaText(sl) != QLatin1String("0") ? QStringLiteral("BACISLO") : QStringLiteral("SPOL")))
            w->setFocus();
    }
    if (!kontrola({"ZSD", "STUDENTD", "INVALIDITA", "DUCHSPOR", "DANX", "VYMZZP"})) return false;
    // The related employees whose income is taxed together with this one: each must exist and be confirmed.
    for (const char* x : {"CPRACOVX", "CPRACOVXX"}) {
        if (sl != QLatin1String(x) || !zmeneno || t.toInt() <= 0) continue;
        const bool prvni = sl == QLatin1String("CPRACOVX");
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        const QString drzitel = ZamestnanecSluzba::DrzitelCisla(tr, t.toInt());
        if (drzitel.isEmpty())
            return zpet((prvni ? Tm("První") : Tm("Druhý")) + Tm(" přiřazený pracovník pro daň NEEXISTUJE !\nZNOVU "));
        if (!ui::Question((prvni ? Tm("První") : Tm("Druhý")) + Tm(" přiřazený pracovník pro daň:\n") + drzitel + Tm(" - souhlasí ?"))) {
            nastavText(sl, QString());
            value1_.clear();
            if (QWidget* w = pole_.value(sl)) w->setFocus();
            return false;
        }
    }
    QVariantMap r;
    if (sl == QLatin1String("STAT"))
        vyberKod(sl, QStringLiteral("KODZEME"), QStringLiteral("HS09"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("HS09")), true, r);
    const bool naUcet = hodnotaText(QStringLiteral("TYPVYPL")) == QLatin1String("1");
    if (sl == QLatin1String("BACISLO")) {
        QVariantMap m{{QStringLiteral("TYPVYPL"), hodnotaText(QStringLiteral("TYPVYPL"))}, {QStringLiteral("BACISLO"), t}};
        if (const QString p = KontrolaPlatby(m); !p.isEmpty()) return zpet(p);
    }
    if (sl == QLatin1String("BASMER") && naUcet)
        vyberKod(sl, QStringLiteral("KOD"), QStringLiteral("HS01"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("HS01")), true, r);
    if (sl == QLatin1String("VARSYM") && naUcet && t.isEmpty())
        return zpet(Tm("Typ výplaty na účet - VARSymbol musí být vyplněn !"));
    if (sl == QLatin1String("KONSYM") && naUcet)
        vyberKod(sl, QStringLiteral("KSYM"), QStringLiteral("HS02"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("HS02")), true, r);
    if (!kontrola({"ODBORY", "DANPROH"})) return false;
    if (sl == QLatin1String("DUCHODOD") && hodnotaText(QStringLiteral("DUCHOD")) > QLatin1String("0") && t.isEmpty())
        return zpet(Tm("Důchodce - DATUM OD musí být vyplněn !"));
    if (sl == QLatin1String("RODCIS")) {
        const TRodneCislo r = RozborRodnehoCisla(t);
        if (r.prazdne) {
            ui::WarningBox(Tm("Rodné číslo by mělo být uvedeno.\nVyplňte alespoň datum narození !"));
            if (QWidget* w = pole_.value(QStringLiteral("DATNAR"))) w->setFocus();
            return false;
        }
        if (r.datNar.isValid()) nastavText(QStringLiteral("DATNAR"), r.datNar.toString(QStringLiteral("dd.MM.yyyy")));
        if (!r.pohlavi.isEmpty()) nastavText(QStringLiteral("POHLAVI"), r.pohlavi);
        if (!r.chyba.isEmpty()) {
            ui::ErrorBox(r.chyba, Tm("Kontrola rodného čísla"));
            if (QWidget* w = pole_.value(sl)) w->setFocus();
        }
        if (bF2 && TM001.KnihaCisOsob > 0 && r.chyba.isEmpty()) {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            const int osoba = ZamestnanecSluzba::OsobaRodnehoCisla(tr, t);
            if (osoba > 0 && osoba != hodnotaText(QStringLiteral("CISOSOBY")).toInt()
                && ui::Question(Tm("Zadaný pracovník již měl zadán pracovní poměr,\nchcete převzít původní číslo osoby ")
                                + QString::number(osoba) + Tm(" ?")))
                nastavText(QStringLiteral("CISOSOBY"), QString::number(osoba));
        }
    }
    // A list that has rows is a list to pick from: the work groups, the cost
    // centres, analytics, performances and job orders.
    const auto maRadky = [](const char* tabulka) { return ZamestnanecSluzba::SeznamMaRadky(QLatin1String(tabulka)); };
    if ((sl == QLatin1String("TRIDA") || sl == QLatin1String("SK")) && maRadky("MC13")
        && vyberKod(sl, QStringLiteral("SKUPINA"), QStringLiteral("MC13"),ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC13")), true, r)) {
        nastavText(QStringLiteral("TRIDA"), r.value(QStringLiteral("TRIDA")).toString());
        nastavText(QStringLiteral("SK"), r.value(QStringLiteral("SKUPINA")).toString());
        LabelTrida->setText(r.value(QStringLiteral("TEXT")).toString());
    }
    struct Stredisko { const char* pole; const char* seznam; const char* klic; QLabel* popis; };
    for (const Stredisko& x : {Stredisko{"STRED", "HC51", "STRED", LabelStred}, Stredisko{"ANAL", "HC52", "ANAL", LabelAnal},
                               Stredisko{"VYKON", "HC53", "Vykon", LabelVykon}, Stredisko{"ZAKAZKA", "V021", "Zakazka", LabelZakazka}}) {
        if (sl != QLatin1String(x.pole) || !maRadky(x.seznam)) continue;
        if (vyberKod(sl, QLatin1String(x.klic), QLatin1String(x.seznam), QString(), true, r))
            x.popis->setText(r.value(QStringLiteral("NAZEV")).toString());
    }
    if (sl == QLatin1String("DRPRACPOM")
        && vyberKod(sl, QStringLiteral("PPVDR"), QStringLiteral("MC06"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC06")), true, r)) {
        LabelDrPracPom->setText(r.value(QStringLiteral("PPVDRT")).toString());
        predvolDruhCinnosti(hodnotaText(sl).trimmed());
    }
    if (sl == QLatin1String("DUVODVYP")
        && vyberKod(sl, QStringLiteral("CISLO"), QStringLiteral("MC09"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC09")), true, r))
        LabelDuvodVyp->setText(r.value(QStringLiteral("TEXT")).toString());
    if (sl == QLatin1String("TRIDAISP")) {
        if (vyberKod(sl, QStringLiteral("CISLO"), QStringLiteral("MC12"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC12")), true, r))
            LabelTridaIsp->setText(r.value(QStringLiteral("TEXT")).toString());
        if (QWidget* w = pole_.value(QStringLiteral("DATZKUSDO"))) w->setFocus();
    }
    if (sl == QLatin1String("DOBAURC")) {
        const bool neurcita = hodnotaText(sl) == QLatin1String("N");
        if (neurcita) nastavText(QStringLiteral("DATPREDUK"), QString());
        if (QWidget* w = pole_.value(neurcita ? QStringLiteral("UVAZEK") : QStringLiteral("DATPREDUK"))) w->setFocus();
    }
    if (sl == QLatin1String("ZDRAVPOJ")
        && vyberKod(sl, QStringLiteral("ZDRAVPOJ"), QStringLiteral("MC03"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC03")), true, r))
        LabelZdravPoj->setText(r.value(QStringLiteral("NAZEV")).toString());
    value1_.clear();
    ukazOdvozene();
    return true;
}

void TFormM11::volbaVybrana(const QString& sl)
{
    if (!zadava_ || (!bF2 && !bF9)) return;
    const QString kod = hodnotaText(sl);
    QString kam = dalsi_.value(sl);
    if (sl == QLatin1String("DOBAURC")) {
        if (kod == QLatin1String("N")) nastavText(QStringLiteral("DATPREDUK"), QString());
        else kam = QStringLiteral("DATPREDUK");
    } else if (sl == QLatin1String("TYPVYPL")) {
        kam = kod == QLatin1String("0") ? QStringLiteral("SPOL") : QStringLiteral("BACISLO");
    }
    ukazOdvozene();
    if (QWidget* w = pole_.value(kam)) w->setFocus();
    else focusNextChild();
}

bool TFormM11::kontrolaKodu(const QString& sl)
{
    auto* c = qobject_cast<QComboBox*>(pole_.value(sl));
    if (!c || c->currentIndex() >= 0 || c->count() == 0) return true;
    // Nothing is written until the user picks an item.
    rozbaluje_ = true;
    c->setFocus();
    c->showPopup();
    rozbaluje_ = false;
    if (QAbstractItemView* v = c->view()) v->setCurrentIndex(c->model()->index(0, 0));
    return false;
}

bool vyberZeSeznamuM11(QString& hodnota, const QString& puvodni, const QString& klic, const QString& seznam,
                       const QString& dotaz, bool vcetnePrazdne, QVariantMap& radek)
{
    radek.clear();
    const QString pole = QStringLiteral("HODNOTA");
    MemTable t(QStringLiteral("M020"));
    t.addField(pole, MemFieldType::String, 100);
    t.Open();
    t.Append();
    t.FieldByName(pole).setAsString(hodnota.trimmed());
    uint8_t stav = 9;
    try {
        VyberZCiselniku(t, pole, klic, seznam, dotaz, vcetnePrazdne, stav);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return false;
    }
    MemTable& c = FormC01().pFIBDataSetC;
    if (stav < 2 && c.isActive() && !c.IsEmpty()) {
        for (const QString& n : c.fieldNames()) radek.insert(n.toUpper(), c.FieldByName(n).AsString().trimmed());
        hodnota = radek.value(klic.toUpper()).toString();
        return true;
    }
    if (stav == 2 && vcetnePrazdne) hodnota = puvodni;
    return false;
}

bool TFormM11::vyberKod(const QString& sl, const QString& klic, const QString& seznam, const QString& dotaz,
                        bool vcetnePrazdne, QVariantMap& radek)
{
    QString h = hodnotaText(sl);
    const bool vybrano = vyberZeSeznamuM11(h, value1_, klic, seznam, dotaz, vcetnePrazdne, radek);
    if (h != hodnotaText(sl)) nastavText(sl, h);
    return vybrano;
}

void TFormM11::predvolDruhCinnosti(const QString& kod)
{
    const QString druh = hodnotaText(QStringLiteral("DRUHVD"));
    if (kod < QLatin1String("600")) {
        if (druh == QLatin1String("A") || druh == QLatin1String("T")) nastavText(QStringLiteral("DRUHVD"), QStringLiteral("1"));
    } else if (kod <= QLatin1String("699")) {
        nastavText(QStringLiteral("DRUHVD"), QStringLiteral("A"));
    } else if (kod == QLatin1String("708")) {
        nastavText(QStringLiteral("DRUHVD"), QStringLiteral("T"));
    }
}

void TFormM11::btnZapsatClick(QObject* sender)
{
    if (hodnotaText(QStringLiteral("POHLAVI")).isEmpty()) {
        ui::ShowMessage(Tm("Není zadáno pohlaví pracovníka - doplňte !"));
        return;
    }
    TZamestnanec z;
    QString chyba = prevezmi(z);
    if (chyba.isEmpty()) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        chyba = ZamestnanecSluzba::Kontrola(tr, z);
        // Another workstation may have written an employee under this number
        // since it was proposed: the next free one is offered and the entry stays.
        if (chyba.isEmpty() && bF2) {
            if (const QString drzitel = ZamestnanecSluzba::DrzitelCisla(tr, z.cislo()); !drzitel.isEmpty()) {
                nastavText(QStringLiteral("CPRACOV"), QString::number(ZamestnanecSluzba::DalsiCislo(tr)));
                chyba = Tm("POZOR !!! Číslo pracovníka je již přiřazeno:\n") + drzitel + Tm(" - NELZE");
            }
        }
    }
    if (!chyba.isEmpty()) {
        // The entry stays open with what was typed.
        ui::ShowMessage(chyba);
        return;
    }
    zamestnanec_ = z;
    popisZmeny = Tm("M021: %1, M025: %2").arg(z.deti.size()).arg(z.srazky.size());
    // The focus leaves the fields while the base writes and reopens the list:
    // no field check may run on what was just written.
    zadava_ = false;
    TFormH90::btnZapsatClick(sender);
    if (bF2 || bF9) zadava_ = true;
}

// The compact view's buttons are disabled; its keys are refused here as well.
void TFormM11::btnNovaClick(QObject* sender)
{
    if (vzhled_M020 == 1) {
        ui::ShowMessage(Tm("Nemáte oprávnění k osobním údajům pracovníků !"));
        return;
    }
    TFormH90::btnNovaClick(sender);
}

void TFormM11::btnOpravitClick(QObject* sender)
{
    if (vzhled_M020 == 1) {
        ui::ShowMessage(Tm("Nemáte oprávnění k osobním údajům pracovníků !"));
        return;
    }
    TFormH90::btnOpravitClick(sender);
}

void TFormM11::btnZrusitClick(QObject* sender)
{
    if (vzhled_M020 == 1 && !bF2 && !bF9) {
        ui::ShowMessage(Tm("Nemáte oprávnění k osobním údajům pracovníků !"));
        return;
    }
    TFormH90::btnZrusitClick(sender);
}

void TFormM11::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    u.rutina = QStringLiteral("TFormM11.ZapisData");
    u.zprava = Tm("Zápis pracovníka se nepovedl !");
    ZamestnanecSluzba::Zapis kde;
    kde.novy = bF2;
    kde.zmenaDeti = zmenaM021;
    kde.zmenaSrazek = zmenaM025;
    kde.cu = TH002.CU;
    kde.obdobi = TM001.ObdobiMzdy;
    kde.knihaCisOsob = TM001.KnihaCisOsob;
    u.prace = [this, kde, &dokoncit](TTransakceKnihy& t) {
        TZamestnanec z = zamestnanec_;
        const int c = ZamestnanecSluzba::ZapisZamestnance(t, z, kde);
        klic1 = QString::number(c);
        dokoncit = true;
    };
}

void TFormM11::TestZrusit(bool& zrusit)
{
    zrusit = false;
    const int c = aktualniCislo();
    if (c <= 0) return;
    const QString textPrac = QString::number(c) + QStringLiteral(" - ") + pFIBDataSet1->FieldText(QStringLiteral("PRIJMENI")).trimmed()
                             + QLatin1Char(' ') + pFIBDataSet1->FieldText(QStringLiteral("JMENO")).trimmed();
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        if (const QString r = ZamestnanecSluzba::TestZruseni(tr, c, textPrac, TM001.Rok); !r.isEmpty()) {
            ui::ShowMessage(r);
            return;
        }
    }
    if (!ui::QuestionDefaultNo(Tm("Opravdu zrušit pracovníka č. ") + textPrac + Tm(" ?"))) return;
    TUkonKnihy u;
    u.zmena = Tm("Výmaz pracovníka");
    u.klice = QString::number(c);
    u.rutina = QStringLiteral("TFormM11.TestZrusit");
    u.zprava = Tm("Výmaz pracovníka se nepovedl !");
    const int rok = TM001.Rok, obdobi = TM001.ObdobiMzdy, cu = TH002.CU;
    u.prace = [c, rok, obdobi, cu](TTransakceKnihy& t) { ZamestnanecSluzba::ZrusZamestnance(t, c, rok, obdobi, cu); };
    if (ProvedUkon(u)) {
        OpenDS1();
        StartProhlizeni();
        ui::ShowMessage(Tm("Pracovník č. ") + textPrac + Tm(" byl zrušen !"));
    }
}

void TFormM11::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    const TiskMezd::Rutina rutina = TiskMezd::RutinaSestavy(TiskMezd::PrefixyPersonalistiky(), rname);
    konecTisk = rutina != TiskMezd::Rutina::Zadna;   // else the book's own list report
    if (!konecTisk || TiskyMezdOkna::SpustSpolecnyTisk(rutina, knihaTisku(), zpus)) return;
    switch (rutina) {
    case TiskMezd::Rutina::SouhlasEVL:
        TiskSouhlasEVL(aktualniCislo(), zpus, f5key, [](const QString& t) { ui::ShowMessage(t); });
        return;
    default:
        // the other payroll reports are not offered yet (left out of the print list)
        return;
    }
}

void TFormM11::btnF6Click(QObject* sender)
{
    // A payroll report of the list whose routine is still to come is not offered.
    TiskMezd::NechejHotoveSestavy(TiskMezd::PrefixyPersonalistiky(), f6param, f6pocet);
    TFormH90::btnF6Click(sender);
}

TiskyMezdOkna::KnihaTisku TFormM11::knihaTisku()
{
    const int obdobi = TM001.ObdobiMzdy > 0 ? TM001.ObdobiMzdy : TM001.Rok * 100 + TM001.Mes;
    return {this, obdobi, aktualniCislo(), f5key, TM002.Trideni != 0, datTisk_, polozkyTisku_, [](const QString& t) { ui::ShowMessage(t); },
            [](const QString& t) { ui::ErrorBox(t); }};
}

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
