// The issue of material to production: one stock issue document of the open
// material lines of the chosen orders and groups.
#include "production/vydejmaterialu.h"
#include <QMap>
#include <algorithm>
#include "documents/pravidladph.h"
#include "documents/sklad/zapisradku.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/text/dates.h"

namespace vydej {

namespace {

QString txtV(const char* t) { return QString::fromUtf8(t); }

// The material groups, the exact set: an empty group or any other code is never issued.
const QString kSkupiny = QStringLiteral("1ABCDEFGHIK");

// Optional texts are stored as NULL, never as an empty string; a null QString counts as empty too.
void textNeboNull(db::Query& q, const char* p, const QString& s)
{
    if (s.isEmpty()) q.ParamByName(QLatin1String(p)).setNull();
    else q.ParamByName(QLatin1String(p)).setString(s);
}

// One line of the future stock document: the quantity of an item summed for its job, order and
// group. A `zakazka` of 0 or less means that there is no job.
struct Skupina {
    QString cislovp, skup, cislo;
    int64_t zakazka = 0;
    Currency mnoz;
};

// The orders' state after the issue: empty while write-off lines are open,
// "A" while other material lines are, else "V".
QString stavPrikazu(db::Transaction& tr, const QString& cislovp)
{
    // The condition is the same as in vyberRadky, so a line issued above its quantity counts as
    // open in both.
    db::Query q(tr, QStringLiteral("SELECT SKUP FROM V047 WHERE (CISLOVP = :CISLOVP) and (MNOZVYD <> MNOZ)"));
    q.ParamByName(QStringLiteral("CISLOVP")).setString(cislovp);
    q.ExecQuery();
    bool odpis = false, ostatni = false;
    for (; !q.Eof(); q.Next()) {
        const QString s = q.field(0).AsString().trimmed().toUpper();
        // "1" is tested before the set because kSkupiny contains it as well. Lines of other groups
        // are passed over and cannot hold an order back.
        if (s == QLatin1String("1")) odpis = true;
        else if (s.size() == 1 && kSkupiny.contains(s)) ostatni = true;
    }
    // Open lines in "1" and "B" give an empty state, open lines in "B" alone give "A", and an
    // order with only an "L" line open gives "V". The empty state is stored as NULL by zapisStavy.
    if (odpis) return {};
    return ostatni ? QStringLiteral("A") : QStringLiteral("V");
}

// A material line chosen for issue. The `id` finds it in this year's data; order, item and group
// together find it in the next year's.
struct Oznaceni { int64_t id; QString cislovp, cislo, skup; };

// One issue of material in its stages; what the stages share are its members:
// the piece of work, the choice, the document's number and movement.
struct ZapisVydeje {
    // Neither the piece of work nor the choice is owned here; both must outlive the object.
    // UkonVydeje creates it as a local of the running work, whose lambda holds the choice.
    TTransakceKnihy& t;
    const VydejMaterialu* v;
    QStringList prikazy;
    QString skupiny;
    QChar volba;
    // Stays 0 until cisloDokladu; the marks on the lines, the logs, the stock lines and the header
    // all carry it, so that stage comes first.
    int64_t cislo = 0;
    // Settled by vyberRadky, then used by druhPohybu and by each later record that names the
    // movement.
    QString dp;
    QString typDp, typCeny;
    // The total and the count of lines are filled by soucetDokladu and needed by the header.
    Currency celkem;
    int pocet = 0;
    // Built by zapisHlavu and used again by zapisProtokol, so the header has to be written before
    // the protocol.
    QString nazevDo;

    ZapisVydeje(TTransakceKnihy& t_, const VydejMaterialu* v_) : t(t_), v(v_), prikazy(v_->prikazy)
    {
        // Works on a copy, as the choice is const. An order left in twice would be read twice
        // while its lines are still open, since they are marked only later, and its quantities
        // would be issued double. The sorting also fixes the order of the numbers in the header's
        // note.
        std::sort(prikazy.begin(), prikazy.end());
        prikazy.removeDuplicates();
        skupiny = SkupinyVolby(v->volba);
        volba = v->volba.toUpper();
    }

    // the document's number from the book's series
    void cisloDokladu()
    {
        {
            db::Query q(t.rok);
            cislo = DalsiCislo(QStringLiteral("SD"), v->kniha, true, q);
        }
        // A number of zero or less stops the work before any line is chosen or marked.
        if (cislo <= 0)
            throw TOdmitnutiUkonu(txtV("Číselná řada skladových dokladů (SD %1) nedává další číslo !").arg(v->kniha));
    }

    // The open material lines of the orders in the groups, noted in V061 for the sums;
    // the orders that had any, and a PBM order's own movement type.
    std::vector<Oznaceni> vyberRadky(QStringList& vydane)
    {
        // The left joins keep a material line whose order or item card is not found; an inner join
        // would drop it silently from the issue.
        db::Query radky(t.rok, QStringLiteral("SELECT V047.ID, V047.CISLO, V047.MNOZ, V047.MNOZVYD, V047.SKUP, V046.ZAKAZKA,"
                                              " V046.MNOZSTVI as MNOZVYROBKU, V046.POPIS, S010.STAT2 FROM V047"
                                              " left join V046 on V046.CISLOVP = V047.CISLOVP"
                                              " left join S010 on S010.CISLO = V047.CISLO"
                                              " WHERE (V047.CISLOVP = :CISLOVP) and (V047.MNOZ <> V047.MNOZVYD)"
                                              " ORDER BY V047.RADEK, V047.ID"));
        db::Query doV061(t.rok, QStringLiteral("INSERT INTO V061 (ZAKAZKA, CISLOVP, SKUP, CISLO, MNOZ, ID_V047)"
                                               " VALUES (:ZAKAZKA, :CISLOVP, :SKUP, :CISLO, :MNOZ, :ID_V047)"));
        dp = v->dp;
        std::vector<Oznaceni> oznacit;
        for (const QString& cislovp : prikazy) {
            radky.ParamByName(QStringLiteral("CISLOVP")).setString(cislovp);
            radky.ExecQuery();
            bool nejaky = false;
            QString popis;
            for (; !radky.Eof(); radky.Next()) {
                const QString skup = radky.FieldByName(QStringLiteral("SKUP")).AsString().trimmed().toUpper();
                // Read before the group test, so the order's description is known even when its
                // lines are skipped.
                popis = radky.FieldByName(QStringLiteral("POPIS")).AsString();
                // The group must be exactly one character, since contains() would accept an empty
                // one. With the choice "B" only group B passes, with "V" the whole set.
                if (skup.size() != 1 || !skupiny.contains(skup)) continue;
                // Only write-off lines wait for their day: with STAT2 "3" and a chosen day of 2
                // the line is left out, from day 3 on it is issued. A line left out stays open,
                // and stavPrikazu then keeps the order's state empty.
                if (skup == QLatin1String("1") && DenPolozky(radky.FieldByName(QStringLiteral("STAT2")).AsString()) > v->den)
                    continue;
                const Currency zbyva = radky.FieldByName(QStringLiteral("MNOZ")).AsCurrency()
                                       - radky.FieldByName(QStringLiteral("MNOZVYD")).AsCurrency();
                // V047 holds quantities for one product, so the rest is multiplied by the number
                // of products: 2 needed less 0.5 issued leaves 1.5, and for 10 products 15 goes
                // out.
                const Currency mnoz = radky.FieldByName(QStringLiteral("MNOZVYROBKU")).AsCurrency() * zbyva;
                const int64_t zakazka = radky.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
                // Lines without a job share NULL, which GROUP BY in soucty treats as one value.
                if (zakazka > 0) doV061.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(zakazka);
                else doV061.ParamByName(QStringLiteral("ZAKAZKA")).setNull();
                doV061.ParamByName(QStringLiteral("CISLOVP")).setString(cislovp);
                doV061.ParamByName(QStringLiteral("SKUP")).setString(skup);
                doV061.ParamByName(QStringLiteral("CISLO")).setString(radky.FieldByName(QStringLiteral("CISLO")).AsString().trimmed());
                doV061.ParamByName(QStringLiteral("MNOZ")).setCurrency(mnoz);
                doV061.ParamByName(QStringLiteral("ID_V047")).setInteger(radky.FieldByName(QStringLiteral("ID")).AsInt64());
                doV061.ExecQuery();
                // The lines are only gathered here; oznacRadky marks them after all the orders
                // have been read.
                oznacit.push_back({radky.FieldByName(QStringLiteral("ID")).AsInt64(), cislovp,
                                   radky.FieldByName(QStringLiteral("CISLO")).AsString().trimmed(), skup});
                nejaky = true;
            }
            radky.Close();
            if (popis.trimmed().toUpper().startsWith(QLatin1String("PBM"))) dp = QStringLiteral("58");
            else dp = v->dp;
            // Orders without a chosen line are left out, so zapisStavy neither changes their state
            // nor writes to their log.
            if (nejaky) vydane << cislovp;
        }
        return oznacit;
    }

    // the lines issued, in this year and in the next one
    void oznacRadky(const std::vector<Oznaceni>& oznacit)
    {
        // The whole rest is issued at once: with MNOZVYD equal to MNOZ the line no longer meets
        // the condition of vyberRadky or stavPrikazu. MNOZVYD stays a quantity for one product,
        // unlike the multiplied quantity in V061.
        db::Query oznac(t.rok, QStringLiteral("UPDATE V047 SET MNOZVYD = MNOZ, VYDEJKA = :DOKLAD, DATUM = :DATUM WHERE ID = :ID"));
        for (const Oznaceni& o : oznacit) {
            oznac.ParamByName(QStringLiteral("DOKLAD")).setInteger(cislo);
            oznac.ParamByName(QStringLiteral("DATUM")).setDate(v->datum);
            oznac.ParamByName(QStringLiteral("ID")).setInteger(o.id);
            oznac.ExecQuery();
            // The pointer is null when the work has no next year. Where the next year has no such
            // line, the update changes nothing.
            if (t.dalsiRok) {
                // the same line in the next year is found by its order, item and group
                db::Query d(*t.dalsiRok, QStringLiteral("UPDATE V047 SET MNOZVYD = MNOZ, VYDEJKA = :DOKLAD, DATUM = :DATUM"
                                                        " WHERE (CISLOVP = :CISLOVP) and (CISLO = :CISLO) and (SKUP = :SKUP)"));
                d.ParamByName(QStringLiteral("DOKLAD")).setInteger(cislo);
                d.ParamByName(QStringLiteral("DATUM")).setDate(v->datum);
                d.ParamByName(QStringLiteral("CISLOVP")).setString(o.cislovp);
                d.ParamByName(QStringLiteral("CISLO")).setString(o.cislo);
                d.ParamByName(QStringLiteral("SKUP")).setString(o.skup);
                d.ExecQuery();
            }
        }
    }

    // the orders' state after the issue, and their logs
    void zapisStavy(const QStringList& vydane)
    {
        db::Query stav(t.rok, QStringLiteral("UPDATE V046 SET STAV = :STAV WHERE CISLOVP = :CISLOVP"));
        db::Query log(t.rok, QStringLiteral("INSERT INTO V049 (CISLOVP, TEXT, CU) VALUES (:CISLOVP, :TEXT, :CU)"));
        for (const QString& cislovp : vydane) {
            stav.ParamByName(QStringLiteral("CISLOVP")).setString(cislovp);
            // Reads the lines as oznacRadky left them, so it must run after that stage; before it,
            // the lines just issued would still count as open.
            textNeboNull(stav, "STAV", stavPrikazu(t.rok, cislovp));
            t.Proved(stav);
            log.ParamByName(QStringLiteral("CISLOVP")).setString(cislovp);
            // Shows the letter chosen, "V" for all groups, and not the list of groups that the
            // protocol gets.
            log.ParamByName(QStringLiteral("TEXT")).setString(
                txtV("Výdej materiálu (%1) - výdejka %2 ze dne %3").arg(volba).arg(cislo).arg(v->datum.toString(QStringLiteral("dd.MM.yyyy"))).left(100));
            log.ParamByName(QStringLiteral("CU")).setInteger(v->cu);
            t.Proved(log);
        }
    }

    // the movement type
    void druhPohybu()
    {
        db::Query q(t.rok, QStringLiteral("SELECT TYP, TYPCENY FROM SC02 WHERE DP = :DP"));
        q.ParamByName(QStringLiteral("DP")).setString(dp);
        q.ExecQuery();
        // KontrolaNastaveni tests only the movement type passed to it, while vyberRadky may have
        // set another one, so the type is looked up again here.
        if (q.Eof()) throw TOdmitnutiUkonu(txtV("Není nastaven druh pohybu pro výdej materiálu"));
        typDp = q.field(0).AsString().trimmed();
        typCeny = q.field(1).AsString().trimmed();
    }

    // the lines to issue, summed by job, order, group and item
    std::vector<Skupina> soucty()
    {
        std::vector<Skupina> skup;
        {
            // Two lines of one item in the same order and group, 15 and 5, become one line of 20.
            // There is no filter, so the sums rely on V061 holding only the rows noted by
            // vyberRadky in this run.
            db::Query q(t.rok, QStringLiteral("SELECT ZAKAZKA, CISLOVP, SKUP, CISLO, sum(MNOZ) as MNOZ FROM V061"
                                              " GROUP BY ZAKAZKA, CISLOVP, SKUP, CISLO"));
            q.ExecQuery();
            // The fields are taken in the order of the struct's members, not of the query: the job
            // is column 0 but the fourth member.
            for (; !q.Eof(); q.Next())
                skup.push_back({q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed(), q.field(3).AsString().trimmed(),
                                q.field(0).AsInt64(), q.field(4).AsCurrency()});
        }
        return skup;
    }

    // Writes one stock line for each sum, with texts, price, weight and volume from the item's
    // card. It needs the document number, `dp` and `typDp` from the earlier stages.
    void zapisRadky(const std::vector<Skupina>& skup)
    {
        db::Query pol(t.rok, QStringLiteral("SELECT NAZEV, POPIS, MJ, SK, DRUH, TYPD, KATSLEV, CENA, VAHA, OBJEM FROM S010 WHERE CISLO = :CISLO"));
        // The material goes out at its cards' average (its value is the production's cost).
        doklad::TZapisRadkuSkladu vloz(t.rok);
        int radek = 0;
        for (const Skupina& s : skup) {
            pol.ParamByName(QStringLiteral("CISLO")).setString(s.cislo);
            pol.ExecQuery();
            // An item without a card is still issued, with empty texts and zero price, weight and
            // volume. The two lambdas below read the current row of `pol`, so it stays open until
            // the line's fields are filled.
            const bool je = !pol.Eof();
            auto text = [&](const char* f) { return je ? pol.FieldByName(QLatin1String(f)).AsString().trimmed() : QString(); };
            auto castka = [&](const char* f) { return je ? pol.FieldByName(QLatin1String(f)).AsCurrency() : Currency(); };
            const Currency cena = castka("CENA");
            const QString typd = text("TYPD");
            // The card's TYPD picks the tax rate: "1" takes dph1, "2" takes dph2, and anything
            // else means a rate of zero.
            const Currency sazba = typd == QLatin1String("1") ? v->dph1 : typd == QLatin1String("2") ? v->dph2 : Currency();
            const auto pole = [&vloz](const char* p, const QVariant& h) { vloz.nastav(QLatin1String(p), h); };
            // An empty text is passed as an invalid QVariant, in the way textNeboNull passes NULL
            // to a plain query.
            const auto textPole = [&pole](const char* p, const QString& h) { pole(p, h.isEmpty() ? QVariant() : QVariant(h)); };
            vloz.vychozi();
            pole("DOKLAD", qlonglong(cislo));
            // Raised before use, so the document's lines are numbered from 1.
            pole("RADEK", ++radek);
            pole("DATUM", v->datum);
            pole("DP", dp);
            textPole("TYPDP", typDp);
            pole("DRUHDP", 2);
            pole("BZ", QStringLiteral("A"));
            pole("BS", QStringLiteral("N"));
            pole("BU", QStringLiteral("N"));
            // Only write-off material leaves the chosen material store; the other groups go out of
            // store 1.
            pole("SKLAD", s.skup == QLatin1String("1") ? v->sklMat : 1);
            pole("CISLO", s.cislo);
            for (const char* p : {"NAZEV", "POPIS", "MJ", "DRUH", "SK", "KATSLEV"}) textPole(p, text(p));
            pole("MNOZ", QVariant::fromValue(s.mnoz));
            for (const char* p : {"CENA", "PCENA", "PCENAP"}) pole(p, QVariant::fromValue(cena));
            // When CenaSDani gives no value, the price without tax is used in its place.
            const Currency pcenad = doklad::CenaSDani(cena, sazba).value_or(cena);
            for (const char* p : {"PCENAD", "PCENAPD"}) pole(p, QVariant::fromValue(pcenad));
            pole("SAZBADPH", QVariant::fromValue(sazba));
            pole("VAHA", QVariant::fromValue(castka("VAHA")));
            pole("OBJEM", QVariant::fromValue(castka("OBJEM")));
            textPole("STRED", v->stred);
            pole("ZAKAZKA", s.zakazka > 0 ? QVariant(qlonglong(s.zakazka)) : QVariant());
            pole("ODP", 0);
            pole("VARSYMOBJ", s.cislovp);
            pole("RADEVCIS", 0);
            pole("TISKPARAM", QStringLiteral("0000000000"));
            // Closed only after the last use of `text` and `castka`, and before the query runs
            // again for the next item.
            pol.Close();
            vloz.proved();
            // The line was inserted by the writer's own query and not through t.Proved, so that
            // query is handed to the piece of work separately.
            t.Zrcadli(vloz.dotaz());
        }
    }

    // the document's total and its count of lines
    void soucetDokladu()
    {
        // Reads the stored lines back, so it has to follow zapisRadky. The aggregate returns one
        // row even without lines, which is why Eof is not tested. A line with NULL in KC or
        // PORIZNAK is left out of the sum but still counted.
        db::Query q(t.rok, QStringLiteral("SELECT sum(KC + PORIZNAK), count(*) FROM S022 WHERE DOKLAD = :DOKLAD"));
        q.ParamByName(QStringLiteral("DOKLAD")).setInteger(cislo);
        q.ExecQuery();
        celkem = q.field(0).AsCurrency();
        pocet = q.field(1).AsInteger();
    }

    // Needs at least one sum, as back() on an empty vector is undefined. UkonVydeje ensures it by
    // refusing an empty choice: each chosen line also has its row in V061.
    void zapisHlavu(const std::vector<Skupina>& skup)
    {
        // the job of the last line gives the document's partner
        const int64_t zakazka = skup.back().zakazka;
        nazevDo = txtV("Zak.%1 - ").arg(zakazka);
        // Ten empty strings to start with, so when the job is not found the partner's columns are
        // stored as NULL and the document is still written.
        QStringList zak(10);
        {
            db::Query q(t.rok, QStringLiteral("SELECT NAZEVZAK, NAZEV1, NAZEV2, ULICE, MISTO, PSC, ZEME, ICO, DIC, TEL1, JMENO"
                                              " FROM V021 WHERE ZAKAZKA = :ZAKAZKA"));
            q.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(zakazka);
            q.ExecQuery();
            if (!q.Eof()) {
                nazevDo += q.field(0).AsString().trimmed();
                // Column 0 is the customer's name for NAZEVDO; columns 1 to 10 fill `zak` in the
                // order of `sloupce` below.
                for (int i = 0; i < 10; ++i) zak[i] = q.field(i + 1).AsString().trimmed();
            }
        }
        // Shortened in the member itself, so the header and the protocol carry the same text.
        nazevDo = nazevDo.left(40);
        db::Query hlava(t.rok, QStringLiteral(
            "INSERT INTO S021 (DOKLAD, DP, TYPDP, TYPCENY, DATUM, OBJEDNAVKA, NAZEVDO, NAZEV1, NAZEV2, ULICE, MISTO, PSC, ZEME, ICO,"
            " DIC, TEL1, JMENO1, FAKTCELK, POL, KCND, KCCELC, KURZ, KOEFKURZU, VYPIS, ROZVOZ, OBDOBI, KNIHA, CU, UZEL, DPH1, DPH2,"
            " KODOZ, CISODB, CU2, KU1, POZNAMKA, BN, BU, BH, BV, BP, BS, BF, TISKST1, TISKPROD) VALUES (:DOKLAD, :DP, :TYPDP,"
            " :TYPCENY, :DATUM, :OBJEDNAVKA, :NAZEVDO, :NAZEV1, :NAZEV2, :ULICE, :MISTO, :PSC, :ZEME, :ICO, :DIC, :TEL1, :JMENO1,"
            " :FAKTCELK, :POL, 0, 0, 1, 1, 0, 0, :OBDOBI, :KNIHA, :CU, :UZEL, :DPH1, :DPH2, 0, 0, 0, 0, :POZNAMKA, 'N', 'N', 'N',"
            " 'N', 'N', 'N', '0', 'N', 'N')"));
        hlava.ParamByName(QStringLiteral("DOKLAD")).setInteger(cislo);
        hlava.ParamByName(QStringLiteral("DP")).setString(dp);
        textNeboNull(hlava, "TYPDP", typDp);
        textNeboNull(hlava, "TYPCENY", typCeny);
        hlava.ParamByName(QStringLiteral("DATUM")).setDate(v->datum);
        if (zakazka > 0) hlava.ParamByName(QStringLiteral("OBJEDNAVKA")).setString(QString::number(zakazka));
        else hlava.ParamByName(QStringLiteral("OBJEDNAVKA")).setNull();
        hlava.ParamByName(QStringLiteral("NAZEVDO")).setString(nazevDo);
        const char* const sloupce[] = {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC", "TEL1", "JMENO1"};
        // The lengths, the column names and `zak` belong together by index, so a column added or
        // moved in one has to be changed in the other two and in the SELECT from V021.
        const int delky[] = {40, 40, 30, 30, 10, 32, 10, 15, 20, 20};
        for (int i = 0; i < 10; ++i) textNeboNull(hlava, sloupce[i], zak[i].left(delky[i]));
        hlava.ParamByName(QStringLiteral("FAKTCELK")).setCurrency(celkem);
        hlava.ParamByName(QStringLiteral("POL")).setInteger(pocet);
        hlava.ParamByName(QStringLiteral("OBDOBI")).setString(QString::number(VratObdobiUc(v->datum)));
        hlava.ParamByName(QStringLiteral("KNIHA")).setInteger(v->kniha);
        hlava.ParamByName(QStringLiteral("CU")).setInteger(v->cu);
        hlava.ParamByName(QStringLiteral("UZEL")).setInteger(v->uzel);
        hlava.ParamByName(QStringLiteral("DPH1")).setCurrency(v->dph1);
        hlava.ParamByName(QStringLiteral("DPH2")).setCurrency(v->dph2);
        // Lists the orders chosen, including those in which no line was found to issue; the text
        // is cut at 80 characters.
        hlava.ParamByName(QStringLiteral("POZNAMKA")).setString(prikazy.join(QLatin1Char(',')).left(80));
        t.Proved(hlava);
    }

    // Runs last, since it repeats the total from soucetDokladu and the name made by zapisHlavu.
    void zapisProtokol()
    {
        db::Query s071(t.rok, QStringLiteral("INSERT INTO S071 (DOKLAD, TEXT, DATUM, DP, NAZEVDO, FAKTCELK, CU)"
                                             " VALUES (:DOKLAD, :TEXT, :DATUM, :DP, :NAZEVDO, :FAKTCELK, :CU)"));
        s071.ParamByName(QStringLiteral("DOKLAD")).setInteger(cislo);
        s071.ParamByName(QStringLiteral("TEXT")).setString(txtV("Zápis výdejky z knihy VP - ") + skupiny);
        s071.ParamByName(QStringLiteral("DATUM")).setDate(v->datum);
        s071.ParamByName(QStringLiteral("DP")).setString(dp);
        s071.ParamByName(QStringLiteral("NAZEVDO")).setString(nazevDo);
        s071.ParamByName(QStringLiteral("FAKTCELK")).setCurrency(celkem);
        s071.ParamByName(QStringLiteral("CU")).setInteger(v->cu);
        t.Proved(s071);
    }
};

} // namespace

// Any other letter stands for itself, so 'b' gives "B". The letter is not checked here; ZnamaVolba
// tells whether it is a known one.
QString SkupinyVolby(QChar volba)
{
    return volba.toUpper() == QLatin1Char('V') ? kSkupiny : QString(volba.toUpper());
}

bool ZnamaVolba(QChar volba)
{
    const QChar c = volba.toUpper();
    // 'V' is tested apart because it is a choice and not a group, so kSkupiny does not contain it.
    return c == QLatin1Char('V') || (!c.isNull() && kSkupiny.contains(c));
}

// The keys are trimmed and in upper case, the form in which the groups are compared elsewhere
// here. If two rows give the same key, the later one replaces the earlier.
QMap<QString, QString> NazvySkupin(db::Transaction& tr)
{
    QMap<QString, QString> n;
    db::Query q(tr, QStringLiteral("SELECT SKUP, NAZEV FROM VC11"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) n.insert(q.field(0).AsString().trimmed().toUpper(), q.field(1).AsString().trimmed());
    return n;
}

// Returns an empty string when both settings exist. The store is tested first, so when both are
// wrong only the message about the store is returned.
QString KontrolaNastaveni(db::Transaction& tr, int sklMat, const QString& dp)
{
    db::Query s(tr, QStringLiteral("SELECT count(*) FROM SC04 WHERE SKLAD = :SKLAD"));
    s.ParamByName(QStringLiteral("SKLAD")).setInteger(sklMat);
    s.ExecQuery();
    if (s.field(0).AsInteger() == 0) return txtV("Není nastaven sklad pro výdej materiálu");
    db::Query d(tr, QStringLiteral("SELECT count(*) FROM SC02 WHERE DP = :DP"));
    d.ParamByName(QStringLiteral("DP")).setString(dp.trimmed());
    d.ExecQuery();
    if (d.field(0).AsInteger() == 0) return txtV("Není nastaven druh pohybu pro výdej materiálu");
    return {};
}

// Returns an empty string for a date that may be used, else the message with the current period
// added where the date itself is valid.
QString KontrolaObdobi(const QDate& datum, int rokSkladu, int mesSkladu, int32_t obdobiSkladu)
{
    const QString aktualni = txtV("Aktuální skladové období = %1 / %2").arg(mesSkladu).arg(rokSkladu);
    if (!datum.isValid()) return txtV("Chybně zadané datum výdeje !");
    const int32_t obdobi = VratObdobiUc(datum);
    // The period is the year times 100 plus the month, so 202405 gives 2024.
    const int rok = obdobi / 100;
    // The stock's year and the one after it are accepted: for 2024 that is 2024 and 2025.
    if (rok < rokSkladu || rok > rokSkladu + 1) return txtV("Chybně zadaný rok (%1) !\r").arg(rok) + aktualni;
    // The current period itself is still open: with 202404 a date in March 2024 is refused and one
    // in April passes.
    if (obdobi < obdobiSkladu) return txtV("Do uzavřených období skladu (%1) již nelze zapisovat !\r").arg(obdobi) + aktualni;
    return {};
}

// Text that is not a whole number, empty text included, means day 1, so such an item is issued
// from the first day on; " 3 " gives 3.
int DenPolozky(const QString& stat2)
{
    bool ok = false;
    const int d = stat2.trimmed().toInt(&ok);
    return ok ? d : 1;
}

TUkonKnihy UkonVydeje(std::shared_ptr<const VydejMaterialu> v, std::shared_ptr<int64_t> doklad)
{
    TUkonKnihy u;
    u.dalsiRok = v->dalsiRok;
    u.zprava = txtV("Výdej materiálu se nepodařilo zapsat !");
    u.rutina = QStringLiteral("TFormV13.VydejMat");
    u.tabulkaChyby = QStringLiteral("V046");
    // The result is -1 until all stages have passed, so a stage that throws leaves no document
    // number behind.
    u.prace = [v, doklad](TTransakceKnihy& t) {
        *doklad = -1;
        ZapisVydeje z(t, v.get());
        z.cisloDokladu();
        QStringList vydane;
        const std::vector<Oznaceni> oznacit = z.vyberRadky(vydane);
        // Has to be refused before the later stages, which would otherwise write a document
        // without lines.
        if (oznacit.empty())
            throw TOdmitnutiUkonu(txtV("Nebyl nalezen žádný materiál pro výdej !"), false);
        z.oznacRadky(oznacit);
        z.zapisStavy(vydane);
        // Follows vyberRadky, which settles `dp`, and precedes the lines and the header, which
        // store the type found.
        z.druhPohybu();
        const std::vector<Skupina> skup = z.soucty();
        z.zapisRadky(skup);
        z.soucetDokladu();
        z.zapisHlavu(skup);
        z.zapisProtokol();
        *doklad = z.cislo;
    };
    return u;
}

} // namespace vydej
