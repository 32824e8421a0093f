#include "documents/obchod/prepocetcen.h"
#include "platform/memtable/memtable.h"
#include "shared/text/rounding.h"
#include "documents/ts003.h"
#include "documents/pravidladph.h"

namespace stock {

namespace {

const Currency k100 = Currency::fromInt(100);

Currency pole(const MemTable& t, const char* jmeno)
{
    return t.CastkaPole(QLatin1String(jmeno));
}

QString textPole(const MemTable& t, const char* jmeno)
{
    return t.TextPole(QLatin1String(jmeno));
}

void nastav(MemTable& t, const char* jmeno, const QVariant& v)
{
    if (t.hasField(QLatin1String(jmeno))) t.FieldByName(QLatin1String(jmeno)).setValue(v);
}

// The line's base at price `cena` by the model's line rule; only the exact
// unit "%" prices per hundred here. Nothing for a product out of range.
std::optional<Currency> zakladRadku(const MemTable& t, Currency cena)
{
    const QString mj = textPole(t, "MJ") == QLatin1String("%") ? QStringLiteral("%") : QString();
    return doklad::ZakladRadku(pole(t, "MNOZ"), cena, mj);
}

// Items of goods and materials (kinds and types below 3) take a markup over
// their purchase price.
bool jeZbozi(const MemTable& t)
{
    bool ok1 = false, ok2 = false;
    const int druh = textPole(t, "DRUH").trimmed().toInt(&ok1);
    const int typ1 = textPole(t, "TYP1").trimmed().toInt(&ok2);
    return ok1 && ok2 && druh < 3 && typ1 < 3;
}

bool vynechany(const MemTable& t)
{
    return textPole(t, "POZNAMKA2").startsWith(QLatin1String("##"));
}

// The new price of the current line for every result but the spread.
Currency novaCena(MemTable& t, const NastaveniPrepoctu& n, Currency p)
{
    using namespace prepocet;
    const Currency v = n.v;
    switch (n.vysledek) {
    case Koeficient: return p * v;
    case Procenta: return p * (k100 - v) / k100;
    case Kurz: return n.nakupni ? p * v : p / v;
    case Sleva:
        nastav(t, "PROC", QVariant::fromValue(v));
        return ZaokrouhliCenu(p * (k100 - v) / k100);
    // A price the rules refuse (out of range) throws: the line keeps its old values.
    case BezDPH: return doklad::CenaBezDane(p, pole(t, "SAZBADPH")).value();
    case SnizenaMontaz: {
        const Currency stara = pole(t, "SAZBADPH");
        nastav(t, "TYPD", QStringLiteral("1"));
        nastav(t, "TYPDPH", QStringLiteral("215"));
        nastav(t, "SAZBADPH", QVariant::fromValue(n.dph1));
        if (n.cenySDPH && stara != n.dph1) return doklad::CenaPriZmeneSazby(p, stara, n.dph1).value();
        return p;
    }
    case Paragraf92a:
        nastav(t, "TYPDPH", textPole(t, "TYPD") == QLatin1String("1") ? QStringLiteral("425") : QStringLiteral("420"));
        return p;
    case PrirazkaPrumer:
    case PrirazkaPosledni: {
        if (!jeZbozi(t)) return p;
        const Currency zaklad = pole(t, n.vysledek == PrirazkaPrumer ? "MPRUMCENA" : "CENA");
        const Currency c = doklad::CenaSPrirazkou(zaklad, v).value();
        return n.cenySDPH ? doklad::CenaSDani(c, pole(t, "SAZBADPH")).value() : c;
    }
    default: return p;
    }
}

} // namespace

int UpravDokladPodleVolby(int vysledek, TS003Rec& s003, const QString& textKurzu, Currency kurzDokladu)
{
    using namespace prepocet;
    const char* typ = nullptr;
    switch (vysledek) {
    case DodaniEU: typ = "410"; break;
    case Vyvoz: typ = "430"; break;
    case SluzbyEU: typ = "415"; break;
    case OstatniOsvob: typ = "440"; break;
    case Paragraf92a: s003.TypDPH = QStringLiteral("420"); return vysledek;
    case ZrusOsvob: s003.TypDPH = QStringLiteral("000"); return vysledek;
    default: return vysledek;
    }
    s003.TypDPH = QLatin1String(typ);
    const auto kurz = Currency::parse(textKurzu.trimmed());
    if (kurz && *kurz > Currency() && *kurz != kurzDokladu) return Kurz;
    return vysledek;
}

bool MeniRadky(int v)
{
    return (v >= 21 && v <= 29) || (v >= 31 && v <= 34) || v == 39 || v == 41 || v == 51 || v == 56 || v == 57;
}

Currency HodnotaVolby(int vysledek, const QString& text)
{
    const auto c = Currency::parse(text.trimmed());
    if (c) return *c;
    return vysledek == prepocet::Procenta || vysledek == prepocet::Castka ? Currency() : Currency::fromInt(1);
}

QString SloupecCeny(const QString& tabA2, int objPPCena, const QString& typDokladu)
{
    if (typDokladu == QLatin1String("NA") || typDokladu == QLatin1String("VY") || typDokladu == QLatin1String("PS"))
        return QStringLiteral("CENA");
    if (tabA2 == QLatin1String("H022")) return QStringLiteral("CENA");
    if (tabA2 == QLatin1String("S042") && objPPCena == 1) return QStringLiteral("PCENAD");
    return QStringLiteral("PCENA");
}

void PreceneniRadku(MemTable& radky, const NastaveniPrepoctu& n)
{
    using namespace prepocet;
    if (!radky.isActive()) return;
    // A line being typed is finished first; one that cannot be posted keeps its stored values.
    if (radky.state() != MemTable::State::Browse) {
        try {
            radky.Post();
        } catch (const std::exception&) {
        }
        if (radky.state() != MemTable::State::Browse) radky.Cancel();
    }
    const int pozice = radky.RecNo();
    const QString sloupec = n.sloupecCeny.isEmpty() ? QStringLiteral("PCENA") : n.sloupecCeny;
    const QByteArray sl = sloupec.toLatin1();
    radky.DisableControls();
    // The spread: the document's sum and its ratio to the amount.
    Currency r, zbytek = n.v;
    const bool rozpocet = n.vysledek == Castka && !n.v.isZero();
    if (rozpocet) {
        Currency s;
        for (radky.First(); !radky.Eof(); radky.Next())
            s += zakladRadku(radky, pole(radky, sl.constData())).value_or(Currency());
        r = s / n.v;
    }
    const int posledni = radky.RecordCount();
    for (int i = 1; i <= posledni; ++i) {
        radky.setRecNo(i);
        if (vynechany(radky)) continue;
        try {
            radky.Edit();
            const Currency p = pole(radky, sl.constData());
            Currency nova = p;
            bool presne = false;
            if (n.vysledek == Castka) {
                if (rozpocet) {
                    const Currency mnoz = pole(radky, "MNOZ");
                    Currency d;
                    if (i < posledni) d = r.isZero() ? Currency() : Zaokrouhli(-3, p / r);
                    else d = mnoz.isZero() ? Currency() : zbytek / mnoz;
                    nova = p + d;
                    // What is left to spread is what the rounded prices have not
                    // taken yet; the last line takes it unrounded, so that the
                    // document grows by the amount exactly.
                    if (!n.nakupni && i < posledni) nova = ZaokrouhliCenu(nova);
                    zbytek -= (nova - p) * mnoz;
                    presne = i == posledni;
                }
            } else {
                nova = novaCena(radky, n, p);
            }
            if (n.vysledek == DodaniEU || n.vysledek == Vyvoz) {
                nastav(radky, "TYPDPH", n.typDPHDokladu);
                nastav(radky, "SAZBADPH", QVariant::fromValue(Currency()));
            } else if (n.vysledek == ZrusOsvob) {
                nastav(radky, "TYPDPH", QStringLiteral("210"));
                nastav(radky, "SAZBADPH", QVariant::fromValue(n.dph2));
            }
            // A choice that leaves the price as it is writes no price, so a
            // VAT regime switch never touches what the user typed.
            if (n.vysledek == PuvodniCeny) nova = pole(radky, "PUVPCENA");
            else if (nova != p && !n.nakupni && !presne) nova = ZaokrouhliCenu(nova);
            if (nova != p) nastav(radky, sl.constData(), QVariant::fromValue(nova));
            if (n.faktura)
                nastav(radky, "KCBD", QVariant::fromValue(zakladRadku(radky, pole(radky, sl.constData())).value()));
            if (!radky.Post()) radky.Cancel();
        } catch (const std::exception&) {
            // A line that cannot take the new values keeps its old ones.
            if (radky.state() != MemTable::State::Browse) radky.Cancel();
        }
    }
    if (pozice > 0 && pozice <= radky.RecordCount()) radky.setRecNo(pozice);
    radky.EnableControls();
}

} // namespace stock
