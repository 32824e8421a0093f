#include "shared/records/ts001.h"

TS001Rec TS001;

namespace {

QString jednoLomitkoNaKonci(QString s)
{
    while (s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\'))) s.chop(1);
    return s + QLatin1Char('/');
}

} // namespace

PARAM_RECORD(TS001Rec, TS001_SLOUPCE)

void NaplnS001(ParamRow& r)
{
    TS001Rec::defaultRow(r);
}

bool NaplnTS001(const ParamRow& row, TS001Rec& r)
{
    copyRow(row, TS001Rec::pole(), r);
    const int rok = firmYear(2007);
    if (!r.Datum0101.isValid()) r.Datum0101 = QDate(rok, 1, 1);
    if (!r.Datum3112.isValid()) r.Datum3112 = QDate(rok, 12, 31);
    r.CestaDok = jednoLomitkoNaKonci(r.CestaDok);
    r.CestaCen = jednoLomitkoNaKonci(r.CestaCen);
    if (r.ZaokPC0.isZero()) r.ZaokPC0 = Currency::fromInt(500);
    bool zapsatZaokPC1 = false;
    if (r.ZaokPC1 <= Currency()) {
        r.ZaokPC1 = Currency::fromInt(10);
        zapsatZaokPC1 = true;
    }
    r.Obdobi = int32_t(r.Rok) * 100 + r.Mes;
    r.SlevaLetni = Currency();
    r.SlevaZimni = Currency();
    for (int16_t* f : {&r.TiskProdDL, &r.TiskProdFa, &r.TiskProdHo})
        if (*f < 1 || *f > 99) *f = 1;
    r.TiskProdHo1 = r.TiskProdHo;
    if (r.TridSklad < 1 || r.TridSklad > 2) r.TridSklad = 1;
    for (Currency* k : {&r.KoefVOL, &r.KoefVOZ, &r.KoefVON, &r.KoefMOL, &r.KoefMOZ, &r.KoefMON})
        if (k->isZero()) *k = Currency::fromInt(1);
    return zapsatZaokPC1;
}
