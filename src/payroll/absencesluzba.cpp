/*
 * Loads, recalculates, checks, writes and cancels the absence lines of one employee for one
 * payroll period. Pracovnik gives the header, Nacti the lines and Otisk a fingerprint of what is
 * stored; edited lines go through Prepocet, and Zapis then replaces the whole period at once. The
 * checking functions return texts or a fault record and leave the reaction to the caller, while
 * the two writing functions turn a refusal into an exception. Periods are whole numbers of year
 * times 100 plus month, so 202403 is March 2024 and comparing them compares time. Nothing is kept
 * between calls, and the writes work in the caller's transaction without committing it.
 */
#include "payroll/absencesluzba.h"
#include <QStringList>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "platform/db/query.h"

namespace {

QString Ta(const char* t) { return QString::fromUtf8(t); }

// The day from which a sickness is compensated at 60 per cent from its first day on.
const QDate kSazba60Od(2019, 7, 1);

// Reads the query's current row without moving it. The query must supply UVAZEK and TEXTABSENCE
// besides the columns of M061, as the joins in Nacti do. OBDOBI is not taken over here; Nacti
// reads it itself to sort the rows.
TRadekAbsence radekZDotazu(db::Query& q)
{
    TRadekAbsence r;
    AbsenceM061& a = r.a;
    a.NemocOd = q.FieldByName(QStringLiteral("NEMOCOD")).AsDate();
    a.NemocDo = q.FieldByName(QStringLiteral("NEMOCDO")).AsDate();
    // Trimmed because JeNahrada accepts only a text of exactly one character; a padded kind would
    // not count as a compensation.
    a.Druh = q.FieldByName(QStringLiteral("DRUH")).AsString().trimmed();
    a.VymZakl = q.FieldByName(QStringLiteral("VYMZAKL")).AsCurrency();
    a.RedZakl = q.FieldByName(QStringLiteral("REDZAKL")).AsCurrency();
    a.Sazba = q.FieldByName(QStringLiteral("SAZBA")).AsCurrency();
    a.Koef = q.FieldByName(QStringLiteral("KOEF")).AsCurrency();
    a.DnuKal = q.FieldByName(QStringLiteral("DNUKAL")).AsCurrency();
    a.DnuNemoc = q.FieldByName(QStringLiteral("DNUNEMOC")).AsCurrency();
    a.DnuVol = q.FieldByName(QStringLiteral("DNUVOL")).AsCurrency();
    a.Hod = q.FieldByName(QStringLiteral("HOD")).AsCurrency();
    a.HodSazba = q.FieldByName(QStringLiteral("HODSAZBA")).AsCurrency();
    a.KcNahrDPN = q.FieldByName(QStringLiteral("KCNAHRDPN")).AsCurrency();
    a.Uvazek = q.FieldByName(QStringLiteral("UVAZEK")).AsCurrency();
    r.Rozhodnuti = q.FieldByName(QStringLiteral("ROZHODNUTI")).AsString();
    r.Poznamka = q.FieldByName(QStringLiteral("POZNAMKA")).AsString();
    r.TextAbsence = q.FieldByName(QStringLiteral("TEXTABSENCE")).AsString();
    return r;
}

}   // namespace

namespace AbsenceSluzba {

// Kinds "E" to "L" are compensations. The text must come trimmed and in upper case: "E " has two
// characters and gives false, as does an empty kind.
bool JeNahrada(const QString& druh)
{
    return druh.size() == 1 && druh.at(0) >= QLatin1Char('E') && druh.at(0) <= QLatin1Char('L');
}

// Recalculates only the amount, from the hours and the hourly rate already in the line. The range
// ends at "K", one letter sooner than in JeNahrada, so a line of kind "L" keeps the amount it has,
// as does a line of any other kind.
void NahradaZHodin(TRadekAbsence& r)
{
    const QString d = r.a.Druh.trimmed();
    if (d.size() != 1 || d[0] < QLatin1Char('E') || d[0] > QLatin1Char('K')) return;
    // The constant is added before rounding to whole units, so the result leans upwards; leaving
    // it out would change the amounts paid.
    r.a.KcNahrDPN = mzdy::Zaokrouhli(r.a.HodSazba * r.a.Hod + Currency::fromRaw(4900), 0);
}

// Adds up only days, hours and the compensation amount. Dates, kind, rates and bases of the result
// stay at their defaults, since a sum of them would mean nothing. An empty list gives zero totals.
AbsenceM061 Soucty(const std::vector<TRadekAbsence>& radky)
{
    AbsenceM061 s;
    for (const TRadekAbsence& r : radky) {
        s.DnuKal += r.a.DnuKal;
        s.DnuVol += r.a.DnuVol;
        s.DnuNemoc += r.a.DnuNemoc;
        s.Hod += r.a.Hod;
        s.KcNahrDPN += r.a.KcNahrDPN;
    }
    return s;
}

QString DotazDruhu() { return QStringLiteral("select Druh,Typ,Text,Koef from MS04 order by Por"); }

// Tells whether the column named by `s` holds something in this line. Names must be in upper case,
// and one not listed here gives false. For numbers zero counts as not filled, so an entered zero
// cannot be told from an empty field; texts of blanks alone count as empty too.
bool JeVyplneno(const TRadekAbsence& r, const QString& s)
{
    const AbsenceM061& a = r.a;
    if (s == QLatin1String("DRUH")) return !a.Druh.trimmed().isEmpty();
    if (s == QLatin1String("NEMOCOD")) return a.NemocOd.isValid();
    if (s == QLatin1String("NEMOCDO")) return a.NemocDo.isValid();
    if (s == QLatin1String("ROZHODNUTI")) return !r.Rozhodnuti.trimmed().isEmpty();
    if (s == QLatin1String("POZNAMKA")) return !r.Poznamka.trimmed().isEmpty();
    const Currency nula;
    if (s == QLatin1String("SAZBA")) return a.Sazba != nula;
    if (s == QLatin1String("KOEF")) return a.Koef != nula;
    if (s == QLatin1String("DNUKAL")) return a.DnuKal != nula;
    if (s == QLatin1String("DNUNEMOC")) return a.DnuNemoc != nula;
    if (s == QLatin1String("DNUVOL")) return a.DnuVol != nula;
    if (s == QLatin1String("HOD")) return a.Hod != nula;
    if (s == QLatin1String("REDZAKL")) return a.RedZakl != nula;
    if (s == QLatin1String("HODSAZBA")) return a.HodSazba != nula;
    if (s == QLatin1String("KCNAHRDPN")) return a.KcNahrDPN != nula;
    return false;
}

// Brings the derived values of a line up to date after an edit, taking the hours a day and the
// base from the header. VypUdajeM061 runs twice on purpose: the first pass gives the days from
// which the hours are set here, the second works with the new hours, base and rate.
void Prepocet(TRadekAbsence& r, const THlavickaAbsence& h, int obdobiMzdy, const TM001Rec& hodnoty)
{
    AbsenceM061& a = r.a;
    a.Uvazek = h.Uvazek;
    // the days first: the hours of a compensation follow the weekdays
    VypUdajeM061(a, h.Uvazek, obdobiMzdy, hodnoty);
    // Clearing these three keeps values of a former compensation from staying in the line when its
    // kind is changed to another one.
    if (!JeNahrada(a.Druh)) {
        a.Sazba = {};
        a.VymZakl = {};
        a.Hod = {};
    } else {
        // For example 7.5 hours a day and 4 days in DnuNemoc give 30 hours.
        a.Hod = mzdy::Zaokrouhli(h.Uvazek * a.DnuNemoc, 2);
        a.VymZakl = h.VymZakl;
        // When the condition does not hold, the rate already in the line is kept.
        if (a.NemocOd > kSazba60Od) a.Sazba = Currency::fromInt(60);
    }
    VypUdajeM061(a, h.Uvazek, obdobiMzdy, hodnoty);
}

// Collects every warning that applies to the date just entered, so one date can give several; an
// invalid date gives none. `jenNasledujici` matters only when `maRadek` is false, because with a
// line present the date must fall in the header's period.
QStringList VarovaniDatumu(const TRadekAbsence& r, const QDate& zadane, bool maRadek, int obdobiHlavicky,
                           int obdobiMzdy, int rokMezd, bool jenNasledujici)
{
    QStringList v;
    if (!zadane.isValid()) return v;
    // 15 March 2024 gives 202403, comparable with the other periods.
    const int obd = zadane.year() * 100 + zadane.month();
    if (maRadek) {
        if (obd != obdobiHlavicky)
            v << Ta("Můžete zapisovat absence pouze z vybraného období (") + QString::number(obdobiHlavicky) + Ta(") !");
    } else if (jenNasledujici) {
        // The current payroll period itself is refused here, while the branch below lets it
        // through.
        if (obd <= obdobiMzdy) v << Ta("Můžete zapisovat absence pouze pro následující období !");
    } else if (obd < obdobiMzdy) {
        v << Ta("Můžete zapisovat absence pouze z aktuálního období (") + QString::number(obdobiMzdy) + Ta(")\r")
                 + Ta("a následujících období !");
    }
    if (r.a.NemocOd.isValid() && r.a.NemocDo.isValid() && r.a.NemocDo < r.a.NemocOd) v << Ta("Chybně zadané datum !");
    // Only a later year is warned of; an earlier one passes this test.
    if (zadane.year() > rokMezd) v << Ta("POZOR ! Zadané datum nesouhlasí s aktuálním rokem zpracování mezd !");
    return v;
}

// Refuses only a first line that falls exactly in the current payroll period; an empty text means
// no objection.
QString KontrolaNasledujiciho(const TRadekAbsence& prvni, int obdobiMzdy)
{
    if (prvni.obdobi() == obdobiMzdy) return Ta("Nemůžete zapisovat absenci do aktuálního období !");
    return {};
}

// Concerns compensations with both dates set; any other line gives an empty text.
QString VarovaniDelky(const TRadekAbsence& r)
{
    if (!JeNahrada(r.a.Druh) || !r.a.NemocOd.isValid() || !r.a.NemocDo.isValid()) return {};
    // Both end days count, hence the added one: 1 to 14 March is 13 + 1 = 14 days and passes, 1 to
    // 15 March is 15 and gives the warning.
    if (r.a.NemocOd.daysTo(r.a.NemocDo) + 1 > 14) return Ta("Délka náhrady je větší než 14 kalendářních dnů !");
    return {};
}

// The current period and later ones may be changed, only earlier ones are closed: with payroll at
// 202401 a line of 202312 is refused.
QString KontrolaOpravy(int obdobiRadku, int obdobiMzdy)
{
    if (obdobiRadku < obdobiMzdy) return Ta("Nemůžete opravovat absence z uzavřených období !");
    return {};
}

// Stops at the first fault and returns the line's index from zero, the column and the message, so
// that the caller can lead the user to the field. The dates are tested for presence before they
// are compared. An empty list passes, which lets Zapis clear a whole period.
TChybaAbsence Kontrola(const std::vector<TRadekAbsence>& radky, int obdobi)
{
    for (int i = 0; i < int(radky.size()); ++i) {
        const AbsenceM061& a = radky[i].a;
        // A line without its days is no absence: it is shown, not dropped unseen.
        if (!a.NemocOd.isValid()) return {i, QStringLiteral("NEMOCOD"), Ta("Chybí datum absence od !")};
        if (!a.NemocDo.isValid()) return {i, QStringLiteral("NEMOCDO"), Ta("Chybí datum absence do !")};
        if (a.NemocDo < a.NemocOd) return {i, QStringLiteral("NEMOCDO"), Ta("Chybně zadané datum !")};
        // Both dates must lie in the period, so an absence from 28 March to 3 April has to be
        // entered as two lines, one in each month.
        if (a.NemocOd.year() * 100 + a.NemocOd.month() != obdobi)
            return {i, QStringLiteral("NEMOCOD"), Ta("Chybný datum absence od - předchází období pořízení !")};
        if (a.NemocDo.year() * 100 + a.NemocDo.month() != obdobi)
            return {i, QStringLiteral("NEMOCDO"), Ta("Chybný datum absence do - předchází období pořízení !")};
        if (a.Druh.trimmed().isEmpty()) return {i, QStringLiteral("DRUH"), Ta("Chybí druh absence !")};
    }
    return {};
}

// Returns the lines of `obdobi`; those of earlier periods are appended to `drivejsi`, which is not
// cleared first, or left out when it is null. Both keep the order by starting day. The left joins
// keep a line whose kind is no longer in MS04. The hours a day come from the employee's record
// M020, not from the absence line.
std::vector<TRadekAbsence> Nacti(db::Transaction& tr, int cpracov, int obdobi, std::vector<TRadekAbsence>* drivejsi)
{
    db::Query q(tr, QStringLiteral("select A.*, B.Uvazek, C.Text as TextAbsence"
                                   "  from M061 A left join M020 B on B.CPracov = A.CPracov"
                                   "              left join MS04 C on C.Druh = A.Druh"
                                   " where A.Obdobi <= :Obdobi"
                                   "   and A.CPracov = :CPracov"
                                   " order by A.NemocOd"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    q.ExecQuery();
    std::vector<TRadekAbsence> v;
    for (; !q.Eof(); q.Next()) {
        TRadekAbsence r = radekZDotazu(q);
        if (q.FieldByName(QStringLiteral("OBDOBI")).AsInteger() == obdobi) v.push_back(r);
        else if (drivejsi) drivejsi->push_back(r);
    }
    return v;
}

// An employee not found gives a header at its defaults, with neither number nor period filled in.
// The header's Otisk is not set here: before Zapis it must hold what Otisk() gave when the lines
// were loaded.
THlavickaAbsence Pracovnik(db::Transaction& tr, int cpracov, int obdobi)
{
    THlavickaAbsence h;
    db::Query q(tr, QStringLiteral("select CPracov,Prijmeni,Jmeno,Stred,DatNast,Uvazek,PrumPP from M020 where CPracov = :CPracov"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    q.ExecQuery();
    if (q.Eof()) return h;
    h.CPracov = cpracov;
    h.Prijmeni = q.FieldByName(QStringLiteral("PRIJMENI")).AsString().trimmed();
    h.Jmeno = q.FieldByName(QStringLiteral("JMENO")).AsString().trimmed();
    h.Stred = q.FieldByName(QStringLiteral("STRED")).AsString().trimmed();
    h.DatNast = q.FieldByName(QStringLiteral("DATNAST")).AsDate();
    h.Uvazek = q.FieldByName(QStringLiteral("UVAZEK")).AsCurrency();
    h.PrumPP = q.FieldByName(QStringLiteral("PRUMPP")).AsCurrency();
    // a part-time employee without hours a day has no hourly base to compensate from
    h.VymZakl = h.Uvazek != Currency() ? h.PrumPP : Currency();
    h.Obdobi = obdobi;
    return h;
}

// Joins the IDs of the stored lines, for example "12,15"; no lines give an empty text. The fixed
// order makes two results comparable. Zapis deletes and inserts lines without naming an ID, so the
// comparison relies on rewritten lines getting new ones; a change that kept the ID would not show.
QString Otisk(db::Transaction& tr, int cpracov, int obdobi)
{
    db::Query q(tr, QStringLiteral("select ID from M061 where CPracov = :CPracov and Obdobi = :Obdobi order by ID"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ExecQuery();
    QStringList id;
    for (; !q.Eof(); q.Next()) id << q.FieldByName(QStringLiteral("ID")).AsString();
    return id.join(QLatin1Char(','));
}

// False means the kind is not in MS04, and `text` and `koef` then keep their former values.
bool DruhAbsence(db::Transaction& tr, const QString& druh, QString& text, Currency& koef)
{
    db::Query q(tr, QStringLiteral("select Text, Koef from MS04 where Druh = :Druh"));
    q.ParamByName(QStringLiteral("Druh")).setString(druh);
    q.ExecQuery();
    if (q.Eof()) return false;
    text = q.FieldByName(QStringLiteral("TEXT")).AsString();
    koef = q.FieldByName(QStringLiteral("KOEF")).AsCurrency();
    return true;
}

// Replaces all lines of the employee and period by `radky` and notes it in M071. The order
// matters: both checks throw before the delete, so a refused write changes nothing. `novy` only
// chooses the word in the note. A database error midway leaves part of the work in the
// transaction, which the caller then has to roll back.
void Zapis(TTransakceKnihy& t, const THlavickaAbsence& h, const std::vector<TRadekAbsence>& radky, bool novy, int cu)
{
    if (const TChybaAbsence c = Kontrola(radky, h.Obdobi); !c.ok()) throw TOdmitnutiUkonu(c.zprava, false);
    db::Transaction& tr = t.rok;
    // Replacing lines another workstation wrote meanwhile would lose them unseen.
    if (Otisk(tr, h.CPracov, h.Obdobi) != h.Otisk)
        throw TZmenaJinde(Ta("Absence pracovníka za toto období mezitím změnilo jiné pracoviště !\r"
                             "Vaše změny nelze zapsat. Zrušte pořízení, načtěte absence znovu a zopakujte je."),
                          false);
    {
        // Lines the user removed are missing from `radky`, so the period is emptied first; an
        // empty list leaves it empty.
        db::Query q(tr, QStringLiteral("delete from M061 where CPracov = :CPracov and Obdobi = :Obdobi"));
        q.ParamByName(QStringLiteral("CPracov")).setInteger(h.CPracov);
        q.ParamByName(QStringLiteral("Obdobi")).setInteger(h.Obdobi);
        q.ExecQuery();
    }
    db::Query ins(tr, QStringLiteral(
        "insert into M061 (CPracov,Obdobi,Druh,NemocOd,NemocDo,VymZakl,RedZakl,Sazba,Koef,DnuKal,DnuNemoc,DnuVol,"
        "Hod,HodSazba,KcNahrDPN,Rozhodnuti,Poznamka)"
        " values (:CPracov,:Obdobi,:Druh,:NemocOd,:NemocDo,:VymZakl,:RedZakl,:Sazba,:Koef,:DnuKal,:DnuNemoc,:DnuVol,"
        ":Hod,:HodSazba,:KcNahrDPN,:Rozhodnuti,:Poznamka)"));
    for (const TRadekAbsence& r : radky) {
        const AbsenceM061& a = r.a;
        ins.ParamByName(QStringLiteral("CPracov")).setInteger(h.CPracov);
        ins.ParamByName(QStringLiteral("Obdobi")).setInteger(h.Obdobi);
        ins.ParamByName(QStringLiteral("Druh")).setString(a.Druh);
        ins.ParamByName(QStringLiteral("NemocOd")).setDate(a.NemocOd);
        ins.ParamByName(QStringLiteral("NemocDo")).setDate(a.NemocDo);
        ins.ParamByName(QStringLiteral("VymZakl")).setCurrency(a.VymZakl);
        ins.ParamByName(QStringLiteral("RedZakl")).setCurrency(a.RedZakl);
        ins.ParamByName(QStringLiteral("Sazba")).setCurrency(a.Sazba);
        ins.ParamByName(QStringLiteral("Koef")).setCurrency(a.Koef);
        ins.ParamByName(QStringLiteral("DnuKal")).setCurrency(a.DnuKal);
        ins.ParamByName(QStringLiteral("DnuNemoc")).setCurrency(a.DnuNemoc);
        ins.ParamByName(QStringLiteral("DnuVol")).setCurrency(a.DnuVol);
        ins.ParamByName(QStringLiteral("Hod")).setCurrency(a.Hod);
        ins.ParamByName(QStringLiteral("HodSazba")).setCurrency(a.HodSazba);
        ins.ParamByName(QStringLiteral("KcNahrDPN")).setCurrency(a.KcNahrDPN);
        // Longer texts are cut to 30 and 80 characters, not refused.
        ins.ParamByName(QStringLiteral("Rozhodnuti")).setString(r.Rozhodnuti.left(30));
        ins.ParamByName(QStringLiteral("Poznamka")).setString(r.Poznamka.left(80));
        ins.ExecQuery();
    }
    // The period is taken apart for reading: 202403 gives 3/2024.
    const QString text = (novy ? Ta("Zápis") : Ta("Oprava")) + Ta(" absence pracovníka ") + h.Prijmeni + QLatin1Char(' ')
                         + h.Jmeno + Ta(" za období ") + QString::number(h.Obdobi % 100) + QLatin1Char('/')
                         + QString::number(h.Obdobi / 100);
    db::Query q(tr, QStringLiteral("insert into M071 (CPracov,Obdobi,Text,CU) values (:CPracov,:Obdobi,:Text,:CU)"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(h.CPracov);
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(h.Obdobi);
    q.ParamByName(QStringLiteral("Text")).setString(text.left(200));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
}

// Stricter than KontrolaOpravy: with payroll at 202403 a line of 202404 may be changed but not
// cancelled.
QString KontrolaZruseni(int obdobiRadku, int obdobiMzdy)
{
    if (obdobiRadku != obdobiMzdy)
        return Ta("Absence je mimo aktuální období zpracování mezd !\rZvolenou absenci není dovoleno zrušit !");
    return {};
}

// Deletes by employee and both dates, so lines sharing the same days go together, and leaves a
// note in M071. Unlike Zapis it compares no fingerprint.
void Zrus(TTransakceKnihy& t, int cpracov, const QDate& nemocOd, const QDate& nemocDo, int obdobiRadku, int obdobiMzdy,
          int cu)
{
    // checked again inside the write: the period may have been closed meanwhile
    if (const QString r = KontrolaZruseni(obdobiRadku, obdobiMzdy); !r.isEmpty()) throw TOdmitnutiUkonu(r, false);
    db::Transaction& tr = t.rok;
    // The header is read only for the name in the note.
    const THlavickaAbsence h = Pracovnik(tr, cpracov, obdobiMzdy);
    db::Query q(tr, QStringLiteral("delete from M061 where CPracov = :CPracov and NemocOd = :NemocOd and NemocDo = :NemocDo"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    q.ParamByName(QStringLiteral("NemocOd")).setDate(nemocOd);
    q.ParamByName(QStringLiteral("NemocDo")).setDate(nemocDo);
    q.ExecQuery();
    const QString text = Ta("Zrušena absence pracovníka ") + h.Prijmeni + QLatin1Char(' ') + h.Jmeno + Ta(" za období ")
                         + nemocOd.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ")
                         + nemocDo.toString(QStringLiteral("dd.MM.yyyy"));
    db::Query m(tr, QStringLiteral("insert into M071 (CPracov,Obdobi,Text,CU) values (:CPracov,:Obdobi,:Text,:CU)"));
    m.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    // The check above let through only equal periods, so this is the line's period as well.
    m.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobiMzdy);
    m.ParamByName(QStringLiteral("Text")).setString(text.left(100));
    m.ParamByName(QStringLiteral("CU")).setInteger(cu);
    m.ExecQuery();
}

}   // namespace AbsenceSluzba
