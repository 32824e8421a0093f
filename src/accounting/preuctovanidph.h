#pragma once
// VAT of received invoices whose deduction is claimed in a later period lies,
// once the invoice is posted, on a deferral account of its rate (385… by
// default). In the next period a general document moves it to the VAT
// account of the same rate: this service finds what there is to move and
// gives the window the journal rows to turn into the document's lines. It
// reads only; the window's document is written as any other.
#include <QString>
#include <array>
#include <cstdint>
#include "platform/currency.h"

class MemTable;

// The three deferral accounts: reduced, standard and third rate.
using UctyOdlozeneDPH = std::array<QString, 3>;

struct DrivejsiPreuctovani {
    int64_t doklad = 0;   // the highest document of the earlier run
    int pocet = 0;        // its lines; 0: none
};

// An earlier re-posting in period `obdobi`: general documents "U2" crediting
// one of the deferral accounts. A database failure is thrown.
DrivejsiPreuctovani NajdiDrivejsiPreuctovani(int32_t obdobi, const UctyOdlozeneDPH& ucty);

struct OdlozenaDPH {
    int32_t obdobi = 0;     // the period the rows come from
    UctyOdlozeneDPH ucty;   // that year's deferral accounts
    bool minulyRok = false; // the rows lie in the previous year's database
};

// The period before `obdobi` and where its rows lie: for the first period of
// the accounting year the previous year's database (its last day, its
// deferral accounts), otherwise this year's. The previous year's rows are
// read into `radky` by NactiOdlozenouDPH. A database failure is thrown.
OdlozenaDPH PredchoziObdobiDPH(int32_t obdobi);

// The received invoices' rows of the period that debit a deferral account,
// every column of the journal, into `radky`.
void NactiOdlozenouDPH(MemTable& radky, const OdlozenaDPH& o);

// The VAT account that takes the VAT of a deferral account: the current
// year's reduced (VAT type "315") and third rate ("318") accounts; any
// other the standard rate's ("310"). The VAT accounts from the VAT types.
QString UcetDPHOdlozene(const QString& ucetOdlozeni, const UctyOdlozeneDPH& letosni);

// This year's deferral accounts from the accounting parameters.
UctyOdlozeneDPH LetosniUctyOdlozeneDPH();
