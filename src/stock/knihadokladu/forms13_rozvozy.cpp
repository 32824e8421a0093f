/*
 * Builds the delivery-run page of the form and drives its two states, browsing the stored runs and
 * capturing a new one, with porizeniRozvozu telling them apart. While browsing, the selected row
 * of the upper grid decides which run is loaded into rozvoz_, shown in the edit fields and listed
 * below with its documents. Capturing unlocks the fields, hides the list of runs and lets the
 * lower grid show the documents taken over from the book's marks. Saving copies the fields back
 * into rozvoz_, runs the write as a unit of work and returns to browsing on the run just written.
 */
#include "stock/knihadokladu/forms13.h"
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/sluzbaknihy.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/text/dates.h"
#include "stock/knihadokladu/rozvozy.h"
#include "stock/knihadokladu/tiskknihy.h"

namespace rz = stock::rozvozy;

namespace {

// Tells the page when one of its edit fields gains or loses the focus.
class HlidacPoli : public QObject {
public:
    // The form is the parent, so the filter is destroyed with it and okno_ needs no owner of its
    // own.
    HlidacPoli(TFormS13* okno) : QObject(okno), okno_(okno) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* edit = qobject_cast<QLineEdit*>(o);
        // The filter runs before the field's own handler, and returning false below still lets the
        // field process the event, so cursor and selection behave as usual.
        if (edit && e->type() == QEvent::FocusIn) okno_->RozvozPoleEnter(edit);
        if (edit && e->type() == QEvent::FocusOut) okno_->RozvozPoleExit(edit);
        return false;
    }

private:
    TFormS13* okno_;
};

QTableView* mrizka(QWidget* rodic, const char* jmeno)
{
    auto* g = new QTableView(rodic);
    g->setObjectName(QLatin1String(jmeno));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

int64_t cislo(const QLineEdit* e)
{
    // Text that is empty or not wholly a number gives 0, so callers can't tell "nothing typed"
    // from a typed 0.
    return e->text().trimmed().toLongLong();
}

} // namespace

void TFormS13::postavRozvozy()
{
    TabRozvozy = new QWidget(PageControl1);
    TabRozvozy->setObjectName(QStringLiteral("TabRozvozy"));
    auto* svisle = new QVBoxLayout(TabRozvozy);
    auto* horni = new QHBoxLayout;
    auto* pole1 = new QFormLayout;
    auto* pole2 = new QFormLayout;
    auto* hlidac = new HlidacPoli(this);
    // Makes a field that starts read-only; StartPorizeniRozvozu later unlocks those the user may
    // fill in. The lambda may capture by reference because it is called only inside this method,
    // whereas the returnPressed handler outlives it and so copies this and e.
    auto edit = [&](const char* jmeno, int sirka) {
        auto* e = new QLineEdit(TabRozvozy);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaximumWidth(sirka);
        e->setReadOnly(true);
        e->installEventFilter(hlidac);
        // Enter moves on as Tab does.
        connect(e, &QLineEdit::returnPressed, this, [this, e] {
            if (!porizeniRozvozu) return;
            QWidget* dalsi = e->nextInFocusChain();
            // Walks the focus chain past widgets that Tab could not reach, such as the list of
            // runs while it is hidden. Coming back to e ends the walk, so it can't loop forever
            // when no other field qualifies.
            while (dalsi && dalsi != e && !(dalsi->focusPolicy() & Qt::TabFocus && dalsi->isEnabled() && dalsi->isVisible()))
                dalsi = dalsi->nextInFocusChain();
            // Moving the focus also sends the FocusOut that makes RozvozPoleExit look up the route
            // or carrier, so Enter and Tab have the same effect.
            if (dalsi) dalsi->setFocus(Qt::TabFocusReason);
        });
        return e;
    };
    editKniha = edit("KNIHA", 50);
    editRozvoz = edit("ROZVOZ", 110);
    editDatum = edit("DATUM", 110);
    editTrasa = edit("TRASA", 80);
    editNazevTrasy = edit("NAZEVTRASY", 200);
    editCisD = edit("CISD", 80);
    editJmeno = edit("JMENO", 220);
    editSPZ = edit("SPZ", 110);
    editUzivatel = edit("UZIVATEL", 220);
    editPoznamka = edit("POZNAMKA", 480);
    // These three are filled by the program only. Without focus they are skipped by Tab and Enter
    // and never reach the enter and exit handlers.
    editNazevTrasy->setFocusPolicy(Qt::NoFocus);
    editUzivatel->setFocusPolicy(Qt::NoFocus);
    editRozvoz->setFocusPolicy(Qt::NoFocus);
    auto* trasa = new QHBoxLayout;
    trasa->addWidget(editTrasa);
    trasa->addWidget(editNazevTrasy);
    pole1->addRow(QStringLiteral("Kniha"), editKniha);
    pole1->addRow(QStringLiteral("Rozvoz"), editRozvoz);
    pole1->addRow(QStringLiteral("Datum"), editDatum);
    pole1->addRow(QStringLiteral("Trasa"), trasa);
    pole2->addRow(QStringLiteral("Dopravce"), editCisD);
    pole2->addRow(QStringLiteral("Jmeno"), editJmeno);
    pole2->addRow(QStringLiteral("SPZ"), editSPZ);
    pole2->addRow(QStringLiteral("Zapsal"), editUzivatel);
    horni->addLayout(pole1);
    horni->addLayout(pole2);
    horni->addStretch();
    svisle->addLayout(horni);
    auto* poznamka = new QFormLayout;
    poznamka->addRow(QStringLiteral("Poznámka"), editPoznamka);
    svisle->addLayout(poznamka);
    // Tab order as the fields stand.
    QWidget::setTabOrder(editKniha, editDatum);
    QWidget::setTabOrder(editDatum, editTrasa);
    QWidget::setTabOrder(editTrasa, editCisD);
    QWidget::setTabOrder(editCisD, editJmeno);
    QWidget::setTabOrder(editJmeno, editSPZ);
    QWidget::setTabOrder(editSPZ, editPoznamka);

    gridRozvozy = mrizka(TabRozvozy, "gridRozvozy");
    gridDokladyRozvozu = mrizka(TabRozvozy, "gridDokladyRozvozu");
    svisle->addWidget(gridRozvozy, 1);
    svisle->addWidget(gridDokladyRozvozu, 1);
    DatRozvozy = std::make_shared<MemTable>();
    DatDokladyRozvozu = std::make_shared<MemTable>();
    DatPrevzate = std::make_shared<MemTable>();
    rozvoz_ = std::make_shared<rz::Rozvoz>();
    // The models get raw pointers while the form holds the tables, so a reload must refill these
    // same tables rather than replace them.
    modelRozvozu = new MemTableModel(DatRozvozy.get(), this);
    modelDokladuRozvozu = new MemTableModel(DatDokladyRozvozu.get(), this);
    modelPrevzatych = new MemTableModel(DatPrevzate.get(), this);
    gridRozvozy->setModel(modelRozvozu);
    gridDokladyRozvozu->setModel(modelDokladuRozvozu);
    PageControl1->addTab(TabRozvozy, QStringLiteral("Rozvozy"));
    // The routes are read when the page is first shown.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        // A list that is already active is not read again when the user returns to the page.
        // During capture it must not be read at all, because ObnovRozvozy ends by loading a stored
        // run over the one being typed.
        if (PageControl1->currentWidget() == TabRozvozy && !DatRozvozy->isActive() && !porizeniRozvozu) ObnovRozvozy();
    });
}

bool TFormS13::naStranceRozvozu() const
{
    return TabRozvozy && PageControl1 && PageControl1->currentWidget() == TabRozvozy;
}

// Rereads the list and stands on the run naRozvoz; a number that is not positive or not in the
// list selects the first row. If the read fails, the message is shown and the fields keep what
// they had.
void TFormS13::ObnovRozvozy(int64_t naRozvoz)
{
    try {
        rz::NactiSeznamRozvozu(*DatRozvozy);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    int radek = 0;
    if (naRozvoz > 0) {
        for (int i = 0; i < DatRozvozy->RecordCount(); ++i)
            if (DatRozvozy->valueAt(i, DatRozvozy->fieldIndex(QStringLiteral("ROZVOZ"))).toLongLong() == naRozvoz) radek = i;
    }
    // The old connection goes first for two reasons: selectRow would otherwise load the run once
    // here and again below, and each refresh would add one more handler to the same selection
    // model.
    disconnect(gridRozvozy->selectionModel(), nullptr, this, nullptr);
    if (DatRozvozy->RecordCount() > 0) gridRozvozy->selectRow(radek);
    connect(gridRozvozy->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!porizeniRozvozu) NactiRozvoz();
    });
    // Called directly because the selection above was made with the handler disconnected, and
    // because an empty list has no row to select yet must still blank the fields.
    NactiRozvoz();
}

void TFormS13::NactiRozvoz()
{
    *rozvoz_ = rz::Rozvoz{};
    // With no current row the first one is taken. For an empty list the test 0 < 0 fails, so the
    // blank record set above stays and the page shows empty fields.
    const int radek = gridRozvozy->currentIndex().isValid() ? gridRozvozy->currentIndex().row() : 0;
    if (DatRozvozy->isActive() && radek < DatRozvozy->RecordCount()) {
        const int64_t c = DatRozvozy->valueAt(radek, DatRozvozy->fieldIndex(QStringLiteral("ROZVOZ"))).toLongLong();
        try {
            *rozvoz_ = rz::NactiRozvoz(c);
        } catch (const std::exception& e) {
            ui::ShowMessage(QString::fromUtf8(e.what()));
        }
    }
    ukazRozvoz();
    // A try of its own, so a failed read of the run still refreshes the lower grid, then for the
    // blank record's number instead of the previous run's.
    try {
        rz::NactiDokladyRozvozu(rozvoz_->rozvoz, *DatDokladyRozvozu);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

void TFormS13::ukazRozvoz()
{
    const rz::Rozvoz& r = *rozvoz_;
    // Without a run number the numeric fields are left blank instead of showing 0; the texts and
    // the date are shown as they are in the record.
    const bool je = r.rozvoz > 0;
    editKniha->setText(je ? QString::number(r.kniha) : QString());
    editRozvoz->setText(je ? QString::number(r.rozvoz) : QString());
    editDatum->setText(r.datum.isValid() ? r.datum.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    editTrasa->setText(je ? QString::number(r.trasa) : QString());
    editNazevTrasy->setText(r.nazevTrasy);
    editCisD->setText(je ? QString::number(r.cisD) : QString());
    editJmeno->setText(r.jmeno);
    editSPZ->setText(r.spz);
    editUzivatel->setText(r.uzivatel);
    editPoznamka->setText(r.poznamka);
}

// The counterpart of ukazRozvoz for the fields the user can type in; the run's number, route name
// and user stay as rozvoz_ has them.
void TFormS13::prevezmiPoleRozvozu()
{
    rz::Rozvoz& r = *rozvoz_;
    r.kniha = int(cislo(editKniha));
    // An empty or non-numeric book field came out as 0 and becomes book 1.
    if (r.kniha <= 0) r.kniha = 1;
    // DoplnDatum completes the typed text before parsing; what still doesn't parse leaves an
    // invalid date.
    r.datum = QDate::fromString(DoplnDatum(editDatum->text().trimmed()), QStringLiteral("d.M.yyyy"));
    r.trasa = cislo(editTrasa);
    r.cisD = int(cislo(editCisD));
    r.jmeno = editJmeno->text().trimmed();
    r.spz = editSPZ->text().trimmed();
    r.poznamka = editPoznamka->text().trimmed();
}

void TFormS13::StartPorizeniRozvozu()
{
    // Set first, because from here on the row handler and the tab handler must not load a stored
    // run over the new one, and the focus handlers react only while it is set.
    porizeniRozvozu = true;
    try {
        *rozvoz_ = rz::NovyRozvoz();
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    // Drops what an earlier capture took over. If nothing is marked or the user declines, the
    // table stays closed and PripravZapisRozvozu sends an empty list of documents.
    DatPrevzate->Close();
    gridDokladyRozvozu->setModel(modelPrevzatych);
    if (!f5key.isEmpty()
        && ui::Question(QStringLiteral("Převzít označené doklady (") + QString::number(f5key.size()) + QStringLiteral(") ?"))) {
        // Only numbers are taken over: a mark that is none takes nothing.
        const QList<int64_t> cisla = stock::tiskknihy::CislaDokladu(seznamKlicu(QLatin1Char(',')));
        try {
            rz::PrevezmiDoklady(cisla, *rozvoz_, *DatPrevzate);
        } catch (const std::exception& e) {
            ui::ShowMessage(QString::fromUtf8(e.what()));
        }
    }
    ukazRozvoz();
    // Must come before setFocus below: RozvozPoleEnter ignores a read-only field, so the date
    // would get neither its colour nor its remembered text.
    for (QLineEdit* e : {editKniha, editDatum, editTrasa, editCisD, editJmeno, editSPZ, editPoznamka}) e->setReadOnly(false);
    gridRozvozy->hide();
    editDatum->setFocus();
}

void TFormS13::RozvozPoleEnter(QLineEdit* e)
{
    if (!porizeniRozvozu || e->isReadOnly()) return;
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QColor(0xA6, 0xCA, 0xF0));   // sky blue while the field is entered
    e->setPalette(p);
    // Kept so that leaving the field can tell an edit from a mere pass through it.
    puvodniHodnota_ = e->text();
    jeHodnotaPuvodni_ = true;
}

void TFormS13::RozvozPoleExit(QLineEdit* e)
{
    if (!porizeniRozvozu) return;
    e->setPalette(QPalette());
    // Only a changed text triggers a lookup. Tabbing through carrier 12 without touching it thus
    // keeps a name or plate the user has overtyped. Leaving with no remembered entry counts as a
    // change.
    const bool zmena = !jeHodnotaPuvodni_ || e->text() != puvodniHodnota_;
    jeHodnotaPuvodni_ = false;
    puvodniHodnota_.clear();
    if (!zmena) return;
    try {
        if (e == editTrasa) {
            bool nalezena = false;
            const QString nazev = rz::NazevTrasy(cislo(editTrasa), &nalezena);
            editNazevTrasy->setText(nalezena ? nazev : QString());
            // The picker of the route codes comes with the code-list picker of this page.
        } else if (e == editCisD) {
            QString jmeno, spz;
            // An unknown carrier leaves the name and plate as typed, unlike an unknown route,
            // whose name is cleared.
            if (rz::NactiDopravce(int(cislo(editCisD)), jmeno, spz)) {
                editJmeno->setText(jmeno);
                editSPZ->setText(spz);
            }
        }
    } catch (const std::exception& ex) {
        ui::ShowMessage(QString::fromUtf8(ex.what()));
    }
}

// Only describes the write in u; nothing is stored until ProvedUkon runs it.
void TFormS13::PripravZapisRozvozu(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    prevezmiPoleRozvozu();
    QList<int64_t> doklady;
    if (DatPrevzate->isActive())
        for (int i = 0; i < DatPrevzate->RecordCount(); ++i)
            doklady << DatPrevzate->valueAt(i, DatPrevzate->fieldIndex(QStringLiteral("DOKLAD"))).toLongLong();
    // The work gets copies of the record and the document numbers, so it writes the state at the
    // moment of saving, whatever happens to the form's members.
    const rz::Rozvoz r = *rozvoz_;
    zapsanyRozvoz_ = 0;
    vynechaneDoklady_.clear();
    u.tabulkaChyby = QStringLiteral("S052");
    u.rutina = QStringLiteral("TFormS13.ZapisData");
    u.zprava = QStringLiteral("Během zápisu rozvozu došlo k chybě !");
    u.kliceChyby = [this] { return QString::number(rozvoz_->rozvoz); };
    u.prace = [this, r, doklady](TTransakceKnihy& t) {
        const rz::ZapisRozvozu v = rz::ZapisRozvoz(t.rok, r, doklady);
        zapsanyRozvoz_ = v.rozvoz;
        vynechaneDoklady_ = v.vynechane;
    };
    // Evaluated only when called, which must be after prace, since that is what sets the written
    // number.
    u.klicePoPraci = [this] { return QString::number(zapsanyRozvoz_); };
}

bool TFormS13::ZapisRozvozu()
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("Nový rozvoz");
    bool dokoncit = false;
    PripravZapisRozvozu(u, dokoncit);
    if (!ProvedUkon(u)) {
        // The work may have set the number before the operation failed, so it is taken back. The
        // capture stays open with the fields as typed.
        zapsanyRozvoz_ = 0;
        return false;
    }
    StartProhlizeniRozvozu();
    return true;
}

void TFormS13::StartProhlizeniRozvozu()
{
    // Worked out before the flag is cleared on the next line, which would make it false every
    // time.
    const bool bylZapsan = porizeniRozvozu && zapsanyRozvoz_ > 0;
    porizeniRozvozu = false;
    for (QLineEdit* e : {editKniha, editDatum, editTrasa, editCisD, editJmeno, editSPZ, editPoznamka}) {
        e->setReadOnly(true);
        // The field with the focus may still be coloured, and RozvozPoleExit does nothing once the
        // capture is over.
        e->setPalette(QPalette());
    }
    gridDokladyRozvozu->setModel(modelDokladuRozvozu);
    gridRozvozy->show();
    ObnovRozvozy(bylZapsan ? zapsanyRozvoz_ : rozvoz_->rozvoz);
    // The run is already written at this point; the message only names the documents left out, for
    // example "Doklady 12, 15".
    if (bylZapsan && !vynechaneDoklady_.isEmpty()) {
        QStringList c;
        for (int64_t d : vynechaneDoklady_) c << QString::number(d);
        ui::ShowMessage(QStringLiteral("Doklady ") + c.join(QStringLiteral(", "))
                        + QStringLiteral(" se právě opravují, do rozvozu nebyly zařazeny !"));
    }
}
