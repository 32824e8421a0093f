/*
 * Replays a card's movements in order and values its issues afresh at the running average price.
 * PrepoctiCenyKarty loads the card's starting balance and its movements, passes them one by one
 * through PrepocetCen::Krok and writes back the rows that Krok reports as repriced. PrepocetCen
 * carries the balance, the average and the protocol from step to step, so movements must arrive
 * complete and in order. The small functions around it clip the period, name the protocol file and
 * save it.
 */
#include "stock/karty/prepocetcen.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/codepage.h"
#include "platform/format.h"
#include "platform/safefile.h"
#include "documents/oceneniskladu.h"

namespace stock {

namespace {

// A text cut to `sirka` characters and right-aligned in them.
QString vpravoProtokolu(const QString& t, int sirka)
{
    return t.left(sirka).rightJustified(sirka, QLatin1Char(' '));
}

// The running average to thousandths, as the protocol shows it.
constexpr Rounding kTisiciny{Rounding::Mode::HalfAway, 10};

}   // namespace

PrepocetCen::PrepocetCen(Currency mnoz, Currency kmnoz, Currency pnmnoz, Currency cenaKarty, Currency cenaPolozky,
                         Currency poslPrumC)
    : Q(mnoz), K(kmnoz), PN(pnmnoz)
{
    // The starting average comes from the balance before the first replayed movement. If that
    // balance yields none, the card's price is used, and if the result is still zero, a substitute
    // is chosen from the card's price, the item's price and the last average. This matters when an
    // issue comes before any receipt.
    const std::optional<Currency> prumer = doklad::PrumernaCena({Q, K, PN, {}}, kTisiciny);
    P = prumer ? *prumer : cenaKarty;
    if (P.isZero()) P = doklad::NahradniCena({cenaKarty, cenaPolozky, poslPrumC, {}, {}, false});
}

// Applies one movement to the running state. Returns true only when the issue was repriced; `novy`
// then holds the values to store, otherwise it is an unchanged copy of `r`.
bool PrepocetCen::Krok(const RadekPrepoctu& r, const QDate& od, const QDate& do_, RadekPrepoctu& novy)
{
    novy = r;
    bool preceneno = false;
    const Currency m = r.mnoz;
    Currency kc = r.kc, pn = r.pn;
    const doklad::StavKarty stav{Q, K, PN, {}};
    // A movement that keeps the value it was written with.
    const auto sHodnotou = [&](bool prijem) {
        doklad::PohybSkladu p;
        p.prijem = prijem;
        p.zpusob = doklad::ZpusobOceneni::Hodnotou;
        p.mnoz = m;
        p.kc = kc;
        p.porizNak = pn;
        return doklad::OcenPohyb(stav, {}, p).po;
    };
    doklad::StavKarty po;
    if (r.druhDP == 1) {
        po = sHodnotou(true);
        // Only receipts move the average; issues leave it, so two issues between the same receipts
        // are valued at the same P. If the new balance yields no average, the former one stays.
        if (const std::optional<Currency> prumer = doklad::PrumernaCena(po, kTisiciny)) P = *prumer;
    } else if (r.datum >= od && r.datum <= do_ && !m.isZero()) {
        // The issue valued afresh at the running average, as the writer values it.
        const doklad::OcenenyPohyb v = doklad::VydejZaPrumer(stav, m, P);
        kc = v.kc;
        pn = v.porizNak;
        posledniCena_ = v.cena;
        novy.kc = kc;
        novy.pn = pn;
        novy.cena = posledniCena_;
        novy.bz = QStringLiteral("A");
        // Mirrors the case expression in the update of PrepoctiCenyKarty; the two must change
        // together.
        if (novy.druhDP == 2) novy.druhDP = 3;
        preceneno = true;
        po = v.po;
    } else {
        po = sHodnotou(false);   // an issue outside the period keeps its values
    }
    // The balance moves on after every movement, including those that keep their values, because
    // later averages build on it.
    Q = po.mnoz;
    K = po.hodnota;
    PN = po.naklady;
    const auto n = [](Currency c) { return format::formatN(c, 12, 2); };
    // The columns are the movement's identity, then the balance after it with the average, then
    // the movement's own quantity, value, costs and the last issue price; "**" marks a repriced
    // row. The last price persists between steps, so a receipt's line shows the price of the issue
    // repriced before it.
    protokol << vpravoProtokolu(QString::number(r.doklad), 10) + QLatin1Char(' ') + vpravoProtokolu(QString::number(r.radek), 4)
                    + QLatin1Char(' ') + vpravoProtokolu(r.dp, 2) + QLatin1Char(' ') + vpravoProtokolu(QString::number(r.druhDP), 1)
                    + QStringLiteral(" |") + n(Q) + n(K) + n(PN) + n(P) + QStringLiteral(" |") + n(m) + n(kc) + n(pn)
                    + n(posledniCena_) + QStringLiteral(" |") + (preceneno ? QStringLiteral(" **") : QString());
    return preceneno;
}

// Narrows the period to the stock year and never widens it: a start of 15.12.2023 with a year from
// 1.1.2024 becomes 1.1.2024. An invalid year bound leaves its side alone. A period wholly outside
// the year ends up with its start after its end, and Krok then reprices nothing.
void OrezObdobi(QDate& od, QDate& do_, const QDate& datum0101, const QDate& datum3112)
{
    if (datum0101.isValid() && od < datum0101) od = datum0101;
    if (datum3112.isValid() && do_ > datum3112) do_ = datum3112;
}

QString NazevProtokoluCen(int sklad, const QString& cislo, const QDateTime& konec)
{
    QString c;
    for (QChar z : cislo.trimmed()) {
        // Characters not fit for a file name, and the dot, become underscores. Warehouse 7, item
        // "A/12.5", finished on 5.3.2024 at 14:30, gives "Ceny_007_A_12_5_20240305_1430.txt".
        const bool zakazany = z.unicode() < 32 || QStringLiteral("\\/:*?\"<>|.").contains(z) || z.isSpace();
        c += zakazany ? QLatin1Char('_') : z;
    }
    return QStringLiteral("Ceny_") + QStringLiteral("%1").arg(sklad, 3, 10, QLatin1Char('0')) + QLatin1Char('_') + c
           + QLatin1Char('_') + konec.toString(QStringLiteral("yyyyMMdd_hhmm")) + QStringLiteral(".txt");
}

Currency NeoceneneVydejeKarty(db::Transaction& tr, int sklad, const QString& cislo)
{
    db::Query q(tr, QStringLiteral("select NVydej from S011 where (Sklad = :SKLAD) and (Cislo = :CISLO)"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    // A card that does not exist reads as zero, the same as one with nothing left unvalued.
    return q.Eof() ? Currency() : q.FieldByName(QStringLiteral("NVYDEJ")).AsCurrency();
}

void PrepoctiCenyKarty(db::Transaction& tr, int sklad, const QString& cislo, const QDate& datum0101, const QDate& od,
                       const QDate& do_, QStringList& protokol, const std::function<void(int pocet, int hotovo)>& krok)
{
    // The left join keeps a card whose item has no row in S010.
    db::Query k(tr, QStringLiteral("select Mnoz, KMnoz, PNMnoz, S011.Cena, S011.PoslPrumC, NVydej, S010.Cena as S010Cena\n"
                                   "  from S011 left join S010 on S010.Cislo = S011.Cislo\n"
                                   " where (S011.Sklad = :SKLAD) and (S011.Cislo = :CISLO)"));
    k.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    k.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    k.ExecQuery();
    // Thrown before any row is changed.
    if (k.Eof())
        throw TChybaKnihy(QStringLiteral("Skladová karta nenalezena !!"),
                          QStringLiteral("Karta ") + QString::number(sklad) + QStringLiteral(" - ") + cislo);
    const auto c = [&k](const char* n) { return k.FieldByName(QLatin1String(n)).AsCurrency(); };
    PrepocetCen p(c("MNOZ"), c("KMNOZ"), c("PNMNOZ"), c("CENA"), c("S010CENA"), c("POSLPRUMC"));

    // Reading starts at the first day of the year, not at `od`, because the average on `od`
    // depends on all earlier movements. It ends at `do_`, since later rows are not repriced here.
    const QString podminka = QStringLiteral(" where (Sklad = :SKLAD) and (Cislo = :CISLO) and (BS = 'N')\n"
                                            "   and (Datum >= :DATUM1) and (Datum <= :DATUM2)\n"
                                            "   and (DruhDP > 0) and (DruhDP < 4) and (Mnoz <> 0)");
    const auto nastav = [&](db::Query& q) {
        q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        q.ParamByName(QStringLiteral("DATUM1")).setDate(datum0101);
        q.ParamByName(QStringLiteral("DATUM2")).setDate(do_);
    };
    // All rows are read and the query goes out of scope before the first update, so no cursor is
    // open over the table being changed. The sort order decides which receipts an issue's average
    // includes.
    std::vector<RadekPrepoctu> radky;
    {
        db::Query q(tr, QStringLiteral("select Doklad,Radek,Datum,Dp,DruhDP,Mnoz,Cena,Kc,PorizNak,BZ from S022\n") + podminka
                            + QStringLiteral("\n order by Datum, Dp, Doklad, Radek"));
        nastav(q);
        const auto f = [&q](const char* n) { return q.FieldByName(QLatin1String(n)); };
        for (q.ExecQuery(); !q.Eof(); q.Next())
            radky.push_back({f("DOKLAD").AsInt64(), f("RADEK").AsInteger(), f("DATUM").AsDate(), f("DP").AsString(),
                             f("BZ").AsString(), f("DRUHDP").AsInteger(), f("MNOZ").AsCurrency(), f("CENA").AsCurrency(),
                             f("KC").AsCurrency(), f("PORIZNAK").AsCurrency()});
    }
    // -1 announces the total before any work; later calls pass the index, counted from 0, of the
    // movement just finished.
    if (krok) krok(int(radky.size()), -1);
    db::Query u(tr, QStringLiteral("update S022 set\n"
                                   "  DruhDP = case when DruhDp = 2 then 3 else DruhDp end,\n"
                                   "  BZ = 'A',\n"
                                   "  Cena = :CENA,\n"
                                   "  Kc = :KC,\n"
                                   "  PorizNak = :PN\n"
                                   " where (Doklad = :DOKLAD) and (Radek = :RADEK)"));
    for (size_t i = 0; i < radky.size(); ++i) {
        RadekPrepoctu novy;
        // Krok must run for every row, as those before `od` build the balance; only repriced rows
        // are written.
        if (p.Krok(radky[i], od, do_, novy)) {
            u.ParamByName(QStringLiteral("CENA")).setCurrency(novy.cena);
            u.ParamByName(QStringLiteral("KC")).setCurrency(novy.kc);
            u.ParamByName(QStringLiteral("PN")).setCurrency(novy.pn);
            u.ParamByName(QStringLiteral("DOKLAD")).setInt64(novy.doklad);
            u.ParamByName(QStringLiteral("RADEK")).setInteger(novy.radek);
            u.ExecQuery();
        }
        if (krok) krok(int(radky.size()), int(i));
    }
    // Handed over only after the whole run, so an exception leaves the caller's list as it was.
    // There is no commit here; that is left to the owner of `tr`.
    protokol = p.protokol;
}

bool UlozProtokolCen(const QString& soubor, const QStringList& radky, QString& chyba)
{
    QString text;
    // Every line, the last one too, ends with CR LF. The result and the error text come straight
    // from writeReplace.
    for (const QString& r : radky) text += r + QStringLiteral("\r\n");
    return safefile::writeReplace(codepage::encode(text, QByteArrayLiteral("CP1250")), soubor, &chyba);
}

}   // namespace stock
