#include "shell/krokyshellu.h"
#include "shell/formh01.h"
#include "shell/formhd1.h"
#include "shell/knihovny.h"
#include "shell/modulovyformy.h"
#include "shell/nastaveni.h"
#include "shared/startup/formh02.h"
#include "shared/context/th002.h"
#include "accounting/eet/nastaveniet.h"
#include "accounting/formu01.h"
#include "accounting/prikazy/exportprikazu.h"
#include "admin/formu91.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "platform/ui.h"
#include <QLineEdit>

void InstalujKrokyShellu(TFormH02& h02)
{
    h02.nactiNastaveni = [](TFormH02& f) {
        const VysledekNastaveni nast = NactiNastaveni(f.programDir, f.parametr);
        f.workDir = nast.workDir;
        f.RozDir = nast.RozDir;
        f.appTitle = nast.appTitle;
        f.panelBarva = nast.panelBarva;
        return nast.chybaCesty;
    };
    h02.prihlasovaciDialog = [](bool zadejUziv, std::unique_ptr<QObject>& drzeni) {
        int vysledek = TFormHD1::mrHeslem;
        if (TH002.KlicUziv.size() == 40) {
            // The stored login key serves once: a later change of user asks.
            // Nothing is shown for it, so no dialog is built.
            const QString klic = TH002.KlicUziv.str();
            vysledek = PrihlasUlozenymKlicem(klic);
            TH002.KlicUziv = QString();
        }
        if (vysledek == TFormHD1::mrHeslem) {
            auto* dialog = new TFormHD1(FormH01);
            drzeni.reset(dialog);
            dialog->zadejUziv = zadejUziv;
            vysledek = SpustDialog(*dialog);
        }
        if (vysledek == TFormHD1::mrAbort) return TFormH02::Prihlaseni::Preruseno;
        return vysledek == QDialog::Accepted ? TFormH02::Prihlaseni::Prihlasen : TFormH02::Prihlaseni::Odmitnut;
    };
    h02.kontrolaKnihoven = [] { KontrolaKnihoven(); };
    h02.kontrolaEETPoOtevreni = [] { eetreg::PoOtevreniFirmy(); };
    h02.kontrolaEETPriKonci = [] { eetreg::PriKonciProgramu(); };
    h02.dokonceniPrerusenePrace = [] {
        if (!DataModule1 || !DataModule1->pFIBDBData.connected()) return;
        QStringList zpravy;
        try {
            zpravy = prikazy::DokonciPreruseneExporty(DataModule1->pFIBDBData);
        } catch (const std::exception& e) {
            // the firm opens whatever the check met; the rows wait for the next start
            ZapisLog(QStringLiteral("Dokončení exportu příkazů: ") + QString::fromUtf8(e.what()));
        }
        for (const QString& z : zpravy) ZapisLog(z);
        try {
            zpravy += DokonciPrerusenaOtevreniFirmy();
        } catch (const std::exception& e) {
            ZapisLog(QStringLiteral("Dokončení otevření roku: ") + QString::fromUtf8(e.what()));
        }
        for (const QString& z : zpravy) ui::ShowMessage(z);
    };
    h02.vytvorModuloveFormy = [](QObject* vlastnik) { VytvorModuloveFormy(vlastnik); };
    h02.zavriOknaSDotazem = [] {
        if (!FormH01) return false;
        FormH01->ZavriOknaSDotazem();
        return true;
    };
    h02.poNastaveniPrav = [] {
        if (FormH01) {
            FormH01->NastavPanel1();
            FormH01->UkazPanel1();
        }
        if (FormU01) FormU01->HS04Init();
        if (TH002.CU > 0 && FormH01) FormH01->OtevriKnihy();
    };
}
