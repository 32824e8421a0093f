// Cancelling ("storno") a written journal document whole: the question here,
// the work in the book's service, run by the base's write routine.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QComboBox>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "documents/denik/zapisdeniku.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/denik.h"
#include "shared/records/fields.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

#include "accounting/uhradydeniku.h"

using namespace denik;

// ---------------------------------------------------------------- cancelling

void TFormU11::TestZrusit(bool& zrusit)
{
    // Cleared first and not set again below, so the caller reads false whether the storno ran, was
    // declined or was refused.
    zrusit = false;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    // The key is read once from the current row, so the question, the history entry and the work
    // all name the same document.
    const QString z = pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed();
    const int64_t d = pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).toLongLong();
    const int32_t obdobi = pFIBDataSet1->FieldText(QStringLiteral("OBDOBI")).toInt();
    // The history row keeps the amount the user saw on the list row.
    const Currency kc = Currency::parse(pFIBDataSet1->FieldText(QStringLiteral("KC"))).value_or(Currency());
    // Periods compare as year times 100 plus month, so 202312 is below 202401 and is refused. A
    // period that does not parse becomes 0 and is refused too once the current period is positive.
    if (obdobi < TU001.Obdobi) {
        ui::ShowMessage(QStringLiteral("Doklad je z uzavřeného období - storno není povoleno !"));
        return;
    }
    if (!ui::Question(QStringLiteral("!!! STORNO dokladu ") + z + QLatin1Char('-') + QString::number(d)
                      + QStringLiteral(" !!!\rOpravdu chcete doklad stornovat ?")))
        return;
    TUkonKnihy u;
    u.zmena = QStringLiteral("STORNO dokladu");
    u.klice = z + QLatin1Char('-') + QString::number(d);
    u.dalsiRok = sluzba.ZrcadliDalsiRok();
    u.rutina = QStringLiteral("TFormU11.TestZrusit");
    // Source and number are captured by value here, so this text does not depend on the locals of
    // this function.
    u.kliceChyby = [z, d] { return z + QString::number(d); };
    u.zprava = QStringLiteral("POZOR !!! Doklad se nepodařilo vystornovat !");
    // This captures the locals by reference, so the work has to run before this function returns.
    u.prace = [&](TTransakceKnihy& t) { sluzba.Storno(t, z, d, obdobi, kc); };
    // Success is announced only when the write routine returns true; the text for a failure
    // travels in u.zprava.
    if (ProvedUkon(u)) ui::ShowMessage(QStringLiteral("Doklad byl vystornován !"));
}
