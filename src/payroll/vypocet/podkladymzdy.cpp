// The reading half of a wage pass: what the computation needs of the
// database, read in one go before it, so the computation itself reads nothing.
#include <stdexcept>
#include "payroll/vypocet/prepocetmzdy.h"
#include "payroll/zakonnehodnoty.h"
#include "platform/db/query.h"

namespace {

// Codes are stored as text: " 5 " gives 5, while an empty or non-numeric text gives 0.
int cisloKoduPodkladu(const QString& s)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : 0;
}

void nactiKmen(db::Transaction& tr, int cPracov, PodkladyMzdy& d)
{
    // The left join keeps the employee's own values even when the employment kind has no row in
    // MC06.
    db::Query q(tr, QStringLiteral("select A.MimPripl, A.Osobni, A.Vedeni, A.Osobni1, A.Odmeny, A.TridaISP,\n"
                                   "       A.DovNarok, A.DovDodat, A.DovZustMR, A.DovKrac, A.DovNarokHod, A.DovDodatHod,\n"
                                   "       A.DovZustMRHod, A.DovKrac_Hod, A.DatUkon, A.DuvodVyp,\n"
                                   "       C.ZdrPod, C.DuchPod, C.PPVDRT, C.ZdrUp, C.DuchUp\n"
                                   "  from M020 A left join MC06 C on C.PPVDR = A.DrPracPom\n"
                                   " where A.CPracov = :CPracov"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ExecQuery();
    if (q.Eof()) return;
    auto kc = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsCurrency(); };
    auto kod = [&](const char* c) { return cisloKoduPodkladu(q.FieldByName(QLatin1String(c)).AsString()); };
    // Set only once a row was found. Without it the pass treats the employee as having no health
    // or social insurance, and the personal evaluation isn't prorated.
    d.kmenNalezen = true;
    d.MimPripl = kc("MIMPRIPL");
    d.Osobni = kc("OSOBNI");
    d.Vedeni = kc("VEDENI");
    d.Osobni1 = kc("OSOBNI1");
    d.Odmeny = kc("ODMENY");
    d.TridaISP = q.FieldByName(QStringLiteral("TRIDAISP")).AsString().trimmed();
    d.DovNarok = kc("DOVNAROK");
    d.DovDodat = kc("DOVDODAT");
    d.DovZustMR = kc("DOVZUSTMR");
    d.DovKrac = kc("DOVKRAC");
    d.DovNarokHod = kc("DOVNAROKHOD");
    d.DovDodatHod = kc("DOVDODATHOD");
    d.DovZustMRHod = kc("DOVZUSTMRHOD");
    d.DovKrac_Hod = kc("DOVKRAC_HOD");
    d.DatUkon = q.FieldByName(QStringLiteral("DATUKON")).AsDate();
    d.DuvodVyp = kod("DUVODVYP");
    d.ZdrPod = kod("ZDRPOD");
    d.DuchPod = kod("DUCHPOD");
    d.ZdrUp = kod("ZDRUP");
    d.DuchUp = kod("DUCHUP");
    d.nazevPomeru = q.FieldByName(QStringLiteral("PPVDRT")).AsString();
}

void nactiDriveVRoce(db::Transaction& tr, int cPracov, int obdobi, PodkladyMzdy::SouctyRoku& s)
{
    // January has no earlier month in its year, so the sums keep their initial values and no query
    // runs.
    if (obdobi % 100 < 2) return;
    db::Query q(tr, QStringLiteral("select sum(Odprac_Hod) as Odprac_Hod, sum(ZPZ) as ZPZ, sum(ZPS) as ZPS,\n"
                                   "       sum(DovolDny) as DovolDny, sum(DovolDnyP) as DovolDnyP,\n"
                                   "       sum(DovolHod) as DovolHod, sum(DovolHodP) as DovolHodP\n"
                                   "  from M030\n where CPracov = :CPracov\n"
                                   "   and Obdobi >= :Obdobi1 and Obdobi <= :Obdobi2"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    // The range ends a month before the record's own: for 202405 it runs from 202401 to 202404.
    // The month being computed is added by the pass itself and would otherwise count twice.
    q.ParamByName(QStringLiteral("Obdobi1")).setInteger(obdobi / 100 * 100 + 1);
    q.ParamByName(QStringLiteral("Obdobi2")).setInteger(obdobi - 1);
    q.ExecQuery();
    if (q.Eof()) return;
    auto kc = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsCurrency(); };
    // Filled by position, so this order must follow the fields of SouctyRoku.
    s = {kc("ODPRAC_HOD"), kc("ZPZ"), kc("ZPS"), kc("DOVOLDNY"), kc("DOVOLDNYP"), kc("DOVOLHOD"), kc("DOVOLHODP")};
}

} // namespace

PodkladyMzdy NactiPodkladyMzdy(db::Transaction& tr, const ZaznamMzdy& z, const TM001Rec& parametry,
                               TabulkaZakonnychHodnot& zakonne, bool prohlizeni)
{
    PodkladyMzdy d;
    d.hodnoty = parametry;
    // The period's values are written over the general parameters, and the names of those not
    // found are returned; Spocti decides which of them stop the pass.
    d.chybiHodnoty = zakonne.Napln(z.Obdobi, d.hodnoty);
    nactiDriveVRoce(tr, z.CPracov, z.Obdobi, d.drive);
    // A browsed record needs just the values and the year's sums, because Spocti returns before it
    // uses the rest.
    if (prohlizeni) return d;
    nactiKmen(tr, z.CPracov, d);
    // The settlement is read only in the month set by MesRV and belongs to the year before: with
    // MesRV 3, the record of 202403 takes the one of 2023.
    if (z.Obdobi % 100 == d.hodnoty.MesRV) d.rocniZuctovani = NactiRocniZuctovani(tr, z.CPracov, z.Obdobi / 100 - 1);
    for (int jiny : {z.CPracovX, z.CPracovXX}) {
        // Zero means no other employment, and a number given twice is read once. An employment
        // without a record in the period gets no entry, which dan() skips.
        if (jiny == 0 || d.jinePomery.count(jiny)) continue;
        db::Query q(tr, QStringLiteral("select HrMzda,DrPracPom\n  from M030\n where CPracov = :CPracov\n"
                                       "   and Obdobi  = :Obdobi1"));
        q.ParamByName(QStringLiteral("CPracov")).setInteger(jiny);
        q.ParamByName(QStringLiteral("Obdobi1")).setInteger(z.Obdobi);
        q.ExecQuery();
        if (!q.Eof())
            d.jinePomery[jiny] = {q.FieldByName(QStringLiteral("HRMZDA")).AsCurrency(),
                                  q.FieldByName(QStringLiteral("DRPRACPOM")).AsInteger()};
    }
    // Must follow the filling of d.hodnoty, which the tax bands are built with.
    d.pasmaDane = PasmaDaneObdobi(tr, z.Obdobi, d.hodnoty);
    return d;
}

// Keeps a pointer to the transaction, so the transaction must outlive this object. A table of
// statutory values passed in is shared, for example by many wages computed in a row; without one
// the object makes its own.
VypocetMzdy::VypocetMzdy(db::Transaction& tr, const TM001Rec& parametry, TDotazyUkonu& dotazy,
                         std::shared_ptr<TabulkaZakonnychHodnot> zakonne)
    : tr_(&tr), par_(parametry), h_(parametry), dotazy_(dotazy),
      zakonne_(zakonne ? std::move(zakonne) : std::make_shared<TabulkaZakonnychHodnot>(tr))
{
}

bool VypocetMzdy::PrepocetMzdy(const QString& pole)
{
    // The object can also be built without a transaction; its caller then has to read the data and
    // call Spocti directly.
    if (!tr_) throw std::logic_error("a wage pass without a database is given what it reads");
    return Spocti(NactiPodkladyMzdy(*tr_, zaznam, par_, *zakonne_, !upravuje), pole);
}

void VypocetMzdy::PrepocetOsobniho(int dny)
{
    // Tested before the read, so a browsed record or a count of zero days costs no query.
    if (!upravuje || dny <= 0) return;
    if (!tr_) throw std::logic_error("a wage pass without a database is given what it reads");
    PrepocetOsobniho(dny, NactiPodkladyMzdy(*tr_, zaznam, par_, *zakonne_));
}
