// The pages "Slevy" and "Evidenční čísla" of the book of stock documents:
// the sale lines sold below their list price with the discount in percent and
// money, and the serial numbers of the stock document lines with the print of
// a number's document. Both only read; the data work is in slevy.cpp.
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/forms01.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/knihadokladu/slevy.h"
#include "stock/tisk/tiskdokl.h"
#include "stock/tisk/tiskfakt.h"

using namespace stock::knihadokladu;

// State behind the two pages, created by postavSlevy and reached by the methods through slevy_.
// The tables are held by value and their addresses go to the models, so this object has to stay in
// place for as long as the models are in use.
struct TFormS13::StavSlev {
    MemTable slevy{QStringLiteral("SLEVY")};
    MemTable evidCisla{QStringLiteral("S023")};
    MemTableModel* modelSlev = nullptr;
    MemTableModel* modelEvid = nullptr;
    // While these two flags are true, TabSheet3Show and TabSheet4Show fill in their defaults and
    // then clear them, so returning to a page keeps what the user has set there.
    bool poprveSlevy = true;
    bool poprveEvid = true;
    // Set by btnVypocetSlevClick once the selection has passed its check. It decides where
    // TabSheet3Show puts the focus, and slevyVypocteny reports it.
    bool vypocteno = false;
};

// Uses slevy_ without a test, so postavSlevy has to run first; the same holds for
// tabulkaEvidCisel.
MemTable& TFormS13::tabulkaSlev() const
{
    return slevy_->slevy;
}

MemTable& TFormS13::tabulkaEvidCisel() const
{
    return slevy_->evidCisla;
}

namespace forms13_slevy {

// Handed to setColumns for the discount grid. The names have to agree with the fields that
// DefinujTabulkuSlev creates, so a field renamed there must be renamed here too.
const QStringList sloupceSlev{QStringLiteral("DOKLAD"), QStringLiteral("DATUM"), QStringLiteral("DP"),
                              QStringLiteral("NAZEVDO"), QStringLiteral("SKLAD"), QStringLiteral("CISLO"),
                              QStringLiteral("NAZEV"), QStringLiteral("POPIS"), QStringLiteral("MJ"),
                              QStringLiteral("MNOZ"), QStringLiteral("CENAJEDN"), QStringLiteral("PRODCENA"),
                              QStringLiteral("SLEVAPROC"), QStringLiteral("SLEVAKC"), QStringLiteral("UZIVATEL")};
// Handed to setColumns after a successful reading in RadioGroupA61Click, not while the page is
// being built.
const QStringList sloupceEvid{QStringLiteral("CISLO"), QStringLiteral("NAZEV"), QStringLiteral("EVCISLO"),
                              QStringLiteral("DP"), QStringLiteral("DOKLAD"), QStringLiteral("DATPOH"),
                              QStringLiteral("SKLAD"), QStringLiteral("MNOZ"), QStringLiteral("MJ"),
                              QStringLiteral("NAZEVDO"), QStringLiteral("ZARLIST"), QStringLiteral("DATZAR"),
                              QStringLiteral("POPIS")};

// Enter in a field of a selection moves to the next one; in the serial
// number grid Left and Right scroll the columns instead of moving the cell.
class KlavesyStranky : public QObject {
public:
    // The grid may be null, as on the discount page: no watched object equals it then, so the
    // arrow branch is never taken and Enter moves on from each filtered widget. The parent owns
    // the filter and deletes it.
    KlavesyStranky(QObject* parent, QTableView* mrizka) : QObject(parent), mrizka_(mrizka) {}
    // Returning true swallows the key and returning false lets the widget handle it as usual, so a
    // key not named here keeps its normal effect.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Arrows pressed with Shift, Ctrl or Alt fail this test and reach the grid unchanged.
        if (o == mrizka_ && k->modifiers() == Qt::NoModifier &&
            (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right)) {
            QScrollBar* s = mrizka_->horizontalScrollBar();
            s->setValue(s->value() + (k->key() == Qt::Key_Right ? 1 : -1) * mrizka_->horizontalHeader()->defaultSectionSize());
            return true;
        }
        // Enter pressed in the grid itself is left to the grid. In a field it is swallowed, so a
        // QLineEdit does not see it and emits editingFinished because it loses the focus; the
        // filter on the serial number page depends on that.
        if (o != mrizka_ && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            if (auto* w = qobject_cast<QWidget*>(o)) w->nextInFocusChain()->setFocus(Qt::TabFocusReason);
            return true;
        }
        return false;
    }

private:
    QTableView* mrizka_;
};

} // namespace forms13_slevy

// "Slevy": the selection, the evaluation and the table of discounts.
void TFormS13::postavStrankuSlev()
{
    using namespace forms13_slevy;
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* v = new QVBoxLayout(TabSheet3);
    auto* horni = new QHBoxLayout;
    v->addLayout(horni);
    auto* vyber = new QGridLayout;
    horni->addLayout(vyber);
    DateA5Datum1 = new QDateEdit(TabSheet3);
    DateA5Datum2 = new QDateEdit(TabSheet3);
    for (QDateEdit* d : {DateA5Datum1, DateA5Datum2}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
    }
    EditA5Sklad1 = new QLineEdit(TabSheet3);
    EditA5Sklad2 = new QLineEdit(TabSheet3);
    EditA5Dp1 = new QLineEdit(TabSheet3);
    EditA5Dp2 = new QLineEdit(TabSheet3);
    // Only digits are typed into the ranges; what arrives otherwise (pasted) is checked before the reading.
    for (QLineEdit* e : {EditA5Sklad1, EditA5Sklad2}) e->setMaxLength(5);
    for (QLineEdit* e : {EditA5Dp1, EditA5Dp2}) e->setMaxLength(2);
    int r = 0;
    // Adds one from-to row to the selection. The row number r is captured by reference and grows
    // with each call, so the order of the calls is the order on screen: Datum lands in row 0,
    // Sklad in row 1 and Druh pohybu in row 2.
    auto pridej = [&](const QString& text, QWidget* a, QWidget* b, const char* ja, const char* jb) {
        a->setObjectName(QString::fromLatin1(ja));
        b->setObjectName(QString::fromLatin1(jb));
        vyber->addWidget(new QLabel(text, TabSheet3), r, 0);
        vyber->addWidget(a, r, 1);
        vyber->addWidget(new QLabel(QStringLiteral("až"), TabSheet3), r, 2);
        vyber->addWidget(b, r, 3);
        ++r;
    };
    pridej(QStringLiteral("Datum"), DateA5Datum1, DateA5Datum2, "DateA5Datum1", "DateA5Datum2");
    pridej(QStringLiteral("Sklad"), EditA5Sklad1, EditA5Sklad2, "EditA5Sklad1", "EditA5Sklad2");
    pridej(QStringLiteral("Druh pohybu"), EditA5Dp1, EditA5Dp2, "EditA5Dp1", "EditA5Dp2");

    auto* vyhodnotit = new QGroupBox(QStringLiteral("Vyhodnotit"), TabSheet3);
    vyhodnotit->setObjectName(QStringLiteral("RadioGroupA51"));
    auto* vl = new QVBoxLayout(vyhodnotit);
    RadioGroupA51 = new QButtonGroup(vyhodnotit);
    const char* polozky[] = {"Ceny bez DPH", "Ceny včetně DPH"};
    for (int i = 0; i < 2; ++i) {
        // The captions are plain char arrays with Czech letters, so they need fromUtf8; fromLatin1
        // would garble them. The index becomes the button id, which btnVypocetSlevClick passes to
        // the calculation as 0 or 1.
        auto* rb = new QRadioButton(QString::fromUtf8(polozky[i]), vyhodnotit);
        rb->setObjectName(QStringLiteral("RadioGroupA51_%1").arg(i));
        RadioGroupA51->addButton(rb, i);
        vl->addWidget(rb);
    }
    RadioGroupA51->button(0)->setChecked(true);
    horni->addWidget(vyhodnotit);
    auto* pravy = new QVBoxLayout;
    horni->addLayout(pravy);
    LabelA51 = new QLabel(TabSheet3);
    LabelA51->setObjectName(QStringLiteral("LabelA51"));
    CheckBoxA51 = new QCheckBox(QStringLiteral("Vybrat nízké ceny"), TabSheet3);
    CheckBoxA51->setObjectName(QStringLiteral("CheckBoxA51"));
    btnVypocetSlev = new QPushButton(QStringLiteral("Výpočet"), TabSheet3);
    btnVypocetSlev->setObjectName(QStringLiteral("btnVypocetSlev"));
    ProgressBarA51 = new QProgressBar(TabSheet3);
    ProgressBarA51->setObjectName(QStringLiteral("ProgressBarA51"));
    // The upper limit belongs with the modulo 1001 in btnVypocetSlevClick; change the two
    // together.
    ProgressBarA51->setRange(0, 1000);
    ProgressBarA51->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{LabelA51, CheckBoxA51, btnVypocetSlev, ProgressBarA51})
        pravy->addWidget(w);
    horni->addStretch(1);
    CRDBGridA51 = new QTableView(TabSheet3);
    CRDBGridA51->setObjectName(QStringLiteral("CRDBGridA51"));
    CRDBGridA51->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGridA51->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(CRDBGridA51, 1);
    // The fields are defined before the model gets its columns, so the names in sloupceSlev
    // already exist in the table.
    DefinujTabulkuSlev(slevy_->slevy);
    slevy_->modelSlev = new MemTableModel(&slevy_->slevy, this);
    slevy_->modelSlev->setColumns(sloupceSlev);
    CRDBGridA51->setModel(slevy_->modelSlev);

    connect(btnVypocetSlev, &QPushButton::clicked, this, [this] { btnVypocetSlevClick(); });
    // idClicked follows a click by the user and is not raised by setChecked, which is why
    // TabSheet3Show has to write the label itself.
    connect(RadioGroupA51, &QButtonGroup::idClicked, this,
            [this](int id) { LabelA51->setText(RadioGroupA51->button(id)->text()); });
    connect(CRDBGridA51, &QTableView::doubleClicked, this, [this] { CRDBGridA51DblClick(); });
    auto* klavesy3 = new KlavesyStranky(TabSheet3, nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{DateA5Datum1, DateA5Datum2, EditA5Sklad1, EditA5Sklad2, EditA5Dp1, EditA5Dp2})
        w->installEventFilter(klavesy3);
}

// "Evidenční čísla": the serial number or the item, the direction, the documents.
void TFormS13::postavStrankuEvidCisel()
{
    using namespace forms13_slevy;
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    auto* v4 = new QVBoxLayout(TabSheet4);
    auto* h4 = new QHBoxLayout;
    v4->addLayout(h4);
    DBEditA61 = new QLineEdit(TabSheet4);
    DBEditA61->setObjectName(QStringLiteral("DBEditA61"));
    DBEditA61->setMaxLength(20);
    DBEditA62 = new QLineEdit(TabSheet4);
    DBEditA62->setObjectName(QStringLiteral("DBEditA62"));
    DBEditA62->setMaxLength(15);
    h4->addWidget(new QLabel(QStringLiteral("Evidenční číslo"), TabSheet4));
    h4->addWidget(DBEditA61);
    h4->addWidget(new QLabel(QStringLiteral("Položka"), TabSheet4));
    h4->addWidget(DBEditA62);
    auto* smer = new QGroupBox(QStringLiteral("Zobrazit doklady"), TabSheet4);
    smer->setObjectName(QStringLiteral("RadioGroupA61"));
    auto* sl = new QHBoxLayout(smer);
    RadioGroupA61 = new QButtonGroup(smer);
    const char* smery[] = {"Jen příjem", "Jen výdej", "Všechny"};
    // The ids 0, 1 and 2 are cast straight to SmerEvidCisel in RadioGroupA61Click, so the order of
    // these captions has to follow the values of that enum.
    for (int i = 0; i < 3; ++i) {
        auto* rb = new QRadioButton(QString::fromUtf8(smery[i]), smer);
        rb->setObjectName(QStringLiteral("RadioGroupA61_%1").arg(i));
        RadioGroupA61->addButton(rb, i);
        sl->addWidget(rb);
    }
    RadioGroupA61->button(1)->setChecked(true);
    h4->addWidget(smer);
    btnTiskDokl = new QPushButton(QStringLiteral("Tisk dokladu"), TabSheet4);
    btnTiskDokl->setObjectName(QStringLiteral("btnTiskDokl"));
    h4->addWidget(btnTiskDokl);
    h4->addStretch(1);
    CRDBGridA61 = new QTableView(TabSheet4);
    CRDBGridA61->setObjectName(QStringLiteral("CRDBGridA61"));
    CRDBGridA61->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGridA61->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v4->addWidget(CRDBGridA61, 1);
    // No columns are set at this point; the first successful reading supplies them.
    slevy_->modelEvid = new MemTableModel(&slevy_->evidCisla, this);
    slevy_->modelEvid->setReadOnly(true);
    CRDBGridA61->setModel(slevy_->modelEvid);
    auto* klavesy4 = new KlavesyStranky(TabSheet4, CRDBGridA61);
    for (QWidget* w : std::initializer_list<QWidget*>{DBEditA61, DBEditA62, CRDBGridA61}) w->installEventFilter(klavesy4);
    // editingFinished also comes when the field merely loses the focus, so Tab or a click
    // elsewhere applies the filter just as Enter does.
    connect(DBEditA61, &QLineEdit::editingFinished, this, [this] { NastavFiltrEvidCisel(); });
    connect(DBEditA62, &QLineEdit::editingFinished, this, [this] { NastavFiltrEvidCisel(); });
    connect(RadioGroupA61, &QButtonGroup::idClicked, this, [this](int id) { RadioGroupA61Click(id); });
    connect(btnTiskDokl, &QPushButton::clicked, this, [this] { btnTiskDoklClick(); });
}

void TFormS13::postavSlevy()
{
    using namespace forms13_slevy;
    // Both page builders give the models the addresses of tables in this object and store the
    // models in it, so it has to exist before they run.
    slevy_ = std::make_shared<StavSlev>();

    postavStrankuSlev();
    postavStrankuEvidCisel();

    // Connected after both pages are built, because the handler compares the current widget with
    // them. The tabs are added last, so whichever page becomes current already has its widgets
    // when its Show method runs.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == TabSheet3) TabSheet3Show();
        else if (PageControl1->currentWidget() == TabSheet4) TabSheet4Show();
    });
    PageControl1->addTab(TabSheet3, QStringLiteral("Slevy"));
    PageControl1->addTab(TabSheet4, QStringLiteral("Evidenční čísla"));
}

// Runs each time the page becomes current, but the defaults are filled in on the first visit
// alone. After a calculation the focus goes to the results instead of the first date.
void TFormS13::TabSheet3Show()
{
    StavSlev& s = *slevy_;
    if (s.poprveSlevy) {
        s.poprveSlevy = false;
        ProgressBarA51->hide();
        // A BeznaPCena of 1 selects button 1, prices with VAT; any other value selects button 0.
        const int v = TS001.BeznaPCena == 1 ? 1 : 0;
        RadioGroupA51->button(v)->setChecked(true);
        LabelA51->setText(RadioGroupA51->button(v)->text());
        DateA5Datum1->setDate(TS001.Datum0101);
        DateA5Datum2->setDate(TS001.Datum3112);
        EditA5Sklad1->setText(QStringLiteral("0"));
        EditA5Sklad2->setText(QStringLiteral("999"));
        EditA5Dp1->setText(QStringLiteral("00"));
        EditA5Dp2->setText(QStringLiteral("99"));
    }
    if (s.vypocteno) CRDBGridA51->setFocus();
    else DateA5Datum1->setFocus();
}

// The null test lets a caller ask before postavSlevy has created the state.
bool TFormS13::slevyVypocteny() const { return slevy_ && slevy_->vypocteno; }

// Gathers the selection as typed, has ZkontrolujVyber turn it into a checked range and calculates
// from that range into the discount table. When the check reports an error, the method ends with
// the earlier table and the vypocteno flag untouched.
void TFormS13::btnVypocetSlevClick()
{
    StavSlev& s = *slevy_;
    VyberSlev v;
    v.datum1 = DateA5Datum1->date();
    v.datum2 = DateA5Datum2->date();
    v.sklad1 = EditA5Sklad1->text();
    v.sklad2 = EditA5Sklad2->text();
    v.dp1 = EditA5Dp1->text();
    v.dp2 = EditA5Dp2->text();
    const RozsahSlev r = ZkontrolujVyber(v);
    if (!r.chyba.isEmpty()) {
        ui::ShowMessage(r.chyba);
        return;
    }
    ProgressBarA51->setValue(0);
    ProgressBarA51->show();
    // Lives on the stack and is captured by reference, so the progress callback may be used during
    // the call of VypocetSlev but not kept after it.
    int krok = 0;
    try {
        // With no button checked, checkedId gives -1, which counts as 0 here. The total number of
        // steps is not known, so the bar fills and starts again: call 1000 shows 1000, call 1001
        // shows 0 and call 1002 shows 1.
        VypocetSlev(DataModule1->pFIBDBData, r, RadioGroupA51->checkedId() == 1 ? 1 : 0, CheckBoxA51->isChecked(),
                    s.slevy, [&] { ProgressBarA51->setValue(++krok % 1001); });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS13.VypocetSlev: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    s.vypocteno = true;
    ProgressBarA51->hide();
    s.slevy.First();
    CRDBGridA51->setFocus();
}

// Switches the grid between two modes, with its selection behaviour serving as the mode flag. From
// whole rows it goes to single cells that can be edited, whatever the answer about shortening the
// descriptions; the next double click goes back to rows without a question.
void TFormS13::CRDBGridA51DblClick()
{
    if (CRDBGridA51->selectionBehavior() == QAbstractItemView::SelectRows) {
        if (ui::Question(QStringLiteral("Zkrátit popis položek ?"))) ZkratPopisy(slevy_->slevy);
        CRDBGridA51->setSelectionBehavior(QAbstractItemView::SelectItems);
        CRDBGridA51->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::AnyKeyPressed);
    } else {
        CRDBGridA51->setSelectionBehavior(QAbstractItemView::SelectRows);
        CRDBGridA51->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
}

void TFormS13::TabSheet4Show()
{
    StavSlev& s = *slevy_;
    if (s.poprveEvid) {
        // Cleared before the reading, so a failed reading is not repeated on the next visit to the
        // page; a click on a direction starts a new one.
        s.poprveEvid = false;
        RadioGroupA61->button(1)->setChecked(true);
        // setChecked does not raise idClicked, so the first reading has to be started by hand.
        RadioGroupA61Click(1);
    }
    // Has to come after the reading, because RadioGroupA61Click leaves the focus in the grid when
    // it succeeds.
    DBEditA61->setFocus();
}

// Reads the serial numbers for the chosen direction and then narrows them by the two fields. A
// failure is logged and shown, and the method returns before touching the columns, the filter or
// the focus.
void TFormS13::RadioGroupA61Click(int smer)
{
    StavSlev& s = *slevy_;
    try {
        NactiEvidCisla(DataModule1->pFIBDBData, static_cast<SmerEvidCisel>(smer), s.evidCisla);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS13.NactiEvidCisla: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    s.modelEvid->setColumns(forms13_slevy::sloupceEvid);
    // The reading knows the direction but not the typed texts, so the filter is applied again
    // after each one. The full name is needed because the member function of the same name hides
    // the free one.
    stock::knihadokladu::NastavFiltrEvidCisel(s.evidCisla, DBEditA61->text(), DBEditA62->text());
    CRDBGridA61->setFocus();
}

void TFormS13::NastavFiltrEvidCisel()
{
    MemTable& t = slevy_->evidCisla;
    // A table without fields offers nothing to filter by, which can be the case when a field is
    // left before anything has been read.
    if (t.fieldCount() == 0) return;
    // The grid takes the focus when the free function returns true; otherwise the focus stays
    // where the user moved it.
    if (stock::knihadokladu::NastavFiltrEvidCisel(t, DBEditA61->text(), DBEditA62->text())) CRDBGridA61->setFocus();
}

void TFormS13::btnTiskDoklClick()
{
    MemTable& t = slevy_->evidCisla;
    const QModelIndex i = CRDBGridA61->currentIndex();
    // Model rows count from 0 and records from 1, so row 0 becomes record 1. Without a current
    // cell the table's own current record is printed.
    if (i.isValid()) t.setRecNo(i.row() + 1);
    if (t.IsEmpty()) return;
    const qint64 doklad = t.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    const QString dp = t.FieldByName(QStringLiteral("DP")).AsString();
    try {
        // ZpusobTiskuDokladu decides between the two printouts. An issue goes to TiskFakt, with
        // the receipt and archive flags it returned; anything else goes to TiskDokl, which needs
        // the frame of FormS01, so without that form nothing is printed.
        const TiskEvidCisla z = ZpusobTiskuDokladu(DataModule1->pFIBDBData, doklad, dp, TS002.TypProdPP);
        const QString cis = QString::number(doklad);
        if (z.vydej) stock::TiskFakt(cis, 21, 1, z.paragon, z.archiv, QStringLiteral("?"));
        else if (FormS01) stock::TiskDokl(FormS01->Ramec(), cis, cis, 21, 1, z.archiv);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS13.btnTiskDoklClick: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}
