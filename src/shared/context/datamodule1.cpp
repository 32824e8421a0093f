/*
 * Opens, creates, restores and reconnects the program's databases, and runs the server's backup,
 * restore and account services. PripojDB is the one way in for opening: the Otevri methods only
 * work out a path from the open firm's and hand it over, and a missing database is made there
 * through RestorDB. A lost connection takes another path, from the handlers set in the constructor
 * through a timer to obnovSpojeni, which repeats itself while tries fail and a waiting time is
 * set. The kind number picks the connection, its template and its follow-up work, so these choices
 * have to agree.
 */
#include "shared/context/datamodule1.h"
#include "shared/text/tajemstvi.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/text/sluzby.h"
#include "shared/dialogs/statusbar.h"
#include "platform/db/events.h"
#include "platform/db/services.h"
#include "shared/context/zpravy.h"
#include <QTimer>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <QFile>
#include <QTextStream>

TDataModule1* DataModule1 = nullptr;

TDataModule1::TDataModule1(QObject* parent) : QObject(parent)
{
    handleAktivniOkno = nullptr;
    // The first instance becomes the global one and a later one leaves it alone; the destructor
    // clears the pointer only for the instance that set it.
    if (!DataModule1) DataModule1 = this;
    pFIBDBSys.setLostHandler([this](const db::DbError& e) { pFIBDBSysLostConnect(e.text()); });
    pFIBDBData.setLostHandler([this](const db::DbError& e) { pFIBDBDataLostConnect(e.text()); });
}

TDataModule1::~TDataModule1()
{
    // The listener was built on pFIBDBSys, so it goes while that connection object still exists.
    alerter_.reset();
    if (DataModule1 == this) DataModule1 = nullptr;
}

// A kind not listed falls back to the system database, and vzorDruhu falls back to the system
// template in the same way. A new kind needs a case in both, or a missing database would be made
// from the wrong template.
db::Database& TDataModule1::databazeDruhu(int kind)
{
    switch (kind) {
    case 1: return pFIBDBData;
    case 2: return DBArchiv;
    case 3: return DBDalsiRok;
    case 6: return DBFirma2;
    case 7: return DBDataR;
    case 8: return DBReal;
    default: return pFIBDBSys;
    }
}

QString TDataModule1::vzorDruhu(int kind)
{
    switch (kind) {
    case 1: case 2: case 3: case 6: case 7: return QStringLiteral("data.fbk");
    case 8: return QStringLiteral("real.fbk");
    default: return QStringLiteral("syst.fbk");
    }
}

namespace {

// A database counts as missing only when its file is not there: through a
// server, when the server's open failed with "no such file"; on this computer,
// when the file is absent (or empty: a file that holds nothing). Every other
// failure, a lock, a right, a damaged file, keeps the file as it is.
bool chybiDatabaze(const db::DbError& e, const QString& server, const QString& path)
{
    if (!server.trimmed().isEmpty()) return e.isMissingFile();
    const QFileInfo f(path);
    // An absent file is not enough on its own: the error must say so too, so that a failure of
    // another sort does not start a restore.
    if (!f.exists()) return e.isMissingFile();
    // An empty file gives a general open error instead of "no such file", so both codes are
    // compared as well as the size. A file with any content never gets here as missing.
    return f.isFile() && f.size() == 0 && e.sqlCode() == -902 && e.fbCode() == 335544344L;
}

// What the user is told, beside the server's own text, about a database that
// did not open and was left alone.
QString pricinaChyby(const db::DbError& e, const QString& jmeno)
{
    // An empty result means no explanation fits; the caller then has only the server's text in
    // errText.
    if (e.isOpenElsewhere())
        return QStringLiteral("Databáze ") + jmeno
               + QStringLiteral(" je otevřena v jiném programu, který ji nesdílí. Ukončete jej a spusťte aplikaci znovu.");
    if (e.isDamagedFile())
        return QStringLiteral("Databáze ") + jmeno
               + QStringLiteral(" je poškozená a nelze ji otevřít. Soubor zůstal beze změny; obnovte jej ze zálohy.");
    if (e.osError() == EACCES)
        return QStringLiteral("K databázi ") + jmeno + QStringLiteral(" nemáte přístupová práva. Soubor zůstal beze změny.");
    return {};
}

} // namespace

void TDataModule1::PripojDB(int kind, const QString& server, const QString& path)
{
    db::Database& d = databazeDruhu(kind);
    QString vzor = TH002.DBpathName + vzorDruhu(kind);
    // A server is sent the template backup from this computer: the one of the
    // database folder when this computer sees it, else the program folder's.
    if (!server.trimmed().isEmpty() && !QFileInfo(vzor).isFile() && FormH02
        && QFileInfo(FormH02->programDir + vzorDruhu(kind)).isFile())
        vzor = FormH02->programDir + vzorDruhu(kind);
    const QString jmeno = db::Database::connectString(server, path);
    // The loop below runs only while the component is not connected, so an old connection has to
    // be closed first or the new path would never be opened.
    d.disconnect();
    errText.clear();
    msgText.clear();
    int pokus = 0;
    auto neuspech = [&](const QString& text) {
        errText = text;
        d.disconnect();
        UkazPrubeh(text);
        UkazInfoStav(QStringLiteral("Nelze se připojit k Korvantis ") + jmeno);
        Prekresli();
    };
    // pokus counts failures. A normal open ends with 0. A missing database fails once (1), is made
    // from the template and opened in the second round; if that fails too, 2 ends the loop. The
    // value 99 ends it at once for a failure that a restore cannot cure.
    while (!d.connected() && (pokus == 0 || pokus == 1)) {
        try {
            if (pokus > 0) {
                d.disconnect();
                // Programs starting at once on the same data make a database once:
                // the second waits here and then finds the database made.
                ZamekDat zamek(TH002.ServerPath.trimmed());
                // Checked again under the lock, because another program may have made the file
                // during the wait; the restore is then skipped and only the connect remains. A
                // server's file cannot be checked from here, so there the restore is called with
                // KeepExisting and must not replace what it finds.
                if (!server.trimmed().isEmpty() || !QFileInfo(path).exists() || QFileInfo(path).size() == 0) {
                    if (FormH02) FormH02->ZapisKrok(QStringLiteral("Vytvářím databázi ze vzorové DB - ") + vzor);
                    // A database of its own folder (the real-estate one under
                    // rdb) is made on this computer with its folder.
                    if (server.trimmed().isEmpty()) QDir().mkpath(QFileInfo(path).absolutePath());
                    RestorDB(server, path, UcetProgramu(), HesloUctuProgramu(), vzor, false, false,
                             db::RestoreTarget::KeepExisting);
                }
            }
            // The schema upgrades below stand in the same try block: a DbError from one of them
            // closes the connection and is reported like a failed open.
            d.connect(server, path, UcetProgramu(), HesloUctuProgramu());
            if (kind == 0 && FormH02) {
                FormH02->UpgradeSysDB();
                if (pokus > 0) FormH02->NastavNovouSYS();
            } else if (kind == 1 && FormH02) {
                FormH02->UpgradeDatDB();
                if (pokus > 0) FormH02->NastavNovouDB();
            } else if (kind == 8 && FormH02) {
                FormH02->UpgradeRealDB(d);
            }
        } catch (const db::DbError& e) {
            ++pokus;
            // Only the first failure can lead to a restore. Anything but a missing database stops
            // here, with the file untouched.
            if (pokus == 1 && !chybiDatabaze(e, server, path)) {
                pokus = 99;
                msgText = pricinaChyby(e, jmeno);
            } else if (pokus > 1 && msgText.isEmpty()) {
                // The restore's own reason ("Backup incomplete") goes with the message.
                msgText = QStringLiteral("Databázi ") + jmeno + QStringLiteral(" nelze vytvořit ze vzoru ") + vzor
                          + QStringLiteral(".") + QStringLiteral("\r") + e.text();
            }
            errText = e.text();
            d.disconnect();
            if (pokus > 1) neuspech(e.text());
        } catch (const std::exception& e) {
            pokus = 99;   // not a missing database: no restore helps
            neuspech(QString::fromUtf8(e.what()));
        }
    }
}

void TDataModule1::OtevriArchiv(int rok)
{
    // With year 2024 open and rok 2022, a path ending in "data2024.fdb" becomes "data2022.fdb".
    // Only the first occurrence is replaced, and a path without that text stays as it is.
    QString p = TH002.DataDBName;
    const QString from = QStringLiteral("data") + TH002.Rok.str();
    int i = p.indexOf(from);
    if (i >= 0) p.replace(i, from.size(), QStringLiteral("data") + QString::number(rok));
    PripojDB(2, TH002.ServerName.str(), p);
}

void TDataModule1::OtevriDalsiRok()
{
    QString p = TH002.DataDBName;
    const QString from = QStringLiteral("data") + TH002.Rok.str();
    int i = p.indexOf(from);
    if (i >= 0) p.replace(i, from.size(), QStringLiteral("data") + QString::number(TH002.Rok.str().toInt() + 1));
    PripojDB(3, TH002.ServerName.str(), p);
}

void TDataModule1::OtevriFirmu2()
{
    // Firm 1 and the configured second firm open each other. File names here
    // are case-sensitive, so the folder is found regardless of case and the
    // rest of the path is kept as it is.
    const QString sep = FormH02 ? QString(FormH02->RozDir) : QStringLiteral("/");
    // Folder numbers have at least two digits: 5 gives "05", 12 gives "12" and 100 stays "100".
    const QString cislo = TH002.CisloFirmy2 < 100 ? QString::number(TH002.CisloFirmy2).rightJustified(2, QLatin1Char('0'))
                                                  : QString::number(TH002.CisloFirmy2);
    QString p = TH002.DataDBName;
    // With firm 1 open and second firm 5, "/d01" turns into "/d05"; with firm 5 itself open,
    // "/d05" turns back into "/d01".
    const QString from = TH002.CisloFirmy2 == TH002.CisloFirmy ? sep + QStringLiteral("d") + cislo : sep + QStringLiteral("d01");
    const QString to = TH002.CisloFirmy2 == TH002.CisloFirmy ? sep + QStringLiteral("d01") : sep + QStringLiteral("d") + cislo;
    const int i = p.indexOf(from, 0, Qt::CaseInsensitive);
    if (i >= 0) p.replace(i, from.size(), to);
    PripojDB(6, TH002.ServerName.str(), p);
}

void TDataModule1::OtevriReality()
{
    const QString sep = FormH02 ? QString(FormH02->RozDir) : QStringLiteral("/");
    PripojDB(8, TH002.ServerName.str(), TH002.DBpathName.trimmed() + QStringLiteral("rdb") + sep + QStringLiteral("real.fdb"));
}

void TDataModule1::OverTransakciDalsihoRoku(const db::Transaction& t)
{
    if (!t.active()) throw db::DbError(QStringLiteral("Zápis do dalšího roku bez jeho transakce zápisu"));
}

void TDataModule1::ProvedVDalsimRoce(db::Query& qry)
{
    // Checked before the query object is touched, so a refused write leaves it unchanged.
    OverTransakciDalsihoRoku(TransDalsiRok);
    QryDalsiRok.Close();
    QryDalsiRok.setSql(qry.sql());
    // Values are matched by name, not by position. The caller's query is only read here, never
    // executed.
    for (const QString& n : QryDalsiRok.paramNames())
        if (qry.hasParam(n)) QryDalsiRok.ParamByName(n) = qry.ParamByName(n);
    QryDalsiRok.ExecQuery();
}

void TDataModule1::RegisterEvent1(const QString& name)
{
    // The listener is created with the first registered event; later names join the same one.
    if (!alerter_) {
        alerter_ = std::make_unique<db::EventListener>(pFIBDBSys);
        // The program reacts to no event yet; the alert handler does nothing.
    }
    alerter_->registerEvent(name);
}

void TDataModule1::ObnovPripojeni()
{
    UkazInfoStav(QStringLiteral("Databáze odpojena !"));
}

// ---------------------------------------------------------------- lost connections

void TDataModule1::pFIBDBSysLostConnect(const QString& error)
{
    ZapisLog(QStringLiteral("Sys.LostConnect ") + error);
    ObnovPripojeni();
    naplanujObnovu(0);
}

void TDataModule1::pFIBDBDataLostConnect(const QString& error)
{
    ZapisLog(QStringLiteral("Data.LostConnect ") + error);
    ObnovPripojeni();
    naplanujObnovu(1);
}

void TDataModule1::pFIBDBSysErrorRestoreConnect(const QString& error)
{
    ZapisLog(QStringLiteral("Sys.ErrorRestoreConnect ") + error);
    // A waiting time of 0 ends the chain here; otherwise each failed try plans the next one.
    if (cekaniObnovySys != 0) naplanujObnovu(0);
}

void TDataModule1::pFIBDBDataErrorRestoreConnect(const QString& error)
{
    ZapisLog(QStringLiteral("Data.ErrorRestoreConnect ") + error);
    if (cekaniObnovyData != 0) naplanujObnovu(1);
}

void TDataModule1::pFIBDBSysAfterRestoreConnect()
{
    ZapisLog(QStringLiteral("Sys.AfterRestoreConnect"));
    // Both connections often drop together, so the other one is tested and restored at once. Its
    // own handler tests this one in turn, finds it alive, and the mutual calls end there.
    if (pFIBDBData.connected() && !pFIBDBData.ping()) obnovSpojeni(1);
    UkazInfoStav(QString());
}

void TDataModule1::pFIBDBDataAfterRestoreConnect()
{
    ZapisLog(QStringLiteral("Data.AfterRestoreConnect"));
    if (pFIBDBSys.connected() && !pFIBDBSys.ping()) obnovSpojeni(0);
    // The event is posted, not sent: the window refreshes later from the event loop, which then
    // owns and deletes the event object.
    if (handleAktivniOkno) QCoreApplication::postEvent(handleAktivniOkno, new ZpravaOkna(ZpravaObnov, 1));
    UkazInfoStav(QString());
}

void TDataModule1::naplanujObnovu(int kind)
{
    bool& bezi = kind == 1 ? obnovaData_ : obnovaSys_;
    // One planned try per connection is enough: several statements may report the same loss before
    // the timer fires.
    if (bezi) return;
    bezi = true;
    const int cekani = kind == 1 ? cekaniObnovyData : cekaniObnovySys;
    // The flag is cleared before the try, not after it. A failing obnovSpojeni calls back into
    // this method, and with the flag still set that call would return at once and the tries would
    // stop.
    QTimer::singleShot(std::max(0, cekani), this, [this, kind] {
        (kind == 1 ? obnovaData_ : obnovaSys_) = false;
        obnovSpojeni(kind);
    });
}

bool TDataModule1::obnovSpojeni(int kind)
{
    db::Database& d = kind == 1 ? pFIBDBData : pFIBDBSys;
    // Copies taken before the disconnect, so the connect below does not depend on what the
    // component keeps afterwards. An empty path means there is nothing to reconnect to, and no
    // further try is planned.
    const QString server = d.server(), path = d.path();
    if (path.isEmpty()) return false;
    try {
        d.disconnect();
        d.connect(server, path, UcetProgramu(), HesloUctuProgramu());
    } catch (const db::DbError& e) {
        if (kind == 1) pFIBDBDataErrorRestoreConnect(e.text());
        else pFIBDBSysErrorRestoreConnect(e.text());
        return false;
    }
    if (kind == 1) pFIBDBDataAfterRestoreConnect();
    else pFIBDBSysAfterRestoreConnect();
    return true;
}

// ---------------------------------------------------------------- services

namespace {

struct WaitCursor {
    // An override cursor needs a QApplication; a program running on a plain QCoreApplication has
    // none. The destructor makes the same test, so each cursor set is also taken back, on an
    // exception too.
    WaitCursor() { if (qApp && qobject_cast<QApplication*>(qApp)) QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { if (qApp && qobject_cast<QApplication*>(qApp)) QApplication::restoreOverrideCursor(); }
};

void saveLines(const QString& fileName, const QStringList& lines)
{
    QFile f(fileName);
    // A log that cannot be written is dropped silently; it must not turn a finished backup or
    // restore into a failure.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) return;
    QTextStream out(&f);
    for (const QString& l : lines) out << l << '\n';
}

} // namespace

void TDataModule1::BackUpDB(const QString& srvName, const QString& dbName, const QString& jmeno, const QString& heslo,
                            const QString& fname, bool writeLog)
{
    WaitCursor wc;
    SL.clear();
    // Empties SL on every way out, including an exception. The lines therefore reach the user only
    // through backup.log, which is written before this guard ends.
    struct Clear { QStringList& l; ~Clear() { l.clear(); } } clr{SL};
    db::ServiceLogin login{srvName, jmeno, heslo};
    UkazPrubeh(QStringLiteral("Záloha dat - server připojen"));
    UkazPrubeh(QStringLiteral("Záloha dat - vytváří se záložní soubor"));
    db::backupDatabase(login, dbName, fname, writeLog, [this](const QString& l) { SL << l; });
    if (writeLog) saveLines(QDir(workDir).filePath(QStringLiteral("backup.log")), SL);
}

void TDataModule1::RestorDB(const QString& srvName, const QString& dbName, const QString& jmeno, const QString& heslo,
                            const QString& fname, bool writeLog, bool pripoj, db::RestoreTarget cil)
{
    WaitCursor wc;
    SL.clear();
    // With pripoj the program's own two connections are closed, as they could hold the database
    // being replaced, and both ways out reopen them. PripojDB passes false because it connects by
    // itself afterwards.
    if (pripoj) {
        pFIBDBData.disconnect();
        pFIBDBSys.disconnect();
    }
    try {
        db::ServiceLogin login{srvName, jmeno, heslo};
        UkazPrubeh(QStringLiteral("Obnova dat - server připojen"));
        UkazPrubeh(QStringLiteral("Obnova dat - provádí se obnova"));
        // A restore never writes over an existing database: it is made under a
        // name of its own, checked, and put in place only when whole.
        db::restoreDatabaseSafely(login, fname, dbName, cil, writeLog, [this](const QString& l) { SL << l; },
                                  [&](const QString& restored) { overObnovenou(srvName, restored, jmeno, heslo); });
        if (writeLog) saveLines(QDir(workDir).filePath(QStringLiteral("restore.log")), SL);
    } catch (...) {
        // Why the restore failed goes to the log, whoever shows the message.
        QString proc;
        // Throwing the current exception again inside the handler sorts it by type to get its
        // text; an unknown type leaves the reason empty. The throw at the end of the outer handler
        // still passes on the original exception.
        try {
            throw;
        } catch (const db::DbError& e) {
            proc = e.text();
        } catch (const std::exception& e) {
            proc = QString::fromUtf8(e.what());
        } catch (...) {
        }
        ZapisLog(CasLogu() + QStringLiteral(" Obnova dat ze souboru ") + fname + QStringLiteral(" selhala: ") + proc);
        SL.clear();
        // The connections closed above are reopened before the error goes on, so the user can keep
        // working after a failed restore.
        if (pripoj && FormH02) {
            FormH02->H02_OpenSys();
            FormH02->NastavData(TH002.CisloFirmy, QString());
        }
        throw;
    }
    SL.clear();
    if (pripoj && FormH02) {
        FormH02->H02_OpenSys();
        FormH02->NastavData(TH002.CisloFirmy, QString());
    }
}

void TDataModule1::overObnovenou(const QString& server, const QString& path, const QString& jmeno,
                                 const QString& heslo)
{
    // The restored database opens with the account given, and a database that
    // keeps its schema version has one.
    db::Database d;
    d.connect(server, path, jmeno, heslo);
    db::Transaction t(d, db::Transaction::ReadOnly);
    // A database without this table keeps no schema version, and having opened is proof enough for
    // it.
    if (!db::tableExists(t, QStringLiteral("HVER"))) return;
    db::Query q(t, QStringLiteral("select max(VERZE) from HVER"));
    q.ExecQuery();
    // max() over an empty table still returns one row, holding null, so null here means no version
    // was recorded. The exception makes the whole restore fail before the copy is put in place.
    if (q.field(0).isNull() || q.field(0).AsInteger() <= 0)
        throw db::DbError(QStringLiteral("Obnovená databáze ") + path + QStringLiteral(" nemá verzi schématu"), -902);
}

void TDataModule1::TestUser1(const QString& username1, int& eb)
{
    db::ServiceLogin login{TH002.ServerName.str().trimmed(), QStringLiteral("SYSDBA"), TH002.SysPasword.str().trimmed()};
    eb = db::countUsers(login, username1);
}

void TDataModule1::AddUser1(const QString& username1, const QString& password1)
{
    db::ServiceLogin login{TH002.ServerName.str().trimmed(), QStringLiteral("SYSDBA"), TH002.SysPasword.str().trimmed()};
    db::addUser(login, username1, password1, QStringLiteral("bezny"), QStringLiteral("uzivatel"), QStringLiteral("merval"));
}

void TDataModule1::ShutdownDB1(const QString& srvName, const QString& dbName)
{
    // Once shut down, the database refuses ordinary connections until OnlineDB1 is called for it.
    db::ServiceLogin login{srvName, QStringLiteral("SYSDBA"), TH002.SysPasword.str().trimmed()};
    db::shutdownDatabase(login, dbName);
}

void TDataModule1::OnlineDB1(const QString& srvName, const QString& dbName)
{
    db::ServiceLogin login{srvName, QStringLiteral("SYSDBA"), TH002.SysPasword.str().trimmed()};
    db::onlineDatabase(login, dbName);
}

// ---------------------------------------------------------------- change log

void TDataModule1::ZapisDenik1(const QString& tabulka, const QString& klice, const QString& zmena,
                               const QString& popisZmeny, const QString& seznamZmen)
{
    // Without an open firm database the change is not logged, and the caller is not told.
    if (!pFIBDBData.connected()) return;
    try {
        // The guard starts a transaction of its own, apart from the caller's work, and the row is
        // kept only when commit() is reached.
        db::TransactionGuard zapis(TransDat1, db::TransactionGuard::Fresh);
        QryDat1.setSql(QString::fromUtf8(SqlZapisDeniku));
        NaplnRadekDeniku(QryDat1, tabulka, klice, zmena, popisZmeny, seznamZmen, 30);
        QryDat1.ExecQuery();
        zapis.commit();
    } catch (...) {
        // the change log of last resort never reports
    }
}

// ---------------------------------------------------------------- scrambling

namespace {
// Both directions share these two values; changing either makes text encoded earlier unreadable.
constexpr unsigned char kOffset = 0x5B;
constexpr unsigned char kStep = 0x0D;
}

QByteArray TDataModule1::Zakoduj1(const QByteArray& s1)
{
    QByteArray r(s1);
    // The shift falls by kStep with each position, modulo 256. For "AA" (0x41 0x41) the first byte
    // becomes 0x41 + 0x5B = 0x9C and the second 0x9C - 0x0D = 0x8F. At i = 20 the product 260 is
    // cut to 4, which changes nothing, as only the low eight bits count.
    for (qsizetype i = 0; i < r.size(); ++i)
        r[i] = char(static_cast<unsigned char>(r[i]) + kOffset - static_cast<unsigned char>(i * kStep));
    return r;
}

QByteArray TDataModule1::Dekoduj1(const QByteArray& s1)
{
    QByteArray r(s1);
    // The same steps with opposite signs: 0x8F at position 1 gives 0x8F - 0x5B + 0x0D = 0x41
    // again. The position counts from the start, so a piece cut from the middle of an encoded text
    // does not decode.
    for (qsizetype i = 0; i < r.size(); ++i)
        r[i] = char(static_cast<unsigned char>(r[i]) - kOffset + static_cast<unsigned char>(i * kStep));
    return r;
}
