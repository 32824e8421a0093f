// The checks before an invoice is written, and the storno of an invoice.
#include "accounting/faktury/formu13.h"
#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include "accounting/faktury/frameuf3.h"
#include "accounting/faktury/radkyfaktury.h"
#include "accounting/faktury/sluzbafv.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"

void TFormU13::KontrolaPredZap() { TFormH90::KontrolaPredZap(); }
void TFormU13::TestZrusit(bool& zrusit)
{
    // Storno comes with its own issue.
    zrusit = false;
    PrikazPozdeji(QStringLiteral("Storno faktury"));
}
