/*
 * Shows a repricing document from the list, takes in a new or corrected one, and starts its
 * processing. The shared copy d_ feeds the grid through ukaz; the grid is read back into it by
 * prectiRadky when the document is saved, and PripravZapis hands it to the write. A new document
 * first has its rows chosen in btnVytvoritClick, which sets vybrano_ and so locks the choice.
 * While zobrazuji_ is set, cell and combo changes come from the program and their handlers ignore
 * them. Processing and state changes work on the saved document in the list, not on d_.
 */
#include "books/bunkytabulky.h"
#include "stock/preceneni/forms46.h"
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/printing/tisk.h"
#include "shared/records/parametry.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/pronajem/najem.h"

using namespace stock::preceneni;

namespace {

db::Database& firma46() { return DataModule1->pFIBDBData; }
// Zero and negative numbers give an empty text, so a document without a number shows a blank
// field.
QString cislo46(int64_t n) { return n > 0 ? QString::number(n) : QString(); }
QString den46(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

} // namespace

// Both handlers reload d_ from the list, but not while a document is being entered or corrected,
// as that would overwrite the unsaved copy. The list's handler also waits until the detail tab
// (index 1) is open; turning to that tab then does the loading, so moving through the list alone
// reads no documents.
TFormS46::TFormS46(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormS46"));
    Tabulka = "S131";
    postavDetail();
    postavPanel();
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        if (PageControl1->currentIndex() == 1 && !upravy()) {
            nacti(dokladSeznamu());
            ukaz();
        }
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1 && !upravy()) {
            nacti(dokladSeznamu());
            ukaz();
        }
    });
}

// Defined here, where MemTable is a complete type, because the unique_ptr tisk_ needs that to
// delete its table.
TFormS46::~TFormS46() = default;

void TFormS46::postavPanel()
{
    auto* p2 = qobject_cast<QVBoxLayout*>(Panel2->layout());
    btnZprac = ui::Tlacitko(Panel2, p2, QStringLiteral("btnZprac"), QStringLiteral("Zpracovat (F8)"));
    connect(btnZprac, &QPushButton::clicked, this, [this] { btnZpracClick(); });
    // Each action carries the state it sets; forbidding and deactivating both lead back to 0. The
    // test for editing is repeated at the click, since the menu's enabling looks at the state
    // alone.
    const auto akce = [this](const char* jmeno, const char* text, int stav) {
        QAction* a = MenuF8->addAction(QString::fromUtf8(text), this, [this, stav] {
            if (!upravy()) NastavStavZprac(stav);
        });
        a->setObjectName(QLatin1String(jmeno));
        return a;
    };
    mnuF8_A1 = akce("mnuF8_A1", "Povolit zpracování", 1);
    mnuF8_A2 = akce("mnuF8_A2", "Zakázat zpracování", 0);
    mnuF8_A3 = akce("mnuF8_A3", "Nastavit aktivní", 2);
    mnuF8_A4 = akce("mnuF8_A4", "Nastavit neaktivní", 0);
    // what the current document's state allows
    connect(MenuF8, &QMenu::aboutToShow, this, [this] {
        // The state is read afresh at each opening. State 0 offers allowing and activating, 1 and
        // 3 offer forbidding, and 2 offers deactivating. An empty list or a state that is no
        // number leaves ok false and disables all four.
        bool ok = false;
        const int s = stavSeznamu().toInt(&ok);
        mnuF8_A1->setEnabled(ok && s == 0);
        mnuF8_A3->setEnabled(ok && s == 0);
        mnuF8_A2->setEnabled(ok && (s == 1 || s == 3));
        mnuF8_A4->setEnabled(ok && s == 2);
    });
}

// Builds the detail page. The signals are connected at the end, after the first radio button has
// been checked and the headings set, so building the page runs none of the handlers.
void TFormS46::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    const auto edit = [&](const char* jmeno, int r, int c) {
        auto* e = new QLineEdit(TabList2);
        e->setObjectName(QLatin1String(jmeno));
        g->addWidget(e, r, c);
        return e;
    };
    const auto popisek = [&](const char* text, int r, int c) { g->addWidget(new QLabel(QString::fromUtf8(text), TabList2), r, c); };
    popisek("Číslo dokladu", 0, 0);
    EditDoklad = edit("DBEditDoklad", 0, 1);
    EditDoklad->setReadOnly(true);
    EditDoklad->setFocusPolicy(Qt::ClickFocus);
    popisek("Datum", 0, 2);
    EditDatum = edit("DBEditDatum", 0, 3);
    popisek("Text", 1, 0);
    EditText = edit("DBEditText", 1, 1);
    EditText->setMaxLength(50);
    RadioGroup21 = nullptr;
    RadioGroup21Box = new QGroupBox(QStringLiteral("Změnit"), TabList2);
    RadioGroup21Box->setObjectName(QStringLiteral("RadioGroup21"));
    auto* rg = new QHBoxLayout(RadioGroup21Box);
    RadioGroup21 = new QButtonGroup(RadioGroup21Box);
    const char* const zdroje[] = {"Položky", "Skladové karty"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(zdroje[i]), RadioGroup21Box);
        b->setObjectName(QStringLiteral("RadioGroup21_%1").arg(i));
        // The button ids are the source codes themselves, 1 for items and 2 for stock cards, so
        // checkedId can be compared with kPolozky and kKarty. A change of the order of the texts
        // must keep this match.
        RadioGroup21->addButton(b, i + 1);
        rg->addWidget(b);
    }
    RadioGroup21->button(kPolozky)->setChecked(true);
    g->addWidget(RadioGroup21Box, 2, 0, 1, 2);
    ComboTyp = new QComboBox(TabList2);
    ComboTyp->setObjectName(QStringLiteral("ComboTyp"));
    g->addWidget(ComboTyp, 2, 2, 1, 2);
    CheckBox21 = new QCheckBox(QStringLiteral("Vybrat označené"), TabList2);
    CheckBox21->setObjectName(QStringLiteral("CheckBox21"));
    g->addWidget(CheckBox21, 3, 0);
    popisek("Číslo položky", 3, 1);
    EditCislo1 = edit("EditCislo1", 3, 2);
    EditCislo2 = edit("EditCislo2", 3, 3);
    popisek("Název položky", 4, 1);
    EditNazev = edit("EditNazev", 4, 2);
    CheckBox22 = new QCheckBox(QStringLiteral("Ruční zápis položek"), TabList2);
    CheckBox22->setObjectName(QStringLiteral("CheckBox22"));
    g->addWidget(CheckBox22, 4, 0);
    btnVytvorit = new QPushButton(QStringLiteral("Vytvořit položky"), TabList2);
    btnVytvorit->setObjectName(QStringLiteral("btnVytvorit"));
    g->addWidget(btnVytvorit, 4, 3);
    postavCislovani(g, 5);
    CRDBGridA21 = new QTableWidget(0, PocetSloupcu, TabList2);
    CRDBGridA21->setObjectName(QStringLiteral("CRDBGridA21"));
    CRDBGridA21->setHorizontalHeaderLabels({QStringLiteral("Řádek"), QStringLiteral("Sklad"), QStringLiteral("Číslo položky"),
                                            QStringLiteral("Název"), QStringLiteral("Popis"), QStringLiteral("Cena"),
                                            QStringLiteral("Nová cena"), QStringLiteral("Nové číslo"), QStringLiteral("Nový název"),
                                            QStringLiteral("Nový popis")});
    CRDBGridA21->horizontalHeader()->setStretchLastSection(true);
    obal->addWidget(CRDBGridA21, 1);
    // This signal comes for cells filled by the program and for changed flags too, not just for
    // typing. Code that writes into the grid therefore sets zobrazuji_ when the change must not
    // count as typed.
    connect(CRDBGridA21, &QTableWidget::cellChanged, this, [this](int r, int c) { bunkaZmenena(r, c); });
    connect(RadioGroup21, &QButtonGroup::idClicked, this, [this](int id) { RadioGroup21Click(id); });
    connect(btnVytvorit, &QPushButton::clicked, this, [this] { btnVytvoritClick(); });
    connect(CheckBox21, &QCheckBox::toggled, this, [this](bool) { nastavPristup(); });
    // Switching to typed lines runs the same creation step as the button, which clears the rows
    // and opens one blank line. From then on vybrano_ disables this box, so the choice can't be
    // taken back within the document.
    connect(CheckBox22, &QCheckBox::toggled, this, [this](bool zapnuto) {
        if (!upravy() || zobrazuji_) return;
        // typed lines: no choice of rows, the lines are started at once
        if (zapnuto) {
            CheckBox21->setChecked(false);
            btnVytvoritClick();
        }
        nastavSloupce();
    });
    connect(ComboTyp, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!zobrazuji_) nastavSloupce();
    });
}

// The four fields serve btnCislovatClick alone and aren't stored with the document; ukaz empties
// them whenever a document is displayed.
void TFormS46::postavCislovani(QGridLayout* g, int radek)
{
    auto* box = new QGroupBox(QStringLiteral("Číslování položek"), TabList2);
    auto* h = new QHBoxLayout(box);
    const auto edit = [&](const char* popis, const char* jmeno) {
        h->addWidget(new QLabel(QString::fromUtf8(popis), box));
        auto* e = new QLineEdit(box);
        e->setObjectName(QLatin1String(jmeno));
        h->addWidget(e);
        return e;
    };
    EditPrefix = edit("Prefix", "EditPrefix");
    EditZnaku = edit("Počet znaků", "EditZnaku");
    EditPocatek = edit("Počátek", "EditPocatek");
    EditKrok = edit("Krokování", "EditKrok");
    EditPrefix->setMaxLength(14);
    btnCislovat = new QPushButton(QStringLiteral("Očíslovat položky"), box);
    btnCislovat->setObjectName(QStringLiteral("btnCislovat"));
    h->addWidget(btnCislovat);
    connect(btnCislovat, &QPushButton::clicked, this, [this] { btnCislovatClick(); });
    g->addWidget(box, radek, 0, 1, 4);
}

// Gives 0 when the list is missing, closed, empty or has no current row. The callers that act on a
// document take a number that isn't positive as no document and stop.
int64_t TFormS46::dokladSeznamu() const
{
    if (!pFIBDataSet1 || !pFIBDataSet1->Active() || pFIBDataSet1->IsEmpty() || pFIBDataSet1->current() < 0) return 0;
    return pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong();
}

QString TFormS46::stavSeznamu() const
{
    if (dokladSeznamu() <= 0) return {};
    return pFIBDataSet1->FieldText(QStringLiteral("STAV")).trimmed();
}

// Fills d_ only; ukaz must follow to bring it to the screen. Without a connection d_ becomes an
// empty document, so the previous one isn't left behind.
void TFormS46::nacti(int64_t doklad)
{
    if (!firma46().connected()) {
        d_ = {};
        return;
    }
    db::Transaction tr(firma46(), db::Transaction::ReadOnly);
    tr.start();
    d_ = NactiDoklad(tr, doklad);
}

// The type's code is the first character of its text in the combo, so the texts from TypyDokladu
// have to begin with their code. An empty combo gives a null character, which matches no type.
QChar TFormS46::kodTypu() const
{
    const QString t = ComboTyp->currentText();
    return t.isEmpty() ? QChar() : t.at(0);
}

bool TFormS46::rucne() const { return CheckBox22->isChecked(); }

// Offers the types of the source checked in the radio group, so the group must be set before the
// call. A code not in that list leaves the first type chosen, because a combo selects its first
// added entry. The former value of zobrazuji_ is put back at the end rather than cleared, since
// ukaz calls this with its own display still running.
void TFormS46::naplnTypy(QChar kod)
{
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    ComboTyp->clear();
    const int zdroj = RadioGroup21->checkedId() == kKarty ? kKarty : kPolozky;
    for (const TypDokladu& t : TypyDokladu(zdroj)) ComboTyp->addItem(t.text);
    int i = 0;
    for (const TypDokladu& t : TypyDokladu(zdroj)) {
        if (t.kod == kod) ComboTyp->setCurrentIndex(i);
        ++i;
    }
    zobrazuji_ = z;
}

// The signal idClicked comes from the user's click and not from setChecked, so displaying a
// document doesn't reset its type. A real change of source replaces the type by the default of the
// new source.
void TFormS46::RadioGroup21Click(int zdroj)
{
    if (!upravy() || zobrazuji_) return;
    naplnTypy(VychoziKod(zdroj, TS001.BeznaPCena));
    nastavSloupce();
}

// The order matters: the source is checked before the types are listed, since naplnTypy reads it,
// and the rows are filled before nastavSloupce, which sets flags on existing cells. A document
// without a type code gets the default of its source. The flag is cleared before the last two
// calls, so ukaz must not be called from inside another display.
void TFormS46::ukaz()
{
    zobrazuji_ = true;
    const HlavaPreceneni& h = d_.hlava;
    EditDoklad->setText(cislo46(h.doklad));
    EditDatum->setText(den46(h.datum));
    EditText->setText(h.text);
    RadioGroup21->button(h.zdroj == kKarty ? kKarty : kPolozky)->setChecked(true);
    naplnTypy(h.kod().isNull() ? VychoziKod(h.zdroj, TS001.BeznaPCena) : h.kod());
    for (QLineEdit* e : {EditPrefix, EditZnaku, EditPocatek, EditKrok}) e->clear();
    ukazRadky();
    zobrazuji_ = false;
    nastavSloupce();
    nastavPristup();
}

// Rebuilds the grid from d_ and drops whatever was typed in it. The line number is just the
// position plus one, and warehouse 0 is shown as blank; prectiRadky turns the blank back into 0.
void TFormS46::ukazRadky()
{
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    CRDBGridA21->setRowCount(int(d_.radky.size()));
    for (int r = 0; r < int(d_.radky.size()); ++r) {
        const RadekPreceneni& x = d_.radky[size_t(r)];
        NastavTextBunky(CRDBGridA21, r, sRadek, QString::number(r + 1));
        NastavTextBunky(CRDBGridA21, r, sSklad, x.sklad > 0 ? QString::number(x.sklad) : QString());
        NastavTextBunky(CRDBGridA21, r, sCislo, x.cislo);
        NastavTextBunky(CRDBGridA21, r, sNazev, x.nazev);
        NastavTextBunky(CRDBGridA21, r, sPopis, x.popis);
        NastavTextBunky(CRDBGridA21, r, sCenaP, stock::najem::TextKc(x.cenaP));
        NastavTextBunky(CRDBGridA21, r, sCenaN, stock::najem::TextKc(x.cenaN));
        NastavTextBunky(CRDBGridA21, r, sCisloN, x.cisloN);
        NastavTextBunky(CRDBGridA21, r, sNazevN, x.nazevN);
        NastavTextBunky(CRDBGridA21, r, sPopisN, x.popisN);
    }
    zobrazuji_ = z;
}

// Fits the grid to the type and source: type P renumbers, so it shows the new number, name and
// description and hides both prices, while the other types do the reverse. The warehouse column
// shows for stock cards only. Must be called again after rows are added, since new cells don't
// have their editing flags yet.
void TFormS46::nastavSloupce()
{
    const bool prec = kodTypu() == QLatin1Char('P');
    const bool karty = RadioGroup21->checkedId() == kKarty;
    CRDBGridA21->setColumnHidden(sRadek, rucne());
    CRDBGridA21->setColumnHidden(sSklad, !karty);
    for (int c : {sCisloN, sNazevN, sPopisN}) CRDBGridA21->setColumnHidden(c, !prec);
    for (int c : {sCenaP, sCenaN}) CRDBGridA21->setColumnHidden(c, prec);
    // only the new values are typed, and the item itself on typed lines;
    // a cell's flags changed report the cell as changed, which is no typing
    // and must not look the item up again (each look-up sets the flags anew)
    const bool u = upravy();
    const bool z = std::exchange(zobrazuji_, true);
    for (int r = 0; r < CRDBGridA21->rowCount(); ++r)
        for (int c = 0; c < PocetSloupcu; ++c) {
            QTableWidgetItem* i = CRDBGridA21->item(r, c);
            if (!i) continue;
            // On selected rows the four new-value columns can be edited. Typed lines add
            // warehouse, number, name and description. The old price and the line number stay
            // closed in both cases.
            const bool edit = u && ((rucne() && (c == sSklad || c == sCislo || c == sNazev || c == sPopis)) || c == sCenaN ||
                                    c == sCisloN || c == sNazevN || c == sPopisN);
            i->setFlags(edit ? (i->flags() | Qt::ItemIsEditable) : (i->flags() & ~Qt::ItemIsEditable));
        }
    zobrazuji_ = z;
}

// Opens and closes the controls by mode. It has to run after each change of vybrano_ or of the
// editing mode, since nothing else refreshes them.
void TFormS46::nastavPristup()
{
    const bool u = upravy();
    // Source, type and row choice are open just for an ordinary new document that has no rows yet.
    // Once the rows exist they were built for that source and type, so changing either would no
    // longer agree with them. A correction and an end document never open the choice.
    const bool vyber = bF2 && !f2shift && !vybrano_;
    EditDatum->setReadOnly(!u);
    EditText->setReadOnly(!u);
    RadioGroup21Box->setEnabled(vyber);
    ComboTyp->setEnabled(vyber);
    CheckBox21->setEnabled(vyber);
    CheckBox22->setEnabled(vyber);
    btnVytvorit->setVisible(bF2 && !f2shift);
    btnVytvorit->setEnabled(vyber);
    // The number range and name would have no effect next to the marked rows, so they close when
    // those are chosen.
    for (QLineEdit* e : {EditCislo1, EditCislo2, EditNazev}) e->setEnabled(vyber && !CheckBox21->isChecked());
    for (QLineEdit* e : {EditPrefix, EditZnaku, EditPocatek, EditKrok}) e->setEnabled(u);
    btnCislovat->setEnabled(u);
    btnZprac->setEnabled(!u);
    CRDBGridA21->setEditTriggers(u ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    CRDBGridA21->setSelectionBehavior(u ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

void TFormS46::DetailSetFocus() {}

// Returns to the saved document: the copy d_ is read again from the list's row, so unsaved input
// is lost here.
void TFormS46::StartProhlizeni()
{
    vybrano_ = false;
    ukoncovany_ = 0;
    nacti(dokladSeznamu());
    ukaz();
}

// Starts one of three entries. With bF2 alone it is an empty new document whose rows are still to
// be chosen; with bF2 and f2shift an end document made from the current one; without bF2 a
// correction of the current one.
void TFormS46::StartPorizeni()
{
    if (PageControl1->currentIndex() != 1) PageControl1->setCurrentIndex(1);
    vybrano_ = false;
    ukoncovany_ = 0;
    if (bF2 && !f2shift) {
        d_ = {};
        bool ok = false;
        // The source is stored less one by btnVytvoritClick, so 1 means stock cards and 0 means
        // items. A missing or unreadable value falls back to items.
        const int zdroj = VratParam(TH002.CU, QStringLiteral("PRECENZDR1")).toInt(&ok);
        d_.hlava.zdroj = ok && zdroj == 1 ? kKarty : kPolozky;
        d_.hlava.datum = programtime::today();
        d_.hlava.stav = QStringLiteral("1");
        db::Transaction tr(firma46(), db::Transaction::ReadOnly);
        tr.start();
        // This is a proposal made in a read-only transaction and reserves nothing. PripravZapis
        // takes the number from the document again after the write.
        d_.hlava.doklad = NavrhCisla(tr);
        ukaz();
        CheckBox21->setChecked(VratParam(TH002.CU, QStringLiteral("PRECENZPUS")) == QLatin1String("A"));
        CheckBox22->setChecked(false);
        // Restored after ukaz, because that call lists the types of the restored source. A
        // remembered text that this source doesn't offer is passed over and the default type
        // stays.
        const QString typ = VratParam(TH002.CU, QStringLiteral("PRECENTYP1"));
        if (!typ.isEmpty() && ComboTyp->findText(typ) >= 0) ComboTyp->setCurrentIndex(ComboTyp->findText(typ));
        nastavPristup();
        EditText->setFocus();
        return;
    }
    const int64_t puvodni = dokladSeznamu();
    nacti(puvodni);
    // The loaded document serves as a pattern: a row going from 100 to 80 becomes one going from
    // 80 to 100. Rows of a renumbering document are taken unchanged. The old number is kept in
    // ukoncovany_ for the write, while the number, date, state and text are set anew.
    if (bF2 && f2shift) {
        // the end document leads the prices back
        if (!d_.hlava.precislovani())
            for (RadekPreceneni& r : d_.radky) std::swap(r.cenaP, r.cenaN);
        ukoncovany_ = puvodni;
        db::Transaction tr(firma46(), db::Transaction::ReadOnly);
        tr.start();
        d_.hlava.doklad = NavrhCisla(tr);
        d_.hlava.datum = programtime::today();
        d_.hlava.stav = QStringLiteral("3");
        // The added words take 8 of the 40 characters, so at most 32 characters of the original
        // text remain.
        d_.hlava.text = (QStringLiteral("Konec - ") + d_.hlava.text).left(40);
    }
    // The rows are already there, so the choice of rows stays locked; the cursor goes straight to
    // the first new value.
    vybrano_ = true;
    ukaz();
    CRDBGridA21->setFocus();
    if (CRDBGridA21->rowCount() > 0) CRDBGridA21->setCurrentCell(0, d_.hlava.precislovani() ? sCisloN : sCenaN);
}

void TFormS46::NastavDatumZapis()
{
    if (bF2 && EditDatum) EditDatum->setText(den46(programtime::today()));
}

// Finds the marked rows by going through the program's existing windows for another book over the
// same table, S011 for cards or S010 for items. The first such book decides. If none exists the
// list is empty, and btnVytvoritClick reports that nothing is marked.
QStringList TFormS46::oznaceneVKnize(int zdroj) const
{
    const QString tab = zdroj == kKarty ? QStringLiteral("S011") : QStringLiteral("S010");
    for (QWidget* w : QApplication::allWidgets()) {
        auto* k = dynamic_cast<TFormH90*>(w);
        if (k && k != this && k->Tabulka.str().trimmed() == tab) return k->f5key;
    }
    return {};
}

// Builds the rows of a new document, either by a query over marked or filtered records or as an
// empty set for typed lines. A refusal or a missing mark returns before d_ changes, so the user
// can choose again. Once it succeeds, the choice is locked for this document.
void TFormS46::btnVytvoritClick()
{
    if (!bF2) return;
    const int zdroj = RadioGroup21->checkedId() == kKarty ? kKarty : kPolozky;
    const bool oznacene = CheckBox21->isChecked();
    VyberRadku v;
    v.zdroj = zdroj;
    v.kod = kodTypu();
    if (!rucne()) {
        v.jenOznacene = oznacene;
        v.oznacene = oznaceneVKnize(zdroj);
        v.cislo1 = EditCislo1->text();
        v.cislo2 = EditCislo2->text();
        v.nazev = EditNazev->text();
        if (oznacene && v.oznacene.isEmpty())
            return ui::ShowMessage(zdroj == kKarty ? QStringLiteral("Nejsou označeny žádné skladové karty !")
                                                   : QStringLiteral("Nejsou označeny žádné položky !"));
        // The question names the real extent of the choice: three marked items read as "označené
        // (3) položky", an empty filter as "všechny položky". With a number or name filled in,
        // just the plain word stands.
        QString co = zdroj == kKarty ? QStringLiteral("sklad.karty") : QStringLiteral("položky");
        if (oznacene) co = QStringLiteral("označené (%1) ").arg(v.oznacene.size()) + co;
        else if (v.cislo1.trimmed().isEmpty() && v.cislo2.trimmed().isEmpty() && v.nazev.trimmed().isEmpty())
            co = QStringLiteral("všechny ") + co;
        if (!ui::Question(QStringLiteral("Budou vybrány ") + co + QStringLiteral(".\rOpravdu provést výběr ?"))) return;
        db::Transaction tr(firma46(), db::Transaction::ReadOnly);
        tr.start();
        d_.radky = VyberRadky(tr, v);
    } else {
        d_.radky.clear();
    }
    HlavaPreceneni& h = d_.hlava;
    // An empty text is filled with the name of the type; a text the user has typed is kept.
    if (EditText->text().trimmed().isEmpty()) EditText->setText(ComboTyp->currentText().trimmed());
    h.stav = QStringLiteral("1");
    h.zdroj = zdroj;
    // The document's type is the letter C and the code from the combo, so renumbering gives CP.
    // The source, type and manner are fixed here together with the rows.
    h.typ = QStringLiteral("C") + v.kod;
    h.zpusob = oznacene && !rucne() ? QStringLiteral("2") : QStringLiteral("1");
    // The next new document starts from these stored values. The source is written less one, so
    // StartPorizeni must read it the same way.
    ZapisParam(TH002.CU, QStringLiteral("PRECENZDR1"), QString::number(zdroj - 1));
    ZapisParam(TH002.CU, QStringLiteral("PRECENZPUS"), oznacene ? QStringLiteral("A") : QStringLiteral("N"));
    ZapisParam(TH002.CU, QStringLiteral("PRECENZPU2"), rucne() ? QStringLiteral("A") : QStringLiteral("N"));
    ZapisParam(TH002.CU, QStringLiteral("PRECENTYP1"), ComboTyp->currentText());
    vybrano_ = true;
    ukazRadky();
    // Typed lines need a first row to type into. It gets an item in every cell, since
    // nastavSloupce skips cells without one, and begins with the warehouse SkladNP.
    if (rucne() && CRDBGridA21->rowCount() == 0) {
        CRDBGridA21->setRowCount(1);
        for (int c = 0; c < PocetSloupcu; ++c) NastavTextBunky(CRDBGridA21, 0, c, {});
        NastavTextBunky(CRDBGridA21, 0, sSklad, QString::number(TS001.SkladNP));
    }
    nastavSloupce();
    nastavPristup();
    CRDBGridA21->setFocus();
    if (CRDBGridA21->rowCount() > 0)
        CRDBGridA21->setCurrentCell(0, rucne() ? sCislo : (h.precislovani() ? sCisloN : sCenaN));
}

// Passes on typed changes of an item's number, name or description on typed lines. Other cells
// need no action now; prectiRadky reads them at saving.
void TFormS46::bunkaZmenena(int r, int c)
{
    if (zobrazuji_ || !upravy()) return;
    // a typed line's item is looked up once the cell's editor has closed
    if (rucne() && (c == sCislo || c == sNazev || c == sPopis))
        QTimer::singleShot(0, this, [this, r, c] { polozkaZadana(r, c); });
}

// Completes a typed line: the text is turned into a query over the items, the user confirms a
// match, and the row is filled by the same VyberRadky that serves the bulk choice. A text without
// a query, a cancelled picker or an item not found leaves the line as typed.
void TFormS46::polozkaZadana(int r, int c)
{
    // The position in the array is the grid column: 2 is the number, 3 the name, 4 the
    // description. Moving these columns means moving the entries too; the next test keeps the
    // index within the array.
    static const char* const sloupce[] = {"", "", "CISLO", "NAZEV", "POPIS"};
    if (c > sPopis) return;
    const QString sloupec = QLatin1String(sloupce[c]);
    const auto d = DotazPolozky(sloupec, TextBunky(CRDBGridA21, r, c));
    if (!d) return;
    const TVybranaHodnota v = VyberHodnotu(d->hledany, sloupec, QStringLiteral("S010"), d->dotaz, false,
                                           {{QStringLiteral("HLEDANY"), d->hledany}});
    if (!v.prijato) return;
    const QString cislo = v.radek.value(QStringLiteral("CISLO")).toString().trimmed();
    if (cislo.isEmpty()) return;
    VyberRadku vr;
    vr.zdroj = kPolozky;
    vr.kod = kodTypu();
    // Equal bounds narrow the choice to the one item picked.
    vr.cislo1 = vr.cislo2 = cislo;
    std::vector<RadekPreceneni> nalez;
    {
        db::Transaction tr(firma46(), db::Transaction::ReadOnly);
        tr.start();
        nalez = VyberRadky(tr, vr);
    }
    if (nalez.empty()) return;
    RadekPreceneni x = nalez.front();
    bool ok = false;
    const int sklad = TextBunky(CRDBGridA21, r, sSklad).toInt(&ok);
    x.sklad = ok ? sklad : TS001.SkladNP;
    if (RadioGroup21->checkedId() != kKarty) x.sklad = 0;
    // The cells written below are the very ones that start a look-up, so without the flag the line
    // would look itself up again.
    zobrazuji_ = true;
    NastavTextBunky(CRDBGridA21, r, sCislo, x.cislo);
    NastavTextBunky(CRDBGridA21, r, sNazev, x.nazev);
    NastavTextBunky(CRDBGridA21, r, sPopis, x.popis);
    NastavTextBunky(CRDBGridA21, r, sCenaP, stock::najem::TextKc(x.cenaP));
    NastavTextBunky(CRDBGridA21, r, sCenaN, stock::najem::TextKc(x.cenaN));
    NastavTextBunky(CRDBGridA21, r, sCisloN, x.cisloN);
    NastavTextBunky(CRDBGridA21, r, sNazevN, x.nazevN);
    NastavTextBunky(CRDBGridA21, r, sPopisN, x.popisN);
    // A new blank line is added only when the last one has been completed: with one row and r = 0
    // the count becomes 2. Looking up an item on an earlier line adds nothing.
    if (r == CRDBGridA21->rowCount() - 1) {
        // the next line starts in the warehouse of this one
        CRDBGridA21->setRowCount(r + 2);
        for (int k = 0; k < PocetSloupcu; ++k) NastavTextBunky(CRDBGridA21, r + 1, k, {});
        NastavTextBunky(CRDBGridA21, r + 1, sSklad, TextBunky(CRDBGridA21, r, sSklad));
    }
    zobrazuji_ = false;
    nastavSloupce();
    CRDBGridA21->setCurrentCell(r, kodTypu() == QLatin1Char('P') ? sCisloN : sCenaN);
}

// Fills the new-number column with a series. The numbers stand in the grid alone until the
// document is saved.
void TFormS46::btnCislovatClick()
{
    if (!upravy() || CRDBGridA21->rowCount() == 0) return;
    if (!ui::Question(QStringLiteral("Provést očíslování polžoek ?"))) return;
    // An empty field takes its default and leaves ok true, so it isn't an error: 4 characters,
    // start 1, step 1. A text that is no whole number sets ok to false and stops the numbering
    // before any cell changes.
    const auto cislo = [](QLineEdit* e, int jinak, bool& ok) {
        const QString t = e->text().trimmed();
        if (t.isEmpty()) return jinak;
        const int n = t.toInt(&ok);
        return ok ? n : jinak;
    };
    bool ok1 = true, ok2 = true, ok3 = true;
    const int znaku = cislo(EditZnaku, 4, ok1), od = cislo(EditPocatek, 1, ok2), krok = cislo(EditKrok, 1, ok3);
    if (!ok1 || !ok2 || !ok3) return ui::ShowMessage(QStringLiteral("Chybně zadané číslo !"));
    QString chyba;
    int pocet = 0;
    // Lines without an item are neither counted nor numbered. With items on the first and third
    // line the count is 2, and the second number goes to the third line.
    for (int r = 0; r < CRDBGridA21->rowCount(); ++r)
        if (!TextBunky(CRDBGridA21, r, sCislo).isEmpty()) ++pocet;
    const auto cisla = Ocisluj(EditPrefix->text(), znaku, od, krok, pocet, chyba);
    if (!cisla) return ui::ShowMessage(chyba);
    zobrazuji_ = true;
    int i = 0;
    for (int r = 0; r < CRDBGridA21->rowCount() && i < cisla->size(); ++r)
        if (!TextBunky(CRDBGridA21, r, sCislo).isEmpty()) NastavTextBunky(CRDBGridA21, r, sCisloN, cisla->at(i++));
    zobrazuji_ = false;
}

// Reads the grid into a new list and puts it into d_ only after every line has passed, so an error
// leaves the previous rows untouched. On failure the message comes with the row and column at
// fault, where KontrolaPredZap places the cursor.
bool TFormS46::prectiRadky(QString& chyba, int& radek, int& sloupec)
{
    std::vector<RadekPreceneni> radky;
    const bool prec = d_.hlava.precislovani();
    for (int r = 0; r < CRDBGridA21->rowCount(); ++r) {
        RadekPreceneni x;
        x.cislo = TextBunky(CRDBGridA21, r, sCislo).trimmed().toUpper();
        // a line without its item is never kept
        if (x.cislo.isEmpty()) continue;
        bool ok = true;
        const QString sk = TextBunky(CRDBGridA21, r, sSklad);
        x.sklad = sk.isEmpty() ? 0 : sk.toInt(&ok);
        x.nazev = TextBunky(CRDBGridA21, r, sNazev);
        x.popis = TextBunky(CRDBGridA21, r, sPopis);
        // The grid doesn't show mj, so it is carried over from the old row at the same position,
        // and only when that row still holds the same item.
        if (r < int(d_.radky.size()) && d_.radky[size_t(r)].cislo == x.cislo) x.mj = d_.radky[size_t(r)].mj;
        const auto cp = stock::najem::CtiCastku(TextBunky(CRDBGridA21, r, sCenaP));
        // An unreadable old price counts as zero and raises no error, unlike the new price below.
        x.cenaP = cp.value_or(Currency());
        const auto cn = stock::najem::CtiCastku(TextBunky(CRDBGridA21, r, sCenaN));
        // The new price must be readable and not negative; zero passes. A renumbering document
        // skips this test, as its prices are hidden. A wrong warehouse is reported first when both
        // are wrong.
        if (!ok || (!prec && (!cn || *cn < Currency()))) {
            chyba = ok ? QStringLiteral("Chybně zadaná nová cena !") : QStringLiteral("Chybně zadaný sklad !");
            radek = r;
            sloupec = ok ? sCenaN : sSklad;
            return false;
        }
        x.cenaN = cn.value_or(Currency());
        x.cisloN = TextBunky(CRDBGridA21, r, sCisloN).trimmed().toUpper();
        x.nazevN = TextBunky(CRDBGridA21, r, sNazevN);
        x.popisN = TextBunky(CRDBGridA21, r, sPopisN);
        radky.push_back(x);
    }
    d_.radky = radky;
    return true;
}

// Gathers the typed values into d_ and checks them before the write. The base class's check comes
// first and can stop the rest. KontrolaDokladu is last because it needs the finished rows, date
// and text; each failure sets chybaZap after telling the user.
void TFormS46::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    HlavaPreceneni& h = d_.hlava;
    if (h.typ.isEmpty()) h.typ = QStringLiteral("C") + kodTypu();
    QString chyba;
    int r = 0, c = 0;
    if (!prectiRadky(chyba, r, c)) {
        ui::ShowMessage(chyba);
        chybaZap = true;
        CRDBGridA21->setCurrentCell(r, c);
        return;
    }
    const auto datum = stock::najem::CtiDatumCas(EditDatum->text());
    if (!datum) {
        ui::ShowMessage(QStringLiteral("Chybně zadané datum !"));
        chybaZap = true;
        return;
    }
    h.datum = datum->date();
    h.text = EditText->text().trimmed();
    const QString k = KontrolaDokladu(d_);
    if (!k.isEmpty()) {
        ui::ShowMessage(k);
        chybaZap = true;
    }
}

// Replaces the prepared operation by the repricing write and keeps just its list setting. An end
// document counts as new and also passes the number of the document it ends; otherwise that number
// is 0.
void TFormS46::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    zapsany_ = 0;
    // The work runs after this method has returned, so the data is shared with it instead of
    // living on the stack.
    auto z = std::make_shared<ZapisPreceneni>();
    z->doklad = d_;
    z->novy = bF2;
    z->ukoncovany = bF2 && f2shift ? ukoncovany_ : 0;
    z->kniha = TS002.KnihaPrec;
    z->cu = TH002.CU;
    TUkonKnihy zapis = UkonZapisu(z);
    zapis.seznam = u.seznam;
    u = zapis;
    // The original work is copied out first, because the wrapper assigned below takes its place
    // and must still be able to call it.
    auto prace = u.prace;
    // The key and number are taken after the write, from the document as the write left it. If the
    // work throws, dokoncit stays false. It is captured by reference, so the caller's variable
    // must still exist when the work runs.
    u.prace = [this, prace, z, &dokoncit](TTransakceKnihy& t) {
        prace(t);
        klic1 = QString::number(z->doklad.hlava.doklad);
        zapsany_ = z->doklad.hlava.doklad;
        dokoncit = true;
    };
}

// Refuses every deletion; a document is withdrawn by changing its state instead.
void TFormS46::TestZrusit(bool& zrusit)
{
    zrusit = false;
    ui::ShowMessage(QStringLiteral("Doklad nelze zrušit !\rV kontextové nabídce můžete změnit stav dokladu !"));
}

// Processes the list's current document. The right and the document's state are checked before the
// question, so the user isn't asked about something that would be refused. If the operation fails,
// neither the refresh nor the success message follows.
void TFormS46::btnZpracClick()
{
    if (upravy()) return;
    const int64_t doklad = dokladSeznamu();
    if (doklad <= 0) return;
    // prices and numbers change for the whole firm: only who may correct the book
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9")))
        return ui::ShowMessage(QStringLiteral("Nemáte oprávnění ke zpracování dokladů přecenění !"));
    const QString chyba = KontrolaZpracovani(doklad, stavSeznamu());
    if (!chyba.isEmpty()) return ui::ShowMessage(chyba);
    if (!ui::Question(QStringLiteral("Opravdu zpracovat doklad %1 ?").arg(doklad))) return;
    // The tax rates, rounding and other settings are copied into one structure at this moment, so
    // the operation is handed its values instead of reading them from the form.
    NastaveniZpracovani n;
    n.sync = TS001.Sync;
    n.dph1 = Currency::fromDouble(TH002.DPH1);
    n.dph2 = Currency::fromDouble(TH002.DPH2);
    n.zaokPC0 = TS001.ZaokPC0;
    n.zaokPC1 = TS001.ZaokPC1;
    n.zaokPC2 = TS001.ZaokPC2;
    n.cu = TH002.CU;
    if (!ProvedUkon(UkonZpracovani(doklad, n))) return;
    // The key is set before the refresh, so that the reload has this document's number at hand.
    klic1 = QString::number(doklad);
    btnObnovitClick(nullptr);
    ui::ShowMessage(QStringLiteral("Doklad %1 byl zpracován - OK !").arg(doklad));
}

// Tests the right but not whether the change of state fits the present one; on this side that
// rests on the items the F8 menu enables when it opens.
void TFormS46::NastavStavZprac(int stav)
{
    const int64_t doklad = dokladSeznamu();
    if (doklad <= 0) return;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9")))
        return ui::ShowMessage(QStringLiteral("Nemáte oprávnění k opravám údajů !"));
    if (!ProvedUkon(UkonStavu(doklad, stav))) return;
    klic1 = QString::number(doklad);
    btnObnovitClick(nullptr);
}

// F8 processes only when pressed without Shift, Ctrl or Alt and outside editing. All other keys,
// F8 during editing among them, go on to the base class.
void TFormS46::keyPressEvent(QKeyEvent* e)
{
    const auto m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_F8 && m == Qt::NoModifier && !upravy()) {
        btnZpracClick();
        return;
    }
    TFormH90::keyPressEvent(e);
}

// Prepares the printed document for the report TSPREC01 and leaves other reports untouched. For
// its own report konecTisk is set at once, so it stays set even when there is no document or
// nothing to print.
void TFormS46::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    if (rname.trimmed().toUpper() != QLatin1String("TSPREC01")) return;
    konecTisk = true;
    const int64_t doklad = dokladSeznamu();
    if (doklad <= 0) return;
    // The table is a member because the print job holds just a pointer to it. It is created at the
    // first print and used again by later ones.
    if (!tisk_) tisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    HlavaPreceneni h;
    {
        // Rows and heading are read in one transaction, which the block closes before any message
        // or the report itself.
        db::Transaction tr(firma46(), db::Transaction::ReadOnly);
        tr.start();
        NactiTisk(tr, doklad, *tisk_);
        h = NactiDoklad(tr, doklad).hlava;
    }
    if (tisk_->IsEmpty()) return ui::ShowMessage(QStringLiteral("Sestava je prázdná !"));
    const int urovne[5] = {TS001.TypPCena1, TS001.TypPCena2, TS001.TypPCena3, TS001.TypPCena4, TS001.TypPCena5};
    TiskovaUloha uloha;
    uloha.nazev = rname.trimmed();
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), QStringLiteral("Doklad přecenění %1").arg(doklad), h.text,
                                  QStringLiteral("%1   %2   %3").arg(den46(h.datum),
                                                                     h.zdroj == kKarty ? QStringLiteral("sklad.karty") : QStringLiteral("položky"),
                                                                     TextStavu(h.stav)),
                                  CenySDph(h.kod(), urovne) ? QStringLiteral("Ceny včetně DPH") : QStringLiteral("Ceny bez DPH")};
    uloha.radky = tisk_.get();
    // A copy count of zero or less is raised to one.
    uloha.kopie = qMax(1, ulohaTisku.kopie);
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

// Registers the book under its class, table and menu command. The window isn't created here but
// when the stored function is called with its text and keys.
void RegistrujKnihuPreceneni()
{
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormS46"),
        .tabulka = QStringLiteral("S131"),
        .prikaz = QStringLiteral("mnuKnihaPrec"),
        .titulek = QStringLiteral("Kniha přecenění"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormS46>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
}
