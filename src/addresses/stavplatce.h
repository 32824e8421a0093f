#pragma once
// The VAT register's query about an unreliable payer: the request for one
// Czech VAT number, the answer read into the payer and its published bank
// accounts, and the check of one account against them. No widgets.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace stavplatce {

// The service's address (the tax administration's host unless a site or a
// test points it elsewhere).
QString Adresa();
void NastavAdresu(const QString& url);

// The digits of a Czech VAT number ("CZ12345678" → "12345678"); empty with
// the message for the user in `zprava` when the number is missing, not
// Czech (the prefix exactly "CZ") or holds more than the digits.
QString CisloDIC(const QString& dic, QString& zprava);

// The request lines for `aDIC` (its text escaped for XML).
QStringList Pozadavek(const QString& aDIC);
// Sends the request and gives the answer's lines (empty when nothing came
// back); `chyba` the message for the user when the call failed.
void getStatusNespolehlivyPlatce(const QString& aDIC, QStringList& XL, QString& chyba);

struct Ucet {
    int radek = 0;
    QDate datumZverejneni;
    QString predcisli, cislo, cisloUctu, smer, stav;
    QString klic() const { return smer.isEmpty() ? cisloUctu : cisloUctu + QLatin1Char('/') + smer; }
};
struct Status {
    QString nazev, dic, statusPlatce, cisloFU;
    QList<Ucet> ucty;
};
// The payer and its accounts from the answer's lines (an answer that is
// empty or not XML gives the name alone).
Status Precti(const QString& nazev, const QStringList& XL);
// Marks the first account matching `bankUcet` ("OK !"); its index, or -1.
int KontrolaUctu(Status& s, const QString& bankUcet);
// The warning of an account that is not published.
QString TextNeniVSeznamu(const QString& bankUcet);

} // namespace stavplatce
