#pragma once
// Handing a carrier the data of its parcels: the parcels not sent yet are
// selected, the carrier's step writes and sends them, and the batch is
// recorded (S256) with the parcels stamped by its number and time. Without
// widgets: the routines work in the transaction they are given and never
// commit; a step that finds nothing or fails is raised as TOdmitnutiUkonu
// with the user's message, so the piece of work rolls back and nothing of
// the batch stays (a rerun sends it again).
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include "platform/currency.h"

namespace db { class Query; class Transaction; }

namespace stock::baliky {

// One parcel as the carriers' data take it.
struct ZasilkaDat {
    int64_t id = 0;
    QString ckod, druh, typ, zpusDopr;
    int64_t faktura = 0;
    QDateTime datum;
    int poradiBal = 0, pocetBal = 0;
    QString nazevDO, nazev1, nazev2, psc, misto, ulice, telefon, email, jmeno;
    Currency vahaCelk, pkcd;
    QString ico;
};

// What a step sent: the counts and the files (name, contents).
struct DavkaDat {
    QDateTime cas;
    QString zpusDopr;
    int davka = 0;
    int pocetB = 0, pocetD = 0;
    QStringList nazvy;
    QList<QByteArray> data;
    // Parcels the carrier refused: left unstamped, they go with the next send.
    QSet<int64_t> odmitnute;
};

// The step of one carrier. It reads the parcels, writes and sends its files
// and fills the batch; it may write in the transaction (a counter) but never
// commits. Nothing to send or a failure (a file, the mail) is its answer.
class KrokDopravce {
public:
    enum class Vysledek { Hotovo, Nic, Chyba };
    virtual ~KrokDopravce() = default;
    virtual Vysledek proved(db::Transaction& tr, const QList<ZasilkaDat>& zasilky, DavkaDat& davka) = 0;
    // Why a failed step failed (for the log), when it knows.
    QString chyba;
};

// The parcel IDs a site of the firm's network sends: from `od` (exclusive)
// below `do_` (exclusive; 0 = no bound).
struct RozsahUzlu {
    int64_t od = 0, do_ = 0;
};
// The default split: node 2 the IDs above 20 000 000, every other node those below.
RozsahUzlu RozsahUzluVychozi(int uzel);
// The node's range as its setting gives it, "od-do" in whole numbers, either
// bound may be left out ("20000000-", "-20000000"); an empty setting is the
// default split. Anything else (letters, a bound below zero, od not below
// do) is no range.
std::optional<RozsahUzlu> RozsahUzluZNastaveni(const QString& text, int uzel);

// The parcel of the query's row ("select A.*, F.ICO from S254 A left join H023 F …").
ZasilkaDat ZasilkaZDotazu(const db::Query& q);
// The parcels of `zpusDopr` not sent yet (none cancelled), of the node's
// range, by invoice and parcel code.
QList<ZasilkaDat> NactiNeodeslane(db::Transaction& tr, const QString& zpusDopr, const RozsahUzlu& r);

// The test selection: the carrier's parcels of today and later, sent or not
// (none cancelled), of the node's range, in the same order.
QList<ZasilkaDat> NactiDnesni(db::Transaction& tr, const QString& zpusDopr, const RozsahUzlu& r);

// Sends the parcels of `zpusDopr` through `krok`: the batch number is the
// carrier's last + 1; done, the batch is recorded with user `cu`, the
// carrier's counter set to it and the parcels stamped (DAVKA, DATEMAIL =
// `cas`). Refused with "Nebyly nalezeny žádné nové údaje pro výstup dat !"
// or "Při odesílání dávky zásilek došlo k chybě ! Akci zopakujte !".
DavkaDat PosliData(db::Transaction& tr, const QString& zpusDopr, const RozsahUzlu& r, const QDateTime& cas, int cu,
                   KrokDopravce& krok);

// Česká pošta's queue mode: the batch goes to a process outside this
// program through one change row ('S254', 'I', batch, carrier); no files.
class KrokPostaFronta : public KrokDopravce {
public:
    Vysledek proved(db::Transaction& tr, const QList<ZasilkaDat>& zasilky, DavkaDat& davka) override;
};

// ---- Česká pošta's data file

// The number of Česká pošta: the serial (up to nine digits) × 10 + its check
// digit (weights 1 8 6 4 2 3 5 9 7; remainder 0 → 5, 1 → 0, else 11 − it).
int64_t KontrolniCisloS10(int64_t n);
// A phone as the post reads it: without blanks, a Czech number with +420; a
// number with another country's prefix keeps it.
QString TelefonPosta(const QString& telefon);
// The services of a parcel: 7, +41 cash on delivery, +40 a company, +70 the
// first of several parcels of an invoice, 70 the others.
QString SluzbyPosta(const ZasilkaDat& z);
// A customer code is a letter and four digits.
bool PlatnyKodZakaznika(const QString& kod);
// The file names of counter `citac` for customer code `kod`: the data file
// and the archive it goes in.
QString SouborDatPosta(const QString& kod, int citac);
QString ArchivDatPosta(const QString& kod, int citac);
// One record of the data file (527 characters); `hlavni` the code of the
// invoice's first parcel for the others.
QString VetaPosta(const ZasilkaDat& z, const QDateTime& cas, const QString& hlavni, const QString& telefonOdesilatele,
                  const QString& emailOdesilatele);

// The data file step: the records in code page 852 (CR LF) in `slozka`,
// zipped, the carrier's yearly file counter raised, the archive mailed by
// `posli` (address, subject, attachment; false when it did not go). Given
// `souborKodu`, the sheet of the parcels' barcodes is made there first and
// mailed after the archive with `predmetKodu`.
class KrokPostaSoubor : public KrokDopravce {
public:
    QString kodZakaznika, slozka, adresa, predmet, telefonOdesilatele, emailOdesilatele;
    QString souborKodu, predmetKodu, firma;
    std::function<bool(const QString& adresa, const QString& predmet, const QString& priloha)> posli;
    Vysledek proved(db::Transaction& tr, const QList<ZasilkaDat>& zasilky, DavkaDat& davka) override;
};

// ---- DPD's data file (MPSEXP)

// The installation at DPD: its depot (four digits), customer number (eleven
// digits) and DELIS user.
struct NastaveniDPDDat {
    QString depo, zakaznik, delis;
};
// What is wrong with the settings, empty when nothing.
QString ChybaNastaveniDPD(const NastaveniDPDDat& n);
// The sender as the firm is registered.
struct OdesilatelDat {
    QString nazev, ulice, psc, misto, telefon, email;
};
// The lines of the file of counter `citac` made at `cas` (each without its CR LF).
QStringList RadkyDPD(const QList<ZasilkaDat>& zasilky, const NastaveniDPDDat& n, const OdesilatelDat& o, const QDateTime& cas,
                     int citac);
// The file's name (no extension) and its marker's.
QString SouborDatDPD(const NastaveniDPDDat& n, const QDateTime& cas);

// The DPD step: the file and its marker (".sem", "1") in `slozka`, both
// uploaded by `nahraj` (false when the file did not go), the yearly file
// counter raised.
class KrokDPDSoubor : public KrokDopravce {
public:
    NastaveniDPDDat nastaveni;
    OdesilatelDat odesilatel;
    QString slozka;
    std::function<bool(const QString& soubor)> nahraj;
    Vysledek proved(db::Transaction& tr, const QList<ZasilkaDat>& zasilky, DavkaDat& davka) override;
};

// ---- 123 Kurýr: the pickup of the day's parcels

// The courier's service (https only: the account goes with every request).
struct Nastaveni123 {
    QString adresa, uzivatel, heslo;
};
QString ChybaNastaveni123(const Nastaveni123& n);
// The step asks the courier to collect the parcels (an empty JSON object to
// "/atol-api/order/request-pickup"); a pickup asked is the batch sent.
class Krok123Svoz : public KrokDopravce {
public:
    Nastaveni123 nastaveni;
    Vysledek proved(db::Transaction& tr, const QList<ZasilkaDat>& zasilky, DavkaDat& davka) override;
};

// ---- the batches sent ("Odeslaná data zásilek")

struct OdeslanaDavka {
    int64_t id = 0;
    QDateTime cas;
    QString zpusDopr;
    int pocetB = 0, pocetD = 0, davka = 0;
    QString nazev1;
};
// The batches of the last 15 days before `dnes`, the newest first.
QList<OdeslanaDavka> NactiOdeslaneDavky(db::Transaction& tr, const QDate& dnes);
// Whose stored batches can go again by mail: the post's.
bool DavkaKOpakovani(const QString& zpusDopr);

// The first file of a stored batch.
struct SouborDavky {
    QString zpusDopr, nazev;
    QByteArray data;
};
// Batch `id`'s file; none when the row is gone or holds no file.
std::optional<SouborDavky> NactiSouborDavky(db::Transaction& tr, int64_t id);
// The file written into `slozka` under the file part of its stored name (a
// name of a Windows path too); the path, or empty with `chyba` said.
QString UlozSouborDavky(const SouborDavky& s, const QString& slozka, QString& chyba);
// `data` written whole into `soubor`; false with "Soubor … nelze zapsat !" in `chyba`.
// The carriers' files folder given and there; false with its text in `chyba`.
bool SlozkaZasilekExistuje(const QString& slozka, QString& chyba);
bool ZapisSouborZasilek(const QString& soubor, const QByteArray& data, QString& chyba);

} // namespace stock::baliky
