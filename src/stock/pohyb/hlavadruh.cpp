// The head's date and movement-type rules that need no data.
#include "stock/pohyb/hlavadruh.h"
#include "platform/memtable/memtable.h"
#include <QRegularExpression>
#include "platform/currency.h"
#include "platform/format.h"
#include <cstdint>

namespace stock::pohyb {

namespace {

QString txtHlDruh(const char* t) { return QString::fromUtf8(t); }

QString kratkeDatumDruh(const QDate& d) { return format::formatDate(QStringLiteral("ddddd"), d); }

} // namespace

QDate ZacatekObdobi(int obdobi)
{
    int rok = obdobi / 100;
    int mesic = obdobi % 100;
    if (mesic > 12) {
        rok += 1;
        mesic %= 12;
    }
    // Month 0 counts as January: 202200 gives 1 January 2022.
    if (mesic < 1) mesic = 1;
    // QDate has no year 0, so a period of 0 gives an invalid date; the callers test isValid()
    // before they compare with it.
    return QDate(rok, mesic, 1);
}

QString OtevreneObdobi::text() const
{
    const QString f = QStringLiteral("dd.MM.yyyy");
    return od.toString(f) + QStringLiteral(" – ") + po.toString(f);
}

OtevreneObdobi OtevreneObdobiSkladu(const MezeDatumu& m)
{
    OtevreneObdobi o;
    o.od = ZacatekObdobi(m.obdobi);
    // The later of the two starts wins, and the year's first day also stands in when the period
    // gives no valid date.
    if (m.datum0101.isValid() && (!o.od.isValid() || o.od < m.datum0101)) o.od = m.datum0101;
    // 31.12.2026 gives 31.01.2027, or stays 31.12.2026 in an archive year. Without a year end `po`
    // stays invalid and obsahuje() accepts no day.
    if (m.datum3112.isValid()) o.po = m.archiv ? m.datum3112 : m.datum3112.addMonths(1);
    return o;
}

QString ZpravaMimoObdobi(const QDate& datum, const OtevreneObdobi& o)
{
    return QStringLiteral("Datum dokladu ") + datum.toString(QStringLiteral("dd.MM.yyyy"))
           + txtHlDruh(" není v otevřeném období skladu (") + o.text() + txtHlDruh(") - doklad nelze zapsat !");
}

OpravaDatumu OpravDatumDokladu(const QDate& datum, const MezeDatumu& m)
{
    OpravaDatumu o;
    o.datum = datum;
    if (!datum.isValid()) return o;
    const OtevreneObdobi otevrene = OtevreneObdobiSkladu(m);
    // Must run before the corrections, which would move the date. With the period open from
    // 01.03.2027, 15.12.2026 stays as typed with opraveno false, while 10.02.2027 is of the same
    // year and goes on to be moved to 01.03.2027.
    if (otevrene.od.isValid() && datum < otevrene.od && datum.year() < otevrene.od.year()) {
        o.varovani << txtHlDruh("POZOR ! Datum ") + datum.toString(QStringLiteral("dd.MM.yyyy"))
                          + txtHlDruh(" je v uzavřeném období skladu, otevřené období je ") + otevrene.text()
                          + QStringLiteral(" !");
        return o;
    }
    const QDate zacatek = ZacatekObdobi(m.obdobi);
    // Each rule below tests o.datum as the previous one left it, so the warnings can add up and
    // the last correction decides the date.
    const auto oprav = [&o](const QDate& na, const QString& varovani) {
        o.varovani << varovani;
        o.datum = na;
        o.opraveno = true;
    };
    if (zacatek.isValid() && o.datum < zacatek)
        oprav(zacatek, txtHlDruh("POZOR ! Datum nesmí být starší než ") + kratkeDatumDruh(zacatek) + QStringLiteral(" !"));
    if (m.datum0101.isValid() && o.datum < m.datum0101)
        oprav(m.datum0101, txtHlDruh("POZOR ! Datum nesmí být starší než ") + kratkeDatumDruh(m.datum0101) + QStringLiteral(" !"));
    if (m.datum3112.isValid()) {
        // Sets the date back to the year end, so the test for the later limit no longer fires and
        // only one of these two warnings is given.
        if (m.archiv && o.datum > m.datum3112)
            oprav(m.datum3112, txtHlDruh("POZOR ! Datum pohybu při práci v archivu nesmí být z nového roku !"));
        const QDate mez = m.datum3112.addMonths(1);
        // A date past the limit goes to the year's last day, not to the limit: with the year end
        // 31.12.2026, 31.01.2027 stays and 01.02.2027 becomes 31.12.2026.
        if (o.datum > mez)
            oprav(m.datum3112, txtHlDruh("POZOR ! Datum pohybu nesmí být pozdější než ") + kratkeDatumDruh(mez) + QStringLiteral(" !"));
    }
    return o;
}

QDate SplatnostProdeje(const QDate& datum, int firSplat, int fuhrSplat)
{
    if (!datum.isValid()) return {};
    // Zero means that the partner has no due days: 0 and 14 make 01.03.2027 due on 15.03.2027.
    // When both are zero the sale is due on its own date.
    return datum.addDays(firSplat != 0 ? firSplat : fuhrSplat);
}

QStringList VarovaniDatDPH(const QDate& datum, const QDate& datDph)
{
    QStringList v;
    if (!datum.isValid() || !datDph.isValid()) return v;
    if (datum < datDph)
        v << txtHlDruh("Datum uskutečnění zdanitelného plnění by měl\rbýt přede dnem nebo v den vystavení dokladu !");
    // The distance counts in both directions and exactly 15 days still pass. A document of 01.03.
    // with a VAT date of 20.03. gets both warnings.
    if (std::abs(datum.daysTo(datDph)) > 15)
        v << txtHlDruh("Rozdíl mezi datem vystavení a datem uskutečnění\rzdanitelného plnění je více než 15 dní !");
    return v;
}

QStringList KodyDruhuPohybu(const QString& seznam)
{
    static const QRegularExpression oddelovac(QStringLiteral("[\\s,;]+"));
    QStringList kody;
    for (const QString& cast : seznam.split(oddelovac, Qt::SkipEmptyParts)) {
        if (cast.size() <= 2) {
            kody << cast;
            continue;
        }
        // A longer piece is cut in twos and an odd last character stays alone: "5152, 61" gives
        // 51, 52 and 61, "515" gives 51 and 5.
        for (int i = 0; i < cast.size(); i += 2) kody << cast.mid(i, 2);
    }
    return kody;
}

bool PovolenyDruhPohybu(const QString& seznam, const QString& dp)
{
    // Only a blank list allows everything; a list of bare separators holds no code and so allows
    // none.
    if (seznam.trimmed().isEmpty()) return true;
    return KodyDruhuPohybu(seznam).contains(dp.trimmed());
}

bool ZmenaDruhuPovolena(const QString& puvTyp, const QString& puvDanDokl, const QString& novyTyp,
                        const QString& novyDanDokl)
{
    if (puvTyp.isEmpty() || puvTyp == novyTyp) return true;
    const QString pr = QStringLiteral("PR"), sp = QStringLiteral("SP");
    // From PR the written tax-document kind decides; the new one is not looked at.
    if (puvTyp == pr && (puvDanDokl == QLatin1String("0") || puvDanDokl == QLatin1String("4"))
        && (novyTyp == sp || novyTyp == QLatin1String("SM") || novyTyp == QLatin1String("PV")
            || novyTyp == QLatin1String("NA")))
        return true;
    // Back from SP to PR it is enough that the new tax-document kind is 0 or, in the next line,
    // that the written one was 4. Pairs not named here are refused.
    if (puvTyp == sp && novyTyp == pr && novyDanDokl == QLatin1String("0")) return true;
    if (puvTyp == sp && puvDanDokl == QLatin1String("4") && novyTyp == pr) return true;
    return false;
}

bool TypCenySDPH(const QString& seznamCenSDPH, const QString& typCeny)
{
    if (typCeny.isEmpty()) return false;
    const QStringList s = seznamCenSDPH.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The list's entries are trimmed but `typCeny` is compared as given, with upper and lower case
    // distinct.
    for (const QString& t : s)
        if (t.trimmed() == typCeny) return true;
    return false;
}

QString ChybaTextuPole(const MemField& f, const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty()) return {};
    bool ok = true;
    switch (f.type()) {
    case MemFieldType::Currency: {
        QString c = s;
        // Brings the typed form to the one parsed below: "1 234,50" becomes "1234.50".
        c.replace(QLatin1Char(','), QLatin1Char('.')).remove(QLatin1Char(' '));
        // An amount has at most fourteen digits before the decimal point.
        const int tecka = c.indexOf(QLatin1Char('.'));
        // The minus sign is taken out so that it does not count among the fourteen digits.
        const QString cela = (tecka < 0 ? c : c.left(tecka)).remove(QLatin1Char('-'));
        ok = Currency::parse(c).has_value() && cela.size() <= 14;
        break;
    }
    case MemFieldType::SmallInt: {
        const int v = s.toInt(&ok);
        // toInt() also takes numbers wider than the 16-bit field, such as 40000, so the range is
        // tested separately.
        ok = ok && v >= -32768 && v <= 32767;
        break;
    }
    case MemFieldType::Integer:
        s.toInt(&ok);
        break;
    case MemFieldType::LargeInt:
        s.toLongLong(&ok);
        break;
    case MemFieldType::Date:
    case MemFieldType::DateTime:
        // Only a bare date passes: 31.2.2027 does not exist, and a time after the date is refused
        // for a DateTime field too.
        ok = QDate::fromString(s, QStringLiteral("d.M.yyyy")).isValid();
        if (!ok) return QStringLiteral("Chybné zadání datumu !");
        break;
    default:
        return {};
    }
    if (ok) return {};
    return QLatin1Char('\'') + s.left(40) + QStringLiteral("' není platné číslo !");
}

} // namespace stock::pohyb
