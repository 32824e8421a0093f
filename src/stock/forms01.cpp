#include "stock/forms01.h"
#include "platform/db/query.h"
#include "shared/jednavet.h"
#include "shared/params.h"
#include "shared/datamodule1.h"
#include "shared/th002.h"

TFormS01* FormS01 = nullptr;

TFormS01::TFormS01(QObject* parent)
    : TModulForma(Databaze::Firma, {QStringLiteral("Načítám nastavení (S)"), QStringLiteral("sklady"), true}, parent)
{
    if (!FormS01) FormS01 = this;
}

TFormS01::~TFormS01()
{
    if (FormS01 == this) FormS01 = nullptr;
}

bool TFormS01::NactiS001(bool otevrit)
{
    if (!otevrit && nactenoS001_) return true;
    bool zapsatZaokPC1 = false;
    nactenoS001_ = NactiJednuVetu(*TransS01,
                                  {"S001", QStringLiteral("SELECT * FROM S001"), {},
                                   [](db::Transaction& tr) { VlozVychoziS001(tr); },
                                   [&zapsatZaokPC1](const db::Query& q) { zapsatZaokPC1 = NaplnTS001(q, TS001); }},
                                  QStringLiteral("TFormS01.NactiS001"),
                                  QStringLiteral("Nelze otevřít tabulku nastavení modulu sklad (S001)"));
    if (nactenoS001_ && zapsatZaokPC1) {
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
    const int16_t cu = TH002.LanCisloPC;
    nactenoS002_ = NactiJednuVetu(*TransS01,
                                  {"S002", QStringLiteral("SELECT * FROM S002 WHERE CU = :CU"),
                                   [cu](db::Query& q) { q.ParamByName(QStringLiteral("CU")).setInteger(cu); },
                                   [cu](db::Transaction& tr) { VlozVychoziS002(tr, cu); },
                                   [](const db::Query& q) {
                                       NaplnTS002(q, TS002);
                                       PrevezmiPrepisyS002(q, TS002, TS001);
                                   }},
                                  QStringLiteral("TFormS01.NactiS002"),
                                  QStringLiteral("Nelze otevřít tabulku nastavení modulu sklad (S002)"));
    return nactenoS002_;
}

bool TFormS01::NactiParametry() { return NactiS001(true) && NactiS002(true); }

void TFormS01::PoNacteniCiselniku()
{
    NaplnMistniSklady();
    AktCisla = false;
}

void TFormS01::NaplnMistniSklady() {}
