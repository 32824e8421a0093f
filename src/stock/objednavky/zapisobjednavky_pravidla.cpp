// The rules of the order write that need no database: the issue term of an
// internal order, the prices and VAT band of a line, the WMS key.
#include "stock/objednavky/zapisobjednavky.h"
#include "documents/obchod/radekpolozky.h"
#include "documents/pravidladph.h"
#include "platform/programtime.h"

namespace stock::objednavky {

namespace {
HodinyObjednavek& hodiny()
{
    static HodinyObjednavek h;
    return h;
}
} // namespace

void NastavHodinyObjednavek(HodinyObjednavek h) { hodiny() = std::move(h); }

QDateTime TedObjednavky() { return hodiny() ? hodiny()() : programtime::now(); }

TerminVydeje NejdrivejsiTerminVydeje(const QDateTime& ted)
{
    // Minutes from today's midnight, not wrapped at the day's end, so that
    // a time past midnight lands on the next day.
    const int tedMin = ted.time().hour() * 60 + ted.time().minute();
    int cil = tedMin + 30;
    // At least one minute later, then on to a multiple of five.
    do {
        ++cil;
    } while (cil % 5 != 0);
    // The hour 24 itself is no time of day: half an hour and five minutes from now then.
    if (cil == 24 * 60) cil = tedMin + 35;
    TerminVydeje t;
    t.termin = ted.date().addDays(cil / (24 * 60));
    cil %= 24 * 60;
    t.cas = QTime(cil / 60, cil % 60);
    return t;
}

QDate DalsiPracovniDen(const QDate& dnes)
{
    QDate d = dnes.addDays(1);
    while (d.dayOfWeek() > 5) d = d.addDays(1);
    return d;
}

std::optional<CenyObjednavky> CenyRadkuObjednavky(bool sDph, Currency pcena, Currency pcenad, Currency sazba)
{
    const doklad::ZaokrouhleniCeny naTri = doklad::NaDesetinna(3);
    if (sDph) {
        const std::optional<Currency> bez = doklad::CenaBezDane(pcenad, sazba, naTri);
        if (!bez) return std::nullopt;
        return CenyObjednavky{*bez, pcenad};
    }
    const std::optional<Currency> s = doklad::CenaSDani(pcena, sazba, naTri);
    if (!s) return std::nullopt;
    return CenyObjednavky{pcena, *s};
}

int PasmoDphObjednavky(const QString& typDph, const QString& typD)
{
    const QString d = typDph.trimmed();
    if (d == u"000") {
        bool ok = false;
        const int pasmo = typD.trimmed().toInt(&ok);
        return ok ? pasmo : 1;
    }
    if (typD.trimmed() == u"9") return 9;
    if (d == u"410") return 4;
    if (d == u"430") return 5;
    if (d == u"440") return 6;
    if (d == u"530") return 7;
    if (d == u"215") return 1;
    if (d == u"210") return 2;
    return 9;
}

Currency SazbaPasmaObjednavky(int pasmo, Currency dph1, Currency dph2, Currency dph3)
{
    switch (pasmo) {
    case 1: return dph1;
    case 2: return dph2;
    case 8: return dph3;
    default: return {};
    }
}

QString PrefixWms(const QString& info7, int sklad)
{
    if (info7.trimmed() != u"W") return QStringLiteral("N");
    return QStringLiteral("1,2,6,7").contains(QString::number(sklad)) ? QStringLiteral("W") : QStringLiteral("N");
}

QString KlicWms(const QString& prefix, const QDateTime& datRez, const QString& info8)
{
    return prefix + datRez.toString(QStringLiteral("yyyyMMdd_HHmm")) + info8.trimmed();
}

QString ZpravaMnozstviObjednavky(int radek, const QString& cislo, Currency mnoz)
{
    const QString kde = QStringLiteral("Položka %1 (řádek %2)").arg(cislo.trimmed()).arg(radek);
    const QString co = mnoz < Currency() ? QStringLiteral(" má záporné množství !") : QStringLiteral(" nemá zadané množství !");
    return kde + co + QStringLiteral("\rObjednávku nelze zapsat !");
}

bool PrazdnyRadekObjednavky(const MemTable& s242) { return obchod::PrazdnyRadekDokladu(s242); }

} // namespace stock::objednavky
