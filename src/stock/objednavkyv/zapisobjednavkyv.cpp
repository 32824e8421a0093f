// Writing a supplier order through the one runner.
#include "stock/objednavkyv/zapisobjednavkyv.h"
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <algorithm>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "stock/doklady/prikaz.h"
#include "stock/sluzby/chyba.h"
#include "platform/programtime.h"

namespace stock::objednavkyv {

namespace {

using stock::doklady::VkladRadku;

// A missing column, a null and a text of blanks all read as empty, so callers need not ask whether
// the table has the field.
QString text(const MemTable& t, const char* pole)
{
    const QString n = QLatin1String(pole);
    return t.hasField(n) && !t.FieldByName(n).isNull() ? t.FieldByName(n).AsString().trimmed() : QString();
}
// A missing column or a null reads as zero; where the difference matters, as for the quantity in
// proved, the field is tested directly.
Currency castka(const MemTable& t, const char* pole)
{
    const QString n = QLatin1String(pole);
    return t.hasField(n) && !t.FieldByName(n).isNull() ? t.FieldByName(n).AsCurrency() : Currency();
}
// Reads 0 for a missing column, a null or a text that is no whole number. Callers take 0 as no
// number given.
int64_t cislo(const MemTable& t, const char* pole)
{
    const QString n = QLatin1String(pole);
    return t.hasField(n) && !t.FieldByName(n).isNull() ? t.FieldByName(n).AsVariant().toLongLong() : 0;
}

// The column names of the table in upper case, without those in vynechat. That list needs upper
// case and a comma on both sides of each name: ",ID," leaves out ID but keeps EVIDCIS.
QStringList sloupce(db::Transaction& tr, const QString& tabulka, const QString& vynechat)
{
    QString pole, parametry, v;
    VratSeznamPoliTab(tr, tabulka, pole, parametry, v);
    QStringList out;
    for (const QString& s : pole.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!vynechat.contains(QLatin1Char(',') + s.trimmed().toUpper() + QLatin1Char(','))) out << s.trimmed().toUpper();
    return out;
}

// A name the statement has no parameter for is skipped, so one set of values can serve tables with
// differing columns. An invalid value is written as null.
void nastavParam(db::Query& q, const QString& p, const QVariant& v)
{
    if (!q.hasParam(p)) return;
    if (!v.isValid() || v.isNull()) q.ParamByName(p).setNull();
    else q.ParamByName(p).setValue(v);
}

// Adds the row within the caller's work, so it is kept or dropped together with the change it
// describes.
void historie(const TTransakceKnihy& t, int64_t evidCis, const QString& textRadku)
{
    db::Query q(t.rok, QStringLiteral("insert into S074 (EvidCis,Text,CU)"
                                      "  values (:EvidCis,:Text,:CU)"));
    q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    q.ParamByName(QStringLiteral("Text")).setString(textRadku);
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    t.Proved(q);
}

// A line without item number, name and description is the empty line the
// entry keeps open for the next item: no line of the order.
bool prazdnyRadek(const MemTable& r)
{
    return text(r, "CISLO").isEmpty() && text(r, "NAZEV").isEmpty() && text(r, "POPIS").isEmpty();
}

// What a partial order drew from one framework line.
struct Odber {
    // The ID of the framework line in S044, while ramcova is the number of the framework order
    // that line belongs to.
    int64_t idRamce = 0;
    int64_t ramcova = 0;
    Currency mnoz;
};

// State of one write, used once. proved decides the kind and the suppliers, then for each supplier
// hlava writes the head and radky the lines, drawing through odeber. The draws gather in ramcove_
// and are settled at the end by vyrizeniRamcovych. The memory tables and the options are held by
// reference and must outlive the object.
class Zapis {
public:
    Zapis(TTransakceKnihy& t, PametObjednavkyV& p, const VolbyZapisuV& v) : t_(t), tr_(t.rok), p_(p), v_(v) {}
    QList<int64_t> proved();

private:
    QStringList dodavatele();
    void vratOdbery(int64_t evidCis);
    void hlava(int64_t evidCis, const QString& dodavatel, bool jedenDodavatel);
    void radky(int64_t evidCis, const QString& dodavatel, bool oprava);
    QList<Odber> odeber(const QString& dodavatel, const QString& cisloPol, Currency mnoz);
    void vyrizeniRamcovych(int64_t evidCis);
    void zapisSkladKartu(int sklad, const QString& cislo);
    int64_t sablona();

    TTransakceKnihy& t_;
    db::Transaction& tr_;
    PametObjednavkyV& p_;
    const VolbyZapisuV& v_;
    // The order's kind in upper case; "D" makes radky draw from framework orders. A template
    // clears it so that nothing is drawn.
    QString druh_;
    QList<int64_t> ramcove_;   // framework orders drawn from, in the order first drawn
    // Set once a line with a hidden card is met and never reset, so it holds for the orders of the
    // later suppliers too.
    bool skryte_ = false;
};

// Without splitting the result is the head's supplier alone. With it, the head's supplier and the
// lines' suppliers are joined without repeats: head A and lines with none, B and B give A and B.
// Missing suppliers are also filled into the lines on the way.
QStringList Zapis::dodavatele()
{
    MemTable& h = p_.S243;
    MemTable& r = p_.S244;
    const QString hlavni = text(h, "NAZEVDO");
    QStringList jmena;
    if (!v_.rozdelit) {
        if (hlavni.isEmpty())
            throw TOdmitnutiUkonu(QStringLiteral("Není zadán název dodavatele !\rObjednávku nelze zapsat!"), false);
        return {hlavni};
    }
    if (!hlavni.isEmpty()) jmena << hlavni;
    QStringList bez;
    int n = 0;
    for (r.First(); !r.Eof(); r.Next()) {
        // Empty lines are counted too, so the number in the message is the line's position in the
        // entry.
        ++n;
        if (prazdnyRadek(r)) continue;
        // The head's supplier is stored in the line itself, because radky later picks the lines by
        // comparing this field with the supplier's name.
        if (text(r, "POZNAMKA3").isEmpty() && !hlavni.isEmpty()) {
            r.Edit();
            r.FieldByName(QStringLiteral("POZNAMKA3")).setAsString(hlavni);
            r.Post();
        }
        const QString d = text(r, "POZNAMKA3");
        // A line nobody supplies would be lost from the order: the user is
        // shown which lines they are instead.
        if (d.isEmpty()) bez << QStringLiteral("%1. %2 %3").arg(n).arg(text(r, "CISLO"), text(r, "NAZEV")).trimmed();
        else if (!jmena.contains(d)) jmena << d;
    }
    if (!bez.isEmpty())
        throw TOdmitnutiUkonu(QStringLiteral("Položky bez dodavatele:\r") + bez.join(QLatin1Char('\r'))
                                  + QStringLiteral("\rObjednávku nelze zapsat !"),
                              false);
    // The order decides who keeps the number: in a correction the first name after sorting stays
    // under the corrected order.
    std::sort(jmena.begin(), jmena.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    return jmena;
}

// A correction of a partial order first gives back what it drew, line by
// framework line; the supplier's confirmations of its lines stay.
void Zapis::vratOdbery(int64_t evidCis)
{
    // Rows with S044_ID are the draws written by radky; rows without it are left alone.
    db::Query q(tr_, QStringLiteral("select S044_ID, MnozPot, ZpusDopr from S049"
                                    " where EvidCis = :EvidCis and S044_ID is not null"));
    q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    QSet<int64_t> ramcove;
    // Takes the drawn quantity off again: a framework line with 10 delivered, of which this order
    // drew 4, goes back to 6.
    db::Query u(tr_, QStringLiteral("update S044 set"
                                    "  MnozDod = MnozDod - :Mnoz"
                                    " where ID = :ID"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        u.ParamByName(QStringLiteral("Mnoz")).setValue(QVariant::fromValue(q.FieldByName(QStringLiteral("MNOZPOT")).AsCurrency()));
        u.ParamByName(QStringLiteral("ID")).setInt64(q.FieldByName(QStringLiteral("S044_ID")).AsInt64());
        t_.Proved(u);
        // ZpusDopr holds the framework order's number as text, the way radky stored it. Text that
        // is no number gives 0 and is skipped below.
        ramcove.insert(q.FieldByName(QStringLiteral("ZPUSDOPR")).AsString().trimmed().toLongLong());
    }
    q.Close();
    // Deleted after the loop, since the rows are the list of what to give back. Left in place,
    // they would be given back a second time by the next correction.
    db::Query d(tr_, QStringLiteral("delete from S049 where EvidCis = :EvidCis and S044_ID is not null"));
    d.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    t_.Proved(d);
    // A framework order this partial order had used up is open again for the draw below.
    db::Query o(tr_, QStringLiteral("update S043 A set A.DatVyriz = null"
                                    " where A.EvidCis = :EvidCis and A.DruhObj = 'R' and A.DatVyriz is not null"
                                    "   and exists (select 1 from S044 B where B.EvidCis = A.EvidCis and B.MnozObj > B.MnozDod)"));
    // A set, so an order drawn from by several lines is reopened once.
    for (int64_t r : ramcove) {
        if (r <= 0) continue;
        o.ParamByName(QStringLiteral("EvidCis")).setInt64(r);
        t_.Proved(o);
    }
}

// Replaces the head as a whole: the old row is deleted and a new one inserted under the same
// number. For a new number the delete finds nothing. The order's lines are handled separately by
// radky.
void Zapis::hlava(int64_t evidCis, const QString& dodavatel, bool jedenDodavatel)
{
    MemTable& h = p_.S243;
    db::Query d(tr_, QStringLiteral("DELETE FROM S043 WHERE EVIDCIS = :EVIDCIS"));
    d.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
    t_.Proved(d);

    VkladRadku vklad(tr_, QStringLiteral("S043"));
    // The entered row is the base; the settings after it replace single columns, so they must
    // follow it.
    vklad.zRadku(h);
    vklad.nastav(QStringLiteral("EVIDCIS"), QVariant::fromValue<qint64>(evidCis));
    vklad.nastav(QStringLiteral("NAZEVDO"), dodavatel);
    db::Query a(tr_, QStringLiteral("select * from H031 where Nazev = :Nazev"));
    a.ParamByName(QStringLiteral("Nazev")).setString(dodavatel);
    a.ExecQuery();
    // A supplier not found in H031 is still accepted: its name becomes the first address line and
    // the other address columns stay as entered.
    if (a.Eof()) {
        vklad.nastav(QStringLiteral("NAZEV1"), dodavatel);
    } else {
        for (const char* p : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC"}) {
            const auto f = a.FieldByName(QLatin1String(p));
            // An empty column is passed on as null on purpose, so no part of another supplier's
            // address remains from the entered row.
            vklad.nastav(QLatin1String(p), f.isNull() ? QVariant() : QVariant(f.AsString()));
        }
        // What the user typed on a single order stays; split orders take the supplier's own.
        const auto kontakt = [&](const char* pole, const char* zdroj) {
            // Returning here leaves the value that zRadku took from the entered row.
            if (jedenDodavatel && !text(h, pole).isEmpty()) return;
            const auto f = a.FieldByName(QLatin1String(zdroj));
            vklad.nastav(QLatin1String(pole), f.isNull() ? QVariant() : QVariant(f.AsString()));
        };
        kontakt("TELEFON", "TELEFON1");
        kontakt("EMAIL", "ADRESAEMAIL");
    }
    a.Close();
    if (text(h, "MENA").isEmpty()) vklad.nastav(QStringLiteral("MENA"), QStringLiteral("CZK"));
    vklad.nastav(QStringLiteral("DRUHOBJ"), druh_.isEmpty() ? QVariant() : QVariant(druh_));
    // The code from the options is used only when it is given and the setting allows it; otherwise
    // the signed-in user's.
    vklad.nastav(QStringLiteral("CU"), v_.kodProd > 0 && TS001.PPKodProd == 1 ? v_.kodProd : int(TH002.CU));
    vklad.nastav(QStringLiteral("UZEL"), int(TH002.Uzel));
    vklad.nastav(QStringLiteral("BP"), QStringLiteral("N"));
    vklad.nastav(QStringLiteral("DATZAPIS"), programtime::now());
    vklad.proved();
}

// The draw of `mnoz` of an item from the open framework lines of the
// supplier, oldest framework order first. Each framework line is read again
// locked before it is drawn from: two workstations never draw the same
// quantity twice.
QList<Odber> Zapis::odeber(const QString& dodavatel, const QString& cisloPol, Currency mnoz)
{
    // Returns the draws made, one for each framework line used. What the framework lines cannot
    // cover is not an error: the sum of the draws is then smaller than mnoz and the order line
    // keeps its whole quantity.
    QList<Odber> out;
    if (cisloPol.isEmpty() || mnoz <= Currency()) return out;
    db::Query q(tr_, QStringLiteral("select B.ID, B.EvidCis"
                                    "  from S044 B join S043 A on A.EvidCis = B.EvidCis"
                                    " where A.NazevDO = :NazevDO"
                                    "   and A.DatVyriz is null"
                                    "   and A.Datum is not null"
                                    "   and (A.DruhObj = 'R')"
                                    "   and B.Cislo = :Cislo"
                                    "   and B.MnozObj > B.MnozDod"
                                    " order by A.Datum, A.EvidCis, B.Radek"));
    q.ParamByName(QStringLiteral("NazevDO")).setString(dodavatel);
    q.ParamByName(QStringLiteral("Cislo")).setString(cisloPol);
    // The candidates are collected and the cursor closed before any update, so the changes below
    // cannot affect the query that finds them.
    QList<std::pair<int64_t, int64_t>> radky;
    for (q.ExecQuery(); !q.Eof(); q.Next()) radky << std::make_pair(q.field(0).AsInt64(), q.field(1).AsInt64());
    q.Close();
    Currency zbyva = mnoz;
    // The free quantity is taken from this locked read, not from the search above, which may be
    // out of date by now.
    db::Query z(tr_, QStringLiteral("select MnozObj - MnozDod from S044 where ID = :ID with lock"));
    db::Query u(tr_, QStringLiteral("update S044 set"
                                    "  MnozDod = MnozDod + :Mnoz"
                                    " where ID = :ID"));
    for (const auto& [id, ramcova] : radky) {
        if (zbyva <= Currency()) break;
        z.ParamByName(QStringLiteral("ID")).setInt64(id);
        z.ExecQuery();
        // A line deleted in the meantime counts as having nothing free.
        const Currency volne = z.Eof() ? Currency() : z.field(0).AsCurrency();
        z.Close();
        // For 10 wanted with 4 and 8 free, the first line gives 4 and the second 6; the third is
        // not read any more.
        const Currency kolik = std::min(zbyva, volne);
        // Another order may have used the line up since the search; the next candidate is tried.
        if (kolik <= Currency()) continue;
        u.ParamByName(QStringLiteral("Mnoz")).setValue(QVariant::fromValue(kolik));
        u.ParamByName(QStringLiteral("ID")).setInt64(id);
        t_.Proved(u);
        zbyva = zbyva - kolik;
        out << Odber{id, ramcova, kolik};
    }
    return out;
}

// The stock card of the item in the warehouse, made from the item when it has
// none: the item's texts, unit and prices, nothing on stock, its price as the
// last average price, no limits.
void Zapis::zapisSkladKartu(int sklad, const QString& cislo)
{
    // A free text line has no item number and so gets no card.
    if (sklad == 0 || cislo.isEmpty()) return;
    db::Query q(tr_, QStringLiteral("select count(*) as Pocet from S011"
                                    " where (Sklad = :Sklad) and (Cislo = :Cislo)"));
    q.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    q.ExecQuery();
    const int pocet = q.field(0).AsInteger();
    q.Close();
    // An existing card is left untouched, its prices included.
    if (pocet > 0) return;
    // Selecting from S010 means that an item number unknown there inserts no row.
    db::Query k(tr_, QStringLiteral("insert into S011 (Sklad,Cislo,Nazev,Popis,MJ,Cena,PCena,PCenaD,Mnoz,Prijem,Vydej,KMnoz,KPrijem,"
                                    "KVydej,PNMnoz,PNPrijem,PNVydej,NPrijem,NVydej,MnozRez,PoslPrumC,MIN_1,MAX_1)"
                                    "select cast(:Sklad as smallint),Cislo,Nazev,Popis,MJ,Cena,PCena,PCenaD,0,0,0,0,0,0,0,0,0,0,0,0,"
                                    "Cena,0,0 from S010"
                                    " where Cislo = :Cislo"));
    k.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
    k.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    t_.Proved(k);
}

// Goes through the entered lines once: makes the stock card, passes over other suppliers' lines,
// draws if the kind asks for it, then updates or inserts the line and records its draws. Lines of
// a corrected order that were not met again are deleted last.
void Zapis::radky(int64_t evidCis, const QString& dodavatel, bool oprava)
{
    MemTable& r = p_.S244;
    // ID is left out because it is the key of the update below and must not be overwritten.
    const QStringList pole = sloupce(tr_, QStringLiteral("S044"), QStringLiteral(",ID,"));
    // Lines of a corrected order are changed in place: receipts point at their ID.
    QSet<int64_t> puvodni;
    if (oprava) {
        db::Query q(tr_, QStringLiteral("select ID from S044 where EVIDCIS = :EVIDCIS"));
        q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
        for (q.ExecQuery(); !q.Eof(); q.Next()) puvodni.insert(q.field(0).AsInt64());
    }
    QStringList nastaveni;
    for (const QString& p : pole) nastaveni << p + QStringLiteral(" = :") + p;
    db::Query uprava(tr_, QStringLiteral("update S044 set ") + nastaveni.join(QStringLiteral(", "))
                              + QStringLiteral(" where ID = :ID"));
    db::Query alokace(tr_, QStringLiteral("insert into S049 (EvidCis,Radek,Cislo,MnozPot,ZpusDopr,DatPotvrz,DatDodani,S044_ID)"
                                          "  values (:EvidCis,:Radek,:Cislo,:MnozPot,:ZpusDopr,null,null,:S044_ID)"));
    QSet<int64_t> ponechane;
    int n = 0;
    for (r.First(); !r.Eof(); r.Next()) {
        if (prazdnyRadek(r)) continue;
        // Tested before the supplier is compared, so the flag is complete after the first order
        // already.
        if (cislo(r, "SKRYTA") == 1) skryte_ = true;
        {
            // Every item ordered has its stock card in the line's warehouse,
            // also on the lines another supplier's order takes.
            bool cisloSkladu = false;
            // An empty or unreadable warehouse means warehouse 1, the same rule as for the order
            // line below.
            int skladKarty = text(r, "SKLAD").toInt(&cisloSkladu);
            if (!cisloSkladu) skladKarty = 1;
            zapisSkladKartu(skladKarty, text(r, "CISLO"));
        }
        // Works only because dodavatele has already filled the supplier into the lines that had
        // none.
        if (v_.rozdelit && text(r, "POZNAMKA3") != dodavatel) continue;
        const Currency mnoz = castka(r, "MNOZ");
        // In a partial order a zero quantity means the line is not taken. In a correction its old
        // row is then deleted at the end, as it never gets into ponechane.
        if (druh_ == u"D" && mnoz.isZero()) continue;
        // Counts the lines written, so Radek runs from 1 without gaps in each order. Lines for A,
        // B and A split by supplier give A the numbers 1 and 2 and B the number 1.
        ++n;
        bool cisloSkladu = false;
        int sklad = text(r, "SKLAD").toInt(&cisloSkladu);
        if (!cisloSkladu) sklad = 1;

        QStringList seznam;
        QList<Odber> odbery;
        if (druh_ == u"D") {
            // Drawn before the line is written, because the list of framework orders goes into the
            // line itself.
            odbery = odeber(dodavatel, text(r, "CISLO"), mnoz);
            for (const Odber& o : odbery)
                if (!seznam.contains(QString::number(o.ramcova))) seznam << QString::number(o.ramcova);
        }
        // Values that replace what the entered row holds. MNOZDOD comes from the row's PORIZNAK,
        // and SEZNAMR is set to null when nothing was drawn, which also clears an old list in a
        // correction.
        QHash<QString, QVariant> hodnoty{
            {QStringLiteral("EVIDCIS"), QVariant::fromValue<qint64>(evidCis)},
            {QStringLiteral("RADEK"), n},
            {QStringLiteral("SKLAD"), sklad},
            {QStringLiteral("MNOZOBJ"), QVariant::fromValue(mnoz)},
            {QStringLiteral("MNOZDOD"), QVariant::fromValue(castka(r, "PORIZNAK"))},
            {QStringLiteral("SEZNAMR"), seznam.isEmpty() ? QVariant() : QVariant(seznam.join(QStringLiteral(", ")).left(100))},
        };
        // In a split order POZNAMKA3 holds the supplier's name, so it is copied to KATALOG only
        // when the order is not split.
        if (!v_.rozdelit) hodnoty.insert(QStringLiteral("KATALOG"), text(r, "POZNAMKA3").left(20));
        const int64_t id = cislo(r, "ID");
        // The ID is trusted only if it belongs to the corrected order. A line moved to another
        // supplier is therefore inserted anew there, and its old row is deleted with the first
        // order.
        if (id > 0 && puvodni.contains(id)) {
            // The statement is reused for several lines, so each column is set again, to null
            // where the row has no value; otherwise the value of the previous line would stay.
            for (const QString& p : pole) {
                const int i = r.fieldIndex(p);
                nastavParam(uprava, p, i < 0 || r.field(i).isNull() ? QVariant() : r.field(i).AsVariant());
            }
            // Has to follow the loop above, which sets the same parameters from the entered row.
            for (auto it = hodnoty.cbegin(); it != hodnoty.cend(); ++it) nastavParam(uprava, it.key(), it.value());
            uprava.ParamByName(QStringLiteral("ID")).setInt64(id);
            t_.Proved(uprava);
            ponechane.insert(id);
        } else {
            VkladRadku vklad(tr_, QStringLiteral("S044"));
            vklad.zRadku(r);
            // The row may still carry the ID of the line it was copied from, so it is not passed
            // on.
            vklad.nastav(QStringLiteral("ID"), QVariant());
            for (auto it = hodnoty.cbegin(); it != hodnoty.cend(); ++it) vklad.nastav(it.key(), it.value());
            vklad.proved();
        }
        // One row for each framework line drawn from. These rows are what vratOdbery later reads
        // to give the quantities back, so the quantity, the order number and the line's ID must
        // match the draw exactly.
        for (const Odber& o : odbery) {
            alokace.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
            alokace.ParamByName(QStringLiteral("Radek")).setInteger(n);
            alokace.ParamByName(QStringLiteral("Cislo")).setString(text(r, "CISLO"));
            alokace.ParamByName(QStringLiteral("MnozPot")).setValue(QVariant::fromValue(o.mnoz));
            alokace.ParamByName(QStringLiteral("ZpusDopr")).setString(QString::number(o.ramcova));
            alokace.ParamByName(QStringLiteral("S044_ID")).setInt64(o.idRamce);
            t_.Proved(alokace);
            // Kept without repeats, so a framework order that served several lines gets one
            // history row.
            if (!ramcove_.contains(o.ramcova)) ramcove_ << o.ramcova;
        }
    }
    // Removes the lines of the corrected order that the user deleted, emptied or gave to another
    // supplier. For a new order puvodni is empty and nothing happens.
    db::Query d(tr_, QStringLiteral("delete from S044 where ID = :ID"));
    for (int64_t id : puvodni) {
        if (ponechane.contains(id)) continue;
        d.ParamByName(QStringLiteral("ID")).setInt64(id);
        t_.Proved(d);
    }
}

// Runs after the draws are finished, as the test below needs the final delivered quantities.
void Zapis::vyrizeniRamcovych(int64_t evidCis)
{
    const QDate datum = p_.S243.FieldByName(QStringLiteral("DATUM")).isNull()
                            ? QDate()
                            : p_.S243.FieldByName(QStringLiteral("DATUM")).AsDate();
    for (int64_t r : ramcove_) {
        historie(t_, r, QStringLiteral("Zápis dílčí objednávky ") + QString::number(evidCis));
        // Counts the lines not yet used up: with 10 of 10 and 3 of 5 drawn the sum is 1 and the
        // framework order stays open; with both full it is 0 and the order is settled.
        db::Query q(tr_, QStringLiteral("select sum(case when B.MnozObj > B.MnozDod then 1 else 0 end) as PocetN"
                                        "  from S044 B"
                                        " where B.EvidCis = :EvidCis"));
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(r);
        q.ExecQuery();
        const bool otevrena = !q.Eof() && !q.field(0).isNull() && q.field(0).AsInt64() > 0;
        q.Close();
        if (otevrena) continue;
        db::Query u(tr_, QStringLiteral("update S043 set"
                                        "  DatVyriz = :DatVyriz"
                                        " where EvidCis = :EvidCis"));
        // The day of settling is the partial order's own date, not today.
        u.ParamByName(QStringLiteral("DatVyriz")).setDate(datum);
        u.ParamByName(QStringLiteral("EvidCis")).setInt64(r);
        t_.Proved(u);
        historie(t_, r, QStringLiteral("Vyřízení rámcové objednávky ke dni ") + datum.toString(QStringLiteral("dd.MM.yyyy")));
    }
}

// A template is the order under the next number above the orders', its
// name as its state, settled on a day no order has: it is never among the
// orders, draws nothing from framework orders and has no history.
int64_t Zapis::sablona()
{
    // The highest template number plus one is used, so gaps left by deleted templates are not
    // filled.
    db::Query q(tr_, QStringLiteral("select max(EvidCis) as EvCis, count(*) as Pocet from S043 where EvidCis > 9990000000"));
    q.ExecQuery();
    const auto m = q.FieldByName(QStringLiteral("EVCIS"));
    const int64_t evidCis = m.isNull() ? kPrvniSablona + 1 : m.AsString().toLongLong() + 1;
    q.Close();
    // A greater number would have eleven digits and no longer be a template's.
    if (evidCis > 9999999999LL)
        throw TOdmitnutiUkonu(QStringLiteral("Čísla šablon objednávek jsou už všechna použita !"), false);
    // Cleared before the head and lines are written: radky then draws nothing and also keeps the
    // lines with zero quantity.
    druh_.clear();
    hlava(evidCis, text(p_.S243, "NAZEVDO"), true);
    // the order's kind stays with the template, its lines drawing nothing
    db::Query s(tr_, QStringLiteral("update S043 set STAV = :STAV, DATVYRIZ = :DATVYRIZ, DRUHOBJ = :DRUHOBJ"
                                    " where EVIDCIS = :EVIDCIS"));
    // The head must exist by now, since these are updates of the row hlava has just inserted.
    s.ParamByName(QStringLiteral("STAV")).setString(v_.sablona);
    s.ParamByName(QStringLiteral("DATVYRIZ")).setDate(QDate(2000, 1, 1));
    const QString druh = text(p_.S243, "DRUHOBJ").toUpper();
    s.ParamByName(QStringLiteral("DRUHOBJ")).setValue(druh.isEmpty() ? QVariant() : QVariant(druh));
    s.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
    t_.Proved(s);
    // Passed as no correction, so the lines are inserted as new ones and the rows of the order
    // they came from are not touched.
    radky(evidCis, text(p_.S243, "NAZEVDO"), false);
    return evidCis;
}

// Checks the entry, then writes one order for each supplier and returns their numbers in the
// suppliers' order. Refusals are thrown, so the runner can drop whatever was written before them.
QList<int64_t> Zapis::proved()
{
    MemTable& h = p_.S243;
    if (!h.isActive() || h.IsEmpty() || !p_.S244.isActive())
        throw TOdmitnutiUkonu(QStringLiteral("Objednávka nemá hlavičku !"), false);
    // A line whose quantity was never given (or was refused as typed) would
    // be ordered as nothing: the user completes it first.
    MemTable& r = p_.S244;
    int n = 0;
    for (r.First(); !r.Eof(); r.Next()) {
        ++n;
        if (prazdnyRadek(r) || !r.FieldByName(QStringLiteral("MNOZ")).isNull()) continue;
        throw TOdmitnutiUkonu(QStringLiteral("Řádek %1 (%2): není zadáno množství !\rObjednávku nelze zapsat !")
                                  .arg(n)
                                  .arg(text(r, "CISLO")),
                              false);
    }
    druh_ = text(h, "DRUHOBJ").toUpper();
    // A template leaves here, before the suppliers are checked, numbers taken from the series or
    // anything given back.
    if (!v_.sablona.isEmpty()) return {sablona()};
    const QStringList jmena = dodavatele();
    const int64_t opravovana = v_.oprava ? cislo(h, "EVIDCIS") : 0;
    // Must come before radky: the quantities given back are available again to the draw of the
    // corrected order.
    if (druh_ == u"D" && opravovana > 0) vratOdbery(opravovana);

    QList<int64_t> cisla;
    for (int i = 0; i < jmena.size(); ++i) {
        // From the second supplier on a correction goes on as new orders.
        const bool oprava = i == 0 && opravovana > 0;
        int64_t evidCis = opravovana;
        if (!oprava) {
            db::Query q(tr_);
            // Takes the number from the series of the order's book; zero or less means that none
            // was given.
            evidCis = DalsiNepouziteCislo(QStringLiteral("OV"), int(cislo(h, "KNIHA")), q, QStringLiteral("S043"),
                                          QStringLiteral("EVIDCIS"));
            if (evidCis <= 0)
                throw TOdmitnutiUkonu(QStringLiteral("Číselná řada objednávek OV-%1 nedala číslo !\rObjednávku nelze zapsat !")
                                          .arg(cislo(h, "KNIHA")),
                                      false);
        }
        hlava(evidCis, jmena[i], jmena.size() == 1);
        radky(evidCis, jmena[i], oprava);
        // Hidden cards of the items ordered are shown again.
        if (skryte_) {
            // Works from the lines already stored in S044, so it has to follow radky.
            db::Query s(tr_, QStringLiteral("update S011 set SKRYTA = 'N'"
                                            " where Cislo in (select Cislo from S044 where EvidCis = :EvidCis)"
                                            "   and SKRYTA = 'A'"));
            s.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
            t_.Proved(s);
        }
        historie(t_, evidCis, oprava ? textOpravaObjednavkyV : textZapisObjednavkyV);
        cisla << evidCis;
    }
    // Done once, after the last order. The history of the framework orders names the first number
    // when several orders were written.
    if (druh_ == u"D" && !cisla.isEmpty()) vyrizeniRamcovych(cisla.first());
    return cisla;
}

} // namespace

// Works inside the transaction of the given unit of work and does not commit; a refusal comes out
// as TOdmitnutiUkonu, so the caller needs a runner that handles it.
QList<int64_t> ZapisObjednavkuV(TTransakceKnihy& t, PametObjednavkyV& p, const VolbyZapisuV& v)
{
    // The warehouse of the order's lines is the user's next default.
    if (v.sklad > 0) UlozSkladObjednavekV(v.sklad);
    Zapis z(t, p, v);
    return z.proved();
}

// Asks and tells, but changes no data. It may move the current row of the line table.
bool KontrolaPredZapisemV(PametObjednavkyV& p, bool rozdelit, TDotazyUkonu& dotazy)
{
    MemTable& h = p.S243;
    // When the order is to be split the suppliers may stand on the lines, so an empty one in the
    // head is allowed; dodavatele checks the lines later.
    if (!rozdelit && text(h, "NAZEVDO").isEmpty()) {
        dotazy.Oznameni(QStringLiteral("Nebyl zadán název dodavatele !\rObjednávku nelze zapsat !"));
        return false;
    }
    if (h.FieldByName(QStringLiteral("DATUM")).isNull()) {
        dotazy.Oznameni(QStringLiteral("Nebyl zadán datum vystavení !\rObjednávku nelze zapsat !"));
        return false;
    }
    MemTable& r = p.S244;
    bool radky = false;
    // Stops at the first line that is not empty.
    if (r.isActive())
        for (r.First(); !r.Eof() && !radky; r.Next()) radky = !prazdnyRadek(r);
    // An order consisting of a text alone is accepted without a question.
    if (radky || !text(h, "POZNAMKA").isEmpty()) return true;
    return dotazy.Otazka(QStringLiteral("Nebyly zadány položky ani text objednávky !\rOpravdu chcete zapsat prázdnou objednávku ?"),
                         false);
}

// Runs the write as one unit of work and returns the numbers, or an empty list after any failure.
// The entry's head is changed only after success.
QList<int64_t> ZapisDataV(PametObjednavkyV& p, const VolbyZapisuV& v, TDotazyUkonu& dotazy)
{
    QList<int64_t> cisla;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS32.ZapisData");
    u.zprava = QStringLiteral("Objednávku se nepodařilo zapsat !");
    u.tabulkaChyby = QStringLiteral("S043");
    const QString klic = v.oprava ? QString::number(cislo(p.S243, "EVIDCIS")) : QString();
    // Evaluated when called: it names the first number written if there is one, else the corrected
    // order's, else nothing.
    u.kliceChyby = [&] { return cisla.isEmpty() ? klic : QString::number(cisla.first()); };
    // cisla is assigned when the whole write has returned, so after an exception inside it is
    // still empty.
    u.prace = [&](TTransakceKnihy& t) { cisla = ZapisObjednavkuV(t, p, v); };
    TVysledekUkonu vysledek;
    if (!DataModule1) {
        vysledek.stav = TVysledekUkonu::Stav::Selhalo;
        vysledek.zprava = u.zprava;
    } else {
        vysledek = ProvedUkonSluzby(DataModule1->pFIBDBData, u, QStringLiteral("S043"), klic);
    }
    if (!vysledek.hotovo()) {
        if (!vysledek.zprava.isEmpty()) dotazy.Oznameni(vysledek.zprava);
        return {};
    }
    // The head in memory takes the number it was stored under, the first one when the order was
    // split.
    if (!cisla.isEmpty()) {
        MemTable& h = p.S243;
        // Edit is needed only from the browsing state; a head already being edited is just
        // completed and posted.
        if (h.state() == MemTable::State::Browse) h.Edit();
        h.FieldByName(QStringLiteral("EVIDCIS")).setValue(QVariant::fromValue<qint64>(cisla.first()));
        h.Post();
    }
    return cisla;
}

} // namespace stock::objednavkyv
