/*
 * Shows a production order and lets it be edited: header, material lines, a stack of lines for
 * pasting and the texts of its changes. The constructor builds the pages and buttons; nactiPrikaz
 * then reads the current row's order into prikaz_, from which zobrazHlavicku and zobrazRadky fill
 * the widgets. Typing goes the other way, through signal handlers that do nothing while zobrazuji_
 * is set, so a redraw is not mistaken for an edit. During a correction, header changes are
 * compared with the last logged state and added to zmeny_. The order's number also opens its bill
 * of materials.
 */
#include "production/formv13.h"
#include "production/formv13_p.h"
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "production/formv12.h"
#include "production/sluzbakusovniku.h"
#include "shared/context/seznamoken.h"
#include "shared/context/datamodule1.h"
#include "platform/programtime.h"

namespace {

// Pairs of column and caption, in the order of the layout. The column name is the key of the edit
// in pole, and zobrazHlavicku and nastavPristup look it up by the same spelling. A column added
// here without a value in zobrazHlavicku shows empty.
const char* const kPolePrikazu[][2] = {
    {"CISLOVP", "Výrobní příkaz číslo"}, {"NAZEV", "Název"},        {"POPIS", "Popis"},
    {"ZAKAZKA", "Zakázka"},              {"MNOZSTVI", "Množství"},  {"MJ", "MJ"},
    {"CENA", "Cena"},                    {"MENA", "Měna"},          {"KURZ", "Kurz"},
    {"TERMIN", "Termín dokončení"},      {"DATZARDOV", "Zařazení do výroby"}, {"DATUMUKON", "Ukončení výroby"}};

} // namespace

using namespace prikazyokno;

void OtevriVyrobniPrikazy(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormV13>(aText, aKlic1, aKlic2, aKlic3);
}

// The detail's widgets are built before the buttons, whose clicks reach them. Panel2 may be null,
// so it is tested before use.
TFormV13::TFormV13(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormV13"));
    Tabulka = "V046";
    postavDetail();
    postavPlan();
    postavPlanVydeje();
    postavRozborCen();
    postavMzdy();
    postavAkce();
    // l is null when there is no Panel2 or when its layout is not a box layout; the buttons'
    // parent is then still valid, TabList1 standing in for a missing panel.
    auto* l = qobject_cast<QBoxLayout*>(Panel2 ? Panel2->layout() : nullptr);
    QWidget* rodic = Panel2 ? static_cast<QWidget*>(Panel2) : TabList1;
    auto prikaz = [&](const char* jmeno, const char* text, const char* tip) {
        QPushButton* b = ui::Tlacitko(rodic, l, QLatin1String(jmeno), txtP13(text));
        b->setToolTip(txtP13(tip));
        return b;
    };
    btnUkonceni = prikaz("btnUkonceni", "Ukonč. výroby",
                         "Ukončení výroby označených výrobních příkazů, příkazů ze souboru nebo aktuálního příkazu");
    connect(btnUkonceni, &QPushButton::clicked, this, [this] { btnUkonceniClick(); });
    btnVydej = prikaz("btnVydej", "Výdej materiálu", "Výdej materiálu aktuálního nebo označených výrobních příkazů do výroby");
    connect(btnVydej, &QPushButton::clicked, this, [this] { btnVydejClick(); });
    btnObjednavka = prikaz("btnObjednavka", "Objednávka mat.", "Objednávka chybějícího materiálu aktuálního nebo označených výrobních příkazů");
    connect(btnObjednavka, &QPushButton::clicked, this, [this] { btnObjednavkaClick(); });
    btnVyrPodklad = prikaz("btnVyrPodklad", "Výrobní podklad", "Výrobní podklad výrobku aktuálního příkazu v kusovníku");
    connect(btnVyrPodklad, &QPushButton::clicked, this, [this] { otevriKusovnik(false); });
    btnMaterial = prikaz("btnMaterial", "Materiál na výrobu", "Materiál výrobních příkazů podle skupin v kusovníku");
    connect(btnMaterial, &QPushButton::clicked, this, [this] { otevriKusovnik(true); });
    btnV801 = prikaz("btnV801", "Načíst V801", "Nové výrobky z přípravy výroby: zakázky, položky a jejich kusovníky");
    // The test of upravy() comes first, so no loading starts during an edit. The list is refreshed
    // only when the loading returns true.
    connect(btnV801, &QPushButton::clicked, this, [this] {
        if (!upravy() && NactiZPripravyVyroby(false)) btnObnovitClick();
    });
    btnV802 = prikaz("btnV802", "Načíst V802", "Změny z přípravy výroby: položky kusovníků, data výroby a dokumenty");
    connect(btnV802, &QPushButton::clicked, this, [this] {
        if (!upravy() && NactiZPripravyVyroby(true)) btnObnovitClick();
    });
    postavSkupiny(l, rodic);
}

TFormV13::~TFormV13() = default;

void TFormV13::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    postavHlavickuPrikazu(obal);
    postavZalozkyPrikazu(obal);
}

// The header's edits in three columns, the job's name, the price in CZK and the note.
void TFormV13::postavHlavickuPrikazu(QVBoxLayout* obal)
{
    auto* g = new QGridLayout;
    obal->addLayout(g);
    int i = 0;
    // Field i goes to row i / 3, its caption to column (i % 3) * 2 and its edit one column
    // further. The twelve fields fill rows 0 to 3: DATUMUKON, with i = 11, gets row 3 and columns
    // 4 and 5, which is why the F9 button is placed at row 3, column 6.
    for (const auto& [sloupec, titulek] : kPolePrikazu) {
        auto* e = new QLineEdit(TabList2);
        e->setObjectName(QStringLiteral("DBEdit") + QLatin1String(sloupec));
        pole.insert(QLatin1String(sloupec), e);
        auto* lb = new QLabel(txtP13(titulek), TabList2);
        lb->setBuddy(e);
        g->addWidget(lb, i / 3, (i % 3) * 2);
        g->addWidget(e, i / 3, (i % 3) * 2 + 1);
        e->installEventFilter(this);
        // Enter moves on to the next widget as Tab does.
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        connect(e, &QLineEdit::editingFinished, this, [this, e, s = QString::fromLatin1(sloupec)] {
            // Outside an edit the fields are read-only, but Enter in them still raises the signal.
            if (zobrazuji_ || !upravy()) return;
            // The signal can come with the text unchanged, as pressing Enter is enough to raise
            // it. naVstupu_ holds the text last shown or taken, so one value is handled once.
            if (naVstupu_.value(e) == e->text()) return;
            // Stored before zmenaPole runs, so a second signal for the same text raised in the
            // meantime is dropped.
            naVstupu_.insert(e, e->text());
            zmenaPole(s);
            // Comes after zmenaPole, because the log compares what prikaz_ holds and not the texts
            // of the edits.
            zalogujHlavicku();
        });
        ++i;
    }
    btnF9a = new QPushButton(QStringLiteral("F9"), TabList2);
    btnF9a->setObjectName(QStringLiteral("btnF9a"));
    // Without focus of its own the button leaves the cursor in the field being edited when it is
    // clicked.
    btnF9a->setFocusPolicy(Qt::NoFocus);
    btnF9a->setToolTip(txtP13("Oprava data ukončení výroby"));
    // Hidden until nastavPristup finds a correction of an order that has a completion date.
    btnF9a->hide();
    g->addWidget(btnF9a, 3, 6);
    connect(btnF9a, &QPushButton::clicked, this, [this] { btnF9aClick(); });
    LabelNazevZak = new QLabel(TabList2);
    LabelNazevZak->setObjectName(QStringLiteral("LabelNazevZak"));
    LabelCenaKc = new QLabel(TabList2);
    LabelCenaKc->setObjectName(QStringLiteral("LabelCenaKc"));
    g->addWidget(new QLabel(txtP13("Název zakázky"), TabList2), 4, 0);
    g->addWidget(LabelNazevZak, 4, 1, 1, 3);
    g->addWidget(new QLabel(txtP13("Cena v Kč"), TabList2), 4, 4);
    g->addWidget(LabelCenaKc, 4, 5);
    MemoPoznamka = new QPlainTextEdit(TabList2);
    MemoPoznamka->setObjectName(QStringLiteral("MemoPoznamka"));
    MemoPoznamka->setMaximumHeight(60);
    MemoPoznamka->installEventFilter(this);
    g->addWidget(new QLabel(txtP13("Poznámka"), TabList2), 5, 0);
    g->addWidget(MemoPoznamka, 5, 1, 1, 5);
}

// The tabs "Položky", "Zásobník" with its buttons, and "Změny".
void TFormV13::postavZalozkyPrikazu(QVBoxLayout* obal)
{
    Zalozky = new QTabWidget(TabList2);
    Zalozky->setObjectName(QStringLiteral("Zalozky"));
    obal->addWidget(Zalozky, 1);
    // The order's lines and the stack share one set of columns, so the same column constants serve
    // both grids. The captions must keep the order of those constants; the one at index 5 is
    // rewritten by zobrazHlavicku with the product's unit.
    auto mrizka = [&](const char* jmeno) {
        auto* m = new QTableWidget(0, PocetSloupcuPrikazu, Zalozky);
        m->setObjectName(QLatin1String(jmeno));
        m->setHorizontalHeaderLabels({txtP13("Skupina"), txtP13("Číslo položky"), txtP13("Název"), txtP13("Popis"), txtP13("MJ"),
                                      txtP13("Množství na 1 ks"), txtP13("Vydáno"), txtP13("Objednáno")});
        m->horizontalHeader()->setStretchLastSection(true);
        m->installEventFilter(this);
        return m;
    };
    GridRadky = mrizka("GridRadky");
    Zalozky->addTab(GridRadky, txtP13("Položky"));
    auto* strana = new QWidget(Zalozky);
    auto* sl = new QVBoxLayout(strana);
    auto* radek = new QHBoxLayout;
    sl->addLayout(radek);
    auto tlacitko = [&](const char* jmeno, const char* text) {
        auto* b = new QPushButton(txtP13(text), strana);
        b->setObjectName(QLatin1String(jmeno));
        // A click leaves the focus in the grid, so the line the user was on stays the one in hand.
        b->setFocusPolicy(Qt::NoFocus);
        radek->addWidget(b);
        return b;
    };
    btnDopln = tlacitko("btnDopln", "Doplň položky");
    btnKopirovat = tlacitko("btnKopirovat", "Kopírovat");
    btnVlozit = tlacitko("btnVlozit", "Vložit");
    btnZamena = tlacitko("btnZamena", "Záměna");
    btnPrepocet = tlacitko("btnPrepocet", "Přepočet");
    btnZamena->setToolTip(txtP13("Záměna položky aktuálního řádku za jinou skladovou položku"));
    btnPrepocet->setToolTip(txtP13("Položky podle kusovníku výrobku do zásobníku"));
    // Disabled until nastavPristup allows them, which it does only in an edit and while
    // doplnovani_ is off.
    btnZamena->setEnabled(false);
    btnPrepocet->setEnabled(false);
    btnDopln->setEnabled(false);
    connect(btnZamena, &QPushButton::clicked, this, [this] { btnZamenaClick(); });
    connect(btnPrepocet, &QPushButton::clicked, this, [this] { btnPrepocetClick(); });
    CheckPolotovar = new QCheckBox(txtP13("Vložit polotovar"), strana);
    CheckPolotovar->setObjectName(QStringLiteral("CheckPolotovar"));
    radek->addWidget(CheckPolotovar);
    radek->addWidget(new QLabel(txtP13("Zkopírováno z položky:"), strana));
    LabelZkopirovano = new QLabel(strana);
    LabelZkopirovano->setObjectName(QStringLiteral("LabelZkopirovano"));
    radek->addWidget(LabelZkopirovano);
    radek->addWidget(new QLabel(txtP13("Skupina položek:"), strana));
    LabelSkupina = new QLabel(strana);
    LabelSkupina->setObjectName(QStringLiteral("LabelSkupina"));
    radek->addWidget(LabelSkupina);
    radek->addStretch();
    GridZasobnik = mrizka("GridZasobnik");
    // Lines in the stack have no issued or ordered quantity to show. The columns are hidden and
    // not left out, so the column numbers stay the same as in the order's grid.
    GridZasobnik->setColumnHidden(pMnozVyd, true);
    GridZasobnik->setColumnHidden(pMnozObj, true);
    sl->addWidget(GridZasobnik, 1);
    Zalozky->addTab(strana, txtP13("Zásobník"));
    GridZmeny = new QTableWidget(0, 2, Zalozky);
    GridZmeny->setObjectName(QStringLiteral("GridZmeny"));
    GridZmeny->setHorizontalHeaderLabels({txtP13("Datum"), txtP13("Text změny")});
    GridZmeny->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridZmeny->horizontalHeader()->setStretchLastSection(true);
    Zalozky->addTab(GridZmeny, txtP13("Změny"));
    connect(btnDopln, &QPushButton::clicked, this, [this] { btnDoplnClick(); });
    connect(btnKopirovat, &QPushButton::clicked, this, [this] { btnKopirovatClick(); });
    connect(btnVlozit, &QPushButton::clicked, this, [this] { btnVlozitClick(); });
    // Qt raises itemChanged for cells the program fills as well, so without the zobrazuji_ test
    // every redraw would run as a series of edits.
    connect(GridRadky, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (!zobrazuji_ && upravy()) zmenaRadku(it->row(), it->column());
    });
    // reaching a line remembers its quantity and group: the changes are told against them
    connect(GridRadky, &QTableWidget::currentCellChanged, this, [this](int r, int, int predchozi, int) {
        // Moving within one line must not remember it again: the values typed a moment ago would
        // become the old ones and the change would go untold. r is -1 when the grid has no current
        // cell.
        if (r != predchozi) zapamatujRadek(r);
    });
    // Unlike the order's lines, the stack takes changes outside an edit too, so upravy() is not
    // asked here.
    connect(GridZasobnik, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (!zobrazuji_) zmenaZasobniku(it->row(), it->column());
    });
    // In an edit the order is not read again, as that would throw away the changes held in
    // prikaz_.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        if (s == 1 && !upravy()) nactiPrikaz();
    });
}

// Gives an empty text when the list is not open yet or has no rows; callers take that as no order.
QString TFormV13::aktualniPrikaz() const
{
    if (!pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return {};
    return pFIBDataSet1->FieldText(QStringLiteral("CISLOVP")).trimmed();
}

void TFormV13::nactiPrikaz()
{
    // Cleared first, so an empty list or an order that is no longer found shows blank fields and
    // not the order shown before.
    prikaz_ = {};
    const QString c = aktualniPrikaz();
    if (!c.isEmpty()) {
        // The transaction ends with this block, before anything is drawn.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        if (std::optional<Prikaz> p = prikazy::NactiPrikaz(tr, c)) prikaz_ = *p;
    }
    zobrazHlavicku();
    zobrazRadky();
}

// Fills the header from prikaz_ and sets afresh what may be edited. zobrazuji_ stays on while the
// texts are set, so the handlers ignore them.
void TFormV13::zobrazHlavicku()
{
    zobrazuji_ = true;
    const Prikaz& p = prikaz_;
    auto dat = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    // Values that are not there show as empty text: an order number of zero or less in ZAKAZKA,
    // and a date that is not valid.
    const QHash<QString, QString> t = {{"CISLOVP", p.cisloVP},
                                       {"NAZEV", p.nazev},
                                       {"POPIS", p.popis},
                                       {"ZAKAZKA", p.zakazka > 0 ? QString::number(p.zakazka) : QString()},
                                       {"MNOZSTVI", kusovniky::TextMnozstvi(p.mnozstvi)},
                                       {"MJ", p.mj},
                                       {"CENA", p.cena.toString(2, QLatin1Char(','))},
                                       {"MENA", p.mena},
                                       {"KURZ", kusovniky::TextMnozstvi(p.kurz)},
                                       {"TERMIN", dat(p.termin)},
                                       {"DATZARDOV", dat(p.datZarDov)},
                                       {"DATUMUKON", dat(p.datumUkon)}};
    for (auto it = pole.begin(); it != pole.end(); ++it) {
        it.value()->setText(t.value(it.key()));
        // Read back from the widget, so the comparison in editingFinished is made against what the
        // field really shows.
        naVstupu_.insert(it.value(), it.value()->text());
    }
    MemoPoznamka->setPlainText(p.poznamka);
    LabelNazevZak->setText(p.nazevZak);
    LabelCenaKc->setText(prikazy::CenaKc(p).toString(2, QLatin1Char(',')));
    // the lines hold the material of one product, not of the whole order
    const QString naKus = txtP13("Množství na 1 %1").arg(p.mj.trimmed().isEmpty() ? txtP13("ks") : p.mj.trimmed());
    // The caption follows the order's unit: "m" gives "Množství na 1 m", and an empty unit falls
    // back to "ks". Both grids need it, as both hold quantities for one unit of the product.
    for (QTableWidget* m : {GridRadky, GridZasobnik})
        if (m && m->horizontalHeaderItem(5)) m->horizontalHeaderItem(5)->setText(naKus);
    zobrazuji_ = false;
    nastavPristup();
}

// Sets what the user may change, from the kind of edit running. The order number is open only with
// bF2 set, and the completion date only with bF9 set and oprava_ other than Zadna. Call it after
// any of these, the stack or doplnovani_ changes, since the widgets do not follow them by
// themselves.
void TFormV13::nastavPristup()
{
    const bool u = upravy();
    for (auto it = pole.begin(); it != pole.end(); ++it) {
        const QString& n = it.key();
        // the product's texts come from its item; the completion comes with the completion of production
        const bool pevne = n == u"NAZEV" || n == u"POPIS" || n == u"MJ" || (n == u"CISLOVP" && !bF2)
                           || (n == u"DATUMUKON" && !(bF9 && oprava_ != prikazy::OpravaUkonceni::Zadna));
        // A field is open only when an edit is running and the field is not a fixed one; outside
        // an edit they are all read-only.
        it.value()->setReadOnly(!u || pevne);
    }
    MemoPoznamka->setReadOnly(!u);
    GridRadky->setEditTriggers(u ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    // Depends on the stack alone, not on the edit, and zobrazZasobnik sets it by the same rule.
    btnVlozit->setEnabled(!zasobnik_.empty());
    btnDopln->setEnabled(u && !doplnovani_);
    btnZamena->setEnabled(u && !doplnovani_);
    btnPrepocet->setEnabled(u && !doplnovani_);
    // The two group buttons may be null, hence the test. They are open when no new order is being
    // entered and the breakdown has not been loaded.
    for (QPushButton* b : {btnSkupA, btnSkupB})
        if (b) b->setEnabled(!bF2 && !rozpisNacten_);
    // a completed order's date is corrected through "F9" while it is edited
    btnF9a->setVisible(bF9 && puvodniUkonceni_.isValid());
}

// Grid row r shows prikaz_.radky[r], so the grid must be redrawn whenever lines are added, removed
// or reordered. Only the group and the quantity are passed as open to editing; the item's texts
// and the issued and ordered quantities are passed as closed.
void TFormV13::zobrazRadky()
{
    zobrazuji_ = true;
    const bool u = upravy();
    GridRadky->setRowCount(int(prikaz_.radky.size()));
    for (int r = 0; r < int(prikaz_.radky.size()); ++r) {
        const RadekPrikazu& x = prikaz_.radky[size_t(r)];
        bunkaNastav(GridRadky, r, pSkup, x.skup, u);
        bunkaNastav(GridRadky, r, pCislo, x.cislo, false);
        bunkaNastav(GridRadky, r, pNazev, x.nazev, false);
        bunkaNastav(GridRadky, r, pPopis, x.popis, false);
        bunkaNastav(GridRadky, r, pMJ, x.mj, false);
        bunkaNastav(GridRadky, r, pMnoz, textMn(x.mnoz), u);
        bunkaNastav(GridRadky, r, pMnozVyd, textMn(x.mnozVyd), false);
        // a quantity already issued stands out in blue
        GridRadky->item(r, pMnozVyd)->setForeground(x.mnozVyd != Currency() ? QBrush(Qt::blue) : QBrush());
        bunkaNastav(GridRadky, r, pMnozObj, textMn(x.mnozObj), false);
    }
    zobrazuji_ = false;
}

// Unlike the order's lines, all cells are passed as open to editing, whether an edit is running or
// not.
void TFormV13::zobrazZasobnik()
{
    zobrazuji_ = true;
    GridZasobnik->setRowCount(int(zasobnik_.size()));
    for (int r = 0; r < int(zasobnik_.size()); ++r) {
        const RadekPrikazu& x = zasobnik_[size_t(r)];
        // The texts stand in the order of the grid's columns, with two empty ones for the hidden
        // quantities. A column added to the grid needs an entry here, or the loop below reads past
        // the array.
        const QString t[] = {x.skup, x.cislo, x.nazev, x.popis, x.mj, textMn(x.mnoz), QString(), QString()};
        for (int c = 0; c < PocetSloupcuPrikazu; ++c) bunkaNastav(GridZasobnik, r, c, t[c], true);
    }
    LabelSkupina->setText(zpusVlozit_);
    zobrazuji_ = false;
    btnVlozit->setEnabled(!zasobnik_.empty());
}

void TFormV13::zobrazZmeny()
{
    GridZmeny->setRowCount(int(zmeny_.size()));
    for (int r = 0; r < int(zmeny_.size()); ++r) {
        // The grid owns the items it is given and deletes those they replace, so rebuilding the
        // rows leaks nothing.
        GridZmeny->setItem(r, 0, new QTableWidgetItem(programtime::now().toString(QStringLiteral("dd.MM.yyyy hh:mm"))));
        GridZmeny->setItem(r, 1, new QTableWidgetItem(zmeny_[r]));
    }
}

void TFormV13::pridejZmenu(const QString& text)
{
    // A change text keeps at most its first 100 characters; the rest is dropped before it is
    // shown.
    zmeny_ << text.left(100);
    zobrazZmeny();
}

// Turns the header's changes since the last call into texts, and only during a correction. Fields
// that have not changed since then should give nothing new, so it can be called after each field.
void TFormV13::zalogujHlavicku()
{
    if (!bF9) return;
    // The note has no editingFinished handler, so its text is fetched from the widget before the
    // comparison.
    prikaz_.poznamka = MemoPoznamka->toPlainText();
    auto ted = prikazy::PoleHlavicky(prikaz_);
    for (const QString& t : prikazy::TextyOpravHlavicky(hlavickaLogu_, ted)) pridejZmenu(t);
    // The present state becomes the base of the next comparison. A price changed from 10 to 12 and
    // then to 15 is thus told as two steps; with the old base kept, the second call would start
    // from 10 again.
    hlavickaLogu_ = std::move(ted);
}

// Computes from prikaz_ and not from the edits, so a changed value has to be stored there first.
void TFormV13::prepoctiCenuKc() { LabelCenaKc->setText(prikazy::CenaKc(prikaz_).toString(2, QLatin1Char(','))); }

// Opens the bill of the order's product, on the material page when material is true and otherwise
// with the production data. In an edit the number is taken from prikaz_, because the list's
// current row need not be the order being entered.
void TFormV13::otevriKusovnik(bool material)
{
    // the order's product is the bill's item
    const QString cislo = upravy() ? prikaz_.cisloVP : aktualniPrikaz();
    OtevriKusovnik(QStringLiteral("Kusovník"), cislo);
    // The window is looked up after the opening call, which returns no pointer to it. When none is
    // found, nothing more is done.
    auto* k = OtevreneOkno<TFormV12>();
    if (!k) return;
    if (!material) return k->btnVyrPodkladClick();
    k->PageControl1->setCurrentWidget(k->TabMaterial);
    k->CheckPodlePrikazu->setChecked(true);
}
