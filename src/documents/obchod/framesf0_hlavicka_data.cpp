// Dates and VAT periods of a document head: the tax date and periods follow
// the issue date, the due date follows the issue date and the payment form
// (asked first on a correction), and the questions when periods disagree.
#include "books/formc01.h"
#include "books/vyber.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/text/dates.h"
#include "documents/obchod/framesf0.h"
#include "documents/obchod/hlavicka_p.h"
#include "documents/obchod/hlavickadokladu.h"
#include "documents/ts003.h"

namespace hl = obchod::hlava;

namespace {

// A missing column and an empty value both come back as an invalid date, so callers need only
// isValid(). The hasField test runs first because the field is looked up by name only after it.
QDate datumHlavy(const MemTable& h, const char* pole)
{
    const QString p = QLatin1String(pole);
    return h.hasField(p) && !h.FieldByName(p).isNull() ? h.FieldByName(p).AsDate() : QDate();
}

// Zero stands for a missing column, an empty value and a stored zero alike. The period handlers
// rely on this and read 0 as no period set.
int celeHlavy(const MemTable& h, const char* pole)
{
    const QString p = QLatin1String(pole);
    return h.hasField(p) && !h.FieldByName(p).isNull() ? h.FieldByName(p).AsInteger() : 0;
}

// A head without the column is passed over silently, so one handler can serve tables with
// different columns.
void celeDoHlavy(MemTable& h, const char* pole, int hodnota)
{
    const QString p = QLatin1String(pole);
    if (h.hasField(p)) h.FieldByName(p).setAsInteger(hodnota);
}

// Anything but N counts as a payer, an empty setting included.
bool platce()
{
    return QString(TH002.PlatceDPH).trimmed() != QLatin1String("N");
}

// True when both settings hold the same value; one answer may then set both periods.
bool obdobiKHSDPH()
{
    return QString(TH002.PeriodaKH) == QString(TH002.PlatceDPH);
}

} // namespace

// Puts the rates valid on the date into the shared S003, from which NaplnSazbuDPH later takes the
// rate of a line. An invalid date keeps the rates already there.
void TFrameSF0::sazbyDPH(const QDate& datum)
{
    if (!S003 || !datum.isValid()) return;
    S003->DPH1 = float(VratSazbuDPH2(datum));
    S003->DPH2 = float(VratSazbuDPH1(datum));
    S003->DPH3 = float(VratSazbuDPH3(datum));
}

// The due date from the issue date and the days of the head's payment form.
void TFrameSF0::prepocetSplatnosti(bool ptatSe, bool podleFormyUhrady)
{
    MemTable& h = *DSA1;
    const QDate vyst = datumHlavy(h, "DATVYST");
    if (!vyst.isValid() || !h.hasField(QStringLiteral("DATSPLAT"))) return;
    // Stays 0 when the head has no payment form or its record cannot be loaded; DnySplatnosti then
    // decides from 0 and the firm's own days.
    int dnyFormy = 0;
    const QString forma = hl::sloupec(h, "FORMAUHR");
    if (!forma.isEmpty()) {
        MemTable f(QStringLiteral("HC07"));
        if (hl::nacti(f, obchod::ramec::Zaznam::FormaUhrady, forma))
            dnyFormy = hl::cislo(hl::sloupec(f, "SPLATNOST"));
    }
    const QDate nove = vyst.addDays(obchod::DnySplatnosti(dnyFormy, S003 ? S003->FirSplat : 0));
    const QDate ted = datumHlavy(h, "DATSPLAT");
    if (ptatSe) {
        // An unchanged date asks nothing, and a refusal keeps the present one. Without ptatSe the
        // new date is written straight away.
        if (ted == nove || !ui::Question(obchod::OtazkaSplatnosti(ted, nove, podleFormyUhrady))) return;
    }
    h.FieldByName(QStringLiteral("DATSPLAT")).setAsDate(nove);
}

// DBEditA01Exit calls this with the head already in Edit or Insert, so the fields are written
// without another Edit().
void TFrameSF0::hlavaDatumVystaveni()
{
    MemTable& h = *DSA1;
    const QDate vyst = datumHlavy(h, "DATVYST");
    if (tabA2 == QLatin1String("H022") || tabA2 == QLatin1String("H024")) {
        // Setting DATDPH here does not run hlavaDatumDPH, so the periods and rates that follow
        // from it are set here as well. A correction, payment form Z or a non-payer keeps its tax
        // date.
        if (!bF9a && hl::sloupec(h, "FORMAUHR") != QLatin1String("Z") && platce() && vyst.isValid()) {
            if (h.hasField(QStringLiteral("DATDPH"))) h.FieldByName(QStringLiteral("DATDPH")).setAsDate(vyst);
            celeDoHlavy(h, "OBDOBIDPH", VratObdobiDPH(vyst));
            celeDoHlavy(h, "OBDOBIKH", VratObdobiKH(vyst));
            sazbyDPH(vyst);
        }
        // A click elsewhere leaves the due date alone; Tab or Enter recomputes it.
        if (odchodKlavesou()) prepocetSplatnosti(bF9a, false);
        // Only a warning: the date stays. Datum0101 itself already warns, the day before it does
        // not.
        if (zapisPSFa && vyst.isValid() && vyst >= TS001.Datum0101)
            ui::WarningBox(QStringLiteral("Datum vystavení faktury (poč.stav) by měl předcházet datum ")
                           + TS001.Datum0101.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" !"));
    }
    // A head just filled above already holds this period and is not asked again. The question
    // remains for heads that block skipped, such as a correction moved into another period.
    if (obdobiKHSDPH() && vyst.isValid() && h.hasField(QStringLiteral("OBDOBIDPH"))) {
        const int obdobi = VratObdobiDPH(vyst);
        if (celeHlavy(h, "OBDOBIDPH") != obdobi
            && ui::Question(QStringLiteral("Nastavit období DPH + KH na ") + QString::number(obdobi) + QStringLiteral(" ?"))) {
            celeDoHlavy(h, "OBDOBIDPH", obdobi);
            celeDoHlavy(h, "OBDOBIKH", obdobi);
        }
    }
}

void TFrameSF0::hlavaDatumDPH()
{
    MemTable& h = *DSA1;
    const QDate duzp = datumHlavy(h, "DATDPH");
    // Without a tax date there is nothing to derive a period from, and the rates stay as last set.
    if (!duzp.isValid()) {
        if (h.hasField(QStringLiteral("OBDOBIDPH"))) h.FieldByName(QStringLiteral("OBDOBIDPH")).Clear();
        return;
    }
    const int obdobi = VratObdobiDPH(duzp), obdobiKH = VratObdobiKH(duzp);
    if (tabA2 == QLatin1String("H024") && platce()) {
        celeDoHlavy(h, "OBDOBIDPH", obdobi);
        celeDoHlavy(h, "OBDOBIKH", obdobiKH);
    } else {
        // A payer's document without a period yet takes the VAT date's at
        // once: there is nothing to change, and a period left empty would keep
        // the document out of the return and the control statement.
        const bool platceDPH = platce();
        const int ted = celeHlavy(h, "OBDOBIDPH");
        // Only a move to a later period is offered: 202403 against 202404 asks, 202405 against
        // 202404 does not. A non-payer with no period is asked too, since 0 is below any real
        // period.
        if (platceDPH && ted == 0) celeDoHlavy(h, "OBDOBIDPH", obdobi);
        else if (h.hasField(QStringLiteral("OBDOBIDPH")) && ted < obdobi
            && ui::Question(QStringLiteral("Změnit období DPH ") + QString::number(ted) + QStringLiteral("\rpodle DUZP na ")
                            + QString::number(obdobi) + QStringLiteral(" ?")))
            celeDoHlavy(h, "OBDOBIDPH", obdobi);
        // Decided apart from the VAT period, so one may change while the other is refused. From
        // 201511 to 201512 nothing is asked; from 201512 to 201601 it is, because only one of the
        // two lies before 201601.
        const int tedKH = celeHlavy(h, "OBDOBIKH");
        // Statement periods before 2016 are never offered for change.
        if (platceDPH && tedKH == 0) celeDoHlavy(h, "OBDOBIKH", obdobiKH);
        else if (h.hasField(QStringLiteral("OBDOBIKH")) && tedKH < obdobiKH && !(tedKH < 201601 && obdobiKH < 201601)
            && ui::Question(QStringLiteral("Změnit období kontrolního hlášení ") + QString::number(tedKH)
                            + QStringLiteral("\rpodle DUZP na ") + QString::number(obdobiKH) + QStringLiteral(" ?")))
            celeDoHlavy(h, "OBDOBIKH", obdobiKH);
    }
    sazbyDPH(duzp);
}

// Keeps the two periods equal when their settings match; the edit just left is the one offered to
// the other.
void TFrameSF0::hlavaObdobi(const QString& pole)
{
    MemTable& h = *DSA1;
    if (!obdobiKHSDPH() || !h.hasField(QStringLiteral("OBDOBIDPH")) || !h.hasField(QStringLiteral("OBDOBIKH"))) return;
    const int dph = celeHlavy(h, "OBDOBIDPH");
    int kh = celeHlavy(h, "OBDOBIKH");
    if (pole == QLatin1String("OBDOBIDPH")) {
        if (kh == 0) {
            celeDoHlavy(h, "OBDOBIKH", dph);
            // Keeps the comparison below from asking about the value just written: with 202405 and
            // an empty KH period, KH becomes 202405 without a question.
            kh = dph;
        }
        if (kh != dph && ui::Question(QStringLiteral("Nastavit období KH na ") + QString::number(dph) + QStringLiteral(" ?")))
            celeDoHlavy(h, "OBDOBIKH", dph);
    } else if (kh != dph
               && ui::Question(QStringLiteral("Nastavit období DPH na ") + QString::number(kh) + QStringLiteral(" ?"))) {
        celeDoHlavy(h, "OBDOBIDPH", kh);
    }
}

void TFrameSF0::hlavaDatumSplatnosti()
{
    const MemTable& h = *DSA1;
    const QDate splat = datumHlavy(h, "DATSPLAT"), duzp = datumHlavy(h, "DATDPH"), vyst = datumHlavy(h, "DATVYST");
    if (!splat.isValid()) return;
    // At most one warning appears, the tax date taking precedence, and equal dates give none. The
    // issue date is compared when the tax date is missing, not later than the due date, or the
    // firm is no payer.
    if (duzp.isValid() && platce() && duzp > splat)
        ui::WarningBox(QStringLiteral("POZOR ! Zadané datum splatnosti je dříve\rnež datum uskutečnění zdanitelného plnění !"));
    else if (vyst.isValid() && vyst > splat)
        ui::WarningBox(QStringLiteral("POZOR ! Zadané datum splatnosti je dříve\rnež datum vystavení faktury !"));
}

void TFrameSF0::hlavaTermin()
{
    const QDate termin = datumHlavy(*DSA1, "TERMIN");
    // The question stands last in the condition, so it appears only when there are lines to change
    // and a valid date.
    if (DSA2 && DSA2->isActive() && !DSA2->IsEmpty() && termin.isValid() && TS001.ObjPZpusFakt != 2
        && ui::Question(QStringLiteral("Opravit termín všech položek objednávky ?")))
        NastavTerminPol(termin);
}

// The date into every line's delivery date; a line that cannot take it is skipped.
void TFrameSF0::NastavTerminPol(const QDate& datum)
{
    if (!DSA2 || !DSA2->isActive() || !DSA2->hasField(QStringLiteral("TERMINB"))) return;
    // A line still being edited is posted before the walk moves off it. This also precedes
    // DisableControls, so a failing Post cannot leave the controls disabled.
    if (DSA2->state() == MemTable::State::Edit || DSA2->state() == MemTable::State::Insert) DSA2->Post();
    const int pozice = DSA2->RecNo();
    DSA2->DisableControls();
    try {
        for (DSA2->First(); !DSA2->Eof(); DSA2->Next()) {
            try {
                DSA2->Edit();
                DSA2->FieldByName(QStringLiteral("TERMINB")).setAsDate(datum);
                DSA2->Post();
            } catch (const std::exception&) {
                // The failed line is returned to Browse, dropping its change, so the walk can go
                // on to the next one.
                if (DSA2->state() != MemTable::State::Browse) DSA2->Cancel();
            }
        }
    } catch (...) {
        // Reached when the walk itself or a Cancel fails; the controls are enabled again before
        // the error goes on to the caller.
        DSA2->EnableControls();
        throw;
    }
    // Back to the user's line while the controls are still disabled, so the walk through the lines
    // does not show.
    DSA2->setRecNo(pozice);
    DSA2->EnableControls();
}
