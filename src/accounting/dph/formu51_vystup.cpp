// "Výstup dat" of the VAT window: the filing of the tab in view, and the save
// step every filing shares.
#include <QCheckBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include "accounting/dph/formu51.h"
#include "accounting/dph/portalepo.h"
#include "accounting/dph/priznanixml.h"
#include "accounting/dph/strukturapisemnosti.h"
#include "platform/db/dberror.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/journal/log.h"
#include "shared/context/th002.h"
#include "shared/printing/soubory.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "shared/text/systemove.h"
#include "platform/programtime.h"

namespace {

// The file name of a stored path, whichever separator it was written with.
QString jmenoCesty(const QString& cesta)
{
    const int i = std::max(cesta.lastIndexOf(QLatin1Char('/')), cesta.lastIndexOf(QLatin1Char('\\')));
    return cesta.mid(i + 1);
}

}   // namespace

void TFormU51::btnVystupClick()
{
    if (PageControl1->currentIndex() == 0) {
        if (rokDPH > 2010) ZapisDPHDP3();
        else ZapisDPHDP2();
    }
    if (PageControl1->currentIndex() == 3) ZapisDPHSHV();
    if (PageControl1->currentIndex() == 4) ZapisDPHEVD(PageControl51->currentIndex() == 0 ? u'O' : u'D');
    // The OSS overview has no filing yet: its tab is not offered.
    if (PageControl1->currentIndex() == 5) ZapisDPHKH1();
}

static dph::ZdrojPisemnosti zdrojPisemnosti(const MemTable& u004)
{
    dph::ZdrojPisemnosti z;
    z.u004 = &u004;
    z.firma = dph::NactiUdajeFirmy();
    const QString p = TH002.PlatceDPH.str();
    z.mesicne = p.isEmpty() || p.at(0) == u'M';
    z.dnes = programtime::today();
    return z;
}

std::optional<pisemnost::Pisemnost> TFormU51::PisemnostDPHDP3()
{
    if (!vypPriznani) {
        ui::ShowMessage(QStringLiteral("Nejprve proveďte výpočet přiznání k DPH !"));
        return std::nullopt;
    }
    const QString mimo = dph::RadkyMimoDP3(U004);
    if (!mimo.isEmpty()) {
        ui::ShowMessage(mimo);
        return std::nullopt;
    }
    pisemnost::Pisemnost p = dph::ZapisDPHDP3(zdrojPisemnosti(U004));
    // The return names the filer's economic activity: a firm that has not set
    // it is told where, and no file is written (a filing the structure refuses
    // is named by its own field first).
    const QString poruseni = pisemnost::PoruseniStruktury(p.bajty());
    if (!poruseni.isEmpty()) {
        ui::ShowMessage(poruseni);
        return std::nullopt;
    }
    if (TU001.OKEC.str().trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Není zadán kód ekonomické činnosti (OKEC) - vyplňte ho v Nastavení parametrů "
                                       "účetnictví, záložka DPH, „Kód ekonomické činnosti“ !"));
        return std::nullopt;
    }
    return p;
}

bool TFormU51::ZapisDPHDP3(const QString& soubor)
{
    const std::optional<pisemnost::Pisemnost> p = PisemnostDPHDP3();
    if (!p) return false;
    const QString obdobi = QString::number(U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger());
    return UlozPisemnost(*p, QStringLiteral("DPHDP3FILE"), QStringLiteral("DPHDP3.XML"),
                         QStringLiteral("DPHDP3_") + obdobi + QStringLiteral(".XML"), soubor, true,
                         HostitelEPO());
}

bool TFormU51::ZapisDPHDP2()
{
    if (!vypPriznani) {
        ui::ShowMessage(QStringLiteral("Nejprve proveďte výpočet přiznání k DPH !"));
        return false;
    }
    const pisemnost::Pisemnost p = dph::ZapisDPHDP2(zdrojPisemnosti(U004));
    return UlozPisemnost(p, QStringLiteral("DPHDP2FILE"), QStringLiteral("DPHDP2.XML"), QString(), QString(),
                         false, HostitelPortalu(QStringLiteral("PORTAL_EPO_DP2"), QStringLiteral("adisepo.mfcr.cz")));
}

bool TFormU51::UlozPisemnost(const pisemnost::Pisemnost& p, const QString& klic, const QString& vychozi,
                             const QString& navrh, const QString& soubor, bool portal, const QString& hostitel)
{
    const QByteArray bajty = p.bajty();
    // A filing the portal's structure refuses is not written: the message
    // names the field to put right.
    const QString poruseni = pisemnost::PoruseniStruktury(bajty);
    if (!poruseni.isEmpty()) {
        ui::ShowMessage(poruseni);
        return false;
    }
    QString chyba;
    if (!soubor.isEmpty()) {
        if (pisemnost::ZapisSoubor(bajty, soubor, &chyba)) return true;
        ui::ErrorBox(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze zapsat: ") + chyba);
        return false;
    }
    const QString posledni = VratParam(VlastnikInstalace, klic).trimmed();
    QString jmeno = navrh.isEmpty() ? jmenoCesty(posledni) : navrh;
    if (jmeno.isEmpty()) jmeno = vychozi;
    // The firm's own folder for filings while no usable last path leads elsewhere.
    const QString slozkaFirmy =
        pisemnost::SlozkaPodaniFirmy(VratPracovniSlozku(), TH002.CisloFirmy, TH002.Nazev.str());
    navrhUlozeni = pisemnost::NavrhCestyPodani(posledni, slozkaFirmy, jmeno);
    const QString cesta = ui::ChooseFile(QStringLiteral("Výstup dat pro portál daňové správy"), navrhUlozeni,
                                         QStringLiteral("Soubory XML (*.xml)"), true);
    if (cesta.isEmpty()) return false;
    if (QFileInfo::exists(cesta) &&
        !ui::Question(QStringLiteral("Soubor ") + cesta + QStringLiteral(" již existuje.\rPřepsat ho ?")))
        return false;
    // The path is remembered only for a file that was written: a failed
    // attempt keeps the last good one.
    if (!pisemnost::ZapisSoubor(bajty, cesta, &chyba)) {
        ui::ErrorBox(QStringLiteral("Soubor ") + cesta + QStringLiteral(" nelze zapsat: ") + chyba);
        return false;
    }
    ZapisParam(VlastnikInstalace, klic, cesta);
    OznamZapisPisemnosti(cesta, hostitel, portal);
    return true;
}

bool TFormU51::ZapisDPHKH1()
{
    if (!vypKH) {
        ui::ShowMessage(QStringLiteral("Nejprve proveďte výpočet kontrolního hlášení !"));
        return false;
    }
    // The statement's own period, which for a quarterly return of a legal
    // person is one of its months.
    const int obdobi = obdobiKH_;
    dph::ZdrojKH z;
    z.u004 = &U004;
    z.firma = dph::NactiUdajeFirmy();
    z.obdobi = obdobi;
    z.ctvrtletne = DruhObdobiKH() == u'Q';
    z.nasledne = CheckBox61->isChecked();
    z.dnes = programtime::today();
    z.kontrolni = KHC1;
    try {
        const dph::TKontrolniHlaseni kh(DataModule1->pFIBDBData, TH002.LanCisloPC);
        z.soucty = kh.Soucty();
        for (const dph::PolozkaKH& r : kh.Polozky(QString())) z.polozky[r.veta].push_back(r);
    } catch (const db::DbError& e) {
        ZapisLog(QStringLiteral("TFormU51.ZapisDPHKH1: ") + e.text());
        ui::ShowMessage(e.text());
        return false;
    }
    const QString nazev = QStringLiteral("DPHKH1_") + QString::number(obdobi) + QStringLiteral(".XML");
    return UlozPisemnost(dph::ZapisDPHKH1(z), QStringLiteral("DPHKH1FILE"), nazev, nazev,
                         QString(), true, HostitelEPO());
}

void OznamZapisPisemnosti(const QString& cesta, const QString& hostitel, bool nabidnout)
{
    const QString zprava = QStringLiteral("Byl zapsán soubor ") + cesta + QStringLiteral("\rPokračujte ve zpracování souboru na ") +
                           hostitel;
    if (!nabidnout) {
        ui::ShowMessage(zprava);
        return;
    }
    if (!ui::Question(zprava + QStringLiteral("\rOtevřít portál adisepo v prohlížeči ?"))) return;
    const QString adresa = QStringLiteral("https://") + hostitel + QStringLiteral("/pmd/epo/formulare?nacteni=1");
    const QString program = TU002.Web_Prohlizec < 1 ? QString() : NajdiProgram(TU002.Web_Prohlizec + 5);
    if (program.isEmpty()) QDesktopServices::openUrl(QUrl(adresa));
    else ExecAndWait(program, {adresa}, false);
}
