#pragma once
// The deduction of a paid advance from a sale or an issued invoice: either an
// advance paid without VAT (the buyer got an advance invoice) or a payment
// taxed on receipt by a tax document at a rate valid at the document's date.
// The kinds, the VAT in the paid amount, the VAT type by the rate and the
// values of the negative line that deducts it.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include "platform/currency.h"

namespace doklad {

// The document's rates at its date: basic, reduced and second reduced.
struct SazbyOdectu {
    Currency zakladni, snizena, druhaSnizena;
};

// The kinds offered, in order: 0 "Zálohy bez DPH", 1 the tax document at the
// basic rate, 2 at the reduced rate, 3 at the second reduced rate (only while
// there is one apart from the reduced rate).
QStringList DruhyOdectu(const SazbyOdectu& s);
// The rate of a kind: the number in front of "%" of its caption; 0 for kind 0.
Currency SazbaDruhuOdectu(const QString& popis);
// The VAT the paid amount contains at the rate, to hellers.
Currency DphZalohy(Currency kcZal, Currency sazba);
// The VAT type by the rate: the reduced "215", the basic "210", the second
// reduced "218", 14 % "216", any other (0 among them) "009".
QString TypDphOdectu(Currency sazba, const SazbyOdectu& s);

// What the dialog gives.
struct OdecetZalohy {
    int druh = 0;
    QDate datZapl;
    Currency kcZal, kcDph, sazba;
    int64_t dokladZ = 0;
    QString text;
};

// The dialog's typed values checked: the message for the first that is wrong
// (an amount that is no number, not above zero or absurd, a VAT above the
// amount or below zero, a document number that is no number), else empty.
QString ChybaOdectu(const QString& kcZal, const QString& kcDph, const QString& dokladZ, const QString& datZapl);
// Parses a typed amount ("1 210,00"); nothing for no amount.
std::optional<Currency> CastkaOdectu(const QString& text);

// The negative line of the deduction.
struct RadekOdectu {
    Currency mnoz;          // -1
    Currency pcenaPD;       // the paid amount (with VAT)
    Currency pcenaP;        // without VAT
    Currency pcena;         // with or without VAT by the document's prices
    QString poznamka2;
    QChar znakTisku;        // position 4 of TISKPARAM: "Z" advance invoice, "A" tax document
    QString druh;           // the invoice line's kind: "0" advance invoice, "A" tax document
    QString typDph;
    Currency kcBD, kcDPH;   // the invoice line's base (price without VAT × −1, to hellers) and VAT, negative
};
RadekOdectu RadekOdectuZalohy(const OdecetZalohy& o, const SazbyOdectu& s, bool cenySDph);
// TISKPARAM with position 4 set, the other positions kept ("0" where missing).
QString TiskParamOdectu(const QString& tiskParam, QChar znak);

} // namespace doklad
