#pragma once
// The registration of sales with EET (the electronic registration of cash
// sales): filling a sale record's message fields, sending it, and writing it
// into the EET book U161. The program registers nothing until the sending is
// put in place: with no sender installed the three steps leave the record as
// it is and write nothing (EET off), so the desk works without it.
//
// The record is an in-memory table with the columns of U161 (NaplnFieldDefs)
// plus EET_PlatCert (the certificate's expiry, date and time), see
// NovyZaznamEET.
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

class MemTable;

// The registration of sales ended by law: the act on the registration of
// sales (112/2016 Sb.) was repealed from 1 January 2023. No sale of that day
// or later is registered, and the settings of a firm's year from 2023 on
// cannot switch the registration on.
inline constexpr int kPrvniRokBezEET = 2023;
inline bool EETZrusenaVRoce(int rok) { return rok >= kPrvniRokBezEET; }
inline bool EETZrusena(const QDate& den) { return den.isValid() && EETZrusenaVRoce(den.year()); }
// What the settings say of it in such a year.
QString TextZruseniEET();
// Whether a sale of `den` is registered at all: the workstation's start date
// `od` is reached, or a verification mode (2 and above) is set, and the day
// is one the registration ran in.
bool EvidovatTrzbu(const QDate& den, const QDate& od, int rezim);

struct OdesilacEET {
    // The message fields of the record: FIK cleared, EET_Datum now, the firm's
    // VAT numbers, premises, till, mode and user.
    std::function<void(MemTable& zaznam)> naplnParam;
    // Sends the record and stores PKP, BKP, FIK, warnings, EET_CasZprac and
    // EET_PlatCert in it; `ukazZpravy` shows its messages to the user.
    std::function<void(MemTable& zaznam, bool ukazZpravy)> odeslat;
    // Writes the record into U161 (and queues an unconfirmed first send);
    // with a queue id and a FIK it marks that queue row done.
    std::function<void(MemTable& zaznam, int64_t idFronty)> zapisU161;
};

// Installs the sender (an empty one switches EET off again).
void NastavOdesilacEET(OdesilacEET odesilac);
// Whether a sender is installed.
bool OdesilacEETNastaven();

// A new sale record: the columns of U161 plus EET_PlatCert, one empty row in
// insert state. False when the definition of U161 cannot be read.
bool NovyZaznamEET(MemTable& zaznam);

void NaplnParamEET(MemTable& zaznam);
void OdeslatTrzbuEET(MemTable& zaznam, bool ukazZpravy);
void ZapisU161(MemTable& zaznam, int64_t idFronty = 0);

class Currency;
// The part of an invoice's amount `castka` that a payment of `zaplaceno`
// out of the invoice's total `celek` carries: castka × zaplaceno / celek,
// kept to four decimals, halves away from zero, rounded once; the whole
// amount when the total is zero.
Currency DilEET(Currency castka, Currency zaplaceno, Currency celek);
