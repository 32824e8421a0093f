/*
 * Lets the user pick which of one customer's reserved lines go into a document, then turns each
 * picked one into a document line. DatOpen fills Seznam and takes the first marks from its OZNACIT
 * column; from then on the marks live in oznacene_ by ID, which the toggle changes, the cell style
 * paints and Oznacene reads. NaplnPol relies on the constructor's copy of the document head for
 * the VAT rates and the kind of price. List and document lines are read through the same read-only
 * transaction, which lasts as long as the form.
 */
#include "stock/rezervace/formsd9.h"
#include <QAbstractItemView>
#include <QBrush>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/memtable/gridcursor.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "stock/forms01.h"
#include "stock/rezervace/rezervacezbozi.h"
#include "stock/sluzby/ceny.h"

using namespace stock::rezervace;

TFormSD9::TFormSD9(const TS003Rec& s003, int64_t vynechId, QWidget* parent)
    : QDialog(parent), s003_(s003), vynechId_(vynechId)
{
    setObjectName(QStringLiteral("FormSD9"));
    setWindowTitle(QStringLiteral("Rezervace"));
    setModal(true);
    resize(860, 420);
    auto* v = new QVBoxLayout(this);
    LabelZakaznik = new QLabel(s003_.NazevDO.str().trimmed());
    LabelZakaznik->setObjectName(QStringLiteral("LabelZakaznik"));
    v->addWidget(LabelZakaznik);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The model is the grid's child and works on Seznam, a member of this form, so it must not
    // outlive the form's members.
    Model = new MemTableModel(&Seznam, DBGrid1);
    Model->setReadOnly(true);
    DBGrid1->setModel(Model);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Keys pressed in the grid reach the grid before the dialog, so the filter has to catch the
    // form's own keys there.
    DBGrid1->installEventFilter(this);
    memtable::bindGridCursor(DBGrid1, Model);
    v->addWidget(DBGrid1, 1);
    auto* tl = new QHBoxLayout;
    const auto tlacitko = [tl](const char* jmeno, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text));
        b->setObjectName(QLatin1String(jmeno));
        // Without auto-default and without focus the buttons leave Enter and the focus to the
        // grid; the colour of the current line depends on that focus.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        tl->addWidget(b);
        return b;
    };
    btnProdej = tlacitko("btnProdej", "Prodej  (Ctrl-Enter)");
    btnKarta = tlacitko("btnKarta", "Karta        (F8)");
    btnPolozka = tlacitko("btnPolozka", "Položka   (SF9)");
    btnKonec = tlacitko("btnKonec", "Konec       (Esc)");
    v->addLayout(tl);
    connect(btnKarta, &QPushButton::clicked, this, &TFormSD9::Karta);
    connect(btnPolozka, &QPushButton::clicked, this, &TFormSD9::Polozka);
    connect(btnProdej, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { PrepniOznaceni(); });
    // Marked lines are found by ID, not by row number, so the colour follows the line when the
    // order shown changes. On the current line of a focused grid red gives way to yellow; the
    // background is left as it is.
    Model->setCellStyle([this](int row, const QString&, int role) -> QVariant {
        if (role != Qt::ForegroundRole && role != Qt::BackgroundRole) return {};
        const int i = Seznam.fieldIndex(QStringLiteral("ID"));
        if (i < 0 || !oznacene_.contains(Seznam.shownValueAt(row, i).toLongLong())) return {};
        const bool vybrany = row == Seznam.shownCurrentRow() && DBGrid1->hasFocus();
        if (role == Qt::ForegroundRole) return QBrush(vybrany ? Qt::yellow : Qt::red);
        return {};
    });
    tr_ = std::make_unique<db::Transaction>(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
}

// The grid goes first, and its model with it, while Seznam and oznacene_ still exist. Left to
// QDialog, it would be deleted only after those members were gone.
TFormSD9::~TFormSD9() { delete DBGrid1; }

bool TFormSD9::DatOpen()
{
    NactiRezervaceZakaznika(*tr_, s003_.NazevDO.str(), vynechId_, Seznam);
    NastavFormatyPoli(Seznam);
    static const std::pair<const char*, const char*> kTitulky[] = {
        {"NAZEV", "Název"}, {"POPIS", "Popis"},       {"EVIDCIS", "Objednávka"}, {"SKLAD", "Sklad"},
        {"CISLO", "Číslo"}, {"MNOZPOZ", "Množství"}, {"ZUST", "Zůstatek"},       {"MJ", "MJ"}};
    QStringList sloupce;
    for (const auto& [pole, titulek] : kTitulky) {
        // A column the query did not bring is left out of the grid instead of being shown empty.
        const int i = Seznam.fieldIndex(QLatin1String(pole));
        if (i < 0) continue;
        Seznam.fieldDef(i).displayLabel = QString::fromUtf8(titulek);
        sloupce << QLatin1String(pole);
    }
    Model->setColumns(sloupce);
    // a layout the user keeps for the list goes over these columns
    RozvrhniMrizku(DBGrid1, Model, Seznam, QStringLiteral("H031"), QStringLiteral("S042"), QStringLiteral("A"));
    // The marks are built anew at each opening. PrepniOznaceni does not write back to OZNACIT, so
    // the column tells only the first proposal.
    oznacene_.clear();
    for (Seznam.First(); !Seznam.Eof(); Seznam.Next())
        if (Seznam.FieldByName(QStringLiteral("OZNACIT")).AsInteger() == 1)
            oznacene_.append(Seznam.FieldByName(QStringLiteral("ID")).AsInt64());
    // The loop above ends past the last line; the cursor goes back so that the grid starts on a
    // current line.
    Seznam.First();
    return !Seznam.IsEmpty();
}

void TFormSD9::PrepniOznaceni()
{
    if (Seznam.IsEmpty() || Seznam.Eof()) return;
    const int64_t id = Seznam.FieldByName(QStringLiteral("ID")).AsInt64();
    // removeAll returns how many it removed, and zero means the line was not marked yet. With
    // marks 12 and 15, toggling 12 leaves 15; toggling it again gives 15, 12.
    if (!oznacene_.removeAll(id)) oznacene_.append(id);
    // The marks are outside the model, which reports no change, so the grid is told to repaint.
    DBGrid1->viewport()->update();
}

QList<int64_t> TFormSD9::Oznacene() const
{
    QList<int64_t> v;
    const int i = Seznam.fieldIndex(QStringLiteral("ID"));
    // Walking the shown rows gives the list's order, whatever the order of marking: marks 15, 12
    // come back as 12, 15 when 12 stands higher. Without an ID column the result is empty.
    for (int r = 0; i >= 0 && r < Seznam.RecordCount(); ++r) {
        const int64_t id = Seznam.shownValueAt(r, i).toLongLong();
        if (oznacene_.contains(id)) v.append(id);
    }
    return v;
}

void TFormSD9::NaplnPol(int64_t id, MemTable& Dat)
{
    NaplnRadekRezervace(*tr_, id, Dat, s003_, Currency::fromDouble(s003_.DPH1), Currency::fromDouble(s003_.DPH2),
                        Currency::fromDouble(s003_.DPH3), stock::CenaSDPH(s003_.TypCeny.str()));
}

void TFormSD9::Karta()
{
    if (Seznam.IsEmpty() || Seznam.Eof() || !FormS01) return;
    FormS01->UkazSklKar(Seznam.FieldByName(QStringLiteral("SKLAD")).AsInteger(), Seznam.TextPole(QStringLiteral("CISLO")).trimmed(),
                        QStringLiteral("CZK"), Currency::fromInt(1), s003_.NazevDO.str().trimmed(), 0);
    DBGrid1->setFocus();
}

void TFormSD9::Polozka()
{
    if (Seznam.IsEmpty() || Seznam.Eof() || !FormS01) return;
    FormS01->ZapisSklPol(3, Seznam.TextPole(QStringLiteral("CISLO")).trimmed(), QString(),
                         Seznam.FieldByName(QStringLiteral("SKLAD")).AsInteger(), 0, QString(), QString());
    DBGrid1->setFocus();
}

bool TFormSD9::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Returning true keeps these keys from the table view's own handling of them.
        if (k->key() == Qt::Key_Space || k->key() == Qt::Key_Insert) {
            PrepniOznaceni();
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && (k->modifiers() & Qt::ControlModifier)) {
            accept();
            return true;
        }
        // Handed over directly, so that F8 and Shift+F9 act the same from the grid as from the
        // rest of the form.
        if (k->key() == Qt::Key_F8 || (k->key() == Qt::Key_F9 && (k->modifiers() & Qt::ShiftModifier))) {
            keyPressEvent(k);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Serves the keys when the focus is outside the grid, and those the filter passes on. What is not
// handled here goes to QDialog, which closes the form on Esc.
void TFormSD9::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F8) {
        Karta();
        return;
    }
    if (e->key() == Qt::Key_F9 && (e->modifiers() & Qt::ShiftModifier)) {
        Polozka();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ControlModifier)) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
