/*
 * Reads cash books (H015), their documents (H025) and document lines (H026), works out balances
 * and document numbers, and checks a document before it is written. Nothing is kept between calls:
 * each reader runs its own SELECTs in the transaction it is handed. CtiKnihu loads the book head,
 * from which ZustatekKnihy and UrciCisloDokladu then decide without the database. NactiDoklad
 * gathers head and lines first and hands them to the document in one step. KontrolaPredZap works
 * on a head and lines already in memory, looks codes up in the cached code lists and puts its
 * doubts to the user through `dotazy`.
 */
#include "accounting/pokladny/sluzbapokladny.h"
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "shared/codelists/ciselniky.h"
#include "shared/text/texts.h"

namespace pokl {

namespace {

// The external number is kept in 20 characters: a longer one belongs to no
// stored document (and is not bound against the shorter column).
constexpr int kDelkaPuvDokladu = 20;

// Reduces a sign to the two the books know: "v" and "V" give "V", and whatever else, a null
// character included, gives "P". Comparisons after it need just these two cases.
QChar znakDokladu(QChar znak) { return znak.toUpper() == QLatin1Char('V') ? QLatin1Char('V') : QLatin1Char('P'); }

// One field of a row of a cached code list; empty when the row or the field is not there.
QString hodnotaCis(const QString& kod, const QString& klic, const QString& pole, bool* nalezeno = nullptr)
{
    // "#" asks the cache for its current row: no typed code may mean that.
    uint8_t stav = 1;
    // `stav` starts at 1 so that a key skipped below, blank or "#", comes out as not found; only a
    // 0 set by the lookup counts as found.
    QString hodnota;
    if (!klic.trimmed().isEmpty() && klic.trimmed() != QLatin1String("#"))
        VratHodnotuCis(kod, klic, {}, pole, stav, hodnota);
    // A value that was found may itself be empty, so a caller that must tell that from a missing
    // row passes `nalezeno`, as the account check in KontrolaPredZap does.
    if (nalezeno) *nalezeno = stav == 0;
    return stav == 0 ? hodnota : QString();
}

// Whether a VAT group fits the sign: an expenditure takes input VAT ('N',
// 'X'), a receipt output VAT ('P'); "S0" fits both.
bool skupinaSediSeZnakem(const QString& druh, QChar znak)
{
    // An empty group, which is what hodnotaCis returns for an unknown VAT type, matches none of
    // the tests below and so fits neither sign.
    const QString d = druh.trimmed().toUpper();
    if (d == QLatin1String("S0")) return true;
    if (znakDokladu(znak) == QLatin1Char('V'))
        return d.startsWith(QLatin1Char('N')) || d.startsWith(QLatin1Char('X'));
    // Only the first letter decides: a group "P1" fits a receipt and is refused on an expenditure,
    // "N1" the other way round.
    return d.startsWith(QLatin1Char('P'));
}

// Builds a refusal. `radek` is the index of the offending line, or -1 when the document as a whole
// is at fault; `pole` names the column concerned and may be empty. An empty `zprava` is used where
// the user has just answered a question with no, so there is nothing more to tell.
ChybaKontroly zamitnuti(ChybaKontroly::Druh druh, int radek, const char* pole, const QString& zprava)
{
    ChybaKontroly c;
    c.druh = druh;
    c.radek = radek;
    c.pole = QLatin1String(pole);
    c.zprava = zprava;
    return c;
}

} // namespace

// The result carries the asked number in `kod` even when no such book is found; `existuje` is set
// only from a row really read, so test it before relying on the other fields.
KnihaPokladny CtiKnihu(db::Transaction& tr, int kniha)
{
    KnihaPokladny k;
    k.kod = kniha;
    db::Query q(tr, QStringLiteral("SELECT NAZEVKNIHY, MENA, UCET, POCSTAV, POCSTAVV, CISPD, CISVD FROM H015"
                                   "  WHERE (TYPKNIHY = :TYPKNIHY) AND (KOD = :KOD)"));
    q.ParamByName(QStringLiteral("TYPKNIHY")).setString(QStringLiteral("PP"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
    q.ExecQuery();
    if (!q.Eof()) {
        k.existuje = true;
        k.nazev = q.FieldByName(QStringLiteral("NAZEVKNIHY")).AsString();
        // Only trimmed and upper-cased here; UpravMenu is applied later, where ZustatekKnihy
        // compares the currency.
        k.mena = q.FieldByName(QStringLiteral("MENA")).AsString().trimmed().toUpper();
        k.ucet = q.FieldByName(QStringLiteral("UCET")).AsString();
        k.pocStav = q.FieldByName(QStringLiteral("POCSTAV")).AsCurrency();
        k.pocStavV = q.FieldByName(QStringLiteral("POCSTAVV")).AsCurrency();
        k.cisPD = q.FieldByName(QStringLiteral("CISPD")).AsInt64();
        k.cisVD = q.FieldByName(QStringLiteral("CISVD")).AsInt64();
    }
    q.Close();
    return k;
}

// Balance of one book over all its documents, with no limit by date: opening balance plus receipts
// minus expenditures, in CZK and in currency side by side. An opening balance of 1000 with
// receipts of 500 and expenditures of 200 gives 1300.
Zustatek StavPokladny(db::Transaction& tr, int kniha)
{
    Zustatek z;
    {
        db::Query q(tr, QStringLiteral("select PocStav, PocStavV from H015"
                                       " where (TypKnihy = 'PP') and (KOD = :KOD)"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
        q.ExecQuery();
        if (!q.Eof()) {
            z.kc = q.FieldByName(QStringLiteral("PocStav")).AsCurrency();
            z.cm = q.FieldByName(QStringLiteral("PocStavV")).AsCurrency();
        }
        q.Close();
    }
    // One pass over the book's documents yields all four sums; a row whose sign is neither "P" nor
    // "V" adds to none of them.
    db::Query q(tr, QStringLiteral("select sum(case when Znak = 'P' then Castka else 0 end) as PKC,"
                                   "       sum(case when Znak = 'V' then Castka else 0 end) as VKC,"
                                   "       sum(case when Znak = 'P' then ValutyC else 0 end) as PCM,"
                                   "       sum(case when Znak = 'V' then ValutyC else 0 end) as VCM"
                                   "  from H025"
                                   " where Kniha = :Kniha"));
    q.ParamByName(QStringLiteral("Kniha")).setInteger(kniha);
    q.ExecQuery();
    if (!q.Eof()) {
        z.kc += q.FieldByName(QStringLiteral("PKC")).AsCurrency() - q.FieldByName(QStringLiteral("VKC")).AsCurrency();
        z.cm += q.FieldByName(QStringLiteral("PCM")).AsCurrency() - q.FieldByName(QStringLiteral("VCM")).AsCurrency();
    }
    q.Close();
    return z;
}

// Lists every cash book with its movements, ordered by number. The sums are subqueries of the book
// row, not a join, so a book without documents still gets its row.
std::vector<StavKnihy> StavHotovosti(db::Transaction& tr)
{
    std::vector<StavKnihy> v;
    db::Query q(tr, QStringLiteral(
                        "select Kod as Kniha, NazevKnihy, Mena, Ucet, PocStav, PocStavV,\n"
                        "       (select sum(Castka) from H025 where (H025.Kniha = A.Kod) and (Znak = 'P')) as Prijmy,\n"
                        "       (select sum(Castka) from H025 where (H025.Kniha = A.Kod) and (Znak = 'V')) as Vydaje,\n"
                        "       (select sum(ValutyC) from H025 where (H025.Kniha = A.Kod) and (Znak = 'P')) as PrijmyV,\n"
                        "       (select sum(ValutyC) from H025 where (H025.Kniha = A.Kod) and (Znak = 'V')) as VydajeV,\n"
                        "       (select max(Datum) from H025 where (H025.Kniha = A.Kod)) as MaxDatum\n"
                        "  from H015 A\n where TypKnihy = 'PP'\n order by Kod"));
    q.ExecQuery();
    // A sum over no documents is NULL in SQL, and a NULL amount is taken as zero here. The lambda
    // holds the query by reference and so reads whichever row the loop stands on.
    const auto castka = [&q](const char* pole) {
        const auto f = q.FieldByName(QLatin1String(pole));
        return f.isNull() ? Currency() : f.AsCurrency();
    };
    for (; !q.Eof(); q.Next()) {
        StavKnihy s;
        s.kniha = int(q.FieldByName(QStringLiteral("KNIHA")).AsInt64());
        s.nazev = q.FieldByName(QStringLiteral("NAZEVKNIHY")).AsString().trimmed();
        s.mena = q.FieldByName(QStringLiteral("MENA")).isNull() ? QString() : q.FieldByName(QStringLiteral("MENA")).AsString().trimmed();
        s.ucet = q.FieldByName(QStringLiteral("UCET")).isNull() ? QString() : q.FieldByName(QStringLiteral("UCET")).AsString().trimmed();
        s.pocStav = castka("POCSTAV");
        s.prijmy = castka("PRIJMY");
        s.vydaje = castka("VYDAJE");
        s.pocStavV = castka("POCSTAVV");
        // A CZK book has no currency movements, whatever its documents carried.
        if (UpravMenu(s.mena) != QLatin1String("CZK")) {
            s.prijmyV = castka("PRIJMYV");
            s.vydajeV = castka("VYDAJEV");
        }
        s.zustatek = s.pocStav + s.prijmy - s.vydaje;
        // For a CZK book the currency movements were left out above, so this balance stays at the
        // opening one.
        s.zustatekV = s.pocStavV + s.prijmyV - s.vydajeV;
        // The latest date is NULL for a book without documents; `maxDatum` then keeps its default.
        if (!q.FieldByName(QStringLiteral("MAXDATUM")).isNull()) s.maxDatum = q.FieldByName(QStringLiteral("MAXDATUM")).AsDate();
        v.push_back(s);
    }
    return v;
}

// Picks the balance in the book's own currency: `kc` for a CZK book, `cm` for any other, so a book
// in EUR answers with `cm`.
Currency ZustatekKnihy(const KnihaPokladny& k, const Zustatek& z)
{
    return UpravMenu(k.mena) == QLatin1String("CZK") ? z.kc : z.cm;
}

// Chooses the number series and takes its number from the book as loaded; nothing is reserved or
// advanced here. With cisPD 25 and cisVD 7, an expenditure gets "V" and 7 in a book with two
// series, but "P" and 25 in a book with one.
CisloDokladu UrciCisloDokladu(const KnihaPokladny& k, QChar znak)
{
    CisloDokladu c;
    c.znakCisDok = k.dveRady() ? znakDokladu(znak) : QLatin1Char('P');
    c.doklad = c.znakCisDok == QLatin1Char('P') ? k.cisPD : k.cisVD;
    return c;
}

// Loads a stored document into `d`. `kopie` affects only the identities of the lines; the head
// keeps the number and dates of the source.
bool NactiDoklad(db::Transaction& tr, int kniha, QChar znak, int64_t doklad, bool kopie, doklad::TPokladniDoklad& d)
{
    const QString z(znak.toUpper());
    doklad::HlavaPokladny h;
    {
        db::Query q(tr, QStringLiteral("SELECT KNIHA, ZNAK, DOKLAD, DATUM, POPIS, NAZEVDO, DIC, CASTKA, CASTKADPH, VALUTYC,"
                                       " MENA, KURZ, DATUMUC, OBDOBI, DATDPH, OBDOBIDPH, OBDOBIKH, PUVDOKLAD, KHRADEK,"
                                       " KHPOMER, POZNAMKAFU, BP, EET_STAV, CU FROM H025"
                                       "  WHERE (KNIHA = :KNIHA) AND (ZNAK = :ZNAK) AND (DOKLAD = :DOKLAD)"));
        q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
        q.ParamByName(QStringLiteral("ZNAK")).setString(z);
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        q.ExecQuery();
        // Without a head the lines are not read at all and `d` is left as the caller passed it.
        if (q.Eof()) return false;
        h.kniha = kniha;
        h.znak = znakDokladu(znak);
        h.doklad = doklad;
        h.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        h.popis = q.FieldByName(QStringLiteral("POPIS")).AsString();
        h.nazevDO = q.FieldByName(QStringLiteral("NAZEVDO")).AsString();
        h.dic = q.FieldByName(QStringLiteral("DIC")).AsString();
        h.castka = q.FieldByName(QStringLiteral("CASTKA")).AsCurrency();
        h.castkaDPH = q.FieldByName(QStringLiteral("CASTKADPH")).AsCurrency();
        h.valutyC = q.FieldByName(QStringLiteral("VALUTYC")).AsCurrency();
        h.mena = UpravMenu(q.FieldByName(QStringLiteral("MENA")).AsString());
        const db::Field kurz = q.FieldByName(QStringLiteral("KURZ"));
        // A missing or zero rate becomes 1. KontrolaPredZap treats zero the same way and then
        // refuses a rate of 1 on a foreign-currency document.
        h.kurz = kurz.isNull() || kurz.AsCurrency().isZero() ? Currency::fromInt(1) : kurz.AsCurrency();
        h.datumUc = q.FieldByName(QStringLiteral("DATUMUC")).AsDate();
        h.obdobi = q.FieldByName(QStringLiteral("OBDOBI")).AsInteger();
        h.datDPH = q.FieldByName(QStringLiteral("DATDPH")).AsDate();
        h.obdobiDPH = q.FieldByName(QStringLiteral("OBDOBIDPH")).AsInteger();
        h.obdobiKH = q.FieldByName(QStringLiteral("OBDOBIKH")).AsInteger();
        h.puvDoklad = q.FieldByName(QStringLiteral("PUVDOKLAD")).AsString();
        // Only a stored 1 sets these two flags; other numbers read as not set.
        h.khRadek = q.FieldByName(QStringLiteral("KHRADEK")).AsInt64() == 1;
        h.khPomer = q.FieldByName(QStringLiteral("KHPOMER")).AsInt64() == 1;
        h.poznamkaFU = q.FieldByName(QStringLiteral("POZNAMKAFU")).AsString();
        const QString bp = q.FieldByName(QStringLiteral("BP")).AsString().trimmed();
        // A blank value is read as "N", so the head never carries an empty one.
        h.bp = bp.isEmpty() ? QStringLiteral("N") : bp;
        h.eetStav = q.FieldByName(QStringLiteral("EET_STAV")).AsString().trimmed();
        h.cu = q.FieldByName(QStringLiteral("CU")).AsInteger();
        q.Close();
    }
    std::vector<doklad::RadekPokladny> radky;
    db::Query q(tr, QStringLiteral("SELECT RADEK, CISLO, POPIS, TYPDPH, SAZBADPH, KODPP, KCBD, KCDPH, VALUTY, TYPFAKT,"
                                   " FAKTURA, VARSYM, STRED, ANAL, VYKON, ZAKAZKA, UCET, DP, KCDPHPD, ZAP, GUID FROM H026"
                                   " WHERE (KNIHA = :KNIHA) AND (ZNAK = :ZNAK) AND (DOKLAD = :DOKLAD)"
                                   " ORDER BY RADEK"));
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    q.ParamByName(QStringLiteral("ZNAK")).setString(z);
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        doklad::RadekPokladny r;
        r.radek = q.FieldByName(QStringLiteral("RADEK")).AsInteger();
        r.cislo = q.FieldByName(QStringLiteral("CISLO")).AsString();
        r.popis = q.FieldByName(QStringLiteral("POPIS")).AsString();
        r.typDPH = q.FieldByName(QStringLiteral("TYPDPH")).AsString();
        r.sazbaDPH = q.FieldByName(QStringLiteral("SAZBADPH")).AsCurrency();
        r.kodPP = q.FieldByName(QStringLiteral("KODPP")).AsInteger();
        r.kcbd = q.FieldByName(QStringLiteral("KCBD")).AsCurrency();
        r.kcdph = q.FieldByName(QStringLiteral("KCDPH")).AsCurrency();
        r.valuty = q.FieldByName(QStringLiteral("VALUTY")).AsCurrency();
        r.typFakt = q.FieldByName(QStringLiteral("TYPFAKT")).AsString().trimmed();
        // Kept optional so that NULL stays distinct from 0 in the loaded line; the pairing check
        // in KontrolaPredZap takes both as not entered.
        r.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsOptionalInt64();
        const std::optional<int64_t> vs = q.FieldByName(QStringLiteral("VARSYM")).AsOptionalInt64();
        // The line holds this symbol as text: NULL becomes an empty string, not "0".
        r.varSym = vs ? QString::number(*vs) : QString();
        r.stred = q.FieldByName(QStringLiteral("STRED")).AsString();
        r.anal = q.FieldByName(QStringLiteral("ANAL")).AsString();
        r.vykon = q.FieldByName(QStringLiteral("VYKON")).AsString();
        r.zakazka = q.FieldByName(QStringLiteral("ZAKAZKA")).AsOptionalInt64();
        r.ucet = q.FieldByName(QStringLiteral("UCET")).AsString();
        r.dp = q.FieldByName(QStringLiteral("DP")).AsString();
        r.kcdphpd = q.FieldByName(QStringLiteral("KCDPHPD")).AsCurrency();
        r.zap = q.FieldByName(QStringLiteral("ZAP")).AsString();
        // A copy is a new document: its lines must not take over the payment
        // rows that the source's line identities carry.
        r.guid = kopie ? QString() : q.FieldByName(QStringLiteral("GUID")).AsString().trimmed();
        // Lines read from the database are marked as not new, those of a copy included.
        r.novyRadek = false;
        radky.push_back(std::move(r));
    }
    q.Close();
    // `d` is touched only now, when head and lines have both been read, so it never holds the head
    // of one document with the lines of another.
    d.Nacti(h, radky);
    return true;
}

// Finds the VAT type for lines without VAT. "009" wins whenever the list has it; otherwise the
// lowest code of group "S0" whose S_1 is NULL or "0" is taken, so of "010" and "012" it is "010".
// The result is empty when none qualifies.
QString TypBezDPH(db::Transaction& tr)
{
    db::Query q(tr, QStringLiteral("select TYPDPH from HC06"
                                   " where (TYPDPH = '009')"
                                   "    or ((DRUH = 'S0') and (coalesce(trim(S_1), '0') = '0'))"
                                   " order by case when TYPDPH = '009' then 0 else 1 end, TYPDPH"));
    q.ExecQuery();
    const QString typ = q.Eof() ? QString() : q.FieldByName(QStringLiteral("TYPDPH")).AsString().trimmed();
    q.Close();
    return typ;
}

// One line with transferred VAT is enough; a document without lines answers false.
bool MaPrenesenouDPH(const doklad::TPokladniDoklad& d)
{
    for (const doklad::RadekPokladny& r : d.radky())
        if (doklad::JePrenesenaDPH(r.typDPH)) return true;
    return false;
}

// Looks for a stored document of the same sign with the same external number and returns a message
// about it, or an empty text when there is nothing to report. It refuses nothing itself; what
// follows from the message is up to the caller. Rows numbered `doklad` are left out, so a document
// already stored does not report itself.
QString KontrolaPuvDokladu(db::Transaction& tr, QChar znak, int64_t doklad, const QString& puvDoklad)
{
    // Blank is judged after trimming, but the length and the search use the text as given, so
    // trailing spaces count towards the 20 characters.
    if (puvDoklad.trimmed().isEmpty() || puvDoklad.size() > kDelkaPuvDokladu) return {};
    db::Query q(tr, QStringLiteral("select Kniha,Znak,Doklad,Datum,NazevDO,Popis,Castka"
                                   "  from H025"
                                   " where Znak = :Znak"
                                   "   and Doklad <> :Doklad"
                                   "   and PuvDoklad = :PuvDoklad"));
    q.ParamByName(QStringLiteral("Znak")).setString(QString(znakDokladu(znak)));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ParamByName(QStringLiteral("PuvDoklad")).setString(puvDoklad);
    q.ExecQuery();
    QString text;
    // Only the first row found is described, even when more documents share the number.
    if (!q.Eof()) {
        const QDate datum = q.FieldByName(QStringLiteral("Datum")).AsDate();
        text = QStringLiteral("V pokladní knize ") + QString::number(q.FieldByName(QStringLiteral("Kniha")).AsInt64())
             + QStringLiteral(" je již zapsán doklad č.") + QString::number(q.FieldByName(QStringLiteral("Doklad")).AsInt64())
             + QStringLiteral("\rze dne ") + (datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : QString())
             + QStringLiteral(", ") + q.FieldByName(QStringLiteral("NazevDO")).AsString() + QStringLiteral(", na částku ")
             + q.FieldByName(QStringLiteral("Castka")).AsCurrency().toString(2, QLatin1Char(',')) + QStringLiteral(" Kč")
             + QStringLiteral("\rse stejným číslem dokladu ") + puvDoklad + QStringLiteral(" !");
    }
    q.Close();
    return text;
}

// Checks run from the whole document to its lines and stop at the first refusal, so the user
// answers no further questions about a document already turned down. An empty result means it may
// be written.
ChybaKontroly KontrolaPredZap(const doklad::HlavaPokladny& h, const std::vector<doklad::RadekPokladny>& radky,
                              const ParametryKontroly& p, TDotazyUkonu& dotazy)
{
    using Druh = ChybaKontroly::Druh;
    // A document of nothing is not written; one whose lines add up to nothing
    // only when the user says so.
    if (radky.empty())
        return zamitnuti(Druh::Radky, -1, "", QStringLiteral("Nejsou zadány žádné položky, doklad není možné zapsat !"));
    if (h.castka.isZero()
        && !dotazy.Otazka(QStringLiteral("Celková částka dokladu je 0,00 !\rZapsat doklad s nulovou částkou ?"), false))
        return zamitnuti(Druh::NulovaCastka, -1, "", {});
    const QString mena = UpravMenu(h.mena);
    // With zero read as 1, a single test catches both a rate not entered and one left at 1: EUR at
    // 0 or 1 is refused, EUR at 25.30 passes, and CZK passes at either.
    const Currency kurz = h.kurz.isZero() ? Currency::fromInt(1) : h.kurz;
    if (mena != QLatin1String("CZK") && kurz == Currency::fromInt(1))
        return zamitnuti(Druh::Kurz, -1, "KURZ",
                     QStringLiteral("Valutová pokladna (") + mena + QStringLiteral(") - není zadán kurz !"));

    // A large document with VAT goes into the control statement, which needs
    // the partner's document number and VAT number; the user may still write
    // it without them.
    const Currency castka = h.castka < Currency() ? -h.castka : h.castka;
    // The size is compared without its sign, so a document of -12000 is asked about like one of
    // 12000. The limit itself is included: 10000 asks, 9999.99 does not. Dates count from 1
    // January 2016, and a document with no VAT amount is passed over.
    if (p.platceDPH && h.datum.isValid() && h.datum.year() > 2015 && castka >= Currency::fromInt(10000)
        && !h.castkaDPH.isZero()) {
        if (h.puvDoklad.trimmed().isEmpty()
            && !dotazy.Otazka(QStringLiteral("Nebylo zadáno číslo dokladu pro kontrolní hlášení !\r"
                                             "Pokračovat v zápisu dokladu ?"),
                              false))
            return zamitnuti(Druh::PuvDoklad, -1, "PUVDOKLAD", {});
        // Asked separately from the document number, so a document lacking both brings two
        // questions, and a no to either one ends the check.
        if (h.dic.trimmed().isEmpty()
            && !dotazy.Otazka(QStringLiteral("Nebylo zadáno DIČ pro kontrolní hlášení !\r"
                                             "Pokračovat v zápisu dokladu ?"),
                              false))
            return zamitnuti(Druh::DIC, -1, "DIC", {});
    }

    // Accounts of the lines are checked only when this parameter is "1"; the VAT types are checked
    // regardless of it.
    const bool ucty = p.pkZapisPol.trimmed() == QLatin1String("1");
    for (int i = 0; i < int(radky.size()); ++i) {
        const doklad::RadekPokladny& r = radky[size_t(i)];
        // Holds at most one refusal per line. The account checks come later and overwrite it, so a
        // line failing on both its VAT type and its account is reported for the account.
        ChybaKontroly c;
        // The VAT group is looked up only for a VAT payer; for others the type on the line is not
        // judged.
        const QString druh = p.platceDPH ? hodnotaCis(QStringLiteral("HC06"), r.typDPH, QStringLiteral("DRUH")) : QString();
        if (p.platceDPH && !skupinaSediSeZnakem(druh, h.znak))
            c = zamitnuti(Druh::TypDPH, i, "TYPDPH", QStringLiteral("Chybný typ DPH - doklad nelze zapsat !"));
        if (ucty) {
            bool nalezen = false;
            // `nalezen` decides whether the account exists, since an account that is there may
            // have an empty SALDO. A value of "1" makes the pairing symbol in `faktura`
            // compulsory, and 0 does not satisfy it.
            const QString saldo = hodnotaCis(QStringLiteral("HC01"), r.ucet, QStringLiteral("SALDO"), &nalezen);
            if (!nalezen)
                c = zamitnuti(Druh::Ucet, i, "UCET", QStringLiteral("Účet není v účtové osnově !"));
            else if (saldo.trimmed() == QLatin1String("1") && (!r.faktura || *r.faktura == 0))
                c = zamitnuti(Druh::Saldo, i, "FAKTURA",
                              QStringLiteral("Saldokontní účet - musíte zadat párovací symbol !"));
        }
        // The first faulty line ends the check. Its `radek` is the zero-based position in `radky`,
        // not the stored line number `r.radek`.
        if (c) return c;
    }
    return {};
}

} // namespace pokl
