#pragma once
// The registration of cash sales with EET, without widgets: the workstation's
// part of a sale record, the signed send through the sale client, the EET
// book U161 and its queue U162, the resend of the queue and the question
// whether a document was registered. Installed as the sender of
// documents/obchod/eet.h, so every writer of cash sales reaches it.
//
// Questions and notices go through the answerer the caller gives (the
// accounting form's by default); nothing here shows a dialog.
#include <QDateTime>
#include <QString>
#include <cstdint>

class MemTable;
class TDotazyUkonu;
class Currency;

namespace eetreg {

// What a mode code of the settings (and of a queued sale) means for a send.
struct RezimOdeslani {
    bool hriste = false;        // the playground endpoint, else production
    bool overeni = false;       // verification: the service registers nothing
    bool interaktivni = false;  // messages are shown to the user
    int rezim = 0;              // 1 simplified regime, else 0
    bool frontaBezFIK = false;  // a first send without a confirmation waits in the queue
    bool frontaVzdy = false;    // a first send always waits in the queue (test code 4)
};
RezimOdeslani RezimZKodu(int kod);
// The connect time-out in milliseconds of the setting EET_MaxOdezva (seconds, 2 to 20).
int CasSpojeniMs(int maxOdezva);
// An amount of the message: two decimals, a full stop, "-" when negative.
QString CastkaZpravy(Currency castka);
// The text of a mode code as the book and the cash book show it.
QString TextRezimu(int kod);

// The endpoints of the service; the published hosts unless a site (or a test)
// points them elsewhere (empty ones: the published hosts again).
struct AdresyEET {
    QString produkce;
    QString hriste;
};
AdresyEET Adresy();
void NastavAdresy(const AdresyEET& a);

// The workstation's part of the record: FIK cleared, EET_Datum now, the firm's
// VAT numbers, premises, till, mode and user.
void NaplnParamEET(MemTable& zaznam);
// Sends the record and fills the outcome (PKP, BKP, FIK only under a valid
// signature with the message's own id, EET_Varovani, EET_CasZprac,
// EET_PlatCert). Failures of the call are recorded, not raised; a missing
// certificate or a wrong password raise before the call.
void OdeslatTrzbuEET(MemTable& zaznam, bool ukaz, TDotazyUkonu& dotazy);
// Stores the attempt in U161 and queues an unconfirmed first send in U162;
// `idFronty` is the queue row being resent (0 for a first send), closed when
// a confirmation came and handed back to the queue when none did. A write
// the database refuses leaves the attempt in the local spool, written at the
// next chance; the outcome: true when it reached the database now.
bool ZapisU161(MemTable& zaznam, int64_t idFronty, TDotazyUkonu& dotazy);
// The spooled attempts written into the database now; how many remain.
int VyprazdniSpool();
// The folder of the local spool.
QString SlozkaSpoolu();

// Sends every waiting queue row this workstation can take; the number sent.
int OdeslatTrzby(TDotazyUkonu& dotazy);
// Offers the resend of the waiting sales (ukaz: says when there are none);
// the number of sales waiting when asked.
int KontrolaU162(bool ukaz, TDotazyUkonu& dotazy);
// The queue U162 in order of its rows, or only the rows not done.
void NactiFrontu(MemTable& fronta, bool jenNezpracovane);
// 0 no real registration, 1 the newest one has a FIK, 2 it has none.
int BylDokladEET(const QString& zdroj, int64_t doklad);

// A queue row taken longer ago than this is free again (its sender went away).
inline constexpr int kZaberMinut = 10;

// Puts the service in as the sender of documents/obchod/eet.h, its questions
// through the accounting form's answerer.
void InstalujOdesilac();
// The accounting form's answerer (a window's message boxes), or one that
// answers every question with its default when there is no form.
TDotazyUkonu& DotazyFormy();

} // namespace eetreg
