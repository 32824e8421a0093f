/*
 * Turns the note and the stored rows of a web order into the customer, tax regime, seller,
 * discounts and sentences used to fill a document. The note is positional: ChybaWebPoznamky tests
 * the raw text, RadkyWebPoznamky splits it into lines, and CtiWebZakaznika picks the customer's
 * values by line index for the tax and seller rules. The database readers run in the caller's
 * transaction without committing it and hand their rows over in a MemTable or a list. The settings
 * behind NastaveniWeb are the one state kept between calls.
 */
#include "stock/pohyb/webobjednavka.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"
#include <optional>

namespace stock::pohyb {

// The web-order fill's own helpers (a named namespace: the build joins files).
namespace webobj_p {

QString t8(const char* t) { return QString::fromUtf8(t); }

// Cuts control characters as well as blanks from both ends, but leaves a no-break space, which
// QString::trimmed would remove.
QString orez(const QString& s)
{
    int a = 0, b = s.size();
    while (a < b && s.at(a) <= QLatin1Char(' ')) ++a;
    while (b > a && s.at(b - 1) <= QLatin1Char(' ')) --b;
    return s.mid(a, b - a);
}

// A number as the user's decimal format writes it, without fixed decimals.
QString cislo(Currency c)
{
    QString s = c.toString(4, QLatin1Char(','));
    // Zeros are dropped only behind a decimal comma, otherwise 100 would shrink to 1. So 12,5000
    // becomes 12,5 and 10,0000 first becomes "10," and then 10.
    if (s.contains(QLatin1Char(','))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char(','))) s.chop(1);
    }
    return s;
}

} // namespace webobj_p

namespace wo = webobj_p;

QStringList RadkyWebPoznamky(const QString& poznamkaI, int pocet)
{
    QString t = poznamkaI;
    // The pair must be replaced before the lone \r; the other way round each \r\n would become two
    // breaks and move every later value to a wrong index. `pocet` is a minimum: short notes are
    // padded with empty lines, longer ones keep all of theirs.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList r;
    if (!t.isEmpty())
        for (const QString& s : t.split(QLatin1Char('\n'))) r << wo::orez(s);
    while (r.size() < pocet) r << QString();
    return r;
}

WebZakaznik CtiWebZakaznika(const QString& poznamkaI)
{
    WebZakaznik z;
    // Padding to 20 lines keeps the fixed indexes below in range even for an empty note.
    z.r = RadkyWebPoznamky(poznamkaI, 20);
    z.zeme = z.r.at(10).toUpper();
    // A missing country and both Czech spellings become CZ, the one form the later rules compare
    // with. The shop's country below gets no such default and may stay empty.
    if (z.zeme.isEmpty() || z.zeme == wo::t8("ČR") || z.zeme == u"CR") z.zeme = QStringLiteral("CZ");
    z.zemeObchodu = z.r.at(11).toUpper();
    z.dic = z.r.at(5).toUpper();
    const QString b = z.r.at(13).toUpper();
    z.bezDph = b == u"TRUE" || b == u"1";
    return z;
}

// Returns the one shared object by reference, so a change made through it is seen by every later
// caller.
NastaveniWebObjednavek& NastaveniWeb()
{
    static NastaveniWebObjednavek n;
    return n;
}

void NastavWeb(const QString& sklad, const QString& skladNahradni, const QString& polozkaKartou)
{
    // Starts from the defaults, not from the current settings, so a value that is missing or out
    // of range falls back to its default.
    NastaveniWebObjednavek n;
    bool ok1 = false, ok2 = false;
    const int s1 = sklad.trimmed().toInt(&ok1), s2 = skladNahradni.trimmed().toInt(&ok2);
    if (!sklad.trimmed().isEmpty() && ok1 && s1 >= 1 && s1 <= 999) n.sklad = s1;
    if (!skladNahradni.trimmed().isEmpty() && ok2 && s2 >= 1 && s2 <= 999) n.skladNahradni = s2;
    // Tested after both numbers are in, because a single given number can also collide with the
    // other's default. The reset wipes the whole object, so the card item must be set after it.
    if (n.sklad == n.skladNahradni) n = NastaveniWebObjednavek{};
    const QString p = polozkaKartou.trimmed().toUpper();
    if (!p.isEmpty() && p.size() <= 20) n.polozkaKartou = p;
    NastaveniWeb() = n;
}

// Returns the first fault as a predicate to follow a subject, such as "má … znaků", or an empty
// string. The length is tested first, before the text is walked or split.
QString ChybaWebPoznamky(const QString& poznamkaI)
{
    if (poznamkaI.size() > kMaxZnakuWebPoznamky)
        return wo::t8("má ") + QString::number(poznamkaI.size()) + wo::t8(" znaků (nejvýše ") + QString::number(kMaxZnakuWebPoznamky) + QLatin1Char(')');
    for (const QChar c : poznamkaI)
        if ((c < QLatin1Char(' ') && c != QLatin1Char('\r') && c != QLatin1Char('\n') && c != QLatin1Char('\t')) || c == QChar(0x7f)
            || c == QChar::ReplacementCharacter || c.isNonCharacter())
            return wo::t8("obsahuje netextové znaky");
    const int radku = poznamkaI.isEmpty() ? 0 : QString(poznamkaI).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).count(QLatin1Char('\n')) + 1;
    if (radku > kMaxRadkuWebPoznamky)
        return wo::t8("má ") + QString::number(radku) + wo::t8(" řádků (nejvýše ") + QString::number(kMaxRadkuWebPoznamky) + QLatin1Char(')');
    const QStringList r = RadkyWebPoznamky(poznamkaI, 15);
    const auto procento = [](const QString& t) -> std::optional<Currency> {
        return Currency::parse(QString(t).trimmed().replace(QLatin1Char(','), QLatin1Char('.')));
    };
    // 0 is allowed and 100 is not, since CastkaSlevyWeb divides by 100 less the percentage. Text
    // that does not parse as a number is not reported here.
    const auto mimo = [](Currency p) { return p < Currency() || p >= Currency::fromInt(100); };
    if (const auto p = procento(r.at(8)); p && mimo(*p)) return wo::t8("sleva ") + r.at(8) + wo::t8(" % není mezi 0 a 100");
    if (r.at(9).contains(QLatin1Char(';')))
        if (const auto p = procento(r.at(9).section(QLatin1Char(';'), 0, 0)); p && mimo(*p))
            return wo::t8("obsažená sleva ") + r.at(9).section(QLatin1Char(';'), 0, 0) + wo::t8(" % není mezi 0 a 100");
    return {};
}

bool PozadavekBezDphPripustny(const WebZakaznik& z)
{
    if (z.zeme.size() != 2 || z.zeme == u"CZ") return false;
    // Greek tax numbers begin with EL although the country code is GR, so GR with "EL123" passes
    // and GR with "GR123" does not. Something must also follow the prefix.
    const QString kod = z.zeme == u"GR" ? QStringLiteral("EL") : z.zeme;
    return z.dic.left(2) == kod && z.dic.size() > 2;
}

RezimWeb RezimWebObjednavky(const WebZakaznik& z, Currency sazbaObjednavky, Currency zakladniSazba, bool viesPlatny)
{
    RezimWeb r;
    bool bez = z.bezDph;
    // A refused or unconfirmed request loses its exemption but goes on to the rate test below. For
    // SK with a matching tax number and no VIES confirmation, `neovereno` is set, and a rate other
    // than the basic one then gives 910 and 55.
    if (bez && !PozadavekBezDphPripustny(z)) {
        r.zamitnuto = true;
        bez = false;
    } else if (bez && !viesPlatny) {
        r.neovereno = true;
        bez = false;
    }
    if (bez) {
        r.typDph = QStringLiteral("410");
        r.dp = QStringLiteral("54");
    } else if (z.zeme != u"CZ" && sazbaObjednavky != zakladniSazba) {
        r.typDph = QStringLiteral("910");
        r.dp = QStringLiteral("55");
    } else {
        r.typDph = QStringLiteral("000");
        r.dp = QStringLiteral("51");
    }
    return r;
}

ProdejceWeb ProdejceWebObjednavky(const QString& zeme, const QString& zemeObchodu)
{
    ProdejceWeb p;
    // Poland is tested first and either country is enough, so a Slovak customer of the Polish shop
    // gets PLN.
    if (zeme == u"PL" || zemeObchodu == u"PL") p = {1, QStringLiteral("PLN"), QStringLiteral("POLSKO")};
    else if (zeme == u"SK") p = {2, QStringLiteral("EUR"), QStringLiteral("SLOVENSKO")};
    else p = {0, QStringLiteral("CZK"), QString()};
    // Changes the seller code only: a Czech customer of the Slovak shop still pays in CZK.
    if (zeme == u"CZ" && zemeObchodu == u"SK") p.kodOZ = 2;
    return p;
}

Currency CenaSeSlevouWeb(Currency cena, Currency procento)
{
    if (procento <= Currency()) return cena;
    // A price of 200 at 10 % gives 200 * 90 / 100 = 180.
    return Zaokrouhli(0, cena * (Currency::fromInt(100) - procento) / Currency::fromInt(100));
}

Currency CastkaSlevyWeb(Currency celkem, Currency procento)
{
    // `celkem` already has the discount taken off, so the amount is worked back from it: 180 at 10
    // % gives 180 * 10 / 90 = 20. At 100 % the divisor would be zero, hence the early return.
    if (procento <= Currency() || procento >= Currency::fromInt(100)) return {};
    return Zaokrouhli(0, celkem * procento / (Currency::fromInt(100) - procento));
}

QString VetaObsazeneSlevy(const QString& mena, bool velkoobchod, Currency procento, Currency castka)
{
    // The currency, not the country, chooses the language; the Polish sentence has no wholesale
    // variant.
    if (mena == u"PLN")
        return wo::t8("Cena zawiera juz znizke na zakupy przez internet - ") + wo::cislo(procento) + wo::t8("%, i wynosi ")
               + wo::cislo(castka) + wo::t8(" zl.");
    const QString uvod = velkoobchod ? wo::t8("V ceně je již zahrnuta sleva za nákup přes internet ")
                                     : wo::t8("V ceně je již zahrnuta internetová sleva ");
    return uvod + wo::t8("ve výši - ") + wo::cislo(procento) + wo::t8("%, která činí ") + wo::cislo(castka)
           + (mena == u"EUR" ? wo::t8(" EUR.") : wo::t8(" Kč."));
}

QString VetaPoskytnuteSlevy(const QString& mena, Currency procento, Currency castka)
{
    if (mena == u"PLN")
        return wo::t8("Cena zawiera juz znizke na zakupy przez internet ") + wo::cislo(procento) + wo::t8("%, i wynosi ")
               + wo::cislo(castka) + wo::t8(" zl.");
    return wo::t8("Byla vám poskytnuta internetová sleva ") + wo::cislo(procento) + wo::t8("%, což je ") + wo::cislo(castka)
           + (mena == u"EUR" ? wo::t8(" EUR.") : wo::t8(" Kč."));
}

void NactiZdrojWeb(db::Transaction& tr, int64_t cisFaObj, int64_t idRez, MemTable& t)
{
    // A free reservation is found by its line `idRez`, with the firm looked up by the name in
    // Poznamka2. The left joins keep the line even when it has no order or firm.
    if (cisFaObj == kVolnaRezervace) {
        db::Query q(tr, QStringLiteral("select C.Nazev1 as DodNazev1, C.Nazev2 as DodNazev2, C.Ulice as DodUlice, C.Misto as DodMisto,"
                                       " C.PSC as DodPSC, C.Zeme as DodZeme, C.Telefon1 as Telefon,\n"
                                       "       A.*, B.Poznamka2, B.SazbaDPH\n"
                                       "  from S042 B left join S041 A on A.EvidCis = B.EvidCis\n"
                                       "              left join H031 C on C.Nazev = B.Poznamka2\n"
                                       " where B.ID = :ID"));
        q.ParamByName(QStringLiteral("ID")).setInt64(idRez);
        q.ExecQuery();
        NaplnZDotazu(t, q);
        return;
    }
    // An order has one SazbaDPH here, the highest among its lines, so lines at 12 and 21 give 21.
    // `idRez` is not used.
    db::Query q(tr, QStringLiteral("SELECT A.*, (select max(SazbaDPH) from S042 where EvidCis = A.EvidCis) as SazbaDPH\n"
                                   "  FROM S041 A\n WHERE A.EVIDCIS = :EVIDCIS"));
    q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(cisFaObj);
    q.ExecQuery();
    NaplnZDotazu(t, q);
}

void NajdiFirmuWeb(db::Transaction& tr, bool podleNazvu, const QString& hodnota, MemTable& t)
{
    if (podleNazvu) {
        db::Query q(tr, QStringLiteral("select * from H031\n where (Nazev = :Nazev)"));
        q.ParamByName(QStringLiteral("Nazev")).setString(hodnota);
        q.ExecQuery();
        NaplnZDotazu(t, q);
        return;
    }
    bool ok = false;
    const qlonglong ico = hodnota.trimmed().toLongLong(&ok);
    // a company number that is no whole number above 0 finds no firm
    const bool hledat = ok && ico > 0;
    // The impossible condition lets the query run as usual and return no row. The text is bound as
    // typed, so leading zeros are kept.
    db::Query q(tr, QStringLiteral("select * from H031\n where (ICO = :ICO)") + (hledat ? QString() : QStringLiteral(" and (1 = 0)")));
    q.ParamByName(QStringLiteral("ICO")).setString(hodnota.trimmed());
    q.ExecQuery();
    NaplnZDotazu(t, q);
}

QList<int64_t> ObjednavkyWebZakaznika(db::Transaction& tr, const QString& nazevDO, int64_t evidCis)
{
    QList<int64_t> c;
    // The order `evidCis` is included even under another name, but it too must have a date and not
    // be settled, so the list can be empty.
    db::Query q(tr, QStringLiteral("select EVIDCIS from S041\n where ((NAZEVDO = :NAZEVDO) or (EvidCis = :EvidCis))\n"
                                   "   and not(DATUM is null) and (DATVYRIZ is null)\n order by EVIDCIS"));
    q.ParamByName(QStringLiteral("NAZEVDO")).setString(nazevDO);
    q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    for (q.ExecQuery(); !q.Eof(); q.Next()) c << q.field(0).AsInt64();
    return c;
}

void NactiRadkyWeb(db::Transaction& tr, int64_t evidCis, int64_t idRez, MemTable& t)
{
    // Under the number 9999999999 only the line `idRez` is read; for other orders the second
    // condition is true for every line and `idRez` has no effect.
    db::Query q(tr, QStringLiteral("select * from S042\n where (EVIDCIS = :EVIDCIS)\n"
                                   "   and ((EvidCis <> 9999999999) or (ID = :ID))\n order by Radek"));
    q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
    q.ParamByName(QStringLiteral("ID")).setInt64(idRez);
    q.ExecQuery();
    NaplnZDotazu(t, q);
}

void NactiPolozkuWeb(db::Transaction& tr, const QString& cislo, MemTable& t)
{
    // The left join keeps an item whose discount group has no row in SC11; its SlevaX is then
    // NULL.
    db::Query q(tr, QStringLiteral("SELECT SK,DRUH,TYP1,TYP2,TYPD,A.KATSLEV,STAT1,VAHA,OBJEM,PCENA,PCENAD,K.SlevaX\n"
                                   "  FROM S010 A left join SC11 K on K.KatSlev = A.KatSlev\n WHERE A.CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    NaplnZDotazu(t, q);
}

void NactiPolozkuSrazkyWeb(db::Transaction& tr, const QString& cislo, MemTable& t)
{
    db::Query q(tr, QStringLiteral("select CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    NaplnZDotazu(t, q);
}

} // namespace stock::pohyb
