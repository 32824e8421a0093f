// The tab "Přehled OSS" of the VAT window: the invoices of distance sales to
// other member states by band with their sums per country, currency and
// rate, the list filtered by country, and the correction of an invoice's
// country code. The work is the service's (accounting/dph/prehledoss.h).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/dph/formu51.h"
#include "accounting/dph/prehledoss.h"
#include "accounting/formu01.h"
#include "books/provadecukonu.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"

namespace {

// The Czech texts stand in the source as UTF-8 bytes, so they are decoded as such before a widget
// gets them.
QString txtOSS(const char* t) { return QString::fromUtf8(t); }

} // namespace

// Creates the combo, both grids and their models, which VypocetPrehledOSS and the slots use
// without a null test, so the page has to be built before they run. The page is returned without a
// parent and the caller has to place it.
QWidget* TFormU51::strankaOSS()
{
    auto* s = new QWidget;
    s->setObjectName(QStringLiteral("TabSheetOSS"));
    auto* l = new QVBoxLayout(s);
    auto* panel = new QHBoxLayout;
    l->addLayout(panel);
    panel->addWidget(new QLabel(txtOSS("Podle země"), s));
    ComboBox71 = new QComboBox(s);
    ComboBox71->setObjectName(QStringLiteral("ComboBox71"));
    ComboBox71->addItem(txtOSS("Všechny země"));
    ComboBox71->setMinimumWidth(160);
    panel->addWidget(ComboBox71);
    panel->addStretch(1);
    dph::DefinujTabulkyOSS(U081, U082);
    auto* del = new QSplitter(Qt::Vertical, s);
    l->addWidget(del, 1);
    // The pairs carry the addresses of the member pointers, so the assignment through g sets
    // CRDBGrid71 and CRDBGrid72 themselves. The splitter shows the grids in the order they are
    // created: the invoices above, the sums below.
    for (auto [g, jmeno] : {std::pair{&CRDBGrid71, "CRDBGrid71"}, {&CRDBGrid72, "CRDBGrid72"}}) {
        *g = new QTableView(del);
        (*g)->setObjectName(QLatin1String(jmeno));
        (*g)->setSelectionBehavior(QAbstractItemView::SelectRows);
        (*g)->verticalHeader()->setVisible(false);
    }
    model081_ = new MemTableModel(&U081, this);
    model082_ = new MemTableModel(&U082, this);
    // Neither grid is typed into; a country code is changed through mnuA71_1Click, which has the
    // service write it first.
    for (MemTableModel* m : {model081_, model082_}) m->setReadOnly(true);
    CRDBGrid71->setModel(model081_);
    CRDBGrid72->setModel(model082_);
    // the pop-up menu of the document list
    mnuA71_1 = new QAction(txtOSS("Opravit kód země"), CRDBGrid71);
    mnuA71_1->setObjectName(QStringLiteral("mnuA71_1"));
    CRDBGrid71->addAction(mnuA71_1);
    CRDBGrid71->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(mnuA71_1, &QAction::triggered, this, [this] { mnuA71_1Click(); });
    // Connected after the first item is in, because adding an item to an empty combo already
    // changes its current index.
    connect(ComboBox71, &QComboBox::currentIndexChanged, this, [this](int) { ComboBox71Change(); });
    return s;
}

void TFormU51::ComboBox71Change()
{
    if (!U081.isActive()) return;
    // Index 0 is the item for all countries and -1 an emptied combo; both lift the filter. With DE
    // chosen the index is above 0 and the rows whose KodZeme equals DE remain.
    if (ComboBox71->currentIndex() <= 0) {
        U081.setFiltered(false);
    } else {
        // the country compared as a value, whatever the invoice's text holds
        const QString zeme = ComboBox71->currentText();
        // The country is captured by value, so the predicate does not hang on a local variable
        // that ends with this slot.
        U081.setFilter([zeme](const MemTable& t) { return t.TextPole(QStringLiteral("KodZeme")) == zeme; });
    }
    U081.First();
}

// The old filter and country list go first, then the service fills both tables in one read-only
// transaction and returns the countries for the combo. Messages come last, when the grids are laid
// out and usable again.
void TFormU51::VypocetPrehledOSS()
{
    U081.DisableControls();
    U082.DisableControls();
    U081.setFiltered(false);
    {
        // clear() and addItem() change the current index; unblocked, they would run
        // ComboBox71Change in the middle of the recalculation. The braces end the blocking as soon
        // as the list is reset.
        const QSignalBlocker b(ComboBox71);
        ComboBox71->clear();
        ComboBox71->addItem(txtOSS("Všechny země"));
    }
    dph::VolbyOSS v;
    v.obdobi1 = U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger();
    v.obdobi2 = U004.FieldByName(QStringLiteral("ObdobiDPH2")).AsInteger();
    v.kurzEUR = [](const QDate& d) {
        // The day comes in as const, so a local copy is handed on. Without FormU01 the rate goes
        // back as a default Currency.
        QDate den = d;
        Currency kurz;
        if (FormU01) FormU01->NactiKurz(den, QStringLiteral("EUR"), kurz);
        return kurz;
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString chyba;
    QStringList zeme, bezKurzu;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        zeme = dph::VypocetOSS(tr, v, U081, U082, &bezKurzu);
    } catch (const db::DbError& e) {
        ZapisLog(QStringLiteral("TFormU51.VypocetPrehledOSS: ") + e.text());
        chyba = e.text();
    }
    // Placed behind the catch, so the wait cursor ends after a database failure too, and before a
    // message box opens.
    QApplication::restoreOverrideCursor();
    {
        // After a failure zeme is empty and the combo keeps its single item. Index 0 agrees with
        // the filter lifted above, so ComboBox71Change need not run.
        const QSignalBlocker b(ComboBox71);
        ComboBox71->addItems(zeme);
        ComboBox71->setCurrentIndex(0);
    }
    // Success and a DbError both come through here, which gives each DisableControls its
    // counterpart.
    U081.EnableControls();
    U082.EnableControls();
    RozvrhniMrizku(CRDBGrid71, model081_, U081, QStringLiteral("U051"), QStringLiteral("U081"), QStringLiteral("A"));
    RozvrhniMrizku(CRDBGrid72, model082_, U082, QStringLiteral("U051"), QStringLiteral("U082"), QStringLiteral("A"));
    U081.First();
    U082.First();
    CRDBGrid71->setFocus();
    UkazStav1(chyba.isEmpty() ? txtOSS("Výpočet přehledu OSS proveden !") : QString());
    // A failed run ends here, so invoices without a rate are reported after a complete calculation
    // only.
    if (!chyba.isEmpty()) return ui::ShowMessage(chyba);
    // a currency converted to EUR needs the rate of its day
    if (!bezKurzu.isEmpty())
        ui::ShowMessage(txtOSS("Pro faktury %1 není kurz EUR ke dni vystavení - částky v EUR jsou nulové !")
                            .arg(bezKurzu.join(QStringLiteral(", "))));
}

// Corrects the country of the marked invoice: the code is asked for and checked, the service
// writes it, and the row in memory follows only when that has succeeded.
void TFormU51::mnuA71_1Click()
{
    if (!U081.isActive() || U081.IsEmpty()) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("H023"), QStringLiteral("F9"))) {
        ui::ShowMessage(txtOSS("Nemáte oprávnění pro opravy !"));
        return;
    }
    // The grid counts rows from 0 and the table records from 1, so grid row 4 is record 5. The
    // fields read below come from the table's current record, which must therefore be the marked
    // row.
    if (const QModelIndex i = CRDBGrid71->currentIndex(); i.isValid()) U081.setRecNo(i.row() + 1);
    const int64_t faktura = U081.FieldByName(QStringLiteral("Faktura")).AsInt64();
    // Trimmed and in capitals, a stored "de " is offered as "DE" and can be compared with the
    // checked new code further down.
    const QString stary = U081.TextPole(QStringLiteral("KodZeme")).trimmed().toUpper();
    QInputDialog dotaz(this);
    dotaz.setObjectName(QStringLiteral("KodZemeFaktury"));
    dotaz.setWindowTitle(txtOSS("Změna kódu země na faktuře č. %1").arg(faktura));
    dotaz.setLabelText(txtOSS("Zadej kód země"));
    dotaz.setTextValue(stary);
    if (SpustDialog(dotaz) != QDialog::Accepted) return;
    // An empty result means that the text is no acceptable code; the correction then ends and
    // nothing is written.
    const QString novy = dph::PlatnyKodZeme(dotaz.textValue());
    if (novy.isEmpty()) {
        ui::ShowMessage(txtOSS("Kód země je kód členského státu ze dvou písmen (DE, AT …) !"));
        return;
    }
    if (novy == stary) return;
    const TVysledekUkonu v =
        dph::OpravKodZeme(DataModule1->pFIBDBData, faktura, U081.FieldByName(QStringLiteral("Doklad")).AsInt64(), stary, novy);
    if (!v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return;
    }
    // The posted row shows the new code without a recalculation. U082 and the combo keep the state
    // of the last VypocetPrehledOSS.
    U081.Edit();
    U081.FieldByName(QStringLiteral("KodZeme")).setAsString(novy);
    U081.Post();
    ui::ShowMessage(txtOSS("Kód země na faktuře byl opraven !"));
}
