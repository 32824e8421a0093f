/*
 * Shows a modal card about the partner of a document and can copy the address of one of its
 * branches back into that document. The constructor does the work in a fixed order: it reads the
 * firm, builds the upper tabs, the branch and account grids and the query tabs, then loads
 * balances and branches into them. The TS003Rec passed in is shared with the caller by reference:
 * the balances are written to it while the card is built, the delivery address when a branch is
 * picked. Database errors are logged and the card goes on with what it has. RegistrujKartuFirmy
 * hooks the card into the documents, which get the dialog's result or 0 when nothing was shown.
 */
#include "addresses/formh30.h"
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "documents/obchod/hlavickadokladu.h"
#include "addresses/tiskyadresare.h"
#include "documents/ts003.h"
#include "documents/obchod/sluzbyucetnictvi.h"
#include "shared/printing/tisk.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "platform/programtime.h"

namespace {

QString K(const char* t) { return QString::fromUtf8(t); }

// The amounts have no value yet; nactiSaldaAPobocky fills them once the balances are known. The
// colour goes in as a style sheet, so it must be a name or code that Qt style sheets accept.
QLineEdit* castka(QWidget* rodic, const char* jmeno, const QString& barva)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setStyleSheet(QStringLiteral("color: %1").arg(barva));
    return e;
}

}   // namespace

namespace {

// A table's rows into a grid: its fields as the columns, the texts as the table shows them.
void naplnMrizku(QTableWidget* g, MemTable& t)
{
    // clear() drops the items and headings but keeps the grid's dimensions, so both counts are set
    // anew below. The columns must exist before the headings are assigned.
    g->clear();
    g->setColumnCount(t.fieldCount());
    QStringList hlavy;
    for (int i = 0; i < t.fieldCount(); ++i)
        hlavy << (t.fieldDef(i).displayLabel.isEmpty() ? t.fieldDef(i).name : t.fieldDef(i).displayLabel);
    g->setHorizontalHeaderLabels(hlavy);
    g->setRowCount(t.RecordCount());
    int r = 0;
    // Walking the table moves its cursor and leaves it at the end, so code that needs a certain
    // record afterwards has to position the table again, as btnTiskFaktClick does.
    for (t.First(); !t.Eof(); t.Next(), ++r)
        for (int c = 0; c < t.fieldCount(); ++c) g->setItem(r, c, new QTableWidgetItem(t.field(c).DisplayText()));
}

// The grid is made without a parent; the tab widget, stack or layout it is put into takes
// ownership. An empty heading list gives zero columns, which the packaging tab uses as the sign
// that nothing has been loaded yet.
QTableWidget* mrizka(const char* jmeno, const QStringList& hlavy)
{
    auto* g = new QTableWidget(0, int(hlavy.size()));
    g->setObjectName(QLatin1String(jmeno));
    g->setHorizontalHeaderLabels(hlavy);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

}   // namespace

// The order of the calls matters: hodnota() reads firma_, so the firm is loaded before the tabs
// are built, and nactiSaldaAPobocky writes into edits, grids and a button that the earlier steps
// create. The choice of the first query tab then needs both the variants and the balances.
TFormH30::TFormH30(TS003Rec& s003, QWidget* parent) : QDialog(parent), s003_(s003)
{
    setObjectName(QStringLiteral("FormH30"));
    setWindowTitle(K("Informace o firmě"));
    const QString nazev = s003.NazevDO.str().trimmed();
    try {
        // If this read fails, firma_ stays empty, and the card still opens with blank fields
        // because hodnota() turns a missing column into an empty text.
        firma_ = kartafirmy::Firma(DataModule1->pFIBDBData, nazev);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormH30: ") + QString::fromUtf8(e.what()));
    }
    auto* l = new QVBoxLayout(this);
    auto* titul = new QLabel(nazev, this);
    titul->setObjectName(QStringLiteral("LabelNazev"));
    l->addWidget(titul);
    postavZalozky(l, nazev);
    postavPobockyATlacitka(l);
    postavDotazy(l);
    nactiSaldaAPobocky(nazev);

    // The note first where the firm has one, else its unpaid invoices where it owes.
    int tab = 0;
    if (!hodnota("POZNAMKA").isEmpty()) tab = kartafirmy::TabPoznamek(varianty_);
    else if (s003_.KcNezapl > Currency()) tab = kartafirmy::TabNeuhrazenych(varianty_);
    // The index may point past the tabs really added, so it falls back to 0, the "-x-" tab that
    // runs no query.
    if (tab >= TabControl3->count()) tab = 0;
    // Connected only after the tabs exist, so adding them runs no query. The direct call below is
    // needed for tab 0: the bar already stands there, the index does not change and no signal
    // comes.
    connect(TabControl3, &QTabBar::currentChanged, this, [this](int t) { TabControl3Change(t); });
    TabControl3->setCurrentIndex(tab);
    TabControl3Change(tab);
    // With the focus here and the first branch preselected, Enter takes that branch's address at
    // once through eventFilter.
    GridPobocky->setFocus();
}

// Gives an empty text alike for a column the firm's record lacks, for a null and for blanks only,
// so callers need just isEmpty().
QString TFormH30::hodnota(const char* sloupec) const
{
    return firma_.value(QLatin1String(sloupec)).toString().trimmed();
}

// The upper tabs: the firm's fields, its note, its postal address and the packaging balance.
void TFormH30::postavZalozky(QVBoxLayout* l, const QString& nazev)
{
    PageControl1 = new QTabWidget(this);
    // the firm's fields are shown only: the card never writes the firm
    auto radek = [this](QFormLayout* f, const QString& popis, std::initializer_list<const char*> sloupce) {
        // One form row can hold several columns side by side, for example PSC and MISTO. Each edit
        // is also kept in pole_ under its column name, which is how pole() finds it.
        auto* h = new QHBoxLayout;
        for (const char* c : sloupce) {
            auto* e = new QLineEdit(hodnota(c));
            e->setObjectName(QStringLiteral("Edit") + QLatin1String(c));
            e->setReadOnly(true);
            pole_.insert(QLatin1String(c), e);
            h->addWidget(e);
        }
        f->addRow(popis, h);
    };
    auto* zakladni = new QWidget;
    auto* f = new QFormLayout(zakladni);
    radek(f, K("Sídlo firmy:"), {"NAZEV1"});
    radek(f, QString(), {"NAZEV2"});
    radek(f, QString(), {"ULICE"});
    radek(f, QString(), {"PSC", "MISTO"});
    radek(f, K("Země/Měna"), {"ZEME", "MENA"});
    radek(f, K("IČ / DIČ"), {"ICO", "DIC"});
    radek(f, K("Forma úhrady / DP"), {"FORMAUHR", "DP"});
    radek(f, K("Splatnost"), {"SPLATNOST"});
    radek(f, K("Telefony / fax"), {"TELEFON1", "TELEFON2", "TELEFAX"});
    radek(f, K("Adresa Email"), {"ADRESAEMAIL"});
    radek(f, K("Adresa www"), {"ADRESAWWW"});
    // These four stay out of pole_, since their values come from the balances in s003_ and not
    // from a column of the firm.
    EditKcNezapl = castka(zakladni, "EditKcNezapl", QStringLiteral("red"));
    EditKcPoSplat = castka(zakladni, "EditKcPoSplat", QStringLiteral("red"));
    EditCMNezapl = castka(zakladni, "EditCMNezapl", QStringLiteral("purple"));
    EditCMPoSplat = castka(zakladni, "EditCMPoSplat", QStringLiteral("purple"));
    f->addRow(K("Neuhrazeno Kč"), EditKcNezapl);
    f->addRow(K("Po splatnosti"), EditKcPoSplat);
    f->addRow(K("Neuhrazeno CM"), EditCMNezapl);
    f->addRow(K("Po splatnosti CM"), EditCMPoSplat);
    PageControl1->addTab(zakladni, K("Základní údaje"));
    MemoPoznamka = new QPlainTextEdit(hodnota("POZNAMKA"));
    MemoPoznamka->setObjectName(QStringLiteral("MemoPoznamka"));
    MemoPoznamka->setReadOnly(true);
    PageControl1->addTab(MemoPoznamka, K("Poznámky"));
    auto* postovni = new QWidget;
    auto* fp = new QFormLayout(postovni);
    radek(fp, K("Adresa firmy:"), {"ADRNAZEV1"});
    radek(fp, QString(), {"ADRNAZEV2"});
    radek(fp, QString(), {"ADRULICE"});
    radek(fp, QString(), {"ADRPSC", "ADRMISTO"});
    radek(fp, QString(), {"ADRZEME"});
    PageControl1->addTab(postovni, K("Poštovní adresa"));
    try {
        // GridObaly and TabObaly stay null when there is no packaging table or the test fails; the
        // handler below checks for that before it touches them.
        if (kartafirmy::JsouObaly(DataModule1->pFIBDBData)) {
            GridObaly = mrizka("GridObaly", {});
            TabObaly = GridObaly;
            PageControl1->addTab(TabObaly, K("Saldo vratných obalů"));
        }
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormH30: ") + QString::fromUtf8(e.what()));
    }
    // The name is captured by value because the handler lives on after this method has returned.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this, nazev](int) {
        // The packaging balance is read when its tab is first shown. A filled grid has columns and
        // is not read again; after a failed query the count is still zero, so the next visit to
        // the tab tries once more.
        if (!TabObaly || PageControl1->currentWidget() != TabObaly || GridObaly->columnCount() > 0) return;
        MemTable obaly{QStringLiteral("S051")};
        try {
            kartafirmy::SaldoObalu(DataModule1->pFIBDBData, nazev, obaly);
            naplnMrizku(GridObaly, obaly);
        } catch (const std::exception& e) {
            ZapisLog(QStringLiteral("TFormH30: ") + QString::fromUtf8(e.what()));
        }
    });
    l->addWidget(PageControl1);
}

// The branches and bank accounts, and the buttons under them.
void TFormH30::postavPobockyATlacitka(QVBoxLayout* l)
{
    GridPobocky = mrizka("GridPobocky", {K("Pobočka"), K("Název 2"), K("Ulice"), K("Místo"), K("PSČ")});
    // Catches Enter before the dialog sees it; a double click takes the other way to the same
    // btnAdresaClick.
    GridPobocky->installEventFilter(this);
    connect(GridPobocky, &QTableWidget::cellDoubleClicked, this, [this] { btnAdresaClick(); });
    GridUcty = mrizka("GridUcty", {K("Účet"), K("Kód banky"), K("Banka"), K("IBAN"), K("BIC"), K("Měna")});
    auto* pobocky = new QTabWidget(this);
    pobocky->addTab(GridPobocky, K("Kontakty - pobočky"));
    pobocky->addTab(GridUcty, K("Bankovní účty"));
    l->addWidget(pobocky);
    auto* tl = new QHBoxLayout;
    btnAdresa = new QPushButton(K("Adresa dodání podle kontaktu"), this);
    btnTiskNeuhr = new QPushButton(K("Tisk neuhrazených faktur"), this);
    btnTiskFakt = new QPushButton(K("Tisk faktury"), this);
    btnKonec = new QPushButton(K("Konec    (Esc)"), this);
    btnAdresa->setObjectName(QStringLiteral("btnAdresa"));
    btnTiskNeuhr->setObjectName(QStringLiteral("btnTiskNeuhr"));
    btnTiskFakt->setObjectName(QStringLiteral("btnTiskFakt"));
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    tl->addWidget(btnAdresa);
    tl->addWidget(btnTiskNeuhr);
    tl->addWidget(btnTiskFakt);
    tl->addStretch();
    tl->addWidget(btnKonec);
    l->addLayout(tl);
    connect(btnAdresa, &QPushButton::clicked, this, [this] { btnAdresaClick(); });
    connect(btnTiskNeuhr, &QPushButton::clicked, this, [this] { btnTiskNeuhrClick(); });
    connect(btnKonec, &QPushButton::clicked, this, [this] { done(Konec); });
    // The print routine is a hook that may not be set. The button's state is decided here once, so
    // a hook set while the card is open does not enable it.
    btnTiskNeuhr->setEnabled(bool(tiskyadresare::TiskNeuhrazenych()));
    if (!btnTiskNeuhr->isEnabled()) btnTiskNeuhr->setToolTip(K("Tisk neuhrazených faktur přibude s účetnictvím."));
    // "Tisk faktury" prints the invoice of a row of a tab over the issued invoices.
    btnTiskFakt->setEnabled(false);
    connect(btnTiskFakt, &QPushButton::clicked, this, [this] { btnTiskFaktClick(); });
}

void TFormH30::postavDotazy(QVBoxLayout* l)
{
    // The address book's query tabs under the rest: "-x-" shows nothing.
    TabControl3 = new QTabBar(this);
    TabControl3->setObjectName(QStringLiteral("TabControl3"));
    TabControl3->addTab(QStringLiteral("-x-"));
    misto3_ = new QStackedWidget(this);
    // The grid and the memo are two pages of one stack; TabControl3Change decides for each query
    // which of them is seen.
    GridDotaz = mrizka("GridDotaz", {});
    MemoDotaz = new QPlainTextEdit;
    MemoDotaz->setObjectName(QStringLiteral("MemoDotaz"));
    MemoDotaz->setReadOnly(true);
    misto3_->addWidget(GridDotaz);
    misto3_->addWidget(MemoDotaz);
    l->addWidget(TabControl3);
    l->addWidget(misto3_);
    try {
        varianty_ = kartafirmy::VariantyDotazu(DataModule1->pFIBDBSys);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormH30: ") + QString::fromUtf8(e.what()));
    }
    // Tab 0 is "-x-", so the variant at index i stands on tab i + 1. If reading the variants
    // failed, "-x-" is the only tab.
    for (const auto& v : varianty_) TabControl3->addTab(v.popis);
}

// The firm's balances into the document's record and the edits, its branches and accounts into the grids.
void TFormH30::nactiSaldaAPobocky(const QString& nazev)
{
    // The steps share one try, so an error keeps what came before it: when the accounts cannot be
    // read, the balances are already in s003_ and the branches in pobocky_, and both are still
    // shown below.
    try {
        const kartafirmy::Salda s = kartafirmy::VypocNezapl(DataModule1->pFIBDBData, nazev, programtime::today());
        kartafirmy::ZapisSalda(s, s003_);
        pobocky_ = kartafirmy::Pobocky(DataModule1->pFIBDBData, nazev);
        const QList<kartafirmy::Ucet> ucty = kartafirmy::Ucty(DataModule1->pFIBDBData, firma_.value(QStringLiteral("CISLO")).toInt());
        GridUcty->setRowCount(int(ucty.size()));
        for (int i = 0; i < ucty.size(); ++i) {
            const auto& u = ucty[i];
            // The values must stand in the same order as the headings given to GridUcty in
            // postavPobockyATlacitka, and their number must match the loop's 6.
            const QString hodnoty[] = {u.cisloUctu, u.smer, u.banka, u.iban, u.bic, u.mena};
            for (int c = 0; c < 6; ++c) GridUcty->setItem(i, c, new QTableWidgetItem(hodnoty[c]));
        }
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormH30: ") + QString::fromUtf8(e.what()));
    }
    // The texts are taken from the document's record, not from the query result, so after a failed
    // calculation they show what the record already held.
    EditKcNezapl->setText(format::formatCurrency(QStringLiteral("#,##0.00"), s003_.KcNezapl));
    EditKcPoSplat->setText(format::formatCurrency(QStringLiteral("#,##0.00"), s003_.KcPoSplat));
    EditCMNezapl->setText(format::formatCurrency(QStringLiteral("#,##0.00"), s003_.CMNezapl));
    EditCMPoSplat->setText(format::formatCurrency(QStringLiteral("#,##0.00"), s003_.CMPoSplat));
    GridPobocky->setRowCount(int(pobocky_.size()));
    for (int i = 0; i < pobocky_.size(); ++i) {
        const auto& p = pobocky_[i];
        const QString hodnoty[] = {p.jmeno, p.nazev2, p.ulice, p.misto, p.psc};
        for (int c = 0; c < 5; ++c) GridPobocky->setItem(i, c, new QTableWidgetItem(hodnoty[c]));
    }
    // A preselected row lets the button and Enter work without a click. With no branch the button
    // is disabled, but Enter in the empty grid still reaches btnAdresaClick and closes the card
    // with BezKontaktu.
    if (!pobocky_.isEmpty()) GridPobocky->setCurrentCell(0, 0);
    btnAdresa->setEnabled(!pobocky_.isEmpty());
}

// Finds the record behind the selected grid row by counting, since naplnMrizku copied the records
// in table order. For row 2 the table goes to the first record and then two steps on. Where the
// result is shown as text the grid has no rows, currentRow() is -1 and nothing is printed.
void TFormH30::btnTiskFaktClick()
{
    const int r = GridDotaz->currentRow();
    if (r < 0 || r >= dotaz_.RecordCount()) return;
    dotaz_.First();
    for (int i = 0; i < r; ++i) dotaz_.Next();
    auto sloupec = [this](const char* jmeno) {
        // Each variant brings its own columns, so a missing one counts as empty instead of being
        // an error.
        const int i = dotaz_.fieldIndex(QLatin1String(jmeno));
        return i < 0 ? QString() : dotaz_.field(i).AsString().trimmed();
    };
    // A filled DOKLAD wins; FAKTURA is looked at only when DOKLAD is missing or blank.
    if (const QString doklad = sloupec("DOKLAD"); !doklad.isEmpty()) {
        if (tiskyadresare::TiskFakturySkladu()) tiskyadresare::TiskFakturySkladu()(doklad);
    } else if (const QString faktura = sloupec("FAKTURA"); !faktura.isEmpty()) {
        if (TSluzbyUcetnictvi* u = SluzbyUcetnictvi()) u->TiskFakt(faktura, TiskNahled, QString(), 1);
    }
}

void TFormH30::TabControl3Change(int tab)
{
    // Everything is reset before the range test and the query, so the "-x-" tab and a failed query
    // both leave an empty grid and a disabled print button instead of the previous tab's data.
    btnTiskFakt->setEnabled(false);
    GridDotaz->clear();
    GridDotaz->setColumnCount(0);
    GridDotaz->setRowCount(0);
    MemoDotaz->clear();
    misto3_->setCurrentWidget(GridDotaz);
    // Tab 3 uses varianty_[2]. Tab 0 and the -1 of a tab bar without a current tab end here.
    if (tab < 1 || tab > varianty_.size()) return;
    const kartafirmy::VariantaDotazu& v = varianty_[tab - 1];
    try {
        kartafirmy::SpustVariantu(DataModule1->pFIBDBData, v.dotaz, firma_, dotaz_);
    } catch (const std::exception& e) {
        const QString zprava = K("Nelze otevřít tabulku ") + v.tableName;
        ZapisLog(QStringLiteral("TFormH30.TabControl3Change: ") + QString::fromUtf8(e.what()));
        // The user gets only the short message; the error text itself goes to the log and the
        // journal.
        DataModule1->ZapisDenik1(QStringLiteral("H031"), QString(), QStringLiteral("TFormH30.TabControl3Change"), zprava,
                                 QString::fromUtf8(e.what()));
        ui::ShowMessage(zprava);
        return;
    }
    btnTiskFakt->setEnabled(v.tableName.toUpper() == QLatin1String("H023"));
    if (v.jakoText()) {
        QStringList radky;
        // A text variant gives one line per record, taken from its first field; other fields are
        // ignored.
        if (dotaz_.fieldCount() > 0)
            for (dotaz_.First(); !dotaz_.Eof(); dotaz_.Next()) radky << dotaz_.field(0).AsString();
        MemoDotaz->setPlainText(radky.join(QLatin1Char('\n')));
        misto3_->setCurrentWidget(MemoDotaz);
    } else {
        naplnMrizku(GridDotaz, dotaz_);
    }
}

void TFormH30::btnTiskNeuhrClick()
{
    if (tiskyadresare::TiskNeuhrazenych()) tiskyadresare::TiskNeuhrazenych()(s003_.NazevDO.str().trimmed());
}

void TFormH30::btnAdresaClick()
{
    const int r = GridPobocky->currentRow();
    // With no branch selected the card closes with BezKontaktu and leaves the document's record
    // untouched. Otherwise the address is written first, so it is in place when the caller sees
    // the result Adresa.
    if (pobocky_.isEmpty() || r < 0 || r >= pobocky_.size()) {
        done(BezKontaktu);
        return;
    }
    kartafirmy::AdresaDodani(pobocky_[r], s003_);
    done(Adresa);
}

bool TFormH30::eventFilter(QObject* o, QEvent* e)
{
    if (o == GridPobocky && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            btnAdresaClick();
            // The key is used up here; passed on, Enter could also press one of the dialog's
            // buttons.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void RegistrujKartuFirmy()
{
    // The hook returns 0 when no card was shown, either because there is no data module, the
    // partner has no branches or reading them failed. Otherwise it passes on what SpustDialog
    // gives for the card.
    obchod::InfoFirmyDokladu() = [](TS003Rec& s003, int rezim) {
        // The card asked for (mode 0) is shown; on a document head it comes
        // up by itself only where the partner has branches to choose the
        // delivery address from; otherwise the pick goes on.
        if (!DataModule1) return 0;
        if (rezim == 0) {
            TFormH30 d(s003);
            return SpustDialog(d);
        }
        try {
            // The branches are read before the card is built, so a partner without them costs one
            // query and no window.
            if (kartafirmy::Pobocky(DataModule1->pFIBDBData, s003.NazevDO.str().trimmed()).isEmpty()) return 0;
        } catch (const std::exception& e) {
            ZapisLog(QStringLiteral("TFormH30: ") + QString::fromUtf8(e.what()));
            return 0;
        }
        TFormH30 d(s003);
        return SpustDialog(d);
    };
}
