// The lines of a takings receipt and its journal rows.
#include "stock/pokladna/uzaverkauc_p.h"
#include "stock/pokladna/uzaverkauc.h"

#include <cmath>
#include "documents/denik/zapisdeniku.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "shared/text/sluzby.h"

namespace stock::uzaverka {

// A GUID in braces has 38 characters, of which the middle 36 are kept; a value without the opening
// brace is returned unchanged.
QString novyGuid()
{
    QString g = VratGUID();
    if (g.startsWith(QLatin1Char('{'))) g = g.mid(1, 36);
    return g;
}

namespace {

// One possible line of a receipt: VAT type, rate in percent, base and tax. The flag marks the card
// payments and affects only the line's text.
struct Radek {
    const char* typDPH;
    double sazba;
    Currency kcBD, kcDPH;
    bool karty = false;
};

// Rounds to the nearest raw unit, since a rate held as a double may lie slightly below its decimal
// value and plain truncation would lose the last digit.
Currency sazbaJakoCastka(double sazba) { return Currency::fromRaw(std::llround(sazba * Currency::Scale)); }

// Writes the single-entry counterpart of an H026 line. The two share the receipt number, line
// number and GUID, but here the amount includes the VAT: a base of 1000 with 210 of tax is stored
// as 1210, with 210 in DPH.
void zapisDvojce(Posting& p, const Doklad& d, int radek, const QString& popis, Currency castka, Currency dph,
                 const QString& guid)
{
    db::Query& h = p.h042;
    vyprazdni(p, h);
    h.ParamByName(QStringLiteral("TYP")).setString(QStringLiteral("P"));
    h.ParamByName(QStringLiteral("KOD")).setInteger(p.kniha);
    h.ParamByName(QStringLiteral("DOKLAD")).setInt64(d.cislo);
    h.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
    h.ParamByName(QStringLiteral("ZNAK")).setString(QStringLiteral("P"));
    h.ParamByName(QStringLiteral("DP")).setString(QString(TU001.JUDPzbozi).trimmed());
    h.ParamByName(QStringLiteral("POZNAMKA")).setString(popis.left(50));
    h.ParamByName(QStringLiteral("KNIHA")).setString(QStringLiteral("PD"));
    h.ParamByName(QStringLiteral("VARSYM")).setInt64(p.vypis);
    // In mode 1 the column stays null, because the receipt then belongs to no single invoice.
    if (p.rezim > 1) h.ParamByName(QStringLiteral("FAKTURA")).setInt64(d.faktura);
    h.ParamByName(QStringLiteral("CASTKA")).setCurrency(castka);
    h.ParamByName(QStringLiteral("DPH")).setCurrency(dph);
    h.ParamByName(QStringLiteral("OBDOBI")).setInteger(d.obdobi);
    h.ParamByName(QStringLiteral("DATUM")).setDate(d.datum);
    h.ParamByName(QStringLiteral("ZAP")).setString(QStringLiteral("N"));
    h.ParamByName(QStringLiteral("GUID")).setString(guid);
    h.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    h.ParamByName(QStringLiteral("Mena")).setString(QStringLiteral("CZK"));
    h.ParamByName(QStringLiteral("Kurz")).setCurrency(Currency::fromInt(1));
    h.ParamByName(QStringLiteral("KoefKurzu")).setCurrency(Currency::fromInt(1));
    h.ExecQuery();
}

// Only collects the row in denik; the database is written once, at the end of zapisDenik. The
// running total is raised along with each row so that the caller can work out the rounding from
// it.
void zapisRadekDenku(Posting& p, const Doklad& d, DokladDeniku& denik, const QString& text, const QString& ucet, Currency kc,
                     Currency& soucet)
{
    // A zero amount makes no row, so a VAT rate without sales leaves no trace in the journal.
    if (kc == Currency()) return;
    RadekDeniku r;
    r.dp = QStringLiteral("00");
    // The cash account is on the M side of every row and the given account on the D side. A
    // negative amount keeps the sides and lowers both.
    r.ucetM = d.ucetPokladny;
    r.ucetD = ucet;
    r.poznamka = text.left(30);
    r.fakturaM = p.vypis;
    r.fakturaD = p.rezim > 1 ? d.faktura : 0;
    r.kc = kc;
    r.mena = QStringLiteral("CZK");
    r.guid = novyGuid();
    // the receipt's rows carry no keys, no job and no payment
    r.prazdneNull = nullradku::Vychozi | nullradku::Klice | nullradku::Zakazky;
    denik.radky.push_back(std::move(r));
    soucet += kc;
}

// The revenue of the receipt by sales group: the whole statement or mode 3's
// collective rest (the receipts of one invoice read theirs at once, below).
QString sqlVynosu(const Posting& p, const Doklad& d)
{
    // A price in the unit '%' is divided by 100: quantity 50 at 200 gives 100.00. Each item is
    // rounded to two decimals before summing, so the result may differ slightly from the sale's
    // total; zapisDenik books that difference as rounding.
    QString sql = QStringLiteral(
        "select B.Sk, sum(cast(B.MNOZ * B.PCENA / case when MJ = '%' then 100 else 1 end as Numeric(18,2))) as PKC,\n"
        "       (select UcetVyn from SC01 where Sk = B.Sk) as UcetVyn,\n"
        "       (select Nazev from SC01 where Sk = B.Sk) as NazevSk\n"
        "  from S022 B join S021 A on A.Doklad = B.Doklad\n"
        " where (A.VYPIS = :VYPIS) and (B.BS = 'N')\n");
    // The opposite of the test by which sqlSkupin gives a sale its own receipt. The limit of 10000
    // must be the same in both, or revenue would be booked on two receipts or on none.
    if (p.rezim == 3 && d.faktura == 0)
        sql += QStringLiteral("   and (not ((A.DIC <> '') and ((A.KcCelC >= 10000) or (A.KcCelC <= -10000))))\n");
    return sql + QStringLiteral(" group by 1\n order by 1");
}

// Reads by column name, because the two revenue queries have their columns at different positions.
Vynos ctiVynos(const db::Query& q)
{
    return {q.FieldByName(QStringLiteral("SK")).AsString().trimmed(), q.FieldByName(QStringLiteral("NAZEVSK")).AsString().trimmed(),
            q.FieldByName(QStringLiteral("UCETVYN")).AsString().trimmed(), q.FieldByName(QStringLiteral("PKC")).AsCurrency()};
}

// A group's revenue without its account would be a journal row crediting no
// account, the takings missing from every statement: the posting is refused
// and the group named, so that its account is set before the closing is
// posted again.
void kontrolaUctuVynosu(const std::vector<Vynos>& vynosy)
{
    // Groups with zero revenue pass even without an account, as no journal row is made for them.
    // Six zeros count as a missing account. By this time the receipt's head and lines are already
    // written, and the exception leaves them to the caller's rollback.
    for (const Vynos& v : vynosy) {
        if (v.kc == Currency()) continue;
        if (!v.ucet.isEmpty() && v.ucet != QLatin1String("000000")) continue;
        throw UctovaniOdmitnuto(QStringLiteral("Účetní skupina zásob ") + v.sk +
                                (v.nazev.isEmpty() ? QString() : QStringLiteral(" (") + v.nazev + QLatin1Char(')')) +
                                QStringLiteral(" nemá účet výnosů - tržbu nelze zaúčtovat !"));
    }
}

// The revenue of each invoice of the statement by sales group: what the
// query of one invoice gives, for all of them in one reading.
void nactiVynosyFaktur(Posting& p)
{
    // Rows arrive ordered by invoice and sales group, so each list in the map keeps the order of
    // the groups. In mode 3 the map also holds invoices that belong to the collective rest; these
    // are not looked up.
    db::Query& q = p.q;
    q.Close();
    q.setSql(QStringLiteral(
        "select A.Faktura, B.Sk, sum(cast(B.MNOZ * B.PCENA / case when MJ = '%' then 100 else 1 end as Numeric(18,2))) as PKC,\n"
        "       (select UcetVyn from SC01 where Sk = B.Sk) as UcetVyn,\n"
        "       (select Nazev from SC01 where Sk = B.Sk) as NazevSk\n"
        "  from S022 B join S021 A on A.Doklad = B.Doklad\n"
        " where (A.VYPIS = :VYPIS) and (B.BS = 'N')\n"
        " group by 1, 2\n order by 1, 2"));
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(p.vypis);
    for (q.ExecQuery(); !q.Eof(); q.Next()) p.vynosyFaktur[q.field(0).AsInt64()].push_back(ctiVynos(q));
    q.Close();
    // A separate flag, since an empty map may also mean that the statement has no items; testing
    // the map would repeat the query for each receipt.
    p.vynosyNacteny = true;
}

} // namespace

// The lines add up to the cash amount on the head. A sale of 1000 plus 210 VAT paid wholly by card
// gives a line of 1210 and a card line of -1210, and the head shows 0.
void zapisRadky(Posting& p, const Skupina& s, const Doklad& d)
{
    // The order here is the order of the lines on the receipt. The numbering crosses over: type
    // 210 with the first rate takes the amounts ending in 2, and type 215 with the second rate
    // those ending in 1. Rounding and card payments share type 009 with the untaxed sales.
    const Radek radky[] = {
        {"210", VratSazbuDPH1(d.datum), s.kcBD2, s.kcDPH2},
        {"215", VratSazbuDPH2(d.datum), s.kcBD1, s.kcDPH1},
        {"218", VratSazbuDPH3(d.datum), s.kcBD3, s.kcDPH3},
        {"530", 0, s.kcBD10, {}},
        {"410", 0, s.kcBD11, {}},
        {"420", 0, s.kcBD12, {}},
        {"430", 0, s.kcBD13, {}},
        {"440", 0, s.kcBD14, {}},
        {"009", 0, s.kcND, {}},
        {"009", 0, s.kcZaok, {}},
        {"009", 0, -s.kcKarty, {}, true},
    };
    db::Query& h = p.h026;
    int cislo = 0;
    for (const Radek& r : radky) {
        // Skipped before the number is raised, so line numbers run without gaps: with only the
        // second and the eighth amounts left out, the rest are still numbered from 1 upwards.
        if (r.kcBD == Currency()) continue;
        ++cislo;
        const QString popis =
            r.karty ? (QStringLiteral("Tržba ") + d.den + QStringLiteral(" - platby kartou")).left(40) : d.popis;
        // Made once per line and given to both the H026 row and its H042 twin, which ties the two
        // together.
        const QString guid = novyGuid();
        const Currency dphPD = p.jednoduche ? r.kcDPH : Currency();
        if (p.jednoduche) zapisDvojce(p, d, cislo, popis, r.kcBD + r.kcDPH, dphPD, guid);
        vyprazdni(p, h);
        h.ParamByName(QStringLiteral("KNIHA")).setInteger(p.kniha);
        h.ParamByName(QStringLiteral("ZNAK")).setString(QStringLiteral("P"));
        h.ParamByName(QStringLiteral("DOKLAD")).setInt64(d.cislo);
        h.ParamByName(QStringLiteral("RADEK")).setInteger(cislo);
        h.ParamByName(QStringLiteral("POPIS")).setString(popis);
        h.ParamByName(QStringLiteral("TYPDPH")).setString(QString::fromLatin1(r.typDPH));
        h.ParamByName(QStringLiteral("SAZBADPH")).setCurrency(sazbaJakoCastka(r.sazba));
        h.ParamByName(QStringLiteral("KCBD")).setCurrency(r.kcBD);
        h.ParamByName(QStringLiteral("KCDPH")).setCurrency(r.kcDPH);
        h.ParamByName(QStringLiteral("VALUTY")).setCurrency(Currency());
        // This value and the statement number in VARSYM are what kontrolaZapsani looks for when it
        // refuses a second posting.
        h.ParamByName(QStringLiteral("TYPFAKT")).setString(QStringLiteral("PD"));
        if (p.rezim > 1) h.ParamByName(QStringLiteral("FAKTURA")).setInt64(d.faktura);
        h.ParamByName(QStringLiteral("VARSYM")).setInt64(p.vypis);
        h.ParamByName(QStringLiteral("UCET")).setString(QStringLiteral("000000"));
        if (p.jednoduche) h.ParamByName(QStringLiteral("DP")).setString(QString(TU001.JUDPzbozi).trimmed());
        h.ParamByName(QStringLiteral("KCDPHPD")).setCurrency(dphPD);
        h.ParamByName(QStringLiteral("ZAP")).setString(QStringLiteral("N"));
        h.ParamByName(QStringLiteral("GUID")).setString(guid);
        h.ExecQuery();
    }
}

// Builds all rows of the receipt in memory, in the order VAT, revenue, rounding, card payments,
// and then hands them over in one call.
void zapisDenik(Posting& p, const Skupina& s, const Doklad& d)
{
    DokladDeniku denik;
    denik.zdroj = QStringLiteral("PP");
    // Book and receipt number form one journal number: book 2 and receipt 501 give 2000501. The
    // cast comes first because a high book number times a million would not fit in 32 bits.
    denik.doklad = int64_t(p.kniha) * 1000000 + d.cislo;
    denik.datum = d.datum;
    denik.obdobi = d.obdobi;
    denik.cu = int16_t(TH002.CU);
    // a receipt's number already in the journal is refused, not replaced
    denik.nahraditZbyle = false;
    Currency soucet;
    const QString tr = QStringLiteral("Tržba ") + d.den;
    // The rate is shown as a whole number at least two characters wide, so 5 becomes " 5" and the
    // texts line up.
    auto dph = [&](double sazba) {
        return tr + QStringLiteral(" - DPH ") + QStringLiteral("%1").arg(qRound(sazba), 2) + QLatin1Char('%');
    };
    zapisRadekDenku(p, d, denik, dph(VratSazbuDPH1(d.datum)), p.a210, s.kcDPH2, soucet);
    zapisRadekDenku(p, d, denik, dph(VratSazbuDPH2(d.datum)), p.a215, s.kcDPH1, soucet);
    zapisRadekDenku(p, d, denik, dph(VratSazbuDPH3(d.datum)), p.a218, s.kcDPH3, soucet);

    std::vector<Vynos> vynosy;
    // Receipts for one invoice take their revenue from the map, filled on first need. The whole
    // statement and mode 3's collective rest have no single key there and run their own query.
    if (p.rezim > 1 && !(p.rezim == 3 && d.faktura == 0)) {
        if (!p.vynosyNacteny) nactiVynosyFaktur(p);
        const auto it = p.vynosyFaktur.find(d.faktura);
        if (it != p.vynosyFaktur.end()) vynosy = it->second;
    } else {
        db::Query& q = p.q;
        q.Close();
        q.setSql(sqlVynosu(p, d));
        q.ParamByName(QStringLiteral("VYPIS")).setInt64(p.vypis);
        for (q.ExecQuery(); !q.Eof(); q.Next()) vynosy.push_back(ctiVynos(q));
        q.Close();
    }
    kontrolaUctuVynosu(vynosy);
    for (const Vynos& v : vynosy) zapisRadekDenku(p, d, denik, tr + QStringLiteral(" - ") + v.nazev, v.ucet, v.kc, soucet);

    // Whatever VAT and revenue leave uncovered goes to the rounding account: a total of 1210
    // against 210 and 999.60 gives 0.40. This must precede the card row, which lowers the running
    // total and would distort the difference.
    if (soucet != s.kcCelC)
        zapisRadekDenku(p, d, denik, tr + QStringLiteral(" - zaokrouhlení "), QString(TU001.FVUcetZaok).trimmed(),
                        s.kcCelC - soucet, soucet);
    // Entered as a negative amount, this takes the card sales off the cash account, leaving there
    // the same sum as CASTKA on the receipt's head.
    zapisRadekDenku(p, d, denik, tr + QStringLiteral(" - úhrady kartou "), p.ucetKaret, -s.kcKarty, soucet);
    ZapisDokladDeniku(p.q.transaction(), denik, false);
}

} // namespace stock::uzaverka
