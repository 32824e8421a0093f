#include "accounting/pokladny/bufferypokladny.h"
#include "platform/memtable/memtable.h"

namespace pokl {

namespace {

using T = MemFieldType;

const MemFieldSpec kHlava[] = {
    {"KNIHA", T::SmallInt, 0},      {"ZNAK", T::String, 1},        {"DOKLAD", T::LargeInt, 0},
    {"NAZEVKNIHY", T::String, 20},  {"MENA", T::String, 3},        {"ZUSTATEK", T::Currency, 0},
    {"DATUM", T::Date, 0},          {"OBDOBI", T::Integer, 0},     {"DATDPH", T::Date, 0},
    {"OBDOBIDPH", T::Integer, 0},   {"OBDOBIKH", T::Integer, 0},   {"POPIS", T::String, 40},
    {"NAZEVDO", T::String, 40},     {"DIC", T::String, 15},        {"PUVDOKLAD", T::String, 20},
    {"KURZ", T::Currency, 0},       {"CASTKA", T::Currency, 0},    {"CASTKADPH", T::Currency, 0},
    {"VALUTYC", T::Currency, 0},    {"DATUMUC", T::Date, 0},       {"KHRADEK", T::SmallInt, 0},
    {"KHPOMER", T::SmallInt, 0},    {"POZNAMKAFU", T::String, 50}, {"BP", T::String, 1},
    {"EET_STAV", T::String, 1},     {"CU", T::Integer, 0},
};

const MemFieldSpec kRadek[] = {
    {"RADEK", T::SmallInt, 0},  {"CISLO", T::String, 15},   {"POPIS", T::String, 40},  {"TYPDPH", T::String, 3},
    {"SAZBADPH", T::Currency, 0}, {"KCBD", T::Currency, 0}, {"KCDPH", T::Currency, 0}, {"VALUTY", T::Currency, 0},
    {"TYPFAKT", T::String, 2},  {"FAKTURA", T::LargeInt, 0}, {"VARSYM", T::String, 10}, {"STRED", T::String, 4},
    {"ANAL", T::String, 4},     {"VYKON", T::String, 4},    {"ZAKAZKA", T::LargeInt, 0}, {"UCET", T::String, 6},
    {"DP", T::String, 2},       {"KCDPHPD", T::Currency, 0}, {"ZAP", T::String, 1},     {"ROZUCTDP", T::SmallInt, 0},
    {"NOVYRADEK", T::SmallInt, 0}, {"KODPP", T::SmallInt, 0}, {"GUID", T::String, 40},
};

QString txt(const MemTable& t, const char* n) { return t.FieldByName(QLatin1String(n)).AsString(); }
Currency kc(const MemTable& t, const char* n) { return t.FieldByName(QLatin1String(n)).AsCurrency(); }
int cele(const MemTable& t, const char* n) { return t.FieldByName(QLatin1String(n)).AsInteger(); }
QDate dat(const MemTable& t, const char* n) { return t.FieldByName(QLatin1String(n)).AsDate(); }

void nastav(MemTable& t, const char* n, const QString& v)
{
    if (v.isEmpty()) t.FieldByName(QLatin1String(n)).Clear();
    else t.FieldByName(QLatin1String(n)).setAsString(v);
}
void nastav(MemTable& t, const char* n, Currency v) { t.FieldByName(QLatin1String(n)).setAsCurrency(v); }
void nastavCislo(MemTable& t, const char* n, int64_t v) { t.FieldByName(QLatin1String(n)).setAsInteger(v); }
void nastav(MemTable& t, const char* n, const QDate& v)
{
    if (v.isValid()) t.FieldByName(QLatin1String(n)).setAsDate(v);
    else t.FieldByName(QLatin1String(n)).Clear();
}

} // namespace

void DefinujU025(MemTable& u025)
{
    u025.clearFields();
    u025.addFields(kHlava);
    for (const char* n : {"ZUSTATEK", "CASTKA", "CASTKADPH", "VALUTYC"})
        u025.fieldDef(u025.fieldIndex(QLatin1String(n))).displayFormat = QStringLiteral("#,##0.00");
}

void DefinujU026(MemTable& u026)
{
    u026.clearFields();
    u026.addFields(kRadek);
    for (const char* n : {"KCBD", "KCDPH", "VALUTY", "KCDPHPD", "SAZBADPH"})
        u026.fieldDef(u026.fieldIndex(QLatin1String(n))).displayFormat = QStringLiteral("#,##0.00");
    for (const char* n : {"RADEK", "NOVYRADEK", "ROZUCTDP", "GUID", "TYPFAKT"})
        u026.fieldDef(u026.fieldIndex(QLatin1String(n))).readOnly = true;
}

doklad::HlavaPokladny HlavaZBufferu(const MemTable& u)
{
    doklad::HlavaPokladny h;
    if (!u.isActive() || u.IsEmpty()) return h;
    h.kniha = cele(u, "KNIHA");
    const QString z = txt(u, "ZNAK").trimmed().toUpper();
    h.znak = z == QLatin1String("V") ? QLatin1Char('V') : QLatin1Char('P');
    h.doklad = u.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    h.datum = dat(u, "DATUM");
    h.popis = txt(u, "POPIS");
    h.nazevDO = txt(u, "NAZEVDO");
    h.dic = txt(u, "DIC");
    h.castka = kc(u, "CASTKA");
    h.castkaDPH = kc(u, "CASTKADPH");
    h.valutyC = kc(u, "VALUTYC");
    h.mena = txt(u, "MENA");
    h.kurz = u.FieldByName(QStringLiteral("KURZ")).isNull() ? Currency::fromInt(1) : kc(u, "KURZ");
    h.datumUc = dat(u, "DATUMUC");
    h.obdobi = cele(u, "OBDOBI");
    h.datDPH = dat(u, "DATDPH");
    h.obdobiDPH = cele(u, "OBDOBIDPH");
    h.obdobiKH = cele(u, "OBDOBIKH");
    h.puvDoklad = txt(u, "PUVDOKLAD");
    h.khRadek = cele(u, "KHRADEK") == 1;
    h.khPomer = cele(u, "KHPOMER") == 1;
    h.poznamkaFU = txt(u, "POZNAMKAFU");
    h.bp = txt(u, "BP").isEmpty() ? QStringLiteral("N") : txt(u, "BP");
    h.eetStav = txt(u, "EET_STAV");
    h.cu = cele(u, "CU");
    return h;
}

void HlavaDoBufferu(const doklad::HlavaPokladny& h, MemTable& u)
{
    if (!u.isActive()) u.Open();
    if (u.IsEmpty()) u.Append();
    else if (u.state() == MemTable::State::Browse) u.Edit();
    nastavCislo(u, "KNIHA", h.kniha);
    nastav(u, "ZNAK", QString(h.znak));
    if (h.doklad != 0) nastavCislo(u, "DOKLAD", h.doklad);
    else u.FieldByName(QStringLiteral("DOKLAD")).Clear();
    nastav(u, "DATUM", h.datum);
    nastav(u, "POPIS", h.popis);
    nastav(u, "NAZEVDO", h.nazevDO);
    nastav(u, "DIC", h.dic);
    nastav(u, "CASTKA", h.castka);
    nastav(u, "CASTKADPH", h.castkaDPH);
    nastav(u, "VALUTYC", h.valutyC);
    nastav(u, "MENA", h.mena);
    nastav(u, "KURZ", h.kurz);
    nastav(u, "DATUMUC", h.datumUc);
    nastavCislo(u, "OBDOBI", h.obdobi);
    nastav(u, "DATDPH", h.datDPH);
    nastavCislo(u, "OBDOBIDPH", h.obdobiDPH);
    nastavCislo(u, "OBDOBIKH", h.obdobiKH);
    nastav(u, "PUVDOKLAD", h.puvDoklad);
    nastavCislo(u, "KHRADEK", h.khRadek ? 1 : 0);
    nastavCislo(u, "KHPOMER", h.khPomer ? 1 : 0);
    nastav(u, "POZNAMKAFU", h.poznamkaFU);
    nastav(u, "BP", h.bp);
    nastav(u, "EET_STAV", h.eetStav);
    nastavCislo(u, "CU", h.cu);
    u.Post();
}

doklad::RadekPokladny RadekZBufferu(const MemTable& u)
{
    doklad::RadekPokladny r;
    r.radek = cele(u, "RADEK");
    r.cislo = txt(u, "CISLO");
    r.popis = txt(u, "POPIS");
    r.typDPH = txt(u, "TYPDPH");
    r.sazbaDPH = kc(u, "SAZBADPH");
    r.kcbd = kc(u, "KCBD");
    r.kcdph = kc(u, "KCDPH");
    r.valuty = kc(u, "VALUTY");
    r.typFakt = txt(u, "TYPFAKT");
    const MemField fa = u.FieldByName(QStringLiteral("FAKTURA"));
    if (!fa.isNull()) r.faktura = fa.AsInt64();
    r.varSym = txt(u, "VARSYM");
    r.stred = txt(u, "STRED");
    r.anal = txt(u, "ANAL");
    r.vykon = txt(u, "VYKON");
    const MemField za = u.FieldByName(QStringLiteral("ZAKAZKA"));
    if (!za.isNull()) r.zakazka = za.AsInt64();
    r.ucet = txt(u, "UCET");
    r.dp = txt(u, "DP");
    r.kcdphpd = kc(u, "KCDPHPD");
    r.zap = txt(u, "ZAP");
    r.kodPP = cele(u, "KODPP");
    r.guid = txt(u, "GUID");
    r.rozuctDP = cele(u, "ROZUCTDP") == 1;
    r.novyRadek = cele(u, "NOVYRADEK") == 0;
    return r;
}

void RadekDoBufferu(const doklad::RadekPokladny& r, MemTable& u)
{
    nastavCislo(u, "RADEK", r.radek);
    nastav(u, "CISLO", r.cislo);
    nastav(u, "POPIS", r.popis);
    nastav(u, "TYPDPH", r.typDPH);
    nastav(u, "SAZBADPH", r.sazbaDPH);
    nastav(u, "KCBD", r.kcbd);
    nastav(u, "KCDPH", r.kcdph);
    nastav(u, "VALUTY", r.valuty);
    nastav(u, "TYPFAKT", r.typFakt);
    if (r.faktura) nastavCislo(u, "FAKTURA", *r.faktura);
    else u.FieldByName(QStringLiteral("FAKTURA")).Clear();
    nastav(u, "VARSYM", r.varSym);
    nastav(u, "STRED", r.stred);
    nastav(u, "ANAL", r.anal);
    nastav(u, "VYKON", r.vykon);
    if (r.zakazka) nastavCislo(u, "ZAKAZKA", *r.zakazka);
    else u.FieldByName(QStringLiteral("ZAKAZKA")).Clear();
    nastav(u, "UCET", r.ucet);
    nastav(u, "DP", r.dp);
    nastav(u, "KCDPHPD", r.kcdphpd);
    nastav(u, "ZAP", r.zap);
    nastavCislo(u, "KODPP", r.kodPP);
    nastav(u, "GUID", r.guid);
    nastavCislo(u, "ROZUCTDP", r.rozuctDP ? 1 : 0);
    nastavCislo(u, "NOVYRADEK", r.novyRadek ? 0 : 1);
}

std::vector<doklad::RadekPokladny> RadkyZBufferu(MemTable& u)
{
    std::vector<doklad::RadekPokladny> v;
    if (!u.isActive()) return v;
    const int kde = u.RecNo();
    for (int i = 0; i < u.RecordCount(); ++i) {
        u.setRecNo(i + 1);
        v.push_back(RadekZBufferu(u));
    }
    if (kde > 0 && kde <= u.RecordCount()) u.setRecNo(kde);
    return v;
}

void BufferyZModelu(const doklad::TPokladniDoklad& d, MemTable& u025, MemTable& u026)
{
    if (!u025.isActive()) u025.Open();
    if (u025.state() != MemTable::State::Browse) u025.Cancel();
    // The head's own values of the buffer (book name, balance) stay.
    HlavaDoBufferu(d.hlava(), u025);
    if (!u026.isActive()) u026.Open();
    if (u026.state() != MemTable::State::Browse) u026.Cancel();
    u026.DisableControls();
    u026.EmptyTable();
    for (const doklad::RadekPokladny& r : d.radky()) {
        u026.Append();
        RadekDoBufferu(r, u026);
        u026.Post();
    }
    if (!u026.IsEmpty()) u026.First();
    u026.EnableControls();
}

void ModelZBufferu(doklad::TPokladniDoklad& d, MemTable& u025, MemTable& u026)
{
    d.Nacti(HlavaZBufferu(u025), RadkyZBufferu(u026));
}

} // namespace pokl

namespace pokl {

QString DotazPolozekPokladny(bool jednoduche)
{
    return jednoduche
               ? QStringLiteral("SELECT CISLO,POPIS,PCENA,PCENAD,TYPDPH,DP,STRED,ANAL,VYKON FROM S010 WHERE DRUH='6' ORDER BY CISLO")
               : QStringLiteral("SELECT CISLO,POPIS,PCENA,PCENAD,TYPDPH,UCETPOL,STRED,ANAL,VYKON FROM S010 WHERE DRUH='6' ORDER BY CISLO");
}

QString DotazTypuDPHPokladny(QChar znak, bool osvob)
{
    QString s = QStringLiteral("SELECT TYPDPH,POPIS,NAROK,S_1 FROM HC06");
    if (znak == QLatin1Char('V')) {
        s += QStringLiteral(" WHERE (DRUH='S0') OR (DRUH STARTING 'N')");
        if (osvob) s += QStringLiteral(" OR (DRUH STARTING 'X')");
    } else {
        s += QStringLiteral(" WHERE (DRUH='S0') OR (DRUH STARTING 'P')");
    }
    return s;
}

QString DotazTextuPokladny() { return QStringLiteral("select TEXT from UC23 where ZNAK = :ZNAK order by Poradi"); }

QString DotazAnalytikStrediska() { return QStringLiteral("SELECT * FROM HC52 WHERE STRED = :STRED"); }

QString DotazVykonuStrediska()
{
    return QStringLiteral("select A.*, B.Nazev from HC54 A left join HC53 B on B.Vykon = A.Vykon where A.Stred = :STRED");
}

} // namespace pokl
