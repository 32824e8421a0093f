/*
 * Serves the book of stock documents: reads headers, invoices and statement states, adds up marked
 * documents, parses typed ranges and manages the lock that keeps two workstations from correcting
 * one document. The lock is a row of S021Z holding the document, user and node; ZamkniProOpravu
 * takes or renews it, DrzitelZamku reads it and UvolniZamek deletes it. Taking the lock runs as a
 * unit of work through ProvedUkonSluzby, while the other database functions open a transaction of
 * their own under a guard. Missing records come back as an empty optional, not as an exception.
 */
#include "stock/knihadokladu/sluzbaknihy.h"
#include <QRegularExpression>
#include <algorithm>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/journal/log.h"
#include "stock/sluzby/chyba.h"

namespace stock::knihadokladu {

namespace {

// How many marks go into one statement: far below the engine's limit of
// parameters, so that thousands of marks read in a few statements.
constexpr int davkaZnacek = 500;

// Reads a number with NULL turned into 0, so callers cannot tell an empty column from a stored
// zero.
int64_t cisloSloupce(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? 0 : f.AsInt64();
}

} // namespace

// The statement comes in pieces: columns, condition, order. The later pieces begin with a space,
// so they can be joined with or without line breaks. The caller binds DOKLAD.
QStringList DotazRadkuDokladu()
{
    return {QStringLiteral("SELECT * FROM S022"), QStringLiteral("  WHERE (DOKLAD = :DOKLAD)"), QStringLiteral(" ORDER BY RADEK")};
}

QStringList DotazEvidCiselRadku()
{
    // The line number is bound under the name RADEVCIS, not under the column's name RADEK.
    return {QStringLiteral("SELECT * FROM S023"), QStringLiteral("  WHERE (DOKLAD = :DOKLAD) AND (RADEK  = :RADEVCIS)"),
            QStringLiteral(" ORDER BY PORADI")};
}

// The period as a number; an empty or non-numeric text gives 0, so 0 also means that no period
// could be read.
int HlavaDokladu::obdobiCislo() const
{
    bool ok = false;
    const int o = obdobi.trimmed().toInt(&ok);
    return ok ? o : 0;
}

// Gives nothing when S021 has no such document. SC02 is joined from the left, so a header is still
// returned when its movement type is not listed there.
std::optional<HlavaDokladu> NactiHlavu(db::Database& data, int64_t doklad)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select S021.DOKLAD, S021.DP, S021.TYPDP, S021.OBDOBI, S021.BS, S021.BF, S021.DODLIST,"
                                   " S021.NAZEVDO, S021.MENA, S021.DATUM, S021.UZEL, S021.ROZVOZ, S021.FAKTURA, S021.VYPIS,"
                                   " S021.FAKTCELK, SC02.DANDOKL"
                                   " from S021 left join SC02 on SC02.DP = S021.DP where (S021.DOKLAD = :DOKLAD)"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    HlavaDokladu h;
    h.doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    // Codes are trimmed so that they can be compared with bare values such as "PR"; the name in
    // nazevDO is kept as stored.
    h.dp = q.FieldByName(QStringLiteral("DP")).AsString().trimmed();
    h.typDP = q.FieldByName(QStringLiteral("TYPDP")).AsString().trimmed();
    h.obdobi = q.FieldByName(QStringLiteral("OBDOBI")).AsString().trimmed();
    h.bs = q.FieldByName(QStringLiteral("BS")).AsString().trimmed();
    h.bf = q.FieldByName(QStringLiteral("BF")).AsString().trimmed();
    h.dodList = q.FieldByName(QStringLiteral("DODLIST")).AsString().trimmed();
    h.nazevDO = q.FieldByName(QStringLiteral("NAZEVDO")).AsString();
    h.mena = q.FieldByName(QStringLiteral("MENA")).AsString().trimmed();
    h.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
    // These four columns go through cisloSloupce, so 0 in the header may stand for NULL.
    h.uzel = static_cast<int>(cisloSloupce(q, "UZEL"));
    h.rozvoz = static_cast<int>(cisloSloupce(q, "ROZVOZ"));
    h.faktura = cisloSloupce(q, "FAKTURA");
    h.vypis = cisloSloupce(q, "VYPIS");
    h.faktCelk = q.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
    h.danDokl = q.FieldByName(QStringLiteral("DANDOKL")).AsString().trimmed();
    return h;
}

// Today's date by the database server, so workstations with differing clocks get the same day.
// RDB$DATABASE is Firebird's system table with a single row, which is why the result is read
// without an Eof test.
QDate DnesServeru(db::Database& data)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select CURRENT_DATE from RDB$DATABASE"));
    q.ExecQuery();
    return q.field(0).AsDate();
}

// Looks the invoice up in H023 and gives nothing when it is not there, so the caller must tell a
// missing invoice from one with nothing paid.
std::optional<FakturaProdeje> NactiFakturu(db::Database& data, int64_t faktura)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("SELECT DATZAPL,KCZAPL,CMZAPL,MENA,KURZ,PUVOD,ZAUCT FROM H023  WHERE (FAKTURA = :FAKTURA)"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    FakturaProdeje f;
    f.kcZapl = q.FieldByName(QStringLiteral("KCZAPL")).AsCurrency();
    f.puvod = q.FieldByName(QStringLiteral("PUVOD")).AsString().trimmed();
    f.zauct = q.FieldByName(QStringLiteral("ZAUCT")).AsString().trimmed();
    return f;
}

// One dated row is enough: of three rows with DATUMUZ filled in just one, MAX returns that date
// and the result is true. With no rows, or none dated, MAX is NULL and the result is false.
bool VypisUzavren(db::Database& data, int64_t vypis)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("SELECT MAX(DATUMUZ) AS DATUZ FROM S017 WHERE VYPIS = :VYPIS"));
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    q.ExecQuery();
    return !q.Eof() && !q.field(0).isNull();
}

// One matching row decides, so the query stops at the first; its ID is not used.
bool BylVEET(db::Database& data, int64_t doklad)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    // Only a real registration counts: an attempt of a verification mode
    // registered nothing, so the sale may still be corrected.
    db::Query q(tr, QStringLiteral("select first 1 ID from U161 where (ZDROJ = 'PH') and (DOKLAD = :DOKLAD) "
                                   "and (EET_REZIM in (0, 1))"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    return !q.Eof();
}

// A plain read that locks nothing: the holder may change right after it. Use it to show who has
// the document; whether a correction may start is decided by ZamkniProOpravu.
std::optional<ZamekOpravy> DrzitelZamku(db::Database& data, int64_t doklad)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select CU, UZEL from S021Z where DOKLAD = :DOKLAD"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    return ZamekOpravy{static_cast<int>(cisloSloupce(q, "CU")), static_cast<int>(cisloSloupce(q, "UZEL"))};
}

QString TextZamceno()
{
    return QStringLiteral("Doklad právě opravuje jiný uživatel, opravu nelze provést !");
}

// Takes the lock for the user and node, or renews it when they already hold it. With blokujVL it
// also marks the document in Rozvoz and writes a log line. All statements run on t.rok, so the
// lock and the mark belong to one transaction.
TVysledekUkonu ZamkniProOpravu(db::Database& data, int64_t doklad, bool blokujVL, int cu, int uzel)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS13.NastavBlokVL");
    u.zprava = QStringLiteral("Při blokaci výdejního listu došlo k chybě !");
    // The parameters are captured by value, so the work does not depend on this function's own
    // variables.
    u.prace = [=](TTransakceKnihy& t) {
        try {
            // "with lock" makes Firebird hold the found row until the transaction ends, so its
            // holder cannot change between this check and the update. When there is no row,
            // nothing is held and the insert below decides.
            db::Query z(t.rok, QStringLiteral("select CU, UZEL from S021Z where DOKLAD = :DOKLAD with lock"));
            z.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
            z.ExecQuery();
            if (!z.Eof()) {
                // User and node must both agree: the same user at another workstation is refused
                // as well.
                if (cisloSloupce(z, "CU") != cu || cisloSloupce(z, "UZEL") != uzel)
                    throw TOdmitnutiUkonu(TextZamceno(), false);
                z.Close();
                db::Query o(t.rok, QStringLiteral("update S021Z set DATZAPIS = CURRENT_TIMESTAMP where DOKLAD = :DOKLAD"));
                o.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
                o.ExecQuery();
            } else {
                z.Close();
                db::Query i(t.rok, QStringLiteral("insert into S021Z (DOKLAD, CU, UZEL) values (:DOKLAD, :CU, :UZEL)"));
                i.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
                i.ParamByName(QStringLiteral("CU")).setInteger(cu);
                i.ParamByName(QStringLiteral("UZEL")).setInteger(uzel);
                i.ExecQuery();
            }
        } catch (const db::DbError& e) {
            // Another workstation took the lock between the read and the
            // write, or holds its row in a transaction of its own.
            if (e.isLockConflict() || e.sqlCode() == -803) throw TOdmitnutiUkonu(TextZamceno(), false);
            throw;
        }
        // Without the block the work ends here, with just the lock row written.
        if (!blokujVL) return;
        db::Query b(t.rok, QStringLiteral("update S021 set  Rozvoz = :Rozvoz where Doklad = :Doklad"));
        // The user's number is stored shifted by 1000, so user 7 writes 1007.
        b.ParamByName(QStringLiteral("Rozvoz")).setInteger(cu + 1000);
        b.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        b.ExecQuery();
        db::Query l(t.rok, QStringLiteral("insert into S071 (Doklad,Text,CU)  values (:Doklad,:Text,:CU)"));
        l.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        l.ParamByName(QStringLiteral("Text")).setString(QStringLiteral("Blokace výdejního listu pro opravu dokladu"));
        l.ParamByName(QStringLiteral("CU")).setInteger(cu);
        l.ExecQuery();
    };
    return ProvedUkonSluzby(data, u, QStringLiteral("S021"), QString::number(doklad));
}

// Deletes the row only if document, user and node all match, so another workstation's lock stays;
// finding no row is not an error. A failure is logged and not thrown, so the caller does not learn
// of it. Rozvoz in S021 is not touched here.
void UvolniZamek(db::Database& data, int64_t doklad, int cu, int uzel)
{
    try {
        db::Transaction tr(data);
        db::TransactionGuard g(tr);
        db::Query q(tr, QStringLiteral("delete from S021Z where DOKLAD = :DOKLAD and CU = :CU and UZEL = :UZEL"));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        q.ParamByName(QStringLiteral("CU")).setInteger(cu);
        q.ParamByName(QStringLiteral("UZEL")).setInteger(uzel);
        q.ExecQuery();
        // The deletion has to be committed, otherwise the lock would remain.
        g.commit();
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS13.UvolniZamek: ") + QString::fromUtf8(e.what()));
    }
}

int64_t PosledniDokladKnihy(db::Database& data, int kniha)
{
    // Book 0 is read as book 1, both for the number series and for the search below.
    const int k = kniha == 0 ? 1 : kniha;
    db::Transaction tr(data);
    db::TransactionGuard g(tr);
    db::Query n(tr);
    // Only asked, not reserved: the book opens on the last document written.
    const int64_t dalsi = DalsiCislo(QStringLiteral("SD"), k, false, n);
    // The next number serves as an upper bound, leaving out documents numbered beyond the series.
    // With 1251 next and documents 1248, 1250 and 9001 in the book, the result is 1250.
    db::Query q(tr, QStringLiteral("select max(DOKLAD) from S021 where (KNIHA = :KNIHA) and (DOKLAD <= :DOKLAD)"));
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(k);
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(dalsi);
    q.ExecQuery();
    if (q.Eof()) return dalsi;
    // max returns one row with NULL when no document fits, which gives 0.
    return q.field(0).isNull() ? 0 : q.field(0).AsInt64();
}

// Adds up FAKTCELK of the documents given as texts. Texts that are not numbers are skipped without
// a message, and when none is left the sum is zero and no transaction is opened.
Currency SoucetDokladu(db::Database& data, const QStringList& doklady)
{
    QList<int64_t> cisla;
    cisla.reserve(doklady.size());
    for (const QString& d : doklady) {
        bool ok = false;
        const int64_t c = d.trimmed().toLongLong(&ok);
        if (ok) cisla << c;
    }
    Currency soucet;
    if (cisla.isEmpty()) return soucet;
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    // Goes through the numbers in batches: 1200 marks make statements of 500, 500 and 200
    // parameters.
    for (qsizetype od = 0; od < cisla.size(); od += davkaZnacek) {
        const qsizetype n = std::min<qsizetype>(davkaZnacek, cisla.size() - od);
        QStringList jmena;
        // Only generated names :D0, :D1 and so on enter the statement's text; the numbers are
        // bound below under the same names without the colon.
        for (qsizetype i = 0; i < n; ++i) jmena << QStringLiteral(":D%1").arg(i);
        db::Query q(tr, QStringLiteral("select sum(FAKTCELK) from S021 where DOKLAD in (") + jmena.join(QLatin1Char(','))
                            + QLatin1Char(')'));
        for (qsizetype i = 0; i < n; ++i) q.ParamByName(QStringLiteral("D%1").arg(i)).setInt64(cisla[od + i]);
        q.ExecQuery();
        // The sum is NULL when no document of the batch exists, and such a batch adds nothing.
        if (!q.Eof() && !q.field(0).isNull()) soucet = soucet + q.field(0).AsCurrency();
    }
    return soucet;
}

// "100-105, 200" gives the pairs (100, 105) and (200, 200). An empty text succeeds with an empty
// list. On failure `rozsahy` may already hold the parts before the wrong one, so use it only when
// true is returned. Pairs stay in the typed order, and overlapping ones are not merged.
bool RozeberRozsah(const QString& text, QList<std::pair<int64_t, int64_t>>& rozsahy, QString& chyba)
{
    rozsahy.clear();
    chyba.clear();
    // Spaces separate too, so a range must be typed without them: "100 - 105" falls into three
    // parts and the lone hyphen is refused.
    static const QRegularExpression oddelovac(QStringLiteral("[,;\\s]+"));
    // Eighteen digits fit into a signed 64-bit number, so the conversions below cannot overflow.
    static const QRegularExpression cast(QStringLiteral("^(\\d{1,18})(?:-(\\d{1,18}))?$"));
    for (const QString& c : text.split(oddelovac, Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = cast.match(c);
        if (!m.hasMatch()) {
            // The part is cut to 40 characters because it may be of any length here; in the
            // message below the pattern has already limited it.
            chyba = QStringLiteral("Neplatné číslo dokladu \"") + c.left(40) + QStringLiteral("\" !");
            return false;
        }
        const int64_t od = m.captured(1).toLongLong();
        // A single number becomes a range with equal ends, so callers handle one form.
        const int64_t doo = m.captured(2).isEmpty() ? od : m.captured(2).toLongLong();
        if (doo < od) {
            chyba = QStringLiteral("Neplatný rozsah dokladů \"") + c + QStringLiteral("\" !");
            return false;
        }
        rozsahy << std::make_pair(od, doo);
    }
    return true;
}

} // namespace stock::knihadokladu
