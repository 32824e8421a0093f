// The journal window: making, list modes, caption, detail tabs by type, the row's document shown.
#include "accounting/formu11.h"
#include <QTimer>
#include "accounting/formu11_rozbory.h"
#include "accounting/formu11_vykazy.h"
#include "accounting/hlavnikniha.h"
#include "accounting/hlavniknihapol.h"
#include "accounting/rozboryhosp.h"
#include "accounting/stavfin.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>
#include "accounting/formu01.h"
#include "accounting/zauctovani.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/context/hlavniokno.h"
#include "shared/journal/log.h"
#include "shared/dialogs/statusbar.h"
#include "shared/text/texts.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02_knihy.h"
#include "shared/records/tu001.h"
#include "shared/context/zpravy.h"

namespace {

const char* const nazvyZalozek[6] = {"Obecné 1", "Obecné 2", "Obecné 3", "Bankovní výpisy", "Pokladna", "Faktury"};

// The header edits of each tab, by field.
const QStringList& poleHlavicky(int zalozka)
{
    static const QStringList p[6] = {
        {"DOKLAD", "DATUM", "OBDOBI", "POZNAMKA", "UCETD", "KC", "FAKTURAD", "STREDD", "ANALD", "VYKOND", "ZAKAZKAD"},
        {"DOKLAD", "DATUM", "OBDOBI", "POZNAMKA"},
        {"DOKLAD", "DATUM", "OBDOBI", "POZNAMKA"},
        {"RADEK", "DOKLAD", "DATUM", "OBDOBI", "UCETD", "KC", "CM", "MENA", "KURZ", "POZNAMKA"},
        {"RADEK", "DOKLAD", "DATUM", "OBDOBI", "UCETD", "KC", "POZNAMKA"},
        {"FAKTURAD", "DATUM", "OBDOBI", "UCETD", "KC", "POZNAMKA", "STREDD", "ANALD", "VYKOND", "ZAKAZKAD"},
    };
    return p[zalozka];
}

// The line columns of each tab when the book definitions hold no layout of their own.
const QStringList& sloupceZalozky(int zalozka)
{
    static const QStringList s[6] = {
        {"UCETM", "POZNAMKA", "KC", "FAKTURAM", "STREDM", "ANALM", "VYKONM", "ZAKAZKAM", "NAZEVPUCTU"},
        {"UCETM", "UCETD", "POZNAMKA", "KC", "FAKTURAM", "FAKTURAD", "STREDM", "ANALM", "VYKONM", "ZAKAZKAM", "STREDD",
         "ANALD", "VYKOND", "ZAKAZKAD"},
        {"UCETM", "DP", "POZNAMKA", "KCMD", "KCDAL", "KC", "FAKTURAM", "STREDM", "ANALM", "VYKONM", "ZAKAZKAM"},
        {"DATUM", "CISLO", "DP", "UCETM", "VARSYM", "FAKTURAM", "POZNAMKA", "KC", "CM", "MENA", "KURZ", "STREDM", "ANALM",
         "VYKONM", "ZAKAZKAM", "NAZEVPUCTU", "NAZEV1"},
        {"UCETM", "POZNAMKA", "KC", "FAKTURAM", "STREDM", "ANALM", "VYKONM", "ZAKAZKAM"},
        {"UCETM", "POZNAMKA", "KC", "FAKTURAM", "STREDM", "ANALM", "VYKONM", "ZAKAZKAM"},
    };
    return s[zalozka];
}

QString popisPole(int zalozka, const QString& pole)
{
    // A statement's bank account is on either side, as each line's class
    // puts it (a receipt debits it, a payment credits it): it is named for
    // what it is, and its amount is the statement's closing balance.
    if (zalozka == 3 && pole == QLatin1String("UCETD")) return QStringLiteral("Účet banky");
    if (zalozka == 3 && pole == QLatin1String("KC")) return QStringLiteral("Konečný zůstatek");
    static const QHash<QString, QString> p = {
        {"DOKLAD", "Doklad"},    {"DATUM", "Datum"},        {"OBDOBI", "Období"},     {"POZNAMKA", "Text"},
        {"UCETD", "Účet DAL"},   {"KC", "Kč DAL"},          {"FAKTURAD", "Párovací symbol"}, {"STREDD", "Středisko"},
        {"ANALD", "Analytika"},  {"VYKOND", "Výkon"},       {"ZAKAZKAD", "Zakázka"},  {"RADEK", "Kód"},
        {"CM", "Částka v měně"}, {"MENA", "Měna"},          {"KURZ", "Kurz"},
    };
    return p.value(pole, pole);
}

}   // namespace

void OtevriUcetniDenik(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormU11>(aText, aKlic1, aKlic2, aKlic3);
}

void OtevriDenikZMenu()
{
    if (!TH002.JU) OtevriKnihuTridy(QStringLiteral("TFormU11"), QStringLiteral("Účetní deník"));
    else OtevriKnihuTridy(QStringLiteral("TFormU21"), QStringLiteral("Peněžní deník"));
}

TFormU11::TFormU11(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormU11"));
    Tabulka = "H052";
    definujTabulky();
    // The list's header measures its titles whenever the list's columns
    // change, and the journal's list changes them three times before it is
    // first shown (the book's layout, the mode's own layout, the opening).
    // Hidden meanwhile, it measures them once, as the window shows.
    if (!DBGrid1->isVisible()) {
        DBGrid1->horizontalHeader()->hide();
        zahlaviCeka_ = true;
    }

    // "Ukázat": the journal by documents or by rows.
    RadioGroupUkazat = new QGroupBox(QStringLiteral("Ukázat"), Panel2);
    RadioGroupUkazat->setObjectName(QStringLiteral("RadioGroupUkazat"));
    auto* rg = new QVBoxLayout(RadioGroupUkazat);
    rbDoklady = new QRadioButton(QStringLiteral("Doklady"), RadioGroupUkazat);
    rbPolozky = new QRadioButton(QStringLiteral("Položky"), RadioGroupUkazat);
    rbDoklady->setChecked(true);
    rg->addWidget(rbDoklady);
    rg->addWidget(rbPolozky);
    if (auto* p2 = qobject_cast<QVBoxLayout*>(Panel2->layout())) p2->insertWidget(8, RadioGroupUkazat);
    // The invoice a journal row pays, in its invoice book.
    btnUkazFa = new QPushButton(QStringLiteral("Faktura (F7)"), Panel2);
    btnUkazFa->setObjectName(QStringLiteral("btnUkazFa"));
    // A click leaves the focus where it is: on the detail page the button
    // serves the grid that F7 serves.
    btnUkazFa->setFocusPolicy(Qt::NoFocus);
    connect(btnUkazFa, &QPushButton::clicked, this, [this] { btnUkazFaClick(); });
    if (auto* p2 = qobject_cast<QVBoxLayout*>(Panel2->layout())) p2->insertWidget(9, btnUkazFa);
    // Postings of other programs from their bridge file.
    btnNactiH061 = new QPushButton(QStringLiteral("Načíst data"), Panel2);
    btnNactiH061->setObjectName(QStringLiteral("btnNactiH061"));
    connect(btnNactiH061, &QPushButton::clicked, this, [this] { btnNactiH061Click(); });
    if (auto* p2 = qobject_cast<QVBoxLayout*>(Panel2->layout())) p2->insertWidget(10, btnNactiH061);
    connect(rbDoklady, &QRadioButton::toggled, this, [this](bool) {
        if (!hledam) ZmenaRezimu();
    });

    postavDetail();
    postavMenuAkci();

    // The ledger's analysis pages: empty until they are made behind the
    // window's first screen (or when first shown or printed from).
    StrankaObratu = new TStrankaObratu;
    PageControl1->addTab(StrankaObratu, QStringLiteral("Obraty účtů"));
    StrankaSalda = new TStrankaSalda;
    PageControl1->addTab(StrankaSalda, QStringLiteral("Saldokonto"));
    StrankaVykazu = new TStrankaVykazu;
    PageControl1->addTab(StrankaVykazu, QStringLiteral("Účetní výkazy"));
    StrankaPS = new TStrankaPocStavu;
    PageControl1->addTab(StrankaPS, QStringLiteral("Počáteční stav"));
    StrankaRozpoctu = new TStrankaRozpoctu;
    PageControl1->addTab(StrankaRozpoctu, QStringLiteral("Rozpočet"));
    StrankaObratu->najdiRadek = [this](const QString& z, int64_t d, int r) { NajdiRadekDeniku(z, d, r); };
    StrankaSalda->najdiRadek = [this](const QString& z, int64_t d, int r) { NajdiRadekDeniku(z, d, r); };
    StrankaSalda->zauctuj = [this](const saldokonto::DokladZauctovani& d) { ZauctujSaldo(d); };

    nastavUdalosti();
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        if (PageControl1->currentIndex() == 1 && !porizuje() && !hledam) DetailSetFocus();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int p) {
        if (PageControl1->widget(p) == StrankaVykazu) {
            postavVykazy();
            StrankaVykazu->TabSheet9Show();
        }
        if (PageControl1->widget(p) == StrankaObratu) StrankaObratu->TabSheet7Show();
        if (PageControl1->widget(p) == StrankaSalda) StrankaSalda->TabSheet8Show();
        if (PageControl1->widget(p) == StrankaPS) StrankaPS->TabSheet10Show();
        if (PageControl1->widget(p) == StrankaRozpoctu) StrankaRozpoctu->TabSheet11Show();
        if (porizuje()) return;
        btnNova->setEnabled(p == 0 || p == 1 || PageControl1->widget(p) == StrankaRozpoctu);
        btnOpravit->setEnabled(p == 0 || p == 1 || p == 5 || p == 6 ||
                               (PageControl1->widget(p) == StrankaVykazu && StrankaVykazu->PageControlA91
                                && StrankaVykazu->PageControlA91->currentIndex() == 2));
        btnZrusit->setEnabled(p == 0 || p == 1);
        if (p == 1 && !rezimDoklady() && U052.isActive() && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
            const QString r = pFIBDataSet1->FieldText(QStringLiteral("RADEK"));
            U052.Locate(QStringLiteral("RADEK"), r.toInt());
        }
    });
    // The caption follows the accounting period.
    QCoreApplication::postEvent(this, new ZpravaOkna(ZpravaUzivatele, 0));
    StartProhlizeni();
}

void TFormU11::postavRozbory()
{
    if (StrankaObratu) StrankaObratu->postav();
    if (StrankaSalda) StrankaSalda->postav();
    if (StrankaPS) StrankaPS->postav();
    if (StrankaRozpoctu) StrankaRozpoctu->postav();
}

void TFormU11::postavVykazy()
{
    // The window makes the page before anything shows it (its first screen
    // or the switch to it): the page's own tabs are tied to the window here.
    if (!StrankaVykazu || !StrankaVykazu->postav()) return;
    // On the statements page the correction types last years' values: only on their sub-page.
    connect(StrankaVykazu->PageControlA91, &QTabWidget::currentChanged, this, [this](int i) {
        if (PageControl1->currentWidget() == StrankaVykazu && !porizuje()) btnOpravit->setEnabled(i == 2);
    });
}

TFormU11::~TFormU11()
{
    ++generacePoctu_;
    CekejNaPocet();
    for (MemTableModel* m : ModelU052.modely_) delete m;
    U052.ZrusUdalosti();
}

// ---------------------------------------------------------------- the working tables

void TFormU11::definujTabulky()
{
    using T = MemFieldType;
    struct Pole { const char* jmeno; T typ; int delka; };
    static const Pole spolecna[] = {
        {"ID", T::LargeInt, 0},     {"ZDROJ", T::String, 2},     {"DOKLAD", T::LargeInt, 0}, {"RADEK", T::SmallInt, 0},
        {"DATUM", T::Date, 0},      {"OBDOBI", T::Integer, 0},   {"DP", T::String, 2},       {"UCETM", T::String, 6},
        {"UCETD", T::String, 6},    {"POZNAMKA", T::String, 80}, {"FAKTURAM", T::LargeInt, 0}, {"STREDM", T::String, 4},
        {"ANALM", T::String, 4},    {"VYKONM", T::String, 4},    {"ZAKAZKAM", T::LargeInt, 0}, {"FAKTURAD", T::LargeInt, 0},
        {"STREDD", T::String, 4},   {"ANALD", T::String, 4},     {"VYKOND", T::String, 4},   {"ZAKAZKAD", T::LargeInt, 0},
        {"KC", T::Currency, 0},     {"CM", T::Currency, 0},      {"MENA", T::String, 3},     {"KURZ", T::Currency, 0},
        {"KOEFKURZU", T::Currency, 0}, {"KCMD", T::Currency, 0}, {"KCDAL", T::Currency, 0},
    };
    static const Pole hlavicka[] = {
        {"CU", T::SmallInt, 0},     {"ZUSTKC", T::Currency, 0},  {"ZUSTCM", T::Currency, 0}, {"ZBYVAKC", T::Currency, 0},
        {"ZBYVACM", T::Currency, 0},
    };
    static const Pole polozky[] = {
        {"CMMD", T::Currency, 0},   {"CMDAL", T::Currency, 0},   {"DATPLATBY", T::DateTime, 0}, {"CMPLATBY", T::Currency, 0},
        {"MENAPLATBY", T::String, 3}, {"VARSYM", T::String, 10}, {"PU", T::String, 1},       {"CU", T::SmallInt, 0},
        {"KCNEZAPL", T::Currency, 0}, {"KCROZDIL", T::Currency, 0}, {"PODLESMLOUVY", T::Integer, 0},
        {"RADEK_H044", T::SmallInt, 0}, {"ZAPISKR", T::SmallInt, 0}, {"NAZEV1", T::String, 50},
        {"NAZEVPUCTU", T::String, 50}, {"ZNACKA", T::Integer, 0}, {"GUID", T::String, 40}, {"CISLO", T::String, 30},
        {"ID_H047", T::LargeInt, 0}, {"CMNEZAPL", T::Currency, 0},
    };
    for (const Pole& p : spolecna) {
        U051.addField(QLatin1String(p.jmeno), p.typ, p.delka);
        U052.addField(QLatin1String(p.jmeno), p.typ, p.delka);
    }
    for (const Pole& p : hlavicka) U051.addField(QLatin1String(p.jmeno), p.typ, p.delka);
    for (const Pole& p : polozky) U052.addField(QLatin1String(p.jmeno), p.typ, p.delka);
    static const QHash<QString, QString> titulky = {
        {"UCETM", "Účet MD"}, {"UCETD", "Účet DAL"}, {"POZNAMKA", "Text"}, {"KC", "Kč"}, {"KCMD", "Kč MD"},
        {"KCDAL", "Kč DAL"}, {"FAKTURAM", "Párovací symbol"}, {"FAKTURAD", "Párovací symbol DAL"},
        {"STREDM", "Středisko"}, {"ANALM", "Analytika"}, {"VYKONM", "Výkon"}, {"ZAKAZKAM", "Zakázka"},
        {"STREDD", "Středisko DAL"}, {"ANALD", "Analytika DAL"}, {"VYKOND", "Výkon DAL"}, {"ZAKAZKAD", "Zakázka DAL"},
        {"DP", "DP"}, {"DATUM", "Datum"}, {"CISLO", "Předkontace"}, {"VARSYM", "Var. symbol"}, {"CM", "Částka v měně"},
        {"MENA", "Měna"}, {"KURZ", "Kurz"}, {"NAZEVPUCTU", "Název protiúčtu"}, {"NAZEV1", "Název 2"},
    };
    for (int i = 0; i < U052.fieldCount(); ++i) {
        MemFieldDef& d = U052.fieldDef(i);
        d.displayLabel = titulky.value(d.name, d.name);
        if (d.name == QLatin1String("NAZEVPUCTU") || d.name == QLatin1String("NAZEV1")) d.readOnly = true;
    }
    // Amounts typed into the document are whole hellers within what the journal holds.
    auto halere = [this](const MemField& f) {
        if (startPor || f.isNull()) return;
        const Currency c = f.AsCurrency();
        constexpr int64_t maxCelych = 99'999'999'999'999;
        if (c.raw() % 100 != 0 || c.raw() / Currency::Scale > maxCelych || c.raw() / Currency::Scale < -maxCelych) {
            QString t = c.toString(4, format::settings().decimalSeparator);
            while (t.endsWith(QLatin1Char('0'))) t.chop(1);
            if (t.endsWith(format::settings().decimalSeparator)) t.chop(1);
            ui::ShowMessage(QStringLiteral("'") + t + QStringLiteral("' není platná částka !"));
            throw MemTableError(QStringLiteral("amount refused"));
        }
    };
    for (const char* p : {"KC", "KCMD", "KCDAL", "CM", "CMPLATBY"}) U052.fieldDef(U052.fieldIndex(QLatin1String(p))).OnValidate = halere;
    for (const char* p : {"KC", "CM"}) U051.fieldDef(U051.fieldIndex(QLatin1String(p))).OnValidate = halere;
    U052F4.addField(QStringLiteral("ID"), T::LargeInt);   // replaced by the definitions of U052 when it opens
    NastavFormatyPoli(U051);
    NastavFormatyPoli(U052);
    AfterOpenKc(U051);
    AfterOpenKc(U052);
}

// ---------------------------------------------------------------- the detail page

void TFormU11::postavDetail()
{
    // The lines' models now (their columns when each is first asked for); the
    // entry status bar and the tabs of the document types with their edits and
    // grids when the detail is first needed (postavZalozky).
    auto* l = new QVBoxLayout(TabList2);
    l->setContentsMargins(0, 0, 0, 0);
    for (int z = 0; z < 6; ++z) {
        auto* m = new MemTableModel(&U052);
        m->setReadOnly(true);
        ModelU052.modely_[size_t(z)] = m;
    }
    nastavAnalytiky();
}

void TFormU11::postavStavovyRadek()
{
    auto* l = qobject_cast<QVBoxLayout*>(TabList2->layout());
    StatusBar2 = new QStatusBar(TabList2);
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    StatusBar2->setSizeGripEnabled(false);
    for (int i = 0; i < 4; ++i) {
        auto* p = new QLabel(StatusBar2);
        p->setObjectName(QStringLiteral("StatusBar2Panel%1").arg(i));
        p->setMinimumWidth(i == 0 ? 300 : 180);
        StatusBar2->addWidget(p, i == 0 ? 1 : 0);
        panelStavu[size_t(i)] = p;
    }
    // "Načti položky": the lines of the last write back from the working copy.
    btnNactiU052 = new QPushButton(QStringLiteral("Načti položky"), StatusBar2);
    btnNactiU052->setObjectName(QStringLiteral("btnNactiU052"));
    btnNactiU052->setEnabled(false);
    connect(btnNactiU052, &QPushButton::clicked, this, [this] { btnNactiU052Click(); });
    StatusBar2->addPermanentWidget(btnNactiU052);
    l->addWidget(StatusBar2);
    // What the bar would have shown since the window opened: its style and totals.
    if (porizuje()) StatusBar2->setStyleSheet(stylZapisu());
    UkazSoucty();
    if (TabList2->isVisible()) StatusBar2->show();
}

void TFormU11::postavZalozky()
{
    if (PageControl2) return;
    postavStavovyRadek();
    PageControl2 = new QTabWidget(TabList2);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    if (auto* l = qobject_cast<QVBoxLayout*>(TabList2->layout())) l->insertWidget(0, PageControl2, 1);
    for (int z = 0; z < 6; ++z) {
        auto* s = new QWidget;
        s->setObjectName(QStringLiteral("TabSheet%1").arg(z + 1));
        TabSheet[size_t(z)] = s;
        auto* sl = new QVBoxLayout(s);
        auto* hl = new QGridLayout;
        sl->addLayout(hl);
        int sloupec = 0, radek = 0;
        for (const QString& pole : poleHlavicky(z)) {
            auto* e = new QLineEdit(s);
            e->setObjectName(QStringLiteral("DBEdit%1_%2").arg(z + 1).arg(pole));
            e->setProperty("pole", pole);
            e->installEventFilter(this);
            e->setReadOnly(true);
            hl->addWidget(new QLabel(popisPole(z, pole), s), radek, sloupec);
            hl->addWidget(e, radek, sloupec + 1);
            editHlavicky_[size_t(z)].insert(pole, e);
            sloupec += 2;
            if (sloupec >= 8) { sloupec = 0; ++radek; }
        }
        if (z == 0) {
            ComboBox101 = new QComboBox(s);
            ComboBox101->setObjectName(QStringLiteral("ComboBox101"));
            ComboBox101->addItems({QStringLiteral("DAL - MD"), QStringLiteral("MD - DAL")});
            connect(ComboBox101, &QComboBox::currentIndexChanged, this, [this](int) { ComboBox101Change(); });
            hl->addWidget(ComboBox101, radek + 1, 0, 1, 2);
        } else if (z == 1) {
            btnPreuct385 = new QPushButton(QStringLiteral("Přeúčtovat DPH 385 -> 343"), s);
            btnPreuct385->setObjectName(QStringLiteral("btnPreuct385"));
            btnPreuct385->setEnabled(false);
            connect(btnPreuct385, &QPushButton::clicked, this, [this] { btnPreuct385Click(); });
            hl->addWidget(btnPreuct385, radek + 1, 0, 1, 2);
        } else if (z == 2) {
            CheckBoxDruh = new QCheckBox(QStringLiteral("Druh zúčtování"), s);
            CheckBoxDruh->setObjectName(QStringLiteral("CheckBoxDruh"));
            connect(CheckBoxDruh, &QCheckBox::clicked, this, [this] { CheckBoxDruhClick(); });
            hl->addWidget(CheckBoxDruh, radek + 1, 0, 1, 2);
        } else if (z == 3) {
            postavBanku(s, hl, radek + 1);
        } else if (z == 4) {
            ComboBoxZnak = new QComboBox(s);
            ComboBoxZnak->setObjectName(QStringLiteral("ComboBoxZnak"));
            ComboBoxZnak->addItems({QStringLiteral("P - příjem"), QStringLiteral("V - výdej")});
            connect(ComboBoxZnak, &QComboBox::currentIndexChanged, this, [this](int i) {
                znak = i == 1 ? u'V' : u'P';
                if (porizuje() && U051.state() != MemTable::State::Browse) {
                    U051.FieldByName(QStringLiteral("ZDROJ")).setAsString(QStringLiteral("P") + znak);
                    // The journal rows take the source of the sign: "PP" receipts, "PV" expenses.
                    if (typDok == TypPokladna) zdroj = QStringLiteral("P") + znak;
                }
                PrepocetSouctu();
            });
            hl->addWidget(ComboBoxZnak, radek + 1, 0, 1, 2);
            // The book, then the sign, then the number.
            QWidget::setTabOrder(editHlavicky_[4].value(QStringLiteral("RADEK")), ComboBoxZnak);
            QWidget::setTabOrder(ComboBoxZnak, editHlavicky_[4].value(QStringLiteral("DOKLAD")));
            postavSeznamPokladny(s, sl);
        }
        auto* g = new QTableView(s);
        g->setObjectName(QStringLiteral("DBGridU052_%1").arg(z + 1));
        g->verticalHeader()->setDefaultSectionSize(18);
        g->verticalHeader()->hide();
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setModel(ModelU052[size_t(z)]);
        nastavEditoryRadku(g);
        connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, g](const QModelIndex& nyni, const QModelIndex& predtim) {
                    if (predtim.isValid() && nyni.isValid() && nyni.column() != predtim.column()) sloupecOpusten(g, predtim.column());
                    if (nyni.isValid() && nyni.row() != U052.shownCurrentRow()) radekOpusten(g, nyni.row());
                });
        DBGridU052[size_t(z)] = g;
        sl->addWidget(g, 1);
        PageControl2->addTab(s, QString::fromUtf8(nazvyZalozek[z]));
    }
    // The tab follows the document; the user cannot switch it.
    PageControl2->tabBar()->setEnabled(false);
    // Only the grid of the tab shown follows the lines: the hidden ones would
    // lay themselves out for every line typed and every document started.
    connect(PageControl2, &QTabWidget::currentChanged, this, [this](int z) { odpocinekMrizek(z); });
    odpocinekMrizek(PageControl2->currentIndex());
    // The status bar's button follows the tabs when Tab moves the focus, as it did
    // when they were made before it.
    QWidget::setTabOrder(DBGridU052[5], btnNactiU052);
    if (!porizuje()) prohlizeniZalozek();
    // Made while the detail shows: shown now, so that the focus can go to them at once.
    if (TabList2->isVisible()) PageControl2->show();
}

QLineEdit* TFormU11::editHlavicky(int zalozka, const QString& pole) const
{
    if (zalozka < 0 || zalozka > 5) return nullptr;
    return editHlavicky_[size_t(zalozka)].value(pole.toUpper());
}

QTableView* TFormU11::mrizka() const
{
    if (!PageControl2) return nullptr;
    const int z = PageControl2->currentIndex();
    return z >= 0 && z < 6 ? DBGridU052[size_t(z)] : nullptr;
}

MemTableModel* TFormU11::ModelyRadku::operator[](size_t zalozka) const
{
    MemTableModel* m = modely_.at(zalozka);
    if (!rozvrzeno_[zalozka]) {
        rozvrzeno_[zalozka] = true;
        okno_->nastavSloupce(int(zalozka));
    }
    return m;
}

void TFormU11::nastavAnalytiky()
{
    // Columns of the cost centres, analytics, outputs and job orders by the
    // accounting parameters and the code lists that hold rows.
    auto viditelny = [](int16_t nastaveni, const QString& cis) {
        return nastaveni == 2 || (nastaveni == 1 && VratPocetCis(cis) > 0);
    };
    kontrStred = viditelny(TU001.UctStred, QStringLiteral("HC51"));
    kontrAnal = viditelny(TU001.UctAnal, QStringLiteral("HC52"));
    kontrVykon = viditelny(TU001.UctVykon, QStringLiteral("HC53"));
    kontrZak = viditelny(TU001.UctZak, QStringLiteral("V021"));
    sloupecNazevPUctu_ = TU001.BaNazevPUctu > 0;
    sloupecNazev1_ = TU001.BaNazevPUctu == 2;
    sloupecCislo_ = TU001.BaPredkontace > 0;
}

void TFormU11::nastavSloupce(int zalozka)
{
    // The layout of the book definitions ("U052", variants 1 to 6), else the tab's own columns.
    QStringList pole;
    try {
        if (DataModule1 && DataModule1->pFIBDBSys.connected()) {
            TSloupce s;
            ColumnsInit(s, QStringLiteral("U052"), QStringLiteral("H052"), QString::number(zalozka + 1), 2, QString());
            for (const auto& c : s)
                if (U052.hasField(c.field)) pole << c.field.toUpper();
        }
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (pole.isEmpty()) pole = sloupceZalozky(zalozka);
    // The optional columns as the window opened (nastavAnalytiky).
    QStringList vysledek;
    for (const QString& p : pole) {
        if (p.startsWith(QLatin1String("STRED")) && !kontrStred) continue;
        if (p.startsWith(QLatin1String("ANAL")) && !kontrAnal) continue;
        if (p.startsWith(QLatin1String("VYKON")) && !kontrVykon) continue;
        if (p.startsWith(QLatin1String("ZAKAZKA")) && !kontrZak) continue;
        if (p == QLatin1String("NAZEVPUCTU") && !sloupecNazevPUctu_) continue;
        if (p == QLatin1String("NAZEV1") && !sloupecNazev1_) continue;
        if (p == QLatin1String("CISLO") && !sloupecCislo_) continue;
        vysledek << p;
    }
    ModelU052.modely_[size_t(zalozka)]->setColumns(vysledek);
    // The text column takes the room that is left, up to 300 pixels.
    // (Only while its grid is there; the tabs come when the detail is first needed.)
    QTableView* g = DBGridU052[size_t(zalozka)];
    const int poz = vysledek.indexOf(QStringLiteral("POZNAMKA"));
    if (g && poz > 0) {
        int soucet = 0;
        for (int i = 0; i < vysledek.size(); ++i) soucet += g->columnWidth(i);
        const int zbyva = PageControl1->width() - 20 - soucet;
        if (zbyva > 0) g->setColumnWidth(poz, std::min(300, g->columnWidth(poz) + zbyva));
    }
}

void TFormU11::odpocinekMrizek(int ukazana)
{
    for (size_t z = 0; z < ModelU052.modely_.size(); ++z)
        if (MemTableModel* m = ModelU052.modely_[z]) m->setResting(int(z) != ukazana);
}

void TFormU11::VyberZalozku(int zalozka)
{
    postavZalozky();
    const bool jina = PageControl2->currentIndex() != zalozka;
    // The grid coming into sight shows the lines before it is laid out.
    if (jina && zalozka >= 0 && zalozka < 6) ModelU052.modely_[size_t(zalozka)]->setResting(false);
    zmenaTypu = true;
    PageControl2->setCurrentIndex(zalozka);
    zmenaTypu = false;
    popiskyStran();
    // The header edits of a tab are filled while it is shown; the one shown now catches up.
    if (jina) ukazHlavickuVEditech(zalozka);
}

// ---------------------------------------------------------------- the list

bool TFormU11::rezimDoklady() const
{
    return !rbPolozky || !rbPolozky->isChecked();
}

void TFormU11::ZmenaRezimu()
{
    if (porizuje()) return;
    OpenDS1();
    if (DBGrid1->isVisible() && DBGrid1->isEnabled()) DBGrid1->setFocus();
}

void TFormU11::NastavQ1()
{
    if (nazevKnihy2.isEmpty()) nazevKnihy2 = QStringLiteral("Účetní deník");
    TSloupce s;
    if (rezimDoklady()) {
        Q1dotazX = TSluzbaDeniku::DotazDokladu();
        int vyber = f4por;
        const QString por = Q1order.trimmed().toUpper();
        if (por == QLatin1String("OBDOBI")) vyber = 2;
        else if (por == QLatin1String("DATUM")) vyber = 3;
        else if (por == QLatin1String("KC")) vyber = 4;
        Q1orderX = vyber == 2 ? QStringLiteral("3,1,2")
                 : vyber == 3 ? QStringLiteral("4,1,2")
                 : vyber == 4 ? QStringLiteral("5,1,2")
                              : QStringLiteral("Zdroj,Doklad");
        TabKeyF = QStringLiteral("Zdroj;Doklad");
        Q1obnov = TSluzbaDeniku::ObnovaDokladu();
        klic1a = QStringLiteral("ZDROJ");
        klic1b = QStringLiteral("DOKLAD");
        klic1c.clear();
        pklic = 2;
        ColumnsInit(s, QStringLiteral("H051"), QString(), QString(), 1, Q1orderX);
    } else {
        // The lines of the journal when the book definitions name no query of their own.
        Q1dotazX = Q1dotaz.isEmpty() ? TSluzbaDeniku::DotazPolozek() : Q1dotaz;
        Q1orderX = Q1order.isEmpty() ? TSluzbaDeniku::PoradiPolozek() : Q1order;
        TabKeyF = QStringLiteral("Zdroj;Doklad;Radek");
        Q1obnov = TSluzbaDeniku::ObnovaPolozky();
        klic1a = QStringLiteral("ZDROJ");
        klic1b = QStringLiteral("DOKLAD");
        klic1c = QStringLiteral("RADEK");
        pklic = 3;
        ColumnsInit(s, QStringLiteral("H052"), QString(), QString(), 1, Q1orderX);
    }
    TabPohl = "H052";
    DataSource1->setSloupce(s);
}

void TFormU11::ukazZahlavi()
{
    if (!zahlaviCeka_) return;
    zahlaviCeka_ = false;
    DBGrid1->horizontalHeader()->show();
}

void TFormU11::NastavPocetVet1()
{
    // The list is open with its columns: its header shows again.
    ukazZahlavi();
    if (!rezimDoklady()) {
        QryRecordCount->setSql(QString());
        TFormH90::NastavPocetVet1();
        return;
    }
    // A count still pending or running belongs to the list before this one.
    const int generace = ++generacePoctu_;
    CekejNaPocet();
    PocetVet1 = pFIBDataSet1->RecordCount();
    if (!DataModule1->pFIBDBData.connected()) return;
    // The count holds the attachment for a while: it starts once the first
    // screen is painted, on a thread of its own, in a transaction made here
    // (the connection keeps its list of transactions on this thread).
    PoPrvniObrazovce([this, generace] {
        if (generace != generacePoctu_ || !rezimDoklady() || !DataModule1->pFIBDBData.connected()) return;
        pocet_ = std::make_unique<TSluzbaDeniku::TPocetDokladu>(DataModule1->pFIBDBData);
        TSluzbaDeniku::TPocetDokladu* pocet = pocet_.get();
        pocitadlo_ = QThread::create([this, pocet, generace] {
            int n = -1;
            QString chyba;
            try {
                n = pocet->Spocti();
            } catch (const std::exception& e) {
                chyba = QString::fromUtf8(e.what());
            }
            QMetaObject::invokeMethod(this, [=, this] { pocetDokladu(generace, n, chyba); }, Qt::QueuedConnection);
        });
        pocitadlo_->start();
        // The book's deferred writes wait while the count holds the attachment.
        NastavPraciNaPozadi(true);
    });
}

void TFormU11::CekejNaPocet()
{
    // A count waiting for the first screen starts now, to be waited for.
    SpustPraciPoPrvniObrazovce();
    if (!pocitadlo_) return;
    pocitadlo_->wait();
    NastavPraciNaPozadi(false);
    delete pocitadlo_;
    pocitadlo_ = nullptr;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    pocet_.reset();
}

void TFormU11::pocetDokladu(int generace, int pocet, const QString& chyba)
{
    if (generace != generacePoctu_) return;
    NastavPraciNaPozadi(false);
    if (!chyba.isEmpty()) {
        errText = chyba;
        msgText = QStringLiteral("Nelze zjistit počet vět - ") + nazevKnihy2;
        DataModule1->ZapisDenik1(Tabulka, klic123(), QStringLiteral("TFormH90.NastavPocetVet1"), msgText, errText);
        ZapisLog(errText);
        UkazPrubeh(msgText);
        return;
    }
    if (pocet >= 0 && rezimDoklady()) {
        PocetVet1 = pocet;
        UkazPozici1();
    }
}

void TFormU11::UlozKlice()
{
    klic1c = rezimDoklady() ? QString() : QStringLiteral("RADEK");
    TFormH90::UlozKlice();
}

void TFormU11::NastavDatumZapis()
{
    TFormH90::NastavDatumZapis();
    if (bF2 && U051.isActive() && U051.state() != MemTable::State::Browse)
        U051.FieldByName(QStringLiteral("DATUM")).setAsDate(TH002.DatumZapis);
}

void TFormU11::NastavCisloSest(int& c)
{
    c = 0;
    if (PageControl1->currentIndex() != 0 || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    if (pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed() != QLatin1String("BV")) return;
    // A statement of an account in a foreign currency preselects the currency report.
    try {
        const auto mena = TSluzbaDeniku::MenaUctu(pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).toLongLong() / 10000);
        if (mena && UpravMenu(*mena) != QLatin1String("CZK")) c = 1;
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
}

void TFormU11::NastavCaption(int lParam)
{
    if (lParam == 0) {
        const QString titulek = QStringLiteral("Účetní deník - ") + QString::number(TU001.Mes) + QLatin1Char('/')
                                + QString::number(TU001.Rok);
        setWindowTitle(titulek);
        if (HlavniOkno* h = hlavniOkno(); h && isVisible()) h->NastavTitulek(titulek);
    } else if (lParam == 11) {
        if (f4por > 4 && rezimDoklady()) rbPolozky->setChecked(true);
    }
}

bool TFormU11::event(QEvent* e)
{
    // A window about to show has its list's header, whatever its opening did.
    if (e->type() == QEvent::Polish) ukazZahlavi();
    // The statements and analysis pages are made behind the window's first
    // screen, after what that screen queues (or when a page is shown first),
    // each in a turn of its own so that the list answers in between.
    if (e->type() == QEvent::Paint && !vykazyNaplanovany_) {
        vykazyNaplanovany_ = true;
        QTimer::singleShot(0, this, [this] {
            postavVykazy();
            QTimer::singleShot(0, this, [this] { postavRozbory(); });
        });
    }
    if (e->type() == ZpravaOkna::typ()) {
        auto* z = static_cast<ZpravaOkna*>(e);
        if (z->cislo == ZpravaUzivatele) {
            NastavCaption(z->param1);
            return true;
        }
    }
    return TFormH90::event(e);
}

// ---------------------------------------------------------------- browsing and the document shown

void TFormU11::StartProhlizeni()
{
    bF2 = bF9 = false;
    // An entry left unfinished leaves nothing half-edited in the working tables.
    startPor = true;
    if (U052.isActive() && U052.state() != MemTable::State::Browse) U052.Cancel();
    if (U051.isActive() && U051.state() != MemTable::State::Browse) U051.Cancel();
    startPor = false;
    const int p = PageControl1->currentIndex();
    btnNova->setEnabled(p == 0 || p == 1 || PageControl1->widget(p) == StrankaRozpoctu);
    btnOpravit->setEnabled(p == 0 || p == 1 || p == 5 || p == 6 ||
                           (PageControl1->widget(p) == StrankaVykazu && StrankaVykazu->PageControlA91
                                && StrankaVykazu->PageControlA91->currentIndex() == 2));
    btnZrusit->setEnabled(p == 0 || p == 1);
    btnZrusit->setText(QStringLiteral("Storno dokladu"));
    btnZapsat->setEnabled(false);
    if (btnNactiU052) btnNactiU052->setEnabled(false);
    if (btnNactiH061) btnNactiH061->setEnabled(p == 0);
    btnObnovit->setEnabled(true);
    btnZavrit->setEnabled(true);
    if (PageControl2) prohlizeniZalozek();
    for (MemTableModel* m : ModelU052) m->setReadOnly(true);
    if (StatusBar2) StatusBar2->setStyleSheet(QString());
    ukazPolX = 1;
    UkazSoucty();
}

// The tabs' edits and choices as browsing leaves them.
void TFormU11::prohlizeniZalozek()
{
    if (btnPreuct385) btnPreuct385->setEnabled(false);
    ComboBox101->setEnabled(false);
    ComboBoxZnak->setEnabled(false);
    for (auto& tab : editHlavicky_)
        for (QLineEdit* e : tab) e->setReadOnly(true);
    if (auto* l = editHlavicky(3, QStringLiteral("KC"))) l->setToolTip(QStringLiteral("Credit:"));
    if (auto* l = editHlavicky(3, QStringLiteral("CM"))) l->setToolTip(QStringLiteral("Debet:"));
}

void TFormU11::DetailSetFocus()
{
    postavZalozky();
    if (PageControl1->currentIndex() == 1 && !porizuje() && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        const QString z = pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed();
        const qint64 d = pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).toLongLong();
        if (z != zdroj || d != doklad) UkazDoklad();
    }
    if (QTableView* g = mrizka(); g && g->isVisible()) g->setFocus();
}

void TFormU11::vycistiDoklad()
{
    U052.DisableControls();
    U051.Close();
    U052.Close();
    U051.Open();
    U052.Open();
    U052.EnableControls();
    U052F4.Close();   // a new document starts with an empty line buffer
    celkMD = celkDAL = celkMDCM = celkDALCM = Currency();
    puvCR = puvDB = puvCRCM = puvDBCM = Currency();
}

void TFormU11::UkazDoklad()
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    zdroj = pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed();
    doklad = pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).toLongLong();
    typDok = TypDokladuZdroje(zdroj);
    VyberZalozku(ZalozkaTypu(typDok));
    vycistiDoklad();
    NactiDoklad();
    if (PageControl1->currentIndex() == 1)
        if (QTableView* g = mrizka(); g && g->isVisible()) g->setFocus();
}

// ---------------------------------------------------------------- prints

void TFormU11::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    // Every print of the journal is done here; the framework runs nothing after it.
    konecTisk = true;
    const QString nazev = rname.trimmed().toUpper();
    if (nazev.startsWith(QLatin1String("TUCDOK2"))) {
        // The marked journal lines, printed by the print sequence over the list showing them.
        if (rezimDoklady()) {
            ui::ShowMessage(QStringLiteral("Zvolte režim zobrazení položek !"));
            return;
        }
        if (f5key.isEmpty()) {
            ui::ShowMessage(QStringLiteral("Není označený žádný řádek !"));
            return;
        }
        if (rbVsechny && rbVsechny->isChecked() && rbOznacene) rbOznacene->setChecked(true);
        konecTisk = false;
        return;
    }
    if (TiskRozboru(zpus, nazev)) return;
    if (nazev.startsWith(QLatin1String("TUCDOK")) && nazev.size() == 8 && FormU01 && pFIBDataSet1->current() >= 0) {
        // The voucher of the document on the list row, in the report's variant.
        const QString z = pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed();
        const int64_t d = pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).toLongLong();
        if (!z.isEmpty() && d > 0) FormU01->TiskUcDokl(z, d, d, zpus, nazev.mid(6, 2));
        return;
    }
    if (nazev.startsWith(QLatin1String("TUCDEN")) && FormU01) {
        // The journal itself, for the selection made in its dialog.
        FormU01->TiskUcDenik(zdroj, doklad, zpus);
        return;
    }
    if (nazev.startsWith(QLatin1String("TUCHKO")) && FormU01) {
        // The general ledger by turnovers, for the selection made in its dialog.
        TiskHKnihaObr(*FormU01, zpus);
        return;
    }
    if (nazev.startsWith(QLatin1String("TUCHKP")) && FormU01) {
        // The general ledger by items, for the selection made in its dialog.
        TiskHKnihaPol(*FormU01, zpus);
        return;
    }
    if (nazev.startsWith(QLatin1String("TUCROZ")) && FormU01) {
        // The cost and revenue analyses, for the selection made in their dialog.
        TiskHKnihaRoz(*FormU01, zpus);
        return;
    }
    if (nazev.startsWith(QLatin1String("TUCFIN")) && FormU01) {
        // The state of the firm's money, for the mode and date chosen in its dialog.
        StavFin(*FormU01, zpus);
        return;
    }
    // The general ledger and the analyses come with their own prints.
    ui::ShowMessage(QStringLiteral("Tisk sestavy ") + nazev + QStringLiteral(" zatím není k dispozici."));
}

bool TFormU11::ZjistiPriznakUctu(const QString& pripona, const QString& sloupec, const MemTable& ds) const
{
    const int i = ds.fieldIndex(QStringLiteral("UCET") + pripona);
    if (i < 0 || ds.field(i).isNull() || VratPocetCis(QStringLiteral("HC01")) <= 0) return false;
    uint8_t stav = 0;
    QString h;
    VratHodnotuCis(QStringLiteral("HC01"), ds.field(i).AsString(), QString(), sloupec, stav, h);
    return stav == 0 && h.trimmed() == QLatin1String("A");
}
