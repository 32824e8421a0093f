// EET registration of cash receipts: after the write of a new receipt, from
// the action menu, and the workstation's EET mode in the head.
#include <QLabel>
#include "accounting/eet/sluzbaeet.h"
#include "accounting/pokladny/eetpokladny.h"
#include "accounting/pokladny/formu14.h"
#include "books/seznamknihy.h"
#include "documents/obchod/eet.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/tu001.h"

// Decides whether a cash receipt is to be registered, shows the workstation's mode in the head and
// sends a document from the menu. The menu action takes the row under the cursor and asks the
// service whether a send makes sense. After the user's consent it passes the key and the
// first-or-repeated flag to ZapisDokladEET, the one place here that sends and reports the result.
bool TFormU14::eetZapnuto() { return TU002.EET_DatumOd.isValid() && TU002.EET_ZapisPP > 0; }

// The start day itself counts. An invalid date passes the start-date test, so EETZrusena alone
// decides it then.
bool TFormU14::eetPlatiPro(const QDate& datum)
{
    // No receipt of a day after the law ended the registration goes.
    return eetZapnuto() && (!datum.isValid() || datum >= TU002.EET_DatumOd) && !EETZrusena(datum);
}

void TFormU14::ZmenaParametru()
{
    // Only LabelEET2 is tested, so both labels have to be created together.
    if (!LabelEET2) return;
    const int kod = TU002.EET_Rezim;
    LabelEET2->setText(eetreg::TextRezimu(kod));
    const QString barva = kod > 1 ? QStringLiteral("color: black;") : QStringLiteral("color: red;");
    LabelEET1->setStyleSheet(barva);
    LabelEET2->setStyleSheet(barva);
}

void TFormU14::ZapisDokladEET(QChar znak, int kniha, int64_t doklad, int prvni)
{
    MemTable z;
    const TVysledekUkonu v = pokl::ZapisDokladEET(znak, kniha, doklad, prvni, z);
    if (!v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return;
    }
    UkazPanel(2, QStringLiteral("Komunikace EET: čas zpracování ") +
                     QString::asprintf("%6.3f", z.FieldByName(QStringLiteral("EET_CASZPRAC")).AsDouble()));
}

void TFormU14::mnuF8_EET1Click()
{
    const pokl::KlicPokladny k = klicRadku();
    // Only a receipt (sign P) with a row under the cursor goes on.
    if (k.znak != QLatin1Char('P') || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const QDateTime zapsano = pFIBDataSet1->FieldValue(QStringLiteral("DATZAPIS")).toDateTime();
    const pokl::DotazOdeslani d =
        pokl::DotazNaOdeslani(k.znak, k.kniha, k.doklad, zapsano, pokl::PosledniRegistrace(k.kniha, k.doklad));
    if (!d.odeslat) {
        ui::ShowMessage(d.text);
        return;
    }
    if (!ui::Question(d.text)) return;
    ZapisDokladEET(k.znak, k.kniha, k.doklad, d.prvni);
}
