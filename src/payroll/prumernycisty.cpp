#include "payroll/prumernycisty.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/danmzdy.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace PrumernyCisty {

namespace {

bool archivObsahuje(db::Transaction& tr, int cpracov, int obdobi)
{
    db::Query q(tr, QStringLiteral("select count(*) as POCET from MA20 where OBDOBIA = :OBDOBIA and CPRACOV = :CPRACOV"));
    q.ParamByName(QStringLiteral("OBDOBIA")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("CPRACOV")).setInteger(cpracov);
    q.ExecQuery();
    return !q.Eof() && q.FieldByName(QStringLiteral("POCET")).AsInteger() > 0;
}

Currency mensi(Currency a, Currency b) { return a < b ? a : b; }

}   // namespace

Soucty NactiSoucty(db::Transaction& tr, int cpracov, int obdobi1, int obdobi2, int obdobiMzdy)
{
    const bool archiv = obdobi2 < obdobiMzdy && archivObsahuje(tr, cpracov, obdobi2);
    QString sql = QStringLiteral(
        "select count(*) as MZDY, max(B.Prijmeni) as Prijmeni, max(B.Jmeno) as Jmeno, max(B.Stred) as Stred,\n"
        "       max(B.Uvazek) as Uvazek, max(B.DetiSleva) as DetiSleva, max(B.ZSD) as ZSD, max(B.Invalidita) as Invalidita,\n"
        "       max(B.StudentD) as StudentD, sum(A.HrMzda) as HrMzda, sum(A.CiMzda) as CiMzda,\n"
        "       sum(coalesce(A.Odprac_Hod, 0) + coalesce(A.Presc_Hod, 0)) as Odprac_Hod,\n"
        "       sum(coalesce(A.OdpracKc, 0) + coalesce(A.PrescKc, 0) + coalesce(A.PriplCKc, 0) + coalesce(A.OdmenyKc, 0)\n"
        "           + coalesce(A.OdmenyMim, 0) + coalesce(A.Osobni, 0) + coalesce(A.UzKc, 0)) as HrMzdaBezN,\n"
        "       sum(A.OdpocPol) as OdpocPol\n"
        "  from M030 A left join %1 B on B.CPracov = A.CPracov%2\n"
        " where A.Obdobi >= :Obdobi1 and A.Obdobi <= :Obdobi2 and A.CPracov = :CPracov");
    sql = sql.arg(archiv ? QStringLiteral("MA20") : QStringLiteral("M020"), archiv ? QStringLiteral(" and B.ObdobiA = :ObdobiA") : QString());
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("Obdobi1")).setInteger(obdobi1);
    q.ParamByName(QStringLiteral("Obdobi2")).setInteger(obdobi2);
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    if (archiv) q.ParamByName(QStringLiteral("ObdobiA")).setInteger(obdobi2);
    q.ExecQuery();
    Soucty s;
    if (q.Eof()) return s;
    auto t = [&](const char* n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed(); };
    auto c = [&](const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); };
    s.mzdy = q.FieldByName(QStringLiteral("MZDY")).AsInteger();
    s.prijmeni = t("PRIJMENI");
    s.jmeno = t("JMENO");
    s.stred = t("STRED");
    s.zsd = t("ZSD");
    s.studentD = t("STUDENTD");
    s.invalidita = t("INVALIDITA");
    s.uvazek = c("UVAZEK");
    s.detiSleva = c("DETISLEVA");
    s.hrMzda = c("HRMZDA");
    s.ciMzda = c("CIMZDA");
    s.odpracHod = c("ODPRAC_HOD");
    s.hrMzdaBezN = c("HRMZDABEZN");
    s.odpocPol = c("ODPOCPOL");
    return s;
}

Currency SazbaSocialniFirmy(int obdobi)
{
    // the employer's sickness insurance went from 2.3 to 2.1 per cent in July 2019
    return obdobi < 201907 ? Currency::fromInt(25) : Currency::mulDiv(Currency::fromInt(248), 1, 10);
}

Currency ZakladZalohy(Currency zaklad, int obdobi)
{
    if (obdobi >= 202101 || zaklad <= Currency::fromInt(100)) return mzdy::NahoruNaKoruny(zaklad);
    return mzdy::NahoruPodil(zaklad, 1, 100) * 100;
}

Prumer Vypocti(const Soucty& s, Currency korekce, int obdobi1, const Sazby& sazby, const TM001Rec& hodnoty,
               const std::vector<PasmoDane>& pasma)
{
    Prumer p;
    p.korekce = korekce;
    p.hrMzdaKor = s.hrMzdaBezN + korekce;
    const Currency h = s.odpracHod == Currency() ? Currency::fromInt(1) : s.odpracHod;
    p.hrMzdaHod = mzdy::Zaokrouhli(p.hrMzdaKor / h, 2);
    // the month of 21.74 days of the hours a day, from the exact hourly figure
    const Currency mesic = Currency::mulDiv(p.hrMzdaKor * s.uvazek, 2174, 100) / h;
    p.hrMzdaPrum = mzdy::Zaokrouhli(mesic + Currency::mulDiv(Currency::fromInt(99), 1, 100), 0);
    p.soc = mzdy::NahoruOdSetiny(mzdy::Procento(p.hrMzdaPrum, sazby.socialniZam));
    p.zdrav = mzdy::NahoruOdSetiny(mzdy::Procento(p.hrMzdaPrum, sazby.zdravotniZam));
    // until 2020 the tax base was the gross wage raised by the employer's premiums
    p.pojFirProc = sazby.zdravotniFirma + SazbaSocialniFirmy(obdobi1);
    if (obdobi1 <= 202012) p.pojFirmaX = mzdy::Zaokrouhli(mzdy::Procento(p.hrMzdaPrum, p.pojFirProc), 2);
    p.danZaklad = p.hrMzdaPrum + p.pojFirmaX;
    p.danZakladU = ZakladZalohy(p.danZaklad - s.odpocPol, obdobi1);
    p.zalohaDanX = p.danZakladU < Currency() ? Currency() : ZalohaDaneKc(pasma, p.danZakladU);
    p.zsdKc = s.zsd == QLatin1String("A") ? hodnoty.SlevaPoplatnikMes : Currency();
    p.sdKc = s.studentD == QLatin1String("A") ? hodnoty.SlevaStudentMes : Currency();
    p.invalKc = s.invalidita == QLatin1String("1") ? hodnoty.SlevaInv12Mes
                : s.invalidita == QLatin1String("2") ? hodnoty.SlevaInv3Mes
                : s.invalidita == QLatin1String("3") ? hodnoty.SlevaZTPPMes : Currency();
    p.sDan = mensi(p.zalohaDanX, p.zsdKc + p.sdKc + p.invalKc);
    p.zalohaDanY = p.zalohaDanX - p.sDan;
    p.sleva = mensi(p.zalohaDanY, s.detiSleva);
    p.zalohaDanZ = p.zalohaDanY - p.sleva;
    p.ciMzdaPrum = p.hrMzdaPrum - p.soc - p.zdrav - p.zalohaDanZ;
    return p;
}

void NaplnRadek(int cpracov, const Soucty& s, const Prumer& p, const QString& korText, MemTable& radky)
{
    radky.Close();
    radky.clearFields();
    radky.addField(QStringLiteral("CPRACOV"), MemFieldType::Integer);
    radky.addField(QStringLiteral("JMENPRAC"), MemFieldType::String, 80);
    radky.addField(QStringLiteral("STRED"), MemFieldType::String, 4);
    radky.addField(QStringLiteral("KORTEXT"), MemFieldType::String, 80);
    const std::pair<const char*, Currency> castky[] = {
        {"UVAZEK", s.uvazek}, {"HRMZDA", s.hrMzda}, {"CIMZDA", s.ciMzda}, {"ODPRAC_HOD", s.odpracHod},
        {"HRMZDABEZN", s.hrMzdaBezN}, {"ODPOCPOL", s.odpocPol}, {"DETISLEVA", s.detiSleva}, {"KOREKCE", p.korekce},
        {"HRMZDAKOR", p.hrMzdaKor}, {"HRMZDAHOD", p.hrMzdaHod}, {"HRMZDAPRUM", p.hrMzdaPrum}, {"SOC", p.soc},
        {"ZDRAV", p.zdrav}, {"POJFIRMAX", p.pojFirmaX}, {"POJFIRPROC", p.pojFirProc}, {"DANZAKLAD", p.danZaklad},
        {"DANZAKLADU", p.danZakladU}, {"ZALOHADANX", p.zalohaDanX}, {"ZSDKC", p.zsdKc}, {"SDKC", p.sdKc},
        {"INVALKC", p.invalKc}, {"SDAN", p.sDan}, {"ZALOHADANY", p.zalohaDanY}, {"SLEVA", p.sleva},
        {"ZALOHADANZ", p.zalohaDanZ}, {"CIMZDAPRUM", p.ciMzdaPrum},
    };
    for (const auto& [n, c] : castky) radky.addField(QLatin1String(n), MemFieldType::Currency);
    radky.Open();
    radky.Append();
    radky.FieldByName(QStringLiteral("CPRACOV")).setAsInteger(cpracov);
    radky.FieldByName(QStringLiteral("JMENPRAC")).setAsString(s.prijmeni + QLatin1Char(' ') + s.jmeno);
    radky.FieldByName(QStringLiteral("STRED")).setAsString(s.stred);
    radky.FieldByName(QStringLiteral("KORTEXT")).setAsString(korText);
    for (const auto& [n, c] : castky) radky.FieldByName(QLatin1String(n)).setAsCurrency(c);
    radky.Post();
    NastavFormatyPoli(radky);
    radky.First();
}

TVysledekUkonu Uloz(db::Database& data, int cpracov, Currency prumer)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM01.TiskPotvrzeniZam");
    u.tabulkaChyby = QStringLiteral("M020");
    u.kliceChyby = [cpracov] { return QString::number(cpracov); };
    u.zprava = QString::fromUtf8("Při zápisu průměrné mzdy došlo k chybě !");
    u.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("update M020 set ONZ_PRUMCM = :ONZ_PRUMCM where CPracov = :CPracov"));
        q.ParamByName(QStringLiteral("ONZ_PRUMCM")).setCurrency(prumer);
        q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
        q.ExecQuery();
    };
    db::Transaction rok(data);
    TProvadecUkonu provadec(rok);
    return provadec.Proved(u, QStringLiteral("M020"), QString::number(cpracov));
}

}   // namespace PrumernyCisty
