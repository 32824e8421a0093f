// The start-up sequence and the login step.
#include "shared/formh02.h"
#include "shared/denik.h"
#include "shared/log.h"
#include "shared/sluzby.h"
#include "shared/statusbar.h"
#include "shell/datamodule1.h"
#include "shell/formh01.h"
#include "shell/nastaveni.h"
#include "shell/tajemstvi.h"
#include "shell/th002.h"
#include "platform/ui.h"
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QWidget>
#include <cfenv>

namespace {
void repaint() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
}

void TFormH02::H02_Init()
{
    // 0. preparation
    UkazVerzi(QString::fromLatin1(VerzeProgramu));
    // Invalid operations, divisions by zero and overflows give the special
    // floating-point values for the whole run (the default here; made explicit).
    std::feclearexcept(FE_ALL_EXCEPT);
    if (MemoH02) MemoH02->clear();
    if (ProgressBarH02) {
        ProgressBarH02->setRange(0, 20);
        ProgressBarH02->setValue(0);
        ProgressBarH02->show();
    }
    if (caption_) caption_->setText(QStringLiteral("START APLIKACE"));
    if (panel_) {
        panel_->setWindowTitle(QStringLiteral("START APLIKACE"));
        if (FormH01) {
            const QRect mw = FormH01->frameGeometry();
            const QSize sz = panel_->size();
            int x = mw.x() + (mw.width() - sz.width()) / 2;
            int y = mw.y() + (mw.height() - sz.height()) / 2 - (mw.height() - sz.height()) / 3;
            panel_->move(x, std::max(0, y));
        }
        panel_->show();
        repaint();
    }

    // 1. settings
    ZapisKrok(QStringLiteral("Otevření INI souboru"));
    VysledekNastaveni nast = NactiNastaveni(programDir, parametr);
    workDir = nast.workDir;
    RozDir = nast.RozDir;
    appTitle = nast.appTitle;
    panelBarva = nast.panelBarva;
    if (DataModule1) DataModule1->workDir = workDir;
    QApplication::setApplicationDisplayName(QString());
    if (FormH01) FormH01->NastavTitulek(appTitle);

    // 2. log
    ZapisKrok(QStringLiteral("Otevření LOG souboru"));
    OtevriLog(workDir);
    ZapisLog(CasLogu() + QStringLiteral(" Start aplikace - verze ") + QString::fromLatin1(VerzeProgramu)
             + QStringLiteral(" (D") + QString::number(VerzeDatDB) + QStringLiteral("/S")
             + QString::number(VerzeSysDB) + QStringLiteral(")"));

    // 3. system database
    ZapisKrok(QStringLiteral("Otevření systémové databáze"));
    TH002.Sys_DBName = TH002.DBpathName.str().trimmed() + QStringLiteral("sys") + RozDir + QStringLiteral("syst.fdb");
    H02_OpenSys();
    if (AplikaceKonci()) return;

    // 4. user
    ZapisKrok(QStringLiteral("Zadání uživatele"));
    TransS3->rollbackQuietly();
    TransS3->start();
    NactiH002(0);
    NactiH002(TH002.LanCisloPC);
    QryS3->setSql(QStringLiteral("select count(*) as Pocet, sum(case when CU = 0 then 1 else 0 end) as Spravce from H011"));
    QryS3->ExecQuery();
    const int pocet = QryS3->FieldByName(QStringLiteral("Pocet")).AsInteger();
    const int spravce = QryS3->FieldByName(QStringLiteral("Spravce")).AsInteger();
    QryS3->Close();
    if (pocet == 0) {
        // The user management window comes with the user administration; until
        // then the first administrator below is the only way in.
        const QString t = QStringLiteral("Správa uživatelů zatím není k dispozici - přeskočeno");
        ZapisKrok(t);
        ZapisLog(t);
    }
    if (spravce == 0) {
        TransS3->rollbackQuietly();
        TransS3->start();
        QryS3->setSql(QStringLiteral("INSERT INTO H011 (CU,UZIVATEL,HESLO,KOD,ROLEU)\n"
                                     "  VALUES (:CU,:UZIVATEL,:HESLO,:KOD,:ROLEU)"));
        QryS3->ParamByName(QStringLiteral("CU")).setInteger(0);
        QryS3->ParamByName(QStringLiteral("UZIVATEL")).setString(QStringLiteral("správce"));
        QryS3->ParamByName(QStringLiteral("HESLO")).setString(VratSHA1(PocatecniHesloSpravce().toUpper()));
        QryS3->ParamByName(QStringLiteral("KOD")).setInteger(0);
        QryS3->ParamByName(QStringLiteral("ROLEU")).setString(QStringLiteral("administrator"));
        QryS3->ExecQuery();
        TransS3->commitRetaining();
    }
    const bool prihlasen = ZmenaUziv(false);
    if (!prihlasen) {
        if (AplikaceKonci()) return;
        ZapisLog(QStringLiteral("Pokus o spuštění aplikace - špatné jméno nebo heslo"));
        ui::WarningBox(QStringLiteral("Nemáte přístup k aplikaci !\rAplikace bude ukončena"), QStringLiteral("Upozornění"));
        UkonciAplikaci();
        return;
    }
    if (AplikaceKonci()) return;
    ZapisLog(CasLogu() + QStringLiteral(" Přihlášen uživatel: ") + TH002.Uzivatel.str() + QStringLiteral(" (")
             + QString::number(TH002.CU) + QStringLiteral(")"));

    // 5. firm database: comes with the firm opening; stop here and say so.
    ZapisKrok(QStringLiteral("Otevření databáze zvolené firmy"));
    NastavData(TH002.CisloFirmy, QString());
}

void TFormH02::ZalozZkusebniFirmu()
{
    TransS3->rollbackQuietly();
    TransS3->start();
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
    // Today's rates; the shared VAT-rate routines take over once they exist.
    QryS3->ParamByName(QStringLiteral("DPH1")).setDouble(12);
    QryS3->ParamByName(QStringLiteral("DPH2")).setDouble(21);
    QryS3->ParamByName(QStringLiteral("DPH3")).setDouble(12);
    QryS3->ParamByName(QStringLiteral("Rok")).setString(QString::number(QDate::currentDate().year()));
    QryS3->ParamByName(QStringLiteral("TypOrg")).setString(QStringLiteral("1"));
    QryS3->ExecQuery();
    TransS3->commit();
}

void TFormH02::NastavData(int firma, const QString& rok)
{
    Q_UNUSED(firma);
    Q_UNUSED(rok);
    const QString t = QStringLiteral("Otevření databáze firmy zatím není v této verzi k dispozici.\r"
                                     "Aplikace bude ukončena.");
    ZapisKrok(ui::displayText(t));
    ui::WarningBox(t, QStringLiteral("Upozornění"));
    UkonciAplikaci();
}

void TFormH02::NactiH002(int cislo)
{
    Q_UNUSED(cislo);
    // The shared mail and FTP settings of the system database come with the
    // workstation services; until then the INI values stand.
}
