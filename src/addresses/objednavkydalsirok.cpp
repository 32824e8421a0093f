/*
 * Repeats a customer's orders one year later: orders due in a chosen range serve as templates for
 * new ones with the due date moved by twelve months. ChybaZadani checks the input, PocetNovych
 * counts the templates without an order on the new date, and Vytvor writes the new orders. Both
 * skip a template when the firm already has an order on that day. Vytvor works inside the caller's
 * transaction and does not commit it, so its orders stand or fall together.
 */
#include "addresses/objednavkydalsirok.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/fields.h"

namespace objednavkydalsirok {

namespace {

QString O(const char* t) { return QString::fromUtf8(t); }

// The upper limit is exclusive, so it must be bound to the day after the last one wanted.
const QString dotazVzoru = QStringLiteral("select * from S041\n"
                                          " where upper(NazevDO collate PXW_CSY) = :NazevDO\n"
                                          "   and Termin >= :Termin1 and Termin < :Termin2\n"
                                          " order by Termin");

void nastavRozsah(db::Query& q, const QString& nazev, const Zadani& z)
{
    // The statement puts the stored name in upper case, so the parameter has to be in upper case
    // too or nothing would match.
    q.ParamByName(QStringLiteral("NazevDO")).setString(nazev.trimmed().toUpper());
    q.ParamByName(QStringLiteral("Termin1")).setDate(z.termin1);
    // the due date holds a time: the whole last day belongs to the range
    q.ParamByName(QStringLiteral("Termin2")).setDate(z.termin2.addDays(1));
}

// Tells whether the firm has an order due on that day at whatever time: for 5 March the range runs
// from 5 March up to, but not including, 6 March. The query is closed before returning so that the
// caller can run it again for the next date.
bool existuje(db::Query& test, const QString& nazev, const QDate& termin)
{
    test.ParamByName(QStringLiteral("NazevDO")).setString(nazev.trimmed().toUpper());
    test.ParamByName(QStringLiteral("Termin1")).setDate(termin);
    test.ParamByName(QStringLiteral("Termin2")).setDate(termin.addDays(1));
    test.ExecQuery();
    const bool r = test.field(0).AsInteger() > 0;
    test.Close();
    return r;
}

const QString dotazDuplicity = QStringLiteral("select count(*) as Pocet from S041\n"
                                              " where upper(NazevDO collate PXW_CSY) = :NazevDO\n"
                                              "   and Termin >= :Termin1 and Termin < :Termin2");

}   // namespace

// Returns the message for the first problem found, or an empty text when the input can be used. A
// zero tax rate is accepted, a negative one is not.
QString ChybaZadani(const Zadani& z)
{
    if (!z.termin1.isValid() || !z.termin2.isValid() || z.termin1 > z.termin2) return O("Chybně zadaný termín vzorových objednávek !");
    if (z.kniha < 1) return O("Není zadána kniha pro zápis objednávek !");
    if (z.dph1.raw() < 0 || z.dph2.raw() < 0) return O("Chybně zadaná sazba DPH !");
    return {};
}

// A day missing in the target month moves to its last day: 29 February 2024 becomes 28 February
// 2025.
QDate NovyTermin(const QDate& termin) { return termin.addMonths(12); }

qint64 AktualniCislo(db::Database& data, int kniha)
{
    // Only looks at the series: the transaction is read-only, and DalsiCislo gets false where
    // Vytvor, which uses the number, passes true.
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr);
    return DalsiCislo(QStringLiteral("OP"), kniha, false, q);
}

int PocetNovych(db::Transaction& tr, const QStringList& nazvy, const Zadani& z)
{
    int pocet = 0;
    db::Query vzory(tr, dotazVzoru);
    db::Query test(tr, dotazDuplicity);
    for (const QString& nazev : nazvy) {
        nastavRozsah(vzory, nazev, z);
        vzory.ExecQuery();
        // The dates are read out and the template query closed before the duplicate checks begin.
        QList<QDate> terminy;
        while (!vzory.Eof()) {
            terminy << vzory.FieldByName(QStringLiteral("TERMIN")).AsDate();
            vzory.Next();
        }
        vzory.Close();
        for (const QDate& t : terminy)
            if (!existuje(test, nazev, NovyTermin(t))) ++pocet;
    }
    return pocet;
}

QList<qint64> Vytvor(TTransakceKnihy& t, const QStringList& nazvy, const Zadani& z, int cu, const QDate& dnes)
{
    QList<qint64> nova;
    QString poleH, parH, vynechH = QStringLiteral(",");
    // The column lists are obtained at run time and used for both the insert and its parameters,
    // so the two halves of each statement stay in step.
    VratSeznamPoliTab(t.rok, QStringLiteral("S041"), poleH, parH, vynechH);
    QString poleR, parR, vynechR = QStringLiteral(",ID,");
    VratSeznamPoliTab(t.rok, QStringLiteral("S042"), poleR, parR, vynechR);
    db::Query vzory(t.rok, dotazVzoru);
    // The left join keeps the lines whose item is not in S010; their joined price and type are
    // then null.
    db::Query radky(t.rok, QStringLiteral("select B.*, C.PCena as S010PCena, C.PCenaD as S010PCenaD, C.TypD as S010TypD\n"
                                          "  from S042 B left join S010 C on C.Cislo = B.Cislo\n"
                                          " where B.EvidCis = :EvidCis\n"
                                          " order by B.Radek"));
    db::Query test(t.rok, dotazDuplicity);
    db::Query hlava(t.rok, QStringLiteral("insert into S041 (") + poleH + QStringLiteral(")\n  values (") + parH + QLatin1Char(')'));
    db::Query radek(t.rok, QStringLiteral("insert into S042 (") + poleR + QStringLiteral(")\n  values (") + parR + QLatin1Char(')'));
    db::Query denik(t.rok, QStringLiteral("insert into S072 (EvidCis,Text,CU)\n  values (:EvidCis,:Text,:CU)"));
    db::Query cislo(t.rok);
    db::Query vzor1(t.rok, QStringLiteral("select * from S041 where EvidCis = :EvidCis"));
    for (const QString& nazev : nazvy) {
        // The templates first: the new orders go into the same table.
        QList<QPair<qint64, QDate>> sablony;
        nastavRozsah(vzory, nazev, z);
        vzory.ExecQuery();
        while (!vzory.Eof()) {
            sablony << qMakePair(vzory.FieldByName(QStringLiteral("EVIDCIS")).AsInt64(), vzory.FieldByName(QStringLiteral("TERMIN")).AsDate());
            vzory.Next();
        }
        vzory.Close();
        for (const auto& [vzor, termin] : sablony) {
            const QDate novy = NovyTermin(termin);
            // The check runs in the transaction that also writes, so it sees the orders just
            // added. Two templates of a firm due on the same day give one new order, and a
            // repeated run adds no second copy.
            if (existuje(test, nazev, novy)) continue;
            // The number is drawn after the duplicate check, so a skipped template uses none up.
            const qint64 evid = DalsiCislo(QStringLiteral("OP"), z.kniha, true, cislo);
            if (evid < 1)
                throw TChybaKnihy(O("Řada čísel přijatých objednávek knihy ") + QString::number(z.kniha) + O(" nedává další číslo !"),
                                  QStringLiteral("OP ") + QString::number(z.kniha));
            vzor1.ParamByName(QStringLiteral("EvidCis")).setInteger(vzor);
            vzor1.ExecQuery();
            // The whole template is copied first and the differing values are set afterwards; in
            // the reverse order the copy would overwrite them.
            KopirujDoParametru(vzor1, hlava);
            vzor1.Close();
            hlava.ParamByName(QStringLiteral("EVIDCIS")).setInteger(evid);
            hlava.ParamByName(QStringLiteral("KNIHA")).setInteger(z.kniha);
            hlava.ParamByName(QStringLiteral("DATUM")).setDate(dnes);
            hlava.ParamByName(QStringLiteral("TERMIN")).setDate(novy);
            hlava.ParamByName(QStringLiteral("DATVYRIZ")).setNull();
            hlava.ParamByName(QStringLiteral("DATPOTVRZ")).setNull();
            hlava.ParamByName(QStringLiteral("TISKEXP")).setString(QStringLiteral("N"));
            hlava.ParamByName(QStringLiteral("BP")).setString(QStringLiteral("N"));
            hlava.ParamByName(QStringLiteral("CU")).setInteger(cu);
            t.Proved(hlava);

            radky.ParamByName(QStringLiteral("EvidCis")).setInteger(vzor);
            radky.ExecQuery();
            while (!radky.Eof()) {
                // As with the header, the copy comes first and the new order's own values replace
                // the template's.
                KopirujDoParametru(radky, radek);
                radek.ParamByName(QStringLiteral("EVIDCIS")).setInteger(evid);
                radek.ParamByName(QStringLiteral("TERMINB")).setDate(novy);
                radek.ParamByName(QStringLiteral("MNOZDOD")).setInteger(0);
                // Prices are taken from S010 as they stand now, not from the template. A null
                // price, whether the item is missing or has none, sets both prices to zero.
                const bool polozka = !radky.FieldByName(QStringLiteral("S010PCENA")).isNull();
                radek.ParamByName(QStringLiteral("PCENA")).setCurrency(polozka ? radky.FieldByName(QStringLiteral("S010PCENA")).AsCurrency() : Currency());
                radek.ParamByName(QStringLiteral("PCENAD")).setCurrency(polozka ? radky.FieldByName(QStringLiteral("S010PCENAD")).AsCurrency() : Currency());
                const QString typD = radky.FieldByName(QStringLiteral("S010TYPD")).AsString().trimmed();
                // Type "1" takes the first rate given, "2" the second; anything else, a missing
                // item included, gets zero.
                radek.ParamByName(QStringLiteral("SAZBADPH")).setCurrency(typD == QLatin1String("1") ? z.dph1 : typD == QLatin1String("2") ? z.dph2 : Currency());
                t.Proved(radek);
                radky.Next();
            }
            // Closed here because the next template binds a new number to the same query.
            radky.Close();

            // Each new order gets a journal row naming its template and that template's due date,
            // for example " / 05.03.2024" at the end.
            denik.ParamByName(QStringLiteral("EvidCis")).setInteger(evid);
            denik.ParamByName(QStringLiteral("Text")).setString(O("Zápis objednávky podle vzoru ") + QString::number(vzor) + QStringLiteral(" / ")
                                                                 + termin.toString(QStringLiteral("dd.MM.yyyy")));
            denik.ParamByName(QStringLiteral("CU")).setInteger(cu);
            t.Proved(denik);
            nova << evid;
        }
    }
    return nova;
}

}   // namespace objednavkydalsirok
