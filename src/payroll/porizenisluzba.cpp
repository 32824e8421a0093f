/*
 * Holds the rules and the database work of entering one employee's wages for a month. A header
 * carries the employee's rates, the month's calendar and the leave balance, and the items carry
 * the wage types. An item gets its type's rules from DruhMzdy, then its rate from NastavSazbu,
 * then its amount from Castka, so the header must have been through Pracovnik and Kalendar before.
 * Zapis checks the items again and replaces the document's rows inside the caller's transaction,
 * while NactiDoklad builds header and items back from those rows. Checks mostly answer with a
 * message, an empty one meaning that nothing stands in the way.
 */
#include "payroll/porizenisluzba.h"
#include "payroll/svatky.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "payroll/vypocet/prepocetmzdy.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "shared/codelists/cisrady.h"
#include "shared/text/dates.h"
#include "platform/db/query.h"

namespace {
QString Tp(const char* t) { return QString::fromUtf8(t); }
}   // namespace

namespace PorizeniSluzba {

// The hourly average that pays compensations. The estimate is given the month's hours with public
// holidays included, such as 8 hours times 21 + 1 days = 176, so Kalendar must have filled the day
// counts first.
Currency PrumerNahrad(const THlavickaPorizeni& h)
{
    if (h.PrumPP != Currency()) return h.PrumPP;
    // no average earnings yet: the compensations are paid at the probable earnings
    return PravdepodobnyVydelek(h.MesMzda, h.Osobni1, h.HodSazba, h.Uvazek * Currency::fromInt(h.PracDnu + h.Svatku));
}

void NastavSazbu(TPolozkaMzdy& p, const THlavickaPorizeni& h)
{
    // A rate fixed in the wage type wins over the employee's rates and is taken as it stands: the
    // coefficient at the end is not applied to it.
    if (p.Sazba != Currency()) {
        p.SazbaMzd = p.Sazba;
        return;
    }
    // Hours of the month, holidays counted as working days: 8 hours over 20 + 2 days give 176. It
    // divides the monthly amounts of codes 10 and 11, so it must not stay zero.
    Currency fond = mzdy::Zaokrouhli(h.Uvazek * Currency::fromInt(h.PracDnu + h.Svatku), 2);
    // without hours a day the month counts 160 hours
    if (fond == Currency()) fond = Currency::fromInt(160);
    // c / fond to four decimals, halves away from zero
    auto podil = [fond](Currency c) { return Currency::mulDiv(c, Currency::Scale, fond.raw()); };
    // The flag itself is not read: text that is no number converts to 0 and lands in the default
    // branch, which leaves the item's rate as it was.
    bool ok = false;
    switch (p.PrizPrebSaz.trimmed().toInt(&ok)) {
    case 1: p.SazbaMzd = h.MesMzda; break;
    case 2: p.SazbaMzd = h.HodSazba; break;
    case 3: p.SazbaMzd = h.HodSazbPres; break;
    case 4: p.SazbaMzd = h.Priplatky; break;
    case 5: p.SazbaMzd = h.Odmeny; break;
    // Code 6 makes a day's rate from the hourly average: 210 an hour at 8 hours a day is 1680.
    // Code 7 keeps the hourly figure.
    case 6: p.SazbaMzd = PrumerNahrad(h) * h.Uvazek; break;
    case 7: p.SazbaMzd = PrumerNahrad(h); break;
    // Codes 10 and 11 turn a monthly amount into an hourly one: 35200 over 176 hours is 200. The
    // four decimals are kept unless the coefficient below rounds them.
    case 10: p.SazbaMzd = podil(h.MesMzda); break;
    case 11: p.SazbaMzd = podil(h.Osobni); break;
    default: break;
    }
    // The coefficient is a percentage, so 125 turns a rate of 200 into 250. At 100 the step is
    // skipped, which also spares the rate the rounding to two decimals.
    if (p.Koef != Currency::fromInt(100)) p.SazbaMzd = mzdy::Zaokrouhli(mzdy::Procento(p.SazbaMzd, p.Koef), 2);
}

// Computes the item's amount from its rate by the way its wage type prescribes and returns an
// empty text or the reason it could not. On a refusal KcMzdy keeps its former value, so the caller
// has to look at the text before it uses the amount.
QString Castka(TPolozkaMzdy& p, const THlavickaPorizeni& h)
{
    const QString z = p.ZpusVyp.trimmed();
    // the product checked against the range before it is rounded to hellers
    const auto soucin = [&p](Currency mnozstvi) -> QString {
        // Both the quantity and the rate may be large enough to overflow together; the checked
        // product reports that as an empty optional instead of a wrapped amount.
        const std::optional<Currency> c = Currency::checkedMul(mnozstvi, p.SazbaMzd);
        if (!c) return textVelkaCastkaPolozky;
        p.KcMzdy = mzdy::Zaokrouhli(*c, 2);
        return {};
    };
    if (z == QLatin1String("1")) return soucin(p.HodVP);
    if (z == QLatin1String("2")) return soucin(p.MnozPR);
    if (z == QLatin1String("3") || z == QLatin1String("7")) return soucin(p.DnyVP);
    // Way 4 pays a share of the monthly rate: 22000 for 10 of 20 working days is 11000. DnyVP goes
    // in as its raw scaled number, so the divisor is multiplied by the same scale to cancel it.
    // Multiplying first and rounding once keeps the hellers exact, which a rounded daily rate
    // would not.
    if (z == QLatin1String("4")) {
        // a month without working days has nothing to spread the monthly rate over
        if (h.PracDnuTP() <= 0) return Tp("Kalendář měsíce nemá pracovní dny - částku nelze rozpočítat !");
        // the rate times the days over the month's working days, to hellers
        const std::optional<Currency> c = Currency::checkedMulDiv(
            p.SazbaMzd, p.DnyVP.raw(), int64_t(h.PracDnuTP()) * Currency::Scale, rounding::Hellers);
        if (!c) return textVelkaCastkaPolozky;
        p.KcMzdy = *c;
    }
    // A way of computation not listed above is no error: the amount already in the item stays.
    return {};
}

QString KontrolaSouctu(const std::vector<TPolozkaMzdy>& polozky)
{
    // The sum is checked at each step, so the order counts: a running total that leaves the range
    // is refused even if a later negative item would bring it back.
    Currency soucet;
    for (const TPolozkaMzdy& p : polozky) {
        const std::optional<Currency> s = Currency::checkedAdd(soucet, p.KcMzdy);
        if (!s) return textVelkySoucetMezd;
        soucet = *s;
    }
    return {};
}

QString KontrolaOpravy(int obdobiRadku, int obdobiP)
{
    // Both periods are yyyymm, so the same month of another year is refused as well.
    if (obdobiRadku != obdobiP) return Tp("Je povoleno opravovat doklady pouze z aktuálního období !");
    return {};
}

QString KontrolaObdobiVypoctu(int obdobiP, int mesP, int obdobiMzdy, int mes)
{
    // The full periods decide; the two month numbers serve the message alone.
    if (obdobiP == obdobiMzdy) return {};
    return Tp("Nesouhlasí období pořízení (") + QString::number(mesP) + Tp(")\r")
           + Tp("s aktuálním obdobím výpočtu mezd (") + QString::number(mes) + Tp(") !");
}

// Returns the index of the first offending item, so the caller can point at it, or -1 when the
// items pass. The text is written only on a refusal. Missing wage types are looked for in the
// whole list before the total is added up, and an empty list passes.
int Kontrola(const std::vector<TPolozkaMzdy>& polozky, QString& zprava)
{
    for (int i = 0; i < int(polozky.size()); ++i)
        if (polozky[i].DruhMzd.trimmed().isEmpty()) {
            zprava = Tp("Chybí druh mzdy !");
            return i;
        }
    // a total beyond the range: the item that takes it there
    Currency soucet;
    for (int i = 0; i < int(polozky.size()); ++i) {
        const std::optional<Currency> s = Currency::checkedAdd(soucet, polozky[i].KcMzdy);
        if (!s) {
            zprava = textVelkySoucetMezd;
            return i;
        }
        soucet = *s;
    }
    return -1;
}

// Writes the document and returns its number, the reserved one for a new entry. A refusal is
// thrown as TOdmitnutiUkonu. Nothing is committed here: rows, number and log line belong to the
// caller's transaction and stand or fall together.
qint64 Zapis(TTransakceKnihy& t, const THlavickaPorizeni& h, const std::vector<TPolozkaMzdy>& polozky, bool novy, int cu)
{
    QString chyba;
    // Checked before the first statement, so a refused entry has not touched the stored rows.
    if (Kontrola(polozky, chyba) >= 0) throw TOdmitnutiUkonu(chyba, false);
    db::Transaction& tr = t.rok;
    qint64 doklad = h.Doklad;
    if (novy) {
        // Another workstation may have written the employee's month since this
        // entry began: its document stands, this one is not written beside it.
        if (DokladPracovnika(tr, h.CPracov, h.Obdobi) != 0)
            throw TOdmitnutiUkonu(Tp("Pracovník má mzdy za období již pořízené na jiném pracovišti - načtěte je opravou !"));
        // Reserved here, in the write's transaction: two workstations writing at
        // once get two numbers, and a number some document holds is passed over.
        db::Query q(tr);
        doklad = DalsiNepouziteCislo(QStringLiteral("MD"), 1, q, QStringLiteral("M140"), QStringLiteral("DOKLAD"));
        // The number series answers with a code instead of a number: zero when it is not set up,
        // negative when it is used up. Neither may reach the rows as a document number.
        if (doklad == 0) throw TOdmitnutiUkonu(Tp("Není nastavena číselná řada dokladů MD-1 !"));
        if (doklad < 0) throw TOdmitnutiUkonu(Tp("Číselná řada dokladů MD-1 je vyčerpána !"));
    }
    {
        // A correction is written as delete and insert, so items the user removed disappear
        // without comparing old and new. The header has no table of its own here; its values are
        // repeated on each row.
        db::Query q(tr, QStringLiteral("delete from M140 where Doklad = :Doklad"));
        q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        q.ExecQuery();
    }
    db::Query ins(tr, QStringLiteral(
        "insert into M140 (Doklad,Obdobi,Datum,CPracov,StredA,AnalA,StredB,AnalB,Zakazka,Vykon,DruhMzd,SazbaMzd,DnyVP,"
        "HodVP,MnozPR,KcVnitropod,KcMzdy,PHM,Prace,Zuct) values (:Doklad,:Obdobi,:Datum,:CPracov,:StredA,:AnalA,:StredB,"
        ":AnalB,:Zakazka,:Vykon,:DruhMzd,:SazbaMzd,:DnyVP,:HodVP,:MnozPR,:KcVnitropod,:KcMzdy,:PHM,:Prace,:Zuct)"));
    // One prepared statement serves the items in turn, so each parameter has to be set in each
    // pass. The list's order matters too, as NactiDoklad reads the rows back by ID.
    for (const TPolozkaMzdy& p : polozky) {
        ins.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        ins.ParamByName(QStringLiteral("Obdobi")).setInteger(h.Obdobi);
        ins.ParamByName(QStringLiteral("Datum")).setDate(h.Datum);
        ins.ParamByName(QStringLiteral("CPracov")).setInteger(h.CPracov);
        ins.ParamByName(QStringLiteral("StredA")).setString(h.StredA);
        ins.ParamByName(QStringLiteral("AnalA")).setString(h.AnalA);
        ins.ParamByName(QStringLiteral("StredB")).setString(p.StredB);
        ins.ParamByName(QStringLiteral("AnalB")).setString(p.AnalB);
        ins.ParamByName(QStringLiteral("Zakazka")).setString(p.Zakazka);
        ins.ParamByName(QStringLiteral("Vykon")).setString(p.Vykon);
        // Trimmed here because Kontrola judged the trimmed text as well.
        ins.ParamByName(QStringLiteral("DruhMzd")).setString(p.DruhMzd.trimmed());
        ins.ParamByName(QStringLiteral("SazbaMzd")).setCurrency(p.SazbaMzd);
        ins.ParamByName(QStringLiteral("DnyVP")).setCurrency(p.DnyVP);
        ins.ParamByName(QStringLiteral("HodVP")).setCurrency(p.HodVP);
        ins.ParamByName(QStringLiteral("MnozPR")).setCurrency(p.MnozPR);
        ins.ParamByName(QStringLiteral("KcVnitropod")).setCurrency(p.KcVnitropod);
        ins.ParamByName(QStringLiteral("KcMzdy")).setCurrency(p.KcMzdy);
        ins.ParamByName(QStringLiteral("PHM")).setCurrency(p.PHM);
        ins.ParamByName(QStringLiteral("Prace")).setString(p.Prace);
        // A blank mark is stored as N, so the column does not receive an empty value.
        ins.ParamByName(QStringLiteral("Zuct")).setString(p.Zuct.trimmed().isEmpty() ? QStringLiteral("N") : p.Zuct);
        ins.ExecQuery();
    }
    // The log names the month without a leading zero: 202403 reads 3/2024.
    const QString text = (novy ? Tp("Zápis") : Tp("Oprava")) + Tp(" pořízení mzdy pracovníka ") + h.Prijmeni + QLatin1Char(' ')
                         + h.Jmeno + Tp(" za období ") + QString::number(h.Obdobi % 100) + QLatin1Char('/')
                         + QString::number(h.Obdobi / 100);
    db::Query m(tr, QStringLiteral("insert into M071 (CPracov,Obdobi,Text,CU) values (:CPracov,:Obdobi,:Text,:CU)"));
    m.ParamByName(QStringLiteral("CPracov")).setInteger(h.CPracov);
    m.ParamByName(QStringLiteral("Obdobi")).setInteger(h.Obdobi);
    m.ParamByName(QStringLiteral("Text")).setString(text.left(200));
    // Cut to 200 characters so that long names cannot make the insert fail and take the whole
    // write with it.
    m.ParamByName(QStringLiteral("CU")).setInteger(cu);
    m.ExecQuery();
    return doklad;
}

// The entry month's calendar: its days, the working days, the public
// holidays on working days and the weekend days.
void Kalendar(THlavickaPorizeni& h)
{
    const QDate prvni(h.Obdobi / 100, h.Obdobi % 100, 1);
    // Cleared before the month is tested, so an invalid period leaves zero counts and not those of
    // the month shown before.
    h.PracDnu = h.Svatku = h.Volnych = h.Dnu = 0;
    if (!prvni.isValid()) return;
    const SvatkyMezd::Mesic m = SvatkyMezd::KalendarMesice(prvni.year(), prvni.month());
    h.Dnu = m.dnu;
    h.PracDnu = m.pracDnu;
    h.Svatku = m.svatku;
    h.Volnych = m.volnych;
    // The document is dated to the month's last day, the 1st plus 30 days for a month of 31. A
    // date already present, such as one loaded from the rows, is kept.
    if (!h.Datum.isValid()) h.Datum = prvni.addDays(h.Dnu - 1);
}

// Fills the hours from the days for wage types that ask for hours: 2.5 days at 7.5 hours give
// 18.75. Without days the hours stay as typed, which lets the user enter hours alone.
void HodinyZeDnu(TPolozkaMzdy& p, const THlavickaPorizeni& h)
{
    if (p.DnyVP > Currency() && p.KontrHod.trimmed() == QLatin1String("1"))
        p.HodVP = mzdy::Zaokrouhli(p.DnyVP * h.Uvazek, 2);
}

// Warns about a quantity the wage type demands and the user left at zero. The column is compared
// in upper case exactly as written here, and another column yields no warning.
QString Varovani(const TPolozkaMzdy& p, const QString& sloupec)
{
    if (sloupec == QLatin1String("DNYVP") && p.KontrDny.trimmed() == QLatin1String("1") && p.DnyVP == Currency())
        return Tp("Musíte zadat počet dnů !");
    if (sloupec == QLatin1String("HODVP") && p.KontrHod.trimmed() == QLatin1String("1") && p.HodVP == Currency())
        return Tp("Musíte zadat počet hodin !");
    if (sloupec == QLatin1String("MNOZPR") && p.KontrMnoz.trimmed() == QLatin1String("1") && p.MnozPR == Currency())
        return Tp("Musíte zadat množství práce !");
    return {};
}

// The days and working days the employee is employed in the month. The counts passed in are
// returned unless employment starts or ends within this very month; then the part is counted day
// by day and the texts for the start and end are filled in.
TFondMesice Fond(int obdobi, int dnu, int pracDnu, const QDate& nastup, const QDate& ukonceni,
                 const std::function<bool(const QDate&)>& pracovni)
{
    TFondMesice f;
    f.Dnu = dnu;
    f.PracDnu = pracDnu;
    const QDate prvni(obdobi / 100, obdobi % 100, 1);
    if (!prvni.isValid()) return f;
    QDate od = prvni, po = prvni.addDays(prvni.daysInMonth() - 1);
    // A start in another month does not shorten this one; an unset date is invalid and is skipped
    // in the same way.
    if (nastup.isValid() && nastup.year() == prvni.year() && nastup.month() == prvni.month()) {
        od = nastup;
        f.Nastup = Tp("Nástup    :") + nastup.toString(QStringLiteral("dd.MM.yyyy"));
    }
    if (ukonceni.isValid() && ukonceni.year() == prvni.year() && ukonceni.month() == prvni.month()) {
        po = ukonceni;
        f.Ukonceni = Tp("Ukončení:") + ukonceni.toString(QStringLiteral("dd.MM.yyyy"));
    }
    if (f.Nastup.isEmpty() && f.Ukonceni.isEmpty()) return f;
    // The part month's working days are counted by one calendar alone: the
    // month's stored count less a count of another source could disagree.
    f.Dnu = f.PracDnu = 0;
    // Both ends count: a start on the 10th of a 31-day month gives 22 days. An end before the
    // start gives zero, as the loop does not run. The callback is needed only on this path.
    for (QDate d = od; d <= po; d = d.addDays(1)) {
        ++f.Dnu;
        if (pracovni(d)) ++f.PracDnu;
    }
    return f;
}

namespace {
// The centres', analytics' and performances' codes are at most 4 characters:
// a longer typed code is no code of theirs (and no parameter the column takes).
constexpr int kDelkaKodu = 4;
// Lengths are taken after trimming, as the queries below bind the trimmed codes. The second code
// may be left out, since an empty one passes.
bool delsiNezKod(const QString& a, const QString& b = {})
{
    return a.trimmed().size() > kDelkaKodu || b.trimmed().size() > kDelkaKodu;
}
}   // namespace

// Tells whether the analytic code belongs to the centre, which takes a row in HC52 with both. An
// overlong code is answered without asking the database.
bool AnalytikaStrediska(db::Transaction& tr, const QString& stred, const QString& anal)
{
    if (delsiNezKod(stred, anal)) return false;
    db::Query q(tr, QStringLiteral("select 1 from HC52 where STRED = :STRED and ANAL = :ANAL"));
    q.ParamByName(QStringLiteral("STRED")).setString(stred.trimmed());
    q.ParamByName(QStringLiteral("ANAL")).setString(anal.trimmed());
    q.ExecQuery();
    return !q.Eof();
}

// Returns 0 when the performance may be used, 1 when the centre does not have it and 2 when there
// is no such performance. Which question is asked depends on the data: once HC54 holds a single
// row, the pair must be listed there for each centre.
int VykonStrediska(db::Transaction& tr, const QString& stred, const QString& vykon)
{
    bool strediskaMajiVykony = false;
    {
        db::Query q(tr, QStringLiteral("select first 1 1 from HC54"));
        q.ExecQuery();
        strediskaMajiVykony = !q.Eof();
    }
    if (!strediskaMajiVykony) {
        // The centre's length is not tested here because this query does not bind it.
        if (delsiNezKod(vykon)) return 2;
        db::Query q(tr, QStringLiteral("select 1 from HC53 where VYKON = :VYKON"));
        q.ParamByName(QStringLiteral("VYKON")).setString(vykon.trimmed());
        q.ExecQuery();
        return q.Eof() ? 2 : 0;
    }
    if (delsiNezKod(stred, vykon)) return 1;
    db::Query q(tr, QStringLiteral("select 1 from HC54 where STRED = :STRED and VYKON = :VYKON"));
    q.ParamByName(QStringLiteral("STRED")).setString(stred.trimmed());
    q.ParamByName(QStringLiteral("VYKON")).setString(vykon.trimmed());
    q.ExecQuery();
    return q.Eof() ? 1 : 0;
}

// The caller binds STRED before opening the query.
QString DotazAnalytik() { return QStringLiteral("SELECT * FROM HC52 WHERE STRED = :STRED"); }

// The parameter STRED is in the text only when a centre is given, so the caller may bind it only
// then. The left join keeps performances that have no row in HC53; their name comes back null.
QString DotazVykonu(const QString& stred)
{
    if (stred.trimmed().isEmpty())
        return QStringLiteral("select A.*, B.Nazev from HC54 A left join HC53 B on B.Vykon = A.Vykon");
    return QStringLiteral("select A.*, B.Nazev from HC54 A left join HC53 B on B.Vykon = A.Vykon where A.Stred = :STRED");
}

// The typed text is completed by DoplnDatum before it is parsed. On a refusal the caller's date
// stays as it was.
QString CtiDatum(const QString& text, QDate& d)
{
    const QDate x = CtiZadaneDatum(DoplnDatum(text.trimmed()));
    if (!x.isValid()) return Tp("Chybně zadané datum !");
    d = x;
    return {};
}

// Returns 0 when the employee has no document for the month. Zapis relies on that zero before it
// writes a new one.
qint64 DokladPracovnika(db::Transaction& tr, int cpracov, int obdobi)
{
    db::Query q(tr, QStringLiteral("select first 1 DOKLAD from M140 where CPRACOV = :CPracov and OBDOBI = :Obdobi"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ExecQuery();
    return q.Eof() ? 0 : q.field(0).AsInt64();
}

void ZmenObdobi(TTransakceKnihy& t, int cu, int mesP)
{
    db::Query q(t.rok, QStringLiteral("update M002 set MESP = :MesP where CU = :CU"));
    q.ParamByName(QStringLiteral("MesP")).setInteger(mesP);
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
}

// The employee's name and rates; false when there is no such employee.
bool Pracovnik(db::Transaction& tr, int cpracov, THlavickaPorizeni& h)
{
    db::Query q(tr, QStringLiteral("select PRIJMENI, JMENO, STRED, UVAZEK, MESMZDA, HODSAZBA, HODSAZBPRES, PRIPLATKY,"
                                   " ODMENY, PRUMPP, OSOBNI, DATNAST, DATUKON, ANAL, DOVNAROK, DOVZUSTMR, DOVCERP,"
                                   " DOVNAROKHOD, DOVZUSTMRHOD, DOVCERPHOD, OSOBNI1 from M020 where CPRACOV = :CPracov"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    q.ExecQuery();
    // Without a row the header is left untouched, its employee number included.
    if (q.Eof()) return false;
    h.CPracov = cpracov;
    // Fields are read by their position in the select, so a column added in the middle shifts the
    // indexes after it; add new ones at the end.
    h.Prijmeni = q.field(0).AsString();
    h.Jmeno = q.field(1).AsString();
    h.StredA = q.field(2).AsString();
    h.Uvazek = q.field(3).AsCurrency();
    h.MesMzda = q.field(4).AsCurrency();
    h.HodSazba = q.field(5).AsCurrency();
    h.HodSazbPres = q.field(6).AsCurrency();
    h.Priplatky = q.field(7).AsCurrency();
    h.Odmeny = q.field(8).AsCurrency();
    h.PrumPP = q.field(9).AsCurrency();
    h.Osobni = q.field(10).AsCurrency();
    // A null date becomes an invalid QDate, which Fond reads as no start or no end.
    h.DatNast = q.field(11).isNull() ? QDate() : q.field(11).AsDate();
    h.DatUkon = q.field(12).isNull() ? QDate() : q.field(12).AsDate();
    h.AnalA = q.field(13).AsString();
    h.DovNarok = q.field(14).AsCurrency();
    h.DovZustMR = q.field(15).AsCurrency();
    h.DovCerp = q.field(16).AsCurrency();
    h.DovNarokHod = q.field(17).AsCurrency();
    h.DovZustMRHod = q.field(18).AsCurrency();
    h.DovCerpHod = q.field(19).AsCurrency();
    h.Osobni1 = q.field(20).AsCurrency();
    return true;
}

// The wage type's way of computation and rate into the item; false when unknown.
bool DruhMzdy(db::Transaction& tr, TPolozkaMzdy& p)
{
    db::Query q(tr, QStringLiteral("select ZPUSVYP, PRIZPREBSAZ, SAZBA, KOEF, NAP, KONTRDNY, KONTRHOD, KONTRMNOZ, KONTRVYK, NAZDRMZ"
                                   " from MC04 where DRUHMZD = :DruhMzd"));
    q.ParamByName(QStringLiteral("DruhMzd")).setString(p.DruhMzd);
    q.ExecQuery();
    // An unknown type leaves the item as it was. On success SazbaMzd and the amount are not
    // touched either: computing them is left to NastavSazbu and Castka.
    if (q.Eof()) return false;
    p.ZpusVyp = q.field(0).AsString();
    p.PrizPrebSaz = q.field(1).AsString();
    p.Sazba = q.field(2).AsCurrency();
    // A coefficient of zero counts as 100 percent; taken literally it would make the computed rate
    // zero.
    p.Koef = q.field(3).AsCurrency() == Currency() ? Currency::fromInt(100) : q.field(3).AsCurrency();
    p.Nap = q.field(4).AsString();
    p.KontrDny = q.field(5).AsString();
    p.KontrHod = q.field(6).AsString();
    p.KontrMnoz = q.field(7).AsString();
    p.NazevDruhMzd = q.field(9).AsString().trimmed();
    p.KontrVyk = q.field(8).AsString();
    return true;
}

// A written document: its header from its employee and month, its items in their order.
void NactiDoklad(db::Transaction& tr, qint64 doklad, THlavickaPorizeni& hlavicka_, std::vector<TPolozkaMzdy>& polozky_)
{
    db::Query q(tr, QStringLiteral("select CPRACOV, OBDOBI, DRUHMZD, DNYVP, HODVP, MNOZPR, SAZBAMZD, KCMZDY, STREDB, ANALB,"
                                   " ZAKAZKA, VYKON, PRACE, ZUCT, KCVNITROPOD, PHM, DATUM from M140 where DOKLAD = :Doklad order by ID"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ExecQuery();
    // Both outputs are emptied first, so nothing of the document shown before survives when this
    // one has no rows.
    hlavicka_ = THlavickaPorizeni{};
    polozky_.clear();
    for (; !q.Eof(); q.Next()) {
        // The header values are the same on each row, so the first one supplies them. Pracovnik
        // then adds the name and rates and leaves the period and date alone.
        if (polozky_.empty()) {
            hlavicka_.Obdobi = q.field(1).AsInteger();
            if (!q.field(16).isNull()) hlavicka_.Datum = q.field(16).AsDate();
            Pracovnik(tr, q.field(0).AsInteger(), hlavicka_);
        }
        TPolozkaMzdy p;
        p.DruhMzd = q.field(2).AsString();
        p.DnyVP = q.field(3).AsCurrency();
        p.HodVP = q.field(4).AsCurrency();
        p.MnozPR = q.field(5).AsCurrency();
        p.SazbaMzd = q.field(6).AsCurrency();
        p.KcMzdy = q.field(7).AsCurrency();
        p.StredB = q.field(8).AsString();
        p.AnalB = q.field(9).AsString();
        p.Zakazka = q.field(10).AsString();
        p.Vykon = q.field(11).AsString();
        p.Prace = q.field(12).AsString();
        p.Zuct = q.field(13).AsString();
        p.KcVnitropod = q.field(14).AsCurrency();
        p.PHM = q.field(15).AsCurrency();
        // The wage type adds its rules beside the stored values. Rate and amount stay as written,
        // even if the type's rate has changed since.
        DruhMzdy(tr, p);
        polozky_.push_back(p);
    }
    hlavicka_.Doklad = doklad;
    // Runs last because it needs the period from the rows, and because it supplies a date when the
    // rows had none.
    Kalendar(hlavicka_);
}

namespace {
// An item is leave when its Nap code is 5 or 10. The conversion flag keeps text that is no number
// out.
bool jeDovolena(const TPolozkaMzdy& p)
{
    bool ok = false;
    const int n = p.Nap.trimmed().toInt(&ok);
    return ok && (n == 5 || n == 10);
}
}   // namespace

// Recomputes the leave drawn by this document and what remains, in days and in hours. With 20 days
// of entitlement, 3 carried over, 5 drawn before and 2 in the items, 20 + 3 - 5 - 2 = 16 remain.
// The month's sums start from zero, so it can be run after each change of the items.
void Dovolena(THlavickaPorizeni& h, const std::vector<TPolozkaMzdy>& polozky)
{
    h.DovCerpMes = Currency();
    h.DovCerpMesHod = Currency();
    for (const TPolozkaMzdy& p : polozky)
        if (jeDovolena(p)) {
            h.DovCerpMes += p.DnyVP;
            h.DovCerpMesHod += p.HodVP;
        }
    h.DovZust = h.DovNarok + h.DovZustMR - h.DovCerp - h.DovCerpMes;
    h.DovZustHod = h.DovNarokHod + h.DovZustMRHod - h.DovCerpHod - h.DovCerpMesHod;
}

// For a document just loaded, whose leave is already within the employee's drawn total. With 7
// drawn and 2 of them in these items, DovCerp drops to 5 and the second pass subtracts the 2 once,
// not twice. Run it once per load: another run would take them off again.
void DovolenaPoNacteni(THlavickaPorizeni& h, const std::vector<TPolozkaMzdy>& polozky)
{
    Dovolena(h, polozky);
    h.DovCerp -= h.DovCerpMes;
    h.DovCerpHod -= h.DovCerpMesHod;
    Dovolena(h, polozky);
}

QString VarovaniDovolene(const THlavickaPorizeni& h, const std::vector<TPolozkaMzdy>& polozky, int index,
                         const QString& sloupec, int rokMezd)
{
    if (index < 0 || index >= int(polozky.size()) || !jeDovolena(polozky[size_t(index)])) return {};
    // The balance is computed without the checked item, on copies, so the header and items on
    // screen do not change. With 3 days left, an entry of 3 passes and 4 brings the warning.
    std::vector<TPolozkaMzdy> ostatni = polozky;
    ostatni.erase(ostatni.begin() + index);
    THlavickaPorizeni z = h;
    Dovolena(z, ostatni);
    const TPolozkaMzdy& p = polozky[size_t(index)];
    // Leave is watched in days up to 2020 and in hours from 2021, so in each year only one of the
    // two columns can warn.
    if (rokMezd <= 2020 && sloupec == QLatin1String("DNYVP") && z.DovZust < p.DnyVP)
        return Tp("POZOR ! Zůstatek dovolené je menší než zadané dny !");
    if (rokMezd >= 2021 && sloupec == QLatin1String("HODVP") && z.DovZustHod < p.HodVP)
        return Tp("POZOR ! Zůstatek dovolené je menší než zadané hodiny !");
    return {};
}

// Lists the absences that begin in the month, ordered by their first day. One that began earlier
// and reaches into the month is not among them. An invalid period gives an empty list without a
// query.
std::vector<TAbsenceMesice> AbsenceMesice(db::Transaction& tr, int cpracov, int obdobi)
{
    std::vector<TAbsenceMesice> v;
    const QDate prvni(obdobi / 100, obdobi % 100, 1);
    if (!prvni.isValid()) return v;
    db::Query q(tr, QStringLiteral("select DRUH, NEMOCOD, NEMOCDO, DNUKAL, SAZBA, HOD, KCNAHRDPN from M061"
                                   " where CPRACOV = :CPracov and NEMOCOD >= :Datum1 and NEMOCOD <= :Datum2"
                                   " order by NEMOCOD"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    q.ParamByName(QStringLiteral("Datum1")).setDate(prvni);
    q.ParamByName(QStringLiteral("Datum2")).setDate(prvni.addDays(prvni.daysInMonth() - 1));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        TAbsenceMesice a;
        a.Druh = q.field(0).AsString().trimmed();
        a.NemocOd = q.field(1).AsDate();
        // An absence still open has no end date and keeps the default one.
        if (!q.field(2).isNull()) a.NemocDo = q.field(2).AsDate();
        a.DnuKal = q.field(3).AsInteger();
        a.Sazba = q.field(4).AsCurrency();
        a.Hod = q.field(5).AsCurrency();
        a.KcNahrDPN = q.field(6).AsCurrency();
        v.push_back(a);
    }
    return v;
}

int DnyNemoci(const std::vector<TAbsenceMesice>& absence)
{
    // First and last day both count, so the 3rd to the 5th makes 3 days. Absences without a valid
    // end add nothing.
    int n = 0;
    for (const TAbsenceMesice& a : absence)
        if (a.NemocOd.isValid() && a.NemocDo.isValid()) n += int(a.NemocOd.daysTo(a.NemocDo)) + 1;
    return n;
}

void VychoziDny(TPolozkaMzdy& p, const THlavickaPorizeni& h)
{
    bool ok = false;
    // For rate codes above 9, those that spread a monthly amount over hours, the days start at the
    // month's working days. Days already entered are kept.
    if (p.PrizPrebSaz.trimmed().toInt(&ok) > 9 && ok && p.DnyVP == Currency()) p.DnyVP = Currency::fromInt(h.PracDnu);
}

// A number to show before saving. Zapis draws its own within its transaction, so the written
// document may get a different one; a missing or used-up series shows as 0.
qint64 NahledCisla(db::Transaction& tr)
{
    db::Query q(tr);
    const qint64 c = DalsiCislo(QStringLiteral("MD"), 1, false, q);
    return c > 0 ? c : 0;
}

// Builds a filter on the period: choice 0 is the month alone, choice 1 runs from January of its
// year, as 202405 / 100 * 100 + 1 = 202401, with no upper bound. Another choice returns an empty
// text, which the caller must not join with an "and".
QString PodminkaObdobi(int volba, int obdobiP)
{
    if (volba == 0) return QStringLiteral("(Obdobi = %1)").arg(obdobiP);
    if (volba == 1) return QStringLiteral("(Obdobi >= %1)").arg((obdobiP / 100) * 100 + 1);
    return {};
}

}   // namespace PorizeniSluzba
