/*
 * Compares the receipts of stock purchases with received invoices and cash purchases in one memory
 * table. The comparison checks the user's lists, empties the table, loads the receipts and
 * remembers where each key first stands; invoices and then cash purchases are written beside the
 * matching row or appended. That order and an unsorted table during filling are essential, since
 * rows are found again by position. The rest are helpers around it: differences and sums over such
 * rows, a plain list of receipts, the continuous runs of document numbers, and the writing of
 * corrected receipts, which is the one step that changes the database.
 */
#include "stock/knihadokladu/nakupy.h"
#include <QHash>
#include <QRegularExpression>
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace stock::knihadokladu {

// Splits both lists and stops at the first bad entry. The entries accepted before it stay in the
// result, so the caller has to test `chyba` before using the lists.
SeznamyNakupu RozeberSeznamy(const QString& knihy, const QString& su)
{
    SeznamyNakupu s;
    // At most four digits, so the conversion to a number below cannot overflow.
    static const QRegularExpression kniha(QStringLiteral("^[0-9]{1,4}$"));
    static const QRegularExpression ucet(QStringLiteral("^[0-9]{3}$"));
    for (const QString& k : knihy.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString t = k.trimmed();
        // The split drops an empty part as in "1,,2"; a part made of spaces, as in "1, ,2", gets
        // through it and is skipped here.
        if (t.isEmpty()) continue;
        if (!kniha.match(t).hasMatch()) {
            s.chyba = QStringLiteral("Knihy faktur se zadávají čísly oddělenými čárkou !");
            return s;
        }
        s.knihy << t.toInt();
    }
    for (const QString& u : su.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString t = u.trimmed();
        if (t.isEmpty()) continue;
        if (!ucet.match(t).hasMatch()) {
            s.chyba = QStringLiteral("Syntetické účty se zadávají trojmístnými čísly oddělenými čárkou !");
            return s;
        }
        // Accounts stay texts, unlike the books: they are compared with the first three characters
        // of the posting's account, and a leading zero has to survive.
        s.ucty << t;
    }
    return s;
}

// Together with KlicFaktury the number selects a pair of columns, receipt to invoice: 0 is FAKTURA
// to FAKTURA, 1 FAKTURA to VARSYM, 2 DODLIST to FAKTURA, 3 DODLIST to VARSYM.
QString KlicPrijemky(int porovnani)
{
    return porovnani >= 2 ? QStringLiteral("DODLIST") : QStringLiteral("FAKTURA");
}

QString KlicFaktury(int porovnani)
{
    // The parity decides the invoice's side, independently of the receipt's: 1 and 3 use VARSYM, 0
    // and 2 FAKTURA.
    return porovnani % 2 == 1 ? QStringLiteral("VARSYM") : QStringLiteral("FAKTURA");
}

void DefinujPorovnani(MemTable& t)
{
    // Closed and cleared before the new fields are added, so any rows the table held are lost.
    t.Close();
    t.clearFields();
    // The names are those of the columns and aliases in the queries below. ZDROJ and ZNAK come
    // from no query: ZDROJ is FP beside an invoice and PV beside a cash purchase, and a receipt
    // without a counterpart is left without it.
    const MemFieldSpec pole[] = {
        {"DOKLAD", MemFieldType::LargeInt, 0}, {"DP", MemFieldType::String, 2},
        {"DATUM", MemFieldType::Date, 0},      {"NAZEVDO", MemFieldType::String, 40},
        {"FAKTURA", MemFieldType::LargeInt, 0}, {"DODLIST", MemFieldType::String, 20},
        {"OBJEDNAVKA", MemFieldType::String, 20}, {"FAKTCELK", MemFieldType::Currency, 0},
        {"VARSYM", MemFieldType::LargeInt, 0}, {"DATVYST", MemFieldType::Date, 0},
        {"DATDPH", MemFieldType::Date, 0},     {"KCBD", MemFieldType::Currency, 0},
        {"KCPZ", MemFieldType::Currency, 0},   {"ZDROJ", MemFieldType::String, 2},
        {"ZNAK", MemFieldType::String, 1},
    };
    t.addFields(pole);
    NastavFormatyPoli(t);
    t.Open();
}

namespace nakupy_sql {

// ":NAME1, :NAME2 …" for `pocet` values; the names are ours, the values bound.
QString parametry(const QString& jmeno, int pocet)
{
    QStringList p;
    // For SU and two values the result is ":SU1, :SU2". The numbering starts at 1, and the binding
    // code has to count the same way.
    for (int i = 1; i <= pocet; ++i) p << QStringLiteral(":%1%2").arg(jmeno).arg(i);
    return p.join(QStringLiteral(", "));
}

// Counterpart of podminkaUctu: both must get the same list, so that every parameter written into
// the statement has its value. An empty list writes none and binds none.
void navazUcty(db::Query& q, const QStringList& ucty)
{
    for (int i = 0; i < ucty.size(); ++i) q.ParamByName(QStringLiteral("SU%1").arg(i + 1)).setString(ucty[i]);
}

QString podminkaUctu(const QStringList& ucty)
{
    // Without accounts there is no condition and the postings of all accounts are summed. The text
    // begins with "and", so it can stand only after another condition.
    if (ucty.isEmpty()) return {};
    return QStringLiteral("           and (substring(UcetM from 1 for 3) in (") + parametry(QStringLiteral("SU"), int(ucty.size())) +
           QStringLiteral("))");
}

// The key text a row is matched by: numbers and texts alike, trimmed, in upper case.
QString klicText(const QVariant& v)
{
    // A missing value gives an empty key, which matches nothing. Otherwise a number 2024001 and a
    // text " 2024001 " both become "2024001", so a numeric column can be compared with a text one.
    if (!v.isValid() || v.isNull()) return {};
    return v.toString().trimmed().toUpper();
}

// The comparison's rows by the receipt's key: the first row of each, found
// again by the invoices and the cash purchases of the same key.
struct RadkyPorovnani {
    MemTable& t;
    // Position of the receipt's key column in the table, looked up once and used for each
    // remembered row.
    int fKlic;
    QHash<QString, int> radky;   // receipt key -> its first row

    // Besides answering, it moves the table to the row found, and the callers edit the current row
    // right after it. The stored number is a position, so the table must not be sorted or filtered
    // between remembering and finding.
    bool najdi(const QString& k)
    {
        const auto it = radky.constFind(k);
        if (k.isEmpty() || it == radky.constEnd()) return false;
        t.setRecNo(*it);
        return true;
    }
    void zapamatuj()
    {
        const QString k = klicText(t.field(fKlic).isNull() ? QVariant() : QVariant(t.field(fKlic).AsString()));
        // The first row with a key wins; later ones stay in the table but are not found by it. It
        // has to be called after Post, while the new row is still the current one.
        if (!k.isEmpty() && !radky.contains(k)) radky.insert(k, t.RecNo());
    }
};

// 1. the receipts with at least one counted line
void nactiPrijemky(db::Transaction& tr, const VyberNakupu& v, const QString& klicP, RadkyPorovnani& radky)
{
    MemTable& t = radky.t;
    // The same condition goes into the count and into the sum, so a receipt is judged by the same
    // lines that make its amount.
    const QString c = v.bezFaktPol ? QStringLiteral(" and (Druh < '4')") : QString();
    // A line written without acquisition costs (a service line has none) adds
    // nothing for them instead of dropping out of the sum.
    const QString p = v.bezPorizNak ? QString() : QStringLiteral(" + coalesce(PorizNak,0)");
    // A line of kind 9 counts as quantity times price, others by Kc; acquisition costs and KCR are
    // added. With Kc 100, costs 20 and no KCR the line gives 120, or 100 if costs are left out.
    // Sorting by key and then date makes the earliest receipt of a key the one that is found.
    db::Query qp(tr, QStringLiteral("select Doklad,Dp,Datum,NazevDO,Faktura,DodList,Objednavka,"
                                    "       (select count(1) from S022 where Doklad = S021.Doklad") +
                         c + QStringLiteral(") as PocetPol,"
                                            "       (select sum(case when Druh = '9' then cast(Mnoz * Cena as numeric(15,2)) else Kc end ") +
                         p + QStringLiteral(" + coalesce(KCR,0)) from S022 where Doklad = S021.Doklad") + c +
                         QStringLiteral(") as FaktCelk"
                                        "  from S021"
                                        " where (Datum >= :Datum1) and (Datum <= :Datum2) and (BS = 'N')"
                                        "   and (TypDP = 'NA')"
                                        " order by ") +
                         klicP + QStringLiteral(", Datum"));
    qp.ParamByName(QStringLiteral("DATUM1")).setDate(v.datum1);
    qp.ParamByName(QStringLiteral("DATUM2")).setDate(v.datum2);
    qp.ExecQuery();
    for (; !qp.Eof(); qp.Next()) {
        // Skips a receipt without lines, and also one whose lines were all excluded by the
        // condition on their kind.
        if (qp.FieldByName(QStringLiteral("POCETPOL")).AsInteger() <= 0) continue;
        t.Append();
        KopirujZDotazu(t, qp);
        t.Post();
        // After Post, so that the row's final position is what gets stored.
        radky.zapamatuj();
    }
    qp.Close();
}

// 2. the received invoices of the period, beside their receipts or as rows of their own
void pripojFaktury(db::Transaction& tr, const VyberNakupu& v, const SeznamyNakupu& s, const QString& klicF, RadkyPorovnani& radky)
{
    MemTable& t = radky.t;
    // KcPZ is what was posted for the invoice, limited to the chosen accounts if there are any;
    // KcBD is the sum of its bases. The statement is put together from fixed texts and parameter
    // names, and the user's values are bound below.
    QString sf = QStringLiteral("select Faktura,VarSym,DatVyst,DatDPH,Nazev as NazevDO,(KcBD0+KCBD1+KCBD2+coalesce(KcBD3,0)) as KcBD,"
                                "       (select sum(Kc) from H052"
                                "         where (Zdroj = 'FP') and (Doklad = H021.Faktura)") +
                 podminkaUctu(s.ucty) +
                 QStringLiteral("        ) as KcPZ"
                                "  from H021"
                                " where (DatVyst >= :Datum1) and (DatVyst <= :Datum2)");
    if (!s.knihy.isEmpty())
        sf += QStringLiteral("   and (Kniha in (") + parametry(QStringLiteral("KN"), int(s.knihy.size())) + QStringLiteral("))");
    sf += QStringLiteral(" order by ") + klicF;
    db::Query qf(tr, sf);
    qf.ParamByName(QStringLiteral("DATUM1")).setDate(v.datum1);
    qf.ParamByName(QStringLiteral("DATUM2")).setDate(v.datum2);
    navazUcty(qf, s.ucty);
    // Bound under the names the condition on books was written with, KN1 onwards; with no books
    // chosen the loop does nothing.
    for (int i = 0; i < s.knihy.size(); ++i) qf.ParamByName(QStringLiteral("KN%1").arg(i + 1)).setInteger(s.knihy[i]);
    qf.ExecQuery();
    for (; !qf.Eof(); qf.Next()) {
        const Currency kcPZ = qf.FieldByName(QStringLiteral("KCPZ")).AsCurrency();
        // With accounts chosen, an invoice with nothing posted to them, or with postings that
        // cancel out, does not belong in the comparison. Without that choice an invoice with no
        // posting stays in.
        if (!s.ucty.isEmpty() && kcPZ == Currency{}) continue;
        const QString k = klicText(qf.FieldByName(klicF).AsVariant());
        // Where several receipts share the key, the invoice's amounts go to the first one alone,
        // so they are not counted repeatedly; the other receipts keep just their own figures.
        if (radky.najdi(k)) {
            t.Edit();
            for (const char* f : {"VARSYM", "DATVYST", "DATDPH", "KCBD", "KCPZ"})
                t.FieldByName(QString::fromLatin1(f)).setValue(qf.FieldByName(QString::fromLatin1(f)).AsVariant());
            t.FieldByName(QStringLiteral("ZDROJ")).setAsString(QStringLiteral("FP"));
            // The asterisk marks an invoice whose base differs from the posted amount, such as
            // 1000.00 against 900.00.
            if (qf.FieldByName(QStringLiteral("KCBD")).AsCurrency() != kcPZ)
                t.FieldByName(QStringLiteral("ZNAK")).setAsString(QStringLiteral("*"));
            t.Post();
        } else {
            // An invoice without a receipt becomes a row of its own, with no receipt amount, so it
            // is visible as unmatched.
            t.Append();
            KopirujZDotazu(t, qf);
            t.FieldByName(QStringLiteral("ZDROJ")).setAsString(QStringLiteral("FP"));
            t.Post();
            radky.zapamatuj();
        }
    }
    qf.Close();
}

// 3. the cash purchases of the period, beside their receipts or as rows of their own
void pripojNakupyZaHotove(db::Transaction& tr, const VyberNakupu& v, const SeznamyNakupu& s, RadkyPorovnani& radky)
{
    MemTable& t = radky.t;
    // Postings of cash purchases carry the book and the document in one number: book 2, document
    // 15 is 2000015. The order is by the second column, the document number.
    db::Query qv(tr, QStringLiteral("select A.Kniha, A.Doklad, A.Datum, A.DatDPH, A.NazevDO,"
                                    "       (select sum(Kc) from H052"
                                    "         where (Zdroj = 'PV') and (Doklad = (A.Kniha * 1000000 + A.Doklad))") +
                         podminkaUctu(s.ucty) +
                         QStringLiteral("        ) as KcPZ"
                                        "  from H025 A"
                                        " where (A.Znak = 'V') and (A.Datum >= :Datum1) and (A.Datum <= :Datum2)"
                                        " order by 2"));
    qv.ParamByName(QStringLiteral("DATUM1")).setDate(v.datum1);
    qv.ParamByName(QStringLiteral("DATUM2")).setDate(v.datum2);
    navazUcty(qv, s.ucty);
    qv.ExecQuery();
    for (; !qv.Eof(); qv.Next()) {
        const Currency kcPZ = qv.FieldByName(QStringLiteral("KCPZ")).AsCurrency();
        // The same rule as for the invoices: chosen accounts exclude a purchase that has no amount
        // on them.
        if (!s.ucty.isEmpty() && kcPZ == Currency{}) continue;
        // The purchase's document number is looked up among the receipt keys, whichever column the
        // chosen comparison takes those from.
        const QString k = klicText(qv.FieldByName(QStringLiteral("DOKLAD")).AsVariant());
        if (radky.najdi(k)) {
            t.Edit();
            t.FieldByName(QStringLiteral("VARSYM")).setAsInteger(qv.FieldByName(QStringLiteral("DOKLAD")).AsInt64());
            t.FieldByName(QStringLiteral("DATVYST")).setValue(qv.FieldByName(QStringLiteral("DATUM")).AsVariant());
            t.FieldByName(QStringLiteral("DATDPH")).setValue(qv.FieldByName(QStringLiteral("DATDPH")).AsVariant());
            // The query supplies no base of its own, so the posted amount goes into both columns
            // and the row compares alike by either of them.
            t.FieldByName(QStringLiteral("KCBD")).setAsCurrency(kcPZ);
            t.FieldByName(QStringLiteral("KCPZ")).setAsCurrency(kcPZ);
            t.FieldByName(QStringLiteral("ZDROJ")).setAsString(QStringLiteral("PV"));
            t.Post();
        } else {
            t.Append();
            KopirujZDotazu(t, qv);
            t.FieldByName(QStringLiteral("ZDROJ")).setAsString(QStringLiteral("PV"));
            t.Post();
            radky.zapamatuj();
        }
    }
    qv.Close();
}

} // namespace nakupy_sql

using namespace nakupy_sql;

// Fills `t` and returns the name of the column the receipt amounts are to be compared with. Throws
// when a list is mistyped; errors of the database pass through after the table has been put in
// order.
QString KontrolaPrijemek(db::Database& data, const VyberNakupu& v, MemTable& t)
{
    const SeznamyNakupu s = RozeberSeznamy(v.knihy, v.su);
    // Tested before the table is touched, so a mistyped list leaves the previous comparison in
    // place.
    if (!s.chyba.isEmpty()) throw TChybaKnihy(s.chyba, s.chyba);
    const QString klicP = KlicPrijemky(v.porovnani), klicF = KlicFaktury(v.porovnani);
    // The structure is made at the first use and kept for later runs, where the rows alone are
    // removed.
    if (t.fieldCount() == 0) DefinujPorovnani(t);
    if (!t.isActive()) t.Open();
    t.DisableControls();
    t.clearFilter();
    // The filter and the index have to be off before filling: the positions remembered by key hold
    // only while rows stay in the order they were added.
    t.setIndexFieldNames({});
    t.EmptyTable();
    // Runs on every way out. A row left half written by an exception is cancelled first; only then
    // is the table sorted by the receipt key and date, set to its start and shown again.
    struct Konec {
        MemTable& t;
        QString klic;
        ~Konec()
        {
            if (t.state() != MemTable::State::Browse) t.Cancel();
            t.setIndexFieldNames(klic + QStringLiteral(" CIS;DATUM"));
            t.First();
            t.EnableControls();
        }
    } konec{t, klicP};

    // With accounts chosen the receipts are measured against the amounts posted to them, otherwise
    // against the bases of the invoices.
    const QString sloupec = s.ucty.isEmpty() ? QStringLiteral("KCBD") : QStringLiteral("KCPZ");
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();

    // 1. the receipts with at least one counted line
    RadkyPorovnani radky{t, t.fieldIndex(klicP), {}};
    // The receipts have to be first, because the two steps after it look for their counterparts
    // among the rows remembered here.
    nactiPrijemky(tr, v, klicP, radky);
    // 2. the received invoices of the period
    pripojFaktury(tr, v, s, klicF, radky);
    // 3. the cash purchases of the period
    pripojNakupyZaHotove(tr, v, s, radky);
    // The transaction only read, so it is closed by a rollback; there is nothing to commit.
    tr.rollbackQuietly();
    return sloupec;
}

// `sloupec` is the name KontrolaPrijemek returned. The sign is dropped, so 1200 against 1000 and
// 1000 against 1200 both give 200.
Currency RozdilRadku(const MemTable& t, const QString& sloupec)
{
    const Currency r = t.CastkaPole(QStringLiteral("FAKTCELK")) - t.CastkaPole(sloupec);
    return r < Currency{} ? -r : r;
}

Currency SoucetPrijemekFaktury(MemTable& t, qint64 faktura)
{
    Currency soucet;
    const int fF = t.fieldIndex(QStringLiteral("FAKTURA")), fC = t.fieldIndex(QStringLiteral("FAKTCELK"));
    // Rows are read by index, so the table's cursor does not move and a grid over it stays where
    // it is. Rows without an invoice or an amount are passed over; receipts of 100 and 250 for one
    // invoice give 350.
    for (int r = 0; r < t.RecordCount(); ++r) {
        const QVariant f = t.valueAt(r, fF);
        if (f.isValid() && !f.isNull() && f.toLongLong() == faktura) {
            const QVariant c = t.valueAt(r, fC);
            if (c.isValid() && !c.isNull()) soucet += c.value<Currency>();
        }
    }
    return soucet;
}

QString ZpravaSouctuFaktury(qint64 faktura, Currency soucet)
{
    // The amount is written with thousands separated and two decimals, on a second line below the
    // invoice number.
    return QStringLiteral("Součet příjemek za fakturu ") + QString::number(faktura) + QLatin1Char('\n') +
           QStringLiteral("celková částka: ") + format::formatCurrency(QStringLiteral("#,##0.00"), soucet);
}

void NactiPrijemky(db::Database& data, int obdobi, MemTable& t)
{
    QString sql = QStringLiteral("select Doklad, Dp, Datum, FaktCelk, Faktura, DodList, NazevDO, Obdobi from S021"
                                 " where (TypDP = 'NA')");
    // Zero or a negative period means all periods. The parameter exists in the statement only
    // under this condition, so the binding below has to use the same one.
    if (obdobi > 0) sql += QStringLiteral(" and (OBDOBI = :OBDOBI)");
    sql += QStringLiteral(" order by DOKLAD");
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, sql);
    if (obdobi > 0) q.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
    q.ExecQuery();
    // No fields are defined for the table here, so their formats are set after it has been filled.
    NaplnZDotazu(t, q);
    tr.rollbackQuietly();
    NastavFormatyPoli(t);
}

// Reports the continuous runs of document numbers, one row for each: 1, 2, 3, 7, 8 give 1 to 3
// with count 3 and 7 to 8 with count 2. The gaps are what lies between the rows.
void KontrolaCiselnychRad(db::Database& data, MemTable& t)
{
    t.Close();
    t.clearFields();
    const MemFieldSpec pole[] = {
        {"OD", MemFieldType::LargeInt, 0}, {"DO", MemFieldType::LargeInt, 0}, {"POCET", MemFieldType::Integer, 0}};
    t.addFields(pole);
    t.Open();
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    // The ascending order is essential, since a run is recognised by comparing a number with the
    // one just before it.
    db::Query q(tr, QStringLiteral("select DOKLAD from S021 order by DOKLAD"));
    q.ExecQuery();
    qint64 od = 0, po = 0;
    int pocet = 0;
    // Writes the run that is open. The count of 0 stands for none yet, so the call before the
    // first number adds no row.
    auto uzavri = [&] {
        if (pocet == 0) return;
        t.Append();
        t.FieldByName(QStringLiteral("OD")).setAsInteger(od);
        t.FieldByName(QStringLiteral("DO")).setAsInteger(po);
        t.FieldByName(QStringLiteral("POCET")).setAsInteger(pocet);
        t.Post();
    };
    for (; !q.Eof(); q.Next()) {
        const qint64 d = q.field(0).AsInt64();
        // A number that is one higher extends the run; anything else closes it and starts a new
        // one with a count of 1.
        if (pocet > 0 && d == po + 1) {
            po = d;
            ++pocet;
            continue;
        }
        uzavri();
        od = po = d;
        pocet = 1;
    }
    // The last run has no following number to close it, so it is written here. With no documents
    // at all the count is still 0 and the table stays empty.
    uzavri();
    q.Close();
    tr.rollbackQuietly();
    t.First();
}

// Works inside the caller's transaction and does not commit, so the corrections are kept or
// dropped together with whatever else that transaction does.
void ZapisOpravyPrijemek(TTransakceKnihy& tk, const QList<OpravaPrijemky>& opravy)
{
    // One statement serves all the corrections. Besides the two corrected columns it sets BH to
    // 'A' on every receipt it touches.
    db::Query q(tk.rok, QStringLiteral("update S021 set"
                                       "  BH      = 'A',"
                                       "  Faktura = :Faktura,"
                                       "  DodList = :DodList"
                                       " where Doklad = :Doklad"));
    for (const OpravaPrijemky& o : opravy) {
        // An invoice number of 0 and a blank delivery note are stored as NULL. Both branches set
        // the parameter, because the statement is reused and would otherwise carry the value of
        // the previous receipt.
        if (o.faktura == 0) q.ParamByName(QStringLiteral("FAKTURA")).setNull();
        else q.ParamByName(QStringLiteral("FAKTURA")).setInt64(o.faktura);
        if (o.dodList.trimmed().isEmpty()) q.ParamByName(QStringLiteral("DODLIST")).setNull();
        else q.ParamByName(QStringLiteral("DODLIST")).setString(o.dodList.trimmed());
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(o.doklad);
        tk.Proved(q);
    }
}

} // namespace stock::knihadokladu
