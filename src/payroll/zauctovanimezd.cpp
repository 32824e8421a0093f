/*
 * Turns the wage records of one month into posting lines, and these into a journal document, an
 * account recap and rows for the prints. Each line passes through one method that checks its
 * accounts and stores it in the work table M083; the document and the recap are then summed from
 * that table, so they must come after the last line. Lines of single employees are added first and
 * gather the month's sums, from which the balancing lines settle the rounding differences. The
 * computation normally ends in a rollback and lives on in the returned result; when insurance is
 * spread over cost centres it is committed, as the coefficients stay in the wage records. Writing
 * to the journal is a separate later step that takes the finished result.
 */
#include "payroll/zauctovanimezd.h"

#include <QHash>
#include <QSet>
#include <map>
#include <memory>
#include "books/provadecukonu.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/printing/tisk.h"
#include "shared/journal/denik.h"
#include "shared/text/dates.h"

namespace zauctovanimezd {

namespace {

QString T(const char* t) { return QString::fromUtf8(t); }

// Binds a posting line of period `z` into a work-table insert (M083, M089):
// the document is the period, `faktura` the line's partner value.
void vazRadek(db::Query& q, const ZadaniZauctovani& z, const RadekZauctovani& r, int64_t faktura)
{
    // Both inserts name these parameters alike, so a renamed column must be changed in both. CU is
    // left to the caller: M083 is keyed by `pracoviste`, M089 by `cu`.
    q.ParamByName(QStringLiteral("Doklad")).setInt64(z.obdobi);
    if (z.datum.isValid()) q.ParamByName(QStringLiteral("Datum")).setDate(z.datum);
    else q.ParamByName(QStringLiteral("Datum")).setNull();
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(z.obdobi);
    q.ParamByName(QStringLiteral("DP")).setString(r.dp);
    q.ParamByName(QStringLiteral("Typ")).setInteger(r.typ);
    q.ParamByName(QStringLiteral("UcetM")).setString(r.ucetM);
    q.ParamByName(QStringLiteral("UcetD")).setString(r.ucetD);
    q.ParamByName(QStringLiteral("Poznamka")).setString(r.poznamka);
    q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    q.ParamByName(QStringLiteral("Stred")).setString(r.stred);
    q.ParamByName(QStringLiteral("Anal")).setString(r.anal);
    q.ParamByName(QStringLiteral("Vykon")).setString(r.vykon);
    q.ParamByName(QStringLiteral("Zakazka")).setInt64(r.zakazka);
    q.ParamByName(QStringLiteral("Kc")).setCurrency(r.kc);
}

// Blank and "000000" both mean that no account is given; callers then fall back to a general
// account or leave the lines out.
bool nastaven(const QString& ucet)
{
    const QString u = ucet.trimmed();
    return !u.isEmpty() && u != QLatin1String("000000");
}

// A column the query does not have counts as zero, the same as a null, so a mistyped name shows as
// a missing amount and not as an error.
Currency pole(const db::Query& q, const char* nazev)
{
    const int i = q.fieldIndex(QLatin1String(nazev));
    return i < 0 || q.field(i).isNull() ? Currency{} : q.field(i).AsCurrency();
}

QString text(const db::Query& q, const char* nazev)
{
    const int i = q.fieldIndex(QLatin1String(nazev));
    return i < 0 || q.field(i).isNull() ? QString() : q.field(i).AsString().trimmed();
}

// Text that is no whole number gives 0, which stands for no job order.
int64_t cislo(const QString& s)
{
    bool ok = false;
    const int64_t v = s.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// The accounts of one wage record, chosen by the employee's kind.
struct UctyPracovnika {
    // Set by `ucty`: `wc` and `bc` are debited for wages and bonuses, `pay` is credited with what
    // the employee earns and debited with what is withheld, `hp` takes health insurance, `sb` is
    // debited for sickness benefits, `spe` and `spf` take the employee's and the firm's social
    // insurance.
    QString wc, pay, bc, hp, sb, spe, spf;
};

struct Pojistovna {
    // Gathered per insurer only when insurance is spread: the firm's insurance as the records hold
    // it against the sum of the rounded shares. The difference becomes a line of kind 92.
    QString spol, analZP;
    Currency pojZdrFirma, sumZP140;
};

// The spreading of the employer's insurance over one employee's wage entry rows.
struct Rozuctovani {
    // Kept in memory during the run and written to M030 afterwards, one entry per wage record.
    int64_t cPracov;
    Currency koefZP, koefSP, sumZP140, sumSP140;
};

// What one wage record gives the lines of its employee.
struct Pracovnik {
    QString spol, drPracPom, zdravPoj, analZP, jmeno, pozZP;
    UctyPracovnika u;
    int typZP = 0;
    int typ = 0;                 // the sub-kind of the lines as they follow one another
    Currency zuctMzda, zuctOdm, zaloha, zps;
    Currency mzdyBezNap14;       // the entry rows' wages but those not paid out
    Currency srazkaCelk, nahradKc;
    Currency sumZP140;
};

// The posting of one month in stages: the code lists, the lines of every
// wage record, the month's balancing lines, the document and its recap, the
// work tables of the prints.
struct Vypocet {
    // The parameters are dereferenced here, so the caller must have ruled out a null pointer. The
    // members are references: the input, the transaction and the result must outlive this object.
    Vypocet(const ZadaniZauctovani& zadani, db::Transaction& tr, VysledekZauctovani& vysledek)
        : z(zadani), p(*zadani.parametry), t(tr), v(vysledek)
    {
    }
    const ZadaniZauctovani& z;
    const TM001Rec& p;
    db::Transaction& t;
    VysledekZauctovani& v;
    // The accounts that exist in the chart; `pridej` looks each account up here.
    QSet<QString> osnova;
    QHash<QString, std::pair<QString, QString>> druhySrazek;   // type: account, name
    // Created by nactiCiselniky and used by `pridej` without a test, so no line may be added
    // before the code lists are loaded.
    std::unique_ptr<db::Query> vloz;

    // the month's options
    bool rezimA = false, rozuct = false, zdravA = false, mala = false;
    // The sum of the firm's three social insurance rates, in percent.
    Currency sazbaSoc;

    // the sums over the employees the balancing lines are made of
    UctyPracovnika posledni;
    // `socZauct` is the firm's social insurance already posted line by line; the balancing line of
    // kind 93 posts what the month's total differs by.
    Currency nahradCelkem, pulekSoucet, socZauct;
    Currency zpsN, zpsA, zpsSleva, zpsSlevaAc;
    Currency vyrovnaniZam, vyrovnaniSpol;
    // An ordered map, so the balancing lines come out in the order of the insurers' codes on each
    // run.
    std::map<QString, Pojistovna> pojistovny;
    std::vector<Rozuctovani> rozuctovani;

    void stav(const char* s) const
    {
        if (z.stav) z.stav(QString::fromUtf8(s));
    }
    void nactiCiselniky();
    void zauctujMzdy();
    void zauctujPracovnika(const db::Query& m, db::Query& polozky);
    void mzdyZVykazu(Pracovnik& w, db::Query& polozky);
    void mzdyZeZaznamu(Pracovnik& w);
    void pojistneADan(const db::Query& m, Pracovnik& w);
    void srazky(const db::Query& m, Pracovnik& w);
    void nahrady(const db::Query& m, Pracovnik& w);
    void souctyPracovnika(const db::Query& m, const Pracovnik& w);
    void zapisRozuctovani();
    void vyrovnaniMesice();
    void sestavDoklad();
    void sestavRekapitulaci();
    void zapisProTisky();

    // the keys of the current line's source
    int64_t cPracov = 0;
    // `pridej` takes the cost centre, analytic and the rest from these members, not from
    // arguments. They must be set for the current record before its first line, or the line would
    // carry the keys of the previous employee.
    QString stred, anal, vykon;
    int64_t zakazka = 0;
    QString stredP, analP, vykonP;   // of the wage entry row
    int64_t zakazkaP = 0;

    bool partner(const QString& spol) const { return spol.trimmed() == QLatin1String("A"); }

    // Starts from the accounts of employees or of partners and then applies the exceptions in
    // order, a later one replacing an earlier one. The insurer's analytic and the cost centre's
    // account are optional.
    UctyPracovnika ucty(const QString& spol, const QString& drPracPom, const QString& analZP,
                        const QString& ucetStrediska = {}) const
    {
        const bool s = partner(spol);
        UctyPracovnika u;
        // The codes are compared as text, which works while they have three digits; an empty code
        // sorts below "708" and is no agreement.
        const bool dohoda = drPracPom >= QLatin1String("708") && drPracPom <= QLatin1String("710");
        if (s) u.wc = dohoda && nastaven(p.UcetDohodyS) ? p.UcetDohodyS : p.UcetMzdyS;
        else u.wc = dohoda && nastaven(p.UcetDohody) ? p.UcetDohody : p.UcetMzdy;
        u.pay = s ? p.UcetPracS : p.UcetPrac;
        u.bc = s ? p.UcetPremS : p.UcetPrem;
        const QString hp = s ? p.ucet1s : p.ucet1;
        // With accounts per insurer the first three digits are kept and the insurer's analytic is
        // appended: 336200 and 111 give 336111.
        u.hp = p.ZdravPojA.trimmed() == QLatin1String("A") ? hp.left(3) + analZP.trimmed() : hp;
        u.sb = s ? p.ucet5s : p.ucet5;
        u.spe = s ? p.ucet2s : p.ucet2;
        u.spf = s ? p.ucet2s : nastaven(p.UcetSocFi) ? p.UcetSocFi : p.ucet2;
        // Kinds from "900" use one account for wages and bonuses, and it replaces the partner's
        // choice made above as well.
        if (drPracPom >= QLatin1String("900") && nastaven(p.UcetMzdyStO)) u.wc = u.bc = p.UcetMzdyStO;
        // The wage account of the record's cost centre and analytic charges
        // the wages and bonuses of employees (the statutory body keeps its own).
        bool ok = false;
        // `ok` is read after the conversion has set it, since && goes from left to right. A blank,
        // zero or non-numeric account leaves the one chosen by the kind.
        if (ucetStrediska.trimmed().toLongLong(&ok) > 0 && ok && drPracPom < QLatin1String("900"))
            u.wc = u.bc = ucetStrediska.trimmed();
        return u;
    }

    // Chooses the line's keys by its kind, checks both accounts, stores the line in M083 and keeps
    // it in the result. The amount is not tested, so a zero line is added when a caller asks for
    // it here.
    void pridej(const QString& dp, int typ, const QString& ucetM, const QString& ucetD, const QString& poznamka, Currency kc)
    {
        RadekZauctovani r;
        r.dp = dp;
        r.typ = typ;
        r.ucetM = ucetM.trimmed();
        r.ucetD = ucetD.trimmed();
        r.poznamka = poznamka.left(30);
        r.kc = kc;
        const int druh = dp.toInt();
        // Kinds from 90 are the month's balancing lines. They belong to no employee, so they carry
        // the period as partner value and the cost centre the parameters reserve for rounding.
        if (druh >= 90) {
            r.faktura = z.obdobi;
            r.stred = p.ZaokStred;
            r.anal = p.ZaokAnal;
            r.vykon = p.ZaokVykon;
            r.zakazka = p.ZaokZakazka;
        } else if (dp == QLatin1String("15") || dp == QLatin1String("23") || dp == QLatin1String("33")) {
            // These three kinds arise from one wage entry row, so they follow that row's cost
            // centre and job order instead of those of the wage record.
            r.faktura = cPracov;
            r.stred = stredP;
            r.anal = analP;
            r.vykon = vykonP;
            r.zakazka = zakazkaP;
        } else {
            r.faktura = cPracov;
            r.stred = stred;
            r.anal = anal;
            r.vykon = vykon;
            r.zakazka = zakazka;
        }
        // Keys are trimmed and cut to four characters before they are stored, so blanks cannot
        // split one group into two when the document is summed.
        r.stred = r.stred.trimmed().left(4);
        r.anal = r.anal.trimmed().left(4);
        r.vykon = r.vykon.trimmed().left(4);
        // Each side is checked separately, so one line can give two messages. The line is added
        // all the same, which keeps the document and the recap complete for the prints.
        for (const QString& u : {r.ucetM, r.ucetD})
            if (!osnova.contains(u)) v.chyby.push_back({r, T("Účet ") + u + T(" není v účtové osnově")});
        // The work rows merge the employees' lines into one document row;
        // only advances stay one row per employee.
        db::Query& q = *vloz;
        vazRadek(q, z, r, dp == QLatin1String("12") ? r.faktura : z.obdobi);
        q.ParamByName(QStringLiteral("CU")).setInteger(z.pracoviste);
        q.ExecQuery();
        // The last use of `r`, which is empty after the move; the insert above must stay before
        // it.
        v.radky.push_back(std::move(r));
    }
    // A line added only when its amount is not zero.
    void pridejNenulovy(const QString& dp, int typ, const QString& ucetM, const QString& ucetD, const QString& poznamka,
                        Currency kc)
    {
        if (!kc.isZero()) pridej(dp, typ, ucetM, ucetD, poznamka, kc);
    }
};

Currency nahoru(Currency c) { return mzdy::NahoruOdSetiny(c); }
Currency setiny(Currency c) { return mzdy::Zaokrouhli(c, 2); }

// c × koef × sazba / 100 to hundredths.
Currency dilPojistneho(Currency c, Currency koef, Currency sazba) { return setiny(mzdy::Procento(c * koef, sazba)); }

} // namespace

// Splits the payroll period into a date and lets the calendar of the accounts decide: 202403
// becomes 1 March 2024.
int32_t ObdobiDeniku(int obdobi) { return VratObdobiUc(QDate(obdobi / 100, obdobi % 100, 1)); }

// For a first write of 202403 the text reads "Zápis zaúčtování mezd za 202403".
QString TextHistorie(bool oprava, int obdobi)
{
    return (oprava ? QStringLiteral("Oprava") : T("Zápis")) + T(" zaúčtování mezd za ") + QString::number(obdobi);
}

namespace {

void Vypocet::nactiCiselniky()
{
    {
        // The accounts are trimmed as `pridej` trims its own; otherwise padded columns would make
        // each account look unknown.
        db::Query q(t, QStringLiteral("select Ucet from HC01"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) osnova.insert(q.field(0).AsString().trimmed());
    }
    {
        // Held by the trimmed type, because `srazky` looks the deduction up by the trimmed text of
        // the wage record.
        db::Query q(t, QStringLiteral("select Typ, Ucet, Nazev from MC07"));
        for (q.ExecQuery(); !q.Eof(); q.Next())
            druhySrazek.insert(q.field(0).AsString().trimmed(), {q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed()});
    }
    {
        // Rows from an earlier run under the same `pracoviste` must go first, because the document
        // and the recap sum whatever M083 holds for it.
        db::Query d(t, QStringLiteral("delete from M083\n where CU = :CU"));
        d.ParamByName(QStringLiteral("CU")).setInteger(z.pracoviste);
        d.ExecQuery();
    }
    // One prepared insert serves the lines of the whole month.
    vloz = std::make_unique<db::Query>(
        t, QStringLiteral("insert into M083 (Doklad,Datum,Obdobi,DP,Typ,UcetM,UcetD,Poznamka,Faktura,Stred,Anal,Vykon,Zakazka,Kc,CU)\n"
                          "  values (:Doklad,:Datum,:Obdobi,:DP,:Typ,:UcetM,:UcetD,:Poznamka,:Faktura,:Stred,:Anal,:Vykon,:Zakazka,:Kc,:CU)"));

    rezimA = p.VypVyk.trimmed() == QLatin1String("A");
    // Spreading needs the wage entry rows, which are read only in mode A, so the option counts
    // only together with it. ZauctovaniMezd makes the same test to choose between commit and
    // rollback; the two must stay alike.
    rozuct = rezimA && p.RozuctStr.trimmed() == QLatin1String("A");
    zdravA = p.ZdravPojA.trimmed() == QLatin1String("A");
    mala = p.TYP.trimmed() == QLatin1String("2");
    sazbaSoc = p.SZN2 + p.SZD2 + p.SZZ2;
}

void Vypocet::zauctujMzdy()
{
    // Prepared once and run again for each employee. The left joins keep an entry whose employee
    // or wage kind is missing from its list.
    db::Query polozky(t, QStringLiteral("select A.*, B.Vykon as VykonA, D.SUAU, D.NazDrMz, D.Nap\n"
                                        "  from M140 A left join M020 B on B.CPracov = A.CPracov\n"
                                        "    left join MC04 D on D.DruhMzd = A.DruhMzd\n"
                                        " where A.Obdobi = :Obdobi\n"
                                        "   and A.CPracov = :CPracov\n"
                                        " order by A.DruhMzd, A.ID"));
    // The left joins keep a wage record without an insurer or cost-centre entry, so its wage is
    // still posted, with the general accounts.
    db::Query m(t, QStringLiteral("select A.*, B.Spol, B.ZdravPoj as ZdravPojB, C.Anal as AnalUcetZP, P.UcetMzdy as UcetMzdyStA\n"
                                  "  from M030 A left join M020 B on B.CPracov = A.CPracov\n"
                                  "    left join MC03 C on C.ZdravPoj = B.ZdravPoj\n"
                                  "    left join HC52 P on P.Stred = A.Stred and P.Anal = A.Anal\n"
                                  " where A.Obdobi = :Obdobi\n"
                                  " order by A.CPracov"));
    m.ParamByName(QStringLiteral("Obdobi")).setInteger(z.obdobi);
    for (m.ExecQuery(); !m.Eof(); m.Next()) zauctujPracovnika(m, polozky);
    m.Close();
    polozky.Close();
}

// The order of the steps matters: the wages, deductions and compensation each leave sums in `w`,
// and souctyPracovnika, which uses them for the balance, has to be last.
void Vypocet::zauctujPracovnika(const db::Query& m, db::Query& polozky)
{
    cPracov = m.FieldByName(QStringLiteral("CPRACOV")).AsInt64();
    stred = text(m, "STRED");
    anal = text(m, "ANAL");
    // Lines made from the wage record carry no performance and no job order, so the values are
    // cleared here.
    vykon.clear();
    zakazka = 0;
    Pracovnik w;
    w.spol = text(m, "SPOL");
    w.drPracPom = text(m, "DRPRACPOM");
    w.zdravPoj = text(m, "ZDRAVPOJ");
    w.analZP = text(m, "ANALUCETZP");
    w.u = ucty(w.spol, w.drPracPom, w.analZP, text(m, "UCETMZDYSTA"));
    // The records come in order of employee number, so after the loop this holds the accounts of
    // the highest number; the balancing lines for sick pay use them.
    posledni = w.u;
    w.jmeno = text(m, "PRIJMENI") + QLatin1Char(' ') + text(m, "JMENO");
    // When insurers are not kept apart, one fixed number serves as the sub-kind for all, so their
    // lines can merge in the document.
    w.typZP = zdravA ? w.zdravPoj.toInt() : 111;
    w.pozZP = zdravA ? T("MZ:Zdrav.poj.") + w.zdravPoj : T("MZ:Zdrav.poj.");
    // The bonuses are kept apart in `zuctOdm`, because they go to an account of their own. A
    // component added here also enters the rounding balance of the employee.
    w.zuctMzda = pole(m, "ODPRACKC") + pole(m, "PRESCKC") + pole(m, "PRIPLCKC") + pole(m, "DOVOLKC") + pole(m, "PREKKC")
                 + pole(m, "SVATKYKC") + pole(m, "NAHRKC") + pole(m, "ODSTUPKC") + pole(m, "OSOBNI") + pole(m, "UZKC");
    w.zuctOdm = pole(m, "ODMENYMIM") + pole(m, "ODMENYKC");
    w.zaloha = pole(m, "ZALOHA") + pole(m, "ZALOHAMIM");
    w.zps = pole(m, "ZPS");

    if (rezimA) mzdyZVykazu(w, polozky);
    else mzdyZeZaznamu(w);
    // The sub-kind is whatever the wages step left: 0 in the mode by records, 120 or the insurer's
    // number after wage entries. It is part of the document's grouping, so moving this line can
    // split or merge rows.
    pridejNenulovy(QStringLiteral("14"), w.typ, p.UcetNedPrij, w.u.pay, T("MZ:Nedaněné příjmy"), pole(m, "NEDANPRIJMY"));
    pridejNenulovy(QStringLiteral("11"), w.typ, p.UcetStrPausal, w.u.pay, T("MZ:Stravenkový paušál"), pole(m, "STRPAUSAL"));
    pojistneADan(m, w);
    nahrady(m, w);
    souctyPracovnika(m, w);
}

// The wages by the wage entry rows, with the employer's insurance spread over
// them when the firm spreads it.
void Vypocet::mzdyZVykazu(Pracovnik& w, db::Query& polozky)
{
    // The query is shared by the employees, so the previous run is closed before new parameters
    // are bound.
    polozky.Close();
    polozky.ParamByName(QStringLiteral("Obdobi")).setInteger(z.obdobi);
    polozky.ParamByName(QStringLiteral("CPracov")).setInt64(cPracov);
    // The spreading coefficients need the month's total of the entries first.
    struct Polozka {
        Currency kc;
        QString suau, nap, stredA, analA, stredB, analB, vykon, vykonA;
        int64_t zakazka;
    };
    std::vector<Polozka> radky;
    Currency celkem;
    for (polozky.ExecQuery(); !polozky.Eof(); polozky.Next()) {
        radky.push_back({pole(polozky, "KCMZDY"), text(polozky, "SUAU"), text(polozky, "NAP"), text(polozky, "STREDA"),
                         text(polozky, "ANALA"), text(polozky, "STREDB"), text(polozky, "ANALB"), text(polozky, "VYKON"),
                         text(polozky, "VYKONA"), cislo(text(polozky, "ZAKAZKA"))});
        celkem += radky.back().kc;
    }
    Currency koefZP, koefSP, sumSP140;
    // The coefficient is the assessment base divided by the entries' total, to four places: 30,000
    // / 32,000 = 0.9375. With a zero total it stays zero, which avoids the division, and the
    // firm's insurance is then left to the balancing lines.
    if (rozuct && !celkem.isZero()) koefZP = koefSP = mzdy::Zaokrouhli(w.zps / celkem, 4);
    for (const Polozka& r : radky) {
        // `zpusVn` decides which of the two cost centres on the entry is charged, and with it
        // where the performance is taken from.
        if (z.zpusVn != 0) {
            stredP = r.stredA, analP = r.analA, vykonP = r.vykonA;
        } else {
            stredP = r.stredB, analP = r.analB, vykonP = r.vykon;
        }
        zakazkaP = r.zakazka;
        QString naklad = r.suau;
        // For a partner the third digit of the cost account becomes 2: 521000 gives "52" + "2" +
        // "000" = 522000.
        if (partner(w.spol)) naklad = naklad.left(2) + QLatin1Char('2') + naklad.mid(3, 3);
        // Set again for each entry, because the insurance lines further down change the sub-kind
        // to the insurer's number.
        w.typ = 120;
        pridejNenulovy(QStringLiteral("15"), w.typ, naklad, w.u.pay, T("MZ:Nákladové mzdy"), r.kc);
        // Entries marked "14" are posted as cost but stay out of this sum, which souctyPracovnika
        // subtracts from the payout.
        if (r.nap != QLatin1String("14")) w.mzdyBezNap14 += r.kc;
        if (rozuct) {
            // An entry of 16,000 with the coefficient 0.9375 and a rate of 9 gives 15,000 × 9 /
            // 100 = 1,350.00.
            const Currency zp = dilPojistneho(r.kc, koefZP, p.ZP2);
            // The rounded shares are added up, not the exact ones, so the later difference
            // contains just what rounding left over.
            w.sumZP140 += zp;
            w.typ = w.typZP;
            pridejNenulovy(QStringLiteral("23"), w.typ, p.UcetPojZ, w.u.hp, w.pozZP + T(" - firma"), zp);
            const Currency sp = dilPojistneho(r.kc, koefSP, sazbaSoc);
            sumSP140 += sp;
            pridejNenulovy(QStringLiteral("33"), w.typ, p.UcetPojS, w.u.spf, T("MZ:Soc.poj. - firma"), sp);
            // Kind 191 is left out here, in pojistneADan and in the bases of souctyPracovnika. The
            // three tests must agree, or the balancing line of kind 93 would post the insurance of
            // these records a second time or take it off.
            if (w.drPracPom.toInt() != 191) socZauct += sp;
        }
    }
    // Stored even when the coefficients are zero, so values from an earlier run are overwritten in
    // the wage record.
    if (rozuct) rozuctovani.push_back({cPracov, koefZP, koefSP, w.sumZP140, sumSP140});
    if (nastaven(p.UcetZaloha)) {
        // The advance goes through 395000 in two lines with opposite signs: for 5,000 the first
        // debits it with 5,000 and the second with -5,000, so the account ends at zero and `pay`
        // is relieved of the advance.
        pridejNenulovy(QStringLiteral("12"), w.typ, QStringLiteral("395000"), p.UcetZaloha, T("MZ:Záloha-") + w.jmeno, w.zaloha);
        pridejNenulovy(QStringLiteral("12"), w.typ, QStringLiteral("395000"), w.u.pay, T("MZ:Záloha-") + w.jmeno, -w.zaloha);
    }
}

// The wages as the record sums them.
void Vypocet::mzdyZeZaznamu(Pracovnik& w)
{
    // Stays zero when no advance account is set; the whole wage is then posted as one line.
    Currency zal;
    w.typ = 0;
    if (nastaven(p.UcetZaloha)) {
        zal = w.zaloha;
        pridejNenulovy(QStringLiteral("12"), w.typ, w.u.wc, p.UcetZaloha, T("MZ:Záloha-") + w.jmeno, zal);
    }
    // The advance has already been debited to the wage account, so it is taken off here: a wage of
    // 30,000 with an advance of 5,000 gives 5,000 and 25,000, together the full cost.
    pridejNenulovy(QStringLiteral("11"), w.typ, w.u.wc, w.u.pay, T("MZ:Nákladové mzdy"), w.zuctMzda - zal);
    pridejNenulovy(QStringLiteral("13"), w.typ, w.u.bc, w.u.pay, T("MZ:Odměny"), w.zuctOdm);
}

// The insurance, the deductions and the tax of the record.
void Vypocet::pojistneADan(const db::Query& m, Pracovnik& w)
{
    const UctyPracovnika& u = w.u;
    // Health insurance lines carry the insurer's number as sub-kind, which keeps the insurers in
    // separate document rows even when they share an account.
    w.typ = w.typZP;
    pridejNenulovy(QStringLiteral("21"), w.typ, u.pay, u.hp, w.pozZP + T(" - pracovník"), pole(m, "POJZDRPRAC"));
    // When the insurance is spread, the firm's part was already posted per wage entry as kind 23,
    // so it must not be posted again here.
    if (!rozuct) pridejNenulovy(QStringLiteral("22"), w.typ, p.UcetPojZ, u.hp, w.pozZP + T(" - firma"), pole(m, "POJZDRFIRMA"));
    w.typ = 0;
    pridejNenulovy(QStringLiteral("31"), w.typ, u.pay, u.spe, T("MZ:Soc.poj. - pracovník"), pole(m, "POJSOC"));
    if (!rozuct) {
        const Currency soc = pole(m, "POJSOCFIRMA") - pole(m, "SLEVASOC");
        pridejNenulovy(QStringLiteral("32"), w.typ, p.UcetPojS, u.spf, T("MZ:Soc.poj. - firma"), soc);
        Currency sleva;
        if (text(m, "SLEVASP") == QLatin1String("A")) {
            // Five per cent of the base as a negative amount: 40,000 gives -2,000, which lowers
            // the firm's cost and its debt.
            sleva = -mzdy::Procento(w.zps, Currency::fromInt(5));
            pridejNenulovy(QStringLiteral("34"), w.typ, p.UcetPojS, u.spf, T("MZ:Soc.poj. - sleva"), sleva);
        }
        // The discount is negative, so adding it gives the net insurance posted, the figure kind
        // 93 compares with what is due.
        if (w.drPracPom.toInt() != 191) socZauct += soc + sleva;
    }
    pridejNenulovy(QStringLiteral("38"), w.typ, u.pay, p.UcetDSpor, T("MZ:Důchodové spoření"), pole(m, "SRDUCHSPOR"));
    pridejNenulovy(QStringLiteral("39"), w.typ, u.sb, u.pay, T("MZ:Nemocenské dávky"),
                   mzdy::Zaokrouhli(pole(m, "NESCHOPKC") + pole(m, "OCRKC"), 0));
    // `srazky` leaves the type of the tenth deduction in the sub-kind, hence the reset to 0 right
    // after it.
    srazky(m, w);
    w.typ = 0;
    pridejNenulovy(QStringLiteral("42"), w.typ, p.UcetPen, p.UcetPenDal, T("MZ:Příspěvek penzijní přip."), pole(m, "PRISPZAM"));
    pridejNenulovy(QStringLiteral("43"), w.typ, p.UcetZiv, p.UcetZivDal, T("MZ:Příspěvek životní poj."), pole(m, "ZIVZAM"));
    pridejNenulovy(QStringLiteral("44"), w.typ, u.pay, p.UcetOdb, T("MZ:Odbory"), pole(m, "ODBORY"));
    // Credits and corrections are netted before posting, so the result can fall below zero; such a
    // line is still added, with a negative amount.
    const Currency danCelk = pole(m, "ZALOHADAN") + pole(m, "KORDP") + pole(m, "VYRDAN") - pole(m, "SLEVADAN") + pole(m, "SOLDAN");
    pridejNenulovy(QStringLiteral("51"), w.typ, u.pay, p.ucet7, T("MZ:Daň z příjmu"), danCelk);
    pridejNenulovy(QStringLiteral("52"), w.typ, u.pay, p.UcetDan10, T("MZ:Srážková daň"), pole(m, "SRAZDAN"));
}

void Vypocet::srazky(const db::Query& m, Pracovnik& w)
{
    // The record has ten numbered pairs of columns, DRUHSRAZ1 with SRAZKA1 up to DRUHSRAZ10 with
    // SRAZKA10; a pair without an amount adds no line.
    for (int n = 1; n <= 10; ++n) {
        const QByteArray druhPole = "DRUHSRAZ" + QByteArray::number(n), kcPole = "SRAZKA" + QByteArray::number(n);
        const QString druh = text(m, druhPole.constData());
        const Currency kc = pole(m, kcPole.constData());
        // The total is needed later to rebuild the gross wage from the payout.
        w.srazkaCelk += kc;
        w.typ = druh.toInt();
        const auto sr = druhySrazek.value(druh);
        QString ucet = p.ucet6;
        // Mode 1 keeps four digits of the general account and appends the type: 379100 with type
        // 05 gives 379105. Mode 2 takes the account from the code list, where an unknown type
        // gives an empty account that `pridej` reports. Otherwise the general account stays.
        if (p.RozEX == 1) ucet = p.ucet6.left(4) + druh;
        else if (p.RozEX == 2) ucet = sr.first;
        pridejNenulovy(QStringLiteral("41"), w.typ, w.u.pay, ucet, T("MZ:Srážky - ") + sr.second, kc);
    }
}

// The compensation of sick pay: the employee's and, in a small firm, the half
// the firm claims back.
void Vypocet::nahrady(const db::Query& m, Pracovnik& w)
{
    w.nahradKc = pole(m, "NAHRNEMKC") + pole(m, "OPRNAHR");
    const Currency izol = pole(m, "IZOL");
    if (w.nahradKc.isZero()) return;
    Currency zaklad = w.nahradKc - izol;
    pridej(QStringLiteral("61"), w.typ, p.UcetNahradaDPN, w.u.pay, T("MZ:Náhrada DPN - pracovník"), zaklad);
    if (!izol.isZero()) {
        pridej(QStringLiteral("61"), w.typ, w.u.spf, w.u.pay, T("MZ:Náhrada DPN - izolačka"), izol);
        zaklad = izol;
    }
    // Rounded to hundredths for each employee, 1,234.56 giving 617.28. The halves are summed after
    // rounding, so their total can differ from half of the month's total.
    const Currency pulka = setiny(zaklad / Currency::fromInt(2));
    if (mala) pridej(QStringLiteral("62"), w.typ, p.UcetNahradaDPN, w.u.spe, T("MZ:Náhrada DPN - firma"), -pulka);
    nahradCelkem += zaklad;
    pulekSoucet += pulka;
}

// What the record adds to the month's balancing lines.
void Vypocet::souctyPracovnika(const db::Query& m, const Pracovnik& w)
{
    // The rounding balance of the employee's payout.
    Currency r = pole(m, "DOPLATEK") - pole(m, "NESCHOPKC") - pole(m, "OCRKC") - w.nahradKc + pole(m, "POJZDRPRAC")
                 + pole(m, "POJSOC") + pole(m, "ZALOHADAN") - pole(m, "SLEVADAN") - pole(m, "NEDANPRIJMY") + w.zaloha
                 + w.srazkaCelk + pole(m, "KORDP") + pole(m, "VYRDAN") + pole(m, "SOLDAN") + pole(m, "SRAZDAN")
                 + pole(m, "ODBORY") + pole(m, "SRDUCHSPOR") - pole(m, "STRPAUSAL");
    // `r` so far is the payout with what was withheld put back and what is not wage taken off,
    // which should equal the gross wage. With 24,000 paid out, 1,350 and 2,130 insurance and
    // 2,519.60 tax it is 29,999.60; less a gross of 30,000 it leaves -0.40. The gross must come
    // from the source that was posted, entries or record.
    r -= rezimA ? w.mzdyBezNap14 : w.zuctMzda + pole(m, "ODMENYKC") + pole(m, "ODMENYMIM");
    (partner(w.spol) ? vyrovnaniSpol : vyrovnaniZam) += r;
    // The sums the firm's social insurance is due from.
    if (w.drPracPom.toInt() != 191) {
        // Bases marked "A" are kept apart because the month's total charges them a higher rate
        // from 2023.
        if (text(m, "HZS") == QLatin1String("A")) zpsA += w.zps;
        else zpsN += w.zps;
        if (text(m, "SLEVASP") == QLatin1String("A")) zpsSleva += w.zps;
        // The base less SLEVASPAC, used for the months before 2023 instead of the separate sums.
        zpsSlevaAc += w.zps - pole(m, "SLEVASPAC");
    }
    if (rozuct) {
        // Grouped by the insurer in M020, not by the one in the wage record; the query gives it
        // its own name for that reason.
        Pojistovna& g = pojistovny[text(m, "ZDRAVPOJB")];
        // The greatest text of the group is kept for both values, so the account of the balancing
        // line does not depend on the order of the records.
        if (w.spol > g.spol) g.spol = w.spol;
        if (w.analZP > g.analZP) g.analZP = w.analZP;
        g.pojZdrFirma += pole(m, "POJZDRFIRMA");
        g.sumZP140 += w.sumZP140;
    }
}

// The wage records keep the spreading for the cost-centre prints.
void Vypocet::zapisRozuctovani()
{
    // Touches existing rows only. This is why a run with spreading goes through the runner that
    // commits, while other runs can be rolled back.
    db::Query q(t, QStringLiteral("update M030 A set\n"
                                  "  KoefZP1 = :KoefZP1,\n"
                                  "  KoefSP1 = :KoefSP1,\n"
                                  "  SumZP140 = :SumZP140,\n"
                                  "  SumSP140 = :SumSP140\n"
                                  " where A.Obdobi = :Obdobi\n"
                                  "   and A.CPracov = :CPracov"));
    for (const Rozuctovani& r : rozuctovani) {
        q.ParamByName(QStringLiteral("KoefZP1")).setCurrency(r.koefZP);
        q.ParamByName(QStringLiteral("KoefSP1")).setCurrency(r.koefSP);
        q.ParamByName(QStringLiteral("SumZP140")).setCurrency(r.sumZP140);
        q.ParamByName(QStringLiteral("SumSP140")).setCurrency(r.sumSP140);
        q.ParamByName(QStringLiteral("Obdobi")).setInteger(z.obdobi);
        q.ParamByName(QStringLiteral("CPracov")).setInt64(r.cPracov);
        q.ExecQuery();
    }
}

void Vypocet::vyrovnaniMesice()
{
    cPracov = 0;
    // The month's total is rounded up once and the excess over the exact sum is posted: 4,567.30
    // becomes 4,568, a line of 0.70.
    const Currency nahradNahoru = nahoru(nahradCelkem);
    pridejNenulovy(QStringLiteral("96"), 1, p.UcetNahradaDPN, posledni.pay, T("MZ:Náhrada DPN-prac.vyrovnání"),
                   nahradNahoru - nahradCelkem);
    if (mala)
        pridejNenulovy(QStringLiteral("96"), 2, p.UcetNahradaDPN, posledni.spe, T("MZ:Náhrada DPN-firma vyrovnání"),
                       nahoru(nahradNahoru / Currency::fromInt(2)) - pulekSoucet);
    Currency socDluh;
    // From 2023 the ordinary base, the base with the added rate and the five per cent discount are
    // each rounded up by themselves, then combined. Earlier months use one reduced base and one
    // rounding. With a rate of 24.8 a base of 100,010 gives 24,802.48 and so 24,803.
    if (z.obdobi / 100 >= 2023)
        socDluh = nahoru(mzdy::Procento(zpsN, sazbaSoc)) + nahoru(mzdy::Procento(zpsA, sazbaSoc + p.SazbaRizPrace)) -
                  nahoru(mzdy::Procento(zpsSleva, Currency::fromInt(5)));
    else
        socDluh = nahoru(mzdy::Procento(zpsSlevaAc, sazbaSoc));
    // What is due less what the employees' lines posted: 24,803 against 24,802.48 leaves 0.52. The
    // difference can also be negative.
    pridejNenulovy(QStringLiteral("93"), 0, p.UcetPojS, nastaven(p.UcetSocFi) ? p.UcetSocFi : p.ucet2,
                   T("MZ:Soc.poj. - vyrovnání"), socDluh - socZauct);
    // The map is filled only when insurance is spread, so otherwise the loop adds nothing.
    for (const auto& [pojistovna, g] : pojistovny) {
        // The empty kind sorts below the codes tested in `ucty`, so no exception for agreements
        // applies; only the health insurance account is used.
        const UctyPracovnika u = ucty(g.spol, {}, g.analZP);
        pridejNenulovy(QStringLiteral("92"), pojistovna.toInt(), p.UcetPojZ, u.hp,
                       T("MZ:Zdrav.poj.") + pojistovna + T(" - vyrovnání"), g.pojZdrFirma - g.sumZP140);
    }
    // Employees and partners are balanced separately, each on the general accounts of the
    // parameters, because the sums no longer belong to one record.
    pridejNenulovy(QStringLiteral("91"), 0, p.UcetMzdy, p.UcetPrac, T("MZ:Hal.vyrovnání zaměstnanci"), vyrovnaniZam);
    pridejNenulovy(QStringLiteral("91"), 0, p.UcetMzdyS, p.UcetPracS, T("MZ:Hal.vyrovnání společníci"), vyrovnaniSpol);
}

void Vypocet::sestavDoklad()
{
    v.doklad.zdroj = QStringLiteral("MZ");
    v.doklad.doklad = z.obdobi;
    v.doklad.datum = z.datum;
    v.doklad.obdobi = z.obdobi;
    v.doklad.cu = int16_t(z.cu);
    {
        // Lines equal in kind, sub-kind, accounts and keys become one row: fifty employees' lines
        // of kind 21 with one insurer and cost centre give a single sum. Typ is grouped by but not
        // copied to the row, so two rows can look alike apart from note and amount. The numbers in
        // the grouping are column positions and must follow the select list.
        db::Query q(t, QStringLiteral("select DP, Typ, UcetM, UcetD, Faktura, Stred, Anal, Vykon, Zakazka,\n"
                                      "       max(Poznamka) as Poznamka, sum(Kc) as Kc\n"
                                      "  from M083\n"
                                      " where CU = :CU\n"
                                      " group by 1,2,3,4,5,6,7,8,9\n"
                                      " order by 1,2,3,4,5,6,7,8,9"));
        q.ParamByName(QStringLiteral("CU")).setInteger(z.pracoviste);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            RadekDeniku r;
            r.dp = text(q, "DP");
            r.ucetM = text(q, "UCETM");
            r.ucetD = text(q, "UCETD");
            r.poznamka = text(q, "POZNAMKA");
            // The work line has one set of keys, so debit and credit side receive the same values.
            r.fakturaM = r.fakturaD = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
            r.stredM = r.stredD = text(q, "STRED");
            r.analM = r.analD = text(q, "ANAL");
            r.vykonM = r.vykonD = text(q, "VYKON");
            r.zakazkaM = r.zakazkaD = q.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
            r.kc = pole(q, "KC");
            v.doklad.radky.push_back(std::move(r));
        }
    }
}

void Vypocet::sestavRekapitulaci()
{
    {
        // Each line is counted twice, once under its debit and once under its credit account, so
        // both columns of the recap have the same total. The outer grouping joins the two halves
        // for an account used on both sides, and the left joins keep accounts the chart does not
        // know, without a name.
        db::Query q(t, QStringLiteral("select Ucet, max(NazevUctu) as NazevUctu, sum(KcMD) as KcMD, sum(KcDAL) as KcDAL\n"
                                      "  from (select A.UcetM as Ucet, max(B.NazevUctu) as NazevUctu,\n"
                                      "               sum(A.Kc) as KcMD, sum(0) as KcDAL\n"
                                      "          from M083 A left join HC01 B on B.Ucet = A.UcetM\n"
                                      "         where CU = :CU\n"
                                      "         group by 1\n"
                                      "        union all\n"
                                      "        select A.UcetD as Ucet, max(B.NazevUctu) as NazevUctu,\n"
                                      "               sum(0) as KcMD, sum(A.Kc) as KcDAL\n"
                                      "          from M083 A left join HC01 B on B.Ucet = A.UcetD\n"
                                      "         where CU = :CU\n"
                                      "         group by 1)\n"
                                      " group by 1\n"
                                      " order by 1"));
        q.ParamByName(QStringLiteral("CU")).setInteger(z.pracoviste);
        for (q.ExecQuery(); !q.Eof(); q.Next())
            v.rekapitulace.push_back({text(q, "UCET"), text(q, "NAZEVUCTU"), pole(q, "KCMD"), pole(q, "KCDAL")});
    }
}

// The caller's prints read the results from the work tables of its transaction.
void Vypocet::zapisProTisky()
{
    {
        db::Query q(t, QStringLiteral("insert into M089 (Doklad,Datum,Obdobi,DP,Typ,UcetM,UcetD,Poznamka,Faktura,Stred,Anal,Vykon,Zakazka,Kc,CU,TextChyby)\n"
                                      "  values (:Doklad,:Datum,:Obdobi,:DP,:Typ,:UcetM,:UcetD,:Poznamka,:Faktura,:Stred,:Anal,:Vykon,:Zakazka,:Kc,:CU,:TextChyby)"));
        for (const ChybaZauctovani& ch : v.chyby) {
            const RadekZauctovani& r = ch.radek;
            // Here the partner value is the line's own, usually the employee number, and not the
            // period as in M083, so a wrong account can be traced to the record it came from.
            vazRadek(q, z, r, r.faktura);
            q.ParamByName(QStringLiteral("CU")).setInteger(z.cu);
            // The message with a six-digit account is exactly 32 characters long, so a longer
            // wording would be cut at this limit.
            q.ParamByName(QStringLiteral("TextChyby")).setString(ch.text.left(32));
            q.ExecQuery();
        }
    }
    {
        db::Query q(t, QStringLiteral("insert into M085 (ZDROJ,DOKLAD,RADEK,DATUM,OBDOBI,DP,UCETM,UCETD,POZNAMKA,FAKTURAM,STREDM,ANALM,VYKONM,ZAKAZKAM,\n"
                                      "FAKTURAD,STREDD,ANALD,VYKOND,ZAKAZKAD,KC,CU)\n"
                                      "  values (:ZDROJ,:DOKLAD,:RADEK,:DATUM,:OBDOBI,:DP,:UCETM,:UCETD,:POZNAMKA,:FAKTURAM,:STREDM,:ANALM,:VYKONM,:ZAKAZKAM,\n"
                                      ":FAKTURAD,:STREDD,:ANALD,:VYKOND,:ZAKAZKAD,:KC,:CU)"));
        int radek = 0;
        for (const RadekDeniku& r : v.doklad.radky) {
            q.ParamByName(QStringLiteral("ZDROJ")).setString(v.doklad.zdroj);
            q.ParamByName(QStringLiteral("DOKLAD")).setInt64(v.doklad.doklad);
            // Rows are numbered from 1 in the order the document was read, the same numbers
            // PripravTiskZauctovani gives them.
            q.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
            if (z.datum.isValid()) q.ParamByName(QStringLiteral("DATUM")).setDate(z.datum);
            else q.ParamByName(QStringLiteral("DATUM")).setNull();
            q.ParamByName(QStringLiteral("OBDOBI")).setInteger(z.obdobi);
            q.ParamByName(QStringLiteral("DP")).setString(r.dp);
            q.ParamByName(QStringLiteral("UCETM")).setString(r.ucetM);
            q.ParamByName(QStringLiteral("UCETD")).setString(r.ucetD);
            q.ParamByName(QStringLiteral("POZNAMKA")).setString(r.poznamka);
            q.ParamByName(QStringLiteral("FAKTURAM")).setInt64(r.fakturaM);
            q.ParamByName(QStringLiteral("STREDM")).setString(r.stredM);
            q.ParamByName(QStringLiteral("ANALM")).setString(r.analM);
            q.ParamByName(QStringLiteral("VYKONM")).setString(r.vykonM);
            q.ParamByName(QStringLiteral("ZAKAZKAM")).setInt64(r.zakazkaM);
            q.ParamByName(QStringLiteral("FAKTURAD")).setInt64(r.fakturaD);
            q.ParamByName(QStringLiteral("STREDD")).setString(r.stredD);
            q.ParamByName(QStringLiteral("ANALD")).setString(r.analD);
            q.ParamByName(QStringLiteral("VYKOND")).setString(r.vykonD);
            q.ParamByName(QStringLiteral("ZAKAZKAD")).setInt64(r.zakazkaD);
            q.ParamByName(QStringLiteral("KC")).setCurrency(r.kc);
            q.ParamByName(QStringLiteral("CU")).setInteger(z.cu);
            q.ExecQuery();
        }
    }
    {
        db::Query q(t, QStringLiteral("insert into M084 (Ucet, NazevUctu, KcMD, KcDAL, Obdobi)\n"
                                      "  values (:Ucet, :NazevUctu, :KcMD, :KcDAL, :Obdobi)"));
        for (const RadekRekapitulace& r : v.rekapitulace) {
            q.ParamByName(QStringLiteral("Ucet")).setString(r.ucet);
            q.ParamByName(QStringLiteral("NazevUctu")).setString(r.nazevUctu);
            q.ParamByName(QStringLiteral("KcMD")).setCurrency(r.kcMD);
            q.ParamByName(QStringLiteral("KcDAL")).setCurrency(r.kcDAL);
            q.ParamByName(QStringLiteral("Obdobi")).setInteger(z.obdobi);
            q.ExecQuery();
        }
    }
}

} // namespace

// Runs the stages in the order they depend on each other, inside the caller's transaction, which
// it neither commits nor rolls back. Database failures pass through as exceptions.
VysledekZauctovani VypocetZauctovani(db::Transaction& t, const ZadaniZauctovani& z)
{
    // Tested before Vypocet is built, because its constructor dereferences the pointer.
    if (!z.parametry) throw std::invalid_argument("payroll parameters missing");
    VysledekZauctovani v;
    v.obdobi = z.obdobi;
    v.datum = z.datum;
    v.cu = z.cu;
    // The object writes into `v` through a reference, so nothing has to be copied back at the end.
    Vypocet c(z, t, v);
    c.nactiCiselniky();
    c.stav("Zaúčtování mezd za jednotlivé pracovníky");
    c.zauctujMzdy();
    if (c.rozuct) c.zapisRozuctovani();
    c.stav("Zaúčtování vyrovnání mezd");
    c.vyrovnaniMesice();
    c.stav("Tvorba účetního dokladu");
    c.sestavDoklad();
    c.stav("Tvorba rekapitulace zaúčtování");
    c.sestavRekapitulaci();
    c.zapisProTisky();
    v.spocitano = true;
    return v;
}

// Runs the computation in a transaction of its own and reports a failure in the result instead of
// throwing. Null parameters take the second branch, where the exception they cause is caught and
// turned into such a result.
VysledekZauctovani ZauctovaniMezd(db::Database& d, const ZadaniZauctovani& z)
{
    // Builds the result of a failed run: the period and date are kept for the caller, with a
    // message and the error text but without lines.
    const auto selhani = [&z](const QString& chyba) {
        VysledekZauctovani v;
        v.obdobi = z.obdobi;
        v.datum = z.datum;
        v.cu = z.cu;
        v.zprava = T("Chyba při výpočtu zaúčtování mezd za ") + QString::number(z.obdobi);
        v.chyba = chyba;
        return v;
    };
    db::Transaction t(d);
    const TM001Rec* p = z.parametry;
    // The same condition as `rozuct` in nactiCiselniky; if this one missed a case, the
    // coefficients would be computed and then rolled back.
    if (p && p->VypVyk.trimmed() == QLatin1String("A") && p->RozuctStr.trimmed() == QLatin1String("A")) {
        // The spreading is stored in the wage records: the computation is then a piece of work.
        VysledekZauctovani v;
        TUkonKnihy u;
        u.rutina = QStringLiteral("TFormM61.ZauctovaniMezd");
        u.tabulkaChyby = QStringLiteral("H052");
        u.kliceChyby = [&z] { return QStringLiteral("MZ") + QString::number(z.obdobi); };
        // Takes the message from an empty failure, so both branches report an error in the same
        // words.
        u.zprava = selhani({}).zprava;
        u.zmena = T("Rozúčtování pojištění");
        u.popis = T("Výpočet koeficentů pro rozúčtování ZP a SP za firmu na střediska");
        u.klice = QString::number(z.obdobi);
        // `v` is captured by reference and filled while the runner works; it counts only when the
        // runner reports success, otherwise a failure result is returned in its place.
        u.prace = [&v, &z](TTransakceKnihy& tt) { v = VypocetZauctovani(tt.rok, z); };
        TProvadecUkonu provadec(t);
        const TVysledekUkonu r = provadec.Proved(u, QStringLiteral("M030"), u.klice);
        return r.hotovo() ? v : selhani(r.chyba);
    }
    try {
        t.start();
        VysledekZauctovani v = VypocetZauctovani(t, z);
        // The work tables are no longer needed, as the lines, document and recap are already held
        // in memory; the rollback removes the rows and leaves the database unchanged.
        t.rollback();
        return v;
    } catch (const std::exception& e) {
        // Rolled back before the error is logged, so the log entry does not depend on the failed
        // transaction.
        t.rollbackQuietly();
        VysledekZauctovani v = selhani(QString::fromUtf8(e.what()));
        ZaznamenejChybu(QStringLiteral("H052"), QStringLiteral("MZ") + QString::number(z.obdobi),
                        QStringLiteral("TFormM61.ZauctovaniMezd"), v.zprava, v.chyba);
        return v;
    }
}

// Writes the computed document into the journal inside the caller's transaction, as a new one or
// as a correction of the one already there. Nothing is computed again, so what is written is what
// the user saw.
void ZapisDoDeniku(db::Transaction& t, const VysledekZauctovani& v, const QDate& datumZapisu)
{
    // Refused before any statement; without account errors the reason given is that there are no
    // lines.
    if (!v.lzeZapsat())
        throw TOdmitnutiUkonu(v.chyby.empty() ? T("Zaúčtování mezd za ") + QString::number(v.obdobi) + T(" nemá žádné řádky !")
                                              : T("Zaúčtování mezd za ") + QString::number(v.obdobi) +
                                                    T(" má chybné účty, do účetního deníku se nezapíše !"));
    // A copy, because the period is changed for the journal while the caller's result keeps the
    // payroll month for its prints.
    DokladDeniku d = v.doklad;
    d.obdobi = ObdobiDeniku(v.obdobi);
    for (RadekDeniku& r : d.radky) r.guid.clear();
    // Only this period's own document is replaced: a journal period that
    // takes two payroll months keeps the other month's rows.
    int pred = 0;
    {
        db::Query q(t, QStringLiteral("select count(*) from H052\n where (ZDROJ = :ZDROJ) and (DOKLAD = :DOKLAD)"));
        q.ParamByName(QStringLiteral("ZDROJ")).setString(d.zdroj);
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(d.doklad);
        q.ExecQuery();
        pred = q.field(0).AsInteger();
    }
    // A document found under the same source and number makes this a correction, which changes
    // both the history text and the way the journal is written.
    const bool oprava = pred != 0;
    d.textHistorie = TextHistorie(oprava, v.obdobi);
    ZapisDokladDeniku(t, d, oprava);
    // The history row is dated when the write happens; the rows keep the computation's date.
    if (datumZapisu.isValid() && datumZapisu != d.datum) {
        // Must follow the journal write: the row with the highest ID for this document is taken to
        // be the one that write has just added. Without a valid date, or with the document's own
        // date, it stays as written.
        db::Query h(t, QStringLiteral("update H079 set Datum = :Datum\n"
                                      " where ID = (select max(ID) from H079 where Zdroj = :Zdroj and Doklad = :Doklad)"));
        h.ParamByName(QStringLiteral("Datum")).setDate(datumZapisu);
        h.ParamByName(QStringLiteral("Zdroj")).setString(d.zdroj);
        h.ParamByName(QStringLiteral("Doklad")).setInt64(d.doklad);
        h.ExecQuery();
    }
}

// Wraps ZapisDoDeniku as a piece of work for the runner, which supplies the transaction and turns
// a refusal or failure into the returned result.
TVysledekUkonu ZapisDoUcta(TProvadecUkonu& provadec, const VysledekZauctovani& v, const QDate& datumZapisu)
{
    const QString obdobi = QString::number(v.obdobi);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM61.ZapisDoUcta");
    u.tabulkaChyby = QStringLiteral("H052");
    u.kliceChyby = [] { return QStringLiteral("MZ"); };
    u.zprava = T("Chyba při zápisu zaúčtování mezd za ") + obdobi;
    u.zmena = T("Zápis zaúčtování mezd");
    u.popis = T("Zaúčtování mezd za ") + obdobi + T(" zapsáno do účetního deníku !");
    u.klice = QStringLiteral("MZ,") + obdobi;
    // The result is captured by reference, so it must live until the runner returns; the date is
    // copied.
    u.prace = [&v, datumZapisu](TTransakceKnihy& t) { ZapisDoDeniku(t.rok, v, datumZapisu); };
    return provadec.Proved(u, QStringLiteral("H052"), u.klice);
}

// Fills `radky` with the columns and rows of the chosen print and points the print job at them.
// Index 1 is the recap, 2 the account errors, 3 the cost lines, and the remaining ones list the
// whole document. It works from the result in memory, with no database access.
bool PripravTiskZauctovani(const VysledekZauctovani& v, int index, const QString& firma, const QString& ico, MemTable& radky,
                           TiskovaUloha& uloha)
{
    // A wrong index returns before the table or the job is touched, so the caller keeps their
    // earlier contents.
    if (index < 0 || index >= int(std::size(kSestavyZauctovani))) return false;
    radky.Close();
    // The prints have different columns, so the old definitions are dropped, and the table has to
    // be closed for that and opened again once the new fields are added.
    radky.clearFields();
    const auto pridejPole = [&radky](const char* nazev, MemFieldType typ, int delka = 0) {
        const int i = radky.addField(QLatin1String(nazev), typ, delka);
        // amounts print as the payroll's prints show money
        if (typ == MemFieldType::Currency) radky.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    };
    if (index == 1) {
        pridejPole("UCET", MemFieldType::String, 6);
        pridejPole("NAZEVUCTU", MemFieldType::String, 40);
        pridejPole("KCMD", MemFieldType::Currency);
        pridejPole("KCDAL", MemFieldType::Currency);
        pridejPole("OBDOBI", MemFieldType::Integer);
        radky.Open();
        for (const RadekRekapitulace& r : v.rekapitulace) {
            radky.Append();
            radky.FieldByName(QStringLiteral("UCET")).setAsString(r.ucet);
            radky.FieldByName(QStringLiteral("NAZEVUCTU")).setAsString(r.nazevUctu);
            radky.FieldByName(QStringLiteral("KCMD")).setAsCurrency(r.kcMD);
            radky.FieldByName(QStringLiteral("KCDAL")).setAsCurrency(r.kcDAL);
            radky.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(v.obdobi);
            radky.Post();
        }
    } else if (index == 2) {
        for (const char* n : {"DP", "UCETM", "UCETD", "POZNAMKA", "STRED", "ANAL", "VYKON", "TEXTCHYBY"})
            pridejPole(n, MemFieldType::String, 32);
        pridejPole("TYP", MemFieldType::Integer);
        pridejPole("FAKTURA", MemFieldType::LargeInt);
        pridejPole("KC", MemFieldType::Currency);
        radky.Open();
        for (const ChybaZauctovani& c : v.chyby) {
            radky.Append();
            radky.FieldByName(QStringLiteral("DP")).setAsString(c.radek.dp);
            radky.FieldByName(QStringLiteral("TYP")).setAsInteger(c.radek.typ);
            radky.FieldByName(QStringLiteral("UCETM")).setAsString(c.radek.ucetM);
            radky.FieldByName(QStringLiteral("UCETD")).setAsString(c.radek.ucetD);
            radky.FieldByName(QStringLiteral("POZNAMKA")).setAsString(c.radek.poznamka);
            radky.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(c.radek.faktura);
            radky.FieldByName(QStringLiteral("STRED")).setAsString(c.radek.stred);
            radky.FieldByName(QStringLiteral("ANAL")).setAsString(c.radek.anal);
            radky.FieldByName(QStringLiteral("VYKON")).setAsString(c.radek.vykon);
            radky.FieldByName(QStringLiteral("KC")).setAsCurrency(c.radek.kc);
            radky.FieldByName(QStringLiteral("TEXTCHYBY")).setAsString(c.text);
            radky.Post();
        }
    } else {
        for (const char* n : {"ZDROJ", "DP", "UCETM", "UCETD", "POZNAMKA", "STREDM", "ANALM", "VYKONM"})
            pridejPole(n, MemFieldType::String, 30);
        for (const char* n : {"DOKLAD", "FAKTURAM", "ZAKAZKAM"}) pridejPole(n, MemFieldType::LargeInt);
        pridejPole("RADEK", MemFieldType::Integer);
        pridejPole("OBDOBI", MemFieldType::Integer);
        pridejPole("DATUM", MemFieldType::Date);
        pridejPole("KC", MemFieldType::Currency);
        radky.Open();
        int radek = 0;
        for (const RadekDeniku& r : v.doklad.radky) {
            // Counted before the filter, so the cost print keeps the row numbers of the full
            // document, for example 1, 4 and 7.
            ++radek;
            // The cost lines compare the debit account as text, as the chart orders it.
            if (index == 3 && !(r.ucetM >= QLatin1String("500000") && r.ucetM <= QLatin1String("599999"))) continue;
            radky.Append();
            radky.FieldByName(QStringLiteral("ZDROJ")).setAsString(v.doklad.zdroj);
            radky.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(v.doklad.doklad);
            radky.FieldByName(QStringLiteral("RADEK")).setAsInteger(radek);
            radky.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(v.obdobi);
            // Without a valid date the field is left unset and the print shows none.
            if (v.datum.isValid()) radky.FieldByName(QStringLiteral("DATUM")).setAsDate(v.datum);
            radky.FieldByName(QStringLiteral("DP")).setAsString(r.dp);
            radky.FieldByName(QStringLiteral("UCETM")).setAsString(r.ucetM);
            radky.FieldByName(QStringLiteral("UCETD")).setAsString(r.ucetD);
            radky.FieldByName(QStringLiteral("POZNAMKA")).setAsString(r.poznamka);
            radky.FieldByName(QStringLiteral("FAKTURAM")).setAsInteger(r.fakturaM);
            radky.FieldByName(QStringLiteral("STREDM")).setAsString(r.stredM);
            radky.FieldByName(QStringLiteral("ANALM")).setAsString(r.analM);
            radky.FieldByName(QStringLiteral("VYKONM")).setAsString(r.vykonM);
            radky.FieldByName(QStringLiteral("ZAKAZKAM")).setAsInteger(r.zakazkaM);
            radky.FieldByName(QStringLiteral("KC")).setAsCurrency(r.kc);
            radky.Post();
        }
    }
    // Back to the first row, since appending leaves the table at its last one.
    radky.First();
    uloha = TiskovaUloha{};
    uloha.nazev = QLatin1String(kSestavyZauctovani[index].nazev);
    uloha.parametry = QStringList{uloha.nazev, firma, QString::number(v.obdobi), ico};
    // The job holds a pointer to the caller's table and does not own it, so `radky` must stay
    // alive and unchanged until the print is done.
    uloha.radky = &radky;
    uloha.jedenZaznam = false;
    return true;
}

} // namespace zauctovanimezd
