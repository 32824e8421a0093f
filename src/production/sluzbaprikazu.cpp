// The production order book's data work: reading, checking, writing and
// deleting an order, its lines from the bill of materials and the clipboard.
#include "production/sluzbaprikazu.h"
#include <QLocale>
#include <algorithm>
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "production/kusovnik.h"
#include "production/sluzbakusovniku.h"
#include "shared/text/texts.h"
#include "shared/context/th002.h"

namespace prikazy {

namespace {

// The literals hold Czech letters in UTF-8. Read as Latin-1, as QLatin1String does, they would
// come out garbled.
QString txtP(const char* t) { return QString::fromUtf8(t); }

// An invalid QDate is how the records say "no date"; it is written as NULL.
void vazDatumP(db::Query& q, const char* p, const QDate& d)
{
    if (d.isValid()) q.ParamByName(QLatin1String(p)).setDate(d);
    else q.ParamByName(QLatin1String(p)).setNull();
}

// Empty text is stored as NULL, not as an empty string. SkupinyPrikazu relies on this: it leaves
// out lines without a group by testing SKUP for NULL.
void vazTextP(db::Query& q, const char* p, const QString& s)
{
    if (s.isEmpty()) q.ParamByName(QLatin1String(p)).setNull();
    else q.ParamByName(QLatin1String(p)).setString(s);
}

// Sorts by group, then by item number, with lines without a group first. The comparison is by
// characters, so item "10" comes before "9". Equal keys keep their order, which matters because
// UkonZapisu numbers the stored lines by this sequence.
void serad(std::vector<RadekPrikazu>& radky)
{
    std::stable_sort(radky.begin(), radky.end(), [](const RadekPrikazu& a, const RadekPrikazu& b) {
        return std::pair(a.skup, a.cislo) < std::pair(b.skup, b.cislo);
    });
}

// Reads every column by name, so the query must deliver them all. Texts are trimmed because the
// groups are later compared as whole strings, where "1 " would not equal "1".
RadekPrikazu radekZDotazu(const db::Query& q)
{
    RadekPrikazu r;
    r.id = q.FieldByName(QStringLiteral("ID")).AsInt64();
    r.id2 = q.FieldByName(QStringLiteral("ID2")).AsInt64();
    r.skup = q.FieldByName(QStringLiteral("SKUP")).AsString().trimmed();
    r.cislo = q.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
    r.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
    r.popis = q.FieldByName(QStringLiteral("POPIS")).AsString().trimmed();
    r.mj = q.FieldByName(QStringLiteral("MJ")).AsString().trimmed();
    r.mnoz = q.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
    r.mnozVyd = q.FieldByName(QStringLiteral("MNOZVYD")).AsCurrency();
    r.mnozObj = q.FieldByName(QStringLiteral("MNOZOBJ")).AsCurrency();
    r.vydejka = q.FieldByName(QStringLiteral("VYDEJKA")).AsInt64();
    r.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
    r.prevzal = q.FieldByName(QStringLiteral("PREVZAL")).AsString().trimmed();
    return r;
}

// Writes one row for each text, cut to 100 characters; an empty list writes nothing. It runs in
// the transaction of the change it describes, so both are kept or dropped together.
void zapisLog(const TTransakceKnihy& t, const QString& cisloVP, const QStringList& texty, int cu)
{
    db::Query q(t.rok, QStringLiteral("INSERT INTO V049 (CISLOVP,TEXT,CU) VALUES (:CISLOVP,:TEXT,:CU)"));
    for (const QString& text : texty) {
        q.ParamByName(QStringLiteral("CISLOVP")).setString(cisloVP);
        q.ParamByName(QStringLiteral("TEXT")).setString(text.left(100));
        q.ParamByName(QStringLiteral("CU")).setInteger(cu);
        t.Proved(q);
    }
}

// The daily production rows after a corrected completion date.
void opravUkonceni(const TTransakceKnihy& t, const ZapisPrikazu& z)
{
    const Prikaz& p = z.prikaz;
    // The two corrections differ in what they may touch: PoPrijmu only adds a row, Datum only
    // changes or deletes rows with MNOZPREV = 0. Any other value of `oprava` leaves V038 alone.
    if (z.oprava == OpravaUkonceni::PoPrijmu) {
        // the received row stays; a new date gets a row of its own
        if (!p.datumUkon.isValid()) return;
        // MNOZPREV is inserted as 0, so PrijateVyroby doesn't count this row as received and a
        // later Datum correction still finds it.
        db::Query q(t.rok, QStringLiteral("INSERT INTO V038 (DATUM,CISLO,NAZEV,POPIS,MJ,MNOZ,MNOZPREV,PRUMCS,ZAKAZKA)"
                                          " VALUES (:DATUM,:CISLO,:NAZEV,:POPIS,:MJ,:MNOZ,0,:PRUMCS,:ZAKAZKA)"));
        q.ParamByName(QStringLiteral("DATUM")).setDate(p.datumUkon);
        q.ParamByName(QStringLiteral("CISLO")).setString(p.cisloVP);
        vazTextP(q, "NAZEV", p.nazev.left(15));
        vazTextP(q, "POPIS", p.popis.left(40));
        vazTextP(q, "MJ", p.mj.left(3));
        q.ParamByName(QStringLiteral("MNOZ")).setCurrency(p.mnozstvi);
        // The price is converted to crowns only when the order has a rate above zero; otherwise it
        // goes in as entered.
        q.ParamByName(QStringLiteral("PRUMCS")).setCurrency(p.kurz > Currency() ? CenaKc(p) : p.cena);
        if (p.zakazka > 0) q.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(p.zakazka);
        else q.ParamByName(QStringLiteral("ZAKAZKA")).setNull();
        t.Proved(q);
    } else if (z.oprava == OpravaUkonceni::Datum) {
        // Taking the completion date away removes the daily production rows, but only those with
        // MNOZPREV = 0. Rows PrijateVyroby counts as received stay.
        if (!p.datumUkon.isValid()) {
            db::Query q(t.rok, QStringLiteral("delete from V038 where (CISLO = :CISLO) and (MNOZPREV = 0)"));
            q.ParamByName(QStringLiteral("CISLO")).setString(p.cisloVP);
            // Only a date that really differs from the one before the edit is written; an
            // unchanged date runs no statement.
            t.Proved(q);
        } else if (p.datumUkon != z.puvodniUkonceni) {
            db::Query q(t.rok, QStringLiteral("update V038 set DATUM = :DATUM where (CISLO = :CISLO) and (MNOZPREV = 0)"));
            q.ParamByName(QStringLiteral("DATUM")).setDate(p.datumUkon);
            q.ParamByName(QStringLiteral("CISLO")).setString(p.cisloVP);
            t.Proved(q);
        }
    }
}

} // namespace

// When the conversion has no result this returns zero, not an error, so a caller can't tell it
// from a price of zero.
Currency CenaKc(const Prikaz& p)
{
    return doklad::CastkaVKc(p.cena, p.kurz, Currency::fromInt(1)).value_or(Currency());
}

// Gives "V" when every material line has exactly its required quantity issued, "A" when that fails
// but something was issued in group 1, and empty text otherwise. With a single group 1 line of 10
// pieces, 10 issued gives "V", 4 gives "A" and 0 gives empty text. An order without material lines
// gives "V", since nothing contradicts it.
QString StavVydeje(const std::vector<RadekPrikazu>& radky)
{
    bool vse = true, cast = false;
    for (const RadekPrikazu& r : radky) {
        const QString s = r.skup.toUpper();
        // Lines without a group, or with one that is not material, have no say in the state.
        if (s.isEmpty() || !SkupinyMaterialu.contains(s)) continue;
        if (r.mnozVyd != r.mnoz) vse = false;
        // Only group 1 can lead to "A". A partial issue in another material group just prevents
        // "V".
        if (s == u"1" && r.mnozVyd > Currency()) cast = true;
    }
    return vse ? QStringLiteral("V") : cast ? QStringLiteral("A") : QString();
}

// The Czech locale is fixed so that log texts look alike whatever the workstation's settings. The
// width is a minimum: 12.5 at width 7 becomes "  12,50", while a longer number is not cut. The
// conversion to double serves the text only.
QString TextMnozstviLogu(Currency c, int sirka)
{
    QLocale cs(QLocale::Czech, QLocale::CzechRepublic);
    return cs.toString(c.toDouble(), 'f', 2).rightJustified(sirka);
}

std::optional<Prikaz> NactiPrikaz(db::Transaction& tr, const QString& cisloVP)
{
    // The left join keeps an order whose ZAKAZKA is empty or not in V021; it then loads without
    // the contract's name.
    db::Query q(tr, QStringLiteral("SELECT V046.*, V021.NAZEVZAK FROM V046 left join V021 on V021.ZAKAZKA = V046.ZAKAZKA"
                                   " WHERE CISLOVP = :CISLOVP"));
    q.ParamByName(QStringLiteral("CISLOVP")).setString(cisloVP);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    Prikaz p;
    auto t = [&](const char* n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed(); };
    p.cisloVP = t("CISLOVP");
    p.nazev = t("NAZEV");
    p.popis = t("POPIS");
    p.mj = t("MJ");
    p.mena = t("MENA");
    p.stav = t("STAV");
    // The note is the one text read without trimming, so its own blanks and line breaks survive
    // loading and saving.
    p.poznamka = q.FieldByName(QStringLiteral("POZNAMKA1")).AsString();
    p.nazevZak = t("NAZEVZAK");
    p.zakazka = q.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
    p.mnozstvi = q.FieldByName(QStringLiteral("MNOZSTVI")).AsCurrency();
    p.cena = q.FieldByName(QStringLiteral("CENA")).AsCurrency();
    p.kurz = q.FieldByName(QStringLiteral("KURZ")).AsCurrency();
    p.termin = q.FieldByName(QStringLiteral("TERMIN")).AsDate();
    p.datZarDov = q.FieldByName(QStringLiteral("DATZARDOV")).AsDate();
    p.datumUkon = q.FieldByName(QStringLiteral("DATUMUKON")).AsDate();
    // The lines are read in the same transaction as the head. UkonZapisu later compares the
    // originals with the stored lines by id, so all groups are loaded here.
    p.radky = RadkyPrikazu(tr, cisloVP, QStringLiteral("*"));
    return p;
}

bool ExistujePrikaz(db::Transaction& tr, const QString& cisloVP)
{
    db::Query q(tr, QStringLiteral("select count(*) as POCET from V046 where CISLOVP = :CISLOVP"));
    q.ParamByName(QStringLiteral("CISLOVP")).setString(cisloVP);
    q.ExecQuery();
    // A count without grouping returns exactly one row even when nothing matches, so no Eof test
    // is needed.
    return q.field(0).AsInteger() > 0;
}

// The fields are taken by position, so the order of the select list and of the members of Vyrobek
// must stay the same.
std::optional<Vyrobek> NactiVyrobek(db::Transaction& tr, const QString& cislo)
{
    db::Query q(tr, QStringLiteral("select CISLO, NAZEV, POPIS, MJ, PCENA from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    return Vyrobek{q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed(),
                   q.field(3).AsString().trimmed(), q.field(4).AsCurrency()};
}

// A column name can't be bound as a parameter, so it is put into the text itself, and only NAZEV
// and POPIS pass; anything else becomes CISLO. The searched text stays the parameter :S. STARTING
// distinguishes case and the column is turned to capitals, so the caller has to bind :S in
// capitals too.
QString DotazPolozek(const QString& sloupec, bool uvnitr, const QString& druh)
{
    // A description is searched anywhere in its text even when `uvnitr` is false.
    const QString jak = uvnitr || sloupec == u"POPIS" ? QStringLiteral(" CONTAINING ") : QStringLiteral(" STARTING ");
    // "2" and "1" narrow the search to that DRUH; any other value drops the condition and searches
    // all items.
    const QString podminka = druh == u"2" ? QStringLiteral("(DRUH = '2') AND ") : druh == u"1" ? QStringLiteral("(DRUH = '1') AND ") : QString();
    return QStringLiteral("SELECT CISLO,NAZEV,POPIS,MJ,PCENA,PCENAD,TYPD,STAT2 FROM S010 WHERE ") + podminka + QStringLiteral("(UPPER(")
           + (sloupec == u"NAZEV" || sloupec == u"POPIS" ? sloupec : QStringLiteral("CISLO")) + QStringLiteral(" COLLATE PXW_CSY)") + jak
           + QStringLiteral(":S)");
}

// Unlike in DotazPolozek, there is no "all kinds" here: whatever is not "2" is taken as "1".
QString DotazPolozekDruhu(const QString& druh)
{
    return QStringLiteral("SELECT CISLO,NAZEV,POPIS,MJ,PCENA,PCENAD,TYPD,STAT2 FROM S010 WHERE (DRUH = '")
           + (druh == u"2" ? QStringLiteral("2") : QStringLiteral("1")) + QStringLiteral("')");
}

QString DotazZakazek()
{
    // The limit is strict, so number 1000 itself is left out.
    return QStringLiteral("SELECT ZAKAZKA,NAZEV,NAZEVZAK FROM V021 WHERE (DATPRE IS NULL) and (ZAKAZKA > 1000)");
}

// Received production is told by MNOZPREV other than 0. MAX gives NULL when no such row exists or
// none has a document number; `doklad` is then 0.
PrijataVyroba PrijateVyroby(db::Transaction& tr, const QString& cisloVP)
{
    db::Query q(tr, QStringLiteral("select count(*), max(DOKLADVYR) from V038 where (CISLO = :CISLO) and (MNOZPREV <> 0)"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cisloVP);
    q.ExecQuery();
    PrijataVyroba v;
    if (!q.Eof()) {
        v.pocet = q.field(0).AsInteger();
        v.doklad = q.field(1).isNull() ? 0 : q.field(1).AsInt64();
    }
    return v;
}

// No value means the contract does not exist, while an empty string means it exists with a blank
// name. Callers should keep the two apart.
std::optional<QString> NazevZakazky(db::Transaction& tr, int64_t zakazka)
{
    db::Query q(tr, QStringLiteral("select NAZEVZAK from V021 where ZAKAZKA = :ZAKAZKA"));
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(zakazka);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    return q.field(0).AsString().trimmed();
}

// Returns the rate for one unit of the currency; an empty code counts as crowns. If HS03 has no
// rate above zero, the euro gets its default and other currencies get 1, which KontrolaPrikazu
// then refuses for a foreign currency, so the missing rate comes to light there.
Currency KurzMeny(db::Transaction& tr, const QString& mena)
{
    const QString m = mena.trimmed().toUpper();
    if (m.isEmpty() || m == u"CZK") return Currency::fromInt(1);
    db::Query q(tr, QStringLiteral("select KURZ, MNOZSTVI from HS03 where KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setString(m.left(3));
    q.ExecQuery();
    if (!q.Eof() && !q.field(0).isNull() && q.field(0).AsCurrency() > Currency()) {
        const int jednotky = q.field(1).AsInteger();
        // HS03 may quote a rate for several units: 25 for 100 units becomes 0.25. A unit count of
        // 0 or 1 leaves the rate as it is, which also avoids dividing by zero.
        return jednotky > 1 ? q.field(0).AsCurrency() / Currency::fromInt(jednotky) : q.field(0).AsCurrency();
    }
    return m == u"EUR" ? VychoziKurzEUR : Currency::fromInt(1);
}

QString TextPolotovaru(const QString& cislo, Currency mnoz)
{
    return txtP("doplněn polotovar: ") + cislo + txtP(" - množství: ") + TextMnozstviLogu(mnoz, 7);
}

// An empty result has two meanings. If the breakdown failed, `zprava` holds the reason; if the
// product simply has no bill and `samSebou` is false, `zprava` is left untouched. It is never
// cleared here, so the caller should pass it in empty.
std::vector<RadekPrikazu> RadkyZKusovniku(TDataVyroby& data, const QString& cislo, Currency mnoz, QString* zprava, bool samSebou)
{
    TRozpisKusovniku rozpis;
    const VysledekRozpisu v = rozpis.NaplnKusovnik(data, cislo, mnoz, 10, 1);
    std::vector<RadekPrikazu> radky;
    if (!v.hotovo()) {
        if (zprava) *zprava = v.zprava;
        return radky;
    }
    // a product without a bill is its own only row
    if (!samSebou && rozpis.V072.size() == 1 && rozpis.V072.front().Cislo.compare(cislo, Qt::CaseInsensitive) == 0) return radky;
    for (const RadekRozpisu& x : rozpis.V072) {
        RadekPrikazu r;
        r.skup = x.Skup.trimmed().toUpper();
        // A line of the bill without a group takes its item card's, and general
        // material where the card names none: material it is, to be issued.
        if (r.skup.isEmpty() && x.Typ_PN.trimmed() == u"1") {
            r.skup = data.SkupinaKarty(x.Cislo);
            if (r.skup.isEmpty() || !Skupiny.contains(r.skup)) r.skup = QStringLiteral("1");
        }
        r.cislo = x.Cislo;
        // The texts are cut to the same 15, 40 and 3 characters as in UkonZapisu, so the user sees
        // them as they will be stored.
        r.nazev = x.Nazev.left(15);
        r.popis = x.Popis.left(40);
        r.mj = x.MJ.left(3);
        r.mnoz = x.Mnoz;
        radky.push_back(r);
    }
    // The same sort is used before writing, so the lines keep this order once saved.
    serad(radky);
    return radky;
}

// Tests that need only the order come first, then the contract in the database, then the questions
// to the user. A false result with an empty `zprava` means the user declined, so there is nothing
// more to report.
bool KontrolaPrikazu(db::Transaction& tr, const Prikaz& p, TDotazyUkonu& otazky, QString& zprava)
{
    zprava.clear();
    if (p.cisloVP.isEmpty()) {
        zprava = txtP("Není zadáno číslo výrobního příkazu !");
        return false;
    }
    if (p.cisloVP.size() > 15) {
        zprava = txtP("Číslo výrobního příkazu „%1“ je delší než 15 znaků !").arg(p.cisloVP.left(20));
        return false;
    }
    if (p.mnozstvi <= Currency() || p.mnozstvi > Currency::fromInt(1000000000)) {
        zprava = txtP("Množství výrobků musí být větší než 0 a nejvýše 1 000 000 000 !");
        return false;
    }
    // A line without a group passes. The length is tested separately so that a text of several
    // characters can't pass as a run of permitted letters.
    for (const RadekPrikazu& r : p.radky)
        if (r.skup.size() > 1 || (!r.skup.isEmpty() && !Skupiny.contains(r.skup.toUpper()))) {
            zprava = txtP("Skupina „%1“ u položky %2 není povolena (1, 3, 9, A–I, K) !").arg(r.skup.left(5), r.cislo);
            return false;
        }
    bool chyba = false;
    db::Query q(tr, QStringLiteral("select count(*) as POCET from V021 where ZAKAZKA = :ZAKAZKA"));
    // The contract is required: a number not found in V021 stops the write, and that includes 0
    // unless V021 holds such a row.
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(p.zakazka);
    q.ExecQuery();
    if (q.field(0).AsInteger() == 0) {
        zprava = txtP("Zadaná zakázka není v číselníku !");
        return false;
    }
    if (p.cena.isZero()) {
        // Agreeing to a zero price ends the check with success, so the rate tests below are not
        // reached. Declining only marks the failure and lets the checks go on.
        if (otazky.Otazka(txtP("Není zadána cena - opravdu zapsat ?"), false)) return true;
        chyba = true;
    }
    // rate 1 belongs to crowns and to the firm's own currency only
    const QString mena = UpravMenu(p.mena);
    // A rate of 0 is refused for every currency, crowns included. A rate of 1 for EUR is refused
    // too, unless EUR is the firm's own currency.
    if (p.kurz.isZero() || (p.kurz == Currency::fromInt(1) && mena != u"CZK" && mena != UpravMenu(TH002.Mena.str()))) {
        zprava = txtP("Není zadán kurz !");
        return false;
    }
    if (p.kurz > Currency::fromInt(1) && p.cisloVP.startsWith(QLatin1String("TUZ"))
        && !otazky.Otazka(txtP("Pozor - zadán kurz u tuzemského kontejneru !\rOpravdu chcete zapsat výrobní příkaz ?"), false))
        chyba = true;
    return !chyba;
}

// Only prepares the work; the caller runs it later. That is why the lambda holds its own share of
// `z` and not references to locals. Inside, the order matters: the comparison with the stored
// lines must come before the deletes, and the state is computed from the lines about to be
// written.
TUkonKnihy UkonZapisu(std::shared_ptr<const ZapisPrikazu> z)
{
    TUkonKnihy u;
    u.dalsiRok = z->dalsiRok;
    u.zprava = txtP("Výrobní příkaz se nepodařilo zapsat !");
    u.rutina = QStringLiteral("TFormV13.ZapisData");
    u.prace = [z](TTransakceKnihy& t) {
        const Prikaz& p = z->prikaz;
        // issues and orders made meanwhile are not written over
        if (!z->puvodni.empty()) {
            // This reads the lines as they are now, in the transaction that will replace them.
            const std::vector<RadekPrikazu> ted = RadkyPrikazu(t.rok, p.cisloVP, QStringLiteral("*"));
            for (const RadekPrikazu& a : z->puvodni) {
                const auto b = std::find_if(ted.begin(), ted.end(), [&](const RadekPrikazu& r) { return r.id == a.id; });
                // A line is matched by its ID, and one that has vanished counts as changed.
                // Suppose it was loaded with 0 issued and now has 4: without this refusal, the
                // delete and insert below would put the 0 back and lose the issue.
                if (b == ted.end() || b->mnozVyd != a.mnozVyd || b->mnozObj != a.mnozObj)
                    throw TOdmitnutiUkonu(txtP("Na výrobní příkaz %1 byl mezitím vydán nebo objednán materiál !\r"
                                               "Zrušte opravu a načtěte výrobní příkaz znovu.")
                                              .arg(p.cisloVP));
            }
        }
        // The order in `z` is const, so the sorting is done on a copy.
        std::vector<RadekPrikazu> radky = p.radky;
        serad(radky);
        // An order is saved by deleting and inserting it whole, so new and corrected orders take
        // the same path. The lines go before the head they belong to.
        for (const char* sql : {"DELETE FROM V047 WHERE CISLOVP = :CISLOVP", "DELETE FROM V046 WHERE CISLOVP = :CISLOVP"}) {
            db::Query q(t.rok, QLatin1String(sql));
            q.ParamByName(QStringLiteral("CISLOVP")).setString(p.cisloVP);
            t.Proved(q);
        }
        // One query serves all the lines. Every parameter must be set on each pass, to NULL if
        // need be, or a value from the previous line would be written again.
        db::Query vloz(t.rok, QStringLiteral("INSERT INTO V047 (ID, ID2, CISLOVP, RADEK, SKUP, CISLO, NAZEV, POPIS, MJ, MNOZ, MNOZVYD,"
                                             " MNOZOBJ, VYDEJKA, DATUM, PREVZAL) VALUES (:ID, :ID2, :CISLOVP, :RADEK, :SKUP, :CISLO,"
                                             " :NAZEV, :POPIS, :MJ, :MNOZ, :MNOZVYD, :MNOZOBJ, :VYDEJKA, :DATUM, :PREVZAL)"));
        int radek = 0;
        for (const RadekPrikazu& r : radky) {
            // A line read from the database returns under its own ID, which lets other open copies
            // of the order still find it in the comparison above. A new line has 0 and goes in as
            // NULL.
            if (r.id > 0) vloz.ParamByName(QStringLiteral("ID")).setInteger(r.id);
            else vloz.ParamByName(QStringLiteral("ID")).setNull();
            if (r.id2 > 0) vloz.ParamByName(QStringLiteral("ID2")).setInteger(r.id2);
            else vloz.ParamByName(QStringLiteral("ID2")).setNull();
            vloz.ParamByName(QStringLiteral("CISLOVP")).setString(p.cisloVP);
            // RADEK runs from 1 without gaps in the sorted order, so it is renumbered at every
            // save.
            vloz.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
            vazTextP(vloz, "SKUP", r.skup);
            vloz.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
            vazTextP(vloz, "NAZEV", r.nazev.left(15));
            vazTextP(vloz, "POPIS", r.popis.left(40));
            vazTextP(vloz, "MJ", r.mj.left(3));
            vloz.ParamByName(QStringLiteral("MNOZ")).setCurrency(r.mnoz);
            vloz.ParamByName(QStringLiteral("MNOZVYD")).setCurrency(r.mnozVyd);
            vloz.ParamByName(QStringLiteral("MNOZOBJ")).setCurrency(r.mnozObj);
            if (r.vydejka > 0) vloz.ParamByName(QStringLiteral("VYDEJKA")).setInteger(r.vydejka);
            else vloz.ParamByName(QStringLiteral("VYDEJKA")).setNull();
            vazDatumP(vloz, "DATUM", r.datum);
            vazTextP(vloz, "PREVZAL", r.prevzal);
            t.Proved(vloz);
        }
        db::Query hlava(t.rok, QStringLiteral("INSERT INTO V046 (CISLOVP, NAZEV, POPIS, ZAKAZKA, MNOZSTVI, MJ, CENA, MENA, KURZ, TERMIN,"
                                              " DATZARDOV, DATUMUKON, STAV, POZNAMKA1, CU) VALUES (:CISLOVP, :NAZEV, :POPIS, :ZAKAZKA,"
                                              " :MNOZSTVI, :MJ, :CENA, :MENA, :KURZ, :TERMIN, :DATZARDOV, :DATUMUKON, :STAV, :POZNAMKA1, :CU)"));
        hlava.ParamByName(QStringLiteral("CISLOVP")).setString(p.cisloVP);
        vazTextP(hlava, "NAZEV", p.nazev.left(15));
        vazTextP(hlava, "POPIS", p.popis.left(40));
        if (p.zakazka > 0) hlava.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(p.zakazka);
        else hlava.ParamByName(QStringLiteral("ZAKAZKA")).setNull();
        hlava.ParamByName(QStringLiteral("MNOZSTVI")).setCurrency(p.mnozstvi);
        vazTextP(hlava, "MJ", p.mj.left(3));
        hlava.ParamByName(QStringLiteral("CENA")).setCurrency(p.cena);
        vazTextP(hlava, "MENA", p.mena.trimmed().toUpper().left(3));
        hlava.ParamByName(QStringLiteral("KURZ")).setCurrency(p.kurz);
        vazDatumP(hlava, "TERMIN", p.termin);
        vazDatumP(hlava, "DATZARDOV", p.datZarDov);
        vazDatumP(hlava, "DATUMUKON", p.datumUkon);
        // The state is worked out from the lines being written; `p.stav`, as loaded, is not used.
        vazTextP(hlava, "STAV", StavVydeje(radky));
        vazTextP(hlava, "POZNAMKA1", p.poznamka);
        hlava.ParamByName(QStringLiteral("CU")).setInteger(z->cu);
        t.Proved(hlava);
        // the product's selling prices in crowns at the order's rate
        const Currency pcena = CenaKc(p);
        // If the price with tax can't be computed, the price without tax is stored in both
        // columns.
        const Currency pcenad =
            doklad::CenaSDani(pcena, Currency::fromDouble(z->dph2)).value_or(pcena);
        db::Query ceny(t.rok, QStringLiteral("UPDATE S010 SET  PCENA = :PCENA,  PCENAD = :PCENAD WHERE CISLO = :CISLO"));
        ceny.ParamByName(QStringLiteral("PCENA")).setCurrency(pcena);
        ceny.ParamByName(QStringLiteral("PCENAD")).setCurrency(pcenad);
        // The order number doubles as the item number in S010. If no item bears it, the update
        // changes no row and the save goes on.
        ceny.ParamByName(QStringLiteral("CISLO")).setString(p.cisloVP);
        t.Proved(ceny);
        zapisLog(t, p.cisloVP, z->texty, z->cu);
        opravUkonceni(t, *z);
    };
    return u;
}

// Empty text means the order may be deleted. Completion is tested first, so a finished order gives
// that reason even when material was issued as well. Any state blocks the deletion, "A" as much as
// "V".
QString DuvodBezVymazu(const Prikaz& p)
{
    if (p.datumUkon.isValid())
        return txtP("Výroba položky %1 je již ukončena !\rNelze provést výmaz položky !").arg(p.cisloVP);
    if (!p.stav.trimmed().isEmpty())
        return txtP("Na položku %1 již byl vydán materiál !\rNelze provést výmaz položky !").arg(p.cisloVP);
    return {};
}

// The lambda refers to the arguments directly, which holds because Proved is called before this
// function returns. Contrast UkonZapisu, whose work outlives the call and so shares ownership of
// its data.
TVysledekUkonu ZrusPrikaz(TProvadecUkonu& provadec, const Prikaz& p, int cu, bool dalsiRok)
{
    TUkonKnihy u;
    u.dalsiRok = dalsiRok;
    u.zprava = txtP("Výrobní příkaz se nepodařilo vymazat !");
    u.rutina = QStringLiteral("TFormV13.TestZrusit");
    u.zmena = txtP("Výmaz výrobního příkazu");
    u.klice = p.cisloVP;
    u.prace = [&](TTransakceKnihy& t) {
        // what is stored now decides, not the copy on the screen
        const std::optional<Prikaz> ted = NactiPrikaz(t.rok, p.cisloVP);
        // If the order is already gone there is nothing to object to: the deletes match no row and
        // the log entry is still written.
        if (ted)
            if (const QString d = DuvodBezVymazu(*ted); !d.isEmpty()) throw TOdmitnutiUkonu(d);
        // Dependent rows go first and the head in V046 last. The log in V049 is not among these
        // tables, so the order's history outlives it.
        for (const char* sql : {"delete from V048 where (CISLOVP = :CISLOVP)", "delete from V047 where (CISLOVP = :CISLOVP)",
                                "delete from V046 where (CISLOVP = :CISLOVP)"}) {
            db::Query q(t.rok, QLatin1String(sql));
            q.ParamByName(QStringLiteral("CISLOVP")).setString(p.cisloVP);
            t.Proved(q);
        }
        zapisLog(t, p.cisloVP, {txtP("Kompletní výmaz výrobku z knihy")}, cu);
    };
    return provadec.Proved(u, QStringLiteral("V046"), p.cisloVP);
}

// Only groups with at least one line appear, and lines without a group are not counted at all. The
// query asks for no particular order.
std::vector<std::pair<QString, int>> SkupinyPrikazu(db::Transaction& tr, const QString& cisloVP)
{
    db::Query q(tr, QStringLiteral("SELECT SKUP,COUNT(*) as POCET FROM V047 WHERE (CISLOVP = :CISLOVP) and (not SKUP IS NULL) GROUP BY SKUP"));
    q.ParamByName(QStringLiteral("CISLOVP")).setString(cisloVP);
    q.ExecQuery();
    std::vector<std::pair<QString, int>> s;
    for (; !q.Eof(); q.Next()) s.emplace_back(q.field(0).AsString().trimmed(), q.field(1).AsInteger());
    return s;
}

std::vector<RadekPrikazu> RadkyPrikazu(db::Transaction& tr, const QString& cisloVP, const QString& skup)
{
    // An empty group means all lines here, the same as "*", so lines without a group can't be
    // asked for on their own.
    const bool vse = skup.isEmpty() || skup == u"*";
    db::Query q(tr, vse ? QStringLiteral("SELECT * FROM V047 WHERE (CISLOVP = :CISLOVP) ORDER BY SKUP, CISLO")
                        : QStringLiteral("SELECT * FROM V047 WHERE (CISLOVP = :CISLOVP) AND (SKUP = :SKUP) ORDER BY SKUP, CISLO"));
    q.ParamByName(QStringLiteral("CISLOVP")).setString(cisloVP);
    // The parameter exists only in the narrower of the two queries, so it may be bound only for
    // that one.
    if (!vse) q.ParamByName(QStringLiteral("SKUP")).setString(skup);
    q.ExecQuery();
    std::vector<RadekPrikazu> r;
    for (; !q.Eof(); q.Next()) r.push_back(radekZDotazu(q));
    return r;
}

// Builds a list such as "1, A"; the first group goes in without a separator.
QString PridejSkupinu(const QString& zpusob, const QString& skup)
{
    return zpusob.isEmpty() ? skup : zpusob + QStringLiteral(", ") + skup;
}

// zapisLog keeps the first 100 characters, so with a long name and description it is the end of
// this text, the quantity and the group, that falls away.
QString TextVymazu(const RadekPrikazu& r)
{
    return txtP("Vymazána položka: ") + r.cislo + QLatin1Char(' ') + r.nazev + QLatin1Char(' ') + r.popis + QStringLiteral("  Množství: ")
           + TextMnozstviLogu(r.mnoz) + txtP(" Skup: ") + r.skup;
}

QString TextDoplneni(const RadekPrikazu& r)
{
    return txtP("Doplněna položka: ") + r.cislo + QLatin1Char(' ') + r.nazev + QLatin1Char(' ') + r.popis + QStringLiteral("  Množství: ")
           + TextMnozstviLogu(r.mnoz) + txtP(" Skup: ") + r.skup;
}

// `r` must already hold the new quantity, since the old one comes separately. Call it after the
// line has been changed.
QString TextOpravyMnozstvi(const RadekPrikazu& r, Currency stare)
{
    return txtP("Opraveno množství: ") + TextMnozstviLogu(stare) + QStringLiteral(" -> ") + TextMnozstviLogu(r.mnoz)
           + txtP(" - položka: ") + r.cislo + QLatin1Char(' ') + r.nazev + QLatin1Char(' ') + r.popis;
}

// As with the quantity, `r` carries the new group and the old one is passed beside it.
QString TextOpravySkupiny(const RadekPrikazu& r, const QString& stara)
{
    return txtP("Opravena skupina: ") + stara + QStringLiteral(" -> ") + r.skup + txtP(" - položka: ") + r.cislo + QLatin1Char(' ')
           + r.nazev + QLatin1Char(' ') + r.popis;
}

// The first character of `zpusob` decides. "*" replaces all lines, a digit 1 to 9 or a capital
// letter replaces the lines of that group, and anything else, empty included, only adds. With "A",
// the lines of group A are removed and logged, the others stay, and then the whole clipboard is
// added whatever groups its lines have.
void VlozZeZasobniku(std::vector<RadekPrikazu>& radky, const std::vector<RadekPrikazu>& zasobnik, const QString& zpusob,
                     QStringList& texty)
{
    const QChar prvni = zpusob.isEmpty() ? QLatin1Char('0') : zpusob.at(0);
    const bool vse = prvni == u'*';
    const bool skupina = (prvni >= u'1' && prvni <= u'9') || (prvni >= u'A' && prvni <= u'Z');
    // A full replacement adds nothing to `texty`, neither for the removed lines nor for the new
    // ones.
    if (vse) radky.clear();
    else if (skupina) {
        std::vector<RadekPrikazu> zustane;
        for (const RadekPrikazu& r : radky) {
            // The group is compared exactly, so a line holding a small "a" is not replaced by "A".
            if (r.skup == QString(prvni)) texty << TextVymazu(r);
            else zustane.push_back(r);
        }
        radky = std::move(zustane);
    }
    // Each line is copied, so the clipboard stays as it was and can be inserted again. The
    // identity and all traces of issuing and ordering are cleared: with the old ID the line would
    // pass for one already stored, and with the old quantities StavVydeje would count material
    // never issued to this order.
    for (RadekPrikazu r : zasobnik) {
        r.id = 0;
        r.id2 = 0;
        r.mnozVyd = Currency();
        r.mnozObj = Currency();
        r.vydejka = 0;
        r.datum = {};
        r.prevzal.clear();
        if (!vse) texty << TextDoplneni(r);
        radky.push_back(r);
    }
    serad(radky);
}

// Turns the head into texts that can be compared. Take it before and after an edit and hand both
// to TextyOpravHlavicky; a field missing from this list never reaches the log. The state is not
// here, as UkonZapisu derives it from the lines.
std::vector<std::pair<QString, QString>> PoleHlavicky(const Prikaz& p)
{
    auto dat = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    return {{QStringLiteral("CISLOVP"), p.cisloVP},
            {QStringLiteral("NAZEV"), p.nazev},
            {QStringLiteral("POPIS"), p.popis},
            {QStringLiteral("ZAKAZKA"), p.zakazka > 0 ? QString::number(p.zakazka) : QString()},
            {QStringLiteral("MNOZSTVI"), kusovniky::TextMnozstvi(p.mnozstvi)},
            {QStringLiteral("MJ"), p.mj},
            {QStringLiteral("CENA"), kusovniky::TextMnozstvi(p.cena)},
            {QStringLiteral("MENA"), p.mena},
            {QStringLiteral("KURZ"), kusovniky::TextMnozstvi(p.kurz)},
            {QStringLiteral("TERMIN"), dat(p.termin)},
            {QStringLiteral("DATZARDOV"), dat(p.datZarDov)},
            {QStringLiteral("DATUMUKON"), dat(p.datumUkon)},
            {QStringLiteral("POZNAMKA1"), p.poznamka}};
}

// Goes through the new values and gives one text for each that differs. Changing MJ from "ks" to
// "m" gives "Oprava údaje MJ = m"; the old value is not recorded. A column found only in `pred` is
// not reported.
QStringList TextyOpravHlavicky(const std::vector<std::pair<QString, QString>>& pred,
                               const std::vector<std::pair<QString, QString>>& po)
{
    QStringList t;
    for (const auto& [sloupec, hodnota] : po) {
        auto it = std::find_if(pred.begin(), pred.end(), [&](const auto& x) { return x.first == sloupec; });
        // A column that `pred` lacks counts as changed. The comparison uses the value as it is,
        // before line breaks are replaced, so a change in the breaks alone is reported too.
        if (it != pred.end() && it->second == hodnota) continue;
        // a note is told on one line, as far as the log's text reaches
        QString h = hodnota;
        h.replace(QLatin1Char('\n'), QLatin1Char(' '));
        t << (QString::fromUtf8("Oprava údaje ") + sloupec + QStringLiteral(" = ") + h).left(100);
    }
    return t;
}

} // namespace prikazy
