#pragma once
// The tax portal as the filings reach it: its host (a setting, since the
// portal's address is not ours) and the message after a filing was written,
// which may offer to open the portal's upload page in the browser.
#include <QString>

QString HostitelPortalu(const QString& klic, const QString& vychozi);
// The EPO portal's host, the one most filings go to.
QString HostitelEPO();
// Tells where the file was written and on which host to go on; with
// `nabidnout` asks whether to open the upload page and opens it in the
// browser the user chose (the system's one when none is set or found).
void OznamZapisPisemnosti(const QString& cesta, const QString& hostitel, bool nabidnout);
