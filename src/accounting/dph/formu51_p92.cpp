// The tab "Příloha §92a" of the VAT window: the domestic reverse-charge
// supplies received (page PV) and made (page PP), corrected and merged by
// hand, and their statements DPHEVD. The work is the service's
// (accounting/dph/priloha92a.h).
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>
#include <QVBoxLayout>
#include "accounting/dph/formu51.h"
#include "accounting/dph/portalepo.h"
#include "accounting/dph/priloha92a.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"

namespace {

QString txtP92(const char* t) { return QString::fromUtf8(t); }

// Selection and edit triggers are left out here, because prohlizeniP92 sets them for both grids.
QTableView* mrizkaP92(QWidget* rodic, const char* jmeno)
{
    auto* g = new QTableView(rodic);
    g->setObjectName(QLatin1String(jmeno));
    g->verticalHeader()->setVisible(false);
    return g;
}

} // namespace

// Both grids and both models must exist before prohlizeniP92 is called, since it goes through all
// four without a test. The caller has to give the returned page its parent.
QWidget* TFormU51::strankaP92()
{
    auto* s = new QWidget;
    s->setObjectName(QStringLiteral("TabSheet17"));
    auto* l = new QVBoxLayout(s);
    auto* panel = new QHBoxLayout;
    l->addLayout(panel);
    btnOpravy51 = new QPushButton(txtP92("Oprava vypočtených údajů"), s);
    btnOpravy51->setObjectName(QStringLiteral("btnOpravy51"));
    btnSum51 = new QPushButton(txtP92("Sumarizace podle Dokladu a Kódu plnění"), s);
    btnSum51->setObjectName(QStringLiteral("btnSum51"));
    panel->addWidget(btnOpravy51);
    panel->addWidget(btnSum51);
    panel->addStretch(1);
    PageControl51 = new QTabWidget(s);
    PageControl51->setObjectName(QStringLiteral("PageControl51"));
    l->addWidget(PageControl51, 1);
    CRDBGrid51 = mrizkaP92(PageControl51, "CRDBGrid51");
    CRDBGrid52 = mrizkaP92(PageControl51, "CRDBGrid52");
    PageControl51->addTab(CRDBGrid51, txtP92("Příjemce plnění - závazky, PV"));
    PageControl51->addTab(CRDBGrid52, txtP92("Poskytovatel plnění - pohledávky, PP"));
    // Received and made supplies share one definition, so the merging, the check and the statement
    // can work on either table.
    dph::DefinujPrilohu92a(U076);
    dph::DefinujPrilohu92a(U077);
    model076_ = new MemTableModel(&U076, this);
    model077_ = new MemTableModel(&U077, this);
    CRDBGrid51->setModel(model076_);
    CRDBGrid52->setModel(model077_);
    // A view's double clicks arrive at its viewport, and that is the object klavesaP92 compares
    // with.
    for (QTableView* g : {CRDBGrid51, CRDBGrid52}) g->viewport()->installEventFilter(this);
    prohlizeniP92(true);
    connect(btnOpravy51, &QPushButton::clicked, this, [this] { btnOpravy51Click(); });
    connect(btnSum51, &QPushButton::clicked, this, [this] { btnSum51Click(); });
    return s;
}

// Switches both pages at once: true gives whole rows and no editing, false single cells that can
// be typed into. Editing is opened for one page at a time by btnOpravy51Click and klavesaP92, so
// the two pages may differ in between.
void TFormU51::prohlizeniP92(bool prohlizeni)
{
    for (auto [g, m] : {std::pair{CRDBGrid51, model076_}, {CRDBGrid52, model077_}}) {
        m->setReadOnly(prohlizeni);
        g->setSelectionBehavior(prohlizeni ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
        g->setEditTriggers(prohlizeni ? QAbstractItemView::NoEditTriggers
                                      : QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                                            QAbstractItemView::DoubleClicked);
    }
}

// A double click on a browsed grid opens that page for editing; true means that the event is used
// up. The test of CRDBGrid51 covers the time before strankaP92 has built the grids.
bool TFormU51::klavesaP92(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::MouseButtonDblClick || !CRDBGrid51) return false;
    for (auto [g, m] : {std::pair{CRDBGrid51, model076_}, {CRDBGrid52, model077_}}) {
        // A page already being edited is passed over, so its double click goes on to the view. The
        // first double click thus unlocks the grid and the next one opens the editor of a cell.
        if (o != g->viewport() || !m->isReadOnly()) continue;
        m->setReadOnly(false);
        g->setSelectionBehavior(QAbstractItemView::SelectItems);
        g->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::DoubleClicked);
        return true;
    }
    return false;
}

// Fills U076 and U077 anew for the period held in U004. Both pages return to browsing first, so
// neither is open for typing while its rows are replaced.
void TFormU51::VypocetPrilohy92a()
{
    prohlizeniP92(true);
    dph::VolbyPrilohy92a v;
    v.obdobi1 = U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger();
    v.obdobi2 = U004.FieldByName(QStringLiteral("ObdobiDPH2")).AsInteger();
    v.snizena = Currency::fromDouble(TH002.DPH1);
    v.zakladni = Currency::fromDouble(TH002.DPH2);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString chyba;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // The callback writes the progress and lets the window repaint. User input is held back,
        // because a click handled here could start another action while the tables are being
        // filled.
        dph::VypocetPrilohy92a(tr, v, U076, U077, [this](const QString& t) {
            UkazStav1(t);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const db::DbError& e) {
        ZapisLog(QStringLiteral("TFormU51.VypocetPrilohy92a: ") + e.text());
        chyba = e.text();
    }
    // Restored on both paths, before the message box at the end can open.
    QApplication::restoreOverrideCursor();
    // the rows read so far are shown, also after a failure
    vypPrilohy92 = chyba.isEmpty();
    RozvrhniMrizku(CRDBGrid51, model076_, U076, QStringLiteral("U051"), QStringLiteral("U076"), QStringLiteral("A"));
    RozvrhniMrizku(CRDBGrid52, model077_, U077, QStringLiteral("U051"), QStringLiteral("U077"), QStringLiteral("A"));
    U076.First();
    U077.First();
    btnVystup->setEnabled(true);
    // The second page comes up only when it alone has rows: 0 received and 3 made give page 1,
    // while 0 and 0, or 2 and 3, give page 0.
    const bool poskytovatel = U076.IsEmpty() && !U077.IsEmpty();
    PageControl51->setCurrentIndex(poskytovatel ? 1 : 0);
    (poskytovatel ? CRDBGrid52 : CRDBGrid51)->setFocus();
    UkazStav1(chyba.isEmpty() ? txtP92("Výpočet přílohy §92a proveden !") : QString());
    if (!chyba.isEmpty()) ui::ShowMessage(chyba);
}

// Merges the rows of the page in view and leaves the other table as it is.
void TFormU51::btnSum51Click()
{
    MemTable& t = PageControl51->currentIndex() == 0 ? U076 : U077;
    if (!t.isActive()) return;
    // A row still being edited is posted first, so that the typed document and code take part in
    // the merging.
    if (t.state() != MemTable::State::Browse) t.Post();
    dph::SumarizujPrilohu(t);
    (PageControl51->currentIndex() == 0 ? CRDBGrid51 : CRDBGrid52)->setFocus();
}

// Unlocks the page in view for typing; the other page keeps its mode.
void TFormU51::btnOpravy51Click()
{
    const bool prvni = PageControl51->currentIndex() == 0;
    QTableView* g = prvni ? CRDBGrid51 : CRDBGrid52;
    MemTableModel* m = prvni ? model076_ : model077_;
    m->setReadOnly(false);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    const int sloupec = m->columnOf(QStringLiteral("KodPlneni"));
    // Typing starts in KodPlneni of the row the user was on. Without a current row the index gives
    // -1, which becomes row 0, and a column result below 0 becomes column 0.
    g->setCurrentIndex(m->index(std::max(0, g->currentIndex().row()), std::max(0, sloupec)));
    g->setFocus();
}

// Kind O takes U076 and every other kind U077. Returns false when nothing has been calculated or
// the check finds an error, otherwise what UlozPisemnost returns.
bool TFormU51::ZapisDPHEVD(QChar druh, const QString& soubor)
{
    MemTable& t = druh == u'O' ? U076 : U077;
    if (!t.isActive()) {
        ui::ShowMessage(txtP92("Výpočet dosud nebyl proveden !"));
        return false;
    }
    if (t.state() != MemTable::State::Browse) t.Post();
    // Merged again even after btnSum51Click, since rows may have been corrected since then. It
    // works on the table itself, so the grid shows the rows as they go into the statement.
    dph::SumarizujPrilohu(t);
    if (const QString chyba = dph::KontrolaPrilohy(t); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return false;
    }
    dph::ZdrojPrilohy z;
    // The source holds pointers to the window's own tables and no copies, so they have to stay
    // unchanged until the document is written.
    z.u004 = &U004;
    z.radky = &t;
    z.firma = dph::NactiUdajeFirmy();
    z.druh = druh;
    z.ctvrtletne = platce() == u'Q';
    z.dnes = programtime::today();
    const pisemnost::Pisemnost p = dph::ZapisDPHEVD(z);
    const QString nazev = dph::NazevSouboruEVD(druh, U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger());
    return UlozPisemnost(p, QStringLiteral("DPHEVDFILE"), nazev, nazev, soubor, false, HostitelEPO());
}
