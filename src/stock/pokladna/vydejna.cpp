/*
 * Turns a dispensary's CSV file into stock documents in three separate steps: the file becomes a
 * table of texts, the texts become checked lines, and the lines are written as issue notes with
 * their takings. The caller runs the steps in that order, because the writing step relies on
 * dates, quantities and prices having passed the check. Writing goes through the caller's
 * transaction object, and a refusal leaves by exception. Document totals are gathered line by
 * line, so a document's header is written after its lines. The last function only works out a new
 * file name.
 */
#include "stock/pokladna/vydejna.h"
#include <QFile>
#include <QStringList>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/pravidladph.h"
#include "documents/sklad/zapisradku.h"
#include "platform/db/query.h"
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "shared/text/dates.h"
#include "shared/transfer/polecsv.h"
#include "stock/pohyb/fakturacsv.h"

namespace stock::vydejna {

namespace {

QString txt(const char* t) { return QString::fromUtf8(t); }

// No dispensary sells a billion of anything: a larger number is a broken file.
const Currency mezCisla = Currency::fromInt(1000000000);
// Both ends are shut out: 999999999 passes, 1000000000 and -1000000000 do not. Negative values
// within the limit are accepted.
bool mimoMez(Currency c) { return c >= mezCisla || c <= -mezCisla; }

// Compares names without regard to case and gives -1 for a missing column, which RadkyVydejny
// tests before it uses any index.
int sloupec(const MemTable& t, const char* jmeno)
{
    for (int i = 0; i < t.fieldCount(); ++i)
        if (t.fieldDef(i).name.compare(QLatin1String(jmeno), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QDateTime datumRadku(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* f : {"d.M.yyyy H:mm:ss", "d.M.yyyy H:mm", "d.M.yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss",
                          "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(f));
        if (d.isValid()) return d;
    }
    return {};
}

// The line's VAT kind: the item's TypD, 9 when it is no number.
Currency sazbaDruhu(int druh, const NastaveniVydejny& n)
{
    // Kinds other than 1, 2 and 8 carry no rate. ZapisVydejky sorts amounts into bands by the same
    // three kinds, so a new kind has to be added in both places.
    switch (druh) {
    case 1: return n.dph1;
    case 2: return n.dph2;
    case 8: return n.dph3;
    default: return Currency();
    }
}

// The running state of one document while its lines are being written; zapisHlavu reads it once
// the last line is in.
struct Vydejka {
    QString cislo;          // the dispensary's issue note
    int64_t doklad = 0, faktura = 0;
    QDateTime datum;
    // Indexes 0, 1 and 2 stand for VAT kinds 1, 2 and 8: the tax base in kcbd, the tax in kcdph.
    // Lines of any other kind go whole into kcnd, and celkem takes the price with VAT of every
    // line.
    Currency kcbd[3], kcdph[3], kcnd, celkem;
    int radky = 0;
};

// The member order matters, because polozka fills this struct by position.
struct Polozka {
    QString nazev, popis, mj, druh, sk, typd, katslev;
    Currency cena;
};

// Looks the item up in the price list by its number. The query object is shared with the number
// series, so it is closed again before returning.
Polozka polozka(db::Query& q, const RadekVydejny& r)
{
    q.setSql(QStringLiteral("select Nazev, Popis, MJ, Cena, Druh, Sk, TypD, KatSlev from S010 where Cislo = :Cislo"));
    q.ParamByName(QStringLiteral("Cislo")).setString(r.cislo);
    q.ExecQuery();
    if (q.Eof())
        throw TOdmitnutiUkonu(txt("Položka „%1“ (řádek %2 souboru) není v ceníku, výdejky nebyly zapsány !")
                                  .arg(r.cislo.left(30))
                                  .arg(r.radekSouboru),
                              false);
    const auto s = [&q](const char* f) { return q.FieldByName(QLatin1String(f)).AsString().trimmed(); };
    // Braces evaluate from left to right and assign by position; a member added to Polozka in the
    // middle would shift the texts that follow it.
    Polozka p{s("NAZEV"), s("POPIS"), s("MJ"), s("DRUH"), s("SK"), s("TYPD"), s("KATSLEV"),
              q.FieldByName(QStringLiteral("CENA")).AsCurrency()};
    q.Close();
    return p;
}

// Takes the next number of a series, reserving it or just reading it as `rezervuj` says. A result
// of zero or less is refused, so callers can use the number without a test.
int64_t cislo(db::Query& q, const char* typ, int kniha, bool rezervuj)
{
    const int64_t c = DalsiCislo(QLatin1String(typ), kniha, rezervuj, q);
    q.Close();
    if (c <= 0)
        throw TOdmitnutiUkonu(txt("Číselná řada %1-%2 nedala číslo dokladu !").arg(QLatin1String(typ)).arg(kniha));
    return c;
}

// Writes two rows for a finished document: its header in S021 and its takings in S017, tied
// together by the same document, receipt and statement numbers. It must run after the last line is
// added, since totals and line count come from `v`.
void zapisHlavu(TTransakceKnihy& t, const Vydejka& v, int64_t vypis, const QString& typDp)
{
    db::Query q(t.rok);
    q.setSql(QStringLiteral(
        "insert into S021 (DOKLAD, DP, TYPDP, DATUM, DATSPLAT, DATDPH, OBDOBI, OBDOBIDPH, DATZAPIS, KNIHA, NAZEVDO,"
        " FORMAUHR, TYPCENY, FAKTURA, DODLIST, VYPIS, KCND, KCBD1, KCBD2, KCBD3, KCBD10, KCBD11, KCBD12, KCBD13, KCBD14,"
        " KCDPH1, KCDPH2, KCDPH3, DPH1, DPH2, DPH3, FAKTCELK, KCCELC, MENA, KURZ, KOEFKURZU, POL, CU, CU2, UZEL,"
        " BN, BU, BH, BV, BP, BS, BF, TISKST1, TISKPROD, KU1)"
        " values (:DOKLAD, '56', :TYPDP, :DATUM, :DATUM, :DATUM, :OBDOBI, :OBDOBIDPH, :DATZAPIS, :KNIHA, :NAZEVDO,"
        " 'H', '0', :FAKTURA, :DODLIST, :VYPIS, :KCND, :KCBD1, :KCBD2, :KCBD3, 0, 0, 0, 0, 0,"
        " :KCDPH1, :KCDPH2, :KCDPH3, :DPH1, :DPH2, :DPH3, :CELKEM, :CELKEM, 'CZK', 1, 1, :POL, :CU, :CU, :UZEL,"
        " 'N', 'N', 'N', 'N', 'N', 'N', '0', 'N', 'N', 7)"));
    // The header's dates and both accounting periods come from this day alone; the time of day is
    // kept only in DATZAPIS and in the S017 row.
    const QDate den = v.datum.date();
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(v.doklad);
    q.ParamByName(QStringLiteral("TYPDP")).setString(typDp);
    q.ParamByName(QStringLiteral("DATUM")).setDate(den);
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(VratObdobiUc(den));
    q.ParamByName(QStringLiteral("OBDOBIDPH")).setInteger(VratObdobiDPH(den));
    q.ParamByName(QStringLiteral("DATZAPIS")).setDateTime(v.datum);
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(TS002.KnihaSDok);
    q.ParamByName(QStringLiteral("NAZEVDO")).setString(txt("Drobný prodej kantýna"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(v.faktura);
    // Cut to 20 characters for storage only; lines are grouped by the full text of the note.
    q.ParamByName(QStringLiteral("DODLIST")).setString(v.cislo.left(20));
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    q.ParamByName(QStringLiteral("KCND")).setCurrency(v.kcnd);
    for (int i = 0; i < 3; ++i) {
        q.ParamByName(QStringLiteral("KCBD%1").arg(i + 1)).setCurrency(v.kcbd[i]);
        q.ParamByName(QStringLiteral("KCDPH%1").arg(i + 1)).setCurrency(v.kcdph[i]);
    }
    // The header takes its rates from TH002, while the lines were calculated with those in
    // NastaveniVydejny, so the caller must fill the settings with the same rates.
    q.ParamByName(QStringLiteral("DPH1")).setDouble(TH002.DPH1);
    q.ParamByName(QStringLiteral("DPH2")).setDouble(TH002.DPH2);
    q.ParamByName(QStringLiteral("DPH3")).setDouble(TH002.DPH3);
    q.ParamByName(QStringLiteral("CELKEM")).setCurrency(v.celkem);
    q.ParamByName(QStringLiteral("POL")).setInteger(v.radky);
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    q.ParamByName(QStringLiteral("UZEL")).setInteger(TH002.Uzel);
    t.Proved(q);

    db::Query p(t.rok);
    p.setSql(QStringLiteral(
        "insert into S017 (VYPIS, TYP, DATUM, DOKLAD, FAKTURA, POZNAMKA, POCSTAV, TRZBY, TRZBYK, OSTPRIJMY, OSTVYDAJE,"
        " ODVODTRZEB, KNIHA, UZEL, CU)"
        " values (:VYPIS, 'PR', :DATUM, :DOKLAD, :FAKTURA, :POZNAMKA, 0, :TRZBY, 0, 0, 0, 0, :KNIHA, :UZEL, :CU)"));
    p.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    p.ParamByName(QStringLiteral("DATUM")).setDateTime(v.datum);
    p.ParamByName(QStringLiteral("DOKLAD")).setInt64(v.doklad);
    p.ParamByName(QStringLiteral("FAKTURA")).setInt64(v.faktura);
    p.ParamByName(QStringLiteral("POZNAMKA")).setString(txt("Drobný prodej kantýna"));
    p.ParamByName(QStringLiteral("TRZBY")).setCurrency(v.celkem);
    p.ParamByName(QStringLiteral("KNIHA")).setInteger(TS002.KnihaSPok);
    p.ParamByName(QStringLiteral("UZEL")).setInteger(TH002.Uzel);
    p.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    t.Proved(p);
}

} // namespace

bool NactiSouborVydejny(const QString& soubor, MemTable& t)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray data = f.readAll();
    QString text;
    // The byte-order mark alone decides the encoding. It is cut off before decoding, otherwise it
    // would stick to the first column's name and that column would not be found.
    if (data.startsWith("\xEF\xBB\xBF")) text = QString::fromUtf8(data.mid(3));
    else text = codepage::decode(data, codepage::CP1250);
    QStringList radky = text.split(QLatin1Char('\n'));
    for (QString& r : radky)
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
    while (!radky.isEmpty() && radky.last().trimmed().isEmpty()) radky.removeLast();
    if (radky.isEmpty()) return false;
    // Reached only once the file has been read and has content, so a false result leaves the
    // caller's table as it was.
    t.clearFields();
    QString hlava = radky.first();
    QStringList jmena;
    while (!hlava.trimmed().isEmpty()) jmena << VezmiPoleCSV(hlava);
    for (int i = 0; i < jmena.size(); ++i) {
        QString n = jmena[i].trimmed();
        // Field names must be present and distinct. Columns named Cena, nothing, Cena become Cena,
        // POLE2 and POLE3, so the first of two equal names keeps it.
        if (n.isEmpty() || t.fieldIndex(n) >= 0) n = QStringLiteral("POLE%1").arg(i + 1);
        t.addField(n, MemFieldType::String, 300);
    }
    t.Open();
    for (int r = 1; r < radky.size(); ++r) {
        // A copy, because VezmiPoleCSV takes each field off the front of the string it is given.
        QString radek = radky[r];
        if (radek.trimmed().isEmpty()) continue;
        t.Append();
        // A short line leaves its remaining fields unset, and fields beyond the last named column
        // are dropped.
        for (int i = 0; i < jmena.size() && !radek.isEmpty(); ++i) t.field(i).setAsString(VezmiPoleCSV(radek).left(300));
        t.Post();
    }
    t.First();
    return true;
}

// Stops at the first bad value. `radky` then still holds the lines accepted before it, so the
// caller must not use them after a false result.
bool RadkyVydejny(MemTable& t, std::vector<RadekVydejny>& radky, QString& chyba)
{
    radky.clear();
    chyba.clear();
    const int sVydejka = sloupec(t, "Vydejka"), sCislo = sloupec(t, "Cislo"), sDatum = sloupec(t, "Datum"),
              sMnoz = sloupec(t, "Mnozstvi"), sCenaMJ = sloupec(t, "CenaMJ"), sCena = sloupec(t, "Cena");
    if (sVydejka < 0 || sCislo < 0 || sDatum < 0 || sMnoz < 0 || sCenaMJ < 0 || sCena < 0) {
        chyba = txt("Soubor nemá sloupce Vydejka, Cislo, Datum, Mnozstvi, CenaMJ a Cena !");
        return false;
    }
    int n = 1;
    for (t.First(); !t.Eof(); t.Next()) {
        // Counted before the test for an item number, so skipped rows still move the number used
        // in messages.
        ++n;
        const auto text = [&t](int i) { return t.field(i).AsString().trimmed(); };
        RadekVydejny r;
        r.radekSouboru = n;
        r.cislo = text(sCislo);
        if (r.cislo.isEmpty()) continue;
        r.vydejka = text(sVydejka);
        // Returns false so that a check can set the message and leave the function in one
        // statement.
        const auto spatne = [&](const QString& hodnota, const char* co) {
            chyba = txt("Řádek %1 souboru: „%2“ %3.").arg(n).arg(hodnota.left(30), txt(co));
            return false;
        };
        r.datum = datumRadku(text(sDatum));
        if (!r.datum.isValid()) return spatne(text(sDatum), "není datum");
        const auto mnoz = stock::pohyb::MnozZFakturyCSV(text(sMnoz));
        if (!mnoz || mimoMez(*mnoz)) return spatne(text(sMnoz), "není množství");
        const auto cenaMJ = stock::pohyb::CenaZFakturyCSV(text(sCenaMJ));
        if (!cenaMJ || mimoMez(*cenaMJ)) return spatne(text(sCenaMJ), "není cena");
        const auto cena = stock::pohyb::CenaZFakturyCSV(text(sCena));
        if (!cena || mimoMez(*cena)) return spatne(text(sCena), "není cena");
        r.mnozstvi = *mnoz;
        r.cenaMJ = *cenaMJ;
        r.cena = *cena;
        radky.push_back(r);
    }
    return true;
}

void ZapisVydejky(TTransakceKnihy& t, const std::vector<RadekVydejny>& radky, const NastaveniVydejny& n,
                  VysledekVydejny& v)
{
    v = {};
    db::Query q(t.rok);
    QString typDp;
    q.setSql(QStringLiteral("select TYP from SC02 where DP = :DP"));
    q.ParamByName(QStringLiteral("DP")).setString(QStringLiteral("56"));
    q.ExecQuery();
    if (!q.Eof()) typDp = q.field(0).AsString().trimmed();
    q.Close();
    // Read without reserving, so the statement stays open and every document of this run puts its
    // takings in the same one.
    v.vypis = cislo(q, "PD", TS002.KnihaSPok, false);

    Vydejka vd;
    bool otevrena = false;
    doklad::TZapisRadkuSkladu radkySkladu(t.rok);
    for (const RadekVydejny& r : radky) {
        // A change of note closes the running document and opens the next. Notes in the order A,
        // A, B, A give three documents, because only neighbouring lines are joined. The flag is
        // needed for a first line with an empty note, which would otherwise equal the empty
        // initial number.
        if (!otevrena || r.vydejka != vd.cislo) {
            if (otevrena) {
                zapisHlavu(t, vd, v.vypis, typDp);
                ++v.doklady;
            }
            vd = Vydejka{};
            vd.cislo = r.vydejka;
            vd.doklad = cislo(q, "SD", TS002.KnihaSDok, true);
            vd.faktura = cislo(q, "PH", TS002.KnihaProd, true);
            otevrena = true;
        }
        // Overwritten by each line, so the header ends up with the date of the document's last
        // line, while each stock row keeps its own.
        vd.datum = r.datum;
        ++vd.radky;
        const Polozka p = polozka(q, r);
        bool ok = false;
        int druh = p.typd.toInt(&ok);
        if (!ok) druh = 9;
        const Currency sazba = sazbaDruhu(druh, n);
        // Three amounts: the unit price without VAT, the line's value at the item's listed price,
        // and the tax base of the sale. Each may come back empty, and then the whole run is
        // refused.
        const auto pcenap = doklad::CenaBezDane(r.cenaMJ, sazba);
        const auto kc = doklad::HodnotaMnozstvi(r.mnozstvi, p.cena);
        const auto zaklad = pcenap ? doklad::ZakladRadku(r.mnozstvi, *pcenap, QString()) : std::nullopt;
        if (!pcenap || !kc || !zaklad)
            throw TOdmitnutiUkonu(txt("Řádek %1 souboru: částka je příliš velká !").arg(r.radekSouboru), false);

        // The dispensary's issue goes out at its card's average; the item's price only showed it.
        doklad::TZapisRadkuSkladu& l = radkySkladu;
        // One writer serves all lines, so it is set back before the fields of the next row are
        // filled in.
        l.vychozi();
        const auto pole = [&l](const char* s, const QVariant& h) { l.nastav(QLatin1String(s), h); };
        pole("DOKLAD", qlonglong(vd.doklad));
        pole("RADEK", vd.radky);
        pole("DATUM", r.datum.date());
        pole("DP", QStringLiteral("56"));
        pole("TYPDP", typDp);
        pole("DRUHDP", 2);
        pole("SKLAD", n.sklad);
        pole("CISLO", r.cislo.left(30));
        pole("NAZEV", p.nazev);
        pole("POPIS", p.popis);
        pole("MJ", p.mj);
        pole("SK", p.sk);
        pole("DRUH", p.druh);
        pole("KATSLEV", p.katslev);
        pole("MNOZ", QVariant::fromValue(r.mnozstvi));
        pole("CENA", QVariant::fromValue(p.cena));
        pole("KC", QVariant::fromValue(*kc));
        for (const char* s : {"PORIZNAK", "ZAKAZKA", "MNOZREZ", "KCR", "PROC"}) pole(s, 0);
        for (const char* s : {"PCENAP", "PCENA"}) pole(s, QVariant::fromValue(*pcenap));
        for (const char* s : {"PCENAPD", "PCENAD"}) pole(s, QVariant::fromValue(r.cenaMJ));
        pole("SAZBADPH", QVariant::fromValue(sazba));
        pole("STRED", n.stred.left(10));
        for (const char* s : {"ANAL", "VYKON"}) pole(s, QString());
        for (const char* s : {"BS", "BU"}) pole(s, QStringLiteral("N"));
        pole("BZ", QStringLiteral("A"));
        pole("TISKPARAM", QStringLiteral("0000000000"));
        l.proved();
        t.Zrcadli(l.dotaz());

        const int pasmo = druh == 1 ? 0 : druh == 2 ? 1 : druh == 8 ? 2 : -1;
        if (pasmo >= 0) {
            vd.kcbd[pasmo] += *zaklad;
            // The tax is what remains of the file's price after the base, so base and tax always
            // add up to the price paid and rounding falls into the tax. With a price of 242 and a
            // base of 200, the tax is 42.
            vd.kcdph[pasmo] += r.cena - *zaklad;
        } else {
            vd.kcnd += r.cena;
        }
        vd.celkem += r.cena;
    }
    // The loop writes a header only when the next note begins, so the last document is closed
    // here. With no lines at all nothing is written and the count stays 0.
    if (otevrena) {
        zapisHlavu(t, vd, v.vypis, typDp);
        ++v.doklady;
    }
}

QString NazevPoNacteni(const QString& soubor)
{
    // "Vydej.CSV" gives "Vydej.txt", while "vydej.dat" gives "vydej.dat.txt". Nothing is renamed
    // on disk here.
    if (soubor.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) return soubor.left(soubor.size() - 4) + QStringLiteral(".txt");
    return soubor + QStringLiteral(".txt");
}

} // namespace stock::vydejna
