// Opening an issued invoice for correction: each risk (another year, made by
// a stock movement, paid, posted) is confirmed before the correction starts.
#include <QTabBar>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/porizenifv.h"
#include "accounting/uhradyfaktur/formud3.h"
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"

// Decides what the correction button corrects: the payments, when their tab is showing and the
// user agrees, or else the invoice itself. Declining the payments question does not cancel;
// control goes on to the invoice's guards, and the base class starts the correction only when they
// return true.
void TFormU13::btnOpravitClick(QObject* s)
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    // On the payments view the payments are what the user means to correct.
    if (TabControlH1 && TabControlH1->currentIndex() > 0
        && TabControlH1->tabText(TabControlH1->currentIndex()).toUpper() == QStringLiteral("ÚHRADY") && TH002.Kod == 0
        && ui::Question(QStringLiteral("Opravit úhrady faktury ?"))) {
        UhradyFakturKnihy(*this, true);
        return;
    }
    if (!strazeOpravy()) return;
    TFormH90::btnOpravitClick(s);
}

bool TFormU13::strazeOpravy()
{
    // The buffers show the invoice whatever the answers: a display, nothing written.
    NaplnU223();
    // The checks below read the head from U223, so it is filled first; with no head loaded the
    // correction is refused without a message.
    if (U223.IsEmpty()) return false;
    const QString varovani = QStringLiteral("Upozornění");
    const QDate vyst = U223.FieldByName(QStringLiteral("DATVYST")).AsDate();
    // Dividing by 100 drops the last two digits of the period, so 202403 gives 2024 to compare
    // with the year. An invoice without a valid issue date skips this question.
    if (vyst.isValid() && VratObdobiUc(vyst) / 100 != TU001.Rok
        && !ui::Question(QStringLiteral(" Faktura nebyla vystavena v roce ") + TH002.Rok.str() + QStringLiteral(" !\r")
                             + QStringLiteral(" Opravdu chcete fakturu opravit ?"),
                         varovani))
        return false;
    if (U223.TextPole(QStringLiteral("PUVOD")).trimmed() == QLatin1String("S")) {
        // A closed stock period is a flat refusal, tested before the question so the user is not
        // asked to confirm something that cannot go ahead.
        if (fv::ObdobiZasobUzavreno(vyst, TS001.Obdobi, TS001.Datum0101)) {
            ui::ShowMessage(QStringLiteral("Období ve kterém byla faktura vystavena je již uzavřeno !\rFakturu nelze opravit !"));
            return false;
        }
        if (!ui::Question(QStringLiteral("Faktura byla vytvořena v pohybu zásob !\rBude opravena pouze faktura, stav skladu se nezmění !\r"
                                         "Opravdu chcete fakturu opravit ?"),
                          varovani))
            return false;
    }
    // Any non-zero paid amount asks, a part payment or a negative one included. The questions add
    // up: an invoice can raise several in turn, and one refusal ends the correction.
    if (U223.CastkaPole(QStringLiteral("KCZAPL")) != Currency()
        && !ui::Question(QStringLiteral("Faktura je již uhrazena !\rOpravdu chcete fakturu opravit ?"), varovani))
        return false;
    // With TH002.JU set, a posted invoice passes without this question.
    if (U223.TextPole(QStringLiteral("ZAUCT")).trimmed() == QLatin1String("A") && !TH002.JU
        && !ui::Question(QStringLiteral("Faktura je již zaúčtována !\rOpravdu chcete fakturu opravit ?"), varovani))
        return false;
    return true;
}
