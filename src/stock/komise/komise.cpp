// Consignment contracts: their prices, write, payout, return, end, deletion
// and the purchase prices of the goods sold at the desk.
#include "stock/komise/komise.h"
#include <map>
#include "documents/obchod/vyberpolozek.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/programtime.h"
#include "shared/codelists/cisrady.h"

namespace stock::komise {

namespace {

// Upper bounds, themselves still allowed. The price limit applies both to the goods of a contract
// and to the purchase prices typed for desk sales.
const Currency kMaxProc = Currency::fromInt(999);
const Currency kMaxCena = Currency::fromInt(int64_t(1000000000));

// Binds a date, or NULL when it is invalid. The queries here test the stamps with "is null", so an
// unset date has to be stored as NULL and not as some substitute day.
void datum(db::Query& q, const char* par, const QDateTime& d)
{
    if (d.isValid()) q.ParamByName(QLatin1String(par)).setDateTime(d);
    else q.ParamByName(QLatin1String(par)).setNull();
}

// Binds a document number with 0 stored as NULL. The readers turn NULL back into 0, so "no
// document" survives the round trip.
void cislo(db::Query& q, const char* par, int64_t c)
{
    if (c) q.ParamByName(QLatin1String(par)).setInt64(c);
    else q.ParamByName(QLatin1String(par)).setNull();
}

// Adds a line to the contract's journal S149 within the caller's transaction, so the entry stands
// or falls with the change it describes. The text is cut to 100 characters: "Vrácení položky "
// takes 16, so at most the first 84 characters of a description remain.
void denik(TTransakceKnihy& t, int64_t doklad, const QString& text, int cu)
{
    db::Query q(t.rok, QStringLiteral("insert into S149 (DOKLAD, DATZAPIS, TEXT, CU) values (:DOKLAD, :DATZAPIS, :TEXT, :CU)"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ParamByName(QStringLiteral("DATZAPIS")).setDateTime(programtime::now());
    q.ParamByName(QStringLiteral("TEXT")).setString(text.left(100));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    t.Proved(q);
}

// Inserts the head row under s.doklad, which must already be set. DATUKON is not among the
// columns: UkonZapisu() deletes and inserts the head only for a new or a still open contract, so
// there is no end date to carry over. A missing contract date becomes the current time.
void vlozHlavu(TTransakceKnihy& t, const SmlouvaKomise& s, int cu)
{
    db::Query q(t.rok, QStringLiteral("insert into S141 (DOKLAD, DATUM, NAZEVDO, JMENO, ULICE, MISTO, PSC, ICO, DIC, TELEFON,"
                                      " MOBIL, EMAIL, CISLOOP, DATUMNAR, MISTONAR, DATPRED, ZALOHA, MARZEPROC, POZNAMKA, CU)"
                                      " values (:DOKLAD, :DATUM, :NAZEVDO, :JMENO, :ULICE, :MISTO, :PSC, :ICO, :DIC, :TELEFON,"
                                      " :MOBIL, :EMAIL, :CISLOOP, :DATUMNAR, :MISTONAR, :DATPRED, :ZALOHA, :MARZEPROC, :POZNAMKA, :CU)"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(s.doklad);
    datum(q, "DATUM", s.datum.isValid() ? s.datum : programtime::now());
    const std::pair<const char*, const QString*> texty[] = {
        {"NAZEVDO", &s.nazevDO}, {"JMENO", &s.jmeno}, {"ULICE", &s.ulice}, {"MISTO", &s.misto}, {"PSC", &s.psc},
        {"ICO", &s.ico}, {"DIC", &s.dic}, {"TELEFON", &s.telefon}, {"MOBIL", &s.mobil}, {"EMAIL", &s.email},
        {"CISLOOP", &s.cisloOP}, {"MISTONAR", &s.mistoNar}, {"POZNAMKA", &s.poznamka}};
    for (const auto& [par, text] : texty) q.ParamByName(QLatin1String(par)).setString(text->trimmed());
    datum(q, "DATUMNAR", s.datumNar);
    datum(q, "DATPRED", s.datPred);
    q.ParamByName(QStringLiteral("ZALOHA")).setCurrency(s.zaloha);
    q.ParamByName(QStringLiteral("MARZEPROC")).setCurrency(s.marzeProc);
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    t.Proved(q);
}

// The sale, payout and return stamps of the contract's stored goods by ID,
// read in the write's own transaction.
std::map<int64_t, PolozkaKomise> ulozeneZnacky(TTransakceKnihy& t, int64_t doklad)
{
    // Keyed by S142.ID and not by RADEK, since a correction can move lines and renumber them.
    // vlozPolozky() finds each item's stamps by the ID it was loaded with.
    std::map<int64_t, PolozkaKomise> m;
    db::Query q(t.rok, QStringLiteral("select ID, DATPROD, FAKTURA, DOKVYPL, DATVYPL, DATVRAC from S142 where DOKLAD = :DOKLAD"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    const auto dt = [&q](const char* p) {
        return q.FieldByName(QLatin1String(p)).isNull() ? QDateTime() : q.FieldByName(QLatin1String(p)).AsDateTime();
    };
    const auto id = [&q](const char* p) {
        return q.FieldByName(QLatin1String(p)).isNull() ? int64_t(0) : q.FieldByName(QLatin1String(p)).AsInt64();
    };
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        PolozkaKomise& p = m[id("ID")];
        p.datProd = dt("DATPROD");
        p.datVypl = dt("DATVYPL");
        p.datVrac = dt("DATVRAC");
        p.faktura = id("FAKTURA");
        p.dokVypl = id("DOKVYPL");
    }
    return m;
}

// Inserts the goods and puts the stored stamps back on those that existed before. One prepared
// query serves all lines, so every parameter is set again in each turn, NULLs included; otherwise
// a date could stay from the line before.
void vlozPolozky(TTransakceKnihy& t, const SmlouvaKomise& s, const std::map<int64_t, PolozkaKomise>& znacky)
{
    db::Query q(t.rok, QStringLiteral("insert into S142 (DOKLAD, RADEK, CISLO, POPIS, MJ, MNOZ, CENA, PROC, PCENAD, POZNAMKA2,"
                                      " DATPROD, FAKTURA, DOKVYPL, DATVYPL, DATVRAC) values (:DOKLAD, :RADEK, :CISLO, :POPIS,"
                                      " :MJ, :MNOZ, :CENA, :PROC, :PCENAD, :POZNAMKA2, :DATPROD, :FAKTURA, :DOKVYPL, :DATVYPL, :DATVRAC)"));
    int radek = 0;
    for (const PolozkaKomise& zadana : s.polozky) {
        // a line without a description is no item and is left out
        if (zadana.popis.trimmed().isEmpty()) continue;
        PolozkaKomise p = zadana;
        // The stamps in the database win over those loaded in the window, because an item may have
        // been sold while the correction was open. A new line has ID 0 and is not looked up.
        if (const auto z = znacky.find(p.id); p.id && z != znacky.end()) {
            p.datProd = z->second.datProd;
            p.datVypl = z->second.datVypl;
            p.datVrac = z->second.datVrac;
            p.faktura = z->second.faktura;
            p.dokVypl = z->second.dokVypl;
        }
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(s.doklad);
        // Counted only for lines that are written, so the numbers stay without gaps: of the lines
        // "Kolo", empty, "Lyže" the first gets 1 and the third 2. The window relies on this when
        // it turns a row into an item.
        q.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
        q.ParamByName(QStringLiteral("CISLO")).setString(p.cislo.trimmed().toUpper());
        q.ParamByName(QStringLiteral("POPIS")).setString(p.popis.trimmed());
        q.ParamByName(QStringLiteral("MJ")).setString(p.mj);
        q.ParamByName(QStringLiteral("POZNAMKA2")).setString(p.poznamka2);
        q.ParamByName(QStringLiteral("MNOZ")).setCurrency(p.mnoz);
        q.ParamByName(QStringLiteral("CENA")).setCurrency(p.cena);
        q.ParamByName(QStringLiteral("PROC")).setCurrency(p.proc);
        q.ParamByName(QStringLiteral("PCENAD")).setCurrency(p.pcenaD);
        datum(q, "DATPROD", p.datProd);
        datum(q, "DATVYPL", p.datVypl);
        datum(q, "DATVRAC", p.datVrac);
        cislo(q, "FAKTURA", p.faktura);
        cislo(q, "DOKVYPL", p.dokVypl);
        t.Proved(q);
    }
}

// Runs a count for one contract. The SQL has to name its result N and take :DOKLAD as its only
// parameter.
int64_t pocet(TTransakceKnihy& t, const QString& sql, int64_t doklad)
{
    db::Query q(t.rok, sql);
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("N")).AsInt64();
}

QString castka(Currency c)
{
    return c.toString(2, QLatin1Char(','));
}

} // namespace

// Selling price from the purchase price and the commission percentage. The result is optional, so
// a caller has to test it before use; NakupniCena() goes the opposite way, from the selling price.
std::optional<Currency> ProdejniCena(Currency cena, Currency proc)
{
    return doklad::CenaSPrirazkou(cena, proc, doklad::NaDesetinna(0));
}

std::optional<Currency> NakupniCena(Currency pcenaD, Currency proc)
{
    return doklad::CenaBezDane(pcenaD, proc, doklad::NaDesetinna(0));
}

// Loads the head and its goods in the caller's transaction. When the contract does not exist, the
// default object is returned and no goods are read; the window recognises this by doklad being 0.
SmlouvaKomise NactiSmlouvu(db::Transaction& tr, int64_t doklad)
{
    SmlouvaKomise s;
    db::Query h(tr, QStringLiteral("select * from S141 where DOKLAD = :DOKLAD"));
    h.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    h.ExecQuery();
    if (h.Eof()) return s;
    const auto tx = [](db::Query& q, const char* p) { return q.FieldByName(QLatin1String(p)).AsString(); };
    const auto dt = [](db::Query& q, const char* p) {
        return q.FieldByName(QLatin1String(p)).isNull() ? QDateTime() : q.FieldByName(QLatin1String(p)).AsDateTime();
    };
    const auto kc = [](db::Query& q, const char* p) { return q.FieldByName(QLatin1String(p)).AsCurrency(); };
    const auto id = [](db::Query& q, const char* p) {
        return q.FieldByName(QLatin1String(p)).isNull() ? int64_t(0) : q.FieldByName(QLatin1String(p)).AsInt64();
    };
    s.doklad = doklad;
    s.datum = dt(h, "DATUM");
    const std::pair<const char*, QString*> texty[] = {
        {"NAZEVDO", &s.nazevDO}, {"JMENO", &s.jmeno}, {"ULICE", &s.ulice}, {"MISTO", &s.misto}, {"PSC", &s.psc},
        {"ICO", &s.ico}, {"DIC", &s.dic}, {"TELEFON", &s.telefon}, {"MOBIL", &s.mobil}, {"EMAIL", &s.email},
        {"CISLOOP", &s.cisloOP}, {"MISTONAR", &s.mistoNar}, {"POZNAMKA", &s.poznamka}};
    for (const auto& [p, t] : texty) *t = tx(h, p);
    s.datumNar = dt(h, "DATUMNAR");
    s.datPred = dt(h, "DATPRED");
    s.datUkon = dt(h, "DATUKON");
    s.cu = h.FieldByName(QStringLiteral("CU")).isNull() ? 0 : int(h.FieldByName(QStringLiteral("CU")).AsInt64());
    s.zaloha = kc(h, "ZALOHA");
    s.marzeProc = kc(h, "MARZEPROC");
    // The order by RADEK matters: the position in polozky stands for the line number when the
    // window returns an item or looks up its payout.
    db::Query q(tr, QStringLiteral("select * from S142 where DOKLAD = :DOKLAD order by RADEK"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        PolozkaKomise p;
        p.cislo = tx(q, "CISLO");
        p.popis = tx(q, "POPIS");
        p.mj = tx(q, "MJ");
        p.poznamka2 = tx(q, "POZNAMKA2");
        p.mnoz = kc(q, "MNOZ");
        p.cena = kc(q, "CENA");
        p.proc = kc(q, "PROC");
        p.pcenaD = kc(q, "PCENAD");
        p.datProd = dt(q, "DATPROD");
        p.datVypl = dt(q, "DATVYPL");
        p.datVrac = dt(q, "DATVRAC");
        p.faktura = id(q, "FAKTURA");
        p.dokVypl = id(q, "DOKVYPL");
        p.id = id(q, "ID");
        s.polozky.push_back(p);
    }
    return s;
}

// Returns the first reason for refusal, or empty text when the contract can be written. It runs
// inside the write, so the rules hold whatever the window has checked before.
QString KontrolaSmlouvy(const SmlouvaKomise& s)
{
    int n = 0;
    for (const PolozkaKomise& p : s.polozky) {
        // A line without a description is neither checked nor counted, just as vlozPolozky()
        // leaves it out. A contract made of such lines alone is therefore refused as having no
        // goods.
        if (p.popis.trimmed().isEmpty()) continue;
        ++n;
        const QString kde = QStringLiteral("Položka %1: ").arg(p.popis.trimmed());
        // Both ends belong to the range: 0 and 999 pass, 999.01 is refused.
        if (p.proc < Currency() || p.proc > kMaxProc) return kde + QStringLiteral("procento odměny musí být od 0 do 999 !");
        if (p.cena < Currency() || p.pcenaD < Currency() || p.cena > kMaxCena || p.pcenaD > kMaxCena)
            return kde + QStringLiteral("cena musí být od 0 do 1 000 000 000 Kč !");
        // Lengths are measured on the trimmed text, because that is what gets stored.
        if (p.cislo.trimmed().size() > 15) return kde + QStringLiteral("číslo položky je delší než 15 znaků !");
        if (p.popis.trimmed().size() > 100) return kde + QStringLiteral("popis je delší než 100 znaků !");
    }
    if (n == 0) return QStringLiteral("Smlouva neobsahuje žádnou položku !");
    if (s.jmeno.trimmed().isEmpty() && s.nazevDO.trimmed().isEmpty()) return QStringLiteral("Není zadán komitent !");
    return {};
}

// Prepares the write of a new or corrected contract. A correction is not an update: the stored
// rows are deleted and inserted again in one transaction, so a failure in between leaves the old
// contract in place.
TUkonKnihy UkonZapisu(std::shared_ptr<ZapisKomise> z)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS47.ZapisData");
    u.tabulkaChyby = QStringLiteral("S141");
    u.zprava = QStringLiteral("Smlouvu o převzetí věci do bazaru se nepodařilo zapsat !");
    u.popis = QStringLiteral("Kniha komise");
    u.zmena = z->nova ? QStringLiteral("Nová komisionářská smlouva") : QStringLiteral("Oprava komisionářské smlouvy");
    // The contract is reached through the shared pointer, so a number assigned in the work is seen
    // here and by the caller; a copy of the contract would keep the old one.
    u.klicePoPraci = [z] { return QString::number(z->smlouva.doklad); };
    u.prace = [z](TTransakceKnihy& t) {
        SmlouvaKomise& s = z->smlouva;
        // Checked before the number is taken, so a contract refused for its content does not use
        // the number series.
        const QString chyba = KontrolaSmlouvy(s);
        if (!chyba.isEmpty()) throw TOdmitnutiUkonu(chyba, false);
        if (z->nova) {
            db::Query q(t.rok);
            s.doklad = DalsiNepouziteCislo(QStringLiteral("NS"), z->kniha, q, QStringLiteral("S141"), QStringLiteral("DOKLAD"));
            if (s.doklad <= 0)
                throw TOdmitnutiUkonu(QStringLiteral("Číselná řada komise (NS %1) nedává další číslo !").arg(z->kniha), false);
        } else if (pocet(t, QStringLiteral("select count(*) as N from S141 where DOKLAD = :DOKLAD and DATUKON is not null"), s.doklad)) {
            throw TOdmitnutiUkonu(QStringLiteral("Smlouva je již ukončena !\rNelze provést opravu !"), false);
        }
        // Must come before the delete below: the sale, payout and return stamps exist only in the
        // rows about to go, and the new rows get them from this map.
        const std::map<int64_t, PolozkaKomise> znacky = z->nova ? std::map<int64_t, PolozkaKomise>() : ulozeneZnacky(t, s.doklad);
        // Goods first, then the head, so no goods are left pointing to a contract that is gone.
        for (const char* tab : {"S142", "S141"}) {
            db::Query d(t.rok, QStringLiteral("delete from %1 where DOKLAD = :DOKLAD").arg(QLatin1String(tab)));
            d.ParamByName(QStringLiteral("DOKLAD")).setInt64(s.doklad);
            t.Proved(d);
        }
        vlozHlavu(t, s, z->cu);
        vlozPolozky(t, s, znacky);
        denik(t, s.doklad, z->nova ? QStringLiteral("Zápis komisionářské smlouvy") : QStringLiteral("oprava komisionářské smlouvy"), z->cu);
    };
    return u;
}

// Prepares the payout of the sold and unpaid goods of one contract: count and sum, take a voucher
// number, stamp the goods, write the journal. The sum and the number are returned through v for
// the window and the print.
TUkonKnihy UkonVyplaty(std::shared_ptr<VyplataKomise> v)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS47.VyplaceniNakCeny");
    u.tabulkaChyby = QStringLiteral("S141");
    u.zprava = QStringLiteral("Vyplacení nákupní ceny komis.smlouvy se nepodařilo zapsat !");
    u.popis = QStringLiteral("Kniha komise");
    u.zmena = QStringLiteral("Vyplacení nákupní ceny");
    u.klicePoPraci = [v] { return QStringLiteral("%1,%2").arg(v->doklad).arg(v->cisloVyplaty); };
    u.prace = [v](TTransakceKnihy& t) {
        db::Query s(t.rok, QStringLiteral("select count(*) as N, sum(CENA) as SUMA from S142"
                                          " where DOKLAD = :DOKLAD and DATVYPL is null and DATPROD is not null"));
        s.ParamByName(QStringLiteral("DOKLAD")).setInt64(v->doklad);
        // An aggregate without grouping returns exactly one row, so there is no test for Eof; with
        // nothing to pay, N is 0. This also stops a second payout of the same goods before it
        // takes a number.
        s.ExecQuery();
        if (s.FieldByName(QStringLiteral("N")).AsInt64() == 0)
            throw TOdmitnutiUkonu(QStringLiteral("Komis.smlouva č.%1 neobsahuje žádnou nevyplacenou položku !").arg(v->doklad), false);
        v->soucet = s.FieldByName(QStringLiteral("SUMA")).AsCurrency();
        db::Query q(t.rok);
        v->cisloVyplaty = DalsiCislo(QStringLiteral("PX"), v->kniha, true, q);
        if (v->cisloVyplaty <= 0)
            throw TOdmitnutiUkonu(QStringLiteral("Číselná řada pokladních dokladů (PX %1) nedává další číslo !").arg(v->kniha), false);
        // The condition is the same as in the sum above and has to stay so, otherwise the voucher
        // would state a different amount than the goods it stamps.
        db::Query w(t.rok, QStringLiteral("update S142 set DOKVYPL = :DOKVYPL, DATVYPL = :DATVYPL"
                                          " where DOKLAD = :DOKLAD and DATVYPL is null and DATPROD is not null"));
        w.ParamByName(QStringLiteral("DOKVYPL")).setInt64(v->cisloVyplaty);
        // The payout is stored as a day, with the time set to midnight.
        w.ParamByName(QStringLiteral("DATVYPL")).setDateTime(QDateTime(programtime::today(), QTime(0, 0)));
        w.ParamByName(QStringLiteral("DOKLAD")).setInt64(v->doklad);
        t.Proved(w);
        denik(t, v->doklad, QStringLiteral("Vyplacení nákupní ceny ve výši %1 Kč, č.dokl.%2").arg(castka(v->soucet)).arg(v->cisloVyplaty), v->cu);
    };
    return u;
}

// Prepares the return of one item or of all unsold ones and ends the contract once nothing is left
// to sell. The number of returned items and the end are reported back through v.
TUkonKnihy UkonVraceni(std::shared_ptr<VraceniKomise> v)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS47.VraceniPolozky");
    u.tabulkaChyby = QStringLiteral("S141");
    u.zprava = QStringLiteral("Vrácení položek komitentovi se nepodařilo zapsat !");
    u.popis = QStringLiteral("Kniha komise");
    u.zmena = QStringLiteral("Vrácení položek komitentovi");
    u.klicePoPraci = [v] { return QStringLiteral("%1,%2").arg(v->doklad).arg(v->radek); };
    u.prace = [v](TTransakceKnihy& t) {
        // The results are reset inside the work, so the counts describe this run only.
        v->vraceno = 0;
        v->ukoncena = false;
        QString sql = QStringLiteral("select ID, POPIS from S142 where DOKLAD = :DOKLAD and DATVRAC is null");
        // With a line number the sale is not tested, since the window has already asked about a
        // sold item; without one, sold goods stay out. Goods already returned are left out in both
        // cases, so a repeated return finds nothing and is refused.
        sql += v->radek ? QStringLiteral(" and RADEK = :RADEK") : QStringLiteral(" and DATPROD is null");
        db::Query q(t.rok, sql + QStringLiteral(" order by RADEK"));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(v->doklad);
        if (v->radek) q.ParamByName(QStringLiteral("RADEK")).setInteger(v->radek);
        db::Query w(t.rok, QStringLiteral("update S142 set DATVRAC = current_date where ID = :ID"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            w.ParamByName(QStringLiteral("ID")).setInt64(q.FieldByName(QStringLiteral("ID")).AsInt64());
            t.Proved(w);
            denik(t, v->doklad, QStringLiteral("Vrácení položky ") + q.FieldByName(QStringLiteral("POPIS")).AsString(), v->cu);
            ++v->vraceno;
        }
        if (v->vraceno == 0) throw TOdmitnutiUkonu(QStringLiteral("Pro vrácení nebyla vybrána žádná položka smlouvy !"), false);
        // Counts the goods neither returned nor sold. Of three items, one sold and two returned
        // leave 0 and the contract ends; with one still unsold it stays open. Unpaid goods do not
        // keep it open, so a payout may follow the end.
        if (pocet(t, QStringLiteral("select count(*) as N from S142 where DOKLAD = :DOKLAD and DATVRAC is null and DATPROD is null"), v->doklad) == 0) {
            db::Query k(t.rok, QStringLiteral("update S141 set DATUKON = current_date where DOKLAD = :DOKLAD"));
            k.ParamByName(QStringLiteral("DOKLAD")).setInt64(v->doklad);
            t.Proved(k);
            denik(t, v->doklad, QStringLiteral("Smlouva byla po vrácení zbývajících položek ukončena"), v->cu);
            v->ukoncena = true;
        }
    };
    return u;
}

// Prepares the end of several contracts on one day. The list, the day and the right are copied
// into the work, which therefore does not depend on the window's state. The right is decided by
// the caller and enforced here.
TUkonKnihy UkonUkonceni(std::vector<int64_t> doklady, QDate den, bool pravo)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS47.MnuF8_A1Click");
    u.tabulkaChyby = QStringLiteral("S141");
    u.zprava = QStringLiteral("Smlouvy se nepodařilo označit jako ukončené !");
    u.zmena = QStringLiteral("Ukončení komisionářských smluv");
    // front() must not be called on an empty vector, hence the test; the empty text then stands
    // for no contract.
    u.klicePoPraci = [doklady] { return doklady.empty() ? QString() : QString::number(doklady.front()); };
    u.prace = [doklady, den, pravo](TTransakceKnihy& t) {
        if (!pravo) throw TOdmitnutiUkonu(QStringLiteral("Nemáte oprávnění k opravě komisionářských smluv !"), false);
        db::Query q(t.rok, QStringLiteral("update S141 set DATUKON = :DATUM where DOKLAD = :DOKLAD"));
        for (int64_t d : doklady) {
            q.ParamByName(QStringLiteral("DATUM")).setDateTime(QDateTime(den, QTime(0, 0)));
            q.ParamByName(QStringLiteral("DOKLAD")).setInt64(d);
            t.Proved(q);
        }
    };
    return u;
}

// Prepares the deletion of a contract with its goods. Goods that were only returned do not prevent
// it; a single sold or paid item does, and then nothing is deleted.
TUkonKnihy UkonZruseni(int64_t doklad)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS47.TestZrusit");
    u.tabulkaChyby = QStringLiteral("S141");
    u.zprava = QStringLiteral("Smlouvu se nepodařilo vymazat !");
    u.zmena = QStringLiteral("Výmaz komisionářské smlouvy");
    u.klicePoPraci = [doklad] { return QString::number(doklad); };
    u.prace = [doklad](TTransakceKnihy& t) {
        // the sale and the payout refer to these goods: such a contract stays
        if (pocet(t, QStringLiteral("select count(*) as N from S142 where DOKLAD = :DOKLAD"
                                    " and (DATPROD is not null or DATVYPL is not null)"), doklad))
            throw TOdmitnutiUkonu(QStringLiteral("Smlouva č.%1 obsahuje prodané nebo vyplacené položky !\rNelze ji vymazat !").arg(doklad), false);
        for (const char* tab : {"S142", "S141"}) {
            db::Query d(t.rok, QStringLiteral("delete from %1 where DOKLAD = :DOKLAD").arg(QLatin1String(tab)));
            d.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
            t.Proved(d);
        }
    };
    return u;
}

// Lists the desk sale lines of the consignment card in a period, both end days included. Each line
// keeps the document and row numbers by which UkonNakupu() finds it again.
std::vector<NakupProdeje> NactiProdeje(db::Transaction& tr, const VyberProdeju& v)
{
    QString sql = QStringLiteral("select A.VYPIS, A.KODOZ, B.DOKLAD, B.RADEK, B.MNOZ, B.CENA, B.POZNAMKA2, B.DATUM, B.POPIS, B.PCENAD from S022 B"
                                 " left join S021 A on A.DOKLAD = B.DOKLAD where B.DATUM between :DATUM1 and :DATUM2"
                                 " and B.CISLO = :CISLO and B.TYPDP = 'PR' and B.BS = 'N'");
    // The filter works on the joined S021, so with a statement given, a line without its S021 row
    // drops out; without the filter such a line stays and gets statement 0.
    if (v.vypis > 0) sql += QStringLiteral(" and A.VYPIS = :VYPIS");
    if (v.bezCeny) sql += QStringLiteral(" and B.CENA = 0");
    db::Query q(tr, sql + QStringLiteral(" order by B.DATUM, B.DOKLAD, B.RADEK"));
    q.ParamByName(QStringLiteral("DATUM1")).setDate(v.datum1);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(v.datum2);
    q.ParamByName(QStringLiteral("CISLO")).setString(v.cisloKomis.trimmed().toUpper());
    if (v.vypis > 0) q.ParamByName(QStringLiteral("VYPIS")).setInt64(v.vypis);
    std::vector<NakupProdeje> r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        NakupProdeje n;
        n.doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        n.radek = int(q.FieldByName(QStringLiteral("RADEK")).AsInt64());
        n.vypis = q.FieldByName(QStringLiteral("VYPIS")).isNull() ? 0 : q.FieldByName(QStringLiteral("VYPIS")).AsInt64();
        n.kodOZ = q.FieldByName(QStringLiteral("KODOZ")).isNull() ? 0 : int(q.FieldByName(QStringLiteral("KODOZ")).AsInt64());
        n.mnoz = q.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
        // puvCena keeps the price as read, while cena takes what the user types. Their difference
        // is the amount UkonNakupu() moves in the cash totals.
        n.puvCena = n.cena = q.FieldByName(QStringLiteral("CENA")).AsCurrency();
        n.poznamka2 = q.FieldByName(QStringLiteral("POZNAMKA2")).AsString();
        n.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        n.popis = q.FieldByName(QStringLiteral("POPIS")).AsString();
        n.pcenaD = q.FieldByName(QStringLiteral("PCENAD")).AsCurrency();
        r.push_back(n);
    }
    return r;
}

// Prepares the write of the purchase prices and carries each change into the totals of S017. The
// sale line and its totals change in one transaction, so they cannot drift apart when one of the
// writes fails.
TUkonKnihy UkonNakupu(std::vector<NakupProdeje> radky)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS47.ZapisData");
    u.tabulkaChyby = QStringLiteral("S141");
    u.zprava = QStringLiteral("Smlouvu o převzetí věci do bazaru se nepodařilo zapsat !");
    u.zmena = QStringLiteral("Nákupní ceny komisního prodeje");
    u.prace = [radky](TTransakceKnihy& t) {
        db::Query c(t.rok, QStringLiteral("update S022 set CENA = :CENA, POZNAMKA2 = :POZNAMKA2 where DOKLAD = :DOKLAD and RADEK = :RADEK"));
        // The purchase price is moved from the takings to KOMISNAKUP: what is subtracted from
        // TRZBY or TRZBYK is added there. The statement works with differences and not totals, so
        // a later correction can be applied on top.
        db::Query p(t.rok, QStringLiteral("update S017 set TRZBY = TRZBY - :CENAH, TRZBYK = TRZBYK - :CENAK,"
                                          " KOMISNAKUP = KOMISNAKUP + :CENAZ where DOKLAD = :DOKLAD and VYPIS = :VYPIS and TYP = 'PR'"));
        for (const NakupProdeje& r : radky) {
            // An unchanged price has a difference of 0 and needs no move between the totals.
            if (r.cena == r.puvCena) continue;
            if (r.cena < Currency() || r.cena > kMaxCena)
                throw TOdmitnutiUkonu(QStringLiteral("Nákupní cena musí být od 0 do 1 000 000 000 Kč !"), false);
            c.ParamByName(QStringLiteral("CENA")).setCurrency(r.cena);
            c.ParamByName(QStringLiteral("POZNAMKA2")).setString(r.poznamka2);
            c.ParamByName(QStringLiteral("DOKLAD")).setInt64(r.doklad);
            c.ParamByName(QStringLiteral("RADEK")).setInteger(r.radek);
            t.Proved(c);
            // Going from 0 to 300 on a sale gives 300: the takings fall by 300 and KOMISNAKUP
            // rises by 300. Correcting 300 to 250 gives -50 and moves 50 back. With a negative
            // quantity the sign turns, so 0 to 300 gives -300.
            const Currency d = r.mnoz < Currency() ? r.puvCena - r.cena : r.cena - r.puvCena;
            const bool kartou = r.kodOZ == 901;
            // The whole difference goes to one of the two takings, chosen by kodOZ, and the other
            // gets zero. KOMISNAKUP takes it in both cases.
            p.ParamByName(QStringLiteral("CENAH")).setCurrency(kartou ? Currency() : d);
            p.ParamByName(QStringLiteral("CENAK")).setCurrency(kartou ? d : Currency());
            p.ParamByName(QStringLiteral("CENAZ")).setCurrency(d);
            p.ParamByName(QStringLiteral("DOKLAD")).setInt64(r.doklad);
            p.ParamByName(QStringLiteral("VYPIS")).setInt64(r.vypis);
            t.Proved(p);
        }
    };
    return u;
}

// Proposes a statement number for the page's filter. Callers get 0 when the series gives none,
// never a negative number.
int64_t NavrhVypisu(db::Transaction& tr, int kniha)
{
    db::Query q(tr);
    const int64_t n = DalsiCislo(QStringLiteral("PD"), kniha, false, q);
    return n > 0 ? n : 0;
}

// Fills cil with the goods that can still be sold: not sold, not returned and of a contract that
// has not ended. The row carries S142.ID, the key that ZapisProdejeKomise() works with.
void NactiKomisniZbozi(db::Transaction& tr, const QString& cisloKomis, MemTable& cil)
{
    obchod::DotazVyberu d;
    // S010 is joined on the one card given by the parameter and not on the item's own number, so
    // all goods share the attributes of that card, while description, quantity and prices are
    // their own. Without such a card the left join keeps the goods and leaves those columns NULL.
    d.sql = QStringLiteral("select B.DOKLAD, B.ID, B.CISLO, ('Komis') as NAZEV, B.POPIS, B.MJ, B.MNOZ as ZUSTSKUT, B.CENA,"
                           " (0) as PCENA, B.PCENAD, C.SK, C.DRUH, C.TYP1, C.TYP2, C.TYPD, C.KATSLEV, C.STAT1, C.TYPDPH,"
                           " A.JMENO as POZNAMKA1, C.CARKOD, C.STAT3, C.KODPP, C.KODEET, C.UCETPOL, (0) as BEZPOHYBU"
                           " from S142 B left join S141 A on A.DOKLAD = B.DOKLAD left join S010 C on C.CISLO = :CISPOLV"
                           " where B.DATPROD is null and B.DATVRAC is null and A.DATUKON is null order by B.POPIS, B.PCENAD");
    d.parametry.insert(QStringLiteral("CISPOLV"), cisloKomis.trimmed().toUpper());
    obchod::NactiPolozky(tr, d, cil);
}

// Stamps an item as sold within the sale's own transaction and ends the contract when it was the
// last one left. An ID of 0 or less, or one not found, is passed over in silence; goods sold by
// another document or already returned throw, which stops the sale.
void ZapisProdejeKomise(db::Transaction& tr, int64_t id, const QDateTime& den, int64_t faktura, const QDateTime& datZapis)
{
    if (id <= 0) return;
    int64_t doklad = 0;
    {
        // held until the sale commits: two desks selling the same goods at once, one of them waits and is refused
        db::Query q(tr, QStringLiteral("select DOKLAD, POPIS, DATPROD, FAKTURA, DATVRAC from S142 where ID = :ID with lock"));
        q.ParamByName(QStringLiteral("ID")).setInt64(id);
        q.ExecQuery();
        if (q.Eof()) return;
        doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        const QString popis = q.FieldByName(QStringLiteral("POPIS")).AsString().trimmed();
        const int64_t prodano = q.FieldByName(QStringLiteral("FAKTURA")).isNull() ? 0 : q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        // a correction of the same sale writes it again
        if (!q.FieldByName(QStringLiteral("DATPROD")).isNull() && prodano != faktura)
            throw TOdmitnutiUkonu(QStringLiteral("Komisní zboží %1 již bylo prodáno dokladem %2 !").arg(popis).arg(prodano), false);
        if (!q.FieldByName(QStringLiteral("DATVRAC")).isNull())
            throw TOdmitnutiUkonu(QStringLiteral("Komisní zboží %1 již bylo vráceno komitentovi !").arg(popis), false);
    }
    db::Query u(tr, QStringLiteral("update S142 set DATPROD = :DATUM, FAKTURA = :FAKTURA where ID = :ID"));
    datum(u, "DATUM", den);
    cislo(u, "FAKTURA", faktura);
    u.ParamByName(QStringLiteral("ID")).setInt64(id);
    u.ExecQuery();
    // Counted after the update, so the item just sold is no longer among the open ones. If it was
    // the last, the count is 0 and the contract is ended below.
    db::Query n(tr, QStringLiteral("select count(*) as N from S142 where DOKLAD = :DOKLAD and DATPROD is null and DATVRAC is null"));
    n.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    n.ExecQuery();
    if (n.FieldByName(QStringLiteral("N")).AsInt64() > 0) return;
    // The test on DATUKON keeps the first end date when a sale is written again after the contract
    // has ended.
    db::Query k(tr, QStringLiteral("update S141 set DATUKON = :DATUM where DOKLAD = :DOKLAD and DATUKON is null"));
    datum(k, "DATUM", datZapis.isValid() ? datZapis : programtime::now());
    k.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    k.ExecQuery();
}

} // namespace stock::komise
