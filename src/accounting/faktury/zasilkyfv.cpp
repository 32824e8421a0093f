/*
 * Turns chosen invoices into the import file of one parcel carrier and marks them as handed over.
 * ExportujZasilky drives it: it reads an invoice with its address book entry, delivery note and
 * order into a FakturaZasilky, has the carrier's Radek function make one delimited line, then
 * stamps the invoice and adds a history line. The row builders touch no database and report a
 * refusal through a text, which the driver turns into an exception. NajdiFakturyZasilek looks for
 * the same mark that the stamp writes, so both must take it from Clen. The finished bytes reach
 * the disk in two steps, a temporary file first and the rename after it.
 */
#include "accounting/faktury/zasilkyfv.h"
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include "books/provadecukonu.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "shared/text/texts.h"

namespace fv {

namespace {

const QString kHistorie = QStringLiteral("Export dat pro přepravu %1 - počet balíků: %2");

// A value of a delimited line: no separator, quote or line break of the text
// may shift the carrier's columns.
QString cisty(const QString& s)
{
    // Each replacement swaps one character for one, so the text keeps its length; a CR LF pair
    // becomes two blanks.
    QString r = s;
    r.replace(QLatin1Char(';'), QLatin1Char(',')).replace(QLatin1Char('"'), QLatin1Char('\''));
    r.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    return r;
}

// A decimal as the carriers' programs read it: the digits, the separator and
// the decimals without trailing zeros (1250,5; 1250).
QString desetinne(const Currency& c, QChar oddelovac)
{
    // Four decimals are asked for and then cut back: "1250,5000" loses three zeros and stays
    // "1250,5", while "1250,0000" shrinks to "1250,".
    QString s = c.toString(4, oddelovac);
    while (s.contains(oddelovac) && s.endsWith(QLatin1Char('0'))) s.chop(1);
    // With all decimals gone the separator is left at the end and goes too, so 1250 prints without
    // a comma. The loop above has stopped at it, which keeps the zeros of the whole number.
    if (s.endsWith(oddelovac)) s.chop(1);
    return s;
}

// The parcels of the invoice: its delivery note's count where it has one.
int pocetBaliku(const FakturaZasilky& f)
{
    bool ok = false;
    // Once a delivery note exists its text alone decides, with no way back to the invoice's. "3"
    // gives 3; a text such as a carrier's stamp, an empty one, zero or a negative number gives 1.
    const int n = (f.dodaci ? f.druhDodDodaci : f.druhDod).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 1;
}

// The first address of the chain the layouts share: the address book's, the order's, the note's.
QString emailZRetezu(const FakturaZasilky& f)
{
    if (!f.emailAdresare.trimmed().isEmpty()) return f.emailAdresare.trimmed();
    if (!f.objEmail.trimmed().isEmpty()) return f.objEmail.trimmed();
    // The note counts as an address as soon as it holds an "@", and then the whole trimmed note is
    // returned, not just the part around the sign.
    return f.poznamka.contains(QLatin1Char('@')) ? f.poznamka.trimmed() : QString();
}

// The full chain: the invoice's own address first.
QString emailCely(const FakturaZasilky& f)
{
    const QString e = f.email.trimmed();
    return e.isEmpty() ? emailZRetezu(f) : e;
}

// Gives a bare SQL condition on ZpusDopr. The post's has "or" at its top level, so whoever joins
// it to other conditions must put it in parentheses, as NajdiFakturyZasilek does.
QString podminkaDopravce(DopravceZasilek d)
{
    switch (d) {
    case DopravceZasilek::DPD:
        return QStringLiteral("upper(ZpusDopr) starting 'DPD'");
    case DopravceZasilek::DHL:
        return QStringLiteral("upper(ZpusDopr) = 'DHL'");
    case DopravceZasilek::Geis:
        return QStringLiteral("upper(ZpusDopr) in ('GEIS', 'GEI', 'GEP')");
    case DopravceZasilek::WEDO:
        return QStringLiteral("upper(ZpusDopr) starting 'WEDO'");
    // The Czech collation is named so that upper() also raises the accented letter of "pošta"; the
    // plain comparison next to it covers the spelling without accents.
    case DopravceZasilek::Posta:
        // "CP" only as the whole code: a code merely holding the letters is another carrier's
        return QStringLiteral("(upper(ZpusDopr) containing 'POST') or (upper(ZpusDopr collate PXW_CSY) containing 'POŠTA')"
                              " or (upper(ZpusDopr) = 'CP')");
    case DopravceZasilek::PPL:
        // the carrier's code in a new firm is "PPL CZ"
        return QStringLiteral("upper(ZpusDopr) in ('PPL', 'PPL CZ')");
    case DopravceZasilek::Zasilkovna:
        return QStringLiteral("upper(ZpusDopr) = 'ZASILKOVNA'");
    }
    // Reached only by a value outside the enumeration; the condition is false for any row, so
    // nothing would be exported.
    return QStringLiteral("1 = 0");
}

// Expects the query to stand on a row of H023. It fills just the invoice's own columns; the
// address book's values and those of the delivery note are added later by ExportujZasilky and
// nactiDodaci.
void nactiFakturu(db::Query& q, FakturaZasilky& f)
{
    auto t = [&](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
    f.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    f.doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    f.nazev = t("NAZEV"), f.nazev1 = t("NAZEV1"), f.nazev2 = t("NAZEV2"), f.ulice = t("ULICE"), f.misto = t("MISTO");
    f.psc = t("PSC"), f.zeme = t("ZEME"), f.dodNazev1 = t("DODNAZEV1"), f.dodNazev2 = t("DODNAZEV2");
    f.dodUlice = t("DODULICE"), f.dodMisto = t("DODMISTO"), f.dodPsc = t("DODPSC"), f.dodZeme = t("DODZEME");
    f.zpusDopr = t("ZPUSDOPR"), f.druhDod = t("DRUHDOD"), f.formaUhr = t("FORMAUHR"), f.mena = t("MENA");
    f.jmeno1 = t("JMENO1"), f.tel1 = t("TEL1"), f.email = t("EMAIL"), f.cisloObj = t("CISLOOBJ"), f.ico = t("ICO");
    f.faktCelk = q.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
    f.kcCelC = q.FieldByName(QStringLiteral("KCCELC")).AsCurrency();
    f.datVyst = q.FieldByName(QStringLiteral("DATVYST")).AsDate();
}

// Needs f.doklad, so nactiFakturu must have run on the same record. Without a delivery note only
// `dodaci` is set to false and the rest keeps its initial values, which the row builders treat as
// not given.
void nactiDodaci(db::Query& q, FakturaZasilky& f)
{
    q.ParamByName(QStringLiteral("Doklad")).setInt64(f.doklad);
    q.ExecQuery();
    f.dodaci = !q.Eof();
    if (f.dodaci) {
        auto t = [&](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
        f.dp = t("DP"), f.druhDodDodaci = t("DRUHDOD"), f.poznamka = t("POZNAMKA");
        f.objEmail = t("EMAIL"), f.objZpusDopr = t("ZPUSDOPR"), f.objJmeno = t("JMENO"), f.objZpusOdberu = t("ZPUSODBERU");
        f.objCisloObj = t("CISLOOBJ");
        // A null sum leaves the optional weight unset. The row builders test for that and put
        // their own default weight in its place.
        if (!q.FieldByName(QStringLiteral("VAHACELK")).isNull()) f.vaha = q.FieldByName(QStringLiteral("VAHACELK")).AsCurrency();
        if (!q.FieldByName(QStringLiteral("VAHAZBOZI")).isNull()) f.vahaZbozi = q.FieldByName(QStringLiteral("VAHAZBOZI")).AsCurrency();
        f.naPostu = q.FieldByName(QStringLiteral("NAPOSTU")).AsInteger() > 0;
    }
    // The query is prepared once and run again for the next invoice, so it is closed here whether
    // or not a row was found.
    q.Close();
}

} // namespace

// The table of what differs between carriers outside the row layout: the stamp's mark, the word
// for the history line, the file name, the encoding and the time format. The entries are static,
// so the returned reference stays valid.
const ClenZasilek& Clen(DopravceZasilek d)
{
    static const ClenZasilek ppl{DopravceZasilek::PPL, QStringLiteral("PPL"), QStringLiteral("PPL"), QStringLiteral("EXPORTPPL1"),
                                 QStringLiteral("ppl_stitky.csv"), false};
    static const ClenZasilek zas{DopravceZasilek::Zasilkovna, QStringLiteral("ZASILKOVNA"), QStringLiteral("ZAS"),
                                 QStringLiteral("EXPORTZAS1"), QStringLiteral("zasilkovna.csv"), true};
    static const ClenZasilek dpd{DopravceZasilek::DPD, QStringLiteral("DPD"), QStringLiteral("DPD"), QStringLiteral("EXPORTDPD1"),
                                 QStringLiteral("dpd_stitky.csv"), false};
    static const ClenZasilek dhl{DopravceZasilek::DHL, QStringLiteral("DHL"), QStringLiteral("DHL"), QStringLiteral("EXPORTDHL1"),
                                 QStringLiteral("dhl_stitky.csv"), false};
    // Geis has its own time format without a colon: "GEIS dd.MM.yyyy hhmm" is exactly 20
    // characters, the length to which ExportujZasilky cuts the stamp. With a colon the last digit
    // of the minutes would be lost.
    static const ClenZasilek geis{DopravceZasilek::Geis, QStringLiteral("GEIS"), QStringLiteral("GEIS"), QStringLiteral("EXPORTGEI1"),
                                  QStringLiteral("geis_zasilky.csv"), false, QStringLiteral("dd.MM.yyyy hhmm")};
    static const ClenZasilek posta{DopravceZasilek::Posta, QStringLiteral("POST"), QStringLiteral("POST"), QStringLiteral("EXPORTPOS1"),
                                   QStringLiteral("posta_stitky.csv"), false};
    static const ClenZasilek wedo{DopravceZasilek::WEDO, QStringLiteral("WEDO"), QStringLiteral("WEDO"), QStringLiteral("EXPORTWED1"),
                                  QStringLiteral("wedo_zasilky.csv"), true};
    switch (d) {
    case DopravceZasilek::WEDO: return wedo;
    case DopravceZasilek::Posta: return posta;
    case DopravceZasilek::Geis: return geis;
    case DopravceZasilek::DHL: return dhl;
    case DopravceZasilek::PPL: return ppl;
    case DopravceZasilek::Zasilkovna: return zas;
    case DopravceZasilek::DPD: return dpd;
    }
    // Satisfies the compiler for a value outside the enumeration; the seven carriers return above.
    return ppl;
}

// Translates a country as typed on the invoice to its two-letter code, regardless of case and
// surrounding blanks. " Slovensko" gives "SK", "sk" gives "SK" too, and a country outside the
// table gives no value, which the callers turn into a refusal.
std::optional<QString> KodZeme(const QString& zeme)
{
    static const QMap<QString, QString> kody{
        {QStringLiteral("ČESKO"), QStringLiteral("CZ")},          {QStringLiteral("ČESKÁ REPUBLIKA"), QStringLiteral("CZ")},
        {QStringLiteral("CZECH REPUBLIC"), QStringLiteral("CZ")}, {QStringLiteral("CZECHIA"), QStringLiteral("CZ")},
        {QStringLiteral("SLOVENSKO"), QStringLiteral("SK")},      {QStringLiteral("SLOVAKIA"), QStringLiteral("SK")},
        {QStringLiteral("POLSKO"), QStringLiteral("PL")},         {QStringLiteral("POLSKA"), QStringLiteral("PL")},
        {QStringLiteral("POLAND"), QStringLiteral("PL")},         {QStringLiteral("NĚMECKO"), QStringLiteral("DE")},
        {QStringLiteral("GERMANY"), QStringLiteral("DE")},        {QStringLiteral("RAKOUSKO"), QStringLiteral("AT")},
        {QStringLiteral("AUSTRIA"), QStringLiteral("AT")},        {QStringLiteral("MAĎARSKO"), QStringLiteral("HU")},
        {QStringLiteral("HUNGARY"), QStringLiteral("HU")},
    };
    const QString z = zeme.trimmed().toUpper();
    // Invoices at home often carry no country, so a blank one means the Czech Republic rather than
    // an error.
    if (z.isEmpty()) return QStringLiteral("CZ");
    if (kody.contains(z)) return kody.value(z);
    // Iterating a QMap yields its values, so this accepts a text that already is one of the codes.
    // A new country needs just its names in the table to have its code accepted as well.
    for (const QString& kod : kody) if (kod == z) return kod;
    return std::nullopt;
}

// Offers the invoices of the last days that go by this carrier and do not bear its mark yet. Only
// DruhDod tells an exported invoice from a new one, so overwriting that text by hand brings the
// invoice back into the list.
QList<int64_t> NajdiFakturyZasilek(db::Transaction& tr, DopravceZasilek d, const QDate& dnes)
{
    // an invoice without any delivery text is not stamped either
    db::Query q(tr, QStringLiteral("select Faktura from H023\n where (") + podminkaDopravce(d)
                        + QStringLiteral(") and (not upper(coalesce(DruhDod, '')) containing :Znacka)\n"
                                         "   and (DatVyst > :Od)\n order by Faktura"));
    // The column is raised to upper case before the comparison, so the mark in Clen has to be in
    // upper case as well or nothing would count as stamped.
    q.ParamByName(QStringLiteral("Znacka")).setString(Clen(d).znacka);
    // The comparison is strict: an invoice issued nine days ago is offered, one issued exactly ten
    // days ago is not.
    q.ParamByName(QStringLiteral("Od")).setDate(dnes.addDays(-10));
    QList<int64_t> l;
    for (q.ExecQuery(); !q.Eof(); q.Next()) l << q.field(0).AsInt64();
    return l;
}

// Builds a PPL line of 22 columns. On an unknown country it fills `chyba` and returns an empty
// text; the caller must test `chyba`, not the line.
QString RadekPPL(const FakturaZasilky& f, const VolbyZasilek& v, QString& chyba)
{
    // The order's delivery method decides on a pick-up point. Nine characters are compared, just
    // the length of the prefix, so accented or inflected endings do not matter.
    const bool vydejni = f.objZpusDopr.trimmed().toUpper().left(9) == QLatin1String("PPL OSOBN");
    // A delivery address counts only with both its name and its town; with one of them missing the
    // parcel goes to the invoice address as a whole, never to a mixture of the two.
    const bool dodaci = !f.dodNazev1.isEmpty() && !f.dodMisto.isEmpty();
    QString jmeno, ulice, misto, psc, zeme;
    if (vydejni) {
        const QString a = f.dodNazev1.trimmed(), b = f.dodNazev2.trimmed();
        QString kod = a;
        jmeno = b;
        if (b.isEmpty()) {
            // With one delivery name the last eight characters are the point's code and the blank
            // before them is dropped. "Shop 12345678" has 13 characters: left(4) gives "Shop",
            // right(8) gives "12345678". A text of eight or fewer is all code and leaves the name
            // empty.
            jmeno = a.size() > 8 ? a.left(a.size() - 9) : QString();
            kod = a.right(8);
        }
        // The code travels in the town column as "KM", the code, a blank and the town, so the code
        // must be settled before this line.
        ulice = f.dodUlice, misto = QStringLiteral("KM") + kod + QLatin1Char(' ') + f.dodMisto, psc = f.dodPsc, zeme = f.dodZeme;
    } else if (dodaci) {
        jmeno = f.dodNazev1, ulice = f.dodUlice, misto = f.dodMisto, psc = f.dodPsc;
        // Here a blank delivery country is taken from the invoice before KodZeme could read it as
        // Czech, so a Slovak customer's delivery address keeps "SK".
        zeme = f.dodZeme.trimmed().isEmpty() ? f.zeme : f.dodZeme;
    } else {
        jmeno = f.nazev1, ulice = f.ulice, misto = f.misto, psc = f.psc, zeme = f.zeme;
    }
    const std::optional<QString> kodZeme = KodZeme(zeme);
    if (!kodZeme) {
        chyba = QStringLiteral("Faktura %1: země \"%2\" není v číselníku zemí dopravce !").arg(f.faktura).arg(zeme.trimmed());
        return {};
    }
    const bool dobirka = f.formaUhr.trimmed() == QLatin1String("D");
    // The non-empty test matters: an unset option would otherwise equal the blank Dp of ordinary
    // notes and make them private deliveries.
    const bool soukrome = v.produkty1314 || (!v.dpSoukrome.isEmpty() && v.dpSoukrome == f.dp.trimmed());
    // Two choices make four products: 1 and 2 for ordinary deliveries, 13 and 14 for private ones,
    // the second of each pair being cash on delivery. The amount column below depends on this and
    // is "0" for 1 and 13.
    const QString produkt = soukrome ? (dobirka ? QStringLiteral("14") : QStringLiteral("13")) : (dobirka ? QStringLiteral("2") : QStringLiteral("1"));
    QString kontakt = f.jmeno1 == jmeno ? QString() : f.jmeno1;
    // A contact that is missing or only repeats the recipient's name is written as a dot, so the
    // column is never empty.
    if (kontakt.isEmpty()) kontakt = QStringLiteral(".");
    const QString faktura = QString::number(f.faktura);
    const QStringList pole{jmeno, ulice, QString(), misto, psc, *kodZeme, produkt, QString(), QString::number(pocetBaliku(f)),
                           produkt == QLatin1String("1") || produkt == QLatin1String("13") ? QStringLiteral("0") : desetinne(f.faktCelk, QLatin1Char(',')),
                           f.mena, faktura, kontakt, f.tel1, QString(), emailZRetezu(f)};
    QString r;
    // A field is quoted and closed with its own separator. cisty has turned inner quotes into
    // apostrophes, so no escaping is needed.
    for (const QString& p : pole) r += QLatin1Char('"') + cisty(p) + QStringLiteral("\";");
    // Two columns without quotes; together with the 16 before and the 4 after they give the 22
    // columns of the line.
    r += QStringLiteral(";;");
    for (const QString& p : {QString(), faktura, QString(), QStringLiteral("1")}) r += QLatin1Char('"') + cisty(p) + QStringLiteral("\";");
    return r;
}

// Builds a line of 14 columns to match the heading in HlavickaZasilek; a column added here must be
// added to both heading lines. There is no country check, so it has no way to refuse an invoice.
QString RadekZasilkovny(const FakturaZasilky& f)
{
    QString telefon = f.tel1;
    telefon.remove(QLatin1Char(' '));
    if (telefon.startsWith(QLatin1String("420"))) telefon.prepend(QLatin1Char('+'));
    // A number without a prefix is taken as Czech: "777 123 456" has become "777123456" and now
    // gets "+420" in front.
    if (!telefon.startsWith(QLatin1String("+420")) && !telefon.startsWith(QLatin1String("+421"))) telefon.prepend(QStringLiteral("+420"));
    // A prefix of four characters and nine digits make 13. Any other length, also the bare "+420"
    // that an empty phone has turned into, is sent as no phone.
    if (telefon.size() != 13) telefon.clear();
    const QString forma = f.formaUhr.trimmed();
    // contains() is true for an empty text, so an invoice without a form of payment has to be
    // ruled out first or it would be sent as cash on delivery.
    const bool dobirka = !forma.isEmpty() && QStringLiteral("DHK").contains(forma);
    const QString celkem = desetinne(f.faktCelk, QLatin1Char('.'));
    // The order names the pick-up point; without one the value is "106", the one case in which the
    // street, town and postcode are filled in below.
    const QString misto = f.objZpusOdberu.trimmed().isEmpty() ? QStringLiteral("106") : f.objZpusOdberu.trimmed();
    const bool adresa = misto == QLatin1String("106");
    const QStringList pole{QString(), f.cisloObj, f.objJmeno, f.nazev1 == f.objJmeno ? QString() : f.nazev1, emailZRetezu(f), telefon,
                           dobirka ? celkem : QStringLiteral("0"), QStringLiteral("CZK"), celkem,
                           !f.vaha || f.vaha->isZero() ? QStringLiteral("1") : desetinne(*f.vaha, QLatin1Char('.')), misto,
                           adresa ? f.dodUlice : QString(), adresa ? f.dodMisto : QString(), adresa ? f.dodPsc : QString()};
    QStringList c;
    // Fields are cleaned one by one before joining, otherwise the separators themselves would be
    // replaced. Unlike the other layouts this line ends without a separator.
    for (const QString& p : pole) c << cisty(p);
    return c.join(QLatin1Char(';'));
}

namespace {

// DPD's parcel to a pick-up point: its code and name in the delivery name
// ("<name> <7-character code>") or in the two delivery names.
struct VydejniDPD {
    QString kod, jmeno;
};
std::optional<VydejniDPD> vydejniDPD(const FakturaZasilky& f)
{
    if (f.objZpusDopr.trimmed().toUpper().left(9) != QLatin1String("DPD OSOBN")) return std::nullopt;
    // With both delivery names filled the first is the code and the second the point's name. With
    // one, the code is its tail: "Trafika CZ12345" has 15 characters, so right(7) is "CZ12345" and
    // left(7) "Trafika". Seven or fewer characters are taken as a code without a name.
    const QString a = f.dodNazev1.trimmed(), b = f.dodNazev2.trimmed();
    if (!b.isEmpty()) return VydejniDPD{a, b};
    if (a.size() <= 7) return VydejniDPD{a, QString()};
    return VydejniDPD{a.right(7), a.left(a.size() - 8)};
}

// The national digits DPD's program wants: no blanks, no Czech prefix.
QString telefonDPD(const QString& tel)
{
    // "+420 777 123 456" and "420777123456" both end as "777123456". A foreign number keeps its
    // plus sign and prefix, which the check in RadekDPD allows.
    QString t = tel;
    t.remove(QLatin1Char(' '));
    if (t.startsWith(QLatin1String("+420"))) t.remove(0, 4);
    if (t.startsWith(QLatin1String("420"))) t.remove(0, 3);
    return t;
}

} // namespace

// Builds a DPD line in one of two layouts. `baliku` is an output for the history line and is set
// only when the invoice is not refused; a refusal fills `chyba` and returns an empty text.
QString RadekDPD(const FakturaZasilky& f, const VolbyZasilek& v, int vrstva, int& baliku, QString& chyba)
{
    const std::optional<VydejniDPD> vydejni = vydejniDPD(f);
    // For a pick-up point the delivery fields hold the point, not a person, so the recipient
    // columns then come from the invoice address.
    const bool dodaci = !vydejni && !f.dodNazev1.isEmpty() && !f.dodMisto.isEmpty();
    const QString jmeno = dodaci ? f.dodNazev1 : f.nazev1, ulice = dodaci ? f.dodUlice : f.ulice;
    const QString misto = dodaci ? f.dodMisto : f.misto, psc = dodaci ? f.dodPsc : f.psc, zeme = dodaci ? f.dodZeme : f.zeme;
    const std::optional<QString> kodZeme = KodZeme(zeme);
    const QString telefon = telefonDPD(f.tel1);
    if (!kodZeme) {
        chyba = QStringLiteral("Faktura %1: země \"%2\" není v číselníku zemí dopravce !").arg(f.faktura).arg(zeme.trimmed());
        return {};
    }
    // An empty phone passes. Slashes, hyphens or two numbers in one field are refused with the
    // text as it was entered, so the user can find it on the invoice.
    if (!telefon.isEmpty() && !QRegularExpression(QStringLiteral("^\\+?[0-9]{1,15}$")).match(telefon).hasMatch()) {
        chyba = QStringLiteral("Faktura %1: telefon \"%2\" není telefonní číslo !").arg(f.faktura).arg(f.tel1.trimmed());
        return {};
    }
    const bool soukrome = !v.dpSoukrome.isEmpty();
    // The pick-up point comes first, even when the note's Dp matches the private setting. The
    // setting must be non-empty for a match, so blank never equals blank.
    const QString sluzba = vydejni ? QStringLiteral("50101")
                                   : (soukrome && v.dpSoukrome == f.dp.trimmed() ? QStringLiteral("40054") : QStringLiteral("1"));
    const QString email = emailCely(f);
    const QString kontakt = f.jmeno1.isEmpty() || f.jmeno1 == jmeno ? QStringLiteral(".") : f.jmeno1;
    const bool dobirka = f.formaUhr.trimmed() == QLatin1String("D");
    const QString castka = dobirka ? desetinne(f.faktCelk, QLatin1Char(',')) : QString();
    const QString faktura = QString::number(f.faktura);
    QStringList pole;
    QString konec;
    // This layout has 22 columns and none for the number of parcels; the count is still passed
    // back so that the history line shows it.
    if (vrstva == kDPD2021) {
        baliku = pocetBaliku(f);
        pole = QStringList{jmeno, jmeno, ulice, misto, psc, *kodZeme, sluzba, telefon, email, kontakt};
        pole << QString() << QString() << QString() << QString() << QString();
        pole << castka << QStringLiteral("0") << faktura << telefon << email << (vydejni ? vydejni->kod : QString()) << QString();
    } else {
        baliku = pocetBaliku(f);
        // With the private delivery option in use, a parcel that is not a private one goes without
        // the second phone and the e-mail; the first phone column is filled regardless.
        const bool bezKontaktu = soukrome && sluzba != QLatin1String("40054");
        const QString u = f.dodUlice.trimmed();
        // The last blank separates the street from the house number: "Nová ulice 12" gives "Nová
        // ulice" and "12". Without a blank the whole text is the street and the number stays
        // empty.
        const qsizetype mezera = u.lastIndexOf(QLatin1Char(' '));
        pole = QStringList{jmeno, ulice, misto, psc, *kodZeme, sluzba, telefon, kontakt, castka, dobirka ? f.mena : QString(),
                           QStringLiteral("0"), faktura, bezKontaktu ? QString() : telefon, bezKontaktu ? QString() : email};
        if (vydejni)
            pole << vydejni->kod << vydejni->jmeno << (mezera < 0 ? u : u.left(mezera)) << (mezera < 0 ? QString() : u.mid(mezera + 1))
                 << f.dodMisto << f.dodPsc;
        else
            pole << QString() << QString() << QString() << QString() << QString() << QString();
        // These bring the line to 23 columns; the six for the pick-up point above are written in
        // both branches so that the phone and the count keep their place.
        pole << telefon << QString() << QString::number(baliku);
        // several parcels are flagged; without the option the flag closes the line bare
        if (soukrome) pole << (baliku > 1 ? QStringLiteral("1") : QString());
        else if (baliku > 1) konec = QStringLiteral("1");
    }
    QString r;
    for (const QString& p : std::as_const(pole)) r += cisty(p) + QLatin1Char(';');
    // `konec` follows the last separator and gets none of its own.
    return r + konec;
}

// A layout asked for by the caller wins over the carrier table; 0 means not asked for. Then the
// first DPD carrier by code decides, and no row or a null gives 0, the longer layout of RadekDPD.
int VrstvaDPD(db::Transaction& tr, int vyzadana)
{
    if (vyzadana != 0) return vyzadana;
    db::Query q(tr, QStringLiteral("select CisDavky\n  from HC12\n where (upper(ZpusDopr) starting 'DPD')\n order by ZpusDopr"));
    q.ExecQuery();
    return q.Eof() || q.field(0).isNull() ? 0 : q.field(0).AsInteger();
}

namespace {

// 86 column names, matched by position with RadekDHL. They are read with fromLatin1, so the text
// has to stay plain ASCII.
const char* const kSloupceDHL =
    "produkt;zakaznicka_reference;odesilatel_nazev;odesilatel_sekundarni_nazev;odesilatel_ulice;odesilatel_cislo_popisne;"
    "odesilatel_misto_urceni;odesilatel_mesto;odesilatel_psc;odesilatel_stat;odesilatel_kontaktni_osoba;odesilatel_telefon;"
    "odesiltel_email;prijemce_nazev;prijemce_sekundarni_nazev;prijemce_ulice;prijemce_cislo_popisne;prijemce_misto_urceni;"
    "prijemce_mesto;prijemce_psc;prijemce_stat;prijemce_kontaktni_osoba;prijemce_telefon;prijemce_email;kusy_pocet;kusy_obal;"
    "kusy_popis;kusy_kody;kusy_vyska;kusy_sirka;kusy_delka;kusy_vaha;dobirka_castka;dobirka_mena;dobirka_variabilni_symbol;"
    "sluzba_dokumenty_zpet;sluzba_pripojisteni;sluzba_eur_palety_zpet_pocet;adr_informace;preprave_hotove;"
    "manipulace_svoz_hydraulicke_celo;manipulace_svoz_paletovy_vozik;manipulace_rozvoz_hydraulicke_celo;"
    "manipulace_rozvoz_paletovy_vozik;sluzba_vynos_do_patra;sluzba_odvoz_stareho_spotrebice;sms_prijemci;"
    "depo_osobniho_podani;depo_osobniho_odberu;nepouzito;nepouzito;nepouzito;nepouzito;nepouzito;parita_incoterms;"
    "datum_doruceni;hodnota_zasilky;hodnota_zasilky_mena;datum_svozu;datum_svozu_do;datum_doruceni_do;poznamka_k_zasilce;"
    "fakturace_nazev;fakturace_sekundarni_nazev;fakturace_ulice;fakturace_cislo_popisne;fakturace_misto_urceni;"
    "fakturace_mesto;fakturace_psc;fakturace_stat;fakturace_kontaktni_osoba;fakturace_telefon;fakturace_email;"
    "odesilatel_zakaznik;prijemce_zakaznik;fakturace_zakaznik;adr_un_trida;adr_un_kod;adr_chemicky_nazev;"
    "adr_obalova_skupina;adr_typ_obalu;adr_popis_obalu;adr_mnozstvi;adr_typ_mnozstvi;adr_pocet_manipulacnich_jednotek;"
    "adr_celkova_vaha";

// A run of `n` empty columns, for lines where each column closes with its own separator.
QString prazdne(int n)
{
    return QString(n, QLatin1Char(';'));
}

} // namespace

// Builds the 86 columns of kSloupceDHL in order. The numbers given to prazdne are part of that
// count: a column filled later means lowering the neighbouring run by one, or all that follows
// shifts.
QString RadekDHL(const FakturaZasilky& f, const OdesilatelZasilek& o, QString& chyba)
{
    // DHL goes to the delivery name even without its town
    const bool dodaci = !f.dodNazev1.isEmpty();
    const QString zeme = dodaci ? f.dodZeme : f.zeme;
    const std::optional<QString> kodZeme = KodZeme(zeme);
    if (!kodZeme) {
        chyba = QStringLiteral("Faktura %1: země \"%2\" není v číselníku zemí dopravce !").arg(f.faktura).arg(zeme.trimmed());
        return {};
    }
    const bool dobirka = f.formaUhr.trimmed() == QLatin1String("D");
    const QString celkem = desetinne(f.faktCelk, QLatin1Char(','));
    auto p = [](const QString& s) { return cisty(s) + QLatin1Char(';'); };
    // the entities after the cleaning: their own ";" belongs to them
    auto x = [](const QString& s) { return UpravProXML(cisty(s)) + QLatin1Char(';'); };
    QString r = p(QStringLiteral("ECD_B2C")) + p(f.dodaci ? f.objCisloObj : f.cisloObj);
    r += p(o.nazev) + p(o.jmeno) + p(o.ulice) + prazdne(2) + p(o.misto) + p(o.psc) + p(QStringLiteral("CZ")) + p(o.uzivatel);
    // The phone and the e-mail fall back separately: a user with only a phone of his own is sent
    // with that phone and the firm's e-mail.
    r += p(o.telefonU.trimmed().isEmpty() ? o.telefon1 : o.telefonU) + p(o.emailU.trimmed().isEmpty() ? o.adresaEmail : o.emailU);
    r += x(dodaci ? f.dodNazev1 : f.nazev1) + x(dodaci ? f.dodNazev2 : f.nazev2) + p(dodaci ? f.dodUlice : f.ulice) + prazdne(2);
    r += x(dodaci ? f.dodMisto : f.misto) + p(dodaci ? f.dodPsc : f.psc) + p(*kodZeme) + p(f.jmeno1) + p(f.tel1) + p(f.email);
    r += prazdne(8);
    // Both branches make three columns: amount, currency and variable symbol, or three empty ones.
    // Up to here the line has 35.
    r += dobirka ? p(celkem) + p(f.mena) + p(QString::number(f.faktura)) : prazdne(3);
    // 21 empty columns lead to the value of the parcel and its currency, columns 57 and 58, and 28
    // more complete the 86.
    r += prazdne(21) + p(celkem) + p(f.mena) + prazdne(28);
    return r;
}

namespace {

QString hlavickaGeis(int vrstva)
{
    // Three layouts with 19, 47 or 20 columns, chosen by the same tests as in RadekGeis; the
    // heading and the row have to be changed together.
    if (vrstva == 11)
        return QStringLiteral("číslo dokladu;typ zásilky;název příjemce;ulice;město;PSČ;země;hmotnost;počet ks;datum svozu;B2C;"
                              "dobirka;hodnota dobirky;vs;prijemce kontakt tel.;email příjemci;příjemce kontaktní mail;geispoint;"
                              "příjemce kontaktní mail;");
    const QString spolecne = QStringLiteral("CisloDokladu;PrijemceJmeno;PrijemceStat;PrijemceMesto;PrijemceUlice;PrijemcePSC;"
                                            "PrijemceKontakt;PrijemceEmail;PrijemceTelefon;DatumNakladky;Reference;exw;Dobirka;"
                                            "HodnotaDobirky;");
    if (vrstva != 1) return spolecne + QStringLiteral("Variabilni symbol;Hmotnost;Pocet;TypZakazky;EmailPrijemci;b2csoukroma adresa");
    QString r = spolecne + QStringLiteral("VariabilniSymbol;Hmotnost;Objem;Pocet;PopisZbozi;TypObalu;TypZakazky;");
    // Columns 22 to 46 have no use here and are named by their position; RadekGeis writes 25 empty
    // fields in the same range.
    for (int i = 22; i <= 46; ++i) r += QStringLiteral("A%1;").arg(i);
    return r + QStringLiteral("VydejniMisto");
}

// Geis's phone: the national digits, with "+420" before them but in layout 11.
QString telefonGeis(const FakturaZasilky& f, bool predvolba)
{
    // The address book's phone stands in when the invoice has none. The plus goes before the test
    // for "420", so "+420 777 123 456" and "777123456" end alike; an empty phone stays empty
    // instead of becoming a bare prefix.
    QString t = f.tel1.isEmpty() ? f.telefonAdresare : f.tel1;
    t.remove(QLatin1Char(' '));
    if (t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
    if (t.startsWith(QLatin1String("420"))) t.remove(0, 3);
    return predvolba && !t.isEmpty() ? QStringLiteral("+420") + t : t;
}

} // namespace

// Builds a Geis line whose length must agree with hlavickaGeis for the same `vrstva`. An unknown
// country or a phone that is no number refuses the invoice through `chyba`.
QString RadekGeis(const FakturaZasilky& f, int vrstva, const QDate& dnes, QString& chyba)
{
    const bool dodaci = !f.dodNazev1.isEmpty() && !f.dodMisto.isEmpty();
    const QString jmeno = dodaci ? f.dodNazev1 : f.nazev1, ulice = dodaci ? f.dodUlice : f.ulice;
    const QString misto = dodaci ? f.dodMisto : f.misto, psc = dodaci ? f.dodPsc : f.psc, zeme = dodaci ? f.dodZeme : f.zeme;
    // Used by layout 11 alone, as its last column; an address without a second name repeats the
    // first one there.
    const QString druheJmeno = (dodaci ? f.dodNazev2 : f.nazev2).isEmpty() ? jmeno : (dodaci ? f.dodNazev2 : f.nazev2);
    const std::optional<QString> kodZeme = KodZeme(zeme);
    if (!kodZeme) {
        chyba = QStringLiteral("Faktura %1: země \"%2\" není v číselníku zemí dopravce !").arg(f.faktura).arg(zeme.trimmed());
        return {};
    }
    const QString telefon = telefonGeis(f, vrstva != 11);
    if (!telefon.isEmpty() && !QRegularExpression(QStringLiteral("^\\+?[0-9]{1,15}$")).match(telefon).hasMatch()) {
        chyba = QStringLiteral("Faktura %1: telefon \"%2\" není telefonní číslo !").arg(f.faktura).arg(f.tel1.trimmed());
        return {};
    }
    // the pick-up point only for the exact code: "gep" is a parcel to the door
    const bool vydejni = f.zpusDopr.trimmed() == QLatin1String("GEP");
    const QString bod = vydejni ? f.objZpusOdberu : QString();
    const bool dobirka = f.formaUhr.trimmed() == QLatin1String("D");
    const QString priznak = dobirka ? QStringLiteral("1") : QStringLiteral("0");
    const QString castka = dobirka ? desetinne(f.faktCelk, QLatin1Char(',')) : QStringLiteral("0");
    const QString faktura = QString::number(f.faktura), den = dnes.toString(QStringLiteral("dd.MM.yyyy"));
    QStringList pole;
    if (vrstva == 11) {
        // Weight and number of pieces are fixed at "1" in this layout, so neither the note's
        // weight nor its count has any effect here.
        pole = QStringList{faktura, QStringLiteral("1"), jmeno, ulice, misto, psc, *kodZeme, QStringLiteral("1"), QStringLiteral("1"), den,
                           vydejni ? QStringLiteral("0") : QStringLiteral("1"), priznak, castka, faktura, telefon, QStringLiteral("1"),
                           emailCely(f), bod, druheJmeno};
    } else {
        // the parcels of the invoice itself, the delivery note's count aside
        bool ok = false;
        const int n = f.druhDod.trimmed().toInt(&ok);
        const QString baliku = QString::number(ok && n > 0 ? n : 1);
        const QString vaha = !f.vaha || f.vaha->isZero() ? QStringLiteral("1") : desetinne(*f.vaha, QLatin1Char(','));
        pole = QStringList{faktura, jmeno, *kodZeme, misto, ulice, psc, f.jmeno1, emailCely(f), telefon, den, faktura,
                           QStringLiteral("0"), priznak, castka, faktura, vaha};
        // 16 columns are common to both layouts. Layout 1 adds 5, the 25 unused ones and the
        // pick-up point, 47 in all; the other one adds 4 to make 20.
        if (vrstva == 1) {
            pole << QStringLiteral("0") << baliku << QString() << QStringLiteral("KT") << QStringLiteral("1");
            for (int i = 22; i <= 46; ++i) pole << QString();
            pole << bod;
        } else {
            pole << baliku << QStringLiteral("1") << QStringLiteral("1") << QStringLiteral("1");
        }
    }
    QString r;
    for (const QString& p : std::as_const(pole)) r += cisty(p) + QLatin1Char(';');
    return r;
}

// Here the carrier table comes first and the caller's value is the fallback, the reverse of
// VrstvaDPD. A missing row, a null, zero or a negative number all lead to `vychozi`.
int VrstvaGeis(db::Transaction& tr, int vychozi)
{
    db::Query q(tr, QStringLiteral("select ZpusDopr, Sluzby, TiskStitku\n  from HC12\n where ((upper(ZpusDopr) = 'GEIS')\n"
                                   "    or  (upper(ZpusDopr) = 'GEI')\n    or  (upper(ZpusDopr) = 'GEP'))\n order by ZpusDopr"));
    q.ExecQuery();
    const int druh = q.Eof() || q.field(2).isNull() ? 0 : q.field(2).AsInteger();
    return druh > 0 ? druh : vychozi;
}

// Builds a line for the post in one of two layouts. It takes the total in crowns (KcCelC), not the
// invoice's foreign total, and does not look the country up, so it never refuses an invoice.
QString RadekPosty(const FakturaZasilky& f, int vrstva, const QString& sluzby, const QDate& dnes)
{
    const bool dodaci = !f.dodNazev1.isEmpty() && !f.dodMisto.isEmpty();
    const QString jmeno = dodaci ? f.dodNazev1 : f.nazev1, ulice = dodaci ? f.dodUlice : f.ulice;
    const QString misto = dodaci ? f.dodMisto : f.misto, psc = dodaci ? f.dodPsc : f.psc, zeme = dodaci ? f.dodZeme : f.zeme;
    const bool dobirka = f.formaUhr.trimmed() == QLatin1String("D");
    const QString faktura = QString::number(f.faktura);
    auto p = [](const QString& s) { return cisty(s) + QLatin1Char(';'); };
    if (vrstva == 11) {
        // the post's program reads the amount with a point and two decimals
        const QString castka = dobirka ? f.kcCelC.toString(2, QLatin1Char('.')) : QStringLiteral("0.00");
        // The literals here carry their own separators and are not passed through cisty; a change
        // in them moves the columns of the recipient that follow.
        QString r = p(dnes.toString(QStringLiteral("dd.MM.yyyy"))) + p(QStringLiteral("30000")) + p(castka);
        r += QStringLiteral("0.9;DR;A;") + p(faktura) + QStringLiteral("0;308; ;N;N;N;N;N;N;N;N;A;A;N;N;N;N;N;N;N; ; ; ; ;");
        return r + p(jmeno) + QStringLiteral(" ;") + p(ulice) + p(psc) + p(misto) + p(f.tel1) + p(f.email);
    }
    // Four signs of a parcel to be collected at the post office, any one being enough; the last is
    // a line on the delivery note whose goods number starts with "NP". It replaces the street and
    // switches the product from DR1 to NP1 below.
    const bool naPostu = f.druhDod == QLatin1String("na_postu") || f.zpusDopr == QLatin1String("BALIK NA POSTU")
                         || f.zpusDopr.toUpper().contains(QStringLiteral("NA POŠTU")) || f.naPostu;
    // Services are joined with plus signs: cash on delivery with carrier services S gives
    // "7+41+S", an ordinary parcel without them just "7".
    QString seznam = dobirka ? QStringLiteral("7+41") : QStringLiteral("7");
    if (!sluzby.isEmpty()) seznam += QLatin1Char('+') + sluzby;
    // An unset weight becomes zero and so falls under the limit below, which is 0.01 kg: 100 raw
    // units at four decimals.
    const Currency vaha = f.vahaZbozi ? *f.vahaZbozi : Currency();
    auto q = [](const QString& s) { return QLatin1Char('"') + cisty(s) + QStringLiteral("\";"); };
    const QString celkem = desetinne(f.kcCelC, QLatin1Char(','));
    QString r = q(faktura) + q(jmeno) + q(zeme.trimmed().isEmpty() ? QStringLiteral("Česká republika") : zeme.toUpper()) + q(misto);
    r += q(naPostu ? QStringLiteral("Na poštu") : ulice) + q(psc) + q(f.jmeno1 == jmeno ? QString() : f.jmeno1);
    r += q(f.email.trimmed().isEmpty() ? f.emailAdresare : f.email) + q(f.tel1) + q(f.datVyst.toString(QStringLiteral("dd.MM.yyyy")));
    // Two empty columns, then the amount to collect and the declared value without quotes, as
    // numbers; the texts around them are quoted.
    r += QStringLiteral(";;") + p(dobirka ? celkem : QStringLiteral("0")) + p(celkem) + q(faktura);
    // a note lighter than ten grams (or without goods) declares a kilogram
    r += p(vaha < Currency::fromRaw(100) ? QStringLiteral("1") : desetinne(vaha, QLatin1Char(',')));
    return r + QStringLiteral(";;;;") + q(naPostu ? QStringLiteral("NP1") : QStringLiteral("DR1")) + q(seznam);
}

// Takes the first matching carrier by code. Without one the default settings are returned, and a
// null layout becomes 0, which RadekPosty treats as the quoted layout.
NastaveniPosty NactiNastaveniPosty(db::Transaction& tr)
{
    db::Query q(tr, QStringLiteral("select ZpusDopr, Sluzby, TiskStitku\n  from HC12\n where ((upper(ZpusDopr) containing 'POST')\n"
                                   "    or  (upper(ZpusDopr collate PXW_CSY) = 'CP')\n"
                                   "    or  (upper(ZpusDopr collate PXW_CSY) containing 'POŠTA'))\n order by ZpusDopr"));
    q.ExecQuery();
    NastaveniPosty n;
    if (q.Eof()) return n;
    n.sluzby = q.field(1).AsString().trimmed();
    n.vrstva = q.field(2).isNull() ? 0 : q.field(2).AsInteger();
    return n;
}

// Builds a WEDO line of 72 columns without a heading. It refuses an invoice only for an unknown
// country.
QString RadekWEDO(const FakturaZasilky& f, QString& chyba)
{
    const bool dodaci = !f.dodNazev1.isEmpty() && !f.dodMisto.isEmpty();
    const QString jmeno = dodaci ? f.dodNazev1 : f.nazev1, zeme = dodaci ? f.dodZeme : f.zeme;
    const std::optional<QString> kodZeme = KodZeme(zeme);
    if (!kodZeme) {
        chyba = QStringLiteral("Faktura %1: země \"%2\" není v číselníku zemí dopravce !").arg(f.faktura).arg(zeme.trimmed());
        return {};
    }
    QString telefon = f.tel1;
    // The prefix is removed wherever it stands, after the blanks, so "+420 777 123 456" becomes
    // "777123456".
    telefon.remove(QLatin1Char(' ')).remove(QStringLiteral("+420"));
    // two decimals right-aligned in nine characters, wider when the total is
    const QString celkem = f.faktCelk.toString(2, QLatin1Char(',')).rightJustified(9, QLatin1Char(' '));
    const QString email = emailCely(f), a = QStringLiteral("A"), n = QStringLiteral("N");
    const QString ico = f.ico.trimmed();
    // The first 37 columns. The recipient is identified by the company number, or by the name when
    // there is none, so the first column has a value for private customers too.
    QStringList pole{ico.isEmpty() ? jmeno : ico, jmeno, dodaci ? f.dodUlice : f.ulice, dodaci ? f.dodMisto : f.misto,
                     dodaci ? f.dodPsc : f.psc, *kodZeme, QString(), f.jmeno1 == jmeno ? QString() : f.jmeno1, email, telefon,
                     telefon, QString(), QString(), QString::number(f.faktura), QStringLiteral("1"), QStringLiteral("1"), QString(),
                     celkem, f.formaUhr.trimmed() == QLatin1String("D") ? celkem : QString(), n, n, QString(), n, QString(), QString(),
                     a, telefon, n, n, n, QString(), QString(), QString(), n, QString(), n, n};
    // The loop bounds are column numbers: 38 to 51 are empty, the next four make 55, the second
    // loop ends at 61 and the last eleven at 72. Filling one means taking it out of its loop, not
    // adding a field.
    for (int i = 38; i <= 51; ++i) pole << QString();
    pole << a << email << n << QString();
    for (int i = 56; i <= 61; ++i) pole << QString();
    pole << n << QString() << QString() << QString() << n << QString() << QString() << QString() << n << QString() << QString();
    QString r;
    for (const QString& p : std::as_const(pole)) r += cisty(p) + QLatin1Char(';');
    return r;
}

// Carriers without a heading get an empty list, so their file starts with the first parcel. The
// layout number matters for Geis alone.
QStringList HlavickaZasilek(DopravceZasilek d, int vrstva)
{
    if (d == DopravceZasilek::Geis) return {hlavickaGeis(vrstva)};
    if (d == DopravceZasilek::DHL) return {QString::fromLatin1(kSloupceDHL)};
    if (d != DopravceZasilek::Zasilkovna) return {};
    return {QStringLiteral("version 6;;;;;;;;;;;;;"),
            QStringLiteral("Nevybráno;Číslo objednávky;Celé jméno;Firma;E-mail;Telefon;Dobírka;Měna;Hodnota;Hmotnost;"
                           "ID výdejního místa (106);Ulice a č.p.;Město;PSČ")};
}

// Works inside the caller's transaction and neither commits nor rolls back. An exception may come
// after earlier invoices have been stamped, so the caller must roll back to keep the marks in step
// with the file. `pouzitaVrstva` may be null.
QByteArray ExportujZasilky(db::Transaction& tr, DopravceZasilek d, QList<int64_t> faktury, const QDateTime& ted, int cu,
                           const VolbyZasilek& v, int* pouzitaVrstva)
{
    const ClenZasilek& c = Clen(d);
    // Sorting brings equal numbers together for unique(). An invoice passed twice would otherwise
    // be sent twice, and its second reading would find the stamp in place of the parcel count.
    std::sort(faktury.begin(), faktury.end());
    faktury.erase(std::unique(faktury.begin(), faktury.end()), faktury.end());
    db::Query hlava(tr, QStringLiteral("select * from H023 where (Faktura = :Faktura)"));
    db::Query adresar(tr, QStringLiteral("select AdresaEmail, Telefon1 from H031\n where (Nazev = :Nazev)"));
    // The left join keeps a note that has no order. The order number is cast to text because the
    // note stores it as text. Goods weight counts only lines with Druh below '4', while the total
    // weight takes them all.
    db::Query dodaci(tr, QStringLiteral(
        "select A.Dp, A.DruhDod, A.Poznamka, B.Jmeno, B.Email, B.ZpusDopr, B.ZpusOdberu, B.CisloObj,\n"
        "       (select sum(cast(Mnoz * Vaha as numeric(10,3))) from S022 where Doklad = :Doklad) as VahaCelk,\n"
        "       (select sum(case when Druh < '4' then cast(Mnoz * Vaha as numeric(15,3)) else 0 end) from S022\n"
        "         where Doklad = :Doklad) as VahaZbozi,\n"
        "       (select count(*) from S022 where Doklad = :Doklad and Cislo starting 'NP') as NaPostu\n"
        "  from S021 A left join S041 B on cast(B.EvidCis as varchar(10)) = A.Objednavka\n"
        " where (A.Doklad = :Doklad)"));
    db::Query razitko(tr, QStringLiteral("update H023 set\n  DruhDod = :DruhDod\n where (Faktura = :Faktura)"));
    db::Query historie(tr, QStringLiteral("insert into H074 (Faktura,Text,CU)\n  values (:Faktura,:Text,:CU)"));
    // Layout and services are read once before the loop, so all lines and the heading of one file
    // use the same settings; carriers with a single layout keep 0.
    int vrstva = 0;
    if (d == DopravceZasilek::DPD) vrstva = VrstvaDPD(tr, v.vrstvaDPD);
    if (d == DopravceZasilek::Geis) vrstva = VrstvaGeis(tr, v.vrstvaGeis);
    const NastaveniPosty posta = d == DopravceZasilek::Posta ? NactiNastaveniPosty(tr) : NastaveniPosty{};
    if (d == DopravceZasilek::Posta) vrstva = posta.vrstva;
    if (pouzitaVrstva) *pouzitaVrstva = vrstva;
    QStringList radky = HlavickaZasilek(d, vrstva);
    // One stamp serves the whole batch, so its invoices can be recognised together. It must begin
    // with the mark, since the search for unsent invoices looks for it.
    const QString znacka = (c.znacka + QLatin1Char(' ') + ted.toString(c.formatCasu)).left(20);
    for (const int64_t cislo : std::as_const(faktury)) {
        hlava.ParamByName(QStringLiteral("Faktura")).setInt64(cislo);
        hlava.ExecQuery();
        if (hlava.Eof()) throw TOdmitnutiUkonu(QStringLiteral("Faktura %1 nebyla nalezena !").arg(cislo));
        FakturaZasilky f;
        nactiFakturu(hlava, f);
        hlava.Close();
        adresar.ParamByName(QStringLiteral("Nazev")).setString(f.nazev);
        adresar.ExecQuery();
        // A partner missing from the address book leaves both values empty, and the e-mail chain
        // goes on to the order.
        if (!adresar.Eof()) f.emailAdresare = adresar.field(0).AsString(), f.telefonAdresare = adresar.field(1).AsString();
        adresar.Close();
        nactiDodaci(dodaci, f);
        QString chyba;
        // Stays 0 for carriers that report no count; the history line then falls back to the
        // invoice's own. DPD sets it in its row builder, WEDO is put at 1.
        int baliku = 0;
        QString r;
        switch (d) {
        case DopravceZasilek::PPL: r = RadekPPL(f, v, chyba); break;
        case DopravceZasilek::Zasilkovna: r = RadekZasilkovny(f); break;
        case DopravceZasilek::DPD: r = RadekDPD(f, v, vrstva, baliku, chyba); break;
        case DopravceZasilek::DHL: r = RadekDHL(f, v.odesilatel, chyba); break;
        case DopravceZasilek::Geis: r = RadekGeis(f, vrstva, ted.date(), chyba); break;
        case DopravceZasilek::Posta: r = RadekPosty(f, vrstva, posta.sluzby, ted.date()); break;
        case DopravceZasilek::WEDO: r = RadekWEDO(f, chyba), baliku = 1; break;
        }
        // Tested before the row is added and the invoice stamped, so a refused invoice gets
        // neither a mark nor a history line.
        if (!chyba.isEmpty()) throw TOdmitnutiUkonu(chyba);
        radky << r;
        razitko.ParamByName(QStringLiteral("DruhDod")).setString(znacka);
        razitko.ParamByName(QStringLiteral("Faktura")).setInt64(cislo);
        razitko.ExecQuery();
        historie.ParamByName(QStringLiteral("Faktura")).setInt64(cislo);
        // the count the invoice carried before its stamp replaced it; DPD's the parcels it wrote
        bool cislo1 = false;
        // Read from the record in memory, because the row in the database already bears the stamp.
        // "3" counts as three parcels, a text or an empty value as one.
        const int pocet = f.druhDod.trimmed().toInt(&cislo1);
        historie.ParamByName(QStringLiteral("Text"))
            .setString(d == DopravceZasilek::Posta ? QStringLiteral("Export dat pro přepravu Českou poštou")
                                                   : kHistorie.arg(c.slovo).arg(baliku > 0 ? baliku : (cislo1 && pocet > 0 ? pocet : 1)));
        historie.ParamByName(QStringLiteral("CU")).setInteger(cu);
        historie.ExecQuery();
    }
    // The last line is closed with a line break as well.
    const QString text = radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // The byte order mark is written as raw bytes before the UTF-8 text; the other carriers get
    // windows-1250.
    return c.utf8 ? QByteArray("\xEF\xBB\xBF") + text.toUtf8() : codepage::encode(text, "windows-1250");
}

// Writes the content beside the target under the name plus ".tmp" and returns that name for
// DokonciSoubor. The target itself is not touched here, so an older export survives a failed
// write.
QString UlozDocasnySoubor(const QString& soubor, const QByteArray& obsah)
{
    const QString docasny = soubor + QStringLiteral(".tmp");
    QSaveFile f(docasny);
    // QSaveFile puts the file in place only on commit(), so a short write or a full disk leaves no
    // half-written ".tmp" behind; any of the three failures becomes a refusal naming the target.
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit())
        throw TOdmitnutiUkonu(QStringLiteral("Soubor %1 nelze zapsat !").arg(soubor));
    return docasny;
}

// Gives the temporary file its final name. On false the content still lies under `docasny`.
bool DokonciSoubor(const QString& docasny, const QString& soubor)
{
    // QFile::rename does not overwrite, so an existing target has to go first; if it cannot be
    // removed, for instance because another program holds it open, nothing is changed.
    if (QFile::exists(soubor) && !QFile::remove(soubor)) return false;
    return QFile::rename(docasny, soubor);
}

} // namespace fv
