/*
 * Supplies the rules and lookups behind editing a stock movement line: the picker's filter,
 * filling a line from an item card, stock quantities, barcodes and the pricing of a hose assembly.
 * The card's columns travel as a map keyed by upper-case column name; the filling step copies them
 * into line fields of the same name and then derives percentages, averages, tax rate and customer
 * price from that map. The lookups each open their own read-only transaction, while the barcode
 * write goes through the service runner and reports by its result.
 */
#include "stock/pohyb/pomocneradky.h"
#include <cmath>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/text/rounding.h"
#include "stock/pohyb/radekpohybu.h"
#include "stock/sluzby/chyba.h"

namespace stock::pohyb {

namespace pomocneradky_detail {

QString tPr(const char* t) { return QString::fromUtf8(t); }

// Compares exactly, case included, so callers trim the type first.
bool jedenZ(const QString& typ, std::initializer_list<const char*> typy)
{
    for (const char* t : typy)
        if (typ == QLatin1String(t)) return true;
    return false;
}

QString textPol(const QVariantMap& m, const char* pole) { return m.value(QLatin1String(pole)).toString().trimmed(); }
// A Currency value is returned as it is, without passing through double. A column that is missing
// or null gives zero, so the sums below need no null checks.
Currency castkaPol(const QVariantMap& m, const char* pole)
{
    const QVariant v = m.value(QLatin1String(pole));
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
    return v.isValid() && !v.isNull() ? Currency::fromDouble(v.toDouble()) : Currency();
}

// A value into a field of the line by the field's type; a field the line lacks is left out.
void doRadku(MemTable& r, const QString& pole, const QVariant& v)
{
    const int i = r.fieldIndex(pole);
    if (i < 0) return;
    const MemField f = r.FieldByName(pole);
    // A null clears the field instead of being skipped; otherwise a line refilled from another
    // item would keep the previous item's value.
    if (!v.isValid() || v.isNull()) {
        f.Clear();
        return;
    }
    switch (r.fieldDef(i).type) {
    case MemFieldType::String:
    case MemFieldType::Memo: {
        QString s = v.toString().trimmed();
        // Text is cut to the field's declared size: 14 characters into a field of 10 keep the
        // first 10. A size of 0 means no cutting.
        const int delka = r.fieldDef(i).size;
        if (delka > 0) s = s.left(delka);
        f.setAsString(s);
        break;
    }
    case MemFieldType::Currency:
        f.setAsCurrency(v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>()
                                                                        : Currency::fromDouble(v.toDouble()));
        break;
    case MemFieldType::SmallInt:
    case MemFieldType::Integer:
    case MemFieldType::LargeInt:
        // An amount going into a whole-number field loses its decimals without rounding, so 2.9
        // becomes 2.
        f.setAsInteger(v.metaType() == QMetaType::fromType<Currency>() ? int64_t(v.value<Currency>().toDouble())
                                                                        : v.toLongLong());
        break;
    case MemFieldType::Float:
        f.setAsDouble(v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().toDouble() : v.toDouble());
        break;
    default:
        f.setValue(v);
    }
}
void kcRad(MemTable& r, const char* pole, Currency v) { doRadku(r, QLatin1String(pole), QVariant::fromValue(v)); }

} // namespace pomocneradky_detail

using namespace pomocneradky_detail;

// ---- the picker's current-items filter

FiltrVyberuPohybu FiltrAktualnichPolozek(const PodminkyFiltruVyberu& p)
{
    FiltrVyberuPohybu f;
    // For any other source the filter is returned with no condition set.
    if (p.zdroj != 0) return f;
    // This sale setting drops the days condition altogether: only a non-zero balance or kind 9
    // lets an item in.
    if (p.pprodej && p.ppVyberNul.trimmed() == QLatin1String("N")) {
        f.jenSkladem = true;
        f.text = QStringLiteral("(ZUSTSKUT<>0) OR (DRUH='9')");
        return f;
    }
    // Types NA and VY have a day limit of their own.
    f.dnu = jedenZ(p.typ.trimmed(), {"NA", "VY"}) ? p.pocDnuNA : p.pocDnu;
    f.text = QStringLiteral("(ZUSTSKUT<>0) OR (BEZPOHYBU<") + QString::number(f.dnu) + QStringLiteral(") OR (DRUH='9')");
    return f;
}

// The same rule as the filter text above, applied to one row; a change to either must be made in
// both. The day limit is exclusive: with dnu 90 an item with zero balance passes at 89 and not at
// 90.
bool RadekProchazi(const FiltrVyberuPohybu& f, Currency zustSkut, int bezPohybu, const QString& druh)
{
    if (f.prazdny()) return true;
    if (!zustSkut.isZero() || druh.trimmed() == QLatin1String("9")) return true;
    return !f.jenSkladem && bezPohybu < f.dnu;
}

// Ignores case and finds the text anywhere in the description; an empty search accepts every row.
bool PopisVyhovuje(const QString& popis, const QString& hledany)
{
    return hledany.isEmpty() || popis.toUpper().contains(hledany.toUpper());
}

// ---- a line filled from an item and its card

QVariantMap NactiPolozkuKarty(db::Database& data, int sklad, const QString& cislo)
{
    // Stays empty when the warehouse has no card for the item, which is how a caller recognises
    // it. A card without its S010 item still returns, with the item's columns null.
    QVariantMap m;
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard cteni(tr);
    // The card's sale price wins unless it is null or 0: card 0 and item 120 give 120. The item's
    // own CENA is renamed because the card has a column of the same name.
    db::Query q(tr, QStringLiteral(
        "select B.SKLAD, B.CISLO, A.NAZEV, A.POPIS, A.MJ, B.ZUST, B.KZUST, B.PNZUST, B.CENA,"
        "       case when B.PCENA is null or B.PCENA = 0 then A.PCENA else B.PCENA end as PCENA,"
        "       case when B.PCENAD is null or B.PCENAD = 0 then A.PCENAD else B.PCENAD end as PCENAD,"
        "       B.POSLPRUMC, B.MNOZREZ, A.CENA as S010CENA, A.SK, A.DRUH, A.TYP1, A.TYP2, A.TYPD, A.RABAT,"
        "       A.KATSLEV, A.STAT1, A.STAT3, A.VAHA, A.OBJEM, A.KOEFMJ, A.ROZBAL, A.CARKOD, A.INFOA,"
        "       A.PCENA1 as S010PCENA1"
        "  from S011 B left join S010 A on A.CISLO = B.CISLO"
        " where (B.SKLAD = :SKLAD) and (B.CISLO = :CISLO)"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    if (q.Eof()) return m;
    for (int i = 0; i < q.fieldCount(); ++i) {
        const db::Field f = q.field(i);
        const QString n = q.fieldName(i).toUpper();
        if (f.isNull()) {
            // The key is kept with an empty value, so the filling step clears the line's field
            // rather than leaving it alone.
            m.insert(n, QVariant());
            continue;
        }
        switch (q.fieldType(i)) {
        case db::Query::Type::Char:
        case db::Query::Type::VarChar:
        case db::Query::Type::TextBlob: m.insert(n, f.AsString().trimmed()); break;
        case db::Query::Type::SmallInt:
        case db::Query::Type::Integer:
        case db::Query::Type::BigInt:
            // Decimal columns can arrive as scaled integers, so the scale decides: 0 is a whole
            // number, anything else an amount.
            m.insert(n, q.fieldScale(i) == 0 ? QVariant(qlonglong(f.AsInt64())) : QVariant::fromValue(f.AsCurrency()));
            break;
        default: m.insert(n, QVariant::fromValue(f.AsCurrency()));
        }
    }
    return m;
}

void NaplnRadekPolozkou(MemTable& r, const QVariantMap& pol, const PodminkyNaplneni& p)
{
    const QString typ = p.typ.trimmed();
    // Remembered before the copy below, which overwrites CENA with the card's price; way 2 puts it
    // back for type NA.
    const Currency cenaPred = r.CastkaPole(QStringLiteral("CENA"));
    for (auto it = pol.cbegin(); it != pol.cend(); ++it) {
        // A new barcode waiting to be stored must not be replaced by the card's old one.
        if (p.novyKodCeka && it.key() == QLatin1String("CARKOD")) continue;
        doRadku(r, it.key(), it.value());
    }
    const Currency zust = castkaPol(pol, "ZUST");
    // Way 1 offers the card's whole balance as the quantity.
    if (p.zpus == 1) kcRad(r, "MNOZ", zust);
    if (p.zpus == 2 && typ == QLatin1String("NA")) kcRad(r, "CENA", cenaPred);
    doRadku(r, QStringLiteral("VYKON"), textPol(pol, "STAT3"));
    if (jedenZ(typ, {"PS", "NA", "VY"})) {
        // The item's own RABAT goes first and the general percentage only stands in for a zero:
        // RABAT 0 with procPrir 15 gives 15, RABAT 5 gives 5.
        Currency proc = castkaPol(pol, "RABAT");
        if (proc.isZero() && p.procPrir > Currency()) proc = p.procPrir;
        kcRad(r, "PROC", proc);
    }
    kcRad(r, "MZUST", zust);
    kcRad(r, "MCENA", castkaPol(pol, "CENA"));
    // Average price is the value on stock divided by the balance: (900 + 100) / 50 = 20. A zero
    // balance cannot be divided by, so the last known average is used.
    kcRad(r, "MPRUMCENA", zust.isZero() ? castkaPol(pol, "POSLPRUMC") : (castkaPol(pol, "KZUST") + castkaPol(pol, "PNZUST")) / zust);
    kcRad(r, "MPCENA", castkaPol(pol, "PCENA"));
    kcRad(r, "MPCENAD", castkaPol(pol, "PCENAD"));
    kcRad(r, "MKZUST", castkaPol(pol, "KZUST"));
    kcRad(r, "MPNZUST", castkaPol(pol, "PNZUST"));

    const QString typD = textPol(pol, "TYPD");
    // TYPD values 1, 2 and 8 choose the three rates; any other value gives rate 0.
    const Currency sazba = typD == QLatin1String("1")   ? p.dph1
                           : typD == QLatin1String("2") ? p.dph2
                           : typD == QLatin1String("8") ? p.dph3
                                                        : Currency();
    kcRad(r, "SAZBADPH", sazba);

    // From here on only PR and PV lines, the ones that get a customer price, are handled.
    if (!jedenZ(typ, {"PR", "PV"})) return;
    VstupCenyZakaznika v;
    v.zaklad = p.cenaSDph ? castkaPol(pol, "PCENAD") : castkaPol(pol, "PCENA");
    // The discount is read from the line, not from the card, because PROC was not set above for
    // these types.
    v.sleva = r.CastkaPole(QStringLiteral("PROC"));
    // The lookup of a customer's price is optional; without it dCena keeps its default.
    if (p.cenaZakaznika) v.dCena = p.cenaZakaznika(v.zaklad, v.sleva, sazba);
    v.fUhrSleva = p.fUhrSleva;
    v.fUhrMinKc = p.fUhrMinKc;
    const CenaZakaznika c = SpoctiCenuZakaznika(v);
    kcRad(r, "PROC", c.proc);
    kcRad(r, "DCENA", c.dCena);
    // Replaces the card's price that the copying loop put into PCENA, so it has to come after that
    // loop.
    kcRad(r, "PCENA", c.pCena);
    if (textPol(pol, "TYP2") == QLatin1String("4")) doRadku(r, QStringLiteral("POZNAMKA2"), textPol(pol, "INFOA"));
}

// ---- quantities of an item

Currency MnozstviRezervovane(db::Database& data, int sklad, const QString& cislo, int64_t evidCis)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard cteni(tr);
    // Adds up what reserved, unfinished orders still wait for: lines of 10 with 4 delivered and 5
    // with 0 delivered give 11. Over-delivered lines are left out so they cannot lower the sum,
    // and the order evidCis is excluded so its own reservation does not count against it.
    db::Query q(tr, QStringLiteral("select sum(B.MNOZOBJ - B.MNOZDOD) as REZ"
                                   "  from S042 B join S041 A on A.EVIDCIS = B.EVIDCIS"
                                   " where (B.SKLAD = :SKLAD) and (B.CISLO = :CISLO) and (A.DATUM is not null)"
                                   "   and (A.DATREZER is not null) and (A.DATVYRIZ is null)"
                                   "   and (B.MNOZOBJ > B.MNOZDOD) and (A.EVIDCIS <> :EVIDCIS)"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ParamByName(QStringLiteral("EVIDCIS")).setInteger(evidCis);
    q.ExecQuery();
    // A sum over no rows is null, which here means nothing is reserved.
    if (q.Eof() || q.FieldByName(QStringLiteral("REZ")).isNull()) return {};
    return q.FieldByName(QStringLiteral("REZ")).AsCurrency();
}

// A missing card and a null balance both give zero; the caller cannot tell them apart.
Currency ZustatekKarty(db::Database& data, int sklad, const QString& cislo)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard cteni(tr);
    db::Query q(tr, QStringLiteral("select ZUST from S011 where (SKLAD = :SKLAD) and (CISLO = :CISLO)"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    if (q.Eof() || q.FieldByName(QStringLiteral("ZUST")).isNull()) return {};
    return q.FieldByName(QStringLiteral("ZUST")).AsCurrency();
}

bool PolozkaSCislem(db::Database& data, const QString& cislo)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard cteni(tr);
    db::Query q(tr, QStringLiteral("SELECT COUNT(*) AS POCET FROM S010 WHERE CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    return !q.Eof() && q.field(0).AsInteger() > 0;
}

// ---- a new barcode of an item

QString NormalizovanyCarKod(const QString& kod)
{
    QString k = kod.trimmed();
    // Drops leading zeros and case so that two spellings compare equal: "00123ab" becomes "123AB",
    // and a code of zeros alone becomes empty. The write below stores the trimmed code with its
    // zeros.
    qsizetype i = 0;
    while (i < k.size() && k.at(i) == QLatin1Char('0')) ++i;
    return k.mid(i).toUpper();
}

QString SoucasnyCarKod(db::Database& data, const QString& cislo)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard cteni(tr);
    db::Query q(tr, QStringLiteral("select CARKOD from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    // An unknown item gives the same empty result as an item without a barcode.
    if (q.Eof()) return {};
    return NormalizovanyCarKod(q.FieldByName(QStringLiteral("CARKOD")).AsString());
}

// Empty text means the code is acceptable. Length is measured after trimming, and exactly
// DelkaCarKodu characters still pass.
QString ChybaCarKodu(const QString& kod)
{
    const QString k = kod.trimmed();
    if (k.isEmpty()) return tPr("Čárový kód je prázdný, nebude zapsán !");
    if (k.size() > DelkaCarKodu)
        return tPr("Čárový kód je delší než %1 znaků, nebude zapsán !").arg(DelkaCarKodu);
    return {};
}

TVysledekUkonu ZapisCarKoduPolozky(db::Database& data, const QString& cislo, const QString& kod, ZapisKodu kam,
                                   bool pravoS010F9)
{
    // Refusals are returned before any database work starts, with the message for the user in
    // zprava.
    TVysledekUkonu odmitnuti;
    odmitnuti.stav = TVysledekUkonu::Stav::Odmitnuto;
    const QString k = kod.trimmed();
    odmitnuti.zprava = ChybaCarKodu(k);
    if (!odmitnuti.zprava.isEmpty()) return odmitnuti;
    // The right is asked for only when the item itself changes; an alternative code goes to S015
    // and leaves S010 alone.
    if (kam == ZapisKodu::Polozce && !pravoS010F9) {
        odmitnuti.zprava = tPr("Nemáte oprávnění opravovat položky,\rčárový kód položce ") + cislo.trimmed()
                           + tPr(" nebude zapsán !");
        return odmitnuti;
    }
    TUkonKnihy u;
    // Captures by reference, so the work must run before this method returns.
    u.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok);
        if (kam == ZapisKodu::Alternativni) {
            q.setSql(QStringLiteral("insert into S015 (CK, CISLO, POCET) values (:CK, :CISLO, 1)"));
            q.ParamByName(QStringLiteral("CK")).setString(k);
        } else {
            q.setSql(QStringLiteral("update S010 set CARKOD = :CARKOD where CISLO = :CISLO"));
            q.ParamByName(QStringLiteral("CARKOD")).setString(k);
        }
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
        q.ExecQuery();
        // An update that finds no item is no database error, so the row count is checked; without
        // it a code for a missing number would be reported as written.
        if (kam == ZapisKodu::Polozce && q.RowsAffected() != 1)
            throw TChybaKnihy(tPr("Čárový kód se nepodařilo zapsat !"),
                              QStringLiteral("S010: no item ") + cislo.trimmed());
    };
    u.rutina = QStringLiteral("TFormS21.ZapisCarKod");
    u.zprava = tPr("Čárový kód se nepodařilo zapsat !");
    // The change-log row of a failure names the item where other rows name a table.
    return stock::ProvedUkonSluzby(data, u, cislo.trimmed(), k);
}

// ---- the hose assembly

Currency SectiSoucastiHadice(QList<RadekHadice>& radky)
{
    // Moves the parts' prices into one total and changes the rows on the way. Parts of 2 at 50 and
    // 1 at 30 return 130 and end with price 0. Their new ODP 980000 is above the limit, so a
    // second run does not count them again.
    Currency celkem;
    for (RadekHadice& r : radky) {
        const QString vykon = r.vykon.trimmed();
        const QString odp = r.odp.trimmed();
        bool cislo = false;
        const qlonglong n = odp.toLongLong(&cislo);
        // ODP that is empty or not a number counts as 0, so such a part is included.
        const qlonglong kod = cislo ? n : 0;
        if (vykon != QLatin1String("HAD") && kod < 970000) {
            celkem += r.pCena * r.mnoz;
            r.pCena = Currency();
            r.odp = QStringLiteral("980000");
            // Guarantees that position 1 exists before it is set; a shorter text is replaced as a
            // whole, not padded.
            if (r.tiskParam.size() < 10) r.tiskParam = QStringLiteral("0000000000");
            r.tiskParam[1] = QLatin1Char('2');
        } else if (vykon == QLatin1String("HAD") && odp == QLatin1String("981111")) {
            // This row starts the total again, so the order of rows matters: only parts after the
            // last such row are in the result.
            celkem = Currency();
        }
    }
    return celkem;
}

Currency CenaHadice(Currency celkem, Currency mnozstvi)
{
    // No quantity gives price zero instead of a division by zero.
    if (mnozstvi <= Currency()) return {};
    // The 0.49 is added before rounding: 130 for 4 pieces is 32.50 and enters the rounding as
    // 32.99.
    return Zaokrouhli(0, celkem / mnozstvi + *Currency::parse(QStringLiteral("0.49")));
}

// Accepts a decimal comma or point, so "2,5" gives 2.5. Unreadable text, zero, negative values and
// anything above 1000000 give no value; 1000000 itself passes.
std::optional<Currency> MnozstviHadice(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<Currency> m = Currency::parse(t);
    if (!m || *m <= Currency() || *m > Currency::fromInt(1000000)) return std::nullopt;
    return m;
}

} // namespace stock::pohyb
