/*
 * Turns monthly wage records into numbered ledger lines, stores them in M078 under a workstation
 * number and reads them back summed for the cards. PostavListy builds the ledger: NactiPraci reads
 * the records, RadekZeMzdy computes the lines of each, and ZapisRadky writes them and gathers each
 * employee's course of the year. Souhrn and NactiKarty only read M078, so the ledger must be built
 * for the same `cu` before them. The line numbers link all the steps: index in RadekPrace::r,
 * column Radek in M078 and key into MS02.
 */
#include "payroll/mzdovelisty.h"
#include <QStringList>
#include "books/provadecukonu.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"

namespace MzdoveListy {

namespace {

// The wage record's columns the lines are made of.
const QStringList& sloupceMzdy()
{
    // DotazPrace selects exactly these columns of the wage record, so a column that RadekZeMzdy is
    // to read from M030 must be listed here. The list is built once, on first use.
    static const QStringList s = [] {
        QStringList l = {"OdpracDny", "DovolDny",   "NeplacVolno", "VolneDny",  "DnuMD",      "DnuNS",     "DnuVS",
                         "OCRDny",    "NahrDny",    "PrekDny",     "SvatkyDny", "Odprac_Hod", "Presc_Hod", "OdpracKc",
                         "PrescKc",   "PriplCKc",   "OdmenyKc",    "OdmenyMim", "Osobni",     "DovolKc",   "NahrKc",
                         "PrekKc",    "SvatkyKc",   "OdstupKc",    "ZPZ",       "PojZdrPrac", "ZPS",       "PojSoc",
                         "ZaklSlDan", "ZakladDane", "OdpocPol",    "HrMzda",    "ZalohaDan",  "SlevaDan",  "SolDan",
                         "KorDP",     "VyrDan",     "NeschopKc",   "OpravaNem", "OCRKc",      "NedanPrijmy", "KorZP",
                         "KorSP",     "CPracovX",   "DanX",        "OstP1",     "OstP2",      "DovolDnyP", "JPN",
                         "NahrDny0",  "NahrDny1",   "NahrHod0",    "NahrHod1",  "NahrNemKc",  "OprNahr",   "NemPojSocDny",
                         "NahrDnyX",  "Doplatek",   "DoplSpor",    "SrazDan",   "PrispZam",   "ZivZam",    "CiMzda",
                         "Acko",      "PrekHod",    "StrPausal",   "DovolHod",  "DovolHodP",  "OdmenyMim1", "Obdobi",
                         "CPracov"};
        for (int i = 1; i <= 10; ++i) l << QStringLiteral("Uz%1").arg(i) << QStringLiteral("Srazka%1").arg(i);
        return l;
    }();
    return s;
}

// The tax lines R27 to R29: the advance less the credit when it is not
// negative, otherwise the credit used up to the advance and the rest a bonus.
void radkyDane(RadekPrace& r, Currency zaloha, Currency sleva, Currency solDan, Currency korDP)
{
    // With an advance of 3000 and a credit of 2570 (solDan and korDP zero), R27 is 430, R28 2570
    // and R29 zero. With an advance of 2000, R27 is zero, R28 2000 and R29 570. solDan is added
    // before the sign is tested, so it can decide the branch.
    const Currency t = zaloha - sleva + solDan;
    if (t >= Currency()) {
        r.r[27] = korDP + t;
        r.r[28] = sleva;
        r.r[29] = Currency();
    } else {
        r.r[27] = korDP;
        r.r[28] = zaloha + solDan;
        r.r[29] = -t;
    }
}

// R26: the tax base after the deductions, or, when they exceed it, the gross
// wage with the employer's insurance, in whole crowns.
Currency zakladPoOdpoctech(Currency zaklad, Currency odpocet, Currency hrMzda, const Sazby& s)
{
    const Currency z = zaklad - odpocet;
    if (z >= Currency()) return z;
    // The rates are percentages, and raw() carries the Currency scale, hence the division by 100 *
    // Scale. Rates adding up to 33.8 turn a gross wage of 10 000 into 13 380. The full base
    // matters here no more, only the wage.
    return Zaokrouhli(0, hrMzda + Currency::mulDiv(hrMzda, (s.zp2 + s.sazbaSocFir).raw(), 100 * Currency::Scale));
}

// R37: the super-gross addition of the tax base, or the insurance estimated
// from the gross wage (34 %, from July 2019 33.8 %) rounded up from a hundredth.
Currency prirazka(const db::Query& q, int obdobi, Currency hrMzda, Currency zaklad)
{
    // The exact difference is taken only when CPRACOVX is zero and DANX is "N"; every other record
    // gets the estimate below.
    if (q.FieldByName(QStringLiteral("CPRACOVX")).AsInteger() == 0 && q.FieldByName(QStringLiteral("DANX")).AsString().trimmed() == QLatin1String("N"))
        return zaklad - hrMzda - q.FieldByName(QStringLiteral("OSTP1")).AsCurrency() - q.FieldByName(QStringLiteral("OSTP2")).AsCurrency();
    // The rate is in thousandths: a gross wage of 10 000 gives 3400 for 201906 and 3380 for
    // 201907.
    const Currency odhad = Currency::mulDiv(hrMzda, obdobi < 201907 ? 340 : 338, 1000);
    return Zaokrouhli(0, odhad + Currency::fromRaw(4900));
}

}   // namespace

// Copies the values TM001 holds at the moment of the call, so the payroll parameters must be
// loaded first. The order of the two must match the fields of Sazby.
Sazby SazbyParametru()
{
    return {TM001.ZP2, TM001.SazbaSocFir};
}

// Reads the query's current row and does not move it; the caller steps through the rows. The names
// ending in P are DotazPrace's aliases for the employee record, apart from DOVOLDNYP and
// DOVOLHODP, which are wage columns. A line number not set here stays zero, and ZapisRadky then
// writes no row for it.
RadekPrace RadekZeMzdy(const db::Query& q, const Sazby& s)
{
    auto k = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); };
    RadekPrace r;
    r.cPracov = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
    r.obdobi = q.FieldByName(QStringLiteral("OBDOBI")).AsInteger();
    r.mes = r.obdobi % 100;
    r.jmenPrac = (q.FieldByName(QStringLiteral("PRIJMENIP")).AsString().trimmed() + QLatin1Char(' ') +
                  q.FieldByName(QStringLiteral("JMENOP")).AsString().trimmed()).left(40);
    r.uvazek = k("UVAZEKP");
    r.drPracPom = q.FieldByName(QStringLiteral("DRPRACPOMP")).AsInteger();
    Currency uz, srazky;
    // The user items are kept one by one in `uz`, from index 0 for UZ1, and also summed into the
    // bonuses; the deductions are kept only as their sum, line R49.
    for (int i = 1; i <= 10; ++i) {
        r.uz[size_t(i - 1)] = q.FieldByName(QStringLiteral("UZ%1").arg(i)).AsCurrency();
        uz += r.uz[size_t(i - 1)];
        srazky += q.FieldByName(QStringLiteral("SRAZKA%1").arg(i)).AsCurrency();
    }
    const Currency odmeny = k("ODMENYKC") + k("ODMENYMIM") + k("OSOBNI") + uz;
    const Currency hrMzda = k("HRMZDA"), zaklad = k("ZAKLADDANE");
    auto& R = r.r;
    R[1] = k("ODPRACDNY"), R[2] = k("DOVOLDNY"), R[3] = k("NEPLACVOLNO"), R[4] = k("VOLNEDNY");
    R[5] = k("DNUMD") + k("DNUNS") + k("DNUVS"), R[6] = k("OCRDNY"), R[7] = k("NAHRDNY"), R[8] = k("PREKDNY");
    R[9] = k("SVATKYDNY"), R[10] = k("ODPRAC_HOD"), R[11] = k("PRESC_HOD"), R[12] = k("ODPRACKC"), R[13] = k("PRESCKC");
    R[14] = k("PRIPLCKC"), R[15] = odmeny, R[16] = k("DOVOLKC"), R[17] = k("NAHRKC"), R[18] = k("PREKKC");
    R[19] = k("SVATKYKC"), R[20] = k("ODSTUPKC"), R[21] = k("ZPZ"), R[22] = k("POJZDRPRAC"), R[23] = k("ZPS");
    R[24] = k("POJSOC"), R[25] = k("ZAKLSLDAN"), R[26] = zakladPoOdpoctech(zaklad, k("ODPOCPOL"), hrMzda, s);
    // Sets R27, R28 and R29 together, since all three depend on the sign of one difference.
    radkyDane(r, k("ZALOHADAN"), k("SLEVADAN"), k("SOLDAN"), k("KORDP"));
    R[30] = k("VYRDAN"), R[31] = k("NESCHOPKC") + k("OPRAVANEM"), R[32] = k("OCRKC"), R[33] = k("NEDANPRIJMY");
    R[34] = k("KORZP"), R[35] = k("KORSP"), R[36] = k("KORDP"), R[37] = prirazka(q, r.obdobi, hrMzda, zaklad);
    R[38] = k("DOVOLDNYP");
    // R61 and then R39 add up lines filled above, so they must stay below those assignments. With
    // R12 20 000, R13 500, R14 300 and bonuses of 1000, R61 is 21 800; R39 adds R16 to R19 to
    // that.
    R[61] = R[12] + R[13] + R[14] + odmeny;
    R[39] = R[61] + R[16] + R[17] + R[18] + R[19];
    // The severance of R20 enters the total R39 only for records marked "A" in JPN.
    if (q.FieldByName(QStringLiteral("JPN")).AsString().trimmed() == QLatin1String("A")) R[39] += R[20];
    R[40] = k("NAHRDNY0") + k("NAHRDNY1"), R[41] = k("NAHRHOD0") + k("NAHRHOD1"), R[42] = k("NAHRNEMKC") + k("OPRNAHR");
    R[43] = k("NEMPOJSOCDNY"), R[44] = k("NAHRDNYX"), R[49] = srazky;
    if (q.FieldByName(QStringLiteral("DOPLSPOR")).AsString().trimmed() == QLatin1String("A")) R[50] = k("DOPLATEK");
    // STZAL comes from M052, not from the wage record. R71 further on holds the whole credit,
    // while R28 may hold only the part used up to the advance.
    R[51] = k("SRAZDAN"), R[55] = k("PRISPZAM"), R[56] = k("ZIVZAM"), R[58] = k("STZAL"), R[59] = hrMzda;
    R[60] = k("CIMZDA"), R[70] = k("ACKO"), R[71] = k("SLEVADAN"), R[72] = k("PREKHOD"), R[73] = k("OSTP1") + k("OSTP2");
    R[74] = k("SOLDAN"), R[75] = k("STRPAUSAL"), R[76] = k("DOVOLHOD"), R[77] = k("DOVOLHODP"), R[90] = k("ODMENYMIM");
    R[91] = k("ODMENYMIM1");
    return r;
}

// The left joins keep a wage record even when M020 or M052 has no match. Both period limits are
// included. The text has no order by, so callers must not count on the order of the rows.
QString DotazPrace(bool jeden)
{
    QStringList sloupce;
    for (const QString& c : sloupceMzdy()) sloupce << QStringLiteral("B.") + c;
    QString sql = QStringLiteral("select ") + sloupce.join(QStringLiteral(", ")) +
                  QStringLiteral(",\n  A.Prijmeni as PrijmeniP, A.Jmeno as JmenoP, A.Uvazek as UvazekP, A.DrPracPom as DrPracPomP,"
                                 " C.StZal\n"
                                 "  from M030 B left join M020 A on A.CPracov = B.CPracov\n"
                                 "              left join M052 C on C.CPracov = B.CPracov and C.Obdobi = B.Obdobi\n"
                                 " where B.Obdobi >= :Obdobi1 and B.Obdobi <= :Obdobi2\n");
    if (jeden) sql += QStringLiteral("   and B.CPracov = :CPracov\n");
    return sql;
}

std::vector<RadekPrace> NactiPraci(db::Transaction& t, int obdobi1, int obdobi2, int cPracov, const Sazby& s)
{
    db::Query q(t, DotazPrace(cPracov > 0));
    q.ParamByName(QStringLiteral("Obdobi1")).setInteger(obdobi1);
    q.ParamByName(QStringLiteral("Obdobi2")).setInteger(obdobi2);
    // The parameter is in the statement only under this same condition; the two tests must change
    // together.
    if (cPracov > 0) q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ExecQuery();
    std::vector<RadekPrace> prace;
    for (; !q.Eof(); q.Next()) prace.push_back(RadekZeMzdy(q, s));
    q.Close();
    return prace;
}

// Only adds rows: a month's line is a row of its own, and DotazSouhrnu later merges the months of
// an employee. Calling it twice for the same records without `vymaz` therefore doubles the
// amounts.
void ZapisRadky(db::Transaction& t, const std::vector<RadekPrace>& prace, bool vymaz, int cu, Prubehy& prubehy)
{
    if (vymaz) {
        // The delete is limited to `cu`, so the ledgers of other workstations stay in the table.
        db::Query d(t, QStringLiteral("delete from M078\n where CU = :CU"));
        d.ParamByName(QStringLiteral("CU")).setInteger(cu);
        d.ExecQuery();
        prubehy.clear();
    }
    db::Query q(t, QStringLiteral("insert into M078 (CPracov,Radek,M1,M2,M3,M4,M5,M6,M7,M8,M9,M10,M11,M12,CU)\n"
                                  "  values (:CPracov,:Radek,:M1,:M2,:M3,:M4,:M5,:M6,:M7,:M8,:M9,:M10,:M11,:M12,:CU)"));
    q.prepare();
    // the parameters in the statement's order: CPracov, Radek, M1 … M12, CU
    for (const RadekPrace& r : prace) {
        const int m = r.mes;
        // The whole record is left out, from the rows and from the course of the year alike; this
        // also keeps the month a valid index of the arrays below.
        if (m < 1 || m > 12) continue;   // not a month of a year: no column holds it
        for (int n = 1; n <= PocetRadku; ++n) {
            if (r.r[size_t(n)] == Currency()) continue;
            q.param(0).setInteger(r.cPracov);
            q.param(1).setInteger(n);
            // M1 is parameter 2 and M12 parameter 13, which leaves 14 for CU. All twelve are set
            // for every row, so no amount remains from the row before, and the other months get
            // zero rather than null, which would make the total M0 null. R12 of 25 000 in March
            // gives a row with Radek 12 and M3 25 000.
            for (int i = 1; i <= 12; ++i) q.param(1 + i).setCurrency(i == m ? r.r[size_t(n)] : Currency());
            q.param(14).setInteger(cu);
            q.ExecQuery();
        }
        // The first record of an employee creates an empty course. Amounts add up when a month has
        // more records, while the employment kind is that of the last one.
        PrubehRoku& p = prubehy[r.cPracov];
        const auto& R = r.r;
        p.drPracPom[size_t(m)] = r.drPracPom;
        // The days are lines R1 to R9 with R40 and R43; R10 and R11 are hours and stay out.
        Currency dny = R[40] + R[43];
        for (int n = 1; n <= 9; ++n) dny += R[size_t(n)];
        p.celkDny[size_t(m)] += dny;
        p.solDan[size_t(m)] += R[74];
        p.slevaDan[size_t(m)] += R[25];
        p.kc[size_t(m)] += R[51];
        // The gross wage counts here only for a record with no amount in R51; a record that has
        // one adds to `kc` instead.
        if (R[59] != Currency() && R[51] == Currency()) p.kcD[size_t(m)] += R[59];
    }
}

// Reading, deleting and writing share the transaction of one piece of work. The courses are filled
// while it runs, so the caller should use them only when the result says it was done. The lambda
// refers to local variables, which is fine because Proved is called before they go out of scope.
TVysledekUkonu PostavListy(db::Database& data, int obdobi1, int obdobi2, int cPracov, int cu, const Sazby& s, Prubehy* prubehy)
{
    Prubehy vlastni;
    // A caller who does not want the courses passes null, and they are gathered into a local map
    // and dropped.
    Prubehy& p = prubehy ? *prubehy : vlastni;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM01.MzdList1");
    u.tabulkaChyby = QStringLiteral("M078");
    u.kliceChyby = [cu] { return QString::number(cu); };
    u.zprava = QString::fromUtf8("Mzdové listy se nepodařilo sestavit !");
    u.prace = [&](TTransakceKnihy& t) { ZapisRadky(t.rok, NactiPraci(t.rok, obdobi1, obdobi2, cPracov, s), true, cu, p); };
    db::Transaction rok(data);
    TProvadecUkonu provadec(rok);
    return provadec.Proved(u, QStringLiteral("M078"));
}

// Grouping is by employee and line alone, so the descriptive columns need an aggregate; max simply
// picks the value, which is the same in all rows of the group. Rows of 25 000 in M3 and 26 000 in
// M4 of one line become a single row with M0 51 000.
QString DotazSouhrnu()
{
    QStringList mesice, soucet;
    for (int i = 1; i <= 12; ++i) {
        mesice << QStringLiteral("sum(A.M%1) as M%1").arg(i);
        soucet << QStringLiteral("A.M%1").arg(i);
    }
    return QStringLiteral("select A.CPracov, A.Radek, ") + mesice.join(QStringLiteral(", ")) + QStringLiteral(", sum(") +
           soucet.join(QLatin1Char('+')) +
           QStringLiteral(") as M0,\n"
                          "  max(B.Jmeno) as Jmeno, max(B.Prijmeni) as Prijmeni, max(B.Stred) as Stred, max(B.Anal) as Anal,"
                          " max(B.DrPracPom) as DrPracPom, max(C.Nazev) as NazevRadku, max(C.MJ) as Jednotka\n"
                          "  from M078 A left join M020 B on B.CPracov = A.CPracov\n"
                          "              left join MS02 C on C.Radek = A.Radek\n"
                          " where CU = :CU\n"
                          " group by 1,2\n"
                          " order by 1,2");
}

void Souhrn(db::Transaction& t, int cu, MemTable& radky)
{
    db::Query q(t, DotazSouhrnu());
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
    radky.Close();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
}

// Month digits 53 choose the feminine form and 03 the masculine. The digits are compared as text,
// and an empty birth number falls to the masculine form. Codes outside 1, 2, 4 and 5, an empty one
// included, give "nevím".
QString TextStavu(const QString& stav, const QString& rodCis)
{
    // a woman's birth number has 50 added to the month
    const bool zena = rodCis.trimmed().mid(2, 2) > QLatin1String("12");
    const QString k = stav.trimmed();
    if (k == QLatin1String("1")) return zena ? QString::fromUtf8("Svobodná") : QString::fromUtf8("Svobodný");
    if (k == QLatin1String("2")) return zena ? QString::fromUtf8("Vdaná") : QString::fromUtf8("Ženatý");
    if (k == QLatin1String("4")) return zena ? QString::fromUtf8("Rozvedená") : QString::fromUtf8("Rozvedený");
    if (k == QLatin1String("5")) return zena ? QStringLiteral("Vdova") : QStringLiteral("Vdovec");
    return QString::fromUtf8("nevím");
}

void NactiKarty(db::Transaction& t, int cu, const TiskMezd::VyberPracovniku& vyber, bool podleJmena, MemTable& pracovnici,
                MemTable& radky)
{
    // The empty StavText is selected only so that the memory table has a column of 20 characters
    // for the loop below to fill. The exists condition ties the cards to ledger rows of this `cu`,
    // so before the ledger is built the list is empty.
    QString sql = QStringLiteral(
        "select A.CPracov, (trim(A.Prijmeni) || ' ' || trim(A.Jmeno)) as JmenPrac, A.RodCis, A.DatNar, A.DatNast, A.DatUkon,"
        " A.Stred, A.Uvazek, B.Zkratka, A.Stav, cast('' as varchar(20)) as StavText\n"
        "  from M020 A left join MC06 B on B.PPVDR = A.DrPracPom\n"
        " where exists (select 1 from M078 L where L.CU = :CU and L.CPracov = A.CPracov)\n");
    sql += TiskMezd::PodminkaVyberu(vyber);
    sql += podleJmena ? QStringLiteral(" order by A.Prijmeni, A.Jmeno, A.CPracov") : QStringLiteral(" order by A.CPracov");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    TiskMezd::VazVyber(q, vyber);
    q.ExecQuery();
    pracovnici.Close();
    NaplnZDotazu(pracovnici, q);
    NastavFormatyPoli(pracovnici);
    // The status text depends on both the code and the birth number, so it is worked out here, row
    // by row in memory; the database is not changed.
    for (pracovnici.First(); !pracovnici.Eof(); pracovnici.Next()) {
        pracovnici.Edit();
        pracovnici.FieldByName(QStringLiteral("STAVTEXT"))
            .setAsString(TextStavu(pracovnici.FieldByName(QStringLiteral("STAV")).AsString(), pracovnici.FieldByName(QStringLiteral("RODCIS")).AsString()));
        pracovnici.Post();
    }
    pracovnici.First();
    // Souhrn knows nothing of the selection: `radky` holds the lines of every employee in this
    // workstation's ledger, not just of those in `pracovnici`.
    Souhrn(t, cu, radky);
    for (radky.First(); !radky.Eof();) {
        // After a delete the next row becomes the current one, so the loop moves on only when
        // nothing was deleted; otherwise it would skip a row unchecked.
        if (radky.FieldByName(QStringLiteral("RADEK")).AsInteger() == 61) radky.Delete();
        else radky.Next();
    }
    radky.First();
}

}   // namespace MzdoveListy
