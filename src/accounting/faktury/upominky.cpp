/*
 * Picks the unpaid invoices to remind customers about, records the reminders in the book and on
 * the invoices, and prepares the rows, mail text and bank account of the letters. VyberFaktur
 * yields a list of invoice numbers, and the later steps take such a list and read the invoices
 * again from H023. The reminder book is U131 with one header per customer, U132 with its invoices
 * and U133 with its history. ZapisUpominky has to run before ZapisPriznak, because its row notes
 * read the level which ZapisPriznak overwrites. The database work runs in the caller's
 * transaction, so a failure part way is undone by rolling that back.
 */
#include "accounting/faktury/upominky.h"
#include "platform/db/query.h"
#include <QHash>
#include <map>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/fields.h"
#include "platform/programtime.h"

namespace upominky {

namespace {

// An issue-date limit on or before this day counts as not entered, so VyberFaktur leaves its
// condition out.
const QDate HraniceDat(1990, 1, 1);

// A value of the row read into the parameter of the same name: amounts and
// rates exactly, never through a floating point.
void prenesHodnotu(const db::Query& q, int i, db::Param& p)
{
    // A null is passed on explicitly, since the prepared insert is used again and would otherwise
    // keep the value of the row before.
    const db::Field f = q.field(i);
    if (f.isNull()) {
        p.setNull();
        return;
    }
    // A BigInt with a non-zero scale is a decimal amount held as a scaled integer, so it goes the
    // same exact way as a Numeric.
    if (q.fieldType(i) == db::Query::Type::Numeric || (q.fieldType(i) == db::Query::Type::BigInt && q.fieldScale(i) != 0))
        p.setCurrency(f.AsCurrency());
    else p.setValue(f.AsVariant());
}

// The columns of a table, upper case, as the catalogue keeps them.
QStringList sloupceTabulky(db::Transaction& tr, const QString& tabulka)
{
    // Only the first of the three lists is used. Names are trimmed and put in upper case because
    // they become parameter names and are looked up among the columns read.
    QString pole, parametry, vynechat;
    VratSeznamPoliTab(tr, tabulka, pole, parametry, vynechat);
    QStringList r;
    for (const QString& s : pole.split(QLatin1Char(','), Qt::SkipEmptyParts)) r << s.trimmed().toUpper();
    return r;
}

// Each column gets a parameter of its own name, which lets the caller fill the insert by column
// name. For U133 with DOKLAD and CU it builds "insert into U133 (DOKLAD,CU) values (:DOKLAD,:CU)".
QString vlozeni(const QString& tabulka, const QStringList& sloupce)
{
    QStringList par;
    for (const QString& s : sloupce) par << QLatin1Char(':') + s;
    return QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + sloupce.join(QLatin1Char(',')) +
           QStringLiteral(") values (") + par.join(QLatin1Char(',')) + QLatin1Char(')');
}

// One invoice of the run as read for the book: the row with the address
// book's columns and the dates of its earlier reminders.
const QString kFakturaProZapis = QStringLiteral(
    "select A.*, E.AdresaEmail as H031_EMAIL,"
    "       E.Nazev1 as H031_NAZEV1, E.Nazev2 as H031_NAZEV2, E.Ulice as H031_ULICE,"
    "       E.Misto as H031_MISTO, E.PSC as H031_PSC, E.Zeme as H031_ZEME,"
    "       (select max(C.Datum) from U132 B left join U131 C on C.Doklad = B.Doklad"
    "         where B.Faktura = A.Faktura and C.Por = 1) as DATUM1UP,"
    "       (select max(C.Datum) from U132 B left join U131 C on C.Doklad = B.Doklad"
    "         where B.Faktura = A.Faktura and C.Por = 2) as DATUM2UP,"
    "       (select max(C.Datum) from U132 B left join U131 C on C.Doklad = B.Doklad"
    "         where B.Faktura = A.Faktura and C.Por = 3) as DATUM3UP"
    "  from H023 A left join H031 E on E.Nazev = A.Nazev"
    " where A.Faktura = :FAKTURA");

// The note of the highest earlier reminder of an invoice: a level recorded in
// the book or written into the invoice, with the book's date when it has one.
QString poznamkaUpominky(const db::Query& q)
{
    const QString upominka = q.FieldByName(QStringLiteral("UPOMINKA")).AsString().trimmed();
    // The search goes from the third level down and stops at the first hit. With a second reminder
    // dated in the book and '3' on the invoice the note is "3.upomínka " without a date, because
    // the date belongs to the lower level.
    for (int u = 3; u >= 1; --u) {
        const db::Field d = q.FieldByName(QStringLiteral("DATUM%1UP").arg(u));
        if (!d.isNull() || upominka == QString::number(u))
            return QString::number(u) + QStringLiteral(".upomínka ") + (d.isNull() ? QString() : format::dateToStr(d.AsDate()));
    }
    return {};
}

// Names and signature lines may contain "&" or "<", which would otherwise be read as markup in the
// mail.
QString htmlText(const QString& s) { return s.toHtmlEscaped(); }

} // namespace

// Blank items are dropped, so "a, ,b" gives "A" and "B". An input with nothing but commas and
// spaces gives an empty list, which VyberFaktur takes as no condition.
QStringList SeznamVztahu(const QString& text)
{
    QStringList r;
    for (const QString& s : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty()) r << s.trimmed().toUpper();
    return r;
}

// The statement grows by the conditions in use and the parameters are set further down under the
// same tests. A condition and its parameter must be changed together, or a parameter is left unset
// or sought in vain.
QList<qint64> VyberFaktur(db::Transaction& tr, const Vyber& v)
{
    // The unequal sign also lets overpaid invoices through. Their negative KCNEZAPL lowers the
    // customer's sum below, so a customer whose overpayments cover the debt is not reminded.
    QString sql = QStringLiteral(
        "select B.FAKTURA, B.NAZEV, (B.KCCELC + B.KRCM - B.KCZAPL) as KCNEZAPL"
        "  from H023 B left join H031 A on A.NAZEV = B.NAZEV"
        " where ((B.KCCELC + B.KRCM) <> B.KCZAPL)"
        "   and (B.DATSPLAT <= :DATSPLAT) and (B.DATVYST > '1900-01-01')");
    const bool od = v.datum1.isValid() && v.datum1 > HraniceDat, po = v.datum2.isValid() && v.datum2 > HraniceDat;
    if (od) sql += QStringLiteral(" and (B.DATVYST >= :DATUM1)");
    if (po) sql += QStringLiteral(" and (B.DATVYST <= :DATUM2)");
    if (v.kniha1 > 0) sql += QStringLiteral(" and (B.KNIHA >= :KNIHA1)");
    if (v.kniha2 > 0) sql += QStringLiteral(" and (B.KNIHA <= :KNIHA2)");
    // each relation its own parameter: a code never becomes part of the statement
    const auto seznam = [](const char* predpona, const QStringList& kody) {
        // The parameters are numbered from zero, such as VZA0 and VZA1, and are filled under the
        // same names later. An empty list would give "in ()", which is not valid SQL, so callers
        // test for that first.
        QStringList p;
        // typed wider than the column: a code longer than any relation simply matches none
        for (int i = 0; i < kody.size(); ++i) p << QStringLiteral("cast(:%1%2 as varchar(100))").arg(QLatin1String(predpona)).arg(i);
        return p.join(QLatin1Char(','));
    };
    if (!v.vztah1.isEmpty()) sql += QStringLiteral(" and (coalesce(A.VZTAH,'') in (") + seznam("VZA", v.vztah1) + QStringLiteral("))");
    // A customer without a relation has to pass the exclusion. Without coalesce the comparison
    // with null would be unknown, its negation too, and the invoice would drop out.
    if (!v.vztah2.isEmpty())
        sql += QStringLiteral(" and (not (coalesce(A.VZTAH,'') in (") + seznam("VZB", v.vztah2) + QStringLiteral(")))");
    if (v.zohlednit) {
        // The level is text on the invoice, as ZapisPriznak writes it. Choice 0 takes invoices
        // with no reminder or the first one, 1 takes those with any of the three, 2 the second or
        // third, and any other choice only the third.
        switch (v.zaslana) {
        case 0: sql += QStringLiteral(" and ((coalesce(B.UPOMINKA,'') = '') or (B.UPOMINKA = '1'))"); break;
        case 1: sql += QStringLiteral(" and (B.UPOMINKA in ('1','2','3'))"); break;
        case 2: sql += QStringLiteral(" and (B.UPOMINKA in ('2','3'))"); break;
        default: sql += QStringLiteral(" and (B.UPOMINKA = '3')"); break;
        }
    }
    // Strictly later: an invoice due on its day of issue is left out.
    if (v.seSplatnosti) sql += QStringLiteral(" and (B.DATSPLAT > B.DATVYST)");
    // Only invoices with a positive amount and no payment at all; a partly paid one does not
    // qualify.
    if (v.jenNeuhrazene) sql += QStringLiteral(" and (B.KCCELC > 0) and (B.KCZAPL = 0)");
    // The name has to come first in the order, because the loop below recognises a new customer
    // only by a change from the previous row.
    sql += QStringLiteral(" order by B.NAZEV, B.DATSPLAT, B.FAKTURA");

    db::Query q(tr, sql);
    // Without a valid due-date limit, everything due up to and including today is taken.
    q.ParamByName(QStringLiteral("DATSPLAT")).setDate(v.datSplat.isValid() ? v.datSplat : programtime::today());
    if (od) q.ParamByName(QStringLiteral("DATUM1")).setDate(v.datum1);
    if (po) q.ParamByName(QStringLiteral("DATUM2")).setDate(v.datum2);
    if (v.kniha1 > 0) q.ParamByName(QStringLiteral("KNIHA1")).setInteger(v.kniha1);
    if (v.kniha2 > 0) q.ParamByName(QStringLiteral("KNIHA2")).setInteger(v.kniha2);
    for (int i = 0; i < v.vztah1.size(); ++i) q.ParamByName(QStringLiteral("VZA%1").arg(i)).setString(v.vztah1[i]);
    for (int i = 0; i < v.vztah2.size(); ++i) q.ParamByName(QStringLiteral("VZB%1").arg(i)).setString(v.vztah2[i]);
    q.ExecQuery();
    // the rows come customer after customer; a customer counts when its open amount is above zero
    QList<qint64> vysledek, zakaznika;
    QString nazev;
    Currency soucet;
    bool prvni = true;
    // Closes the customer being summed and keeps all of its invoices or none. Open amounts of 500
    // and -200 give 300 and both numbers are returned; 500 and -700 give -200 and neither is.
    // `prvni` stops the call made before any customer has been opened.
    const auto uzavri = [&] {
        if (!prvni && soucet > Currency()) vysledek += zakaznika;
        zakaznika.clear();
        soucet = Currency();
    };
    for (; !q.Eof(); q.Next()) {
        const QString n = q.field(1).AsString();
        // `prvni` is tested as well because `nazev` starts empty: a first customer with an empty
        // name would show no change and would never be opened.
        if (prvni || n != nazev) {
            uzavri();
            nazev = n;
            prvni = false;
        }
        zakaznika << q.field(0).AsInt64();
        soucet += q.field(2).AsCurrency();
    }
    // The last customer has no change of name after it, so it is closed here. With no rows at all
    // this adds nothing.
    uzavri();
    return vysledek;
}

QString TextVycerpaneRady()
{
    return QStringLiteral("Číselná řada upomínek UP-1 nemá volné číslo, upomínky nebyly zapsány !");
}

// Writes one reminder per customer and returns the number of reminders, not of invoices. Numbers
// not found in H023 are skipped and repeated ones count once. When the number series runs out it
// throws, and the customers already handled stay inserted until the caller rolls back.
int ZapisUpominky(db::Transaction& tr, const QList<qint64>& faktury, const Zapis& z)
{
    // The inserts are built from the columns the tables have, so a column with the same name in
    // the book and in the row read is carried over without being listed here.
    const QStringList s131 = sloupceTabulky(tr, QStringLiteral("U131"));
    const QStringList s132 = sloupceTabulky(tr, QStringLiteral("U132"));
    db::Query cteni(tr, kFakturaProZapis);
    db::Query ins131(tr, vlozeni(QStringLiteral("U131"), s131));
    db::Query ins132(tr, vlozeni(QStringLiteral("U132"), s132));
    db::Query ins133(tr, QStringLiteral("insert into U133 (DOKLAD, TEXT, CU) values (:DOKLAD, :TEXT, :CU)"));
    db::Query cislo(tr);

    // the customers in name order, each with its invoices in number order
    std::map<QString, QList<qint64>> zakaznici;
    {
        db::Query q(tr, QStringLiteral("select NAZEV from H023 where FAKTURA = :FAKTURA"));
        for (qint64 f : faktury) {
            q.ParamByName(QStringLiteral("FAKTURA")).setInteger(f);
            q.ExecQuery();
            if (!q.Eof()) {
                QList<qint64>& l = zakaznici[q.field(0).AsString()];
                // A number given twice would otherwise be written as two rows and counted twice in
                // the totals.
                if (!l.contains(f)) l << f;
            }
            q.Close();
        }
    }
    int pocet = 0;
    for (auto& [nazev, cisla] : zakaznici) {
        // The lowest number comes first and supplies the header's copied values, whatever order
        // the caller passed.
        std::sort(cisla.begin(), cisla.end());
        // the customer's totals
        Currency kc, cm;
        // The totals need a pass of their own, because the header is inserted with the first
        // invoice and already carries them. KC is what remains unpaid, while CM sums the full
        // FAKTCELK.
        for (qint64 f : cisla) {
            cteni.ParamByName(QStringLiteral("FAKTURA")).setInteger(f);
            cteni.ExecQuery();
            kc += cteni.FieldByName(QStringLiteral("KCCELC")).AsCurrency() + cteni.FieldByName(QStringLiteral("KRCM")).AsCurrency() -
                  cteni.FieldByName(QStringLiteral("KCZAPL")).AsCurrency();
            cm += cteni.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
            cteni.Close();
        }
        qint64 doklad = 0;
        int radek = 0;
        for (qint64 f : cisla) {
            cteni.ParamByName(QStringLiteral("FAKTURA")).setInteger(f);
            cteni.ExecQuery();
            // The header is written once per customer, before its rows, and the document number is
            // drawn just then.
            if (radek == 0) {
                doklad = DalsiCislo(QStringLiteral("UP"), 1, true, cislo);
                if (doklad <= 0) throw TOdmitnutiUkonu(TextVycerpaneRady());
                // Every column is set, with null where the invoice has no such column, so nothing
                // of the previous customer stays in the reused insert.
                for (const QString& s : s131) {
                    const int i = cteni.fieldIndex(s);
                    db::Param& p = ins131.ParamByName(s);
                    if (i >= 0) prenesHodnotu(cteni, i, p);
                    else p.setNull();
                }
                const QString email = cteni.FieldByName(QStringLiteral("H031_EMAIL")).AsString().trimmed();
                // These values must come after the copying loop, which may have filled the same
                // columns from the invoice.
                ins131.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
                ins131.ParamByName(QStringLiteral("DATUM")).setDate(z.dnes);
                ins131.ParamByName(QStringLiteral("POR")).setInteger(z.poradi);
                // Without a valid deadline the value from the loop stands.
                if (z.termin.isValid()) ins131.ParamByName(QStringLiteral("TERMIN")).setDate(z.termin);
                ins131.ParamByName(QStringLiteral("KU")).setInteger(z.ku);
                // The address book's e-mail alone decides between mail and post. When it is empty,
                // EMAIL keeps whatever the loop put there.
                ins131.ParamByName(QStringLiteral("ZPUSPRED")).setString(email.isEmpty() ? QStringLiteral("Pošta") : QStringLiteral("Mail"));
                if (!email.isEmpty()) ins131.ParamByName(QStringLiteral("EMAIL")).setString(email);
                ins131.ParamByName(QStringLiteral("KC")).setCurrency(kc);
                ins131.ParamByName(QStringLiteral("CM")).setCurrency(cm);
                ins131.ParamByName(QStringLiteral("CU")).setInteger(z.cu);
                // The header table need not have a rate column, hence the test for the parameter.
                // An invoice without a rate gets 1, so its amounts convert unchanged.
                if (ins131.hasParam(QStringLiteral("KURZ")) && cteni.FieldByName(QStringLiteral("KURZ")).isNull())
                    ins131.ParamByName(QStringLiteral("KURZ")).setCurrency(Currency::fromInt(1));
                // the address book's address, when it keeps one, over the invoice's
                if (!cteni.FieldByName(QStringLiteral("H031_NAZEV1")).AsString().trimmed().isEmpty())
                    for (const char* p : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"})
                        ins131.ParamByName(QLatin1String(p)).setString(
                            cteni.FieldByName(QStringLiteral("H031_") + QLatin1String(p)).AsString());
                ins131.ExecQuery();
                ++pocet;
                ins133.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
                ins133.ParamByName(QStringLiteral("TEXT")).setString(QStringLiteral("Zápis ") + QString::number(z.poradi) +
                                                                    QStringLiteral(". upomínky"));
                ins133.ParamByName(QStringLiteral("CU")).setInteger(z.cu);
                ins133.ExecQuery();
            }
            ++radek;
            // The row is filled like the header: first the columns of the same name, then the
            // values that differ.
            for (const QString& s : s132) {
                const int i = cteni.fieldIndex(s);
                db::Param& p = ins132.ParamByName(s);
                if (i >= 0) prenesHodnotu(cteni, i, p);
                else p.setNull();
            }
            // All rows of a customer share the header's number and are numbered from 1 within it.
            ins132.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
            ins132.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
            // A row carries the full amount, the header the unpaid one: with KCCELC 1000, KRCM 0
            // and KCZAPL 400 the row gets 1000 and adds 600 to the header.
            ins132.ParamByName(QStringLiteral("KC")).setCurrency(cteni.FieldByName(QStringLiteral("KCCELC")).AsCurrency() +
                                                                cteni.FieldByName(QStringLiteral("KRCM")).AsCurrency());
            ins132.ParamByName(QStringLiteral("CM")).setCurrency(cteni.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency());
            // An invoice without a currency is taken as one in Czech crowns.
            const QString mena = cteni.FieldByName(QStringLiteral("MENA")).AsString().trimmed();
            ins132.ParamByName(QStringLiteral("MENA")).setString(mena.isEmpty() ? QStringLiteral("CZK") : mena);
            if (cteni.FieldByName(QStringLiteral("KURZ")).isNull())
                ins132.ParamByName(QStringLiteral("KURZ")).setCurrency(Currency::fromInt(1));
            // The invoice was read before its own row was inserted, so the note speaks of earlier
            // reminders and not of the one being written.
            ins132.ParamByName(QStringLiteral("POZNAMKA2")).setString(poznamkaUpominky(cteni));
            cteni.Close();
            ins132.ExecQuery();
        }
    }
    return pocet;
}

// Sets the level on each invoice whatever it was before, and adds a line to the invoice's history.
// A number listed twice gets two history lines.
void ZapisPriznak(db::Transaction& tr, const QList<qint64>& faktury, int poradi, int cu)
{
    db::Query upd(tr, QStringLiteral("update H023 set UPOMINKA = :UPOMINKA where FAKTURA = :FAKTURA"));
    db::Query his(tr, QStringLiteral("insert into H074 (FAKTURA, TEXT, CU, DATZAPIS) values (:FAKTURA, :TEXT, :CU, :DATZAPIS)"));
    const QString text = QStringLiteral("Zaslána ") + QString::number(poradi) + QStringLiteral(". upomínka");
    // Taken once, so all the history lines of a run bear the same time.
    const QDateTime ted = programtime::now();
    for (qint64 f : faktury) {
        upd.ParamByName(QStringLiteral("UPOMINKA")).setString(QString::number(poradi));
        upd.ParamByName(QStringLiteral("FAKTURA")).setInteger(f);
        upd.ExecQuery();
        his.ParamByName(QStringLiteral("FAKTURA")).setInteger(f);
        his.ParamByName(QStringLiteral("TEXT")).setString(text);
        his.ParamByName(QStringLiteral("CU")).setInteger(cu);
        his.ParamByName(QStringLiteral("DATZAPIS")).setDateTime(ted);
        his.ExecQuery();
    }
}

// Gives each customer once, in name order, with one e-mail address. A customer none of whose
// invoices pass the test is missing from the result.
std::vector<Zakaznik> Zakaznici(db::Transaction& tr, const QList<qint64>& faktury, bool jenNeuhrazene)
{
    // The address book's e-mail goes first. A blank one is turned into null so that coalesce moves
    // on to the invoice's own address.
    db::Query q(tr, QStringLiteral("select A.NAZEV, coalesce(nullif(trim(E.ADRESAEMAIL), ''), trim(A.EMAIL)),"
                                   "       A.KCCELC, A.KCZAPL"
                                   "  from H023 A left join H031 E on E.NAZEV = A.NAZEV"
                                   " where A.FAKTURA = :FAKTURA"));
    std::map<QString, QString> r;
    for (qint64 f : faktury) {
        q.ParamByName(QStringLiteral("FAKTURA")).setInteger(f);
        q.ExecQuery();
        // emplace does not replace an existing entry, so when the invoices of one customer carry
        // different addresses, the first passing one in the list decides.
        if (!q.Eof() && (!jenNeuhrazene || (q.field(2).AsCurrency() > Currency() && q.field(3).AsCurrency().isZero())))
            r.emplace(q.field(0).AsString(), q.field(1).AsString().trimmed());
        q.Close();
    }
    std::vector<Zakaznik> v;
    for (const auto& [n, e] : r) v.push_back({n, e});
    return v;
}

namespace {

// The letters' rows: the invoice columns the templates print, the unpaid amount KCNEZAPL.
const char* const textyDopisu[] = {"NAZEV", "NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC",
                                   "ZNAK", "FORMAUHR", "ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC",
                                   "ADRZEME", "MENA", "VARSYM", "EMAIL"};
// The columns listed here become Currency fields, and by that type prectiRadek and zapisRadky
// decide to carry a value as Currency.
const char* const castkyDopisu[] = {"FAKTCELK", "KCCELC", "KRCM", "KCZAPL", "CMZAPL", "KCNEZAPL", "KURZ", "KOEFKURZU"};

// The table is closed and its fields cleared first, so one table can serve letter after letter.
// Each column selected for a letter has to be defined here, because the values are stored by
// column name.
void definujDopis(MemTable& radky)
{
    radky.Close();
    radky.clearFields();
    radky.addField(QStringLiteral("FAKTURA"), MemFieldType::LargeInt);
    for (const char* p : textyDopisu) radky.addField(QLatin1String(p), MemFieldType::String, 100);
    for (const char* p : {"DATVYST", "DATSPLAT", "DATZAPL"}) radky.addField(QLatin1String(p), MemFieldType::Date);
    for (const char* p : castkyDopisu) radky.addField(QLatin1String(p), MemFieldType::Currency);
    radky.Open();
}

// One row of a letter as read, to be put in order before it goes into the rows.
struct RadekDopisu {
    // The first three members are the sort keys. `hodnoty` holds the whole row in the order of the
    // query's columns, with an invalid variant for a null.
    QString nazev;
    QDate splat;
    qint64 faktura = 0;
    QVariantList hodnoty;
};

// `radky` is only asked for its field types here and gets no row yet.
RadekDopisu prectiRadek(const db::Query& q, const MemTable& radky)
{
    RadekDopisu x{q.FieldByName(QStringLiteral("NAZEV")).AsString(), q.FieldByName(QStringLiteral("DATSPLAT")).AsDate(),
                  q.FieldByName(QStringLiteral("FAKTURA")).AsInt64(), {}};
    for (int i = 0; i < q.fieldCount(); ++i) {
        const db::Field f = q.field(i);
        x.hodnoty << (f.isNull() ? QVariant()
                      : radky.FieldByName(q.fieldName(i).toUpper()).type() == MemFieldType::Currency
                          ? QVariant::fromValue(f.AsCurrency())
                          : f.AsVariant());
    }
    return x;
}

// Values are matched to fields through the query's column names, so `q` must be the query the rows
// were read with. The callers have closed it by then, and only its column list is used.
void zapisRadky(std::vector<RadekDopisu>& r, const db::Query& q, MemTable& radky)
{
    // The rows were read invoice by invoice in the caller's order, so they are sorted here by
    // customer, due date and number; the number settles equal due dates.
    std::sort(r.begin(), r.end(), [](const RadekDopisu& a, const RadekDopisu& b) {
        if (a.nazev != b.nazev) return a.nazev < b.nazev;
        if (a.splat != b.splat) return a.splat < b.splat;
        return a.faktura < b.faktura;
    });
    for (const RadekDopisu& x : r) {
        radky.Append();
        for (int i = 0; i < q.fieldCount(); ++i) {
            const MemField f = radky.FieldByName(q.fieldName(i).toUpper());
            const QVariant& v = x.hodnoty[i];
            // A null is skipped, which leaves the field of the appended record as it was.
            if (!v.isValid() || v.isNull()) continue;
            if (f.type() == MemFieldType::Currency) f.setAsCurrency(v.value<Currency>());
            else f.setValue(v);
        }
        radky.Post();
    }
    // The table is handed over standing on its first row.
    radky.First();
}

// The columns common to both kinds of letter. Each query adds DATZAPL, KCZAPL, CMZAPL and KCNEZAPL
// itself, because the inventory computes them as of a date.
const QString kSloupceDopisu = QStringLiteral(
    "FAKTURA, NAZEV, NAZEV1, NAZEV2, ULICE, MISTO, PSC, ZEME, ICO, DIC, ZNAK, FORMAUHR,"
    " ADRNAZEV1, ADRNAZEV2, ADRULICE, ADRMISTO, ADRPSC, ADRZEME, MENA, VARSYM, EMAIL,"
    " DATVYST, DATSPLAT, FAKTCELK, KCCELC, KRCM, KURZ, KOEFKURZU");

} // namespace

// Fills the rows of a reminder letter from the invoice's current payment state. An empty `nazev`
// takes all customers in the list, otherwise the name must match exactly.
void NactiDopis(db::Transaction& tr, const QList<qint64>& faktury, const QString& nazev, bool jenNeuhrazene,
                MemTable& radky)
{
    definujDopis(radky);
    // Only invoices with something still to pay are read, so an overpaid one that VyberFaktur
    // passed on does not appear in the letter.
    db::Query q(tr, QStringLiteral("select ") + kSloupceDopisu +
                        QStringLiteral(", DATZAPL, KCZAPL, CMZAPL, (KCCELC + KRCM - KCZAPL) as KCNEZAPL"
                                       "  from H023"
                                       " where FAKTURA = :FAKTURA and ((KCCELC + KRCM) > KCZAPL) and (DATVYST > '1900-01-01')"));
    std::vector<RadekDopisu> r;
    for (qint64 f : faktury) {
        q.ParamByName(QStringLiteral("FAKTURA")).setInteger(f);
        q.ExecQuery();
        const bool bere = !q.Eof() && (nazev.isEmpty() || q.FieldByName(QStringLiteral("NAZEV")).AsString() == nazev) &&
                          (!jenNeuhrazene || (q.FieldByName(QStringLiteral("KCCELC")).AsCurrency() > Currency() &&
                                              q.FieldByName(QStringLiteral("KCZAPL")).AsCurrency().isZero()));
        if (bere) r.push_back(prectiRadek(q, radky));
        q.Close();
    }
    zapisRadky(r, q, radky);
}

// Fills the rows with the state at `datum`, summed from the payments in H073 and not from the
// invoice's current totals. An invoice of 1000 with 400 paid on 20 December and 600 on 10 January
// shows 400 paid and 600 open at 31 December. With a name given, `faktury` is not used and all the
// customer's invoices are examined.
void NactiInventuru(db::Transaction& tr, const QList<qint64>& faktury, const QString& nazev, const QDate& datum,
                    MemTable& radky)
{
    definujDopis(radky);
    // what was paid by the inventory date, payments after it left out
    const QString zaplaceno = QStringLiteral("coalesce((select sum(P.KC) from H073 P where P.FAKTURA = H023.FAKTURA and P.DATUM <= :DATUHRAD), 0)");
    QString sql = QStringLiteral("select ") + kSloupceDopisu +
                  QStringLiteral(", (select max(P.DATUM) from H073 P where P.FAKTURA = H023.FAKTURA and P.DATUM <= :DATUHRAD) as DATZAPL, ") +
                  zaplaceno + QStringLiteral(" as KCZAPL,"
                                             " coalesce((select sum(P.CM) from H073 P where P.FAKTURA = H023.FAKTURA and P.DATUM <= :DATUHRAD), 0) as CMZAPL,"
                                             " (KCCELC + KRCM - ") + zaplaceno + QStringLiteral(") as KCNEZAPL"
                                                                                 "  from H023");
    // The name is compared in upper case on both sides, unlike in NactiDopis; the parameter is
    // converted below.
    sql += nazev.isEmpty() ? QStringLiteral(" where FAKTURA = :FAKTURA")
                           : QStringLiteral(" where upper(NAZEV) = :NAZEV");
    sql += QStringLiteral(" and (DATVYST <= :DATUHRAD) and ") + zaplaceno + QStringLiteral(" <> KCCELC");
    db::Query q(tr, sql);
    // Set once for all runs of the query, since only the invoice number changes between them.
    q.ParamByName(QStringLiteral("DATUHRAD")).setDate(datum);
    std::vector<RadekDopisu> r;
    // One reading serves both ways: by number it brings at most the one invoice, by name any
    // number of them.
    const auto cti = [&] {
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) r.push_back(prectiRadek(q, radky));
        q.Close();
    };
    if (nazev.isEmpty()) {
        for (qint64 f : faktury) {
            q.ParamByName(QStringLiteral("FAKTURA")).setInteger(f);
            cti();
        }
    } else {
        q.ParamByName(QStringLiteral("NAZEV")).setString(nazev.toUpper());
        cti();
    }
    zapisRadky(r, q, radky);
}

// The result is empty both for a customer not in the address book and for one without an e-mail
// there.
QString AdresaOdberatele(db::Transaction& tr, const QString& nazev)
{
    db::Query q(tr, QStringLiteral("select ADRESAEMAIL from H031 where NAZEV = :NAZEV"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString().trimmed();
}

// Any level other than 2 or 3 gets the title of the first reminder.
QString TitulUrovne(int poradi)
{
    switch (poradi) {
    case 2: return QStringLiteral("Druhá upomínka");
    case 3: return QStringLiteral("Předžalobní upomínka");
    default: return QStringLiteral("První upomínka");
    }
}

// A template with content is used as it is, with each occurrence of the placeholder replaced by
// the escaped customer name; the level and the signature then play no part. A blank template gives
// the built-in text, which uses those two and not the name.
QString TeloMailu(const QString& sablona, int poradi, const QString& odberatel, const QStringList& podpis)
{
    if (!sablona.trimmed().isEmpty()) {
        QString t = sablona;
        return t.replace(QStringLiteral("##ODBERATEL##"), htmlText(odberatel));
    }
    QStringList radky;
    // Each line is escaped before the joining, because escaping afterwards would turn the line
    // breaks between them into visible text.
    for (const QString& r : podpis) radky << htmlText(r);
    return QStringLiteral("<HTML>\r<HEAD>\r</HEAD>\r<BODY>\rV příloze vám posíláme ") + QString::number(poradi) +
           QStringLiteral(". upomínku na vámi neuhrazené faktury.<BR><BR>\r\r") + radky.join(QStringLiteral("<BR>")) +
           QStringLiteral("<BR></BODY></HTML>");
}

} // namespace upominky

namespace upominky {

// An unknown code gives an account with all values empty. The values are assigned by position, so
// the select list must keep the order of the members of UcetBanky.
UcetBanky NactiUcet(db::Transaction& tr, int kod)
{
    db::Query q(tr, QStringLiteral("select NAZEVUCTU, CISLOUCTU, SMER, SIDLOBANKY, IBAN, SWIFTCODE from HC03 where KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
    q.ExecQuery();
    if (q.Eof()) return {};
    return {q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed(),
            q.field(3).AsString().trimmed(), q.field(4).AsString().trimmed(), q.field(5).AsString().trimmed()};
}

// The first invoice in the list whose account exists in HC03 decides, so the order of the list
// matters. The inner join passes over an invoice whose code has no account there.
int UcetFaktur(db::Transaction& tr, const QList<qint64>& faktury)
{
    db::Query q(tr, QStringLiteral("select A.KU1 from H023 A join HC03 B on B.KOD = A.KU1 where A.FAKTURA = :FAKTURA"));
    for (qint64 f : faktury) {
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(f);
        q.ExecQuery();
        const int k = q.Eof() || q.field(0).isNull() ? 0 : q.field(0).AsInteger();
        q.Close();
        if (k > 0) return k;
    }
    // No invoice named an account, or the list was empty: the account with the lowest code is
    // used, and 0 is returned when there is none.
    db::Query prvni(tr, QStringLiteral("select first 1 KOD from HC03 order by KOD"));
    prvni.ExecQuery();
    return prvni.Eof() ? 0 : prvni.field(0).AsInteger();
}

// Takes the account from the form of payment when its KOD is a positive whole number.
int VychoziUcet(db::Transaction& tr, const QString& formaUhr)
{
    db::Query q(tr, QStringLiteral("select KOD from HC07 where FORMAUHR = :FORMAUHR"));
    q.ParamByName(QStringLiteral("FORMAUHR")).setString(formaUhr);
    q.ExecQuery();
    bool ok = false;
    // The code is read as text, and `ok` tells whether all of it was a number: "12" gives 12,
    // while "12A" or an empty code goes on to the fallback.
    const int k = q.Eof() || q.field(0).isNull() ? 0 : q.field(0).AsString().trimmed().toInt(&ok);
    q.Close();
    // With an empty list UcetFaktur has no invoice to ask and goes straight to its own fallback.
    if (ok && k > 0) return k;
    // a form of payment without an account of its own: the firm's first account
    return UcetFaktur(tr, {});
}

} // namespace upominky
