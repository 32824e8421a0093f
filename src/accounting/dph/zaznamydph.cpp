/*
 * Fills two record tables, purchases and sales, from received and issued invoices, cash documents
 * and general VAT documents. VypocetZaznamu defines and opens both tables afresh, then runs one
 * reader per source; each reads its query row by row, builds a Zaznam, places the amounts into
 * rate bands by type and rate, and appends it through uloz. A self-assessed purchase also leaves a
 * copy with output VAT in the sales table. The options choose between the layout up to 2008, the
 * Slovak documents and the later rules, and decide whether amounts stand in CZK or in one foreign
 * currency.
 */
#include "accounting/dph/zaznamydph.h"
#include <QHash>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace dph {

namespace {

QString txt(const char* t) { return QString::fromUtf8(t); }

// One record as it is built before it is stored.
struct Zaznam {
    // FP and FV mark received and issued invoices, PP and PV cash receipts and payments, OP and OV
    // general documents on the output and input side. A sales copy keeps the mark of its purchase.
    QString znak;
    int kniha = 0;
    int64_t doklad = 0;
    QDate datDPH;
    QString nazev, dic, varsym, text, typ, typ2;
    // In a purchase kcbd0 is the base of types 0 and 9; in a sale souctyOsvobozenych sets it to
    // the sum of the columns kcbd10 to kcbd14. kcnd stays out of that sum.
    Currency kccel, kcnd, kcbd0, kcbd10, kcbd11, kcbd12, kcbd12a, kcbd12b, kcbd12c, kcbd12d, kcbd13, kcbd14;
    // Band 1 holds both reduced rates: what stands in band 3 is already inside kcbd1 and kcdph1,
    // so adding the two bands would count it twice. Only the Slovak issued invoices copy the
    // head's bands unmerged.
    Currency kcbd1, kcdph1, kcbd2, kcdph2, kcbd3, kcdph3;
    QString stred, anal, vykon, zakazka;
    // 'A' or 'N' from priznaky; empty where it is not called (the layout up to 2008 and the Slovak
    // sales), and uloz then leaves the field unset.
    QString jina1, jina2;
    int kratici = -1;   // -1: empty (sales rows that are no copy of a purchase)
    bool stary = false;   // the layout up to 2008 keeps no second reduced rate
};

// uloz finds the fields by these names and cuts its texts to these lengths, so a renamed or
// resized field has to be changed in both places.
const MemFieldSpec kPole[] = {
    {"ZNAK", MemFieldType::String, 2},      {"KNIHA", MemFieldType::SmallInt, 0},   {"DOKLAD", MemFieldType::LargeInt, 0},
    {"DATDPH", MemFieldType::Date, 0},      {"NAZEV", MemFieldType::String, 40},    {"DIC", MemFieldType::String, 15},
    {"VARSYM", MemFieldType::String, 10},   {"TEXT", MemFieldType::String, 40},     {"TYPDPH", MemFieldType::String, 3},
    {"KCCEL", MemFieldType::Currency, 0},   {"KCND", MemFieldType::Currency, 0},    {"KCBD0", MemFieldType::Currency, 0},
    {"KCBD10", MemFieldType::Currency, 0},  {"KCBD11", MemFieldType::Currency, 0},  {"KCBD12", MemFieldType::Currency, 0},
    {"KCBD12a", MemFieldType::Currency, 0}, {"KCBD12b", MemFieldType::Currency, 0}, {"KCBD12c", MemFieldType::Currency, 0},
    {"KCBD12d", MemFieldType::Currency, 0}, {"KCBD13", MemFieldType::Currency, 0},  {"KCBD14", MemFieldType::Currency, 0},
    {"KCBD1", MemFieldType::Currency, 0},   {"KCDPH1", MemFieldType::Currency, 0},  {"KCBD2", MemFieldType::Currency, 0},
    {"KCDPH2", MemFieldType::Currency, 0},  {"STRED", MemFieldType::String, 4},     {"ANAL", MemFieldType::String, 4},
    {"VYKON", MemFieldType::String, 4},     {"ZAKAZKA", MemFieldType::String, 10},  {"JinaSazba1", MemFieldType::String, 1},
    {"JinaSazba2", MemFieldType::String, 1}, {"TypDPH2", MemFieldType::String, 3},  {"KcBD3", MemFieldType::Currency, 0},
    {"KcDPH3", MemFieldType::Currency, 0},  {"KraticiKoef", MemFieldType::SmallInt, 0},
};

// Appends one row to an open table. Texts longer than their field are cut, amounts are written
// even when zero, and a missing date, flag or second type leaves its field unset.
void uloz(MemTable& t, const Zaznam& z)
{
    t.Append();
    auto s = [&](const char* n, const QString& v) { t.FieldByName(QLatin1String(n)).setAsString(v); };
    auto c = [&](const char* n, Currency v) { t.FieldByName(QLatin1String(n)).setAsCurrency(v); };
    s("ZNAK", z.znak);
    t.FieldByName(QStringLiteral("KNIHA")).setAsInteger(z.kniha);
    t.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(z.doklad);
    if (z.datDPH.isValid()) t.FieldByName(QStringLiteral("DATDPH")).setAsDate(z.datDPH);
    s("NAZEV", z.nazev.left(40));
    s("DIC", z.dic.left(15));
    s("VARSYM", z.varsym.left(10));
    s("TEXT", z.text.left(40));
    s("TYPDPH", z.typ.left(3));
    c("KCCEL", z.kccel);
    c("KCND", z.kcnd);
    c("KCBD0", z.kcbd0);
    c("KCBD10", z.kcbd10);
    c("KCBD11", z.kcbd11);
    c("KCBD12", z.kcbd12);
    c("KCBD12a", z.kcbd12a);
    c("KCBD12b", z.kcbd12b);
    c("KCBD12c", z.kcbd12c);
    c("KCBD12d", z.kcbd12d);
    c("KCBD13", z.kcbd13);
    c("KCBD14", z.kcbd14);
    c("KCBD1", z.kcbd1);
    c("KCDPH1", z.kcdph1);
    c("KCBD2", z.kcbd2);
    c("KCDPH2", z.kcdph2);
    if (!z.stary) {
        c("KcBD3", z.kcbd3);
        c("KcDPH3", z.kcdph3);
    }
    s("STRED", z.stred.left(4));
    s("ANAL", z.anal.left(4));
    s("VYKON", z.vykon.left(4));
    s("ZAKAZKA", z.zakazka.left(10));
    if (!z.jina1.isEmpty()) s("JinaSazba1", z.jina1);
    if (!z.jina2.isEmpty()) s("JinaSazba2", z.jina2);
    if (!z.typ2.isEmpty()) s("TypDPH2", z.typ2);
    // Unset and 0 differ here: 0 says that the type was judged and does not shorten the deduction
    // by the coefficient rule of kratici.
    if (z.kratici >= 0) t.FieldByName(QStringLiteral("KraticiKoef")).setAsInteger(z.kratici);
    t.Post();
}

// Leading zeros do no harm ('009' gives 9), but a blank or unreadable type becomes 0 and is then
// treated as type 0, which in a purchase means the kcbd0 column.
int cisloTypu(const QString& typ)
{
    bool ok = false;
    const int n = typ.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// An amount times a rate, to four decimals; the same rounded to hellers.
Currency krat(Currency a, Currency kurz) { return Currency::mulDiv(a, kurz.raw(), Currency::Scale); }
Currency kratHal(Currency a, Currency kurz) { return Currency::mulDiv(a, kurz.raw(), Currency::Scale, rounding::Hellers); }
// An amount in CZK divided by a rate into the currency, rounded to hellers.
Currency delenoHal(Currency a, Currency kurz)
{
    // A zero rate would divide by zero, so the amount is then returned as it is. 2500 CZK at a
    // rate of 25 give 100.
    return kurz.isZero() ? a : Currency::mulDiv(a, Currency::Scale, kurz.raw(), rounding::Hellers);
}

// The rate of an invoice: KURZ per KOEFKURZU units (a unit of 0 counts as 1).
Currency kurzFaktury(const db::Query& q)
{
    // Gives the rate for one unit: KURZ 25 with KOEFKURZU 100 is 0.25. With a unit of 0 or 1 KURZ
    // is used directly, which also avoids a division by zero.
    const Currency k = q.FieldByName(QStringLiteral("KURZ")).AsCurrency();
    const Currency j = q.FieldByName(QStringLiteral("KOEFKURZU")).AsCurrency();
    if (j.isZero() || j == Currency::fromInt(1)) return k;
    return Currency::mulDiv(k, Currency::Scale, j.raw());
}

// The VAT a self-assessed purchase owes: its base at the rate its code names.
// 3x2 is the former 20 %, unless it is a domestic reverse charge (36x); the
// second reduced rate for 8 and 9 (`druhaVzdy`: the 36x codes too).
Currency dphSamovymeru(int kod, Currency zaklad, const SazbyObdobi& s, bool druhaVzdy)
{
    // The last digit chooses the rate, and the 20 % test must come before the one for d <= 2. So
    // 320 takes dph2, 322 takes 20, 362 takes dph2, 325 takes dph1 and 328 takes dph3; 368 takes
    // dph3 only with druhaVzdy, otherwise dph1.
    const int d = kod % 10;
    const bool tuzemsko = kod / 10 == 36;
    Currency r;
    if (d == 2 && !tuzemsko) r = Currency::fromInt(20);
    else if ((d == 8 || d == 9) && (druhaVzdy || !tuzemsko)) r = s.dph3;
    else if (d <= 2) r = s.dph2;
    else r = s.dph1;
    return doklad::DPHZakladu(zaklad, r);
}

// Types 310 to 319 are purchases too but lie below this range, so they keep the VAT of the
// document and get no sales copy.
bool samovymer(int kod) { return kod >= 320 && kod <= 379; }

// The purchase table: true when the base was placed.
bool umistiNakup(Zaznam& z, int kod, Currency zaklad, Currency dph, Currency sazba, const SazbyObdobi& s)
{
    if (kod == 0 || kod == 9) {
        z.kcbd0 += zaklad;
        return true;
    }
    // For the 3xx types the last digit alone names the band and the rate of the line is not looked
    // at: 0 to 2 is the basic band, 5 to 7 the reduced one, 8 and 9 the second reduced one. 3 and
    // 4 have no band.
    if (kod > 300 && kod < 400) {
        const int d = kod % 10;
        if (d <= 2) {
            z.kcbd2 += zaklad;
            // Type 362 enters its base without VAT, as 367 does in the reduced band. The VAT is
            // not lost: the caller still passes it to kopieProdeje, so it appears on the sales
            // side only.
            z.kcdph2 += kod == 362 ? Currency() : dph;
        } else if (d >= 5 && d <= 7) {
            z.kcbd1 += zaklad;
            z.kcdph1 += kod == 367 ? Currency() : dph;
        } else if (d >= 8) {
            // The second reduced rate goes into both bands, because band 1 is the total of the
            // reduced rates and band 3 the part of it at the second one.
            z.kcbd1 += zaklad;
            z.kcbd3 += zaklad;
            z.kcdph1 += dph;
            z.kcdph3 += dph;
        } else {
            return false;
        }
        return true;
    }
    // 600 and 605 count only when the line's rate equals the period's rate for that band; at
    // another rate they fall through to false.
    if (kod == 600 && sazba == s.dph2) {
        z.kcbd2 += zaklad;
        z.kcdph2 += dph;
        return true;
    }
    if (kod == 605 && sazba == s.dph1) {
        z.kcbd1 += zaklad;
        z.kcdph1 += dph;
        return true;
    }
    if (kod == 810) {
        z.kcbd14 += zaklad;
        return true;
    }
    // On false nothing has been added to the record, and the callers store no purchase row for the
    // line.
    return false;
}

// The sales table at rate 0 (cash receipts and output general documents; the
// 0/9 row only for cash).
void umistiProdejBezSazby(Zaznam& z, int kod, Currency zaklad, bool pokladna)
{
    // At most one column is filled. A type outside this list adds nothing here, yet the callers
    // store the row all the same. kcbd11 is absent because only issued invoices fill it.
    if ((kod == 0 || kod == 9) && pokladna) z.kcnd += zaklad;
    else if (kod == 410 || kod == 530) z.kcbd10 += zaklad;
    else if (kod == 420 || kod == 425) z.kcbd12 += zaklad;
    else if (kod == 450) z.kcbd12a += zaklad;
    else if (kod == 440) z.kcbd12b += zaklad;
    else if (kod == 415) z.kcbd12c += zaklad;
    else if (kod == 435) z.kcbd12d += zaklad;
    else if (kod == 430) z.kcbd13 += zaklad;
    else if (kod == 815) z.kcbd14 += zaklad;
}

// The three rate rules of cash receipts and output general documents.
void umistiProdej(Zaznam& z, int kod, Currency zaklad, Currency dph, Currency sazba, const SazbyObdobi& s, bool pokladna)
{
    if (sazba.isZero()) umistiProdejBezSazby(z, kod, zaklad, pokladna);
    // A line goes into band 1 once: where the second reduced rate equals the
    // reduced one (from 2024) a line at that rate is of the reduced rate, and
    // only a line of type 218 is also the second reduced rate's.
    const bool druha = kod == 218 || (sazba == s.dph3 && sazba > Currency() && s.dph3 != s.dph1);
    // With rates 15 and 10, a line at 10 is druha even as type 215 and goes into bands 1 and 3.
    // With both rates at 12, a 215 line at 12 is only snizena and 218 alone reaches band 3. The
    // test for a rate above zero keeps untaxed lines out of band 3 in periods where dph3 is 0.
    const bool snizena = !druha && (sazba == s.dph1 || kod == 215 || kod == 216 || kod == 217 || kod == 219);
    if (snizena || druha) {
        z.kcbd1 += zaklad;
        z.kcdph1 += dph;
    }
    if (druha) {
        z.kcbd3 += zaklad;
        z.kcdph3 += dph;
    }
    if (sazba == s.dph2 || kod == 210 || kod == 211 || kod == 213) {
        z.kcbd2 += zaklad;
        z.kcdph2 += dph;
    }
}

// Sets the sum anew instead of adding to it, so it must run after all columns are placed, and
// whatever stood in kcbd0 before is replaced.
void souctyOsvobozenych(Zaznam& z)
{
    z.kcbd0 = z.kcbd10 + z.kcbd11 + z.kcbd12 + z.kcbd12a + z.kcbd12b + z.kcbd12c + z.kcbd12d + z.kcbd13 + z.kcbd14;
}

// 'A' when the band's VAT is not the rate's share of its base (more than half
// a percentage point apart).
QString jinaSazba(Currency zaklad, Currency dph, Currency sazba)
{
    // A band without base or VAT gets 'N', which also keeps the division below from a zero base.
    // At a rate of 21, base 1000 with VAT 210 gives 'N'; with VAT 200 it is 20 %, a whole point
    // off, and gives 'A'.
    if (zaklad.isZero() || dph.isZero()) return QStringLiteral("N");
    const double procento = dph.toDouble() / zaklad.toDouble() * 100.0;
    return std::abs(procento - sazba.toDouble()) > 0.5 ? QStringLiteral("A") : QStringLiteral("N");
}

// Call it once the bands are filled. Band 1 is measured against dph1 although it also holds second
// reduced amounts: with rates 15 and 10, a row at 10 % alone gets 'A' in jina1.
void priznaky(Zaznam& z, const SazbyObdobi& s)
{
    z.jina1 = jinaSazba(z.kcbd1, z.kcdph1, s.dph1);
    z.jina2 = jinaSazba(z.kcbd2, z.kcdph2, s.dph2);
}

// The last digit 1, 6 or 9 gives 1, so 321, 326 and 329 do and 320 and 325 do not. The lower limit
// of 10 keeps the plain type 9 at 0.
int kratici(int kod)
{
    const int d = kod % 10;
    return kod >= 10 && (d == 1 || d == 6 || d == 9) ? 1 : 0;
}

// The output copy of a self-assessed purchase.
void kopieProdeje(MemTable& prodeje, const Zaznam& nakup, int kod, Currency zaklad, Currency dph, const QString& text,
                  const SazbyObdobi& s)
{
    // Starts from an empty record and takes over only what identifies the document, so none of the
    // purchase's bands reach the sales side. Base and VAT come as arguments, because the purchase
    // row of 362 or 367 carries zero VAT.
    Zaznam c;
    c.znak = nakup.znak;
    c.kniha = nakup.kniha;
    c.doklad = nakup.doklad;
    c.datDPH = nakup.datDPH;
    c.nazev = nakup.nazev;
    c.dic = nakup.dic;
    c.varsym = nakup.varsym;
    // The sales type is the purchase type less 100: 320 becomes 220 and 368 becomes 268.
    c.typ = QString::number(kod - 100);
    c.kccel = nakup.kccel;
    c.text = text;
    c.stred = nakup.stred;
    c.anal = nakup.anal;
    c.vykon = nakup.vykon;
    c.zakazka = nakup.zakazka;
    const int d = kod % 10;
    if (d <= 2) {
        c.kcbd2 = zaklad;
        c.kcdph2 = dph;
    } else if (d >= 5 && d <= 7) {
        c.kcbd1 = zaklad;
        c.kcdph1 = dph;
    } else if (d >= 8) {
        c.kcbd1 = c.kcbd3 = zaklad;
        c.kcdph1 = c.kcdph3 = dph;
    }
    // The flags are worked out again from the copy's own amounts: a 322 purchase is taxed at 20 %,
    // so where dph2 is 21 its copy gets 'A'.
    priznaky(c, s);
    c.kratici = kratici(kod);
    uloz(prodeje, c);
}

// ---- the layout up to 2008: the bands and the self-assessed types by that law's lists
bool jeVSeznamu(int kod, std::initializer_list<int> seznam) { return std::find(seznam.begin(), seznam.end(), kod) != seznam.end(); }
// These years go by fixed lists, not by the last digit. Of the types ending in 2 only 342 and 352
// belong to the basic band, and of those ending in 7 only 347 and 357 to the reduced one; 322 or
// 362 has no band here.
bool zakladniStara(int kod) { return jeVSeznamu(kod, {310, 311, 320, 321, 330, 331, 340, 341, 342, 350, 351, 352, 360, 361}); }
bool snizenaStara(int kod) { return jeVSeznamu(kod, {315, 316, 325, 326, 335, 336, 345, 346, 347, 355, 356, 357, 365, 366}); }

// The sales type of a self-assessed purchase of those years; 0 for no copy.
int typKopieStary(int kod)
{
    // Here the sales type is not always the purchase type less 100: 342 gives 260 and 360 gives
    // 250. Each type in this switch must also stand in one of the two band lists, since nakupStary
    // picks the rate and the band of the copy by them.
    switch (kod) {
    case 320: case 321: return 220;
    case 325: case 326: return 225;
    case 330: case 331: return 230;
    case 335: case 336: return 235;
    case 342: return 260;
    case 347: return 265;
    case 352: return 270;
    case 357: return 275;
    case 360: case 361: return 250;
    case 365: case 366: return 255;
    default: return 0;
    }
}

// A purchase line of those years: its row, and the sales copy of a self-assessed one.
void nakupStary(Zaznam z, int kod, Currency zaklad, Currency dph, Currency sazba, const QString& text, const SazbyObdobi& s,
                MemTable& nakupy, MemTable& prodeje)
{
    // The record comes by value, so the bands placed below stay out of the caller's one.
    z.stary = true;
    const int kopie = typKopieStary(kod);
    // A type that gets a copy has its VAT computed from the base, in place of the document's VAT.
    // It has to happen before the bands are filled, so that the purchase and its copy show the
    // same VAT.
    if (kopie > 0) dph = doklad::DPHZakladu(zaklad, zakladniStara(kod) ? s.dph2 : s.dph1);
    bool umisteno = true;
    if (kod == 0 || kod == 9) z.kcbd0 += zaklad;
    else if (zakladniStara(kod)) z.kcbd2 += zaklad, z.kcdph2 += dph;
    else if (snizenaStara(kod)) z.kcbd1 += zaklad, z.kcdph1 += dph;
    else if (kod == 600 && sazba == s.dph2) z.kcbd2 += zaklad, z.kcdph2 += dph;
    else if (kod == 605 && sazba == s.dph1) z.kcbd1 += zaklad, z.kcdph1 += dph;
    else if (kod == 810) z.kcbd14 += zaklad;
    else umisteno = false;
    // Types without a place in the chain above, such as 322, leave no purchase row.
    if (umisteno) uloz(nakupy, z);
    if (kopie == 0) return;
    Zaznam c = z;
    c.typ = QString::number(kopie);
    c.text = text;
    // The copy is made from a record whose bands are already filled, so they are cleared first;
    // otherwise the purchase amounts would show up in the sales table as well.
    c.kcbd0 = c.kcbd14 = c.kcbd1 = c.kcdph1 = c.kcbd2 = c.kcdph2 = Currency();
    // The else branch stands for the reduced band, which holds because a type with a copy is in
    // one of the two lists.
    if (zakladniStara(kod)) c.kcbd2 = zaklad, c.kcdph2 = dph;
    else c.kcbd1 = zaklad, c.kcdph1 = dph;
    uloz(prodeje, c);
}

// A cash receipt or an output general document of those years.
void prodejStary(Zaznam& z, int kod, Currency zaklad, Currency dph, Currency sazba, const SazbyObdobi& s, bool pokladna)
{
    // Fills the record but does not store it; the caller does. kcbd0 is summed last, after the
    // columns have their amounts.
    z.stary = true;
    if (sazba.isZero()) {
        // Two types differ from the shared table: 425 goes to kcbd12a instead of kcbd12, and 450
        // is left out. The other types are placed as in the later years.
        if (kod == 425) z.kcbd12a += zaklad;
        else if (kod != 450) umistiProdejBezSazby(z, kod, zaklad, pokladna);
    }
    if (sazba == s.dph1 || kod == 215) z.kcbd1 += zaklad, z.kcdph1 += dph;
    if (sazba == s.dph2 || kod == 210) z.kcbd2 += zaklad, z.kcdph2 += dph;
    souctyOsvobozenych(z);
}

// The text adds the parameter :MENA only for a foreign currency. The column is turned to capitals
// but the parameter is not, so v.mena has to come in capitals to match.
QString podminkaMeny(const VolbyZaznamu& v, const char* tabulka)
{
    return v.ciziMena ? QStringLiteral(" and (upper(%1.MENA) = :MENA)").arg(QLatin1String(tabulka)) : QString();
}

// Both ends of the period range are included. The currency is bound only where the query has the
// parameter: the general documents' query has none, and the others have it only for a foreign
// currency.
void navazObdobi(db::Query& q, const VolbyZaznamu& v)
{
    q.ParamByName(QStringLiteral("O1")).setInteger(v.obdobi1);
    q.ParamByName(QStringLiteral("O2")).setInteger(v.obdobi2);
    if (q.hasParam(QStringLiteral("MENA"))) q.ParamByName(QStringLiteral("MENA")).setString(v.mena);
}

QString pole(const db::Query& q, const char* n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed(); }
Currency castka(const db::Query& q, const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); }

// The head's columns carry the prefix H in the queries, so only a query that selects them may be
// read with zHlavy. The head offers no VYKON, which then stays empty.
void nakladyZ(Zaznam& z, const db::Query& q, bool zHlavy)
{
    z.stred = pole(q, zHlavy ? "HSTRED" : "STRED");
    z.anal = pole(q, zHlavy ? "HANAL" : "ANAL");
    z.vykon = zHlavy ? QString() : pole(q, "VYKON");
    z.zakazka = pole(q, zHlavy ? "HZAKAZKA" : "ZAKAZKA");
}

// ---- received invoices
void prijate(db::Transaction& tr, const VolbyZaznamu& v, MemTable& nakupy, MemTable& prodeje)
{
    // One row comes for each invoice line, so an invoice of three lines can give three purchase
    // rows.
    db::Query q(tr, DotazZaznamuPrijatych(v));
    navazObdobi(q, v);
    for (q.Open(); !q.Eof(); q.Next()) {
        const int kod = cisloTypu(pole(q, "TYPDPH"));
        const Currency kurz = kurzFaktury(q);
        Currency zaklad = castka(q, "KCBD"), dph = castka(q, "KCDPH");
        // Invoice lines are held in the invoice's currency. For a listing in CZK they are
        // multiplied by the rate and kept to four decimals; for a foreign currency they stay as
        // they are.
        if (!v.ciziMena) {
            zaklad = krat(zaklad, kurz);
            dph = krat(dph, kurz);
        }
        // The layout up to 2008 branches off after the conversion but before the self-assessment
        // and the head amounts below, as nakupStary has its own rules for the VAT.
        if (v.stary) {
            Zaznam z;
            z.znak = QStringLiteral("FP");
            z.kniha = q.FieldByName(QStringLiteral("KNIHA")).AsInteger();
            z.doklad = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
            z.datDPH = q.FieldByName(QStringLiteral("DATDPH")).AsDate();
            z.nazev = pole(q, "NAZEV");
            z.dic = pole(q, "DIC");
            z.varsym = pole(q, "VARSYM");
            z.typ = pole(q, "TYPDPH");
            z.kccel = castka(q, "KCCELC");
            z.text = pole(q, "POPIS");
            nakladyZ(z, q, v.stredZHlavy);
            nakupStary(z, kod, zaklad, dph, castka(q, "SAZBADPH"), z.text, v.sazby, nakupy, prodeje);
            continue;
        }
        // Runs after the conversion, so the VAT is computed from the base in the currency of the
        // listing. With false, 368 and 369 take dph1 here, unlike in cash and general documents.
        if (samovymer(kod)) dph = dphSamovymeru(kod, zaklad, v.sazby, false);
        // a converted invoice of one VAT line takes its band from the head, in CZK as booked
        if (!v.ciziMena && kurz != Currency::fromInt(1) && q.FieldByName(QStringLiteral("POCET")).AsInteger() == 1) {
            // Taking the head's amounts avoids a difference from converting the line again. It
            // works only for a single line, since with more of them the head's band would be
            // repeated on each row.
            if (kod == 310) zaklad = castka(q, "HKCBD2"), dph = castka(q, "HKCDPH2");
            if (kod == 315) zaklad = castka(q, "HKCBD1"), dph = castka(q, "HKCDPH1");
            if (kod == 318) zaklad = castka(q, "HKCBD3"), dph = castka(q, "HKCDPH3");
        }
        Zaznam z;
        z.znak = QStringLiteral("FP");
        z.kniha = q.FieldByName(QStringLiteral("KNIHA")).AsInteger();
        z.doklad = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        z.datDPH = q.FieldByName(QStringLiteral("DATDPH")).AsDate();
        z.nazev = pole(q, "NAZEV");
        z.dic = pole(q, "DIC");
        z.varsym = pole(q, "VARSYM");
        z.typ = pole(q, "TYPDPH");
        // The total is that of the whole invoice and is repeated on each of its rows, so it must
        // not be summed over the rows.
        z.kccel = v.ciziMena ? castka(q, "FAKTCELK") : castka(q, "KCCELC");
        z.text = pole(q, "TEXTFA").isEmpty() ? pole(q, "POPIS") : pole(q, "TEXTFA");
        nakladyZ(z, q, v.stredZHlavy);
        bool umisteno = false;
        if (v.slovensko) {
            z.kccel = castka(q, "FAKTCELK");
            // Only 720 and 725 are taken; other types leave no row. The amounts are read from the
            // query again, because zaklad and dph may already be multiplied by the rate.
            if (kod == 720 || kod == 725) {
                Currency& b = kod == 720 ? z.kcbd2 : z.kcbd1;
                Currency& d = kod == 720 ? z.kcdph2 : z.kcdph1;
                b = castka(q, "KCBD");
                d = castka(q, "KCDPH");
                umisteno = true;
            }
        } else {
            umisteno = umistiNakup(z, kod, zaklad, dph, castka(q, "SAZBADPH"), v.sazby);
        }
        priznaky(z, v.sazby);
        z.kratici = kratici(kod);
        if (umisteno) uloz(nakupy, z);
        // The copy does not depend on umisteno. Its text is the line's own POPIS, while the
        // purchase row prefers the invoice's TEXTFA.
        if (samovymer(kod) && !v.slovensko) kopieProdeje(prodeje, z, kod, zaklad, dph, pole(q, "POPIS"), v.sazby);
    }
}

// ---- issued invoices
} // namespace

// Returns one row per invoice and group. Head columns are read through max() only because the rows
// are grouped; within one invoice they are all the same.
QString DotazZaznamuVydanych(const VolbyZaznamu& v)
{
    // the group type: an export's kind above 09 groups under 830, a lower one by
    // its lines' type; a domestic invoice is one group
    const QString druh = QStringLiteral("coalesce(nullif(trim(H023.VYVOZ_TYP), ''), '00')");
    // (up to 2008 every export by its lines' type, 450 no export type, no line of '009' apart)
    const QString skupina = v.stary ? QStringLiteral("(case when %1 > '00' then H024.TYPDPH else '440' end)").arg(druh)
                                    : QStringLiteral("(case when %1 > '00' then (case when %1 > '09' then '830' else H024.TYPDPH end)"
                                                     " else '440' end)").arg(druh);
    // Decides where a group's amounts come from. When it holds, the lines are summed into KCBD12
    // and the head's columns are set to 0; otherwise the head's columns count and KCBD12 is 0. An
    // export with 420 lines of 1000 and 500 thus gives KCBD12 of 1500 and nothing else.
    const QString vyvoz = QStringLiteral("(%1 > '00' and max(H024.TYPDPH) in ('415','420','425','435','440'%2))")
                              .arg(druh, v.stary ? QString() : QStringLiteral(",'450'"));
    // In the later layout a group whose highest type is '009' takes only KCND and the exempt
    // columns from the head, and any other group leaves KCND at 0. Up to 2008 the condition is
    // always false.
    const QString bez009 = v.stary ? QStringLiteral("1 = 0") : QStringLiteral("max(H024.TYPDPH) = '009'");
    const QString hlava = QStringLiteral("(case when %1 then 0 else %2 end)");
    QString sql = QStringLiteral("select H023.FAKTURA, %1 as DRUH, %2 as SKUPINA, max(H023.KNIHA) as KNIHA, max(H023.NAZEV) as NAZEV,"
                                 " max(H023.DIC) as DIC, max(H023.DATDPH) as DATDPH, max(H023.FAKTCELK) as FAKTCELK,"
                                 " max(H023.KCCELC) as KCCELC, max(H023.KURZ) as KURZ, max(H023.KOEFKURZU) as KOEFKURZU,"
                                 " max(H023.STRED) as HSTRED, max(H023.ANAL) as HANAL, max(H023.ZAKAZKA) as HZAKAZKA,"
                                 " max(%4) as POPIS,"
                                 " max(H024.STRED) as STRED, max(H024.ANAL) as ANAL, max(H024.VYKON) as VYKON,"
                                 " max(H024.ZAKAZKA) as ZAKAZKA, max(H024.TYPDPH) as TYPMAX,"
                                 " (case when %3 then sum(H024.KCBD) else 0 end) as KCBD12")
                      .arg(druh, skupina, vyvoz,
                           v.stary ? QStringLiteral("H024.POPIS") : QStringLiteral("case when H024.CISLO = 'ZAOK' then null else H024.POPIS end"));
    // KCBD12 is missing from this list on purpose of the select above, where it is already the sum
    // of the lines.
    const char* const osvobozene[] = {"KCBD10", "KCBD11", "KCBD13", "KCBD14"};
    sql += QStringLiteral(", ")
           + hlava.arg(vyvoz, v.stary ? QStringLiteral("max(H023.KCND)")
                                      : QStringLiteral("(case when %1 then max(H023.KCND) else 0 end)").arg(bez009))
           + QStringLiteral(" as KCND");
    for (const char* c : osvobozene) sql += QStringLiteral(", ") + hlava.arg(vyvoz, QStringLiteral("max(H023.%1)").arg(QLatin1String(c))) + QStringLiteral(" as ") + QLatin1String(c);
    for (const char* c : {"KCBD1", "KCBD2", "KCBD3", "KCDPH1", "KCDPH2", "KCDPH3"})
        sql += QStringLiteral(", ") + hlava.arg(vyvoz, QStringLiteral("(case when %1 then 0 else max(H023.%2) end)").arg(bez009, QLatin1String(c)))
               + QStringLiteral(" as ") + QLatin1String(c);
    // The kinds are compared as text, which works because they have two digits; an invoice without
    // a kind counts as '00' and falls among the ordinary ones. Both limits of the Slovak range are
    // exclusive.
    const QString vyber = v.stary       ? QStringLiteral("(1 = 1)")
                          : v.slovensko ? QStringLiteral("(%1 > '70') and (%1 < '90')").arg(druh)
                                        : QStringLiteral("(%1 < '70')").arg(druh);
    // An invoice without lines gives no row because of the inner join, and one with an empty
    // DATVYST drops out because a comparison with null is not true.
    sql += QStringLiteral(" from H024 join H023 on H023.FAKTURA = H024.FAKTURA"
                          " where (H023.OBDOBIDPH >= :O1) and (H023.OBDOBIDPH <= :O2) and (H023.DATVYST > '01.01.1900') and %1%2"
                          " group by H023.FAKTURA, %3, %4 order by H023.FAKTURA")
               .arg(vyber, podminkaMeny(v, "H023"), druh, skupina);
    return sql;
}

namespace {

void vydanaZRadku(Zaznam& z, const db::Query& q, Currency kurz, int druh)
{
    const Currency b1 = castka(q, "KCBD1"), b2 = castka(q, "KCBD2"), b3 = castka(q, "KCBD3");
    const Currency d1 = castka(q, "KCDPH1"), d2 = castka(q, "KCDPH2"), d3 = castka(q, "KCDPH3");
    // The basic band gives the first type and a reduced band, 218 before 215, the second. Without
    // it the first filled amount in the order below decides: bases in bands 1 and 3 give 215 with
    // a second type of '0'.
    if (!b2.isZero()) {
        z.typ = QStringLiteral("210");
        z.typ2 = !b3.isZero() ? QStringLiteral("218") : !b1.isZero() ? QStringLiteral("215") : QStringLiteral("0");
    } else {
        z.typ2 = QStringLiteral("0");
        z.typ = !b1.isZero() ? QStringLiteral("215") : !b3.isZero() ? QStringLiteral("218")
              : !castka(q, "KCBD11").isZero() ? QStringLiteral("410") : !castka(q, "KCBD13").isZero() ? QStringLiteral("430")
              : !castka(q, "KCBD12").isZero() ? pole(q, "SKUPINA") : !castka(q, "KCBD10").isZero() ? QStringLiteral("530")
              : !castka(q, "KCND").isZero() ? QStringLiteral("9") : QStringLiteral("0");
    }
    z.kcnd = kratHal(castka(q, "KCND"), kurz);
    z.kcbd10 = kratHal(castka(q, "KCBD10"), kurz);
    z.kcbd11 = kratHal(castka(q, "KCBD11"), kurz);
    z.kcbd13 = kratHal(castka(q, "KCBD13"), kurz);
    z.kcbd14 = kratHal(castka(q, "KCBD14"), kurz);
    const Currency k12 = kratHal(castka(q, "KCBD12"), kurz);
    // KCBD12 is a single sum in the query; the export kind, 2 to 6, decides which of the five
    // columns it belongs to.
    if (druh == 2) z.kcbd12 = k12;
    else if (druh == 3) z.kcbd12a = k12;
    else if (druh == 4) z.kcbd12b = k12;
    else if (druh == 5) z.kcbd12c = k12;
    else if (druh == 6) z.kcbd12d = k12;
    // The head keeps the two reduced bands apart, so they are added before the conversion and
    // rounded once, which makes band 1 the total of both.
    z.kcbd1 = kratHal(b1 + b3, kurz);
    z.kcbd2 = kratHal(b2, kurz);
    z.kcbd3 = kratHal(b3, kurz);
    // At rate 1 the VAT is taken as booked. This also covers a listing in a foreign currency, for
    // which vydane passes a rate of 1.
    if (kurz == Currency::fromInt(1)) {
        z.kcdph1 = d1 + d3;
        z.kcdph2 = d2;
        z.kcdph3 = d3;
    } else {
        // the VAT is the converted gross less the converted base: they make the converted gross exactly
        z.kcdph1 = kratHal(b1 + d1 + b3 + d3, kurz) - z.kcbd1;
        // Base 1.01 and VAT 0.21 at 25.35 give a gross of 30.93 and a base of 25.60, so the VAT is
        // 5.33. Converted alone it would be 5.32 and the sum a heller short.
        z.kcdph2 = kratHal(b2 + d2, kurz) - z.kcbd2;
        z.kcdph3 = kratHal(b3 + d3, kurz) - z.kcbd3;
    }
}

// An issued invoice of the years up to 2008: one type, every amount converted alone.
void vydanaStara(Zaznam& z, const db::Query& q, Currency kurz, int druh)
{
    // There is no second type and no second reduced band here. The first filled amount in the
    // order below names the type, so an invoice with both bands is listed as 210.
    z.stary = true;
    z.typ = !castka(q, "KCBD2").isZero()    ? QStringLiteral("210")
            : !castka(q, "KCBD1").isZero()  ? QStringLiteral("215")
            : !castka(q, "KCBD11").isZero() ? QStringLiteral("410")
            : !castka(q, "KCBD13").isZero() ? QStringLiteral("430")
            : !castka(q, "KCBD12").isZero() ? pole(q, "SKUPINA")
            : !castka(q, "KCBD10").isZero() ? QStringLiteral("530")
            : !castka(q, "KCND").isZero()   ? QStringLiteral("9")
                                            : QStringLiteral("0");
    z.kcnd = kratHal(castka(q, "KCND"), kurz);
    z.kcbd10 = kratHal(castka(q, "KCBD10"), kurz);
    z.kcbd11 = kratHal(castka(q, "KCBD11"), kurz);
    z.kcbd13 = kratHal(castka(q, "KCBD13"), kurz);
    z.kcbd14 = kratHal(castka(q, "KCBD14"), kurz);
    const Currency k12 = kratHal(castka(q, "KCBD12"), kurz);
    if (druh == 2) z.kcbd12 = k12;
    else if (druh == 3) z.kcbd12a = k12;
    else if (druh == 4) z.kcbd12b = k12;
    else if (druh == 5) z.kcbd12c = k12;
    else if (druh == 6) z.kcbd12d = k12;
    // Base and VAT are rounded separately, so their sum can differ by a heller from the converted
    // gross, unlike in vydanaZRadku.
    z.kcbd1 = kratHal(castka(q, "KCBD1"), kurz);
    z.kcdph1 = kratHal(castka(q, "KCDPH1"), kurz);
    z.kcbd2 = kratHal(castka(q, "KCBD2"), kurz);
    z.kcdph2 = kratHal(castka(q, "KCDPH2"), kurz);
    souctyOsvobozenych(z);
}

// Writes one sales row for each row of the query and none to the purchases. The total in kccel is
// the whole invoice's, also when an export splits into several groups.
void vydane(db::Transaction& tr, const VolbyZaznamu& v, MemTable& prodeje)
{
    db::Query q(tr, DotazZaznamuVydanych(v));
    navazObdobi(q, v);
    for (q.Open(); !q.Eof(); q.Next()) {
        Zaznam z;
        z.znak = QStringLiteral("FV");
        z.kniha = q.FieldByName(QStringLiteral("KNIHA")).AsInteger();
        z.doklad = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        z.datDPH = q.FieldByName(QStringLiteral("DATDPH")).AsDate();
        z.nazev = pole(q, "NAZEV");
        z.dic = pole(q, "DIC");
        z.kccel = v.ciziMena ? castka(q, "FAKTCELK") : castka(q, "KCCELC");
        z.text = pole(q, "POPIS");
        nakladyZ(z, q, v.stredZHlavy);
        // Slovak invoices keep the head's amounts without conversion, carry one type whatever
        // their bands are, and are stored without flags or exempt sums.
        if (v.slovensko) {
            z.kcbd1 = castka(q, "KCBD1");
            z.kcbd2 = castka(q, "KCBD2");
            z.kcbd3 = castka(q, "KCBD3");
            z.kcdph1 = castka(q, "KCDPH1");
            z.kcdph2 = castka(q, "KCDPH2");
            z.kcdph3 = castka(q, "KCDPH3");
            z.kccel = castka(q, "FAKTCELK");
            z.typ = QStringLiteral("710");
            uloz(prodeje, z);
            continue;
        }
        // Amounts in a foreign listing are already in that currency, so they are only rounded to
        // hellers by the rate of 1.
        const Currency kurz = v.ciziMena ? Currency::fromInt(1) : kurzFaktury(q);
        if (v.stary) {
            vydanaStara(z, q, kurz, pole(q, "DRUH").toInt());
            uloz(prodeje, z);
            continue;
        }
        vydanaZRadku(z, q, kurz, pole(q, "DRUH").toInt());
        // The exempt sum and the flags read the columns filled just before, so both have to follow
        // vydanaZRadku.
        souctyOsvobozenych(z);
        priznaky(z, v.sazby);
        uloz(prodeje, z);
    }
}

// ---- cash documents
void pokladna(db::Transaction& tr, const VolbyZaznamu& v, MemTable& nakupy, MemTable& prodeje)
{
    // One row comes for each document and type (and STRED, except up to 2008). Receipts go to the
    // sales and payments to the purchases, a self-assessed payment to both.
    db::Query q(tr, DotazZaznamuPokladny(v));
    navazObdobi(q, v);
    // the partner's VAT number from the address book, by the name the document gives
    db::Query dicFirmy(tr, QStringLiteral("select max(DIC) from H031 where NAZEV = :NAZEV"));
    // Remembers the VAT number by partner name for this run, so that the address book is asked
    // once per name and not once per row.
    QHash<QString, QString> dice;
    auto dic = [&](const QString& nazev) {
        if (nazev.isEmpty()) return QString();
        auto i = dice.constFind(nazev);
        if (i != dice.constEnd()) return *i;
        dicFirmy.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
        dicFirmy.Open();
        const QString d = dicFirmy.Eof() ? QString() : dicFirmy.field(0).AsString().trimmed();
        dicFirmy.Close();
        // An unknown name is stored with an empty number too, so it is not looked up again.
        return *dice.insert(nazev, d);
    };
    for (q.Open(); !q.Eof(); q.Next()) {
        const int kod = cisloTypu(pole(q, "TYPDPH"));
        Currency kurz = castka(q, "KURZ");
        // A document without a rate counts as 1, so the divisions below leave its amounts
        // unchanged.
        if (kurz.isZero()) kurz = Currency::fromInt(1);
        Currency zaklad = castka(q, "KCBD"), dph = castka(q, "KCDPH");
        // Cash lines are held in CZK, the reverse of invoice lines: a listing in CZK takes them as
        // they are, and one in a foreign currency divides them by the rate.
        if (v.ciziMena) zaklad = delenoHal(zaklad, kurz), dph = delenoHal(dph, kurz);
        const bool prijem = pole(q, "ZNAK") == QLatin1String("P");
        Zaznam z;
        z.znak = prijem ? QStringLiteral("PP") : QStringLiteral("PV");
        z.kniha = q.FieldByName(QStringLiteral("KNIHA")).AsInteger();
        z.doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        z.datDPH = q.FieldByName(QStringLiteral("DATDPH")).AsDate();
        z.nazev = pole(q, "NAZEV");
        z.dic = dic(z.nazev);
        z.text = pole(q, "POPIS");
        z.typ = pole(q, "TYPDPH");
        // CASTKA is the whole document's amount and repeats on each row of it, while VALUTY is the
        // sum of this group's lines only.
        z.kccel = v.ciziMena ? castka(q, "VALUTY") : castka(q, "CASTKA");
        nakladyZ(z, q, false);
        const Currency sazba = castka(q, "SAZBADPH");
        if (v.stary) {
            // no partner's VAT number in those years' records
            z.dic.clear();
            // A receipt fills its record in place and is stored here; a payment leaves the storing
            // to nakupStary, which may write to both tables.
            if (prijem) {
                prodejStary(z, kod, zaklad, dph, sazba, v.sazby, true);
                uloz(prodeje, z);
            } else {
                z.varsym = pole(q, "VARSYM");
                nakupStary(z, kod, zaklad, dph, sazba, z.text, v.sazby, nakupy, prodeje);
            }
            continue;
        }
        if (v.slovensko) {
            // the Slovak documents in EUR: their CZK amounts back into EUR
            const int pasmo2 = prijem ? 710 : 720, pasmo1 = prijem ? 715 : 725;
            z.kccel = castka(q, "VALUTY");
            // Receipts accept only 710 and 715, payments only 720 and 725; any other type is
            // skipped without a row.
            if (kod != pasmo2 && kod != pasmo1) continue;
            (kod == pasmo2 ? z.kcbd2 : z.kcbd1) = delenoHal(castka(q, "KCBD"), kurz);
            (kod == pasmo2 ? z.kcdph2 : z.kcdph1) = delenoHal(castka(q, "KCDPH"), kurz);
            if (!prijem) z.kratici = kratici(kod);
            uloz(prijem ? prodeje : nakupy, z);
            continue;
        }
        if (prijem) {
            umistiProdej(z, kod, zaklad, dph, sazba, v.sazby, true);
            souctyOsvobozenych(z);
            priznaky(z, v.sazby);
            uloz(prodeje, z);
            continue;
        }
        z.varsym = pole(q, "VARSYM");
        // The computed VAT replaces the booked one before the purchase is placed, so both tables
        // work with the same figure. With true, 368 and 369 take dph3.
        if (samovymer(kod)) dph = dphSamovymeru(kod, zaklad, v.sazby, true);
        const bool umisteno = umistiNakup(z, kod, zaklad, dph, sazba, v.sazby);
        priznaky(z, v.sazby);
        z.kratici = kratici(kod);
        if (umisteno) uloz(nakupy, z);
        if (samovymer(kod)) kopieProdeje(prodeje, z, kod, zaklad, dph, z.text, v.sazby);
    }
}

// ---- general VAT documents
void obecne(db::Transaction& tr, const VolbyZaznamu& v, MemTable& nakupy, MemTable& prodeje)
{
    // Each line of a document gives its own row. The query offers no currency, partner or cost
    // columns, so those fields stay empty.
    db::Query q(tr, DotazZaznamuObecnych());
    navazObdobi(q, v);
    for (q.Open(); !q.Eof(); q.Next()) {
        const int kod = cisloTypu(pole(q, "TYPDPH"));
        // Types 201 to 299 and all above 400 are output, 301 to 399 input. The rest, such as 0, 9
        // or 300, leave no row.
        const bool vystup = (kod > 200 && kod < 300) || kod > 400;
        const bool vstup = kod > 300 && kod < 400;
        if (!vystup && !vstup) continue;
        const Currency zaklad = castka(q, "KCBD");
        Currency dph = castka(q, "KCDPH");
        Zaznam z;
        z.kniha = 111;
        z.doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        z.datDPH = q.FieldByName(QStringLiteral("DATDPH")).AsDate();
        z.text = pole(q, "TEXT");
        z.typ = pole(q, "TYPDPH");
        if (v.stary) {
            z.znak = vystup ? QStringLiteral("OP") : QStringLiteral("OV");
            // The query has no document total, so the amount is made from the line's own base and
            // VAT.
            z.kccel = zaklad + dph;
            if (vystup) {
                prodejStary(z, kod, zaklad, dph, castka(q, "SAZBADPH"), v.sazby, false);
                uloz(prodeje, z);
            } else {
                nakupStary(z, kod, zaklad, dph, castka(q, "SAZBADPH"), z.text, v.sazby, nakupy, prodeje);
            }
            continue;
        }
        if (vystup) {
            z.znak = QStringLiteral("OP");
            z.kccel = zaklad + dph;
            umistiProdej(z, kod, zaklad, dph, castka(q, "SAZBADPH"), v.sazby, false);
            souctyOsvobozenych(z);
            priznaky(z, v.sazby);
            uloz(prodeje, z);
            continue;
        }
        z.znak = QStringLiteral("OV");
        if (samovymer(kod)) dph = dphSamovymeru(kod, zaklad, v.sazby, true);
        // umistiNakup enters no VAT for 362 and 367, so the purchase total is the base alone. With
        // base 1000 and a dph2 of 21, the purchase shows 1000 and its sales copy 1210.
        z.kccel = kod == 362 || kod == 367 ? zaklad : zaklad + dph;
        const bool umisteno = umistiNakup(z, kod, zaklad, dph, castka(q, "SAZBADPH"), v.sazby);
        priznaky(z, v.sazby);
        z.kratici = kratici(kod);
        if (umisteno) uloz(nakupy, z);
        if (samovymer(kod)) {
            // kopieProdeje takes kccel over from the record it is given, so a copy with the gross
            // total is passed and the stored purchase stays as it was.
            Zaznam k = z;
            k.kccel = zaklad + dph;
            kopieProdeje(prodeje, k, kod, zaklad, dph, z.text, v.sazby);
        }
    }
}

} // namespace

QString DotazZaznamuPrijatych(const VolbyZaznamu& v)
{
    // POCET counts all lines of the invoice, which is how prijate recognises one with a single
    // line. The head's columns get the prefix H where the line has a column of the same name or a
    // band is meant. Invoices with an empty DATVYST drop out.
    return QStringLiteral(
        "select H022.FAKTURA, H022.TYPDPH, H022.KCBD, H022.KCDPH, H022.SAZBADPH, H022.POPIS, H022.STRED, H022.ANAL,"
        " H022.VYKON, H022.ZAKAZKA, H021.KNIHA, H021.NAZEV, H021.VARSYM, H021.DIC, H021.DATDPH, H021.FAKTCELK, H021.KCCELC,"
        " H021.KURZ, H021.KOEFKURZU, H021.STRED as HSTRED, H021.ANAL as HANAL, H021.ZAKAZKA as HZAKAZKA, H021.TEXTFA,"
        " H021.KCBD1 as HKCBD1, H021.KCBD2 as HKCBD2, H021.KCBD3 as HKCBD3, H021.KCDPH1 as HKCDPH1,"
        " H021.KCDPH2 as HKCDPH2, H021.KCDPH3 as HKCDPH3,"
        " (select count(*) from H022 P where P.FAKTURA = H022.FAKTURA) as POCET"
        " from H022 join H021 on H021.FAKTURA = H022.FAKTURA"
        " where (H021.OBDOBIDPH >= :O1) and (H021.OBDOBIDPH <= :O2) and (H021.DATVYST > '01.01.1900')%1"
        " order by H022.FAKTURA, H022.RADEK").arg(podminkaMeny(v, "H021"));
}

// The condition on H025.OBDOBIDPH also drops lines without a head, despite the left join.
QString DotazZaznamuPokladny(const VolbyZaznamu& v)
{
    // The replacements at the end search for exact pieces of this text, so a change to the STRED
    // or POPIS columns must be made there too. Up to 2008 STRED leaves the grouping and becomes a
    // max(), and POPIS is the highest text of the group instead of the first line's.
    return QStringLiteral(
        "select H026.ZNAK, H026.KNIHA, H026.DOKLAD, H026.TYPDPH, H026.STRED, max(H025.NAZEVDO) as NAZEV,"
        " max(H026.VARSYM) as VARSYM, max(H025.DATDPH) as DATDPH, max(H025.CASTKA) as CASTKA, max(H025.KURZ) as KURZ,"
        " max(H026.SAZBADPH) as SAZBADPH, max(H026.ANAL) as ANAL, max(H026.VYKON) as VYKON, max(H026.ZAKAZKA) as ZAKAZKA,"
        " sum(H026.VALUTY) as VALUTY, sum(H026.KCBD) as KCBD, sum(H026.KCDPH) as KCDPH,"
        " (select first 1 P.POPIS from H026 P where P.KNIHA = H026.KNIHA and P.ZNAK = H026.ZNAK and P.DOKLAD = H026.DOKLAD"
        "  order by P.RADEK) as POPIS"
        " from H026 left join H025 on (H026.KNIHA = H025.KNIHA) and (H026.ZNAK = H025.ZNAK) and (H026.DOKLAD = H025.DOKLAD)"
        " where (H025.OBDOBIDPH >= :O1) and (H025.OBDOBIDPH <= :O2)%1"
        " group by H026.ZNAK, H026.KNIHA, H026.DOKLAD, H026.TYPDPH%2"
        " order by H026.ZNAK, H026.KNIHA, H026.DOKLAD")
        .arg(podminkaMeny(v, "H025"), v.stary ? QString() : QStringLiteral(", H026.STRED"))
        .replace(QStringLiteral("H026.STRED, max(H025.NAZEVDO)"), v.stary ? QStringLiteral("max(H026.STRED) as STRED, max(H025.NAZEVDO)")
                                                                          : QStringLiteral("H026.STRED, max(H025.NAZEVDO)"))
        .replace(QStringLiteral("(select first 1 P.POPIS"), v.stary ? QStringLiteral("max(H026.POPIS) as POPIS, (select first 1 P.POPIS")
                                                                    : QStringLiteral("(select first 1 P.POPIS"))
        .replace(QStringLiteral("order by P.RADEK) as POPIS"), v.stary ? QStringLiteral("order by P.RADEK) as POPIS1")
                                                                       : QStringLiteral("order by P.RADEK) as POPIS"));
}

QString DotazZaznamuObecnych()
{
    // There is no :MENA here, because these documents are read only for listings in CZK.
    return QStringLiteral("select DOKLAD, DATDPH, TEXT, TYPDPH, SAZBADPH, KCBD, KCDPH from H027"
                          " where (OBDOBIDPH >= :O1) and (OBDOBIDPH <= :O2) order by DOKLAD, RADEK");
}

void DefinujZaznamy(MemTable& t)
{
    // The table is closed before its fields are replaced and is left closed; the caller opens it.
    // Fields defined earlier are dropped, so a table may be used again.
    t.Close();
    t.clearFields();
    t.addFields(kPole);
}

QString KontrolaVolebZaznamu(const VolbyZaznamu& v)
{
    // An empty result means that the options can be used. VypocetZaznamu does not make this check
    // itself, so it belongs before that call.
    if (v.ciziMena && (v.mena.isEmpty() || v.mena == QLatin1String("CZK"))) return txt("Není zadána měna pro výpočet !");
    return {};
}

void VypocetZaznamu(db::Transaction& tr, const VolbyZaznamu& v, MemTable& nakupy, MemTable& prodeje,
                    const std::function<void(const QString&)>& stav)
{
    // Both tables are set up before the first source, as the received invoices already write to
    // the sales. Rows of an earlier run are not kept.
    for (MemTable* t : {&nakupy, &prodeje}) {
        DefinujZaznamy(*t);
        t->Open();
    }
    auto ohlas = [&](const char* t) {
        // The callback is optional; calling an empty std::function would throw.
        if (stav) stav(txt(t));
    };
    ohlas("Výpočet přehledu - faktury přijaté");
    prijate(tr, v, nakupy, prodeje);
    ohlas("Výpočet přehledu - faktury vystavené");
    vydane(tr, v, prodeje);
    ohlas("Výpočet přehledu - pokladna");
    pokladna(tr, v, nakupy, prodeje);
    // the general documents are in CZK and have no Slovak variant
    if (!v.ciziMena && !v.slovensko) {
        ohlas("Výpočet přehledu - obecné doklady");
        obecne(tr, v, nakupy, prodeje);
    }
}

} // namespace dph
