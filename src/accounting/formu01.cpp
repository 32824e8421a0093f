#include "accounting/formu01.h"
#include "platform/db/query.h"
#include "shared/jednavet.h"
#include "shared/params.h"
#include "shared/datamodule1.h"
#include "shared/th002.h"

TFormU01* FormU01 = nullptr;

TFormU01::TFormU01(QObject* parent)
    : TModulForma(Databaze::Firma, {QStringLiteral("Načítám nastavení (U)"), QStringLiteral("účetnictví"), true}, parent)
{
    if (!FormU01) FormU01 = this;
}

TFormU01::~TFormU01()
{
    if (FormU01 == this) FormU01 = nullptr;
}

bool TFormU01::NactiU001(bool otevrit)
{
    if (!otevrit && nactenoU001_) return true;
    nactenoU001_ = NactiJednuVetu(*TransU01,
                                  {"U001", QStringLiteral("SELECT * FROM U001"), {},
                                   [](db::Transaction& tr) { VlozVychoziU001(tr); },
                                   [](const db::Query& q) { NaplnTU001(q, TU001); }},
                                  QStringLiteral("TFormU01.NactiU001"),
                                  QStringLiteral("Nelze otevřít tabulku nastavení modulu účetnictví (U001)"));
    return nactenoU001_;
}

bool TFormU01::NactiU002(bool otevrit)
{
    if (!otevrit && nactenoU002_) return true;
    const int16_t cu = TH002.LanCisloPC;
    nactenoU002_ = NactiJednuVetu(*TransU01,
                                  {"U002", QStringLiteral("SELECT * FROM U002 WHERE CU = :CU"),
                                   [cu](db::Query& q) { q.ParamByName(QStringLiteral("CU")).setInteger(cu); },
                                   [cu](db::Transaction& tr) { VlozVychoziU002(tr, cu); },
                                   [](const db::Query& q) { NaplnTU002(q, TU002); }},
                                  QStringLiteral("TFormU01.NactiU002"),
                                  QStringLiteral("Nelze otevřít tabulku nastavení modulu účetnictví (U002)"));
    return nactenoU002_;
}

bool TFormU01::NactiParametry() { return NactiU001(true) && NactiU002(true); }

void TFormU01::HS04Init()
{
    TH002.DatumKurzu = QDate();
    TH002.DTimeKurzu = QDateTime();
    HS04.Close();
    HS04.clearFields();
    HS04.addField(QStringLiteral("Kod"), MemFieldType::String, 3);
    HS04.addField(QStringLiteral("Datum"), MemFieldType::Date);
    HS04.addField(QStringLiteral("Kurz"), MemFieldType::Currency);
    HS04.Open();
    // The main window starts its menu timer itself once the start-up returns.
}
