// The tab "Souhrnné hlášení EU" of the VAT window: the report's rows with
// their total, the invoices behind the current row, the rows corrected by
// hand, and the filing DPHSHV. The work is the service's
// (accounting/dph/souhrnnehlaseni.h).
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include "accounting/dph/formu51.h"
#include "accounting/dph/portalepo.h"
#include "accounting/dph/souhrnnehlaseni.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/memtable/patickamrizky.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"

namespace {

QString txtSH(const char* t) { return QString::fromUtf8(t); }

// A number typed into a cell of the report is told when it is none, rather
// than dropped unseen.
class CiselneBunkySH : public QStyledItemDelegate {
public:
    // The parent is also the context of the queued call in eventFilter, so it must be given; when
    // the grid is destroyed, a call still waiting goes with it. dalsi is the step to the next
    // cell.
    CiselneBunkySH(QObject* rodic, std::function<void()> dalsi) : QStyledItemDelegate(rodic), dalsi_(std::move(dalsi)) {}
    // Enter takes the value and goes on as it does in a cell not typed into.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (auto* editor = qobject_cast<QWidget*>(o); editor && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
                // The order matters: commitData makes the view call setModelData while the editor
                // still holds its text, and closeEditor then lets the editor go.
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                // Queued, so the move comes after the view has dealt with the closed editor.
                // Returning true keeps the base class from handling the same Enter again.
                QMetaObject::invokeMethod(parent(), dalsi_, Qt::QueuedConnection);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }
    // A refused number returns before the base class writes anything, so the cell keeps its former
    // value.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* m = qobject_cast<MemTableModel*>(model);
        auto* e = qobject_cast<QLineEdit*>(editor);
        // The whole-number columns are told by field name, so the check does not depend on the
        // order of the columns. Other columns go straight to the base class.
        static const QStringList cisla{QStringLiteral("PocetPlneni"), QStringLiteral("Hodnota"),
                                       QStringLiteral("Strana"), QStringLiteral("Radek")};
        if (m && e && cisla.contains(m->fieldName(index.column()), Qt::CaseInsensitive)) {
            // Ordinary and non-breaking spaces are ignored by the check: "1 250" is tested as 1250
            // and passes, "12,5" is refused. An empty cell passes as well, and a number beyond 64
            // bits fails like text.
            const QString t = e->text().remove(QLatin1Char(' ')).remove(QChar(0xa0));
            bool ok = t.isEmpty();
            if (!ok) t.toLongLong(&ok);
            if (!ok) {
                ui::ShowMessage(txtSH("„%1“ není celé číslo !").arg(e->text()));
                return;
            }
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    std::function<void()> dalsi_;
};

} // namespace

// Builds the report's grid with its footer above and the invoices of the current row below. The
// tables are defined and the models set before the mode is chosen and the signals connected.
QWidget* TFormU51::strankaSH()
{
    auto* s = new QWidget;
    s->setObjectName(QStringLiteral("TabSheetSH"));
    auto* l = new QVBoxLayout(s);
    auto* panel = new QHBoxLayout;
    l->addLayout(panel);
    btnOpravaSH = new QPushButton(txtSH("Opravit souhrnné hlášení"), s);
    btnOpravaSH->setObjectName(QStringLiteral("btnOpravaSH"));
    connect(btnOpravaSH, &QPushButton::clicked, this, [this] { btnOpravaSHClick(); });
    panel->addWidget(btnOpravaSH);
    CheckBox41 = new QCheckBox(txtSH("Následné souhrnné hlášení"), s);
    CheckBox41->setObjectName(QStringLiteral("CheckBox41"));
    panel->addWidget(CheckBox41);
    panel->addStretch(1);
    panel->addWidget(new QLabel(txtSH("Celkem:"), s));
    EditSHcelkem = new QLineEdit(s);
    EditSHcelkem->setObjectName(QStringLiteral("EditSHcelkem"));
    EditSHcelkem->setReadOnly(true);
    EditSHcelkem->setAlignment(Qt::AlignRight);
    EditSHcelkem->setMaximumWidth(140);
    panel->addWidget(EditSHcelkem);

    dph::DefinujU074(U074);
    dph::DefinujDatHlas(DatHlas);
    auto* del = new QSplitter(Qt::Vertical, s);
    l->addWidget(del, 1);
    auto* horni = new QWidget(del);
    auto* lh = new QVBoxLayout(horni);
    lh->setContentsMargins(0, 0, 0, 0);
    CRDBGrid41 = new QTableView(horni);
    CRDBGrid41->setObjectName(QStringLiteral("CRDBGrid41"));
    CRDBGrid41->verticalHeader()->setVisible(false);
    // The view does not take ownership of a delegate; being a child of the grid, it is deleted
    // together with it. Its callback is the same step that klavesaSH uses.
    CRDBGrid41->setItemDelegate(new CiselneBunkySH(CRDBGrid41, [this] { dalsiBunkaSH(); }));
    // Two filters are needed: keys come to the grid itself, double clicks to its viewport.
    // klavesaSH tells them apart by the object.
    CRDBGrid41->installEventFilter(this);
    CRDBGrid41->viewport()->installEventFilter(this);
    lh->addWidget(CRDBGrid41, 1);
    model074_ = new MemTableModel(&U074, this);
    CRDBGrid41->setModel(model074_);
    // The predicate picks the columns that the footer sums, here HODNOTA alone.
    patickaSH_ = new PatickaMrizky(CRDBGrid41, model074_, [](const QString& p) { return p == QLatin1String("HODNOTA"); },
                                   horni);
    patickaSH_->setObjectName(QStringLiteral("PatickaSH"));
    lh->addWidget(patickaSH_);
    CRDBGrid42 = new QTableView(del);
    CRDBGrid42->setObjectName(QStringLiteral("CRDBGrid42"));
    CRDBGrid42->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGrid42->verticalHeader()->setVisible(false);
    modelDatHlas_ = new MemTableModel(&DatHlas, this);
    modelDatHlas_->setReadOnly(true);
    CRDBGrid42->setModel(modelDatHlas_);
    // Comes before the connections below, so editaceSH_ has its value by the time their slots can
    // run.
    prohlizeniSH(true);
    // a row posted by hand: the total follows it and the report may be filed
    connect(model074_, &QAbstractItemModel::dataChanged, this, [this] {
        // Outside editing the rows change through code that shows the total itself when it has
        // finished, as VypocetHlaseni does.
        if (!editaceSH_) return;
        zobrazSoucetSH();
        btnVystup->setEnabled(true);
    });
    // setModel gives the view a new selection model, so this connection has to follow it and would
    // have to be made again after another setModel.
    connect(CRDBGrid41->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { nactiDatHlas(); });
    return s;
}

// Browsing: whole rows, nothing edited; editing: cells, typed into.
void TFormU51::prohlizeniSH(bool prohlizeni)
{
    // The flag is shared: it lets the dataChanged slot renew the total, stops nactiDatHlas and
    // decides what klavesaSH does with Enter and a double click.
    editaceSH_ = !prohlizeni;
    model074_->setReadOnly(prohlizeni);
    CRDBGrid41->setSelectionBehavior(prohlizeni ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // DoubleClicked is left out of the triggers even while editing, because klavesaSH uses a
    // double click to switch between the two modes.
    CRDBGrid41->setEditTriggers(prohlizeni ? QAbstractItemView::NoEditTriggers
                                           : QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
}

// Gathers the period from U004 both as dates and as period numbers. podleData marks which of them
// counts: false for 2009, true from 2010 on. The report and the invoices behind a row both use
// this, so they cover the same period.
dph::ObdobiHlaseni TFormU51::obdobiHlaseni() const
{
    dph::ObdobiHlaseni o;
    o.podleData = rokDPH > 2009;
    o.od = U004.FieldByName(QStringLiteral("DatDPH1")).AsDate();
    o.do_ = U004.FieldByName(QStringLiteral("DatDPH2")).AsDate();
    o.obdobi1 = U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger();
    o.obdobi2 = U004.FieldByName(QStringLiteral("ObdobiDPH2")).AsInteger();
    return o;
}

// Keeps the total the same in its three places: the field SHcelkem of U004, the box above the grid
// and the footer. Call it after each change of the rows in U074.
void TFormU51::zobrazSoucetSH()
{
    const Currency soucet = dph::SoucetHlaseni(U074);
    U004.FieldByName(QStringLiteral("SHcelkem")).setAsCurrency(soucet);
    EditSHcelkem->setText(format::formatCurrency(QStringLiteral("#,##0"), soucet));
    patickaSH_->prepocitej();
}

// Both grids take their layout under U074, the report as variant A and the invoices as variant B.
// The footer is recalculated last, when the columns of the grid are settled.
void TFormU51::rozvrhniSH()
{
    RozvrhniMrizku(CRDBGrid41, model074_, U074, QStringLiteral("U051"), QStringLiteral("U074"), QStringLiteral("A"));
    RozvrhniMrizku(CRDBGrid42, modelDatHlas_, DatHlas, QStringLiteral("U051"), QStringLiteral("U074"),
                   QStringLiteral("B"));
    patickaSH_->prepocitej();
}

// Reads the supplies in a read-only transaction, builds the rows of U074 from them in memory, and
// then renews the layout, the total and the invoices of the first row.
void TFormU51::VypocetHlaseni()
{
    // Browsing has to come first: while editaceSH_ is set, nactiDatHlas further down would return
    // at once and the dataChanged slot would run during the filling.
    prohlizeniSH(true);
    U004.FieldByName(QStringLiteral("SHcelkem")).setAsCurrency(Currency());
    CheckBox41->setChecked(false);
    // The invoices listed belong to a row of the former report, so they are closed before that
    // report is replaced.
    DatHlas.Close();
    vypHlaseni = false;
    UkazStav1(txtSH("Výpočet SHV - faktury vystavené"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<dph::PlneniHlaseni> plneni;
    QString chyba;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        plneni = dph::NactiPlneni(tr, obdobiHlaseni());
    } catch (const db::DbError& e) {
        // The failure goes to the journal with its SQL statement and to the log; the user sees the
        // text at the end, when the cursor and the grids are in order again.
        DataModule1->ZapisDenik1(QStringLiteral("U074"), QString(), QStringLiteral("TFormU51.VypocetHlaseni"), e.text(),
                                 e.sql());
        ZapisLog(QStringLiteral("TFormU51.VypocetHlaseni: ") + e.text());
        chyba = e.text();
    }
    // the rows read so far are shown, also after a failure
    pocetStranSH = dph::SestavHlaseni(plneni, U074);
    vypHlaseni = chyba.isEmpty();
    QApplication::restoreOverrideCursor();
    rozvrhniSH();
    zobrazSoucetSH();
    U074.First();
    CRDBGrid41->setCurrentIndex(model074_->index(0, 0));
    // Called outright, because currentRowChanged is not emitted when the current row stays the
    // same.
    nactiDatHlas();
    btnVystup->setEnabled(true);
    CRDBGrid41->setFocus();
    UkazStav1(chyba.isEmpty() ? txtSH("Výpočet souhrnného hlášení proveden !") : QString());
    if (!chyba.isEmpty()) ui::ShowMessage(chyba);
}

// Runs with each change of the current row and after a calculation, and fills DatHlas with the
// invoices behind that row, found by its DIC1 and the report's period.
void TFormU51::nactiDatHlas()
{
    // While rows are being edited the list below stays as it is and the table's position is not
    // moved from here.
    if (!U074.isActive() || U074.IsEmpty() || editaceSH_) return;
    const QModelIndex i = CRDBGrid41->currentIndex();
    // Grid row 0 is record 1 of the table; without this step DIC1 would be read from whichever
    // record the table stands on.
    if (i.isValid()) U074.setRecNo(i.row() + 1);
    const QString dic1 = U074.TextPole(QStringLiteral("DIC1"));
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        dph::NactiFakturyRadku(tr, obdobiHlaseni(), dic1, DatHlas);
    } catch (const db::DbError& e) {
        ZapisLog(QStringLiteral("TFormU51.DatHlas: ") + e.text());
        // Closed after a failure, so that invoices of another row are not left standing under the
        // current one. The error goes to the log without a message box, as this runs on mere
        // movement through the grid.
        DatHlas.Close();
    }
}

// With no calculation, or one without rows, an empty report is set up first, so that it can be
// filled in by hand. Otherwise the calculated rows are opened as they are.
void TFormU51::btnOpravaSHClick()
{
    if (!U074.isActive() || U074.IsEmpty()) {
        pocetStranSH = dph::PrazdneHlaseni(U074);
        rozvrhniSH();
        zobrazSoucetSH();
    }
    prohlizeniSH(false);
    // Column index 3 is the fourth column, where typing begins. With fewer columns the last one is
    // taken: 2 columns give index 1.
    CRDBGrid41->setCurrentIndex(model074_->index(0, std::min(3, model074_->columnCount() - 1)));
    CRDBGrid41->setFocus();
}

// True means that the event is used up. A double click switches between browsing and editing and
// is always taken.
bool TFormU51::klavesaSH(QObject* o, QEvent* e)
{
    if (o == CRDBGrid41->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        if (editaceSH_) prohlizeniSH(true);
        else btnOpravaSHClick();
        return true;
    }
    // While browsing, Enter is left to the grid. Enter inside an open cell editor goes to the
    // editor and is handled by CiselneBunkySH, which ends in the same step.
    if (o != CRDBGrid41 || e->type() != QEvent::KeyPress || !editaceSH_) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    dalsiBunkaSH();
    return true;
}

// Enter while editing: the next column, or from the last one the row posted
// and the fourth column of the next.
void TFormU51::dalsiBunkaSH()
{
    const QModelIndex i = CRDBGrid41->currentIndex();
    if (!i.isValid()) return;
    const int posledni = model074_->columnCount() - 1;
    // With 8 columns posledni is 7: from column 4 the step leads to 5, from column 7 of row 2 the
    // row is posted and column 3 of row 3 follows.
    if (i.column() < posledni) {
        CRDBGrid41->setCurrentIndex(model074_->index(i.row(), i.column() + 1));
        return;
    }
    if (U074.state() != MemTable::State::Browse) U074.Post();
    // On the last row the row is posted and the position stays; no new row is added.
    if (i.row() + 1 < model074_->rowCount())
        CRDBGrid41->setCurrentIndex(model074_->index(i.row() + 1, std::min(3, posledni)));
}

// Checks the period first and the rows after it, and shows the first error found. Returns false
// without a calculation or after an error, otherwise what UlozPisemnost returns.
bool TFormU51::ZapisDPHSHV(const QString& soubor)
{
    if (!U074.isActive()) {
        ui::ShowMessage(txtSH("Nejprve proveďte výpočet souhrnného hlášení !"));
        return false;
    }
    // The row still being typed is posted, so that the check and the filing see the same values as
    // the user.
    if (U074.state() != MemTable::State::Browse) U074.Post();
    QString chyba = dph::KontrolaObdobiSHV(U004.FieldByName(QStringLiteral("DatDPH1")).AsDate(),
                                           U004.FieldByName(QStringLiteral("DatDPH2")).AsDate());
    if (chyba.isEmpty()) chyba = dph::KontrolaHlaseni(U074);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return false;
    }
    dph::ZdrojHlaseni z;
    z.u004 = &U004;
    z.u074 = &U074;
    z.firma = dph::NactiUdajeFirmy();
    z.nasledne = CheckBox41->isChecked();
    z.dnes = programtime::today();
    // The grids do not follow U074 while the document is written from it. EnableControls has to
    // come afterwards, or they would stop showing changes.
    U074.DisableControls();
    const pisemnost::Pisemnost p = dph::ZapisDPHSHV(z);
    U074.EnableControls();
    const QString nazev = dph::NazevSouboruSHV(U004.FieldByName(QStringLiteral("DatDPH1")).AsDate(),
                                               U004.FieldByName(QStringLiteral("DatDPH2")).AsDate());
    return UlozPisemnost(p, QStringLiteral("DPHSHVFILE"), QStringLiteral("DPHSHV.XML"), nazev, soubor, true,
                         HostitelEPO());
}

// Takes over a date when its field is left. A wrong text never reaches U004: zobrazU004 puts the
// stored dates back before the message is shown.
void TFormU51::DatumHlaseniExit(QLineEdit* pole)
{
    const std::optional<QDate> d = format::strToDate(pole->text().trimmed());
    if (!d || !d->isValid()) {
        zobrazU004();
        ui::ShowMessage(txtSH("Chybně zadané datum DPH !"));
        return;
    }
    // A new start may move the end as well. Start 15.3.2024 with the end 29.2.2024 gives the end
    // 31.3.2024: from 1.3. one month on to 1.4., then one day back, which suits months of every
    // length.
    if (pole == DBEdit1) {
        nastav(QStringLiteral("DatDPH1"), *d);
        // a range that would end before it starts ends with the month begun
        if (U004.FieldByName(QStringLiteral("DatDPH2")).AsDate() < *d)
            nastav(QStringLiteral("DatDPH2"), QDate(d->year(), d->month(), 1).addMonths(1).addDays(-1));
    } else {
        nastav(QStringLiteral("DatDPH2"), *d);
    }
    btnObdobi->setEnabled(true);
    // The title is built from U004 and not from the typed text, so it also shows an end date that
    // has just been moved.
    setWindowTitle(QStringLiteral("DPH za období - ") + U004.FieldByName(QStringLiteral("DatDPH1")).AsDate().toString(QStringLiteral("dd.MM.yyyy")) +
                   QLatin1Char('-') + U004.FieldByName(QStringLiteral("DatDPH2")).AsDate().toString(QStringLiteral("dd.MM.yyyy")));
    // Shows both dates again from U004, in the common format and with a moved end.
    zobrazU004();
}
