// The receivables export in the CKM layout.
#include "accounting/faktury/ckmfv.h"
#include "accounting/faktury/zasilkyfv.h"
#include "documents/pravidladph.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "shared/text/texts.h"

namespace fv {

namespace {

QString Datum6(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyMMdd")) : QStringLiteral("000000");
}

QString Nuly(int64_t n, int sirka)
{
    return QStringLiteral("%1").arg(n, sirka, 10, QLatin1Char('0'));
}

// A record: its type and body, padded with blanks to the line's length.
QString Radek(const QString& typ, const QString& telo)
{
    return (typ + telo).leftJustified(kDelkaRadkuCKM, QLatin1Char(' '), true);
}

// The two-letter code of the customer's country: the invoice's own code, else
// the address book's, else the invoice's country name; none for a country the
// layout cannot name.
std::optional<QString> ZemeCKM(const QString& kod, const QString& kodAdresy, const QString& zeme)
{
    for (const QString& k : {kod.trimmed().toUpper(), kodAdresy.trimmed().toUpper()}) {
        if (k.isEmpty()) continue;
        if (k.size() == 2 && k.at(0).isLetter() && k.at(1).isLetter() && k.at(0).unicode() < 128 && k.at(1).unicode() < 128) return k;
        return std::nullopt;
    }
    return KodZeme(zeme);
}

} // namespace

std::optional<int64_t> OtevrenaCastkaCKM(const QString& mena, Currency faktCelk, Currency kcZapl, Currency cmZapl)
{
    QString m = mena.trimmed().toUpper();
    if (m == QLatin1String("KC") || m == QStringLiteral("KČ")) m = QStringLiteral("CZK");
    const Currency otevreno = faktCelk - (m == QLatin1String("CZK") ? kcZapl : cmZapl);
    // hundredths, halves away from zero
    const std::optional<Currency> setiny = doklad::CastkaVKc(otevreno, Currency::fromInt(100), Currency::fromInt(1), 0);
    if (!setiny) return std::nullopt;
    return setiny->raw() / Currency::Scale;
}

VysledekCKM ExportPohledavekCKM(db::Transaction& tr, const ZadaniCKM& z)
{
    VysledekCKM v;
    const QString smlouva = z.smlouva.trimmed();
    if (smlouva.size() > kDelkaSmlouvyCKM || smlouva.contains(QLatin1Char('\r')) || smlouva.contains(QLatin1Char('\n'))) {
        v.chyba = QStringLiteral("Číslo zástavní smlouvy může mít nejvýše %1 znaků na jednom řádku !").arg(kDelkaSmlouvyCKM);
        return v;
    }
    const QString dnes = Datum6(z.dnes);
    QStringList radky{Radek(QStringLiteral("HO"), QString(9, QLatin1Char(' ')) + dnes + smlouva)};
    db::Query q(tr, QStringLiteral("select distinct A.Faktura, A.DatVyst, A.DatSplat, A.Nazev, A.Nazev1, A.ICO, A.FaktCelk, A.Mena,"
                                   " A.Kurz, A.KcCelC, A.KcZapl, A.CMZapl, A.Zeme, A.KodZeme, B.KodZeme as KodZemeAdr\n"
                                   "  from H023 A left join H031 B on B.Nazev = A.Nazev\n"
                                   " where (A.KcCelC > 0) and (A.KcZapl < A.KcCelC)\n"
                                   "   and (coalesce(B.Vztah,' ') <> 'FIR')\n"
                                   "   and (A.DatSplat > :Datum1)\n"
                                   " order by A.Faktura"));
    q.ParamByName(QStringLiteral("Datum1")).setDate(z.dnes.addDays(-30));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const int64_t f = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        if (!z.oznacene.isEmpty() && !z.oznacene.contains(f)) continue;
        const QString fa = QStringLiteral("Faktura ") + QString::number(f);
        QString mena = q.FieldByName(QStringLiteral("MENA")).AsString().trimmed().toUpper();
        if (mena == QLatin1String("KC") || mena == QStringLiteral("KČ")) mena = QStringLiteral("CZK");
        const std::optional<int64_t> castka =
            OtevrenaCastkaCKM(mena, q.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency(), q.FieldByName(QStringLiteral("KCZAPL")).AsCurrency(),
                              q.FieldByName(QStringLiteral("CMZAPL")).AsCurrency());
        if (!castka || *castka > 999999999999999LL) {
            v.chyba = fa + QStringLiteral(": otevřená částka se do souboru CKM nevejde !");
            return v;
        }
        if (*castka <= 0) continue;
        if (f < 0 || f > 9999999999LL) {
            v.chyba = fa + QStringLiteral(": číslo faktury má víc než 10 číslic, soubor CKM je nepojme !");
            return v;
        }
        const std::optional<QString> zeme = ZemeCKM(q.FieldByName(QStringLiteral("KODZEME")).AsString(),
                                                    q.FieldByName(QStringLiteral("KODZEMEADR")).AsString(),
                                                    q.FieldByName(QStringLiteral("ZEME")).AsString());
        if (!zeme) {
            v.chyba = fa + QStringLiteral(": zemi odběratele „%1“ soubor CKM neumí zapsat !")
                               .arg(q.FieldByName(QStringLiteral("ZEME")).AsString().trimmed());
            return v;
        }
        if (v.pocet >= 99999) {
            v.chyba = QStringLiteral("Soubor CKM pojme nejvýše 99999 pohledávek !");
            return v;
        }
        QString nazev = q.FieldByName(QStringLiteral("NAZEV1")).AsString().trimmed();
        if (nazev.isEmpty()) nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
        // a line break or a tab inside a name would break the fixed layout
        for (QChar& c : nazev)
            if (c.unicode() < 0x20) c = QLatin1Char(' ');
        const QString ico = q.FieldByName(QStringLiteral("ICO")).AsString().trimmed().left(8);
        ++v.pocet;
        v.soucet += *castka;
        radky << Radek(QStringLiteral("42"), Nuly(v.pocet, 5) + *zeme + ico.rightJustified(8, QLatin1Char(' ')) + QString(12, QLatin1Char(' '))
                                                 + nazev.leftJustified(40, QLatin1Char(' '), true) + QString(10, QLatin1Char(' '))
                                                 + Nuly(f, 10) + QString(20, QLatin1Char(' '))
                                                 + Datum6(q.FieldByName(QStringLiteral("DATSPLAT")).AsDate())
                                                 + Datum6(q.FieldByName(QStringLiteral("DATVYST")).AsDate()) + Nuly(*castka, 15)
                                                 + mena.leftJustified(3, QLatin1Char(' '), true));
    }
    q.Close();
    if (v.pocet == 0) return v;
    if (v.soucet > 999999999999999LL) {
        v.chyba = QStringLiteral("Součet pohledávek se do souboru CKM nevejde !");
        return v;
    }
    radky << Radek(QStringLiteral("TO"), QString(9, QLatin1Char(' ')) + dnes + Nuly(v.pocet, 6) + QStringLiteral("000") + Nuly(v.soucet, 15));
    v.obsah = codepage::encode(OdstranDiakritiku(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")), codepage::CP1250);
    return v;
}

} // namespace fv
