/*
 * Sums the lines of the VAT return from received invoices, issued invoices, cash documents and
 * general documents, in that order. Pruchod runs one select after another over the period range,
 * and the type on each row decides which line and column of the sums it adds to. The layouts up to
 * 2008 and the later ones have separate rules, and the caller picks between them by the method it
 * calls. An invoice with a zero rate coefficient ends the calculation with a message, so the sums
 * count only when ok is set. A separate function finds the VAT year of an accounting period.
 */
#include "accounting/dph/vypocetdph.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace dph {

namespace {

const Currency sto = Currency::fromInt(100);

void pridej(Radky& r, const QString& pole, Currency c)
{
    r[pole] += c;
}
void pridej(Radky& r, int radek, const char* sloupec, Currency c)
{
    r[QStringLiteral("R%1%2").arg(radek).arg(QLatin1String(sloupec))] += c;
}

// Where a deduction type of 320 to 379 (the self-assessed supplies) goes: the
// deduction line (basic 330, reduced 335) with its full or reduced column,
// and the output line of its kind. 0 for the deduction line: output only.
struct Samovymereni {
    int odpocet;
    const char* sloupec;
    int vystup;
};

std::optional<Samovymereni> samovymereni(int typ, int rok)
{
    const int desitky = typ / 10, cislice = typ % 10;
    int vystupZaklad = 0;
    switch (desitky) {
    case 32: vystupZaklad = 220; break;
    case 33: vystupZaklad = 230; break;
    case 34: vystupZaklad = 240; break;
    case 35: vystupZaklad = 250; break;
    case 36: vystupZaklad = 260; break;
    case 37: vystupZaklad = 270; break;
    default: return std::nullopt;
    }
    // The digits each kind of line knows: basic 0, 1 (and 2 for acquisitions
    // from a member state), reduced 5, 6 (and 8, 9 where a second reduced rate
    // exists); new means of transport only at the basic rate.
    QString cislicePlne, cisliceKracene;
    switch (desitky) {
    case 32: cislicePlne = QStringLiteral("0258"); cisliceKracene = QStringLiteral("169"); break;
    case 33: cislicePlne = QStringLiteral("05"); cisliceKracene = QStringLiteral("16"); break;
    case 34:
    case 37: cislicePlne = QStringLiteral("058"); cisliceKracene = QStringLiteral("169"); break;
    case 35: cislicePlne = QStringLiteral("0"); cisliceKracene = QStringLiteral("1"); break;
    case 36:
        // Tens 36 are settled here in full, type by type, because 362 and 367 have no deduction
        // and the types above 361 count only from 2011. The general lookup by digit sets below is
        // not reached for them.
        if (typ == 360) return Samovymereni{330, "D", 260};
        if (typ == 361) return Samovymereni{330, "DK", 260};
        if (rok < 2011) return std::nullopt;
        if (typ == 362) return Samovymereni{0, "", 260};
        if (typ == 365) return Samovymereni{335, "D", 265};
        if (typ == 366) return Samovymereni{335, "DK", 265};
        if (typ == 367) return Samovymereni{0, "", 265};
        return std::nullopt;
    }
    const QChar c = QChar(u'0' + cislice);
    const bool snizena = cislice >= 5;
    const int vystup = vystupZaklad + (snizena ? 5 : 0);
    const int odpocet = snizena ? 335 : 330;
    if (cislicePlne.contains(c)) return Samovymereni{odpocet, "D", vystup};
    if (cisliceKracene.contains(c)) return Samovymereni{odpocet, "DK", vystup};
    return std::nullopt;
}

// A deduction type of 310 to 399 into its lines (received invoices; cash and
// general documents without the type 322). True when the type was placed.
bool pridejOdpocet(Radky& r, int typ, Currency zaklad, Currency dan, int rok, bool bez322)
{
    // Answers true so that a case can add the line and report the type as placed in one return.
    auto odpocet = [&](int radek, const char* sloupec) {
        pridej(r, radek, "Z", zaklad);
        pridej(r, radek, sloupec, dan);
        return true;
    };
    switch (typ) {
    case 310: return odpocet(310, "D");
    case 311: return odpocet(310, "DK");
    case 315: case 318: return odpocet(315, "D");
    case 316: case 319: return odpocet(315, "DK");
    case 390: return odpocet(320, "D");
    case 391: return odpocet(320, "DK");
    case 395: return odpocet(rok < 2011 ? 325 : 320, "D");
    case 396: return odpocet(rok < 2011 ? 325 : 320, "DK");
    case 398: return rok >= 2011 && odpocet(320, "D");
    case 399: return rok >= 2011 && odpocet(320, "DK");
    default: break;
    }
    if (typ == 322 && bez322) return false;
    const auto s = samovymereni(typ, rok);
    if (!s) return false;
    // A self-assessed supply adds the same base and tax twice, as deduction and as output. Types
    // 362 and 367 carry a zero deduction line and go to the output only: 362 adds to R260Z and
    // R260D alone.
    if (s->odpocet) odpocet(s->odpocet, s->sloupec);
    pridej(r, s->vystup, "Z", zaklad);
    pridej(r, s->vystup, "D", dan);
    return true;
}

// The tax of a self-assessed line recomputed from its base at the rate of its
// type: the received invoices know the fixed 20 % of an acquisition (…2 but
// not 362), cash and general documents do not.
Currency danSamovymereni(int typ, Currency zaklad, Currency dan, const SazbyObdobi& s, bool pevnych20)
{
    if (typ < 320 || typ > 379) return dan;
    const int cislice = typ % 10;
    Currency sazba;
    // The order of the tests matters, since digit 2 also passes the test for 2 or less further
    // down: with pevnych20 type 322 takes 20, while 362, or 322 without the flag, takes dph2.
    // Digits 3 to 7 end at dph1.
    if (pevnych20 && cislice == 2 && typ / 10 != 36)
        sazba = Currency::fromInt(20);
    else if (cislice == 8 || cislice == 9)
        sazba = s.dph3;
    else if (cislice <= 2)
        sazba = s.dph2;
    else
        sazba = s.dph1;
    return doklad::DPHZakladu(zaklad, sazba);
}

// A cash or general document line by its type.
void pridejRadekC(Radky& r, int typ, Currency zaklad, Currency dan, int rok, const SazbyObdobi& s)
{
    dan = danSamovymereni(typ, zaklad, dan, s, false);
    if (typ >= 310 && typ <= 399) {
        // The answer is not used: a type of 310 to 399 that finds no line, 322 among them, adds
        // nothing.
        pridejOdpocet(r, typ, zaklad, dan, rok, true);
        return;
    }
    auto opravaPohledavky = [&](Currency sazba, int radek) {
        pridej(r, QStringLiteral("R830Z"), doklad::DPHZakladu(zaklad, sazba));
        pridej(r, radek, "Z", zaklad);
    };
    switch (typ) {
    case 210: case 211: case 213: pridej(r, 210, "Z", zaklad); pridej(r, 210, "D", dan); break;
    case 215: case 216: case 217: case 218: case 219: pridej(r, 215, "Z", zaklad); pridej(r, 215, "D", dan); break;
    case 410: case 415: case 430: case 435: case 440: case 530: pridej(r, typ, "Z", zaklad); break;
    case 420: case 425: pridej(r, 420, "Z", zaklad); break;
    case 450: pridej(r, 425, "Z", zaklad); break;
    case 600: case 605: pridej(r, 600, "D", dan); break;
    case 810: case 815: case 820: pridej(r, typ, "Z", zaklad); break;
    case 830: opravaPohledavky(s.dph2, 210); break;
    case 831: opravaPohledavky(Currency::fromInt(20), 210); break;
    case 833: opravaPohledavky(Currency::fromInt(19), 210); break;
    case 835: opravaPohledavky(s.dph1, 215); break;
    case 836: opravaPohledavky(Currency::fromInt(14), 215); break;
    case 838: opravaPohledavky(Currency::fromInt(9), 215); break;
    case 839: opravaPohledavky(Currency::fromInt(10), 215); break;
    case 840: case 845: pridej(r, 840, "Z", zaklad); break;
    default: break;
    }
}

QString chybaKoeficientu(const QString& doklad)
{
    return QStringLiteral("Doklad %1 má nulový koeficient kurzu, přiznání nelze spočítat !").arg(doklad);
}

// An amount of a foreign-currency document in CZK: rate ÷ units, to four
// decimals for the summed lines, to hellers for an invoice's head.
Currency vKc(Currency castka, Currency kurz, Currency koef, int desetinna)
{
    // An empty conversion result counts as zero, which is why the callers test the coefficient
    // first and stop with a message.
    return doklad::CastkaVKc(castka, kurz, koef, desetinna).value_or(Currency());
}

// One read-only pass over the sources of a period range: each source's select
// run in turn on the same query, for the documents whose VAT period lies in
// od..po, its progress told first.
class Pruchod {
public:
    // The progress function is kept by reference, so it has to outlive the pass. It may be empty.
    Pruchod(db::Database& db, int od, int po, const std::function<void(const QString&)>& ukaz)
        : tr_(db, db::Transaction::ReadOnly), q_(tr_), od_(od), po_(po), ukaz_(ukaz)
    {
        tr_.start();
    }
    db::Query& dotaz() { return q_; }
    void spust(const QString& stav, const QString& sql)
    {
        if (ukaz_) ukaz_(stav);
        q_.Close();
        q_.setSql(sql);
        q_.ParamByName(QStringLiteral("OBDOBIDPH1")).setInteger(od_);
        q_.ParamByName(QStringLiteral("OBDOBIDPH2")).setInteger(po_);
        q_.ExecQuery();
    }
    // The two sources every year reads alike.
    void prijate()
    {
        // The conditions on H021 drop lines without a head despite the outer join, as a comparison
        // with null is not true. The order of the columns is what radekPrijate reads by number, so
        // the two have to change together.
        spust(QStringLiteral("Výpočet přiznání DPH - faktury přijaté"),
              QStringLiteral("SELECT H022.TYPDPH, H022.KCBD, H022.KCDPH, H021.KURZ, H021.KOEFKURZU, H021.FAKTURA"
                             "  FROM H022 LEFT OUTER JOIN H021"
                             "    ON H022.FAKTURA = H021.FAKTURA"
                             " WHERE (H021.OBDOBIDPH >= :OBDOBIDPH1) AND (H021.OBDOBIDPH <= :OBDOBIDPH2)"
                             "   AND (H021.DATVYST > '01.01.1900')"));
    }
    void obecne()
    {
        // The select brings no rate, so the amounts of general documents are used as they stand.
        spust(QStringLiteral("Výpočet přiznání DPH - obecné doklady"),
              QStringLiteral("SELECT TYPDPH, KCBD, KCDPH"
                             "  FROM H027"
                             " WHERE (OBDOBIDPH >= :OBDOBIDPH1) AND (OBDOBIDPH <= :OBDOBIDPH2)"));
    }
    void zavri()
    {
        q_.Close();
        tr_.rollback();
    }

private:
    // Declared before q_, which is built on it; members are built in this order and destroyed in
    // the reverse.
    db::Transaction tr_;
    db::Query q_;
    int od_, po_;
    const std::function<void(const QString&)>& ukaz_;
};

struct RadekPrijate {
    int typ;
    Currency zaklad, dan;
};

// The current received invoice line (Pruchod::prijate) in CZK at four
// decimals; none, with the error in chyba, where its invoice has no rate
// coefficient.
std::optional<RadekPrijate> radekPrijate(db::Query& q, QString& chyba)
{
    const Currency kurz = q.field(3).AsCurrency(), koef = q.field(4).AsCurrency();
    if (koef.isZero()) {
        chyba = chybaKoeficientu(q.field(5).AsString());
        return std::nullopt;
    }
    return RadekPrijate{CisloTypu(q.field(0).AsString()), vKc(q.field(1).AsCurrency(), kurz, koef, 4),
                        vKc(q.field(2).AsCurrency(), kurz, koef, 4)};
}

}   // namespace

// A blank or unreadable text gives 0. No document type is 0, so such a line adds nothing, but for
// the export type of an issued invoice 0 is a case of its own in VypocetPriznani2009.
int CisloTypu(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Sets ok only after the four sources were read to the end. A zero rate coefficient on an invoice
// returns earlier, with chyba filled and soucty holding only a part of the sums. The range
// includes both obdobi1 and obdobi2.
VysledekPriznani TVypocetPriznani::VypocetPriznani2009(int obdobi1, int obdobi2, int rok, const SazbyObdobi& s)
{
    VysledekPriznani v;
    Radky& r = v.soucty;
    Pruchod p(db_, obdobi1, obdobi2, UkazStav);
    db::Query& q = p.dotaz();

    for (p.prijate(); !q.Eof(); q.Next()) {
        const auto radek = radekPrijate(q, v.chyba);
        if (!radek) return v;
        const auto [typ, zaklad, dan0] = *radek;
        const Currency dan = danSamovymereni(typ, zaklad, dan0, s, true);
        // A type placed as a deduction is done; the rest goes on to the switch, and a type known
        // to neither adds nothing.
        if (pridejOdpocet(r, typ, zaklad, dan, rok, false)) continue;
        switch (typ) {
        case 600: case 605: pridej(r, 600, "D", dan); break;
        case 810: case 820: pridej(r, typ, "Z", zaklad); break;
        case 840: case 845: pridej(r, 840, "Z", zaklad); break;
        default: break;
        }
    }

    // A null export type counts as 00 and passes. The types are compared as text, and those from
    // 70 up stay out except 91, which the switch below puts on a line of its own choice.
    p.spust(QStringLiteral("Výpočet přiznání DPH - faktury vystavené"),
          QStringLiteral("SELECT Faktura, KCBD10, KCBD11, KCBD12, KCBD13, KCBD14, KCBD1, KCBD2, KCBD3, KCDPH1, KCDPH2, "
                         "KCDPH3, VYVOZ_TYP, KURZ, KOEFKURZU"
                         "  FROM H023"
                         " WHERE (OBDOBIDPH >= :OBDOBIDPH1) AND (OBDOBIDPH <= :OBDOBIDPH2)"
                         "   AND (H023.DATVYST > '01.01.1900')"
                         "   AND ((coalesce(H023.Vyvoz_Typ,'00') < '70') or"
                         "        (Vyvoz_Typ = '91'))"));
    for (; !q.Eof(); q.Next()) {
        const Currency kurz = q.field(13).AsCurrency(), koef = q.field(14).AsCurrency();
        if (koef.isZero()) {
            v.chyba = chybaKoeficientu(q.field(0).AsString());
            return v;
        }
        auto c = [&](int i) { return vKc(q.field(i).AsCurrency(), kurz, koef, 2); };
        const int vyvoz = CisloTypu(q.field(12).AsString());
        const Currency bd10 = c(1), bd11 = c(2), bd12 = c(3), bd13 = c(4), bd14 = c(5);
        const Currency bd1 = c(6), bd2 = c(7), bd3 = c(8), dph1 = c(9), dph2 = c(10), dph3 = c(11);
        if (vyvoz != 91) {
            pridej(r, 210, "Z", bd2);
            pridej(r, 210, "D", dph2);
            pridej(r, 215, "Z", bd1 + bd3);
            pridej(r, 215, "D", dph1 + dph3);
        }
        pridej(r, 410, "Z", bd11);
        pridej(r, 430, "Z", bd13);
        pridej(r, 530, "Z", bd10);
        // The tax is reckoned from the unconverted KCBD14 with rate and coefficient in one call,
        // not from bd14, which is already rounded to two decimals. Only the base goes to the
        // output line; its tax column gets nothing.
        auto oprava = [&](Currency sazba, int radek) {
            pridej(r, QStringLiteral("R830Z"),
                   doklad::DPHZakladuVKc(q.field(5).AsCurrency(), sazba, kurz, koef).value_or(Currency()));
            pridej(r, radek, "Z", bd14);
        };
        switch (vyvoz) {
        case 0: pridej(r, 815, "Z", bd14); break;
        case 2: pridej(r, 420, "Z", bd12); break;
        case 3: pridej(r, 425, "Z", bd12); break;
        case 4: pridej(r, 440, "Z", bd12); break;
        case 5: pridej(r, 415, "Z", bd12); break;
        case 6: pridej(r, 435, "Z", bd12); break;
        case 10: oprava(s.dph2, 210); break;
        case 11: oprava(s.dph1, 215); break;
        case 12: oprava(Currency::fromInt(19), 210); break;
        case 13: oprava(Currency::fromInt(9), 215); break;
        case 91: pridej(r, 435, "Z", bd1 + bd2 + bd3); break;
        default: break;
        }
    }

    p.spust(QStringLiteral("Výpočet přiznání DPH - pokladna"),
          QStringLiteral("SELECT H026.TYPDPH, H026.KCBD, H026.KCDPH, H025.KURZ, H025.KOEFKURZU"
                         "  FROM H026 LEFT OUTER JOIN H025"
                         "    ON (H026.KNIHA = H025.KNIHA) and (H026.ZNAK = H025.ZNAK) and (H026.DOKLAD = H025.DOKLAD)"
                         " WHERE (H025.OBDOBIDPH >= :OBDOBIDPH1) AND (H025.OBDOBIDPH <= :OBDOBIDPH2)"));
    for (; !q.Eof(); q.Next())
        pridejRadekC(r, CisloTypu(q.field(0).AsString()), q.field(1).AsCurrency(), q.field(2).AsCurrency(), rok, s);

    for (p.obecne(); !q.Eof(); q.Next())
        pridejRadekC(r, CisloTypu(q.field(0).AsString()), q.field(1).AsCurrency(), q.field(2).AsCurrency(), rok, s);

    p.zavri();
    v.ok = true;
    return v;
}

namespace {

// Up to 2008: the self-assessed types whose tax is recomputed, and at which rate.
Currency danDo2008(int typ, Currency zaklad, Currency dan, const SazbyObdobi& s, bool prijata)
{
    // The last digit gives the rate: 330 and 331 take dph2, 335 and 336 take dph1. Types 342, 347,
    // 352 and 357 are recomputed for received invoices only; from a cash document their tax stays
    // as entered.
    const bool samovymereni = (typ >= 320 && typ <= 336) || (typ >= 360 && typ <= 366);
    if (samovymereni) return doklad::DPHZakladu(zaklad, typ % 10 <= 1 ? s.dph2 : s.dph1);
    if (prijata && (typ == 342 || typ == 352)) return doklad::DPHZakladu(zaklad, s.dph2);
    if (prijata && (typ == 347 || typ == 357)) return doklad::DPHZakladu(zaklad, s.dph1);
    return dan;
}

enum class Zdroj { Prijata, Pokladna, Obecny };

void pridejDo2008(Radky& r, int typ, Currency zaklad, Currency dan, Zdroj z)
{
    // A type can match more than one switch: the first adds the deduction, the second the output
    // of a self-assessed supply. Type 326 adds to R325Z and R325DK, then to R225Z and R225D; type
    // 342 adds to R340Z and R340D, then to R260Z and R260D.
    auto odpocet = [&](int radek, const char* sloupec) {
        pridej(r, radek, "Z", zaklad);
        pridej(r, radek, sloupec, dan);
    };
    auto vystup = [&](int radek) {
        pridej(r, radek, "Z", zaklad);
        pridej(r, radek, "D", dan);
    };
    switch (typ) {
    case 310: case 315: case 320: case 325: case 330: case 335: case 340: case 345: case 350: case 355: case 360: case 365:
        odpocet(typ, "D");
        break;
    case 311: case 316: case 321: case 326: case 331: case 336: case 341: case 346: case 351: case 356: case 361: case 366:
        odpocet(typ - 1, "DK");
        break;
    case 342: case 347: case 352: case 357: odpocet(typ - 2, "D"); break;
    case 810: pridej(r, 810, "Z", zaklad); return;
    default: break;
    }
    switch (typ) {
    case 320: case 321: vystup(220); return;
    case 325: case 326: vystup(225); return;
    case 330: case 331: vystup(230); return;
    case 335: case 336: vystup(235); return;
    case 342: vystup(260); return;
    case 347: vystup(265); return;
    case 352: vystup(270); return;
    case 357: vystup(275); return;
    case 360: case 361: vystup(250); return;
    case 365: case 366: vystup(255); return;
    default: break;
    }
    // Received invoices end here, so an output type such as 210 on one of their lines adds
    // nothing.
    if (z == Zdroj::Prijata) return;
    switch (typ) {
    case 210: case 215: case 240: case 245: vystup(typ); break;
    case 410: case 415: case 420: case 425: case 430: case 435: case 440: case 530: case 815:
        pridej(r, typ, "Z", zaklad);
        break;
    case 600: case 605: pridej(r, 600, "D", dan); break;
    case 220: case 225: case 230: case 235:
        // Entered directly, these types count only from general documents; the same lines are also
        // filled by the types 320 to 336 above.
        if (z == Zdroj::Obecny) vystup(typ);
        break;
    default: break;
    }
}

}   // namespace

VysledekPriznani TVypocetPriznani::VypocetPriznani(const QString& obdobi, const SazbyObdobi& s)
{
    VysledekPriznani v;
    Radky& r = v.soucty;
    int od = CisloTypu(obdobi), po = od;
    // Month 99 stands for the whole year: 200899 gives the range 200801 to 200890, whose upper end
    // lies above the twelve months. Any other text is one period, with od and po equal.
    if (obdobi.mid(4, 2) == QLatin1String("99")) {
        od = CisloTypu(obdobi.left(4) + QStringLiteral("01"));
        po = CisloTypu(obdobi.left(4) + QStringLiteral("90"));
    }
    Pruchod p(db_, od, po, UkazStav);
    db::Query& q = p.dotaz();

    for (p.prijate(); !q.Eof(); q.Next()) {
        const auto radek = radekPrijate(q, v.chyba);
        if (!radek) return v;
        const auto [typ, zaklad, dan] = *radek;
        pridejDo2008(r, typ, zaklad, danDo2008(typ, zaklad, dan, s, true), Zdroj::Prijata);
    }

    p.spust(QStringLiteral("Výpočet přiznání DPH - faktury vystavené"),
          QStringLiteral("SELECT KCBD10, KCBD11, KCBD12, KCBD13, KCBD14, KCBD1, KCBD2, KCDPH1, KCDPH2, VYVOZ_TYP, KURZ, "
                         "KOEFKURZU, FAKTURA"
                         "  FROM H023"
                         " WHERE (OBDOBIDPH >= :OBDOBIDPH1) AND (OBDOBIDPH <= :OBDOBIDPH2)"
                         "   AND (H023.DATVYST > '01.01.1900')"));
    for (; !q.Eof(); q.Next()) {
        const Currency kurz = q.field(10).AsCurrency(), koef = q.field(11).AsCurrency();
        if (koef.isZero()) {
            v.chyba = chybaKoeficientu(q.field(12).AsString());
            return v;
        }
        auto c = [&](int i) { return vKc(q.field(i).AsCurrency(), kurz, koef, 2); };
        const int vyvoz = CisloTypu(q.field(9).AsString());
        // The numbers follow the select: c(2) is KCBD12 and c(4) KCBD14, c(5) and c(7) are the
        // base and tax of band 1, c(6) and c(8) those of band 2.
        pridej(r, 530, "Z", c(0));
        pridej(r, 410, "Z", c(1));
        switch (vyvoz) {
        case 2: pridej(r, 420, "Z", c(2)); break;
        case 3: pridej(r, 425, "Z", c(2)); break;
        case 4: pridej(r, 440, "Z", c(2)); break;
        case 5: pridej(r, 415, "Z", c(2)); break;
        case 6: pridej(r, 435, "Z", c(2)); break;
        default: break;
        }
        pridej(r, 430, "Z", c(3));
        pridej(r, 815, "Z", c(4));
        pridej(r, 215, "Z", c(5));
        pridej(r, 215, "D", c(7));
        pridej(r, 210, "Z", c(6));
        pridej(r, 210, "D", c(8));
        if (vyvoz == 1) {
            pridej(r, 245, "Z", c(5));
            pridej(r, 240, "Z", c(6));
            pridej(r, 245, "D", c(7));
            pridej(r, 240, "D", c(8));
        }
    }

    p.spust(QStringLiteral("Výpočet přiznání DPH - pokladna"),
          QStringLiteral("SELECT H026.TYPDPH, H026.KCBD, H026.KCDPH, H025.KURZ, H025.KOEFKURZU, H025.KNIHA, H025.ZNAK, "
                         "H025.DOKLAD"
                         "  FROM H026 LEFT OUTER JOIN H025"
                         "    ON (H026.KNIHA = H025.KNIHA) and (H026.ZNAK = H025.ZNAK) and (H026.DOKLAD = H025.DOKLAD)"
                         " WHERE (H025.OBDOBIDPH >= :OBDOBIDPH1) AND (H025.OBDOBIDPH <= :OBDOBIDPH2)"));
    for (; !q.Eof(); q.Next()) {
        const Currency kurz = q.field(3).AsCurrency(), koef = q.field(4).AsCurrency();
        // A cash document has no single number to name it by, so the message joins its book, kind
        // and document with slashes.
        if (koef.isZero()) {
            v.chyba = chybaKoeficientu(q.field(5).AsString() + QLatin1Char('/') + q.field(6).AsString() +
                                       QLatin1Char('/') + q.field(7).AsString());
            return v;
        }
        const int typ = CisloTypu(q.field(0).AsString());
        const Currency zaklad = vKc(q.field(1).AsCurrency(), kurz, koef, 4);
        // The entered tax is converted first and then, for a self-assessed type, replaced by one
        // computed from the converted base.
        const Currency dan = danDo2008(typ, zaklad, vKc(q.field(2).AsCurrency(), kurz, koef, 4), s, false);
        pridejDo2008(r, typ, zaklad, dan, Zdroj::Pokladna);
    }

    for (p.obecne(); !q.Eof(); q.Next())
        pridejDo2008(r, CisloTypu(q.field(0).AsString()), q.field(1).AsCurrency(), q.field(2).AsCurrency(),
                     Zdroj::Obecny);

    p.zavri();
    v.ok = true;
    return v;
}

} // namespace dph

namespace dph {

// Takes the year from the VAT period listed for the accounting period: 200912 / 100 gives 2009 in
// whole numbers. Without the table, without a row or with a value of 0 or less the caller's rok
// comes back unchanged.
int NactiRokDPH(db::Database& db, int obdobiUc, int rok)
{
    db::Transaction tr(db, db::Transaction::ReadOnly);
    tr.start();
    // The system tables are asked first, because a select from a table that does not exist would
    // fail.
    db::Query k(tr, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'UC31'"));
    k.ExecQuery();
    const bool seznam = !k.Eof() && k.field(0).AsInteger() > 0;
    k.Close();
    int vysledek = rok;
    if (seznam) {
        db::Query q(tr, QStringLiteral("select Obdobi from UC31 where ObdobiUc = :ObdobiUc"));
        q.ParamByName(QStringLiteral("ObdobiUc")).setInteger(obdobiUc);
        q.ExecQuery();
        if (!q.Eof() && q.field(0).AsInteger() > 0) vysledek = q.field(0).AsInteger() / 100;
        q.Close();
    }
    tr.rollback();
    return vysledek;
}

} // namespace dph
