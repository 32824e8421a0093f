// The invoice books' workbooks: the file asked for (remembered per user), the
// workbook filled by its service and saved whole, the outcome through the
// form's answerer.
#include "accounting/formu01.h"
#include "accounting/hlavnikniha.h"
#include "accounting/sesitfaktur.h"
#include "platform/db/database.h"
#include "platform/sesitzapis.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"

namespace {

QString txtU01S(const char* s) { return QString::fromUtf8(s); }

} // namespace

// The same typ picks the remembered-file key, the suggested name and the layout written, so all
// three calls must receive the one value.
void TFormU01::ZapisDoExcel1(int typ, MemTable& ds)
{
    // Only a closed table is refused; an open table without rows still goes on to the export.
    if (!ds.isActive()) {
        Dotazy->Oznameni(txtU01S("Není proveden výpočet !"));
        return;
    }
    const QString soubor = SouborXLS_HK(sesitfaktur::KlicSouboru(typ, TU001.Rok), sesitfaktur::VychoziSoubor(typ, TU001.Rok));
    if (soubor.isEmpty()) return;
    sesit::ZapisSesitu z(soubor);
    QString chyba;
    if (!z.otevren()) chyba = txtU01S("Sešit nelze vytvořit - ") + soubor;
    else {
        ds.DisableControls();
        sesitfaktur::ZapisKnihu(z, ds, typ);
        ds.EnableControls();
        z.uloz(&chyba);
    }
    // Opening and saving report through the same text: empty means success, which passes without a
    // message.
    if (!chyba.isEmpty()) Dotazy->Oznameni(chyba);
}

void TFormU01::ExportPohlCSOB(MemTable& ds, const QDate& keDni)
{
    if (!ds.isActive()) {
        Dotazy->Oznameni(txtU01S("Není proveden výpočet !"));
        return;
    }
    // Declared outside the try because the rows are written from it after the transaction has
    // gone.
    std::map<QString, sesitfaktur::Partner> partneri;
    try {
        // The transaction ends with this block, so none is held open while the user chooses a
        // file.
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        partneri = sesitfaktur::Partneri(t, ds);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormU01.ExportPohlCSOB: ") + QString::fromUtf8(e.what()));
        Dotazy->Oznameni(txtU01S("Nelze načíst údaje adresáře !\r") + QString::fromUtf8(e.what()));
        return;
    }
    // Unlike the key in ZapisDoExcel1, this one carries no year, so one remembered file serves
    // every year.
    const QString soubor = SouborXLS_HK(QStringLiteral("EXPPOHCSOB"), sesitfaktur::VychoziSouborBanky(TH002.ICO.str()));
    if (soubor.isEmpty()) return;
    // The values are matched to the members by position, so their order must follow the
    // declaration of Firma.
    const sesitfaktur::Firma f{TH002.Nazev.str(), TH002.ICO.str(), TH002.Ulice.str(), TH002.Misto.str(), TH002.PSC.str()};
    sesit::ZapisSesitu z(soubor);
    QString chyba;
    if (!z.otevren()) chyba = txtU01S("Sešit nelze vytvořit - ") + soubor;
    else {
        ds.DisableControls();
        sesitfaktur::ZapisPohledavkyBanky(z, ds, f, keDni, partneri);
        ds.EnableControls();
        z.uloz(&chyba);
    }
    if (!chyba.isEmpty()) Dotazy->Oznameni(chyba);
}
