#pragma once
// The VAT return as the tax portal's filing: the return record of the VAT
// window laid out as the document DPHDP3 (periods from 2011) or DPHDP2 (up
// to 2010). Only layout: every value is read from the record as it stands,
// except the parts of the taxpayer record that come from the accounting
// parameters at the time of writing. No widgets.
#include <QDate>
#include <QString>
#include <QStringList>
#include "accounting/dph/pisemnost.h"

class MemTable;

namespace dph {

// The representative and the activity code, read from the accounting
// parameters when the file is written.
struct UdajeFirmy {
    QString okec;
    QString zastTyp, zastKod, zastNazev, zastIC, zastDatNar, zastPrijmeni, zastJmeno, zastEvCislo;
    QString idds;   // the firm's data box (the control statement only)
};
// The firm's values from the accounting parameters and the login context.
UdajeFirmy NactiUdajeFirmy();

struct ZdrojPisemnosti {
    const MemTable* u004 = nullptr;   // the return record
    UdajeFirmy firma;
    bool mesicne = true;              // the firm files monthly
    QDate dnes;
};

// The return record of the VAT window: its header, period and line fields,
// one row with every line at zero, open for editing.
void VytvorU004(MemTable& u004);

// The envelope of each document; it names this program and its version.
pisemnost::Obalka ObalkaDP3();
pisemnost::Obalka ObalkaDP2();

// The reasons of a supplementary return as the records of its attachment take
// them: each line of the text cut at blanks into pieces of at most 72
// characters, blank lines left out.
QStringList RadkyDuvodu(const QString& duvod);

// The form of the return as the portal codes it from the record's marks:
// "B" regular, "O" corrective, "D" supplementary, "E" supplementary corrective.
QString FormaPriznani(const QString& p2, const QString& p3);

// The taxpayer record VetaP: the return's record (DP3), the older return's
// (no office branch, the second name line), the control statement's (no
// country and phone, the data box) or the EU summary report's (the second
// name line, no country, mail or phone).
enum class DruhVetyP { DP3, DP2, KH1, SHV };
void ZapisVetuP(pisemnost::Pisemnost& p, const MemTable& u004, const UdajeFirmy& firma, DruhVetyP druh);

// Why the return record cannot go out in the layout from 2011: an amount in
// a line that layout no longer has (the settlement of the deduction), which
// would otherwise be left out of the file unseen; empty when it can.
QString RadkyMimoDP3(const MemTable& u004);

pisemnost::Pisemnost ZapisDPHDP3(const ZdrojPisemnosti& z);
pisemnost::Pisemnost ZapisDPHDP2(const ZdrojPisemnosti& z);

} // namespace dph
