// The selling prices and the weights of the items corrected in grids over the
// book's list: the columns shown by the user's settings, the tab stops, Enter
// moving between them, the price with VAT derived from the one without and
// back, and the change lines the correction leaves in the change log.
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include "books/sloupce.h"
#include "platform/currency.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "stock/ceniky/formsdv.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/forms11_p.h"
#include "stock/polozky/sluzbas11.h"

namespace stock {

namespace {

// Decides for both data() and setData() which fields count as amounts: those are parsed into
// Currency, checked against the limit and shown with two decimals. A field type added here changes
// reading and display together.
bool s11JeCastka(MemFieldType t)
{
    return t == MemFieldType::Currency || t == MemFieldType::Float;
}

// Fields of these types are parsed as whole numbers into a qlonglong, so "12,5" typed into one is
// refused.
bool s11JeCislo(MemFieldType t)
{
    return t == MemFieldType::SmallInt || t == MemFieldType::Integer || t == MemFieldType::LargeInt;
}

// The largest amount a price or a weight may take: ten digits before the point.
const Currency kS11MaxCastka = Currency::fromInt(9999999999LL);

}   // namespace

// ---------------------------------------------------------------- the model

TModelOprav::TModelOprav(TSeznamKnihy* ds, Opravy& opravy, const QStringList& tabelator, QObject* parent)
    : TSeznamKnihyModel(ds, parent), ds_(ds), opravy_(opravy), tabelator_(tabelator)
{
}

// Gives the upper-case field name behind a grid column, or an empty string for a column bound to
// no field. The upper case matters because corrections are stored under upper-case keys.
QString TModelOprav::pole(int sloupec) const
{
    const int f = fieldAt(sloupec);
    return f < 0 ? QString() : ds_->fieldName(f).toUpper();
}

// Searches the model's columns, so a column hidden in the view is found too; -1 means the grid has
// no column for the field.
int TModelOprav::sloupecPole(const QString& p) const
{
    for (int c = 0; c < columnCount(); ++c)
        if (pole(c).compare(p, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

// The value as the user sees it now: a pending correction wins over the list's own value. The
// field needs no column in the grid, which lets the price calculation read TYPD from here. An
// unknown field gives an invalid QVariant.
QVariant TModelOprav::hodnota(int radek, const QString& p) const
{
    const auto r = opravy_.constFind(radek);
    if (r != opravy_.cend()) {
        const auto v = r->constFind(p.toUpper());
        if (v != r->cend()) return *v;
    }
    const int f = ds_->fieldIndex(p);
    return f < 0 ? QVariant() : ds_->value(radek, f);
}

// Stores a correction without parsing, range check or a call of poZmene; those belong to
// setData(). PrepoctiCenuDPH relies on this to write the second price without starting another
// calculation. The signal covers this model alone, so the other grid over the same corrections
// needs prekresli().
void TModelOprav::nastav(int radek, const QString& p, const QVariant& v)
{
    opravy_[radek].insert(p.toUpper(), v);
    const int c = sloupecPole(p);
    if (c >= 0) emit dataChanged(index(radek, c), index(radek, c));
}

void TModelOprav::prekresli()
{
    // With no rows or no columns the lower right index would be invalid, so nothing is emitted
    // then.
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QVariant TModelOprav::data(const QModelIndex& i, int role) const
{
    if (!i.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return TSeznamKnihyModel::data(i, role);
    const int f = fieldAt(i.column());
    if (f < 0) return {};
    const MemFieldType t = ds_->fieldType(f);
    const auto r = opravy_.constFind(i.row());
    // Corrections are looked up by row number and upper-case field name, the same keys that
    // nastav() writes.
    const bool opraveno = r != opravy_.cend() && r->contains(ds_->fieldName(f).toUpper());
    // Cells without a correction keep the display text of the base class; the code below formats
    // corrected cells and supplies the editor's text.
    if (role == Qt::DisplayRole && !opraveno) return TSeznamKnihyModel::data(i, role);
    const QVariant v = opraveno ? r->value(ds_->fieldName(f).toUpper()) : ds_->value(i.row(), f);
    if (role == Qt::EditRole) {
        // The editor starts from the plain number.
        if (s11JeCastka(t) && v.canConvert<Currency>() && v.metaType() == QMetaType::fromType<Currency>())
            return v.value<Currency>().toString(2);
        return memtable::toText(v, t);
    }
    return memtable::toText(v, t, s11JeCastka(t) ? QStringLiteral("#,##0.00") : QString());
}

// Takes the editor's text in a fixed order: parse by field type, check the range, compare with the
// present value, store, then notify. A refused text returns false before anything is stored, so
// the earlier value stays in the cell.
bool TModelOprav::setData(const QModelIndex& i, const QVariant& value, int role)
{
    if (!i.isValid() || role != Qt::EditRole || !upravy) return false;
    const int f = fieldAt(i.column());
    if (f < 0) return false;
    const QString p = ds_->fieldName(f).toUpper();
    // CISLO names the item in the change lines, so it is refused here as well as in flags().
    if (p == QLatin1String("CISLO")) return false;
    const MemFieldType t = ds_->fieldType(f);
    const QString text = value.toString().trimmed();
    QVariant v;
    if (s11JeCastka(t)) {
        // An emptied cell means zero for an amount; text that is not a number is refused with a
        // message.
        const auto c = Currency::parse(text.isEmpty() ? QStringLiteral("0") : text);
        if (!c) {
            ui::ShowMessage(QStringLiteral("'") + text + QStringLiteral("' není platné číslo !"));
            return false;
        }
        // The limit itself is still allowed: 9999999999 passes, 10000000000 is refused, and the
        // same holds on the negative side.
        if (*c > kS11MaxCastka || *c < -kS11MaxCastka) {
            ui::ShowMessage(QStringLiteral("Číslo ") + text + QStringLiteral(" je příliš velké !"));
            return false;
        }
        v = QVariant::fromValue(*c);
    } else if (s11JeCislo(t)) {
        bool ok = false;
        // For empty text toLongLong is not called and ok stays false, which is why the test below
        // also asks whether the text is empty before it complains.
        const qlonglong n = text.isEmpty() ? 0 : text.toLongLong(&ok);
        if (!ok && !text.isEmpty()) {
            ui::ShowMessage(QStringLiteral("'") + text + QStringLiteral("' není platné celé číslo !"));
            return false;
        }
        v = n;
    } else if (t == MemFieldType::String) {
        v = text;
    } else {
        return false;   // dates, memos and pictures are not corrected in these grids
    }
    // Leaving a cell unchanged counts as success but creates no correction and no price
    // calculation. The comparison is with the pending value where there is one, so typing the
    // original number back over a correction is stored as a new correction.
    if (hodnota(i.row(), p) == v) return true;
    nastav(i.row(), p, v);
    // Called after the value is stored, because the handler reads the new price back through
    // hodnota().
    if (poZmene) poZmene(i.row(), p);
    return true;
}

// A cell is editable only while upravy is set, and never in the CISLO column; setData() repeats
// both conditions.
Qt::ItemFlags TModelOprav::flags(const QModelIndex& i) const
{
    Qt::ItemFlags f = TSeznamKnihyModel::flags(i);
    if (upravy && i.isValid() && pole(i.column()) != QLatin1String("CISLO")) f |= Qt::ItemIsEditable;
    return f;
}

QVariant TModelOprav::headerData(int section, Qt::Orientation o, int role) const
{
    // The titles of the tab stops are red, the others in the window text colour.
    if (o == Qt::Horizontal && role == Qt::ForegroundRole)
        return tabelator_.contains(pole(section), Qt::CaseInsensitive) ? QVariant(QBrush(Qt::red))
                                                                          : QVariant(QApplication::palette().windowText());
    return TSeznamKnihyModel::headerData(section, o, role);
}

// ---------------------------------------------------------------- the grid

TMrizkaOprav::TMrizkaOprav(QWidget* parent) : QTableView(parent)
{
    // The grid starts as a plain browsing list; rozvrhniMrizku switches it to cell selection and
    // editing for a correction, and zrusOpravy brings it back to this state.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Takes over the text of a cell still being typed, for a caller that needs the corrections
// complete. The commit must come before the close. It passes through setData(), so a bad number
// brings its message, and the editor closes either way. NoHint keeps the cursor where it is.
void TMrizkaOprav::dokonciEditaci()
{
    if (state() != QAbstractItemView::EditingState) return;
    if (QWidget* e = indexWidget(currentIndex())) {
        commitData(e);
        QTableView::closeEditor(e, QAbstractItemDelegate::NoHint);
    }
}

// Closes the open editor without committing, so the typed text never reaches setData().
void TMrizkaOprav::zahodEditaci()
{
    if (state() != QAbstractItemView::EditingState) return;
    if (QWidget* e = indexWidget(currentIndex())) QTableView::closeEditor(e, QAbstractItemDelegate::RevertModelCache);
}

void TMrizkaOprav::keyPressEvent(QKeyEvent* e)
{
    // Enter without Ctrl is consumed here and does not reach naKlavesu or QTableView; Ctrl+Enter
    // goes on to both.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & Qt::ControlModifier)) {
        // Enter that the cell's editor passed on: its closing moves the cursor.
        if (state() != QAbstractItemView::EditingState && naEnter) naEnter();
        return;
    }
    // The form's shortcuts come before the view's own keys. A key they do not take falls through
    // to QTableView, where during a correction it may start typing in the cell.
    if (naKlavesu && naKlavesu(e)) return;
    QTableView::keyPressEvent(e);
}

void TMrizkaOprav::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Enter in the cell being typed: the value is taken and the cursor goes on as Enter does.
    if (hint == QAbstractItemDelegate::SubmitModelCache) {
        // The delegate has already committed the value when this hint arrives. The editor is
        // closed first, so that the view is no longer editing when naEnter moves the cursor.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (naEnter) naEnter();
        return;
    }
    QTableView::closeEditor(editor, hint);
}

}   // namespace stock

using stock::TModelOprav;
using stock::TMrizkaOprav;

// ---------------------------------------------------------------- the pages

void TFormS11::postavMrizkyOprav()
{
    // DBGridPCeny doubles as the sign that the pages are built, so calling this again does
    // nothing.
    if (DBGridPCeny) return;
    // Builds one grid with its model. Both grids get the same list, the same opravy_ and the same
    // tab stops, so a correction made in one is part of the other's data too.
    const auto mrizka = [this](QWidget* stranka, const char* jmeno, TModelOprav*& model) {
        auto* g = new TMrizkaOprav(stranka);
        g->setObjectName(QLatin1String(jmeno));
        model = new TModelOprav(pFIBDataSet1, opravy_, tabelator, g);
        model->oznacena = [this](int r) { return JeOznacena(klicRadku(r)); };
        // Only the two prices bound to each other by VAT start a calculation; weights and other
        // price columns have no counterpart to derive.
        model->poZmene = [this](int r, const QString& p) {
            if (p == QLatin1String("PCENA") || p == QLatin1String("PCENAD")) PrepoctiCenuDPH(r, p);
        };
        g->setModel(model);
        g->naEnter = [this, g] { enterVMrizce(g); };
        g->naKlavesu = [this, g](QKeyEvent* e) {
            // Space marks the item only while neither bF2 nor bF9 is set; otherwise the key is
            // passed on to KlavesaKnihy.
            if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier && !bF2 && !bF9) {
                OznacVetu();
                g->viewport()->update();
                return true;
            }
            if (e->key() == Qt::Key_F8 && e->modifiers() == Qt::ShiftModifier) {
                btnSF8->click();
                return true;
            }
            return KlavesaKnihy(e->key(), e->modifiers());
        };
        // Connected after setModel(), since setting a model gives the view a new selection model.
        // Moving in the grid moves the list's current record; the comparison avoids setting the
        // row again when the grid was itself placed from the list.
        connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
            if (i.isValid() && i.row() != pFIBDataSet1->current()) pFIBDataSet1->setCurrent(i.row());
        });
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, g](int c) { klikNaTitulek(g, c); });
        return g;
    };

    auto* ceny = new QWidget;
    auto* cl = new QVBoxLayout(ceny);
    auto* horni = new QHBoxLayout;
    LabelTabelator = new QLabel(QStringLiteral("Ctrl + levé tl.myši na záhlaví sloupce nastaví tabelátor"), ceny);
    LabelTabelator->setObjectName(QStringLiteral("LabelTabelator"));
    LabelTabelator->hide();
    btnNastavA31 = new QPushButton(QStringLiteral("Nastavení"), ceny);
    btnNastavA31->setObjectName(QStringLiteral("btnNastavA31"));
    // Without focus the button can be clicked while the keyboard stays in the grid.
    btnNastavA31->setFocusPolicy(Qt::NoFocus);
    connect(btnNastavA31, &QPushButton::clicked, this, [this] {
        bool nastaveno = false;
        {
            // The inner block destroys the dialog before the columns are arranged anew from the
            // settings.
            TFormSDV d(this);
            nastaveno = SpustDialog(d) == QDialog::Accepted;
        }
        if (nastaveno) NastavSloupceCen();
    });
    horni->addWidget(LabelTabelator);
    horni->addStretch();
    horni->addWidget(btnNastavA31);
    cl->addLayout(horni);
    DBGridPCeny = mrizka(ceny, "DBGridPCeny", modelCen_);
    cl->addWidget(DBGridPCeny);
    vlozDoStranky(StrCeny, ceny);

    auto* vahy = new QWidget;
    auto* vl = new QVBoxLayout(vahy);
    DBGridVahy = mrizka(vahy, "DBGridVahy", modelVah_);
    vl->addWidget(DBGridVahy);
    vlozDoStranky(StrVahy, vahy);
}

// Prepares a grid for display: columns on the first call, then on each call the title colours, the
// browsing or correcting mode and the cursor.
void TFormS11::rozvrhniMrizku(TMrizkaOprav* g, const QString& varianta)
{
    auto* m = static_cast<TModelOprav*>(g->model());
    // Columns are loaded once; later calls leave the widths as they stand in the grid. A column
    // with width 0 keeps the view's default width.
    if (m->sloupce().empty()) {
        TSloupce s;
        ColumnsInit(s, Tabulka, Tabulka, varianta, 2, Q1order);
        SirkaPodlePisma(s, 10, fontSize1);
        m->setSloupce(s);
        for (int c = 0; c < int(s.size()); ++c)
            if (s[size_t(c)].width > 0) g->setColumnWidth(c, s[size_t(c)].width);
        // Must follow setSloupce(), because the price columns are shown or hidden by the field
        // names of the loaded columns.
        if (g == DBGridPCeny) NastavSloupceCen();
    }
    m->obarviTitulkyPodlePoradi(Q1order);
    // Correction applies to the grid whose page is in front; the other one stays read-only even
    // while bF9 is set.
    const bool oprava = bF9 && PageControl1->currentIndex() == (g == DBGridPCeny ? StrCeny : StrVahy);
    m->upravy = oprava;
    g->setSelectionBehavior(oprava ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    g->setEditTriggers(oprava ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                              : QAbstractItemView::NoEditTriggers);
    const int radek = pFIBDataSet1->current();
    int sloupec = g->currentIndex().isValid() ? g->currentIndex().column() : 0;
    // A correction starts in the main column, PCENA or VAHA. Browsing keeps the column the cursor
    // was in.
    if (oprava) {
        const int c = m->sloupecPole(g == DBGridPCeny ? QStringLiteral("PCENA") : QStringLiteral("VAHA"));
        if (c >= 0) sloupec = c;
    }
    // Without a current record, or with one beyond the model's loaded rows, the grid's cursor is
    // left alone.
    if (radek >= 0 && radek < m->rowCount()) g->setCurrentIndex(m->index(radek, sloupec));
    obarviTitulkyOprav();
}

// Shows or hides the price columns by the user's parameters, named "E" plus the field: PCENA is
// ruled by EPCENA. With the parameter empty, PCENA and PCENAD are shown and other price columns
// hidden. Columns without CENA in their name stay visible.
void TFormS11::NastavSloupceCen()
{
    if (!modelCen_) return;
    const bool oprava = bF9 && PageControl1->currentIndex() == StrCeny;
    // During a price correction the tab stops are rebuilt from the visible price columns, so stops
    // set by Ctrl+click are replaced.
    if (oprava) tabelator.clear();
    for (int c = 0; c < modelCen_->columnCount(); ++c) {
        const QString p = modelCen_->pole(c);
        bool vidno = true;
        if (p.contains(QLatin1String("CENA"))) {
            const QString v = VratParam(TH002.CU, QStringLiteral("E") + p).trimmed();
            if (p == QLatin1String("PCENA") || p == QLatin1String("PCENAD"))
                vidno = v.isEmpty() || v == QLatin1String("A");
            else
                vidno = v == QLatin1String("A");
            if (vidno && oprava && !tabelator.contains(p)) tabelator << p;
        }
        DBGridPCeny->setColumnHidden(c, !vidno);
    }
    obarviTitulkyOprav();
}

// Makes the headers ask headerData() for their colours again; needed after a change of tabelator,
// which sends no signal itself. A model without columns is skipped, as its last section would be
// -1.
void TFormS11::obarviTitulkyOprav()
{
    for (TModelOprav* m : {modelCen_, modelVah_})
        if (m && m->columnCount() > 0) emit m->headerDataChanged(Qt::Horizontal, 0, m->columnCount() - 1);
}

void TFormS11::klikNaTitulek(TMrizkaOprav* g, int sloupec)
{
    auto* m = static_cast<TModelOprav*>(g->model());
    const QString p = m->pole(sloupec);
    if (p.isEmpty()) return;
    // No sorting during a correction: opravy_ is keyed by row number, and a list reopened in
    // another order would put the corrections on different items.
    if (bF9) {
        // Ctrl+click during a correction adds or removes the column's tab stop.
        if (!(QApplication::keyboardModifiers() & Qt::ControlModifier)) return;
        if (tabelator.contains(p)) tabelator.removeAll(p);
        else tabelator << p;
        obarviTitulkyOprav();
        return;
    }
    // The field name goes into the sort order, so a name that fails JeIdentifikator is ignored.
    // Shift extends the order: with NAZEV set, Shift+click on PCENA gives "NAZEV,PCENA".
    if (bF2 || !JeIdentifikator(p)) return;
    // A plain click sorts the list by the column, as the list's title does.
    if ((QApplication::keyboardModifiers() & Qt::ShiftModifier) && !Q1order.contains(p))
        Q1order = Q1order.isEmpty() ? p : Q1order + QLatin1Char(',') + p;
    else
        Q1order = p;
    UlozKlice();
    OpenDS1();
    pFIBDataSet1->FetchAll();
    NastKlice();
    UkazPozici1();
    DataSource1->obarviTitulkyPodlePoradi(Q1order);
    for (TModelOprav* mo : {modelCen_, modelVah_}) mo->obarviTitulkyPodlePoradi(Q1order);
    obarviTitulkyOprav();
}

bool TFormS11::vOprave(int stranka) const
{
    return bF9 && PageControl1->currentIndex() == stranka;
}

// Moves the cursor on Enter. With PCENA and PCENAD as stops in that column order, Enter in PCENA
// goes to PCENAD of the same row, and Enter there goes to PCENA of the next row.
void TFormS11::enterVMrizce(TMrizkaOprav* g)
{
    auto* m = static_cast<TModelOprav*>(g->model());
    const QModelIndex i = g->currentIndex();
    if (!i.isValid()) return;
    int radek = i.row();
    int sloupec = i.column();
    // Asks the model for more rows when the cursor is on the last loaded one; at the true end the
    // row stays as it is.
    const auto dalsiRadek = [&]() {
        if (radek + 1 >= m->rowCount() && m->canFetchMore({})) m->fetchMore({});
        if (radek + 1 < m->rowCount()) ++radek;
    };
    // While browsing, or with no stops set, Enter goes down one row in the same column.
    if (!vOprave(g == DBGridPCeny ? StrCeny : StrVahy) || tabelator.isEmpty()) {
        dalsiRadek();
    } else {
        int dalsi = -1;
        // Looks for the next stop to the right; a stop in a hidden column is passed over, since
        // the cursor would vanish there.
        for (int c = sloupec + 1; c < m->columnCount() && dalsi < 0; ++c)
            if (!g->isColumnHidden(c) && tabelator.contains(m->pole(c))) dalsi = c;
        if (dalsi >= 0) {
            sloupec = dalsi;
        } else {
            dalsiRadek();
            for (int c = 0; c < m->columnCount(); ++c)
                if (!g->isColumnHidden(c) && tabelator.contains(m->pole(c))) {
                    sloupec = c;
                    break;
                }
        }
    }
    // Changing the row also moves the list's current record, through the currentRowChanged
    // connection.
    g->setCurrentIndex(m->index(radek, sloupec));
    g->scrollTo(m->index(radek, sloupec));
}

// Derives the other price after one was corrected. It runs from poZmene, when the new price is
// already stored, so hodnota() returns the typed number and not the list's.
void TFormS11::PrepoctiCenuDPH(int radek, const QString& sloupec)
{
    if (!modelCen_) return;
    const QVariant v = modelCen_->hodnota(radek, sloupec);
    const auto c = v.metaType() == QMetaType::fromType<Currency>() ? std::optional<Currency>(v.value<Currency>())
                                                                     : Currency::parse(v.toString());
    if (!c) return;
    const QString typD = modelCen_->hodnota(radek, QStringLiteral("TYPD")).toString();
    const QString druhy = sloupec == QLatin1String("PCENA") ? QStringLiteral("PCENAD") : QStringLiteral("PCENA");
    // The qualified name is needed: the method has the same name as the function in stock and
    // would hide it.
    const std::optional<Currency> druha = stock::PrepoctiCenuDPH(sloupec, *c, typD);
    // A price whose other price no amount holds leaves the other one as it was.
    if (!druha) {
        ui::ShowMessage(QStringLiteral("Výsledná cena je mimo rozsah, který lze zapsat !"));
        return;
    }
    // Written by nastav() and not setData(), otherwise the derived price would in turn recalculate
    // the one the user typed.
    modelCen_->nastav(radek, druhy, QVariant::fromValue(*druha));
    // The weights grid shares the corrections but gets no signal from the price model.
    modelVah_->prekresli();
    editPCenaX = false;
}

// Compares the pending prices with those still held by the list, so it has to run before opravy_
// is cleared and before the list is read again. Corrections other than PCENA and PCENAD give no
// lines here.
QStringList TFormS11::radkyZmenCen() const
{
    QStringList r;
    QList<int> radky = opravy_.keys();
    // Sorted so that the lines follow the order of the grid.
    std::sort(radky.begin(), radky.end());
    const int fc = pFIBDataSet1->fieldIndex(QStringLiteral("CISLO"));
    for (int radek : radky) {
        const auto& o = opravy_[radek];
        for (const char* s : {"PCENA", "PCENAD"}) {
            const QString p = QLatin1String(s);
            if (!o.contains(p)) continue;
            const int f = pFIBDataSet1->fieldIndex(p);
            const auto stara = f < 0 ? std::nullopt : Currency::parse(pFIBDataSet1->text(radek, f));
            const Currency nova = o.value(p).value<Currency>();
            // A price corrected from 100 to 120 and back to 100 is still in opravy_ but leaves no
            // line. An old price that cannot be parsed leaves none either.
            if (stara && *stara != nova)
                r << stock::RadekZmenyCeny(pFIBDataSet1->text(radek, fc), *stara, nova, p);
        }
    }
    return r;
}

// Drops the corrections and returns both grids to browsing. Open editors are discarded first, so
// that none is left to write its text into the emptied opravy_. Grids not yet built are skipped.
void TFormS11::zrusOpravy()
{
    for (TMrizkaOprav* g : {DBGridPCeny, DBGridVahy})
        if (g) g->zahodEditaci();
    opravy_.clear();
    for (TMrizkaOprav* g : {DBGridPCeny, DBGridVahy}) {
        if (!g) continue;
        auto* m = static_cast<TModelOprav*>(g->model());
        m->upravy = false;
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Repaints the cells, which show the list's own values again now that the corrections are
        // gone.
        m->prekresli();
    }
    obarviTitulkyOprav();
}
