/*
 * Takes suppliers' invoices from a fixed-width EDI text file into the book of received invoices.
 * NactiSouborEDI turns the file into lines, PrectiEDI turns the lines into FakturaEDI records, and
 * ZapisFakturyEDI passes each record through the buffers u221 and u222 to ZapisFakturu. Faults of
 * the file come back as a false or empty result with the text in chyba, while refusals of the
 * write are thrown. A throw can come after earlier invoices of the batch were written, so the
 * caller must roll back for the message that none was written to be true.
 */
#include "accounting/fakturyp/edifp.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include "accounting/fakturyp/sluzbafp.h"
#include "accounting/fakturyp/zapisfp.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/pravidladph.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/text/dates.h"

namespace fp {

namespace {

// Amounts of a file from ten billion on are no invoice's (ten-thousandths).
constexpr int64_t kMezCastkyEDI = int64_t(10000000000LL) * 10000;

// One record of a file: its fields by 1-based position and width.
struct Zaznam {
    // The line, the file name and the message are references, so a record must not outlive the
    // loop turn that made it. Through the last of them the const methods can still set the
    // message.
    const QString& radek;
    int cislo;          // the line in the file
    const QString& soubor;
    QString& chyba;

    // Positions count from 1 as in the record's layout: position 25 with width 6 takes the
    // characters at indexes 24 to 29. Beyond the end of the line the result is shorter or empty
    // and no error, which is why PrectiEDI calls dosahuje first.
    QString surove(int pozice, int sirka) const { return radek.mid(pozice - 1, sirka); }
    QString text(int pozice, int sirka) const { return surove(pozice, sirka).trimmed(); }
    QString mistoChyby() const
    {
        return QStringLiteral("soubor ") + soubor + QStringLiteral(", řádek ") + QString::number(cislo);
    }
    // The record reaches the field that starts at `pozice`.
    bool dosahuje(int pozice) const
    {
        // Only the first character of the field has to be there, so a line that lost its trailing
        // blanks still passes. Callers give the start of the last field they need, which covers
        // the fields before it.
        if (radek.size() >= pozice) return true;
        chyba = QStringLiteral("Zkrácený záznam ") + radek.left(3) + QStringLiteral(" (") + mistoChyby() + QStringLiteral(") !");
        return false;
    }
    // A blank field is a zero amount and no error. The decimal point becomes a comma before
    // parsing, so "1234.50" and "1234,50" read the same. On failure c keeps its old value and
    // chyba names the line.
    bool castka(int pozice, int sirka, Currency& c) const
    {
        QString t = text(pozice, sirka);
        t.replace(QLatin1Char('.'), QLatin1Char(','));
        if (t.isEmpty()) {
            c = Currency();
            return true;
        }
        const std::optional<Currency> x = Currency::parse(t);
        if (!x || x->raw() >= kMezCastkyEDI || x->raw() <= -kMezCastkyEDI) {
            chyba = QStringLiteral("Chybná částka \"") + t + QStringLiteral("\" (") + mistoChyby() + QStringLiteral(") !");
            return false;
        }
        c = *x;
        return true;
    }
    // A VAT rate: a number from 0 to 100.
    bool sazba(int pozice, int sirka, Currency& c) const
    {
        // A blank rate passes as 0, since castka reads it so. Both ends of the range are allowed.
        if (!castka(pozice, sirka, c)) return false;
        if (c < Currency() || c > Currency::fromInt(100)) {
            chyba = QStringLiteral("Chybná sazba DPH \"") + text(pozice, sirka) + QStringLiteral("\" (") + mistoChyby()
                    + QStringLiteral(") !");
            return false;
        }
        return true;
    }
    bool datum(int pozice, QDate& d) const
    {
        // Unlike an amount, a date may not be blank: an empty field fails like a day that does not
        // exist.
        const QString t = text(pozice, 8);
        d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
        if (d.isValid()) return true;
        chyba = QStringLiteral("Chybné datum \"") + t + QStringLiteral("\" (") + mistoChyby() + QStringLiteral(") !");
        return false;
    }
};

int64_t cislo64(const QString& t)
{
    // Anything that is not a whole number gives 0, a blank included, and leading zeros are lost:
    // "0012345" becomes 12345 and "12A" becomes 0.
    bool ok = false;
    const qlonglong n = t.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// The rate of `mena` on `datum`: the last one the rate list holds on or before it.
std::optional<Currency> kurzMeny(db::Transaction& t, const QString& mena, const QDate& datum)
{
    db::Query q(t, QStringLiteral("select first 1 KURZ from HS04 where KOD = :MENA and DATUM <= :DATUM order by DATUM desc"));
    q.ParamByName(QStringLiteral("MENA")).setString(mena);
    q.ParamByName(QStringLiteral("DATUM")).setDate(datum);
    q.ExecQuery();
    std::optional<Currency> k;
    if (!q.Eof() && !q.field(0).isNull()) k = q.field(0).AsCurrency();
    q.Close();
    // A rate of zero or less counts as no rate, so that KurzFakturyEDI refuses the invoice instead
    // of valuing it at nothing. An earlier usable rate is not looked for.
    if (k && *k <= Currency()) k.reset();
    return k;
}

bool jeCZK(const QString& mena)
{
    // A missing currency counts as crowns, as do the two short spellings; these take the rate 1
    // without a look in the rate list.
    const QString m = mena.trimmed().toUpper();
    return m.isEmpty() || m == QLatin1String("CZK") || m == QLatin1String("KČ") || m == QLatin1String("KC");
}

QString penize(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }

} // namespace

// Walks the lines as a small state machine: HDR opens an invoice, HDD and LIN add to it, and SUM
// closes it and moves it to the result. Records of other kinds are passed over. The first
// unreadable field ends the reading with no result, so a caller gets no part of a faulty file.
std::optional<SouborEDI> PrectiEDI(const QStringList& radky, const QString& soubor, QString& chyba)
{
    SouborEDI s;
    FakturaEDI f;
    bool hlava = false;   // an invoice's HDR was read and its SUM not yet
    for (int i = 0; i < radky.size(); ++i) {
        QString r = radky.at(i);
        // Lines are split at the line feed alone, so a file with Windows line ends leaves a
        // carriage return here. It would count towards the length that dosahuje checks.
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
        const QString druh = r.left(3);
        const Zaznam z{r, i + 1, soubor, chyba};
        if (druh == QLatin1String("SYS")) {
            if (!z.dosahuje(25)) return std::nullopt;
            // A section of another message type ends the reading; the invoices closed before it
            // are kept.
            if (z.text(25, 6) != QLatin1String("INVOIC")) break;
        } else if (druh == QLatin1String("HDR")) {
            if (!z.dosahuje(416)) return std::nullopt;
            // Starting from an empty record keeps the address and lines of an earlier invoice out
            // of this one.
            f = FakturaEDI();
            f.soubor = soubor;
            f.radekSouboru = i + 1;
            // The checks stop at the first bad date, so chyba speaks of that one.
            if (!z.datum(25, f.datVyst) || !z.datum(33, f.datDPH) || !z.datum(73, f.datSplat)) return std::nullopt;
            // Only the code 10 gives H; any other code, a blank too, gives P.
            f.formaUhr = z.text(81, 2) == QLatin1String("10") ? QStringLiteral("H") : QStringLiteral("P");
            f.cisloObj = z.text(99, 15);
            f.ico = z.text(324, 10);
            f.dic = z.text(339, 15);
            f.cisloUctu = z.text(371, 17);
            f.smer = z.surove(388, 4).trimmed();
            f.ksym = z.surove(392, 4).trimmed();
            f.varSym = cislo64(z.text(396, 10));
            f.specSym = cislo64(z.text(406, 10));
            f.mena = z.surove(416, 3).trimmed().toUpper();
            hlava = true;
        } else if (druh == QLatin1String("HDD")) {
            if (!z.dosahuje(360)) return std::nullopt;
            f.nazev = z.text(360, 35);
            f.nazev2 = z.text(395, 35);
            f.ulice = z.text(535, 35);
            f.misto = z.text(675, 35);
            // The inner blank goes out, so "110 00" becomes "11000".
            f.psc = z.text(710, 6).remove(QLatin1Char(' '));
        } else if (druh == QLatin1String("LIN")) {
            if (!z.dosahuje(130)) return std::nullopt;
            if (!hlava) continue;   // a line of no invoice
            RadekEDI l;
            l.cislo = z.text(35, 15);
            if (!z.castka(118, 12, l.kcbd) || !z.sazba(130, 5, l.sazba)) return std::nullopt;
            l.popis = z.text(358, 40);
            f.radky.push_back(l);
        } else if (druh == QLatin1String("SUM")) {
            if (!z.dosahuje(329)) return std::nullopt;
            if (!hlava) continue;
            Currency nd;
            if (!z.castka(4, 12, f.kcbd0) || !z.castka(16, 12, f.kcbd1) || !z.castka(28, 12, f.kcbd2)
                || !z.sazba(52, 5, f.sazba1) || !z.sazba(57, 5, f.sazba2) || !z.castka(62, 12, f.kcdph1)
                || !z.castka(74, 12, f.kcdph2) || !z.castka(317, 12, nd) || !z.castka(329, 12, f.celkem))
                return std::nullopt;
            // The file's amount is taken with its sign turned, and SouhlasRadkuEDI adds it to the
            // lines. Lines of 121.40 with 0.40 in this field make a total of 121.00.
            f.kcnd = -nd;
            s.faktury.push_back(f);
            f = FakturaEDI();
            hlava = false;
        }
    }
    // An invoice still open at the end is left out of the result and is no error here. The caller
    // has to look at neuplna; radekNeuplne then gives the line of its HDR.
    s.neuplna = hlava;
    if (hlava) s.radekNeuplne = f.radekSouboru;
    return s;
}

QString TypDPHRadkuEDI(Currency sazba, const ParametryEDI& p)
{
    // With dph2 at 21 and dph1 at 12, a line at 21 gets 310, one at 12 gets 315 and one at 15 gets
    // 009. The match is exact, and dph2 wins if both rates are the same.
    if (sazba == p.dph2) return QStringLiteral("310");
    if (sazba == p.dph1) return QStringLiteral("315");
    return QStringLiteral("009");
}

namespace {

// One invoice of a supplier is written once: from two files, or from a file read again.
void KontrolujDuplicituEDI(TTransakceKnihy& t, const FakturaEDI& f, const QString& popis, const QString& klic,
                           const QSet<QString>& videne)
{
    // The invoices of this call are asked first, and H021 only when they do not know the key. An
    // invoice written a moment ago may be in H021 as well, and this order lets the message say
    // that the files hold it twice.
    bool vKnize = videne.contains(klic);
    if (!vKnize) {
        // The same three values make up the key in ZapisFakturyEDI: supplier, variable symbol and
        // total. The two must change together, or the files and the book would be checked by
        // different rules.
        db::Query d(t.rok, QStringLiteral("select count(*) from H021 where ICO = :ICO and VARSYM = :VARSYM and FAKTCELK = :CELKEM"));
        d.ParamByName(QStringLiteral("ICO")).setString(f.ico);
        d.ParamByName(QStringLiteral("VARSYM")).setInt64(f.varSym);
        d.ParamByName(QStringLiteral("CELKEM")).setCurrency(f.celkem);
        d.ExecQuery();
        vKnize = d.field(0).AsInteger() > 0;
        d.Close();
    }
    if (vKnize && videne.contains(klic))
        throw TOdmitnutiUkonu(popis + QStringLiteral(" (") + f.soubor + QStringLiteral(", řádek ") + QString::number(f.radekSouboru)
                                  + QStringLiteral(") je v načítaných souborech dvakrát !\rŽádná faktura nebyla zapsána."),
                              false);
    if (vKnize)
        throw TOdmitnutiUkonu(popis + QStringLiteral(" (") + f.soubor + QStringLiteral(") již je v knize faktur !\rŽádná faktura nebyla zapsána."),
                              false);
}

// The rate of the invoice's currency on its VAT date; one for CZK.
Currency KurzFakturyEDI(TTransakceKnihy& t, const FakturaEDI& f, const QString& mena, const QString& popis)
{
    Currency kurz = Currency::fromInt(1);
    if (!jeCZK(mena)) {
        const std::optional<Currency> k = kurzMeny(t.rok, mena, f.datDPH);
        if (!k)
            throw TOdmitnutiUkonu(QStringLiteral("Pro měnu ") + mena + QStringLiteral(" není v kurzovním lístku kurz ke dni ")
                                      + f.datDPH.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" (") + popis
                                      + QStringLiteral(") !\rŽádná faktura nebyla zapsána."),
                                  false);
        kurz = *k;
    }
    return kurz;
}

// What the head takes beside the file's invoice.
struct HlavaEDI {
    // References to values of the caller's loop turn, so this lives just for the one call.
    const QString& ucetKnihy;
    const QString& mena;
    Currency kurz;
    const QString& popis;
};

// The head of the buffer from the file's invoice, in the currency's rate.
void VyplnHlavuEDI(TTransakceKnihy& t, MemTable& u221, const FakturaEDI& f, const ParametryEDI& p, const HlavaEDI& h)
{
    const QString& ucetKnihy = h.ucetKnihy;
    const QString& mena = h.mena;
    const Currency kurz = h.kurz;
    const QString& popis = h.popis;
    u221.Append();
    auto txt = [&](const char* c, const QString& v) { u221.FieldByName(QLatin1String(c)).setAsString(v); };
    auto kc = [&](const char* c, Currency v) { u221.FieldByName(QLatin1String(c)).setAsCurrency(v); };
    u221.FieldByName(QStringLiteral("KNIHA")).setValue(p.kniha);
    // A book without an account of its own gets six zeros in place of an empty account.
    txt("UCETUC", ucetKnihy.isEmpty() ? QStringLiteral("000000") : ucetKnihy);
    u221.FieldByName(QStringLiteral("DATVYST")).setAsDate(f.datVyst);
    u221.FieldByName(QStringLiteral("DATDPH")).setAsDate(f.datDPH);
    u221.FieldByName(QStringLiteral("DATSPLAT")).setAsDate(f.datSplat);
    txt("FORMAUHR", f.formaUhr);
    txt("CISLOOBJ", f.cisloObj);
    txt("ICO", f.ico);
    txt("DIC", f.dic);
    txt("CISLOUCTU", f.cisloUctu);
    txt("SMER", f.smer);
    txt("KSYM", f.ksym);
    u221.FieldByName(QStringLiteral("VARSYM")).setValue(QVariant::fromValue<qlonglong>(f.varSym));
    // cislo64 gives 0 for a missing symbol, so 0 is written as empty text and not as the digit.
    txt("SPECSYM", f.specSym ? QString::number(f.specSym) : QString());
    txt("MENA", mena);
    // The supplier as the address book knows it by its IČO, else as the file names it.
    bool znamy = false;
    // With an empty IČO the search could hit any address that has none either. Where several
    // addresses share an IČO, the one with the lowest CISLO is taken.
    if (!f.ico.isEmpty()) {
        db::Query a(t.rok, QStringLiteral("select first 1 CISLO, NAZEV, NAZEV1, NAZEV2, ULICE, MISTO, PSC from H031 "
                                          "where ICO = :ICO order by CISLO"));
        a.ParamByName(QStringLiteral("ICO")).setString(f.ico);
        a.ExecQuery();
        if (!a.Eof()) {
            znamy = true;
            u221.FieldByName(QStringLiteral("CISLO")).setValue(a.field(0).AsInteger());
            // The names follow the order of the select above, shifted by one because field 0 is
            // CISLO. A change to one list needs the same change in the other.
            const char* const sloupce[] = {"NAZEV", "NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC"};
            for (int i = 0; i < 6; ++i) txt(sloupce[i], a.field(i + 1).AsString().trimmed());
        }
        a.Close();
    }
    if (!znamy) {
        // The texts are cut to the lengths kept here. PrectiEDI reads names, street and town 35
        // characters wide, so of these just the street and the town, cut to 30, can lose their
        // end.
        txt("NAZEV", f.nazev.left(40));
        txt("NAZEV1", f.nazev.left(50));
        txt("NAZEV2", f.nazev2.left(50));
        txt("ULICE", f.ulice.left(30));
        txt("MISTO", f.misto.left(30));
        txt("PSC", f.psc.left(10));
    }
    // These amounts go in as the file states them, in the invoice's own currency; KCCELC below is
    // the one converted at the rate.
    kc("KCND", f.kcnd);
    kc("KCBD0", f.kcbd0);
    kc("KCBD1", f.kcbd1);
    kc("KCBD2", f.kcbd2);
    kc("KCBD3", Currency());
    kc("KCDPH1", f.kcdph1);
    kc("KCDPH2", f.kcdph2);
    kc("KCDPH3", Currency());
    kc("FAKTCELK", f.celkem);
    const std::optional<Currency> vKc = doklad::CastkaVKc(f.celkem, kurz, Currency::fromInt(1), 2);
    if (!vKc) throw TOdmitnutiUkonu(popis + QStringLiteral(": částka v Kč je mimo rozsah !"), false);
    kc("KCCELC", *vKc);
    kc("KRCM", Currency());
    kc("KURZ", kurz);
    kc("KOEFKURZU", Currency::fromInt(1));
    kc("KCZAPL", Currency());
    kc("CMZAPL", Currency());
    kc("KCPP", Currency());
    for (const char* c : {"ZAUCT", "BP", "HLASENIDPH", "HLASITFU"}) txt(c, QStringLiteral("N"));
    // A firm that does not pay VAT gets 0 for both periods.
    u221.FieldByName(QStringLiteral("OBDOBIDPH")).setValue(p.platceDPH ? int(VratObdobiDPH(f.datDPH)) : 0);
    u221.FieldByName(QStringLiteral("OBDOBIKH")).setValue(p.platceDPH ? int(VratObdobiKH(f.datDPH)) : 0);
    u221.Post();
}

// The file's lines as the invoice's lines, each with its VAT type.
void VyplnRadkyEDI(MemTable& u222, const FakturaEDI& f, const ParametryEDI& p)
{
    int radek = 0;
    for (const RadekEDI& l : f.radky) {
        u222.Append();
        u222.FieldByName(QStringLiteral("RADEK")).setValue(++radek);
        u222.FieldByName(QStringLiteral("CISLO")).setAsString(l.cislo.left(15));
        u222.FieldByName(QStringLiteral("NAZEV")).setAsString(QString());
        u222.FieldByName(QStringLiteral("POPIS")).setAsString(l.popis);
        // The type decides the VAT as well. With 21 as a known rate, a base of 100 gets a VAT of
        // 21; at an unknown rate the VAT is zero and the line counts as 100. The last two
        // arguments are 1, so the VAT stays in the invoice's currency like the base. A VAT that
        // cannot be worked out becomes zero, which SouhlasRadkuEDI then weighs against the total.
        const QString typ = TypDPHRadkuEDI(l.sazba, p);
        u222.FieldByName(QStringLiteral("TYPDPH")).setAsString(typ);
        u222.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(l.sazba);
        u222.FieldByName(QStringLiteral("KCBD")).setAsCurrency(l.kcbd);
        // A rate the firm's VAT does not know is no VAT the invoice can claim: the line stands outside VAT.
        u222.FieldByName(QStringLiteral("KCDPH"))
            .setAsCurrency(typ == QLatin1String("009")
                               ? Currency()
                               : doklad::DPHZakladuVKc(l.kcbd, l.sazba, Currency::fromInt(1), Currency::fromInt(1)).value_or(Currency()));
        u222.FieldByName(QStringLiteral("UCET")).setAsString(QStringLiteral("000000"));
        u222.FieldByName(QStringLiteral("DP")).setAsString(QStringLiteral("00"));
        u222.Post();
    }
}

// The head's amounts as the book's own model makes them of the lines; a file
// whose lines do not make its total is not what its supplier invoiced.
void SouhlasRadkuEDI(MemTable& u221, MemTable& u222, const FakturaEDI& f, const ParametryEDI& p, const QString& popis)
{
    // An invoice without lines has nothing to compare, so its head stays as the file gave it.
    if (!f.radky.empty()) {
        if (!PrepoctiHlavu(u221, u222, p.tridy))
            throw TOdmitnutiUkonu(popis + QStringLiteral(": součet řádků je příliš velká částka !"), false);
        // in the invoice's currency, as the file states its total
        Currency soucet = f.kcnd;
        for (int i = 0; i < u222.RecordCount(); ++i)
            soucet += u222.valueAt(i, u222.fieldIndex(QStringLiteral("KCBD"))).value<Currency>()
                      + u222.valueAt(i, u222.fieldIndex(QStringLiteral("KCDPH"))).value<Currency>();
        // The comparison is exact: a difference of 0.01 refuses the invoice, and with it the whole
        // batch.
        if (soucet != f.celkem)
            throw TOdmitnutiUkonu(popis + QStringLiteral(" (") + f.soubor + QStringLiteral("): součet řádků ") + penize(soucet)
                                      + QStringLiteral(" nesouhlasí s celkovou částkou faktury !\rŽádná faktura nebyla zapsána."),
                                  false);
        // PrepoctiHlavu may leave the head open or posted, so editing starts only from the
        // browsing state. The file's total is then put back over whatever the recount left in
        // FAKTCELK.
        if (u221.state() == MemTable::State::Browse) u221.Edit();
        u221.FieldByName(QStringLiteral("FAKTCELK")).setAsCurrency(f.celkem);
        u221.Post();
    }
}

} // namespace

std::vector<int64_t> ZapisFakturyEDI(TTransakceKnihy& t, const std::vector<FakturaEDI>& faktury, const ParametryEDI& p)
{
    // One pair of buffers serves all invoices and is emptied in each turn of the loop, so no line
    // of one invoice reaches the next.
    MemTable u221(QStringLiteral("U221EDI")), u222(QStringLiteral("U222EDI"));
    if (!DefinujU221(u221) || !DefinujU222(u222)) throw TChybaKnihy(textEDISelhal, QStringLiteral("H021 nebo H022 chybí"));
    u221.Open();
    u222.Open();
    // The account is read once, since all invoices of the call go into the same book. It stays
    // empty if the book is not found.
    QString ucetKnihy;
    {
        db::Query q(t.rok, QStringLiteral("select UCET from H015 where TYPKNIHY = 'FP' and KOD = :KOD"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(p.kniha);
        q.ExecQuery();
        if (!q.Eof()) ucetKnihy = q.field(0).AsString().trimmed();
        q.Close();
    }
    QSet<QString> videne;
    std::vector<int64_t> cisla;
    for (const FakturaEDI& f : faktury) {
        const QString popis = QStringLiteral("Faktura dodavatele IČO ") + f.ico + QStringLiteral(", var. symbol ")
                              + QString::number(f.varSym) + QStringLiteral(", celkem ") + penize(f.celkem);
        // One invoice of a supplier is written once: from two files, or from a file read again.
        const QString klic = f.ico + QLatin1Char('|') + QString::number(f.varSym) + QLatin1Char('|') + f.celkem.toString();
        KontrolujDuplicituEDI(t, f, popis, klic, videne);
        // The key goes in after the check; the other way round every invoice would find itself and
        // be refused.
        videne.insert(klic);

        const QString mena = f.mena.isEmpty() ? QStringLiteral("CZK") : f.mena;
        const Currency kurz = KurzFakturyEDI(t, f, mena, popis);

        u221.EmptyTable();
        u222.EmptyTable();
        VyplnHlavuEDI(t, u221, f, p, HlavaEDI{ucetKnihy, mena, kurz, popis});
        VyplnRadkyEDI(u222, f, p);
        SouhlasRadkuEDI(u221, u222, f, p, popis);
        StavZapisu s;
        s.nova = true;
        s.historie = textEDIHistorie;
        // The head follows the lines only where there are some; otherwise the file's own amounts
        // have to stand.
        s.hlavaZRadku = !f.radky.empty();
        ParametryZapisu pz;
        pz.kniha = p.kniha;
        pz.cu = p.cu;
        pz.platceDPH = p.platceDPH;
        try {
            cisla.push_back(ZapisFakturu(t, u221, u222, nullptr, nullptr, p.tridy, s, pz).faktura);
        } catch (const TOdmitnutiUkonu& e) {
            // A refusal from ZapisFakturu is thrown again with the invoice and its file in front,
            // so the user can tell which one of the batch it was. Other exceptions pass through
            // unchanged.
            throw TOdmitnutiUkonu(popis + QStringLiteral(" (") + f.soubor + QStringLiteral("):\r") + e.zprava, false);
        }
    }
    return cisla;
}

} // namespace fp

namespace fp {

bool NactiSouborEDI(const QString& cesta, QStringList& radky, QString& chyba)
{
    QFile f(cesta);
    if (!f.exists()) {
        chyba = QStringLiteral("Soubor ") + cesta + QStringLiteral(" nebyl nalezen !");
        return false;
    }
    // Files of thousands of invoices stay far below this.
    if (f.size() > qint64(64) * 1024 * 1024) {
        // The limit is 64 MiB and is checked before the file is read into memory.
        chyba = QStringLiteral("Soubor ") + cesta + QStringLiteral(" je příliš velký !");
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        chyba = QStringLiteral("Soubor ") + cesta + QStringLiteral(" nelze přečíst !");
        return false;
    }
    const QByteArray b = f.readAll();
    const QString jmeno = QFileInfo(cesta).fileName();
    QString text;
    // A byte-order mark settles the encoding at once; the guesses below are for files without one.
    if (const std::optional<QStringConverter::Encoding> e = QStringConverter::encodingForData(b)) {
        QStringDecoder d(*e);
        text = d.decode(b);
    } else {
        // Without a byte-order mark: zero bytes at every other place are
        // UTF-16, which an EDI file is not written in; a text that is whole
        // UTF-8 is read so, any other in Windows-1250.
        qsizetype nulySude = 0, nulyLiche = 0;
        for (qsizetype i = 0; i < b.size(); ++i)
            if (b.at(i) == '\0') ++(i % 2 ? nulyLiche : nulySude);
        // A quarter of zero bytes is enough to refuse: "HDR " in UTF-16 is 8 bytes with 4 zeros,
        // and 4 times 4 is over 8. Fewer zeros pass here but are caught as control characters
        // below.
        if (b.size() >= 4 && (nulySude + nulyLiche) * 4 >= b.size()) {
            chyba = QStringLiteral("Soubor ") + jmeno + QStringLiteral(" je v kódování UTF-16 bez označení pořadí bajtů, "
                                                                        "soubor EDI má být v kódování Windows-1250 nebo UTF-8 (řádek 1) !");
            return false;
        }
        // UTF-8 has to be tried first, because accented letters in Windows-1250 seldom form whole
        // UTF-8 sequences, while the bytes of UTF-8 could be read as Windows-1250 with wrong
        // letters. Plain ASCII is the same in both.
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8.decode(b);
        if (utf8.hasError()) text = codepage::decode(b, codepage::CP1250);
    }
    // A mark left in the text would move every position of the first record by one, and its kind
    // would not be recognised.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // A final line feed gives one empty last line, which PrectiEDI passes over. The list is filled
    // before the check below, so after a false result the caller must not use it.
    radky = text.split(QLatin1Char('\n'));
    // control bytes other than tabs and line ends are no text of a record
    for (int i = 0; i < radky.size(); ++i)
        for (const QChar c : radky.at(i))
            if (c.unicode() < 32 && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\f') && c.unicode() != 0x1A) {
                chyba = QStringLiteral("Soubor ") + jmeno + QStringLiteral(" obsahuje binární data (řádek ") + QString::number(i + 1)
                        + QStringLiteral("), není to soubor faktur EDI !");
                return false;
            }
    return true;
}

QString JmenoZalohyEDI(const QString& cesta)
{
    const QFileInfo i(cesta);
    // A file that is itself a .bak, in any letter case, gets an empty name, as its backup would be
    // the file itself. Callers have to test for that.
    if (i.suffix().compare(QLatin1String("bak"), Qt::CaseInsensitive) == 0) return {};
    // Only the last suffix is replaced: "fa.edi" gives "fa.bak", "fa.01.edi" gives "fa.01.bak",
    // and "fa" without a suffix gives "fa.bak". The name is built in the same directory, and no
    // file is touched.
    const QString zaklad = i.suffix().isEmpty() ? i.fileName() : i.fileName().left(i.fileName().size() - i.suffix().size() - 1);
    return i.dir().filePath(zaklad + QStringLiteral(".bak"));
}

} // namespace fp
