// The stock-status listing of the stock-card book: its dialog, the cards as
// they stand now or at the end of a past day, the totals per supplier, and
// the template of the chosen variant.
#include <QCheckBox>
#include <QSpinBox>
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"
#include "stock/karty/forms12.h"
#include "stock/karty/formsdd.h"
#include "stock/karty/tiskstavu.h"

void TFormS12::TiskStavuZasob(int zpus, bool& konecTisk)
{
    konecTisk = true;
    TFormSDD d(this);
    if (!f5key.isEmpty()) d.CheckBoxOznacene->setChecked(true);
    d.CheckBoxNenulove->setChecked(true);
    stock::VolbyTiskuStavu v;
    for (;;) {
        if (SpustDialog(d) != QDialog::Accepted) return;
        d.volby(v);
        const QString chyba = stock::KontrolaTiskuStavu(v);
        if (chyba.isEmpty()) break;
        // Said, and the dialog again with what was typed.
        ui::ShowMessage(chyba);
    }
    v.z.dph1 = TH002.DPH1;
    v.z.dph2 = TH002.DPH2;
    v.z.dph3 = TH002.DPH3;
    v.z.sazbaSDL = TS001.SazbaSDL.toDouble();
    v.z.sazbaSDV = TS001.SazbaSDV.toDouble();
    try {
        // The marks and the supplier totals are work rows of this transaction
        // alone: they go with it when the printout is made.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        if (const QString chyba = stock::NactiTiskStavu(tr, v, f5key, DatA11); !chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            return;
        }
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Nelze připravit tisk stavu zásob !\n") + QString::fromUtf8(e.what()));
        return;
    }
    const QDate dnes = QDate::currentDate();
    const QDate datum = TH002.DatumZapis.isValid() && TH002.DatumZapis < dnes ? TH002.DatumZapis : dnes;
    const QString textData = v.z.keDni.isValid() ? v.datumText : datum.toString(QStringLiteral("d.M.yyyy"));
    TiskovaUloha uloha;
    uloha.nazev = stock::SablonaStavu(v);
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str()} + stock::ParametryTiskuStavu(v, textData);
    uloha.radky = &DatA11;
    if (TFormTD1* td = VratFormTD1(); td && td->SpinEditKopie) uloha.kopie = td->SpinEditKopie->value();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
