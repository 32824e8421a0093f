#pragma once
#include "shared/context/globaly.h"
// The hidden shared-routine form: start-up, login step, the shared queries of
// the system and firm databases, and the routines that many modules call. Its
// visible face is the start-up panel (step memo and progress bar), later the
// firm choice.
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <functional>
#include <QImage>
#include <QDateTime>
#include <QTime>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/prava.h"

class QWidget;
class QPlainTextEdit;
class QProgressBar;
class QLabel;
class QTimer;
class MemTable;

class TFormH02 : public QObject {
    Q_OBJECT
public:
    TFormH02(const QString& programDir, const QString& parametr, QObject* parent = nullptr);
    ~TFormH02() override;

    // ---- start-up and login
    void H02_Init();
    // Why the last connection failed, for the end of a message ("\r\r" + reason), or empty.
    QString pricinaNepripojeni() const;
    bool ZmenaUziv(bool nastavPrava);
    void ZalozZkusebniFirmu();
    void vlozZkusebniFirmu();   // the insert alone, in the caller's transaction
    void ZapisKrok(const QString& text);
    QWidget* panel() const;

    // ---- databases: opening, upgrade, new databases
    void H02_OpenSys();
    void UpgradeSysDB();
    void UpgradeDatDB();
    // Brings a real-estate database made before its registers to them.
    void UpgradeRealDB(db::Database& d);
    void NastavNovouSYS();
    void NastavNovouDB();
    // The basic code lists of a new firm database from the templates of the
    // program folder. With `jenZnamyTyp` a firm whose organisation type has no
    // templates goes without the chart of accounts and the statement rows
    // (the log says so) instead of a message.
    void ImportZakladnichCiselniku(bool jenZnamyTyp);
    // Opens the firm's data database for a year (empty: the firm's current year).
    void NastavData(int firma, const QString& rok);
    // The open firm's year `rok` opened for the whole program: an archive year
    // as its archive, the firm's current year as the current one.
    void OtevriRokFirmy(int rok);
    // The open firm's identity (name, address, tax data, rates, signatory,
    // logo, stamp and panel colour) read again from its row of H003 into the
    // login context, after the row was changed: the open year, its database
    // and the year's VAT rates stay. False when the row is not there.
    bool ObnovFirmu();
    // Overlays the mail and FTP settings of table H002 for that number onto TH002.
    void NactiH002(int cislo);
    // Has every registered module form (shared/modulforma.h), in start-up
    // order, load its parameters and cached code lists; the first form whose
    // parameters fail stops the rest.
    void NactiCisNast(bool nactiCis1);
    // "Korvantis - <firm> - Rok: <year>" [+ " - ARCHIV !!!"] [+ " - " + text].
    void NastavTitulek(const QString& text = QString());
    // Checks and repairs of a firm database at opening: before and after the
    // module parameters are loaded.
    void KontrolyDatabazePred();
    void KontrolyDatabazePo();
    // Start-up steps after the firm database is open: the users of the firm
    // database (copied when the user table was new), then rights, menu, side
    // panel, exchange-rate table and the books left open.
    void PoOtevreniFirmy(bool kopirovatUzivatele);
    void PravaAMenu();
    // A repair script of the folder updatedb on the firm database; false when the file is not there.
    bool SpustOpravnySkript(const QString& jmeno);
    // A year other than the firm's current one is open.
    bool ArchivniNeboJinyRok = false;
    // Entry date, customer display, next-year connection and the EET queue.
    void PoNacteniParametru(const QString& danyRok);
    // The firm's logo and stamp for the reports; null when the firm has none.
    QImage ImageLogo, ImageRazitko;
    // A year before the firm's current year (H003 ROK); false when the firm has no row.
    bool ArchivniRok(int rok);

    // ---- fields
    QString programDir;      // with trailing separator
    QString parametr;        // command-line suffix
    QString workDir;         // program folder + work folder name
    QChar RozDir = QLatin1Char('/');
    QString appTitle;
    int panelBarva = 0;
    bool jeLogout = false;
    QString errText, msgText;
    int aSQLCode = 0;
    long aIBErrorCode = 0;
    int verzeSys = 0, verzeDat = 0;

    // Shared query and transaction per database, restarted before use.
    std::unique_ptr<db::Transaction> TransS3, TransD3;
    std::unique_ptr<db::Query> QryS3, QryD3;
    // (Re)binds the shared queries to the data module's databases.
    void pripravDotazy();

    // ---- upgrade, scripts, per-user values, number series
    // Parts of the last database error (see pFibErrorHandler1FIBErrorEvent).
    QString aRaiserName, aSQLMessage, aIBMessage, aCustomMessage;
    // The form's own firm-data transaction and the query of the number series
    // on it; bound to the firm database on first use (TransData).
    std::unique_ptr<db::Transaction> pFIBTransactionData;
    std::unique_ptr<db::Query> QryCis1;
    db::Transaction& TransData();
    // The separate connection for scripts and its transaction.
    std::unique_ptr<db::Database> DBScript1;
    std::unique_ptr<db::Transaction> TransScript1;
    // Runs a script file on the system (typDB 0) or firm database; chyba says
    // whether anything failed.
    void ProvedSkript1(const QString& fname, int typDB, bool& chyba);
    // A failing statement of a script: its number, line and the error into the log.
    void Script1ExecuteError(int prikaz, int radek, const QString& text, const QString& zprava);
    // Every database error: its parts kept here, four lines into the log.
    void pFibErrorHandler1FIBErrorEvent(const db::DbError& e, const QString& raiserName,
                                        const QString& customMessage = {});

    // ---- login, users and rights
    // The rights (template with the user's own rows laid over it) and all users
    // of the system database; rebuilt at every login and change of firm.
    TabulkaPrav Prava;
    std::shared_ptr<class MemTable> H011;
    // The automatic logout runs exactly when the logged-in user has a logout time.
    bool TimerLogoutAktivni = false;
    void NactiUzivatele();
    void NactiVzorPrav();
    void NactiPravaUziv();
    // Enables the main window's menu actions by the rights (property "pravo" of each action).
    void NastavPravaMenu();
    void NastavPravaMenu(QObject* hlavniOkno);
    // Allowed unless a right of the pair says otherwise (letter case ignored).
    bool PravoTab(const QString& tab, const QString& kod) const;
    void NactiPravaAtr(int cu, const QString& tab, QStringList& seznZak, QStringList& seznPov);
    // Firm access of the current user; `pravo` becomes false when refused.
    void PravoFirmy(int cisFir, bool& pravo);
    // The firm choice; after a choice the firm is in CisloFirmy of TH002.
    // While a firm is open, the choice switches to the new firm (PrepniFirmu).
    void VolbaFirmy();
    // The switch to another firm, once its access is checked: the module
    // windows closed, the firm database opened, the users copied, the rights
    // and menu reloaded, the dialog's choices remembered and the books of
    // the workstation reopened. False when the firm is refused (the message
    // is shown and nothing changes) or the windows could not be closed.
    bool PrepniFirmu(int firma, bool podleNazvu, bool jenAktualni);
    // Copies the users (without passwords) into the firm database when they changed since.
    void AktualizaceH011();
    // Remembers the name of the last logged-in user for the next login.
    void ZapisJmenoUziv(const QString& jmeno);

    // ---- the main window's part in the shared routines, filled by the main
    // window when it is created (the shared routines sit below it)
    std::function<void()> zavriOkna;                       // closes every module window
    std::function<void()> otevriKnihy;                     // reopens the workstation's books
    std::function<bool(const QString&)> spustPolozku;      // runs an enabled menu item

    // ---- the shell's part in the start-up and the login: the installation
    // settings, the login dialog, the linked libraries, the module forms and
    // the main window's side panel all sit above the shared routines. The
    // shell fills these when it builds the program (InstalujKrokyShellu); a
    // step without its hook is passed over.
    // Reads the installation settings into the login context and into
    // workDir, RozDir, appTitle and panelBarva; returns why the database
    // folder cannot be used, or empty.
    std::function<QString(TFormH02&)> nactiNastaveni;
    // The login dialog (asking, or logging in once with the stored key); the
    // dialog is kept in `dialog` until the login step ends.
    enum class Prihlaseni { Prihlasen, Odmitnut, Preruseno };
    std::function<Prihlaseni(bool zadejUziv, std::unique_ptr<QObject>& dialog)> prihlasovaciDialog;
    std::function<void()> kontrolaKnihoven;
    std::function<void(QObject* vlastnik)> vytvorModuloveFormy;
    // Closes every module window, each asked about its entry first; false
    // without a main window.
    std::function<bool()> zavriOknaSDotazem;
    // After the rights and the menu: the side panel, the accounting's panel
    // table and the books left open.
    std::function<void()> poNastaveniPrav;
    // The EET registration's checks: after a firm's data are opened (the root
    // certificate, the queue by setting) and when the program ends (the
    // queue by setting).
    std::function<void()> kontrolaEETPoOtevreni;
    std::function<void()> kontrolaEETPriKonci;
    // After a firm's data are opened: the work a program ended midway left
    // (an export of payment orders, the opening of the next year) finished or
    // undone, and the user told.
    std::function<void()> dokonceniPrerusenePrace;

    // ---- clock, the date for entry at midnight and the automatic logout
    // The clock of the timers; tests set their own.
    std::function<QDateTime()> hodiny;
    QDateTime ted() const;
    // Every minute: after midnight the date for entry becomes today.
    QTimer* TimerDB = nullptr;
    // The time of day of the previous tick (the main window sets it at start).
    QTime casPoslednihoTiku;
    void TimerDBTimer();
    // Every second: logs the user out after the idle time of the login context.
    QTimer* TimerLogout = nullptr;
    void TimerLogoutTimer();
    // Seconds since the last keyboard or mouse input (ZaznamenejVstup).
    qint64 VratNecinnost() const;
    void ZaznamenejVstup();
    // Starts the logout timer when the logged-in user has a logout time, stops it otherwise.
    void NastavTimerLogout();

    // ---- workstation services
    // The printer stored for this workstation and report; the printer is
    // chosen through nastavTiskarnu (set by the stock services that own the
    // printer choice). Empty when none is stored.
    QString NastavTiskHS12(const QString& nazevSestavy);
    std::function<void(const QString&)> nastavTiskarnu;
    // The files attached to a report ("name" or "name#variant") into SeznamPriloh.
    void NastavTiskHS17(const QString& nazevSestavy);
    // The shared attachment list: the PDF output of a report appends these
    // files' pages; the print routine empties it after each print.
    QStringList SeznamPriloh;
    // The e-mail signature of a language (HC13); empty without one.
    QString NactiEmailPodpis(const QString& jazyk);
    // Copies the old backup settings into the installation's key, once.
    void PrevedBackupKlic(const QString& backupKlic);
    // Writes a document into the journal once its window is open (set by the journal).
    std::function<void(const QString& zdroj, qint64 doklad)> zapisDokladDoDeniku;

    // ---- users
    // Stores the SHA-1 digest of every password that is not a digest yet.
    void KontrolaH011_SHA1();
    // A user's name (1), phone (2), e-mail (3) or e-mail signature (4); empty without such a user.
    QString VratUdajUzivatele(int cu, int druh) const;
    // After login: the address book and a reminder when the user has tasks due
    // within two days that are not done.
    void KontrolaUkolu();
    // The administrator's authority: the user level 0, not a user name.
    static bool JeSpravce();

private:
    void ukazPanelStartu();
    // The stages of the start and of a firm's opening; false where the
    // application ends.
    bool otevriNastaveniALog();
    bool prihlasUzivatele(int& pocet, int& spravce);
    void otevriFirmuAModuly(int pocet, int spravce);
    void nactiFirmu(int firma, QString& rok);
    bool zalozDataZeVzoru(const QString& cisla, bool& zeVzoru);
    bool pripojDataFirmy();
    QDateTime posledniVstup_;
    QPointer<QWidget> panel_;
    QPlainTextEdit* MemoH02 = nullptr;
    QProgressBar* ProgressBarH02 = nullptr;
    QLabel* caption_ = nullptr;
};


// Opens the journal through its menu command and has it write the document.
void ZauctujDoklad(const QString& zdroj, qint64 doklad);
// Pictures between kinds, into a stream (its content replaced); status 0
// done, 1 nothing to convert or no such file, 2 failed (written to the log).
void NactiJpgJakoBmp(const QString& soubor, QByteArray& stream, int& status);
void PrevedJpgNaBmp(QByteArray& stream, int& status);
void NactiObrazekJakoBmp(const QString& soubor, QByteArray& stream, int& status);
void NactiBmpJakoJpg(const QString& soubor, QByteArray& stream, int& status);
// The JPEG of the source's field Obrazek as a bitmap into the target's field.
void PrevedObrazekPole(MemTable& cil, const MemTable& zdroj, int& status);
// The rows of a table's work file into the table (emptied first); a row the
// table refuses is passed over; an unreadable file is reported.
void NactiTabulkuZeSouboru(MemTable& cil, const QString& soubor);

// The reduced and basic VAT rate of a year, as the firm opening sets them.
void SazbyDphRoku(int rok, float& dph1, float& dph2);
// Database folder + "d" + firm digits + separator + "data" + year + ".fdb".
QString CestaDatabazeFirmy(const QString& dbFolder, int firma, QChar sep, const QString& rok);

// Ending the application is a request to the message loop: the requesting
// routine returns at once and its callers do no further work.
void UkonciAplikaci();
void NastavTitulekAplikace(const QString& titulek);
QString TitulekAplikace();
bool AplikaceKonci();
void ZrusPozadavekKonce();   // for tests that run several start-ups in one process
