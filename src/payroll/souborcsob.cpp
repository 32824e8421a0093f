// The pension company's import file of the month's contributions.
#include "payroll/souborcsob.h"
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "platform/db/database.h"
#include "documents/pravidladph.h"
#include "shared/records/parametry.h"

namespace souborcsob {

namespace {

// The pension company's own company number and the name of its import.
const char* const IcoPojistovny = "61859265";
const char* const NazevImportu = "CSOBPFS";

// Every amount of the file to hellers, once; the header's total is the sum of
// the rounded amounts of the lines, so the two always agree.
// (rounding mode 2 of a CZK total: hundredths, halves away from zero).
Currency naHalere(Currency c) { return doklad::ZaokrouhliCelek(c, 2, false); }
QString castka(Currency c) { return c.toString(2, QLatin1Char('.')); }

// A value taken into a field: the separator and line ends of the format
// cannot appear inside it.
QString pole(const QString& s)
{
    QString t = s.trimmed();
    for (QChar& c : t)
        if (c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return t;
}

} // namespace

QString KodZamestnavatele()
{
    const QString kod = VratParam(VlastnikInstalace, QLatin1String(KodParametru)).trimmed();
    return kod.isEmpty() ? QString::fromLatin1(VychoziKodZamestnavatele) : kod;
}

QString VychoziNazev(int obdobi) { return QStringLiteral("CSOB_") + QString::number(obdobi) + QStringLiteral(".TXT"); }

QString NavrhovanaCesta(int obdobi)
{
    const QString posledni = VratParam(VlastnikInstalace, QLatin1String(ParametrCesty)).trimmed();
    if (posledni.isEmpty()) return VychoziNazev(obdobi);
    return QFileInfo(posledni).dir().filePath(VychoziNazev(obdobi));
}

Obsah Sestav(db::Transaction& tr, int obdobi, const QString& pojistovna, const Firma& firma, const QString& kodZamestnavatele)
{
    const QString sql = QStringLiteral(
        "select A.CPracov, A.PrispZam,\n"
        "       case B.SrazkaPrisp when 1 then A.Srazka1 when 2 then A.Srazka2 when 3 then A.Srazka3\n"
        "       when 4 then A.Srazka4 when 5 then A.Srazka5 when 6 then A.Srazka6 when 7 then A.Srazka7\n"
        "       when 8 then A.Srazka8 when 9 then A.Srazka9 when 10 then A.Srazka10 else 0 end as SrazkaKc,\n"
        "       B.Prijmeni, B.Jmeno, B.RodCis, B.CSmlouvy\n"
        "  from M030 A join M020 B on B.CPracov = A.CPracov\n"
        " where A.Obdobi = :Obdobi and B.PrispPoj = :Poj\n"
        " order by A.CPracov");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("Poj")).setString(pojistovna.trimmed());
    q.ExecQuery();

    Obsah o;
    QStringList detail;
    for (; !q.Eof(); q.Next()) {
        const QString zbytek = pole(q.FieldByName(QStringLiteral("CSmlouvy")).AsString()) + QLatin1Char(';') +
                               pole(q.FieldByName(QStringLiteral("RodCis")).AsString()) + QLatin1Char(';') +
                               pole(q.FieldByName(QStringLiteral("Prijmeni")).AsString()) + QLatin1Char(';') +
                               pole(q.FieldByName(QStringLiteral("Jmeno")).AsString()) + QLatin1Char(';');
        const std::pair<const char*, Currency> casti[] = {
            {"U;", naHalere(q.FieldByName(QStringLiteral("SrazkaKc")).AsCurrency())},
            {"Z;", naHalere(q.FieldByName(QStringLiteral("PrispZam")).AsCurrency())},
        };
        for (const auto& [druh, kc] : casti) {
            // a zero or a return of a contribution is no payment to report
            if (kc <= Currency()) continue;
            detail << QLatin1String(druh) + zbytek + castka(kc) + QStringLiteral(";;");
            o.celkem += kc;
            ++o.pocetRadku;
        }
    }
    const QStringList hlava = {
        QStringLiteral("S"), pole(firma.ico), QString(), pole(firma.nazev), QLatin1String(IcoPojistovny),
        QLatin1String(NazevImportu), castka(o.celkem), pole(kodZamestnavatele), pole(firma.ico), QString(),
        QString::number(obdobi), QStringLiteral("1"), QString::number(o.pocetRadku),
    };
    o.radky << hlava.join(QLatin1Char(';'));
    o.radky << detail;
    return o;
}

QString Zapis(const QString& cesta, const Obsah& obsah)
{
    QByteArray data;
    for (const QString& r : obsah.radky) data += codepage::encode(r, codepage::CP1250) + "\r\n";
    // written beside the target and renamed over it only when whole
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly))
        return QStringLiteral("Soubor ") + cesta + QStringLiteral(" nelze zapsat: ") + f.errorString();
    if (f.write(data) != data.size()) {
        const QString chyba = f.errorString();
        f.cancelWriting();
        return QStringLiteral("Soubor ") + cesta + QStringLiteral(" nelze zapsat: ") + chyba;
    }
    if (!f.commit()) return QStringLiteral("Soubor ") + cesta + QStringLiteral(" nelze zapsat: ") + f.errorString();
    return QString();
}

} // namespace souborcsob
