/*
 * Picks a display and an edit format for a production field from its name and type, and
 * NastavFormatyVyroby writes the pair into a dataset's field definitions.
 */
#include "production/formatyvyroby.h"
#include "shared/records/ts001.h"
#include "shared/text/texts.h"

namespace vyroba {

namespace {

// The edit mask has as many zeros as there are decimals, so 3 gives "0.000"; a negative count is
// taken as zero.
QString editaceCeny(int desetinnych) { return QStringLiteral("0.") + QString(qMax(0, desetinnych), QLatin1Char('0')); }

} // namespace

FormatPole FormatVyroby(const QString& jmeno, MemFieldType typ)
{
    const QString n = jmeno.trimmed().toUpper();
    // Tested before the type, because the check below would turn away a field that is neither
    // Float nor Currency.
    if (n == u"DATZAPIS") return {QStringLiteral("dd.mm.yyyy hh:nn:ss"), {}};
    if (typ != MemFieldType::Float && typ != MemFieldType::Currency) return {};
    if (n == u"MNOZ") return {QStringLiteral("#,##0.000"), QStringLiteral("0.000")};
    if (n == u"CENA" || n == u"CENAKAL") return {VratFormatCisla(false, TS001.PocDmCena), editaceCeny(TS001.PocDmCena)};
    if (n == u"PCENA" || n == u"PCENAD" || n == u"DCENA" || n == u"MPCENA" || n == u"MPCENAD")
        return {VratFormatCisla(false, TS001.PocDmPCena), editaceCeny(TS001.PocDmPCena)};
    if (n == u"VYRKOEF") return {QStringLiteral("#,##0.0000"), QStringLiteral("0.0000")};
    return {QStringLiteral("#,##0.00"), QStringLiteral("0.00")};
}

void NastavFormatyVyroby(MemTable& t)
{
    for (int i = 0; i < t.fieldCount(); ++i) {
        MemFieldDef& d = t.fieldDef(i);
        const FormatPole f = FormatVyroby(d.name, d.type);
        // An empty format leaves the field's own in place, so DATZAPIS gets a new display format
        // but keeps its edit format.
        if (!f.zobrazeni.isEmpty()) d.displayFormat = f.zobrazeni;
        if (!f.editace.isEmpty()) d.editFormat = f.editace;
    }
}

} // namespace vyroba
