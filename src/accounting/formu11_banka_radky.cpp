// The lines of the journal's bank tab: the currency and name columns by the
// check boxes, the line colours, a line's rate, the invoice list a line is
// paired from, the split of a loan instalment, the exchange-rate difference
// of a payment and the re-split of a line by its payment advice. The rules
// themselves are in vypispravidla.h and zauctovanivypisu.h.
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include "accounting/formu01.h"
#include "accounting/formu01_parametry.h"
#include "books/seznamknihy.h"
#include "shared/dialogs/statusbar.h"
#include "shared/text/filtryklaves.h"
#include "accounting/formu11.h"
#include "accounting/uhradydeniku.h"
#include "accounting/vypispravidla.h"
#include "accounting/zauctovanivypisu.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "shared/text/texts.h"
#include "documents/denik/zapisdeniku.h"
#include "platform/ui.h"

using namespace denik;

// The state behind DBGrid42. NactiFaktury fills vsechny, and ukazSeznamFaktur derives faktury from
// it. A row number of the grid is an index into faktury, so whoever changes faktury must redraw
// the grid as well.
struct TFormU11::FakturyBanky {
    std::vector<FakturaVypisu> vsechny;   // what the search found
    std::vector<FakturaVypisu> faktury;   // what the list shows (the unpaid ones when the box says so)
    // The kind of the last search, true for received invoices. The list's F7 and the pairing read
    // it from here, since the line's DP may have changed since.
    bool prijate = false;
    bool shift = false;                   // Shift held at the last key of a search field
};

namespace {

// Keys of a widget handed to a function of the window; true when it took the key.
class KlavesyBanky : public QObject {
public:
    KlavesyBanky(QObject* rodic, std::function<bool(QKeyEvent*)> f) : QObject(rodic), f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The type is tested before the cast, so f_ never sees another event. Returning true stops
        // the key from reaching the widget.
        return e->type() == QEvent::KeyPress && f_(static_cast<QKeyEvent*>(e));
    }

private:
    std::function<bool(QKeyEvent*)> f_;
};

// Amounts in the list, the dialog and the messages have two decimals and the separator from the
// settings.
QString castkaBanky(Currency c) { return c.toString(2, format::settings().decimalSeparator); }

// Every field of the current line, to copy it into new lines.
QVariantList radekBanky(const MemTable& t)
{
    QVariantList v;
    // The values are in the order of the field definitions. Whoever writes them back goes by
    // position and must use a table with the same fields.
    for (int i = 0; i < t.fieldCount(); ++i) v << t.FieldByName(t.fieldDef(i).name).AsVariant();
    return v;
}

// Fills a new line from a saved one. RADEK, GUID and ID are left out, because they identify the
// line and the new one must not take them over from its source.
void kopieRadkuBanky(MemTable& t, const QVariantList& v)
{
    for (int i = 0; i < t.fieldCount() && i < v.size(); ++i) {
        const QString& n = t.fieldDef(i).name;
        if (n == QLatin1String("RADEK") || n == QLatin1String("GUID") || n == QLatin1String("ID")) continue;
        t.FieldByName(n).setValue(v.at(i));
    }
}

// The search fields: entering paints a field and enables "Neuhrazené",
// every key remembers the Shift key, Enter moves on, leaving searches.
class PoleHledaniBanky : public QObject {
public:
    PoleHledaniBanky(QObject* rodic, std::function<void(QLineEdit*, QEvent*)> f) : QObject(rodic), f_(std::move(f)) {}
    // Handles QLineEdit objects only and lets other widgets pass. Enter is consumed after the
    // callback has seen it. The other reported events return false, so the edit still takes the
    // key or the focus itself.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* ed = qobject_cast<QLineEdit*>(o);
        if (!ed) return false;
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                f_(ed, e);
                return true;
            }
            if (ed->objectName() == QLatin1String("EditCastka") && !k->text().isEmpty()) {
                QChar c = k->text().at(0);
                FiltrujDesetinne(c);
                // FiltrujDesetinne clears a character that does not belong in an amount. The key
                // is swallowed here before the callback, so it does not change the remembered
                // Shift either.
                if (c.isNull()) return true;
            }
        }
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut || e->type() == QEvent::KeyPress) f_(ed, e);
        return false;
    }

private:
    std::function<void(QLineEdit*, QEvent*)> f_;
};

int posledniRadekBanky(const MemTable& t)
{
    int m = 0;
    const int f = t.fieldIndex(QStringLiteral("RADEK"));
    for (int r = 0; r < t.RecordCount(); ++r) m = std::max(m, t.valueAt(r, f).toInt());
    return m;
}

}   // namespace

// ---------------------------------------------------------------- the check boxes and columns

void TFormU11::postavPanelBanky()
{
    // The panel is built once. If the tab or its grid does not exist yet, the method leaves
    // without setting the flag, and a later call can still build it.
    if (panelBankyHotov_ || !PageControl2 || !TabSheet[3] || !DBGridU052[3]) return;
    panelBankyHotov_ = true;
    QTableView* g = DBGridU052[3];
    // The grid holds every currency and name column; the boxes show them.
    MemTableModel* m = ModelU052[3];
    QStringList sloupce;
    for (int i = 0; i < m->columnCount(); ++i) sloupce << m->fieldName(i);
    for (const QString& p : SloupceMenVypisu())
        if (!sloupce.contains(p)) sloupce << p;
    // The columns already there keep their order and the missing currency and name columns go
    // behind them. NastavSloupceMeny then only hides and shows, without rebuilding the model.
    m->setColumns(sloupce);
    // Runs for every painted cell, so it only reads the shown values of the row. BarvaBunkyVypisu
    // decides the colours, and a colour it leaves out gives an empty QVariant, which keeps the
    // default look.
    m->setCellStyle([this, g, m](int row, const QString& pole, int role) -> QVariant {
        if (role != Qt::ForegroundRole && role != Qt::BackgroundRole) return {};
        const MemTable& t = U052;
        auto hodnota = [&](const char* p) { return t.shownValueAt(row, t.fieldIndex(QLatin1String(p))); };
        RadekBarvyVypisu r;
        r.pu = hodnota("PU").toString().trimmed();
        r.ucetM = hodnota("UCETM").toString();
        r.nazevPUctu = hodnota("NAZEVPUCTU").toString();
        r.nazev1 = hodnota("NAZEV1").toString();
        const QVariant rozdil = hodnota("KCROZDIL");
        // A null difference counts as zero, so a line without a pairing goes through the same
        // colour rules.
        r.kcRozdil = rozdil.isValid() && !rozdil.isNull() ? rozdil.value<Currency>() : Currency();
        r.fakturaM = hodnota("FAKTURAM").toLongLong();
        r.podleSmlouvy = hodnota("PODLESMLOUVY").toInt();
        r.znacka = hodnota("ZNACKA").toInt();
        const QModelIndex c = g->currentIndex();
        // The current cell is matched by row and field name, and only while the grid has the
        // focus.
        const bool vybrana = g->hasFocus() && c.row() == row && m->fieldName(c.column()) == pole;
        const BarvaBunky b = BarvaBunkyVypisu(r, pole, vybrana);
        const std::optional<QColor>& barva = role == Qt::ForegroundRole ? b.text : b.pozadi;
        return barva ? QVariant(*barva) : QVariant();
    });
    // Remembers the line's values at every move of the current cell, for bankaSloupecOpusten to
    // compare. The connection belongs to the present selection model, so giving the grid another
    // model later would lose it.
    connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ulozHodnotySloupce(); });
    // The invoices a line is paired with, under the lines.
    auto* panel = new QWidget(TabSheet[3]);
    panel->setObjectName(QStringLiteral("PanelFakturBanky"));
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    l->addLayout(postavHledaniBanky(panel));
    postavSeznamFakturBanky(panel);
    // DBGrid42 exists only after postavSeznamFakturBanky, so it is added to the layout after that
    // call.
    l->addWidget(DBGrid42);
    panel->setMaximumHeight(222);
    TabSheet[3]->layout()->addWidget(panel);
    // The handlers set up above use fakturyBanky_ without a test. It must be there before the user
    // can reach the search fields or the list.
    fakturyBanky_ = std::make_shared<FakturyBanky>();
}

// The search edits above the invoice list; their row is returned for the panel to add.
QLayout* TFormU11::postavHledaniBanky(QWidget* panel)
{
    auto* hledani = new QHBoxLayout;
    auto* filtr = new PoleHledaniBanky(panel, [this](QLineEdit* ed, QEvent* e) {
        switch (e->type()) {
        case QEvent::FocusIn:
            ed->setStyleSheet(QStringLiteral("background-color: #a6caf0;"));
            // Entering a search field makes the check box usable, and with that its filter takes
            // effect. Until then the list shows paid invoices too.
            CheckBox41->setEnabled(true);
            fakturyBanky_->shift = false;
            break;
        case QEvent::FocusOut:
            ed->setStyleSheet(QString());
            // The search starts on leaving a field that is not blank. Enter does not search by
            // itself: it moves the focus on, and the FocusOut that follows gets here.
            if (!ed->text().trimmed().isEmpty()) HledejPole(ed);
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                ed->nextInFocusChain()->setFocus();
                break;
            }
            // Only the typed characters tell whether the name is asked for exactly.
            if (!k->text().isEmpty() && k->text().at(0).isPrint()) fakturyBanky_->shift = k->modifiers() & Qt::ShiftModifier;
            break;
        }
        default: break;
        }
    });
    auto pole = [&](const char* jmeno, const QString& popis) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(jmeno));
        // One filter object serves all four edits. It tells them apart by the sender it passes to
        // the callback.
        e->installEventFilter(filtr);
        hledani->addWidget(new QLabel(popis, panel));
        hledani->addWidget(e);
        return e;
    };
    EditFaktura = pole("EditFaktura", QStringLiteral("Faktura:"));
    EditVarSym = pole("EditVarSym", QStringLiteral("VarSym:"));
    EditFirma = pole("EditFirma", QStringLiteral("Firma:"));
    EditCastka = pole("EditCastka", QStringLiteral("Částka:"));
    CheckBox41 = new QCheckBox(QStringLiteral("Neuhrazené"), panel);
    CheckBox41->setObjectName(QStringLiteral("CheckBox41"));
    CheckBox41->setChecked(true);
    CheckBox41->setEnabled(false);
    connect(CheckBox41, &QCheckBox::clicked, this, [this] { CheckBox41Click(); });
    hledani->addWidget(CheckBox41);
    btnUkazFaktury = new QPushButton(QStringLiteral("Ukaž faktury F8"), panel);
    btnUkazFaktury->setObjectName(QStringLiteral("btnUkazFaktury"));
    connect(btnUkazFaktury, &QPushButton::clicked, this, [this] { HledejFakturyF8(Qt::NoModifier); });
    hledani->addWidget(btnUkazFaktury);
    return hledani;
}

// The invoice list of the bank page: its keys, its sorting titles and a double click.
void TFormU11::postavSeznamFakturBanky(QWidget* panel)
{
    DBGrid42 = new QTableWidget(panel);
    DBGrid42->setObjectName(QStringLiteral("DBGrid42"));
    DBGrid42->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid42->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid42->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid42->verticalHeader()->hide();
    // The nine columns and their order are repeated in the sort keys below and in the cells
    // ukazSeznamFaktur fills. A change here must be made in all three places.
    DBGrid42->setColumnCount(9);
    DBGrid42->setHorizontalHeaderLabels({QStringLiteral("Var. symbol"), QStringLiteral("Faktura"), QStringLiteral("Firma"),
                                         QStringLiteral("Vystavena"), QStringLiteral("Splatná"), QStringLiteral("Kč celkem"),
                                         QStringLiteral("Zaplaceno"), QStringLiteral("K zaplacení"), QStringLiteral("Měna")});
    // The filter gets Enter, Esc, the search keys and F7 before the table does. Keys it does not
    // name return false and keep their usual effect, such as the arrows.
    DBGrid42->installEventFilter(new KlavesyBanky(DBGrid42, [this](QKeyEvent* k) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            PrevezmiFakturuVypisu();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            DBGridU052[3]->setFocus();
            return true;
        }
        // F3 or Ctrl+F: a new search.
        if ((k->key() == Qt::Key_F3 && k->modifiers() == Qt::NoModifier) || (k->key() == Qt::Key_F && k->modifiers() == Qt::ControlModifier)) {
            for (QLineEdit* e : {EditFaktura, EditVarSym, EditFirma, EditCastka}) e->clear();
            // The new search starts with the filter for unpaid invoices on and the four fields
            // empty, so leaving a blank field starts nothing.
            CheckBox41->setChecked(true);
            CheckBox41->setEnabled(true);
            EditFaktura->setFocus();
            return true;
        }
        if (k->key() == Qt::Key_F7 && !(k->modifiers() & Qt::ShiftModifier)) {
            UkazFakturuF7(true);
            return true;
        }
        return false;
    }));
    // A title sorts what the list shows by its column.
    connect(DBGrid42->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sloupec) {
        std::vector<FakturaVypisu>& f = fakturyBanky_->faktury;
        auto klic = [sloupec](const FakturaVypisu& x) -> QVariant {
            switch (sloupec) {
            case 0: return QVariant::fromValue<qlonglong>(x.varsym);
            case 1: return QVariant::fromValue<qlonglong>(x.faktura);
            case 2: return x.nazev;
            case 3: return x.datVyst;
            case 4: return x.datSplat;
            // Amounts are compared by their raw numbers. As shown text 1000,00 would come before
            // 200,00.
            case 5: return QVariant::fromValue<qlonglong>(x.kcCelk().raw());
            case 6: return QVariant::fromValue<qlonglong>(x.kcZapl.raw());
            case 7: return QVariant::fromValue<qlonglong>(x.kcNezapl().raw());
            default: return x.mena;
            }
        };
        // The stable sort keeps equal rows in their former order. Sorting by due date and then by
        // firm gives each firm's invoices by due date.
        std::stable_sort(f.begin(), f.end(), [&](const FakturaVypisu& a, const FakturaVypisu& b) {
            return QVariant::compare(klic(a), klic(b)) == QPartialOrdering::Less;
        });
        // With -1 the sorted rows stay. Another number would rebuild them from vsechny and undo
        // the sort.
        ukazSeznamFaktur(-1);
    });
    // A double click lists the unpaid invoices of the row's partner.
    connect(DBGrid42, &QTableWidget::cellDoubleClicked, this, [this](int radek, int) {
        if (radek < 0 || radek >= int(fakturyBanky_->faktury.size())) return;
        CheckBox41->setChecked(true);
        CheckBox41->setEnabled(true);
        // The name is copied into the edit before the search replaces the list it comes from.
        // Clearing the Shift mark below keeps an earlier capital letter from changing this search.
        EditFirma->setText(fakturyBanky_->faktury[size_t(radek)].nazev);
        fakturyBanky_->shift = false;
        HledejPole(EditFirma);
    });
}

// Shows or hides the grid's columns by the three boxes. It works from field names, so the order of
// the columns does not matter, and it has to be called after every change of a box made in code.
void TFormU11::NastavSloupceMeny()
{
    QTableView* g = DBGridU052[3];
    if (!g || !CheckBoxCM) return;
    const MenyVypisu s{CheckBoxCM->isChecked(), CheckBoxCM2->isChecked(), CheckBoxNazPU->isChecked()};
    MemTableModel* m = ModelU052[3];
    for (int i = 0; i < m->columnCount(); ++i) g->setColumnHidden(i, !SloupecVypisuViditelny(m->fieldName(i), s));
    // The header's rate and amount in the currency go with the box.
    for (const char* p : {"KURZ", "CM"})
        if (QLineEdit* e = editHlavicky(3, QLatin1String(p))) e->setEnabled(s.ciziMena);
}

void TFormU11::CheckBoxCMClick()
{
    MenyVypisu s{CheckBoxCM->isChecked(), CheckBoxCM2->isChecked(), CheckBoxNazPU->isChecked()};
    // The rule gets the boxes as they are after the click, and whether the statement is in CZK. It
    // may also change the second box, which is written back below and starts no further click.
    s = KlikCiziMena(s, UpravMenu(zapisText(U051, "MENA")) == QLatin1String("CZK"));
    CheckBoxCM2->setChecked(s.menaUhrady);
    NastavSloupceMeny();
}

// The counterpart of CheckBoxCMClick: here the rule may change the foreign-currency box. The
// header's currency plays no part.
void TFormU11::CheckBoxCM2Click()
{
    MenyVypisu s{CheckBoxCM->isChecked(), CheckBoxCM2->isChecked(), CheckBoxNazPU->isChecked()};
    s = KlikMenaUhrady(s);
    CheckBoxCM->setChecked(s.ciziMena);
    NastavSloupceMeny();
}

// Changes only what is shown: the choice is not written back to TU001.
void TFormU11::CheckBoxNazPUClick() { NastavSloupceMeny(); }

// Stores the current VARSYM and FAKTURAM as the values bankaSloupecOpusten compares with. Without
// an active line both are cleared, so nothing of an earlier line is left to compare with.
void TFormU11::ulozHodnotySloupce()
{
    if (!U052.isActive() || U052.IsEmpty()) {
        pametVarsym_.clear();
        pametFakturaM_.clear();
        return;
    }
    pametVarsym_ = zapisText(U052, "VARSYM");
    pametFakturaM_ = zapisText(U052, "FAKTURAM");
}

// Focuses the grid and puts the cursor on the named field of the current line. A field the grid
// does not have moves only the focus.
void TFormU11::vyberSloupecBanky(const QString& pole)
{
    QTableView* g = DBGridU052[3];
    if (!g) return;
    MemTableModel* m = ModelU052[3];
    const int sl = m->columnOf(pole);
    // The line being entered is the grid's row even before it is stored.
    const int r = std::max(0, U052.shownCurrentRow());
    g->setFocus();
    if (sl >= 0) g->setCurrentIndex(m->index(r, sl));
}

// ---------------------------------------------------------------- a line's rate

void TFormU11::NastavKurzRadku()
{
    // A table without lines is skipped only while it is browsed. The first line of a document,
    // still being inserted, gets its rate.
    if (!U052.isActive() || (U052.IsEmpty() && U052.state() == MemTable::State::Browse)) return;
    Currency kurz;
    try {
        QDate datum = U052.FieldByName(QStringLiteral("DATUM")).AsDate();
        if (FormU01) FormU01->NactiKurz(datum, zapisText(U052, "MENA"), kurz);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        kurz = Currency();
    }
    // Only a rate above zero is written. After a failed or empty load the line keeps the rate it
    // had.
    if (kurz > Currency()) {
        if (U052.state() == MemTable::State::Browse) U052.Edit();
        U052.FieldByName(QStringLiteral("KURZ")).setAsCurrency(kurz);
    }
}

// ---------------------------------------------------------------- the invoice list

void TFormU11::NactiFaktury(int rezim, const HledaniFakturVypisu* hledani)
{
    // Searches the invoices for the current line, fills the list and moves the focus to it. Mode 1
    // places the cursor by FAKTURAM, mode 2 by VARSYM, another mode on the first row. Without
    // hledani the number searched for comes from the line.
    postavPanelBanky();
    if (!DBGrid42 || !U052.isActive()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor gives the cursor back on every way out, including the early return for a kind
    // without invoices.
    struct Kurzor {
        ~Kurzor() { QApplication::restoreOverrideCursor(); }
    } kurzor;
    // A line without a kind becomes 01 so that a search is possible. The line has to be in edit or
    // insert before the field is set.
    if (zapisText(U052, "DP").isEmpty()) {
        if (U052.IsEmpty() && U052.state() == MemTable::State::Browse) U052.Append();
        else if (U052.state() == MemTable::State::Browse) U052.Edit();
        U052.FieldByName(QStringLiteral("DP")).setAsString(QStringLiteral("01"));
    }
    const QString pu = tridaUhrady(zapisText(U052, "DP"), QStringLiteral("1"));
    const std::optional<bool> prijate = PrijateFakturyTridy(pu);
    // No value means that the payment class has no invoices to look for. The method ends before PU
    // and the list are touched.
    if (!prijate) return;
    if (U052.state() == MemTable::State::Browse) U052.Edit();
    U052.FieldByName(QStringLiteral("PU")).setAsString(pu);
    HledaniFakturVypisu h;
    if (hledani) h = *hledani;
    // The kind, the mode and the contract data come from the line even when the caller passed a
    // search. Of the caller's search the other fields stay as they came.
    h.prijate = *prijate;
    h.rezim = rezim;
    bool ok = false;
    const QString hodnota = zapisText(U052, rezim == 2 ? "VARSYM" : "FAKTURAM");
    if (!hledani) {
        h.cislo = hodnota.toLongLong(&ok);
        // An empty or non-numeric field searches from number 1.
        if (!ok) h.cislo = 1;
    }
    h.podleSmlouvy = zapisCislo(U052, "PODLESMLOUVY") == 1;
    h.smlouva = zapisText(U052, "VARSYM");
    FakturyBanky& f = *fakturyBanky_;
    f.prijate = h.prijate;
    // Cleared before the load, so that a failed search shows an empty list and not the previous
    // invoices under the new kind.
    f.vsechny.clear();
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        f.vsechny = NactiFakturyVypisu(t, h);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    int radek = 0;
    if (rezim == 1 || rezim == 2) {
        const int64_t cislo = hodnota.toLongLong(&ok);
        // The row is looked up in the same filtered list that ukazSeznamFaktur builds next,
        // otherwise it would point at another invoice. A negative result, nothing near, becomes
        // the first row.
        radek = std::max(0, NejblizsiFakturaVypisu(nezaplaceneBanky(), rezim, ok ? cislo : 1));
    }
    ukazSeznamFaktur(radek);
    DBGrid42->setFocus();
}

// Returns a copy of the found invoices, in the order of the search. The unpaid filter applies only
// when the box is both checked and enabled; a checked but disabled box returns them all.
std::vector<FakturaVypisu> TFormU11::nezaplaceneBanky() const
{
    const FakturyBanky& f = *fakturyBanky_;
    if (!(CheckBox41->isChecked() && CheckBox41->isEnabled())) return f.vsechny;
    std::vector<FakturaVypisu> v;
    for (const FakturaVypisu& x : f.vsechny)
        if (!x.kcNezapl().isZero()) v.push_back(x);
    return v;
}

void TFormU11::ukazSeznamFaktur(int radek)
{
    FakturyBanky& f = *fakturyBanky_;
    // A new list: the search's invoices, the unpaid ones when the box is
    // there to say so; -1 keeps the rows as they are (sorted by a title).
    if (radek != -1) f.faktury = nezaplaceneBanky();
    DBGrid42->setRowCount(int(f.faktury.size()));
    for (int r = 0; r < int(f.faktury.size()); ++r) {
        const FakturaVypisu& x = f.faktury[size_t(r)];
        const QStringList bunky = {QString::number(x.varsym), QString::number(x.faktura), x.nazev,
                                   x.datVyst.toString(QStringLiteral("dd.MM.yyyy")), x.datSplat.toString(QStringLiteral("dd.MM.yyyy")),
                                   castkaBanky(x.kcCelk()), castkaBanky(x.kcZapl), castkaBanky(x.kcNezapl()), x.mena};
        for (int c = 0; c < bunky.size(); ++c) DBGrid42->setItem(r, c, new QTableWidgetItem(bunky.at(c)));
    }
    // The requested row is kept within the list: row 7 of a list of 3 becomes row 2, and -1 after
    // a sort becomes row 0. An empty list sets no current cell, and its position is reported as 0
    // of 0.
    if (!f.faktury.empty()) DBGrid42->setCurrentCell(std::clamp(radek, 0, int(f.faktury.size()) - 1), 0);
    UkazPoziciDetailu(f.faktury.empty() ? 0 : DBGrid42->currentRow() + 1, int(f.faktury.size()));
}

// Filters the result of the last search again without asking the database. The rows return to the
// order of the search, so a sort by title is lost.
void TFormU11::CheckBox41Click()
{
    if (!fakturyBanky_) return;
    fakturyBanky_->faktury = nezaplaceneBanky();
    ukazSeznamFaktur(0);
    DBGrid42->setFocus();
}

// Turns the text of one search edit into a search. HledaniPole reads the text by the number of the
// field, and the result is an error to show, a contract number to resolve first, or a ready search
// for NactiFaktury.
void TFormU11::HledejPole(QLineEdit* e)
{
    const int pole = e == EditFaktura ? 1 : e == EditVarSym ? 2 : e == EditFirma ? 3 : 4;
    PoleHledani p = HledaniPole(pole, e->text(), fakturyBanky_->shift);
    // The Shift mark holds for one search, and is cleared before any of the returns below.
    fakturyBanky_->shift = false;
    if (!p.chyba.isEmpty()) {
        ui::ShowMessage(p.chyba);
        return;
    }
    if (!p.smlouva.isEmpty()) {
        // "+" and a contract number: the invoices of the firm that has it.
        QString firma;
        try {
            db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            firma = FirmaSmlouvy(t, p.smlouva);
        } catch (const std::exception& x) {
            ZapisLog(QString::fromUtf8(x.what()));
        }
        if (firma.isEmpty()) {
            ui::ShowMessage(QStringLiteral("Firma se smlouvou ") + p.smlouva + QStringLiteral(" nebyla nalezena !"));
            return;
        }
        EditFirma->setText(firma);
        // Once the firm is known, the search is built again as one by firm name, not exact. The
        // name in EditFirma shows the user what was searched.
        p = HledaniPole(3, firma, false);
    }
    NactiFaktury(p.hledani.rezim, &p.hledani);
}

// Without modifiers it lists the invoices of the partner of the line's invoice. With Shift or Alt
// it lists the open invoices, and Alt also turns on the search by contract.
void TFormU11::HledejFakturyF8(Qt::KeyboardModifiers m)
{
    if (!porizuje() || !U052.isActive()) return;
    postavPanelBanky();
    const bool shift = m & Qt::ShiftModifier, alt = m & Qt::AltModifier;
    if (!shift && !alt) {
        const QString dp = zapisText(U052, "DP");
        if (dp != QLatin1String("01") && dp != QLatin1String("02")) return;
        const int64_t faktura = zapisCislo(U052, "FAKTURAM");
        // Without an invoice number there is no partner to look for, so the line and the list stay
        // as they are.
        if (faktura <= 0) return;
        QString nazev;
        try {
            nazev = TSluzbaDeniku::NazevPartneraFaktury(dp == QLatin1String("01"), faktura);   // true: the received invoices
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        if (nazev.isEmpty()) return;
        HledaniFakturVypisu h;
        h.hledani = HledaniFakturVypisu::Hledani::Partner;
        h.nazev = nazev;
        h.cislo = faktura;
        NactiFaktury(3, &h);
        return;
    }
    if (U052.IsEmpty() && U052.state() == MemTable::State::Browse) U052.Append();
    else if (U052.state() == MemTable::State::Browse) U052.Edit();
    const QString dp = zapisText(U052, "DP");
    // Kinds 03 and 04 are turned to the invoice kinds, 03 to 01 and 04 to 02, before NactiFaktury
    // derives the payment class from DP.
    if (dp == QLatin1String("03")) U052.FieldByName(QStringLiteral("DP")).setAsString(QStringLiteral("01"));
    else if (dp == QLatin1String("04")) U052.FieldByName(QStringLiteral("DP")).setAsString(QStringLiteral("02"));
    if (alt) U052.FieldByName(QStringLiteral("PODLESMLOUVY")).setAsInteger(1);
    // With the remembered number gone, a filled FAKTURAM counts as changed until
    // ulozHodnotySloupce stores it again.
    pametFakturaM_.clear();
    HledaniFakturVypisu h;
    h.hledani = HledaniFakturVypisu::Hledani::Otevrene;
    NactiFaktury(alt ? 2 : 1, &h);
}

// Finds which invoice a journal line belongs to, as a pair of book and number. An FP or FV line is
// itself the invoice. For BV with DP 01 and fakturaM 1205 the result is FP and 1205. With DP 02,
// or for PP, it is FV with fakturaD. An empty book means no invoice.
std::pair<QString, int64_t> TFormU11::UrciFakturuRadku(const QString& zdroj, const QString& dp, int64_t doklad,
                                                        std::optional<int64_t> fakturaM, int64_t fakturaD)
{
    std::pair<QString, int64_t> v;
    if (zdroj == QLatin1String("FP") || zdroj == QLatin1String("FV")) v = {zdroj, doklad};
    // No value means that the caller's data have no FAKTURAM column, so only the document's own
    // number can be used.
    if (!fakturaM) return v;
    if (zdroj == QLatin1String("BV")) {
        if (dp == QLatin1String("01")) v = {QStringLiteral("FP"), *fakturaM};
        else if (dp == QLatin1String("02")) v = {QStringLiteral("FV"), fakturaD};
    } else if (zdroj == QLatin1String("PP")) {
        v = {QStringLiteral("FV"), fakturaD};
    } else if (zdroj == QLatin1String("PV")) {
        v = {QStringLiteral("FP"), *fakturaM};
    }
    return v;
}

// Opens the invoice of the list's row or of the current line. The list knows its book from the
// last search, a line from its DP, and a line with another DP opens nothing.
void TFormU11::UkazFakturuF7(bool zeSeznamu)
{
    if (zeSeznamu) {
        if (!DBGrid42 || !fakturyBanky_) return;
        const int r = DBGrid42->currentRow();
        if (r < 0 || r >= int(fakturyBanky_->faktury.size())) return;
        UkazFakturu(fakturyBanky_->prijate ? QStringLiteral("FP") : QStringLiteral("FV"), fakturyBanky_->faktury[size_t(r)].faktura);
        return;
    }
    if (!U052.isActive() || U052.IsEmpty()) return;
    const QString dp = zapisText(U052, "DP");
    if (dp == QLatin1String("01")) UkazFakturu(QStringLiteral("FP"), zapisCislo(U052, "FAKTURAM"));
    else if (dp == QLatin1String("02")) UkazFakturu(QStringLiteral("FV"), zapisCislo(U052, "FAKTURAM"));
}

void TFormU11::btnUkazFaClick()
{
    if (PageControl1->currentIndex() == 1) {
        // The detail: as F7 on the grid F7 serves.
        UkazFakturuF7(DBGrid42 && DBGrid42->hasFocus());
        return;
    }
    // The list page needs an open data set standing on a record.
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const QString fm = pFIBDataSet1->FieldText(QStringLiteral("FAKTURAM"));
    const bool maFakturuM = pFIBDataSet1->fieldIndex(QStringLiteral("FAKTURAM")) >= 0;
    const auto [kniha, cislo] =
        UrciFakturuRadku(pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed(), pFIBDataSet1->FieldText(QStringLiteral("DP")).trimmed(),
                         pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).toLongLong(),
                         maFakturuM ? std::optional<int64_t>(fm.toLongLong()) : std::nullopt,
                         pFIBDataSet1->FieldText(QStringLiteral("FAKTURAD")).toLongLong());
    if (!kniha.isEmpty()) UkazFakturu(kniha, cislo);
}

// Pairs the current line with the invoice chosen in the list. SparujRadekVypisu works out the
// values, and this method writes them, keeps them as the remembered ones and moves the cursor to
// what remains to be done.
void TFormU11::PrevezmiFakturuVypisu()
{
    if (!DBGrid42 || !fakturyBanky_ || !U052.isActive() || !porizuje()) return;
    const int radek = DBGrid42->currentRow();
    const FakturyBanky& f = *fakturyBanky_;
    if (radek < 0 || radek >= int(f.faktury.size())) return;
    const FakturaVypisu& x = f.faktury[size_t(radek)];
    const int pu = tridaUhrady(zapisText(U052, "DP"), QStringLiteral("0")).toInt();
    // A line already there keeps its amount and shows its difference against the invoice.
    const bool prepocet = U052.state() != MemTable::State::Insert;
    if (U052.state() == MemTable::State::Browse) {
        if (U052.IsEmpty()) U052.Append();
        else U052.Edit();
    }
    const ParovaniRadku p = SparujRadekVypisu(x, f.prijate, prepocet, zapisKc(U052, "KC"),
                                              RezimTextuParovani(TH002.JU, TU001.JUPoznUhrF, pu, TU001.BaFVTextUhr, TU001.BaFPTextUhr));
    U052.FieldByName(QStringLiteral("VARSYM")).setAsString(p.varsym);
    U052.FieldByName(QStringLiteral("FAKTURAM")).setValue(QVariant::fromValue<qlonglong>(p.fakturaM));
    U052.FieldByName(QStringLiteral("POZNAMKA")).setAsString(p.poznamka);
    U052.FieldByName(QStringLiteral("UCETM")).setAsString(p.ucetM);
    // The amounts are optional: without a value the line keeps its own KC or CM.
    if (p.kc) U052.FieldByName(QStringLiteral("KC")).setAsCurrency(*p.kc);
    if (p.cm) U052.FieldByName(QStringLiteral("CM")).setAsCurrency(*p.cm);
    U052.FieldByName(QStringLiteral("KCNEZAPL")).setAsCurrency(p.kcNezapl);
    U052.FieldByName(QStringLiteral("KCROZDIL")).setAsCurrency(p.kcRozdil);
    U052.FieldByName(QStringLiteral("CMNEZAPL")).setAsCurrency(p.cmNezapl);
    // The paired values become the remembered ones, so leaving VARSYM or FAKTURAM does not start
    // another search for an invoice just chosen.
    ulozHodnotySloupce();
    bool ok = false;
    // With an account such as 321100 the cursor goes to the amount. An empty or non-numeric
    // account sends it to UCETM to be filled in.
    vyberSloupecBanky(p.ucetM.toLongLong(&ok) > 0 && ok ? QStringLiteral("KC") : QStringLiteral("UCETM"));
    // Comes last, because it posts the line and may add others behind it.
    if (zapisText(U052, "DP") == QLatin1String("01")) RozepisSplatku(1);
}

// ---------------------------------------------------------------- loan instalments

void TFormU11::RozepisSplatku(int rezim)
{
    // Splits the payment of a loan invoice into the parts that the global RozepisSplatku returns.
    // The first part rewrites the current line and each further one is appended as a copy. Without
    // instalments the lines stay as they are.
    const int64_t faktura = zapisCislo(U052, "FAKTURAM");
    const Currency zaplaceno = zapisKc(U052, "KC");
    const bool upravovan = U052.state() != MemTable::State::Browse;
    // The line has to be stored before others can be appended. If the checks refuse it, nothing is
    // split and it stays in editing.
    if (upravovan && !U052.Post()) return;
    std::vector<SplatkaUveru> splatky;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        splatky = NactiSplatkyUveru(t, faktura);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (!splatky.empty()) {
        // The line is copied before the first part overwrites it, and so is its text, so each part
        // adds its suffix to the original text and not to that of the part before.
        const QVariantList ulozeny = radekBanky(U052);
        const QString text = zapisText(U052, "POZNAMKA");
        const int puvodni = U052.RecNo();
        int dalsi = posledniRadekBanky(U052);
        bool prvni = true;
        for (const CastSplatky& c : ::RozepisSplatku(splatky, zaplaceno, rezim, TU001.FPUcetZaok.str().trimmed())) {
            if (prvni) {
                U052.Edit();
            } else {
                U052.Append();
                kopieRadkuBanky(U052, ulozeny);
                U052.FieldByName(QStringLiteral("RADEK")).setAsInteger(++dalsi);
            }
            prvni = false;
            if (!c.dp.isEmpty()) U052.FieldByName(QStringLiteral("DP")).setAsString(c.dp);
            U052.FieldByName(QStringLiteral("UCETM")).setAsString(c.ucetM);
            U052.FieldByName(QStringLiteral("KC")).setAsCurrency(c.kc);
            // An empty DP or a zero ID_H047 leaves the value copied from the original line.
            if (c.idH047 != 0) U052.FieldByName(QStringLiteral("ID_H047")).setValue(QVariant::fromValue<qlonglong>(c.idH047));
            U052.FieldByName(QStringLiteral("POZNAMKA")).setAsString((text + c.pripona).left(80));
            // A line the checks refuse is left as it was.
            if (!U052.Post()) U052.Cancel();
        }
        // The appended lines moved the position, so it returns to the line that was split before
        // the sums are counted.
        U052.setRecNo(puvodni);
        PrepocetSouctu();
    }
    // A line that was being edited when the split began is opened again, so the user can go on
    // typing.
    if (upravovan && U052.state() == MemTable::State::Browse && !U052.IsEmpty()) U052.Edit();
}

// ---------------------------------------------------------------- the exchange-rate difference

void TFormU11::btnZapisKRClick()
{
    const QString dp = zapisText(U052, "DP");
    if (dp != QLatin1String("01") && dp != QLatin1String("02")) {
        ui::ShowMessage(QStringLiteral("Nejedná se o úhradu faktury !!!\rKurzový rozdíl nelze zaúčtovat."));
        return;
    }
    ZapisKurzovyRozdil();
    if (DBGridU052[3]) DBGridU052[3]->setFocus();
}

// Shows the difference for confirmation, then sets the payment to the full unpaid amount and puts
// the difference on a line of its own. Both the button and the rule for leaving KC call it.
void TFormU11::ZapisKurzovyRozdil()
{
    if (!U052.isActive() || (U052.IsEmpty() && U052.state() == MemTable::State::Browse)) return;
    const KurzovyRozdil k = SpoctiKurzovyRozdil(zapisKc(U052, "KCNEZAPL"), zapisKc(U052, "KURZ"), zapisKc(U052, "CM"));
    QDialog d(this);
    d.setObjectName(QStringLiteral("FormUDJ"));
    d.setWindowTitle(QStringLiteral("Zaúčtování kurzového rozdílu"));
    auto* f = new QFormLayout(&d);
    auto pole = [&](const char* jmeno, const QString& popis, const QString& hodnota) {
        auto* e = new QLineEdit(hodnota, &d);
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(true);
        f->addRow(popis, e);
    };
    pole("DBEditVarSym", QStringLiteral("Variabilní symbol"), zapisText(U052, "VARSYM"));
    pole("DBEditFaktura", QStringLiteral("Faktura"), zapisText(U052, "FAKTURAM"));
    pole("DBEditText", QStringLiteral("Text"), zapisText(U052, "POZNAMKA"));
    pole("DBEditKcNezapl", QStringLiteral("K zaplacení"), castkaBanky(k.kcNezapl));
    pole("DBEditKcUhrada", QStringLiteral("Uhrazeno"), castkaBanky(k.kcUhrada) + QStringLiteral("   (") + castkaBanky(zapisKc(U052, "CM"))
                                                           + QLatin1Char(' ') + zapisText(U052, "MENA") + QStringLiteral(" × ")
                                                           + zapisKc(U052, "KURZ").toString(4, format::settings().decimalSeparator)
                                                           + QLatin1Char(')'));
    pole("DBEditKurzRozdil", QStringLiteral("Kurzový rozdíl"), castkaBanky(k.rozdil));
    auto* tlacitka = new QDialogButtonBox(&d);
    QPushButton* zapsat = tlacitka->addButton(QStringLiteral("Zapsat kurzový rozdíl"), QDialogButtonBox::AcceptRole);
    zapsat->setObjectName(QStringLiteral("btnZapsatKR"));
    QPushButton* konec = tlacitka->addButton(QStringLiteral("Konec (Esc)"), QDialogButtonBox::RejectRole);
    konec->setObjectName(QStringLiteral("btnKonec"));
    connect(tlacitka, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    f->addRow(tlacitka);
    // Nothing has been written yet, so closing the dialog in another way leaves the lines as they
    // were.
    if (SpustDialog(d) != QDialog::Accepted) return;

    // The payment's values are read now, because after Append or Insert the fields belong to the
    // new line.
    const QString dp = zapisText(U052, "DP"), varsym = zapisText(U052, "VARSYM"), text = zapisText(U052, "POZNAMKA");
    const QVariant faktura = U052.FieldByName(QStringLiteral("FAKTURAM")).AsVariant();
    const QVariant stred = U052.FieldByName(QStringLiteral("STREDM")).AsVariant(), anal = U052.FieldByName(QStringLiteral("ANALM")).AsVariant(),
                   vykon = U052.FieldByName(QStringLiteral("VYKONM")).AsVariant();
    if (U052.state() == MemTable::State::Browse) U052.Edit();
    // The payment line settles the invoice in full. ZAPISKR = 1 marks it as done, and
    // NabidnoutKurzovyRozdil gets the mark the next time KC is left.
    U052.FieldByName(QStringLiteral("KC")).setAsCurrency(k.kcNezapl);
    U052.FieldByName(QStringLiteral("ZAPISKR")).setAsInteger(1);
    if (!U052.Post()) U052.Cancel();
    const bool posledni = U052.RecNo() >= U052.RecordCount();
    const int cislo = posledniRadekBanky(U052) + 1;
    // After the last line there is nothing to move on to, so the new line is appended. Otherwise
    // the position moves one line on and the new line is inserted there.
    if (posledni) {
        U052.Append();
    } else {
        U052.Next();
        U052.Insert();
    }
    // The amount, kinds and account of the new line come from the payment's DP, the difference and
    // the two accounts set in TU001.
    const RadekKurzovehoRozdilu r = RadekRozdilu(dp, k.rozdil, TU001.UcetKR1.str().trimmed(), TU001.UcetKR2.str().trimmed());
    U052.FieldByName(QStringLiteral("RADEK")).setAsInteger(cislo);
    U052.FieldByName(QStringLiteral("VARSYM")).setAsString(varsym);
    U052.FieldByName(QStringLiteral("FAKTURAM")).setValue(faktura);
    U052.FieldByName(QStringLiteral("POZNAMKA")).setAsString((text + QStringLiteral(" kurz.rozdíl")).left(80));
    U052.FieldByName(QStringLiteral("KC")).setAsCurrency(r.kc);
    // The difference exists in crowns only, hence rate 1, CZK and no foreign amount. The rate of 1
    // also protects KC: with another rate, leaving KURZ or CM would compute KC as the rate times
    // zero.
    U052.FieldByName(QStringLiteral("KURZ")).setAsCurrency(Currency::fromInt(1));
    U052.FieldByName(QStringLiteral("CM")).setAsCurrency(Currency());
    U052.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("CZK"));
    U052.FieldByName(QStringLiteral("STREDM")).setValue(stred);
    U052.FieldByName(QStringLiteral("ANALM")).setValue(anal);
    U052.FieldByName(QStringLiteral("VYKONM")).setValue(vykon);
    U052.FieldByName(QStringLiteral("DP")).setAsString(r.dp);
    U052.FieldByName(QStringLiteral("PU")).setAsString(r.pu);
    U052.FieldByName(QStringLiteral("UCETM")).setAsString(r.ucetM);
    if (!U052.Post()) U052.Cancel();
    // The position is kept because the cursor must come back to the new line after the sums are
    // counted.
    const int novy = U052.RecNo();
    PrepocetSouctu();
    if (U052.RecNo() >= U052.RecordCount()) {
        // At the end the entry goes on with a new line.
        U052.Append();
        vyberSloupecBanky(QStringLiteral("DATUM"));
    } else {
        U052.setRecNo(novy);
        vyberSloupecBanky(QStringLiteral("CM"));
    }
}

// ---------------------------------------------------------------- the advice re-split

void TFormU11::btnRozuctAvizoClick()
{
    if (!U052.isActive() || U052.IsEmpty() || !porizuje()) return;
    // An edited line is posted first, so that the amount and number used for the search are the
    // stored ones.
    if (U052.state() != MemTable::State::Browse && !U052.Post()) return;
    const int radek = int(zapisCislo(U052, "RADEK"));
    const int64_t dokl = U051.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    AvizoRadkuVypisu a;
    try {
        a = RozuctujAvizo(U051.FieldByName(QStringLiteral("RADEK")).AsInteger(), dokl, zapisKc(U052, "KC"), radek,
                          U051.FieldByName(QStringLiteral("OBDOBI")).AsInteger(), ParametryVypisu::ZTU001());
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return;
    }
    // Every result except Nalezeno shows its message and ends before a line is touched.
    switch (a.stav) {
    case AvizoRadkuVypisu::Stav::VypisNenalezen:
        ui::ShowMessage(QStringLiteral("Bankovní výpis ") + QString::number(dokl) + QStringLiteral(" nebyl nalezen !"));
        return;
    case AvizoRadkuVypisu::Stav::RadekNenalezen:
        ui::ShowMessage(QStringLiteral("Řádek s obratem ") + castkaBanky(zapisKc(U052, "KC")) + QStringLiteral(" Kč nebyl nalezen !"));
        return;
    case AvizoRadkuVypisu::Stav::BezAviza:
        ui::ShowMessage(QStringLiteral("Řádek bankovního výpisu nemá rozepsané avízo !"));
        return;
    case AvizoRadkuVypisu::Stav::Nalezeno: break;
    }
    // A turnover that differs from the advice total is only announced. The question that follows
    // decides whether to go on.
    if (a.obrat != a.celkem)
        ui::ShowMessage(QStringLiteral("Obrat na řádku výpisu   (") + castkaBanky(a.obrat) + QStringLiteral(") se liší\r")
                        + QStringLiteral("od celkové částky avíza (") + castkaBanky(a.celkem) + QLatin1Char(')'));
    if (!ui::QuestionDefaultNo(QStringLiteral("Opravdu chcete rozúčtovat avízo - ") + castkaBanky(a.celkem) + QStringLiteral(" Kč ?")))
        return;

    U052.DisableControls();
    startPor = true;
    // The destructor ends the bulk run even after an exception. The old record is deleted by then,
    // so the position is found again by its RADEK, and the sums and the cursor follow once
    // startPor is off and the controls are enabled.
    struct Konec {
        TFormU11& w;
        int radek;
        ~Konec()
        {
            w.startPor = false;
            w.U052.Locate(QStringLiteral("RADEK"), radek);
            w.U052.EnableControls();
            w.PrepocetSouctu();
            w.vyberSloupecBanky(QStringLiteral("KC"));
        }
    } konec{*this, radek};
    // The lines after the re-split one, kept to follow its advice lines.
    std::vector<QVariantList> dalsi;
    const int fRadek = U052.fieldIndex(QStringLiteral("RADEK"));
    U052.First();
    while (!U052.Eof()) {
        // RecNo counts from 1 and valueAt from 0, hence the minus one. The line with the number
        // radek itself is not kept, since the advice lines take its place.
        if (U052.valueAt(U052.RecNo() - 1, fRadek).toInt() > radek) dalsi.push_back(radekBanky(U052));
        U052.Next();
    }
    U052.First();
    while (!U052.IsEmpty() && !U052.Eof()) {
        // After a delete the next record becomes the current one, so the position moves on only
        // when a line stays. Moving in both cases would skip lines.
        if (zapisCislo(U052, "RADEK") >= radek) U052.Delete();
        else U052.Next();
    }
    int citac = radek - 1;
    for (const RadekVypisuZauct& r : a.radky) {
        citac = r.radek;
        pridejRadekVypisu(r, dokl);
    }
    for (const QVariantList& v : dalsi) {
        U052.Append();
        // Every field is restored, GUID and ID included, because these are the same lines moved
        // and not copies as in kopieRadkuBanky. Only RADEK is overwritten, so it must be set after
        // the loop.
        for (int i = 0; i < U052.fieldCount() && i < v.size(); ++i) U052.FieldByName(U052.fieldDef(i).name).setValue(v.at(i));
        U052.FieldByName(QStringLiteral("RADEK")).setAsInteger(++citac);
        if (!U052.Post()) U052.Cancel();
    }
}
