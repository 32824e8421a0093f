/*
 * Fills the table of label rows from items, stock cards or order lines, expands it into print
 * rows, one for each label, and makes new label templates. The fills work on a table that
 * DefinujEtikety has opened and add their rows through pridej, so a row the table refuses is
 * dropped and the rest go on. SestavTiskEtiket then reads those rows back, with the counts as they
 * stand by then, and rebuilds the second table from them. The template part stands apart:
 * UkonNoveSablonyEtiket returns work that runs later, and that work takes its number from
 * CisloNoveSablonyEtiket.
 */
#include "stock/tisk/etiketyarchu.h"
#include <algorithm>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "books/provadecukonu.h"
#include "shared/records/fields.h"

namespace stock {

// The order is a contract: SestavTiskEtiket puts the heading at position j of its list into the
// field of entry j, and the dialog pairs its edit boxes with the entries by the same index. Moving
// an entry here means moving it there too.
const std::array<NadpisEtiket, 10> NadpisyEtiket{{
    {"PETICISLO", "NADPIS_CISLO", "Číslo položky"},
    {"PETINAZEV", "NADPIS_NAZEV", "Název položky"},
    {"PETIPOPIS", "NADPIS_POPIS", "Popis položky"},
    {"PETIMJ", "NADPIS_MJ", "MJ"},
    {"PETIPCENA", "NADPIS_PCENA", "Cena bez DPH"},
    {"PETIPCENAD", "NADPIS_PCENAD", "Cena s DPH"},
    {"PETIOZNAC", "NADPIS_OZNACENI", "Označení položky"},
    {"PETICARKOD", "NADPIS_CARKOD", "Čárový kód"},
    {"PETIMNOZ", "NADPIS_MNOZ", "Množství"},
    {"PETIVAHA", "NADPIS_VAHA", "Váha / MJ"},
}};

namespace {

// Both tables get their fields here, so a label row can be copied whole into a print row. A field
// added for one is there for the other.
void poleEtiket(MemTable& t)
{
    t.addField(QStringLiteral("CISLO"), MemFieldType::String, 15);
    t.addField(QStringLiteral("NAZEV"), MemFieldType::String, 25);
    t.addField(QStringLiteral("POPIS"), MemFieldType::String, 80);
    t.addField(QStringLiteral("MJ"), MemFieldType::String, 3);
    t.addField(QStringLiteral("PCENA"), MemFieldType::Currency);
    t.addField(QStringLiteral("PCENAD"), MemFieldType::Currency);
    t.addField(QStringLiteral("POCET"), MemFieldType::Integer);
    t.addField(QStringLiteral("OZNACENI"), MemFieldType::String, 100);
    t.addField(QStringLiteral("CARKOD"), MemFieldType::String, 15);
    t.addField(QStringLiteral("MNOZ"), MemFieldType::Currency);
    t.addField(QStringLiteral("VAHA"), MemFieldType::Currency);
    for (int i = 1; i <= 5; ++i) t.addField(QStringLiteral("PCENA%1").arg(i), MemFieldType::Currency);
    t.addField(QStringLiteral("DATUM"), MemFieldType::Date);
    t.addField(QStringLiteral("DOKLAD"), MemFieldType::LargeInt);
    t.addField(QStringLiteral("FAKTURA"), MemFieldType::LargeInt);
    t.addField(QStringLiteral("DODLIST"), MemFieldType::String, 20);
    t.addField(QStringLiteral("OBJEDNAVKA"), MemFieldType::String, 20);
    t.addField(QStringLiteral("SAZBADPH"), MemFieldType::Currency);
    t.addField(QStringLiteral("CARKODX"), MemFieldType::String, 15);
}

// The rate of the VAT type as a whole number, as the labels print it.
QString sazbaTypu(const QString& alias, const std::array<double, 3>& sazby)
{
    // The rates go into the SQL text as whole numbers, so no decimal separator can get into it.
    // The array runs by types "1", "2", "8": rates 21, 12 and 0 give "when '2' then 12 when '1'
    // then 21 when '8' then 0". Another type, or no item behind a left join, gives 0.
    const auto r = [](double s) { return QString::number(qRound(s)); };
    return QStringLiteral("cast(case %1.TYPD when '2' then %2 when '1' then %3 when '8' then %4 else 0 end as numeric(2,0))")
        .arg(alias, r(sazby[1]), r(sazby[0]), r(sazby[2]));
}

// Adds the query's current record as one row. A refusal is not reported: a caller that goes on to
// change the new row has to find out for itself whether there is one, for example by the record
// count.
void pridej(MemTable& e1, const db::Query& q)
{
    try {
        e1.Append();
        KopirujVetu(e1, q);
        if (!e1.Post()) e1.Cancel();
    } catch (const std::exception&) {
        // The exception may come before the append has begun or in the middle of it; an unfinished
        // row is cancelled so that the next Append starts from a browsing table.
        if (e1.state() != MemTable::State::Browse) e1.Cancel();
    }
}

} // namespace

void DefinujEtikety(MemTable& e1)
{
    // The table may still be open from an earlier use, so it is closed before its fields are
    // replaced.
    e1.Close();
    e1.clearFields();
    poleEtiket(e1);
    e1.Open();
}

void DefinujTiskEtiket(MemTable& e2)
{
    e2.Close();
    e2.clearFields();
    poleEtiket(e2);
    // The width of 20 matches the cut in SestavTiskEtiket and the length the dialog's edit boxes
    // allow; change the three together.
    for (const NadpisEtiket& n : NadpisyEtiket) e2.addField(QLatin1String(n.pole), MemFieldType::String, 20);
    e2.Open();
}

void NaplnEtiketyPolozek(db::Transaction& tr, const QStringList& cisla, const std::array<double, 3>& sazby,
                         MemTable& e1)
{
    // one bound value per item: the marks are typed numbers, never SQL
    db::Query q(tr, QStringLiteral("select CISLO, NAZEV, POPIS, MJ, PCENA, PCENAD, (1) as POCET, OZNACENI, CARKOD, VAHA,"
                                   " PCENA1, PCENA2, PCENA3, PCENA4, PCENA5, ")
                        + sazbaTypu(QStringLiteral("S010"), sazby)
                        + QStringLiteral(" as SAZBADPH from S010 where (CISLO = :CISLO)"));
    // One statement is run again for each number, so the rows follow the order of `cisla`, and a
    // number listed twice gives two rows. A number that finds no record adds nothing.
    for (const QString& c : cisla) {
        q.ParamByName(QStringLiteral("CISLO")).setString(c);
        q.ExecQuery();
        if (!q.Eof()) pridej(e1, q);
        q.Close();
    }
    e1.First();
}

void NaplnEtiketyObjednavky(db::Transaction& tr, qint64 evidCis, const std::array<double, 3>& sazby, MemTable& e1)
{
    // The left join keeps an order line whose item is not in S010: its name and unit come from the
    // line, the item's prices stay empty, the rate is 0 and CARKODX falls back to the line's
    // number. KUSU is no field of the label rows, which is why the count is written separately
    // below. The unit is compared in upper case, so "ks" counts as pieces too.
    db::Query q(tr, QStringLiteral("select B.CISLO, B.NAZEV, B.POPIS, B.MJ, C.PCENA, C.PCENAD,"
                                   " case when upper(B.MJ collate PXW_CSY) = 'KS' then B.MNOZOBJ else 1 end as KUSU,"
                                   " C.OZNACENI, C.CARKOD, C.VAHA, C.PCENA1, C.PCENA2, C.PCENA3, C.PCENA4, C.PCENA5, ")
                        + sazbaTypu(QStringLiteral("C"), sazby)
                        + QStringLiteral(" as SAZBADPH,"
                                         " case when coalesce(C.CARKOD, '') = '' then B.CISLO else C.CARKOD end as CARKODX"
                                         " from S044 B left join S010 C on C.CISLO = B.CISLO"
                                         " where (B.EVIDCIS = :EVIDCIS) order by B.RADEK"));
    q.ParamByName(QStringLiteral("EVIDCIS")).setInteger(evidCis);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        // pridej does not say whether the row was taken. Without this comparison a refused line
        // would write its count into the row of the line before it.
        const int pred = e1.RecordCount();
        pridej(e1, q);
        if (e1.RecordCount() == pred) continue;
        // whole pieces; a count past the most labels of a row is said when the labels are built
        const Currency m = q.FieldByName(QStringLiteral("KUSU")).AsCurrency();
        // The division drops the fraction: 2.75 pieces give 2 labels, 0.5 gives none. The upper
        // bound is one above the limit on purpose: 25 000 pieces become 10 000, which
        // SestavTiskEtiket then refuses with the item's number, where a cut to 9999 would quietly
        // print too few.
        const qint64 n = std::clamp<qint64>(m.raw() / Currency::Scale, 0, qint64(MaxEtiketPolozky) + 1);
        e1.Last();
        e1.Edit();
        e1.FieldByName(QStringLiteral("POCET")).setAsInteger(n);
        if (!e1.Post()) e1.Cancel();
    }
    e1.First();
}

void NaplnEtiketyKaret(db::Transaction& tr, const QStringList& klice, bool podleZustatku,
                       const std::array<double, 3>& sazby, MemTable& e1)
{
    // The balance is selected under the name MNOZ, so it fills the printed quantity and also
    // serves as the source of the count below. PCENA and PCENAD are the card's, PCENA1 to PCENA5
    // the item's.
    db::Query q(tr, QStringLiteral("select B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.PCENA, B.PCENAD, B.ZUST as MNOZ,"
                                   " A.OZNACENI, A.CARKOD, A.VAHA, A.PCENA1, A.PCENA2, A.PCENA3, A.PCENA4, A.PCENA5, ")
                        + sazbaTypu(QStringLiteral("A"), sazby)
                        + QStringLiteral(" as SAZBADPH,"
                                         " case when coalesce(A.CARKOD, '') = '' then B.CISLO else A.CARKOD end as CARKODX"
                                         " from S011 B left join S010 A on A.CISLO = B.CISLO"
                                         " where (B.SKLAD = :SKLAD) and (B.CISLO = :CISLO)"));
    for (const QString& k : klice) {
        // The key is split at the first "++": "1++AB12" is warehouse 1 and item "AB12", and in
        // "1++A++B" the item is "A++B". A key without the separator, or with a warehouse that is
        // no whole number, is passed over. The item part is bound as it stands, without trimming.
        const qsizetype i = k.indexOf(QLatin1String("++"));
        if (i < 0) continue;
        bool ok = false;
        const int sklad = k.left(i).trimmed().toInt(&ok);
        if (!ok) continue;
        q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
        q.ParamByName(QStringLiteral("CISLO")).setString(k.mid(i + 2));
        q.ExecQuery();
        if (!q.Eof()) {
            pridej(e1, q);
            // the balance as the count; a fraction or a negative balance asks for the labels it can
            const Currency z = q.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
            // A balance of 7.9 gives 7 labels and -3 gives 0. A balance above the limit is cut to
            // it, 12 000 to 9999, and not refused as for orders, because the count is a suggestion
            // taken from the stock.
            qint64 n = podleZustatku ? z.raw() / Currency::Scale : 1;
            n = std::clamp<qint64>(n, 0, MaxEtiketPolozky);
            if (e1.RecordCount() > 0) {
                e1.Last();
                e1.Edit();
                e1.FieldByName(QStringLiteral("POCET")).setAsInteger(n);
                if (!e1.Post()) e1.Cancel();
            }
        }
        q.Close();
    }
    e1.First();
}

int PocatecniPozice(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return 1;
    bool ok = false;
    const int n = t.toInt(&ok);
    // " 7 " gives 7; "0", "100" and "2a" give -1, which can't be a position, so callers test for a
    // negative result.
    return ok && n >= 1 && n <= MaxPocatecniPozice ? n : -1;
}

// Works in two passes: the first checks and collects the counts, the second writes the rows. An
// empty text returned means the print rows are ready, even if there are none because the counts
// are 0.
QString SestavTiskEtiket(MemTable& e1, int pozice, const QStringList& nadpisy, MemTable& e2)
{
    // Redefining the table drops the rows of the print before, so a second print from the same
    // dialog does not repeat them.
    DefinujTiskEtiket(e2);
    // the counts first: a wrong one prints nothing at all
    std::vector<int> pocty;
    // A row still being edited is posted first, so that its new count is read; if the table
    // refuses it, the edit is dropped and the old count holds.
    if (e1.state() != MemTable::State::Browse && !e1.Post()) e1.Cancel();
    for (e1.First(); !e1.Eof(); e1.Next()) {
        const MemField p = e1.FieldByName(QStringLiteral("POCET"));
        const qint64 n = p.isNull() ? 1 : p.AsInt64();
        // The check is made on the 64-bit value, before the cast to int. Returning here leaves
        // `e1` on the row with the wrong count and `e2` open without rows.
        if (n < 0 || n > MaxEtiketPolozky)
            return QStringLiteral("Chybně zadaný počet etiket položky ") + e1.FieldByName(QStringLiteral("CISLO")).AsString().trimmed()
                   + QStringLiteral(" ! Zadejte celé číslo od 0 do ") + QString::number(MaxEtiketPolozky) + QStringLiteral(".");
        pocty.push_back(int(n));
    }
    // Each empty row takes up one label on the sheet: position 4 adds three, position 1 adds none.
    for (int i = 1; i < pozice; ++i) {
        e2.Append();
        if (!e2.Post()) e2.Cancel();
    }
    size_t r = 0;
    // The counts are matched to the rows by position, so this pass has to walk the same rows in
    // the same order as the first; nothing in between may add, remove or sort rows of `e1`.
    for (e1.First(); !e1.Eof(); e1.Next(), ++r) {
        for (int k = 0; k < pocty[r]; ++k) {
            try {
                e2.Append();
                KopirujVetu(e2, e1);
                // The value() call gives an empty text past the end of the list, so a list shorter
                // than ten leaves the remaining headings blank.
                for (size_t j = 0; j < NadpisyEtiket.size(); ++j)
                    e2.FieldByName(QLatin1String(NadpisyEtiket[j].pole)).setAsString(nadpisy.value(qsizetype(j)).left(20));
                if (!e2.Post()) e2.Cancel();
            } catch (const std::exception&) {
                if (e2.state() != MemTable::State::Browse) e2.Cancel();
            }
        }
    }
    e1.First();
    e2.First();
    return {};
}

// Gaps are not filled: with 51 and 60 taken the next number is 61.
int CisloNoveSablonyEtiket(const QStringList& nazvy)
{
    int nejvyssi = 0;
    const QString predpona = QLatin1String(PredponaSablonyEtiket);
    for (const QString& n : nazvy) {
        const QString u = n.trimmed().toUpper();
        // The name is compared in upper case and must have two characters after the prefix.
        // "tpolst07" counts as 7, "TPOLST5" is passed over, and of a longer tail the first two
        // digits count, so "TPOLST123" is 12.
        if (!u.startsWith(predpona) || u.size() < predpona.size() + 2) continue;
        const QString c = u.mid(predpona.size(), 2);
        if (!c.at(0).isDigit() || !c.at(1).isDigit()) continue;
        nejvyssi = std::max(nejvyssi, c.toInt());
    }
    // A highest number of 7 gives 51, 50 gives 51, 63 gives 64, and 99 would give 100, which has
    // no two-digit form and becomes 0.
    const int nove = nejvyssi < PrvniVlastniSablona - 1 ? PrvniVlastniSablona : nejvyssi + 1;
    return nove > PosledniSablona ? 0 : nove;
}

// Builds the work without running it. The name and the text are copied into it, but `cislo` is
// held by reference, so the caller's variable has to live until the work has been done.
TUkonKnihy UkonNoveSablonyEtiket(const QString& nazev, const QString& vzor, int& cislo)
{
    cislo = 0;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormSDS.btnNova");
    u.tabulkaChyby = QLatin1String(MenuEtiket);
    u.zprava = QStringLiteral("Šablonu se nepodařilo vytvořit !");
    const QString popis = nazev.trimmed();
    u.prace = [popis, vzor, &cislo](TTransakceKnihy& t) {
        if (popis.isEmpty()) throw TOdmitnutiUkonu(QStringLiteral("Zadejte název nové šablony !"), false);
        // the print menu shows 60 characters of a name
        if (popis.size() > 60)
            throw TOdmitnutiUkonu(QStringLiteral("Název šablony může mít nejvýše 60 znaků !"), false);
        // Numbers are collected from the catalogue and from the print menu, as a name found in
        // either one is taken.
        QStringList nazvy;
        db::Query q(t.rok, QStringLiteral("select NAZEVSESTAVY from HS07 where (upper(NAZEVSESTAVY) starting with :P)"));
        q.ParamByName(QStringLiteral("P")).setString(QLatin1String(PredponaSablonyEtiket));
        for (q.ExecQuery(); !q.Eof(); q.Next()) nazvy << q.FieldByName(QStringLiteral("NAZEVSESTAVY")).AsString();
        q.Close();
        // a menu row of a template whose catalogue row is gone keeps its number too
        db::Query m(t.rok, QStringLiteral("select NAZEV from HCF6 where (TABULKA = :T)"));
        m.ParamByName(QStringLiteral("T")).setString(QLatin1String(MenuEtiket));
        for (m.ExecQuery(); !m.Eof(); m.Next()) nazvy << m.FieldByName(QStringLiteral("NAZEV")).AsString();
        m.Close();
        const int n = CisloNoveSablonyEtiket(nazvy);
        if (n == 0)
            throw TOdmitnutiUkonu(QStringLiteral("Šablonu nelze vytvořit, čísla šablon %1%2 až %1%3 jsou už všechna použita !")
                                      .arg(QLatin1String(PredponaSablonyEtiket))
                                      .arg(PrvniVlastniSablona)
                                      .arg(PosledniSablona),
                                  false);
        QString predloha;
        // The new template starts as a copy of number 01, taken from the row without a variant. A
        // missing row and a blank text both lead to `vzor`.
        db::Query p(t.rok, QStringLiteral("select PREDLOHA from HS07 where (upper(NAZEVSESTAVY) = :N)"
                                          " and coalesce(VARIANTA, '') = ''"));
        p.ParamByName(QStringLiteral("N")).setString(QLatin1String(PredponaSablonyEtiket) + QStringLiteral("01"));
        p.ExecQuery();
        if (!p.Eof()) predloha = p.FieldByName(QStringLiteral("PREDLOHA")).AsString();
        p.Close();
        if (predloha.trimmed().isEmpty()) predloha = vzor;
        // The name has the two-digit form that CisloNoveSablonyEtiket reads back, so the next
        // template sees this one. The same name goes into the menu row and the catalogue row and
        // ties them together.
        const QString jmeno = QLatin1String(PredponaSablonyEtiket) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        db::Query i(t.rok, QStringLiteral("insert into HCF6 (TABULKA,PORADI,NAZEV,POPIS) values (:TABULKA,:PORADI,:NAZEV,:POPIS)"));
        i.ParamByName(QStringLiteral("TABULKA")).setString(QLatin1String(MenuEtiket));
        i.ParamByName(QStringLiteral("PORADI")).setInteger(n);
        i.ParamByName(QStringLiteral("NAZEV")).setString(jmeno);
        i.ParamByName(QStringLiteral("POPIS")).setString(popis);
        i.ExecQuery();
        db::Query s(t.rok, QStringLiteral("insert into HS07 (NAZEVSESTAVY,TISKARNA,POCET,POPISSESTAVY,PREDLOHA)"
                                          " values (:NAZEVSESTAVY,:TISKARNA,:POCET,:POPISSESTAVY,:PREDLOHA)"));
        s.ParamByName(QStringLiteral("NAZEVSESTAVY")).setString(jmeno);
        s.ParamByName(QStringLiteral("TISKARNA")).setInteger(1);
        s.ParamByName(QStringLiteral("POCET")).setInteger(1);
        s.ParamByName(QStringLiteral("POPISSESTAVY")).setString(popis);
        s.ParamByName(QStringLiteral("PREDLOHA")).setString(predloha);
        s.ExecQuery();
        // Set after both inserts, so a refusal or a database error leaves the 0 assigned at the
        // start.
        cislo = n;
    };
    return u;
}

} // namespace stock
