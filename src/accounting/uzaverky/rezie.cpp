/*
 * Spreads a month's overhead over job orders by their revenue and books the result as one journal
 * document. Rozuctuj drives it inside the caller's transaction: it clears the document of an
 * earlier run, reads costs and revenues from H052, lets RadkyRozuctovani compute the lines in
 * memory and hands the document to the journal writer. The parameters built by ParametryZ decide
 * which accounts and orders take part, and UkonRozuctovani wraps the run for the runner. The
 * clearing has to come before the reading, since the revenue query accepts rows of any source.
 */
#include "accounting/uzaverky/rezie.h"
#include <QDate>
#include <algorithm>
#include "documents/oceneniskladu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/records/tu001.h"

namespace rezie {

namespace {

QString txt(const char* s) { return QString::fromUtf8(s); }

// Used both to remove the old document and to write the new one. The two must agree, or a second
// run would add a document instead of replacing it.
QString zdroj(Druh d) { return d == Druh::Skladova ? QStringLiteral("RS") : QStringLiteral("RM"); }

// The wage overhead's credit side is always this job order.
constexpr int64_t ZakazkaMzdoveRezie = 901;

// Expects the job order in column 0 and the sum in column 1. A sum without "group by" returns one
// row with null when nothing matches; that row is dropped, so the result is then empty.
std::vector<Castka> nactiCastky(db::Query& q)
{
    std::vector<Castka> r;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        if (!q.field(1).isNull()) r.push_back({q.field(0).AsInt64(), q.field(1).AsCurrency()});
    return r;
}

} // namespace

// The stock variant has a fixed cost account range and takes its overhead job orders from the
// settings. The wage variant is the reverse: its account range is set by the firm, and zakR1 and
// zakR2 stay 0 because its query does not use them.
Parametry ParametryZ(const TU001Rec& u, Druh druh)
{
    Parametry p;
    p.druh = druh;
    if (druh == Druh::Skladova) {
        // Only the value 1 switches the allocation on; any other setting leaves it off.
        p.zapnuto = u.SRezieZpus == 1;
        p.ucetN1 = QStringLiteral("500000");
        p.ucetN2 = QStringLiteral("699999");
        p.zakR1 = u.SRezieZakR1;
        p.zakR2 = u.SRezieZakR2;
        p.ucetRM = u.SRezieUcetRM.str().trimmed();
        p.ucetRD = u.SRezieUcetRD.str().trimmed();
        p.zakV1 = u.SRezieZakV1;
        p.zakV2 = u.SRezieZakV2;
        p.ucetV1 = u.SRezieUcetV1.str().trimmed();
        p.ucetV2 = u.SRezieUcetV2.str().trimmed();
    } else {
        p.zapnuto = u.MRezieZpus == 1;
        p.ucetN1 = u.MRezieUcetN1.str().trimmed();
        p.ucetN2 = u.MRezieUcetN2.str().trimmed();
        p.ucetRM = u.MRezieUcetRM.str().trimmed();
        p.ucetRD = u.MRezieUcetRD.str().trimmed();
        p.zakV1 = u.MRezieZakV1;
        p.zakV2 = u.MRezieZakV2;
        p.ucetV1 = u.MRezieUcetV1.str().trimmed();
        p.ucetV2 = u.MRezieUcetV2.str().trimmed();
    }
    return p;
}

// Year 2024 and text " 3 " give 202403. Empty text fails the conversion and gives none, as do 0
// and 13. The year limits keep the period at six digits, which Rozuctuj relies on when it splits
// it by 100.
std::optional<int32_t> ObdobiMesice(int rok, const QString& text)
{
    bool ok = false;
    const int m = text.trimmed().toInt(&ok);
    if (!ok || m < 1 || m > 12 || rok < 1900 || rok > 9999) return std::nullopt;
    return rok * 100 + m;
}

std::vector<RadekDeniku> RadkyRozuctovani(const Parametry& p, const std::vector<Castka>& naklady,
                                          const std::vector<Castka>& vynosy)
{
    Currency celkem;
    for (const Castka& v : vynosy) celkem += v.kc;
    // A month without revenue is refused only if there is something to allocate. When every cost
    // is zero the function goes on and returns no lines.
    const bool nakladyJsou = std::any_of(naklady.begin(), naklady.end(), [](const Castka& n) { return !n.kc.isZero(); });
    if (celkem.isZero() && nakladyJsou)
        throw TOdmitnutiUkonu(txt("Realizované zakázky nemají v měsíci žádné výnosy, režii není podle čeho rozúčtovat !"));
    // Also keeps a zero total from reaching the share computation as its divisor.
    if (vynosy.empty() || celkem.isZero()) return {};
    // each overhead's shares, the rounding rest on its last order
    std::vector<std::vector<Currency>> podily(naklady.size());
    for (size_t o = 0; o < naklady.size(); ++o) {
        Currency rozdeleno;
        for (size_t j = 0; j < vynosy.size(); ++j) {
            // The last order takes what is left instead of a computed share. An overhead of 100.00
            // over three equal revenues gives 33.33, 33.33 and 33.34, so nothing is lost to
            // rounding.
            const Currency c = j + 1 < vynosy.size() ? doklad::PodilHodnoty(naklady[o].kc, vynosy[j].kc, celkem)
                                                     : naklady[o].kc - rozdeleno;
            rozdeleno += c;
            podily[o].push_back(c);
        }
    }
    const bool sklad = p.druh == Druh::Skladova;
    std::vector<RadekDeniku> r;
    // Lines are grouped by realised order, while podily is indexed by overhead first, hence
    // podily[o][j]. A zero overhead still yields its lines here.
    for (size_t j = 0; j < vynosy.size(); ++j)
        for (size_t o = 0; o < naklady.size(); ++o) {
            RadekDeniku x;
            x.dp = QStringLiteral("01");
            x.ucetM = p.ucetRM;
            x.ucetD = p.ucetRD;
            x.poznamka = sklad ? txt("skladová režie") : txt("režie mzdových nákladů");
            x.stredM = x.stredD = sklad ? QStringLiteral("29") : QStringLiteral("14");
            x.zakazkaM = vynosy[j].zakazka;
            x.zakazkaD = sklad ? naklady[o].zakazka : ZakazkaMzdoveRezie;
            x.kc = podily[o][j];
            x.mena = QStringLiteral("CZK");
            r.push_back(x);
        }
    return r;
}

std::vector<Castka> Naklady(db::Transaction& t, const Parametry& p, int32_t obdobi)
{
    if (p.druh == Druh::Mzdova) {
        // The literal 901 has to stay equal to ZakazkaMzdoveRezie, which RadkyRozuctovani puts on
        // the credit side.
        db::Query q(t, QStringLiteral("select 901, sum(KC) from H052 where OBDOBI = :OBDOBI and ZDROJ = 'MZ'"
                                      " and UCETM >= :U1 and UCETM <= :U2"));
        q.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
        q.ParamByName(QStringLiteral("U1")).setString(p.ucetN1);
        q.ParamByName(QStringLiteral("U2")).setString(p.ucetN2);
        std::vector<Castka> r = nactiCastky(q);
        // A month without payroll rows becomes one zero amount, so the wage variant hands on
        // exactly one overhead in every case.
        if (r.empty()) r.push_back({ZakazkaMzdoveRezie, Currency()});
        return r;
    }
    db::Query q(t, QStringLiteral("select ZAKAZKAM, sum(KC) from H052 where OBDOBI = :OBDOBI and ZDROJ = 'SD'"
                                  " and UCETM >= :U1 and UCETM <= :U2 and ZAKAZKAM >= :Z1 and ZAKAZKAM <= :Z2"
                                  " group by ZAKAZKAM order by ZAKAZKAM"));
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("U1")).setString(p.ucetN1);
    q.ParamByName(QStringLiteral("U2")).setString(p.ucetN2);
    q.ParamByName(QStringLiteral("Z1")).setInteger(p.zakR1);
    q.ParamByName(QStringLiteral("Z2")).setInteger(p.zakR2);
    return nactiCastky(q);
}

std::vector<Castka> Vynosy(db::Transaction& t, const Parametry& p, int32_t obdobi)
{
    // Revenue is read from the credit side, with both ranges inclusive. The ordering decides which
    // order comes last and so receives the rounding rest.
    db::Query q(t, QStringLiteral("select ZAKAZKAD, sum(KC) from H052 where OBDOBI = :OBDOBI"
                                  " and UCETD >= :U1 and UCETD <= :U2 and ZAKAZKAD >= :Z1 and ZAKAZKAD <= :Z2"
                                  " group by ZAKAZKAD order by ZAKAZKAD"));
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("U1")).setString(p.ucetV1);
    q.ParamByName(QStringLiteral("U2")).setString(p.ucetV2);
    q.ParamByName(QStringLiteral("Z1")).setInteger(p.zakV1);
    q.ParamByName(QStringLiteral("Z2")).setInteger(p.zakV2);
    return nactiCastky(q);
}

int Rozuctuj(db::Transaction& t, const Parametry& p, int32_t obdobi, int16_t cu)
{
    // Done in the same transaction as the write, so old and new document change together or not at
    // all. The period alone selects the rows; no range of document numbers is given.
    VymazDokladyDeniku(t, {zdroj(p.druh), obdobi, obdobi, std::nullopt});
    const std::vector<Castka> naklady = Naklady(t, p, obdobi);
    const std::vector<Castka> vynosy = Vynosy(t, p, obdobi);
    DokladDeniku d;
    d.zdroj = zdroj(p.druh);
    d.doklad = obdobi;
    d.obdobi = obdobi;
    const QDate prvni(obdobi / 100, obdobi % 100, 1);
    // The last day of the month: 202402 gives 1 February plus 28 days, 29 February 2024.
    d.datum = prvni.addDays(prvni.daysInMonth() - 1);
    d.cu = cu;
    d.radky = RadkyRozuctovani(p, naklady, vynosy);
    d.textHistorie = p.druh == Druh::Skladova ? txt("Zaúčtování skladové režie") : txt("Zaúčtování mzdové režie výroby");
    // The history row carries the whole overhead, summed from the costs and not from the lines.
    Currency celkem;
    for (const Castka& n : naklady) celkem += n.kc;
    d.kcHistorie = celkem;
    ZapisDokladDeniku(t, d, false);
    return int(d.radky.size());
}

// Does not look at p.zapnuto; the caller has to check it before building the work.
TUkonKnihy UkonRozuctovani(const Parametry& p, int32_t obdobi, int16_t cu, int& radku)
{
    TUkonKnihy u;
    const bool sklad = p.druh == Druh::Skladova;
    u.zmena = sklad ? txt("Zaúčtování skladové režie") : txt("Zaúčtování mzdové režie");
    u.popis = u.zmena + QStringLiteral(" ") + QString::number(obdobi);
    u.klice = QString::number(obdobi);
    u.rutina = sklad ? QStringLiteral("TFormU61.VypocetSklRezie") : QStringLiteral("TFormU61.VypocetMzdRezie");
    u.tabulkaChyby = QStringLiteral("H052");
    u.zprava = TextChyby(p.druh);
    // The parameters are copied into the work, but radku is held by reference, so the caller's
    // variable must live until the runner has finished. It keeps its earlier value if Rozuctuj
    // throws.
    u.prace = [p, obdobi, cu, &radku](TTransakceKnihy& t) { radku = Rozuctuj(t.rok, p, obdobi, cu); };
    return u;
}

QString TextHotovo(Druh druh)
{
    return druh == Druh::Skladova ? txt("Byl zapsán doklad se zaúčtováním skladové režie !")
                                  : txt("Byl zapsán doklad se zaúčtováním mzdové režie !");
}

QString TextChyby(Druh druh)
{
    return druh == Druh::Skladova ? txt("Během zaúčtování skladové režie došlo k chybě !")
                                  : txt("Během zaúčtování mzdové režie došlo k chybě !");
}

} // namespace rezie
