// The lines of an order in entry: the keys of the lines grid, a line's check,
// the total, and the list of unpaid invoices or standing payments a line is
// taken from.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStyledItemDelegate>
#include <functional>
#include <QTableView>
#include "accounting/prikazy/formu17.h"
#include "books/sloupce.h"
#include "books/vyber.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"
#include "shared/text/texts.h"

namespace {

QString txtU17r(const char* s) { return QString::fromUtf8(s); }

// The texts typed into the cells of the lines checked before they go into the
// line: an amount, the symbols; a refused text is said why and left out.
class KontrolaBunekU17 : public QStyledItemDelegate {
public:
    // zmena is called with the field's name and the text the cell held before the change. It may
    // be empty, which is why it is tested before each call.
    KontrolaBunekU17(MemTableModel* model, QObject* rodic, std::function<void(const QString&, const QString&)> zmena)
        : QStyledItemDelegate(rodic), model_(model), zmena_(std::move(zmena))
    {
    }
    // Refused text never reaches the model: the method shows the reason and returns before the
    // base class stores anything, so the cell keeps its former value. The checks apply only to a
    // line editor working on this delegate's own model; other editors go straight to the base
    // class.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* e = qobject_cast<QLineEdit*>(editor); e && model == model_) {
            const QString pole = model_->fieldName(index.column());
            std::optional<QString> chyba;
            if (pole == QLatin1String("CASTKA")) chyba = prikaz::ChybaCastky(e->text());
            else if (pole == QLatin1String("VARSYM")) chyba = prikaz::ChybaSymbolu(e->text(), txtU17r("Variabilní symbol"));
            else if (pole == QLatin1String("SPECSYM")) chyba = prikaz::ChybaSymbolu(e->text(), txtU17r("Specifický symbol"));
            // Blank text is stored even when the check reports an error, so a user can empty an
            // amount or a symbol.
            if (chyba && !e->text().trimmed().isEmpty()) {
                ui::ShowMessage(*chyba);
                return;
            }
        }
        // Read before the base class writes, because afterwards the former value is gone. The
        // comparison below uses the value read back from the model, so retyping the same number
        // does not count as a change.
        const QString pred = model->data(index, Qt::EditRole).toString();
        QStyledItemDelegate::setModelData(editor, model, index);
        // A changed invoice number or symbol opens the list of invoices.
        if (model == model_ && zmena_ && model->data(index, Qt::EditRole).toString() != pred)
            zmena_(model_->fieldName(index.column()), pred);
    }

private:
    MemTableModel* model_;
    std::function<void(const QString&, const QString&)> zmena_;
};

} // namespace

void TFormU17::postavKontroluBunek()
{
    // The grid is the delegate's parent and so deletes it; setItemDelegate alone does not take
    // ownership. The callback captures the field and the former text by value, since both
    // references have ended by the time the queued call runs. An invoice number or symbol leads to
    // HledejFakturu, a bank code or constant symbol to OverRadekVCiselniku.
    DBGrid21->setItemDelegate(new KontrolaBunekU17(ModelP056, DBGrid21, [this](const QString& pole, const QString& pred) {
        if (!porizuje()) return;
        // once the cell's editor has closed
        if (pole == QLatin1String("FAKTURA") || pole == QLatin1String("VARSYM"))
            QMetaObject::invokeMethod(this, [this, pole] { HledejFakturu(pole); }, Qt::QueuedConnection);
        else if (pole == QLatin1String("SMER") || pole == QLatin1String("KSYM"))
            QMetaObject::invokeMethod(this, [this, pole, pred] { OverRadekVCiselniku(pole, pred); }, Qt::QueuedConnection);
    }));
}

// Checks one code of the current line against its code list, SMER in HS01 and anything else in
// HS02. The line has to be in entry for the chosen code to be written, so in Browse the buffer is
// first moved to the row the user sees and opened with Edit. The panel is redrawn at the end
// because SMER is shown there too.
void TFormU17::OverRadekVCiselniku(const QString& pole, const QString& predtim)
{
    if (!porizuje() || !P056.isActive() || P056.shownRowCount() == 0) return;
    const bool smer = pole == QLatin1String("SMER");
    if (P056.state() == MemTable::State::Browse) {
        const int r = radekPanelu();
        if (r < 0) return;
        P056.moveToShownRow(r);
        P056.Edit();
    }
    // An empty code passes; one the list lacks is chosen from it.
    uint8_t stav = 9;
    VyberZCiselniku(P056, pole, smer ? QStringLiteral("KOD") : QStringLiteral("KSYM"),
                    smer ? QStringLiteral("HS01") : QStringLiteral("HS02"), QString(), false, stav);
    // A 2 coming back in stav is the one result that puts the former code back; after any other
    // the field keeps what it holds now.
    if (stav == 2) P056.FieldByName(pole).setAsString(predtim);
    UkazPanelZahr();
}

// ============================================================================ the foreign payment's panel

void TFormU17::postavPanelZahr(QWidget* rodic, QLayout* l)
{
    // P056 should have its fields defined before the panel is built, because the length limits are
    // read from them here. The panel starts hidden.
    PanelZahr = new QGroupBox(rodic);
    PanelZahr->setObjectName(QStringLiteral("PanelZahr"));
    auto* g = new QGridLayout(PanelZahr);
    g->setContentsMargins(4, 4, 4, 4);
    // Creates one field of the panel and ties it to a column of P056. The last argument is the
    // number of grid columns it spans: BANNAZEV at row 1, column 1 with a span of 2 lies under
    // both PRINAZEV and KODZEME.
    const auto edit = [&](QLineEdit*& e, const char* pole, int r, int c, int sirka = 1) {
        e = new QLineEdit(PanelZahr);
        e->setObjectName(QLatin1String(pole));
        // This property is the only link from the widget to its column. UkazPanelZahr reads it to
        // fill the field and PolePaneluOpusteno to store it, so a field added without it would do
        // neither.
        e->setProperty("pole", QLatin1String(pole));
        // a text longer than its column would be cut when it is stored
        const int i = P056.fieldIndex(QLatin1String(pole));
        // A column that is not found, or one with no size, leaves the field without a limit of its
        // own.
        if (i >= 0 && P056.fieldDef(i).size > 0) e->setMaxLength(P056.fieldDef(i).size);
        e->installEventFilter(this);
        g->addWidget(e, r, c, 1, sirka);
    };
    const auto popis = [&](const char* text, int r, int c) {
        auto* lb = new QLabel(txtU17r(text), PanelZahr);
        g->addWidget(lb, r, c);
        return lb;
    };
    popis("Název příjemce / země", 0, 0);
    edit(EditPriNazev, "PRINAZEV", 0, 1);
    edit(EditKodZeme, "KODZEME", 0, 2);
    popis("Adresa banky - název", 1, 0);
    edit(EditBanNazev, "BANNAZEV", 1, 1, 2);
    popis("Adresa banky - ulice", 2, 0);
    edit(EditBanUlice, "BANULICE", 2, 1, 2);
    popis("Adresa banky - místo", 3, 0);
    edit(EditBanMisto, "BANMISTO", 3, 1, 2);
    popis("Číslo účtu / směrový kód", 4, 0);
    edit(EditCisloUctuR, "CISLOUCTU", 4, 1);
    edit(EditSmerR, "SMER", 4, 2);
    popis("Účel platby 1", 0, 3);
    edit(EditUcelPlat1, "UCELPLAT1", 0, 4);
    popis("Účel platby 2", 1, 3);
    edit(EditUcelPlat2, "UCELPLAT2", 1, 4);
    popis("Účel platby 3", 2, 3);
    edit(EditUcelPlat3, "UCELPLAT3", 2, 4);
    popis("Účel platby 4", 3, 3);
    edit(EditUcelPlat4, "UCELPLAT4", 3, 4);
    // The two columns of long texts share the spare width equally; the labels and the short codes
    // keep their natural size.
    g->setColumnStretch(1, 3);
    g->setColumnStretch(4, 3);
    PanelZahr->setVisible(false);
    l->addWidget(PanelZahr);
}

// Gives the shown row the panel belongs to, counted from 0, or -1 when there is none. A line in
// entry goes first, then the row the grid stands on, and the buffer's own cursor last, because
// that cursor can be left on another line than the one the user sees.
int TFormU17::radekPanelu() const
{
    if (!P056.isActive() || P056.shownRowCount() == 0) return -1;
    if (P056.state() != MemTable::State::Browse) return P056.shownEditRow();
    const QModelIndex i = DBGrid21->currentIndex();
    if (DBGrid21->model() == ModelP056 && i.isValid() && i.row() < P056.shownRowCount()) return i.row();
    return P056.shownCurrentRow();
}

// Copies the current line into the panel. With no row, or a column the buffer lacks, the field is
// emptied, so nothing of an earlier line stays on the screen.
void TFormU17::UkazPanelZahr()
{
    if (!PanelZahr) return;
    const int r = radekPanelu();
    for (QLineEdit* e : PanelZahr->findChildren<QLineEdit*>()) {
        // what the user is typing stays until the field is left
        if (e->hasFocus() && e->isModified()) continue;
        const int i = P056.fieldIndex(e->property("pole").toString());
        const QVariant v = r >= 0 && i >= 0 ? P056.shownValueAt(r, i) : QVariant();
        const QString t = v.isValid() && !v.isNull() ? v.toString().trimmed() : QString();
        // The text is set only when it differs, which spares the cursor position in a field that
        // is already right. The modified flag is cleared in either case, since from here on the
        // field matches the line.
        if (e->text() != t) e->setText(t);
        e->setModified(false);
    }
}

// Stores a panel field in its line. Unmodified and read-only fields are passed over, so just
// walking through the panel neither opens a line for editing nor creates one. Every path returns
// true: a code missing from its list is dealt with by OverRadekVCiselniku, not by holding the user
// in the field.
bool TFormU17::PolePaneluOpusteno(QLineEdit* e)
{
    if (!porizuje() || e->isReadOnly() || !e->isModified() || !P056.isActive()) return true;
    const QString pole = e->property("pole").toString();
    QString text = e->text().trimmed();
    if (pole == QLatin1String("KODZEME") || pole == QLatin1String("SMER")) text = text.toUpper();
    // Cleared before anything else runs, because UkazPanelZahr skips a field that has the focus
    // and is still modified, and would then not show the stored form, such as "CZ" for a typed
    // "cz".
    e->setModified(false);
    const int r = radekPanelu();
    QString predtim;
    // With no line at all, the first text typed into the panel starts one. A line already in entry
    // is used as it is, and one in Browse is found and opened.
    if (r < 0) {
        novyRadek();
    } else if (P056.state() == MemTable::State::Browse) {
        P056.moveToShownRow(r);
        P056.Edit();
    }
    // Read only now, when the buffer stands on the right line; earlier it could have come from
    // another one. It is the code restored if the choice from the list is given up.
    predtim = P056.TextPole(pole).trimmed();
    P056.FieldByName(pole).setAsString(text);
    if (pole == QLatin1String("SMER") && text != predtim) OverRadekVCiselniku(pole, predtim);
    UkazPanelZahr();
    return true;
}

// Ends the entry of the current line, and does nothing when no line is in entry. Methods that add
// a line or read the whole order call it first, so that the line being typed is settled.
void TFormU17::posliRadek()
{
    if (!P056.isActive() || P056.state() == MemTable::State::Browse) return;
    // The open cell editor has to hand over its text before Post, or the last typed value would be
    // missing from the line. The state is tested again because closing the editor may already have
    // ended the entry.
    if (QWidget* ed = DBGrid21->indexWidget(DBGrid21->currentIndex())) ui::UkonciEditorBunky(ed);
    if (P056.state() == MemTable::State::Browse) return;
    try {
        // A line the buffer refuses, by returning false or by throwing, is cancelled, so its
        // unsaved changes are dropped and the buffer does not stay stuck in entry.
        if (!P056.Post()) P056.Cancel();
    } catch (const MemTableError&) {
        P056.Cancel();
    }
    PoZmeneRadku();
}

// Returns the lines in the order of the grid. radekVEditaci receives the index of the line in
// entry, or -1 when the buffer is in Browse or closed.
std::vector<prikaz::Radek> TFormU17::zobrazeneRadky(int* radekVEditaci)
{
    // The line being typed counts with what it holds now; it stays in entry
    // (moving through the lines would store it).
    std::vector<prikaz::Radek> r;
    if (radekVEditaci) *radekVEditaci = -1;
    if (!P056.isActive()) return r;
    if (P056.state() == MemTable::State::Browse) return prikazy::RadkyZBufferu(P056);
    const int edit = P056.shownCurrentRow();
    for (int i = 0; i < ModelP056->rowCount(); ++i) {
        if (i == edit) {
            if (radekVEditaci) *radekVEditaci = i;
            r.push_back(prikazy::RadekZBufferu(P056));
            continue;
        }
        // Lines other than the one in entry carry just the invoice, the book and the amount here.
        // That is enough for the total and for finding invoices already used; a caller needing
        // more fields must add them to this loop. An empty book counts as KnihaPrijate.
        prikaz::Radek x;
        x.faktura = P056.shownValueAt(i, P056.fieldIndex(QStringLiteral("FAKTURA"))).toLongLong();
        const QString kn = P056.shownValueAt(i, P056.fieldIndex(QStringLiteral("KNIHA"))).toString().trimmed();
        x.kniha = kn.isEmpty() ? prikaz::KnihaPrijate : kn.at(0);
        const QVariant c = P056.shownValueAt(i, P056.fieldIndex(QStringLiteral("CASTKA")));
        if (c.isValid()) x.castka = c.value<Currency>();
        r.push_back(x);
    }
    return r;
}

void TFormU17::PoZmeneRadku()
{
    // While nacitam_ is set a line is being filled by code, and its half-written values would give
    // a wrong total. Whoever sets the flag has to clear it before calling this method, or the call
    // does nothing.
    if (nacitam_ || !P056.isActive()) return;
    const std::vector<prikaz::Radek> r = zobrazeneRadky();
    EditCelkem->setText(format::formatN(prikaz::Celkem(r), 0).trimmed());
    // The list of invoices is repainted because seznamFa, the invoices already in the order, has
    // just changed.
    seznamFa = prikaz::FakturyVPrikazu(r);
    CRDBGrid31->viewport()->update();
}

void TFormU17::novyRadek()
{
    // The previous line is settled first, so Append does not meet a line still in entry.
    posliRadek();
    P056.Append();
    P056.FieldByName(QStringLiteral("KNIHA")).setAsString(QStringLiteral("Z"));
    P056.FieldByName(QStringLiteral("TYP")).setAsInteger(0);
    // RecNo counts from 1 and the model's rows from 0: record 4 is row 3.
    DBGrid21->setCurrentIndex(ModelP056->index(P056.RecNo() - 1, 0));
}

// Returns true when the key has been dealt with here and false when the grid should go on with it.
// Outside entry, or when the grid shows another model, no key is taken.
bool TFormU17::klavesaRadku(QKeyEvent* k)
{
    if (!porizuje() || DBGrid21->model() != ModelP056) return false;
    const QModelIndex i = DBGrid21->currentIndex();
    switch (k->key()) {
    case Qt::Key_F2:
        if (k->modifiers() & Qt::ShiftModifier) return false;
        DBGrid21->edit(i);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // In an order without lines Enter starts the first one, as there is no cell to move from.
        if (P056.IsEmpty() && P056.state() == MemTable::State::Browse) {
            novyRadek();
            return true;
        }
        if (i.column() + 1 < ModelP056->columnCount()) {
            DBGrid21->setCurrentIndex(ModelP056->index(i.row(), i.column() + 1));
        } else {
            // Decided before posliRadek, because a refused new line disappears there and changes
            // the count. With three lines, Enter in the last column of row 1 goes to row 2, and in
            // row 2 it opens a new line. The index below is limited to the last record for the
            // same reason.
            const bool posledni = i.row() + 1 >= P056.RecordCount();
            posliRadek();
            if (posledni) novyRadek();
            else DBGrid21->setCurrentIndex(ModelP056->index(std::min(i.row() + 1, P056.RecordCount() - 1), 0));
        }
        return true;
    }
    case Qt::Key_Insert:
        novyRadek();
        return true;
    case Qt::Key_F4:
        if (k->modifiers() & Qt::ShiftModifier) return false;
        // the cell takes the value of the line above
        if (P056.state() == MemTable::State::Browse) {
            if (P056.IsEmpty() || !i.isValid()) return true;
            P056.moveToShownRow(i.row());
            P056.Edit();
        }
        if (P056F4.isActive() && P056F4.state() != MemTable::State::Browse) PrevezmiHodnotu(P056, P056F4, DBGrid21);
        return true;
    case Qt::Key_Delete:
        if (k->modifiers() & Qt::ControlModifier) {
            // During entry Ctrl+Delete only takes back what was typed; a second press, now in
            // Browse, deletes the line itself.
            if (P056.state() != MemTable::State::Browse) {
                P056.Cancel();
            } else if (!P056.IsEmpty()) {
                // the line the grid stands on, wherever the buffer's cursor was left
                if (i.isValid() && i.row() < P056.shownRowCount()) P056.moveToShownRow(i.row());
                P056.Delete();
            }
            PoZmeneRadku();
            return true;
        }
        return false;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The line is posted before the cursor leaves it, and false then lets the grid make the
        // move.
        posliRadek();
        return false;
    default:
        return false;
    }
}

// ============================================================================ the list

void TFormU17::OtevriFaktury()
{
    // knihaF decides the table, so it must be set before the list is opened.
    sortFaTable = knihaF == prikaz::KnihaVydane ? QStringLiteral("H023") : QStringLiteral("H021");
    // a sort made in the other book's list does not name this one's columns
    if (sortFaFname.contains(QLatin1Char('.')) && !sortFaFname.startsWith(sortFaTable + QLatin1Char('.')))
        sortFaFname = QStringLiteral("FAKTURA");
    // The currency goes along only when the choice by currency is on; otherwise an empty text is
    // passed.
    const QString mena = rbPodleMeny->isChecked() ? UpravMenu(EditMena->text()) : QString();
    try {
        prikazy::NactiFaktury(DataModule1->pFIBDBData, knihaF, sortFaFname, mena, DatF);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    const QString druha = knihaF == prikaz::KnihaVydane ? QStringLiteral("H023") : QStringLiteral("H021");
    // An empty result means no column layout was found, and the fixed set of columns is used so
    // the grid is not left bare.
    if (RozvrhniMrizku(CRDBGrid31, ModelDatF, DatF, QStringLiteral("U052"), druha, QStringLiteral("B")).isEmpty())
        ModelDatF->setColumns({QStringLiteral("FAKTURA"), QStringLiteral("VARSYM"), QStringLiteral("NAZEV"),
                               QStringLiteral("DATSPLAT"), QStringLiteral("KCCELK"), QStringLiteral("MENA")});
    // The titles are matched by plain column names, so the table prefix is taken off:
    // "H021.FAKTURA,H021.NAZEV" becomes "FAKTURA,NAZEV".
    ObarviTitulky(*ModelDatF, QString(sortFaFname).remove(sortFaTable + QLatin1Char('.')));
}

// Sorts the invoice list by the clicked column by loading it again. The list of standing payments
// is left alone, since its columns do not belong to sortFaTable.
void TFormU17::SeradFaktury(int sloupec, bool pridat)
{
    if (!porizuje() || stalePlatby || !DatF.isActive()) return;
    QString pole = ModelDatF->fieldName(sloupec).toUpper();
    if (pole.isEmpty()) return;
    // the select's own names stand for the table's columns
    if (pole == QLatin1String("NAZEVDO")) pole = QStringLiteral("NAZEV");
    if (!DatF.hasField(pole)) return;
    const QString sl = sortFaTable + QLatin1Char('.') + pole;
    // With pridat the column goes behind the present ones, so "H021.NAZEV" grows to
    // "H021.NAZEV,H021.DATSPLAT". A name already found in the sort is not added twice; the list is
    // then sorted by that column alone.
    if (pridat && !sortFaFname.toUpper().contains(pole)) sortFaFname += QLatin1Char(',') + sl;
    else sortFaFname = sl;
    // Remembered by number and not by row, because the reload puts the same invoice elsewhere. If
    // it is no longer in the list, the cursor is not moved.
    int64_t faktura = 0;
    const QModelIndex i = CRDBGrid31->currentIndex();
    if (i.isValid() && DatF.hasField(QStringLiteral("FAKTURA")))
        faktura = DatF.shownValueAt(i.row(), DatF.fieldIndex(QStringLiteral("FAKTURA"))).toLongLong();
    OtevriFaktury();
    // back on the invoice that was current
    for (int r = 0; r < DatF.RecordCount(); ++r)
        if (DatF.shownValueAt(r, DatF.fieldIndex(QStringLiteral("FAKTURA"))).toLongLong() == faktura) {
            DatF.setRecNo(r + 1);
            CRDBGrid31->setCurrentIndex(ModelDatF->index(r, 0));
            break;
        }
}

// Opens the list for the book of the current line and stands on the invoice whose number or symbol
// was typed into pole. Lines of standing payments and payroll, and an empty text, open no list;
// text that is not a whole number is reported.
void TFormU17::HledejFakturu(const QString& pole)
{
    stalePlatby = false;
    klic11 = pole;
    const QString k = P056.TextPole(QStringLiteral("KNIHA")).trimmed().toUpper();
    knihaF = k.isEmpty() ? prikaz::KnihaPrijate : k.at(0);
    if (knihaF == prikaz::KnihaStala || knihaF == prikaz::KnihaMzdy) return;
    const QString text = P056.TextPole(pole).trimmed();
    if (text.isEmpty()) return;
    bool ok = false;
    const qlonglong hledane = text.toLongLong(&ok);
    if (!ok) {
        ui::ShowMessage(txtU17r("\"") + text + txtU17r("\" není celé číslo !"));
        return;
    }
    // For KnihaVydane a typed symbol is looked up among the invoice numbers, so the search column
    // changes even when pole is VARSYM.
    if (knihaF == prikaz::KnihaVydane) klic11 = QStringLiteral("FAKTURA");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OtevriFaktury();
    QApplication::restoreOverrideCursor();
    // The row of that number, else the nearest one in the list's order: the
    // first row whose number is not below it (where a search in an ordered
    // list stops), else the last.
    int radek = -1;
    int blizky = -1;
    for (int r = 0; r < DatF.RecordCount(); ++r) {
        const int64_t v = DatF.shownValueAt(r, DatF.fieldIndex(klic11)).toLongLong();
        if (v == hledane) {
            radek = r;
            break;
        }
        if (blizky < 0 && v > hledane) blizky = r;
    }
    // In a list of 101, 105 and 110 a search for 104 stops on 105 and one for 200 on 110. An empty
    // list gives -1 and the cursor is not moved.
    if (radek < 0) radek = blizky >= 0 ? blizky : DatF.RecordCount() - 1;
    if (radek >= 0) {
        DatF.setRecNo(radek + 1);
        CRDBGrid31->setCurrentIndex(ModelDatF->index(radek, 0));
    }
    CRDBGrid31->setFocus();
}

void TFormU17::btnStalePlatbyClick()
{
    if (!porizuje()) return;
    // The flag tells PrevezmiFakturu which kind of row it takes from DatF, because the invoices
    // and the standing payments share the same buffer and grid.
    stalePlatby = true;
    try {
        prikazy::NactiStalePlatby(DataModule1->pFIBDBData, DatF);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return;
    }
    if (RozvrhniMrizku(CRDBGrid31, ModelDatF, DatF, QStringLiteral("H057"), QStringLiteral("H057"), QStringLiteral("A")).isEmpty())
        ModelDatF->setColumns({QStringLiteral("TEXT"), QStringLiteral("CISLOUCTU"), QStringLiteral("SMER"),
                               QStringLiteral("VARSYM"), QStringLiteral("CASTKA")});
    CRDBGrid31->setFocus();
}

// Fills the current line from the chosen row of the list. With dalsi it goes on to a new line and
// the next row, for taking several in turn; otherwise it goes to the amount of the line just
// filled. It returns false when nothing was taken, and the line then keeps the values it had.
bool TFormU17::PrevezmiFakturu(bool dalsi)
{
    if (!porizuje() || !DatF.isActive() || DatF.IsEmpty()) return false;
    const QModelIndex i = CRDBGrid31->currentIndex();
    // The grid's cursor and the buffer's record can differ, so the buffer is moved to the row the
    // user sees.
    if (i.isValid()) DatF.setRecNo(i.row() + 1);
    if (P056.state() == MemTable::State::Browse) {
        if (P056.IsEmpty()) novyRadek();
        else P056.Edit();
    }
    prikaz::Radek r = prikazy::RadekZBufferu(P056);
    // The line's own invoice does not count as one already in the order.
    QSet<int64_t> jinde;
    // With invoices 501, 502 and 503 in the order and the second line in entry, vlastni is 1 and
    // jinde holds 501 and 503. Taking 502 again into its own line is therefore not a duplicate.
    // Only the two invoice books are collected, because numbers in other books do not name
    // invoices.
    int vlastni = -1;
    const std::vector<prikaz::Radek> vse = zobrazeneRadky(&vlastni);
    for (int n = 0; n < int(vse.size()); ++n)
        if (n != vlastni && vse[size_t(n)].faktura > 0
            && (vse[size_t(n)].kniha == prikaz::KnihaPrijate || vse[size_t(n)].kniha == prikaz::KnihaVydane))
            jinde.insert(vse[size_t(n)].faktura);
    prikazy::Prevzeti v;
    try {
        prikazy::Nastaveni n;
        n.platTitul = TU001.PRPlatTitul.str().trimmed();
        n.zuctPopl = TU001.PRZuctPopl.str().trimmed();
        v = prikazy::PrevezmiZeSeznamu(DataModule1->pFIBDBData, DatF, stalePlatby, UpravMenu(EditMena->text()),
                                       prikaz::DatumZTextu(EditDatSplat->text()).value_or(QDate()), jinde, r, n);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
    if (v.prevzato) {
        // The fields are written with nacitam_ set so that the total waits for the whole line;
        // PoZmeneRadku at the end of the method brings it up to date.
        nacitam_ = true;
        prikazy::RadekDoBufferu(r, P056);
        nacitam_ = false;
    }
    if (!v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
    if (!v.prevzato) return false;
    if (dalsi) {
        novyRadek();
        // On the last row the cursor stays where it is, since there is nothing to move on to.
        if (DatF.RecNo() < DatF.RecordCount()) {
            DatF.Next();
            CRDBGrid31->setCurrentIndex(ModelDatF->index(DatF.RecNo() - 1, 0));
        }
        CRDBGrid31->setFocus();
    } else {
        const int c = ModelP056->columnOf(QStringLiteral("CASTKA"));
        DBGrid21->setFocus();
        DBGrid21->setCurrentIndex(ModelP056->index(P056.RecNo() - 1, c >= 0 ? c : 0));
    }
    PoZmeneRadku();
    return true;
}

bool TFormU17::klavesaSeznamu(QKeyEvent* k)
{
    if (!porizuje()) return false;
    // The key counts as handled even when nothing was taken, because PrevezmiFakturu has its own
    // messages.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        PrevezmiFakturu(false);
        return true;
    }
    // Compared by text and not by key code, so plus works from the numeric pad and from any
    // keyboard layout.
    if (k->text() == QLatin1String("+")) {
        PrevezmiFakturu(true);
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        DBGrid21->setFocus();
        return true;
    }
    return false;
}
