/*
 * Gathers what the confirmation of employment prints and shapes it for the report. The database
 * functions only read, in the transaction the caller gives, and the rest compute from their
 * arguments alone; no state is kept between calls. Absences go from Nemoci, which joins and counts
 * them, to NaplnNemoci, which lays them out as rows. The length, the quarter and the texts worked
 * out here have their places in Parametry, which ParametrySestavy turns into the report's lines.
 */
#include "payroll/potvrzenizam.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace PotvrzeniZam {

namespace {

QString tz(const char* s) { return QString::fromUtf8(s); }

}   // namespace

// The texts stand in the order of the enum Volba, so the position of a text is the `volba` that
// Sestava and ParametrySestavy expect; a change of order must be made in all of them.
QStringList Volby()
{
    return {tz("Zápočtový list"), tz("Příloha - výpočet průměrného čistého výdělku"), tz("Příloha - průběh nemoci"),
            tz("Příloha - ostatní údaje na žádost zaměstnance")};
}

QString Sestava(int volba) { return QStringLiteral("TMZPZAM%1").arg(volba + 1); }

// A month that closes a quarter already gives that quarter: 6 gives 4 to 6, and so do 7 and 8.
// January and February take the year before, December keeps `rok`.
Ctvrtleti NavrhCtvrtleti(int rok, int mes)
{
    Ctvrtleti c;
    c.rok = mes < 3 ? rok - 1 : rok;
    if (mes >= 3 && mes <= 11) {
        // Integer division finds the quarter: for month 8, 8 / 3 = 2 and (2 - 1) * 3 + 1 = 4, so
        // April to June.
        c.mes1 = (mes / 3 - 1) * 3 + 1;
        c.mes2 = c.mes1 + 2;
    } else if (mes == 12 || mes == 1 || mes == 2) {
        c.mes1 = 10;
        c.mes2 = 12;
    }
    return c;
}

Delka DelkaZamestnani(const QDate& nastup, const QDate& konec)
{
    Delka d;
    if (!nastup.isValid() || !konec.isValid() || konec < nastup) return d;
    // The last day counts as worked, so a year is full when its anniversary falls on the day after
    // the end at the latest: 1.3.2015 to 28.2.2018 is 3 years and 0 days. Each anniversary is
    // reckoned from the start itself, so a start on 29 February doesn't drift.
    const QDate poKonci = konec.addDays(1);
    while (nastup.addYears(d.roky + 1) <= poKonci) ++d.roky;
    // From the last anniversary to the end, both counted: 1.3.2015 to 10.3.2018 gives 3 years and
    // 9 + 1 = 10 days.
    d.dny = int(nastup.addYears(d.roky).daysTo(konec)) + 1;
    return d;
}

QString VetaDuchodovehoPojisteni(const QString& drPracPom)
{
    QString v = tz("a toto období bylo dobou důchodového pojištění podle §11, odst.1, písm. a)\r\n"
                   "a odst.2, zákona číslo 155/1995 Sb., o důchodovém pojištění");
    if (drPracPom.trimmed() == QLatin1String("708")) v += tz(" jen v měsících\ruvedených na mzdovém listě jako měsíce pojištění");
    return v + QLatin1Char('.');
}

// The code is trimmed and put in upper case before the search, so "k " finds "K"; an empty code
// ends as an unknown one.
QString TextVzdelani(const QString& kod)
{
    static const char* const texty[][2] = {
        {"A", "Bez vzdělání"},
        {"B", "Neúplné základní"},
        {"C", "Základní"},
        {"D", "Nižší Střední"},
        {"E", "Nižší střední odborné"},
        {"H", "Střední odborné s výučním listem"},
        {"J", "Střední nebo střední odborné bez maturity i výučního listu"},
        {"K", "Úplné střední všeobecné"},
        {"L", "Úplné střední odborné s vyučením i maturitou"},
        {"M", "Úplné střední odborné s maturitou (bez vyučení)"},
        {"N", "Vyšší odborné"},
        {"P", "Vyšší odborné vzdělání v konzervatoři"},
        {"R", "Bakalářské"},
        {"T", "Vysokoškolské"},
        {"V", "Vysokoškolské doktorské"},
    };
    const QString k = kod.trimmed().toUpper();
    for (const auto& t : texty)
        if (k == QLatin1String(t[0])) return tz(t[1]);
    return tz("Neuvedeno");
}

std::vector<ObdobiNemoci> Nemoci(db::Transaction& tr, int cpracov, const QDate& konec)
{
    // The order by the first day is what the joining below rests on, as it compares each absence
    // only with the last period.
    db::Query q(tr, QStringLiteral("select NEMOCOD, NEMOCDO from M061 where CPRACOV = :CPRACOV and NEMOCOD is not null"
                                   " order by NEMOCOD"));
    q.ParamByName(QStringLiteral("CPRACOV")).setInteger(cpracov);
    std::vector<ObdobiNemoci> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QDate od = q.FieldByName(QStringLiteral("NEMOCOD")).AsDate();
        QDate doDne = q.FieldByName(QStringLiteral("NEMOCDO")).AsDate();
        // An absence without an end, or with one before its start, counts as its first day alone.
        if (!doDne.isValid() || doDne < od) doDne = od;
        // Only an exact follow-on extends the period: 1.3. to 10.3. and 11.3. to 20.3. become one
        // of 20 days. The days stay 0 until all joining is done.
        if (!v.empty() && v.back().doDne.addDays(1) == od) v.back().doDne = doDne;
        else v.push_back({od, doDne, 0});
    }
    std::vector<ObdobiNemoci> r;
    for (ObdobiNemoci& o : v) {
        o.dny = int(o.od.daysTo(o.doDne)) + 1;
        // The limit is tested on the joined period, so an old absence stays when the run it
        // belongs to ended late enough. A period ending after `konec` gives a negative distance
        // and stays too.
        if (o.doDne.daysTo(konec) <= 380) r.push_back(o);
    }
    return r;
}

// The joins are left ones, so an employee whose codes have no match in the lists still gives a
// row. In the address, coalesce keeps one missing part from making the whole text null, and the
// postcode is split as 11000 to "110 00". `srazky` may be null, and the result doesn't depend on
// it.
bool NactiPracovnika(db::Transaction& tr, int cpracov, MemTable& radky, MemTable* srazky)
{
    // the reason of leaving is a number kept as text: compared as text, an
    // empty reason is no number and must not stop the print
    db::Query q(tr, QStringLiteral(
        "select A.CPracov, A.Jmeno, A.Prijmeni, (A.Prijmeni || ' ' || coalesce(A.Jmeno, '')) as JmenPrac, A.RodCis,\n"
        "       A.DatNast, A.DatUkon, A.DrPracPom, A.Ulice, A.CP, A.Mesto, A.PSC, A.Stat, A.Profese, A.DatNar,\n"
        "       A.Kvalifikace, A.Vzdelani, C.PPVDRT, A.ZdravPoj, D.Nazev as NazevPoj, A.DetiDan, E.Text as TextDV, E.ZP,\n"
        "       (coalesce(A.Ulice, '') || ' ' || coalesce(A.CP, '') || ',  ' || substring(coalesce(A.PSC, '') from 1 for 3) || ' '\n"
        "        || substring(coalesce(A.PSC, '') from 4 for 2) || ' - ' || coalesce(A.Mesto, '')) as AdresaP\n"
        "  from M020 A left join MC06 C on C.PPVDR = A.DrPracPom\n"
        "              left join MC03 D on D.ZdravPoj = A.ZdravPoj\n"
        "              left join MC09 E on cast(E.Cislo as varchar(6)) = trim(A.DuvodVyp)\n"
        " where A.CPracov = :CPracov"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    q.ExecQuery();
    radky.Close();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    if (srazky) {
        db::Query s(tr, QStringLiteral("select B.*, C.Nazev from M025 B left join MC07 C on C.Typ = B.DruhSraz"
                                       " where B.CPracov = :CPracov order by B.Por"));
        s.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
        s.ExecQuery();
        srazky->Close();
        NaplnZDotazu(*srazky, s);
        NastavFormatyPoli(*srazky);
    }
    return !radky.IsEmpty();
}

void NaplnNemoci(const std::vector<ObdobiNemoci>& nemoci, int cpracov, MemTable& radky)
{
    radky.Close();
    // The old columns go first, so a table filled before can be filled again; with no periods it
    // stays open with its columns and no rows.
    radky.clearFields();
    radky.addField(QStringLiteral("CPRACOV"), MemFieldType::Integer);
    radky.addField(QStringLiteral("NEMOCOD"), MemFieldType::Date);
    radky.addField(QStringLiteral("NEMOCDO"), MemFieldType::Date);
    radky.addField(QStringLiteral("DNY"), MemFieldType::Integer);
    radky.Open();
    for (const ObdobiNemoci& o : nemoci) {
        radky.Append();
        radky.FieldByName(QStringLiteral("CPRACOV")).setAsInteger(cpracov);
        radky.FieldByName(QStringLiteral("NEMOCOD")).setAsDate(o.od);
        radky.FieldByName(QStringLiteral("NEMOCDO")).setAsDate(o.doDne);
        radky.FieldByName(QStringLiteral("DNY")).setAsInteger(o.dny);
        radky.Post();
    }
    NastavFormatyPoli(radky);
    radky.First();
}

QString PosledniSrazky(db::Transaction& tr, int cpracov)
{
    db::Query q(tr, QStringLiteral("select max(Obdobi) as Obdobi from M030 where CPracov = :CPracov"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    q.ExecQuery();
    // max() over no rows still returns one row, with a null in it, hence the test for null besides
    // the end of data.
    const int o = q.Eof() || q.FieldByName(QStringLiteral("OBDOBI")).isNull() ? 0 : q.FieldByName(QStringLiteral("OBDOBI")).AsInteger();
    // 201907 gives "2019/07"; the month is padded to two digits.
    return o > 0 ? QStringLiteral("%1/%2").arg(o / 100).arg(o % 100, 2, 10, QLatin1Char('0')) : QString();
}

int PocetSrazek(db::Transaction& tr, int cpracov)
{
    db::Query q(tr, QStringLiteral("select count(*) as Pocet from M025 where CPracov = :CPracov"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    q.ExecQuery();
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("POCET")).AsInteger();
}

// Every variant gives the same number of lines in the same order, as the values have no names and
// are told apart by position. What a variant doesn't use goes in as "0" or an empty text and is
// never left out.
QStringList ParametrySestavy(int volba, const Parametry& p)
{
    QStringList r{Sestava(volba), p.nazev, p.ulice, p.misto, p.psc, p.ico,
                  QString::number(p.obdobi.mes1), QString::number(p.obdobi.mes2), QString::number(p.obdobi.rok)};
    const bool listek = volba == ZapoctovyList || volba == OstatniUdaje;
    r << QString::number(listek ? p.delka.roky : 0) << QString::number(listek ? p.delka.dny : 0);
    r << (listek ? p.veta : QString()) << (listek ? p.srazkyNaposledy : QString()) << (listek ? p.vzdelani : QString());
    // No deductions give an empty text, not "0".
    r << (listek && p.pocetSrazek > 0 ? QString::number(p.pocetSrazek) : QString());
    return r;
}

}   // namespace PotvrzeniZam
