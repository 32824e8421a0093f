#include "assets/odpisy.h"
#include <algorithm>
#include "platform/db/query.h"
#include "shared/text/rounding.h"

namespace {

const Currency kSto = Currency::fromInt(100);
const Currency kDva = Currency::fromInt(2);

// A rate typed in IC04; text that is no number counts as `jinak`.
Currency sazba(const QString& text, int jinak)
{
    const auto c = Currency::parse(text);
    return c ? *c : Currency::fromInt(jinak);
}

QString sloupec(const SazbyOdpisu& s, QChar zpus, QChar pripad)
{
    const bool zr = zpus == QLatin1Char('Z');
    if (pripad == QLatin1Char('P')) return zr ? s.sazbaZP : s.sazbaRP;
    if (pripad == QLatin1Char('Z')) return zr ? s.sazbaZZ : s.sazbaRZ;
    return zr ? s.sazbaZD : s.sazbaRD;
}

// Division whose divisor may be zero or negative (a coefficient used up): the
// whole remaining value instead.
Currency podil(Currency citatel, Currency jmenovatel, Currency zbytek)
{
    if (jmenovatel.raw() <= 0) return zbytek;
    return citatel / jmenovatel;
}

QDate prvniDen(const QDate& d) { return QDate(d.year(), d.month(), 1); }

// The extraordinary schedule: 12 months of a twelfth of the price for group 1,
// else 12 months of 60 % and 12 months of 40 % of the price, each month rounded
// up, from the month after the inclusion, the total capped at the price.
std::vector<std::pair<QDate, Currency>> mimoradneMesice(Currency cena, QChar skupina, const QDate& datZaraz)
{
    std::vector<std::pair<QDate, Currency>> m;
    if (!datZaraz.isValid() || cena.raw() <= 0) return m;
    const bool prvni = skupina == QLatin1Char('1');
    const Currency dvanact = Currency::fromInt(12);
    const Currency prvnich = ZaokrouhliOdpisNahoru(prvni ? cena / dvanact : cena * Currency::fromRaw(6000) / dvanact);
    const Currency dalsich = ZaokrouhliOdpisNahoru(cena * Currency::fromRaw(4000) / dvanact);
    Currency soucet;
    QDate mes = prvniDen(datZaraz).addMonths(1);
    for (int i = 0; i < (prvni ? 12 : 24); ++i, mes = mes.addMonths(1)) {
        const Currency castka = std::min(i < 12 ? prvnich : dalsich, cena - soucet);
        soucet += castka;
        m.emplace_back(mes, castka);
    }
    return m;
}

void soucty(DanovyPlan& p, const ObdobiRegistru& r)
{
    p.opravkyDPS = Currency();
    p.rocDOdpis = Currency();
    for (const auto& radek : p.roky) {
        if (radek.rok < r.rok) p.opravkyDPS += radek.odpisy + radek.opravkyDKor;
        if (radek.rok == r.rok) p.rocDOdpis = radek.odpisy;
    }
}

// The chosen variant of a row into its planned amount.
void vyberVariantu(RadekDPlanu& radek, QChar zpus, const ObdobiRegistru& r)
{
    if (zpus == QLatin1Char('R')) { radek.odpisy = radek.rOdpis; radek.zustCena = radek.rZustCena; }
    else if (zpus == QLatin1Char('Z')) { radek.odpisy = radek.zOdpis; radek.zustCena = radek.zZustCena; }
    else if (zpus == QLatin1Char('M')) { radek.odpisy = radek.mOdpis; radek.zustCena = radek.mZustCena; }
    else return;
    if (radek.rok <= r.rok) radek.uplatneno = radek.odpisy;
}

// One month of the accounting plan with its share of the totals.
void pridejMesic(UcetniPlan& p, int32_t obdobi, Currency castka, const ObdobiRegistru& r, Currency& rok, Currency& uplat,
                 Currency& predtim)
{
    RadekUPlanu m;
    m.obdobi = obdobi;
    m.odpisy = castka;
    if (obdobi < r.obdobi()) { m.obdobiUc = obdobi; m.uplatneno = castka; }
    const int rokM = obdobi / 100;
    if (rokM == r.rok) {
        rok += castka;
        if (obdobi % 100 < r.mes) uplat += castka;
    } else if (rokM < r.rok) {
        predtim += castka;
    }
    p.mesice.push_back(m);
}

} // namespace

int RokSazeb(int rok)
{
    if (rok > 2007) return 2008;
    if (rok >= 2005) return 2005;
    if (rok == 2004) return 2004;
    if (rok >= 1999) return 1999;
    return 1995;
}

Currency ZaokrouhliOdpisNahoru(Currency castka)
{
    return Zaokrouhli(0, castka + Currency::fromRaw(4900));
}

Currency OdpisPriVyrazeni(Currency rocniOdpis)
{
    return ZaokrouhliOdpisNahoru(rocniOdpis / kDva);
}

int32_t KalendarniObdobi(const QDate& d)
{
    return d.isValid() ? d.year() * 100 + d.month() : 0;
}

std::map<std::pair<int, QChar>, SazbyOdpisu> NactiSazby(db::Transaction& tr)
{
    std::map<std::pair<int, QChar>, SazbyOdpisu> m;
    db::Query q(tr, QStringLiteral("select * from IC04"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString sk = q.FieldByName(QStringLiteral("ODPSKUP")).AsString().trimmed();
        if (sk.isEmpty()) continue;
        SazbyOdpisu s;
        s.dobaOdp = q.FieldByName(QStringLiteral("DOBAODP")).AsInteger();
        s.sazbaRP = q.FieldByName(QStringLiteral("SAZBARP")).AsString();
        s.sazbaRD = q.FieldByName(QStringLiteral("SAZBARD")).AsString();
        s.sazbaRZ = q.FieldByName(QStringLiteral("SAZBARZ")).AsString();
        s.sazbaZP = q.FieldByName(QStringLiteral("SAZBAZP")).AsString();
        s.sazbaZD = q.FieldByName(QStringLiteral("SAZBAZD")).AsString();
        s.sazbaZZ = q.FieldByName(QStringLiteral("SAZBAZZ")).AsString();
        m[{q.FieldByName(QStringLiteral("ROK")).AsInteger(), sk.at(0)}] = s;
    }
    return m;
}

ZdrojSazeb ZdrojZMapy(std::map<std::pair<int, QChar>, SazbyOdpisu> mapa)
{
    return [m = std::move(mapa)](int rok, QChar sk) -> std::optional<SazbyOdpisu> {
        const auto it = m.find({rok, sk});
        if (it == m.end()) return std::nullopt;
        return it->second;
    };
}

DanovyPlan PlanDanovychOdpisu(const VstupOdpisu& v, int prvniRok, const ObdobiRegistru& r, const ZdrojSazeb& sazby)
{
    DanovyPlan p;
    p.odpSkup = v.odpSkup;
    p.dobaDOdp = v.dobaDOdp;
    const Currency cena = v.porizCenaD;
    if (cena.raw() <= 0) return p;

    // The extraordinary amounts of the schedule's calendar years.
    std::map<int, Currency> mimoradne;
    for (const auto& [mes, castka] : mimoradneMesice(cena, v.odpSkup, v.datZaraz)) mimoradne[mes.year()] += castka;

    QChar skupina = v.odpSkup;
    const auto prvni = sazby(RokSazeb(std::min(prvniRok, r.rok)), skupina);
    int n = prvni ? prvni->dobaOdp : 0;
    if (n <= 0) return p;

    Currency soucetR, soucetZ, soucetM;
    for (int rokOdp = 1; rokOdp <= n; ++rokOdp) {
        const int rok = prvniRok + rokOdp - 1;
        const int rokPrava = std::min(rok, r.rok);
        // Group "A" ended with the law of 2008: its assets go on in group "2".
        if (rokOdp > 1 && rokPrava == 2008 && skupina == QLatin1Char('A')) {
            skupina = QLatin1Char('2');
            const auto s2 = sazby(2008, skupina);
            n = s2 ? s2->dobaOdp : 0;
            p.odpSkup = skupina;
            p.dobaDOdp = n;
            if (n < 1) break;
        }
        const SazbyOdpisu s = sazby(RokSazeb(rokPrava), skupina).value_or(SazbyOdpisu{});
        RadekDPlanu radek;
        radek.rok = rok;
        radek.odpRok = rokOdp;

        // Straight-line.
        radek.rSazba = sazba(rokOdp == 1 ? s.sazbaRP : s.sazbaRD, 1);
        radek.rOdpis = std::min(ZaokrouhliOdpisNahoru(cena * radek.rSazba / kSto), cena - soucetR);
        soucetR += radek.rOdpis;
        radek.rZustCena = cena - soucetR;
        if (radek.rZustCena.raw() == 0) radek.rSazba = radek.rOdpis / cena * kSto;

        // Accelerated.
        radek.zKoef = sazba(rokOdp == 1 ? s.sazbaZP : s.sazbaZD, 61);
        Currency z = rokOdp == 1
                         ? podil(cena, radek.zKoef, cena)
                         : podil(kDva * (cena - soucetZ), radek.zKoef - Currency::fromInt(rokOdp - 1), cena - soucetZ);
        z = ZaokrouhliOdpisNahoru(z);
        if (rokOdp == 1) {
            // Groups with an increased first-year depreciation.
            const ushort g = skupina.unicode();
            if (g == 'B' || g == 'C' || g == 'D') z += Zaokrouhli(0, cena * Currency::fromRaw(2000));
            else if (g == 'E' || g == 'F' || g == 'G') z += Zaokrouhli(0, cena * Currency::fromRaw(1500));
            else if (g == 'H' || g == 'I' || g == 'J' || g == 'K') z += Zaokrouhli(0, cena * Currency::fromRaw(1000));
        }
        radek.zOdpis = std::min(z, cena - soucetZ);
        radek.zSazba = radek.zOdpis / cena * kSto;
        soucetZ += radek.zOdpis;
        radek.zZustCena = cena - soucetZ;
        if (radek.zOdpis.raw() == 0) radek.zKoef = Currency();

        // Extraordinary.
        const auto it = mimoradne.find(rok);
        radek.mOdpis = it == mimoradne.end() ? Currency() : it->second;
        soucetM += radek.mOdpis;
        radek.mZustCena = cena - soucetM;

        vyberVariantu(radek, v.zpusDOdp, r);
        p.roky.push_back(radek);
    }
    soucty(p, r);
    return p;
}

DanovyPlan PlanNehmotny(const VstupOdpisu& v, const ObdobiRegistru& r)
{
    DanovyPlan p;
    p.odpSkup = v.odpSkup;
    p.dobaDOdp = v.dobaDOdp;
    const Currency cena = v.porizCenaD;
    const int n = v.dobaDOdp;
    if (cena.raw() <= 0 || n <= 0 || !v.datZaraz.isValid()) return p;
    const Currency mesicne = ZaokrouhliOdpisNahoru(cena / Currency::fromInt(n));
    Currency soucet, zaRok;
    QDate mes = prvniDen(v.datZaraz).addMonths(1);
    for (int i = 0; i < n; ++i, mes = mes.addMonths(1)) {
        const Currency castka = std::min(mesicne, cena - soucet);
        soucet += castka;
        zaRok += castka;
        if (r.obdobiUc(mes) % 100 == r.posledniMes || i == n - 1) {
            RadekDPlanu radek;
            radek.rok = mes.year();
            radek.odpRok = int(p.roky.size()) + 1;
            radek.odpisy = zaRok;
            radek.zustCena = cena - soucet;
            if (radek.rok <= r.rok) radek.uplatneno = radek.odpisy;
            p.roky.push_back(radek);
            zaRok = Currency();
        }
    }
    soucty(p, r);
    return p;
}

void PouzijZpusDOdp(DanovyPlan& p, QChar zpusDOdp, const ObdobiRegistru& r)
{
    for (auto& radek : p.roky) vyberVariantu(radek, zpusDOdp, r);
    soucty(p, r);
}

void PrepocetDOdpisuOdRoku(DanovyPlan& p, const VstupOdpisu& v, int odRoku, int dp, const ObdobiRegistru& r,
                           const ZdrojSazeb& sazby, const ZdrojZmen& zmeny)
{
    const QChar zpus = v.zpusDOdp;
    const bool pocita = zpus == QLatin1Char('R') || zpus == QLatin1Char('Z');
    const bool snizeni = dp == 30 || dp == 33;
    Currency zbyva = v.vstupCenaD;
    Currency q, rr, w, c;
    int s = 0;
    bool radekOdRoku = false;
    auto sazbyRoku = [&](int rok) { return sazby(RokSazeb(std::min(rok, r.rok)), p.odpSkup).value_or(SazbyOdpisu{}); };

    for (auto& radek : p.roky) {
        const SazbyOdpisu st = sazbyRoku(radek.rok);
        if (radek.rok < odRoku) { q += radek.kcTZ; rr += radek.kcCV; }
        if (radek.rok == odRoku) {
            if (dp == 1) c = radek.kcTZ;
            else if (dp == 32) { c = v.zmenaCeny; radek.kcTZ += v.zmenaCeny; }
            else if (snizeni) { c = -v.zmenaCeny; radek.kcCV += v.zmenaCeny; radek.opravkyDKor = v.opravkyDKor; }
        }
        zbyva = zbyva + radek.kcTZ - radek.kcCV;
        if (radek.rok < odRoku) {
            // Years before the change keep their amounts.
            if (zmeny) { const ZmenyRoku z = zmeny(radek.rok); w += z.zvyseni - z.snizeni; }
            const QChar pripad = radek.odpRok == 1 ? QLatin1Char('P') : q.raw() > 0 ? QLatin1Char('Z') : QLatin1Char('D');
            radek.rSazba = sazba(sloupec(st, QLatin1Char('R'), pripad), 1);
            radek.zSazba = sazba(sloupec(st, QLatin1Char('Z'), pripad), 1);
            radek.rZustCena = radek.zZustCena = zbyva - radek.uplatneno;
            if (snizeni && radek.uplatneno.raw() != 0) s = radek.kcTZ.raw() > 0 ? 1 : s + 1;
            zbyva -= radek.uplatneno;
            radek.zustCena = zbyva;
            continue;
        }
        radekOdRoku = true;
        if (!pocita) { zbyva -= radek.odpisy; radek.zustCena = zbyva; continue; }
        const QChar pripad = radek.odpRok == 1 ? QLatin1Char('P')
                             : (q.raw() > 0 || radek.kcTZ.raw() > 0) ? QLatin1Char('Z') : QLatin1Char('D');
        const Currency zaklad = radek.kcTZ + v.vstupCenaD + q - rr + w;
        radek.rSazba = sazba(sloupec(st, QLatin1Char('R'), pripad), 1);
        radek.rOdpis = std::min(ZaokrouhliOdpisNahoru(radek.rSazba * zaklad / kSto), zbyva);
        const Currency k = sazba(sloupec(st, QLatin1Char('Z'), pripad), 1);
        Currency z;
        if (q.raw() <= 0 && radek.kcTZ.raw() <= 0)
            z = radek.odpRok == 1 ? podil(zaklad, k, zbyva) : podil(kDva * zbyva, k - Currency::fromInt(s), zbyva);
        else
            z = radek.rok == odRoku ? podil(kDva * zbyva, k, zbyva) : podil(kDva * zbyva, k - Currency::fromInt(s), zbyva);
        radek.zOdpis = std::min(ZaokrouhliOdpisNahoru(z), zbyva);
        radek.zKoef = Currency::fromInt(s);
        ++s;
        radek.rZustCena = zbyva - radek.rOdpis;
        radek.zZustCena = zbyva - radek.zOdpis;
        radek.odpisy = zpus == QLatin1Char('R') ? radek.rOdpis : radek.zOdpis;
        zbyva -= radek.odpisy;
        radek.zustCena = zbyva;
        if (radek.rok <= r.rok) radek.uplatneno = radek.odpisy;
        if (radek.rok == odRoku) { q += radek.kcTZ; rr += radek.kcCV; c = Currency(); }
    }

    // A change after the planned years: the years go on from the increased price.
    std::optional<RadekDPlanu> pripraveny;
    if (!radekOdRoku && !p.roky.empty()) {
        RadekDPlanu n;
        n.rok = odRoku;
        n.odpRok = p.roky.back().odpRok + 1;
        if (dp == 32) { c = v.zmenaCeny; n.kcTZ = c; }
        else if (snizeni) { c = -v.zmenaCeny; n.kcCV = v.zmenaCeny; n.opravkyDKor = v.opravkyDKor; }
        zbyva += c;
        pripraveny = n;
    }
    while (pocita && zbyva.raw() > 0 && s <= 99 && !p.roky.empty()) {
        RadekDPlanu n;
        if (pripraveny) { n = *pripraveny; pripraveny.reset(); }
        else { n.rok = p.roky.back().rok + 1; n.odpRok = p.roky.back().odpRok + 1; }
        const SazbyOdpisu st = sazbyRoku(n.rok);
        n.rSazba = sazba(sloupec(st, QLatin1Char('R'), QLatin1Char('Z')), 1);
        n.rOdpis = std::min(ZaokrouhliOdpisNahoru(n.rSazba * (v.vstupCenaD + c + q - rr + w) / kSto), zbyva);
        const Currency k = sazba(sloupec(st, QLatin1Char('Z'), QLatin1Char('Z')), 1);
        n.zOdpis = std::min(ZaokrouhliOdpisNahoru(podil(kDva * zbyva, k - Currency::fromInt(s), zbyva)), zbyva);
        n.zKoef = Currency::fromInt(s);
        n.rZustCena = zbyva - n.rOdpis;
        n.zZustCena = zbyva - n.zOdpis;
        n.odpisy = zpus == QLatin1Char('R') ? n.rOdpis : n.zOdpis;
        zbyva -= n.odpisy;
        n.zustCena = zbyva;
        if (n.rok == odRoku) n.uplatneno = n.odpisy;
        ++s;
        p.roky.push_back(n);
    }
    soucty(p, r);
}

UcetniPlan PrepocetUOdpisu(const VstupOdpisu& v, const DanovyPlan& danovy, const ObdobiRegistru& r)
{
    UcetniPlan p;
    Currency rok, uplat, predtim;
    if (v.zpusUOdp == QLatin1String("1")) {
        const int n = v.dobaUOdp;
        if (n > 0 && v.datZaraz.isValid()) {
            const Currency mesicne = ZaokrouhliOdpisNahoru(v.porizCena / Currency::fromInt(n));
            Currency soucet;
            QDate mes = prvniDen(v.datZaraz).addMonths(1);
            for (int i = 0; i < n; ++i, mes = mes.addMonths(1)) {
                const Currency castka = std::min(mesicne, v.porizCena - soucet);
                if (castka.raw() <= 0) continue;
                soucet += castka;
                pridejMesic(p, r.obdobiUc(mes), castka, r, rok, uplat, predtim);
                p.mesice.back().zustCena = v.vstupCenaU - soucet;
            }
        }
    } else if (v.zpusUOdp == QLatin1String("2") && v.zpusDOdp != QLatin1Char('M')) {
        Currency soucet;
        for (const auto& t : danovy.roky) {
            int u = 1;
            if (t.odpRok == 1) {
                u = r.obdobiUc(v.datZaraz) % 100;
                if (u < 1) u = r.mes;
            }
            const int e = r.posledniMes;
            if (e < u) continue;
            const Currency mesicne = ZaokrouhliOdpisNahoru(t.odpisy / Currency::fromInt(e - u + 1));
            Currency zaRok;
            for (int m = u; m <= e; ++m) {
                const Currency castka = std::min(mesicne, t.odpisy - zaRok);
                if (castka.raw() <= 0) continue;
                zaRok += castka;
                soucet += castka;
                pridejMesic(p, t.rok * 100 + m, castka, r, rok, uplat, predtim);
                p.mesice.back().zustCena = v.vstupCenaU - soucet;
            }
        }
    } else if (v.zpusUOdp == QLatin1String("2")) {
        Currency soucet;
        for (const auto& [mes, castka] : mimoradneMesice(v.porizCenaD, v.odpSkup, v.datZaraz)) {
            if (castka.raw() <= 0) continue;
            soucet += castka;
            pridejMesic(p, r.obdobiUc(mes), castka, r, rok, uplat, predtim);
            p.mesice.back().zustCena = v.vstupCenaU - soucet;
        }
    }
    p.opravkyUPS = predtim;
    p.rocUOdpis = rok;
    p.rUOdpis = uplat;
    return p;
}

Currency PrepocetUOdpisuOdObdobi(UcetniPlan& p, const VstupOdpisu& v, const DanovyPlan& danovy, const ObdobiRegistru& r)
{
    Currency rocni;
    const int32_t obdobi = r.obdobi();
    if (v.zpusUOdp == QLatin1String("1")) {
        int m = 0;
        Currency s = v.opravkyUKor;
        for (const auto& x : p.mesice)
            if (x.obdobiUc < 1) ++m;
            else s += x.odpisy + x.opravkyUKor;
        if (m == 0) m = v.dobaUOdp;
        if (m <= 0) return rocni;
        const Currency mesicne = ZaokrouhliOdpisNahoru((v.porizCena - s) / Currency::fromInt(m));
        std::sort(p.mesice.begin(), p.mesice.end(), [](const auto& a, const auto& b) { return a.obdobi < b.obdobi; });
        for (auto& x : p.mesice) {
            if (x.obdobiUc >= 1) {
                if (x.obdobi / 100 == r.rok) rocni += x.odpisy;
                continue;
            }
            x.odpisy = std::min(mesicne, v.porizCena - s);
            if (x.obdobi == obdobi) x.opravkyUKor = v.opravkyUKor;
            s += x.odpisy;
            if (x.obdobi / 100 == r.rok) rocni += x.odpisy;
        }
        if (v.porizCena > s && mesicne.raw() > 0) {
            // The months after the last planned one, never a second row of a planned month.
            QDate mes(obdobi / 100, std::clamp(obdobi % 100, 1, 12), 1);
            if (!p.mesice.empty()) {
                const int32_t posl = p.mesice.back().obdobi;
                const QDate po = QDate(posl / 100, std::clamp(posl % 100, 1, 12), 1).addMonths(1);
                if (po > mes) mes = po;
            }
            for (int i = 0; i < 200 && v.porizCena > s; ++i, mes = mes.addMonths(1)) {
                RadekUPlanu x;
                x.obdobi = r.obdobiUc(mes);
                x.odpisy = std::min(mesicne, v.porizCena - s);
                s += x.odpisy;
                if (x.obdobi / 100 == r.rok) rocni += x.odpisy;
                p.mesice.push_back(x);
            }
        }
    } else if (v.zpusUOdp == QLatin1String("2")) {
        std::erase_if(p.mesice, [&](const RadekUPlanu& x) { return x.obdobi >= obdobi; });
        for (const auto& t : danovy.roky) {
            if (t.rok < r.rok) continue;
            const bool letos = t.rok == r.rok;
            const Currency s = letos ? v.rUOdpis : Currency();
            const int u = letos ? r.mes : 1, e = r.posledniMes;
            if (letos) rocni = v.rUOdpis;
            if (e < u) continue;
            const Currency mesicne = ZaokrouhliOdpisNahoru((t.odpisy - s) / Currency::fromInt(e - u + 1));
            Currency predchozi;
            for (int m = u; m <= e; ++m) {
                RadekUPlanu x;
                x.obdobi = t.rok * 100 + m;
                x.odpisy = m == e ? t.odpisy - s - predchozi : mesicne;
                predchozi += x.odpisy;
                if (x.obdobi == obdobi) x.opravkyUKor = v.opravkyUKor;
                if (letos) rocni += x.odpisy;
                p.mesice.push_back(x);
            }
        }
    }
    return rocni;
}

void ZustatkyUPlanu(UcetniPlan& p, Currency vstupCenaU, const std::vector<ZmenaCenyObdobi>& zmeny)
{
    std::sort(p.mesice.begin(), p.mesice.end(), [](const auto& a, const auto& b) { return a.obdobi < b.obdobi; });
    Currency odepsano;
    for (RadekUPlanu& m : p.mesice) {
        Currency cena = vstupCenaU;
        for (const ZmenaCenyObdobi& z : zmeny)
            if (z.obdobi <= m.obdobi) cena += z.zmena;
        odepsano += m.odpisy + m.opravkyUKor;
        m.zustCena = cena - odepsano;
    }
}
