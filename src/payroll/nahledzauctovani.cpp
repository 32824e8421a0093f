/*
 * Previews a month's payroll posting as two print jobs built from one computed result.
 * ZadaniZauctovaniMezd fills the request from the shared TH002, TM002 and TM001 objects, and
 * NahledZauctovaniMezd passes it to the computation, then turns the result into jobs. Those shared
 * objects must hold the wanted settings before either function is called.
 */
#include "payroll/nahledzauctovani.h"
#include "payroll/tm001.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "platform/programtime.h"

zauctovanimezd::ZadaniZauctovani ZadaniZauctovaniMezd(int obdobi, const QDate& datum)
{
    zauctovanimezd::ZadaniZauctovani z;
    z.obdobi = obdobi;
    z.datum = datum;
    z.cu = TH002.CU;
    z.pracoviste = TH002.LanCisloPC;
    z.zpusVn = TM002.ZpusVn;
    // A pointer to the shared object, so a later change of TM001 shows through a request still in
    // use.
    z.parametry = &TM001;
    return z;
}

void NahledZauctovaniMezd(int obdobi, const QString& sestava, MemTable& rekapitulace, MemTable& doklad,
                          const std::function<void(const QString&)>& ukaz)
{
    const zauctovanimezd::VysledekZauctovani v =
        zauctovanimezd::ZauctovaniMezd(DataModule1->pFIBDBData, ZadaniZauctovaniMezd(obdobi, programtime::today()));
    if (!v.spocitano) {
        ukaz(v.zprava.isEmpty() ? QStringLiteral("Chyba při výpočtu zaúčtování mezd za ") + QString::number(obdobi)
                                : v.zprava);
        return;
    }
    // the recap first, then the document
    for (const auto& [index, radky] : {std::pair<int, MemTable*>{1, &rekapitulace}, std::pair<int, MemTable*>{0, &doklad}}) {
        TiskovaUloha uloha;
        // A false return drops just this job; the other table still gets its turn.
        if (!zauctovanimezd::PripravTiskZauctovani(v, index, TH002.Nazev.str().trimmed(), TH002.ICO.str().trimmed(), *radky,
                                                    uloha))
            continue;
        if (index == 1 && !sestava.isEmpty()) {
            // the recap prints in the layout of the report the user chose
            uloha.nazev = sestava;
            uloha.parametry[0] = sestava;
        }
        uloha.tiskarna = AktualniTiskarna();
        SpustSestavu(uloha, TiskNahled);
    }
}
