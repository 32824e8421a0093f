// The commands of the main menu that the shell carries itself: the books the
// modules describe, the change of the workstation number, the firm
// choice, the archive years, the reload of the code lists, and the help menu.
// Every other item gets its command from the module that brings its window.
#include "shell/formh01.h"
#include "accounting/formu01.h"
#include "admin/formh08.h"
#include "payroll/formm01.h"
#include "stock/forms01.h"
#include "books/popisknihy.h"
#include "shared/startup/formh02.h"
#include "shared/startup/formh02_knihy.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/th002.h"
#include "shell/vstupnidialog.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <utility>
#include <QFile>
#include <QSaveFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// A remote-support program installed on this computer is started; nothing is
// downloaded.
void spustVzdalenouSpravu(const QString& program, const QString& nazev)
{
    const QString cesta = QStandardPaths::findExecutable(program);
    if (cesta.isEmpty() || !QProcess::startDetached(cesta, {}))
        ui::ShowMessage(QStringLiteral("Program ") + nazev + QStringLiteral(" není na tomto počítači nainstalován !"));
}

// The key LanCisloPC of the INI file set to `cislo`, every other line kept as
// it was; a file without the key gets it in its [DATABASE] section. Written
// whole or not at all.
bool ulozCisloPC(const QString& soubor, int cislo, QString& chyba)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        chyba = f.errorString();
        return false;
    }
    const QString obsah = QString::fromUtf8(f.readAll());
    f.close();
    const QString konecRadku = obsah.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList radky = obsah.split(konecRadku);
    const bool konciKoncem = !radky.isEmpty() && radky.last().isEmpty();
    if (konciKoncem) radky.removeLast();
    const QString novy = QStringLiteral("LanCisloPC=") + QString::number(cislo);
    bool nahrazen = false;
    for (QString& r : radky) {
        const int rovna = r.indexOf(QLatin1Char('='));
        if (rovna > 0 && r.left(rovna).trimmed().compare(QLatin1String("LanCisloPC"), Qt::CaseInsensitive) == 0) {
            r = novy;
            nahrazen = true;
        }
    }
    if (!nahrazen) {
        int kam = radky.size();
        for (int i = 0; i < radky.size(); ++i)
            if (radky.at(i).trimmed().compare(QLatin1String("[DATABASE]"), Qt::CaseInsensitive) == 0) kam = i + 1;
        radky.insert(kam, novy);
    }
    QSaveFile z(soubor);
    if (!z.open(QIODevice::WriteOnly)) {
        chyba = z.errorString();
        return false;
    }
    z.write((radky.join(konecRadku) + konecRadku).toUtf8());
    if (!z.commit()) {
        chyba = z.errorString();
        return false;
    }
    return true;
}

} // namespace

void TFormH01::ObnovPrikazyKnih()
{
    // The users window (modal), once the user administration brings it.
    if (JeKnihaRegistrovana(QStringLiteral("TFormH07")) && !maPrikaz(QStringLiteral("mnuUzivatele")))
        NastavPrikaz(QStringLiteral("mnuUzivatele"), [this] { mnuUzivateleClick(); });
    // Each book the modules describe opens from its menu item; the descriptor
    // is looked up when the item runs. A command a module set itself stays.
    for (const QString& nazev : PrikazyKnih())
        if (!maPrikaz(nazev)) NastavPrikaz(nazev, [nazev] { SpustPrikazKnihy(nazev); });
}

void TFormH01::OtevriKnihu2(const QString& aTab2, const std::function<std::optional<QString>(const QString&)>& ds)
{
    struct Priznak {
        bool& b;
        explicit Priznak(bool& x) : b(x) { b = true; }
        ~Priznak() { b = false; }
    } priznak(otevri2);
    if (const auto cil = KnihaProRadek(aTab2, ds))
        OtevriKnihuTridy(cil->trida, cil->titulek, cil->klic1, cil->klic2, cil->klic3);
}

void TFormH01::mnuZmenaCislaPCClick()
{
    const int16_t stare = TH002.LanCisloPC;
    QString text = QString::number(stare);
    if (!VstupniDotaz(QStringLiteral("Změna čísla PC"), QStringLiteral("Zadej číslo PC"), text)) return;
    bool ok = false;
    const int cislo = text.trimmed().toInt(&ok);
    // The start-up turns any other value into 1: a number it would not keep is refused here.
    if (!ok || cislo < 1 || cislo > 999) {
        ui::WarningBox(QStringLiteral("Číslo PC musí být celé číslo od 1 do 999 !\rZadáno: ") + text.trimmed());
        return;
    }
    if (int16_t(cislo) == stare) return;
    // The number belongs to this computer: the next start reads it back from the INI file.
    TH002.LanCisloPC = int16_t(cislo);
    if (FormH02) {
        const QString soubor = FormH02->programDir + QStringLiteral("korvan") + FormH02->parametr + QStringLiteral(".ini");
        QString chyba;
        if (!ulozCisloPC(soubor, cislo, chyba))
            ui::WarningBox(QStringLiteral("Číslo PC se nepodařilo uložit do souboru ") + soubor + QStringLiteral(" !\r") + chyba +
                           QStringLiteral("\rČíslo ") + QString::number(cislo) + QStringLiteral(" platí jen do ukončení programu."));
    }
    // This workstation's parameter rows of accounting, stock and payroll.
    if (FormU01) FormU01->NactiU002(true);
    if (FormS01) FormS01->NactiS002(true);
    if (FormM01) FormM01->NactiM002(true);
    UkazUzivatele(QStringLiteral("Uživatel: ") + TH002.Uzivatel.str() + QStringLiteral(" (")
                  + QString::number(TH002.LanCisloPC) + QStringLiteral(")"));
}

void TFormH01::mnuArchivFirmyClick()
{
    ZavriOkna();
    QString text = QString::number(TH002.Rok.str().trimmed().toInt() - 1);
    if (!VstupniDotaz(QStringLiteral("VÝBĚR ARCHIVU FIRMY"), QStringLiteral("Zadej rok archivu"), text)) return;
    bool ok = false;
    const int rok = text.trimmed().toInt(&ok);
    if (!ok || rok <= 1990) {
        ui::WarningBox(QStringLiteral("Chybné zadání roku archivu firmy"));
        return;
    }
    if (!FormH02) return;
    if (FormH02->ArchivniRok(rok)) {
        TH002.Archiv = text.trimmed().left(4);
        FormH02->NastavData(TH002.CisloFirmy, TH002.Archiv.str());
    } else {
        TH002.Archiv = QString();
        FormH02->NastavData(TH002.CisloFirmy, QString());
        ui::ShowMessage(QStringLiteral("Zadán aktuální rok - návrat z archivu !"));
    }
}

void TFormH01::mnuUzivateleClick()
{
    if (!FormH02) return;
    // The administration of users is the administrator's: the user level, not a name.
    if (!TFormH02::JeSpravce()) {
        ui::ShowMessage(QStringLiteral("Musíte se přihlásit jako správce !"));
        FormH02->ZmenaUziv(true);
        if (AplikaceKonci()) return;
    }
    if (!TFormH02::JeSpravce()) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro správu uživatelů !"));
        return;
    }
    OtevriKnihuTridy(QStringLiteral("TFormH07"), QStringLiteral("Uživatelé"));
    // The users as the window left them, also in the firm database.
    FormH02->NactiUzivatele();
    FormH02->AktualizaceH011();
}

void TFormH01::mnuCObnovClick()
{
    if (FormH02) FormH02->NactiCisNast(true);
    ui::ShowMessage(QStringLiteral("Načtení číselníků a nastavení bylo provedeno !"));
}

void TFormH01::NastavPrikazyShellu()
{
    NastavPrikaz(QStringLiteral("mnuKonec"), [this] { close(); });
    NastavPrikaz(QStringLiteral("mnuZmenaUziv"), [] {
        if (FormH02) FormH02->ZmenaUziv(TH002.ZadaniHesla != 1);
    });
    NastavPrikaz(QStringLiteral("mnuZmenaCislaPC"), [this] { mnuZmenaCislaPCClick(); });
    NastavPrikaz(QStringLiteral("mnuVolbaFirmy"), [] {
        if (FormH02) FormH02->VolbaFirmy();
    });
    NastavPrikaz(QStringLiteral("mnuArchivFirmy"), [this] { mnuArchivFirmyClick(); });
    NastavPrikaz(QStringLiteral("mnuCObnov"), [this] { mnuCObnovClick(); });
    // The backup the closing of the program offers.
    zalohaPredKoncem = [] { OtevriZalohuDat(true); };
    // The commands whose work has not come yet stay disabled and say what brings it: the office's post
    // book, calendar and tasks, the administration's periphery.
    for (const auto& [n, tip] : {std::pair{"mnuPosta", "Kniha poštovních zásilek přijde s kanceláří"},
                                 std::pair{"mnuKalendar", "Kalendář přijde s kanceláří"},
                                 std::pair{"mnuUkoly", "Plán a úkoly přijdou s kanceláří"},
                                 // the rent records' registers and the service-charge statements:
                                 // with the module on their items are shown disabled and say so
                                 std::pair{"mnuRDomy", "Evidence domů přijde s registry realit"},
                                 std::pair{"mnuRByty", "Evidence bytů přijde s registry realit"},
                                 std::pair{"mnuRNebyty", "Evidence nebytových prostor přijde s registry realit"},
                                 std::pair{"mnuREvidListy", "Evidenční listy přijdou s registry realit"},
                                 std::pair{"mnuRMeridla", "Evidence měřidel přijde s registry realit"},
                                 std::pair{"mnuRDluhy", "Evidence dluhů přijde s registry realit"},
                                 std::pair{"mnuRVyuctovani", "Vyúčtování služeb a tisk přehledu přijdou s vyúčtováním nájmů"}})
        if (QAction* a = polozkaMenu(QString::fromLatin1(n))) {
            a->setToolTip(QString::fromUtf8(tip));
            a->setStatusTip(QString::fromUtf8(tip));
        }
    for (const char* m : {"mnuKancelar", "mnuSoubor", "mnuNapoveda", "mnuEvidence"})
        if (QMenu* k = hlavniMenu(QString::fromLatin1(m))) k->setToolTipsVisible(true);
    // Help: the maker's web page in the desktop's browser; remote support by
    // the programs installed on this computer.
    NastavPrikaz(QStringLiteral("mnuHweb"), [] {
        const QString adresa = settings::read(QStringLiteral("\\Software\\Korvantis\\Napoveda"), QStringLiteral("Web"),
                                              QStringLiteral("https://www.korvantis.cz"))
                                 .toString();
        const QUrl url(adresa);
        if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
            QDesktopServices::openUrl(url);
    });
    NastavPrikaz(QStringLiteral("mnuVS_TeamViewer"),
                 [] { spustVzdalenouSpravu(QStringLiteral("teamviewer"), QStringLiteral("TeamViewer")); });
    NastavPrikaz(QStringLiteral("mnuVS_AnyDesk"),
                 [] { spustVzdalenouSpravu(QStringLiteral("anydesk"), QStringLiteral("AnyDesk")); });
    ObnovPrikazyKnih();
}
