// The advice mode of the statement book: one statement line split among the
// invoices it pays. The invoice list replaces the line grid, an invoice is
// taken into an advice line by Enter or "+", typed numbers are looked up,
// the remainder ZBYVACM follows every change, and the advice lines of the
// line are written through the book's write routine.
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include "accounting/banky/formu15.h"
#include "accounting/banky/avizo.h"
#include "accounting/banky/sluzbavypisu.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"

namespace {

QString txtAv(const char* t) { return QString::fromUtf8(t); }

// The summed columns of the advice lines, with the names the sums are shown
// under where the layout gives the column no title of its own.
struct SoucetAviza {
    const char* pole;
    const char* nazev;
};
const SoucetAviza kSoucty[] = {{"OBRATCM", "Obrat v měně"}, {"OBRAT", "Obrat Kč"},
                               {"UHRADA", "Úhrada"},         {"KURZROZDIL", "Kurz. rozdíl"},
                               {"POPLATEKCM", "Poplatek v měně"}, {"POPLATEK", "Poplatek"}};

// Edit and Insert both count as pending, so a record that was just appended and one being changed
// are treated alike by the callers.
bool upravujeU15(const MemTable& t)
{
    return t.state() == MemTable::State::Edit || t.state() == MemTable::State::Insert;
}

// Posts a pending record; a record the table refuses (an advice line without
// an invoice) is dropped.
void dokonciZaznamU15(MemTable& t)
{
    if (!upravujeU15(t)) return;
    try {
        // A refusal may come back as false or as a MemTableError; in both cases the record is
        // cancelled, so the table does not stay in Edit or Insert. An appended line without an
        // invoice vanishes here, an edited one returns to its stored values. Other exceptions pass
        // through to the caller.
        if (!t.Post()) t.Cancel();
    } catch (const MemTableError&) {
        t.Cancel();
    }
}

} // namespace

void TFormU15::navazAvizo()
{
    // Moving to another statement line reloads its advice lines. In the advice mode this must not
    // happen: H045 then holds lines not yet written, and a reload would replace them.
    H044.AfterScroll = [this](MemTable&) {
        if (nacitam_ || !nacistAvizo || opravaAviza) return;
        NactiAvizoRadku();
    };
    // A new line inherits the mode's current invoice type. HledejFakturuAviza later reads the type
    // back from the line, so changing TYPFAKT in the line decides which invoices are searched.
    H045.AfterInsert = [this](MemTable& t) {
        if (nacitam_) return;
        t.FieldByName(QStringLiteral("TYPFAKT")).setAsString(typFa);
    };
    // Abort makes the post fail, which dokonciZaznamU15 turns into a cancel. While nacitam_ is set
    // the records are taken as they come, without this check or the completion below.
    H045.BeforePost = [this](MemTable& t) {
        if (nacitam_) return;
        // A line without an invoice is not kept.
        const MemField f = t.FieldByName(QStringLiteral("FAKTURA"));
        if (f.isNull() || f.AsInt64() == 0) MemTable::Abort();
        const MemField cm = t.FieldByName(QStringLiteral("CMPLATBY"));
        // A line without a payment amount is taken as paid in the statement line's own currency:
        // OBRATCM 150 with an empty CMPLATBY gives CMPLATBY 150 and MENAPLATBY from H044. A zero
        // counts as empty, so this also overrides the currency PrevezmiFakturu set when it had no
        // payment amount.
        if (cm.isNull() || cm.AsCurrency().isZero()) {
            cm.setAsCurrency(t.CastkaPole(QStringLiteral("OBRATCM")));
            t.FieldByName(QStringLiteral("MENAPLATBY")).setAsString(H044.IsEmpty() ? QString() : H044.TextPole(QStringLiteral("MENA")));
        }
    };
    // Loading posts many records, so the sum is skipped while nacitam_ is set; otherwise each
    // stored or deleted line brings the remainder up to date.
    const auto soucet = [this](MemTable&) {
        if (!nacitam_) spoctiSumCM();
    };
    H045.AfterPost = soucet;
    H045.AfterDelete = soucet;
    // The lookup runs before vs1 and fa1 are refreshed, because sloupecAvizaOpusten compares the
    // typed text with the values remembered when the cell was entered. A move to another row is
    // not handled here; klavesaAvizo calls the lookup itself when Enter leaves the last column.
    connect(CRDBGrid22->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& nyni, const QModelIndex& predtim) {
                if (!opravaAviza || CRDBGrid22->model() != ModelH045) return;
                const QString odchazi = predtim.isValid() ? ModelH045->fieldName(predtim.column()).toUpper() : QString();
                // Only a cell the user typed into and left for another column of the same line:
                // the cursor moved by the window (a line dropped, the list reloaded) looks nothing up.
                if (!odchazi.isEmpty() && (odchazi == QLatin1String("FAKTURA") || odchazi == QLatin1String("VARSYM"))
                    && nyni.row() == predtim.row() && nyni.column() != predtim.column() && upravujeU15(H045))
                    sloupecAvizaOpusten(odchazi);
                // The values of the invoice columns when they are entered.
                if (nyni.isValid() && !H045.IsEmpty()) {
                    vs1 = H045.TextPole(QStringLiteral("VARSYM"));
                    fa1 = H045.TextPole(QStringLiteral("FAKTURA"));
                }
            });
    // The same grid shows the statement lines outside the advice mode, so a header click sorts
    // just when the invoice model is in it.
    connect(CRDBGrid21->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (CRDBGrid21->model() != ModelDatF) return;
        SetridFaktury(ModelDatF->fieldName(c), QApplication::keyboardModifiers() & Qt::ShiftModifier);
    });
}

void TFormU15::spoctiSumCM()
{
    // The split is the sum of the stored lines' signed amounts.
    sumCM = Currency();
    const Currency o = obratCMRadku();
    const int typ = H045.fieldIndex(QStringLiteral("TYPFAKT")), cm = H045.fieldIndex(QStringLiteral("OBRATCM"));
    // Values are read by row number, which leaves the cursor of H045 and the user's place in the
    // grid alone. If a column is missing, its index is -1, the loop does not run and the sum stays
    // zero.
    for (int r = 0; r < H045.RecordCount() && typ >= 0 && cm >= 0; ++r) {
        const QVariant v = H045.valueAt(r, cm);
        avizo::RadekAviza a;
        a.typFakt = H045.valueAt(r, typ).toString();
        a.obratCM = v.isValid() ? v.value<Currency>() : Currency();
        sumCM += avizo::ZnamenkovanaCastka(a, o);
    }
    // Called for an empty table too, so deleting the last advice line also updates the remainder.
    prepocitejZbyva();
}

void TFormU15::NastavSouctySloupcu()
{
    QStringList t;
    // These are plain column sums, unlike sumCM, which gives each amount a sign by invoice type.
    // Null values are left out: 1200, null and 300 add up to 1500. A column the table lacks is
    // skipped.
    for (const SoucetAviza& k : kSoucty) {
        const int f = H045.fieldIndex(QLatin1String(k.pole));
        if (f < 0) continue;
        Currency s;
        for (int r = 0; r < H045.RecordCount(); ++r) {
            const QVariant v = H045.valueAt(r, f);
            if (v.isValid()) s += v.value<Currency>();
        }
        const QString titulek = H045.fieldDef(f).displayLabel;
        t << (titulek.isEmpty() ? txtAv(k.nazev) : titulek) + QStringLiteral(": ")
                 + format::formatCurrency(QStringLiteral("#,##0.00"), s);
    }
    LabelSoucty->setText(t.join(QStringLiteral("   ")));
}

// ============================================================================ starting the mode

void TFormU15::btnAvizoClick()
{
    if (!naDetailu() || !btnAvizo->isEnabled() || H044.IsEmpty() || bF2) return;
    DatF.Close();
    btnAvizo->setEnabled(false);
    const int radek = H044.FieldByName(QStringLiteral("RADEK")).AsInteger();
    // Splitting a line is a form of editing, so the book is first put into its edit state. If
    // btnOpravitClick does not set bF9, the mode is not entered and the button becomes usable
    // again.
    if (!bF9) {
        btnOpravitClick(nullptr);
        if (!bF9) {
            btnAvizo->setEnabled(true);
            return;
        }
    }
    // The line is found again by its number, as the cursor may have moved since the click. This
    // comes before opravaAviza is set, because from then on AfterScroll no longer loads the advice
    // lines of the line reached.
    if (!H044.Locate(QStringLiteral("RADEK"), radek)) return;
    opravaAviza = true;
    radekH044 = radek;
    btnNactiAvizo->setEnabled(true);
    nastavMrizkuFaktur();
    const Currency cm = H044.CastkaPole(QStringLiteral("OBRATCM"));
    // The sign of the line picks the invoice type, with OBRAT standing in when OBRATCM is zero. An
    // amount of 500 gives FV, while -500 gives FP, as does zero.
    const Currency castka = cm.isZero() ? H044.CastkaPole(QStringLiteral("OBRAT")) : cm;
    typFa = castka > Currency() ? QStringLiteral("FV") : QStringLiteral("FP");
    // A line without its own rate counts with the statement's.
    const Currency kl = H044.CastkaPole(QStringLiteral("KURZ")), kh = H043.CastkaPole(QStringLiteral("KURZ"));
    const Currency jedna = Currency::fromInt(1);
    if ((kl.isZero() || kl == jedna) && !kh.isZero() && kh != jedna) {
        const bool byl = nacitam_;
        nacitam_ = true;
        H044.Edit();
        H044.FieldByName(QStringLiteral("KURZ")).setAsCurrency(kh);
        dokonciZaznamU15(H044);
        nacitam_ = byl;
    }
    if (!H045.IsEmpty()) {
        H045.First();
        CRDBGrid22->setCurrentIndex(ModelH045->index(0, 0));
    } else {
        pridejRadekAviza();
    }
    CRDBGrid22->setFocus();
}

void TFormU15::nastavMrizkuFaktur()
{
    // The columns of the list before the first lookup fills it.
    if (!DatF.isActive()) banky::FakturyDoTabulky({}, DatF);
    ukazModel(CRDBGrid21, ModelDatF);
    if (RozvrhniMrizku(CRDBGrid21, ModelDatF, DatF, QStringLiteral("H044"), QStringLiteral("H021"), QStringLiteral("A"), 2,
                       sortFaFname)
            .isEmpty())
        ModelDatF->setColumns({});
    // The grid is shared with the statement lines, so a column hidden for that list must not stay
    // hidden at the same position here.
    for (int c = 0; c < ModelDatF->columnCount(); ++c) CRDBGrid21->setColumnHidden(c, false);
}

void TFormU15::pridejRadekAviza()
{
    // The line in progress is stored or dropped before Append, so an unfinished line without an
    // invoice does not pile up in the table.
    dokonciZaznamU15(H045);
    H045.Append();
    const int r = H045.shownCurrentRow();
    // The cursor goes to the second column, or to the first if there is no other; a negative row
    // from shownCurrentRow is taken as the first one.
    CRDBGrid22->setCurrentIndex(ModelH045->index(std::max(0, r), std::min(1, ModelH045->columnCount() - 1)));
}

// ============================================================================ typing in the advice grid

bool TFormU15::klavesaAvizo(QKeyEvent* k)
{
    if (!opravaAviza) return false;
    if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) {
        // Ctrl+Delete on a pending record throws away just the unfinished changes; a second press
        // then deletes the stored line.
        if (upravujeU15(H045)) H045.Cancel();
        else if (!H045.IsEmpty()) H045.Delete();
        return true;
    }
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    // The open cell editor is closed first, so that the typed text is in the table before the code
    // below reads it or moves on.
    if (QWidget* editor = CRDBGrid22->indexWidget(CRDBGrid22->currentIndex())) ui::UkonciEditorBunky(editor);
    else if (QWidget* f = QApplication::focusWidget(); f && f->parentWidget() == CRDBGrid22->viewport())
        ui::UkonciEditorBunky(f);
    const QModelIndex i = CRDBGrid22->currentIndex();
    // Hidden columns at the end do not count: the last visible column is the one from which Enter
    // moves to the next line.
    int posledni = ModelH045->columnCount() - 1;
    while (posledni > 0 && CRDBGrid22->isColumnHidden(posledni)) --posledni;
    if (i.isValid() && i.column() < posledni) {
        int c = i.column() + 1;
        while (c < posledni && CRDBGrid22->isColumnHidden(c)) ++c;
        CRDBGrid22->setCurrentIndex(ModelH045->index(i.row(), c));
        return true;
    }
    // From the last column to the next advice line, a new one at the end.
    const QString n = i.isValid() ? ModelH045->fieldName(i.column()).toUpper() : QString();
    // The row changes on this path, and the grid's currentChanged handler looks nothing up then,
    // so a typed invoice or symbol is looked up here.
    if (n == QLatin1String("FAKTURA") || n == QLatin1String("VARSYM")) sloupecAvizaOpusten(n);
    dokonciZaznamU15(H045);
    // With three lines, Enter at the end of the second (row 1) gives 2 and moves to the third; at
    // the end of the third it gives 3, which is past the end, so a new line is added. The count is
    // read after the post, as a refused line is already gone by then.
    const int r = i.isValid() ? i.row() + 1 : 0;
    if (r < H045.RecordCount()) CRDBGrid22->setCurrentIndex(ModelH045->index(r, 0));
    else pridejRadekAviza();
    return true;
}

void TFormU15::sloupecAvizaOpusten(const QString& n)
{
    // A table with no stored records may still hold an appended one being typed, so emptiness
    // alone does not end the method.
    if (H045.IsEmpty() && !upravujeU15(H045)) return;
    const QString hodnota = H045.TextPole(n);
    if (hodnota.trimmed().isEmpty()) return;
    if (n == QLatin1String("FAKTURA") && hodnota != fa1) {
        // Remembered before the search, so leaving the cell again with the same number does not
        // search a second time.
        fa1 = hodnota;
        HledejFakturuAviza(1);
    } else if (n == QLatin1String("VARSYM") && hodnota != vs1) {
        vs1 = hodnota;
        HledejFakturuAviza(2);
    }
}

// ============================================================================ invoices

void TFormU15::HledejFakturuAviza(int rezim)
{
    // The type of the advice line takes precedence over the one chosen by the sign of the
    // statement line, since one payment can settle invoices of both types. The table used for
    // sorting follows it.
    typFa = H045.TextPole(QStringLiteral("TYPFAKT")).trimmed().toUpper();
    if (typFa.isEmpty()) typFa = QStringLiteral("FV");
    sortFaTable = typFa == QLatin1String("FP") ? QStringLiteral("H021") : QStringLiteral("H023");
    sortFaFname = rezim == 1 ? QStringLiteral("FAKTURA") : QStringLiteral("VARSYM");
    // Text that is not a whole number becomes 0 here, and the search goes on with that value.
    const int64_t hledane = H045.TextPole(rezim == 1 ? QStringLiteral("FAKTURA") : QStringLiteral("VARSYM")).trimmed().toLongLong();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<avizo::FakturaAviza> faktury;
    bool jedna = false;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        faktury = avizo::HledejFakturu(tr, typFa, rezim == 1 ? avizo::Hledani::Cislo : avizo::Hledani::VarSym, hledane,
                                       sortFaFname);
        // Exactly one hit is taken over without asking. With none or several, the list of open
        // invoices is read instead and the user picks from it.
        jedna = faktury.size() == 1;
        if (!jedna) {
            sortFaFname = QStringLiteral("NAZEV,FAKTURA");
            faktury = avizo::OtevreneFaktury(tr, typFa, !obratCMRadku().isZero(), sortFaFname);
        }
    } catch (const std::exception& e) {
        // Override cursors are stacked, so each way out must restore once; here it is done before
        // the error box, which would otherwise show the wait cursor.
        QApplication::restoreOverrideCursor();
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    QApplication::restoreOverrideCursor();
    banky::FakturyDoTabulky(faktury, DatF);
    NastavFormatyPoli(DatF);
    nastavMrizkuFaktur();
    if (jedna) {
        DatF.First();
        PrevezmiFakturu();
        CRDBGrid22->setFocus();
        return;
    }
    // The typed invoice, else the partner nearest to the line's counter-account name.
    const int r = avizo::PoziceVSeznamu(faktury, hledane, H044.TextPole(QStringLiteral("NAZEVPUCTU")));
    if (r >= 0) {
        // PoziceVSeznamu counts from 0 and record numbers from 1: position 4 is record 5 in DatF
        // and row 4 in the grid. A negative position leaves the cursor where it is.
        DatF.setRecNo(r + 1);
        CRDBGrid21->setCurrentIndex(ModelDatF->index(r, 0));
    }
    CRDBGrid21->setFocus();
}

bool TFormU15::klavesaFaktur(QKeyEvent* k)
{
    if (!opravaAviza) return false;
    const bool plus = k->key() == Qt::Key_Plus || k->text() == QLatin1String("+");
    if (!plus && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    VyberFakturuZeSeznamu(plus);
    return true;
}

void TFormU15::VyberFakturuZeSeznamu(bool plus)
{
    if (DatF.IsEmpty() || DatF.RecNo() <= 0) return;
    // A pending line is filled without a question. For a stored one, "yes" lets PrevezmiFakturu
    // edit it, while "no" adds a new line for the invoice.
    if (!upravujeU15(H045)) {
        // A stored advice line is overwritten only when the user says so.
        if (H045.IsEmpty() || !ui::Question(txtAv("Opravdu přepsat položku avíza ?"))) pridejRadekAviza();
    }
    PrevezmiFakturu();
    // "+" stays in the list and steps to the next invoice, so several can be taken one after
    // another; on the last one the cursor does not move. Enter returns to the advice lines.
    if (plus) {
        if (DatF.RecNo() < DatF.RecordCount()) {
            DatF.Next();
            CRDBGrid21->setCurrentIndex(ModelDatF->index(DatF.RecNo() - 1, 0));
        }
        CRDBGrid21->setFocus();
    } else {
        CRDBGrid22->setFocus();
    }
}

void TFormU15::PrevezmiFakturu()
{
    if (DatF.IsEmpty() || DatF.RecNo() <= 0) return;
    // A line already in Edit or Insert is filled as it is, so the invoice ends up in the line the
    // user was typing in.
    if (H045.state() == MemTable::State::Browse) {
        if (H045.IsEmpty()) H045.Append();
        else H045.Edit();
    }
    const auto castka = [](const MemTable& t, const char* n) { return t.CastkaPole(QLatin1String(n)); };
    // The statement line and the picked invoice as the advice service computes them.
    avizo::RadekVypisu rv;
    rv.kniha = kniha;
    rv.vypis = vypis;
    rv.radek = H044.FieldByName(QStringLiteral("RADEK")).AsInteger();
    rv.obrat = castka(H044, "OBRAT");
    rv.obratCM = castka(H044, "OBRATCM");
    rv.kurz = castka(H044, "KURZ");
    rv.mena = H044.TextPole(QStringLiteral("MENA"));
    rv.menaHlavy = H043.TextPole(QStringLiteral("MENA"));
    rv.kurzHlavy = castka(H043, "KURZ");
    avizo::FakturaAviza f;
    f.faktura = DatF.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    f.varsym = DatF.FieldByName(QStringLiteral("VARSYM")).AsInt64();
    f.nazev = DatF.TextPole(QStringLiteral("NAZEV"));
    f.mena = DatF.TextPole(QStringLiteral("MENA"));
    f.cmNezapl = castka(DatF, "CMNEZAPL");
    f.kcNezapl = castka(DatF, "KCNEZAPL");
    f.ucetUc = DatF.TextPole(QStringLiteral("UCETUC"));
    avizo::RadekAviza puvodni;
    puvodni.typFakt = H045.TextPole(QStringLiteral("TYPFAKT"));
    if (puvodni.typFakt.trimmed().isEmpty()) puvodni.typFakt = typFa;
    avizo::TAvizo a;
    // The service gets a single advice line at index 0, carrying just its type; amounts typed
    // earlier in the line do not enter the calculation. The index of the line to read back comes
    // in i.
    a.Zacni(rv, {puvodni});
    int i = 0;
    const avizo::TAvizo::Dalsi dalsi = a.PrevezmiFakturu(0, f, &i);
    const avizo::RadekAviza& r = a.radky().at(size_t(i));
    const auto pole = [this](const char* n) { return H045.FieldByName(QLatin1String(n)); };
    pole("FAKTURA").setAsInteger(f.faktura);
    pole("VARSYM").setAsInteger(f.varsym);
    pole("CMPLATBY").setAsCurrency(r.cmPlatby.value_or(Currency()));
    pole("MENAPLATBY").setAsString(r.menaPlatby);
    pole("OBRATCM").setAsCurrency(r.obratCM);
    pole("OBRAT").setAsCurrency(r.obrat);
    pole("UHRADA").setAsCurrency(r.uhrada);
    pole("KURZROZDIL").setAsCurrency(r.kurzRozdil);
    pole("UCET").setAsString(r.ucet);
    // Posting runs the BeforePost completion and then the new sum, so the remainder is current
    // before the cursor moves on or another line is opened.
    dokonciZaznamU15(H045);
    if (dalsi == avizo::TAvizo::Dalsi::ObratCM) {
        // The whole line offered: the cursor waits on the amount for the user to reduce it.
        const int c = ModelH045->columnOf(QStringLiteral("OBRATCM"));
        const int radek = std::max(0, H045.RecNo() - 1);
        CRDBGrid22->setCurrentIndex(ModelH045->index(radek, std::max(0, c)));
    } else {
        pridejRadekAviza();
    }
}

void TFormU15::SetridFaktury(const QString& sloupec, bool shift)
{
    const QString novy = avizo::RazeniPoKliku(sortFaFname, sortFaTable, sloupec, shift);
    // An unchanged order needs no new query. Otherwise the list is read again in the new order,
    // not sorted in memory.
    if (novy == sortFaFname) return;
    sortFaFname = novy;
    // Refilling DatF loses the position, so the invoice number is kept and located again at the
    // end.
    const QVariant faktura = DatF.RecNo() > 0 ? DatF.FieldByName(QStringLiteral("FAKTURA")).AsVariant() : QVariant();
    std::vector<avizo::FakturaAviza> faktury;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        faktury = avizo::OtevreneFaktury(tr, typFa, !obratCMRadku().isZero(), sortFaFname);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return;
    }
    banky::FakturyDoTabulky(faktury, DatF);
    NastavFormatyPoli(DatF);
    nastavMrizkuFaktur();
    if (faktura.isValid()) DatF.Locate(QStringLiteral("FAKTURA"), faktura);
}

// ============================================================================ the check and the write

void TFormU15::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (!opravaAviza) return;
    // The editor is closed, then the record posted, in this order: the typed amount must reach the
    // table and the sum before ZBYVACM is tested.
    ui::UkonciEditorBunky(QApplication::focusWidget());
    dokonciZaznamU15(H045);
    const Currency zbyva = H043.IsEmpty() ? Currency() : H043.CastkaPole(QStringLiteral("ZBYVACM"));
    // A remainder of 100 on a line with a nonzero amount brings up the question, with "no" as the
    // default. Declining sets chybaZap, at which btnZapsatClick stops before anything is written.
    if (!zbyva.isZero() && !obratCMRadku().isZero()
        && !ui::QuestionDefaultNo(avizo::TextChybnehoAviza()))
        chybaZap = true;
}

void TFormU15::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    u.rutina = QStringLiteral("TFormU15.btnZapsatClick");
    u.zprava = txtAv("Nelze zapsat změny !");
    u.tabulkaChyby = QStringLiteral("H043");
    // The advice lines as typed, read before the work: nothing inside the write touches the window.
    const bool opravuje = opravaAviza;
    std::vector<avizo::RadekAviza> radky;
    if (opravuje) {
        // The record number is kept around the reading of the whole table, so the user's current
        // line stays current if the write fails.
        const int zpet = H045.RecNo();
        radky = avizo::ZMemTable(H045);
        if (zpet > 0) H045.setRecNo(zpet);
    }
    const int kn = kniha, radek = radekH044;
    const int64_t vy = vypis;
    // Everything is captured by value except dokoncit, which the work sets through a reference.
    // The caller's variable must therefore live until ProvedUkon has run, as the local one in
    // btnZapsatClick does.
    u.prace = [opravuje, kn, vy, radek, radky, &dokoncit](TTransakceKnihy& t) {
        // Outside the advice mode there is nothing to write.
        if (opravuje) avizo::ZapisAvizo(t, kn, vy, radek, radky);
        dokoncit = true;
    };
}

void TFormU15::btnZapsatClick(QObject*)
{
    if (!bF2 && !bF9) return;
    // If the check has already run, its flag is used up here and the user is not asked about the
    // remainder twice.
    if (bylaKontrolaPredZap) bylaKontrolaPredZap = false;
    else KontrolaPredZap();
    if (chybaZap) return;
    btnZapsat->setEnabled(false);
    TUkonKnihy u;
    u.zmena = txtAv("Oprava položky");
    u.klice = QString::number(kniha) + QLatin1Char(',') + QString::number(vypis);
    u.popis = popisZmeny;
    u.seznam = seznamZmen.join(QLatin1Char('\n'));
    bool dokoncit = false;
    PripravZapis(u, dokoncit);
    // Success needs both the book's write routine and the work itself, which sets dokoncit at its
    // very end.
    if (!ProvedUkon(u) || !dokoncit) {
        // The advice lines stay as the user typed them.
        btnZapsat->setEnabled(true);
        return;
    }
    btnNactiAvizo->setEnabled(false);
    // Back to browsing on the line that was split.
    const int radek = radekH044;
    TFormH90::btnZrusitClick(nullptr);
    if (radek > 0 && H044.Locate(QStringLiteral("RADEK"), radek)) {
        radekH044 = radek;
        // The advice lines are loaded explicitly for the located line, so the grid shows what was
        // stored and not what was typed.
        NactiAvizoRadku();
        CRDBGrid21->setCurrentIndex(ModelH044->index(H044.RecNo() - 1, 0));
    }
}
