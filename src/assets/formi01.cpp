#include "assets/formi01.h"
#include <cstring>
#include <stdexcept>
#include "assets/sluzbaparametru.h"
#include "assets/ti001.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/records/tu001.h"
#include "shared/context/th002.h"

TFormI01* FormI01 = nullptr;

namespace {
// The year a row of another year moves to when the firm's year is not a
// number (a new row's is in its column list).
constexpr int kRokPresunu = 2007;
} // namespace

TFormI01::TFormI01(QObject* parent)
    : TModulForma(Databaze::Firma, {QStringLiteral("Načítám nastavení (I,D)"), QStringLiteral("majetek"), false, QStringLiteral("ID")}, parent)
{
    if (!FormI01) {
        FormI01 = this;
        NastavNacitaniMajetku([] {
            if (FormI01) FormI01->ZajistiParametry();
        });
    }
    pridejRadekParametru("I001");
    pridejRadekParametru("D001");
    pridejCiselnik(IC01, QStringLiteral("DRUH"), false);
    pridejCiselnik(IC02, QStringLiteral("DP"), false);
    pridejCiselnik(IC03, QStringLiteral("DP;DRUH"), false);
    pridejCiselnik(IC04, QStringLiteral("ROK;ODPSKUP"), false);
    pridejCiselnik(IC05, QStringLiteral("ODPSKUP;PORCISLO"), false);
}

TFormI01::~TFormI01()
{
    if (FormI01 == this) {
        FormI01 = nullptr;
        NastavNacitaniMajetku(nullptr);
    }
}

void TFormI01::NaplnI001(ParamRow& r) const
{
    TI001Rec::defaultRow(r);
}

void TFormI01::NaplnD001(ParamRow& r) const
{
    TD001Rec::defaultRow(r);
}

// The load of the row of I001 or D001: created when missing, kept on the firm's year.
ParamLoad TFormI01::nacteni(const char* tabulka) const
{
    const bool jeI001 = std::strcmp(tabulka, "I001") == 0;
    const QString nazev = QString::fromLatin1(tabulka);
    return {.table = tabulka,
            .newRow = NewRow::EveryColumn,
            .defaults =
                [this, jeI001](ParamRow& n) {
                    if (jeI001) NaplnI001(n);
                    else NaplnD001(n);
                },
            .afterRead =
                [tabulka, jeI001](db::Transaction& tr, ParamRow& r) {
                    const int rok = firmYear(kRokPresunu);
                    if (r.integer("ROK") == rok) return;
                    // A row of another year (a database carried into a new year)
                    // moves to the firm's year and keeps its month.
                    db::Query upd(tr, jeI001 ? QStringLiteral("UPDATE I001 SET ROK = :ROK,"
                                                              " KNIHADOK = COALESCE(KNIHADOK, 1),"
                                                              " KNIHAINV = COALESCE(KNIHAINV, 2)")
                                             : QStringLiteral("UPDATE D001 SET ROK = :ROK"));
                    upd.ParamByName(QStringLiteral("ROK")).setInteger(rok);
                    upd.ExecQuery();
                    r = readOrInsertRow(tr, {.table = tabulka, .newRow = NewRow::EveryColumn});
                },
            .routine = QStringLiteral("TFormI01.Nacti") + nazev,
            .message = QStringLiteral("Nelze otevřít tabulku nastavení modulu majetku (%1)").arg(nazev)};
}

// Reads (or creates) the row of I001 or D001 and keeps it on the firm's year.
bool TFormI01::nacti(const char* tabulka, bool otevrit, ParamRow& radek)
{
    if (!otevrit && !radek.empty()) return true;
    return loadParamRow(*TransI01, nacteni(tabulka), radek);
}

bool TFormI01::NactiI001(bool otevrit)
{
    if (!nacti("I001", otevrit, DatI001)) return false;
    prevezmiI001();
    return true;
}

bool TFormI01::NactiD001(bool otevrit)
{
    if (!nacti("D001", otevrit, DatD001)) return false;
    prevezmiD001();
    return true;
}

// The row read copied into the record the windows use.
void TFormI01::prevezmiI001()
{
    copyRow(DatI001, TI001Rec::pole(), TI001);
    TI001.Obdobi = TI001.Rok * 100 + TI001.Mes;
    // The asset year ends with the accounting year: December, or the last
    // period of a longer accounting year kept in the accounting period list.
    const int rokUcetni = TU001.Rok > 0 ? TU001.Rok : TI001.Rok;
    TI001.PosledniMes = int16_t(parametryi::PosledniMesic(rokUcetni, 12));
}

void TFormI01::prevezmiD001()
{
    copyRow(DatD001, TD001Rec::pole(), TD001);
    TD001.Obdobi = TD001.ROK * 100 + TD001.MES;
}

// Both rows in one transaction; then each as NactiI001 and NactiD001 take it, in their order.
bool TFormI01::NactiParametry()
{
    const ParamLoad i001 = nacteni("I001"), d001 = nacteni("D001");
    ParamRow radekI001, radekD001;
    int chybny = -1;
    if (!nactiRadky({{i001, radekI001}, {d001, radekD001}}, chybny)) return false;
    DatI001 = std::move(radekI001);
    prevezmiI001();
    DatD001 = std::move(radekD001);
    prevezmiD001();
    return true;
}

TVysledekUkonu TFormI01::ZapisParametry(const QVariant& mesI001, const ParamRow& i001, const QVariant& mesD001,
                                        const ParamRow& d001)
{
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = parametryi::ZapisParametry(provadec, mesI001, i001, mesD001, d001);
    NactiI001(true);
    NactiD001(true);
    return v;
}
