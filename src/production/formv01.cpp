/*
 * Keeps the production parameters in memory: the row in DatV001 and the record filled from it in
 * TV001. The first form created registers itself as the loader that runs at first use, and its
 * destructor takes that back. NactiV001 fills both copies, and ZapisV001 writes an edited row and
 * then reloads them.
 */
#include "production/formv01.h"
#include "platform/db/database.h"
#include "production/sluzbaparametru.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/records/paramrow.h"
#include "shared/records/ts002.h"

TFormV01* FormV01 = nullptr;

TFormV01::TFormV01(QObject* parent)
    : TModulForma(Databaze::Firma, {QStringLiteral("Načítám nastavení (V)"), QStringLiteral("výroba"), false}, parent)
{
    if (!FormV01) {
        FormV01 = this;
        NastavNacitaniVyroby([] {
            if (FormV01) FormV01->ZajistiParametry();
        });
    }
    pridejRadekParametru("V001");
}

TFormV01::~TFormV01()
{
    // A second form never took over the pointer or the loader, so its end must not clear those of
    // the first.
    if (FormV01 == this) {
        FormV01 = nullptr;
        NastavNacitaniVyroby(nullptr);
    }
}

bool TFormV01::NactiParametry() { return NactiV001(true); }

bool TFormV01::NactiV001(bool otevrit)
{
    // Without a row read earlier, even a call with `otevrit` false goes on to the full load below.
    if (!otevrit && nacteno_) {
        NaplnTV001(DatV001, TV001);
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        parametryv::KnihaZakazekStanice(tr, TS002.KnihaZakS, TV001);
        return true;
    }
    ParamRow radek;
    // The workstation's job book is looked up in the load's own transaction.
    TV001Rec novy;
    // The load fills only the locals `radek` and `novy`, so a failed one leaves DatV001 and TV001
    // as they were.
    nacteno_ = loadParamRow(*TransV01,
                            {.table = "V001",
                             .defaults = NaplnV001,
                             .afterRead =
                                 [&novy](db::Transaction& tr, ParamRow& r) {
                                     NaplnTV001(r, novy);
                                     parametryv::KnihaZakazekStanice(tr, TS002.KnihaZakS, novy);
                                 },
                             .routine = QStringLiteral("TFormV01.NactiV001"),
                             .message = QStringLiteral("Nelze otevřít tabulku nastavení modulu výroba (V001)")},
                            radek);
    if (nacteno_) {
        DatV001 = radek;
        // The job book is kept apart from DatV001 because the user may edit it, and the write has
        // to find the row by its old value.
        knihaNactena_ = radek.value(QStringLiteral("ZAK_KNIHA"));
        TV001 = novy;
    }
    return nacteno_;
}

TVysledekUkonu TFormV01::ZapisV001(const ParamRow& v001)
{
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = parametryv::ZapisV001(provadec, knihaNactena_, v001);
    // The reload runs after a failed write too; the outcome `v` was taken before it and is what
    // the caller gets.
    NactiV001(true);
    return v;
}
