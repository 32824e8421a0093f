// The output cycle: every queued change of HP01 becomes one batch in the
// output intermediate database, addressed to the sites its routing names.
#include <optional>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "transfer/paket.h"
#include "transfer/podpisdavky.h"
#include "transfer/prenosonline.h"
#include "transfer/prenosprace.h"
#include "transfer/tabulkyprenosu.h"

// One queued change, copied out of HP01 so that the local read transaction can end before any
// batch is written. The optional members keep a database null apart from an empty text, and the
// code below treats the two differently.
struct TPrenosOnLine::ZmenaHP01 {
    qint64 id = 0;
    QString druh, tabulka, klice;
    // When set, the change goes to this one site if the routing allows it; when null, the routing
    // alone names the sites.
    std::optional<int> prouzel;
    std::optional<QString> h1, h2, h3;
    QString hodnoty;
    std::optional<QString> protokol;
};

namespace {

std::optional<QString> text(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QString::fromLatin1(pole));
    if (f.isNull()) return std::nullopt;
    return f.AsString();
}

// The key values of the rows a change names: its one row, or one row per line of HODNOTY.
QList<QStringList> hodnotyKlicu(const std::optional<QString>& h1, const std::optional<QString>& h2,
                                const std::optional<QString>& h3, const QString& hodnoty, int pocetKlicu)
{
    QList<QStringList> r;
    // HODNOTA1 alone decides which form is used: once it is not null, HODNOTY is not read. A null
    // second or third value becomes an empty text.
    if (h1) {
        QStringList jedna{*h1};
        if (pocetKlicu > 1) jedna << h2.value_or(QString());
        if (pocetKlicu > 2) jedna << h3.value_or(QString());
        r << jedna;
        return r;
    }
    for (QString radek : hodnoty.split(QLatin1Char('\n'))) {
        radek.remove(QLatin1Char('\r'));
        if (radek.trimmed().isEmpty()) continue;
        // With two keys, the lines "1#5#" and "2#7" give {1, 5} and {2, 7}. The closing "#" leaves
        // an empty last piece, which is dropped, and pieces beyond the number of keys are cut off.
        // A line with too few pieces stays short, and vyber fills the gap.
        QStringList casti = radek.split(QLatin1Char('#'));
        if (!casti.isEmpty() && casti.last().isEmpty()) casti.removeLast();
        r << casti.mid(0, pocetKlicu);
    }
    return r;
}

// The rows of `tabulka` the key values name, read with the values bound.
void vyber(db::Query& q, const QString& tabulka, const QStringList& klice, const QList<QStringList>& hodnoty)
{
    // Each row becomes one bracketed group of key comparisons and the groups are joined by OR. Row
    // 1, key 0 is the parameter :K1_0. Names cannot be bound, so they are quoted into the text,
    // while the values are bound.
    QStringList podminky;
    for (int r = 0; r < hodnoty.size(); ++r) {
        QStringList casti;
        for (int k = 0; k < klice.size() && k < 3; ++k)
            casti << QStringLiteral("(%1 = :K%2_%3)").arg(Uvozovky(klice[k])).arg(r).arg(k);
        podminky << QLatin1Char('(') + casti.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    }
    q.setSql(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(Uvozovky(tabulka), podminky.join(QStringLiteral(" OR "))));
    // The text for one row is the same for every change with the same table and keys, so it is
    // worth keeping. With more rows the text changes with their number.
    q.setKept(hodnoty.size() == 1);
    // These loops must run over the same rows and keys as those that built the text, or a
    // parameter would be left without a value. A missing key value is bound as an empty text, not
    // as null.
    for (int r = 0; r < hodnoty.size(); ++r)
        for (int k = 0; k < klice.size() && k < 3; ++k) {
            const QString v = k < hodnoty[r].size() ? hodnoty[r][k] : QString();
            q.ParamByName(QStringLiteral("K%1_%2").arg(r).arg(k)).setString(v);
        }
    q.ExecQuery();
}

// The selected rows as a packet: every column up to the first the site keeps
// to itself; a picture of an item travels empty.
TPaketDat paketRadku(db::Query& q, const QString& tabulka, QString* bh = nullptr)
{
    TPaketDat p;
    const QString konec = PrvniNeposilanySloupec(tabulka);
    // The column named by konec is itself left out, since the count stops at its index. If the
    // table has no such column, the whole row is sent.
    int pocet = q.fieldCount();
    for (int i = 0; i < q.fieldCount(); ++i)
        if (!konec.isEmpty() && q.fieldName(i).compare(konec, Qt::CaseInsensitive) == 0) {
            pocet = i;
            break;
        }
    // The columns are described before the rows are read, so a selection that finds nothing still
    // gives a packet with its columns and no rows.
    for (int i = 0; i < pocet; ++i) {
        TSloupecPaketu s;
        s.jmeno = q.fieldName(i).toUpper();
        s.typ = q.fieldType(i);
        s.velikost = q.fieldSize(i);
        s.meritko = q.fieldScale(i);
        p.sloupce.push_back(s);
    }
    // For tables other than S010 this stays -1, which no column index equals, so nothing is
    // blanked.
    const int obrazek = tabulka.compare(QLatin1String("S010"), Qt::CaseInsensitive) == 0 ? p.sloupec(QStringLiteral("OBRAZEK")) : -1;
    // BH is looked up in the query, not in the packet, so the caller gets it even when the column
    // lies beyond the cut. With several rows the last one's value remains; with none, the caller's
    // text is unchanged.
    const int sloupecBH = q.fieldIndex(QStringLiteral("BH"));
    for (; !q.Eof(); q.Next()) {
        std::vector<THodnotaPaketu> r;
        r.reserve(size_t(pocet));
        for (int i = 0; i < pocet; ++i) r.push_back(i == obrazek ? THodnotaPaketu{} : TPaketDat::hodnotaPole(q, i));
        p.radky.push_back(std::move(r));
        if (bh && sloupecBH >= 0) *bh = q.field(sloupecBH).AsString();
    }
    return p;
}

// Writes one row of a batch and keeps it for the batch's signature.
void zapisRadekDavky(db::Transaction& tr, qint64 davka, const QString& druh, const QString& tabulka,
                     const QString& klice, const TPaketDat& paket, const std::optional<QString>& protokol,
                     std::vector<TRadekPodpisu>& podepsat)
{
    // The row is stored for the signature first, and DATA is then written from that same entry, so
    // the signed bytes and the sent bytes are identical. Serialising the packet a second time
    // would lose that guarantee.
    podepsat.push_back({druh, tabulka, klice, paket.zapis(), protokol});
    db::Query q(tr, QStringLiteral("INSERT INTO QX02 (DAVKA,DRUH,TABULKA,KLICE,DATA,PROTOKOL) "
                                   "VALUES (:DAVKA,:DRUH,:TABULKA,:KLICE,:DATA,:PROTOKOL)"));
    q.ParamByName(QStringLiteral("DAVKA")).setInt64(davka);
    q.ParamByName(QStringLiteral("DRUH")).setString(druh);
    q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka);
    q.ParamByName(QStringLiteral("KLICE")).setString(klice);
    q.ParamByName(QStringLiteral("DATA")).setBytes(podepsat.back().data);
    if (protokol) q.ParamByName(QStringLiteral("PROTOKOL")).setString(*protokol);
    else q.ParamByName(QStringLiteral("PROTOKOL")).setNull();
    q.ExecQuery();
}

// The rows of a change's batch: the changed rows of its table and, for a
// document, its lines; each kept in `podepsat` for the signature.
void radkyDavky(db::Transaction& tr, db::Transaction& out, const TPrenosOnLine::ZmenaHP01& z, const QStringList& klice,
                qint64 davka, std::vector<TRadekPodpisu>& podepsat)
{
    const QString kliceText = klice.join(QLatin1Char(','));
    // A deleted row can no longer be selected, so its packet is built from the key values of the
    // change: keys KNIHA and FAKTURA with 1 and 2024001 give two text columns and one row. Null
    // values stay null here, and no lines are sent for a deleted document.
    if (z.druh == QLatin1String("D")) {
        TPaketDat p;
        const std::optional<QString> h[3] = {z.h1, z.h2, z.h3};
        std::vector<THodnotaPaketu> r;
        for (int k = 0; k < klice.size() && k < 3; ++k) {
            p.sloupce.push_back({klice[k], db::Query::Type::VarChar, 50, 0});
            r.push_back(h[k] ? THodnotaPaketu(h[k]->toUtf8()) : THodnotaPaketu{});
        }
        p.radky.push_back(std::move(r));
        zapisRadekDavky(out, davka, z.druh, z.tabulka, kliceText, p, z.protokol, podepsat);
        return;
    }
    const QList<QStringList> hodnoty = hodnotyKlicu(z.h1, z.h2, z.h3, z.hodnoty, int(klice.size()));
    // Without key values the WHERE clause would be empty and the statement invalid. The exception
    // makes the whole change fail with a clear message.
    if (hodnoty.isEmpty()) throw std::runtime_error("Změna neuvádí hodnoty klíčů");
    QString bh;
    {
        db::Query q(tr);
        vyber(q, z.tabulka, klice, hodnoty);
        zapisRadekDavky(out, davka, z.druh, z.tabulka, kliceText, paketRadku(q, z.tabulka, &bh), z.protokol, podepsat);
    }
    const QString radky = TabulkaRadku(z.tabulka);
    if (radky.isEmpty()) return;
    // A stock document's header changed alone (its lines already
    // valued) goes without them.
    if (z.tabulka == QLatin1String("S021") && z.druh == QLatin1String("U") && bh == QLatin1String("A")) return;
    db::Query q(tr);
    // The lines are found by the header's own key names and values, so a lines table must carry
    // the same key columns.
    vyber(q, radky, klice, hodnoty);
    // Keys "KNIHA,FAKTURA" become "KNIHA,FAKTURA,RADEK" for the lines, while rows of S372 go
    // without a key list. The lines take the header's kind of change, but the protocol text stays
    // with the header row.
    const QString kliceRadku = radky == QLatin1String("S372") ? QString() : kliceText + QStringLiteral(",RADEK");
    zapisRadekDavky(out, davka, z.druh, radky, kliceRadku, paketRadku(q, radky), std::nullopt, podepsat);
}

} // namespace

// Works in three steps: the open changes are read into memory, each is written as a batch in its
// own piece of work, and those dealt with are closed in HP01 together. A change is marked only in
// the last step, so leaving earlier keeps the queue as it was.
void TPrenosOnLine::VystupDat()
{
    if (!PripojMistniDB()) return;
    status(0, QStringLiteral("Výstup dat"));
    std::vector<ZmenaHP01> zmeny;
    try {
        db::Transaction tr(mistni_, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        db::Query c(tr, QStringLiteral("SELECT COUNT(*) AS POCET FROM HP01 WHERE DATZPRAC IS NULL"));
        c.ExecQuery();
        // An empty queue ends the cycle before the key is looked at, so a missing key is reported
        // only when something waits for it.
        if (c.field(0).AsInt64() == 0) {
            status(0, QStringLiteral("Nejsou data"));
            return;
        }
        // Unsigned batches are taken by no site: the changes wait for the key.
        if (nastaveni.KlicUzlu.value(nastaveni.MistniUzel).size() < kMinDelkaKlice) {
            pridej(QStringLiteral("Uzel %1 nemá klíč pro podpis dávek (nastavení, sekce [KLICE]) - výstup dat čeká !")
                       .arg(nastaveni.MistniUzel));
            status(0, QStringLiteral("Chybí klíč uzlu"));
            return;
        }
        // The order by ID matters beyond the sending: the changes dealt with are later closed as a
        // range from the first ID to the last.
        db::Query q(tr, QStringLiteral("SELECT ID, DRUH, PROUZEL, TABULKA, KLICE, HODNOTA1, HODNOTA2, HODNOTA3, HODNOTY, "
                                       "PROTOKOL FROM HP01 WHERE DATZPRAC IS NULL ORDER BY ID"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            ZmenaHP01 z;
            z.id = q.FieldByName(QStringLiteral("ID")).AsInt64();
            z.druh = q.FieldByName(QStringLiteral("DRUH")).AsString().trimmed().toUpper();
            if (!q.FieldByName(QStringLiteral("PROUZEL")).isNull()) z.prouzel = q.FieldByName(QStringLiteral("PROUZEL")).AsInteger();
            z.tabulka = q.FieldByName(QStringLiteral("TABULKA")).AsString().trimmed().toUpper();
            z.klice = q.FieldByName(QStringLiteral("KLICE")).AsString().trimmed();
            z.h1 = text(q, "HODNOTA1");
            z.h2 = text(q, "HODNOTA2");
            z.h3 = text(q, "HODNOTA3");
            z.hodnoty = q.FieldByName(QStringLiteral("HODNOTY")).AsString();
            z.protokol = text(q, "PROTOKOL");
            zmeny.push_back(std::move(z));
        }
    } catch (const std::exception& e) {
        chyba(QStringLiteral("Připojení k místní DB se přerušilo"), QString::fromUtf8(e.what()));
        prvniChybaMistni_ = false;
        mistni_.disconnect();
        return;
    }
    if (!PripojVystupDB()) return;
    status(2, QStringLiteral("Probíhá zpracování dávek"));
    pridej(QStringLiteral("Načteno %1 změn - výstup dat").arg(zmeny.size()));
    // These start values stand for nothing done: the closing range is then -1 to 0, which holds no
    // change with a positive ID.
    qint64 minId = -1, maxId = 0, aktualni = 0;
    int n = 0;
    QList<qint64> karantena;
    for (const ZmenaHP01& z : zmeny) {
        if (stop()) break;
        // Kept outside the loop so that a failure of the closing update can be logged against the
        // last change tried.
        aktualni = z.id;
        if (!VystupZmeny(z)) {
            pridej(QStringLiteral("Při zpracování dávky (ID = %1) došlo k chybě !").arg(z.id));
            // Of changes 10, 11 and 12, let 11 fail. The first time, the loop ends: 10 is closed,
            // while 11 and 12 stay open for the next cycle. If 11 fails again, its ID is already
            // in nahlasene_, so it is put in quarantine and counted as dealt with, and 12 gets its
            // turn instead of waiting behind it.
            if (!nahlasene_.contains(z.id)) {
                nahlasene_.insert(z.id);
                ZapisProtokol(QStringLiteral("HP01"), z.id);
                OdesliProtokoly();
                break;   // tried again in the next cycle
            }
            // The second failure: the change is closed without being sent,
            // marked so, and the protocol says so.
            posledniKontext = QStringLiteral("Změna HP01.ID = %1 se nepodařila ani podruhé, odložena do karantény !").arg(z.id);
            pridej(posledniKontext);
            ZapisProtokol(QStringLiteral("HP01"), z.id);
            OdesliProtokoly();
            karantena << z.id;
        }
        ++n;
        if (minId < 0) minId = z.id;
        maxId = z.id;
        status(2, QStringLiteral("Zpracována %1. dávka (ID=%2, TAB=%3)").arg(n).arg(z.id).arg(z.tabulka));
        zpracujUdalosti();
    }
    // The closing and the quarantine marks are one piece of work, so a change is not marked as
    // quarantined while still open. The test for a null DATZPRAC keeps the time of changes closed
    // before.
    const TVysledekUkonu v = ProvedPraciPrenosu(mistni_, QStringLiteral("HP01"), [&](db::Transaction& tr) {
        db::Query u(tr, QStringLiteral("UPDATE HP01 SET DATZPRAC = CURRENT_TIMESTAMP WHERE (ID >= :MINID) and (ID <= :MAXID) "
                                       "and (DatZprac is null)"));
        u.ParamByName(QStringLiteral("MINID")).setInt64(minId);
        u.ParamByName(QStringLiteral("MAXID")).setInt64(maxId);
        u.ExecQuery();
        for (qint64 id : karantena) {
            db::Query k(tr, QStringLiteral("UPDATE HP01 SET KARANTENA = 'A' WHERE ID = :ID"));
            k.ParamByName(QStringLiteral("ID")).setInt64(id);
            k.ExecQuery();
        }
    });
    if (v.hotovo()) {
        status(2, QStringLiteral("Zpracování změn Korvantis je ukončeno"));
        return;
    }
    chyba(QStringLiteral("Při vytváření dávek přenosu došlo k chybě !"), v.chyba);
    ZapisProtokol(QStringLiteral("HP01"), aktualni);
    OdesliProtokoly();
}

// Writes one change as a batch, with its number, data rows and target rows in a single piece of
// work on the output database. Returns false on failure, leaving the reason in posledniChyba. A
// change without a target returns true, so the caller closes it and it does not hold up the queue.
bool TPrenosOnLine::VystupZmeny(const ZmenaHP01& z)
{
    bool bezCile = false;
    const TVysledekUkonu v = ProvedPraciPrenosu(vystup_, QStringLiteral("QX02"), [&](db::Transaction& out) {
        // The table code and key names end up in statement text, so they are checked before any
        // statement is built from them.
        if (!JeKodTabulky(z.tabulka)) throw std::runtime_error(("Chybný kód tabulky " + z.tabulka.left(40)).toStdString());
        if (z.druh != QLatin1String("I") && z.druh != QLatin1String("U") && z.druh != QLatin1String("D"))
            throw std::runtime_error(("Chybný druh změny " + z.druh.left(10)).toStdString());
        const QStringList klice = RozeberKlice(z.klice);
        if (klice.isEmpty()) throw std::runtime_error("Změna neuvádí klíče");
        // RozeberKlice leaves surplus names in the fourth, so a list of five keys gives a name
        // with a comma in it and is refused here.
        for (const QString& k : klice)
            if (!JeJmenoSloupce(k)) throw std::runtime_error(("Chybné jméno klíče " + k.left(40)).toStdString());
        // The rows are read as they stand now, not as they were when the change was queued.
        db::Transaction tr(mistni_, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        // the target sites
        QList<int> cile;
        {
            db::Query q(tr);
            // The two cases use different routing rows: a change for site 5 needs a row for 5 with
            // ZPUSOB "1", and a change without a site goes to every site listed with "2".
            if (z.prouzel) {
                q.setSql(QStringLiteral("SELECT PROUZEL FROM HP02 WHERE (TABULKA = :TABULKA) AND (ZPUSOB = :ZPUSOB) AND (PROUZEL = :PROUZEL)"));
                q.ParamByName(QStringLiteral("ZPUSOB")).setString(QStringLiteral("1"));
                q.ParamByName(QStringLiteral("PROUZEL")).setInteger(*z.prouzel);
            } else {
                q.setSql(QStringLiteral("SELECT PROUZEL FROM HP02 WHERE (TABULKA = :TABULKA) AND (ZPUSOB = :ZPUSOB)"));
                q.ParamByName(QStringLiteral("ZPUSOB")).setString(QStringLiteral("2"));
            }
            q.ParamByName(QStringLiteral("TABULKA")).setString(z.tabulka);
            for (q.ExecQuery(); !q.Eof(); q.Next()) cile << q.field(0).AsInteger();
        }
        // Tested before the generator is called, so a change nobody takes uses up no batch number.
        if (cile.isEmpty()) {
            bezCile = true;
            return;
        }
        qint64 davka = 0;
        {
            // Generators stand outside transactions, so a batch that fails later leaves a gap in
            // the numbers.
            db::Query q(out, QStringLiteral("SELECT GEN_ID(QX01_DAVKA,1) FROM RDB$DATABASE"));
            q.ExecQuery();
            davka = q.field(0).AsInt64();
        }
        const QString klic = nastaveni.KlicUzlu.value(nastaveni.MistniUzel);
        if (klic.size() < kMinDelkaKlice)
            throw std::runtime_error(QStringLiteral("Uzel %1 nemá klíč pro podpis dávek").arg(nastaveni.MistniUzel).toStdString());
        TDavkaPodpisu podpis;
        podpis.odUzel = nastaveni.MistniUzel;
        podpis.rok = rokZpracovani;
        podpis.davka = davka;
        podpis.zmena = z.id;
        // Must come before the signing below, since it fills podpis.radky with the rows the
        // signature covers.
        radkyDavky(tr, out, z, klice, davka, podpis.radky);
        // The batch's row for each target, signed over every row.
        for (int cil : cile) {
            // The data rows are stored once per batch, and only this field changes between
            // signatures. Targets 2 and 5 share the same QX02 rows but get a QX01 row each, signed
            // for that site.
            podpis.proUzel = cil;
            db::Query q(out, QStringLiteral("INSERT INTO QX01 (DAVKA,PROUZEL,ROK,ODUZEL,ZMENA,PODPIS) "
                                            "VALUES (:DAVKA,:PROUZEL,:ROK,:ODUZEL,:ZMENA,:PODPIS)"));
            q.ParamByName(QStringLiteral("DAVKA")).setInt64(davka);
            q.ParamByName(QStringLiteral("PROUZEL")).setInteger(cil);
            q.ParamByName(QStringLiteral("ROK")).setInteger(podpis.rok);
            q.ParamByName(QStringLiteral("ODUZEL")).setInteger(podpis.odUzel);
            q.ParamByName(QStringLiteral("ZMENA")).setInt64(podpis.zmena);
            q.ParamByName(QStringLiteral("PODPIS")).setString(QString::fromLatin1(PodpisDavky(klic, podpis)));
            q.ExecQuery();
        }
    });
    if (!v.hotovo()) {
        posledniChyba = v.chyba;
        posledniKontext = QStringLiteral("Při vytváření dávek přenosu došlo k chybě !");
        return false;
    }
    // Reported only after the work has succeeded; the flag carries the result out of the lambda.
    if (bezCile)
        pridej(QStringLiteral("Pro změnu %1 %2 nebyl nalezen žádný cílový uzel !").arg(z.druh, z.tabulka));
    return true;
}
