/*
 * Turns a typed advance deduction into the values of a negative document line. DruhyOdectu writes
 * each rate into its caption and SazbaDruhuOdectu reads it back from there, so the two must agree
 * on the layout. ChybaOdectu judges the raw texts, while RadekOdectuZalohy takes converted values
 * and checks none of them.
 */
#include "documents/obchod/odecetzalohy.h"
#include "documents/pravidladph.h"

namespace doklad {

namespace {

QString textSazbyOdectu(Currency sazba)
{
    // Trailing zeros go first, then the bare point: 21.0000 becomes "21" and 12.5000 becomes
    // "12.5". Requiring a point protects the zero of a whole 10.
    QString s = sazba.toString(4);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.')))) s.chop(1);
    return s;
}

QString bezMezerOdectu(QString t)
{
    t.remove(QLatin1Char(' '));
    // Digit groups may also be split by a non-breaking space, and trimming alone would leave it
    // inside the number.
    t.remove(QChar(0x00A0));
    return t.trimmed();
}

} // namespace

QStringList DruhyOdectu(const SazbyOdectu& s)
{
    const QString dd = QString::fromUtf8("Daň. dokladu k přijaté platbě ");
    QStringList d{QString::fromUtf8("Zálohy bez DPH"), dd + textSazbyOdectu(s.zakladni) + QLatin1Char('%'),
                  dd + textSazbyOdectu(s.snizena) + QLatin1Char('%')};
    if (MaDruhouSnizenouSazbu(s.snizena, s.druhaSnizena)) d << dd + textSazbyOdectu(s.druhaSnizena) + QLatin1Char('%');
    return d;
}

Currency SazbaDruhuOdectu(const QString& popis)
{
    const int pct = int(popis.lastIndexOf(QLatin1Char('%')));
    if (pct < 0) return {};
    // The number lies between the percent sign and the nearest blank before it, so a caption
    // ending in "platbě 21%" yields 21.
    const int mezera = int(popis.lastIndexOf(QLatin1Char(' '), pct));
    const std::optional<Currency> c = Currency::parse(popis.mid(mezera + 1, pct - mezera - 1));
    return c ? *c : Currency();
}

Currency DphZalohy(Currency kcZal, Currency sazba)
{
    return RozdelCastkuSDani(kcZal, sazba).dph;
}

QString TypDphOdectu(Currency sazba, const SazbyOdectu& s)
{
    // Zero must not reach the comparisons, or it would match a document rate that is itself zero.
    // Their order matters too: a second reduced rate equal to the reduced one gives "215".
    if (sazba > Currency()) {
        if (sazba == s.snizena) return QStringLiteral("215");
        if (sazba == s.zakladni) return QStringLiteral("210");
        if (sazba == s.druhaSnizena) return QStringLiteral("218");
        if (sazba == Currency::fromInt(14)) return QStringLiteral("216");
    }
    return QStringLiteral("009");
}

std::optional<Currency> CastkaOdectu(const QString& text)
{
    return Currency::parse(bezMezerOdectu(text));
}

QString ChybaOdectu(const QString& kcZal, const QString& kcDph, const QString& dokladZ, const QString& datZapl)
{
    const std::optional<Currency> zal = CastkaOdectu(kcZal);
    if (!zal) return QString::fromUtf8("Výše zálohy není číslo !");
    if (*zal <= Currency()) return QString::fromUtf8("Výše zálohy musí být větší než nula !");
    if (*zal > Currency::fromInt(9999999999LL)) return QString::fromUtf8("Výše zálohy je příliš velká !");
    // A blank VAT counts as zero, whereas text that does not parse is an error.
    const std::optional<Currency> dph = bezMezerOdectu(kcDph).isEmpty() ? std::optional<Currency>(Currency()) : CastkaOdectu(kcDph);
    if (!dph) return QString::fromUtf8("Částka DPH není číslo !");
    if (*dph < Currency() || *dph > *zal) return QString::fromUtf8("Částka DPH musí být mezi nulou a výší zálohy !");
    const QString d = dokladZ.trimmed();
    bool cislo = d.isEmpty();
    if (!d.isEmpty()) {
        // Eighteen digits always fit the 64-bit document number; a blank one is accepted.
        cislo = d.size() <= 18;
        for (const QChar c : d) cislo = cislo && c.isDigit();
    }
    if (!cislo) return QString::fromUtf8("Číslo faktury musí být číslo !");
    if (!datZapl.trimmed().isEmpty() && !QDate::fromString(datZapl.trimmed(), QStringLiteral("d.M.yyyy")).isValid())
        return QString::fromUtf8("Datum úhrady není platné datum !");
    return {};
}

QString TiskParamOdectu(const QString& tiskParam, QChar znak)
{
    // Padding comes first so that index 3 exists: "12" with "A" becomes "120A000000". A longer
    // text keeps its length.
    QString t = tiskParam.leftJustified(10, QLatin1Char('0'));
    t[3] = znak;
    return t;
}

RadekOdectu RadekOdectuZalohy(const OdecetZalohy& o, const SazbyOdectu& s, bool cenySDph)
{
    RadekOdectu r;
    r.mnoz = Currency::fromInt(-1);
    r.pcenaPD = o.kcZal;
    // A payment of 1210 with VAT of 210 gives a price of 1000 without VAT and a line VAT of -210.
    r.pcenaP = o.kcZal - o.kcDph;
    r.pcena = cenySDph ? r.pcenaPD : r.pcenaP;
    if (o.druh == 0) {
        r.poznamka2 = QString::fromUtf8("Zál.faktura ") + QString::number(o.dokladZ) + QString::fromUtf8(" uhrazena ")
                      + o.datZapl.toString(QStringLiteral("dd.MM.yyyy"));
        r.znakTisku = QLatin1Char('Z');
        r.druh = QStringLiteral("0");
    } else {
        r.poznamka2 = QString::fromUtf8("Odečet daň.dokladu k přij.platbě ") + QString::number(o.dokladZ);
        r.znakTisku = QLatin1Char('A');
        r.druh = QStringLiteral("A");
    }
    r.typDph = TypDphOdectu(o.sazba, s);
    r.kcBD = ZakladRadku(r.mnoz, r.pcenaP, QString()).value_or(-r.pcenaP);
    r.kcDPH = -o.kcDph;
    return r;
}

} // namespace doklad
