// The returnable packaging balance: its rebuild and the balance print's rows.
#include "stock/obaly/obaly.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace stock::obaly {

// The table names are pasted into the text because SQL cannot take them as parameters, so pass
// only fixed names. A line without a head, or with a head without a partner, is still stored,
// under a single space as its name. An item missing from S010 drops out despite the left join,
// since the condition on C.TYP1 fails on null.
QString DotazPohybu(const QString& radky, const QString& hlavy)
{
    // The sign of MNOZ decides the column and the stored value is never negative: 5 gives PRIJAL 5
    // and VRATIL 0, -3 gives PRIJAL 0 and VRATIL 3. DRUHDP 1 stays 1, while 2 to 8 are all stored
    // as 2.
    return QStringLiteral("insert into S051 (NAZEVDO,CISLO,DOKLAD,RADEK,DATUM,DP,DRUHDP,SKLAD,PRIJAL,VRATIL)"
                          " select coalesce(A.NAZEVDO, ' '), B.CISLO, B.DOKLAD, B.RADEK, B.DATUM, B.DP,"
                          " iif(B.DRUHDP = 1, 1, 2), B.SKLAD, iif(B.MNOZ > 0, B.MNOZ, 0), iif(B.MNOZ < 0, -B.MNOZ, 0)"
                          "  from ") + radky + QStringLiteral(" B left join ") + hlavy +
           QStringLiteral(" A on A.DOKLAD = B.DOKLAD"
                          "              left join S010 C on C.CISLO = B.CISLO"
                          " where ((B.TYPDP = 'NA') or (B.TYPDP = 'PR'))"
                          "   and (B.BS = 'N')"
                          "   and (C.TYP1 = '3')"
                          "   and (B.DRUHDP > 0) and (B.DRUHDP < 9)");
}

// Only describes the work: nothing is deleted or inserted until the returned prace is called with
// a transaction.
TUkonKnihy UkonVytvoreniSalda()
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS44.btnVytvorSaldoClick");
    u.tabulkaChyby = QStringLiteral("S051");
    u.zprava = QStringLiteral("Nepovedlo se vytvořit saldo vratných obalů !");
    u.popis = QStringLiteral("Vratné obaly");
    u.zmena = QStringLiteral("Tvorba saldokonta");
    u.prace = [](TTransakceKnihy& t) {
        // the rows deleted here stay locked by this transaction until it
        // ends: a second rebuild meanwhile conflicts and leaves them alone
        db::Query d(t.rok, QStringLiteral("delete from S051"));
        // The delete has to come before both inserts, which only add rows; without it each rebuild
        // would double the movements.
        t.Proved(d);
        db::Query r(t.rok, DotazPohybu(QStringLiteral("S022"), QStringLiteral("S021")));
        t.Proved(r);
        // Both archive tables must exist, because the statement joins them. Where either is
        // missing, the balance is built from S022 and S021 alone.
        if (db::tableExists(t.rok, QStringLiteral("SA22")) && db::tableExists(t.rok, QStringLiteral("SA21"))) {
            db::Query a(t.rok, DotazPohybu(QStringLiteral("SA22"), QStringLiteral("SA21")));
            t.Proved(a);
        }
    };
    return u;
}

void NactiSaldo(db::Transaction& tr, bool podlePolozky, const QString& nazevDO, const QString& cislo, MemTable& tab)
{
    static const char* const pole[] = {"NAZEVDO", "CISLO", "NAZEV", "POPIS", "MJ", "PCENA", "PCENAD", "MISTO", "ULICE",
                                       "NAKUP", "NAKUPV", "PRODEJ", "PRODEJV", "SALDO"};
    // The same table comes back at each print, so its old fields go before the new ones are added;
    // otherwise each name would be added twice.
    tab.Close();
    tab.clearFields();
    // the quantities as numbers: the report sums them
    for (const char* p : pole)
        tab.addField(QLatin1String(p), QByteArray(p).startsWith("NAKUP") || QByteArray(p).startsWith("PRODEJ") || QByteArray(p) == "SALDO"
                                           ? MemFieldType::Currency : MemFieldType::String, 60);
    tab.Open();
    // SALDO turns its sign with the direction. Purchases with PRIJAL 10 and VRATIL 4 give -6,
    // sales with PRIJAL 7 and VRATIL 2 give 5, and together the row shows -1. The max() calls are
    // there because those columns are not in the group by.
    db::Query q(tr, QStringLiteral(
        "select A.NAZEVDO, A.CISLO, max(B.NAZEV) as NAZEV, max(B.POPIS) as POPIS, max(B.MJ) as MJ, max(B.PCENA) as PCENA,"
        " max(B.PCENAD) as PCENAD, max(C.MISTO) as MISTO, max(C.ULICE) as ULICE,"
        " sum(iif(A.DRUHDP = 1, A.PRIJAL, 0)) as NAKUP, sum(iif(A.DRUHDP = 1, A.VRATIL, 0)) as NAKUPV,"
        " sum(iif(A.DRUHDP <> 1, A.PRIJAL, 0)) as PRODEJ, sum(iif(A.DRUHDP <> 1, A.VRATIL, 0)) as PRODEJV,"
        " sum(iif(A.DRUHDP = 1, A.VRATIL - A.PRIJAL, A.PRIJAL - A.VRATIL)) as SALDO"
        "  from S051 A left join S010 B on B.CISLO = A.CISLO"
        "              left join H031 C on C.NAZEV = A.NAZEVDO") +
        (podlePolozky ? QStringLiteral(" where (A.CISLO = :CISLO)") : QStringLiteral(" where (A.NAZEVDO = :NAZEVDO)")) +
        QStringLiteral(" group by 1,2"));
    // The statement contains only one of the two parameters, so only that one may be set. An empty
    // partner is searched as one space, the value DotazPohybu stores for it; the form trims the
    // name before calling, which turns that space into an empty text.
    if (podlePolozky) q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    else q.ParamByName(QStringLiteral("NAZEVDO")).setString(nazevDO.isEmpty() ? QStringLiteral(" ") : nazevDO);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        tab.Append();
        for (const char* p : {"NAZEVDO", "CISLO", "NAZEV", "POPIS", "MJ", "MISTO", "ULICE"})
            tab.NastavPole(QLatin1String(p), q.FieldByName(QLatin1String(p)).AsString().trimmed());
        // Prices go in as text with two decimals and a comma, 12.5 as "12,50", because their
        // fields are strings; the quantities stay numeric.
        for (const char* p : {"PCENA", "PCENAD"}) tab.NastavPole(QLatin1String(p), q.FieldByName(QLatin1String(p)).AsCurrency().toString(2, QLatin1Char(',')));
        for (const char* p : {"NAKUP", "NAKUPV", "PRODEJ", "PRODEJV", "SALDO"})
            tab.FieldByName(QLatin1String(p)).setAsCurrency(q.FieldByName(QLatin1String(p)).AsCurrency());
        tab.Post();
    }
    // Appending leaves the cursor on the last row, so it is put back to the start for the reader.
    tab.First();
}

} // namespace stock::obaly
