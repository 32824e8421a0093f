// The repricing and renumbering documents: reading, choosing, numbering, the writes and the processing.
#include "stock/preceneni/preceneni.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/ts002.h"
#include "stock/karty/kontext.h"

namespace stock::preceneni {

namespace {

// Trimming here lets the code below compare values such as STAV, TYP or ZDROJ with bare literals
// even where a column pads them with spaces.
QString text(db::Query& q, const char* p) { return q.FieldByName(QLatin1String(p)).AsString().trimmed(); }
Currency castka(db::Query& q, const char* p) { return q.FieldByName(QLatin1String(p)).AsCurrency(); }

// Prices as the columns hold them: NUMERIC(18,4), far above any price.
const Currency kMaxCena = Currency::fromInt(int64_t(1000000000000));
// Longest new item number, in characters. Ocisluj and KontrolaDokladu share it, so a number the
// numbering accepts is not refused for its length when the document is written.
constexpr int kDelkaCisla = 15;

// Picks the types named in kody out of one shared table. n must equal the length of kody, since
// the array arrives as a bare pointer, and a code missing from the table is dropped without any
// error.
std::vector<TypDokladu> typy(const char* const kody[], int n)
{
    // Two codes may share a column: 0 and A both mean PCENA, 8 and 9 both PCENAD, one for items
    // and one for stock cards. P has an empty column, which VyberRadky takes as "no price to
    // read".
    static const struct {
        char kod;
        const char *text, *sloupec;
    } vse[] = {{'0', "0  Prodejní ceny C0", "PCENA"},  {'1', "1  Prodejní ceny C1", "PCENA1"},
               {'2', "2  Prodejní ceny C2", "PCENA2"}, {'3', "3  Prodejní ceny C3", "PCENA3"},
               {'4', "4  Prodejní ceny C4", "PCENA4"}, {'5', "5  Prodejní ceny C5", "PCENA5"},
               {'6', "6  Nákupní ceny    ", "CENA"},   {'8', "8  Prodejní ceny C8", "PCENAD"},
               {'7', "7  Průměrné ceny   ", "POSLPRUMC"}, {'9', "9  Prodejní ceny C9", "PCENAD"},
               {'A', "A  Prodejní ceny CA", "PCENA"},  {'P', "P  Číslování položek", ""}};
    std::vector<TypDokladu> r;
    // The codes form the outer loop, so the result keeps the caller's order and not the table's,
    // where 8 stands before 7.
    for (int i = 0; i < n; ++i)
        for (const auto& v : vse)
            if (v.kod == kody[i][0]) r.push_back({QLatin1Char(v.kod), QString::fromUtf8(v.text), QLatin1String(v.sloupec)});
    return r;
}

// Zero or less is stored as NULL. VyberRadky gives item rows warehouse 0, so their lines are
// written with SKLAD empty.
void cisloNeboNull(db::Query& q, const char* p, int n)
{
    if (n > 0) q.ParamByName(QLatin1String(p)).setInteger(n);
    else q.ParamByName(QLatin1String(p)).setNull();
}

RadekPreceneni radekZDotazu(db::Query& q)
{
    RadekPreceneni r;
    r.sklad = q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
    r.cislo = text(q, "CISLO");
    r.nazev = text(q, "NAZEV");
    r.popis = text(q, "POPIS");
    r.mj = text(q, "MJ");
    r.cenaP = castka(q, "CENAP");
    r.cenaN = castka(q, "CENAN");
    r.cisloN = text(q, "CISLON");
    r.nazevN = text(q, "NAZEVN");
    r.popisN = text(q, "POPISN");
    return r;
}

} // namespace

// Both lists are built once, on the first call, and live until the program ends, so the returned
// reference may be kept. The counts 9 and 5 have to follow the arrays when a code is added. A
// source other than kKarty gets the item list.
const std::vector<TypDokladu>& TypyDokladu(int zdroj)
{
    static const char* const polozky[] = {"0", "1", "2", "3", "4", "5", "6", "8", "P"};
    static const char* const karty[] = {"6", "7", "9", "A", "P"};
    static const std::vector<TypDokladu> p = typy(polozky, 9), k = typy(karty, 5);
    return zdroj == kKarty ? k : p;
}

// The answer depends on the source as well as the code: 7 is found for stock cards but gives
// nullopt for items. Letters match in either case, so "p" finds P.
std::optional<TypDokladu> TypDokladuKodu(int zdroj, QChar kod)
{
    for (const TypDokladu& t : TypyDokladu(zdroj))
        if (t.kod == kod.toUpper()) return t;
    return std::nullopt;
}

// The value 1 selects the types over PCENAD (9 for cards, 8 for items), anything else those over
// PCENA (A and 0). Each returned code must stay in the list TypyDokladu gives for the same source.
QChar VychoziKod(int zdroj, int beznaPCena)
{
    if (zdroj == kKarty) return beznaPCena == 1 ? QLatin1Char('9') : QLatin1Char('A');
    return beznaPCena == 1 ? QLatin1Char('8') : QLatin1Char('0');
}

// PCENA and PCENAD are each other's pair. Other columns, PCENA1 to PCENA5 included, have none and
// give an empty string, which the caller has to test before using it as a column name.
QString ParovySloupec(const QString& sloupec)
{
    if (sloupec == QLatin1String("PCENA")) return QStringLiteral("PCENAD");
    if (sloupec == QLatin1String("PCENAD")) return QStringLiteral("PCENA");
    return {};
}

// A document that does not exist comes back default-constructed: the number is filled in only
// after the header row has been found.
DokladPreceneni NactiDoklad(db::Transaction& tr, int64_t doklad)
{
    DokladPreceneni d;
    db::Query h(tr, QStringLiteral("select * from S131 where DOKLAD = :DOKLAD"));
    h.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    h.ExecQuery();
    if (h.Eof()) return d;
    HlavaPreceneni& x = d.hlava;
    x.doklad = doklad;
    x.datum = h.FieldByName(QStringLiteral("DATUM")).AsDateTime().date();
    x.text = text(h, "TEXT");
    x.typ = text(h, "TYP");
    // UkonZapisu stores the source as the printed number of h.zdroj, so the value "2" tested here
    // and the constant kKarty must stay in step. Anything else, an empty column too, is read as
    // items.
    x.zdroj = text(h, "ZDROJ") == QLatin1String("2") ? kKarty : kPolozky;
    x.zpusob = text(h, "ZPUSOB");
    x.stav = text(h, "STAV");
    x.pocet = h.FieldByName(QStringLiteral("POCET")).AsInteger();
    x.cu = h.FieldByName(QStringLiteral("CU")).AsInteger();
    // The order matters beyond display: the position in the vector becomes the line number again
    // when the document is rewritten.
    db::Query l(tr, QStringLiteral("select * from S132 where DOKLAD = :DOKLAD order by RADEK"));
    l.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    for (l.ExecQuery(); !l.Eof(); l.Next()) d.radky.push_back(radekZDotazu(l));
    return d;
}

// Only a proposal for display, with a negative answer turned into 0. The number a new document
// really gets is drawn in UkonZapisu, so the two may differ.
int64_t NavrhCisla(db::Transaction& tr)
{
    db::Query q(tr);
    return std::max<int64_t>(0, DalsiCislo(QStringLiteral("PR"), TS002.KnihaPrec, false, q));
}

QString TextStavu(const QString& stav)
{
    const QString s = stav.trimmed();
    if (s == QLatin1String("1")) return QStringLiteral("připraveno");
    if (s == QLatin1String("3")) return QStringLiteral("připraven konec");
    if (s == QLatin1String("2")) return QStringLiteral("aktivní");
    if (s == QLatin1String("0")) return QStringLiteral("zpracováno");
    if (s == QLatin1String("9")) return QStringLiteral("stornováno");
    return {};
}

// Builds document lines either from the marked rows or from the range and name filters. Each line
// starts with its new values equal to the old ones, so a line the user leaves alone changes
// nothing.
std::vector<RadekPreceneni> VyberRadky(db::Transaction& tr, const VyberRadku& v)
{
    // An unknown code and P both end with an empty column name, and the old price then keeps its
    // default.
    const std::optional<TypDokladu> typ = TypDokladuKodu(v.zdroj, v.kod);
    const QString sloupec = typ ? typ->sloupec : QString();
    const bool karty = v.zdroj == kKarty;
    const QString zaklad = karty ? QStringLiteral("select A.* from S011 A left join S010 B on B.CISLO = A.CISLO")
                                 : QStringLiteral("select A.* from S010 A");
    std::vector<RadekPreceneni> r;
    // Runs the query it is given and appends its rows to r, so the parameters must be set before
    // the call. The marked branch calls it repeatedly with one query, changing just the
    // parameters.
    const auto pridej = [&](db::Query& q) {
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            RadekPreceneni x;
            x.sklad = karty ? q.FieldByName(QStringLiteral("SKLAD")).AsInteger() : 0;
            x.cislo = text(q, "CISLO");
            x.nazev = text(q, "NAZEV");
            x.popis = text(q, "POPIS");
            x.mj = text(q, "MJ");
            // The index test leaves the price at its default when the table has no such column,
            // instead of reading a field that is not there.
            if (!sloupec.isEmpty() && q.fieldIndex(sloupec) >= 0) x.cenaP = castka(q, sloupec.toLatin1().constData());
            x.cenaN = x.cenaP;
            x.cisloN = x.cislo;
            x.nazevN = x.nazev;
            x.popisN = x.popis;
            r.push_back(x);
        }
    };
    // Marked rows take precedence: the number range and the name are then ignored. The lines come
    // in the order of the marks, and a mark whose row no longer exists adds nothing.
    if (v.jenOznacene) {
        db::Query q(tr, zaklad + (karty ? QStringLiteral(" where (A.SKLAD = :SKLAD) and (A.CISLO = :CISLO)")
                                        : QStringLiteral(" where (A.CISLO = :CISLO)")));
        for (const QString& k : v.oznacene) {
            QString cislo = k.trimmed();
            if (karty) {
                // A card's mark is the warehouse and the number joined by "++": "12++A100" gives
                // warehouse 12 and number A100. The split is at the first "++", so "3++A++B" keeps
                // A++B as the number. A mark without the separator or with a non-numeric warehouse
                // is skipped silently.
                const int i = cislo.indexOf(QStringLiteral("++"));
                if (i < 0) continue;
                bool ok = false;
                const int sklad = cislo.left(i).trimmed().toInt(&ok);
                if (!ok) continue;
                q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
                cislo = cislo.mid(i + 2).trimmed();
            }
            q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
            pridej(q);
        }
        return r;
    }
    // Only filled-in filters become conditions, so with all of them empty the whole table is
    // chosen.
    QStringList kde;
    if (!v.cislo1.trimmed().isEmpty()) kde << QStringLiteral("(A.CISLO >= :CISLO1)");
    if (!v.cislo2.trimmed().isEmpty()) kde << QStringLiteral("(A.CISLO <= :CISLO2)");
    // A leading asterisk switches from "starts with" to "contains": "*matice" finds MATICE
    // anywhere in the name, "matice" only at its beginning. An asterisk alone leaves no text and
    // so no name filter.
    QString nazev = v.nazev.trimmed().toUpper();
    const bool obsahuje = nazev.startsWith(QLatin1Char('*'));
    if (obsahuje) nazev = nazev.mid(1).trimmed();
    if (!nazev.isEmpty())
        kde << (obsahuje ? QStringLiteral("(upper(A.NAZEV collate PXW_CSY) containing :NAZEV)")
                         : QStringLiteral("(upper(A.NAZEV collate PXW_CSY) starting :NAZEV)"));
    db::Query q(tr, zaklad + (kde.isEmpty() ? QString() : QStringLiteral(" where ") + kde.join(QStringLiteral(" and ")))
                        + (karty ? QStringLiteral(" order by A.SKLAD, A.CISLO") : QStringLiteral(" order by A.CISLO")));
    // Each parameter is bound under the same test that put it into the SQL; the two sets of
    // conditions must change together. The bounds compare as text, so an upper bound of B leaves
    // out B1.
    if (!v.cislo1.trimmed().isEmpty()) q.ParamByName(QStringLiteral("CISLO1")).setString(v.cislo1.trimmed().toUpper());
    if (!v.cislo2.trimmed().isEmpty()) q.ParamByName(QStringLiteral("CISLO2")).setString(v.cislo2.trimmed().toUpper());
    if (!nazev.isEmpty()) q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    pridej(q);
    return r;
}

// Builds the lookup for an item typed into a line and returns SQL and parameter value separately.
// The column name is joined into the SQL text, so only the three names listed pass; the sought
// text always travels as the parameter :HLEDANY.
std::optional<DotazPolozkyRadku> DotazPolozky(const QString& sloupec, const QString& text)
{
    const QString s = sloupec.trimmed().toUpper();
    if (s != QLatin1String("CISLO") && s != QLatin1String("NAZEV") && s != QLatin1String("POPIS")) return std::nullopt;
    QString t = text.trimmed().toUpper();
    // POPIS is searched anywhere in the text even without an asterisk; CISLO and NAZEV only from
    // the start unless one is typed. "*" alone ends as nullopt below.
    const bool obsahuje = t.startsWith(QLatin1Char('*')) || s == QLatin1String("POPIS");
    if (t.startsWith(QLatin1Char('*'))) t = t.mid(1).trimmed();
    if (t.isEmpty()) return std::nullopt;
    return DotazPolozkyRadku{QStringLiteral("select CISLO,NAZEV,POPIS,MJ,PCENA,PCENAD from S010 where (upper(") + s +
                                 QStringLiteral(" collate PXW_CSY) ") +
                                 (obsahuje ? QStringLiteral("CONTAINING") : QStringLiteral("STARTING")) + QStringLiteral(" :HLEDANY)"),
                             t};
}

// Makes pocet numbers from the upper-cased prefix and a zero-padded counter: prefix "ab", width 3,
// start 8, step 2 and count 3 give AB008, AB010, AB012. It is all or nothing: on an error chyba is
// set and no partial list returned. A count of zero gives an empty list, not an error.
std::optional<QStringList> Ocisluj(const QString& prefix, int znaku, int pocatek, int krok, int pocet, QString& chyba)
{
    if (znaku < 1 || znaku > 10) znaku = 4;
    const QString p = prefix.trimmed().toUpper();
    QStringList r;
    // Counted in 64 bits, so a large start and step cannot overflow int on the way.
    int64_t n = pocatek;
    for (int i = 0; i < pocet; ++i, n += krok) {
        // Tested only for numbers actually used: start 2, step -1 and count 3 give 2, 1, 0 and
        // pass, although the counter then moves to -1.
        if (n < 0) {
            chyba = QStringLiteral("Číslování nesmí vést pod nulu !");
            return std::nullopt;
        }
        const QString c = p + QStringLiteral("%1").arg(n, znaku, 10, QLatin1Char('0'));
        // The width is a minimum, so the length can grow during the run: with width 4, 9999 is
        // followed by 10000. That is why every number is measured. An 11-character prefix with
        // four digits just fits into 15.
        if (c.size() > kDelkaCisla) {
            chyba = QStringLiteral("Číslo položky %1 je delší než %2 znaků !\rZkraťte prefix nebo počet znaků.").arg(c).arg(kDelkaCisla);
            return std::nullopt;
        }
        r << c;
    }
    return r;
}

// Returns the first fault found, or an empty string when the document may be written. The kind
// decides what is tested: prices for a repricing, numbers and texts for a renumbering.
QString KontrolaDokladu(const DokladPreceneni& d)
{
    if (d.radky.empty()) return QStringLiteral("Nebyla zadána žádná položka !\rDoklad do knihy přecenění nelze zapsat !");
    if (d.hlava.text.size() > 50) return QStringLiteral("Text dokladu je delší než 50 znaků !");
    const bool prec = d.hlava.precislovani();
    for (size_t i = 0; i < d.radky.size(); ++i) {
        const RadekPreceneni& r = d.radky[i];
        const QString kde = QStringLiteral(" (řádek %1, položka %2)").arg(i + 1).arg(r.cislo);
        // Zero is a valid new price, and so is the upper limit itself.
        if (!prec && (r.cenaN < Currency() || r.cenaN > kMaxCena)) return QStringLiteral("Chybně zadaná nová cena !") + kde;
        if (prec && (r.cisloN.trimmed().isEmpty() || r.cisloN.trimmed().size() > kDelkaCisla))
            return QStringLiteral("Nové číslo položky musí mít 1 až %1 znaků !").arg(kDelkaCisla) + kde;
        if (prec && (r.nazevN.size() > 15 || r.popisN.size() > 40))
            return QStringLiteral("Nový název má nejvýše 15 znaků, nový popis 40 !") + kde;
    }
    return {};
}

// Only describes the write; the database is touched when prace runs. The lambdas share z, so
// klicePoPraci, called afterwards, sees the number prace has assigned to a new document.
TUkonKnihy UkonZapisu(std::shared_ptr<ZapisPreceneni> z)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS46.ZapisData");
    u.tabulkaChyby = QStringLiteral("S131");
    u.zprava = QStringLiteral("Při zápisu dokladu přecenění došlo k chybě !");
    u.popis = QStringLiteral("Kniha přecenění");
    u.zmena = z->novy ? QStringLiteral("Nový doklad přecenění") : QStringLiteral("Oprava dokladu přecenění");
    u.klicePoPraci = [z] { return QString::number(z->doklad.hlava.doklad); };
    u.prace = [z](TTransakceKnihy& t) {
        HlavaPreceneni& h = z->doklad.hlava;
        // Checked before a number is drawn, so a refused document does not use one up.
        const QString chyba = KontrolaDokladu(z->doklad);
        if (!chyba.isEmpty()) throw TOdmitnutiUkonu(chyba, false);
        if (z->novy) {
            db::Query q(t.rok);
            h.doklad = DalsiNepouziteCislo(QStringLiteral("PR"), z->kniha, q, QStringLiteral("S131"), QStringLiteral("DOKLAD"));
            if (h.doklad <= 0)
                throw TOdmitnutiUkonu(QStringLiteral("Číselná řada přecenění (PR %1) nedává další číslo !").arg(z->kniha), false);
        }
        h.cu = z->cu;
        h.pocet = int(z->doklad.radky.size());
        // A correction is written as delete and insert, which also copes with a changed number of
        // lines. The lines go before the header, so none is left without its document in between.
        for (const char* tab : {"S132", "S131"}) {
            db::Query d(t.rok, QStringLiteral("delete from %1 where DOKLAD = :DOKLAD").arg(QLatin1String(tab)));
            d.ParamByName(QStringLiteral("DOKLAD")).setInt64(h.doklad);
            t.Proved(d);
        }
        db::Query s(t.rok, QStringLiteral("insert into S131 (DOKLAD, DATUM, TEXT, TYP, ZDROJ, ZPUSOB, STAV, POCET, CU)"
                                          " values (:DOKLAD, :DATUM, :TEXT, :TYP, :ZDROJ, :ZPUSOB, :STAV, :POCET, :CU)"));
        s.ParamByName(QStringLiteral("DOKLAD")).setInt64(h.doklad);
        s.ParamByName(QStringLiteral("DATUM")).setDateTime(QDateTime(h.datum, QTime(0, 0)));
        s.ParamByName(QStringLiteral("TEXT")).setString(h.text.trimmed());
        s.ParamByName(QStringLiteral("TYP")).setString(h.typ);
        s.ParamByName(QStringLiteral("ZDROJ")).setString(QString::number(h.zdroj));
        s.ParamByName(QStringLiteral("ZPUSOB")).setString(h.zpusob);
        s.ParamByName(QStringLiteral("STAV")).setString(h.stav);
        s.ParamByName(QStringLiteral("POCET")).setInteger(h.pocet);
        s.ParamByName(QStringLiteral("CU")).setInteger(h.cu);
        t.Proved(s);
        db::Query l(t.rok, QStringLiteral("insert into S132 (DOKLAD, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, CENAP, CENAN,"
                                          " CISLON, NAZEVN, POPISN) values (:DOKLAD, :RADEK, :SKLAD, :CISLO, :NAZEV, :POPIS,"
                                          " :MJ, :CENAP, :CENAN, :CISLON, :NAZEVN, :POPISN)"));
        // Lines are numbered from 1 again on every write, so gaps after removed lines disappear.
        int radek = 0;
        for (const RadekPreceneni& r : z->doklad.radky) {
            l.ParamByName(QStringLiteral("DOKLAD")).setInt64(h.doklad);
            l.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
            cisloNeboNull(l, "SKLAD", r.sklad);
            l.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
            // The old texts are cut to 15, 40 and 3 characters rather than refused, as they are
            // only a record of what the item looked like.
            l.ParamByName(QStringLiteral("NAZEV")).setString(r.nazev.left(15));
            l.ParamByName(QStringLiteral("POPIS")).setString(r.popis.left(40));
            l.ParamByName(QStringLiteral("MJ")).setString(r.mj.left(3));
            l.ParamByName(QStringLiteral("CENAP")).setCurrency(r.cenaP);
            l.ParamByName(QStringLiteral("CENAN")).setCurrency(r.cenaN);
            l.ParamByName(QStringLiteral("CISLON")).setString(r.cisloN.trimmed().toUpper());
            l.ParamByName(QStringLiteral("NAZEVN")).setString(r.nazevN);
            l.ParamByName(QStringLiteral("POPISN")).setString(r.popisN);
            t.Proved(l);
        }
        // When this document ends an earlier one, the earlier one is set to processed in the same
        // transaction as this write. Zero means there is none to end.
        if (z->ukoncovany > 0) {
            db::Query k(t.rok, QStringLiteral("update S131 set STAV = '0' where DOKLAD = :DOKLAD"));
            k.ParamByName(QStringLiteral("DOKLAD")).setInt64(z->ukoncovany);
            t.Proved(k);
        }
    };
    return u;
}

// Lets through only states 1 and 3; an empty or unknown state gets the last message. It judges the
// state passed in and does not read the database, so the caller must supply a current one.
QString KontrolaZpracovani(int64_t doklad, const QString& stav)
{
    const QString dal = QStringLiteral("\rNení možné pokračovat ve zpracování !");
    const QString s = stav.trimmed();
    if (s == QLatin1String("0")) return QStringLiteral("Doklad %1 již je zpracován !").arg(doklad) + dal;
    if (s == QLatin1String("2")) return QStringLiteral("Doklad %1 již je zpracován a je aktivní !").arg(doklad) + dal;
    if (s == QLatin1String("9")) return QStringLiteral("Doklad %1 byl stornován !").arg(doklad) + dal;
    if (s != QLatin1String("1") && s != QLatin1String("3"))
        return QStringLiteral("Doklad %1 nemá stav ke zpracování !").arg(doklad) + dal;
    return {};
}

// Changes only the STAV column; no prices or item numbers are touched. The arguments are captured
// by value because the work runs after this function has returned.
TUkonKnihy UkonStavu(int64_t doklad, int stav)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS46.NastavStavZprac");
    u.tabulkaChyby = QStringLiteral("S131");
    u.zprava = QStringLiteral("Při nastavení stavu zpracování došlo k chybě !");
    u.zmena = QStringLiteral("Stav zpracování %1").arg(stav);
    u.klicePoPraci = [doklad, stav] { return QStringLiteral("%1,%2").arg(doklad).arg(stav); };
    u.prace = [doklad, stav](TTransakceKnihy& t) {
        // States 3 and 9 cannot be set this way, although TextStavu knows them.
        if (stav < 0 || stav > 2) throw TOdmitnutiUkonu(QStringLiteral("Neznámý stav zpracování !"), false);
        db::Query q(t.rok, QStringLiteral("update S131 set STAV = :STAV where DOKLAD = :DOKLAD"));
        q.ParamByName(QStringLiteral("STAV")).setString(QString::number(stav));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        t.Proved(q);
    };
    return u;
}

// Fills the print table with one record per line, the header values repeated in each. All fields
// are text of up to 60 characters, so dates and prices are formatted here and not by the print.
void NactiTisk(db::Transaction& tr, int64_t doklad, MemTable& tab)
{
    static const char* const pole[] = {"DOKLAD", "DATUM", "TEXT", "TEXTSTAV", "TEXTZDROJ", "RADEK", "SKLAD", "CISLO", "NAZEV",
                                       "POPIS", "CENAP", "CENAN", "CISLON", "NAZEVN", "POPISN", "ZUSTSKUT"};
    // The fields are rebuilt on each call, so the same table can serve repeated prints; it has to
    // be closed first and opened again before rows are appended.
    tab.Close();
    tab.clearFields();
    for (const char* p : pole) tab.addField(QLatin1String(p), MemFieldType::String, 60);
    tab.Open();
    // The left join keeps lines without a stock card. An item line has SKLAD NULL, which matches
    // no card, so its ZUSTSKUT is NULL and prints blank.
    db::Query q(tr, QStringLiteral("select A.DATUM, A.TEXT, A.STAV, A.ZDROJ, B.*, C.ZUSTSKUT"
                                   " from S132 B join S131 A on A.DOKLAD = B.DOKLAD"
                                   " left join S011 C on C.SKLAD = B.SKLAD and C.CISLO = B.CISLO"
                                   " where B.DOKLAD = :DOKLAD order by B.RADEK"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    // NULL becomes an empty string, so a missing value does not print as zero. Others get two
    // decimals and a comma: 12.5 prints as 12,50.
    const auto kc = [&q](const char* p) {
        return q.FieldByName(QLatin1String(p)).isNull() ? QString() : q.FieldByName(QLatin1String(p)).AsCurrency().toString(2, QLatin1Char(','));
    };
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        tab.Append();
        tab.NastavPole(QStringLiteral("DOKLAD"), QString::number(doklad));
        tab.NastavPole(QStringLiteral("DATUM"), q.FieldByName(QStringLiteral("DATUM")).AsDateTime().date().toString(QStringLiteral("dd.MM.yyyy")));
        tab.NastavPole(QStringLiteral("TEXTSTAV"), TextStavu(text(q, "STAV")));
        tab.NastavPole(QStringLiteral("TEXTZDROJ"), text(q, "ZDROJ") == QLatin1String("1") ? QStringLiteral("položky") : QStringLiteral("sklad.karty"));
        for (const char* p : {"TEXT", "RADEK", "SKLAD", "CISLO", "NAZEV", "POPIS", "CISLON", "NAZEVN", "POPISN"})
            tab.NastavPole(QLatin1String(p), text(q, p));
        for (const char* p : {"CENAP", "CENAN", "ZUSTSKUT"}) tab.NastavPole(QLatin1String(p), kc(p));
        tab.Post();
    }
    // Leaves the cursor on the first record, since appending has moved it to the last.
    tab.First();
}

// Codes 8 and 9 are always with VAT; codes 1 to 5 follow the setting of their own price, so 3
// looks at typPCena[2]. The rest give false: 0, 6 and 7 fall outside the range and letters have a
// digit value of -1. The array must hold five elements, as the parameter is really a pointer and
// its size is not checked.
bool CenySDph(QChar kod, const int typPCena[5])
{
    if (kod == QLatin1Char('8') || kod == QLatin1Char('9')) return true;
    const int n = kod.digitValue();
    return n >= 1 && n <= 5 && typPCena[n - 1] == 1;
}

} // namespace stock::preceneni
