#include "accounting/banky/vypismt940.h"
#include <QFileInfo>
#include <QStringDecoder>
#include <optional>
#include "accounting/banky/hlavavypisu.h"
#include "accounting/banky/parovani.h"
#include "accounting/banky/vypisgpc.h"
#include "platform/codepage.h"
#include "shared/text/dates.h"

namespace bv {

namespace mt940_detail {

// ---------------------------------------------------------------- texts

// A text the firm database can hold (its texts are in the Windows code
// page): characters beyond it lose their diacritics or become "?".
QString DoAnsi(const QString& s) { return codepage::decode(codepage::encode(s, codepage::CP1250), codepage::CP1250); }

// Bytes of the file as text by the kind's code page; `z852` marks the detail
// texts that kinds 19, 20 and 29 carry in code page 852.
QString Text(int zpusob, const QByteArray& b, bool z852 = false)
{
    switch (zpusob) {
    case ZpusobMT940UTF8: return DoAnsi(QString::fromUtf8(b));
    case ZpusobMT940PL: return codepage::decode(b, codepage::CP852);
    default: return codepage::decode(b, z852 ? codepage::CP852 : codepage::CP1250);
    }
}

QString Rez(const QString& s, int n) { return n > 0 ? s.left(n) : s; }

QString BezUvodnichNul(const QString& s)
{
    int i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char('0')) ++i;
    return s.mid(i);
}

// Positions 1-based and inclusive, as the format counts them.
QString Pole(const QString& s, int od, int po) { return s.mid(od - 1, po - od + 1); }

// The largest amount a statement line may carry: twelve digits of crowns.
constexpr int MaxCislicCastky = 12;

// An amount of the tags: digits, a decimal comma and up to four decimals.
std::optional<Currency> CastkaTagu(const QString& s)
{
    const int carka = int(s.indexOf(QLatin1Char(',')));
    const QString cele = carka < 0 ? s : s.left(carka);
    const QString des = carka < 0 ? QString() : s.mid(carka + 1);
    if (!JenCislice(cele) || cele.size() > MaxCislicCastky) return std::nullopt;
    if (!des.isEmpty() && (!JenCislice(des) || des.size() > 4)) return std::nullopt;
    return Currency::parse(cele + QLatin1Char(',') + (des.isEmpty() ? QStringLiteral("0") : des));
}

// ---------------------------------------------------------------- details map

enum Soubor : unsigned { K19 = 1, K20 = 2, K29 = 4, K31 = 8 };

unsigned BitKindu(int zpusob)
{
    switch (zpusob) {
    case ZpusobMT940: return K19;
    case ZpusobMT940B: return K20;
    case ZpusobMT940IBAN: return K29;
    case ZpusobMT940PL: return K31;
    default: return 0;
    }
}

enum class Sloupec { Popis, Ksym, Varsym, Specsym, Text11, Text12, Text13, Text14, NazevPuctu, SmerP, CisloPuctu };

enum class Akce {
    Text,         // the column = the text (cut)
    PravidloKS,   // constant symbol of 4-7 characters from its 4th, "0000" for 3 or more than 7
    Symbol,       // a number from the text's 4th character, "0" for 3 characters or fewer
    Cislo,        // the text as a number
    JineJmeno,    // the name held for a name subfield that gives none ("." is none)
    Jmeno19,      // the name, or the one held when it is empty or "."
    Jmeno29,      // the name unless the text begins with "."
    Banka,        // specific symbol 1-6, the name from the 8th, the currency 8-10
    Kurz5az21,    // the rate from characters 5-21
    Kurz5,        // the rate from the 5th character
    Kurz5Prazdny, // the same, only over an empty rate or one of 0 or 1
    TextDvakrat,  // the column and a second one
    Pripoj,       // the column followed by the trimmed text
};

struct Pravidlo {
    unsigned soubory;
    int druh;           // detail kind 1-5
    const char* kod;
    Akce akce;
    Sloupec sloupec;
    bool z852;
    int delka;          // 0: whole
    Sloupec druhy = Sloupec::Popis;
};

// Which subfield of the details fills which column, by the kind of file and
// the kind of detail the line holds.
const Pravidlo Pravidla[] = {
    // detail kind 1
    {K29, 1, "00", Akce::Text, Sloupec::Popis, true, 30},
    {K31, 1, "00", Akce::Text, Sloupec::Popis, false, 30},
    {K19 | K29, 1, "20", Akce::PravidloKS, Sloupec::Ksym, false, 0},
    {K31, 1, "20", Akce::Text, Sloupec::Text11, false, 0},
    {K19 | K20 | K29, 1, "21", Akce::Symbol, Sloupec::Varsym, false, 0},
    {K31, 1, "21", Akce::Text, Sloupec::Text12, false, 0},
    {K19 | K20 | K29, 1, "22", Akce::Symbol, Sloupec::Specsym, false, 0},
    {K31, 1, "22", Akce::Text, Sloupec::Text13, false, 0},
    {K20, 1, "23", Akce::PravidloKS, Sloupec::Ksym, false, 0},
    {K31, 1, "23", Akce::Text, Sloupec::Text14, false, 0},
    {K20, 1, "24", Akce::Text, Sloupec::Text11, true, 0},
    {K19, 1, "25", Akce::JineJmeno, Sloupec::NazevPuctu, true, 30},
    {K20, 1, "25", Akce::Text, Sloupec::Text12, true, 0},
    {K20, 1, "26", Akce::Text, Sloupec::Text13, true, 0},
    {K20, 1, "27", Akce::Text, Sloupec::Text14, true, 0},
    {K31, 1, "27", Akce::Text, Sloupec::NazevPuctu, false, 30},
    {K19 | K20, 1, "29", Akce::Text, Sloupec::Popis, true, 0},
    {K29, 1, "29", Akce::Text, Sloupec::NazevPuctu, true, 30},
    {K19 | K20 | K29, 1, "30", Akce::Text, Sloupec::SmerP, false, 4},
    {K19 | K20 | K29, 1, "31", Akce::Text, Sloupec::CisloPuctu, false, 40},
    {K19, 1, "32", Akce::Jmeno19, Sloupec::NazevPuctu, true, 30},
    {K29, 1, "32", Akce::Jmeno29, Sloupec::NazevPuctu, true, 30},
    {K31, 1, "38", Akce::Text, Sloupec::CisloPuctu, false, 40},
    {K20, 1, "60", Akce::Text, Sloupec::NazevPuctu, true, 30},
    {K31, 1, "61", Akce::Cislo, Sloupec::Varsym, false, 0},
    {K31, 1, "62", Akce::Cislo, Sloupec::Specsym, false, 0},
    {K31, 1, "64", Akce::Text, Sloupec::Popis, false, 30},
    // detail kind 2: a bank-to-bank payment
    {K19 | K20, 2, "20", Akce::Text, Sloupec::Popis, true, 0},
    {K29 | K31, 2, "20", Akce::Text, Sloupec::Popis, true, 30},
    {K19 | K20 | K29 | K31, 2, "21", Akce::Banka, Sloupec::NazevPuctu, true, 0},
    // detail kind 3: a foreign payment
    {K19 | K20, 3, "20", Akce::Text, Sloupec::Popis, true, 0},
    {K29 | K31, 3, "20", Akce::Text, Sloupec::Popis, true, 30},
    {K19 | K20 | K29 | K31, 3, "22", Akce::Kurz5az21, Sloupec::Popis, false, 0},
    {K19 | K20 | K29 | K31, 3, "25", Akce::Text, Sloupec::Text11, true, 0},
    {K19 | K20 | K29 | K31, 3, "26", Akce::Text, Sloupec::Text12, true, 0},
    {K19 | K20 | K29 | K31, 3, "27", Akce::Text, Sloupec::Text13, true, 0},
    {K19 | K20 | K29 | K31, 3, "28", Akce::Text, Sloupec::Text14, true, 0},
    {K19 | K20 | K29 | K31, 3, "32", Akce::Text, Sloupec::NazevPuctu, true, 0},
    // detail kind 4: fees
    {K29, 4, "20", Akce::Text, Sloupec::Popis, true, 30},
    {K19, 4, "21", Akce::Kurz5Prazdny, Sloupec::Popis, false, 0},
    {K20 | K29 | K31, 4, "21", Akce::Kurz5, Sloupec::Popis, false, 0},
    {K19 | K20, 4, "22", Akce::Text, Sloupec::Popis, true, 30},
    {K29, 4, "22", Akce::Text, Sloupec::Text11, true, 30},
    {K31, 4, "22", Akce::Text, Sloupec::Popis, false, 30},
    {K29, 4, "25", Akce::TextDvakrat, Sloupec::CisloPuctu, true, 30, Sloupec::Text12},
    {K29, 4, "26", Akce::TextDvakrat, Sloupec::NazevPuctu, true, 30, Sloupec::Text13},
    // detail kind 5: a transfer of the Polish statements
    {K31, 5, "30", Akce::Text, Sloupec::CisloPuctu, false, 40},
    {K31, 5, "31", Akce::Pripoj, Sloupec::CisloPuctu, false, 40},
    {K31, 5, "32", Akce::Text, Sloupec::NazevPuctu, false, 30},
    {K31, 5, "38", Akce::Text, Sloupec::CisloPuctu, false, 40},
};

const Pravidlo* NajdiPravidlo(int zpusob, int druh, const QByteArray& kod)
{
    const unsigned bit = BitKindu(zpusob);
    for (const Pravidlo& p : Pravidla)
        if ((p.soubory & bit) && p.druh == druh && kod == p.kod) return &p;
    return nullptr;
}

QString* TextSloupce(RadekVypisu& r, Sloupec s)
{
    switch (s) {
    case Sloupec::Popis: return &r.popis;
    case Sloupec::Ksym: return &r.ksym;
    case Sloupec::Text11: return &r.text11;
    case Sloupec::Text12: return &r.text12;
    case Sloupec::Text13: return &r.text13;
    case Sloupec::Text14: return &r.text14;
    case Sloupec::NazevPuctu: return &r.nazevPuctu;
    case Sloupec::SmerP: return &r.smerP;
    case Sloupec::CisloPuctu: return &r.cisloPuctu;
    default: return nullptr;
    }
}

void NastavCislo(RadekVypisu& r, Sloupec s, int64_t v)
{
    if (s == Sloupec::Varsym) r.varsym = v;
    else if (s == Sloupec::Specsym) r.specsym = v;
}

void Proved(const Pravidlo& p, const QString& t, RadekVypisu& r, QString& jineJmeno)
{
    switch (p.akce) {
    case Akce::Text: *TextSloupce(r, p.sloupec) = Rez(t, p.delka); break;
    case Akce::TextDvakrat:
        *TextSloupce(r, p.sloupec) = Rez(t, p.delka);
        *TextSloupce(r, p.druhy) = Rez(t, p.delka);
        break;
    case Akce::Pripoj: *TextSloupce(r, p.sloupec) = Rez(*TextSloupce(r, p.sloupec) + t.trimmed(), p.delka); break;
    case Akce::PravidloKS:
        if (t.size() >= 4 && t.size() <= 7) r.ksym = t.mid(3);
        else if (t.size() == 3 || t.size() > 7) r.ksym = QStringLiteral("0000");
        else r.ksym.clear();
        break;
    case Akce::Symbol: NastavCislo(r, p.sloupec, t.size() <= 3 ? 0 : Cislo(t.mid(3))); break;
    case Akce::Cislo: NastavCislo(r, p.sloupec, Cislo(t)); break;
    case Akce::JineJmeno: jineJmeno = t == QLatin1String(".") ? QString() : Rez(t, p.delka); break;
    case Akce::Jmeno19: {
        const QString n = Rez(t, p.delka);
        r.nazevPuctu = ((n.isEmpty() || n == QLatin1String(".")) && !jineJmeno.isEmpty()) ? jineJmeno : n;
        break;
    }
    case Akce::Jmeno29:
        if (!t.startsWith(QLatin1Char('.'))) r.nazevPuctu = Rez(t, p.delka);
        break;
    case Akce::Banka:
        r.specsym = Cislo(t.left(6));
        r.nazevPuctu = t.mid(7);
        r.mena = t.mid(7, 3);
        break;
    case Akce::Kurz5az21: r.kurz = KurzZTextu(Pole(t, 5, 21)); break;
    case Akce::Kurz5: r.kurz = KurzZTextu(t.mid(4)); break;
    case Akce::Kurz5Prazdny:
        if (r.kurz.isZero() || r.kurz == Currency::fromInt(1)) r.kurz = KurzZTextu(t.mid(4));
        break;
    }
}

// The decision of subfield 20 under detail kind 1: the kind of the rest of
// the details, from the description read so far or the subfield's own text.
int Rozhodni(int zpusob, const QString& text, RadekVypisu& r)
{
    int druh = 1;
    QString t = r.popis.toUpper();
    if (t == QLatin1String("PLATBA BANKA/BANKA")) druh = 2;
    if (t == QLatin1String("ZAHRANICNI PLATBA")) druh = 3;
    if (t.isEmpty()) t = text;
    if (t == QLatin1String("POPLATKY FUNDS TRANSFER")) druh = 4;
    if (zpusob == ZpusobMT940PL) {
        if (t.toUpper().contains(QLatin1String("PRZELEW"))) {
            r.popis = text.left(30);
            druh = 5;
        }
        int i = int(text.size());
        while (i > 0 && text.at(i - 1).isDigit() && text.at(i - 1).unicode() < 128) --i;
        const int64_t vs = Cislo(text.mid(i).right(18));
        if (vs > 0) r.varsym = vs;
    }
    return druh;
}

// The fields of a kind-21 details text, by their number and the layout that
// field 1 names ("I" or any other).
struct PoleUTF8 {
    int cislo;
    int rozvrzeni;      // 1: layout "I", 2: any other, 3: both
    Sloupec sloupec;
    bool cislem;
    int delka;
};
const PoleUTF8 PoleDetailuUTF8[] = {
    {3, 1, Sloupec::SmerP, false, 4},       {4, 2, Sloupec::SmerP, false, 4},       {6, 3, Sloupec::Ksym, false, 4},
    {7, 1, Sloupec::CisloPuctu, false, 40}, {8, 1, Sloupec::NazevPuctu, false, 30}, {9, 2, Sloupec::CisloPuctu, false, 40},
    {10, 2, Sloupec::NazevPuctu, false, 30}, {11, 1, Sloupec::Specsym, true, 10},   {12, 2, Sloupec::Specsym, true, 10},
    {15, 1, Sloupec::Varsym, true, 10},     {16, 2, Sloupec::Varsym, true, 10},     {17, 3, Sloupec::Popis, false, 30},
};

void DetailyUTF8(const QByteArray& detaily, RadekVypisu& r)
{
    const QList<QByteArray> pole = detaily.split('\x04');
    bool rozvrzeniI = false;
    for (int i = 0; i < pole.size(); ++i) {
        const int cislo = i + 1;
        const QString t = Text(ZpusobMT940UTF8, pole.at(i));
        if (cislo == 1) {
            rozvrzeniI = t == QLatin1String("I");
            continue;
        }
        for (const PoleUTF8& p : PoleDetailuUTF8) {
            if (p.cislo != cislo || !(p.rozvrzeni & (rozvrzeniI ? 1 : 2))) continue;
            // A symbol is a number column: a field that is no number gives 0.
            if (p.cislem) NastavCislo(r, p.sloupec, Cislo(t.left(p.delka)));
            else *TextSloupce(r, p.sloupec) = t.left(p.delka);
        }
    }
}

// ---------------------------------------------------------------- the reader

const QString DenMesicRok = QStringLiteral("dd.MM.yyyy");

class Importer {
public:
    Importer(KontextImportu& k, int zpusob) : k_(k), zpusob_(zpusob) {}
    void Proved(const QByteArray& data);

private:
    [[noreturn]] void chyba(int radek, const QString& co) const { throw TChybaSouboru(k_.soubor, radek, co); }
    QString ascii(const TagMT940& t) const { return Text(zpusob_, t.obsah); }
    void ucet(const TagMT940& t);
    void cisloVypisu(const TagMT940& t);
    void pocatek(const TagMT940& t);
    void transakce(const TagMT940& t);
    void konec(const TagMT940& t);
    void dokonciRadek();
    Currency zustatek(const TagMT940& t, const QString& text) const;
    Currency zeptejSeNaKurz(const QDate& den);
    // A YYMMDD date of a tag: a text that is no day of the calendar stops
    // the file at the tag's line.
    QDate datum(const TagMT940& t, const QString& text) const
    {
        const QDate d = DatumZeSouboru(text, QStringLiteral("YYMMDD"));
        if (!d.isValid()) chyba(t.radek, QStringLiteral("datum \"%1\" není platné datum").arg(text));
        return d;
    }
    bool cizi() const { return !mena_.isEmpty() && mena_ != QLatin1String("CZK"); }

    KontextImportu& k_;
    const int zpusob_;
    bool shoda_ = false;            // the last account tag was the chosen account
    bool nejakaShoda_ = false;
    QStringList ucty_;              // account tags met that were not the chosen one, for the message
    QStringList cislaVypisu_;       // statements begun in the file
    bool preskocit_ = false;        // the statement is in the book already
    bool vypisOtevren_ = false, stranaOtevrena_ = false;
    int radekVypisu_ = 0;           // file line of the open statement's number
    bool maPocStav_ = false;
    bool ptatSeNaKurz_ = false;     // kind 29: at the first line after an opening balance
    QString mena_;
    int citac_ = 0;
    Currency kredit_, debet_;
    HlavaVypisu hlava_;
    std::optional<RadekVypisu> radek_;
    int radekSouboru_ = 0;
};

void Importer::Proved(const QByteArray& data)
{
    const std::vector<TagMT940> tagy = TagyMT940(data, zpusob_, k_.soubor);
    int posledni = 0;
    for (const TagMT940& t : tagy) {
        posledni = t.radek;
        if (t.cislo == QLatin1String("25")) {
            dokonciRadek();
            ucet(t);
            continue;
        }
        if (!shoda_) continue;
        if (t.cislo == QLatin1String("28")) {
            dokonciRadek();
            cisloVypisu(t);
        } else if (t.cislo == QLatin1String("60")) {
            dokonciRadek();
            pocatek(t);
        } else if (t.cislo == QLatin1String("61")) {
            dokonciRadek();
            transakce(t);
        } else if (t.cislo == QLatin1String("86")) {
            if (radek_ && !preskocit_) CtiDetailyMT940(zpusob_, t.obsah, *radek_);
            dokonciRadek();
        } else if (t.cislo == QLatin1String("62")) {
            dokonciRadek();
            konec(t);
        }
    }
    dokonciRadek();
    if (vypisOtevren_ || stranaOtevrena_)
        chyba(posledni, QStringLiteral("soubor končí uprostřed výpisu %1, chybí jeho konečný zůstatek :62F:").arg(hlava_.vypis));
    if (!nejakaShoda_) {
        const QString cil = k_.ucet.cisloUctu + QLatin1Char('/') + k_.ucet.smer;
        const QString jmeno = QFileInfo(k_.soubor).fileName();
        k_.Zprava(ucty_.isEmpty()
                      ? QStringLiteral("V souboru %1 nebyl nalezen žádný výpis ! Soubor zůstává nenačten.").arg(jmeno)
                      : QStringLiteral("Soubor %1 neobsahuje výpis účtu %2 (%3) ! Soubor zůstává nenačten.")
                            .arg(jmeno, cil, ucty_.join(QStringLiteral(", "))));
        return;
    }
    k_.importOK = true;
}

void Importer::ucet(const TagMT940& t)
{
    if (stranaOtevrena_) chyba(t.radek, QStringLiteral("stránka výpisu končí bez konečného zůstatku"));
    const QString c = ascii(t).trimmed();
    const QString cislo = k_.ucet.cisloUctu.trimmed();
    const QString smer = k_.ucet.smer.trimmed();
    bool ok = false;
    switch (zpusob_) {
    case ZpusobMT940:
    case ZpusobMT940B: ok = Pole(c, 1, 4) == smer && BezUvodnichNul(c.mid(5)) == cislo; break;
    case ZpusobMT940UTF8: ok = BezUvodnichNul(Pole(c, 1, 10)) == cislo; break;
    case ZpusobMT940IBAN: {
        const int lomitko = int(c.indexOf(QLatin1Char('/')));
        if (lomitko >= 0)
            ok = c.left(lomitko).rightJustified(4, QLatin1Char('0')) == smer && BezUvodnichNul(c.mid(lomitko + 1)) == cislo;
        else
            ok = Pole(c, 5, 8) == smer && BezUvodnichNul(c.mid(8)) == cislo;
        break;
    }
    case ZpusobMT940PL: {
        const QString bez = c.startsWith(QLatin1Char('/')) ? c.mid(1) : c;
        ok = bez.mid(2) == QString(cislo).remove(QLatin1Char(' '));
        break;
    }
    default: break;
    }
    shoda_ = ok && !cislo.isEmpty();
    if (shoda_) nejakaShoda_ = true;
    else ucty_ << QStringLiteral("řádek %1: %2").arg(t.radek).arg(c);
}

void Importer::cisloVypisu(const TagMT940& t)
{
    if (stranaOtevrena_) chyba(t.radek, QStringLiteral("stránka výpisu končí bez konečného zůstatku"));
    const QString c = ascii(t).trimmed();
    // The number of the statement stands before the "/" of its sequence
    // number, whether the tag is written :28: or :28C: (its content then
    // begins with the tag's colon): "1/1" as SWIFT and most banks write it.
    const QString obsah = c.startsWith(QLatin1Char(':')) ? c.mid(1) : c;
    QString text;
    bool beze = false;     // no number given: the statement goes on as it was
    const auto predLomitkem = [&](const QString& s) {
        const int l = int(s.indexOf(QLatin1Char('/')));
        if (l <= 0) beze = true;
        else text = s.left(l);
    };
    switch (zpusob_) {
    case ZpusobMT940B:
        predLomitkem(obsah);
        // its five-digit number: the statement's are the last three digits
        if (text.size() >= 5) text = text.mid(2);
        break;
    case ZpusobMT940PL: text = c.mid(1); break;
    default: predLomitkem(obsah); break;
    }
    int64_t vypis = hlava_.vypis;
    if (!beze) vypis = Cislo(text) + k_.ucet.posunVypis;
    if (vypis <= 0) chyba(t.radek, QStringLiteral("výpis nemá číslo (%1)").arg(c));
    const QString klic = QString::number(vypis);
    if (cislaVypisu_.contains(klic) && vypis == hlava_.vypis && vypisOtevren_) return;   // a further page
    if (cislaVypisu_.contains(klic))
        chyba(t.radek, QStringLiteral("výpis %1 se v souboru opakuje po svém konečném zůstatku").arg(vypis));
    if (vypisOtevren_)
        chyba(t.radek, QStringLiteral("výpis %1 končí bez konečného zůstatku :62F:").arg(hlava_.vypis));
    cislaVypisu_ << klic;
    hlava_ = HlavaVypisu{};
    hlava_.kniha = k_.ucet.kod;
    hlava_.vypis = vypis;
    vypisOtevren_ = true;
    maPocStav_ = false;
    radekVypisu_ = t.radek;
    citac_ = 0;
    kredit_ = debet_ = Currency();
    ++k_.pocetHlav;
    preskocit_ = HlasDuplicitu(k_, hlava_.kniha, vypis);
    k_.vypis = vypis;
}

Currency Importer::zustatek(const TagMT940& t, const QString& text) const
{
    const std::optional<Currency> c = CastkaTagu(text);
    if (!c) chyba(t.radek, QStringLiteral("zůstatek \"%1\" není částka").arg(text));
    return *c;
}

Currency Importer::zeptejSeNaKurz(const QDate& den)
{
    QString hodnota;
    if (!k_.dotazy.Zadani(QStringLiteral("Kurz ke dni ") + den.toString(DenMesicRok), QStringLiteral("Zadej kurz:"), hodnota))
        hodnota = QStringLiteral("1");
    return KurzZTextu(hodnota);
}

void Importer::pocatek(const TagMT940& t)
{
    if (!vypisOtevren_) chyba(t.radek, QStringLiteral("počáteční zůstatek bez čísla výpisu :28:"));
    const QString c = ascii(t);
    const QString znak = Pole(c, 2, 2);
    if (znak != QLatin1String("C") && znak != QLatin1String("D"))
        chyba(t.radek, QStringLiteral("počáteční zůstatek nemá znaménko C ani D"));
    const QString mena = Pole(c, 9, 11);
    bool menaOk = mena.size() == 3;
    for (QChar ch : mena) menaOk = menaOk && ch >= QLatin1Char('A') && ch <= QLatin1Char('Z');
    if (!menaOk) chyba(t.radek, QStringLiteral("neznámá měna \"%1\"").arg(mena));
    if (!mena_.isEmpty() && mena != mena_ && citac_ > 0)
        chyba(t.radek, QStringLiteral("výpis %1 mění měnu z %2 na %3").arg(hlava_.vypis).arg(mena_, mena));
    if (t.pismeno == QLatin1String("F")) {
        Currency z = zustatek(t, c.mid(11).trimmed());
        if (znak != QLatin1String("C")) z = -z;
        hlava_.pocStav = z;
        maPocStav_ = true;
    }
    stranaOtevrena_ = true;
    mena_ = mena;
    const QDate den = datum(t, Pole(c, 3, 8));
    if (preskocit_) return;
    if ((zpusob_ == ZpusobMT940 || zpusob_ == ZpusobMT940PL) && cizi()) hlava_.kurz = zeptejSeNaKurz(den);
    if (zpusob_ == ZpusobMT940IBAN) {
        hlava_.datum = QDate();
        ptatSeNaKurz_ = true;
    }
}

void Importer::transakce(const TagMT940& t)
{
    if (!stranaOtevrena_) chyba(t.radek, QStringLiteral("transakce :61: mimo výpis (chybí :28: nebo :60F:)"));
    Transakce61 tr;
    QString duvod;
    if (!CtiTransakci61(ascii(t), tr, duvod)) chyba(t.radek, duvod);
    const QDate valuta = datum(t, tr.datum);
    const QDate zauctovano = datum(t, tr.datumUctu);
    ++citac_;
    if (tr.castka > Currency()) kredit_ += tr.castka;
    else debet_ -= tr.castka;
    if (preskocit_) return;

    RadekVypisu l;
    l.kniha = k_.ucet.kod;
    l.vypis = hlava_.vypis;
    l.datum = l.valuta = valuta;
    l.datodUct = zauctovano;
    l.obrat = tr.castka;
    if (zpusob_ == ZpusobMT940 || zpusob_ == ZpusobMT940IBAN) {
        const int eur = int(tr.zbytek.indexOf(QLatin1String("/EUR")));
        if (eur >= 0) {
            const QString za = tr.zbytek.mid(eur + 4);
            int n = 0;
            while (n < za.size() && (za.at(n).isDigit() || za.at(n) == QLatin1Char(','))) ++n;
            const Currency cm = CastkaTagu(za.left(n)).value_or(Currency());
            l.obratCM = tr.castka < Currency() ? -cm : cm;
        }
    }
    if (zpusob_ == ZpusobMT940IBAN && ptatSeNaKurz_) {
        ptatSeNaKurz_ = false;
        if (cizi()) {
            hlava_.datum = l.datum;
            hlava_.kurz = zeptejSeNaKurz(l.datum);
        }
    }
    if (cizi() && (zpusob_ == ZpusobMT940 || zpusob_ == ZpusobMT940IBAN || zpusob_ == ZpusobMT940PL)) {
        l.obratCM = l.obrat;
        l.obrat = CastkaKurzem(k_, t.radek, l.obratCM, hlava_.kurz, 4);
        l.kurz = (zpusob_ != ZpusobMT940PL && hlava_.kurz.isZero()) ? Currency::fromInt(1) : hlava_.kurz;
        if (zpusob_ == ZpusobMT940PL) l.mena = mena_;
    }
    radek_ = l;
    radekSouboru_ = t.radek;
}

void Importer::dokonciRadek()
{
    if (!radek_) return;
    RadekVypisu l = *radek_;
    radek_.reset();
    l.radek = citac_;
    const Currency jedna = Currency::fromInt(1);
    if (l.kurz.isZero()) l.kurz = jedna;
    if ((zpusob_ == ZpusobMT940IBAN || zpusob_ == ZpusobMT940PL) && l.kurz == jedna && !hlava_.kurz.isZero()) l.kurz = hlava_.kurz;
    if (l.kurzK.isZero()) l.kurzK = jedna;
    if (!l.varsym) l.varsym = 0;
    if (zpusob_ == ZpusobMT940UTF8 && !l.specsym) l.specsym = 0;
    if (*l.varsym > 0) {
        ParovanyRadek pr{l.obrat, l.obratCM, *l.varsym, {}, {}, l.nazevPuctu};
        k_.parovani.ParujRadekVypisu(pr);
        l.typ = pr.typ;
        l.faktura = pr.faktura;
        l.nazevPuctu = pr.nazevPuctu;
    } else {
        l.typ = QString::fromLatin1(TypNesparovano);
    }
    OrizniNaSloupce(l);
    ZapisRadekVypisu(k_.tr, l);
}

void Importer::konec(const TagMT940& t)
{
    if (!stranaOtevrena_) chyba(t.radek, QStringLiteral("konečný zůstatek bez počátečního :60:"));
    stranaOtevrena_ = false;
    if (t.pismeno != QLatin1String("F")) return;
    const QString c = ascii(t);
    const QString znak = Pole(c, 2, 2);
    if (znak != QLatin1String("C") && znak != QLatin1String("D"))
        chyba(t.radek, QStringLiteral("konečný zůstatek nemá znaménko C ani D"));
    QString text = c.mid(11);
    const int carka = int(text.indexOf(QLatin1Char(',')));
    if (carka >= 0) text = text.left(carka + 3);
    for (int i = 0; i < 2 && !text.isEmpty() && !text.back().isDigit() && text.back() != QLatin1Char(','); ++i) text.chop(1);
    Currency z = zustatek(t, text.trimmed());
    if (znak != QLatin1String("C")) z = -z;
    hlava_.konStav = z;
    hlava_.datum = datum(t, Pole(c, 3, 8));
    hlava_.obratyCR = kredit_;
    hlava_.obratyDB = debet_;
    hlava_.pol = citac_;
    vypisOtevren_ = false;
    if (preskocit_) return;
    if (!maPocStav_) chyba(t.radek, QStringLiteral("výpis %1 nemá počáteční zůstatek :60F:").arg(hlava_.vypis));
    KontrolujZustatky(k_, t.radek, hlava_);
    if (!cizi() || zpusob_ == ZpusobMT940B || zpusob_ == ZpusobMT940UTF8) hlava_.kurz = Currency();
    ZapisHlavuVypisu(k_, hlava_);
}

} // namespace mt940_detail

using namespace mt940_detail;

bool JeMT940(int zpusob)
{
    return zpusob == ZpusobMT940 || zpusob == ZpusobMT940B || zpusob == ZpusobMT940UTF8 || zpusob == ZpusobMT940IBAN ||
           zpusob == ZpusobMT940PL;
}

std::vector<TagMT940> TagyMT940(const QByteArray& data, int zpusob, const QString& soubor)
{
    const bool utf8 = zpusob == ZpusobMT940UTF8;
    // A UTF-8 file may open with its byte order mark; it is no text of the first tag.
    QList<QByteArray> radky = (utf8 && data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data).split('\n');
    if (!radky.isEmpty() && radky.last().isEmpty()) radky.removeLast();
    std::vector<TagMT940> out;
    QByteArray text;
    int zacatek = 0;
    const auto uzavri = [&] {
        if (text.isEmpty()) return;
        text = text.trimmed();
        TagMT940 t;
        t.radek = zacatek;
        t.cislo = QString::fromLatin1(text.mid(1, 2));
        t.pismeno = text.size() > 3 && text.at(3) != ':' ? QString::fromLatin1(text.mid(3, 1)) : QString();
        t.obsah = text.mid(4);
        // Outside the details everything is in the kind's code page: a byte it
        // does not know means the file was written in another one.
        if (!utf8 && zpusob != ZpusobMT940PL && t.cislo != QLatin1String("86") &&
            codepage::decode(t.obsah, codepage::CP1250).contains(QChar(0xFFFD)))
            throw TChybaSouboru(soubor, t.radek, QStringLiteral("text není v kódové stránce Windows (soubor jiného kódování?)"));
        out.push_back(t);
        text.clear();
    };
    int n = 0;
    for (QByteArray r : radky) {
        ++n;
        if (r.endsWith('\r')) r.chop(1);
        // Some banks frame each message by "start of text" (0x01) before its
        // first tag and "end of text" (0x03) after its last line: the framing
        // is no part of the statement. Any other control byte still is binary data.
        while (!r.isEmpty() && (r.front() == '\x01' || r.front() == '\x03')) r.remove(0, 1);
        while (!r.isEmpty() && (r.back() == '\x01' || r.back() == '\x03' || r.back() == '\r')) r.chop(1);
        for (char c : r) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (u < 32 && u != '\t' && u != 0x1A && !(utf8 && u == 0x04))
                throw TChybaSouboru(soubor, n, QStringLiteral("soubor obsahuje binární data"));
        }
        if (utf8) {
            QStringDecoder d(QStringDecoder::Utf8);
            (void)QString(d(r));
            if (d.hasError()) throw TChybaSouboru(soubor, n, QStringLiteral("text není v kódování UTF-8"));
        }
        if (r.startsWith(':')) {
            uzavri();
            zacatek = n;
            text = utf8 ? r : r.trimmed();
        } else if (zacatek > 0) {
            text += utf8 ? r : r.trimmed();
        }
    }
    uzavri();
    return out;
}

bool CtiTransakci61(const QString& c, Transakce61& t, QString& chyba)
{
    t = Transakce61{};
    const QString datum = c.left(6);
    if (datum.size() < 6 || !JenCislice(datum)) {
        chyba = QStringLiteral("transakce :61: nezačíná datem (%1)").arg(c.left(20));
        return false;
    }
    t.datum = datum;
    int i = 6;
    const auto znak = [&](int j) { return j < c.size() ? c.at(j) : QChar(); };
    if (znak(i) != QLatin1Char('C') && znak(i) != QLatin1Char('D') && znak(i) != QLatin1Char('R')) {
        const QString md = c.mid(i, 4);
        if (md.size() < 4 || !JenCislice(md)) {
            chyba = QStringLiteral("transakce :61: nemá znak C ani D (%1)").arg(c.left(20));
            return false;
        }
        t.datumUctu = datum.left(2) + md;
        i += 4;
    } else {
        t.datumUctu = datum;
    }
    if (znak(i) == QLatin1Char('R')) {
        t.znak = c.mid(i, 2);
        i += 2;
    } else {
        t.znak = c.mid(i, 1);
        i += 1;
    }
    if (t.znak != QLatin1String("C") && t.znak != QLatin1String("D") && t.znak != QLatin1String("RC") &&
        t.znak != QLatin1String("RD")) {
        chyba = QStringLiteral("transakce :61: nemá znak C ani D (%1)").arg(c.left(20));
        return false;
    }
    if (i < c.size() && !c.at(i).isDigit()) ++i;   // the funds code
    const int carka = int(c.indexOf(QLatin1Char(','), i));
    if (carka < 0) {
        chyba = QStringLiteral("částka transakce :61: nemá desetinnou čárku (%1)").arg(c.mid(i, 20));
        return false;
    }
    const QString cele = c.mid(i, carka - i);
    int konec = carka + 1;
    while (konec < c.size() && konec < carka + 3 && c.at(konec).isDigit() && c.at(konec).unicode() < 128) ++konec;
    const QString text = c.mid(i, konec - i);
    if (!JenCislice(cele)) {
        chyba = QStringLiteral("částka transakce :61: \"%1\" není číslo").arg(cele);
        return false;
    }
    if (cele.size() > MaxCislicCastky) {
        chyba = QStringLiteral("částka transakce :61: \"%1\" je mimo rozsah").arg(text);
        return false;
    }
    const std::optional<Currency> castka = CastkaTagu(text);
    if (!castka) {
        chyba = QStringLiteral("částka transakce :61: \"%1\" není číslo").arg(text);
        return false;
    }
    t.castka = (t.znak == QLatin1String("C") || t.znak == QLatin1String("RD")) ? *castka : -*castka;
    t.zbytek = c.mid(konec);
    return true;
}

bool CtiDetailyMT940(int zpusob, const QByteArray& detaily, RadekVypisu& r)
{
    if (zpusob == ZpusobMT940UTF8) {
        DetailyUTF8(detaily, r);
        return true;
    }
    QByteArray d = detaily;
    int druh = 1;
    char oddelovac = '?';
    if (zpusob == ZpusobMT940IBAN) {
        if (!d.startsWith('0')) return false;
        druh = d.startsWith("030") ? 4 : 1;
    } else if (zpusob == ZpusobMT940PL) {
        bool ok = false;
        const int kod = d.left(3).toInt(&ok);
        if (d.startsWith("940~") || !ok || kod == 0) return false;
        oddelovac = '<';
    }
    d = d.mid(4);
    if (zpusob == ZpusobMT940PL) d.replace('~', '<');
    QString jineJmeno;
    while (!d.isEmpty()) {
        const QByteArray kod = d.left(2);
        const int konec = int(d.indexOf(oddelovac, 2));
        const QByteArray b = konec < 0 ? d.mid(2) : d.mid(2, konec - 2);
        d = konec < 0 ? QByteArray() : d.mid(konec + 1);
        const Pravidlo* p = NajdiPravidlo(zpusob, druh, kod);
        if (p) Proved(*p, Text(zpusob, b, p->z852), r, jineJmeno);
        if (druh == 1 && kod == "20") druh = Rozhodni(zpusob, Text(zpusob, b, true), r);
    }
    return true;
}

void NactiVypisMT940(KontextImportu& k, int zpusob, const QByteArray& data)
{
    Importer(k, zpusob).Proved(data);
}

} // namespace bv
