#pragma once
// PPL's parcel data: the new parcels handed to its MyApi web service in one
// CreatePackages call, the answer kept as a protocol with the batch; and the
// four tab-separated text files by which a sent batch goes to PPL again by
// mail. Without widgets; the step never commits (datadopravcu.h).
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include "stock/rozvoz/datadopravcu.h"

namespace stock::baliky {

// The firm's MyApi account and the service's published addresses.
struct NastaveniPPL {
    QString zakaznik, uzivatel, heslo, depo;
    QString adresa;         // the endpoint, https only (the password travels in the body)
    QString jmennyProstor;  // the namespace of MyApi version 1
    // The messages of the calls kept as "ppl_request_<yyyyMMdd_hhmmss>.txt"
    // and "ppl_response_…" in this folder, the password masked; off when empty.
    QString slozkaZprav;
};
// What is wrong with the settings, empty when nothing.
QString ChybaNastaveniPPL(const NastaveniPPL& n);
// The SOAPAction of operation `operace`.
QString AkcePPL(const NastaveniPPL& n, const QString& operace);
// The CreatePackages request of the parcels, in their order.
QByteArray ZadostPPL(const QList<ZasilkaDat>& zasilky, const NastaveniPPL& n);

// The IsHealtly request (no account goes with it).
QByteArray ZadostStavuPPL(const NastaveniPPL& n);
// The service's own words on its state; empty with `chyba` naming the host
// when no answer came or the answer is none of IsHealtly's.
QString StavSluzbyPPL(const NastaveniPPL& n, QString& chyba);
// A message with the contents of its Password elements replaced by "***".
QByteArray ZamaskovanaZpravaPPL(const QByteArray& zprava);

// One item of the answer.
struct PolozkaPPL {
    QString klic, kod, zprava;
};
// The items of a CreatePackages answer; none with `chyba` said when the
// answer is a fault or no answer at all.
std::optional<QList<PolozkaPPL>> CtiOdpovedPPL(const QByteArray& odpoved, QString& chyba);
// The protocol, a line of 97 characters an item (key 11, code 4, message
// 80), and the number of refused items (a code of 1 or more).
QString ProtokolPPL(const QList<PolozkaPPL>& polozky, int& chyb);

// The MyApi step: the call, the protocol "ppl_<yyyyMMdd_hhmmss>.txt" in
// `slozka`; refused items are no failure of the call, they are counted in
// `upozorneni` for the user.
class KrokPPLMyApi : public KrokDopravce {
public:
    NastaveniPPL nastaveni;
    QString slozka;
    QString upozorneni;
    Vysledek proved(db::Transaction& tr, const QList<ZasilkaDat>& zasilky, DavkaDat& davka) override;
};

// ---- the text files of a batch sent again

// The parcels of PPL's batch sent at `odeslano`.
QList<ZasilkaDat> NactiOdeslanePPL(db::Transaction& tr, const QDateTime& odeslano);
// The sends of PPL of the last 30 days, the newest first (stamp, first and last code).
struct OdeslaniPPL {
    QDateTime cas;
    QString ckodMin, ckodMax;
};
QList<OdeslaniPPL> NactiArchivPPL(db::Transaction& tr);
// The four files' names, in order: ordinary and cash-on-delivery parcels at
// home, the same to Slovakia.
QStringList SouboryPPL();
// Their contents (lines ending CR LF): a parcel goes to Slovakia when its
// code starts with "2" or its carrier is "PPL SK".
QStringList TextySouboruPPL(const QList<ZasilkaDat>& zasilky);

} // namespace stock::baliky
