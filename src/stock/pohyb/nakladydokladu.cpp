// The acquisition-cost lines of a stock document.
#include "stock/pohyb/nakladydokladu.h"
#include "documents/sklad/rozpocetnakladu.h"
#include "platform/memtable/memtable.h"

namespace stock::pohyb {

// Selects the same four columns that NaplnRadekNakladu copies, so the chosen row can be handed to
// it as it is. A column added to one has to be added to the other.
QString DotazPolozekNakladu()
{
    return QStringLiteral("SELECT CISLO,POPIS,CENA,TYPDPH FROM S010 WHERE DRUH='8' ORDER BY CISLO");
}

// Works field by field and skips a column missing from either table. The line is only filled, not
// posted: the caller opens the edit and finishes it.
void NaplnRadekNakladu(MemTable& naklady, const MemTable& vybrany)
{
    for (const char* f : {"CISLO", "POPIS", "CENA", "TYPDPH"}) {
        const QString pole = QLatin1String(f);
        if (!naklady.hasField(pole) || !vybrany.hasField(pole)) continue;
        const MemField z = vybrany.FieldByName(pole);
        // A null in the chosen row clears the target, so nothing from an earlier choice stays
        // behind. The price is copied as currency and not through text.
        if (z.isNull()) naklady.FieldByName(pole).Clear();
        else if (pole == QLatin1String("CENA")) naklady.FieldByName(pole).setAsCurrency(z.AsCurrency());
        else naklady.FieldByName(pole).setAsString(z.AsString().trimmed());
    }
}

namespace {

// A VAT class other than "1", "2" or "8", also an empty one, gives the rate 0.
Currency sazbaRozpoctu(const QString& typD, const SazbyRozpoctu& s)
{
    const QString t = typD.trimmed();
    const double d = t == QLatin1String("1") ? s.snizena : t == QLatin1String("2") ? s.zakladni
                     : t == QLatin1String("8") ? s.druhaSnizena : 0.0;
    return Currency::fromDouble(d).rounded(rounding::Hellers);
}

} // namespace

// Works in two passes over the same rows: the first collects the input of the calculation, the
// second writes the results back by position. In between, doklad::RozpocitejNaklady does the
// spreading.
QString RozpocitejNakladyDokladu(MemTable& radky, const MemTable& naklady, const QString& typ, const SazbyRozpoctu& sazby)
{
    if (!radky.isActive()) return QString();
    if (radky.state() != MemTable::State::Browse) {
        try {
            radky.Post();
        } catch (const std::exception&) {
        }
    }
    // An inactive cost table, or one without CENA, counts as zero costs. The calculation still
    // runs, because KC and SAZBADPH have to be written anyway.
    Currency nakladyRadku;
    const int fc = naklady.isActive() ? naklady.fieldIndex(QLatin1String("CENA")) : -1;
    if (fc >= 0)
        for (int i = 0; i < naklady.RecordCount(); ++i) nakladyRadku += naklady.valueAt(i, fc).value<Currency>();

    const bool filtr = radky.filtered();
    const int radek = radky.RecNo();
    radky.DisableControls();
    // Restores the table on every way out, also when an exception passes. The filter comes back
    // before the row, because the remembered number was read with the filter on and counts only
    // the visible rows.
    struct Obnova {
        MemTable& t;
        bool filtr;
        int radek;
        ~Obnova()
        {
            if (filtr) t.setFiltered(true);
            if (radek > 0 && radek <= t.RecordCount()) t.setRecNo(radek);
            t.EnableControls();
        }
    } obnova{radky, filtr, radek};
    if (filtr) radky.setFiltered(false);

    std::vector<doklad::RadekRozpoctu> vstup;
    vstup.reserve(size_t(radky.RecordCount()));
    // The index in `vstup` is the only link between a row and its result, so both passes must see
    // the same rows in the same order.
    for (radky.First(); !radky.Eof(); radky.Next())
        vstup.push_back({radky.CastkaPole(QStringLiteral("MNOZ")), radky.CastkaPole(QStringLiteral("CENA")),
                         radky.TextPole(QStringLiteral("MJ")).trimmed() == QLatin1String("%"),
                         radky.TextPole(QStringLiteral("DRUH")), radky.TextPole(QStringLiteral("TYP1"))});
    const doklad::RozpocetNakladu r = doklad::RozpocitejNaklady(vstup, nakladyRadku);

    const QString podil = typ.trimmed() == QLatin1String("PV") ? QStringLiteral("PORIZNAKC") : QStringLiteral("PORIZNAK");
    size_t i = 0;
    for (radky.First(); !radky.Eof() && i < vstup.size(); radky.Next(), ++i) {
        // The try block is inside the loop so that one refused line does not end the pass.
        try {
            radky.Edit();
            radky.NastavPole(QStringLiteral("KC"), QVariant::fromValue(r.kc[i]));
            // Only goods lines get a share; on other lines the share field is left untouched.
            if (r.zbozi[i]) radky.NastavPole(podil, QVariant::fromValue(r.podil[i]));
            radky.NastavPole(QStringLiteral("SAZBADPH"),
                             QVariant::fromValue(sazbaRozpoctu(radky.TextPole(QStringLiteral("TYPD")), sazby)));
            radky.Post();
        } catch (const std::exception&) {
            // A line its rules refuse keeps what it had; the others go on.
            if (radky.state() != MemTable::State::Browse) radky.Cancel();
        }
    }
    if (r.bezHodnoty && !r.naklady.isZero())
        return QString::fromUtf8("Zboží dokladu nemá hodnotu: pořizovací náklady jsou celé u první položky zboží.");
    return QString();
}

} // namespace stock::pohyb
