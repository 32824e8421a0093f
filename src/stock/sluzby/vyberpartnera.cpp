/*
 * Asks for one of the given partners in a combo box that takes no typed text, so an accepted
 * answer comes from the list.
 */
#include "stock/sluzby/vyberpartnera.h"
#include <QInputDialog>
#include "platform/ui.h"

namespace stock {

QString VyberPartneraPF(QWidget* rodic, const QStringList& partneri)
{
    QInputDialog v(rodic);
    v.setObjectName(QStringLiteral("VyberPartnera"));
    v.setWindowTitle(QStringLiteral("Doklady partnerské firmy"));
    v.setLabelText(QStringLiteral("Partnerská firma:"));
    v.setComboBoxItems(partneri);
    v.setComboBoxEditable(false);
    return SpustDialog(v) == QDialog::Accepted ? v.textValue() : QString();
}

} // namespace stock
