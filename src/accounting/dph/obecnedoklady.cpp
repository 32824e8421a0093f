/*
 * Takes a general VAT document from typed text to rows of H027 and back. The Cti functions turn
 * text into values and answer with a message, empty on success; the Prepocti functions then bring
 * the amounts of a line into step. UkonZapisu validates nothing itself, so KontrolaDokladu has to
 * pass first; both skip the same lines, those prazdny calls empty. UkonZapisu and UkonZruseni
 * touch no table when called: they return a TUkonKnihy whose prace holds the SQL and runs later,
 * inside the transaction handed to it.
 */
#include "accounting/dph/obecnedoklady.h"
#include "accounting/dph/radkydph.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/dates.h"

namespace obecnedph {

namespace {

QString txt(const char* t) { return QString::fromUtf8(t); }

// An empty text goes in as NULL. Nothing is trimmed here, so a text of spaces counts as filled.
void textNeboNull(db::Query& q, const char* p, const QString& s)
{
    if (s.isEmpty()) q.ParamByName(QLatin1String(p)).setNull();
    else q.ParamByName(QLatin1String(p)).setString(s);
}

// A crown, the step from which a typed amount that differs is worth a warning.
constexpr int64_t kKoruna = Currency::Scale;

// Works on the raw scaled integers, so no floating-point error decides a borderline case. The gap
// counts in both directions: exactly 1.00 differs, 0.99 does not, whichever amount is larger.
bool liseOKorunu(Currency a, Currency b)
{
    const int64_t d = (a - b).raw();
    return d >= kKoruna || d <= -kKoruna;
}

// The largest amount a line takes: a billion crowns and more is a typing error,
// and the sums of a period's lines must stay in the table's range.
const Currency kMezCastky = Currency::fromInt(1000000000000LL);

} // namespace

// Text, date, periods, original document and DIC are not looked at: a line holding nothing but
// those is empty and is dropped by the write. A line with a type and zero amounts is not empty.
bool Radek::prazdny() const
{
    return typDPH.trimmed().isEmpty() && kcbd.isZero() && kcdph.isZero() && kccelk.isZero();
}

// An unknown number is no error: the result carries the number asked for, zero marks and no lines,
// so a caller tells a missing document by radky being empty.
Doklad NactiDoklad(db::Transaction& tr, int64_t cislo)
{
    Doklad d;
    d.cislo = cislo;
    db::Query q(tr, QStringLiteral("SELECT * FROM H027 WHERE DOKLAD = :DOKLAD ORDER BY RADEK"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(cislo);
    for (q.Open(); !q.Eof(); q.Next()) {
        Radek r;
        r.typDPH = q.FieldByName(QStringLiteral("TYPDPH")).AsString().trimmed();
        r.sazba = q.FieldByName(QStringLiteral("SAZBADPH")).AsCurrency();
        r.kodPP = q.FieldByName(QStringLiteral("KODPP")).AsInteger();
        r.datDPH = q.FieldByName(QStringLiteral("DATDPH")).AsDate();
        r.obdobiDPH = q.FieldByName(QStringLiteral("OBDOBIDPH")).AsInteger();
        r.obdobiKH = q.FieldByName(QStringLiteral("OBDOBIKH")).AsInteger();
        r.text = q.FieldByName(QStringLiteral("TEXT")).AsString();
        r.kcbd = q.FieldByName(QStringLiteral("KCBD")).AsCurrency();
        r.kcdph = q.FieldByName(QStringLiteral("KCDPH")).AsCurrency();
        r.kccelk = q.FieldByName(QStringLiteral("KCCELK")).AsCurrency();
        r.puvDoklad = q.FieldByName(QStringLiteral("PUVDOKLAD")).AsString();
        r.nazevDO = q.FieldByName(QStringLiteral("NAZEVDO")).AsString();
        r.dic = q.FieldByName(QStringLiteral("DIC")).AsString();
        // the marks are the document's: the last line's stand
        d.khRadek = q.FieldByName(QStringLiteral("KHRADEK")).AsInteger();
        d.khPomer = q.FieldByName(QStringLiteral("KHPOMER")).AsInteger();
        d.radky.push_back(r);
    }
    return d;
}

// A type that exists with a blank class gives an empty string, not nullopt; KontrolaDokladu
// therefore accepts it and SazbaTridy gives it the rate 0. A blank type returns nullopt without a
// query.
std::optional<QString> TridaTypu(db::Transaction& tr, const QString& typDPH)
{
    const QString t = typDPH.trimmed();
    if (t.isEmpty()) return std::nullopt;
    db::Query q(tr, QStringLiteral("SELECT S_1 FROM HC06 WHERE TYPDPH = :TYPDPH"));
    q.ParamByName(QStringLiteral("TYPDPH")).setString(t);
    q.Open();
    if (q.Eof()) return std::nullopt;
    return q.FieldByName(QStringLiteral("S_1")).AsString().trimmed();
}

// The date matters for class 6 alone. An invalid date is replaced there by 1 January 2024, so a
// line not yet dated gets 12 and not 10.
Currency SazbaTridy(const QString& trida, const QDate& datum, const SazbyFirmy& firmy)
{
    const QString s = trida.trimmed();
    if (s == QLatin1String("1")) return firmy.dph1;
    if (s == QLatin1String("2")) return firmy.dph2;
    if (s == QLatin1String("3")) return firmy.dph3;
    if (s == QLatin1String("4")) return Currency::fromInt(19);
    if (s == QLatin1String("5")) return Currency::fromInt(9);
    if (s == QLatin1String("7")) return Currency::fromInt(14);
    if (s == QLatin1String("8")) return Currency::fromInt(20);
    // the second reduced rate of the supply's date: 10 % was raised to 12 % in 2024
    if (s == QLatin1String("6")) return Currency::fromDouble(VratSazbuDPH3(datum.isValid() ? datum : QDate(2024, 1, 1)));
    return {};
}

// The VAT has to be set before the total, which is built from it: a base of 1000 at 21 % gives
// 210, then 1210.
void PrepoctiZeZakladu(Radek& r)
{
    r.kcdph = doklad::DPHZakladu(r.kcbd, r.sazba);
    r.kccelk = r.kcbd + r.kcdph;
}

// The typed VAT is kept and carried into the total even when the answer is true. With a base of
// 1000 at 21 %, a typed 211 gives the total 1211 and true; 210.50 gives 1210.50 and false.
bool PrepoctiZDPH(Radek& r)
{
    r.kccelk = r.kcbd + r.kcdph;
    return liseOKorunu(r.kcdph, doklad::DPHZakladu(r.kcbd, r.sazba));
}

// Changes nothing in the line; a total that differs stays as typed.
bool RozdilCelku(const Radek& r) { return liseOKorunu(r.kccelk, r.kcbd + r.kcdph); }

// Reads the gross amount from kcbd and overwrites it with the base, so a second call would split
// the base again. With 1210 at 21 % typed as the base, the line becomes 1000, 210 and 1210.
void PrepoctiZCelku(Radek& r, bool koeficient)
{
    const Currency brutto = r.kcbd;
    // A line without a valid date is split the ordinary way even when the coefficient was asked
    // for.
    const bool podleKoeficientu = koeficient && r.datDPH.isValid() && r.datDPH < QDate(2019, 4, 1);
    const doklad::CastkaSDani s = podleKoeficientu ? doklad::RozdelCastkuKoeficientem(brutto, r.sazba)
                                                   : doklad::RozdelCastkuSDani(brutto, r.sazba);
    r.kcbd = s.zaklad;
    r.kcdph = s.dph;
    r.kccelk = brutto;
}

// On a message `c` keeps its former value; it is assigned only when the text is accepted. Ordinary
// and non-breaking spaces are removed first, so a grouped "1 234" reads as 1234. The limit itself
// is refused in both signs: 999 999 999 999 passes, 1 000 000 000 000 does not.
QString CtiCastku(const QString& text, Currency& c)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' ')).remove(QChar(0xa0));
    if (t.isEmpty()) {
        c = Currency();
        return {};
    }
    const std::optional<Currency> v = Currency::parse(t);
    if (!v) return txt("Chybně zadaná částka \"%1\" !").arg(text.trimmed());
    if (*v >= kMezCastky || *v <= -kMezCastky) return txt("Částka %1 je příliš velká !").arg(text.trimmed());
    c = *v;
    return {};
}

// One closing percent sign is dropped, so "21 %" and "21" give the same rate, and a lone "%"
// counts as empty, that is 0. The bounds 0 and 100 are both allowed; on a message `c` is
// unchanged.
QString CtiSazbu(const QString& text, Currency& c)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char('%'))) t.chop(1);
    if (t.trimmed().isEmpty()) {
        c = Currency();
        return {};
    }
    const std::optional<Currency> v = Currency::parse(t.trimmed());
    if (!v || *v < Currency() || *v > Currency::fromInt(100)) return txt("Chybně zadaná sazba DPH \"%1\" !").arg(text.trimmed());
    c = *v;
    return {};
}

// An empty text or "0" is taken as no period only for the payer kind N; for other kinds it goes to
// PlatneObdobi like any text. On a message `obdobi` is unchanged.
QString CtiObdobi(const QString& text, QChar platce, int& obdobi)
{
    const QString t = text.trimmed();
    if ((t.isEmpty() || t == QLatin1String("0")) && platce == QLatin1Char('N')) {
        obdobi = 0;
        return {};
    }
    const std::optional<int> o = dph::PlatneObdobi(t, platce);
    if (!o) return txt("Chybně zadané období \"%1\" !").arg(t);
    obdobi = *o;
    return {};
}

// Stops at the first line that fails. A line with an amount but no type is not empty, so it is
// looked up, found to have no class and refused with an empty type in the message.
QString KontrolaDokladu(db::Transaction& tr, const Doklad& d)
{
    if (d.cislo <= 0) return txt("Není zadáno číslo dokladu !");
    int radku = 0;
    for (const Radek& r : d.radky) {
        if (r.prazdny()) continue;
        ++radku;
        if (!TridaTypu(tr, r.typDPH)) return txt("Typ DPH \"%1\" není v číselníku typů DPH !").arg(r.typDPH.trimmed());
    }
    if (radku == 0) return txt("Doklad nemá žádnou položku !");
    return {};
}

QString TextNezapsano() { return txt("POZOR !!! Doklad se nepodařilo zapsat !"); }
QString TextNezruseno() { return txt("POZOR !!! Doklad se nepodařilo zrušit !"); }
QString OtazkaZruseni(int64_t cislo) { return txt("Opravdu zrušit obecný doklad DPH č.") + QString::number(cislo) + QStringLiteral(" ?"); }
QString TextZruseno() { return txt("OK - Doklad byl zrušen !"); }

// `z` must not be null: it is read here at once. The work shares ownership of it, so the document
// outlives the caller's own pointer until the work has run.
TUkonKnihy UkonZapisu(std::shared_ptr<const Zapis> z)
{
    TUkonKnihy u;
    u.dalsiRok = z->dalsiRok;
    u.zprava = TextNezapsano();
    u.rutina = QStringLiteral("TFormU16.ZapisData");
    u.tabulkaChyby = QStringLiteral("H027");
    const QString cislo = QString::number(z->doklad.cislo);
    u.kliceChyby = [cislo] { return cislo; };
    u.prace = [z](TTransakceKnihy& t) {
        const Doklad& d = z->doklad;
        // the old number's lines go: a renumbered document moves whole
        if (z->puvodni > 0) {
            // The delete has to come before the inserts: a document saved again under its own
            // number would otherwise meet its old DOKLAD and RADEK keys, and a shortened one would
            // keep its surplus lines.
            db::Query smaz(t.rok, QStringLiteral("DELETE FROM H027 WHERE (DOKLAD = :DOKLAD)"));
            smaz.ParamByName(QStringLiteral("DOKLAD")).setInt64(z->puvodni);
            t.Proved(smaz);
        }
        // One statement serves all lines, so each pass sets every parameter, NULLs included; one
        // left out could carry over the previous line's value.
        db::Query v(t.rok, QStringLiteral(
            "INSERT INTO H027 (DOKLAD,RADEK,TYPDPH,SAZBADPH,KodPP,DATDPH,OBDOBIDPH,OBDOBIKH,TEXT,KCBD,KCDPH,KCCELK,PuvDoklad,"
            "NazevDO,DIC,KHradek,KHpomer)  VALUES (:DOKLAD,:RADEK,:TYPDPH,:SAZBADPH,:KodPP,:DATDPH,:OBDOBIDPH,:OBDOBIKH,:TEXT,"
            ":KCBD,:KCDPH,:KCCELK,:PuvDoklad,:NazevDO,:DIC,:KHradek,:KHpomer)"));
        int radek = 0;
        for (const Radek& r : d.radky) {
            if (r.prazdny()) continue;
            v.ParamByName(QStringLiteral("DOKLAD")).setInt64(d.cislo);
            // Counts written lines only, so the numbers have no gaps: of three lines with the
            // middle one empty, the first and third become 1 and 2.
            v.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
            v.ParamByName(QStringLiteral("TYPDPH")).setString(r.typDPH.trimmed().left(3));
            v.ParamByName(QStringLiteral("SAZBADPH")).setCurrency(r.sazba);
            v.ParamByName(QStringLiteral("KodPP")).setInteger(r.kodPP);
            if (r.datDPH.isValid()) v.ParamByName(QStringLiteral("DATDPH")).setDate(r.datDPH);
            else v.ParamByName(QStringLiteral("DATDPH")).setNull();
            v.ParamByName(QStringLiteral("OBDOBIDPH")).setInteger(r.obdobiDPH);
            v.ParamByName(QStringLiteral("OBDOBIKH")).setInteger(r.obdobiKH);
            // The texts are cut to 40 characters and the DIC to 15 before they are bound; the
            // caller gets no message about the cut.
            textNeboNull(v, "TEXT", r.text.left(40));
            v.ParamByName(QStringLiteral("KCBD")).setCurrency(r.kcbd);
            v.ParamByName(QStringLiteral("KCDPH")).setCurrency(r.kcdph);
            v.ParamByName(QStringLiteral("KCCELK")).setCurrency(r.kccelk);
            textNeboNull(v, "PuvDoklad", r.puvDoklad.left(40));
            textNeboNull(v, "NazevDO", r.nazevDO.left(40));
            textNeboNull(v, "DIC", r.dic.left(15));
            // The marks belong to the document and are repeated on its rows, because H027 has no
            // separate header row; NactiDoklad relies on them being equal.
            v.ParamByName(QStringLiteral("KHradek")).setInteger(d.khRadek);
            v.ParamByName(QStringLiteral("KHpomer")).setInteger(d.khPomer);
            t.Proved(v);
        }
    };
    return u;
}

// The number is captured by value, so the returned work depends on nothing of the caller's. Unlike
// the write, it also fills zmena, klice and popis.
TUkonKnihy UkonZruseni(int64_t cislo, bool dalsiRok)
{
    TUkonKnihy u;
    u.dalsiRok = dalsiRok;
    u.zmena = QStringLiteral("Výmaz položky");
    u.klice = QString::number(cislo);
    u.popis = txt("Zrušení obecného dokladu DPH");
    u.zprava = TextNezruseno();
    u.rutina = QStringLiteral("TFormU16.TestZrusit");
    u.tabulkaChyby = QStringLiteral("H027");
    u.kliceChyby = [cislo] { return QString::number(cislo); };
    u.prace = [cislo](TTransakceKnihy& t) {
        db::Query smaz(t.rok, QStringLiteral("DELETE FROM H027 WHERE (DOKLAD = :DOKLAD)"));
        smaz.ParamByName(QStringLiteral("DOKLAD")).setInt64(cislo);
        t.Proved(smaz);
    };
    return u;
}

} // namespace obecnedph
