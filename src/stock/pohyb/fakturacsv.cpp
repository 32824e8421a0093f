/*
 * Brings the texts of a supplier's invoice to amounts and document numbers. Both amount readers
 * change the text to a decimal comma, drop blanks and pass it to one shared check, so an
 * unreadable or empty text gives nothing instead of zero.
 */
#include "stock/pohyb/fakturacsv.h"
#include "platform/memtable/memtable.h"
#include "shared/text/filtryklaves.h"
#include "shared/text/systemove.h"

namespace stock::pohyb {

namespace {

QString bezMezer(QString t)
{
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));   // a spreadsheet's non-breaking space between thousands
    t.remove(QChar(0x202F));
    t.remove(QLatin1Char('\t'));
    return t;
}

std::optional<Currency> castka(const QString& t)
{
    if (t.isEmpty() || !ChybaCisla(t, MemFieldType::Currency).isEmpty()) return std::nullopt;
    return Currency::parse(t);
}

} // namespace

std::optional<Currency> CenaZFakturyCSV(const QString& text)
{
    QString t = text;
    const qsizetype carka = t.indexOf(QLatin1Char(',')), tecka = t.indexOf(QLatin1Char('.'));
    // "1,234.50" has the comma first, so the commas go and 1234.50 is left. With one kind of
    // separator nothing is removed: "1,234" reads as 1.234.
    if (carka >= 0 && tecka >= 0) t.remove(carka < tecka ? QLatin1Char(',') : QLatin1Char('.'));
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    t.remove(QStringLiteral("Kč"), Qt::CaseInsensitive);
    return castka(bezMezer(t));
}

std::optional<Currency> MnozZFakturyCSV(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return castka(bezMezer(t));
}

QString CisloRadkuFaktury(const QString& cisloDodavatele)
{
    const QString c = cisloDodavatele.trimmed();
    return c.isEmpty() ? QStringLiteral("###") : c;
}

CislaDokladuFaktury CislaZFaktury(const QString& cisloFaktury, const QString& puvDoklad)
{
    CislaDokladuFaktury c;
    // A blank original number counts as none given.
    c.puvDoklad = puvDoklad.trimmed().isEmpty() ? cisloFaktury.trimmed() : puvDoklad.trimmed();
    c.varSym = VyberCislice(cisloFaktury);
    return c;
}

} // namespace stock::pohyb
