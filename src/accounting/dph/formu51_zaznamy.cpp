// The tab "Záznamní povinnost" of the VAT window: the records of purchases
// and sales of the period range, their document sums, the filters of a VAT
// that fits no rate or of a deduction cut by the coefficient, and the search
// by VAT type. The work is the service's (accounting/dph/zaznamydph.h).
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTabWidget>
#include <QVBoxLayout>
#include "accounting/dph/formu51.h"
#include "accounting/dph/zaznamydph.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"
#include "shared/text/texts.h"

namespace {

// The Czech captions are UTF-8 in the source, so they are decoded as such; read as Latin-1 their
// accented letters would break up.
QString txtZ(const char* t) { return QString::fromUtf8(t); }

// The grid comes without a model: strankaZaznamu sets one once the widgets stand. Selection goes
// by whole rows because a row is one record.
QTableView* mrizkaZ(QWidget* rodic, const char* jmeno)
{
    auto* g = new QTableView(rodic);
    g->setObjectName(QLatin1String(jmeno));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->setVisible(false);
    return g;
}

// Only creates and places the box. What checking it does is connected in propojZaznamy or read in
// vypocetZaznamu, so a new box needs a line there too.
QCheckBox* boxZ(QWidget* rodic, QGridLayout* l, const char* jmeno, const char* text, int radek, int sloupec)
{
    auto* b = new QCheckBox(txtZ(text), rodic);
    b->setObjectName(QLatin1String(jmeno));
    l->addWidget(b, radek, sloupec);
    return b;
}

} // namespace

// Builds the page in an order that matters: table fields, widgets, models, and the connections
// last. The page is returned without a parent, so the caller has to put it into a widget that will
// own it.
QWidget* TFormU51::strankaZaznamu()
{
    auto* s = new QWidget;
    s->setObjectName(QStringLiteral("TabSheetZaznamy"));
    auto* l = new QVBoxLayout(s);
    PageControl12 = new QTabWidget(s);
    PageControl12->setObjectName(QStringLiteral("PageControl12"));
    l->addWidget(PageControl12);
    // Only the two tables of single records are defined here; the sums and the search hits are
    // filled from them later, by SectiZaznamy and HledejPodleTypu.
    for (MemTable* t : {&U071, &U072}) dph::DefinujZaznamy(*t);

    auto* nakupy = new QWidget;
    auto* ln = new QVBoxLayout(nakupy);
    auto* gn = new QGridLayout;
    ln->addLayout(gn);
    CheckBox211 = boxZ(nakupy, gn, "CheckBox211", "Doklady s jinou sazbou ve snížené sazbě ", 0, 0);
    CheckBox212 = boxZ(nakupy, gn, "CheckBox212", "Doklady s jinou sazbou v základní sazbě", 1, 0);
    CheckBox215 = boxZ(nakupy, gn, "CheckBox215", "Doklady s uplatněným krátícím koeficientem", 2, 0);
    CheckBox213 = boxZ(nakupy, gn, "CheckBox213", "Doklady pro SK v EUR", 0, 1);
    CheckBoxSumNak = boxZ(nakupy, gn, "CheckBoxSumNak", "Jen součty dokladů", 1, 1);
    CheckBox214 = boxZ(nakupy, gn, "CheckBox214", "Stránkovat skupiny", 2, 1);
    CheckBoxZPCM = boxZ(nakupy, gn, "CheckBoxZPCM", "Záznamní povinnost v cizí měně", 0, 2);
    DBEditZPCM = new QLineEdit(nakupy);
    DBEditZPCM->setObjectName(QStringLiteral("DBEditZPCM"));
    DBEditZPCM->setMaximumWidth(60);
    gn->addWidget(DBEditZPCM, 0, 3);
    CRDBGrid21 = mrizkaZ(nakupy, "CRDBGrid21");
    ln->addWidget(CRDBGrid21, 1);
    PageControl12->addTab(nakupy, txtZ("Přehled nákupů"));

    auto* prodeje = new QWidget;
    auto* lp = new QVBoxLayout(prodeje);
    auto* gp = new QGridLayout;
    lp->addLayout(gp);
    CheckBox221 = boxZ(prodeje, gp, "CheckBox221", "Doklady s jinou sazbou ve snížené sazbě", 0, 0);
    CheckBox222 = boxZ(prodeje, gp, "CheckBox222", "Doklady s jinou sazbou v základní sazbě", 1, 0);
    CheckBoxSumPro = boxZ(prodeje, gp, "CheckBoxSumPro", "Jen součty dokladů", 0, 1);
    CheckBox224 = boxZ(prodeje, gp, "CheckBox224", "Stránkovat skupiny", 1, 1);
    CRDBGrid22 = mrizkaZ(prodeje, "CRDBGrid22");
    lp->addWidget(CRDBGrid22, 1);
    PageControl12->addTab(prodeje, txtZ("Přehled prodejů"));

    auto* hledani = new QWidget;
    auto* lh = new QVBoxLayout(hledani);
    auto* hh = new QHBoxLayout;
    lh->addLayout(hh);
    hh->addWidget(new QLabel(txtZ("Typ DPH (od-do):"), hledani));
    DBEdit3 = new QLineEdit(hledani);
    DBEdit3->setObjectName(QStringLiteral("DBEdit3"));
    DBEdit4 = new QLineEdit(hledani);
    DBEdit4->setObjectName(QStringLiteral("DBEdit4"));
    // Enter moves along the focus chain, from the lower bound to the upper one and on to the
    // search button, so the range can be typed without the mouse.
    for (QLineEdit* e : {DBEdit3, DBEdit4}) {
        e->setMaxLength(3);
        e->setMaximumWidth(50);
        hh->addWidget(e);
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    }
    btnVyhledatDoklady = new QPushButton(txtZ("Vyhledat doklady"), hledani);
    btnVyhledatDoklady->setObjectName(QStringLiteral("btnVyhledatDoklady"));
    connect(btnVyhledatDoklady, &QPushButton::clicked, this, [this] { btnVyhledatDokladyClick(); });
    hh->addWidget(btnVyhledatDoklady);
    hh->addStretch(1);
    CRDBGrid23 = mrizkaZ(hledani, "CRDBGrid23");
    lh->addWidget(CRDBGrid23, 1);
    PageControl12->addTab(hledani, txtZ("Podle kódu DPH"));

    // All five models belong to the window and live as long as it does, so the sum boxes can swap
    // them in a grid back and forth without creating or deleting any.
    model071_ = new MemTableModel(&U071, this);
    model072_ = new MemTableModel(&U072, this);
    model171_ = new MemTableModel(&U171, this);
    model172_ = new MemTableModel(&U172, this);
    model073_ = new MemTableModel(&U073, this);
    for (MemTableModel* m : {model071_, model072_, model171_, model172_, model073_}) m->setReadOnly(true);
    CRDBGrid21->setModel(model071_);
    CRDBGrid22->setModel(model072_);
    CRDBGrid23->setModel(model073_);
    // Must follow the creation of the boxes and grids: the filter connections copy the box
    // pointers as they are at the time of the call.
    propojZaznamy();
    return s;
}

void TFormU51::propojZaznamy()
{
    // the filters of the records: a box checked unchecks the others of its table
    const auto filtr = [this](QCheckBox* b, MemTable* t, std::vector<QCheckBox*> ostatni, std::function<bool(const MemTable&)> f) {
        // The other boxes are unchecked first on purpose. Each one that was checked runs this same
        // handler at once with ano false and switches the table's filter off. With CheckBox211 on,
        // checking CheckBox212 therefore turns the filter off through 211 and then sets and turns
        // on its own; in the reverse order the table would end up unfiltered.
        connect(b, &QCheckBox::toggled, this, [this, b, t, ostatni, f](bool ano) {
            if (ano)
                for (QCheckBox* o : ostatni) o->setChecked(false);
            if (ano) t->setFilter(f);
            t->setFiltered(ano && b->isChecked());
        });
    };
    // Makes a filter for one flag field that keeps the records holding "A" in it. Capturing the
    // bare pointer is enough because the callers pass string literals, which last for the whole
    // run.
    const auto jina = [](const char* pole) {
        return [pole](const MemTable& t) { return t.TextPole(QLatin1String(pole)) == QLatin1String("A"); };
    };
    filtr(CheckBox211, &U071, {CheckBox212, CheckBox215}, jina("JinaSazba1"));
    filtr(CheckBox212, &U071, {CheckBox211, CheckBox215}, jina("JinaSazba2"));
    filtr(CheckBox215, &U071, {CheckBox211, CheckBox212},
          [](const MemTable& t) { return t.TextPole(QStringLiteral("KraticiKoef")) == QLatin1String("1"); });
    filtr(CheckBox221, &U072, {CheckBox222}, jina("JinaSazba1"));
    filtr(CheckBox222, &U072, {CheckBox221}, jina("JinaSazba2"));
    // The new model brings its own columns, so the layout is applied again after the swap. The
    // focus moves only when this tab is in front; otherwise it would be pulled to a hidden grid.
    connect(CheckBoxSumNak, &QCheckBox::toggled, this, [this](bool ano) {
        CRDBGrid21->setModel(ano ? model171_ : model071_);
        rozvrhniZaznamy();
        if (PageControl12->currentIndex() == 0) CRDBGrid21->setFocus();
    });
    connect(CheckBoxSumPro, &QCheckBox::toggled, this, [this](bool ano) {
        CRDBGrid22->setModel(ano ? model172_ : model072_);
        rozvrhniZaznamy();
        if (PageControl12->currentIndex() == 1) CRDBGrid22->setFocus();
    });
    // Records in a currency and the Slovak variant in EUR exclude each other: CheckBox213 is
    // cleared and locked while this box is on, so vypocetZaznamu does not get both modes from the
    // boxes.
    connect(CheckBoxZPCM, &QCheckBox::toggled, this, [this](bool ano) {
        CheckBox213->setChecked(false);
        CheckBox213->setEnabled(!ano);
        // the next computation fills them in the mode chosen
        for (MemTable* t : {&U071, &U072})
            if (t->isActive()) t->EmptyTable();
    });
    // The computation reads the currency from U004, not from this box, so a typed code counts only
    // once editing has finished by Enter or by leaving the box.
    connect(DBEditZPCM, &QLineEdit::editingFinished, this, [this] { nastav(QStringLiteral("Mena"), DBEditZPCM->text().trimmed()); });
    // The search tab opens on its hits if there are some, otherwise on the first box of the range.
    // The cast gives both branches of the choice one pointer type.
    connect(PageControl12, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 2) (U073.isActive() && !U073.IsEmpty() ? static_cast<QWidget*>(CRDBGrid23) : DBEdit3)->setFocus();
    });
    // the page per group is the print's; here the box only hands the focus back to its grid
    connect(CheckBox214, &QCheckBox::toggled, this, [this] {
        if (PageControl12->currentIndex() == 0) CRDBGrid21->setFocus();
    });
    connect(CheckBox224, &QCheckBox::toggled, this, [this] {
        if (PageControl12->currentIndex() == 1) CRDBGrid22->setFocus();
    });
    // The search grid is left out, so its arrows keep moving between cells; klavesaZaznamu turns
    // it down as well.
    for (QTableView* g : {CRDBGrid21, CRDBGrid22}) g->installEventFilter(this);
}

// Pairs each grid with the table it shows now and lays out its columns. The choice by the sum
// boxes must agree with the model set in their handlers, because the layout gets the grid's model
// and the table side by side. Tables not yet open are skipped, so the call does no harm before the
// first computation.
void TFormU51::rozvrhniZaznamy()
{
    const std::pair<QTableView*, MemTable*> mrizky[] = {
        {CRDBGrid21, CheckBoxSumNak->isChecked() ? &U171 : &U071},
        {CRDBGrid22, CheckBoxSumPro->isChecked() ? &U172 : &U072},
        {CRDBGrid23, &U073},
    };
    for (const auto& [g, t] : mrizky) {
        if (!t->isActive()) continue;
        NastavFormatyPoli(*t);
        RozvrhniMrizku(g, static_cast<MemTableModel*>(g->model()), *t, QStringLiteral("U051"), QStringLiteral("U071"), QStringLiteral("A"));
    }
}

// Returns true when the key has been used up, so that the grid does not handle it too; false
// leaves other keys and other widgets to their usual course.
bool TFormU51::klavesaZaznamu(QObject* o, QKeyEvent* k)
{
    // the arrows scroll the records sideways instead of moving between cells
    auto* g = qobject_cast<QTableView*>(o);
    if (!g || (g != CRDBGrid21 && g != CRDBGrid22)) return false;
    if (k->key() != Qt::Key_Left && k->key() != Qt::Key_Right) return false;
    QScrollBar* b = g->horizontalScrollBar();
    if (k->key() == Qt::Key_Left) b->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else b->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    return true;
}

// From 2009 on a return may span a range of periods, given by its first and last one.
void TFormU51::VypocetPrehledu2009(int obdobi1, int obdobi2) { vypocetZaznamu(obdobi1, obdobi2, false); }

// The older years take one period as text, which serves as both ends of the range: "200805" gives
// 200805 to 200805. Text that is no number becomes 0.
void TFormU51::VypocetPrehledu(const QString& obdobi) { vypocetZaznamu(obdobi.toInt(), obdobi.toInt(), true); }

// Fills U071 and U072 for the range, sums them into U171 and U172 and shows the purchases. A
// caller learns of success only from vypPrehledu: a refused choice and an error both return early
// after their own message.
void TFormU51::vypocetZaznamu(int obdobi1, int obdobi2, bool stary)
{
    dph::VolbyZaznamu v;
    v.obdobi1 = obdobi1;
    v.obdobi2 = obdobi2;
    v.stary = stary;
    // those years knew no records in a currency nor the Slovak variant
    v.ciziMena = !stary && CheckBoxZPCM->isChecked();
    v.mena = UpravMenu(U004.FieldByName(QStringLiteral("Mena")).AsString());
    v.slovensko = !stary && CheckBox213->isChecked();
    v.stredZHlavy = TU001.FPStred.str().trimmed() == QLatin1String("1");
    v.sazby = S003;
    // An empty text means the choices are in order. The check stands before anything is changed,
    // so a refusal leaves the records, filters and tabs as they were.
    if (const QString z = dph::KontrolaVolebZaznamu(v); !z.isEmpty()) return ui::ShowMessage(z);
    PageControl1->setCurrentIndex(1);
    // Unchecking runs the handlers from propojZaznamy, which switch the filters of both tables off
    // before new records come in.
    if (!stary)
        for (QCheckBox* b : {CheckBox211, CheckBox212, CheckBox215, CheckBox221, CheckBox222}) b->setChecked(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool hotovo = false;
    try {
        // The transaction lives inside the try block, so it is already gone when the catch part
        // shows its message and does not stay open behind the box.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        dph::VypocetZaznamu(tr, v, U071, U072, [this](const QString& t) {
            UkazStav1(t);
            // Lets the status text repaint during a long run. User input is held back, so a click
            // cannot start a second computation over the same tables.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        // The sums are taken from the finished records, so they have to come after the whole
        // computation.
        dph::SectiZaznamy(U071, U171);
        dph::SectiZaznamy(U072, U172);
        hotovo = true;
    } catch (const std::exception& e) {
        // Override cursors are stacked, so each way out needs one restore; here it comes before
        // the error box, which would otherwise appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        UkazStav1(QString());
        // what was computed before the error stays shown; the records count as not computed
        rozvrhniZaznamy();
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    QApplication::restoreOverrideCursor();
    vypPrehledu = hotovo;
    // the per-centre overview is made again from the records now shown
    U078.Close();
    PageControl12->setCurrentIndex(0);
    // Records and sums get the same order by sign, book and document, and start at the first row.
    for (MemTable* t : {&U071, &U072, &U171, &U172}) {
        t->setIndexFieldNames(QStringLiteral("ZNAK;KNIHA;DOKLAD"));
        t->First();
    }
    rozvrhniZaznamy();
    CRDBGrid21->setFocus();
    UkazStav1(txtZ("Výpočet přehledu DPH proveden !"));
}

// Searches the computed records, not the database; if there are none yet, it computes them first
// for the period in U004.
void TFormU51::btnVyhledatDokladyClick()
{
    dph::RozsahTypu r;
    // The range r may be used only after an empty answer; a bad bound ends here, before it gets
    // into U004.
    if (const QString z = dph::CtiRozsahTypu(DBEdit3->text(), DBEdit4->text(), r); !z.isEmpty()) return ui::ShowMessage(z);
    nastav(QStringLiteral("TypDPH1"), DBEdit3->text().trimmed());
    nastav(QStringLiteral("TypDPH2"), DBEdit4->text().trimmed());
    if (!vypPrehledu) {
        const int obdobi = U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger();
        if (rokDPH >= 2009) VypocetPrehledu2009(obdobi, U004.FieldByName(QStringLiteral("ObdobiDPH2")).AsInteger());
        else VypocetPrehledu(QString::number(obdobi));
        // Still unset means the computation was refused or failed. The user has been told already,
        // so the search ends quietly.
        if (!vypPrehledu) return;
    }
    const int n = dph::HledejPodleTypu(U071, U072, r, U073);
    rozvrhniZaznamy();
    PageControl12->setCurrentIndex(2);
    if (n == 0) ui::ShowMessage(dph::TextNenalezeno());
    else CRDBGrid23->setFocus();
}
