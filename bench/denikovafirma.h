#pragma once
// The firm of the journal benchmarks: the number series of the general
// documents and of the direct postings, two accounts, the accounting
// parameters of March 2024 and the accounting service form with its cached
// chart of accounts, as the program has them when the journal opens; and the
// document the benchmarks write.
#include <QDate>
#include <memory>
#include <string>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "platform/currency.h"
#include "platform/ui.h"
#include "benchprostredi.h"
#include "shared/context/modulforma.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"

namespace bench {

inline std::unique_ptr<TFormU01> pripravDenikovouFirmu(db::Database& data)
{
    TH002.Rok = "2024";
    TH002.DatumZapis = QDate(2024, 3, 15);
    TS001.Datum0101 = QDate(2024, 1, 1);
    TS001.Datum3112 = QDate(2024, 12, 31);
    exec(data, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
               " values ('U2', 1, 'Obecné', 24000001, 24999999, 24000001)");
    exec(data, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
               " values ('U9', 1, 'Přímo', 25000001, 25999999, 25000001)");
    exec(data, "delete from HC01");
    exec(data, "insert into HC01 (UCET, NAZEVUCTU, SALDO) values ('501000', 'Spotřeba materiálu', '0')");
    exec(data, "insert into HC01 (UCET, NAZEVUCTU, SALDO) values ('395000', 'Vnitřní zúčtování', '0')");
    auto u01 = std::make_unique<TFormU01>();
    RegistrujModulovouFormu(u01.get());
    u01->NactiParametry();
    u01->NactiCiselniky(true);
    TU001.Rok = 2024;
    TU001.Mes = 3;
    TU001.Obdobi = 202403;
    TU001.KnihaU2 = 1;
    return u01;
}

// A journal window with a new general document started, or null (with what the
// program said in `proc`) when no entry could be started.
inline TFormU11* zacniDoklad(const ui::Responder& odpovedi, std::string& proc)
{
    auto* k = VytvorKnihu<TFormU11>(nullptr);
    k->typDokDef = TypObecny2;   // the type a caller presets for a new entry
    k->btnNovaClick();
    if (k->bF2) return k;
    proc = "no entry started: " + odpovedi.texts().join(QStringLiteral(" | ")).toStdString();
    return nullptr;
}

// One general document of two lines typed into the journal's open entry.
inline void zadejDoklad(TFormU11* k)
{
    k->startPor = true;
    for (const char* castka : {"10.00", "5.50"}) {
        k->U052.Append();
        k->U052.FieldByName(QStringLiteral("UCETM")).setAsString(QStringLiteral("501000"));
        k->U052.FieldByName(QStringLiteral("UCETD")).setAsString(QStringLiteral("395000"));
        k->U052.FieldByName(QStringLiteral("KC")).setAsCurrency(*Currency::parse(QLatin1String(castka)));
        k->U052.Post();
    }
    k->startPor = false;
}

} // namespace bench
