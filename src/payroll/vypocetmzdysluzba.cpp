/*
 * Builds, loads, writes and deletes the wage of one employee for one period, and prepares the
 * queries, checks and messages around it. For a new wage, ZalozMzdu reads the master row into the
 * calculator's context, fills the calculator's record from defaults, master values, deductions and
 * absences, and then lets the calculator recompute it; NactiMzdu starts from the stored row
 * instead. The context and record inside VypocetMzdy are the shared state, so the context has to
 * be loaded before the steps that compute from it. Zapis and Zrus change the stored row first,
 * because the yearly holiday totals are summed from the table afterwards. Periods are integers of
 * the form year times 100 plus month, so 202103 is March 2021.
 */
#include "payroll/vypocetmzdysluzba.h"
#include <QDate>
#include <QStringList>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "payroll/vypocet/danmzdy.h"
#include "payroll/vypocet/prepocetmzdy.h"
#include "payroll/vypocet/souctyabsenci.h"
#include "payroll/vypocet/souctyporizeni.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "payroll/vypocet/zaznammzdy.h"
#include "payroll/zakonnehodnoty.h"
#include "platform/db/query.h"

namespace {

// For Czech message texts, whose literals hold UTF-8 bytes.
QString Tv(const char* t) { return QString::fromUtf8(t); }

// For plain ASCII names such as columns; accented text has to go through Tv, because each byte
// becomes one character here.
QString S(const char* t) { return QString::fromLatin1(t); }

// Text of a column of the open query, empty for a null or a missing column.
QString text(const db::Query& q, const char* sloupec)
{
    // Fixed-width CHAR columns come back padded with blanks, so the trim is what lets callers
    // compare the result with one-letter flags.
    const int i = q.fieldIndex(S(sloupec));
    return i < 0 || q.field(i).isNull() ? QString() : q.field(i).AsString().trimmed();
}
// Zero for a null or missing column, so a caller cannot tell an empty column from a stored zero. A
// sum over no rows, which SQL returns as null, therefore reads as 0.
Currency castka(const db::Query& q, const char* sloupec)
{
    const int i = q.fieldIndex(S(sloupec));
    return i < 0 || q.field(i).isNull() ? Currency() : q.field(i).AsCurrency();
}
// Goes through the text form, so a code kept in a character column works as well as an integer
// one. Text that is not a whole number gives 0.
int cislo(const db::Query& q, const char* sloupec)
{
    bool ok = false;
    const int n = text(q, sloupec).toInt(&ok);
    return ok ? n : 0;
}
// A null or missing column gives an invalid QDate; callers test isValid() before they calculate
// with it.
QDate datum(const db::Query& q, const char* sloupec)
{
    const int i = q.fieldIndex(S(sloupec));
    return i < 0 || q.field(i).isNull() ? QDate() : q.field(i).AsDate();
}

// The same-named columns of the query that hold a value into the record.
void kopirujZDotazu(const db::Query& q, ZaznamMzdy& z)
{
// The column list is expanded into one guarded assignment per field. A null or missing column
// leaves the field as it was, so the defaults set by novyZaznam survive a partly filled row.
#define M030_C(n, s) if (const int i = q.fieldIndex(QStringLiteral(s)); i >= 0 && !q.field(i).isNull()) z.n = q.field(i).AsCurrency();
// Text that does not parse as an integer is skipped rather than stored as 0, which keeps the
// earlier value.
#define M030_I(n, s) if (const int i = q.fieldIndex(QStringLiteral(s)); i >= 0 && !q.field(i).isNull()) { \
        bool ok = false; const int v = q.field(i).AsString().trimmed().toInt(&ok); if (ok) z.n = v; }
// Blank text counts as no value too: an "N" default is not overwritten by an empty column.
#define M030_T(n, s) if (const int i = q.fieldIndex(QStringLiteral(s)); i >= 0 && !q.field(i).isNull()) { \
        const QString v = q.field(i).AsString().trimmed(); if (!v.isEmpty()) z.n = v; }
    M030_SLOUPCE(M030_C, M030_I, M030_T)
#undef M030_C
#undef M030_I
#undef M030_T
}

// The defaults of a new record of the period.
ZaznamMzdy novyZaznam(int cPracov, int obdobi, const TM001Rec& par)
{
    // Amounts start at zero and texts empty; the assignments below cover the fields that need
    // another starting value.
    ZaznamMzdy z;
    z.CPracov = cPracov;
    z.Obdobi = obdobi;
    z.NahrProc = par.NahrProc;
    z.DanX = QStringLiteral("N");
    // Each deduction slot starts without a bank account; staleSrazky turns the flag to "A" for a
    // slot that gets one.
    for (QString* sr : {&z.Sr1, &z.Sr2, &z.Sr3, &z.Sr4, &z.Sr5, &z.Sr6, &z.Sr7, &z.Sr8, &z.Sr9, &z.Sr10})
        *sr = QStringLiteral("N");
    return z;
}

// One of the ten numbered deduction slots seen as a group, so that loops can replace ten copies of
// the same code. It owns nothing: the pointers lead into a ZaznamMzdy that must outlive it.
struct SlotSrazky {
    QString *druh, *sr, *baCislo, *baSmer, *varSym, *ks, *specS;
    Currency* srazka;
};
// Element 0 stands for the columns numbered 1, element 9 for those numbered 10. The macro pastes
// the number into the field names. The pointers belong to the record passed in, not to a later
// copy of it.
std::vector<SlotSrazky> sloty(ZaznamMzdy& z)
{
#define SLOT_SRAZKY(n) {&z.DruhSraz##n, &z.Sr##n, &z.Sr##n##BaCislo, &z.Sr##n##BaSmer, &z.Sr##n##VarSym, &z.Sr##n##KS, &z.Sr##n##SpecS, &z.Srazka##n}
    return {SLOT_SRAZKY(1), SLOT_SRAZKY(2), SLOT_SRAZKY(3), SLOT_SRAZKY(4), SLOT_SRAZKY(5), SLOT_SRAZKY(6), SLOT_SRAZKY(7), SLOT_SRAZKY(8), SLOT_SRAZKY(9), SLOT_SRAZKY(10)};
#undef SLOT_SRAZKY
}

// The employee's holiday totals of the year of `obdobi` (the list tells the
// wage flag from the month's row itself).
void dovolenaAMzda(db::Transaction& tr, int cPracov, int obdobi)
{
    // The whole year is summed again from the stored rows instead of adding a difference, so the
    // result is the same after a new wage, a correction or a deletion. For 202103 the range is
    // 202101 to 202112.
    const int rok = obdobi / 100;
    db::Query s(tr, QStringLiteral("select sum(DovolDny) as DNY, sum(DovolDnyP) as DNYP, sum(DovolHod) as HOD,"
                                   " sum(DovolHodP) as HODP from M030\n where CPracov = :CPracov\n"
                                   "   and Obdobi between :Obdobi1 and :Obdobi2"));
    s.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    s.ParamByName(QStringLiteral("Obdobi1")).setInteger(rok * 100 + 1);
    s.ParamByName(QStringLiteral("Obdobi2")).setInteger(rok * 100 + 12);
    s.ExecQuery();
    const Currency dny = castka(s, "DNY"), dnyP = castka(s, "DNYP"), hod = castka(s, "HOD"), hodP = castka(s, "HODP");
    s.Close();
    // Up to 2020 the master row keeps holidays taken and paid out in days; for later years it also
    // gets hours, and the paid-out part in hours alone.
    if (rok <= 2020) {
        db::Query u(tr, QStringLiteral("update M020 set DovCerp = :DovCerp, DovPropl = :DovPropl\n"
                                       " where CPracov = :CPracov"));
        u.ParamByName(QStringLiteral("DovCerp")).setCurrency(dny);
        u.ParamByName(QStringLiteral("DovPropl")).setCurrency(dnyP);
        u.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
        u.ExecQuery();
        return;
    }
    // the days taken never exceed what was left of the year before
    db::Query z(tr, QStringLiteral("select DovZustMR from M020 where CPracov = :CPracov"));
    z.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    z.ExecQuery();
    // A missing master row gives 0 here, and the update below then matches no row.
    const Currency zustMR = z.Eof() ? Currency() : castka(z, "DOVZUSTMR");
    z.Close();
    db::Query u(tr, QStringLiteral("update M020 set DovCerp = :DovCerp, DovCerpHod = :DovCerpHod,"
                                   " DovProplHod = :DovProplHod\n where CPracov = :CPracov"));
    // With 12 days taken and 5 left over, 5 is written, while the hours on the next lines go in
    // uncapped.
    u.ParamByName(QStringLiteral("DovCerp")).setCurrency(dny > zustMR ? zustMR : dny);
    u.ParamByName(QStringLiteral("DovCerpHod")).setCurrency(hod);
    u.ParamByName(QStringLiteral("DovProplHod")).setCurrency(hodP);
    u.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    u.ExecQuery();
}

// Adds one line to the history table. The text is cut to `delka` characters before it is bound, so
// a long name shortens the line. It runs in the caller's transaction and so disappears with it on
// a rollback.
void historie(db::Transaction& tr, int cPracov, int obdobi, const QString& textRadku, int cu, int delka = 200)
{
    db::Query h(tr, QStringLiteral("insert into M071 (CPracov, Obdobi, Text, CU)\n values (:CPracov, :Obdobi, :Text, :CU)"));
    h.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    h.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    h.ParamByName(QStringLiteral("Text")).setString(textRadku.left(delka));
    h.ParamByName(QStringLiteral("CU")).setInteger(cu);
    h.ExecQuery();
}

// Asks the Firebird system catalogue, so that an optional table can be tested before a statement
// naming it is prepared, which would fail without the table. Unquoted names are stored there in
// capitals, so the name has to be passed in capitals.
bool tabulkaExistuje(db::Transaction& tr, const QString& tabulka)
{
    db::Query q(tr, QStringLiteral("select count(*) as N from RDB$RELATIONS where RDB$RELATION_NAME = :Tabulka"));
    q.ParamByName(QStringLiteral("Tabulka")).setString(tabulka);
    q.ExecQuery();
    return !q.Eof() && q.FieldByName(QStringLiteral("N")).AsInteger() > 0;
}

// Month first and without a leading zero: 202103 becomes "3/2021".
QString obdobiTextem(int obdobi) { return QStringLiteral("%1/%2").arg(obdobi % 100).arg(obdobi / 100); }

}   // namespace

namespace VypocetMzdySluzba {

// Finds a field by its column name, ignoring case, and returns a pointer of the matching type with
// the other two null. The stored columns come from the shared list, the working fields are named
// by hand below it, and SR1NAZEV to SR10NAZEV lead to SrNazev[0] to [9]. The pointer leads into
// `z` and is valid only as long as that record.
TPoleMzdy PoleMzdy(ZaznamMzdy& z, const QString& sloupec)
{
    const QString n = sloupec.toUpper();
#define M030_C(f, s) if (n == QLatin1String(s)) return {&z.f, nullptr, nullptr};
#define M030_I(f, s) if (n == QLatin1String(s)) return {nullptr, &z.f, nullptr};
#define M030_T(f, s) if (n == QLatin1String(s)) return {nullptr, nullptr, &z.f};
    M030_SLOUPCE(M030_C, M030_I, M030_T)
    M030_C(DnyCelkem, "DNYCELKEM") M030_C(HodCelkem, "HODCELKEM") M030_C(KcCelkem, "KCCELKEM") M030_C(Fond, "FOND")
    M030_C(Rozdil, "ROZDIL") M030_C(NahrDnyCelkem, "NAHRDNYCELKEM") M030_C(NahrHodCelkem, "NAHRHODCELKEM")
    M030_C(UprZaklDane, "UPRZAKLDANE") M030_C(DanPSV, "DANPSV") M030_C(SlevaDanUpl, "SLEVADANUPL")
    M030_C(VyrDanPrepl, "VYRDANPREPL") M030_C(ChybiZP, "CHYBIZP")
    M030_I(PracDnu, "PRACDNU") M030_I(Volnych, "VOLNYCH") M030_I(Svatku, "SVATKU") M030_I(Dnu, "DNU")
#undef M030_C
#undef M030_I
#undef M030_T
    for (int k = 0; k < 10; ++k)
        if (n == QStringLiteral("SR%1NAZEV").arg(k + 1)) return {nullptr, nullptr, &z.SrNazev[k]};
    // An unknown name is not an error here; the caller has to check the result before using a
    // pointer.
    return {};
}

// The month before: 202103 gives 202102 and 202101 gives 202012. Plain subtraction would turn
// January into month 0.
int MesicPred(int obdobi)
{
    const int rok = obdobi / 100, mes = obdobi % 100;
    return mes <= 1 ? (rok - 1) * 100 + 12 : rok * 100 + mes - 1;
}

// Returns the parts of the employee list's query without running it: the select, the archive
// condition, the filter on active employees and the sort order.
TSeznamMezd Seznam(int obdobi, bool archiv, int zpusVyr, int trideni)
{
    TSeznamMezd s;
    // The archive table holds several periods, hence the additional ObdobiA condition below; the
    // live master table needs none.
    const QString tabulka = archiv ? QStringLiteral("MA20") : QStringLiteral("M020");
    // the period is a number of our own, never a typed text
    s.dotaz = QStringLiteral("select case when B.HrMzda is null then 'N' else 'A' end as Mzda, A.*, B.HrMzda, B.Obdobi,"
                             " C.Zkratka from %1 A left join M030 B on B.CPracov = A.CPracov and B.Obdobi = %2"
                             " left join MC06 C on C.PPVDR = B.DrPracPom")
                  .arg(tabulka)
                  .arg(obdobi);
    if (archiv) s.podminka = QStringLiteral("A.ObdobiA = %1").arg(obdobi);
    // The first day of the oldest month still of interest. For 202103 and a zpusVyr of 3 this is 1
    // January 2021; 1 or less keeps the month itself. A month of 0 is raised to 1 so that the date
    // stays valid.
    const QDate prvni = QDate(obdobi / 100, std::max(1, obdobi % 100), 1).addMonths(-std::max(0, zpusVyr - 1));
    // Someone who left on or after that day stays in the list. DrPracPom is compared with a quoted
    // literal, as text.
    s.stala = QStringLiteral("(((A.DatUkon is null) or (A.DatUkon >= '%1')) and (A.DrPracPom < '950'))")
                  .arg(prvni.toString(QStringLiteral("dd.MM.yyyy")));
    s.trideni = trideni == 1 ? QStringLiteral("A.Prijmeni, A.Jmeno") : QStringLiteral("A.CPracov");
    return s;
}

// Empty means accepted. The archive period must lie before the wage period and have a month from 1
// to 12: against 202101, 202012 passes, while 202101 and 202013 are refused.
QString KontrolaArchivu(int obdobiA, int obdobiMzdy)
{
    return obdobiA >= obdobiMzdy || obdobiA % 100 < 1 || obdobiA % 100 > 12 ? Tv("Chybně zadané období archivu !") : QString();
}

QString KontrolaDane(db::Transaction& tr, int obdobi, const TM001Rec& hodnoty)
{
    // the brackets the calculation itself takes: the year's table until
    // 2020, from 2021 the law's two rates of the dated values
    const Currency dan = VypZalDan(PasmaDaneObdobi(tr, obdobi, hodnoty), Currency::fromInt(20000));
    return dan.isZero() ? Tv(" Není naplněna tabulka daně z příjmu - nelze pokračovat") : QString();
}

// Both checks below ask this one question, so for the same employee and period exactly one of
// KontrolaNove and KontrolaOpravy returns a message.
bool MaMzdu(db::Transaction& tr, int cPracov, int obdobi)
{
    db::Query q(tr, QStringLiteral("select count(*) as N from M030 where CPracov = :CPracov and Obdobi = :Obdobi"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ExecQuery();
    return !q.Eof() && q.FieldByName(QStringLiteral("N")).AsInteger() > 0;
}

QString KontrolaNove(db::Transaction& tr, int cPracov, int obdobi)
{
    return MaMzdu(tr, cPracov, obdobi) ? Tv("Pracovník již má vypočtenou mzdu !\rProveďte opravu mzdy !") : QString();
}

QString KontrolaOpravy(db::Transaction& tr, int cPracov, int obdobi)
{
    return MaMzdu(tr, cPracov, obdobi)
               ? QString()
               : Tv("Pracovník ještě nemá vypočtenou mzdu !\rProveďte nový výpočet mzdy (F2) místo opravy !");
}

// A warning text only; an empty string means the averages are there. Nothing here stops the
// calculation.
QString VarovaniPrumeru(const TM001Rec& par)
{
    return par.PrumB == 0 ? Tv("Za minulé čtvrtletí dosud nebyly\rvypočteny pracovně-právní průměry !") : QString();
}

// Fills the calculator's context and the display texts from the master row and the month's
// calendar. Returns false when there is no such employee, in which case neither the context nor
// `info` has been touched. The wage record itself is left alone.
bool NactiPracovnika(db::Transaction& tr, int cPracov, int obdobi, const TKalendarMzdy& kal, VypocetMzdy& v,
                     TInfoMzdy& info)
{
    // Left joins, so an employee whose kind of employment or health insurer is missing from the
    // code tables is still found, just without the name.
    db::Query q(tr, QStringLiteral("select A.*, C.PPVDRT, D.Nazev as NAZEVZP from M020 A left join MC06 C on C.PPVDR ="
                                   " A.DrPracPom left join MC03 D on D.ZdravPoj = A.ZdravPoj\n where A.CPracov = :CPracov"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ExecQuery();
    if (q.Eof()) return false;
    KontextMzdy& k = v.kontext;
    k.uvazek = castka(q, "UVAZEK");
    k.mesMzda = castka(q, "MESMZDA");
    k.PrumHodSazba = castka(q, "PRUMPP");
    k.HodSazbPres = castka(q, "HODSAZBPRES");
    // Without a separate overtime rate the average hourly earnings serve as the rate; that average
    // may itself still be zero here and is then replaced below.
    if (k.HodSazbPres.isZero()) k.HodSazbPres = k.PrumHodSazba;
    k.HodSazba = castka(q, "HODSAZBA");
    k.DrPracPom = cislo(q, "DRPRACPOM");
    // The kinds 708 to 710 are marked as DPP; mzdaBezPorizeni skips the working days, the holidays
    // and most standing items for them.
    k.DPP = k.DrPracPom >= 708 && k.DrPracPom <= 710;
    k.VymZZP = cislo(q, "VYMZZP");
    k.DanProh = text(q, "DANPROH");
    k.DetiSl = castka(q, "DETISLEVA");
    k.Zachranar = text(q, "HZS");
    k.SlevaSP = text(q, "SLEVASP");
    k.SlevaSPDuvod = text(q, "SLEVASPDUVOD");
    k.OdboryTyp = cislo(q, "ODBORY");
    k.dnuCelkem = kal.dnuCelkem;
    k.pocetDnuMM = kal.pracDnuTP;
    k.pocetPracDnu = kal.pracDnu;
    k.pocetVolnychDnu = kal.volnych;
    k.pocetSvatku = kal.svatku;
    // no average earnings yet: the law pays the compensations at the probable earnings
    k.pravdepodobnyVydelek = false;
    if (k.PrumHodSazba.isZero()) {
        // The last argument is the month's hours: 8 hours a day over 22 days make 176.
        k.PrumHodSazba = PravdepodobnyVydelek(k.mesMzda, castka(q, "OSOBNI1"), k.HodSazba, k.uvazek * k.pocetDnuMM);
        // Marked as probable only when the estimate produced something; with no wage data at all
        // the average stays zero and the flag false.
        k.pravdepodobnyVydelek = !k.PrumHodSazba.isZero();
        // The column is tested again instead of the context field, because only the column tells
        // whether the employee has an overtime rate of their own.
        if (castka(q, "HODSAZBPRES").isZero()) k.HodSazbPres = k.PrumHodSazba;
    }
    // the days of the month the employee was employed
    const QDate prvni(obdobi / 100, obdobi % 100, 1);
    const QDate posledni = prvni.addMonths(1).addDays(-1);
    // Counted in calendar days. Starting on 10 March takes off 9 days and leaves 22; leaving on 20
    // March takes off 11. With both, 31 - 9 - 11 = 11 days remain, the 10th and the 20th included.
    int fond = prvni.daysInMonth();
    // Cleared first, so that the texts of a previously shown employee do not remain when this one
    // has no such date.
    info = {};
    const QDate nast = datum(q, "DATNAST"), ukon = datum(q, "DATUKON");
    if (nast.isValid() && nast.year() == prvni.year() && nast.month() == prvni.month()) {
        fond -= int(prvni.daysTo(nast));
        info.nastup = QStringLiteral("N:") + nast.toString(QStringLiteral("dd.MM.yyyy"));
    }
    if (ukon.isValid() && ukon.year() == prvni.year() && ukon.month() == prvni.month()) {
        fond -= int(ukon.daysTo(posledni));
        info.ukonceni = QStringLiteral("U:") + ukon.toString(QStringLiteral("dd.MM.yyyy"));
    }
    k.MesFondDni = Currency::fromInt(fond);
    info.druhPomeru = text(q, "PPVDRT");
    if (!text(q, "ZDRAVPOJ").isEmpty())
        info.zdravotni = QStringLiteral("ZP: ") + text(q, "ZDRAVPOJ") + QStringLiteral(" - ") + text(q, "NAZEVZP");
    return true;
}

namespace {

// The wages of a month not summed from the wage entry: the working days, the
// holidays and the master row's standing items.
void mzdaBezPorizeni(db::Transaction& tr, VypocetMzdy& v, const db::Query& q, const TM001Rec& par, TDotazyUkonu& dotazy)
{
    // Relies on the context filled by NactiPracovnika. `q` must be the open query on the
    // employee's master row.
    ZaznamMzdy& z = v.zaznam;
    const KontextMzdy& k = v.kontext;
    if (!k.DPP) {
        // A monthly wage is shared out by hours, while an hourly one is multiplied up. The monthly
        // branch sets the holiday days but no holiday amount.
        if (!k.mesMzda.isZero()) {
            // the public holidays on working days are not worked: they are
            // the holidays' days, which the monthly wage pays uncut
            z.OdpracDny = Currency::fromInt(k.pocetPracDnu);
            z.Odprac_Hod = z.OdpracDny * k.uvazek;
            z.SvatkyDny = Currency::fromInt(k.pocetSvatku);
            // The month's full hours, by which the monthly wage is divided; 22 days at 8 hours
            // give 176. The days and hours of the record are set before this, since
            // HodinyMesicniMzdy is given that record.
            const Currency fond = Currency::fromInt(k.pocetDnuMM) * k.uvazek;
            if (fond.isZero())
                // no hours a day (or no days): the wage cannot be shared out
                dotazy.Oznameni(Tv("Pracovník nemá zadaný úvazek (hodin denně) !\rMzdu za odpracovanou dobu zadejte ručně."));
            else
                z.OdpracKc = mzdy::NahoruOdSetiny(HodinyMesicniMzdy(z, k) * k.mesMzda / fond);
        } else {
            z.OdpracDny = Currency::fromInt(k.pocetPracDnu);
            z.Odprac_Hod = z.OdpracDny * k.uvazek;
            z.OdpracKc = mzdy::NahoruOdSetiny(z.Odprac_Hod * k.HodSazba);
            z.SvatkyDny = Currency::fromInt(k.pocetSvatku);
            // Holidays are paid at the average earnings, not at the hourly rate: 1 day at 250 an
            // hour and 8 hours gives 2000.
            z.SvatkyKc = mzdy::NahoruOdSetiny(z.SvatkyDny * k.PrumHodSazba * k.uvazek);
        }
        // NactiPracovnika does not set TypOrg, so it has to be in the context already.
        if (k.TypOrg >= QLatin1String("2")) {
            z.PriplZvlastni = castka(q, "MIMPRIPL");
            z.PriplOsobni = castka(q, "OSOBNI");
            z.PriplVedeni = castka(q, "VEDENI");
        }
        z.Osobni = castka(q, "OSOBNI1");
        z.OdmenyKc = castka(q, "ODMENY");
        // A percentage takes precedence over the fixed bonus: 10 percent of 30000 for work done
        // gives 3000 in place of the ODMENY amount. It needs OdpracKc, so it comes after both wage
        // branches.
        if (!castka(q, "ODMENYPROC").isZero()) {
            z.OdmenyPr = castka(q, "ODMENYPROC");
            z.OdmenyKc = mzdy::NahoruOdSetiny(mzdy::Procento(z.OdpracKc, z.OdmenyPr));
        }
        z.VolneDny = Currency::fromInt(k.pocetVolnychDnu);
    }
    z.PriplSaz = castka(q, "PRIPLATKY");
    // Comes last because attendance data replaces the hours, days and amounts worked out above.
    if (par.VypDochazky > 0) NaplnPodleDochazky(tr, v, par, dotazy);
}

// The master row's values a new record starts with: the standing items, the
// payout, the tax credits.
void udajeZKmene(ZaznamMzdy& z, const KontextMzdy& k, const db::Query& q, const TM001Rec& par, const TM001Rec& h)
{
    z.Pripl7Saz = par.Pripl7Saz;
    z.Pripl8Saz = par.Pripl8Saz;
    z.Pripl9Kc = par.Pripl9Kc;
    // The names of the ten optional wage items are copied into the record, so a stored wage keeps
    // the names in force when it was created.
    const QString tuz[] = {par.TUz1, par.TUz2, par.TUz3, par.TUz4, par.TUz5, par.TUz6, par.TUz7, par.TUz8, par.TUz9, par.TUz10};
    QString* uzText[] = {&z.Uz1_text, &z.Uz2_text, &z.Uz3_text, &z.Uz4_text, &z.Uz5_text,
                         &z.Uz6_text, &z.Uz7_text, &z.Uz8_text, &z.Uz9_text, &z.Uz10_text};
    for (int i = 0; i < 10; ++i) *uzText[i] = tuz[i];
    z.Zaloha = castka(q, "STZAL");
    z.VyplMisto = text(q, "VYPLMISTO");
    z.PrispZam = castka(q, "PRISPZAM");
    z.ZivZam = castka(q, "ZIVZAM");
    z.ZdravPoj = text(q, "ZDRAVPOJ");
    // Type 1 pays to an account, and the record takes its own copy of the account details. For
    // other types they are cleared, so that no account remains beside the "N".
    if (text(q, "TYPVYPL") == QLatin1String("1")) {
        z.DoplSpor = QStringLiteral("A");
        z.DoplBaCislo = text(q, "BACISLO");
        z.DoplBaSmer = text(q, "BASMER");
        z.DoplVarSym = text(q, "VARSYM");
        z.DoplKS = text(q, "KONSYM");
        z.DoplSpecS = text(q, "SPECS");
    } else {
        z.DoplSpor = QStringLiteral("N");
        z.DoplBaCislo.clear();
        z.DoplBaSmer.clear();
        z.DoplVarSym.clear();
        z.DoplKS.clear();
        z.DoplSpecS.clear();
    }
    // The credit amounts come from `h`, which holds the legal values of the wage's period, and not
    // from `par`. A credit not claimed is zero.
    z.ZSD1 = text(q, "ZSD") == QLatin1String("A") ? h.SlevaPoplatnikMes : Currency();
    z.ZSD2 = text(q, "STUDENTD") == QLatin1String("A") ? h.SlevaStudentMes : Currency();
    // One code picks one amount, so these credits never add up with each other.
    const QString inv = text(q, "INVALIDITA");
    z.ZSD3 = inv == QLatin1String("1")   ? h.SlevaInv12Mes
             : inv == QLatin1String("2") ? h.SlevaInv3Mes
             : inv == QLatin1String("3") ? h.SlevaZTPPMes
                                         : Currency();
    // Summed once the three credits above are final.
    z.ZaklSlDan = z.ZSD1 + z.ZSD2 + z.ZSD3;
    z.SlevaDan = k.DetiSl;
    z.UplDeti = k.DetiSl;
    z.OstP1 = castka(q, "JINEPRI");
    z.OstP2 = castka(q, "AUTO_1");
    if (k.OdboryTyp == 2) z.Odbory = par.CastOdb;
    z.DuchSpor = cislo(q, "DUCHSPOR");
}

// The standing deductions, one slot each in their order; the record has ten.
void staleSrazky(db::Transaction& tr, ZaznamMzdy& z, int cPracov, TDotazyUkonu& dotazy)
{
    // Por decides which deduction lands in which slot. A kind missing from MC07 still takes its
    // slot, with an empty name.
    db::Query s(tr, QStringLiteral("select A.*, B.Nazev from M025 A left join MC07 B on B.Typ = A.DruhSraz\n"
                                   " where A.CPracov = :CPracov\n order by A.Por"));
    s.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    s.ExecQuery();
    std::vector<SlotSrazky> slot = sloty(z);
    int n = 0;
    for (; !s.Eof(); s.Next()) {
        // Reached with the eleventh row: one message, then the loop ends, so the user is not told
        // once per remaining row.
        if (n >= 10) {
            dotazy.Oznameni(Tv("Pracovník má více než 10 stálých srážek - další srážky nejsou převzaty !"));
            break;
        }
        SlotSrazky& x = slot[n];
        *x.druh = text(s, "DRUHSRAZ");
        // SrNazev shares its index with the slots; both must use the same `n`.
        z.SrNazev[n] = text(s, "NAZEV");
        *x.srazka = castka(s, "MESSPLAT");
        *x.sr = text(s, "BACISLO").isEmpty() ? QStringLiteral("N") : QStringLiteral("A");
        *x.baCislo = text(s, "BACISLO");
        *x.baSmer = text(s, "BASMER");
        *x.varSym = text(s, "VARSYM");
        *x.specS = text(s, "SPECS");
        *x.ks = text(s, "KS");
        // Advanced after the whole slot is filled, so slots are used without gaps from the first.
        ++n;
    }
    s.Close();
}

// The month's absences into the record: the days they take from the worked,
// free and holiday days, and the 13th salary of the month.
void absenceDoZaznamu(db::Transaction& tr, VypocetMzdy& v, int cPracov, int obdobi, const TM001Rec& par, bool zPorizeni)
{
    ZaznamMzdy& z = v.zaznam;
    KontextMzdy& k = v.kontext;
    // Cleared before SectiAbsence, so that counts left from an employee handled earlier cannot
    // enter this month.
    k.volneDnyDPN = {};
    k.svatkyDnyDPN = {};
    SectiAbsence(tr, z, k);
    if (!zPorizeni) {
        // the holidays inside an absence are the absence's, not holidays paid
        const Currency d = z.NemPojSocDny + z.NahrDny0 + z.NahrDny1 - k.volneDnyDPN - k.svatkyDnyDPN;
        // An absence is split by what it covers. With 10 days in all, of which 2 are free days and
        // 1 is a holiday, 7 come off the worked days, 2 off the free days and 1 off the holidays.
        z.OdpracDny -= d;
        z.VolneDny -= k.volneDnyDPN;
        z.SvatkyDny -= k.svatkyDnyDPN;
        // An absence may cover more days than the record has of a kind; the counts stop at zero.
        for (Currency* c : {&z.OdpracDny, &z.VolneDny, &z.SvatkyDny})
            if (*c < Currency()) *c = {};
        // With a monthly wage the hours follow the reduced days. Without one, the next line clears
        // them when no worked day is left.
        if (k.mesMzda > Currency()) z.Odprac_Hod = z.OdpracDny * k.uvazek;
        if (k.mesMzda.isZero() && z.OdpracDny.isZero()) z.Odprac_Hod = {};
        if (!k.mesMzda.isZero() && k.druhaSazba) v.PrepocetOsobniho(k.pocetDnuMM);
        // the 13th salary of the month, where the firm keeps its table
        if (par.Vyp13plat > 0 && par.Vyp13plat <= 10 && tabulkaExistuje(tr, QStringLiteral("M151"))) {
            // Vyp13plat is both the switch and the number of the wage item: 3 puts the amount into
            // Uz3. The range test before it keeps the array index within 0 to 9.
            db::Query t(tr, QStringLiteral("select Castka13 from M151 where CPracov = :CPracov and Obdobi = :Obdobi"));
            t.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
            t.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
            t.ExecQuery();
            const Currency c13 = t.Eof() ? Currency() : castka(t, "CASTKA13");
            Currency* uz[] = {&z.Uz1, &z.Uz2, &z.Uz3, &z.Uz4, &z.Uz5, &z.Uz6, &z.Uz7, &z.Uz8, &z.Uz9, &z.Uz10};
            // A zero or missing amount leaves the item as it was.
            if (c13 > Currency()) *uz[par.Vyp13plat - 1] = c13;
        }
    } else {
        // Days and hours summed from wage entry are not reduced again; the free days came from the
        // calendar and still include those inside an absence.
        z.VolneDny -= k.volneDnyDPN;
    }
}

} // namespace

// Prepares a new wage in the calculator without storing it; Zapis does that. Returns false when
// the employee does not exist. The steps build on each other: context, defaults, master values,
// wages, deductions, absences and finally the recalculation.
bool ZalozMzdu(db::Transaction& tr, VypocetMzdy& v, int cPracov, int obdobi, const TKalendarMzdy& kal,
               const TM001Rec& par, TDotazyUkonu& dotazy, TInfoMzdy& info)
{
    if (!NactiPracovnika(tr, cPracov, obdobi, kal, v, info)) return false;
    KontextMzdy& k = v.kontext;
    // A copy, so that filling in the legal values of the period does not change the caller's
    // parameters.
    TM001Rec h = par;
    v.zakonneHodnoty().Napln(obdobi, h);
    db::Query q(tr, QStringLiteral("select * from M020 where CPracov = :CPracov"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ExecQuery();

    ZaznamMzdy& z = v.zaznam;
    z = novyZaznam(cPracov, obdobi, par);
    z.PrumPPHod = k.PrumHodSazba;
    // Copies whatever columns the master table shares by name with the wage record, so it may
    // overwrite fields already set.
    kopirujZDotazu(q, z);
    // Set again after the copy, so that the key and the average come from the arguments and the
    // context, even where the master row has columns of those names.
    z.CPracov = cPracov;
    z.Obdobi = obdobi;
    z.PrumPPHod = k.PrumHodSazba;
    // "A" means that the month's wage is summed from wage entry; otherwise it is derived from the
    // calendar and the master row.
    const bool zPorizeni = par.VypVyk == QLatin1String("A");
    if (!zPorizeni) {
        mzdaBezPorizeni(tr, v, q, par, dotazy);
    } else {
        z.PriplSaz = castka(q, "PRIPLATKY");
        VypocetMzdyM140(tr, cPracov, obdobi, par.Zaok, k.pocetVolnychDnu, z);
    }
    // Runs after the wages are filled, and needs `q` still open on the master row.
    udajeZKmene(z, k, q, par, h);
    q.Close();
    staleSrazky(tr, z, cPracov, dotazy);
    // Has to follow the wage step, since it subtracts from the days set there.
    absenceDoZaznamu(tr, v, cPracov, obdobi, par, zPorizeni);
    // The calculator stays in this state after the return, unlike in NactiMzdu, which restores it.
    v.upravuje = true;
    // The calculator is called as for a change of the worked hours and then of the holiday days,
    // so that the amounts depending on them are brought up to date.
    v.PrepocetMzdy(QStringLiteral("ODPRAC_HOD"));
    v.PrepocetMzdy(QStringLiteral("SVATKYDNY"));
    // Taken after the recalculation, so the context remembers the final days and hours of the new
    // wage.
    k.pocetOdpracDnu = z.OdpracDny;
    k.pocetOdpracHod = z.Odprac_Hod;
    k.pocetDovolDnu = z.DovolDny;
    return true;
}

// Replaces the calendar-based work of the record by the attendance totals of the month. The record
// must already carry the employee and period, and the context the average earnings. Without an
// attendance row those fields stay as they are.
void NaplnPodleDochazky(db::Transaction& tr, VypocetMzdy& v, const TM001Rec& par, TDotazyUkonu& dotazy)
{
    ZaznamMzdy& z = v.zaznam;
    const QDate f(z.Obdobi / 100, z.Obdobi % 100, 1);
    const QDate l = f.addMonths(1).addDays(-1);
    // Only absences that begin and end within the month are summed; one reaching over either end
    // is left out.
    db::Query a(tr, QStringLiteral("select sum(DnuNemoc) as NEMOC, sum(DnuKal) as KAL from M061\n where CPracov = :CPracov\n"
                                   "   and NemocOd >= :Od and NemocDo <= :Do"));
    a.ParamByName(QStringLiteral("CPracov")).setInteger(z.CPracov);
    a.ParamByName(QStringLiteral("Od")).setDate(f);
    a.ParamByName(QStringLiteral("Do")).setDate(l);
    a.ExecQuery();
    const Currency nemoc = castka(a, "NEMOC"), kal = castka(a, "KAL");
    a.Close();
    // Compares with the calendar days of the month, 31 for March (30 days from first to last, plus
    // 1). On a match the record is left unchanged.
    if (kal == Currency::fromInt(f.daysTo(l) + 1)) {
        dotazy.Oznameni(Tv("Pracovník měl celý měsíc absenci !\rVýpočet mzdy podle docházky přerušen !"));
        return;
    }
    if (nemoc > Currency()) dotazy.Oznameni(Tv("Pracovník měl v měsíci absenci !\rZkontrolujte vypočtenou mzdu !"));

    // The rate gets its own alias to keep it apart from a column of the same name that A.* might
    // bring.
    db::Query q(tr, QStringLiteral("select A.*, B.HodSazba as HODSAZBAP, B.Priplatky, B.PrumPP from M121 A left join M020 B"
                                   " on B.CPracov = A.CPracov\n where A.CPracov = :CPracov and A.Obdobi = :Obdobi"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(z.CPracov);
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(z.Obdobi);
    q.ExecQuery();
    if (!q.Eof()) {
        const Currency uvazek = castka(q, "UVAZEK"), sazba = castka(q, "HODSAZBAP"), pripl = castka(q, "PRIPLATKY"),
                       prum = castka(q, "PRUMPP").isZero() ? v.kontext.PrumHodSazba : castka(q, "PRUMPP");
        // The balance is taken off the attendance hours: 176 less a SALDO of 8 gives 168 hours,
        // which at 8 hours a day are 21 days.
        z.Odprac_Hod = castka(q, "ODPRAC") - castka(q, "SALDO");
        if (uvazek.isZero()) {
            // hours without hours a day give no days; the amounts stand on the hours
            dotazy.Oznameni(Tv("Docházka pracovníka nemá zadaný úvazek (hodin denně) !\rDny odpracované a dovolené zadejte ručně."));
            z.OdpracDny = {};
            z.DovolDny = {};
        } else {
            z.OdpracDny = mzdy::Zaokrouhli(z.Odprac_Hod / uvazek, 4);
            z.DovolDny = mzdy::Zaokrouhli(castka(q, "DOVR") / uvazek, 4);
        }
        z.OdpracKc = mzdy::NahoruOdSetiny(sazba * z.Odprac_Hod);
        z.Presc_Hod = castka(q, "PRESCAS");
        z.PrescKc = mzdy::NahoruOdSetiny(sazba * z.Presc_Hod);
        // Up to 2020 holiday pay is days times hours a day times the average; from 2021 it is the
        // record's holiday hours times the average.
        z.DovolKc = z.Obdobi / 100 <= 2020 ? mzdy::NahoruOdSetiny((z.DovolDny + z.DovolDnyP) * prum * uvazek)
                                           : mzdy::NahoruOdSetiny((z.DovolHod + z.DovolHodP) * prum);
        // A percentage of the employee's surcharge base for each hour: base 200, 25 percent and 10
        // hours give 500.
        const auto priplatek = [&](Currency hod, int proc) {
            return mzdy::Zaokrouhli(mzdy::Procento(pripl, Currency::fromInt(proc)) * hod, 2);
        };
        z.Pripl1Hod = castka(q, "PRESC25");
        z.Pripl1Kc = priplatek(z.Pripl1Hod, par.Pripl1Proc);
        z.Pripl4Hod = castka(q, "NOCNI");
        z.Pripl4Kc = priplatek(z.Pripl4Hod, par.Pripl4Proc);
        z.Pripl6Hod = castka(q, "PRESC50");
        z.Pripl6Kc = priplatek(z.Pripl6Hod, par.Pripl6Proc);
        // The total also takes in surcharges not set here, such as those for leadership, so it
        // must follow the assignments above.
        z.PriplCKc = mzdy::NahoruOdSetiny(z.Pripl1Kc + z.Pripl2Kc + z.Pripl3Kc + z.Pripl4Kc + z.Pripl5Kc + z.Pripl6Kc
                                          + z.Pripl7Kc + z.Pripl8Kc + z.Pripl9Kc + z.PriplVedeni + z.PriplOsobni
                                          + z.PriplZvlastni);
    }
    q.Close();
    if (par.VypDochazky == 1 || par.VypDochazky == 3) {
        db::Query m(tr, QStringLiteral("select * from M123 where CPracov = :CPracov and Obdobi = :Obdobi"));
        m.ParamByName(QStringLiteral("CPracov")).setInteger(z.CPracov);
        m.ParamByName(QStringLiteral("Obdobi")).setInteger(z.Obdobi);
        m.ExecQuery();
        // Personal and bonus amounts are taken over only when some work was paid in the month.
        if (!m.Eof() && z.OdpracKc > Currency()) {
            const Currency o = castka(m, "OSOBNI1");
            // Mode 1 adds the KOREKCE amount, mode 3 subtracts NEMOCKOR; both round to whole
            // units.
            z.Osobni = mzdy::Zaokrouhli(par.VypDochazky == 1 ? o + castka(m, "KOREKCE") : o - castka(m, "NEMOCKOR"), 0);
            z.OdmenyMim = mzdy::Zaokrouhli(castka(m, "ODMENY"), 0);
        }
    }
}

// Loads a stored wage into the calculator. Returns false when there is no row, but the
// calculator's record is replaced even then, by a new one with defaults and the employee's name.
bool NactiMzdu(db::Transaction& tr, VypocetMzdy& v, int cPracov, int obdobi, bool archiv, const TM001Rec& par)
{
    ZaznamMzdy z = novyZaznam(cPracov, obdobi, par);
    const bool nalezena = NactiZaznamMzdy(tr, cPracov, obdobi, z);
    // the names of the deduction kinds and the person from the list's table
    QString sql = archiv ? QStringLiteral("select Prijmeni, Jmeno, DetiSleva from MA20 where CPracov = :CPracov and ObdobiA = :Obdobi")
                         : QStringLiteral("select Prijmeni, Jmeno, DetiSleva from M020 where CPracov = :CPracov");
    db::Query p(tr, sql);
    p.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    if (archiv) p.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    p.ExecQuery();
    if (!p.Eof()) {
        // The name stored with the wage wins; the list's table only fills a gap.
        if (z.Prijmeni.isEmpty()) z.Prijmeni = text(p, "PRIJMENI");
        if (z.Jmeno.isEmpty()) z.Jmeno = text(p, "JMENO");
        v.kontext.DetiSl = castka(p, "DETISLEVA");
    }
    p.Close();
    // One statement serves all ten slots: the parameter is set anew and the query closed after
    // each run.
    db::Query n(tr, QStringLiteral("select Nazev from MC07 where Typ = :Typ"));
    std::vector<SlotSrazky> slot = sloty(z);
    for (int i = 0; i < 10; ++i) {
        z.SrNazev[i].clear();
        // A slot without a positive amount or without a kind gets no name and costs no query.
        if (!(*slot[i].srazka > Currency()) || slot[i].druh->isEmpty()) continue;
        n.ParamByName(QStringLiteral("Typ")).setString(*slot[i].druh);
        n.ExecQuery();
        if (!n.Eof()) z.SrNazev[i] = text(n, "NAZEV");
        n.Close();
    }
    // Copied only now, because `slot` points into the local record and the names had to be filled
    // there first.
    v.zaznam = z;
    if (nalezena) {
        // The working fields are not stored, so a calculation pass has to fill them after loading.
        // The editing flag is on just for that pass and then returns to its earlier value.
        const bool upr = v.upravuje;
        v.upravuje = true;
        v.PrepocetMzdy(QString());
        v.upravuje = upr;
    }
    return nalezena;
}

// An unknown kind returns false and empties `nazev`, so no earlier name is left in it.
bool DruhSrazky(db::Transaction& tr, const QString& typ, QString& nazev)
{
    db::Query q(tr, QStringLiteral("select Nazev from MC07 where Typ = :Typ"));
    q.ParamByName(QStringLiteral("Typ")).setString(typ.trimmed());
    q.ExecQuery();
    nazev = q.Eof() ? QString() : text(q, "NAZEV");
    return !q.Eof();
}

QString DotazBank() { return QStringLiteral("select KOD,NAZEV,ZKRATKA from HS01"); }

QString DotazDruhuSrazek() { return QStringLiteral("SELECT TYP,NAZEV FROM MC07"); }

bool PrepocetSlevDeti2018(db::Transaction& tr, int obdobi)
{
    // Does anything only in the first two periods of 2018; false means that nothing was changed.
    if (obdobi != 201801 && obdobi != 201802) return false;
    const int rok = obdobi / 100;
    const QDate zacatek(rok, 1, 1);
    const QDate konecMinuleho(rok - 1, 12, 31);
    {
        // Looks for a first child still at the old amount of 1117. The update below replaces that
        // amount, so a second run finds none and stops here.
        db::Query q(tr, QStringLiteral("select count(*) as POCET from M021\n"
                                       " where Poradi = 1 and SlevaKc = :Stara\n"
                                       "   and (UplatnujeDo is null or UplatnujeDo > :Datum2)"));
        q.ParamByName(QStringLiteral("Stara")).setCurrency(Currency::fromInt(1117));
        q.ParamByName(QStringLiteral("Datum2")).setDate(konecMinuleho);
        q.ExecQuery();
        if (q.Eof() || q.FieldByName(QStringLiteral("POCET")).AsInteger() <= 0) return false;
    }
    {
        // The rate goes by the child's order and is doubled for ZTP: a second child with it gets 2
        // × 1617 = 3234. The casts give the bound values a type inside the case expression.
        db::Query u(tr, QStringLiteral("update M021 set SlevaKc = (case when ZTP = 'A' then 2 else 1 end)\n"
                                       "  * (case when Poradi >= 3 then cast(:Treti as numeric(18,4))\n"
                                       "         when Poradi = 2 then cast(:Druhe as numeric(18,4))\n"
                                       "         else cast(:Prvni as numeric(18,4)) end)\n"
                                       " where UplatnujeDo is null or UplatnujeDo > :Datum2"));
        u.ParamByName(QStringLiteral("Treti")).setCurrency(Currency::fromInt(2017));
        u.ParamByName(QStringLiteral("Druhe")).setCurrency(Currency::fromInt(1617));
        u.ParamByName(QStringLiteral("Prvni")).setCurrency(Currency::fromInt(1267));
        u.ParamByName(QStringLiteral("Datum2")).setDate(konecMinuleho);
        u.ExecQuery();
    }
    // Must follow the update of M021, because the employee's total is summed from the new amounts.
    // Employees who left before 2018 are skipped.
    db::Query u(tr, QStringLiteral(
                        "update M020 A set\n"
                        "  DetiDan = (select count(*) from M021 B where B.CPracov = A.CPracov and B.UplatnujeOd <= :Do1\n"
                        "             and (B.UplatnujeDo is null or B.UplatnujeDo >= :Od1)),\n"
                        "  DetiSleva = (select coalesce(sum(B.SlevaKc), 0) from M021 B where B.CPracov = A.CPracov\n"
                        "             and B.UplatnujeOd <= :Do2 and (B.UplatnujeDo is null or B.UplatnujeDo >= :Od2))\n"
                        " where A.DatUkon is null or A.DatUkon >= :Od3"));
    u.ParamByName(QStringLiteral("Do1")).setDate(konecMinuleho);
    u.ParamByName(QStringLiteral("Do2")).setDate(konecMinuleho);
    u.ParamByName(QStringLiteral("Od1")).setDate(zacatek);
    u.ParamByName(QStringLiteral("Od2")).setDate(zacatek);
    u.ParamByName(QStringLiteral("Od3")).setDate(zacatek);
    u.ExecQuery();
    return true;
}

QStringList ZpravySlevDeti2018(int obdobi)
{
    QStringList z{Tv("Daňové zvýhodnění děti od 1.1.2018 přepočteno novými sazbami - proveďte kontrolu "
                     "(Kontrolní sestavy - přehled slev na dani) !")};
    // In February the January wages may already have been calculated with the old rates, hence the
    // second message.
    if (obdobi == 201802) z << Tv("Přepočet měl být od období 2018/01 - srovnejte v ročním zúčtování daně !");
    return z;
}

std::vector<TAbsenceMzdy> AbsenceObdobi(db::Transaction& tr, int cPracov, int obdobi)
{
    std::vector<TAbsenceMzdy> out;
    // Selected by the period stored with the absence, not by its dates, and listed from the
    // earliest start.
    db::Query q(tr, QStringLiteral("select A.* from M061 A\n where A.CPracov = :CPracov and A.Obdobi = :Obdobi\n order by A.NemocOd"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ExecQuery();
    // The braces fill TAbsenceMzdy by position, so the order of the columns must follow the order
    // of its fields.
    for (; !q.Eof(); q.Next())
        out.push_back({text(q, "DRUH"), datum(q, "NEMOCOD"), datum(q, "NEMOCDO"), castka(q, "DNUKAL"), castka(q, "DNUNEMOC"),
                       castka(q, "HOD"), castka(q, "KCNAHRDPN")});
    return out;
}

// Stores the wage, refreshes the yearly holiday totals and logs the change, all in the caller's
// transaction t.rok, so the three stand or fall together. `novy` affects the wording of the
// history line and nothing else.
void Zapis(TTransakceKnihy& t, const ZaznamMzdy& z, bool novy, int cu)
{
    // Checked before anything is written: without an employee and a period the row would have no
    // usable key.
    if (z.CPracov <= 0 || z.Obdobi <= 0) throw TChybaKnihy(Tv("Zápis mzdy se nepovedl !"), QStringLiteral("no employee"));
    ZapisZaznamMzdy(t.rok, z);
    // Reads the sums back from the table, so it has to come after the row is written.
    dovolenaAMzda(t.rok, z.CPracov, z.Obdobi);
    historie(t.rok, z.CPracov, z.Obdobi,
             (novy ? Tv("Zápis") : Tv("Oprava")) + Tv(" výpočtu mzdy pracovníka ") + z.Prijmeni + QLatin1Char(' ') + z.Jmeno
                 + Tv(" za období ") + obdobiTextem(z.Obdobi),
             cu);
}

// Deletes the wage, refreshes the totals and logs it in the caller's transaction. The name for the
// log is read from the master row, and stays blank if there is none.
void Zrus(TTransakceKnihy& t, int cPracov, int obdobi, int cu)
{
    QString prijmeni, jmeno;
    {
        db::Query p(t.rok, QStringLiteral("select Prijmeni, Jmeno from M020 where CPracov = :CPracov"));
        p.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
        p.ExecQuery();
        if (!p.Eof()) {
            prijmeni = text(p, "PRIJMENI");
            jmeno = text(p, "JMENO");
        }
    }
    db::Query d(t.rok, QStringLiteral("delete from M030 where CPracov = :CPracov and Obdobi = :Obdobi"));
    d.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    d.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    d.ExecQuery();
    // After the delete, so that the holidays of the removed month no longer count in the year.
    dovolenaAMzda(t.rok, cPracov, obdobi);
    historie(t.rok, cPracov, obdobi,
             Tv("Zrušena mzda pracovníka ") + prijmeni + QLatin1Char(' ') + jmeno + Tv(" za období ") + obdobiTextem(obdobi), cu, 100);
}

}   // namespace VypocetMzdySluzba
