// The order data files: the pair written, read and taken in as new orders.
#include "stock/objednavky/souboryobjednavek.h"
#include <QDir>
#include <QSaveFile>
#include <QFileInfo>
#include <QSet>
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/fields.h"

namespace stock::objednavky {

namespace {

QString sfP(const char* s) { return QString::fromUtf8(s); }

// Builds the parameter list for an "in" condition: two numbers give "(:K0,:K1)". An empty list
// gives "(-1)", because "in ()" is not valid SQL. Whoever uses the text must bind K0, K1 and so on
// in the same order, as sfNacti and ExportujObjednavkyCSV do.
QString sfSeznam(const QList<int64_t>& cisla)
{
    QStringList p;
    for (int i = 0; i < cisla.size(); ++i) p << QStringLiteral(":K%1").arg(i);
    return p.isEmpty() ? sfP("(-1)") : QLatin1Char('(') + p.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The sql must contain the list sfSeznam made from the same cisla, otherwise the parameter names
// do not match. The target is closed first, so it takes its fields anew from this query.
void sfNacti(db::Transaction& tr, const QString& sql, const QList<int64_t>& cisla, MemTable& cil)
{
    db::Query q(tr, sql);
    for (int i = 0; i < cisla.size(); ++i) q.ParamByName(QStringLiteral("K%1").arg(i)).setInt64(cisla[i]);
    q.ExecQuery();
    cil.Close();
    NaplnZDotazu(cil, q);
}

// Names are put in upper case because SloupceNacteni compares them exactly with the upper-case
// names from sfSloupceTabulky.
QStringList sfPole(const MemTable& t)
{
    QStringList r;
    for (int i = 0; i < t.fieldCount(); ++i) r << t.fieldDef(i).name.toUpper();
    return r;
}

// Reads the columns from Firebird's system tables, so the import adapts to the table as it is in
// this database. The table name is compared as stored there, so it has to be passed in upper case.
QStringList sfSloupceTabulky(db::Transaction& tr, const QString& tabulka)
{
    db::Query q(tr, sfP("select trim(RDB$FIELD_NAME) as JMENO from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :T"
                        " and RDB$VIEW_CONTEXT is null order by RDB$FIELD_POSITION"));
    q.ParamByName(sfP("T")).setString(tabulka);
    QStringList r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) r << q.FieldByName(sfP("JMENO")).AsString().trimmed().toUpper();
    return r;
}

// The insert of `sloupce` into `tabulka` with the order's number bound as :EVIDCIS.
QString sfInsert(const QString& tabulka, const QStringList& sloupce)
{
    // For S042 with RADEK and CISLO the result inserts (EVIDCIS, RADEK, CISLO) with values
    // (:EVIDCIS, :RADEK, :CISLO). The list must not hold EVIDCIS itself, which would then be named
    // twice, and must not be empty, which would leave a stray comma.
    QStringList p;
    for (const QString& s : sloupce) p << QLatin1Char(':') + s;
    return sfP("insert into ") + tabulka + sfP(" (EVIDCIS, ") + sloupce.join(sfP(", ")) + sfP(")\n values (:EVIDCIS, ") +
           p.join(sfP(", ")) + sfP(")");
}

// Each listed parameter is set for each row, NULL included, because the same query is reused and
// would otherwise carry a value over from the previous row.
void sfNastav(db::Query& q, const MemTable& t, const QStringList& sloupce)
{
    for (const QString& s : sloupce) {
        const MemField f = t.FieldByName(s);
        if (f.isNull()) q.ParamByName(s).setNull();
        else q.ParamByName(s).setValue(f.AsVariant());
    }
}

} // namespace

// Only the last extension is dropped: "a.b.dat" gives "a.b_pol.dat" in the same folder. Saving and
// loading both take the name from here, so a change would part new versions from pairs already
// saved.
QString SouborRadkuObjednavek(const QString& soubor)
{
    const QFileInfo f(soubor);
    return f.dir().filePath(f.completeBaseName() + sfP("_pol.dat"));
}

void NactiObjednavkyKUlozeni(db::Transaction& tr, const QList<int64_t>& cisla, MemTable& hlavy, MemTable& radky)
{
    sfNacti(tr, sfP("select * from S041 where EvidCis in ") + sfSeznam(cisla) + sfP(" order by EvidCis"), cisla, hlavy);
    sfNacti(tr, sfP("select * from S042 where EvidCis in ") + sfSeznam(cisla) + sfP(" order by EvidCis,Radek"), cisla, radky);
}

bool UlozSouboryObjednavek(const QString& soubor, const MemTable& hlavy, const MemTable& radky, QString& chyba)
{
    const QString polozky = SouborRadkuObjednavek(soubor);
    // The lines first: a heads file never stands without its lines.
    if (!radky.saveToFile(polozky)) {
        chyba = sfP("Soubor ") + polozky + sfP(" nelze zapsat !");
        return false;
    }
    if (!hlavy.saveToFile(soubor)) {
        chyba = sfP("Soubor ") + soubor + sfP(" nelze zapsat !");
        return false;
    }
    return true;
}

bool NactiSouboryObjednavek(const QString& soubor, MemTable& hlavy, MemTable& radky, QString& chyba)
{
    const QString polozky = SouborRadkuObjednavek(soubor);
    // Both files are looked for before either is loaded, so a missing one leaves the tables as
    // they were.
    for (const QString& s : {soubor, polozky})
        if (!QFileInfo::exists(s)) {
            chyba = sfP("Soubor ") + s + sfP(" nebyl nalezen !");
            return false;
        }
    // The tables are loaded before their fields are checked, so after false they may already hold
    // the content of a wrong file and must not be used. EVIDCIS joins lines to heads during the
    // import.
    if (!hlavy.loadFromFile(soubor) || !radky.loadFromFile(polozky) || !sfPole(hlavy).contains(sfP("EVIDCIS"))
        || !sfPole(radky).contains(sfP("EVIDCIS")) || !sfPole(radky).contains(sfP("RADEK"))) {
        chyba = sfP("Soubor ") + soubor + sfP(" neobsahuje uložené objednávky !");
        return false;
    }
    return true;
}

// The result keeps the database's column order. With ID, EVIDCIS, RADEK and CISLO in S042 and
// EVIDCIS, RADEK, CISLO and X in the file, it gives RADEK and CISLO: the first two are excluded,
// and X has no column here.
QStringList SloupceNacteni(const QString& tabulka, const QStringList& vDatabazi, const QStringList& vSouboru)
{
    // Keys are given anew; links name documents of the firm the orders came from.
    static const QSet<QString> hlava{sfP("EVIDCIS"), sfP("KNIHA"), sfP("FAKTURA"), sfP("ZAKAZKA")};
    static const QSet<QString> radek{sfP("ID"),     sfP("EVIDCIS"), sfP("ZALFA"), sfP("CISLOVP"),
                                     sfP("ID_V047"), sfP("ZAKAZKA")};
    // Any table name other than S041 gets the exclusions of the lines.
    const QSet<QString>& bez = tabulka == QLatin1String("S041") ? hlava : radek;
    QStringList r;
    for (const QString& s : vDatabazi)
        if (!bez.contains(s) && vSouboru.contains(s)) r << s;
    return r;
}

// The shared pointers keep the tables and the list of numbers alive until the work has run. The
// work moves the position of both tables, and cisla is complete only once it has finished without
// an exception.
TUkonKnihy UkonNacteniObjednavek(std::shared_ptr<MemTable> hlavy, std::shared_ptr<MemTable> radky, int kniha,
                                 std::shared_ptr<QList<int64_t>> cisla, const QString& soubor)
{
    TUkonKnihy u;
    u.rutina = sfP("TFormS31.mnuF8A42Click");
    u.zprava = sfP("Při importu objednávek došlo k chybě !");
    u.kliceChyby = [soubor] { return soubor; };
    u.prace = [hlavy, radky, kniha, cisla](TTransakceKnihy& t) {
        // Numbers left from an earlier run of the same work are dropped.
        cisla->clear();
        const QStringList sh = SloupceNacteni(sfP("S041"), sfSloupceTabulky(t.rok, sfP("S041")), sfPole(*hlavy));
        const QStringList sr = SloupceNacteni(sfP("S042"), sfSloupceTabulky(t.rok, sfP("S042")), sfPole(*radky));
        // KNIHA is among the columns SloupceNacteni excludes, so it is added here exactly once and
        // bound to the target book instead of the one in the file.
        db::Query h(t.rok, sfInsert(sfP("S041"), sh + QStringList{sfP("KNIHA")}));
        db::Query r(t.rok, sfInsert(sfP("S042"), sr));
        db::Query c(t.rok);
        for (hlavy->First(); !hlavy->Eof(); hlavy->Next()) {
            const int64_t nove = DalsiNepouziteCislo(sfP("OP"), kniha, c, sfP("S041"), sfP("EVIDCIS"));
            // The exception ends the work at this head, and cisla may by then hold numbers of the
            // heads before it.
            if (nove <= 0) throw std::runtime_error("Řada čísel přijatých objednávek nedala číslo.");
            // The old number is needed only to find the lines of this head in the file; the
            // database gets the new one.
            const int64_t stare = hlavy->FieldByName(sfP("EVIDCIS")).AsInt64();
            sfNastav(h, *hlavy, sh);
            h.ParamByName(sfP("EVIDCIS")).setInt64(nove);
            h.ParamByName(sfP("KNIHA")).setInteger(kniha);
            h.ExecQuery();
            h.Close();
            // All lines are walked again for each head, so the lines file need not be sorted; 3
            // heads and 20 lines mean 60 visits. A line whose EVIDCIS matches no head is not
            // inserted.
            for (radky->First(); !radky->Eof(); radky->Next()) {
                if (radky->FieldByName(sfP("EVIDCIS")).AsInt64() != stare) continue;
                sfNastav(r, *radky, sr);
                r.ParamByName(sfP("EVIDCIS")).setInt64(nove);
                r.ExecQuery();
                r.Close();
            }
            *cisla << nove;
        }
    };
    return u;
}

namespace {

// NULL gives nothing between the separators, while an empty text gives a pair of quotes. The type
// decides the rest: text 5" becomes "5""", and a number 1234.5 becomes 1234,5 without quotes.
QString sfCsvHodnota(const db::Query& q, int i)
{
    const auto f = q.field(i);
    if (f.isNull()) return {};
    const QVariant v = f.AsVariant();
    if (v.typeId() == QMetaType::QString) {
        QString t = f.AsString();
        t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + t + QLatin1Char('"');
    }
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    QString t = f.AsString();
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

namespace {

// The rows written whole or not at all, CP1250, each ended by CR LF.
bool sfZapisCSV(const QString& soubor, const QStringList& radky, QString& chyba)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves an earlier file of that name untouched.
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly)) {
        chyba = sfP("Soubor ") + soubor + sfP(" nelze zapsat !");
        return false;
    }
    // The result of write is not needed here, because commit returns false when an earlier write
    // failed.
    f.write(codepage::encode(radky.join(sfP("\r\n")) + sfP("\r\n"), QByteArrayLiteral("CP1250")));
    if (!f.commit()) {
        chyba = sfP("Soubor ") + soubor + sfP(" nelze zapsat !");
        return false;
    }
    return true;
}

QString sfCsvText(const QString& t)
{
    QString v = t;
    v.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

} // namespace

// The rows come from the lines, so an order without lines does not appear. radku leaves out the
// row of names and is counted before the file is written, so it may be above zero even when the
// result is false.
bool ExportujObjednavkyCSV(db::Transaction& tr, const QList<int64_t>& cisla, const QString& soubor, int& radku, QString& chyba)
{
    radku = 0;
    db::Query q(tr, sfP("select A.*, B.*\nfrom S042 B left join S041 A on A.EvidCis = B.EvidCis\n where B.EvidCis in ") +
                        sfSeznam(cisla) + sfP("\n order by B.EvidCis, B.Radek"));
    for (int i = 0; i < cisla.size(); ++i) q.ParamByName(QStringLiteral("K%1").arg(i)).setInt64(cisla[i]);
    q.ExecQuery();
    QStringList hlava;
    // Names and values are both taken by position, because A.* and B.* share names such as EVIDCIS
    // and a lookup by name could not tell the two apart.
    for (int i = 0; i < q.fieldCount(); ++i) hlava << QLatin1Char('"') + q.fieldName(i).toUpper() + QLatin1Char('"');
    QStringList radky{hlava.join(QLatin1Char(';'))};
    for (; !q.Eof(); q.Next()) {
        QStringList r;
        for (int i = 0; i < q.fieldCount(); ++i) r << sfCsvHodnota(q, i);
        radky << r.join(QLatin1Char(';'));
        ++radku;
    }
    return sfZapisCSV(soubor, radky, chyba);
}

// "Alfa Beta Gama" on an order below the limit gives jmeno "Alfa" and prijmeni "Beta Gama"; from
// the limit on it gives jmeno "Beta Gama" and prijmeni "Alfa".
JmenoKontaktu RozdelJmenoKontaktu(const QString& nazev, const QString& ico, const QString& jmeno2, int64_t evidCis)
{
    QString t = nazev.trimmed();
    const QString kontakt = jmeno2.trimmed();
    // Only an ico that reads as a whole positive number counts; one with letters converts to 0 and
    // the customer's name stays.
    if (ico.trimmed().toLongLong() > 0 && !kontakt.isEmpty() && kontakt != t) t = kontakt;
    const qsizetype mezera = t.indexOf(QLatin1Char(' '));
    // A single word goes to jmeno whatever the order number, with prijmeni left empty.
    if (mezera < 0) return {t, QString()};
    const QString prvni = t.left(mezera).trimmed(), zbytek = t.mid(mezera + 1).trimmed();
    if (evidCis < PrvniObjednavkaPrijmeniPredJmenem) return {prvni, zbytek};
    return {zbytek, prvni};
}

// Apart from the grouped name and e-mail, each column takes its own maximum, so the telephone and
// the postcode of one row may come from different orders.
bool ExportujKontaktyCSV(db::Transaction& tr, const QString& soubor, int& radku, QString& chyba)
{
    radku = 0;
    // A country left empty is a home customer, not one to leave out.
    db::Query q(tr, sfP("select NazevDO as Nazev, Email, max(Telefon) as Telefon, max(PSC) as PSC, max(Zeme) as Zeme,"
                        " max(ICO) as ICO,\nmax(Datum) as Datum, max(DodNazev1) as DodNazev1, max(Jmeno) as Jmeno2,"
                        " min(EvidCis) as EvidCis\nfrom S041\n where KodOZ >= :OdOZ and KodOZ <= :DoOZ\n"
                        "and Datum is not null\nand (coalesce(Email,'') <> '')\n"
                        "and substring(upper(coalesce(Zeme, '') collate PXW_CSY) from 1 for 4) <> :Zeme\n group by 1,2"));
    q.ParamByName(sfP("OdOZ")).setInteger(98);
    q.ParamByName(sfP("DoOZ")).setInteger(99);
    q.ParamByName(sfP("Zeme")).setString(sfP("SLOV"));
    q.ExecQuery();
    struct Sloupec {
        const char* jmeno;
        int sirka;
    };
    // The widths count characters of the value itself, before quoting.
    static constexpr Sloupec sloupce[] = {{"JMENO", 40}, {"PRIJMENI", 40}, {"EMAIL", 100}, {"TELEFON", 20}, {"ZEME", 40},
                                          {"PSC", 10},   {"ICO", 10},      {"NAZEV", 40},  {"JMENO2", 40}};
    QStringList hlava;
    for (const Sloupec& s : sloupce) hlava << sfCsvText(QLatin1String(s.jmeno));
    QStringList radky{hlava.join(QLatin1Char(';'))};
    for (; !q.Eof(); q.Next()) {
        auto t = [&q](const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString().trimmed(); };
        // EVIDCIS is the lowest order number in the group, so a contact with orders on both sides
        // of the limit is split by the older rule, first name first.
        const JmenoKontaktu j =
            RozdelJmenoKontaktu(t("NAZEV"), t("ICO"), t("JMENO2"), q.FieldByName(sfP("EVIDCIS")).AsInt64());
        // The values pair with sloupce by index alone, so a new column has to be added at the same
        // place in both.
        const QString hodnoty[] = {j.jmeno, j.prijmeni, t("EMAIL"), t("TELEFON"), t("ZEME"),
                                   t("PSC"),   t("ICO"),      t("NAZEV"), t("JMENO2")};
        QStringList r;
        // The cut comes before the quoting; the other way round it could remove the closing quote
        // or split a doubled one.
        for (size_t i = 0; i < std::size(sloupce); ++i) r << sfCsvText(hodnoty[i].left(sloupce[i].sirka));
        radky << r.join(QLatin1Char(';'));
        ++radku;
    }
    return sfZapisCSV(soubor, radky, chyba);
}

} // namespace stock::objednavky
