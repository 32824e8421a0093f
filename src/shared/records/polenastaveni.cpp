// The settings windows' edits: the text of a column's value and the value of a typed text.
#include "shared/records/polenastaveni.h"
#include <limits>
#include "platform/currency.h"
#include "platform/format.h"
#include "shared/records/paramrow.h"

namespace {

// A whole number of the column's kind; false when the text is none or does not fit.
bool celeCisloPole(const QString& text, DruhPole druh, qlonglong& v, bool& mimoRozsah)
{
    // toLongLong clears this flag for an empty text, for letters and for a decimal such as "12,5";
    // the message about range is kept apart from that case.
    bool ok = false;
    v = text.trimmed().toLongLong(&ok);
    mimoRozsah = false;
    if (!ok) return false;
    qlonglong od = std::numeric_limits<qlonglong>::min(), po = std::numeric_limits<qlonglong>::max();
    // The default limits suit Velke; the smaller kinds narrow them. "40000" is refused for Male
    // and taken for Cele.
    if (druh == DruhPole::Male) od = -32768, po = 32767;
    else if (druh == DruhPole::Cele) od = std::numeric_limits<int32_t>::min(), po = std::numeric_limits<int32_t>::max();
    // v keeps the number read even when false is returned, so the caller must look at the result
    // before using it.
    mimoRozsah = v < od || v > po;
    return !mimoRozsah;
}

} // namespace

QString TextHodnoty(const PoleNastaveni& p, const ParamRow& r)
{
    const QString c = QString::fromLatin1(p.sloupec);
    // A null column shows as an empty edit, and PrectiHodnotu turns an emptied number or date back
    // into no value.
    if (r.isNull(c)) return {};
    switch (p.druh) {
    case DruhPole::Male:
    case DruhPole::Cele:
    case DruhPole::Velke: return QString::number(r.integer(c));
    case DruhPole::Desetinne: return format::currToStr(r.money(c));
    case DruhPole::Datum: return format::dateToStr(r.date(c));
    // The row keeps CR LF line ends and the edit bare LF; PrectiHodnotu makes the opposite change,
    // so a loaded and unchanged memo is written back with the same line ends.
    case DruhPole::Memo: return QString(r.text(c)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    case DruhPole::Zaskrtnuti:
        // Anything but an "A", in either case and with blanks around it, shows as "N", null
        // excepted.
        return r.text(c).trimmed().toUpper() == QLatin1String("A") ? QStringLiteral("A") : QStringLiteral("N");
    default: return r.text(c);
    }
}

HodnotaPole PrectiHodnotu(const PoleNastaveni& p, const QString& text, const QString& nazev)
{
    // Used in the messages only, cut to 40 characters so that a long pasted text does not fill
    // them; the conversions read the full text.
    const QString hodnota = text.trimmed().left(40);
    // Both members start empty: an empty hodnota with an empty chyba means the column is to become
    // null, not that reading failed.
    HodnotaPole h;
    // an emptied number or date is no value
    if (text.trimmed().isEmpty() && p.druh != DruhPole::Memo && p.druh != DruhPole::Text) return h;
    switch (p.druh) {
    case DruhPole::Male:
    case DruhPole::Cele:
    case DruhPole::Velke: {
        qlonglong n = 0;
        bool mimo = false;
        if (celeCisloPole(text, p.druh, n, mimo)) h.hodnota = n;
        else if (mimo) h.chyba = QStringLiteral("Číslo %1 v poli „%2“ je mimo povolený rozsah !").arg(hodnota, nazev);
        else h.chyba = QStringLiteral("„%1“ v poli „%2“ není celé číslo !").arg(hodnota, nazev);
        break;
    }
    case DruhPole::Desetinne:
        if (const auto c = Currency::parse(text.trimmed())) h.hodnota = QVariant::fromValue(*c);
        else h.chyba = QStringLiteral("„%1“ v poli „%2“ není číslo !").arg(hodnota, nazev);
        break;
    case DruhPole::Datum:
        if (const auto d = format::strToDate(text.trimmed())) h.hodnota = *d;
        else h.chyba = QStringLiteral("„%1“ v poli „%2“ není platné datum !").arg(hodnota, nazev);
        break;
    // Expects bare LF in the typed text; a CR already there would be doubled.
    case DruhPole::Memo: h.hodnota = QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")); break;
    case DruhPole::Zaskrtnuti: h.hodnota = text == QLatin1String("A") ? QStringLiteral("A") : QStringLiteral("N"); break;
    default:
        // a text the filing it feeds takes shorter than its column holds
        if (p.delka > 0 && text.trimmed().size() > p.delka)
            h.chyba = QStringLiteral("Text v poli „%1“ smí mít nejvýše %2 %3 !")
                          .arg(nazev)
                          .arg(p.delka)
                          .arg(p.delka >= 2 && p.delka <= 4 ? QStringLiteral("znaky") : QStringLiteral("znaků"));
        else h.hodnota = text;
        break;
    }
    return h;
}

QString ZapisHodnotu(ParamRow& radek, const PoleNastaveni& p, const QVariant& hodnota, const QString& nazev)
{
    const QString sloupec = QString::fromLatin1(p.sloupec);
    // Kept before the write, because a cut is found only afterwards and the old value must then go
    // back.
    const QVariant puvodni = radek.value(sloupec);
    radek.set(sloupec, hodnota);
    // Reading the column back shows whether the text was cut. Numbers, dates and null are not
    // compared.
    if (hodnota.typeId() != QMetaType::QString || radek.text(sloupec) == hodnota.toString()) return {};
    // Built before the old value returns: the length of the cut text is the column's limit. Twelve
    // characters that read back as eight give 8 in the message.
    const QString chyba = QStringLiteral("Text v poli „%1“ je delší než %2 znaků !").arg(nazev).arg(radek.text(sloupec).size());
    radek.set(sloupec, puvodni);
    return chyba;
}

QString NazevPole(const PoleNastaveni& p)
{
    QString s = QString::fromUtf8(p.popis);
    // "Sklad (číslo)" gives "Sklad". A caption that begins with the bracket hint is kept whole,
    // since nothing would be left of it.
    const int z = s.indexOf(QLatin1String(" ("));
    return z > 0 ? s.left(z) : s.trimmed();
}
