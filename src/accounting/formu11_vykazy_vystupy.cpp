// What leaves the page: the statements for the tax return (EPO) and the
// correction in thousands that makes the assets equal the liabilities.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include "accounting/dph/formu51.h"
#include "accounting/dph/pisemnost.h"
#include "accounting/dph/portalepo.h"
#include "accounting/dph/radkydph.h"
#include "accounting/formu11_vykazy.h"
#include "accounting/formu11_vykazy_p.h"
#include "accounting/formudl.h"
#include "accounting/vykazyepo.h"
#include "accounting/vykazyminule.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shared/records/ts001.h"
#include "shared/text/dates.h"

using namespace vykazyokno;

// Writes the statements to an XML file and corrects the thousands so that assets and liabilities
// agree. The export gathers the data of the organisation and the period, lets SestavDPPO build the
// bytes from vysledek_, and stores them where the user chooses. The correction takes either the
// current row or the pair remembered in aktivaRadek_ and pasivaRadek_, changes vysledek_ and
// redraws the page. Both stop at the first message, before anything is written or corrected.
void TStrankaVykazu::btnVystupDatClick()
{
    vykazy::UdajeDPPO u;
    u.rok = TU001.Rok;
    u.datum0101 = TS001.Datum0101;
    u.datum3112 = TS001.Datum3112;
    u.obdobiKonceRoku = int(VratObdobiUc(TS001.Datum3112));
    // Text that is not a whole number, an empty edit included, is passed on as 0.
    u.obdobi2 = cisloObdobi(DBEditA92->text());
    // The same two boxes that narrow the grids go along with the data; the filter line and the
    // chosen order do not.
    u.zkracena = CheckBoxA92->isChecked();
    u.bezNul = CheckBoxA93->isChecked();
    u.typOrg = TH002.TypOrg.str().trimmed();
    u.typ = TH002.Typ.str().trimmed();
    u.kodFU = TU001.KodFU.str();
    u.okec = TU001.OKEC.str();
    u.katUj = TU001.KatUcJednotky.str();
    u.kodUzPrac = TU001.KodUzPrac.str();
    u.dic = TH002.DIC.str();
    u.nazev = TH002.Nazev.str();
    u.ulice = TU001.Ulice.str();
    u.cPop = TU001.CPop.str();
    u.cOri = TU001.COri.str();
    u.misto = TH002.Misto.str();
    u.psc = TH002.PSC.str();
    u.telefon = dph::CistyTelefon(TH002.Telefon1.str());
    u.jmenoPO = TU001.JmenoPO.str();
    u.prijmPO = TU001.PrijmPO.str();
    u.postaveni = TU001.Postaveni.str();
    u.ico = TH002.ICO.str();
    const vykazy::VystupDPPO v = vykazy::SestavDPPO(u, vysledek_);
    if (!v.chyba.isEmpty()) {
        ui::ShowMessage(v.chyba);
        return;
    }
    QString posledni = VratParam(TH002.CU, QStringLiteral("EXPVYKEPO1")).trimmed();
    // Only the folder of the last export is reused, the file name is always the new default. After
    // "D:/epo/a.xml" the dialog offers the default name in "D:/epo"; with nothing remembered it
    // offers the bare name.
    const QString slozka = posledni.isEmpty() ? QString() : QFileInfo(posledni).path();
    const QString soubor = ui::ChooseFile(QStringLiteral("Výstup dat výkazů do XML souboru pro EPO"),
                                          slozka.isEmpty() ? v.souborVychozi : QDir(slozka).filePath(v.souborVychozi),
                                          QStringLiteral("Soubory XML (*.xml)"), true);
    if (soubor.isEmpty()) return;
    QString chyba;
    if (!pisemnost::ZapisSoubor(v.bajty, soubor, &chyba)) {
        ui::ShowMessage(chyba);
        return;
    }
    // Remembered only after a successful write, so a cancelled or failed export leaves the
    // previous folder on offer.
    ZapisParam(TH002.CU, QStringLiteral("EXPVYKEPO1"), soubor);
    if (vykazy::VerzeDPPO(u.rok) >= 9) OznamZapisPisemnosti(soubor, HostitelEPO(), true);
    else ui::ShowMessage(QStringLiteral("Byl zapsán soubor ") + soubor);
}

// Read from the shared records at each call, so a changed setting takes effect at the next sum or
// correction.
vykazy::Nastaveni TStrankaVykazu::nastaveni() const
{
    vykazy::Nastaveni n;
    n.typOrg = TH002.TypOrg.str().trimmed();
    n.rok = TU001.Rok;
    n.vykUcty = TU001.UcVykUcty.str();
    n.korekceRadek = TU001.UcVykKorRoz;
    return n;
}

void TStrankaVykazu::btnKorVypClick()
{
    const vykazy::Nastaveni n = nastaveni();
    // The common ending, run on refusal as well as success. The correction concerns only the
    // balance grid, so the focus goes there just when its tab is the one shown.
    const auto hotovo = [this] {
        ukaz();
        if (CRDBGridA91->rowCount() > 0) CRDBGridA91->setCurrentCell(0, 0);
        if (PageControlA91->currentIndex() == 0) CRDBGridA91->setFocus();
    };
    const vykazy::RozdilAP d = vykazy::RozdilAktivPasiv(vysledek_.rozvaha, n);
    if (d.rozdil == Currency()) {
        ui::ShowMessage(QStringLiteral("Aktiva a pasiva jsou shodná !\rKorekce výpočtu není zapotřebí !"));
        hotovo();
        return;
    }
    // One remembered row is enough for the dialog; the other then appears as it stands and can be
    // typed in.
    if (aktivaRadek_ < 1 && pasivaRadek_ < 1) {
        // No row chosen beforehand: the correction goes to the current row.
        const int i = CRDBGridA91->currentRow();
        if (i < 0 || !CRDBGridA91->item(i, 0)) return;
        const int radek = CRDBGridA91->item(i, 0)->text().toInt();
        // This step only yields a message or a question with the amount. The statement is changed
        // by ProvedKorekci, after the user has agreed.
        const vykazy::KorekceRadku k = vykazy::PripravKorekci(vysledek_.rozvaha, n, radek);
        if (!k.zprava.isEmpty()) {
            ui::ShowMessage(k.zprava);
            hotovo();
            return;
        }
        // An empty question counts as a refusal, and no dialog is opened for it.
        if (k.otazka.isEmpty() || !ui::Question(k.otazka)) {
            hotovo();
            return;
        }
        vykazy::ProvedKorekci(vysledek_.rozvaha, n, vysledek_.souhrn, radek, k.castka);
    } else {
        TFormUDL dlg(this);
        dlg.DBEditAktivaT->setText(castka(vysledek_.souhrn.aktivaT));
        dlg.DBEditPasivaT->setText(castka(vysledek_.souhrn.pasivaT));
        dlg.DBEditAktivaRadek->setText(QString::number(aktivaRadek_));
        dlg.DBEditPasivaRadek->setText(QString::number(pasivaRadek_));
        dlg.DBEditAktivaKorekce->setText(castka(Currency()));
        dlg.DBEditPasivaKorekce->setText(castka(Currency()));
        if (SpustDialog(dlg) != QDialog::Accepted) {
            hotovo();
            return;
        }
        vykazy::KorekceAP k;
        bool ok1 = false, ok2 = false;
        k.aktivaRadek = dlg.DBEditAktivaRadek->text().trimmed().toInt(&ok1);
        k.pasivaRadek = dlg.DBEditPasivaRadek->text().trimmed().toInt(&ok2);
        const vykazy::ZadanaHodnota a = vykazy::PrectiHodnotu(dlg.DBEditAktivaKorekce->text());
        const vykazy::ZadanaHodnota p = vykazy::PrectiHodnotu(dlg.DBEditPasivaKorekce->text());
        // All four inputs must be readable before any is kept. A bad amount is reported with its
        // own message, assets first; a bad row number gets the general one.
        if (!ok1 || !ok2 || !a.hodnota || !p.hodnota) {
            ui::ShowMessage(!a.hodnota ? a.zprava : !p.hodnota ? p.zprava : QString::fromUtf8(vykazy::ZpravaChybnaHodnota));
            hotovo();
            return;
        }
        // The rows typed in the dialog replace the remembered ones, so the next correction starts
        // from them. After a cancel or a bad input the earlier choice remains.
        aktivaRadek_ = k.aktivaRadek;
        pasivaRadek_ = k.pasivaRadek;
        k.aktivaKorekce = *a.hodnota;
        k.pasivaKorekce = *p.hodnota;
        vykazy::ProvedKorekciAP(vysledek_.rozvaha, n, vysledek_.souhrn, k);
    }
    ui::ShowMessage(QStringLiteral("Korekce včetně nápočtu hodnot byla provedena !"));
    hotovo();
}
