/*
 * Collects the VAT lines of one control-statement period from invoices, cash documents and general
 * documents, sorts them into the sections A1 to B3 and writes the DPHKH1 filing. The data runs one
 * way: source tables into Surovy rows in memory, these into U145, grouped by section into U142,
 * and summed by section into U141. Vypocet drives these steps inside one unit of work, and Polozky
 * and Soucty read the results back in their own transactions, so they have meaning only after it.
 * Rows in U145, U142 and U141 belong to a workstation through CU. ZapisDPHKH1 touches no database;
 * it writes what its caller hands over in ZdrojKH.
 */
#include "accounting/dph/kontrolnihlaseni.h"
#include <QSet>
#include "books/provadecukonu.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace dph {

namespace {


// VAT types are three-character codes compared as text: "310" to "319" is
// every code from "310" up to, not including, "320".
bool vRozsahu(const QString& typ, const char* od, const char* doVcetne)
{
    // The length test makes text order agree with numeric order. Without it "3100" would sort
    // between "310" and "319" and pass; a blank type fails here too.
    return typ.size() == 3 && typ >= QLatin1String(od) && typ <= QLatin1String(doVcetne);
}
// The gaps matter: 240 to 249, 280 to 309 and 340 to 349 are not taken, and neither is "009",
// which prijate and pokladni treat separately when they build the document total.
bool typPrijatych(const QString& t)
{
    return vRozsahu(t, "220", "239") || vRozsahu(t, "250", "279") || vRozsahu(t, "310", "339") ||
           vRozsahu(t, "350", "379");
}
bool typVystavenych(const QString& t) { return vRozsahu(t, "210", "219") || vRozsahu(t, "420", "425"); }
// Tests the type as stored on the document, before typMinusSto. "361" is in the set but "261" is
// not, so a caller that subtracted the hundred first would send such a line to A2 instead of B1.
bool typB1(const QString& t)
{
    static const QSet<QString> b1 = {"260", "265", "268", "360", "361", "362", "365", "366", "367", "368", "369"};
    return b1.contains(t);
}
// Expects a type that typPrijatych has accepted, because everything left over falls into A2. BX is
// a provisional section: rozdelDoSekci turns it into B2 or B3 once the document total is known.
QString vetaPrijatych(const QString& t)
{
    if (typB1(t)) return QStringLiteral("B1");
    if (vRozsahu(t, "310", "319")) return QStringLiteral("BX");
    return QStringLiteral("A2");
}
// AX is provisional as well and becomes A4 or A5 in rozdelDoSekci. Callers filter with
// typVystavenych first, since any type but 420 and 425 ends here.
QString vetaVystavenych(const QString& t)
{
    return t == QLatin1String("420") || t == QLatin1String("425") ? QStringLiteral("A1") : QStringLiteral("AX");
}
// Maps the types 320 to 379 onto 220 to 279, for example "366" to "266". Text that is not a number
// comes back unchanged.
QString typMinusSto(const QString& t)
{
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? QString::number(n - 100) : t;
}

// The rate class (1 first reduced, 2 basic, 3 second reduced) of a purchase
// type, and whether the line's own tax stands (else base × rate).
int tridaNakupu(const QString& t, bool* danRadku)
{
    // A type in none of the three sets, such as "250", gives class 0. pridejTridu then drops it,
    // so its amounts count in kcBD and kcDPH but in no rate class.
    static const QSet<QString> t1 = {"315", "316", "325", "326", "335", "336", "365", "366",
                                     "367", "375", "376", "225", "235", "265", "275"};
    static const QSet<QString> t2 = {"310", "311", "320", "321", "330", "331", "360", "361",
                                     "362", "370", "371", "220", "230", "260", "270"};
    static const QSet<QString> t3 = {"318", "319", "328", "329", "338", "339", "368",
                                     "369", "378", "379", "228", "238", "268", "278"};
    *danRadku = vRozsahu(t, "310", "319");
    if (t1.contains(t)) return 1;
    if (t2.contains(t)) return 2;
    if (t3.contains(t)) return 3;
    return 0;
}
// 420 and 425 have no rate class here, so rows of section A1 from invoices and cash receipts carry
// their base in kcBD alone, which is also the column souctySekci sums for A1.
int tridaProdeje(const QString& t)
{
    if (t == QLatin1String("215")) return 1;
    if (t == QLatin1String("210")) return 2;
    if (t == QLatin1String("218")) return 3;
    return 0;
}
// Goes by the last digit only: "325" and "425" both give class 1. This differs from tridaProdeje,
// which gives 0 for "425". A type of another length yields a null character and so class 0.
int tridaObecnych(const QString& t)
{
    const QChar c = t.size() == 3 ? t.at(2) : QChar();
    if (c == u'5' || c == u'6' || c == u'7') return 1;
    if (c == u'0' || c == u'1' || c == u'2') return 2;
    if (c == u'8' || c == u'9') return 3;
    return 0;
}

// One gathered row before grouping. It carries three kinds of amounts that later steps treat
// differently: the document total kcCelk, compared with the threshold; the line amounts, which are
// summed; and the header amounts, which repeat in each row of the document and must never be
// summed.
struct Surovy {
    QString veta, zdroj;
    int64_t doklad = 0;
    QString dic, evCisDok;
    QDate datDPH;
    QString typDPH;
    Currency kcCelk, kcBD, kcDPH;
    // Index 0 stays unused so that the rate class can serve directly as the index.
    Currency bd[4], dph[4];     // by rate class 1..3
    // Amounts from the document's header. hlavickyZaRadky puts them in place of the line sums when
    // the document gave a single group. Only the invoice sources fill them.
    Currency kcBDA, bdA[4], dphA[4];
    // khRadek equal to 1 moves the document to A4 or B2 whatever its total; khPomer goes out as
    // the attribute pomer of B2.
    int kodPP = 0, khRadek = 0, khPomer = 0;
    QString jmeno, misto;
    // General documents never set the rate, so their rows keep 1.
    Currency kurz = Currency::fromInt(1);
};

// Class 0 must stop here, or the amounts would land in the unused slot 0. The upper bound is not
// tested: the trida functions return at most 3.
void pridejTridu(Surovy& r, int trida, Currency zaklad, Currency dan)
{
    if (trida < 1) return;
    r.bd[trida] += zaklad;
    r.dph[trida] += dan;
}

// A failed conversion throws, so the gathering stops with a message instead of going on with a
// wrong amount in the statement.
Currency prevod(Currency castka, Currency kurz, Currency jednotky)
{
    const auto c = doklad::CastkaVKc(castka, kurz, jednotky, 2);
    if (!c) throw TChybaKnihy(QStringLiteral("Částku nelze převést kurzem !"), QStringLiteral("CastkaVKc"));
    return *c;
}

Currency cur(const db::Query& q, const char* pole) { return q.FieldByName(QString::fromLatin1(pole)).AsCurrency(); }
// Trimming lets padded columns compare equal to the type codes, and turns a column of spaces into
// the empty text that the later isEmpty tests look for.
QString txt(const db::Query& q, const char* pole) { return q.FieldByName(QString::fromLatin1(pole)).AsString().trimmed(); }
int cele(const db::Query& q, const char* pole) { return q.FieldByName(QString::fromLatin1(pole)).AsInteger(); }

// FP: the received invoices' lines of the purchase types, one row a line.
void prijate(db::Transaction& t, int obdobi, std::vector<Surovy>& out)
{
    // Sorting by invoice is essential: a change of the number is the only sign that an invoice has
    // ended. Unsorted lines would split one invoice into several partial totals.
    db::Query q(t, QStringLiteral(
        "select h.Faktura, h.DIC, h.PuvDoklad, h.DatDPH, h.Kurz, h.KoefKurzu, h.KcND, h.KcBD0, h.KcBD1, h.KcBD2,\n"
        "  h.KcBD3, h.KcDPH1, h.KcDPH2, h.KcDPH3, h.DPH1, h.DPH2, h.DPH3, h.Nazev, h.Misto, h.KHradek, h.KHpomer,\n"
        "  l.TypDPH, l.KcBD as LBD, l.KcDPH as LDPH, l.KodPP\n"
        " from H021 h join H022 l on l.Faktura = h.Faktura\n"
        " where h.ObdobiKH = :Obdobi and h.DatVyst is not null\n"
        " order by h.Faktura, l.Radek"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ExecQuery();
    // The lines of one invoice are gathered: its total and its "009" bases
    // belong to every row it gives.
    std::vector<Surovy> faktura;
    // celkem and mimo stay in the invoice's currency and are converted once at the end, so the
    // total is not a sum of separately rounded lines. kurzF and jednF remember the rate of the
    // invoice being gathered.
    Currency celkem, mimo, kurzF = Currency::fromInt(1), jednF = Currency::fromInt(1);
    // Closes one invoice. With a line of 10000 + 2100 and a "009" line of 500, at rate 1, each of
    // its rows gets kcCelk 12100 and its kcBDA is lowered by 500. An invoice without statement
    // lines adds nothing to out but still clears the sums.
    auto uzavri = [&] {
        const Currency kc = prevod(celkem, kurzF, jednF);
        const Currency mimoKc = prevod(mimo, kurzF, jednF);
        for (Surovy& r : faktura) {
            r.kcCelk = kc;
            r.kcBDA -= mimoKc;
            out.push_back(r);
        }
        faktura.clear();
        celkem = mimo = Currency();
    };
    // The first row normally differs from -1 and closes an empty invoice, which only converts zero
    // at the initial rate of 1.
    int64_t posledni = -1;
    while (!q.Eof()) {
        const int64_t cislo = q.FieldByName(QStringLiteral("Faktura")).AsInt64();
        // Must come before kurzF and jednF are overwritten below: the finished invoice has to be
        // converted at its own rate, not at that of the next one.
        if (cislo != posledni) uzavri();
        posledni = cislo;
        const Currency kurz = cur(q, "Kurz"), jedn = cur(q, "KoefKurzu");
        kurzF = kurz;
        jednF = jedn;
        const QString typ = txt(q, "TypDPH");
        const Currency zaklad = prevod(cur(q, "LBD"), kurz, jedn), dan = prevod(cur(q, "LDPH"), kurz, jedn);
        // Lines of types the statement does not take still count in the total, since the threshold
        // applies to the whole document. Only "009" is kept apart.
        if (typ == QLatin1String("009")) mimo += cur(q, "LBD");
        else celkem += cur(q, "LBD") + cur(q, "LDPH");
        if (typPrijatych(typ)) {
            Surovy r;
            r.veta = vetaPrijatych(typ);
            r.zdroj = QStringLiteral("FP");
            r.doklad = cislo;
            r.dic = txt(q, "DIC");
            r.evCisDok = txt(q, "PuvDoklad");
            r.datDPH = q.FieldByName(QStringLiteral("DatDPH")).AsDate();
            // Only the stored type is reduced. Section and rate class are taken from typ itself,
            // because the sets behind them list codes of the 3xx series that have no reduced
            // counterpart there.
            r.typDPH = typ > QLatin1String("319") ? typMinusSto(typ) : typ;
            r.kcBD = zaklad;
            r.kcDPH = dan;
            bool danRadku = false;
            const int trida = tridaNakupu(typ, &danRadku);
            // Class 0 falls through to DPH3 here without effect, as pridejTridu ignores that
            // class.
            const Currency sazba = trida == 1 ? cur(q, "DPH1") : trida == 2 ? cur(q, "DPH2") : cur(q, "DPH3");
            // Types 310 to 319 keep the tax of the line; for the others the class gets a tax
            // computed from the base at the invoice's rate. kcDPH holds the line's own tax either
            // way, so the two can differ.
            pridejTridu(r, trida, zaklad, danRadku ? dan : doklad::DPHZakladu(zaklad, sazba));
            // Header amounts are taken as they stand, with no conversion, unlike those in
            // vystavene. uzavri later takes the converted "009" bases off this sum.
            r.kcBDA = cur(q, "KcND") + cur(q, "KcBD0");
            const char* a[] = {"", "KcBD1", "KcBD2", "KcBD3"};
            const char* d[] = {"", "KcDPH1", "KcDPH2", "KcDPH3"};
            for (int i = 1; i <= 3; ++i) {
                r.bdA[i] = cur(q, a[i]);
                r.dphA[i] = cur(q, d[i]);
            }
            r.kodPP = cele(q, "KodPP");
            r.khRadek = cele(q, "KHradek");
            r.khPomer = cele(q, "KHpomer");
            r.jmeno = txt(q, "Nazev");
            r.misto = txt(q, "Misto");
            r.kurz = kurz;
            faktura.push_back(r);
        }
        q.Next();
    }
    // No further row announces the end of the last invoice, so it is closed here; without this
    // call it would be lost.
    uzavri();
}

// FV: the issued invoices' lines of the supply types, one row per invoice,
// type and code.
void vystavene(db::Transaction& t, int obdobi, std::vector<Surovy>& out)
{
    // The order by type and code puts the lines of one output row next to each other, which the
    // grouping below depends on. KodPP is coalesced in the sort as well as in the select, so null
    // and 0 form one group.
    db::Query q(t, QStringLiteral(
        "select h.Faktura, h.DIC, h.PuvDoklad, h.DatDPH, h.Kurz, h.KoefKurzu, h.KcND, h.KcCelC, h.KcBD10,\n"
        "  h.KcBD11, h.KcBD12, h.KcBD13, h.KcBD14, h.KcBD1, h.KcBD2, h.KcBD3, h.KcDPH1, h.KcDPH2, h.KcDPH3,\n"
        "  h.Nazev, h.Misto, h.KHradek, h.KHpomer, l.TypDPH, l.KcBD as LBD, l.SazbaDPH, coalesce(l.KodPP, 0) as KodPP\n"
        " from H023 h join H024 l on l.Faktura = h.Faktura\n"
        " where h.ObdobiKH = :Obdobi and h.DatVyst is not null\n"
        " order by h.Faktura, l.TypDPH, coalesce(l.KodPP, 0), l.Radek"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ExecQuery();
    while (!q.Eof()) {
        const QString typ = txt(q, "TypDPH");
        if (!typVystavenych(typ)) {
            q.Next();
            continue;
        }
        const int64_t cislo = q.FieldByName(QStringLiteral("Faktura")).AsInt64();
        const int kod = cele(q, "KodPP");
        if (out.empty() || out.back().zdroj != QLatin1String("FV") || out.back().doklad != cislo ||
            out.back().typDPH != typ || out.back().kodPP != kod) {
            const Currency kurz = cur(q, "Kurz"), jedn = cur(q, "KoefKurzu");
            Surovy r;
            r.veta = vetaVystavenych(typ);
            r.zdroj = QStringLiteral("FV");
            r.doklad = cislo;
            r.dic = txt(q, "DIC");
            r.evCisDok = txt(q, "PuvDoklad");
            // An issued invoice without PuvDoklad is identified by its own number. prijate has no
            // such substitute, so a received invoice can end up incomplete for NeuplnyRadekKH.
            if (r.evCisDok.isEmpty()) r.evCisDok = QString::number(cislo);
            r.datDPH = q.FieldByName(QStringLiteral("DatDPH")).AsDate();
            r.typDPH = typ;
            // The total comes from the header, not from the lines. KcCelC is used unconverted,
            // while KcND is converted first.
            r.kcCelk = cur(q, "KcCelC") - prevod(cur(q, "KcND"), kurz, jedn);
            r.kcBDA = prevod(cur(q, "KcBD10") + cur(q, "KcBD11") + cur(q, "KcBD12") + cur(q, "KcBD13") + cur(q, "KcBD14"),
                             kurz, jedn);
            const char* a[] = {"", "KcBD1", "KcBD2", "KcBD3"};
            const char* d[] = {"", "KcDPH1", "KcDPH2", "KcDPH3"};
            for (int i = 1; i <= 3; ++i) {
                r.bdA[i] = prevod(cur(q, a[i]), kurz, jedn);
                // In a foreign currency the tax is the converted gross less the converted base, so
                // that base and tax add up exactly to the gross. With base 1.01, tax 0.21, rate
                // 24.35 and rounding to two places, the gross is 29.71 and the base 24.59, giving
                // tax 5.12; converting the tax alone would give 5.11.
                r.dphA[i] = kurz == Currency::fromInt(1) ? prevod(cur(q, d[i]), kurz, jedn)
                                                          : prevod(cur(q, a[i]) + cur(q, d[i]), kurz, jedn) - r.bdA[i];
            }
            r.kodPP = kod;
            r.khRadek = cele(q, "KHradek");
            r.khPomer = cele(q, "KHpomer");
            r.jmeno = txt(q, "Nazev");
            r.misto = txt(q, "Misto");
            r.kurz = kurz;
            out.push_back(r);
        }
        // The line that opened the row passes here too. The new row starts with zero line amounts,
        // so that line is added exactly once.
        Surovy& r = out.back();
        const Currency kurz = cur(q, "Kurz"), jedn = cur(q, "KoefKurzu");
        const Currency zaklad = prevod(cur(q, "LBD"), kurz, jedn);
        // The tax is computed from the line's base and rate in the invoice's currency and
        // converted afterwards; no tax column of the line is read.
        const Currency dan = prevod(doklad::DPHZakladu(cur(q, "LBD"), cur(q, "SazbaDPH")), kurz, jedn);
        r.kcBD += zaklad;
        r.kcDPH += dan;
        pridejTridu(r, tridaProdeje(typ), zaklad, dan);
        q.Next();
    }
}

// PP and PV: the cash documents' lines, receipts as supplies, expenditures as purchases.
void pokladni(db::Transaction& t, int obdobi, QChar znak, const SazbyObdobi& sazby, std::vector<Surovy>& out)
{
    // One routine serves both kinds of cash documents, and suroveRadky calls it once for each. 'P'
    // selects the supply types and sections, any other mark the purchase ones. Amounts are used
    // without conversion; Kurz is only carried along.
    const bool prijem = znak == u'P';
    db::Query q(t, QStringLiteral(
        "select h.Kniha, h.Doklad, h.DIC, h.PuvDoklad, h.DatDPH, h.Kurz, h.NazevDO, h.KHradek, h.KHpomer,\n"
        "  l.TypDPH, l.KcBD as LBD, l.KcDPH as LDPH, coalesce(l.KodPP, 0) as KodPP\n"
        " from H025 h join H026 l on l.Kniha = h.Kniha and l.Znak = h.Znak and l.Doklad = h.Doklad\n"
        " where h.ObdobiKH = :Obdobi and l.Znak = :Znak\n"
        " order by h.Kniha, h.Doklad, l.Radek"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("Znak")).setString(QString(znak));
    q.ExecQuery();
    // The name does not hide the namespace in doklad::DPHZakladu below: a name in front of :: is
    // looked up only among namespaces, types and templates.
    std::vector<Surovy> doklad;
    Currency celkem;
    // Gives the rows of the finished document their common total and clears the sums for the next
    // one. Nothing is converted here, unlike in prijate.
    auto uzavri = [&] {
        for (Surovy& r : doklad) {
            r.kcCelk = celkem;
            out.push_back(r);
        }
        doklad.clear();
        celkem = Currency();
    };
    int64_t posledni = -1;
    while (!q.Eof()) {
        // Joins book and document into one number, as U145 has a single Doklad column: book 3,
        // document 127 becomes 3000127. Uniqueness rests on document numbers below 1000000; book 1
        // with 1000001 would equal book 2 with 1. The cast comes before the multiplication so that
        // it is done in 64 bits.
        const int64_t klic = int64_t(cele(q, "Kniha")) * 1000000 + q.FieldByName(QStringLiteral("Doklad")).AsInt64();
        if (klic != posledni) uzavri();
        posledni = klic;
        const QString typ = txt(q, "TypDPH");
        const Currency zaklad = cur(q, "LBD"), dan = cur(q, "LDPH");
        // Counts lines of every type except "009", including those that give no row, because the
        // threshold looks at the whole document.
        if (typ != QLatin1String("009")) celkem += zaklad + dan;
        if (prijem ? typVystavenych(typ) : typPrijatych(typ)) {
            Surovy r;
            r.veta = prijem ? vetaVystavenych(typ) : vetaPrijatych(typ);
            r.zdroj = prijem ? QStringLiteral("PP") : QStringLiteral("PV");
            r.doklad = klic;
            r.dic = txt(q, "DIC");
            r.evCisDok = txt(q, "PuvDoklad");
            // The substitute is the plain document number without the book, not the combined key.
            if (r.evCisDok.isEmpty()) r.evCisDok = QString::number(q.FieldByName(QStringLiteral("Doklad")).AsInt64());
            r.datDPH = q.FieldByName(QStringLiteral("DatDPH")).AsDate();
            // The test for an expenditure comes first: receipts with 420 or 425 also sort above
            // "319" and must keep their type.
            r.typDPH = !prijem && typ > QLatin1String("319") ? typMinusSto(typ) : typ;
            r.kcBD = zaklad;
            r.kcDPH = dan;
            if (prijem) {
                pridejTridu(r, tridaProdeje(typ), zaklad, dan);
            } else {
                bool danRadku = false;
                const int trida = tridaNakupu(typ, &danRadku);
                // The query reads no rates for cash documents, so they come from the rates of the
                // period that Vypocet was given.
                const Currency sazba = trida == 1 ? sazby.dph1 : trida == 2 ? sazby.dph2 : sazby.dph3;
                pridejTridu(r, trida, zaklad, danRadku ? dan : doklad::DPHZakladu(zaklad, sazba));
            }
            r.kodPP = cele(q, "KodPP");
            r.khRadek = cele(q, "KHradek");
            r.khPomer = cele(q, "KHpomer");
            r.jmeno = txt(q, "NazevDO");
            r.kurz = cur(q, "Kurz");
            doklad.push_back(r);
        }
        q.Next();
    }
    // Closes the last document, which no following row would do.
    uzavri();
}

// OD: the general VAT documents' lines of every type the other sources take.
void obecne(db::Transaction& t, int obdobi, std::vector<Surovy>& out)
{
    // Each line carries its own KcCelk, so no total is gathered and no break by document is
    // needed. Lines of one document are joined only later, in rozdelDoSekci.
    db::Query q(t, QStringLiteral(
        "select Doklad, TypDPH, DIC, PuvDoklad, DatDPH, KcCelk, KcBD, KcDPH, coalesce(KodPP, 0) as KodPP,\n"
        "  NazevDO, KHradek, KHpomer\n"
        " from H027 where ObdobiKH = :Obdobi order by Doklad, Radek"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ExecQuery();
    while (!q.Eof()) {
        const QString typ = txt(q, "TypDPH");
        if (typPrijatych(typ) || typVystavenych(typ)) {
            Surovy r;
            if (typ == QLatin1String("420") || typ == QLatin1String("425")) r.veta = QStringLiteral("A1");
            else if (typ == QLatin1String("210") || typ == QLatin1String("215") || typ == QLatin1String("218"))
                r.veta = QStringLiteral("AX");
            else r.veta = vetaPrijatych(typ);
            r.zdroj = QStringLiteral("OD");
            r.doklad = q.FieldByName(QStringLiteral("Doklad")).AsInt64();
            r.dic = txt(q, "DIC");
            r.evCisDok = txt(q, "PuvDoklad");
            if (r.evCisDok.isEmpty()) r.evCisDok = QString::number(r.doklad);
            r.datDPH = q.FieldByName(QStringLiteral("DatDPH")).AsDate();
            // The closed range keeps 420 and 425 out of the subtraction. A plain comparison with
            // "319" would turn "425" into "325".
            r.typDPH = vRozsahu(typ, "320", "379") ? typMinusSto(typ) : typ;
            r.kcCelk = cur(q, "KcCelk");
            r.kcBD = cur(q, "KcBD");
            r.kcDPH = cur(q, "KcDPH");
            // The tax of the line always stands here; nothing is recomputed from a rate.
            pridejTridu(r, tridaObecnych(typ), r.kcBD, r.kcDPH);
            r.kodPP = cele(q, "KodPP");
            r.khRadek = cele(q, "KHradek");
            r.khPomer = cele(q, "KHpomer");
            r.jmeno = txt(q, "NazevDO");
            out.push_back(r);
        }
        q.Next();
    }
}

// The VAT documents of the VAT period `obdobi` whose control-statement
// period is none of the return's statements (`obdobiKH`): each once, when one
// of its lines is of a type the statement takes from its source.
std::vector<VynechanyDokladKH> vynechaneDoklady(db::Transaction& t, int obdobi, const QList<int>& obdobiKH)
{
    // Describes one source: its short name, its query and the filter of types. The loop below
    // needs each query to take :Obdobi and return Cislo, KH and TypDPH, sorted so that lines of
    // one document are adjacent.
    struct Zdroj {
        const char* zdroj;
        const char* sql;
        bool (*typ)(const QString&);
    };
    // The filters are those the gathering functions use, so a document is reported only for a line
    // that could have reached the statement. A statement period that was not entered comes as 0.
    // Cash documents are numbered as text, book and document, such as "3/127".
    static const Zdroj zdroje[] = {
        {"FP",
         "select h.Faktura as Cislo, coalesce(h.ObdobiKH, 0) as KH, l.TypDPH from H021 h join H022 l on l.Faktura = h.Faktura\n"
         " where h.ObdobiDPH = :Obdobi and h.DatVyst is not null\n"
         " order by h.Faktura",
         typPrijatych},
        {"FV",
         "select h.Faktura as Cislo, coalesce(h.ObdobiKH, 0) as KH, l.TypDPH from H023 h join H024 l on l.Faktura = h.Faktura\n"
         " where h.ObdobiDPH = :Obdobi and h.DatVyst is not null\n"
         " order by h.Faktura",
         typVystavenych},
        {"PP",
         "select h.Kniha || '/' || h.Doklad as Cislo, coalesce(h.ObdobiKH, 0) as KH, l.TypDPH\n"
         " from H025 h join H026 l on l.Kniha = h.Kniha and l.Znak = h.Znak and l.Doklad = h.Doklad\n"
         " where h.ObdobiDPH = :Obdobi and l.Znak = 'P'\n"
         " order by h.Kniha, h.Doklad",
         typVystavenych},
        {"PV",
         "select h.Kniha || '/' || h.Doklad as Cislo, coalesce(h.ObdobiKH, 0) as KH, l.TypDPH\n"
         " from H025 h join H026 l on l.Kniha = h.Kniha and l.Znak = h.Znak and l.Doklad = h.Doklad\n"
         " where h.ObdobiDPH = :Obdobi and l.Znak = 'V'\n"
         " order by h.Kniha, h.Doklad",
         typPrijatych},
        {"OD",
         "select Doklad as Cislo, coalesce(ObdobiKH, 0) as KH, TypDPH from H027\n"
         " where ObdobiDPH = :Obdobi order by Doklad",
         [](const QString& typ) { return typPrijatych(typ) || typVystavenych(typ); }},
    };
    std::vector<VynechanyDokladKH> out;
    for (const Zdroj& z : zdroje) {
        db::Query q(t, QString::fromLatin1(z.sql));
        q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
        q.ExecQuery();
        // Next stands in the loop header so that each continue below still moves to the next row.
        for (; !q.Eof(); q.Next()) {
            // For VAT period 202403 and statements {202403}, a document with statement period
            // 202404 or 0 is kept and one with 202403 is skipped.
            if (!z.typ(txt(q, "TypDPH")) || obdobiKH.contains(cele(q, "KH"))) continue;
            const QString cislo = txt(q, "Cislo");
            // Comparing with the last entry is enough thanks to the sort. The source is compared
            // too, since documents of two sources may have the same number.
            if (!out.empty() && out.back().zdroj == QLatin1String(z.zdroj) && out.back().doklad == cislo) continue;
            out.push_back({QString::fromLatin1(z.zdroj), cislo, cele(q, "KH")});
        }
    }
    return out;
}

// Binds CU only when the text names it, because the deletes from U143 and U144 have no such
// parameter.
void provedSql(db::Transaction& t, const QString& sql, int cu)
{
    db::Query q(t, sql);
    if (sql.contains(QLatin1String(":CU"))) q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
}

// The order is binding: rozdelDoSekci puts this list in the insert and its select returns the sums
// by position. A change here needs the same change there.
const char* castkyU142 = "KcBD, KcDPH, KcBD1, KcBD2, KcBD3, KcDPH1, KcDPH2, KcDPH3";

// Reads the final amounts only. The header columns ending in A have served their purpose in
// hlavickyZaRadky and are left in the table.
PolozkaKH ctiPolozku(const db::Query& q)
{
    PolozkaKH r;
    r.veta = txt(q, "Veta");
    r.zdroj = txt(q, "Zdroj");
    r.doklad = q.FieldByName(QStringLiteral("Doklad")).AsInt64();
    r.kodPP = cele(q, "KodPP");
    r.vyjimka = txt(q, "Vyjimka");
    r.radek = cele(q, "Radek");
    r.dic = txt(q, "DIC");
    r.evCisDok = txt(q, "EvCisDok");
    r.datDPH = q.FieldByName(QStringLiteral("DatDPH")).AsDate();
    r.datNar = q.FieldByName(QStringLiteral("DatNar")).AsDate();
    r.typDPH = txt(q, "TypDPH");
    r.kcCelk = cur(q, "KcCelk");
    r.kcBD = cur(q, "KcBD");
    r.kcDPH = cur(q, "KcDPH");
    r.kcBD1 = cur(q, "KcBD1");
    r.kcBD2 = cur(q, "KcBD2");
    r.kcBD3 = cur(q, "KcBD3");
    r.kcDPH1 = cur(q, "KcDPH1");
    r.kcDPH2 = cur(q, "KcDPH2");
    r.kcDPH3 = cur(q, "KcDPH3");
    r.par44 = cele(q, "Par44");
    r.khRadek = cele(q, "KHradek");
    r.khPomer = cele(q, "KHpomer");
    r.jmeno = txt(q, "Jmeno");
    r.misto = txt(q, "Misto");
    return r;
}

// The statement's rows of the period from the invoices, the cash documents
// and the general documents.
std::vector<Surovy> suroveRadky(db::Transaction& w, int obdobi, const SazbyObdobi& sazby)
{
    // All sources append to one list. vystavene looks at its last row, which may come from
    // prijate, and tells the two apart by zdroj.
    std::vector<Surovy> radky;
    prijate(w, obdobi, radky);
    vystavene(w, obdobi, radky);
    pokladni(w, obdobi, QLatin1Char('P'), sazby, radky);
    pokladni(w, obdobi, QLatin1Char('V'), sazby, radky);
    obecne(w, obdobi, radky);
    return radky;
}

// The rows into the workstation's work table U145.
void zapisSuroveRadky(db::Transaction& w, const std::vector<Surovy>& radky, int cu)
{
    // One statement is executed again for each row. Par44 starts at 0 and DatNar at null as
    // constants, since none of the source queries reads them.
    db::Query ins(w, QStringLiteral(
        "insert into U145 (Veta, Zdroj, Doklad, DIC, EvCisDok, DatDPH, TypDPH, KcCelk, KcBD, KcDPH, KcBD1, KcBD2,\n"
        "  KcBD3, KcDPH1, KcDPH2, KcDPH3, KcBDA, KcBD1A, KcBD2A, KcBD3A, KcDPH1A, KcDPH2A, KcDPH3A, KodPP, Par44,\n"
        "  KHradek, KHpomer, Jmeno, DatNar, Misto, Kurz, CU)\n"
        " values (:Veta, :Zdroj, :Doklad, :DIC, :EvCisDok, :DatDPH, :TypDPH, :KcCelk, :KcBD, :KcDPH, :KcBD1, :KcBD2,\n"
        "  :KcBD3, :KcDPH1, :KcDPH2, :KcDPH3, :KcBDA, :KcBD1A, :KcBD2A, :KcBD3A, :KcDPH1A, :KcDPH2A, :KcDPH3A, :KodPP,\n"
        "  0, :KHradek, :KHpomer, :Jmeno, null, :Misto, :Kurz, :CU)"));
    for (const Surovy& r : radky) {
        auto p = [&](const char* n) -> db::Param& { return ins.ParamByName(QString::fromLatin1(n)); };
        p("Veta").setString(r.veta);
        p("Zdroj").setString(r.zdroj);
        p("Doklad").setInt64(r.doklad);
        p("DIC").setString(r.dic);
        p("EvCisDok").setString(r.evCisDok);
        // An invalid date is stored as null.
        if (r.datDPH.isValid()) p("DatDPH").setDate(r.datDPH);
        else p("DatDPH").setNull();
        p("TypDPH").setString(r.typDPH);
        p("KcCelk").setCurrency(r.kcCelk);
        p("KcBD").setCurrency(r.kcBD);
        p("KcDPH").setCurrency(r.kcDPH);
        // The empty first name keeps the index equal to the rate class, as in Surovy.
        const char* bd[] = {"", "KcBD1", "KcBD2", "KcBD3"};
        const char* dp[] = {"", "KcDPH1", "KcDPH2", "KcDPH3"};
        const char* bdA[] = {"", "KcBD1A", "KcBD2A", "KcBD3A"};
        const char* dpA[] = {"", "KcDPH1A", "KcDPH2A", "KcDPH3A"};
        for (int i = 1; i <= 3; ++i) {
            p(bd[i]).setCurrency(r.bd[i]);
            p(dp[i]).setCurrency(r.dph[i]);
            p(bdA[i]).setCurrency(r.bdA[i]);
            p(dpA[i]).setCurrency(r.dphA[i]);
        }
        p("KcBDA").setCurrency(r.kcBDA);
        p("KodPP").setInteger(r.kodPP);
        p("KHradek").setInteger(r.khRadek);
        p("KHpomer").setInteger(r.khPomer);
        p("Jmeno").setString(r.jmeno);
        p("Misto").setString(r.misto);
        p("Kurz").setCurrency(r.kurz);
        p("CU").setInteger(cu);
        ins.ExecQuery();
    }
}

// Must run after U145 is filled and before rozdelDoSekci, which stores the count in Radek, where
// hlavickyZaRadky tests it.
void spocitejSkupinyDokladu(db::Transaction& w, int cu)
{
    // The number of groups each invoice gave: a document of one group
    // takes its header's totals below.
    for (const auto& [tab, zdroj] : {std::pair{"U143", "FP"}, std::pair{"U144", "FV"}}) {
        provedSql(w, QStringLiteral("delete from %1").arg(QLatin1String(tab)), cu);
        // A group is a section with a code: rows BX/0 of types 310 and 315 count as one, rows AX/0
        // and A1/4 as two. Counting before AX and BX are split gives the same number, because the
        // split depends on total, DIC and KHradek, and these are equal in all rows of one invoice.
        provedSql(w, QStringLiteral("insert into %1 (Doklad, Pocet)\n"
                                    " select Doklad, count(distinct Veta || '|' || KodPP) from U145\n"
                                    " where CU = :CU and Zdroj = '%2' group by Doklad")
                         .arg(QLatin1String(tab), QLatin1String(zdroj)),
                  cu);
    }
}

// The rows by section into U142.
void rozdelDoSekci(db::Transaction& w, int cu)
{
    // The threshold and the marks split AX and BX.
    provedSql(w, QStringLiteral("delete from U142 where CU = :CU"), cu);
    // Strictly over the limit in either direction: 10000 is not over, while a credit of -12000 is.
    const QString nad = QStringLiteral("(KcCelk < -10000 or KcCelk > 10000)");
    // Without the coalesce a null DIC would make the comparisons below unknown, and a large
    // document without a DIC would miss its mark.
    const QString dic = QStringLiteral("coalesce(DIC, '')");
    // The first matching branch wins. '*' means listed by the user's mark although under the
    // limit, '!' over the limit without a DIC, '?' over the limit with a DIC not beginning with
    // CZ. An issued document of 12100 with a DIC beginning with SK gets '?' and goes to A5.
    const QString vyjimka = QStringLiteral(
        "case when Veta not in ('AX', 'BX') then ''\n"
        "  when not %1 and KHradek = 1 then '*'\n"
        "  when %1 and %2 = '' then '!'\n"
        "  when %1 and substring(%2 from 1 for 2) <> 'CZ' then '?' else '' end").arg(nad, dic);
    // The two sides differ: A4 wants a DIC beginning with CZ, while B2 accepts any DIC that is not
    // empty. KHradek = 1 overrides both the limit and the DIC.
    const QString veta = QStringLiteral(
        "case Veta\n"
        "  when 'AX' then case when KHradek = 1 or (%1 and substring(%2 from 1 for 2) = 'CZ') then 'A4' else 'A5' end\n"
        "  when 'BX' then case when KHradek = 1 or (%1 and %2 <> '') then 'B2' else 'B3' end\n"
        "  else Veta end").arg(nad, dic);
    // Line amounts are summed, but whatever belongs to the whole document goes through max,
    // because it repeats in each row and a sum would multiply it. Rows of different types in one
    // section merge, and the highest type is kept. Radek receives the number of groups of the
    // document, always 1 for cash and general documents.
    provedSql(w, QStringLiteral(
        "insert into U142 (Veta, Zdroj, Doklad, KodPP, Vyjimka, Radek, DIC, EvCisDok, DatDPH, TypDPH, KcCelk,\n"
        "  %1, KcBDA, KcBD1A, KcBD2A, KcBD3A, KcDPH1A, KcDPH2A, KcDPH3A, Par44, KHradek, KHpomer, Jmeno, DatNar,\n"
        "  Misto, Kurz, CU)\n"
        "select s.V, s.Zdroj, s.Doklad, s.KodPP, s.X,\n"
        "  case s.Zdroj when 'FP' then coalesce((select max(Pocet) from U143 where U143.Doklad = s.Doklad), 1)\n"
        "    when 'FV' then coalesce((select max(Pocet) from U144 where U144.Doklad = s.Doklad), 1) else 1 end,\n"
        "  max(s.DIC), max(s.EvCisDok), max(s.DatDPH), max(s.TypDPH), max(s.KcCelk),\n"
        "  sum(s.KcBD), sum(s.KcDPH), sum(s.KcBD1), sum(s.KcBD2), sum(s.KcBD3), sum(s.KcDPH1), sum(s.KcDPH2),\n"
        "  sum(s.KcDPH3), max(s.KcBDA), max(s.KcBD1A), max(s.KcBD2A), max(s.KcBD3A), max(s.KcDPH1A),\n"
        "  max(s.KcDPH2A), max(s.KcDPH3A), max(s.Par44), max(s.KHradek), max(s.KHpomer), max(s.Jmeno),\n"
        "  max(s.DatNar), max(s.Misto), max(s.Kurz), max(s.CU)\n"
        " from (select U145.*, %2 as V, %3 as X from U145 where CU = :CU) s\n"
        " group by s.V, s.Zdroj, s.Doklad, s.KodPP, s.X")
                     .arg(QLatin1String(castkyU142), veta, vyjimka),
              cu);
}

// Runs after the grouping and before souctySekci, so that the totals include the replaced amounts.
// A document with several groups keeps its line sums, as the header does not say how its totals
// divide among them.
void hlavickyZaRadky(db::Transaction& w, int cu)
{
    // A document of one group: its header's totals stand for its lines.
    provedSql(w, QStringLiteral(
        "update U142 set KcBD1 = KcBD1A, KcBD2 = KcBD2A, KcBD3 = KcBD3A, KcDPH1 = KcDPH1A, KcDPH2 = KcDPH2A,\n"
        "  KcDPH3 = KcDPH3A where CU = :CU and Zdroj = 'FP' and Veta in ('B2', 'B3') and Radek = 1"), cu);
    // Applies only to B1 rows with nothing but a basic-rate base that agrees with the header to
    // less than 1: 1000.40 against 1000.00 passes, 1001.00 does not. Both KcBD and KcBD2 then take
    // KcBDA, and the tax stays as summed.
    provedSql(w, QStringLiteral(
        "update U142 set KcBD = KcBDA, KcBD2 = KcBDA where CU = :CU and Zdroj = 'FP' and Veta = 'B1'\n"
        "  and Radek = 1 and KcBD2 <> 0 and abs(KcBD2 - KcBD2A) < 1 and KcBD1 = 0 and KcBD3 = 0"), cu);
    // Issued invoices are replaced in each section, A1 included, whose base then comes from KcBDA,
    // the converted sum of KcBD10 to KcBD14.
    provedSql(w, QStringLiteral(
        "update U142 set KcBD = KcBDA, KcBD1 = KcBD1A, KcBD2 = KcBD2A, KcBD3 = KcBD3A, KcDPH1 = KcDPH1A,\n"
        "  KcDPH2 = KcDPH2A, KcDPH3 = KcDPH3A where CU = :CU and Zdroj = 'FV' and Radek = 1"), cu);
}

// Has to come last, since it sums the final state of U142. A1 and A3 are totalled in the single
// column KcBD, the other sections by rate class, and the columns that do not apply are set to 0.
void souctySekci(db::Transaction& w, int cu)
{
    // The section totals, every section present.
    provedSql(w, QStringLiteral("delete from U141 where CU = :CU"), cu);
    provedSql(w, QStringLiteral(
        "insert into U141 (Veta, Pocet, KcBD, KcBD1, KcBD2, KcBD3, KcDPH1, KcDPH2, KcDPH3, CU)\n"
        "select Veta, count(*),\n"
        "  case when Veta in ('A1', 'A3') then sum(KcBD) else 0 end,\n"
        "  case when Veta in ('A1', 'A3') then 0 else sum(KcBD1) end,\n"
        "  case when Veta in ('A1', 'A3') then 0 else sum(KcBD2) end,\n"
        "  case when Veta in ('A1', 'A3') then 0 else sum(KcBD3) end,\n"
        "  case when Veta in ('A1', 'A3') then 0 else sum(KcDPH1) end,\n"
        "  case when Veta in ('A1', 'A3') then 0 else sum(KcDPH2) end,\n"
        "  case when Veta in ('A1', 'A3') then 0 else sum(KcDPH3) end, :CU\n"
        " from U142 where CU = :CU group by Veta"), cu);
    // Adds a zero row for a section that has none. RDB$DATABASE is Firebird's system table with
    // one row, so the select yields one row or nothing; the cast gives the bare parameter a type.
    db::Query nula(w, QStringLiteral(
        "insert into U141 (Veta, Pocet, KcBD, KcBD1, KcBD2, KcBD3, KcDPH1, KcDPH2, KcDPH3, CU)\n"
        "select cast(:Veta as varchar(2)), 0, 0, 0, 0, 0, 0, 0, 0, :CU from RDB$DATABASE\n"
        " where not exists (select 1 from U141 where CU = :CU and Veta = :Veta)"));
    // No source above produces A3, so after a calculation its total is such a zero row.
    for (const QString& s : SekceKH()) {
        nula.ParamByName(QStringLiteral("Veta")).setString(s);
        nula.ParamByName(QStringLiteral("CU")).setInteger(cu);
        nula.ExecQuery();
    }
}

}   // namespace

// The order is also the order in which ZapisDPHKH1 writes the sections, so it must not be changed
// for display alone.
const QStringList& SekceKH()
{
    static const QStringList s = {"A1", "A2", "A3", "A4", "A5", "B1", "B2", "B3"};
    return s;
}

// Parallel to TitulkySloupcuKH: a column and its title share an index, so both lists have to be
// extended at the same place.
const QStringList& SloupceKH()
{
    static const QStringList s = {"VETA",   "ZDROJ",  "DOKLAD", "VYJIMKA", "RADEK",  "DIC",     "EVCISDOK",
                                  "DATDPH", "TYPDPH", "KODPP",  "KCCELK",  "KCBD",   "KCDPH",   "KCBD1",
                                  "KCBD2",  "KCBD3",  "KCDPH1", "KCDPH2",  "KCDPH3", "PAR44",   "KHRADEK",
                                  "KHPOMER", "JMENO", "DATNAR", "MISTO"};
    return s;
}

// Titles follow the rate classes of the columns: KCBD1 is the reduced rate, KCBD2 the basic one
// and KCBD3 the second reduced one.
const QStringList& TitulkySloupcuKH()
{
    static const QStringList t = {
        QStringLiteral("Věta"), QStringLiteral("Zdroj"), QStringLiteral("Doklad"), QStringLiteral("Výjimka"),
        QStringLiteral("Řádek"), QStringLiteral("DIČ"), QStringLiteral("Evid. číslo dokladu"), QStringLiteral("Datum DPH"),
        QStringLiteral("Typ DPH"), QStringLiteral("Kód PDP"), QStringLiteral("Celkem Kč"), QStringLiteral("Základ daně"),
        QStringLiteral("DPH"), QStringLiteral("Základ snížená"), QStringLiteral("Základ základní"),
        QStringLiteral("Základ 2. snížená"), QStringLiteral("DPH snížená"), QStringLiteral("DPH základní"),
        QStringLiteral("DPH 2. snížená"), QStringLiteral("Dle § 44"), QStringLiteral("Zahrnout do B2"),
        QStringLiteral("Použít poměr"), QStringLiteral("Jméno"), QStringLiteral("Datum narození"), QStringLiteral("Místo")};
    return t;
}

// Tells whether a column has a meaning in a section. Names must be in capitals, as in SloupceKH.
// The order of tests matters: KCBD is decided before the prefix KC, which takes the remaining
// amounts and would otherwise hide it in A1 and A3 and show it elsewhere. A name not listed is
// shown.
bool SloupecKH(const QString& pole, const QString& veta)
{
    auto v = [&](std::initializer_list<const char*> sekce) {
        for (const char* s : sekce)
            if (veta == QLatin1String(s)) return true;
        return false;
    };
    if (pole == QLatin1String("VYJIMKA")) return v({"A4", "A5", "B2", "B3"});
    if (pole == QLatin1String("RADEK")) return false;
    if (pole == QLatin1String("KCBD")) return v({"A1", "A3"});
    if (pole.startsWith(QLatin1String("KC"))) return !v({"A1", "A3"});
    if (pole == QLatin1String("KODPP")) return v({"A1", "A4", "B1"});
    if (pole == QLatin1String("DATNAR") || pole == QLatin1String("MISTO")) return v({"A3"});
    if (pole == QLatin1String("PAR44") || pole == QLatin1String("KHRADEK")) return v({"A4", "B2"});
    if (pole == QLatin1String("KHPOMER")) return v({"B2"});
    return true;
}

// Marks a single cell, while NeuplnyRadekKH judges the whole row by the same rules, so the two
// must change together. A5 and B3 are filed only as totals and need no identification.
bool ChybiUdajKH(const PolozkaKH& r, const QString& pole)
{
    if (r.veta == QLatin1String("A5") || r.veta == QLatin1String("B3")) return false;
    if (pole == QLatin1String("DIC")) return r.dic.isEmpty();
    if (pole == QLatin1String("EVCISDOK")) return r.evCisDok.isEmpty();
    if (pole == QLatin1String("KODPP"))
        return (r.veta == QLatin1String("A1") || r.veta == QLatin1String("B1")) && r.kodPP == 0;
    return false;
}

// A B1 row with DIC and document number but KodPP 0 is incomplete; the same row in A4 is complete,
// because only A1 and B1 require the code.
bool NeuplnyRadekKH(const PolozkaKH& r)
{
    if (r.veta == QLatin1String("A5") || r.veta == QLatin1String("B3")) return false;
    const bool chybi = r.dic.isEmpty() || r.evCisDok.isEmpty();
    if (r.veta == QLatin1String("A1") || r.veta == QLatin1String("B1")) return chybi || r.kodPP == 0;
    return chybi;
}

// Adds to what is already there, so the caller starts from a zeroed structure and passes each row
// once. An A4 row with bases 2000, 10000 and 500 for classes 1 to 3 adds 10000 to KcR01 and 2500
// to KcR02. A3 enters no control line.
void PridejDoKontrolnichRadku(KontrolniRadkyKH& c, const PolozkaKH& r)
{
    const QString& v = r.veta;
    if (v == QLatin1String("A1")) c.KcR25 += r.kcBD;
    else if (v == QLatin1String("A2")) c.KcR03 += r.kcBD1 + r.kcBD2 + r.kcBD3;
    else if (v == QLatin1String("A4") || v == QLatin1String("A5")) {
        c.KcR01 += r.kcBD2;
        c.KcR02 += r.kcBD1 + r.kcBD3;
    } else if (v == QLatin1String("B1")) {
        c.KcR10 += r.kcBD2;
        c.KcR11 += r.kcBD1 + r.kcBD3;
    } else if (v == QLatin1String("B2") || v == QLatin1String("B3")) {
        c.KcR40 += r.kcBD2;
        c.KcR41 += r.kcBD1 + r.kcBD3;
    }
}

// Fills only the return's side of the comparison and leaves the sums of PridejDoKontrolnichRadku
// alone, so the two can run in either order. It assigns, so a repeated call replaces the earlier
// values.
void PorovnejSPriznanim(KontrolniRadkyKH& c, const Radky& u)
{
    auto h = [&](const char* p) { return hodnota(u, QString::fromLatin1(p)); };
    c.R210 = h("R210Z");
    c.R215 = h("R215Z");
    c.R310 = h("R310Z");
    c.R315 = h("R315Z");
    c.R420 = h("R420Z");
    c.R260 = h("R260Z");
    c.R265 = h("R265Z");
    c.R22X = h("R220Z") + h("R225Z") + h("R230Z") + h("R235Z") + h("R250Z") + h("R270Z") + h("R275Z");
}

// Fills the work tables in one unit of work, then reads them back for the control lines, the
// incomplete rows and the left-out documents. On failure the result carries only the message and
// none of these.
VysledekKH TKontrolniHlaseni::Vypocet(int obdobi, const SazbyObdobi& sazby, int obdobiDPH, const QList<int>& obdobiKH)
{
    VysledekKH v;
    db::Transaction tr(db_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU51.VypocetKontrHlaseni");
    u.tabulkaChyby = QStringLiteral("U141");
    u.kliceChyby = [obdobi] { return QString::number(obdobi); };
    u.zprava = QStringLiteral("Při výpočtu kontrolního hlášení došlo k chybě !");
    const int cu = cu_;
    // The steps share the transaction t.rok, and each reads what the previous one wrote, so their
    // order is fixed. Capturing by reference works because Proved runs while the locals of this
    // method still exist.
    u.prace = [&](TTransakceKnihy& t) {
        db::Transaction& w = t.rok;
        // Clears the rows of this workstation's previous calculation, which would otherwise be
        // grouped together with the new ones.
        provedSql(w, QStringLiteral("delete from U145 where CU = :CU"), cu);
        zapisSuroveRadky(w, suroveRadky(w, obdobi, sazby), cu);
        spocitejSkupinyDokladu(w, cu);
        rozdelDoSekci(w, cu);
        hlavickyZaRadky(w, cu);
        souctySekci(w, cu);
    };
    const TVysledekUkonu r = provadec.Proved(u, QStringLiteral("U141"), QString::number(obdobi));
    // The return must precede the reading below, which would otherwise present rows of an earlier
    // calculation as the new result.
    if (!r.hotovo()) {
        v.zprava = r.zprava;
        return v;
    }
    // The control lines and the incomplete rows from the rows of the statement.
    for (const PolozkaKH& p : Polozky(QString())) {
        // Polozky reads in a transaction of its own, and Firebird shows it only committed rows, so
        // this loop can run only once Proved has finished.
        PridejDoKontrolnichRadku(v.kontrolni, p);
        if (NeuplnyRadekKH(p)) v.neuplne[p.veta] += 1;
    }
    {
        db::Transaction t(db_, db::Transaction::ReadOnly);
        // A zero obdobiDPH means the VAT period equals the statement period, and an empty list
        // means this statement alone. When one return covers several statements, the caller lists
        // them all, for example {202401, 202402, 202403}, so that their documents are not
        // reported.
        v.vynechane = vynechaneDoklady(t, obdobiDPH ? obdobiDPH : obdobi, obdobiKH.isEmpty() ? QList<int>{obdobi} : obdobiKH);
    }
    v.ok = true;
    return v;
}

// Returns an empty text when nothing was left out, so the caller can test the result itself.
QString ZpravaVynechanych(int obdobi, const std::vector<VynechanyDokladKH>& v)
{
    if (v.empty()) return {};
    // A long list is cut: the first ones tell the user where to look.
    constexpr size_t nejvyse = 20;
    QString z = QStringLiteral("Doklady s obdobím DPH %1, které nejsou v kontrolním hlášení\r"
                               "(mají jiné nebo nezadané období kontrolního hlášení):").arg(obdobi);
    // With 23 documents the first 20 are listed and the closing line gives the remaining 3. Period
    // 0 is shown as "nezadáno".
    for (size_t i = 0; i < v.size() && i < nejvyse; ++i)
        z += QStringLiteral("\r%1 %2 - období KH %3")
                 .arg(v[i].zdroj, v[i].doklad, v[i].obdobiKH ? QString::number(v[i].obdobiKH) : QStringLiteral("nezadáno"));
    if (v.size() > nejvyse) z += QStringLiteral("\r... a další (%1)").arg(v.size() - nejvyse);
    return z;
}

// Sorting by Veta gives the same order as SekceKH. After a successful calculation each section is
// present, if only with zeros.
std::vector<SoucetSekce> TKontrolniHlaseni::Soucty() const
{
    std::vector<SoucetSekce> out;
    db::Transaction t(db_, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select * from U141 where CU = :CU order by Veta"));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu_);
    q.ExecQuery();
    while (!q.Eof()) {
        SoucetSekce s;
        s.veta = txt(q, "Veta");
        s.pocet = cele(q, "Pocet");
        s.kcBD = cur(q, "KcBD");
        s.kcBD1 = cur(q, "KcBD1");
        s.kcBD2 = cur(q, "KcBD2");
        s.kcBD3 = cur(q, "KcBD3");
        s.kcDPH1 = cur(q, "KcDPH1");
        s.kcDPH2 = cur(q, "KcDPH2");
        s.kcDPH3 = cur(q, "KcDPH3");
        out.push_back(s);
        q.Next();
    }
    return out;
}

// An empty section selects all rows: TiskVse is then 1 and the condition on Veta no longer
// matters.
std::vector<PolozkaKH> TKontrolniHlaseni::Polozky(const QString& veta) const
{
    std::vector<PolozkaKH> out;
    db::Transaction t(db_, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select * from U142 where CU = :CU and (Veta = :Veta or :TiskVse = 1)\n"
                                  " order by Veta, Zdroj, Doklad, KodPP"));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu_);
    q.ParamByName(QStringLiteral("Veta")).setString(veta);
    q.ParamByName(QStringLiteral("TiskVse")).setInteger(veta.isEmpty() ? 1 : 0);
    q.ExecQuery();
    while (!q.Eof()) {
        out.push_back(ctiPolozku(q));
        q.Next();
    }
    return out;
}

pisemnost::Obalka ObalkaKH1()
{
    return {QStringLiteral("DPHKH1"), QStringLiteral("03.01"), pisemnost::NazevSW(), pisemnost::VerzeSW()};
}

// Writes the header records, then the sections in the order of SekceKH, and the control totals
// last. z.u004 must point to a record, as it is dereferenced for the second header record.
pisemnost::Pisemnost ZapisDPHKH1(const ZdrojKH& z)
{
    using pisemnost::Castka;
    using pisemnost::Pisemnost;
    Pisemnost p(ObalkaKH1());
    p.veta(QStringLiteral("VetaD"));
    p.kod(QStringLiteral("k_uladis"), QStringLiteral("DPH"));
    p.kod(QStringLiteral("dokument"), QStringLiteral("KH1"));
    p.kod(QStringLiteral("khdph_forma"), z.nasledne ? QStringLiteral("N") : QStringLiteral("B"));
    // Period 202403 splits into 3 and 2024. The last two digits go out as the month, or as the
    // quarter when ctvrtletne is set.
    p.kod(z.ctvrtletne ? QStringLiteral("ctvrt") : QStringLiteral("mesic"), QString::number(z.obdobi % 100));
    p.kod(QStringLiteral("rok"), QString::number(z.obdobi / 100));
    p.kod(QStringLiteral("d_poddp"), pisemnost::Datum(z.dnes));
    p.zavri();
    ZapisVetuP(p, *z.u004, z.firma, DruhVetyP::KH1);

    using Atr = QList<std::pair<QString, QString>>;
    auto u = [](const QString& s) { return Pisemnost::Unik(s); };
    // Arguments come in the order of rate classes and leave in the order of the form: bases 100,
    // 200 and 300 are written as zakl_dane1 = 200, zakl_dane2 = 100 and zakl_dane3 = 300.
    auto sest = [](Atr& a, Currency bd1, Currency bd2, Currency bd3, Currency d1, Currency d2, Currency d3) {
        // The filing orders the rates basic, first reduced, second reduced.
        a << std::pair{QStringLiteral("zakl_dane1"), Castka(bd2)} << std::pair{QStringLiteral("zakl_dane2"), Castka(bd1)}
          << std::pair{QStringLiteral("zakl_dane3"), Castka(bd3)} << std::pair{QStringLiteral("dan1"), Castka(d2)}
          << std::pair{QStringLiteral("dan2"), Castka(d1)} << std::pair{QStringLiteral("dan3"), Castka(d3)};
    };
    // Writes nothing if the section has no entry in z.soucty. The zero rows from souctySekci are
    // what makes an empty A5 or B3 appear in the filing.
    auto souhrn = [&](const QString& veta) {
        for (const SoucetSekce& s : z.soucty)
            if (s.veta == veta) {
                Atr a;
                sest(a, s.kcBD1, s.kcBD2, s.kcBD3, s.kcDPH1, s.kcDPH2, s.kcDPH3);
                p.vetaNaRadku(QStringLiteral("Veta") + veta, a);
            }
    };
    for (const QString& veta : SekceKH()) {
        // These two sections hold documents that are not reported one by one, so their rows are
        // skipped and only the total is written.
        if (veta == QLatin1String("A5") || veta == QLatin1String("B3")) {
            souhrn(veta);
            continue;
        }
        // A section without rows gives an empty list and writes no record at all.
        for (const PolozkaKH& r : z.polozky.value(veta)) {
            // Only A2 and A3 write the state part of the DIC; the other sections write just the
            // number.
            const auto [stat, cislo] = pisemnost::RozdelDIC(r.dic);
            const QString radek = QString::number(r.radek);
            const QString dat = pisemnost::Datum(r.datDPH);
            Atr a{{QStringLiteral("c_radku"), radek}};
            if (veta == QLatin1String("A1")) {
                // A1 has one base without a rate, so it takes kcBD and bypasses sest.
                a << std::pair{QStringLiteral("dic_odb"), u(cislo)} << std::pair{QStringLiteral("c_evid_dd"), u(r.evCisDok)}
                  << std::pair{QStringLiteral("duzp"), dat} << std::pair{QStringLiteral("zakl_dane1"), Castka(r.kcBD)}
                  << std::pair{QStringLiteral("kod_pred_pl"), QString::number(r.kodPP)};
            } else if (veta == QLatin1String("A2")) {
                a << std::pair{QStringLiteral("k_stat"), u(stat)} << std::pair{QStringLiteral("vatid_dod"), u(cislo)}
                  << std::pair{QStringLiteral("c_evid_dd"), u(r.evCisDok)} << std::pair{QStringLiteral("dppd"), dat};
                sest(a, r.kcBD1, r.kcBD2, r.kcBD3, r.kcDPH1, r.kcDPH2, r.kcDPH3);
            } else if (veta == QLatin1String("A3")) {
                a << std::pair{QStringLiteral("k_stat"), u(stat)} << std::pair{QStringLiteral("vatid_odb"), u(cislo)}
                  << std::pair{QStringLiteral("c_evid_dd"), u(r.evCisDok)} << std::pair{QStringLiteral("dup"), dat}
                  << std::pair{QStringLiteral("osv_plneni"), Castka(r.kcBD)}
                  << std::pair{QStringLiteral("jm_prijm_obch"), u(r.jmeno)}
                  << std::pair{QStringLiteral("m_pobytu_sidlo"), u(r.misto)};
                // The date of birth identifies a customer only when there is no DIC.
                if (r.dic.isEmpty()) a << std::pair{QStringLiteral("d_narozeni"), pisemnost::Datum(r.datNar)};
            } else if (veta == QLatin1String("A4")) {
                a << std::pair{QStringLiteral("dic_odb"), u(cislo)} << std::pair{QStringLiteral("c_evid_dd"), u(r.evCisDok)}
                  << std::pair{QStringLiteral("dppd"), dat};
                sest(a, r.kcBD1, r.kcBD2, r.kcBD3, r.kcDPH1, r.kcDPH2, r.kcDPH3);
                // KodPP is written even when it is 0, since A4 does not require a code. For
                // zdph_44 only the value 1 gives "A"; anything else gives "N".
                a << std::pair{QStringLiteral("kod_rezim_pl"), QString::number(r.kodPP)}
                  << std::pair{QStringLiteral("zdph_44"), r.par44 == 1 ? QStringLiteral("A") : QStringLiteral("N")};
            } else if (veta == QLatin1String("B1")) {
                a << std::pair{QStringLiteral("dic_dod"), u(cislo)} << std::pair{QStringLiteral("c_evid_dd"), u(r.evCisDok)}
                  << std::pair{QStringLiteral("duzp"), dat};
                sest(a, r.kcBD1, r.kcBD2, r.kcBD3, r.kcDPH1, r.kcDPH2, r.kcDPH3);
                a << std::pair{QStringLiteral("kod_pred_pl"), QString::number(r.kodPP)};
            } else if (veta == QLatin1String("B2")) {
                a << std::pair{QStringLiteral("dic_dod"), u(cislo)} << std::pair{QStringLiteral("c_evid_dd"), u(r.evCisDok)}
                  << std::pair{QStringLiteral("dppd"), dat};
                sest(a, r.kcBD1, r.kcBD2, r.kcBD3, r.kcDPH1, r.kcDPH2, r.kcDPH3);
                a << std::pair{QStringLiteral("pomer"), r.khPomer == 1 ? QStringLiteral("A") : QStringLiteral("N")}
                  << std::pair{QStringLiteral("zdph_44"), r.par44 == 1 ? QStringLiteral("A") : QStringLiteral("N")};
            }
            p.vetaNaRadku(QStringLiteral("Veta") + veta, a);
        }
    }
    const KontrolniRadkyKH& c = z.kontrolni;
    Atr a;
    // The names follow the rates: 23 goes with the basic-rate bases and 5 with both reduced rates
    // together. Only the sums built from the statement's rows are used, not the values
    // PorovnejSPriznanim took from the return.
    const std::pair<const char*, Currency> radky[] = {{"obrat23", c.KcR01},      {"obrat5", c.KcR02},
                                                      {"pln23", c.KcR40},        {"pln5", c.KcR41},
                                                      {"pln_rez_pren", c.KcR25}, {"rez_pren23", c.KcR10},
                                                      {"rez_pren5", c.KcR11},    {"celk_zd_a2", c.KcR03}};
    // Zero totals are left out, so a statement without purchases in B2 and B3 has neither pln23
    // nor pln5. The VetaC record itself is written even if no attribute remains.
    for (const auto& [n, h] : radky)
        if (h != Currency()) a << std::pair{QString::fromLatin1(n), Castka(h)};
    p.vetaNaRadku(QStringLiteral("VetaC"), a);
    p.dokonci();
    return p;
}

} // namespace dph
