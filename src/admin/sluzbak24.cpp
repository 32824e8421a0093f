// The business trips' data work: legs computed, trips summed, written and cancelled.
#include "admin/sluzbak24.h"
#include <algorithm>
#include "accounting/pokladny/zapispokladny.h"
#include "books/provadecukonu.h"
#include "documents/pokladni.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/text/dates.h"

namespace {

QString txtPC(const char* t) { return QString::fromUtf8(t); }

// Runs cti in a local read-only transaction; results leave through captured variables, and queries
// made on tr must stay inside the call.
template <typename F> void cteniPC(F&& cti)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    cti(tr);
}

// Seconds are dropped: 13:45:59 gives 825. A missing time counts as midnight, so callers that must
// tell the two apart have to test the time beforehand.
int minutaDnePC(const QTime& t) { return t.isValid() ? t.msecsSinceStartOfDay() / 60000 : 0; }

// The rate of a stretch of whole hours: over 18, 12 to 18, 5 to 12, else none.
Currency pasmoPC(int hodin, Currency r5, Currency r12, Currency r18)
{
    // The limits are inclusive: exactly 18 hours takes r18, exactly 12 takes r12 and exactly 5
    // takes r5. Testing from the highest down lets the first match decide.
    if (hodin >= 18) return r18;
    if (hodin >= 12) return r12;
    if (hodin >= 5) return r5;
    return Currency();
}

QDateTime okamzikPC(const QDate& d, const QTime& t) { return QDateTime(d, t.isValid() ? t : QTime(0, 0)); }

std::vector<SazbaStravnehoPC> ctiSazbyPC(db::Transaction& tr)
{
    std::vector<SazbaStravnehoPC> out;
    // Stravne searches the list from its end for the newest rate, so the order by DATUMOD is part
    // of the contract.
    db::Query q(tr, QStringLiteral("select DATUMOD, DATUMDO, Z_NAD08, Z_NAD12, Z_NAD18, P_NAD12, P_NAD18 from KC09 order by DATUMOD"));
    // A null end date becomes an invalid QDate, which Stravne reads as a rate still in force.
    for (q.ExecQuery(); !q.Eof(); q.Next())
        out.push_back({q.field(0).AsDate(), q.field(1).isNull() ? QDate() : q.field(1).AsDate(), q.field(2).AsCurrency(),
                       q.field(3).AsCurrency(), q.field(4).AsCurrency(), q.field(5).AsCurrency(), q.field(6).AsCurrency()});
    return out;
}

void smazCestuPC(db::Transaction& tr, qint64 doklad)
{
    // A trip not saved before has no number to clear; this lets Zapis pass such a value without a
    // test of its own.
    if (doklad <= 0) return;
    for (const char* tab : {"K016", "K015"}) {
        // A table name cannot be bound as a parameter, so it is put into the text from the fixed
        // list above.
        db::Query q(tr, QStringLiteral("delete from %1 where DOKLAD = :D").arg(QLatin1String(tab)));
        q.ParamByName(QStringLiteral("D")).setInt64(doklad);
        q.ExecQuery();
    }
}

// Stores one leg through the caller's prepared insert. The amounts are written as they stand, so
// PrepoctiUsek must have run on the leg before.
void vlozUsekPC(db::Query& ins, qint64 doklad, const UsekPC& u, int radek)
{
    ins.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    ins.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
    ins.ParamByName(QStringLiteral("ODKUD")).setString(u.odkud.left(40));
    ins.ParamByName(QStringLiteral("ODJEZD")).setDateTime(okamzikPC(u.datum, u.odjezd));
    ins.ParamByName(QStringLiteral("KAM")).setString(u.kam.left(40));
    // The arrival date decides whether there is an arrival at all; a date without a time is stored
    // as midnight. The null is bound explicitly because the statement is reused from leg to leg.
    if (u.datumKon.isValid()) ins.ParamByName(QStringLiteral("PRIJEZD")).setDateTime(okamzikPC(u.datumKon, u.prijezd));
    else ins.ParamByName(QStringLiteral("PRIJEZD")).setNull();
    ins.ParamByName(QStringLiteral("DRUH")).setString(u.druh.left(3));
    ins.ParamByName(QStringLiteral("SAZBA")).setCurrency(u.sazba);
    ins.ParamByName(QStringLiteral("KM")).setCurrency(u.km);
    ins.ParamByName(QStringLiteral("KC")).setCurrency(u.kc);
    ins.ParamByName(QStringLiteral("OSTATVYD")).setCurrency(u.ostatVyd);
    ins.ParamByName(QStringLiteral("CELKEM")).setCurrency(u.celkem);
    ins.ParamByName(QStringLiteral("UCEL")).setString(u.ucel.left(40));
    ins.ParamByName(QStringLiteral("ZPET")).setInteger(u.zpet ? 1 : 0);
    ins.ParamByName(QStringLiteral("CAS")).setInteger(u.cas);
    if (u.datum1.isValid()) ins.ParamByName(QStringLiteral("DATUM1")).setDate(u.datum1);
    else ins.ParamByName(QStringLiteral("DATUM1")).setNull();
    // The trip's own departure is stored only with both date and time present; a time without its
    // day could not be turned into a timestamp.
    if (u.odjezd1.isValid() && u.datum1.isValid()) ins.ParamByName(QStringLiteral("ODJEZD1")).setDateTime(QDateTime(u.datum1, u.odjezd1));
    else ins.ParamByName(QStringLiteral("ODJEZD1")).setNull();
    ins.ExecQuery();
}

// Writes the trip's head from values settled earlier: the totals and dates from Secti, the
// settlement date from Zapis and the cash document's number from zapisPokladnuPC. Hence it is
// called after all of them.
void vlozHlavuPC(db::Transaction& tr, const CestaPC& c, int cu)
{
    db::Query q(tr, QStringLiteral("insert into K015 (DOKLAD, VOZIDLO, SPZ, TYP, RIDIC, JMENO, SAZBA, DATUMUC, ODKUD, KAM, UCEL,\n"
                                   "  CISDOK, DATUMPOC, DATUMKON, KM, KC, OSTATVYD, CELKEM, POZNAMKA, CU)\n"
                                   "  values (:DOKLAD, :VOZIDLO, :SPZ, :TYP, :RIDIC, :JMENO, :SAZBA, :DATUMUC, :ODKUD, :KAM, :UCEL,\n"
                                   "  :CISDOK, :DATUMPOC, :DATUMKON, :KM, :KC, :OSTATVYD, :CELKEM, :POZNAMKA, :CU)"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(c.doklad);
    q.ParamByName(QStringLiteral("VOZIDLO")).setInteger(c.vozidlo);
    q.ParamByName(QStringLiteral("SPZ")).setString(c.spz.left(15));
    q.ParamByName(QStringLiteral("TYP")).setString(c.typ.left(30));
    q.ParamByName(QStringLiteral("RIDIC")).setInteger(c.ridic);
    q.ParamByName(QStringLiteral("JMENO")).setString(c.jmeno.left(50));
    q.ParamByName(QStringLiteral("SAZBA")).setCurrency(c.sazba);
    q.ParamByName(QStringLiteral("DATUMUC")).setDate(c.datumUc);
    q.ParamByName(QStringLiteral("ODKUD")).setString(c.odkud.left(40));
    q.ParamByName(QStringLiteral("KAM")).setString(c.kam.left(40));
    q.ParamByName(QStringLiteral("UCEL")).setString(c.ucel.left(40));
    q.ParamByName(QStringLiteral("CISDOK")).setInt64(c.cisDok);
    q.ParamByName(QStringLiteral("DATUMPOC")).setDateTime(c.datumPoc);
    q.ParamByName(QStringLiteral("DATUMKON")).setDateTime(c.datumKon);
    q.ParamByName(QStringLiteral("KM")).setCurrency(c.km);
    q.ParamByName(QStringLiteral("KC")).setCurrency(c.kc);
    q.ParamByName(QStringLiteral("OSTATVYD")).setCurrency(c.ostatVyd);
    q.ParamByName(QStringLiteral("CELKEM")).setCurrency(c.celkem);
    q.ParamByName(QStringLiteral("POZNAMKA")).setString(c.poznamka.left(200));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
}

// The expenditure document paying the trip, written by the cash book's own
// write: a new one numbered by the book's counter (a number another document
// holds is passed over), a saved one rewritten under its number.
void zapisPokladnuPC(TTransakceKnihy& t, CestaPC& c, const NastaveniCestPC& n)
{
    // Without a cash book the trip is not paid through one, and clearing the number keeps the head
    // from pointing to a document that this write did not make.
    if (n.knihaPokl <= 0) {
        c.cisDok = 0;
        return;
    }
    const QString popis = txtPC("Vyúčtování pracovní cesty");
    doklad::HlavaPokladny h;
    h.kniha = n.knihaPokl;
    h.znak = QLatin1Char('V');
    // For a new document this is 0 or less, and s.nova below is derived from the same value, so
    // the two agree.
    h.doklad = c.cisDok;
    h.datum = c.datumUc;
    h.popis = popis;
    h.nazevDO = c.jmeno.left(50);
    h.mena = QStringLiteral("CZK");
    // Both periods follow from the settlement date, which Zapis must therefore have filled in
    // before this call.
    h.obdobi = VratObdobi(c.datumUc);
    h.datDPH = c.datumUc;
    h.obdobiDPH = VratObdobiDPH(c.datumUc);
    // The trip's number is carried as the original document, which ties the cash entry back to its
    // trip.
    h.puvDoklad = QString::number(c.doklad);
    h.cu = n.cu;
    doklad::RadekPokladny r;
    r.radek = 1;
    r.popis = popis;
    r.typDPH = QStringLiteral("009");
    // The amount is the trip's total after Secti has rounded it, so the head and the cash document
    // show the same sum.
    r.kcbd = c.celkem;
    r.ucet = QStringLiteral("000000");
    r.dp = n.jednoduche ? n.dpCestPrik : QString();
    doklad::NastaveniPokladny np;
    np.jednoduche = n.jednoduche;
    doklad::TPokladniDoklad d(np);
    d.Nacti(h, {r});
    pokl::StavZapisu s;
    s.nova = c.cisDok <= 0;
    s.puvZnak = QLatin1Char('V');
    const pokl::VysledekZapisu v = pokl::ZapisPokladniDoklad(t, d, s, {n.jednoduche, n.pkZapisPol, n.cu});
    // The number really used is taken back into the trip, since a new document gets it only during
    // the write; vlozHlavuPC stores it as CISDOK, and Storno later finds the document by it.
    c.cisDok = v.doklad;
}

} // namespace

Currency TSluzbaPracCest::KcZaKm(Currency sazba, Currency km, int zaokr)
{
    // A value of 2 rounds to hellers and 1 to the step given here; all others, including 0, fall
    // to whole crowns.
    const Rounding r = zaokr == 2 ? rounding::Hellers : zaokr == 1 ? Rounding{Rounding::Mode::HalfAway, 1000} : rounding::Crowns;
    return (sazba * km).rounded(r);
}

// Picks the rate valid on the leg's date, then charges each calendar day by the hours spent
// travelling in it. An empty result means that no rate is valid and chyba says so; a zero amount
// is a normal answer for a leg without per diem.
std::optional<Currency> TSluzbaPracCest::Stravne(const UsekPC& u, const std::vector<SazbaStravnehoPC>& sazby, int zpusob,
                                                 bool sadaZ, QString* chyba)
{
    // Below method 3 the per diem belongs to the return leg alone, so that it is counted once for
    // the trip.
    if (zpusob < 3 && !u.zpet) return Currency();
    // An unfinished leg gives zero rather than an error, so a trip can be computed while its times
    // are still being typed.
    if (!u.datum.isValid() || !u.datumKon.isValid() || !u.odjezd.isValid() || !u.prijezd.isValid()) return Currency();
    const SazbaStravnehoPC* s = nullptr;
    // Walking back from the end stops at the newest rate that began on or before the leg's date.
    for (auto i = sazby.rbegin(); i != sazby.rend() && !s; ++i)
        if (i->od <= u.datum) s = &*i;
    // If that newest rate has already ended, older ones are not tried: a gap between rates is
    // reported, not bridged.
    if (!s || (s->do_.isValid() && s->do_ < u.datum)) {
        if (chyba)
            *chyba = txtPC("Pro datum %1 není v číselníku sazeb stravného (KC09) platná sazba !")
                         .arg(u.datum.toString(QStringLiteral("dd.MM.yyyy")));
        return std::nullopt;
    }
    // The second set has no rate for 5 to 12 hours, so r5 is zero there and such a day earns
    // nothing.
    const Currency r5 = sadaZ ? s->z08 : Currency(), r12 = sadaZ ? s->z12 : s->p12, r18 = sadaZ ? s->z18 : s->p18;
    // the trip starts with its outbound leg, or with the leg itself in a summary entry
    const bool vlastni = zpusob == 3 || !u.datum1.isValid();
    const QDate od = vlastni ? u.datum : u.datum1;
    // If the outbound date is known but its time is not, the leg's own departure time stands in
    // for it.
    const int mOd = minutaDnePC(vlastni ? u.odjezd : (u.odjezd1.isValid() ? u.odjezd1 : u.odjezd));
    const int mDo = minutaDnePC(u.prijezd);
    // Counts calendar days, not periods of 24 hours: leaving at 23:00 and returning at 1:00 makes
    // two days.
    const qint64 dni = od.daysTo(u.datumKon) + 1;
    // Within one day the whole span decides: 8:00 to 20:30 is 750 minutes, 12 whole hours, so r12.
    // A negative span is cut to 0 and earns nothing.
    if (dni <= 1) return pasmoPC(std::max(0, mDo - mOd) / 60, r5, r12, r18);
    // The first day runs from departure to midnight and the last from midnight to arrival, each
    // rated separately. Leaving on Monday at 14:30 and returning on Wednesday at 7:20 gives 9 and
    // 7 whole hours, so r5 twice, plus one r18 for Tuesday from the loop below.
    Currency c = pasmoPC((24 * 60 - mOd) / 60, r5, r12, r18) + pasmoPC(mDo / 60, r5, r12, r18);
    for (qint64 i = 2; i < dni; ++i) c = c + r18;
    return c;
}

// Sets kc, ostatVyd and celkem of the leg from its rate, distance and times. It returns false when
// no per-diem rate is valid; the leg is then still filled in, with a per diem of zero, and the
// caller decides whether to go on.
bool TSluzbaPracCest::PrepoctiUsek(UsekPC& u, const std::vector<SazbaStravnehoPC>& sazby, int zpusob, int zaokr, bool sadaZ,
                                   QString* chyba)
{
    u.kc = KcZaKm(u.sazba, u.km, zaokr);
    // a leg that carries no per diem keeps the other expenses typed into it
    bool ok = true;
    if (zpusob >= 3 || u.zpet) {
        const auto s = Stravne(u, sazby, zpusob, sadaZ, chyba);
        ok = s.has_value();
        // The per diem replaces whatever ostatVyd held, so calling this again does not add it
        // twice.
        u.ostatVyd = s.value_or(Currency());
    }
    u.celkem = u.kc + u.ostatVyd;
    return ok;
}

// Rebuilds the head's sums and its start and end from the legs. The first and last leg are taken
// by position, so the legs must stand in travel order.
void TSluzbaPracCest::Secti(CestaPC& c)
{
    c.km = c.kc = c.ostatVyd = c.celkem = Currency();
    for (const UsekPC& u : c.useky) {
        c.km = c.km + u.km;
        c.kc = c.kc + u.kc;
        c.ostatVyd = c.ostatVyd + u.ostatVyd;
        c.celkem = c.celkem + u.celkem;
    }
    // Only the grand total is rounded to whole crowns, after adding; it may therefore differ
    // slightly from kc plus ostatVyd.
    c.celkem = c.celkem.rounded(rounding::Crowns);
    // With no legs the sums are zero, and the start and end keep their earlier values, since front
    // and back need at least one element.
    if (c.useky.empty()) return;
    c.datumPoc = okamzikPC(c.useky.front().datum, c.useky.front().odjezd);
    const UsekPC& z = c.useky.back();
    // A last leg without an arrival date ends the trip on its departure day.
    c.datumKon = okamzikPC(z.datumKon.isValid() ? z.datumKon : z.datum, z.prijezd);
}

QString TSluzbaPracCest::KontrolaUseku(const UsekPC& u)
{
    // Both limits are inclusive, so 0 and kMaxKm itself pass.
    if (u.km < Currency() || u.km > Currency::fromInt(kMaxKm))
        return txtPC("Vzdálenost úseku musí být od 0 do %1 km !").arg(kMaxKm);
    // an arrival without its time counts only by its day
    const bool casPrijezdu = u.prijezd.isValid() && (u.prijezd != QTime(0, 0) || u.datumKon > u.datum);
    // An arrival of 0:00 on the departure day counts as not filled in and passes, while 7:30 after
    // a departure at 8:00 is refused. An arrival day before the departure day is refused whatever
    // the times.
    if (u.datumKon.isValid() && (u.datumKon < u.datum || (casPrijezdu && okamzikPC(u.datumKon, u.prijezd) < okamzikPC(u.datum, u.odjezd))))
        return txtPC("POZOR ! Chybný čas příjezdu (dříve než čas odjezdu) !");
    if (u.sazba < Currency() || u.ostatVyd < Currency()) return txtPC("Sazba a výdaje úseku nemohou být záporné !");
    return {};
}

bool TSluzbaPracCest::JeUsek(const UsekPC& u)
{
    // A departure at 0:00 counts as not filled in. Zapis drops legs that fail this test without a
    // message, so the conditions also decide which rows survive saving.
    return u.datum.isValid() && !u.kam.trimmed().isEmpty() && u.odjezd.isValid() && u.odjezd != QTime(0, 0);
}

std::vector<SazbaStravnehoPC> TSluzbaPracCest::Sazby() const
{
    std::vector<SazbaStravnehoPC> out;
    cteniPC([&](db::Transaction& tr) { out = ctiSazbyPC(tr); });
    return out;
}

// Combines the log book's own vehicle lookup with the mileage rate, so the series number and
// odometer follow the same rules in both places.
std::optional<VozidloPC> TSluzbaPracCest::Vozidlo(int vozidlo) const
{
    std::optional<VozidloPC> out;
    const auto v = kj_.Vozidlo(vozidlo);
    if (!v) return out;
    // The rate starts at zero and stays so if the second read, made in its own transaction, finds
    // no row.
    out = VozidloPC{*v, Currency()};
    cteniPC([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select NAHRKM from KC06 where VOZIDLO = :V"));
        q.ParamByName(QStringLiteral("V")).setInteger(vozidlo);
        q.ExecQuery();
        if (!q.Eof()) out->nahrKm = q.field(0).AsCurrency();
    });
    return out;
}

void TSluzbaPracCest::NactiTisk(qint64 doklad, MemTable& radky) const
{
    cteniPC([&](db::Transaction& tr) {
        // The head's sums and purpose get their own names because B.* brings columns called KM,
        // KC, OSTATVYD, CELKEM and UCEL for the leg. The inner join returns rows only for a trip
        // that has both its head and legs.
        db::Query q(tr, QStringLiteral(
            "select A.VOZIDLO, A.SPZ, A.TYP, A.JMENO, A.DATUMUC, A.CISDOK, A.UCEL as UCELCESTY,\n"
            "  A.KM as SUMKM, A.KC as SUMKC, A.OSTATVYD as SUMOSTATVYD, A.CELKEM as SUMCELKEM,\n"
            "  V.OBSAH, U.UZIVATEL, B.*\n"
            "  from K016 B join K015 A on A.DOKLAD = B.DOKLAD\n"
            "  left join KC06 V on V.VOZIDLO = A.VOZIDLO left join H011 U on U.CU = A.CU\n"
            "  where B.DOKLAD = :D order by B.RADEK, B.ID"));
        q.ParamByName(QStringLiteral("D")).setInt64(doklad);
        q.ExecQuery();
        NaplnZDotazu(radky, q);
    });
}

std::optional<CestaPC> TSluzbaPracCest::Nacti(qint64 doklad) const
{
    std::optional<CestaPC> out;
    cteniPC([&](db::Transaction& tr) {
        db::Query h(tr, QStringLiteral("select A.VOZIDLO, A.SPZ, A.TYP, A.RIDIC, A.JMENO, A.SAZBA, A.DATUMUC, A.ODKUD, A.KAM, A.UCEL,\n"
                                       "  A.CISDOK, A.DATUMPOC, A.DATUMKON, A.POZNAMKA, V.KNIHAPRIK\n"
                                       "  from K015 A left join KC06 V on V.VOZIDLO = A.VOZIDLO where A.DOKLAD = :D"));
        h.ParamByName(QStringLiteral("D")).setInt64(doklad);
        h.ExecQuery();
        if (h.Eof()) return;
        CestaPC c;
        // The number is kept twice: doklad may be changed before saving, while ulozeneCislo
        // remembers where the stored rows are, so that Zapis can remove them.
        c.doklad = c.ulozeneCislo = doklad;
        c.vozidlo = h.field(0).AsInteger();
        c.spz = h.field(1).AsString().trimmed();
        c.typ = h.field(2).AsString().trimmed();
        c.ridic = h.field(3).AsInteger();
        c.jmeno = h.field(4).AsString().trimmed();
        c.sazba = h.field(5).AsCurrency();
        if (!h.field(6).isNull()) c.datumUc = h.field(6).AsDate();
        c.odkud = h.field(7).AsString().trimmed();
        c.kam = h.field(8).AsString().trimmed();
        c.ucel = h.field(9).AsString().trimmed();
        c.cisDok = h.field(10).AsInt64();
        c.poznamka = h.field(13).AsString();
        // Raised to at least 1, as a lower series number would get no series when a number is
        // reserved.
        c.knihaPrik = std::max(1, h.field(14).AsInteger());
        db::Query q(tr, QStringLiteral("select ODKUD, ODJEZD, KAM, PRIJEZD, DRUH, SAZBA, KM, KC, OSTATVYD, CELKEM, UCEL, ZPET, CAS,\n"
                                       "  DATUM1, ODJEZD1 from K016 where DOKLAD = :D order by RADEK, ID"));
        q.ParamByName(QStringLiteral("D")).setInt64(doklad);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            UsekPC u;
            u.odkud = q.field(0).AsString().trimmed();
            const QDateTime od = q.field(1).AsDateTime();
            u.datum = od.date();
            u.odjezd = od.time();
            u.kam = q.field(2).AsString().trimmed();
            // A null arrival leaves both date and time invalid, which Stravne and KontrolaUseku
            // treat as a leg not yet finished.
            if (!q.field(3).isNull()) {
                const QDateTime pr = q.field(3).AsDateTime();
                u.datumKon = pr.date();
                u.prijezd = pr.time();
            }
            u.druh = q.field(4).AsString().trimmed();
            u.sazba = q.field(5).AsCurrency();
            u.km = q.field(6).AsCurrency();
            u.kc = q.field(7).AsCurrency();
            u.ostatVyd = q.field(8).AsCurrency();
            u.celkem = q.field(9).AsCurrency();
            u.ucel = q.field(10).AsString().trimmed();
            u.zpet = q.field(11).AsInteger() != 0;
            u.cas = q.field(12).AsInteger();
            if (!q.field(13).isNull()) u.datum1 = q.field(13).AsDate();
            if (!q.field(14).isNull()) u.odjezd1 = q.field(14).AsDateTime().time();
            c.useky.push_back(u);
        }
        // The head's sums, start and end are rebuilt from the loaded legs, whose own amounts are
        // kept as stored and not recomputed with the current rates.
        Secti(c);
        out = c;
    });
    return out;
}

// Checks and computes the legs, settles the date and number, replaces the stored rows, then writes
// the cash document and finally the head. c is updated along the way with the computed amounts and
// both document numbers.
void TSluzbaPracCest::Zapis(TTransakceKnihy& t, CestaPC& c, const NastaveniCestPC& n) const
{
    c.useky.erase(std::remove_if(c.useky.begin(), c.useky.end(), [](const UsekPC& u) { return !JeUsek(u); }), c.useky.end());
    if (c.vozidlo <= 0) throw TChybaKnihy(txtPC("Vyplňte vozidlo !"), QStringLiteral("no vehicle"));
    if (c.useky.empty()) throw TChybaKnihy(txtPC("Dosud není vyplněn žádný úsek pracovní cesty !"), QStringLiteral("no leg"));
    db::Transaction& tr = t.rok;
    // The rates are read once in the writing transaction and used for all legs, so the whole trip
    // is computed from one state of the table.
    const std::vector<SazbaStravnehoPC> sazby = ctiSazbyPC(tr);
    for (UsekPC& u : c.useky) {
        // The check must precede PrepoctiUsek, which may overwrite ostatVyd and so hide a negative
        // amount that was typed in.
        if (const QString z = KontrolaUseku(u); !z.isEmpty()) throw TChybaKnihy(z, QStringLiteral("leg refused"));
        QString chyba;
        if (!PrepoctiUsek(u, sazby, n.zpusob, n.zaokrCest, SadaZ(c.ridic), &chyba))
            throw TChybaKnihy(chyba, QStringLiteral("no per-diem rate"));
    }
    // Without a settlement date the trip is settled on the day its last leg ended, or began if it
    // has no arrival date. This must be decided before the cash document, whose periods depend on
    // it.
    if (!c.datumUc.isValid()) c.datumUc = c.useky.back().datumKon.isValid() ? c.useky.back().datumKon : c.useky.back().datum;
    if (c.doklad <= 0) c.doklad = TSluzbaKnihyJizd::RezervujCislo(tr, c.knihaPrik, QStringLiteral("K015"));
    // Needs the legs already recomputed, and must come before the cash document, which takes its
    // amount from c.celkem.
    Secti(c);
    // the rows of the number it was read under go too: a trip moved to
    // another vehicle's series leaves nothing behind
    smazCestuPC(tr, c.doklad);
    if (c.ulozeneCislo != c.doklad) smazCestuPC(tr, c.ulozeneCislo);
    db::Query ins(tr, QStringLiteral("insert into K016 (DOKLAD, RADEK, ODKUD, ODJEZD, KAM, PRIJEZD, DRUH, SAZBA, KM, KC, OSTATVYD,\n"
                                     "  CELKEM, UCEL, ZPET, CAS, DATUM1, ODJEZD1)\n"
                                     "  values (:DOKLAD, :RADEK, :ODKUD, :ODJEZD, :KAM, :PRIJEZD, :DRUH, :SAZBA, :KM, :KC, :OSTATVYD,\n"
                                     "  :CELKEM, :UCEL, :ZPET, :CAS, :DATUM1, :ODJEZD1)"));
    int radek = 0;
    for (const UsekPC& u : c.useky) vlozUsekPC(ins, c.doklad, u, ++radek);
    // Stands between the legs and the head: it uses the trip's number and total, and yields the
    // cISDOK value the head stores.
    zapisPokladnuPC(t, c, n);
    // Blank head texts are filled from the first leg, while anything typed into the head is kept.
    if (c.kam.trimmed().isEmpty()) c.kam = c.useky.front().kam;
    if (c.ucel.trimmed().isEmpty()) c.ucel = c.useky.front().ucel;
    if (c.odkud.trimmed().isEmpty()) c.odkud = c.useky.front().odkud;
    vlozHlavuPC(tr, c, n.cu);
    // From now on the rows lie under the new number, so a further save of the same object clears
    // the right ones.
    c.ulozeneCislo = c.doklad;
}

// Cancels by marking and zeroing instead of deleting, so the trip keeps its number in K015 and the
// cash document keeps its place in the book.
void TSluzbaPracCest::Storno(TTransakceKnihy& t, qint64 doklad, const NastaveniCestPC& n) const
{
    db::Transaction& tr = t.rok;
    db::Query h(tr, QStringLiteral("select UCEL, CISDOK from K015 where DOKLAD = :D"));
    h.ParamByName(QStringLiteral("D")).setInt64(doklad);
    h.ExecQuery();
    if (h.Eof()) throw TChybaKnihy(txtPC("Pracovní cesta %1 neexistuje !").arg(doklad), QStringLiteral("no trip"));
    // The mark at the start of UCEL is the only record of a cancellation, so the text written
    // below must go on beginning with the same characters, or a second cancellation would not be
    // recognised.
    if (h.field(0).AsString().trimmed().startsWith(QStringLiteral("*STORNO*")))
        throw TOdmitnutiUkonu(txtPC("Pracovní cesta už je stornována !"), false);
    const qint64 cisDok = h.field(1).AsInt64();
    db::Query k(tr, QStringLiteral("update K015 set UCEL = :U, KM = 0, KC = 0, OSTATVYD = 0, CELKEM = 0 where DOKLAD = :D"));
    k.ParamByName(QStringLiteral("U")).setString(txtPC("*STORNO* pracovní cesty"));
    k.ParamByName(QStringLiteral("D")).setInt64(doklad);
    k.ExecQuery();
    // A trip not paid through a cash book is finished here. K015 holds the cash document's number
    // but not its book, so n must name the book the document was written to.
    if (n.knihaPokl <= 0 || cisDok <= 0) return;
    const QString text = txtPC("*STORNO* vyúčtování prac.cesty");
    // The three updates use the same parameter names T, K and C, which lets one helper bind and
    // run each of them.
    const auto klic = [&](db::Query& q) {
        q.ParamByName(QStringLiteral("T")).setString(text.left(40));
        q.ParamByName(QStringLiteral("K")).setInteger(n.knihaPokl);
        q.ParamByName(QStringLiteral("C")).setInt64(cisDok);
        q.ExecQuery();
    };
    db::Query h25(tr, QStringLiteral("update H025 set POPIS = :T, CASTKA = 0, CASTKADPH = 0, VALUTYC = 0, OBDOBIDPH = 0, BP = 'A'\n"
                                     "  where KNIHA = :K and ZNAK = 'V' and DOKLAD = :C"));
    klic(h25);
    // The document's lines are zeroed along with its head, so the two keep agreeing.
    db::Query h26(tr, QStringLiteral("update H026 set POPIS = :T, KCBD = 0, KCDPH = 0, VALUTY = 0\n"
                                     "  where KNIHA = :K and ZNAK = 'V' and DOKLAD = :C"));
    klic(h26);
    // H042 is touched only under the setting that zapisPokladnuPC also passes to the cash book's
    // write.
    if (n.jednoduche) {
        db::Query h42(tr, QStringLiteral("update H042 set POZNAMKA = :T, CASTKA = 0, DPH = 0 where KOD = :K and TYP = 'V' and DOKLAD = :C"));
        klic(h42);
    }
}
