#include "addresses/formh32.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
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
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/datamodule1.h"
#include "shared/fields.h"
#include "shared/formh02.h"
#include "shared/log.h"
#include "shared/texts.h"
#include "shared/th002.h"

QPointer<TFormH32> FormH32;
bool FormH32Open = false;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// A look-up of a firm field in a code list: the list's key column, its code and
// the firm's field that gets the found row's name (none for an empty text).
struct Ciselnik { const char* pole; const char* klic; const char* tabulka; const char* nazev; };
constexpr Ciselnik kCiselniky[] = {
    {"KSKLAD", "SKLAD", "SC04", "NazevKSklad"}, {"KODOZ", "KOD", "SC08", "NazevOZ"},
    {"FORMAUHR", "FORMAUHR", "HC07", "NazevFUhr"}, {"DP", "DP", "SC02", "NazevDp"},
    {"KSYM", "KSYM", "HS02", ""},                  {"VZTAH", "KOD", "HC041", "NazevVztah"},
    {"STAV", "KOD", "HC042", "NazevStav"},         {"ZKRATKA", "KOD", "HC043", "NazevZkratka"},
};

// The rights messages and the required value of a detail table.
struct Detail {
    const char* tabulka;
    const char* zapis;
    const char* oprava;
    const char* mazani;
    const char* bezHodnoty;   // the warning when a row without its required value is dropped
};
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

bool prazdne(const MemTable& t, const char* pole) { return t.FieldByName(QLatin1String(pole)).AsString().trimmed().isEmpty(); }

bool chybiHodnota(const MemTable& t, const QString& tabulka)
{
    if (tabulka == QLatin1String("H032")) return prazdne(t, "CISLOUCTU") && prazdne(t, "IBAN");
    if (tabulka == QLatin1String("H033")) return prazdne(t, "JMENO");
    if (tabulka == QLatin1String("H034")) return t.FieldByName(QStringLiteral("DATUM")).isNull() || prazdne(t, "TEXT");
    return prazdne(t, "NAZEV");
}

bool pravo(const char* tabulka, const char* kod)
{
    return !FormH02 || FormH02->PravoTab(QLatin1String(tabulka), QLatin1String(kod));
}

} // namespace

void OtevriAdresar()
{
    OtevriKnihu(FormH32, FormH32Open, QStringLiteral("Adresář"));
}

// ============================================================================ creation

TFormH32::TFormH32(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, FormH32Open, parent)
{
    setObjectName(QStringLiteral("FormH32"));
    Tabulka = "H031";
    firma.Definuj();
    nastavUdalostiTabulek();

    auto* hlavni = new QVBoxLayout(TabList2);
    PageControl2 = new QTabWidget(TabList2);
    hlavni->addWidget(PageControl2);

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
    f1->addRow(S("Země"), ComboZeme);
    pridejPole(f1, "ICO", S("IČ"));
    pridejPole(f1, "DIC", S("DIČ"));
    pridejPole(f1, "DAN", S("Plátce DPH"));
    auto* f2 = new QFormLayout;
    pridejPole(f2, "CISLO", S("Číslo firmy"))->setProperty("tag", 1);
    pridejPole(f2, "TELEFON1", S("Telefon"));
    pridejPole(f2, "TELEFON2", S("Telefon 2"));
    pridejPole(f2, "TELEFAX", S("Fax"));
    pridejPole(f2, "ADRESAEMAIL", S("E-mail"));
    pridejPole(f2, "ADRESAWWW", S("WWW"));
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
    for (const auto& [p, t] : std::initializer_list<std::pair<const char*, const char*>>{
             {"VZTAH", "Vztah"}, {"STAV", "Stav"}, {"ZKRATKA", "Zkratka"}, {"KSKLAD", "Konsignační sklad"},
             {"KODOZ", "Obchodní zástupce"}, {"FORMAUHR", "Forma úhrady"}, {"DP", "Druh pohybu"}, {"MENA", "Měna"},
             {"SPLATNOST", "Splatnost"}, {"DOBADODANI", "Doba dodání"}})
        pridejPole(f3, p, S(t));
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
    new QVBoxLayout(udalosti);
    GridH034 = pridejMrizku(udalosti, firma.H034, {"DATUM", "TYP", "TEXT", "NazevCKP", "TERMIN", "SPLNENO", "STAV"}, "GridH034");
    PageControl2->addTab(udalosti, S("Události"));
    auto* gdpr = new QWidget;
    new QVBoxLayout(gdpr);
    GridH131 = pridejMrizku(gdpr, firma.H131, {"TYP", "NAZEV", "DATPLAT", "DATUKON", "DATODV", "Uzivatel"}, "GridH131");
    PageControl2->addTab(gdpr, S("GDPR"));

    // The register look-ups of the detail page.
    auto* tlacitka = new QHBoxLayout;
    btnARES = new QPushButton(S("ARES  (SF7)"), TabList2);
    btnStatus = new QPushButton(S("Status (AF7)"), TabList2);
    btnVIES = new QPushButton(S("VIES   (CF7)"), TabList2);
    for (QPushButton* b : {btnARES, btnStatus, btnVIES}) {
        tlacitka->addWidget(b);
        // The look-ups in the business register and the EU VAT-number service come with their own windows.
        connect(b, &QPushButton::clicked, this, [] {
            ui::ShowMessage(S("Vyhledání v registru bude doplněno v příští verzi programu."));
        });
    }
    tlacitka->addStretch();
    hlavni->addLayout(tlacitka);

    // Page "Události": the events of all firms, by the filter.
    auto* strUdalosti = new QWidget;
    auto* ul = new QVBoxLayout(strUdalosti);
    auto* filtr = new QHBoxLayout;
    RadioGroupUdalosti = new QButtonGroup(strUdalosti);
    int i = 0;
    for (const char* t : {"Nesplněné", "Kritické", "Po termínu", "Všechny"}) {
        auto* r = new QRadioButton(S(t), strUdalosti);
        RadioGroupUdalosti->addButton(r, i++);
        filtr->addWidget(r);
    }
    filtr->addStretch();
    ul->addLayout(filtr);
    GridUdalosti = new QTableView(strUdalosti);
    GridUdalosti->setObjectName(QStringLiteral("GridUdalosti"));
    GridUdalosti->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* mu = new MemTableModel(&DatH034, GridUdalosti);
    mu->setReadOnly(true);
    GridUdalosti->setModel(mu);
    ul->addWidget(GridUdalosti);
    auto* fu = new QFormLayout;
    for (const auto& [p, t] : std::initializer_list<std::pair<const char*, const char*>>{
             {"NAZEV", "Firma"}, {"DATUM", "Datum"}, {"TYP", "Typ"}, {"TEXT", "Text"}, {"TERMIN", "Termín"},
             {"SPLNENO", "Splněno"}, {"STAV", "Stav"}, {"POZNAMKA", "Poznámka"}}) {
        auto* e = new QLineEdit(strUdalosti);
        const QString n = QString::fromLatin1(p);
        e->setObjectName(QStringLiteral("Udalost") + n);
        e->setReadOnly(true);
        fu->addRow(S(t), e);
        poleUdalosti.insert(n, e);
        connect(e, &QLineEdit::textEdited, this, [this, n](const QString& text) {
            if (!upravy() || P034.state() == MemTable::State::Inactive) return;
            if (P034.state() == MemTable::State::Browse) P034.Edit();
            try {
                if (text.isEmpty()) P034.FieldByName(n).Clear();
                else P034.FieldByName(n).setAsString(text);
            } catch (const std::exception&) {
            }
        });
        if (n == QLatin1String("NAZEV"))
            connect(e, &QLineEdit::editingFinished, this, [this] {
                if (upravy() && PageControl1->currentIndex() == 2) VyberFirmuUdalosti();
            });
    }
    ul->addLayout(fu);
    PageControl1->addTab(strUdalosti, S("Události"));
    H034select = S("select D.*, A.NAZEV, C.Jmeno as NazevCKP, E.Nazev as NazevTyp"
                   "  from H034 D join H031 A on A.CISLO = D.CISLO"
                   "         left join H033 C on C.Cislo = D.Cislo and C.CKP = D.CKP"
                   "         left join HC04 E on E.Kod = D.Typ and E.Druh = 'TYPU'");
    H034order = QStringLiteral(" order by D.DATUM desc, A.NAZEV");
    connect(RadioGroupUdalosti, &QButtonGroup::idClicked, this, [this](int id) { NastavFiltrUdalosti(id); });
    RadioGroupUdalosti->button(0)->setChecked(true);
    H034where = QStringLiteral(" WHERE (SPLNENO IS NULL)");

    // The unpaid invoices and the trade evaluation read the invoice and stock books.
    for (const char* t : {"INFO", "Obchodní vztah"}) {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        l->addWidget(new QLabel(S("Tato stránka bude doplněna s knihami faktur a skladových dokladů.")));
        l->addStretch();
        PageControl1->addTab(w, S(t));
    }
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        if (s == 2 && !upravy()) {
            OtevriUdalosti();
            NactiUdalost();
        }
    });
    connect(mu, &MemTableModel::currentRowChanged, this, [this] {
        if (!upravy()) NactiUdalost();
    });
    connect(GridUdalosti->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                if (i.isValid() && !upravy()) DatH034.setRecNo(i.row() + 1);
            });

    // The countries; the change of the country fills its code.
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        db::Query q(tr, QStringLiteral("select Zeme, KodZeme from HS09 order by Zeme"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) ComboZeme->addItem(q.field(0).AsString(), q.field(1).AsString().trimmed());
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
    }
    connect(ComboZeme, &QComboBox::currentTextChanged, this, [this](const QString& zeme) {
        if (!upravy() || zobrazuji_) return;
        MemTable& h = firma.H031;
        if (h.state() == MemTable::State::Browse) h.Edit();
        h.FieldByName(QStringLiteral("ZEME")).setAsString(zeme);
        h.FieldByName(QStringLiteral("KODZEME")).setAsString(ComboZeme->currentData().toString());
        zmeny.H031 = true;
    });
    connect(CheckSifrovat, &QCheckBox::toggled, this, [this] {
        if (upravy() && !zobrazuji_) zmeny.H031 = true;
    });
    connect(MemoPoznamka, &QPlainTextEdit::textChanged, this, [this] {
        if (upravy() && !zobrazuji_) polePrevzato(QStringLiteral("POZNAMKA"), MemoPoznamka->toPlainText());
    });
    if (DataModule1) PridejTransakciZapisu(DataModule1->TransDalsiRok);
}

TFormH32::~TFormH32() = default;

QLineEdit* TFormH32::pridejPole(QFormLayout* l, const char* nazevPole, const QString& popis, int sirka)
{
    auto* e = new QLineEdit;
    const QString n = QString::fromLatin1(nazevPole);
    e->setObjectName(n);
    e->setReadOnly(true);
    if (sirka > 0) e->setMaxLength(sirka);
    else if (firma.H031.hasField(n) && firma.H031.FieldByName(n).def().size > 0)
        e->setMaxLength(firma.H031.FieldByName(n).def().size);
    l->addRow(popis, e);
    pole.insert(n, e);
    connect(e, &QLineEdit::textEdited, this, [this, n](const QString& t) { polePrevzato(n, t); });
    connect(e, &QLineEdit::editingFinished, this, [this, n] {
        if (upravy()) KontrolaPole(n);
    });
    return e;
}

QTableView* TFormH32::pridejMrizku(QWidget* stranka, MemTable& t, const QStringList& sloupce, const QString& nazev)
{
    auto* g = new QTableView(stranka);
    g->setObjectName(nazev);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* m = new MemTableModel(&t, g);
    m->setColumns(sloupce);
    m->setReadOnly(true);
    g->setModel(m);
    auto* radek = new QHBoxLayout;
    auto* plus = new QPushButton(QStringLiteral("+"), stranka);
    auto* minus = new QPushButton(QStringLiteral("-"), stranka);
    plus->setObjectName(nazev + QStringLiteral("Pridat"));
    minus->setObjectName(nazev + QStringLiteral("Zrusit"));
    connect(plus, &QPushButton::clicked, this, [&t] {
        try {
            t.Append();
        } catch (const MemTableError&) {
        }
    });
    connect(minus, &QPushButton::clicked, this, [&t] {
        if (!t.IsEmpty()) t.Delete();
    });
    radek->addWidget(plus);
    radek->addWidget(minus);
    radek->addStretch();
    if (auto* l = qobject_cast<QVBoxLayout*>(stranka->layout())) {
        l->addLayout(radek);
        l->addWidget(g);
    }
    return g;
}

// The rights, defaults and required values of the detail tables, and their change flags.
void TFormH32::nastavUdalostiTabulek()
{
    MemTable* tabulky[] = {&firma.H032, &firma.H033, &firma.H034, &firma.H131};
    bool* priznaky[] = {&zmeny.H032, &zmeny.H033, &zmeny.H034, &zmeny.H131};
    for (int i = 0; i < 4; ++i) {
        MemTable& t = *tabulky[i];
        const Detail& d = kDetaily[i];
        bool* zmena = priznaky[i];
        const QString tab = QLatin1String(d.tabulka);
        t.BeforeInsert = [this, d](MemTable&) {
            if (nacitani_) return;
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
            m.Cancel();
            MemTable::Abort();
        };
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
        int ckp = 0;
        const int cislo = firma.H031.FieldByName(QStringLiteral("CISLO")).AsInteger();
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            db::Query q(tr, QStringLiteral("select max(CKP) from H033 where Cislo = :Cislo"));
            q.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
            q.ExecQuery();
            ckp = q.field(0).isNull() ? 0 : q.field(0).AsInteger();
        } catch (const db::DbError& e) {
            ZapisLog(e.text());
        }
        t.FieldByName(QStringLiteral("CKP")).setAsInteger(ckp > 0 ? ckp + 1 : t.RecordCount() + 1);
        t.FieldByName(QStringLiteral("CU")).setAsInteger(TH002.CU);
    };
    firma.H034.OnNewRecord = [this](MemTable& t) {
        if (nacitani_) return;
        t.FieldByName(QStringLiteral("CU")).setAsInteger(TH002.CU);
        t.FieldByName(QStringLiteral("CISLO")).setAsInteger(firma.H031.FieldByName(QStringLiteral("CISLO")).AsInteger());
        t.FieldByName(QStringLiteral("CKP")).setAsInteger(0);
    };
    firma.H131.OnNewRecord = [this](MemTable& t) {
        if (nacitani_) return;
        t.FieldByName(QStringLiteral("DATPLAT")).setAsDate(QDate::currentDate());
        t.FieldByName(QStringLiteral("CU")).setAsInteger(TH002.CU);
        t.FieldByName(QStringLiteral("Uzivatel")).setAsString(TH002.Uzivatel.str());
        t.FieldByName(QStringLiteral("DATZAPIS")).setAsDateTime(QDateTime::currentDateTime());
    };
}

// ============================================================================ loading and showing

void TFormH32::NactiFirmu()
{
    const int cislo = pFIBDataSet1 && pFIBDataSet1->current() >= 0
                          ? pFIBDataSet1->FieldText(QStringLiteral("CISLO")).toInt() : 0;
    db::Transaction& tr = *pFIBTransactionU1;
    nacitani_ = true;
    try {
        tr.restart();
        firma.Nacti(tr, cislo);
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
    }
    tr.rollbackQuietly();
    nacitani_ = false;
    zobrazFirmu();
}

void TFormH32::zobrazFirmu()
{
    zobrazuji_ = true;
    const MemTable& h = firma.H031;
    for (auto it = pole.constBegin(); it != pole.constEnd(); ++it)
        it.value()->setText(h.hasField(it.key()) && h.RecordCount() > 0 ? h.FieldByName(it.key()).AsString() : QString());
    if (h.RecordCount() > 0) {
        MemoPoznamka->setPlainText(h.FieldByName(QStringLiteral("POZNAMKA")).AsString());
        CheckSifrovat->setChecked(h.FieldByName(QStringLiteral("ZAPISPDF")).AsInteger() > 0);
        ComboZeme->setCurrentIndex(ComboZeme->findText(h.FieldByName(QStringLiteral("ZEME")).AsString()));
    }
    zobrazuji_ = false;
}

void TFormH32::DetailSetFocus()
{
    if (!upravy()) NactiFirmu();
    switch (PageControl2->currentIndex()) {
    case 1: pole.value(QStringLiteral("VZTAH"))->setFocus(); break;
    case 2: GridH034->setFocus(); break;
    default: pole.value(QStringLiteral("NAZEV"))->setFocus();
    }
}

void TFormH32::StartProhlizeni()
{
    for (QLineEdit* e : std::as_const(pole)) e->setReadOnly(true);
    MemoPoznamka->setReadOnly(true);
    ComboZeme->setEnabled(false);
    CheckSifrovat->setEnabled(false);
    for (QTableView* g : {GridH032, GridH033, GridH034, GridH131})
        if (auto* m = qobject_cast<MemTableModel*>(g->model())) m->setReadOnly(true);
    for (QLineEdit* e : std::as_const(poleUdalosti)) e->setReadOnly(true);
    GridUdalosti->setEnabled(true);
    if (PageControl1->currentIndex() == 2) {
        OtevriUdalosti();
        NactiUdalost();
    }
}

void TFormH32::StartPorizeni()
{
    zmeny = ZmenyFirmy{};
    if (PageControl1->currentIndex() == 2) {
        // An event of the events page.
        if (bF2) {
            NactiUdalost();
            P034.EmptyTable();
            P034.Append();
            P034.FieldByName(QStringLiteral("CKP")).setAsInteger(0);
            P034.FieldByName(QStringLiteral("CISLO")).setAsInteger(0);
            P034.FieldByName(QStringLiteral("DATUM")).setAsDate(QDate::currentDate());
            P034.FieldByName(QStringLiteral("CU")).setAsInteger(TH002.CU);
            P034.FieldByName(QStringLiteral("UZIVATEL")).setAsString(TH002.Uzivatel.str());
            // The responsible person and the sales representative come with their code lists.
        } else {
            if (DatH034.IsEmpty()) return;
            idH034 = DatH034.FieldByName(QStringLiteral("ID")).AsInt64();
            NactiUdalost();
            P034.Edit();
        }
        GridUdalosti->setEnabled(false);
        for (QLineEdit* e : std::as_const(poleUdalosti)) e->setReadOnly(false);
        zobrazUdalost();
        poleUdalosti.value(QStringLiteral("NAZEV"))->setFocus();
        return;
    }
    if (PageControl1->currentIndex() > 2) PageControl1->setCurrentIndex(1);
    ico1.clear();
    naz1.clear();
    puvNazev.clear();
    for (auto it = pole.constBegin(); it != pole.constEnd(); ++it)
        it.value()->setReadOnly(it.value()->property("tag").toInt() != 0);
    MemoPoznamka->setReadOnly(false);
    ComboZeme->setEnabled(true);
    CheckSifrovat->setEnabled(true);
    for (QTableView* g : {GridH032, GridH033, GridH034, GridH131})
        if (auto* m = qobject_cast<MemTableModel*>(g->model())) m->setReadOnly(false);
    if (bF2) {
        PageControl2->setCurrentIndex(0);
        nacitani_ = true;
        firma.Nova(TH002.CU, TH002.Uzivatel.str());
        nacitani_ = false;
        zobrazFirmu();
        // A new firm is Czech unless the user chooses otherwise.
        const int cz = ComboZeme->findData(QStringLiteral("CZ"));
        MemTable& h = firma.H031;
        if (cz >= 0) {
            ComboZeme->setCurrentIndex(cz);
            h.FieldByName(QStringLiteral("ZEME")).setAsString(ComboZeme->currentText());
            h.FieldByName(QStringLiteral("KODZEME")).setAsString(QStringLiteral("CZ"));
        }
        pole.value(QStringLiteral("NAZEV"))->setFocus();
    } else {
        NactiFirmu();
        firma.H031.Edit();
        ico1 = firma.H031.FieldByName(QStringLiteral("ICO")).AsString();
        naz1 = firma.H031.FieldByName(QStringLiteral("NAZEV")).AsString();
        puvNazev = naz1;
        DetailSetFocus();
    }
    zmeny = ZmenyFirmy{};
}

void TFormH32::polePrevzato(const QString& nazevPole, const QString& text)
{
    if (!upravy() || zobrazuji_) return;
    MemTable& h = firma.H031;
    if (!h.hasField(nazevPole)) return;
    if (h.state() == MemTable::State::Browse) h.Edit();
    try {
        if (text.isEmpty()) h.FieldByName(nazevPole).Clear();
        else h.FieldByName(nazevPole).setAsString(text);
    } catch (const std::exception&) {
        return;   // not a value of the field's type: the field keeps its value
    }
    zmeny.H031 = true;
}

// ============================================================================ field checks

void TFormH32::vyberZeCiselniku(const QString& nazevPole, const QString& klic, const QString& tabulka,
                                const QString& poleNazvu, bool vynutit)
{
    MemTable& h = firma.H031;
    if (h.state() == MemTable::State::Browse) h.Edit();
    uint8_t stav = 9;
    try {
        VyberZCiselniku(h, nazevPole, klic, tabulka, QString(), vynutit, stav);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    if (!poleNazvu.isEmpty() && stav != 9) {
        MemTable& c = FormC01().pFIBDataSetC;
        if (stav < 2 && c.hasField(QStringLiteral("NAZEV")))
            h.FieldByName(poleNazvu).setAsString(c.FieldByName(QStringLiteral("NAZEV")).AsString());
        else
            h.FieldByName(poleNazvu).Clear();
    }
    zobrazFirmu();
}

bool TFormH32::KontrolaNazvu()
{
    const QString nazev = firma.H031.FieldByName(QStringLiteral("NAZEV")).AsString();
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    return ::KontrolaNazvu(tr, nazev, bF9, firma.H031.FieldByName(QStringLiteral("CISLO")).AsInteger(), naz1);
}

void TFormH32::KontrolaPole(const QString& nazevPole)
{
    if (!upravy()) return;
    MemTable& h = firma.H031;
    const QString n = nazevPole.toUpper();
    const QString hodnota = h.FieldByName(n).AsString();
    if (n == QLatin1String("NAZEV")) {
        if (hodnota.isEmpty()) return;
        if (h.FieldByName(QStringLiteral("NAZEV1")).AsString().isEmpty()) {
            if (h.state() == MemTable::State::Browse) h.Edit();
            h.FieldByName(QStringLiteral("NAZEV1")).setAsString(hodnota);
            zobrazFirmu();
        }
        KontrolaNazvu();
    } else if (n == QLatin1String("ICO")) {
        QString dic = h.FieldByName(QStringLiteral("DIC")).AsString();
        const QString puvodniDic = dic;
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        KontrolaICOFirmy(tr, hodnota, ComboZeme->currentText(), bF2, ico1, dic);
        if (dic != puvodniDic) {
            if (h.state() == MemTable::State::Browse) h.Edit();
            h.FieldByName(QStringLiteral("DIC")).setAsString(dic);
            zobrazFirmu();
        }
    } else if (n == QLatin1String("DIC")) {
        if (hodnota.startsWith(QLatin1String("CZ"))) {
            if (h.state() == MemTable::State::Browse) h.Edit();
            h.FieldByName(QStringLiteral("DAN")).setAsString(QStringLiteral("A"));
            zobrazFirmu();
            KontrolaDIC(hodnota);
        }
    } else if (n == QLatin1String("MENA")) {
        vyberZeCiselniku(n, QStringLiteral("KOD"), QStringLiteral("HS03"), QString());
    } else {
        for (const Ciselnik& c : kCiselniky)
            if (n == QLatin1String(c.pole))
                vyberZeCiselniku(n, QLatin1String(c.klic), QLatin1String(c.tabulka), QLatin1String(c.nazev));
    }
}

void TFormH32::KontrolaPredZap()
{
    chybaZap = true;
    if (PageControl1->currentIndex() != 2) {
        MemTable& h = firma.H031;
        if (h.state() == MemTable::State::Browse) h.Edit();
        // What the database cannot hold is fitted before any check compares it.
        bool upraveno = UpravTextyVety(h);
        for (MemTable* t : {&firma.H032, &firma.H033, &firma.H034, &firma.H131}) {
            if (t->state() == MemTable::State::Edit || t->state() == MemTable::State::Insert)
                if (!t->Post()) t->Cancel();
            const int pred = t->RecNo();
            for (t->First(); !t->Eof(); t->Next()) upraveno = UpravTextyVety(*t) || upraveno;
            if (pred > 0) t->setRecNo(pred);
        }
        if (upraveno) {
            ui::WarningBox(S("Některé texty byly zkráceny na šířku sloupce nebo obsahovaly znaky, které nelze uložit "
                             "(byly nahrazeny znakem ?)."));
            zmeny.H031 = true;
        }
        for (const char* p : {"NAZEV", "NAZEV1"}) {
            const MemField f = h.FieldByName(QLatin1String(p));
            QString s = f.AsString();
            while (s.endsWith(QLatin1Char(' '))) s.chop(1);
            if (s != f.AsString()) f.setAsString(s);
        }
        try {
            if (KontrolaNazvu()) {
                ui::ShowMessage(S("Nelze provést zápis do adresáře !"));
                return;
            }
        } catch (const db::DbError& e) {
            ZapisLog(e.text());
            ui::ErrorBox(e.text());
            return;
        }
        if (h.FieldByName(QStringLiteral("NAZEV")).AsString().isEmpty()) {
            ui::ShowMessage(S("Název firmy (jméno) nesmí být prázdný !"));
            return;
        }
    } else if (P034.fieldCount() == 0 || P034.FieldByName(QStringLiteral("CISLO")).AsInteger() == 0) {
        ui::ShowMessage(S("Musí být zadána firma zapsaná v adresáři !"));
        return;
    }
    TFormH90::KontrolaPredZap();
}

// ============================================================================ writing and deleting

void TFormH32::ZapisData(bool& dokoncit)
{
    dokoncit = false;
    zapisPotvrzujePotomek = false;
    // In an archive year the firm is written into the next year's database too.
    db::Transaction* dalsi = nullptr;
    if (FormH02 && DataModule1 && DataModule1->DBDalsiRok.connected() &&
        FormH02->ArchivniRok(TH002.Rok.str().trimmed().toInt())) {
        dalsi = &DataModule1->TransDalsiRok;
        dalsi->restart();
    }
    if (PageControl1->currentIndex() == 2) {
        try {
            ZapisUdalostStranky(*pFIBTransactionU1, dalsi, P034, bF2);
            if (dalsi) {
                zapisPotvrzujePotomek = true;
                db::commitTwoPhase(*pFIBTransactionU1, *dalsi);
            }
        } catch (...) {
            msgText = S("Chyba při zápisu změn");
            if (dalsi) dalsi->rollbackQuietly();
            throw;
        }
        idH034 = P034.FieldByName(QStringLiteral("ID")).AsInt64();
        return;
    }
    MemTable& h = firma.H031;
    const QString nazev = ProDatabazi(h.FieldByName(QStringLiteral("NAZEV")).AsString());
    try {
        ZapisFirmu(*pFIBTransactionU1, dalsi, firma, zmeny, bF2, CheckSifrovat->isChecked(), TH002.CU);
        if (dalsi) {
            zapisPotvrzujePotomek = true;
            db::commitTwoPhase(*pFIBTransactionU1, *dalsi);
        }
    } catch (const db::DbError& e) {
        if (JeDuplicitniNazev(e)) {
            // Another workstation has stored the same name a moment ago.
            HlasDuplicitniNazev(nazev);
            msgText = S("Nelze provést zápis do adresáře !");
        } else {
            msgText = S("Chyba při zápisu změn");
        }
        if (dalsi) dalsi->rollbackQuietly();
        throw;
    }
    klic1 = nazev;
    dokoncit = true;
}

void TFormH32::TestZrusit(bool& zrusit)
{
    zrusit = false;
    if (PageControl1->currentIndex() == 2) {
        if (DatH034.IsEmpty()) return;
        const qint64 id2 = DatH034.FieldByName(QStringLiteral("ID2")).AsInt64();
        if (!ui::Question(S("Opravdu zrušit událost: \r") + DatH034.FieldByName(QStringLiteral("TEXT")).AsString(),
                          S("Upozornění")))
            return;
        try {
            db::Transaction& tr = *pFIBTransactionU1;
            tr.restart();
            for (const char* t : {"delete from H039 where ID2 = :ID2", "delete from H034 where ID2 = :ID2"}) {
                db::Query q(tr, QString::fromLatin1(t));
                q.ParamByName(QStringLiteral("ID2")).setInt64(id2);
                q.ExecQuery();
            }
            tr.commit();
        } catch (const std::exception& e) {
            pFIBTransactionU1->rollbackQuietly();
            const QString chyba = QString::fromUtf8(e.what());
            DataModule1->ZapisDenik1(QStringLiteral("H034"), QString::number(id2), QStringLiteral("TFormH32.btnZrusitClick"),
                                     S("Událost se nepodařilo zrušit !"), chyba);
            ZapisLog(chyba);
            ui::ShowMessage(S("Událost se nepodařilo zrušit !"));
        }
        OtevriUdalosti();
        return;
    }
    QString popis;
    QStringList nazvy;
    int cislo = 0;
    if (f5key.isEmpty()) {
        if (pFIBDataSet1->current() < 0) return;
        const QString nazev = pFIBDataSet1->FieldText(QStringLiteral("NAZEV"));
        cislo = pFIBDataSet1->FieldText(QStringLiteral("CISLO")).toInt();
        popis = S("firmu ") + (nazev.isEmpty() ? QStringLiteral("\" \"") : nazev);
        if (!nazev.isEmpty()) nazvy << nazev;
    } else {
        popis = S("označené firmy (") + QString::number(f5key.size()) + QLatin1Char(')');
        nazvy = f5key;
    }
    if (!ui::Question(S("Opravdu zrušit ") + popis + S(" z adresáře ?"), S("Upozornění"))) return;
    try {
        pFIBTransactionU1->restart();
        ZrusFirmy(*pFIBTransactionU1, nazvy, cislo, popis, klic1v(), TH002.CU);
        pFIBTransactionU1->commit();
    } catch (const std::exception& e) {
        pFIBTransactionU1->rollbackQuietly();
        const QString chyba = QString::fromUtf8(e.what());
        DataModule1->ZapisDenik1(QStringLiteral("H031"), klic123(), QStringLiteral("TFormH32.btnZrusitClick"),
                                 S("Firmu se nepodařilo zrušit z adresáře !"), chyba);
        ZapisLog(chyba);
        ui::ShowMessage(S("Firmu se nepodařilo zrušit z adresáře !"));
        return;
    }
    if (!f5key.isEmpty()) {
        ui::ShowMessage(S("Označené firmy byly vymazány z adresáře !"));
        f5key.clear();
        klic1.clear();
    } else {
        ui::ShowMessage(S("Firma byla zrušena z adresáře !"));
        const int r = pFIBDataSet1->current();
        const int dalsi = r + 1 < pFIBDataSet1->RecordCount() ? r + 1 : r - 1;
        klic1 = dalsi >= 0 ? klicRadku(dalsi) : QString();
    }
}

void TFormH32::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    (void)zpus;
    (void)rname;
    // The printouts of the address book come with its report templates.
    ui::ShowMessage(S("Tisky adresáře budou doplněny v příští verzi programu."));
    konecTisk = true;
}

// ============================================================================ the events page

void TFormH32::NastavFiltrUdalosti(int polozka)
{
    static const char* const podminky[] = {
        " WHERE (SPLNENO IS NULL)",
        " WHERE (SPLNENO IS NULL) AND (TERMIN >= CURRENT_DATE) AND (TERMIN < CURRENT_DATE + 2)",
        " WHERE (SPLNENO IS NULL) AND (TERMIN < CURRENT_DATE)",
        "",
    };
    if (polozka < 0 || polozka > 3) return;
    H034where = QString::fromLatin1(podminky[polozka]);
    if (QAbstractButton* b = RadioGroupUdalosti->button(polozka)) b->setChecked(true);
    OtevriUdalosti();
}

void TFormH32::OtevriUdalosti()
{
    // The list stands on the same event afterwards (or on the one just written).
    if (idH034 == 0 && !DatH034.IsEmpty() && DatH034.hasField(QStringLiteral("ID")))
        idH034 = DatH034.FieldByName(QStringLiteral("ID")).AsInt64();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        db::Query q(tr, H034select + H034where + H034order);
        q.prepare();
        DatH034.DisableControls();
        KopirujFieldDefs(DatH034, q);
        DatH034.Open();
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            DatH034.Append();
            KopirujZDotazu(DatH034, q);
            DatH034.Post();
        }
        DatH034.First();
        if (idH034 > 0) DatH034.Locate(QStringLiteral("ID"), idH034);
        idH034 = 0;
        DatH034.EnableControls();
    } catch (const db::DbError& e) {
        if (DatH034.ControlsDisabled()) DatH034.EnableControls();
        ui::ErrorBox(e.text());
    }
}

void TFormH32::NactiUdalost()
{
    if (P034.fieldCount() == 0) {
        if (!NaplnFieldDefs(P034, QStringLiteral("H034"))) return;
        P034.addField(QStringLiteral("NAZEV"), MemFieldType::String, 40);
        P034.addField(QStringLiteral("NazevCKP"), MemFieldType::String, 40);
        for (const char* n : {"NAZEVTYP", "NAZEVODP", "NAZEVOZ", "UZIVATEL"})
            P034.addField(QString::fromLatin1(n), MemFieldType::String, 30);
    }
    if (!P034.isActive()) P034.Open();
    if (P034.state() != MemTable::State::Browse) P034.Cancel();
    P034.EmptyTable();
    if (!DatH034.IsEmpty() && DatH034.isActive()) {
        P034.Append();
        KopirujVetu(P034, DatH034);
        P034.Post();
    }
    zobrazUdalost();
}

void TFormH32::zobrazUdalost()
{
    for (auto it = poleUdalosti.constBegin(); it != poleUdalosti.constEnd(); ++it)
        it.value()->setText((P034.isActive() && !P034.IsEmpty()) || P034.state() == MemTable::State::Insert
                                ? P034.FieldByName(it.key()).AsString() : QString());
}

void TFormH32::VyberFirmuUdalosti()
{
    if (P034.state() == MemTable::State::Browse) P034.Edit();
    QString text = P034.FieldByName(QStringLiteral("NAZEV")).AsString().toUpper();
    if (text.isEmpty()) return;
    // Two letters search names starting with them, more names containing them.
    if (!text.startsWith(QLatin1Char('+'))) text.prepend(text.size() < 3 ? QLatin1Char('$') : QLatin1Char('#'));
    P034.FieldByName(QStringLiteral("NAZEV")).setAsString(text);
    uint8_t stav = 9;
    try {
        VyberZCiselniku(P034, QStringLiteral("NAZEV"), QStringLiteral("NAZEV"), QStringLiteral("H031"), QString(), false, stav);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
    MemTable& c = FormC01().pFIBDataSetC;
    if (stav < 2 && c.hasField(QStringLiteral("CISLO")))
        P034.FieldByName(QStringLiteral("CISLO")).setAsInteger(c.FieldByName(QStringLiteral("CISLO")).AsInteger());
    zobrazUdalost();
}

void TFormH32::OznacUdalost()
{
    if (DatH034.IsEmpty()) return;
    const QString id2 = DatH034.FieldByName(QStringLiteral("ID2")).AsString();
    if (H034key.contains(id2)) H034key.removeAll(id2);
    else {
        H034key << id2;
        H034key.sort();
    }
    if (DatH034.RecNo() < DatH034.RecordCount()) DatH034.Next();
}

void TFormH32::keyPressEvent(QKeyEvent* e)
{
    const auto mod = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_F7 && mod != Qt::NoModifier) {
        if (mod == Qt::ShiftModifier) btnARES->click();
        else if (mod == Qt::AltModifier) btnStatus->click();
        else if (mod == Qt::ControlModifier) btnVIES->click();
        return;
    }
    if (e->key() == Qt::Key_Insert && mod == Qt::NoModifier && PageControl1->currentIndex() == 2 && !upravy()) {
        OznacUdalost();
        return;
    }
    TFormH90::keyPressEvent(e);
}
