// The reversal of a written stock document before its rewrite.
#include "stock/pohyb/vymazdokladu.h"
#include <QDate>
#include <functional>
#include "books/provadecukonu.h"
#include "production/tv001.h"
#include "stock/doklady/ciziradky.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"

namespace stock::pohyb {

namespace vymazdokladu_p {

using Vazba = std::function<void(db::Query&)>;

// Runs one statement in the given transaction alone. The S017 statements of this file call it
// directly with k.tr, so they are not repeated on the next year. The binding function has to set
// each parameter the text names.
void proved(db::Transaction& tr, const QString& sql, const Vazba& vazba)
{
    db::Query q(tr, sql);
    vazba(q);
    q.ExecQuery();
}

// A statement on this year's rows, repeated on the next year's.
int provedSDalsimRokem(KontextZapisu& k, bool dalsiRok, const QString& sql, const Vazba& vazba)
{
    // The binding function may run twice, once per transaction, so it must only set captured
    // values and not use them up.
    db::Query q(k.tr, sql);
    vazba(q);
    q.ExecQuery();
    // The count returned is that of this year's rows; how many rows the next year's statement
    // touched is not reported.
    const int n = q.RowsAffected();
    if (dalsiRok && k.dalsi) proved(*k.dalsi, sql, vazba);
    return n;
}

// The name is compared as the system table stores it, so it has to be passed in upper case.
bool maTabulku(db::Transaction& tr, const char* tabulka)
{
    db::Query q(tr, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :T"));
    q.ParamByName(QStringLiteral("T")).setString(QLatin1String(tabulka));
    q.ExecQuery();
    return q.field(0).AsInteger() > 0;
}

// An amount in a history text: the shortest decimal form with a decimal comma.
QString prostaCastka(Currency c)
{
    QString s = c.toString(4, QLatin1Char(','));
    // Without the test for a comma a whole number would lose its own zeros. Example: "1250,5000"
    // is cut to "1250,5", and "300,0000" first to "300," and then to "300".
    if (s.contains(QLatin1Char(','))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char(','))) s.chop(1);
    }
    return s;
}

int64_t cisloPokladny(KontextZapisu& k, const QString& typ, bool rezervuj)
{
    const int kniha = TS002.KnihaSPok;
    db::Query q(k.tr);
    const int64_t c = DalsiCislo(typ, kniha, rezervuj, q);
    // A number of zero or less counts as a failure and stops the write, so callers can use the
    // result unchecked.
    if (c <= 0)
        throw TOdmitnutiUkonu(QStringLiteral("Číselná řada ") + typ + QLatin1Char('-') + QString::number(kniha)
                              + QStringLiteral(" nedala číslo dokladu !"));
    return c;
}

// Removes the document's rows from the three tables. Whatever still needs the old head or lines
// has to read them before this call, as the returns to orders and production do.
void smazDoklad(KontextZapisu& k, bool dalsiRok, int64_t doklad)
{
    for (const char* t : {"S021", "S022", "S023"})
        provedSDalsimRokem(k, dalsiRok, QStringLiteral("DELETE FROM %1 WHERE DOKLAD = :DOKLAD").arg(QLatin1String(t)),
                           [&](db::Query& q) { q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad); });
}

// What the reversal needs from the stored head once its row is deleted. It is filled for type PR
// only; for other types danDokl stays empty, and the tests in VymazDokladu rely on that.
struct StaraHlava {
    QString danDokl, formaUhr;
    Currency kcCelC;
};

// The order lines the old document delivered get their quantities back; a
// line that is gone since stops the write.
void vratObjednavky(KontextZapisu& k, bool dalsiRok, const QString& typ, int64_t doklad)
{
    // Type NA has its order lines in S044; the other types that get here use S042.
    const QString tabulka = typ == u"NA" ? QStringLiteral("S044") : QStringLiteral("S042");
    struct Radek {
        int64_t obj, id;
        Currency mnoz;
    };
    // The lines are collected first and the query ends with its block, so no cursor is open on
    // S022 while the order lines are updated.
    QList<Radek> radky;
    {
        db::Query q(k.tr, QStringLiteral("SELECT SKLAD,CISLO,MNOZ,CISLOOBJ,RADEKOBJ FROM S022\n WHERE DOKLAD = :DOKLAD"));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            bool ok = false;
            const qlonglong obj = q.FieldByName(QStringLiteral("CISLOOBJ")).AsString().trimmed().toLongLong(&ok);
            // The order number is stored as text. An empty, non-numeric or non-positive one means
            // the line came from no order, and there is nothing to return.
            if (!ok || obj <= 0) continue;
            radky.append({obj, q.FieldByName(QStringLiteral("RADEKOBJ")).AsInt64(), q.FieldByName(QStringLiteral("MNOZ")).AsCurrency()});
        }
    }
    for (const Radek& r : radky) {
        // Example: an order line with MNOZDOD 10, of which the old document delivered 4, goes back
        // to 6.
        const int n = provedSDalsimRokem(
            k, dalsiRok,
            QStringLiteral("UPDATE ") + tabulka + QStringLiteral(" SET MNOZDOD = MNOZDOD - :MNOZ\n WHERE (EVIDCIS = :CISLOOBJ) AND (ID = :ID)"),
            [&](db::Query& q) {
                q.ParamByName(QStringLiteral("MNOZ")).setCurrency(r.mnoz);
                q.ParamByName(QStringLiteral("CISLOOBJ")).setInt64(r.obj);
                q.ParamByName(QStringLiteral("ID")).setInt64(r.id);
            });
        // No row updated means this year's order line no longer exists. The exception leaves
        // VymazDokladu before the old document is deleted.
        if (n == 0)
            throw TOdmitnutiUkonu(QStringLiteral("Řádek ") + QString::number(r.id) + QStringLiteral(" objednávky ")
                                  + QString::number(r.obj)
                                  + QStringLiteral(" mezitím někdo smazal - opravu dokladu nelze zapsat !"));
    }
}

// The production records of the old document: a receipt's quantities taken
// back from the production day's rows they were credited to (per job when
// the day is kept per job), an issue's quantities back from the production
// orders' material lines.
void vratVyrobu(KontextZapisu& k, bool dalsiRok, const QString& typ, int64_t doklad)
{
    // Type VY is always reversed, SP and PV only when VP_AktVyd1 is 1; other types leave at the
    // next line.
    const bool vp = TV001.VP_AktVyd1 == 1 && (typ == u"SP" || typ == u"PV");
    if (typ != u"VY" && !vp) return;
    if (!maTabulku(k.tr, "V038")) return;
    struct Radek {
        QDate datum;
        int sklad = 0;
        QString cislo, vp;
        Currency mnoz;
        QVariant zakazka;
        int64_t idV047 = 0;
    };
    // The head's DATSPLAT is the production day of a receipt. When it is null the line's own date
    // takes its place below, so the reversal is posted with a valid day where the line has one.
    QDate den;
    {
        db::Query q(k.tr, QStringLiteral("select DATSPLAT from S021 where DOKLAD = :DOKLAD"));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        q.ExecQuery();
        if (!q.Eof() && !q.field(0).isNull()) den = q.field(0).AsDate();
    }
    QList<Radek> radky;
    db::Query q(k.tr, QStringLiteral("select Doklad,Radek,Datum,Sklad,Cislo,Mnoz,Zakazka,VarSymObj,ID_V047\n  from S022\n"
                                     " where DOKLAD = :DOKLAD\n order by Radek"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        Radek r;
        r.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        r.sklad = q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
        r.cislo = q.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
        r.mnoz = q.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
        // The job stays an invalid QVariant unless production days are kept per job, which tells
        // the posting function to treat the row as having none.
        if (TV001.DVyr_Zak > 0) r.zakazka = qlonglong(q.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64());
        r.vp = q.FieldByName(QStringLiteral("VARSYMOBJ")).AsString().trimmed();
        r.idV047 = q.FieldByName(QStringLiteral("ID_V047")).AsInt64();
        radky.append(r);
    }
    q.Close();
    // The posting functions take a transaction and not an SQL text, so the repetition on the next
    // year is done here and not by provedSDalsimRokem.
    const auto proRoky = [&](const std::function<void(db::Transaction&)>& f) {
        f(k.tr);
        if (dalsiRok && k.dalsi) f(*k.dalsi);
    };
    for (const Radek& r : radky) {
        if (typ == u"VY")
            proRoky([&](db::Transaction& tr) {
                // The quantity is passed negated: an old receipt of 5 is posted as -5 to the same
                // day, warehouse, item and job.
                doklady::ZapisVyrobnihoPrijmu(tr, doklad, den.isValid() ? den : r.datum, r.sklad, r.cislo, r.zakazka,
                                              Currency() - r.mnoz);
            });
        else if (!r.vp.isEmpty() && r.idV047 > 0)
            proRoky([&](db::Transaction& tr) {
                // Only lines that name both a production order and a V047 row get here; others of
                // the issue have no material line to return to.
                doklady::ZapisVydejeVyrobnihoPrikazu(tr, doklad, r.datum, r.vp, r.cislo, r.idV047, Currency() - r.mnoz);
            });
    }
}

// Marks the document's V038 rows with '#' and keeps them. SmazNepouziteVyrobniPrijmy later deletes
// those that still carry the mark.
void oznacVyrobu(KontextZapisu& k, bool dalsiRok, int64_t doklad)
{
    if (!maTabulku(k.tr, "V038")) return;
    provedSDalsimRokem(k, dalsiRok, QStringLiteral("UPDATE V038 SET VYDLIST = '#'\n  WHERE DOKLAD = :DOKLAD"),
                       [&](db::Query& q) { q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad); });
}

// The cash payment of the old invoice, reversed as it was recorded.
void vratUhradu(KontextZapisu& k, bool dalsiRok, const StaraHlava& stara, int64_t faktura)
{
    // UhradaFVH decides what is written: 1 and 3 give a cash row in S017, 2 and 4 only a payment
    // row in H073, and zero or less nothing at all. With 1 or 3 the H073 row is added only if
    // FVUhradaH is 1. The date and partner come from the head in memory, the amount and payment
    // form from the stored head.
    const MemTable& h = k.p.S091;
    const int uhrada = TS001.UhradaFVH;
    if (uhrada <= 0 || !(stara.formaUhr == u"H" || stara.formaUhr == u"D")) return;
    const QDate datum = h.FieldByName(QStringLiteral("DATUM")).AsDate();
    const QString nazev = h.FieldByName(QStringLiteral("NAZEVDO")).AsString().trimmed();
    const int64_t vypis = cisloPokladny(k, QStringLiteral("PD"), false);
    // The H073 row refers to this number: the head's own document, or the newly drawn PX number
    // when a cash row is written.
    int64_t doklad = h.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    const bool radekDeniku = uhrada == 1 || uhrada == 3;
    QString pripona;
    if (radekDeniku) {
        // The PX number is drawn with rezervuj true because the new cash row uses it up, while the
        // PD number above is only looked up for the statement.
        doklad = cisloPokladny(k, QStringLiteral("PX"), true);
        proved(k.tr,
               QStringLiteral("INSERT INTO S017 ( VYPIS, TYP, DATUM, POZNAMKA, Doklad, FAKTURA, POCSTAV, OSTPRIJMY, OSTVYDAJE, ODVODTRZEB, KomisNakup, BazarNakup, Kniha, UZEL, CU)\n"
                              "  VALUES         (:VYPIS,:TYP,:DATUM,:POZNAMKA,:Doklad,:FAKTURA,:POCSTAV,:OSTPRIJMY,:OSTVYDAJE,:ODVODTRZEB,:KomisNakup,:BazarNakup,:Kniha,:UZEL,:CU)"),
               [&](db::Query& q) {
                   q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
                   q.ParamByName(QStringLiteral("TYP")).setString(QStringLiteral("OP"));
                   q.ParamByName(QStringLiteral("DATUM")).setDate(datum);
                   q.ParamByName(QStringLiteral("POZNAMKA"))
                       .setString((QStringLiteral("Oprava úhrady FV ") + QString::number(faktura) + QLatin1Char(' ') + nazev).left(50));
                   q.ParamByName(QStringLiteral("Doklad")).setInt64(faktura);
                   q.ParamByName(QStringLiteral("FAKTURA")).setInt64(doklad);
                   for (const char* p : {"POCSTAV", "OSTVYDAJE", "ODVODTRZEB", "KomisNakup", "BazarNakup"})
                       q.ParamByName(QLatin1String(p)).setCurrency(Currency());
                   // The correction is a negative receipt and not an expense: a payment of 1500 is
                   // entered as -1500 in OSTPRIJMY, with the other amounts zero.
                   q.ParamByName(QStringLiteral("OSTPRIJMY")).setCurrency(Currency() - stara.kcCelC);
                   q.ParamByName(QStringLiteral("Kniha")).setInteger(TS002.KnihaSPok);
                   q.ParamByName(QStringLiteral("UZEL")).setInteger(TH002.Uzel);
                   q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
               });
        pripona = QStringLiteral(" - výpis ") + QString::number(vypis);
    }
    // Example: with uhrada 3 and FVUhradaH 0 the reversal stays in the cash book alone; with
    // uhrada 4 this row is written without a statement number in its text.
    if ((radekDeniku && TU001.FVUhradaH == 1) || uhrada == 2 || uhrada == 4) {
        const QString text = QStringLiteral("Oprava úhrady - ") + prostaCastka(stara.kcCelC) + QStringLiteral(" Kč") + pripona;
        provedSDalsimRokem(k, dalsiRok,
                           QStringLiteral("INSERT INTO H073 (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC,CM,MENA,KURZ,KOEFKURZU,TEXT,CU)\n"
                                          "  VALUES (:FAKTURA,:ZDROJ,:DOKLAD,:RADEK,:DATUM,:KC,:CM,:MENA,:KURZ,:KOEFKURZU,:TEXT,:CU)"),
                           [&](db::Query& q) {
                               q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
                               q.ParamByName(QStringLiteral("ZDROJ")).setString(QStringLiteral("SK"));
                               q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
                               q.ParamByName(QStringLiteral("RADEK")).setInteger(1);
                               q.ParamByName(QStringLiteral("DATUM")).setDate(datum);
                               q.ParamByName(QStringLiteral("KC")).setCurrency(Currency() - stara.kcCelC);
                               q.ParamByName(QStringLiteral("CM")).setCurrency(Currency());
                               q.ParamByName(QStringLiteral("MENA")).setString(QStringLiteral("CZK"));
                               q.ParamByName(QStringLiteral("KURZ")).setCurrency(Currency::fromInt(1));
                               q.ParamByName(QStringLiteral("KOEFKURZU")).setCurrency(Currency::fromInt(1));
                               q.ParamByName(QStringLiteral("TEXT")).setString(text.left(80));
                               q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
                           });
    }
    // The history entry is written in each case that passed the test at the top, whichever of the
    // two payment rows was made.
    provedSDalsimRokem(k, dalsiRok, QStringLiteral("INSERT INTO H074 (FAKTURA,TEXT,CU)\n  VALUES (:FAKTURA,:TEXT,:CU)"),
                       [&](db::Query& q) {
                           q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
                           q.ParamByName(QStringLiteral("TEXT"))
                               .setString(QStringLiteral("Oprava úhrady faktury s formou úhrady \"H\" (sklad - pohyb zásob)"));
                           q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
                       });
}

} // namespace vymazdokladu_p

namespace vd = vymazdokladu_p;

// Takes back the effects of document s.OprDoklad, then deletes it. The order matters: orders and
// production are returned from the stored S022 lines, so both come before smazDoklad. Nothing is
// committed here; if a step throws, the statements already run stay in the caller's transactions,
// which must then be rolled back.
void VymazDokladu(KontextZapisu& k, bool dalsiRok)
{
    StavPohybu& s = k.s;
    MemTable& h = k.p.S091;
    // The invoice number, date and partner are read from the current row of S091, so the table has
    // to stand on its head row.
    h.First();
    const int64_t doklad = s.OprDoklad;
    const QString typ = s.S003.Typ.str().trimmed();
    // Returns a query already executed for this document. Each caller holds it in a short block,
    // so it is released before the rows it read are deleted.
    const auto dotaz = [&](const QString& sql) {
        auto q = std::make_unique<db::Query>(k.tr, sql);
        q->ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        q->ExecQuery();
        return q;
    };

    // For type PV the head's DODLIST holds the number of a linked document. It is read now because
    // the head is gone by the time that document is deleted. Text that is no number gives 0, and
    // then nothing more is deleted.
    int64_t prijem = 0;
    if (typ == u"PV") {
        auto q = dotaz(QStringLiteral("SELECT DODLIST FROM S021 WHERE DOKLAD = :DOKLAD"));
        if (!q->Eof() && !q->field(0).isNull()) prijem = q->field(0).AsString().trimmed().toLongLong();
    }
    vd::StaraHlava stara;
    if (typ == u"PR") {
        auto q = dotaz(QStringLiteral("SELECT S021.VYPIS, SC02.DANDOKL, S021.FormaUhr, S021.KcCelC\n"
                                      "  from S021 left join SC02\n    ON S021.DP = SC02.DP\n WHERE DOKLAD = :DOKLAD"));
        // The left join returns the head even when its DP has no match in SC02; danDokl is then
        // empty and the document is not handled as an invoice.
        if (!q->Eof()) {
            stara.danDokl = q->field(1).AsString().trimmed();
            stara.formaUhr = q->field(2).AsString().trimmed();
            stara.kcCelC = q->field(3).isNull() ? Currency() : q->field(3).AsCurrency();
        }
    }
    // Only a PR document can have danDokl "4", and its order quantities are left alone. For NA, SP
    // and PV the value is empty, so the test lets them through.
    if ((typ == u"NA" || typ == u"PR" || typ == u"SP" || typ == u"PV") && stara.danDokl != u"4")
        vd::vratObjednavky(k, dalsiRok, typ, doklad);
    vd::vratVyrobu(k, dalsiRok, typ, doklad);
    vd::smazDoklad(k, dalsiRok, doklad);

    if (typ == u"PR") {
        // Only danDokl "1" has an invoice to undo. The payment reversal is written to H073 and
        // H074, which are kept, while the invoice's rows in H023 and H024 are deleted.
        if (stara.danDokl == u"1") {
            const int64_t faktura = h.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
            vd::vratUhradu(k, dalsiRok, stara, faktura);
            for (const char* t : {"H023", "H024"})
                vd::provedSDalsimRokem(k, dalsiRok, QStringLiteral("DELETE FROM %1 WHERE FAKTURA = :FAKTURA").arg(QLatin1String(t)),
                                       [&](db::Query& q) { q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura); });
        }
        // Shared by the select and the delete below, so the date is taken from the same rows that
        // are then removed.
        const auto vazba = [&](db::Query& q) {
            q.ParamByName(QStringLiteral("VYPIS")).setInt64(s.puvVypis);
            q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
            q.ParamByName(QStringLiteral("TYP")).setString(QStringLiteral("PR"));
        };
        {
            db::Query q(k.tr, QStringLiteral("select Datum from S017\n where (VYPIS = :VYPIS) and (DOKLAD = :DOKLAD) and (TYP = :TYP)"));
            vazba(q);
            q.ExecQuery();
            // The old cash date is kept in the state before its row disappears. When there is no
            // such row, puvDatum keeps the value it had.
            if (!q.Eof()) s.puvDatum = q.field(0).AsDateTime();
        }
        vd::proved(k.tr, QStringLiteral("DELETE FROM S017 WHERE (VYPIS = :VYPIS) AND (DOKLAD = :DOKLAD) AND (TYP = :TYP)"), vazba);
    }
    // The linked document loses only its rows in S021, S022 and S023; orders and production are
    // not returned for it a second time.
    if (prijem > 0) vd::smazDoklad(k, dalsiRok, prijem);
    if (typ == u"SP")
        vd::provedSDalsimRokem(k, dalsiRok, QStringLiteral("DELETE FROM V022 WHERE (ZDROJ = 'SD') and (DOKLAD = :DOKLAD)"),
                               [&](db::Query& q) { q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad); });
    // Done for each type, since the update simply finds no rows when the document has none in
    // V038.
    vd::oznacVyrobu(k, dalsiRok, doklad);
}

// Second half of the marking done by VymazDokladu, to be called once the document has been written
// again. Called earlier, it would delete all the marked rows, including those the rewrite might
// still take over.
void SmazNepouziteVyrobniPrijmy(KontextZapisu& k, bool dalsiRok, int64_t doklad)
{
    if (!vd::maTabulku(k.tr, "V038")) return;
    vd::provedSDalsimRokem(k, dalsiRok, QStringLiteral("DELETE FROM V038 WHERE (VYDLIST = '#') AND (DOKLAD = :DOKLAD)"),
                           [&](db::Query& q) { q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad); });
}

} // namespace stock::pohyb
