/*
 * Loads the one row of R001 and keeps it twice: DatR001 is the row as read, TR001 its typed copy
 * for the rest of the program. NactiR001 fills both, and the write and the SIPO closing end by
 * calling it, so their callers find the stored values there.
 */
#include "admin/formr01.h"
#include <stdexcept>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "admin/sluzbar01.h"

TR001Rec TR001;
TFormR01* FormR01 = nullptr;

PARAM_RECORD(TR001Rec, TR001_SLOUPCE)

TFormR01::TFormR01(QObject* parent)
    : TModulForma(Databaze::Reality, {QStringLiteral("Načítám nastavení (R)"), QStringLiteral("reality"), false}, parent)
{
    // Until R001 is read the rent coefficients hold their usual values.
    TR001.kMetraz = 1;
    TR001.kZalohy = 1;
    TR001.MesKoef = 0.00375;
    // The first instance holds the global pointer; a later one neither replaces it nor clears it
    // when destroyed.
    if (!FormR01) FormR01 = this;
}

TFormR01::~TFormR01()
{
    if (FormR01 == this) FormR01 = nullptr;
}

bool TFormR01::NactiParametry() { return NactiR001(true); }
bool TFormR01::NacitatNastaveni() const { return TH002.QXRealOpen == 1; }

void TFormR01::NaplnR001(ParamRow& r) const
{
    TR001Rec::defaultRow(r);
}

bool TFormR01::NactiR001(bool otevrit)
{
    // With otevrit false and a row already held, the database is not touched and TR001 is just
    // filled again from DatR001.
    if ((otevrit || DatR001.empty())
        && !loadParamRow(*TransR01,
                         {.table = "R001",
                          .newRow = NewRow::EveryColumn,
                          .defaults = [this](ParamRow& r) { NaplnR001(r); },
                          .afterRead =
                              [](db::Transaction& tr, ParamRow& radek) {
                                  // The row follows the year of the firm that is open;
                                  // the billing year and the SIPO period stay.
                                  const int rok = firmYear(2015);
                                  if (radek.integer("ROK") == rok) return;
                                  // No WHERE is needed, as the table holds a single row.
                                  db::Query upd(tr, QStringLiteral("UPDATE R001 SET ROK = :ROK"));
                                  upd.ParamByName(QStringLiteral("ROK")).setInteger(rok);
                                  upd.ExecQuery();
                                  // Read again so that the caller gets the year just written, not
                                  // the old one.
                                  radek = readOrInsertRow(tr, {.table = "R001", .newRow = NewRow::EveryColumn});
                              },
                          .routine = QStringLiteral("TFormR01.NactiR001"),
                          .message = QStringLiteral("Nelze otevřít tabulku nastavení modulu realit (R001)")},
                         DatR001))
        return false;
    copyRow(DatR001, TR001Rec::pole(), TR001);
    // Derived, so it must follow the copy: year 2024 and month 3 give 202403.
    TR001.Obdobi = TR001.Rok * 100 + TR001.Mes;
    return true;
}

TVysledekUkonu TFormR01::ZapisR001(const ParamRow& r001)
{
    // The month as last read, not the one in the edited row, which may differ.
    const QVariant mes = DatR001.value(QStringLiteral("MES"));
    db::Transaction tr(DataModule1->DBReal);
    TProvadecUkonu provadec(tr);
    const TVysledekUkonu v = parametryr::ZapisR001(provadec, mes, r001);
    NactiR001(true);
    return v;
}

TVysledekUkonu TFormR01::UzaverkaSIPO(bool posunObdobi)
{
    NactiR001(true);
    db::Transaction tr(DataModule1->DBReal);
    TProvadecUkonu provadec(tr);
    const TVysledekUkonu v = parametryr::UzaverkaSIPO(provadec, DatR001, posunObdobi);
    // Reread whatever the outcome, which is returned separately in v.
    NactiR001(true);
    return v;
}
