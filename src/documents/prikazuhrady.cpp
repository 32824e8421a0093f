/*
 * Works out what an order pays, checks it before it is written and words its traces on invoices,
 * all on values handed in. Typed text goes through parsers that give nothing for bad input, and
 * the check of a whole order reuses the symbol rule and the total. A missing amount counts as zero
 * in sums but makes a line unfit for the order. The only state kept between calls is two
 * callbacks, through which payroll and the order book reach each other; until one is registered, a
 * call through it gives false or nothing.
 */
#include "documents/prikazuhrady.h"
#include "shared/banka/ucet.h"
#include "platform/format.h"
#include "shared/text/dates.h"

namespace prikaz {

namespace {

// The literals hold Czech letters in UTF-8, so they are decoded explicitly.
QString tPu(const char* s) { return QString::fromUtf8(s); }

QString orizniPu(const QString& s, int n) { return s.size() > n ? s.left(n) : s; }

// The largest amount an order line takes: the bank files carry twelve digits
// of crowns at most.
const Currency kMaxCastkaPu = Currency::fromInt(1000000000000LL);

// The static lives inside the function so that it is constructed on first use; a registration made
// during static initialisation then finds it ready.
std::function<bool(int)>& knihaPrikazuPu()
{
    static std::function<bool(int)> f;
    return f;
}

std::function<std::optional<RadkyZMezd>()>& oknoMezdPu()
{
    static std::function<std::optional<RadkyZMezd>()> f;
    return f;
}

} // namespace

QString KlicText(int kod, int64_t cislo) { return QString::number(kod) + QLatin1Char('/') + QString::number(cislo); }

// Blanks count as nothing typed. An amount of zero still counts as given, because only its
// presence is tested.
bool RadekPlatny(const Radek& r)
{
    return r.castka.has_value() && (!r.cisloUctu.trimmed().isEmpty() || !r.iban.trimmed().isEmpty());
}

// Not the opposite of RadekPlatny: a line with a text but no amount is neither empty nor valid,
// only unfinished.
bool RadekPrazdny(const Radek& r)
{
    return !r.castka.has_value() && r.faktura == 0 && r.cisloUctu.trimmed().isEmpty() && r.iban.trimmed().isEmpty()
           && r.text.trimmed().isEmpty();
}

Currency Celkem(const std::vector<Radek>& radky)
{
    Currency c;
    for (const Radek& r : radky) c += r.castka.value_or(Currency());
    return c;
}

QSet<int64_t> FakturyVPrikazu(const std::vector<Radek>& radky)
{
    QSet<int64_t> s;
    // Standing payments and payroll items may carry a number too, but it is no invoice number, so
    // the book is tested first.
    for (const Radek& r : radky)
        if ((r.kniha == KnihaPrijate || r.kniha == KnihaVydane) && r.faktura > 0) s.insert(r.faktura);
    return s;
}

Currency ZbyvaUhradit(const StavFaktury& f, bool korunovy)
{
    const Currency celkem = korunovy ? f.celkemKc : f.celkemCm;
    const Currency zaplaceno = korunovy ? f.zaplacenoKc : f.zaplacenoCm;
    // With a total of 1000, 300 paid and 500 in orders, 500 remains; subtracting both would leave
    // only 200.
    const Currency zbyva = celkem - std::max(zaplaceno, f.vPrikazech);
    return zbyva < Currency() ? Currency() : zbyva;
}

// For the same invoice and currency at most one of this and ZbyvaUhradit is above zero: 1200 paid
// on 1000 gives 200 here and 0 there.
Currency Preplatek(const StavFaktury& f, bool korunovy)
{
    const Currency p = korunovy ? f.zaplacenoKc - f.celkemKc : f.zaplacenoCm - f.celkemCm;
    return p < Currency() ? Currency() : p;
}

std::vector<Radek> SectiPlatby(const std::vector<Radek>& radky)
{
    std::vector<Radek> out;
    for (const Radek& r : radky) {
        // Points into out, whose elements move when it grows, so it is looked up anew for each
        // line and never kept across a push_back.
        Radek* cil = nullptr;
        for (Radek& u : out)
            if (u.priNazev.compare(r.priNazev, Qt::CaseInsensitive) == 0
                && u.cisloUctu.compare(r.cisloUctu, Qt::CaseInsensitive) == 0) {
                cil = &u;
                break;
            }
        if (cil) {
            cil->castka = cil->castka.value_or(Currency()) + r.castka.value_or(Currency());
        } else {
            // The first line of a recipient is copied whole, so the summed row keeps that line's
            // bank details and symbols, and its purpose lines are what the symbols are appended
            // to.
            out.push_back(r);
            cil = &out.back();
        }
        const QString vs = r.varSym.trimmed();
        bool zapsano = false;
        // The room test leaves out the comma, which is cut off when the symbol ends exactly at the
        // width. Eight-digit symbols take 9 characters each with the comma, so four fill 36 and
        // the fifth, needing 44, goes to the next purpose line.
        for (int i = 0; i < 3 && !zapsano; ++i)
            if (cil->ucelPlat[size_t(i)].size() + vs.size() <= DelkaTextu) {
                cil->ucelPlat[size_t(i)] = orizniPu(cil->ucelPlat[size_t(i)] + vs + QLatin1Char(','), DelkaTextu);
                zapsano = true;
            }
        if (!zapsano && cil->ucelPlat[3].size() + vs.size() < DelkaTextu + 1)
            cil->ucelPlat[3] = orizniPu(cil->ucelPlat[3] + vs + QLatin1Char(','), DelkaTextu);
    }
    return out;
}

QString TextZapisuPrijate(bool oprava, const QString& klic, Currency castka, const QDate& splatnost, int typ,
                          const QDate& datSplatRadku)
{
    QString t = (oprava ? tPu("oprava") : tPu("zápis")) + tPu(" příkazu k úhradě č. ") + klic + tPu(" - částka ")
                + format::formatN(castka, 12) + tPu(" - splatnost ") + format::dateToStr(splatnost);
    // The line's own date is named only for types 1 and 2, where it can differ from the due date
    // given before it.
    if (typ == 1) t += tPu(" - alt.splat. ") + format::dateToStr(datSplatRadku);
    else if (typ == 2) t += tPu(" - splátka k ") + format::dateToStr(datSplatRadku);
    return orizniPu(t, 100);
}

QString TextZapisuVydane(bool oprava, const QString& klic, Currency castka, const QDate& splatnost)
{
    return orizniPu((oprava ? tPu("oprava") : tPu("zápis")) + tPu(" příkazu k úhradě číslo ") + klic + tPu(" - částka ")
                   + format::formatN(castka, 12) + tPu(" - splatnost ") + format::dateToStr(splatnost),
               100);
}

QString TextVyrazeni(const QString& klic)
{
    return tPu("oprava příkazu k úhradě číslo ") + klic + tPu(" - faktura byla z příkazu vyřazena");
}

QString TextStorna(const QString& klic, Currency castka, const QDate& splatnost)
{
    return orizniPu(tPu("STORNO příkazu k úhradě číslo ") + klic + tPu(" - částka ") + format::formatN(castka, 12)
                   + tPu(" - splatnost ") + format::dateToStr(splatnost),
               100);
}

std::optional<Currency> CastkaZTextu(const QString& text)
{
    const std::optional<Currency> c = Currency::parse(text);
    if (!c) return std::nullopt;
    // The raw value counts ten-thousandths, so a heller is 100: 12.34 is 123400 and passes, 12.345
    // is 123450 and is refused.
    if (c->raw() % 100 != 0) return std::nullopt;   // hellers at most
    if (*c >= kMaxCastkaPu || *c <= -kMaxCastkaPu) return std::nullopt;
    return c;
}

std::optional<QString> ChybaCastky(const QString& text)
{
    // Asks the parser itself, so the message appears for exactly the texts that CastkaZTextu
    // refuses.
    if (CastkaZTextu(text)) return std::nullopt;
    return tPu("Částka \"") + text.trimmed() + tPu("\" není platná částka !\rZadejte číslo s nejvýše dvěma desetinnými "
                                                  "místy menší než 1 000 000 000 000.");
}

std::optional<QString> ChybaSymbolu(const QString& text, const QString& nazev)
{
    const QString s = text.trimmed();
    bool cislice = true;
    // isDigit also accepts digits of other scripts, hence the ASCII bound. An empty symbol passes,
    // as the loop finds nothing against it.
    for (QChar c : s) cislice = cislice && c.isDigit() && c.unicode() < 128;
    if (cislice && s.size() <= 10) return std::nullopt;
    return nazev + tPu(" \"") + s + tPu("\" může mít nejvýše 10 číslic !");
}

std::optional<QDate> DatumZTextu(const QString& text)
{
    const QString s = DoplnDatum(text.trimmed());
    const QStringList c = s.split(QLatin1Char('.'));
    if (c.size() != 3) return std::nullopt;
    bool a = false, b = false, d = false;
    const int den = c[0].toInt(&a), mes = c[1].toInt(&b), rok = c[2].toInt(&d);
    if (!a || !b || !d) return std::nullopt;
    // QDate takes year, month, day, the reverse of the typed order; a day such as 31.2. comes out
    // invalid and is refused below.
    const QDate x(rok, mes, den);
    if (!x.isValid() || rok < 1900 || rok > 9999) return std::nullopt;
    return x;
}

std::optional<QString> ChybaPrikazu(const Prikaz& p)
{
    const Hlava& h = p.hlava;
    if (h.kod <= 0) return tPu("Nebyl zadán kód účtu !\rPříkaz nelze zapsat !");
    if (!h.datVyst.isValid()) return tPu("Nebyl zadán datum vystavení !\rPříkaz nelze zapsat !");
    if (!h.datSplat.isValid()) return tPu("Nebyl zadán datum splatnosti !\rPříkaz nelze zapsat !");
    if (p.radky.empty()) return tPu("Nebyly zadány žádné položky !\rPříkaz nelze zapsat !");
    // a line begun and left unfinished is named, so that it can be finished
    for (size_t i = 0; i < p.radky.size(); ++i) {
        const Radek& r = p.radky[i];
        // A wholly empty line fails here as well, so empty lines have to be removed before the
        // order is checked.
        if (RadekPlatny(r)) continue;
        const QString kde = tPu("Řádek %1").arg(i + 1)
                            + (r.faktura > 0 ? tPu(" (faktura %1)").arg(r.faktura)
                                             : r.text.trimmed().isEmpty() ? QString() : tPu(" (") + r.text.trimmed() + tPu(")"));
        if (!r.castka) return kde + tPu(": není zadána částka !\rPříkaz nelze zapsat !");
        return kde + tPu(": není zadáno číslo účtu příjemce ani IBAN !\rPříkaz nelze zapsat !");
    }
    // an IBAN typed (a domestic line's stands for its account as "number/code") passes the IBAN rules
    for (size_t i = 0; i < p.radky.size(); ++i) {
        const QString iban = p.radky[i].iban.trimmed();
        // Only a text starting with two letters, the country code, is held to the IBAN rules;
        // "number/code" starts otherwise and is passed over.
        if (iban.size() < 2 || !iban.at(0).isLetter() || !iban.at(1).isLetter()) continue;
        QString chyba;
        if (!KontrolaIban(iban, &chyba))
            return tPu("Řádek %1: chybný IBAN příjemce !\r").arg(i + 1) + chyba + tPu("\rPříkaz nelze zapsat !");
    }
    // The summed rows are checked too, since lines that each fit can add up to an amount beyond
    // the limit.
    for (const std::vector<Radek>* v : {&p.radky, &p.upravene})
        for (const Radek& r : *v) {
            const Currency c = r.castka.value_or(Currency());
            if (c >= kMaxCastkaPu || c <= -kMaxCastkaPu || c.raw() % 100 != 0)
                return tPu("Částka řádku \"") + r.text + tPu("\" není platná částka !\rPříkaz nelze zapsat !");
            if (auto ch = ChybaSymbolu(r.varSym, tPu("Variabilní symbol"))) return *ch + tPu("\rPříkaz nelze zapsat !");
            if (auto ch = ChybaSymbolu(r.specSym, tPu("Specifický symbol"))) return *ch + tPu("\rPříkaz nelze zapsat !");
        }
    if (Celkem(p.radky) >= kMaxCastkaPu) return tPu("Celková částka příkazu je příliš velká !\rPříkaz nelze zapsat !");
    return std::nullopt;
}

std::optional<QList<int64_t>> SeznamCisel(const QString& text)
{
    QList<int64_t> out;
    // Empty items are skipped, so "12,,2012" gives 12 and 2012 and an empty text gives an empty
    // list, while an item of blanks alone refuses the whole list.
    for (const QString& kus : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString s = kus.trimmed();
        bool ok = !s.isEmpty();
        for (QChar c : s) ok = ok && c.isDigit() && c.unicode() < 128;
        // The conversion resets ok, so a number too large for 64 bits is refused like any other
        // bad item.
        const qlonglong n = ok ? s.toLongLong(&ok) : 0;
        if (!ok) return std::nullopt;
        if (!out.contains(n)) out << n;
    }
    return out;
}

void RegistrujKnihuPrikazu(std::function<bool(int)> prikazZMezd) { knihaPrikazuPu() = std::move(prikazZMezd); }

// The function is tested before the call because calling an empty std::function throws.
bool PrikazZMezd(int kodUctu) { return knihaPrikazuPu() && knihaPrikazuPu()(kodUctu); }

void RegistrujRadkyZMezd(std::function<std::optional<RadkyZMezd>()> okno) { oknoMezdPu() = std::move(okno); }

std::optional<RadkyZMezd> VyberRadkyZMezd()
{
    // No registered window gives the same answer as a window closed without a choice, so callers
    // handle one case.
    if (!oknoMezdPu()) return std::nullopt;
    return oknoMezdPu()();
}

} // namespace prikaz
