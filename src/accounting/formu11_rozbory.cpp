/*
 * Builds and runs two pages of ledger analysis: monthly turnovers of an account range, and open
 * items matched by account and pairing symbol. Both pages create their widgets on first show, read
 * the user's remembered range, and work from a button that checks the input, calculates in a
 * read-only transaction and fills an upper grid. The current row of that grid decides what the
 * lower grid loads. Each page keeps the filter of its last calculation in filtr_, so details are
 * read for the range that was calculated and not for whatever the edits hold by then.
 * Double-clicking a lower row passes its source, document and line number to the najdiRadek
 * callback, if one is set.
 */
#include "accounting/formu11_rozbory.h"
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "accounting/filtryrozboru.h"
#include "accounting/kodyrozboru.h"
#include "books/sloupcetabulky.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include <QSignalBlocker>

namespace {

QString rzCastka(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }

// An empty header list gives a grid without columns, which suits the turnover grids because
// RozvrhniTabulku lays theirs out afterwards. The grid belongs to the widget passed as its parent.
QTableWidget* rzMrizka(QWidget* rodic, const QStringList& hlavicka, const QString& jmeno)
{
    auto* g = new QTableWidget(rodic);
    g->setObjectName(jmeno);
    g->setColumnCount(int(hlavicka.size()));
    g->setHorizontalHeaderLabels(hlavicka);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->setVisible(false);
    return g;
}

// The row and column must already exist, so callers size the grid before writing to it. The grid
// takes ownership of the new item and deletes the one it replaces, and with it any colour or user
// data the old cell carried.
void rzBunka(QTableWidget* g, int r, int s, const QString& t, bool vpravo = false)
{
    auto* i = new QTableWidgetItem(t);
    if (vpravo) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(r, s, i);
}

QLineEdit* rzEdit(QWidget* rodic, const QString& jmeno, int sirka = 80)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(jmeno);
    e->setMaximumWidth(sirka);
    return e;
}

// Blank text and text that is not a whole number both give 0, so "12a" reaches the filter exactly
// as an empty field does.
int64_t rzCislo64(const QString& s)
{
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Pads a short account number with zeros on the right: "321" becomes "321000". Empty text stays
// empty, so a blank bound does not turn into account 000000, and six or more characters are only
// trimmed.
QString rzNaSest(QString u)
{
    u = u.trimmed();
    if (!u.isEmpty() && u.size() < 6) u = u.leftJustified(6, QLatin1Char('0'));
    return u;
}

int rzUzivatel() { return TH002.CU; }

// The title holds Czech letters and has to be decoded as UTF-8, while the field name is plain
// ASCII.
SloupecTabulky rzSloupec(const char* pole, const char* titulek) { return {QLatin1String(pole), QString::fromUtf8(titulek)}; }

// The columns the grids show where the installation stores no layout of theirs.
const std::vector<SloupecTabulky>& sloupceMesicu()
{
    // Built on the first call and kept for the life of the program, so the returned reference can
    // be held safely by callers.
    static const std::vector<SloupecTabulky> s = {
        rzSloupec("OBDOBI", "Období"),     rzSloupec("PSMD", "Poč. stav MD"),    rzSloupec("PSDAL", "Poč. stav DAL"),
        rzSloupec("OBRATMD", "Obrat MD"),  rzSloupec("OBRATDAL", "Obrat DAL"),   rzSloupec("ZUSTMD", "Zůstatek MD"),
        rzSloupec("ZUSTDAL", "Zůstatek DAL")};
    return s;
}

// The fallback for the journal rows. The names are fields of the query's row, which bunkaDotazu
// looks up by name, so the order here affects only the display.
const std::vector<SloupecTabulky>& sloupceRadku()
{
    static const std::vector<SloupecTabulky> s = {
        rzSloupec("ZDROJ", "Zdroj"),    rzSloupec("DOKLAD", "Doklad"),  rzSloupec("RADEK", "Řádek"),
        rzSloupec("DATUM", "Datum"),    rzSloupec("UCETM", "Účet MD"),  rzSloupec("UCETD", "Účet DAL"),
        rzSloupec("KC", "Částka Kč"),   rzSloupec("POZNAMKA", "Text")};
    return s;
}

// A month row's field as its cell shows it, and whether it is an amount.
std::pair<QString, bool> bunkaMesice(const obraty::Mesic& m, const QString& pole)
{
    // The period is a number but not an amount, so it is printed without decimals and stays on the
    // left.
    if (pole == QLatin1String("OBDOBI")) return {QString::number(m.obdobi), false};
    const std::pair<const char*, Currency> castky[] = {{"PSMD", m.psMD},         {"PSDAL", m.psDAL},   {"OBRATMD", m.obratMD},
                                                       {"OBRATDAL", m.obratDAL}, {"ZUSTMD", m.zustMD}, {"ZUSTDAL", m.zustDAL}};
    // A column that a month row does not know falls through to an empty cell, so a stored layout
    // naming another field still displays.
    for (const auto& [p, c] : castky)
        if (pole == QLatin1String(p)) return {rzCastka(c), true};
    return {QString(), false};
}

// A column of the query's row as a cell shows it (dates as dd.MM.yyyy,
// amounts in the Czech format on the right); empty for a column it lacks.
std::pair<QString, bool> bunkaDotazu(const db::Query& q, const QString& pole)
{
    // The lookup comes first because a layout may name a column the query did not return; a null
    // value ends the same way, as an empty cell.
    const int i = q.fieldIndex(pole);
    if (i < 0 || q.field(i).isNull()) return {QString(), false};
    switch (q.fieldType(i)) {
    case db::Query::Type::Date:
        return {q.field(i).AsDate().toString(QStringLiteral("dd.MM.yyyy")), false};
    case db::Query::Type::Timestamp:
        return {q.field(i).AsDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")), false};
    case db::Query::Type::Numeric: {
        // amounts with two decimals, a rate (KURZ, KOEFKURZU) with the three of the bank's rates
        const int mista = q.fieldScale(i);
        // A numeric without decimals is a plain whole number, so it is printed without thousands
        // separators, though still on the right.
        if (mista == 0) return {q.field(i).AsString().trimmed(), true};
        // The prefix decides the pattern: KURZ gives "#,##0.000" whatever the field's scale, while
        // another field of scale 4 is cut to "#,##0.00" and one of scale 1 gets "#,##0.0".
        const bool kurz = pole.startsWith(QLatin1String("KURZ")) || pole.startsWith(QLatin1String("KOEF"));
        const QString vzor = QStringLiteral("#,##0.") + QString(kurz ? 3 : std::min(mista, 2), QLatin1Char('0'));
        return {format::formatCurrency(vzor, q.field(i).AsCurrency()), true};
    }
    case db::Query::Type::Float:
    case db::Query::Type::Double:
        return {rzCastka(q.field(i).AsCurrency()), true};
    case db::Query::Type::SmallInt:
    case db::Query::Type::Integer:
    case db::Query::Type::BigInt:
        return {q.field(i).AsString().trimmed(), true};
    default:
        return {q.field(i).AsString().trimmed(), false};
    }
}

}  // namespace

// ================================================================ turnovers

TStrankaObratu::TStrankaObratu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet7"));
}

// Returns true only for the call that builds the page. btnVypObraty serves as the mark that the
// widgets exist, so a repeated call leaves them and their connections alone instead of doubling
// them.
bool TStrankaObratu::postav()
{
    if (btnVypObraty) return false;
    auto* l = new QVBoxLayout(this);
    auto* f = new QGridLayout;
    DBEditA71 = rzEdit(this, QStringLiteral("DBEditA71"));
    DBEditA72 = rzEdit(this, QStringLiteral("DBEditA72"));
    EditStred1 = rzEdit(this, QStringLiteral("DBEditA73")), EditStred2 = rzEdit(this, QStringLiteral("DBEditA74"));
    EditAnal1 = rzEdit(this, QStringLiteral("DBEditA75")), EditAnal2 = rzEdit(this, QStringLiteral("DBEditA76"));
    EditVykon1 = rzEdit(this, QStringLiteral("DBEditA77")), EditVykon2 = rzEdit(this, QStringLiteral("DBEditA78"));
    EditZakazka1 = rzEdit(this, QStringLiteral("DBEditA79")), EditZakazka2 = rzEdit(this, QStringLiteral("DBEditA710"));
    EditFaktura1 = rzEdit(this, QStringLiteral("DBEditA711"), 120), EditFaktura2 = rzEdit(this, QStringLiteral("DBEditA712"), 120);
    const std::pair<const char*, std::pair<QLineEdit*, QLineEdit*>> radky[] = {
        {"Účet od - do:", {DBEditA71, DBEditA72}}, {"Středisko:", {EditStred1, EditStred2}},
        {"Analytika:", {EditAnal1, EditAnal2}},     {"Výkon:", {EditVykon1, EditVykon2}},
        {"Zakázka:", {EditZakazka1, EditZakazka2}}, {"Faktura:", {EditFaktura1, EditFaktura2}}};
    // The six pairs fill three rows in two blocks of three grid columns. The fifth pair, Zakázka,
    // has r = 4, so it lands in row 1 with its label in column 3 and its edits in columns 4 and 5.
    // Column 6 is left for the button.
    int r = 0;
    for (const auto& [popis, e] : radky) {
        f->addWidget(new QLabel(QString::fromUtf8(popis), this), r % 3, (r / 3) * 3);
        f->addWidget(e.first, r % 3, (r / 3) * 3 + 1);
        f->addWidget(e.second, r % 3, (r / 3) * 3 + 2);
        e.first->installEventFilter(this);
        e.second->installEventFilter(this);
        ++r;
    }
    btnVypObraty = new QPushButton(QStringLiteral("Výpočet obratů"), this);
    btnVypObraty->setObjectName(QStringLiteral("btnVypObraty"));
    f->addWidget(btnVypObraty, 0, 6);
    l->addLayout(f);
    // The columns of both grids as the installation stores them.
    CRDBGridA71 = rzMrizka(this, {}, QStringLiteral("CRDBGridA71"));
    CRDBGridA72 = rzMrizka(this, {}, QStringLiteral("CRDBGridA72"));
    RozvrhniTabulku(CRDBGridA71, QStringLiteral("H053"), QStringLiteral("H053"), QStringLiteral("B"),
                    PoleZeSloupcu(sloupceMesicu()), sloupceMesicu());
    // the journal rows are every column of H052: any of them may be shown
    RozvrhniTabulku(CRDBGridA72, QStringLiteral("H053"), QStringLiteral("H052"), QStringLiteral("B"), {}, sloupceRadku());
    // nactiRadky uses the row number as an index into mesice_, so the months have to stay in the
    // order in which they were calculated.
    CRDBGridA71->setSortingEnabled(false);
    l->addWidget(CRDBGridA71, 1);
    l->addWidget(CRDBGridA72, 1);
    connect(btnVypObraty, &QPushButton::clicked, this, [this] { btnVypObratyClick(); });
    // Moving sideways within the same month changes the current cell but not the row, and must not
    // run the journal query again.
    connect(CRDBGridA71, &QTableWidget::currentCellChanged, this, [this](int r, int, int p, int) {
        if (r != p) nactiRadky();
    });
    connect(CRDBGridA72, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        if (r >= 0) UkazPoziciDetailu(r + 1, CRDBGridA72->rowCount());
    });
    // klice_ runs parallel to the rows of this grid. The key comes from there and not from the
    // cells, because the stored layout need not show the source, document or line columns.
    connect(CRDBGridA72, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        if (r < 0 || r >= int(klice_.size()) || !najdiRadek) return;
        const KlicRadku& k = klice_[size_t(r)];
        najdiRadek(k.zdroj, k.doklad, k.radek);
    });
    return true;
}

// Safe to call on every show: the page is built once and the remembered range is read once, so
// returning to the tab keeps what the user typed.
void TStrankaObratu::TabSheet7Show()
{
    postav();
    if (pripraveno_) return;
    // Set before the parameters are read, so a failed read leaves the edits as they are and is not
    // tried again on the next show.
    pripraveno_ = true;
    try {
        DBEditA71->setText(VratParam(rzUzivatel(), QStringLiteral("OBRATUCET1")));
        DBEditA72->setText(VratParam(rzUzivatel(), QStringLiteral("OBRATUCET2")));
    } catch (const std::exception&) {
    }
    DBEditA71->setFocus();
}

// Takes the edits as they stand apart from trimming. Job orders and invoices go in as numbers,
// with 0 standing for a blank bound.
obraty::Filtr TStrankaObratu::filtr() const
{
    obraty::Filtr f;
    f.ucet1 = DBEditA71->text().trimmed();
    f.ucet2 = DBEditA72->text().trimmed();
    f.stred1 = EditStred1->text().trimmed(), f.stred2 = EditStred2->text().trimmed();
    f.anal1 = EditAnal1->text().trimmed(), f.anal2 = EditAnal2->text().trimmed();
    f.vykon1 = EditVykon1->text().trimmed(), f.vykon2 = EditVykon2->text().trimmed();
    f.zakazka1 = rzCislo64(EditZakazka1->text()), f.zakazka2 = rzCislo64(EditZakazka2->text());
    f.faktura1 = rzCislo64(EditFaktura1->text()), f.faktura2 = rzCislo64(EditFaktura2->text());
    return f;
}

// Checks the accounts, calculates the months, shows them and then loads the journal rows of the
// first one. A failure in the calculation is held in selhani and reported at the very end, once
// the page is usable again.
void TStrankaObratu::btnVypObratyClick()
{
    // A single account is a valid request: with the last bound empty, the range runs from the
    // first account to itself.
    if (DBEditA72->text().trimmed().isEmpty()) DBEditA72->setText(DBEditA71->text());
    const QString chyba = obraty::ChybaUctu(DBEditA71->text(), DBEditA72->text());
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        DBEditA71->setFocus();
        return;
    }
    // Kept because nactiRadky runs again on every change of month, and its rows must match the
    // calculated turnovers even after the user has edited the fields.
    filtr_ = filtr();
    btnVypObraty->setEnabled(false);
    CRDBGridA71->setRowCount(0);
    CRDBGridA72->setRowCount(0);
    QString selhani;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        bool ok = false;
        // The firm's year is stored as text; when it does not read as a number, 2007 is used in
        // its place.
        int rokFirmy = TH002.Rok.str().trimmed().toInt(&ok);
        if (!ok) rokFirmy = 2007;
        mesice_ = obraty::Vypocti(t, filtr_, TU001.Rok, rokFirmy);
    } catch (const std::exception& e) {
        // Dropping the old months keeps the previous range's turnovers from appearing under the
        // new filter.
        mesice_.clear();
        selhani = QString::fromUtf8(e.what());
    }
    // In every case, a failed step too: the controls back, the range kept for
    // the user, the first month current and the grid focused.
    btnVypObraty->setEnabled(true);
    {
        // Setting the current cell would otherwise fire currentCellChanged and load the journal
        // rows from inside the fill. With signals blocked, the single nactiRadky call below does
        // it once, when the grid is complete.
        const QSignalBlocker b(CRDBGridA71);
        const QStringList pole = PoleSloupcu(CRDBGridA71);
        CRDBGridA71->setRowCount(int(mesice_.size()));
        for (int i = 0; i < int(mesice_.size()); ++i)
            for (int s = 0; s < pole.size(); ++s) {
                const auto [text, castka] = bunkaMesice(mesice_[size_t(i)], pole[s]);
                rzBunka(CRDBGridA71, i, s, text, castka);
            }
        if (!mesice_.empty()) CRDBGridA71->setCurrentCell(0, 0);
    }
    // The range is remembered per user in its padded form, "321" as "321000". A failed write is
    // ignored, since it costs nothing but the prefilled fields next time.
    try {
        ZapisParam(rzUzivatel(), QStringLiteral("OBRATUCET1"), rzNaSest(DBEditA71->text()));
        ZapisParam(rzUzivatel(), QStringLiteral("OBRATUCET2"), rzNaSest(DBEditA72->text()));
    } catch (const std::exception&) {
    }
    // With no months the current row is -1, and this call just empties the lower grid and the
    // position panels.
    nactiRadky();
    CRDBGridA71->setFocus();
    if (!selhani.isEmpty()) ui::ShowMessage(selhani);
}

// Loads the journal rows behind the current month. It is called both by the calculation and by a
// move to another row, and relies on filtr_ and mesice_ coming from the same calculation.
void TStrankaObratu::nactiRadky()
{
    CRDBGridA72->setRowCount(0);
    // Cleared together with the rows, so a double click can never pick up a key left over from
    // another month.
    klice_.clear();
    const int r = CRDBGridA71->currentRow();
    // the month row's position in the status bar, the rows' under it
    UkazPozici(r < 0 ? 0 : r + 1, int(mesice_.size()), int(mesice_.size()));
    UkazPanel(1, QString());
    if (r < 0 || r >= int(mesice_.size())) return;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        t.start();
        db::Query q(t, obraty::DotazRadku(filtr_));
        obraty::NastavParametryRadku(q, filtr_);
        // The remaining parameters come from the filter, so switching months changes nothing but
        // this one value.
        q.ParamByName(QStringLiteral("OBDOBI")).setInteger(mesice_[size_t(r)].obdobi);
        const QStringList pole = PoleSloupcu(CRDBGridA72);
        int i = 0;
        // The number of rows is not known beforehand, so the grid grows by one for each record,
        // and the key is pushed in the same pass to keep klice_ aligned with the rows.
        for (q.ExecQuery(); !q.Eof(); q.Next(), ++i) {
            CRDBGridA72->setRowCount(i + 1);
            klice_.push_back({q.FieldByName(QStringLiteral("ZDROJ")).AsString().trimmed(),
                              q.FieldByName(QStringLiteral("DOKLAD")).AsInt64(), q.FieldByName(QStringLiteral("RADEK")).AsInteger()});
            for (int s = 0; s < pole.size(); ++s) {
                const auto [text, vpravo] = bunkaDotazu(q, pole[s]);
                rzBunka(CRDBGridA72, i, s, text, vpravo);
            }
        }
        if (CRDBGridA72->rowCount() > 0) CRDBGridA72->setCurrentCell(0, 0);
        if (CRDBGridA72->rowCount() > 0) UkazPoziciDetailu(1, CRDBGridA72->rowCount());
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

// Watches the page's edits. Enter is consumed and moves to the next field; other events go on to
// the edit after any change made here, so typing works as usual.
bool TStrankaObratu::eventFilter(QObject* o, QEvent* e)
{
    auto* ed = qobject_cast<QLineEdit*>(o);
    if (ed && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        // Typing a new first account empties the last (as the program, not the
        // user: the emptied bound is not taken for one typed).
        if (ed == DBEditA71 && !k->text().isEmpty()) DBEditA72->setText(QString());
    }
    // isModified is true only for text the user typed, since setText resets it. Remembered or
    // copied accounts are therefore just padded, and a page being hidden does not bring up the
    // account check.
    if (ed && e->type() == QEvent::FocusOut && (ed == DBEditA71 || ed == DBEditA72)) {
        // A typed account is one of the chart's (the picker offers them).
        if (ed->isModified() && isVisible()) kodyrozboru::UcetEditu(ed);
        else ed->setText(rzNaSest(ed->text()));
        // Leaving the first account copies it to the last, so one account needs a single entry,
        // and a range is entered by changing the last account afterwards.
        if (ed == DBEditA71 && !ed->text().isEmpty()) DBEditA72->setText(ed->text());
    }
    return QWidget::eventFilter(o, e);
}

// ================================================================ open items

TStrankaSalda::TStrankaSalda(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet8"));
}

// Builds the page once, with btnVypocet as the mark that it exists, and returns true only for that
// building call.
bool TStrankaSalda::postav()
{
    if (btnVypocet) return false;
    auto* l = new QVBoxLayout(this);
    auto* f = new QGridLayout;
    DBEditA81 = rzEdit(this, QStringLiteral("DBEditA81"));
    DBEditA82 = rzEdit(this, QStringLiteral("DBEditA82"));
    DBEditA83 = rzEdit(this, QStringLiteral("DBEditA83"));
    DBEditA84 = rzEdit(this, QStringLiteral("DBEditA84"), 160);
    f->addWidget(new QLabel(QStringLiteral("Saldokontní účet od - do"), this), 0, 0);
    f->addWidget(DBEditA81, 0, 1);
    f->addWidget(DBEditA82, 0, 2);
    f->addWidget(new QLabel(QStringLiteral("Do období ( RRRRMM )"), this), 1, 0);
    f->addWidget(DBEditA83, 1, 1);
    f->addWidget(new QLabel(QStringLiteral("Faktura - párovací symbol"), this), 2, 0);
    f->addWidget(DBEditA84, 2, 1, 1, 2);
    for (QLineEdit* e : {DBEditA81, DBEditA82, DBEditA83, DBEditA84}) e->installEventFilter(this);
    auto* skupina = new QGroupBox(QStringLiteral("Položky"), this);
    auto* sl = new QHBoxLayout(skupina);
    rbVsechny = new QRadioButton(QStringLiteral("Všechny"), skupina);
    rbNesparovane = new QRadioButton(QStringLiteral("Nespárované"), skupina);
    rbSparovane = new QRadioButton(QStringLiteral("Spárované"), skupina);
    // Checked before the toggled handlers are connected, because RadioGroupA81Click fills grids
    // that are not created until further down.
    rbNesparovane->setChecked(true);
    for (QRadioButton* b : {rbVsechny, rbNesparovane, rbSparovane}) {
        sl->addWidget(b);
        // Changing the choice toggles two buttons, the one left and the one chosen. Reacting just
        // to the one switched on refills the grid once.
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) RadioGroupA81Click();
        });
    }
    f->addWidget(skupina, 0, 3, 2, 1);
    CheckBoxRozdilyFaktur = new QCheckBox(QStringLiteral("Jen rozdíly"), this);
    CheckBoxRozdilyFaktur->setObjectName(QStringLiteral("CheckBoxRozdilyFaktur"));
    f->addWidget(CheckBoxRozdilyFaktur, 2, 3);
    btnVypocet = new QPushButton(QStringLiteral("Výpočet"), this);
    btnVypocet->setObjectName(QStringLiteral("btnVypocet"));
    btnPorovnaniFaktur = new QPushButton(QStringLiteral("Porovnání faktur"), this);
    btnPorovnaniFaktur->setObjectName(QStringLiteral("btnPorovnaniFaktur"));
    btnZauctSaldo = new QPushButton(QStringLiteral("Zaúčtovat"), this);
    btnZauctSaldo->setObjectName(QStringLiteral("btnZauctSaldo"));
    btnZauctSaldo->setToolTip(QStringLiteral("Zaúčtuje vybrané rozdíly saldokonta"));
    f->addWidget(btnVypocet, 0, 4);
    f->addWidget(btnPorovnaniFaktur, 1, 4);
    f->addWidget(btnZauctSaldo, 2, 4);
    f->addWidget(new QLabel(QStringLiteral("Zůstatek MD - DAL"), this), 3, 0);
    EditZustatek = rzEdit(this, QStringLiteral("EditZustatek"), 160);
    EditZustatek->setReadOnly(true);
    f->addWidget(EditZustatek, 3, 1, 1, 2);
    l->addLayout(f);
    // The order of these columns is fixed by other methods: ukaz writes them by number, and
    // ukazSloupceFaktur hides numbers 7 to 10, from Fakturováno to Rozdíl.
    CRDBGridA81 = rzMrizka(this, {QStringLiteral("Účet"), QStringLiteral("Párovací symbol"), QStringLiteral("Firma"),
                                QStringLiteral("MD"), QStringLiteral("DAL"), QStringLiteral("Zůstatek"), QStringLiteral("Počet"),
                                QStringLiteral("Fakturováno"), QStringLiteral("Zaplaceno"), QStringLiteral("Nezaplaceno"),
                                QStringLiteral("Rozdíl")},
                         QStringLiteral("CRDBGridA81"));
    // The first three columns are read back as text by the double-click handler to find the
    // journal row, so they must stay first and hold plain numbers.
    CRDBGridA82 = rzMrizka(this, {QStringLiteral("Zdroj"), QStringLiteral("Doklad"), QStringLiteral("Řádek"), QStringLiteral("Období"),
                                QStringLiteral("Splatnost"), QStringLiteral("MD"), QStringLiteral("DAL")},
                         QStringLiteral("CRDBGridA82"));
    l->addWidget(CRDBGridA81, 2);
    l->addWidget(CRDBGridA82, 1);
    CRDBGridA81->installEventFilter(this);
    CRDBGridA81->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenuA81 = new QMenu(this);
    PopupMenuA81->setObjectName(QStringLiteral("PopupMenuA81"));
    mnuA81_1 = PopupMenuA81->addAction(QStringLiteral("Označ všechny"));
    mnuA81_2 = PopupMenuA81->addAction(QStringLiteral("Podle částky"));
    mnuA81_3 = PopupMenuA81->addAction(QStringLiteral("Zruš označení"));
    PopupMenuA81->addSeparator();
    mnuA81_11 = PopupMenuA81->addAction(QStringLiteral("Obnovit saldo podle účetního deníku"));
    mnuA81_12 = PopupMenuA81->addAction(QStringLiteral("Vytvořit počáteční stav závazků"));
    mnuA81_13 = PopupMenuA81->addAction(QStringLiteral("Vytvořit počáteční stav pohledávek"));
    // The argument is the marking mode: 1 marks every row shown, 2 those below an amount, 3 none.
    connect(mnuA81_1, &QAction::triggered, this, [this] { OznacSaldoHromadne(1); });
    connect(mnuA81_2, &QAction::triggered, this, [this] { OznacSaldoHromadne(2); });
    connect(mnuA81_3, &QAction::triggered, this, [this] { OznacSaldoHromadne(3); });
    connect(mnuA81_11, &QAction::triggered, this, [this] { ObnovSaldo(); });
    connect(mnuA81_12, &QAction::triggered, this, [this] { PocStavSalda(QStringLiteral("321")); });
    connect(mnuA81_13, &QAction::triggered, this, [this] { PocStavSalda(QStringLiteral("311")); });
    // The right is asked for each time the menu opens, and ObnovSaldo and PocStavSalda ask again
    // before they touch any data.
    connect(PopupMenuA81, &QMenu::aboutToShow, this, [this] {
        // The maintenance is a right of its own (H054 "FX").
        const bool pravo = saldokonto::PravoObnovy();
        for (QAction* a : {mnuA81_11, mnuA81_12, mnuA81_13}) a->setEnabled(pravo);
    });
    connect(CRDBGridA81, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenuA81->popup(CRDBGridA81->viewport()->mapToGlobal(p)); });
    connect(btnVypocet, &QPushButton::clicked, this, [this] { btnVypocetClick(); });
    connect(btnPorovnaniFaktur, &QPushButton::clicked, this, [this] { btnPorovnaniFakturClick(); });
    connect(btnZauctSaldo, &QPushButton::clicked, this, [this] { btnZauctSaldoClick(); });
    connect(CheckBoxRozdilyFaktur, &QCheckBox::toggled, this, [this](bool) { RadioGroupA81Click(); });
    connect(CRDBGridA81, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) { ukazDetail(); });
    connect(CRDBGridA82, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        if (r < 0 || CRDBGridA82->rowCount() == 0 || !najdiRadek) return;
        najdiRadek(CRDBGridA82->item(r, 0)->text(), CRDBGridA82->item(r, 1)->text().toLongLong(),
                   CRDBGridA82->item(r, 2)->text().toInt());
    });
    return true;
}

// On the first show, reads the remembered range and sets the page to its state before a
// calculation: unmatched items chosen, posting and invoice comparison disabled, invoice columns
// hidden.
void TStrankaSalda::TabSheet8Show()
{
    postav();
    if (pripraveno_) return;
    pripraveno_ = true;
    QString obd;
    try {
        DBEditA81->setText(VratParam(rzUzivatel(), QStringLiteral("SALDOUCET1")));
        DBEditA82->setText(VratParam(rzUzivatel(), QStringLiteral("SALDOUCET2")));
        obd = VratParam(rzUzivatel(), QStringLiteral("SALDO_OBD1"));
    } catch (const std::exception&) {
    }
    // A stored period that is missing or not a number gives way to the current one.
    bool ok = false;
    const int o = obd.trimmed().toInt(&ok);
    DBEditA83->setText(QString::number(ok ? o : int(TU001.Obdobi)));
    rbNesparovane->setChecked(true);
    btnVypocet->setEnabled(true);
    btnZauctSaldo->setEnabled(false);
    btnPorovnaniFaktur->setEnabled(false);
    EditZustatek->clear();
    ukazSloupceFaktur(false);
    DBEditA81->setFocus();
}

// The accounts are returned as typed, without padding, and a period that is not a number becomes
// 0.
saldokonto::Filtr TStrankaSalda::filtrZadany() const
{
    saldokonto::Filtr f;
    f.ucet1 = DBEditA81->text().trimmed();
    f.ucet2 = DBEditA82->text().trimmed();
    f.obdobi = DBEditA83->text().trimmed().toInt();
    f.faktura = DBEditA84->text().trimmed();
    return f;
}

// Checks the filter, calculates the open items and shows them. Posting is enabled at the very end,
// so it stays off when nothing was found or the calculation failed.
void TStrankaSalda::btnVypocetClick()
{
    if (DBEditA82->text().trimmed().isEmpty()) DBEditA82->setText(DBEditA81->text());
    saldokonto::Filtr f = filtrZadany();
    const QString chyba = saldokonto::ChybaFiltru(f, TU001.Rok);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        DBEditA81->setFocus();
        return;
    }
    f.ucet1 = rzNaSest(f.ucet1), f.ucet2 = rzNaSest(f.ucet2);
    btnZauctSaldo->setEnabled(false);
    // Marks are ids of rows in the previous result and mean nothing in the next one, so they go
    // before the new rows arrive.
    oznacene_.clear();
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        radky_ = saldokonto::Vypocti(t, f);
        // Replaced only after the calculation succeeds; the item details, the invoice comparison
        // and the posting all read this filter later.
        filtr_ = f;
    } catch (const std::exception& e) {
        radky_.clear();
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    ukazSloupceFaktur(false);
    // Invoices can be compared only for receivables (311) or payables (321), judged by the first
    // account: "321000" gives "321" and enables the button.
    btnPorovnaniFaktur->setEnabled(f.ucet1.left(3) == QLatin1String("311") || f.ucet1.left(3) == QLatin1String("321"));
    if (radky_.empty()) {
        ukaz();
        ui::ShowMessage(QStringLiteral("Podle zadání nebyly v saldokontu nalezeny žádné položky !"));
        DBEditA81->setFocus();
        return;
    }
    // Reached only when rows were found, so a range without items does not replace the remembered
    // one.
    try {
        ZapisParam(rzUzivatel(), QStringLiteral("SALDOUCET1"), f.ucet1);
        ZapisParam(rzUzivatel(), QStringLiteral("SALDOUCET2"), f.ucet2);
        ZapisParam(rzUzivatel(), QStringLiteral("SALDO_OBD1"), QString::number(f.obdobi));
    } catch (const std::exception&) {
    }
    RadioGroupA81Click();
    btnZauctSaldo->setEnabled(true);
}

// The pointers lead into radky_ and are valid only until it is recalculated or cleared, so callers
// use the list at once and do not keep it.
std::vector<const saldokonto::Radek*> TStrankaSalda::zobrazene() const
{
    std::vector<const saldokonto::Radek*> v;
    // The box counts only while the invoice columns are shown. isHidden tells whether the box
    // itself was hidden, whereas isVisible would also be false whenever the whole page is not on
    // screen.
    const bool jenRozdily = CheckBoxRozdilyFaktur->isChecked() && !CheckBoxRozdilyFaktur->isHidden();
    for (const saldokonto::Radek& r : radky_) {
        // Unmatched means a non-zero balance. A row with balance 500 and invoice difference 0 is
        // shown normally but dropped once only differences are wanted; the box has no effect on
        // the other two choices.
        if (rbNesparovane->isChecked() && (r.zust.isZero() || (jenRozdily && r.kcRozdil.isZero()))) continue;
        if (rbSparovane->isChecked() && !r.zust.isZero()) continue;
        v.push_back(&r);
    }
    return v;
}

void TStrankaSalda::RadioGroupA81Click()
{
    ukaz();
    CRDBGridA81->setFocus();
}

// Rewrites the upper grid from the rows the filter lets through, then the total and the detail. It
// recalculates nothing, so it is the way to show any change of marks or filter.
void TStrankaSalda::ukaz()
{
    const auto v = zobrazene();
    CRDBGridA81->setRowCount(int(v.size()));
    Currency md, dal;
    for (int i = 0; i < int(v.size()); ++i) {
        const saldokonto::Radek& r = *v[size_t(i)];
        rzBunka(CRDBGridA81, i, 0, r.ucet);
        rzBunka(CRDBGridA81, i, 1, QString::number(r.faktura));
        rzBunka(CRDBGridA81, i, 2, r.nazevFirmy);
        rzBunka(CRDBGridA81, i, 3, rzCastka(r.md), true);
        rzBunka(CRDBGridA81, i, 4, rzCastka(r.dal), true);
        rzBunka(CRDBGridA81, i, 5, rzCastka(r.zust), true);
        rzBunka(CRDBGridA81, i, 6, QString::number(r.pocet), true);
        rzBunka(CRDBGridA81, i, 7, rzCastka(r.kcCelk), true);
        rzBunka(CRDBGridA81, i, 8, rzCastka(r.kcZapl), true);
        rzBunka(CRDBGridA81, i, 9, rzCastka(r.kcNezapl), true);
        rzBunka(CRDBGridA81, i, 10, rzCastka(r.kcRozdil), true);
        // The shown rows are a selection from radky_, so the row number is no index into it. The
        // id stored in the first cell leads back to the record.
        CRDBGridA81->item(i, 0)->setData(Qt::UserRole, r.id);
        if (oznacene_.count(r.id))
            for (int s = 0; s < CRDBGridA81->columnCount(); ++s) CRDBGridA81->item(i, s)->setForeground(Qt::red);
        // The total covers only the rows shown, so it changes with the filter. It is built from
        // the balances: 1500 on the MD side and 400 on the DAL side give 1100.
        md += r.zustMD, dal += r.zustDAL;
    }
    EditZustatek->setText(rzCastka(md - dal));
    if (!v.empty()) CRDBGridA81->setCurrentCell(0, 0);
    // Called directly because setting the current cell sends no signal when it is already the
    // first cell, and with no rows it is not set at all.
    ukazDetail();
}

// Uses the period of the calculation and not the edit's current text, so the items agree with the
// balance above them.
std::vector<saldokonto::Polozka> TStrankaSalda::polozky(const saldokonto::Radek& r) const
{
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    return saldokonto::Polozky(t, r.ucet, r.faktura, filtr_.obdobi);
}

void TStrankaSalda::ukazDetail()
{
    CRDBGridA82->setRowCount(0);
    const int r = CRDBGridA81->currentRow();
    // The grid is sized before it is filled, so a row can exist without an item in its first cell.
    if (r < 0 || !CRDBGridA81->item(r, 0)) return;
    const int id = CRDBGridA81->item(r, 0)->data(Qt::UserRole).toInt();
    const auto it = std::find_if(radky_.begin(), radky_.end(), [id](const saldokonto::Radek& x) { return x.id == id; });
    if (it == radky_.end()) return;
    try {
        const auto p = polozky(*it);
        CRDBGridA82->setRowCount(int(p.size()));
        for (int i = 0; i < int(p.size()); ++i) {
            rzBunka(CRDBGridA82, i, 0, p[size_t(i)].zdroj);
            rzBunka(CRDBGridA82, i, 1, QString::number(p[size_t(i)].doklad));
            rzBunka(CRDBGridA82, i, 2, QString::number(p[size_t(i)].radek));
            rzBunka(CRDBGridA82, i, 3, QString::number(p[size_t(i)].obdobi));
            rzBunka(CRDBGridA82, i, 4, p[size_t(i)].datSplat.toString(QStringLiteral("dd.MM.yyyy")));
            rzBunka(CRDBGridA82, i, 5, rzCastka(p[size_t(i)].md), true);
            rzBunka(CRDBGridA82, i, 6, rzCastka(p[size_t(i)].dal), true);
        }
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

// Shows or hides the invoice columns together with the box that filters by them. The box's signal
// is blocked so that ticking it does not refill the grid; a caller with rows to show refills it
// afterwards.
void TStrankaSalda::ukazSloupceFaktur(bool ukazat)
{
    for (int s = 7; s <= 10; ++s) CRDBGridA81->setColumnHidden(s, !ukazat);
    CheckBoxRozdilyFaktur->setVisible(ukazat);
    QSignalBlocker b(CheckBoxRozdilyFaktur);
    CheckBoxRozdilyFaktur->setChecked(ukazat);
}

void TStrankaSalda::btnPorovnaniFakturClick()
{
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // The comparison works on radky_ itself; when it returns false, the columns and the
        // display stay as they were.
        if (!saldokonto::PorovnejFaktury(t, filtr_, radky_)) return;
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    ui::ShowMessage(QStringLiteral("Porovnání salda a knihy faktur bylo provedeno !"));
    // The columns must be switched on before the refill, because zobrazene ignores the differences
    // box while it is hidden.
    ukazSloupceFaktur(true);
    RadioGroupA81Click();
}

// Toggles the mark of the current row and moves one row down, so repeated presses mark consecutive
// rows. On the last row the cursor stays.
void TStrankaSalda::OznacSaldo()
{
    const int r = CRDBGridA81->currentRow();
    if (r < 0 || !CRDBGridA81->item(r, 0)) return;
    const int id = CRDBGridA81->item(r, 0)->data(Qt::UserRole).toInt();
    // erase returns 0 when the id was not marked, and only then is it inserted.
    if (!oznacene_.erase(id)) oznacene_.insert(id);
    const QBrush barva = oznacene_.count(id) ? QBrush(Qt::red) : QBrush(palette().text());
    for (int s = 0; s < CRDBGridA81->columnCount(); ++s) CRDBGridA81->item(r, s)->setForeground(barva);
    if (r + 1 < CRDBGridA81->rowCount()) CRDBGridA81->setCurrentCell(r + 1, CRDBGridA81->currentColumn());
}

// Replaces the whole set of marks, including those on rows the filter hides, and marks again only
// among the rows shown.
void TStrankaSalda::OznacSaldoHromadne(int rezim)
{
    Currency max = Currency::fromInt(1);
    if (rezim == 2) {
        bool ok = false;
        const QString t = QInputDialog::getText(this, QStringLiteral("Maximální částka rozdílu"), QStringLiteral("Zadej maximální částku"),
                                                QLineEdit::Normal, QStringLiteral("1"), &ok);
        // Leaving the dialog here, before the marks are cleared, keeps them untouched when the
        // user cancels.
        if (!ok) return;
        // Spaces are taken out first, so "1 500" is read as 1500; text that is still no amount
        // falls back to 1.
        max = Currency::parse(QString(t).replace(QLatin1Char(' '), QString())).value_or(Currency::fromInt(1));
    }
    oznacene_.clear();
    // The amount is compared without its sign and strictly: with a limit of 1, balances of 0.99
    // and -0.99 are marked and 1.00 is not.
    if (rezim != 3)
        for (const saldokonto::Radek* r : zobrazene())
            if (rezim == 1 || (r->zust < Currency() ? -r->zust : r->zust) < max) oznacene_.insert(r->id);
    ukaz();
}

// Collects the accounts and codes for rounding differences from the firm's record and hands the
// finished operation to the zauctuj callback; this page writes nothing to the journal itself.
void TStrankaSalda::btnZauctSaldoClick()
{
    if (oznacene_.empty()) {
        ui::ShowMessage(QStringLiteral("Nejsou vybrány (označeny) žádné položky pro zaúčtování !"));
        return;
    }
    saldokonto::NastaveniZauctovani n;
    n.fvUcet = TU001.FVUcetZaok.str().trimmed();
    n.fpUcet = TU001.FPUcetZaok.str().trimmed();
    n.fvStred = TU001.FVStredZaok.str().trimmed(), n.fvAnal = TU001.FVAnalZaok.str().trimmed();
    n.fvVykon = TU001.FVVykonZaok.str().trimmed(), n.fvZak = TU001.FVZakZaok;
    n.fpStred = TU001.FPStredZaok.str().trimmed(), n.fpAnal = TU001.FPAnalZaok.str().trimmed();
    n.fpVykon = TU001.FPVykonZaok.str().trimmed(), n.fpZak = TU001.FPZakZaok;
    n.obdobiParametru = TU001.Obdobi;
    // Only the rows on display are passed along with the marked ids, so a marked row hidden by the
    // current filter is not among them.
    if (zauctuj) zauctuj(saldokonto::Zauctovani(zobrazene(), oznacene_, filtr_, n));
}

// Rebuilds the open items of the current year from the journal, after the right is checked and the
// user has confirmed.
void TStrankaSalda::ObnovSaldo()
{
    if (!saldokonto::PravoObnovy()) return;
    if (!ui::Question(QStringLiteral("Bude vymazáno saldo za aktuální účetní rok\ra vytvořeno znovu z účetního deníku !\r"
                                     "Opravdu chcete obnovit saldo ?"),
                      QStringLiteral("Upozornění")))
        return;
    const TVysledekUkonu v = saldokonto::ObnovSaldo(DataModule1->pFIBDBData, TU001.Rok);
    // Cleared whatever the outcome, since the shown rows were calculated before the rebuild; the
    // user has to run the calculation again.
    radky_.clear();
    oznacene_.clear();
    ukaz();
    ui::ShowMessage(v.hotovo() ? QStringLiteral("Saldokonto za aktuální rok bylo obnoveno !") : v.zprava);
}

// Creates the opening balance for one account group. su chooses the wording of the question,
// payables for "321" and receivables otherwise, and is passed on unchanged to the operation.
void TStrankaSalda::PocStavSalda(const QString& su)
{
    if (!saldokonto::PravoObnovy()) return;
    const bool zav = su == QLatin1String("321");
    const QString otazka = zav ? QStringLiteral("Bude vymazán počáteční stav saldokonta závazků\ra vytvořeno podle stavu knihy přijatých faktur !\r"
                                                "Opravdu chcete vytvořit počáteční stav salda závazků ?")
                               : QStringLiteral("Bude vymazán počáteční stav saldokonta pohledávek\ra vytvořeno podle stavu knihy vystavených faktur !\r"
                                                "Opravdu chcete vytvořit počáteční stav salda pohledávek ?");
    if (!ui::Question(otazka, QStringLiteral("Upozornění"))) return;
    const int rok = TU001.Rok;
    // The opening day is 1 January of the current year, and the function passed along turns a date
    // into its accounting period.
    const TVysledekUkonu v = saldokonto::PocatecniStav(DataModule1->pFIBDBData, su, rok, QDate(rok, 1, 1),
                                                       [](const QDate& d) { return int(VratObdobiUc(d)); });
    radky_.clear();
    oznacene_.clear();
    ukaz();
    ui::ShowMessage(v.hotovo() ? QStringLiteral("Byl vytvořen počáteční stav saldokonta ") + su + QStringLiteral(" !") : v.zprava);
}

// Handles marking in the upper grid as well as the edits, which follow the same rules for Enter,
// padding and copying the first account as on the turnover page.
bool TStrankaSalda::eventFilter(QObject* o, QEvent* e)
{
    if (o == CRDBGridA81 && e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Auto-repeat is ignored, so holding the key down toggles one row and does not run through
        // the grid.
        if (!k->isAutoRepeat() && (k->key() == Qt::Key_Space || k->key() == Qt::Key_Insert)) {
            OznacSaldo();
            return true;
        }
    }
    auto* ed = qobject_cast<QLineEdit*>(o);
    if (ed && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        // A new first account makes the old last one meaningless, so the first key that carries
        // text empties it; keys without text, such as the arrows, leave it.
        if (ed == DBEditA81 && !k->text().isEmpty()) DBEditA82->setText(QString());
    }
    if (ed && e->type() == QEvent::FocusOut && (ed == DBEditA81 || ed == DBEditA82)) {
        if (ed->isModified() && isVisible()) kodyrozboru::UcetEditu(ed);
        else ed->setText(rzNaSest(ed->text()));
        if (ed == DBEditA81 && !ed->text().isEmpty()) DBEditA82->setText(ed->text());
    }
    return QWidget::eventFilter(o, e);
}
