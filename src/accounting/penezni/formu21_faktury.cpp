// The cash journal's invoices a line pays: the choice from the list, a
// line split over the invoices, the rate difference and the invoice shown.
#include "accounting/penezni/formu21.h"
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QUuid>
#include <QVBoxLayout>
#include "accounting/formu01_parametry.h"
#include "books/dotazyoknem.h"
#include "books/formc01.h"
#include "accounting/formu01.h"
#include "shared/context/zpravy.h"
#include "shared/context/hlavniokno.h"
#include "shared/dialogs/statusbar.h"
#include "accounting/pokladny/bufferypokladny.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "platform/programtime.h"

// Fills the line in U042 from the invoice chosen in DatF, splits a payment over parts, books a
// rate difference as a line of its own and opens the invoice a line names. The changes share one
// path: the line is read into a penez::Radek, worked on there, written back to the buffer and
// followed by Soucty. Choosing and splitting are driven by the Enter key of the two grids, and the
// rate difference follows from an amount or rate entered. The buffer counts records from 1 and the
// grid rows from 0, so positions are converted between them.
void TFormU21::VyberFakturu()
{
    if (!porizuje() || !DatF.isActive() || DatF.IsEmpty()) return;
    const QModelIndex i = DBGrid42->currentIndex();
    if (i.isValid()) DatF.setRecNo(i.row() + 1);
    // The line has to be in edit or insert state before it is filled. With no line at all a new
    // one is started; otherwise the current one is opened. A line already being typed is left as
    // it is, so its values are kept.
    if (U042.state() == MemTable::State::Browse) {
        if (U042.IsEmpty()) novyRadek();
        else U042.Edit();
    }
    penez::Radek r = penezd::RadekZBufferu(U042);
    const bool vydej = r.znak == penez::ZnakVydej;
    const int64_t fa = DatF.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    // An expense pays a received invoice, so the symbol comes from the invoice's own VARSYM; text
    // that is no number leaves it unset. A receipt pays an issued invoice, whose number serves as
    // the symbol.
    if (vydej) {
        const QString vs = DatF.TextPole(QStringLiteral("VARSYM")).trimmed();
        bool ok = false;
        const qlonglong v = vs.toLongLong(&ok);
        r.varSym = ok ? std::optional<int64_t>(v) : std::nullopt;
        r.kniha = QStringLiteral("FP");
    } else {
        r.varSym = fa;
        r.kniha = QStringLiteral("FV");
    }
    r.faktura = fa;
    const QString nazev = DatF.TextPole(QStringLiteral("NAZEV")).trimmed();
    const QString text1 = DatF.TextPole(QStringLiteral("TEXTFA1")).trimmed();
    switch (TU001.JUPoznUhrF) {
    case 1: r.poznamka = nazev; break;
    case 2: r.poznamka = text1; break;
    case 3: r.poznamka = text1 + QStringLiteral(", ") + nazev; break;
    default: r.poznamka = QString::number(fa) + QLatin1Char(' ') + nazev; break;
    }
    r.poznamka = r.poznamka.left(50);
    // A line without the novyRadek flag takes the amounts unasked. The flag is set below, so a
    // line that already carries it is overwritten only after a yes, and No is the default. The
    // book, number, symbol and note are replaced either way.
    const bool prepsat = !r.novyRadek || ui::QuestionDefaultNo(QString::fromUtf8("Přepsat částky podle faktury ?"));
    if (prepsat) {
        const Currency zapl = DatF.CastkaPole(QStringLiteral("KCZAPL"));
        // The line pays what is still open: an invoice of 12 100 with 2 100 paid gives 10 000. The
        // tax is taken over only when nothing has been paid yet, so here it would be zero.
        r.castka = DatF.CastkaPole(QStringLiteral("KCCELC")) - zapl;
        r.kcNezapl = r.castka;
        r.dph = zapl.isZero() ? DatF.CastkaPole(QStringLiteral("KCDPH")) : Currency();
        const QString mena = penez::KodMeny(DatF.TextPole(QStringLiteral("MENA")));
        if (mena != QLatin1String("CZK")) {
            CheckBoxCM->setChecked(true);
            r.mena = mena;
            r.kurz = DatF.CastkaPole(QStringLiteral("KURZ"));
            // A missing or negative rate becomes 1 before it is used, as the tax of a receipt is
            // converted with it below. The foreign amount is the unpaid rest too: 500 invoiced and
            // 200 paid gives 300.
            if (r.kurz <= Currency()) r.kurz = Currency::fromInt(1);
            r.cm = DatF.CastkaPole(QStringLiteral("FAKTCELK")) - DatF.CastkaPole(QStringLiteral("CMZAPL"));
            r.kRozdil = Currency();
            if (!vydej) r.dph = penez::CastkaZMeny(r.dph, r.kurz);
        } else {
            r.prepocet = true;
        }
    }
    if (!vydej) {
        const QString puvod = DatF.TextPole(QStringLiteral("PUVOD")).trimmed();
        // For a receipt the invoice's origin, U or S, picks the posting kind from the parameters.
        // An empty parameter or another origin leaves the line's kind unchanged.
        if (puvod == QLatin1String("U") && !TU001.JUDPuhrFVU.str().trimmed().isEmpty()) r.dp = TU001.JUDPuhrFVU.str().trimmed();
        if (puvod == QLatin1String("S") && !TU001.JUDPuhrFVS.str().trimmed().isEmpty()) r.dp = TU001.JUDPuhrFVS.str().trimmed();
    }
    r.novyRadek = true;
    nacitam_ = true;
    penezd::RadekDoBufferu(r, U042);
    nacitam_ = false;
    // The remembered number and symbol are brought in line with what was just filled in, as the
    // Enter key does when the cursor enters those columns. The symbol is read back from the
    // buffer, so it has the form the cell holds.
    fa1_ = QString::number(fa);
    vs1_ = U042.TextPole(QStringLiteral("VARSYM")).trimmed();
    DBGrid41->setFocus();
    const int c = ModelU042->columnOf(QStringLiteral("CASTKA"));
    DBGrid41->setCurrentIndex(ModelU042->index(U042.shownCurrentRow(), c >= 0 ? c : 0));
    Soucty();
}

// Collects the parameters for the split afresh at each call, so a changed setting counts from the
// next payment. Any value of PlatceDPH other than "N", an empty one included, counts as a payer.
ParametryDp TFormU21::parametryDp()
{
    ParametryDp p;
    p.zaokRoz = TU001.JUZaokRoz;
    p.rozuctDph = TU001.JURozuctDPH == 1;
    p.poznUhrF = TU001.JUPoznUhrF;
    p.platce = TH002.PlatceDPH.str() != QLatin1String("N");
    return p;
}

// Returns true once the line has been replaced by its parts and the cursor placed, so the caller
// must not move it again. False comes back before the buffer is touched: when no line is being
// edited, when the split throws (which is logged) or when it gives no parts.
bool TFormU21::RozuctujRadek()
{
    if (U042.state() == MemTable::State::Browse) return false;
    const penez::Radek r = penezd::RadekZBufferu(U042);
    std::vector<penez::Radek> dily;
    try {
        dily = penezd::RozuctujUhradu(DataModule1->pFIBDBData, r, parametryDp());
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return false;
    }
    if (dily.empty()) return false;
    // The payment line becomes the first part, the others follow; the entry
    // goes on with a new line.
    nacitam_ = true;
    penezd::RadekDoBufferu(dily.front(), U042);
    nacitam_ = false;
    // The first part is posted before the others are appended, since it occupies the line still
    // being edited. With three parts the loop then adds two lines, and an empty one is opened
    // after them.
    posliRadek();
    for (size_t n = 1; n < dily.size(); ++n) {
        U042.Append();
        U042.FieldByName(QStringLiteral("RADEK")).setAsInteger(U042.RecordCount());
        penezd::RadekDoBufferu(dily[n], U042);
        try {
            if (!U042.Post()) U042.Cancel();
        } catch (const MemTableError&) {
            U042.Cancel();
        }
    }
    novyRadek();
    DBGrid41->setCurrentIndex(ModelU042->index(U042.shownCurrentRow(), std::max(0, ModelU042->columnOf(QStringLiteral("DATUM")))));
    Soucty();
    return true;
}

// Offers to book the rate difference of the line being edited. A rate of exactly 1, no difference
// line to book, or a No leaves the buffer as it was.
void TFormU21::ZauctujKurzovyRozdil()
{
    if (U042.state() == MemTable::State::Browse) return;
    const penez::Radek r = penezd::RadekZBufferu(U042);
    if (r.kurz == Currency::fromInt(1)) return;
    const std::optional<penez::Radek> kr = penez::RadekKurzovehoRozdilu(r);
    if (!kr) return;
    if (!ui::Question(QString::fromUtf8("Zaúčtovat kurzový rozdíl ?"))) return;
    // The payment is posted first, so its record number is settled before another line is added.
    // That number is kept to bring the cursor back to the payment at the end.
    posliRadek();
    const int zpet = U042.RecNo();
    const bool posledni = zpet >= U042.RecordCount();
    if (posledni) U042.Append();
    else {
        U042.Next();
        U042.Insert();
    }
    nacitam_ = true;
    U042.FieldByName(QStringLiteral("RADEK")).setAsInteger(U042.RecordCount());
    penezd::RadekDoBufferu(*kr, U042);
    nacitam_ = false;
    try {
        if (!U042.Post()) U042.Cancel();
    } catch (const MemTableError&) {
        U042.Cancel();
    }
    U042.setRecNo(zpet);
    DBGrid41->setCurrentIndex(ModelU042->index(zpet - 1, std::max(0, ModelU042->columnOf(QStringLiteral("CASTKA")))));
    Soucty();
}

// The invoice of the current line in its book ("FP" or "FV"); another book or
// none shows nothing.
void TFormU21::ukazFakturuRadku()
{
    if (!U042.isActive() || U042.IsEmpty()) return;
    const QString kniha = U042.TextPole(QStringLiteral("KNIHA")).trimmed().toUpper();
    // Text that is no number converts to 0, and the test for a positive number then shows nothing.
    const int64_t fa = U042.TextPole(QStringLiteral("FAKTURA")).trimmed().toLongLong();
    if ((kniha == QLatin1String("FP") || kniha == QLatin1String("FV")) && fa > 0) UkazFakturu(kniha, fa);
}

// Finds the invoice by the page shown: 1 is the detail, 0 the list and 2 the journal. The detail
// passes the work on and returns; the other two just read the book and number, which are checked
// together at the end.
void TFormU21::btnUkazFaClick()
{
    QString kniha;
    int64_t fa = 0;
    switch (PageControl1->currentIndex()) {
    case 1:
        if (DBGrid42 && DBGrid42->hasFocus()) {
            // With the focus in the invoice list the click is handed over as an F7 key, so the
            // button and the key choose the book by the same rule.
            QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
            klavesaSeznamu(&f7);
        } else {
            ukazFakturuRadku();
        }
        return;
    case 0:
        if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
        kniha = pFIBDataSet1->FieldText(QStringLiteral("KNIHA"));
        fa = pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).trimmed().toLongLong();
        break;
    case 2:
        // The journal's line: its opening line pays nothing.
        if (!DatA31.isActive() || DatA31.IsEmpty() || DatA31.fieldIndex(QStringLiteral("KNIHA")) < 0) return;
        kniha = DatA31.TextPole(QStringLiteral("KNIHA"));
        fa = DatA31.TextPole(QStringLiteral("FAKTURA")).trimmed().toLongLong();
        break;
    default: return;
    }
    kniha = kniha.trimmed().toUpper();
    if ((kniha == QLatin1String("FP") || kniha == QLatin1String("FV")) && fa > 0) UkazFakturu(kniha, fa);
}
