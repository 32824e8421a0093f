/*
 * Posts a month's stock movements to accounts, moves the stock month on, runs the closing checks,
 * archives old documents and carries cards and documents into the next year. Posting starts in
 * VypocetZauctovani, which fills a VysledekZauctovani; ZapisDoUcta, RadkyExportu and
 * PripravTiskZauctovani read that result and recompute nothing. Operations that change the books
 * describe themselves in a TUkonKnihy and pass it to Proved, with the work in the prace lambda,
 * which refuses by throwing. The calculation, the checks and PrvniMesicDokladu use the caller's
 * reading transaction instead. The opening state comes before the documents in the carry-over,
 * because copying documents leaves the cards alone.
 */
#include "stock/uzaverka/uzaverkaskladu.h"
#include <QDir>
#include <QHash>
#include <QSaveFile>
#include <QUuid>
#include <map>
#include <tuple>
#include "documents/denik/zapisdeniku.h"
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "shared/printing/tisk.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/settings.h"
#include "shared/codelists/ciselniky.h"
#include "shared/records/fields.h"
#include "shared/context/th002.h"
#include "stock/karty/kontext.h"
#include "platform/programtime.h"

namespace stock::uzaverka {

namespace {

// The literals hold Czech letters in UTF-8, so they have to be decoded as such; QLatin1String is
// kept for plain ASCII names such as columns and parameters.
QString T(const char* t) { return QString::fromUtf8(t); }

// Marks the journal documents that belong to the stock posting. ZapisDoUcta deletes the earlier
// posting by this value and stamps the new one with it, so both must stay the same. It also fills
// the first two characters of an export line.
const QString kZdroj = QStringLiteral("SD");

// Runs a query that yields one number and returns the first column of its first row, or 0 when
// there is no row. The optional callback sets the parameters between preparing and running the
// query; a query without parameters can leave it out.
int64_t pocet(db::Transaction& t, const QString& sql, const std::function<void(db::Query&)>& parametry = {})
{
    db::Query q(t, sql);
    if (parametry) parametry(q);
    q.ExecQuery();
    return q.Eof() ? 0 : q.field(0).AsInt64();
}

void datumy(db::Query& q, const QDate& d1, const QDate& d2)
{
    q.ParamByName(QStringLiteral("DATUM1")).setDate(d1);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(d2);
}

// Zero means "no invoice" or "no job" in the result rows, while the table holds NULL for that. The
// reading side in nactiDoklady turns NULL back into 0, so the two have to change together.
void cisloNeboNull(db::Query& q, const char* pole, int64_t hodnota)
{
    if (hodnota == 0) q.ParamByName(QLatin1String(pole)).setNull();
    else q.ParamByName(QLatin1String(pole)).setInt64(hodnota);
}

// Loads the posting rules in the order DP, SK, POR. That order matters later: equal keys in the
// multimap keep their insertion order, so the rules of one DP and SK are applied by rising POR.
std::vector<PravidloZauctovani> nactiPravidla(db::Transaction& t)
{
    std::vector<PravidloZauctovani> r;
    db::Query q(t, QStringLiteral("select DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA from SC03 order by DP, SK, POR"));
    q.ExecQuery();
    while (!q.Eof()) {
        PravidloZauctovani p;
        // Keys are trimmed here and again in nactiPohyby. A trailing blank left on one side would
        // make the lookup miss and turn the movement into a faulty row.
        p.dp = q.field(0).AsString().trimmed();
        p.sk = q.field(1).AsString().trimmed();
        p.por = q.field(2).AsInteger();
        p.ucetMD = q.field(3).AsString().trimmed();
        p.ucetDal = q.field(4).AsString().trimmed();
        // A rule without a price type counts as type 1, the KC amount; type 2 takes PN.
        p.typCeny = q.field(5).isNull() ? 1 : q.field(5).AsInteger();
        // The two flags are on for "A" in either case; NULL, blank or another letter leaves them
        // off.
        p.minus = q.field(6).AsString().trimmed().toUpper() == QLatin1String("A");
        p.bezFaktury = q.field(7).AsString().trimmed().toUpper() == QLatin1String("A");
        r.push_back(p);
        q.Next();
    }
    return r;
}

// Builds one column of the select list, with its trailing comma, from the chosen source: 1 takes
// it from the movement line, 2 from the warehouse's SC04 record, another value gives a blank
// constant. The constant keeps the column in place, so the ordinals in GROUP BY and the field
// indexes in nactiPohyby hold for each choice.
QString volba(int zpus, const char* pole)
{
    const QString p = QLatin1String(pole);
    if (zpus == 1) return QStringLiteral("S022.") + p + QLatin1Char(',');
    if (zpus == 2) return QStringLiteral("SC04.") + p + QLatin1Char(',');
    return QStringLiteral("cast('' as varchar(4)) as ") + p + QLatin1Char(',');
}

// A text cut to its field and padded: right-aligned or left-aligned.
QString pole(const QString& s, int sirka, bool vpravo)
{
    // Cutting keeps the left part, so a number that is too long would lose its last digits:
    // 12345678901 in ten places becomes 1234567890. RadkyExportu therefore checks document, line,
    // invoice, job and amount before they get here.
    const QString c = s.left(sirka);
    return vpravo ? c.rightJustified(sirka, QLatin1Char(' ')) : c.leftJustified(sirka, QLatin1Char(' '));
}

} // namespace

// Splits a period written as year times 100 plus month: 202503 gives 2025 and 3, so 1 March 2025.
// A year or month below 1 gives an invalid date. A month above 12 runs on into the next year, as
// it is added to 1 January.
QDate PrvniDenObdobi(int obdobi)
{
    const int rok = obdobi / 100, mes = obdobi % 100;
    if (rok < 1 || mes < 1) return {};
    return QDate(rok, 1, 1).addMonths(mes - 1);
}

// Goes one month ahead and one day back, so month lengths and leap years need no table: 202402
// goes to 1 March 2024 and back to 29 February. An invalid first day stays invalid.
QDate PosledniDenObdobi(int obdobi)
{
    const QDate d = PrvniDenObdobi(obdobi);
    return d.isValid() ? d.addMonths(1).addDays(-1) : QDate();
}

// Joins the code with its name from the SC02 code list, as "DP-name". When the lookup reports a
// non-zero state, the name is left out and the code with its dash remains, so a missing name does
// not stop a posting, an export or a print.
QString TextPohybu(const QString& dp)
{
    uint8_t stav = 0;
    QString nazev;
    VratHodnotuCis(QStringLiteral("SC02"), dp, QString(), QStringLiteral("NAZEV"), stav, nazev);
    return dp + QLatin1Char('-') + (stav == 0 ? nazev.trimmed() : QString());
}

QString TextHistorie(bool oprava) { return (oprava ? T("Oprava") : T("Zápis")) + T(" zaúčtování skladových dokladů"); }

namespace {

using Zprava = std::function<void(const QString&)>;
using Predpisy = std::multimap<std::pair<QString, QString>, const PravidloZauctovani*>;

// One group of movements by its rules: a row per rule with an amount, a
// faulty row where no rule is there, a row for the price a rule misses.
void pouzijPravidla(const Predpisy& podleKlice, const RadekZauctovani& g, Currency kc, Currency pn,
                    const ZadaniZauctovani& z, VysledekZauctovani& v, const Zprava& zprava)
{
    // Remember which of the two prices a rule has covered. Both must be covered for the group to
    // be complete; the check after the loop depends on it.
    bool typ1 = false, typ2 = false;
    int nalezeno = 0;
    const PravidloZauctovani* posledni = nullptr;
    // The map holds pointers into the vector of rules in VypocetZauctovani, so that vector has to
    // stay alive and unchanged as long as the map is used.
    const auto [od, po] = podleKlice.equal_range(std::make_pair(g.dp, g.sk));
    for (auto it = od; it != po; ++it) {
        const PravidloZauctovani& p = *it->second;
        ++nalezeno;
        posledni = &p;
        typ1 = typ1 || p.typCeny == 1;
        typ2 = typ2 || p.typCeny == 2;
        RadekZauctovani r = g;
        // Decides how the journal documents are cut. With zpusCisUcDok set, a stock document keeps
        // its own number; otherwise the period is the number, so the rows for 202503 all fall
        // under document 202503.
        r.dokladUc = z.zpusCisUcDok != 0 ? g.doklad : v.obdobi;
        r.ucetM = p.ucetMD;
        r.ucetD = p.ucetDal;
        // Takes KC for price type 1 and PN for type 2; another type gives zero and so no row. With
        // KC 100 and PN 5, a type 1 rule with the minus flag and a plain type 2 rule give two
        // rows, -100 and 5.
        Currency castka = p.typCeny == 1 ? kc : p.typCeny == 2 ? pn : Currency();
        if (p.minus) castka = -castka;
        r.kc = castka;
        // Clearing the invoice lets rows of different invoices fall into one sum in nactiDoklady,
        // which groups by invoice too.
        if (p.bezFaktury) r.faktura = 0;
        if (!castka.isZero()) v.radky.push_back(r);
    }
    // No rule for this DP and SK: the group is kept with its KC amount but without accounts, so
    // that it can be listed. The message is sent for the first such group and the flag silences
    // the later ones.
    if (nalezeno == 0) {
        RadekZauctovani r = g;
        r.kc = kc;
        v.radky.push_back(r);
        if (!v.chyba) zprava(T("Nalezen doklad, který nelze zaúčtovat"));
        v.chyba = true;
    }
    // Reached when one of the two prices has no rule. The row carries a marker in place of the
    // first account: 222222 when type 1 was covered, with the PN amount, else 111111 with the KC
    // amount. As above, the message goes out just once per calculation.
    if (!(typ1 && typ2)) {
        RadekZauctovani r = g;
        r.ucetM = typ1 ? QStringLiteral("222222") : QStringLiteral("111111");
        r.kc = typ1 ? pn : kc;
        // The pointer is null when the group has no rule, so it is tested before the flag is read.
        // The invoice then follows the rule applied last.
        if (posledni && posledni->bezFaktury) r.faktura = 0;
        v.radky.push_back(r);
        if (!v.chybiPredpis)
            zprava(typ1 ? T("Pro DP %1 a SK %2 není zadán předpis pro zaúčtování pořiz.nákladů").arg(g.dp, g.sk)
                        : T("Pro DP %1 a SK %2 není zadán předpis pro zaúčtování ceny pořízení").arg(g.dp, g.sk));
        v.chybiPredpis = true;
    }
}

// The period's valued movements summed by document and keys, each group by its rules.
void nactiPohyby(db::Transaction& cteni, const ZadaniZauctovani& z, const Predpisy& podleKlice, VysledekZauctovani& v,
                 const Zprava& zprava)
{
    // Both dates come from v.obdobi, which the caller must have set before this runs.
    const QDate d1 = PrvniDenObdobi(v.obdobi), d2 = PosledniDenObdobi(v.obdobi);
    // GROUP BY names columns by position, 1 to 9 being DP to Zakazka. A column added to the select
    // list shifts these ordinals as well as the q.field indexes below. SKLAD splits the groups
    // though it is not carried into the rows. Groups where both sums are zero are dropped, while
    // one with KC 0 and PN 5 stays.
    db::Query q(cteni, QStringLiteral("SELECT S022.DP, S022.DOKLAD, S021.FAKTURA, S022.SK, S022.SKLAD,\n       ") +
                           volba(z.zpusStred, "Stred") + volba(z.zpusAnal, "Anal") + volba(z.zpusVykon, "Vykon") +
                           (z.zpusZakazka == 1 ? QStringLiteral("S022.Zakazka,") : QStringLiteral("(0) as Zakazka,")) +
                           QStringLiteral("\n       max(S022.TypDP) as TypDP, SUM(KC) AS KC, SUM(PORIZNAK) AS PN\n"
                                          "  from S022 left join S021 on S021.DOKLAD = S022.DOKLAD\n"
                                          "            left join SC04 on SC04.Sklad = S022.Sklad\n"
                                          " where (S022.DATUM >= :DATUM1) and (S022.DATUM <= :DATUM2) and (S022.BS = 'N')\n"
                                          "   and (S022.BZ = 'A')\n"
                                          " GROUP BY 1,2,3,4,5,6,7,8,9\n"
                                          " HAVING SUM(KC)<>0 OR SUM(PORIZNAK)<>0"));
    datumy(q, d1, d2);
    q.ExecQuery();
    zprava(T(" - zaúčtování pohybu zásob"));
    while (!q.Eof()) {
        RadekZauctovani g;
        g.dp = q.field(0).AsString().trimmed();
        g.doklad = q.field(1).AsInt64();
        // The join to S021 is a left one, so the invoice can be NULL; it is stored as 0, the value
        // for "no invoice" used throughout the result.
        g.faktura = q.field(2).isNull() ? 0 : q.field(2).AsInt64();
        g.sk = q.field(3).AsString().trimmed();
        g.stred = q.field(5).AsString().trimmed();
        g.anal = q.field(6).AsString().trimmed();
        g.vykon = q.field(7).AsString().trimmed();
        g.zakazka = q.field(8).isNull() ? 0 : q.field(8).AsInt64();
        const Currency kc = q.field(10).isNull() ? Currency() : q.field(10).AsCurrency();
        const Currency pn = q.field(11).isNull() ? Currency() : q.field(11).AsCurrency();
        // The row has been copied into g, kc and pn by now, so the cursor may move on before the
        // rules are applied.
        q.Next();
        pouzijPravidla(podleKlice, g, kc, pn, z, v, zprava);
    }
    q.Close();
}

// The rows without a fault into the working table U061, numbered per journal document.
void zapisPracovni(db::Transaction& cteni, const ZadaniZauctovani& z, const VysledekZauctovani& v)
{
    // U061 is emptied first, so that the sums in nactiDoklady cover this calculation's rows alone.
    // The delete and the inserts share the reading transaction, and rolling it back undoes both.
    db::Query(cteni, QStringLiteral("DELETE FROM U061")).ExecQuery();
    db::Query ins(cteni, QStringLiteral(
        "INSERT INTO U061 (ZDROJ,DOKLAD,RADEK,DP,DATUM,UCETM,UCETD,OBDOBI,POZNAMKA,FAKTURA,STRED,ANAL,VYKON,ZAKAZKA,KC,CU)\n"
        "  VALUES (:ZDROJ,:DOKLAD,:RADEK,:DP,:DATUM,:UCETM,:UCETD,:OBDOBI,:POZNAMKA,:FAKTURA,:STRED,:ANAL,:VYKON,:ZAKAZKA,:KC,:CU)"));
    int radek = 0;
    // No row is expected to carry -1, so the first row opens a new document and gets number 1.
    int64_t predchozi = -1;
    const QDate datum = z.datum.isValid() ? z.datum : programtime::today();
    for (const RadekZauctovani& r : v.radky) {
        if (r.chybovy()) continue;
        radek = r.dokladUc == predchozi ? radek + 1 : 1;
        predchozi = r.dokladUc;
        ins.ParamByName(QStringLiteral("ZDROJ")).setString(QStringLiteral("S"));
        ins.ParamByName(QStringLiteral("DOKLAD")).setInt64(r.dokladUc);
        ins.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
        ins.ParamByName(QStringLiteral("DP")).setString(r.dp);
        ins.ParamByName(QStringLiteral("DATUM")).setDate(datum);
        ins.ParamByName(QStringLiteral("UCETM")).setString(r.ucetM);
        ins.ParamByName(QStringLiteral("UCETD")).setString(r.ucetD);
        ins.ParamByName(QStringLiteral("OBDOBI")).setInteger(v.obdobi);
        ins.ParamByName(QStringLiteral("POZNAMKA")).setString(QString());
        cisloNeboNull(ins, "FAKTURA", r.faktura);
        ins.ParamByName(QStringLiteral("STRED")).setString(r.stred);
        ins.ParamByName(QStringLiteral("ANAL")).setString(r.anal);
        ins.ParamByName(QStringLiteral("VYKON")).setString(r.vykon);
        cisloNeboNull(ins, "ZAKAZKA", r.zakazka);
        ins.ParamByName(QStringLiteral("KC")).setCurrency(r.kc);
        ins.ParamByName(QStringLiteral("CU")).setInteger(z.cu);
        ins.ExecQuery();
    }
}

// The journal documents' rows summed from U061, and the accounts' recapitulation.
void nactiDoklady(db::Transaction& cteni, VysledekZauctovani& v)
{
    // Sums rows that agree in all keys, so two stock documents posted under the period number with
    // the same accounts and keys become one row, for example 100 and 50 make 150. The result is
    // what the journal, the export and the first print show.
    db::Query d(cteni, QStringLiteral("SELECT DP, DOKLAD, UCETM, UCETD, SUM(KC) as KC, FAKTURA, STRED, ANAL, VYKON, ZAKAZKA FROM U061\n"
                                      "  GROUP BY DP,DOKLAD,UCETM,UCETD,FAKTURA,STRED,ANAL,VYKON,ZAKAZKA"));
    d.ExecQuery();
    while (!d.Eof()) {
        RadekDokladu r;
        r.dp = d.field(0).AsString().trimmed();
        r.doklad = d.field(1).AsInt64();
        r.ucetM = d.field(2).AsString().trimmed();
        r.ucetD = d.field(3).AsString().trimmed();
        r.kc = d.field(4).AsCurrency();
        r.faktura = d.field(5).isNull() ? 0 : d.field(5).AsInt64();
        r.stred = d.field(6).AsString().trimmed();
        r.anal = d.field(7).AsString().trimmed();
        r.vykon = d.field(8).AsString().trimmed();
        r.zakazka = d.field(9).isNull() ? 0 : d.field(9).AsInt64();
        v.doklad.push_back(r);
        d.Next();
    }
    d.Close();
    // Each half of the union gives one side of the accounts and fills the other with a zero sum,
    // so that both halves have the same columns.
    db::Query rk(cteni, QStringLiteral("select UCETM as UCET, SUM(KC) as KCM, SUM(0.00) as KCD from U061\n"
                                       " group by UCETM\n"
                                       "UNION ALL\n"
                                       "select UCETD as UCET, SUM(0.00) as KCM, SUM(KC) as KCD from U061\n"
                                       " group by UCETD"));
    rk.ExecQuery();
    // An account used on both sides comes back from the union twice, and the map merges the two:
    // 500 from the first half and 200 from the second give one row with 500 and 200. The map also
    // puts the accounts in order.
    std::map<QString, RadekRekapitulace> ucty;
    while (!rk.Eof()) {
        const QString ucet = rk.field(0).AsString().trimmed();
        RadekRekapitulace& r = ucty[ucet];
        r.ucet = ucet;
        r.kcMD += rk.field(1).AsCurrency();
        r.kcDal += rk.field(2).AsCurrency();
        rk.Next();
    }
    for (auto& [ucet, r] : ucty) v.rekapitulace.push_back(r);
}

} // namespace

// Calculates the posting of one month and returns it without changing the journal. The work
// happens in the caller's transaction, which stays open on return with the U061 rows uncommitted;
// the next calculation rolls it back. An empty set of rules or a month without rows ends early,
// told by a flag in the result and not by an exception.
VysledekZauctovani VypocetZauctovani(db::Transaction& cteni, const ZadaniZauctovani& z)
{
    VysledekZauctovani v;
    // The progress callback is optional; wrapping it here saves the helpers from testing it.
    const Zprava zprava = [&z](const QString& t) {
        if (z.zprava) z.zprava(t);
    };
    // Whatever the previous calculation left in U061 goes with its transaction.
    if (cteni.active()) cteni.rollback();
    cteni.start();
    const std::vector<PravidloZauctovani> pravidla = nactiPravidla(cteni);
    if (pravidla.empty()) {
        v.prazdnyCiselnik = true;
        return v;
    }
    Predpisy podleKlice;
    for (const PravidloZauctovani& p : pravidla) podleKlice.emplace(std::make_pair(p.dp, p.sk), &p);

    // Year and month become one number, 2025 and 3 giving 202503. It must be set before the
    // movements are read, as their date range and, in one numbering mode, the journal document
    // number come from it.
    v.obdobi = z.rok * 100 + z.mesic;
    zprava(T("Výpočet zaúčtování zásob za %1:").arg(v.obdobi));
    zprava(T(" - výběr a sumarizace dokladů"));
    nactiPohyby(cteni, z, podleKlice, v, zprava);

    // When the rows are all faulty, nothing is worth summing: U061 is left untouched and the
    // document and recapitulation lists stay empty, while v.radky still holds the faults for
    // printing.
    bool nejakyRadek = false;
    for (const RadekZauctovani& r : v.radky)
        if (!r.chybovy()) nejakyRadek = true;
    if (v.radky.empty()) {
        v.zadnyDoklad = true;
        zprava(T(" - HOTOVO !!"));
        return v;
    }
    if (nejakyRadek) {
        zapisPracovni(cteni, z, v);
        nactiDoklady(cteni, v);
    }
    zprava(T(" - HOTOVO !!"));
    return v;
}

QString TextJenPodvojne()
{
    return T("Zaúčtování zásob do účetního deníku je jen pro firmy s podvojným účetnictvím.");
}

// Replaces the period's stock posting in the journal by the calculated one. Deleting the old
// documents and writing the new ones happen in the same unit of work, through t.rok, so the
// replacement is not split between transactions here.
TVysledekUkonu ZapisDoUcta(TProvadecUkonu& provadec, const VysledekZauctovani& v, const QDate& datum, int cu)
{
    const QString obdobi = QString::number(v.obdobi);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS61.ZapisDoUcta");
    u.tabulkaChyby = QStringLiteral("H052");
    u.kliceChyby = [] { return kZdroj; };
    u.zprava = T("Chyba při zápisu zaúčtování zásob za ") + obdobi;
    u.zmena = T("Zápis zaúčtování zásob");
    u.popis = T("Zaúčtování zásob za ") + obdobi + T(" zapsáno do účetního deníku !");
    u.klice = kZdroj + QLatin1Char(',') + obdobi;
    // A missing date means today; it is settled once, so the documents of one run carry the same
    // date.
    const QDate den = datum.isValid() ? datum : programtime::today();
    u.prace = [&v, den, cu](TTransakceKnihy& t) {
        // Both refusals come before the first delete, so a refused posting leaves the earlier one
        // in the journal.
        if (TH002.JU) throw TOdmitnutiUkonu(TextJenPodvojne(), false);
        if (!v.lzeZapsat()) throw TOdmitnutiUkonu(T("Zaúčtování zásob nelze zapsat: obsahuje chybné doklady."));
        VyberDokladuDeniku vyber;
        vyber.zdroj = kZdroj;
        vyber.obdobiOd = vyber.obdobiDo = v.obdobi;
        // The delete doubles as a test: if it removed something, this is a repeated posting and
        // the history text says correction instead of entry.
        const bool oprava = VymazDokladyDeniku(t.rok, vyber) > 0;
        // Caches the text for a DP, so the code list is asked once per code and not for each row.
        // The text is cut to 30 characters, the same width the export and the print give it.
        QHash<QString, QString> texty;
        size_t i = 0;
        // There is no increment here because the inner loop moves i. It takes at least one row,
        // since d.doklad was read from that very row, so the outer loop cannot stall. Neighbouring
        // rows with one number form one journal document.
        while (i < v.doklad.size()) {
            DokladDeniku d;
            d.zdroj = kZdroj;
            d.doklad = v.doklad[i].doklad;
            d.datum = den;
            d.obdobi = v.obdobi;
            d.cu = int16_t(cu);
            d.textHistorie = TextHistorie(oprava);
            // a number of another period's document is not this one's to replace
            d.nahraditZbyle = false;
            for (; i < v.doklad.size() && v.doklad[i].doklad == d.doklad; ++i) {
                const RadekDokladu& r = v.doklad[i];
                auto it = texty.find(r.dp);
                if (it == texty.end()) it = texty.insert(r.dp, TextPohybu(r.dp).left(30));
                RadekDeniku j;
                j.dp = r.dp;
                j.ucetM = r.ucetM;
                j.ucetD = r.ucetD;
                j.poznamka = *it;
                // The stock row has a single set of keys, so both sides of the journal row get the
                // same invoice, centre and other keys; just the accounts differ.
                j.fakturaM = j.fakturaD = r.faktura;
                j.stredM = j.stredD = r.stred;
                j.analM = j.analD = r.anal;
                j.vykonM = j.vykonD = r.vykon;
                j.zakazkaM = j.zakazkaD = r.zakazka;
                j.kc = r.kc;
                j.guid = QUuid::createUuid().toString(QUuid::WithoutBraces);
                // a movement without an invoice or a job leaves them empty
                j.prazdneNull = nullradku::Cislo | nullradku::MenaPlatby | nullradku::Faktury | nullradku::Zakazky;
                d.radky.push_back(std::move(j));
            }
            ZapisDokladDeniku(t.rok, d, false);
        }
    };
    return provadec.Proved(u, QStringLiteral("H052"), u.klice);
}

// Builds the export lines from the summed documents. Either the whole set is returned, or false
// with an empty list and the reason in chyba, so a partly built list cannot be written out. Lines
// are numbered from 1 per document, as in zapisPracovni but over the summed rows.
bool RadkyExportu(const VysledekZauctovani& v, const QDate& datum, QStringList& radky, QString& chyba)
{
    radky.clear();
    const QDate den = datum.isValid() ? datum : programtime::today();
    int radek = 0;
    int64_t predchozi = -1;
    QHash<QString, QString> texty;
    for (const RadekDokladu& r : v.doklad) {
        radek = r.doklad == predchozi ? radek + 1 : 1;
        predchozi = r.doklad;
        // A zero invoice or job is exported as blanks, not as the digit 0.
        const QString doklad = QString::number(r.doklad), cislo = QString::number(radek), castka = r.kc.toString(2);
        const QString faktura = r.faktura ? QString::number(r.faktura) : QString();
        const QString zakazka = r.zakazka ? QString::number(r.zakazka) : QString();
        // Returns true when the value is too long and fills in the message. The calls below are
        // joined by ||, so the first value that does not fit is the one reported.
        const auto prilis = [&](const QString& co, const QString& hodnota, int sirka) {
            if (hodnota.size() <= sirka) return false;
            chyba = T("%1 %2 se nevejde do exportního souboru (nejvýše %3 znaků) !").arg(co, hodnota).arg(sirka);
            return true;
        };
        if (prilis(T("Číslo dokladu"), doklad, 10) || prilis(T("Řádek"), cislo, 4) || prilis(T("Faktura"), faktura, 10) ||
            prilis(T("Zakázka"), zakazka, 10) || prilis(T("Částka"), castka, 13)) {
            radky.clear();
            return false;
        }
        auto it = texty.find(r.dp);
        if (it == texty.end()) it = texty.insert(r.dp, TextPohybu(r.dp));
        QString strana = pole(faktura, 10, true) + pole(r.stred, 4, true) + pole(r.anal, 4, true) + pole(r.vykon, 4, true) +
                         pole(zakazka, 10, true);
        // A fixed-width line, with no separators: 2 source, 10 document, 4 line, 10 date, 6
        // period, 2 DP, 6 and 6 accounts, 30 text, twice 32 for the keys and 13 amount, 153
        // characters in all. Numbers are right-aligned, the text left-aligned. The key block is
        // repeated, once for each side.
        QString l = kZdroj + pole(doklad, 10, true) + pole(cislo, 4, true) + den.toString(QStringLiteral("dd.MM.yyyy")) +
                    pole(QString::number(v.obdobi), 6, true) + pole(r.dp, 2, true) + pole(r.ucetM, 6, true) +
                    pole(r.ucetD, 6, true) + pole(*it, 30, false) + strana + strana + pole(castka, 13, true);
        radky << l;
    }
    return true;
}

// Returns an empty string on success, otherwise a message for the user. QSaveFile writes to a
// temporary file and puts it in place at commit, so after a failure a file already there keeps its
// old content.
QString ZapisExportu(const QString& soubor, const QStringList& radky)
{
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly))
        return T("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(soubor), f.errorString());
    QByteArray data;
    // Windows-1250 uses one byte per character, so columns padded by characters also start at
    // fixed byte positions.
    for (const QString& r : radky) data += codepage::encode(r, "windows-1250") + "\r\n";
    // Commit is tried after a complete write; a short write skips it and the new content is
    // dropped with f.
    if (f.write(data) != data.size() || !f.commit())
        return T("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(soubor), f.errorString());
    return {};
}

namespace {
const QString kKlicPrenosu = QStringLiteral("\\Software\\Korvantis\\Sklad\\Prenos");
}

// Gives the folder saved last time, or the user's home folder when the setting is missing or
// blank.
QString SlozkaExportu()
{
    const QString s = settings::read(kKlicPrenosu, QStringLiteral("Zauct_Cesta")).toString().trimmed();
    return s.isEmpty() ? QDir::homePath() : s;
}

void UlozSlozkuExportu(const QString& slozka) { settings::write(kKlicPrenosu, QStringLiteral("Zauct_Cesta"), slozka); }

// Fills the table and the print job for one of the reports: index 0 prints the summed documents, 1
// the accounts' recapitulation, a higher one the faulty rows. An index outside kSestavyZauctovani
// returns false before the table or the job is touched.
bool PripravTiskZauctovani(const VysledekZauctovani& v, int index, const QString& firma, MemTable& radky, TiskovaUloha& uloha)
{
    if (index < 0 || index >= int(std::size(kSestavyZauctovani))) return false;
    // The reports have different columns, so the table is closed and stripped before the new
    // fields are added, and opened after them.
    radky.Close();
    radky.clearFields();
    const auto pridej = [&radky](const char* nazev, MemFieldType typ, int delka = 0) {
        const int i = radky.addField(QLatin1String(nazev), typ, delka);
        if (typ == MemFieldType::Currency) radky.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    };
    const auto nastav = [&radky](const char* nazev, const QVariant& h) { radky.FieldByName(QLatin1String(nazev)).setValue(h); };
    if (index == 1) {
        pridej("UCET", MemFieldType::String, 6);
        pridej("KCM", MemFieldType::Currency);
        pridej("KCD", MemFieldType::Currency);
        radky.Open();
        for (const RadekRekapitulace& r : v.rekapitulace) {
            radky.Append();
            nastav("UCET", r.ucet);
            radky.FieldByName(QStringLiteral("KCM")).setAsCurrency(r.kcMD);
            radky.FieldByName(QStringLiteral("KCD")).setAsCurrency(r.kcDal);
            radky.Post();
        }
    } else {
        for (const char* n : {"DP", "SK", "UCETM", "UCETD", "STRED", "ANAL", "VYKON"}) pridej(n, MemFieldType::String, 6);
        pridej("POZNAMKA", MemFieldType::String, 30);
        for (const char* n : {"DOKLAD", "DOKLADUC", "FAKTURA", "ZAKAZKA"}) pridej(n, MemFieldType::LargeInt);
        pridej("KC", MemFieldType::Currency);
        radky.Open();
        // One writer serves both lists of rows, which have different types. Zero in the journal
        // document, invoice or job leaves the field unset, so it does not print as 0.
        const auto radek = [&](const QString& dp, const QString& sk, int64_t doklad, int64_t dokladUc, const QString& m,
                               const QString& d, Currency kc, int64_t faktura, const QString& stred, const QString& anal,
                               const QString& vykon, int64_t zakazka) {
            radky.Append();
            nastav("DP", dp);
            nastav("SK", sk);
            nastav("UCETM", m);
            nastav("UCETD", d);
            nastav("STRED", stred);
            nastav("ANAL", anal);
            nastav("VYKON", vykon);
            nastav("POZNAMKA", TextPohybu(dp).left(30));
            radky.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(doklad);
            if (dokladUc) radky.FieldByName(QStringLiteral("DOKLADUC")).setAsInteger(dokladUc);
            if (faktura) radky.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(faktura);
            if (zakazka) radky.FieldByName(QStringLiteral("ZAKAZKA")).setAsInteger(zakazka);
            radky.FieldByName(QStringLiteral("KC")).setAsCurrency(kc);
            radky.Post();
        };
        if (index == 0) {
            for (const RadekDokladu& r : v.doklad)
                radek(r.dp, QString(), r.doklad, r.doklad, r.ucetM, r.ucetD, r.kc, r.faktura, r.stred, r.anal, r.vykon, r.zakazka);
        } else {
            for (const RadekZauctovani& r : v.radky)
                if (r.chybovy())
                    radek(r.dp, r.sk, r.doklad, 0, r.ucetM, r.ucetD, r.kc, r.faktura, r.stred, r.anal, r.vykon, r.zakazka);
        }
    }
    radky.First();
    // The job is reset so that nothing from an earlier print remains. It keeps a pointer to the
    // caller's table, which therefore has to outlive the job.
    uloha = TiskovaUloha{};
    uloha.nazev = QLatin1String(kSestavyZauctovani[index].nazev);
    uloha.parametry = QStringList{uloha.nazev, firma, QString::number(v.obdobi)};
    uloha.radky = &radky;
    uloha.jedenZaznam = false;
    return true;
}

// ---- the checks

std::vector<VysledekKontroly> KontrolaMesice(db::Transaction& cteni, int rok, int mes)
{
    // Runs the five checks before a month is closed and returns one result per check, in the order
    // of the table below. It changes no data and does not decide anything: refusing or going on is
    // up to the caller. A transaction it starts is left open.
    const int obdobi = rok * 100 + mes;
    const QDate d1 = PrvniDenObdobi(obdobi), d2 = PosledniDenObdobi(obdobi);
    if (!cteni.active()) cteni.start();
    struct Kontrola {
        const char* nadpis;
        const char* sql;
        bool radky;      // fails on any row (else on a count of at least 1)
        // Tells whether the SQL has the two date parameters; the check of the cash statements
        // covers all dates and has none.
        bool datum;
        const char* text;
        const char* zprava;
    };
    // Two queries rest on how SQL treats NULL. COUNT(SC01.SK) skips NULL, so it is 0 just for
    // lines whose group is not in SC01. And max(DatumUz) is NULL only if no row of that statement
    // has the date, so one dated row is enough to count the statement as closed.
    static constexpr Kontrola kontroly[] = {
        {"Kontrola výdeje do mínusu ... ",
         "select count(*) as Pocet\n  from S022\n where (Datum >= :Datum1) and (Datum <= :Datum2)\n"
         "   and (BZ = 'N') and (KC = 0) and (PORIZNAK = 0) and (BS <> 'A')",
         false, true, "nalezeny doklady s nezaúčtovaným výdejem",
         "Byly nalezeny doklady s výdejem do mínusu !\rPřehled si vytiskněte z knihy příjemek-výdejek -> F6..."},
        {"Kontrola účetních skupin zásob ... ",
         "select Doklad,Radek,count(SC01.SK) as Pocet\n  from S022 left join SC01\n    on SC01.SK = S022.SK\n"
         " where (Datum >= :Datum1) and (Datum <= :Datum2)\n   and (S022.BS = 'N') AND (S022.DRUH in ('1','2','3'))\n"
         " group by Doklad,Radek\nhaving (COUNT(SC01.SK)=0)",
         true, true, "nalezeny doklady s nesprávnou účetní skupinou", "Byly nalezeny doklady s nesprávnou účetní skupinou !"},
        {"Kontrola fakturačních položek ... ",
         "select Doklad,Radek,Dp,Druh,SK,KC,PORIZNAK\n  from S022\n where (Datum >= :Datum1) and (Datum <= :Datum2)\n"
         "   and (S022.BS = 'N') AND (S022.DRUH > '2')\n   and ((KC <> 0) or (PORIZNAK <> 0))",
         true, true, "nalezeny doklady s fakturační položkou s nenulovou účetní cenou",
         "Byly nalezeny doklady s fakturační položkou s nenulovou účetní cenou !"},
        {"Kontrola uzavření pokladen ... ",
         "select count(*) as Pocet from (\nselect Vypis\n  from S017\n group by Vypis\nhaving max(DatumUz) is null)", false,
         false, "nalezeny neuzavřené výpisy v pokladním deníku", "Byly nalezeny neuzavřené výpisy v pokladním deníku !"},
        {"Kontrola nevyfakturovaných dodacích listů ... ",
         "select count(*) as Pocet from S021\n where (Datum >= :Datum1) and (Datum <= :Datum2)\n"
         "   and (TYPDP = 'PR') and (BF <> '0') and (BS <> 'A')",
         false, true, "nalezeny nevyfakturované dodací listy",
         "Byly nalezeny nevyfakturované dodací listy !\rPřehled si vytiskněte z knihy příjemek-výdejek -> F6..."},
    };
    std::vector<VysledekKontroly> r;
    for (const Kontrola& k : kontroly) {
        VysledekKontroly v;
        v.nadpis = T(k.nadpis);
        db::Query q(cteni, T(k.sql));
        if (k.datum) {
            q.ParamByName(QStringLiteral("DATUM1")).setDate(d1);
            q.ParamByName(QStringLiteral("DATUM2")).setDate(d2);
        }
        q.ExecQuery();
        // The two kinds of query count differently: one returns a row per finding, so the rows are
        // counted, the other a single row holding the count. Reading field 0 of the first kind
        // would give a document number instead.
        if (k.radky) {
            while (!q.Eof()) {
                ++v.pocet;
                q.Next();
            }
        } else {
            v.pocet = q.Eof() ? 0 : q.field(0).AsInteger();
        }
        q.Close();
        v.ok = v.pocet == 0;
        // Texts are filled in for a failed check; a passed one leaves them empty.
        if (!v.ok) {
            v.text = T(k.text);
            v.zprava = T(k.zprava);
        }
        r.push_back(v);
    }
    return r;
}

// Moves the stock's current month on by one, so closing 3 sets 4, and closing 12 stores 13.
TVysledekUkonu UzavriMesic(TProvadecUkonu& provadec, int mes)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS61.btnMUzavClick");
    u.tabulkaChyby = QStringLiteral("S001");
    u.kliceChyby = [] { return QString(); };
    u.zprava = T("Chyba - uzávěrka za %1. měsíc se neprovedla").arg(mes);
    u.zmena = T("Měsíční uzávěrka skladu");
    u.popis = T("Uzávěrka skladu za %1. měsíc").arg(mes);
    u.prace = [mes](TTransakceKnihy& t) {
        // The month the user saw is part of the condition, which guards against two users closing
        // at once. If both close month 3, the first sets 4, the second finds no row with 3, and
        // the month is not moved twice.
        db::Query q(t.rok, QStringLiteral("update S001 set MES = :NOVY where MES = :MES"));
        q.ParamByName(QStringLiteral("NOVY")).setInteger(mes + 1);
        q.ParamByName(QStringLiteral("MES")).setInteger(mes);
        q.ExecQuery();
        // No row changed means the month is no longer the expected one; the exception reports that
        // instead of a false success.
        if (q.RowsAffected() == 0)
            throw TZmenaJinde(T("Měsíc %1 už není aktuálním měsícem skladu: uzávěrku mezitím provedl jiný uživatel.").arg(mes));
    };
    return provadec.Proved(u, QStringLiteral("S001"));
}

// Finds the month of the earliest document in the stock year: with the first one dated 14 March it
// returns 3. It returns 0 when there is no document in the range, or when one lies before it, so 0
// means that no month can be offered.
int PrvniMesicDokladu(db::Transaction& cteni, const QDate& datum0101, const QDate& datum3112)
{
    if (!cteni.active()) cteni.start();
    db::Query q(cteni, QStringLiteral("select min(DATUM) from S021 where DATUM between :OD and :DO"));
    q.ParamByName(QStringLiteral("OD")).setDate(datum0101);
    q.ParamByName(QStringLiteral("DO")).setDate(datum3112);
    q.ExecQuery();
    // min() over no rows gives one row with NULL, so testing for the end of the query is not
    // enough.
    const QDate d = q.Eof() || q.field(0).isNull() ? QDate() : q.field(0).AsDate();
    // a document dated before the stock year holds the months it would skip
    db::Query drive(cteni, QStringLiteral("select count(*) from S021 where DATUM < :OD"));
    drive.ParamByName(QStringLiteral("OD")).setDate(datum0101);
    drive.ExecQuery();
    if (drive.field(0).AsInteger() > 0) return 0;
    return d.isValid() ? d.month() : 0;
}

// Sets the first month of the stock year to a later one, so that the months without documents need
// not be closed one by one. The date zacatek is the first day that documents may have.
TVysledekUkonu ZacniMesicem(TProvadecUkonu& provadec, int mes, int novy, const QDate& zacatek)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS61.ZacniMesicem");
    u.tabulkaChyby = QStringLiteral("S001");
    u.kliceChyby = [] { return QString(); };
    u.zprava = T("Skladový měsíc se nepodařilo nastavit na %1. měsíc").arg(novy);
    u.zmena = T("Začátek skladového roku");
    u.popis = T("Skladový rok začíná %1. měsícem").arg(novy);
    u.prace = [mes, novy, zacatek](TTransakceKnihy& t) {
        // only while no document lies in the months it skips
        db::Query q(t.rok, QStringLiteral("update S001 set MES = :NOVY where MES = :MES"
                                          " and not exists (select 1 from S021 where DATUM < :OD)"));
        q.ParamByName(QStringLiteral("NOVY")).setInteger(novy);
        q.ParamByName(QStringLiteral("MES")).setInteger(mes);
        q.ParamByName(QStringLiteral("OD")).setDate(zacatek);
        q.ExecQuery();
        // Either condition can leave the row unchanged and the row count does not tell which, so
        // the message names both causes.
        if (q.RowsAffected() == 0)
            throw TZmenaJinde(T("Skladový měsíc %1 mezitím změnil jiný uživatel, nebo v přeskočených měsících je doklad.").arg(mes));
    };
    return provadec.Proved(u, QStringLiteral("S001"));
}

// Counts the cards that stand in the way of closing the year. A transaction left open is rolled
// back first, so the counts come from a new one, and this one is ended again on both the normal
// and the failing path. Unlike the monthly checks, it leaves no transaction open.
std::vector<VysledekKontroly> KontrolaRoku(db::Transaction& cteni)
{
    if (cteni.active()) cteni.rollback();
    cteni.start();
    struct Kontrola {
        const char* nadpis;
        const char* podminka;
        const char* text;
    };
    static constexpr Kontrola kontroly[] = {
        {"Kontrola karet s výdejem do mínusu !", " where (NPRIJEM <> 0) or (NVYDEJ <> 0)",
         " ** Byly nalezeny karty s výdejem do mínusu (%1) !"},
        {"Kontrola karet se záporným zůstatkem !", " where (ZUST < 0)", " ** Byly nalezeny karty se záporným zůstatkem (%1) !"},
        {"Kontrola karet s nulovým zůstatkem MJ a nenulovým zůstatkem Kč !",
         " where (ZUST = 0) and ((KZUST <> 0) or (PNZUST <> 0))",
         " ** Byly nalezeny karty s nulovým zůstatkem MJ a nenulovým zůstatkem Kč (%1) !"},
    };
    std::vector<VysledekKontroly> r;
    try {
        for (const Kontrola& k : kontroly) {
            VysledekKontroly v;
            v.nadpis = T(k.nadpis);
            v.pocet = int(pocet(cteni, QStringLiteral("select count(*) as POCET from S011") + QLatin1String(k.podminka)));
            v.ok = v.pocet == 0;
            // A passed check gets a text as well, so the caller can list the results as they are;
            // a failed one has its count put in place of %1.
            v.text = v.ok ? QStringLiteral(" ** OK") : T(k.text).arg(v.pocet);
            r.push_back(v);
        }
    } catch (...) {
        cteni.rollback();
        throw;
    }
    cteni.rollback();
    return r;
}

namespace {

// The columns of `zdroj` for its archive `archiv`; refused when the archive lacks one.
QString sloupceArchivu(db::Transaction& t, const QString& zdroj, const QString& archiv)
{
    // The archive may have columns of its own, but it must have all those of the source, otherwise
    // data would be lost when the source rows are deleted. The returned list goes into both the
    // insert and the select, so values are matched by name and the order of columns in the two
    // tables does not matter.
    const QStringList z = SloupceZapisuTab(t, zdroj), a = SloupceZapisuTab(t, archiv);
    if (a.isEmpty()) throw TOdmitnutiUkonu(T("Archivní tabulka %1 v databázi chybí !").arg(archiv));
    for (const QString& s : z)
        if (!a.contains(s))
            throw TOdmitnutiUkonu(T("Archivní tabulka %1 nemá sloupec %2 tabulky %3 - archivace nebyla provedena !")
                                      .arg(archiv, s, zdroj));
    return z.join(QLatin1Char(','));
}

} // namespace

// Moves documents dated up to and including doDne into the archive tables, then deletes the
// originals, all through t.rok. The log is cleared when the work starts and shows how far it got
// if a step fails.
TVysledekUkonu Archivace(TProvadecUkonu& provadec, const QDate& doDne, QStringList& log)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS61.btnRArchivClick");
    u.tabulkaChyby = QStringLiteral("S021");
    u.kliceChyby = [] { return QString(); };
    u.zprava = T("Během archivace skladových dokladů došlo k chybě !");
    u.zmena = T("Archivace skladových dokladů");
    u.popis = T("Archivace skladových dokladů do %1").arg(doDne.toString(QStringLiteral("dd.MM.yyyy")));
    u.prace = [doDne, &log](TTransakceKnihy& t) {
        log.clear();
        const auto datum = [doDne](db::Query& q) { q.ParamByName(QStringLiteral("DATUM")).setDate(doDne); };
        const int64_t hlavicek = pocet(t.rok, QStringLiteral("select count(*) as POCET from S021\n where DATUM <= :DATUM"), datum);
        log << T("Načtení archivovaných dokladů - hlavičky (%1)").arg(hlavicek);
        if (hlavicek == 0) throw TOdmitnutiUkonu(T("Nebyly nalezeny žádné doklady k archivaci !"), false);
        // The three column lists are checked before the first insert, so a table that does not
        // match is refused while nothing has been written.
        const QString s21 = sloupceArchivu(t.rok, QStringLiteral("S021"), QStringLiteral("SA21"));
        const QString s22 = sloupceArchivu(t.rok, QStringLiteral("S022"), QStringLiteral("SA22"));
        const QString s23 = sloupceArchivu(t.rok, QStringLiteral("S023"), QStringLiteral("SA23"));
        // Must be read before the deletes: the queue rows they add have a higher ID, and that is
        // how the end of this work tells them from older ones.
        const int64_t maxId = pocet(t.rok, QStringLiteral("select coalesce(max(ID), 0) as MAXID from HP01"));
        // The archived lines are of an earlier year: the cards of this one stay as they are.
        obejdiKarty(t.rok, true);
        const auto proved = [&](const QString& sql) {
            db::Query q(t.rok, sql);
            datum(q);
            q.ExecQuery();
        };
        // Lines and serial numbers are chosen through the date of their header, not by a date of
        // their own, so a document is archived whole. This needs the headers to be still in S021.
        const QString doklady = QStringLiteral(" where DOKLAD in (select DOKLAD from S021 where DATUM <= :DATUM)");
        log << T("Zápis hlaviček skladových dokladů do archivu");
        proved(QStringLiteral("insert into SA21 (%1) select %1 from S021 where DATUM <= :DATUM").arg(s21));
        log << T("Zápis položek skladových dokladů do archivu");
        proved(QStringLiteral("insert into SA22 (%1) select %1 from S022").arg(s22) + doklady);
        log << T("Zápis evidenčních čísel skladových dokladů do archivu");
        proved(QStringLiteral("insert into SA23 (%1) select %1 from S023").arg(s23) + doklady);
        log << T("Výmaz dokladů v tabulce aktivních dokladů !");
        // The order is fixed: S023 and S022 find their rows through S021, so the headers go last.
        // Deleted first, they would leave the subquery empty and the lines would stay behind.
        proved(QStringLiteral("delete from S023") + doklady);
        proved(QStringLiteral("delete from S022") + doklady);
        proved(QStringLiteral("delete from S021 where DATUM <= :DATUM"));
        // The card rules are switched back on before the transaction ends, and after the last
        // statement that touches document lines.
        obejdiKarty(t.rok, false);
        // Takes the deletions of headers out of the queue, so that archiving here is not passed on
        // to the other nodes as deleting documents.
        db::Query hp(t.rok, QStringLiteral("delete from HP01\n where (ID > :MAXID)\n   and (TABULKA = 'S021') and (DRUH = 'D')"));
        hp.ParamByName(QStringLiteral("MAXID")).setInt64(maxId);
        hp.ExecQuery();
    };
    return provadec.Proved(u, QStringLiteral("S021"));
}

// ---- the carry-over into the next year

namespace {

// The columns of `tabulka` both years' tables can be written into, joined by ",".
QStringList spolecneSloupce(db::Transaction& stary, db::Transaction& novy, const QString& tabulka)
{
    // The two years' tables may differ in columns. One found in just one of them is left out, so a
    // column new in the next year is not written by the copy. The order follows the next year's
    // table.
    const QStringList s = SloupceZapisuTab(stary, tabulka), n = SloupceZapisuTab(novy, tabulka);
    QStringList r;
    for (const QString& c : n)
        if (s.contains(c)) r << c;
    return r;
}

// Turns A, B into ":A,:B". Parameters are named after their columns, which lets the copying loops
// set them by the same name they read.
QString parametry(const QStringList& sloupce)
{
    QStringList p;
    for (const QString& c : sloupce) p << QLatin1Char(':') + c;
    return p.join(QLatin1Char(','));
}

int64_t maxFronty(db::Transaction& t) { return pocet(t, QStringLiteral("select coalesce(max(ID), 0) as MAXID from HP01")); }

// The queue rows the next year's writes produced are not sent to the other nodes.
void vymazFrontu(db::Transaction& t, int64_t maxId)
{
    // The caller has to take maxId with maxFronty before its first write into the next year,
    // otherwise rows made by its own writes would stay in the queue.
    db::Query q(t, QStringLiteral("delete from HP01\n where ID > :MAXID"));
    q.ParamByName(QStringLiteral("MAXID")).setInt64(maxId);
    q.ExecQuery();
}

// Every row of `vyber` (run in the finished year) inserted into `tabulka` of the
// next year; a row that cannot be written fails with the table and its key.
int kopirujRadky(db::Query& vyber, db::Transaction& novy, const QString& tabulka, const QStringList& sloupce,
                 const QStringList& klic)
{
    // The insert is prepared once and run again for each row. The select must have been run by the
    // caller already, because reading starts at its current row. The number of rows copied is
    // returned for the log.
    db::Query ins(novy, QStringLiteral("insert into %1 (%2)\n values (%3)").arg(tabulka, sloupce.join(QLatin1Char(',')), parametry(sloupce)));
    int n = 0;
    while (!vyber.Eof()) {
        for (const QString& c : sloupce) ins.ParamByName(c).setValue(vyber.FieldByName(c).AsVariant());
        try {
            ins.ExecQuery();
        } catch (const db::DbError& e) {
            QStringList k;
            for (const QString& c : klic) k << vyber.FieldByName(c).AsString().trimmed();
            throw TChybaKnihy(T("Během přenosu počátečního stavu skladu došlo k chybě !\r")
                                  + T("Řádek %1 (%2) tabulky %3 nelze zapsat do následujícího roku !").arg(k.join(QLatin1Char('/')), klic.join(QLatin1Char('/')), tabulka),
                              QString::fromUtf8(e.what()));
        }
        ++n;
        vyber.Next();
    }
    return n;
}

} // namespace

// Carries items and closing balances into the next year's database. It can be repeated after later
// changes in the old year: existing items are skipped and the opening amounts are reset and set
// anew, not added to.
TVysledekUkonu PrevodPocatecnihoStavu(TProvadecUkonu& provadec, int rok, QStringList& log)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS61.btnRPrevPSClick");
    u.tabulkaChyby = QString();
    u.kliceChyby = [] { return QString(); };
    u.zprava = T("Během přenosu počátečního stavu skladu došlo k chybě !");
    u.zmena = T("Převod počátečního stavu skladu");
    u.popis = T("Převod počátečního stavu skladu do roku %1").arg(rok + 1);
    u.klice = QString::number(rok + 1);
    u.dalsiRok = true;
    u.prace = [rok, &log](TTransakceKnihy& t) {
        // The work needs the next year's transaction, which u.dalsiRok asks for; a null pointer
        // means it is not there, and the work stops before any write.
        if (!t.dalsiRok) throw TChybaKnihy(T("Během otvírání databáze roku %1 došlo k chybě !").arg(rok + 1), QString());
        db::Transaction& novy = *t.dalsiRok;
        log.clear();
        const int64_t maxId = maxFronty(novy);
        log << T("Aktualizace skladových položek - doplnění nových ...");
        const QStringList s010 = spolecneSloupce(t.rok, novy, QStringLiteral("S010"));
        db::Query polozky(t.rok, QStringLiteral("select * from S010\n order by CISLO"));
        polozky.ExecQuery();
        db::Query je(novy, QStringLiteral("select count(*) as POCET from S010\n where CISLO = :CISLO"));
        db::Query insPol(novy, QStringLiteral("insert into S010 (%1)\n  values (%2)").arg(s010.join(QLatin1Char(',')), parametry(s010)));
        int nove = 0;
        while (!polozky.Eof()) {
            je.ParamByName(QStringLiteral("CISLO")).setString(polozky.FieldByName(QStringLiteral("CISLO")).AsString());
            je.ExecQuery();
            const bool existuje = !je.Eof() && je.field(0).AsInt64() > 0;
            je.Close();
            // An item that the next year already has is left as it is, so changes made to it there
            // survive a repeated run.
            if (!existuje) {
                for (const QString& c : s010) insPol.ParamByName(c).setValue(polozky.FieldByName(c).AsVariant());
                insPol.ExecQuery();
                ++nove;
            }
            polozky.Next();
        }
        log << T("Počet nových položek: %1").arg(nove);
        log << T("Výmaz aktuálních počátečních stavů skladu");
        // All cards are set to zero first, because the select below skips cards without a balance.
        // A card that had 10 at the previous run and is empty now would otherwise keep its old 10.
        db::Query(novy, QStringLiteral("update S011 set\n  MNOZ = 0,\n  KMNOZ = 0,\n  PNMNOZ = 0")).ExecQuery();
        log << T("Aktualizace počátečních stavů skladu podle zůstatků minulého roku");
        const QStringList s011 = spolecneSloupce(t.rok, novy, QStringLiteral("S011"));
        // The balances are computed again as opening plus receipts minus issues: 10 + 5 - 12 gives
        // 3, the next year's opening quantity. They carry names ending in _P because S011.*
        // already brings ZUST, KZUST and PNZUST.
        db::Query karty(t.rok, QStringLiteral("select S011.*,\n"
                                              "       (MNOZ + PRIJEM - VYDEJ) as ZUST_P, (KMNOZ + KPRIJEM - KVYDEJ) as KZUST_P,"
                                              " (PNMNOZ + PNPRIJEM - PNVYDEJ) as PNZUST_P\n"
                                              "  from S011\n"
                                              " where (ZUST <> 0) or (KZUST <> 0) or (PNZUST <> 0)\n"
                                              " order by SKLAD, CISLO"));
        karty.ExecQuery();
        db::Query jeKarta(novy, QStringLiteral("select count(*) as POCET from S011\n where (SKLAD = :SKLAD) and (CISLO = :CISLO)"));
        db::Query upd(novy, QStringLiteral("update S011 set\n  MNOZ = :ZUST,\n  KMNOZ = :KZUST,\n  PNMNOZ = :PNZUST\n"
                                           " where (SKLAD = :SKLAD) and (CISLO = :CISLO)"));
        db::Query insKarta(novy, QStringLiteral("insert into S011 (%1)\n  values (%2)").arg(s011.join(QLatin1Char(',')), parametry(s011)));
        // Movement columns of the old year. On a new card they start from zero, as their effect is
        // already in the opening balance; copied over, they would count twice.
        static const QStringList nuly = {QStringLiteral("PRIJEM"), QStringLiteral("KPRIJEM"), QStringLiteral("PNPRIJEM"),
                                         QStringLiteral("VYDEJ"),  QStringLiteral("KVYDEJ"),  QStringLiteral("PNVYDEJ"),
                                         QStringLiteral("NPRIJEM"), QStringLiteral("NVYDEJ")};
        int pocetKaret = 0;
        while (!karty.Eof()) {
            const int sklad = karty.FieldByName(QStringLiteral("SKLAD")).AsInteger();
            const QString cislo = karty.FieldByName(QStringLiteral("CISLO")).AsString();
            const Currency zust = karty.FieldByName(QStringLiteral("ZUST_P")).AsCurrency(),
                           kzust = karty.FieldByName(QStringLiteral("KZUST_P")).AsCurrency(),
                           pnzust = karty.FieldByName(QStringLiteral("PNZUST_P")).AsCurrency();
            jeKarta.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
            jeKarta.ParamByName(QStringLiteral("CISLO")).setString(cislo);
            jeKarta.ExecQuery();
            const bool existuje = !jeKarta.Eof() && jeKarta.field(0).AsInt64() > 0;
            jeKarta.Close();
            // An existing card has just its three opening amounts changed, so movements already
            // entered in the next year are kept. A missing card is created from the old one, with
            // the opening amounts replaced and the rest copied.
            if (existuje) {
                upd.ParamByName(QStringLiteral("ZUST")).setCurrency(zust);
                upd.ParamByName(QStringLiteral("KZUST")).setCurrency(kzust);
                upd.ParamByName(QStringLiteral("PNZUST")).setCurrency(pnzust);
                upd.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
                upd.ParamByName(QStringLiteral("CISLO")).setString(cislo);
                upd.ExecQuery();
            } else {
                for (const QString& c : s011) {
                    db::Param& p = insKarta.ParamByName(c);
                    if (c == QLatin1String("MNOZ")) p.setCurrency(zust);
                    else if (c == QLatin1String("KMNOZ")) p.setCurrency(kzust);
                    else if (c == QLatin1String("PNMNOZ")) p.setCurrency(pnzust);
                    else if (nuly.contains(c)) p.setCurrency(Currency());
                    else p.setValue(karty.FieldByName(c).AsVariant());
                }
                insKarta.ExecQuery();
            }
            ++pocetKaret;
            karty.Next();
        }
        log << T("Počet skladových karet: %1").arg(pocetKaret);
        vymazFrontu(novy, maxId);
    };
    return provadec.Proved(u, QStringLiteral("S011"), u.klice);
}

// Turns the user's entry into a date range for PrevodDokladu. "*" takes the whole range passed in,
// a number takes one month. With rok 2024, 3 gives March 2024 and 14 gives 1 to 28 February 2025.
// Text that is not a positive number returns false and leaves od and po unchanged.
bool RozsahPrevoduDokladu(const QString& text, int rok, const QDate& datum0101, const QDate& datum3112, QDate& od, QDate& po)
{
    const QString t = text.trimmed();
    if (t == QLatin1String("*")) {
        od = datum0101;
        po = datum3112;
        return od.isValid() && po.isValid();
    }
    bool cislo = false;
    const int n = t.toInt(&cislo);
    if (!cislo || n <= 0) return false;
    // a month over 12 is one of the following year's (13 its January)
    const int mesic = n > 12 ? n % 12 : n;
    if (mesic == 0) return false;
    const int obdobi = (n > 12 ? rok + 1 : rok) * 100 + mesic;
    od = PrvniDenObdobi(obdobi);
    po = PosledniDenObdobi(obdobi);
    return od.isValid();
}

// Copies the documents of a date range into the next year's database, replacing those already
// there. The same range is used for deleting and for selecting, so a repeated run does not meet
// its own earlier copies, and documents outside the range are left alone.
TVysledekUkonu PrevodDokladu(TProvadecUkonu& provadec, int rok, const QDate& od, const QDate& po, QStringList& log)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS61.btnRPrevDokClick");
    u.tabulkaChyby = QString();
    u.kliceChyby = [] { return QString(); };
    u.zprava = T("Během přenosu počátečního stavu skladu došlo k chybě !");
    u.zmena = T("Převod skladových dokladů");
    u.popis = T("Převod skladových dokladů %1 - %2 do roku %3")
                  .arg(od.toString(QStringLiteral("dd.MM.yyyy")), po.toString(QStringLiteral("dd.MM.yyyy")))
                  .arg(rok + 1);
    u.klice = QString::number(rok + 1);
    u.dalsiRok = true;
    u.prace = [rok, od, po, &log](TTransakceKnihy& t) {
        if (!t.dalsiRok) throw TChybaKnihy(T("Během otvírání databáze roku %1 došlo k chybě !").arg(rok + 1), QString());
        db::Transaction& novy = *t.dalsiRok;
        log.clear();
        const int64_t maxId = maxFronty(novy);
        // The copies must not move the next year's cards, which the opening
        // state set: the card rules stand aside in this transaction only.
        log << T("Vypínám aktualizaci stavu skladových karet");
        obejdiKarty(novy, true);
        const auto rozsah = [&](db::Query& q) {
            q.ParamByName(QStringLiteral("DATUM1")).setDate(od);
            q.ParamByName(QStringLiteral("DATUM2")).setDate(po);
        };
        log << T("Výmaz původních dokladů");
        // Dependent rows go before their headers here, and the copying below runs the other way
        // round, headers first. S023 is limited by its own date DatPoh, in the delete as in the
        // select; the two must stay alike.
        for (const char* sql : {"delete from S023\n where (DatPoh >= :Datum1) and (DatPoh <= :Datum2)",
                                "delete from S022\n where (Datum >= :Datum1) and (Datum <= :Datum2)",
                                "delete from S021\n where (Datum >= :Datum1) and (Datum <= :Datum2)"}) {
            db::Query q(novy, QString::fromUtf8(sql));
            rozsah(q);
            q.ExecQuery();
        }
        struct Tabulka {
            const char* jmeno;
            const char* vyber;
            const char* text;
            // Columns that identify a row, used by kopirujRadky to name the row that could not be
            // written.
            QStringList klic;
        };
        const Tabulka tabulky[] = {
            {"S021", "select * from S021\n where (Datum >= :Datum1) and (Datum <= :Datum2)\n order by DOKLAD",
             "Aktualizace skladových dokladů - hlavičky", {QStringLiteral("DOKLAD")}},
            {"S022", "select * from S022\n where (Datum >= :Datum1) and (Datum <= :Datum2)\n order by DOKLAD, RADEK",
             "Aktualizace skladových dokladů - položky", {QStringLiteral("DOKLAD"), QStringLiteral("RADEK")}},
            {"S023", "select * from S023\n where (DatPoh >= :Datum1) and (DatPoh <= :Datum2)\n order by DOKLAD",
             "Aktualizace skladových dokladů - evid.čísla",
             {QStringLiteral("DOKLAD"), QStringLiteral("RADEK"), QStringLiteral("PORADI")}},
        };
        for (const Tabulka& tab : tabulky) {
            log << T(tab.text);
            const QString jmeno = QLatin1String(tab.jmeno);
            db::Query vyber(t.rok, QString::fromUtf8(tab.vyber));
            rozsah(vyber);
            vyber.ExecQuery();
            // The select runs in the finished year and the insert in the next one, so the columns
            // are limited to those both databases have.
            const int n = kopirujRadky(vyber, novy, jmeno, spolecneSloupce(t.rok, novy, jmeno), tab.klic);
            log << T("Počet položek: %1").arg(n);
        }
        // The rules come back on after the last copied row; before that, the copies would change
        // the cards a second time on top of the carried balances.
        obejdiKarty(novy, false);
        log << T("Zapínám aktualizaci stavu skladových karet");
        vymazFrontu(novy, maxId);
    };
    return provadec.Proved(u, QStringLiteral("S021"), u.klice);
}

} // namespace stock::uzaverka
