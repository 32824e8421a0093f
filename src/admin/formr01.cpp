#include "admin/formr01.h"
#include <stdexcept>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"

TR001Rec TR001;
TFormR01* FormR01 = nullptr;

const std::vector<RecordField<TR001Rec>>& TR001Rec::pole()
{
    static const std::vector<RecordField<TR001Rec>> p = {
        {"Mes", &TR001Rec::Mes},
        {"Rok", &TR001Rec::Rok},
        {"RokV", &TR001Rec::RokV},
        {"CisOrg", &TR001Rec::CisOrg},
        {"SipoMes", &TR001Rec::SipoMes},
        {"SipoRok", &TR001Rec::SipoRok},
        {"SipoZpus", &TR001Rec::SipoZpus},
        {"SipoDavka", &TR001Rec::SipoDavka},
        {"DatVyst", &TR001Rec::DatVyst},
        {"DatSplat", &TR001Rec::DatSplat},
        {"Sazba1", &TR001Rec::Sazba1},
        {"Sazba2", &TR001Rec::Sazba2},
        {"Sazba3", &TR001Rec::Sazba3},
        {"Sazba4", &TR001Rec::Sazba4},
        {"Sazba5", &TR001Rec::Sazba5},
        {"MesKoef", &TR001Rec::MesKoef},
        {"KodSRez1", &TR001Rec::KodSRez1, 3},
        {"KodSRez2", &TR001Rec::KodSRez2, 3},
        {"KodSRez3", &TR001Rec::KodSRez3, 3},
        {"KodSRez4", &TR001Rec::KodSRez4, 3},
        {"KodSRez5", &TR001Rec::KodSRez5, 3},
        {"KodSRez6", &TR001Rec::KodSRez6, 3},
        {"KodSRez7", &TR001Rec::KodSRez7, 3},
        {"KodSRez8", &TR001Rec::KodSRez8, 3},
        {"KodSRez9", &TR001Rec::KodSRez9, 3},
        {"NazevRez1", &TR001Rec::NazevRez1, 40},
        {"NazevRez2", &TR001Rec::NazevRez2, 40},
        {"NazevRez3", &TR001Rec::NazevRez3, 40},
        {"NazevRez4", &TR001Rec::NazevRez4, 40},
        {"NazevRez5", &TR001Rec::NazevRez5, 40},
        {"NazevRez6", &TR001Rec::NazevRez6, 40},
        {"NazevRez7", &TR001Rec::NazevRez7, 40},
        {"NazevRez8", &TR001Rec::NazevRez8, 40},
        {"NazevRez9", &TR001Rec::NazevRez9, 40},
        {"PolZalohy", &TR001Rec::PolZalohy},
        {"PolNajem", &TR001Rec::PolNajem},
        {"PolNajemP", &TR001Rec::PolNajemP},
        {"SlozkaSmluv", &TR001Rec::SlozkaSmluv},
    };
    return p;
}

TFormR01::TFormR01(QObject* parent)
    : TModulForma(Databaze::Reality, {QStringLiteral("Načítám nastavení (R)"), QStringLiteral("reality"), false}, parent)
{
    // Until R001 is read the rent coefficients hold their usual values.
    TR001.kMetraz = 1;
    TR001.kZalohy = 1;
    TR001.MesKoef = 0.00375;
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
    r.set("MES", 1);
    r.set("ROK", firmYear(2016));
    r.set("ROKV", firmYear(2015));
    r.set("SIPOMES", 1);
    r.set("SIPOROK", firmYear(2016));
    r.set("SIPODAVKA", 1);
    r.set("POLZALOHY", "PZAL1");
    r.set("POLNAJEM", "PNAJ1");
    r.set("POLNAJEMP", "PNAJ2");
}

bool TFormR01::NactiR001(bool otevrit)
{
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
                                  db::Query upd(tr, QStringLiteral("UPDATE R001 SET ROK = :ROK"));
                                  upd.ParamByName(QStringLiteral("ROK")).setInteger(rok);
                                  upd.ExecQuery();
                                  radek = readOrInsertRow(tr, {.table = "R001", .newRow = NewRow::EveryColumn});
                              },
                          .routine = QStringLiteral("TFormR01.NactiR001"),
                          .message = QStringLiteral("Nelze otevřít tabulku nastavení modulu realit (R001)")},
                         DatR001))
        return false;
    copyRow(DatR001, TR001Rec::pole(), TR001);
    TR001.Obdobi = TR001.Rok * 100 + TR001.Mes;
    return true;
}
