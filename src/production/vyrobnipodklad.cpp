/*
 * Explodes an item's bill into sorted rows, compares them with a second explosion and writes plan
 * and issue into the work table P072, from which they are read back summed by item. Rozpis fills
 * the rows, Porovnej merges the second explosion into them, and ZapisDoP072 or ZapisPrikazuDoP072
 * replaces the P072 content before NactiPorovnani reads it. Both writers put planned quantities in
 * MNOZ and let pridejVydej add the issued ones in MNOZ2. The material page is served apart from
 * this: SkupinyVyberu checks the typed groups, NactiMaterial lists the items and ZapisInfoA saves
 * one column. Tables handed in for display are cleared and rebuilt on each call.
 */
#include "production/vyrobnipodklad.h"
#include <QLocale>
#include <algorithm>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "documents/pravidladph.h"
#include "production/sluzbakusovniku.h"

namespace vyrobnipodklad {

namespace {

QString txtV(const char* t) { return QString::fromUtf8(t); }

// Amounts become text here, with a decimal comma and two places: 12.5 gives "12,50".
QString kc(Currency c) { return QLocale(QLocale::Czech, QLocale::CzechRepublic).toString(c.toDouble(), 'f', 2); }

// Empty text is stored as null and longer text is cut to `delka` characters, the width the caller
// gives for the column.
void vazText(db::Query& q, const char* p, const QString& s, int delka)
{
    if (s.isEmpty()) q.ParamByName(QLatin1String(p)).setNull();
    else q.ParamByName(QLatin1String(p)).setString(s.left(delka));
}

// What the stock's consumption documents issued on production order `cisloVP` since 1.1.2018.
void pridejVydej(db::Transaction& tr, const QString& cisloVP)
{
    // An issued row carries 0 as its planned MNOZ and its quantity in MNOZ2, so that a sum by
    // CISLO sets it beside the planned rows. With KC 0, quantity 3 and price 12.50 the amount is
    // 37.50; with KC 40 and PORIZNAK 2 it is 42.
    db::Query v(tr, QStringLiteral(
        "insert into P072 (CISZAK,POLVYS,CISLO,NAZEV,POPIS,MJ,MNOZ,CENA,MNOZ2,VYDKC)"
        " select coalesce(ZAKAZKA, 0),VARSYMOBJ,CISLO,NAZEV,POPIS,MJ,0,CENA,MNOZ,"
        // an issue the card valued at nothing counts at its price, as the order book's comparison does
        "        case when coalesce(KC, 0) = 0 then cast(MNOZ * CENA as numeric(15,2))"
        "             else KC + coalesce(PORIZNAK, 0) end"
        "   from S022"
        "  where (DATUM >= '01.01.2018') and (TYPDP = 'SP') and (BS = 'N') and VARSYMOBJ = :CISLOVP"));
    v.ParamByName(QStringLiteral("CISLOVP")).setString(cisloVP.left(15));
    v.ExecQuery();
}

// The default groups of the material page.
const QString VychoziSkupiny = QStringLiteral("1,3,A,B,C,D,E,F,G,H");

} // namespace

VysledekRozpisu Rozpis(TDataVyroby& data, const QString& cislo, Currency mnoz, int urovni, std::vector<RadekPodkladu>& radky)
{
    TRozpisKusovniku rozpis;
    const VysledekRozpisu v = rozpis.NaplnKusovnik(data, cislo, mnoz, urovni, 1);
    // Returning before the clear is what leaves the caller's rows as they were when the explosion
    // fails.
    if (!v.hotovo()) return v;
    radky.clear();
    // The compared quantity and the issued amount start at zero, so a new explosion also drops an
    // earlier comparison.
    for (const RadekRozpisu& r : rozpis.V072) radky.push_back(RadekPodkladu{r, {}, {}});
    // The sort is stable: rows equal in the four keys stay in the order in which the explosion
    // gave them.
    std::stable_sort(radky.begin(), radky.end(), [](const RadekPodkladu& a, const RadekPodkladu& b) {
        return std::tie(a.r.Typ_PN, a.r.Skup, a.r.Poradi, a.r.Cislo) < std::tie(b.r.Typ_PN, b.r.Skup, b.r.Poradi, b.r.Cislo);
    });
    return v;
}

std::optional<QString> CisloPolozky(db::Transaction& tr, const QString& cislo)
{
    db::Query q(tr, QStringLiteral("select CISLO from S010 where CISLO = :CISLO"));
    // The exact spelling goes first, so where both "ab1" and "AB1" exist, typing "ab1" finds the
    // former. The spelling stored in S010 is returned, not the typed one.
    for (const QString& c : {cislo, cislo.toUpper()}) {
        q.ParamByName(QStringLiteral("CISLO")).setString(c);
        q.ExecQuery();
        if (!q.Eof()) return q.field(0).AsString().trimmed();
        // The same query runs again for the second spelling, so its empty result is closed first.
        q.Close();
    }
    return std::nullopt;
}

void Porovnej(std::vector<RadekPodkladu>& radky, const std::vector<RadekRozpisu>& druhe)
{
    for (const RadekRozpisu& d : druhe) {
        // The search also covers rows appended earlier in this loop, so a repeated item of the
        // second explosion adds to its row instead of making another.
        auto it = std::find_if(radky.begin(), radky.end(), [&](const RadekPodkladu& x) {
            return x.r.Poradi == d.Poradi && x.r.Cislo.compare(d.Cislo, Qt::CaseInsensitive) == 0;
        });
        if (it != radky.end()) {
            // Adds to what mnoz2 already holds: components of 2 and 3 with the same key give 5.
            // Comparing twice without a new Rozpis between would therefore add both comparisons.
            it->mnoz2 = it->mnoz2 + d.Mnoz;
            continue;
        }
        // The copy keeps the descriptive fields of the second explosion; its quantity moves to
        // mnoz2 and Mnoz becomes zero. The row goes to the end, outside the sort order of Rozpis.
        RadekPodkladu n{d, d.Mnoz, {}};
        n.r.Mnoz = Currency();
        radky.push_back(n);
    }
}

TVysledekUkonu ZapisDoP072(TProvadecUkonu& provadec, const std::vector<RadekPodkladu>& radky, const QString& cisloVP)
{
    TUkonKnihy u;
    u.popis = txtV("Výrobní podklad");
    u.klice = cisloVP;
    u.rutina = QStringLiteral("TFormV12.ZapisDoP072");
    u.zprava = txtV("Výrobní podklad se nepodařilo zapsat do P072 !");
    // The work refers to the arguments by reference, so it must run before this function returns
    // and must not be kept for later.
    u.prace = [&](TTransakceKnihy& t) {
        // the rows are the connection's own: the delete takes only this user's
        db::Query(t.rok, QStringLiteral("delete from P072")).ExecQuery();
        // MNOZ2 and VYDKC are fixed at 0 here: the compared quantity of the rows is not stored,
        // and the issue comes from pridejVydej.
        db::Query q(t.rok, QStringLiteral(
            "insert into P072 (CISZAK,POLVYS,TYP_PN,CISLO,NAZEV,POPIS,MJ,DRUH,TYP1,TYPD,PORADI,SKUP,MNOZ,CENA,CENAKAL,"
            "PCENA,VYRKOEF,CISKP,SKLAD,MNOZ2,VYDKC) values (:CISZAK,:POLVYS,:TYP_PN,:CISLO,:NAZEV,:POPIS,:MJ,:DRUH,:TYP1,"
            ":TYPD,:PORADI,:SKUP,:MNOZ,:CENA,:CENAKAL,:PCENA,:VYRKOEF,:CISKP,:SKLAD,0,0)"));
        for (const RadekPodkladu& x : radky) {
            const RadekRozpisu& r = x.r;
            // The zero test is what leaves out rows that Porovnej appended, since these have
            // quantity 0.
            if (r.Typ_PN != u"1" || r.Mnoz.isZero()) continue;
            // A job number that is empty or not a whole number becomes 0.
            q.ParamByName(QStringLiteral("CISZAK")).setInt64(r.CisZak.trimmed().toLongLong());
            vazText(q, "POLVYS", r.PolVys, 15);
            vazText(q, "TYP_PN", r.Typ_PN, 1);
            vazText(q, "CISLO", r.Cislo, 15);
            vazText(q, "NAZEV", r.Nazev, 15);
            vazText(q, "POPIS", r.Popis, 40);
            vazText(q, "MJ", r.MJ, 3);
            vazText(q, "DRUH", r.Druh, 1);
            vazText(q, "TYP1", r.Typ1, 1);
            vazText(q, "TYPD", r.TypD, 1);
            q.ParamByName(QStringLiteral("PORADI")).setInteger(r.Poradi);
            vazText(q, "SKUP", r.Skup, 1);
            q.ParamByName(QStringLiteral("MNOZ")).setCurrency(r.Mnoz);
            q.ParamByName(QStringLiteral("CENA")).setCurrency(r.Cena);
            q.ParamByName(QStringLiteral("CENAKAL")).setCurrency(r.CenaKal);
            q.ParamByName(QStringLiteral("PCENA")).setCurrency(r.PCena);
            q.ParamByName(QStringLiteral("VYRKOEF")).setCurrency(r.VyrKoef);
            vazText(q, "CISKP", r.CisKP, 2);
            // A store of zero or less means that none is given and is written as null.
            if (r.Sklad > 0) q.ParamByName(QStringLiteral("SKLAD")).setInteger(r.Sklad);
            else q.ParamByName(QStringLiteral("SKLAD")).setNull();
            q.ExecQuery();
        }
        // Has to follow the delete, which would otherwise remove the issued rows too; being in the
        // same work, plan and issue are written together.
        pridejVydej(t.rok, cisloVP);
    };
    return provadec.Proved(u, QStringLiteral("P072"), cisloVP);
}

TVysledekUkonu ZapisPrikazuDoP072(TProvadecUkonu& provadec, const QString& cisloVP)
{
    TUkonKnihy u;
    u.popis = txtV("Výrobní příkazy");
    u.klice = cisloVP;
    u.rutina = QStringLiteral("TFormV13.ZapisDoP072");
    u.zprava = txtV("Výrobní podklad se nepodařilo zapsat do P072 !");
    u.prace = [&](TTransakceKnihy& t) {
        db::Query(t.rok, QStringLiteral("delete from P072")).ExecQuery();
        // The quantity is that of one product times the order's: 2 per piece on an order for 10
        // gives 20, and an order without a quantity counts as 1. nullif turns a zero price into
        // null so that coalesce passes on to the next: item price 0 and card price 12 give 12. The
        // coalesce on SKUP keeps lines without a group, as null <> '9' would not be true.
        db::Query r(t.rok, QStringLiteral(
            "select B.SKUP, B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.MNOZ * coalesce(A.MNOZSTVI, 1), coalesce(A.ZAKAZKA, 0),"
            "       coalesce(nullif(S.CENA, 0), nullif(K.CENA, 0), K.POSLPRUMC, 0), S.STAT2"
            "  from V047 B join V046 A on A.CISLOVP = B.CISLOVP"
            "  left join S010 S on S.CISLO = B.CISLO left join S011 K on K.CISLO = B.CISLO and K.SKLAD = 1"
            " where B.CISLOVP = :CISLOVP and B.MNOZ <> 0 and coalesce(B.SKUP, '') <> '9'"));
        r.ParamByName(QStringLiteral("CISLOVP")).setString(cisloVP.left(15));
        db::Query q(t.rok, QStringLiteral(
            "insert into P072 (CISZAK,CISLO,NAZEV,POPIS,MJ,PORADI,SKUP,MNOZ,CENA,CENAKAL,MNOZ2,VYDKC)"
            " values (:CISZAK,:CISLO,:NAZEV,:POPIS,:MJ,:PORADI,:SKUP,:MNOZ,:CENA,:CENAKAL,0,0)"));
        // One query reads while the other inserts in the same transaction. The fields are read by
        // position, so the select list and the indexes below must change together.
        for (r.ExecQuery(); !r.Eof(); r.Next()) {
            const Currency mnoz = r.field(5).AsCurrency(), cena = r.field(7).AsCurrency();
            q.ParamByName(QStringLiteral("CISZAK")).setInt64(r.field(6).AsInt64());
            vazText(q, "CISLO", r.field(1).AsString().trimmed(), 15);
            vazText(q, "NAZEV", r.field(2).AsString().trimmed(), 15);
            vazText(q, "POPIS", r.field(3).AsString().trimmed(), 40);
            vazText(q, "MJ", r.field(4).AsString().trimmed(), 3);
            // PORADI comes from the item's STAT2 and is 0 when that is empty or no whole number.
            q.ParamByName(QStringLiteral("PORADI")).setInteger(r.field(8).AsString().trimmed().toInt());
            vazText(q, "SKUP", r.field(0).AsString().trimmed(), 1);
            q.ParamByName(QStringLiteral("MNOZ")).setCurrency(mnoz);
            q.ParamByName(QStringLiteral("CENA")).setCurrency(cena);
            // When the line amount cannot be worked out the function gives no value, and 0 is
            // written.
            q.ParamByName(QStringLiteral("CENAKAL")).setCurrency(doklad::ZakladRadku(mnoz, cena, QString()).value_or(Currency()));
            q.ExecQuery();
        }
        pridejVydej(t.rok, cisloVP);
    };
    return provadec.Proved(u, QStringLiteral("P072"), cisloVP);
}

void NactiPorovnani(db::Transaction& tr, MemTable& t)
{
    // The order of these fields is that of the select columns below, as both are addressed by the
    // same index. The quantities and amounts are text because they are stored already formatted.
    static const MemFieldSpec pole[] = {{"CISLO", MemFieldType::String, 15},    {"NAZEV", MemFieldType::String, 15},
                                        {"POPIS", MemFieldType::String, 40},    {"MJ", MemFieldType::String, 3},
                                        {"MNOZ", MemFieldType::String, 20},     {"PLANKC", MemFieldType::String, 20},
                                        {"VYDEJMJ", MemFieldType::String, 20},  {"VYDEJKC", MemFieldType::String, 20},
                                        {"ROZDILMJ", MemFieldType::String, 20}, {"ROZDILKC", MemFieldType::String, 20}};
    t.clearFields();
    t.addFields(pole);
    t.Open();
    // The differences are issue less plan: 10 planned and 12 issued give 2, and a negative figure
    // means less was issued. An item stays if at least one of the four sums is not zero, so one
    // issued without a plan is shown.
    db::Query q(tr, QStringLiteral(
        "select CISLO, max(NAZEV), max(POPIS), max(MJ), sum(MNOZ), sum(CENAKAL), sum(MNOZ2), sum(VYDKC),"
        "       sum(MNOZ2 - MNOZ), sum(VYDKC - CENAKAL)"
        "  from P072 group by 1"
        " having (sum(MNOZ) <> 0) or (sum(CENAKAL) <> 0) or (sum(MNOZ2) <> 0) or (sum(VYDKC) <> 0)"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        t.Append();
        for (int i = 0; i < 4; ++i) t.NastavPole(QLatin1String(pole[i].name), q.field(i).AsString().trimmed());
        // Columns 4, 6 and 8 are quantities, while 5, 7 and 9 are amounts and take the money
        // format.
        for (int i : {4, 6, 8}) t.NastavPole(QLatin1String(pole[i].name), kusovniky::TextMnozstvi(q.field(i).AsCurrency()));
        for (int i : {5, 7, 9}) t.NastavPole(QLatin1String(pole[i].name), kc(q.field(i).AsCurrency()));
        t.Post();
    }
    t.First();
}

void NaplnTisk(const std::vector<RadekPodkladu>& radky, MemTable& t)
{
    static const MemFieldSpec pole[] = {{"TYP_PN", MemFieldType::String, 1}, {"SKUP", MemFieldType::String, 1},
                                        {"PORADI", MemFieldType::Integer, 0}, {"CISLO", MemFieldType::String, 15},
                                        {"NAZEV", MemFieldType::String, 15}, {"POPIS", MemFieldType::String, 40},
                                        {"MJ", MemFieldType::String, 3},     {"MNOZ", MemFieldType::String, 20},
                                        {"MNOZ2", MemFieldType::String, 20}, {"CENA", MemFieldType::String, 20},
                                        {"CENAKAL", MemFieldType::String, 20}};
    t.clearFields();
    t.addFields(pole);
    t.Open();
    // The rows keep the order of the vector, so those appended by Porovnej come last. Texts are
    // cut to the field widths declared above.
    for (const RadekPodkladu& x : radky) {
        t.Append();
        t.NastavPole(QStringLiteral("TYP_PN"), x.r.Typ_PN);
        t.NastavPole(QStringLiteral("SKUP"), x.r.Skup.left(1));
        t.NastavPole(QStringLiteral("PORADI"), x.r.Poradi);
        t.NastavPole(QStringLiteral("CISLO"), x.r.Cislo.left(15));
        t.NastavPole(QStringLiteral("NAZEV"), x.r.Nazev.left(15));
        t.NastavPole(QStringLiteral("POPIS"), x.r.Popis.left(40));
        t.NastavPole(QStringLiteral("MJ"), x.r.MJ.left(3));
        t.NastavPole(QStringLiteral("MNOZ"), kusovniky::TextMnozstvi(x.r.Mnoz));
        t.NastavPole(QStringLiteral("MNOZ2"), kusovniky::TextMnozstvi(x.mnoz2));
        t.NastavPole(QStringLiteral("CENA"), kc(x.r.Cena));
        t.NastavPole(QStringLiteral("CENAKAL"), kc(x.r.CenaKal));
        t.Post();
    }
    t.First();
}

std::optional<QStringList> SkupinyVyberu(const QString& text, QString* zprava)
{
    QString t = text.trimmed().toUpper();
    // An empty entry takes the default groups and runs through the same check as typed text.
    if (t.isEmpty()) t = VychoziSkupiny;
    QStringList s;
    // The text is read character by character, so "A,B", "ab" and "A B" give the same two groups;
    // commas and spaces merely separate.
    for (const QChar c : t) {
        if (c == QLatin1Char(',') || c.isSpace()) continue;
        // only the groups a line may have reach the statement
        if (!kusovniky::Skupiny.contains(c)) {
            // The caller may pass no place for the message; the missing result alone then tells of
            // the refusal.
            if (zprava) *zprava = txtV("„%1“ není skupina položek (1, 3, 9, A–I, K) !").arg(c);
            return std::nullopt;
        }
        // A repeated group is taken once, in the place where it first stood: "BAB" gives B, A.
        if (!s.contains(QString(c))) s << QString(c);
    }
    return s;
}

void NactiMaterial(db::Transaction& tr, const VyberMaterialu& v, MemTable& t)
{
    // The loop below reads select columns by the index of these fields, so both lists must keep
    // one order.
    static const MemFieldSpec pole[] = {{"TYP1", MemFieldType::String, 1},   {"CISLO", MemFieldType::String, 15},
                                        {"NAZEV", MemFieldType::String, 15}, {"POPIS", MemFieldType::String, 40},
                                        {"MJ", MemFieldType::String, 3},     {"CENA", MemFieldType::Currency, 0},
                                        {"STAT2", MemFieldType::String, 5},  {"INFOA", MemFieldType::String, 50},
                                        {"SKUP", MemFieldType::String, 1}};
    t.clearFields();
    t.addFields(pole);
    t.Open();
    // the groups are bound one parameter each, never spliced
    QStringList par;
    for (int i = 0; i < v.skupiny.size(); ++i) par << QStringLiteral(":S%1").arg(i);
    const QString seznam = par.join(QLatin1Char(','));
    // The subquery finds the item's highest chosen group, from the orders' lines or from the
    // bills' lines: an item used in A and C shows C. It yields null when the item is used in none
    // of them.
    const QString zdroj = v.podlePrikazu ? QStringLiteral("(select max(SKUP) from V047 where (CISLO = S010.CISLO) and (SKUP in (%1)))")
                                         : QStringLiteral("(select max(SKUP) from V023 where (POLNIZ = S010.CISLO) and (SKUP in (%1)))");
    QString sql = QStringLiteral("select TYP1, CISLO, NAZEV, POPIS, MJ, CENA, STAT2, INFOA, ") + zdroj.arg(seznam)
                  + QStringLiteral(" as SKUP from S010 where (TYP1 = :TYP1)");
    // A condition enters the statement only with its filter filled, and the binding below repeats
    // the same tests; the two must stay paired, or a parameter would be missing or left unbound.
    // Both sides are in capitals, which makes the match ignore case.
    if (!v.cislo.isEmpty()) sql += QStringLiteral(" and (upper(CISLO collate PXW_CSY) starting :CISLO)");
    if (!v.nazev.isEmpty()) sql += QStringLiteral(" and (upper(NAZEV collate PXW_CSY) starting :NAZEV)");
    if (!v.popis.isEmpty()) sql += QStringLiteral(" and (upper(POPIS collate PXW_CSY) containing :POPIS)");
    // The same subquery serves again as the filter that drops unused items, so the group
    // parameters occur twice in the text under the same names.
    sql += QStringLiteral(" and ") + zdroj.arg(seznam) + QStringLiteral(" is not null order by CISLO");
    db::Query q(tr, sql);
    for (int i = 0; i < v.skupiny.size(); ++i) q.ParamByName(QStringLiteral("S%1").arg(i)).setString(v.skupiny[i]);
    q.ParamByName(QStringLiteral("TYP1")).setString(v.polotovary ? QStringLiteral("2") : QStringLiteral("1"));
    if (!v.cislo.isEmpty()) q.ParamByName(QStringLiteral("CISLO")).setString(v.cislo.toUpper());
    if (!v.nazev.isEmpty()) q.ParamByName(QStringLiteral("NAZEV")).setString(v.nazev.toUpper());
    if (!v.popis.isEmpty()) q.ParamByName(QStringLiteral("POPIS")).setString(v.popis.toUpper());
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        t.Append();
        for (int i = 0; i < 9; ++i) {
            // The price stays a Currency value in the table, while the other columns are stored as
            // trimmed text.
            if (pole[i].type == MemFieldType::Currency) t.NastavPole(QLatin1String(pole[i].name), QVariant::fromValue(q.field(i).AsCurrency()));
            else t.NastavPole(QLatin1String(pole[i].name), q.field(i).AsString().trimmed());
        }
        t.Post();
    }
    t.First();
}

TVysledekUkonu ZapisInfoA(TProvadecUkonu& provadec, const QString& cislo, const QString& infoA)
{
    TUkonKnihy u;
    // The change text takes the first 50 characters as typed, while the column receives the
    // trimmed text.
    u.zmena = txtV("Oprava údaje INFOA = ") + infoA.left(50);
    u.popis = txtV("Materiál na výrobu");
    u.klice = cislo;
    u.rutina = QStringLiteral("TFormV12.DatA41");
    u.zprava = txtV("Opravu položky %1 se nepodařilo zapsat !").arg(cislo);
    u.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("update S010 set INFOA = :INFOA where CISLO = :CISLO"));
        // Text that is empty after trimming clears the column to null.
        vazText(q, "INFOA", infoA.trimmed(), 50);
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        q.ExecQuery();
    };
    return provadec.Proved(u, QStringLiteral("S010"), cislo);
}

} // namespace vyrobnipodklad
