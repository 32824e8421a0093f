/*
 * Prepares parcels in the work table S294, and reads and corrects the written parcels in S254 with
 * their lines in S255. NoveStitky fills the work rows of one workstation from waiting sales and
 * BalikyZFaktur from invoices; both first clear what that workstation had there.
 * PridejBalikBezFaktury, NastavVahu and PresunObsahu then adjust those rows one at a time. The
 * functions on S254 find parcels by carrier with a code range or an exact time, so codes and times
 * must be passed back just as they were read. Everything runs in the caller's transaction without
 * a commit here, and a refused action is thrown as TOdmitnutiUkonu.
 */
#include "stock/rozvoz/sluzbabaliku.h"
#include <QMap>
#include <QSet>
#include <algorithm>
#include <map>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/text/rounding.h"
#include "stock/rozvoz/sluzbabaliku_p.h"

namespace stock::baliky {

using sluzba_p::filtrMista;
using sluzba_p::jePosta;
using sluzba_p::kRada;
using sluzba_p::P;

namespace {

// The whole number a text starts with as the carriers' rules read it: the
// text as a number, 0 when it is none.
int cisloTextu(const QString& t)
{
    // toInt takes the whole trimmed text or nothing: "17" gives 17, but "7C" gives 0 and not 7.
    // LimitKusu relies on the 0, which lies below all its thresholds.
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

// When HC12 has no such carrier, the result carries just the name asked for and nalezen is not
// set, so callers can tell a missing carrier from one with zero limits.
Dopravce NactiDopravce(db::Transaction& tr, const QString& zpusDopr)
{
    Dopravce d;
    d.zpusDopr = zpusDopr;
    db::Query q(tr, QStringLiteral("select * from HC12 where ZpusDopr = :ZpusDopr"));
    q.ParamByName(QStringLiteral("ZpusDopr")).setString(zpusDopr);
    q.ExecQuery();
    if (q.Eof()) return d;
    d.nalezen = true;
    d.knihaB = q.FieldByName(QStringLiteral("KNIHAB")).AsInteger();
    d.knihaD = q.FieldByName(QStringLiteral("KNIHAD")).AsInteger();
    d.tiskStitku = q.FieldByName(QStringLiteral("TISKSTITKU")).AsInteger();
    d.maxPocet = q.FieldByName(QStringLiteral("MAXPOCET")).AsInteger();
    d.maxVaha = q.FieldByName(QStringLiteral("MAXVAHA")).AsCurrency();
    d.email = q.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
    d.tiskUzavPS = q.FieldByName(QStringLiteral("TISKUZAVPS")).AsString().trimmed();
    d.mail3 = q.FieldByName(QStringLiteral("MAIL3")).AsInteger();
    return d;
}

// A null CisDavky counts as 0 and keeps the carrier in the offer; a negative one hides it. The row
// with Kod 11 is left out here, though KodyDopravcu does not exclude it.
QStringList NabizeniDopravci(db::Transaction& tr)
{
    QStringList r;
    db::Query q(tr, QStringLiteral("select ZPUSDOPR from HC12\n"
                                   " where coalesce(CisDavky,0) >= 0\n"
                                   "   and coalesce(Kod,0) <> 11\n"
                                   " order by Kod"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) r << q.field(0).AsString().trimmed();
    return r;
}

// Builds the query from the switches: each carrier flag that is false adds a condition removing
// that one carrier. The names come back in upper case because SeznamDopravcu looks them up by
// exact, upper-case text.
QStringList KodyDopravcu(db::Transaction& tr, const VypnutiDopravci& v)
{
    QString sql = QStringLiteral("select ZpusDopr\n  from HC12\n where coalesce(CisDavky,0) >= 0");
    if (!v.postcz) sql += QStringLiteral("\n   and not (ZpusDopr = 'POST CZ')");
    if (!v.intime) sql += QStringLiteral("\n   and not (ZpusDopr = 'WE|DO')");
    if (!v.dpdcz) sql += QStringLiteral("\n   and not (ZpusDopr = 'DPD CZ')");
    if (!v.kuryr123) sql += QStringLiteral("\n   and not (ZpusDopr = '123 KURYR')");
    // the towns are bound, each its own parameter
    QStringList mista;
    // The placeholder names are made from the same index as the binding loop below, so both must
    // run over the same list. Two towns give :MESTO1 and :MESTO2. With no towns the condition is
    // left out altogether, since an empty "in ()" is not valid SQL.
    for (int i = 0; i < v.mestaDepa.size(); ++i) mista << QStringLiteral(":MESTO%1").arg(i + 1);
    if (!mista.isEmpty()) sql += QStringLiteral("\n   and (upper(NazevDO collate PXW_CSY) in (") + mista.join(QLatin1Char(',')) + QStringLiteral("))");
    QStringList r;
    db::Query q(tr, sql);
    // The town is put in upper case to match upper() on the column side, and is cut to 60
    // characters.
    for (int i = 0; i < v.mestaDepa.size(); ++i)
        q.ParamByName(QStringLiteral("MESTO%1").arg(i + 1)).setString(v.mestaDepa.at(i).trimmed().toUpper().left(60));
    for (q.ExecQuery(); !q.Eof(); q.Next()) r << q.field(0).AsString().trimmed().toUpper();
    return r;
}

// The order of the result is the fixed one written here, not that of `kody`, which serves just as
// a filter. For "*" with depoCP the candidates are GLS PL, GLS SK, PPL SK and POST CZ; of these,
// the ones present in `kody` are returned.
QStringList SeznamDopravcu(const QStringList& kody, const QString& zeme, bool depoCP)
{
    const QString z = zeme.trimmed().toUpper();
    // "*" stands for all three countries. Any text other than the two foreign names, an empty one
    // included, falls to the Czech carriers.
    const QString kraj = z == QLatin1String("*") ? z
                         : z == QLatin1String("POLSKO") ? QStringLiteral("PL")
                         : z == QLatin1String("SLOVENSKO") ? QStringLiteral("SK")
                                                           : QStringLiteral("CZ");
    QStringList poradi;
    if (kraj == QLatin1String("PL") || kraj == QLatin1String("*")) poradi << QStringLiteral("GLS PL");
    if (kraj == QLatin1String("SK") || kraj == QLatin1String("*")) poradi << QStringLiteral("GLS SK") << QStringLiteral("PPL SK");
    if (kraj == QLatin1String("CZ") || kraj == QLatin1String("*")) {
        if (!depoCP) poradi << QStringLiteral("DPD CZ") << QStringLiteral("WE|DO");
        poradi << QStringLiteral("POST CZ");
        if (!depoCP) poradi << QStringLiteral("PPL CZ") << QStringLiteral("GLS CZ") << QStringLiteral("123 KURYR") << QStringLiteral("GOPAY");
    }
    QStringList r;
    for (const QString& k : poradi)
        if (kody.contains(k)) r << k;
    return r;
}

// Two reads: the sale in S021 and then its first parcel by ID in S254. An unknown document returns
// before the second read with nalezen not set; a document without a parcel leaves ckod as it was
// created.
StavRozvozu NactiStavRozvozu(db::Transaction& tr, int64_t doklad)
{
    StavRozvozu s;
    db::Query q(tr, QStringLiteral("select A.BF, A.ZpusDopr, A.Zeme from S021 A where Doklad = :Doklad"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ExecQuery();
    if (q.Eof()) return s;
    s.nalezen = true;
    // BF '3' is the waiting state: ZmenDopravu and NastavFakturyDavky set it, and NoveStitky takes
    // sales in this state alone.
    s.ceka = q.field(0).AsString().trimmed() == QLatin1String("3");
    s.zpusDopr = q.field(1).AsString().trimmed();
    s.zeme = q.field(2).AsString().trimmed();
    q.Close();
    db::Query b(tr, QStringLiteral("select first 1 CKOD from S254 where DOKLAD = :DOKLAD order by ID"));
    b.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    b.ExecQuery();
    if (!b.Eof()) s.ckod = b.field(0).AsString().trimmed();
    return s;
}

// An empty carrier takes the sale out of the waiting state (BF '0'), any other puts it in (BF
// '3'), whatever BF held before. Carrier and state change in one statement, so NoveStitky never
// sees one without the other.
void ZmenDopravu(db::Transaction& tr, int64_t doklad, const QString& zpusDopr)
{
    db::Query q(tr, QStringLiteral("update S021 set\n  ZpusDopr = :ZpusDopr,\n  BH = 'A',\n  BF = :BF\n where DOKLAD = :DOKLAD"));
    q.ParamByName(QStringLiteral("ZpusDopr")).setString(zpusDopr);
    q.ParamByName(QStringLiteral("BF")).setString(zpusDopr.isEmpty() ? QStringLiteral("0") : QStringLiteral("3"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
}

// The next number itself is still free, hence the + 1: with a maximum of 500 and 491 next, 10
// numbers remain; with 501 next, none. A book without a row in H015, or a next number that is not
// positive, counts as nothing left.
ZbyvaCisel ZbyvaCiselRady(db::Transaction& tr, const Dopravce& d)
{
    auto zbyva = [&](int kod) -> int64_t {
        db::Query q(tr, QStringLiteral("select MAXCISLO from H015 where TYPKNIHY = 'RB' and KOD = :KOD"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        q.ExecQuery();
        if (q.Eof()) return 0;
        const int64_t max = q.field(0).AsInt64();
        q.Close();
        db::Query n(tr);
        const int64_t dalsi = DalsiCislo(kRada, kod, false, n);
        return dalsi > 0 ? max - dalsi + 1 : 0;
    };
    ZbyvaCisel z;
    z.b = zbyva(d.knihaB);
    // When both kinds draw from the same book there is one supply, already counted in z.b. The -1
    // says so, and must not be added up or taken for an exhausted book.
    z.d = d.knihaB == d.knihaD ? -1 : zbyva(d.knihaD);
    return z;
}

// Says how many pieces of this goods line may share a parcel. 1 gives each piece a parcel of its
// own, and 0 means no limit on pieces, in which case NoveStitky keeps the line's quantity together
// as a single piece. A carrier without a rule here gets its general maxPocet.
int LimitKusu(const QString& zpusDopr, const QString& nazev, int maxPocet)
{
    static const QStringList prislusenstvi = {P("TĚLÍSKO"), P("VENTIL"), P("PRACHOVKA"), P("DUŠE"),
                                              P("MATICE"),  P("ŠROUBY"), P("MONTÁŽ")};
    // The match is on the whole shortened name, not on its beginning: "ventil" is found in the
    // list, "VENTIL TR" is not and goes on to the size rules.
    const QString jmeno = nazev.toUpper().trimmed().left(20);
    if (prislusenstvi.contains(jmeno)) return 0;
    // The number after the first capital R is read, or the first two characters when there is no
    // R; the first three characters give the second number. "235/45 R17" yields r = 17 and t =
    // 235, so GLS CZ allows one piece (235 > 225), while PPL CZ keeps maxPocet because 235 is not
    // above 235.
    const int iR = nazev.indexOf(QLatin1Char('R'));
    const int r = iR < 0 ? cisloTextu(nazev.left(2)) : cisloTextu(nazev.mid(iR + 1, 2));
    const int t = cisloTextu(nazev.left(3));
    bool jeden = false;
    if (zpusDopr == QLatin1String("DPD CZ")) jeden = r > 17;
    else if (zpusDopr == QLatin1String("GLS CZ")) jeden = r > 17 || t > 225;
    else if (zpusDopr == QLatin1String("PPL CZ")) jeden = r > 17 || t > 235;
    else if (zpusDopr == QLatin1String("WE|DO")) jeden = r > 18;
    return jeden ? 1 : maxPocet;
}

namespace {

// Where a parcel goes: the delivery address, else the address, else the customer's.
struct AdresaStitku {
    QString n1, n2, ul, mi, ps;
};

// One piece of a sale's line into the work parcel `k`.
void vlozKusStitku(db::Query& ins, const db::Query& q, int64_t id, int64_t k, int64_t doklad, const QDateTime& datum,
                   const AdresaStitku& adr, Currency kus, const QString& nazev, Currency vaha, int pracoviste)
{
    // The query `q` must stand on the sale's line, because most columns are copied straight from
    // its current row. The caller passes what it has worked out itself: the numbers, the chosen
    // address, the piece and the weight.
    auto pole = [&](const char* jmeno) { return q.FieldByName(QString::fromLatin1(jmeno)).AsString().trimmed(); };
    ins.ParamByName(QStringLiteral("ID")).setInt64(id);
    // The parcel has no row of its own in S294: work rows of a workstation with the same CKOD
    // together are one parcel.
    ins.ParamByName(QStringLiteral("CKOD")).setString(QString::number(k));
    ins.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    ins.ParamByName(QStringLiteral("RADEK")).setInteger(q.FieldByName(QStringLiteral("RADEK")).AsInteger());
    ins.ParamByName(QStringLiteral("DATUM")).setDateTime(datum);
    ins.ParamByName(QStringLiteral("DRUH")).setString(pole("DRUH"));
    ins.ParamByName(QStringLiteral("FAKTURA")).setInt64(q.FieldByName(QStringLiteral("FAKTURA")).AsInt64());
    ins.ParamByName(QStringLiteral("NAZEVDO")).setString(pole("NAZEVDO"));
    ins.ParamByName(QStringLiteral("NAZEV1")).setString(adr.n1);
    ins.ParamByName(QStringLiteral("NAZEV2")).setString(adr.n2);
    ins.ParamByName(QStringLiteral("ULICE")).setString(adr.ul);
    ins.ParamByName(QStringLiteral("MISTO")).setString(adr.mi);
    ins.ParamByName(QStringLiteral("PSC")).setString(adr.ps);
    ins.ParamByName(QStringLiteral("TELEFON")).setString(pole("TEL1"));
    ins.ParamByName(QStringLiteral("KODOZ")).setInteger(q.FieldByName(QStringLiteral("KODOZ")).AsInteger());
    ins.ParamByName(QStringLiteral("MNOZ")).setCurrency(kus);
    ins.ParamByName(QStringLiteral("SKLAD")).setInteger(q.FieldByName(QStringLiteral("SKLAD")).AsInteger());
    ins.ParamByName(QStringLiteral("CISLO")).setString(pole("CISLO"));
    ins.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    ins.ParamByName(QStringLiteral("POPIS")).setString(pole("POPIS"));
    ins.ParamByName(QStringLiteral("EVCISLO")).setString(pole("POZNAMKA2"));
    ins.ParamByName(QStringLiteral("PCENAD")).setCurrency(q.FieldByName(QStringLiteral("PCENAD")).AsCurrency());
    // FAKTCELK is the total of the whole document and is repeated on every piece, so adding PKCD
    // up over the rows would count it several times.
    ins.ParamByName(QStringLiteral("PKCD")).setCurrency(q.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency());
    ins.ParamByName(QStringLiteral("VAHA")).setCurrency(vaha);
    ins.ParamByName(QStringLiteral("UZEL")).setInteger(pracoviste);
    ins.ExecQuery();
}

} // namespace

// `uzel` picks the sale lines by the node of their warehouse in SC04, while `pracoviste` owns the
// work rows written. The walk cuts the lines into pieces and fills parcels in order, opening a new
// one when the next piece would break the weight or piece limit. Returned are the number of rows
// written and warnings on post codes, which stop nothing.
Sestaveni NoveStitky(db::Transaction& tr, const QString& zpusDopr, int pracoviste, int uzel, const QDateTime& datum,
                     const QSet<QString>* oblast)
{
    const Dopravce d = NactiDopravce(tr, zpusDopr);
    Sestaveni s;
    // The conditions on C.SLOZ and D.Uzel drop rows where the left joins found nothing, so a sale
    // without a known payment form or a line without a known warehouse is not prepared. The order
    // by document is needed too: the loop recognises a new document just by its number changing.
    db::Query q(tr, QStringLiteral(
        "SELECT A.DOKLAD, A.FAKTURA, C.SLOZ AS DRUH, A.KODOZ, A.FAKTCELK,\n"
        "       A.NAZEVDO, A.NAZEV1, A.NAZEV2, A.ULICE, A.MISTO, A.PSC, A.ZEME, A.TEL1,\n"
        "       A.ADRNAZEV1, A.ADRNAZEV2, A.ADRULICE, A.ADRMISTO, A.ADRPSC,\n"
        "       A.DODNAZEV1, A.DODNAZEV2, A.DODULICE, A.DODMISTO, A.DODPSC,\n"
        "       B.RADEK, B.SKLAD, B.CISLO, B.NAZEV, B.POPIS, B.MNOZ, B.PCENAD, B.VAHA, B.Poznamka2\n"
        "  from S022 B join S021 A on A.DOKLAD = B.DOKLAD\n"
        "              left join HC07 C on C.FORMAUHR = A.FORMAUHR\n"
        "              left join SC04 D on D.Sklad = B.Sklad\n"
        " where (A.TYPDP = 'PR') and (A.BF = '3') and (C.SLOZ in ('B','D')) and (B.BS = 'N')\n"
        "   and (A.ZpusDopr = :ZpusDopr)\n"
        "   and (B.Druh <> '9')\n"
        "   and (B.Mnoz > 0)\n"
        "   and (D.Uzel = :Uzel)\n"
        " order by B.DOKLAD, B.RADEK"));
    q.ParamByName(QStringLiteral("ZpusDopr")).setString(zpusDopr);
    q.ParamByName(QStringLiteral("Uzel")).setInteger(uzel);

    // The row numbers below start from the same value at each run, so rows left from an earlier
    // preparation would meet the new ones. Other workstations' rows stay untouched.
    db::Query del(tr, QStringLiteral("delete from S294 where Uzel = :Uzel"));
    del.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
    del.ExecQuery();

    db::Query ins(tr, QStringLiteral(
        "insert into S294 ( ID, CKOD, DOKLAD, RADEK, DATUM, DRUH, FAKTURA, NAZEVDO, NAZEV1, NAZEV2, ULICE, MISTO, PSC,"
        " TELEFON, KODOZ, MNOZ, SKLAD, CISLO, NAZEV, POPIS, EVCISLO, PCENAD, PKCD, VAHA, UZEL)\n"
        "  values (:ID,:CKOD,:DOKLAD,:RADEK,:DATUM,:DRUH,:FAKTURA,:NAZEVDO,:NAZEV1,:NAZEV2,:ULICE,:MISTO,:PSC,"
        ":TELEFON,:KODOZ,:MNOZ,:SKLAD,:CISLO,:NAZEV,:POPIS,:EVCISLO,:PCENAD,:PKCD,:VAHA,:UZEL)"));
    // An installation without the post-code list checks nothing.
    bool kontrolaPsc = false;
    {
        db::Query c(tr, QStringLiteral("select count(*) from HS06"));
        c.ExecQuery();
        kontrolaPsc = c.field(0).AsInt64() > 0;
    }
    // Prepared once outside the loop and run again for each document whose post code is checked.
    db::Query psc(tr, QStringLiteral("select count(*) as Pocet from HS06 where PSC = :PSC"));

    // Numbers go up in tens: workstation 3 gets the IDs 3000010, 3000020 and so on, and the first
    // parcel is 1010. The gaps leave PresunObsahu room for split parcels such as 1011. Up to 99
    // 999 pieces stay within the workstation's own block of IDs.
    int64_t k = 1000, id = int64_t(pracoviste) * 1000000;
    Currency a;
    int n = 0;
    int64_t predchozi = -1;
    bool prvniFaktury = false;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        // the carrier's area by the post code the parcel goes to, compared in
        // memory: a list of thousands of codes is no part of the query
        if (oblast) {
            // Without `oblast` no row is filtered. The code is compared without blanks because
            // PscOblasti stores its codes that way. The test comes before the document change
            // below, so a sale outside the area uses up no parcel number.
            const bool dodaci = !q.FieldByName(QStringLiteral("DODNAZEV1")).AsString().trimmed().isEmpty();
            QString ps = q.FieldByName(dodaci ? QStringLiteral("DODPSC") : QStringLiteral("PSC")).AsString();
            ps.remove(QLatin1Char(' '));
            if (!oblast->contains(ps)) continue;
        }
        const int64_t doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        // Each document starts an empty parcel of its own, with weight and piece count back at
        // zero, so two sales never share a parcel even to the same address.
        if (doklad != predchozi) {
            k += 10;
            a = Currency();
            n = 0;
            predchozi = doklad;
            prvniFaktury = true;
        }
        auto pole = [&](const char* jmeno) { return q.FieldByName(QString::fromLatin1(jmeno)).AsString().trimmed(); };
        const QString nazev = pole("NAZEV");
        // The limit belongs to the line, while the count `n` runs over the whole parcel, earlier
        // lines of the same document included.
        const int limit = LimitKusu(zpusDopr, nazev, d.maxPocet);
        const Currency mnoz = q.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
        const Currency vaha = q.FieldByName(QStringLiteral("VAHA")).AsCurrency();
        QList<Currency> kusy;
        if (limit != 0) {
            // Integer division leaves whole pieces and drops a fraction: a quantity of 4.5 gives
            // four pieces of 1. The query lets through just quantities above zero.
            const int64_t celych = mnoz.raw() / Currency::Scale;
            for (int64_t i = 0; i < celych; ++i) kusy << Currency::fromInt(1);
        } else {
            // Accessories without a limit stay together with their full quantity, fractions
            // included, and count as one piece towards the limit of lines that follow.
            kusy << mnoz;
        }
        QString n1, n2, ul, mi, ps;
        // The name decides which address is used, and then all five fields come from that one set.
        // An empty street in the delivery address is therefore not filled from another address.
        if (!pole("DODNAZEV1").isEmpty()) {
            n1 = pole("DODNAZEV1"); n2 = pole("DODNAZEV2"); ul = pole("DODULICE"); mi = pole("DODMISTO"); ps = pole("DODPSC");
        } else if (!pole("ADRNAZEV1").isEmpty()) {
            n1 = pole("ADRNAZEV1"); n2 = pole("ADRNAZEV2"); ul = pole("ADRULICE"); mi = pole("ADRMISTO"); ps = pole("ADRPSC");
        } else {
            n1 = pole("NAZEV1"); n2 = pole("NAZEV2"); ul = pole("ULICE"); mi = pole("MISTO"); ps = pole("PSC");
        }
        for (const Currency& kus : kusy) {
            // The test is made before the piece is added. With a limit of 4 pieces, a maximum of
            // 31 and pieces of 10, three fit (30) and the fourth would make 40, so it opens the
            // next parcel. A single piece above the maximum still gets written, alone at the start
            // of a new number. The check for limit > 0 keeps a line without a limit from opening a
            // parcel on the count.
            if (a + vaha * kus > d.maxVaha || (limit > 0 && n >= limit)) {
                k += 10;
                a = Currency();
                n = 0;
            }
            a = a + vaha * kus;
            n += 1;
            id += 10;
            vlozKusStitku(ins, q, id, k, doklad, datum, {n1, n2, ul, mi, ps}, kus, nazev, vaha, pracoviste);
            ++s.radku;
            // The address is the same for the whole document, so its post code is checked once,
            // with the first piece written. Addresses in POLSKO and SLOVENSKO are not looked up.
            if (prvniFaktury) {
                prvniFaktury = false;
                const QString zeme = pole("ZEME").toUpper();
                if (kontrolaPsc && zeme != QLatin1String("POLSKO") && zeme != QLatin1String("SLOVENSKO")) {
                    psc.ParamByName(QStringLiteral("PSC")).setString(ps);
                    psc.ExecQuery();
                    const bool platne = psc.field(0).AsInt64() > 0;
                    psc.Close();
                    if (!platne)
                        s.varovani << P("POZOR ! Na faktuře %1 je neplatné PSČ (%2) !").arg(pole("FAKTURA"), ps);
                }
            }
        }
    }
    return s;
}

// The lines must go first, because their code is looked up in the parcel's row, which the second
// delete removes. They stay when another parcel in S254 carries the same code. An unknown ID
// deletes nothing and raises nothing.
void VymazBalik(db::Transaction& tr, int64_t id)
{
    // The lines go with their parcel: a code of a deleted parcel may be given again.
    db::Query l(tr, QStringLiteral("delete from S255 where CKOD = (select CKOD from S254 where ID = :ID)\n"
                                   "   and not exists (select 1 from S254 B where B.CKOD = S255.CKOD and B.ID <> :ID)"));
    l.ParamByName(QStringLiteral("ID")).setInt64(id);
    l.ExecQuery();
    db::Query q(tr, QStringLiteral("delete from S254 where ID = :ID"));
    q.ParamByName(QStringLiteral("ID")).setInt64(id);
    q.ExecQuery();
}

// Unlike VymazBalik this keeps the row and its code and marks it with DRUH '-', which
// PoctyOtevrenych and NactiDavky leave out. The lines in S255 are not touched. Returned is the
// invoice number the parcel was written with.
int64_t ZrusBalik(db::Transaction& tr, int64_t id)
{
    // "with lock" holds the row until the transaction ends, so nobody can print or cancel the
    // parcel between the checks below and the update.
    db::Query z(tr, QStringLiteral("select DRUH, DATTISKPS, FAKTURA from S254 where ID = :ID with lock"));
    z.ParamByName(QStringLiteral("ID")).setInt64(id);
    z.ExecQuery();
    if (z.Eof()) throw TOdmitnutiUkonu(P("Balík nenalezen !"), false);
    if (z.field(0).AsString().trimmed() == QLatin1String("-")) throw TOdmitnutiUkonu(P("Balík už je zrušen !"), false);
    // A print time means the parcel already stands on a printed list. NastavDatumTisku called with
    // an invalid time clears it, after which this check lets the parcel through.
    if (!z.field(1).isNull()) throw TOdmitnutiUkonu(P("Balík už byl vytištěn v průvodním seznamu !"), false);
    const int64_t faktura = z.field(2).AsInt64();
    z.Close();
    db::Query q(tr, QStringLiteral("update S254 set DRUH = '-', NAZEVDO = :NAZEVDO, ULICE = '', MISTO = '' where ID = :ID"));
    q.ParamByName(QStringLiteral("NAZEVDO")).setString(P("* ZRUŠENO *"));
    q.ParamByName(QStringLiteral("ID")).setInt64(id);
    q.ExecQuery();
    return faktura;
}

// Counts per carrier the parcels since the start of day `od` that are neither printed nor
// cancelled. All carrier names starting with POST are added up under the one key "POST CZ", so
// look that key up for any of them.
QMap<QString, int> PoctyOtevrenych(db::Transaction& tr, const QDate& od, int uzel)
{
    QMap<QString, int> r;
    // The text from filtrMista is appended inside the where clause, so it has to stay between the
    // last condition and "group by". Grouping by position 1 uses the merged carrier name and not
    // the raw column.
    db::Query q(tr, QStringLiteral("select case when substring(ZpusDopr from 1 for 4) = 'POST' then 'POST CZ' else ZpusDopr end ZpusDopr,"
                                   " count(*) as Pocet\n  from S254\n where Datum >= :Datum\n   and DatTiskPS is null\n   and Druh <> '-'\n")
                        + filtrMista(uzel) + QStringLiteral("\n group by 1"));
    q.ParamByName(QStringLiteral("Datum")).setDateTime(QDateTime(od, QTime(0, 0)));
    for (q.ExecQuery(); !q.Eof(); q.Next()) r.insert(q.field(0).AsString().trimmed(), q.field(1).AsInteger());
    return r;
}

// A closing has no record of its own: parcels that share the same DATTISKPS are one closing.
// Parcels printed together must therefore be given the same time, or they show up here as several.
// The list covers the last 30 days, newest first.
QList<UzaverkaArchivu> NactiArchivPS(db::Transaction& tr, const QString& druh)
{
    QList<UzaverkaArchivu> r;
    db::Query q(tr, QStringLiteral("SELECT DATTISKPS, MIN(CKOD) AS CKODMIN, MAX(CKOD) AS CKODMAX FROM S254\n"
                                   "  WHERE (DRUH = :DRUH) AND (DATTISKPS IS NOT NULL) AND (DATTISKPS > CURRENT_DATE - 30)\n"
                                   "  GROUP BY DATTISKPS\n  ORDER BY DATTISKPS DESCENDING"));
    q.ParamByName(QStringLiteral("DRUH")).setString(druh);
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r << UzaverkaArchivu{q.field(0).AsDateTime(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed()};
    return r;
}

// A batch is likewise worked out from the parcels: those of the same time, carrier and kind.
// Cancelled ones are left out, so they neither raise the count nor widen the code range that
// DokladyDavky and NastavFakturyDavky later select by.
QList<Davka> NactiDavky(db::Transaction& tr)
{
    QList<Davka> r;
    db::Query q(tr, QStringLiteral("select DATUM,ZPUSDOPR,DRUH,COUNT(*) AS POCET,MIN(CKOD) AS CKOD1, MAX(CKOD) AS CKOD2 FROM S254\n"
                                   " where (DATUM > (CURRENT_DATE - 20)) AND (DRUH <> '-')\n"
                                   " group by DATUM,ZpusDopr,DRUH\n order by DATUM desc, ZpusDopr, DRUH"));
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r << Davka{q.FieldByName(QStringLiteral("DATUM")).AsDateTime(), q.FieldByName(QStringLiteral("ZPUSDOPR")).AsString().trimmed(),
                   q.FieldByName(QStringLiteral("DRUH")).AsString().trimmed(), q.FieldByName(QStringLiteral("POCET")).AsInteger(),
                   q.FieldByName(QStringLiteral("CKOD1")).AsString().trimmed(), q.FieldByName(QStringLiteral("CKOD2")).AsString().trimmed()};
    return r;
}

// The batch is found again by carrier and code range, both ends included; its time and kind are
// not tested. A parcel without a sale document has 0 in Doklad and is skipped, and a document with
// several parcels is listed once.
QList<int64_t> DokladyDavky(db::Transaction& tr, const Davka& d)
{
    QList<int64_t> doklady;
    db::Query q(tr, QStringLiteral("select distinct Doklad\n   from S254\n  where (ZpusDopr = :ZpusDopr)\n"
                                   "    and (CKOD >= :CKOD1) and (CKOD <= :CKOD2) and (Doklad > 0)\n  order by Doklad"));
    q.ParamByName(QStringLiteral("ZpusDopr")).setString(d.zpusDopr);
    q.ParamByName(QStringLiteral("CKOD1")).setString(d.ckod1);
    q.ParamByName(QStringLiteral("CKOD2")).setString(d.ckod2);
    for (q.ExecQuery(); !q.Eof(); q.Next()) doklady << q.field(0).AsInt64();
    return doklady;
}

// Puts the sales of a batch back to waiting, so that NoveStitky can prepare them again. The
// returned count is that of the batch's distinct invoices, including those whose sales were
// waiting already, and so can be higher than the number of changed documents.
int NastavFakturyDavky(db::Transaction& tr, const Davka& d)
{
    // The same selection is used by the count, the change rows and the update, so that all three
    // speak of the same invoices. `navaz` supplies its four parameters for each of them.
    const QString vyber = QStringLiteral("select distinct Faktura from S254\n  where CKod >= :CKod1 and CKod <= :CKod2\n"
                                         "  and ZpusDopr = :ZpusDopr\n  and Druh = :Druh and Faktura > 0");
    auto navaz = [&d](db::Query& q) {
        q.ParamByName(QStringLiteral("CKod1")).setString(d.ckod1);
        q.ParamByName(QStringLiteral("CKod2")).setString(d.ckod2);
        q.ParamByName(QStringLiteral("ZpusDopr")).setString(d.zpusDopr);
        q.ParamByName(QStringLiteral("Druh")).setString(d.druh);
    };
    int pocet = 0;
    db::Query f(tr, vyber);
    navaz(f);
    for (f.ExecQuery(); !f.Eof(); f.Next()) ++pocet;
    f.Close();
    // the change rows first: they name the documents that are not waiting yet
    db::Query h(tr, QStringLiteral("insert into HP11 (Tabulka,TypZM,IDkod1)\n select 'S021','B',DOKLAD from S021\n"
                                   " where (Faktura in (") + vyber + QStringLiteral(")) and (BF <> '3')"));
    navaz(h);
    h.ExecQuery();
    // The condition on BF has to match that of the insert above, so each document changed gets its
    // row in HP11. Were the update run first, the insert would find no document left with another
    // state.
    db::Query u(tr, QStringLiteral("update S021 set\n  BH = 'A',\n  BF = '3'\n where (Faktura in (") + vyber +
                        QStringLiteral("))\n    and (BF <> '3')"));
    navaz(u);
    u.ExecQuery();
    return pocet;
}

// All checks come before the update, so a refused correction leaves the parcel as it was. The
// texts are trimmed and silently cut to the lengths given below.
void OpravBalik(db::Transaction& tr, int64_t id, const AdresaBaliku& a)
{
    QString psc = a.psc.trimmed();
    // Czech and Slovak post codes have five digits; other countries' their own form
    db::Query z(tr, QStringLiteral("select KODZEME from S254 where ID = :ID"));
    z.ParamByName(QStringLiteral("ID")).setInt64(id);
    z.ExecQuery();
    if (z.Eof()) throw TOdmitnutiUkonu(P("Balík nenalezen !"), false);
    const QString zeme = z.FieldByName(QStringLiteral("KODZEME")).AsString().trimmed().toUpper();
    z.Close();
    // Blanks are removed for the check alone: "110 00" passes as five digits and is stored with
    // its blank.
    const QString cislice = QString(psc).remove(QLatin1Char(' '));
    bool cislo = cislice.size() == 5;
    for (const QChar c : cislice) cislo = cislo && c.isDigit();
    // A parcel without a country code is judged by the Czech and Slovak rule. For other countries
    // the code just must not be empty.
    if (zeme.isEmpty() || zeme == QLatin1String("CZ") || zeme == QLatin1String("SK")) {
        if (!cislo) throw TOdmitnutiUkonu(P("Chybně zadané PSČ (%1) !").arg(psc.left(12)), false);
    } else if (psc.isEmpty()) {
        throw TOdmitnutiUkonu(P("Chybně zadané PSČ () !"), false);
    }
    db::Query q(tr, QStringLiteral("update S254 set NAZEV1 = :NAZEV1, NAZEV2 = :NAZEV2, ULICE = :ULICE, PSC = :PSC,\n"
                                   "  MISTO = :MISTO, TELEFON = :TELEFON where ID = :ID"));
    q.ParamByName(QStringLiteral("NAZEV1")).setString(a.nazev1.trimmed().left(40));
    q.ParamByName(QStringLiteral("NAZEV2")).setString(a.nazev2.trimmed().left(40));
    q.ParamByName(QStringLiteral("ULICE")).setString(a.ulice.trimmed().left(40));
    q.ParamByName(QStringLiteral("PSC")).setString(psc.left(10));
    q.ParamByName(QStringLiteral("MISTO")).setString(a.misto.trimmed().left(40));
    q.ParamByName(QStringLiteral("TELEFON")).setString(a.telefon.trimmed().left(20));
    q.ParamByName(QStringLiteral("ID")).setInt64(id);
    q.ExecQuery();
}

// Accepts a decimal comma as well as a point: "12,5" becomes 12.5. Zero is a valid weight; a
// negative one, 100000 or more, or a text that Currency cannot parse gives nullopt, so the caller
// must tell "no weight" from 0.
std::optional<Currency> VahaZTextu(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<Currency> v = Currency::parse(t);
    if (!v || *v < Currency() || *v >= Currency::fromInt(100000)) return std::nullopt;
    return v;
}

// The value is the weight of one unit, as NoveStitky multiplies it by the quantity. Changing it
// here does not divide the parcels anew, and the ID has to be looked up together with the
// workstation.
void NastavVahu(db::Transaction& tr, int pracoviste, int64_t id, Currency vaha)
{
    db::Query q(tr, QStringLiteral("update S294 set VAHA = :VAHA where ID = :ID and Uzel = :Uzel"));
    q.ParamByName(QStringLiteral("VAHA")).setCurrency(vaha);
    q.ParamByName(QStringLiteral("ID")).setInt64(id);
    q.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
    q.ExecQuery();
}

// Removes just the work rows of this workstation; parcels already written to S254 stay.
void VymazPracovni(db::Transaction& tr, int pracoviste)
{
    db::Query q(tr, QStringLiteral("delete from S294 where Uzel = :Uzel"));
    q.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
    q.ExecQuery();
}

namespace {

// Shared by BalikyZFaktur and PridejBalikBezFaktury, each of which binds all the parameters.
// NoveStitky has its own statement with the same columns, so a new column has to be added in both
// texts and in all three places that bind them.
const char* const kVlozPracovni =
    "insert into S294 ( ID, CKOD, DOKLAD, RADEK, DATUM, DRUH, FAKTURA, NAZEVDO, NAZEV1, NAZEV2, ULICE, MISTO, PSC,"
    " TELEFON, KODOZ, MNOZ, SKLAD, CISLO, NAZEV, POPIS, EVCISLO, PCENAD, PKCD, VAHA, UZEL)\n"
    "  values (:ID,:CKOD,:DOKLAD,:RADEK,:DATUM,:DRUH,:FAKTURA,:NAZEVDO,:NAZEV1,:NAZEV2,:ULICE,:MISTO,:PSC,"
    ":TELEFON,:KODOZ,:MNOZ,:SKLAD,:CISLO,:NAZEV,:POPIS,:EVCISLO,:PCENAD,:PKCD,:VAHA,:UZEL)";

} // namespace

// Keeps the order of the keys and drops silently what is not a positive whole number: " 123 "
// gives 123, while "12a", "0" and "-5" are left out. Duplicates stay, and BalikyZFaktur would then
// write that invoice's rows twice.
QList<int64_t> CislaFaktur(const QStringList& klice)
{
    QList<int64_t> f;
    for (const QString& k : klice) {
        bool ok = false;
        const int64_t c = k.trimmed().toLongLong(&ok);
        if (ok && c > 0) f << c;
    }
    return f;
}

// Each line of an invoice becomes one work parcel of its own, whatever its quantity; no weight or
// piece limit is applied as in NoveStitky. Returned is the number of rows written, 0 when no
// invoice has a usable line.
int BalikyZFaktur(db::Transaction& tr, const QList<int64_t>& faktury, int pracoviste, const QDateTime& datum)
{
    VymazPracovni(tr, pracoviste);
    // H023.* already brings a NAZEV of the invoice, so the line's name is read under NAZEVPOL;
    // without the alias the customer's name and the goods' name could not be told apart by
    // FieldByName.
    db::Query q(tr, QStringLiteral(
        "SELECT H023.*, H024.CISLO, H024.NAZEV as NAZEVPOL, H024.POPIS, H024.MNOZ as MNOZPOL, H024.PCENAD as PCENAPOL,\n"
        "       C.SLOZ\n"
        "  FROM H024 LEFT OUTER JOIN H023 ON H023.FAKTURA = H024.FAKTURA\n"
        "       LEFT JOIN HC07 C ON C.FORMAUHR = H023.FORMAUHR\n"
        " WHERE H024.FAKTURA = :FAKTURA\n"
        "   AND coalesce(H024.DRUH, '') <> '9'\n"
        " ORDER BY H024.RADEK"));
    db::Query ins(tr, QString::fromLatin1(kVlozPracovni));
    int n = 0;
    for (const int64_t faktura : faktury) {
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            auto pole = [&](const char* jmeno) { return q.FieldByName(QString::fromLatin1(jmeno)).AsString().trimmed(); };
            ++n;
            // the delivery address, else the postal one, else the invoice's own
            const char* pred = !pole("DODNAZEV1").isEmpty() ? "DOD" : !pole("ADRNAZEV1").isEmpty() ? "ADR" : "";
            // The prefix picks the set of columns: with "DOD", adresa("ULICE") reads DODULICE, and
            // with an empty prefix it reads ULICE. As it is chosen once per row, the fields of two
            // addresses never mix.
            auto adresa = [&](const char* jmeno) { return pole((QByteArray(pred) + jmeno).constData()); };
            const Currency celkem = q.FieldByName(QStringLiteral("KCCELC")).AsCurrency();
            const Currency mnoz = q.FieldByName(QStringLiteral("MNOZPOL")).AsCurrency();
            // `n` runs on through all the invoices, so numbers do not repeat: for workstation 3
            // the second row gets ID 3000020 and parcel 1020.
            ins.ParamByName(QStringLiteral("ID")).setInt64(int64_t(pracoviste) * 1000000 + 10 * n);
            ins.ParamByName(QStringLiteral("CKOD")).setString(QString::number(1000 + 10 * n));
            ins.ParamByName(QStringLiteral("DOKLAD")).setInt64(q.FieldByName(QStringLiteral("DOKLAD")).AsInt64());
            ins.ParamByName(QStringLiteral("RADEK")).setInteger(1);
            ins.ParamByName(QStringLiteral("DATUM")).setDateTime(datum);
            // cash on delivery only for a payment form that means it; a rounding
            // line (kind 9) carries nothing and is no parcel
            ins.ParamByName(QStringLiteral("DRUH")).setString(pole("SLOZ") == QLatin1String("D") ? QStringLiteral("D")
                                                                                                  : QStringLiteral("B"));
            ins.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
            ins.ParamByName(QStringLiteral("NAZEVDO")).setString(pole("NAZEV").left(40));
            ins.ParamByName(QStringLiteral("NAZEV1")).setString(adresa("NAZEV1").left(40));
            ins.ParamByName(QStringLiteral("NAZEV2")).setString(adresa("NAZEV2").left(40));
            ins.ParamByName(QStringLiteral("ULICE")).setString(adresa("ULICE").left(40));
            ins.ParamByName(QStringLiteral("MISTO")).setString(adresa("MISTO").left(40));
            ins.ParamByName(QStringLiteral("PSC")).setString(adresa("PSC").left(10));
            ins.ParamByName(QStringLiteral("TELEFON")).setString(pole("TEL1").left(20));
            ins.ParamByName(QStringLiteral("KODOZ")).setInteger(q.FieldByName(QStringLiteral("KODOZ")).AsInteger());
            // The quantity is cut to whole units, so 2.5 is written as 2.
            ins.ParamByName(QStringLiteral("MNOZ")).setCurrency(Currency::fromInt(mnoz.raw() / Currency::Scale));
            // Every row gets the same warehouse, so the warehouse check of PresunObsahu never
            // keeps rows prepared here from being joined.
            ins.ParamByName(QStringLiteral("SKLAD")).setInteger(1);
            ins.ParamByName(QStringLiteral("CISLO")).setString(pole("CISLO").left(15));
            ins.ParamByName(QStringLiteral("NAZEV")).setString(pole("NAZEVPOL").left(40));
            ins.ParamByName(QStringLiteral("POPIS")).setString(pole("POPIS").left(40));
            ins.ParamByName(QStringLiteral("EVCISLO")).setString(QString());
            // the line's own unit price with VAT; the invoice total is the parcel's cash on delivery
            ins.ParamByName(QStringLiteral("PCENAD")).setCurrency(q.FieldByName(QStringLiteral("PCENAPOL")).AsCurrency());
            // The invoice total is written on each of its rows, so it must not be added up over
            // them.
            ins.ParamByName(QStringLiteral("PKCD")).setCurrency(celkem);
            // Invoice lines bring no weight; it stays zero until NastavVahu enters one.
            ins.ParamByName(QStringLiteral("VAHA")).setCurrency(Currency());
            ins.ParamByName(QStringLiteral("UZEL")).setInteger(pracoviste);
            ins.ExecQuery();
        }
        // The same prepared query serves the next invoice, so its result is closed before new
        // parameters are bound.
        q.Close();
    }
    return n;
}

// Gives the recipient's details for a parcel typed in by hand, or nullopt when the company number
// is unknown.
std::optional<FirmaBaliku> NactiFirmuBaliku(db::Transaction& tr, int cislo)
{
    db::Query q(tr, QStringLiteral("select * from H031 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    auto pole = [&](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsString().trimmed(); };
    // A filled postal name switches all address fields to the ADR columns; the identification
    // numbers and the phone come from the company's own columns in either case.
    const QString pred = pole("ADRNAZEV1").isEmpty() ? QString() : QStringLiteral("ADR");
    auto adresa = [&](const char* n) { return pole((pred.toLatin1() + n).constData()); };
    FirmaBaliku f;
    f.cislo = cislo;
    f.nazev1 = adresa("NAZEV1");
    f.nazev2 = adresa("NAZEV2");
    f.ulice = adresa("ULICE");
    f.misto = adresa("MISTO");
    f.psc = adresa("PSC");
    f.ico = pole("ICO");
    f.dic = pole("DIC");
    f.telefon = pole("TELEFON1");
    return f;
}

// Just contacts with CKP above 99 are taken. Whoever runs the text must bind CISLO, and the column
// names are read by DodaciKontakty, so the two change together.
QString DotazDodacichKontaktu()
{
    return QStringLiteral("SELECT CKP,JMENO,TELEFON,MISTO,ULICE,PSC FROM H033 WHERE CISLO = :CISLO AND CKP > 99 ORDER BY JMENO,MISTO");
}

QList<KontaktBaliku> DodaciKontakty(db::Transaction& tr, int cislo)
{
    QList<KontaktBaliku> r;
    db::Query q(tr, DotazDodacichKontaktu());
    q.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        auto pole = [&](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsString().trimmed(); };
        // The values are matched to the fields of KontaktBaliku by position. The phone stands last
        // here, although the query selects it third.
        r.append({q.FieldByName(QStringLiteral("CKP")).AsInteger(), pole("JMENO"), pole("ULICE"), pole("MISTO"), pole("PSC"),
                  pole("TELEFON")});
    }
    return r;
}

// Adds one work row to those the workstation already has, after all the checks, so a refusal
// writes nothing. A price above zero makes it a cash on delivery parcel; zero is allowed and a
// negative price is refused.
void PridejBalikBezFaktury(db::Transaction& tr, int pracoviste, const BalikBezFaktury& b, int radek, const QDateTime& cas)
{
    // a phone of blanks is a phone: only an empty one is missing
    if (b.nazev1.trimmed().isEmpty() || b.misto.trimmed().isEmpty() || b.psc.trimmed().isEmpty() || b.telefon.isEmpty())
        throw TOdmitnutiUkonu(QStringLiteral("Neúplné zadání - adresa a telefon musí být vyplněné !"), false);
    if (b.pcenaD < Currency())
        throw TOdmitnutiUkonu(QStringLiteral("Chybně zadaná cena (%1) !").arg(b.pcenaD.toString()), false);
    {
        // the post code of a Czech or Slovak address: five digits, blanks aside
        QString psc = b.psc;
        // Blanks are dropped in a copy just for the check, so "602 00" passes; the row below keeps
        // the code as typed, cut to 10 characters.
        psc.remove(QLatin1Char(' '));
        bool cislo = psc.size() == 5;
        for (const QChar c : psc) cislo = cislo && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!cislo) throw TOdmitnutiUkonu(QStringLiteral("Chybně zadané PSČ (%1) !").arg(b.psc.trimmed().left(12)), false);
    }
    // The key is the workstation's with its rows (the table's key is the
    // workstation and the row), so two workstations adding at once never meet.
    int64_t maxId = 0, maxKod = 0;
    {
        // The codes are turned into numbers before they are compared, because as texts "990" would
        // rank above "1010". With 1020 as the highest, the new parcel gets 1025; when the
        // workstation has no rows, both numbers start at 5.
        db::Query m(tr, QStringLiteral("select ID, CKOD from S294 where Uzel = :Uzel"));
        m.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
        for (m.ExecQuery(); !m.Eof(); m.Next()) {
            maxId = std::max(maxId, m.FieldByName(QStringLiteral("ID")).AsInt64());
            maxKod = std::max<int64_t>(maxKod, m.FieldByName(QStringLiteral("CKOD")).AsString().trimmed().toLongLong());
        }
    }
    bool ok = false;
    int64_t faktura = (QStringLiteral("99") + cas.time().toString(QStringLiteral("HHmmss"))).toLongLong(&ok);
    if (!ok) faktura = 99000001;
    db::Query ins(tr, QString::fromLatin1(kVlozPracovni));
    ins.ParamByName(QStringLiteral("ID")).setInt64(maxId + 5);
    ins.ParamByName(QStringLiteral("CKOD")).setString(QString::number(maxKod + 5));
    // Zero says there is no sale document; DokladyDavky passes over parcels that have it.
    ins.ParamByName(QStringLiteral("DOKLAD")).setInt64(0);
    ins.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
    ins.ParamByName(QStringLiteral("DATUM")).setDateTime(cas);
    ins.ParamByName(QStringLiteral("DRUH")).setString(b.pcenaD > Currency() ? QStringLiteral("D") : QStringLiteral("B"));
    ins.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    ins.ParamByName(QStringLiteral("NAZEVDO")).setString(b.nazevDO.left(40));
    ins.ParamByName(QStringLiteral("NAZEV1")).setString(b.nazev1.left(40));
    ins.ParamByName(QStringLiteral("NAZEV2")).setString(b.nazev2.left(40));
    ins.ParamByName(QStringLiteral("ULICE")).setString(b.ulice.left(40));
    ins.ParamByName(QStringLiteral("MISTO")).setString(b.misto.left(40));
    ins.ParamByName(QStringLiteral("PSC")).setString(b.psc.left(10));
    ins.ParamByName(QStringLiteral("TELEFON")).setString(b.telefon.left(20));
    ins.ParamByName(QStringLiteral("KODOZ")).setInteger(0);
    ins.ParamByName(QStringLiteral("MNOZ")).setCurrency(Currency::fromInt(1));
    ins.ParamByName(QStringLiteral("SKLAD")).setInteger(0);
    ins.ParamByName(QStringLiteral("CISLO")).setString(QString());
    ins.ParamByName(QStringLiteral("NAZEV")).setString(QStringLiteral("OSTATNÍ"));
    ins.ParamByName(QStringLiteral("POPIS")).setString(QStringLiteral("bez faktury"));
    ins.ParamByName(QStringLiteral("EVCISLO")).setString(b.evCislo.trimmed().left(20));
    ins.ParamByName(QStringLiteral("PCENAD")).setCurrency(b.pcenaD);
    // The entered price serves both as the unit price and as the amount to collect.
    ins.ParamByName(QStringLiteral("PKCD")).setCurrency(b.pcenaD);
    ins.ParamByName(QStringLiteral("VAHA")).setCurrency(Currency());
    ins.ParamByName(QStringLiteral("UZEL")).setInteger(pracoviste);
    ins.ExecQuery();
}

namespace {

// Takes a query with its parameters already bound, reads all parcels from it and closes it. A
// second pass then completes each parcel with the company number, the depots and the goods lines.
// The four lookups are prepared once and closed after each parcel, ready for the next values.
QList<BalikStitku> nactiBaliky(db::Transaction& tr, db::Query& q)
{
    QList<BalikStitku> r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        auto pole = [&](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsString().trimmed(); };
        BalikStitku b;
        b.ckod = pole("CKOD");
        b.nazevDO = pole("NAZEVDO");
        b.nazev1 = pole("NAZEV1");
        b.nazev2 = pole("NAZEV2");
        b.ulice = pole("ULICE");
        b.misto = pole("MISTO");
        b.psc = pole("PSC");
        b.telefon = pole("TELEFON");
        b.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        b.typ = pole("TYP");
        b.druh = pole("DRUH");
        b.poradiBal = q.FieldByName(QStringLiteral("PORADIBAL")).AsInteger();
        b.pocetBal = q.FieldByName(QStringLiteral("POCETBAL")).AsInteger();
        b.pkcd = q.FieldByName(QStringLiteral("PKCD")).AsCurrency();
        b.sortCode = pole("SORTCODE");
        b.vahaCelk = q.FieldByName(QStringLiteral("VAHACELK")).AsCurrency();
        b.datum = q.FieldByName(QStringLiteral("DATUM")).AsDateTime().date();
        r << b;
    }
    q.Close();
    db::Query l(tr, QStringLiteral("select NAZEV, POPIS, MNOZ, SKLAD from S255 where CKOD = :CKOD order by ID"));
    // max() returns exactly one row even when the invoice appears several times or not at all.
    db::Query ico(tr, QStringLiteral("select max(ICO) from H023 where FAKTURA = :FAKTURA"));
    db::Query depo(tr, QStringLiteral("select DEPO, DRIVER from SC16 where PSC = :PSC"));
    // SC17 holds ranges of post codes. The one wanted value is bound under two names, once against
    // the start and once against the end, so a range from 11000 to 11999 is found for 11050. Just
    // the first range found is used.
    db::Query smer(tr, QStringLiteral("select D_DEPOT, D_SORT from SC17 where ZEME = 'CZ' and PSC1 <= :PSCA and PSC2 >= :PSCB"));
    for (BalikStitku& b : r) {
        ico.ParamByName(QStringLiteral("FAKTURA")).setInt64(b.faktura);
        ico.ExecQuery();
        if (!ico.Eof()) b.ico = ico.field(0).AsString().trimmed();
        ico.Close();
        // This lookup takes the code as the parcel has it, while the range lookup below uses one
        // without blanks. A code that is not found leaves the depot fields unset and raises
        // nothing.
        depo.ParamByName(QStringLiteral("PSC")).setString(b.psc.left(10));
        depo.ExecQuery();
        if (!depo.Eof()) {
            b.depo = depo.field(0).AsString().trimmed();
            b.ridic = depo.field(1).AsString().trimmed();
        }
        depo.Close();
        const QString pscSmer = b.psc.trimmed().remove(QLatin1Char(' ')).left(10);
        smer.ParamByName(QStringLiteral("PSCA")).setString(pscSmer);
        smer.ParamByName(QStringLiteral("PSCB")).setString(pscSmer);
        smer.ExecQuery();
        if (!smer.Eof()) {
            b.depoDPD = smer.field(0).AsString().trimmed();
            b.sortDPD = smer.field(1).AsString().trimmed();
        }
        smer.Close();
        // The lines hang on the parcel by its code and not by an ID, which is why VymazBalik must
        // not leave lines behind under a code that may be given again.
        l.ParamByName(QStringLiteral("CKOD")).setString(b.ckod);
        for (l.ExecQuery(); !l.Eof(); l.Next()) {
            RadekStitku x;
            x.nazev = l.field(0).AsString().trimmed();
            x.popisPolozky = l.field(1).AsString().trimmed();
            // The label text joins name and description and is cut to 35 characters; the two full
            // texts stay beside it in nazev and popisPolozky.
            x.popis = (x.nazev + QLatin1Char(' ') + x.popisPolozky).left(35);
            x.mnoz = l.field(2).AsCurrency();
            x.sklad = l.field(3).AsInteger();
            b.radky << x;
        }
        l.Close();
    }
    return r;
}

} // namespace

// Takes two code ranges at once, both ends included, so labels from two number series can be
// printed in one run. A parcel lying in both ranges comes once, and a range whose start is above
// its end selects nothing.
QList<BalikStitku> NactiBalikyStitku(db::Transaction& tr, const QString& zpusDopr, const QString& c1, const QString& c2,
                                     const QString& c3, const QString& c4)
{
    db::Query q(tr, QStringLiteral("select A.* from S254 A\n"
                                   " where (((A.CKOD >= :CKOD1) AND (A.CKOD <= :CKOD2)) or\n"
                                   "        ((A.CKOD >= :CKOD3) AND (A.CKOD <= :CKOD4)))\n"
                                   "   and (A.ZpusDopr = :ZpusDopr)\n"
                                   " order by A.CKod"));
    q.ParamByName(QStringLiteral("CKOD1")).setString(c1);
    q.ParamByName(QStringLiteral("CKOD2")).setString(c2);
    q.ParamByName(QStringLiteral("CKOD3")).setString(c3);
    q.ParamByName(QStringLiteral("CKOD4")).setString(c4);
    q.ParamByName(QStringLiteral("ZpusDopr")).setString(zpusDopr);
    return nactiBaliky(tr, q);
}

// The time is compared for equality, so `datum` must be exactly the one the parcels were written
// with, not just the same day.
QList<BalikStitku> NactiBalikyZapisu(db::Transaction& tr, const QString& zpusDopr, const QDateTime& datum)
{
    db::Query q(tr, QStringLiteral("select A.* from S254 A\n where (A.ZpusDopr = :ZpusDopr) and (A.DATUM = :DATUM)\n order by A.CKod"));
    q.ParamByName(QStringLiteral("ZpusDopr")).setString(zpusDopr);
    q.ParamByName(QStringLiteral("DATUM")).setDateTime(datum);
    return nactiBaliky(tr, q);
}

// The code is what stands before the first semicolon of each line, without blanks, tabs or
// carriage returns: "110 00;Praha" gives 11000. Empty lines are skipped and repeated codes fall
// together. NoveStitky strips blanks from its codes in the same way before it looks here.
QSet<QString> PscOblasti(const QString& text)
{
    QSet<QString> r;
    for (const QString& radek : text.split(QLatin1Char('\n'))) {
        QString p = radek.section(QLatin1Char(';'), 0, 0);
        p.remove(QLatin1Char(' '));
        p.remove(QLatin1Char('\t'));
        p.remove(QLatin1Char('\r'));
        if (!p.isEmpty()) r.insert(p);
    }
    return r;
}

// Like NactiBalikyZapisu it needs the exact time of the write. For the post the stored code is not
// yet the full number, so PodaciCisloPosta puts it together from the parcel's type and code; other
// carriers' codes are returned as stored.
QStringList KodyZapisu(db::Transaction& tr, const QString& zpusDopr, const QDateTime& datum)
{
    QStringList r;
    db::Query q(tr, QStringLiteral("select CKOD, TYP from S254\n where (ZpusDopr = :ZpusDopr) and (DATUM = :DATUM)\n order by CKod"));
    q.ParamByName(QStringLiteral("ZpusDopr")).setString(zpusDopr);
    q.ParamByName(QStringLiteral("DATUM")).setDateTime(datum);
    const bool posta = jePosta(zpusDopr);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString ckod = q.FieldByName(QStringLiteral("CKOD")).AsString().trimmed();
        r << (posta ? PodaciCisloPosta(q.FieldByName(QStringLiteral("TYP")).AsString(), ckod) : ckod);
    }
    return r;
}

// Ordering by code and then by ID keeps the rows of one parcel next to each other, in the order
// they were numbered.
QList<RadekPrace> NactiPracovni(db::Transaction& tr, int pracoviste)
{
    QList<RadekPrace> r;
    db::Query q(tr, QStringLiteral("select * from S294 where Uzel = :Uzel order by CKOD, ID"));
    q.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        RadekPrace x;
        x.id = q.FieldByName(QStringLiteral("ID")).AsInt64();
        x.ckod = q.FieldByName(QStringLiteral("CKOD")).AsString().trimmed();
        x.doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        x.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        x.druh = q.FieldByName(QStringLiteral("DRUH")).AsString().trimmed();
        x.cislo = q.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
        x.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
        x.mnoz = q.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
        x.vaha = q.FieldByName(QStringLiteral("VAHA")).AsCurrency();
        x.pcenaD = q.FieldByName(QStringLiteral("PCENAD")).AsCurrency();
        x.sklad = q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
        r << x;
    }
    return r;
}

// Modes 1 to 3 move the whole row: 1 to the previous parcel, 2 to the next one, 3 to a new one.
// Mode 4 takes a single piece off the row into a new parcel. The target is worked out and checked
// first, so a refusal changes no row.
void PresunObsahu(db::Transaction& tr, int pracoviste, int64_t id, int rezim)
{
    db::Query q(tr, QStringLiteral("select CKOD, FAKTURA, SKLAD from S294 where ID = :ID and Uzel = :Uzel"));
    q.ParamByName(QStringLiteral("ID")).setInt64(id);
    q.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
    q.ExecQuery();
    if (q.Eof()) throw TOdmitnutiUkonu(P("Řádek balíku nenalezen !"), false);
    const int64_t ckod = q.field(0).AsString().trimmed().toLongLong();
    const int64_t faktura = q.field(1).AsInt64();
    const int sklad = q.field(2).AsInteger();
    q.Close();

    QList<int64_t> seznam;
    {
        db::Query b(tr, QStringLiteral("select distinct CKOD from S294 where Uzel = :Uzel"));
        b.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
        for (b.ExecQuery(); !b.Eof(); b.Next()) seznam << b.field(0).AsString().trimmed().toLongLong();
    }
    // Sorted as numbers, so that the neighbours in the list are the previous and the next parcel;
    // sorted as texts, 1010 would come before 990.
    std::sort(seznam.begin(), seznam.end());
    const int p = int(seznam.indexOf(ckod));
    if (p < 0) throw TOdmitnutiUkonu(P("Balík %1 nenalezen !").arg(ckod), false);
    const bool posledni = p == seznam.size() - 1;
    // Looks for a free number right behind the parcel, within its ten. From 1010 it tries 1011,
    // 1012 and so on and stops at 1020 at the latest; if that is taken too, the new parcel goes
    // behind the last one. With 1011 taken the result is 1012.
    auto rozdel = [&]() {
        int64_t x = ckod + 1;
        while (seznam.contains(x) && x % 10 != 0) ++x;
        return seznam.contains(x) ? seznam.last() + 10 : x;
    };
    int64_t cil = 0;
    switch (rezim) {
    case 1:
        if (p == 0) throw TOdmitnutiUkonu(P("Jste na prvním balíku !"), false);
        cil = seznam[p - 1];
        break;
    // Behind the last parcel there is no next one, so a new one is opened ten numbers further:
    // from 1030 the row goes to 1040.
    case 2: cil = posledni ? ckod + 10 : seznam[p + 1]; break;
    case 3: cil = posledni ? ckod + 10 : rozdel(); break;
    default: cil = rozdel(); break;
    }

    // A new number has no rows yet, and both checks are then passed over. For an existing parcel
    // its first row by ID stands for the whole: the invoice must agree, as a parcel goes to one
    // recipient, and so must the warehouse.
    db::Query c(tr, QStringLiteral("select first 1 Sklad, FAKTURA from S294 where CKOD = :CKOD and Uzel = :Uzel order by ID"));
    c.ParamByName(QStringLiteral("CKOD")).setString(QString::number(cil));
    c.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
    c.ExecQuery();
    if (!c.Eof()) {
        if (c.field(1).AsInt64() != faktura) throw TOdmitnutiUkonu(P("Nelze přesunout do balíku z jiné faktury !"), false);
        if (c.field(0).AsInteger() != sklad) throw TOdmitnutiUkonu(P("Nelze přesunout do balíku z jiného skladu !"), false);
    }
    c.Close();

    if (rezim == 4) {
        db::Query u(tr, QStringLiteral("update S294 set MNOZ = MNOZ - 1 where ID = :ID and Uzel = :Uzel"));
        u.ParamByName(QStringLiteral("ID")).setInt64(id);
        u.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
        u.ExecQuery();
        // The new row needs an ID of its own within the workstation, ten above the highest. The
        // number is read before the insert and the query closed.
        db::Query m(tr, QStringLiteral("select max(ID) from S294 where Uzel = :Uzel"));
        m.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
        m.ExecQuery();
        const int64_t noveId = m.field(0).AsInt64() + 10;
        m.Close();
        // The split piece keeps its warehouse: its line is picked where the rest of it lies.
        db::Query i(tr, QStringLiteral(
            "insert into S294 (ID, UZEL, CKOD, DOKLAD, RADEK, DATUM, DRUH, FAKTURA, NAZEVDO, NAZEV1, NAZEV2, ULICE, MISTO,"
            " PSC, TELEFON, KODOZ, MNOZ, SKLAD, CISLO, NAZEV, POPIS, EVCISLO, PCENAD, PKCD, VAHA, SORTCODE)\n"
            "select :NOVEID, UZEL, :CKOD, DOKLAD, RADEK, DATUM, DRUH, FAKTURA, NAZEVDO, NAZEV1, NAZEV2, ULICE, MISTO,"
            " PSC, TELEFON, KODOZ, 1, SKLAD, CISLO, NAZEV, POPIS, EVCISLO, PCENAD, PKCD, VAHA, SORTCODE\n"
            "  from S294 where ID = :ID and Uzel = :Uzel"));
        i.ParamByName(QStringLiteral("NOVEID")).setInt64(noveId);
        i.ParamByName(QStringLiteral("CKOD")).setString(QString::number(cil));
        i.ParamByName(QStringLiteral("ID")).setInt64(id);
        i.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
        i.ExecQuery();
    } else {
        // Just the code changes; the row keeps its ID. A parcel whose last row is moved away needs
        // no clean-up, since it exists solely through its rows.
        db::Query u(tr, QStringLiteral("update S294 set CKOD = :CKOD where ID = :ID and Uzel = :Uzel"));
        u.ParamByName(QStringLiteral("CKOD")).setString(QString::number(cil));
        u.ParamByName(QStringLiteral("ID")).setInt64(id);
        u.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
        u.ExecQuery();
    }
}

// An invalid time clears the print mark, which puts the parcel back among those PoctyOtevrenych
// counts and ZrusBalik accepts. False means that no parcel has this code.
bool NastavDatumTisku(db::Transaction& tr, const QString& ckod, const QDateTime& cas)
{
    db::Query q(tr, QStringLiteral("update S254 set DATTISKPS = :CAS where CKOD = :CKOD"));
    if (cas.isValid()) q.ParamByName(QStringLiteral("CAS")).setDateTime(cas);
    else q.ParamByName(QStringLiteral("CAS")).setNull();
    q.ParamByName(QStringLiteral("CKOD")).setString(ckod);
    q.ExecQuery();
    return q.RowsAffected() > 0;
}

// Clears the sending time of the given parcels, so KodyOdeslaneDavky no longer finds them in their
// batch. The result counts the codes that matched a parcel; unknown ones are passed over without
// an error.
int ZrusUzaverkuBaliku(db::Transaction& tr, const QStringList& ckody)
{
    db::Query q(tr, QStringLiteral("update S254 set DATEMAIL = null where CKOD = :CKOD"));
    int n = 0;
    for (const QString& k : ckody) {
        q.ParamByName(QStringLiteral("CKOD")).setString(k.trimmed());
        q.ExecQuery();
        if (q.RowsAffected() > 0) ++n;
    }
    return n;
}

// Parcels sent together share the same DatEmail, so `odeslano` must be that exact stored time. The
// codes are put into the same form as in KodyZapisu, so the two lists can be compared.
QStringList KodyOdeslaneDavky(db::Transaction& tr, const QString& zpusDopr, const QDateTime& odeslano)
{
    QStringList r;
    db::Query q(tr, QStringLiteral("select CKOD, TYP from S254\n where ZpusDopr = :ZpusDopr\n   and DatEmail = :DatEmail\n order by CKod"));
    q.ParamByName(QStringLiteral("ZpusDopr")).setString(zpusDopr);
    q.ParamByName(QStringLiteral("DatEmail")).setDateTime(odeslano);
    const bool posta = jePosta(zpusDopr);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString ckod = q.FieldByName(QStringLiteral("CKOD")).AsString().trimmed();
        r << (posta ? PodaciCisloPosta(q.FieldByName(QStringLiteral("TYP")).AsString(), ckod) : ckod);
    }
    return r;
}

} // namespace stock::baliky
