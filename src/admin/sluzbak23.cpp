// The vehicle log book's data work: journeys chained, checked and written.
#include "admin/sluzbak23.h"
#include <algorithm>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"

namespace {

QString txtKJ(const char* t) { return QString::fromUtf8(t); }

// Runs cti inside a local read-only transaction that is started first. Readers hand their results
// out through variables captured by reference, because a query bound to tr must not outlive this
// call.
template <typename F> void cteniKJ(F&& cti)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    cti(tr);
}

constexpr qint64 kPrvniCisloKJ = 1;

bool radaExistujeKJ(db::Transaction& tr, int kniha)
{
    db::Query q(tr, QStringLiteral("select count(*) from H015 where TYPKNIHY = 'PC' and KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
    q.ExecQuery();
    // A count query without grouping yields exactly one row even when nothing matches, so the
    // field is read without an Eof test.
    return q.field(0).AsInteger() > 0;
}

// The log's series is made by the first write for a vehicle's book.
void zalozRaduKJ(db::Transaction& tr, int kniha)
{
    // A book number below 1 is left without a series, and an existing series is left as it stands,
    // so this may run before each reservation.
    if (kniha < 1 || radaExistujeKJ(tr, kniha)) return;
    db::Query ins(tr, QStringLiteral("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, MINCISLO, MAXCISLO, AKTCISLO, UZEL)\n"
                                     "  values ('PC', :KOD, :NAZEVKNIHY, '395000', :OD, 999999, :OD, 1)"));
    ins.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
    ins.ParamByName(QStringLiteral("NAZEVKNIHY")).setString(txtKJ("Kniha jízd"));
    // The single parameter OD fills both MINCISLO and AKTCISLO, so a new series starts with its
    // current number at its minimum, 1.
    ins.ParamByName(QStringLiteral("OD")).setInteger(kPrvniCisloKJ);
    ins.ExecQuery();
}

// Works on date and time together, so a journey past midnight counts correctly: 22:30 to 00:15 the
// next day gives 105 minutes. With either time missing the length is unknown and 0 is returned.
int minutyJizdy(const JizdaKJ& j)
{
    if (!j.casOdjezd.isValid() || !j.casPrijezd.isValid()) return 0;
    // secsTo gives 0 when a date is invalid and a negative number when the arrival precedes the
    // departure; the max turns the latter into 0.
    return int(std::max<qint64>(0, j.odjezd().secsTo(j.prijezd()) / 60));
}

// A route travelled for the first time goes into KC07 for both directions.
void naucTrasuKJ(db::Transaction& tr, const JizdaKJ& j)
{
    const QString odkud = j.odkud.trimmed(), kam = j.kam.trimmed();
    // A route needs two different named ends. A round trip entered as one journey, with the same
    // place at both ends in whatever letter case, teaches nothing.
    if (odkud.isEmpty() || kam.isEmpty() || odkud.compare(kam, Qt::CaseInsensitive) == 0) return;
    // Both directions are tested, ignoring letter case, so one row serves the way there and the
    // way back. The count runs in the writing transaction and therefore sees routes inserted for
    // earlier journeys of the same document.
    db::Query q(tr, QStringLiteral("select count(*) from KC07 where (upper(ODKUD) = upper(:O) and upper(KAM) = upper(:K))\n"
                                   "  or (upper(ODKUD) = upper(:K) and upper(KAM) = upper(:O))"));
    q.ParamByName(QStringLiteral("O")).setString(odkud);
    q.ParamByName(QStringLiteral("K")).setString(kam);
    q.ExecQuery();
    if (q.field(0).AsInteger() > 0) return;
    db::Query ins(tr, QStringLiteral("insert into KC07 (ODKUD, KAM, KM, CAS) values (:O, :K, :KM, :CAS)"));
    ins.ParamByName(QStringLiteral("O")).setString(odkud);
    ins.ParamByName(QStringLiteral("K")).setString(kam);
    // The distance and duration of the first journey become the route's values; later journeys on
    // it return above and do not change them.
    ins.ParamByName(QStringLiteral("KM")).setCurrency(Currency::fromInt(j.ujeto));
    ins.ParamByName(QStringLiteral("CAS")).setInteger(minutyJizdy(j));
    ins.ExecQuery();
}

// Executes the caller's prepared insert for one journey. The readings and totals are taken as they
// stand in j, so Prepocti must have run over the whole document before.
void vlozJizduKJ(db::Query& ins, const DokladKJ& d, const JizdaKJ& j, int radek)
{
    ins.ParamByName(QStringLiteral("DOKLAD")).setInt64(d.doklad);
    ins.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
    ins.ParamByName(QStringLiteral("VOZIDLO")).setInteger(d.vozidlo);
    ins.ParamByName(QStringLiteral("RIDIC")).setInteger(d.ridic);
    ins.ParamByName(QStringLiteral("SPZ")).setString(d.spz);
    ins.ParamByName(QStringLiteral("ODJEZD")).setDateTime(j.odjezd());
    // The arrival date alone decides between a value and null; an arrival with a date but no time
    // is stored as midnight of that day. The null is bound explicitly because the same statement
    // is reused for the following journeys.
    if (j.datPrijezd.isValid()) ins.ParamByName(QStringLiteral("PRIJEZD")).setDateTime(j.prijezd());
    else ins.ParamByName(QStringLiteral("PRIJEZD")).setNull();
    // Longer texts are cut to 40 characters here without a message, so the user is not told of the
    // loss.
    ins.ParamByName(QStringLiteral("ODKUD")).setString(j.odkud.left(40));
    ins.ParamByName(QStringLiteral("KAM")).setString(j.kam.left(40));
    ins.ParamByName(QStringLiteral("UCEL")).setString(j.ucel.left(40));
    ins.ParamByName(QStringLiteral("DRUH")).setString(j.druh.left(1));
    ins.ParamByName(QStringLiteral("POCSTAV")).setInt64(j.pocStav);
    ins.ParamByName(QStringLiteral("STAV")).setInt64(j.stav);
    ins.ParamByName(QStringLiteral("UJETO")).setInt64(j.ujeto);
    ins.ParamByName(QStringLiteral("MNOZPHM")).setCurrency(j.mnozPHM);
    ins.ParamByName(QStringLiteral("CENAPHM")).setCurrency(j.cenaPHM);
    ins.ParamByName(QStringLiteral("CELKPHM")).setCurrency(j.celkPHM);
    ins.ParamByName(QStringLiteral("OSTATVYD")).setCurrency(j.ostatVyd);
    ins.ParamByName(QStringLiteral("CELKEM")).setCurrency(j.celkem);
    ins.ParamByName(QStringLiteral("POZNAMKA")).setString(j.poznamka.left(200));
    ins.ExecQuery();
}

} // namespace

void TSluzbaKnihyJizd::PrepoctiVydaje(JizdaKJ& j)
{
    // Rounding comes before the addition, so the journey's total is built from the same fuel
    // amount that is stored and shown. With 30.5 units at 36.90 the fuel is 1125.45, and with 100
    // of other expenses the total is 1225.45.
    j.celkPHM = (j.cenaPHM * j.mnozPHM).rounded(rounding::Hellers);
    j.celkem = j.celkPHM + j.ostatVyd;
}

// Keeps one running distance and derives both readings from it. From a first reading of 12000,
// journeys of 45 and 30 km get 12000 to 12045 and 12045 to 12075, and the head ends with 75 km and
// 12075. Without journeys the final reading equals the first one.
void TSluzbaKnihyJizd::Prepocti(DokladKJ& d)
{
    qint64 ujeto = 0;
    // The sums start from zero on each call, since Nacti and Zapis both run this over a document
    // that may already carry totals.
    d.celkPHM = d.ostatVyd = d.celkem = Currency();
    for (JizdaKJ& j : d.jizdy) {
        // Must come before the head's sums below, which add up the celkPHM and celkem it has just
        // set.
        PrepoctiVydaje(j);
        j.pocStav = d.pocStav + ujeto;
        ujeto += j.ujeto;
        j.stav = d.pocStav + ujeto;
        d.celkPHM = d.celkPHM + j.celkPHM;
        d.ostatVyd = d.ostatVyd + j.ostatVyd;
        d.celkem = d.celkem + j.celkem;
    }
    d.ujeto = ujeto;
    d.stav = d.pocStav + ujeto;
}

QString TSluzbaKnihyJizd::ChybaDruhu(const QString& druh)
{
    const QString d = druh.trimmed().toUpper();
    // Lower case and surrounding spaces are accepted here, but the text itself is not changed;
    // Zapis stores the trimmed upper-case form.
    if (d == u"F" || d == u"S") return {};
    return txtKJ("Druh musí být zadán !!!\rF - firemní, nebo S - soukromý  !!!");
}

bool TSluzbaKnihyJizd::JeJizda(const JizdaKJ& j)
{
    // Texts of spaces only count as empty. Zapis silently drops rows that fail this test, even one
    // with a distance filled in, so it also decides what is lost on saving.
    return j.datOdjezd.isValid() && (!j.kam.trimmed().isEmpty() || !j.ucel.trimmed().isEmpty());
}

QString TSluzbaKnihyJizd::KontrolaJizdy(const JizdaKJ& j)
{
    // Both limits are inclusive: 0 and kMaxUjeto itself pass. Checks run in a fixed order and only
    // the first problem found is returned.
    if (j.ujeto < 0 || j.ujeto > kMaxUjeto)
        return txtKJ("Ujetá vzdálenost jízdy musí být od 0 do %1 km !").arg(kMaxUjeto);
    // an arrival without its time counts only by its day
    const bool drivePrijezd = j.datPrijezd.isValid() && j.datOdjezd.isValid()
        && (j.datPrijezd < j.datOdjezd
            || (j.datPrijezd == j.datOdjezd && j.casOdjezd.isValid() && j.casPrijezd.isValid() && j.casPrijezd < j.casOdjezd));
    // Leaving at 8:00 and arriving at 7:45 the same day is refused, while 7:45 on the next day
    // passes. Without an arrival date nothing is compared, so an unfinished journey can be saved.
    if (drivePrijezd)
        return txtKJ("POZOR ! Chybný čas příjezdu (dříve než čas odjezdu) !");
    if (const QString z = ChybaDruhu(j.druh); !z.isEmpty()) return z;
    if (j.mnozPHM < Currency() || j.cenaPHM < Currency() || j.ostatVyd < Currency())
        return txtKJ("Výdaje jízdy nemohou být záporné !");
    return {};
}

std::optional<VozidloKJ> TSluzbaKnihyJizd::Vozidlo(int vozidlo) const
{
    std::optional<VozidloKJ> out;
    cteniKJ([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select VOZIDLO, SPZ, TYP, KNIHAPRIK, AKTTACHO from KC06 where VOZIDLO = :V"));
        q.ParamByName(QStringLiteral("V")).setInteger(vozidlo);
        q.ExecQuery();
        // An unknown vehicle leaves out empty, which is how the caller tells it from a vehicle
        // with blank texts.
        if (q.Eof()) return;
        // The fields are read by position and must follow the order of the select. The series
        // number is raised to at least 1 because zalozRaduKJ creates no series below that.
        out = VozidloKJ{q.field(0).AsInteger(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed(),
                        std::max(1, q.field(3).AsInteger()), q.field(4).AsInt64()};
    });
    return out;
}

QString TSluzbaKnihyJizd::JmenoRidice(int ridic) const
{
    QString out;
    cteniKJ([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select NAZEV from HC56 where CISODP = :C"));
        q.ParamByName(QStringLiteral("C")).setInteger(ridic);
        q.ExecQuery();
        // An unknown driver and one with a blank name both give an empty string; callers cannot
        // tell the two apart.
        if (!q.Eof()) out = q.field(0).AsString().trimmed();
    });
    return out;
}

// The result is only an offer for display. Another user may take the number before the document is
// saved, so Zapis obtains its own through RezervujCislo when the document has none.
qint64 TSluzbaKnihyJizd::NabidniCislo(int kniha) const
{
    qint64 cislo = 0;
    cteniKJ([&](db::Transaction& tr) {
        // Reading must not create the series, so for a missing one the number that zalozRaduKJ
        // would start with is returned directly.
        if (!radaExistujeKJ(tr, kniha)) {
            cislo = kPrvniCisloKJ;
            return;
        }
        db::Query q(tr);
        cislo = DalsiCislo(QStringLiteral("PC"), kniha, false, q);
    });
    // Negative results are reported as 0, so the caller has a single value meaning that there is
    // no number to offer.
    return std::max<qint64>(cislo, 0);
}

std::optional<TrasaKJ> TSluzbaKnihyJizd::Trasa(const QString& odkud, const QString& kam) const
{
    std::optional<TrasaKJ> out;
    cteniKJ([&](db::Transaction& tr) {
        // Should several rows match, the order by ID makes the one with the lowest ID win, so the
        // answer stays the same from call to call.
        db::Query q(tr, QStringLiteral("select KM, CAS from KC07 where (upper(ODKUD) = upper(:O) and upper(KAM) = upper(:K))\n"
                                       "  or (upper(ODKUD) = upper(:K) and upper(KAM) = upper(:O)) order by ID"));
        q.ParamByName(QStringLiteral("O")).setString(odkud.trimmed());
        q.ParamByName(QStringLiteral("K")).setString(kam.trimmed());
        q.ExecQuery();
        if (q.Eof()) return;
        // The places are returned as the caller wrote them, in the caller's direction, not as the
        // row holds them. KM is a Currency value; rounding it to whole units first makes raw() a
        // multiple of Scale, so the integer division drops no fraction.
        out = TrasaKJ{odkud.trimmed(), kam.trimmed(), q.field(0).AsCurrency().rounded(rounding::Crowns).raw() / Currency::Scale,
                      q.field(1).AsInteger()};
    });
    return out;
}

std::optional<DokladKJ> TSluzbaKnihyJizd::Nacti(qint64 doklad) const
{
    std::optional<DokladKJ> out;
    cteniKJ([&](db::Transaction& tr) {
        // The fields below are read by their position in this select, so a column added or moved
        // here shifts the numbers used in the loop.
        db::Query q(tr, QStringLiteral("select A.VOZIDLO, A.RIDIC, A.SPZ, A.ODJEZD, A.PRIJEZD, A.ODKUD, A.KAM, A.UCEL, A.DRUH,\n"
                                       "  A.POCSTAV, A.STAV, A.UJETO, A.MNOZPHM, A.CENAPHM, A.OSTATVYD, A.POZNAMKA,\n"
                                       "  V.TYP, V.KNIHAPRIK, R.NAZEV\n"
                                       "  from K010 A left join KC06 V on V.VOZIDLO = A.VOZIDLO\n"
                                       "  left join HC56 R on R.CISODP = A.RIDIC\n"
                                       "  where A.DOKLAD = :D order by A.RADEK, A.ID"));
        q.ParamByName(QStringLiteral("D")).setInt64(doklad);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            // K010 has no separate head row: vehicle, driver and plate are repeated on each
            // journey, so the head is taken from the first row in line order. With no rows at all
            // out stays empty.
            if (!out) {
                out = DokladKJ{};
                out->doklad = doklad;
                out->vozidlo = q.field(0).AsInteger();
                out->ridic = q.field(1).AsInteger();
                out->spz = q.field(2).AsString().trimmed();
                out->datum = q.field(3).AsDateTime().date();
                // Only the first row's starting reading is used; Prepocti derives the later ones
                // from it and from the distances.
                out->pocStav = q.field(9).AsInt64();
                out->typ = q.field(16).AsString().trimmed();
                out->knihaPrik = std::max(1, q.field(17).AsInteger());
                out->jmeno = q.field(18).AsString().trimmed();
            }
            JizdaKJ j;
            const QDateTime od = q.field(3).AsDateTime(), pr = q.field(4).AsDateTime();
            j.datOdjezd = od.date();
            j.casOdjezd = od.time();
            // Without this test a journey still under way would receive an arrival made from a
            // null field, and KontrolaJizdy would then compare it.
            if (!q.field(4).isNull()) {
                j.datPrijezd = pr.date();
                j.casPrijezd = pr.time();
            }
            j.odkud = q.field(5).AsString().trimmed();
            j.kam = q.field(6).AsString().trimmed();
            j.ucel = q.field(7).AsString().trimmed();
            j.druh = q.field(8).AsString().trimmed();
            j.ujeto = q.field(11).AsInt64();
            j.mnozPHM = q.field(12).AsCurrency();
            j.cenaPHM = q.field(13).AsCurrency();
            j.ostatVyd = q.field(14).AsCurrency();
            j.poznamka = q.field(15).AsString();
            out->jizdy.push_back(j);
        }
        // Rebuilds the readings, journey totals and head sums from the loaded distances and
        // prices, so what is shown follows the same arithmetic as what Zapis stores.
        if (out) Prepocti(*out);
    });
    return out;
}

// Checks everything first, then takes a number, computes, and replaces all rows of the document. d
// is changed in place: rows are dropped, kinds normalised, and the number and totals filled in. A
// refusal is thrown before the first database write.
void TSluzbaKnihyJizd::Zapis(TTransakceKnihy& t, DokladKJ& d) const
{
    // Blank rows go first, so they neither trigger a refusal nor count towards the line numbers
    // and readings.
    d.jizdy.erase(std::remove_if(d.jizdy.begin(), d.jizdy.end(), [](const JizdaKJ& j) { return !JeJizda(j); }), d.jizdy.end());
    if (d.vozidlo <= 0) throw TChybaKnihy(txtKJ("Vyplňte vozidlo !"), QStringLiteral("no vehicle"));
    if (d.jizdy.empty()) throw TChybaKnihy(txtKJ("Dosud není vyplněn žádná jízda !"), QStringLiteral("no journey"));
    for (JizdaKJ& j : d.jizdy) {
        j.druh = j.druh.trimmed().toUpper();
        if (const QString z = KontrolaJizdy(j); !z.isEmpty()) throw TChybaKnihy(z, QStringLiteral("journey refused"));
    }
    db::Transaction& tr = t.rok;
    // The number is needed before the inserts, as each row carries it. A document that already has
    // one keeps it.
    if (d.doklad <= 0) d.doklad = RezervujCislo(tr, d.knihaPrik, QStringLiteral("K010"));
    Prepocti(d);
    // The old rows are deleted rather than updated, so journeys removed while editing disappear
    // too and RADEK can run from 1 without gaps.
    db::Query del(tr, QStringLiteral("delete from K010 where DOKLAD = :D"));
    del.ParamByName(QStringLiteral("D")).setInt64(d.doklad);
    del.ExecQuery();
    db::Query ins(tr, QStringLiteral("insert into K010 (DOKLAD, RADEK, VOZIDLO, RIDIC, SPZ, ODJEZD, PRIJEZD, ODKUD, KAM, UCEL, DRUH,\n"
                                     "  POCSTAV, STAV, UJETO, MNOZPHM, CENAPHM, CELKPHM, OSTATVYD, CELKEM, POZNAMKA)\n"
                                     "  values (:DOKLAD, :RADEK, :VOZIDLO, :RIDIC, :SPZ, :ODJEZD, :PRIJEZD, :ODKUD, :KAM, :UCEL, :DRUH,\n"
                                     "  :POCSTAV, :STAV, :UJETO, :MNOZPHM, :CENAPHM, :CELKPHM, :OSTATVYD, :CELKEM, :POZNAMKA)"));
    int radek = 0;
    for (const JizdaKJ& j : d.jizdy) vlozJizduKJ(ins, d, j, ++radek);
    for (const JizdaKJ& j : d.jizdy) naucTrasuKJ(tr, j);
    // Must follow the inserts. The largest reading over all the vehicle's rows is used instead of
    // d.stav, because an older document may be rewritten: if it ends at 51800 while a later one
    // reaches 52300, the odometer stays at 52300.
    db::Query upd(tr, QStringLiteral("update KC06 set AKTTACHO = (select max(STAV) from K010 where VOZIDLO = :V) where VOZIDLO = :V"));
    upd.ParamByName(QStringLiteral("V")).setInteger(d.vozidlo);
    upd.ExecQuery();
}

qint64 TSluzbaKnihyJizd::RezervujCislo(db::Transaction& tr, int kniha, const QString& tabulka)
{
    // The series has to exist before a number is drawn from it, so both steps share the caller's
    // transaction.
    zalozRaduKJ(tr, kniha);
    db::Query q(tr);
    const qint64 c = DalsiNepouziteCislo(QStringLiteral("PC"), kniha, q, tabulka, QStringLiteral("DOKLAD"));
    // A result of 0 or less would be taken elsewhere for a document without a number, so the write
    // is stopped here.
    if (c <= 0) throw TChybaKnihy(txtKJ("Číselná řada knihy jízd nedala číslo dokladu !"), QStringLiteral("no number"));
    return c;
}

void TSluzbaKnihyJizd::Zrus(TTransakceKnihy& t, qint64 doklad) const
{
    // Deleting a number that has no rows is not an error and passes silently.
    db::Query del(t.rok, QStringLiteral("delete from K010 where DOKLAD = :D"));
    del.ParamByName(QStringLiteral("D")).setInt64(doklad);
    del.ExecQuery();
}

// Takes the starting reading from the first journey found and rechains the rest by distance alone.
// If the first starts at 12000 with 45 km and the next has 30 km, the second becomes 12045 to
// 12075 whatever it held before.
int TSluzbaKnihyJizd::PrepoctiTachometr(TTransakceKnihy& t, int vozidlo, const QDateTime& od) const
{
    // Document, line and ID break ties between journeys with the same departure, since the chain
    // depends on a definite order.
    db::Query q(t.rok, QStringLiteral("select ID, POCSTAV, UJETO from K010 where VOZIDLO = :V and ODJEZD >= :OD\n"
                                      "  order by ODJEZD, DOKLAD, RADEK, ID"));
    q.ParamByName(QStringLiteral("V")).setInteger(vozidlo);
    q.ParamByName(QStringLiteral("OD")).setDateTime(od);
    struct Radek { qint64 id, pocStav, ujeto; };
    std::vector<Radek> radky;
    // All rows are collected before the first update, so the open select does not run over rows
    // that are being changed.
    for (q.ExecQuery(); !q.Eof(); q.Next()) radky.push_back({q.field(0).AsInt64(), q.field(1).AsInt64(), q.field(2).AsInt64()});
    db::Query upd(t.rok, QStringLiteral("update K010 set POCSTAV = :P, STAV = :S where ID = :ID"));
    qint64 r = 0;
    for (const Radek& x : radky) {
        // While the running reading is 0 the row's own stored start is taken; once it is above 0,
        // stored starts are ignored.
        if (r == 0) r = x.pocStav;
        upd.ParamByName(QStringLiteral("P")).setInt64(r);
        r += x.ujeto;
        upd.ParamByName(QStringLiteral("S")).setInt64(r);
        upd.ParamByName(QStringLiteral("ID")).setInt64(x.id);
        upd.ExecQuery();
    }
    return int(radky.size());
}

namespace {

void rozsahKJ(QString& sql, const char* sloupec, const char* param, qint64 a, qint64 b)
{
    if (a <= 0) return;
    const QString s = QString::fromLatin1(sloupec), p = QString::fromLatin1(param);
    sql += b >= 1 ? QStringLiteral(" and %1 >= :%21 and %1 <= :%22").arg(s, p) : QStringLiteral(" and %1 = :%21").arg(s, p);
}

void navazRozsahKJ(db::Query& q, const char* param, qint64 a, qint64 b)
{
    // The same test as in rozsahKJ: without a first value no condition was added, so there is no
    // parameter to bind.
    if (a <= 0) return;
    const QString p = QString::fromLatin1(param);
    q.ParamByName(p + QLatin1Char('1')).setInt64(a);
    if (b >= 1) q.ParamByName(p + QLatin1Char('2')).setInt64(b);
}

} // namespace

QString TSluzbaKnihyJizd::SqlTisku(const ZadaniTiskuKJ& z)
{
    // The upper limit is compared by day, so a journey at 14:00 on the last day still belongs to
    // the period; compared as a timestamp, the limit would mean that day's midnight. Left joins
    // keep journeys whose vehicle or driver is no longer listed.
    QString sql = QStringLiteral(
        "select A.*, V.TYP, V.OBSAH, V.NAHRKM, V.SPOTRPR, R.NAZEV as JMENO,\n"
        "  case when upper(A.DRUH) = 'F' then A.UJETO else 0 end as F_KM,\n"
        "  case when upper(A.DRUH) = 'F' then A.CELKEM else 0 end as F_KC,\n"
        "  case when upper(A.DRUH) = 'S' then A.UJETO else 0 end as S_KM,\n"
        "  case when upper(A.DRUH) = 'S' then A.CELKEM else 0 end as S_KC\n"
        "  from K010 A left join KC06 V on V.VOZIDLO = A.VOZIDLO left join HC56 R on R.CISODP = A.RIDIC\n"
        " where A.ODJEZD >= :DATUM1 and cast(A.ODJEZD as date) <= :DATUM2");
    rozsahKJ(sql, "A.VOZIDLO", "VOZ", z.vozidlo1, z.vozidlo2);
    rozsahKJ(sql, "A.RIDIC", "RID", z.ridic1, z.ridic2);
    rozsahKJ(sql, "A.DOKLAD", "DOK", z.doklad1, z.doklad2);
    // Each optional condition brings a parameter that NactiTisk binds under the same test; change
    // the two together, or the statement and its bindings stop matching.
    if (!z.kam.trimmed().isEmpty()) sql += QStringLiteral(" and upper(A.KAM) containing :KAM");
    if (!z.ucel.trimmed().isEmpty()) sql += QStringLiteral(" and A.UCEL containing :UCEL");
    if (!z.druh.trimmed().isEmpty()) sql += QStringLiteral(" and upper(A.DRUH) = :DRUH");
    // The order clause cannot be a parameter, so the request carries only an index into these
    // fixed texts.
    static const char* const poradi[] = {"A.ODJEZD", "A.VOZIDLO, A.ODJEZD", "A.RIDIC, A.ODJEZD", "A.DOKLAD, A.RADEK, A.ODJEZD",
                                         "A.KAM, A.ODJEZD", "A.UCEL, A.ODJEZD", "A.DRUH, A.ODJEZD"};
    // An index outside the table falls back to ordering by date. The 7 must be kept equal to the
    // number of entries above.
    const int i = z.poradi >= 0 && z.poradi < 7 ? z.poradi : 0;
    return sql + QStringLiteral(" order by ") + QString::fromLatin1(poradi[i]);
}

void TSluzbaKnihyJizd::NactiTisk(const ZadaniTiskuKJ& z, MemTable& radky) const
{
    cteniKJ([&](db::Transaction& tr) {
        db::Query q(tr, SqlTisku(z));
        // Both date parameters are present in the statement whatever the request, so an open end
        // is replaced by a date far enough away to exclude nothing in practice.
        q.ParamByName(QStringLiteral("DATUM1")).setDate(z.od.isValid() ? z.od : QDate(1900, 1, 1));
        q.ParamByName(QStringLiteral("DATUM2")).setDate(z.do_.isValid() ? z.do_ : QDate(2999, 12, 31));
        navazRozsahKJ(q, "VOZ", z.vozidlo1, z.vozidlo2);
        navazRozsahKJ(q, "RID", z.ridic1, z.ridic2);
        navazRozsahKJ(q, "DOK", z.doklad1, z.doklad2);
        // Upper case is needed to match the upper() applied to the column in SqlTisku.
        if (!z.kam.trimmed().isEmpty()) q.ParamByName(QStringLiteral("KAM")).setString(z.kam.trimmed().toUpper());
        if (!z.ucel.trimmed().isEmpty()) q.ParamByName(QStringLiteral("UCEL")).setString(z.ucel.trimmed());
        if (!z.druh.trimmed().isEmpty()) q.ParamByName(QStringLiteral("DRUH")).setString(z.druh.trimmed().toUpper());
        q.ExecQuery();
        NaplnZDotazu(radky, q);
    });
    // The journey's times are printed as the book shows them, without the seconds the engine gives.
    for (const char* jmeno : {"ODJEZD", "PRIJEZD"}) {
        const int i = radky.fieldIndex(QLatin1String(jmeno));
        // The format is set only where the column was found, since a negative index has no
        // definition to change.
        if (i >= 0) radky.fieldDef(i).displayFormat = QStringLiteral("dd.mm.yyyy hh:nn");
    }
}
