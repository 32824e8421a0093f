// The VAT recapitulation of a printed trade document.
#include "stock/tisk/sdph.h"
#include "books/dotazyoknem.h"
#include "documents/obchod/odpocty.h"
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "stock/tisk/sdph_texty.h"
#include <array>

namespace stock {

using sdph::Jazyk;
using sdph::Radek;

bool HlavaSDPH::ma(const QString& pole) const
{
    return std::visit([&pole](auto* r) { return r->fieldIndex(pole) >= 0; }, zdroj_);
}

Currency HlavaSDPH::castka(const QString& pole) const
{
    return std::visit([&pole](auto* r) { return r->FieldByName(pole).AsCurrency(); }, zdroj_);
}

QString HlavaSDPH::text(const QString& pole) const
{
    return std::visit([&pole](auto* r) { return r->FieldByName(pole).AsString(); }, zdroj_);
}

bool HlavaSDPH::maSloupceRekapitulace() const
{
    for (const char* p : {"KURZ", "MENA", "DPH1", "DPH2", "DPH3", "KCND", "KCBD10", "KCBD11", "KCBD12", "KCBD13",
                          "KCBD14", "KCBD1", "KCDPH1", "KCBD2", "KCDPH2", "KCBD3", "KCDPH3", "FAKTCELK", "UHRADA_KC"})
        if (!ma(QLatin1String(p))) return false;
    return true;
}

void DefinujSDPH(MemTable& dsDph)
{
    if (dsDph.fieldCount() > 0) return;
    static const MemFieldSpec pole[] = {
        {"TEXT", MemFieldType::String, 100}, {"BD", MemFieldType::Currency, 0},  {"DPH", MemFieldType::Currency, 0},
        {"CELK", MemFieldType::Currency, 0}, {"MENA", MemFieldType::String, 3}, {"STYL", MemFieldType::String, 1},
    };
    dsDph.addFields(pole);
}

namespace {

// One fill of the table: the head's values read once, the rows appended in order.
class PlnicSDPH {
public:
    PlnicSDPH(MemTable& t, const HlavaSDPH& h, const QString& jazykTisk, PoleSDPH& p)
        : t_(t), h_(h), p_(p), o_(p.odpocty), jazykTisk_(jazykTisk.trimmed()), j_(sdph::jazykTisku(jazykTisk))
    {
    }
    void napln();

private:
    MemTable& t_;
    const HlavaSDPH& h_;
    PoleSDPH& p_;
    const OdpoctyFaktury& o_;
    QString jazykTisk_;
    Jazyk j_;
    Currency r_, u_, s_, q_;
    QString mena_;
    bool c_ = false;
    bool iva_ = false;

    Currency k(const char* pole) const { return h_.castka(QLatin1String(pole)); }
    void radek(const QString& text, Currency bd, Currency dph, const std::optional<Currency>& celk, const QString& mena,
               const char* styl = "0");
    void radek(const QString& text, Currency celk) { radek(text, {}, {}, celk, mena_); }
    // An amount of the document in CZK by the model's conversion (an amount past
    // its range is kept out of the converted rows by prepocetMozny()).
    Currency naKc(Currency c) const { return doklad::CastkaVKc(c, r_, u_).value_or(Currency()); }
    bool prepocetMozny() const;
    bool prepocet() const { return r_ != Currency::fromInt(1) && c_; }
    // A row with its base and VAT, and the same in CZK when the print converts.
    void radekSazby(const QString& text, Currency bd, Currency dph, bool sKc);
    QString sazbaHlavy(int n) const;
    bool prepocetKc(bool uhradaKc);
    void radkyBezDane(int rezim, int obdobi);
    void radkySazeb();
};

void PlnicSDPH::radek(const QString& text, Currency bd, Currency dph, const std::optional<Currency>& celk,
                      const QString& mena, const char* styl)
{
    t_.Append();
    t_.FieldByName(QStringLiteral("TEXT")).setAsString(text);
    t_.FieldByName(QStringLiteral("BD")).setAsCurrency(bd);
    t_.FieldByName(QStringLiteral("DPH")).setAsCurrency(dph);
    if (celk) t_.FieldByName(QStringLiteral("CELK")).setAsCurrency(*celk);
    t_.FieldByName(QStringLiteral("MENA")).setAsString(mena);
    t_.FieldByName(QStringLiteral("STYL")).setAsString(QLatin1String(styl));
    t_.Post();
}

void PlnicSDPH::radekSazby(const QString& text, Currency bd, Currency dph, bool sKc)
{
    radek(text, bd, dph, bd + dph, mena_);
    if (!sKc || !prepocet()) return;
    const Currency dphKc = naKc(dph), celkKc = naKc(bd + dph);
    radek(text, celkKc - dphKc, dphKc, celkKc, QStringLiteral("CZK"));
}

// The document's rate n as the head holds it: "15", "12,5".
QString PlnicSDPH::sazbaHlavy(int n) const
{
    const QString t = h_.text(QStringLiteral("DPH%1").arg(n)).trimmed();
    if (const std::optional<Currency> c = Currency::parse(t)) return format::currToStr(*c);
    return t;
}

bool PlnicSDPH::prepocetKc(bool uhradaKc)
{
    if (r_ == Currency::fromInt(1)) return false;
    if (uhradaKc) return true;
    if (!p_.dotazPrepKc) {
        // asked at the run's first foreign-currency document; the answer serves the rest of the run
        TDotazyOknem oknem;
        TDotazyUkonu& dotazy = p_.dotazy ? *p_.dotazy : oknem;
        p_.prepocetKc = TS001.TiskKcFaCM == 1 ||
                        (TS001.TiskKcFaCM == 2 && dotazy.Otazka(QStringLiteral("Tisknout přepočet na Kč ?"), true));
        p_.dotazPrepKc = true;
    }
    return p_.prepocetKc;
}

// Whether every amount the print converts stays in range once converted: the
// head's amounts and deductions taken together bound each of them.
bool PlnicSDPH::prepocetMozny() const
{
    Currency soucet;
    for (const char* p : {"KCND", "KCBD10", "KCBD11", "KCBD12", "KCBD13", "KCBD14", "KCBD1", "KCDPH1", "KCBD2",
                          "KCDPH2", "KCBD3", "KCDPH3", "FAKTCELK"}) {
        const Currency c = k(p);
        if (c.raw() <= -doklad::MezCastky || c.raw() >= doklad::MezCastky) return false;
        soucet += c < Currency() ? -c : c;
        if (soucet.raw() >= doklad::MezCastky) return false;
    }
    for (int n = 1; n <= 8; ++n)
        for (const Currency c : {o_.odecet_KcBD[n], o_.odecet_KcDPH[n], o_.kcBD[n], o_.kcDPH[n]}) {
            if (c.raw() <= -doklad::MezCastky || c.raw() >= doklad::MezCastky) return false;
            soucet += c < Currency() ? -c : c;
            if (soucet.raw() >= doklad::MezCastky) return false;
        }
    return doklad::CastkaVKc(soucet, r_, u_).has_value();
}

void PlnicSDPH::radkyBezDane(int rezim, int obdobi)
{
    const Currency nd = k("KCND") - o_.odecet_KcND;
    if (!(nd + o_.uhrada_sekem + p_.uhrada_zaloh).isZero()) radek(sdph::text(Radek::Netyka, j_), nd);
    if (!o_.odecet_KcND.isZero())
        radek(o_.odecet_KcND > Currency() ? QStringLiteral("Předpis zálohy") : QStringLiteral("Odečet uhrazené zálohy"),
              o_.odecet_KcND);
    const Currency osv = k("KCBD10") - o_.odecet_KcBD0;
    if (!osv.isZero()) radek(sdph::text(Radek::Osvobozeno, j_), osv);
    if (!o_.odecet_KcBD0.isZero())
        radek(o_.odecet_KcBD0 > Currency() ? QStringLiteral("Plnění osvobozené od DPH bez nároku na odpočet")
                                           : QStringLiteral("Odečet plnění osvobozené od DPH bez nároku na odpočet"),
              o_.odecet_KcBD0);
    if (const Currency eu = k("KCBD11"); !eu.isZero()) radek(sdph::text(Radek::DodaniEU, j_), eu);
    if (const Currency ost = k("KCBD12"); !ost.isZero()) {
        radek(sdph::textRezimu(rezim, obdobi, j_), ost);
        // the notes of a reverse charge: by the law of 2011 and 2012, and from 2013 on
        if (rezim == 2 && obdobi >= 201101 && obdobi < 201301)
            radek(j_ == Jazyk::Nemecky
                      ? QStringLiteral("Der Leistungsempfänger ist verpflichtet, den Steuerbetrag zu ergänzen und zu bekennen")
                      : QStringLiteral("Výši daně je povinen doplnit a přiznat příjemce plnění"),
                  {}, {}, Currency(), QString());
        if ((rezim == 2 || rezim == 5 || rezim == 79) && obdobi >= 201301 && jazykTisk_.isEmpty())
            radek(QStringLiteral("Daň odvede zákazník"), {}, {}, Currency(), QString());
    }
    if (const Currency vyv = k("KCBD13"); !vyv.isZero()) radek(sdph::text(Radek::Vyvoz, j_), vyv);
    if (const Currency pr = k("KCBD14"); !pr.isZero()) {
        // regimes 10 and 11 add the base to the standard or the reduced rate
        if (rezim == 10) s_ = pr;
        else if (rezim == 11) q_ = pr;
        else radek(sdph::text(Radek::Prostrednik, j_), pr);
    }
}

void PlnicSDPH::radkySazeb()
{
    for (int n = 1; n <= 8; ++n) {
        const Currency bd = o_.odecet_KcBD[n];
        if (bd.isZero()) continue;
        const QString sazba = n <= 3 ? sazbaHlavy(n) : QString::number(sdph::byvalaSazba(n));
        const Currency c = n <= 3 ? Currency::parse(sazba).value_or(Currency()) : Currency::fromInt(sdph::byvalaSazba(n));
        const QString text =
            iva_ && n <= 2 ? QStringLiteral("IVA ") + sazba + QLatin1Char('%')
                           : sdph::textZalohy(n, bd > Currency(), j_) + QStringLiteral(" (") +
                                 format::currToStrF(c, format::FloatFormat::Number, 18, 0).rightJustified(3) + QStringLiteral("% )");
        radekSazby(text, bd, o_.odecet_KcDPH[n], n <= 3);
    }
    for (int n = 4; n <= 8; ++n) {
        const Currency zbytek = o_.kcBD[n] - o_.odecet_KcBD[n];
        if (zbytek.isZero()) continue;
        const Currency bd = zbytek + (n == 4 || n == 8 ? s_ : q_);
        const Currency dph = o_.kcDPH[n] - o_.odecet_KcDPH[n];
        const QString text = sdph::textByvaleSazby(n, j_);
        radek(text, bd, dph, bd + dph, mena_);
        if (prepocet()) {
            const Currency bdKc = naKc(bd), dphKc = naKc(dph);
            radek(text, bdKc, dphKc, bdKc + dphKc, QStringLiteral("CZK"));
        }
    }
    const std::array<Currency, 4> zaklady = {
        Currency(), k("KCBD1") - (o_.odecet_KcBD[1] + o_.kcBD[5] + o_.kcBD[6] + o_.kcBD[7]),
        k("KCBD2") - (o_.odecet_KcBD[2] + o_.kcBD[4] + o_.kcBD[8]), k("KCBD3") - o_.odecet_KcBD[3]};
    for (int n = 1; n <= 3; ++n) {
        if (zaklady[size_t(n)].isZero()) continue;
        const Currency dph = n == 1   ? k("KCDPH1") - (o_.odecet_KcDPH[1] + o_.kcDPH[5] + o_.kcDPH[6] + o_.kcDPH[7])
                             : n == 2 ? k("KCDPH2") - (o_.odecet_KcDPH[2] + o_.kcDPH[4] + o_.kcDPH[8])
                                      : k("KCDPH3") - o_.odecet_KcDPH[3];
        const Currency bd = zaklady[size_t(n)] + (n == 1 ? q_ : n == 2 ? s_ : Currency());
        // under TextyIVA the two main rates print as "IVA" with the document's own rate
        const QString text = iva_ && n <= 2 ? QStringLiteral("IVA ") + sazbaHlavy(n) + QLatin1Char('%')
                                            : sdph::textSazby(n, j_) + sazbaHlavy(n) + QStringLiteral("% )");
        radekSazby(text, bd, dph, true);
    }
}

void PlnicSDPH::napln()
{
    const Currency jedna = Currency::fromInt(1);
    r_ = k("KURZ");
    if (r_ <= Currency()) r_ = jedna;
    u_ = h_.ma(QStringLiteral("KOEFKURZU")) ? k("KOEFKURZU") : jedna;
    if (u_ <= Currency()) u_ = jedna;
    mena_ = h_.text(QStringLiteral("MENA")).trimmed();
    iva_ = Volby.TextyIVA;
    const Currency faktCelk = k("FAKTCELK");
    Currency d = faktCelk - (k("KCND") + k("KCBD10") + k("KCBD11") + k("KCBD12") + k("KCBD13") + k("KCBD14") +
                             k("KCBD1") + k("KCDPH1") + k("KCBD2") + k("KCDPH2") + k("KCBD3") + k("KCDPH3"));
    const bool uhradaKc = h_.text(QStringLiteral("UHRADA_KC")).trimmed() == QLatin1String("A");
    const Currency z = h_.ma(QStringLiteral("KCZAL")) ? k("KCZAL") : Currency();
    bool cislo = false;
    const int rezim = h_.ma(QStringLiteral("VYVOZ_TYP")) ? h_.text(QStringLiteral("VYVOZ_TYP")).trimmed().toInt(&cislo) : 0;
    const auto obdobi = [this] { return h_.text(QStringLiteral("OBDOBIDPH")).trimmed().toInt(); };
    c_ = prepocetKc(uhradaKc) && prepocetMozny();

    radkyBezDane(cislo ? rezim : 0, k("KCBD12").isZero() ? 0 : obdobi());
    radkySazeb();
    if (!o_.uhrada_sekem.isZero()) radek(sdph::text(Radek::Sek, j_), o_.uhrada_sekem);
    if (!p_.uhrada_zaloh.isZero()) radek(sdph::text(Radek::Zaloha, j_), -p_.uhrada_zaloh);
    const QString czk = QStringLiteral("CZK");
    Currency kcCelC;
    if (uhradaKc) {
        // paid in CZK: the rounding is that of the CZK total against the converted document total
        kcCelC = k("KCCELC");
        d = kcCelC - naKc(faktCelk);
    }
    const Jazyk jSouhrnu = iva_ ? Jazyk::Anglicky : j_;
    if (!d.isZero()) radek(sdph::text(Radek::Zaokrouhleni, jSouhrnu), {}, {}, d, uhradaKc ? czk : mena_);
    if (!z.isZero()) radek(sdph::textUhrady(h_.text(QStringLiteral("FORMAUHR")), j_), {}, {}, z, mena_, "1");
    radek(sdph::text(Radek::Celkem, jSouhrnu), {}, {}, uhradaKc ? kcCelC - z : faktCelk - z, uhradaKc ? czk : mena_, "1");
    if (!prepocet()) return;
    const QString kurz = format::currToStrF(r_, format::FloatFormat::Number, 18, 4).rightJustified(9);
    if (uhradaKc) radek(QStringLiteral("(Kurz pro přepočet = ") + kurz + QLatin1Char(')'), {}, {}, std::nullopt, QString());
    else radek(sdph::text(Radek::Prepocteno, j_) + kurz + QLatin1Char(')'), {}, {}, naKc(faktCelk), czk);
}

} // namespace

void NaplnSDPH(MemTable& dsDph, const HlavaSDPH& ds1, const QString& jazykTisk, PoleSDPH& pole)
{
    DefinujSDPH(dsDph);
    if (!dsDph.isActive()) dsDph.Open();
    NastavFormatyPoli(dsDph);
    dsDph.EmptyTable();
    if (pole.tiskBezCen) return;
    PlnicSDPH(dsDph, ds1, jazykTisk, pole).napln();
    dsDph.First();
}

void NaplnSDPHFaktur(MemTable& vysledek, MemTable& faktury, MemTable& radky, const QString& klic,
                     const QString& jazykTisk, PoleSDPH& pole)
{
    MemTable sdph(QStringLiteral("SDPH"));
    DefinujSDPH(sdph);
    if (vysledek.fieldCount() == 0) {
        DefinujSDPH(vysledek);
        vysledek.addField(klic.toUpper(), MemFieldType::LargeInt);
    }
    if (!vysledek.isActive()) vysledek.Open();
    NastavFormatyPoli(vysledek);
    vysledek.EmptyTable();
    if (!faktury.isActive() || faktury.IsEmpty() || !faktury.hasField(klic) || !HlavaSDPH(faktury).maSloupceRekapitulace())
        return;
    bool sRadky = radky.isActive() && radky.hasField(klic);
    for (const char* p : {"DRUH", "TYPDPH", "KCBD", "MNOZ", "PCENA", "PCENAD"}) sRadky = sRadky && radky.hasField(QLatin1String(p));
    for (faktury.First(); !faktury.Eof(); faktury.Next()) {
        const QVariant cislo = faktury.FieldByName(klic).AsVariant();
        pole.odpocty = OdpoctyFaktury{};
        if (sRadky) {
            // the advance deductions of this invoice's own lines
            radky.setFilter([&klic, &cislo](const MemTable& t) { return t.FieldByName(klic).AsVariant() == cislo; });
            pole.odpocty = VypocetOdpoctu1(radky);
            radky.clearFilter();
        }
        NaplnSDPH(sdph, HlavaSDPH(faktury), jazykTisk, pole);
        for (sdph.First(); !sdph.Eof(); sdph.Next()) {
            vysledek.Append();
            KopirujVetu(vysledek, sdph);
            vysledek.FieldByName(klic).setValue(cislo);
            vysledek.Post();
        }
    }
    faktury.First();
    vysledek.First();
}

void NaplnUDPH(MemTable& udph, MemTable& faktury, MemTable& radky, const QString& jazykTisk)
{
    PoleSDPH pole;
    pole.NovyTisk();
    NaplnSDPHFaktur(udph, faktury, radky, QStringLiteral("FAKTURA"), jazykTisk, pole);
}

} // namespace stock
