#pragma once
// The address book's commands over many firms, without widgets: the bulk
// update of chosen columns, the rebuild of the search column, the firms with
// a note, the GDPR restriction and processing record of marked firms, and the
// completion date of an event. Every write works in the transactions the
// book's runner gives and leaves a history row (H076) for each firm changed.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace db { class Transaction; }
struct TTransakceKnihy;

namespace prikazyadresare {

// The columns the bulk update may set, in the order the statement lists them.
const QStringList& SloupceAktualizace();
// The refusal of a value typed for a column (a number column of letters); empty when it fits.
QString ChybaHodnoty(const QString& sloupec, const QString& hodnota);

// Sets the columns (name → value; an empty value sets null) of the firms named,
// or of every firm when `nazvy` is null, and writes one history row (change 1,
// "aktualizace údajů - " and the columns) for each; the number of firms changed.
int AktualizujFirmy(TTransakceKnihy& t, const QStringList* nazvy, const QList<QPair<QString, QString>>& hodnoty, int cu);

// The search column of a name: without diacritics, upper-cased.
QString NazevProHledani(const QString& nazev);
// Rebuilds the search column of every firm; the number of firms.
int KorekceVyhledavani(TTransakceKnihy& t);

// The names of the firms with a note, in their order.
QStringList FirmySPoznamkou(db::Transaction& tr);

// The selection of firms by their documents: stock document lines (source 0),
// received (1) or issued (2) invoice lines in a period, narrowed by the
// movement type and warehouse (stock documents only), the item number and the
// start of the item's name; of the stock documents optionally only firms with
// no stock document at all in another period ("Období bez pohybu"). A range
// with only its first bound given is that one value.
struct ZadaniPohybu {
    int zdroj = 0;
    QDate datum1, datum2;
    QString dp1, dp2;
    int sklad1 = 0, sklad2 = 0;   // 0: not given
    QString cislo1, cislo2;
    QString nazev;
    QDate bezPohybu1, bezPohybu2; // bezPohybu2 empty: today
};
// A reversed range or a missing period refused (the message); empty when the entries are fine.
QString ChybaZadaniPohybu(const ZadaniPohybu& z);
// The names of the firms found (each once), all values bound.
QStringList FirmyPodlePohybu(db::Transaction& tr, const ZadaniPohybu& z);

// Sets (`omezit`) or clears the restriction of processing of the firms named
// whose state changes, with a history row (change 31) each; their number.
int NastavOmezeni(TTransakceKnihy& t, const QStringList& nazvy, bool omezit, int cu);

// A processing record of personal data for each firm named, with a history row (change 31).
struct ZaznamGDPR {
    QString typ, nazev, poznamka;
    QDate datPlat, datUkon;
};
int ZapisZpracovani(TTransakceKnihy& t, const QStringList& nazvy, const ZaznamGDPR& z, int cu);

// The names of the firms that meet option `volba` of the selection by GDPR
// records (0 none, 1 no valid reason at `dnes`, 2 with type `typ`, 3 without it,
// 4 consent ended, 5 consent revoked, 6 with reason `duvod`, 7 restricted).
QStringList FirmyPodleGDPR(db::Transaction& tr, int volba, const QString& typ, const QString& duvod, const QDate& dnes);

// A date typed as "d.M.yyyy" (the year may be left out: the current one); an
// invalid date when the text names no day (31.02. included).
QDate CtiDatum(const QString& text, const QDate& dnes);
// Sets the completion date of event `id`.
void NastavSplneno(TTransakceKnihy& t, qint64 id, const QDate& datum);

}   // namespace prikazyadresare
