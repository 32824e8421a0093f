#pragma once
// Supplier data definitions: how data is exchanged with one partner for one
// purpose (S125), the field map of the partner's file (S126) and the
// processing plan (S129). One record type, TDefiniceCeniku, is what every
// reader of a definition takes (the feed runs, the supplier invoice import,
// the orders and EDI); the writes of the price-lists window edit the tables
// in memory and hand them here. Nothing here shows anything or commits: the
// writes run in the transaction the piece-of-work runner gives them.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class MemTable;
namespace db { class Transaction; }

namespace stock::ceniky {

// The captions of the drop-down lists; a stored code is the index of its
// caption, so the order is part of the stored format.
const QStringList& TypyCeniku();      // "Typ ceníku": the twelve purposes
const QStringList& ZdrojeCeniku();    // "Zdroj ceníku": the six sources
const QStringList& HistorieZprac();   // "Historie zprac."
const QStringList& ProtokolZprac();   // "Protokol zprac."
// The field map a new definition starts with.
const QStringList& VychoziMapa();

// The texts the history list derives from a run's codes.
QString NazevTypuHistorie(int typ);
QString NazevZdrojeHistorie(int zdroj);
QString NazevZpusobuHistorie(int zpus);

struct TUdajDefinice {
    int Radek = 0;
    QString UdajC, UdajD, Klic, UzelN;
};

struct TDefiniceCeniku {
    int CisDef = 0;
    QString NazevDO;
    int CisDod = 0;
    QString NazevCeniku;
    int Typ = 0, Zdroj = 0, Zpus = 0;
    QString NazevS, Prip, Slozka, Mena;
    int CSV_Head = 0, CSV_Data = 0;
    QString FTP_host, FTP_ddir, FTP_user;
    QString PartyID, HTTP_url, ZpracSoubor;
    QDateTime ZpracDatum, DatZapis;
    int ProtZapis = 0, ProtZpus = 0;
    QString ReqHead, ReqLine;
    std::vector<TUdajDefinice> mapa;

    // The password of the partner's server or service, opened from its sealed
    // form only when a run needs it; never kept in the record.
    QString Heslo() const;
    // A run leaves a history row (and protocol lines) unless told not to.
    bool ZapisHistorie() const { return ProtZapis < 2; }
    // Whether a run writes the protocol line of an input line.
    bool ZapisProtokolu(bool zpracovano) const { return ZapisHistorie() && ProtZpus > 0 && (ProtZpus == 2 || !zpracovano); }
    // Prip compared in upper case.
    bool JePrip(const char* druh) const { return Prip.trimmed().toUpper() == QLatin1String(druh); }
private:
    friend std::optional<TDefiniceCeniku> NactiDefinici(db::Transaction& tr, int cisDef);
    QString hesloZapecetene_;
};

// The definition with its field map in row order; nothing when there is none.
std::optional<TDefiniceCeniku> NactiDefinici(db::Transaction& tr, int cisDef);

// ---- the window's in-memory tables and their writes

// The window's tables get the columns of S125, S126 and S129. The password
// column of S125 stays empty in memory: the password is typed apart, and
// only its sealed form is ever stored.
void PripravTabulkyDefinice(db::Transaction& tr, MemTable& s125, MemTable& s126, MemTable& s129);
// A new definition: one row with "CZK", the nine rows of the default map, no plan.
void NovaDefinice(MemTable& s125, MemTable& s126, MemTable& s129);
// The definition `cisDef` loaded into the tables (a definition that is gone
// leaves them empty); the plan rows of that number are loaded too.
void NactiDoTabulek(db::Transaction& tr, int cisDef, MemTable& s125, MemTable& s126, MemTable& s129);

// What the write of a definition takes from the window besides its tables.
struct TZapisDefinice {
    int typ = 0, zdroj = 0, protZapis = 0, protZpus = 0;   // the four drop-down lists
    // The password typed: nullopt keeps the stored one, an empty text removes it.
    std::optional<QString> heslo;
};
// Writes the definition of `s125`'s current row: a new one (CISDEF empty or
// 0) takes the highest number + 1 inside this transaction, so two
// workstations never share one; its rows of S125, S126 and S129 are deleted
// and inserted again with the map and plan renumbered from 1 in table order.
// Gives the number written. The password is sealed under the installation's
// key; without a usable key the write stops (secrets::KeyError).
int ZapisDefinici(db::Transaction& tr, MemTable& s125, MemTable& s126, MemTable& s129, const TZapisDefinice& z);
// Deletes the definition with its map and plan.
void SmazDefinici(db::Transaction& tr, int cisDef);

} // namespace stock::ceniky
