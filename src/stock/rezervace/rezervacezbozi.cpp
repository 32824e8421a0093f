/*
 * Reads, totals, prices, writes and cancels reservations, which are lines of S042 under a heading
 * in S041. Free reservations share the one heading 9999999999 and carry their customer and date in
 * the line itself; for customers' orders both come from the heading. What is still open on a line
 * is MNOZOBJ less MNOZDOD. The reading functions work in the caller's transaction, while
 * ZapisRezervaci and ZrusRezervaci run their work through proved, which opens its own and returns
 * an empty text on success. Item data, discount and rate are gathered by smaller functions that
 * the writing calls again inside its own transaction.
 */
#include "stock/rezervace/rezervacezbozi.h"
#include "books/provadecukonu.h"
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "shared/text/rounding.h"
#include "platform/programtime.h"

namespace stock::rezervace {

// The reservations' own helpers (a named namespace: the build joins files).
namespace rezervace_p {

// A null amount counts as zero; a sum over no rows is null in SQL and so comes out as zero too.
Currency castka(const db::Query& q, int i) { return q.field(i).isNull() ? Currency() : q.field(i).AsCurrency(); }

// Runs `prace` as one piece of work on the firm's database; the user's
// message `zprava` when it fails.
QString proved(const QString& rutina, const QString& zprava, const std::function<void(db::Transaction&)>& prace)
{
    TUkonKnihy u;
    u.rutina = rutina;
    u.zprava = zprava;
    // The work gets the transaction the performer hands over and must make its queries on that
    // one.
    u.prace = [&](TTransakceKnihy& t) { prace(t.rok); };
    db::Transaction tr(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(tr);
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("S042"));
    // Success is the empty text. A failure gives the performer's message where it has one, such as
    // that of a TZmenaJinde thrown in the work, otherwise the general `zprava`.
    return v ? QString() : (v.zprava.isEmpty() ? zprava : v.zprava);
}

// The price steps of the firm, for the one rounding of a reservation's price.
doklad::ZaokrouhleniCeny stupne() { return doklad::PoStupnichCen({TS001.ZaokPC0, TS001.ZaokPC1, TS001.ZaokPC2}); }

bool veSkupine(const QString& s, std::initializer_list<const char*> seznam)
{
    // The comparison is exact, case included, so the caller trims the value beforehand.
    for (const char* x : seznam)
        if (s == QLatin1String(x)) return true;
    return false;
}

// The quantity `m` in the item's unit `evidMj` when the line is kept in `mj`.
Currency vEvidenci(Currency m, const QString& mj, const QString& evidMj, Currency vaha, Currency koefMj)
{
    // Units are compared without regard to case and outer spaces. For 10 pieces with VAHA 2.5 and
    // an item kept in KG the result is 25; for M2 the factor is KOEFMJ and the product is rounded.
    // Any other pair of units leaves the quantity as it came.
    const QString a = mj.trimmed().toUpper(), b = evidMj.trimmed().toUpper();
    if (a == b) return m;
    if (b == u"KG") return m * vaha;
    if (b == u"M2") return Zaokrouhli(-2, m * koefMj);
    return m;
}

} // namespace rezervace_p

namespace rp = rezervace_p;

void NactiRezervacePolozky(db::Transaction& tr, const QString& cislo, MemTable& t)
{
    // The customer and date come from the line for a free reservation and from the heading for an
    // order. A free line with zero MNOZOBJ, which is what ZrusRezervaci leaves behind, is still
    // listed here, though SpoctiRezervace passes it over. The sort by 7 means the seventh selected
    // column, DATUMREZ, so a column added before it would change the order. UZIVATEL is selected
    // empty just to make room for the name filled in below.
    db::Query q(tr, QStringLiteral(
                        "select B.ID, B.EVIDCIS, B.RADEK, B.SKLAD, B.CISLO,"
                        "       case when B.EVIDCIS = 9999999999 then B.POZNAMKA2 else A.NAZEVDO end as ZAKAZNIK,"
                        "       case when B.EVIDCIS = 9999999999 then B.DATREZ else A.DATREZER end as DATUMREZ,"
                        "       B.MNOZOBJ, B.MNOZDOD, (B.MNOZOBJ - B.MNOZDOD) as MNOZREZ, B.PCENA, B.PCENAD, B.POZNAMKA2,"
                        "       B.POZNAMKA3, B.TEXT, B.ZAKAZKA, B.MJ, C.MJ as EVIDMJ, C.VAHA, C.KOEFMJ, B.CU,"
                        "       cast('' as varchar(30)) as UZIVATEL"
                        "  from S042 B join S041 A on A.EVIDCIS = B.EVIDCIS"
                        "              left join S010 C on C.CISLO = B.CISLO"
                        " where B.CISLO = :CISLO and A.DATVYRIZ is null and A.DATUM is not null"
                        "   and ((B.MNOZOBJ > B.MNOZDOD) or (B.MNOZOBJ = 0 and B.EVIDCIS = 9999999999))"
                        " order by B.SKLAD, 7"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
    q.ExecQuery();
    NaplnZDotazu(t, q);
    // the users are the system database's: their names come from the login's list
    if (!FormH02) return;
    // Each line's CU is turned into the user's name; without the login form the column stays
    // empty.
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        t.FieldByName(QStringLiteral("UZIVATEL")).setAsString(FormH02->VratUdajUzivatele(t.FieldByName(QStringLiteral("CU")).AsInteger(), 1));
        t.Post();
    }
    t.First();
}

// Sums what is open per warehouse, converts the total to the item's unit and takes it from the
// stock. With 10 ordered and 4 delivered in warehouse 1, and 5 ordered in warehouse 4, rez1 is 6,
// rez4 is 5 and rezC is 11; a stock of 20 then leaves stav at 9.
SouctyRezervaci SpoctiRezervace(db::Transaction& tr, const QString& cislo)
{
    SouctyRezervaci s;
    {
        db::Query q(tr, QStringLiteral("select B.SKLAD, sum(B.MNOZOBJ - B.MNOZDOD), max(B.MJ), max(C.MJ), max(C.VAHA), max(C.KOEFMJ)"
                                       "  from S042 B join S041 A on A.EVIDCIS = B.EVIDCIS"
                                       "              left join S010 C on C.CISLO = B.CISLO"
                                       " where B.CISLO = :CISLO and A.DATVYRIZ is null and A.DATUM is not null"
                                       "   and B.MNOZOBJ > B.MNOZDOD"
                                       " group by B.SKLAD order by B.SKLAD"));
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
        QString mj, evidMj;
        Currency vaha, koef;
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const Currency m = rp::castka(q, 1);
            const int sklad = q.field(0).AsInteger();
            // The two warehouse figures stay in the unit of the lines; only rezC is converted
            // after the loop.
            if (sklad == 1) s.rez1 += m;
            if (sklad == 4) s.rez4 += m;
            s.rezC += m;
            mj = q.field(2).AsString();
            evidMj = q.field(3).AsString();
            vaha = rp::castka(q, 4);
            koef = rp::castka(q, 5);
        }
        // the lines of one item share their unit: the last group's tells
        s.rezC = rp::vEvidenci(s.rezC, mj, evidMj, vaha, koef);
    }
    // The option narrows only the stock that is added up; rezC holds the reservations of every
    // warehouse.
    db::Query q(tr, Volby.VolneJenSklady1az3 ? QStringLiteral("select sum(ZUSTSKUT) from S011 where CISLO = :CISLO and SKLAD < 4")
                                             : QStringLiteral("select sum(ZUSTSKUT) from S011 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
    q.ExecQuery();
    // Both sides must be in the item's unit by now, so the conversion above comes first. More
    // reserved than in stock gives a negative figure, and an item without any card counts as zero
    // stock.
    s.stav = rp::castka(q, 0) - s.rezC;
    return s;
}

// The rates are those of TH002, for types 1 and 2; any other type gives zero. NaplnRadekRezervace
// does not use this function but takes the rates of its document.
Currency SazbaTypu(const QString& typD)
{
    const QString t = typD.trimmed();
    if (t == u"1") return Currency::fromDouble(TH002.DPH1);
    if (t == u"2") return Currency::fromDouble(TH002.DPH2);
    return {};
}

UdajePolozkyRezervace NactiPolozkuRezervace(db::Transaction& tr, const QString& cislo)
{
    UdajePolozkyRezervace p;
    db::Query q(tr, QStringLiteral("select NAZEV, POPIS, MJ, DRUH, TYPD, STAT1, KATSLEV, PCENA, PCENAD, PRUMCENA1, CISKV"
                                   "  from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
    q.ExecQuery();
    // An unknown item returns with nalezena not set and its other data at their defaults.
    if (q.Eof()) return p;
    p.nalezena = true;
    // The index is the position in the select above, so the columns and these reads must be
    // changed together.
    const auto t = [&](int i) { return q.field(i).AsString().trimmed(); };
    p.Nazev = t(0);
    p.Popis = t(1);
    p.MJ = t(2);
    p.Druh = t(3);
    p.TypD = t(4);
    p.Stat1 = t(5);
    p.KatSlev = t(6);
    p.PCena = rp::castka(q, 7);
    p.PCenaD = rp::castka(q, 8);
    p.PrumCena1 = rp::castka(q, 9);
    // CisKV is left unset for a null, which keeps a missing value apart from zero.
    if (!q.field(10).isNull()) p.CisKV = q.field(10).AsInteger();
    q.Close();
    p.sazba = SazbaTypu(p.TypD);
    // The call is made for p.ceny, from which CenaRezervace later picks; the returned price and
    // the discount are not used. Outside the tyre trade p.ceny keeps its defaults.
    if (Volby.ObchodPneu) {
        Currency sleva;
        stock::xCena(true, QStringLiteral("M"), sleva,
                     stock::PolozkaXCena{cislo.trimmed(), p.Stat1, p.KatSlev, p.PCena, p.PCenaD, p.CisKV, p.PrumCena1}, &p.ceny);
    }
    return p;
}

// In the tyre trade the node decides and the item's warehouse is ignored: node 1 starts with
// warehouse 1, any other node with 4. Elsewhere a positive warehouse of the item is taken, and
// zero or less falls back to TS001.SkladNP.
int VychoziSklad(int skladPolozky)
{
    if (Volby.ObchodPneu) return TH002.Uzel == 1 ? 1 : 4;
    return skladPolozky > 0 ? skladPolozky : TS001.SkladNP;
}

// Level V, in either case, gets PCenaVO; any other level, an empty one included, gets PCenaMO. The
// prices are filled by NactiPolozkuRezervace in the tyre trade.
Currency CenaRezervace(const UdajePolozkyRezervace& p, const QString& dealer)
{
    return dealer.trimmed().toUpper() == u"V" ? p.ceny.PCenaVO : p.ceny.PCenaMO;
}

// Finds the customer's level, then the discount of that level for the item's category, then adds
// the tyre trade's extras. For a level V customer, a discount of 5 in SC07, STAT1 OL and a
// SlevaLetni of 2 the result is 7.
Currency SlevaRezervace(db::Transaction& tr, const QString& zakaznik, const QString& katSlev, const QString& stat1)
{
    QString dealer;
    // a name longer than the address book's is no firm of it
    if (!zakaznik.trimmed().isEmpty() && zakaznik.trimmed().size() <= 40) {
        db::Query q(tr, QStringLiteral("select first 1 DEALER from H031 where NAZEV = :NAZEV"));
        q.ParamByName(QStringLiteral("NAZEV")).setString(zakaznik.trimmed());
        q.ExecQuery();
        if (!q.Eof()) dealer = q.field(0).AsString().trimmed().toUpper();
    }
    // The tyre trade knows two levels here: whoever is not V, an unknown or empty customer too,
    // counts as M. In other trades an unknown customer stays without a level and gets no discount.
    if (Volby.ObchodPneu && dealer != u"V") dealer = QStringLiteral("M");
    Currency sleva;
    // Without a level, or with a category longer than three characters, the table is not asked and
    // the discount stays zero.
    if (!dealer.isEmpty() && katSlev.trimmed().size() <= 3) {
        db::Query q(tr, QStringLiteral("select first 1 SLEVA from SC07 where DEALER = :DEALER and KATSLEV = :KATSLEV"));
        q.ParamByName(QStringLiteral("DEALER")).setString(dealer);
        q.ParamByName(QStringLiteral("KATSLEV")).setString(katSlev.trimmed());
        q.ExecQuery();
        if (!q.Eof()) sleva = rp::castka(q, 0);
    }
    if (Volby.ObchodPneu) {
        const QString s = stat1.trimmed();
        // SlevaLetni is added for level V alone, SlevaZimni for both levels. The groups share no
        // code, so at most one of them applies to an item.
        if (dealer == u"V" && rp::veSkupine(s, {"OL", "CL", "4L"})) sleva += TS001.SlevaLetni;
        if (rp::veSkupine(s, {"OZ", "CZ", "4Z"})) sleva += TS001.SlevaZimni;
    }
    return sleva;
}

// Writes a new reservation when r.id is 0, otherwise changes the line with that ID. Everything,
// the reading of prices included, happens in one piece of work; the result is empty on success and
// the message for the user otherwise.
QString ZapisRezervaci(const Rezervace& r, TDotazyUkonu&)
{
    return rp::proved(QStringLiteral("TFormSD3.btnZapsatClick"), QStringLiteral("Zápis rezervace se nepovedl"), [&](db::Transaction& tr) {
        {
            // The heading of the free reservations is made the first time one is needed. The lists
            // and totals join S041, so a line without its heading would not appear in them, and
            // those of the item also want the heading's DATUM filled.
            db::Query q(tr, QStringLiteral("select count(*) from S041 where EVIDCIS = 9999999999"));
            q.ExecQuery();
            const bool hlava = q.field(0).AsInteger() > 0;
            q.Close();
            if (!hlava) {
                db::Query i(tr, QStringLiteral("insert into S041 (EVIDCIS, NAZEVDO, DATUM, DATREZER, CU)"
                                               " values (9999999999, :NAZEVDO, :DATUM, :DATUM, :CU)"));
                i.ParamByName(QStringLiteral("NAZEVDO")).setString(QStringLiteral("Rezervace zboží"));
                i.ParamByName(QStringLiteral("DATUM")).setDate(programtime::today());
                i.ParamByName(QStringLiteral("CU")).setInteger(r.cu);
                i.ExecQuery();
            }
        }
        // the item's prices less the customer's discount
        const UdajePolozkyRezervace p = NactiPolozkuRezervace(tr, r.cislo);
        const Currency sleva = SlevaRezervace(tr, r.zakaznik, p.KatSlev, p.Stat1);
        const QString typD = p.TypD;
        // Where no discounted price comes back, the item's own price is kept.
        Currency pcena = doklad::CenaPoSleve(p.PCena, sleva, rp::stupne()).value_or(p.PCena);
        Currency pcenaD = doklad::CenaPoSleve(p.PCenaD, sleva, rp::stupne()).value_or(p.PCenaD);
        if (Volby.ObchodPneu) {
            // the tyre trade writes the price it offered, and that price without VAT
            pcenaD = r.pcenaD;
            // The discount worked out above plays no part in this trade: both prices follow from
            // r.pcenaD. Where no price without VAT comes back, zero is written.
            pcena = doklad::CenaBezDane(r.pcenaD, p.sazba, rp::stupne()).value_or(Currency());
        }
        // A new line takes the highest RADEK under the common heading plus one: 8 after 7, and 1
        // when there is none. The change leaves the item, its name, unit, VAT type and rate and
        // the delivered quantity as they are. Both statements put the same quantity into MNOZOBJ
        // and MNOZREZ.
        db::Query q(tr, r.id == 0
                            ? QStringLiteral("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, MNOZREZ, MNOZDOD,"
                                             " PCENA, PCENAD, TYPD, SAZBADPH, DATREZ, POZNAMKA2, POZNAMKA3, ZAKAZKA, TEXT, CU)"
                                             " values (9999999999, (select coalesce(max(RADEK), 0) + 1 from S042 where EVIDCIS = 9999999999),"
                                             " :SKLAD, :CISLO, :NAZEV, :POPIS, :MJ, :MNOZ, :MNOZ, 0,"
                                             " :PCENA, :PCENAD, :TYPD, :SAZBADPH, :DATREZ, :POZNAMKA2, :POZNAMKA3, :ZAKAZKA, :TEXT, :CU)")
                            : QStringLiteral("update S042 set SKLAD = :SKLAD, MNOZOBJ = :MNOZ, MNOZREZ = :MNOZ, PCENA = :PCENA,"
                                             " PCENAD = :PCENAD, DATREZ = :DATREZ, POZNAMKA2 = :POZNAMKA2, POZNAMKA3 = :POZNAMKA3,"
                                             " ZAKAZKA = :ZAKAZKA, TEXT = :TEXT, CU = :CU where ID = :ID"));
        q.ParamByName(QStringLiteral("SKLAD")).setInteger(r.sklad);
        q.ParamByName(QStringLiteral("MNOZ")).setCurrency(r.mnoz);
        q.ParamByName(QStringLiteral("PCENA")).setCurrency(pcena);
        q.ParamByName(QStringLiteral("PCENAD")).setCurrency(pcenaD);
        // A valid date of the reservation is kept; without one the present moment is written.
        q.ParamByName(QStringLiteral("DATREZ")).setDateTime(r.datRez.isValid() ? r.datRez : programtime::now());
        // For a free reservation this column is the customer: the item's list shows it as ZAKAZNIK
        // and NactiRezervaceZakaznika searches by it.
        q.ParamByName(QStringLiteral("POZNAMKA2")).setString(r.zakaznik.left(50));
        q.ParamByName(QStringLiteral("POZNAMKA3")).setString(r.poznamka3.left(250));
        // No job is stored as null, not as zero.
        if (r.zakazka > 0) q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(r.zakazka);
        else q.ParamByName(QStringLiteral("ZAKAZKA")).setNull();
        q.ParamByName(QStringLiteral("TEXT")).setString(r.text.left(250));
        q.ParamByName(QStringLiteral("CU")).setInteger(r.cu);
        // These parameters stand only in the insert and ID only in the update, so each set is
        // filled just for its own statement.
        if (r.id == 0) {
            q.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
            q.ParamByName(QStringLiteral("NAZEV")).setString(r.nazev);
            q.ParamByName(QStringLiteral("POPIS")).setString(r.popis);
            q.ParamByName(QStringLiteral("MJ")).setString(r.mj);
            q.ParamByName(QStringLiteral("TYPD")).setString(typD);
            q.ParamByName(QStringLiteral("SAZBADPH")).setCurrency(p.sazba);
        } else {
            q.ParamByName(QStringLiteral("ID")).setInt64(r.id);
        }
        q.ExecQuery();
        // An update that met no line means the reservation is gone. The exception makes the whole
        // work fail, and its text is what the user gets back.
        if (r.id != 0 && q.RowsAffected() != 1)
            throw TZmenaJinde(QStringLiteral("Rezervaci mezitím někdo zrušil !"), false);
    });
}

// A free reservation loses its ordered quantity and with it its place in the totals and the
// customer's list. An order's line keeps MNOZOBJ, so SpoctiRezervace, which counts ordered less
// delivered, still includes what is open on it.
QString ZrusRezervaci(int64_t id, int64_t evidcis, TDotazyUkonu&)
{
    return rp::proved(QStringLiteral("TFormSD3.btnZrusitClick"), QStringLiteral("Nelze zrušit rezervaci"), [&](db::Transaction& tr) {
        // An order's line stays the customer's order: only its reservation goes.
        db::Query q(tr, evidcis == kVolneRezervace ? QStringLiteral("update S042 set MNOZOBJ = 0 where ID = :ID")
                                                   : QStringLiteral("update S042 set MNOZREZ = 0, DATREZ = null where ID = :ID"));
        q.ParamByName(QStringLiteral("ID")).setInt64(id);
        q.ExecQuery();
    });
}

// The card's reserved quantity is lowered by the line's own share, since a line must not stand in
// its own way. With 10 in stock, 8 reserved on the card, 3 of them by this line, and 5 wanted, 10
// - (8 - 3) = 5 is just enough; with 9 in stock it is not.
bool KartaPokryje(Currency zust, Currency mnozRezKarty, Currency mnozRezRadku, Currency mnozPoz)
{
    return zust - (mnozRezKarty - mnozRezRadku) >= mnozPoz;
}

// Lists the customer's open lines, free and ordered, except `vynechId`, and proposes in OZNACIT
// those the card covers. The names are compared in upper case on both sides. A line whose item has
// no card in its warehouse is left out by the inner join to S011.
void NactiRezervaceZakaznika(db::Transaction& tr, const QString& zakaznik, int64_t vynechId, MemTable& t)
{
    // The card's MNOZREZ is renamed to S011MNOZREZ because B.* already brings the line's own
    // MNOZREZ, and the test below needs both.
    db::Query q(tr, QStringLiteral(
                        "select B.*, (B.MNOZOBJ - B.MNOZDOD) as MNOZPOZ, D.ZUST, D.ZUSTSKUT, D.MNOZREZ as S011MNOZREZ, 0 as OZNACIT"
                        "  from S042 B join S041 A on A.EVIDCIS = B.EVIDCIS"
                        "              join S011 D on D.CISLO = B.CISLO and D.SKLAD = B.SKLAD"
                        " where ((B.EVIDCIS = 9999999999 and upper(B.POZNAMKA2 collate PXW_CSY) = :ZAKAZNIK)"
                        "     or (B.EVIDCIS <> 9999999999 and upper(A.NAZEVDO collate PXW_CSY) = :ZAKAZNIK))"
                        "   and A.DATVYRIZ is null and B.MNOZOBJ > B.MNOZDOD and B.ID <> :VYNECH"
                        " order by B.NAZEV, B.POPIS"));
    q.ParamByName(QStringLiteral("ZAKAZNIK")).setString(zakaznik.trimmed().toUpper());
    q.ParamByName(QStringLiteral("VYNECH")).setInt64(vynechId);
    q.ExecQuery();
    NaplnZDotazu(t, q);
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        // Each line is weighed alone against the card as it was read; marking one does not lower
        // what the next one sees. With ZUST 10, 12 reserved on the card and two lines of 6 each,
        // both get 10 - (12 - 6) = 4, and neither is marked.
        const bool kryje = KartaPokryje(t.CastkaPole(QStringLiteral("ZUST")), t.CastkaPole(QStringLiteral("S011MNOZREZ")),
                                        t.CastkaPole(QStringLiteral("MNOZREZ")), t.CastkaPole(QStringLiteral("MNOZPOZ")));
        t.FieldByName(QStringLiteral("OZNACIT")).setAsInteger(kryje ? 1 : 0);
        t.Post();
    }
    t.First();
}

// Appends one line to `Dat` from the reservation, its item and its card, then sets the VAT rate
// and, for a sale, the price. A reservation that is not found leaves `Dat` untouched.
void NaplnRadekRezervace(db::Transaction& tr, int64_t id, MemTable& Dat, const TS003Rec& s003, Currency dph1,
                         Currency dph2, Currency dph3, bool cenaSDph)
{
    // The left joins let a line through even without an item or a card. The average price is the
    // card's value over its quantity, (900 + 100) / 10 = 100; at zero quantity POSLPRUMC is taken,
    // which avoids a division by zero. CISLOOBJ and RADEKOBJ keep the way back to the reservation.
    db::Query q(tr, QStringLiteral(
                        "select B.SKLAD, B.CISLO, (B.MNOZOBJ - B.MNOZDOD) as MNOZ, B.EVIDCIS as CISLOOBJ, B.ID as RADEKOBJ,"
                        "       C.NAZEV, C.POPIS, C.MJ, C.CENA, C.PCENA, C.PCENAD, C.SK, C.DRUH, C.TYP1, C.TYP2, C.TYPD, C.KATSLEV,"
                        "       C.STAT1, C.VAHA, C.OBJEM, D.ZUST as MZUST, D.CENA as MCENA,"
                        "       case when D.ZUST <> 0 then (D.KZUST + D.PNZUST) / D.ZUST else D.POSLPRUMC end as MPRUMCENA,"
                        "       D.PCENA as MPCENA, D.PCENAD as MPCENAD, D.KZUST as MKZUST, D.PNZUST as MPNZUST"
                        "  from S042 B left join S010 C on C.CISLO = B.CISLO"
                        "              left join S011 D on D.CISLO = B.CISLO and D.SKLAD = B.SKLAD"
                        " where B.ID = :ID"));
    q.ParamByName(QStringLiteral("ID")).setInt64(id);
    q.ExecQuery();
    if (q.Eof()) return;
    // A line still open in `Dat` is posted before the new one is appended.
    if (Dat.state() == MemTable::State::Edit || Dat.state() == MemTable::State::Insert) {
        try {
            Dat.Post();
        } catch (const std::exception&) {
        }
    }
    Dat.Append();
    // The copy comes first, since the rate and prices set below replace what it brought.
    KopirujZDotazu(Dat, q);
    const QString typD = q.FieldByName(QStringLiteral("TYPD")).AsString().trimmed();
    // The item's type picks among the rates handed in with the document; an unknown type means
    // zero.
    const Currency sazba = typD == u"1" ? dph1 : typD == u"2" ? dph2 : typD == u"3" ? dph3 : Currency();
    if (Dat.fieldIndex(QStringLiteral("SAZBADPH")) >= 0) Dat.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(sazba);
    // Other document types keep the item's PCENA as copied. The fields are tested before they are
    // set because not every set of document lines need have them.
    if (s003.Typ.str().trimmed() == u"PR" && Dat.fieldIndex(QStringLiteral("PCENA")) >= 0) {
        // a sale: the selling price of the partner's level, unless the
        // partner has a price of its own for the item
        const Currency zaklad = rp::castka(q, q.fieldIndex(cenaSDph ? QStringLiteral("PCENAD") : QStringLiteral("PCENA")));
        const auto text = [&](const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString().trimmed(); };
        // The item's remaining two price inputs are not read here: one is passed as absent, the
        // other as zero.
        const stock::PolozkaXCena polozka{text("CISLO"), text("STAT1"), text("KATSLEV"), rp::castka(q, q.fieldIndex(QStringLiteral("PCENA"))),
                                          rp::castka(q, q.fieldIndex(QStringLiteral("PCENAD"))), std::nullopt, Currency()};
        Currency sleva;
        const Currency cena = stock::xCena(cenaSDph, s003.Dealer.str().trimmed(), sleva, polozka);
        Currency slevaZak;
        const Currency dCena = stock::DealerCena(zaklad, q.FieldByName(QStringLiteral("SKLAD")).AsInteger(), polozka.CISLO,
                                                 polozka.KATSLEV, polozka.STAT1, s003, slevaZak, sazba, nullptr);
        // A positive price of the partner's own wins over the level's: 95 against 120 writes 95,
        // while zero writes 120. DCENA keeps the partner's price either way, and PROC is set to
        // zero.
        Dat.FieldByName(QStringLiteral("PCENA")).setAsCurrency(dCena > Currency() ? dCena : cena);
        if (Dat.fieldIndex(QStringLiteral("DCENA")) >= 0) Dat.FieldByName(QStringLiteral("DCENA")).setAsCurrency(dCena);
        if (Dat.fieldIndex(QStringLiteral("PROC")) >= 0) Dat.FieldByName(QStringLiteral("PROC")).setAsCurrency(Currency());
    }
    try {
        // A line refused by Post, by its result or by an exception, is cancelled so that no
        // half-made line stays open. The caller is not told of it.
        if (!Dat.Post()) Dat.Cancel();
    } catch (const std::exception&) {
        if (Dat.state() != MemTable::State::Browse) Dat.Cancel();
    }
}

} // namespace stock::rezervace
