/*
 * Fills the window's pages and switches the window between browsing and entry. DetailSetFocus
 * reads a page's data when the page is entered, and the database reads run in short transactions
 * of their own, whose failures go to the log. The flags bF2 (new) and bF9 (edit) steer the rest:
 * while either is set, entering a page does not read the document or the definition again.
 * StartPorizeni unlocks the fields and grids and StartProhlizeni locks them; both call
 * NastavTlacitka, which works out the buttons from the page, the flags and the selected
 * definition.
 */
#include "stock/ceniky/forms35.h"
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include "books/formc01.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "stock/ceniky/definiceceniku.h"
#include "stock/ceniky/forms35_spolecne.h"
#include "stock/ceniky/sluzbaceniku.h"

namespace cen = stock::ceniky;

// ============================================================================ pages

bool TFormS35::naNastaveni() const { return PageControl1->currentIndex() == StrankaNastaveni; }

// Remembers nothing between calls, so it has to be called after a change of page, of the entry
// flags or of the list of definitions.
void TFormS35::NastavTlacitka()
{
    const bool prohlizi = !bF2 && !bF9;
    const int stranka = PageControl1->currentIndex();
    // "Vymaž ceník" and "Vymaž nabídku" work on the selected definition's supplier.
    const bool definice = prohlizi && stranka == StrankaNastaveni && S125L.isActive() && !S125L.IsEmpty();
    btnVymazCen->setEnabled(definice);
    // A definition whose source is EDI is run by the EDI exchange, which does
    // not come with this window yet: its runs stay disabled.
    const bool edi = definice && s35::cislo(S125L, "ZDROJ") == 2;
    // Each run belongs to the purposes it reads: the price list (and the
    // item feed), the offer, the stock levels.
    const int typ = definice ? s35::cislo(S125L, "TYP") : -1;
    // A `typ` of -1 means no usable definition and matches no pair. Type 11 enables only
    // btnNactiCenik and type 1 only btnNactiNabidku; with source 2 all three stay off whatever the
    // type.
    const std::pair<QPushButton*, bool> behy[] = {
        {btnNactiCenik, typ == 0 || typ == 11}, {btnNactiNabidku, typ == 1}, {btnNactiStavy, typ == 2}};
    for (const auto& [b, typSedi] : behy) {
        b->setEnabled(definice && !edi && typSedi);
        // Off the settings page no definition is chosen, and a run without
        // one would only offer a file it never reads: said, not offered.
        b->setToolTip(edi ? QStringLiteral("Načtení z EDI bude doplněno v další verzi programu.")
                      : (prohlizi && stranka != StrankaNastaveni)
                          ? QStringLiteral("Načtení spouští vybrané nastavení ceníku na stránce Nastavení.")
                          : QString());
    }
    btnVymazNab->setEnabled(definice);
    // The opposite of the other buttons: the import fills the lines of a document being entered,
    // so it needs an entry in progress.
    btnImpCenik->setEnabled(!prohlizi && stranka == StrankaCenik);
}

void TFormS35::DetailSetFocus()
{
    switch (PageControl1->currentIndex()) {
    case StrankaCenik:
        // Reading here during an entry would replace the typed values with the stored ones.
        if (!bF2 && !bF9) ukazCenik();
        DBEditNazevDO->setFocus();
        break;
    case StrankaStav: otevriStavy(); DBGridS123->setFocus(); break;
    case StrankaNastaveni:
        if (!bF2 && !bF9) otevriDefinice();
        DBGridS125->setFocus();
        break;
    case StrankaHistorie: otevriHistorii(); DBGridS127->setFocus(); break;
    default: break;
    }
    NastavTlacitka();
}

void TFormS35::ukazCenik()
{
    // With no current row in the book there is no number to read by, so the tables are emptied and
    // the fields shown from them.
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) {
        for (MemTable* t : {&S121, &S122})
            if (t->isActive()) t->EmptyTable();
        ukazPole();
        return;
    }
    try {
        db::Transaction tr(s35::databaze());
        db::TransactionGuard g(tr);
        cen::NactiCenik(tr, pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).toLongLong(), S121, S122);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // The blockers keep the combo boxes from signalling a change the user did not make. A stored
    // number outside the list is moved to the nearest entry: 7 in a list of three shows index 2,
    // and a closed or empty table gives 0, the first entry.
    const QSignalBlocker b1(ComboBoxTyp), b2(ComboBoxZdroj);
    ComboBoxTyp->setCurrentIndex(qBound(0, s35::cislo(S121, "TYP"), ComboBoxTyp->count() - 1));
    ComboBoxZdroj->setCurrentIndex(qBound(0, s35::cislo(S121, "ZDROJ"), ComboBoxZdroj->count() - 1));
    DBMemoPoznamka->setPlainText(s35::text(S121, "POZNAMKA"));
    ukazPole();
}

void TFormS35::otevriStavy()
{
    try {
        db::Transaction tr(s35::databaze());
        db::TransactionGuard g(tr);
        cen::NactiStavyDodavatelu(tr, S123);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    s35::popisMrizky(*modelS123_, S123);
}

void TFormS35::otevriDefinice(int vybrat)
{
    // Has to be taken before the read, which replaces the rows the current number comes from.
    const int puvodni = vybrat > 0 ? vybrat : vybranaDefinice();
    try {
        db::Transaction tr(s35::databaze());
        db::TransactionGuard g(tr);
        cen::NactiSeznamDefinic(tr, S125L);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    s35::popisMrizky(*modelS125L_, S125L);
    filtrujDefinice();
    // Must follow filtrujDefinice, which moves to the first row and would undo the positioning.
    if (puvodni > 0) S125L.Locate(QStringLiteral("CISDEF"), puvodni);
    // RecNo counts from 1 and the grid's rows from 0, so record 4 is row 3.
    if (!S125L.IsEmpty()) DBGridS125->selectRow(S125L.RecNo() - 1);
    // Comes last because it reads the fields, map and plan of whichever row the list now stands
    // on.
    ukazDefinici();
}

void TFormS35::filtrujDefinice()
{
    if (!S125L.isActive()) return;
    const bool aktivni = CheckBoxAktivni->isChecked(), email = CheckBoxEmail->isChecked();
    if (!aktivni && !email) {
        S125L.clearFilter();
    } else {
        // The flags are captured by value, as the filter stays in the table after this method
        // returns. With both boxes ticked a row must pass both tests: ZPUS equal to 1 and ZDROJ
        // equal to 0.
        S125L.setFilter([aktivni, email](const MemTable& t) {
            return (!aktivni || t.FieldByName(QStringLiteral("ZPUS")).AsInteger() == 1)
                   && (!email || t.FieldByName(QStringLiteral("ZDROJ")).AsInteger() == 0);
        });
    }
    S125L.First();
    NastavTlacitka();
}

// Gives 0 when the list is closed or empty, which otevriDefinice takes as nothing to return to.
int TFormS35::vybranaDefinice() const { return s35::cislo(S125L, "CISDEF"); }

void TFormS35::ukazDefinici()
{
    try {
        db::Transaction tr(s35::databaze());
        db::TransactionGuard g(tr);
        cen::NactiDoTabulek(tr, vybranaDefinice(), S125, S126, S129);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    const QSignalBlocker b1(ComboBoxTypDef), b2(ComboBoxZdrojDef), b3(ComboBoxProtZapis), b4(ComboBoxProtZpus);
    ComboBoxTypDef->setCurrentIndex(qBound(0, s35::cislo(S125, "TYP"), ComboBoxTypDef->count() - 1));
    ComboBoxZdrojDef->setCurrentIndex(qBound(0, s35::cislo(S125, "ZDROJ"), ComboBoxZdrojDef->count() - 1));
    ComboBoxProtZapis->setCurrentIndex(qBound(0, s35::cislo(S125, "PROTZAPIS"), ComboBoxProtZapis->count() - 1));
    ComboBoxProtZpus->setCurrentIndex(qBound(0, s35::cislo(S125, "PROTZPUS"), ComboBoxProtZpus->count() - 1));
    DBMemoReqHead->setPlainText(s35::text(S125, "REQHEAD"));
    DBMemoReqLine->setPlainText(s35::text(S125, "REQLINE"));
    // The password is not shown; the field starts blank and zapisDefinici passes it on only when
    // hesloZmeneno_ is set. The flag is reset after the clearing, so a change signal from clear()
    // cannot leave it raised.
    EditFTPPass->clear();
    EditFTPPass->setPlaceholderText(QString());
    hesloZmeneno_ = false;
    ukazPole();
}

void TFormS35::otevriHistorii()
{
    // The names are filled in once, so the choice made in the box survives later reads of the
    // history.
    if (!historieNaplnena_) {
        const QSignalBlocker b(ComboBoxHistorie);
        ComboBoxHistorie->clear();
        ComboBoxHistorie->addItem(QStringLiteral("--- všechny ---"));
        try {
            db::Transaction tr(s35::databaze());
            db::TransactionGuard g(tr);
            ComboBoxHistorie->addItems(cen::NazvyCenikuHistorie(tr));
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        historieNaplnena_ = true;
    }
    // Index 0 is the "všechny" entry, for which an empty name is passed.
    const QString nazev = ComboBoxHistorie->currentIndex() > 0 ? ComboBoxHistorie->currentText().trimmed() : QString();
    try {
        db::Transaction tr(s35::databaze());
        db::TransactionGuard g(tr);
        cen::NactiHistorii(tr, nazev, S127);
        // Needs S127 already filled, as the protocol belongs to its current row.
        cen::NactiProtokol(tr, s35::cislo(S127, "CISPROT"), S128);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    s35::popisMrizky(*modelS127_, S127);
    s35::popisMrizky(*modelS128_, S128);
}

// ============================================================================ entry

void TFormS35::StartProhlizeni()
{
    for (QTableView* g : {DBGridS122, DBGridS126, DBGridS129}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    // The models are locked as well as the grids' edit triggers; StartPorizeni has to release
    // both.
    for (MemTableModel* m : {modelS122_, modelS126_, modelS129_}) m->setReadOnly(true);
    for (QComboBox* c : {ComboBoxTyp, ComboBoxZdroj, ComboBoxTypDef, ComboBoxZdrojDef, ComboBoxProtZapis, ComboBoxProtZpus})
        c->setEnabled(false);
    for (const Vazba& v : vazby_) v.edit->setReadOnly(true);
    EditFTPPass->setReadOnly(true);
    for (QPlainTextEdit* m : {DBMemoPoznamka, DBMemoReqHead, DBMemoReqLine}) m->setReadOnly(true);
    CheckBoxUlozit->setEnabled(false);
    // Undoes the disabling done when a definition's entry started.
    DBGridS125->setEnabled(true);
    NastavTlacitka();
    if (naNastaveni()) DBGridS125->setFocus();
}

void TFormS35::StartPorizeni()
{
    for (QTableView* g : {DBGridS122, DBGridS126, DBGridS129}) {
        g->setSelectionBehavior(QAbstractItemView::SelectItems);
        g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    }
    for (MemTableModel* m : {modelS122_, modelS126_, modelS129_}) m->setReadOnly(false);
    if (naNastaveni()) {
        // The list is closed to the user during the entry, so the selection cannot move to another
        // definition while this one is being typed.
        DBGridS125->setEnabled(false);
        if (bF2) {
            cen::NovaDefinice(S125, S126, S129);
            ukazPole();
            EditFTPPass->clear();
            hesloZmeneno_ = false;
            DBMemoReqHead->clear();
            DBMemoReqLine->clear();
        } else {
            // Read again from the database, so a correction starts from the stored values and not
            // from what the page showed earlier.
            ukazDefinici();
            // Nothing to correct: the entry starts a new definition.
            if (S125.IsEmpty()) cen::NovaDefinice(S125, S126, S129);
        }
        // The type and source start on their first entry; history and protocol keep theirs.
        ComboBoxTypDef->setCurrentIndex(bF2 ? 0 : ComboBoxTypDef->currentIndex());
        ComboBoxZdrojDef->setCurrentIndex(bF2 ? 0 : ComboBoxZdrojDef->currentIndex());
        for (QComboBox* c : {ComboBoxTypDef, ComboBoxZdrojDef, ComboBoxProtZapis, ComboBoxProtZpus}) c->setEnabled(true);
        // Only fields bound to S125 are opened. Three of them stay locked even during the entry:
        // the processed file, its date and the date of writing.
        for (const Vazba& v : vazby_)
            if (v.tabulka == &S125) v.edit->setReadOnly(v.edit == DBEditZpracSoubor || v.edit == DBEditZpracDatum || v.edit == DBEditDatZapisDef);
        EditFTPPass->setReadOnly(false);
        DBMemoReqHead->setReadOnly(false);
        DBMemoReqLine->setReadOnly(false);
        S125.Edit();
        DBEditDodavatel->setFocus();
    } else {
        if (bF2) {
            // If the proposal fails, the error is logged and the entry still starts, with 0 as the
            // number.
            int64_t navrh = 0;
            try {
                db::Transaction tr(s35::databaze());
                db::TransactionGuard g(tr);
                navrh = cen::NavrhCislaCeniku(tr);
            } catch (const std::exception& e) {
                ZapisLog(QString::fromUtf8(e.what()));
            }
            cen::NovyCenik(S121, S122, navrh, TH002.Uzivatel.str().trimmed());
            DBMemoPoznamka->clear();
            souborImportu.clear();
        } else {
            ukazCenik();
            if (S121.IsEmpty()) cen::NovyCenik(S121, S122, 0, TH002.Uzivatel.str().trimmed());
        }
        {
            const QSignalBlocker b1(ComboBoxTyp), b2(ComboBoxZdroj);
            ComboBoxTyp->setCurrentIndex(bF2 ? 0 : ComboBoxTyp->currentIndex());
            ComboBoxZdroj->setCurrentIndex(bF2 ? 0 : ComboBoxZdroj->currentIndex());
        }
        ComboBoxTyp->setEnabled(true);
        ComboBoxZdroj->setEnabled(true);
        // The same rule for the document: the S121 fields open except its number, currency, user
        // and date of writing.
        for (const Vazba& v : vazby_)
            if (v.tabulka == &S121)
                v.edit->setReadOnly(v.edit == DBEditEvidCis || v.edit == DBEditMena || v.edit == DBEditUzivatel || v.edit == DBEditDatZapis);
        DBMemoPoznamka->setReadOnly(false);
        // Keeping a copy of the imported file has to be asked for anew in each entry.
        CheckBoxUlozit->setChecked(false);
        CheckBoxUlozit->setEnabled(true);
        ukazPole();
        S121.Edit();
        DBEditNazevDO->setFocus();
    }
    NastavTlacitka();
}

// Looks up the typed supplier name in the directory and puts the picked number and name into the
// current row of `t`. The text is marked for the picker by its length, a leading "+" counted: "ab"
// is sought as "$AB", "abc" as "#ABC" and "+ab" as "#ab", its letters kept as typed. An empty
// field starts no search.
void TFormS35::dodavatelZAdresare(MemTable& t, QLineEdit* e)
{
    if (!t.isActive() || t.IsEmpty()) return;
    QString napsano = e->text();
    if (napsano.trimmed().isEmpty()) return;
    if (t.state() == MemTable::State::Browse) t.Edit();
    // The typed name is stored before the search, so it stays in the row when nothing is picked.
    t.FieldByName(QStringLiteral("NAZEVDO")).setAsString(napsano);
    // A name typed with "+" goes to the picker as it is; otherwise the names
    // starting with a short text, or holding a longer one.
    const QString hledany = napsano.startsWith(QLatin1Char('+'))
                                ? (napsano.size() < 3 ? QStringLiteral("$") : QStringLiteral("#")) + napsano.mid(1)
                                : (napsano.size() < 3 ? QStringLiteral("$") : QStringLiteral("#")) + napsano.toUpper();
    // Starts at 9, so unless the picker lowers it below 2, the number and name are not taken over.
    uint8_t stav = 9;
    VyberZCiselniku(t, QStringLiteral("NAZEVDO"), QStringLiteral("NAZEV"), QStringLiteral("H031"), hledany, false, stav);
    if (stav < 2) {
        MemTable& vybrany = FormC01().pFIBDataSetC;
        // The state is tested again because the picker was given `t` as well, and the fields may
        // be set only while the row is being edited.
        if (t.state() == MemTable::State::Browse) t.Edit();
        if (vybrany.hasField(QStringLiteral("CISLO")))
            t.FieldByName(QStringLiteral("CISDOD")).setAsInteger(vybrany.FieldByName(QStringLiteral("CISLO")).AsInteger());
        if (vybrany.hasField(QStringLiteral("NAZEV")))
            t.FieldByName(QStringLiteral("NAZEVDO")).setAsString(vybrany.FieldByName(QStringLiteral("NAZEV")).AsString());
    }
    // setText signals a change just as typing does; the flag is raised around it to mark the
    // change as the program's own.
    nacitam_ = true;
    e->setText(t.FieldByName(QStringLiteral("NAZEVDO")).AsString());
    nacitam_ = false;
}

void TFormS35::pridejRadek(MemTable& t)
{
    if (!(bF2 || bF9)) return;
    prevezmiPole();
    int radek = 0;
    for (t.First(); !t.Eof(); t.Next()) radek = qMax(radek, t.FieldByName(QStringLiteral("RADEK")).AsInteger());
    t.Append();
    t.FieldByName(QStringLiteral("RADEK")).setAsInteger(radek + 1);
    t.Post();
}

bool TFormS35::eventFilter(QObject* o, QEvent* e)
{
    // Insert, or Down on the last line, adds a line to the grid being edited.
    if (e->type() == QEvent::KeyPress && (bF2 || bF9)) {
        auto* k = static_cast<QKeyEvent*>(e);
        const std::pair<QTableView*, MemTable*> mrizky[] = {{DBGridS122, &S122}, {DBGridS126, &S126}, {DBGridS129, &S129}};
        for (const auto& [g, t] : mrizky) {
            if (o != g) continue;
            // A grid with no current cell counts as standing on its last line, so Down also adds
            // the first line to an empty grid. With 3 records the last line is row 2.
            const bool posledni = !g->currentIndex().isValid() || g->currentIndex().row() >= t->RecordCount() - 1;
            if (k->key() == Qt::Key_Insert || (k->key() == Qt::Key_Down && posledni)) {
                pridejRadek(*t);
                // The cursor goes to the added line in the same column; with no current cell the
                // column is -1 and becomes 0.
                const int sloupec = qMax(0, g->currentIndex().column());
                g->setCurrentIndex(g->model()->index(t->RecordCount() - 1, sloupec));
                // The key is consumed here, otherwise the grid would act on it too.
                return true;
            }
        }
    }
    return TFormH90::eventFilter(o, e);
}
