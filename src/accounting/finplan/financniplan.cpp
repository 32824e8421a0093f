/*
 * Computes a cash plan day by day and stores the entries it is made from. VypocetPlanu builds one
 * row per day behind an opening row, adds the open invoices of H021 and H023 and the planned rows
 * of U122 and U123, converted to CZK by the rates in HS03, and lets Zustatky carry the balance
 * from row to row at the end. PlatbyRoku and TrzbyObdobi turn typed entries into planned rows
 * without the database, and UkonZapisuPlanu packs a plan with its rows into an operation that
 * writes them when it is run. Nothing here commits.
 */
#include "accounting/finplan/financniplan.h"
#include <QMap>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/texts.h"

namespace finplan {

namespace {

// The literals hold Czech letters as UTF-8, so this file has to keep that encoding.
QString tx(const char* s) { return QString::fromUtf8(s); }

// What a plan can hold: an amount beyond this is a typing error.
const Currency kNejvyssiCastka = Currency::fromInt(1'000'000'000'000);

// Monday comes first because QDate::dayOfWeek counts from 1 for Monday to 7 for Sunday; the index
// is that number less one.
const char* const kNazvyDnu[] = {"Po", "Út", "St", "Čt", "Pá", "So", "Ne"};

// The day `den` of the month, or its last day when the month is shorter.
QDate denMesice(int rok, int mesic, int den)
{
    // A day of 31 becomes 30 in April and 29 in February 2024.
    const QDate prvni(rok, mesic, 1);
    return QDate(rok, mesic, std::min(den, prvni.daysInMonth()));
}

// The months of a payment that is due in some months only: nullopt when one
// is no month.
std::optional<QList<int>> mesiceZ(const QString& text)
{
    // An empty text gives an empty list, not nullopt, and stray commas are skipped: "3,,6," gives
    // 3 and 6. A part made only of spaces is not skipped and fails as no number.
    QList<int> r;
    for (const QString& c : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int m = c.trimmed().toInt(&ok);
        if (!ok || m < 1 || m > 12) return std::nullopt;
        r.push_back(m);
    }
    return r;
}

// The unpaid amount of an open-item row: CZK as it is, otherwise the amount
// in the invoice's currency converted.
Currency nezaplaceno(const db::Query& q)
{
    // The rate comes from a left join and is null when HS03 has no row for the currency. NaKoruny
    // then returns 0, so such an invoice adds nothing to the plan.
    const QString mena = q.FieldByName(QStringLiteral("MENA")).AsString();
    const db::Field kurz = q.FieldByName(QStringLiteral("KURZ"));
    return NaKoruny(UpravMenu(mena) == QLatin1String("CZK") ? q.FieldByName(QStringLiteral("KCNEZAPL")).AsCurrency()
                                                            : q.FieldByName(QStringLiteral("CMNEZAPL")).AsCurrency(),
                    mena, kurz.isNull() ? std::nullopt : std::optional<Currency>(kurz.AsCurrency()),
                    q.FieldByName(QStringLiteral("MNOZSTVI")).AsInteger());
}

// The caller's query must select KURZ, MENA and MNOZSTVI beside the amount column named in pole.
Currency castkaRadku(const db::Query& q, const char* pole)
{
    const db::Field kurz = q.FieldByName(QStringLiteral("KURZ"));
    return NaKoruny(q.FieldByName(QLatin1String(pole)).AsCurrency(), q.FieldByName(QStringLiteral("MENA")).AsString(),
                    kurz.isNull() ? std::nullopt : std::optional<Currency>(kurz.AsCurrency()),
                    q.FieldByName(QStringLiteral("MNOZSTVI")).AsInteger());
}

// The row of a day, or null when the day is outside the period.
DenPlanu* radekDne(std::vector<DenPlanu>& dny, QDate d)
{
    // The pointer leads into the vector and holds only until rows are added or removed.
    if (dny.empty() || !d.isValid()) return nullptr;
    // The rows are consecutive days, so the distance from the first one is the index. Index 0 is
    // the opening row and is refused: for 1 to 31 March there are 32 rows, and 1 March has index
    // 1, 31 March index 31.
    const qint64 i = dny.front().datum.daysTo(d);
    return i >= 1 && i < qint64(dny.size()) ? &dny[size_t(i)] : nullptr;
}

// Fills the opening row only: the money on the accounts, then the receivables and payables already
// overdue when the period starts.
void pocatek(db::Transaction& t, DenPlanu& r, QDate od, const std::function<void(const QString&)>& protokol)
{
    protokol(tx("Počáteční stav financí"));
    db::Query b(t, QStringLiteral("select A.Kod, A.Mena, B.Kurz, B.Mnozstvi, (A.PocStav+A.CR-A.DB) as ZustKc,"
                                  " (A.PocStav_CM+A.CR_CM-A.DB_CM) as ZustCM"
                                  " from HC03 A left join HS03 B on B.Kod = A.Mena where A.Kod < 99"));
    for (b.ExecQuery(); !b.Eof(); b.Next()) {
        // A CZK account counts with its CZK balance. Any other counts with its foreign balance
        // converted at the rate in HS03, not with the CZK balance kept beside it.
        const bool czk = UpravMenu(b.FieldByName(QStringLiteral("MENA")).AsString()) == QLatin1String("CZK");
        const Currency z = czk ? b.FieldByName(QStringLiteral("ZUSTKC")).AsCurrency() : castkaRadku(b, "ZUSTCM");
        // an overdrawn account does not lower the money there is
        if (z > Currency()) r.finance += z;
    }
    for (const bool pohledavky : {true, false}) {
        protokol(pohledavky ? tx("Počáteční stav pohledávek") : tx("Počáteční stav závazků"));
        // One row per currency comes back, so each currency is converted and rounded once; max
        // only brings the joined rate through the grouping. The due date must lie strictly before
        // the period, because the invoices due on its first day are added by faktury and would
        // otherwise count twice.
        db::Query q(t, QStringLiteral("select A.Mena, max(B.Kurz) as Kurz, max(B.Mnozstvi) as Mnozstvi,"
                                      " sum(A.KcCelC + A.KRCM - A.KcZapl) as KcNezapl, sum(A.FaktCelk - A.CMZapl) as CMNezapl"
                                      " from %1 A left join HS03 B on B.Kod = A.Mena"
                                      " where (KcCelC + KRCM - KcZapl) <> 0 and (A.DatSplat < :Datum1) group by 1")
                           .arg(pohledavky ? QStringLiteral("H023") : QStringLiteral("H021")));
        q.ParamByName(QStringLiteral("Datum1")).setDate(od);
        for (q.ExecQuery(); !q.Eof(); q.Next()) (pohledavky ? r.pFaktury : r.vFaktury) += nezaplaceno(q);
    }
}

// Takes over where pocatek ends: both bounds are inclusive, and each invoice is converted by
// itself and added to the row of its due date. Invoices due after the period are left out.
void faktury(db::Transaction& t, std::vector<DenPlanu>& dny, QDate od, QDate do_, bool pohledavky)
{
    db::Query q(t, QStringLiteral("select A.DatSplat, A.Mena, B.Kurz, B.Mnozstvi, (A.KcCelC + A.KRCM - A.KcZapl) as KcNezapl,"
                                  " (A.FaktCelk - A.CMZapl) as CMNezapl from %1 A left join HS03 B on B.Kod = A.Mena"
                                  " where (KcCelC + KRCM - KcZapl) <> 0 and (A.DatSplat >= :Datum1) and (A.DatSplat <= :Datum2)")
                       .arg(pohledavky ? QStringLiteral("H023") : QStringLiteral("H021")));
    q.ParamByName(QStringLiteral("Datum1")).setDate(od);
    q.ParamByName(QStringLiteral("Datum2")).setDate(do_);
    for (q.ExecQuery(); !q.Eof(); q.Next())
        if (DenPlanu* r = radekDne(dny, q.FieldByName(QStringLiteral("DATSPLAT")).AsDate()))
            (pohledavky ? r->pFaktury : r->vFaktury) += nezaplaceno(q);
}

void planovane(db::Transaction& t, int cislo, std::vector<DenPlanu>& dny, QDate od, QDate do_,
               const std::function<void(const QString&)>& protokol)
{
    protokol(tx("Plán příjmů - tržby v hotovosti"));
    // Takings are summed per day and currency, so a day with two currencies gives two rows, both
    // added to the same day's pTrzby.
    db::Query s(t, QStringLiteral("select A.Datum, A.Mena, max(B.Kurz) as Kurz, max(B.Mnozstvi) as Mnozstvi, sum(Castka) as Castka"
                                  " from U123 A left join HS03 B on B.Kod = A.Mena where (CisloPlanu = :CisloPlanu)"
                                  " and (Castka <> 0) and (A.Datum >= :Datum1) and (A.Datum <= :Datum2) group by 1,2"));
    s.ParamByName(QStringLiteral("CisloPlanu")).setInteger(cislo);
    s.ParamByName(QStringLiteral("Datum1")).setDate(od);
    s.ParamByName(QStringLiteral("Datum2")).setDate(do_);
    for (s.ExecQuery(); !s.Eof(); s.Next())
        if (DenPlanu* r = radekDne(dny, s.FieldByName(QStringLiteral("DATUM")).AsDate())) r->pTrzby += castkaRadku(s, "CASTKA");
    protokol(tx("Plán výdajů - platby"));
    // Payments are selected and placed by DatPlatby, not DatSplat: one due on the 28th but planned
    // for the 3rd lowers the balance on the 3rd.
    db::Query p(t, QStringLiteral("select A.DatSplat, A.DatPlatby, A.Typ, A.Castka, A.Mena, B.Kurz, B.Mnozstvi"
                                  " from U122 A left join HS03 B on B.Kod = A.Mena where (CisloPlanu = :CisloPlanu)"
                                  " and (Castka <> 0) and (A.DatPlatby >= :Datum1) and (A.DatPlatby <= :Datum2)"));
    p.ParamByName(QStringLiteral("CisloPlanu")).setInteger(cislo);
    p.ParamByName(QStringLiteral("Datum1")).setDate(od);
    p.ParamByName(QStringLiteral("Datum2")).setDate(do_);
    for (p.ExecQuery(); !p.Eof(); p.Next()) {
        DenPlanu* r = radekDne(dny, p.FieldByName(QStringLiteral("DATPLATBY")).AsDate());
        if (!r) continue;
        // Type 1 goes to vMzdy, types 2 and 3 to vDane and every other value to vOstatni.
        const int typ = p.FieldByName(QStringLiteral("TYP")).AsInteger();
        const Currency c = castkaRadku(p, "CASTKA");
        (typ == 1 ? r->vMzdy : typ == 2 || typ == 3 ? r->vDane : r->vOstatni) += c;
    }
}

// The values are matched to the members of Platba by position. The two dates stand side by side
// and have the same type, so swapping them would compile without complaint.
Platba platbaZ(const db::Query& q)
{
    return {q.FieldByName(QStringLiteral("RADEK")).AsInteger(), q.FieldByName(QStringLiteral("DATSPLAT")).AsDate(),
            q.FieldByName(QStringLiteral("DATPLATBY")).AsDate(), q.FieldByName(QStringLiteral("TYP")).AsInteger(),
            q.FieldByName(QStringLiteral("POPISPLATBY")).AsString(), q.FieldByName(QStringLiteral("CASTKA")).AsCurrency(),
            q.FieldByName(QStringLiteral("MENA")).AsString()};
}

// Insert and update use the same parameter names, so one block of bindings serves both; a new
// column has to go into both texts.
void zapisHlavu(db::Transaction& t, const Plan& p, bool novy)
{
    db::Query q(t, novy ? QStringLiteral("insert into U121 (CisloPlanu, NazevPlanu, BankUcty, KnihyFP, KnihyFV, PocetDnu, Pokladny)"
                                         " values (:CisloPlanu, :NazevPlanu, :BankUcty, :KnihyFP, :KnihyFV, :PocetDnu, :Pokladny)")
                        : QStringLiteral("update U121 set NazevPlanu = :NazevPlanu, BankUcty = :BankUcty, KnihyFP = :KnihyFP,"
                                         " KnihyFV = :KnihyFV, PocetDnu = :PocetDnu, Pokladny = :Pokladny"
                                         " where CisloPlanu = :CisloPlanu"));
    q.ParamByName(QStringLiteral("CisloPlanu")).setInteger(p.cislo);
    q.ParamByName(QStringLiteral("NazevPlanu")).setString(p.nazev);
    q.ParamByName(QStringLiteral("BankUcty")).setString(p.bankUcty);
    q.ParamByName(QStringLiteral("KnihyFP")).setString(p.knihyFP);
    q.ParamByName(QStringLiteral("KnihyFV")).setString(p.knihyFV);
    q.ParamByName(QStringLiteral("PocetDnu")).setInteger(p.pocetDnu);
    q.ParamByName(QStringLiteral("Pokladny")).setString(p.pokladny);
    q.ExecQuery();
}

void zapisRadky(db::Transaction& t, int cislo, const std::vector<Platba>& platby, const std::vector<Trzba>& trzby)
{
    // The rows of a plan are replaced as a whole, not compared. Both tables must be cleared before
    // the inserts, or the old rows would stay beside the new ones.
    for (const char* tabulka : {"U122", "U123"}) {
        db::Query d(t, QStringLiteral("delete from %1 where (CisloPlanu = :CisloPlanu)").arg(QLatin1String(tabulka)));
        d.ParamByName(QStringLiteral("CisloPlanu")).setInteger(cislo);
        d.ExecQuery();
    }
    {
        // Radek is not among the columns, so the value a Platba carries from an earlier read is
        // not written. The same query runs again for each payment with all its parameters set
        // anew.
        db::Query q(t, QStringLiteral("insert into U122 (CisloPlanu,DatSplat,DatPlatby,Typ,PopisPlatby,Castka,Mena)"
                                      " values (:CisloPlanu,:DatSplat,:DatPlatby,:Typ,:PopisPlatby,:Castka,:Mena)"));
        for (const Platba& p : platby) {
            q.ParamByName(QStringLiteral("CisloPlanu")).setInteger(cislo);
            q.ParamByName(QStringLiteral("DatSplat")).setDate(p.datSplat);
            q.ParamByName(QStringLiteral("DatPlatby")).setDate(p.datPlatby);
            q.ParamByName(QStringLiteral("Typ")).setInteger(p.typ);
            q.ParamByName(QStringLiteral("PopisPlatby")).setString(p.popis);
            q.ParamByName(QStringLiteral("Castka")).setCurrency(p.castka);
            q.ParamByName(QStringLiteral("Mena")).setString(p.mena);
            q.ExecQuery();
        }
    }
    db::Query q(t, QStringLiteral("insert into U123 (CisloPlanu,Datum,PopisTrzby,Castka,Mena)"
                                  " values (:CisloPlanu,:Datum,:PopisTrzby,:Castka,:Mena)"));
    for (const Trzba& s : trzby) {
        q.ParamByName(QStringLiteral("CisloPlanu")).setInteger(cislo);
        q.ParamByName(QStringLiteral("Datum")).setDate(s.datum);
        q.ParamByName(QStringLiteral("PopisTrzby")).setString(s.popis);
        q.ParamByName(QStringLiteral("Castka")).setCurrency(s.castka);
        q.ParamByName(QStringLiteral("Mena")).setString(s.mena);
        q.ExecQuery();
    }
}

} // namespace

// Blank text is a valid zero; nullopt means the amount cannot be read or lies beyond the limit in
// either direction.
std::optional<Currency> CastkaPlanu(const QString& text)
{
    QString s = text.trimmed();
    // Plain and non-breaking spaces may separate thousands: "12 500" is read as 12500.
    s.remove(QLatin1Char(' ')).remove(QChar(0xA0));
    if (s.isEmpty()) return Currency();
    const std::optional<Currency> c = Currency::parse(s);
    if (!c || *c > kNejvyssiCastka || *c < -kNejvyssiCastka) return std::nullopt;
    return c;
}

// A currency other than CZK without a rate gives 0 rather than an error, so callers that need to
// tell the two apart must look at the rate themselves.
Currency NaKoruny(Currency castka, const QString& mena, std::optional<Currency> kurz, int mnozstvi)
{
    if (UpravMenu(mena) == QLatin1String("CZK")) return castka;
    if (!kurz) return Currency();
    // The raw rate is scaled, so Scale in the divisor takes that scaling out again, and mnozstvi
    // is the number of units the rate is quoted for: 1000 at 6.50 per 100 units gives 65.00. A
    // quantity of 0 is raised to 1 to keep the divisor from being zero.
    return Currency::mulDiv(castka, kurz->raw(), int64_t(std::max(1, mnozstvi)) * Currency::Scale, rounding::Hellers);
}

// All entries are checked before the first payment is made, so a result with a message in chyba
// has no payments.
VysledekPlateb PlatbyRoku(const std::vector<OpakovanaPlatba>& vstup, QDate zacatek, QDate konec)
{
    VysledekPlateb v;
    struct Pravidlo {
        // Points into vstup, which outlives the rules because they are local to this call.
        const OpakovanaPlatba* p;
        int den;
        QList<int> mesice;
        Currency castka;
    };
    std::vector<Pravidlo> pravidla;
    for (const OpakovanaPlatba& p : vstup) {
        const std::optional<Currency> c = CastkaPlanu(p.castka);
        if (!c) {
            v.chyba = tx("Chybně zadaná částka - %1: %2 !").arg(p.popis, p.castka.trimmed());
            return v;
        }
        // An entry with neither an amount nor a day counts as not filled in. A zero amount with a
        // day goes on, so its day and months are still checked.
        if (c->isZero() && p.den.trimmed().isEmpty()) continue;
        bool ok = false;
        const int den = p.den.trimmed().toInt(&ok);
        if (!ok || den < 1 || den > 31) {
            v.chyba = tx("Chybně zadaný den platby - %1: %2 (1 - 31) !").arg(p.popis, p.den.trimmed());
            return v;
        }
        const std::optional<QList<int>> m = mesiceZ(p.mesice);
        // Unreadable months are refused even for a monthly payment. An empty list is refused only
        // where it matters: the payment is not monthly and its amount is not zero.
        if (!m || (!p.kazdyMesic && m->isEmpty() && !c->isZero())) {
            v.chyba = tx("Chybně zadané měsíce platby - %1: %2 (1 - 12) !").arg(p.popis, p.mesice.trimmed());
            return v;
        }
        // Entries with a zero amount were only checked and produce no payments.
        if (!c->isZero()) pravidla.push_back({&p, den, *m, *c});
    }
    // The loop steps from the first day of each month, so a start on the 31st cannot shift the
    // following months. A first month entered halfway is sorted out by the range test below: with
    // a start on 15 January, a payment on the 10th first appears in February.
    for (QDate m = QDate(zacatek.year(), zacatek.month(), 1); m.isValid() && m <= konec; m = m.addMonths(1))
        for (const Pravidlo& r : pravidla) {
            // The month list is ignored when the payment is due every month.
            if (!r.p->kazdyMesic && !r.mesice.contains(m.month())) continue;
            const QDate d = denMesice(m.year(), m.month(), r.den);
            if (d < zacatek || d > konec) continue;
            // Due date and planned date start out equal, the row number is 0 and the amounts are
            // taken as CZK.
            v.platby.push_back({0, d, d, r.p->typ, r.p->popis, r.castka, QStringLiteral("CZK")});
        }
    return v;
}

// Makes one row for every day, also for weekdays with a zero amount; planovane later passes over
// the zero ones. podleDne begins with Monday. A period that ends before it starts gives no rows.
std::vector<Trzba> TrzbyObdobi(QDate od, QDate do_, const std::array<Currency, 7>& podleDne, const QString& mena)
{
    std::vector<Trzba> r;
    for (QDate d = od; d.isValid() && d <= do_; d = d.addDays(1))
        r.push_back({0, d, tx("Tržby"), podleDne[size_t(d.dayOfWeek() - 1)], mena});
    return r;
}

std::vector<DenPlanu> RadkyObdobi(QDate od, QDate do_)
{
    std::vector<DenPlanu> dny;
    // The loop begins one day early to make the opening row, whose place at index 0 both radekDne
    // and Zustatky rely on.
    for (QDate d = od.addDays(-1); d.isValid() && d <= do_; d = d.addDays(1)) {
        DenPlanu r;
        r.datum = d;
        r.den = d.dayOfWeek();
        r.nazDne = tx(kNazvyDnu[r.den - 1]);
        // This is the ISO week, which can belong to the neighbouring year: 30.12.2024 lies in week
        // 1.
        r.tyden = d.weekNumber();
        r.datSplat1 = r.datSplat2 = d;
        dny.push_back(r);
    }
    // The opening row stands for everything due before the period, so its due dates span from a
    // fixed early day to the day before the start, not a single day.
    if (!dny.empty()) {
        dny.front().datSplat1 = QDate(1990, 1, 1);
        dny.front().datSplat2 = od.addDays(-1);
    }
    return dny;
}

// Must run after all amounts are in the rows. The first row keeps the finance set by pocatek, and
// each later one takes over the balance before it: 1000 with income 200 and expenses 500 gives
// saldo -300 and zustatek 700, the finance of the next day. The first finance is not changed, so a
// second run gives the same figures.
void Zustatky(std::vector<DenPlanu>& dny)
{
    bool prvni = true;
    Currency prenos;
    for (DenPlanu& r : dny) {
        if (!prvni) r.finance = prenos;
        prvni = false;
        r.prijmy = r.pFaktury + r.pTrzby + r.pOstatni;
        r.vydaje = r.vFaktury + r.vSplatky + r.vDane + r.vMzdy + r.vOstatni;
        r.saldo = r.prijmy - r.vydaje;
        r.zustatek = r.finance + r.saldo;
        prenos = r.zustatek;
    }
}

void VypocetPlanu(db::Transaction& t, int cislo, QDate od, QDate do_, std::vector<DenPlanu>& dny,
                  const std::function<void(const QString&)>& protokol)
{
    protokol(tx("Příprava tabulky plánu na období ") + od.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("-")
             + do_.toString(QStringLiteral("dd.MM.yyyy")));
    // Whatever the caller had in dny is replaced. The rows must exist before the loading steps,
    // which only add to them.
    dny = RadkyObdobi(od, do_);
    if (dny.empty()) return;
    pocatek(t, dny.front(), od, protokol);
    protokol(tx("Plán příjmu - faktury"));
    faktury(t, dny, od, do_, true);
    protokol(tx("Plán výdajů - faktury"));
    faktury(t, dny, od, do_, false);
    planovane(t, cislo, dny, od, do_, protokol);
    Zustatky(dny);
}

int NoveCisloPlanu(db::Transaction& t)
{
    db::Query q(t, QStringLiteral("select max(CisloPlanu) as MaxCisP from U121"));
    q.ExecQuery();
    // The maximum over an empty table is a null row, not an empty result, so both are tested; the
    // first plan gets number 1.
    const int m = q.Eof() || q.field(0).isNull() ? 0 : q.field(0).AsInteger();
    return m > 0 ? m + 1 : 1;
}

// Reads all plans and picks one. An unknown number gives a default Plan, not an error.
Plan NactiPlan(db::Transaction& t, int cislo)
{
    for (const Plan& p : Plany(t))
        if (p.cislo == cislo) return p;
    return {};
}

std::vector<Plan> Plany(db::Transaction& t)
{
    std::vector<Plan> r;
    db::Query q(t, QStringLiteral("select * from U121 order by CisloPlanu"));
    // Members are filled by position, with pokladny before pocetDnu, which differs from the column
    // order used in zapisHlavu.
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName(QStringLiteral("CISLOPLANU")).AsInteger(), q.FieldByName(QStringLiteral("NAZEVPLANU")).AsString(),
                     q.FieldByName(QStringLiteral("BANKUCTY")).AsString(), q.FieldByName(QStringLiteral("KNIHYFP")).AsString(),
                     q.FieldByName(QStringLiteral("KNIHYFV")).AsString(), q.FieldByName(QStringLiteral("POKLADNY")).AsString(),
                     q.FieldByName(QStringLiteral("POCETDNU")).AsInteger()});
    return r;
}

std::vector<Platba> PlatbyPlanu(db::Transaction& t, int cislo)
{
    std::vector<Platba> r;
    // Radek settles the order of payments on the same day, so the list comes out the same each
    // time.
    db::Query q(t, QStringLiteral("select * from U122 where (CisloPlanu = :CisloPlanu) order by DatPlatby, Radek"));
    q.ParamByName(QStringLiteral("CisloPlanu")).setInteger(cislo);
    for (q.ExecQuery(); !q.Eof(); q.Next()) r.push_back(platbaZ(q));
    return r;
}

std::vector<Trzba> TrzbyPlanu(db::Transaction& t, int cislo)
{
    std::vector<Trzba> r;
    db::Query q(t, QStringLiteral("select * from U123 where (CisloPlanu = :CisloPlanu) order by Datum, Radek"));
    q.ParamByName(QStringLiteral("CisloPlanu")).setInteger(cislo);
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName(QStringLiteral("RADEK")).AsInteger(), q.FieldByName(QStringLiteral("DATUM")).AsDate(),
                     q.FieldByName(QStringLiteral("POPISTRZBY")).AsString(), q.FieldByName(QStringLiteral("CASTKA")).AsCurrency(),
                     q.FieldByName(QStringLiteral("MENA")).AsString()});
    return r;
}

// The amounts are the CZK remainder as stored, also for foreign invoices. The plan converts the
// foreign remainder at the HS03 rate instead, so its totals can differ from the sum of this list.
std::vector<OtevrenaFaktura> OtevreneFaktury(db::Transaction& t, bool pohledavky, QDate od, QDate do_)
{
    std::vector<OtevrenaFaktura> r;
    db::Query q(t, QStringLiteral("select Faktura, Nazev, Mena, DatSplat, (KcCelC + KRCM - KcZapl) as KcNezapl from %1"
                                  " where (KcCelC + KRCM) <> KcZapl and (DatSplat >= :Datum1) and (DatSplat <= :Datum2)"
                                  " order by Faktura")
                       .arg(pohledavky ? QStringLiteral("H023") : QStringLiteral("H021")));
    q.ParamByName(QStringLiteral("Datum1")).setDate(od);
    q.ParamByName(QStringLiteral("Datum2")).setDate(do_);
    // Fields are read by position and must follow the order of the select list.
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r.push_back({q.field(0).AsInt64(), q.field(1).AsString(), q.field(2).AsString(), q.field(3).AsDate(),
                     q.field(4).AsCurrency()});
    return r;
}

// The plan must already have its number, for a new one from NoveCisloPlanu, because the
// description, the key and the rows all use plan.cislo.
TUkonKnihy UkonZapisuPlanu(const Plan& plan, bool novy, const std::vector<Platba>& platby,
                           const std::vector<Trzba>& trzby)
{
    TUkonKnihy u;
    u.zmena = novy ? tx("Nový finanční plán") : tx("Oprava finančního plánu");
    u.popis = u.zmena + QStringLiteral(" ") + QString::number(plan.cislo);
    u.klice = QString::number(plan.cislo);
    u.rutina = QStringLiteral("TFormU54.btnZapsatClick");
    u.tabulkaChyby = QStringLiteral("U121");
    u.zprava = tx("Nepodařilo se zapsat zadání plánu");
    // The plan and its rows are captured by value, since the work runs later, when the caller's
    // objects may be gone. The head is written before the rows that refer to its number.
    u.prace = [plan, novy, platby, trzby](TTransakceKnihy& t) {
        zapisHlavu(t.rok, plan, novy);
        zapisRadky(t.rok, plan.cislo, platby, trzby);
    };
    return u;
}

} // namespace finplan
