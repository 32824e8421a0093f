// The receivables export in the CKM layout.
#include "accounting/faktury/ckmfv.h"
#include "accounting/faktury/zasilkyfv.h"
#include "documents/pravidladph.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "shared/text/texts.h"

namespace fv {

namespace {

// Gives six characters for whatever it gets: 5 March 2024 becomes 240305, and a missing or invalid
// date becomes six zeros, so the fields after it keep their columns.
QString Datum6(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyMMdd")) : QStringLiteral("000000");
}

// Pads with zeros on the left but does not cut: 42 in width 5 is 00042, while a longer number
// would push the rest of the record to the right. The export therefore checks ranges before it
// calls this.
QString Nuly(int64_t n, int sirka)
{
    return QStringLiteral("%1").arg(n, sirka, 10, QLatin1Char('0'));
}

// A record: its type and body, padded with blanks to the line's length.
QString Radek(const QString& typ, const QString& telo)
{
    // The last argument also cuts a text that is too long, so a record keeps its fixed length
    // either way.
    return (typ + telo).leftJustified(kDelkaRadkuCKM, QLatin1Char(' '), true);
}

// The two-letter code of the customer's country: the invoice's own code, else
// the address book's, else the invoice's country name; none for a country the
// layout cannot name.
std::optional<QString> ZemeCKM(const QString& kod, const QString& kodAdresy, const QString& zeme)
{
    // The first code that is not empty decides. An invoice code "SVK" gives none at once, even
    // when the address book has "SK"; the country name is tried when both codes are empty. The
    // tests below 128 keep out letters such as "Č", which isLetter accepts.
    for (const QString& k : {kod.trimmed().toUpper(), kodAdresy.trimmed().toUpper()}) {
        if (k.isEmpty()) continue;
        if (k.size() == 2 && k.at(0).isLetter() && k.at(1).isLetter() && k.at(0).unicode() < 128 && k.at(1).unicode() < 128) return k;
        return std::nullopt;
    }
    return KodZeme(zeme);
}

} // namespace

std::optional<int64_t> OtevrenaCastkaCKM(const QString& mena, Currency faktCelk, Currency kcZapl, Currency cmZapl)
{
    QString m = mena.trimmed().toUpper();
    if (m == QLatin1String("KC") || m == QStringLiteral("KČ")) m = QStringLiteral("CZK");
    // A crown invoice of 1000.50 with 200 paid leaves 800.50, returned as 80050. An overpaid
    // invoice gives a negative amount, which the export skips.
    const Currency otevreno = faktCelk - (m == QLatin1String("CZK") ? kcZapl : cmZapl);
    // hundredths, halves away from zero
    const std::optional<Currency> setiny = doklad::CastkaVKc(otevreno, Currency::fromInt(100), Currency::fromInt(1), 0);
    if (!setiny) return std::nullopt;
    return setiny->raw() / Currency::Scale;
}

// Any refusal returns before `obsah` is filled, but `pocet` and `soucet` may already be counted by
// then, so look at `chyba` first.
VysledekCKM ExportPohledavekCKM(db::Transaction& tr, const ZadaniCKM& z)
{
    VysledekCKM v;
    const QString smlouva = z.smlouva.trimmed();
    // The header holds a type of 2, 9 blanks, a date of 6 and the contract: 223 − 17 leaves 206. A
    // line break in the contract would split the record in two.
    if (smlouva.size() > kDelkaSmlouvyCKM || smlouva.contains(QLatin1Char('\r')) || smlouva.contains(QLatin1Char('\n'))) {
        v.chyba = QStringLiteral("Číslo zástavní smlouvy může mít nejvýše %1 znaků na jednom řádku !").arg(kDelkaSmlouvyCKM);
        return v;
    }
    const QString dnes = Datum6(z.dnes);
    QStringList radky{Radek(QStringLiteral("HO"), QString(9, QLatin1Char(' ')) + dnes + smlouva)};
    // The left join with coalesce keeps invoices whose customer is not in the address book. The
    // distinct folds the copies that arise when several address-book rows share a name and country
    // code.
    db::Query q(tr, QStringLiteral("select distinct A.Faktura, A.DatVyst, A.DatSplat, A.Nazev, A.Nazev1, A.ICO, A.FaktCelk, A.Mena,"
                                   " A.Kurz, A.KcCelC, A.KcZapl, A.CMZapl, A.Zeme, A.KodZeme, B.KodZeme as KodZemeAdr\n"
                                   "  from H023 A left join H031 B on B.Nazev = A.Nazev\n"
                                   " where (A.KcCelC > 0) and (A.KcZapl < A.KcCelC)\n"
                                   "   and (coalesce(B.Vztah,' ') <> 'FIR')\n"
                                   "   and (A.DatSplat > :Datum1)\n"
                                   " order by A.Faktura"));
    // The comparison is strict: on 31 March the limit is 1 March, so an invoice due that day is
    // left out and one due on 2 March stays.
    q.ParamByName(QStringLiteral("Datum1")).setDate(z.dnes.addDays(-30));
    q.ExecQuery();
    // the columns by their places in the select, looked up once
    enum { Faktura, DatVyst, DatSplat, Nazev, Nazev1, ICO, FaktCelk, Mena, Kurz, KcCelC, KcZapl, CMZapl, Zeme, KodZeme, KodZemeAdr };
    const QString mezery30(30, QLatin1Char(' '));
    for (; !q.Eof(); q.Next()) {
        const int64_t f = q.field(Faktura).AsInt64();
        // Comes before the checks, so an invoice that is not marked cannot refuse the file.
        if (!z.oznacene.isEmpty() && !z.oznacene.contains(f)) continue;
        QString mena = q.field(Mena).AsString().trimmed().toUpper();
        if (mena == QLatin1String("KC") || mena == QStringLiteral("KČ")) mena = QStringLiteral("CZK");
        const std::optional<int64_t> castka =
            OtevrenaCastkaCKM(mena, q.field(FaktCelk).AsCurrency(), q.field(KcZapl).AsCurrency(), q.field(CMZapl).AsCurrency());
        const QString fa = QStringLiteral("Faktura ") + QString::number(f);
        if (!castka || *castka > 999999999999999LL) {
            v.chyba = fa + QStringLiteral(": otevřená částka se do souboru CKM nevejde !");
            return v;
        }
        // The select compares crowns, so an invoice in another currency can get here with nothing
        // open in that currency. It is dropped before its number or country could refuse the file.
        if (*castka <= 0) continue;
        if (f < 0 || f > 9999999999LL) {
            v.chyba = fa + QStringLiteral(": číslo faktury má víc než 10 číslic, soubor CKM je nepojme !");
            return v;
        }
        const std::optional<QString> zeme = ZemeCKM(q.field(KodZeme).AsString(), q.field(KodZemeAdr).AsString(), q.field(Zeme).AsString());
        if (!zeme) {
            v.chyba = fa + QStringLiteral(": zemi odběratele „%1“ soubor CKM neumí zapsat !").arg(q.field(Zeme).AsString().trimmed());
            return v;
        }
        // The record's sequence number has five digits. Testing before the increment still lets
        // record 99999 through.
        if (v.pocet >= 99999) {
            v.chyba = QStringLiteral("Soubor CKM pojme nejvýše 99999 pohledávek !");
            return v;
        }
        QString nazev = q.field(Nazev1).AsString().trimmed();
        if (nazev.isEmpty()) nazev = q.field(Nazev).AsString().trimmed();
        // a line break or a tab inside a name would break the fixed layout
        for (QChar& c : nazev)
            if (c.unicode() < 0x20) c = QLatin1Char(' ');
        const QString ico = q.field(ICO).AsString().trimmed().left(8);
        ++v.pocet;
        // Adds the amounts as they are printed, in hundredths of each record's own currency and
        // without conversion.
        v.soucet += *castka;
        QString t;
        t.reserve(kDelkaRadkuCKM);
        t += Nuly(v.pocet, 5);
        t += *zeme;
        t += ico.rightJustified(8, QLatin1Char(' '));
        t += QStringView(mezery30).left(12);
        t += OdstranDiakritiku(nazev).leftJustified(40, QLatin1Char(' '), true);
        t += QStringView(mezery30).left(10);
        t += Nuly(f, 10);
        t += QStringView(mezery30).left(20);
        t += Datum6(q.field(DatSplat).AsDate());
        t += Datum6(q.field(DatVyst).AsDate());
        t += Nuly(*castka, 15);
        t += mena.leftJustified(3, QLatin1Char(' '), true);
        radky << Radek(QStringLiteral("42"), t);
    }
    q.Close();
    // With no receivable both `obsah` and `chyba` stay empty; a file of header and trailer alone
    // is not made.
    if (v.pocet == 0) return v;
    if (v.soucet > 999999999999999LL) {
        v.chyba = QStringLiteral("Součet pohledávek se do souboru CKM nevejde !");
        return v;
    }
    radky << Radek(QStringLiteral("TO"), QString(9, QLatin1Char(' ')) + dnes + Nuly(v.pocet, 6) + QStringLiteral("000") + Nuly(v.soucet, 15));
    // the names lost their diacritics already; the rest of the text is the contract's and ours
    radky[0] = OdstranDiakritiku(radky[0]);
    const QString text = radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // ASCII characters have the same bytes in Windows-1250, so the encoder is needed just for text
    // with other characters left in it.
    bool ascii = true;
    for (const QChar c : text) ascii = ascii && c.unicode() < 128;
    v.obsah = ascii ? text.toLatin1() : codepage::encode(text, codepage::CP1250);
    return v;
}

} // namespace fv
