// Writing an invoice from the buffers, and what follows a write.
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

void TFormU13::btnZapsatClick(QObject*)
{
    // Writing an invoice comes with its own issue; the entry stays open.
    ui::ShowMessage(QStringLiteral("Zápis faktury zatím není k dispozici."));
}

void TFormU13::ZapisData(bool& dokoncit) { dokoncit = false; }
