// The prints of a cash book as a whole (see knihapokladny.h).
#include "accounting/pokladny/knihapokladny.h"
#include "accounting/pokladny/sluzbapokladny.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace pokl {

namespace {

// Loads the rows and heads for the prints of a whole cash book and names their templates. The head
// starts from the opening balance stored with the book; NactiPokladniKnihu moves it to the first
// day of the range and carries it through the rows, while NactiInventuru adds the totals up to one
// day. Receipts (P) add and expenses (V) subtract, in crowns and in the foreign currency side by
// side. NactiZauctovani reads the postings of chosen documents instead. The queries run in the
// caller's transaction and fill the caller's table, so the caller also handles their exceptions.
const QString kPrijmyVydaje = QStringLiteral(
    "       (CASE WHEN %1ZNAK = 'P' THEN A.CASTKA ELSE 0 END) AS PRIJEM,\n"
    "       (CASE WHEN %1ZNAK = 'V' THEN A.CASTKA ELSE 0 END) AS VYDAJ,\n"
    "       (CASE WHEN %1ZNAK = 'P' THEN A.VALUTYC ELSE 0 END) AS PRIJEMV,\n"
    "       (CASE WHEN %1ZNAK = 'V' THEN A.VALUTYC ELSE 0 END) AS VYDAJV");

// Gives the table its fixed columns, including those no query returns: PSKC, PSCM, ZustKc, ZustCM
// and CastkaBezDPH are computed row by row in NactiPokladniKnihu. The table is closed before its
// fields are cleared, and rows of an earlier print go with them.
void definujDatA1(MemTable& t)
{
    t.Close();
    t.clearFields();
    const auto pole = [&t](const char* n, MemFieldType typ, int delka = 0) {
        const int i = t.addField(QLatin1String(n), typ, delka);
        if (typ == MemFieldType::Currency) t.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    };
    pole("Kniha", MemFieldType::SmallInt);
    pole("Znak", MemFieldType::String, 1);
    pole("Doklad", MemFieldType::LargeInt);
    pole("Datum", MemFieldType::Date);
    pole("Popis", MemFieldType::String, 80);
    pole("NazevDO", MemFieldType::String, 80);
    pole("DatDPH", MemFieldType::Date);
    pole("ObdobiDPH", MemFieldType::Integer);
    pole("Mena", MemFieldType::String, 3);
    pole("Kurz", MemFieldType::Float);
    for (const char* n : {"Castka", "CastkaDPH", "ValutyC", "Prijem", "Vydaj", "PrijemV", "VydajV", "PSKC", "PSCM",
                          "ZustKc", "ZustCM", "CastkaBezDPH"})
        pole(n, MemFieldType::Currency);
    t.Open();
}

// The sign and number conditions shared by both kinds of rows.
QString podminkyRozsahu(const ZadaniKnihy& z, const QString& alias)
{
    // The alias comes with its dot, as "A." or "B.". Numbers 10 and 20 give both limits, 10 and 5
    // only the lower one, and a first number of 0 gives no condition on numbers at all, whatever
    // the second is.
    QString s;
    if (!z.znak.trimmed().isEmpty()) s += QStringLiteral("   and (%1Znak = :ZNAK)\n").arg(alias);
    if (z.dok1 > 0) {
        s += QStringLiteral("   and (%1Doklad >= :DOKLAD1)\n").arg(alias);
        if (z.dok2 >= z.dok1) s += QStringLiteral("   and (%1Doklad <= :DOKLAD2)\n").arg(alias);
    }
    return s;
}

// The dates and the book are part of both queries; the sign and the numbers are bound only if
// podminkyRozsahu put them into the text. A new condition there needs its binding here.
void navazRozsah(db::Query& q, const ZadaniKnihy& z)
{
    q.ParamByName(QStringLiteral("DATUM1")).setDate(z.dat1);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(z.dat2);
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(z.kniha);
    if (q.hasParam(QStringLiteral("ZNAK"))) q.ParamByName(QStringLiteral("ZNAK")).setString(z.znak.trimmed().toUpper());
    if (q.hasParam(QStringLiteral("DOKLAD1"))) q.ParamByName(QStringLiteral("DOKLAD1")).setInt64(z.dok1);
    if (q.hasParam(QStringLiteral("DOKLAD2"))) q.ParamByName(QStringLiteral("DOKLAD2")).setInt64(z.dok2);
}

// Amounts printed in the Czech way with two decimals (a rate keeps its own).
void formatCastek(MemTable& t)
{
    // Names are compared without regard to case, because the columns here come from a query and
    // not from a fixed definition.
    for (int i = 0; i < t.fieldCount(); ++i) {
        MemFieldDef& f = t.fieldDef(i);
        if ((f.type == MemFieldType::Currency || f.type == MemFieldType::Float) && f.name.compare(QLatin1String("KURZ"), Qt::CaseInsensitive) != 0
            && f.name.compare(QLatin1String("SAZBADPH"), Qt::CaseInsensitive) != 0)
            f.displayFormat = QStringLiteral("#,##0.00");
    }
}

// ps and psCM hold only the opening balance stored with the book, without any movement; the
// callers add the movements in their own way.
HlavaKnihy hlavaKnihy(db::Transaction& tr, int kniha)
{
    const KnihaPokladny k = CtiKnihu(tr, kniha);
    HlavaKnihy h;
    h.nazev = k.nazev;
    h.mena = MenaKnihy(k.mena);
    h.ps = k.pocStav;
    h.psCM = k.pocStavV;
    return h;
}

} // namespace

// Gives one code for the home currency: an empty text, "kc" and "Kč" all become CZK, and " eur"
// becomes EUR. Applying it again changes nothing, so SablonaInventury may pass in a currency
// already converted.
QString MenaKnihy(const QString& mena)
{
    const QString m = mena.trimmed().toUpper();
    if (m.isEmpty() || m == QLatin1String("KC") || m == QString::fromUtf8("KČ")) return QStringLiteral("CZK");
    return m;
}

// Returns the head with the balance at the start of the range and fills `t` with the rows. The VAT
// overview has one row for each document line and ends early; the book and the list of documents
// have one row for each document, with running balances.
HlavaKnihy NactiPokladniKnihu(db::Transaction& tr, const ZadaniKnihy& z, MemTable& t)
{
    HlavaKnihy h = hlavaKnihy(tr, z.kniha);
    // The balance at the start: every document before the first day counts.
    {
        // Only the book and the first day limit this sum; the sign and number range of the print
        // do not, so the opening balance is that of the whole book.
        db::Query q(tr, QStringLiteral("SELECT SUM(CASTKA) AS KC, SUM(VALUTYC) AS CM FROM H025\n"
                                       " WHERE (KNIHA = :KNIHA) and (ZNAK = :ZNAK)\n"
                                       "   AND (DATUM < :DATUM1)"));
        for (const char* znak : {"P", "V"}) {
            q.ParamByName(QStringLiteral("KNIHA")).setInteger(z.kniha);
            q.ParamByName(QStringLiteral("ZNAK")).setString(QLatin1String(znak));
            q.ParamByName(QStringLiteral("DATUM1")).setDate(z.dat1);
            q.ExecQuery();
            // A sum without grouping returns exactly one row even when no document matches, so the
            // end of the result is not tested. The values are taken before Close, as the query is
            // run again for the other sign.
            const Currency kc = q.FieldByName(QStringLiteral("KC")).AsCurrency(),
                           cm = q.FieldByName(QStringLiteral("CM")).AsCurrency();
            q.Close();
            // With 1000 stored in the book, receipts of 500 and expenses of 200 before the first
            // day, ps ends at 1000 + 500 - 200 = 1300.
            if (*znak == 'P') {
                h.ps += kc;
                h.psCM += cm;
            } else {
                h.ps -= kc;
                h.psCM -= cm;
            }
        }
    }
    if (z.druh == DruhKnihy::PrehledDPH) {
        // The rows come from the document lines joined to their head, so the head's amounts, and
        // the receipt and expense columns made from them, repeat on each line of a document. A
        // document without lines does not appear.
        QString sql = QStringLiteral(
                          "select B.KNIHA, B.ZNAK, B.DOKLAD, A.DATUM, A.POPIS, A.NAZEVDO, A.DATDPH, A.OBDOBIDPH,\n"
                          "       A.CASTKA, A.CASTKADPH, A.VALUTYC, A.MENA, A.KURZ,\n")
                      + kPrijmyVydaje.arg(QStringLiteral("B."))
                      + QStringLiteral(
                          ",\n       B.Radek, B.Cislo, B.Popis as PopisPolozky, B.TypDPH, B.SazbaDPH, B.KcBD, B.KcDPH,\n"
                          "       (B.KcBD + B.KcDPH) as KcCelk, B.Valuty, B.KcDPHPD,\n"
                          "       B.Faktura, B.VarSym, B.Stred, B.Anal, B.Vykon, B.Zakazka, B.Ucet, B.Dp\n"
                          "  from H026 B join H025 A on A.Kniha = B.Kniha and A.Doklad = B.Doklad and A.Znak = B.Znak\n"
                          " where (A.Datum >= :DATUM1) and (A.Datum <= :DATUM2)\n"
                          "   and (B.Kniha = :KNIHA)\n")
                      + podminkyRozsahu(z, QStringLiteral("B."))
                      + (z.podleCisel ? QStringLiteral(" order by B.Znak, B.Doklad, B.Radek")
                                      : QStringLiteral(" order by A.Datum, B.Znak, B.Doklad, B.Radek"));
        db::Query q(tr, sql);
        navazRozsah(q, z);
        q.ExecQuery();
        NaplnZDotazu(t, q);
        formatCastek(t);
        // The overview returns here, without running balances and without the substitute row for
        // an empty range.
        return h;
    }
    // The alias replaces all four places marked %1 in kPrijmyVydaje at once. Each row has its
    // amount in either the receipt or the expense column and zero in the other, so the loop below
    // can add and subtract without looking at the sign.
    QString sql = QStringLiteral(
                      "SELECT A.KNIHA, A.ZNAK, A.DOKLAD, A.DATUM, A.POPIS, A.NAZEVDO, A.DATDPH, A.OBDOBIDPH,\n"
                      "       A.CASTKA, A.CASTKADPH, A.VALUTYC, A.MENA, A.KURZ,\n")
                  + kPrijmyVydaje.arg(QStringLiteral("A."))
                  + QStringLiteral("\n  FROM H025 A\n"
                                   " WHERE (A.DATUM >= :DATUM1) AND (A.DATUM <= :DATUM2)\n"
                                   "   AND (A.KNIHA = :KNIHA)\n")
                  + podminkyRozsahu(z, QStringLiteral("A."))
                  + (z.podleCisel ? QStringLiteral(" order by A.Znak, A.Doklad") : QStringLiteral(" order by A.Datum, A.Znak, A.Doklad"));
    db::Query q(tr, sql);
    navazRozsah(q, z);
    q.ExecQuery();
    definujDatA1(t);
    QStringList oznacene;
    // The marks are put in upper case because the list search is case-sensitive and the key built
    // below is in upper case too.
    for (const QString& o : z.oznacene) oznacene << o.toUpper();
    Currency zustKc = h.ps, zustCM = h.psCM;
    for (; !q.Eof(); q.Next()) {
        const int kniha = q.FieldByName(QStringLiteral("KNIHA")).AsInteger();
        const QString znak = q.FieldByName(QStringLiteral("ZNAK")).AsString().trimmed();
        const int64_t doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        // A mark has the form book++sign++number, for example 2++P++15. A document left out here
        // moves no balance, so the running balance follows only the rows kept.
        if (z.jenOznacene
            && !oznacene.contains((QString::number(kniha) + QStringLiteral("++") + znak + QStringLiteral("++")
                                   + QString::number(doklad)).toUpper()))
            continue;
        t.Append();
        KopirujVetu(t, q);
        const Currency prijem = q.FieldByName(QStringLiteral("PRIJEM")).AsCurrency(),
                       vydaj = q.FieldByName(QStringLiteral("VYDAJ")).AsCurrency(),
                       prijemV = q.FieldByName(QStringLiteral("PRIJEMV")).AsCurrency(),
                       vydajV = q.FieldByName(QStringLiteral("VYDAJV")).AsCurrency();
        // The balance runs in the order of the query. From 1300, a receipt of 200 gives 1500 and
        // an expense of 50 after it 1450; ordered by numbers, the documents of one sign all come
        // before those of the other.
        zustKc = zustKc + prijem - vydaj;
        zustCM = zustCM + prijemV - vydajV;
        // The opening balance is repeated on every row and stays the same, while ZustKc and ZustCM
        // change with each document.
        t.FieldByName(QStringLiteral("PSKC")).setAsCurrency(h.ps);
        t.FieldByName(QStringLiteral("PSCM")).setAsCurrency(h.psCM);
        t.FieldByName(QStringLiteral("ZustKc")).setAsCurrency(zustKc);
        t.FieldByName(QStringLiteral("ZustCM")).setAsCurrency(zustCM);
        t.FieldByName(QStringLiteral("CastkaBezDPH"))
            .setAsCurrency(q.FieldByName(QStringLiteral("CASTKA")).AsCurrency() - q.FieldByName(QStringLiteral("CASTKADPH")).AsCurrency());
        t.Post();
    }
    q.Close();
    // A range without documents still prints one row, in which the opening balance serves as the
    // closing one as well.
    if (t.IsEmpty()) {
        t.Append();
        t.FieldByName(QStringLiteral("Kniha")).setAsInteger(z.kniha);
        t.FieldByName(QStringLiteral("Popis")).setAsString(QStringLiteral("BEZ POHYBU"));
        for (const char* n : {"PSKC", "ZustKc"}) t.FieldByName(QLatin1String(n)).setAsCurrency(h.ps);
        for (const char* n : {"PSCM", "ZustCM"}) t.FieldByName(QLatin1String(n)).setAsCurrency(h.psCM);
        t.Post();
    }
    // Appending leaves the table on its last row, so it is moved back to the first for the report.
    t.First();
    return h;
}

// The two overviews have templates of their own and ignore both the name and the balances. For the
// book, the eighth character becomes 5 when balances are wanted: TKNPOK02 gives TKNPOK05 and
// TKNPOK12 gives TKNPOK15.
QString SablonaKnihy(const QString& nazev, DruhKnihy druh, bool zustatky)
{
    if (druh == DruhKnihy::PrehledDokladu) return QStringLiteral("TKNPOK21");
    if (druh == DruhKnihy::PrehledDPH) return QStringLiteral("TKNPOK31");
    const QString n = nazev.trimmed().toUpper();
    return zustatky ? n.left(7) + QLatin1Char('5') : n;
}

// Fills `t` with a single row: opening balance, receipts, expenses and the resulting balance, in
// crowns and in the foreign currency. The returned head keeps the stored opening balance, unlike
// in NactiPokladniKnihu, where it is moved to the first day.
HlavaKnihy NactiInventuru(db::Transaction& tr, int kniha, const QDate& datum, MemTable& t)
{
    HlavaKnihy h = hlavaKnihy(tr, kniha);
    // The chosen day itself counts (<=), whereas the opening balance of a book print stops before
    // its first day (<). The inventory of one day therefore equals the opening balance of a book
    // starting on the next.
    db::Query q(tr, QStringLiteral(
                        "select sum(CASE WHEN ZNAK = 'P' THEN CASTKA ELSE 0 END) AS PRIJEMCELK,\n"
                        "       sum(CASE WHEN ZNAK = 'V' THEN CASTKA ELSE 0 END) AS VYDAJCELK,\n"
                        "       sum(CASE WHEN ZNAK = 'P' THEN VALUTYC ELSE 0 END) AS PRIJEMVALCELK,\n"
                        "       sum(CASE WHEN ZNAK = 'V' THEN VALUTYC ELSE 0 END) AS VYDAJVALCELK\n"
                        "  from H025\n"
                        " where (DATUM <= :DATUM1)\n"
                        "   and (KNIHA = :KNIHA)"));
    q.ParamByName(QStringLiteral("DATUM1")).setDate(datum);
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    q.ExecQuery();
    const Currency p = q.FieldByName(QStringLiteral("PRIJEMCELK")).AsCurrency(),
                   v = q.FieldByName(QStringLiteral("VYDAJCELK")).AsCurrency(),
                   pv = q.FieldByName(QStringLiteral("PRIJEMVALCELK")).AsCurrency(),
                   vv = q.FieldByName(QStringLiteral("VYDAJVALCELK")).AsCurrency();
    q.Close();
    t.Close();
    t.clearFields();
    t.addField(QStringLiteral("KNIHA"), MemFieldType::SmallInt);
    t.addField(QStringLiteral("MENA"), MemFieldType::String, 3);
    for (const char* n : {"PSKC", "PSCM", "PRIJEMCELK", "VYDAJCELK", "PRIJEMVALCELK", "VYDAJVALCELK", "ZUSTKC", "ZUSTCM"})
        t.fieldDef(t.addField(QLatin1String(n), MemFieldType::Currency)).displayFormat = QStringLiteral("#,##0.00");
    t.Open();
    // A book without a movement to the day still holds its opening balance.
    t.Append();
    t.FieldByName(QStringLiteral("KNIHA")).setAsInteger(kniha);
    t.FieldByName(QStringLiteral("MENA")).setAsString(h.mena);
    t.FieldByName(QStringLiteral("PSKC")).setAsCurrency(h.ps);
    t.FieldByName(QStringLiteral("PSCM")).setAsCurrency(h.psCM);
    t.FieldByName(QStringLiteral("PRIJEMCELK")).setAsCurrency(p);
    t.FieldByName(QStringLiteral("VYDAJCELK")).setAsCurrency(v);
    t.FieldByName(QStringLiteral("PRIJEMVALCELK")).setAsCurrency(pv);
    t.FieldByName(QStringLiteral("VYDAJVALCELK")).setAsCurrency(vv);
    // With an opening balance of 1000, receipts of 500 and expenses of 200, the balance is 1300.
    t.FieldByName(QStringLiteral("ZUSTKC")).setAsCurrency(h.ps + p - v);
    t.FieldByName(QStringLiteral("ZUSTCM")).setAsCurrency(h.psCM + pv - vv);
    t.Post();
    t.First();
    return h;
}

// The currency decides first and the count second, keeping the eighth character: TKNPOK03 stays 3
// for crowns and becomes TKNPOK04 for another currency, and with the count these turn into
// TKNPOK13 and TKNPOK14.
QString SablonaInventury(const QString& nazev, const QString& mena, bool vycetka)
{
    QString n = MenaKnihy(mena) != QLatin1String("CZK") ? QStringLiteral("TKNPOK04") : nazev.trimmed().toUpper();
    if (vycetka) n = QStringLiteral("TKNPOK1") + n.mid(7, 1);
    return n;
}

// The sign follows a fixed P, then come the book and the number padded to six digits: receipt 15
// of book 2 gives PP2000015. For numbers up to 999999 the digits equal the value NactiZauctovani
// binds.
QString KlicZauctovani(const KlicPokladny& k)
{
    return QStringLiteral("P") + k.znak + QString::number(k.kniha) + QStringLiteral("%1").arg(k.doklad, 6, 10, QLatin1Char('0'));
}

// Reads the journal lines of the given documents, with the person from H011 attached by a left
// join, so a line without a match there is still printed.
void NactiZauctovani(db::Transaction& tr, const std::vector<KlicPokladny>& doklady, MemTable& t)
{
    // Each of these details is stored twice, in a column ending in D and one ending in M. Receipts
    // (source PP) take the D column, any other source the M column, under one common name for the
    // template.
    const auto strana = [](const char* n) {
        return QStringLiteral("       case when B.Zdroj = 'PP' then B.%1D else B.%1M end as %1,\n").arg(QLatin1String(n));
    };
    QString sql = QStringLiteral("select B.Zdroj, B.Doklad, B.Radek, B.Datum, B.Obdobi, B.UcetM, B.UcetD, B.Poznamka, B.Kc,"
                                 " B.Mena, B.CM, B.Kurz, B.VarSym, B.DatPlatby,\n");
    for (const char* n : {"Faktura", "Stred", "Anal", "Vykon", "Zakazka"}) sql += strana(n);
    // Each document by its source and number bound, not spelt into the text.
    QStringList klice;
    // Every document gets its own pair of parameters, :Z0 and :D0, then :Z1 and :D1. The loop that
    // binds them below must count the same way.
    for (size_t i = 0; i < doklady.size(); ++i) klice << QStringLiteral("((B.Zdroj = :Z%1) and (B.Doklad = :D%1))").arg(i);
    // The total and the number of lines are computed for the whole document and repeat on each of
    // its rows. An empty list of documents becomes the condition 1 = 0, which keeps the query
    // valid and returns no rows, so the caller finds an empty table.
    sql += QStringLiteral("       (select sum(Kc) from H052 where Zdroj = B.Zdroj and Doklad = B.Doklad) as SoucetKc,\n"
                          "       (select count(*) from H052 where Zdroj = B.Zdroj and Doklad = B.Doklad) as PocetRadku,\n"
                          "       C.Uzivatel\n"
                          "  from H052 B\n"
                          "              left join H011 C on C.CU = B.CU\n"
                          " where ")
           + (klice.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("(") + klice.join(QStringLiteral(" or ")) + QLatin1Char(')'))
           + QStringLiteral("\n order by B.DOKLAD, B.RADEK");
    db::Query q(tr, sql);
    for (size_t i = 0; i < doklady.size(); ++i) {
        q.ParamByName(QStringLiteral("Z%1").arg(i)).setString(QStringLiteral("P") + doklady[i].znak);
        // The journal number joins the book and the document: book 2 and document 15 give 2 *
        // 1000000 + 15 = 2000015. The multiplication is done in 64 bits, so a high book number
        // does not overflow.
        q.ParamByName(QStringLiteral("D%1").arg(i)).setInt64(int64_t(doklady[i].kniha) * 1000000 + doklady[i].doklad);
    }
    q.ExecQuery();
    NaplnZDotazu(t, q);
    formatCastek(t);
}

} // namespace pokl
