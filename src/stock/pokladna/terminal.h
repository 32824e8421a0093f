#pragma once
// Card payments through the payment terminal's service: the sale's amount is
// posted as a small XML request, and the answer says whether the card was
// charged and what the receipt printer prints for it.
#include <QString>
#include <QStringList>
#include <cstdint>

class MemTable;

namespace stock {

// The texts of the terminal's last answer and the error lines of the last
// payment (what the desk shows under the sale).
struct OdpovedTerminalu {
    QString platbaPlat;   // ISVALID
    QString platbaStat;   // TRANSACTIONSTATUSTEXT
    QString platbaText;   // PRINTERTEXT
    QStringList chyby;
};
OdpovedTerminalu& PosledniOdpovedTerminalu();

// The address the terminal's service is reached at: the workstation's
// setting, or this computer when none is set; only http and https. Empty when
// the setting is no such address.
QString AdresaTerminalu();

// Asks the terminal to charge the sale of `ds` (the head record with the
// fields FaktCelk, Mena, Faktura, Text2). `eb`: 0 paid, and Text2 the
// terminal's text for the receipt printer; 11 refused by the terminal (or an
// answer that does not say it was paid), Text2 the terminal's status text;
// 12 an answer that cannot be read; another value a failed exchange. Only an
// answer whose ISVALID is "true" counts as paid. The raw answer goes to the
// application log, never on the screen.
void PlatbaKartou(MemTable& ds, uint8_t& eb);

// The texts of one answer (the walk over its elements); false when the text
// is no readable XML (too large, a DOCTYPE, malformed), with the reason.
bool CtiOdpovedTerminalu(const QByteArray& odpoved, OdpovedTerminalu& o, QString* chyba = nullptr);

} // namespace stock
