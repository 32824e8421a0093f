// The prints of the consignment book: their rows read in the frame's print
// transaction, every value bound.
#include "stock/komise/tiskkomise.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"
#include "shared/text/texts.h"
#include "stock/tisk/ramec.h"

namespace stock::komise {

namespace {

// The contract's address as one line; a missing part leaves no stray comma.
const char* const kAdresa = "trim(coalesce(A.ULICE, '') || case when coalesce(A.ULICE, '') <> '' then ', ' else '' end"
                            " || coalesce(A.PSC, '') || ' ' || coalesce(A.MISTO, '')) as ADRESA";

// The caller binds the parameters first, because the query runs here at once. The table is closed
// before it is filled, so it takes the columns and rows of this query alone.
void nacti(MemTable& t, db::Query& q)
{
    q.ExecQuery();
    t.Close();
    NaplnZDotazu(t, q);
}

// Builds "Street 5, 110 00 Town" from the three settings. The inner trim drops the space when the
// postal code or the town is missing, and the comma is added only when both halves have text, so a
// street alone prints without one.
QString adresaFirmy()
{
    QString a = TH002.Ulice.str().trimmed();
    const QString m = (TH002.PSC.str().trimmed() + QLatin1Char(' ') + TH002.Misto.str().trimmed()).trimmed();
    if (!a.isEmpty() && !m.isEmpty()) a += QStringLiteral(", ");
    return a + m;
}

// An invalid date gives an empty text, which is how an unset limit of a selection prints as blank.
QString den(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// The consignment texts of the accounting settings (U001), which no field of the record holds.
QStringList textyKomise(db::Transaction& tr)
{
    // The result has three entries even when the table has no row or a column is null, so callers
    // may index 0 to 2 unchecked. Eof is tested before the field is read, since without a row
    // there is no field value to ask for.
    db::Query q(tr, QStringLiteral("select first 1 KOMISETEXT1, KOMISETEXT2, KOMISETEXT3 from U001"));
    q.ExecQuery();
    QStringList t;
    for (int i = 0; i < 3; ++i) t << (q.Eof() || q.field(i).isNull() ? QString() : q.field(i).AsString().trimmed());
    return t;
}

} // namespace

// Loads the head into the first dataset and the goods into the second, tied by DOKLAD. The work
// sits in a callback that Tiskni gets with the job; the number is captured by value, the frame by
// reference.
void TiskSmlouvy(RamecTisku& r, int64_t doklad, int zpus)
{
    PrubehTisku p;
    p.popis = QStringLiteral("Komisionářská smlouva");
    p.nazevSestavy = QStringLiteral("TKOMIS01");
    p.polePartnera = QStringLiteral("NAZEVDO");
    p.prazdnyText = QStringLiteral("Komisionářská smlouva %1 nenalezena !").arg(doklad);
    p.predmet = QStringLiteral("Komisionářská smlouva číslo: %1").arg(doklad);
    p.zpus = zpus;
    p.naplnData = [&r, doklad] {
        // Only the constant address expression is put in by arg; the contract number stays a bound
        // parameter.
        db::Query h(r.pFIBTransaction(), QStringLiteral("select A.*, %1 from S141 A where A.DOKLAD = :DOKLAD").arg(QLatin1String(kAdresa)));
        h.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        nacti(r.pFIBDataSet1, h);
        if (r.pFIBDataSet1.IsEmpty()) return false;
        // ODMENA is the shop's share of a line: a selling price of 1300 and a purchase price of
        // 1000 give 300. In SQL it is null when either price is null.
        db::Query l(r.pFIBTransaction(), QStringLiteral("select B.*, (B.PCENAD - B.CENA) as ODMENA from S142 B"
                                                        " where B.DOKLAD = :DOKLAD order by B.RADEK"));
        l.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        nacti(r.pFIBDataSet2, l);
        r.vazbaDetailu1 = QStringLiteral("DOKLAD");
        const QDateTime datum = r.pFIBDataSet1.FieldByName(QStringLiteral("DATUM")).AsDateTime();
        const QStringList texty = textyKomise(r.pFIBTransaction());
        r.nastavParametr(12, adresaFirmy());
        for (int i = 0; i < 3; ++i) r.nastavParametr(13 + i, texty.at(i));
        // Place and date on one line; the outer trim removes the joining space when either is
        // empty.
        r.nastavParametr(16, (TU001.OznacMista.str().trimmed() + QLatin1Char(' ') + den(datum.date())).trimmed());
        r.nastavParametr(17, TH002.PodpisJmeno.str().trimmed());
        return true;
    };
    r.Tiskni(p);
}

// Prints one payout by its own number, not by the contract's. The receipt variant differs only in
// the report name, which gets a "P" at the end, so both reports must accept the same datasets and
// parameters.
void TiskVyplaty(RamecTisku& r, int64_t dokVypl, int zpus, bool paragon)
{
    PrubehTisku p;
    p.popis = QStringLiteral("Vyplacení nákupní ceny");
    p.nazevSestavy = QStringLiteral("TKOMIS02") + (paragon ? QStringLiteral("P") : QString());
    p.polePartnera = QStringLiteral("NAZEVDO");
    p.prazdnyText = QStringLiteral("Položka komisní smlouvy dosud nebyla vyplacena !");
    p.predmet = QStringLiteral("Vyplacení nákupní ceny: %1").arg(dokVypl);
    p.zpus = zpus;
    p.naplnData = [&r, dokVypl] {
        // Goods not yet paid carry payout number 0, so nothing is queried for them.
        if (dokVypl <= 0) return false;
        // The join yields a row for each paid item; distinct folds those with the same contract
        // and payout date into one head. The total comes from a subquery over the payout number,
        // so the folding doesn't touch it: items of 500, 300 and 200 give one head with CELKCENA
        // 1000.
        db::Query h(r.pFIBTransaction(),
                    QStringLiteral("select distinct B.DOKVYPL, B.DATVYPL, A.DOKLAD, A.DATUM, A.JMENO, A.NAZEVDO, A.CISLOOP, A.ICO,"
                                   " A.DIC, %1, (select sum(C.CENA) from S142 C where C.DOKVYPL = B.DOKVYPL) as CELKCENA"
                                   " from S142 B join S141 A on A.DOKLAD = B.DOKLAD where B.DOKVYPL = :DOKVYPL")
                        .arg(QLatin1String(kAdresa)));
        h.ParamByName(QStringLiteral("DOKVYPL")).setInt64(dokVypl);
        nacti(r.pFIBDataSet1, h);
        if (r.pFIBDataSet1.IsEmpty()) return false;
        db::Query l(r.pFIBTransaction(), QStringLiteral("select B.*, (B.PCENAD - B.CENA) as ODMENA from S142 B"
                                                        " where B.DOKVYPL = :DOKVYPL order by B.DOKLAD, B.RADEK"));
        l.ParamByName(QStringLiteral("DOKVYPL")).setInt64(dokVypl);
        nacti(r.pFIBDataSet2, l);
        // Head and goods share the payout number here, so the link differs from the contract
        // print's.
        r.vazbaDetailu1 = QStringLiteral("DOKVYPL");
        r.nastavParametr(12, adresaFirmy());
        r.nastavParametr(13, TU001.OznacMista.str().trimmed() + QLatin1Char(' '));
        // The amount in words is taken from the head row, so this must stay behind the check for
        // an empty dataset.
        r.nastavParametr(14, PrevedNaSlova(r.pFIBDataSet1.FieldByName(QStringLiteral("CELKCENA")).AsCurrency()));
        return true;
    };
    r.Tiskni(p);
}

void TiskZboziNaProdejne(RamecTisku& r, int zpus)
{
    PrubehTisku p;
    p.popis = QStringLiteral("Komisní zboží na prodejně");
    p.nazevSestavy = QStringLiteral("TKOMIS11");
    p.prazdnyText = QStringLiteral("Sestava je prázdná !");
    p.zpus = zpus;
    p.naplnData = [&r] {
        // returned goods are no longer in the shop, though their contract may still run
        db::Query q(r.pFIBTransaction(), QStringLiteral("select B.*, (B.PCENAD - B.CENA) as ODMENA, A.JMENO, A.MISTO,"
                                                        " A.DATUM as DATUMSML, A.DATPRED, A.DATUKON, A.TELEFON"
                                                        " from S142 B join S141 A on A.DOKLAD = B.DOKLAD"
                                                        " where B.DATPROD is null and B.DATVRAC is null and A.DATUKON is null"
                                                        " order by B.DOKLAD, B.RADEK"));
        nacti(r.pFIBDataSet1, q);
        // This list has no detail dataset. The link is kept in the frame, so one set by an earlier
        // contract or payout print would otherwise remain.
        r.vazbaDetailu1.clear();
        r.nastavParametr(12, adresaFirmy());
        return !r.pFIBDataSet1.IsEmpty();
    };
    r.Tiskni(p);
}

void TiskPrehleduProdeje(RamecTisku& r, const VyberPrehledu& v, int zpus)
{
    PrubehTisku p;
    p.popis = QStringLiteral("Přehled prodeje komisního zboží");
    p.nazevSestavy = QStringLiteral("TKOMIS21");
    p.prazdnyText = QStringLiteral("Sestava je prázdná !");
    p.zpus = zpus;
    p.naplnData = [&r, v] {
        // The upper limit is exclusive and is bound to the day after the last one. For 1 to 31
        // March it is 1 April 0:00, so a sale on 31 March at 15:20 is included.
        QString sql = QStringLiteral("select B.*, (B.PCENAD - B.CENA) as ODMENA, A.JMENO, A.MISTO, A.DATUM as DATUMSML,"
                                     " A.DATPRED, A.DATUKON, A.TELEFON from S142 B join S141 A on A.DOKLAD = B.DOKLAD"
                                     " where B.DATPROD >= :DATUM1 and B.DATPROD < :DATUM2");
        // Optional conditions are added only for filled filters. The tests here and at the binding
        // below must stay the same, or a parameter would be bound that the text lacks, or left
        // unbound.
        if (v.datSplat1.isValid()) sql += QStringLiteral(" and A.DATUM >= :DATSPLAT1");
        if (v.datSplat2.isValid()) sql += QStringLiteral(" and A.DATUM < :DATSPLAT2");
        // The first number alone selects exactly that one; with 120 and 150 both ends are
        // included.
        if (v.doklad1 > 0) sql += v.doklad2 > 0 ? QStringLiteral(" and A.DOKLAD1 between :DOKLAD1 and :DOKLAD2")
                                                : QStringLiteral(" and A.DOKLAD1 = :DOKLAD1");
        if (!v.jmeno.trimmed().isEmpty()) sql += QStringLiteral(" and upper(A.JMENO collate PXW_CSY) containing :JMENO");
        if (!v.cislo1.trimmed().isEmpty())
            sql += v.cislo2.trimmed().isEmpty() ? QStringLiteral(" and B.CISLO = :CISLO1") : QStringLiteral(" and B.CISLO between :CISLO1 and :CISLO2");
        if (!v.popis.trimmed().isEmpty()) sql += QStringLiteral(" and B.POPIS containing :POPIS");
        // The order is picked from fixed texts, and an index out of range is clamped: -1 takes the
        // first, 7 the last. A new order needs the upper bound raised too.
        static const char* const poradi[] = {" order by B.DATPROD, B.POPIS", " order by A.JMENO, B.DATPROD, B.POPIS",
                                             " order by B.POPIS, B.DATPROD"};
        db::Query q(r.pFIBTransaction(), sql + QLatin1String(poradi[qBound(0, v.poradi, 2)]));
        q.ParamByName(QStringLiteral("DATUM1")).setDateTime(QDateTime(v.datum1, QTime(0, 0)));
        q.ParamByName(QStringLiteral("DATUM2")).setDateTime(QDateTime(v.datum2.addDays(1), QTime(0, 0)));
        if (v.datSplat1.isValid()) q.ParamByName(QStringLiteral("DATSPLAT1")).setDateTime(QDateTime(v.datSplat1, QTime(0, 0)));
        if (v.datSplat2.isValid()) q.ParamByName(QStringLiteral("DATSPLAT2")).setDateTime(QDateTime(v.datSplat2.addDays(1), QTime(0, 0)));
        if (v.doklad1 > 0) q.ParamByName(QStringLiteral("DOKLAD1")).setInt64(v.doklad1);
        if (v.doklad1 > 0 && v.doklad2 > 0) q.ParamByName(QStringLiteral("DOKLAD2")).setInt64(v.doklad2);
        // Uppercased to match the upper() on the column, whose Czech collation covers accented
        // letters.
        if (!v.jmeno.trimmed().isEmpty()) q.ParamByName(QStringLiteral("JMENO")).setString(v.jmeno.trimmed().toUpper());
        if (!v.cislo1.trimmed().isEmpty()) q.ParamByName(QStringLiteral("CISLO1")).setString(v.cislo1.trimmed().toUpper());
        if (!v.cislo1.trimmed().isEmpty() && !v.cislo2.trimmed().isEmpty())
            q.ParamByName(QStringLiteral("CISLO2")).setString(v.cislo2.trimmed().toUpper());
        if (!v.popis.trimmed().isEmpty()) q.ParamByName(QStringLiteral("POPIS")).setString(v.popis.trimmed());
        nacti(r.pFIBDataSet1, q);
        r.vazbaDetailu1.clear();
        r.nastavParametr(12, adresaFirmy());
        // The eight texts go to parameters 13 to 20 in this order, which the report relies on.
        // Unset dates and numbers are passed as empty texts, so values of an earlier print are
        // overwritten.
        const QStringList texty{den(v.datum1), den(v.datum2), den(v.datSplat1), den(v.datSplat2),
                                v.doklad1 > 0 ? QString::number(v.doklad1) : QString(),
                                v.doklad2 > 0 ? QString::number(v.doklad2) : QString(), v.jmeno.trimmed(), v.popis.trimmed()};
        for (int i = 0; i < texty.size(); ++i) r.nastavParametr(13 + i, texty.at(i));
        return !r.pFIBDataSet1.IsEmpty();
    };
    r.Tiskni(p);
}

} // namespace stock::komise
