// The page "Zápočty" of the issued-invoice book: a view over the offsets
// service. It takes the settings, has the service compute the open invoices
// of both books per partner, shows the firms and the current firm's payables
// and receivables with the amounts offset, lets the user mark rows, change
// amounts and balance them, and hands the current firm's rows to the service's
// write. Nothing here reads or writes the database itself.
#include <QAbstractTableModel>
#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/sluzbafv.h"
#include "accounting/faktury/zapocty.h"
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "shared/text/filtryklaves.h"
#include "platform/programtime.h"

namespace {

// An invalid date becomes an empty string, so its cell stays blank; 5 March 2024 reads 05.03.2024.
QString datum(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }
// Trimmed because the text goes into cells, into the footer line and into the edit box of the
// amount dialog, where padding would get in the way.
QString castka(Currency c) { return fv::Castka(c).trimmed(); }

// The invoices of one side of the current firm. The field name of a column is
// its header's UserRole, so that a column can be found whatever its title.
class ModelRadkuZapoctu : public QAbstractTableModel {
public:
    // The order is shared with the pole table in headerData, which is indexed by these values, so
    // a column added here needs its name at the same place there and a case in each switch. CELKEM
    // to CASTKAZAP (6 to 9) must stay next to each other, since data() aligns them to the right as
    // a range. POCET stays last because it is the column count.
    enum Sloupec { ZDROJ, FAKTURA, NAZEV, DATVYST, DATSPLAT, FORMAUHR, CELKEM, UHRAZENO, KCNEZAPL, CASTKAZAP,
                   VARSYM, ZNAK, DATZAPL, DATPP, KCPP, MENA, POCET };
    // Takes the row list and the currency by reference: the page refills the same vector and
    // changes the same string, and the model reads the new content without being told where it is.
    // Passing a temporary here would leave it reading freed memory.
    ModelRadkuZapoctu(const std::vector<fv::RadekZapoctu*>& radky, const QString& mena, QObject* rodic)
        : QAbstractTableModel(rodic), radky_(radky), mena_(mena) {}

    // For a change in the number or order of rows. A model reset makes the view forget its current
    // cell, so a caller that needs a current row sets it again, as DatA31AfterScroll does.
    void obnov() { beginResetModel(); endResetModel(); }
    // For changed values in the same rows: the views repaint and keep their current row and scroll
    // position, which a reset would lose. The header is announced too, because two titles carry
    // the currency.
    void zmeneno()
    {
        if (!radky_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, POCET - 1));
        emit headerDataChanged(Qt::Horizontal, 0, POCET - 1);
    }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(radky_.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : POCET; }

    QVariant data(const QModelIndex& i, int role) const override
    {
        // The row is checked against the vector itself, since a view may still ask with an index
        // from before the list got shorter.
        if (!i.isValid() || i.row() >= rowCount()) return {};
        const fv::RadekZapoctu& r = *radky_[size_t(i.row())];
        // The colour doubles as the mark that a row takes part: an unmarked row returns an invalid
        // variant, and KresleniZapoctu tests just that to decide on its own colours.
        if (role == Qt::ForegroundRole) return r.vyber ? QVariant(QColor(Qt::red)) : QVariant();
        if (role == Qt::TextAlignmentRole && i.column() >= CELKEM && i.column() <= CASTKAZAP)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        // The currency decides which pair of fields stands for total and paid: kcCelc and kcZapl
        // for CZK, faktCelk and cmZapl otherwise. headerData, serad and the footer in ukazZapocty
        // make the same choice, so a change belongs in all four.
        const bool czk = fv::JeMenaCZK(mena_);
        switch (Sloupec(i.column())) {
        case ZDROJ: return r.zdroj;
        case FAKTURA: return QString::number(r.faktura);
        case NAZEV: return r.nazev;
        case DATVYST: return datum(r.datVyst);
        case DATSPLAT: return datum(r.datSplat);
        case FORMAUHR: return r.formaUhr;
        case CELKEM: return castka(czk ? r.kcCelc : r.faktCelk);
        case UHRAZENO: return castka(czk ? r.kcZapl : r.cmZapl);
        case KCNEZAPL: return castka(r.kcNezapl);
        case CASTKAZAP: return castka(r.castkaZap);
        case VARSYM: return r.varsym;
        case ZNAK: return r.znak;
        case DATZAPL: return datum(r.datZapl);
        case DATPP: return datum(r.datPP);
        case KCPP: return castka(r.kcPP);
        case MENA: return r.mena;
        case POCET: break;
        }
        return {};
    }

    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        // The range test has to come before the tables below are indexed by s; vertical headers
        // and sections out of range go to the base class.
        if (o != Qt::Horizontal || s < 0 || s >= POCET) return QAbstractTableModel::headerData(s, o, role);
        // Field names by column number, in the order of Sloupec. The entries CELKEM and UHRAZENO
        // are not returned for those two columns, as the UserRole branch replaces them with the
        // field of the current currency.
        static const char* const pole[POCET] = {"ZDROJ", "FAKTURA", "NAZEV", "DATVYST", "DATSPLAT", "FORMAUHR",
                                                "CELKEM", "UHRAZENO", "KCNEZAPL", "CASTKAZAP", "VARSYM", "ZNAK",
                                                "DATZAPL", "DATPP", "KCPP", "MENA"};
        if (role == Qt::UserRole) {
            // The amount columns are the book's columns of the chosen currency.
            if (s == CELKEM) return fv::JeMenaCZK(mena_) ? QStringLiteral("KCCELC") : QStringLiteral("FAKTCELK");
            if (s == UHRAZENO) return fv::JeMenaCZK(mena_) ? QStringLiteral("KCZAPL") : QStringLiteral("CMZAPL");
            return QLatin1String(pole[s]);
        }
        if (role != Qt::DisplayRole) return {};
        switch (Sloupec(s)) {
        case ZDROJ: return QStringLiteral("Zdroj");
        case FAKTURA: return QStringLiteral("Faktura");
        case NAZEV: return QStringLiteral("Název firmy");
        case DATVYST: return QStringLiteral("Vystaveno");
        case DATSPLAT: return QStringLiteral("Splatnost");
        case FORMAUHR: return QStringLiteral("Forma úhrady");
        case CELKEM: return QStringLiteral("Celkem ") + mena_;
        case UHRAZENO: return QStringLiteral("Uhrazeno ") + mena_;
        case KCNEZAPL: return QStringLiteral("Nezaplaceno");
        case CASTKAZAP: return QStringLiteral("Částka zápočtu");
        case VARSYM: return QStringLiteral("Var. symbol");
        case ZNAK: return QStringLiteral("Znak");
        case DATZAPL: return QStringLiteral("Zaplaceno dne");
        case DATPP: return QStringLiteral("Dat. PP");
        case KCPP: return QStringLiteral("Kč v PP");
        case MENA: return QStringLiteral("Měna");
        case POCET: break;
        }
        return {};
    }

    // Orders the rows by a column as the grid sorts them locally: by the
    // column's value (dates, amounts and numbers as such), keeping the list
    // order among equal values. The offset is distributed in this order.
    static void serad(std::vector<fv::RadekZapoctu*>& radky, int sloupec, bool czk)
    {
        // Gives the value to sort by instead of the cell's text. Amounts go in as raw integers: as
        // text "1000" would stand before "200", as numbers 200 comes first. Dates stay dates, so
        // 01.02.2024 follows 15.01.2024 although its text is smaller.
        const auto klic = [sloupec, czk](const fv::RadekZapoctu& r) -> QVariant {
            switch (Sloupec(sloupec)) {
            case ZDROJ: return r.zdroj;
            case FAKTURA: return qlonglong(r.faktura);
            case NAZEV: return r.nazev;
            case DATVYST: return r.datVyst;
            case DATSPLAT: return r.datSplat;
            case FORMAUHR: return r.formaUhr;
            case CELKEM: return qlonglong((czk ? r.kcCelc : r.faktCelk).raw());
            case UHRAZENO: return qlonglong((czk ? r.kcZapl : r.cmZapl).raw());
            case KCNEZAPL: return qlonglong(r.kcNezapl.raw());
            case CASTKAZAP: return qlonglong(r.castkaZap.raw());
            case VARSYM: return r.varsym;
            case ZNAK: return r.znak;
            case DATZAPL: return r.datZapl;
            case DATPP: return r.datPP;
            case KCPP: return qlonglong(r.kcPP.raw());
            case MENA: return r.mena;
            case POCET: break;
            }
            return {};
        };
        // Moves only the pointers; the rows stay where they are in the calculation. The order is
        // ascending, and being stable it also keeps the result of an earlier sort among equal
        // values: sorting by name and then by due date leaves rows of one due date in name order.
        std::stable_sort(radky.begin(), radky.end(), [&klic](const fv::RadekZapoctu* a, const fv::RadekZapoctu* b) {
            const QVariant x = klic(*a), y = klic(*b);
            // Text is compared by the rules of the user's locale, so that accented letters fall
            // where the language puts them and not after Z.
            if (x.typeId() == QMetaType::QString)
                return QString::localeAwareCompare(x.toString(), y.toString()) < 0;
            return QVariant::compare(x, y) == QPartialOrdering::Less;
        });
    }

private:
    // References to the page's data, not copies. The StrankaZapoctu holding them must outlive the
    // model, and a change in the vector is followed by obnov() to bring the view into line.
    const std::vector<fv::RadekZapoctu*>& radky_;
    const QString& mena_;
};

// The firms shown: every firm of the calculation, or only those with both sides.
class ModelFiremZapoctu : public QAbstractTableModel {
public:
    // ZAV and POH stay last before POCET: data() aligns everything from ZAV on to the right. The
    // two tables in headerData follow the same order.
    enum Sloupec { NAZEV, ICO, DIC, MISTO, ZAV, POH, POCET };
    ModelFiremZapoctu(const fv::VypocetZapoctu& v, const std::vector<int>& firmy, QObject* rodic)
        : QAbstractTableModel(rodic), v_(v), firmy_(firmy) {}
    void obnov() { beginResetModel(); endResetModel(); }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(firmy_.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : POCET; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid() || i.row() >= rowCount()) return {};
        // Two steps: the grid row picks an entry of firmy_, and that entry is the position in
        // v_.firmy. With firmy_ = {4, 1}, row 0 shows v_.firmy[4]. The list must therefore be
        // emptied before the calculation is replaced by a shorter one.
        const fv::FirmaZapoctu& f = v_.firmy[size_t(firmy_[size_t(i.row())])];
        if (role == Qt::TextAlignmentRole && i.column() >= ZAV) return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        switch (Sloupec(i.column())) {
        case NAZEV: return f.nazev;
        case ICO: return f.ico;
        case DIC: return f.dic;
        case MISTO: return f.misto;
        case ZAV: return castka(f.zav);
        case POH: return castka(f.poh);
        case POCET: break;
        }
        return {};
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || s < 0 || s >= POCET) return QAbstractTableModel::headerData(s, o, role);
        static const char* const pole[POCET] = {"NAZEV", "ICO", "DIC", "MISTO", "ZAV", "POH"};
        static const char* const titul[POCET] = {"Název firmy", "IČ", "DIČ", "Místo", "Závazky", "Pohledávky"};
        if (role == Qt::UserRole) return QLatin1String(pole[s]);
        if (role == Qt::DisplayRole) return QString::fromUtf8(titul[s]);
        return {};
    }

private:
    const fv::VypocetZapoctu& v_;
    const std::vector<int>& firmy_;
};

// Rows taking part are red; selected in the focused grid, aqua.
class KresleniZapoctu : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class puts the foreground role into the normal text colour, which a selected row
    // doesn't use. For a marked row the selected text colour is set here as well, otherwise the
    // mark would vanish under the selection.
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        if (!i.data(Qt::ForegroundRole).isValid()) return;
        // The parent is the grid the delegate was created for in postavStranyZapoctu; its focus
        // tells which of the two colours applies.
        const auto* grid = qobject_cast<const QAbstractItemView*>(parent());
        if (grid && grid->hasFocus()) o->palette.setColor(QPalette::HighlightedText, QColor(Qt::cyan));
        else o->palette.setColor(QPalette::HighlightedText, QColor(Qt::red));
    }
};

// Keys of the page's controls, given back to the window's handlers.
class KlavesyZapoctu : public QObject {
public:
    KlavesyZapoctu(TFormU13* kniha, QObject* rodic) : QObject(rodic), kniha_(kniha) {}
    // Returning true ends the key press here, false lets the control handle it. The grids and the
    // edit fields share one filter object, so the type of the receiving object chooses the branch.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (auto* grid = qobject_cast<QTableView*>(o)) {
            if (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
                kniha_->OznacRadekGridu(grid);
                return true;
            }
            // Sideways by one column, as the wide grid is read.
            if ((k->key() == Qt::Key_Right || k->key() == Qt::Key_Left) && k->modifiers() == Qt::NoModifier) {
                // The grids scroll per item, so one step of the bar is one column. The key is used
                // up here, and the current cell stays where it is.
                QScrollBar* s = grid->horizontalScrollBar();
                s->setValue(s->value() + (k->key() == Qt::Key_Right ? 1 : -1));
                return true;
            }
            return false;
        }
        auto* edit = qobject_cast<QLineEdit*>(o);
        if (!edit) return false;
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Keys that carry no single character, such as arrows or function keys, go on to the edit
        // field untouched. Enter is let through by its key code, whatever text it brings.
        if (k->text().size() != 1 && !enter) return false;
        // Both Enter keys are turned into one character, so a single test further down covers the
        // main and the numeric one.
        QChar c = enter ? QChar(u'\r') : k->text().at(0);
        // The typed character is kept beside the filtered one, as VlozFiltrovanyZnak is given
        // both.
        const QChar puvodni = c;
        // The currency field holds letters, so the date filter is left out for it; the other two
        // fields are dates.
        if (edit != kniha_->EditZapMena) FiltrujDatum(edit, c);
        if (c == QLatin1Char('\r')) {
            // Enter moves on (a date completed first, and only when it is one).
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            // The Tab event passes through this same filter on its way. It has no text, so the
            // length test lets it go and the field moves the focus; there is no loop. sendEvent
            // delivers at once, which is why an event on the stack will do.
            QCoreApplication::sendEvent(edit, &tab);
            return true;
        }
        return VlozFiltrovanyZnak(edit, puvodni, c);
    }

private:
    TFormU13* kniha_;
};

} // namespace

// What the page holds between its handlers: the calculation, the firms shown,
// the current firm and its rows of both sides, and the grids' models.
struct StrankaZapoctu {
    // Owns the firms and the rows. The pointers in zavazky and pohledavky lead into it, so they
    // must be dropped before it is assigned anew.
    fv::VypocetZapoctu v;
    std::vector<int> firmy;
    // A position in v.firmy, not a row of the firm grid: the grid shows the firms filtered or
    // sorted through the list above. -1 means no firm is current.
    int firma = -1;
    std::vector<fv::RadekZapoctu*> zavazky, pohledavky;
    int razeniZavazku = -1, razeniPohledavek = -1;   // the column each grid is sorted by, -1 list order
    // Set by ZapisZapocet, cleared by a new calculation and handed on in DokladZapoctu.
    bool zapisNeproveden = false;   // the last write asked for was refused or failed
    // Holds positions in v.firmy, which mean nothing for another calculation, so btnVypocetClick
    // clears it along with the old one.
    std::vector<int> zapsane;       // the firms whose offset of this calculation is written
    // The currency of the last calculation started, not the text now in the edit field. Typing
    // another currency therefore changes neither titles nor amounts until the calculation runs
    // again.
    QString mena = QStringLiteral("CZK");
    // Set in postavStranyZapoctu; the models belong to TabSheet3, not to this structure.
    ModelFiremZapoctu* mFirmy = nullptr;
    ModelRadkuZapoctu *mZavazky = nullptr, *mPohledavky = nullptr;
    // Null when no firm is current, so callers test it before they use the firm. The pointer holds
    // until v is replaced.
    fv::FirmaZapoctu* aktualni() { return firma >= 0 && firma < int(v.firmy.size()) ? &v.firmy[size_t(firma)] : nullptr; }
};

// Builds the page once, in an order that matters: the state first, because the models take
// references into it; then the tab, which is their parent; the settings and grids next; and the
// menu with the connections last, because it needs the buttons, the box and the firm grid's
// selection model to exist.
void TFormU13::postavZapocty()
{
    zapocty_ = std::make_shared<StrankaZapoctu>();
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Zápočty"));
    auto* l = new QVBoxLayout(TabSheet3);
    auto* klavesy = new KlavesyZapoctu(this, TabSheet3);

    // The settings and the commands.
    auto* horni = new QGridLayout;
    l->addLayout(horni);
    postavNastaveniZapoctu(horni, klavesy);

    // The firms above, the two sides of the current firm below.
    auto* svisle = new QSplitter(Qt::Vertical);
    l->addWidget(svisle, 1);
    postavStranyZapoctu(svisle, klavesy);

    postavNabidkuZapoctu();

    // The defaults of the settings.
    EditZapDatSplat->setText(datum(programtime::today().addDays(30)));
    EditZapDatZap->setText(datum(programtime::today()));
    EditZapMena->setText(QStringLiteral("CZK"));
    CheckBoxZapIco->setChecked(false);
    // Works before any calculation too: the row lists are empty, and the currency falls back to
    // the page's CZK.
    ukazZapocty();
}

// The settings of the calculation and its commands.
void TFormU13::postavNastaveniZapoctu(QGridLayout* horni, QObject* klavesy)
{
    // Takes the member pointer by reference and fills it, so the fields can be used through their
    // members as soon as the three calls are done.
    auto pole = [&](QLineEdit*& e, const char* jmeno, const char* titul, int sloupec) {
        horni->addWidget(new QLabel(QString::fromUtf8(titul)), 0, sloupec);
        e = new QLineEdit;
        e->setObjectName(QLatin1String(jmeno));
        e->installEventFilter(klavesy);
        horni->addWidget(e, 1, sloupec);
    };
    pole(EditZapDatSplat, "DBEditA30DatSplat", "Do data splatnosti:", 0);
    pole(EditZapDatZap, "DBEditA30DatZap", "Zápočet ke dni:", 1);
    pole(EditZapMena, "DBEditA30Mena", "Započíst jen měnu:", 2);
    EditZapMena->setMaxLength(3);
    // textEdited comes from the user's typing and not from setText, so putting the upper-case text
    // back doesn't call this again. setText moves the cursor to the end; without restoring it, a
    // letter typed in the middle would throw the user to the end of the field.
    connect(EditZapMena, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int k = EditZapMena->cursorPosition();
        EditZapMena->setText(t.toUpper());
        EditZapMena->setCursorPosition(k);
    });
    CheckBoxZapIco = new QCheckBox(QStringLiteral("Párovat podle IČ"));
    CheckBoxZapIco->setObjectName(QStringLiteral("CheckBoxA30Ico"));
    horni->addWidget(CheckBoxZapIco, 0, 3);
    CheckBoxA32 = new QCheckBox(QStringLiteral("Firmy k zápočtu"));
    CheckBoxA32->setObjectName(QStringLiteral("CheckBoxA32"));
    // Disabling stops the user's clicks only. btnVypocetClick still sets the box from code, and
    // the firm list depends on that.
    CheckBoxA32->setEnabled(TH002.Kod == 0);
    horni->addWidget(CheckBoxA32, 1, 3);
    btnVypocet = new QPushButton(QStringLiteral("Výpočet"));
    btnVypocet->setObjectName(QStringLiteral("btnVypocet"));
    horni->addWidget(btnVypocet, 0, 4);
    btnZapisZapocet = new QPushButton(QStringLiteral("Zápis do faktur"));
    btnZapisZapocet->setObjectName(QStringLiteral("btnZapisZapocet"));
    horni->addWidget(btnZapisZapocet, 1, 4);
    ProgressBarZap = new QProgressBar;
    ProgressBarZap->setObjectName(QStringLiteral("ProgressBarZap"));
    ProgressBarZap->setRange(0, 100);
    ProgressBarZap->setVisible(false);
    horni->addWidget(ProgressBarZap, 0, 5);
    LabelStavZap = new QLabel;
    LabelStavZap->setObjectName(QStringLiteral("LabelStavZap"));
    horni->addWidget(LabelStavZap, 1, 5);
    horni->setColumnStretch(6, 1);
}

// The firms above, the two sides of the current firm below.
void TFormU13::postavStranyZapoctu(QSplitter* svisle, QObject* klavesy)
{
    StrankaZapoctu& s = *zapocty_;
    auto grid = [&](QTableView*& g, const char* jmeno, QAbstractTableModel* model) {
        g = new QTableView;
        g->setObjectName(QLatin1String(jmeno));
        g->setModel(model);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        // Cells are not edited in place; an amount is changed through the menu's dialog in
        // mnuA32_ZClick.
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The Left and Right keys in KlavesyZapoctu count on this mode: per pixel, their step of 1
        // would hardly move the grid.
        g->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
        g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
        g->verticalHeader()->hide();
    };
    s.mFirmy = new ModelFiremZapoctu(s.v, s.firmy, TabSheet3);
    grid(CRDBGridA31, "CRDBGridA31", s.mFirmy);
    svisle->addWidget(CRDBGridA31);
    auto* dole = new QSplitter(Qt::Horizontal);
    svisle->addWidget(dole);
    svisle->setStretchFactor(0, 1);
    svisle->setStretchFactor(1, 2);
    s.mZavazky = new ModelRadkuZapoctu(s.zavazky, s.mena, TabSheet3);
    s.mPohledavky = new ModelRadkuZapoctu(s.pohledavky, s.mena, TabSheet3);
    auto strana = [&](QTableView*& g, QLabel*& soucet, const char* jmeno, const char* titul, ModelRadkuZapoctu* m) {
        auto* box = new QGroupBox(QString::fromUtf8(titul));
        // The last three characters of the grid's name are the suffix: CRDBGridA32 gives
        // GroupBoxA32 and, below, LabelSoucetA32.
        box->setObjectName(QStringLiteral("GroupBox") + QLatin1String(jmeno).right(3));
        auto* bl = new QVBoxLayout(box);
        grid(g, jmeno, m);
        g->setItemDelegate(new KresleniZapoctu(g));
        g->installEventFilter(klavesy);
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this, [this, g](const QPoint& p) {
            // The focus goes to the clicked grid before the menu opens, because the commands find
            // their grid through gridMenu(), which goes by focus.
            g->setFocus();
            PopupMenuA32->popup(g->viewport()->mapToGlobal(p));
        });
        // A click on a column title sorts the firm's rows by it.
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, g](int c) {
            StrankaZapoctu& z = *zapocty_;
            // The column is remembered for this side, so that DatA31AfterScroll can put the next
            // firm's rows in the same order. Sorting alone doesn't distribute the offset again;
            // the new order counts at the next balancing.
            const bool zav = g == CRDBGridA32;
            (zav ? z.razeniZavazku : z.razeniPohledavek) = c;
            ModelRadkuZapoctu::serad(zav ? z.zavazky : z.pohledavky, c, fv::JeMenaCZK(z.mena));
            (zav ? z.mZavazky : z.mPohledavky)->obnov();
            ukazZapocty();
        });
        g->horizontalHeader()->setSectionsClickable(true);
        bl->addWidget(g, 1);
        soucet = new QLabel;
        soucet->setObjectName(QStringLiteral("LabelSoucet") + QLatin1String(jmeno).right(3));
        bl->addWidget(soucet);
        dole->addWidget(box);
    };
    strana(CRDBGridA32, LabelSoucetA32, "CRDBGridA32", "Závazky", s.mZavazky);
    strana(CRDBGridA33, LabelSoucetA33, "CRDBGridA33", "Pohledávky", s.mPohledavky);
    dole->setStretchFactor(0, 1);
    dole->setStretchFactor(1, 1);
}

// The popup menu of the invoice grids and the commands of the page.
void TFormU13::postavNabidkuZapoctu()
{
    PopupMenuA32 = new QMenu(TabSheet3);
    PopupMenuA32->setObjectName(QStringLiteral("PopupMenuA32"));
    auto akce = [this](const char* jmeno, const char* text, auto f) {
        QAction* a = PopupMenuA32->addAction(QString::fromUtf8(text));
        a->setObjectName(QLatin1String(jmeno));
        connect(a, &QAction::triggered, this, f);
    };
    akce("mnuA32_Z", "Započíst (částka)", [this] { mnuA32_ZClick(); });
    akce("mnuA32_V", "Vyrovnat zápočet", [this] { mnuA32_VClick(); });
    akce("mnuA32_1", "Vyber vše", [this] { mnuA32_1Click(true); });
    akce("mnuA32_2", "Zruš vše", [this] { mnuA32_1Click(false); });

    connect(btnVypocet, &QPushButton::clicked, this, [this] { btnVypocetClick(); });
    connect(btnZapisZapocet, &QPushButton::clicked, this, [this] { btnZapisZapocetClick(); });
    // Rebuilds the list of positions, then makes the first firm current, and that loads its rows.
    // The signal comes only when the state really changes, which btnVypocetClick has to arrange
    // for.
    connect(CheckBoxA32, &QCheckBox::toggled, this, [this] {
        // The firm list with both sides only while ticked; the first firm current.
        StrankaZapoctu& z = *zapocty_;
        z.firmy.clear();
        if (CheckBoxA32->isChecked()) z.firmy = z.v.firmyKZapoctu();
        else {
            for (size_t i = 0; i < z.v.firmy.size(); ++i) z.firmy.push_back(int(i));
            // Sorts positions, not firms, so the numbers kept elsewhere stay valid. Firms Beta (0)
            // and Alfa (1) give the list {1, 0}, and row 0 shows Alfa.
            std::stable_sort(z.firmy.begin(), z.firmy.end(), [&z](int a, int b) {
                return QString::localeAwareCompare(z.v.firmy[size_t(a)].nazev, z.v.firmy[size_t(b)].nazev) < 0;
            });
        }
        z.mFirmy->obnov();
        // The reset has left no current row, so setting one raises currentRowChanged and with it
        // DatA31AfterScroll. An empty list has no row to set and raises nothing, hence the direct
        // call that empties both sides.
        if (!z.firmy.empty()) CRDBGridA31->setCurrentIndex(z.mFirmy->index(0, 0));
        else DatA31AfterScroll();
    });
    // The selection model comes into being with setModel, so this must follow postavStranyZapoctu;
    // giving the grid another model later would need the connection made again.
    connect(CRDBGridA31->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex&) { DatA31AfterScroll(); });
}

// Drops the old calculation, runs the new one and lets the box's handler fill the grids. A wrong
// due date returns before anything is touched, so the previous result stays on the page.
void TFormU13::btnVypocetClick()
{
    StrankaZapoctu& s = *zapocty_;
    const std::optional<QDate> splatnost = format::strToDate(EditZapDatSplat->text().trimmed());
    if (!splatnost || !splatnost->isValid()) {
        ui::ShowMessage(QStringLiteral("Chybně zadané datum splatnosti !"));
        EditZapDatSplat->setFocus();
        return;
    }
    fv::ZadaniZapoctu z;
    z.datSplat = *splatnost;
    z.mena = EditZapMena->text().trimmed().toUpper();
    if (z.mena.isEmpty()) z.mena = QStringLiteral("CZK");
    z.parovatIco = CheckBoxZapIco->isChecked();
    // Held off while the lists are emptied and refilled, and switched on again just before the box
    // is ticked, so that the first firm shown is balanced.
    vyrovnavat = false;
    // The grids let go of the old calculation before it goes.
    {
        // The box is cleared silently: its handler would list the old firms again. It has to be
        // clear at this point, or ticking it at the end would be no change and the new firms would
        // never be listed.
        const QSignalBlocker b(CheckBoxA32);
        CheckBoxA32->setChecked(false);
    }
    s.firmy.clear();
    s.mFirmy->obnov();
    // With the firm list empty this sets firma to -1 and takes the side lists anew, so they no
    // longer point to rows of the old calculation. Done after the assignment below, the old
    // pointers would lead into freed memory.
    DatA31AfterScroll();
    s.v = fv::VypocetZapoctu{};
    s.mena = z.mena;
    // Both sides start in list order again; a sort chosen for the old calculation is not carried
    // over.
    s.razeniZavazku = s.razeniPohledavek = -1;
    s.zapisNeproveden = false;
    s.zapsane.clear();
    ProgressBarZap->setValue(0);
    ProgressBarZap->setVisible(true);
    LabelStavZap->setText(QStringLiteral("Výběr závazků"));
    try {
        s.v = fv::SpocitejZapocet(DataModule1->pFIBDBData, z);
    } catch (const std::exception& e) {
        // The calculation stops; what was read is dropped and the page still ends its run.
        s.v = fv::VypocetZapoctu{};
        // The run goes on with an empty calculation: no firm gets listed, aktualni() is null, and
        // ZapisZapocet answers that there is nothing calculated. The currency is kept for the
        // footers.
        s.v.menaZap = z.mena;
        ZapisLog(QStringLiteral("TFormU13.btnVypocetClick: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    ProgressBarZap->setValue(100);
    ProgressBarZap->setVisible(false);
    LabelStavZap->setText(QStringLiteral("Hotovo !"));
    zapsanZapocet = false;
    vyrovnavat = true;
    // Ticking the box lists the firms with both sides and makes the first current, which balances it.
    CheckBoxA32->setChecked(true);
    CRDBGridA31->setFocus();
}

// Loads the rows of the firm that has just become current. The order is fixed: take the rows, sort
// them, balance them, then reset the models, so that balancing sees the chosen order and the grids
// show its result.
void TFormU13::DatA31AfterScroll()
{
    StrankaZapoctu& s = *zapocty_;
    const QModelIndex i = CRDBGridA31->currentIndex();
    // Translates the grid row into a position in v.firmy; no current row, or one beyond the list,
    // gives -1.
    s.firma = i.isValid() && i.row() < int(s.firmy.size()) ? s.firmy[size_t(i.row())] : -1;
    s.zavazky = s.v.radkyFirmy(s.v.zavazky, s.firma);
    s.pohledavky = s.v.radkyFirmy(s.v.pohledavky, s.firma);
    const bool czk = fv::JeMenaCZK(s.mena);
    // Sorting comes before balancing because the offset is distributed in the order of the rows.
    if (s.razeniZavazku >= 0) ModelRadkuZapoctu::serad(s.zavazky, s.razeniZavazku, czk);
    if (s.razeniPohledavek >= 0) ModelRadkuZapoctu::serad(s.pohledavky, s.razeniPohledavek, czk);
    // Balances on arrival at a firm, and again on coming back to it. The last argument is false
    // here and true when the user asks for it from the menu.
    if (vyrovnavat && s.aktualni()) fv::VyrovnejZapocet(*s.aktualni(), s.zavazky, s.pohledavky, false);
    s.mZavazky->obnov();
    s.mPohledavky->obnov();
    // The reset took the current row from both grids; with the first one set, Space and the menu
    // commands have a row to work on at once.
    for (QTableView* g : {CRDBGridA32, CRDBGridA33})
        if (g->model()->rowCount() > 0) g->setCurrentIndex(g->model()->index(0, 0));
    ukazZapocty();
}

// Shows the present values without changing them: repaints both grids and counts the footers anew.
// Whatever alters marks, amounts or order calls it afterwards, otherwise the footers would keep
// the old sums.
void TFormU13::ukazZapocty()
{
    StrankaZapoctu& s = *zapocty_;
    s.mZavazky->zmeneno();
    s.mPohledavky->zmeneno();
    // The calculation's own currency comes first; the page's currency stands in while there is no
    // calculation.
    const bool czk = fv::JeMenaCZK(s.v.menaZap.isEmpty() ? s.mena : s.v.menaZap);
    auto soucet = [czk](QLabel* l, const std::vector<fv::RadekZapoctu*>& radky) {
        // The footer of the grid's amount columns.
        Currency celkem, uhrazeno, nezapl, zap;
        for (const fv::RadekZapoctu* r : radky) {
            celkem += czk ? r->kcCelc : r->faktCelk;
            uhrazeno += czk ? r->kcZapl : r->cmZapl;
            nezapl += r->kcNezapl;
            zap += r->castkaZap;
        }
        l->setText(QStringLiteral("Celkem: ") + castka(celkem) + QStringLiteral("    Uhrazeno: ") + castka(uhrazeno)
                   + QStringLiteral("    Nezaplaceno: ") + castka(nezapl) + QStringLiteral("    Částka zápočtu: ")
                   + castka(zap));
    };
    soucet(LabelSoucetA32, s.zavazky);
    soucet(LabelSoucetA33, s.pohledavky);
}

// Goes by focus, and everything but the payables grid counts as receivables: with the focus in
// neither grid the answer is CRDBGridA33.
QTableView* TFormU13::gridMenu() const
{
    return CRDBGridA32->hasFocus() ? CRDBGridA32 : CRDBGridA33;
}

// Called by Space in a grid. Handles the current row and steps to the next, so pressing Space
// repeatedly works down the list; on the last row it stays.
void TFormU13::OznacRadekGridu(QTableView* grid)
{
    StrankaZapoctu& s = *zapocty_;
    std::vector<fv::RadekZapoctu*>& radky = grid == CRDBGridA32 ? s.zavazky : s.pohledavky;
    const int r = grid->currentIndex().row();
    if (r < 0 || r >= int(radky.size())) return;
    // Passes 2 for a single row, while mnuA32_1Click passes 1 to select all and 0 to clear all.
    fv::OznacRadekZapoctu(*radky[size_t(r)], 2);
    // Keeps the column, so that moving down doesn't scroll the wide grid sideways.
    if (r + 1 < int(radky.size())) grid->setCurrentIndex(grid->model()->index(r + 1, qMax(0, grid->currentIndex().column())));
    ukazZapocty();
}

// Changes the offset amount of the current row in the grid with the focus. With no current row
// nothing opens, and a cancelled dialog leaves the amount as it was.
void TFormU13::mnuA32_ZClick()
{
    QTableView* grid = gridMenu();
    StrankaZapoctu& s = *zapocty_;
    std::vector<fv::RadekZapoctu*>& radky = grid == CRDBGridA32 ? s.zavazky : s.pohledavky;
    const int r = grid->currentIndex().row();
    if (r < 0 || r >= int(radky.size())) return;
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("ZmenaCastkyZapoctu"));
    d.setWindowTitle(QStringLiteral("Změna částky k započtení"));
    d.setLabelText(QStringLiteral("Zadej částku pro zápočet"));
    d.setTextValue(castka(radky[size_t(r)]->castkaZap));
    if (SpustDialog(d) != QDialog::Accepted) return;
    // The pointer leads to the calculation's own row, so the footer and the copy made by
    // ZapisZapocet both see the new amount.
    radky[size_t(r)]->castkaZap = fv::CastkaZapoctu(d.textValue());
    ukazZapocty();
}

// Balances the firm again in the rows' present order, so sorting first and then choosing this
// command changes which invoices come first.
void TFormU13::mnuA32_VClick()
{
    StrankaZapoctu& s = *zapocty_;
    if (!s.aktualni()) return;
    fv::VyrovnejZapocet(*s.aktualni(), s.zavazky, s.pohledavky, true);
    ukazZapocty();
}

// Covers one side only, the one gridMenu() names; the other grid's marks stay.
void TFormU13::mnuA32_1Click(bool vse)
{
    StrankaZapoctu& s = *zapocty_;
    for (fv::RadekZapoctu* r : gridMenu() == CRDBGridA32 ? s.zavazky : s.pohledavky)
        fv::OznacRadekZapoctu(*r, vse ? 1 : 0);
    ukazZapocty();
}

// The result can be ignored: ZapisZapocet shows its own messages and keeps the outcome in the
// page's state.
void TFormU13::btnZapisZapocetClick()
{
    ZapisZapocet(1);
}

// Writes the offset of the current firm and returns true only when the service reports it done.
// The checks come first and leave the data alone; after the write, reloading marks and list is an
// extra whose failure no longer changes the result.
bool TFormU13::ZapisZapocet(int druh)
{
    StrankaZapoctu& s = *zapocty_;
    if (!s.aktualni()) {
        ui::ShowMessage(QStringLiteral("Nebyl proveden výpočet nebo je prázdná tabulka !"));
        return false;
    }
    // The firm's rows hold its invoices as they were before its offset paid them.
    if (std::find(s.zapsane.begin(), s.zapsane.end(), s.firma) != s.zapsane.end()) {
        ui::ShowMessage(QStringLiteral("Zápočet již byl zapsán, pro další zápočet proveďte nový výpočet !"));
        return false;
    }
    fv::ZadaniZapisuZapoctu z;
    z.druh = druh;
    z.menaZap = s.v.menaZap;
    z.klicZap = s.v.klicZap;
    // An unreadable text and an impossible date both end as an invalid QDate, so one test covers
    // them.
    z.datZap = format::strToDate(EditZapDatZap->text().trimmed()).value_or(QDate());
    if (!z.datZap.isValid()) {
        s.zapisNeproveden = true;
        ui::ShowMessage(QStringLiteral("Chybně zadané datum zápočtu !"));
        EditZapDatZap->setFocus();
        return false;
    }
    z.cu = TH002.CU;
    z.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    // The current firm's rows: the payables, then the receivables.
    for (const auto* strana : {&s.zavazky, &s.pohledavky})
        for (const fv::RadekZapoctu* r : *strana) z.radky.push_back(*r);
    // The status says done only for a write that was committed.
    LabelStavZap->clear();
    TDotazyOknem dotazy;
    // The service works on the copies in z.radky; the rows on the page are not touched by this
    // call, which is why their marks are read again below.
    const TVysledekUkonu v = fv::ZapisZapocet(DataModule1->pFIBDBData, z, dotazy);
    // A "No" is no refusal: only a write asked for and not done has a message.
    s.zapisNeproveden = !v.hotovo() && !v.zprava.isEmpty();
    if (!v.hotovo()) {
        // An empty message means the user declined, and nothing more is shown.
        if (!v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
        return false;
    }
    zapsanZapocet = true;
    // Bars this firm from a second write until a new calculation clears the list. Other firms of
    // the same calculation can still be written.
    s.zapsane.push_back(s.firma);
    // The marks as the invoices hold them now, for the grids and the offset document.
    std::vector<fv::RadekZapoctu*> radky = s.zavazky;
    // Both sides go into one list of pointers, so what NactiZnaky reads lands directly in the rows
    // the grids show.
    radky.insert(radky.end(), s.pohledavky.begin(), s.pohledavky.end());
    try {
        fv::NactiZnaky(DataModule1->pFIBDBData, radky);
    } catch (const std::exception& e) {
        // Logged and no more: the offset is already written, and returning false would tell the
        // caller otherwise.
        ZapisLog(QStringLiteral("TFormU13.ZapisZapocet: ") + QString::fromUtf8(e.what()));
    }
    // The book's list shows the invoices as they are now, on the same row.
    try {
        // The invoice number is taken before OpenDS1, since reopening loses the position. Without
        // a current row the key stays empty and no search is made.
        const bool naRadku = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0;
        const QString klic = naRadku ? pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")) : QString();
        OpenDS1();
        if (!klic.isEmpty()) pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {klic});
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormU13.ZapisZapocet: ") + QString::fromUtf8(e.what()));
    }
    LabelStavZap->setText(QStringLiteral("Hotovo !"));
    ukazZapocty();
    return true;
}

// Gives a copy of the current firm, its rows and the settings, so the document stays as it is when
// the page calculates again. Before the page is built, or with no firm current, it comes back with
// its defaults, and vypocteno is not set here.
fv::DokladZapoctu TFormU13::DokladZapoctu() const
{
    fv::DokladZapoctu d;
    if (!zapocty_) return d;
    StrankaZapoctu& s = *zapocty_;
    if (!s.aktualni()) return d;
    d.vypocteno = true;
    d.firma = *s.aktualni();
    for (const fv::RadekZapoctu* r : s.zavazky) d.zavazky.push_back(*r);
    for (const fv::RadekZapoctu* r : s.pohledavky) d.pohledavky.push_back(*r);
    d.menaZap = s.v.menaZap;
    // Read from the field as it stands now; an unreadable text gives an invalid date without a
    // message, so the receiver has to expect one.
    d.datZap = format::strToDate(EditZapDatZap->text().trimmed()).value_or(QDate());
    d.zapisNeproveden = s.zapisNeproveden;
    return d;
}
