/*
 * Turns payment orders into the import file of one bank program: the bytes, a file name and a
 * count of payments. Zapis picks a writer by format code; the writer collects its lines in a Text
 * and encodes them at the end. Small helpers shared by the writers do the padding, the rounding to
 * haléře, the account checks and the quoting. A value they refuse throws ChybaDat before a Soubor
 * is returned, so the caller gets a whole file or none. The counter radPrik belongs to the caller:
 * ABO raises it once a file, BEST, Gemini and BPH once a payment, the others leave it alone.
 */
#include "accounting/prikazy/souborybanky.h"
#include <QDir>
#include "platform/codepage.h"
#include "platform/format.h"
#include "shared/text/rounding.h"
#include "shared/text/texts.h"

namespace souborybanky {

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

QString mezery(int n) { return QString(n, QLatin1Char(' ')); }
// Cut to n and padded with blanks on the right to n.
QString doplnVpravo(const QString& s, int n) { return s.left(n).leftJustified(n, QLatin1Char(' ')); }
// Pads with zeros on the left and does not cut, so nuly(42, 6) gives "000042" while a longer
// number keeps all its digits.
QString nuly(int64_t v, int n) { return QString::number(v).rightJustified(n, QLatin1Char('0')); }

// The date helpers give an empty text for a null date, because QDate::toString does so for an
// invalid date.
QString ddmmyy(const QDate& d) { return d.toString(QStringLiteral("ddMMyy")); }
QString yymmdd(const QDate& d) { return d.toString(QStringLiteral("yyMMdd")); }
QString yyyymmdd(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }
QString ddmm(const QDate& d) { return d.toString(QStringLiteral("ddMM")); }

QString klic(const Prikaz& p) { return QString::number(p.kod) + QLatin1Char('/') + QString::number(p.cislo); }
QString kde(const Prikaz& p, const Radek& r)
{
    return u8("Příkaz ") + klic(p) + u8(", řádek ") + QString::number(r.radek) + u8(": ");
}

// A symbol as a number (0 when it is none), zero-padded to the width.
QString symbol(const QString& s, int sirka)
{
    // Blanks around the digits are ignored: " 308 " at width 4 gives "0308", while "12a" and an
    // empty text give "0000". The field is therefore filled even when the order has no symbol.
    bool ok = false;
    const qlonglong v = s.trimmed().toLongLong(&ok);
    return nuly(ok ? v : 0, sirka);
}
// A bank code as a number of four digits.
QString kodBanky(const QString& s) { return symbol(s, 4); }

int64_t halere(Currency c) { return Zaokrouhli(0, c * 100).raw() / Currency::Scale; }
// The decimal point is fixed to a dot whatever the locale, which also keeps the amount apart from
// the comma that separates the CITFIN fields.
QString dveDesetiny(Currency c) { return Zaokrouhli(-2, c).toString(2, QLatin1Char('.')); }

// A whole number of haléř for a field of `sirka`, refused when wider.
QString castkaPole(const QString& kdo, int64_t h, int sirka, bool zarovnatNulami)
{
    // The flag zarovnatNulami decides two things: with it the amount is filled with zeros and a
    // negative one is refused; without it the digits come back unpadded and a minus sign is let
    // through, counting towards the width.
    QString t = QString::number(h);
    // Zeros put before a minus sign would give a text like "00000000-500", which is no number. For
    // the message the haléře go back to a Currency: 1234 * 100 is the raw value of 12.34.
    if (zarovnatNulami && h < 0)
        throw ChybaDat(kdo + u8("částka ") + format::formatCurrency(QStringLiteral("#,##0.00"), Currency::fromRaw(h * 100))
                       + u8(" je záporná, soubor pro banku ji nepřipouští !"));
    if (t.size() > sirka)
        throw ChybaDat(kdo + u8("částka ") + format::formatCurrency(QStringLiteral("#,##0.00"), Currency::fromRaw(h * 100))
                       + u8(" se do souboru pro banku nevejde !"));
    return zarovnatNulami ? t.rightJustified(sirka, QLatin1Char('0')) : t;
}

// A Czech account split into its prefix (6 digits) and number (10 digits).
struct Cislo {
    // Both parts are kept at full width with their leading zeros, as the fixed layouts need them.
    // The two methods below serve the layouts that want the short form; there a prefix of zeros
    // alone becomes empty.
    QString predcisli, cislo;
    QString predBezNul() const { return OrizniZleva(QLatin1Char('0'), predcisli); }
    QString cisBezNul() const { return OrizniZleva(QLatin1Char('0'), cislo); }
};
Cislo rozdel(const QString& ucet)
{
    // The cut relies on the normalised form: six digits of prefix, one separating character at
    // index 6, ten digits of number. For "000019-2000145399" it gives "000019" and "2000145399".
    // The callers check the text first, since nothing is checked here.
    const QString n = UpravCisloUctu(ucet);
    return {n.left(6), n.mid(7, 10)};
}
// The recipient's account, refused when it is no Czech account number:
// letters, a prefix of more than six digits, a number of more than ten.
Cislo uctuPrijemce(const QString& kdo, const QString& ucet)
{
    // Blanks are dropped before the check, so an account typed in groups passes. The original text
    // is kept for the message, so that the user sees what was entered.
    QString s = ucet;
    s.remove(QLatin1Char(' '));
    const QStringList casti = s.split(QLatin1Char('-'));
    bool dobre = !s.isEmpty() && casti.size() <= 2;
    // QChar::isDigit also accepts digits of other scripts; the limit of 128 leaves only 0 to 9,
    // which the later encoding can carry.
    for (const QString& c : casti)
        for (QChar z : c) dobre = dobre && z.isDigit() && z.unicode() < 128;
    // With a hyphen the number after it must not be empty. "19-2000145399" has parts of 2 and 10
    // digits and passes; "1234567-1" fails on its seven-digit prefix.
    if (dobre && casti.size() == 2) dobre = casti[0].size() <= 6 && !casti[1].isEmpty() && casti[1].size() <= 10;
    if (dobre && casti.size() == 1) dobre = casti[0].size() <= 10;
    if (!dobre) throw ChybaDat(kdo + u8("číslo účtu příjemce \"") + ucet + u8("\" není platné číslo účtu !"));
    return rozdel(s);
}
Cislo vlastniUcet(const Ucet& u)
{
    // The same check as for a recipient, with its error replaced: the fault lies in the account's
    // setting and not in an order line, so the message names the account's code. The text of the
    // caught exception is dropped, which is why the first argument can be empty.
    try {
        return uctuPrijemce(QString(), u.cisloUctu);
    } catch (const ChybaDat&) {
        throw ChybaDat(u8("Číslo účtu \"") + u.cisloUctu + u8("\" účtu ") + QString::number(u.kod)
                       + u8(" není platné číslo účtu !"));
    }
}

// A value between quotes; a quote inside it would end the field early.
QString vUvozovkach(const QString& kdo, const QString& s)
{
    if (s.contains(QLatin1Char('"')))
        throw ChybaDat(kdo + u8("text \"") + s + u8("\" obsahuje uvozovky, které soubor pro banku nepřipouští !"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// The lines of a file, held as Unicode until the end. Both target code pages use one byte a
// character, so widths counted in characters by the writers are widths in bytes as well. CR LF
// follows the last line too.
struct Text {
    QStringList radky;
    QByteArray obsah(bool cp852) const
    {
        QByteArray b;
        for (const QString& r : radky) {
            b += cp852 ? PrevedDo852(r) : codepage::encode(r, codepage::CP1250);
            b += "\r\n";
        }
        return b;
    }
};

// Points into the caller's vector, so it is valid only while that vector is unchanged. Null stands
// for an empty list, and the writers that name the file by the last order test for it.
const Prikaz* posledni(const std::vector<Prikaz>& p) { return p.empty() ? nullptr : &p.back(); }
QString slozkaSJmenem(const Ucet& u, const QString& jmeno)
{
    return Slozka(u.adresO) + QLatin1Char('/') + jmeno;
}

// ------------------------------------------------------------------ ABO
Soubor abo(const Ucet& u, const Firma& f, const std::vector<Prikaz>& prikazy, int& radPrik)
{
    // The own account is checked before the first line is built, so a wrong setting is reported
    // ahead of any faulty order line.
    const Cislo vlastni = vlastniUcet(u);
    Text t;
    // The header carries the issue date of the first order, while the file name below uses the
    // last one. The test keeps front() from being called on an empty vector.
    const QDate prvni = prikazy.empty() ? QDate() : prikazy.front().datVyst;
    t.radky << QStringLiteral("UHL1") + ddmmyy(prvni) + doplnVpravo(f.nazev, 20) + vlastni.cislo
                   + QStringLiteral("000000000000000000");
    t.radky << QStringLiteral("1 1501 000001 ") + kodBanky(u.smer);
    int n = 0;
    for (const Prikaz& p : prikazy) {
        // The order's total is taken from p.celkem and is not added up from the lines here. The
        // messages about it name the order without a line.
        t.radky << QStringLiteral("2 ") + vlastni.predcisli + QLatin1Char('-') + vlastni.cislo + QLatin1Char(' ')
                       + castkaPole(u8("Příkaz ") + klic(p) + u8(": "), halere(p.celkem), 12, true) + QLatin1Char(' ')
                       + ddmmyy(p.datSplat);
        for (const Radek& r : p.radky) {
            const QString k = kde(p, r);
            const Cislo c = uctuPrijemce(k, r.cisloUctu);
            QString ucet = c.predBezNul() + QLatin1Char('-') + c.cisBezNul();
            // An account without a prefix would otherwise start with the hyphen: "-2000145399"
            // becomes "2000145399", while "19-2000145399" stays as it is.
            if (ucet.startsWith(QLatin1Char('-'))) ucet.remove(0, 1);
            t.radky << ucet + QLatin1Char(' ') + castkaPole(k, halere(r.castka), 12, true) + QLatin1Char(' ')
                           + symbol(r.varSym, 10) + QLatin1Char(' ') + kodBanky(r.smer) + symbol(r.kSym, 4)
                           + QLatin1Char(' ') + symbol(r.specSym, 10);
            ++n;
        }
        // Closes the group of one order; the "5 +" after the loop closes the whole file.
        t.radky << QStringLiteral("3 +");
    }
    t.radky << QStringLiteral("5 +");
    Soubor s{t.obsah(false), n, {}};
    // Day and month, the stem, the counter and the extension: 5 March, stem "ABC", counter 1 and
    // extension "TXT" give "0503ABC1.TXT". Without orders the name stays empty.
    if (const Prikaz* p = posledni(prikazy))
        s.jmeno = slozkaSJmenem(u, ddmm(p->datVyst) + u.jmensO.trimmed() + QString::number(radPrik) + QLatin1Char('.')
                                       + u.pripsO.trimmed());
    // Raised only after the name has used it, so the next file made with this counter gets another
    // name on the same day.
    ++radPrik;
    return s;
}

// ------------------------------------------------------------------ MultiCash
Soubor multiCash(const Ucet& u, const Firma& f, const std::vector<Prikaz>& prikazy, const QDate& dnes)
{
    // Each payment becomes a block of tagged lines of free length, so accounts go in without
    // leading zeros and most values without padding.
    const Cislo vlastni = vlastniUcet(u);
    Text t;
    int n = 0;
    int64_t soucet = 0;
    for (const Prikaz& p : prikazy)
        for (const Radek& r : p.radky) {
            const QString k = kde(p, r);
            const Cislo c = uctuPrijemce(k, r.cisloUctu);
            const int64_t h = halere(r.castka);
            // Called only for its width check, with the result thrown away: the KC line below
            // takes the amount unpadded.
            castkaPole(k, h, 15, false);
            t.radky << QStringLiteral("HD:11 ") + yymmdd(p.datSplat) + QLatin1Char(' ') + u.smer + QLatin1Char(' ')
                           + OrizniZleva(QLatin1Char('0'), QString::number(p.cislo)) + QLatin1Char(' ') + r.smer;
            t.radky << QStringLiteral("KC:") + QString::number(h) + QStringLiteral(" 000000 CZK");
            t.radky << QStringLiteral("UD:") + vlastni.predBezNul() + QLatin1Char(' ') + vlastni.cisBezNul()
                           + QLatin1Char(' ') + u.nazKlienta;
            t.radky << QStringLiteral("DI:") + f.nazev.toUpper();
            t.radky << QStringLiteral("   ") + f.ulice.toUpper();
            t.radky << QStringLiteral("   ") + (f.psc + QLatin1Char(' ') + f.misto).toUpper();
            t.radky << QStringLiteral("UK:") + c.predBezNul() + QLatin1Char(' ') + c.cisBezNul();
            t.radky << QStringLiteral("AK:") + (r.specSym.isEmpty() ? QStringLiteral("0") : r.specSym);
            // The recipient's name falls back from the paid invoice to the text of the line and
            // then to a fixed name, so the KI line is not left empty.
            QString prijemce = r.nazev.toUpper();
            if (prijemce.isEmpty()) prijemce = r.text.toUpper();
            if (prijemce.isEmpty()) prijemce = QStringLiteral("NEZNAMY PRIJEMCE");
            t.radky << QStringLiteral("KI:") + prijemce;
            t.radky << QStringLiteral("EC:") + r.kSym;
            // One variable symbol fills both the ZD and the ZK line, with "0" standing for a
            // missing one.
            const QString vs = r.varSym.isEmpty() ? QStringLiteral("0") : r.varSym;
            t.radky << QStringLiteral("ZD:") + vs;
            t.radky << QStringLiteral("ZK:") + vs;
            // The only line of the block that may be absent; the others are written even when
            // their value is empty.
            if (!r.text.isEmpty()) t.radky << QStringLiteral("AV:") + r.text.toUpper();
            soucet += h;
            ++n;
        }
    // The check line must agree with the blocks above it, so the count and the sum grow in the
    // same loop pass that writes the block.
    t.radky << QStringLiteral("S1:") + nuly(n, 9) + QLatin1Char(' ') + QString::number(soucet);
    // Character 26 is the old DOS end-of-file mark; the CR LF that Text adds comes after it.
    t.radky << QStringLiteral("S3:000000000 000") + QChar(26);
    // The name uses the day of writing and not a date of an order, so it exists for an empty list
    // as well.
    return {t.obsah(false), n,
            slozkaSJmenem(u, u.jmensO.trimmed() + ddmm(dnes) + QLatin1Char('.') + u.pripsO.trimmed())};
}

// ------------------------------------------------------------------ BEST
Soubor best(const Ucet& u, const Firma& f, const std::vector<Prikaz>& prikazy, const QDate& dnes, int& radPrik)
{
    const Cislo vlastni = vlastniUcet(u);
    Text t;
    // Header, payment and trailer share one length of 351 characters, here 11 + 6 + 30 + 10 + 20 +
    // 274. A change to one field has to be made up in the blanks of the same record.
    t.radky << QStringLiteral("HI000000000") + yymmdd(dnes) + doplnVpravo(f.nazev, 30) + vlastni.cislo
                   + doplnVpravo(f.uzivatel, 20) + mezery(274);
    int n = 0;
    int64_t soucet = 0;
    for (const Prikaz& p : prikazy)
        for (const Radek& r : p.radky) {
            const QString k = kde(p, r);
            const Cislo c = uctuPrijemce(k, r.cisloUctu);
            const int64_t h = halere(r.castka);
            // The record number joins the firm and the counter: firm 7 with counter 1 gives 7 *
            // 1000 + 100 + 1 = 7101, written "07101". The variable and specific symbols go in
            // twice, once after the own account and once after the recipient's.
            t.radky << QStringLiteral("01") + nuly(int64_t(f.cisloFirmy) * 1000 + 100 + radPrik, 5)
                           + yyyymmdd(p.datVyst) + yyyymmdd(p.datSplat) + QStringLiteral("CZK")
                           + castkaPole(k, h, 15, true) + QStringLiteral("00000") + symbol(r.kSym, 10)
                           + doplnVpravo(r.text, 40) + mezery(100) + QStringLiteral("0000100") + vlastni.predcisli
                           + vlastni.cislo + symbol(r.varSym, 10) + symbol(r.specSym, 10) + mezery(30)
                           + QStringLiteral("000") + kodBanky(r.smer) + c.predcisli + c.cislo + symbol(r.varSym, 10)
                           + symbol(r.specSym, 10) + mezery(39);
            // Must grow with each payment, because the record number above is built from it; the
            // value left at the end is where the caller's next file goes on.
            ++radPrik;
            soucet += h;
            ++n;
        }
    // The sum has 18 digits against 15 for a single amount, and it passes the same check. Here the
    // firm's name is aligned to the right, unlike in the header.
    t.radky << QStringLiteral("TI000000000") + yymmdd(dnes) + nuly(n, 6)
                   + castkaPole(u8("Součet příkazů: "), soucet, 18, true) + mezery(17)
                   + f.nazev.left(30).rightJustified(30, QLatin1Char(' ')) + mezery(130) + QStringLiteral("00000")
                   + mezery(128);
    // The account's setting is itself the whole file name here, without a stem, date or extension
    // added.
    return {t.obsah(false), n, Slozka(u.adresO)};
}

// ------------------------------------------------------------------ Gemini
// The recipient's name and address: of the paid received invoice only.
QStringList adresaPrijemce(const Radek& r)
{
    const bool faktura = r.kniha.trimmed() == QLatin1String("Z");
    QStringList a;
    // A payment that is not of book "Z" still gets four blank fields of 35 characters, so the
    // columns behind them do not move.
    for (const QString& s : {r.nazev1, r.ulice, r.misto, r.psc}) a << (faktura ? doplnVpravo(s, 35) : mezery(35));
    return a;
}

Soubor geminiUC(const Ucet& u, const std::vector<Prikaz>& prikazy, int& radPrik)
{
    // This layout carries nothing of the paying account, so the own account number is neither read
    // nor checked.
    Text t;
    int n = 0;
    for (const Prikaz& p : prikazy)
        for (const Radek& r : p.radky) {
            const QString k = kde(p, r);
            const Cislo c = uctuPrijemce(k, r.cisloUctu);
            const QString castka = dveDesetiny(r.castka);
            // Used only to throw: no number fits a width of 0, so the call ends in the message
            // about an amount too wide. The test itself counts the decimal point and two decimals,
            // so twelve digits before the point still fit into 15.
            if (castka.size() > 15) castkaPole(k, halere(r.castka), 0, false);
            const QString text = doplnVpravo(r.text, 35);
            // A filler column of 35 characters with its separating blank, written three times at
            // the end of the record.
            const QString x = QStringLiteral("x") + mezery(34) + QLatin1Char(' ');
            // Six digits, a hyphen and ten digits fill the 17 characters of the account exactly.
            // The payment text follows later twice, first cut to 16 characters and then in full
            // width.
            t.radky << adresaPrijemce(r).join(QLatin1Char(' ')) + QLatin1Char(' ')
                           + (c.predcisli + QLatin1Char('-') + c.cislo).rightJustified(17, QLatin1Char(' '))
                           + QLatin1Char(' ') + kodBanky(r.smer) + QLatin1Char(' ') + castka.leftJustified(15, QLatin1Char(' '))
                           + QLatin1Char(' ') + symbol(r.kSym, 4) + QLatin1Char(' ') + symbol(r.varSym, 10)
                           + QLatin1Char(' ') + symbol(r.specSym, 10) + QLatin1Char(' ') + yyyymmdd(p.datSplat)
                           + QLatin1Char(' ') + text.left(16) + QLatin1Char(' ') + text + QLatin1Char(' ') + x + x + x;
            ++radPrik;
            ++n;
        }
    return {t.obsah(false), n, Slozka(u.adresO)};
}

Soubor geminiRB(const Ucet& u, const Firma& f, const std::vector<Prikaz>& prikazy, int& radPrik)
{
    const Cislo vlastni = vlastniUcet(u);
    Text t;
    int n = 0;
    for (const Prikaz& p : prikazy) {
        // Numbers the payments inside one order and starts again at 1 for the next order, while n
        // counts through the whole file.
        int vPrikazu = 0;
        for (const Radek& r : p.radky) {
            const QString k = kde(p, r);
            const Cislo c = uctuPrijemce(k, r.cisloUctu);
            // The amount is in haléře and filled with blanks on the left, not with zeros: 12.34
            // ends as "1234" behind eleven blanks.
            const QString castka = castkaPole(k, halere(r.castka), 15, false).rightJustified(15, QLatin1Char(' '));
            t.radky << nuly(++vPrikazu, 6) + QStringLiteral("11") + yymmdd(p.datVyst) + QStringLiteral("5500")
                           + mezery(3) + kodBanky(r.smer) + mezery(3) + castka + yymmdd(p.datSplat)
                           + symbol(r.kSym, 10) + symbol(r.varSym, 10) + symbol(r.specSym, 10) + vlastni.predcisli
                           + vlastni.cislo + c.predcisli + c.cislo + doplnVpravo(r.text, 35) + mezery(105)
                           + doplnVpravo(f.nazev, 20) + mezery(20) + symbol(r.varSym, 10)
                           + QStringLiteral("0000000000") + adresaPrijemce(r).join(QString()) + mezery(140);
            ++radPrik;
            ++n;
        }
    }
    return {t.obsah(false), n, Slozka(u.adresO)};
}

// ------------------------------------------------------------------ DÚZ
QString poplatky(const QString& zuctPopl, const char* jeden, const char* dva, const char* jinak)
{
    // Turns the stored fee code into the word of the layout. An empty text, a text that is no
    // number and any number but 1 and 2 take the last choice, so a DÚZ field holds SHA by default.
    bool ok = false;
    const int v = zuctPopl.trimmed().toInt(&ok);
    if (ok && v == 1) return u8(jeden);
    if (ok && v == 2) return u8(dva);
    return u8(jinak);
}

Soubor duz(const Ucet& u, const std::vector<Prikaz>& prikazy)
{
    const Cislo vlastni = vlastniUcet(u);
    // The zeros are stripped after joining, so those between prefix and number stay: "000019" with
    // "0000012345" gives "190000012345". Without a prefix the same number is just "12345".
    const QString ucet = OrizniZleva(QLatin1Char('0'), vlastni.predcisli + vlastni.cislo);
    Text t;
    int n = 0;
    for (const Prikaz& p : prikazy)
        for (const Radek& r : p.radky) {
            QString ucel = r.ucel[0].trimmed();
            if (ucel.isEmpty()) ucel = u8("platba faktury ") + r.varSym;
            // The meaning of a field is its position among 28, so the empty ones must stay in the
            // list. A further bar is added after the last field when the list is joined.
            const QStringList pole{ucet,
                                   dveDesetiny(r.castka),
                                   p.mena,
                                   {},
                                   poplatky(r.zuctPopl, "OUR", "BEN", "SHA"),
                                   r.platTitul,
                                   r.priNazev.left(35).toUpper(),
                                   {},
                                   {},
                                   {},
                                   r.iban,
                                   r.banNazev.left(35).toUpper(),
                                   r.banUlice.left(35).toUpper(),
                                   r.banMisto.left(35).toUpper(),
                                   {},
                                   ucel.left(35),
                                   r.ucel[1].left(35),
                                   r.ucel[2].left(35),
                                   r.ucel[3].left(35),
                                   r.varSym,
                                   {},
                                   {},
                                   p.datSplat.toString(QStringLiteral("ddMMyyyy")),
                                   r.bic.toUpper(),
                                   r.kodZeme,
                                   {},
                                   {},
                                   {}};
            // Accents are removed from the joined line, so that no field can be forgotten. The
            // cuts to 35 characters were made before this step.
            t.radky << OdstranDiakritiku(pole.join(QLatin1Char('|')) + QLatin1Char('|'));
            ++n;
        }
    const Prikaz* p = posledni(prikazy);
    return {t.obsah(false), n,
            p ? slozkaSJmenem(u, u.jmensO.trimmed() + ddmm(p->datVyst) + QStringLiteral(".DUZ")) : QString()};
}

// ------------------------------------------------------------------ CITFIN
QString ucelNeboVS(const Radek& r) { return (r.ucel[0].isEmpty() ? r.varSym : r.ucel[0]).left(44); }

Soubor citfin(const Ucet& u, const std::vector<Prikaz>& prikazy, bool zahranicni)
{
    const Cislo vlastni = vlastniUcet(u);
    Text t;
    int n = 0;
    for (const Prikaz& p : prikazy)
        for (const Radek& r : p.radky) {
            const QString k = kde(p, r);
            // Quotes a value under this line's message prefix, so a quote inside a text is refused
            // with the order and line named. Values are cut before they are quoted, otherwise the
            // closing quote could be lost.
            const auto q = [&k](const QString& s) { return vUvozovkach(k, s); };
            QStringList pole{vlastni.predBezNul(), vlastni.cisBezNul(), q(p.mena)};
            if (!zahranicni) {
                // Checked in the domestic branch only, as a foreign payment is addressed by its
                // IBAN and bank code.
                const Cislo c = uctuPrijemce(k, r.cisloUctu);
                pole << QStringLiteral("0") << c.predBezNul() << c.cisBezNul() << r.smer << dveDesetiny(r.castka)
                     << p.datSplat.toString(QStringLiteral("dd.MM.yyyy")) << q(r.varSym) << q(r.kSym) << q(r.specSym)
                     << q(r.text.left(44)) << q(ucelNeboVS(r)) << q(r.ucel[1].left(44)) << q(r.ucel[2].left(44));
            } else {
                // The fee codes differ from DÚZ: a stored 1 stays "1", 2 becomes "0" and anything
                // else becomes "2".
                pole << dveDesetiny(r.castka) << p.datSplat.toString(QStringLiteral("dd.MM.yyyy"))
                     << QStringLiteral("0") << poplatky(r.zuctPopl, "1", "0", "2") << q(r.kodZeme) << q(r.iban)
                     << q(r.priNazev.left(44).toUpper()) << q({}) << q({}) << q({}) << q(r.bic.toUpper())
                     << q(r.banNazev.left(44).toUpper()) << q(r.banUlice.left(44).toUpper())
                     << q(r.banMisto.left(44).toUpper()) << q(r.kodZeme) << q(ucelNeboVS(r)) << q(r.ucel[1].left(44))
                     << q(r.ucel[2].left(44)) << q(r.ucel[3].left(44));
            }
            t.radky << OdstranDiakritiku(pole.join(QLatin1Char(',')));
            ++n;
        }
    const Prikaz* p = posledni(prikazy);
    return {t.obsah(false), n,
            p ? slozkaSJmenem(u, u.jmensO.trimmed() + ddmm(p->datVyst) + QStringLiteral(".CSV")) : QString()};
}

// ------------------------------------------------------------------ BPH
QString bezMezer(QString s) { return s.remove(QLatin1Char(' ')); }

Soubor bph(const Ucet& u, const Firma& f, const std::vector<Prikaz>& prikazy, const QDate& dnes, int& radPrik)
{
    // The account is used as one run of characters without blanks; it does not pass through the
    // Czech split into prefix and number.
    const QString vlastni = bezMezer(u.cisloUctu);
    const QString p35 = (f.psc + QLatin1Char(' ') + f.misto).left(35);
    Text t;
    int n = 0;
    for (const Prikaz& p : prikazy)
        for (const Radek& r : p.radky) {
            const QString k = kde(p, r);
            const auto q = [&k](const QString& s) { return vUvozovkach(k, s); };
            const QString ucet = bezMezer(r.cisloUctu);
            // Four parts go into one quoted field with bars between them. The three bars alone
            // stand for four empty parts when no received invoice is paid.
            const QString prijemce = r.kniha.trimmed() == QLatin1String("Z")
                                         ? QStringList{r.nazev1.left(35), r.nazev2.left(35), r.ulice.left(35),
                                                       (r.psc + QLatin1Char(' ') + r.misto).left(35)}
                                               .join(QLatin1Char('|'))
                                         : QStringLiteral("|||");
            // The purpose falls back to the text of the line and then to a fixed word, so the
            // first part of the purpose field is not empty.
            QString ucel = r.ucel[0];
            if (ucel.isEmpty()) ucel = r.text;
            if (ucel.isEmpty()) ucel = QStringLiteral("Platba");
            // The bank is read out of the account numbers by position: mid(2, 8) skips the two
            // leading check digits and takes the next eight, so "1234567890..." gives "34567890".
            const QStringList pole{
                QStringLiteral("110"),
                yyyymmdd(p.datSplat),
                castkaPole(k, halere(r.castka), 18, false),
                vlastni.mid(2, 8),
                QStringLiteral("0"),
                q(vlastni),
                q(ucet),
                q(QStringList{f.nazev.left(35), f.jmeno.left(35), f.ulice.left(35), p35}.join(QLatin1Char('|'))),
                q(prijemce),
                QStringLiteral("0"),
                ucet.mid(2, 8),
                q(QStringList{ucel.left(35), r.ucel[1].left(35), r.ucel[2].left(35), r.ucel[3].left(35)}.join(
                    QLatin1Char('|'))),
                q({}),
                q({}),
                q(QStringLiteral("51")),
                q(r.varSym + QLatin1Char('|') + r.specSym + QLatin1Char('|') + r.text.left(35))};
            t.radky << pole.join(QLatin1Char(','));
            // The counter moves on although the record does not carry it; only the caller sees the
            // change.
            ++radPrik;
            ++n;
        }
    return {t.obsah(true), n,
            QString(u.adresO).replace(QLatin1Char('\\'), QLatin1Char('/')) + QLatin1Char('/') + u.jmensO + ddmm(dnes)
                + QLatin1Char('.') + u.pripsO};
}

} // namespace

bool ZnamyFormat(int format)
{
    // Must list the same codes as the switch in Zapis. A code missing there would pass this test
    // and then give an empty file.
    switch (format) {
    case 1: case 2: case 15: case 18: case 21: case 22: case 25: case 26: case 27: case 31: return true;
    default: return false;
    }
}

int CisloFormatu(const QString& text)
{
    // The 0 for a text that is no number is safe to pass on, since ZnamyFormat answers false to
    // it.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString Slozka(const QString& adresO)
{
    // The backslashes are turned first so that one test finds both kinds of trailing separator:
    // "C:\BANKA\" becomes "C:/BANKA". A lone "/" is kept, as cutting it would lose the root
    // folder.
    QString s = adresO;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (s.size() > 1 && s.endsWith(QLatin1Char('/'))) s.chop(1);
    return s.trimmed();
}

Soubor Zapis(int format, const Ucet& u, const Firma& f, const std::vector<Prikaz>& prikazy, const QDate& dnes,
             int& radPrik)
{
    // An unknown code gives a Soubor with no bytes, no name and zero payments, and no exception,
    // so callers ask ZnamyFormat first. Codes 26 and 27 share one writer for domestic and foreign
    // orders.
    switch (format) {
    case 1: case 2: return abo(u, f, prikazy, radPrik);
    case 15: return multiCash(u, f, prikazy, dnes);
    case 18: return best(u, f, prikazy, dnes, radPrik);
    case 21: return geminiUC(u, prikazy, radPrik);
    case 22: return geminiRB(u, f, prikazy, radPrik);
    case 25: return duz(u, prikazy);
    case 26: return citfin(u, prikazy, false);
    case 27: return citfin(u, prikazy, true);
    case 31: return bph(u, f, prikazy, dnes, radPrik);
    default: return {};
    }
}

} // namespace souborybanky
