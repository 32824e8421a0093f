#include "stock/pohyb/vstupradku.h"
#include <cstdlib>
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"

namespace stock::pohyb {

namespace vstupradku_detail {

QString tV(const char* t) { return QString::fromUtf8(t); }

// No quantity or price of a line reaches a hundred trillion.
constexpr int64_t kMez = int64_t(1000000000000000000LL);

bool vRozsahu(int64_t raw) { return raw < kMez && raw > -kMez; }

// a × k / b to `n` decimals, halves away from zero, one rounding; nothing
// when b is 0 or the result leaves the range.
std::optional<Currency> podil(Currency a, int64_t k, Currency b, int n = 4)
{
    if (b.isZero()) return std::nullopt;
    int64_t krok = 1;
    for (int i = qBound(0, n, 4); i < 4; ++i) krok *= 10;
    const std::optional<Currency> q = Currency::checkedMulDiv(a, k * Currency::Scale, b.raw(), {Rounding::Mode::HalfAway, krok});
    if (!q || !vRozsahu(q->raw())) return std::nullopt;
    return q;
}

Currency podil0(Currency a, int64_t k, Currency b, int n = 4) { return podil(a, k, b, n).value_or(Currency()); }

Currency sto() { return Currency::fromInt(100); }

// (a − b) × 100 / c to hundredths: the per cent of a difference.
Currency procento(Currency a, Currency b, Currency c) { return podil0(a - b, 100, c, 2); }

Currency zaokrouhli(Currency c, int n) { return Zaokrouhli(int8_t(-n), c); }

} // namespace vstupradku_detail

using namespace vstupradku_detail;

QString ChybaKoduRadku(const QString& kod)
{
    if (kod.trimmed().size() > DelkaKoduRadku)
        return tV("Čárový kód je delší než %1 znaků !").arg(DelkaKoduRadku);
    return {};
}

std::optional<KodVahy> RozeberKodVahy(const QString& kod, const RozvrhVahy& r, QString& chyba)
{
    chyba.clear();
    const QString k = kod.trimmed();
    const QString pref = r.prefix.trimmed();
    if (!r.zapnut() || !k.startsWith(pref, Qt::CaseInsensitive)) return std::nullopt;
    const int p1 = qMax(r.pol1, 1), m1 = qMax(r.mnoz1, 1), mx = qMax(r.mnozX, 0);
    if (k.size() < p1 - 1 + r.polX || k.size() < m1 - 1 + mx) {
        chyba = tV("Čárový kód ") + k + tV(" je kratší, než určuje nastavení kódu váhy !");
        return std::nullopt;
    }
    KodVahy v;
    v.cislo = k.mid(p1 - 1, r.polX);
    qsizetype i = 0;
    while (i < v.cislo.size() && v.cislo.at(i) == QLatin1Char('0')) ++i;
    v.cislo = v.cislo.mid(i).trimmed();
    if (mx > 0) {
        const std::optional<Currency> w = Currency::parse(k.mid(m1 - 1, mx));
        if (!w) {
            chyba = tV("Hmotnost v čárovém kódu ") + k + tV(" není číslo !");
            return std::nullopt;
        }
        v.vaha = *w;
    }
    if (v.cislo.isEmpty()) {
        chyba = tV("Čárový kód ") + k + tV(" neobsahuje číslo položky !");
        return std::nullopt;
    }
    return v;
}

Currency MnozZKoduVahy(const QString& mj, Currency vaha)
{
    if (mj.trimmed().toUpper() == QLatin1String("KG")) return podil0(vaha, 1, Currency::fromInt(1000), 4);
    return vaha;
}

std::optional<AltKodPolozky> NajdiAltKod(db::Database& data, const QString& kod)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard cteni(tr);
    db::Query q(tr, QStringLiteral("select C.CarKod, C.Cislo, C.Pocet, C.MJ, C.Baleni"
                                   "  from S015 C"
                                   " where C.CK = :CK"));
    q.ParamByName(QStringLiteral("CK")).setString(kod.trimmed());
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    AltKodPolozky a;
    a.carKod = q.FieldByName(QStringLiteral("CARKOD")).AsString().trimmed();
    a.cislo = q.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
    a.mj = q.FieldByName(QStringLiteral("MJ")).AsString().trimmed().toUpper();
    a.pocet = q.FieldByName(QStringLiteral("POCET")).AsCurrency();
    return a;
}

QString CisloPodlePredpony(db::Database& data, const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() < 2 || (t.at(0) != QLatin1Char('+') && t.at(0) != QLatin1Char('/'))) return {};
    const QString zbytek = t.mid(1).trimmed();
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard cteni(tr);
    const auto prvni = [&](const QString& sql, const QString& param) {
        db::Query q(tr, sql);
        q.ParamByName(param).setString(zbytek);
        q.ExecQuery();
        return q.Eof() ? QString() : q.field(0).AsString().trimmed();
    };
    if (t.at(0) == QLatin1Char('/'))
        return prvni(QStringLiteral("select Cislo from S010 where Oznaceni = :Oznaceni"), QStringLiteral("Oznaceni"));
    QString c = prvni(QStringLiteral("select Cislo from S010 where JK = :JK"), QStringLiteral("JK"));
    if (c.isEmpty())
        c = prvni(QStringLiteral("select A.Cislo from S112 V left join S010 A on A.Cislo = V.Cislo where V.JK = :JK"),
                  QStringLiteral("JK"));
    return c;
}

JednotkyPolozky NactiJednotky(db::Database& data, const QString& cislo)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard cteni(tr);
    db::Query q(tr, QStringLiteral("select ALTMJ, BALMJ, KOEFALTMJ, KOEFMJ, KOEFMJ2 from S010 where Cislo = :Cislo"));
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo.trimmed());
    q.ExecQuery();
    JednotkyPolozky j;
    if (q.Eof()) return j;
    j.altMJ = q.FieldByName(QStringLiteral("ALTMJ")).AsString().trimmed().toUpper();
    j.balMJ = q.FieldByName(QStringLiteral("BALMJ")).AsString().trimmed().toUpper();
    j.koefAltMJ = q.FieldByName(QStringLiteral("KOEFALTMJ")).AsCurrency();
    j.koefMJ = q.FieldByName(QStringLiteral("KOEFMJ")).AsCurrency();
    j.koefMJ2 = q.FieldByName(QStringLiteral("KOEFMJ2")).AsCurrency();
    return j;
}

std::optional<Currency> MnozZJineJednotky(const QString& zmj, Currency zmnoz, const JednotkyPolozky& j, QString& zprava)
{
    zprava.clear();
    const QString u = zmj.trimmed().toUpper();
    Currency mnoz = zmnoz;
    if (u.isEmpty()) return mnoz;
    const auto krat = [&](Currency a, Currency b) -> std::optional<Currency> {
        const std::optional<Currency> c = Currency::checkedMul(a, b, rounding::Cut);
        if (!c || !vRozsahu(c->raw())) return std::nullopt;
        return a * b;
    };
    const QString velke = tV("Množství v jiné jednotce je příliš velké !");
    if (u == j.altMJ) {
        if (j.koefAltMJ.isZero()) {
            zprava = tV("Položka nemá zadaný koeficient alternativní MJ !");
            return std::nullopt;
        }
        const std::optional<Currency> c = podil(zmnoz, 1, j.koefAltMJ, 4);
        if (!c) {
            zprava = velke;
            return std::nullopt;
        }
        mnoz = *c;
    }
    if (u == j.balMJ) {
        if (j.koefMJ.isZero()) {
            zprava = tV("Položka nemá zadaný počet MJ/balení !");
            return std::nullopt;
        }
        const std::optional<Currency> c = krat(zmnoz, j.koefMJ);
        if (!c) {
            zprava = velke;
            return std::nullopt;
        }
        mnoz = *c;
    }
    if (u == QLatin1String("PAL")) {
        if (j.koefMJ2.isZero()) {
            zprava = tV("Položka nemá zadaný počet balení na paletě !");
            return std::nullopt;
        }
        const Currency koef = j.koefMJ.isZero() ? Currency::fromInt(1) : j.koefMJ;
        std::optional<Currency> c = krat(zmnoz, koef);
        if (c) c = krat(*c, j.koefMJ2);
        if (!c) {
            zprava = velke;
            return std::nullopt;
        }
        mnoz = *c;
    }
    return mnoz;
}

std::optional<Currency> MnozZVahy(const QString& mj, Currency vaha, Currency cislo)
{
    if (vaha <= Currency()) return std::nullopt;
    if (mj.trimmed().toUpper() == QLatin1String("KG")) {
        const std::optional<Currency> c = Currency::checkedMul(vaha, cislo, rounding::Cut);
        if (!c || !vRozsahu(c->raw())) return std::nullopt;
        return zaokrouhli(vaha * cislo, 3);
    }
    return podil(cislo, 1, vaha, 3);
}

bool JeVydejZbozi(const QString& typ, const QString& druh)
{
    const QString t = typ.trimmed(), d = druh.trimmed();
    return (d == QLatin1String("1") || d == QLatin1String("2"))
           && (t == QLatin1String("PR") || t == QLatin1String("SP") || t == QLatin1String("SM") || t == QLatin1String("PV"));
}

PosudekVydeje PosudVydej(const VydejRadku& v)
{
    PosudekVydeje p;
    if (!JeVydejZbozi(v.typ, v.druh)) return p;
    const QString nul = v.vydejNul.trimmed().toUpper();
    const Currency potreba = v.mnoz + v.jinde;
    const Currency k_dispozici = v.zustatek + v.puvodne;
    if (nul != QLatin1String("X") && v.mnoz > Currency() && potreba > k_dispozici) {
        if (nul == QLatin1String("A")) {
            p.zpravy << tV("POZOR ! Vydáváte více než je na skladě !");
        } else {
            p.zpravy << tV("Není povolen výdej do mínusu !");
            p.prijat = false;
            return p;
        }
    }
    if (v.rozbal == 1 && v.koefMJ > Currency()) {
        const int64_t cela = v.mnoz.raw() / v.koefMJ.raw();
        if (v.mnoz != v.koefMJ * cela) {
            p.zpravy << tV("Je povolen výdej pouze celých balení !\rPočet MJ v balení = ") + format::currToStr(v.koefMJ);
            p.prijat = false;
            return p;
        }
    }
    if ((v.kontrolaRez == 1 || v.kontrolaRez == 2) && v.rezervace > Currency()
        && potreba > k_dispozici - v.rezervace) {
        if (v.kontrolaRez == 2) {
            p.zpravy << tV("Není povolen výdej rezervovaného množství !");
            p.prijat = false;
            return p;
        }
        p.zpravy << tV("POZOR ! Vydáváte z rezervovaného množství (rezervace = ") + format::currToStr(v.rezervace)
                        + QLatin1Char(' ') + v.mj.trimmed() + QStringLiteral(")!");
    }
    return p;
}

BaleniPolozky NactiBaleni(db::Database& data, const QString& cislo)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard cteni(tr);
    db::Query q(tr, QStringLiteral("SELECT KOEFMJ,BALMJ,ROZBAL FROM S010 WHERE CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
    q.ExecQuery();
    BaleniPolozky b;
    if (q.Eof()) return b;
    b.koefMJ = q.FieldByName(QStringLiteral("KOEFMJ")).AsCurrency();
    b.rozbal = q.FieldByName(QStringLiteral("ROZBAL")).AsInteger();
    return b;
}

InfoPol SpoctiInfoPol(const UdajeInfoPol& u)
{
    InfoPol i;
    // Before the document.
    i.mZust = u.mZust;
    i.m = u.mZust.isZero() ? u.mCena : podil0(u.mKZust + u.mPNZust, 1, u.mZust, 2);
    i.mPCena = u.mPCena;
    i.mPCenaD = u.mPCenaD;
    // This line.
    i.vMnoz = u.mnoz;
    i.v = u.mnoz.isZero() ? u.cena : u.cena + podil0(u.porizNak, 1, u.mnoz, 4);
    // After it.
    i.aMnoz = u.mZust + u.mnoz;
    i.a = i.aMnoz.isZero() ? i.v : podil0(u.kc + u.porizNak + u.mKZust + u.mPNZust, 1, i.aMnoz, 4);
    // The sale prices the line's markup gives.
    if (u.marze) {
        const doklad::ZaokrouhleniCeny z4 = doklad::NaDesetinna(4);
        i.vp = u.proc == sto() ? i.v : doklad::CenaPredSlevou(i.v, u.proc, z4).value_or(Currency());
        i.ap = u.proc == sto() ? i.a : doklad::CenaPredSlevou(i.a, u.proc, z4).value_or(Currency());
    } else {
        i.vp = doklad::CenaSPrirazkou(i.v, u.proc, doklad::NaDesetinna(4)).value_or(Currency());
        i.ap = doklad::CenaSPrirazkou(i.a, u.proc, doklad::NaDesetinna(4)).value_or(Currency());
    }
    i.vpd = doklad::CenaSDani(i.vp, u.sazba, doklad::NaDesetinna(4)).value_or(Currency());
    i.apd = doklad::CenaSDani(i.ap, u.sazba, doklad::NaDesetinna(4)).value_or(Currency());
    if (u.marze) {
        i.mProc = procento(u.mPCena, u.mCena, u.mPCena);
        i.vProc = procento(i.vp, i.v, i.vp);
        i.aProc = procento(i.ap, i.a, i.ap);
        i.proc2 = i.a.isZero() ? Currency() : procento(u.pcena, i.a, u.pcena);
    } else {
        i.mProc = procento(u.mPCena, u.mCena, u.mCena);
        i.vProc = procento(i.vp, i.v, i.v);
        i.aProc = procento(i.ap, i.a, i.a);
        i.proc2 = procento(u.pcena, i.a, i.a);
    }
    const Currency p1 =
        u.pcena1SDph ? doklad::CenaBezDane(u.s010PCena1, u.sazba, doklad::NaDesetinna(3)).value_or(Currency()) : u.s010PCena1;
    if (u.marze) i.procPC1 = (i.a.isZero() || p1.isZero()) ? Currency() : procento(p1, i.a, p1);
    else i.procPC1 = i.a.isZero() ? Currency() : procento(p1, i.a, i.a);
    QString znak;
    Currency zmena;
    if (u.mCena > Currency()) {
        if (u.mCena < u.cena) {
            znak = QStringLiteral("+");
            zmena = procento(u.cena, u.mCena, u.mCena);
        } else {
            znak = QStringLiteral("-");
            zmena = procento(u.mCena, u.cena, u.mCena);
        }
    }
    i.zmenaCP = znak + format::formatN(zmena, 7, 2) + QLatin1Char('%');
    return i;
}

Prirazka KontrolaPrirazky(const UdajePrirazky& u)
{
    Prirazka r;
    const bool pr = u.typ.trimmed() == QLatin1String("PR");
    Currency p;
    if (pr) {
        p = u.mPrumCena;
        r.pn = u.mZust.isZero() ? Currency() : podil0(u.mPNZust, 1, u.mZust, 2);
        r.c1 = u.mCena + r.pn;
        r.c2 = u.mPoslPrumC + r.pn;
        r.c3 = u.mZust.isZero() ? r.c2 : podil0(u.mKZust + u.mPNZust, 1, u.mZust, 2);
    } else {
        const Currency q = u.mZust + u.mnoz;
        p = q.isZero() ? Currency() : podil0(u.kc + u.porizNak + u.mKZust + u.mPNZust, 1, q, 4);
    }
    if (p.isZero()) p = u.cena;
    Currency s = u.pcena;
    if (pr) {
        if (u.kurz > Currency() && u.kurz != Currency::fromInt(1)) s = s * u.kurz;
        if (u.cenySDph)
            s = doklad::CenaBezDane(s, u.sazba, doklad::PoStupnichCen({TS001.ZaokPC0, TS001.ZaokPC1, TS001.ZaokPC2}))
                    .value_or(s);
    }
    r.s = s;
    if (u.marze) r.m = s.isZero() ? Currency() : procento(s, p, s);
    else r.m = p.isZero() ? sto() : procento(s, p, p);
    if (u.minProc > r.m && !u.skryta)
        r.varovani = tV("POZOR !! Se zadanou prodejní cenou ") + format::currToStr(u.pcena) + QLatin1Char('\r') + tV("je přirážka ")
                     + format::currToStr(r.m) + tV("% menší než minimální povolená (") + format::currToStr(u.minProc) + QStringLiteral("%)");
    if (pr && (u.kontrProdC == 2 || (u.kontrProdC == 3 && u.typ1.trimmed() != QLatin1String("3"))))
        r.nizkaCena = r.c1 > s || r.c2 > s || r.c3 > s;
    return r;
}

CenaSDph PrevodDCeny(Currency dcena, Currency sazba, bool cenySDph)
{
    CenaSDph c;
    if (cenySDph) {
        c.s = dcena;
        c.bez = doklad::CenaBezDane(dcena, sazba).value_or(dcena);
    } else {
        c.bez = dcena;
        c.s = doklad::CenaSDani(dcena, sazba).value_or(dcena);
    }
    return c;
}

Currency DopocitejSDph(Currency pcena, Currency sazba)
{
    return doklad::CenaSDani(pcena, sazba, doklad::PoStupnichCen({TS001.ZaokPC0, TS001.ZaokPC1, TS001.ZaokPC2}))
        .value_or(pcena);
}

Currency DopocitejBezDph(Currency pcenad, Currency sazba)
{
    return doklad::CenaBezDane(pcenad, sazba, doklad::PoStupnichCen({TS001.ZaokPC0, TS001.ZaokPC1, TS001.ZaokPC2}))
        .value_or(pcenad);
}

bool PlatiCenaBaleni(Currency mnoz, Currency koefMJ, int urovenCeny, int zpus)
{
    if (urovenCeny < 1 || koefMJ <= Currency() || mnoz.isZero()) return false;
    if (zpus == 1) return (mnoz.raw() % koefMJ.raw()) == 0;
    if (zpus == 2) return (mnoz < Currency() ? -mnoz : mnoz) >= koefMJ;
    return false;
}

std::optional<Currency> CenaBaleniDokladu(Currency cenaBal, Currency sazba, bool cenySDph, bool urovenSDph)
{
    const doklad::ZaokrouhleniCeny z = doklad::PoStupnichCen({TS001.ZaokPC0, TS001.ZaokPC1, TS001.ZaokPC2});
    if (cenySDph && !urovenSDph) return doklad::CenaSDani(cenaBal, sazba, z);
    if (!cenySDph && urovenSDph) return doklad::CenaBezDane(cenaBal, sazba, z);
    // the same kind of price: only the firm's rounding of prices
    return doklad::CenaSDani(cenaBal, Currency(), z);
}

} // namespace stock::pohyb
