// "Daň z příjmu" of the wage book: the three income-tax overviews and the
// employer's two annual statements, checked in their dialog and written as
// the tax portal's files.
#include "payroll/formm12.h"
#include <QCheckBox>
#include <QDir>
#include <QInputDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>
#include "accounting/dph/pisemnost.h"
#include "accounting/dph/portalepo.h"
#include "payroll/danzprijmu.h"
#include "payroll/formmd2.h"
#include "payroll/formmdb.h"
#include "payroll/podani/pdshl1.h"
#include "payroll/podani/portal.h"
#include "payroll/podani/vyuctovanidane.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/soubory.h"
#include "shared/printing/tisk.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shared/text/systemove.h"

namespace {

// The income-tax outputs share one course: a dialog yields the period, a read-only transaction
// inside a try block gathers the data, and the report is printed or the bytes saved once that
// transaction has ended. TiskDanZPrijmu splits on the chosen option. The lower options fill
// datTisk_ for a report, while the annual statements pass through a correction dialog whose edited
// row goes to VystupVyuctovani. VystupPDSHL1 takes a single month and builds its bytes directly.
// Both file writers propose a path derived from a stored parameter and update that parameter after
// a successful write.
QString Tdan(const char* t) { return QString::fromUtf8(t); }

// The tax portal's page for a filing submitted from a file, in the
// workstation's chosen browser or the desktop's.
void otevriPortal()
{
    // The host name comes from HostitelEPO; only the path of the upload page is fixed here.
    const QUrl adresa(QStringLiteral("https://") + HostitelEPO() + QStringLiteral("/adistc/adis/idpr_epo/epo2/spol/soubor_vyber.faces"));
    // A setting below 1 means no browser was chosen. Otherwise the number is shifted by 5 before
    // the lookup, so setting 1 asks NajdiProgram for entry 6. An empty result falls through to the
    // desktop's browser.
    QString program = TU002.Web_Prohlizec < 1 ? QString() : NajdiProgram(TU002.Web_Prohlizec + 5);
    if (program.endsWith(QLatin1Char(';'))) program.chop(1);
    if (program.isEmpty()) podani::OtevriStranku(adresa);
    else ExecAndWait(program, {adresa.toString()}, false);
}

}   // namespace

// Cancelling the dialog, an invalid period and a month range without wages each end the run before
// anything is printed. Messages are shown outside the database transactions, so none stays open
// while the user reads.
void TFormM12::TiskDanZPrijmu(int zpus)
{
    // Periods are held as year * 100 + month, so March 2024 is 202403; the dialog starts at the
    // current payroll month.
    TFormMD2 d(Tdan("Daň z příjmu"), TM001.Rok * 100 + TM001.Mes, 0, 0, TM002.Trideni != 0, this);
    d.UkazMes2();
    d.SkryjVyberPracovniku();
    d.NastavVolby(DanZPrijmu::Volby());
    if (SpustDialog(d) != QDialog::Accepted) return;
    // Blank or non-numeric text converts to 0, so KontrolaObdobi has to judge these values before
    // a period is built from them.
    const int rok = d.Rok->text().trimmed().toInt();
    const int mes1 = d.Mes1->text().trimmed().toInt();
    const int mes2 = d.Mes2->text().trimmed().toInt();
    if (const QString chyba = DanZPrijmu::KontrolaObdobi(rok, mes1, mes2); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    // A negative choice, meaning none selected, counts as option 0.
    const int volba = std::max(0, d.volba());
    const int obd1 = rok * 100 + mes1, obd2 = rok * 100 + mes2;
    // The order of the option constants matters here: everything from VyuctovaniZalohove upwards
    // is treated as an annual statement, everything below it as a printed overview.
    if (volba >= DanZPrijmu::VyuctovaniZalohove) {
        const bool srazkova = volba == DanZPrijmu::VyuctovaniSrazkove;
        podani::VypocetVyuctovani v;
        try {
            // The result is kept in v, declared outside the try, so the correction dialog can stay
            // open for long without holding this transaction.
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            v = podani::SpoctiVyuctovani(DanZPrijmu::MesiceVyuctovani(tr, obd1, obd2), srazkova, TM001.PoverPrac,
                                         TH002.AdresaEmail.str().trimmed(), TH002.Telefon1.str().trimmed());
        } catch (const std::exception& e) {
            ui::ErrorBox(QString::fromUtf8(e.what()));
            return;
        }
        TFormMDB dialog(srazkova, v.radek, v.upozorneni, this);
        const int vysledek = SpustDialog(dialog);
        // Any other way of closing the dialog drops the corrections and writes nothing.
        if (vysledek != TFormMDB::Vystup && vysledek != TFormMDB::VystupSPortalem) return;
        VystupVyuctovani(srazkova, dialog.radek());
        // the portal is opened whether or not the file was saved: the user may upload an earlier one
        if (vysledek == TFormMDB::VystupSPortalem) otevriPortal();
        return;
    }
    // The table is created on the first print and reused by later ones.
    if (!datTisk_) datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // The overview by employees covers the first month alone, obd1, and takes its sorting from
        // rbJmena; the other overviews read the whole range from obd1 to obd2.
        if (volba == DanZPrijmu::PodleZamestnancu) DanZPrijmu::NactiZamestnance(tr, obd1, d.rbJmena->isChecked(), *datTisk_);
        else DanZPrijmu::NactiMesice(tr, obd1, obd2, *datTisk_);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    if (datTisk_->IsEmpty()) {
        ui::ShowMessage(Tdan("V zadaném období nejsou vypočtené žádné mzdy !"));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = DanZPrijmu::Sestava(volba);
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), QString::number(mes1), QString::number(mes2),
                                  QString::number(rok), TH002.Ulice.str().trimmed(), TH002.PSC.str().trimmed(),
                                  TH002.Misto.str().trimmed(), TH002.ICO.str().trimmed()};
    // The job only borrows the rows. They belong to the window's member, so they outlive this
    // call.
    uloha.radky = datTisk_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

// The file content is built before the user is asked for a path, and from the row as corrected in
// the dialog, not from the values first computed. False covers both a cancelled choice and a
// failed write.
bool TFormM12::VystupVyuctovani(bool srazkova, const QVariantMap& radek)
{
    const podani::HodnotyVyuctovani v(radek);
    const podani::PlatceDane platce = DanZPrijmu::Platce();
    const QByteArray bajty = srazkova ? podani::SouborDPSVD2(v, platce) : podani::SouborDPZVD6(v, platce);
    // Each statement has its own parameter name, so the advance-tax and withholding-tax files
    // remember separate paths.
    const QString klic = srazkova ? QStringLiteral("DPSVD2") : QStringLiteral("DPZVD6");
    const QString posledni = VratParam(VlastnikInstalace, klic).trimmed();
    const QString slozkaFirmy = pisemnost::SlozkaPodaniFirmy(VratPracovniSlozku(), TH002.CisloFirmy, TH002.Nazev.str());
    // The suggestion combines the last path, the firm's filing folder and a file name that depends
    // on the statement's end date, taken from the row's "Do" value.
    const QString navrh =
        pisemnost::NavrhCestyPodani(posledni, slozkaFirmy, podani::NazevSouboruVyuctovani(srazkova, radek.value(QStringLiteral("Do")).toDate()));
    QString cesta = ui::ChooseFile(Tdan("Výstup dat pro daňový portál"), navrh, Tdan("Soubory XML (*.xml)"), true);
    if (cesta.trimmed().isEmpty()) return false;
    // A typed extension is kept; a bare name such as "danove" becomes "danove.XML".
    if (QFileInfo(cesta).suffix().isEmpty()) cesta += QStringLiteral(".XML");
    // the path is remembered only for a file that was written
    QString chyba;
    if (!pisemnost::ZapisSoubor(bajty, cesta, &chyba)) {
        ui::ErrorBox(Tdan("Soubor ") + cesta + Tdan(" nelze zapsat: ") + chyba);
        return false;
    }
    ZapisParam(VlastnikInstalace, klic, cesta);
    ui::ShowMessage(podani::ZpravaZapsanehoVyuctovani(srazkova, cesta));
    return true;
}

// The period and the kind of report are settled first, then the file is built completely in
// memory, so a database error leaves no partial file behind.
void TFormM12::VystupPDSHL1()
{
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("ObdobiPDSHL1"));
    d.setWindowTitle(Tdan("Výstup souboru PDSHL1"));
    d.setLabelText(Tdan("Zadej období"));
    d.setTextValue(QString::number(obdobiMzdy()));
    if (SpustDialog(d) != QDialog::Accepted) return;
    QString chyba;
    // The typed text is checked against the payroll month. An error is signalled through chyba, so
    // the returned number may be used only when chyba is empty.
    const int obdobi = pdshl1::Obdobi(d.textValue(), obdobiMzdy(), &chyba);
    if (!chyba.isEmpty()) return ui::ShowMessage(chyba);
    // Answering no produces the ordinary report; it does not cancel the output.
    const bool opravne = ui::Question(Tdan("Provést opravné hlášení ?"));
    QByteArray bajty;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        const pdshl1::Sestavil s{TU001.TitulFO.str().trimmed(), TU001.Sest_Jmeno.str().trimmed(), TU001.Sest_Prijm.str().trimmed(),
                                 TH002.Telefon1.str().trimmed(), TH002.AdresaEmail.str().trimmed()};
        bajty = pdshl1::Soubor(obdobi, opravne, DanZPrijmu::Platce(), s, pdshl1::Nacti(tr, obdobi));
    } catch (const std::exception& e) {
        return ui::ErrorBox(QString::fromUtf8(e.what()));
    }
    const QString klic = QLatin1String(pdshl1::ParametrCesty);
    // This path is stored under TH002.LanCisloPC, unlike the annual statements, which use
    // VlastnikInstalace.
    const QString posledni = VratParam(TH002.LanCisloPC, klic).trimmed();
    // Only the folder of the last file is reused, because the name is rebuilt from the period:
    // 202403 gives PDSHL1_202403.XML. Without a remembered path the documents folder is offered.
    const QString slozka = posledni.isEmpty() ? VratSlozkuDokumentu() : QFileInfo(posledni).absolutePath();
    const QString navrh = QDir(slozka).filePath(QStringLiteral("PDSHL1_%1.XML").arg(obdobi));
    QString cesta = ui::ChooseFile(Tdan("Výstup souboru PDSHL1 - hlášení pojistné na důchodové spoření"), navrh,
                                   Tdan("Soubory XML (*.xml)"), true);
    if (cesta.trimmed().isEmpty()) return;
    if (QFileInfo(cesta).suffix().isEmpty()) cesta += QStringLiteral(".XML");
    // chyba is known to be empty here, since a period error has already returned, so its text can
    // only come from this write.
    if (!pisemnost::ZapisSoubor(bajty, cesta, &chyba)) return ui::ErrorBox(Tdan("Soubor ") + cesta + Tdan(" nelze zapsat: ") + chyba);
    ZapisParam(TH002.LanCisloPC, klic, cesta);
    ui::ShowMessage(Tdan("Byl zapsán soubor ") + cesta + QStringLiteral("\r") + Tdan("pokračujte ve zpracování na adisspr.mfcr.cz"));
}
