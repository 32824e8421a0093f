// The item picker of the stock-movement window: the search edits, the
// source, the picker grid and its keys. The rows come from the picker's
// service (vyberpohybu.h); the window shows them and passes the keys on.
#include "stock/pohyb/forms21.h"
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>
#include "books/sloupce.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/memtable/gridcursor.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/forms01.h"
#include "stock/pohyb/vyberpohybu.h"
#include "stock/sluzby/ceny.h"

using namespace stock::pohyb;

namespace {

// Builds a grid without a parent; the layout it is added to later gives it one and with that its
// owner. Single cells are selected, not whole rows.
QTableView* mrizkaVyberu(const char* jmeno)
{
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(jmeno));
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    return g;
}

// The Czech labels are UTF-8 literals. QLatin1String, used for the plain object names, would
// garble their accented letters.
QString txtV(const char* t) { return QString::fromUtf8(t); }

// The colours of the search edits: money green, sky blue while focused.
const QString kZelena = QStringLiteral("QLineEdit { background-color: #C0DCC0; }");
const QString kModra = QStringLiteral("QLineEdit { background-color: #A6CAF0; }");

// Restores the cursor however the search ends.
struct CekaciKurzor {
    // Qt keeps override cursors on a stack, so one set here needs exactly one restore, which the
    // destructor gives on a return as well as on an exception.
    CekaciKurzor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CekaciKurzor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// DBGrid1 must exist before this runs, because the event filter is installed on it too. Panel6 is
// left without a parent here, and the caller places it.
void TFormS21::postavVyber()
{
    // The item picker: the source and the search edits above its grid and the
    // serial numbers on stock of the picked item.
    Panel6 = new QWidget;
    Panel6->setObjectName(QStringLiteral("Panel6"));
    auto* v = new QVBoxLayout(Panel6);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);

    auto* hledani = new QWidget;
    auto* hh = new QHBoxLayout(hledani);
    hh->setContentsMargins(0, 0, 0, 0);
    auto* skupina = new QGroupBox(txtV("Výběr položek (F5)"));
    skupina->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1 = skupina;
    auto* hr = new QHBoxLayout(skupina);
    hr->setContentsMargins(2, 0, 2, 0);
    // The button ids 0 to 3 equal the indexes in zdrojVyberu, and ZdrojVyberu() returns those same
    // numbers as the source. Reordering the captions would change what a number means.
    auto* tlacitka = new QButtonGroup(skupina);
    const char* const zdroje[4] = {"Skladové karty", "Sklad. položky", "Faktur. položky", "Textové položky"};
    for (int i = 0; i < 4; ++i) {
        zdrojVyberu[i] = new QRadioButton(txtV(zdroje[i]));
        zdrojVyberu[i]->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        tlacitka->addButton(zdrojVyberu[i], i);
        hr->addWidget(zdrojVyberu[i]);
    }
    zdrojVyberu[0]->setChecked(true);
    // idClicked comes only from a click, not from setChecked. Code that checks a button itself
    // must call RadioGroup1Click when the rows are to be emptied as well.
    connect(tlacitka, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(true); });
    hh->addWidget(skupina);

    // Makes one search edit. The window filters its events, which is how FiltrVyberu gets its keys
    // and focus changes. The width is an upper limit; below it the edits share the row evenly.
    const auto hledaciEdit = [this, hh](const char* jmeno, const char* napoveda, int sirka) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(jmeno));
        e->setToolTip(txtV(napoveda));
        e->setStyleSheet(kZelena);
        e->setMaximumWidth(sirka);
        e->installEventFilter(this);
        hh->addWidget(e, 1);
        return e;
    };
    EditSklad = hledaciEdit("EditSklad", "Sklad pro výběr položek", 40);
    EditCislo = hledaciEdit("EditCislo", "Vyhledání položky podle čísla", 130);
    EditNazev = hledaciEdit("EditNazev", "Vyhledání položky podle názvu", 160);
    EditPopis = hledaciEdit("EditPopis", "Vyhledání položky podle popisu", 300);
    EditCena = hledaciEdit("EditCena", "Vyhledání položky podle ceny", 90);
    // textChanged also fires on clear() and setText() from code, so EditPopisChange runs whenever
    // the edits are emptied and has to cope with closed rows.
    connect(EditPopis, &QLineEdit::textChanged, this, [this] { EditPopisChange(); });
    BitBtnF11 = new QPushButton(txtV("F11 Aktuální"));
    BitBtnF11->setObjectName(QStringLiteral("BitBtnF11"));
    // Without a focus policy, a click leaves the focus in the edit or grid where the user was
    // working.
    BitBtnF11->setFocusPolicy(Qt::NoFocus);
    connect(BitBtnF11, &QPushButton::clicked, this, [this] { PrepniFiltrPol(2); });
    hh->addWidget(BitBtnF11);
    v->addWidget(hledani);

    auto* mrizky = new QWidget;
    auto* h = new QHBoxLayout(mrizky);
    h->setContentsMargins(0, 0, 0, 0);
    DBGrid2 = mrizkaVyberu("DBGrid2");
    ModelVyberu = new MemTableModel(&vyber, this);
    ModelVyberu->setReadOnly(true);
    DBGrid2->setModel(ModelVyberu);
    DBGrid2->installEventFilter(this);
    // The window's picker keys work in the lines grid too.
    DBGrid1->installEventFilter(this);
    // The grid's current row is the picker rows' cursor, both ways: the line
    // fill reads the row the user stands on.
    memtable::bindGridCursor(DBGrid2, ModelVyberu);

    DBGrid3 = mrizkaVyberu("DBGrid3");
    // Captions and widths below are matched to these fields by position. A field added or moved
    // here needs the same change in titulky and sirky, and in the two loop bounds of 6. The fields
    // are defined before Open.
    evidSkladu_.addField(QStringLiteral("EVCISLO"), MemFieldType::String, 30);
    evidSkladu_.addField(QStringLiteral("DATPRIJ"), MemFieldType::Date);
    evidSkladu_.addField(QStringLiteral("ZARLIST"), MemFieldType::String, 20);
    evidSkladu_.addField(QStringLiteral("DATZAR"), MemFieldType::Date);
    evidSkladu_.addField(QStringLiteral("MNOZ"), MemFieldType::Currency);
    evidSkladu_.addField(QStringLiteral("MNOZREZ"), MemFieldType::Currency);
    const char* const titulky[] = {"Evidenční číslo", "Datum příjmu", "Záruční list", "Datum záruky", "Množství",
                                   "Rezerv.množ."};
    for (int i = 0; i < 6; ++i) evidSkladu_.fieldDef(i).displayLabel = txtV(titulky[i]);
    evidSkladu_.Open();
    DBGrid3->setModel(new MemTableModel(&evidSkladu_, this));
    const int sirky[] = {160, 85, 160, 85, 85, 85};
    for (int i = 0; i < 6; ++i) DBGrid3->setColumnWidth(i, sirky[i]);
    // The stretch factors split the width 3 to 2: of about 1000 pixels the picker gets 600 and the
    // serial numbers 400.
    h->addWidget(DBGrid2, 3);
    h->addWidget(DBGrid3, 2);
    v->addWidget(mrizky, 1);
}

// Missing buttons are skipped, and with none checked the answer is ZdrojKarty, so callers need not
// handle an unset source.
int TFormS21::ZdrojVyberu() const
{
    for (int i = 0; i < 4; ++i)
        if (zdrojVyberu[i] && zdrojVyberu[i]->isChecked()) return i;
    return ZdrojKarty;
}

// Numbers outside 0 to 3 are ignored and the source stays. Checking a button from here does not
// run RadioGroup1Click, so the rows stay open; OpenPol depends on that when it writes back the
// source of the rows it has just loaded.
void TFormS21::NastavZdrojVyberu(int zdroj)
{
    if (zdroj >= 0 && zdroj < 4 && zdrojVyberu[zdroj]) zdrojVyberu[zdroj]->setChecked(true);
}

// Runs one search. The caller sets f3, the edit searched by, and f4, the sort order, beforehand,
// as EditSkladKeyPress does. The edits, head, line and document settings are gathered into a
// request, the service fills vyber, and what it reports goes back into the state and the buttons.
void TFormS21::OpenPol()
{
    // Declared before naKonci and therefore destroyed after it: the wait cursor also covers the
    // filter switch made on leaving.
    CekaciKurzor kurzor;
    StavVyberu& s = stav.vyber;
    s.prodejRez = 0;
    PripravFiltrPol();
    // Zeroed before the query, so a failed search leaves a count of 0 and not that of the previous
    // one.
    pocetPol = 0;
    struct NaKonci {
        TFormS21* o;
        ~NaKonci()
        {
            // Also after a failed query: the sort field and the current-items filter.
            StavVyberu& s = o->stav.vyber;
            // This runs after the last statement of OpenPol, when the titles are already coloured
            // by the sort field. ZmenTrideniPol derives the field anew from f4.
            s.sortPolFName.clear();
            const QString typ = o->stav.S003.Typ.str();
            bool zapnout;
            // Types NA and VY go by their own day count; the others use S011_PocDnu or are
            // switched on by pprodej alone. An f3 of 8 or more keeps the filter off. With type NA,
            // a count of 30 and f3 = 1, PrepniFiltrPol gets 1; with f3 = 8 it gets 0.
            if (typ == QLatin1String("NA") || typ == QLatin1String("VY")) zapnout = TS001.S011_PocDnuNA > 0 && s.f3 < 8;
            else zapnout = (TS001.S011_PocDnu > 0 || o->stav.pprodej) && s.f3 < 8;
            o->PrepniFiltrPol(zapnout ? 1 : 0);
        }
    } naKonci{this};

    ZadaniVyberuPohybu z;
    z.zdroj = ZdrojVyberu();
    z.f3 = s.f3;
    z.f4 = s.f4;
    z.cislo = EditCislo->text();
    z.nazev = EditNazev->text();
    z.popis = EditPopis->text();
    z.cena = EditCena->text();
    z.carKod = s.carKod;
    // A closed or empty table, a missing field and a null all give 0, so 0 in the request means
    // that no warehouse is known.
    const auto cislo = [](const MemTable& t, const char* pole) {
        if (!t.isActive() || t.IsEmpty() || !t.hasField(QLatin1String(pole))) return 0;
        const MemField f = t.FieldByName(QLatin1String(pole));
        return f.isNull() ? 0 : f.AsInteger();
    };
    z.skladHlavy = cislo(pamet.S091, "SKLAD");
    // A line not yet given its warehouse searches the head's.
    z.skladRadku = cislo(pamet.S092, "SKLAD");
    if (z.skladRadku <= 0) z.skladRadku = z.skladHlavy;
    if (pamet.S092.isActive() && !pamet.S092.IsEmpty() && pamet.S092.hasField(QStringLiteral("CISLO")))
        z.cisloRadku = pamet.S092.FieldByName(QStringLiteral("CISLO")).AsString();
    if (pamet.S091.isActive() && !pamet.S091.IsEmpty())
        z.nazevDO = pamet.S091.FieldByName(QStringLiteral("NAZEVDO")).AsString().trimmed();
    const TS003Rec& t = stav.S003;
    z.typ = t.Typ.str();
    z.typCeny = t.TypCeny.str();
    z.fUhrTypC = t.FUhrTypC.str();
    z.dealer = t.Dealer.str();
    z.danDokl = t.DanDokl.str();
    z.cisDod = t.CisDod;
    z.dph1 = t.DPH1;
    z.dph2 = t.DPH2;
    z.dph3 = t.DPH3;
    // The ticked box has no effect while the head has no supplier name, since there would be
    // nothing to limit the rows by.
    z.jenDodavatele = CheckBoxJenDod->isChecked() && !z.nazevDO.isEmpty();
    if (FormS01) z.podmSC04 = FormS01->podmSC04;

    VysledekVyberuPohybu v;
    try {
        v = HledejPolozky(DataModule1->pFIBDBData, z, vyber, dotazy);
    } catch (const std::exception& e) {
        // The early return leaves f3, f4 and the source as they were before the query, but naKonci
        // still runs and sets the filter.
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    // The service may answer with another search kind or source than was asked for. Both are taken
    // over before the columns are laid out, because NastavSloupceVyberu reads them.
    s.f3 = v.f3;
    pocetPol = v.radku;
    // Only raised here: a search that finds nothing of the kind leaves an earlier true standing.
    if (v.nalezenaFP) s.nalezenaFP = true;
    NastavZdrojVyberu(v.zdroj);
    BitBtnF11->setEnabled(v.zdroj == ZdrojKarty);
    // An empty result keeps the previous column layout and the sort order the caller asked for.
    if (v.radku > 0) {
        NastavSloupceVyberu();
        s.f4 = v.f4;
    }
    s.sortPolAsc = true;
    const QString pole = PoleTrideniPohybu(s.f4);
    if (!pole.isEmpty()) s.sortPolFName = pole;
    ObarviTitulkyVyberu();
}

void TFormS21::RadioGroup1Click(bool odUzivatele)
{
    // The rows belong to the source just left. Closing them first also makes EditPopisChange
    // return early when the edits are cleared below.
    vyber.Close();
    pocetPol = 0;
    PripravFiltrPol();
    UkazPocetPol();
    const int zdroj = ZdrojVyberu();
    BitBtnF11->setEnabled(zdroj == ZdrojKarty);
    if (zdroj == ZdrojTextove) {
        // Every text item, narrowed by a description typed afterwards.
        for (QLineEdit* e : {EditSklad, EditCislo, EditNazev, EditPopis, EditCena}) e->clear();
        PrepniNaText();
        // The other edits are empty by now, so Enter in EditPopis takes the branch with f3 = 2 and
        // calls OpenPol with "*" as the description. The focus then ends in DBGrid2.
        EditPopis->setText(QStringLiteral("*"));
        EditSkladKeyPress(EditPopis, Qt::Key_Return, QString());
        return;
    }
    if (!odUzivatele) return;
    // ukazPolx is the grid that last had the focus: 2 for the picker, 1 for the lines. The lines
    // grid is focused only while page 0 is in front.
    if (stav.vyber.ukazPolx == 2) DBGrid2->setFocus();
    else if (PageControl1->currentIndex() == 0) DBGrid1->setFocus();
}

// Starts a new search by emptying the edits and focusing the one set in TS002.HledejPolF3; a value
// other than 0, 1 or 2 leaves the focus alone. Rows already loaded stay open. The returned flag is
// the upravNazev that Backspace later lowers.
bool TFormS21::NastavFokusHledani()
{
    for (QLineEdit* e : {EditSklad, EditCislo, EditNazev, EditPopis, EditCena}) e->clear();
    switch (TS002.HledejPolF3) {
    case 0: EditCislo->setFocus(); break;
    case 1: EditNazev->setFocus(); break;
    case 2: EditPopis->setFocus(); break;
    default: break;
    }
    stav.vyber.upravNazev = Volby.CenyVOMO;
    return stav.vyber.upravNazev;
}

// Steps f4 through 0, 1, 2, 3 and back to 0, and re-sorts the loaded rows by index without a new
// query. With closed rows, or rows lacking the field, only the state and the title colours change.
void TFormS21::ZmenTrideniPol()
{
    StavVyberu& s = stav.vyber;
    s.f4 = s.f4 >= 3 ? 0 : s.f4 + 1;
    s.sortPolAsc = true;
    const QString pole = PoleTrideniPohybu(s.f4);
    if (!pole.isEmpty()) s.sortPolFName = pole;
    ObarviTitulkyVyberu();
    if (vyber.isActive() && !s.sortPolFName.isEmpty() && vyber.hasField(s.sortPolFName))
        vyber.setIndexFieldNames(s.sortPolFName);
}

// The sorted column is cyan when ascending and green when descending, the rest sky blue. Must be
// called again after a change of sortPolFName or sortPolAsc, as the colours are stored in the
// model.
void TFormS21::ObarviTitulkyVyberu()
{
    const StavVyberu& s = stav.vyber;
    for (int c = 0; c < ModelVyberu->columnCount(); ++c) {
        QColor barva(0xA6, 0xCA, 0xF0);   // sky blue
        if (ModelVyberu->fieldName(c).compare(s.sortPolFName, Qt::CaseInsensitive) == 0)
            barva = s.sortPolAsc ? QColor(Qt::cyan) : QColor(Qt::green);   // aqua, lime
        ModelVyberu->setHeaderData(c, Qt::Horizontal, barva, Qt::BackgroundRole);
    }
}

void TFormS21::NastavSloupceVyberu()
{
    // The shared layout's columns the rows have, then what the document shows of them.
    RozvrhniMrizku(DBGrid2, ModelVyberu, vyber, QStringLiteral("S091"), QStringLiteral("S010"), QStringLiteral("A"));
    // SloupceVyberu answers in the order of these names, so entry c of its list decides the
    // visibility of grid column c.
    QStringList pole;
    for (int c = 0; c < ModelVyberu->columnCount(); ++c) pole << ModelVyberu->fieldName(c);
    const QList<SloupecVyberu> sloupce =
        SloupceVyberu(pole, stav.S003.Typ.str(), ZdrojVyberu(), stav.vyber.f3, Volby.CenyVOMO);
    for (int c = 0; c < sloupce.size(); ++c) DBGrid2->setColumnHidden(c, !sloupce.at(c).viditelny);
}

void TFormS21::PrepniNaText()
{
    // The page is addressed by its position; a tab inserted before it would shift the number.
    PageControl1->setCurrentIndex(5);
}

// Handles Enter in the search edits and returns true when the key is used up. The edit decides f3:
// 0 number, 1 name, 2 description, 3 price. A filled number outranks the name, and either outranks
// the description. In EditNazev a typed "+" acts as Enter.
bool TFormS21::EditSkladKeyPress(QLineEdit* edit, int klavesa, const QString& text)
{
    StavVyberu& s = stav.vyber;
    if (klavesa == Qt::Key_Backspace) {
        s.upravNazev = false;
        // False lets the edit itself still delete the character.
        return false;
    }
    if (klavesa == Qt::Key_Escape) {
        // On other pages Escape is not used here and passes on.
        if (PageControl1->currentIndex() != 0) return false;
        DBGrid1->setFocus();
        return true;
    }
    const bool enter = klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter;
    if (!enter && !(edit == EditNazev && text == QLatin1String("+"))) return false;
    const auto prazdny = [](const QLineEdit* e) { return e->text().trimmed().isEmpty(); };
    // Where the focus goes when there is nothing to search by this edit.
    const auto dal = [&] {
        if (vyber.isActive() && !vyber.IsEmpty()) DBGrid2->setFocus();
        else EditNazev->setFocus();
    };
    if (edit == EditCislo) {
        if (prazdny(EditCislo)) {
            EditNazev->setFocus();
        } else {
            s.f3 = 0;
            s.f4 = TS001.TridPolCis;
            OpenPol();
            EditPopis->setFocus();
        }
    } else if (edit == EditNazev) {
        // With a number filled in, the rows already come from it, so Enter here just moves on to
        // the description.
        if (prazdny(EditCislo) && !prazdny(EditNazev)) {
            s.f3 = 1;
            s.f4 = TS001.TridPolNaz;
            OpenPol();
        }
        EditPopis->setFocus();
    } else if (edit == EditPopis) {
        if (prazdny(EditPopis)) {
            if (!prazdny(EditCislo) || !prazdny(EditNazev)) DBGrid2->setFocus();
            else EditCena->setFocus();
        } else {
            // A description typed after a number or name search does not start another query;
            // EditPopisChange has already applied it to the loaded rows, and Enter only moves into
            // the grid.
            if (prazdny(EditCislo) && prazdny(EditNazev)) {
                s.f3 = 2;
                s.f4 = TS001.TridPolPop;
                OpenPol();
            }
            DBGrid2->setFocus();
        }
    } else if (edit == EditCena) {
        QString c = EditCena->text().trimmed();
        // Text that does not parse as an amount counts as no price and falls through to the
        // branches below.
        if (!c.isEmpty() && Currency::parse(c)) {
            s.f3 = 3;
            s.f4 = TS001.TridPolCen;
            OpenPol();
            dal();
        } else if (!prazdny(EditCislo) || !prazdny(EditNazev) || !prazdny(EditPopis)) {
            dal();
        } else {
            // Nothing to search by: every item by name.
            EditNazev->setText(QStringLiteral("*"));
            EditNazev->setFocus();
            // The name is now filled and the number is empty, so this nested call runs the name
            // search and does not come back to this branch.
            EditSkladKeyPress(EditNazev, Qt::Key_Return, QString());
        }
    }
    return true;
}

// Lets the user leave the description or price edit straight into the rows. From row 3, Page Up
// gives -4, bounded to 0; from row 18 of 20, Page Down gives 25, bounded to 19. The check for
// empty rows keeps the upper bound from going below 0.
bool TFormS21::EditPopisKeyDown(QLineEdit* edit, int klavesa)
{
    if ((edit != EditPopis && edit != EditCena) || !vyber.isActive() || vyber.IsEmpty()) return false;
    int krok = 0;
    switch (klavesa) {
    case Qt::Key_Up: krok = -1; break;
    case Qt::Key_Down: krok = 1; break;
    case Qt::Key_PageUp: krok = -7; break;
    case Qt::Key_PageDown: krok = 7; break;
    default: return false;
    }
    const int radek = qBound(0, vyber.shownCurrentRow() + krok, vyber.RecordCount() - 1);
    vyber.moveToShownRow(radek);
    DBGrid2->setFocus();
    // The lines grid's key-up handling after a picker move comes with the lines grid's keys.
    return true;
}

void TFormS21::EditPopisChange()
{
    const QString t = EditPopis->text().trimmed();
    if (!vyber.isActive() || !vyber.hasField(QStringLiteral("POPIS"))) return;
    // The rows narrowed by the description as it stands (the filter's mode kept).
    if (TS001.ZpusPopis == 1) PrepniFiltrPol(3);
    if (vyber.IsEmpty() || t.isEmpty()) return;
    // Moves the cursor to a row whose description begins with the text, ignoring case: "sro" finds
    // "Srouby M6". The bound grid follows the cursor.
    vyber.Locate(QStringLiteral("POPIS"), t, MemTable::CaseInsensitive | MemTable::PartialKey);
}

void TFormS21::EditSkladEnter(QLineEdit* edit)
{
    // f3_9 works once: the first search edit entered returns the source to the stock cards and
    // lowers the flag. The loaded rows are kept.
    if (stav.vyber.f3_9) {
        stav.vyber.f3_9 = false;
        NastavZdrojVyberu(ZdrojKarty);
        BitBtnF11->setEnabled(true);
    }
    edit->setStyleSheet(kModra);
}

void TFormS21::EditSkladExit(QLineEdit* edit)
{
    edit->setStyleSheet(kZelena);
}

// Despite its name this serves DBGrid2, from which FiltrVyberu passes the keys. Enter takes the
// current item over, Escape returns to the lines, and "0" does the same as the F11 button. False
// leaves the key to the grid.
bool TFormS21::DBGrid3KeyPress(int klavesa, const QString& text)
{
    if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
        NaplnPol1();
        return true;
    }
    if (klavesa == Qt::Key_Escape) {
        DBGrid1->setFocus();
        return true;
    }
    if (text == QLatin1String("0")) {
        PrepniFiltrPol(2);
        return true;
    }
    if (Volby.CenyVOMO && text.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0) {
        if (vyber.isActive() && !vyber.IsEmpty() && vyber.hasField(QStringLiteral("CISLO")))
            stock::UkazInfoCeny(vyber.FieldByName(QStringLiteral("CISLO")).AsString().trimmed(), dotazy);
        // Used up even when no row is there to show prices for, so the letter does not reach the
        // grid's own keyboard search.
        return true;
    }
    return false;
}

// Sorts the events of the edits and both grids. Keys are tried in a fixed order: the window's own,
// then those of a search edit, then those of DBGrid2. True stops the event; focus events return
// false because the widgets need them too.
bool TFormS21::FiltrVyberu(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    const bool hledaci = edit && (edit == EditSklad || edit == EditCislo || edit == EditNazev || edit == EditPopis
                                  || edit == EditCena);
    if (e->type() == QEvent::FocusIn) {
        if (hledaci) EditSkladEnter(edit);
        else if (o == DBGrid2) stav.vyber.ukazPolx = 2;
        else if (o == DBGrid1) stav.vyber.ukazPolx = 1;
        return false;
    }
    if (e->type() == QEvent::FocusOut) {
        if (hledaci) EditSkladExit(edit);
        return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // The keypad flag is masked out so that it does not spoil the comparisons below. The quick add
    // reads the unmasked modifiers, since it needs that very flag.
    const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
    // The window's picker keys, wherever the focus is.
    if (k->key() == Qt::Key_F5 && m == Qt::NoModifier) {
        // From source 3 this wraps to 0. Checking the button triggers no click, hence the direct
        // call that empties the rows.
        NastavZdrojVyberu((ZdrojVyberu() + 1) % 4);
        RadioGroup1Click(true);
        return true;
    }
    if (k->key() == Qt::Key_F4 && m == Qt::ControlModifier) {
        ZmenTrideniPol();
        return true;
    }
    if ((k->key() == Qt::Key_F3 && m == Qt::NoModifier) || (k->key() == Qt::Key_F && m == Qt::ControlModifier)) {
        NastavFokusHledani();
        return true;
    }
    // Row movement is tried first; what it declines goes to the Enter and Escape handling. A key
    // both decline reaches the edit as ordinary typing.
    if (hledaci) return EditPopisKeyDown(edit, k->key()) || EditSkladKeyPress(edit, k->key(), k->text());
    // Only the keypad's plus and asterisk add a row; the same characters from the main keys go on
    // to the handlers below.
    if (o == DBGrid2 && (k->modifiers() & Qt::KeypadModifier)
        && (k->key() == Qt::Key_Plus || k->key() == Qt::Key_Asterisk)) {
        // The picker's quick add of the row with its quantity.
        RychlePridani(k->key() == Qt::Key_Asterisk);
        return true;
    }
    // Comes before DBGrid3KeyPress, so a key used here never reaches the picker's own keys.
    if (o == DBGrid2 && KlavesyMrizek(DBGrid2, k, false)) return true;
    if (o == DBGrid2) return DBGrid3KeyPress(k->key(), k->text());
    return false;
}
