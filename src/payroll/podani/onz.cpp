/*
 * Fills a memory table with the lines of an ONZ document, read from the employees' cards in M020.
 * Vypocet runs vyber once for the chosen action, or twice for "-", first for starts and then for
 * endings. For each pass vyber composes one select from the entries, then appends a line per
 * employee found, with the employer's part first and the employee's after it. New lines join those
 * the table already holds, and a line the table refuses is counted and passed over. The database
 * is only read.
 */
#include "payroll/podani/onz.h"
#include <QRegularExpression>
#include <functional>
#include <vector>
#include "payroll/podani/zapisovac.h"
#include "payroll/predanipodani.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace onz {

namespace {

// The character is what a line carries in ACT, while the number serves comparisons such as the one
// for FRO in vyber; the two differ for A, which is 10. There is no action 4. The order here is the
// order PolozkyAkci offers, and NajdiAkci hands out pointers into this array.
const Akce kAkce[] = {
    {QLatin1Char('1'), 1, "Nástup"},
    {QLatin1Char('2'), 2, "Skončení"},
    {QLatin1Char('3'), 3, "Změna"},
    {QLatin1Char('5'), 5, "Oprava"},
    {QLatin1Char('6'), 6, "Převod"},
    {QLatin1Char('7'), 7, "Skončení z důvodu přerušení"},
    {QLatin1Char('8'), 8, "Návrat po přerušení"},
    {QLatin1Char('9'), 9, "Vznik příslušnosti k českým předpisům"},
    {QLatin1Char('A'), 10, "Skončení příslušnosti k českým předpisům"},
};

QString t8(const char* s) { return QString::fromUtf8(s); }

// A field the table does not have is passed over silently, so a mistyped name shows only as a
// missing value. An empty text clears the field instead of storing an empty string.
void nastav(MemTable& t, const char* pole, const QString& hodnota)
{
    if (!t.hasField(QLatin1String(pole))) return;
    if (hodnota.isEmpty()) t.FieldByName(QLatin1String(pole)).Clear();
    else t.FieldByName(QLatin1String(pole)).setAsString(hodnota);
}

void nastavDatum(MemTable& t, const char* pole, const QDate& d)
{
    if (!t.hasField(QLatin1String(pole))) return;
    if (d.isValid()) t.FieldByName(QLatin1String(pole)).setAsDate(d);
    else t.FieldByName(QLatin1String(pole)).Clear();
}

// Zero is stored as an amount; unlike the text and date setters, this one never clears the field.
void nastavCastku(MemTable& t, const char* pole, Currency c)
{
    if (t.hasField(QLatin1String(pole))) t.FieldByName(QLatin1String(pole)).setAsCurrency(c);
}

QString text(const db::Query& q, const char* sloupec) { return q.FieldByName(QLatin1String(sloupec)).AsString(); }
QString orez(const db::Query& q, const char* sloupec) { return text(q, sloupec).trimmed(); }
QDate datum(const db::Query& q, const char* sloupec)
{
    const db::Field f = q.FieldByName(QLatin1String(sloupec));
    // A null column becomes an invalid date, which nastavDatum turns back into a cleared field.
    return f.isNull() ? QDate() : f.AsDate();
}
// Empty text and text that is no whole number, such as "7a", both give 0, so callers take 0 as
// "nothing usable here".
int cele(const QString& s)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : 0;
}

void naplnZamestnavatele(MemTable& t, const Zamestnavatel& f)
{
    nastav(t, "DEP", f.dep.trimmed());
    // the variable symbol as the administration gave it: its leading zeros
    // belong to it (the file takes 8 to 10 digits)
    nastav(t, "VARSYM", f.vs.trimmed());
    // A foreign employer goes out with this fixed identifier, whatever stands in its own ico.
    nastav(t, "ID", f.zahranicni ? QStringLiteral("99999999") : f.ico.trimmed());
    nastav(t, "COMPCNT", f.zahranicni ? QStringLiteral("PL") : QStringLiteral("CZ"));
    nastav(t, "CNI", f.cni.trimmed());
    nastav(t, "COMPNAM", f.nazev.trimmed());
    nastav(t, "COMPSTR", f.ulice.trimmed());
    nastav(t, "COMPNUM", f.cislo.trimmed());
    nastav(t, "COMPPNU", f.psc.trimmed());
    nastav(t, "COMPCIT", f.obec.trimmed());
}

// Fills three addresses: group 1 from the plain columns, group 2 from the columns ending in CR,
// and group 3 from the K_ columns or the plain ones again.
void naplnAdresy(MemTable& t, const db::Query& q)
{
    const QString ulice = orez(q, "ULICE"), mesto = orez(q, "MESTO");
    // Places without street names have only the town on the card, so the town stands in the street
    // field too. Groups 2 and 3 do not do this.
    nastav(t, "STR1", ulice.isEmpty() ? mesto : ulice);
    nastav(t, "NUM1", orez(q, "CP"));
    nastav(t, "PNU1", orez(q, "PSC"));
    nastav(t, "CIT1", mesto);
    nastav(t, "POS1", mesto.left(5));
    nastav(t, "CNT1", PrevedKodStatu(text(q, "STAT")));
    nastav(t, "STR2", orez(q, "ULICECR"));
    nastav(t, "NUM2", orez(q, "CPCR"));
    nastav(t, "CIT2", orez(q, "MESTOCR"));
    nastav(t, "PNU2", PlatnePSC(text(q, "PSCCR")));
    nastav(t, "POS2", orez(q, "MESTOCR").left(5));
    // the contact address, or the permanent one when there is none
    const bool kontakt = !text(q, "K_ULICE").left(3).trimmed().isEmpty();
    // The first three characters of K_ULICE decide for the whole contact address: if they are
    // blank, all its columns are read without the prefix, so the two addresses are never mixed.
    const char* const p = kontakt ? "K_" : "";
    // Returns a temporary byte array, so the pointer from constData is good only within the
    // statement that calls it; it must not be kept in a variable.
    const auto sl = [p](const char* c) { return QByteArray(p) + c; };
    nastav(t, "STR3", orez(q, sl("ULICE").constData()));
    nastav(t, "NUM3", orez(q, sl("CP").constData()));
    nastav(t, "PNU3", PlatnePSC(text(q, sl("PSC").constData())));
    nastav(t, "CIT3", orez(q, sl("MESTO").constData()));
    nastav(t, "POS3", orez(q, sl("MESTO").constData()).left(5));
    nastav(t, "CNT3", PrevedKodStatu(text(q, sl("STAT").constData())));
}

// The employee's part of a line; `bezZP` gets the employees of an employment
// (kinds below 700) without a health insurer.
void naplnPracovnika(MemTable& t, const db::Query& q, QChar kod, QStringList& bezZP)
{
    const QString rc = orez(q, "RODCIS");
    nastav(t, "BNO", rc.isEmpty() ? orez(q, "EVIDSOC") : rc);
    nastav(t, "SUR", orez(q, "PRIJMENI"));
    nastav(t, "FIR", orez(q, "JMENO"));
    nastav(t, "TIT", orez(q, "TITUL"));
    nastav(t, "ONA", orez(q, "JMENA"));
    nastavDatum(t, "DATN", datum(q, "DATNAR"));
    nastav(t, "NAM", orez(q, "RODNEJMENO"));
    nastav(t, "CIT", orez(q, "MISTONAR"));
    nastav(t, "MAL", orez(q, "POHLAVI").toUpper());
    nastav(t, "STA", orez(q, "STAV"));
    // the card keeps no citizenship of its own: the state of the permanent address stands for it
    nastav(t, "CNT", PrevedKodStatu(text(q, "STAT")));
    nastav(t, "CHL", orez(q, "DETIZ"));
    naplnAdresy(t, q);
    nastavDatum(t, "JOBFRO", datum(q, "DATNAST"));
    nastavDatum(t, "JOBTO", datum(q, "DATUKON"));
    // Only the first character of DRUHVD counts, and a blank one is written as 1.
    const QString druh = text(q, "DRUHVD").left(1).trimmed();
    nastav(t, "JOBREL", druh.isEmpty() ? QStringLiteral("1") : druh);
    nastav(t, "JOBPER", orez(q, "MISTOVYK"));
    // UVAZEK is taken as hours a day and multiplied by the five days written into JOBDAY: 8 gives
    // 40. The two lines have to change together.
    nastavCastku(t, "JOBTIM", q.FieldByName(QStringLiteral("UVAZEK")).AsCurrency() * 5);
    nastavCastku(t, "JOBDAY", Currency::fromInt(5));
    const Currency vydp = q.FieldByName(QStringLiteral("VYDP")).AsCurrency();
    // An agreed wage of zero is written as 401.
    nastavCastku(t, "JOBEAR", vydp.isZero() ? Currency::fromInt(401) : vydp);
    nastav(t, "JOBSME", orez(q, "ZAMR").toUpper());
    for (const char* c : {"FORINNAM", "FORINSTR", "FORINNUM", "FORINPNU", "FORINCIT", "FORINCNT", "FORINID"})
        nastav(t, c, orez(q, c));
    const QString duchod = orez(q, "DUCHOD");
    // A pension text that is empty, zero or no number clears the field; otherwise its first
    // character is the type.
    nastav(t, "PENSTYP", cele(duchod) != 0 ? duchod.left(1) : QString());
    nastavDatum(t, "PENSTAK", datum(q, "DUCHODOD"));
    nastav(t, "INSHCNR", orez(q, "ZDRAVPOJ"));
    const int cpracov = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
    // An insurer code that is no number counts as missing, and an empty DRPRACPOM reads as 0 and
    // so as an employment. The number is noted before the line is posted, so it is listed even if
    // the line is then refused, and twice when both passes of "-" meet the same employee.
    if (cele(text(q, "ZDRAVPOJ")) == 0 && cele(text(q, "DRPRACPOM")) < 700) bezZP << QString::number(cpracov);
    // Everything below belongs to action 2 alone; lines of other actions leave here without
    // touching those fields.
    if (kod != QLatin1Char('2')) return;
    // the ending: what the labour office needs for the unemployment benefit
    QString rsn;
    if (orez(q, "DUVODVYP") == QLatin1String("22")) rsn = QStringLiteral("1");
    // Comes after the test for reason 22 and overrides it: an employee with that reason and a
    // pension gets 2.
    if (cele(duchod.left(1)) > 0) rsn = QStringLiteral("2");
    nastav(t, "RSN", rsn);
    // With a value in RSN the details for the benefit are not filled in at all.
    if (!rsn.isEmpty()) return;
    nastav(t, "TYPEEMPL", QStringLiteral("1"));
    nastavCastku(t, "AVGMONEAR", q.FieldByName(QStringLiteral("ONZ_PRUMCM")).AsCurrency());
    const QString duvod = orez(q, "DUVUKONONZ");
    nastav(t, "RSNTEREMPL", duvod);
    nastav(t, "BELONG", QStringLiteral("N"));
    nastavDatum(t, "PENSPFROM", datum(q, "DATNAST"));
    // The end of the period is written only together with a reason for the ending.
    if (!duvod.isEmpty()) nastavDatum(t, "PENSPTO", datum(q, "DATUKON"));
}

// One pass of the computation with action `kod`.
void vyber(db::Transaction& tr, const Zadani& z, const Zamestnavatel& firma, const QDate& dnes, QChar kod,
           MemTable& m026, VysledekVypoctu& v)
{
    // Both joins are left joins, so an employee without a matching MC06 or MC09 row still gets a
    // line, with those columns null.
    QString sql = QStringLiteral(
        "select A.*, B.ZaMR, C.DuvUkonONZ"
        "  from M020 A left join MC06 B on B.PPVDR = A.DrPracPom"
        // the ending reason is a text of the card: one that is no number joins nothing
        " left join MC09 C on cast(C.Cislo as varchar(6)) = trim(A.DuvodVyp)");
    bool kde = false;
    // A list of marked employees replaces the date range, so every action, both passes of "-"
    // included, takes the same marked people whatever their dates.
    if (z.oznaceni) {
        QStringList cisla;
        for (int c : z.oznaceniPracovnici) cisla << QString::number(c);
        // An empty list would leave "in ()", which is not valid SQL; -1 keeps the statement whole
        // and is meant to match nobody.
        if (cisla.isEmpty()) cisla << QStringLiteral("-1");
        sql += QStringLiteral(" where (A.CPracov in (") + cisla.join(QLatin1Char(',')) + QStringLiteral("))");
        kde = true;
    } else if (kod == QLatin1Char('1')) {
        sql += QStringLiteral(" where A.DatNast >= :Datum1 and A.DatNast <= :Datum2");
        if (!z.dohody) sql += QStringLiteral("   and A.DrPracPom < '700'");
        kde = true;
    } else if (kod == QLatin1Char('2')) {
        sql += QStringLiteral(" where A.DatUkon >= :Datum1 and A.DatUkon <= :Datum2");
        kde = true;
    }
    if (z.cpracov > 0) sql += kde ? QStringLiteral("   and A.CPracov = :CPracov") : QStringLiteral(" where A.CPracov = :CPracov");
    // Without a list, a date range or an employee the select would take the whole card file, as
    // with action 3 and no employee. This finds nobody instead, and it also supplies the "where"
    // that the "and" parts below need.
    if (!kde && z.cpracov <= 0) sql += QStringLiteral(" where 1 = 0");
    // DrPracPom is compared as text, which gives the order of numbers only while the codes have
    // the same length.
    sql += z.dohody ? QStringLiteral("   and A.DrPracPom >= '700'") : QStringLiteral("   and A.DrPracPom < '799'");
    const HranicePrijmu h = HraniceDohody(z.obdobiPrijmu);
    // An employee with no wage record in the month gives a null here, which passes neither
    // comparison and leaves the employee out. The inner select has to find at most one record for
    // each employee and month.
    if (z.nastupPrijem)
        sql += QStringLiteral("   and (select HrMzda from M030 where CPracov = A.CPracov and Obdobi = :Obdobi) ") +
               (h.vcetne ? QStringLiteral(">=") : QStringLiteral(">")) + QStringLiteral(" :Hranice");
    db::Query q(tr, sql);
    // The dates are parameters only in the ranges for actions 1 and 2, so they are set only when
    // the composed text really contains them.
    if (sql.contains(QLatin1String(":Datum1"))) {
        q.ParamByName(QStringLiteral("Datum1")).setDate(z.datum1);
        q.ParamByName(QStringLiteral("Datum2")).setDate(z.datum2);
    }
    if (z.cpracov > 0) q.ParamByName(QStringLiteral("CPracov")).setInteger(z.cpracov);
    if (z.nastupPrijem) {
        q.ParamByName(QStringLiteral("Obdobi")).setInteger(z.obdobiPrijmu);
        q.ParamByName(QStringLiteral("Hranice")).setCurrency(h.castka);
    }
    // Null for a code outside kAkce; FRO and NAZEVAKCE below are then left empty.
    const Akce* a = NajdiAkci(kod);
    // the lines are numbered on from those the document holds
    const int pred = m026.RecordCount();
    int poradi = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        m026.Append();
        // The counter rises before the line is posted, so a refused line leaves a gap: with 5
        // lines held and the first new one refused, the next gets 7.
        m026.FieldByName(QStringLiteral("RADEK")).setAsInteger(pred + ++poradi);
        m026.FieldByName(QStringLiteral("CPRACOV")).setAsInteger(q.FieldByName(QStringLiteral("CPRACOV")).AsInteger());
        nastav(m026, "ACT", QString(kod));
        nastavDatum(m026, "DAT", dnes);
        // Only actions numbered 3 and above carry the date here; for a start or an ending the
        // field is cleared.
        nastavDatum(m026, "FRO", a && a->cislo >= 3 ? dnes : QDate());
        nastav(m026, "ZPRACOVAT", QStringLiteral("A"));
        naplnZamestnavatele(m026, firma);
        naplnPracovnika(m026, q, kod, v.bezZdravotniPojistovny);
        nastav(m026, "NAZEVAKCE", a ? t8(a->popis) : QString());
        try {
            m026.Post();
            ++v.pridano;
        } catch (...) {
            // The refused line is dropped and the loop goes on, so one bad card does not stop the
            // others; the caller sees only the count.
            m026.Cancel();
            ++v.odmitnuto;
        }
    }
}

} // namespace

// Accepts a small letter as well, so "a" finds A. Returns null for an unknown code and also for
// "-", which is no action of its own.
const Akce* NajdiAkci(QChar kod)
{
    for (const Akce& a : kAkce)
        if (a.kod == kod.toUpper()) return &a;
    return nullptr;
}

// Each item begins with its action's character, the first one with the "-" that Vypocet runs as
// starts and endings together.
QStringList PolozkyAkci()
{
    QStringList r{t8("- ONZ za období")};
    for (const Akce& a : kAkce) r << QString(a.kod) + QLatin1Char(' ') + t8(a.popis);
    return r;
}

// Only an empty code and "ČR" are translated; any other is passed on trimmed and in capitals
// without a check, so " sk " gives SK.
QString PrevedKodStatu(const QString& kod)
{
    const QString k = kod.trimmed().toUpper();
    return k.isEmpty() || k == t8("ČR") ? QStringLiteral("CZ") : k;
}

// Returns the trimmed text and not the number, which keeps leading zeros. "00000" gives an empty
// text, and so does "110 00", since the inner blank makes it no number.
QString PlatnePSC(const QString& psc)
{
    bool ok = false;
    const qint64 n = psc.trimmed().toLongLong(&ok);
    return ok && n != 0 ? psc.trimmed() : QString();
}

// The bands are tried in rising order and the first that fits wins, so a new one belongs before
// the final return. The second value says whether the limit itself counts: in 202406 an income of
// exactly 10000 is not enough, in 202407 exactly 10500 is.
HranicePrijmu HraniceDohody(int obdobi)
{
    if (obdobi <= 202406) return {Currency::fromInt(10000), false};
    if (obdobi <= 202412) return {Currency::fromInt(10500), true};
    if (obdobi <= 202512) return {Currency::fromInt(11500), true};
    return {Currency::fromInt(12000), true};
}

VysledekVypoctu Vypocet(db::Transaction& tr, const Zadani& z, const Zamestnavatel& firma, const QDate& dnes, MemTable& m026)
{
    VysledekVypoctu v;
    // An open table is left as it is, so earlier lines stay and the new ones are numbered on from
    // them.
    if (!m026.isActive()) m026.Open();
    if (z.akce == QLatin1Char('-')) {
        // Someone who both started and ended within the dates gets two lines, one from each pass;
        // the second pass counts the records anew and so continues the numbering of the first.
        vyber(tr, z, firma, dnes, QLatin1Char('1'), m026, v);
        vyber(tr, z, firma, dnes, QLatin1Char('2'), m026, v);
    } else {
        vyber(tr, z, firma, dnes, z.akce.toUpper(), m026, v);
    }
    // Appending leaves the table on its last line; the caller gets it back on the first.
    m026.First();
    return v;
}

} // namespace onz
