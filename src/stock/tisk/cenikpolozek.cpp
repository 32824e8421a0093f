#include "stock/tisk/cenikpolozek.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"
#include <QSet>

namespace stock {

namespace {

const MemFieldSpec kPoleCeniku[] = {
    {"CISLO", MemFieldType::String, 15},   {"NAZEV", MemFieldType::String, 50},   {"POPIS", MemFieldType::String, 100},
    {"MJ", MemFieldType::String, 3},       {"SK", MemFieldType::String, 2},       {"OZNACENI", MemFieldType::String, 100},
    {"JK", MemFieldType::String, 15},      {"CARKOD", MemFieldType::String, 15},  {"STAT1", MemFieldType::String, 3},
    {"STAT2", MemFieldType::String, 5},    {"STAT3", MemFieldType::String, 5},    {"KOEFSD", MemFieldType::Currency, 0},
    {"ZARUKA", MemFieldType::Integer, 0},  {"VAHA", MemFieldType::Currency, 0},   {"NETTO", MemFieldType::Currency, 0},
    {"INFO1", MemFieldType::String, 50},   {"INFO2", MemFieldType::String, 50},   {"INFO3", MemFieldType::String, 50},
    {"INFO4", MemFieldType::String, 50},   {"INFO5", MemFieldType::String, 50},   {"INFO6", MemFieldType::String, 50},
    {"INFO7", MemFieldType::String, 50},   {"INFO8", MemFieldType::String, 50},   {"INFO9", MemFieldType::String, 50},
    {"INFOA", MemFieldType::String, 50},   {"NAZEVFOTO", MemFieldType::String, 100}, {"CENA", MemFieldType::Currency, 0},
    {"PCENA", MemFieldType::Currency, 0},  {"PCENAD", MemFieldType::Currency, 0}, {"PCENA1", MemFieldType::Currency, 0},
    {"PCENA2", MemFieldType::Currency, 0}, {"PCENA3", MemFieldType::Currency, 0}, {"PCENA4", MemFieldType::Currency, 0},
    {"PCENA5", MemFieldType::Currency, 0}, {"PRUMCENA1", MemFieldType::Currency, 0}, {"PRUMCENA2", MemFieldType::Currency, 0},
    {"POZNAMKA1", MemFieldType::String, 80},  {"POZNAMKA2", MemFieldType::Memo, 0},  {"TISKTP", MemFieldType::Integer, 0},
};

const char* const kCenyCeniku[] = {"PCENA", "PCENAD", "PCENA1", "PCENA2", "PCENA3", "PCENA4", "PCENA5"};

// The column a price kind of S039 fills.
QString SloupecCenyCeniku(const QString& druh)
{
    const QString d = druh.trimmed().toUpper();
    if (d == QLatin1String("C0")) return QStringLiteral("PCENA");
    if (d == QLatin1String("C8")) return QStringLiteral("PCENAD");
    if (d.size() == 2 && d.at(0) == QLatin1Char('C') && d.at(1) >= QLatin1Char('1') && d.at(1) <= QLatin1Char('5'))
        return QStringLiteral("PCENA") + d.at(1);
    return {};
}

} // namespace

QString KontrolaCeniku(const ZadaniCeniku& z)
{
    if (z.cislo1.size() > 15 || z.cislo2.size() > 15) return QStringLiteral("Číslo položky má nejvýše 15 znaků !");
    if (!z.cislo1.isEmpty() && !z.cislo2.isEmpty() && z.cislo1 > z.cislo2) return QStringLiteral("Chybně zadaný rozsah položek !");
    if (z.nazev.size() > 50) return QStringLiteral("Název položky má nejvýše 50 znaků !");
    if (z.kodCen.size() > 3) return QStringLiteral("Kód ceníku má nejvýše 3 znaky !");
    return {};
}

QList<QPair<QString, QString>> DruhyCeniku(db::Transaction& trSys)
{
    QList<QPair<QString, QString>> r;
    db::Query q(trSys, QStringLiteral("select NAZEV, max(POPIS) from HCF6 where (TABULKA = 'S010')"
                                      " and (NAZEV between 'TPOLCEN1' and 'TPOLCEN8') group by NAZEV order by NAZEV"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) r.append({q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed()});
    return r;
}

std::optional<QString> MenaCeniku(db::Transaction& tr, const QString& kod)
{
    const QString k = kod.trimmed().toUpper();
    if (k.isEmpty() || k.size() > 3) return std::nullopt;
    db::Query q(tr, QStringLiteral("select MENA from SC13 where (KODC = :KODC) order by DRUH"));
    q.ParamByName(QStringLiteral("KODC")).setString(k);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    return q.field(0).AsString().trimmed();
}

void NactiCenik(db::Transaction& tr, const ZadaniCeniku& z, MemTable& radky)
{
    radky.Close();
    radky.clearFields();
    radky.addFields(kPoleCeniku);
    for (const char* f : kCenyCeniku) radky.fieldDef(radky.fieldIndex(QLatin1String(f))).displayFormat = QStringLiteral("#,##0.00");
    radky.Open();

    QStringList podminky;
    if (!z.cislo1.isEmpty()) podminky << QStringLiteral("(CISLO >= :CISLO1)");
    if (!z.cislo2.isEmpty()) podminky << QStringLiteral("(CISLO <= :CISLO2)");
    // a star in front: the name contains the rest; behind: starts with it; else (a lone star too) equal
    QString maska = z.nazev.trimmed().toUpper();
    QString porovnani;
    if (!maska.isEmpty()) {
        if (maska.size() > 1 && maska.startsWith(QLatin1Char('*'))) {
            maska = maska.mid(1);
            porovnani = QStringLiteral("containing");
        } else if (maska.size() > 1 && maska.endsWith(QLatin1Char('*'))) {
            maska.chop(1);
            porovnani = QStringLiteral("starting with");
        } else {
            porovnani = QStringLiteral("=");
        }
        podminky << QStringLiteral("(upper(NAZEV collate PXW_CSY) ") + porovnani + QStringLiteral(" :NAZEV)");
    }
    QString sql = QStringLiteral(
        "select CISLO, NAZEV, POPIS, MJ, SK, OZNACENI, JK, CARKOD, STAT1, STAT2, STAT3, KOEFSD, ZARUKA, VAHA, NETTO,"
        " INFO1, INFO2, INFO3, INFO4, INFO5, INFO6, INFO7, INFO8, INFO9, INFOA, NAZEVFOTO, CENA, PCENA, PCENAD,"
        " PCENA1, PCENA2, PCENA3, PCENA4, PCENA5, PRUMCENA1, PRUMCENA2, POZNAMKA1, POZNAMKA2 from S010");
    if (!podminky.isEmpty()) sql += QStringLiteral(" where ") + podminky.join(QStringLiteral(" and "));
    sql += z.trideni == 0   ? QStringLiteral(" order by CISLO")
           : z.trideni == 2 ? QStringLiteral(" order by POPIS")
                            : QStringLiteral(" order by NAZEV, POPIS");
    db::Query q(tr, sql);
    if (!z.cislo1.isEmpty()) q.ParamByName(QStringLiteral("CISLO1")).setString(z.cislo1);
    if (!z.cislo2.isEmpty()) q.ParamByName(QStringLiteral("CISLO2")).setString(z.cislo2);
    if (!maska.isEmpty()) q.ParamByName(QStringLiteral("NAZEV")).setString(maska);

    db::Query preklady(tr, QStringLiteral("select NAZEV, TEXT1, TEXT2 from S037 where (CISLO = :CISLO) and (JAZYK = :JAZYK)"));
    db::Query ceny(tr, QStringLiteral("select DRUH, CENA from S039 where (CISLO = :CISLO) and (KODC = :KODC)"));
    QSet<QString> znacky;
    for (const QString& c : z.znacky) znacky.insert(c.trimmed().toUpper());
    const QString jazyk = z.jazyk.trimmed().toUpper();
    const QString kod = z.kodCen.trimmed().toUpper();
    const int sloupcu = 38;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString cislo = q.field(0).AsString();
        if (z.jenOznacene && !znacky.contains(cislo.trimmed().toUpper())) continue;
        radky.Append();
        for (int i = 0; i < sloupcu; ++i)
            if (!q.field(i).isNull()) radky.field(radky.fieldIndex(q.fieldName(i))).setValue(q.field(i).AsVariant());
        radky.FieldByName(QStringLiteral("TISKTP")).setAsInteger(1);
        if (!jazyk.isEmpty()) {
            preklady.ParamByName(QStringLiteral("CISLO")).setString(cislo);
            preklady.ParamByName(QStringLiteral("JAZYK")).setString(jazyk);
            for (preklady.ExecQuery(); !preklady.Eof(); preklady.Next()) {
                const int i = radky.fieldIndex(preklady.field(0).AsString().trimmed().toUpper());
                if (i < 0) continue;
                const QString t2 = preklady.field(2).AsString();
                radky.field(i).setAsString(t2.isEmpty() ? preklady.field(1).AsString() : t2);
            }
        }
        if (!kod.isEmpty()) {
            for (const char* f : kCenyCeniku) radky.FieldByName(QLatin1String(f)).Clear();
            ceny.ParamByName(QStringLiteral("CISLO")).setString(cislo);
            ceny.ParamByName(QStringLiteral("KODC")).setString(kod);
            for (ceny.ExecQuery(); !ceny.Eof(); ceny.Next()) {
                const QString s = SloupecCenyCeniku(ceny.field(0).AsString());
                if (!s.isEmpty()) radky.FieldByName(s).setAsCurrency(ceny.field(1).AsCurrency());
            }
        }
        if (z.bezSpotrebniDane) {
            const QString druh = radky.TextPole(QStringLiteral("STAT2")).trimmed().toUpper();
            const Currency sazba = druh == QLatin1String("LIH")   ? TS001.SazbaSDL
                                   : druh == QLatin1String("VIN") ? TS001.SazbaSDV
                                                                  : Currency();
            const Currency dan = Zaokrouhli(-2, Zaokrouhli(-3, radky.CastkaPole(QStringLiteral("KOEFSD"))) * sazba);
            if (dan > Currency())
                for (const char* f : kCenyCeniku) {
                    const MemField p = radky.FieldByName(QLatin1String(f));
                    if (!p.isNull()) p.setAsCurrency(p.AsCurrency() - dan);
                }
        }
        radky.Post();
    }
    radky.First();
}

QStringList ParametryCeniku(const ZadaniCeniku& z)
{
    return {z.cislo1, z.cislo2, z.nazev, z.stat1, z.stat2, z.stat3, z.kodCen, z.mena};
}

} // namespace stock
