#include "production/formv01.h"
#include "platform/db/database.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/records/paramrow.h"

TFormV01* FormV01 = nullptr;

TFormV01::TFormV01(QObject* parent)
    : TModulForma(Databaze::Firma, {QStringLiteral("Načítám nastavení (V)"), QStringLiteral("výroba"), false}, parent)
{
    if (!FormV01) FormV01 = this;
    pridejRadekParametru("V001");
}

TFormV01::~TFormV01()
{
    if (FormV01 == this) FormV01 = nullptr;
}

bool TFormV01::NactiParametry() { return NactiV001(true); }

bool TFormV01::NactiV001(bool otevrit)
{
    if (!otevrit && nacteno_) return true;
    ParamRow radek;
    nacteno_ = loadParamRow(*TransV01,
                            {.table = "V001",
                             .defaults = NaplnV001,
                             .routine = QStringLiteral("TFormV01.NactiV001"),
                             .message = QStringLiteral("Nelze otevřít tabulku nastavení modulu výroba (V001)")},
                            radek);
    if (nacteno_) NaplnTV001(radek, TV001);
    return nacteno_;
}
