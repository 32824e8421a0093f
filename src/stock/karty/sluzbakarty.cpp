/*
 * Runs the SELECTs behind the stock card views, writing nothing to the database, and derives a few
 * display values from plain figures and texts. A load binds its key, executes, and either copies
 * the result into the caller's MemTable or returns a value of its own. For a tab, sqlZalozky picks
 * the statement after asking the database which tables it has, and an empty statement travels back
 * to the caller as false. The functions share nothing but the caller's transaction, and the price,
 * label, fee and summary text functions need no database at all.
 */
#include "stock/karty/sluzbakarty.h"
#include <initializer_list>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"
#include <QStringList>

namespace stock {

namespace {

// The left join keeps a card whose item row is missing; its S010 columns are then null. Both
// tables have PCENA and PCENAD, so the card's own prices go out as SPCena and SPCenaD and the
// plain names mean the item's prices. PKC and PKCD value the stock at the card's prices, not the
// item's.
QString sqlKarty()
{
    return QStringLiteral(
        "select S011.SKLAD, S011.CISLO, S010.NAZEV, S010.POPIS, S010.MJ,"
        "       S010.SK, S010.DRUH, S010.TYP1, S010.TYP2, S010.TYPD, S010.KATSLEV,"
        "       S011.CENA, S011.POSLPRUMC, S011.PCENA as SPCena, S011.PCENAD as SPCenaD,"
        "       (S011.ZUST * S011.PCENA) AS PKC, (S011.ZUST * S011.PCENAD) AS PKCD,"
        "       S011.MNOZ, S011.PRIJEM, S011.VYDEJ, S011.KMNOZ, S011.KPRIJEM, S011.KVYDEJ,"
        "       S011.PNMNOZ, S011.PNPRIJEM, S011.PNVYDEJ, S011.ZUST, S011.KZUST, S011.PNZUST,"
        "       S011.NPRIJEM, S011.NVYDEJ, S011.ZUSTSKUT, S011.MNOZREZ, S011.MIN_1, S011.MAX_1,"
        "       S011.DATPOH, S011.POLOHA, S011.ZKR,"
        "       S010.PCENA, S010.PCENA1, S010.PCENA2, S010.PCENA3, S010.PCENA4, S010.PCENA5, S010.PCENAD,"
        "       S010.STAT1, S010.STAT2, S010.STAT3, S010.INFO1, S010.POZNAMKA1, S010.CARKOD, S010.DCK,"
        "       S010.JK, S010.OZNACENI, S010.CISDOD, S010.PrumCena1, S010.VAHA,"
        "       (S011.ZUST * S010.VAHA) AS CELKVAHA, S010.OBJEM, (S011.ZUST * S010.OBJEM) AS CELKOBJEM,"
        "       S010.KOEFMJ, S010.BALMJ, S010.Obrazek, S010.NazevFoto, S010.ZpusobFoto, S010.InfoJ"
        "  from S011 left join S010 on S010.CISLO = S011.CISLO"
        " where (S011.Sklad = :SKLAD) and (S011.Cislo = :CISLO)");
}

// The movements of the card (or of the item in all warehouses) from the
// current lines or from the archive; the book of price-difference documents
// is left out by a bound value.
QString sqlPohybu(bool archiv, bool jenSklad, bool sCenou, bool bezDp2)
{
    const QString t = archiv ? QStringLiteral("SA22") : QStringLiteral("S022");
    const QString h = archiv ? QStringLiteral("SA21") : QStringLiteral("S021");
    // The three-argument arg() fills all placeholders in one pass and does not look again at the
    // text it has put in, so the CENA fragment must have its own %1 filled beforehand. The left
    // join keeps a movement without a document header, with its name, invoice and delivery note
    // null.
    QString s = QStringLiteral("SELECT %1.DATUM, %1.DOKLAD, %1.DP, %1.TYPDP, %1.SKLAD,"
                               "       %1.MNOZ,%3 %1.PCENA, %1.PCENAD,"
                               "       %2.NAZEVDO, %2.FAKTURA, %2.DODLIST, %1.CISLOOBJ"
                               "  FROM %1 LEFT JOIN %2 ON (%1.DOKLAD = %2.DOKLAD)"
                               " WHERE (%1.CISLO = :CISLO)")
                    .arg(t, h, sCenou ? QStringLiteral(" %1.CENA,").arg(t) : QString());
    // The archive is limited to the warehouse whatever jenSklad says. The :SKLAD parameter exists
    // just when this condition is added, which is why NactiZalozkuKarty asks for it before
    // binding.
    if (jenSklad || archiv) s += QStringLiteral("   and (%1.SKLAD = :SKLAD)").arg(t);
    s += QStringLiteral("   and (%1.TypDp <> 'IN') and (%1.BS = 'N')").arg(t);
    if (bezDp2 && !archiv) s += QStringLiteral("   and (%1.Dp <> :DP2)").arg(t);
    s += QStringLiteral(" ORDER BY %1.DATUM DESC").arg(t);
    return s;
}

bool maTabulky(db::Transaction& tr, std::initializer_list<const char*> tabulky)
{
    for (const char* t : tabulky)
        if (!db::tableExists(tr, QLatin1String(t))) return false;
    return true;
}

// The statement of a tab; empty when the database lacks its tables.
QString sqlZalozky(db::Transaction& tr, ZalozkaKarty z, const VolbyZalozky& v)
{
    // An empty string stands for "this tab cannot be read here" and NactiZalozkuKarty turns it
    // into false, so a new tab over an optional table needs the same maTabulky test.
    switch (z) {
    case ZalozkaKarty::Pohyby: return sqlPohybu(false, v.jenSklad, v.sCenou, !v.dp2.isEmpty());
    // The last argument is false, so an archive statement has no :DP2 even when the caller filled
    // dp2.
    case ZalozkaKarty::Archiv: return maTabulky(tr, {"SA22", "SA21"}) ? sqlPohybu(true, true, v.sCenou, false) : QString();
    case ZalozkaKarty::DodCeny:
        return maTabulky(tr, {"S13A"}) ? QStringLiteral("SELECT * FROM S13A WHERE CISLO = :CISLO ORDER BY NAZEVDO")
                                       : QString();
    case ZalozkaKarty::ObjP:
        // An order line stays listed while something is still to be delivered: 10 ordered and 4
        // delivered is shown, 10 and 10 is not.
        return maTabulky(tr, {"S42A"}) ? QStringLiteral("select * from S42A"
                                                        " where (CISLO = :CISLO) and (DATVYRIZ IS NULL) and (Datum is not null)"
                                                        " and (MNOZOBJ > MNOZDOD)"
                                                        " order by DATUM")
                                       : QString();
    case ZalozkaKarty::ObjV: {
        if (!maTabulky(tr, {"S043", "S044"})) return {};
        // The date an order was entered comes from its log where the firm keeps one.
        const bool s074 = maTabulky(tr, {"S074"});
        // The conditions on A also drop the order lines that found no S043 header, since A.Datum
        // is null there. DatZapis is the earliest S074 date of the order, or a null typed as a
        // date when that table is absent, so the result has the same columns in either case.
        return QStringLiteral("select A.DATUM, A.EVIDCIS, B.SKLAD, B.CISLO, B.MNOZOBJ, B.MNOZDOD,"
                              "       case when (A.DATVYRIZ is null) then (B.MNOZOBJ - B.MNOZDOD) else 0 end as MnozPoz,"
                              "       B.CENA, B.CenaCM, A.NAZEVDO, A.DATVYRIZ, A.Stav,"
                              "       %1 as DatZapis"
                              "  from S044 B left join S043 A on (A.EVIDCIS = B.EVIDCIS)"
                              " where (B.CISLO = :CISLO)"
                              "   and B.MnozObj > B.MnozDod"
                              "   and A.DatVyriz is null"
                              "   and A.Datum is not null")
            .arg(s074 ? QStringLiteral("(select min(Datum) from S074 where EvidCis = B.EvidCis)")
                      : QStringLiteral("cast(null as date)"));
    }
    }
    // Reached just for a value outside the enum, because every case above returns.
    return {};
}

}   // namespace

void NactiKartu(db::Transaction& tr, int sklad, const QString& cislo, MemTable& cil)
{
    db::Query q(tr, sqlKarty());
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    NaplnZDotazu(cil, q);
}

bool NactiZalozkuKarty(db::Transaction& tr, ZalozkaKarty z, int sklad, const QString& cislo, const VolbyZalozky& v,
                       MemTable& cil)
{
    const QString sql = sqlZalozky(tr, z, v);
    // Leaves before anything is executed, so cil keeps what it held.
    if (sql.isEmpty()) return false;
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    // The statements differ in their parameters: :CISLO is in all of them, :SKLAD and :DP2 in
    // some, so these two are bound on condition.
    if (q.hasParam(QStringLiteral("SKLAD"))) q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    if (q.hasParam(QStringLiteral("DP2"))) q.ParamByName(QStringLiteral("DP2")).setString(v.dp2);
    q.ExecQuery();
    NaplnZDotazu(cil, q);
    return true;
}

AltJednotka NactiAltJednotku(db::Transaction& tr, const QString& cislo)
{
    AltJednotka a;
    db::Query q(tr, QStringLiteral("select KoefAltMJ, AltMJ, PCena, PCenaD, Info8 from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    // An unknown item gives the default structure, whose nalezena is false; test that flag before
    // using the other fields.
    if (q.Eof()) return a;
    a.nalezena = true;
    a.koef = q.FieldByName(QStringLiteral("KOEFALTMJ")).AsCurrency();
    a.altMJ = q.FieldByName(QStringLiteral("ALTMJ")).AsString();
    a.pcena = q.FieldByName(QStringLiteral("PCENA")).AsCurrency();
    a.info8 = q.FieldByName(QStringLiteral("INFO8")).AsString();
    return a;
}

SouhrnPolozky NactiSouhrnPolozky(db::Transaction& tr, const QString& cislo, const QDate& dnes)
{
    // Runs a statement that yields one figure and reads it from the column `pole`, which must
    // match the alias in the SQL. `nastav` is called after :CISLO is bound and before execution,
    // so it can bind whatever else the statement has.
    auto soucet = [&](const QString& sql, const char* pole, auto nastav) {
        db::Query q(tr, sql);
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        nastav(q);
        q.ExecQuery();
        return q.Eof() ? Currency() : q.FieldByName(QLatin1String(pole)).AsCurrency();
    };
    const auto nic = [](db::Query&) {};
    SouhrnPolozky s;
    s.zust = soucet(QStringLiteral("select sum(ZustSkut) as ZustSkut from S011 where Cislo = :CISLO"), "ZUSTSKUT", nic);
    s.rez = soucet(QStringLiteral("select sum(MnozRez) as MnozRez from S011 where Cislo = :CISLO"), "MNOZREZ", nic);
    // A negative total of reservations, say -2, is shown as 0.
    if (s.rez < Currency()) s.rez = Currency();
    // Without both order tables the figure keeps its default and the rest of the summary is still
    // read.
    if (db::tableExists(tr, QStringLiteral("S044")) && db::tableExists(tr, QStringLiteral("S043")))
        s.objV = soucet(QStringLiteral("select sum(MnozObj - MnozDod) as MnozObj"
                                       "  from S044 B join S043 A on A.EvidCis = B.EvidCis"
                                       " where B.Cislo = :CISLO"
                                       "   and (A.Datum is not null) and (A.DatVyriz is null)"
                                       "   and B.MnozObj > B.MnozDod"),
                        "MNOZOBJ", nic);
    auto prodej = [&](int dni) {
        return soucet(QStringLiteral("select sum(Mnoz) as MnozProd from S022 B"
                                     " where B.Cislo = :CISLO and B.Datum >= :Datum1 and B.Datum <= :Datum2"
                                     "   and (B.TypDp = 'PR')"),
                      "MNOZPROD", [&](db::Query& q) {
                          // Both ends count: for 31 January and 30 days the range runs from 1
                          // January to 31 January inclusive.
                          q.ParamByName(QStringLiteral("Datum1")).setDate(dnes.addDays(-dni));
                          q.ParamByName(QStringLiteral("Datum2")).setDate(dnes);
                      });
    };
    s.prodej30 = prodej(30);
    s.prodej365 = prodej(365);
    return s;
}

std::optional<Currency> CenaAltJednotky(Currency pcena, Currency koef)
{
    // The price is 12.50 and the coefficient 0.333: the product 4.1625 is rounded to 4.16. A zero
    // or negative coefficient gives no price rather than a price of zero.
    if (!(koef > Currency())) return std::nullopt;
    return Zaokrouhli(-2, pcena * koef);
}

QString StitekEU(const QString& info8)
{
    // "CBA72dB" becomes "C B A 72dB", exactly ten characters. A shorter text gives just the parts
    // it has, so "CB" becomes "C B" and an empty text stays empty.
    QStringList casti;
    for (int i = 0; i < 3 && i < info8.size(); ++i) casti << info8.mid(i, 1);
    if (info8.size() > 3) casti << info8.mid(3, 5);
    return casti.join(QLatin1Char(' ')).left(10);
}

QString TextSouhrnu(const SouhrnPolozky& s)
{
    QString text;
    // 12.4 becomes 12 with three spaces before it. rightJustified pads but does not cut, so 123456
    // takes six places and pushes the following figures to the right; the final left(30) limits
    // the whole text.
    for (Currency v : {s.zust, s.rez, s.objV, s.prodej30, s.prodej365})
        text += QString::number(qRound64(v.toDouble())).rightJustified(5);
    return text.left(30);
}

Currency RecyklacniPoplatek(const QString& stat1, Currency vaha, Currency sazbaZaKg)
{
    // The statistical groups of tyres that carry the fee.
    static const QString skupiny = QStringLiteral(",OL,OZ,OU,CL,CZ,CU,4L,4S,4Z,4U,M,NN,NNX,NV,NVX,NVZ,NXX,NZ,NZN,NZX,AS,");
    const QString s = stat1.trimmed();
    // The commas around both the list and the searched code make this a whole-word match: "N" is
    // looked up as ",N," and does not hit "NN". The comparison is case-sensitive. A weight of 8.5
    // at a rate of 5.30 gives 45.05.
    if (s.isEmpty() || !skupiny.contains(QLatin1Char(',') + s + QLatin1Char(','))) return Currency();
    return Zaokrouhli(-2, vaha * sazbaZaKg);
}

std::vector<std::pair<QString, QString>> NactiKodyVariant(db::Transaction& tr, const QString& cislo)
{
    // One pair comes back for each S112 row of the item, repeated barcodes included, and an item
    // without rows gives an empty vector. The left join means that a missing S010 row does not
    // hide a variant.
    std::vector<std::pair<QString, QString>> v;
    db::Query q(tr, QStringLiteral("select A.Cislo, C.Nazev, C.Popis, C.Cena, A.CarKod as EAN, A.JK"
                                   "  from S112 A left join S010 C on C.Cislo = A.Cislo"
                                   " where A.Cislo = :Cislo"));
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v.emplace_back(q.FieldByName(QStringLiteral("EAN")).AsString(), q.FieldByName(QStringLiteral("JK")).AsString());
    return v;
}

}   // namespace stock
