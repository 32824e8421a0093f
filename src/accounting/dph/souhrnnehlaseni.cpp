/*
 * Builds the EU summary report from issued invoices and turns it into the DPHSHV filing.
 * NactiPlneni reads one item per invoice and VAT type; SestavHlaseni sums the items into the
 * in-memory table u074, which the remaining steps share. KontrolaHlaseni looks there for the first
 * row that cannot be filed, and ZapisDPHSHV writes the rows out. KontrolaObdobiSHV has to accept
 * the dates before that, because the writer takes them to lie in one month or one quarter of a
 * single year. NactiFakturyRadku queries the same range again to list the invoices behind a row.
 */
#include "accounting/dph/souhrnnehlaseni.h"
#include <QHash>
#include <QRegularExpression>
#include <map>
#include <tuple>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/text/rounding.h"

namespace dph {

namespace {

QString textSH(const char* t) { return QString::fromUtf8(t); }

// DIC holds the number without country code and blanks, DIC1 the number as the row's first invoice
// has it. Kc keeps the exact sum, Hodnota the whole crowns that are filed.
const MemFieldSpec kPoleU074[] = {
    {"Faktura", MemFieldType::LargeInt, 0}, {"KodZeme", MemFieldType::String, 2},
    {"DIC", MemFieldType::String, 20},      {"KodPlneni", MemFieldType::String, 1},
    {"PocetPlneni", MemFieldType::Integer, 0}, {"Hodnota", MemFieldType::LargeInt, 0},
    {"Strana", MemFieldType::Integer, 0},   {"Radek", MemFieldType::Integer, 0},
    {"Storno", MemFieldType::String, 1},    {"DIC1", MemFieldType::String, 20},
    {"Kc", MemFieldType::Currency, 0},      {"SumKcCelC", MemFieldType::Currency, 0},
    {"RozdilKc", MemFieldType::Currency, 0},
};

// The names double as column names of the query in NactiFakturyRadku, which copies field by field
// over this table: a field added here must also be selected there.
const MemFieldSpec kPoleDatHlas[] = {
    {"FAKTURA", MemFieldType::LargeInt, 0}, {"NAZEV", MemFieldType::String, 40},
    {"ZEME", MemFieldType::String, 32},     {"MISTO", MemFieldType::String, 30},
    {"DATVYST", MemFieldType::Date, 0},     {"DATDPH", MemFieldType::Date, 0},
    {"OBDOBIDPH", MemFieldType::Integer, 0}, {"FAKTCELK", MemFieldType::Currency, 0},
    {"MENA", MemFieldType::String, 3},      {"KURZ", MemFieldType::Currency, 0},
    {"KCCELC", MemFieldType::Currency, 0},  {"KCBD", MemFieldType::Currency, 0},
};

// Type 415 is read when the report goes by date; by VAT period the rows and the invoice list hold
// 410 and 815 alone.
QString typySH(bool podleData) { return podleData ? QStringLiteral("('410','415','815')") : QStringLiteral("('410','815')"); }

// Both ends of the range belong to it. The text starts with "and", so it must follow an existing
// condition, and its parameter names must match those vazObdobiSH binds.
QString podminkaSH(bool podleData)
{
    return podleData ? QStringLiteral(" and H023.DATDPH >= :D1 and H023.DATDPH <= :D2 and H023.DATVYST >= '1990-01-01'")
                     : QStringLiteral(" and H023.OBDOBIDPH >= :O1 and H023.OBDOBIDPH <= :O2");
}

// Sets just the two parameters podminkaSH wrote, so the statement must have been built with the
// same podleData as `o`.
void vazObdobiSH(db::Query& q, const ObdobiHlaseni& o)
{
    if (o.podleData) {
        q.ParamByName(QStringLiteral("D1")).setDate(o.od);
        q.ParamByName(QStringLiteral("D2")).setDate(o.do_);
    } else {
        q.ParamByName(QStringLiteral("O1")).setInteger(o.obdobi1);
        q.ParamByName(QStringLiteral("O2")).setInteger(o.obdobi2);
    }
}

// A VAT number as it is compared: without the blanks a user types into it.
QString bezMezerSH(QString s)
{
    // Blanks go from the middle too, so "DE 123 456 789" and "DE123456789" fall into one row of
    // the report; trimmed() then takes other white space off the ends.
    s.remove(QLatin1Char(' '));
    return s.trimmed();
}

// The forms of the member states' VAT numbers after their country code, as
// the tax portal describes them for the report.
const QHash<QString, QRegularExpression>& tvaryDIC()
{
    // Built once, on the first call. The codes are those used in VAT numbers, so Greece is EL and
    // not GR; with no CZ entry a domestic number is refused.
    static const QHash<QString, QRegularExpression> t = [] {
        const std::pair<const char*, const char*> p[] = {
            {"AT", "U\\d{8}"}, {"BE", "\\d{10}"}, {"BG", "\\d{9,10}"}, {"CY", "\\d{8}[A-Z]"}, {"DE", "\\d{9}"},
            {"DK", "\\d{8}"}, {"EE", "\\d{9}"}, {"EL", "\\d{9}"}, {"ES", "[A-Z0-9]\\d{7}[A-Z0-9]"},
            {"FI", "\\d{8}"}, {"FR", "[0-9A-HJ-NP-Z]{2}\\d{9}"}, {"HR", "\\d{11}"}, {"HU", "\\d{8}"},
            {"IE", "\\d{7}[A-Z]{1,2}|\\d[A-Z+*]\\d{5}[A-Z]"}, {"IT", "\\d{11}"}, {"LT", "\\d{9}|\\d{12}"},
            {"LU", "\\d{8}"}, {"LV", "\\d{11}"}, {"MT", "\\d{8}"}, {"NL", "\\d{9}B\\d{2}|[0-9A-Z+*]{10}\\d{2}"},
            {"PL", "\\d{10}"}, {"PT", "\\d{9}"}, {"RO", "\\d{2,10}"}, {"SE", "\\d{12}"}, {"SI", "\\d{8}"},
            {"SK", "\\d{10}"}, {"XI", "\\d{9}|\\d{12}|GD\\d{3}|HA\\d{3}"}};
        QHash<QString, QRegularExpression> h;
        // The group inside the anchors makes both hold for each alternative: for LT, a pattern
        // without it would accept a longer text that merely begins with nine digits.
        for (const auto& [kod, vzor] : p)
            h.insert(QLatin1String(kod), QRegularExpression(QStringLiteral("^(?:%1)$").arg(QLatin1String(vzor))));
        return h;
    }();
    return t;
}

// Decides by the count alone: filler rows carry a page and row number but no count, and both the
// check and the filing pass over them.
bool prazdnyRadekSH(const MemTable& t)
{
    return t.FieldByName(QStringLiteral("PocetPlneni")).AsInteger() <= 0;
}

// Fills the page from odRadku to its end: from row 6 it adds 15 rows. Adds none when odRadku is
// past RadkuNaStrane.
void pripojPrazdneSH(MemTable& t, int strana, int odRadku)
{
    for (int r = odRadku; r <= RadkuNaStrane; ++r) {
        t.Append();
        t.FieldByName(QStringLiteral("Strana")).setAsInteger(strana);
        t.FieldByName(QStringLiteral("Radek")).setAsInteger(r);
        t.Post();
    }
}

}   // namespace

// The table is closed before its fields are replaced and is not reopened here; the caller opens
// it.
void DefinujU074(MemTable& t)
{
    t.Close();
    t.clearFields();
    t.addFields(kPoleU074);
    const int h = t.fieldIndex(QStringLiteral("Hodnota"));
    MemFieldDef& d = t.fieldDef(h);
    d.displayFormat = QStringLiteral("#,##0");
    d.editFormat = QStringLiteral("0");
}

void DefinujDatHlas(MemTable& t)
{
    t.Close();
    t.clearFields();
    t.addFields(kPoleDatHlas);
}

// No type gives "1", though KontrolaHlaseni accepts that kind in a row typed by hand.
QString KodPlneni(const QString& typDPH)
{
    const QString t = typDPH.trimmed();
    if (t == QLatin1String("410")) return QStringLiteral("0");
    if (t == QLatin1String("415")) return QStringLiteral("3");
    if (t == QLatin1String("815")) return QStringLiteral("2");
    return {};
}

// Adding 0.49 before rounding lifts a started crown to the half: 100.01 becomes 100.50 and gives
// 101, 100.00 becomes 100.49 and stays 100. This needs an amount in whole hellers, as
// HodnotaPlneni gives it; 100.005 would become 100.495 and round down. A negative value moves
// toward zero first: -100.60 becomes -100.11 and gives -100.
Currency HodnotaHlaseni(Currency kc)
{
    return Zaokrouhli(0, kc + Currency::fromRaw(4900));
}

// The head's columns stand in max() because they are not in the group by, not to choose among
// values. The order by invoice is needed by NactiPlneni, which counts an invoice's types from
// neighbouring rows.
QString DotazHlaseni(bool podleData)
{
    return QStringLiteral("select H023.FAKTURA, H024.TYPDPH, sum(H024.KCBD) as KCBD, max(H023.FAKTCELK) as FAKTCELK, "
                          "max(H023.KURZ) as KURZ, max(H023.KOEFKURZU) as KOEFKURZU, max(H023.DIC) as DIC "
                          "from H024 join H023 on H023.FAKTURA = H024.FAKTURA "
                          "where H023.DATVYST is not null and H024.TYPDPH in ") +
           typySH(podleData) + podminkaSH(podleData) +
           QStringLiteral(" group by H023.FAKTURA, H024.TYPDPH order by H023.FAKTURA, H024.TYPDPH");
}

std::vector<PlneniHlaseni> NactiPlneni(db::Transaction& tr, const ObdobiHlaseni& o)
{
    std::vector<PlneniHlaseni> v;
    db::Query q(tr, DotazHlaseni(o.podleData));
    vazObdobiSH(q, o);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        PlneniHlaseni p;
        p.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        p.typDPH = q.FieldByName(QStringLiteral("TYPDPH")).AsString().trimmed();
        p.kcbd = q.FieldByName(QStringLiteral("KCBD")).AsCurrency();
        p.faktCelk = q.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
        p.kurz = q.FieldByName(QStringLiteral("KURZ")).AsCurrency();
        p.koefKurzu = q.FieldByName(QStringLiteral("KOEFKURZU")).AsCurrency();
        p.dic = q.FieldByName(QStringLiteral("DIC")).AsString();
        v.push_back(std::move(p));
    }
    q.Close();
    // An invoice of two reported types must not count its total in both.
    for (size_t i = 0; i < v.size();) {
        // The statement's order keeps an invoice's rows together, so j - i is its number of types:
        // an invoice with 410 and 815 gives two rows, each marked 2.
        size_t j = i;
        while (j < v.size() && v[j].faktura == v[i].faktura) ++j;
        for (size_t k = i; k < j; ++k) v[k].typuFaktury = int(j - i);
        i = j;
    }
    return v;
}

Currency HodnotaPlneni(const PlneniHlaseni& p)
{
    // For bases of 1000.00 a total of 1000.40 is used, while a total of 1001.00 or 999.00 gives
    // way to the bases.
    Currency castka = p.faktCelk;
    const Currency rozdil = p.faktCelk - p.kcbd;
    if (p.typuFaktury > 1 || rozdil >= Currency::fromInt(1) || rozdil <= Currency::fromInt(-1)) castka = p.kcbd;
    // Both raw values carry the same scale, which cancels out: 1000 at 6.20 per 100 units gives
    // 62.00. Without a positive unit the rate counts as for one, and the scale has to be divided
    // out explicitly.
    if (p.koefKurzu > Currency()) return Currency::mulDiv(castka, p.kurz.raw(), p.koefKurzu.raw(), rounding::Hellers);
    return Currency::mulDiv(castka, p.kurz.raw(), Currency::Scale, rounding::Hellers);
}

int SestavHlaseni(const std::vector<PlneniHlaseni>& plneni, MemTable& u074)
{
    // country, number, kind → the row's first invoice, whole VAT number, value and count
    struct Radek {
        int64_t faktura = 0;
        QString dic1;
        Currency kc;
        int pocet = 0;
    };
    // The map's order becomes the report's order, whatever the order of the invoices.
    std::map<std::tuple<QString, QString, QString>, Radek> radky;
    for (const PlneniHlaseni& p : plneni) {
        const QString dic = bezMezerSH(p.dic);
        // Invoices with no VAT number get an empty country and number, so those of one kind gather
        // in a single row, which KontrolaHlaseni later refuses. At most 15 characters are kept
        // after the country code.
        const auto klic = std::make_tuple(dic.left(2), dic.mid(2, 15), KodPlneni(p.typDPH));
        auto [it, novy] = radky.try_emplace(klic);
        // Later invoices add to the sum and the count but leave the first one's number and
        // spelling in place.
        if (novy) {
            it->second.faktura = p.faktura;
            it->second.dic1 = p.dic;
        }
        it->second.kc += HodnotaPlneni(p);
        ++it->second.pocet;
    }
    DefinujU074(u074);
    u074.Open();
    int n = 0;
    for (const auto& [klic, r] : radky) {
        u074.Append();
        u074.FieldByName(QStringLiteral("Faktura")).setAsInteger(r.faktura);
        u074.FieldByName(QStringLiteral("KodZeme")).setAsString(std::get<0>(klic));
        u074.FieldByName(QStringLiteral("DIC")).setAsString(std::get<1>(klic));
        u074.FieldByName(QStringLiteral("KodPlneni")).setAsString(std::get<2>(klic));
        u074.FieldByName(QStringLiteral("DIC1")).setAsString(r.dic1);
        u074.FieldByName(QStringLiteral("Kc")).setAsCurrency(r.kc);
        u074.FieldByName(QStringLiteral("PocetPlneni")).setAsInteger(r.pocet);
        // Rounded once from the row's sum, not per invoice: two of 100.40 give 200.80 and so 201,
        // where rounding each would give 202. The result is whole crowns, so the division loses
        // nothing.
        u074.FieldByName(QStringLiteral("Hodnota")).setAsInteger(HodnotaHlaseni(r.kc).raw() / Currency::Scale);
        // n counts from 0: n = 19 is page 1, row 20, and n = 20 is page 2, row 1.
        u074.FieldByName(QStringLiteral("Strana")).setAsInteger(n / RadkuNaStrane + 1);
        u074.FieldByName(QStringLiteral("Radek")).setAsInteger(n % RadkuNaStrane + 1);
        u074.Post();
        ++n;
    }
    // With 25 rows, page 2 is filled from row 6. With 5, page 1 is filled from row 6 and the loop
    // adds a blank page 2. With 0 or 20 no page is part full, and the loop alone adds the blank
    // pages up to two.
    int stran = std::max(2, (n + RadkuNaStrane - 1) / RadkuNaStrane);
    if (n % RadkuNaStrane != 0) pripojPrazdneSH(u074, n / RadkuNaStrane + 1, n % RadkuNaStrane + 1);
    for (int s = (n + RadkuNaStrane - 1) / RadkuNaStrane + 1; s <= stran; ++s) pripojPrazdneSH(u074, s, 1);
    u074.setIndexFieldNames(QStringLiteral("Strana;Radek"));
    u074.First();
    return stran;
}

int PrazdneHlaseni(MemTable& u074)
{
    // An empty list takes the same path, which leaves 40 rows holding just their page and row
    // numbers.
    return SestavHlaseni({}, u074);
}

Currency SoucetHlaseni(MemTable& u074)
{
    Currency s;
    // The loop moves the table's own cursor, so the current row is remembered and put back
    // afterwards.
    const int pozice = u074.RecNo();
    for (u074.First(); !u074.Eof(); u074.Next())
        s += Currency::fromInt(u074.FieldByName(QStringLiteral("Hodnota")).AsInt64());
    if (pozice > 0) u074.setRecNo(pozice);
    return s;
}

bool PlatneDICEU(const QString& kodZeme, const QString& cislo)
{
    // Tests the form only, not check digits. The country code must be in upper case; an unknown or
    // empty one gives false.
    const auto it = tvaryDIC().constFind(kodZeme);
    return it != tvaryDIC().constEnd() && it->match(cislo).hasMatch();
}

QString KontrolaHlaseni(MemTable& u074)
{
    QString chyba;
    const int pozice = u074.RecNo();
    // Stops at the first message, so the user is told of the earliest such row in the table's
    // order.
    for (u074.First(); !u074.Eof() && chyba.isEmpty(); u074.Next()) {
        if (prazdnyRadekSH(u074)) continue;
        const QString misto = textSH("Souhrnné hlášení, strana %1, řádek %2")
                                  .arg(u074.FieldByName(QStringLiteral("Strana")).AsInteger())
                                  .arg(u074.FieldByName(QStringLiteral("Radek")).AsInteger());
        const QString zeme = u074.TextPole(QStringLiteral("KodZeme")).trimmed();
        const QString dic = u074.TextPole(QStringLiteral("DIC")).trimmed();
        const QString kod = u074.TextPole(QStringLiteral("KodPlneni")).trimmed();
        const int64_t faktura = u074.FieldByName(QStringLiteral("Faktura")).AsInt64();
        // A row marked as storno is spared the checks of form and kind below, but not the one for
        // an invoice without a buyer number.
        const bool storno = !u074.TextPole(QStringLiteral("Storno")).trimmed().isEmpty();
        // A row built from invoices is named by its invoice, where the number can be filled in.
        // With Faktura 0 the row goes on to the form check, which refuses an empty number and
        // names page and row instead.
        if (zeme.isEmpty() && dic.isEmpty() && faktura != 0)
            chyba = textSH("Faktura %1 nemá DIČ odběratele - doplňte ho do faktury !").arg(faktura);
        else if (!storno && !PlatneDICEU(zeme, dic))
            chyba = misto + textSH(": DIČ %1%2 není platné DIČ jiného členského státu EU !").arg(zeme, dic);
        else if (!storno && !QStringList{"0", "1", "2", "3"}.contains(kod))
            chyba = misto + textSH(": chybí kód plnění (0, 1, 2 nebo 3) !");
    }
    if (pozice > 0) u074.setRecNo(pozice);
    return chyba;
}

// (month - 1) / 3 gives 0 for January to March and 1 for April to June, so 1 January to 31 March
// passes and 1 March to 30 April is refused.
QString KontrolaObdobiSHV(const QDate& od, const QDate& do_)
{
    // the report is of one month or one calendar quarter
    if (!od.isValid() || !do_.isValid() || do_ < od || od.year() != do_.year() ||
        (od.month() != do_.month() && (od.month() - 1) / 3 != (do_.month() - 1) / 3))
        return textSH("Souhrnné hlášení se podává za jeden měsíc nebo jedno kalendářní čtvrtletí - opravte datum DPH !");
    return {};
}

pisemnost::Obalka ObalkaSHV()
{
    return {QStringLiteral("DPHSHV"), QStringLiteral("01.01"), pisemnost::NazevSW(), pisemnost::VerzeSW()};
}

QString NazevSouboruSHV(const QDate& od, const QDate& do_)
{
    // MM must stay in upper case: Qt's date formats do not read mm as the month.
    return QStringLiteral("DPHSHV_") + od.toString(QStringLiteral("yyyyMM")) + QLatin1Char('-') +
           do_.toString(QStringLiteral("yyyyMM")) + QStringLiteral(".XML");
}

// Both table pointers in `z` must be set, as they are dereferenced without a test. The cursor of
// u074 is moved and ends on the first row.
pisemnost::Pisemnost ZapisDPHSHV(const ZdrojHlaseni& z)
{
    const MemTable& u = *z.u004;
    const QDate od = u.FieldByName(QStringLiteral("DatDPH1")).AsDate();
    const QDate do_ = u.FieldByName(QStringLiteral("DatDPH2")).AsDate();
    pisemnost::Pisemnost p(ObalkaSHV());
    p.veta(QStringLiteral("VetaD"));
    p.kod(QStringLiteral("k_uladis"), QStringLiteral("DPH"));
    p.kod(QStringLiteral("dokument"), QStringLiteral("SHV"));
    p.kod(QStringLiteral("shvies_forma"), z.nasledne ? QStringLiteral("N") : QStringLiteral("R"));
    // (month + 2) / 3 gives 1 for January to March and 4 for October to December. Months are
    // compared without their years, which holds once KontrolaObdobiSHV has accepted the dates.
    if (od.month() == do_.month()) p.kod(QStringLiteral("mesic"), QString::number(od.month()));
    else p.kod(QStringLiteral("ctvrt"), QString::number((od.month() + 2) / 3));
    // the year of the dates reported, which a range typed on the tab may set apart from the return's
    p.kod(QStringLiteral("rok"), QString::number(od.year()));
    p.kod(QStringLiteral("d_poddp"), pisemnost::Datum(z.dnes));
    p.zavri();
    ZapisVetuP(p, u, z.firma, DruhVetyP::SHV);
    MemTable& t = *z.u074;
    for (t.First(); !t.Eof(); t.Next()) {
        // Skipped rows leave gaps in the numbering: the page and row written are the table's own,
        // so they match those KontrolaHlaseni names.
        if (prazdnyRadekSH(t)) continue;
        QList<std::pair<QString, QString>> a;
        a.append({QStringLiteral("por_c_stran"), QString::number(t.FieldByName(QStringLiteral("Strana")).AsInteger())});
        a.append({QStringLiteral("c_rad"), QString::number(t.FieldByName(QStringLiteral("Radek")).AsInteger())});
        // Without the mark the attribute is left out, not written empty.
        if (!t.TextPole(QStringLiteral("Storno")).trimmed().isEmpty()) a.append({QStringLiteral("k_storno"), QStringLiteral("A")});
        a.append({QStringLiteral("k_stat"), pisemnost::Pisemnost::Unik(t.TextPole(QStringLiteral("KodZeme")).trimmed())});
        a.append({QStringLiteral("c_vat"), pisemnost::Pisemnost::Unik(t.TextPole(QStringLiteral("DIC")).trimmed())});
        a.append({QStringLiteral("k_pln_eu"), pisemnost::Pisemnost::Unik(t.TextPole(QStringLiteral("KodPlneni")).trimmed())});
        a.append({QStringLiteral("pln_pocet"), QString::number(t.FieldByName(QStringLiteral("PocetPlneni")).AsInteger())});
        a.append({QStringLiteral("pln_hodnota"),
                  pisemnost::Castka(Currency::fromInt(t.FieldByName(QStringLiteral("Hodnota")).AsInt64()))});
        p.vetaNaRadku(QStringLiteral("VetaR"), a);
    }
    t.First();
    p.dokonci();
    return p;
}

// `dic1` must be the number as the invoice has it, from DIC1 and not DIC, since the statement
// compares for equality. The kind of supply is no condition: a buyer with rows of two kinds gets
// the same invoices for both, with KCBD summed over the reported types.
void NactiFakturyRadku(db::Transaction& tr, const ObdobiHlaseni& o, const QString& dic1, MemTable& datHlas)
{
    DefinujDatHlas(datHlas);
    datHlas.Open();
    db::Query q(tr, QStringLiteral("select H023.FAKTURA, max(H023.NAZEV) as NAZEV, max(H023.ZEME) as ZEME, "
                                   "max(H023.MISTO) as MISTO, max(H023.DATVYST) as DATVYST, max(H023.DATDPH) as DATDPH, "
                                   "max(H023.OBDOBIDPH) as OBDOBIDPH, max(H023.FAKTCELK) as FAKTCELK, "
                                   "max(H023.MENA) as MENA, max(H023.KURZ) as KURZ, max(H023.KCCELC) as KCCELC, "
                                   "sum(H024.KCBD) as KCBD from H024 join H023 on H023.FAKTURA = H024.FAKTURA "
                                   "where H024.TYPDPH in ") +
                    typySH(o.podleData) + podminkaSH(o.podleData) +
                    QStringLiteral(" and H023.DIC = :DIC1 group by H023.FAKTURA"));
    vazObdobiSH(q, o);
    q.ParamByName(QStringLiteral("DIC1")).setString(dic1);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        datHlas.Append();
        for (const MemFieldSpec& s : kPoleDatHlas)
            datHlas.FieldByName(QLatin1String(s.name)).setValue(q.FieldByName(QLatin1String(s.name)).AsVariant());
        datHlas.Post();
    }
    q.Close();
    datHlas.First();
}

} // namespace dph
