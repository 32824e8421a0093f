/*
 * Reads delivery notes waiting for an invoice and turns them into field maps of invoice lines. The
 * database functions each open their own read-only transaction and mostly pass rows on as maps
 * keyed by column name; RadkyFakturyZDL works on those maps alone. The usual path runs from the
 * customers to one customer's notes, to the lines of a note and, if wanted, the customer's item
 * designations, and ends in the invoice lines. The "##" marker put there leads back:
 * DokladyVRadcich reads the note numbers from it, and its list can serve as `vynechat`, so that a
 * note is not offered twice.
 */
#include "accounting/faktury/dodacilisty.h"
#include <QStringList>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/rounding.h"

namespace fv {

namespace {

// Keys are in upper case however the select spells them, so CisloObj is found as CISLOOBJ. Of two
// columns with the same name the later one wins.
QVariantMap radekDotazuDL(const db::Query& q)
{
    QVariantMap m;
    for (int i = 0; i < q.fieldCount(); ++i) m.insert(q.field(i).name().toUpper(), q.field(i).AsVariant());
    return m;
}

// A stored Currency is returned as it is, anything else is parsed from its text. A missing, null
// or unreadable value counts as zero, so callers cannot tell these from a real zero.
Currency castkaDL(const QVariantMap& m, const char* pole)
{
    const QVariant v = m.value(QLatin1String(pole));
    if (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
    return Currency::parse(v.toString()).value_or(Currency());
}

QString textDL(const QVariantMap& m, const char* pole) { return m.value(QLatin1String(pole)).toString().trimmed(); }

QVariant hodnotaDL(Currency c) { return QVariant::fromValue(c); }

// A line common to both modes' heading lines.
QVariantMap radekHlavyDL(const HlavaDL& h)
{
    QVariantMap r;
    r.insert(QStringLiteral("SKLAD"), 0);
    r.insert(QStringLiteral("CISLO"), QStringLiteral("DL-") + h.dodList);
    r.insert(QStringLiteral("NAZEV"), QString());
    r.insert(QStringLiteral("POPIS"), QStringLiteral("Fakturace dodacího listu ") + h.dodList);
    r.insert(QStringLiteral("DRUH"), QStringLiteral("9"));
    r.insert(QStringLiteral("TYP1"), QStringLiteral("1"));
    r.insert(QStringLiteral("TYP2"), QStringLiteral("1"));
    // Note 1234 gives "##1234", the form DokladyVRadcich reads back; change both together.
    r.insert(QStringLiteral("POZNAMKA2"), QStringLiteral("##") + QString::number(h.doklad));
    return r;
}

} // namespace

// Reads at most ten characters after the marker: "##1234" gives 1234, while a remark such as
// "##abc" is passed over. Many lines carry the same note, so a number is taken once, in the order
// of first appearance.
QList<int64_t> DokladyVRadcich(const QStringList& poznamky2)
{
    QList<int64_t> out;
    for (const QString& p : poznamky2) {
        if (!p.startsWith(QLatin1String("##"))) continue;
        bool ok = false;
        const qlonglong n = p.mid(2, 10).trimmed().toLongLong(&ok);
        if (ok && n > 0 && !out.contains(n)) out << n;
    }
    return out;
}

// Uses the same conditions as DodaciListyOdberatele, so the two must change together. Notes
// already on the invoice are still in the count and total here, because this query knows nothing
// of `vynechat`.
std::vector<OdberatelDL> OdberateleDL(db::Database& d, const QDate& datVyst, int uzel)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::TransactionGuard g(t);
    QString sql = QStringLiteral(
        "select NAZEVDO, SUM(FAKTCELK) AS CELKEM, COUNT(*) AS POCET, MIN(DATUM) AS DATMIN, MAX(DATUM) AS DATMAX from S021"
        " where (BF = '1') and (BS = 'N') and (Datum <= :DatVyst)");
    // The condition and its parameter hang on the same test: without a node the text has no :UZEL
    // to set.
    if (uzel > 0) sql += QStringLiteral(" and (UZEL = :UZEL)");
    sql += QStringLiteral(" group by NAZEVDO");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("DatVyst")).setDate(datVyst);
    if (uzel > 0) q.ParamByName(QStringLiteral("UZEL")).setInteger(uzel);
    q.ExecQuery();
    std::vector<OdberatelDL> out;
    // The fields are read by position, so their order must follow the select and the members of
    // OdberatelDL.
    for (; !q.Eof(); q.Next())
        out.push_back({q.field(0).AsString(), q.field(1).AsCurrency(), q.field(2).AsInteger(), q.field(3).AsDate(),
                       q.field(4).AsDate()});
    return out;
}

std::vector<HlavaDL> DodaciListyOdberatele(db::Database& d, const QString& nazevDO, const QDate& datVyst, int uzel,
                                           const QList<int64_t>& vynechat)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::TransactionGuard g(t);
    QString sql = QStringLiteral(
        "select DOKLAD,DATUM,NAZEVDO,DODLIST,BF,FAKTCELK,JMENO1,TEL1,CisloObj,"
        " upper(Objednavka collate PXW_CSY) as Objednavka,"
        " DODNAZEV1,DODNAZEV2,DODULICE,DODMISTO,DODPSC,DODZEME,ZPUSDOPR,"
        " KcND,KcBD10,KcBD11,KcBD12,KcBD13,KcBD14,KcBD1,KcBD2,KcBD3,Vyvoz_typ"
        " from S021 where (NAZEVDO = :NAZEVDO) and BF = '1' and (BS = 'N') and (Datum <= :DatVyst)");
    if (uzel > 0) sql += QStringLiteral(" and UZEL = :UZEL");
    sql += QStringLiteral(" order by DODLIST, DOKLAD");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("NAZEVDO")).setString(nazevDO);
    q.ParamByName(QStringLiteral("DatVyst")).setDate(datVyst);
    if (uzel > 0) q.ParamByName(QStringLiteral("UZEL")).setInteger(uzel);
    q.ExecQuery();
    std::vector<HlavaDL> out;
    for (; !q.Eof(); q.Next()) {
        HlavaDL h;
        h.pole = radekDotazuDL(q);
        h.doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        // Excluded notes are dropped here rather than in the select, which keeps the SQL free of a
        // list of any length.
        if (vynechat.contains(h.doklad)) continue;
        h.dodList = q.FieldByName(QStringLiteral("DODLIST")).AsString().trimmed();
        h.objednavka = q.FieldByName(QStringLiteral("OBJEDNAVKA")).AsString().trimmed();
        out.push_back(h);
    }
    return out;
}

std::vector<RadekDL> RadkyDL(db::Database& d, int64_t doklad)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::TransactionGuard g(t);
    // The left join keeps lines whose item has no row in S010; their UCETPOL is then null.
    db::Query q(t, QStringLiteral("select B.*, C.UcetPol from S022 B left join S010 C on C.Cislo = B.Cislo"
                                  " where B.DOKLAD = :DOKLAD order by B.RADEK"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    std::vector<RadekDL> out;
    for (; !q.Eof(); q.Next()) out.push_back({radekDotazuDL(q), {}});
    q.Close();
    db::Query e(t, QStringLiteral("select EVCISLO, MNOZ from S023 where (Doklad = :Doklad) and (Radek = :Radek) order by Poradi"));
    // One query object serves all the lines: it is closed, given the next line's number and run
    // again. Serial numbers belong to a line by note and RADEK together.
    for (RadekDL& r : out) {
        e.Close();
        e.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        e.ParamByName(QStringLiteral("Radek")).setInteger(r.pole.value(QStringLiteral("RADEK")).toInt());
        e.ExecQuery();
        for (; !e.Eof(); e.Next()) r.evCisla.push_back({e.field(0).AsString(), e.field(1).AsCurrency()});
    }
    return out;
}

// Matches the name exactly as given, unlike OznaceniOdberatele, which trims it and ignores case.
// When several rows match, the first one is taken.
QVariantMap FirmaAdresare(db::Database& d, const QString& nazev)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::TransactionGuard g(t);
    db::Query q(t, QStringLiteral("SELECT * FROM H031 WHERE NAZEV = :NAZEV"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    q.ExecQuery();
    return q.Eof() ? QVariantMap() : radekDotazuDL(q);
}

QMap<QString, QString> OznaceniOdberatele(db::Database& d, const QString& nazev, const std::vector<RadekDL>& radky)
{
    QMap<QString, QString> out;
    if (nazev.trimmed().isEmpty()) return out;
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::TransactionGuard g(t);
    db::Query f(t, QStringLiteral("select CISLO from H031 where (upper(NAZEV collate PXW_CSY) = :NAZEV)"));
    f.ParamByName(QStringLiteral("NAZEV")).setString(nazev.trimmed().toUpper());
    f.ExecQuery();
    if (f.Eof()) return out;
    const int cisDod = f.field(0).AsInteger();
    f.Close();
    // An address-book number of zero or less counts as none, so no designations are looked up by
    // it.
    if (cisDod <= 0) return out;
    db::Query q(t, QStringLiteral("select TypOzn from S013 where (CISLO = :CISLO) and (CISDOD = :CISDOD)"));
    for (const RadekDL& r : radky) {
        const QString cislo = textDL(r.pole, "CISLO");
        // An item on several lines is looked up once its designation is found no more. The key is
        // the trimmed item number, the same form RadkyFakturyZDL asks by.
        if (cislo.isEmpty() || out.contains(cislo)) continue;
        q.Close();
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        q.ParamByName(QStringLiteral("CISDOD")).setInteger(cisDod);
        q.ExecQuery();
        const QString typ = q.Eof() ? QString() : q.field(0).AsString().trimmed();
        if (!typ.isEmpty()) out.insert(cislo, typ);
    }
    return out;
}

// Mode 0 uses `sazby` and sums the note by rate; any other value of `zpusob` gives the detailed
// form, which uses `sazbyHlavy` and `oznaceni`. In the detailed form a note of two lines, the
// first with three serial numbers, gives 1 + 2 + 3 = 6 invoice lines.
std::vector<QVariantMap> RadkyFakturyZDL(const HlavaDL& h, const std::vector<RadekDL>& radky, int zpusob,
                                         const doklad::Sazby& sazby, const doklad::Sazby& sazbyHlavy,
                                         const QMap<QString, QString>* oznaceni)
{
    std::vector<QVariantMap> out;
    if (zpusob == 0) {
        // A note without lines gives nothing in this mode, while the detailed form still gives its
        // heading line.
        if (radky.empty()) return out;
        Currency kcnd, kcbd1, kcbd2, kcbd3;
        for (const RadekDL& r : radky) {
            // Each line is rounded before it is added, so the band is a sum of rounded amounts.
            // Lines of 2 × 100 and 1 × 50 at the same rate give one invoice line of 250. A rate
            // that equals none of the three falls into the untaxed sum.
            const Currency kc = Zaokrouhli(-3, castkaDL(r.pole, "MNOZ") * castkaDL(r.pole, "PCENA"));
            const Currency s = castkaDL(r.pole, "SAZBADPH");
            if (s == sazby.dph1) kcbd1 += kc;
            else if (s == sazby.dph2) kcbd2 += kc;
            else if (s == sazby.dph3) kcbd3 += kc;
            else kcnd += kc;
        }
        // The quantity is 1, so the unit price and the line's base are both the band's sum. If the
        // price with tax cannot be computed, the price without tax stands in for it.
        const auto pridej = [&](Currency kc, Currency sazba, const char* typD, const char* typDPH) {
            QVariantMap r = radekHlavyDL(h);
            r.insert(QStringLiteral("MJ"), QStringLiteral("Kč"));
            r.insert(QStringLiteral("TYPD"), QLatin1String(typD));
            r.insert(QStringLiteral("TYPDPH"), QLatin1String(typDPH));
            r.insert(QStringLiteral("SAZBADPH"), hodnotaDL(sazba));
            r.insert(QStringLiteral("MNOZ"), hodnotaDL(Currency::fromInt(1)));
            r.insert(QStringLiteral("PCENA"), hodnotaDL(kc));
            r.insert(QStringLiteral("PCENAD"),
                     hodnotaDL(Zaokrouhli(-2, doklad::CenaSDani(kc, sazba, doklad::NaDesetinna(4)).value_or(kc))));
            r.insert(QStringLiteral("KCBD"), hodnotaDL(kc));
            out.push_back(r);
        };
        if (!kcbd3.isZero()) pridej(kcbd3, sazby.dph3, "2", "218");
        if (!kcbd2.isZero()) pridej(kcbd2, sazby.dph2, "2", "210");
        if (!kcbd1.isZero()) pridej(kcbd1, sazby.dph1, "1", "215");
        if (!kcnd.isZero()) pridej(kcnd, Currency(), "9", "009");
        // Reached when the note has lines but every band came to zero, for instance when returns
        // cancel deliveries. One zero line keeps the note's marker on the invoice.
        if (out.empty()) pridej(Currency(), sazby.dph2, "2", "210");
        return out;
    }
    QVariantMap hl = radekHlavyDL(h);
    hl.insert(QStringLiteral("MJ"), QString());
    hl.insert(QStringLiteral("TYPD"), QStringLiteral("9"));
    hl.insert(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    // Zero amounts keep the heading line from adding anything to the invoice.
    for (const char* p : {"SAZBADPH", "MNOZ", "PCENA", "PCENAD"}) hl.insert(QLatin1String(p), hodnotaDL(Currency()));
    out.push_back(hl);
    const QString znacka = QStringLiteral("##") + QString::number(h.doklad);
    for (const RadekDL& l : radky) {
        QVariantMap r;
        // The marker goes in before the copying, so a line's own remark, when not empty, replaces
        // it. The heading line carries the marker in any case.
        r.insert(QStringLiteral("POZNAMKA2"), znacka);
        // DOKLAD, RADEK and DATUM of the note are not carried over to the invoice line, and
        // UCETPOL is left out because it is stored as UCET further down.
        for (auto it = l.pole.cbegin(); it != l.pole.cend(); ++it)
            if (it.key() != QLatin1String("DOKLAD") && it.key() != QLatin1String("RADEK") && it.key() != QLatin1String("UCETPOL")
                && it.key() != QLatin1String("DATUM") && !(it.key() == QLatin1String("POZNAMKA2") && textDL(l.pole, "POZNAMKA2").isEmpty()))
                r.insert(it.key(), it.value());
        const Currency pcena = castkaDL(l.pole, "PCENA"), mnoz = castkaDL(l.pole, "MNOZ");
        const QString mj = textDL(l.pole, "MJ");
        // Computed anew from quantity, price and unit, replacing a KCBD copied from the note; zero
        // when there is no result.
        r.insert(QStringLiteral("KCBD"), hodnotaDL(doklad::ZakladRadku(mnoz, pcena, mj).value_or(Currency())));
        const Currency sazba = castkaDL(l.pole, "SAZBADPH");
        QString typ;
        // The note's head decides before the line's rate: with a nonzero KCBD11 every line gets
        // 410, whatever its own rate, and KCBD13 is asked next. Only then is the rate compared
        // with the invoice's rates.
        if (!castkaDL(h.pole, "KCBD11").isZero()) typ = QStringLiteral("410");
        else if (!castkaDL(h.pole, "KCBD13").isZero()) typ = QStringLiteral("430");
        else if (sazba == sazbyHlavy.dph3) typ = QStringLiteral("218");
        else if (sazba == sazbyHlavy.dph1) typ = QStringLiteral("215");
        else if (sazba == sazbyHlavy.dph2) typ = QStringLiteral("210");
        else typ = QStringLiteral("009");
        r.insert(QStringLiteral("TYPDPH"), typ);
        // These two types take no rate, so the one copied from the note is overwritten with zero.
        if (typ == QLatin1String("410") || typ == QLatin1String("430")) r.insert(QStringLiteral("SAZBADPH"), hodnotaDL(Currency()));
        if (oznaceni) {
            // This inner `typ` is the customer's designation and hides the VAT type of the same
            // name, which is already stored. An item without a designation keeps its own number.
            const QString typ = oznaceni->value(textDL(l.pole, "CISLO"));
            if (!typ.isEmpty()) r.insert(QStringLiteral("CISLO"), typ);
            r.insert(QStringLiteral("PCENAP"), l.pole.value(QStringLiteral("PCENA")));
            r.insert(QStringLiteral("PCENAPD"), l.pole.value(QStringLiteral("PCENAD")));
        }
        // Must follow the block above: with designations PCENAP is by now the note's PCENA,
        // otherwise it is the value copied from the line.
        r.insert(QStringLiteral("DCENA"), r.value(QStringLiteral("PCENAP")));
        r.insert(QStringLiteral("UCET"), l.pole.value(QStringLiteral("UCETPOL")));
        out.push_back(r);
        // Each serial number becomes a line of its own right after its item. It has a quantity but
        // zero prices and base, so the invoice total does not change.
        for (const RadekDL::EvCislo& e : l.evCisla) {
            QVariantMap s;
            s.insert(QStringLiteral("CISLO"), QStringLiteral("**"));
            s.insert(QStringLiteral("NAZEV"), QStringLiteral("evid.číslo:"));
            s.insert(QStringLiteral("POPIS"), e.evCislo);
            s.insert(QStringLiteral("MJ"), QStringLiteral("ks"));
            s.insert(QStringLiteral("MNOZ"), hodnotaDL(e.mnoz));
            for (const char* p : {"PCENA", "PCENAD", "PCENAP", "PCENAPD", "KCBD", "SAZBADPH"}) s.insert(QLatin1String(p), hodnotaDL(Currency()));
            s.insert(QStringLiteral("TYPDPH"), QStringLiteral("009"));
            s.insert(QStringLiteral("POZNAMKA2"), znacka);
            out.push_back(s);
        }
    }
    return out;
}

} // namespace fv
