#pragma once
// The file batches of the node transfer: the kinds a batch can be of, the
// lines of a batch protocol, and the batch files in a node's folder. A batch
// travels as the accompanying list "<kind><number>_PRUV.DAT", its protocol
// "_PROT.TXT" and, for stock documents, one data file per table, all in our
// own packet form. The accompanying list names the data files and the digest
// of each, so that a receiver takes a batch only as it was written: a file cut
// short, changed or swapped refuses the whole batch.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db { class Query; class Transaction; }
class TPaketDat;

// One kind of batch: its table with the key columns, the number series, the
// text written with it, whether its documents are marked as sent (BP) and the
// columns of its selection.
struct TDruhDavky {
    QString druh, tabulka;
    QStringList klice;
    QString rada;
    int kod = 1;
    QString popis;
    bool bp = true;
    QString sloupce;   // the selection's columns of `tabulka`
};
// The kind of that code; null for a code the transfer does not know.
const TDruhDavky* DruhDavky(const QString& druh);
const std::vector<TDruhDavky>& DruhyDavek();

// The tables a stock document batch carries as data files, in their order.
const QStringList& TabulkyDavkySD();

// The whole context of a batch that is not in the database: who writes it,
// where, when.
struct TKontextPrenosu {
    QString firma;          // the firm's name
    int cisloFirmy = 0;
    int uzel = 0;           // the local node
    int cu = 0;
    QString uzivatel;
    int obdobi = 0;         // the stock period, year * 100 + month
    QDateTime cas;          // the moment the user started
    int stanice = 0;        // the workstation
};

// The time stamp of a protocol line, "dd.mm.yyyy hh.nn - ".
QString CasProtokolu(const QDateTime& cas);
QString CaraProtokolu();    // 95 "-"
// The protocol line of the current row of a selection of `tabulka`.
QString RadekProtokolu(const QString& tabulka, const db::Query& q);

// The folder of a node's batches: ADRES_OUT of its H014 row, else the
// installation's batch folder (a setting); with one trailing separator.
QString SlozkaUzlu(const QString& adresOut);
QString VychoziSlozkaDavek();

// A batch file's name in `slozka`: "<kind><number><suffix>".
QString SouborDavky(const QString& slozka, const QString& druh, qint64 davka, const QString& pripona);

// The accompanying list of a batch as its file keeps it.
struct TPruvodka {
    QString nazevFirmy, nazevUzlu, druhDat, nazevProUzel, datZapis;
    int uzel = 0, proUzel = 0;
    qint64 davka = 0;
    QStringList tabulky;    // the data files' tables
    QStringList otisky;     // the SHA-256 of each data file, hex, in `tabulky` order
    QString soubor;         // the file it was read from
};
QByteArray ZapisPruvodky(const TPruvodka& p);
// Reads an accompanying list; nothing with the reason when it is no whole
// list of ours or names a table a batch of its kind never carries.
std::optional<TPruvodka> CtiPruvodku(const QByteArray& data, QString* chyba);

QString OtiskDat(const QByteArray& data);

// The batch's journal row H081: sent (`proUzel` the target) or received
// (`proUzel` the local node), stamped with the context's moment.
void ZapisDenikDavky(db::Transaction& tr, const TKontextPrenosu& k, const QString& druh, qint64 davka, int proUzel,
                     const QString& protokol);

// A packet of the rows of `q` from its current row on, every column.
void PridejRadky(TPaketDat& p, db::Query& q);
