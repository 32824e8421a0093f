/*
 * Turns a month's wage records into the monthly social-insurance summary: an XML document, the
 * fields of a printed form, or rows of a table. The reading functions share one filter,
 * SpocitejOdvody turns the sums into premiums, and Dokument or PoleFormulare states both. Dokument
 * chooses its branch by the year of the layout valid for the month; from the 2025 layout on, the
 * values first pass through Kontrola, and a refused one leaves no document. UlozProPortal writes
 * the document and remembers its path, from which NavrhSouboru later takes the folder.
 */
#include "payroll/podani/pvpoj.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <tuple>
#include "payroll/vypocet/zaokrouhleni.h"
#include "shared/records/parametry.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace pvpoj {

namespace {

// The wage records a summary counts: a '708' record without a base and every
// '191' record stay out of every figure. A record without the rescue-services
// flag is an ordinary one, as the payment order counts it: its base belongs
// to the ordinary bases, never to neither.
const char* const podminkaZapoctenych =
    " where A.Obdobi = :Obd1\n"
    "   and not (coalesce(A.DrPracPom, '') = '708' and coalesce(A.ZPS, 0) = 0)\n"
    "   and coalesce(A.DrPracPom, '') <> '191'\n";


// What a value of the 2025 layout may hold.
enum class Znaky {
    // The order of these values is also the order of the patterns in vzorZnaku, which uses the
    // value as an index.
    Vse,          // any text on one line, without control characters
    BezMezer,     // letters, digits and the signs - , . + ' / and backslash
    SMezerami,    // the same, words parted by blanks
    Jmeno,        // letters, - , . ', words parted by blanks
    Cislice,
    Email,
};

// The letters and patterns are static, so they are built at the first call and shared by later
// ones. Each pattern also accepts an empty text: whether a value may be missing is decided by
// Kontrola::text, not here.
const QRegularExpression& vzorZnaku(Znaky z)
{
    // the letters of the authority's base types, as their patterns list them
    static const QString pismena = QString::fromUtf8(
        "A-Za-zŠŚŤŽŹšśťžźŁĄŞŻłąşĽľżŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢßŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ");
    // These are the insides of a character class, not whole patterns, so the hyphen and the
    // backslash are escaped; the brackets are added where the text is put in for %1.
    static const QString zz = pismena + QStringLiteral("0-9\\-,.+'/\\\\");
    static const QString zx = pismena + QStringLiteral("\\-,.'");
    // In the two patterns with words, a blank must have a word on both sides: "a  b" passes, " a"
    // and "a " do not. The outer question mark lets the empty text through.
    static const QRegularExpression vzory[] = {
        // a control character other than the tab is no character of an XML file
        QRegularExpression(QStringLiteral("^[^\\x{00}-\\x{08}\\x{0A}-\\x{1F}]*$")),
        QRegularExpression(QStringLiteral("^[%1]*$").arg(zz)),
        QRegularExpression(QStringLiteral("^([%1]+( +[%1]+)*)?$").arg(zz)),
        QRegularExpression(QStringLiteral("^([%1]+( +[%1]+)*)?$").arg(zx)),
        QRegularExpression(QStringLiteral("^[0-9]*$")),
        QRegularExpression(QStringLiteral("^([^@\\x{00}-\\x{1F}]+@[^.\\x{00}-\\x{1F}]+\\.[^\\x{00}-\\x{1F}]+)?$")),
    };
    // The number of the enumerator picks the pattern, so a new Znaky value needs its pattern at
    // the same position in the array.
    return vzory[int(z)];
}

// The second half of a refusal: Kontrola::text puts the field and the value before it, so each
// text starts with a verb and has no full stop.
QString popisZnaku(Znaky z)
{
    switch (z) {
    case Znaky::Vse: return QString::fromUtf8("musí být na jednom řádku bez řídicích znaků");
    case Znaky::BezMezer: return QString::fromUtf8("smí obsahovat jen písmena, číslice a znaky - , . + ' / \\ (bez mezer)");
    case Znaky::SMezerami:
        return QString::fromUtf8("smí obsahovat jen písmena, číslice, mezery mezi slovy a znaky - , . + ' / \\");
    case Znaky::Jmeno: return QString::fromUtf8("smí obsahovat jen písmena, mezery mezi slovy a znaky - , . '");
    case Znaky::Cislice: return QString::fromUtf8("smí obsahovat jen číslice");
    case Znaky::Email: return QString::fromUtf8("není platná e-mailová adresa");
    }
    // Reached by none of the enumerators; it gives the function a value on the path after the
    // switch.
    return {};
}

// Keeps a long value from flooding the message: 40 characters are shown whole, 41 become the first
// 40 and an ellipsis.
QString ukazka(const QString& h) { return h.size() > 40 ? h.left(40) + QChar(0x2026) : h; }

// The first value of a 2025 summary its element cannot take, named by the
// setting or the field it came from.
class Kontrola {
public:
    // false (and the reason kept) when the value does not fit
    bool text(const QString& pole, const QString& h, int od, int po, Znaky z)
    {
        // Once something has been refused, later values are not examined, so the message stays
        // with the first one in the order of the calls.
        if (!chyba_.isEmpty()) return false;
        // `od` only separates required values from optional ones: above zero an empty text is
        // refused, at zero it goes on and passes the remaining tests.
        if (h.isEmpty() && od > 0) return odmitni(QString::fromUtf8("%1 chybí").arg(pole));
        if (h.size() > po)
            return odmitni(QString::fromUtf8("%1 „%2“ smí mít nejvýše %3 znaků").arg(pole, ukazka(h)).arg(po));
        // The pattern comes after the length, so a value that is both too long and has a wrong
        // character is reported as too long.
        if (!vzorZnaku(z).match(h).hasMatch()) return odmitni(QStringLiteral("%1 „%2“ %3").arg(pole, ukazka(h), popisZnaku(z)));
        return true;
    }
    // an amount in whole crowns, from 0 to twelve digits; its text
    QString castka(const QString& pole, Currency c)
    {
        // Rounding comes before the tests, so -0.40 counts as 0 and passes, while -0.60 becomes -1
        // and is refused. The message quotes the amount as it was before rounding.
        const Currency k = mzdy::Zaokrouhli(c, 0);
        // The negative case goes first because the second test counts the characters of the text,
        // and there a minus sign would count as a digit. 999999999999 is the largest amount that
        // fits.
        if (k < Currency()) odmitni(QString::fromUtf8("%1 je záporná částka (%2), přehled záporné částky nepřijímá").arg(pole, podani::Castka(c)));
        else if (podani::Castka(k).size() > 12) odmitni(QString::fromUtf8("%1 (%2) má víc než 12 číslic").arg(pole, podani::Castka(c)));
        // The text is returned even after a refusal, which lets the caller go through all its
        // values without branching; it may be used only once chyba() has proved empty.
        return podani::Castka(k);
    }
    // Also called from outside for rules that are neither a text nor an amount, such as the count
    // of employees or a missing date. It returns false whatever happens, so text() can return its
    // result directly.
    bool odmitni(const QString& proc)
    {
        // The first reason stays; a later one is dropped.
        if (chyba_.isEmpty()) chyba_ = proc;
        return false;
    }
    // Empty means that nothing has been refused so far. The reference points into this object, so
    // it must not outlive it.
    const QString& chyba() const { return chyba_; }

private:
    QString chyba_;
};

QString Tx(const char* t) { return QString::fromUtf8(t); }

// The caption of a payroll setting, as the settings window shows it, with its page.
QString nastaveni(const char* popis) { return Tx("„%1“ (Nastavení parametrů mezd, Sociální pojištění)").arg(Tx(popis)); }

}   // namespace

// The rate in percent depends on the month reported, not on today's date, so a summary made again
// for an old month keeps its old rate: 201906 still gets 25, 201907 the newer one.
Currency SazbaZamestnavatele(int obdobi)
{
    return obdobi < 201907 ? Currency::fromInt(25) : Currency::fromRaw(248000);
}

// Percentage points added to the employer's rate for the rescue services. The latest limit is
// tested first and the first match wins, so a new year belongs at the top: 202412 fails the first
// two tests and gets 3. Months before 2023 get zero.
Currency PriplatekZachranaru(int obdobi)
{
    if (obdobi >= 202601) return Currency::fromInt(5);
    if (obdobi >= 202501) return Currency::fromInt(4);
    if (obdobi >= 202401) return Currency::fromInt(3);
    if (obdobi >= 202301) return Currency::fromInt(2);
    return {};
}

// June to August 2020, both ends included. The XML and the printed form both ask here, so they
// agree on which months carry the waiver's fields.
bool MesicOdpustku(int obdobi) { return obdobi >= 202006 && obdobi <= 202008; }

// Works on sums already read and touches no database. For example, a ZPS of 100,001 without a
// reduction at 25 percent is 25,000.25, so the employer pays 25,001; with 6,500 withheld from
// employees the total is 31,501.
Odvody SpocitejOdvody(const Soucty& s, int obdobi, const QString& typ)
{
    Odvody o;
    // The reduction is taken off the base before the percentage, so it lowers the premium and not
    // just the amount to pay.
    o.zakladFirmy = s.ZPS - s.SlevaSpAc;
    o.sazbaFirmy = SazbaZamestnavatele(obdobi);
    // the law rounds premiums up: any fraction of a crown makes the next crown
    o.pojistneFirmy = mzdy::NahoruProcento(o.zakladFirmy, o.sazbaFirmy);
    o.pojistneCelkem = s.PojSoc_A + s.PojSoc_B + o.pojistneFirmy;
    // `typ` is a text and may carry blanks, hence the trimming. With any type but "2" both
    // compensation figures are zero, and the difference below then equals the total premium.
    const bool sNahradami = typ.trimmed() == QLatin1String("2");
    o.nahrady = sNahradami ? s.NahrNemKc : Currency();
    o.polovinaNahrad = sNahradami ? mzdy::NahoruPodil(s.NahrNemKc, 1, 2) : Currency();
    o.rozdil = o.pojistneCelkem - o.polovinaNahrad;
    // The discount is five percent of the bases of the employees marked for it: a base of 20,010
    // gives 1,000.50, which becomes 1,001. Without such employees it is zero, and the documents
    // use that to leave the discount out.
    o.pojistneSleva = mzdy::NahoruProcento(s.ZPS_SlevaSP, Currency::fromInt(5));
    // The split by rescue services exists only for months from 2023; for earlier ones the two
    // premiums are not computed here.
    if (obdobi >= 202301) {
        o.pojistneBezni = mzdy::NahoruProcento(s.ZPS_B3N, o.sazbaFirmy);
        // The surcharge joins the rate before the multiplication, so the premium of this group is
        // rounded once and not separately for the rate and the surcharge.
        o.pojistneZachranari = mzdy::NahoruProcento(s.ZPS_B3A, o.sazbaFirmy + PriplatekZachranaru(obdobi));
    }
    // The contributions in Izol and the discount are both taken off the total; either may be zero.
    // Of the XML layouts written below, only that of 2021 states this figure.
    o.pojistneUhrada = o.pojistneCelkem - s.Izol - o.pojistneSleva;
    return o;
}

// Reads everything SpocitejOdvody needs in a single query. It filters as NactiSlevy and
// NactiPracovniky do, so that the sums, the list of discounts and the table of employees cover the
// same records.
Soucty NactiSoucty(db::Transaction& t, int obdobi)
{
    // A sum over no rows is null in SQL, so the outer coalesce makes a month without records come
    // out as zeros. The coalesce within a condition sends a missing flag to the ordinary group; in
    // this way ZPS_A and ZPS_B, and likewise ZPS_B3N and ZPS_B3A, add up to ZPS. The counts rely
    // on a case without else being null, which count() skips.
    db::Query q(t, QStringLiteral(
        "select coalesce(sum(A.ZPS), 0) as ZPS,\n"
        "  coalesce(sum(case when coalesce(A.DuchSpor, 0) <> 1 then A.ZPS else 0 end), 0) as ZPS_A,\n"
        "  coalesce(sum(case when A.DuchSpor = 1 then A.ZPS else 0 end), 0) as ZPS_B,\n"
        "  coalesce(sum(case when coalesce(A.DuchSpor, 0) <> 1 then A.PojSoc else 0 end), 0) as PojSoc_A,\n"
        "  coalesce(sum(case when A.DuchSpor = 1 then A.PojSoc else 0 end), 0) as PojSoc_B,\n"
        "  coalesce(sum(A.SlevaSpAc), 0) as SlevaSpAc, coalesce(sum(A.NahrNemKc), 0) as NahrNemKc,\n"
        "  coalesce(sum(A.Izol), 0) as Izol,\n"
        "  count(case when coalesce(A.Izol, 0) <> 0 then 1 end) as PIzol,\n"
        "  coalesce(sum(case when coalesce(A.HZS, 'N') <> 'A' then A.ZPS else 0 end), 0) as ZPS_B3N,\n"
        "  coalesce(sum(case when A.HZS = 'A' then A.ZPS else 0 end), 0) as ZPS_B3A,\n"
        "  coalesce(sum(case when A.SlevaSP = 'A' then A.ZPS else 0 end), 0) as ZPS_SlevaSP,\n"
        "  count(case when A.SlevaSP = 'A' then 1 end) as ZPS_SlevaSPPocZam\n"
        "  from M030 A\n") + QLatin1String(podminkaZapoctenych));
    q.ParamByName(QStringLiteral("Obd1")).setInteger(obdobi);
    // The query aggregates without grouping, so it gives exactly one row even for an empty month;
    // the fields are therefore read without testing for the end.
    q.ExecQuery();
    Soucty s;
    auto c = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); };
    s.ZPS = c("ZPS");
    s.ZPS_A = c("ZPS_A");
    s.ZPS_B = c("ZPS_B");
    s.PojSoc_A = c("POJSOC_A");
    s.PojSoc_B = c("POJSOC_B");
    s.SlevaSpAc = c("SLEVASPAC");
    s.NahrNemKc = c("NAHRNEMKC");
    s.Izol = c("IZOL");
    s.ZPS_B3N = c("ZPS_B3N");
    s.ZPS_B3A = c("ZPS_B3A");
    s.ZPS_SlevaSP = c("ZPS_SLEVASP");
    s.PIzol = q.FieldByName(QStringLiteral("PIZOL")).AsInteger();
    s.ZPS_SlevaSPPocZam = q.FieldByName(QStringLiteral("ZPS_SLEVASPPOCZAM")).AsInteger();
    return s;
}

// One entry per wage record with the discount, under the same condition that counts
// ZPS_SlevaSPPocZam in NactiSoucty. The number of entries therefore matches the count stated in
// the file as long as the records do not change between the two queries.
std::vector<ZamestnanecSleva> NactiSlevy(db::Transaction& t, int obdobi)
{
    // The left join keeps an employee whose M020 record is missing; the birth number is then blank
    // and the date of birth null. The personal number closes the ordering, so that people of the
    // same name keep a fixed order.
    db::Query q(t, QStringLiteral("select A.Prijmeni, A.Jmeno, A.ZPS, A.Uvazek, A.SlevaSPDuvod, B.RodCis, B.DatNar\n"
                                  "  from M030 A left join M020 B on B.CPracov = A.CPracov\n")
                       + QLatin1String(podminkaZapoctenych)
                       + QStringLiteral("   and A.SlevaSP = 'A'\n order by A.Prijmeni, A.Jmeno, A.CPracov"));
    q.ParamByName(QStringLiteral("Obd1")).setInteger(obdobi);
    q.ExecQuery();
    std::vector<ZamestnanecSleva> v;
    for (; !q.Eof(); q.Next()) {
        // The values are matched to the members by position, so their order here must follow the
        // order of declaration in ZamestnanecSleva. The empty braces stand for the date of birth,
        // filled in just below.
        ZamestnanecSleva z{q.FieldByName(QStringLiteral("JMENO")).AsString().trimmed(),
                           q.FieldByName(QStringLiteral("PRIJMENI")).AsString().trimmed(),
                           q.FieldByName(QStringLiteral("RODCIS")).AsString().trimmed(),
                           q.FieldByName(QStringLiteral("SLEVASPDUVOD")).AsString().trimmed(),
                           q.FieldByName(QStringLiteral("ZPS")).AsCurrency(), q.FieldByName(QStringLiteral("UVAZEK")).AsCurrency(),
                           {}};
        const auto narozen = q.FieldByName(QStringLiteral("DATNAR"));
        // The recorded date has precedence over the one derived from the birth number. If neither
        // exists the date stays invalid; the 2025 summary refuses such an entry, while the older
        // layouts do not state the date.
        if (!narozen.isNull()) z.datumNarozeni = narozen.AsDate();
        else z.datumNarozeni = DatumZRodnehoCisla(z.rodneCislo).value_or(QDate());
        v.push_back(z);
    }
    return v;
}

// Fills `radky` with one row per counted wage record. The rates are the same on each row because
// they come in as parameters, and the columns split by flag follow the conditions of NactiSoucty,
// so their column totals equal its sums.
void NactiPracovniky(db::Transaction& t, int obdobi, bool podleJmena, const SazbyMesice& sazby, MemTable& radky)
{
    const QString typ = sazby.typ.trimmed();
    // The parameters in the select list are cast because nothing else there tells the database
    // their type. Ukonceno compares months as yyyymm: an employment ended on 31 March 2024 gives
    // 202403, so it is not yet ended in the report for 202403 and is ended in that for 202404.
    // NeUkonceno is its opposite. The shared condition opens the where clause, so it has to follow
    // the joins and precede the ordering.
    db::Query q(t, QStringLiteral(
        "select A.Obdobi, A.CPracov, A.Prijmeni, A.Jmeno, A.Titul, A.ZdravPoj, A.DrPracPom, A.ZPZ, A.KorZP,\n"
        "  A.PojZdrPrac, A.PojZdrFirma, A.ZPS, A.SlevaSpAc, A.KorSP, A.PojSoc, A.PojSocFirma, A.DuchSpor,\n"
        "  A.NahrNemKc, A.Izol, A.HZS, A.SlevaSP, A.SlevaSPDuvod, A.Uvazek, B.NAZEV, C.RodCis, C.DatUkon,\n"
        "  cast(:SZ1 as numeric(15,2)) as SZ1, cast(:HZSSAZBA as numeric(15,2)) as HZSSAZBA,\n"
        "  cast(:SZ2 as numeric(15,2)) as SZ2, cast(:SZD2 as numeric(15,2)) as SZD2, cast(:TYP as integer) as TYP,\n"
        "  case when :TYP2 = 2 then A.NahrNemKc else 0 end as NahrNem,\n"
        "  case when coalesce(A.DuchSpor, 0) <> 1 then A.ZPS else 0 end as ZPS_A,\n"
        "  case when A.DuchSpor = 1 then A.ZPS else 0 end as ZPS_B,\n"
        "  case when coalesce(A.DuchSpor, 0) <> 1 then A.PojSoc else 0 end as PojSoc_A,\n"
        "  case when A.DuchSpor = 1 then A.PojSoc else 0 end as PojSoc_B,\n"
        "  case when coalesce(A.HZS, 'N') <> 'A' then A.ZPS else 0 end as ZPS_HZSn,\n"
        "  case when A.HZS = 'A' then A.ZPS else 0 end as ZPS_HZSa,\n"
        "  case when A.SlevaSP = 'A' then 1 else 0 end as SlevaPoc,\n"
        "  case when A.SlevaSP = 'A' then A.ZPS else 0 end as ZPS_Sleva,\n"
        "  case when C.DatUkon is not null and extract(year from C.DatUkon) * 100 + extract(month from C.DatUkon) < :Obd2\n"
        "       then 1 else 0 end as Ukonceno,\n"
        "  case when C.DatUkon is not null and extract(year from C.DatUkon) * 100 + extract(month from C.DatUkon) < :Obd3\n"
        "       then 0 else 1 end as NeUkonceno\n"
        "  from M030 A left join MC03 B on B.ZDRAVPOJ = A.ZDRAVPOJ\n"
        "  left join M020 C on C.CPracov = A.CPracov\n")
                       + QLatin1String(podminkaZapoctenych)
                       + (podleJmena ? QStringLiteral(" order by A.Prijmeni, A.Jmeno, A.CPracov") : QStringLiteral(" order by A.CPracov")));
    // A type that is not a number is passed as 0. NahrNem is then zero on each row, as it is for
    // any type but 2.
    bool jeCislo = false;
    const int typCislo = typ.toInt(&jeCislo);
    q.ParamByName(QStringLiteral("Obd1")).setInteger(obdobi);
    // The same month is bound under three names, one for each place where the query uses it; all
    // three have to be set.
    q.ParamByName(QStringLiteral("Obd2")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("Obd3")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("SZ1")).setCurrency(sazby.sazbaZamestnance);
    q.ParamByName(QStringLiteral("HZSSAZBA")).setCurrency(PriplatekZachranaru(obdobi));
    q.ParamByName(QStringLiteral("SZ2")).setCurrency(SazbaZamestnavatele(obdobi));
    q.ParamByName(QStringLiteral("SZD2")).setCurrency(sazby.sazbaDuchodovaFirmy);
    q.ParamByName(QStringLiteral("TYP")).setInteger(jeCislo ? typCislo : 0);
    q.ParamByName(QStringLiteral("TYP2")).setInteger(jeCislo ? typCislo : 0);
    q.ExecQuery();
    // The rows are copied first, then the fields get their formats, and the table is left standing
    // on its first row for whoever reads it next.
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    radky.First();
}

// The account as "number/bank code"; empty when no HC03 record has the code. A record with both
// parts blank gives a bare "/", the text that prehled2025 takes for no account.
QString UcetTisku(db::Transaction& t, int kod)
{
    db::Query q(t, QStringLiteral("select CisloUctu, Smer from HC03 where Kod = :Kod"));
    q.ParamByName(QStringLiteral("Kod")).setInteger(kod);
    q.ExecQuery();
    if (q.Eof()) return {};
    return q.FieldByName(QStringLiteral("CISLOUCTU")).AsString().trimmed() + QLatin1Char('/')
           + q.FieldByName(QStringLiteral("SMER")).AsString().trimmed();
}

// As UcetTisku, with the name and the SIDLOBANKY text added, parted by " - ". The separators stay
// even when a part is blank; only a missing record gives an empty text.
QString PopisUctu(db::Transaction& t, int kod)
{
    db::Query q(t, QStringLiteral("select CisloUctu, Smer, NazevUctu, SidloBanky from HC03 where Kod = :Kod"));
    q.ParamByName(QStringLiteral("Kod")).setInteger(kod);
    q.ExecQuery();
    if (q.Eof()) return {};
    auto f = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed(); };
    return f("CISLOUCTU") + QLatin1Char('/') + f("SMER") + QStringLiteral(" - ") + f("NAZEVUCTU") + QStringLiteral(" - ")
           + f("SIDLOBANKY");
}

// Splits at the first blank: "Aa Bb Cc" gives the first name "Aa" and the surname "Bb Cc". The
// result goes to the XML as well as to the printed form.
std::pair<QString, QString> JmenoAPrijmeni(const QString& poverenyPracovnik)
{
    const QString p = poverenyPracovnik.trimmed();
    const qsizetype mezera = p.indexOf(QLatin1Char(' '));
    // A single word counts as the surname and the first name stays empty. The surname is cut to 30
    // characters here, in both cases; the first name is not cut.
    if (mezera < 0) return {QString(), p.left(30)};
    return {p.left(mezera), p.mid(mezera + 1).trimmed().left(30)};
}

// Empty when the code is good, otherwise the end of a sentence that the caller completes. The
// first digit may not be zero, so "099" is refused, and so is an empty text.
QString ProcNeniKodOSSZ(const QString& kod)
{
    const QString k = kod.trimmed();
    static const QRegularExpression tri(QStringLiteral("^[1-9][0-9][0-9]$"));
    return tri.match(k).hasMatch() ? QString() : Tx("musí být číslo 100 až 999");
}

// Works as ProcNeniKodOSSZ does: an empty result means the symbol fits. Blanks around it are
// ignored, blanks inside are not.
QString ProcNeniSymbol(const QString& vs)
{
    static const QRegularExpression deset(QStringLiteral("^[1-9][0-9]{9}$"));
    return deset.match(vs.trimmed()).hasMatch() ? QString() : Tx("musí mít deset číslic a nezačínat nulou");
}

// Checks one value by the rules of the 2025 summary, so that it can be tested apart from a whole
// document. The Kontrola is new for each call, hence no earlier refusal hides this one. The value
// is not trimmed: a blank at either end is refused.
QString ProcNeniJmeno(const QString& pole, const QString& h, int od, int po)
{
    Kontrola k;
    k.text(pole, h, od, po, Znaky::Jmeno);
    return k.chyba();
}

// As ProcNeniJmeno, but digits and the signs + / and backslash are allowed too.
QString ProcNeniText(const QString& pole, const QString& h, int od, int po)
{
    Kontrola k;
    k.text(pole, h, od, po, Znaky::SMezerami);
    return k.chyba();
}

// Reads the date from the first six digits. A ten-digit number starting with 855512 gives year 85,
// month 55 less 50, day 12, that is 12 May 1985. Returns nothing for a text of another shape or
// for a day that does not exist.
std::optional<QDate> DatumZRodnehoCisla(const QString& rodneCislo)
{
    QString rc = rodneCislo.trimmed();
    // The slash is optional in the record, so it goes before the digits are counted.
    rc.remove(QLatin1Char('/'));
    static const QRegularExpression cislo(QStringLiteral("^[0-9]{9,10}$"));
    if (!cislo.match(rc).hasMatch()) return std::nullopt;
    const int rr = rc.left(2).toInt();
    int mm = rc.mid(2, 2).toInt();
    const int dd = rc.mid(4, 2).toInt();
    // The month carries an addition of 50 for women, and of 20 for men or 70 for women in the
    // extended series. The largest is tested first: 75 has to become 5, while taking off 50 would
    // leave 25, which is no month.
    if (mm > 70) mm -= 70;
    else if (mm > 50) mm -= 50;
    else if (mm > 20) mm -= 20;
    // nine digits were given before 1954; ten-digit numbers from then on
    const int rok = rc.size() == 9 ? 1900 + rr : (rr < 54 ? 2000 + rr : 1900 + rr);
    // QDate itself settles what is left, such as a month of 0 or 30 February, by becoming invalid.
    const QDate d(rok, mm, dd);
    if (!d.isValid()) return std::nullopt;
    return d;
}


// The amounts in whole crowns for the layouts from 2025. Meant for months from 2023 on, since
// SpocitejOdvody fills the premiums of the two groups only from then.
CastkyPrehledu CastkyVKorunach(const Soucty& s, const Odvody& o)
{
    CastkyPrehledu c;
    c.zakladA = mzdy::Zaokrouhli(s.ZPS_B3N, 0);
    c.pojistneA = mzdy::Zaokrouhli(o.pojistneBezni, 0);
    c.zakladB = mzdy::Zaokrouhli(s.ZPS_B3A, 0);
    c.pojistneB = mzdy::Zaokrouhli(o.pojistneZachranari, 0);
    // The totals add the rounded parts and are not rounded from the exact ones, so the columns
    // agree: premiums of 2,481 and 577 give 3,058, and 852 from employees makes 3,910.
    c.zamestnavatel = c.pojistneA + c.pojistneB;
    // Both employee sums are added before the rounding, so the fraction is rounded once for the
    // whole firm.
    c.zamestnanci = mzdy::Zaokrouhli(s.PojSoc_A + s.PojSoc_B, 0);
    c.celkem = c.zamestnavatel + c.zamestnanci;
    // The discount counts as used when its premium is above zero. The same flag decides on the
    // subtraction below and on the discount's elements in the file.
    c.sleva = o.pojistneSleva > Currency();
    c.zakladSlevy = mzdy::Zaokrouhli(s.ZPS_SlevaSP, 0);
    c.pojistneSleva = mzdy::Zaokrouhli(o.pojistneSleva, 0);
    c.uhrada = c.celkem - (c.sleva ? c.pojistneSleva : Currency());
    return c;
}

namespace {

// What the summary of 2025 states, each value checked and as the file takes it.
struct RadekSlevy2025 {
    // Holds only what had to be converted; the name and the reason are taken from the entry of
    // `slevy` with the same index. An empty `rc` or `doba` means that its element is left out.
    QString rc, narozen, zaklad, doba;
};
// Most amounts are kept as the finished text. Three stay as numbers because dokument2025 still
// calculates the payable amount from them. `radky` is filled only when `sleva` is set.
struct Prehled2025 {
    QString kod, vs, jmeno, prijmeni, telefon, email, psc, ucet;
    QString zakladA, pojistneA, zakladB, pojistneB, pojistneZamestnance, celkem, zakladSlevy, pojistneSleva;
    Currency zamestnavatel, zamestnanci, slevaKc;
    bool sleva = false;
    std::vector<RadekSlevy2025> radky;
};

// The checks of the summary's values: nothing when one does not fit, with
// the reason in `chyba`.
std::optional<Prehled2025> prehled2025(const Soucty& s, const Odvody& o, const std::vector<ZamestnanecSleva>& slevy,
                                       const Zamestnavatel& z, QString* chyba)
{
    // Wraps the reason in the full message and returns the empty result, so a check can refuse and
    // leave in one statement. A caller who does not want the reason passes a null `chyba`.
    const auto odmitni = [chyba](const QString& proc) {
        if (chyba) *chyba = Tx("Přehled o výši pojistného nebyl zapsán: %1 !").arg(proc);
        return std::nullopt;
    };
    Prehled2025 h;
    const QString kod = z.kodOSSZ.trimmed(), vs = z.vs.trimmed();
    h.kod = kod;
    h.vs = vs;
    const QString popisKodu = nastaveni("Okres (podle číselníku)");
    const QString popisVS = nastaveni("Odvod sociálního pojištění - Variabilní symbol");
    // The code and the variable symbol are checked before the rest and end the function at once.
    // Emptiness is tested first, to say that the setting is missing and not that it has a wrong
    // form.
    if (kod.isEmpty()) return odmitni(Tx("v nastavení chybí kód OSSZ %1").arg(popisKodu));
    // The three texts go into one arg() call, which fills the places in a single pass, so a "%1"
    // typed into the setting is not taken for a place to fill.
    if (const QString p = ProcNeniKodOSSZ(kod); !p.isEmpty()) return odmitni(Tx("kód OSSZ „%1“ %2 %3").arg(ukazka(kod), popisKodu, p));
    if (vs.isEmpty()) return odmitni(Tx("v nastavení chybí variabilní symbol odvodu pojistného %1").arg(popisVS));
    if (const QString p = ProcNeniSymbol(vs); !p.isEmpty())
        return odmitni(Tx("variabilní symbol „%1“ %2 %3").arg(ukazka(vs), popisVS, p));

    std::tie(h.jmeno, h.prijmeni) = JmenoAPrijmeni(z.poverenyPracovnik);
    const QString &jmeno = h.jmeno, &prijmeni = h.prijmeni;
    // The user's own telephone has precedence; the firm's is used when that one is blank.
    h.telefon = z.telefonU.trimmed().isEmpty() ? z.telefon1.trimmed() : z.telefonU.trimmed();
    h.email = z.email.trimmed();
    const QString &telefon = h.telefon, &email = h.email;
    h.psc = z.psc.trimmed();
    h.psc.remove(QLatin1Char(' '));   // "591 01" is the same code; the element takes no blanks
    h.ucet = z.ucet.trimmed();
    // An account whose number and bank code are both blank is joined to a bare slash, which counts
    // as no account.
    if (h.ucet == QLatin1String("/")) h.ucet.clear();
    const QString &psc = h.psc, &ucet = h.ucet;

    // From here on the refusals gather in `k`, which keeps the first. The order of the calls is
    // therefore the order in which the user learns of the problems, one at a time.
    Kontrola k;
    using enum Znaky;
    // The two numbers are the least and the greatest length: 0 marks an optional value, 1 a
    // required one. The values are trimmed for the test, as they are again when dokument2025
    // writes them.
    k.text(nastaveni("Okresní správa v (město):"), z.nazevOSSZ.trimmed(), 0, 200, Vse);
    k.text(Tx("IČO firmy"), z.ico.trimmed(), 0, 35, BezMezer);
    k.text(nastaveni("Název organizace:"), z.nazev.trimmed(), 1, 144, Vse);
    k.text(nastaveni("Adresa - ulice"), z.ulice.trimmed(), 0, 50, SMezerami);
    k.text(nastaveni("Adresa - číslo popisné"), z.cisloDomu.trimmed(), 0, 12, Vse);
    k.text(nastaveni("Adresa - město"), z.obec.trimmed(), 1, 50, SMezerami);
    k.text(nastaveni("Adresa - PSČ"), psc, 1, 11, BezMezer);
    k.text(Tx("Účet pro tisk"), ucet, 0, 34, BezMezer);
    // The first name and the surname come from the same setting, so both checks name the same
    // place to correct.
    const QString pracovnik = nastaveni("Pověřený pracovník ( Jméno, příjmení ) (pro AlisPVS)");
    k.text(pracovnik, jmeno, 0, 100, Jmeno);
    k.text(pracovnik, prijmeni, 0, 100, Jmeno);
    // The label follows the same condition as the choice of the number above; if one changes, so
    // must the other, or the message would send the user to the wrong field.
    k.text(z.telefonU.trimmed().isEmpty() ? Tx("Telefon firmy") : Tx("Telefon uživatele"), telefon, 0, 33, SMezerami);
    k.text(Tx("E-mail uživatele"), email, 0, 250, Email);

    // The amounts as the form takes them: each rounded once; the totals are
    // the sums of what the file states, so that they add up on the form.
    const CastkyPrehledu c = CastkyVKorunach(s, o);
    // castka() records a refusal and still returns a text, so the filling goes on to the end and
    // the outcome is judged once, below.
    h.zakladA = k.castka(Tx("Úhrn vyměřovacích základů (běžní zaměstnanci)"), c.zakladA);
    h.pojistneA = k.castka(Tx("Pojistné zaměstnavatele (běžní zaměstnanci)"), c.pojistneA);
    h.zakladB = k.castka(Tx("Úhrn vyměřovacích základů (záchranáři)"), c.zakladB);
    h.pojistneB = k.castka(Tx("Pojistné zaměstnavatele (záchranáři)"), c.pojistneB);
    h.zamestnavatel = c.zamestnavatel;
    h.zamestnanci = c.zamestnanci;
    h.pojistneZamestnance = k.castka(Tx("Pojistné zaměstnanců"), h.zamestnanci);
    // The total is checked on its own, because parts of twelve digits each can add up to thirteen.
    h.celkem = k.castka(Tx("Pojistné celkem"), c.celkem);
    h.sleva = c.sleva;
    const bool sleva = h.sleva;
    h.slevaKc = c.pojistneSleva;
    // Without a discount both texts stay empty and nothing about them is checked; the block that
    // would state them is not written.
    h.zakladSlevy = sleva ? k.castka(Tx("Úhrn vyměřovacích základů zaměstnanců se slevou"), c.zakladSlevy) : QString();
    h.pojistneSleva = sleva ? k.castka(Tx("Sleva na pojistném"), h.slevaKc) : QString();
    // The count is an integer and needs no rounding, only the limit of 999999.
    if (sleva && QString::number(s.ZPS_SlevaSPPocZam).size() > 6) k.odmitni(Tx("počet zaměstnanců se slevou má víc než 6 číslic"));

    // Entries in `slevy` are not examined when no discount is used, so an incomplete record among
    // them does not hold up the summary.
    if (sleva)
        for (const ZamestnanecSleva& zs : slevy) {
            // Names the employee in each message. The trimming covers a record in which one of the
            // names is blank.
            const QString kdo = Tx("pracovník %1 %2").arg(zs.prijmeni, zs.jmeno).trimmed();
            RadekSlevy2025 rs;
            k.text(Tx("Jméno (%1)").arg(kdo), zs.jmeno, 0, 100, Jmeno);
            k.text(Tx("Příjmení (%1)").arg(kdo), zs.prijmeni, 0, 100, Jmeno);
            rs.rc = zs.rodneCislo;
            rs.rc.remove(QLatin1Char('/'));
            static const QRegularExpression rc(QStringLiteral("^[0-9]{9,10}$"));
            // A missing birth number is allowed and its element is left out later; one that is
            // present has to consist of nine or ten digits once the slash is gone.
            if (!rs.rc.isEmpty() && !rc.match(rs.rc).hasMatch())
                k.odmitni(Tx("Rodné číslo (%1) „%2“ musí mít 9 nebo 10 číslic").arg(kdo, ukazka(zs.rodneCislo)));
            // The date is required, unlike the birth number. An invalid one would give an empty
            // text on the next line, but the refusal prevents it from reaching a file.
            if (!zs.datumNarozeni.isValid()) k.odmitni(Tx("Datum narození (%1) chybí").arg(kdo));
            rs.narozen = zs.datumNarozeni.toString(QStringLiteral("yyyy-MM-dd"));
            rs.zaklad = k.castka(Tx("Vyměřovací základ (%1)").arg(kdo), zs.zaklad);
            if (zs.duvod.size() != 1) k.odmitni(Tx("Důvod slevy (%1) „%2“ musí být jeden znak").arg(kdo, ukazka(zs.duvod)));
            // hours of the shorter working time: up to 99.99
            const Currency doba = mzdy::Zaokrouhli(zs.uvazek, 2);
            // The hours are rounded before this test, so 99.994 passes as 99.99 and 99.996 is
            // refused as 100. The message quotes the hours as recorded.
            if (doba < Currency() || doba >= Currency::fromInt(100))
                k.odmitni(Tx("Kratší pracovní doba (%1) %2 musí být 0 až 99,99 hodin").arg(kdo, podani::Castka(zs.uvazek)));
            // Zero means that no shorter working time is stated; the text stays empty and the
            // element is left out.
            if (doba > Currency()) rs.doba = podani::Castka(doba);
            // The row is added even after a refusal, which keeps the positions equal to those in
            // `slevy`.
            h.radky.push_back(rs);
        }
    // The only place where the refusals gathered in `k` stop the summary.
    if (!k.chyba().isEmpty()) return odmitni(k.chyba());
    return h;
}

// The summary of a month from 2025 (namespace PVPOJ2025): the employer's
// bases split by § 5a (ordinary employees, rescue services; the third group,
// the risky works, is not kept by the payroll and left out), whole crowns
// only, the optional values without content left out. Nothing is written
// while a value does not fit.
std::optional<podani::XmlZapisovac> dokument2025(const podani::Rozvrzeni& r, int obdobi, const Soucty& s, const Odvody& o,
                                                 const std::vector<ZamestnanecSleva>& slevy, const Zamestnavatel& z,
                                                 QString* chyba)
{
    // The checks run before the writer exists, so a refusal leaves no half-made document behind.
    const std::optional<Prehled2025> h = prehled2025(s, o, slevy, z, chyba);
    if (!h) return std::nullopt;
    // References into `h`, which lives until the function ends; they save copying and keep the
    // lines below short.
    const QString &kod = h->kod, &vs = h->vs, &jmeno = h->jmeno, &prijmeni = h->prijmeni, &telefon = h->telefon,
                  &email = h->email, &psc = h->psc, &ucet = h->ucet;
    const bool sleva = h->sleva;
    const Currency zamestnavatel = h->zamestnavatel, zamestnanci = h->zamestnanci, slevaKc = h->slevaKc;
    const std::vector<RadekSlevy2025>& radky = h->radky;
    podani::XmlZapisovac x(r);
    // Leaves out an element whose value is empty. Required elements go through x.text directly,
    // since prehled2025 has already refused empty ones.
    const auto nepovinny = [&x](const char* nazev, int odsazeni, const QString& hodnota) {
        if (!hodnota.isEmpty()) x.text(QLatin1String(nazev), odsazeni, hodnota);
    };
    x.zacni(QStringLiteral("pvpoj"), 0, {{QStringLiteral("xmlns"), r.jmennyProstor}});
    x.prazdny(QStringLiteral("VENDOR"), 0,
              {{QStringLiteral("productName"), z.produkt}, {QStringLiteral("productVersion"), z.verzeProduktu}});
    podani::Atributy sender;
    // The attribute for the notification is added only when there is an address to send it to.
    if (!email.isEmpty()) sender.push_back({QStringLiteral("EmailNotifikace"), email});
    sender.push_back({QStringLiteral("ISDSreport"), QStringLiteral("XML+HTML")});
    x.prazdny(QStringLiteral("SENDER"), 0, sender);
    x.zacni(QStringLiteral("prehled"), 0, {{QStringLiteral("typPrehledu"), QStringLiteral("N")}, {QStringLiteral("verze"), r.verze}});
    x.zacni(QStringLiteral("okres"), 2);
    x.text(QStringLiteral("kodOSSZ"), 4, kod);
    nepovinny("nazevOSSZ", 4, z.nazevOSSZ.trimmed());
    x.konec(QStringLiteral("okres"), 2);
    x.zacni(QStringLiteral("obdobi"), 2);
    // The month is filled up to two digits: 202503 gives 3 from the remainder and "03" in the
    // file; the division gives the year 2025.
    x.text(QStringLiteral("mesic"), 4, QStringLiteral("%1").arg(obdobi % 100, 2, 10, QLatin1Char('0')));
    x.cislo(QStringLiteral("rok"), 4, obdobi / 100);
    x.konec(QStringLiteral("obdobi"), 2);
    x.zacni(QStringLiteral("zamestnavatel"), 2);
    x.text(QStringLiteral("vs"), 4, vs);
    nepovinny("IC", 4, z.ico.trimmed());
    x.text(QStringLiteral("nazev"), 4, z.nazev.trimmed());
    x.zacni(QStringLiteral("adresa"), 4);
    nepovinny("ulice", 6, z.ulice.trimmed());
    nepovinny("cisloDomu", 6, z.cisloDomu.trimmed());
    x.text(QStringLiteral("obec"), 6, z.obec.trimmed());
    x.text(QStringLiteral("PSC"), 6, psc);
    x.text(QStringLiteral("stat"), 6, QStringLiteral("CZ"));
    x.konec(QStringLiteral("adresa"), 4);
    x.konec(QStringLiteral("zamestnavatel"), 2);
    x.zacni(QStringLiteral("pojistne"), 2);
    x.text(QStringLiteral("zakladZamestnavateleA"), 4, h->zakladA);
    x.text(QStringLiteral("pojistneZamestnavateleA"), 4, h->pojistneA);
    x.text(QStringLiteral("zakladZamestnavateleB"), 4, h->zakladB);
    x.text(QStringLiteral("pojistneZamestnavateleB"), 4, h->pojistneB);
    // The sum of the two premiums stated above it, already rounded, so a reader who adds up the
    // file gets the same number.
    x.text(QStringLiteral("pojistneZamestnavateleCelkem"), 4, podani::Castka(zamestnavatel));
    x.text(QStringLiteral("pojistneZamestnance"), 4, h->pojistneZamestnance);
    x.text(QStringLiteral("pojistneCelkem"), 4, h->celkem);
    x.konec(QStringLiteral("pojistne"), 2);
    if (sleva) {
        x.zacni(QStringLiteral("slevaZamestnavatele"), 2);
        // The count comes from NactiSoucty and not from the size of `slevy`.
        x.cislo(QStringLiteral("pocetZamestnancu"), 4, s.ZPS_SlevaSPPocZam);
        x.text(QStringLiteral("uhrnVymerovacichZakladu"), 4, h->zakladSlevy);
        x.text(QStringLiteral("pojistneSleva"), 4, h->pojistneSleva);
        x.konec(QStringLiteral("slevaZamestnavatele"), 2);
    }
    // payable: the total less the discount (the form's own arithmetic, it may be negative)
    x.text(QStringLiteral("pojistneUhrada"), 2, podani::Castka(zamestnavatel + zamestnanci - (sleva ? slevaKc : Currency())));
    // The whole block is left out without an account, since it would have no content.
    if (!ucet.isEmpty()) {
        x.zacni(QStringLiteral("platebniUdaje"), 2);
        x.text(QStringLiteral("bankaCisloUctu"), 4, ucet);
        x.konec(QStringLiteral("platebniUdaje"), 2);
    }
    // One known detail is enough to open the block; inside it the missing ones are skipped one by
    // one.
    if (!jmeno.isEmpty() || !prijmeni.isEmpty() || !telefon.isEmpty() || !email.isEmpty()) {
        x.zacni(QStringLiteral("pracovnik"), 2);
        nepovinny("jmeno", 4, jmeno);
        nepovinny("prijmeni", 4, prijmeni);
        nepovinny("telefon", 4, telefon);
        nepovinny("email", 4, email);
        x.konec(QStringLiteral("pracovnik"), 2);
    }
    x.text(QStringLiteral("datumVyplneni"), 2, z.datum.toString(QStringLiteral("yyyy-MM-dd")));
    // `sleva` has to be tested here as well: without it `radky` is empty even when `slevy` is not,
    // and radky[i] would read past its end.
    if (sleva && !slevy.empty()) {
        x.zacni(QStringLiteral("slevaZamestnanci"), 2);
        for (size_t i = 0; i < slevy.size(); ++i) {
            x.zacni(QStringLiteral("zamestnanec"), 4);
            // Name, surname and reason are taken from `slevy` as read; the other values from the
            // converted row of the same index.
            x.text(QStringLiteral("jmeno"), 6, slevy[i].jmeno);
            x.text(QStringLiteral("prijmeni"), 6, slevy[i].prijmeni);
            nepovinny("rodneCislo", 6, radky[i].rc);
            x.text(QStringLiteral("datumNarozeni"), 6, radky[i].narozen);
            x.text(QStringLiteral("vymerovaciZaklad"), 6, radky[i].zaklad);
            x.text(QStringLiteral("duvodSlevy"), 6, slevy[i].duvod);
            nepovinny("kratsiPracovniDoba", 6, radky[i].doba);
            x.konec(QStringLiteral("zamestnanec"), 4);
        }
        x.konec(QStringLiteral("slevaZamestnanci"), 2);
    }
    x.konec(QStringLiteral("prehled"), 0);
    x.konec(QStringLiteral("pvpoj"), 0);
    return x;
}

}   // namespace

namespace {

// The parts of the summaries until 2024.
void zamestnavatelDo2024(podani::XmlZapisovac& x, const Zamestnavatel& z, bool sazba)
{
    // Unlike the 2025 layout, the values go in as the caller gave them: no checks, no trimming
    // here, and an empty value is still handed to the writer.
    x.zacni(QStringLiteral("zamestnavatel"), 2);
    x.text(QStringLiteral("vs"), 4, z.vs);
    x.text(QStringLiteral("IC"), 4, z.ico);
    x.text(QStringLiteral("nazev"), 4, z.nazev);
    x.zacni(QStringLiteral("adresa"), 4);
    x.text(QStringLiteral("ulice"), 7, z.ulice);
    x.text(QStringLiteral("cisloDomu"), 7, z.cisloDomu);
    x.text(QStringLiteral("obec"), 7, z.obec);
    x.text(QStringLiteral("PSC"), 7, z.psc);
    x.text(QStringLiteral("stat"), 7, QStringLiteral("CZ"));
    x.konec(QStringLiteral("adresa"), 4);
    // Only dokument2013 asks for the rate; the other layouts pass false.
    if (sazba) x.text(QStringLiteral("sazba"), 4, z.sazba);
    x.konec(QStringLiteral("zamestnavatel"), 2);
}

// Shared by the layout of 2013 and those up to 2024; the code of the office is not checked here as
// it is for 2025.
void okresDo2024(podani::XmlZapisovac& x, const Zamestnavatel& z)
{
    x.zacni(QStringLiteral("okres"), 2);
    x.text(QStringLiteral("kodOSSZ"), 4, z.kodOSSZ);
    x.text(QStringLiteral("nazevOSSZ"), 4, z.nazevOSSZ);
    x.konec(QStringLiteral("okres"), 2);
}

// Written even without an account, where the 2025 layout drops the block.
void ucetDo2024(podani::XmlZapisovac& x, const Zamestnavatel& z)
{
    x.zacni(QStringLiteral("platebniUdaje"), 2);
    x.text(QStringLiteral("bankaCisloUctu"), 4, z.ucet);
    x.konec(QStringLiteral("platebniUdaje"), 2);
}

// The layout of 2013, which takes the employer's premium on the whole base.
void dokument2013(podani::XmlZapisovac& x, const podani::Rozvrzeni& r, int obdobi, const Soucty& s, const Odvody& o,
                  const Zamestnavatel& z)
{
    const auto [jmeno, prijmeni] = JmenoAPrijmeni(z.poverenyPracovnik);
    const QString telefon = z.telefonU.trimmed().isEmpty() ? z.telefon1.trimmed() : z.telefonU.trimmed();
    const QString ns = r.jmennyProstor;
    // this layout takes the employer's premium on the whole base
    const Currency pojistne = mzdy::NahoruProcento(s.ZPS, o.sazbaFirmy);
    // Summed here again because o.pojistneCelkem contains the premium on the reduced base. The two
    // differ only when SlevaSpAc is not zero.
    const Currency celkem = s.PojSoc_A + s.PojSoc_B + pojistne;
    x.zacni(QStringLiteral("pvpoj"), 0, {{QStringLiteral("xmlns"), ns}});
    x.zacni(QStringLiteral("prehled"), 0,
            {{QStringLiteral("typPrehledu"), QStringLiteral("N")}, {QStringLiteral("verze"), r.verze},
             {QStringLiteral("corrIDStorna"), QString()},
             {QStringLiteral("xsi:schemaLocation"), QStringLiteral("http://schemas.cssz.cz/POJ/PVPOJ2010 PVPOJ_2010_1_0.xsd")},
             {QStringLiteral("xmlns"), ns},
             {QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")}});
    okresDo2024(x, z);
    x.zacni(QStringLiteral("obdobi"), 2);
    // The month goes in as a plain number, where the other layouts use two digits.
    x.cislo(QStringLiteral("mesic"), 4, obdobi % 100);
    x.cislo(QStringLiteral("rok"), 4, obdobi / 100);
    x.konec(QStringLiteral("obdobi"), 2);
    zamestnavatelDo2024(x, z, true);
    x.zacni(QStringLiteral("pojistne"), 2);
    // The bases of the two pension groups add up to the whole base stated after them, on which the
    // employer's premium was calculated.
    x.castka(QStringLiteral("uhrnVymerovacichZakladuPbezDS"), 4, s.ZPS_A);
    x.castka(QStringLiteral("uhrnPojistnehoPbezDS"), 4, s.PojSoc_A);
    x.castka(QStringLiteral("uhrnVymerovacichZakladuPsDS"), 4, s.ZPS_B);
    x.castka(QStringLiteral("uhrnPojistnehoPsDS"), 4, s.PojSoc_B);
    x.castka(QStringLiteral("uhrnVymerovacichZakladu"), 4, s.ZPS);
    x.castka(QStringLiteral("uhrnPojistneho"), 4, pojistne);
    x.castka(QStringLiteral("pojistneCelkem"), 4, celkem);
    x.konec(QStringLiteral("pojistne"), 2);
    x.zacni(QStringLiteral("nahradyMzdy"), 2);
    // Both figures are zero unless the type of the firm was "2" when SpocitejOdvody ran.
    x.castka(QStringLiteral("uhrnZuctovanychNahrad"), 4, o.nahrady);
    x.castka(QStringLiteral("polovinaZuctovanychNahrad"), 4, o.polovinaNahrad);
    x.konec(QStringLiteral("nahradyMzdy"), 2);
    // Uses the total of this function and not o.rozdil, so that it agrees with the total premium
    // stated above.
    x.castka(QStringLiteral("rozdilPojistneNahrady"), 2, celkem - o.polovinaNahrad);
    ucetDo2024(x, z);
    x.zacni(QStringLiteral("pracovnik"), 2);
    x.text(QStringLiteral("jmeno"), 4, jmeno);
    x.text(QStringLiteral("prijmeni"), 4, prijmeni);
    x.text(QStringLiteral("telefon"), 4, telefon);
    // In this layout the date belongs inside the worker's block; in the others it follows it.
    x.text(QStringLiteral("datumVyplneni"), 4, z.datum.toString(QStringLiteral("yyyy-MM-dd")));
    x.konec(QStringLiteral("pracovnik"), 2);
    x.prazdny(QStringLiteral("poznamka"), 2);
    x.konec(QStringLiteral("prehled"), 0);
    x.konec(QStringLiteral("pvpoj"), 0);
}

} // namespace

// No result can mean two things: no layout is known for the month, and `chyba` stays empty, or a
// value was refused by the 2025 checks, and `chyba` says why. For the layouts up to 2024 the
// values are written unchecked.
std::optional<podani::XmlZapisovac> Dokument(int obdobi, const Soucty& s, const Odvody& o,
                                             const std::vector<ZamestnanecSleva>& slevy, const Zamestnavatel& z,
                                             QString* chyba)
{
    // Cleared at the start, so a text left from an earlier call is not taken for the reason of
    // this one.
    if (chyba) chyba->clear();
    const auto r = podani::RozvrzeniProObdobi(QStringLiteral("PVPOJ"), obdobi);
    if (!r) return std::nullopt;
    // Has to come before the writer is made and anything is written, since dokument2025 creates a
    // writer of its own.
    if (r->rocnik >= 2025) return dokument2025(*r, obdobi, s, o, slevy, z, chyba);
    podani::XmlZapisovac x(*r);
    const int rok = obdobi / 100, mesic = obdobi % 100;
    const auto [jmeno, prijmeni] = JmenoAPrijmeni(z.poverenyPracovnik);
    const QString telefon = z.telefonU.trimmed().isEmpty() ? z.telefon1.trimmed() : z.telefonU.trimmed();
    const QString dnes = z.datum.toString(QStringLiteral("yyyy-MM-dd"));
    const QString ns = r->jmennyProstor;

    // The year compared here and below is that of the layout, not of the month; the month itself
    // decides only about the waiver.
    if (r->rocnik == 2013) {
        dokument2013(x, *r, obdobi, s, o, z);
        return x;
    }

    x.zacni(QStringLiteral("pvpoj"), 0, {{QStringLiteral("xmlns"), ns}});
    // The VENDOR and SENDER elements belong to the layouts from 2016 on; older ones go straight to
    // the summary.
    if (r->rocnik >= 2016) {
        x.prazdny(QStringLiteral("VENDOR"), 0,
                  {{QStringLiteral("productName"), z.produkt}, {QStringLiteral("productVersion"), z.verzeProduktu}});
        podani::Atributy sender;
        if (!z.email.trimmed().isEmpty()) sender.push_back({QStringLiteral("EmailNotifikace"), z.email.trimmed()});
        sender.push_back({QStringLiteral("ISDSreport"), QStringLiteral("XML+HTML")});
        x.prazdny(QStringLiteral("SENDER"), 0, sender);
    }
    x.zacni(QStringLiteral("prehled"), 0, {{QStringLiteral("typPrehledu"), QStringLiteral("N")}, {QStringLiteral("verze"), r->verze}});
    okresDo2024(x, z);
    x.zacni(QStringLiteral("obdobi"), 2);
    x.text(QStringLiteral("mesic"), 4, QStringLiteral("%1").arg(mesic, 2, 10, QLatin1Char('0')));
    x.cislo(QStringLiteral("rok"), 4, rok);
    x.konec(QStringLiteral("obdobi"), 2);
    zamestnavatelDo2024(x, z, false);
    x.zacni(QStringLiteral("pojistne"), 2);
    // The layout of 2023 also meets the condition of the next branch, so it has to be tested
    // first. The last branch is left with the layouts before 2016 other than that of 2013.
    if (r->rocnik == 2023) {
        x.castka(QStringLiteral("uhrnVymerovacichZakladuBezni"), 4, s.ZPS_B3N);
        x.castka(QStringLiteral("pojistneZamestnavateleBezni"), 4, o.pojistneBezni);
        x.castka(QStringLiteral("uhrnVymerovacichZakladuZachranari"), 4, s.ZPS_B3A);
        x.castka(QStringLiteral("pojistneZamestnavateleZachranari"), 4, o.pojistneZachranari);
        x.castka(QStringLiteral("pojistneZamestnavateleCelkem"), 4, o.pojistneBezni + o.pojistneZachranari);
        x.castka(QStringLiteral("pojistneZamestnance"), 4, s.PojSoc_A);
        x.castka(QStringLiteral("pojistneCelkem"), 4, o.pojistneCelkem);
    } else if (r->rocnik >= 2016) {
        x.castka(QStringLiteral("uhrnVymerovacichZakladu"), 4, s.ZPS_A);
        x.castka(QStringLiteral("pojistneZamestnance"), 4, s.PojSoc_A);
        x.castka(QStringLiteral("pojistneZamestnavatele"), 4, o.pojistneFirmy);
        x.castka(QStringLiteral("pojistneCelkem"), 4, o.pojistneCelkem);
        if (MesicOdpustku(obdobi)) {
            // In the waiver months the answer is written either way, as A or N; the reduced base
            // follows only after A.
            x.text(QStringLiteral("uplatneniSnizeniVymerovacihoZakladu"), 4, z.antivirusC ? QStringLiteral("A") : QStringLiteral("N"));
            if (z.antivirusC) x.castka(QStringLiteral("snizenyVymerovaciZakladZamestnavatele"), 4, o.zakladFirmy);
        }
    } else {
        x.castka(QStringLiteral("uhrnVymerovacichZakladuPbezDS"), 4, s.ZPS_A);
        x.castka(QStringLiteral("uhrnPojistnehoPbezDS"), 4, s.PojSoc_A);
        x.castka(QStringLiteral("uhrnVymerovacichZakladuPsDS"), 4, s.ZPS_B);
        x.castka(QStringLiteral("uhrnPojistnehoPsDS"), 4, s.PojSoc_B);
        // This branch states the base after the reduction, the one from which the premium on the
        // next line was calculated.
        x.castka(QStringLiteral("uhrnVymerovacichZakladu"), 4, o.zakladFirmy);
        x.castka(QStringLiteral("uhrnPojistneho"), 4, o.pojistneFirmy);
        x.castka(QStringLiteral("pojistneCelkem"), 4, o.pojistneCelkem);
    }
    x.konec(QStringLiteral("pojistne"), 2);
    // The same test as in CastkyVKorunach. It governs two separate places, the totals here and the
    // list of employees further down, which therefore appear or stay out together.
    const bool sleva = o.pojistneSleva > Currency();
    if (sleva) {
        x.zacni(QStringLiteral("sleva"), 4);
        x.cislo(QStringLiteral("pocetZamestnancu"), 5, s.ZPS_SlevaSPPocZam);
        x.castka(QStringLiteral("uhrnVymerovacichZakladu"), 5, s.ZPS_SlevaSP);
        x.castka(QStringLiteral("pojistneSleva"), 5, o.pojistneSleva);
        x.konec(QStringLiteral("sleva"), 4);
    }
    // Only the layout of 2021 has the deductions and the payable amount; they are written even
    // when the month has no such contributions, then with zeros.
    if (r->rocnik == 2021) {
        x.zacni(QStringLiteral("odecty"), 4);
        x.cislo(QStringLiteral("pocetZamestnancu"), 5, s.PIzol);
        x.castka(QStringLiteral("uhrnOdecitanychKarantennichPrispevku"), 5, s.Izol);
        x.konec(QStringLiteral("odecty"), 4);
        x.castka(QStringLiteral("pojistneUhrada"), 4, o.pojistneUhrada);
    }
    ucetDo2024(x, z);
    x.zacni(QStringLiteral("pracovnik"), 2);
    x.text(QStringLiteral("jmeno"), 4, jmeno);
    x.text(QStringLiteral("prijmeni"), 4, prijmeni);
    x.text(QStringLiteral("telefon"), 4, telefon);
    x.text(QStringLiteral("email"), 4, z.email.trimmed());
    x.konec(QStringLiteral("pracovnik"), 2);
    x.text(QStringLiteral("datumVyplneni"), 2, dnes);
    if (sleva) {
        x.zacni(QStringLiteral("slevaZamestnanci"), 0);
        // The values go in as NactiSlevy read them. The working hours are written even when zero,
        // while the 2025 layout leaves them out.
        for (const ZamestnanecSleva& zs : slevy) {
            x.zacni(QStringLiteral("zamestnanec"), 4);
            x.text(QStringLiteral("jmeno"), 6, zs.jmeno);
            x.text(QStringLiteral("prijmeni"), 6, zs.prijmeni);
            x.text(QStringLiteral("rodneCislo"), 6, zs.rodneCislo);
            x.castka(QStringLiteral("vymerovaciZaklad"), 6, zs.zaklad);
            x.text(QStringLiteral("duvodSlevy"), 6, zs.duvod);
            x.castka(QStringLiteral("kratsiPracovniDoba"), 6, zs.uvazek);
            x.konec(QStringLiteral("zamestnanec"), 4);
        }
        x.konec(QStringLiteral("slevaZamestnanci"), 0);
    }
    x.text(QStringLiteral("poznamka"), 2, QString());
    x.konec(QStringLiteral("prehled"), 0);
    x.konec(QStringLiteral("pvpoj"), 0);
    return x;
}

// Only the folder is taken from the last saved path; the name is made anew from the month, for
// example PVPOJ_202503.XML, so last month's file is not offered for overwriting.
QString NavrhSouboru(int obdobi, const QString& vychoziSlozka)
{
    const QString posledni = VratParam(VlastnikInstalace, QLatin1String(ParametrCesty)).trimmed();
    // Before the first saving the setting is blank, and the caller's default folder is used.
    const QString slozka = posledni.isEmpty() ? vychoziSlozka : QFileInfo(posledni).absolutePath();
    return QDir(slozka).filePath(QStringLiteral("PVPOJ_%1.XML").arg(obdobi));
}

// Returns success together with the message to show. `cesta` is both the file written and the
// value that NavrhSouboru reads next time.
Ulozeni UlozProPortal(const podani::XmlZapisovac& dokument, const QString& cesta)
{
    QString chyba;
    if (!dokument.zapis(cesta, &chyba))
        return {false, QString::fromUtf8("Soubor %1 nelze zapsat !\r%2").arg(cesta, chyba)};
    // Stored only after the file has been written, so a failed attempt does not change the folder
    // offered next time.
    ZapisParam(VlastnikInstalace, QLatin1String(ParametrCesty), cesta);
    QString zprava = QString::fromUtf8("Byl zapsán soubor ") + cesta + QStringLiteral("\r")
                     + QString::fromUtf8("Pokračujte ve zpracování souboru na portále ČSSZ");
    // Characters outside the code page do not make the saving fail: the result stays true and the
    // message lists them.
    if (!dokument.mimoKodovouStranku().isEmpty())
        zprava += QString::fromUtf8("\rZnaky, které soubor nemůže obsahovat, byly zapsány kódem: ")
                  + dokument.mimoKodovouStranku().join(QStringLiteral(", "));
    return {true, zprava};
}

// The form for printing, chosen by the month. 201512 gets the first, 202007 the one for the
// waiver, 202009 the general one again; from 202301 there is none.
std::optional<FormularPrehledu> FormularProObdobi(int obdobi)
{
    // This limit matches the text of ZpravaFormularNeplatny, which speaks of the end of 2022; the
    // two have to change together.
    if (obdobi >= 202301) return std::nullopt;
    if (obdobi / 100 <= 2015) return FormularPrehledu{QStringLiteral("M8954210.pdf"), QStringLiteral("M8954210.XFD")};
    // the waiver months had a form of their own; the month reported on decides
    if (MesicOdpustku(obdobi)) return FormularPrehledu{QStringLiteral("M8954211a.pdf"), QStringLiteral("M8954211a.XFD")};
    return FormularPrehledu{QStringLiteral("M8954211.pdf"), QStringLiteral("M8954211.XFD")};
}

QString ZpravaFormularNeplatny() { return QString::fromUtf8(" Tento formulář je platný jen do konce roku 2022"); }

// Pairs of a form field and its text. The names belong to the PDF forms, so they must agree with
// the file that FormularProObdobi gives for the same month.
PolePrehledu PoleFormulare(int obdobi, const Soucty& s, const Odvody& o, const Zamestnavatel& z)
{
    const int rok = obdobi / 100;
    const auto [jmeno, prijmeni] = JmenoAPrijmeni(z.poverenyPracovnik);
    const QString telefon = z.telefonU.trimmed().isEmpty() ? z.telefon1.trimmed() : z.telefonU.trimmed();
    const auto k = [](Currency c) { return podani::Castka(c); };
    PolePrehledu p{{QStringLiteral("Mesic"), QString::number(obdobi % 100)},
                   {QStringLiteral("Rok"), QString::number(rok)},
                   // the office as the list of districts names the code; a code
                   // the list lacks keeps the town typed in the settings
                   {QStringLiteral("Text3"), z.okresOSSZ.isEmpty() ? z.nazevOSSZ : z.okresOSSZ},
                   {QStringLiteral("Text6"), z.nazev},
                   {QStringLiteral("Text7"), z.ico},
                   {QStringLiteral("Text8"), z.vs},
                   {QStringLiteral("Text9"), z.ulice},
                   {QStringLiteral("Text10"), z.cisloDomu},
                   {QStringLiteral("Text11"), z.obec},
                   {QStringLiteral("Text12"), z.psc},
                   {QStringLiteral("Text13"), QStringLiteral("CZ")}};
    // The same field name means different things on the two forms: Text21 holds the base of the
    // first pension group from 2016, but the employees' premium before that. The limit has to stay
    // equal to the one by which the form is chosen.
    if (rok >= 2016) {
        p.push_back({QStringLiteral("Text21"), k(s.ZPS_A)});
        p.push_back({QStringLiteral("Text22"), k(s.PojSoc_A)});
        if (MesicOdpustku(obdobi)) {
            // One of two boxes gets the cross: Text21b when the waiver is used, Text21c when it is
            // not.
            p.push_back({z.antivirusC ? QStringLiteral("Text21b") : QStringLiteral("Text21c"), QStringLiteral("X")});
            // Without the waiver the field gets a single blank, not an amount.
            p.push_back({QStringLiteral("Text21a"), z.antivirusC ? k(o.zakladFirmy) : QStringLiteral(" ")});
        }
    } else {
        p.push_back({QStringLiteral("Text15"), k(s.ZPS_A)});
        p.push_back({QStringLiteral("Text21"), k(s.PojSoc_A)});
        p.push_back({QStringLiteral("Text22"), k(s.PojSoc_B)});
    }
    p.push_back({QStringLiteral("Text16"), k(s.ZPS_B)});
    p.push_back({QStringLiteral("Text17"), k(s.ZPS)});
    // The premium on the base after the reduction, while Text17 above shows the whole base; in a
    // month with a reduction the one is not a plain percentage of the other.
    p.push_back({QStringLiteral("Text23"), k(o.pojistneFirmy)});
    p.push_back({QStringLiteral("Text24"), k(o.pojistneCelkem)});
    p.push_back({QStringLiteral("Text25"), z.ucet});
    p.push_back({QStringLiteral("Text26"), prijmeni});
    p.push_back({QStringLiteral("Text27"), jmeno});
    p.push_back({QStringLiteral("Text28"), telefon});
    p.push_back({QStringLiteral("Text29"), z.email.trimmed()});
    // Day first, for a reader of the printed form; the XML has the same date with the year first.
    p.push_back({QStringLiteral("Text30"), z.datum.toString(QStringLiteral("dd.MM.yyyy"))});
    return p;
}

}   // namespace pvpoj
