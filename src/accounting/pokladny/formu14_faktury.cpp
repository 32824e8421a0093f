// The invoices a cash document pays: the panel below the lines with the
// search edits, the list of issued or received invoices, and the line filled
// from the invoice chosen with Enter.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/pokladny/bufferypokladny.h"
#include "accounting/pokladny/fakturypokladny.h"
#include "accounting/pokladny/formu14.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02_knihy.h"

namespace {

// Finds invoices for a cash document, lists them in DatF and fills the document's current line in
// U026 from the one picked. A search starts either from the search edits with Enter or from the
// invoice or symbol cell of a line. Both ways end in the NactiFaktury that takes a HledaniFaktur,
// which reads in a read-only transaction, refills DatF, lays out the grid and puts the cursor on
// the nearest invoice. The radio buttons choose issued or received invoices for the query, the
// columns and the book opened with F7. The values fa1 and vs1 remember what a line's cells last
// held, so an unchanged cell starts no new search.
QString txtFaktury(const char* t) { return QString::fromUtf8(t); }

// Read as a whole number, 1 when it is none.
int64_t cisloNebo1(const QString& s)
{
    // The whole trimmed text has to be a number: " 15 " gives 15, while "12a", an empty text or a
    // value beyond 64 bits gives 1.
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok ? n : 1;
}

} // namespace

void TFormU14::postavFaktury(QVBoxLayout* l)
{
    Panel13 = new QWidget(TabList2);
    Panel13->setObjectName(QStringLiteral("Panel13"));
    auto* v = new QVBoxLayout(Panel13);
    v->setContentsMargins(0, 0, 0, 0);
    auto* h = new QHBoxLayout;
    v->addLayout(h);
    const auto edit = [&](QLineEdit*& e, const char* jmeno, const char* popis, int rezim) {
        h->addWidget(new QLabel(txtFaktury(popis), Panel13));
        e = new QLineEdit(Panel13);
        e->setObjectName(QLatin1String(jmeno));
        // This property marks an edit as a search field: klavesaFaktur recognises the edit by it
        // and EditFakturaExit reads the search mode from it.
        e->setProperty("rezimFaktur", rezim);
        e->installEventFilter(this);
        h->addWidget(e);
    };
    edit(EditFaktura, "EditFaktura", "Faktura:", 1);
    edit(EditVarSym, "EditVarSym", "VarSym:", 2);
    edit(EditNazev, "EditNazev", "Firma:", 3);
    edit(EditKc, "EditKc", "Částka:", 4);
    CheckBox41 = new QCheckBox(txtFaktury("Neuhrazené"), Panel13);
    CheckBox41->setObjectName(QStringLiteral("CheckBox41"));
    h->addWidget(CheckBox41);
    RadioGroupFx = new QGroupBox(txtFaktury("Úhrady faktur"), Panel13);
    RadioGroupFx->setObjectName(QStringLiteral("RadioGroupFx"));
    auto* r = new QHBoxLayout(RadioGroupFx);
    rbPrijatych = new QRadioButton(txtFaktury("Přijatých"), RadioGroupFx);
    rbVydanych = new QRadioButton(txtFaktury("Vystavených"), RadioGroupFx);
    r->addWidget(rbPrijatych);
    r->addWidget(rbVydanych);
    // Checked before the signal is connected, so the layout does not run while the grid and its
    // model are still missing.
    rbVydanych->setChecked(true);
    h->addWidget(RadioGroupFx);
    // The two buttons exclude each other, so this one signal covers a change in either direction.
    // It lays out the columns again and keeps the current sorting, but does not reload the
    // invoices.
    connect(rbVydanych, &QRadioButton::toggled, this, [this] {
        if (ModelDatF) rozvrhniFaktury(DatF.indexFieldNames().isEmpty() ? QStringLiteral("VARSYM") : DatF.indexFieldNames());
    });
    pokl::FakturyDoTabulky({}, DatF);
    ModelDatF = new MemTableModel(&DatF, this);
    ModelDatF->setReadOnly(true);
    DBGrid31 = new QTableView(Panel13);
    DBGrid31->setObjectName(QStringLiteral("DBGrid31"));
    DBGrid31->setModel(ModelDatF);
    DBGrid31->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid31->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid31->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid31->verticalHeader()->setVisible(false);
    DBGrid31->installEventFilter(this);
    DBGrid31->setMaximumHeight(160);
    v->addWidget(DBGrid31);
    l->addWidget(Panel13);
    connect(CheckBox41, &QCheckBox::toggled, this, [this] {
        ukazFaktury();
        DBGrid31->setFocus();
    });
    connect(DBGrid31->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DBGrid31TitleClick(c); });
    // The open rest of an invoice decides whether "Neuhrazené" shows it.
    DatF.setFilter([](const MemTable& t) {
        // A null or zero rest hides the invoice; a negative rest, as an overpayment would give,
        // stays shown.
        const MemField f = t.FieldByName(QStringLiteral("KCNEZAPL"));
        return !f.isNull() && !f.AsCurrency().isZero();
    });
    // The filter is only prepared here; ukazFaktury switches it on and off.
    DatF.setFiltered(false);
    rozvrhniFaktury(QStringLiteral("VARSYM"));
}

void TFormU14::rozvrhniFaktury(const QString& razeni)
{
    // The columns as the book definitions lay out the list of the firm's bookkeeping.
    const QString tabulka = TH002.JU ? QStringLiteral("U042") : QStringLiteral("U052");
    const QString data = vydaneFaktury() ? QStringLiteral("H023") : QStringLiteral("H021");
    // An empty result means no columns came from the book definitions, so a fixed set is used
    // instead.
    if (RozvrhniMrizku(DBGrid31, ModelDatF, DatF, tabulka, data, QStringLiteral("B"), 2, razeni).isEmpty())
        ModelDatF->setColumns({QStringLiteral("VARSYM"), QStringLiteral("FAKTURA"), QStringLiteral("NAZEV1"),
                               QStringLiteral("DATVYST"), QStringLiteral("DATSPLAT"), QStringLiteral("KCCELK"),
                               QStringLiteral("KCZAPL"), QStringLiteral("KCNEZAPL"), QStringLiteral("MENA")});
    for (int c = 0; c < ModelDatF->columnCount(); ++c) DBGrid31->setColumnHidden(c, false);
}

void TFormU14::DBGrid31TitleClick(int sloupec)
{
    if (!DatF.isActive() || DatF.IsEmpty()) return;
    const QString pole = ModelDatF->fieldName(sloupec).toUpper();
    if (!pokl::LzeRaditPodle(pole)) return;
    // The number is remembered before sorting because the rows change places; Locate then brings
    // the cursor back to the same invoice.
    const QVariant faktura = DatF.FieldByName(QStringLiteral("FAKTURA")).AsVariant();
    DatF.setIndexFieldNames(pole);
    rozvrhniFaktury(pole);
    DatF.Locate(QStringLiteral("FAKTURA"), faktura);
    const int r = DatF.shownCurrentRow();
    if (r >= 0) DBGrid31->setCurrentIndex(ModelDatF->index(r, qMax(0, sloupec)));
}

bool TFormU14::vydaneFaktury() const { return rbVydanych->isChecked(); }

void TFormU14::NastavDruhFaktur()
{
    // An expenditure pays received invoices, a receipt issued ones.
    (znak == QLatin1Char('V') ? rbPrijatych : rbVydanych)->setChecked(true);
}

void TFormU14::VycistiHledaniFaktur()
{
    for (QLineEdit* e : {EditFaktura, EditVarSym, EditNazev, EditKc}) e->clear();
    pokl::FakturyDoTabulky({}, DatF);
    // Unticking emits toggled only if the box was ticked, hence the explicit ukazFaktury below.
    // When it was ticked, the handler also moves the focus to the invoice list.
    CheckBox41->setChecked(false);
    ukazFaktury();
}

void TFormU14::NactiFaktury(int rezim, const QString& text, bool presne, const QString& smlouva)
{
    pokl::HledaniFaktur h;
    h.rezim = rezim;
    h.text = text;
    h.presne = presne;
    h.smlouva = smlouva;
    NactiFaktury(h, 0);
}

void TFormU14::NactiFaktury(const pokl::HledaniFaktur& h, int64_t pozice)
{
    // The exception is caught inside, so the wait cursor is taken back before any message is
    // shown. After a failed read s holds no invoices and the list is emptied as well.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pokl::SeznamFaktur s;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        s = pokl::NactiFaktury(tr, vydaneFaktury(), h);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        s.chyba = txtFaktury("Faktury se nepodařilo načíst !");
    }
    QApplication::restoreOverrideCursor();
    const QString razeni = h.rezim == 1 ? QStringLiteral("FAKTURA") : QStringLiteral("VARSYM");
    // The old sorting is dropped before the table is refilled; rozvrhniFaktury is then given the
    // new one.
    DatF.setIndexFieldNames(QString());
    pokl::FakturyDoTabulky(s.faktury, DatF);
    NastavFormatyPoli(DatF);
    rozvrhniFaktury(razeni);
    ukazFaktury();
    if (!s.chyba.isEmpty()) {
        ui::ShowMessage(s.chyba);
        return;
    }
    DBGrid31->setFocus();
    // On the invoice nearest to the line's value among those shown.
    const int i = pokl::PoziceFaktury(s.faktury, h.rezim, pozice);
    // The index i counts in the loaded list, while the grid may be sorted differently and
    // filtered, so the row is found through the invoice number. If the current row is not among
    // those shown, qMax turns a negative position into the first row.
    if (i >= 0 && DatF.shownRowCount() > 0) {
        DatF.Locate(QStringLiteral("FAKTURA"), QVariant::fromValue(qlonglong(s.faktury[size_t(i)].faktura)));
        const int r = qMax(0, DatF.shownCurrentRow());
        DBGrid31->setCurrentIndex(ModelDatF->index(qMin(r, DatF.shownRowCount() - 1), 0));
    }
}

void TFormU14::ukazFaktury()
{
    // A ticked but disabled box does not filter. The cursor goes to the first shown row, since the
    // filter may have hidden the one it stood on.
    DatF.setFiltered(CheckBox41->isChecked() && CheckBox41->isEnabled());
    if (DatF.shownRowCount() > 0) DatF.First();
}

void TFormU14::FakturyZRadku(const QString& n)
{
    if (!U026.isActive() || U026.shownRowCount() == 0) return;
    const QString hodnota = U026.TextPole(n).trimmed();
    pokl::HledaniFaktur h;
    h.jenOtevrene = true;
    h.nazevObsahuje = EditNazev->text();
    int64_t pozice = 1;
    if (n == QLatin1String("FAKTURA")) {
        if (hodnota == fa1) return;
        // Stored before the test for an empty value below, so clearing the cell is remembered too,
        // and typing the same number again searches again.
        fa1 = hodnota;
        h.rezim = 1;
        bool ok = false;
        const qlonglong cislo = hodnota.toLongLong(&ok);
        // For "1205" both the number searched and the position are 1205; for "A12" they are 0 and
        // 1.
        h.nebo = ok ? cislo : 0;
        pozice = ok ? cislo : 1;
    } else {
        if (hodnota == vs1) return;
        vs1 = hodnota;
        h.rezim = 2;
        // "+" and a contract: the invoices of that partner.
        if (hodnota.startsWith(QLatin1Char('+'))) {
            if (hodnota.mid(1).trimmed().isEmpty()) return;
            h.smlouva = hodnota.mid(1).trimmed();
        }
        pozice = cisloNebo1(hodnota);
    }
    if (hodnota.isEmpty()) return;
    NactiFaktury(h, pozice);
}

void TFormU14::EditFakturaExit(QLineEdit* e, bool shift)
{
    QString t = e->text().trimmed().toUpper();
    if (t.isEmpty()) return;
    int rezim = e->property("rezimFaktur").toInt();
    QString smlouva;
    // With "+s12" the contract looked up is "S12". If it gives a partner, the search becomes an
    // exact one by name (mode 3); if none is found or the lookup fails, it stays a search by
    // symbol for "S12".
    if (rezim == 2 && t.startsWith(QLatin1Char('+'))) {
        const QString zbytek = t.mid(1).trimmed();
        QString firma;
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            firma = pokl::FirmaPodleSmlouvy(tr, zbytek);
        } catch (const std::exception& ex) {
            ZapisLog(QString::fromUtf8(ex.what()));
        }
        if (zbytek.isEmpty()) {
            // Nothing to look for: an empty list.
            pokl::FakturyDoTabulky({}, DatF);
            ukazFaktury();
            return;
        }
        if (!firma.isEmpty()) {
            // The name stays in the edit, and FakturyZRadku uses it to narrow its later searches.
            EditNazev->setText(firma.toUpper());
            rezim = 3;
            t = firma.toUpper();
            shift = true;
        } else {
            t = zbytek;
        }
    }
    // Shift asks for an exact match only in the name search; in the other modes it has no effect.
    NactiFaktury(rezim, t, rezim == 3 && shift, smlouva);
}

void TFormU14::VyberFakturu()
{
    const QModelIndex i = DBGrid31->currentIndex();
    if (!upravy() || !i.isValid() || i.row() >= DatF.shownRowCount()) return;
    // The grid's selection and the table's current row are separate, so the table is moved first;
    // FakturaZTabulky gets only the table.
    DatF.moveToShownRow(i.row());
    const pokl::FakturaKUhrade f = pokl::FakturaZTabulky(DatF);
    if (!U026.isActive()) return;
    // An empty document gets its first line here. A line already being entered or edited is
    // carried on, because Edit is called only from the browse state.
    if (U026.shownRowCount() == 0) U026.Append();
    else if (U026.state() == MemTable::State::Browse) U026.Edit();
    doklad::RadekPokladny r = pokl::RadekZBufferu(U026);
    // A line read with the document, or filled from an invoice in a
    // single-entry firm, keeps its amounts unless the user wants them anew.
    const bool castky = r.novyRadek || ui::Question(txtFaktury("Přepsat částky podle faktury ?"));
    pokl::UhradaNastaveni n;
    n.jenNazev = TU001.JUPoznUhrF != 0;
    n.jednoduche = TH002.JU;
    n.dpU = TU001.JUDPuhrFVU.str();
    n.dpS = TU001.JUDPuhrFVS.str();
    pokl::VyplnRadekFakturou(r, f, vydaneFaktury(), znak, castky, bF2, n);
    // A rate of 25.30 ticks the box; 1 or 0 leaves it as it was and does not untick it.
    if (f.kurz != Currency::fromInt(1) && !f.kurz.isZero()) CheckBoxCM->setChecked(true);
    pokl::RadekDoBufferu(r, U026);
    try {
        U026.Post();
    } catch (const MemTableError&) {
    }
    // Both values are taken from the filled line, so a later FakturyZRadku sees them as unchanged
    // and does not search again for the invoice just chosen.
    fa1 = U026.shownRowCount() > 0 ? U026.TextPole(QStringLiteral("FAKTURA")).trimmed() : QString();
    vs1 = U026.shownRowCount() > 0 ? U026.TextPole(QStringLiteral("VARSYM")).trimmed() : QString();
    Soucty();
    const int c = ModelU026->columnOf(QStringLiteral("KCBD"));
    DBGrid21->setFocus();
    if (c >= 0) DBGrid21->setCurrentIndex(ModelU026->index(qMax(0, U026.shownCurrentRow()), c));
}

void TFormU14::UkazFakturuSeznamu()
{
    const QModelIndex i = DBGrid31->currentIndex();
    if (!i.isValid() || i.row() >= DatF.shownRowCount()) return;
    // Read straight from the shown row, so unlike in VyberFakturu the table's current row does not
    // move.
    const QString faktura =
        DatF.shownValueAt(i.row(), DatF.fieldIndex(QStringLiteral("FAKTURA"))).toString().trimmed();
    // The opened book asks for values by field name; only FAKTURA gets an answer. The number is
    // captured by value, so it does not depend on this function's local variable.
    OtevriKnihu2(vydaneFaktury() ? QStringLiteral("H023") : QStringLiteral("H021"),
                 [faktura](const QString& pole) -> std::optional<QString> {
                     if (pole.compare(QLatin1String("FAKTURA"), Qt::CaseInsensitive) == 0) return faktura;
                     return std::nullopt;
                 });
}

bool TFormU14::klavesaFaktur(QObject* o, QKeyEvent* k)
{
    // True means the key was used up here, false leaves it to the caller. Shift+F7 is among those
    // left.
    if (o == DBGrid31) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            VyberFakturu();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            DBGrid21->setFocus();
            return true;
        }
        if (k->key() == Qt::Key_F7 && !(k->modifiers() & Qt::ShiftModifier)) {
            UkazFakturuSeznamu();
            return true;
        }
        return false;
    }
    auto* e = qobject_cast<QLineEdit*>(o);
    // Edits without the search mode property are not search fields, so their keys are passed on.
    if (!e || !e->property("rezimFaktur").isValid()) return false;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        EditFakturaExit(e, k->modifiers() & Qt::ShiftModifier);
        return true;
    }
    return false;
}
