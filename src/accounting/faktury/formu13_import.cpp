// "Import faktur" of the issued-invoice book: the import dialog, then the
// book on the lowest invoice it wrote.
#include "accounting/faktury/formu13.h"
#include "accounting/importfa/formuda.h"
#include <QTableView>
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"

// Checks the F2 right on the book's table, runs the import dialog with ProvedUkon as its callback,
// and after acceptance refreshes the list and finds the first imported invoice.
void TFormU13::btnImportClick()
{
    // Without FormH02 there is no rights check and the import goes ahead.
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F2"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zápis !"));
        return;
    }
    TFormUDA d(2, [this](const TUkonKnihy& u) { return ProvedUkon(u); }, this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    klic1 = QString::number(d.PrvniFa);
    btnObnovitClick();
    try {
        // A failed search is only logged; the import itself is not affected.
        pFIBDataSet1->FetchAll();
        pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {QString::number(d.PrvniFa)});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (DBGrid1 && DBGrid1->isVisible()) DBGrid1->setFocus();
}
