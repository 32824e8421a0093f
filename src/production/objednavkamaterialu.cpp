// The material orders of production: one received-order document per order
// number of a part, its lines from the open material lines of the orders.
#include "production/objednavkamaterialu.h"
#include <QMap>
#include <QTime>
#include <algorithm>
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "platform/programtime.h"

namespace objmat {

namespace {

// Decoded as UTF-8, since the messages hold Czech letters that a Latin-1 literal would garble.
QString txtO(const char* t) { return QString::fromUtf8(t); }

// There is no "J". The string serves both as the list of accepted choices and as what "V" expands
// to, so a letter added here changes both.
const QString kSkupinyObj = QStringLiteral("ABCDEFGHIK");

// An empty text is stored as NULL, so the columns written through here have one form of "nothing"
// instead of two.
void textNeboNull(db::Query& q, const char* p, const QString& s)
{
    if (s.isEmpty()) q.ParamByName(QLatin1String(p)).setNull();
    else q.ParamByName(QLatin1String(p)).setString(s);
}

// The info field's class digit "2"–"9", or none.
QChar cislice(const QString& info)
{
    // Exactly one character must remain after trimming: " 3 " gives '3', while "1", "23" and an
    // empty text give a null QChar, which callers test with isNull().
    const QString s = info.trimmed();
    if (s.size() == 1 && s.at(0) >= QLatin1Char('2') && s.at(0) <= QLatin1Char('9')) return s.at(0);
    return {};
}

// A material line on its way from selection to the order document. cisDok stays 0 until the whole
// production order has been read, because only then is it known whether a document number is
// needed. idV047 carries the ID2 column, not the ID by which the line is marked.
struct Radek {
    int64_t cisDok = 0;
    int64_t idV047 = 0;
    int64_t zakazka = 0;
    QString cislovp, skup, cislo;
    Currency mnoz;
};

// One write of material orders in its stages; what the stages share are its
// members: the piece of work, the order's choice and the numbers it drew.
struct ZapisObjednavek {
    // what an order document's head learns from its lines: the warehouse mark, the items' notes, the group
    struct Hlava { QString wms = QStringLiteral("N"); QStringList info8; QString znak; };

    // The transaction, the order and the list of new numbers are borrowed, not owned; the work
    // that creates this object keeps them alive while it runs.
    TTransakceKnihy& t;
    const ObjednavkaMaterialu* o;
    QStringList* nova;
    // A copy, because the constructor sorts it and the order itself is const.
    QStringList prikazy;
    QString seznamVP;
    QString skupiny;
    QChar volba;
    // Refers into *o, so it is valid only as long as the order is.
    const CastObjednavky& cast;
    QString textCasti;
    QString termin;

    ZapisObjednavek(TTransakceKnihy& t_, const ObjednavkaMaterialu* o_, QStringList* nova_)
        : t(t_), o(o_), nova(nova_), prikazy(o_->prikazy), cast(o_->cast)
    {
        // removeDuplicates keeps the order of what remains, so the sorting decides the sequence in
        // which orders draw numbers and appear in the notes. It is a text sort: "10" comes before
        // "9".
        std::sort(prikazy.begin(), prikazy.end());
        prikazy.removeDuplicates();
        seznamVP = prikazy.join(QLatin1Char(','));
        skupiny = SkupinyObjednavky(o->volba);
        volba = o->volba.toUpper();
        // Empty for part 0, so the log reads "(C)" for an undivided order and "(A3)" for the third
        // part of group "A".
        textCasti = cast.cast > 0 ? QString::number(cast.cast) : QString();
        termin = cast.termin.date().toString(QStringLiteral("dd.MM.yyyy"));
    }

    // Draws a document number and records it in `nova`. zapisHlavy later writes a head for each
    // number recorded there, so this may be called only when lines for the document are certain to
    // follow. A number of zero or less ends the work by an exception.
    int64_t noveCislo()
    {
        db::Query q(t.rok);
        const int64_t c = DalsiCislo(QStringLiteral("OP"), o->kniha, true, q);
        if (c <= 0)
            throw TOdmitnutiUkonu(txtO("Číselná řada objednávek (OP %1) nedává další číslo !").arg(o->kniha));
        nova->push_back(QString::number(c));
        return c;
    }

    // the afternoon's second part of sanitary ware joins the day's open order of it
    int64_t otevrena()
    {
        // A document qualifies when it has the term's day, is dated but not settled, is marked "B"
        // and holds at least one item whose Info6 is '2'. The grouping reduces its many lines to
        // one row. The number found is not put into `nova`, since that document already has its
        // head.
        db::Query q(t.rok, QStringLiteral(
            "select B.EvidCis from S042 B join S041 A on A.EvidCis = B.EvidCis left join S010 C on C.Cislo = B.Cislo"
            " where cast(A.Termin as date) = :Datum and A.Datum is not null and A.DatVyriz is null and A.Znak1 = 'B'"
            " and C.Info6 = '2' group by 1"));
        q.ParamByName(QStringLiteral("Datum")).setDate(cast.termin.date());
        q.ExecQuery();
        return q.Eof() ? 0 : q.field(0).AsInt64();
    }

    // The open material lines of the orders in the groups and part, marked as ordered;
    // each order's lines with the number of the order document they go into.
    std::vector<Radek> vyberRadky()
    {
        // Lines fully issued or fully ordered are left out. The coalesce matters: comparing with a
        // NULL ordered quantity would give neither true nor false and would drop lines that were
        // never ordered.
        db::Query radky(t.rok, QStringLiteral(
            "SELECT V047.ID, V047.CISLO, V047.MNOZ, V047.MNOZVYD, V047.MNOZOBJ, V047.SKUP, V046.ZAKAZKA,"
            " V046.MNOZSTVI as MNOZVYROBKU, V047.ID2, S010.INFO6, S010.INFO9 FROM V047"
            " left join V046 on V046.CISLOVP = V047.CISLOVP left join S010 on S010.CISLO = V047.CISLO"
            " WHERE (V047.CISLOVP = :CISLOVP) and (V047.MNOZ <> V047.MNOZVYD) and (V047.MNOZ <> coalesce(V047.MNOZOBJ, 0))"
            " ORDER BY V047.RADEK, V047.ID"));
        // Raising the ordered quantity to the full one makes the line fail the selection above, so
        // a later part or a repeated order does not order it again.
        db::Query oznac(t.rok, QStringLiteral("update V047 set MnozObj = Mnoz where ID = :ID"));
        db::Query log(t.rok, QStringLiteral("INSERT INTO V049 (CISLOVP, TEXT, CU) VALUES (:CISLOVP, :TEXT, :CU)"));
        std::vector<Radek> vybrane;
        int64_t spolecne = 0;
        bool prvni = true;
        for (const QString& cislovp : prikazy) {
            int64_t cisDok = 0;
            radky.ParamByName(QStringLiteral("CISLOVP")).setString(cislovp);
            radky.ExecQuery();
            std::vector<Radek> prikazu;
            for (; !radky.Eof(); radky.Next()) {
                const QString skup = radky.FieldByName(QStringLiteral("SKUP")).AsString().trimmed().toUpper();
                // The length is tested first because contains() finds an empty text in any string,
                // and "AB" would be found in the list for "V"; either would let a line without a
                // proper single group through.
                if (skup.size() != 1 || !skupiny.contains(skup)) continue;
                if (!RadekDoCasti(skup.at(0), cast.rozdelit, cast.cast, radky.FieldByName(QStringLiteral("INFO6")).AsString(),
                                  radky.FieldByName(QStringLiteral("INFO9")).AsString()))
                    continue;
                // Only the rest is ordered: a line of 5 with 2 already ordered leaves 3.
                const Currency zbyva = radky.FieldByName(QStringLiteral("MNOZ")).AsCurrency()
                                       - radky.FieldByName(QStringLiteral("MNOZOBJ")).AsCurrency();
                Radek r;
                r.idV047 = radky.FieldByName(QStringLiteral("ID2")).AsInt64();
                r.zakazka = radky.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
                r.cislovp = cislovp;
                r.skup = skup;
                r.cislo = radky.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
                // The line's quantity is per product, so it is multiplied by the pieces of the
                // production order: 20 pieces with 3 left to order give 60.
                r.mnoz = radky.FieldByName(QStringLiteral("MNOZVYROBKU")).AsCurrency() * zbyva;
                prikazu.push_back(r);
                oznac.ParamByName(QStringLiteral("ID")).setInteger(radky.FieldByName(QStringLiteral("ID")).AsInt64());
                oznac.ExecQuery();
                // When a second transaction is open, the mark is repeated there. The row is looked
                // up by order, item and group; the ID read here is not relied on.
                if (t.dalsiRok) {
                    db::Query d(*t.dalsiRok, QStringLiteral("update V047 set MnozObj = Mnoz"
                                                            " where (CISLOVP = :CISLOVP) and (CISLO = :CISLO) and (SKUP = :SKUP)"));
                    d.ParamByName(QStringLiteral("CISLOVP")).setString(cislovp);
                    d.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
                    d.ParamByName(QStringLiteral("SKUP")).setString(skup);
                    d.ExecQuery();
                }
            }
            radky.Close();
            // a number is drawn for the first order that has material, so
            // that no order head stays empty and no number is spent on nothing
            if (prikazu.empty()) continue;
            // The first part of a split "B" gives every production order a document of its own; in
            // the other cases all orders share one. Three orders with material thus make three
            // documents here, but one for part 2 or 3.
            if (volba == QLatin1Char('B') && cast.rozdelit && cast.cast == 1) {
                cisDok = noveCislo();
            } else if (!prvni) {
                // Later orders go into the document chosen for the first one that had material.
                cisDok = spolecne;
            } else if (volba == QLatin1Char('B') && cast.rozdelit && cast.cast == 2 && !o->vydejRano) {
                // Reached only for the first order with material, and only when the term is not in
                // the morning; a morning issue starts a new document.
                cisDok = otevrena();
                if (cisDok <= 0) cisDok = noveCislo();
            } else {
                cisDok = noveCislo();
            }
            // Orders without lines were skipped above, so the flag falls at the first one that
            // really has material, not at the first in the list.
            prvni = false;
            spolecne = cisDok;
            for (Radek& r : prikazu) {
                r.cisDok = cisDok;
                vybrane.push_back(r);
            }
            log.ParamByName(QStringLiteral("CISLOVP")).setString(cislovp);
            // Cut after the text is assembled, so the limit of 100 covers the number and the term
            // as well.
            log.ParamByName(QStringLiteral("TEXT")).setString(
                txtO("Objednávka materiálu (%1%2) - %3 na den %4").arg(volba).arg(textCasti).arg(cisDok).arg(termin).left(100));
            log.ParamByName(QStringLiteral("CU")).setInteger(o->cu);
            t.Proved(log);
        }
        return vybrane;
    }

    // the partner of the orders: the supplier of the group's relation
    void odberatel(QString& nazevDo, int& kodOz)
    {
        // The relation is "VL" followed by the choice, for example "VLA". If no row is found, the
        // caller's empty name and code 0 stay and the heads are written with them.
        db::Query q(t.rok, QStringLiteral("select Nazev, KodOZ from H031 where Vztah = :Vztah"));
        q.ParamByName(QStringLiteral("Vztah")).setString(QStringLiteral("VL") + volba);
        q.ExecQuery();
        if (!q.Eof()) {
            nazevDo = q.field(0).AsString().trimmed();
            kodOz = q.field(1).AsInteger();
        }
    }

    // The order lines; the heads learn the warehouse mark, the notes and the group of
    // their lines. The last order document written is returned.
    int64_t zapisRadky(const std::vector<Radek>& skup, QMap<int64_t, Hlava>& hlavy)
    {
        db::Query pol(t.rok, QStringLiteral("select NAZEV, POPIS, MJ, TYPD, CENA, INFO8, INFO7 from S010 where CISLO = :CISLO"));
        // A joined document already has lines, so numbering has to go on from its highest one:
        // after 4 existing lines the first added is 5, while a new document starts at 1.
        db::Query maxRadek(t.rok, QStringLiteral("select max(Radek) as Radek from S042 where EvidCis = :EvidCis"));
        db::Query vloz(t.rok, QStringLiteral(
            "insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, ZAKAZKA, CISLOVP, ID_V047, NAZEV, POPIS, MJ, TYPD, ZNAK, MNOZOBJ,"
            " PCENA, PCENAD, SAZBADPH, DATREZ, MNOZDOD, MNOZREZ, PROC, POZNAMKA2, POZNAMKA3) values (:EVIDCIS, :RADEK, 1,"
            " :CISLO, :ZAKAZKA, :CISLOVP, :ID_V047, :NAZEV, :POPIS, :MJ, :TYPD, :ZNAK, :MNOZOBJ, :PCENA, :PCENAD, :SAZBADPH,"
            " :DATREZ, 0, 0, 0, null, null)"));
        int64_t posledni = 0;
        int radek = 0;
        for (const Radek& r : skup) {
            // The highest line number is read only when the document changes; in between, the
            // counter runs in memory. This relies on document numbers being positive, so that the
            // initial 0 differs from the first of them.
            if (r.cisDok != posledni) {
                maxRadek.ParamByName(QStringLiteral("EvidCis")).setInteger(r.cisDok);
                maxRadek.ExecQuery();
                // max() over no lines still returns a row, with NULL in it, hence the test of the
                // value and not just of Eof.
                radek = maxRadek.Eof() || maxRadek.field(0).isNull() ? 0 : maxRadek.field(0).AsInteger();
                maxRadek.Close();
                posledni = r.cisDok;
            }
            pol.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
            pol.ExecQuery();
            // An item not found in S010 does not stop the order: its line is written with number
            // and quantity, NULL texts and zero price.
            const bool je = !pol.Eof();
            auto text = [&](int i) { return je ? pol.field(i).AsString().trimmed() : QString(); };
            const Currency cena = je ? pol.field(4).AsCurrency() : Currency();
            const QString typd = text(3);
            // Only the types "1" and "2" carry a tax rate; any other, or a missing item, gets
            // zero.
            const Currency sazba = typd == QLatin1String("1") ? o->dph1 : typd == QLatin1String("2") ? o->dph2 : Currency();
            // The index creates the head on the document's first line, with the warehouse mark
            // "N".
            Hlava& h = hlavy[r.cisDok];
            // One item marked "W" is enough to turn the mark of the whole document; no later line
            // turns it back.
            if (text(6).toUpper() == QLatin1String("W")) h.wms = QStringLiteral("W");
            const QString info8 = text(5);
            if (!info8.isEmpty() && !h.info8.join(QLatin1Char(',')).contains(info8)) h.info8 << info8;
            // Each line overwrites the group, so a document with several groups, possible under
            // "V", bears that of its last line.
            h.znak = r.skup;
            vloz.ParamByName(QStringLiteral("EVIDCIS")).setInteger(r.cisDok);
            vloz.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
            vloz.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
            if (r.zakazka > 0) vloz.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(r.zakazka);
            else vloz.ParamByName(QStringLiteral("ZAKAZKA")).setNull();
            // the order line keeps a production order of a number; any other is known by its material line
            bool cislem = false;
            const qlonglong vp = r.cislovp.toLongLong(&cislem);
            if (cislem) vloz.ParamByName(QStringLiteral("CISLOVP")).setInteger(vp);
            else vloz.ParamByName(QStringLiteral("CISLOVP")).setNull();
            vloz.ParamByName(QStringLiteral("ID_V047")).setInteger(r.idV047);
            textNeboNull(vloz, "NAZEV", text(0).left(15));
            textNeboNull(vloz, "POPIS", text(1).left(40));
            textNeboNull(vloz, "MJ", text(2).left(3));
            textNeboNull(vloz, "TYPD", typd);
            vloz.ParamByName(QStringLiteral("ZNAK")).setString(r.skup);
            vloz.ParamByName(QStringLiteral("MNOZOBJ")).setCurrency(r.mnoz);
            vloz.ParamByName(QStringLiteral("PCENA")).setCurrency(cena);
            // When no price with tax can be computed, the price without it is stored, so the
            // column is always filled.
            vloz.ParamByName(QStringLiteral("PCENAD")).setCurrency(doklad::CenaSDani(cena, sazba).value_or(cena));
            vloz.ParamByName(QStringLiteral("SAZBADPH")).setCurrency(sazba);
            vloz.ParamByName(QStringLiteral("DATREZ")).setDateTime(cast.termin);
            pol.Close();
            t.Proved(vloz);
        }
        return posledni;
    }

    // the heads of the new order documents, each with its change-queue entry and log
    void zapisHlavy(const QMap<int64_t, Hlava>& hlavy, const QString& nazevDo, int kodOz)
    {
        db::Query hlava(t.rok, QStringLiteral(
            "insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, KODOZ, CU, UZEL, BP, ZMENAPOL, TISKEXP, POZNAMKA, TERMIN, DATREZER,"
            " ZNAK1, JMENO, WMSZNAK, WMSZPRAC) values (:EVIDCIS, :KNIHA, :DATUM, :NAZEVDO, :KODOZ, :CU, :UZEL, 'N', 'N', 'N',"
            " :POZNAMKA, :TERMIN, :TERMIN, :ZNAK1, :JMENO, :WMSZNAK, 0)"));
        db::Query s072(t.rok, QStringLiteral("INSERT INTO S072 (EvidCis, Text, CU) VALUES (:EvidCis, :Text, :CU)"));
        // Goes through the drawn numbers and not the keys of `hlavy`: a joined open document has
        // an entry there too, and would get a second head.
        for (const QString& n : *nova) {
            const int64_t c = n.toLongLong();
            // Filled by zapisRadky, which must therefore have run before. A number without an
            // entry would get the defaults of Hlava.
            const Hlava h = hlavy.value(c);
            hlava.ParamByName(QStringLiteral("EVIDCIS")).setInteger(c);
            hlava.ParamByName(QStringLiteral("KNIHA")).setInteger(o->kniha);
            hlava.ParamByName(QStringLiteral("DATUM")).setDate(programtime::today());
            textNeboNull(hlava, "NAZEVDO", nazevDo.left(40));
            hlava.ParamByName(QStringLiteral("KODOZ")).setInteger(kodOz);
            hlava.ParamByName(QStringLiteral("CU")).setInteger(o->cu);
            hlava.ParamByName(QStringLiteral("UZEL")).setInteger(o->uzel);
            hlava.ParamByName(QStringLiteral("POZNAMKA")).setString(seznamVP.left(250));
            // The statement names this parameter twice, so the one value fills both TERMIN and
            // DATREZER.
            hlava.ParamByName(QStringLiteral("TERMIN")).setDateTime(cast.termin);
            textNeboNull(hlava, "ZNAK1", h.znak);
            textNeboNull(hlava, "JMENO", h.info8.join(QLatin1Char(',')).left(30));
            hlava.ParamByName(QStringLiteral("WMSZNAK")).setString(h.wms);
            t.Proved(hlava);
            // the installations that pass their orders on learn of the new one from the change queue
            if (Volby.ObjFrontaZmen) {
                db::Query fronta(t.rok, QStringLiteral("insert into HP21 (Tabulka, TypZM, IDkod1) values (:Tabulka, :TypZM, :IDkod1)"));
                fronta.ParamByName(QStringLiteral("Tabulka")).setString(QStringLiteral("S041"));
                fronta.ParamByName(QStringLiteral("TypZM")).setString(QStringLiteral("I"));
                fronta.ParamByName(QStringLiteral("IDkod1")).setString(QString::number(c));
                fronta.ExecQuery();
            }
            s072.ParamByName(QStringLiteral("EvidCis")).setInteger(c);
            s072.ParamByName(QStringLiteral("Text")).setString(
                (txtO("Zápis objednávky materiálu ") + h.znak + (textCasti.isEmpty() ? QString() : u'(' + textCasti + u')')
                 + QStringLiteral(" - ") + seznamVP).left(100));
            s072.ParamByName(QStringLiteral("CU")).setInteger(o->cu);
            t.Proved(s072);
        }
    }
};

// the rows of one order, item and material line summed, in the order of the numbers
std::vector<Radek> sectiRadky(const std::vector<Radek>& vybrane)
{
    // Rows are kept in the order of their first appearance, so lines of one document stay together
    // as zapisRadky expects. Quantities add up only if all six keys agree: 2 and 3 of the same
    // item, order and material line become 5.
    std::vector<Radek> skup;
    for (const Radek& r : vybrane) {
        auto it = std::find_if(skup.begin(), skup.end(), [&](const Radek& s) {
            return s.cisDok == r.cisDok && s.idV047 == r.idV047 && s.cislovp == r.cislovp && s.cislo == r.cislo
                   && s.skup == r.skup && s.zakazka == r.zakazka;
        });
        if (it == skup.end()) skup.push_back(r);
        else it->mnoz = it->mnoz + r.mnoz;
    }
    return skup;
}

} // namespace

bool ObjednavaVolba(QChar volba)
{
    const QChar c = volba.toUpper();
    // Lower case is accepted too: 'd' orders as "D", while '1', 'J' and a null character do not.
    return c == QLatin1Char('V') || (!c.isNull() && kSkupinyObj.contains(c));
}

QString SkupinyObjednavky(QChar volba)
{
    // A choice outside the list comes back unchanged; ObjednavaVolba is what tells whether it
    // orders at all.
    return volba.toUpper() == QLatin1Char('V') ? kSkupinyObj : QString(volba.toUpper());
}

QString KontrolaSkladu(db::Transaction& tr, int sklMat)
{
    db::Query s(tr, QStringLiteral("SELECT count(*) FROM SC04 WHERE SKLAD = :SKLAD"));
    s.ParamByName(QStringLiteral("SKLAD")).setInteger(sklMat);
    s.ExecQuery();
    // count(*) returns a row even for an unknown store, so the field is read without testing Eof.
    return s.field(0).AsInteger() == 0 ? txtO("Není nastaven sklad pro výdej materiálu") : QString();
}

QDate PredchoziPracovniDen(const QDate& d)
{
    // Only Saturday and Sunday are skipped, public holidays are not: Monday gives the Friday three
    // days before. An invalid date has day of week 0, so the loop ends and it is returned invalid.
    QDate r = d.addDays(-1);
    while (r.dayOfWeek() > 5) r = r.addDays(-1);
    return r;
}

QDate DalsiPracovniDen(const QDate& d)
{
    // Friday, Saturday and Sunday all give the following Monday.
    QDate r = d.addDays(1);
    while (r.dayOfWeek() > 5) r = r.addDays(1);
    return r;
}

std::vector<CastObjednavky> CastiObjednavky(QChar volba, const QDateTime& termin, bool rozdelit)
{
    const QChar c = volba.toUpper();
    const QDate den = termin.date();
    std::vector<CastObjednavky> r;
    // Group "A" is always divided. `rozdelit` decides into how many parts and, through
    // RadekDoCasti, which info field sorts the lines among them.
    if (c == QLatin1Char('A')) {
        r.push_back({1, rozdelit, termin});
        r.push_back({2, rozdelit, termin});
        if (rozdelit) {
            // 8:59 still counts as morning, 9:00 does not. A split term of Wednesday 8:00 puts
            // parts 3 to 5 on Wednesday 13:15 and part 6 on Tuesday 13:15; Friday 13:00 puts them
            // on Monday 6:15 and Friday 6:15.
            const bool rano = termin.time().hour() < 9;
            const QDateTime odpoledne(rano ? den : DalsiPracovniDen(den), rano ? QTime(13, 15) : QTime(6, 15));
            for (int i = 3; i <= 5; ++i) r.push_back({i, true, odpoledne});
            r.push_back({6, true, QDateTime(rano ? PredchoziPracovniDen(den) : den, rano ? QTime(13, 15) : QTime(6, 15))});
        } else {
            // Without splitting, the third part keeps the time of day but is due one working day
            // earlier.
            r.push_back({3, false, QDateTime(PredchoziPracovniDen(den), termin.time())});
        }
    } else if (c == QLatin1Char('B') && rozdelit) {
        // The three parts share the term; they differ only in the lines they take.
        for (int i = 1; i <= 3; ++i) r.push_back({i, true, termin});
    } else {
        // Part 0 makes RadekDoCasti accept every line.
        r.push_back({0, false, termin});
    }
    return r;
}

bool RadekDoCasti(QChar skupina, bool rozdelit, int cast, const QString& info6, const QString& info9)
{
    if (cast <= 0) return true;
    const QChar s = skupina.toUpper();
    if (s == QLatin1Char('A')) {
        const QChar d = cislice(rozdelit ? info6 : info9);
        // Items without a digit belong to part 1, those with a digit to the part of that number:
        // "4" goes to part 4.
        if (cast == 1) return d.isNull();
        return !d.isNull() && d.digitValue() == cast;
    }
    if (s == QLatin1Char('B') && rozdelit) {
        const QChar d = cislice(info6);
        // Part 1 takes whatever is not "2" or "3", including an empty field or a "5", so each line
        // of a split "B" falls into exactly one of the three parts.
        const bool dveTri = d == QLatin1Char('2') || d == QLatin1Char('3');
        if (cast == 1) return !dveTri;
        return dveTri && d.digitValue() == cast;
    }
    // Groups other than these are not divided, so the part number does not restrict them.
    return true;
}

KontrolaTerminu ZkontrolujTermin(const QDate& datum, const QString& cas, const QDateTime& ted)
{
    // Starts as "no objection" with the values entered. The checks run in order and the first to
    // object returns, so after a corrected date the time is examined only when the function is
    // called again.
    KontrolaTerminu k{{}, false, datum, cas.trimmed()};
    if (!datum.isValid()) {
        k.zprava = txtO("Musíte zadat termín výdeje !");
        k.naDatum = true;
        return k;
    }
    // The single H takes both "7:05" and "07:05".
    const QTime t = QTime::fromString(k.cas, QStringLiteral("H:mm"));
    if (k.cas.isEmpty() || !t.isValid()) {
        k.zprava = txtO("Musíte zadat termín - čas výdeje !");
        return k;
    }
    const QDate dnes = ted.date();
    // Only the date is moved to today; the time entered is returned as it was.
    if (datum < dnes) {
        k.datum = dnes;
        k.naDatum = true;
        k.zprava = txtO("Den výdeje nesmí být před dnešním dnem !\rDen výdeje byl upraven - potvrďte zápis !");
        return k;
    }
    const QTime nyni = ted.time();
    if (datum == dnes && (nyni.secsTo(t) < 30 * 60 || nyni.hour() * 60 + nyni.minute() + 30 >= 24 * 60)) {
        const int za = nyni.hour() * 60 + nyni.minute() + 30;
        // Rounds up to the next multiple of five minutes, and a full multiple moves on as well: at
        // 10:12 half an hour later is 10:42, giving 10:45; at 10:10 it is 10:40, also giving
        // 10:45.
        int h = za / 60, m = (za % 60 / 5 + 1) * 5;
        // The rounding can reach 60: at 10:27 the sum is 10:57, minutes come out as 60 and the
        // time becomes 11:00.
        if (m > 59) {
            h += 1;
            m -= 60;
        }
        QTime nove(h, m);
        if (!nove.isValid() || h > 23) nove = nyni.addSecs(35 * 60);
        k.cas = nove.toString(QStringLiteral("hh:mm"));
        k.zprava = txtO("Čas výdeje nesmí být dřív než za půl hodiny !\rČas bude upraven - potvrďte zápis !");
        return k;
    }
    // From 16:00 on, the next working day can start at 6:30 at the earliest. On a Friday at 16:00
    // a term of Monday 6:00 becomes 6:30; before 16:00 it would stand.
    if (datum == DalsiPracovniDen(dnes) && nyni >= QTime(16, 0) && t < QTime(6, 30)) {
        k.cas = QStringLiteral("06:30");
        k.zprava = txtO("Čas výdeje v dalším dni nesmí být dřív než v 6:30 !\rČas bude upraven na 6:30 - potvrďte zápis !");
        return k;
    }
    return k;
}

// Only describes the work; nothing is read or written until the returned operation is run. The
// shared pointers are captured by value, so the order and both results live as long as the
// operation does.
TUkonKnihy UkonObjednavky(std::shared_ptr<const ObjednavkaMaterialu> o, std::shared_ptr<int64_t> cislo,
                          std::shared_ptr<QStringList> nova)
{
    TUkonKnihy u;
    u.dalsiRok = o->dalsiRok;
    u.zprava = txtO("Objednávku materiálu se nepodařilo zapsat !");
    u.rutina = QStringLiteral("TFormV13.ObjMat");
    u.tabulkaChyby = QStringLiteral("V046");
    u.prace = [o, cislo, nova](TTransakceKnihy& t) {
        *cislo = -1;
        // Both results are reset at the start, so a second run does not carry over numbers from
        // the first. `cislo` gets its value as the very last step and stays -1 if anything before
        // it throws.
        nova->clear();
        ZapisObjednavek z(t, o.get(), nova.get());
        const std::vector<Radek> vybrane = z.vyberRadky();
        // Nothing has been marked or numbered at this point, since both happen only for lines that
        // were selected.
        if (vybrane.empty()) throw TOdmitnutiUkonu(txtO("Nebyl nalezen žádný materiál pro objednání !"), false);
        const std::vector<Radek> skup = sectiRadky(vybrane);
        QString nazevDo;
        int kodOz = 0;
        z.odberatel(nazevDo, kodOz);
        QMap<int64_t, ZapisObjednavek::Hlava> hlavy;
        // Lines go in before heads, because the mark, notes and group of a head are gathered while
        // its lines are written.
        const int64_t posledni = z.zapisRadky(skup, hlavy);
        z.zapisHlavy(hlavy, nazevDo, kodOz);
        *cislo = posledni;
    };
    return u;
}

} // namespace objmat
