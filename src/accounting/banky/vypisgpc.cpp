/*
 * Reads bank statements from fixed-width text records and stores them as statement lines in H044
 * and heads in H043, inside the caller's transaction. RadkySouboru turns the file's bytes into
 * text lines, and NactiVypisPevny hands them to an Importer, which picks a handler by each
 * record's type. A head record opens a statement, the line records after it are paired and
 * inserted at once, and text records amend the line inserted last. The head row is inserted last,
 * when the next head or the end of the file closes the statement, because its turnovers and line
 * count are known only then. A broken record stops the file with an exception that names its line.
 */
#include "accounting/banky/vypisgpc.h"
#include "accounting/banky/parovani.h"
#include "accounting/banky/hlavavypisu.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/dates.h"
#include "shared/text/texts.h"

namespace bv {

namespace vypisgpc_detail {

// Positions are 1-based and inclusive; a field beyond the record's end is
// empty or short.
QString Pole(const QString& r, int od, int po) { return r.mid(od - 1, po - od + 1); }

// Leading and trailing characters below 33 go, as the banks' files pad.
QString Orizni(const QString& s)
{
    // The kept part is the half-open range from a to b, so a text of padding alone ends with a
    // equal to b and gives an empty text. Field positions of a record count from the first
    // character kept here.
    int a = 0, b = int(s.size());
    while (a < b && s.at(a).unicode() < 33) ++a;
    while (b > a && s.at(b - 1).unicode() < 33) --b;
    return s.mid(a, b - a);
}

// A number the user entered or a stored setting; one that does not read as a
// number counts as 0.
int64_t Cislo(const QString& s)
{
    // A sign is accepted, so a stored "-3" reads as -3. "12a" and a number too large for 64 bits
    // both leave ok false and give 0.
    bool ok = false;
    const int64_t v = s.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// Whether a text is plain digits 0-9 (no sign, no blank, no other digit).
bool JenCislice(const QString& s)
{
    // An empty text passes this test, so callers deal with emptiness themselves.
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// The digits of a free text (the symbol a "079" text carries): 0 unless it is
// plain digits.
int64_t CisliceNebo0(const QString& s)
{
    const QString t = s.trimmed();
    // Eighteen digits always fit into int64_t, so the conversion below cannot overflow.
    if (t.isEmpty() || !JenCislice(t) || t.size() > 18) return 0;
    return t.toLongLong();
}

// The longest record of the "074"/"075"/"078"/"079" files: a longer one is no
// record of the bank's format (its fields would be read from a shifted or
// foreign text).
constexpr int DelkaZaznamuGPC = 128;

// Brings account numbers to one form for lookup and comparison: "0000123450" becomes "123450", and
// a number of zeros alone becomes empty.
QString BezUvodnichNul(QString s)
{
    s = s.trimmed();
    int i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char('0')) ++i;
    return s.mid(i);
}

const QString DenMesicRok = QStringLiteral("dd.MM.yyyy");

// Holds the state of one pass over one file: the open statement, its running sums and the last
// written line. The records must come in file order, as lines and texts carry no statement key
// that is read here and belong to whatever came before them.
class Importer {
public:
    Importer(KontextImportu& k, int zpusob) : k_(k), zpusob_(zpusob) {}
    void Proved(const QStringList& radky);

private:
    // Every kind but Zpusob0305 shares the record layout with the type in positions 1-3.
    bool gpc() const { return zpusob_ != Zpusob0305; }
    void hlavicka(const QString& r);
    void radek(const QString& r);
    void text078(const QString& r);
    void text079(const QString& r);
    void UzavriVypis();
    void sumarniRadek(Currency obrat, Currency obratCM, const QString& popis, const QString& nazev, const QString& ucet,
                      const QString& banka);
    // A turnover goes to the credit or the debit sum by its sign, or by the
    // side the bank's accounting code names: a cancelled debit (code "4")
    // lowers the debit turnover, a cancelled credit ("5") the credit one,
    // so that the statement's turnovers come out signed as the bank's head
    // states them.
    void pripoctiObrat(Currency castka, std::optional<bool> debetni = std::nullopt)
    {
        // Debits are summed as negative amounts. With debits at -500, a cancelled debit of +100
        // goes to debet_ and gives -400; by its sign alone it would have raised the credits
        // instead.
        if (debetni ? !*debetni : castka > Currency()) kredit_ += castka;
        else debet_ += castka;
    }
    // Bad input of the record being read.
    [[noreturn]] void chyba(const QString& co) const { throw TChybaSouboru(k_.soubor, cisloRadku_, co); }
    void delka(const QString& r, int potreba) const
    {
        // Only the fields up to `potreba` are demanded; optional fields behind it may be missing
        // and then read as empty.
        if (r.size() < potreba) chyba(QStringLiteral("záznam je zkrácený (%1 znaků místo nejméně %2)").arg(r.size()).arg(potreba));
    }
    Currency setiny(const QString& pole) const;
    Currency desetinne(const QString& pole) const;
    // A number field of the file: blanks are 0, anything but digits (a sign,
    // a letter) stops the file.
    int64_t cislo(const QString& pole, const QString& co) const;
    // A date field: anything but digits stops the file; digits that make no
    // date give today's date, as the shared date routine does.
    QDate datum(const QString& pole, const QString& format) const;

    KontextImportu& k_;
    const int zpusob_;
    int cisloRadku_ = 0;
    // Lines and texts are taken only while otevren_ is true and preskocit_ false. A head that is
    // refused leaves them the other way round, which drops its whole statement.
    bool otevren_ = false, preskocit_ = false;
    // The number of the last line written in the open statement; it also becomes the head's item
    // count.
    int radek_ = 0;
    // Both turnovers are in the account's currency. A zero kurz_ means that amounts are not
    // converted.
    Currency kredit_, debet_, kurz_;
    // Amounts of lines that are not written one by one but summed, to be written as single rows
    // when the statement closes.
    Currency kontoKredit_, kontoDebet_, poplatky_;
    QDate datumSouctu_;
    // The variable symbol of the line record before, compared when repeated symbols are to be
    // dropped.
    int64_t predchoziVS_ = 0;
    // The last line record, when it was written (not taken into a sum).
    std::optional<RadekVypisu> posledni_;
    // The head of the open statement.
    QDate datum_;
    Currency pocStav_, konStav_;
};

// Reads an amount given in hundredths without a decimal sign: "0000012345" becomes the raw value
// 1234500. Unlike desetinne, it treats a blank field as an error.
Currency Importer::setiny(const QString& pole) const
{
    const QString s = pole.trimmed();
    if (s.isEmpty()) chyba(QStringLiteral("chybí částka"));
    // QChar::isDigit also accepts digits of other scripts, hence the additional limit to ASCII.
    for (QChar c : s)
        if (!c.isDigit() || c.unicode() > 127) chyba(QStringLiteral("částka \"%1\" není číslo").arg(s));
    bool ok = false;
    const qint64 v = s.toLongLong(&ok);
    // The limit is fourteen nines, the width of the balance fields, and it keeps the
    // multiplication by 100 within 64 bits.
    if (!ok || v > 99999999999999LL) chyba(QStringLiteral("částka \"%1\" není číslo").arg(s));
    return Currency::fromRaw(v * 100);
}

int64_t Importer::cislo(const QString& pole, const QString& co) const
{
    const QString s = pole.trimmed();
    if (s.isEmpty()) return 0;
    if (!JenCislice(s) || s.size() > 18) chyba(QStringLiteral("%1 \"%2\" není číslo").arg(co, s));
    return s.toLongLong();
}

QDate Importer::datum(const QString& pole, const QString& format) const
{
    const QString s = pole.trimmed();
    if (!s.isEmpty() && !JenCislice(s)) chyba(QStringLiteral("datum \"%1\" není datum").arg(s));
    // Only a blank field is left to PrevedDatum; digits go through the strict reading below and
    // must name a real day.
    if (s.isEmpty()) return PrevedDatum(pole, format);
    // A day the calendar does not have (31 February, month 13) is a broken
    // line, never the day of the import.
    const QDate d = DatumZeSouboru(s, format);
    if (!d.isValid()) chyba(QStringLiteral("datum \"%1\" není platné datum").arg(s));
    return d;
}

// Reads an amount with a decimal sign. A point is turned into a comma first, so both spellings
// reach Currency::parse in the same form; a blank field is zero.
Currency Importer::desetinne(const QString& pole) const
{
    QString s = pole.trimmed();
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    if (s.isEmpty()) return Currency();
    const std::optional<Currency> c = Currency::parse(s);
    if (!c) chyba(QStringLiteral("částka \"%1\" není číslo").arg(pole.trimmed()));
    return *c;
}

void Importer::Proved(const QStringList& radky)
{
    for (const QString& surovy : radky) {
        // Counted before any test, so ignored and blank lines count too and the number in an error
        // message matches the file.
        ++cisloRadku_;
        const QString r = Orizni(surovy);
        if (gpc()) {
            // Checked before the type is looked at, so an overlong record stops the file even if
            // its type would be ignored.
            if (r.size() > DelkaZaznamuGPC)
                chyba(QStringLiteral("záznam je delší, než formát výpisu připouští (%1 znaků místo nejvýše %2)")
                          .arg(r.size())
                          .arg(DelkaZaznamuGPC));
            const QString typ = Pole(r, 1, 3);
            if (typ == QLatin1String("074")) hlavicka(r);
            else if (typ == QLatin1String("075")) radek(r);
            else if (typ == QLatin1String("078")) text078(r);
            else if (typ == QLatin1String("079")) text079(r);
        } else {
            // The other format carries its type in positions 17-18. In both formats a record of an
            // unlisted type is passed over silently.
            const QString typ = Pole(r, 17, 18);
            if (typ == QLatin1String("03")) hlavicka(r);
            else if (typ == QLatin1String("05")) radek(r);
        }
    }
    // No head follows the last statement, so it has to be closed here or its H043 row would be
    // missing.
    if (otevren_) UzavriVypis();
    // Reached only when no record threw, so the flag stays untouched after an interrupted file.
    k_.importOK = true;
}

// Closes the previous statement, reads account and balances, finds the account in HC03, settles
// the statement's number, date and rate, and opens it unless it is already stored. Each early
// return leaves the statement skipped while the rest of the file is still read.
void Importer::hlavicka(const QString& r)
{
    // The last position a head needs: the date ends at 114 in the "074" record, the closing
    // balance at 187 in the other.
    delka(r, gpc() ? 114 : 187);
    // Counts every head of sufficient length, skipped statements included, while pocetVypisu
    // counts only those written.
    ++k_.pocetHlav;
    // Must come before the resets below and before k_.ucet and k_.vypis change, because closing
    // writes the previous statement from exactly these values.
    if (otevren_) UzavriVypis();
    kredit_ = debet_ = kurz_ = kontoKredit_ = kontoDebet_ = poplatky_ = Currency();
    radek_ = 0;
    posledni_.reset();
    // Assume the statement is skipped until all checks have passed; only the end of this method
    // clears it.
    preskocit_ = true;

    QString ucet;
    if (gpc()) {
        ucet = Pole(r, 4, 19);
        // When the last six of the sixteen positions are zeros, the number is taken from the first
        // ten: "1234567890000000" gives "1234567890".
        if (zpusob_ == ZpusobGPCKlient && Pole(r, 14, 19) == QLatin1String("000000")) ucet = Pole(r, 4, 13);
    } else {
        ucet = Pole(r, 30, 63);
    }
    // The lookup compares texts, so HC03 must hold the number without leading zeros to be found.
    ucet = BezUvodnichNul(ucet);
    // Balances are read before anything is written, so that a broken head
    // stops the file whatever account it names.
    if (gpc()) {
        // The amount field is unsigned; the sign stands in the position right behind it.
        pocStav_ = setiny(Pole(r, 46, 59));
        if (Pole(r, 60, 60) == QLatin1String("-")) pocStav_ = -pocStav_;
        konStav_ = setiny(Pole(r, 61, 74));
        if (Pole(r, 75, 75) == QLatin1String("-")) konStav_ = -konStav_;
    } else {
        pocStav_ = desetinne(Pole(r, 111, 127));
        // Here the side is a letter of its own, and "D" makes the balance negative.
        if (Pole(r, 99, 99) == QLatin1String("D")) pocStav_ = -pocStav_;
        konStav_ = desetinne(Pole(r, 171, 187));
        if (Pole(r, 162, 162) == QLatin1String("D")) konStav_ = -konStav_;
    }

    db::Query q(k_.tr, QStringLiteral("select KOD,CISLOUCTU,SMER,NAZEVUCTU,MENA,ADRESI,JMENSI,PRIPSI,ZPUSSI,POSUNVYPIS FROM HC03") +
                           (zpusob_ == ZpusobGPCKlient ? QStringLiteral(" where (CISLOUCTU = :CISLOUCTU) or (CisKlienta = :CisloUctu)")
                                                       : QStringLiteral(" where (CISLOUCTU = :CISLOUCTU)")));
    q.ParamByName(QStringLiteral("CISLOUCTU")).setString(ucet);
    q.ExecQuery();
    // An unknown account does not stop the file: the user is told, and its lines are skipped up to
    // the next head.
    if (q.Eof()) {
        k_.Zprava(QStringLiteral("Načten výpis neznámého účtu ") + ucet + QStringLiteral(" !"));
        return;
    }
    k_.ucet.kod = q.FieldByName(QStringLiteral("KOD")).AsInteger();
    k_.ucet.smer = q.FieldByName(QStringLiteral("SMER")).AsString();
    k_.ucet.nazevUctu = q.FieldByName(QStringLiteral("NAZEVUCTU")).AsString().trimmed();
    k_.ucet.mena = q.FieldByName(QStringLiteral("MENA")).AsString().trimmed().toUpper();
    k_.ucet.posunVypis = int(Cislo(q.FieldByName(QStringLiteral("POSUNVYPIS")).AsString()));
    q.Close();

    int64_t vypis = 0;
    // In the "074" head position 105 is the sign of the credit turnover and
    // the statement number takes 106-108 only: a number read from 105 would
    // take that sign ("+002") for part of it.
    if (zpusob_ == ZpusobGPCKlient) {
        datum_ = datum(Pole(r, 109, 114), QStringLiteral("DDMMYY"));
        vypis = cislo(Pole(r, 106, 108), QStringLiteral("číslo výpisu"));
        if (vypis == 0) {
            // The proposed number is the month followed by the day: for 15 March the positions
            // give "0315", so 315 is offered. It also serves as the number when the user declines
            // to answer.
            QString hodnota = QString::number(Cislo(Pole(r, 111, 112) + Pole(r, 109, 110)));
            const QString navrh = hodnota;
            if (k_.dotazy.Zadani(QStringLiteral("Zadání čísla výpisu ke dni ") + datum_.toString(DenMesicRok),
                                 QStringLiteral("Zadej číslo výpisu "), hodnota))
                vypis = CisliceNebo0(hodnota);
            else
                vypis = Cislo(navrh);
        }
    } else {
        if (gpc()) vypis = cislo(Pole(r, 106, 108), QStringLiteral("číslo výpisu"));
        else vypis = cislo(Pole(r, 25, 29), QStringLiteral("číslo výpisu"));
        datum_ = gpc() ? datum(Pole(r, 109, 114), QStringLiteral("DDMMYY")) : datum(Pole(r, 163, 170), QStringLiteral("YYYYMMDD"));
        // These kinds have no proposal to fall back on, so a declined question or an answer that
        // is not a plain non-zero number interrupts the whole import.
        if (vypis == 0) {
            QString hodnota;
            if (k_.dotazy.Zadani(QStringLiteral("Soubor neobsahuje číslo výpisu"), QStringLiteral("Zadej číslo výpisu"), hodnota))
                vypis = CisliceNebo0(hodnota);
            if (vypis == 0) {
                const QString z = QStringLiteral("Neznámé číslo výpisu ! Import přerušen !");
                k_.Zprava(z);
                throw TPreruseniImportu(z);
            }
        }
    }
    // The account's shift applies to read and entered numbers alike, and before the duplicate
    // test: with a shift of 100, the bank's statement 7 is looked up and stored as 107.
    if (k_.ucet.posunVypis != 0) vypis += k_.ucet.posunVypis;
    k_.vypis = vypis;

    // A foreign-currency account: the day's rate, or the one the user enters.
    const QString mena = k_.ucet.mena;
    if (!mena.isEmpty() && !QStringLiteral("CZK,KČ").contains(mena)) {
        // Without a rate source the rate is zero, which leads to the question below just as a day
        // without a rate does.
        const Currency kurz = k_.p.kurz ? k_.p.kurz(datum_, mena) : Currency();
        if (kurz > Currency()) {
            kurz_ = kurz;
        } else {
            // A declined question leaves kurz_ at zero, so the lines are written without
            // conversion; an answer that does not parse counts as the rate 1.
            QString hodnota;
            if (k_.dotazy.Zadani(QStringLiteral("Zadání kurzu ") + datum_.toString(DenMesicRok), QStringLiteral("Zadej kurz ") + mena,
                                 hodnota)) {
                QString s = hodnota.trimmed();
                s.replace(QLatin1Char('.'), QLatin1Char(','));
                const std::optional<Currency> c = Currency::parse(s);
                kurz_ = c ? *c : Currency::fromInt(1);
            }
        }
    }

    db::Query d(k_.tr, QStringLiteral("select 1 from H043 where (KNIHA = :KNIHA) and (VYPIS = :VYPIS)"));
    d.ParamByName(QStringLiteral("KNIHA")).setInteger(k_.ucet.kod);
    d.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    d.ExecQuery();
    // This also finds a statement repeated within the same file, since the earlier copy was closed
    // and inserted in this same transaction.
    if (!d.Eof()) {
        k_.Zprava(QStringLiteral("Duplicita - výpis ") + QString::number(k_.ucet.kod) + QLatin1Char('-') + QString::number(vypis) +
                  QStringLiteral(" je již načten !"));
        return;
    }
    preskocit_ = false;
    otevren_ = true;
}

// Reads one line record, converts and pairs it, then either adds it to a sum or writes it to H044.
// Pairing comes before the insert so that the row already carries its code, invoice and partner
// name.
void Importer::radek(const QString& r)
{
    if (!otevren_ || preskocit_) return;
    // ZpusobGPCKlient needs only its first date, which ends at 97; the name and second date behind
    // it may be missing.
    delka(r, zpusob_ == Zpusob0305 ? 188 : zpusob_ == ZpusobGPCKlient ? 97 : 128);
    RadekVypisu l;
    l.kniha = k_.ucet.kod;
    l.vypis = k_.vypis;
    // Taken in advance; a line that ends up in a sum gives its number back, so the written lines
    // stay numbered without gaps.
    l.radek = ++radek_;
    Currency castka;
    std::optional<bool> debetni;
    if (gpc()) {
        castka = setiny(Pole(r, 49, 60));
        // The accounting code: "1" a debit, "2" a credit, "4" a debit
        // cancelled (money back on the account), "5" a credit cancelled
        // (money off the account).
        const QString kod = Pole(r, 61, 61);
        // The amount field has no sign, so the code supplies it: 100 with code "1" becomes -100
        // and with "4" stays +100, though both belong to the debit side. Any other code leaves the
        // amount positive and the side to be decided by sign.
        if (kod == QLatin1String("1") || kod == QLatin1String("5")) castka = -castka;
        if (kod == QLatin1String("1") || kod == QLatin1String("4")) debetni = true;
        else if (kod == QLatin1String("2") || kod == QLatin1String("5")) debetni = false;
        l.cisloPuctu = Pole(r, 20, 35);
        l.varsym = cislo(Pole(r, 62, 71), QStringLiteral("variabilní symbol"));
        l.smerP = Pole(r, 74, 77);
        l.ksym = Pole(r, 78, 81);
        l.specsym = cislo(Pole(r, 82, 91), QStringLiteral("specifický symbol"));
        // Kinds 1 and 4 read only the second date.
        const QDate d1 = zpusob_ == ZpusobGPCKlient ? datum(Pole(r, 92, 97), QStringLiteral("DDMMYY")) : QDate();
        const QDate d2 = datum(Pole(r, 123, 128), QStringLiteral("DDMMYY"));
        l.datum = l.valuta = zpusob_ == ZpusobGPCKlient ? d1 : d2;
        if (zpusob_ == ZpusobGPCKlient) l.datodUct = d2;
        l.popis = l.nazevPuctu = Pole(r, 98, 117).trimmed();
    } else {
        castka = desetinne(Pole(r, 172, 188));
        l.datum = l.valuta = datum(Pole(r, 135, 142), QStringLiteral("YYYYMMDD"));
        // The fields from here on lie beyond the demanded 188 positions; in a shorter record the
        // texts come out empty and the symbols 0.
        l.smerP = Pole(r, 250, 253);
        l.specsym = cislo(Pole(r, 285, 294), QStringLiteral("specifický symbol"));
        l.varsym = cislo(Pole(r, 295, 304), QStringLiteral("variabilní symbol"));
        l.ksym = Pole(r, 311, 314);
        l.cisloPuctu = Pole(r, 315, 349).trimmed();
        l.nazevPuctu = Pole(r, 350, 379).trimmed();
        l.popis = Pole(r, 405, 434).trimmed();
    }
    // A repeated variable symbol of a line without constant symbol is
    // dropped where the installation asks for it.
    if (k_.p.nulujOpakovanyVS && zpusob_ != ZpusobGPCKlient && predchoziVS_ > 0 && predchoziVS_ == *l.varsym &&
        l.ksym == QLatin1String("0000"))
        l.varsym = 0;
    predchoziVS_ = *l.varsym;

    l.kurz = kurz_;
    // On a converted account obratCM keeps the account's amount and obrat the home one: 100 at a
    // rate of 25 gives obratCM 100 and obrat 2500.
    if (!kurz_.isZero()) {
        l.obratCM = castka;
        l.obrat = castka * kurz_;
    } else {
        l.obrat = castka;
    }
    l.mena = k_.ucet.mena;

    ParovanyRadek pr{l.obrat, l.obratCM, *l.varsym, {}, {}, l.nazevPuctu};
    k_.parovani.ParujRadekVypisu(pr);
    l.typ = pr.typ;
    l.faktura = pr.faktura;
    l.nazevPuctu = pr.nazevPuctu;

    // The amount in the account's own currency, which the head's turnovers are summed in.
    const Currency vUctu = kurz_.isZero() ? l.obrat : l.obratCM;
    const auto& kk = k_.p.kontokorent;
    // Transfers to the kontokorent's counter account are summed by sign instead of written. Both
    // numbers are compared without leading zeros, as the file pads its account field.
    if (kk.zapnuto && kk.kniha == k_.zvolenaKniha && !kk.protiucet.isEmpty() &&
        BezUvodnichNul(l.cisloPuctu) == BezUvodnichNul(kk.protiucet)) {
        --radek_;
        if (vUctu > Currency()) kontoKredit_ += vUctu;
        else kontoDebet_ += vUctu;
        // The summary row takes the date of the last line added to a sum.
        datumSouctu_ = l.datum;
        // Without this, a text record following the summed line would change the line written
        // before it.
        posledni_.reset();
        return;
    }
    // Small fees are pooled: the text must begin with these 13 letters, accents and case aside,
    // and the home amount must be a debit below 1000, so -999.99 is pooled and -1000 is written.
    // The equality with the partner name fails once pairing has replaced that name.
    if (l.popis == l.nazevPuctu && OdstranDiakritiku(l.popis.left(13)).toUpper() == QLatin1String("NEZPOPLATNENY") &&
        l.ksym == QLatin1String("0000") && l.obrat < Currency() && -l.obrat < Currency::fromInt(1000)) {
        --radek_;
        poplatky_ += kurz_.isZero() ? l.obrat : l.obratCM;
        datumSouctu_ = l.datum;
        posledni_.reset();
        return;
    }
    ZapisRadekVypisu(k_.tr, l);
    pripoctiObrat(vUctu, debetni);
    // Copied after pairing, so text records can address the row by its key and pair it again with
    // the same amounts.
    posledni_ = l;
}

// Replaces the description of the last written line in the database; if several such records
// follow one line, the last one stands.
void Importer::text078(const QString& r)
{
    if (!otevren_ || preskocit_ || !posledni_) return;
    db::Query q(k_.tr, QStringLiteral("UPDATE H044 SET"
                                      "  POPIS = :POPIS"
                                      " WHERE (KNIHA = :KNIHA) AND (VYPIS = :VYPIS) AND (RADEK = :RADEK)"));
    q.ParamByName(QStringLiteral("POPIS")).setString(Pole(r, 4, 33));
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(posledni_->kniha);
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(posledni_->vypis);
    q.ParamByName(QStringLiteral("RADEK")).setInteger(posledni_->radek);
    q.ExecQuery();
}

void Importer::text079(const QString& r)
{
    // A symbol the line already has is never overwritten by one found in a text.
    if (!otevren_ || preskocit_ || !posledni_ || posledni_->varsym.value_or(0) != 0) return;
    const int carka = int(r.indexOf(QLatin1Char(',')));   // 0-based: position carka + 1
    // The text starts at index 3, so a comma at index 4 or later leaves at least one character
    // before it: in "07912345,X" the comma is at 8 and the candidate is "12345".
    const bool sCarkou = carka >= 4;
    const auto podminka = [&](db::Query& q) {
        q.ParamByName(QStringLiteral("KNIHA")).setInteger(posledni_->kniha);
        q.ParamByName(QStringLiteral("VYPIS")).setInt64(posledni_->vypis);
        q.ParamByName(QStringLiteral("RADEK")).setInteger(posledni_->radek);
    };
    // Outside ZpusobGPC the symbol is only stored and the line is not paired again.
    if (zpusob_ != ZpusobGPC) {
        if (!sCarkou) return;
        db::Query q(k_.tr, QStringLiteral("UPDATE H044 SET"
                                          "  VARSYM = :VARSYM"
                                          " WHERE (KNIHA = :KNIHA) AND (VYPIS = :VYPIS) AND (RADEK = :RADEK)"));
        q.ParamByName(QStringLiteral("VARSYM")).setInt64(CisliceNebo0(r.mid(3, carka - 3)));
        podminka(q);
        q.ExecQuery();
        return;
    }
    QString kandidat;
    bool mame = false;
    if (sCarkou) {
        kandidat = r.mid(3, carka - 3);
        mame = true;
    }
    // The phrase fills positions 4-17 and the symbol follows from 19. It is tested second, so it
    // wins over a candidate found by the comma.
    if (Pole(r, 4, 17).toUpper() == QLatin1String("PLATBA FAKTURY")) {
        kandidat = Pole(r, 19, 33).trimmed();
        mame = true;
    }
    if (!mame) return;
    const int64_t vs = CisliceNebo0(kandidat);
    // Without a usable symbol the line keeps the result of its first pairing.
    if (vs <= 0) return;
    ParovanyRadek pr{posledni_->obrat, posledni_->obratCM, vs, {}, {}, posledni_->nazevPuctu};
    k_.parovani.ParujRadekVypisu(pr);
    // The invoice column is included in the update only when an invoice was found; otherwise its
    // stored value stays.
    const bool sFakturou = pr.faktura.value_or(0) > 0;
    // The line carries the code of what the new pairing found, as a line
    // paired at once does.
    db::Query q(k_.tr, QStringLiteral("UPDATE H044 SET") + (sFakturou ? QStringLiteral("  Faktura = :Faktura,") : QString()) +
                           QStringLiteral("  TYP = :TYP,"
                                          "  VARSYM = :VARSYM"
                                          " WHERE (KNIHA = :KNIHA) AND (VYPIS = :VYPIS) AND (RADEK = :RADEK)"));
    if (sFakturou) q.ParamByName(QStringLiteral("Faktura")).setInt64(*pr.faktura);
    q.ParamByName(QStringLiteral("TYP")).setString(pr.typ);
    q.ParamByName(QStringLiteral("VARSYM")).setInt64(vs);
    podminka(q);
    q.ExecQuery();
    // Keeps the copy in step with the row; the non-zero symbol also makes further "079" records of
    // this line return at once.
    posledni_->varsym = vs;
    posledni_->typ = pr.typ;
    if (sFakturou) posledni_->faktura = pr.faktura;
}

// Writes one row for a pooled sum, without pairing. It leaves the turnovers alone, so the caller
// adds the sum to them.
void Importer::sumarniRadek(Currency obrat, Currency obratCM, const QString& popis, const QString& nazev, const QString& ucet,
                            const QString& banka)
{
    RadekVypisu l;
    l.kniha = k_.ucet.kod;
    l.vypis = k_.vypis;
    l.radek = ++radek_;
    l.datum = l.valuta = datumSouctu_;
    l.kurz = kurz_;
    l.mena = k_.ucet.mena;
    l.obrat = obrat;
    l.obratCM = obratCM;
    l.cisloPuctu = ucet;
    l.smerP = banka;
    l.popis = popis;
    l.nazevPuctu = nazev;
    ZapisRadekVypisu(k_.tr, l);
}

// Writes the pooled sums and then the head. The order matters: each summary row raises radek_ and
// a turnover, and the head stores both.
void Importer::UzavriVypis()
{
    const auto& kk = k_.p.kontokorent;
    if (!kontoKredit_.isZero()) {
        sumarniRadek(kontoKredit_, Currency(), QStringLiteral("Kontokorent obrat +"), QStringLiteral("Kontokorent"), kk.protiucet, kk.banka);
        kredit_ += kontoKredit_;
    }
    if (!kontoDebet_.isZero()) {
        sumarniRadek(kontoDebet_, Currency(), QStringLiteral("Kontokorent obrat -"), QStringLiteral("Kontokorent"), kk.protiucet, kk.banka);
        debet_ += kontoDebet_;
    }
    if (!poplatky_.isZero()) {
        // The fees were pooled in the account's currency, so on a converted account the home
        // amount is computed here: -10 at a rate of 25 gives obrat -250 and obratCM -10.
        if (!kurz_.isZero()) sumarniRadek(poplatky_ * kurz_, poplatky_, QStringLiteral("Poplatky"), QStringLiteral("Poplatky"), {}, {});
        else sumarniRadek(poplatky_, Currency(), QStringLiteral("Poplatky"), QStringLiteral("Poplatky"), {}, {});
        pripoctiObrat(poplatky_);
    }
    db::Query q(k_.tr, QStringLiteral("INSERT INTO H043 (KNIHA,VYPIS,DATUM,DOKLADUC,DATUMUC,POCSTAV,OBRATYCR,OBRATYDB,KONSTAV,POL,CU,BP,KOD1,KURZ)"
                                      "  VALUES (:KNIHA,:VYPIS,:DATUM,:DOKLADUC,:DATUMUC,:POCSTAV,:OBRATYCR,:OBRATYDB,:KONSTAV,:POL,:CU,:BP,:KOD1,:KURZ)"));
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(k_.ucet.kod);
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(k_.vypis);
    q.ParamByName(QStringLiteral("DATUM")).setDate(datum_);
    // The document number joins book and statement, leaving four digits to the latter: book 3 and
    // statement 107 give 30107. The cast makes the multiplication 64-bit.
    q.ParamByName(QStringLiteral("DOKLADUC")).setInt64(int64_t(k_.ucet.kod) * 10000 + k_.vypis);
    // A new statement is not posted yet, and an empty date is what marks that.
    q.ParamByName(QStringLiteral("DATUMUC")).setNull();
    q.ParamByName(QStringLiteral("POCSTAV")).setCurrency(pocStav_);
    q.ParamByName(QStringLiteral("OBRATYCR")).setCurrency(kredit_);
    // debet_ is kept as a negative sum and stored with its sign turned, so -400 is written as 400.
    q.ParamByName(QStringLiteral("OBRATYDB")).setCurrency(-debet_);
    q.ParamByName(QStringLiteral("KONSTAV")).setCurrency(konStav_);
    q.ParamByName(QStringLiteral("POL")).setInteger(radek_);
    q.ParamByName(QStringLiteral("CU")).setInteger(k_.p.cu);
    q.ParamByName(QStringLiteral("BP")).setString(QStringLiteral("N"));
    q.ParamByName(QStringLiteral("KOD1")).setString(QString());
    q.ParamByName(QStringLiteral("KURZ")).setCurrency(kurz_);
    q.ExecQuery();
    ++k_.pocetVypisu;
    // From here until another head opens a statement, line and text records are ignored.
    otevren_ = false;
    posledni_.reset();
}

} // namespace vypisgpc_detail

// The message is both kept in the list and shown to the user at once.
void KontextImportu::Zprava(const QString& text)
{
    zpravy << text;
    dotazy.Oznameni(text);
}

TChybaSouboru::TChybaSouboru(const QString& soubor, int radek, const QString& co)
    : TChybaKnihy(QString(), QStringLiteral("Soubor %1, řádek %2: %3").arg(soubor).arg(radek).arg(co))
{
}

// Inserts one line as given: the caller chooses its key of KNIHA, VYPIS and RADEK and owns the
// transaction.
void ZapisRadekVypisu(db::Transaction& tr, const RadekVypisu& r)
{
    db::Query q(tr, QStringLiteral("INSERT INTO H044 (KNIHA,VYPIS,RADEK,RADEKUC,DATUM,OBRAT,CISLOPUCTU,SMERP,VSDEBET,SSDEBET,KSYM,"
                                   "VARSYM,SPECSYM,VALUTA,POPIS,DATODUCT,NAZEVPUCTU,OBRATCM,KURZ,KURZK,MENA,FAKTURA,POZNAMKA,TYP,"
                                   "TEXT11,TEXT12,TEXT13,TEXT14)"
                                   "  VALUES (:KNIHA,:VYPIS,:RADEK,:RADEKUC,:DATUM,:OBRAT,:CISLOPUCTU,:SMERP,:VSDEBET,:SSDEBET,:KSYM,"
                                   ":VARSYM,:SPECSYM,:VALUTA,:POPIS,:DATODUCT,:NAZEVPUCTU,:OBRATCM,:KURZ,:KURZK,:MENA,:FAKTURA,:POZNAMKA,:TYP,"
                                   ":TEXT11,:TEXT12,:TEXT13,:TEXT14)"));
    const auto datum = [&](const char* n, const QDate& d) {
        if (d.isValid()) q.ParamByName(QLatin1String(n)).setDate(d);
        else q.ParamByName(QLatin1String(n)).setNull();
    };
    // An absent number becomes NULL, which is distinct from 0: a line whose symbol was read as
    // blank stores 0.
    const auto cislo = [&](const char* n, const std::optional<int64_t>& v) {
        if (v) q.ParamByName(QLatin1String(n)).setInt64(*v);
        else q.ParamByName(QLatin1String(n)).setNull();
    };
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(r.kniha);
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(r.vypis);
    q.ParamByName(QStringLiteral("RADEK")).setInteger(r.radek);
    q.ParamByName(QStringLiteral("RADEKUC")).setInteger(0);
    datum("DATUM", r.datum);
    q.ParamByName(QStringLiteral("OBRAT")).setCurrency(r.obrat);
    q.ParamByName(QStringLiteral("CISLOPUCTU")).setString(r.cisloPuctu);
    q.ParamByName(QStringLiteral("SMERP")).setString(r.smerP);
    cislo("VSDEBET", r.vsdebet);
    q.ParamByName(QStringLiteral("SSDEBET")).setNull();
    q.ParamByName(QStringLiteral("KSYM")).setString(r.ksym);
    cislo("VARSYM", r.varsym);
    cislo("SPECSYM", r.specsym);
    datum("VALUTA", r.valuta);
    q.ParamByName(QStringLiteral("POPIS")).setString(r.popis);
    datum("DATODUCT", r.datodUct);
    q.ParamByName(QStringLiteral("NAZEVPUCTU")).setString(r.nazevPuctu);
    q.ParamByName(QStringLiteral("OBRATCM")).setCurrency(r.obratCM);
    q.ParamByName(QStringLiteral("KURZ")).setCurrency(r.kurz);
    q.ParamByName(QStringLiteral("KURZK")).setCurrency(r.kurzK);
    q.ParamByName(QStringLiteral("MENA")).setString(r.mena);
    cislo("FAKTURA", r.faktura);
    q.ParamByName(QStringLiteral("POZNAMKA")).setString(r.poznamka);
    q.ParamByName(QStringLiteral("TYP")).setString(r.typ);
    // The four extra texts are stored as NULL when empty, unlike the description or the account
    // number, which are written as empty texts.
    const auto text = [&](const char* n, const QString& t) {
        if (t.isEmpty()) q.ParamByName(QLatin1String(n)).setNull();
        else q.ParamByName(QLatin1String(n)).setString(t);
    };
    text("TEXT11", r.text11);
    text("TEXT12", r.text12);
    text("TEXT13", r.text13);
    text("TEXT14", r.text14);
    q.ExecQuery();
}

// The Importer lives for this call only, so no sums or open statement pass to the next file. When
// a record throws, statements already inserted remain in the caller's transaction, which has to
// decide their fate.
void NactiVypisPevny(KontextImportu& k, int zpusob, const QStringList& radky)
{
    vypisgpc_detail::Importer(k, zpusob).Proved(radky);
}

// Splits the file into decoded lines, accepting both LF and CRLF endings. The check for control
// bytes runs on the raw bytes of each line before it is decoded.
QStringList RadkySouboru(const QByteArray& data, const QString& soubor)
{
    QStringList out;
    const QList<QByteArray> radky = data.split('\n');
    int n = 0;
    for (QByteArray b : radky) {
        ++n;
        // Only a carriage return at the end of a line is dropped; one inside a line is refused
        // below as a control byte.
        if (b.endsWith('\r')) b.chop(1);
        for (char c : b) {
            // Where char is signed, accented CP1250 letters are negative and would count as below
            // 32 without this cast.
            const unsigned char u = static_cast<unsigned char>(c);
            // Tabs, form feeds and the old end-of-file mark pass; any other
            // control byte is no statement text.
            if (u < 32 && u != '\t' && u != '\f' && u != 0x1A)
                throw TChybaSouboru(soubor, n, QStringLiteral("soubor obsahuje binární data"));
        }
        out << codepage::decode(b, codepage::CP1250);
    }
    // The last line break ends the last record, it opens no further one.
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}

} // namespace bv
