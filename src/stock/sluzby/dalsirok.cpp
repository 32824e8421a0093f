/*
 * Carries stock balances between databases. One routine works off the S081 queue, turning this
 * year's closing balances into the next year's opening ones; the other refills SK11 with the stock
 * of a second company. The first works in transactions its caller supplies and owns, while the
 * second runs as a unit of work through ProvedUkonSluzby and returns a message.
 */
#include "stock/sluzby/dalsirok.h"
#include "stock/sluzby/chyba.h"
#include <algorithm>
#include <QList>
#include <QPair>
#include <QString>
#include <exception>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/journal/denik.h"
#include "shared/records/fields.h"

namespace stock {

namespace {

// One queued card and the queue rows that asked for it.
struct DalsiRokKarta {
    int sklad = 0;
    QString cislo;
    // Every row that named the card is kept, since each has to be marked when the card is done.
    QList<qint64> radky;
};

// Merges the unprocessed rows into one entry per warehouse and item, in the order of first
// request. If rows 5 and 9 name one card and row 7 another, the result is two cards, the first
// with rows 5 and 9.
QList<DalsiRokKarta> dalsiRokFronta(db::Transaction& tr)
{
    QList<DalsiRokKarta> out;
    db::Query q(tr, QStringLiteral("select ID,Sklad,Cislo\n  from S081\n where Zprac = 0\n order by ID"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const int sklad = q.field(1).AsInteger();
        const QString cislo = q.field(2).AsString();
        auto i = std::find_if(out.begin(), out.end(), [&](const DalsiRokKarta& k) { return k.sklad == sklad && k.cislo == cislo; });
        // Appending can invalidate iterators, so i is taken afresh from the end of the list.
        if (i == out.end()) out.append({sklad, cislo, {}}), i = out.end() - 1;
        i->radky << q.field(0).AsInt64();
    }
    return out;
}

// Runs a count on the shared query and leaves it closed for the next statement. Pass seSkladem
// only when the SQL contains :Sklad. A count without grouping returns one row even for no match,
// so the field is read without an Eof test.
int dalsiRokPocet(db::Query& q, const QString& sql, const DalsiRokKarta& k, bool seSkladem)
{
    q.Close();
    q.setSql(sql);
    if (seSkladem) q.ParamByName(QStringLiteral("Sklad")).setInteger(k.sklad);
    q.ParamByName(QStringLiteral("Cislo")).setString(k.cislo);
    q.ExecQuery();
    const int n = q.field(0).AsInteger();
    q.Close();
    return n;
}

// The item of the card, when the next year does not know it yet: every column as this year has it.
void dalsiRokPolozka(db::Transaction& tr, db::Query& dalsi, const DalsiRokKarta& k, const QString& pole, const QString& parametry)
{
    // An item the next year already has is left as it is, so changes made there survive.
    if (dalsiRokPocet(dalsi, QStringLiteral("select count(*) as Pocet from S010\n where Cislo = :Cislo"), k, false) > 0) return;
    db::Query p(tr, QStringLiteral("select *\n  from S010\n where Cislo = :Cislo"));
    p.ParamByName(QStringLiteral("Cislo")).setString(k.cislo);
    p.ExecQuery();
    if (p.Eof()) return;
    dalsi.Close();
    // The column list comes from this year's S010, so the next year's table must have all of those
    // columns or the insert fails.
    dalsi.setSql(QStringLiteral("insert into S010 (") + pole + QStringLiteral(")\n  values (") + parametry + QLatin1Char(')'));
    KopirujDoParametru(p, dalsi);
    dalsi.ExecQuery();
    dalsi.Close();
}

// The card's balance becomes the next year's opening state (its item comes
// first where the next year lacks it); a card new there
// starts with no turnovers and with this year's limits, place and last
// average price.
void dalsiRokKarta(db::Transaction& tr, db::Query& dalsi, const DalsiRokKarta& k, const QString& pole, const QString& parametry)
{
    db::Query c(tr, QStringLiteral("select Sklad,Cislo,Nazev,Popis,MJ,Cena,PCena,PCenaD,Zust,KZust,PNZust,\n"
                                   "       PoslPrumC,Min_1,Max_1,DatPoh,Poloha,Zkr\n"
                                   "  from S011\n where Sklad = :Sklad and Cislo = :Cislo"));
    c.ParamByName(QStringLiteral("Sklad")).setInteger(k.sklad);
    c.ParamByName(QStringLiteral("Cislo")).setString(k.cislo);
    c.ExecQuery();
    if (c.Eof()) return;   // gone from this year: nothing to carry, not even its item
    // Done before the card is written, so that the next year's card does not appear ahead of its
    // item.
    dalsiRokPolozka(tr, dalsi, k, pole, parametry);
    const bool je = dalsiRokPocet(dalsi, QStringLiteral("select count(*) as Pocet from S011\n where Sklad = :Sklad and Cislo = :Cislo"),
                                  k, true) > 0;
    dalsi.Close();
    // An existing card gets only its three opening quantities. Its turnovers, prices and limits in
    // the next year may already be in use and are not touched.
    if (je) {
        dalsi.setSql(QStringLiteral("update S011 set\n  Mnoz = :Mnoz,\n  KMnoz = :KMnoz,\n  PNMnoz = :PNMnoz\n"
                                    " where Sklad = :Sklad and Cislo = :Cislo"));
        // Set one by one because source and target names differ: a closing ZUST of 12 becomes an
        // opening Mnoz of 12.
        dalsi.ParamByName(QStringLiteral("Mnoz")).setCurrency(c.FieldByName(QStringLiteral("ZUST")).AsCurrency());
        dalsi.ParamByName(QStringLiteral("KMnoz")).setCurrency(c.FieldByName(QStringLiteral("KZUST")).AsCurrency());
        dalsi.ParamByName(QStringLiteral("PNMnoz")).setCurrency(c.FieldByName(QStringLiteral("PNZUST")).AsCurrency());
        dalsi.ParamByName(QStringLiteral("Sklad")).setInteger(k.sklad);
        dalsi.ParamByName(QStringLiteral("Cislo")).setString(k.cislo);
    } else {
        dalsi.setSql(QStringLiteral(
            "insert into S011 (Sklad,Cislo,Nazev,Popis,MJ,Cena,PCena,PCenaD,\n"
            "                  Mnoz,Prijem,Vydej,KMnoz,KPrijem,KVydej,PNMnoz,PNPrijem,PNVydej,\n"
            "                  NPrijem,NVydej,PoslPrumC,Min_1,Max_1,DatPoh,Poloha,Zkr)\n"
            "  values         (:Sklad,:Cislo,:Nazev,:Popis,:MJ,:Cena,:PCena,:PCenaD,\n"
            "                  :Zust,0,0,:KZust,0,0,:PNZust,0,0,\n"
            "                  0,0,:PoslPrumC,:Min_1,:Max_1,:DatPoh,:Poloha,:Zkr)"));
        // Here the parameters are named after the columns selected above, so the row can be copied
        // whole; a column added to one statement must be added to the other.
        KopirujDoParametru(c, dalsi);
    }
    dalsi.ExecQuery();
    dalsi.Close();
}

} // namespace

// Reads and marks the queue in aktualni and writes the balances in dalsiRok. Neither transaction
// is committed here: the caller must finish both together, or rows could be marked as done without
// their balances having been carried over.
void ZapisDalsiRokZust(db::Transaction& aktualni, db::Transaction& dalsiRok)
{
    const QList<DalsiRokKarta> fronta = dalsiRokFronta(aktualni);
    // With nothing queued the next year's transaction is not touched at all.
    if (fronta.isEmpty()) return;
    QString pole, parametry, vynechat;
    // Read once for all cards, as the column list is the same for each item.
    VratSeznamPoliTab(aktualni, QStringLiteral("S010"), pole, parametry, vynechat);
    TDataModule1::OverTransakciDalsihoRoku(dalsiRok);
    // One query object serves all cards; the routines above close it before they set new SQL.
    db::Query dalsi(dalsiRok);
    for (const DalsiRokKarta& k : fronta) {
        dalsiRokKarta(aktualni, dalsi, k, pole, parametry);
    }
    // Only the rows worked off here: a card queued since waits for the next run.
    db::Query m(aktualni, QStringLiteral("update S081 set\n  Zprac = 1,\n  DatZprac = current_timestamp\n"
                                         " where ID = :ID and Zprac = 0"));
    // Marking comes after all cards are written, so an exception on the way leaves no row marked.
    // Rows of a card that is gone from this year are marked too, or they would come back in each
    // run.
    for (const DalsiRokKarta& k : fronta)
        for (qint64 id : k.radky) {
            m.ParamByName(QStringLiteral("ID")).setInt64(id);
            m.ExecQuery();
            m.Close();
        }
}

// Replaces the contents of SK11 with the second company's current stock. On success firma2 is true
// and the result empty; otherwise firma2 is false and the result is the message to show. The data
// module must exist, as it is used without a test.
QString NaplnStav2F(bool& firma2)
{
    firma2 = false;
    TDataModule1& dm = *DataModule1;
    // Opened only when needed; the connection is tested again afterwards because the attempt may
    // not have succeeded.
    if (!dm.DBFirma2.connected()) dm.OtevriFirmu2();
    if (!dm.DBFirma2.connected()) {
        return QStringLiteral("Nepodařilo se otevřít DB 2.firmy");
    }
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.NaplnStav2F");
    u.zprava = QStringLiteral("Chyba při naplnění stavu 2.firmy !");
    // The lambda holds dm by reference, which is enough because the work runs before this function
    // returns.
    u.prace = [&dm](TTransakceKnihy& t) {
        // The second company is read in its own transaction, apart from t.rok, which does the
        // writing.
        db::TransactionGuard cteni(dm.TransFirma2, db::TransactionGuard::Fresh);
        // Deleting and refilling share t.rok, so the old rows and the new ones stand or fall
        // together.
        db::Query(t.rok, QStringLiteral("delete from SK11")).ExecQuery();
        // The aliases give the columns the names of the insert's parameters, so each row can be
        // copied straight over. Note that Mnoz is taken from ZustSkut, not from Zust.
        db::Query z(dm.TransFirma2, QStringLiteral("select Sklad, Cislo, Nazev, Popis, ZustSkut as Mnoz, KZust as KMnoz, PNZust as PNMnoz\n"
                                                   "  from S011\n order by 1,2"));
        db::Query c(t.rok, QStringLiteral("insert into SK11 (Sklad,Cislo,Nazev,Popis,Mnoz,KMnoz,PNMnoz)\n"
                                          "  values (:Sklad,:Cislo,:Nazev,:Popis,:Mnoz,:KMnoz,:PNMnoz)"));
        for (z.ExecQuery(); !z.Eof(); z.Next()) {
            KopirujDoParametru(z, c);
            c.ExecQuery();
            // Closed after each row so that the same prepared insert can run again with new
            // values.
            c.Close();
        }
        z.Close();
    };
    const TVysledekUkonu v = ProvedUkonSluzby(dm.pFIBDBData, u, QStringLiteral("S011"));
    // Set only from the finished outcome, so an exception caught by the runner leaves it false.
    firma2 = v.hotovo();
    return firma2 ? QString() : v.zprava;
}

} // namespace stock
