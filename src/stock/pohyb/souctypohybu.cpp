/*
 * Adds up the lines of a stock document and turns the sums into head figures, on-screen totals and
 * messages. One path reads the table S092 into plain line structs, gathers the stock document's
 * own sums, leaves bands, VAT and rounding to the doklad functions, and writes the result into the
 * head S091. A second path runs over the same table for the figures shown after a line is posted:
 * price total, markup, discount base and ledger check. The summing functions work on structs
 * alone, while the small builders around them read the tables and the global settings. Both paths
 * share one overflow rule: a sum that would leave an amount's range sets an error text, which has
 * to be checked before the figures are used. Further functions change S092 itself when lines are
 * retyped, repriced or discounted.
 */
#include "stock/pohyb/souctypohybu.h"
#include "documents/bufferskladu.h"
#include "documents/pravidladph.h"
#include <QHash>
#include <QStringList>
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"
#include "shared/text/texts.h"
#include "stock/forms01.h"
#include "stock/pohyb/hlavadruh.h"
#include "stock/pohyb/stavpohybu.h"

namespace stock::pohyb {

namespace {

QString txtSP(const char* t) { return QString::fromUtf8(t); }

// x rounded to n decimals (a negative n to tens, hundreds …), halves away from zero.
Currency zaokrSP(Currency x, int n) { return Zaokrouhli(int8_t(-n), x); }

Currency sazbaS003(float f) { return Currency::fromDouble(double(f)); }

// A number read from a text field; `jinak` when it is none.
int cisloZTextu(const QString& t, int jinak)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : jinak;
}

// Quantity × price to hellers (0 for a product beyond an amount's range,
// which a line's entry never lets in).
Currency castkaSP(Currency mnoz, Currency cena, const QString& mj = QString())
{
    return doklad::ZakladRadku(mnoz, cena, mj).value_or(Currency());
}

// Only the letters a-z are put in upper case.
QString velkaAsciiSP(const QString& t)
{
    QString r = t;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

// The comparison is exact and knows no spaces or letter case, so a value has to be trimmed before
// it comes here.
bool jeVSeznamuSP(const QString& hodnota, std::initializer_list<const char*> seznam)
{
    for (const char* s : seznam)
        if (hodnota == QLatin1String(s)) return true;
    return false;
}

Currency absCastkaSP(Currency x) { return x.raw() < 0 ? -x : x; }

} // namespace

// ============================================================ the totals

std::optional<DomaciTyp> DomaciTypRadku(const QString& typDokladu, const QString& typDPH, const QString& typD,
                                        const QDate& datum)
{
    // The VAT type is trimmed here but typD is compared as it comes, so the caller trims the
    // class; with "1 " no branch below would match.
    if (typDokladu != QLatin1String("000") || !jeVSeznamuSP(typDPH.trimmed(), {"410", "415", "430", "440"}))
        return std::nullopt;
    // Class and rate function cross over: class 1 takes VratSazbuDPH2 and class 2 takes
    // VratSazbuDPH1. PrecenRadekNaTypCeny uses the same pairing, so a change here belongs there
    // too.
    if (typD == QLatin1String("1")) return DomaciTyp{QStringLiteral("215"), Currency::fromDouble(VratSazbuDPH2(datum))};
    if (typD == QLatin1String("2")) return DomaciTyp{QStringLiteral("210"), Currency::fromDouble(VratSazbuDPH1(datum))};
    if (typD == QLatin1String("8")) return DomaciTyp{QStringLiteral("218"), Currency::fromDouble(VratSazbuDPH3(datum))};
    return std::nullopt;
}

doklad::PodminkyPohybu PodminkyModelu(const PodminkyDokladu& d)
{
    doklad::PodminkyPohybu p;
    p.typ = d.typ;
    p.typCeny = d.typCeny;
    p.cenySDPH = d.cenySDPH;
    p.typDPH = d.typDPH;
    p.danDokl = d.danDokl;
    // The order matters: the rates stand as 1, 2, 3, the same order in which SazbaTridy and
    // pasmoTridy number the bands.
    p.sazby = {d.dph1, d.dph2, d.dph3};
    return p;
}

// KODEET and the payment flag are not carried over, because SpoctiSoucty evaluates both itself
// from the original line.
doklad::RadekSkladu RadekModelu(const RadekSouctu& r)
{
    doklad::RadekSkladu x;
    x.cislo = r.cislo;
    x.nazev = r.nazev;
    x.mj = r.mj;
    x.typDPH = r.typDPH;
    x.typD = r.typD;
    x.druh = r.druh;
    x.mnoz = r.mnoz;
    x.cena = r.cena;
    x.pcena = r.pcena;
    x.pcenad = r.pcenaD;
    x.porizNak = r.porizNak;
    x.sazbaDPH = r.sazbaDPH;
    return x;
}

doklad::HlavaSkladu HlavaModelu(const VstupSouctu& v)
{
    doklad::HlavaSkladu h;
    h.mena = v.mena;
    h.kurz = v.kurz;
    h.kodOZ = v.kodOZ;
    h.formaUhr = v.formaUhr;
    h.zalohaDL = v.zalohaDL;
    // A fixed total is handed over only when the document asks for it; otherwise pevnyCelek keeps
    // its default, so a zero zaokrCastka is not mistaken for a wanted total of 0.
    if (v.zaokrouhlit) h.pevnyCelek = v.zaokrCastka;
    return h;
}

doklad::NastaveniSkladu NastaveniModelu(const VstupSouctu& v)
{
    doklad::NastaveniSkladu n;
    n.zaokDPH = v.zaokDPH;
    n.rezimy = {v.zaFaCelKC, v.zaFaCelCM, v.zaProdH};
    n.vydejna = v.vydejna;
    n.pokladniProdej = v.pprodej;
    n.tiskProdHo = v.tiskProdHo;
    return n;
}

namespace {

// A sum of the lines: an addend that would take it beyond an amount's range
// is not added and the sum is marked as beyond it (it never wraps round to
// the other sign).
struct SoucetRadku {
    // Once set it stays set, and one flag covers all sums fed through the same object. It tells
    // that some sum is incomplete, not which one.
    bool mimo = false;
    void pricti(Currency& suma, Currency c)
    {
        if (const std::optional<Currency> n = Currency::checkedAdd(suma, c)) suma = *n;
        else mimo = true;
    }
    // A product out of range comes back as zero with the flag set, so the caller can pass the
    // result straight to pricti.
    Currency soucin(Currency a, Currency b)
    {
        if (const std::optional<Currency> n = Currency::checkedMul(a, b)) return *n;
        mimo = true;
        return {};
    }
};

} // namespace

// Goes through the lines once, collecting its own sums and building the model's lines alongside,
// then lets the document model work out the head. When chyba is set the sums may be partial;
// ZapisSoucty then writes nothing.
SouctyPohybu SpoctiSoucty(const std::vector<RadekSouctu>& radky, const VstupSouctu& v)
{
    SouctyPohybu s;
    SoucetRadku sc;
    const doklad::PodminkyPohybu podminky = PodminkyModelu(v);

    // What is the stock document's own: the EET breakdown, consignment and
    // second-hand purchases, goods at sale prices, postage and payments.
    std::vector<doklad::RadekSkladu> model;
    model.reserve(radky.size());
    Currency vyrovnani;
    for (const RadekSouctu& r : radky) {
        const doklad::RadekSkladu m = RadekModelu(r);
        model.push_back(m);
        // The unit price is added without the quantity, as SpoctiPrehled does for the same item.
        // The sum serves only to decide malyCelekNaNulu further down.
        if (v.vyrovnani && !v.polozkaVyrovnani.isEmpty() && r.cislo.trimmed() == v.polozkaVyrovnani.trimmed())
            sc.pricti(vyrovnani, r.pcena);

        // The EET breakdown uses quantity × PCENAD. Code 2 is split once more by VAT type: 495
        // goes to kcZboz1, 498 to kcZboz3 and the rest to kcZboz2. A code without a case adds
        // nothing.
        if (r.kodEET > 0) {
            const Currency eet = castkaSP(r.mnoz, r.pcenaD);
            switch (r.kodEET) {
            case 1: sc.pricti(s.kcCestSluz, eet); break;
            case 2:
                if (r.typDPH.trimmed() == QLatin1String("495")) sc.pricti(s.kcZboz1, eet);
                else if (r.typDPH.trimmed() == QLatin1String("498")) sc.pricti(s.kcZboz3, eet);
                else sc.pricti(s.kcZboz2, eet);
                break;
            case 3: sc.pricti(s.kcUrcenoCZ, eet); break;
            case 4: sc.pricti(s.kcCerpZuct, eet); break;
            case 9: sc.pricti(s.eetKc9, eet); break;
            default: break;
            }
        }
        const int kod = doklad::KodPasmaRadku(m, podminky);
        // For these band codes the purchase value, quantity × CENA, is collected. A line whose
        // item equals komisPolV counts as consignment, any other as second-hand; with komisPolV
        // empty, everything goes to bazarNakup.
        if (kod == 490 || kod == 495 || kod == 498 || kod == 499) {
            const Currency nakupni = castkaSP(r.mnoz, r.cena);
            if (!v.komisPolV.trimmed().isEmpty() && r.cislo.trimmed() == v.komisPolV.trimmed()) sc.pricti(s.komisNakup, nakupni);
            else sc.pricti(s.bazarNakup, nakupni);
        }
        // A DRUH that is empty or no number reads as 9 and so stays out of faCelk; "2" is counted,
        // "3" is not.
        if (cisloZTextu(r.druh, 9) < 3) sc.pricti(s.faCelk, castkaSP(r.mnoz, r.pcena));
        const QString nazev = velkaAsciiSP(r.nazev.trimmed());
        if (nazev == txtSP("POŠTOVNÉ") || nazev == QLatin1String("PRZESYLKA")) sc.pricti(s.kcDopr, castkaSP(r.mnoz, r.pcena));
        // The payment sum takes the net amount worked out by the model. A line for which the model
        // gives no amounts adds nothing.
        if (r.platby)
            if (const auto c = doklad::CastkyRadku(m, podminky)) sc.pricti(s.kcPlatba, c->netto);
    }

    // Leaving here keeps incomplete sums from being joined by a head that looks complete: hlava
    // and kcCelC stay at their defaults.
    if (sc.mimo) {
        s.chyba = doklad::textVelkySoucetSkladu;
        return s;
    }
    // Bands, VAT, total and its rounding: the document model's.
    doklad::HlavaSkladu hlava = HlavaModelu(v);
    // The sum of the balancing lines decides, not their presence: two lines of 5 and −5 cancel out
    // and leave the flag off.
    hlava.malyCelekNaNulu = v.vyrovnani && !vyrovnani.isZero();
    const doklad::NastaveniSkladu n = NastaveniModelu(v);
    const std::optional<doklad::SouctySkladu> d = doklad::SpoctiDokladSkladu(hlava, model, podminky, n, s.chyba);
    // Without a result from the model the head figures keep their defaults, while the sums
    // gathered above remain in s.
    if (d) {
        s.hlava = d->hlava;
        s.kcCelC = d->kcCelC;
    }
    return s;
}

// Puts a discount note on the first line of the text, replacing a note left there by an earlier
// run, so that repeated calls do not pile notes up. The rest of the text is kept.
QString TextSPoznamkouSlevy(const QString& text, const QString& mena, Currency sleva3, Currency castka,
                            bool textSlevyPLEUR)
{
    // Splitting an empty text would give a list with one empty string, and the result would then
    // carry a blank line after the note.
    QStringList radky = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    if (!radky.isEmpty()) {
        QString prvni = radky.first();
        if (prvni.endsWith(QLatin1Char('\r'))) prvni.chop(1);
        // The three beginnings compared below are each exactly 30 characters long and match the
        // three notes built further down. If the opening words of a note change, its pattern has
        // to change as well, or the old note is no longer found and stays in the text.
        const QString zacatek = prvni.left(30);
        if (zacatek == txtSP("*** Byla vám poskytnuta sleva ") || zacatek == txtSP("*** Dodatkowy rabat procentowy")
            || zacatek == txtSP("*** Množstevní sleva za objedn"))
            radky.removeFirst();
    }
    const QString s = format::currToStr(sleva3);
    const QString c = format::currToStr(castka);
    const QString m = mena.trimmed();
    // Only discounts of exactly 1, 2 or 3 percent have a threshold to print. With 2 the EUR note
    // names 840; with 2.5 the step is 0 and the threshold stays blank.
    const int stupen = sleva3 == Currency::fromInt(1) ? 1 : sleva3 == Currency::fromInt(2) ? 2 : sleva3 == Currency::fromInt(3) ? 3 : 0;
    QString poznamka;
    if (textSlevyPLEUR && m == QLatin1String("PLN")) {
        const char* const prahy[] = {"", "1250zl (1500zl z VAT)", "2500zl (3000zl z VAT)", "3750zl (4500zl z VAT)"};
        poznamka = txtSP("*** Dodatkowy rabat procentowy za zamowienie powyzej ") + QLatin1String(prahy[stupen])
                   + QStringLiteral(" - ") + s + QStringLiteral("% ");
    } else if (textSlevyPLEUR && m == QLatin1String("EUR")) {
        const char* const prahy[] = {"", "420", "840", "1260"};
        poznamka = txtSP("*** Množstevní sleva za objednávku nad ") + QLatin1String(prahy[stupen]) + txtSP(" EUR (vč.DPH) ")
                   + s + QStringLiteral("%  ") + c + QStringLiteral(" EUR ***");
    } else {
        poznamka = txtSP("*** Byla vám poskytnuta sleva ") + s + txtSP("% za objem odebraného zboží ve výši ") + c
                   + QStringLiteral(" ") + m + QStringLiteral(" ***");
    }
    // The carriage return here and the line feed from the join together form the line break after
    // the note. The kept lines still hold their own carriage returns, since the split removed line
    // feeds only.
    radky.prepend(poznamka + QLatin1Char('\r'));
    return radky.join(QLatin1Char('\n'));
}

// Reads by record number, so the table's current record does not move. Entry i of the result
// stands for record i, which PridejRadkyPoplatku relies on. An inactive table gives an empty list.
std::vector<RadekSouctu> RadkySouctu(const MemTable& S092)
{
    std::vector<RadekSouctu> radky;
    if (!S092.isActive()) return radky;
    const auto idx = [&S092](const char* n) { return S092.fieldIndex(QLatin1String(n)); };
    const int fTypDPH = idx("TYPDPH"), fTypD = idx("TYPD"), fMJ = idx("MJ"), fNazev = idx("NAZEV"), fCislo = idx("CISLO"),
              fDruh = idx("DRUH"), fSazba = idx("SAZBADPH"), fMnoz = idx("MNOZ"), fCena = idx("CENA"), fPCena = idx("PCENA"),
              fPCenaD = idx("PCENAD"), fPoriz = idx("PORIZNAK"), fEET = idx("KODEET"), fSk = idx("SK");
    const int n = S092.RecordCount();
    // A field the table lacks has index −1 and reads as an empty text, or as zero in the amount
    // reader below, so tables with fewer columns can be read too.
    const auto t = [&S092](int r, int f) { return f < 0 ? QString() : S092.valueAt(r, f).toString(); };
    const auto c = [&S092](int r, int f) {
        if (f < 0) return Currency();
        const QVariant x = S092.valueAt(r, f);
        // A value already held as Currency is taken as it is; only other types go through a
        // double, which cannot hold every decimal fraction exactly.
        return x.userType() == qMetaTypeId<Currency>() ? x.value<Currency>() : Currency::fromDouble(x.toDouble());
    };
    // Remembers the PLATBY answer for each group, negative ones included, so that many lines of
    // one group cost a single code list lookup.
    QHash<QString, bool> platby;
    radky.reserve(size_t(n));
    for (int r = 0; r < n; ++r) {
        RadekSouctu x;
        x.typDPH = t(r, fTypDPH).trimmed();
        x.typD = t(r, fTypD).trimmed();
        x.mj = t(r, fMJ);
        x.nazev = t(r, fNazev);
        x.cislo = t(r, fCislo);
        x.druh = t(r, fDruh);
        x.sazbaDPH = c(r, fSazba);
        x.mnoz = c(r, fMnoz);
        x.cena = c(r, fCena);
        x.pcena = c(r, fPCena);
        x.pcenaD = c(r, fPCenaD);
        x.porizNak = c(r, fPoriz);
        x.kodEET = cisloZTextu(t(r, fEET), 0);
        const QString sk = t(r, fSk).trimmed();
        if (!sk.isEmpty()) {
            auto it = platby.find(sk);
            if (it == platby.end()) {
                uint8_t stav = 0;
                QString hodnota;
                VratHodnotuCis(QStringLiteral("SC01"), sk, QString(), QStringLiteral("PLATBY"), stav, hodnota);
                // Payment lines are those whose group was read with stav 0 and holds "1"; any
                // other outcome counts as no payment.
                it = platby.insert(sk, stav == 0 && hodnota.trimmed() == QLatin1String("1"));
            }
            x.platby = *it;
        }
        radky.push_back(std::move(x));
    }
    return radky;
}

namespace {

// The VAT band of a VAT class: "1", "2", "8" are bands 1 to 3, the rest 0.
int pasmoTridy(const QString& typD)
{
    const QString t = typD.trimmed();
    return t == QLatin1String("1") ? 1 : t == QLatin1String("2") ? 2 : t == QLatin1String("8") ? 3 : 0;
}

} // namespace

// Gives the document's own rate for a VAT class, and 0 for a class other than 1, 2 or 8. The
// mapping has to agree with pasmoTridy, because CelkovaCena taxes band k with rate k.
Currency SazbaTridy(const PodminkyDokladu& d, const QString& typD)
{
    const QString t = typD.trimmed();
    return t == QLatin1String("1") ? d.dph1 : t == QLatin1String("2") ? d.dph2 : t == QLatin1String("8") ? d.dph3 : Currency();
}

// Puts a line of its own after each goods line for every positive fee it carries. The list has to
// match S092 record by record, as RadkySouctu returns it. A second call on the extended list would
// read the fees of the wrong records.
void PridejRadkyPoplatku(std::vector<RadekSouctu>& radky, const MemTable& S092, const PodminkyDokladu& d,
                         const PolozkaPoplatku& rec, const PolozkaPoplatku& aut)
{
    if (!S092.isActive()) return;
    const int fRec = S092.fieldIndex(QStringLiteral("RECPRI")), fAut = S092.fieldIndex(QStringLiteral("AUTPRI"));
    if (fRec < 0 && fAut < 0) return;
    const auto c = [&S092](int r, int f) {
        if (f < 0) return Currency();
        const QVariant x = S092.valueAt(r, f);
        return x.userType() == qMetaTypeId<Currency>() ? x.value<Currency>() : Currency::fromDouble(x.toDouble());
    };
    // The result grows in a separate vector, because adding to radky would shift the index that
    // ties a line to its record.
    std::vector<RadekSouctu> vysledek;
    vysledek.reserve(radky.size());
    for (size_t i = 0; i < radky.size(); ++i) {
        vysledek.push_back(radky[i]);
        const int r = int(i);
        for (const auto& [poplatek, polozka] : {std::pair{c(r, fRec), &rec}, std::pair{c(r, fAut), &aut}}) {
            if (!(poplatek > Currency())) continue;
            // Starting from a copy keeps the goods line's quantity and VAT type, so a fee of 3 on
            // a line of 4 pieces comes to 12 in the sums.
            RadekSouctu f = radky[i];
            f.cislo = polozka->cislo;
            // Without the name, a fee on a postage line is not counted as postage by SpoctiSoucty.
            f.nazev.clear();
            f.druh = polozka->druh;
            f.typD = polozka->typD;
            f.mj.clear();
            // The rate follows the fee item's VAT class, which may differ from that of the goods
            // line.
            f.sazbaDPH = SazbaTridy(d, polozka->typD);
            f.pcena = poplatek;
            // The fee in S092 is taken as a price without VAT: 10 at 21 percent gives 12.10. If
            // the gross price cannot be formed, the net one stands in.
            f.pcenaD = doklad::CenaSDani(poplatek, f.sazbaDPH).value_or(poplatek);
            // Zero cost keeps the goods' purchase price from being counted again for the fee; the
            // cleared EET code and payment flag below do the same for those sums.
            f.cena = f.porizNak = Currency();
            f.kodEET = 0;
            f.platby = false;
            vysledek.push_back(std::move(f));
        }
    }
    radky = std::move(vysledek);
}

namespace {

// The document's terms from S003.
PodminkyDokladu podminkyDokladu(const TS003Rec& s3)
{
    PodminkyDokladu v;
    v.typ = s3.Typ.str().trimmed();
    v.typCeny = s3.TypCeny.str().trimmed();
    v.typDPH = s3.TypDPH.str().trimmed();
    v.danDokl = s3.DanDokl.str().trimmed();
    v.cenySDPH = TypCenySDPH(TypyCenSDPH, s3.TypCeny.str());
    v.dph1 = sazbaS003(s3.DPH1);
    v.dph2 = sazbaS003(s3.DPH2);
    v.dph3 = sazbaS003(s3.DPH3);
    return v;
}

} // namespace

VstupSouctu VstupSouctuDokladu(const StavPohybu& stav, const MemTable& S091)
{
    VstupSouctu v;
    // The cast assigns just the base part, the document's terms, and leaves the other members of v
    // for the lines below.
    static_cast<PodminkyDokladu&>(v) = podminkyDokladu(stav.S003);
    v.zaokDPH = TH002.ZaokDPH.str();
    v.zaFaCelKC = TS001.ZaFaCelKC;
    v.zaFaCelCM = TS001.ZaFaCelCM;
    v.zaProdH = TS001.ZaProdH;
    v.pprodej = stav.pprodej;
    v.vydejna = stav.pprodej && TS001.PPKodProd == 12;
    v.tiskProdHo = TS001.TiskProdHo;
    // Head values come from the current record of S091. Without a record the rate, currency and
    // payment fields keep their defaults.
    if (S091.isActive() && !S091.IsEmpty()) {
        const Currency kurz = S091.CastkaPole(QStringLiteral("KURZ"));
        v.kurz = kurz;
        v.mena = S091.TextPole(QStringLiteral("MENA"));
        v.kodOZ = cisloZTextu(S091.TextPole(QStringLiteral("KODOZ")), 0);
        v.formaUhr = S091.TextPole(QStringLiteral("FORMAUHR")).trimmed();
    }
    v.zalohaDL = stav.zalohaDL;
    v.zaokrouhlit = stav.zaokrouhlit;
    v.zaokrCastka = stav.zaokrCastka;
    // FormS01 may be null, in which case the consignment item is empty and no line is counted as
    // consignment.
    v.komisPolV = FormS01 ? FormS01->RadekS001.text(QStringLiteral("KOMISPOLV")).trimmed() : QString();
    v.vyrovnani = Volby.VyrovnaniMaleCastky;
    v.polozkaVyrovnani = Volby.PolozkaVyrovnani;
    return v;
}

// Moves through the whole table and ends on its first record, so a caller that needs its old
// position has to restore it. Lines for which DomaciTypRadku has no answer are not put into edit
// at all.
void PretypujNaTuzemsko(MemTable& S092, const QString& typDokladu, const QDate& datum)
{
    if (typDokladu != QLatin1String("000") || !S092.isActive()) return;
    for (S092.First(); !S092.Eof(); S092.Next()) {
        const auto novy = DomaciTypRadku(typDokladu, S092.TextPole(QStringLiteral("TYPDPH")).trimmed(),
                                         S092.TextPole(QStringLiteral("TYPD")).trimmed(), datum);
        if (!novy) continue;
        S092.Edit();
        // Type and rate are changed in one edit, so a refused post drops both and the line keeps
        // its old, matching pair.
        S092.FieldByName(QStringLiteral("TYPDPH")).setAsString(novy->typDPH);
        S092.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(novy->sazba);
        // A refused post leaves the line in edit; the pass goes on.
        try {
            if (!S092.Post()) S092.Cancel();
        } catch (const MemTableError&) {
            S092.Cancel();
        }
    }
    S092.First();
}

namespace {

// Posts the current line, or gives up its changes when the post is refused. The caller is not told
// which of the two happened.
void dopisRadekPreceneni(MemTable& t)
{
    try {
        if (!t.Post()) t.Cancel();
    } catch (const MemTableError&) {
        // After an exception the table may already be out of edit, so Cancel is called only while
        // a change is still open.
        if (t.state() != MemTable::State::Browse) t.Cancel();
    }
}

} // namespace

// Converts the prices of the current record between net and gross. They have to be in the other
// price kind beforehand: with cenySDPH set, 100 at 21 percent becomes 121, and a second call would
// add the VAT again.
void PrecenRadekNaTypCeny(MemTable& S092, const QString& typDokladu, bool cenySDPH, const QDate& datum)
{
    if (!S092.isActive() || S092.IsEmpty()) return;
    S092.Edit();
    const QString typD = S092.TextPole(QStringLiteral("TYPD")).trimmed();
    Currency sazba = S092.CastkaPole(QStringLiteral("SAZBADPH"));
    // The missing rate is filled in before the prices, since the conversion below works with it;
    // at a zero rate there would be no VAT to add or take off.
    if (typDokladu == QLatin1String("000") && sazba.isZero()) {
        if (typD == QLatin1String("2")) sazba = Currency::fromDouble(VratSazbuDPH1(datum));
        else if (typD == QLatin1String("1")) sazba = Currency::fromDouble(VratSazbuDPH2(datum));
        S092.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(sazba);
    }
    if (jeVSeznamuSP(typDokladu, {"410", "415", "430", "440", "530"}))
        S092.FieldByName(QStringLiteral("TYPDPH")).setAsString(typDokladu);
    for (const char* pole : {"PCENA", "DCENA"}) {
        if (!S092.hasField(QLatin1String(pole))) continue;
        const Currency c = S092.CastkaPole(QLatin1String(pole));
        const std::optional<Currency> nova = cenySDPH ? doklad::CenaSDani(c, sazba) : doklad::CenaBezDane(c, sazba);
        // A price that cannot be converted is left as it was, while the other price field is still
        // handled.
        if (nova) S092.FieldByName(QLatin1String(pole)).setAsCurrency(*nova);
    }
    dopisRadekPreceneni(S092);
}

// Lowers the current line's PCENA by sleva3 percent and returns what that takes off the whole
// line. With 3 pieces at 100 and 5 percent, the price becomes 95 and 15 is returned. Each call
// starts from the stored price, so repeating it discounts the line again.
Currency SlevaRadkuZaMnozstvi(MemTable& S092, Currency sleva3, int desetinna)
{
    if (!S092.isActive() || S092.IsEmpty() || sleva3 <= Currency()) return {};
    // Lines of TYP1 "3" and lines with SLEVAX 1 take no quantity discount. SpoctiPrehled leaves
    // the same lines out of discountBase, and the two conditions have to stay alike.
    if (S092.TextPole(QStringLiteral("TYP1")).trimmed() == QLatin1String("3")) return {};
    if (S092.hasField(QStringLiteral("SLEVAX")) && S092.FieldByName(QStringLiteral("SLEVAX")).AsInteger() == 1) return {};
    const Currency pcena = S092.CastkaPole(QStringLiteral("PCENA"));
    const std::optional<Currency> nova = doklad::CenaPoSleve(pcena, sleva3, doklad::NaDesetinna(desetinna));
    // No new price means no change to the line and a returned discount of zero.
    if (!nova) return {};
    const Currency sleva =
        doklad::ZakladRadku(S092.CastkaPole(QStringLiteral("MNOZ")), pcena - *nova, QString()).value_or(Currency());
    S092.Edit();
    S092.FieldByName(QStringLiteral("PCENA")).setAsCurrency(*nova);
    dopisRadekPreceneni(S092);
    return sleva;
}

namespace {

// Tables without the column are passed over quietly, so one caller can serve heads with different
// sets of fields.
void zapisPoleSP(MemTable& t, const char* pole, Currency c)
{
    if (t.hasField(QLatin1String(pole))) t.FieldByName(QLatin1String(pole)).setAsCurrency(c);
}

} // namespace

// Fills the current head record but does not post it; that is left to the caller.
void ZapisSoucty(MemTable& S091, const SouctyPohybu& s)
{
    // Sums beyond an amount's range leave the head's figures as they were.
    if (!S091.isActive() || S091.IsEmpty() || !s.chyba.isEmpty()) return;
    // Edit is called only from Browse, so an edit or insert already under way goes on with its
    // unsaved values.
    if (S091.state() == MemTable::State::Browse) S091.Edit();
    doklad::SouctySkladuDoBufferu({s.hlava, s.kcCelC, {}}, S091);
    zapisPoleSP(S091, "KCCESTSLUZ", s.kcCestSluz);
    zapisPoleSP(S091, "KCZBOZ1", s.kcZboz1);
    zapisPoleSP(S091, "KCZBOZ2", s.kcZboz2);
    zapisPoleSP(S091, "KCZBOZ3", s.kcZboz3);
    zapisPoleSP(S091, "KCURCENOCZ", s.kcUrcenoCZ);
    zapisPoleSP(S091, "KCCERPZUCT", s.kcCerpZuct);
    zapisPoleSP(S091, "EET_KC9", s.eetKc9);
    zapisPoleSP(S091, "KCPLATBA", s.kcPlatba);
    zapisPoleSP(S091, "KOMISNAKUP", s.komisNakup);
    zapisPoleSP(S091, "BAZARNAKUP", s.bazarNakup);
}

// Derives the invoice totals from figures the head record already holds, so the document's totals
// have to be in S091 before this runs. The record is left unposted.
void NaplnSouctyFaktury(MemTable& S091)
{
    if (!S091.isActive() || S091.IsEmpty()) return;
    const doklad::SouctyHlavy h = doklad::SouctySkladuZBufferu(S091);
    if (S091.state() == MemTable::State::Browse) S091.Edit();
    doklad::SouctyFakturySkladuDoBufferu(h, S091);
}

// ============================================================ after a line's post

PrehledRadku SpoctiPrehled(const std::vector<RadekPrehledu>& radky, const VstupPrehledu& v, int sklad,
                           const QString& polozka, Currency ledger)
{
    PrehledRadku p;
    SoucetRadku sc;
    // Starting from minus the ledger quantity makes the final sum a difference. With 10 in the
    // ledger and lines of 4 and 3 for the item in the given store, it ends at −3; zero means they
    // agree.
    p.ledgerSum = -ledger;
    const QString hledane = polozka.trimmed();
    const bool skupiny = v.typ == QLatin1String("PR") && v.danDokl == QLatin1String("2") && v.knihaProd2 > 0;
    // Store numbers from the comma-separated setting. Parts that are no number or are negative are
    // dropped, so "3, 5,x" gives 3 and 5.
    QSet<int> druhaSkupina;
    if (skupiny)
        for (const QString& s : v.skladProd2.split(QLatin1Char(',')))
            if (const int n = cisloZTextu(s, -1); n >= 0) druhaSkupina.insert(n);
    bool videnVne = false, videnUvnitr = false;
    // Fee modes 1 and 2 add the fees to the goods line's own VAT band, and only for VAT type
    // "000". Mode 111 has no such condition and places each fee in the band of its fee item's
    // class.
    const bool poplatky = v.typ == QLatin1String("PR") && (v.zpusRecPri == 1 || v.zpusRecPri == 2)
                          && v.typDPH == QLatin1String("000");
    const bool poplatky111 = v.typ == QLatin1String("PR") && v.zpusRecPri == 111;
    const int typDPHDokladu = v.typDPH.trimmed().toInt();
    for (const RadekPrehledu& r : radky) {
        // Lines of DRUH "8" add no amounts or quantities to the totals, yet still take part in the
        // store group check, the balancing item sum and the ledger sum below.
        if (r.druh.trimmed() != QLatin1String("8")) {
            // The line's net and gross amounts, each quantity × unit price in
            // the document's price kind rounded once.
            Currency netto, brutto;
            if (v.cenySDPH) {
                brutto = castkaSP(r.mnoz, r.pcena, r.mj);
                netto = doklad::CastkaRadkuBezDane(r.mnoz, r.pcena, r.sazbaDPH, r.mj).value_or(brutto);
            } else {
                netto = castkaSP(r.mnoz, r.pcena, r.mj);
                brutto = doklad::CastkaRadkuSDani(r.mnoz, r.pcena, r.sazbaDPH, r.mj).value_or(Currency());
            }
            const Currency naklad = castkaSP(r.mnoz, r.cena, r.mj);
            sc.pricti(p.costTotal, naklad);
            sc.pricti(p.currencyTotal, castkaSP(r.mnoz, r.cenaCM, r.mj));
            sc.pricti(p.netTotal, netto);
            sc.pricti(p.grossTotal, brutto);
            sc.pricti(p.qtyTotal, r.mnoz);
            // Weight and volume per unit are multiplied through soucin, so a product out of range
            // marks the whole result instead of passing as zero.
            sc.pricti(p.weightTotal, sc.soucin(r.vaha, r.mnoz));
            sc.pricti(p.volumeTotal, sc.soucin(r.objem, r.mnoz));
            if (r.typ1.trimmed() == QLatin1String("3")) sc.pricti(p.costType3, naklad);

            Currency feeRec, feeAut;
            const QString typD = r.typD.trimmed();
            if (poplatky) {
                feeRec = castkaSP(r.mnoz, r.recPri);
                feeAut = castkaSP(r.mnoz, r.autPri);
                // Fees are held without VAT and taxed at the line's class: 2 pieces with fees of 3
                // and 1 give a base of 8, and at 21 percent 9.68 is added. They go into grossTotal
                // and the band but not into netTotal.
                sc.pricti(p.grossTotal, doklad::CenaSDani(feeRec + feeAut, SazbaTridy(v, typD)).value_or(Currency()));
            }
            sc.pricti(p.band[pasmoTridy(typD)], netto + feeRec + feeAut);
            // Fee mode 111 sells each fee as a line of its own, in its fee item's class.
            if (poplatky111)
                for (const auto& [poplatek, trida] : {std::pair{r.recPri, &v.typDRecPri}, std::pair{r.autPri, &v.typDAutPri}}) {
                    if (!(poplatek > Currency())) continue;
                    const Currency zaklad = castkaSP(r.mnoz, poplatek);
                    sc.pricti(p.band[pasmoTridy(*trida)], zaklad);
                    sc.pricti(p.grossTotal, doklad::CenaSDani(zaklad, SazbaTridy(v, *trida)).value_or(zaklad));
                }

            if (r.typ1.trimmed() != QLatin1String("3") && r.slevaX != 1) {
                // The discount base is gross when beznaPCena is 1 and net otherwise, and contains
                // no fees.
                if (v.beznaPCena == 1 && typDPHDokladu > 400 && r.sazbaDPH.isZero()) {
                    // A line without VAT of a foreign regime takes part at the basic rate's gross price.
                    const Currency cena = doklad::CenaProdejeSDani(r.pcena, v.dph2).value_or(Currency());
                    sc.pricti(p.discountBase, castkaSP(r.mnoz, cena, r.mj));
                } else {
                    sc.pricti(p.discountBase, v.beznaPCena == 1 ? brutto : netto);
                }
            }
        }

        // Both store and item number have to match, since the ledger quantity passed in belongs to
        // one item in one store.
        const bool tenhle = r.sklad == sklad && r.cislo.trimmed() == hledane;
        if (skupiny) {
            const bool uvnitr = druhaSkupina.contains(r.sklad);
            // Lines from both store groups on one document end the pass at once. The line's
            // quantity still enters ledgerSum, but later lines are not read, so with obeSkupiny
            // set the totals cover only part of the document.
            if ((videnVne && uvnitr) || (videnUvnitr && !uvnitr)) {
                if (tenhle) sc.pricti(p.ledgerSum, r.mnoz);
                p.obeSkupiny = true;
                if (sc.mimo) p.chyba = doklad::textVelkySoucetSkladu;
                return p;
            }
            (uvnitr ? videnUvnitr : videnVne) = true;
        }
        if (v.vyrovnani && !v.polozkaVyrovnani.isEmpty() && r.cislo.trimmed() == v.polozkaVyrovnani.trimmed())
            sc.pricti(p.optionItemTotal, r.pcena);
        if (tenhle) sc.pricti(p.ledgerSum, r.mnoz);
    }
    // The sums are not cleared on overflow, so chyba has to be looked at before they are shown or
    // used.
    if (sc.mimo) p.chyba = doklad::textVelkySoucetSkladu;
    return p;
}

// Works by record number like RadkySouctu and leaves the current record alone. Texts are kept
// untrimmed, as SpoctiPrehled trims them where it compares.
std::vector<RadekPrehledu> RadkyPrehledu(const MemTable& S092)
{
    std::vector<RadekPrehledu> radky;
    if (!S092.isActive()) return radky;
    const auto idx = [&S092](const char* n) { return S092.fieldIndex(QLatin1String(n)); };
    const int fSklad = idx("SKLAD"), fCislo = idx("CISLO"), fDruh = idx("DRUH"), fTyp1 = idx("TYP1"), fTypD = idx("TYPD"),
              fMJ = idx("MJ"), fNazev = idx("NAZEV"), fMnoz = idx("MNOZ"), fCena = idx("CENA"), fCenaCM = idx("CENACM"),
              fPCena = idx("PCENA"), fSazba = idx("SAZBADPH"), fVaha = idx("VAHA"), fObjem = idx("OBJEM"),
              fRec = idx("RECPRI"), fAut = idx("AUTPRI"), fSlevaX = idx("SLEVAX");
    const auto t = [&S092](int r, int f) { return f < 0 ? QString() : S092.valueAt(r, f).toString(); };
    const auto c = [&S092](int r, int f) {
        if (f < 0) return Currency();
        const QVariant x = S092.valueAt(r, f);
        return x.userType() == qMetaTypeId<Currency>() ? x.value<Currency>() : Currency::fromDouble(x.toDouble());
    };
    const int n = S092.RecordCount();
    radky.reserve(size_t(n));
    for (int r = 0; r < n; ++r) {
        RadekPrehledu x;
        // A store that is empty or no number reads as store 0.
        x.sklad = cisloZTextu(t(r, fSklad), 0);
        x.cislo = t(r, fCislo);
        x.druh = t(r, fDruh);
        x.typ1 = t(r, fTyp1);
        x.typD = t(r, fTypD);
        x.mj = t(r, fMJ);
        x.nazev = t(r, fNazev);
        x.mnoz = c(r, fMnoz);
        x.cena = c(r, fCena);
        x.cenaCM = c(r, fCenaCM);
        x.pcena = c(r, fPCena);
        x.sazbaDPH = c(r, fSazba);
        x.vaha = c(r, fVaha);
        x.objem = c(r, fObjem);
        x.recPri = c(r, fRec);
        x.autPri = c(r, fAut);
        x.slevaX = cisloZTextu(t(r, fSlevaX), 0);
        radky.push_back(std::move(x));
    }
    return radky;
}

VstupPrehledu VstupPrehleduDokladu(const StavPohybu& stav, const MemTable& S091)
{
    VstupPrehledu v;
    static_cast<PodminkyDokladu&>(v) = podminkyDokladu(stav.S003);
    v.zpusRecPri = TS001.ZpusRecPri;
    v.beznaPCena = TS001.BeznaPCena;
    v.knihaProd2 = TS002.KnihaProd2;
    v.skladProd2 = TS002.SkladProd2;
    v.vyrovnani = Volby.VyrovnaniMaleCastky;
    v.polozkaVyrovnani = Volby.PolozkaVyrovnani;
    v.zaFaCelKC = TS001.ZaFaCelKC;
    v.zaFaCelCM = TS001.ZaFaCelCM;
    v.zaProdH = TS001.ZaProdH;
    v.minKcPar92 = TS001.MinKcPar92;
    v.zpusPrir = TS001.ZpusPrir;
    // Without a head record the exchange rate stays at its default, and CelkovaCena treats any
    // rate other than 1 as foreign currency.
    if (S091.isActive() && !S091.IsEmpty()) {
        v.dp = S091.TextPole(QStringLiteral("DP")).trimmed();
        v.kodOZ = cisloZTextu(S091.TextPole(QStringLiteral("KODOZ")), 0);
        v.kurz = S091.CastkaPole(QStringLiteral("KURZ"));
        v.formaUhr = S091.TextPole(QStringLiteral("FORMAUHR")).trimmed();
        v.mena = S091.TextPole(QStringLiteral("MENA")).trimmed();
    }
    return v;
}

// Chooses which total a document shows. Sales, and consumption whose price type is not 6 or 7,
// show a rounded selling total; all others show the cost total, with prodejni and displej left at
// their defaults.
CelkemZobrazeni CelkovaCena(const PrehledRadku& p, const VstupPrehledu& v)
{
    CelkemZobrazeni z;
    const bool prodej = jeVSeznamuSP(v.typ, {"PR", "PV"});
    const bool spotrebaVProdejnichCenach = v.typ == QLatin1String("SP") && !jeVSeznamuSP(v.typCeny, {"6", "7"});
    if (!prodej && !spotrebaVProdejnichCenach) {
        z.celkovaCena = p.costTotal;
        return z;
    }
    z.prodejni = true;
    const doklad::ZaokrouhleniCelku zc = doklad::ZaokrouhleniZobrazenehoCelku(
        {v.zaFaCelKC, v.zaFaCelCM, v.zaProdH}, v.kurz != Currency::fromInt(1),
        v.danDokl == QLatin1String("2"), doklad::ZaplacenoKartou(v.kodOZ, v.formaUhr), v.formaUhr);
    const Currency jedna = Currency::fromInt(1);
    Currency a;
    if (v.cenySDPH) {
        a = p.grossTotal;
    } else {
        const Currency sazby[4] = {Currency(), v.dph1, v.dph2, v.dph3};
        // With net prices the VAT is worked out from each band's sum, not line by line. Band 0
        // goes in untaxed: 50 in band 0 and 100 in band 1 at 12 percent give 50 + 100 + 12 = 162.
        a = p.band[0];
        SoucetRadku sc;
        for (int k = 1; k <= 3; ++k) {
            sc.pricti(a, p.band[k]);
            sc.pricti(a, doklad::DPHZakladu(p.band[k], sazby[k]));
        }
        if (sc.mimo) {
            z.chyba = doklad::textVelkySoucetSkladu;
            return z;
        }
    }
    const Currency k = doklad::ZaokrouhliCelekDokladu(a, zc);
    z.displej = k;
    // The two figures differ for net prices: displej holds the rounded total with VAT, while
    // celkovaCena holds the net sum as it was added up.
    z.celkovaCena = v.cenySDPH ? k : p.netTotal;
    // In a currency other than CZK, a remainder below 1 in either direction is shown as zero once
    // a balancing item is on the document, so 0.40 or −0.40 becomes 0. The displej value is not
    // touched.
    if (v.vyrovnani && !p.optionItemTotal.isZero() && UpravMenu(v.mena) != QLatin1String("CZK")
        && absCastkaSP(z.celkovaCena) < jedna)
        z.celkovaCena = Currency();
    return z;
}

QString TextMnozstvi(Currency mnoz) { return format::formatN(mnoz, 14, 2) + QStringLiteral(" [MJ]"); }
QString TextVahy(Currency vaha) { return txtSP("Váha: ") + format::formatN(vaha, 14, 2) + QStringLiteral(" kg"); }
QString TextObjemu(Currency objem) { return QStringLiteral("Objem: ") + format::formatN(objem, 14, 2); }
QString TextCelkem(Currency castka) { return QStringLiteral("Celkem:") + format::formatN(castka, 10, 2); }

// The setting changes the base of the percentage. With a cost of 80 and a net price of 100,
// zpusPrir 1 gives 20 percent of the price and any other value 25 percent of the cost. The second
// case is a discount counted from the cost, hence the reversed sign.
std::optional<QString> TextPrirazky(Currency netTotal, Currency costTotal, int zpusPrir)
{
    // Either total of 0 leaves nothing to relate the other to.
    if (netTotal.isZero() || costTotal.isZero()) return std::nullopt;
    // A margin on the price, or a markup on the cost: (net − cost) × 100 / net or / cost.
    const Currency prirazka = zpusPrir == 1 ? doklad::ProcentoSlevy(costTotal, netTotal).value_or(Currency())
                                            : -doklad::ProcentoSlevy(netTotal, costTotal).value_or(Currency());
    return txtSP("Celk.přirážka:") + format::formatN(prirazka, 6, 2) + QStringLiteral("%");
}

// A purchase in CZK shows one total; in another currency the text holds the foreign sum and then
// the cost sum, both trimmed so that the padding does not push them apart.
QString TextCelkemNakupu(const PrehledRadku& p, const QString& mena, Currency celkovaCena)
{
    if (UpravMenu(mena) == QLatin1String("CZK")) return TextCelkem(celkovaCena);
    return QStringLiteral("Celkem:") + format::formatN(p.currencyTotal, 10, 2).trimmed() + QStringLiteral(" / ")
           + format::formatN(p.costTotal, 10, 2).trimmed();
}

std::optional<QString> VarovaniPar92(Currency netTotal, Currency minKcPar92)
{
    // A limit of zero or less switches the warning off. A base equal to the limit already brings
    // it up.
    if (minKcPar92.raw() <= 0 || netTotal < minKcPar92) return std::nullopt;
    return txtSP("POZOR ! Základ daně převyšuje částku ") + format::currToStr(minKcPar92) + txtSP(" Kč\r")
           + txtSP("Daňový doklad vystavte v režimu přenesení daňové povinnosti !");
}

std::optional<QString> ZpravaMnozSlevy(Currency sleva, Currency puvodni, int beznaPCena, Currency zaklad,
                                       const QString& mena)
{
    // The message appears only when the discount has changed, so posting further lines at the same
    // discount does not repeat it.
    if (sleva == puvodni) return std::nullopt;
    const QString zakladCeny = beznaPCena == 1 ? QStringLiteral("s DPH") : QStringLiteral("bez DPH");
    if (sleva.raw() > 0)
        return txtSP("Prodejní ceny budou při zápisu dokladu přepočteny slevou ") + format::currToStr(sleva) + txtSP("%\r")
               + txtSP("za objem odebraného zboží ") + zakladCeny + txtSP(" v částce ") + format::currToStr(zaklad)
               + QStringLiteral(" ") + mena.trimmed();
    return txtSP("Vzhledem ke snížení celkové částky ") + zakladCeny + txtSP(" za odebrané zboží \r")
           + txtSP("nebudou prodejní ceny při zápisu dokladu přepočteny slevou !");
}

// Takes the discount off first and rounds afterwards, with the decimals set for foreign or home
// currency. At 0 decimals, 1250 less 5 percent is 1187.50 and becomes 1188. If the discounted
// price cannot be formed, the undiscounted total is rounded instead.
Currency CelkovaCenaPoSleve(Currency celkovaCena, Currency sleva3, Currency kurz, int zaFaCelKC, int zaFaCelCM)
{
    const Currency c = doklad::CenaPoSleve(celkovaCena, sleva3).value_or(celkovaCena);
    return zaokrSP(c, kurz != Currency::fromInt(1) ? zaFaCelCM : zaFaCelKC);
}

QString TextMnozSlevy(Currency sleva3) { return txtSP("Množ.sleva: ") + format::currToStr(sleva3) + QStringLiteral("%"); }

// Only answers whether a postage line is due and changes nothing; all conditions have to hold
// together.
bool PridatPostovne(const VstupPostovneho& v)
{
    static const QSet<QString> statistiky = {QStringLiteral("4L"), QStringLiteral("4S"), QStringLiteral("4U"),
                                             QStringLiteral("4Z"), QStringLiteral("CL"), QStringLiteral("CU"),
                                             QStringLiteral("CZ"), QStringLiteral("OL"), QStringLiteral("OU"),
                                             QStringLiteral("OZ")};
    // TiskParamRadku makes reading the first character valid even when the parameter is empty,
    // since it returns at least ten characters.
    return v.zapis && v.postovneZpus == 1 && !v.postovnePol.trimmed().isEmpty() && !v.zapisAltPol
           && TiskParamRadku(v.tiskParam).at(0) == QLatin1Char('0') && jeVSeznamuSP(v.dp.trimmed(), {"51", "52"})
           && !v.mnoAltPol.isZero() && statistiky.contains(v.st1AltPol.trimmed());
}

// A value shorter than ten characters is replaced as a whole, not padded: "12" becomes ten zeros.
// NastavTiskParam, by contrast, keeps what is there and pads behind it.
QString TiskParamRadku(const QString& tiskParam)
{
    return tiskParam.size() < 10 ? QStringLiteral("0000000000") : tiskParam;
}

// Positions count from 1, so pozice has to be at least 1. Setting position 3 of "1" to X first
// pads it to "1000000000" and then gives "10X0000000". A position beyond ten lengthens the text up
// to that place.
QString NastavTiskParam(const QString& tiskParam, int pozice, QChar znak)
{
    QString t = tiskParam;
    while (t.size() < 10 || t.size() < pozice) t += QLatin1Char('0');
    t[pozice - 1] = znak;
    return t;
}

} // namespace stock::pohyb
