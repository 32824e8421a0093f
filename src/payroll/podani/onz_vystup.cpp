// The ONZ file: the notices of a document as the ONZ 2022 schema takes them.
// An optional attribute or element without a value is left out (the schema
// refuses it empty); a notice that lacks what the schema requires is named
// in the file's faults instead of being written wrong.
#include <QRegularExpression>
#include <utility>
#include <vector>
#include "payroll/podani/onz.h"
#include "payroll/podani/zapisovac.h"
#include "payroll/predanipodani.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace onz {

namespace {

using Atributy = std::vector<std::pair<const char*, QString>>;

// A missing column, a null and a blank text all come back as an empty string, so callers test only
// isEmpty(), and `prvek` then leaves the attribute out. Tables without some of the columns can
// therefore be passed in.
QString hodnota(const MemTable& t, const char* pole)
{
    if (!t.hasField(QLatin1String(pole))) return {};
    const MemField f = t.FieldByName(QLatin1String(pole));
    return f.isNull() ? QString() : f.AsString().trimmed();
}

// Gives the date as yyyy-MM-dd, for example 2024-07-01. A missing column, a null and an invalid
// date all give an empty string, which is how `chybyRadku` recognises a missing date.
QString datumXml(const MemTable& t, const char* pole)
{
    if (!t.hasField(QLatin1String(pole))) return {};
    const MemField f = t.FieldByName(QLatin1String(pole));
    return f.isNull() ? QString() : f.AsDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// Both bounds are inclusive and only the digits 0 to 9 count. With 9 and 10, a birth number
// written with a slash is refused, because the slash is no digit.
bool cislice(const QString& s, int od, int po)
{
    static const QRegularExpression jenCislice(QStringLiteral("^[0-9]+$"));
    return s.size() >= od && s.size() <= po && jenCislice.match(s).hasMatch();
}

// Text that is no number, or is too big for an int, becomes 0. The range checks built on this
// start at 1 or 100, so 0 falls outside them and such text needs no test of its own.
int cislo(const QString& s)
{
    bool ok = false;
    const int n = s.toInt(&ok);
    return ok ? n : 0;
}

// Collects the file line by line. Nesting is not tracked: an element written with `prazdny` false
// stays open until the caller calls `konec` with the same name and indentation.
class Zapis {
public:
    QStringList radky;
    void prvek(int odsazeni, const char* nazev, const Atributy& a, bool prazdny)
    {
        QString r = QString(odsazeni, QLatin1Char(' ')) + QLatin1Char('<') + QLatin1String(nazev);
        // Attributes keep the order in which the caller lists them. Values are escaped here, so
        // callers pass them raw; escaping them earlier would do it twice.
        for (const auto& [n, v] : a)
            if (!v.isEmpty()) r += QLatin1Char(' ') + QLatin1String(n) + QStringLiteral("=\"") + podani::Unik(v) + QLatin1Char('"');
        r += prazdny ? QStringLiteral(" />") : QStringLiteral(">");
        radky << r;
    }
    void konec(int odsazeni, const char* nazev)
    {
        radky << QString(odsazeni, QLatin1Char(' ')) + QStringLiteral("</") + QLatin1String(nazev) + QLatin1Char('>');
    }
};

// What the schema requires of a notice and the notice lacks.
QStringList chybyRadku(const MemTable& t)
{
    // Gathers every fault of the line instead of stopping at the first, so one run shows the user
    // all there is to correct in a notice.
    QStringList c;
    // An address counts as given only when its municipality is filled, the same test by which the
    // writer `adresa` decides to write the element. Without a municipality the other address
    // fields are not checked. A null `s` skips the state, as for the stay in the Czech Republic,
    // which is written without one.
    const auto adresa = [&](const char* s, const char* n, const char* p, const char* o, const char* kde) {
        if (hodnota(t, o).isEmpty()) return;
        if (hodnota(t, n).isEmpty()) c << QString::fromUtf8(kde) + QStringLiteral(": číslo domu");
        if (hodnota(t, p).isEmpty()) c << QString::fromUtf8(kde) + QStringLiteral(": PSČ");
        if (s && hodnota(t, s).size() != 2) c << QString::fromUtf8(kde) + QStringLiteral(": stát");
    };
    if (cislo(hodnota(t, "DEP")) < 100 || cislo(hodnota(t, "DEP")) > 999) c << QStringLiteral("kód OSSZ");
    const QString bno = hodnota(t, "BNO");
    // The birth number may be missing, but one that is given needs 9 or 10 digits. The date of
    // birth below is required either way.
    if (!bno.isEmpty() && !cislice(bno, 9, 10)) c << QStringLiteral("rodné číslo ") + bno;
    if (hodnota(t, "SUR").isEmpty()) c << QStringLiteral("příjmení");
    if (hodnota(t, "FIR").isEmpty()) c << QStringLiteral("jméno");
    if (datumXml(t, "DATN").isEmpty()) c << QStringLiteral("datum narození");
    if (!cislice(hodnota(t, "VARSYM"), 8, 10)) c << QStringLiteral("variabilní symbol zaměstnavatele");
    if (hodnota(t, "COMPNAM").isEmpty()) c << QStringLiteral("název zaměstnavatele");
    if (datumXml(t, "JOBFRO").isEmpty()) c << QStringLiteral("datum nástupu");
    if (datumXml(t, "DAT").isEmpty()) c << QStringLiteral("datum vyplnění");
    // An empty ACT is passed on as a null QChar because at(0) must not be called on an empty
    // string.
    if (!NajdiAkci(hodnota(t, "ACT").isEmpty() ? QChar() : hodnota(t, "ACT").at(0))) c << QStringLiteral("typ akce");
    adresa("CNT1", "NUM1", "PNU1", "CIT1", "adresa trvalého pobytu");
    adresa("CNT3", "NUM3", "PNU3", "CIT3", "kontaktní adresa");
    adresa(nullptr, "NUM2", "PNU2", "CIT2", "adresa pobytu v ČR");
    // The address of the stay in the Czech Republic takes exactly five digits, so "120 00" with
    // its space is refused here. For the other two addresses the check asks only that a post code
    // is filled.
    if (!hodnota(t, "CIT2").isEmpty() && !cislice(hodnota(t, "PNU2"), 5, 5)) c << QStringLiteral("PSČ pobytu v ČR");
    return c;
}

// These helpers return an empty string for a value that does not fit, which makes `prvek` omit the
// attribute. They add no fault; what must be reported belongs in `chybyRadku`.
QString posta(const QString& p) { return p.size() >= 2 && p.size() <= 5 ? p : QString(); }
// The text itself is returned, not the parsed number, so leading zeros survive: "01001" stays
// "01001", while "00000" gives nothing.
QString psc(const QString& p) { return cislo(QString(p).remove(QLatin1Char(' '))) != 0 && !p.contains(QLatin1Char(' ')) ? p : QString(); }
QString aN(const QString& v) { return v == QLatin1String("A") || v == QLatin1String("N") ? v : QString(); }
// The number is written anew, so "007" becomes "7"; 0, 1000 and text give an empty string.
QString cislo3(const QString& v) { return cislo(v) >= 1 && cislo(v) <= 999 ? QString::number(cislo(v)) : QString(); }

// `k` is the digit that ends the column names of one address: with "1" the fields read are STR1,
// NUM1, PNU1, CIT1, CNT1 and POS1. `stat` is false for address 2, matching the null state column
// in `chybyRadku`.
void adresa(Zapis& z, const MemTable& t, const char* prvek, const char* k, bool stat)
{
    const auto p = [&](const char* c) { return hodnota(t, (QByteArray(c) + k).constData()); };
    if (p("CIT").isEmpty()) return;
    Atributy a{{"str", p("STR")}, {"num", p("NUM")}, {"pnu", psc(p("PNU"))}, {"cit", p("CIT")}};
    if (stat) a.push_back({"cnt", p("CNT")});
    a.push_back({"pos", posta(p("POS"))});
    z.prvek(6, prvek, a, true);
}

void nezamestnanost(Zapis& z, const MemTable& t)
{
    // The average is rounded to whole crowns before it is compared with zero, so an amount that
    // rounds to 0 is left out rather than written as "0". A table without the column ends the same
    // way.
    const Currency prumer = t.hasField(QStringLiteral("AVGMONEAR")) ? t.FieldByName(QStringLiteral("AVGMONEAR")).AsCurrency() : Currency();
    const Currency cely = prumer.rounded(rounding::Crowns);
    z.prvek(6, "unemplcomp",
            {{"rsn", cislo3(hodnota(t, "RSN"))},
             {"typeempl", cislo3(hodnota(t, "TYPEEMPL"))},
             {"avgmonear", cely > Currency() ? cely.toString(0) : QString()},
             {"belong", aN(hodnota(t, "BELONG"))},
             {"fullpay", aN(hodnota(t, "FULLPAY"))},
             {"rsnterempl", cislo3(hodnota(t, "RSNTEREMPL"))},
             {"mltincomeZPA", cislo3(hodnota(t, "MLTINCOMEZPA"))},
             {"mltincomeZPB", cislo3(hodnota(t, "MLTINCOMEZPB"))},
             {"rsnterrel", cislo3(hodnota(t, "RSNTERREL"))},
             {"mltincomeA", cislo3(hodnota(t, "MLTINCOMEA"))},
             {"mltincomeB", cislo3(hodnota(t, "MLTINCOMEB"))}},
            false);
    // The pension period depends on its start alone; without an end date only `fro` is written.
    // Because this child may follow, the parent is opened as a non-empty element and closed
    // explicitly even when there is no child.
    if (!datumXml(t, "PENSPFROM").isEmpty())
        z.prvek(8, "pensionperiod", {{"fro", datumXml(t, "PENSPFROM")}, {"to", datumXml(t, "PENSPTO")}}, true);
    z.konec(6, "unemplcomp");
}

// Writes one notice from the current row and does not judge it: a row with faults is written too,
// and `chybyRadku` has to be asked separately.
void oznameni(Zapis& z, const MemTable& t)
{
    const QString act = hodnota(t, "ACT");
    const Akce* a = NajdiAkci(act.isEmpty() ? QChar() : act.at(0));
    // The file carries the action's number from the table, not the stored code. A code that is not
    // in the table is written as stored, and a DEP that is no number as 0; `chybyRadku` reports
    // both.
    z.prvek(2, "employee",
            {{"sqnr", hodnota(t, "RADEK")}, {"dep", QString::number(cislo(hodnota(t, "DEP")))},
             {"act", a ? QString::number(a->cislo) : act}, {"dat", datumXml(t, "DAT")}, {"fro", datumXml(t, "FRO")}},
            false);
    z.prvek(4, "client", {{"bno", hodnota(t, "BNO")}}, false);
    z.prvek(6, "name", {{"sur", hodnota(t, "SUR")}, {"ona", hodnota(t, "ONA")}, {"fir", hodnota(t, "FIR")}, {"tit", hodnota(t, "TIT")}}, true);
    // the birth surname is the surname when the record has no other
    const QString rodne = hodnota(t, "NAM").isEmpty() ? hodnota(t, "SUR") : hodnota(t, "NAM");
    z.prvek(6, "birth", {{"dat", datumXml(t, "DATN")}, {"nam", rodne}, {"cit", hodnota(t, "CIT")}}, true);
    const QString mal = hodnota(t, "MAL"), cnt = hodnota(t, "CNT");
    // One fitting value is enough for the element, and each attribute is still tested on its own:
    // sex "M" with state "CZE" gives only `mal`, because the state needs two letters.
    if (mal.size() == 1 || cnt.size() == 2)
        z.prvek(6, "stat", {{"mal", mal.size() == 1 ? mal : QString()}, {"cnt", cnt.size() == 2 ? cnt : QString()}}, true);
    adresa(z, t, "adr", "1", true);
    adresa(z, t, "fdr", "2", false);
    adresa(z, t, "cdr", "3", true);
    z.konec(4, "client");
    z.prvek(4, "comp", {{"vs", hodnota(t, "VARSYM")}, {"nvs", hodnota(t, "NVS")}, {"id", hodnota(t, "ID")}, {"nam", hodnota(t, "COMPNAM")}}, true);
    const QString per = hodnota(t, "JOBPER");
    z.prvek(4, "job",
            {{"fro", datumXml(t, "JOBFRO")}, {"to", datumXml(t, "JOBTO")}, {"rel", hodnota(t, "JOBREL").left(1)},
             {"per", per.size() == 2 ? per : QString()}, {"sme", aN(hodnota(t, "JOBSME"))}},
            true);
    // The two-letter state decides whether the foreign insurer is written at all; without it the
    // other FORIN columns are ignored.
    if (hodnota(t, "FORINCNT").size() == 2)
        z.prvek(4, "forin",
                {{"cur", hodnota(t, "FORICUR").left(1)}, {"nam", hodnota(t, "FORINNAM")}, {"str", hodnota(t, "FORINSTR")},
                 {"num", hodnota(t, "FORINNUM")}, {"pnu", hodnota(t, "FORINPNU")}, {"cit", hodnota(t, "FORINCIT")},
                 {"cnt", hodnota(t, "FORINCNT")}, {"id", hodnota(t, "FORINID")}},
                true);
    if (hodnota(t, "PENSTYP").size() == 1 && !datumXml(t, "PENSTAK").isEmpty())
        z.prvek(4, "pens", {{"typ", hodnota(t, "PENSTYP")}, {"tak", datumXml(t, "PENSTAK")}}, true);
    if (cislo(hodnota(t, "INSHCNR")) >= 100 && cislo(hodnota(t, "INSHCNR")) <= 999)
        z.prvek(4, "insh", {{"cnr", QString::number(cislo(hodnota(t, "INSHCNR")))}}, true);
    if (!hodnota(t, "INSONAM").isEmpty()) z.prvek(4, "inso", {{"nam", hodnota(t, "INSONAM")}}, true);
    if (!hodnota(t, "INSPNAM").isEmpty()) z.prvek(4, "insp", {{"nam", hodnota(t, "INSPNAM")}}, true);
    // The comparison is with the stored code, not with the number the table gives for it. Only a
    // notice with code "2" carries the data for unemployment support.
    if (act == QLatin1String("2")) nezamestnanost(z, t);
    z.konec(2, "employee");
}

} // namespace

Soubor VystupRadku(const MemTable& radky)
{
    Soubor s;
    Zapis z;
    z.radky << QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>");
    z.radky << QStringLiteral("<ONZ version=\"1.1\" xmlns=\"") + QLatin1String(kJmennyProstor) + QStringLiteral("\" partialAccept=\"A\">");
    z.radky << QStringLiteral("<VENDOR productName=\"Korvantis\" productVersion=\"1.0\"></VENDOR>");
    // Walking the rows moves the cursor of the caller's table although it is passed as const. The
    // position is therefore noted first and put back after the loop.
    MemTable& t = const_cast<MemTable&>(radky);
    const int puvodni = t.RecNo();
    for (t.First(); !t.Eof(); t.Next()) {
        const QStringList c = chybyRadku(t);
        if (!c.isEmpty())
            s.chyby << hodnota(t, "CPRACOV") + QLatin1Char(' ') + hodnota(t, "SUR") + QLatin1Char(' ') + hodnota(t, "FIR") +
                           QStringLiteral(": ") + c.join(QStringLiteral(", "));
        // A faulty row is written and counted as well, so `bajty` can be filled while `chyby` is
        // not empty. Callers have to look at `chyby` before using the bytes.
        oznameni(z, t);
        ++s.pocet;
    }
    if (puvodni > 0) t.setRecNo(puvodni);
    z.radky << QStringLiteral("</ONZ>");
    if (s.pocet == 0) s.chyby << QStringLiteral("Doklad nemá žádné řádky ONZ !");
    // The bytes must match the windows-1250 named in the first line. If the conversion throws,
    // `bajty` stays empty and the reason joins the faults, so no exception from it reaches the
    // caller.
    try {
        s.bajty = PredaniPodani::VeWindows1250(z.radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    } catch (const std::exception& e) {
        s.chyby << QString::fromUtf8(e.what());
    }
    return s;
}

Soubor Vystup(db::Transaction& tr, qint64 doklad, int cpracov)
{
    QString sql = QStringLiteral("select * from M026 where Doklad = :Doklad");
    // The parameter exists in the statement only under this condition, so the binding below
    // repeats the same test; change both together.
    if (cpracov > 0) sql += QStringLiteral(" and CPracov = :CPracov");
    // RADEK settles the order of several notices of one person. It is also written as `sqnr`, so
    // with the sorting by name the sequence numbers in the file need not rise.
    sql += QStringLiteral(" order by SUR, FIR, RADEK");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("Doklad")).setInteger(doklad);
    if (cpracov > 0) q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    q.ExecQuery();
    MemTable t(QStringLiteral("M026"));
    NaplnZDotazu(t, q);
    return VystupRadku(t);
}

} // namespace onz
