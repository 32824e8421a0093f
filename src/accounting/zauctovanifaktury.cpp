// Posting an invoice into the journal's working document (see zauctovanifaktury.h).
#include "accounting/zauctovanifaktury.h"
#include <map>
#include <tuple>
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"

namespace {

// Rows built from bases and head VAT are rounded one by one, before they are added to the result.
// Where zbytek is kept, it is reduced by the rounded amount, so small rounding differences end up
// in the rest and not between the rows.
Currency naSetiny(Currency c) { return Zaokrouhli(-2, c); }

// An account given as "a number above 0".
bool ucetNadNulou(const QString& ucet)
{
    // Text that is not a whole number leaves ok false and counts as no account. So do an empty
    // string and "000000", which converts to 0.
    bool ok = false;
    return ucet.trimmed().toLongLong(&ok) > 0 && ok;
}

// Turns a symbol kept as text into an invoice reference. " 2024001 " gives 2024001, while an
// empty, non-numeric, zero or negative value gives 0, which callers read as no usable symbol.
int64_t symbolNadNulou(const QString& s)
{
    bool ok = false;
    const qlonglong v = s.trimmed().toLongLong(&ok);
    return ok && v > 0 ? v : 0;
}

// Cuts a row text to its first 80 characters; a shorter text passes unchanged. It is applied after
// the parts are joined, so a long partner name can push out the end of the text.
QString orez80(const QString& s) { return s.left(80); }

// The VAT account of a type: its own, or the default when the type is not
// listed or holds "000000"; an empty account stays empty.
QString ucetTypu(const CiselnikyZauctovani& c, const QString& typ, const QString& vychozi)
{
    // The lookup matches the whole code, so typ must already be trimmed. The lists are loaded
    // trimmed too, and callers pass either a literal or a trimmed line type.
    const auto it = c.hc06.constFind(typ);
    if (it == c.hc06.constEnd() || it->ucetDPH == QLatin1String("000000")) return vychozi;
    return it->ucetDPH;
}

}   // namespace

// The two books add up different fields. A received invoice starts from kcCelC and includes kcBD0;
// an issued one starts from faktCelk and includes the five kcBD1x bases instead. With 1210.00 to
// pay, a base of 1000.00 and VAT of 209.60 the result is 0.40; it is negative when the parts
// exceed the amount to pay.
Currency FakturaKZauctovani::KcZaok() const
{
    if (!vydana) return kcCelC - (kcND + kcBD0 + kcBD1 + kcBD2 + kcBD3 + kcDPH1 + kcDPH2 + kcDPH3);
    Currency s = kcND + kcBD1 + kcBD2 + kcBD3 + kcDPH1 + kcDPH2 + kcDPH3;
    for (const Currency& b : kcBD1x) s += b;
    return faktCelk - s;
}

ParametryZauctovaniFaktur ParametryZauctovaniFaktur::ZTU001(bool vydana)
{
    ParametryZauctovaniFaktur p;
    // Filled for issued invoices as well, because PodleRadkuFaktury serves both books and picks
    // the row text by this value.
    p.zpusobPrijatych = TU001.FPZpusZauc;
    // Any value except "N", an empty one included, counts as a VAT payer.
    p.platceDPH = TH002.PlatceDPH.str().trimmed() != QLatin1String("N");
    if (vydana) {
        p.zpusob = TU001.FVZpusZauc;
        p.textMod = TU001.FVTextZauct;
        p.ucetBD = TU001.FVUcetBD.str().trimmed();
        p.ucetBD0 = TU001.FVUcetBD0.str().trimmed();
        p.ucetND = TU001.FVUcetND.str().trimmed();
        p.ucetZaok = TU001.FVUcetZaok.str().trimmed();
        p.stredZaok = TU001.FVStredZaok.str().trimmed();
        p.analZaok = TU001.FVAnalZaok.str().trimmed();
        p.vykonZaok = TU001.FVVykonZaok.str().trimmed();
        p.zakZaok = TU001.FVZakZaok;
    } else {
        // The base accounts ucetBD, ucetBD0 and ucetND stay empty for received invoices.
        // ZauctujFakturu sends those to PodleRadkuFaktury, which takes the account from the line.
        // In the same way ucetDPHR is filled just here, as RadkyDPHFaktury reads it for received
        // invoices alone.
        p.zpusob = TU001.FPZpusZauc;
        p.textMod = TU001.FPTextZauct;
        p.ucetDPHR = {TU001.FPUcetDPHR1.str().trimmed(), TU001.FPUcetDPHR2.str().trimmed(), TU001.FPUcetDPHR3.str().trimmed()};
        p.ucetZaok = TU001.FPUcetZaok.str().trimmed();
        p.stredZaok = TU001.FPStredZaok.str().trimmed();
        p.analZaok = TU001.FPAnalZaok.str().trimmed();
        p.vykonZaok = TU001.FPVykonZaok.str().trimmed();
        p.zakZaok = TU001.FPZakZaok;
    }
    return p;
}

namespace {

// What the stages of one invoice's posting share: its input, the rows so
// far, the rate, the rest still to post and the texts.
struct ZauctovaniFaktury {
    // The references point to the arguments and locals of ZauctujFakturu, so this object must not
    // outlive that call. Rows pushed through v go straight into the result it returns.
    const FakturaKZauctovani& f;
    const CiselnikyZauctovani& c;
    const ParametryZauctovaniFaktur& p;
    const HlavickaZauctovani& h;
    VysledekZauctovani& v;
    Currency kurzJedn, faktorHlavicky;
    // A reference shared by the stages: the VAT rows reduce it first, then the item rows, and
    // posting mode 11 books what is left. A stage that adds rows in that mode without reducing it
    // would have its amount booked twice.
    Currency& zbytek;
    QString partner, cislo, textDPH;
};

// The VAT of the head, reduced, basic and second reduced rate.
void RadkyDPHFaktury(ZauctovaniFaktury& k)
{
    const FakturaKZauctovani& f = k.f;
    const CiselnikyZauctovani& c = k.c;
    const ParametryZauctovaniFaktur& p = k.p;
    const HlavickaZauctovani& h = k.h;
    auto& radky = k.v.radky;
    const Currency faktorHlavicky = k.faktorHlavicky;
    Currency& zbytek = k.zbytek;
    const QString& textDPH = k.textDPH;
    const QString vt = f.vyvozTyp.trimmed();
    // VAT type codes in the order of castky and vychozi; the three arrays are read with the same
    // index and must be reordered together. An issued invoice with vyvozTyp "71" looks up 715, 710
    // and 718, one with another type than "71" or "91" looks up 215, 210 and 218.
    QString typy[3];
    if (f.vydana) {
        typy[0] = vt == QLatin1String("91") ? QStringLiteral("915") : vt == QLatin1String("71") ? QStringLiteral("715") : QStringLiteral("215");
        typy[1] = vt == QLatin1String("91") ? QStringLiteral("910") : vt == QLatin1String("71") ? QStringLiteral("710") : QStringLiteral("210");
        typy[2] = vt == QLatin1String("71") ? QStringLiteral("718") : QStringLiteral("218");
    } else {
        typy[0] = QStringLiteral("315");
        // For a received invoice typDPH is the highest type among its lines, so one line of type
        // 720 is enough to switch the basic rate here, unless another line has a higher code.
        typy[1] = f.typDPH.trimmed() == QLatin1String("720") ? QStringLiteral("720") : QStringLiteral("310");
        typy[2] = QStringLiteral("318");
    }
    static const char* const vychozi[3] = {"343015", "343021", "343010"};
    const Currency castky[3] = {f.kcDPH1, f.kcDPH2, f.kcDPH3};
    // A received invoice claimed in a later VAT period than its date's, and
    // posted in its date's period, takes its VAT to the parameters' accounts.
    const bool pozdejiUplatnena = !f.vydana && f.datDPH.isValid() && f.obdobiDPH > VratObdobiDPH(f.datDPH)
                                  && h.obdobi == VratObdobiUc(f.datDPH);
    for (int i = 0; i < 3; ++i) {
        // A rate without VAT gives no row. Negative amounts pass, so a credit keeps its sign.
        if (castky[i].isZero()) continue;
        const Currency kc = naSetiny(castky[i] * faktorHlavicky);
        PolozkaZauctovani r;
        r.ucetM = ucetTypu(c, typy[i], QLatin1String(vychozi[i]));
        // The value "385999" in the parameter works as an exception: the row then keeps the
        // account found from the VAT type, even for an invoice claimed later. Each rate has its
        // own parameter, so one rate may be moved and another not.
        if (pozdejiUplatnena && p.ucetDPHR[size_t(i)] != QLatin1String("385999")) r.ucetM = p.ucetDPHR[size_t(i)];
        r.poznamka = textDPH;
        r.kc = kc;
        if (i > 0) r.fakturaM = f.faktura;
        radky.push_back(r);
        // Done with the rounded amount that was put in the row, so that the rest agrees with the
        // rows and not with the unrounded VAT.
        zbytek -= kc;
    }
}

// By totals: the taxed bases, the bases of the exempt types, the untaxed amount.
void PodleSouctuFaktury(ZauctovaniFaktury& k)
{
    const FakturaKZauctovani& f = k.f;
    const ParametryZauctovaniFaktur& p = k.p;
    const HlavickaZauctovani& h = k.h;
    auto& radky = k.v.radky;
    const Currency faktorHlavicky = k.faktorHlavicky;
    // The five exempt bases are joined into one amount and posted as one row, so their split is
    // not visible in the journal.
    Currency bd0;
    for (const Currency& b : f.kcBD1x) bd0 += b;
    const struct {
        Currency kc;
        QString ucet;
        bool nedanove;
    } souhrny[3] = {{f.kcBD1 + f.kcBD2 + f.kcBD3, p.ucetBD, false}, {bd0, p.ucetBD0, false}, {f.kcND, p.ucetND, true}};
    for (const auto& s : souhrny) {
        // A total whose account is not a positive number is left out without any message. This
        // stage does not touch zbytek, as no later step of this posting mode reads it.
        if (s.kc.isZero() || !ucetNadNulou(s.ucet)) continue;
        PolozkaZauctovani r;
        r.ucetM = s.ucet;
        r.poznamka = orez80(h.poznamka);
        r.kc = naSetiny(s.kc * faktorHlavicky);
        // The untaxed row refers to the specific symbol, and its reference is 0 when the symbol is
        // not a positive number. PodleTridDPHFaktury differs here: it falls back to the invoice
        // number.
        r.fakturaM = s.nedanove ? symbolNadNulou(f.specSym) : f.faktura;
        radky.push_back(r);
    }
}

// By items: the lines summed by item and analytics.
void PodlePolozekFaktury(ZauctovaniFaktury& k)
{
    const FakturaKZauctovani& f = k.f;
    const CiselnikyZauctovani& c = k.c;
    const ParametryZauctovaniFaktur& p = k.p;
    const HlavickaZauctovani& h = k.h;
    auto& radky = k.v.radky;
    const Currency kurzJedn = k.kurzJedn;
    Currency& zbytek = k.zbytek;
    const QString& partner = k.partner;
    const QString& cislo = k.cislo;
    // The item text comes from the item list, not from the invoice line. With partner "Partner"
    // and item "Item", mode 1 gives "Partner", mode 2 "Item", mode 3 "Partner - Item", and another
    // value the invoice number with the partner.
    auto textPolozky = [&](const QString& popisPolozky) {
        switch (p.textMod) {
        case 1: return partner;
        case 2: return popisPolozky;
        case 3: return partner + QStringLiteral(" - ") + popisPolozky;
        default: return cislo + QLatin1Char(' ') + partner;
        }
    };
    struct Skupina {
        Currency kcBD;
        QString popis;
    };
    // The map sorts its keys, so rows come out by item number, cost centre, analytic code, vykon
    // and order, not in the order of the invoice lines.
    std::map<std::tuple<QString, QString, QString, QString, int64_t>, Skupina> skupiny;
    for (const RadekFakturyZauct& l : f.radky) {
        // The first line of a key creates a group with a zero sum. Two lines of one item with the
        // same cost centre and codes, 100 and 50, give one row of 150; a different order number on
        // the second line gives two rows.
        Skupina& s = skupiny[{l.cislo, l.stred, l.anal, l.vykon, l.zakazka}];
        s.kcBD += l.kcBD;
        if (l.popis > s.popis) s.popis = l.popis;
    }
    for (const auto& [klic, s] : skupiny) {
        const auto pol = c.s010.constFind(std::get<0>(klic));
        // A group is passed over when its item is not in the list or the item's account is not in
        // the chart of accounts. Its amount then stays in zbytek, which mode 11 posts below; mode
        // 1 gives it no row.
        if (pol == c.s010.constEnd() || !c.hc01.contains(pol->ucetPol)) continue;
        PolozkaZauctovani r;
        r.ucetM = pol->ucetPol;
        r.poznamka = orez80(textPolozky(pol->popis));
        r.fakturaM = f.faktura;
        r.stredM = std::get<1>(klic);
        r.analM = std::get<2>(klic);
        r.vykonM = std::get<3>(klic);
        r.zakazkaM = std::get<4>(klic);
        r.kc = naSetiny(s.kcBD * kurzJedn);
        zbytek -= r.kc;
        radky.push_back(r);
    }
    // Mode 11 puts everything not covered so far into one row. For a header amount of 1210 without
    // rounding, VAT of 210 and item rows of 600, the rest of 400 goes to ucetBD. The rest may be
    // negative and is posted with that sign.
    if (p.zpusob == 11 && !zbytek.isZero()) {
        PolozkaZauctovani r;
        r.ucetM = p.ucetBD;
        r.poznamka = orez80(QStringLiteral("tržba - ") + h.poznamka);
        r.fakturaM = f.faktura;
        r.kc = zbytek;
        radky.push_back(r);
    }
}

// By VAT class: the first digit of the line's type ("009" is outside VAT).
void PodleTridDPHFaktury(ZauctovaniFaktury& k)
{
    const FakturaKZauctovani& f = k.f;
    const CiselnikyZauctovani& c = k.c;
    const ParametryZauctovaniFaktur& p = k.p;
    const HlavickaZauctovani& h = k.h;
    auto& radky = k.v.radky;
    const Currency kurzJedn = k.kurzJedn;
    struct Skupina {
        Currency kcBD;
        QString popis;
    };
    std::map<std::tuple<QString, QString, QString, QString, int64_t>, Skupina> skupiny;
    for (const RadekFakturyZauct& l : f.radky) {
        const QString typ = l.typDPH.trimmed();
        // Type "009" is moved to class 9 so that it does not fall in with other types beginning
        // with 0. For the rest "210" gives class 2 and "410" class 4; an empty type gives an empty
        // class, which is posted to ucetND.
        const QString trida = typ == QLatin1String("009") ? QStringLiteral("9") : typ.left(1);
        Skupina& s = skupiny[{trida, l.stred, l.anal, l.vykon, l.zakazka}];
        s.kcBD += l.kcBD;
        // Keeps the text that sorts last in the group, as an SQL max would, so the result does not
        // depend on the order of the lines.
        if (l.popis > s.popis) s.popis = l.popis;
    }
    for (const auto& [klic, s] : skupiny) {
        const QString& trida = std::get<0>(klic);
        const QString ucet = trida == QLatin1String("2") ? p.ucetBD : trida == QLatin1String("4") ? p.ucetBD0 : p.ucetND;
        // The test is membership in the chart of accounts, stricter than the positive number asked
        // for in PodleSouctuFaktury. A group with an unknown account is dropped, and this mode has
        // no row for the rest that would pick it up.
        if (!c.hc01.contains(ucet)) continue;
        PolozkaZauctovani r;
        r.ucetM = ucet;
        r.fakturaM = f.faktura;
        r.stredM = std::get<1>(klic);
        r.analM = std::get<2>(klic);
        r.vykonM = std::get<3>(klic);
        r.zakazkaM = std::get<4>(klic);
        r.kc = naSetiny(s.kcBD * kurzJedn);
        // For a VAT payer the amounts outside VAT carry the text of a line and, if the specific
        // symbol is a positive number, refer to that symbol. Other groups, and those of a
        // non-payer, keep the general text and the invoice number.
        if (p.platceDPH && trida == QLatin1String("9")) {
            r.poznamka = orez80(s.popis);
            if (const int64_t ss = symbolNadNulou(f.specSym)) r.fakturaM = ss;
        } else {
            r.poznamka = orez80(QStringLiteral("tržba - ") + h.poznamka);
        }
        radky.push_back(r);
    }
}

// By lines: each line's own account, with the reverse-charge VAT pair before it.
void PodleRadkuFaktury(ZauctovaniFaktury& k)
{
    const FakturaKZauctovani& f = k.f;
    const CiselnikyZauctovani& c = k.c;
    const ParametryZauctovaniFaktur& p = k.p;
    const HlavickaZauctovani& h = k.h;
    VysledekZauctovani& v = k.v;
    auto& radky = k.v.radky;
    const Currency kurzJedn = k.kurzJedn;
    const QString& textDPH = k.textDPH;
    // Set once the header's analytics are final, so that later lines cannot replace them.
    bool analytikaHotova = false;
    for (size_t i = 0; i < f.radky.size(); ++i) {
        const RadekFakturyZauct& l = f.radky[i];
        if (!f.vydana && p.zpusob == 1 && !analytikaHotova) {
            const bool kladna = l.sazbaDPH > Currency();
            // The first line is a provisional choice, replaced by the first line with a positive
            // VAT rate. With rates 0, 0, 21 the header takes the analytics of the third line; with
            // 0, 0 it keeps those of the first. An invoice without lines leaves analytikaHlavicky
            // false.
            if (i == 0 || kladna) {
                v.analytikaHlavicky = true;
                v.stredD = l.stred;
                v.analD = l.anal;
                v.vykonD = l.vykon;
                v.zakazkaD = l.zakazka;
            }
            if (kladna) analytikaHotova = true;
        }
        const QString typ = l.typDPH.trimmed();
        static const QStringList prenesene = {"32", "33", "34", "35", "36", "37"};
        // The first two characters of the type decide on reverse charge. The VAT is calculated
        // from the line's base here, since these rows are made in addition to the VAT of the head.
        if (prenesene.contains(typ.left(2))) {
            const QString ucetDPH = ucetTypu(c, typ, QStringLiteral("343021"));
            double sazba;
            if (typ == QLatin1String("322")) {
                // This type has its rate fixed, whatever the VAT date; the others take the rate
                // valid on datDPH.
                sazba = 20;
            } else {
                // The third character selects the rate: "330" uses VratSazbuDPH1, "335"
                // VratSazbuDPH2 and "338" VratSazbuDPH3. A two-character type has no such digit
                // and falls to VratSazbuDPH1.
                const QChar t = typ.size() > 2 ? typ.at(2) : QChar();
                if (t == u'8') sazba = VratSazbuDPH3(f.datDPH);
                else if (!t.isDigit() || t <= u'2') sazba = VratSazbuDPH1(f.datDPH);
                else sazba = VratSazbuDPH2(f.datDPH);
            }
            // When the calculation returns no value, the VAT becomes zero and the rows are still
            // added.
            const Currency dph =
                doklad::DPHZakladuVKc(l.kcBD, Currency::fromDouble(sazba), f.kurz, f.koefKurzu).value_or(Currency());
            const QString r2 = c.hc06.value(typ).r2;
            // For other types the two rows cancel out, plus dph here and minus dph below, so the
            // pair does not change the invoice's total. Types 362 and 367 get the negative row
            // alone.
            if (typ != QLatin1String("362") && typ != QLatin1String("367")) {
                PolozkaZauctovani r;
                r.ucetM = ucetDPH;
                r.poznamka = textDPH;
                r.fakturaM = l.faktura;
                r.kc = dph;
                r.chybaPrehlizena = true;
                radky.push_back(r);
            }
            PolozkaZauctovani r;
            // The second account keeps the first three digits of the VAT account and adds the
            // type's R2: account 343021 with R2 "121" gives 343121. Since such an account is put
            // together and not checked against the chart here, the row is marked so that its
            // refusal does not stop the posting.
            r.ucetM = ucetDPH.left(3) + r2.trimmed();
            r.poznamka = textDPH;
            r.fakturaM = l.faktura;
            r.kc = -dph;
            r.chybaPrehlizena = true;
            radky.push_back(r);
        }
        // A line whose account is missing from the chart gets no base row, but a reverse-charge
        // row made above for the same line stays.
        if (c.hc01.contains(l.ucet.trimmed())) {
            PolozkaZauctovani r;
            r.ucetM = l.ucet.trimmed();
            r.poznamka = orez80(p.zpusobPrijatych != 0 ? l.popis : h.poznamka);
            r.fakturaM = l.faktura;
            r.stredM = l.stred;
            r.analM = l.anal;
            r.vykonM = l.vykon;
            r.zakazkaM = l.zakazka;
            r.kc = naSetiny(l.kcBD * kurzJedn);
            radky.push_back(r);
        }
    }
}

}   // namespace

// The stages share k and run in a fixed order: VAT of the head, then one stage for the bases, then
// the rounding. The VAT has to come first because PodlePolozekFaktury posts what it leaves in
// zbytek. Rows are appended in this order and not sorted afterwards.
VysledekZauctovani ZauctujFakturu(const FakturaKZauctovani& f, const CiselnikyZauctovani& c,
                                  const ParametryZauctovaniFaktur& p, const HlavickaZauctovani& h)
{
    VysledekZauctovani v;
    auto& radky = v.radky;
    // The rate for one unit of currency: a rate of 17.50 quoted for 100 units gives 0.175. The
    // test for zero guards the division for callers that fill the invoice themselves;
    // NactiFakturuKZauctovani already turns a zero into 1.
    const Currency kurzJedn = f.koefKurzu.isZero() ? f.kurz : f.kurz / f.koefKurzu;
    const Currency faktorHlavicky = f.vydana ? kurzJedn : Currency::fromInt(1);
    const Currency zaokrouhleni = f.KcZaok() * kurzJedn;
    // Rounding is taken out at the start because it has its own row at the end. At rate 1, a
    // header amount of 1210.40 with rounding 0.40 starts at 1210.00, and VAT of 210.00 leaves
    // 1000.00 for the bases.
    Currency zbytek = h.kc - zaokrouhleni;
    const QString partner = !f.nazev1.trimmed().isEmpty() ? f.nazev1.trimmed() : f.nazev.trimmed();
    const QString cislo = QString::number(f.faktura);
    const QString textDPH = orez80(QStringLiteral("DPH - ") + h.poznamka);

    ZauctovaniFaktury k{f, c, p, h, v, kurzJedn, faktorHlavicky, zbytek, partner, cislo, textDPH};
    // The VAT of the head, reduced, basic and second reduced rate.
    RadkyDPHFaktury(k);

    // The posting mode chooses a stage just for issued invoices, and a mode not named here falls
    // to posting by lines. Received invoices go by lines in every mode; for them the mode affects
    // the row text and the header analytics.
    if (f.vydana && p.zpusob == 0) PodleSouctuFaktury(k);
    else if (f.vydana && (p.zpusob == 1 || p.zpusob == 11)) PodlePolozekFaktury(k);
    else if (f.vydana && p.zpusob == 2) PodleTridDPHFaktury(k);
    else PodleRadkuFaktury(k);

    // The rounding of the amount to pay.
    if (!zaokrouhleni.isZero() && ucetNadNulou(p.ucetZaok)) {
        PolozkaZauctovani r;
        r.ucetM = p.ucetZaok;
        // Cost centre, analytic code and order come from the parameters when given there,
        // otherwise from the invoice. The vykon code has no such fallback, as the invoice head
        // holds none.
        r.stredM = !p.stredZaok.isEmpty() ? p.stredZaok : f.stred;
        r.analM = !p.analZaok.isEmpty() ? p.analZaok : f.anal;
        r.vykonM = p.vykonZaok;
        r.zakazkaM = p.zakZaok > 0 ? p.zakZaok : f.zakazka;
        switch (p.textMod) {
        case 1: r.poznamka = partner + QStringLiteral(" zaokrouhlení"); break;
        case 2: r.poznamka = QStringLiteral("zaokrouhlení"); break;
        case 3: r.poznamka = partner + QStringLiteral(" - zaokrouhlení"); break;
        default: r.poznamka = cislo + QLatin1Char(' ') + partner + QStringLiteral(" zaokrouhlení"); break;
        }
        r.poznamka = orez80(r.poznamka);
        r.fakturaM = f.faktura;
        r.kc = zaokrouhleni * faktorHlavicky;
        radky.push_back(r);
    }
    return v;
}

// ---------------------------------------------------------------- reading

namespace {

// Trims the value, so codes padded with spaces in the database still match the lookups and
// comparisons made with them during posting.
QString text(const db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString().trimmed(); }
Currency castka(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    // A null amount is read as zero, so the sums and the isZero tests need no separate case for a
    // missing value.
    return f.isNull() ? Currency() : f.AsCurrency();
}
int64_t cislo(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? 0 : f.AsInt64();
}

}   // namespace

std::optional<FakturaKZauctovani> NactiFakturuKZauctovani(bool vydana, int64_t faktura)
{
    // One transaction covers both the head and the lines; it is read-only, so loading an invoice
    // cannot change it.
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, vydana ? QStringLiteral(
                                "select FAKTURA, KNIHA, NAZEV, NAZEV1, KURZ, KOEFKURZU, KCDPH1, KCDPH2, KCDPH3, KCBD1, KCBD2, KCBD3,"
                                " KCBD10, KCBD11, KCBD12, KCBD13, KCBD14, KCND, FAKTCELK, KCCELC, DATVYST, DATDPH, OBDOBIDPH,"
                                " SPECSYM, STRED, ANAL, ZAKAZKA, VYVOZ_TYP, UCETUC from H023 where FAKTURA = :FAKTURA")
                          : QStringLiteral(
                                "select A.FAKTURA, A.KNIHA, A.NAZEV, A.NAZEV1, A.KURZ, A.KOEFKURZU, A.KCDPH1, A.KCDPH2, A.KCDPH3,"
                                " A.KCBD0, A.KCBD1, A.KCBD2, A.KCBD3, A.KCND, A.FAKTCELK, A.KCCELC, A.DATVYST, A.DATDPH,"
                                " A.OBDOBIDPH, A.SPECSYM, A.STRED, A.ANAL, A.ZAKAZKA, A.UCETUC,"
                                " (select max(TypDPH) from H022 where Faktura = A.Faktura) as TYPDPH"
                                " from H021 A where A.FAKTURA = :FAKTURA"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ExecQuery();
    // A missing invoice is reported as nullopt, which differs from an invoice without lines: that
    // one is returned with radky empty.
    if (q.Eof()) return std::nullopt;
    FakturaKZauctovani f;
    f.vydana = vydana;
    f.faktura = cislo(q, "FAKTURA");
    f.kniha = int(cislo(q, "KNIHA"));
    f.nazev = text(q, "NAZEV");
    f.nazev1 = text(q, "NAZEV1");
    f.kurz = castka(q, "KURZ");
    f.koefKurzu = castka(q, "KOEFKURZU");
    // Covers both a null and a stored zero. Without it an invoice with no rate would have its
    // converted amounts multiplied by zero.
    if (f.kurz.isZero()) f.kurz = Currency::fromInt(1);
    if (f.koefKurzu.isZero()) f.koefKurzu = Currency::fromInt(1);
    f.kcDPH1 = castka(q, "KCDPH1");
    f.kcDPH2 = castka(q, "KCDPH2");
    f.kcDPH3 = castka(q, "KCDPH3");
    f.kcBD1 = castka(q, "KCBD1");
    f.kcBD2 = castka(q, "KCBD2");
    f.kcBD3 = castka(q, "KCBD3");
    f.kcND = castka(q, "KCND");
    f.faktCelk = castka(q, "FAKTCELK");
    f.kcCelC = castka(q, "KCCELC");
    f.datVyst = q.FieldByName(QStringLiteral("DATVYST")).AsDate();
    f.datDPH = q.FieldByName(QStringLiteral("DATDPH")).AsDate();
    f.obdobiDPH = int32_t(cislo(q, "OBDOBIDPH"));
    f.specSym = text(q, "SPECSYM");
    f.stred = text(q, "STRED");
    f.anal = text(q, "ANAL");
    f.zakazka = cislo(q, "ZAKAZKA");
    f.ucetUc = text(q, "UCETUC");
    if (vydana) {
        static const char* const bd1x[5] = {"KCBD10", "KCBD11", "KCBD12", "KCBD13", "KCBD14"};
        // The index ties KCBD10 to kcBD1x[0] and so on up to KCBD14. These columns are read for
        // issued invoices; for received ones the array keeps its zeros and kcBD0 is filled
        // instead.
        for (size_t i = 0; i < 5; ++i) f.kcBD1x[i] = castka(q, bd1x[i]);
        f.vyvozTyp = text(q, "VYVOZ_TYP");
    } else {
        f.kcBD0 = castka(q, "KCBD0");
        f.typDPH = text(q, "TYPDPH");
    }
    q.Close();
    db::Query r(t, vydana ? QStringLiteral("select FAKTURA, CISLO, NAZEV, POPIS, TYPDPH, SAZBADPH, KCBD, UCET, STRED, ANAL, VYKON,"
                                           " ZAKAZKA from H024 where (FAKTURA = :FAKTURA) order by RADEK")
                          : QStringLiteral("select FAKTURA, CISLO, NAZEV, POPIS, TYPDPH, SAZBADPH, KCBD, UCET, STRED, ANAL, VYKON,"
                                           " ZAKAZKA from H022 where (FAKTURA = :FAKTURA) order by RADEK"));
    r.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    // The lines arrive ordered by RADEK, and that order matters: PodleRadkuFaktury writes its rows
    // in it and takes the header analytics from the first suitable line.
    for (r.ExecQuery(); !r.Eof(); r.Next()) {
        RadekFakturyZauct l;
        l.faktura = cislo(r, "FAKTURA");
        l.cislo = text(r, "CISLO");
        l.nazev = text(r, "NAZEV");
        l.popis = text(r, "POPIS");
        l.typDPH = text(r, "TYPDPH");
        l.sazbaDPH = castka(r, "SAZBADPH");
        l.kcBD = castka(r, "KCBD");
        l.ucet = text(r, "UCET");
        l.stred = text(r, "STRED");
        l.anal = text(r, "ANAL");
        l.vykon = text(r, "VYKON");
        l.zakazka = cislo(r, "ZAKAZKA");
        f.radky.push_back(l);
    }
    return f;
}

CiselnikyZauctovani NactiCiselnikyZauctovani(const FakturaKZauctovani& f)
{
    CiselnikyZauctovani c;
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    {
        db::Query q(t, QStringLiteral("select TYPDPH, UCETDPH, R2 from HC06"));
        // Keys and values are stored trimmed. If a code came twice, the later row would replace
        // the earlier one, as QHash keeps one value for a key.
        for (q.ExecQuery(); !q.Eof(); q.Next()) c.hc06.insert(text(q, "TYPDPH"), {text(q, "UCETDPH"), text(q, "R2")});
    }
    {
        db::Query q(t, QStringLiteral("select UCET from HC01"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) c.hc01.insert(text(q, "UCET"));
    }
    // Items are used just when issued invoices are posted by item, and the table need not exist.
    // Without it s010 stays empty, so the item stage finds no accounts and its amounts are treated
    // as uncovered.
    if (f.vydana && db::tableExists(t, "S010")) {
        db::Query q(t, QStringLiteral("select UcetPol,Nazev,Popis\n  from S010\n where Cislo = :Cislo"));
        for (const RadekFakturyZauct& l : f.radky) {
            // Lines without an item number, and items already loaded, need no query. The same
            // query object is run again for each further item, so it is closed at the end of the
            // pass.
            if (l.cislo.isEmpty() || c.s010.contains(l.cislo)) continue;
            q.ParamByName(QStringLiteral("Cislo")).setString(l.cislo);
            q.ExecQuery();
            if (!q.Eof()) c.s010.insert(l.cislo, {text(q, "UCETPOL"), text(q, "POPIS")});
            q.Close();
        }
    }
    return c;
}

QString UcetHlavickyFaktury(const FakturaKZauctovani& f)
{
    // "000000" stands for no account, the same convention as in ucetTypu, so a stored row of zeros
    // does not stop the search for a real account.
    auto prazdny = [](const QString& u) { return u.trimmed().isEmpty() || u.trimmed() == QLatin1String("000000"); };
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    QString ucet;
    if (db::tableExists(t, "H031")) {
        db::Query q(t, f.vydana ? QStringLiteral("select UcetOdb as Ucet from H031 where Nazev = :Nazev")
                                : QStringLiteral("select UcetDod as Ucet from H031 where Nazev = :Nazev"));
        // The partner is looked up by nazev, not by nazev1, although the row texts prefer nazev1.
        // If several entries have the same name, the first one returned is used.
        q.ParamByName(QStringLiteral("Nazev")).setString(f.nazev);
        q.ExecQuery();
        // The address book's account must be a positive number; otherwise the search goes on with
        // the invoice's own account, for which not being empty or "000000" is enough.
        if (!q.Eof() && ucetNadNulou(text(q, "UCET"))) ucet = text(q, "UCET");
    }
    if (ucet.isEmpty()) ucet = f.ucetUc;
    if (prazdny(ucet)) {
        db::Query q(t, QStringLiteral("select UCET from H015 where TYPKNIHY = :TYPKNIHY and KOD = :KOD"));
        q.ParamByName(QStringLiteral("TYPKNIHY")).setString(f.vydana ? QStringLiteral("FV") : QStringLiteral("FP"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(f.kniha);
        q.ExecQuery();
        // Overwrites the unusable value from the step before; when the book is not found, the
        // empty string sends the search on to UC21.
        ucet = q.Eof() ? QString() : text(q, "UCET");
    }
    if (prazdny(ucet)) {
        db::Query q(t, QStringLiteral("select UCET from UC21 where DP = :DP"));
        q.ParamByName(QStringLiteral("DP")).setString(f.vydana ? QStringLiteral("02") : QStringLiteral("01"));
        q.ExecQuery();
        ucet = q.Eof() ? QString() : text(q, "UCET");
    }
    // The last source is taken as it is, so the result can still be empty or "000000" and the
    // caller has to allow for that.
    if (prazdny(ucet)) ucet = (f.vydana ? TU001.FVUcet : TU001.FPUcet).str().trimmed();
    return ucet.trimmed();
}

int PocetRadkuFakturyVDeniku(bool vydana, int64_t faktura)
{
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select count(*) as Pocet\n  from H052\n where Zdroj = :Zdroj\n   and Doklad = :Doklad"));
    // The source must be part of the condition: the number alone would also count rows of another
    // source that have the same document number.
    q.ParamByName(QStringLiteral("Zdroj")).setString(vydana ? QStringLiteral("FV") : QStringLiteral("FP"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(faktura);
    q.ExecQuery();
    return q.Eof() ? 0 : int(q.field(0).AsInteger());
}

