/*
 * Walks the lines of an order held in memory once, writes the VAT band and rate back to them, and
 * gathers the sums on the way. The same walk may change the carrier on the head, written after the
 * last line. The total of a single line is worked out separately and does not use these sums.
 */
#include "stock/objednavky/souctyobjednavky.h"
#include "documents/pravidladph.h"
#include "shared/records/ts001.h"
#include "stock/objednavky/zapisobjednavky.h"

namespace stock::objednavky {

namespace {

// A missing column counts as zero, so a table without VAHA or OBJEM can still be summed.
Currency castkaS(const MemTable& t, const char* pole)
{
    const QString jmeno = QLatin1String(pole);
    return t.hasField(jmeno) ? t.CastkaPole(jmeno) : Currency();
}

QString textS(const MemTable& t, const char* pole)
{
    const QString jmeno = QLatin1String(pole);
    return t.hasField(jmeno) ? t.TextPole(jmeno).trimmed() : QString();
}

void nastavS(MemTable& t, const char* pole, const QVariant& v)
{
    const QString jmeno = QLatin1String(pole);
    if (t.hasField(jmeno)) t.FieldByName(jmeno).setValue(v);
}

} // namespace

std::optional<Currency> CelkemRadkuObjednavky(bool sDph, Currency mnoz, Currency pcena, Currency pcenad)
{
    return doklad::ZakladRadku(mnoz, sDph ? pcenad : pcena, QString());
}

Currency SouctyObjednavky::hodnota(const QString& typ) const
{
    const QString t = typ.trimmed();
    return t == u"PR" || t == u"PV" ? pcena : cena;
}

SouctyObjednavky PrepoctiRadkyObjednavky(PametObjednavky& p, const PrepocetObjednavky& d)
{
    MemTable& t = p.S242;
    SouctyObjednavky s;
    const QString typDph = d.typDph.trimmed();
    const QString doprava0 = p.S241.IsEmpty() ? QString() : textS(p.S241, "ZPUSDOPR");
    QString doprava = doprava0;
    for (t.First(); !t.Eof(); t.Next()) {
        const int pasmo = PasmoDphObjednavky(typDph, textS(t, "TYPD"));
        // A line already being edited or inserted is not opened again; its pending values are
        // posted together with the band.
        if (t.state() == MemTable::State::Browse) t.Edit();
        if (typDph != u"910") nastavS(t, "SAZBADPH", QVariant::fromValue(SazbaPasmaObjednavky(pasmo, d.dph1, d.dph2, d.dph3)));
        nastavS(t, "TYPD", QString::number(pasmo));
        t.Post();
        const Currency m = castkaS(t, "MNOZ");
        const QString alt = textS(t, "TYPALTPOL");
        // Only the value sums depend on this condition. With ObjPAltPolR = 1, a line of quantity 3
        // and TYPALTPOL "A" adds 3 to mnoz but nothing to cena, pcena or pcenad.
        if (TS001.ObjPAltPolR != 1 || alt.isEmpty() || alt == u"#") {
            bool vse = doklad::PrictiKSouctu(s.cena, doklad::HodnotaMnozstvi(m, castkaS(t, "CENA")));
            // The call stands before "&& vse" so that it runs even after an earlier sum failed; a
            // line failing in several sums still counts once in mimoRozsah.
            vse = doklad::PrictiKSouctu(s.pcena, doklad::HodnotaMnozstvi(m, castkaS(t, "PCENA"))) && vse;
            vse = doklad::PrictiKSouctu(s.pcenad, doklad::HodnotaMnozstvi(m, castkaS(t, "PCENAD"))) && vse;
            if (!vse) ++s.mimoRozsah;
        }
        s.mnoz = s.mnoz + m;
        s.vaha = s.vaha + m * castkaS(t, "VAHA");
        s.objem = s.objem + m * castkaS(t, "OBJEM");
        const QString popis = t.hasField(QStringLiteral("POPIS")) ? t.TextPole(QStringLiteral("POPIS")) : QString();
        // The carrier passes from line to line, so the last switch wins: "PPL" with a DHL line and
        // then a PPL line ends as "PPL", and the head is not touched. Any other carrier stays as
        // it is.
        if (popis.contains(u"DHL") && doprava == u"PPL") doprava = QStringLiteral("DHL");
        else if (popis.contains(u"PPL") && doprava == u"DHL") doprava = QStringLiteral("PPL");
    }
    if (doprava != doprava0 && p.S241.hasField(QStringLiteral("ZPUSDOPR"))) {
        if (p.S241.state() == MemTable::State::Browse) p.S241.Edit();
        nastavS(p.S241, "ZPUSDOPR", doprava);
        p.S241.Post();
    }
    return s;
}

} // namespace stock::objednavky
