/*
 * Turns one employee's master card (M020), wage records (M030) and absences (M061) into two XML
 * papers, returned as bytes with a file name, a portal page path and any warnings. Navrhni makes
 * the first proposal: it finds where the chain of absences began and derives the period from that.
 * CtiObdobi and ChybaZadani then read and check what the user entered. VystupNEMPRI and
 * VystupHZUPN do not repeat that check, so it has to pass before they are called. Both choose a
 * layout first and, when there is none, return only the message in chyba. The database is only
 * read, through the caller's transaction.
 */
#include "payroll/podani/nemocenska.h"
#include "payroll/podani/zapisovac.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/texts.h"

namespace nemocenska {

namespace {

// The Czech messages are UTF-8 literals, so they are decoded as such to keep their accents.
QString tn(const char* s) { return QString::fromUtf8(s); }
QString iso(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
// Counts months with January as 0, so periods can be subtracted and stepped over a year end:
// 202401 gives 2024 * 12 + 0 = 24288 and 202312 gives 24287, one less.
int mesice(int obdobi) { return (obdobi / 100) * 12 + (obdobi % 100) - 1; }
// The inverse of mesice: 24287 / 12 is 2023 with remainder 11, which gives 202312. It holds for
// counts that are not negative.
int zMesicu(int m) { return (m / 12) * 100 + (m % 12) + 1; }
QDate prvniDen(int obdobi) { return QDate(obdobi / 100, obdobi % 100, 1); }
// Goes through the first of the next month, so month lengths and leap years are left to QDate:
// 202402 gives 2024-03-01 and then 2024-02-29.
QDate posledniDen(int obdobi) { return prvniDen(obdobi).addMonths(1).addDays(-1); }

// The employee's master record as the papers read it.
struct Pracovnik {
    // Stays false when M020 has no row for the number; the texts are then empty and the dates
    // invalid. The two paper writers do not look at it, they rely on ChybaZadani having refused an
    // unknown employee.
    bool nalezen = false;
    QString jmeno, prijmeni, titul, rodCis, evidSoc, typVypl, baCislo, baSmer, specS;
    QString mesto, ulice, cp, psc, iban, banNazev, banUlice, banMisto, stat;
    QDate datNar, datNast, datUkon;
};

// Returns the card by value, with all texts trimmed. The trimming matters to the callers: a column
// holding only blanks has to count as empty where the IBAN or RODCIS decides what is written, and
// a padded TYPVYPL still has to equal "1".
Pracovnik ctiPracovnika(db::Transaction& tr, int cpracov)
{
    db::Query q(tr, QStringLiteral("select JMENO, PRIJMENI, TITUL, RODCIS, EVIDSOC, TYPVYPL, BACISLO, BASMER, SPECS, MESTO,"
                                   " ULICE, CP, PSC, IBAN, BANNAZEV, BANULICE, BANMISTO, STAT, DATNAR, DATNAST, DATUKON"
                                   " from M020 where CPRACOV = :CPRACOV"));
    q.ParamByName(QStringLiteral("CPRACOV")).setInteger(cpracov);
    q.ExecQuery();
    Pracovnik p;
    if (q.Eof()) return p;
    auto t = [&](const char* n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed(); };
    p.nalezen = true;
    p.jmeno = t("JMENO");
    p.prijmeni = t("PRIJMENI");
    p.titul = t("TITUL");
    p.rodCis = t("RODCIS");
    p.evidSoc = t("EVIDSOC");
    p.typVypl = t("TYPVYPL");
    p.baCislo = t("BACISLO");
    p.baSmer = t("BASMER");
    p.specS = t("SPECS");
    p.mesto = t("MESTO");
    p.ulice = t("ULICE");
    p.cp = t("CP");
    p.psc = t("PSC");
    p.iban = t("IBAN");
    p.banNazev = t("BANNAZEV");
    p.banUlice = t("BANULICE");
    p.banMisto = t("BANMISTO");
    p.stat = t("STAT");
    p.datNar = q.FieldByName(QStringLiteral("DATNAR")).AsDate();
    p.datNast = q.FieldByName(QStringLiteral("DATNAST")).AsDate();
    p.datUkon = q.FieldByName(QStringLiteral("DATUKON")).AsDate();
    return p;
}

// One month of the decisive period from its wage records; none when the
// employee has no wage of that month.
struct Mesic {
    // Tells a month without any wage record from a month whose income is really zero; only the
    // former earns a warning.
    bool mzda = false;
    Currency prijem;
    Currency vylouceneDny;
    QString jmeno, prijmeni, titul;   // the wage record's copy of the names
};

// Adds up all wage records of the employee in the month, so several records give one income and
// one count of days. With no record the result keeps its defaults and mzda stays false.
Mesic ctiMesic(db::Transaction& tr, int cpracov, int obdobi)
{
    // Each column is made 0 when null before adding, because in SQL one null operand would turn
    // the whole sum into null.
    db::Query q(tr, QStringLiteral("select coalesce(HRMZDA, 0) + coalesce(OSTP1, 0) + coalesce(OSTP2, 0) as PRIJEM,"
                                   " coalesce(NAHRDNY0, 0) + coalesce(NAHRDNY1, 0) + coalesce(NEMPOJSOCDNY, 0) as DNY,"
                                   " JMENO, PRIJMENI, TITUL from M030 where OBDOBI = :OBDOBI and CPRACOV = :CPRACOV"));
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("CPRACOV")).setInteger(cpracov);
    Mesic m;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        // The names come from the first record only; later records of the month add just their
        // amounts.
        if (!m.mzda) {
            m.jmeno = q.FieldByName(QStringLiteral("JMENO")).AsString().trimmed();
            m.prijmeni = q.FieldByName(QStringLiteral("PRIJMENI")).AsString().trimmed();
            m.titul = q.FieldByName(QStringLiteral("TITUL")).AsString().trimmed();
        }
        m.mzda = true;
        m.prijem += q.FieldByName(QStringLiteral("PRIJEM")).AsCurrency();
        m.vylouceneDny += q.FieldByName(QStringLiteral("DNY")).AsCurrency();
    }
    return m;
}

// The month is printed as a number without a leading zero: 202403 reads 3/2024.
QString varovaniMesice(int obdobi)
{
    return tn("Za období %1/%2 nemá pracovník mzdu - příjem a vyloučené dny jsou uvedeny jako 0")
        .arg(obdobi % 100)
        .arg(obdobi / 100);
}

// The names of the paper: those of the first month's wage record, else the master record's.
void jmena(const Mesic& m, const Pracovnik& p, QString& jmeno, QString& prijmeni, QString* titul = nullptr)
{
    // The surname alone decides, and the names switch as a set. A wage record with a surname but
    // no title therefore gives an empty title, never one mixed in from the master card.
    const bool zMzdy = m.mzda && !m.prijmeni.isEmpty();
    jmeno = zMzdy ? m.jmeno : p.jmeno;
    prijmeni = zMzdy ? m.prijmeni : p.prijmeni;
    if (titul) *titul = zMzdy ? m.titul : p.titul;
}

// Opens the root element and leaves it open. The caller writes the body and must close the same
// name at level 0.
void hlavicka(podani::XmlZapisovac& x, const QString& koren, const Zamestnavatel& f, bool notifikace)
{
    // Namespace and version come from the layout the writer was created with, so one header serves
    // every layout.
    x.zacni(koren, 0, {{QStringLiteral("xmlns"), x.rozvrzeni().jmennyProstor}, {QStringLiteral("version"), x.rozvrzeni().verze},
                       {QStringLiteral("partialAccept"), QStringLiteral("A")}});
    x.prazdny(QStringLiteral("VENDOR"), 0, {{QStringLiteral("productName"), f.produkt}, {QStringLiteral("productVersion"), f.verzeProduktu}});
    if (notifikace)
        x.prazdny(QStringLiteral("SENDER"), 0, {{QStringLiteral("EmailNotifikace"), QString()}, {QStringLiteral("ISDSreport"), QStringLiteral("3")}});
    else
        x.prazdny(QStringLiteral("SENDER"), 0, {{QStringLiteral("ISDSreport"), QStringLiteral("3")}});
}

// How the benefit is paid, from the employee's way of payment.
void platba(podani::XmlZapisovac& x, const Pracovnik& p)
{
    const QString s = QStringLiteral("platebniSpojeni");
    x.zacni(s, 4);
    // The IBAN decides between the two account forms: way "1" without an IBAN is written as a
    // Czech account, way "1" with one as a foreign account even if BACISLO is filled too. Any
    // other way of payment, an empty one included, falls through to the postal address.
    if (p.typVypl == QLatin1String("1") && p.iban.isEmpty()) {
        x.text(QStringLiteral("vyplatitUcetCR"), 4, QStringLiteral("A"));
        const QString ucet = UpravCisloUctu(p.baCislo);
        x.zacni(QStringLiteral("ucetCZ"), 4);
        // The number is cut at fixed positions: characters 0 to 5 are the prefix, character 6 is
        // skipped and 7 to 16 are the account itself. A text such as 000019-1234567890 gives
        // 000019 and 1234567890, so any change of that shape has to be matched here.
        const QString predcisli = ucet.mid(0, 6).trimmed();
        // A prefix that is blank or all zeros converts to 0 and its element is left out.
        if (predcisli.toLongLong() != 0) x.text(QStringLiteral("predcisli"), 6, predcisli);
        x.text(QStringLiteral("ucetCislo"), 6, ucet.mid(7, 10).trimmed());
        // The specific symbol is written only when the whole text is a number other than 0; an
        // empty text, "0" and "12a" all leave the element out.
        bool cislo = false;
        if (p.specS.toLongLong(&cislo) != 0 && cislo) x.text(QStringLiteral("specSymbol"), 4, p.specS);
        x.text(QStringLiteral("bankaKod"), 6, p.baSmer);
        x.konec(QStringLiteral("ucetCZ"), 4);
    } else if (p.typVypl == QLatin1String("1")) {
        x.text(QStringLiteral("vyplatitUcetCizina"), 4, QStringLiteral("A"));
        // the authority's account type starts with the state
        x.zacni(QStringLiteral("ucetZahranicni"), 4);
        x.text(QStringLiteral("stat"), 6, p.stat);
        x.text(QStringLiteral("IBAN"), 6, p.iban);
        x.text(QStringLiteral("ucetNazev"), 6, p.banNazev);
        x.text(QStringLiteral("obec"), 6, p.banMisto);
        x.text(QStringLiteral("ulice"), 6, p.banUlice);
        x.konec(QStringLiteral("ucetZahranicni"), 4);
    } else {
        x.text(QStringLiteral("vyplatitAdresa"), 3, QStringLiteral("A"));
        x.zacni(QStringLiteral("adresa"), 3);
        x.text(QStringLiteral("obec"), 4, p.mesto);
        x.text(QStringLiteral("ulice"), 4, p.ulice);
        x.text(QStringLiteral("cisloPopis"), 4, p.cp);
        // Inner blanks go as well as outer ones, so "110 00" is written as 11000.
        x.text(QStringLiteral("psc"), 4, p.psc.simplified().remove(QLatin1Char(' ')));
        x.konec(QStringLiteral("adresa"), 3);
    }
    x.konec(s, 4);
}

// Writes one item for each month from obdobi1 to obdobi2, both included, and then the totals. The
// totals are summed from the very values written in the items, so the two cannot disagree. Months
// without a wage are added to the warnings in `s`.
void rozhodneObdobi(podani::XmlZapisovac& x, db::Transaction& tr, const Zadani& z, const Pracovnik& p, Soubor& s)
{
    x.zacni(QStringLiteral("rozhodneObdobi"), 2);
    const QDate od = prvniDen(z.obdobi1);
    // An employee who started inside the first month moves the date to the start: period 202403
    // with a start on 2024-03-11 gives 2024-03-11. The items below still go by whole months.
    x.text(QStringLiteral("rozhodneObdobiOd"), 4, iso(p.datNast.isValid() && p.datNast > od ? p.datNast : od));
    x.text(QStringLiteral("rozhodneObdobiDo"), 4, iso(posledniDen(z.obdobi2)));
    x.zacni(QStringLiteral("polozky"), 4);
    Currency prijem, dny;
    // Steps in counted months, because adding 1 to the period itself would turn 202312 into
    // 202313.
    for (int m = mesice(z.obdobi1); m <= mesice(z.obdobi2); ++m) {
        const int obdobi = zMesicu(m);
        const Mesic v = ctiMesic(tr, z.cpracov, obdobi);
        // The item is written all the same, with zeros, so the list has no gap; the warning tells
        // the user about it.
        if (!v.mzda) s.varovani << varovaniMesice(obdobi);
        x.zacni(QStringLiteral("polozka"), 5);
        x.cislo(QStringLiteral("kalendarniMesic"), 8, obdobi % 100);
        x.cislo(QStringLiteral("kalendarniRok"), 8, obdobi / 100);
        x.castka(QStringLiteral("zapocitatelnyPrijem"), 8, v.prijem);
        x.castka(QStringLiteral("vylouceneDny"), 8, v.vylouceneDny);
        x.konec(QStringLiteral("polozka"), 5);
        prijem += v.prijem;
        dny += v.vylouceneDny;
    }
    x.konec(QStringLiteral("polozky"), 4);
    x.castka(QStringLiteral("zapocitatelnyPrijemCelkem"), 4, prijem);
    x.castka(QStringLiteral("vylouceneDnyCelkem"), 4, dny);
    x.konec(QStringLiteral("rozhodneObdobi"), 2);
}

// A number made of blanks counts as missing and gives way to telefon1.
QString telefon(const Zamestnavatel& f) { return f.telefonU.trimmed().isEmpty() ? f.telefon1.trimmed() : f.telefonU.trimmed(); }

}   // namespace

// Walks the absences from the latest start backwards. With od 10 March and rows 10-20 March, 1-9
// March and 1-20 February, the second row ends the day before 10 March and moves the start to 1
// March; the third does not end on the last day of February, so 1 March is returned. The absence
// itself is expected in M061, since the first row sets the start without a look at its end. With
// no row at all the result is `od`.
QDate ZacatekRetezce(db::Transaction& tr, int cpracov, const QDate& od)
{
    db::Query q(tr, QStringLiteral("select NEMOCOD, NEMOCDO from M061 where CPRACOV = :CPRACOV and NEMOCOD <= :NEMOCOD"
                                   " order by NEMOCOD desc"));
    q.ParamByName(QStringLiteral("CPRACOV")).setInteger(cpracov);
    q.ParamByName(QStringLiteral("NEMOCOD")).setDate(od);
    q.ExecQuery();
    if (q.Eof()) return od;
    QDate zacatek = q.FieldByName(QStringLiteral("NEMOCOD")).AsDate();
    for (q.Next(); !q.Eof(); q.Next()) {
        const QDate konec = q.FieldByName(QStringLiteral("NEMOCDO")).AsDate();
        // Only an end exactly one day before the start found so far continues the chain. A gap, an
        // overlap or an absence without an end date stops the walk, and rows further back are not
        // looked at.
        if (!konec.isValid() || konec != zacatek.addDays(-1)) break;
        zacatek = q.FieldByName(QStringLiteral("NEMOCOD")).AsDate();
    }
    return zacatek;
}

// A chain starting on 2024-03-10 gives m = 2024 * 12 + 2 = 24290; m - 12 is 202303 and m - 1 is
// 202402, so the chain's own month stays outside the twelve.
Obdobi RozhodneObdobi(const QDate& zacatek, const QDate& nastup)
{
    const int m = zacatek.year() * 12 + zacatek.month() - 1;
    Obdobi o{zMesicu(m - 12), zMesicu(m - 1)};
    // Periods as yyyymm compare in calendar order, so a start in 202309 replaces 202303. Only the
    // beginning moves: a start in the chain's own month leaves `od` later than `po`, a range
    // ChybaZadani refuses as reversed. Without a valid start date the twelve months stand.
    if (nastup.isValid()) {
        const int n = nastup.year() * 100 + nastup.month();
        if (n > o.od) o.od = n;
    }
    return o;
}

// The chain's start has to be found first, because the period is counted from it and not from the
// absence's own first day. The end is the absence's own, since the chain is followed only
// backwards. For an unknown employee the name stays empty and the period is not shortened.
Navrh Navrhni(db::Transaction& tr, const Absence& a)
{
    Navrh n;
    n.datum1 = ZacatekRetezce(tr, a.cpracov, a.od);
    n.datum2 = a.doDne;
    const Pracovnik p = ctiPracovnika(tr, a.cpracov);
    n.obdobi = RozhodneObdobi(n.datum1, p.datNast);
    n.cpracov = a.cpracov;
    if (p.nalezen) n.jmeno = p.prijmeni + QLatin1Char(' ') + p.jmeno;
    return n;
}

QString JmenoPracovnika(db::Transaction& tr, int cpracov)
{
    const Pracovnik p = ctiPracovnika(tr, cpracov);
    return p.nalezen ? p.prijmeni + QLatin1Char(' ') + p.jmeno : QString();
}

// The length is tested besides the value, so "20243" is refused, and so are "202413" and "189912".
// The 0 for a bad text is what ChybaZadani reports as a period to be entered again.
int CtiObdobi(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const int o = t.toInt(&ok);
    if (!ok || t.size() != 6 || o % 100 < 1 || o % 100 > 12 || o / 100 < 1900) return 0;
    return o;
}

// The order matters: the month arithmetic needs periods already known to be set and in order, and
// the employee is looked up only when the rest is right. The periods are taken to hold real
// months, as CtiObdobi returns them; the month part is not checked again here.
QString ChybaZadani(db::Transaction& tr, const Zadani& z)
{
    if (z.obdobi1 <= 0 || z.obdobi2 <= 0) return tn("Období přílohy zadejte jako rok a měsíc (RRRRMM) !");
    if (z.obdobi2 < z.obdobi1) return tn("Konec období přílohy je před jeho začátkem !");
    // Both ends belong to the range, so a difference of 11 is twelve months: 202303 to 202402
    // passes, 202303 to 202403 is refused.
    if (mesice(z.obdobi2) - mesice(z.obdobi1) >= 12) return tn("Rozhodné období přílohy je nejvýše 12 měsíců !");
    if (z.cpracov <= 0 || !ctiPracovnika(tr, z.cpracov).nalezen)
        return tn("Pracovník %1 není v seznamu pracovníků !").arg(z.cpracov);
    return {};
}

QString DruhDavky(const QString& druh)
{
    const QString d = druh.trimmed().toUpper();
    if (d == QLatin1String("B")) return QStringLiteral("OCR");
    if (d == QLatin1String("C")) return QStringLiteral("PPM");
    if (d == QLatin1String("D")) return QStringLiteral("VPM");
    if (d == QLatin1String("O")) return QStringLiteral("OPP");
    if (d == QLatin1String("P")) return QStringLiteral("DLO");
    // Kind A, an empty kind and an unknown letter all end here.
    return QStringLiteral("NEM");
}

// The layout is looked up for January of the payroll year, so 2024 asks for 202401. The month
// table fills the warnings of the result on the way, and the bytes are taken only after the root
// is closed.
Soubor VystupNEMPRI(db::Transaction& tr, const Zadani& z, const Zamestnavatel& f, int rokMezd)
{
    Soubor s;
    const auto r = podani::RozvrzeniProObdobi(QStringLiteral("NEMPRI"), rokMezd * 100 + 1);
    if (!r) {
        s.chyba = podani::ZpravaNeznameRozvrzeni(QStringLiteral("NEMPRI"), rokMezd * 100 + 1);
        return s;
    }
    // The year of the layout found, not rokMezd, decides the file name, the settings key, the page
    // and whether the payment part is written, so these go together.
    const bool r2020 = r->rocnik >= 2020;
    s.jmeno = r2020 ? QStringLiteral("NEMPRI-2020.XML") : QStringLiteral("NEMPRI-2018.XML");
    s.klic = r2020 ? QStringLiteral("NEMPRI2020") : QStringLiteral("NEMPRI2018");
    s.stranka = r2020 ? QStringLiteral("/web/portal/tiskopisy-nempri-2020") : QStringLiteral("/web/portal/tiskopisy-nempri-2018");
    const Pracovnik p = ctiPracovnika(tr, z.cpracov);
    QString jmeno, prijmeni;
    jmena(ctiMesic(tr, z.cpracov, z.obdobi1), p, jmeno, prijmeni);

    podani::XmlZapisovac x(*r);
    hlavicka(x, QStringLiteral("NEMPRI"), f, true);
    x.zacni(QStringLiteral("datovaVeta"), 1, {{QStringLiteral("poradoveCislo"), QStringLiteral("1")}});
    x.zacni(QStringLiteral("dokument"), 2);
    // The note marks a foreign case by its first three letters in any case: "Zahraničí" gives A,
    // and an empty note gives N.
    x.text(QStringLiteral("zahranicni"), 4, z.absence.poznamka.trimmed().left(3).toUpper() == QLatin1String("ZAH") ? QStringLiteral("A") : QStringLiteral("N"));
    x.text(QStringLiteral("cisloPotvrzeni"), 4, z.absence.rozhodnuti.trimmed());
    x.text(QStringLiteral("poznamka"), 4, QStringLiteral("_"));
    x.text(QStringLiteral("kodOSSZ"), 4, f.dep.trimmed());
    x.text(QStringLiteral("nazevOSSZ"), 4, f.sprava.trimmed());
    x.text(QStringLiteral("druhDavky"), 4, DruhDavky(z.absence.druh));
    x.konec(QStringLiteral("dokument"), 2);
    x.zacni(QStringLiteral("pojistenec"), 2);
    x.text(QStringLiteral("jmeno"), 4, jmeno);
    x.text(QStringLiteral("prijmeni"), 4, prijmeni);
    // An employee without RODCIS is identified by EVIDSOC.
    x.text(QStringLiteral("rodneCislo"), 4, p.rodCis.isEmpty() ? p.evidSoc : p.rodCis);
    x.konec(QStringLiteral("pojistenec"), 2);
    x.zacni(QStringLiteral("zamestnani"), 2);
    x.text(QStringLiteral("VSZamestnavatel"), 4, f.vs.trimmed());
    x.text(QStringLiteral("ICZamestnavatel"), 4, f.ico.trimmed());
    x.text(QStringLiteral("nazevZamestnavatel"), 4, f.nazev.trimmed());
    x.text(QStringLiteral("zamestnanOd"), 4, iso(p.datNast));
    // The element is left out while the employment has no end date.
    if (p.datUkon.isValid()) x.text(QStringLiteral("zamestnanDo"), 4, iso(p.datUkon));
    x.text(QStringLiteral("druhCinnosti"), 4, QStringLiteral("1"));
    x.konec(QStringLiteral("zamestnani"), 2);
    rozhodneObdobi(x, tr, z, p, s);
    x.zacni(QStringLiteral("prilohaStrana2"), 2);
    for (const char* n : {"prevedenaNaJinouPraci", "exekuce", "insolvence"}) x.text(QLatin1String(n), 4, QStringLiteral("N"));
    x.text(QStringLiteral("kontaktniPracovnik"), 4, f.poverPrac.trimmed());
    x.text(QStringLiteral("kontaktniTelefon"), 4, telefon(f));
    x.text(QStringLiteral("podanoV"), 4, f.obec.trimmed());
    // The way of payment goes only into layouts from 2020 on.
    if (r2020) platba(x, p);
    x.konec(QStringLiteral("prilohaStrana2"), 2);
    x.konec(QStringLiteral("datovaVeta"), 1);
    x.konec(QStringLiteral("NEMPRI"), 0);
    s.bajty = x.bajty();
    return s;
}

// The layout follows the month of `dnes`, not a payroll year, and the same day is written as the
// date of issue. Of the entered periods only obdobi1 is used, to find the wage record the names
// and the title are taken from; no incomes are written, so this paper gives no warnings.
Soubor VystupHZUPN(db::Transaction& tr, const Zadani& z, const Zamestnavatel& f, const QDate& dnes)
{
    Soubor s;
    const int obdobi = dnes.year() * 100 + dnes.month();
    const auto r = podani::RozvrzeniProObdobi(QStringLiteral("HZUPN"), obdobi);
    if (!r) {
        s.chyba = podani::ZpravaNeznameRozvrzeni(QStringLiteral("HZUPN"), obdobi);
        return s;
    }
    s.jmeno = QStringLiteral("HZUPN.XML");
    s.klic = QStringLiteral("HZUPN");
    s.stranka = QStringLiteral("/web/portal/tiskopisy-hzupn");
    const Pracovnik p = ctiPracovnika(tr, z.cpracov);
    QString jmeno, prijmeni, titul;
    jmena(ctiMesic(tr, z.cpracov, z.obdobi1), p, jmeno, prijmeni, &titul);

    podani::XmlZapisovac x(*r);
    hlavicka(x, QStringLiteral("PodaniHZUPN"), f, false);
    x.zacni(QStringLiteral("FormularHZUPN"), 1, {{QStringLiteral("poradoveCislo"), QStringLiteral("1")}});
    x.zacni(QStringLiteral("dokument"), 2);
    x.text(QStringLiteral("hlasZamest"), 4, QStringLiteral("A"));
    x.text(QStringLiteral("hlasOsoby"), 4, QStringLiteral("N"));
    x.text(QStringLiteral("opravnePodani"), 4, QStringLiteral("N"));
    x.text(QStringLiteral("cisloPotvrzeni"), 4, z.absence.rozhodnuti.trimmed());
    x.text(QStringLiteral("kodOSSZ"), 4, f.dep.trimmed());
    x.text(QStringLiteral("nazevOSSZ"), 4, f.sprava.trimmed());
    x.text(QStringLiteral("datumVystaveni"), 4, iso(dnes));
    x.konec(QStringLiteral("dokument"), 2);
    x.zacni(QStringLiteral("pojistenec"), 2);
    x.text(QStringLiteral("jmeno"), 4, jmeno);
    x.text(QStringLiteral("prijmeni"), 4, prijmeni);
    x.text(QStringLiteral("titul"), 4, titul);
    x.text(QStringLiteral("rodCislo"), 4, p.rodCis);
    x.text(QStringLiteral("datumNar"), 4, iso(p.datNar));
    x.konec(QStringLiteral("pojistenec"), 2);
    x.zacni(QStringLiteral("zamestnani"), 2);
    x.text(QStringLiteral("variabilniSymbol"), 4, f.vs.trimmed());
    x.text(QStringLiteral("ICZamestnavatel"), 4, f.ico.trimmed());
    x.text(QStringLiteral("nazevZamestnavatel"), 4, f.nazev.trimmed());
    x.konec(QStringLiteral("zamestnani"), 2);
    x.zacni(QStringLiteral("potvrzeniZamestnavatele"), 2);
    x.text(QStringLiteral("pocetOdpracHodinPoslDenPD"), 3, QStringLiteral("0"));
    x.text(QStringLiteral("pracovniDobaPoslDenPD"), 3, QStringLiteral("0"));
    x.konec(QStringLiteral("potvrzeniZamestnavatele"), 2);
    x.konec(QStringLiteral("FormularHZUPN"), 1);
    x.konec(QStringLiteral("PodaniHZUPN"), 0);
    s.bajty = x.bajty();
    return s;
}

}   // namespace nemocenska
