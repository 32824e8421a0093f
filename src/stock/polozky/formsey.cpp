/*
 * Runs a dialog with two pages: stock templates with their lines, and the balances computed from
 * the current template. S161 holds the templates and S162 the lines of all of them, filtered to
 * the current one. Handlers on these tables collect the numbers of touched templates in zmenene_
 * and smazane_, and the write receives both sets together with the times in nactene_. bF9 marks
 * editing, and nastavTlacitka derives the state of the buttons and grids from it. Cancelling and a
 * successful write both end in a reload from the database, which empties the sets.
 */
#include "stock/polozky/formsey.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/text/systemove.h"
#include "stock/polozky/stavypolotovaru.h"
#include "stock/sluzby/chyba.h"

namespace pol = stock::polozky;

namespace {

QString TY(const char* s) { return QString::fromUtf8(s); }

// The grid starts with editing off; for the template grids nastavTlacitka switches it on while bF9
// is set.
QTableView* mrizkaSEY(QWidget* rodic, const char* jmeno, MemTableModel* model)
{
    auto* g = new QTableView(rodic);
    g->setObjectName(QLatin1String(jmeno));
    g->setModel(model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(20);
    return g;
}

QPushButton* tlacitkoSEY(QWidget* rodic, QHBoxLayout* l, const char* jmeno, const char* text)
{
    auto* b = new QPushButton(TY(text), rodic);
    b->setObjectName(QLatin1String(jmeno));
    // Buttons in a QDialog are auto-default, so without this Enter pressed in a grid could click
    // one of them.
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

} // namespace

TFormSEY::TFormSEY(const QStringList& polozky, QWidget* parent) : QDialog(parent), seznPol_(polozky)
{
    setObjectName(QStringLiteral("FormSEY"));
    setWindowTitle(TY("Stav polotovarů a výrobků"));
    setMinimumSize(880, 550);
    resize(980, 550);
    auto* l = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    l->addWidget(PageControl1, 1);
    // Adds its page first, so the templates have tab index 0; the tab handler below and
    // nastavTlacitka rely on that.
    postavSablony();
    TabSheet2 = new QWidget(PageControl1);
    auto* l2 = new QVBoxLayout(TabSheet2);
    // The fields of Dat21 are defined before the model is built on it.
    pol::DefinujVypocetStavu(Dat21);
    modelStavu_ = new MemTableModel(&Dat21, this);
    modelStavu_->setReadOnly(true);
    DBGridStavy = mrizkaSEY(TabSheet2, "DBGridStavy", modelStavu_);
    l2->addWidget(DBGridStavy);
    PageControl1->addTab(TabSheet2, TY("Vypočtené stavy"));

    auto* tl = new QHBoxLayout();
    btnVypocet = tlacitkoSEY(this, tl, "btnVypocet", "Výpočet");
    btnTisk = tlacitkoSEY(this, tl, "btnTisk", "Tisk");
    btnOpravit = tlacitkoSEY(this, tl, "btnOpravit", "Opravit");
    btnZapsat = tlacitkoSEY(this, tl, "btnZapsat", "Zapsat");
    btnZrusit = tlacitkoSEY(this, tl, "btnZrusit", "Zrušit změny");
    btnNactiPol = tlacitkoSEY(this, tl, "btnNactiPol", "Načíst položky");
    btnExport = tlacitkoSEY(this, tl, "btnExport", "Export dat");
    btnKonec = tlacitkoSEY(this, tl, "btnKonec", "Konec");
    l->addLayout(tl);
    connect(btnVypocet, &QPushButton::clicked, this, [this] { btnVypocetClick(); });
    connect(btnTisk, &QPushButton::clicked, this, [this] { btnTiskClick(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    connect(btnOpravit, &QPushButton::clicked, this, [this] { btnOpravitClick(); });
    connect(btnZapsat, &QPushButton::clicked, this, [this] { btnZapsatClick(); });
    connect(btnZrusit, &QPushButton::clicked, this, [this] { btnZrusitClick(); });
    connect(btnNactiPol, &QPushButton::clicked, this, [this] { btnNactiPolClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // Leaving the templates is refused during editing. Setting index 0 fires this handler again,
    // and that nested call passes the test because i is then 0. It is connected only once the
    // buttons exist, since nastavTlacitka uses them.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (bF9 && i != 0) {
            ui::ShowMessage(TY("Musíte ukončit editaci šablon !"));
            PageControl1->setCurrentIndex(0);
        }
        nastavTlacitka();
    });
    // Comes after the buttons and models are made, because loading ends in filtrujRadky, which
    // calls nastavTlacitka.
    NactiSablony();
    nastavTlacitka();
}

TFormSEY::~TFormSEY()
{
    // The handlers set in postavSablony capture this and write to the sets; the destructor body
    // runs while tables and sets are still alive.
    for (MemTable* t : {&S161, &S162, &Dat21}) t->ZrusUdalosti();
}

void TFormSEY::postavSablony()
{
    TabSheet1 = new QWidget(PageControl1);
    auto* l = new QVBoxLayout(TabSheet1);
    // A failure here is only logged and the page is still built; NactiSablony later shows its own
    // error to the user.
    try {
        VCteniFirmy([&](db::Transaction& tr) {
            pol::DefinujSablonyStavu(tr, S161, S162);
            return 0;
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    modelSablon_ = new MemTableModel(&S161, this);
    modelSablon_->setColumns({QStringLiteral("SABLONA"), QStringLiteral("NAZEVSABLONY"), QStringLiteral("CISLOPOCETZN"),
                              QStringLiteral("SKLADY"), QStringLiteral("STAVYPOCETDM"), QStringLiteral("VYTVORENO"),
                              QStringLiteral("UZIVATEL")});
    modelRadku_ = new MemTableModel(&S162, this);
    modelRadku_->setColumns({QStringLiteral("RADEK"), QStringLiteral("CISLO"), QStringLiteral("NAZEV"), QStringLiteral("POPIS")});
    const std::pair<const char*, const char*> titulky[] = {
        {"SABLONA", "Šablona"}, {"NAZEVSABLONY", "Název šablony"}, {"CISLOPOCETZN", "Počet znaků čísla"},
        {"SKLADY", "Sklady"},   {"STAVYPOCETDM", "Desetinná místa"}, {"VYTVORENO", "Změněno"},
        {"UZIVATEL", "Uživatel"}, {"RADEK", "Řádek"}, {"CISLO", "Číslo položky"}, {"NAZEV", "Název"}, {"POPIS", "Popis"}};
    // Each label is tried on both tables and set where the field exists, so SABLONA, which the
    // handlers below use in both, is labelled twice.
    for (const auto& [pole, titulek] : titulky)
        for (MemTable* t : {&S161, &S162})
            if (t->hasField(QLatin1String(pole))) t->fieldDef(t->fieldIndex(QLatin1String(pole))).displayLabel = TY(titulek);
    auto* g1 = new QGroupBox(TY("Popis šablon"), TabSheet1);
    auto* l1 = new QVBoxLayout(g1);
    DBGridSablony = mrizkaSEY(g1, "DBGridSablony", modelSablon_);
    l1->addWidget(DBGridSablony);
    auto* g2 = new QGroupBox(TY("Položky šablon"), TabSheet1);
    auto* l2 = new QVBoxLayout(g2);
    DBGridRadky = mrizkaSEY(g2, "DBGridRadky", modelRadku_);
    l2->addWidget(DBGridRadky);
    l->addWidget(g1, 1);
    l->addWidget(g2, 1);
    PageControl1->addTab(TabSheet1, TY("Šablony"));
    for (QTableView* g : {DBGridSablony, DBGridRadky}) g->installEventFilter(this);
    // A line still being edited is posted before the filter moves to the new template, so its
    // BeforePost handler marks the template it belongs to.
    connect(modelSablon_, &MemTableModel::currentRowChanged, this, [this](int) {
        if (S162.isActive() && S162.state() != MemTable::State::Browse) S162.Post();
        filtrujRadky();
    });
    // A double click follows the button's state, so it computes nothing during editing or without
    // a template.
    connect(DBGridSablony, &QTableView::doubleClicked, this, [this] {
        if (btnVypocet->isEnabled()) btnVypocetClick();
    });
    // what changed is written, and only that
    S161.BeforePost = [this](MemTable& t) {
        t.FieldByName(QStringLiteral("CU")).setAsInteger(TH002.CU);
        zmenene_.insert(t.FieldByName(QStringLiteral("SABLONA")).AsInteger());
    };
    // A deleted template moves from one set to the other: change template 7 and then delete it,
    // and 7 is left in smazane_ only.
    S161.BeforeDelete = [this](MemTable& t) {
        const int s = t.FieldByName(QStringLiteral("SABLONA")).AsInteger();
        smazane_.insert(s);
        zmenene_.remove(s);
    };
    // A new line takes the number of the current template; without it the filter in filtrujRadky
    // would not match the line.
    S162.AfterInsert = [this](MemTable& t) { t.FieldByName(QStringLiteral("SABLONA")).setAsInteger(aktualniSablona()); };
    // A line has no set of its own: changing or deleting one marks its whole template as changed.
    S162.BeforePost = [this](MemTable& t) { zmenene_.insert(t.FieldByName(QStringLiteral("SABLONA")).AsInteger()); };
    S162.BeforeDelete = [this](MemTable& t) { zmenene_.insert(t.FieldByName(QStringLiteral("SABLONA")).AsInteger()); };
}

// Returns 0 when there is no current template, and callers treat values of 0 or less as none.
int TFormSEY::aktualniSablona() const
{
    return S161.isActive() && !S161.IsEmpty() ? S161.FieldByName(QStringLiteral("SABLONA")).AsInteger() : 0;
}

void TFormSEY::filtrujRadky()
{
    // The number is captured by value, so the filter does not follow the current row by itself.
    // Whatever moves S161 to another template must call this method again.
    const int s = aktualniSablona();
    S162.setFilter([s](const MemTable& t) { return t.FieldByName(QStringLiteral("SABLONA")).AsInteger() == s; });
    S162.First();
    nastavTlacitka();
}

void TFormSEY::NactiSablony()
{
    try {
        // The times per template returned here are kept until the write, which gets them in
        // z.nactene.
        nactene_ = VCteniFirmy([&](db::Transaction& tr) { return pol::NactiSablonyStavu(tr, S161, S162); });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    // Cleared after the load, so the sets describe only what the user does from now on.
    zmenene_.clear();
    smazane_.clear();
    S161.First();
    filtrujRadky();
}

void TFormSEY::nastavTlacitka()
{
    const bool sablony = PageControl1->currentIndex() == 0;
    btnOpravit->setEnabled(sablony && !bF9);
    btnZapsat->setEnabled(sablony && bF9);
    btnZrusit->setEnabled(sablony && bF9);
    // The computation reads through a transaction and is not given S161 or S162, so edits not yet
    // written could not count; hence it is off while bF9 is set.
    btnVypocet->setEnabled(!bF9 && aktualniSablona() > 0);
    btnNactiPol->setEnabled(bF9 && !seznPol_.isEmpty());
    // Editing needs both the model writable and the grid's triggers on, so the two are switched
    // together. Cells are selected singly during editing and by whole rows otherwise.
    for (MemTableModel* m : {modelSablon_, modelRadku_}) m->setReadOnly(!bF9);
    for (QTableView* g : {DBGridSablony, DBGridRadky}) {
        g->setEditTriggers(bF9 ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(bF9 ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    }
    // The time and user of the last change are shown only outside editing; a negative index means
    // the column is not in the model.
    for (const char* pole : {"VYTVORENO", "UZIVATEL"}) {
        const int c = modelSablon_->columnOf(QLatin1String(pole));
        if (c >= 0) DBGridSablony->setColumnHidden(c, bF9);
    }
}

void TFormSEY::btnOpravitClick()
{
    bF9 = true;
    nastavTlacitka();
    DBGridSablony->setFocus();
}

// Shared end of editing for cancel and for a successful write. Reloading replaces what is in
// memory, so btnZapsatClick may call it only after the write has succeeded.
void TFormSEY::konecOprav()
{
    bF9 = false;
    NactiSablony();
    nastavTlacitka();
}

void TFormSEY::btnZrusitClick() { konecOprav(); }

void TFormSEY::btnZapsatClick()
{
    // Rows still being edited are posted first; their BeforePost handlers must add the templates
    // to zmenene_ before the set is checked and copied.
    for (MemTable* t : {&S161, &S162})
        if (t->isActive() && t->state() != MemTable::State::Browse) t->Post();
    // Remembered here because the reload goes back to the first template.
    const int pozice = aktualniSablona();
    // The filter shows lines of the current template only, while the check and the write need the
    // lines of every changed one. Each way out below therefore sets the filter again.
    S162.clearFilter();
    const QString chyba = pol::KontrolaSablonStavu(S161, S162, zmenene_);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        // Editing stays on and both sets are kept, so the user can correct the data and press the
        // button again.
        filtrujRadky();
        return;
    }
    pol::ZapisSablonStavu z;
    z.zmenene = zmenene_;
    z.smazane = smazane_;
    z.nactene = nactene_;
    z.cu = TH002.CU;
    const TVysledekUkonu v =
        stock::ProvedUkonSluzby(DataModule1->pFIBDBData, pol::UkonZapisuSablonStavu(S161, S162, z), QStringLiteral("S161"));
    if (!v.hotovo()) {
        ui::ShowMessage(v.zprava.isEmpty() ? TY("Šablony se nepodařilo zapsat !") : v.zprava);
        filtrujRadky();
        return;
    }
    konecOprav();
    // Returns to the template that was current before the write, then filters the lines to it.
    S161.Locate(QStringLiteral("SABLONA"), {pozice});
    filtrujRadky();
    ui::ShowMessage(TY("Šablony byly zapsány !"));
}

void TFormSEY::btnNactiPolClick()
{
    // Posting both tables first gives the template its final number before aktualniSablona reads
    // it.
    if (S161.state() != MemTable::State::Browse) S161.Post();
    if (S162.state() != MemTable::State::Browse) S162.Post();
    const int s = aktualniSablona();
    if (s <= 0) {
        ui::ShowMessage(TY("Nejdříve zadejte šablonu !"));
        return;
    }
    // The deletion below empties whatever S162 shows, so it must be filtered to this template
    // first.
    filtrujRadky();
    int posledni = 0;
    if (!S162.IsEmpty()) {
        if (TDotazyOknem().Otazka(TY("Přepsat stávající položky šablony ?"), false)) {
            // Each deletion shrinks the filtered view, so the loop takes the first row until none
            // is left. The BeforeDelete handler marks the template as changed.
            while (!S162.IsEmpty()) {
                S162.First();
                S162.Delete();
            }
        } else {
            for (S162.First(); !S162.Eof(); S162.Next()) posledni = qMax(posledni, S162.FieldByName(QStringLiteral("RADEK")).AsInteger());
        }
    }
    try {
        VCteniFirmy([&](db::Transaction& tr) { return pol::NactiPolozkySablony(tr, seznPol_, s, posledni, S162); });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    filtrujRadky();
}

void TFormSEY::btnVypocetClick()
{
    const int s = aktualniSablona();
    if (s <= 0) return;
    PageControl1->setCurrentWidget(TabSheet2);
    pol::VysledekStavu v;
    try {
        v = VCteniFirmy([&](db::Transaction& tr) { return pol::VypoctiStavy(tr, s, Dat21); });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        // An exception becomes a message too, so the single test below covers both kinds of
        // failure.
        v.zprava = QString::fromUtf8(e.what());
    }
    if (!v.zprava.isEmpty()) {
        ui::ShowMessage(v.zprava);
        return;
    }
    // Kept for the later export and print, which use the template computed here even if another
    // has become current since.
    vypoctena_ = s;
    nazev_ = v.nazev;
    sloupce_ = v.sloupce;
    QStringList pole{QStringLiteral("CISLO"), QStringLiteral("NAZEV")};
    Dat21.fieldDef(Dat21.fieldIndex(QStringLiteral("CISLO"))).displayLabel = TY("Číslo položky");
    Dat21.fieldDef(Dat21.fieldIndex(QStringLiteral("NAZEV"))).displayLabel = TY("Název položky");
    // Balance columns are named from STAV101, so three headings use STAV101 to STAV103. Headings
    // past the twentieth get no grid column.
    for (int k = 1; k <= qMin(int(sloupce_.size()), 20); ++k) {
        const QString p = QStringLiteral("STAV%1").arg(100 + k);
        Dat21.fieldDef(Dat21.fieldIndex(p)).displayLabel = sloupce_[k - 1];
        pole << p;
    }
    modelStavu_->setColumns(pole);
    DBGridStavy->setColumnWidth(0, 100);
    DBGridStavy->setColumnWidth(1, 150);
    for (int c = 2; c < pole.size(); ++c) DBGridStavy->setColumnWidth(c, 90);
    if (!nazev_.isEmpty()) setWindowTitle(nazev_);
    DBGridStavy->setFocus();
}

void TFormSEY::btnExportClick()
{
    if (!Dat21.isActive() || Dat21.IsEmpty()) {
        ui::ShowMessage(TY("Nebyl proveden výpočet, nebo je prázdná tabulka !"));
        return;
    }
    // The number of the computed template goes into the offered name: template 7 gives
    // stavy_vyrobku_7.csv.
    const QString soubor = ui::ChooseFile(windowTitle(), VratSlozkuDokumentu() + QStringLiteral("/stavy_vyrobku_%1.csv").arg(vypoctena_),
                                          TY("CSV soubory (*.csv)"), true);
    if (soubor.isEmpty()) return;
    if (!pol::ZapisExportuStavu(soubor, Dat21, sloupce_)) ui::ErrorBox(TY("Soubor ") + soubor + TY(" se nepodařilo zapsat !"));
}

void TFormSEY::btnTiskClick()
{
    if (!Dat21.isActive() || Dat21.IsEmpty()) {
        ui::ShowMessage(TY("Nebyl proveden výpočet, nebo je prázdná tabulka !"));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TPOLSTA1");
    // Three fixed values come first, then the column headings, and the list is padded with empty
    // strings to 24. With four columns it has 7 values and gets 17 empty ones.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), nazev_} + sloupce_;
    while (uloha.parametry.size() < 3 + 21) uloha.parametry << QString();
    uloha.radky = &Dat21;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, TiskNahled);
    // Puts the table shown in the grid back on its first row after the print.
    Dat21.First();
}

// Returning true consumes the key, so the grid does not handle it as well; other events go on to
// QDialog.
bool TFormSEY::eventFilter(QObject* o, QEvent* e)
{
    if (bF9 && e->type() == QEvent::KeyPress && (o == DBGridSablony || o == DBGridRadky)) {
        auto* k = static_cast<QKeyEvent*>(e);
        MemTable& t = o == DBGridSablony ? S161 : S162;
        if (k->key() == Qt::Key_Insert && k->modifiers() == Qt::NoModifier) {
            // A line cannot exist without a template, so the key is swallowed and nothing is
            // added.
            if (&t == &S162 && aktualniSablona() <= 0) return true;
            if (t.state() != MemTable::State::Browse) t.Post();
            t.Append();
            return true;
        }
        if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::ControlModifier && !t.IsEmpty()) {
            // A pending edit is dropped, not posted, as the row is about to go.
            if (t.state() != MemTable::State::Browse) t.Cancel();
            if (&t == &S161) {
                // a template goes with its lines
                const int s = aktualniSablona();
                S162.clearFilter();
                // After a deletion the next row takes the freed place, so the loop steps on only
                // past rows it keeps. For lines of templates 3, 3, 5 and s = 3 it deletes twice
                // and then moves once.
                for (S162.First(); !S162.Eof();) {
                    if (S162.FieldByName(QStringLiteral("SABLONA")).AsInteger() == s) S162.Delete();
                    else S162.Next();
                }
            }
            // The template must go after its lines: deleting them puts its number into zmenene_,
            // and the BeforeDelete handler of S161 takes it out again.
            t.Delete();
            filtrujRadky();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
