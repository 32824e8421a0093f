/*
 * Reads, checks and writes payment reminders: the header in U131, its invoice lines in U132 and
 * the history in U133. The reading functions work in the transaction they are given and report a
 * missing record by an empty result. The Ukon functions write nothing themselves: they return a
 * TUkonKnihy whose prace holds the SQL, to be run later with the transaction passed to it, and a
 * refusal is thrown there as TOdmitnutiUkonu. The header with its lines and the acknowledgment of
 * debt are saved by separate operations over separate columns. Sums are computed from the lines,
 * not read back from the header.
 */
#include "accounting/upominky/sluzbaupominek.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "shared/codelists/cisrady.h"
#include "shared/text/texts.h"

namespace knihaupominek {

namespace {

// The largest amount a reminder carries: what the stored columns and the
// words of the acknowledgment still hold.
const Currency MaxCastka = Currency::fromInt(1'000'000'000'000LL);

QString txt(const char* s) { return QString::fromUtf8(s); }

// Both branches set the parameter, since zapisRadky runs one insert for many lines: an invalid
// date has to go in as null, not leave the previous line's date standing.
void nastavDatum(db::Param& p, const QDate& d)
{
    if (d.isValid()) p.setDate(d);
    else p.setNull();
}

void nastavText(db::Param& p, const QString& s)
{
    if (s.isEmpty()) p.setNull();
    else p.setString(s);
}

// Reads a line from either source: the rows of U132, and the invoices of H023, whose query gives
// its columns the names used here. POZNAMKA2 is left out because the invoice query has no such
// column; Nacti adds it.
Radek radekZDotazu(const db::Query& q)
{
    Radek r;
    r.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    r.datVyst = q.FieldByName(QStringLiteral("DATVYST")).AsDate();
    r.datSplat = q.FieldByName(QStringLiteral("DATSPLAT")).AsDate();
    r.kc = q.FieldByName(QStringLiteral("KC")).AsCurrency();
    r.kcZapl = q.FieldByName(QStringLiteral("KCZAPL")).AsCurrency();
    r.cm = q.FieldByName(QStringLiteral("CM")).AsCurrency();
    r.cmZapl = q.FieldByName(QStringLiteral("CMZAPL")).AsCurrency();
    const QString mena = q.FieldByName(QStringLiteral("MENA")).AsString().trimmed();
    r.mena = mena.isEmpty() ? QStringLiteral("CZK") : mena;
    if (!q.FieldByName(QStringLiteral("KURZ")).isNull()) r.kurz = q.FieldByName(QStringLiteral("KURZ")).AsCurrency();
    return r;
}

// The invoices of one customer whose paid amount differs from the total, overpaid ones included.
// The text has to end inside its where clause, because NeuhrazenaFaktura appends another condition
// and NeuhrazeneFaktury an order.
const QString kFakturaOdberatele = QStringLiteral(
    "select FAKTURA, DATVYST, DATSPLAT, (KCCELC + KRCM) as KC, KCZAPL, FAKTCELK as CM, CMZAPL, MENA, KURZ"
    "  from H023"
    " where upper(NAZEV) = upper(:NAZEV)"
    "   and (KCCELC + KRCM) <> KCZAPL");

// For rows of H031 only. U131 calls the phone and email columns TELEFON and EMAIL instead of
// TELEFON1 and ADRESAEMAIL, so Nacti fills its customer itself.
Odberatel odberatelZDotazu(const db::Query& q)
{
    Odberatel o;
    auto s = [&q](const char* c) { return q.FieldByName(QLatin1String(c)).AsString().trimmed(); };
    o.nazev = s("NAZEV");
    o.nazev1 = s("NAZEV1");
    o.nazev2 = s("NAZEV2");
    o.ulice = s("ULICE");
    o.misto = s("MISTO");
    o.psc = s("PSC");
    o.zeme = s("ZEME");
    o.ico = s("ICO");
    o.dic = s("DIC");
    o.telefon = s("TELEFON1");
    o.email = s("ADRESAEMAIL");
    return o;
}

void historie(db::Transaction& tr, qint64 doklad, const QString& text, int cu)
{
    db::Query q(tr, QStringLiteral("insert into U133 (DOKLAD, TEXT, CU) values (:DOKLAD, :TEXT, :CU)"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
    q.ParamByName(QStringLiteral("TEXT")).setString(text.left(100));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
}

// The header's columns the book edits, in the order of the statements.
const char* const kSloupceHlavy[] = {"DATUM", "POR", "TERMIN", "DATVYRIZ", "ZPUSPRED", "DATPRED", "KU", "NAZEV",
                                      "NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC",
                                      "TELEFON", "EMAIL", "KC", "CM", "MENA", "KURZ", "POZNAMKA", "CU"};

// Fills the parameters of either header statement. Each name in kSloupceHlavy needs its value set
// here, so a new column is added in both places; DOKLAD is not in that list and is set by the
// caller.
void nastavHlavu(db::Query& q, const Upominka& u, int cu)
{
    const Odberatel& o = u.odberatel;
    nastavDatum(q.ParamByName(QStringLiteral("DATUM")), u.datum);
    q.ParamByName(QStringLiteral("POR")).setInteger(u.por);
    nastavDatum(q.ParamByName(QStringLiteral("TERMIN")), u.termin);
    nastavDatum(q.ParamByName(QStringLiteral("DATVYRIZ")), u.datVyriz);
    nastavText(q.ParamByName(QStringLiteral("ZPUSPRED")), u.zpusPred);
    nastavDatum(q.ParamByName(QStringLiteral("DATPRED")), u.datPred);
    q.ParamByName(QStringLiteral("KU")).setInteger(u.ku);
    const std::pair<const char*, const QString*> texty[] = {
        {"NAZEV", &o.nazev}, {"NAZEV1", &o.nazev1}, {"NAZEV2", &o.nazev2}, {"ULICE", &o.ulice},
        {"MISTO", &o.misto}, {"PSC", &o.psc},       {"ZEME", &o.zeme},     {"ICO", &o.ico},
        {"DIC", &o.dic},     {"TELEFON", &o.telefon}, {"EMAIL", &o.email}, {"POZNAMKA", &u.poznamka}};
    for (const auto& [sloupec, hodnota] : texty) nastavText(q.ParamByName(QLatin1String(sloupec)), *hodnota);
    q.ParamByName(QStringLiteral("KC")).setCurrency(u.kc());
    q.ParamByName(QStringLiteral("CM")).setCurrency(u.cm());
    q.ParamByName(QStringLiteral("MENA")).setString(u.mena.isEmpty() ? QStringLiteral("CZK") : u.mena);
    q.ParamByName(QStringLiteral("KURZ")).setCurrency(Currency::fromInt(1));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
}

// Gives "insert into U131 (DOKLAD,DATUM,POR,...) values (:DOKLAD,:DATUM,:POR,...)". One loop fills
// both lists, so columns and parameters stay in step. The names are constants of the code; typed
// values reach the statement as parameters.
QString vlozeniHlavy()
{
    QStringList s{QStringLiteral("DOKLAD")}, p{QStringLiteral(":DOKLAD")};
    for (const char* c : kSloupceHlavy) {
        s << QLatin1String(c);
        p << QLatin1Char(':') + QLatin1String(c);
    }
    return QStringLiteral("insert into U131 (") + s.join(QLatin1Char(',')) + QStringLiteral(") values (") +
           p.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Gives "update U131 set DATUM = :DATUM,POR = :POR,... where DOKLAD = :DOKLAD". The
// acknowledgment's columns are not in kSloupceHlavy, so editing a reminder leaves them as they
// were.
QString opravaHlavy()
{
    QStringList s;
    for (const char* c : kSloupceHlavy) s << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    return QStringLiteral("update U131 set ") + s.join(QLatin1Char(',')) + QStringLiteral(" where DOKLAD = :DOKLAD");
}

void zapisRadky(db::Transaction& tr, qint64 doklad, const std::vector<Radek>& radky)
{
    db::Query del(tr, QStringLiteral("delete from U132 where DOKLAD = :DOKLAD"));
    del.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
    del.ExecQuery();
    db::Query ins(tr, QStringLiteral(
                          "insert into U132 (DOKLAD, RADEK, FAKTURA, DATVYST, DATSPLAT, KC, KCZAPL, CM, CMZAPL, MENA, KURZ, POZNAMKA2)"
                          " values (:DOKLAD, :RADEK, :FAKTURA, :DATVYST, :DATSPLAT, :KC, :KCZAPL, :CM, :CMZAPL, :MENA, :KURZ, :POZNAMKA2)"));
    int n = 0;
    for (const Radek& r : radky) {
        ins.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
        ins.ParamByName(QStringLiteral("RADEK")).setInteger(++n);
        ins.ParamByName(QStringLiteral("FAKTURA")).setInteger(r.faktura);
        nastavDatum(ins.ParamByName(QStringLiteral("DATVYST")), r.datVyst);
        nastavDatum(ins.ParamByName(QStringLiteral("DATSPLAT")), r.datSplat);
        ins.ParamByName(QStringLiteral("KC")).setCurrency(r.kc);
        ins.ParamByName(QStringLiteral("KCZAPL")).setCurrency(r.kcZapl);
        ins.ParamByName(QStringLiteral("CM")).setCurrency(r.cm);
        ins.ParamByName(QStringLiteral("CMZAPL")).setCurrency(r.cmZapl);
        ins.ParamByName(QStringLiteral("MENA")).setString(r.mena.isEmpty() ? QStringLiteral("CZK") : r.mena);
        ins.ParamByName(QStringLiteral("KURZ")).setCurrency(r.kurz.value_or(Currency::fromInt(1)));
        nastavText(ins.ParamByName(QStringLiteral("POZNAMKA2")), r.poznamka2);
        ins.ExecQuery();
    }
}

} // namespace

Currency Upominka::kc() const
{
    Currency s;
    for (const Radek& r : radky) s += r.kcNezapl();
    return s;
}

Currency Upominka::cm() const
{
    Currency s;
    for (const Radek& r : radky) s += r.cm;
    return s;
}

// The joins are left joins, so a reminder whose user or account is no longer in the tables is
// still found, with those texts empty. An empty result means that the number does not exist; a
// cancelled reminder does come back, with por 0, and the caller has to test for it.
std::optional<Upominka> Nacti(db::Transaction& tr, qint64 doklad)
{
    db::Query q(tr, QStringLiteral("select A.*, B.UZIVATEL, C.CISLOUCTU, C.SMER"
                                   "  from U131 A left join H011 B on B.CU = A.CU"
                                   "              left join HC03 C on C.KOD = A.KU"
                                   " where A.DOKLAD = :DOKLAD"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    Upominka u;
    auto s = [&q](const char* c) { return q.FieldByName(QLatin1String(c)).AsString().trimmed(); };
    auto d = [&q](const char* c) { return q.FieldByName(QLatin1String(c)).AsDate(); };
    u.doklad = doklad;
    u.datum = d("DATUM");
    u.por = q.FieldByName(QStringLiteral("POR")).AsInteger();
    u.termin = d("TERMIN");
    u.datVyriz = d("DATVYRIZ");
    u.datPred = d("DATPRED");
    u.zpusPred = s("ZPUSPRED");
    u.ku = q.FieldByName(QStringLiteral("KU")).AsInteger();
    Odberatel& o = u.odberatel;
    o.nazev = s("NAZEV");
    o.nazev1 = s("NAZEV1");
    o.nazev2 = s("NAZEV2");
    o.ulice = s("ULICE");
    o.misto = s("MISTO");
    o.psc = s("PSC");
    o.zeme = s("ZEME");
    o.ico = s("ICO");
    o.dic = s("DIC");
    o.telefon = s("TELEFON");
    o.email = s("EMAIL");
    u.mena = s("MENA");
    u.poznamka = q.FieldByName(QStringLiteral("POZNAMKA")).AsString();
    u.splatka = q.FieldByName(QStringLiteral("SPLATKA")).AsCurrency();
    u.denSplatky = q.FieldByName(QStringLiteral("DENSPLATKY")).AsInteger();
    u.datSplatky = d("DATSPLATKY");
    u.datDluhu = d("DATDLUHU");
    u.datUznani = d("DATUZNANI");
    u.uznaniText1 = q.FieldByName(QStringLiteral("UZNANITEXT1")).AsString();
    u.uznaniText2 = q.FieldByName(QStringLiteral("UZNANITEXT2")).AsString();
    u.vzast = s("VZAST");
    u.dzast = s("DZAST");
    u.uzivatel = s("UZIVATEL");
    u.cisloUctu = s("CISLOUCTU");
    u.smer = s("SMER");
    q.Close();
    // Ordered by RADEK, the number zapisRadky gave, so the lines return in the order they were
    // saved in.
    db::Query r(tr, QStringLiteral("select * from U132 where DOKLAD = :DOKLAD order by RADEK"));
    r.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
    for (r.ExecQuery(); !r.Eof(); r.Next()) {
        Radek x = radekZDotazu(r);
        x.poznamka2 = r.FieldByName(QStringLiteral("POZNAMKA2")).AsString().trimmed();
        u.radky.push_back(x);
    }
    return u;
}

// Searches from strict to loose; the first search with a hit wins and gives its first name in
// order. With "Nové stavby" and "Stavby Brno" stored, "stavby" misses the exact search, the second
// finds "Stavby Brno" and the third does not run. So an exact name is not lost behind others that
// contain it.
std::optional<Odberatel> NajdiOdberatele(db::Transaction& tr, const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // the exact name, the beginning of one, a part of one: each as a bound value
    const QString podminky[] = {QStringLiteral("upper(NAZEV) = upper(:T)"),
                                QStringLiteral("upper(NAZEV) starting with upper(:T)"),
                                QStringLiteral("upper(NAZEV) containing upper(:T)")};
    for (const QString& p : podminky) {
        // Unlike a like pattern, starting with and containing take % and _ as plain characters, so
        // a name typed with them needs no escaping.
        db::Query q(tr, QStringLiteral("select * from H031 where ") + p + QStringLiteral(" order by NAZEV"));
        q.ParamByName(QStringLiteral("T")).setString(t);
        q.ExecQuery();
        if (!q.Eof()) return odberatelZDotazu(q);
    }
    return std::nullopt;
}

std::optional<Radek> NeuhrazenaFaktura(db::Transaction& tr, const QString& nazev, qint64 faktura)
{
    db::Query q(tr, kFakturaOdberatele + QStringLiteral(" and FAKTURA = :FAKTURA"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev.trimmed());
    q.ParamByName(QStringLiteral("FAKTURA")).setInteger(faktura);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    return radekZDotazu(q);
}

std::vector<Radek> NeuhrazeneFaktury(db::Transaction& tr, const QString& nazev)
{
    std::vector<Radek> r;
    db::Query q(tr, kFakturaOdberatele + QStringLiteral(" order by DATSPLAT, FAKTURA"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev.trimmed());
    for (q.ExecQuery(); !q.Eof(); q.Next()) r.push_back(radekZDotazu(q));
    return r;
}

// An unknown code returns u as constructed, without an exception; UcetOpusten recognises it by kod
// 0.
Ucet NactiUcet(db::Transaction& tr, int kod)
{
    Ucet u;
    db::Query q(tr, QStringLiteral("select KOD, CISLOUCTU, SMER from HC03 where KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
    q.ExecQuery();
    if (q.Eof()) return u;
    u.kod = q.field(0).AsInteger();
    u.cislo = q.field(1).AsString().trimmed();
    u.smer = q.field(2).AsString().trimmed();
    return u;
}

Ucet VychoziUcet(db::Transaction& tr, const QString& formaUhr)
{
    db::Query q(tr, QStringLiteral("select B.KOD from HC07 A join HC03 B on B.KOD = A.KOD where A.FORMAUHR = :F"));
    q.ParamByName(QStringLiteral("F")).setString(formaUhr);
    q.ExecQuery();
    if (q.Eof()) return {};
    const int kod = q.field(0).AsInteger();
    q.Close();
    return NactiUcet(tr, kod);
}

// Gives the reason why the reminder can't be saved, or an empty text when it can. The checks run
// in this order and the first to fail is the one reported. It needs no database, so UkonZapisu can
// call it before its first statement.
QString Odmitnuti(const Upominka& u)
{
    if (u.odberatel.nazev.trimmed().isEmpty()) return txt("Zadejte odběratele upomínky !");
    if (!u.termin.isValid()) return txt("Zadejte termín upomínky !");
    // 0 passes, as the level UkonStorna gives a cancelled reminder; -1 and 4 do not.
    if (u.por < 0 || u.por > 3) return txt("Pořadí upomínky musí být 1, 2 nebo 3 !");
    if (u.radky.empty()) return txt("Upomínka nemá žádnou fakturu !");
    Currency suma;
    for (const Radek& r : u.radky) {
        // The bound itself is refused, on both sides of zero: 1 000 000 000 000 fails, 999 999 999
        // 999 passes.
        for (Currency c : {r.kc, r.kcZapl, r.cm, r.cmZapl})
            if (c >= MaxCastka || c <= -MaxCastka) return txt("Částka faktury ") + QString::number(r.faktura) + txt(" je příliš velká !");
        suma += r.kcNezapl();
    }
    // Lines that pass one by one may still add up to too much: two with 600 000 000 000 unpaid
    // give 1 200 000 000 000, over the bound.
    if (suma >= MaxCastka || suma <= -MaxCastka) return txt("Celková částka upomínky je příliš velká !");
    if (u.splatka >= MaxCastka || u.splatka < Currency()) return txt("Chybná výše splátky !");
    return {};
}

QString TextZapisu(const Upominka& u, bool nova)
{
    return (nova ? txt("Zápis") : txt("Oprava")) + txt(" upomínky - ") + format::currToStr(u.kc()) + txt(" Kč, termín: ") +
           format::dateToStr(u.termin);
}

// Builds the operation that saves a new or edited reminder with its lines and a history entry. u
// is copied into prace, but cislo is held by reference: the caller's variable must live until the
// operation has run and its key has been read.
TUkonKnihy UkonZapisu(const Upominka& u, bool nova, int cu, qint64& cislo)
{
    TUkonKnihy k;
    k.zmena = nova ? QStringLiteral("Nová položka") : QStringLiteral("Oprava položky");
    k.popis = TextZapisu(u, nova);
    k.rutina = QStringLiteral("TFormU53.ZapisData");
    k.zprava = txt("Upomínku se nepodařilo zapsat !");
    k.klicePoPraci = [&cislo] { return QString::number(cislo); };
    k.prace = [u, nova, cu, &cislo](TTransakceKnihy& t) {
        // Checked before DalsiCislo is called, so a refused reminder takes no number from the
        // series.
        const QString duvod = Odmitnuti(u);
        if (!duvod.isEmpty()) throw TOdmitnutiUkonu(duvod, false);
        qint64 doklad = u.doklad;
        if (nova) {
            db::Query c(t.rok);
            doklad = DalsiCislo(QStringLiteral("UP"), 1, true, c);
            if (doklad <= 0) throw TOdmitnutiUkonu(txt("Číselná řada upomínek UP-1 nemá volné číslo !"));
        }
        db::Query h(t.rok, nova ? vlozeniHlavy() : opravaHlavy());
        h.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
        nastavHlavu(h, u, cu);
        h.ExecQuery();
        zapisRadky(t.rok, doklad, u.radky);
        historie(t.rok, doklad, TextZapisu(u, nova), cu);
        // Set last: when a statement above throws, the caller's variable keeps its old value.
        cislo = doklad;
    };
    return k;
}

// Writes the acknowledgment's columns only, so the header fields and lines saved by UkonZapisu
// stay as they are. The instalment and its day are checked here because this path does not go
// through Odmitnuti.
TUkonKnihy UkonUznani(const Upominka& u, int cu)
{
    TUkonKnihy k;
    k.zmena = QStringLiteral("Oprava položky");
    k.popis = txt("Zápis uznání dluhu ke dni ") + format::dateToStr(u.datUznani);
    k.klice = QString::number(u.doklad);
    k.rutina = QStringLiteral("TFormU53.ZapisData");
    k.zprava = txt("Upomínku se nepodařilo zapsat !");
    k.prace = [u, cu](TTransakceKnihy& t) {
        if (u.splatka >= MaxCastka || u.splatka < Currency()) throw TOdmitnutiUkonu(txt("Chybná výše splátky !"), false);
        if (u.denSplatky < 0 || u.denSplatky > 31) throw TOdmitnutiUkonu(txt("Chybný den splátky !"), false);
        db::Query q(t.rok, QStringLiteral("update U131 set SPLATKA = :SPLATKA, DENSPLATKY = :DENSPLATKY,"
                                          " DATSPLATKY = :DATSPLATKY, DATDLUHU = :DATDLUHU, DATUZNANI = :DATUZNANI,"
                                          " VZAST = :VZAST, DZAST = :DZAST, UZNANITEXT1 = :UZNANITEXT1,"
                                          " UZNANITEXT2 = :UZNANITEXT2 where DOKLAD = :DOKLAD"));
        q.ParamByName(QStringLiteral("SPLATKA")).setCurrency(u.splatka);
        q.ParamByName(QStringLiteral("DENSPLATKY")).setInteger(u.denSplatky);
        nastavDatum(q.ParamByName(QStringLiteral("DATSPLATKY")), u.datSplatky);
        nastavDatum(q.ParamByName(QStringLiteral("DATDLUHU")), u.datDluhu);
        nastavDatum(q.ParamByName(QStringLiteral("DATUZNANI")), u.datUznani);
        nastavText(q.ParamByName(QStringLiteral("VZAST")), u.vzast);
        nastavText(q.ParamByName(QStringLiteral("DZAST")), u.dzast);
        nastavText(q.ParamByName(QStringLiteral("UZNANITEXT1")), u.uznaniText1);
        nastavText(q.ParamByName(QStringLiteral("UZNANITEXT2")), u.uznaniText2);
        q.ParamByName(QStringLiteral("DOKLAD")).setInteger(u.doklad);
        q.ExecQuery();
        historie(t.rok, u.doklad, txt("Zápis uznání dluhu ke dni ") + format::dateToStr(u.datUznani), cu);
    };
    return k;
}

QString TextJizStornovano(qint64 doklad)
{
    return txt("Upomínka ") + QString::number(doklad) + txt(" již byla vystornována !");
}

// Cancelling keeps the reminder and its lines: the level drops to 0 and the way of delivery is
// overwritten with STORNO. The level is what other code goes by: KVyrizeni leaves out level 0 and
// tiskniDopis sends no letter for it.
TUkonKnihy UkonStorna(qint64 doklad, int cu, bool dalsiRok)
{
    TUkonKnihy k;
    k.zmena = txt("STORNO upomínky");
    k.popis = txt("STORNO upomínky");
    k.klice = QString::number(doklad);
    k.dalsiRok = dalsiRok;
    k.rutina = QStringLiteral("TFormU53.TestZrusit");
    k.zprava = txt("STORNO upomínky se nepovedlo zapsat !");
    k.prace = [doklad, cu](TTransakceKnihy& t) {
        // with lock holds the row until the transaction ends, so of two users cancelling at once
        // the second can't pass the level check on an old value and write the history twice.
        db::Query s(t.rok, QStringLiteral("select POR from U131 where DOKLAD = :DOKLAD with lock"));
        s.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
        s.ExecQuery();
        if (s.Eof()) throw TOdmitnutiUkonu(txt("Upomínka ") + QString::number(doklad) + txt(" již neexistuje !"), false);
        if (s.field(0).AsInteger() == 0) throw TOdmitnutiUkonu(TextJizStornovano(doklad), false);
        s.Close();
        db::Query u(t.rok, QStringLiteral("update U131 set POR = 0, ZPUSPRED = 'STORNO' where DOKLAD = :DOKLAD"));
        u.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
        t.Proved(u);
        db::Query h(t.rok, QStringLiteral("insert into U133 (DOKLAD, TEXT, CU) values (:DOKLAD, :TEXT, :CU)"));
        h.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
        h.ParamByName(QStringLiteral("TEXT")).setString(txt("STORNO upomínky"));
        h.ParamByName(QStringLiteral("CU")).setInteger(cu);
        t.Proved(h);
    };
    return k;
}

TUkonKnihy UkonVyrizeni(const QList<qint64>& doklady, int cu, const QDate& dnes)
{
    TUkonKnihy k;
    k.zmena = txt("Vyřízení upomínek");
    k.popis = txt("Vyřízení upomínek (") + QString::number(doklady.size()) + QLatin1Char(')');
    k.rutina = QStringLiteral("TFormU53.mnuF8_A11Click");
    k.zprava = txt("Vyřízení upomínky se nepodařilo zapsat !");
    k.prace = [doklady, cu, dnes](TTransakceKnihy& t) {
        db::Query m(t.rok, QStringLiteral("select max(F.DATZAPL) from U132 B join H023 F on F.FAKTURA = B.FAKTURA"
                                          " where B.DOKLAD = :DOKLAD"));
        db::Query u(t.rok, QStringLiteral("update U131 set DATVYRIZ = :DATUM where DOKLAD = :DOKLAD"));
        for (qint64 d : doklady) {
            m.ParamByName(QStringLiteral("DOKLAD")).setInteger(d);
            m.ExecQuery();
            // The settlement date is the latest payment among the reminder's invoices: paid on 3
            // May and 17 May, it is settled on 17 May. max over no rows gives one row holding
            // null, so field(0) can be read without testing Eof, and dnes steps in.
            const QDate datum = m.field(0).isNull() ? dnes : m.field(0).AsDate();
            m.Close();
            u.ParamByName(QStringLiteral("DATUM")).setDate(datum);
            u.ParamByName(QStringLiteral("DOKLAD")).setInteger(d);
            u.ExecQuery();
            historie(t.rok, d, txt("Změna stavu na vyřízeno k datu ") + datum.toString(QStringLiteral("dd.MM.yyyy")), cu);
        }
    };
    return k;
}

// Finds the reminders that are neither settled nor cancelled and have no unpaid line. A single
// line whose paid amount differs from the total keeps the reminder out, so two paid invoices of
// three are not enough. A reminder without lines would qualify, as nothing in it is unpaid.
QList<qint64> KVyrizeni(db::Transaction& tr)
{
    // A line whose invoice is gone counts as unpaid: nothing proves it was paid.
    db::Query q(tr, QStringLiteral("select A.DOKLAD from U131 A"
                                   " where A.DATVYRIZ is null and A.POR > 0"
                                   "   and not exists (select 1 from U132 B left join H023 F on F.FAKTURA = B.FAKTURA"
                                   "                    where B.DOKLAD = A.DOKLAD"
                                   "                      and (F.FAKTURA is null or F.KCZAPL <> (F.KCCELC + F.KRCM)))"
                                   " order by A.DOKLAD"));
    QList<qint64> r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) r << q.field(0).AsInt64();
    return r;
}

// Replaces a mark wherever it stands and as often as it occurs; a mark the template lacks is no
// error, and an unknown one stays in the text. The total in figures and in words comes from the
// one value celkem, so the two can't differ.
QString TextUznani(const QString& sablona, const Upominka& u)
{
    const Currency celkem = u.kc();
    QString t = sablona;
    t.replace(QStringLiteral("#CELKEM#"), format::currToStr(celkem));
    t.replace(QStringLiteral("#SLOVY#"), PrevedNaSlova(celkem) + txt("korun českých"));
    t.replace(QStringLiteral("#SPLATKA#"), format::currToStr(u.splatka));
    t.replace(QStringLiteral("#DEN#"), QString::number(u.denSplatky));
    t.replace(QStringLiteral("#DATSPLATKY#"), format::dateToStr(u.datSplatky));
    t.replace(QStringLiteral("#DATDLUHU#"), format::dateToStr(u.datDluhu));
    return t;
}

// Gives the date of the first instalment for the day den of a month. On 10 January day 15 gives 15
// January; on 15 January it gives 15 February, because a day equal to today counts as past.
QDate PrvniSplatka(const QDate& dnes, int den)
{
    QDate mesic(dnes.year(), dnes.month(), 1);
    if (dnes.day() >= den) mesic = mesic.addMonths(1);
    // Cut to the month's real length: day 31 asked for on 31 January gives 28 February, or 29 in a
    // leap year. Day 0 gives the 1st of the next month.
    const int d = std::clamp(den, 1, mesic.daysInMonth());
    return QDate(mesic.year(), mesic.month(), d);
}

} // namespace knihaupominek
