#pragma once
// The QR payment code of an issued invoice: the text in the Czech short
// payment descriptor format ("SPD*1.0*ACC:…*AM:…*CC:…*X-VS:…") and its QR
// Code picture.
#include <QImage>
#include <QString>
#include <optional>
#include "platform/currency.h"

struct UdajeQrPlatby {
    QString iban;       // as stored, blanks allowed
    QString bic;        // empty when the bank has none
    Currency faktCelk;  // the invoice total
    QString mena;       // as stored: "CZK", "Kč", "KC", "EUR" …
    QString varSym;     // the variable symbol; blank: the invoice number
    QString faktura;    // the invoice number
};

// Why an invoice of a firm without a bank account carrying an IBAN gets no code.
inline const QString textBezIbanu = QStringLiteral("Firma nemá bankovní účet s IBAN.");

// The payment text, or nullopt when the invoice gets no code: a total of 0 or
// less (a credit note), or data the format cannot carry (an IBAN, BIC,
// currency, amount or variable symbol of a wrong form or length), `chyba`
// then says which (`textBezIbanu` when the invoice's account has no IBAN). The currency is normalised ("Kč" and "KC" are "CZK").
std::optional<QString> QrPaymentString(const UdajeQrPlatby& u, QString* chyba = nullptr);

// The QR Code of `text` (error correction M, a quiet zone of four modules),
// `modul` pixels a module; a null image when it cannot be encoded.
QImage QrObrazek(const QString& text, int modul = 4);
