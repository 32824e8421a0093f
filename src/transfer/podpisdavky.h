#pragma once
// The proof of a batch's sender: every batch a site leaves in the
// intermediate database carries its site, its year, its own number of the
// change and an HMAC-SHA256 over all of that and every row (its kind, table,
// keys, data packet and protocol) under the sending site's secret key, set up
// at every site of the firm's network. A receiver checks it before it reads
// anything of the rows; a batch of another site, or one altered on its way
// (a row changed, dropped or added, the target or the number changed), does
// not prove it and is not applied.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct TRadekPodpisu {
    QString druh, tabulka, klice;
    QByteArray data;
    std::optional<QString> protokol;
};

struct TDavkaPodpisu {
    int odUzel = 0;      // the sender
    int proUzel = 0;     // the target
    int rok = 0;         // the sender's processing year
    qint64 davka = 0;    // the batch number of the intermediate database
    qint64 zmena = 0;    // the sender's own number of the change
    std::vector<TRadekPodpisu> radky;
};

// The shortest key taken (characters).
inline constexpr int kMinDelkaKlice = 16;

// The bytes the signature covers, in one fixed form.
QByteArray ObsahPodpisu(const TDavkaPodpisu& d);
// SHA-256 of the rows alone, hex (the record of what was applied).
QByteArray OtiskRadku(const TDavkaPodpisu& d);
// The signature of the batch under `klic`, hex (64 characters).
QByteArray PodpisDavky(const QString& klic, const TDavkaPodpisu& d);
// Whether `podpis` is the batch's signature under `klic` (compared in a time
// that does not depend on where they differ).
bool PodpisSedi(const QString& klic, const TDavkaPodpisu& d, const QByteArray& podpis);
