/*
 * Turns the text of one cell into a value ready to store, or into a message that refuses it.
 * ZkontrolujVstup picks the check by the field's type. A number is first matched as text, then
 * normalised, then tested for size and decimals, and converted last, so the conversions meet only
 * text of a known shape. ZkontrolujCastku sends an amount down the same path through a field
 * definition it makes up.
 */
#include "documents/obchod/vstupradku.h"
#include <QDate>
#include <QRegularExpression>
#include "shared/text/dates.h"

namespace obchod {

namespace {

VstupBunky chyba(const QString& text) { return {QVariant(), text}; }

// A plain decimal: "-1 234,5", "0.25"; the separator once at most.
bool jeDesetinne(const QString& t, bool desetinne)
{
    // Spaces are accepted only before full groups of three: "1 234" and "1234" match, "1 23" does
    // not.
    static const QRegularExpression re(QStringLiteral("^-?(\\d{1,3}(( \\d{3})+|\\d*))?([.,]\\d*)?$"));
    static const QRegularExpression cele(QStringLiteral("^-?\\d{1,3}(( \\d{3})+|\\d*)$"));
    // Both halves of the decimal pattern are optional, so "-" or "," alone would match it; at
    // least one digit is therefore asked for separately.
    bool cislice = false;
    for (const QChar c : t) cislice = cislice || c.isDigit();
    return cislice && (desetinne ? re : cele).match(t).hasMatch();
}

VstupBunky cislo(const MemFieldDef& def, const QString& nazev, const QString& text)
{
    QString t = text.trimmed();
    t.replace(QChar(0x00A0), QLatin1Char(' '));   // thousands as a formatted number shows them
    // An empty cell means zero, but as a plain int whatever the field's type; ZkontrolujCastku
    // relies on knowing this.
    if (t.isEmpty()) return {QVariant(0), {}};
    const bool desetinne = def.type == MemFieldType::Currency || def.type == MemFieldType::Float;
    if (!jeDesetinne(t, desetinne))
        return chyba(QStringLiteral("Hodnota \"%1\" ve sloupci %2 není platné číslo !").arg(t.left(40), nazev));
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // After these steps "5," has become "5", ",5" has become "0.5" and "-,5" has become "-0.5".
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    if (t.startsWith(QLatin1Char('.'))) t.prepend(QLatin1Char('0'));
    if (t.startsWith(QLatin1String("-."))) t.insert(1, QLatin1Char('0'));
    // Digits are counted in the text, so leading zeros count too. Nine digits at most also fit an
    // int, which the SmallInt case needs, because toInt gives 0 on overflow and would pass the
    // range test.
    const QString cela = t.section(QLatin1Char('.'), 0, 0).remove(QLatin1Char('-'));
    const QString zlomek = t.section(QLatin1Char('.'), 1);
    if (cela.size() > 9 || t.toDouble() >= MaxCisloRadku || t.toDouble() <= -MaxCisloRadku)
        return chyba(QStringLiteral("Hodnota ve sloupci %1 je příliš velká !").arg(nazev));
    if (zlomek.size() > 4)
        return chyba(QStringLiteral("Hodnota ve sloupci %1 má víc než 4 desetinná místa !").arg(nazev));
    switch (def.type) {
    case MemFieldType::Currency: {
        const auto c = Currency::parse(t);
        if (!c) return chyba(QStringLiteral("Hodnota \"%1\" ve sloupci %2 není platné číslo !").arg(text.trimmed(), nazev));
        return {QVariant::fromValue(*c), {}};
    }
    case MemFieldType::Float: return {QVariant(t.toDouble()), {}};
    case MemFieldType::SmallInt:
        if (t.toInt() > 32767 || t.toInt() < -32768)
            return chyba(QStringLiteral("Hodnota ve sloupci %1 je příliš velká !").arg(nazev));
        return {QVariant(t.toInt()), {}};
    default: return {QVariant(t.toLongLong()), {}};
    }
}

VstupBunky datum(const QString& nazev, const QString& text)
{
    const QString t = text.trimmed();
    // An empty date is accepted and stored as an invalid QDate, not refused.
    if (t.isEmpty()) return {QVariant(QDate()), {}};
    const QDate d = QDate::fromString(DoplnDatum(t), QStringLiteral("d.M.yyyy"));
    if (!d.isValid())
        return chyba(QStringLiteral("Hodnota \"%1\" ve sloupci %2 není platné datum !").arg(t.left(40), nazev));
    return {QVariant(d), {}};
}

} // namespace

VstupBunky ZkontrolujVstup(const MemFieldDef& def, const QString& nazev, const QString& text)
{
    switch (def.type) {
    case MemFieldType::SmallInt:
    case MemFieldType::Integer:
    case MemFieldType::LargeInt:
    case MemFieldType::Float:
    case MemFieldType::Currency: return cislo(def, nazev, text);
    case MemFieldType::Date:
    case MemFieldType::DateTime: return datum(nazev, text);
    case MemFieldType::String:
        // A size of 0 or less sets no limit; the length is counted in UTF-16 units, as QString
        // counts it.
        if (def.size > 0 && text.size() > def.size)
            return chyba(QStringLiteral("Text ve sloupci %1 je delší než %2 znaků !").arg(nazev).arg(def.size));
        return {QVariant(text), {}};
    default: return {QVariant(text), {}};
    }
}

std::optional<Currency> ZkontrolujCastku(const QString& sloupec, const QString& nazev, const QString& text, QString& chyba)
{
    MemFieldDef def;
    def.name = sloupec;
    def.type = MemFieldType::Currency;
    const VstupBunky v = ZkontrolujVstup(def, nazev, text);
    if (!v.chyba.isEmpty()) {
        chyba = v.chyba;
        return std::nullopt;
    }
    // Empty text comes back as an int 0, not a Currency, so the type is tested and the zero amount
    // given in its place.
    return v.hodnota.userType() == qMetaTypeId<Currency>() ? v.hodnota.value<Currency>() : Currency();
}

} // namespace obchod
