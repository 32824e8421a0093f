/*
 * Reads the material lines of chosen production orders from V047 into list and summary rows, and
 * keeps the record of printed lists in V049. Order numbers enter the statements as parameters:
 * seznam writes the placeholders and vaz binds them, so both must get the same list. The reading
 * functions work in the caller's transaction, while UkonZaznamuTisku returns a piece of work for
 * the caller to run. NajdiTisk recognises an earlier print by the text that work stored, both
 * taking it from TextTisku.
 */
#include "production/vydejnilisty.h"
#include "platform/db/query.h"
#include "platform/programtime.h"

namespace vydejnilisty {

namespace {

// The orders as bound parameters of an IN list: ":P0,:P1,…".
QString seznam(const QStringList& prikazy)
{
    QStringList p;
    for (int i = 0; i < prikazy.size(); ++i) p << QStringLiteral(":P%1").arg(i);
    // An empty list gives "null", because "in ()" is no valid SQL; "in (null)" is valid and
    // matches no row.
    return p.isEmpty() ? QStringLiteral("null") : p.join(QLatin1Char(','));
}

void vaz(db::Query& q, const QStringList& prikazy)
{
    for (int i = 0; i < prikazy.size(); ++i) q.ParamByName(QStringLiteral("P%1").arg(i)).setString(prikazy[i]);
}

// The flag says which query is being read: the summary has SKUP but no CISLOVP column, the list
// the other way round, so a column the statement lacks is not asked for.
RadekListu radek(const db::Query& q, bool sSkupinou)
{
    RadekListu r;
    auto t = [&](const char* n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed(); };
    r.cisloVP = sSkupinou ? QString() : t("CISLOVP");
    r.zakazka = q.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
    r.cislo = t("CISLO");
    r.nazev = t("NAZEV");
    r.popis = t("POPIS");
    r.mj = t("MJ");
    if (sSkupinou) r.skup = t("SKUP");
    r.mnoz = q.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
    r.mnozVyd = q.FieldByName(QStringLiteral("MNOZVYD")).AsCurrency();
    r.zbyva = q.FieldByName(QStringLiteral("ZBYVA")).AsCurrency();
    return r;
}

} // namespace

// Position 0 gives "A", 8 gives "I", and 9 or more gives "K".
QChar PismenoSkupiny(int poradi) { return poradi >= 9 ? QLatin1Char('K') : QChar(u'A' + poradi); }

QString TextTisku(QChar pismeno) { return QStringLiteral("Tisk rozpisu ") + pismeno; }

QString TextPrikazu(const QStringList& cisla)
{
    QString t;
    for (int i = 0; i < cisla.size(); ++i) {
        if (i > 0) t += QStringLiteral(", ");
        // The break follows the comma: at i = 8 the text gets ", ", then the line break, then the
        // ninth number.
        if (i > 0 && i % 8 == 0) t += QStringLiteral("\r\n");
        t += cisla[i];
    }
    return t;
}

QStringList PrikazySOtevrenymi(db::Transaction& tr, const QStringList& prikazy, QChar skup)
{
    // Open means that the two quantities differ, so a line with 5 issued of 4 counts as well; the
    // grouping names an order once however many such lines it has.
    db::Query q(tr, QStringLiteral("select CISLOVP from V047 where (CISLOVP in (%1)) and (SKUP = :SKUP) and (MNOZ <> 0)"
                                   " and (MNOZ <> MNOZVYD) group by 1 order by 1").arg(seznam(prikazy)));
    vaz(q, prikazy);
    q.ParamByName(QStringLiteral("SKUP")).setString(QString(skup));
    QStringList v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) v << q.field(0).AsString().trimmed();
    return v;
}

std::optional<PredchoziTisk> NajdiTisk(db::Transaction& tr, const QString& cisloVP, QChar pismeno)
{
    db::Query q(tr, QStringLiteral("select DATUM, CU from V049 where (CISLOVP = :CISLOVP) and (TEXT = :TEXT) order by DATUM"));
    q.ParamByName(QStringLiteral("CISLOVP")).setString(cisloVP);
    q.ParamByName(QStringLiteral("TEXT")).setString(TextTisku(pismeno));
    q.ExecQuery();
    // The rows come by DATUM and one is read, so of several prints the earliest is told.
    if (q.Eof()) return std::nullopt;
    return PredchoziTisk{q.field(0).AsDateTime(), q.field(1).AsInteger()};
}

std::vector<RadekListu> RadkyListu(db::Transaction& tr, const QStringList& prikazy, QChar skup, bool souhrn)
{
    // The group by numbers are places in the select list: 1 is CISLOVP and 3 is CISLO, so a column
    // put before them would change the grouping. The other texts stand in max() because they are
    // not grouped. The left join keeps lines whose order has no V046 row.
    db::Query q(tr, QStringLiteral("select %1, max(V046.ZAKAZKA) as ZAKAZKA, V047.CISLO, max(V047.NAZEV) as NAZEV,"
                                   " max(V047.POPIS) as POPIS, max(V047.MJ) as MJ, sum(V047.MNOZ) as MNOZ,"
                                   " sum(V047.MNOZVYD) as MNOZVYD, sum(V047.MNOZ - V047.MNOZVYD) as ZBYVA"
                                   " from V047 left join V046 on V046.CISLOVP = V047.CISLOVP"
                                   " where (V047.CISLOVP in (%2)) and (SKUP = :SKUP) group by %3 order by %3")
                        .arg(souhrn ? QStringLiteral("'SOUHRN' as CISLOVP") : QStringLiteral("V047.CISLOVP"), seznam(prikazy),
                             souhrn ? QStringLiteral("3") : QStringLiteral("1, 3")));
    vaz(q, prikazy);
    q.ParamByName(QStringLiteral("SKUP")).setString(QString(skup));
    std::vector<RadekListu> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) v.push_back(radek(q, false));
    return v;
}

std::vector<RadekListu> SouhrnMaterialu(db::Transaction& tr, const QStringList& prikazy, const QString& skupiny)
{
    // SKUPINY is one string of group characters and a line passes when its SKUP occurs in it, as
    // "A" does in "13ABC". The cast gives the parameter a type and holds twenty characters.
    db::Query q(tr, QStringLiteral("select max(V046.ZAKAZKA) as ZAKAZKA, SKUP, V047.CISLO, max(V047.NAZEV) as NAZEV,"
                                   " max(V047.POPIS) as POPIS, max(V047.MJ) as MJ, sum(V047.MNOZ) as MNOZ,"
                                   " sum(V047.MNOZVYD) as MNOZVYD, sum(V047.MNOZ - V047.MNOZVYD) as ZBYVA"
                                   " from V047 left join V046 on V046.CISLOVP = V047.CISLOVP where (V047.CISLOVP in (%1))"
                                   " and (cast(:SKUPINY as varchar(20)) containing SKUP) group by 2, 3"
                                   " having (sum(V047.MNOZ) <> 0) or (sum(V047.MNOZVYD) <> 0) order by 2, 3")
                        .arg(seznam(prikazy)));
    vaz(q, prikazy);
    q.ParamByName(QStringLiteral("SKUPINY")).setString(skupiny);
    std::vector<RadekListu> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) v.push_back(radek(q, true));
    return v;
}

QString SkupinySouhrnu(const QString& sestava)
{
    return sestava.size() >= 8 && sestava[7] == QLatin1Char('1') ? QStringLiteral("13ABCDEFGHIK") : QStringLiteral("1ABCDEFGHIK");
}

TUkonKnihy UkonZaznamuTisku(const QStringList& prikazy, QChar pismeno, int cu)
{
    TUkonKnihy u;
    u.zprava = QString::fromUtf8("Záznam o vytištění výdejního listu se nepodařilo zapsat !");
    u.rutina = QStringLiteral("TFormV13.TiskVydListVP");
    // The lambda holds copies of the arguments, since it runs after this function has returned.
    u.prace = [prikazy, pismeno, cu](TTransakceKnihy& t) {
        // the time of the print by the program's clock, as the warning tells it
        db::Query q(t.rok, QStringLiteral("INSERT INTO V049 (CISLOVP,TEXT,CU,DATUM) VALUES (:CISLOVP,:TEXT,:CU,:DATUM)"));
        // Taken once before the loop, so the rows of one print share the same time.
        const QDateTime ted = programtime::now();
        for (const QString& c : prikazy) {
            q.ParamByName(QStringLiteral("DATUM")).setDateTime(ted);
            q.ParamByName(QStringLiteral("CISLOVP")).setString(c);
            q.ParamByName(QStringLiteral("TEXT")).setString(TextTisku(pismeno));
            q.ParamByName(QStringLiteral("CU")).setInteger(cu);
            q.ExecQuery();
        }
    };
    return u;
}

} // namespace vydejnilisty
