// The page "Čárové kódy" of the items book: "Položky" lists the items'
// codes (or their code variants), filtered for missing, present or wrong
// EAN-13 codes and corrected in place with the book's F9; "Alternativní
// čárové kódy" holds the alternative and package codes of all items, edited
// as a whole and written by the book's write.
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/seznamknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "stock/polozky/carkodypolozek.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/forms11_p.h"
#include "stock/sluzby/polozky.h"

namespace {

// The source texts are UTF-8 with Czech letters, so they must not be read as Latin-1.
QString Tk(const char* s) { return QString::fromUtf8(s); }

// Only the code column of the items' list takes typing.
class JenKodDelegate : public QStyledItemDelegate {
public:
    // The model is only borrowed. OtevriCarKody creates a new delegate together with each new
    // model, so the pointer matches the model the grid shows.
    JenKodDelegate(MemTableModel* m, QObject* parent) : QStyledItemDelegate(parent), m_(m) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // Without an editor a cell cannot be typed into, even when carKodyUpravy has made the
        // whole model writable.
        if (m_->fieldName(i.column()).toUpper() != QLatin1String("CARKOD")) return nullptr;
        return QStyledItemDelegate::createEditor(parent, o, i);
    }

private:
    MemTableModel* m_;
};

}   // namespace

// Builds the page once; later calls return at the existing PageControlCK.
void TFormS11::postavCarKody()
{
    if (PageControlCK) return;
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    PageControlCK = new QTabWidget(w);
    PageControlCK->setObjectName(QStringLiteral("PageControlCK"));
    l->addWidget(PageControlCK);

    auto* polozky = new QWidget;
    auto* pl = new QVBoxLayout(polozky);
    auto* horni = new QHBoxLayout;
    auto* skupina = new QGroupBox(Tk("Zobrazit položky"), polozky);
    auto* sl = new QHBoxLayout(skupina);
    const char* volby[] = {"Všechny", "Bez čárového kódu", "Se zadaným kódem", "Chybný kód EAN13"};
    for (int i = 0; i < 4; ++i) {
        rbCK[i] = new QRadioButton(Tk(volby[i]), skupina);
        rbCK[i]->setObjectName(QStringLiteral("rbCK%1").arg(i));
        sl->addWidget(rbCK[i]);
        connect(rbCK[i], &QRadioButton::toggled, this, [this](bool zapnuto) {
            // The signal also comes from the button being switched off, which is ignored. It comes
            // as well from setChecked below, before the grid exists, hence the test of DBGridCK.
            if (!zapnuto || !DBGridCK) return;
            filtrCarKodu();
            if (DBGridCK->isVisible()) DBGridCK->setFocus();
        });
    }
    rbCK[0]->setChecked(true);
    horni->addWidget(skupina);
    CheckBoxVariantyEAN = new QCheckBox(Tk("Varianty EAN"), polozky);
    CheckBoxVariantyEAN->setObjectName(QStringLiteral("CheckBoxVariantyEAN"));
    CheckBoxDuplicityEAN = new QCheckBox(Tk("Duplicity EAN"), polozky);
    CheckBoxDuplicityEAN->setObjectName(QStringLiteral("CheckBoxDuplicityEAN"));
    // Duplicates are looked for among the variants only, so this box waits until the variants are
    // switched on.
    CheckBoxDuplicityEAN->setEnabled(false);
    // The code variants belong to the tyre trade.
    CheckBoxVariantyEAN->setVisible(Volby.ObchodPneu);
    CheckBoxDuplicityEAN->setVisible(Volby.ObchodPneu);
    horni->addWidget(CheckBoxVariantyEAN);
    horni->addWidget(CheckBoxDuplicityEAN);
    horni->addWidget(new QLabel(Tk("Čárový kód"), polozky));
    EditCarKod = new QLineEdit(polozky);
    EditCarKod->setObjectName(QStringLiteral("EditCarKod"));
    horni->addWidget(EditCarKod);
    horni->addStretch();
    pl->addLayout(horni);
    DBGridCK = stock::MrizkaProhlizeni(polozky, "DBGridCK");
    pl->addWidget(DBGridCK, 1);
    PageControlCK->addTab(polozky, Tk("Položky"));

    auto* alt = new QWidget;
    auto* al = new QVBoxLayout(alt);
    DBGridS015 = stock::MrizkaProhlizeni(alt, "DBGridS015");
    al->addWidget(DBGridS015, 1);
    PageControlCK->addTab(alt, Tk("Alternativní čárové kódy"));
    vlozDoStranky(StrCarKody, w);

    connect(CheckBoxVariantyEAN, &QCheckBox::toggled, this, [this](bool zapnuto) {
        // Without variants no search for duplicates may stay on. If it was on, clearing it already
        // reads the codes once through its own signal.
        if (!zapnuto) CheckBoxDuplicityEAN->setChecked(false);
        CheckBoxDuplicityEAN->setEnabled(zapnuto);
        OtevriCarKody();
    });
    connect(CheckBoxDuplicityEAN, &QCheckBox::toggled, this, [this] { OtevriCarKody(); });
    connect(EditCarKod, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The first code that begins with the typed text.
        for (int r = 1; r <= CarKody.RecordCount(); ++r) {
            // Record numbers begin at 1 and rows of the model at 0, so a hit in record 3 selects
            // row 2. An empty text fits the first record.
            CarKody.setRecNo(r);
            if (CarKody.FieldByName(QStringLiteral("CARKOD")).AsString().startsWith(text.trimmed())) {
                if (modelCK_) DBGridCK->setCurrentIndex(modelCK_->index(r - 1, 0));
                return;
            }
        }
    });
    for (QTableView* g : {DBGridCK, DBGridS015}) g->installEventFilter(this);
    connect(PageControlCK, &QTabWidget::currentChanged, this, [this](int s) {
        // The alternative codes are read only when their tab is first opened.
        if (s == 1 && !modelS015_) NactiS015();
    });
    connect(DBGridCK, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // While codes are corrected a double click opens the cell, so it must not lead away to the
        // item.
        if (bF9 || !i.isValid()) return;
        CarKody.setRecNo(i.row() + 1);
        const QString cislo = CarKody.FieldByName(QStringLiteral("CISLO")).AsString();
        PageControl1->setCurrentIndex(StrSeznam);
        pFIBDataSet1->Locate(QStringLiteral("CISLO"), {cislo});
        PageControl1->setCurrentIndex(StrDetail);
    });
}

// The codes are read at the first showing only. The flag is set before the reading, so a failed
// one is not repeated each time the page is shown.
void TFormS11::carKodyUkazany()
{
    postavCarKody();
    if (carKodyNacteny_) return;
    carKodyNacteny_ = true;
    CheckBoxDuplicityEAN->setChecked(false);
    OtevriCarKody();
}

// Reads the codes, remembers them as stored, and gives the grid a new model and delegate. A failed
// reading is logged and the rest still runs.
void TFormS11::OtevriCarKody()
{
    if (!DBGridCK) return;
    const bool varianty = CheckBoxVariantyEAN->isChecked();
    try {
        VCteniFirmy([&](db::Transaction& tr) {
            stock::polozky::NactiCarKody(tr, varianty, CheckBoxDuplicityEAN->isChecked(), Q1orderX, CarKody);
            return 0;
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // The stored codes by item number, both trimmed; zmenyCarKodu finds the corrected ones by
    // comparing with them, so they must be taken before any typing.
    puvodniKody_.clear();
    for (int r = 1; r <= CarKody.RecordCount(); ++r) {
        CarKody.setRecNo(r);
        puvodniKody_.insert(CarKody.FieldByName(QStringLiteral("CISLO")).AsString().trimmed(),
                            CarKody.FieldByName(QStringLiteral("CARKOD")).AsString().trimmed());
    }
    delete modelCK_;
    modelCK_ = new MemTableModel(&CarKody, DBGridCK);
    // Read-only until carKodyUpravy allows typing.
    modelCK_->setReadOnly(true);
    DBGridCK->setModel(modelCK_);
    DBGridCK->setItemDelegate(new JenKodDelegate(modelCK_, DBGridCK));
    // Puts the choice of the radio buttons on the newly read rows as well.
    filtrCarKodu();
}

void TFormS11::filtrCarKodu()
{
    if (!CarKody.isActive()) return;
    int volba = 0;
    for (int i = 0; i < 4; ++i)
        if (rbCK[i]->isChecked()) volba = i;
    // The index of the button is the choice: 0 shows everything and needs no filter, while "Se
    // zadaným kódem" gives 2, which CarKodVyhovuje judges for each code.
    if (volba == 0) CarKody.clearFilter();
    else
        CarKody.setFilter([volba](const MemTable& t) {
            return stock::polozky::CarKodVyhovuje(volba, t.FieldByName(QStringLiteral("CARKOD")).AsString());
        });
    CarKody.First();
}

void TFormS11::NactiS015()
{
    if (!DBGridS015) return;
    try {
        VCteniFirmy([&](db::Transaction& tr) {
            stock::polozky::NactiVsechnyS015(tr, TabS015);
            return 0;
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // The noted deletions belong to the rows just replaced.
    seznamS015.clear();
    delete modelS015_;
    modelS015_ = new MemTableModel(&TabS015, DBGridS015);
    modelS015_->setColumns({QStringLiteral("CK"), QStringLiteral("CARKOD"), QStringLiteral("CISLO"), QStringLiteral("NAZEV"),
                            QStringLiteral("POPIS"), QStringLiteral("POLMJ"), QStringLiteral("POCET"), QStringLiteral("MJ"),
                            QStringLiteral("BALENI")});
    // The tab may be opened for the first time in the middle of correcting, when carKodyUpravy has
    // already run without this model.
    modelS015_->setReadOnly(!bF9);
    DBGridS015->setModel(modelS015_);
    if (TabS015.RecordCount() > 0) DBGridS015->setCurrentIndex(modelS015_->index(0, 0));
    connect(modelS015_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a) {
        // A stored row typed into is changed.
        if (!a.isValid() || a.row() >= TabS015.RecordCount()) return;
        TabS015.setRecNo(a.row() + 1);
        // Only "1" turns into "U"; a new row keeps its "I". The change made here cannot start
        // another round, because the row is no longer "1".
        if (TabS015.FieldByName(QStringLiteral("ZMENA")).AsString() == QLatin1String("1")) {
            TabS015.Edit();
            TabS015.FieldByName(QStringLiteral("ZMENA")).setAsString(QStringLiteral("U"));
            TabS015.Post();
        }
    });
}

// Switches both grids between browsing and correcting. bF9 has to be cleared before a call with
// false, since NactiS015 takes the read-only state of its model from it.
void TFormS11::carKodyUpravy(bool upravy)
{
    if (!PageControlCK) return;
    const auto trigger = upravy ? (QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked)
                                : QAbstractItemView::NoEditTriggers;
    // Either model may be missing, as each is created with the first reading of its tab.
    if (modelCK_) modelCK_->setReadOnly(!upravy);
    if (modelS015_) modelS015_->setReadOnly(!upravy);
    for (QTableView* g : {DBGridCK, DBGridS015}) {
        g->setEditTriggers(trigger);
        g->setSelectionBehavior(upravy ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    }
    if (upravy) {
        (PageControlCK->currentIndex() == 1 ? DBGridS015 : DBGridCK)->setFocus();
        return;
    }
    // Back to browsing: what is stored now.
    OtevriCarKody();
    // Read again only if the tab has been opened before; otherwise its first opening will do it.
    if (modelS015_) NactiS015();
}

// Returns the item number and new code of each row that differs from the stored state. The method
// is const, yet it moves through the table and lifts its filter, and so restores both at the end.
QList<QPair<QString, QString>> TFormS11::zmenyCarKodu() const
{
    QList<QPair<QString, QString>> z;
    auto& t = const_cast<MemTable&>(CarKody);
    if (!t.isActive() || CheckBoxVariantyEAN->isChecked()) return z;   // the variants are not written here
    // A code still being typed is posted, so that it counts too.
    if (t.state() != MemTable::State::Browse) t.Post();
    const int kde = t.RecNo();
    // A corrected row may no longer pass the filter: with "Bez čárového kódu" chosen, an item
    // leaves the list as soon as it gets a code. All rows must therefore be gone through.
    t.clearFilter();
    for (t.First(); !t.Eof(); t.Next()) {
        const QString cislo = t.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
        QString kod = t.FieldByName(QStringLiteral("CARKOD")).AsString().trimmed();
        // An emptied code differs from the stored one too and is returned as a change.
        if (kod == puvodniKody_.value(cislo)) continue;
        // With the check of EAN-13 codes the corrected code gets its check digit.
        if (TS001.KontrEAN13 == 1) stock::KontrolaEAN13(kod);
        // Only the returned code carries the adjusted digits; the row in the table keeps what was
        // typed.
        z.append({cislo, kod});
    }
    const_cast<TFormS11*>(this)->filtrCarKodu();
    // filtrCarKodu goes to the first row, so the earlier position is set again, if the filtered
    // list still reaches that far.
    if (kde > 0 && kde <= t.RecordCount()) t.setRecNo(kde);
    return z;
}

// True means that the key is used up here and does not reach the grid.
bool TFormS11::klavesaCarKodu(QObject* o, QKeyEvent* k)
{
    if (o == DBGridCK) {
        // The list of codes takes corrections only: no rows added or deleted.
        return (k->key() == Qt::Key_Insert || k->key() == Qt::Key_Delete) && k->modifiers() == Qt::NoModifier;
    }
    if (o != DBGridS015 || k->modifiers() != Qt::NoModifier) return false;
    const bool upravy = bF9 && modelS015_ && !modelS015_->isReadOnly();
    if (k->key() == Qt::Key_Insert) {
        // Outside correcting the key is swallowed without any effect, and so is Delete below.
        if (!upravy) return true;
        if (TabS015.state() != MemTable::State::Browse) TabS015.Post();
        TabS015.Append();
        // ID 0 and "I" mark a row the database does not have yet. It is posted at once, so typing
        // into it later finds "I" and leaves it so.
        TabS015.FieldByName(QStringLiteral("ID")).setAsInteger(0);
        TabS015.FieldByName(QStringLiteral("ZMENA")).setAsString(QStringLiteral("I"));
        TabS015.Post();
        DBGridS015->setCurrentIndex(modelS015_->index(TabS015.RecordCount() - 1, 0));
        return true;
    }
    if (k->key() == Qt::Key_Delete) {
        if (!upravy || TabS015.RecordCount() == 0) return true;
        const QModelIndex i = DBGridS015->currentIndex();
        if (i.isValid()) TabS015.setRecNo(i.row() + 1);
        const qint64 id = TabS015.FieldByName(QStringLiteral("ID")).AsInteger();
        // The ID is read before the row goes. A stored row, say 57, is noted for deletion; a new
        // one with 0 simply disappears.
        if (id > 0) seznamS015 << id;
        TabS015.Delete();
        return true;
    }
    return false;
}
