/*
 * Computes the 13th salary of a payout period for the employees of M020 without a leaving date and
 * stores it in M151. Vypocet13Platu checks the period, asks its questions and hands zapis to a
 * TProvadecUkonu as one unit of work. There OknoVyplaty gives the half year looked at, one select
 * gathers each employee's wages and absence days, and Spocitej turns them into tariffs, base,
 * years and amount without touching the database. NactiSeznam later reads the stored rows back for
 * the list, so it shows what the last computation wrote.
 */
#include "payroll/trinactyplat.h"
#include <QStringList>
#include <algorithm>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"

namespace TrinactyPlat {

namespace {

QString Tx(const char* t) { return QString::fromUtf8(t); }

// The share of the monthly tariff by the years of a favoured employee, in hundredths:
// a quarter up to five years, then five hundredths more for each year up to fifteen.
int podilLet(int roky)
{
    // Six years give 30 + 0 = 30, ten give 50, fifteen and more give 75.
    if (roky <= 5) return 25;
    return 30 + (std::min(roky, 15) - 6) * 5;
}

// The part of it kept by the days of sickness and obstacles, in hundredths.
int podilDnu(const Currency& dny)
{
    // Days can be fractions, so the limits are compared as Currency: 6.5 days keep 80, 8.5 keep
    // 25. Nine days or more don't get this far, because Spocitej has returned by then.
    if (dny < Currency::fromInt(6)) return 100;
    if (dny < Currency::fromInt(7)) return 80;
    if (dny < Currency::fromInt(8)) return 50;
    return 25;
}

// Columns taken over unchanged from M020 into M151 under the same names. The list builds the
// select, the insert and the copy loop in zapis, so a name added here must exist in both tables.
const char* const kSloupce[] = {"CPracov", "Cisosoby", "Prijmeni", "Jmeno",   "DatNar",   "Stred",   "Anal",
                                "DatNast", "DrPracPom", "TridaISP", "Trida", "Uvazek", "MesMzda", "HodSazba", "Osobni1"};

QString dotazPracovniku()
{
    // An illness counts with all its days when it starts and ends inside the window; one begun
    // before :Od is left out, and one still open is judged by its start day. Obstacles and
    // unexcused days are summed from M030 by period instead of by date. The coalesce around each
    // sum turns "no rows" into zero.
    QStringList s;
    for (const char* c : kSloupce) s << QStringLiteral("A.") + QLatin1String(c);
    return QStringLiteral("select ") + s.join(QStringLiteral(", ")) + QStringLiteral(
        ",\n  (select coalesce(sum(N.DnuNemoc), 0) from M061 N where N.CPracov = A.CPracov"
        " and N.NemocOd >= :Od and coalesce(N.NemocDo, N.NemocOd) <= :Do) as DnyAbs12,\n"
        "  (select coalesce(sum(B.PrekDny), 0) from M030 B where B.CPracov = A.CPracov"
        " and B.Obdobi >= :Obdobi1 and B.Obdobi <= :Obdobi2) as DnyPreka,\n"
        "  (select coalesce(sum(B.Acko), 0) from M030 B where B.CPracov = A.CPracov"
        " and B.Obdobi >= :Obdobi1 and B.Obdobi <= :Obdobi2) as DnyNeoml\n"
        "  from M020 A\n"
        " where DatUkon is null\n"
        "   and (DrPracPom <> '708')\n"
        " order by A.CPracov");
}

QString vlozeni()
{
    // Each column is paired with a parameter of its own name, both lists growing in step, so the
    // values can be bound by column name in any order.
    QStringList s, p;
    for (const char* c : kSloupce) s << QLatin1String(c), p << QStringLiteral(":") + QLatin1String(c);
    for (const char* c : {"Obdobi", "DnyAbs12", "DnyPreka", "DnyNeoml", "MesTarif", "HodTarif", "Zaklad13", "PocetLet", "Castka13",
                          "DatVyp", "CU"})
        s << QLatin1String(c), p << QStringLiteral(":") + QLatin1String(c);
    return QStringLiteral("insert into M151 (%1)\n  values (%2)").arg(s.join(QLatin1Char(',')), p.join(QLatin1Char(',')));
}

// The period's rows computed again in `t`.
void zapis(db::Transaction& t, int obdobi, int cu, const Volba& volba)
{
    const Okno okno = OknoVyplaty(obdobi);
    // The period's old rows go first, in the same transaction as the inserts, so a repeated
    // computation replaces them and doesn't add a second set.
    db::Query smaz(t, QStringLiteral("delete from M151 where Obdobi = :Obdobi"));
    smaz.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    smaz.ExecQuery();
    db::Query q(t, dotazPracovniku());
    q.ParamByName(QStringLiteral("Od")).setDate(okno.od);
    q.ParamByName(QStringLiteral("Do")).setDate(okno.doDne);
    q.ParamByName(QStringLiteral("Obdobi1")).setInteger(okno.obdobiOd);
    q.ParamByName(QStringLiteral("Obdobi2")).setInteger(okno.obdobiDo);
    db::Query v(t, vlozeni());
    // Taken once before the loop, so all rows of one computation carry the same DatVyp.
    const QDateTime ted = programtime::now();
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        for (const char* c : kSloupce) v.ParamByName(QLatin1String(c)).setValue(q.FieldByName(QLatin1String(c)).AsVariant());
        Pracovnik p;
        p.mesMzda = q.FieldByName(QStringLiteral("MESMZDA")).AsCurrency();
        p.hodSazba = q.FieldByName(QStringLiteral("HODSAZBA")).AsCurrency();
        p.osobni1 = q.FieldByName(QStringLiteral("OSOBNI1")).AsCurrency();
        p.uvazek = q.FieldByName(QStringLiteral("UVAZEK")).AsCurrency();
        p.datNast = q.FieldByName(QStringLiteral("DATNAST")).AsDate();
        p.dnyAbsence = q.FieldByName(QStringLiteral("DNYABS12")).AsCurrency();
        p.dnyPrekazek = q.FieldByName(QStringLiteral("DNYPREKA")).AsCurrency();
        p.dnyNeomluvenych = q.FieldByName(QStringLiteral("DNYNEOML")).AsCurrency();
        // The three day counts are stored as read, next to the result, so a row shows why an
        // amount came out reduced or zero.
        const Vysledek r = Spocitej(p, okno, volba);
        v.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
        v.ParamByName(QStringLiteral("DnyAbs12")).setCurrency(p.dnyAbsence);
        v.ParamByName(QStringLiteral("DnyPreka")).setCurrency(p.dnyPrekazek);
        v.ParamByName(QStringLiteral("DnyNeoml")).setCurrency(p.dnyNeomluvenych);
        v.ParamByName(QStringLiteral("MesTarif")).setCurrency(r.mesTarif);
        v.ParamByName(QStringLiteral("HodTarif")).setCurrency(r.hodTarif);
        v.ParamByName(QStringLiteral("Zaklad13")).setCurrency(r.zaklad13);
        v.ParamByName(QStringLiteral("PocetLet")).setInteger(r.pocetLet);
        v.ParamByName(QStringLiteral("Castka13")).setCurrency(r.castka13);
        v.ParamByName(QStringLiteral("DatVyp")).setDateTime(ted);
        v.ParamByName(QStringLiteral("CU")).setInteger(cu);
        v.ExecQuery();
    }
    q.Close();
}

int pocetRadku(db::Database& data, int obdobi)
{
    // A transaction of its own, read only, that ends with this function, before the computation
    // opens the one it writes in.
    db::Transaction t(data, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select count(*) as Pocet\n  from M151\n where Obdobi = :Obdobi"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ExecQuery();
    return q.FieldByName(QStringLiteral("POCET")).AsInteger();
}

}   // namespace

Okno OknoVyplaty(int obdobi)
{
    // For 202403 the window runs from 2023-10-01 to 2024-03-31, periods 202310 to 202403. Going to
    // the next month's first day and one day back gives the right last day for any month length,
    // and the date arithmetic carries the window over the turn of the year.
    const QDate prvni(obdobi / 100, obdobi % 100, 1);
    Okno o;
    o.od = prvni.addMonths(-5);
    o.doDne = prvni.addMonths(1).addDays(-1);
    o.obdobiOd = o.od.year() * 100 + o.od.month();
    o.obdobiDo = obdobi;
    return o;
}

int CeleRoky(const QDate& od, const QDate& k)
{
    // An unknown date, or a start after `k`, counts as no years and never as a negative number.
    if (!od.isValid() || !k.isValid() || k < od) return 0;
    int roky = k.year() - od.year();
    // From 2019-06-15 to 2024-06-14 the years differ by 5, but the anniversary is a day away, so
    // the result is 4. A start on 29 February completes its year on 1 March when the year is not a
    // leap year.
    if (k.month() < od.month() || (k.month() == od.month() && k.day() < od.day())) --roky;
    return roky;
}

Vysledek Spocitej(const Pracovnik& p, const Okno& okno, const Volba& volba)
{
    Vysledek r;
    // hours a day: a zero working time counts as eight
    const Currency h = p.uvazek > Currency() ? p.uvazek : Currency::fromInt(8);
    // A monthly wage takes precedence; the hourly rate is used only without one. Either way the
    // other tariff is derived over 21 days of `h` hours: 33600 a month at 8 hours gives 33600 /
    // 168 = 200 an hour, and 200 an hour gives 33600 back.
    if (p.mesMzda > Currency()) {
        r.mesTarif = p.mesMzda + p.osobni1;
        // h.raw() already contains the scale, so multiplying by Currency::Scale cancels it out of
        // the quotient.
        r.hodTarif = Currency::mulDiv(r.mesTarif, Currency::Scale, 21 * h.raw(), Rounding{Rounding::Mode::HalfAway, 1000});
    } else {
        r.hodTarif = p.hodSazba + p.osobni1;
        r.mesTarif = Zaokrouhli(0, (r.hodTarif * h) * 21);
    }
    // Five percent of the monthly tariff: 33600 gives 1680.
    r.zaklad13 = Zaokrouhli(-1, Currency::mulDiv(r.mesTarif, 5, 100));
    // Stored uncapped; the limit of the chosen option applies further down, to the amount alone.
    r.pocetLet = CeleRoky(p.datNast, okno.doDne);
    const Currency dny = p.dnyAbsence + p.dnyPrekazek;
    const bool nastoupilPozde = p.datNast.isValid() && p.datNast > okno.od;
    // Someone who started after the window's first day, missed nine days or more, or has any
    // unexcused absence gets no amount. Tariffs, base and years are already filled in, so the
    // employee still appears in M151, with a zero Castka13.
    if (nastoupilPozde || dny >= Currency::fromInt(9) || p.dnyNeomluvenych > Currency()) return r;
    const int roky = std::min(r.pocetLet, volba.zvyhodnit ? 15 : volba.stropLet);
    // Both shares are in hundredths, hence the division by 10000: 33600 with ten years and 6.5
    // days gives 33600 * 50 * 80 / 10000 = 13440. Without the favour the amount is half the base
    // for each year, 1680 * 10 / 2 = 8400, and absences under nine days don't reduce it.
    if (volba.zvyhodnit) r.castka13 = Zaokrouhli(0, Currency::mulDiv(r.mesTarif, podilLet(roky) * podilDnu(dny), 10000));
    else r.castka13 = Zaokrouhli(0, Currency::mulDiv(r.zaklad13 * roky, 1, 2));
    return r;
}

bool Vypocet13Platu(db::Database& data, int obdobi, int cu, TDotazyUkonu& dotazy, QString& zprava)
{
    zprava.clear();
    // Checked before any question is asked, because OknoVyplaty builds a date from the number;
    // 202413 is refused here for its month.
    if (obdobi / 100 < 1900 || obdobi % 100 < 1 || obdobi % 100 > 12) {
        zprava = Tx("Chybné období pro výplatu: ") + QString::number(obdobi);
        return false;
    }
    Volba volba;
    volba.zvyhodnit = dotazy.Otazka(Tx("Zvýhodnit pracovníky nad 6 let ?"), false);
    // Asked only when the favour was declined, since the favoured computation has its own cap of
    // 15 years.
    if (!volba.zvyhodnit) volba.stropLet = dotazy.Otazka(Tx("Omezit odpracované roky na 10 let ?"), false) ? 10 : 99;
    const QString obd = QString::number(obdobi);
    try {
        // The user is asked only if the period already has rows. Declining returns false with
        // `zprava` still empty, which tells the caller that this was a stop and not a failure.
        if (pocetRadku(data, obdobi) > 0 &&
            !dotazy.Otazka(Tx("Pro výplatní termín ") + obd + Tx(" již byly podklady vypočteny !\rChcete provést výpočet znovu (původní bude vymazán) ?"),
                           false))
            return false;
    } catch (const std::exception& e) {
        zprava = Tx("Při výpočtu podkladů 13. platu došlo k chybě !\r") + QString::fromUtf8(e.what());
        return false;
    }
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM01.Vypocet13_platu");
    u.tabulkaChyby = QStringLiteral("M020");
    u.kliceChyby = [obd] { return obd; };
    u.zprava = Tx("Při výpočtu podkladů 13. platu došlo k chybě !");
    u.zmena = QStringLiteral("TFormM01.Vypocet13_platu");
    u.popis = Tx("Výpočet podkladů 13. platu");
    u.klice = obd;
    // The work captures the locals by reference, which holds because Proved is called below while
    // they are all still alive.
    u.prace = [&](TTransakceKnihy& t) { zapis(t.rok, obdobi, cu, volba); };
    db::Transaction rok(data);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("M151"), obd);
    if (!v.hotovo()) {
        zprava = v.zprava + (v.chyba.isEmpty() ? QString() : QStringLiteral("\r") + v.chyba);
        return false;
    }
    zprava = Tx("Byl proveden výpočet podkladů 13.platu na období ") + obd + QStringLiteral(" !");
    return true;
}

void NactiSeznam(db::Transaction& t, int obdobi, const QString& stred1, const QString& stred2, bool podleJmena, MemTable& radky)
{
    QString sql = QStringLiteral(
        "select A.CPracov, (trim(A.Prijmeni) || ' ' || trim(A.Jmeno)) as JmenPrac, A.Stred, A.DatNast, A.PocetLet, A.MesTarif,"
        " A.HodTarif, A.Zaklad13, (A.DnyAbs12 + A.DnyPreka) as DnyAbsence, A.DnyNeoml, A.Castka13\n"
        "  from M151 A\n"
        " where A.Obdobi = :Obdobi1\n");
    // A blank `stred1` means all centres, even if `stred2` is filled in. The parameters further
    // down are bound under the same conditions that put them into the text.
    const QString s1 = stred1.trimmed(), s2 = stred2.trimmed();
    if (!s1.isEmpty()) sql += s2.isEmpty() ? QStringLiteral("   and A.Stred = :Stred1\n") : QStringLiteral("   and A.Stred >= :Stred1 and A.Stred <= :Stred2\n");
    // The employee number comes last, so people with the same name keep a fixed order.
    sql += podleJmena ? QStringLiteral(" order by A.Prijmeni, A.Jmeno, A.CPracov") : QStringLiteral(" order by A.CPracov");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("Obdobi1")).setInteger(obdobi);
    if (!s1.isEmpty()) q.ParamByName(QStringLiteral("Stred1")).setString(s1);
    if (!s1.isEmpty() && !s2.isEmpty()) q.ParamByName(QStringLiteral("Stred2")).setString(s2);
    q.ExecQuery();
    // Closed only after the query has run, so a failing select leaves the previous list in place.
    radky.Close();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
}

}   // namespace TrinactyPlat
