/*
 * Lets the user edit the confirmations of one order line in memory and hands the result on for
 * writing. PotvrzeniRadkuV reads the data, passes them to Napln, runs the dialog and, when it is
 * accepted, writes what Radky returns. Napln has to come before showing, because showEvent decides
 * by the filled table whether to offer an empty row. The events of P049 share puvDatDodani_, the
 * date a row had before its edit, and use it to keep ZADANIDOD in step with the date; Napln
 * switches two of them off while it loads.
 */
#include "stock/objednavkyv/formsgc.h"
#include <QKeyEvent>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/journal/log.h"
#include "stock/objednavkyv/datumdodani.h"

namespace objv = stock::objednavkyv;

namespace {
QString SGC(const char* s) { return QString::fromLatin1(s); }
}

// Sets up both tables before the widgets, as the grid's model is built over P049. The dialog owns
// the tables; Qt's parent relation owns the widgets.
TFormSGC::TFormSGC(QWidget* parent) : QDialog(parent), P044(std::make_unique<MemTable>()), P049(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FormSGC"));
    setWindowTitle(QStringLiteral("Potvzení dodání položky objednávky"));
    resize(900, 420);
    using T = MemFieldType;
    P044->addField(SGC("CISLO"), T::String, 30);
    P044->addField(SGC("NAZEV"), T::String, 30);
    P044->addField(SGC("POPIS"), T::String, 100);
    P044->addField(SGC("MNOZOBJ"), T::Currency);
    P044->addField(SGC("MJ"), T::String, 3);
    P044->addField(SGC("TERMIN"), T::Date);
    P044->Open();
    // The single row of P044 is made here, so that Napln can simply edit it.
    P044->Append();
    P044->Post();
    P049->addField(SGC("DATDODANI"), T::Date);
    P049->addField(SGC("MNOZPOT"), T::Currency);
    P049->addField(SGC("CENAPOT"), T::Currency);
    P049->addField(SGC("ZPUSDOPR"), T::String, 20);
    P049->addField(SGC("STAVPOT"), T::String, 300);
    P049->addField(SGC("CASDODANI"), T::String, 30);
    P049->addField(SGC("ZADANIDOD"), T::Integer);
    P049->addField(SGC("DATDODANIPUV"), T::Date);
    P049->Open();
    // A changed delivery date is judged against the day it names.
    P049->AfterEdit = [this](MemTable& t) { puvDatDodani_ = t.FieldByName(SGC("DATDODANI")).AsDate(); };
    // A new row starts with no earlier date, so the first valid date typed into it counts as a
    // change and is judged.
    P049->AfterInsert = [this](MemTable& t) {
        puvDatDodani_ = QDate();
        t.FieldByName(SGC("ZADANIDOD")).setValue(0);
    };
    // Runs before a row is stored and judges ZADANIDOD again only if the date differs from the one
    // at the start of the edit. A row loaded with 12 May and flag 1 keeps the 1 when just its
    // quantity changes; clearing the date sets 0.
    P049->BeforePost = [this](MemTable& t) {
        const QDate d = t.FieldByName(SGC("DATDODANI")).AsDate();
        if (d == puvDatDodani_) return;
        t.FieldByName(SGC("ZADANIDOD")).setValue(d.isValid() ? objv::ZadaniDodani(d, ted()) : 0);
    };

    auto* l = new QVBoxLayout(this);
    LabelPolozka = new QLabel(this);
    LabelPolozka->setObjectName(QStringLiteral("LabelPolozka"));
    l->addWidget(LabelPolozka);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    model_ = new MemTableModel(P049.get(), DBGrid1);
    // DATDODANIPUV is not among the columns: it travels from Napln to Radky unseen and unchanged.
    model_->setColumns({SGC("DATDODANI"), SGC("CASDODANI"), SGC("MNOZPOT"), SGC("CENAPOT"), SGC("ZPUSDOPR"), SGC("STAVPOT"), SGC("ZADANIDOD")});
    DBGrid1->setModel(model_);
    DBGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Enter is handled in eventFilter, which needs to see the grid's keys first.
    DBGrid1->installEventFilter(this);
    l->addWidget(DBGrid1, 1);
    auto* tl = new QHBoxLayout;
    l->addLayout(tl);
    btnZapsat = ui::Tlacitko(this, tl, QStringLiteral("btnZapsat"), QStringLiteral("Zapsat potvrzení"));
    tl->addStretch(1);
    btnKonec = ui::Tlacitko(this, tl, QStringLiteral("btnKonec"), QStringLiteral("Konec"));
    connect(btnZapsat, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

TFormSGC::~TFormSGC()
{
    // The handlers write to puvDatDodani_, which is declared after P049 and so destroyed before
    // it. They are dropped here, while everything they use still exists.
    P049->ZrusUdalosti();
}

// Loads the line into P044 and the label, and its confirmations into P049. Rows from an earlier
// call are removed first.
void TFormSGC::Napln(const QString& cislo, const QString& nazev, const QString& popis, Currency mnozObj, const QString& mj,
                     const QDate& termin, const QList<objv::PotvrzeniRadku>& radky)
{
    P044->Edit();
    P044->FieldByName(SGC("CISLO")).setValue(cislo);
    P044->FieldByName(SGC("NAZEV")).setValue(nazev);
    P044->FieldByName(SGC("POPIS")).setValue(popis);
    P044->FieldByName(SGC("MNOZOBJ")).setAsCurrency(mnozObj);
    P044->FieldByName(SGC("MJ")).setValue(mj);
    if (termin.isValid()) P044->FieldByName(SGC("TERMIN")).setValue(termin);
    P044->Post();
    LabelPolozka->setText(cislo + QStringLiteral("  ") + nazev + QStringLiteral("  ") + popis + QStringLiteral("   ")
                          + mnozObj.toString(0) + QLatin1Char(' ') + mj
                          + (termin.isValid() ? QStringLiteral("   termín ") + termin.toString(QStringLiteral("d.M.yyyy")) : QString()));
    P049->EmptyTable();
    // The rows as read: no event marks them.
    const auto udalosti = std::make_tuple(P049->AfterInsert, P049->BeforePost);
    // With the events on, BeforePost would take a loaded date for a change and replace the stored
    // ZADANIDOD by one judged at the present time.
    P049->AfterInsert = nullptr;
    P049->BeforePost = nullptr;
    for (const objv::PotvrzeniRadku& r : radky) {
        P049->Append();
        // Invalid dates are not set at all, so the field stays null.
        if (r.datDodani.isValid()) P049->FieldByName(SGC("DATDODANI")).setValue(r.datDodani);
        if (r.datDodaniPuv.isValid()) P049->FieldByName(SGC("DATDODANIPUV")).setValue(r.datDodaniPuv);
        P049->FieldByName(SGC("MNOZPOT")).setAsCurrency(r.mnozPot);
        P049->FieldByName(SGC("CENAPOT")).setAsCurrency(r.cenaPot);
        P049->FieldByName(SGC("ZPUSDOPR")).setValue(r.zpusDopr);
        P049->FieldByName(SGC("STAVPOT")).setValue(r.stavPot);
        P049->FieldByName(SGC("CASDODANI")).setValue(r.casDodani);
        P049->FieldByName(SGC("ZADANIDOD")).setValue(r.zadaniDod);
        P049->Post();
    }
    // Both handlers come back before the user can reach the rows; from here on a posted row is
    // judged as an edit.
    std::tie(P049->AfterInsert, P049->BeforePost) = udalosti;
    P049->First();
}

// Closes the edit still open and copies the rows out. A new row still open survives if it has a
// date or a quantity: 100 pieces without a date are kept, a price alone is not.
QList<objv::PotvrzeniRadku> TFormSGC::Radky()
{
    // A row left empty is no confirmation.
    if (P049->state() == MemTable::State::Insert && P049->FieldByName(SGC("DATDODANI")).isNull()
        && P049->FieldByName(SGC("MNOZPOT")).AsCurrency().isZero())
        P049->Cancel();
    // Posting runs BeforePost, so ZADANIDOD fits the date last typed before the row is copied.
    if (P049->state() != MemTable::State::Browse) P049->Post();
    QList<objv::PotvrzeniRadku> r;
    // The loop moves the table's current record and leaves it at the end.
    for (P049->First(); !P049->Eof(); P049->Next()) {
        const auto f = [this](const char* p) { return P049->FieldByName(QLatin1String(p)); };
        objv::PotvrzeniRadku p;
        p.datDodani = f("DATDODANI").AsDate();
        p.datDodaniPuv = f("DATDODANIPUV").AsDate();
        p.mnozPot = f("MNOZPOT").AsCurrency();
        p.cenaPot = f("CENAPOT").AsCurrency();
        p.zpusDopr = f("ZPUSDOPR").AsString().trimmed();
        p.stavPot = f("STAVPOT").AsString().trimmed();
        p.casDodani = f("CASDODANI").AsString().trimmed();
        p.zadaniDod = f("ZADANIDOD").AsInteger();
        r << p;
    }
    return r;
}

void TFormSGC::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A line without confirmations offers an empty row to type the first one into.
    if (P049->IsEmpty() && P049->state() == MemTable::State::Browse) P049->Append();
    DBGrid1->setFocus();
    // Column 0 is DATDODANI, so typing starts with the date.
    DBGrid1->setCurrentIndex(model_->index(0, 0));
}

// Watches the grid's key presses for Enter and leaves other events to QDialog. Returning true
// keeps the grid from handling the same Enter a second time.
bool TFormSGC::eventFilter(QObject* o, QEvent* e)
{
    // Enter: the next column, from the last one the first column of the next row (a new one after the last).
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            const QModelIndex i = DBGrid1->currentIndex();
            if (i.column() + 1 < model_->columnCount()) {
                // Without a current cell Qt gives row -1 and column -1; the column then becomes 0
                // and qMax turns the row into 0, so Enter lands on the first cell. Otherwise
                // column 5 of the seven leads to column 6 of the same row.
                DBGrid1->setCurrentIndex(model_->index(qMax(0, i.row()), i.column() + 1));
                return true;
            }
            // The row is posted before it is left, so its date is judged now and the row count
            // compared below is the settled one.
            if (P049->state() != MemTable::State::Browse) P049->Post();
            if (i.row() + 1 >= model_->rowCount()) P049->Append();
            DBGrid1->setCurrentIndex(model_->index(i.row() + 1, 0));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Returns false without writing when the reading fails, when the line read has `je` unset or when
// the dialog is not accepted; otherwise the result is that of the write.
bool PotvrzeniRadkuV(QWidget* rodic, int64_t evidCis, int radek)
{
    objv::RadekPotvrzeni r;
    QList<objv::PotvrzeniRadku> potvrzeni;
    // Both reads come before the dialog is made, so a failure in either ends with the message
    // alone and no half-filled window.
    try {
        r = objv::NactiRadekPotvrzeni(evidCis, radek);
        potvrzeni = objv::NactiPotvrzeniRadku(evidCis, radek);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS32.mnuTab2_21Click: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Nemohu načíst položky opravované objednávky !"));
        return false;
    }
    if (!r.je) return false;
    TFormSGC d(rodic);
    d.Napln(r.cislo, r.nazev, r.popis, r.mnozObj, r.mj, r.termin, potvrzeni);
    if (SpustDialog(d) != QDialog::Accepted) return false;
    TDotazyOknem dotazy;
    // Radky is called after the dialog has closed but while `d` still lives, as it posts and reads
    // the dialog's own table.
    return objv::ZapisPotvrzeniRadku(evidCis, radek, r.cislo, d.Radky(), dotazy);
}
