// The production order book's action "Načíst přecenění": the products
// repriced from a price sheet, the protocol previewed.
#include "production/formv13.h"
#include "production/formv13_p.h"
#include <QFileInfo>
#include <QMenu>
#include "platform/memtable/memtable.h"
#include "platform/sesitcteni.h"
#include "platform/ui.h"
#include "production/preceneni.h"
#include "production/vyrobnipodklad.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formhdi.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/parametry.h"
#include "shared/startup/formh02.h"

using namespace prikazyokno;

// Adds both actions to MenuF8. The form is the context of the connections, so they end with it.
void TFormV13::postavAkce()
{
    mnuPreceneni = MenuF8->addAction(txtP13("Načíst přecenění"));
    connect(mnuPreceneni, &QAction::triggered, this, [this] { mnuPreceneniClick(); });
    mnuKontrolaVydeje = MenuF8->addAction(txtP13("Kontrola výdeje materiálu"));
    connect(mnuKontrolaVydeje, &QAction::triggered, this, [this] { mnuKontrolaVydejeClick(); });
}

void TFormV13::mnuPreceneniClick()
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) return ui::ShowMessage(txtP13("Nemáte oprávnění !"));
    // Refused while an order is being entered or corrected, before a file is even asked for.
    if (upravy()) return ui::ShowMessage(txtP13("Právě probíhá zápis nebo oprava, nelze aktualizovat ceny !"));
    QString posledni = VratParam(TH002.CU, QStringLiteral("VP_CENYXLS"));
    const QString soubor = ui::ChooseFile(txtP13("Přecenění výrobků"), posledni, txtP13("Sešity Excel (*.xlsx)"));
    if (soubor.isEmpty()) return;
    // The path is kept before the workbook is read, so a file that then fails to load is still
    // offered next time.
    ZapisParam(TH002.CU, QStringLiteral("VP_CENYXLS"), soubor);
    QString chyba;
    const std::optional<sesit::ListSesitu> list = sesit::PrvniList(soubor, &chyba, 1001, 3);
    if (!list) return ui::ShowMessage(chyba);
    std::vector<preceneni::RadekPreceneni> radky = preceneni::RadkyListu(*list, chyba);
    // Reading can fail at two levels: no sheet at all above, or a sheet whose rows leave a text in
    // chyba. Either one stops before the write transaction opens.
    if (!chyba.isEmpty()) return ui::ShowMessage(chyba);
    int pocet = 0;
    {
        // Opened without the ReadOnly mode used for the lists, since repricing writes.
        db::Transaction rok(DataModule1->pFIBDBData);
        TProvadecUkonu provadec(rok);
        // A DPH2 of zero or less is replaced by 21. The number of repriced products comes back in
        // pocet.
        const TVysledekUkonu v =
            preceneni::Preceneni(provadec, radky, Currency::fromDouble(TH002.DPH2 > 0 ? TH002.DPH2 : 21), TH002.CU, pocet);
        // nothing repriced is no failure: the count 0 and the protocol say why
        if (!v.hotovo() && pocet > 0) return ui::ShowMessage(v.zprava);
        // With pocet 0, an unfinished result stops here on Selhalo; with another state it goes on
        // to the message with 0 and the protocol.
        if (!v.hotovo() && v.stav == TVysledekUkonu::Stav::Selhalo) return ui::ShowMessage(v.zprava);
    }
    ui::ShowMessage(txtP13("Bylo zapsáno přecenění výrobků (%1) !\rNásleduje tisk protokolu.").arg(pocet));
    if (!DatRozboru_) DatRozboru_ = std::make_unique<MemTable>(QStringLiteral("DatRozboru"));
    // The protocol is built from the same rows that were handed to the repricing, so it follows
    // that call.
    preceneni::NaplnProtokol(radky, *DatRozboru_);
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TVPPREC1");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), soubor};
    uloha.radky = DatRozboru_.get();
    SpustSestavu(uloha, TiskNahled);
}

// Works in two steps: the current order is first written by ZapisPrikazuDoP072, then the
// comparison is read from the database into DatRozboru_. The steps must keep this order, and a
// failed write ends the print with its message.
void TFormV13::tiskPorovnaniVydeje(int zpus)
{
    const QString cislo = aktualniPrikaz();
    if (cislo.isEmpty()) return;
    {
        db::Transaction rok(DataModule1->pFIBDBData);
        TProvadecUkonu provadec(rok);
        const TVysledekUkonu v = vyrobnipodklad::ZapisPrikazuDoP072(provadec, cislo);
        if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    }
    if (!DatRozboru_) DatRozboru_ = std::make_unique<MemTable>(QStringLiteral("DatRozboru"));
    {
        // A second, read-only transaction, opened after the writing one has ended with its block.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        vyrobnipodklad::NactiPorovnani(tr, *DatRozboru_);
    }
    if (DatRozboru_->IsEmpty()) return ui::ShowMessage(txtP13("Sestava je prázdná !"));
    // The heading texts come from the current row of pFIBDataSet1, while the number comes from
    // aktualniPrikaz().
    auto pole = [&](const char* n) { return pFIBDataSet1->FieldText(QLatin1String(n)).trimmed(); };
    TiskovaUloha uloha;
    // the layout of the bills' comparison with the issue, headed by the order
    uloha.nazev = QStringLiteral("TVPRIK25");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), txtP13("porovnání se skutečným výdejem"), cislo,
                                  pole("NAZEV"), pole("POPIS"), pole("MJ"), pole("MNOZSTVI")};
    uloha.radky = DatRozboru_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void TFormV13::mnuKontrolaVydejeClick()
{
    // the marked orders; without marks there is nothing to compare
    MemTable t(QStringLiteral("KontrolaVydeje"));
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        preceneni::KontrolaVydeje(tr, f5key, t);
    }
    // Reported even when the result is empty; the window below opens just for a table with rows.
    ui::ShowMessage(txtP13("Byl proveden výpočet..."));
    if (t.IsEmpty()) return;
    TFormHD4 info(this);
    info.setObjectName(QStringLiteral("InfoKontrolaVydeje"));
    info.setWindowTitle(txtP13("Kontrola výdeje materiálu"));
    // The window is for viewing, so there is nothing to confirm.
    info.btnOK->hide();
    info.NastavPolozky(&t);
    // The grid's page is brought forward first, then the tab at index 0 is hidden.
    info.PageControl1->setCurrentWidget(info.DBGrid1);
    info.PageControl1->setTabVisible(0, false);
    SpustDialog(info);
    // Takes the local table away from the dialog before both go out of scope.
    info.NastavPolozky(nullptr);
}
