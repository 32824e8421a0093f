// The order write proper: for each order its number from the series, the
// head, the change-queue row, the lines with their prices, catalogue numbers,
// card reservations and free reservations taken over, and the history row.
#include <QSet>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "production/tv001.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/fields.h"
#include "stock/doklady/prikaz.h"
#include "stock/objednavky/zapisobjednavky.h"
#include "stock/objednavky/zapisobjednavky_p.h"
#include "stock/sluzby/rezervace.h"

namespace stock::objednavky {

namespace {

using stock::doklady::VkladRadku;

// An absent field and a null both come back as zero. Where the difference matters the caller asks
// prazdne first, as radek does before it writes PCENAP.
Currency castka(const MemTable& t, const char* pole)
{
    const QString jmeno = QLatin1String(pole);
    return t.hasField(jmeno) && !t.FieldByName(jmeno).isNull() ? t.FieldByName(jmeno).AsCurrency() : Currency();
}
// The value goes through its text, so the field's type does not matter. Null, an absent field and
// text that is not a whole number ("12a") all give 0, which callers take as none: they test ID and
// ZAKAZKA with > 0.
int64_t cislo(const MemTable& t, const char* pole)
{
    const QString jmeno = QLatin1String(pole);
    if (!t.hasField(jmeno) || t.FieldByName(jmeno).isNull()) return 0;
    bool ok = false;
    const int64_t n = t.FieldByName(jmeno).AsString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}
QDateTime datumCas(const MemTable& t, const char* pole)
{
    return prazdne(t, pole) ? QDateTime() : t.FieldByName(QLatin1String(pole)).AsDateTime();
}
// An empty field gives an invalid time, not midnight; spoj turns it into 0:00 only when there is a
// valid day to join it to.
QTime cas(const MemTable& t, const char* pole)
{
    return prazdne(t, pole) ? QTime() : t.FieldByName(QLatin1String(pole)).AsTime();
}
// A field the table does not have is passed over silently, so a mistyped name shows up only as a
// value that is not there.
void nastav(MemTable& t, const char* pole, const QVariant& v)
{
    const QString jmeno = QLatin1String(pole);
    if (t.hasField(jmeno)) t.FieldByName(jmeno).setValue(v);
}
// The term of a day and a time of day read from a date-time field.
QDateTime spoj(const QDate& d, const QTime& c) { return d.isValid() ? QDateTime(d, c.isValid() ? c : QTime(0, 0)) : QDateTime(); }

Currency zDph(float sazba) { return Currency::fromDouble(double(sazba)); }

// The columns of a table, but the ones named in `vynechat` (",ID,").
QStringList sloupce(db::Transaction& tr, const QString& tabulka, const QString& vynechat)
{
    // `vynechat` must be in upper case with a comma on both sides of each name. The commas make
    // the match whole: ",ID," leaves out ID but keeps EVIDCIS.
    QString pole, parametry, v;
    VratSeznamPoliTab(tr, tabulka, pole, parametry, v);
    QStringList out;
    for (const QString& s : pole.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!vynechat.contains(QLatin1Char(',') + s.toUpper() + QLatin1Char(','))) out << s.toUpper();
    return out;
}

// One update of every column but the key, bound like an insert.
QString prikazOpravy(const QString& tabulka, const QStringList& pole, const QString& klic)
{
    // For the columns A and B with the key ID this gives "update S042 set A = :A, B = :B where ID
    // = :ID". The key must not be among the columns, or its parameter would stand in both the set
    // list and the condition.
    QStringList s;
    for (const QString& p : pole) s << p + QStringLiteral(" = :") + p;
    return QStringLiteral("update ") + tabulka + QStringLiteral(" set ") + s.join(QStringLiteral(", "))
           + QStringLiteral(" where ") + klic + QStringLiteral(" = :") + klic;
}

// The parameters of a statement from the same-named fields of a row.
void zRadku(db::Query& q, const MemTable& t, const QStringList& pole)
{
    // A column the row has no field for is bound as null, not left alone, so an update built by
    // prikazOpravy clears it unless the caller binds a value afterwards.
    for (const QString& p : pole) {
        if (!q.hasParam(p)) continue;
        const int i = t.fieldIndex(p);
        if (i < 0 || t.field(i).isNull()) q.ParamByName(p).setNull();
        else q.ParamByName(p).setValue(t.field(i).AsVariant());
    }
}
// A parameter the statement lacks is skipped, so the callers can name columns that the table read
// by sloupce may not have.
void nastavParam(db::Query& q, const QString& p, const QVariant& v)
{
    if (!q.hasParam(p)) return;
    if (!v.isValid() || v.isNull()) q.ParamByName(p).setNull();
    else q.ParamByName(p).setValue(v);
}

// The number of a new order, reserved in this transaction. A number an
// order holds already is passed over: a written order is never replaced.
int64_t noveCislo(db::Transaction& tr, int kniha)
{
    db::Query q(tr);
    const int64_t n = DalsiNepouziteCislo(QStringLiteral("OP"), kniha, q, QStringLiteral("S041"), QStringLiteral("EVIDCIS"));
    // Zero or less means the series gave no number. The throw comes before any row of this order
    // is written.
    if (n <= 0)
        throw TOdmitnutiUkonu(QStringLiteral("Číselná řada objednávek OP-%1 nedala číslo !\rObjednávku nelze zapsat !").arg(kniha));
    return n;
}

// Writes one order per call of zapis, and one object may serve several calls in turn. It holds
// references only, so the transaction, the tables, the state and the preparation must outlive it.
class ZapisJedne {
public:
    ZapisJedne(db::Transaction& tr, PametObjednavky& p, const StavObjednavky& s, const PripravaZapisu& z)
        : tr_(tr), p_(p), s_(s), z_(z)
    {
    }
    int64_t zapis(const QString& klic);

private:
    void hlava(int64_t evidCis, const QString& klic);
    void radky(int64_t evidCis);
    void radek(int64_t evidCis, int cisloRadku, QSet<int64_t>& ponechane);
    void katalog();
    void volnaRezervace(int64_t evidCis);
    void nedostatek(int64_t evidCis, Currency mnozObj, int sklad);

    db::Transaction& tr_;
    PametObjednavky& p_;
    const StavObjednavky& s_;
    const PripravaZapisu& z_;
    // Filled by radky for each order before the first radek, which builds its update from it.
    QStringList sloupceRadku_;
};

// The head goes first, because a correction whose head is gone must stop before its lines are
// touched. Everything runs in the caller's transaction, so the queue row and the history row stand
// or fall with the order.
int64_t ZapisJedne::zapis(const QString& klic)
{
    MemTable& r = p_.S242;
    // The filter decides which lines belong to this order: radky and hlava both walk the table
    // through it. It holds its own copy of the key and stays set on return; ZapisObjednavky clears
    // it after the last order.
    if (klic.isEmpty()) r.clearFilter();
    else r.setFilter([klic](const MemTable& t) { return t.FieldByName(QStringLiteral("RKLIC")).AsString() == klic; });
    // A correction keeps its number. A new order draws one on each call, so an entry split by
    // three keys takes three numbers. A head without KNIHA asks for book 0.
    const int64_t evidCis = s_.oprava ? s_.evidCis : noveCislo(tr_, int(cislo(p_.S241, "KNIHA")));
    hlava(evidCis, klic);
    if (Volby.ObjFrontaZmen) {
        db::Query q(tr_, QStringLiteral("insert into HP21 (Tabulka,TypZM,IDkod1)\n  values (:Tabulka,:TypZM,:IDkod1)"));
        q.ParamByName(QStringLiteral("Tabulka")).setString(QStringLiteral("S041"));
        q.ParamByName(QStringLiteral("TypZM")).setString(s_.oprava ? QStringLiteral("U") : QStringLiteral("I"));
        q.ParamByName(QStringLiteral("IDkod1")).setString(QString::number(evidCis));
        q.ExecQuery();
    }
    radky(evidCis);
    db::Query q(tr_, QStringLiteral("insert into S072 (EvidCis,TEXT,CU)\n  values (:EvidCis,:TEXT,:CU)"));
    q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    q.ParamByName(QStringLiteral("TEXT")).setString(s_.oprava ? textOpravaObjednavky : textZapisObjednavky);
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    q.ExecQuery();
    return evidCis;
}

void ZapisJedne::hlava(int64_t evidCis, const QString& klic)
{
    const MemTable& h = p_.S241;
    // EVIDCIS is left out here because both statements name it themselves, and it is bound on its
    // own below.
    const QStringList pole = sloupce(tr_, QStringLiteral("S041"), QStringLiteral(",EVIDCIS,"));
    db::Query q(tr_);
    if (s_.oprava) {
        // The head is rewritten in place: its lines keep pointing at it.
        q.setSql(prikazOpravy(QStringLiteral("S041"), pole, QStringLiteral("EVIDCIS")));
    } else {
        // Rows still standing under the new number are removed before the insert, lines before the
        // head. A line left there would otherwise turn up as part of the new order.
        db::Query d(tr_, QStringLiteral("DELETE FROM S042 WHERE EVIDCIS = :EVIDCIS"));
        d.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
        d.ExecQuery();
        d.setSql(QStringLiteral("DELETE FROM S041 WHERE EVIDCIS = :EVIDCIS"));
        d.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
        d.ExecQuery();
        q.setSql(QStringLiteral("insert into S041 (EVIDCIS,") + pole.join(QLatin1Char(',')) + QStringLiteral(")\n  values (:EVIDCIS,:")
                 + pole.join(QStringLiteral(",:")) + QLatin1Char(')'));
    }
    // The whole edit row is bound first and single values are replaced after it. Moved below them,
    // this call would put the row's own values back.
    zRadku(q, h, pole);
    q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
    // The order goes under kodProd only when one is given and PPKodProd is 1: kodProd 7 gives CU
    // 7, kodProd 0 gives TH002.CU. CUZPR takes TH002.CU in either case.
    const int cu = s_.kodProd > 0 && TS001.PPKodProd == 1 ? s_.kodProd : TH002.CU;
    nastavParam(q, QStringLiteral("CU"), cu);
    for (const char* p : {"ZMENAPOL", "BP", "TISKEXP"}) nastavParam(q, QLatin1String(p), QStringLiteral("N"));
    nastavParam(q, QStringLiteral("UZEL"), int(TH002.Uzel));
    nastavParam(q, QStringLiteral("CUZPR"), int(TH002.CU));
    // Only a new order gets 0 for a missing KODOZ; a correction writes the empty value as it
    // stands.
    if (!s_.oprava && prazdne(h, "KODOZ")) nastavParam(q, QStringLiteral("KODOZ"), 0);
    // With VP_AktVyd1 at 1 the reservation term follows the delivery term, whatever DATREZER the
    // edit row holds. A TERMIN without a time counts from midnight.
    if (TV001.VP_AktVyd1 == 1) {
        const QDateTime rez = spoj(prazdne(h, "TERMIN") ? QDate() : h.FieldByName(QStringLiteral("TERMIN")).AsDate(),
                                   cas(h, "TERMINCAS"));
        nastavParam(q, QStringLiteral("DATREZER"), rez);
    }
    // Must follow the binding above: in an order split by key, DATREZ of its first line wins over
    // the head's term. JMENO takes the three characters of the key from position 14, counted from
    // 0, in place of the list PripravZapis put in the head; a key of 14 characters or fewer gives
    // an empty name.
    if (!klic.isEmpty()) {
        nastavParam(q, QStringLiteral("JMENO"), klic.mid(14, 3));
        p_.S242.First();
        if (!p_.S242.Eof()) nastavParam(q, QStringLiteral("DATREZER"), datumCas(p_.S242, "DATREZ"));
    }
    // An order written without a key is marked "W", a split one by the first character of its key,
    // so this depends on the key's layout as JMENO does.
    nastavParam(q, QStringLiteral("WMSZNAK"), klic.isEmpty() ? QStringLiteral("W") : klic.left(1));
    nastavParam(q, QStringLiteral("WMSZPRAC"), 0);
    nastavParam(q, QStringLiteral("WMSDATZAPIS"), QVariant());
    q.ExecQuery();
    // An update that meets no row means that the corrected order no longer exists. Without this
    // check its lines would be written under a number with no head.
    if (q.RowsAffected() == 0)
        throw TOdmitnutiUkonu(QStringLiteral("Objednávka ") + QString::number(evidCis) + QStringLiteral(" nebyla nalezena !"));
}

void ZapisJedne::radky(int64_t evidCis)
{
    sloupceRadku_ = sloupce(tr_, QStringLiteral("S042"), QStringLiteral(",ID,"));
    // Lines of a corrected order are changed in place: stock documents point
    // at their ID. The lines it had before are known first, so that those the
    // correction removed can go afterwards.
    QList<int64_t> puvodni;
    if (s_.oprava) {
        db::Query q(tr_, QStringLiteral("select ID from S042 where EVIDCIS = :EVIDCIS"));
        q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
        for (q.ExecQuery(); !q.Eof(); q.Next()) puvodni << q.field(0).AsInt64();
    }
    QSet<int64_t> ponechane;
    MemTable& r = p_.S242;
    // Blank lines are passed over before the count, so item, blank, item are numbered 1 and 2. A
    // blank line that still carries an ID is not marked as kept either, and its old row is deleted
    // below.
    int n = 0;
    for (r.First(); !r.Eof(); r.Next()) {
        if (PrazdnyRadekObjednavky(r)) continue;
        radek(evidCis, ++n, ponechane);
    }
    db::Query d(tr_, QStringLiteral("delete from S042 where ID = :ID"));
    for (int64_t id : puvodni) {
        if (ponechane.contains(id)) continue;
        d.ParamByName(QStringLiteral("ID")).setInt64(id);
        d.ExecQuery();
    }
}

// Writes the current row of S242, then does what hangs on it: catalogue number, reservations and
// the shortage list. It must not move the table's cursor, which radky is walking.
void ZapisJedne::radek(int64_t evidCis, int cisloRadku, QSet<int64_t>& ponechane)
{
    const MemTable& h = p_.S241;
    MemTable& r = p_.S242;
    const Currency mnoz = castka(r, "MNOZ");
    // Only a text that is no number falls back to store 1; "0" is a number and stays 0.
    // PripravZapis uses the same fallback for the key's prefix.
    bool ok = false;
    int sklad = text(r, "SKLAD").toInt(&ok);
    if (!ok) sklad = 1;
    // Type "910" takes the rate entered on the line; for other types the band picks one of the
    // three rates in TH002. The band and the rate are both written below, as TYPD and SAZBADPH.
    const QString typDph = s_.S003.TypDPH.str().trimmed();
    const int pasmo = PasmoDphObjednavky(typDph, text(r, "TYPD"));
    const Currency sazba = typDph == u"910"
                               ? castka(r, "SAZBADPH")
                               : SazbaPasmaObjednavky(pasmo, zDph(TH002.DPH1), zDph(TH002.DPH2), zDph(TH002.DPH3));
    // Both prices are worked out before any statement for the line runs. The throw on an empty
    // result is what allows c-> further down.
    const std::optional<CenyObjednavky> c =
        CenyRadkuObjednavky(TS001.ObjPPCena == 1, castka(r, "PCENA"), castka(r, "PCENAD"), sazba);
    // A price or rate the rule refuses writes nothing of the order: the user corrects the line.
    if (!c)
        throw TOdmitnutiUkonu(QStringLiteral("Položka %1 (%2): cenu s DPH a bez DPH nelze spočítat (sazba DPH %3 %) !\r"
                                             "Objednávku nelze zapsat !")
                                  .arg(cisloRadku)
                                  .arg(text(r, "CISLO"), sazba.toString(2)),
                              false);

    // A kept line of a correction is updated by its ID; any other is inserted.
    const int64_t id = s_.oprava ? cislo(r, "ID") : 0;
    // An ID counts only if that row belongs to this very order. One whose row is gone, or lies
    // under another order, leads to an insert, so a foreign line is not overwritten.
    bool oprava = false;
    if (id > 0) {
        db::Query k(tr_, QStringLiteral("select count(*) from S042 where ID = :ID and EVIDCIS = :EVIDCIS"));
        k.ParamByName(QStringLiteral("ID")).setInt64(id);
        k.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
        k.ExecQuery();
        oprava = k.field(0).AsInt64() > 0;
    }
    VkladRadku vklad(tr_, QStringLiteral("S042"));
    db::Query uprava(tr_);
    if (oprava) uprava.setSql(prikazOpravy(QStringLiteral("S042"), sloupceRadku_, QStringLiteral("ID")));
    // Sends a value to whichever of the two statements will run, so the rules for the columns
    // below are written once for both.
    const auto dej = [&](const QString& pole, const QVariant& v) {
        if (oprava) nastavParam(uprava, pole, v);
        else vklad.nastav(pole, v);
    };
    // As in hlava, the row's values go in first and the dej calls replace some of them. Marking
    // the ID as kept is what saves the line from the deletion at the end of radky.
    if (oprava) {
        zRadku(uprava, r, sloupceRadku_);
        uprava.ParamByName(QStringLiteral("ID")).setInt64(id);
        ponechane.insert(id);
    } else {
        vklad.zRadku(r);
        // The ID copied from the row is taken out again, since an insert may follow from a row
        // that still carries the ID of a line that no longer exists.
        vklad.nastav(QStringLiteral("ID"), QVariant());
    }
    dej(QStringLiteral("EVIDCIS"), QVariant::fromValue<qint64>(evidCis));
    dej(QStringLiteral("RADEK"), cisloRadku);
    dej(QStringLiteral("SKLAD"), sklad);
    // MNOZ and PORIZNAK are the entry's names for the ordered and delivered quantity;
    // NactiObjednavku maps them back. The reserved quantity is all or nothing: 10 pieces give 10
    // when the head's edit row has DATREZER, else 0. The value hlava bound to the database does
    // not count here.
    dej(QStringLiteral("MNOZOBJ"), QVariant::fromValue(mnoz));
    dej(QStringLiteral("MNOZREZ"), QVariant::fromValue(prazdne(h, "DATREZER") ? Currency() : mnoz));
    dej(QStringLiteral("MNOZDOD"), QVariant::fromValue(castka(r, "PORIZNAK")));
    dej(QStringLiteral("CU"), int(TH002.CU));
    dej(QStringLiteral("TYPD"), QString::number(pasmo));
    dej(QStringLiteral("SAZBADPH"), QVariant::fromValue(sazba));
    dej(QStringLiteral("PCENA"), QVariant::fromValue(c->pcena));
    dej(QStringLiteral("PCENAD"), QVariant::fromValue(c->pcenad));
    // An empty price is stored as null, not as the zero castka would give.
    dej(QStringLiteral("PCENAP"), prazdne(r, "MPCENA") ? QVariant() : QVariant::fromValue(castka(r, "MPCENA")));
    dej(QStringLiteral("PCENAPD"), prazdne(r, "MPCENAD") ? QVariant() : QVariant::fromValue(castka(r, "MPCENAD")));
    dej(QStringLiteral("ZNAK"), text(r, "ZMENA").left(1));
    // VYKON may hold four characters, but only the first two are stored; a load brings back just
    // those.
    dej(QStringLiteral("SARZE"), text(r, "VYKON").left(2));
    if (z_.vnitro) {
        // A line without a day of its own takes the head's. DATREZ is bound only when the line has
        // its own time: 5 March and 14:30 give 5 March 14:30. Otherwise the value PripravZapis put
        // in the row stands, made with the head's time.
        QDate terminB = prazdne(r, "TERMINB") ? QDate() : r.FieldByName(QStringLiteral("TERMINB")).AsDate();
        if (!terminB.isValid() && !prazdne(h, "TERMIN")) terminB = h.FieldByName(QStringLiteral("TERMIN")).AsDate();
        dej(QStringLiteral("TERMINB"), terminB.isValid() ? QVariant(terminB) : QVariant());
        if (!prazdne(r, "TERMINCAS")) dej(QStringLiteral("DATREZ"), spoj(terminB, cas(r, "TERMINCAS")));
    }
    if (oprava) uprava.ExecQuery();
    else vklad.proved();

    const QString cisloPol = text(r, "CISLO");
    // An empty POZNAMKA3 does not reach katalog, so writing an order cannot wipe a catalogue
    // number stored earlier.
    if (TS001.ObjPOdbCis == 1 && !text(r, "POZNAMKA3").isEmpty() && !cisloPol.isEmpty()) katalog();
    if (TS001.ObjPAltPolR == 2 && !cisloPol.isEmpty()) RezervaceAltPol(1, sklad, cisloPol, mnoz, tr_);
    if (cislo(h, "ZAKAZKA") > 0 && !cisloPol.isEmpty()) volnaRezervace(evidCis);
    // The quantity written stands for a new line's ordered quantity, which it
    // does not carry yet.
    if (z_.vnitro && !cisloPol.isEmpty()) nedostatek(evidCis, mnoz, sklad);
}

void ZapisJedne::katalog()
{
    const MemTable& r = p_.S242;
    const QString cisloPol = text(r, "CISLO");
    const int cisDod = s_.S003.CisDod;
    db::Query q(tr_, QStringLiteral("select count(*) as Pocet\n  from S013\n where (Cislo = :CISLO) and (CisDod = :CISDOD)"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cisloPol);
    q.ParamByName(QStringLiteral("CISDOD")).setInteger(cisDod);
    q.ExecQuery();
    // The count chooses between update and insert, so a pair of item and supplier gets no second
    // row from here. When two lines of an order name the same item, the later line's number stays.
    const bool je = q.field(0).AsInt64() > 0;
    q.Close();
    q.setSql(je ? QStringLiteral("UPDATE S013 SET\n  KATALOG = :KATALOG\n WHERE (CISLO = :CISLO) AND (CISDOD = :CISDOD)")
                : QStringLiteral("INSERT INTO S013 (CISLO,CISDOD,KATALOG)\n  VALUES (:CISLO,:CISDOD,:KATALOG)"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cisloPol);
    q.ParamByName(QStringLiteral("CISDOD")).setInteger(cisDod);
    q.ParamByName(QStringLiteral("KATALOG")).setString(text(r, "POZNAMKA3").left(20));
    q.ExecQuery();
}

// Looks under the fixed order number 9999999999 for a line of the same item and job with something
// undelivered. One such row is closed per written line. Once closed it no longer meets MnozObj >
// MnozDod, so a second line of the same item finds the next one.
void ZapisJedne::volnaRezervace(int64_t evidCis)
{
    const MemTable& r = p_.S242;
    db::Query q(tr_, QStringLiteral("select *\n  from S042\n where EvidCis = 9999999999\n   and Cislo = :Cislo\n"
                                    "   and Zakazka = :Zakazka\n   and MnozObj > MnozDod"));
    q.ParamByName(QStringLiteral("Cislo")).setString(text(r, "CISLO"));
    q.ParamByName(QStringLiteral("Zakazka")).setInt64(cislo(p_.S241, "ZAKAZKA"));
    q.ExecQuery();
    if (q.Eof()) return;
    const int64_t id = q.FieldByName(QStringLiteral("ID")).AsInt64();
    const QString stara = q.FieldByName(QStringLiteral("POZNAMKA3")).AsString();
    q.Close();
    // The cut falls on the end of the text. The added part takes 32 characters plus the digits of
    // the number, so with a 10-digit number an old note of up to 8 characters leaves it whole.
    const QString pozn = (stara + QStringLiteral(", ") + TedObjednavky().date().toString(QStringLiteral("dd.MM.yyyy"))
                          + QStringLiteral(" převedeno do obj.č.") + QString::number(evidCis))
                             .left(50);
    // The row is closed in full, whatever quantity the new line has: 10 ordered with 4 delivered
    // becomes 10 delivered.
    db::Query u(tr_, QStringLiteral("update S042 set\n  MnozDod = MnozObj,\n  DatZarDoV = current_date,\n"
                                    "  Poznamka3 = :Poznamka3\n where ID = :ID"));
    u.ParamByName(QStringLiteral("Poznamka3")).setString(pozn);
    u.ParamByName(QStringLiteral("ID")).setInt64(id);
    u.ExecQuery();
}

void ZapisJedne::nedostatek(int64_t evidCis, Currency mnozObj, int sklad)
{
    const MemTable& r = p_.S242;
    db::Query q(tr_, QStringLiteral("select Zust, ZustSkut, MnozRez as CelkObj\n  from S011\n where Cislo = :Cislo\n"
                                    "   and Sklad = :Sklad"));
    q.ParamByName(QStringLiteral("Cislo")).setString(text(r, "CISLO"));
    q.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
    q.ExecQuery();
    // No stock row for the item in this store counts as zero stock, so any positive quantity is
    // listed as short.
    const Currency zustSkut = q.Eof() ? Currency() : q.FieldByName(QStringLiteral("ZUSTSKUT")).AsCurrency();
    const Currency celkObj = q.Eof() ? Currency() : q.FieldByName(QStringLiteral("CELKOBJ")).AsCurrency();
    q.Close();
    // Only a real shortage is listed: 5 in stock for 5 ordered returns here, 4 for 5 goes on. The
    // comparison takes the whole ordered quantity, not what remains to deliver.
    if (!(zustSkut < mnozObj)) return;
    MemTable& d = p_.DatP1;
    d.Append();
    // Fields of the same name come over first and the values below replace some of them, so the
    // order of the two steps matters. Rows are only added, so the shortages of all orders of one
    // write gather in one list.
    for (int i = 0; i < d.fieldCount(); ++i) {
        const QString jmeno = d.fieldDef(i).name;
        if (r.hasField(jmeno) && !r.FieldByName(jmeno).isNull()) d.field(i).setValue(r.FieldByName(jmeno).AsVariant());
    }
    // The list shows the order written and what of the line remains to deliver.
    nastav(d, "EVIDCIS", QVariant::fromValue<qint64>(evidCis));
    nastav(d, "MNOZOBJ", QVariant::fromValue(mnozObj));
    nastav(d, "MNOZDOD", QVariant::fromValue(castka(r, "PORIZNAK")));
    // For 10 ordered and 3 already delivered the list shows 7.
    nastav(d, "MNOZPOZ", QVariant::fromValue(mnozObj - castka(r, "PORIZNAK")));
    nastav(d, "SKLAD", sklad);
    nastav(d, "ZUSTSKUT", QVariant::fromValue(zustSkut));
    nastav(d, "CELKOBJ", QVariant::fromValue(celkObj));
    d.Post();
}

} // namespace

// Runs before ZapisObjednavky and changes the edit tables: the lines get TERMINB, DATREZ and
// RKLIC, the head gets JMENO. It reads in a transaction of its own. Unless ObjPVnitro is 9 it
// changes nothing and returns no keys, which means one undivided order.
PripravaZapisu PripravZapis(PametObjednavky& p, const StavObjednavky& s)
{
    PripravaZapisu z;
    z.vnitro = TS001.ObjPVnitro == 9;
    if (!z.vnitro) return z;
    MemTable& h = p.S241;
    MemTable& r = p.S242;
    const QDate termin = prazdne(h, "TERMIN") ? QDate() : h.FieldByName(QStringLiteral("TERMIN")).AsDate();
    const QTime casHlavy = cas(h, "TERMINCAS");
    // An order is divided by key only while ZNAK1 of the head is empty.
    const bool delit = text(h, "ZNAK1").isEmpty();
    QStringList tridy, klice;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select Info7,Info8\n  from S010\n where Cislo = :Cislo"));
    // A filter left on the table would hide lines, and those would get no key.
    r.clearFilter();
    for (r.First(); !r.Eof(); r.Next()) {
        if (PrazdnyRadekObjednavky(r)) continue;
        q.ParamByName(QStringLiteral("Cislo")).setString(text(r, "CISLO"));
        q.ExecQuery();
        const QString info7 = q.Eof() ? QString() : q.FieldByName(QStringLiteral("INFO7")).AsString();
        const QString info8 = q.Eof() ? QString() : q.FieldByName(QStringLiteral("INFO8")).AsString().trimmed();
        q.Close();
        bool ok = false;
        const int sklad = text(r, "SKLAD").toInt(&ok);
        const QString prefix = PrefixWms(info7, ok ? sklad : 1);
        QDate terminB = prazdne(r, "TERMINB") ? QDate() : r.FieldByName(QStringLiteral("TERMINB")).AsDate();
        if (!terminB.isValid()) terminB = termin;
        // Day and time fall back to the head separately: a line with its own day but no time gets
        // its day with the head's time.
        const QTime c = prazdne(r, "TERMINCAS") ? casHlavy : cas(r, "TERMINCAS");
        const QDateTime datRez = spoj(terminB, c);
        const QString klic = KlicWms(prefix, datRez, info8);
        try {
            r.Edit();
            nastav(r, "TERMINB", terminB.isValid() ? QVariant(terminB) : QVariant());
            nastav(r, "DATREZ", datRez.isValid() ? QVariant(datRez) : QVariant());
            nastav(r, "RKLIC", klic);
            r.Post();
        } catch (const std::exception&) {
            // A line its own rules refuse to post keeps what it had.
            r.Cancel();
        }
        // Each INFO8 is taken once, in the order of the lines, so "A", "B", "A" give "A,B" in
        // JMENO, cut to 30 characters.
        if (!info8.isEmpty() && !tridy.contains(info8)) tridy << info8;
        if (delit && !klice.contains(klic)) klice << klic;
    }
    if (h.state() != MemTable::State::Edit) h.Edit();
    nastav(h, "JMENO", tridy.join(QLatin1Char(',')).left(30));
    h.Post();
    // A correction gets no keys. It must be written with all its lines in view, because radky
    // deletes the old lines it does not meet.
    if (!s.oprava) z.klice = klice;
    return z;
}

// Without keys one order takes all lines; with keys there is one order for each, in the order the
// keys were first met. Numbers are added to `cisla` without emptying it. A throw ends the whole
// run, and since all orders share `tr`, the caller decides what becomes of those already written.
void ZapisObjednavky(db::Transaction& tr, PametObjednavky& p, const StavObjednavky& s, const PripravaZapisu& z,
                     QList<int64_t>& cisla)
{
    ZapisJedne zapis(tr, p, s, z);
    if (z.klice.isEmpty()) {
        cisla << zapis.zapis(QString());
    } else {
        for (const QString& klic : z.klice) cisla << zapis.zapis(klic);
    }
    p.S242.clearFilter();
}

} // namespace stock::objednavky
