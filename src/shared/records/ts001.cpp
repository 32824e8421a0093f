/*
 * Turns the firm's row of stock parameters into the record that is read in memory, and holds the
 * small conversions that go with it. NaplnTS001 copies the columns first and then corrects the
 * copy, so the row itself stays as it was and only the returned flag tells the caller about a
 * value to store. NastavSezonniSlevy must run after it, because loading sets both discounts back
 * to 0. CtiOtevreni and TextOtevreni are the two directions of one short text form.
 */
#include "shared/records/ts001.h"
#include <QDir>

TS001Rec TS001;

PARAM_RECORD(TS001Rec, TS001_SLOUPCE)

void NaplnS001(ParamRow& r)
{
    TS001Rec::defaultRow(r);
}

bool NaplnTS001(const ParamRow& row, TS001Rec& r)
{
    // Must come first: every correction below works on the copied fields and would be overwritten
    // by a later copy.
    copyRow(row, TS001Rec::pole(), r);
    const int rok = firmYear(2007);
    if (!r.Datum0101.isValid()) r.Datum0101 = QDate(rok, 1, 1);
    if (!r.Datum3112.isValid()) r.Datum3112 = QDate(rok, 12, 31);
    r.CestaDok = CestaSJednimOddelovacem(r.CestaDok);
    r.CestaCen = CestaSJednimOddelovacem(r.CestaCen);
    if (r.ZaokPC0.isZero()) r.ZaokPC0 = Currency::fromInt(500);
    bool zapsatZaokPC1 = false;
    if (r.ZaokPC1 <= Currency()) {
        r.ZaokPC1 = Currency::fromInt(10);
        zapsatZaokPC1 = true;
    }
    // Year 2024 and month 3 give 202403, so periods compare in order of time as plain numbers.
    r.Obdobi = int32_t(r.Rok) * 100 + r.Mes;
    r.SlevaLetni = Currency();
    r.SlevaZimni = Currency();
    for (int16_t* f : {&r.TiskProdDL, &r.TiskProdFa, &r.TiskProdHo})
        if (*f < 1 || *f > 99) *f = 1;
    // Taken after the loop above, so it too lies in 1..99.
    r.TiskProdHo1 = r.TiskProdHo;
    if (r.TridSklad < 1 || r.TridSklad > 2) r.TridSklad = 1;
    for (Currency* k : {&r.KoefVOL, &r.KoefVOZ, &r.KoefVON, &r.KoefMOL, &r.KoefMOZ, &r.KoefMON})
        if (k->isZero()) *k = Currency::fromInt(1);
    return zapsatZaokPC1;
}

QString CestaSJednimOddelovacem(QString cesta)
{
    while (cesta.endsWith(QLatin1Char('/')) || cesta.endsWith(QLatin1Char('\\'))) cesta.chop(1);
    return cesta + QDir::separator();
}

void NastavSezonniSlevy(TS001Rec& r, const QDate& dnes)
{
    // 10 March gives 310, which lies in both ranges below, so both discounts are 5 from 1 to 15
    // March. A day outside a range leaves that discount as it was.
    const int den = dnes.month() * 100 + dnes.day();
    if (den >= 201 && den <= 315) r.SlevaLetni = Currency::fromInt(5);
    if (den >= 301 && den <= 1015) r.SlevaZimni = Currency::fromInt(5);
}

QString SeznamTypuCenSDPH(const TS001Rec& r)
{
    QString s = QStringLiteral("8,9");
    const int16_t typy[] = {r.TypPCena1, r.TypPCena2, r.TypPCena3, r.TypPCena4, r.TypPCena5};
    // Counting up while putting each level in front gives falling order: level 2 makes "2,8,9",
    // then level 5 makes "5,2,8,9".
    for (int n = 1; n <= 5; ++n)
        if (typy[n - 1] == 1) s = QString::number(n) + QLatin1Char(',') + s;
    return s;
}

int VelikostPisma(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && v >= 8 && v <= 20 ? v : 10;
}

void CtiOtevreni(const QString& text, bool& otevrit, int& poradi)
{
    otevrit = text.startsWith(QLatin1Char('A'));
    bool ok = false;
    // Two characters at most are read, so orders up to 99 survive a round trip through
    // TextOtevreni.
    poradi = text.mid(1, 2).trimmed().toInt(&ok);
    if (!ok || poradi < 0) poradi = 0;
}

QString TextOtevreni(bool otevrit, int poradi)
{
    QString t = otevrit ? QStringLiteral("A") : QStringLiteral("N");
    if (poradi > 0) t += QString::number(poradi);
    return t;
}
