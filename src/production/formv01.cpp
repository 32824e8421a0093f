#include "production/formv01.h"
#include "platform/db/query.h"
#include "shared/jednavet.h"
#include "shared/params.h"
#include "shared/datamodule1.h"

TFormV01* FormV01 = nullptr;

TFormV01::TFormV01(QObject* parent)
    : TModulForma(Databaze::Firma, {QStringLiteral("Načítám nastavení (V)"), QStringLiteral("výroba"), false}, parent)
{
    if (!FormV01) FormV01 = this;
}

TFormV01::~TFormV01()
{
    if (FormV01 == this) FormV01 = nullptr;
}

bool TFormV01::NactiParametry() { return NactiV001(true); }

bool TFormV01::NactiV001(bool otevrit)
{
    if (!otevrit && nacteno_) return true;
    nacteno_ = NactiJednuVetu(*TransV01,
                              {"V001", QStringLiteral("SELECT * FROM V001"), {},
                               [](db::Transaction& tr) { VlozVychoziV001(tr); },
                               [](const db::Query& q) { NaplnTV001(q, TV001); }},
                              QStringLiteral("TFormV01.NactiV001"),
                              QStringLiteral("Nelze otevřít tabulku nastavení modulu výroba (V001)"));
    return nacteno_;
}
