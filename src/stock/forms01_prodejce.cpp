// The seller of a write: the question for the seller's code; its look-ups are
// the seller service's.
#include <QInputDialog>
#include "platform/ui.h"
#include "shared/context/hlavniokno.h"
#include "stock/forms01.h"
#include "stock/sluzby/prodejci.h"

void TFormS01::ZadaniProd(int& kodProd, QString& jmenoProd)
{
    QWidget* hlavni = hlavniOkno() ? hlavniOkno()->okno() : nullptr;
    QInputDialog d(hlavni);
    d.setWindowTitle(QStringLiteral("Zadání kódu prodávajícího"));
    d.setLabelText(QStringLiteral("Zadejte váš kód"));
    d.setTextValue(QString());
    // A cancelled question is an answer that is no number.
    const QString odpoved = SpustDialog(d) == QDialog::Accepted ? d.textValue() : QString();
    ProdejceZKodu(odpoved, TS001.PPKodProd, kodProd, jmenoProd);
}

void TFormS01::ProdejceZKodu(const QString& odpoved, int rezim, int& kodProd, QString& jmenoProd)
{
    stock::ProdejceZKodu(odpoved, rezim, kodProd, jmenoProd);
}
