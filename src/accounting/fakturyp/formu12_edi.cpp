// "Import faktur z EDI" of the action menu: the chosen EDI files read and
// checked whole, their invoices written in one piece of work, the files
// renamed to ".bak" once the write went through, and the invoices written
// left marked in the list.
#include <QFile>
#include "books/seznamknihy.h"
#include <QFileInfo>
#include "accounting/fakturyp/edifp.h"
#include "accounting/fakturyp/formu12.h"
#include "books/sluzbaknihy.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/text/systemove.h"

void TFormU12::ImportFakturEDI()
{
    if (porizuje()) return;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F2"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zápis !"));
        return;
    }
    QString slozka = VratParam(TH002.CU, QStringLiteral("IMP_FPEDI1")).trimmed();
    if (slozka.isEmpty()) slozka = VratSlozkuDokumentu();
    const QStringList soubory = ui::ChooseFiles(QStringLiteral("Import EDI faktur"), slozka,
                                                QStringLiteral("Textové soubory (*.txt);;Soubory EDI (*.inh);;Všechny soubory (*)"));
    if (soubory.isEmpty()) return;
    ZapisParam(TH002.CU, QStringLiteral("IMP_FPEDI1"), QFileInfo(soubory.first()).absolutePath());

    // Every file read and checked before anything is written: a bad one stops the run.
    std::vector<fp::FakturaEDI> faktury;
    QStringList neuplne, bezFaktur;
    for (const QString& s : soubory) {
        QStringList radky;
        QString chyba;
        std::optional<fp::SouborEDI> obsah;
        if (fp::NactiSouborEDI(s, radky, chyba)) obsah = fp::PrectiEDI(radky, QFileInfo(s).fileName(), chyba);
        if (!obsah) {
            ZapisLog(chyba);
            ui::ShowMessage(chyba + QStringLiteral("\rŽádná faktura nebyla zapsána."));
            return;
        }
        if (obsah->neuplna)
            neuplne << QFileInfo(s).fileName() + QStringLiteral(", řádek ") + QString::number(obsah->radekNeuplne);
        else if (obsah->faktury.empty())
            bezFaktur << QFileInfo(s).fileName();
        for (fp::FakturaEDI& f : obsah->faktury) faktury.push_back(std::move(f));
    }
    if (faktury.empty()) {
        // why nothing: an invoice cut before its SUM, or a file of no invoice records
        QString proc;
        if (!neuplne.isEmpty())
            proc += QStringLiteral("\rFaktura bez závěrečného záznamu SUM (") + neuplne.join(QStringLiteral("; ")) + QStringLiteral(").");
        if (!bezFaktur.isEmpty())
            proc += QStringLiteral("\rV souboru nejsou záznamy faktury HDR ... SUM (") + bezFaktur.join(QStringLiteral(", "))
                    + QStringLiteral(").");
        ui::ShowMessage(fp::textEDIZadna + proc);
        return;
    }
    fp::ParametryEDI p;
    p.kniha = TU001.FPKniha > 0 ? TU001.FPKniha : 1;
    p.dph1 = Currency::fromDouble(TH002.DPH1);
    p.dph2 = Currency::fromDouble(TH002.DPH2);
    p.cu = TH002.CU;
    p.platceDPH = TH002.PlatceDPH.str().trimmed() != QLatin1String("N");
    p.tridy = tridy_;
    std::vector<int64_t> cisla;
    TUkonKnihy u;
    u.zmena = QStringLiteral("Import faktur z EDI");
    u.klice = klic123();
    u.rutina = QStringLiteral("TFormU12.ImportFakturEDI");
    u.tabulkaChyby = QStringLiteral("H021");
    u.zprava = fp::textEDISelhal;
    u.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    u.prace = [&](TTransakceKnihy& t) { cisla = fp::ZapisFakturyEDI(t, faktury, p); };
    if (!ProvedUkon(u)) return;

    // Only what is written is put aside, so that a file is never read twice.
    QStringList neprejmenovane;
    for (const QString& s : soubory) {
        const QString bak = fp::JmenoZalohyEDI(s);
        if (bak.isEmpty()) continue;
        if (!QFile::rename(s, bak)) neprejmenovane << QFileInfo(s).fileName();
    }
    QStringList klice;
    for (const int64_t c : cisla) klice << QString::number(c);
    klic1 = klice.value(0);
    klic2.clear();
    klic3.clear();
    btnObnovitClick(nullptr);
    if (!klice.isEmpty()) pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {klice.first()});
    oznacFaktury(klice);
    QString zprava = QStringLiteral("Byly zapsány faktury (") + QString::number(cisla.size()) + QStringLiteral(") z EDI !");
    if (!neuplne.isEmpty())
        zprava += QStringLiteral("\rFaktura bez závěrečného záznamu SUM nebyla zapsána (") + neuplne.join(QStringLiteral("; "))
                  + QStringLiteral(").");
    if (!neprejmenovane.isEmpty())
        zprava += QStringLiteral("\rSoubory se nepodařilo přejmenovat na .bak: ") + neprejmenovane.join(QStringLiteral(", "));
    ui::ShowMessage(zprava);
}
