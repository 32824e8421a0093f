#pragma once
// Czech bank account numbers and IBANs: the national bank's rules for the
// domestic form "prefix-number/code" and the international one, so that every
// window and every payment text checks an account the same way.
#include <QString>

// A domestic account split into its parts, as typed (leading zeros kept).
struct CeskyUcet {
    QString predcisli;   // the prefix, up to 6 digits, may be empty
    QString cislo;       // the number, 2 to 10 digits
    QString kodBanky;    // the bank code, 4 digits, empty when not typed
};

// The weighted modulo-11 check of the national bank: the prefix filled to
// its 6 places with leading zeros (weights 10,5,8,4,2,1) and the number to
// its 10 places (weights 6,3,7,9,10,5,8,4,2,1), each weighted sum divisible
// by 11; digits only, the number neither empty nor all zeros.
bool KontrolaPredcisli(const QString& predcisli);
bool KontrolaCislaUctu(const QString& cislo);

// Splits "prefix-number/code" (blanks around the parts allowed; the prefix and
// the code may be missing) into its parts; false when the text is not of that
// form: anything else than digits, a part too long, a number shorter than 2.
bool RozdelCeskyUcet(const QString& text, CeskyUcet& ucet);

// A domestic account as a user types it ("19-2000145399", with "/0800" or
// without a code): of that form and passing the modulo-11 check of both
// parts. Gives the reason in `chyba` when it fails.
bool KontrolaCeskehoUctu(const QString& text, QString* chyba = nullptr);

// An IBAN without blanks, in upper case.
QString NormalizujIban(const QString& iban);

// The IBAN rules: letters of a country, two check digits 02 to 98, the length
// of the country's IBAN, letters and digits only, the number modulo 97 equal
// to 1; a Czech IBAN (24 characters) moreover carries a 4-digit bank code, a
// 6-digit prefix and a 10-digit number, digits only, the prefix and the
// number passing the modulo-11 check. Blanks are allowed as typed. Gives the
// reason in `chyba` when it fails.
bool KontrolaIban(const QString& iban, QString* chyba = nullptr);

// The length of an IBAN of the country (its two letters); 0 when the country has none.
int DelkaIbanZeme(const QString& zeme);

// The Czech IBAN of a domestic account with its bank code; empty when the
// account fails its checks or has no code.
QString CeskyIban(const QString& ucet);

// A domestic account as a user writes it, from the bank's form of sixteen
// digits (six of the prefix, ten of the number, zero-filled) or fewer:
// "0000190000123457" shows as "19-123457", "0000000000156789" as "156789".
// Any other text (with a dash, a bank code, letters of an IBAN) is shown as
// it stands, trimmed.
QString UcetJakoPiseUzivatel(const QString& ulozeny);
