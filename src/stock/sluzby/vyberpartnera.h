#pragma once
// The choice of the partner firm whose documents are taken over, when more
// than one sends the book type: the received-invoice and the stock windows
// ask it the same way.
#include <QString>
#include <QStringList>

class QWidget;

namespace stock {

// The partner picked of `partneri`; empty when the user gives up.
QString VyberPartneraPF(QWidget* rodic, const QStringList& partneri);

} // namespace stock
