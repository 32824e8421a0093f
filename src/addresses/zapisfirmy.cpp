/*
 * Loads one firm of the address book with its detail rows into memory tables, checks its name and
 * registration number, and writes it back, deletes it or stores single events. The working copy
 * must be defined first and then loaded or started empty; loading also records the state of the
 * stored rows, which the writer compares before it changes anything. Writing goes head first,
 * because the details need the firm's number, and a history row follows each changed group. Most
 * statements can be repeated in a second transaction, the next year's database. The functions
 * start an inactive transaction but do not commit it, so the caller decides whether the whole
 * write stands.
 */
#include "addresses/zapisfirmy.h"
#include <optional>
#include <QDate>
#include <QDateTime>
#include <QSet>
#include <algorithm>
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/secrets.h"
#include "books/provadecukonu.h"
#include "shared/journal/denik.h"
#include "shared/records/fields.h"
#include "shared/text/texts.h"
#include "platform/programtime.h"

namespace {

constexpr long kDuplicitniHodnota = 335544349;   // a duplicate in a unique index
constexpr long kDuplicitniKlic = 335544665;      // a duplicate of a unique or primary key

QString tx(const char* t) { return QString::fromUtf8(t); }

// Runs the statement once more, with the same text and values, in the next
// year's database (when there is one).
void zrcadli(db::Transaction* dalsiRok, db::Query& q)
{
    // A null transaction means there is no next year, so callers pass it on without testing it
    // themselves.
    if (!dalsiRok) return;
    if (!dalsiRok->active()) dalsiRok->start();
    // Takes the text and the current values from q, so it has to be called after q is filled and
    // before the next row's values replace them. Values computed for the first database, such as a
    // renumbered order column, thus reach the second one unchanged.
    db::Query m(*dalsiRok, q.sql());
    for (const QString& n : m.paramNames())
        if (q.hasParam(n)) m.ParamByName(n) = q.ParamByName(n);
    m.ExecQuery();
}

// The rows of a query appended to the table (a row that cannot be posted is left out).
void nactiRadky(MemTable& t, db::Query& q)
{
    // The query arrives with its parameters already set and is executed here. Whatever the table
    // held before is dropped, so an empty result leaves an empty table.
    t.DisableControls();
    t.EmptyTable();
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        t.Append();
        KopirujZDotazu(t, q);
        if (!t.Post()) t.Cancel();
    }
    t.First();
    t.EnableControls();
}

// Leaves one trace of a change in H076, in both databases when there is a next year. The callers
// tell the kinds apart by zmena: 0 deletion, 1 head, 2 bank accounts, 3 contacts, 4 events, 31
// GDPR data. Radek is 1 in each row; a name over 40 or a text over 200 characters is cut.
void zapisHistorii(db::Transaction& tr, db::Transaction* dalsiRok, int cislo, int zmena, const QString& nazev,
                   const QString& text, int cu)
{
    db::Query q(tr, QStringLiteral("insert into H076 (Cislo,Radek,Zmena,NazevDO,Text,CU)"
                                   "  values (:Cislo,:Radek,:Zmena,:NazevDO,:Text,:CU)"));
    q.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
    q.ParamByName(QStringLiteral("Radek")).setInteger(1);
    q.ParamByName(QStringLiteral("Zmena")).setInteger(zmena);
    q.ParamByName(QStringLiteral("NazevDO")).setString(nazev.left(40));
    q.ParamByName(QStringLiteral("Text")).setString(text.left(200));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
    zrcadli(dalsiRok, q);
}

// The columns of a database table that the in-memory table also has.
QStringList sloupce(db::Transaction& tr, const QString& tabulka, const MemTable& t, const QStringList& vynechat)
{
    // The names to leave out are wrapped in commas on both sides, so ID becomes ",ID," and cannot
    // be mistaken for a part of ID2; an empty list becomes ",,".
    QString pole, parametry, bez = QStringLiteral(",") + vynechat.join(QLatin1Char(',')) + QStringLiteral(",");
    VratSeznamPoliTab(tr, tabulka, pole, parametry, bez);
    // Taking only names known to both sides keeps the display columns added to the working copy,
    // such as NazevTyp, out of the statements built from this list. The names come back in upper
    // case.
    QStringList r;
    for (const QString& s : pole.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (t.hasField(s.trimmed())) r << s.trimmed().toUpper();
    return r;
}

// Gives the placeholders in the order of the columns: CISLO and RADEK become ":CISLO,:RADEK". Both
// halves of an insert must therefore be built from the same list.
QString seznamParametru(const QStringList& sl)
{
    QStringList p;
    for (const QString& s : sl) p << QLatin1Char(':') + s;
    return p.join(QLatin1Char(','));
}

// Replaces the firm's rows of a detail table: all deleted, every memory row
// inserted under `cislo`. Bank accounts and contacts renumber their order
// column so that it rises (a number not above the previous one gets the next).
void nahradDetail(db::Transaction& tr, db::Transaction* dalsiRok, MemTable& t, const QString& tabulka, int cislo,
                  const QString& cisloRadku, int cu)
{
    // The delete runs even when the memory table is empty, which is how removing the last row of a
    // firm gets stored.
    db::Query del(tr, QStringLiteral("delete from ") + tabulka + QStringLiteral(" where Cislo = :Cislo"));
    del.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
    del.ExecQuery();
    zrcadli(dalsiRok, del);
    const QStringList sl = sloupce(tr, tabulka, t, {});
    db::Query ins(tr, QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + sl.join(QLatin1Char(',')) +
                          QStringLiteral(")  values (") + seznamParametru(sl) + QStringLiteral(")"));
    // j holds the last number written. Stored numbers 1, 2, 2, 5 go out as 1, 2, 3, 5: the third
    // row is not above 2 and gets 3, while 5 is above 3 and stays. Gaps are kept, so a contact
    // numbered 100 keeps its number as long as those before it are lower.
    int j = 0;
    const bool maCU = t.hasField(QStringLiteral("CU"));
    for (t.First(); !t.Eof(); t.Next()) {
        // The texts are adjusted before the parameters are filled, so that the adjusted form is
        // what gets bound.
        UpravTextyVety(t);
        NastavParamDotazu(t, ins);
        // The firm's number overrides the one in the row, since rows entered for a new firm could
        // not know it yet. This and the settings below must follow NastavParamDotazu, which would
        // otherwise put the row's own values back.
        ins.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
        // An empty column name, as used for H131, switches the renumbering off. Only the bound
        // value changes; the memory row keeps its number.
        if (!cisloRadku.isEmpty()) {
            int r = t.FieldByName(cisloRadku).AsInteger();
            if (r <= j) r = j + 1;
            ins.ParamByName(cisloRadku).setInteger(r);
            j = r;
        }
        if (maCU && t.FieldByName(QStringLiteral("CU")).isNull()) ins.ParamByName(QStringLiteral("CU")).setInteger(cu);
        ins.ExecQuery();
        zrcadli(dalsiRok, ins);
    }
}

// The firm's events written by difference: stored events no longer in the copy
// deleted, the others updated by their ID, new ones inserted (the database gives
// them ID and ID2). Event documents stay with their ID2.
void zapisUdalosti(db::Transaction& tr, MemTable& t, int cislo, int cu)
{
    // With events 10, 11 and 12 stored and a copy holding 10, 12 and one without ID, event 11 is
    // deleted, 10 and 12 are updated and the last is inserted. An empty copy deletes all events of
    // the firm.
    QSet<qint64> vKopii;
    for (t.First(); !t.Eof(); t.Next())
        if (!t.FieldByName(QStringLiteral("ID")).isNull()) vKopii.insert(t.FieldByName(QStringLiteral("ID")).AsInt64());
    {
        db::Query q(tr, QStringLiteral("select ID from H034 where Cislo = :Cislo"));
        q.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
        // The IDs are collected first and the cursor closed before the deletes start, so that the
        // rows are not removed from under the running select.
        QList<qint64> zrusit;
        for (q.ExecQuery(); !q.Eof(); q.Next())
            if (!vKopii.contains(q.field(0).AsInt64())) zrusit << q.field(0).AsInt64();
        q.Close();
        db::Query del(tr, QStringLiteral("delete from H034 where ID = :ID and Cislo = :Cislo"));
        for (qint64 id : zrusit) {
            del.ParamByName(QStringLiteral("ID")).setInt64(id);
            del.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
            del.ExecQuery();
        }
    }
    // ID stays out of the column list: an update must not change it and an insert leaves it to the
    // database.
    const QStringList sl = sloupce(tr, QStringLiteral("H034"), t, {QStringLiteral("ID")});
    QStringList prirazeni;
    for (const QString& s : sl) prirazeni << s + QStringLiteral(" = :") + s;
    // The firm's number occurs both among the assignments and in the condition, hence the separate
    // name OLD_CISLO. The condition keeps an update within this firm's events.
    db::Query upd(tr, QStringLiteral("update H034 set ") + prirazeni.join(QLatin1Char(',')) +
                          QStringLiteral(" where ID = :ID and Cislo = :OLD_CISLO"));
    db::Query ins(tr, QStringLiteral("insert into H034 (") + sl.join(QLatin1Char(',')) + QStringLiteral(")  values (") +
                          seznamParametru(sl) + QStringLiteral(")"));
    for (t.First(); !t.Eof(); t.Next()) {
        UpravTextyVety(t);
        const bool nova = t.FieldByName(QStringLiteral("ID")).isNull();
        db::Query& q = nova ? ins : upd;
        NastavParamDotazu(t, q);
        q.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
        if (!nova) q.ParamByName(QStringLiteral("OLD_CISLO")).setInteger(cislo);
        if (t.FieldByName(QStringLiteral("CU")).isNull()) q.ParamByName(QStringLiteral("CU")).setInteger(cu);
        q.ExecQuery();
    }
}

// True for text that reads as a whole number other than zero: "311100" passes, while "", "000000"
// and "31A" do not. Surrounding blanks are ignored.
bool cisloUctu(const QString& s)
{
    bool ok = false;
    const qlonglong v = s.trimmed().toLongLong(&ok);
    return ok && v != 0;
}

} // namespace

// ============================================================================ the working copy

bool FirmaAdresare::Definuj()
{
    // Must succeed before the tables are used. The first definition that cannot be made ends the
    // method with false, and the tables are then not opened.
    if (!NaplnFieldDefs(H031, QStringLiteral("H031"))) return false;
    // Taken before the name columns are added below: the first fcH031 fields are the columns of
    // the database table, and ZapisFirmu builds its insert and update from just these. A display
    // field added above this line would get into the SQL.
    fcH031 = H031.fieldCount();
    for (const char* n : {"Uzivatel", "NazevVztah", "NazevStav", "NazevZkratka", "NazevKSklad", "NazevOZ", "NazevFUhr", "NazevDp"})
        H031.addField(QString::fromLatin1(n), MemFieldType::String, 30);
    if (!NaplnFieldDefs(H032, QStringLiteral("H032")) || !NaplnFieldDefs(H033, QStringLiteral("H033")) ||
        !NaplnFieldDefs(H034, QStringLiteral("H034")) || !NaplnFieldDefs(H131, QStringLiteral("H131")))
        return false;
    H034.addField(QStringLiteral("NazevCKP"), MemFieldType::String, 40);
    for (const char* n : {"NazevTyp", "NazevOdp", "NazevOZ"}) H034.addField(QString::fromLatin1(n), MemFieldType::String, 30);
    H131.addField(QStringLiteral("Uzivatel"), MemFieldType::String, 30);
    // The order set here is also the order in which nahradDetail walks the rows, so its rising
    // renumbering follows what RADEK and CKP say, not the order of entry.
    H032.setIndexFieldNames(QStringLiteral("RADEK"));
    H033.setIndexFieldNames(QStringLiteral("CKP"));
    for (MemTable* t : {&H031, &H032, &H033, &H034, &H131}) t->Open();
    return true;
}

// Replaces the whole working copy with the stored firm. All reads go through one transaction, and
// the states for the later comparison are taken at the end of the same one.
void FirmaAdresare::Nacti(db::Transaction& tr, int cislo)
{
    // The names of the code lists that the firm database holds; the stock lists
    // join only where the stock module has made them.
    QString sql = QStringLiteral("select A.*, U.Uzivatel as Uzivatel, V.Nazev as NazevVztah, S.Nazev as NazevStav,"
                                 " Z.Nazev as NazevZkratka, F.Nazev as NazevFUhr");
    QString joins = QStringLiteral(" from H031 A left join H011 U on U.CU = A.CU"
                                   " left join HC04 V on V.Kod = A.Vztah and V.Druh = 'VZTAH'"
                                   " left join HC04 S on S.Kod = A.Stav and S.Druh = 'STAV'"
                                   " left join HC04 Z on Z.Kod = A.Zkratka and Z.Druh = 'ZKRAT'"
                                   " left join HC07 F on F.FormaUhr = A.FormaUhr");
    if (db::tableExists(tr, "SC04")) {
        sql += QStringLiteral(", K.Nazev as NazevKSklad");
        joins += QStringLiteral(" left join SC04 K on K.Sklad = A.KSklad");
    }
    // Remembered because the query for the events below joins the same table; a join to a table
    // that does not exist would make the whole select fail.
    const bool sc08 = db::tableExists(tr, "SC08");
    if (sc08) {
        sql += QStringLiteral(", O.Nazev as NazevOZ");
        joins += QStringLiteral(" left join SC08 O on O.Kod = A.KodOZ");
    }
    if (db::tableExists(tr, "SC02")) {
        sql += QStringLiteral(", D.Nazev as NazevDp");
        joins += QStringLiteral(" left join SC02 D on D.Dp = A.Dp");
    }
    H031.DisableControls();
    H031.EmptyTable();
    {
        db::Query q(tr, sql + joins + QStringLiteral(" where A.Cislo = :Cislo"));
        q.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
        q.ExecQuery();
        H031.Append();
        if (!q.Eof()) KopirujZDotazu(H031, q);
        // Blanks around these three codes are removed in the copy; a null stays null and does not
        // turn into an empty text.
        for (const char* n : {"VZTAH", "STAV", "ZKRATKA"}) {
            const MemField f = H031.FieldByName(QLatin1String(n));
            if (!f.isNull()) f.setAsString(f.AsString().trimmed());
        }
        if (!H031.Post()) H031.Cancel();
    }
    H031.EnableControls();

    db::Query q032(tr, QStringLiteral("select * from H032 where Cislo = :Cislo order by Radek"));
    q032.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
    nactiRadky(H032, q032);
    db::Query q033(tr, QStringLiteral("select * from H033 where Cislo = :Cislo order by CKP"));
    q033.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
    nactiRadky(H033, q033);
    const bool hc56 = db::tableExists(tr, "HC56");
    db::Query q034(tr, QStringLiteral("select D.*, C.Jmeno as NazevCKP, E.Nazev as NazevTyp") +
                           (hc56 ? QStringLiteral(", F.Nazev as NazevOdp") : QString()) +
                           (sc08 ? QStringLiteral(", K.Nazev as NazevOZ") : QString()) +
                           QStringLiteral(" from H034 D left join H033 C on C.Cislo = D.Cislo and C.CKP = D.CKP"
                                          " left join HC04 E on E.Kod = D.Typ and E.Druh = 'TYPU'") +
                           (hc56 ? QStringLiteral(" left join HC56 F on F.CisOdp = D.CisOdp") : QString()) +
                           (sc08 ? QStringLiteral(" left join SC08 K on K.Kod = D.KodOZ") : QString()) +
                           QStringLiteral(" where D.Cislo = :Cislo order by D.Datum desc, D.Typ"));
    q034.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
    nactiRadky(H034, q034);
    db::Query q131(tr, QStringLiteral("select G.*, U.Uzivatel as Uzivatel from H131 G left join H011 U on U.CU = G.CU"
                                      " where G.Cislo = :Cislo order by G.DatZapis, G.Typ"));
    q131.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
    nactiRadky(H131, q131);
    // In the same transaction as the copy: what the copy was made from.
    stavNacteni.clear();
    // The firm's name goes with the recorded states as their key; it is empty when the head table
    // has no row.
    const QString klicDeniku = H031.RecordCount() > 0 ? H031.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed() : QString();
    for (const char* tabulka : {"H031", "H032", "H033", "H131"})
        if (db::tableExists(tr, tabulka))
            stavNacteni.push_back(PrectiStavRadku(tr, QLatin1String(tabulka), {QStringLiteral("CISLO")}, {cislo}, klicDeniku,
                                                  QStringLiteral("H031")));
}

// Prepares an empty firm with its defaults. The number 0 is only a placeholder until ZapisFirmu
// gets the real one from the database.
void FirmaAdresare::Nova(int cu, const QString& uzivatel)
{
    H031.EmptyTable();
    H031.Append();
    H031.FieldByName(QStringLiteral("CISLO")).setAsInteger(0);
    H031.FieldByName(QStringLiteral("DATUMZAP")).setAsDateTime(QDateTime(programtime::today(), QTime(0, 0)));
    H031.FieldByName(QStringLiteral("TYP")).setAsString(QStringLiteral("1"));
    H031.FieldByName(QStringLiteral("DAN")).setAsString(QStringLiteral("N"));
    H031.FieldByName(QStringLiteral("CU")).setAsInteger(cu);
    H031.FieldByName(QStringLiteral("Uzivatel")).setAsString(uzivatel);
    H031.Post();
    // The head is left in edit state so that entries can go straight into it; ZapisFirmu posts a
    // table left like this. The detail tables are emptied so that nothing of a firm loaded before
    // gets written under the new one.
    H031.Edit();
    for (MemTable* t : {&H032, &H033, &H034, &H131}) t->EmptyTable();
}

// ============================================================================ checks

bool UpravTextyVety(MemTable& t)
{
    bool zmeneno = false;
    const bool prohlizi = t.state() == MemTable::State::Browse;
    for (int i = 0; i < t.fieldCount(); ++i) {
        const MemFieldDef& d = t.fieldDef(i);
        if (d.type != MemFieldType::String && d.type != MemFieldType::Memo) continue;
        const MemField f = t.field(i);
        if (f.isNull()) continue;
        const QString puvodni = f.AsString();
        QString s = ProDatabazi(puvodni);
        // The cut comes after the conversion, so it measures the text that will be stored; CP1250
        // has one byte for a character, so the length in characters is also that in bytes. A size
        // of 0 means no limit.
        if (d.size > 0 && s.size() > d.size) s.truncate(d.size);
        if (s == puvodni) continue;
        // Opened only at the first field that really differs, so a row with nothing to adjust is
        // never put into edit.
        if (prohlizi && t.state() == MemTable::State::Browse) t.Edit();
        f.setAsString(s);
        zmeneno = true;
    }
    if (prohlizi && t.state() != MemTable::State::Browse) t.Post();
    return zmeneno;
}

// Lines are separated by a bare carriage return. Each line of udaje already ends with one, so the
// one added after it makes the empty line before the rule.
QString TextDuplicitnihoNazvu(const QString& nazev, const QString& udaje, const QString& zaver)
{
    // One message: the stored firm of that name, the rule, and the refusal when there is one.
    QString text = tx("Firma se zadaným názvem ") + nazev + QLatin1Char('\r') + tx("již je v adresáři zapsána:") +
                   QStringLiteral("\r\r") + udaje + QLatin1Char('\r') +
                   tx("Můžete zapsat více firem se stejným obchodním názvem,\rale interní název firmy musí být "
                      "jednoznačný !\rZa název přidejte rozlišení (město, poř.číslo, ap.) !");
    if (!zaver.isEmpty()) text += QStringLiteral("\r\r") + zaver;
    return text;
}

// Recognises the database's refusal of a name that passed KontrolaNazvu but was stored by someone
// else before the write. The code alone is not enough, as other unique keys raise the same ones;
// the error text must also name H031_NAZEV.
bool JeDuplicitniNazev(const db::DbError& e)
{
    return (e.hasCode(kDuplicitniHodnota) || e.hasCode(kDuplicitniKlic)) &&
           e.text().contains(QStringLiteral("H031_NAZEV"), Qt::CaseInsensitive);
}

// Sends the text to CP1250 and back, so characters the code page lacks come out as they would be
// stored. Comparisons and searches must use this form, or a name with such a character would not
// match its own stored row.
QString ProDatabazi(const QString& text)
{
    return codepage::decode(codepage::encode(text, "CP1250"), "CP1250");
}

// True when another firm already has the name, which is then announced. In a correction an
// unchanged name passes without a query, and a changed one is searched for among the other firms
// only, so that the firm does not collide with itself.
bool KontrolaNazvu(db::Transaction& tr, const QString& nazevText, bool oprava, int cislo, const QString& puvodni,
                   TDotazyUkonu& dotazy, const QString& zaver)
{
    const QString nazev = ProDatabazi(nazevText);
    if (oprava && nazev == puvodni) return false;
    QString sql = QStringLiteral("select NAZEV,NAZEV1,NAZEV2,ULICE,MISTO,PSC,ZEME,ICO,DIC from H031 where Nazev = :Nazev");
    if (oprava) sql += QStringLiteral("   and Cislo <> :Cislo");
    bool nalezeno = false;
    QString udaje;
    {
        // A read started here ends before the message; the caller's transaction goes on.
        std::optional<db::TransactionGuard> cteni;
        // The guard exists only when the caller had no transaction running; it ends with this
        // block, so no read stays open while the message waits for the user.
        if (!tr.active()) cteni.emplace(tr);
        db::Query q(tr, sql);
        q.ParamByName(QStringLiteral("Nazev")).setString(nazev);
        if (oprava) q.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
        q.ExecQuery();
        nalezeno = !q.Eof();
        if (nalezeno)
            for (const char* n : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"})
                udaje += q.FieldByName(QLatin1String(n)).AsString() + QLatin1Char('\r');
        q.Close();
    }
    if (nalezeno) dotazy.Oznameni(TextDuplicitnihoNazvu(nazev, udaje, zaver));
    return nalezeno;
}

// Returns true only for a Czech number that fails the check digit. A number already stored with
// another firm is announced but does not count as an error, and an empty number passes without any
// check.
bool KontrolaICOFirmy(db::Transaction& tr, const QString& icoText, const QString& zeme, bool novaFirma,
                      const QString& ico1, QString& dic, TDotazyUkonu& dotazy)
{
    const QString ico = ProDatabazi(icoText.trimmed());
    if (ico.isEmpty()) return false;
    bool chyba = false;
    // The check applies to this country name alone, in any letter case; with another or an empty
    // country only the search for a duplicate follows.
    if (zeme.toUpper() == tx("ČESKÁ REPUBLIKA")) {
        if (KontrolaICO(ico)) {
            // A new firm with no DIC gets one derived from the number: 12345679 passes the check
            // and gives CZ12345679. A DIC already entered is never overwritten.
            if (dic.isEmpty() && novaFirma) dic = QStringLiteral("CZ") + ico;
        } else {
            dotazy.Oznameni(tx("Chybné IČ - kontrola modulo !"));
            chyba = true;
        }
    }
    QString zapsana;
    {
        // A read started here ends before the message; the caller's transaction goes on.
        std::optional<db::TransactionGuard> cteni;
        if (!tr.active()) cteni.emplace(tr);
        db::Query q(tr, QStringLiteral("select NAZEV,NAZEV1,NAZEV2,ULICE,MISTO,PSC,ZEME,ICO,DIC from H031 where ICO = :ICO"));
        q.ParamByName(QStringLiteral("ICO")).setString(ico);
        q.ExecQuery();
        // ico1 is the number that needs no announcement: when it equals the entered one, the row
        // found is not reported. Only the first row found is described, even if several firms
        // share the number.
        if (!q.Eof() && ico != ico1) {
            zapsana = tx("Firma se zadaným IČ ") + ico + QLatin1Char('\r') + tx("již je v adresáři zapsána:") + QStringLiteral("\r\r");
            for (const char* n : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"})
                zapsana += q.FieldByName(QLatin1String(n)).AsString() + QLatin1Char('\r');
        }
        q.Close();
    }
    if (!zapsana.isEmpty()) dotazy.Oznameni(zapsana);
    return chyba;
}

// ============================================================================ writing

int ZapisFirmu(db::Transaction& tr, db::Transaction* dalsiRok, FirmaAdresare& f, const ZmenyFirmy& zmeny,
               bool nova, bool sifrovat, int cu)
{
    if (!tr.active()) tr.start();
    if (dalsiRok && !dalsiRok->active()) dalsiRok->start();
    // Entries still open in a table would not be seen reliably by the loops below, so they are
    // posted first; a row that cannot be posted is cancelled.
    for (MemTable* t : {&f.H031, &f.H032, &f.H033, &f.H034, &f.H131})
        if (t->state() == MemTable::State::Edit || t->state() == MemTable::State::Insert)
            if (!t->Post()) t->Cancel();
    if (!nova) {
        // Nothing is written over a change another workstation made since the
        // firm was read; only the tables this write replaces are compared.
        const bool pise[] = {zmeny.H031, zmeny.H032, zmeny.H033, zmeny.H131};
        const char* tabulky[] = {"H031", "H032", "H033", "H131"};
        for (const TStavRadku& s : f.stavNacteni)
            for (int i = 0; i < 4; ++i)
                if (pise[i] && s.tabulka == QLatin1String(tabulky[i])) OverStavRadku(tr, s);
    }
    MemTable& h = f.H031;
    int cislo = h.FieldByName(QStringLiteral("CISLO")).AsInteger();
    const auto pole = [&](const char* n) { return h.FieldByName(QLatin1String(n)); };
    QString nazev = pole("NAZEV").AsString();

    // A new firm gets its head written even when zmeny does not mark it, because without the head
    // there is no number for the details.
    if (zmeny.H031 || nova) {
        h.Edit();
        const QString dan = pole("DAN").AsString();
        // From here the columns that must not stay empty get their values: DAN other than A or N
        // becomes N, and an account that is empty, zero or not a number becomes "000000".
        if (dan != QLatin1String("A") && dan != QLatin1String("N")) pole("DAN").setAsString(QStringLiteral("N"));
        if (pole("KODOZ").isNull()) pole("KODOZ").setAsInteger(0);
        for (const char* u : {"UCETDOD", "UCETODB"})
            if (!cisloUctu(pole(u).AsString())) pole(u).setAsString(QStringLiteral("000000"));
        if (pole("SPLATNOST").isNull()) pole("SPLATNOST").setAsInteger(0);
        pole("ZAPISPDF").setAsInteger(sifrovat ? 1 : 0);
        // The firm's PDF password is kept sealed under the installation's key;
        // without a usable key the write stops rather than store it in clear.
        if (h.hasField(QStringLiteral("HESLOPDF"))) {
            const QString heslo = pole("HESLOPDF").AsString();
            // The test for an already sealed value matters in corrections: the copy then holds the
            // sealed text, and sealing it again would bury the password under two layers.
            if (!heslo.isEmpty() && !secrets::isSealed(heslo)) pole("HESLOPDF").setAsString(secrets::sealShared(heslo));
        }
        UpravTextyVety(h);
        // Read again after the texts were adjusted, so that NAZEVASCII, the history and the
        // recorded states use the name as stored. NAZEVASCII is without accents and in capitals:
        // "Říčany" gives "RICANY".
        nazev = pole("NAZEV").AsString();
        pole("NAZEVASCII").setAsString(OdstranDiakritiku(nazev).toUpper());
        h.Post();

        QStringList sl;
        for (int i = 0; i < f.fcH031; ++i) sl << h.fieldDef(i).name.toUpper();
        if (nova) {
            // CISLO is left out of this list so that the database assigns it; the insert hands it
            // back through its returning clause.
            const QStringList bezCisla = [&] { QStringList r = sl; r.removeAll(QStringLiteral("CISLO")); return r; }();
            if (dalsiRok) {
                // The next year's database gives the number; this year's firm takes
                // the same one and its generator follows.
                db::Query qd(*dalsiRok, QStringLiteral("insert into H031 (") + bezCisla.join(QLatin1Char(',')) +
                                            QStringLiteral(")  values (") + seznamParametru(bezCisla) +
                                            QStringLiteral(") returning CISLO"));
                NastavParamDotazu(h, qd);
                qd.ExecQuery();
                const int n = qd.field(0).AsInteger();
                // A step of 0 reads the generator without moving it.
                db::Query g(tr, QStringLiteral("select gen_id(H031_ID, 0) from RDB$DATABASE"));
                g.ExecQuery();
                // The generator is only ever raised. With n = 120 and the generator at 100, 100 is
                // below 119 and it is set to 119; at 119 or more it is left alone. The number is
                // put into the text because this statement takes no parameters.
                if (n > 0 && g.field(0).AsInt64() < n - 1) {
                    g.Close();
                    db::Query s(tr, QStringLiteral("set generator H031_ID to ") + QString::number(n - 1));
                    s.ExecQuery();
                }
                db::Query qi(tr, QStringLiteral("insert into H031 (") + sl.join(QLatin1Char(',')) +
                                     QStringLiteral(")  values (") + seznamParametru(sl) + QStringLiteral(")"));
                NastavParamDotazu(h, qi);
                // Overrides the 0 that the working copy still holds, so both databases know the
                // firm under the same number.
                qi.ParamByName(QStringLiteral("CISLO")).setInteger(n);
                qi.ExecQuery();
                cislo = n;
            } else {
                db::Query qi(tr, QStringLiteral("insert into H031 (") + bezCisla.join(QLatin1Char(',')) +
                                     QStringLiteral(")  values (") + seznamParametru(bezCisla) +
                                     QStringLiteral(") returning CISLO"));
                NastavParamDotazu(h, qi);
                qi.ExecQuery();
                cislo = qi.field(0).AsInteger();
            }
            // The number goes back into the copy, so that a later correction of it finds the
            // stored row.
            h.Edit();
            pole("CISLO").setAsInteger(cislo);
            h.Post();
            zapisHistorii(tr, dalsiRok, cislo, 1, nazev, tx("zápis nové firmy do adresáře"), cu);
        } else {
            QStringList prirazeni;
            for (const QString& s : sl) prirazeni << s + QStringLiteral(" = :") + s;
            db::Query qu(tr, QStringLiteral("update H031 set ") + prirazeni.join(QLatin1Char(',')) +
                                 QStringLiteral(" where Cislo = :Cislo"));
            NastavParamDotazu(h, qu);
            qu.ExecQuery();
            zrcadli(dalsiRok, qu);
            zapisHistorii(tr, dalsiRok, cislo, 1, nazev, tx("oprava údajů firmy"), cu);
        }
    }
    // The details follow the head because cislo is final only now. Each part is written only when
    // marked; a part left out stays as stored.
    if (zmeny.H032) {
        nahradDetail(tr, dalsiRok, f.H032, QStringLiteral("H032"), cislo, QStringLiteral("RADEK"), cu);
        zapisHistorii(tr, dalsiRok, cislo, 2, nazev, tx("zápis/oprava bankovních účtů firmy"), cu);
    }
    if (zmeny.H033) {
        nahradDetail(tr, dalsiRok, f.H033, QStringLiteral("H033"), cislo, QStringLiteral("CKP"), cu);
        zapisHistorii(tr, dalsiRok, cislo, 3, nazev, tx("zápis/oprava kontaktů firmy"), cu);
    }
    if (zmeny.H034) {
        zapisUdalosti(tr, f.H034, cislo, cu);
        zapisHistorii(tr, dalsiRok, cislo, 4, nazev, tx("zápis/oprava událostí firmy"), cu);
    }
    if (zmeny.H131) {
        nahradDetail(tr, dalsiRok, f.H131, QStringLiteral("H131"), cislo, QString(), cu);
        zapisHistorii(tr, dalsiRok, cislo, 31, nazev, tx("zápis/oprava údajů GDPR"), cu);
    }
    // What is stored now is what the next correction of this copy starts from.
    f.stavNacteni.clear();
    for (const char* tabulka : {"H031", "H032", "H033", "H131"})
        if (db::tableExists(tr, tabulka))
            f.stavNacteni.push_back(PrectiStavRadku(tr, QLatin1String(tabulka), {QStringLiteral("CISLO")}, {cislo},
                                                    nazev.trimmed(), QStringLiteral("H031")));
    return cislo;
}

// Deletes the named firms, or with an empty list the single firm cisloBezNazvu, which is how a
// firm without a name can be removed. It works on one database only.
void ZrusFirmy(db::Transaction& tr, const QStringList& nazvy, int cisloBezNazvu, const QString& popis,
               const QString& klic, int cu)
{
    if (!tr.active()) tr.start();
    db::Query najdi(tr, QStringLiteral("select Cislo from H031 where Nazev = :Nazev"));
    QStringList smazane;
    const auto smaz = [&](int cislo, const QString& nazev) {
        // The head H031 comes last, so no detail row is left pointing to a firm already gone while
        // the deletes run.
        for (const char* t : {"H032", "H033", "H034", "H037", "H039", "H031"}) {
            db::Query d(tr, QStringLiteral("DELETE FROM %1 WHERE CISLO = :CISLO").arg(QLatin1String(t)));
            d.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
            d.ExecQuery();
        }
        zapisHistorii(tr, nullptr, cislo, 0, nazev, tx("výmaz z adresáře - ") + popis, cu);
        smazane << nazev;
    };
    if (nazvy.isEmpty()) {
        smaz(cisloBezNazvu, QString());
    } else {
        for (const QString& n : nazvy) {
            najdi.ParamByName(QStringLiteral("Nazev")).setString(n);
            najdi.ExecQuery();
            const bool je = !najdi.Eof();
            const int c = je ? najdi.field(0).AsInteger() : 0;
            // Closed before the deletes and before the next name, as the same query is executed
            // again for each name. A name that is not found is skipped and does not reach the
            // journal's list.
            najdi.Close();
            if (je) smaz(c, n);
        }
    }
    // One journal entry covers the whole call, with the names of the deleted firms one to a line.
    db::Query denik(tr, QString::fromUtf8(SqlZapisDeniku));
    ZapisDenikQry(&denik, QStringLiteral("H031"), klic, tx("Výmaz položky"), popis, smazane.join(QLatin1Char('\n')));
}

// Stores the single event in the current row of p. For a new event ID2 and ID are written back
// into p, so that the caller can go on to its documents.
void ZapisUdalostStranky(db::Transaction& tr, db::Transaction* dalsiRok, MemTable& p, bool nova)
{
    if (!tr.active()) tr.start();
    if (p.state() == MemTable::State::Edit || p.state() == MemTable::State::Insert) p.Post();
    UpravTextyVety(p);
    // ID is not among these columns: an insert gets it from the database, and an update uses it
    // only in its condition.
    static const char* const kSloupce = "CISLO,CKP,ID2,TYP,DATUM,KODOZ,CISODP,TEXT,POZNAMKA,CU,TERMIN,SPLNENO,STAV,ZRUSIT";
    const QStringList sl = QString::fromLatin1(kSloupce).split(QLatin1Char(','));
    if (nova) {
        // Generators work outside transactions, so a number drawn here is not returned by a
        // rollback and gaps in ID2 are normal.
        db::Query g(tr, QStringLiteral("SELECT gen_id(H034_ID2,1) AS ID2 FROM RDB$DATABASE"));
        g.ExecQuery();
        const qint64 id2 = g.field(0).AsInt64();
        g.Close();
        // Moves the next year's generator by one as well. The value it gives there is not read;
        // the event carries this year's ID2 in both databases.
        zrcadli(dalsiRok, g);
        p.Edit();
        p.FieldByName(QStringLiteral("ID2")).setAsInteger(id2);
        p.Post();
        db::Query q(tr, QStringLiteral("INSERT INTO H034 (") + sl.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                            seznamParametru(sl) + QStringLiteral(") RETURNING ID"));
        NastavParamDotazu(p, q);
        q.ExecQuery();
        const qint64 id = q.field(0).AsInt64();
        q.Close();
        // This insert cannot be mirrored like the others, because the next year's database would
        // assign an ID of its own. The same ID is needed there, since later updates are repeated
        // with the condition on ID.
        if (dalsiRok) {
            // The next year's copy of the event under the same ID.
            db::Query m(*dalsiRok, QStringLiteral("INSERT INTO H034 (ID,") + sl.join(QLatin1Char(',')) +
                                       QStringLiteral(") VALUES (:ID,") + seznamParametru(sl) + QStringLiteral(")"));
            NastavParamDotazu(p, m);
            m.ParamByName(QStringLiteral("ID")).setInt64(id);
            m.ExecQuery();
        }
        p.Edit();
        p.FieldByName(QStringLiteral("ID")).setAsInteger(id);
        p.Post();
    } else {
        QStringList prirazeni;
        for (const QString& s : sl) prirazeni << s + QStringLiteral(" = :") + s;
        db::Query q(tr, QStringLiteral("UPDATE H034 SET ") + prirazeni.join(QLatin1Char(',')) + QStringLiteral(" WHERE ID = :ID"));
        NastavParamDotazu(p, q);
        q.ExecQuery();
        zrcadli(dalsiRok, q);
    }
}

// Replaces all documents of one event. For a new event it must run after ZapisUdalostStranky,
// which puts ID2 into p034; an empty p039 just removes the stored documents.
void ZapisDokumentyUdalosti(db::Transaction& tr, db::Transaction* dalsiRok, MemTable& p034, MemTable& p039)
{
    if (p039.state() == MemTable::State::Edit || p039.state() == MemTable::State::Insert) p039.Post();
    const qint64 id2 = p034.FieldByName(QStringLiteral("ID2")).AsInt64();
    db::Query d(tr, QStringLiteral("delete from H039 where ID2 = :ID2"));
    d.ParamByName(QStringLiteral("ID2")).setInt64(id2);
    d.ExecQuery();
    zrcadli(dalsiRok, d);
    db::Query q(tr, QStringLiteral("insert into H039 (ID2, CISLO, DATUM, TYP, TEXT, SOUBOR, CISODP, CU)"
                                   " values (:ID2, :CISLO, :DATUM, :TYP, :TEXT, :SOUBOR, :CISODP, :CU)"));
    for (p039.First(); !p039.Eof(); p039.Next()) {
        NastavParamDotazu(p039, q);
        // the event's keys as written, also for a new event
        for (const char* k : {"ID2", "CISLO", "DATUM", "TYP", "CISODP", "CU"})
            if (p034.hasField(QLatin1String(k))) q.ParamByName(QLatin1String(k)).setValue(p034.FieldByName(QLatin1String(k)).AsVariant());
        q.ExecQuery();
        zrcadli(dalsiRok, q);
    }
}
