// The VAT side of a stock document as the window shows it: rates, captions,
// the unit price and the status panels, without widgets.
#include "stock/pohyb/popisdph.h"
#include "documents/pravidladph.h"
#include <exception>
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"
#include "shared/text/texts.h"
#include "stock/forms01.h"
#include "platform/programtime.h"

namespace stock::pohyb {

namespace {

QString txtPd(const char* t) { return QString::fromUtf8(t); }

const Currency kStoPd = Currency::fromInt(100);

bool jeJmeno(const QString& n, std::initializer_list<const char*> jmena)
{
    // The comparison is exact and keeps case, so the caller must pass the name already in upper
    // case, as FormatPoleRadkuDokladu does.
    for (const char* j : jmena)
        if (n == QLatin1String(j)) return true;
    return false;
}

} // namespace

// ---- the rates of the Slovak regime "710"

QString KlicSazby710(bool zakladni, int cisloFirmy)
{
    // Loading and storing both build their keys here, so the two always agree. Firm 1 gets
    // "S021DPH710Z" for the basic rate, firm 3 gets "S021DPH710Z3".
    QString k = zakladni ? QStringLiteral("S021DPH710Z") : QStringLiteral("S021DPH710S");
    if (cisloFirmy >= 2) k += QString::number(cisloFirmy);
    return k;
}

Currency SazbaZTextu(const QString& text, Currency vychozi)
{
    const std::optional<Currency> hodnota = Currency::parse(text);
    // Both ends belong to the range: 0 and 100 are rates, while 100.01, -1 or a text that does not
    // parse gives `vychozi`.
    if (!hodnota || *hodnota < Currency() || *hodnota > kStoPd) return vychozi;
    return *hodnota;
}

SazbyRezimu710 NactiSazbyRezimu710()
{
    SazbyRezimu710 s;
    try {
        // The value already in `s` is passed as the fallback, so a missing or unusable text keeps
        // the default. If the second read throws, the basic rate read before it stays and the
        // reduced one keeps its default.
        s.zakladni = SazbaZTextu(VratParam(VlastnikInstalace, KlicSazby710(true, TH002.CisloFirmy)), s.zakladni);
        s.snizena = SazbaZTextu(VratParam(VlastnikInstalace, KlicSazby710(false, TH002.CisloFirmy)), s.snizena);
    } catch (const std::exception&) {
        // Without the system database the rates are the usual ones.
    }
    return s;
}

void UlozSazbyRezimu710(const SazbyRezimu710& s)
{
    // No range is checked here; that happens on reading, in SazbaZTextu. Unlike the loading, a
    // failed write is not caught: the exception goes to the caller, and after a failure of the
    // first write the second is not tried.
    ZapisParam(VlastnikInstalace, KlicSazby710(true, TH002.CisloFirmy), format::currToStr(s.zakladni));
    ZapisParam(VlastnikInstalace, KlicSazby710(false, TH002.CisloFirmy), format::currToStr(s.snizena));
}

// ---- the rates of a document

QDate DatumSazebDPH(const QDate& datDPH, const QDate& datum, int obdobi)
{
    if (datDPH.isValid()) return datDPH;
    if (datum.isValid()) return datum;
    // The period 202403 splits into 2024 and 3 and gives 1 March 2024. A month outside 1 to 12, as
    // in 202413 or 0, makes an invalid date, and today is taken.
    const QDate d(obdobi / 100, obdobi % 100, 1);
    return d.isValid() && obdobi > 0 ? d : programtime::today();
}

std::optional<SazbyDPH> SazbyDokladuDPH(const QString& typDPH, const QDate& datum, const SazbyRezimu710& s710)
{
    const QString typ = typDPH.trimmed();
    // SazbyDPH is filled by position, reduced rate first, so `snizena` must come before
    // `zakladni`; this regime has no second reduced rate.
    if (typ == QLatin1String("710")) return SazbyDPH{s710.snizena.toDouble(), s710.zakladni.toDouble(), 0};
    // The codes compare as text, so an empty regime also counts as domestic. The numbers cross
    // over here: VratSazbuDPH2 fills dph1 and VratSazbuDPH1 fills dph2.
    if (typ.compare(QLatin1String("700")) < 0)
        return SazbyDPH{VratSazbuDPH2(datum), VratSazbuDPH1(datum), VratSazbuDPH3(datum)};
    return std::nullopt;
}

QString TextZakladniSazby(double dph2)
{
    return txtPd("Základní sazba ") + format::formatN(Currency::fromDouble(dph2), 2, 0) + QStringLiteral("%");
}

QString TextSnizeneSazby(double dph1)
{
    return txtPd("Snížená sazba  ") + format::formatN(Currency::fromDouble(dph1), 2, 0) + QStringLiteral("%");
}

// ---- the regime caption

QString PopisRezimuDPH(const VstupPopisuRezimu& v)
{
    // A present but empty `prijemce` still wins and gives an empty caption; only an absent one
    // lets the regime decide.
    if (v.prijemce) return *v.prijemce;
    const QString typ = v.typDPH.trimmed();
    if (typ == QLatin1String("410")) return txtPd("Dodání zboží do EU");
    if (typ == QLatin1String("415")) return txtPd("Dodání služeb s místem plnění v JČS");
    if (typ == QLatin1String("420")) return txtPd("Režim přen.daň.povinnosti §92a");
    if (typ == QLatin1String("440")) return txtPd("Ostatní osvob. plnění ř.26");
    if (typ == QLatin1String("430")) return txtPd("Vývoz zboží mimo EU");
    // This is a text comparison too: "901" gets the OSS caption, while "900" itself falls through
    // to the price caption below.
    if (typ.compare(QLatin1String("900")) > 0)
        return txtPd("Režim OSS: ") + typ + QStringLiteral(" - ") + v.kodZeme.trimmed() + QStringLiteral(" - ")
               + format::floatToStr(v.dph2) + QStringLiteral("%");
    QString zaklad;
    if (typ == QLatin1String("710")) zaklad = txtPd("Slovenské DIČ");
    else if (v.cenikNabidky) zaklad = v.dealer.trimmed() == QLatin1String("V") ? txtPd("Prod.ceny VO") : txtPd("Prod.ceny MO");
    else zaklad = txtPd("Prodejní ceny");
    return zaklad + (v.cenySDPH ? txtPd(" včetně DPH") : txtPd(" bez DPH"));
}

// ---- the unit price in the status line

Currency CenaMJ(const VstupCenyMJ& v)
{
    // The price without or with VAT by the price rules, rounded once by the firm's price steps.
    const doklad::ZaokrouhleniCeny z = doklad::PoStupnichCen({v.zaokPC0, v.zaokPC1, v.zaokPC2});
    if (v.zobrCenaMJ == 1) {
        // The price is already in the wanted basis, so a zero rate is passed: no tax is taken out,
        // but the price goes through the same rounding as a converted one. With `cenySDPH` and a
        // rate of 21, a price of 121 becomes 100 before rounding.
        if (!v.cenySDPH) return doklad::CenaBezDane(v.pcena, Currency(), z).value_or(v.pcena);
        // A rate of -100 % leaves nothing to take the VAT out of: the price stays.
        return doklad::CenaBezDane(v.pcena, v.sazbaDPH, z).value_or(v.pcena);
    }
    if (v.zobrCenaMJ == 2) {
        if (v.cenySDPH) return doklad::CenaSDani(v.pcena, Currency(), z).value_or(v.pcena);
        return doklad::CenaSDani(v.pcena, v.sazbaDPH, z).value_or(v.pcena);
    }
    // Modes above 2 round the customer price by the same thresholds; mode 0 returns it untouched.
    return v.zobrCenaMJ > 0 ? ZaokrouhliCenu(v.dcena, v.zaokPC0, v.zaokPC1, v.zaokPC2) : v.dcena;
}

QString TextCenyMJ(Currency cena)
{
    return QStringLiteral(" Cena/MJ: ") + format::formatN(cena, 9, 2);
}

// ---- a status panel as drawn

KresbaPanelu KresbaStavovehoPanelu(int panel, const QString& text)
{
    KresbaPanelu k;
    // Only the first colon splits the text; any later one stays in the value.
    const int dvojtecka = text.indexOf(QLatin1Char(':'));
    if (dvojtecka >= 0) {
        k.popis = text.left(dvojtecka + 1);
        k.hodnota = text.mid(dvojtecka + 1);
    } else {
        if (panel == 3 && !text.isEmpty()) k.popis = QStringLiteral("Cena/MJ:");
        k.hodnota = text;
    }
    const bool celkem = k.popis.trimmed().startsWith(QLatin1String("Celk"));
    k.barvaPopisu = celkem ? QColor(Qt::black) : QColor(Qt::blue);
    k.barvaHodnoty = celkem ? QColor(0x00, 0x00, 0x80) : QColor(Qt::red);
    k.barvaZbytku = k.barvaHodnoty;
    const int n = int(k.popis.size());
    // The start of the value is estimated from the number of characters in the label, not
    // measured: "Celkem:" has 7 and gives 56, a label of 9 gives 54.
    k.xHodnoty = k.popis.isEmpty() ? 0 : n < 9 ? n * 7 + 7 : n * 6;
    const int lomitko = k.hodnota.indexOf(QLatin1Char('/'));
    if (panel == 4 && lomitko >= 0) {
        // The rest must be cut out before `hodnota` is shortened in the next step. For "Celkem:
        // 100/ 121" the value " 100/ 121" splits into " 100/" and "121"; with xHodnoty 56 and five
        // characters of 8, the rest starts at 96. It keeps the colour chosen above, while the part
        // before it turns red.
        k.zbytek = k.hodnota.mid(lomitko + 2);
        k.hodnota = k.hodnota.left(lomitko + 1);
        k.barvaHodnoty = QColor(Qt::red);
        k.xZbytku = k.xHodnoty + int(k.hodnota.size()) * 8;
    }
    return k;
}

// ---- field formats

FormatPoleRadku FormatPoleRadkuDokladu(const QString& jmeno, MemFieldType typ, const FormatyRadku& f)
{
    if (typ != MemFieldType::Currency && typ != MemFieldType::Float) return {};
    const QString n = jmeno.toUpper();
    if (n == QLatin1String("SAZBADPH")) return {QStringLiteral("#0."), QStringLiteral("0.")};
    if (n == QLatin1String("MNOZ")) return {f.formatMnoz, VratFormatCisla(true, f.pocDmMnoz)};
    if (n == QLatin1String("CENA")) return {f.formatCena, VratFormatCisla(true, f.pocDmCena)};
    if (jeJmeno(n, {"PCENA", "PCENAD", "DCENA", "MPCENA", "MPCENAD"}))
        return {f.formatPCena, VratFormatCisla(true, f.pocDmPCena)};
    if (jeJmeno(n, {"KURZ", "KURZ1", "KURZ2", "KOEFKURZU", "CENACM", "OBSAH", "KOEFALTMJ", "KOEFMJ", "KOEFMJ2", "MNOZALT",
                    "MNOZVAHA", "MNOZOBJEM"}))
        return {QStringLiteral("#,##0.0000"), QStringLiteral("0.0000")};
    // Numeric fields not named above, such as those added to the table later, show two decimals.
    return {QStringLiteral("#,##0.00"), QStringLiteral("0.00")};
}

void NastavFormatyRadku(MemTable& t)
{
    FormatyRadku f;
    f.pocDmMnoz = TS001.PocDmMnoz;
    f.pocDmCena = TS001.PocDmCena;
    f.pocDmPCena = TS001.PocDmPCena;
    // The stock service prepares the display formats with the parameters;
    // before it has, they follow the same decimals.
    f.formatMnoz = FormS01 && !FormS01->formatMnoz.isEmpty() ? FormS01->formatMnoz : VratFormatCisla(false, f.pocDmMnoz);
    f.formatCena = FormS01 && !FormS01->formatCena.isEmpty() ? FormS01->formatCena : VratFormatCisla(false, f.pocDmCena);
    f.formatPCena =
        FormS01 && !FormS01->formatPCena.isEmpty() ? FormS01->formatPCena : VratFormatCisla(false, f.pocDmPCena);
    for (int i = 0; i < t.fieldCount(); ++i) {
        // The definition is held by reference, so the formats set below go straight into the
        // table's field.
        MemFieldDef& d = t.fieldDef(i);
        const FormatPoleRadku p = FormatPoleRadkuDokladu(d.name, d.type, f);
        if (!p.zobrazeni.isEmpty()) d.displayFormat = p.zobrazeni;
        if (!p.editace.isEmpty()) d.editFormat = p.editace;
    }
}

} // namespace stock::pohyb
