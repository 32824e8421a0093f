/*
 * Carries data both ways between a stock receipt's head row and a received invoice, and holds the
 * hook through which that invoice is made. CtiHlavuPrijemky copies the current S091 row into a
 * plain struct, and ZapisFakturuDoPrijemky puts the finished invoice's figures back into the row.
 * Both look for a field before they use it, and neither touches a closed or empty table. The hook
 * starts out empty, so it must be filled before it is called.
 */
#include "stock/pohyb/fakturaprijemky.h"
#include "platform/memtable/memtable.h"

namespace stock::pohyb {

namespace {

QString textPrijemky(const MemTable& t, const char* p)
{
    return t.hasField(QLatin1String(p)) ? t.TextPole(QLatin1String(p)).trimmed() : QString();
}
QDate datumPrijemky(const MemTable& t, const char* p)
{
    return t.hasField(QLatin1String(p)) ? t.FieldByName(QLatin1String(p)).AsDate() : QDate();
}
Currency castkaPrijemky(const MemTable& t, const char* p)
{
    return t.hasField(QLatin1String(p)) ? t.CastkaPole(QLatin1String(p)) : Currency();
}

} // namespace

HlavaPrijemkyFP CtiHlavuPrijemky(const MemTable& s091)
{
    HlavaPrijemkyFP h;
    if (!s091.isActive() || s091.IsEmpty()) return h;
    h.datum = datumPrijemky(s091, "DATUM");
    h.nazevDO = textPrijemky(s091, "NAZEVDO");
    h.puvDoklad = textPrijemky(s091, "PUVDOKLAD");
    // A null VARSYM leaves the optional empty, so a reader can tell it from a stored 0.
    if (s091.hasField(QStringLiteral("VARSYM")) && !s091.FieldByName(QStringLiteral("VARSYM")).isNull())
        h.varSym = s091.FieldByName(QStringLiteral("VARSYM")).AsInt64();
    h.datDPH = datumPrijemky(s091, "DATDPH");
    h.mena = textPrijemky(s091, "MENA");
    h.polCelk = castkaPrijemky(s091, "POLCELK");
    h.cisPol1 = textPrijemky(s091, "CISPOL1");
    h.datSplat = datumPrijemky(s091, "DATSPLAT");
    h.datSplat2 = datumPrijemky(s091, "DATSPLAT2");
    h.skonProc = castkaPrijemky(s091, "SKONPROC");
    h.faktCelk = castkaPrijemky(s091, "FAKTCELK");
    return h;
}

void ZapisFakturuDoPrijemky(MemTable& s091, const FakturaPrijemky& f)
{
    if (!s091.isActive() || s091.IsEmpty()) return;
    // Only a row found in browse is opened and posted here; one the caller is already editing
    // stays open for the caller to post.
    const bool ulozit = s091.state() == MemTable::State::Browse;
    if (ulozit) s091.Edit();
    auto nastav = [&](const char* p, const QVariant& v) {
        if (!s091.hasField(QLatin1String(p))) return;
        if (!v.isValid()) s091.FieldByName(QLatin1String(p)).Clear();
        else s091.FieldByName(QLatin1String(p)).setValue(v);
    };
    // The supplier's own number as it wrote it, letters included; none leaves the one typed.
    if (!f.puvDoklad.trimmed().isEmpty()) nastav("PUVDOKLAD", f.puvDoklad.trimmed());
    bool ok = false;
    nastav("FAKTURA", QVariant::fromValue<qlonglong>(f.faktura));
    nastav("DODLIST", f.varSym);
    // The whole text must be a number: "20240015" is stored as 20240015, while "FV12" or an empty
    // text clears VARSYM. DODLIST takes the text either way.
    const qlonglong vs = f.varSym.trimmed().toLongLong(&ok);
    nastav("VARSYM", ok ? QVariant::fromValue<qlonglong>(vs) : QVariant());
    if (s091.hasField(QStringLiteral("KC_H021"))) s091.FieldByName(QStringLiteral("KC_H021")).setAsCurrency(f.kcBD);
    if (ulozit) s091.Post();
}

StartFakturyPrijemky& ZapisFakturyPrijemky()
{
    // Built on the first call, so a module may register at any point of the start-up.
    static StartFakturyPrijemky start;
    return start;
}

} // namespace stock::pohyb
