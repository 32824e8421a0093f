/*
 * Runs the material issue overviews: the entries are checked into one selection, two summary
 * tables are loaded from it, and the row under the cursor decides which single lines are loaded
 * into the third. Zadani builds the selection, btnVyhledatClick loads DatA21 and DatA22 and keeps
 * the selection in zadani_, and detail reuses that copy, so later edits do not affect the lines
 * until the next search. A row change or a tab change leads to detail, which does nothing before
 * the first successful search or during a print. The entries are filled in on the first showing
 * and stored when the dialog closes.
 */
#include "stock/karty/formsgg.h"
#include "shared/text/dates.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"

namespace {

// One grid column: the table's field name and its heading in UTF-8. The order in the arrays below
// is the order of the columns shown.
struct Sloupec {
    const char* pole;
    const char* titulek;
};

const Sloupec kPolozky[] = {{"CISLO", "Číslo položky"}, {"NAZEV", "Název"}, {"POPIS", "Popis"}, {"MJ", "MJ"}, {"MNOZ", "Množství"}};
const Sloupec kOsoby[] = {{"CISLO", "Číslo položky"}, {"NAZEV", "Název"}, {"POPIS", "Popis"}, {"MJ", "MJ"},
                          {"MNOZ", "Množství"}, {"ODP", "Pracovník"}, {"JMENPRAC", "Jméno pracovníka"}};
const Sloupec kDetail[] = {{"DATUM", "Datum"}, {"DP", "DP"}, {"DOKLAD", "Doklad"}, {"CISLO", "Číslo položky"}, {"NAZEV", "Název"},
                           {"MNOZ", "Množství"}, {"MJ", "MJ"}, {"STRED", "Středisko"}, {"ZAKAZKA", "Zakázka"},
                           {"ODP", "Pracovník"}, {"JMENPRAC", "Jméno pracovníka"}, {"DATZAPIS", "Zapsáno"}};

template <size_t N>
QStringList pole(const Sloupec (&s)[N])
{
    QStringList r;
    for (const Sloupec& x : s) r << QLatin1String(x.pole);
    return r;
}

// Sets the headings on the table's field definitions. A field the table does not have gives a
// negative index and is passed over.
template <size_t N>
void titulky(MemTable& t, const Sloupec (&s)[N])
{
    for (const Sloupec& x : s) {
        const int f = t.fieldIndex(QLatin1String(x.pole));
        if (f >= 0) t.fieldDef(f).displayLabel = QString::fromUtf8(x.titulek);
    }
}

// An invalid date gives an empty text, so an edit is left blank.
QString datumText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

} // namespace

TFormSGG::TFormSGG(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSGG"));
    setWindowTitle(QStringLiteral("Přehledy výdeje materiálu"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    const char* popisky[] = {"Datum", "Druh pohybu", "Sklad", "Středisko", "Zakázka"};
    for (int i = 0; i < 5; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(popisky[i]), this), i, 0);
        for (int j = 0; j < 2; ++j) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QStringLiteral("Edit%1").arg(2 * i + j));
            // The index must follow the Pole enum, where the from and to fields alternate: row 2
            // with j = 1 gives 5, which is Sklad2.
            Edit[size_t(2 * i + j)] = e;
            g->addWidget(e, i, 1 + j);
        }
    }
    const char* dalsi[] = {"Číslo položky", "Název položky", "Popis položky", "Číslo pracovníka", "Jméno pracovníka"};
    for (int i = 0; i < 5; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(dalsi[i]), this), i, 3);
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(10 + i));
        // The right column continues the enum at 10: i = 3 gives 13, CisOsoby.
        Edit[size_t(10 + i)] = e;
        g->addWidget(e, i, 4);
    }
    // One length per edit in the order of Pole, so a new field needs an entry here too. The
    // numeric lengths agree with the bounds in Zadani: 3 digits for a warehouse up to 999, 18 for
    // an order, 9 for a worker.
    const int delky[] = {10, 10, 2, 2, 3, 3, 4, 4, 18, 18, 30, 30, 100, 9, 50};
    for (size_t i = 0; i < Edit.size(); ++i) Edit[i]->setMaxLength(delky[i]);
    l->addLayout(g);
    auto* h = new QHBoxLayout;
    CheckBoxOznacene = new QCheckBox(QStringLiteral("Označené položky"), this);
    CheckBoxOznacene->setObjectName(QStringLiteral("CheckBoxOznacene"));
    // Stays disabled until code outside the constructor enables it; Zadani ignores the tick while
    // it is disabled.
    CheckBoxOznacene->setEnabled(false);
    h->addWidget(CheckBoxOznacene);
    auto* sestavy = new QGroupBox(QStringLiteral("Tiskové sestavy"), this);
    auto* hs = new QHBoxLayout(sestavy);
    const char* nazvy[] = {"Podle položek", "Podle osob", "Detail položky"};
    for (size_t i = 0; i < RadioSestava.size(); ++i) {
        RadioSestava[i] = new QRadioButton(QString::fromUtf8(nazvy[i]), sestavy);
        hs->addWidget(RadioSestava[i]);
    }
    RadioSestava[0]->setChecked(true);
    h->addWidget(sestavy);
    h->addStretch();
    btnVyhledat = new QPushButton(QStringLiteral("Vyhledat"), this);
    btnTisk = new QPushButton(QStringLiteral("Tisk"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    for (QPushButton* b : {btnVyhledat, btnTisk, btnKonec}) h->addWidget(b);
    l->addLayout(h);
    PageControl1 = new QTabWidget(this);
    DBGridA21 = new QTableView(PageControl1);
    DBGridA22 = new QTableView(PageControl1);
    PageControl1->addTab(DBGridA21, QStringLiteral("Podle položek"));
    PageControl1->addTab(DBGridA22, QStringLiteral("Podle osob"));
    l->addWidget(PageControl1, 2);
    DBGridA23 = new QTableView(this);
    l->addWidget(DBGridA23, 1);
    for (QTableView* v : {DBGridA21, DBGridA22, DBGridA23}) {
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->horizontalHeader()->setStretchLastSection(true);
    }
    connect(btnVyhledat, &QPushButton::clicked, this, [this] { btnVyhledatClick(); });
    connect(btnTisk, &QPushButton::clicked, this, [this] { btnTiskClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { detail(); });
    resize(980, 620);
}

TFormSGG::~TFormSGG() = default;

void TFormSGG::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The stored entries are filled in once. The dynamic property on the first edit marks that, so
    // showing the dialog again keeps what the user typed.
    if (hledano_ || Edit[Datum1]->property("nacteno").toBool()) return;
    Edit[Datum1]->setProperty("nacteno", true);
    QStringList ulozene;
    try {
        for (const QString& k : stock::KliceZadaniVydeje()) ulozene << VratParam(TH002.CU, k);
    } catch (const std::exception& x) {
        // A failed read is only logged; the defaults are then worked out from the values read so
        // far.
        ZapisLog(QStringLiteral("TFormSGG: ") + QString::fromUtf8(x.what()));
    }
    const stock::ZadaniVydeje z = stock::VychoziZadaniVydeje(ulozene, TS001.Datum0101, TS001.Datum3112);
    Edit[Datum1]->setText(datumText(z.datum1));
    Edit[Datum2]->setText(datumText(z.datum2));
    Edit[Dp1]->setText(z.dp1);
    Edit[Dp2]->setText(z.dp2);
    // A zero is shown only when the user had stored something: a stored "0" comes back as "0",
    // while a stored blank stays blank. value(4) gives an empty string when the list is shorter,
    // as after a failed read. Positions 4 and 5 match the order in which done stores the entries.
    Edit[Sklad1]->setText(z.sklad1 > 0 || !ulozene.value(4).trimmed().isEmpty() ? QString::number(z.sklad1) : QString());
    Edit[Sklad2]->setText(z.sklad2 > 0 || !ulozene.value(5).trimmed().isEmpty() ? QString::number(z.sklad2) : QString());
    PageControl1->setCurrentIndex(0);
}

// accept and reject both end in done, so the entries are stored whether the dialog is closed by
// the button or by Esc. They are stored as typed, without the checks of Zadani.
void TFormSGG::done(int r)
{
    // the dates, movement types and warehouses as typed, for the next time
    const int ulozit[] = {Datum1, Datum2, Dp1, Dp2, Sklad1, Sklad2};
    const QStringList klice = stock::KliceZadaniVydeje();
    // Pairs the keys with the edits by position, so KliceZadaniVydeje must give at least six keys
    // in the order of ulozit.
    for (int i = 0; i < 6; ++i) ZapisParam(TH002.CU, klice.at(i), Edit[size_t(ulozit[i])]->text().trimmed());
    QDialog::done(r);
}

// Fills z from the edits and reports the first error found; each later check runs only while chyba
// is empty. After false z is only partly filled and must not be used.
bool TFormSGG::Zadani(stock::ZadaniVydeje& z)
{
    const auto t = [this](int i) { return Edit[size_t(i)]->text().trimmed(); };
    // Reads a whole number from 0 to max. A blank counts as 0 and passes; "12a", a negative number
    // or one too large for 64 bits fails.
    const auto cislo = [&](int i, qint64 max, qint64& v) {
        if (t(i).isEmpty()) {
            v = 0;
            return true;
        }
        bool ok = false;
        v = t(i).toLongLong(&ok);
        return ok && v >= 0 && v <= max;
    };
    z = {};
    z.datum1 = CtiZadaneDatum(t(Datum1));
    z.datum2 = CtiZadaneDatum(t(Datum2));
    z.dp1 = t(Dp1);
    z.dp2 = t(Dp2);
    qint64 s1 = 0, s2 = 0, os = 0;
    // At this point z holds just the dates and movement types, so this check can judge nothing
    // else.
    QString chyba = stock::KontrolaZadaniVydeje(z);
    if (chyba.isEmpty() && (!cislo(Sklad1, 999, s1) || !cislo(Sklad2, 999, s2))) chyba = QStringLiteral("Chybně zadaný sklad !");
    if (chyba.isEmpty() && (!cislo(Zakazka1, Q_INT64_C(999999999999999999), z.zakazka1)
                            || !cislo(Zakazka2, Q_INT64_C(999999999999999999), z.zakazka2)))
        chyba = QStringLiteral("Chybně zadaná zakázka !");
    if (chyba.isEmpty() && !cislo(CisOsoby, 999999999, os)) chyba = QStringLiteral("Chybně zadané číslo pracovníka !");
    if (!chyba.isEmpty()) {
        TDotazyOknem().Oznameni(chyba);
        return false;
    }
    z.sklad1 = int(s1);
    z.sklad2 = int(s2);
    z.cisOsoby = int(os);
    z.stred1 = t(Stred1);
    z.stred2 = t(Stred2);
    z.cislo = t(Cislo);
    z.nazev = t(Nazev);
    z.popis = t(Popis);
    z.jmenPrac = t(JmenPrac);
    z.oznacene = CheckBoxOznacene->isEnabled() && CheckBoxOznacene->isChecked();
    z.znacky = znacky;
    return true;
}

// Ties a grid to its table. The model is made on the first call and kept in the member passed as
// m; later calls set the columns and headings again and, for the two summaries, select the first
// row.
void TFormSGG::zobraz(QTableView* g, MemTable& t, MemTableModel*& m)
{
    if (!m) {
        m = new MemTableModel(&t, this);
        g->setModel(m);
        // Must come after setModel, which gives the view a new selection model.
        connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, &t](const QModelIndex& i) {
            // Moves the table's own cursor to the selected row, because detail reads the current
            // record and not the grid.
            if (i.isValid()) t.moveToShownRow(i.row());
            // The table of single lines is left out, as a move in it would otherwise reload it
            // from within its own display.
            if (&t != &DatA23) detail();
        });
    }
    if (&t == &DatA21) m->setColumns(pole(kPolozky)), titulky(t, kPolozky);
    else if (&t == &DatA22) m->setColumns(pole(kOsoby)), titulky(t, kOsoby);
    else m->setColumns(pole(kDetail)), titulky(t, kDetail);
    if (m->rowCount() > 0 && &t != &DatA23) g->setCurrentIndex(m->index(0, 0));
}

void TFormSGG::btnVyhledatClick()
{
    stock::ZadaniVydeje z;
    if (!Zadani(z)) return;
    btnVyhledat->setEnabled(false);
    try {
        // Both summaries are read in one transaction. The selection is taken over only after both
        // loads succeed, so after an error zadani_ is still that of the last successful search.
        VCteniFirmy([&](db::Transaction& tr) {
            stock::NactiVydejPolozek(tr, z, DatA21);
            stock::NactiVydejOsob(tr, z, DatA22);
        });
        zadani_ = z;
        hledano_ = true;
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormSGG.btnVyhledatClick: ") + QString::fromUtf8(e.what()));
        TDotazyOknem().Oznameni(QString::fromUtf8(e.what()));
    }
    zobraz(DBGridA21, DatA21, m21_);
    zobraz(DBGridA22, DatA22, m22_);
    btnVyhledat->setEnabled(true);
    // Called directly because an empty result selects no row and so raises no row change; the
    // lines of the previous search would otherwise stay.
    detail();
}

// Loads the lines for the current row of the summary on the open tab. An error here is only
// logged, without a message, since this runs on every move of the cursor.
void TFormSGG::detail()
{
    if (!hledano_ || tiskne_) return;
    const bool osoby = PageControl1->currentIndex() == 1;
    MemTable& m = osoby ? DatA22 : DatA21;
    QString cislo;
    // The items tab passes -1. On the workers tab a row with no worker passes 0, which keeps it
    // apart from that case.
    int odp = -1;
    if (m.isActive() && m.RecordCount() > 0 && !m.Eof()) {
        cislo = m.FieldByName(QStringLiteral("CISLO")).AsString();
        if (osoby) odp = m.FieldByName(QStringLiteral("ODP")).isNull() ? 0 : m.FieldByName(QStringLiteral("ODP")).AsInteger();
    }
    try {
        VCteniFirmy([&](db::Transaction& tr) {
            // no row, no lines: an item number no line has
            stock::NactiDetailVydeje(tr, zadani_, cislo.isEmpty() ? QStringLiteral("\x01") : cislo, odp, DatA23);
        });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormSGG.detail: ") + QString::fromUtf8(e.what()));
        return;
    }
    zobraz(DBGridA23, DatA23, m23_);
}

void TFormSGG::btnTiskClick()
{
    // Printing without a search runs one first; if that fails, hledano_ is still false and the
    // print ends.
    if (!hledano_) btnVyhledatClick();
    if (!hledano_) return;
    int n = 0;
    for (int i = 0; i < 3; ++i)
        if (RadioSestava[size_t(i)]->isChecked()) n = i;
    MemTable& t = n == 0 ? DatA21 : n == 1 ? DatA22 : DatA23;
    // The report name follows the chosen radio button: "Detail položky" has n = 2 and gives
    // TSKPVYD3.
    const QString rname = QStringLiteral("TSKPVYD") + QString::number(n + 1);
    TiskovaUloha uloha;
    uloha.nazev = rname;
    stock::ZadaniVydeje z = zadani_;
    // The worker's name is taken from the edit as it stands now, the rest from the last successful
    // search.
    z.jmenPrac = Edit[JmenPrac]->text().trimmed();
    uloha.parametry = QStringList{rname, TH002.Nazev.str()} + stock::ParametryVydeje(z);
    uloha.radky = &t;
    uloha.tiskarna = AktualniTiskarna();
    // the output (preview, printer, copies, pages) as the print choice gives it
    TPoleTisku menu{};
    menu[0].NAZEV = rname;
    menu[0].POPIS = RadioSestava[size_t(n)]->text();
    TFormTD1* d = VratFormTD1();
    d->NaplnSeznam(menu, 1);
    d->setWindowTitle(QStringLiteral("Přehledy výdeje materiálu"));
    d->csestavy = 0;
    const int zpus = SpustDialog(*d);
    // Results up to 20 end without printing; a higher one goes on to SpustSestavu as the way of
    // output.
    if (zpus <= 20) return;
    uloha.kopie = d->SpinEditKopie->value();
    uloha.odStranky = d->SpinEditOd->value();
    uloha.doStranky = d->SpinEditDo->value();
    const int kde = t.RecNo();
    // Set before the rows are walked and cleared only after the record number is restored, so that
    // neither movement reloads the lines. That matters most when DatA23 is itself being printed. A
    // caught error still reaches the lines that restore the position.
    tiskne_ = true;
    try {
        SpustSestavu(uloha, zpus);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormSGG.btnTiskClick: ") + QString::fromUtf8(e.what()));
        TDotazyOknem().Oznameni(QString::fromUtf8(e.what()));
    }
    if (kde > 0) t.setRecNo(kde);
    tiskne_ = false;
}
