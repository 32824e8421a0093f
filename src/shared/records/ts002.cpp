/*
 * Turns a workstation's S002 row into the stock settings held in memory and lets that row override
 * the firm's parameters. NaplnTS002 has to run before PrevezmiPrepisyS002, because the latter
 * tests the cleaned SeznamSkladu2 in the record while it reads the other overrides straight from
 * the row. The TS001 record passed in must already hold the firm's values: an override is written
 * over them, and a column that gives none leaves them as they are.
 */
#include "shared/records/ts002.h"
#include "shared/context/th002.h"

TS002Rec TS002;

namespace {

// The closing lines of a receipt of a new cash desk.
QString patickaParagonu()
{
    QString t = QStringLiteral("     *** Děkujeme za váš nákup ***");
    // The first line break ends the thanks line, so six blank lines follow before the line with
    // the single dot.
    for (int i = 0; i < 7; ++i) t += QStringLiteral("\r\n");
    return t + QStringLiteral(".\r\n");
}

// Removes the whole run of commas at the end and keeps those inside: "1,2,," gives "1,2" and ",,"
// gives an empty text. The argument is a copy, so the caller's string is untouched.
QString bezCarekNaKonci(QString s)
{
    while (s.endsWith(QLatin1Char(','))) s.chop(1);
    return s;
}

} // namespace

// The column list is expanded here and not only in the header because the new-row value of PPTEXT1
// calls patickaParagonu, which is visible in this source alone; it has to stay above this line.
PARAM_RECORD(TS002Rec, TS002_SLOUPCE)

void NaplnS002(ParamRow& r)
{
    TS002Rec::defaultRow(r);
}

void NaplnTS002(const ParamRow& row, TS002Rec& r)
{
    // Has to come first: the lines below rework what it stored, and a later copy would bring the
    // raw lists back.
    copyRow(row, TS002Rec::pole(), r);
    r.SeznamSkladu = bezCarekNaKonci(r.SeznamSkladu);
    // The commas go before the expansion because RozvinSeznamSkladu returns a list without ranges
    // unchanged, trailing comma included.
    r.SeznamSkladu2 = RozvinSeznamSkladu(bezCarekNaKonci(r.SeznamSkladu2));
    r.SeznamSkladu3 = bezCarekNaKonci(r.SeznamSkladu3);
    r.KodZeme.clear();
}

void PrevezmiPrepisyS002(const ParamRow& s002, const TS002Rec& ts002, TS001Rec& ts001)
{
    // Tests the list after cleaning, so a column holding just commas, or a single range such as
    // "3-1" that expands to nothing, counts as empty too.
    if (ts002.SeznamSkladu2.isEmpty() && ts001.S011_Mistni == 2) ts001.S011_Mistni = 1;
    // Pairs each print column with the address of its field in the caller's ts001, so the loop
    // below writes directly into that record. By the column list a new row has TISKSKLDOK 0, which
    // keeps the firm's value, but TISKPREVDL 1, which replaces it.
    const struct { const char* sloupec; int16_t* pole; } tisky[] = {
        {"TISKSKLDOK", &ts001.TiskSklDok}, {"TISKPREVDL", &ts001.TiskPrevDL}, {"TISKPRODDL", &ts001.TiskProdDL},
        {"TISKPRODFA", &ts001.TiskProdFa}, {"TISKPRODHO", &ts001.TiskProdHo}, {"TISKPOLPAR", &ts001.TiskPolPar},
        {"TISKVYDPRO", &ts001.TiskVydPro},
    };
    for (const auto& t : tisky)
        if (s002.integer(t.sloupec) > 0) *t.pole = int16_t(s002.integer(t.sloupec));
    // Tested for null and not for being above 0, so a stored 0 is a real override here, unlike in
    // the print columns.
    if (!s002.isNull("PPKODPROD")) ts001.PPKodProd = int16_t(s002.integer("PPKODPROD"));
    if (!s002.isNull("OBJPVNITRO")) ts001.ObjPVnitro = int16_t(s002.integer("OBJPVNITRO"));
    if (s002.integer("TISKPOKLUZ") > 0) ts001.TiskPoklUz = int16_t(s002.integer("TISKPOKLUZ"));
}

// Reads the text character by character, collecting digits in buf. A dash closes the start of a
// range, a comma closes an item and writes it out. For "2..4,9" the text becomes "2-4,9,", the
// first comma adds "2,3,4,", the second adds "9,", and the last comma is cut to leave "2,3,4,9".
QString RozvinSeznamSkladu(const QString& seznam)
{
    if (!seznam.contains(QLatin1Char('-')) && !seznam.contains(QLatin1String(".."))) return seznam;
    QString s = seznam;
    s.replace(QLatin1String(".."), QLatin1String("-"));
    // An item is written out only when its comma is met, so without this one the last item would
    // be lost.
    if (!s.endsWith(QLatin1Char(','))) s += QLatin1Char(',');
    auto cislo = [](const QString& b) {
        bool ok = false;
        int v = b.toInt(&ok);
        // A missing side of a range counts as 1: "-3" expands to "1,2,3", while "5-" becomes the
        // range 5 to 1 and adds nothing.
        return ok ? v : 1;
    };
    QString buf, vysledek;
    // Doubles as the mark of an open range: 0 means that no dash has given a start for the current
    // item.
    int od = 0;
    for (QChar c : s) {
        // Characters other than digits, dashes and commas match no branch and are skipped, so "1 -
        // 3" reads like "1-3".
        if (c.isDigit()) {
            if (buf.size() < 9) buf += c;   // no warehouse number is that long; keeps the count finite
        } else if (c == QLatin1Char('-')) {
            od = cislo(buf);
            buf.clear();
        } else if (c == QLatin1Char(',')) {
            if (od != 0) {
                // With at most nine digits the end is no more than 999999999, so it fits an int
                // and the loop counter cannot overflow.
                const int doC = cislo(buf);
                // A range of more warehouses than exist is a typing error; it is cut, not spun.
                for (int i = od; i <= doC && i - od < 10000; ++i) vysledek += QString::number(i) + QLatin1Char(',');
            } else {
                // A single number keeps its digits as typed, leading zeros included, while a range
                // is written from numbers: "07,08-09" gives "07,8,9".
                vysledek += buf + QLatin1Char(',');
            }
            buf.clear();
            // Without this reset the next single number would be taken as the end of the previous
            // range.
            od = 0;
        }
    }
    // Drops the comma after the last item; chop does nothing when no item produced any text.
    vysledek.chop(1);
    return vysledek;
}
