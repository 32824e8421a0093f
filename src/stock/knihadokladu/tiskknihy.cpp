/*
 * Settles the choices made before a stock document is printed and reads the two datasets of the
 * route sheet. NactiDruhDokladu collects the class, tax kind, invoice and total that
 * PredvolenaSestava and PokladniDokladTisku then test without touching the database. The reading
 * functions come in pairs: one works in the caller's transaction, the other gets a transaction
 * from VCteniFirmy and passes it to the first. No state is kept between calls.
 */
#include "stock/knihadokladu/tiskknihy.h"
#include "shared/context/cteni.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"

namespace stock::tiskknihy {

RezimTisku RezimTiskuDokladu(const QString& rname, int zpus, int typProdPP, int kopie)
{
    RezimTisku r;
    r.pp = rname.startsWith(QLatin1String("TSKLPAR"), Qt::CaseInsensitive);
    r.zpus = zpus;
    // Only kTiskarna is redirected: with typProdPP 11 a "tsklpar" template sent to 22 goes to 31,
    // while a preview (21) stays 21 and keeps its copies.
    if (r.pp && typProdPP > 10 && zpus == kTiskarna) r.zpus = kParagon;
    // Tests the mode after the redirection, so a caller that passes kParagon itself also gets one
    // copy, whatever the template.
    r.kopie = r.zpus == kParagon ? 1 : kopie;
    return r;
}

NabidkaJazyka NabidkaJazykaDokladu(db::Transaction& tr, int64_t doklad)
{
    // The left join keeps a document whose partner name has no row in H031, so its country still
    // reaches the offer. Should several partners share the name, the first row fetched decides.
    db::Query q(tr, QStringLiteral("select S021.KodZeme, H031.JazykDok"
                                   "  from S021 left join H031 on H031.NAzev = S021.NazevDO"
                                   " where S021.Doklad = :DOKLAD"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    if (q.Eof()) return {};
    const QString zeme = q.FieldByName(QStringLiteral("KODZEME")).AsString();
    const QString jazyk = q.FieldByName(QStringLiteral("JAZYKDOK")).AsString();
    q.Close();
    return NabidkaJazykaPartnera(zeme, jazyk);
}

NabidkaJazyka NabidkaJazykaDokladu(int64_t doklad)
{
    return VCteniFirmy([&](db::Transaction& tr) { return NabidkaJazykaDokladu(tr, doklad); });
}

DruhDokladu NactiDruhDokladu(db::Transaction& tr, int64_t doklad)
{
    DruhDokladu d;
    db::Query q(tr, QStringLiteral("select SC02.TYP, SC02.DANDOKL, S021.FAKTURA, S021.FAKTCELK"
                                   "  from S021 left join SC02 on SC02.DP = S021.DP"
                                   " where S021.DOKLAD = :DOKLAD"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    if (q.Eof()) return d;
    // Set as soon as the head exists, even when its DP has no row in SC02; an unknown document
    // returns the defaults with nalezen false.
    d.nalezen = true;
    // Trimmed because PredvolenaSestava compares whole strings: a padded "PR " would match no
    // class.
    d.typ = q.FieldByName(QStringLiteral("TYP")).AsString().trimmed();
    d.danDokl = q.FieldByName(QStringLiteral("DANDOKL")).AsString().trimmed();
    d.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    d.faktCelk = q.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
    q.Close();
    return d;
}

DruhDokladu NactiDruhDokladu(int64_t doklad)
{
    return VCteniFirmy([&](db::Transaction& tr) { return NactiDruhDokladu(tr, doklad); });
}

int PredvolenaSestava(const QString& typ, const QString& danDokl, int tiskPrevDL, bool strankaSlev)
{
    // The order decides: the discounts page wins over everything, and kind "4" wins over the
    // class, so a "PR" document of kind "4" gives 5, not 2.
    if (strankaSlev) return 18;
    if (danDokl == QLatin1String("4")) return 5;
    if (typ == QLatin1String("PR")) return (danDokl == QLatin1String("1") || danDokl == QLatin1String("2")) ? 1 : 2;
    if (typ == QLatin1String("PV")) return tiskPrevDL > 0 ? 2 : 0;
    return 0;
}

std::optional<PokladniDokladProdeje> PokladniDokladTisku(const DruhDokladu& d)
{
    // A total of -50 gives -1; a zero total counts as a payment and gives 0.
    if (!d.nalezen || d.faktura <= 0) return std::nullopt;
    return PokladniDokladProdeje{d.faktura, d.faktCelk < Currency{} ? -1 : 0};
}

QString CisloSledovani(const QString& cKod, const QString& zpusDopr, const QString& dodNazev1)
{
    // The code is trimmed before it is cut, since the branches below count characters; an unlisted
    // carrier gets the trimmed code unchanged.
    const QString k = cKod.trimmed();
    const QString dopr = zpusDopr.trimmed().toUpper();
    if (dopr == QLatin1String("DPD CZ")) return QStringLiteral("138") + k;
    if (dopr == QLatin1String("INTIME") || dopr == QLatin1String("WE|DO")) return QStringLiteral("094") + k.left(8);
    if (dopr == QLatin1String("POST CZ") || dopr == QLatin1String("POST BAL")) {
        // The first character is replaced by the two-letter prefix: "X12345" becomes "DR12345C",
        // or "NP12345C" when the delivery place begins with "DEPO".
        const QString zbytek = k.mid(1);
        const bool depo = dodNazev1.trimmed().toUpper().left(4) == QLatin1String("DEPO");
        return (depo ? QStringLiteral("NP") : QStringLiteral("DR")) + zbytek + QStringLiteral("C");
    }
    // qMax matters for codes shorter than two characters: QString::left with a negative count
    // returns the whole string, not an empty one.
    if (dopr == QLatin1String("123 KURYR")) return k.left(qMax(0, int(k.size()) - 2));
    return k;
}

QList<int64_t> CislaDokladu(const QString& seznam)
{
    QList<int64_t> cisla;
    // Empty items are skipped, so "5,,7" gives 5 and 7, but an item of blanks, a zero or a
    // negative number empties the whole result. Duplicates and order are kept.
    for (const QString& s : seznam.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int64_t c = s.trimmed().toLongLong(&ok);
        if (!ok || c <= 0) return {};
        cisla << c;
    }
    return cisla;
}

QString SeznamCisel(const QList<int64_t>& cisla)
{
    QStringList t;
    for (int64_t c : cisla) t << QString::number(c);
    return t.join(QLatin1Char(','));
}

bool NactiTiskRozvozu(db::Transaction& tr, int64_t rozvoz, bool doklady, MemTable& data)
{
    // Weight and volume are cast to two decimals line by line before summing, so three lines of
    // 0.004 total 0.00. The condition on S021 in the where clause also drops lines without a head,
    // despite the left join.
    const QString sql =
        doklady ? QStringLiteral("select S021.Doklad, S021.Datum, S021.Dp, S021.FormaUhr, S021.Faktura, S021.DodList, S021.KcCelC,"
                                 " S021.FaktCelk, S021.Mena,"
                                 "       S021.NazevDO, S021.Ulice, S021.Misto, S021.PSC, S021.Objednavka"
                                 "  from S021"
                                 " where (S021.Rozvoz = :ROZVOZ) and (S021.BS = 'N')"
                                 " order by 1")
                : QStringLiteral("select S022.SK, S022.Nazev, S022.Popis, S022.Cislo, S022.MJ, sum(S022.Mnoz) as Mnoz,"
                                 " max(SazbaDPH) as SazbaDPH,"
                                 "       sum(cast(S022.Mnoz * S022.Vaha as numeric(9,2))) as CelkVaha,"
                                 " sum(cast(S022.Mnoz * S022.Objem as numeric(9,2))) as CelkObjem,"
                                 "       (select S010.KoefMJ from S010 where S010.Cislo = S022.Cislo) as KoefMJ"
                                 "  from S022 left join S021 on S021.Doklad = S022.Doklad"
                                 " where (S021.Rozvoz = :ROZVOZ) and (S021.BS = 'N')"
                                 " group by 1,2,3,4,5");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("ROZVOZ")).setInt64(rozvoz);
    q.ExecQuery();
    NaplnZDotazu(data, q);
    return data.RecordCount() > 0;
}

bool NactiTiskRozvozu(int64_t rozvoz, bool doklady, MemTable& data)
{
    return VCteniFirmy([&](db::Transaction& tr) { return NactiTiskRozvozu(tr, rozvoz, doklady, data); });
}

} // namespace stock::tiskknihy
