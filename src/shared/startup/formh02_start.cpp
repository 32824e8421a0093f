// The start-up sequence and the login step.
#include "shared/startup/formh02.h"
#include "shared/startup/formh02_knihy.h"
#include "shared/startup/poobrazovce.h"
#include "shared/startup/predem.h"
#include "shared/startup/tichystart.h"
#include "platform/db/sharedreads.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/text/sluzby.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/datamodule1.h"
#include "shared/text/dates.h"
#include "shared/context/seznamoken.h"
#include "shared/text/tajemstvi.h"
#include "shared/context/th002.h"
#include "shared/context/hlavniokno.h"
#include "platform/db/database.h"
#include "platform/db/embedded.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include <QApplication>
#include <functional>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QWidget>
#include <cfenv>
#include <optional>
#include "platform/programtime.h"

namespace {

// Writes a row that the first start makes once (the first administrator, the
// test firm). A second program starting at the same moment may write it too:
// the row committed first stands, and the other write gives way to it.
void zapisJednou(db::Transaction& tr, const std::function<void()>& zapis)
{
    ZapisPriSouberu([&] {
        db::TransactionGuard g(tr, db::TransactionGuard::Fresh);
        zapis();
        g.commit();
    }, PriDuplicite::Hotovo, 40);
}

// The temporary copies of the database folder and of its folders (the system
// database, each firm's years) whose writing process ended; each one logged.
void OdstranOpusteneKopie(const QString& slozkaDat)
{
    if (slozkaDat.isEmpty() || !QFileInfo(slozkaDat).isDir()) return;
    QStringList slozky{slozkaDat};
    for (const QFileInfo& d : QDir(slozkaDat).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        slozky << d.absoluteFilePath();
    for (const QString& s : slozky)
        for (const QString& f : safefile::removeAbandonedTemps(s))
            ZapisLog(CasLogu() + QStringLiteral(" Odstraněna nedokončená kopie databáze ") + f);
}

} // namespace

// The start-up panel, empty; not shown yet.
void TFormH02::ukazPanelStartu()
{
    if (MemoH02) MemoH02->clear();
    if (ProgressBarH02) {
        ProgressBarH02->setRange(0, 20);
        ProgressBarH02->setValue(0);
        ProgressBarH02->show();
    }
    if (caption_) caption_->setText(QStringLiteral("START APLIKACE"));
    if (panel_) panel_->setWindowTitle(QStringLiteral("START APLIKACE"));
    // Shown once long work begins (ZapisKrok).
    NastavTichyStart(true);
}

void TFormH02::H02_Init()
{
    // Preparation: version, floating-point mode, empty window list, the start-up panel.
    UkazVerzi(QString::fromLatin1(VerzeProgramu));
    // Invalid operations, divisions by zero and overflows give the special
    // floating-point values for the whole run (the default here; made explicit).
    std::feclearexcept(FE_ALL_EXCEPT);
    // the window list starts empty
    for (TOkno& o : SeznamOken) o = TOkno();
    PocetOken = 0;
    ukazPanelStartu();
    // However the start ends, later openings of a firm show their panel as before.
    struct KonecTichehoStartu {
        ~KonecTichehoStartu() { NastavTichyStart(false); }
    } konecTicha;
    // The firm database attached ahead and not taken (another firm or year
    // opened, or the start ended before) is let go with the start.
    struct KonecPripojeniPredem {
        ~KonecPripojeniPredem() { db::dropAttachedAhead(); }
    } konecPredem;
    // The statements the start uses, for the next start to have them
    // prepared ahead; a start that does not finish keeps none.
    ZacniPrikazyStartu();
    struct KonecPrikazuStartu {
        ~KonecPrikazuStartu() { ZapomenPrikazyStartu(); }
    } konecPrikazu;
    // The start's many short reads (versions, users, passwords, firms, rights,
    // the books left open) share one transaction per database instead of
    // starting one each; it ends with the start.
    std::optional<db::SharedReads> cteniSys, cteniData;
    if (DataModule1) {
        cteniSys.emplace(DataModule1->pFIBDBSys);
        cteniData.emplace(DataModule1->pFIBDBData);
    }

    if (!otevriNastaveniALog()) return;

    // The firm database the last start opened is attached while the system
    // database opens, the user logs in and the firm is looked up; it may be
    // under way already, with the system database, asked for by the program
    // as it began.
    PripojDatabazePredem(TH002.ServerName.str(), TH002.DBpathName, RozDir, workDir, false);
    // The system database.
    ZapisRutinniKrok(*this, QStringLiteral("Otevření systémové databáze"));
    TH002.Sys_DBName = TH002.DBpathName.trimmed() + QStringLiteral("sys") + RozDir + QStringLiteral("syst.fdb");
    H02_OpenSys();
    if (AplikaceKonci()) return;

    int pocet = 0, spravce = 0;
    if (!prihlasUzivatele(pocet, spravce)) return;

    otevriFirmuAModuly(pocet, spravce);
}

// The installation settings, the log, and the engine the databases open in.
bool TFormH02::otevriNastaveniALog()
{
    // The installation settings.
    ZapisRutinniKrok(*this, QStringLiteral("Otevření INI souboru"));
    const QString chybaCesty = nactiNastaveni ? nactiNastaveni(*this) : QString();
    if (DataModule1) DataModule1->workDir = workDir;
    NastavTitulekAplikace(appTitle.isEmpty() ? QStringLiteral("Korvantis") : appTitle);

    // The application log.
    ZapisRutinniKrok(*this, QStringLiteral("Otevření LOG souboru"));
    OtevriLog(workDir);
    ZapisLog(CasLogu() + QStringLiteral(" Start aplikace - verze ") + QString::fromLatin1(VerzeProgramu)
             + QStringLiteral(" (D") + QString::number(VerzeDatDB) + QStringLiteral("/S")
             + QString::number(VerzeSysDB) + QStringLiteral(")"));

    // Without a full path to the database folder nothing is made anywhere.
    if (!chybaCesty.isEmpty()) {
        ZapisLog(chybaCesty);
        ui::WarningBox(chybaCesty, QStringLiteral("Upozornění"));
        UkonciAplikaci();
        return false;
    }
    // A copy or a restore killed midway left its temporary database beside the
    // databases; nothing will ever finish it, and it holds a database's size.
    OdstranOpusteneKopie(TH002.ServerPath.trimmed());

    // The embedded engine shares the databases with other programs on the same
    // data and keeps its locks in the data folder, where all of them find them.
    if (TH002.ServerName.trimmed().isEmpty()) {
        const QString chyba = db::setupEmbeddedEngine(programDir + QStringLiteral("firebird"),
                                                      TH002.ServerPath.trimmed() + QStringLiteral("fblock"));
        if (!chyba.isEmpty()) {
            ZapisLog(chyba);
            ui::WarningBox(chyba + QStringLiteral("\rAplikace bude ukončena"), QStringLiteral("Upozornění"));
            UkonciAplikaci();
            return false;
        }
    }
    return true;
}

// The user: workstation mail settings, the first administrator when there is none, the login.
bool TFormH02::prihlasUzivatele(int& pocet, int& spravce)
{
    ZapisRutinniKrok(*this, QStringLiteral("Zadání uživatele"));
    TransS3->restart();
    NactiH002(0);
    NactiH002(TH002.LanCisloPC);
    QryS3->setSql(QStringLiteral("select count(*) as Pocet, sum(case when CU = 0 then 1 else 0 end) as Spravce from H011"));
    QryS3->ExecQuery();
    pocet = QryS3->FieldByName(QStringLiteral("Pocet")).AsInteger();
    spravce = QryS3->FieldByName(QStringLiteral("Spravce")).AsInteger();
    QryS3->Close();
    // An installation without users: whoever sets it up enters them before
    // anyone logs in, in the user management window its module registered.
    if (pocet == 0 && !OtevriKnihuTridy(QStringLiteral("TFormH07"), QStringLiteral("Uživatelé"))) {
        const QString t = QStringLiteral("Správa uživatelů zatím není k dispozici - přeskočeno");
        ZapisRutinniKrok(*this, t);
        ZapisLog(t);
    }
    if (spravce == 0) zapisJednou(*TransS3, [this] {
        QryS3->setSql(QStringLiteral("INSERT INTO H011 (CU,UZIVATEL,HESLO,KOD,ROLEU)\n"
                                     "  VALUES (:CU,:UZIVATEL,:HESLO,:KOD,:ROLEU)"));
        QryS3->ParamByName(QStringLiteral("CU")).setInteger(0);
        QryS3->ParamByName(QStringLiteral("UZIVATEL")).setString(QStringLiteral("správce"));
        QryS3->ParamByName(QStringLiteral("HESLO")).setString(VratSHA1(PocatecniHesloSpravce().toUpper()));
        QryS3->ParamByName(QStringLiteral("KOD")).setInteger(0);
        QryS3->ParamByName(QStringLiteral("ROLEU")).setString(QStringLiteral("administrator"));
        QryS3->ExecQuery();
    });
    // Passwords still kept in clear text from older data become digests.
    KontrolaH011_SHA1();
    const bool prihlasen = ZmenaUziv(false);
    if (!prihlasen) {
        ZapisLog(QStringLiteral("Pokus o spuštění aplikace - špatné jméno nebo heslo"));
        ui::WarningBox(QStringLiteral("Nemáte přístup k aplikaci !\rAplikace bude ukončena"), QStringLiteral("Upozornění"));
        UkonciAplikaci();
        return false;
    }
    if (AplikaceKonci()) return false;
    ZapisLog(CasLogu() + QStringLiteral(" Přihlášen uživatel: ") + TH002.Uzivatel.str() + QStringLiteral(" (")
             + QString::number(TH002.CU) + QStringLiteral(")"));
    return true;
}

// The firm database, the module forms, rights and menu; the start's last work queued.
void TFormH02::otevriFirmuAModuly(int pocet, int spravce)
{
    // The firm database; an installation without firms gets the test firm.
    ZapisRutinniKrok(*this, QStringLiteral("Otevření databáze zvolené firmy"));
    int pocetFirem = 0;
    {
        db::TransactionGuard cteni(*TransS3, db::TransactionGuard::Fresh);
        QryS3->setSql(QStringLiteral("SELECT COUNT(*) AS POCET FROM H003"));
        QryS3->ExecQuery();
        pocetFirem = QryS3->FieldByName(QStringLiteral("POCET")).AsInteger();
        QryS3->Close();
    }
    if (pocetFirem == 0) {
        ZalozZkusebniFirmu();
        pocetFirem = 1;
    }
    // The hidden module forms, registered in start-up order for the loading
    // of their parameters.
    if (vytvorModuloveFormy) vytvorModuloveFormy(this);
    // (with them the phone-exchange link, when the INI file names an exchange)
    // The real-estate database, when enabled.
    if (TH002.QXRealOpen == 1) DataModule1->OtevriReality();
    // A firm number out of range opens the test firm.
    if (TH002.CisloFirmy < 0 || TH002.CisloFirmy > 255 || TH002.CisloFirmy >= pocetFirem) TH002.CisloFirmy = 0;
    // Open the firm for its current year.
    NastavData(TH002.CisloFirmy, QString());
    if (AplikaceKonci()) return;
    // The users of the firm database.
    PoOtevreniFirmy(pocet == 0 || spravce == 0);
    if (AplikaceKonci()) return;
    // Rights, menu, side panel, exchange-rate table and the books left open.
    PravaAMenu();
    // Done.
    UkazPrubeh(QStringLiteral("HOTOVO !"));
    ZapamatujPrikazyStartu(workDir);
    // The PDF and barcode libraries are opened when first used: only check
    // that they open and answer, once the main window is drawn (nothing of the
    // first screen uses them). Queued here, after the last repaint of the
    // start-up panel: queued earlier, a pass of the event loop within the
    // start-up would open them.
    if (kontrolaKnihoven) PoPrvniObrazovce(this, kontrolaKnihoven);
    // The start goes into the change log once the main window is drawn: its
    // commit waits for the disk, and nothing of the first screen needs it.
    // Queued here, after the last repaint of the start-up panel, so that no
    // pass of the event loop within the start-up writes it.
    PoPrvniObrazovce(this, [uzivatel = TH002.Uzivatel.str()] {
        ZapisDenikQry(nullptr, QStringLiteral("VANQ"), QString(), QStringLiteral("Spuštění aplikace"), uzivatel, QString());
    });
}

void TFormH02::ZalozZkusebniFirmu()
{
    zapisJednou(*TransS3, [this] { vlozZkusebniFirmu(); });
}

void TFormH02::vlozZkusebniFirmu()
{
    QryS3->setSql(QStringLiteral(
        "insert into H003 (CisloFirmy,Nazev,Ulice,Misto,PSC,ICO,DIC,Telefon1,DPH1,DPH2,DPH3,Rok,TypOrg)\n"
        "  values (0,:Nazev,:Ulice,:Misto,:PSC,:ICO,:DIC,:Telefon1,:DPH1,:DPH2,:DPH3,:Rok,:TypOrg)"));
    QryS3->ParamByName(QStringLiteral("Nazev")).setString(QStringLiteral("!!! Zkušební data !!!"));
    QryS3->ParamByName(QStringLiteral("Ulice")).setString(QStringLiteral("UliceUlice"));
    QryS3->ParamByName(QStringLiteral("Misto")).setString(QStringLiteral("MistoMisto"));
    QryS3->ParamByName(QStringLiteral("PSC")).setString(QStringLiteral("11111"));
    QryS3->ParamByName(QStringLiteral("ICO")).setString(QStringLiteral("00000001"));
    QryS3->ParamByName(QStringLiteral("DIC")).setString(QStringLiteral("CZ00000001"));
    QryS3->ParamByName(QStringLiteral("Telefon1")).setString(QStringLiteral("777 555 444"));
    const QDate dnes = programtime::today();
    QryS3->ParamByName(QStringLiteral("DPH1")).setDouble(VratSazbuDPH2(dnes));   // reduced
    QryS3->ParamByName(QStringLiteral("DPH2")).setDouble(VratSazbuDPH1(dnes));   // basic
    QryS3->ParamByName(QStringLiteral("DPH3")).setDouble(VratSazbuDPH3(dnes));   // second reduced
    QryS3->ParamByName(QStringLiteral("Rok")).setString(QString::number(programtime::today().year()));
    QryS3->ParamByName(QStringLiteral("TypOrg")).setString(QStringLiteral("1"));
    QryS3->ExecQuery();
}

// The users of the firm database and the user's rights come with the login and
// rights routines; the main window's side panel and the books left open with the
// main window.
void TFormH02::PoOtevreniFirmy(bool kopirovatUzivatele)
{
    NactiUzivatele();
    if (kopirovatUzivatele) AktualizaceH011();
}

void TFormH02::PravaAMenu()
{
    UkazPrubeh(QStringLiteral("Nastavuji práva uživatele"));
    PrekresliStart(*this);
    // The users were read when the firm opened (PoOtevreniFirmy), and nothing
    // has written them since.
    NactiVzorPrav();
    NactiPravaUziv();
    NastavPravaMenu();
    if (poNastaveniPrav) poNastaveniPrav();
}
