// The item picker's query: every typed text goes in as a bound value, and a
// warehouse list from the settings only as the whole numbers it holds, so that
// a name such as O'NEIL finds its rows and a stray character in a setting
// cannot change the statement.
#include "documents/obchod/vyberpolozek.h"
#include "documents/obchod/sluzbyskladu.h"
#include <utility>
#include <vector>
#include "platform/currency.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"

namespace obchod {

namespace {

// Lengths of the item columns searched: a longer text can match nothing.
constexpr int kDelkaCisla = 15, kDelkaNazvu = 15, kDelkaPopisu = 40, kDelkaCarKodu = 15;

// Takes off one star only: "**A" becomes "*A".
QString bezHvezdicky(const QString& s)
{
    return s.startsWith(QLatin1Char('*')) ? s.mid(1) : s;
}

// Tells the item catalogue (S010 alone) from stock cards (S011 joined to S010). The select, the
// warehouse conditions and the sort positions all follow this one test and have to stay in
// agreement.
bool jeKatalog(int druh)
{
    return druh != SkladoveKarty;
}

// The statement ends in an open "where" or "and", so a condition must follow it. The leading
// columns keep their order because razeni sorts by column position; a new column belongs after
// them.
QString selectKatalogu(const ZadaniVyberu& z)
{
    QString s = QStringLiteral("select A.CISLO,A.NAZEV,A.POPIS,A.MJ,"
                               "CENA,PCENA,PCENAD,A.SK,DRUH,TYP1,TYP2,TYPD,TYPDPH,");
    if (z.druh == TextovePolozky)
        s += QStringLiteral("       KATSLEV,STAT1,VAHA,OBJEM,POZNAMKA2,CARKOD,A.Stred,A.Anal,A.Vykon,Oznaceni,JK,Info8,Poznamka1,"
                            "       KoefMJ, BalMJ, KoefAltMJ, AltMJ, KodPP, S.Sklady");
    else
        s += QStringLiteral("       KATSLEV,STAT1,VAHA,OBJEM,UCETPOL,A.DP,CARKOD,A.Stred,A.Anal,A.Vykon,Oznaceni,JK,Info8,Poznamka1,"
                            "       Poznamka2, KoefMJ, BalMJ, KoefAltMJ, AltMJ, KodPP, S.Sklady");
    // The left join keeps items whose SK has no row in SC01; their Sklady is then null.
    s += QStringLiteral("  from S010 A left join SC01 S on S.SK = A.SK");
    // Only this branch names :DRUHF, and SestavDotazVyberu binds it under the same test; change
    // the two together.
    if (z.druh == FakturPolozky) s += QStringLiteral(" where (A.DRUH=:DRUHF) and");
    else if (z.druh == TextovePolozky) s += QStringLiteral(" where (A.DRUH='7') and");
    else s += QStringLiteral(" where");
    return s;
}

// The price columns a stock card may add: average and last purchase prices.
QString cenoveSloupce(const QString& tab)
{
    static const char* const kSloupce[4] = {
        // the card's average price, the last one while it has no stock
        "       case when B.ZUST <> 0 then B.CENA else B.PoslPrumC end as Cena1,",
        // the card keeps no incidental costs of its own: the same average
        "       case when B.ZUST <> 0 then B.CENA else B.PoslPrumC end as Cena2,",
        "       coalesce((select first 1 C.CENA from S022 C where C.SKLAD = B.SKLAD and C.CISLO = B.CISLO"
        " and C.TYPDP = 'NA' order by C.DATUM desc, C.DOKLAD desc, C.RADEK desc), B.CENA) as Cena3,",
        "       coalesce((select first 1 case when C.MNOZ <> 0 then (coalesce(C.KC,0) + coalesce(C.PORIZNAK,0)) / C.MNOZ"
        " else C.CENA end from S022 C where C.SKLAD = B.SKLAD and C.CISLO = B.CISLO"
        " and C.TYPDP = 'NA' order by C.DATUM desc, C.DOKLAD desc, C.RADEK desc), B.CENA) as Cena4,"};
    // The character at position n switches the column Cena(n+1): "0101" adds Cena2 and Cena4. A
    // shorter text leaves the remaining columns out.
    const QString f = CenoveSloupce(tab);
    QString s;
    for (int n = 0; n < 4 && n < f.size(); ++n)
        if (f.at(n) == QLatin1Char('1')) s += QLatin1String(kSloupce[n]);
    return s;
}

// With TS001.Sync the number, names, unit and prices are read from the item, otherwise from the
// card itself. Search conditions on price and words make the same choice, so that they test the
// values the list shows.
QString selectKaret(const ZadaniVyberu& z)
{
    QString s = TS001.Sync
        ? QStringLiteral("select B.Sklad, A.Cislo, A.Nazev, A.Popis, A.MJ, B.Zust, B.ZustSkut, A.Cena, A.PCena, A.PCenaD,")
        : QStringLiteral("select B.Sklad, B.Cislo, B.Nazev, B.Popis, B.MJ, B.Zust, B.ZustSkut, B.Cena, B.PCena, B.PCenaD,");
    s += QStringLiteral("       B.KZust, B.PNZust, B.PoslPrumC, B.MnozRez, B.Min_1, B.Max_1,");
    s += cenoveSloupce(z.tab);
    // A card with no DATPOH counts as last moved 1000 days ago, so its BezPohybu is 1000 and not
    // null. The join to S010 is an inner one: a card whose number has no item there is not listed.
    s += QStringLiteral("       A.CarKod, A.Oznaceni, A.JK, A.Info8, A.Druh, A.Poznamka1, A.Poznamka2, A.Vaha, A.KoefMJ, "
                        "A.BalMJ, A.KoefAltMJ, A.AltMJ, A.KodPP,"
                        "       (CURRENT_DATE - CAST(COALESCE(CAST(DATPOH AS TIMESTAMP),CAST((CURRENT_TIMESTAMP-1000) AS TIMESTAMP)) AS DATE)) "
                        "as BezPohybu, S.Sklady"
                        "  from S011 B join S010 A on A.Cislo = B.Cislo"
                        "         left join SC01 S on S.SK = A.SK"
                        " where ");
    return s;
}

// The condition of the search kind; false when the typed text can match nothing.
bool podminkaHledani(const ZadaniVyberu& z, DotazVyberu& d)
{
    // Typed text is upper-cased here and the column in the statement, under the Czech collation,
    // so letter case does not matter in a search.
    const QString cislo = z.cislo.trimmed().toUpper();
    switch (z.hledani) {
    case HledNazev: {
        // A leading star changes the search from the start of the name to anywhere in it: "*NEIL"
        // finds O'NEIL, "NEIL" does not.
        const bool obsahuje = z.nazev.startsWith(QLatin1Char('*'));
        const QString n = bezHvezdicky(z.nazev).toUpper();
        // The length is measured without the star, so a full name of 15 characters can still
        // follow it.
        if (n.size() > kDelkaNazvu) return false;
        d.parametry[QStringLiteral("NAZEV")] = n;
        // CONTAINING is never true for a null name, so a star alone needs the added conditions to
        // list the items without a name as well.
        if (obsahuje)
            d.sql += QStringLiteral(" ((UPPER(A.NAZEV COLLATE PXW_CSY) CONTAINING :NAZEV)")
                     + (n.isEmpty() ? QStringLiteral("or (A.Nazev = '') or (A.Nazev is null)") : QString())
                     + QStringLiteral(")");
        else
            d.sql += QStringLiteral(" (UPPER(A.NAZEV COLLATE PXW_CSY) STARTING WITH :NAZEV)");
        return true;
    }
    case HledPopis: {
        // A description is searched anywhere in the text with or without the star, which is only
        // taken off.
        const QString p = bezHvezdicky(z.popis).toUpper();
        if (p.size() > kDelkaPopisu) return false;
        d.parametry[QStringLiteral("POPIS")] = p;
        d.sql += QStringLiteral(" ((UPPER(A.POPIS COLLATE PXW_CSY) CONTAINING :POPIS)")
                 + (p.isEmpty() ? QStringLiteral("or (A.Popis = '') or (A.Popis is null)") : QString())
                 + QStringLiteral(")");
        return true;
    }
    case HledCena: {
        // "1 250,50" is read as 1250.50 and has to equal the price exactly. Text that is no amount
        // ends the search as one that matches nothing.
        QString t = z.cena.trimmed();
        t.replace(QLatin1Char(' '), QString());
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        const std::optional<Currency> c = Currency::parse(t);
        if (!c) return false;
        d.parametry[QStringLiteral("CENA")] = QVariant::fromValue(*c);
        // The price compared is the one selectKaret shows: the card's own, unless TS001.Sync takes
        // it from the item.
        d.sql += z.druh == SkladoveKarty && !TS001.Sync ? QStringLiteral(" (B.PCENAD=:CENA)") : QStringLiteral(" (A.PCENAD=:CENA)");
        return true;
    }
    case HledCarKod: {
        const QString k = z.carKod.trimmed().toUpper();
        // The code may be a bar code or an item number, so it is refused only when it is too long
        // for both columns.
        if (k.size() > kDelkaCarKodu && k.size() > kDelkaCisla) return false;
        d.parametry[QStringLiteral("CARKOD")] = k.left(kDelkaCarKodu);
        d.sql += QStringLiteral(" ((UPPER(A.CARKOD COLLATE PXW_CSY) = :CARKOD) or"
                                "  (UPPER(A.CISLO COLLATE PXW_CSY) = :CARKOD))");
        return true;
    }
    case HledPresne:
        if (cislo.size() > kDelkaCisla) return false;
        d.parametry[QStringLiteral("CISLO")] = cislo;
        d.sql += QStringLiteral(" (UPPER(A.CISLO COLLATE PXW_CSY) = :CISLO)");
        return true;
    case HledSlova: {
        // Without words the brackets below would stay empty and the statement would not be valid
        // SQL.
        if (z.slova.isEmpty()) return false;
        // The description of the rows listed: the card's own unless names are kept in step with the items.
        const QString popis = z.druh == SkladoveKarty && !TS001.Sync ? QStringLiteral("B.Popis") : QStringLiteral("A.Popis");
        QStringList c;
        // Each word gets a parameter of its own, SLOVO1, SLOVO2 and so on. The conditions are
        // joined by "or", so one word found in the description is enough.
        for (int i = 0; i < z.slova.size(); ++i) {
            const QString jmeno = QStringLiteral("SLOVO%1").arg(i + 1);
            d.parametry[jmeno] = z.slova.at(i).toUpper().left(kDelkaPopisu);
            c << QStringLiteral("(upper(") + popis + QStringLiteral(" collate PXW_CSY) containing :") + jmeno + QStringLiteral(")");
        }
        d.sql += QStringLiteral("       (") + c.join(QStringLiteral("    or  ")) + QStringLiteral("       )");
        return true;
    }
    // The remaining kinds search by the start of the number. An empty number is the start of every
    // number and so leaves nothing out.
    default:
        if (cislo.size() > kDelkaCisla) return false;
        d.parametry[QStringLiteral("CISLO")] = cislo;
        d.sql += QStringLiteral(" (UPPER(A.CISLO COLLATE PXW_CSY) STARTING WITH :CISLO)");
        return true;
    }
}

// Adds up to three warehouse limits: the chosen warehouse or list, the local warehouses and the
// order warehouses. They are joined by AND, so a card must satisfy each one that is present. Every
// piece begins with AND, so the search condition has to stand in the statement already.
void podminkySkladu(const ZadaniVyberu& z, DotazVyberu& d)
{
    const bool maSklad = z.sklad.isValid() && !z.sklad.isNull();
    // An exact search heeds the given warehouse whatever TS002.VyberSklad says and skips the
    // chosen list; the local and order limits below still apply.
    if (z.hledani == HledPresne) {
        if (maSklad) {
            d.sql += QStringLiteral(" AND B.SKLAD=:SKLAD");
            d.parametry[QStringLiteral("SKLAD")] = z.sklad.toInt();
        }
    } else if (TS002.VyberSklad == 0 && maSklad) {
        d.sql += QStringLiteral(" AND B.SKLAD=:SKLAD");
        d.parametry[QStringLiteral("SKLAD")] = z.sklad.toInt();
    } else if (TS002.VyberSklad == 1) {
        const QString s = SeznamSkladu(TS002.SeznamSkladu);
        // An empty list adds no limit, because "IN ()" is not valid SQL. The text can go straight
        // into the statement since SeznamSkladu builds it from integers.
        if (!s.isEmpty()) d.sql += QStringLiteral(" AND B.SKLAD IN (") + s + QStringLiteral(")");
    }
    QString mistni;
    // With VzdalSklad set, S011_Mistni picks the source of the list, and a value other than 1 or 2
    // means no local limit. With VzdalSklad at 0 the list in MistniSklady applies.
    if (TS001.VzdalSklad != 0) {
        if (TS001.S011_Mistni == 1) mistni = SeznamSkladu(TS001.MistniSklady);
        else if (TS001.S011_Mistni == 2) mistni = SeznamSkladu(TS002.SeznamSkladu2);
    } else {
        mistni = SeznamSkladu(TS001.MistniSklady);
    }
    if (!mistni.isEmpty()) d.sql += QStringLiteral(" AND B.SKLAD IN (") + mistni + QStringLiteral(")");
    QString obj = SeznamSkladu(TS001.ObjPSklady);
    if (!obj.isEmpty()) {
        // Warehouse 10 is added only to a list that already limits something; with an empty
        // ObjPSklady there is no limit to widen.
        if (z.tab == QLatin1String("S042") && TS001.ObjPVnitro == 9 && z.navratka) obj += QStringLiteral(",10");
        d.sql += QStringLiteral(" and B.SKLAD in (") + obj + QStringLiteral(")");
    }
}

void razeni(const ZadaniVyberu& z, DotazVyberu& d)
{
    int t = z.trideni;
    // For these items the settings decide the sort by the kind of search, and the sort asked for
    // in `z` is dropped. A typed name "FV" brings stock items under the same rule.
    if (z.druh == FakturPolozky || z.druh == TextovePolozky
        || (z.druh == SkladPolozky && z.nazev.trimmed().toUpper() == QLatin1String("FV"))) {
        if (z.hledani == HledNazev) t = TS001.TridFPolNaz;
        else if (z.hledani == HledPopis) t = TS001.TridFPolPop;
        else t = TS001.TridFPolCis;
    }
    // Hands back the sort really used, which may differ from the one in `z`.
    d.trideni = t;
    d.sql += QStringLiteral(" ORDER BY ");
    // The numbers are column positions in the select. Sort 1 is "2,3" in the catalogue, name and
    // description, but "3,4" for cards, whose select begins with the warehouse.
    if (jeKatalog(z.druh)) {
        d.sql += t == 1 ? QStringLiteral("2,3") : t == 2 ? QStringLiteral("3") : t == 3 ? QStringLiteral("6") : QStringLiteral("1");
    } else {
        // The warehouse sorts first with TridSklad 1 and last with 2; otherwise it takes no part.
        // Sort 1 with TridSklad 2 gives "3,4,1".
        if (TS001.TridSklad == 1) d.sql += QStringLiteral("1,");
        d.sql += t == 1 ? QStringLiteral("3,4") : t == 2 ? QStringLiteral("4") : t == 3 ? QStringLiteral("7") : QStringLiteral("2");
        if (TS001.TridSklad == 2) d.sql += QStringLiteral(",1");
    }
}

} // namespace

QString DruhFakturPolozek(const QString& tab)
{
    if (tab == QLatin1String("H022")) return QStringLiteral("5");
    if (tab == QLatin1String("H026")) return QStringLiteral("6");
    return QStringLiteral("9");
}

// The result is a row of four switches read by cenoveSloupce; a table not named here gets "0000",
// which adds no price column.
QString CenoveSloupce(const QString& tab)
{
    if (tab == QLatin1String("S042")) return TS001.PObjCeny;
    if (tab == QLatin1String("S044")) return TS001.VObjCeny;
    if (tab == QLatin1String("S046")) return TS001.CNabCeny;
    if (tab == QLatin1String("S048")) return TS001.CPopCeny;
    return QStringLiteral("0000");
}

QString SeznamSkladu(const QString& seznam)
{
    // Each comma part on its own: a part that is no warehouse drops out alone.
    QStringList cisla;
    const auto& rozeber = obchod::SluzbySkladu().seznamSkladu;
    // Without the stock module's service the result is empty, which podminkySkladu treats as no
    // limit.
    if (!rozeber) return {};
    for (const QString& cast : seznam.split(QLatin1Char(','), Qt::SkipEmptyParts))
        for (const int n : rozeber(cast).value_or(QList<int>{}))
            if (!cisla.contains(QString::number(n))) cisla << QString::number(n);
    return cisla.join(QLatin1Char(','));
}

// The order of the steps is fixed: the select ends in an open condition, the search condition
// completes it, the later conditions begin with "and", and the sort closes the statement.
DotazVyberu SestavDotazVyberu(const ZadaniVyberu& z)
{
    DotazVyberu d;
    d.trideni = z.trideni;
    d.sql = jeKatalog(z.druh) ? selectKatalogu(z) : selectKaret(z);
    if (z.druh == FakturPolozky) d.parametry[QStringLiteral("DRUHF")] = DruhFakturPolozek(z.tab);
    if (!podminkaHledani(z, d)) {
        // The statement is unfinished at this point and must not be run; the caller has to look at
        // `prazdny` first.
        d.prazdny = true;
        return d;
    }
    if (!jeKatalog(z.druh)) podminkySkladu(z, d);
    // A null KoefMJ counts as 0 and passes; only items with a negative one are left out.
    d.sql += QStringLiteral("   and (coalesce(A.KoefMJ,0) >= 0)");
    razeni(z, d);
    return d;
}

// Gives the text as typed, with any leading star. A search by words has no case of its own and
// gives the number.
QString HledanyText(const ZadaniVyberu& z)
{
    switch (z.hledani) {
    case HledNazev: return z.nazev;
    case HledPopis: return z.popis;
    case HledCena: return z.cena;
    case HledCarKod: return z.carKod;
    default: return z.cislo;
    }
}

// Runs the statement as it stands without looking at `prazdny`, so the caller must have tested
// that. The columns of `cil` are set up from the query before the rows are copied.
void NactiPolozky(db::Transaction& tr, const DotazVyberu& d, MemTable& cil)
{
    db::Query q(tr, d.sql);
    // Each bound value must have its parameter in the statement, which is why SestavDotazVyberu
    // adds only those its text names.
    for (auto it = d.parametry.cbegin(); it != d.parametry.cend(); ++it) q.ParamByName(it.key()).setValue(it.value());
    q.ExecQuery();
    // The picker may list every item: each column's place is found once, not per row.
    KopirujFieldDefs(cil, q);
    // Pairs of a column's place in `cil` and in the query; a column the query does not have is
    // left out.
    std::vector<std::pair<int, int>> sloupce;
    for (int i = 0; i < cil.fieldCount(); ++i) {
        const int z = q.fieldIndex(cil.fieldDef(i).name);
        if (z >= 0) sloupce.emplace_back(i, z);
    }
    cil.Open();
    // The grid hears of the rows once, when they are all there; a filter of an
    // earlier list does not hide any of them.
    cil.clearFilter();
    cil.DisableControls();
    // Its destructor runs on a normal end and on an exception alike. A row left half written is
    // cancelled before the move to the first row, and the controls come back on last, so the grid
    // is not left disabled.
    struct Ukaz {
        MemTable& t;
        ~Ukaz()
        {
            if (t.state() != MemTable::State::Browse) t.Cancel();
            t.First();
            t.EnableControls();
        }
    } ukaz{cil};
    for (; !q.Eof(); q.Next()) {
        cil.Append();
        for (const auto& [i, z] : sloupce) {
            const db::Field f = q.field(z);
            // A null is not written, so the field keeps the state Append gave it.
            if (!f.isNull()) cil.field(i).setValue(f.AsVariant());
        }
        cil.Post();
    }
    q.Close();
}

QString DruhPolozky(db::Transaction& tr, const QString& cislo)
{
    const QString c = cislo.trimmed().toUpper();
    // A blank number, or one longer than the column, cannot be found, so no query is run; the
    // answer is empty, just as for an unknown item.
    if (c.isEmpty() || c.size() > kDelkaCisla) return {};
    db::Query q(tr, QStringLiteral("select Druh from S010"
                                   " where Cislo = :Cislo"));
    q.ParamByName(QStringLiteral("Cislo")).setString(c);
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString().trimmed();
}

// Picks the words of `text` that SC05 holds, in upper case, in the order typed and without
// repeats. One query serves all of them and is closed after each word before it takes the next.
QStringList KlicovaSlova(db::Transaction& tr, const QString& text)
{
    QStringList slova;
    db::Query q(tr, QStringLiteral("select NAZEV from SC05 where NAZEV = :NAZEV"));
    for (const QString& s : text.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (s.size() > 15 || slova.contains(s)) continue;
        q.ParamByName(QStringLiteral("NAZEV")).setString(s);
        q.ExecQuery();
        if (!q.Eof()) slova << s;
        q.Close();
    }
    return slova;
}

// A row passes when its actual stock is not zero, when it moved less than `dnu` days ago, or when
// its kind is 9. A column the table lacks skips its test, so a table with none of the three passes
// nothing.
bool ProjdeFiltremSkladu(const MemTable& t, int dnu)
{
    if (t.hasField(QStringLiteral("ZUSTSKUT")) && t.FieldByName(QStringLiteral("ZUSTSKUT")).AsCurrency() != Currency())
        return true;
    if (t.hasField(QStringLiteral("BEZPOHYBU"))) {
        const MemField f = t.FieldByName(QStringLiteral("BEZPOHYBU"));
        // The limit itself does not pass: with `dnu` 30, a card 29 days without movement stays and
        // one with 30 does not. A card with no date counts as 1000 days.
        if (!f.isNull() && f.AsInt64() < dnu) return true;
    }
    return t.hasField(QStringLiteral("DRUH")) && t.FieldByName(QStringLiteral("DRUH")).AsString().trimmed() == QLatin1String("9");
}

QString TextBunkyVyberu(const QString& pole, const QVariant& hodnota, const QString& text)
{
    if (pole.compare(QLatin1String("MNOZREZ"), Qt::CaseInsensitive) != 0) return text;
    if (!hodnota.isValid() || hodnota.isNull()) return {};
    if (hodnota.metaType() == QMetaType::fromType<Currency>()) return hodnota.value<Currency>() == Currency() ? QString() : text;
    return hodnota.toDouble() == 0 ? QString() : text;
}

// A value outside 1 to 3 means by number, the same fallback as in razeni and PoleTrideni; a new
// sort has to be added to all three.
QString PopisTrideni(int trideni)
{
    switch (trideni) {
    case 1: return QStringLiteral("Podle názvu, popisu");
    case 2: return QStringLiteral("Podle popisu");
    case 3: return QStringLiteral("Podle ceny");
    default: return QStringLiteral("Podle čísla");
    }
}

QString PoleTrideni(int trideni)
{
    switch (trideni) {
    case 1: return QStringLiteral("NAZEV");
    case 2: return QStringLiteral("POPIS");
    case 3: return QStringLiteral("PCENAD");
    default: return QStringLiteral("CISLO");
    }
}

} // namespace obchod
