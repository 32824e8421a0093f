/*
 * Lists employees for one of several kinds of printed list and checks, names and describes the
 * print. Nacti leads the way: sloupce, podminky and trideni append to one local Dotaz, which
 * gathers the parameter values next to the SQL; the values are then bound and the rows loaded. For
 * the worked time it finally computes years and days row by row. Kontrola is meant to pass first,
 * because the query building ignores numbers that cannot be read. RozliseniTisku turns the chosen
 * grouping into the code used by both the sort order and the report's name.
 */
#include "payroll/seznampracovniku.h"
#include <QStringList>
#include "payroll/tiskmezd.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace SeznamPracovniku {

namespace {

QString Tx(const char* t) { return QString::fromUtf8(t); }

// Serves both as the highest number accepted and as the open end of a range. It fits a 32-bit int,
// so the narrowing in cislo loses nothing.
constexpr int kNejvyssiCislo = 999999999;

// An employee number as typed: empty is 0; false for what is no number.
bool cislo(const QString& text, int& c)
{
    const QString t = text.trimmed();
    // The output is reset before any check, so a caller that ignores the result works with 0.
    c = 0;
    if (t.isEmpty()) return true;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok || n < 0 || n > kNejvyssiCislo) return false;
    c = int(n);
    return true;
}

// The classification codes typed, one or a comma list.
QStringList kodyTridy(const QString& text)
{
    QStringList kody;
    // Blank pieces are dropped: "12, ,A3" gives 12 and A3, and a lone comma gives an empty list,
    // which means no filter.
    for (const QString& k : text.split(QLatin1Char(','))) {
        const QString t = k.trimmed();
        if (!t.isEmpty()) kody << t;
    }
    return kody;
}

// The two kinds that show the staff as of one day. They get the StavKeDni column and a date
// condition of their own, and they do not use the bezVystupu filter.
bool jeStav(int druh) { return druh == Jmenny || druh == OdpracovanaDoba; }

// The reference date of the name list and the worked time: the typed one or the working date.
QDate datumStavu(const Zadani& z, const Kontext& k)
{
    return z.datSplat1.isValid() ? z.datSplat1 : k.datumZapis;
}

bool zArchivu(const Zadani& z, const Kontext& k)
{
    // With no date typed, ObdobiStavu returns the current payroll period itself, so the archive is
    // not used. With the payroll in 202405, a date in March 2024 gives 202403 and the archive is
    // read. Both the table in sloupce and the period condition in podminky depend on this answer
    // and have to agree.
    return z.druh == Jmenny && ObdobiStavu(z, k) < k.obdobiMzdy();
}

// Text and values are collected together, so each piece of SQL brings its own parameters and Nacti
// can bind them without knowing the conditions. A name used twice in the text needs its value
// added once.
struct Dotaz {
    QString sql;
    std::vector<std::pair<QString, QVariant>> hodnoty;
    void a(const QString& radek) { sql += radek + QLatin1Char('\n'); }
    void v(const QString& jmeno, const QVariant& hodnota) { hodnoty.emplace_back(jmeno, hodnota); }
};

void sloupce(Dotaz& d, const Zadani& z, const Kontext& k)
{
    // Joining a null to text gives null, so a missing first name or address part is replaced by an
    // empty text; otherwise the whole joined column would vanish.
    d.a(QStringLiteral("select A.*, (A.Prijmeni || ' ' || coalesce(A.Jmeno, '')) as JmenPrac,"
                       " (coalesce(A.Ulice, '') || ' ' || coalesce(A.CP, '')) as UliceCP,"));
    d.a(QStringLiteral("       B.PPVDRT as NazevDruhPP, C.Nazev as NazevZdravPoj, D.Text as NazevTrida, E.Nazev as NazevStred,"
                       " F.Nazev as NazevAnal,"));
    d.a(QStringLiteral("       cast(MesMzda * OdmenyProc / 100 as numeric(15,2)) as OdmenyKc,"));
    // Several columns here carry no table alias. That works as long as no joined table has a
    // column of the same name, which matters when a join is added.
    d.a(QStringLiteral("       (Osobni + Osobni1) as OsobniCelk, (MimPripl + Osobni + Vedeni) as PriplPrispCelk,"));
    // The remaining leave is the difference of the next two columns: an entitlement of 20 plus 3
    // carried over is 23, 10 taken or cut is 10, and 13 remain. A null in any of the parts makes
    // the result null.
    d.a(QStringLiteral("       (DovNarok + DovDodat + DovZustMR - DovCerp - DovPropl - DovKrac) as DovZust,"));
    d.a(QStringLiteral("       (A.DovNarok + A.DovDodat + A.DovZustMR) as DovNarokPS,"));
    d.a(QStringLiteral("       (A.DovKrac + A.DovPropl + A.DovCerp) as DovCerpRok,"));
    if (jeStav(z.druh)) {
        // The casts give the parameter a date type, which the server could not work out from a
        // bare parameter used as a result of the case.
        d.a(QStringLiteral("       case when (DatUkon is null) or (DatUkon > cast(:DatStavu as date)) then cast(:DatStavu as date)"
                           " else DatUkon end as StavKeDni,"));
        d.v(QStringLiteral("DatStavu"), datumStavu(z, k));
    }
    // Zeros hold the place of two integer columns, so that the loaded table has them and Nacti can
    // write the computed values in.
    if (z.druh == OdpracovanaDoba) d.a(QStringLiteral("       cast(0 as integer) as Roky, cast(0 as integer) as Dny,"));
    // the year is a checked number, not the user's text
    d.a(QStringLiteral("       cast(%1 - extract(year from A.DatNar) as numeric(5,0)) as Vek").arg(RokVeku(z, k)));
    // The archive takes the same alias A, so the columns, joins and conditions serve both tables
    // unchanged.
    d.a(QStringLiteral("  from %1 A left join MC06 B on B.PPVDR = A.DrPracPom").arg(zArchivu(z, k) ? "MA20" : "M020"));
    d.a(QStringLiteral("              left join MC03 C on C.ZdravPoj = A.ZdravPoj"));
    // a classification that is no number has no name rather than failing the list
    d.a(QStringLiteral("              left join MC12 D on D.Cislo = case when trim(A.Trida) similar to '[0-9]+'"
                       " then cast(trim(A.Trida) as integer) end"));
    d.a(QStringLiteral("              left join HC51 E on E.Stred = A.Stred"));
    // An analytic code is matched within its centre, hence both columns in the join.
    d.a(QStringLiteral("              left join HC52 F on F.Stred = A.Stred and F.Anal = A.Anal"));
}

// A range of a text column: both ends, or the start alone as one value.
void rozsah(Dotaz& d, const char* sloupec, const char* par, const QString& od, const QString& po)
{
    const QString o = od.trimmed(), p = po.trimmed();
    // An end typed without a start is ignored.
    if (o.isEmpty()) return;
    const QString s = QLatin1String(sloupec), n = QLatin1String(par);
    const QString p1 = n + QLatin1Char('1'), p2 = n + QLatin1Char('2');
    if (!p.isEmpty()) {
        d.a(QStringLiteral("   and ") + s + QStringLiteral(" >= :") + p1 + QStringLiteral(" and ") + s + QStringLiteral(" <= :") + p2);
        d.v(p1, o);
        d.v(p2, p);
    } else {
        d.a(QStringLiteral("   and ") + s + QStringLiteral(" = :") + p1);
        d.v(p1, o);
    }
}

// The second pair of dates changes its meaning with the kind: the end of the trial period, the
// reference day, or the date of leaving. The first pair is the date of joining for every kind, and
// its end counts only together with its start.
void podminkyDat(Dotaz& d, const Zadani& z, const Kontext& k)
{
    if (z.datum1.isValid()) {
        d.a(z.datum2.isValid() ? QStringLiteral("   and A.DatNast >= :Datum1 and A.DatNast <= :Datum2")
                               : QStringLiteral("   and A.DatNast >= :Datum1"));
        d.v(QStringLiteral("Datum1"), z.datum1);
        if (z.datum2.isValid()) d.v(QStringLiteral("Datum2"), z.datum2);
    }
    if (z.druh == ZkusebniDoba) {
        d.a(QStringLiteral("   and (A.DatZkusDo is not null)"));
        if (!z.datSplat1.isValid()) {
            d.a(QStringLiteral("   and (A.DatZkusDo >= :DatZkusDo)"));
            // With no date typed, trial periods ending from the first day of the current month on
            // are listed: for May 2024 from 1 May 2024.
            d.v(QStringLiteral("DatZkusDo"), QDate(k.rok, k.mes, 1));
        } else {
            d.a(QStringLiteral("   and A.DatZkusDo >= :DatZkus1"));
            d.v(QStringLiteral("DatZkus1"), z.datSplat1);
            if (z.datSplat2.isValid()) {
                d.a(QStringLiteral("   and A.DatZkusDo <= :DatZkus2"));
                d.v(QStringLiteral("DatZkus2"), z.datSplat2);
            }
        }
    } else if (jeStav(z.druh)) {
        d.a(QStringLiteral("   and ((DatNast <= :DatUkon))"));
        // The last day of employment still counts, so someone leaving on the reference day itself
        // is listed.
        d.a(QStringLiteral("   and ((DatUkon is null) or (DatUkon >= :DatUkon))"));
        d.v(QStringLiteral("DatUkon"), datumStavu(z, k));
    } else if (z.datSplat1.isValid()) {
        // A condition on the date of leaving also drops everybody who has none, that is, those
        // still employed.
        d.a(z.datSplat2.isValid() ? QStringLiteral("   and A.DatUkon >= :DatUkon1 and A.DatUkon <= :DatUkon2")
                                  : QStringLiteral("   and A.DatUkon >= :DatUkon1"));
        d.v(QStringLiteral("DatUkon1"), z.datSplat1);
        if (z.datSplat2.isValid()) d.v(QStringLiteral("DatUkon2"), z.datSplat2);
    }
}

void podminky(Dotaz& d, const Zadani& z, const Kontext& k)
{
    int c1 = 0, c2 = 0;
    cislo(z.cPracov1, c1);
    cislo(z.cPracov2, c2);
    d.a(QStringLiteral(" where A.CPracov >= :CPracov1 and A.CPracov <= :CPracov2"));
    d.v(QStringLiteral("CPracov1"), c1);
    // An end that is empty, zero or below the start leaves the range open: "100" with nothing
    // after it selects 100 to 999999999.
    d.v(QStringLiteral("CPracov2"), c2 != 0 && c2 >= c1 ? c2 : kNejvyssiCislo);
    if (zArchivu(z, k)) {
        d.a(QStringLiteral("   and (ObdobiA = :ObdobiA)"));
        d.v(QStringLiteral("ObdobiA"), ObdobiStavu(z, k));
    }
    rozsah(d, "A.Stred", "Stred", z.stred1, z.stred2);
    rozsah(d, "A.Anal", "Anal", z.anal1, z.anal2);
    // The null test is needed because the join may find no employment kind, and a null compared
    // with '99' would not pass. Typing a range of kinds replaces this exclusion altogether.
    if (z.druhPP1.trimmed().isEmpty()) d.a(QStringLiteral("   and (B.Skupina is null or B.Skupina <> '99')"));
    else rozsah(d, "A.DrPracPom", "DruhPP", z.druhPP1, z.druhPP2);
    podminkyDat(d, z, k);
    const QStringList kody = kodyTridy(z.tridaISP);
    if (kody.size() == 1) {
        d.a(QStringLiteral("   and (A.TridaISP = :TridaISP)"));
        d.v(QStringLiteral("TridaISP"), kody.front());
    } else if (kody.size() > 1) {
        QStringList par;
        // Each code gets a numbered parameter, so what the user typed stays out of the SQL text:
        // two codes give in (:Trida0,:Trida1).
        for (int i = 0; i < kody.size(); ++i) {
            par << QStringLiteral(":Trida%1").arg(i);
            d.v(QStringLiteral("Trida%1").arg(i), kody[i]);
        }
        d.a(QStringLiteral("   and (A.TridaISP in (%1))").arg(par.join(QLatin1Char(','))));
    }
    if (!z.stat.trimmed().isEmpty()) {
        d.a(QStringLiteral("   and (upper(A.Stat collate PXW_CSY) = :Stat)"));
        // The typed code is turned to capitals like the column, so "cz" finds "CZ".
        d.v(QStringLiteral("Stat"), z.stat.trimmed().toUpper());
    }
    // The kinds are compared as text, not as numbers. An employee with a null kind passes neither
    // of the two conditions, since the negation of an unknown result is unknown too.
    if (z.dohody == 1) d.a(QStringLiteral("   and (not (A.DrPracPom >= '600' and A.DrPracPom <= '799'))"));
    else if (z.dohody == 2) d.a(QStringLiteral("   and (A.DrPracPom >= '600' and A.DrPracPom <= '799')"));
    // The kinds as of one day already use the parameter DatUkon with their own date. Adding this
    // condition there would give one name two different values.
    if (z.bezVystupu && !jeStav(z.druh)) {
        d.a(QStringLiteral("   and ((DatUkon is null) or (DatUkon >= :DatUkon))"));
        d.v(QStringLiteral("DatUkon"), QDate(k.rok, k.mes, 1));
    }
    if (z.dobaUrcita) d.a(QStringLiteral("   and (A.DobaUrc = 'A')"));
    if (z.dobaNeurcita) d.a(QStringLiteral("   and (A.DobaUrc = 'N')"));
    // the marked employees bound one by one, not through the scratch table other users share
    if (z.jenOznaceni) d.sql += TiskMezd::PodminkaOznacenych(z.oznaceni, QStringLiteral("A.CPracov"));
}

QString trideni(const Zadani& z, const Kontext& k)
{
    QString pred;
    // For this inventory RozliseniTisku returns 2, which below would mean sorting by employment
    // kind. It has to be sorted by centre, so it is settled before the switch.
    if (k.prispevkova && z.druh == PlatovaInventura) {
        pred = QStringLiteral("A.Stred, ");
    } else {
        switch (RozliseniTisku(z, k)) {
        case 1: pred = QStringLiteral("A.Stred, "); break;
        case 2: pred = QStringLiteral("A.DrPracPom, "); break;
        case 3: pred = QStringLiteral("A.Profese, "); break;
        case 4: pred = QStringLiteral("A.Trida, "); break;
        case 5: pred = QStringLiteral("A.Stred, A.Anal, "); break;
        default: break;
        }
    }
    return QStringLiteral(" order by ") + pred + (z.podleJmena ? QStringLiteral("A.Prijmeni, A.Jmeno") : QStringLiteral("A.CPracov"));
}

QString datum(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

}   // namespace

QStringList NazvyDruhu()
{
    return {Tx("Seznam pracovníků"), Tx("Seznam s adresou"), Tx("Pracovníci ve zkušební době"), Tx("Narozeniny pracovníků"),
            Tx("Jmenný seznam"), Tx("Odpracovaná doba"), Tx("Platový postup"), Tx("Platová inventura"),
            Tx("Aktuální stav dovolených")};
}

// The position in the list is the value of rozliseni. Position 1 means centres wherever it is
// offered, but position 2 differs by kind: employment kind, contributory organisations or
// analytics. RozliseniTisku sorts out that difference, so a changed order here has to be carried
// over there.
QStringList Rozliseni(int druh, bool prispevkova)
{
    QStringList r{Tx("Bez rozlišení")};
    const QString strediska = Tx("Podle středisek");
    switch (druh) {
    case Seznam:
        r << strediska << Tx("Podle druhu prac.poměru") << Tx("Podle profese") << Tx("Podle druhu zařazení");
        break;
    case SAdresou: case Narozeniny: case Jmenny: r << strediska; break;
    case PlatovaInventura:
        r << strediska;
        if (prispevkova) r << Tx("Příspěvkové organizace");
        break;
    case Dovolene: r << strediska << Tx("Podle analytik"); break;
    default: break;
    }
    return r;
}

DruhyData DatumDruhu(int druh)
{
    switch (druh) {
    case ZkusebniDoba: return {Tx("Zkušební doba od"), false, false, false};
    case Narozeniny: return {Tx("Rok pro výpočet věku"), false, true, false};
    case Jmenny: case OdpracovanaDoba: return {Tx("Stav pracovníků ke dni"), false, false, true};
    default: return {Tx("Datum ukončení"), true, false, false};
    }
}

// Returns the message of the first rule broken, or an empty text when the list may be printed.
QString Kontrola(const Zadani& z, const Kontext& k)
{
    if (z.druh < Seznam || z.druh > Dovolene) return Tx("Zvolte druh seznamu !");
    if (z.druh == PlatovaInventura && k.kodUzivatele == 4) return Tx("Nemáte oprávnění pro tisk platové inventury !");
    int c = 0;
    if (!cislo(z.cPracov1, c) || !cislo(z.cPracov2, c)) return Tx("Číslo pracovníka musí být číslo !");
    if (z.datum1.isValid() && z.datum2.isValid() && z.datum2 < z.datum1)
        return Tx("Konec rozsahu data nástupu je před jeho začátkem !");
    if (z.datSplat1.isValid() && z.datSplat2.isValid() && z.datSplat2 < z.datSplat1 && DatumDruhu(z.druh).konec)
        return Tx("Konec rozsahu data je před jeho začátkem !");
    // A number outside 2000 to 2100 is not refused here; RokVeku then takes the current year
    // instead.
    if (z.druh == Narozeniny && !z.obdobi1.trimmed().isEmpty()) {
        bool ok = false;
        z.obdobi1.trimmed().toInt(&ok);
        if (!ok) return Tx("Rok pro výpočet věku musí být číslo !");
    }
    for (const QString& kod : kodyTridy(z.tridaISP))
        if (kod.size() > 4) return Tx("Druh zařazení ") + kod + Tx(" není kód (nejvýše 4 znaky) !");
    if (z.stat.trimmed().size() > 3) return Tx("Kód země má nejvýše 3 znaky !");
    if (z.jenOznaceni && z.oznaceni.empty()) return Tx("Nejsou označeni žádní pracovníci !");
    return {};
}

int RozliseniTisku(const Zadani& z, const Kontext& k)
{
    if (k.prispevkova && z.druh == PlatovaInventura) return 2;
    // Choice 2 of the leave list means analytics, while code 2 in trideni means employment kind,
    // so it gets a code of its own.
    if (z.druh == Dovolene && z.rozliseni == 2) return 5;
    return z.rozliseni;
}

QString NazevSestavy(const Zadani& z, const Kontext& k)
{
    const int g = RozliseniTisku(z, k);
    QString varianta;
    if (z.druh == Seznam && g == 0 && z.dobaUrcita) varianta = QStringLiteral("U");
    // Comes after the test for U and overwrites it: with both boxes ticked and no grouping, the
    // name ends in E. With grouping by centre, E is the only suffix possible.
    if (z.druh == Seznam && g < 2 && z.email) varianta = QStringLiteral("E");
    return QStringLiteral("TMZSEZ%1%2").arg(z.druh + 1).arg(g + 1) + varianta;
}

// The age is a plain difference of years: somebody born in December 1980 is 44 for the whole of
// 2024. Returning an int also matters because sloupce writes the value straight into the SQL.
int RokVeku(const Zadani& z, const Kontext& k)
{
    bool ok = false;
    const int r = z.obdobi1.trimmed().toInt(&ok);
    return ok && r >= 2000 && r <= 2100 ? r : k.rok;
}

int ObdobiStavu(const Zadani& z, const Kontext& k)
{
    // A day is reduced to its month: 15 March 2024 gives 202403. Such numbers compare in time
    // order, also across the turn of the year.
    return z.datSplat1.isValid() ? z.datSplat1.year() * 100 + z.datSplat1.month() : k.obdobiMzdy();
}

QStringList Parametry(const Zadani& z, const Kontext& k, const QString& firma)
{
    const QString dohody = z.dohody == 1 ? Tx("Bez dohod") : (z.dohody == 2 ? Tx("Jen dohody") : QString());
    // The values carry no names, so their order identifies them. A value not entered stays as an
    // empty text and does not shift those after it.
    return {NazevSestavy(z, k), firma, dohody, z.cPracov1.trimmed(), z.cPracov2.trimmed(), z.stred1.trimmed(),
            z.stred2.trimmed(), z.druhPP1.trimmed(), z.druhPP2.trimmed(), datum(z.datum1), datum(z.datum2),
            datum(z.datSplat1), datum(z.datSplat2), z.obdobi1.trimmed(), QStringLiteral("Roky"), QStringLiteral("Dny"),
            QString::number(k.mes), QString::number(k.rok)};
}

Doba Odpracovano(const QDate& nastup, const QDate& keDni)
{
    if (!nastup.isValid() || !keDni.isValid() || keDni < nastup) return {};
    // The anniversary of 29 February falls on the 28th in a year without that day.
    auto vyroci = [&](int rok) {
        const QDate d(rok, nastup.month(), nastup.day());
        return d.isValid() ? d : QDate(rok, 2, 28);
    };
    QDate v = vyroci(keDni.year());
    // Steps back to the last anniversary already reached. From 10 May 2020 to 20 June 2023 that is
    // 10 May 2023, giving 3 years and 41 + 1 = 42 days. Both end days count, so the first day of
    // work gives 0 years and 1 day.
    if (v > keDni) v = vyroci(keDni.year() - 1);
    return {v.year() - nastup.year(), int(v.daysTo(keDni)) + 1};
}

void Nacti(db::Transaction& t, const Zadani& z, const Kontext& k, MemTable& radky)
{
    Dotaz d;
    // The three calls append to the same text, so their order is the order of the clauses in the
    // statement.
    sloupce(d, z, k);
    podminky(d, z, k);
    d.sql += trideni(z, k);
    db::Query q(t, d.sql);
    for (const auto& [jmeno, hodnota] : d.hodnoty) {
        // The type stored in the QVariant picks the setter. A value that is neither a date nor an
        // int is bound as text, so a new kind of parameter needs its own branch here.
        if (hodnota.typeId() == QMetaType::QDate) q.ParamByName(jmeno).setDate(hodnota.toDate());
        else if (hodnota.typeId() == QMetaType::Int) q.ParamByName(jmeno).setInteger(hodnota.toInt());
        else q.ParamByName(jmeno).setString(hodnota.toString());
    }
    // Depends on the same flag as the condition for the marked employees in podminky. Their values
    // are not among d.hodnoty and have to be bound separately.
    if (z.jenOznaceni) TiskMezd::VazOznacene(q, z.oznaceni);
    q.ExecQuery();
    radky.Close();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    if (z.druh == OdpracovanaDoba) {
        for (radky.First(); !radky.Eof(); radky.Next()) {
            // Computed here from the two dates of the loaded row, replacing the zeros selected by
            // sloupce.
            const Doba doba = Odpracovano(radky.FieldByName(QStringLiteral("DATNAST")).AsDate(),
                                          radky.FieldByName(QStringLiteral("STAVKEDNI")).AsDate());
            radky.Edit();
            radky.FieldByName(QStringLiteral("ROKY")).setAsInteger(doba.roky);
            radky.FieldByName(QStringLiteral("DNY")).setAsInteger(doba.dny);
            radky.Post();
        }
    }
    // The loop above leaves the table at its end, so it is set back to the first row for whoever
    // reads it next.
    radky.First();
}

}   // namespace SeznamPracovniku
