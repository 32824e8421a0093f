/*
 * Does the arithmetic, parsing, checking and reading behind rental contracts. An item found by
 * NajdiPolozku becomes a contract line through RadekZPolozky; NaplnDnyHod then turns two moments
 * into days or hours, and SpoctiSoucty turns those and the lines into rent, deposit and total.
 * NaplnDnyHod has to run before SpoctiSoucty, which reads its result from the head. The database
 * functions only select, inside the caller's transaction, and NactiPrehled hands its rows over as
 * text in a memory table.
 */
#include "stock/pronajem/najem.h"
#include <QRegularExpression>
#include <algorithm>
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/db/query.h"
#include "platform/programtime.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/rounding.h"
#include "shared/codelists/cisrady.h"
#include "shared/text/texts.h"

namespace stock::najem {

// The values are matched to UrovneSazeb by position alone. Its six members share one type, so
// reordering them there without reordering this list would swap rates with no error from the
// compiler.
UrovneSazeb UrovneZNastaveni()
{
    return {TS001.PronTypCDen, TS001.PronTypCHod, TS001.PronTypCPau, TS001.PronTypCVik, TS001.PronTypCTyd, TS001.PronTypCSez};
}

// The two tests also keep the index inside the six prices: level 3 reads ceny[3], while 6 or more
// falls back to ceny[0].
Currency CenaUrovne(const PolozkaNajmu& p, int uroven)
{
    if (uroven <= 0) return {};
    return uroven <= 5 ? p.ceny[uroven] : p.ceny[0];
}

// Rates that do not belong to the contract's kind stay zero. SpoctiSoucty relies on this: it adds
// the time product and the piece product for each line whatever the kind, and the unused one comes
// out as 0.
RadekNajmu RadekZPolozky(const PolozkaNajmu& p, int sazba3Typ, const UrovneSazeb& u)
{
    RadekNajmu r;
    r.cislo = p.cislo;
    r.nazev = p.nazev;
    r.popis = p.popis;
    r.mj = p.mj;
    r.mnoz = Currency::fromInt(1);
    if (sazba3Typ == 0) {
        r.sazba1 = CenaUrovne(p, u.den);
        r.sazba2 = CenaUrovne(p, u.hod);
    }
    // Slot 0 is a filler so that the kind can be used directly as the index; kind 2, for instance,
    // takes the price level in u.vikend. A kind outside 1 to 4 leaves the third rate at zero.
    const int urovne3[] = {0, u.pausal, u.vikend, u.tyden, u.sezona};
    if (sazba3Typ >= 1 && sazba3Typ <= 4) r.sazba3 = CenaUrovne(p, urovne3[sazba3Typ]);
    // price level 5 is the item's deposit
    r.kauce = p.ceny[5];
    return r;
}

// The result holds either days or hours, not both. 23 h 50 min rounds up to 24 hours and so
// becomes 1 day; 25 h 14 min is 1 day, but 25 h 15 min rounds to 26 hours and gives 2 days. Less
// than a quarter of an hour gives zero for both.
std::optional<DnyHodiny> SpoctiDnyHod(const QDateTime& od, const QDateTime& doKdy)
{
    if (!od.isValid() || !doKdy.isValid()) return std::nullopt;
    const qint64 sekundy = od.secsTo(doKdy);
    // The upper limit also keeps the hour count, at most 240000, well within an int.
    if (sekundy < 0 || sekundy > qint64(10000) * 86400) return std::nullopt;
    // a rest of a quarter of an hour counts as one more hour
    int h = int(sekundy / 3600);
    if (sekundy % 3600 >= 900) ++h;
    DnyHodiny v;
    const int d = h / 24, r = h % 24;
    if (d < 1) {
        v.hod = h;
    } else {
        // The surplus is tested on the already rounded hours, so 1 h 15 min over a full day is
        // enough for another day.
        v.dny = d + (r >= 2 ? 1 : 0);
    }
    return v;
}

// Both fields are overwritten together, so a rental that grows from hours to days loses its old
// hours. When the span cannot be counted, the earlier values stay, including any typed by hand.
void NaplnDnyHod(HlavaNajmu& h, bool kUkonceni)
{
    const auto v = SpoctiDnyHod(h.datum, kUkonceni ? h.datUkon : h.datPred);
    if (!v) return;
    h.dny = Currency::fromInt(v->dny);
    h.hod = Currency::fromInt(v->hod);
}

// Overwrites the head's deposit, rent and total from the lines; the discount is neither read nor
// changed. With 2 days, one line of quantity 3, day rate 100, third rate 0 and deposit 1000, the
// rent is 600, and the total is 1600 when paid at hand-over or -400 at the end.
void SpoctiSoucty(Smlouva& s, bool uhradaPriPredani)
{
    HlavaNajmu& h = s.hlava;
    const Currency jedna = Currency::fromInt(1);
    Currency kauce, najem;
    for (const RadekNajmu& r : s.radky) {
        // The deposit is added once per line and not multiplied by the quantity, unlike the rates.
        kauce += r.kauce;
        Currency cas;
        // Days take precedence: hours are charged only when there is less than one day, so the two
        // never add up.
        if (h.dny >= jedna) cas = h.dny * r.mnoz * r.sazba1;
        else if (h.hod >= jedna) cas = h.hod * r.mnoz * r.sazba2;
        // A piece count below 1 acts as one, so a flat rate is charged even when no pieces were
        // entered: quantity 3 at 50 gives 150, and with 2 pieces 300.
        const Currency kusy = h.ks >= jedna ? h.ks * r.mnoz * r.sazba3 : r.mnoz * r.sazba3;
        // each of the two products to whole crowns on its own
        najem += Zaokrouhli(0, cas) + Zaokrouhli(0, kusy);
    }
    h.kauce = kauce;
    h.najem = najem;
    h.celkem = uhradaPriPredani ? najem + kauce : najem - kauce;
}

// The pattern only checks the shape; QDate and QTime then reject impossible values such as 31.2.
// or 25:00. A typed time replaces cas, otherwise cas is used as given.
std::optional<QDateTime> CtiDatumCas(const QString& text, const QTime& cas)
{
    QString t = text.trimmed();
    // Commas count as dots, so "5,3," reads the same as "5.3.".
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // The dot after the month is required even without a year, so "5.3" is refused. A time may
    // follow either form, separated by white space.
    static const QRegularExpression vzor(QStringLiteral(R"(^(\d{1,2})\.(\d{1,2})\.(\d{4})?(?:\s+(\d{1,2}):(\d{2}))?$)"));
    const QRegularExpressionMatch m = vzor.match(t);
    if (!m.hasMatch()) return std::nullopt;
    // The year comes from the program's own date, so "29.2." is valid only when that year is a
    // leap year.
    const int rok = m.captured(3).isEmpty() ? programtime::today().year() : m.captured(3).toInt();
    const QDate d(rok, m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid()) return std::nullopt;
    QTime c = cas;
    if (!m.captured(4).isEmpty()) {
        c = QTime(m.captured(4).toInt(), m.captured(5).toInt());
        if (!c.isValid()) return std::nullopt;
    }
    return QDateTime(d, c);
}

// Reads back what TextKc shows as well as what a user types. An empty text is a valid zero, which
// lets a discount be removed by clearing its field; callers must not take it for an error.
std::optional<Currency> CtiCastku(const QString& text)
{
    QString t = text.trimmed();
    // Plain and no-break spaces both go, so an amount with grouped thousands such as "1 250,00"
    // reaches the parser as "1250,00".
    t.remove(QLatin1Char(' ')).remove(QChar(0xa0));
    if (t.isEmpty()) return Currency();
    const std::optional<Currency> c = Currency::parse(t);
    if (!c) return std::nullopt;
    // ten digits of crowns: what the sale document's totals hold
    if (*c >= Currency::fromInt(10000000000LL) || *c <= -Currency::fromInt(10000000000LL)) return std::nullopt;
    return c;
}

QString TextKc(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }
// Integer division drops the fraction without rounding: 2.75 shows as 2.
QString TextCeleho(Currency c) { return QString::number(c.raw() / Currency::Scale); }
// An invalid moment becomes an empty text, which CtiDatumCas refuses; a valid one is written in a
// form it can read back, without the seconds.
QString TextCasu(const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy hh:mm")) : QString(); }

// Returns the message for the first rule broken, so the order of the tests decides what the user
// sees. An empty result means that none was broken.
QString KontrolaSmlouvy(const Smlouva& s)
{
    const HlavaNajmu& h = s.hlava;
    if (h.jmeno.trimmed().isEmpty()) return QStringLiteral("Není zadáno jméno nájemce !");
    if (h.cisloOP.trimmed().isEmpty()) return QStringLiteral("Není zadáno číslo OP nájemce !");
    if (!h.datum.isValid()) return QStringLiteral("Chybně zadané datum zapůjčení !");
    // The planned return is optional: it is compared only when set, and may equal the start.
    if (h.datPred.isValid() && h.datPred < h.datum) return QStringLiteral("Datum vrácení je před datem zapůjčení !");
    if (s.radky.empty()) return QStringLiteral("Nejsou zadány předměty pronájmu !");
    // The same limit as in CtiCastku, applied again here because products and sums can exceed it
    // even when each typed amount was within it.
    const Currency mez = Currency::fromInt(10000000000LL);
    for (const RadekNajmu& r : s.radky) {
        if (r.kauce < Currency()) return QStringLiteral("Kauce nesmí být záporná !");
        if (r.mnoz <= Currency()) return QStringLiteral("Chybně zadané množství !");
        for (Currency c : {r.mnoz, r.sazba1, r.sazba2, r.sazba3, r.kauce})
            if (c >= mez || c <= -mez) return QStringLiteral("Částka je mimo rozsah !");
    }
    for (Currency c : {h.kauce, h.najem, h.celkem, h.dny, h.hod, h.ks})
        if (c >= mez || c <= -mez) return QStringLiteral("Částka je mimo rozsah !");
    if (h.dny < Currency() || h.hod < Currency() || h.ks < Currency()) return QStringLiteral("Chybně zadané množství !");
    return {};
}

namespace {

// Trims the value, so padding from fixed-length columns does not reach the screen or later
// comparisons.
QString text(const db::Query& q, const char* p) { return q.FieldByName(QLatin1String(p)).AsString().trimmed(); }
Currency castka(const db::Query& q, const char* p) { return q.FieldByName(QLatin1String(p)).AsCurrency(); }

} // namespace

// Reads the head first and the lines only if it exists. The number is set after the row is found,
// so a doklad of 0 in the result tells the caller that there is no such contract.
Smlouva NactiSmlouvu(db::Transaction& tr, int64_t doklad)
{
    Smlouva s;
    db::Query q(tr, QStringLiteral("select * from S027 where DOKLAD = :DOKLAD"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    if (q.Eof()) return s;
    HlavaNajmu& h = s.hlava;
    h.doklad = doklad;
    h.datum = q.FieldByName(QStringLiteral("DATUM")).AsDateTime();
    h.datPred = q.FieldByName(QStringLiteral("DATPRED")).AsDateTime();
    h.datUkon = q.FieldByName(QStringLiteral("DATUKON")).AsDateTime();
    h.nazevDO = text(q, "NAZEVDO");
    h.jmeno = text(q, "JMENO");
    h.ulice = text(q, "ULICE");
    h.misto = text(q, "MISTO");
    h.psc = text(q, "PSC");
    h.ico = text(q, "ICO");
    h.dic = text(q, "DIC");
    h.telefon = text(q, "TELEFON");
    h.mobil = text(q, "MOBIL");
    h.email = text(q, "EMAIL");
    h.cisloOP = text(q, "CISLOOP");
    h.typV = text(q, "TYPV");
    h.sazba3Text = text(q, "SAZBA3TEXT");
    // Read without the trimming helper, so the note keeps its leading and trailing white space.
    h.poznamka = q.FieldByName(QStringLiteral("POZNAMKA")).AsString();
    h.dny = castka(q, "DNY");
    h.hod = castka(q, "HOD");
    h.ks = castka(q, "KS");
    h.kauce = castka(q, "KAUCE");
    h.najem = castka(q, "NAJEM");
    h.sleva = castka(q, "SLEVA");
    h.celkem = castka(q, "CELKEM");
    h.doklad2 = q.FieldByName(QStringLiteral("DOKLAD2")).AsInt64();
    h.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    h.vypis = q.FieldByName(QStringLiteral("VYPIS")).AsInt64();
    h.sazba3Typ = q.FieldByName(QStringLiteral("SAZBA3TYP")).AsInteger();
    h.cu = q.FieldByName(QStringLiteral("CU")).AsInteger();
    h.cu2 = q.FieldByName(QStringLiteral("CU2")).AsInteger();
    q.Close();
    // The order by RADEK makes the vector follow the stored line order, which a select alone does
    // not guarantee.
    db::Query r(tr, QStringLiteral("select * from S028 where DOKLAD = :DOKLAD order by RADEK"));
    r.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    for (r.ExecQuery(); !r.Eof(); r.Next()) {
        RadekNajmu x;
        x.radek = r.FieldByName(QStringLiteral("RADEK")).AsInteger();
        x.cislo = text(r, "CISLO");
        x.nazev = text(r, "NAZEV");
        x.popis = text(r, "POPIS");
        x.mj = text(r, "MJ");
        x.evidCis = text(r, "EVIDCIS");
        x.poznamka1 = text(r, "POZNAMKA1");
        x.mnoz = castka(r, "MNOZ");
        x.sazba1 = castka(r, "SAZBA1");
        x.sazba2 = castka(r, "SAZBA2");
        x.sazba3 = castka(r, "SAZBA3");
        x.kauce = castka(r, "KAUCE");
        s.radky.push_back(x);
    }
    return s;
}

// The warehouse belongs to the join condition and not to the where clause, so an item without a
// card in that warehouse is still found, with the item's own PCENA and a balance of 0. Moving it
// to the where clause would lose those items.
std::optional<PolozkaNajmu> NajdiPolozku(db::Transaction& tr, int sklad, const QString& cislo)
{
    db::Query q(tr, QStringLiteral("select P.CISLO, P.NAZEV, P.POPIS, P.MJ, P.PCENA1, P.PCENA2, P.PCENA3, P.PCENA4, P.PCENA5,"
                                   " coalesce(K.PCENA, P.PCENA) as PCENA, coalesce(K.ZUSTSKUT, 0) as ZUSTSKUT"
                                   " from S010 P left join S011 K on K.CISLO = P.CISLO and K.SKLAD = :SKLAD"
                                   " where P.CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed().toUpper());
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    PolozkaNajmu p;
    p.sklad = sklad;
    p.cislo = text(q, "CISLO");
    p.nazev = text(q, "NAZEV");
    p.popis = text(q, "POPIS");
    p.mj = text(q, "MJ");
    p.zustSkut = castka(q, "ZUSTSKUT");
    p.ceny[0] = castka(q, "PCENA");
    const char* ceny[] = {"PCENA1", "PCENA2", "PCENA3", "PCENA4", "PCENA5"};
    // Shifted by one because slot 0 holds the sales price: PCENA1 goes to ceny[1] and PCENA5, the
    // deposit, to ceny[5].
    for (int i = 0; i < 5; ++i) p.ceny[i + 1] = castka(q, ceny[i]);
    return p;
}

// "ab1" searches for numbers starting with "AB1", "*vrt" for names or descriptions containing
// "VRT". The typed text is returned for binding as :S and is not built into the statement.
std::pair<QString, QString> DotazPolozkyNajmu(const QString& text)
{
    QString t = text.trimmed().toUpper();
    const bool uvnitr = t.startsWith(QLatin1Char('*'));
    if (uvnitr) t = t.mid(1).trimmed();
    // STARTING is case-sensitive in Firebird, hence the upper-casing on both sides. The OR is not
    // bracketed as a whole, so a further AND appended to it would apply to the description half
    // only.
    const QString kde = uvnitr ? QStringLiteral("(UPPER(NAZEV COLLATE PXW_CSY) CONTAINING :S) OR (UPPER(POPIS COLLATE PXW_CSY) CONTAINING :S)")
                               : QStringLiteral("UPPER(CISLO) STARTING :S");
    return {QStringLiteral("SELECT CISLO, NAZEV, POPIS, MJ, PCENA, PCENA1, PCENA5 FROM S010 WHERE ") + kde, t};
}

// The test on A.CARKOD drops the cards that the left join leaves without an item. Unlike
// NajdiPolozku, this finds only items with a card in the given warehouse.
QString DotazKoduNajmu()
{
    return QStringLiteral("select B.SKLAD, B.CISLO, B.NAZEV, B.POPIS, B.ZUSTSKUT, B.MJ, A.PCENA5, A.PCENA1, A.PCENA2, A.PCENA3,"
                          " A.PCENA4, A.PCENA, A.CARKOD from S011 B left join S010 A on A.CISLO = B.CISLO"
                          " where (A.CARKOD = :KOD) and (B.SKLAD = :SKLAD)");
}

// Translates character by character and leaves out those for which PrevedZnakKlavesnice gives a
// null character, so the result can be shorter than the input.
QString KodZeCtecky(const QString& text)
{
    QString r;
    for (const QChar c : text) {
        const QChar us = PrevedZnakKlavesnice(c);
        if (!us.isNull()) r += us;
    }
    return r.trimmed().toUpper();
}

bool SkladExistuje(db::Transaction& tr, int sklad)
{
    db::Query q(tr, QStringLiteral("select count(*) from SC04 where SKLAD = :SKLAD"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ExecQuery();
    // A count returns one row even for an empty table, so the field can be read without testing
    // Eof.
    return q.field(0).AsInteger() > 0;
}

// A negative answer from DalsiCislo is shown as 0. As nothing is reserved, another entry may be
// offered the same number in the meantime.
int64_t NavrhCislaSmlouvy(db::Transaction& tr)
{
    db::Query q(tr);
    return std::max<int64_t>(0, DalsiCislo(QStringLiteral("NS"), TS002.KnihaPron, false, q));
}

// Rebuilds the table's layout on each call, so the caller may pass one that has been used before.
// Contracts without a settlement sale stay in the list with those columns empty, because S021 is
// joined from the left; contracts without an end drop out, because a null fails the date
// comparison.
void NactiPrehled(db::Transaction& tr, const QDate& od, const QDate& doKdy, int64_t doklad1, int64_t doklad2, MemTable& tab)
{
    static const MemFieldSpec pole[] = {
        {"DOKLAD", MemFieldType::String, 20},  {"DATUM", MemFieldType::String, 10},   {"JMENO", MemFieldType::String, 40},
        {"DATUKON", MemFieldType::String, 10}, {"FAKTURA", MemFieldType::String, 20}, {"NAZEVDO", MemFieldType::String, 40},
        {"FAKTCELK", MemFieldType::String, 20}, {"CELKEM", MemFieldType::String, 20}, {"NAJEM", MemFieldType::String, 20},
        {"KAUCE", MemFieldType::String, 20},   {"VYPIS", MemFieldType::String, 20}};
    // The table is closed before its fields are replaced and opened only when the new set is
    // complete.
    tab.Close();
    tab.clearFields();
    for (const MemFieldSpec& p : pole) tab.addField(QLatin1String(p.name), p.type, p.size);
    tab.Open();
    QString sql = QStringLiteral(
        "select A.Doklad, cast(A.Datum as Date) as Datum, A.Jmeno, cast(A.DatUkon as Date) as DatUkon,\n"
        "       B.Faktura, B.NazevDO, B.FaktCelk, A.Celkem,\n"
        "       (coalesce(A.Najem,0) - coalesce(A.Sleva,0)) as Najem, A.Kauce, B.Vypis\n"
        "  from S027 A left join S021 B on B.Doklad = A.Doklad2\n"
        " where (A.DatUkon >= :Datum1) and (A.DatUkon < :Datum2)");
    // These two parameters exist only when this text is added, so the binding below must stay
    // under the same condition.
    if (doklad1 > 0) sql += QStringLiteral("\n   and (A.Doklad >= :Doklad1) and (A.Doklad <= :Doklad2)");
    sql += QStringLiteral(" order by A.Doklad");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("Datum1")).setDate(od);
    // The limit is the start of the following day and is itself excluded, so a contract ended at
    // 23:59 on the last day is still included.
    q.ParamByName(QStringLiteral("Datum2")).setDate(doKdy.addDays(1));
    if (doklad1 > 0) {
        q.ParamByName(QStringLiteral("Doklad1")).setInt64(doklad1);
        // Without a second number the range shrinks to the first one: 120 and 0 select contract
        // 120 alone.
        q.ParamByName(QStringLiteral("Doklad2")).setInt64(doklad2 > 0 ? doklad2 : doklad1);
    }
    // Nulls become empty text here, so a missing sale does not print as zero. The three helpers
    // take column positions, so a change to the select list must be followed in the loop below.
    const auto cislo = [&q](int i) { return q.field(i).isNull() ? QString() : QString::number(q.field(i).AsInt64()); };
    const auto den = [&q](int i) { return q.field(i).isNull() ? QString() : q.field(i).AsDate().toString(QStringLiteral("dd.MM.yyyy")); };
    const auto castka = [&q](int i) { return q.field(i).isNull() ? QString() : TextKc(q.field(i).AsCurrency()); };
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        tab.Append();
        tab.NastavPole(QStringLiteral("DOKLAD"), cislo(0));
        tab.NastavPole(QStringLiteral("DATUM"), den(1));
        tab.NastavPole(QStringLiteral("JMENO"), q.field(2).AsString().trimmed());
        tab.NastavPole(QStringLiteral("DATUKON"), den(3));
        tab.NastavPole(QStringLiteral("FAKTURA"), cislo(4));
        tab.NastavPole(QStringLiteral("NAZEVDO"), q.field(5).AsString().trimmed());
        tab.NastavPole(QStringLiteral("FAKTCELK"), castka(6));
        tab.NastavPole(QStringLiteral("CELKEM"), castka(7));
        tab.NastavPole(QStringLiteral("NAJEM"), castka(8));
        tab.NastavPole(QStringLiteral("KAUCE"), castka(9));
        tab.NastavPole(QStringLiteral("VYPIS"), cislo(10));
        tab.Post();
    }
    // Returns to the first row, since appending leaves the table at its end.
    tab.First();
}

// Any valid end blocks the cancel, whatever put it there; an empty result means that the contract
// may be cancelled.
QString KontrolaZruseni(const HlavaNajmu& h)
{
    if (h.datUkon.isValid()) return QStringLiteral("Smlouva již byla vyúčtována - nelze ji zrušit !");
    return {};
}

} // namespace stock::najem
