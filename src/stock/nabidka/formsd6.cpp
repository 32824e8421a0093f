/*
 * Runs the dialog in which the user computes, sorts and prints a tyre price list and may pick an
 * item for a document. Ukaz presets the controls from the input, btnVypocClick turns them into a
 * request and stores the result in cenik_, and ukazRadky copies that into the table CDS1 behind
 * the grid. Grid row i is taken to be cenik_.radky[i] throughout, so whatever reorders the list
 * must refill the table. The caller learns the outcome from the dialog's result code and
 * vysledek_.
 */
#include "stock/nabidka/formsd6.h"
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QItemSelectionModel>
#include <QTableView>
#include "books/sloupce.h"
#include "platform/memtable/memtablemodel.h"
#include <QVBoxLayout>
#include "books/provadecukonu.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/dialogs/formtd1.h"
#include "shared/printing/tisk.h"
#include "shared/records/fields.h"

using namespace stock::nabidka;

namespace {

QString tSd6(const char* t) { return QString::fromUtf8(t); }

// The list's own columns, when the system database has no layout of them.
const char* const kSloupceSD6[] = {"CISLO", "POPIS", "MNOZ", "STAV4KS", "CENA", "PCENA", "PCENAD", "PCENAX",
                                   "SLEVA", "SAZBADPH", "TRIDAUP", "TRIDAPR", "TRIDAUH", "TRIDADB", "DOT", "POZNAMKA1"};

} // namespace

TFormSD6::TFormSD6(const stock::VstupNabidky& vstup, TDotazyUkonu& dotazy, QWidget* parent)
    : QDialog(parent), vstup_(vstup), dotazy_(dotazy)
{
    setObjectName(QStringLiteral("FormSD6"));
    setWindowTitle(tSd6("Cenová nabídka"));
    setModal(true);
    resize(1000, 520);
    auto* v = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    // Button ids count from 0 in the order of the labels and go straight into vyberSkl and
    // vyberCen, so reordering the labels would change what is computed.
    const auto skupina = [this, horni](const char* jmeno, const char* titulek, std::initializer_list<const char*> volby) {
        auto* g = new QGroupBox(tSd6(titulek));
        g->setObjectName(QLatin1String(jmeno));
        auto* l = new QVBoxLayout(g);
        auto* bg = new QButtonGroup(this);
        bg->setExclusive(true);
        int i = 0;
        for (const char* t : volby) {
            auto* rb = new QRadioButton(tSd6(t));
            rb->setObjectName(QLatin1String(jmeno) + QString::number(i));
            l->addWidget(rb);
            bg->addButton(rb, i++);
        }
        horni->addWidget(g);
        return bg;
    };
    RadioGroup1 = skupina("RadioGroup1", "Výběr skladu", {"Místní sklad", "Všechny sklady"});
    RadioGroup2 = skupina("RadioGroup2", "Výběr ceny", {"Maloobchod", "Velkoobchod", "Exportní ceny", "Procento slevy"});
    auto* pole = new QGridLayout;
    const auto edit = [this, pole](const char* jmeno, const char* popisek, int radek) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(jmeno));
        pole->addWidget(new QLabel(tSd6(popisek)), radek, 0);
        pole->addWidget(e, radek, 1);
        return e;
    };
    Edit1 = edit("Edit1", "Sleva: [%]", 0);
    Edit2 = edit("Edit2", "Měna:", 1);
    Edit3 = edit("Edit3", "Kurz:", 2);
    Edit2->setReadOnly(true);
    Edit3->setReadOnly(true);
    // Enabled only while the price choice is the discount per cent; RadioGroup2Click keeps it so.
    Edit1->setEnabled(false);
    horni->addLayout(pole);
    auto* volby = new QVBoxLayout;
    const auto box = [this, volby](const char* jmeno, const char* text) {
        auto* b = new QCheckBox(tSd6(text));
        b->setObjectName(QLatin1String(jmeno));
        volby->addWidget(b);
        return b;
    };
    CheckBox1 = box("CheckBox1", "Jen dojezdové pneu");
    CheckBox2 = box("CheckBox2", "Jen zesílené pneu XL");
    CheckBox3 = box("CheckBox3", "Vybrat i zůstatky 2 ks");
    CheckBox4 = box("CheckBox4", "Osobní + SUV");
    horni->addLayout(volby);
    v->addLayout(horni);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // Filling from an empty list defines the fields, which the model and the column layout below
    // need.
    NaplnTiskCeniku({}, CDS1);
    model1 = new MemTableModel(&CDS1, this);
    model1->setReadOnly(true);
    DBGrid1->setModel(model1);
    // the current row's description is drawn red: the rows left and entered again
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, DBGrid1->viewport(), qOverload<>(&QWidget::update));
    // the layout of the system database, or the list's own columns
    if (RozvrhniMrizku(DBGrid1, model1, CDS1, QStringLiteral("S011"), QStringLiteral("S011"), QStringLiteral("SD6A")).isEmpty()) {
        QStringList pole;
        for (const char* f : kSloupceSD6) pole << QLatin1String(f);
        model1->setColumns(pole);
    }
    // The style is looked up in cenik_ by the grid's row number, not in the table.
    model1->setCellStyle([this](int row, const QString& field, int role) -> QVariant {
        // The grid may ask for a row while cenik_ has already been replaced and the table not yet
        // refilled, so the index is checked against the list.
        if (row < 0 || row >= int(cenik_.radky.size())) return {};
        const RadekCeniku& r = cenik_.radky[size_t(row)];
        const bool dot = !r.dot.trimmed().isEmpty();
        const bool popis = field == u"POPIS";
        if (role == Qt::BackgroundRole) {
            // The order of the tests matters: a description with a date code is red, while the
            // rest of that row, like a row marked "A", is green.
            if (popis && dot) return QBrush(Qt::red);
            if (r.poznamka1 == u"A" || dot) return QBrush(QColor(0xAA, 0xFF, 0xAA));
        }
        // Comes before the test of the current row, otherwise the current description would be red
        // text on a red background.
        if (role == Qt::ForegroundRole && popis && dot) return QBrush(Qt::white);
        if (role == Qt::ForegroundRole && popis && DBGrid1->currentIndex().row() == row) return QBrush(Qt::red);
        if (role == Qt::FontRole && field == u"STAV4KS") {
            QFont f = DBGrid1->font();
            f.setPointSize(14);
            return f;
        }
        return {};
    });
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the dialog see Escape and the keypad plus before the grid handles them.
    DBGrid1->installEventFilter(this);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormSD6::DBGrid1TitleClick);
    v->addWidget(DBGrid1, 1);
    auto* tl = new QHBoxLayout;
    btnVypoc = ui::Tlacitko(this, tl, QStringLiteral("btnVypoc"), tSd6("Výpočet      (F8)"));
    btnTisk = ui::Tlacitko(this, tl, QStringLiteral("btnTisk"), tSd6("&Tisk nabídky (F6)"));
    btnTisk->setEnabled(false);
    btnKonec = ui::Tlacitko(this, tl, QStringLiteral("btnKonec"), tSd6("Konec      (Esc)"));
    v->addLayout(tl);
    connect(btnVypoc, &QPushButton::clicked, this, &TFormSD6::btnVypocClick);
    connect(btnTisk, &QPushButton::clicked, this, &TFormSD6::btnTiskClick);
    // The stored result is cleared so that leaving this way hands over no item.
    connect(btnKonec, &QPushButton::clicked, this, [this] {
        vysledek_ = {};
        done(2);
    });
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        connect(b, &QCheckBox::toggled, this, [this] {
            // the run-flat tyres are looked for in full sets only
            CheckBox3->setEnabled(!CheckBox1->isChecked());
            // Cleared before the calculation below so that it reads the full minimum. If the box
            // was ticked, clearing it fires its own toggled signal and this slot runs for it too.
            if (CheckBox1->isChecked()) CheckBox3->setChecked(false);
            btnVypocClick();
        });
    // Choosing another price level only switches the discount field; the list changes with the
    // next calculation.
    connect(RadioGroup2, &QButtonGroup::idClicked, this, [this](int) { RadioGroup2Click(); });
}

void TFormSD6::Ukaz()
{
    // An id without a button returns null and leaves the group unchecked; btnVypocClick then takes
    // the resulting -1 as choice 0.
    if (QAbstractButton* b = RadioGroup1->button(vstup_.vyberSkl)) b->setChecked(true);
    if (QAbstractButton* b = RadioGroup2->button(vstup_.vyberCen)) b->setChecked(true);
    // Called by hand because setChecked does not emit idClicked, which only a user's click does.
    RadioGroup2Click();
    Edit2->setText(vstup_.mena);
    Edit3->setText(vstup_.kurz);
    setWindowTitle(tSd6("Ceník - ") + vstup_.nazev + tSd6(" - "));
    if (vstup_.vypoc) btnVypocClick();
}

void TFormSD6::RadioGroup2Click() { Edit1->setEnabled(RadioGroup2->checkedId() == 3); }

// Collects the request, computes into a local list and takes it over only on success, so an
// exception or a message leaves the old rows, sort and title standing.
void TFormSD6::btnVypocClick()
{
    ZadaniCeniku z;
    z.vyberSkl = std::max(0, RadioGroup1->checkedId());
    z.vyberCen = std::max(0, RadioGroup2->checkedId());
    z.cislo = vstup_.cislo;
    z.nazev = vstup_.nazev;
    z.sleva = Edit1->text();
    z.dojezdove = CheckBox1->isChecked();
    z.zesilene = CheckBox2->isChecked();
    z.zustatky2 = CheckBox3->isChecked();
    z.osobniSuv = CheckBox4->isChecked();
    // A rate that cannot be parsed leaves the default of zero, which the calculation treats as
    // home currency.
    if (const std::optional<Currency> k = Currency::parse(vstup_.kurz.trimmed())) z.kurz = *k;
    stock::nabidka::Cenik c;
    try {
        c = SpoctiCenik(z);
    } catch (const std::exception& e) {
        dotazy_.Oznameni(tSd6("Výpočet ceníku se nezdařil: ") + QString::fromUtf8(e.what()));
        return;
    }
    if (!c.chyba.isEmpty()) {
        // a bad discount leaves the list as it was
        dotazy_.Oznameni(c.chyba);
        return;
    }
    cenik_ = std::move(c);
    // The keys are reset to the order SpoctiCenik delivers. Invalidating the timer makes the next
    // title click start a new sort, even if the last one was less than a second ago.
    klice_ = QStringLiteral("MNOZX;POPIS");
    casTitulku_.invalidate();
    ukazRadky();
    btnTisk->setEnabled(!cenik_.radky.empty());
    QString titulek = tSd6("Ceník - ") + vstup_.nazev + tSd6(" - ") + cenik_.kategorie;
    if (!cenik_.kategorie2.isEmpty()) titulek += tSd6(" + ") + cenik_.kategorie2;
    setWindowTitle(titulek);
    // Escape and the keypad plus reach the event filter only while the grid has the focus.
    DBGrid1->setFocus();
}

void TFormSD6::ukazRadky()
{
    NaplnTiskCeniku(cenik_, CDS1);
    // Selects the first row in the second column, or in the only one when the layout has just one.
    // DBGrid1TitleClick has to restore its own row after this.
    if (!cenik_.radky.empty()) DBGrid1->setCurrentIndex(model1->index(0, std::min(1, model1->columnCount() - 1)));
    obarviTitulky();
}

void TFormSD6::obarviTitulky() { ObarviTitulky(*model1, klice_); }

void TFormSD6::DBGrid1TitleClick(int sloupec)
{
    const QString pole = model1->fieldName(sloupec);
    if (pole.isEmpty()) return;
    // The first click after a calculation finds the timer invalid and sorts alone. The timer
    // restarts with each click, so clicks at 0, 0.8 and 1.6 seconds all join one sort.
    const bool pridat = casTitulku_.isValid() && casTitulku_.elapsed() < 1000;
    casTitulku_.start();
    // the row the user is on stays current
    const int radek = DBGrid1->currentIndex().row();
    const int sl = std::max(0, DBGrid1->currentIndex().column());
    // The item number is remembered because the row number loses its meaning once the list is
    // sorted. It identifies one row, as the list is grouped by CISLO.
    const QString cislo = radek >= 0 && radek < int(cenik_.radky.size()) ? cenik_.radky[size_t(radek)].cislo : QString();
    klice_ = KlicTrideni(klice_, pole, pridat);
    SeradCenik(cenik_, klice_);
    ukazRadky();
    for (int i = 0; i < int(cenik_.radky.size()); ++i)
        if (cenik_.radky[size_t(i)].cislo == cislo) {
            DBGrid1->setCurrentIndex(model1->index(i, sl));
            break;
        }
}

// Passes the table as it stands, in the order the user sees, to the report chosen in the print
// dialog.
void TFormSD6::btnTiskClick()
{
    if (cenik_.radky.empty()) return;
    TiskovaUloha uloha;
    uloha.nazev = QLatin1String(kSestavaCeniku);
    uloha.parametry = ParametryTiskuCeniku(std::max(0, RadioGroup2->checkedId()), cenik_.kategorie, vstup_.mena, vstup_.kurz);
    CDS1.First();
    // The job only points to the dialog's own table, so the table must stay unchanged until the
    // report has run.
    uloha.radky = &CDS1;
    uloha.tiskarna = AktualniTiskarna();
    // the output (preview, printer, e-mail, the template) as the print choice gives it
    TPoleTisku menu{};
    menu[0].NAZEV = uloha.nazev;
    menu[0].POPIS = tSd6("Nabídkový ceník");
    TFormTD1* d = VratFormTD1();
    d->NaplnSeznam(menu, 1);
    d->setWindowTitle(tSd6("Nabídkový ceník"));
    d->csestavy = 0;
    const int zpus = SpustDialog(*d);
    // Results up to 20 mean that no output was chosen and nothing is printed; higher ones are
    // passed on as the kind of output.
    if (zpus <= 20) return;
    // Copies, page range and mail fields are read after the dialog closes, when they hold what the
    // user entered.
    uloha.kopie = d->SpinEditKopie->value();
    uloha.odStranky = d->SpinEditOd->value();
    uloha.doStranky = d->SpinEditDo->value();
    uloha.mailAdresa = d->Edit2->text();
    uloha.mailPredmet = d->Edit3->text();
    try {
        // A failed print is reported and the price list stays open.
        SpustSestavu(uloha, zpus);
    } catch (const std::exception& e) {
        dotazy_.Oznameni(tSd6("Tisk nabídky se nezdařil: ") + QString::fromUtf8(e.what()));
    }
}

// Asks for a quantity for the current row and closes the dialog with code 21, the item and the
// quantity in vysledek_. Cancelling the question returns to the list with nothing changed.
void TFormSD6::PridejDoDokladu()
{
    const int i = DBGrid1->currentIndex().row();
    // The list may be empty or have no current row, and then there is nothing to add.
    if (i < 0 || i >= int(cenik_.radky.size())) return;
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("VstupniDotaz"));
    d.setWindowTitle(tSd6("Přidá položku do dokladu"));
    d.setLabelText(tSd6("Zadej množství"));
    if (SpustDialog(d) != QDialog::Accepted) return;
    vysledek_.cisloP = cenik_.radky[size_t(i)].cislo;
    // Text that is no number becomes 0 and is still handed over with code 21.
    vysledek_.mnozP = MnozstviZTextu(d.textValue());
    vysledek_.modalResult = 21;
    done(21);
}

// Handles two keys while the grid has the focus. Escape here ends with code 99, also written to
// modalResult, while Escape elsewhere in the dialog ends with 2. Returning true keeps the key from
// the grid and from keyPressEvent.
bool TFormSD6::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            vysledek_ = {};
            vysledek_.modalResult = 99;
            done(99);
            return true;
        }
        // The modifier restricts this to the plus of the numeric keypad; the one on the main
        // keyboard goes on to the grid.
        if (k->key() == Qt::Key_Plus && (k->modifiers() & Qt::KeypadModifier)) {
            PridejDoDokladu();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormSD6::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F8 && e->modifiers() == Qt::NoModifier) {
        btnVypocClick();
        return;
    }
    if (e->key() == Qt::Key_F6 && e->modifiers() == Qt::NoModifier) {
        // The key bypasses the button, so the button's enabled state, set only for a list with
        // rows, is checked here.
        if (btnTisk->isEnabled()) btnTiskClick();
        return;
    }
    // Handled here and not left to QDialog, whose own Escape would reject the dialog with another
    // code and without clearing vysledek_.
    if (e->key() == Qt::Key_Escape) {
        vysledek_ = {};
        done(2);
        return;
    }
    QDialog::keyPressEvent(e);
}
