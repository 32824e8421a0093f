#include "stock/ceniky/pripravaceniku.h"
#include <QSet>
#include "platform/db/query.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"
#include "shared/text/texts.h"
#include "platform/programtime.h"

namespace stock::ceniky {

namespace {

const MemFieldSpec kCen2[] = {
    {"KOD", MemFieldType::String, 30},        {"TEXT1", MemFieldType::String, 60},     {"TEXT2", MemFieldType::String, 60},
    {"CENA1", MemFieldType::Currency, 0},     {"CENA2", MemFieldType::Currency, 0},    {"MNOZ", MemFieldType::Currency, 0},
    {"CISLO", MemFieldType::String, 15},      {"NAZEV", MemFieldType::String, 15},     {"POPIS", MemFieldType::String, 40},
    {"MJ", MemFieldType::String, 3},          {"ZUST", MemFieldType::Currency, 0},     {"CENA", MemFieldType::Currency, 0},
    {"PCENA", MemFieldType::Currency, 0},     {"PCENAD", MemFieldType::Currency, 0},   {"ACENA", MemFieldType::Currency, 0},
    {"ZAPIS", MemFieldType::String, 1},       {"STITEKEU", MemFieldType::String, 10},  {"CARKOD", MemFieldType::String, 15},
    {"JK", MemFieldType::String, 30},         {"VAHA", MemFieldType::Currency, 0},     {"KOEFMJ", MemFieldType::Currency, 0},
    {"POZNAMKA1", MemFieldType::String, 300}, {"EPREL", MemFieldType::String, 30},
    // the comparison with the period's purchases
    {"DATUMNAK", MemFieldType::Date, 0},      {"CENANAK", MemFieldType::Currency, 0},  {"CENAPRUM", MemFieldType::Currency, 0},
    {"CENAMIN", MemFieldType::Currency, 0},   {"CENAMAX", MemFieldType::Currency, 0},  {"POCETNAK", MemFieldType::Integer, 0},
    {"MNOZCELK", MemFieldType::Currency, 0},  {"POROVCEN", MemFieldType::SmallInt, 0},
};

// The item's columns the match reads; S013's Cena2 is renamed so that it
// does not take the place of the adjusted price.
const char* kSloupcePolozky =
    "A.CISLO, A.NAZEV, A.POPIS, A.MJ, A.CENA, A.PCENA, A.PCENAD, %1, A.PCENA1, A.PCENA2, A.PCENA3, A.PCENA4, "
    "A.PCENA5, A.VAHA, A.KOEFMJ, A.POZNAMKA1, A.INFO8, A.INFOK, D.CENA3, D.CENA2 as DCENA2, "
    "(select coalesce(sum(K.ZUSTSKUT), 0) from S011 K where K.CISLO = A.CISLO) as ZUST ";

QString sloupecCen1(const MemTable& cen1, int k) { return TextSloupceCeniku(cen1, k); }

int delkaSloupce(db::Transaction& tr, const QString& sloupec)
{
    db::Query q(tr, QStringLiteral("select F.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS R join RDB$FIELDS F "
                                   "on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE where R.RDB$RELATION_NAME = 'S010' "
                                   "and R.RDB$FIELD_NAME = :Sloupec"));
    q.ParamByName(QStringLiteral("Sloupec")).setString(sloupec);
    q.ExecQuery();
    const int n = q.Eof() ? 0 : q.field(0).AsInteger();
    return (n < 1 || n > 100) ? 15 : n;
}

// The current value of the target column of the query's row.
Currency aktualniHodnota(db::Query& q, int cil)
{
    auto c = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); };
    switch (cil) {
    case CilCena: return c("CENA");
    case CilPCenaD: return c("PCENAD");
    case CilCena3: return c("CENA3");
    case CilCena2: return c("DCENA2");
    case CilJK: return PrevedNaCastku(q.FieldByName(QStringLiteral("JK")).AsString());
    case CilVaha: return c("VAHA");
    default:
        if (cil >= CilPCena1 && cil <= CilPCena5) return q.FieldByName(QStringLiteral("PCENA%1").arg(cil - CilPCena1 + 1)).AsCurrency();
        return c("PCENA");
    }
}

void kopirujPolozku(db::Query& q, MemTable& cen2)
{
    for (int i = 0; i < q.fieldCount(); ++i) {
        const QString n = q.fieldName(i).toUpper();
        if (cen2.hasField(n) && n != QLatin1String("CENA2")) cen2.FieldByName(n).setValue(q.field(i).AsVariant());
    }
}

Currency cenaZTextu(const QString& t) { return CenaZTextuCeniku(t); }

} // namespace

Currency CenaZTextuCeniku(QString t)
{
    t.remove(QStringLiteral("Kč"), Qt::CaseInsensitive);
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0xA0));
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return Currency::parse(t).value_or(Currency());
}

QString TextSloupceCeniku(const MemTable& cen1, int k)
{
    if (k < 0) return {};
    const QString n = QStringLiteral("A%1").arg(k + 1);
    return cen1.hasField(n) ? cen1.TextPole(n) : QString();
}

QString CilovySloupec(int cil)
{
    static const char* const n[] = {"CENA",   "PCENA",  "PCENAD", "PCENA1", "PCENA2", "PCENA3", "PCENA4", "PCENA5",
                                    "CENA3",  "CENA2",  "INFO8",  "CARKOD", "JK",     "VAHA",   "POPIS",  "INFOK"};
    return (cil >= 0 && cil < 16) ? QLatin1String(n[cil]) : QString();
}

void DefinujCen2(MemTable& cen2)
{
    if (cen2.fieldCount() == 0) {
        cen2.addFields(kCen2);
        for (int i = 0; i < cen2.fieldCount(); ++i)
            if (cen2.fieldDef(i).type == MemFieldType::Currency) cen2.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    }
    if (!cen2.isActive()) cen2.Open();
    cen2.clearFilter();
    cen2.EmptyTable();
}

namespace {

// The statement that seeks a price list's line among the items by the chosen link.
QString dotazHledaniCeniku(const TPripravaCeniku& p, bool jednoPredcisli)
{
    const bool varianty = p.vazba == VazbaVariantyEAN || p.vazba == VazbaVariantyJK;
    QString sql = QStringLiteral("select ") + QLatin1String(kSloupcePolozky).arg(varianty ? QStringLiteral("B.JK, B.CARKOD")
                                                                                         : QStringLiteral("A.JK, A.CARKOD"));
    sql += varianty ? QStringLiteral("from S112 B join S010 A on A.CISLO = B.CISLO ") : QStringLiteral("from S010 A ");
    sql += QStringLiteral("left join S013 D on D.CISLO = A.CISLO and D.CISDOD = :CisDod where ");
    switch (p.vazba) {
    case VazbaCastCisla: sql += QStringLiteral("upper(A.CISLO) containing :Kod and upper(A.CISLO) starting with :Pred"); break;
    case VazbaJK: sql += QStringLiteral("upper(A.JK) = :Kod"); break;
    case VazbaEAN: sql += QStringLiteral("A.CARKOD = :Kod"); break;
    case VazbaVariantyEAN: sql += QStringLiteral("B.CARKOD = :Kod"); break;
    case VazbaVariantyJK: sql += QStringLiteral("B.JK = :Kod"); break;
    default: sql += QStringLiteral("upper(A.CISLO) = :Kod"); break;
    }
    if (jednoPredcisli && p.vazba != VazbaCastCisla) sql += QStringLiteral(" and upper(A.CISLO) starting with :Pred");
    return sql;
}

// The items of the prefixes (and groups) that the prepared lines do not hold, as lines not to be written.
void pridejStarePolozkyCeniku(db::Transaction& tr, const TPripravaCeniku& p, const QString& predcisli, MemTable& cen2,
                              TVysledekPripravy& v)
{
    const QStringList seznam = predcisli.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QString s = QStringLiteral("select ") + QLatin1String(kSloupcePolozky).arg(QStringLiteral("A.JK, A.CARKOD")) +
                QStringLiteral("from S010 A left join S013 D on D.CISLO = A.CISLO and D.CISDOD = :CisDod "
                               "where coalesce(A.KOEFMJ, 0) >= 0 and (");
    QStringList podminky;
    for (int k = 0; k < seznam.size(); ++k)
        podminky << (seznam.size() == 1 ? QStringLiteral("upper(A.CISLO) starting with :P%1").arg(k)
                                        : QStringLiteral("substring(upper(A.CISLO) from 1 for %1) = :P%2")
                                              .arg(seznam.value(0).trimmed().size()).arg(k));
    s += podminky.join(QStringLiteral(" or ")) + QLatin1Char(')');
    const QStringList skupiny = p.stat1.trimmed().toUpper().split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList sp;
    for (int k = 0; k < skupiny.size(); ++k) sp << QStringLiteral(":S%1").arg(k);
    if (!sp.isEmpty()) s += QStringLiteral(" and upper(A.STAT1) in (") + sp.join(QLatin1Char(',')) + QLatin1Char(')');
    s += QStringLiteral(" order by A.CISLO");
    db::Query st(tr, s);
    st.ParamByName(QStringLiteral("CisDod")).setInteger(p.cisDod);
    for (int k = 0; k < seznam.size(); ++k) st.ParamByName(QStringLiteral("P%1").arg(k)).setString(seznam.at(k).trimmed());
    for (int k = 0; k < skupiny.size(); ++k) st.ParamByName(QStringLiteral("S%1").arg(k)).setString(skupiny.at(k).trimmed());
    QSet<QString> drzene;
    for (cen2.First(); !cen2.Eof(); cen2.Next()) drzene.insert(cen2.TextPole(QStringLiteral("CISLO")));
    for (st.ExecQuery(); !st.Eof(); st.Next()) {
        const QString cislo = st.FieldByName(QStringLiteral("CISLO")).AsString();
        if (drzene.contains(cislo)) continue;
        cen2.Append();
        kopirujPolozku(st, cen2);
        cen2.FieldByName(QStringLiteral("KOD")).setAsString(QStringLiteral("0"));
        cen2.FieldByName(QStringLiteral("ACENA")).setAsCurrency(aktualniHodnota(st, p.cil));
        cen2.FieldByName(QStringLiteral("ZAPIS")).setAsString(QStringLiteral("N"));
        cen2.Post();
        ++v.radku;
    }
}

} // namespace

TVysledekPripravy PripravDataCeniku(db::Transaction& tr, MemTable& cen1, const TPripravaCeniku& p, MemTable& cen2,
                                    const std::function<void(int, int)>& prubeh)
{
    TVysledekPripravy v;
    bool ok = false;
    int odRadku = p.odRadku.trimmed().toInt(&ok);
    if (!ok) odRadku = 2;
    if (!p.nacteno || !cen1.isActive()) {
        v.zprava = QStringLiteral("Ceník nebyl načten !");
        return v;
    }
    if (cen1.RecordCount() < odRadku) {
        v.zprava = QStringLiteral("Ceník je prázdný !");
        return v;
    }
    if (p.cisDod == 0) {
        if (p.vazba == VazbaKatalog) v.zprava = QStringLiteral("Aktualizace podle katalogového čísla - vyberte dodavatele !");
        else if (p.cil == CilCena3) v.zprava = QStringLiteral("Aktualizace dodavatelských cen - vyberte dodavatele !");
        else if (p.cil == CilCena2) v.zprava = QStringLiteral("Aktualizace dodavatelských cen 2 - vyberte dodavatele !");
        if (!v.zprava.isEmpty()) return v;
    }
    QString kt = p.koeficient.trimmed();
    kt.replace(QLatin1Char('.'), QLatin1Char(','));
    const Currency jedna = Currency::fromInt(1);
    Currency koef = Currency::parse(kt).value_or(jedna);
    if (kt.isEmpty()) koef = jedna;
    DefinujCen2(cen2);

    const int dk1 = delkaSloupce(tr, p.vazba == VazbaEAN ? QStringLiteral("CARKOD") : p.vazba == VazbaJK ? QStringLiteral("JK")
                                                                                                          : QStringLiteral("CISLO"));
    const QString predcisli = p.predcisli.trimmed().toUpper();
    const bool jednoPredcisli = !predcisli.isEmpty() && !predcisli.contains(QLatin1Char(','));
    db::Query q(tr, dotazHledaniCeniku(p, jednoPredcisli));
    db::Query stav(tr, QStringLiteral("select coalesce(sum(ZUST), 0) from S011 where CISLO = :Cislo"));

    int pocetZnaku = p.pocetZnaku.trimmed().toInt();
    const int celkem = cen1.RecordCount();
    int i = 0;
    for (cen1.First(); !cen1.Eof(); cen1.Next()) {
        ++i;
        if (prubeh && i % 10 == 0) prubeh(i, celkem);
        if (i < odRadku) continue;
        QString kod = sloupecCen1(cen1, p.sloupecKodu);
        if (pocetZnaku > 0) kod = kod.left(pocetZnaku);
        if (kod.trimmed().isEmpty()) continue;
        const QString hodnota = sloupecCen1(cen1, p.sloupecCeny);
        const Currency cena1 = cenaZTextu(hodnota);
        Currency cena2 = cena1;
        if (koef != jedna) cena2 = Zaokrouhli(-3, cena1 * koef);
        if (p.zaokrouhlit) cena2 = ZaokrouhliCenu(cena2, TS001.ZaokPC0, TS001.ZaokPC1, TS001.ZaokPC2);

        cen2.Append();
        cen2.FieldByName(QStringLiteral("KOD")).setAsString(kod.left(dk1));
        cen2.FieldByName(QStringLiteral("TEXT1")).setAsString(sloupecCen1(cen1, p.sloupecText1).left(60));
        cen2.FieldByName(QStringLiteral("TEXT2")).setAsString(sloupecCen1(cen1, p.sloupecText2).left(60));
        cen2.FieldByName(QStringLiteral("CENA1")).setAsCurrency(cena1);
        cen2.FieldByName(QStringLiteral("CENA2")).setAsCurrency(cena2);
        cen2.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("-"));
        cen2.FieldByName(QStringLiteral("ZAPIS")).setAsString(QStringLiteral("N"));

        // The code is sought without its spaces, shown with them.
        q.ParamByName(QStringLiteral("Kod")).setString(QString(kod).remove(QLatin1Char(' ')).left(dk1));
        q.ParamByName(QStringLiteral("CisDod")).setInteger(p.cisDod);
        if (jednoPredcisli || p.vazba == VazbaCastCisla) q.ParamByName(QStringLiteral("Pred")).setString(predcisli);
        q.ExecQuery();
        bool nalezena = false;
        if (!q.Eof()) {
            kopirujPolozku(q, cen2);
            cen2.FieldByName(QStringLiteral("ACENA")).setAsCurrency(aktualniHodnota(q, p.cil));
            cen2.FieldByName(QStringLiteral("ZAPIS")).setAsString(QStringLiteral("A"));
            nalezena = true;
        }
        q.Close();
        if (nalezena && p.podleStavu > 0) {
            stav.ParamByName(QStringLiteral("Cislo")).setString(cen2.TextPole(QStringLiteral("CISLO")));
            stav.ExecQuery();
            const bool nula = stav.field(0).AsCurrency().isZero();
            stav.Close();
            if ((p.podleStavu == 1 && !nula) || (p.podleStavu == 2 && nula))
                cen2.FieldByName(QStringLiteral("ZAPIS")).setAsString(QStringLiteral("N"));
        }
        QString stitek;
        for (int k = 0; k < 3; ++k) stitek += sloupecCen1(cen1, p.sloupceEU[k]).trimmed().left(1);
        stitek += sloupecCen1(cen1, p.sloupceEU[3]).trimmed().left(2);
        cen2.FieldByName(QStringLiteral("STITEKEU")).setAsString(stitek);
        switch (p.cil) {
        case CilCarKod: cen2.FieldByName(QStringLiteral("CARKOD")).setAsString(QString(hodnota).remove(QLatin1Char(' ')).left(15)); break;
        case CilJK: cen2.FieldByName(QStringLiteral("JK")).setAsString(QString(hodnota).remove(QLatin1Char(' ')).left(30)); break;
        case CilVaha: cen2.FieldByName(QStringLiteral("VAHA")).setAsCurrency(cenaZTextu(hodnota)); break;
        case CilPopis: cen2.FieldByName(QStringLiteral("POPIS")).setAsString(hodnota.left(40)); break;
        case CilEprel: cen2.FieldByName(QStringLiteral("EPREL")).setAsString(hodnota.left(30)); break;
        default: break;
        }
        if (!nalezena && cena1.isZero()) {
            cen2.Cancel();
            continue;
        }
        cen2.Post();
        ++v.radku;
        if (nalezena) ++v.nalezeno;
    }

    // The old items of the prefix that the price list no longer names.
    if (!predcisli.isEmpty()) pridejStarePolozkyCeniku(tr, p, predcisli, cen2, v);
    cen2.First();
    return v;
}

NakupyObdobi NakupyPolozky(db::Transaction& tr, const QString& cislo, const QDate& od, const QDate& do_)
{
    NakupyObdobi n;
    db::Query q(tr, QStringLiteral("select B.Datum, B.Cena, B.Mnoz, B.Kc from S022 B"
                                   " where (B.Cislo = :Cislo) and (B.Datum >= :D1) and (B.Datum <= :D2)"
                                   "   and (B.BS = 'N') and (B.TypDp = 'NA')"
                                   " order by B.Datum desc"));
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    q.ParamByName(QStringLiteral("D1")).setDate(od);
    q.ParamByName(QStringLiteral("D2")).setDate(do_);
    Currency kc;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const Currency cena = q.field(1).AsCurrency();
        if (n.pocet == 0) {
            n.datum = q.field(0).AsDate();
            n.posledni = n.minimum = n.maximum = cena;
        } else {
            if (cena < n.minimum) n.minimum = cena;
            if (cena > n.maximum) n.maximum = cena;
        }
        n.mnozstvi += q.field(2).AsCurrency();
        kc += q.field(3).AsCurrency();
        ++n.pocet;
    }
    n.prumer = n.mnozstvi > Currency() && n.pocet > 1 ? Zaokrouhli(-2, kc / n.mnozstvi) : n.posledni;
    return n;
}

int DobraCena(Currency cena2, const NakupyObdobi& n)
{
    return cena2 < n.posledni || cena2 < n.prumer ? 2 : 1;
}

TVysledekPripravy PorovnejCeny(db::Transaction& tr, MemTable& cen1, const TPripravaCeniku& p, const QDate& od, const QDate& do_,
                               MemTable& cen2)
{
    TVysledekPripravy v;
    bool ok = false;
    int odRadku = p.odRadku.trimmed().toInt(&ok);
    if (!ok) odRadku = 2;
    if (!p.nacteno || !cen1.isActive()) {
        v.zprava = QStringLiteral("Ceník nebyl načten !");
        return v;
    }
    if (cen1.RecordCount() < odRadku) {
        v.zprava = QStringLiteral("Ceník je prázdný !");
        return v;
    }
    if (!od.isValid()) {
        v.zprava = QStringLiteral("Není zadán datum pro vyhodnocení nákupu !");
        return v;
    }
    const QDate konec = do_.isValid() ? do_ : programtime::today();
    QString kt = p.koeficient.trimmed();
    kt.replace(QLatin1Char('.'), QLatin1Char(','));
    const Currency jedna = Currency::fromInt(1);
    Currency koef = Currency::parse(kt).value_or(jedna);
    if (kt.isEmpty()) koef = jedna;
    DefinujCen2(cen2);
    const int dk1 = p.dk1 > 0 ? p.dk1 : 15;
    const QString predcisli = p.predcisli.trimmed().toUpper();
    const bool jednoPredcisli = !predcisli.isEmpty() && !predcisli.contains(QLatin1Char(','));
    QString sql = QStringLiteral("select A.CISLO, A.NAZEV, A.POPIS, A.MJ, A.CENA, A.PCENA, A.PCENAD, A.JK, A.PCENA1, A.PCENA2,"
                                 " A.PCENA3, A.PCENA4, A.PCENA5, A.POZNAMKA1, A.VAHA,"
                                 " (select coalesce(sum(K.ZUSTSKUT), 0) from S011 K where K.CISLO = A.CISLO) as ZUST"
                                 " from S010 A where ");
    switch (p.vazba) {
    case VazbaCastCisla: sql += QStringLiteral("upper(A.CISLO) containing :Kod"); break;
    case VazbaJK: sql += QStringLiteral("upper(A.JK) = :Kod"); break;
    default: sql += QStringLiteral("upper(A.CISLO) = :Kod"); break;
    }
    if (jednoPredcisli) sql += QStringLiteral(" and upper(A.CISLO) starting with :Pred");
    db::Query q(tr, sql);
    int i = 0;
    for (cen1.First(); !cen1.Eof(); cen1.Next()) {
        ++i;
        if (i < odRadku) continue;
        const QString kod = sloupecCen1(cen1, p.sloupecKodu);
        if (kod.trimmed().isEmpty()) continue;
        const Currency cena1 = cenaZTextu(sloupecCen1(cen1, p.sloupecCeny));
        Currency cena2 = cena1;
        if (koef != jedna) cena2 = Zaokrouhli(-3, cena1 * koef);
        if (p.zaokrouhlit) cena2 = ZaokrouhliCenu(cena2, TS001.ZaokPC0, TS001.ZaokPC1, TS001.ZaokPC2);
        cen2.Append();
        cen2.FieldByName(QStringLiteral("KOD")).setAsString(kod.left(dk1));
        cen2.FieldByName(QStringLiteral("TEXT1")).setAsString(sloupecCen1(cen1, p.sloupecText1).left(60));
        cen2.FieldByName(QStringLiteral("TEXT2")).setAsString(sloupecCen1(cen1, p.sloupecText2).left(60));
        cen2.FieldByName(QStringLiteral("CENA1")).setAsCurrency(cena1);
        cen2.FieldByName(QStringLiteral("CENA2")).setAsCurrency(cena2);
        cen2.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(cenaZTextu(sloupecCen1(cen1, p.sloupecMnoz)));
        cen2.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("-"));
        cen2.FieldByName(QStringLiteral("ZAPIS")).setAsString(QStringLiteral("N"));
        cen2.FieldByName(QStringLiteral("POROVCEN")).setAsInteger(0);
        q.ParamByName(QStringLiteral("Kod")).setString(QString(kod).remove(QLatin1Char(' ')).left(dk1));
        if (jednoPredcisli) q.ParamByName(QStringLiteral("Pred")).setString(predcisli);
        q.ExecQuery();
        bool nalezena = false;
        if (!q.Eof()) {
            kopirujPolozku(q, cen2);
            // a target the comparison does not read shows nought
            const bool cenaPolozky = p.cil <= CilPCena5 || p.cil == CilVaha;
            cen2.FieldByName(QStringLiteral("ACENA")).setAsCurrency(cenaPolozky ? aktualniHodnota(q, p.cil) : Currency());
            cen2.FieldByName(QStringLiteral("ZAPIS")).setAsString(QStringLiteral("A"));
            nalezena = true;
        }
        q.Close();
        if (nalezena) {
            const NakupyObdobi n = NakupyPolozky(tr, cen2.TextPole(QStringLiteral("CISLO")).trimmed(), od, konec);
            if (n.pocet > 0) cen2.FieldByName(QStringLiteral("DATUMNAK")).setAsDate(n.datum);
            cen2.FieldByName(QStringLiteral("CENANAK")).setAsCurrency(n.posledni);
            cen2.FieldByName(QStringLiteral("CENAPRUM")).setAsCurrency(n.prumer);
            cen2.FieldByName(QStringLiteral("CENAMIN")).setAsCurrency(n.minimum);
            cen2.FieldByName(QStringLiteral("CENAMAX")).setAsCurrency(n.maximum);
            cen2.FieldByName(QStringLiteral("POCETNAK")).setAsInteger(n.pocet);
            cen2.FieldByName(QStringLiteral("MNOZCELK")).setAsCurrency(n.mnozstvi);
            cen2.FieldByName(QStringLiteral("POROVCEN")).setAsInteger(DobraCena(cena2, n));
        }
        if (!nalezena && cena1.isZero()) {
            cen2.Cancel();
            continue;
        }
        cen2.Post();
        ++v.radku;
        if (nalezena) ++v.nalezeno;
    }
    cen2.First();
    return v;
}

} // namespace stock::ceniky
