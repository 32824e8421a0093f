#pragma once
// The work of the online transfer program without its window: the three
// connections (this site's firm database, the output and the input
// intermediate database), the tick with its year overlap, the output cycle
// (the queue HP01 packed into batches for the target sites), the input cycle
// (the batches for this site applied to its firm database), the error
// protocol with its sending, and the small maintenance of the intermediate
// databases. Every write is one piece of work of the runner; the window only
// shows what it reports and tells it when to stop.
#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>
#include "platform/db/database.h"
#include "transfer/nastaveniqx.h"
#include "platform/programtime.h"

class TPaketDat;

class TPrenosOnLine {
public:
    explicit TPrenosOnLine(const QString& programDir);
    ~TPrenosOnLine();

    TNastaveniQx nastaveni;
    // What the window is told: a log line, a status panel's text (0 phase,
    // 1 the local database, 2 progress), and whether to stop before the next row.
    std::function<void(const QString&)> log;
    std::function<void(int, const QString&)> stav;
    std::function<bool()> zastavit;
    // Pending window events between rows (STOP and Konec reach a running tick so).
    std::function<void()> udalosti;
    // After each row of a batch applied, inside the batch's transaction (the
    // tests stop a program there).
    std::function<void(int)> poRadkuDavky;
    // Today, for the year overlap (tests give another day).
    std::function<QDate()> dnes = [] { return programtime::today(); };

    // One tick: the processing year's input and output cycles and, within
    // the year overlap, the previous year's as well. `bezi` is the state of
    // STOP (the overlap is served only while running).
    void Tik(bool bezi);
    void VystupDat();
    void PrijemDat();

    bool PripojMistniDB();
    bool PripojVystupDB();
    bool PripojPrijemDB();
    void OdpojMistniDB();
    void OdpojVse();
    bool mistniPripojena() const { return mistni_.connected(); }
    // Whether the local database could not be reached (the next tick waits a minute at least).
    bool mistniNedostupna() const { return !prvniChybaMistni_; }

    int rokZpracovani = 0;
    void NastavRokZpracovani();
    // HP04 is read again at the next connection of the local database.
    void ObnovHP04() { nacistHP04_ = true; }

    // The error protocol beside the program and its sending.
    QString souborProtokolu() const;
    void ZapisProtokol(const QString& tabulka, qint64 id);
    void OdesliProtokoly();
    void UdrzbaVystupDB();
    void UdrzbaPrijemDB();

    // The last error pair that a protocol entry takes.
    QString posledniChyba, posledniKontext;

    // A queued change of HP01 as the output cycle reads it.
    struct ZmenaHP01;

    // The statements a received row's values go through (for the benchmark
    // and the tests): the rows of one packet applied to one table in `tr`.
    void ZapisPrijataData(db::Transaction& tr, const QString& druh, const QString& tabulka,
                          const QStringList& klice, const TPaketDat& paket);

private:
    void pridej(const QString& text) { if (log) log(text); }
    void status(int panel, const QString& text) { if (stav) stav(panel, text); }
    bool stop() const { return zastavit && zastavit(); }
    void zpracujUdalosti() { if (udalosti) udalosti(); }
    bool pripoj(db::Database& d, const QString& server, const QString& path, const QString& user,
                const QString& pass, const QString& kontext, bool& prvniChyba);
    bool mezidatabazePodepisuje(db::Database& d, const QString& nazev);
    bool otestuj(db::Database& d, const QString& kontext, bool& prvniChyba);
    void chyba(const QString& kontext, const QString& vyjimka);
    void NactiHP04();
    int ZpusobUdaje(const QString& tabulka, const QString& udaj) const;

    // output
    bool VystupZmeny(const ZmenaHP01& z);
    // input
    enum class Prijato { Zapsano, Preskoceno, Chyba, Karantena };
    struct DavkaPrijmu;
    Prijato PrijemDavky(const DavkaPrijmu& d);
    // Throws unless the batch comes from another site of the firm's network
    // (H014) and carries that site's signature.
    void OverOdesilatele(db::Transaction& tr, const DavkaPrijmu& d) const;
    // Whether the batch was applied (or set aside) before; a batch whose
    // sender does not prove itself gives false with the reason in `proc`.
    bool DavkaZapsana(const DavkaPrijmu& d, QString& proc);
    bool tabulkaVPravidlech(db::Transaction& tr, const QString& tabulka) const;
    void zaznamenejNezdar(qint64 davka, qint64 idQX02, const QString& druh, const QString& tabulka,
                          const QString& klice, const QByteArray& data, const QString& duvod, int& pokusy);

    QString programDir_;
    db::Database mistni_, vystup_, prijem_;
    bool prvniChybaMistni_ = true, prvniChybaVystup_ = false, prvniChybaPrijem_ = false;
    bool nacistHP04_ = true;
    QHash<QString, int> hp04_;          // "TABULKA|UDAJ" -> ZPUSOB
    QSet<qint64> nahlasene_;            // HP01 IDs whose failure was protocolled
};
