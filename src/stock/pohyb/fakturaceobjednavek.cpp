/*
 * Turns customer orders into the head and lines of an invoice or stock issue. The typed order
 * numbers are cleaned and sorted, the first one found gives the head, a query picks the orders
 * that can be issued, and the open lines of each are read and converted to invoice lines one at a
 * time. The database is only read, in the caller's transaction, and results go into memory tables
 * the caller owns. The condition for an open line is one shared text, so the choice of orders and
 * the reading of their lines agree; it relies on the aliases B for S042 and C for S010.
 */
#include "stock/pohyb/fakturaceobjednavek.h"
#include <algorithm>
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace stock::pohyb {

// The invoicing fill's own helpers (a named namespace: the build joins files).
namespace fakturaceobj_p {

// Values are compared and copied trimmed throughout the fill, so a field of spaces counts as
// empty.
QString text(const MemTable& t, const char* pole) { return t.TextPole(QLatin1String(pole)).trimmed(); }

Currency castka(const MemTable& t, const char* pole) { return t.CastkaPole(QLatin1String(pole)); }

void nastav(MemTable& t, const char* pole, const QVariant& h) { t.NastavPole(QLatin1String(pole), h); }

void nastavKc(MemTable& t, const char* pole, Currency c) { nastav(t, pole, QVariant::fromValue(c)); }

// The open-line condition every query of the fill writes the same way.
const char* const kOtevreny = "   and (((coalesce(C.PokrObj,0) <> 1) and (B.MnozObj > 0) and (B.MnozObj > B.MnozDod)) or"
                              "        ((coalesce(C.PokrObj,0) <> 1) and (B.MnozObj < 0) and (B.MnozObj < B.MnozDod)) or"
                              "        ((coalesce(C.PokrObj,0) = 1) and (B.MnozDod = 0)))";

// Every non-null field of `z` into the same-named field of `c`.
void kopirujNenulove(MemTable& c, const MemTable& z, const QStringList& krome = {})
{
    // The loop goes by the target's fields: a field the source lacks or has null leaves the
    // target's value standing. The callers therefore copy first and set their own values
    // afterwards.
    for (int i = 0; i < c.fieldCount(); ++i) {
        const QString n = c.fieldDef(i).name;
        if (krome.contains(n)) continue;
        const int j = z.fieldIndex(n);
        if (j < 0 || z.field(j).isNull()) continue;
        c.field(i).setValue(z.field(j).AsVariant());
    }
}

} // namespace fakturaceobj_p

namespace fo = fakturaceobj_p;

// Texts that are not positive whole numbers and repeats are dropped: "12", " 5", "x", "12" give 5
// and 12. The order matters, because NactiHlavuFakturace takes the head from the first number it
// finds.
QList<int64_t> CislaObjednavek(const QStringList& seznObj, int64_t cisFaObj)
{
    QList<int64_t> c;
    for (const QString& s : seznObj) {
        bool ok = false;
        const qlonglong n = s.trimmed().toLongLong(&ok);
        if (ok && n > 0 && !c.contains(n)) c.append(n);
    }
    // The single number is used only when the list itself is empty. A list of nothing but unusable
    // texts gives an empty result, even with cisFaObj set.
    if (seznObj.isEmpty() && cisFaObj > 0) c.append(cisFaObj);
    std::sort(c.begin(), c.end());
    return c;
}

void NactiHlavuFakturace(db::Transaction& tr, const QList<int64_t>& cisla, MemTable& t)
{
    // The partner is matched by both name and ICO. The left join keeps an order whose partner is
    // not in H031, then with null partner columns.
    db::Query q(tr, QStringLiteral("select B.AdrNazev1, B.AdrNazev2, B.AdrUlice, B.AdrMisto, B.AdrPSC, B.AdrZeme,"
                                   "       A.*, B.Dealer, B.Splatnost as FirSplat, B.FormaUhr as FirFUhr, B.Dp as FirDp, B.KSklad, B.JazykDok"
                                   "  from S041 A left join H031 B on B.Nazev = A.NazevDO and B.ICO = A.ICO"
                                   " where A.EVIDCIS = :EVIDCIS"));
    for (int64_t c : cisla) {
        q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(c);
        q.ExecQuery();
        if (!q.Eof()) {
            NaplnZDotazu(t, q);
            return;
        }
        // The query is closed before it runs again with the next number.
        q.Close();
    }
    // With no order found the query still runs, for number 0, which CislaObjednavek never gives,
    // so that t is filled from a result with the same columns.
    q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(0);
    q.ExecQuery();
    NaplnZDotazu(t, q);
}

// No country means "CZ", and a text of one or two characters is taken as a code already, so "sk"
// gives "SK". A longer name is looked up, and one not in HS09 comes back in upper case as it is,
// so the result can be longer than two characters.
QString KodZeme(db::Transaction& tr, const QString& zeme)
{
    const QString z = zeme.trimmed().toUpper();
    if (z.isEmpty()) return QStringLiteral("CZ");
    if (z.size() <= 2) return z;
    db::Query q(tr, QStringLiteral("select KodZeme from HS09 where upper(Zeme collate PXW_CSY) = :Zeme"));
    q.ParamByName(QStringLiteral("Zeme")).setString(z);
    q.ExecQuery();
    return q.Eof() ? z : q.field(0).AsString().trimmed();
}

// The order of the steps decides the postal address (ADR fields). It starts as the invoice address
// when the partner gave none, the delivery place then replaces it, and personal collection or a
// parcel puts the invoice address back last. The returned p holds the order's own values, read
// before h is changed.
PrvniObjednavka NaplnHlavuFakturace(MemTable& h, const MemTable& o, const QDate& datum, int naplnitDodAdr,
                                    const QString& kodZeme)
{
    using fo::text;
    PrvniObjednavka p;
    p.evidcis = text(o, "EVIDCIS").toLongLong();
    p.nazevDO = text(o, "NAZEVDO");
    p.dodNazev1 = text(o, "DODNAZEV1");
    p.dodNazev2 = text(o, "DODNAZEV2");
    p.dodUlice = text(o, "DODULICE");
    p.dodMisto = text(o, "DODMISTO");
    p.zpusPlatby = text(o, "ZPUSPLATBY");
    p.zpusOdberu = text(o, "ZPUSODBERU");
    p.zpusDopr = text(o, "ZPUSDOPR");
    p.zakazka = text(o, "ZAKAZKA").toLongLong();
    if (h.state() == MemTable::State::Browse) h.Edit();
    // KNIHAFA is left out so that the head keeps its own value and not the order's.
    fo::kopirujNenulove(h, o, {QStringLiteral("KNIHAFA")});
    const QString nazevDO = p.nazevDO;
    // ADRMISTO alone decides: when it is empty all six postal fields are replaced, so parts of two
    // addresses are not mixed.
    if (text(h, "ADRMISTO").isEmpty()) {
        fo::nastav(h, "ADRNAZEV1", text(h, "NAZEV1").isEmpty() ? nazevDO : text(h, "NAZEV1"));
        fo::nastav(h, "ADRNAZEV2", text(h, "NAZEV2"));
        fo::nastav(h, "ADRULICE", text(h, "ULICE"));
        fo::nastav(h, "ADRMISTO", text(h, "MISTO"));
        fo::nastav(h, "ADRPSC", text(h, "PSC"));
        fo::nastav(h, "ADRZEME", text(h, "ZEME"));
    }
    // This fills the delivery address in the head only. The p values stay as the order had them,
    // so an address filled here does not count as a delivery place in the test of naDodani below.
    if (naplnitDodAdr == 2 && text(h, "DODNAZEV1").isEmpty())
        for (const char* f : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"})
            fo::nastav(h, (QByteArray("DOD") + f).constData(), text(h, f));
    // The head takes at most 40 characters of the partner's name, while NAZEV1 and p.nazevDO get
    // the whole of it.
    fo::nastav(h, "NAZEVDO", nazevDO.left(40));
    fo::nastav(h, "DATUM", datum);
    fo::nastav(h, "KODZEME", kodZeme);
    if (text(h, "NAZEV1").isEmpty()) fo::nastav(h, "NAZEV1", nazevDO);
    // the postal address goes to the delivery place, or for a personal
    // collection and a parcel to the partner
    const bool naDodani = !p.dodNazev1.isEmpty() && !p.dodMisto.isEmpty() && naplnitDodAdr != 3;
    const QString dopr = p.zpusDopr.toUpper();
    if (naDodani) {
        for (const char* f : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"})
            fo::nastav(h, (QByteArray("ADR") + f).constData(), text(h, (QByteArray("DOD") + f).constData()));
    }
    // Compared in upper case and by the beginning, so "Osobní odběr" matches. This must stay after
    // the delivery place, whose address it overrides.
    if (dopr.startsWith(QStringLiteral("OSOBNÍ")) || dopr.startsWith(QStringLiteral("ZÁSILK"))) {
        for (const char* f : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"})
            fo::nastav(h, (QByteArray("ADR") + f).constData(), text(h, f));
    }
    fo::nastav(h, "OBJEDNAVKA", QString::number(p.evidcis));
    fo::nastav(h, "JMENO1", text(o, "JMENO"));
    fo::nastav(h, "TEL1", text(o, "TELEFON"));
    // The customer's order number goes with the lines (VARSYMOBJ); the
    // invoice is paid under its own number, which the write gives it.
    fo::nastav(h, "VARSYM", QVariant());
    if (text(h, "NAZEV2") == text(h, "NAZEV1") || text(h, "NAZEV2").contains(QLatin1Char('@'))) fo::nastav(h, "NAZEV2", QString());
    const QString pozn = text(o, "POZNAMKA");
    // Only the first line of the note is kept, and the carriage return before the line break goes
    // too: "a\r\nb" becomes "a". An empty note changes nothing in the head.
    if (!pozn.isEmpty()) fo::nastav(h, "POZNAMKA", pozn.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r')));
    return p;
}

// The partner's own type wins when it is a number above 50, otherwise the setting decides, with 51
// for an empty one. A partner's "50" with the setting "52,53" gives "52", the first of the list.
QString DpFakturace(const QString& firDp, const QString& objPDpFakt, const QString& zpusOdberu)
{
    QString dp;
    bool ok = false;
    const int firma = firDp.trimmed().toInt(&ok);
    if (ok && firma > 50) {
        dp = firDp.trimmed();
    } else {
        const QString s = objPDpFakt.trimmed();
        if (s.isEmpty()) dp = QStringLiteral("51");
        else if (!s.contains(QLatin1Char(','))) dp = s;
        else {
            const int n = s.left(2).toInt(&ok);
            dp = QString::number(ok ? n : 51);
        }
    }
    // This comes last because this way of collection overrides both the partner's type and the
    // setting.
    if (zpusOdberu.trimmed() == u"SK DIC") dp = QStringLiteral("55");
    return dp;
}

// Empty when the setting holds no comma, as there is then nothing to choose from. "51, 52" gives
// '51','52', each type trimmed and in quotes.
QString NabidkaDpFakturace(const QString& objPDpFakt)
{
    const QString s = objPDpFakt.trimmed();
    if (!s.contains(QLatin1Char(','))) return QString();
    QStringList l;
    for (const QString& x : s.split(QLatin1Char(','), Qt::SkipEmptyParts)) l << QLatin1Char('\'') + x.trimmed() + QLatin1Char('\'');
    return l.join(QLatin1Char(','));
}

// The same choice as a query with bound values: "51,52" gives "in (:DP0,:DP1)", with DP0 as 51 and
// DP1 as 52 in parametry. The map is cleared first, so an empty result leaves no values of an
// earlier call.
QString DotazNabidkyDp(const QString& objPDpFakt, QVariantMap& parametry)
{
    parametry.clear();
    const QString s = objPDpFakt.trimmed();
    if (!s.contains(QLatin1Char(','))) return QString();
    QStringList jmena;
    for (const QString& x : s.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // The name is numbered by the count before it is added, so numbering starts at 0 and
        // matches the key put into the map.
        const QString j = QStringLiteral("DP") + QString::number(jmena.size());
        jmena << QLatin1Char(':') + j;
        parametry.insert(j, x.trimmed());
    }
    return QStringLiteral("select Dp,Nazev from SC02 where Dp in (") + jmena.join(QLatin1Char(',')) + QLatin1Char(')');
}

// With vsechnyPartnera the given numbers are ignored and every matching order comes back by
// number. Otherwise each given number is tested and those that pass keep the order of cisla. An
// order without a date or already settled (DATVYRIZ set) is passed over either way.
QList<int64_t> ObjednavkyKFakturaci(db::Transaction& tr, const QList<int64_t>& cisla, const QString& nazevDO,
                                    bool vsechnyPartnera, bool vydejNul)
{
    // a requisition (no partner given) is taken of whichever department
    const bool partner = !nazevDO.isEmpty();
    QString sql = QStringLiteral("select A.EVIDCIS from S041 A"
                                 " where not(A.DATUM is null) and (A.DATVYRIZ is null)");
    if (partner) sql += QStringLiteral("   and (A.NAZEVDO = :NAZEVDO)");
    // Unless issuing at zero stock is allowed, an order needs at least one open line of an item
    // with Druh below '4' that has stock in the line's warehouse or CisKV '21'. The joins are
    // inner, so a line without an item or a card does not count.
    if (!vydejNul)
        sql += QStringLiteral("   and (select count(*)"
                              "          from S042 B join S010 C on C.Cislo = B.Cislo"
                              "                      join S011 D on D.Cislo = B.Cislo and D.Sklad = B.Sklad"
                              "         where B.EvidCis = A.EvidCis")
               + QLatin1String(fo::kOtevreny)
               + QStringLiteral("           and ((D.Zust > 0) or (C.CisKV = '21'))"
                                "           and C.Druh < '4') > 0");
    QList<int64_t> vysledek;
    if (vsechnyPartnera) {
        db::Query q(tr, sql + QStringLiteral(" order by A.EvidCis"));
        if (partner) q.ParamByName(QStringLiteral("NAZEVDO")).setString(nazevDO);
        for (q.ExecQuery(); !q.Eof(); q.Next()) vysledek.append(q.field(0).AsInt64());
        return vysledek;
    }
    db::Query q(tr, sql + QStringLiteral("   and (A.EvidCis = :EvidCis)"));
    for (int64_t c : cisla) {
        if (partner) q.ParamByName(QStringLiteral("NAZEVDO")).setString(nazevDO);
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(c);
        q.ExecQuery();
        if (!q.Eof()) vysledek.append(c);
        q.Close();
    }
    return vysledek;
}

void NactiObjednavku(db::Transaction& tr, int64_t evidcis, MemTable& t)
{
    db::Query q(tr, QStringLiteral("select * from S041 where EVIDCIS = :EVIDCIS"));
    q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidcis);
    q.ExecQuery();
    NaplnZDotazu(t, q);
}

// A line is open while its delivered quantity has not reached the ordered one: 10 ordered and 4
// delivered, or -5 and -2. With PokrObj 1 it is open only while nothing is delivered. The left
// joins keep lines without an item or card. Item columns that share a name with the line's get one
// of their own, such as S010MJ, because NaplnRadekFakturace compares the two.
void NactiRadkyFakturace(db::Transaction& tr, int64_t evidcis, int objPTridPol, MemTable& t)
{
    QString sql = QStringLiteral(
                      "select B.*,"
                      "       C.MJ as S010MJ, C.SK, C.DRUH, C.TYP1, C.TYP2, C.TYPD as S010TypD, C.KATSLEV, C.InfoA, C.PokrObj, C.CisKV,"
                      "       C.STAT1, C.VAHA, C.OBJEM, C.KoefMJ, C.PCena as S010PCENA, C.PCenaD as S010PCENAD, D.Poloha, K.SlevaX,"
                      "       C.Cena as Cena, D.Cena as MCena, C.PCena as MPCena, D.PCenaD as MPCenaD, C.RecPri, C.AutPri,"
                      "       case when D.Zust <> 0 then (D.KZust + D.PNZust) / D.Zust else D.PoslPrumC end as MPrumCena,"
                      "       C.Info1"
                      "  from S042 B left join S010 C on C.Cislo = B.Cislo"
                      "              left join S011 D on D.Cislo = B.Cislo and D.Sklad = B.Sklad"
                      "              left join SC11 K on K.KatSlev = C.KatSlev"
                      " where B.EVIDCIS = :EVIDCIS")
                  + QLatin1String(fo::kOtevreny)
                  + QStringLiteral("   and ((coalesce(TypAltPol,'') = '') or (TypAltPol in ('#','1','2','8','9')))");
    // Each order ends with the row number, so lines equal in the other columns keep their sequence
    // from the order.
    switch (objPTridPol) {
    case 1: sql += QStringLiteral(" order by B.CISLO, B.RADEK"); break;
    case 2: sql += QStringLiteral(" order by B.NAZEV, B.POPIS, B.RADEK"); break;
    case 3: sql += QStringLiteral(" order by C.Druh, D.Poloha, B.Cislo, B.NAZEV, B.POPIS, B.RADEK"); break;
    default: sql += QStringLiteral(" order by B.EVIDCIS, B.RADEK"); break;
    }
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidcis);
    q.ExecQuery();
    NaplnZDotazu(t, q);
}

Currency ZustatekKarty(db::Transaction& tr, int sklad, const QString& cislo)
{
    db::Query q(tr, QStringLiteral("select SUM(ZUSTSKUT) AS ZUSTSKUT from S011 where (SKLAD = :SKLAD) AND (CISLO = :CISLO)"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    // A sum without GROUP BY returns one row even when no card matches, with null in it, so the
    // test for null is the one that turns a missing card into zero.
    return q.Eof() || q.field(0).isNull() ? Currency() : q.field(0).AsCurrency();
}

// Expects b on a line read by NactiRadkyFakturace. Everything is copied first, and the steps below
// then replace what must differ on an invoice, so a new rule belongs after the copy.
void NaplnRadekFakturace(MemTable& r, const MemTable& b, int64_t evidcis, const QString& cisloObj, const VolbyFakturace& v)
{
    using fo::castka;
    using fo::text;
    if (r.state() == MemTable::State::Browse) r.Edit();
    fo::kopirujNenulove(r, b);
    // The copy brought the quantity the order had delivered. Here the field starts at zero and
    // later holds the number of pieces when the line is converted to weight or area.
    fo::nastavKc(r, "MNOZDOD", Currency());
    if (v.ukazPos > 0) {
        const int pos = text(b, "POS").toInt();
        fo::nastav(r, "POS", pos >= 1 ? QVariant(pos) : QVariant());
    }
    // Only the rest is invoiced: 10 ordered and 4 delivered give 6. A negative order line gives a
    // negative rest.
    Currency mnoz = castka(b, "MNOZOBJ") - castka(b, "MNOZDOD");
    fo::nastavKc(r, "MNOZ", mnoz);
    const bool sleva = !castka(b, "PROC").isZero();
    const Currency pcena = castka(b, v.cenaSDph ? "PCENAD" : "PCENA");
    fo::nastavKc(r, "PCENA", pcena);
    // DCENA takes the PCENAP or PCENAPD price only when the line has a percentage in PROC;
    // otherwise it equals PCENA. Both follow the same choice of price with or without VAT.
    fo::nastavKc(r, "DCENA", sleva ? castka(b, v.cenaSDph ? "PCENAPD" : "PCENAP") : pcena);
    fo::nastav(r, "ZMENA", QStringLiteral("Z"));
    fo::nastav(r, "CISLOOBJ", QString::number(evidcis));
    // Together with CISLOOBJ this ties the invoice line to its order line, by the line's ID and
    // not by its row number.
    fo::nastav(r, "RADEKOBJ", text(b, "ID").toLongLong());
    fo::nastav(r, "VARSYMOBJ", cisloObj);
    // pieces of an item kept by weight or area
    fo::nastav(r, "POZNAMKA2", QString());
    const QString mj = text(b, "MJ").toUpper();
    const QString mjPol = text(b, "S010MJ").toUpper();
    const Currency vaha = castka(b, "VAHA");
    const Currency koef = castka(b, "KOEFMJ");
    if (mj == u"KS" && mjPol == u"KG") {
        // Pieces become weight: 6 pieces at 2.5 each give a quantity of 15 in the item's unit. The
        // 6 is kept in MNOZDOD and in the note, and both must be set before mnoz is multiplied.
        if (vaha > Currency()) {
            fo::nastav(r, "POZNAMKA2", format::currToStr(mnoz) + QLatin1Char(' ') + text(b, "MJ"));
            fo::nastavKc(r, "MNOZDOD", mnoz);
            fo::nastav(r, "MJ", text(b, "S010MJ"));
            mnoz = vaha * mnoz;
            fo::nastavKc(r, "MNOZ", mnoz);
        }
        if (koef > Currency()) fo::nastav(r, "MJ", text(b, "S010MJ"));
    }
    // The unit is read from r and not from b, so it sees what the step above has made of it. 6
    // pieces with a coefficient of 0.5 give 3 in M2, and the pieces are kept in the same way.
    if (text(r, "MJ").toUpper() == u"KS" && mjPol == u"M2" && koef > Currency()) {
        fo::nastav(r, "POZNAMKA2", format::currToStr(mnoz) + QLatin1Char(' ') + text(r, "MJ"));
        fo::nastavKc(r, "MNOZDOD", mnoz);
        fo::nastav(r, "MJ", text(b, "S010MJ"));
        fo::nastavKc(r, "MNOZ", koef * mnoz);
    }
    if (v.ukazCenaJedn == 1) {
        fo::nastavKc(r, "MPCENA", castka(b, "PCENAP"));
        fo::nastavKc(r, "MPCENAD", castka(b, "PCENAPD"));
    } else {
        fo::nastavKc(r, "MPCENA", castka(b, "S010PCENA"));
        fo::nastavKc(r, "MPCENAD", castka(b, "S010PCENAD"));
    }
    // For consumption the line is valued at cost: the card's average price for price type 7,
    // otherwise the item's price. Without this choice CENA stays as copied.
    if (v.spotreba)
        fo::nastavKc(r, "CENA", castka(b, v.typCeny.trimmed() == u"7" ? "MPRUMCENA" : "CENA"));
    const QString typD = text(b, "S010TYPD");
    fo::nastav(r, "TYPD", typD);
    Currency sazba;
    // Only the VAT types 000 and 710 carry a rate, picked by the item's TYPD; every other type,
    // and an unknown TYPD, gives a rate of zero.
    if (v.typDph == u"000" || v.typDph == u"710") sazba = typD == u"1" ? v.dph1 : typD == u"2" ? v.dph2 : typD == u"8" ? v.dph3 : Currency();
    fo::nastavKc(r, "SAZBADPH", sazba);
    const QString alt = text(b, "TYPALTPOL");
    if (!alt.isEmpty()) {
        QString t = text(r, "TISKPARAM");
        // Positions 0, 1 and 8 are written below, so a text shorter than ten characters is
        // replaced whole by ten zeros.
        if (t.size() < 10) t = QStringLiteral("0000000000");
        // With a blank TISKPARAM, "#" and tiskAltP00 of 3 give "3000000010". Type "1" with
        // tiskAltP12 of 5 gives "0500000090", because the last step changes position 8 from 1 to
        // 9. A setting outside 1 to 9 would not fit one digit and is ignored.
        if (alt == u"#" && v.tiskAltP00 >= 1 && v.tiskAltP00 <= 9) t[0] = QLatin1Char(char('0' + v.tiskAltP00));
        t[8] = QLatin1Char('1');
        if (QStringLiteral("1234").contains(alt) && v.tiskAltP12 >= 1 && v.tiskAltP12 <= 9) {
            t[0] = QLatin1Char('0');
            t[1] = QLatin1Char(char('0' + v.tiskAltP12));
        }
        // Lines of these types are printed without a price, so the four copied prices are cleared;
        // "#" is not among them and keeps its prices.
        if (QStringLiteral("12346789").contains(alt)) {
            for (const char* f : {"PCENAP", "PCENAPD", "PCENA", "PCENAD"}) fo::nastavKc(r, f, Currency());
            t[8] = QLatin1Char('9');
        }
        fo::nastav(r, "TISKPARAM", t);
    }
    // Last on purpose: for such an item its INFOA text replaces the note on pieces written above.
    if (text(b, "TYP2") == u"4") fo::nastav(r, "POZNAMKA2", text(b, "INFOA"));
}

// On false neither h nor nazevZakazky has been changed. For number 123 named "Sklad" the head gets
// "Zak.123 Sklad", cut to 40 characters, and the full name goes into the note.
bool NaplnHlavuSpotreby(db::Transaction& tr, MemTable& h, int64_t zakazka, QString& nazevZakazky)
{
    if (zakazka <= 0) return false;
    db::Query q(tr, QStringLiteral("select Nazev, NazevZak from V021 where Zakazka = :Zakazka"));
    q.ParamByName(QStringLiteral("Zakazka")).setInt64(zakazka);
    q.ExecQuery();
    if (q.Eof()) return false;
    nazevZakazky = q.field(0).AsString().trimmed();
    const QString plny = q.field(1).AsString().trimmed();
    q.Close();
    if (h.state() == MemTable::State::Browse) h.Edit();
    fo::nastav(h, "ZAKAZKA", qlonglong(zakazka));
    fo::nastav(h, "NAZEVDO", (QStringLiteral("Zak.") + QString::number(zakazka) + QLatin1Char(' ') + nazevZakazky).left(40));
    fo::nastav(h, "POZNAMKA", plny);
    return true;
}

std::pair<QString, QString> SkupinaADruhPolozky(db::Transaction& tr, const QString& cislo)
{
    db::Query q(tr, QStringLiteral("select SK, DRUH from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    if (q.Eof()) return {};
    // An item that is not in S010 gives two empty texts, the same as an item with both columns
    // blank.
    return {q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed()};
}

// The discount is counted as a line of quantity 1 in the unit "%", so it follows the same rule as
// document lines; when that gives no value the result is zero.
Currency CenaSlevy(Currency zbozi) { return doklad::ZakladRadku(zbozi, Currency::fromInt(1), QStringLiteral("%")).value_or(Currency()); }

// All three must hold: payment by card or PayPal in any letter case, a deposit above zero, and an
// item set for the deposit. "Kartou" with a deposit of 0 gives false.
bool ZalohaKartou(const QString& zpusPlatby, Currency kcZal1, const QString& polZaloha1)
{
    const QString z = zpusPlatby.trimmed().toUpper();
    return (z == u"KARTOU" || z == u"PAYPAL") && kcZal1 > Currency() && !polZaloha1.trimmed().isEmpty();
}

} // namespace stock::pohyb
