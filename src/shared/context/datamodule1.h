#pragma once
#include "shared/context/globaly.h"
// Every database connection of the program, the server services and the
// change-log writer of last resort.
#include <QObject>
#include <QStringList>
#include <memory>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/services.h"

namespace db { class EventListener; }
class QWidget;

class TDataModule1 : public QObject {
    Q_OBJECT
public:
    explicit TDataModule1(QObject* parent = nullptr);
    ~TDataModule1() override;

    db::Database pFIBDBData;     // firm data database of the open firm and year
    db::Database pFIBDBSys;      // system database
    db::Database DBArchiv;       // firm database of another year
    db::Database DBDalsiRok;     // firm database of the next year
    db::Database DBReal;         // real-estate database
    db::Database DBDataR;        // a further data database
    db::Database DBFirma2;       // data database of the second firm

    db::Transaction TransSys1{pFIBDBSys};
    db::Query QrySys1{TransSys1};
    db::Transaction TransDat1{pFIBDBData};
    db::Query QryDat1{TransDat1};
    db::Transaction TransArchiv{DBArchiv};
    db::Query QryArchiv{TransArchiv};
    db::Transaction TransDalsiRok{DBDalsiRok};
    db::Query QryDalsiRok{TransDalsiRok};
    db::Transaction TransReal1{DBReal};
    db::Transaction TransDataR{DBDataR};
    db::Transaction TransFirma2{DBFirma2};
    db::Query QryFirma2{TransFirma2};

    QStringList SL;              // output lines of the last backup or restore
    QString errText, msgText;    // the last failure: the server's text, and what it means for the user
    QWidget* handleAktivniOkno = nullptr;   // the book window activated last

    // The database component of a connection kind (0 system, 1 firm, 2 archive,
    // 3 next year, 6 second firm, 7 further data, 8 real estate; others = system).
    db::Database& databazeDruhu(int kind);
    static QString vzorDruhu(int kind);   // "syst.fbk", "data.fbk" or "real.fbk"

    // Opens a connection; a database file that is not there is restored from its
    // template backup in the database folder and tried once more. Never throws:
    // the caller tests the component's connected state.
    void PripojDB(int kind, const QString& server, const QString& path);
    void OtevriArchiv(int rok);
    void OtevriDalsiRok();
    void OtevriFirmu2();
    void OtevriReality();
    // Runs the caller's statement with its parameter values on the next year's database.
    void ProvedVDalsimRoce(db::Query& qry);
    // The next year is written only in the transaction the runner started for
    // the work: a write that finds it not active fails, as a transaction
    // started by the write itself would end nowhere.
    static void OverTransakciDalsihoRoku(const db::Transaction& t);

    void RegisterEvent1(const QString& name);
    db::EventListener* EventAlerter1() const { return alerter_.get(); }
    void ObnovPripojeni();

    // Server services.
    void BackUpDB(const QString& srvName, const QString& dbName, const QString& jmeno, const QString& heslo,
                  const QString& fname, bool writeLog);
    // Replaces a database nobody uses by the checked restore; with
    // KeepExisting only makes a database where none is (a missing one).
    void RestorDB(const QString& srvName, const QString& dbName, const QString& jmeno, const QString& heslo,
                  const QString& fname, bool writeLog, bool pripoj,
                  db::RestoreTarget cil = db::RestoreTarget::ReplaceExisting);
    void TestUser1(const QString& username1, int& eb);
    void AddUser1(const QString& username1, const QString& password1);
    void ShutdownDB1(const QString& srvName, const QString& dbName);
    void OnlineDB1(const QString& srvName, const QString& dbName);

    // One change-log row in a transaction of its own; never raises, never reports.
    void ZapisDenik1(const QString& tabulka, const QString& klice, const QString& zmena,
                     const QString& popisZmeny, const QString& seznamZmen);

    // Position-dependent byte shift; Dekoduj1(Zakoduj1(s)) == s for every text.
    static QByteArray Zakoduj1(const QByteArray& s1);
    static QByteArray Dekoduj1(const QByteArray& s1);

    // Work folder for backup.log and restore.log.
    QString workDir;

    // Automatic reconnection of the system and firm databases after a lost
    // connection: waiting time between tries (0 = do not try again).
    int cekaniObnovySys = 5000;
    int cekaniObnovyData = 5000;
    void pFIBDBSysLostConnect(const QString& error);
    void pFIBDBDataLostConnect(const QString& error);
    void pFIBDBSysErrorRestoreConnect(const QString& error);
    void pFIBDBDataErrorRestoreConnect(const QString& error);
    void pFIBDBSysAfterRestoreConnect();
    void pFIBDBDataAfterRestoreConnect();
    // One try to restore a lost connection (1 firm, otherwise system); true when connected.
    bool obnovSpojeni(int kind);

private:
    // Throws when a database just restored under `path` does not open or has no schema version.
    void overObnovenou(const QString& server, const QString& path, const QString& jmeno, const QString& heslo);
    void naplanujObnovu(int kind);
    std::unique_ptr<db::EventListener> alerter_;
    bool obnovaSys_ = false, obnovaData_ = false;
};

