#include "stock/forms01.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/records/paramrow.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"

TFormS01* FormS01 = nullptr;

TFormS01::TFormS01(QObject* parent)
    : TModulForma(Databaze::Firma, {QStringLiteral("Načítám nastavení (S)"), QStringLiteral("sklady"), true, QStringLiteral("S")}, parent)
{
    if (!FormS01) FormS01 = this;
    pridejCiselnikySkladu();
}

TFormS01::~TFormS01()
{
    if (FormS01 == this) FormS01 = nullptr;
}

bool TFormS01::NactiS001(bool otevrit)
{
    if (!otevrit && nactenoS001_) return true;
    ParamRow radek;
    nactenoS001_ = loadParamRow(*TransS01,
                                {.table = "S001",
                                 .defaults = NaplnS001,
                                 .routine = QStringLiteral("TFormS01.NactiS001"),
                                 .message = QStringLiteral("Nelze otevřít tabulku nastavení modulu sklad (S001)")},
                                radek);
    if (nactenoS001_ && NaplnTS001(radek, TS001)) {
        // The rounding of the second price level was unset: the 10.00 it loads as is kept.
        try {
            db::TransactionGuard g(*TransS01);
            db::Query u(*TransS01, QStringLiteral("UPDATE S001 SET ZaokPC1 = :Z"));
            u.ParamByName(QStringLiteral("Z")).setCurrency(Currency::fromInt(10));
            u.ExecQuery();
            g.commit();
        } catch (const db::DbError&) {
            // The loaded value stands; the next load tries again.
        }
    }
    return nactenoS001_;
}

bool TFormS01::NactiS002(bool otevrit)
{
    if (!otevrit && nactenoS002_) return true;
    ParamRow radek;
    nactenoS002_ = loadParamRow(*TransS01,
                                {.table = "S002",
                                 .defaults = NaplnS002,
                                 .key = "CU",
                                 .keyValue = TH002.LanCisloPC,
                                 .routine = QStringLiteral("TFormS01.NactiS002"),
                                 .message = QStringLiteral("Nelze otevřít tabulku nastavení modulu sklad (S002)")},
                                radek);
    if (nactenoS002_) {
        NaplnTS002(radek, TS002);
        PrevezmiPrepisyS002(radek, TS002, TS001);
    }
    return nactenoS002_;
}

bool TFormS01::NactiParametry() { return NactiS001(true) && NactiS002(true); }

