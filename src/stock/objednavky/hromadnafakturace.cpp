// The invoicing of several orders at once: the invoices written straight into
// the issued-invoice tables, then their issues into the stock document tables.
#include "stock/objednavky/hromadnafakturace.h"
#include <QDateTime>
#include <QVariantMap>
#include "books/provadecukonu.h"
#include "documents/denik/zapisdeniku.h"
#include "documents/obchod/sluzbyucetnictvi.h"
#include "documents/pravidladph.h"
#include "documents/sklad/zapisradku.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"
#include "platform/programtime.h"

namespace stock::objednavky {

// The batch invoicing's own helpers (a named namespace: the build joins files).
namespace hromfakt_p {

QString t8(const char* t) { return QString::fromUtf8(t); }

// The amount stays a Currency inside the variant, so castka can take it back out directly instead
// of parsing it from text.
QVariant kc(Currency c) { return QVariant::fromValue(c); }

// An insert naming every column of the live table but those left out; a
// column given no value is null.
class Vklad {
public:
    // The list in `krome` must begin and end with a comma, as in ",STRED,ANAL,", because names are
    // appended to it each with a trailing comma. Without a list it starts as a lone comma, so the
    // first name added is still enclosed on both sides. The insert is built from the live
    // catalogue, so a column added to the table is picked up without a change here.
    Vklad(db::Transaction& tr, const QString& tabulka, const QString& krome = QString()) : q_(tr)
    {
        // the columns the database computes take no value
        QString vynechat = krome.isEmpty() ? QStringLiteral(",") : krome;
        {
            // Firebird refuses an insert that names a computed column. RDB$COMPUTED_BLR is filled
            // for those columns, so they are read first and added to the names to leave out.
            db::Query q(tr, QStringLiteral("select R.RDB$FIELD_NAME from RDB$RELATION_FIELDS R"
                                           "  join RDB$FIELDS F on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                                           " where R.RDB$RELATION_NAME = :TABULKA and F.RDB$COMPUTED_BLR is not null"));
            q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka);
            // The catalogue pads its names with blanks; untrimmed they would not match as
            // ",NAME,".
            for (q.ExecQuery(); !q.Eof(); q.Next()) vynechat += q.field(0).AsString().trimmed() + QLatin1Char(',');
        }
        QString pole, parametry;
        VratSeznamPoliTab(tr, tabulka, pole, parametry, vynechat);
        // Upper case and trimmed, the same form radek gives its keys; kopiruj and proved compare
        // the names as exact text.
        for (const QString& p : pole.split(QLatin1Char(','), Qt::SkipEmptyParts)) sloupce_ << p.trimmed().toUpper();
        q_.setSql(QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + pole + QStringLiteral(") values (")
                  + parametry + QStringLiteral(")"));
    }
    // Callers hand this list to kopiruj, so that a wider source row is narrowed to what the insert
    // can store.
    const QStringList& sloupce() const { return sloupce_; }
    // Sets all the parameters on every call, so nothing from the previous row survives in the
    // prepared statement. A column absent from `hodnoty` gets an invalid variant and is written as
    // null, and a key that is no column of the insert is ignored without an error.
    void proved(const QVariantMap& hodnoty)
    {
        for (const QString& s : sloupce_) q_.ParamByName(s).setValue(hodnoty.value(s));
        q_.ExecQuery();
        // Closed at once so that the same prepared statement can be run for the next row.
        q_.Close();
    }

private:
    db::Query q_;
    QStringList sloupce_;
};

// The current row of a query by its upper-cased column names.
QVariantMap radek(const db::Query& q)
{
    QVariantMap r;
    // If two fields come back under the same name, the later one replaces the earlier in the map.
    for (int i = 0; i < q.fieldCount(); ++i) r.insert(q.fieldName(i).toUpper(), q.field(i).AsVariant());
    return r;
}

// The columns of `zdroj` that the insert also names.
void kopiruj(QVariantMap& cil, const QVariantMap& zdroj, const QStringList& sloupce)
{
    // Values already in `cil` under the same name are overwritten, so the callers copy first and
    // put their own values in afterwards.
    for (auto it = zdroj.cbegin(); it != zdroj.cend(); ++it)
        if (sloupce.contains(it.key())) cil.insert(it.key(), it.value());
}

// Gives zero for a column that is missing, null or not readable as a number, so sums can go on
// without a check at each step.
Currency castka(const QVariantMap& r, const char* pole)
{
    // Only a variant holding exactly a Currency is taken as it is; an integer, a double or a text
    // goes through its text form and is parsed.
    const QVariant v = r.value(QLatin1String(pole));
    if (!v.isValid() || v.isNull()) return {};
    if (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
    return Currency::parse(v.toString().trimmed()).value_or(Currency());
}

// A missing or null column comes out as an empty string, which the callers test with isEmpty.
QString text(const QVariantMap& r, const char* pole) { return r.value(QLatin1String(pole)).toString().trimmed(); }

// Zero stands for "no number": an empty text or one such as "12A" gives 0, and the callers test
// for a value above zero.
int64_t cislo64(const QString& s)
{
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// An amount as a plain number: no thousands, no trailing zeros ("999.5").
QString prosta(Currency c)
{
    QString s = c.toString(4);
    // Zeros are cut only when there is a decimal point, otherwise 1000 would shrink to 1.
    // "999.5000" becomes "999.5", and "1000.0000" becomes "1000." and then "1000".
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    return s;
}

// Year and month as one number: 15 March 2024 gives 2024 * 100 + 3 = 202403. An invalid date falls
// back to the fixed period 202301.
int obdobi(const QDate& d) { return d.isValid() ? d.year() * 100 + d.month() : 202301; }

// For statements without a result that are run repeatedly; the close leaves the query ready for
// its next parameters.
void proved(db::Query& q) { q.ExecQuery(); q.Close(); }

} // namespace hromfakt_p

namespace hf = hromfakt_p;

// Orders confirmed but not yet settled, in the order of their numbers. ZapisStopuVydejky fills
// DatVyriz, so an order leaves this list through the issue run; the invoicing run alone does not
// take it off.
QList<int64_t> NevyrizeneObjednavky(db::Transaction& tr)
{
    QList<int64_t> c;
    db::Query q(tr, QStringLiteral("select EvidCis,Poznamka,TiskObj\n  from S041\n where DatVyriz is null\n"
                                   "   and DatPotvrz is not null\n order by EvidCis"));
    // Orders with TISKOBJ of 5 or more are passed over here, after the select.
    for (q.ExecQuery(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("TISKOBJ")).AsInteger() < 5) c << q.FieldByName(QStringLiteral("EVIDCIS")).AsInt64();
    return c;
}

// The day decides the set: 31 December 2024 still gives 20, 10 and 10, while 1 January 2025 gives
// 23, 19 and 5. An invalid date gets the later set.
SazbySK SlovenskeSazby(const QDate& den)
{
    if (den.isValid() && den < QDate(2025, 1, 1)) return {Currency::fromInt(20), Currency::fromInt(10), Currency::fromInt(10)};
    return {Currency::fromInt(23), Currency::fromInt(19), Currency::fromInt(5)};
}

// Picks the VAT type, the rate to store and the slot of `sumy` that takes the line's base. Slots 1
// to 3 are the rated bases, 0 collects lines without a recognised rate and 11 those of orders
// without VAT.
PasmoFakturace PasmoRadku(const QString& zeme, bool bezDph, Currency sazba, const NastaveniHromadneFakturace& n)
{
    // Tested before the country and the rate, so an order without VAT ignores whatever rate its
    // lines carry.
    if (bezDph) return {QStringLiteral("410"), Currency(), 11};
    if (zeme.trimmed().toUpper().left(2) == u"SK") {
        // The zero test keeps a line without a rate from matching a rate that is itself zero in
        // the settings. The order of the tests matters too: when both reduced rates are 10, a line
        // at 10 ends in the first of them, type 715 and slot 1.
        if (!sazba.isZero() && sazba == n.sk.zakladni) return {QStringLiteral("710"), sazba, 2};
        if (!sazba.isZero() && sazba == n.sk.snizena) return {QStringLiteral("715"), sazba, 1};
        if (!sazba.isZero() && sazba == n.sk.druhaSnizena) return {QStringLiteral("718"), sazba, 3};
        // A rate that is none of the three is stored as zero, and no VAT is added up for the line.
        return {QStringLiteral("009"), Currency(), 0};
    }
    // The firm's rates in force, whatever their figures are this year.
    if (!sazba.isZero() && sazba == n.dph2) return {QStringLiteral("210"), sazba, 2};
    if (!sazba.isZero() && sazba == n.dph1) return {QStringLiteral("215"), sazba, 1};
    if (!sazba.isZero() && sazba == n.dph3) return {QStringLiteral("218"), sazba, 3};
    // As with the Slovak rates, an unknown rate falls to type 009 with a zero rate. A Czech rate
    // on a Slovak order gets there by the branch above unless the figures happen to agree.
    return {QStringLiteral("009"), Currency(), 0};
}

// Gives the paid amount when it differs from the order's total by less than 1, so that rounding
// leaves no small balance. With a total of 999.50 and 1000 paid the invoice is for 1000; with 1250
// and nothing paid it is for 1250.
Currency CelkemFaktury(Currency celkem, Currency uhrazeno)
{
    // The difference is taken without its sign, as the payment may be above or below the total. A
    // difference of exactly 1 already keeps the order's total.
    const Currency rozdil = celkem > uhrazeno ? celkem - uhrazeno : uhrazeno - celkem;
    return rozdil >= Currency::fromInt(1) ? celkem : uhrazeno;
}

// The stages of the two runs; each takes the run's prepared statements and
// what one order or invoice carries from stage to stage.
namespace hromfakt_p {

// The statements the invoicing repeats for each order, prepared once.
struct PrikazyFaktur {
    // The columns listed for the two inserts are left out of the statement, so the database gives
    // them their defaults. A column that is named but given no value would be written as an
    // explicit null instead.
    explicit PrikazyFaktur(db::Transaction& tr)
        : tr(tr), hlava(tr, QStringLiteral("H023"),
                QStringLiteral(",SPECSYM,STRED,ANAL,ZAKAZKA,VYVOZ_ZV,KHRADEK,KHPOMER,SKONPROC,SKONFAKT,KORZAOK,"
                               "VIES_DIC,VIES_DATUM,VIES_IDENT,VIES_NAZEV,BAUCET2,BASMER2,")),
          polozka(tr, QStringLiteral("H024"), QStringLiteral(",STRED,ANAL,VYKON,ZAKAZKA,UCET,DP,SKONTO,")),
          obj(tr, QStringLiteral("select A.*\n  from S041 A\n where A.EvidCis = :EvidCis")),
          radky(tr, QStringLiteral("select B.*\n  from S042 B\n where B.EvidCis = :EvidCis\n order by B.Radek")),
          pocetRadku(tr, QStringLiteral("select count(*)\n  from S042\n where EvidCis = :EvidCis")),
          stara(tr, QStringLiteral("select A.*\n  from H023 A\n where A.Faktura = :Faktura")),
          smaz1(tr, QStringLiteral("delete\n  from H023\n where Faktura = :Faktura")),
          smaz2(tr, QStringLiteral("delete\n  from H024\n where Faktura = :Faktura")),
          hist(tr, QStringLiteral("insert into H074 (Faktura,Text,CU)\n  values (:Faktura,:Text,:CU)")),
          histObj(tr, QStringLiteral("insert into S072 (EvidCis,Text,CU)\n  values (:EvidCis,:Text,:CU)")), rada(tr)
    {
    }
    // A reference, kept for the journal deletion in CisloFakturyObjednavky; the transaction has to
    // outlive this object and its statements.
    db::Transaction& tr;
    Vklad hlava, polozka;
    db::Query obj, radky, pocetRadku, stara, smaz1, smaz2, hist, histObj, rada;
};

// One order on its way to its invoice.
struct FakturaObjednavky {
    // The caller sets this one; the other members are filled by the stages in turn. A new object
    // is used for each order, so no earlier invoice or head value passes from one order to the
    // next.
    int64_t evidCis = 0;
    QVariantMap o;       // the order's head
    bool bezDph = false, sk = false;
    QString zeme, mena;
    // Stays empty for an order not invoiced before, and also when its invoice number no longer has
    // a row in H023. The later stages decide by this emptiness whether there is a payment to carry
    // over.
    QVariantMap stary;   // the earlier invoice of the order, if any
    int64_t faktura = 0;
    int kniha = 0;
    Currency kurz = Currency::fromInt(1);
    QVariantMap h;       // the invoice's head as it fills
};

// Gives false when the order does not exist. The cursor is closed on both paths, since the
// statement is used again for the next order.
bool NactiObjednavkuFaktury(PrikazyFaktur& p, FakturaObjednavky& f)
{
    p.obj.ParamByName(QStringLiteral("EvidCis")).setInt64(f.evidCis);
    p.obj.ExecQuery();
    if (p.obj.Eof()) {
        p.obj.Close();
        return false;
    }
    f.o = radek(p.obj);
    p.obj.Close();
    return true;
}

// Has to be asked before CisloFakturyObjednavky, which already deletes the old invoice or takes a
// number from the series.
int64_t PocetRadkuObjednavky(PrikazyFaktur& p, int64_t evidCis)
{
    p.pocetRadku.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    p.pocetRadku.ExecQuery();
    const int64_t radku = p.pocetRadku.Eof() ? 0 : p.pocetRadku.field(0).AsInt64();
    p.pocetRadku.Close();
    return radku;
}

// The invoice's number and book: an order invoiced before keeps its number
// (its old invoice goes) and its payment, another takes the next of its book.
void CisloFakturyObjednavky(PrikazyFaktur& p, const NastaveniHromadneFakturace& n, FakturaObjednavky& f)
{
    // The flags and the currency set here steer the later stages: the book, the rates, the VAT
    // types and the exchange rate. An order without a currency counts as CZK.
    f.bezDph = text(f.o, "PLATPODM").toUpper() == u"BEZ DPH";
    f.zeme = text(f.o, "ZEME").toUpper();
    f.sk = f.zeme.left(2) == u"SK";
    f.mena = text(f.o, "MENA").isEmpty() ? QStringLiteral("CZK") : text(f.o, "MENA").toUpper();

    // an order invoiced before keeps its number and its payment
    const int64_t puvodni = cislo64(text(f.o, "FAKTURA"));
    if (puvodni > 0) {
        p.stara.ParamByName(QStringLiteral("Faktura")).setInt64(puvodni);
        p.stara.ExecQuery();
        // Read before the deletes below, because the payment and the issue number are later taken
        // from this copy.
        if (!p.stara.Eof()) f.stary = radek(p.stara);
        p.stara.Close();
        // a posted invoice is never replaced: its journal rows would go with it
        if (text(f.stary, "ZAUCT").toUpper() == u"A")
            throw TOdmitnutiUkonu(t8("Faktura ") + QString::number(puvodni) + t8(" objednávky ") +
                                      QString::number(f.evidCis) + t8(" je již zaúčtována, nelze ji vystavit znovu !"),
                                  false);
        // Head and lines are removed so that the new ones can be written under the same number.
        // This comes after the test for posting, which throws before anything of this invoice is
        // touched.
        for (db::Query* q : {&p.smaz1, &p.smaz2}) {
            q->ParamByName(QStringLiteral("Faktura")).setInt64(puvodni);
            proved(*q);
        }
        VymazDokladDeniku(p.tr, QStringLiteral("FV"), puvodni);
        f.faktura = puvodni;
        // The old invoice's book is kept even if the order would now fall in another. When the
        // number has no invoice row, the book is the Czech one.
        f.kniha = f.stary.isEmpty() ? n.knihaFaCZ : f.stary.value(QStringLiteral("KNIHA")).toInt();
    } else {
        // A Slovak order goes to one of two books depending on whether it is without VAT; the rest
        // share one book, with or without VAT.
        f.kniha = f.sk ? (f.bezDph ? n.knihaFaSKP : n.knihaFaSKN) : n.knihaFaCZ;
        f.faktura = DalsiCislo(QStringLiteral("FV"), f.kniha, true, p.rada);
        // Zero or less means the series gave no number. The exception ends the run here, before a
        // line or head is stored under such a number.
        if (f.faktura <= 0)
            throw TChybaKnihy(t8("Chyba při fakturaci objednávek !"),
                              t8("Číselná řada FV knihy ") + QString::number(f.kniha) + t8(" nedala číslo faktury"));
    }
}

// The invoice's head from the order's, before its sums.
void HlavaFakturyObjednavky(PrikazyFaktur& p, const NastaveniHromadneFakturace& n, FakturaObjednavky& f)
{
    const QVariantMap& o = f.o;
    QVariantMap& h = f.h;
    // Copied first: the inserts that follow replace same-named order columns with the invoice's
    // own values. Moved to the end, it would put the order's values back.
    kopiruj(h, o, p.hlava.sloupce());
    h.insert(QStringLiteral("FAKTURA"), QVariant::fromValue<qlonglong>(f.faktura));
    h.insert(QStringLiteral("KNIHA"), f.kniha);
    h.insert(QStringLiteral("DRUH"), QStringLiteral("B"));
    h.insert(QStringLiteral("PUVOD"), QStringLiteral("E"));
    h.insert(QStringLiteral("NAZEV"), o.value(QStringLiteral("NAZEVDO")));
    h.insert(QStringLiteral("KODZEME"), f.zeme.left(2));
    // The order's address goes into columns with the prefix ADR, for example ULICE into ADRULICE.
    for (const char* c : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"})
        h.insert(QStringLiteral("ADR") + QLatin1String(c), o.value(QLatin1String(c)));
    h.insert(QStringLiteral("JMENO1"), text(o, "JMENO").left(20));
    h.insert(QStringLiteral("TEL1"), o.value(QStringLiteral("TELEFON")));
    // The order number has to be purely numeric to become the variable symbol; one with letters in
    // it gives 0.
    h.insert(QStringLiteral("VARSYM"), QVariant::fromValue<qlonglong>(cislo64(text(o, "CISLOOBJ"))));
    h.insert(QStringLiteral("KSYM"), QStringLiteral("0008"));
    h.insert(QStringLiteral("DRUHDOD"), text(o, "ZPUSDOPR").left(20));
    h.insert(QStringLiteral("ZNAK"), QString());
    h.insert(QStringLiteral("KU1"), f.mena == u"EUR" ? 3 : 4);
    const QDate potvrzeno = o.value(QStringLiteral("DATPOTVRZ")).toDate();
    // The invoice is dated by the order's confirmation, or by the order's own date when there is
    // none. The same day sets the tax date and the three periods, and it is the due date when the
    // order has no valid term.
    const QDate vystaveno = potvrzeno.isValid() ? potvrzeno : o.value(QStringLiteral("DATUM")).toDate();
    const QDate termin = o.value(QStringLiteral("TERMIN")).toDate();
    h.insert(QStringLiteral("DATVYST"), vystaveno);
    h.insert(QStringLiteral("DATDPH"), vystaveno);
    h.insert(QStringLiteral("DATSPLAT"), termin.isValid() ? termin : vystaveno);
    for (const char* c : {"OBDOBI", "OBDOBIDPH", "OBDOBIKH"}) h.insert(QLatin1String(c), obdobi(vystaveno));
    f.kurz = Currency::fromInt(1);
    // The rate is 1 for CZK, and it also stays 1 when no accounting service is present or the rate
    // read is not above zero. That keeps the multiplication in ZapisHlavuFakturyObjednavky from
    // giving zero.
    if (f.mena != u"CZK") {
        QDate d = vystaveno;
        Currency k;
        if (TSluzbyUcetnictvi* s = SluzbyUcetnictvi()) s->NactiKurz(d, f.mena, k);
        if (k > Currency()) f.kurz = k;
    }
    h.insert(QStringLiteral("MENA"), f.mena);
    h.insert(QStringLiteral("KURZ"), kc(f.kurz));
    h.insert(QStringLiteral("KOEFKURZU"), kc(Currency::fromInt(1)));
    // The numbering follows the slots of PasmoRadku: 1 is the reduced rate, 2 the basic one and 3
    // the second reduced one. The two places have to change together, or the sums would stand
    // beside the wrong rates.
    h.insert(QStringLiteral("DPH1"), kc(f.sk ? n.sk.snizena : n.dph1));
    h.insert(QStringLiteral("DPH2"), kc(f.sk ? n.sk.zakladni : n.dph2));
    h.insert(QStringLiteral("DPH3"), kc(f.sk ? n.sk.druhaSnizena : n.dph3));
    for (const char* c : {"OPRAVNYDD", "PP", "HLASENIDPH", "ZAUCT", "BP", "BP2", "SKONTO"}) h.insert(QLatin1String(c), QStringLiteral("N"));
    h.insert(QStringLiteral("UCETUC"), QStringLiteral("311000"));
    h.insert(QStringLiteral("CU"), n.cu);
}

// The lines, in the database before their head; their bases and VAT add up in `sumy`.
void RadkyFakturyObjednavky(PrikazyFaktur& p, const NastaveniHromadneFakturace& n, const FakturaObjednavky& f,
                            Currency (&sumy)[12])
{
    db::Query& radky = p.radky;
    radky.ParamByName(QStringLiteral("EvidCis")).setInt64(f.evidCis);
    for (radky.ExecQuery(); !radky.Eof(); radky.Next()) {
        const QVariantMap b = radek(radky);
        QVariantMap r;
        // The order line's matching columns come first, then the invoice's own values over them,
        // the VAT rate among them.
        kopiruj(r, b, p.polozka.sloupce());
        const Currency mnoz = castka(b, "MNOZOBJ");
        const Currency pcena = castka(b, "PCENA"), pcenaD = castka(b, "PCENAD");
        r.insert(QStringLiteral("FAKTURA"), QVariant::fromValue<qlonglong>(f.faktura));
        r.insert(QStringLiteral("DRUH"), QStringLiteral("0"));
        r.insert(QStringLiteral("KOEFMJ"), kc(Currency()));
        r.insert(QStringLiteral("MNOZ"), kc(mnoz));
        r.insert(QStringLiteral("PCENAP"), kc(pcena));
        r.insert(QStringLiteral("PCENAPD"), kc(pcenaD));
        // One amount is counted from the price PCENA and one from PCENAD; their difference is the
        // line's VAT. If an amount cannot be worked out, it counts as zero.
        const Currency zaklad = doklad::ZakladRadku(mnoz, pcena, QString()).value_or(Currency());
        const Currency brutto = doklad::ZakladRadku(mnoz, pcenaD, QString()).value_or(Currency());
        r.insert(QStringLiteral("KCBD"), kc(zaklad));
        const PasmoFakturace pas = PasmoRadku(f.zeme, f.bezDph, castka(b, "SAZBADPH"), n);
        r.insert(QStringLiteral("TYPDPH"), pas.typDph);
        r.insert(QStringLiteral("SAZBADPH"), kc(pas.sazba));
        sumy[pas.suma] = sumy[pas.suma] + zaklad;
        // For a line in slot 2 with a base of 200 and a gross amount of 242, slot 2 grows by 200
        // and slot 5 by 42. Slots 0 and 11 have no VAT partner, so a difference between the two
        // prices is not counted there.
        if (pas.suma >= 1 && pas.suma <= 3) sumy[3 + pas.suma] = sumy[3 + pas.suma] + (brutto - zaklad);
        p.polozka.proved(r);
    }
    radky.Close();
}

// The head's sums and payment, and the head written; gives the invoice's total.
Currency ZapisHlavuFakturyObjednavky(PrikazyFaktur& p, FakturaObjednavky& f, const Currency (&sumy)[12])
{
    const QVariantMap& o = f.o;
    QVariantMap& h = f.h;
    h.insert(QStringLiteral("VYVOZ_TYP"), f.bezDph ? QStringLiteral("02") : f.sk ? QStringLiteral("71") : QStringLiteral("00"));
    // Slots 7 to 10 are not read, as PasmoRadku never gives them.
    const Currency kcnd = sumy[0], bd1 = sumy[1], bd2 = sumy[2], bd3 = sumy[3], dph1 = sumy[4], dph2 = sumy[5],
                   dph3 = sumy[6], bd11 = sumy[11];
    h.insert(QStringLiteral("KCND"), kc(kcnd));
    h.insert(QStringLiteral("KCBD1"), kc(bd1));
    h.insert(QStringLiteral("KCBD2"), kc(bd2));
    h.insert(QStringLiteral("KCBD3"), kc(bd3));
    h.insert(QStringLiteral("KCDPH1"), kc(dph1));
    h.insert(QStringLiteral("KCDPH2"), kc(dph2));
    h.insert(QStringLiteral("KCDPH3"), kc(dph3));
    h.insert(QStringLiteral("KCBD11"), kc(bd11));
    for (const char* c : {"KCBD10", "KCBD12", "KCBD13", "KCBD14"}) h.insert(QLatin1String(c), kc(Currency()));
    const Currency spocteno = kcnd + bd1 + bd2 + bd3 + dph1 + dph2 + dph3 + bd11;
    // The invoice's total comes from the order's head, not from its lines; the sum of the lines
    // serves as a check on it.
    const Currency celkem = CelkemFaktury(castka(o, "CELKEM"), castka(o, "UHRAZENO"));
    h.insert(QStringLiteral("FAKTCELK"), kc(celkem));
    // The total in the invoice's currency is multiplied by the rate found for the head, which is 1
    // for CZK.
    h.insert(QStringLiteral("KCCELC"), kc(Zaokrouhli(-2, celkem * f.kurz)));
    const Currency odchylka = spocteno > celkem ? spocteno - celkem : celkem - spocteno;
    // Marks an invoice whose lines differ from its total by 1 or more, over the empty ZNAK set
    // earlier. Lines of 1000 against a total of 998.50 get the mark, against 999.50 they do not.
    if (odchylka >= Currency::fromInt(1)) h.insert(QStringLiteral("ZNAK"), QStringLiteral("RC!"));
    h.insert(QStringLiteral("KRCM"), kc(Currency()));
    if (!f.stary.isEmpty()) {
        // Besides the payment this carries over DOKLAD, the number of the earlier issue.
        // CisloVydejky finds it there and writes the new issue under the same number.
        for (const char* c : {"KCZAPL", "CMZAPL", "DATZAPL", "DOKLAD"}) h.insert(QLatin1String(c), f.stary.value(QLatin1String(c)));
    } else {
        h.insert(QStringLiteral("KCZAPL"), kc(Currency()));
        h.insert(QStringLiteral("CMZAPL"), kc(Currency()));
        h.insert(QStringLiteral("DATZAPL"), QVariant());
        // Zero tells CisloVydejky that there is no issue yet and that a new number is to be taken.
        h.insert(QStringLiteral("DOKLAD"), 0);
    }
    h.insert(QStringLiteral("DATZAPIS"), programtime::now());
    // The head goes in after its lines because its sums are known only once RadkyFakturyObjednavky
    // has been through them.
    p.hlava.proved(h);
    return celkem;
}

// The history lines of the invoice and of its order.
void HistorieFakturyObjednavky(PrikazyFaktur& p, const NastaveniHromadneFakturace& n, const FakturaObjednavky& f,
                               Currency celkem)
{
    // The same amount text goes into both histories, for example "999.5 CZK".
    const QString castkaText = prosta(celkem) + QLatin1Char(' ') + f.mena;
    p.hist.ParamByName(QStringLiteral("Faktura")).setInt64(f.faktura);
    p.hist.ParamByName(QStringLiteral("Text")).setString(t8("Zápis faktury podle objednávky ") + text(f.o, "CISLOOBJ")
                                                         + t8(" z eshopu - ") + castkaText);
    p.hist.ParamByName(QStringLiteral("CU")).setInteger(n.cu);
    proved(p.hist);
    p.histObj.ParamByName(QStringLiteral("EvidCis")).setInt64(f.evidCis);
    p.histObj.ParamByName(QStringLiteral("Text")).setString(t8("Automatická fakturace objednávky - FV ")
                                                            + QString::number(f.faktura) + QStringLiteral(", ") + castkaText);
    p.histObj.ParamByName(QStringLiteral("CU")).setInteger(n.cu);
    proved(p.histObj);
}

// What every issue of the run shares: its movement type and what that type
// says, and the widths the item texts are cut to.
struct SpolecneVydejek {
    QString dp, typDp, typCeny;
    // These widths hold when the catalogue query returns no row for a column.
    int sirkaCisla = 15, sirkaNazvu = 15, sirkaPopisu = 40;
};

// Read once for the whole run, before the first invoice, since none of it depends on the invoice.
SpolecneVydejek NactiSpolecneVydejek(db::Transaction& tr, const NastaveniHromadneFakturace& n)
{
    SpolecneVydejek s;
    s.dp = n.prodDpFakt.trimmed();
    {
        db::Query q(tr, QStringLiteral("select Typ, TypCeny\n  from SC02\n where Dp = :Dp"));
        q.ParamByName(QStringLiteral("Dp")).setString(s.dp);
        q.ExecQuery();
        // A movement type not found in SC02 leaves both texts empty, and the issues are written
        // with them so.
        if (!q.Eof()) {
            s.typDp = q.field(0).AsString().trimmed();
            s.typCeny = q.field(1).AsString().trimmed();
        }
    }
    // the item columns' widths: texts taken over are cut to them
    {
        // The length in characters is preferred, because RDB$FIELD_LENGTH counts bytes and is
        // larger in a multi-byte character set. The texts are cut by characters, so the byte
        // length would let through too long a text.
        db::Query q(tr, QStringLiteral("select R.RDB$FIELD_NAME, coalesce(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH)"
                                       "  from RDB$RELATION_FIELDS R join RDB$FIELDS F on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                                       " where R.RDB$RELATION_NAME = 'S010'"
                                       "   and R.RDB$FIELD_NAME in ('CISLO', 'NAZEV', 'POPIS')"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString jm = q.field(0).AsString().trimmed();
            const int w = q.field(1).AsInteger();
            if (jm == u"CISLO") s.sirkaCisla = w;
            else if (jm == u"NAZEV") s.sirkaNazvu = w;
            else if (jm == u"POPIS") s.sirkaPopisu = w;
        }
    }
    return s;
}

// The statements the issues repeat for each invoice, prepared once.
struct PrikazyVydejek {
    // The invoice is read together with its order's number, looked up by CisloObj; if several
    // orders share that number, the highest EvidCis is taken, and with none it is null. The lines
    // join their stock card from the left, so a line whose item has no card is still issued, with
    // the card's columns null.
    explicit PrikazyVydejek(db::Transaction& tr)
        : hlava(tr, QStringLiteral("S021")), polozka(tr),
          fa(tr, QStringLiteral("select A.*, (select max(EvidCis) from S041 where CisloObj = A.CisloObj) as EvidCis\n"
                                "  from H023 A\n where A.Faktura = :Faktura")),
          radky(tr, QStringLiteral("select B.*, C.Sk, C.Druh, C.KatSlev, C.Cena, C.Vaha, C.Objem, C.Nazev as S010_Nazev,"
                                   " C.Popis as S010_Popis\n  from H024 B left join S010 C on C.Cislo = B.Cislo\n"
                                   " where Faktura = :Faktura\n order by Radek")),
          smazH(tr, QStringLiteral("delete\n  from S021\n where Doklad = :Doklad")),
          smazR(tr, QStringLiteral("delete\n  from S022\n where Doklad = :Doklad")),
          vazba(tr, QStringLiteral("update H023 set\n  Doklad = :Doklad\n where Faktura = :Faktura")),
          dodano(tr, QStringLiteral("update S042 set\n  MnozDod = :MnozDod\n where EvidCis = :EvidCis\n   and Cislo = :Cislo")),
          hist(tr, QStringLiteral("insert into H074 (Faktura,Text,CU)\n  values (:Faktura,:Text,:CU)")),
          log(tr, QStringLiteral("insert into S071 (Doklad,Text,Datum,Dp,NazevDO,FaktCelk,CU)\n"
                                 "  values (:Doklad,:Text,:Datum,:Dp,:NazevDO,:FaktCelk,:CU)")),
          vyrid(tr, QStringLiteral("update S041 set\n  TiskObj = 0,\n  Faktura = :Faktura,\n  DatVyriz = :DatVyriz\n"
                                   " where EvidCis = :EvidCis")),
          rada(tr)
    {
    }
    Vklad hlava;
    doklad::TZapisRadkuSkladu polozka;
    db::Query fa, radky, smazH, smazR, vazba, dodano, hist, log, vyrid, rada;
};

// One invoice on its way to its issue.
struct VydejkaFaktury {
    // The caller sets `faktura`; CisloVydejky fills the other two numbers and the date from the
    // invoice's head. An `objednavka` of 0 means that no order belongs to the invoice, and the
    // steps on the order are then skipped.
    int64_t faktura = 0, doklad = 0, objednavka = 0;
    QVariantMap f;   // the invoice's head
    QDate datum;
};

// Gives false for an invoice that does not exist, and the run passes over it. The head read here
// feeds all the later stages, so this has to come first.
bool NactiFakturuVydejky(PrikazyVydejek& p, VydejkaFaktury& v)
{
    p.fa.ParamByName(QStringLiteral("Faktura")).setInt64(v.faktura);
    p.fa.ExecQuery();
    if (p.fa.Eof()) {
        p.fa.Close();
        return false;
    }
    v.f = radek(p.fa);
    p.fa.Close();
    return true;
}

// The issue's number (the invoice's earlier one, else the next of the book);
// an earlier issue under it goes.
void CisloVydejky(PrikazyVydejek& p, const NastaveniHromadneFakturace& n, VydejkaFaktury& v)
{
    // An invoice that already has an issue keeps its number, so a repeated run replaces the
    // document instead of adding a second one.
    v.doklad = cislo64(text(v.f, "DOKLAD"));
    if (v.doklad <= 0) {
        v.doklad = DalsiCislo(QStringLiteral("SD"), n.knihaSDok, true, p.rada);
        if (v.doklad <= 0)
            throw TChybaKnihy(t8("Při zápisu výdejek k fakturám došlo k chybě !"),
                              t8("Číselná řada SD nedala číslo dokladu"));
    }
    // The lines go before their head. The deletes run for a newly taken number as well, so the
    // inserts that follow start from an empty document in both cases.
    for (db::Query* q : {&p.smazR, &p.smazH}) {
        q->ParamByName(QStringLiteral("Doklad")).setInt64(v.doklad);
        proved(*q);
    }
    v.objednavka = cislo64(text(v.f, "EVIDCIS"));
    v.datum = v.f.value(QStringLiteral("DATVYST")).toDate();
}

void ZapisHlavuVydejky(PrikazyVydejek& p, const SpolecneVydejek& s, const NastaveniHromadneFakturace& n,
                       const VydejkaFaktury& v)
{
    QVariantMap h;
    // The columns the invoice and the issue have in common are taken over first; the values below
    // then replace those that must be the issue's own, such as KNIHA and DOKLAD.
    kopiruj(h, v.f, p.hlava.sloupce());
    h.insert(QStringLiteral("KNIHA"), n.knihaSDok);
    h.insert(QStringLiteral("DOKLAD"), QVariant::fromValue<qlonglong>(v.doklad));
    h.insert(QStringLiteral("DP"), s.dp);
    h.insert(QStringLiteral("TYPDP"), s.typDp);
    h.insert(QStringLiteral("TYPCENY"), s.typCeny);
    h.insert(QStringLiteral("DATUM"), v.datum);
    // Without an order the column gets an empty text, not "0".
    h.insert(QStringLiteral("OBJEDNAVKA"), v.objednavka > 0 ? QString::number(v.objednavka) : QString());
    h.insert(QStringLiteral("CISLOOBJ"), v.f.value(QStringLiteral("CISLOOBJ")));
    h.insert(QStringLiteral("NAZEVDO"), v.f.value(QStringLiteral("NAZEV")));
    h.insert(QStringLiteral("FAKTURA"), QVariant::fromValue<qlonglong>(v.faktura));
    for (const char* c : {"BN", "BU", "BH", "BV", "BP", "BS", "TISKST1", "TISKPROD"}) h.insert(QLatin1String(c), QStringLiteral("N"));
    h.insert(QStringLiteral("BF"), QStringLiteral("0"));
    h.insert(QStringLiteral("UZEL"), n.uzel);
    h.insert(QStringLiteral("DATZAPIS"), programtime::now());
    p.hlava.proved(h);
}

// The invoice's lines as the issue's; each delivers its order's line.
void ZapisRadkyVydejky(PrikazyVydejek& p, const SpolecneVydejek& s, const NastaveniHromadneFakturace& n,
                       const VydejkaFaktury& v)
{
    db::Query& radky = p.radky;
    // The issue's lines are numbered anew from 1 without gaps, whatever numbers the invoice lines
    // had.
    int cisloRadku = 0;
    radky.ParamByName(QStringLiteral("Faktura")).setInt64(v.faktura);
    for (radky.ExecQuery(); !radky.Eof(); radky.Next()) {
        const QVariantMap b = radek(radky);
        QVariantMap r;
        kopiruj(r, b, p.polozka.sloupce());
        ++cisloRadku;
        const QString cislo = text(b, "CISLO").left(s.sirkaCisla);
        const Currency mnoz = castka(b, "MNOZ");
        r.insert(QStringLiteral("RADEK"), cisloRadku);
        r.insert(QStringLiteral("RADEVCIS"), cisloRadku);
        r.insert(QStringLiteral("DOKLAD"), QVariant::fromValue<qlonglong>(v.doklad));
        r.insert(QStringLiteral("DP"), s.dp);
        r.insert(QStringLiteral("TYPDP"), s.typDp);
        r.insert(QStringLiteral("DRUHDP"), 2);
        r.insert(QStringLiteral("DATUM"), v.datum);
        // Warehouse 202 needs both the setting and an item number beginning with 2. With the
        // setting on, item "2051" goes to 202 and "1051" to the usual warehouse; with it off, both
        // go to the usual one.
        r.insert(QStringLiteral("SKLAD"), n.skladDlePrefixu && cislo.startsWith(QLatin1Char('2')) ? 202 : n.prodSklad);
        r.insert(QStringLiteral("CISLO"), cislo);
        const QString nazev = text(b, "S010_NAZEV"), popis = text(b, "S010_POPIS");
        // The stock card's text has precedence, and the invoice line's is used when the card is
        // missing or its text is empty. The cut comes last, so it applies to both sources.
        r.insert(QStringLiteral("NAZEV"), (nazev.isEmpty() ? text(b, "NAZEV") : nazev).left(s.sirkaNazvu));
        r.insert(QStringLiteral("POPIS"), (popis.isEmpty() ? text(b, "POPIS") : popis).left(s.sirkaPopisu));
        r.insert(QStringLiteral("MNOZREZ"), kc(Currency()));
        r.insert(QStringLiteral("KC"), kc(doklad::ZakladRadku(mnoz, castka(b, "CENA"), QString()).value_or(Currency())));
        for (const char* c : {"KCR", "PORIZNAK", "PROC", "CENACM"}) r.insert(QLatin1String(c), kc(Currency()));
        r.insert(QStringLiteral("BS"), QStringLiteral("N"));
        r.insert(QStringLiteral("BU"), QStringLiteral("N"));
        r.insert(QStringLiteral("BZ"), QStringLiteral("A"));
        r.insert(QStringLiteral("CISLOOBJ"), QVariant::fromValue<qlonglong>(v.objednavka));
        r.insert(QStringLiteral("VARSYMOBJ"), v.f.value(QStringLiteral("CISLOOBJ")));
        r.insert(QStringLiteral("TISKPARAM"), QStringLiteral("0000000000"));
        // the issue goes out at its card's average, whatever value the invoice line brought
        p.polozka.zMapy(r);
        // Writes the row just handed over by zMapy, so it has to follow that call and anything
        // done to the row in between.
        p.polozka.proved();
        if (v.objednavka > 0) {
            // The delivered quantity is set, not added, so writing the same issue again does not
            // count it twice.
            p.dodano.ParamByName(QStringLiteral("MnozDod")).setCurrency(mnoz);
            p.dodano.ParamByName(QStringLiteral("EvidCis")).setInt64(v.objednavka);
            // The order line is looked up by the item number as the invoice holds it, not by the
            // one cut to the card's width.
            p.dodano.ParamByName(QStringLiteral("Cislo")).setString(text(b, "CISLO"));
            proved(p.dodano);
        }
    }
    radky.Close();
}

// The invoice tied to its issue, their history and log lines, the order settled.
void ZapisStopuVydejky(PrikazyVydejek& p, const SpolecneVydejek& s, const NastaveniHromadneFakturace& n,
                       const VydejkaFaktury& v)
{
    // Puts the issue's number into the invoice's DOKLAD, where CisloVydejky looks for it on the
    // next run and CisloFakturyObjednavky saves it when the invoice is replaced.
    p.vazba.ParamByName(QStringLiteral("Doklad")).setInt64(v.doklad);
    p.vazba.ParamByName(QStringLiteral("Faktura")).setInt64(v.faktura);
    proved(p.vazba);
    p.hist.ParamByName(QStringLiteral("Faktura")).setInt64(v.faktura);
    p.hist.ParamByName(QStringLiteral("Text")).setString(t8("Zápis výdejky ") + QString::number(v.doklad) + t8(" podle faktury"));
    p.hist.ParamByName(QStringLiteral("CU")).setInteger(n.cu);
    proved(p.hist);
    p.log.ParamByName(QStringLiteral("Doklad")).setInt64(v.doklad);
    p.log.ParamByName(QStringLiteral("Text")).setString(t8("Zápis výdejky podle faktury ") + QString::number(v.faktura));
    p.log.ParamByName(QStringLiteral("Datum")).setDate(v.datum);
    p.log.ParamByName(QStringLiteral("Dp")).setString(s.dp);
    p.log.ParamByName(QStringLiteral("NazevDO")).setValue(v.f.value(QStringLiteral("NAZEV")));
    p.log.ParamByName(QStringLiteral("FaktCelk")).setCurrency(castka(v.f, "FAKTCELK"));
    p.log.ParamByName(QStringLiteral("CU")).setInteger(n.cu);
    proved(p.log);
    // Settling the order stores its invoice number, by which CisloFakturyObjednavky and
    // DrivejsiFaktury later recognise it as invoiced. The date written is the invoice's date of
    // issue, not the day of the run.
    if (v.objednavka > 0) {
        p.vyrid.ParamByName(QStringLiteral("Faktura")).setInt64(v.faktura);
        p.vyrid.ParamByName(QStringLiteral("DatVyriz")).setDate(v.datum);
        p.vyrid.ParamByName(QStringLiteral("EvidCis")).setInt64(v.objednavka);
        proved(p.vyrid);
    }
}

} // namespace hromfakt_p

// Only prepares the operation; the work is done when `prace` is called with a transaction. The
// lists and settings are captured by value, since the caller's may be gone by then, and the
// results come back through the shared lists, either of which may be null.
TUkonKnihy UkonFakturaceObjednavek(const QList<int64_t>& cisla, const NastaveniHromadneFakturace& n,
                                   std::shared_ptr<QList<int64_t>> faktury, std::shared_ptr<QList<int64_t>> bezRadku)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.ZapisFaktury");
    u.zprava = hf::t8("Chyba při fakturaci objednávek !");
    u.tabulkaChyby = QStringLiteral("S041");
    u.zmena = hf::t8("Fakturace objednávek");
    QStringList seznam;
    for (int64_t c : cisla) seznam << QString::number(c);
    u.klice = seznam.join(QLatin1Char(','));
    // Shared by the two lambdas: the work keeps the current order in it, and kliceChyby turns it
    // into the key for an error report. Before the first order it reads "0".
    auto zpracovavana = std::make_shared<int64_t>(0);
    u.kliceChyby = [zpracovavana] { return QString::number(*zpracovavana); };
    u.prace = [cisla, n, faktury, bezRadku, zpracovavana](TTransakceKnihy& t) {
        db::Transaction& tr = t.rok;
        hf::PrikazyFaktur p(tr);
        QList<int64_t> hotovo;
        for (const int64_t evidCis : cisla) {
            *zpracovavana = evidCis;
            hf::FakturaObjednavky f;
            f.evidCis = evidCis;
            // An order that no longer exists is skipped and appears in neither result list.
            if (!hf::NactiObjednavkuFaktury(p, f)) continue;
            // an order without lines has nothing to invoice: no number is taken, an earlier invoice stays
            if (hf::PocetRadkuObjednavky(p, evidCis) == 0) {
                if (bezRadku) *bezRadku << evidCis;
                continue;
            }
            // The order of the stages is fixed: the number and flags first, then the head's values
            // with the exchange rate, then the lines, whose sums complete the head, and last the
            // history with the final total.
            hf::CisloFakturyObjednavky(p, n, f);
            hf::HlavaFakturyObjednavky(p, n, f);
            Currency sumy[12];
            hf::RadkyFakturyObjednavky(p, n, f, sumy);
            const Currency celkem = hf::ZapisHlavuFakturyObjednavky(p, f, sumy);
            hf::HistorieFakturyObjednavky(p, n, f, celkem);
            hotovo << f.faktura;
        }
        // Handed over only after the last order, so an exception on the way leaves the caller's
        // list as it was. The list of orders without lines, by contrast, is filled as the run
        // goes.
        if (faktury) *faktury = hotovo;
    };
    return u;
}

// Takes invoices already written, such as the numbers gathered by UkonFakturaceObjednavek, and
// like it only prepares the operation. The numbers of the issues come back in `doklady`, which may
// be null.
TUkonKnihy UkonVydejekFaktur(const QList<int64_t>& faktury, const NastaveniHromadneFakturace& n,
                             std::shared_ptr<QList<int64_t>> doklady)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.ZapisVydejkyFV");
    u.zprava = hf::t8("Při zápisu výdejek k fakturám došlo k chybě !");
    u.tabulkaChyby = QStringLiteral("H023");
    u.zmena = hf::t8("Zápis výdejek podle faktur");
    QStringList seznam;
    for (int64_t c : faktury) seznam << QString::number(c);
    u.klice = seznam.join(QLatin1Char(','));
    // Holds the invoice being worked on, so that an error is reported under its number and not
    // under the whole list.
    auto zpracovavana = std::make_shared<int64_t>(0);
    u.kliceChyby = [zpracovavana] { return QString::number(*zpracovavana); };
    u.prace = [faktury, n, doklady, zpracovavana](TTransakceKnihy& t) {
        db::Transaction& tr = t.rok;
        const hf::SpolecneVydejek s = hf::NactiSpolecneVydejek(tr, n);
        hf::PrikazyVydejek p(tr);
        QList<int64_t> hotovo;
        for (const int64_t faktura : faktury) {
            *zpracovavana = faktura;
            hf::VydejkaFaktury v;
            v.faktura = faktura;
            if (!hf::NactiFakturuVydejky(p, v)) continue;
            // This has to precede the writing stages: it gives them the document number, the order
            // and the date, and it clears an earlier issue out of their way.
            hf::CisloVydejky(p, n, v);
            hf::ZapisHlavuVydejky(p, s, n, v);
            hf::ZapisRadkyVydejky(p, s, n, v);
            hf::ZapisStopuVydejky(p, s, n, v);
            hotovo << v.doklad;
        }
        // Filled at the end of the whole run; invoices that were not found have no entry, so the
        // positions need not match those in `faktury`.
        if (doklady) *doklady = hotovo;
    };
    return u;
}

// Tells which of the given orders already have an invoice, and whether that invoice is posted.
// CisloFakturyObjednavky refuses the posted ones, so this lets a caller find them before the run.
QList<DrivejsiFaktura> DrivejsiFaktury(db::Transaction& tr, const QList<int64_t>& cisla)
{
    QList<DrivejsiFaktura> r;
    // The inner join drops an order whose stored invoice number has no row in H023. An empty
    // posting mark counts as "N", that is, not posted.
    db::Query q(tr, QStringLiteral("select O.EvidCis, O.Faktura, coalesce(F.Zauct, 'N') as Zauct"
                                   "  from S041 O join H023 F on F.Faktura = O.Faktura"
                                   " where O.EvidCis = :EvidCis and O.Faktura > 0"));
    // The results keep the order of `cisla`; an order without an earlier invoice adds nothing.
    for (const int64_t c : cisla) {
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(c);
        q.ExecQuery();
        if (!q.Eof())
            r.append({c, q.FieldByName(QStringLiteral("FAKTURA")).AsInt64(),
                      q.FieldByName(QStringLiteral("ZAUCT")).AsString().trimmed().toUpper() == u"A"});
        q.Close();
    }
    return r;
}

}   // namespace stock::objednavky
