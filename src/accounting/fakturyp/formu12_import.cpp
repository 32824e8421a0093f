// "Import faktur" of the received-invoice book: the import dialog for
// received invoices, then the book on the lowest invoice it wrote.
#include "accounting/fakturyp/formu12.h"
#include "accounting/importfa/formuda.h"
#include <QTableView>
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"

void TFormU12::btnImportFaClick()
{
    if (porizuje()) return;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F2"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zápis !"));
        return;
    }
    TFormUDA d(1, [this](const TUkonKnihy& u) { return ProvedUkon(u); }, this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    klic1 = QString::number(d.PrvniFa);
    klic2.clear();
    klic3.clear();
    btnObnovitClick(nullptr);
    try {
        pFIBDataSet1->FetchAll();
        pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {QString::number(d.PrvniFa)});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (DBGrid1 && DBGrid1->isVisible()) DBGrid1->setFocus();
}
