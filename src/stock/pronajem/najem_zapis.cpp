// The writes of the rentals book: the contract, its cancel, the deposit rows
// and the settlement documents of a hand-over or an end.
#include "stock/pronajem/najem.h"
#include <QRegularExpression>
#include <algorithm>
#include "documents/pravidladph.h"
#include "documents/sklad/zapisradku.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/programtime.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/dates.h"

namespace stock::najem {

namespace {

// Blank text is stored as NULL, so an empty field and one holding only spaces end up alike. The
// trim comes after any cut made by the caller: with left(40), leading spaces still use up part of
// the forty characters.
void textNeboNull(db::Query& q, const char* p, const QString& s)
{
    if (s.trimmed().isEmpty()) q.ParamByName(QLatin1String(p)).setNull();
    else q.ParamByName(QLatin1String(p)).setString(s.trimmed());
}

// An invalid QDateTime stands for "no date" and is stored as NULL.
void casNeboNull(db::Query& q, const char* p, const QDateTime& d)
{
    if (d.isValid()) q.ParamByName(QLatin1String(p)).setDateTime(d);
    else q.ParamByName(QLatin1String(p)).setNull();
}

// Passes the result of DalsiCislo on without judging it, so each caller decides what a number of
// zero or below means: cislaDokladu refuses it for SD and PH but turns it into 0 for PD, and
// ZapisKauce stores NULL in place of such a PX number.
int64_t cislo(const char* typ, int kniha, bool rezervuj, db::Transaction& tr)
{
    db::Query q(tr);
    return DalsiCislo(QLatin1String(typ), kniha, rezervuj, q);
}

// The book of the sales receipts: the second book for the warehouses listed
// with it, else the first.
int knihaProdejek()
{
    // Commas around both the list and the wanted number make the test match whole numbers only.
    // The list "2, 12" becomes ",2,12,": warehouse 12 is found as ",12,", while warehouse 1 is
    // looked for as ",1," and is not found.
    const QString sklady = QLatin1Char(',') + TS002.SkladProd2.trimmed().remove(QLatin1Char(' ')) + QLatin1Char(',');
    if (TS002.KnihaProd2 > 0 && sklady.contains(QLatin1Char(',') + QString::number(TS001.SkladPron) + QLatin1Char(',')))
        return TS002.KnihaProd2;
    return TS002.KnihaProd;
}

// The cash book a receipt book belongs to (its series row's CISPD), else the workstation's.
int pokladniKniha(db::Transaction& tr, int knihaPH)
{
    db::Query q(tr, QStringLiteral("select CISPD from H015 where TYPKNIHY = 'PH' and KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(knihaPH);
    q.ExecQuery();
    // A missing row, a blank text and a text that is no number all end as 0, because toInt returns
    // 0 when it fails. Zero then falls through to the workstation's cash book.
    const int k = q.Eof() ? 0 : q.field(0).AsString().trimmed().toInt();
    return k > 0 ? k : TS002.KnihaSPok;
}

// The documents an earlier settlement of the contract wrote: gone with it.
void odstranDoklady(TTransakceKnihy& t, const HlavaNajmu& h)
{
    // The three conditions together pick the takings row of this one settlement. The deposit rows
    // of ZapisKauce carry the type OP and so stay in the cash journal.
    db::Query j(t.rok, QStringLiteral("delete from S017\n where (Vypis = :Vypis) and (Doklad = :Doklad) and (Typ = :Typ)"));
    j.ParamByName(QStringLiteral("Vypis")).setInt64(h.vypis);
    j.ParamByName(QStringLiteral("Doklad")).setInt64(h.doklad2);
    j.ParamByName(QStringLiteral("Typ")).setString(QStringLiteral("PR"));
    t.Proved(j);
    // The lines in S022 go before their heading in S021. The settlement is then inserted again
    // under the same document number, so a line left behind here would be mixed with the new ones.
    for (const char* sql : {"delete from S022\n where Doklad = :Doklad", "delete from S021\n where Doklad = :Doklad"}) {
        db::Query d(t.rok, QLatin1String(sql));
        d.ParamByName(QStringLiteral("Doklad")).setInt64(h.doklad2);
        t.Proved(d);
    }
}

// The numbers one sale is written under, settled once and then shared by its heading, its lines
// and its takings row. For a new sale doklad and faktura are above zero, while vypis may be 0.
struct CislaDokladu {
    int64_t doklad = 0, faktura = 0, vypis = 0;
    int pokladna = 0;
};

// A contract whose doklad2 is above zero keeps its document, receipt and journal numbers, and its
// earlier rows are deleted here; any other contract draws new numbers. The call has to come before
// the new rows are inserted: made later, the deletion would take them too, as they bear the same
// numbers.
CislaDokladu cislaDokladu(TTransakceKnihy& t, const HlavaNajmu& h)
{
    CislaDokladu c;
    const int knihaPH = knihaProdejek();
    // The cash book is looked up even for a settlement written again, so the new takings row goes
    // to the book the present settings give, while the other numbers stay.
    c.pokladna = pokladniKniha(t.rok, knihaPH);
    if (h.doklad2 > 0) {
        // a settlement written again keeps its numbers; the earlier one goes
        c.doklad = h.doklad2;
        c.faktura = h.faktura;
        c.vypis = h.vypis;
        odstranDoklady(t, h);
        return c;
    }
    // A sale cannot be written without its document and receipt numbers, so a missing one ends the
    // work by an exception before the heading, the lines or the takings are inserted.
    c.doklad = cislo("SD", TS002.KnihaSDok, true, t.rok);
    if (c.doklad <= 0)
        throw TOdmitnutiUkonu(QStringLiteral("Číselná řada skladových dokladů (SD %1) nedává další číslo !").arg(TS002.KnihaSDok), false);
    c.faktura = cislo("PH", knihaPH, true, t.rok);
    if (c.faktura <= 0)
        throw TOdmitnutiUkonu(QStringLiteral("Číselná řada prodejek (PH %1) nedává další číslo !").arg(knihaPH), false);
    // A missing number is no refusal here: a negative result is raised to 0 and the sale goes on.
    // This is also the one call in this function that passes false for rezervuj.
    c.vypis = std::max<int64_t>(0, cislo("PD", c.pokladna, false, t.rok));
    // the cash journal's row number goes with the takings, as a cash sale takes one
    cislo("PX", c.pokladna, true, t.rok);
    return c;
}

// Writes the cash journal row of the sale. The amount comes ready from the caller. The row bears
// the VYPIS, DOKLAD and TYP by which odstranDoklady finds it again. A druh of 1 names the contract
// in the note, any other value the end of the rent.
void zapisTrzbu(TTransakceKnihy& t, const HlavaNajmu& h, const CislaDokladu& c, const QDate& den, int druh, Currency trzba, int cu)
{
    db::Query j(t.rok, QStringLiteral(
        "insert into S017 ( VYPIS, TYP, DATUM, DOKLAD, FAKTURA, POZNAMKA, TRZBY, KNIHA, UZEL, CU)\n"
        "  values         (:VYPIS,:TYP,:DATUM,:DOKLAD,:FAKTURA,:POZNAMKA,:TRZBY,:KNIHA,:UZEL,:CU)"));
    j.ParamByName(QStringLiteral("VYPIS")).setInt64(c.vypis);
    j.ParamByName(QStringLiteral("TYP")).setString(QStringLiteral("PR"));
    // the document's own day with the time of the write: never the next day
    j.ParamByName(QStringLiteral("DATUM")).setDateTime(QDateTime(den, programtime::timeOfDay()));
    j.ParamByName(QStringLiteral("DOKLAD")).setInt64(c.doklad);
    j.ParamByName(QStringLiteral("FAKTURA")).setInt64(c.faktura);
    j.ParamByName(QStringLiteral("POZNAMKA"))
        .setString((druh == 1 ? QStringLiteral("Nájem - smlouva č.") : QStringLiteral("Ukončení nájmu ")) + QString::number(h.doklad));
    j.ParamByName(QStringLiteral("TRZBY")).setCurrency(trzba);
    j.ParamByName(QStringLiteral("KNIHA")).setInteger(c.pokladna);
    j.ParamByName(QStringLiteral("UZEL")).setInteger(int(TH002.Uzel));
    j.ParamByName(QStringLiteral("CU")).setInteger(cu);
    t.Proved(j);
}

// Writes the heading from three amounts: q is the deposit, p the rent after discount with VAT, v
// the VAT inside p. With q = 1000, p = 1210 and v = 210 it stores KCND 1000, KCBD2 1000, KCDPH2
// 210 and a total of 2210. At a settlement q is negative: with q = -1000 the same rent gives a
// total of 210.
void zapisHlavuProdeje(TTransakceKnihy& t, const HlavaNajmu& h, const CislaDokladu& c, const QDate& den, Currency q,
                       Currency p, Currency v, int pocet, int cu)
{
    // Several parameters fill more than one column: DATUM the three dates, NAZEV1 to PSC both sets
    // of address columns, CELKEM both totals. The column list and the value list match by position
    // alone, so a column added to one needs its value at the same place in the other.
    db::Query s(t.rok, QStringLiteral(
        "insert into S021 (DOKLAD, DP, TYPDP, TYPCENY, DATUM, DATSPLAT, DATDPH, FAKTURA, OBJEDNAVKA, FORMAUHR, NAZEVDO,"
        " NAZEV1, NAZEV2, ULICE, MISTO, PSC, ADRNAZEV1, ADRNAZEV2, ADRULICE, ADRMISTO, ADRPSC, KCND, KCBD10, KCBD11,"
        " KCBD12, KCBD13, KCBD14, KCBD1, KCDPH1, KCBD3, KCDPH3, SLEVA2, SLEVA3, KODOZ, CU2, KU1, KCBD2, KCDPH2, FAKTCELK,"
        " KCCELC, KURZ, KOEFKURZU, MENA, VYPIS, OBDOBI, OBDOBIDPH, KNIHA, CU, UZEL, DPH1, DPH2, BN, BU, BH, BV, BP, BS,"
        " TISKST1, TISKPROD, BF, POZNAMKA, DATZAPIS, POL)\n"
        "  values (:DOKLAD, '56', 'PR', '0', :DATUM, :DATUM, :DATUM, :FAKTURA, :OBJEDNAVKA, 'H', :NAZEVDO,"
        " :NAZEV1, :NAZEV2, :ULICE, :MISTO, :PSC, :NAZEV1, :NAZEV2, :ULICE, :MISTO, :PSC, :KCND, 0, 0,"
        " 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, :KCBD2, :KCDPH2, :CELKEM,"
        " :CELKEM, 1, 1, 'CZK', :VYPIS, :OBDOBI, :OBDOBIDPH, :KNIHA, :CU, :UZEL, :DPH1, :DPH2, 'N', 'N', 'N', 'N', 'N', 'N',"
        " 'N', 'N', '0', :POZNAMKA, :DATZAPIS, :POL)"));
    s.ParamByName(QStringLiteral("DOKLAD")).setInt64(c.doklad);
    s.ParamByName(QStringLiteral("DATUM")).setDate(den);
    s.ParamByName(QStringLiteral("FAKTURA")).setInt64(c.faktura);
    s.ParamByName(QStringLiteral("OBJEDNAVKA")).setString(QString::number(h.doklad));
    // With a firm on the contract, the firm is the first name line and the person the second.
    // Without one, the person moves up to the first line and the second is NULL.
    const bool firma = !h.nazevDO.trimmed().isEmpty();
    textNeboNull(s, "NAZEVDO", (firma ? h.nazevDO : h.jmeno).left(40));
    textNeboNull(s, "NAZEV1", (firma ? h.nazevDO : h.jmeno).left(40));
    textNeboNull(s, "NAZEV2", firma ? h.jmeno.left(40) : QString());
    textNeboNull(s, "ULICE", h.ulice);
    textNeboNull(s, "MISTO", h.misto);
    textNeboNull(s, "PSC", h.psc);
    s.ParamByName(QStringLiteral("KCND")).setCurrency(q);
    s.ParamByName(QStringLiteral("KCBD2")).setCurrency(p - v);
    s.ParamByName(QStringLiteral("KCDPH2")).setCurrency(v);
    s.ParamByName(QStringLiteral("CELKEM")).setCurrency(p + q);
    s.ParamByName(QStringLiteral("VYPIS")).setInt64(c.vypis);
    // Year and month joined into one number and stored as text: a day in March 2024 gives 2024 *
    // 100 + 3, so "202403".
    s.ParamByName(QStringLiteral("OBDOBI")).setString(QString::number(den.year() * 100 + den.month()));
    s.ParamByName(QStringLiteral("OBDOBIDPH")).setInteger(VratObdobiDPH(den));
    s.ParamByName(QStringLiteral("KNIHA")).setInteger(TS002.KnihaSDok);
    s.ParamByName(QStringLiteral("CU")).setInteger(cu);
    s.ParamByName(QStringLiteral("UZEL")).setInteger(int(TH002.Uzel));
    s.ParamByName(QStringLiteral("DPH1")).setCurrency(Currency::fromDouble(TH002.DPH1));
    s.ParamByName(QStringLiteral("DPH2")).setCurrency(Currency::fromDouble(TH002.DPH2));
    s.ParamByName(QStringLiteral("POZNAMKA")).setString(QStringLiteral("Nájem - smlouva č.") + QString::number(h.doklad));
    s.ParamByName(QStringLiteral("DATZAPIS")).setDateTime(programtime::now());
    s.ParamByName(QStringLiteral("POL")).setInteger(pocet);
    t.Proved(s);
}

} // namespace

// Writes one movement of the deposit as a cash journal row of type OP. The sign of castka gives
// the direction: money taken is positive and money returned negative, both in OSTPRIJMY, with
// OSTVYDAJE left at zero.
void ZapisKauce(TTransakceKnihy& t, const HlavaNajmu& h, Currency castka)
{
    // Leaving before the numbers are drawn keeps a zero deposit from using up a PX number.
    // UkonZapisuSmlouvy relies on this and passes amounts without testing them for zero.
    if (castka.isZero()) return;
    // The deposit goes to the workstation's cash book, whereas the takings of a sale go to the
    // book found by pokladniKniha, so the two may lie in different books.
    const int64_t vypis = std::max<int64_t>(0, cislo("PD", TS002.KnihaSPok, false, t.rok));
    const int64_t faktura = cislo("PX", TS002.KnihaSPok, true, t.rok);
    db::Query q(t.rok, QStringLiteral(
        "INSERT INTO S017 ( VYPIS, TYP, DATUM, POZNAMKA, FAKTURA, POCSTAV, OSTPRIJMY, OSTVYDAJE, ODVODTRZEB, KNIHA, UZEL, CU)\n"
        "  VALUES         (:VYPIS,:TYP,:DATUM,:POZNAMKA,:FAKTURA,:POCSTAV,:OSTPRIJMY,:OSTVYDAJE,:ODVODTRZEB,:KNIHA,:UZEL,:CU)"));
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    q.ParamByName(QStringLiteral("TYP")).setString(QStringLiteral("OP"));
    casNeboNull(q, "DATUM", h.datum);
    // The name stands last because the text is cut to fifty characters: a long name loses its end,
    // but the contract number stays whole.
    q.ParamByName(QStringLiteral("POZNAMKA"))
        .setString((QStringLiteral("Kauce - smlouva č.") + QString::number(h.doklad) + QStringLiteral(", ") + h.jmeno).left(50));
    if (faktura > 0) q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    else q.ParamByName(QStringLiteral("FAKTURA")).setNull();
    q.ParamByName(QStringLiteral("POCSTAV")).setCurrency({});
    q.ParamByName(QStringLiteral("OSTPRIJMY")).setCurrency(castka);
    q.ParamByName(QStringLiteral("OSTVYDAJE")).setCurrency({});
    q.ParamByName(QStringLiteral("ODVODTRZEB")).setCurrency({});
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(TS002.KnihaSPok);
    q.ParamByName(QStringLiteral("UZEL")).setInteger(int(TH002.Uzel));
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    t.Proved(q);
}

// Writes the sale of a hand-over (druh 1) or of a settlement (druh 2) in this order: numbers,
// heading, lines, takings, and last the contract's own row. The contract must already be stored,
// since S027 is only updated here. The amounts are taken from h as they stand.
int64_t ZapisDokladNajmu(TTransakceKnihy& t, HlavaNajmu& h, int druh)
{
    const CislaDokladu c = cislaDokladu(t, h);
    const QDateTime d = druh == 2 ? h.datUkon : h.datum;
    if (!d.isValid()) throw TOdmitnutiUkonu(QStringLiteral("Chybně zadané datum ukončení nájmu !"), false);
    const QDate den = d.date();
    // A settlement is recorded under the user in h.cu2. When that is 0, and at a hand-over,
    // TH002.CU is used instead.
    const int cu = druh == 2 && h.cu2 > 0 ? h.cu2 : TH002.CU;
    // The deposit changes its sign with the kind of document: 1000 is +1000 when taken at the
    // hand-over and -1000 when given back at the end.
    const Currency q = druh == 1 ? h.kauce : -h.kauce;
    const Currency p = h.najem - h.sleva;
    const Currency sazba = Currency::fromDouble(TH002.DPH2);
    // the rent includes VAT at the firm's second rate
    const Currency v = doklad::RozdelCastkuSDani(p, sazba).dph;
    // Must equal the number of lines written below, which test q and p for zero in the same way. A
    // deposit of 1000 with no rent gives 1 and a single line; both at zero give 0 and a heading
    // without lines.
    const int pocet = int(!q.isZero()) + int(!p.isZero());
    zapisHlavuProdeje(t, h, c, den, q, p, v, pocet, cu);

    doklad::TZapisRadkuSkladu r(t.rok);
    int radek = 0;
    auto radekProdeje = [&](const QString& popis, Currency pcena, Currency pcenad, Currency sazbaDph) {
        const auto pole = [&r](const char* n, const QVariant& x) { r.nastav(QLatin1String(n), x); };
        r.vychozi();
        pole("DOKLAD", qlonglong(c.doklad));
        pole("RADEK", ++radek);
        pole("DP", QStringLiteral("56"));
        pole("TYPDP", QStringLiteral("PR"));
        pole("DRUHDP", 3);
        pole("DATUM", den);
        pole("SKLAD", 0);
        pole("CISLO", QStringLiteral("9999990001"));
        pole("NAZEV", QStringLiteral("půjčovna"));
        pole("POPIS", popis);
        pole("MJ", QStringLiteral("Kč"));
        pole("SK", QStringLiteral("00"));
        for (const char* n : {"CENA", "KC", "PORIZNAK", "RADEVCIS"}) pole(n, 0);
        pole("MNOZ", 1);
        pole("BZ", QStringLiteral("A"));
        for (const char* n : {"BS", "BU"}) pole(n, QStringLiteral("N"));
        for (const char* n : {"PCENA", "PCENAP"}) pole(n, QVariant::fromValue(pcena));
        for (const char* n : {"PCENAD", "PCENAPD"}) pole(n, QVariant::fromValue(pcenad));
        pole("SAZBADPH", QVariant::fromValue(sazbaDph));
        // The line is run by the writer itself and not through t.Proved, so its statement is
        // handed to t separately afterwards.
        r.proved();
        t.Zrcadli(r.dotaz());
    };
    const QString uvod = druh == 2 ? QStringLiteral("vyúčtování nájmu - ") : QStringLiteral("předání nájmu - ");
    // The deposit carries no VAT, so both prices are the same amount and the rate is zero. For the
    // rent they differ: 1210 with 210 of VAT is passed as 1000 and 1210.
    if (!q.isZero()) radekProdeje(uvod + (druh == 2 ? QStringLiteral("vrácení kauce") : QStringLiteral("kauce")), q, q, {});
    if (!p.isZero()) radekProdeje(uvod + QStringLiteral("nájem"), p - v, p, sazba);

    zapisTrzbu(t, h, c, den, druh, druh == 1 ? h.najem + h.kauce : h.celkem, cu);

    // The caller reads the numbers from h afterwards. With doklad2 now set, another call on the
    // same h would replace this sale instead of adding a second one.
    h.doklad2 = c.doklad;
    h.faktura = c.faktura;
    h.vypis = c.vypis;
    // UkonZapisuSmlouvy has stored the amounts just before a hand-over, so only the numbers and
    // the type are added. A settlement also writes the amounts, the length of the rent and the
    // end, which may differ from what the contract held until now.
    if (druh == 1) {
        db::Query u(t.rok, QStringLiteral("update S027 set\n  Doklad2 = :Doklad2,\n  Faktura = :Faktura,\n  Vypis   = :Vypis,\n"
                                          "  TypV    = :TypV\n where Doklad = :Doklad"));
        u.ParamByName(QStringLiteral("Doklad2")).setInt64(c.doklad);
        u.ParamByName(QStringLiteral("Faktura")).setInt64(c.faktura);
        u.ParamByName(QStringLiteral("Vypis")).setInt64(c.vypis);
        u.ParamByName(QStringLiteral("TypV")).setString(h.typV);
        u.ParamByName(QStringLiteral("Doklad")).setInt64(h.doklad);
        t.Proved(u);
    } else {
        db::Query u(t.rok, QStringLiteral(
            "update S027 set\n  Kauce   = :Kauce,\n  Najem   = :Najem,\n  Sleva   = :Sleva,\n  Celkem  = :Celkem,\n"
            "  Doklad2 = :Doklad2,\n  Faktura = :Faktura,\n  Vypis   = :Vypis,\n  TypV    = :TypV,\n  DatUkon = :DatUkon,\n"
            "  Dny = :Dny,\n  Hod = :Hod,\n  Ks = :Ks,\n  CU2 = :CU2\n where Doklad = :Doklad"));
        u.ParamByName(QStringLiteral("Kauce")).setCurrency(h.kauce);
        u.ParamByName(QStringLiteral("Najem")).setCurrency(h.najem);
        u.ParamByName(QStringLiteral("Sleva")).setCurrency(h.sleva);
        u.ParamByName(QStringLiteral("Celkem")).setCurrency(h.celkem);
        u.ParamByName(QStringLiteral("Doklad2")).setInt64(c.doklad);
        u.ParamByName(QStringLiteral("Faktura")).setInt64(c.faktura);
        u.ParamByName(QStringLiteral("Vypis")).setInt64(c.vypis);
        u.ParamByName(QStringLiteral("TypV")).setString(h.typV);
        u.ParamByName(QStringLiteral("DatUkon")).setDateTime(h.datUkon);
        u.ParamByName(QStringLiteral("Dny")).setCurrency(h.dny);
        u.ParamByName(QStringLiteral("Hod")).setCurrency(h.hod);
        u.ParamByName(QStringLiteral("Ks")).setCurrency(h.ks);
        // the user who settled, as the end paid at hand-over records him
        u.ParamByName(QStringLiteral("CU2")).setInteger(cu);
        u.ParamByName(QStringLiteral("Doklad")).setInt64(h.doklad);
        t.Proved(u);
    }
    return c.doklad;
}

namespace {

// Inserts or updates the contract's row. CU is written for a new contract only and CU2 starts at
// 0. A repair leaves both as they are, and likewise Doklad2, Faktura, Vypis and TypV, which are
// not in the column list.
void zapisHlavu(TTransakceKnihy& t, const HlavaNajmu& h, bool nova, int cu)
{
    // One list feeds both statements, so insert and update cannot drift apart. A column added here
    // also needs its binding below.
    const QString sloupce = QStringLiteral(
        "DATUM, NAZEVDO, JMENO, ULICE, MISTO, PSC, ICO, DIC, TELEFON, MOBIL, EMAIL, CISLOOP, DATPRED, DNY, HOD, KS, KAUCE,"
        " NAJEM, SLEVA, CELKEM, SAZBA3TYP, SAZBA3TEXT, POZNAMKA");
    QString sql;
    if (nova) {
        // The pattern takes each name whole, digits included, and puts a colon before it: "DATUM,
        // SAZBA3TYP" becomes ":DATUM, :SAZBA3TYP".
        sql = QStringLiteral("insert into S027 (DOKLAD, CU, CU2, ") + sloupce + QStringLiteral(")\n  values (:DOKLAD, :CU, 0, ")
              + QString(sloupce).replace(QRegularExpression(QStringLiteral("(\\w+)")), QStringLiteral(":\\1")) + QStringLiteral(")");
    } else {
        QStringList s;
        // The pieces after the first begin with a space left from the split, hence the trim before
        // "DATPRED = :DATPRED" and the like are built.
        for (const QString& n : sloupce.split(QLatin1Char(','))) s << n.trimmed() + QStringLiteral(" = :") + n.trimmed();
        sql = QStringLiteral("update S027 set ") + s.join(QStringLiteral(", ")) + QStringLiteral("\n where DOKLAD = :DOKLAD");
    }
    db::Query q(t.rok, sql);
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(h.doklad);
    // The update has no :CU parameter, so it is bound for the insert only.
    if (nova) q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    casNeboNull(q, "DATUM", h.datum);
    textNeboNull(q, "NAZEVDO", h.nazevDO.left(40));
    textNeboNull(q, "JMENO", h.jmeno.left(40));
    textNeboNull(q, "ULICE", h.ulice.left(30));
    textNeboNull(q, "MISTO", h.misto.left(30));
    textNeboNull(q, "PSC", h.psc.left(10));
    textNeboNull(q, "ICO", h.ico.left(10));
    textNeboNull(q, "DIC", h.dic.left(15));
    textNeboNull(q, "TELEFON", h.telefon.left(20));
    textNeboNull(q, "MOBIL", h.mobil.left(20));
    textNeboNull(q, "EMAIL", h.email.left(50));
    textNeboNull(q, "CISLOOP", h.cisloOP.left(20));
    casNeboNull(q, "DATPRED", h.datPred);
    q.ParamByName(QStringLiteral("DNY")).setCurrency(h.dny);
    q.ParamByName(QStringLiteral("HOD")).setCurrency(h.hod);
    q.ParamByName(QStringLiteral("KS")).setCurrency(h.ks);
    q.ParamByName(QStringLiteral("KAUCE")).setCurrency(h.kauce);
    q.ParamByName(QStringLiteral("NAJEM")).setCurrency(h.najem);
    q.ParamByName(QStringLiteral("SLEVA")).setCurrency(h.sleva);
    q.ParamByName(QStringLiteral("CELKEM")).setCurrency(h.celkem);
    q.ParamByName(QStringLiteral("SAZBA3TYP")).setInteger(h.sazba3Typ);
    textNeboNull(q, "SAZBA3TEXT", h.sazba3Text.left(20));
    textNeboNull(q, "POZNAMKA", h.poznamka);
    t.Proved(q);
}

void zapisRadky(TTransakceKnihy& t, const Smlouva& s)
{
    {
        db::Query d(t.rok, QStringLiteral("delete from S028 where DOKLAD = :DOKLAD"));
        d.ParamByName(QStringLiteral("DOKLAD")).setInt64(s.hlava.doklad);
        t.Proved(d);
    }
    db::Query q(t.rok, QStringLiteral(
        "insert into S028 (DOKLAD, RADEK, CISLO, NAZEV, POPIS, MJ, EVIDCIS, MNOZ, SAZBA1, SAZBA2, SAZBA3, KAUCE, POZNAMKA1)\n"
        "  values (:DOKLAD, :RADEK, :CISLO, :NAZEV, :POPIS, :MJ, :EVIDCIS, :MNOZ, :SAZBA1, :SAZBA2, :SAZBA3, :KAUCE, :POZNAMKA1)"));
    int radek = 0;
    // One statement serves all the lines. Each pass binds every parameter again, blank texts as
    // NULL, so nothing carries over from the line before.
    for (const RadekNajmu& r : s.radky) {
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(s.hlava.doklad);
        q.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
        textNeboNull(q, "CISLO", r.cislo.left(15));
        textNeboNull(q, "NAZEV", r.nazev.left(50));
        textNeboNull(q, "POPIS", r.popis.left(100));
        textNeboNull(q, "MJ", r.mj.left(3));
        textNeboNull(q, "EVIDCIS", r.evidCis.left(20));
        q.ParamByName(QStringLiteral("MNOZ")).setCurrency(r.mnoz);
        q.ParamByName(QStringLiteral("SAZBA1")).setCurrency(r.sazba1);
        q.ParamByName(QStringLiteral("SAZBA2")).setCurrency(r.sazba2);
        q.ParamByName(QStringLiteral("SAZBA3")).setCurrency(r.sazba3);
        q.ParamByName(QStringLiteral("KAUCE")).setCurrency(r.kauce);
        textNeboNull(q, "POZNAMKA1", r.poznamka1.left(80));
        t.Proved(q);
    }
}

} // namespace

// Only describes the work; the database is touched when prace is run. Both lambdas hold the shared
// pointer, which keeps z alive until then and lets the caller read the results from it.
TUkonKnihy UkonZapisuSmlouvy(std::shared_ptr<ZapisSmlouvy> z)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS43.ZapisData");
    u.zprava = QStringLiteral("Nájemní smlouvu se nepodařilo zapsat !");
    u.popis = QStringLiteral("Kniha pronájmu");
    u.zmena = z->nova ? QStringLiteral("Nová smlouva") : QStringLiteral("Oprava smlouvy");
    // A function and not a ready text, because a new contract gets its number only while prace
    // runs.
    u.klicePoPraci = [z] { return QString::number(z->smlouva.hlava.doklad); };
    u.prace = [z](TTransakceKnihy& t) {
        HlavaNajmu& h = z->smlouva.hlava;
        // The check comes first, so a refused contract neither draws a number nor writes a row.
        const QString chyba = KontrolaSmlouvy(z->smlouva);
        if (!chyba.isEmpty()) throw TOdmitnutiUkonu(chyba, false);
        if (z->nova) {
            db::Query q(t.rok);
            h.doklad = DalsiNepouziteCislo(QStringLiteral("NS"), TS002.KnihaPron, q, QStringLiteral("S027"), QStringLiteral("DOKLAD"));
            if (h.doklad <= 0)
                throw TOdmitnutiUkonu(QStringLiteral("Číselná řada nájemních smluv (NS %1) nedává další číslo !").arg(TS002.KnihaPron),
                                      false);
        }
        // The heading has to be stored before ZapisDokladNajmu is called, because its update of
        // S027 would otherwise match no row.
        zapisHlavu(t, h, z->nova, z->cu);
        zapisRadky(t, z->smlouva);
        if (z->uhradaPriPredani) {
            // rent and deposit paid at hand-over: the sale of the hand-over
            h.typV = QStringLiteral("2");
            ZapisDokladNajmu(t, h, 1);
            return;
        }
        // A changed deposit is written as two movements: going from 500 to 800 adds a row of -500
        // and a row of 800. An unchanged one adds nothing, and a new contract gets only the second
        // row. Contracts paid at hand-over never come here, since their deposit is a line of the
        // sale.
        if (!z->nova && z->predchoziKauce != h.kauce) ZapisKauce(t, h, -z->predchoziKauce);
        if (z->nova || z->predchoziKauce != h.kauce) ZapisKauce(t, h, h.kauce);
    };
    return u;
}

// A cancelled contract stays in the book: the work marks its row and returns the deposit. It also
// overwrites *h with the stored heading, so the caller's object holds that state afterwards.
TUkonKnihy UkonZruseni(std::shared_ptr<HlavaNajmu> h)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS43.TestZrusit");
    u.zprava = QStringLiteral("Nájemní smlouvu se nepodařilo zrušit !");
    u.popis = QStringLiteral("Zrušení smlouvy");
    u.zmena = QStringLiteral("Zrušení smlouvy");
    u.klice = QString::number(h->doklad);
    u.prace = [h](TTransakceKnihy& t) {
        // the contract as stored now: another workstation may have ended it meanwhile
        const Smlouva ted = NactiSmlouvu(t.rok, h->doklad);
        if (ted.hlava.doklad == 0) throw TOdmitnutiUkonu(QStringLiteral("Smlouva %1 neexistuje !").arg(h->doklad), false);
        const QString chyba = KontrolaZruseni(ted.hlava);
        if (!chyba.isEmpty()) throw TOdmitnutiUkonu(chyba, false);
        *h = ted.hlava;
        // The mark takes nine of the forty characters, so a name longer than 31 loses its end.
        h->jmeno = (QStringLiteral("*STORNO* ") + h->jmeno).left(40);
        db::Query q(t.rok, QStringLiteral("update S027 set\n  Jmeno = :Jmeno,\n  DatUkon = current_date,\n  TypV = 'X'\n"
                                          " where Doklad = :Doklad"));
        q.ParamByName(QStringLiteral("Jmeno")).setString(h->jmeno);
        q.ParamByName(QStringLiteral("Doklad")).setInt64(h->doklad);
        t.Proved(q);
        // The amount is the stored deposit, not the one the caller came with, because *h was
        // replaced above.
        if (h->kauce > Currency()) ZapisKauce(t, *h, -h->kauce);
    };
    return u;
}

// Ends a rent in one of two ways. Without payment at hand-over the whole settlement sale is
// written; with it, only the deposit goes back and the end is noted. The stored contract decides
// whether the end is allowed and which document numbers apply, while the amounts are those entered
// in k.
TUkonKnihy UkonUkonceni(std::shared_ptr<Ukonceni> k)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS43.UkonceniNajmu");
    u.zprava = QStringLiteral("Ukončení nájmu se nepodařilo zapsat !");
    u.popis = QStringLiteral("Kniha pronájmu");
    u.zmena = k->oprava ? QStringLiteral("Oprava ukončení nájmu") : QStringLiteral("Ukončení nájmu");
    u.klice = QString::number(k->hlava.doklad);
    u.prace = [k](TTransakceKnihy& t) {
        HlavaNajmu& h = k->hlava;
        const Smlouva ted = NactiSmlouvu(t.rok, h.doklad);
        if (ted.hlava.doklad == 0) throw TOdmitnutiUkonu(QStringLiteral("Smlouva %1 neexistuje !").arg(h.doklad), false);
        if (ted.hlava.zrusena()) throw TOdmitnutiUkonu(QStringLiteral("Smlouva byla zrušena !"), false);
        // The comparison includes the time of day. An end at the very moment of the start is
        // accepted.
        if (!h.datUkon.isValid() || h.datUkon < h.datum)
            throw TOdmitnutiUkonu(QStringLiteral("Chybně zadané datum ukončení nájmu !"), false);
        // The bound applies in both directions: 9999999999 passes, while 10000000000 and
        // -10000000000 are refused.
        const Currency mez = Currency::fromInt(10000000000LL);
        for (Currency c : {h.najem, h.sleva, h.kauce, h.celkem})
            if (c >= mez || c <= -mez) throw TOdmitnutiUkonu(QStringLiteral("Částka je mimo rozsah !"), false);
        // The settlement books the deposit with its sign turned, so a negative one would become a
        // charge instead of a return.
        if (h.kauce < Currency()) throw TOdmitnutiUkonu(QStringLiteral("Kauce nesmí být záporná !"), false);
        // the numbers of an earlier settlement are the stored ones
        h.doklad2 = ted.hlava.doklad2;
        h.faktura = ted.hlava.faktura;
        h.vypis = ted.hlava.vypis;
        h.typV = QStringLiteral("2");
        h.cu2 = k->cu;
        // With a stored doklad2 above zero, the earlier settlement is replaced under its own
        // numbers; with 0, new ones are drawn. A correction therefore needs no branch of its own
        // here.
        if (!k->uhradaPriPredani) {
            k->doklad = ZapisDokladNajmu(t, h, 2);
            return;
        }
        // The rent was paid by the sale of the hand-over, which stays untouched. The deposit is
        // returned only at the first end; a correction would otherwise pay it out a second time.
        if (!k->oprava && h.kauce > Currency()) ZapisKauce(t, h, -h.kauce);
        db::Query q(t.rok, QStringLiteral("update S027 set\n  DatUkon = :DatUkon,\n  CU2 = :CU\n where Doklad = :Doklad"));
        q.ParamByName(QStringLiteral("DatUkon")).setDateTime(h.datUkon);
        q.ParamByName(QStringLiteral("CU")).setInteger(k->cu);
        q.ParamByName(QStringLiteral("Doklad")).setInt64(h.doklad);
        t.Proved(q);
        // No document arises on this path, so the caller gets the number of the hand-over sale.
        k->doklad = h.doklad2;
    };
    return u;
}

} // namespace stock::najem
