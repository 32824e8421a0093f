// The commands of the main menu that the shell carries itself: the books the
// modules have registered, the change of the workstation number, the firm
// choice, the archive years, the reload of the code lists, and the help menu.
// Every other item gets its command from the module that brings its window.
#include "shell/formh01.h"
#include "accounting/formu01.h"
#include "payroll/formm01.h"
#include "stock/forms01.h"
#include "shared/startup/formh02.h"
#include "shared/startup/formh02_knihy.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/th002.h"
#include "shell/vstupnidialog.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Menu items that open a book: the book's window class and its caption.
struct KnihaMenu {
    const char* polozka;
    const char* trida;
    const char* titulek;
};
constexpr KnihaMenu kKnihyMenu[] = {
    {"mnuAdresar", "TFormH32", "Adresář"},
    {"mnuZav", "TFormU12", "Faktury přijaté"},       {"mnuPoh", "TFormU13", "Faktury vystavené"},
    {"mnuPokl", "TFormU14", "Pokladny"},             {"mnuBanky", "TFormU15", "Bankovní výpisy"},
    {"mnuObDokl", "TFormU16", "Obecné doklady"},     {"mnuPrik", "TFormU17", "Příkazy"},
    {"mnuSklPol", "TFormS11", "Položky"},            {"mnuSklKar", "TFormS12", "Skladové karty"},
    {"mnuSklDok", "TFormS13", "Příjemky, výdejky"},  {"mnuPoklDen", "TFormS23", "Pokladní deník"},
    {"mnuObjP", "TFormS31", "Přij.objednávky"},      {"mnuObjV", "TFormS32", "Vyst.objednávky"},
    {"mnuCenNab", "TFormS33", "Cenové nabídky"},     {"mnuCenPop", "TFormS34", "Cenové poptávky"},
    {"mnuCeniky", "TFormS35", "Ceníky dodavatelů"},  {"mnuKnihaPPL", "TFormS41", "Kniha rozvozu"},
    {"mnuKnihaRekl", "TFormS42", "Kniha reklamací"}, {"mnuKnihaPron", "TFormS43", "Kniha pronájmu"},
    {"mnuVrObaly", "TFormS44", "Vratné obaly"},      {"mnuInvSkladu", "TFormS45", "Inventura skladu"},
    {"mnuKnihaPrec", "TFormS46", "Kniha přecenění"}, {"mnuBazar", "TFormS47", "Kniha komise"},
    {"mnuKnihaZak", "TFormV11", "Kniha zakázek"},    {"mnuKusovnik", "TFormV12", "Kusovník"},
    {"mnuVyrPrik", "TFormV13", "Výrobní příkazy"},   {"mnuDenVyroba", "TFormV14", "Denní výroba"},
    {"mnuPracov", "TFormM11", "Personalistika"},     {"mnuVypocetMezd", "TFormM12", "Výpočet mezd"},
    {"mnuPorizeniMezd", "TFormM13", "Pořízení mezd"}, {"mnuAbsence", "TFormM14", "Absence"},
    {"mnuDochazka", "TFormM15", "Docházka"},         {"mnuDovolene", "TFormM16", "Dovolené"},
    {"mnuProhlidky", "TFormM17", "Prohlídky, školení"}, {"mnuCSSZ", "TFormM21", "ČSSZ - ZP"},
    {"mnuRVyucDane", "TFormM22", "Roční vyúčt. daně"}, {"mnuIM", "TFormI11", "Investiční majetek"},
    {"mnuDM", "TFormD11", "Drobný majetek"},         {"mnuEmail", "TFormK12", "Odeslané maily"},
    {"mnuKnihaJizd", "TFormK23", "Kniha jízd"},      {"mnuPracCesty", "TFormK24", "Pracovní cesty"},
};

// A remote-support program installed on this computer is started; nothing is
// downloaded.
void spustVzdalenouSpravu(const QString& program, const QString& nazev)
{
    const QString cesta = QStandardPaths::findExecutable(program);
    if (cesta.isEmpty() || !QProcess::startDetached(cesta, {}))
        ui::ShowMessage(QStringLiteral("Program ") + nazev + QStringLiteral(" není na tomto počítači nainstalován !"));
}

} // namespace

void TFormH01::ObnovPrikazyKnih()
{
    // The users window (modal), once the user administration brings it.
    if (JeKnihaRegistrovana(QStringLiteral("TFormH07")) && !maPrikaz(QStringLiteral("mnuUzivatele")))
        NastavPrikaz(QStringLiteral("mnuUzivatele"), [this] { mnuUzivateleClick(); });
    for (const KnihaMenu& k : kKnihyMenu) {
        const QString trida = QString::fromLatin1(k.trida);
        const QString nazev = QString::fromLatin1(k.polozka);
        if (!JeKnihaRegistrovana(trida) || maPrikaz(nazev)) continue;
        const QString titulek = QString::fromUtf8(k.titulek);
        NastavPrikaz(nazev, [trida, titulek] { OtevriKnihuTridy(trida, titulek); });
    }
    // The journal: the cash journal for single-entry books, the ledger journal otherwise.
    if (!maPrikaz(QStringLiteral("mnuUcDenik"))
        && (JeKnihaRegistrovana(QStringLiteral("TFormU11")) || JeKnihaRegistrovana(QStringLiteral("TFormU21"))))
        NastavPrikaz(QStringLiteral("mnuUcDenik"), [] {
            if (!TH002.JU) OtevriKnihuTridy(QStringLiteral("TFormU11"), QStringLiteral("Účetní deník"));
            // A single-entry firm keeps the cash journal, which comes with the cash books.
            else if (!OtevriKnihuTridy(QStringLiteral("TFormU21"), QStringLiteral("Peněžní deník")))
                ui::ShowMessage(QStringLiteral("Peněžní deník zatím není k dispozici."));
        });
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
    VstupniDotaz(QStringLiteral("Změna čísla PC"), QStringLiteral("Zadej číslo PC"), text);
    bool ok = false;
    const int cislo = text.trimmed().toInt(&ok);
    TH002.LanCisloPC = ok ? int16_t(cislo) : stare;
    if (TH002.LanCisloPC == stare) return;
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
    // The items that do nothing when chosen.
    for (const char* n : {"mnuPosta", "mnuKalendar", "mnuUkoly"}) NastavPrikaz(QString::fromLatin1(n), [] {});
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
