// The pages "Počáteční stav" and "Rozpočet" of the journal window.
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "accounting/formu11_rozbory.h"
#include "accounting/kodyrozboru.h"
#include "books/sloupcetabulky.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/tu001.h"

namespace {

// Display text of an amount, with grouped thousands and two decimals. The grouping puts separators
// into the cells, which is why the readers of edited cells strip spaces before they parse an
// amount.
QString psCastka(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }

// QTableWidget::item returns null for a cell that never got an item, as in the rows added by
// setRowCount for typing. Such a cell reads as empty text here, so callers can walk whole rows
// without testing each cell.
QString psText(const QTableWidget* g, int r, int s)
{
    const QTableWidgetItem* i = g->item(r, s);
    return i ? i->text().trimmed() : QString();
}

// The field name is taken as Latin-1 and the title as UTF-8, because the titles carry Czech
// letters while the field names are plain ASCII.
SloupecTabulky psSloupec(const char* pole, const char* titulek) { return {QLatin1String(pole), QString::fromUtf8(titulek)}; }

// The columns of the grid where the installation stores no layout of its own.
const std::vector<SloupecTabulky>& sloupcePS()
{
    static const std::vector<SloupecTabulky> s = {
        psSloupec("UCET", "Účet"),          psSloupec("STRED", "Středisko"),
        psSloupec("ANAL", "Analytika"),     psSloupec("VYKON", "Výkon"),
        psSloupec("ZAKAZKA", "Zakázka"),    psSloupec("PSMD", "Poč. stav MD"),
        psSloupec("PSDAL", "Poč. stav DAL"), psSloupec("CMPSMD", "Poč. stav MD v měně"),
        psSloupec("CMPSDAL", "Poč. stav DAL v měně"), psSloupec("CMPSMENA", "Měna")};
    return s;
}

// The amounts of a row by their fields.
Currency* castkaPS(obraty::RadekPS& r, const QString& pole)
{
    // The pointer leads into the row passed in, so it is valid only while that row lives. Null
    // means "not an amount": textPS, nastavPS and jeCastkaPS use it as their type test. A new
    // amount column therefore needs a line here, or it would be neither formatted nor parsed as
    // money.
    if (pole == QLatin1String("PSMD")) return &r.psMD;
    if (pole == QLatin1String("PSDAL")) return &r.psDAL;
    if (pole == QLatin1String("CMPSMD")) return &r.cmMD;
    if (pole == QLatin1String("CMPSDAL")) return &r.cmDAL;
    return nullptr;
}

// Counterpart of castkaPS for the fields kept as text, with the same lifetime rule for the
// pointer. ZAKAZKA is missing on purpose of type: it is held as a number, so textPS and nastavPS
// treat it in a branch of their own.
QString* textovePS(obraty::RadekPS& r, const QString& pole)
{
    if (pole == QLatin1String("UCET")) return &r.ucet;
    if (pole == QLatin1String("STRED")) return &r.stred;
    if (pole == QLatin1String("ANAL")) return &r.anal;
    if (pole == QLatin1String("VYKON")) return &r.vykon;
    if (pole == QLatin1String("CMPSMENA")) return &r.cmMena;
    return nullptr;
}

bool jeCastkaPS(const QString& pole)
{
    // A blank row is enough for the question, since only the field name decides the answer. The
    // pointer is compared with null and never used after the row is gone.
    obraty::RadekPS r;
    return castkaPS(r, pole) != nullptr;
}

// The row comes by value because castkaPS and textovePS hand out writable pointers and need a row
// that is not const. An unknown field gives empty text. A zero ZAKAZKA is shown as an empty cell,
// and nastavPS turns that empty cell back into 0.
QString textPS(obraty::RadekPS r, const QString& pole)
{
    if (const Currency* c = castkaPS(r, pole)) return psCastka(*c);
    if (const QString* t = textovePS(r, pole)) return *t;
    if (pole == QLatin1String("ZAKAZKA")) return r.zakazka ? QString::number(r.zakazka) : QString();
    return QString();
}

// A cell's text into the row's field; false for an amount that is none.
bool nastavPS(obraty::RadekPS& r, const QString& pole, const QString& text)
{
    // Amounts are tried first, then texts, then ZAKAZKA; a field known to none of the three is
    // ignored and still counts as success. That lets a stored layout contain other columns without
    // blocking the write.
    if (Currency* c = castkaPS(r, pole)) {
        // Both the ordinary and the non-breaking space (0x00A0) are removed, as either may
        // separate thousands. "1 250" becomes "1250" before it is parsed.
        const QString t = QString(text).remove(QLatin1Char(' ')).remove(QChar(0x00A0));
        // A cleared cell means zero and not an error, so an amount can be deleted by emptying its
        // cell.
        if (t.isEmpty()) {
            *c = Currency();
            return true;
        }
        const auto x = Currency::parse(t);
        // The field is left as it was when the text is no amount. radek relies on this: the row it
        // returns then still holds the amount loaded for that field.
        if (!x) return false;
        *c = *x;
    } else if (QString* s = textovePS(r, pole)) {
        *s = pole == QLatin1String("CMPSMENA") ? text.toUpper() : text;
    } else if (pole == QLatin1String("ZAKAZKA")) {
        r.zakazka = text.toLongLong();
    }
    return true;
}

}  // namespace

// ================================================================ opening balances

TStrankaPocStavu::TStrankaPocStavu(QWidget* parent) : QWidget(parent)
{
    // The page starts empty; its widgets come from postav. Methods that touch the grid need postav
    // to have run first.
    setObjectName(QStringLiteral("TabSheet10"));
}

// Builds the widgets once, with the grid pointer serving as the "already built" mark. Returns true
// only for the call that really built them, so repeated calls cost nothing and add no second
// layout or connection.
bool TStrankaPocStavu::postav()
{
    if (CRDBGridH053) return false;
    auto* l = new QVBoxLayout(this);
    CRDBGridH053 = new QTableWidget(this);
    CRDBGridH053->setObjectName(QStringLiteral("CRDBGridH053"));
    // its columns as the installation stores them, the account's title marked as the sort column
    RozvrhniTabulku(CRDBGridH053, QStringLiteral("H053"), QStringLiteral("H053"), QStringLiteral("A"),
                    PoleZeSloupcu(sloupcePS()), sloupcePS(), 2, QStringLiteral("UCET"));
    CRDBGridH053->verticalHeader()->setVisible(false);
    CRDBGridH053->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CRDBGridH053->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Key presses reach the focused grid before the page, so the page watches them through
    // eventFilter to keep F9, Escape, Enter and the Ctrl keys for itself.
    CRDBGridH053->installEventFilter(this);
    l->addWidget(CRDBGridH053, 1);
    auto* dole = new QHBoxLayout;
    StatusBarPS = new QLabel(this);
    StatusBarPS->setObjectName(QStringLiteral("StatusBarPS"));
    StatusBarPS->setStyleSheet(QStringLiteral("color: red"));
    dole->addWidget(StatusBarPS, 1);
    btnZapsatPS = new QPushButton(QStringLiteral("Zapsat"), this);
    btnZapsatPS->setObjectName(QStringLiteral("btnZapsatPS"));
    btnZrusitPS = new QPushButton(QStringLiteral("Zrušit opravu"), this);
    btnZrusitPS->setObjectName(QStringLiteral("btnZrusitPS"));
    // Both buttons stay off until Opravit starts an edit; Zrusit, which also ends a successful
    // write, turns them off again.
    btnZapsatPS->setEnabled(false);
    btnZrusitPS->setEnabled(false);
    dole->addWidget(btnZapsatPS);
    dole->addWidget(btnZrusitPS);
    l->addLayout(dole);
    connect(btnZapsatPS, &QPushButton::clicked, this, [this] { Zapsat(); });
    connect(btnZrusitPS, &QPushButton::clicked, this, [this] { Zrusit(); });
    // Each changed cell recomputes the totals over the whole grid. nacti blocks the grid's signals
    // while filling it, otherwise every cell set there would run the full sum.
    connect(CRDBGridH053, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) { soucty(); });
    // A code is checked as its column is left.
    connect(CRDBGridH053, &QTableWidget::currentCellChanged, this, [this](int r, int s, int pr, int ps) {
        if (oprava_ && pr >= 0 && (r != pr || s != ps))
            kodyrozboru::KontrolaSloupce(CRDBGridH053, pr, ps, PoleSloupcu(CRDBGridH053));
    });
    return true;
}

// Called when the page is to be shown. The balances are read on the first showing only; later
// showings keep what the grid holds, including an edit in progress. The flag is set before nacti,
// so a failed read is not repeated at each showing.
void TStrankaPocStavu::TabSheet10Show()
{
    postav();
    if (!pripraveno_) {
        pripraveno_ = true;
        nacti();
    }
    CRDBGridH053->setFocus();
}

void TStrankaPocStavu::nacti()
{
    // The blocker silences itemChanged and currentCellChanged of the grid for the whole fill, so
    // neither the totals nor the code check run on half-loaded rows. The totals are computed once
    // at the end.
    QSignalBlocker b(CRDBGridH053);
    // The grid and radky_ are emptied together, since row r of the grid and radky_[r] must stand
    // for the same record. If the read fails before any row arrives, the page shows an empty table
    // with zero totals.
    CRDBGridH053->setRowCount(0);
    radky_.clear();
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        radky_ = obraty::NactiPocatecniStav(t);
        // Columns are addressed by the field names of the current layout, not by fixed positions,
        // because the installation may store another order or selection of columns.
        const QStringList pole = PoleSloupcu(CRDBGridH053);
        CRDBGridH053->setRowCount(int(radky_.size()));
        for (int i = 0; i < int(radky_.size()); ++i)
            for (int s = 0; s < pole.size(); ++s) {
                auto* bunka = new QTableWidgetItem(textPS(radky_[size_t(i)], pole[s]));
                if (jeCastkaPS(pole[s])) bunka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                CRDBGridH053->setItem(i, s, bunka);
            }
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    soucty();
}

// Builds row r from two sources: the record loaded in radky_ as the base, then the cell texts over
// it. Rows past the loaded ones start from a blank record. Returns false when some amount cannot
// be parsed, yet still fills the remaining fields.
bool TStrankaPocStavu::radek(int r, obraty::RadekPS& p) const
{
    // A field the layout does not show keeps what the row holds.
    p = r < int(radky_.size()) ? radky_[size_t(r)] : obraty::RadekPS{};
    bool ok = true;
    const QStringList pole = PoleSloupcu(CRDBGridH053);
    // The call stands before "&& ok" so that it runs for each column. With the operands swapped,
    // the first bad amount would stop the later cells from being read.
    for (int s = 0; s < pole.size(); ++s) ok = nastavPS(p, pole[s], psText(CRDBGridH053, r, s)) && ok;
    // A shortened account is filled with zeros on the right to six characters: "221" becomes
    // "221000". This happens only when ChybaUctu has no objection to the short form; otherwise the
    // text stays as typed for the write to judge.
    if (!p.ucet.isEmpty() && p.ucet.size() < 6 && obraty::ChybaUctu(p.ucet, {}).isEmpty())
        p.ucet = p.ucet.leftJustified(6, QLatin1Char('0'));
    return ok;
}

// Sums PSMD and PSDAL over the grid's rows as they stand on the screen, so the totals follow the
// edit before anything is written. The difference is MD minus DAL: 1 500 against 1 200 shows 300,
// and a surplus on the DAL side shows as negative.
void TStrankaPocStavu::soucty()
{
    Currency md, dal;
    for (int r = 0; r < CRDBGridH053->rowCount(); ++r) {
        obraty::RadekPS p;
        // The result is ignored here, as a total is wanted even while some cell is wrong. A cell
        // that cannot be parsed counts with the amount loaded for that row, or with zero in a new
        // row.
        radek(r, p);
        md += p.psMD;
        dal += p.psDAL;
    }
    StatusBarPS->setText(QStringLiteral("Celkový součet    MD:  ") + psCastka(md) + QStringLiteral("    DAL: ") + psCastka(dal) +
                         QStringLiteral("    Rozdíl: ") + psCastka(md - dal));
}

// Switches the grid from browsing to editing. The widgets must exist already. A second call during
// an edit does nothing, so F9 pressed again does not move the cursor back to the first cell.
void TStrankaPocStavu::Opravit()
{
    if (oprava_) return;
    oprava_ = true;
    CRDBGridH053->setEditTriggers(QAbstractItemView::AllEditTriggers);
    CRDBGridH053->setSelectionBehavior(QAbstractItemView::SelectItems);
    // An empty table has no cell to type into, so it gets one blank row. If that row is left
    // blank, Zapsat skips it.
    if (CRDBGridH053->rowCount() == 0) CRDBGridH053->setRowCount(1);
    btnZapsatPS->setEnabled(true);
    btnZrusitPS->setEnabled(true);
    {
        // The program's move, no column left by the user: nothing is checked.
        QSignalBlocker b(CRDBGridH053);
        CRDBGridH053->setCurrentCell(0, 0);
    }
    CRDBGridH053->setFocus();
}

// Collects the rows from the grid and hands them over as one list. A bad amount or a refused write
// ends with a message and leaves the page in edit mode with the typed texts untouched, so the user
// can correct them and try again.
void TStrankaPocStavu::Zapsat()
{
    if (!oprava_) return;
    // Ctrl+Enter may arrive while a cell editor is still open, when its text is not yet in the
    // table item. Moving the focus to the grid makes the editor commit and close before the rows
    // are read.
    if (QWidget* f = QApplication::focusWidget(); f && CRDBGridH053->isAncestorOf(f) && f != CRDBGridH053) {
        // The cell being typed is taken as it stands.
        CRDBGridH053->setFocus();
    }
    std::vector<obraty::RadekPS> v;
    for (int r = 0; r < CRDBGridH053->rowCount(); ++r) {
        obraty::RadekPS p;
        if (!radek(r, p)) {
            ui::ShowMessage(QStringLiteral("Chybně zadaná částka na řádku ") + QString::number(r + 1) + QStringLiteral(" !"));
            return;
        }
        // Rows without an account and with four zero amounts are dropped, such as the blank row
        // added by Enter at the end. A row that has an amount but no account is passed on, so that
        // it is not lost silently.
        if (p.ucet.isEmpty() && p.psMD.isZero() && p.psDAL.isZero() && p.cmMD.isZero() && p.cmDAL.isZero()) continue;
        v.push_back(p);
    }
    const TVysledekUkonu u = obraty::ZapisPocatecniStav(DataModule1->pFIBDBData, v);
    if (!u.hotovo()) {
        ui::ShowMessage(u.zprava);
        return;
    }
    // Success leaves edit mode by the same way as a cancel. The reload then shows what the
    // database holds, for example the accounts filled up to six characters.
    Zrusit();
}

// Ends the edit and reads the balances again, which throws away whatever was typed and not
// written. oprava_ is cleared first, so the code check no longer runs for cursor moves.
void TStrankaPocStavu::Zrusit()
{
    oprava_ = false;
    CRDBGridH053->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CRDBGridH053->setSelectionBehavior(QAbstractItemView::SelectRows);
    btnZapsatPS->setEnabled(false);
    btnZrusitPS->setEnabled(false);
    nacti();
    CRDBGridH053->setFocus();
}

void TStrankaPocStavu::keyPressEvent(QKeyEvent* e)
{
    // Only Shift, Ctrl and Alt are compared. The Enter of the numeric keypad carries
    // KeypadModifier as well, and without this mask Ctrl with that Enter would not match.
    const auto m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_F9 && m == Qt::NoModifier) return Opravit();
    if (oprava_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && m == Qt::ControlModifier) return Zapsat();
    if (oprava_ && e->key() == Qt::Key_Escape && m == Qt::NoModifier) return Zrusit();
    QWidget::keyPressEvent(e);
}

bool TStrankaPocStavu::eventFilter(QObject* o, QEvent* e)
{
    if (o == CRDBGridH053 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const auto m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // These keys are handed to the page's own keyPressEvent and reported as handled, so the
        // grid does not act on them too. Outside an edit, Escape is left to the grid and its
        // parents.
        if (k->key() == Qt::Key_F9 || (k->key() == Qt::Key_Escape && oprava_) || m == Qt::ControlModifier) {
            keyPressEvent(k);
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && m == Qt::NoModifier) {
            // Enter moves to the next column; past the last a new row in edit mode.
            const int r = CRDBGridH053->currentRow(), s = CRDBGridH053->currentColumn();
            // Example with the ten default columns and five rows: Enter in column 9 of row 4
            // during an edit makes six rows and goes to cell (5, 0). Outside an edit the row count
            // stays, and in the last cell the cursor does not move.
            if (s + 1 < CRDBGridH053->columnCount()) CRDBGridH053->setCurrentCell(r, s + 1);
            else {
                if (r + 1 >= CRDBGridH053->rowCount() && oprava_) CRDBGridH053->setRowCount(r + 2);
                if (r + 1 < CRDBGridH053->rowCount()) CRDBGridH053->setCurrentCell(r + 1, 0);
            }
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// ================================================================ budgets

TStrankaRozpoctu::TStrankaRozpoctu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet11"));
}

// Builds the budget page once, with CRDBGridU171 as the "already built" mark, and returns true
// only when it did so. The head fields start read-only and become writable through upravy.
bool TStrankaRozpoctu::postav()
{
    if (CRDBGridU171) return false;
    auto* l = new QVBoxLayout(this);
    auto* f = new QGridLayout;
    const auto edit = [this](const char* jmeno, int delka) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaxLength(delka);
        e->setReadOnly(true);
        return e;
    };
    // The head of the budget shown: typed after F2 (a new one) or F9.
    EditRok = edit("DBEditRokRozpoctu", 4);
    EditNazev = edit("EditNazevRozpoctu", 80);
    EditUcet1 = edit("DBEditUcet1Rozpoctu", 6), EditUcet2 = edit("DBEditUcet2Rozpoctu", 6);
    EditStred1 = edit("DBEditStred1Rozpoctu", 4), EditStred2 = edit("DBEditStred2Rozpoctu", 4);
    EditZakazka1 = edit("DBEditZakazka1Rozpoctu", 18), EditZakazka2 = edit("DBEditZakazka2Rozpoctu", 18);
    btnNovy = new QPushButton(QStringLiteral("Nový rozpočet (F2)"), this);
    btnNovy->setObjectName(QStringLiteral("btnNovyRozpocet"));
    f->addWidget(new QLabel(QStringLiteral("Účetní rok"), this), 0, 0);
    f->addWidget(EditRok, 0, 1);
    f->addWidget(new QLabel(QStringLiteral("Název rozpočtu"), this), 0, 2);
    f->addWidget(EditNazev, 0, 3, 1, 2);
    f->addWidget(btnNovy, 0, 5);
    f->addWidget(new QLabel(QStringLiteral("Rozsah účtů"), this), 1, 0);
    f->addWidget(EditUcet1, 1, 1);
    f->addWidget(EditUcet2, 1, 2);
    f->addWidget(new QLabel(QStringLiteral("Rozsah středisek"), this), 2, 0);
    f->addWidget(EditStred1, 2, 1);
    f->addWidget(EditStred2, 2, 2);
    f->addWidget(new QLabel(QStringLiteral("Rozsah zakázek"), this), 3, 0);
    f->addWidget(EditZakazka1, 3, 1);
    f->addWidget(EditZakazka2, 3, 2);
    // hlavicka returns the eight head fields as they are now, so this loop has to come after all
    // of them were created.
    for (QLineEdit* e : hlavicka()) e->installEventFilter(this);
    const int y = TU001.Rok;
    // Periods are numbers made of year and month. The offsets give the whole previous year: for
    // 2024, 202400 - 99 = 202301 and 202400 - 88 = 202312.
    EditObdobi1 = new QLineEdit(QString::number(y * 100 - 99), this);
    EditObdobi1->setObjectName(QStringLiteral("DBEditU1701"));
    EditObdobi2 = new QLineEdit(QString::number(y * 100 - 88), this);
    EditObdobi2->setObjectName(QStringLiteral("DBEditU1702"));
    EditKoef = new QLineEdit(QStringLiteral("1"), this);
    EditKoef->setObjectName(QStringLiteral("DBEditU1703"));
    f->addWidget(new QLabel(QStringLiteral("Období pro tvorbu rozpočtu"), this), 1, 3);
    f->addWidget(EditObdobi1, 1, 4);
    f->addWidget(EditObdobi2, 1, 5);
    f->addWidget(new QLabel(QStringLiteral("Koeficient"), this), 2, 3);
    f->addWidget(EditKoef, 2, 4);
    btnTvorbaRozpoctu = new QPushButton(QStringLiteral("Tvorba rozpočtu"), this);
    btnTvorbaRozpoctu->setObjectName(QStringLiteral("btnTvorbaRozpoctu"));
    f->addWidget(btnTvorbaRozpoctu, 2, 5);
    l->addLayout(f);
    CRDBGridU171 = new QTableWidget(this);
    CRDBGridU171->setObjectName(QStringLiteral("CRDBGridU171"));
    CRDBGridU171->setColumnCount(3);
    CRDBGridU171->setHorizontalHeaderLabels({QStringLiteral("Číslo"), QStringLiteral("Rok"), QStringLiteral("Název rozpočtu")});
    CRDBGridU172 = new QTableWidget(this);
    CRDBGridU172->setObjectName(QStringLiteral("CRDBGridU172"));
    CRDBGridU172->setColumnCount(7);
    CRDBGridU172->setHorizontalHeaderLabels({QStringLiteral("Účet"), QStringLiteral("Středisko"), QStringLiteral("Analytika"),
                                             QStringLiteral("Výkon"), QStringLiteral("Zakázka"), QStringLiteral("Rozpočet"),
                                             QStringLiteral("Rozpočet upravený")});
    for (QTableWidget* g : {CRDBGridU171, CRDBGridU172}) {
        g->verticalHeader()->setVisible(false);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    l->addWidget(CRDBGridU171, 1);
    l->addWidget(CRDBGridU172, 2);
    auto* dole = new QHBoxLayout;
    dole->addStretch();
    btnZapsatU172 = new QPushButton(QStringLiteral("Zapsat"), this);
    btnZapsatU172->setObjectName(QStringLiteral("btnZapsatU172"));
    btnZrusitU172 = new QPushButton(QStringLiteral("Zrušit opravu"), this);
    btnZrusitU172->setObjectName(QStringLiteral("btnZrusitU172"));
    btnZapsatU172->setEnabled(false);
    btnZrusitU172->setEnabled(false);
    dole->addWidget(btnZapsatU172);
    dole->addWidget(btnZrusitU172);
    l->addLayout(dole);
    // The connections are made while both tables are still empty, so nothing is loaded during the
    // building. The first load comes from TabSheet11Show.
    connect(btnZapsatU172, &QPushButton::clicked, this, [this] { Zapsat(); });
    connect(btnZrusitU172, &QPushButton::clicked, this, [this] { Zrusit(); });
    connect(btnNovy, &QPushButton::clicked, this, [this] { btnNovyClick(); });
    connect(btnTvorbaRozpoctu, &QPushButton::clicked, this, [this] { btnTvorbaRozpoctuClick(); });
    // The lower table and the head follow the budget selected in the upper one. Setting the
    // current cell from code loads the rows in the same way as a click does.
    connect(CRDBGridU171, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) { nactiRadky(); });
    // A code is checked as its column is left.
    connect(CRDBGridU172, &QTableWidget::currentCellChanged, this, [this](int r, int s, int pr, int ps) {
        // The field names are listed in the order of the seven columns of this fixed table. A
        // changed column order has to be carried over here, to nactiRadky and to Zapsat, which
        // address the columns by number.
        if (oprava_ && pr >= 0 && (r != pr || s != ps))
            kodyrozboru::KontrolaSloupce(CRDBGridU172, pr, ps, {QStringLiteral("UCET"), QStringLiteral("STRED"), QStringLiteral("ANAL"),
                                                              QStringLiteral("VYKON"), QStringLiteral("ZAKAZKA"), QStringLiteral("ROZPOCETS"),
                                                              QStringLiteral("ROZPOCETU")});
    });
    return true;
}

void TStrankaRozpoctu::TabSheet11Show()
{
    postav();
    if (!pripraveno_) {
        pripraveno_ = true;
        nactiHlavicky();
    }
    CRDBGridU171->setFocus();
}

// Number of the budget selected, read back from the text of column 0. Zero stands for "none": the
// page is not built, no row is current, or the cell has no item. Callers test for a value above
// zero before they use it.
int TStrankaRozpoctu::cisR() const
{
    if (!CRDBGridU171) return 0;
    const int r = CRDBGridU171->currentRow();
    return r >= 0 && CRDBGridU171->item(r, 0) ? CRDBGridU171->item(r, 0)->text().toInt() : 0;
}

void TStrankaRozpoctu::nactiHlavicky()
{
    // The selected number is remembered before the table is emptied, so that the reload returns to
    // the same budget. If it is no longer in the list, the first row is selected.
    const int byl = cisR();
    CRDBGridU171->setRowCount(0);
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        const auto v = obraty::Rozpocty(t);
        CRDBGridU171->setRowCount(int(v.size()));
        for (int i = 0; i < int(v.size()); ++i) {
            CRDBGridU171->setItem(i, 0, new QTableWidgetItem(QString::number(v[size_t(i)].cisR)));
            CRDBGridU171->setItem(i, 1, new QTableWidgetItem(QString::number(v[size_t(i)].rok)));
            CRDBGridU171->setItem(i, 2, new QTableWidgetItem(v[size_t(i)].nazev));
            if (v[size_t(i)].cisR == byl) CRDBGridU171->setCurrentCell(i, 0);
        }
        if (CRDBGridU171->currentRow() < 0 && !v.empty()) CRDBGridU171->setCurrentCell(0, 0);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    // Called explicitly because an empty list selects no row, and the old lines and head would
    // otherwise stay on the screen.
    nactiRadky();
}

// One list of the head fields, shared by the installation of the event filter and by the switch
// between read-only and writable. A new head field added here gets both.
std::vector<QLineEdit*> TStrankaRozpoctu::hlavicka() const
{
    return {EditRok, EditNazev, EditUcet1, EditUcet2, EditStred1, EditStred2, EditZakazka1, EditZakazka2};
}

void TStrankaRozpoctu::ukazHlavicku(const obraty::HlavickaRozpoctu& h)
{
    EditRok->setText(h.rok), EditNazev->setText(h.nazev);
    EditUcet1->setText(h.ucet1), EditUcet2->setText(h.ucet2);
    EditStred1->setText(h.stred1), EditStred2->setText(h.stred2);
    EditZakazka1->setText(h.zakazka1), EditZakazka2->setText(h.zakazka2);
}

void TStrankaRozpoctu::nactiRadky()
{
    // The lines are cleared before anything is read, so no rows of another budget remain when
    // nothing is selected or the read fails.
    CRDBGridU172->setRowCount(0);
    // During an edit the head fields hold what the user is typing, so they are neither cleared nor
    // reloaded. This is why the callers that want the stored head switch oprava_ off first.
    if (!oprava_) ukazHlavicku({});
    if (cisR() <= 0) return;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        if (!oprava_)
            if (const auto h = obraty::NactiHlavickuRozpoctu(t, cisR())) ukazHlavicku(*h);
        const auto v = obraty::RadkyRozpoctu(t, cisR());
        CRDBGridU172->setRowCount(int(v.size()));
        for (int i = 0; i < int(v.size()); ++i) {
            const obraty::RadekRozpoctu& r = v[size_t(i)];
            const QString h[] = {r.ucet, r.stred, r.anal, r.vykon, r.zakazka ? QString::number(r.zakazka) : QString(),
                                 psCastka(r.rozpocetS), psCastka(r.rozpocetU)};
            for (int s = 0; s < 7; ++s) CRDBGridU172->setItem(i, s, new QTableWidgetItem(h[s]));
        }
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

void TStrankaRozpoctu::btnNovyClick() { Novy(); }

// The single switch between browsing and editing; it needs the widgets built. The list of budgets
// is disabled during an edit because choosing another row would reload the lines over the typed
// ones.
void TStrankaRozpoctu::upravy(bool ano)
{
    oprava_ = ano;
    CRDBGridU171->setEnabled(!ano);
    for (QLineEdit* e : hlavicka()) e->setReadOnly(!ano);
    btnNovy->setEnabled(!ano);
    CRDBGridU172->setEditTriggers(ano ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    CRDBGridU172->setSelectionBehavior(ano ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    btnZapsatU172->setEnabled(ano);
    btnZrusitU172->setEnabled(ano);
}

// Starts a new budget. postav is called for the case that the page was not shown yet, and must
// precede upravy, which touches the widgets. novy_ makes Zapsat send number 0 in place of the
// selected budget's.
void TStrankaRozpoctu::Novy()
{
    if (oprava_) return;
    postav();
    novy_ = true;
    upravy(true);
    ukazHlavicku(obraty::NovaHlavickaRozpoctu(TU001.Rok));
    CRDBGridU172->setRowCount(1);
    EditRok->setFocus();
    EditRok->selectAll();
}

// Fills the selected budget from the journal of the given periods. The input is checked first,
// then the user is asked, and only then is a journal database chosen and the work started. The
// lines are reloaded whatever the result, so the table shows the stored state.
void TStrankaRozpoctu::btnTvorbaRozpoctuClick()
{
    obraty::ZadaniTvorby z;
    z.cisR = cisR();
    z.obdobi1 = EditObdobi1->text().trimmed().toInt();
    z.obdobi2 = EditObdobi2->text().trimmed().toInt();
    z.koef = EditKoef->text();
    double koef = 1;
    const QString chyba = obraty::ChybaTvorby(z, koef);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    const QString otazka = (CRDBGridU172->rowCount() > 0 ? QStringLiteral("POZOR ! Rozpočet není prázdný a bude přepsán !\r") : QString())
                           + QStringLiteral("Opravdu provést tvorbu rozpočtu podle zadaných dat ?");
    // The question defaults to No, since the existing lines of the budget get overwritten.
    if (!ui::QuestionDefaultNo(otazka)) return;
    // The journal of the year of the first period: this database for the open year.
    const int rok = z.obdobi1 / 100;
    db::Database* archiv = &DataModule1->pFIBDBData;
    // Dividing by 100 drops the month: 202301 gives 2023. For a year other than the open one the
    // archive is disconnected first, so that connected() afterwards speaks of this opening and not
    // of an archive left open earlier.
    if (rok != TU001.Rok) {
        DataModule1->DBArchiv.disconnect();
        DataModule1->OtevriArchiv(rok);
        if (!DataModule1->DBArchiv.connected()) return;   // the connection routine has told why
        archiv = &DataModule1->DBArchiv;
    }
    const TVysledekUkonu v = obraty::VytvorRozpocet(DataModule1->pFIBDBData, *archiv, z, koef);
    nactiRadky();
    ui::ShowMessage(v.hotovo() ? QStringLiteral("Byl vytvořen rozpočet podle zadání !") : v.zprava);
    CRDBGridU172->setFocus();
}

void TStrankaRozpoctu::Opravit()
{
    // cisR is 0 also when the page was not built, so this test keeps the code below from touching
    // missing widgets as well as from editing without a selected budget.
    if (oprava_ || cisR() <= 0) return;
    novy_ = false;
    upravy(true);
    if (CRDBGridU172->rowCount() == 0) CRDBGridU172->setRowCount(1);
    {
        // oprava_ is already set, so an unblocked move to the first cell would run the code check
        // on the cell that was current before.
        QSignalBlocker b(CRDBGridU172);
        CRDBGridU172->setCurrentCell(0, 0);
    }
    CRDBGridU172->setFocus();
}

void TStrankaRozpoctu::Zapsat()
{
    if (!oprava_) return;
    // Takes the focus from an open cell editor or a head field, so that the text being typed is
    // committed before the rows are read.
    CRDBGridU172->setFocus();
    std::vector<obraty::RadekRozpoctu> v;
    for (int r = 0; r < CRDBGridU172->rowCount(); ++r) {
        obraty::RadekRozpoctu p;
        p.ucet = psText(CRDBGridU172, r, 0);
        // The same filling as on the opening balances page: an acceptable short account such as
        // "501" is written as "501000".
        if (!p.ucet.isEmpty() && p.ucet.size() < 6 && obraty::ChybaUctu(p.ucet, {}).isEmpty())
            p.ucet = p.ucet.leftJustified(6, QLatin1Char('0'));
        p.stred = psText(CRDBGridU172, r, 1), p.anal = psText(CRDBGridU172, r, 2), p.vykon = psText(CRDBGridU172, r, 3);
        p.zakazka = psText(CRDBGridU172, r, 4).toLongLong();
        // Columns 5 and 6 are read by the same steps into their two fields. An empty cell leaves
        // the field at its initial amount, and text that is no amount stops the write before the
        // database is touched.
        for (const auto& [s, c] : {std::pair{5, &p.rozpocetS}, std::pair{6, &p.rozpocetU}}) {
            const QString t = psText(CRDBGridU172, r, s).remove(QLatin1Char(' '));
            if (t.isEmpty()) continue;
            const auto x = Currency::parse(t);
            if (!x) {
                ui::ShowMessage(QStringLiteral("Chybně zadaná částka na řádku ") + QString::number(r + 1) + QStringLiteral(" !"));
                return;
            }
            *c = *x;
        }
        v.push_back(p);
    }
    obraty::HlavickaRozpoctu h;
    // Number 0 marks a new budget. Otherwise the number comes from the list, which was disabled
    // during the edit and so still points to the budget opened.
    h.cisR = novy_ ? 0 : cisR();
    h.rok = EditRok->text(), h.nazev = EditNazev->text();
    h.ucet1 = EditUcet1->text(), h.ucet2 = EditUcet2->text();
    h.stred1 = EditStred1->text(), h.stred2 = EditStred2->text();
    h.zakazka1 = EditZakazka1->text(), h.zakazka2 = EditZakazka2->text();
    const TVysledekUkonu u = obraty::ZapisRozpocet(DataModule1->pFIBDBData, h, v);
    if (!u.hotovo()) {
        ui::ShowMessage(u.zprava);
        return;
    }
    novy_ = false;
    // Edit mode has to end before the reload: nactiRadky fills the head only when oprava_ is off,
    // and the list must be enabled again to take the focus.
    upravy(false);
    // The budget written is the one shown.
    nactiHlavicky();
    for (int i = 0; i < CRDBGridU171->rowCount(); ++i)
        if (CRDBGridU171->item(i, 0)->text().toInt() == h.cisR) CRDBGridU171->setCurrentCell(i, 0);
    CRDBGridU171->setFocus();
}

// Drops the edit. upravy(false) comes before nactiRadky so that the head returns to the stored one
// along with the lines; after an abandoned new budget this shows the budget selected in the list
// again.
void TStrankaRozpoctu::Zrusit()
{
    novy_ = false;
    upravy(false);
    nactiRadky();
    CRDBGridU171->setFocus();
}

void TStrankaRozpoctu::keyPressEvent(QKeyEvent* e)
{
    const auto m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_F2 && m == Qt::NoModifier) return Novy();
    if (e->key() == Qt::Key_F9 && m == Qt::NoModifier) return Opravit();
    if (oprava_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && m == Qt::ControlModifier) return Zapsat();
    if (oprava_ && e->key() == Qt::Key_Escape && m == Qt::NoModifier) return Zrusit();
    QWidget::keyPressEvent(e);
}

bool TStrankaRozpoctu::eventFilter(QObject* o, QEvent* e)
{
    auto* ed = qobject_cast<QLineEdit*>(o);
    if (ed && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            // Enter in a head field acts like Tab, which lets the head be filled in without
            // leaving the keyboard. The event is reported as handled, so the field does not
            // process it too.
            focusNextChild();
            return true;
        }
    }
    // The head's account range is the chart's (the picker offers its accounts).
    if (ed && oprava_ && e->type() == QEvent::FocusOut && (ed == EditUcet1 || ed == EditUcet2) && ed->isModified() && isVisible())
        kodyrozboru::UcetEditu(ed);
    return QWidget::eventFilter(o, e);
}
