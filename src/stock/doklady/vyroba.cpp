// The production records a stock document touches: the daily production rows
// a receipt from production or a consumption issue serves, the kit rows of a
// sale, the material lines, state and log of production orders.
#include <vector>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "stock/doklady/ciziradky.h"

namespace stock::doklady {

namespace {

// A column the table lacks reads as empty text instead of failing, so callers can pass line tables
// of different shapes.
QString textRadku(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 ? QString() : t.field(i).AsString().trimmed();
}

// Keeps "no value" apart from zero: a missing column or a null gives an invalid QVariant, which
// the kit rows bind for SKLAD.
QVariant hodnotaRadku(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? QVariant() : t.field(i).AsVariant();
}

// Here a missing column and a null both count as zero, so a line without MNOZ is compared and
// stored as quantity 0.
Currency castkaRadku(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? Currency() : t.field(i).AsCurrency();
}

// The material groups a production order issues.
const QString kSkupinyMaterialu = QStringLiteral("1ABCDEFGHIK");

} // namespace

// Spreads one signed quantity over the day's rows of an item that belong to no sale (DOKLAD is
// null). The whole split is worked out in memory first and written afterwards, so the refusal
// below happens before any row has changed. A positive quantity fills rows from the first, a
// negative one takes back from the last. Nothing is committed here; the caller owns the
// transaction.
void ZapisVyrobnihoPrijmu(db::Transaction& tr, int64_t doklad, const QDate& den, int sklad, const QString& cislo,
                          const QVariant& zakazka, Currency mnoz, bool jenCoChybi)
{
    if (!den.isValid() || mnoz.isZero()) return;
    struct Radek {
        int64_t id;
        // pridat is the signed change to be written to the row's MNOZPREV, not its new total.
        Currency mnoz, prevedeno, pridat;
    };
    std::vector<Radek> radky;
    {
        // The order by RADEK, ID decides which row is first and which is last, and the split below
        // depends on it. Without a valid zakazka the rows of every order for that day and item
        // take part.
        db::Query q(tr, QStringLiteral("select ID, MNOZ, MNOZPREV from V038 where (DATUM = :DATUM) and (CISLO = :CISLO)"
                                       " and (DOKLAD is null)")
                            + (zakazka.isValid() ? QStringLiteral(" and (ZAKAZKA = :ZAKAZKA)") : QString())
                            + QStringLiteral(" order by RADEK, ID"));
        q.ParamByName(QStringLiteral("DATUM")).setDate(den);
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        if (zakazka.isValid()) q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka.toLongLong());
        for (q.ExecQuery(); !q.Eof(); q.Next())
            radky.push_back({q.field(0).AsInt64(), q.field(1).isNull() ? Currency() : q.field(1).AsCurrency(),
                             q.field(2).isNull() ? Currency() : q.field(2).AsCurrency(), Currency()});
    }
    // With jenCoChybi the receipt may take only what the rows still lack. No matching rows means
    // nothing is lacking, so that case is refused here too and never reaches the quiet return
    // below. Negative quantities skip the check.
    if (jenCoChybi && mnoz > Currency()) {
        Currency chybi;
        for (const Radek& r : radky)
            if (r.mnoz > r.prevedeno) chybi = chybi + (r.mnoz - r.prevedeno);
        if (chybi < mnoz)
            throw std::runtime_error((QStringLiteral("Výrobu položky ") + cislo + QStringLiteral(" ze dne ")
                                      + den.toString(QStringLiteral("dd.MM.yyyy"))
                                      + QStringLiteral(" už převzal jiný doklad !\rNačtěte výrobu dne znovu !"))
                                         .toStdString());
    }
    // Past the check, a day without matching rows is no error and simply records nothing.
    if (radky.empty()) return;
    Currency zbyva = mnoz;
    if (mnoz > Currency()) {
        // The last row is left out of the loop because it takes the remainder whatever its size.
        // Rows lacking 5 and 3 with a receipt of 10 get 5 and 5, so the sum written always equals
        // mnoz.
        for (size_t i = 0; i + 1 < radky.size() && zbyva > Currency(); ++i) {
            Currency chybi = radky[i].mnoz - radky[i].prevedeno;
            // An over-transferred row must take nothing; a negative amount here would increase
            // zbyva and push too much to later rows.
            if (chybi < Currency()) chybi = Currency();
            const Currency vzit = chybi < zbyva ? chybi : zbyva;
            radky[i].pridat = vzit;
            zbyva = zbyva - vzit;
        }
        radky.back().pridat = radky.back().pridat + zbyva;
    } else {
        // The test compares i before lowering it, so the body runs from the last index down to 1
        // and leaves row 0 for the remainder. With 4 and 3 transferred and mnoz of -5, the last
        // row gives back 3 and the first 2.
        for (size_t i = radky.size(); i-- > 1 && zbyva < Currency();) {
            Currency ma = radky[i].prevedeno;
            if (ma < Currency()) ma = Currency();
            const Currency vratit = ma < -zbyva ? ma : -zbyva;
            radky[i].pridat = -vratit;
            zbyva = zbyva + vratit;
        }
        // The first row absorbs whatever the others could not return, even if that takes its
        // MNOZPREV below zero.
        radky.front().pridat = radky.front().pridat + zbyva;
    }
    // The coalesce keeps the first receipt recorded in DOKLADVYR, while SKLAD is overwritten by
    // each later one.
    db::Query u(tr, QStringLiteral("UPDATE V038 SET MNOZPREV = MNOZPREV + :MNOZ, DOKLADVYR = coalesce(DOKLADVYR, :DOKLADVYR),"
                                   " SKLAD = :SKLAD WHERE ID = :ID"));
    for (const Radek& r : radky) {
        // Rows with no share must be skipped, otherwise they would still get this document and
        // warehouse.
        if (r.pridat.isZero()) continue;
        u.ParamByName(QStringLiteral("MNOZ")).setCurrency(r.pridat);
        u.ParamByName(QStringLiteral("DOKLADVYR")).setInt64(doklad);
        u.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
        u.ParamByName(QStringLiteral("ID")).setInt64(r.id);
        u.ExecQuery();
    }
}

// Claims the whole day in one statement. Rows already holding an issue keep it, and finding
// nothing to claim is no error here, unlike in ZapisPlanuDne.
void ZapisSpotrebuDne(db::Transaction& tr, int64_t doklad, const QDate& den)
{
    if (!den.isValid()) return;
    db::Query q(tr, QStringLiteral("UPDATE V038 SET DOKLADMAT = :DOKLADMAT WHERE (DATUM = :DATUMVYR) and (MNOZ <> 0)"
                                   " and (DOKLADMAT is null) and (DOKLAD is null)"));
    q.ParamByName(QStringLiteral("DOKLADMAT")).setInt64(doklad);
    q.ParamByName(QStringLiteral("DATUMVYR")).setDate(den);
    q.ExecQuery();
}

void ZapisPlanuDne(db::Transaction& tr, int64_t doklad, int64_t id)
{
    // Two workstations may fill their issues from one day's plan: only the
    // one that writes first takes it, the other is refused whole.
    db::Query q(tr, QStringLiteral("update V038 set DOKLADMAT = :DOKLADMAT where ID = :ID and DOKLADMAT is null"));
    q.ParamByName(QStringLiteral("DOKLADMAT")).setInt64(doklad);
    q.ParamByName(QStringLiteral("ID")).setInt64(id);
    q.ExecQuery();
    // Zero rows also results when the ID does not exist; the second query tells the cases apart,
    // and the message then shows the bare ID.
    if (q.RowsAffected() == 0) {
        db::Query c(tr, QStringLiteral("select CISLO, DATUM from V038 where ID = :ID"));
        c.ParamByName(QStringLiteral("ID")).setInt64(id);
        c.ExecQuery();
        const QString co = c.Eof() ? QString::number(id)
                                   : c.field(0).AsString().trimmed() + QStringLiteral(" ze dne ")
                                         + c.field(1).AsDate().toString(QStringLiteral("dd.MM.yyyy"));
        throw std::runtime_error((QStringLiteral("Materiál výroby ") + co
                                  + QStringLiteral(" už vydal jiný doklad !\rNačtěte materiál znovu !"))
                                     .toStdString());
    }
}

// Links the issue to the kit rows of the sale, which ZapisRadkuSestavy writes with DOKLAD set. A
// missing document or sale number is passed over silently, but a sale with no free row of nonzero
// quantity raises the error.
void ZapisVydejeProdeje(db::Transaction& tr, int64_t doklad, int64_t prodej)
{
    if (doklad <= 0 || prodej <= 0) return;
    db::Query q(tr, QStringLiteral("update V038 set DOKLADMAT = :DOKLADMAT where (MNOZ <> 0) and (DOKLADMAT is null) and (DOKLAD = :DOKLAD)"));
    q.ParamByName(QStringLiteral("DOKLADMAT")).setInt64(doklad);
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(prodej);
    q.ExecQuery();
    // Two workstations may issue one sale's material: the second is refused whole.
    if (q.RowsAffected() == 0)
        throw std::runtime_error((QStringLiteral("Materiál prodeje ") + QString::number(prodej)
                                  + QStringLiteral(" už vydal jiný doklad !"))
                                     .toStdString());
}

void ZapisVydejeVyrobnihoPrikazu(db::Transaction& tr, int64_t doklad, const QDate& datum, const QString& cislovp,
                                 const QString& cislo, int64_t idV047, Currency mnoz)
{
    const QString kde = QStringLiteral(" where (CisloVP = :CisloVP) and (Cislo = :Cislo)")
                        + (idV047 > 0 ? QStringLiteral(" and (ID2 = :ID_V047)") : QString());
    // A negative quantity only lowers MnozVyd and leaves the Vydejka and Datum of the earlier
    // issue in place. Zero goes the other way: it stamps document and date without changing the
    // quantity.
    db::Query q(tr, mnoz < Currency() ? QStringLiteral("update V047 set MnozVyd = MnozVyd + :Mnoz") + kde
                                      : QStringLiteral("update V047 set Vydejka = :Doklad, Datum = :Datum, MnozVyd = MnozVyd + :Mnoz") + kde);
    // These two parameters exist only in the longer statement, so this condition must stay the
    // exact opposite of the one that chose the text.
    if (mnoz >= Currency()) {
        q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        q.ParamByName(QStringLiteral("Datum")).setDate(datum);
    }
    q.ParamByName(QStringLiteral("Mnoz")).setCurrency(mnoz);
    q.ParamByName(QStringLiteral("CisloVP")).setString(cislovp);
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    if (idV047 > 0) q.ParamByName(QStringLiteral("ID_V047")).setInt64(idV047);
    q.ExecQuery();
}

// Decides from the stored MnozVyd whether the order is finished, so the issued quantities must
// already be written by ZapisVydejeVyrobnihoPrikazu. The log row is added in either case.
void ZapisHistorieVyrobnihoPrikazu(db::Transaction& tr, const QString& cislovp, const QString& text, int cu)
{
    bool otevrene = false;
    {
        db::Query q(tr, QStringLiteral("select SKUP from V047 where (CisloVP = :CisloVP) and (MnozVyd <> Mnoz)"));
        q.ParamByName(QStringLiteral("CisloVP")).setString(cislovp);
        for (q.ExecQuery(); !q.Eof() && !otevrene; q.Next()) {
            const QString s = q.field(0).AsString().trimmed().toUpper();
            // The length test is essential because contains looks for a substring: an empty group
            // or "AB" would otherwise match. Lines of other groups do not hold the order open, but
            // an over-issued material line does, since the query asks for any difference.
            otevrene = s.size() == 1 && kSkupinyMaterialu.contains(s);
        }
    }
    if (!otevrene) {
        db::Query u(tr, QStringLiteral("update V046 set STAV = 'V' where (CisloVP = :CisloVP)"));
        u.ParamByName(QStringLiteral("CisloVP")).setString(cislovp);
        u.ExecQuery();
    }
    db::Query l(tr, QStringLiteral("insert into V049 (CisloVP,Text,CU) values (:CisloVP,:Text,:CU)"));
    l.ParamByName(QStringLiteral("CisloVP")).setString(cislovp);
    // Longer text is cut to its first 100 characters.
    l.ParamByName(QStringLiteral("Text")).setString(text.left(100));
    l.ParamByName(QStringLiteral("CU")).setInteger(cu);
    l.ExecQuery();
}

// Stores one sale line as a kit row, or returns false with nothing written when the item is not of
// type 6 or 7. zmeneno and dokladMat are only ever raised, never reset, so the caller must
// initialise them once and carry them through all lines to UklidVyroby.
bool ZapisRadkuSestavy(db::Transaction& tr, int64_t doklad, int radek, int puvRadek, const QDate& datum, const MemTable& r,
                       bool& zmeneno, int64_t& dokladMat)
{
    const QString cislo = textRadku(r, "CISLO");
    {
        db::Query q(tr, QStringLiteral("SELECT COUNT(*) AS POCET FROM S012 WHERE (CISLO = :CISLO) AND (TYP IN ('6','7'))"));
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        q.ExecQuery();
        // COUNT without grouping yields exactly one row, so no Eof test is needed.
        if (q.field(0).AsInteger() == 0) return false;
    }
    const Currency mnoz = castkaRadku(r, "MNOZ");
    int pocet = 0;
    Currency puvodni;
    int64_t material = 0;
    // only the earlier version's rows not taken yet: a renumbered row must not be taken twice
    if (puvRadek > 0) {
        db::Query q(tr, QStringLiteral("SELECT COUNT(*) AS POCET, SUM(MNOZ) AS MNOZ, MAX(DOKLADMAT) AS DOKLADMAT FROM V038"
                                       " WHERE (DOKLAD = :DOKLAD) AND (RADEK = :RADEK) AND (VYDLIST = '#')"));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        q.ParamByName(QStringLiteral("RADEK")).setInteger(puvRadek);
        q.ExecQuery();
        pocet = q.field(0).AsInteger();
        if (!q.field(1).isNull()) puvodni = q.field(1).AsCurrency();
        if (!q.field(2).isNull()) material = q.field(2).AsInt64();
    }
    // An unchanged quantity lets the old row live on with its MNOZPREV and DOKLADMAT. Any other
    // quantity gets a fresh row, and the old one keeps its '#' until UklidVyroby deletes it.
    if (pocet > 0 && puvodni == mnoz) {
        db::Query u(tr, QStringLiteral("UPDATE V038 SET VYDLIST = 'A', DATUM = :DATUM, SKLAD = :SKLAD, CISLO = :CISLO,"
                                       " NAZEV = :NAZEV, POPIS = :POPIS, MJ = :MJ, PCENA = :PCENA, RADEK = :RADEK"
                                       " WHERE (DOKLAD = :DOKLAD) AND (RADEK = :PUVRADEK) AND (VYDLIST = '#')"));
        u.ParamByName(QStringLiteral("DATUM")).setDate(datum);
        u.ParamByName(QStringLiteral("SKLAD")).setValue(hodnotaRadku(r, "SKLAD"));
        u.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        u.ParamByName(QStringLiteral("NAZEV")).setString(textRadku(r, "NAZEV"));
        u.ParamByName(QStringLiteral("POPIS")).setString(textRadku(r, "POPIS"));
        u.ParamByName(QStringLiteral("MJ")).setString(textRadku(r, "MJ"));
        u.ParamByName(QStringLiteral("PCENA")).setCurrency(castkaRadku(r, "PCENA"));
        u.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
        u.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        u.ParamByName(QStringLiteral("PUVRADEK")).setInteger(puvRadek);
        u.ExecQuery();
        return true;
    }
    db::Query v(tr, QStringLiteral("INSERT INTO V038 (DOKLAD,RADEK,DATUM,SKLAD,CISLO,NAZEV,POPIS,MJ,MNOZ,MNOZPREV,PCENA,VYDLIST)"
                                   " VALUES (:DOKLAD,:RADEK,:DATUM,:SKLAD,:CISLO,:NAZEV,:POPIS,:MJ,:MNOZ,0,:PCENA,null)"));
    v.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    v.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
    v.ParamByName(QStringLiteral("DATUM")).setDate(datum);
    v.ParamByName(QStringLiteral("SKLAD")).setValue(hodnotaRadku(r, "SKLAD"));
    v.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    v.ParamByName(QStringLiteral("NAZEV")).setString(textRadku(r, "NAZEV"));
    v.ParamByName(QStringLiteral("POPIS")).setString(textRadku(r, "POPIS"));
    v.ParamByName(QStringLiteral("MJ")).setString(textRadku(r, "MJ"));
    v.ParamByName(QStringLiteral("MNOZ")).setCurrency(mnoz);
    v.ParamByName(QStringLiteral("PCENA")).setCurrency(castkaRadku(r, "PCENA"));
    v.ExecQuery();
    // The replaced row already had material issued. If 5 pieces become 6 and the old row held
    // issue 40, zmeneno turns true and dokladMat becomes at least 40.
    if (pocet > 0 && material > 0) {
        zmeneno = true;
        if (material > dokladMat) dokladMat = material;
    }
    return true;
}

// Must run after the last ZapisRadkuSestavy, because every row still marked '#' is deleted as no
// longer part of the sale. Returns the highest material issue affected, or 0 when no issued row
// was replaced or dropped.
int64_t UklidVyroby(db::Transaction& tr, int64_t doklad, bool zmeneno, int64_t dokladMat)
{
    {
        // This has to come before the delete, which removes the only trace of issues on dropped
        // lines.
        db::Query q(tr, QStringLiteral("SELECT COUNT(*) AS POCET, MAX(DOKLADMAT) AS DOKLADMAT FROM V038"
                                       " WHERE (VYDLIST = '#') AND (DOKLADMAT IS NOT NULL) AND (DOKLAD = :DOKLAD)"));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        q.ExecQuery();
        if (q.field(0).AsInteger() > 0) {
            zmeneno = true;
            if (q.field(1).AsInt64() > dokladMat) dokladMat = q.field(1).AsInt64();
        }
    }
    db::Query d(tr, QStringLiteral("DELETE FROM V038 WHERE (VYDLIST = '#') AND (DOKLAD = :DOKLAD)"));
    d.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    d.ExecQuery();
    if (!zmeneno) return 0;
    // One change releases all rows of the sale, including those kept unchanged, so that
    // ZapisVydejeProdeje, which looks for an empty DOKLADMAT, can claim them again.
    db::Query u(tr, QStringLiteral("UPDATE V038 SET DOKLADMAT = NULL WHERE (DOKLAD = :DOKLAD)"));
    u.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    u.ExecQuery();
    return dokladMat;
}

} // namespace stock::doklady
