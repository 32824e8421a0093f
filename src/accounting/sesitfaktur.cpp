/*
 * Turns a table of invoices into workbook sheets, either the invoice book on the current sheet or
 * the bank's list of receivables on two new ones. Both writers walk the caller's table from its
 * first row to the end, call the optional step callback once per row and put the table back on its
 * first row. The bank's list needs Partneri run on the same table beforehand, because its map is
 * looked up by the exact name text. Differences and sums in the book are formulas, each written
 * with its value computed in Currency.
 */
#include "accounting/sesitfaktur.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/sesitzapis.h"

namespace sesitfaktur {

namespace {

QString txtSf(const char* s) { return QString::fromUtf8(s); }

// A column's letter (1 → "A", 24 → "X").
QString pismenoSf(int sloupec) { return QString(QChar(u'A' + sloupec - 1)); }

// A missing column, a null and an invalid date all end as an empty text; the index is tested
// before the field is read.
QString datumSf(const MemTable& ds, const char* pole)
{
    const int i = ds.fieldIndex(QLatin1String(pole));
    if (i < 0 || ds.field(i).isNull()) return {};
    const QDate d = ds.field(i).AsDate();
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

Currency castkaSf(const MemTable& ds, const char* pole) { return ds.CastkaPole(QLatin1String(pole)); }
QString textSf(const MemTable& ds, const char* pole) { return ds.TextPole(QLatin1String(pole)).trimmed(); }

// The VAT of an invoice in crowns: an issued invoice in another currency keeps
// its VAT in that currency, turned into crowns by its rate.
Currency dphSf(const MemTable& ds, int typ)
{
    const Currency dph = castkaSf(ds, "KCDPH1") + castkaSf(ds, "KCDPH2");
    const Currency kurz = castkaSf(ds, "KURZ");
    // Received invoices, a rate of 1 and a zero rate pass the VAT through unchanged; multiplying
    // by zero would wipe it out.
    if (typ != 2 || kurz == Currency::fromInt(1) || kurz == Currency()) return dph;
    // raw() over Scale is the rate itself, so a VAT of 100.00 at a rate of 25.5 gives 2550.00.
    return Currency::mulDiv(dph, kurz.raw(), Currency::Scale, rounding::Hellers);
}

// Heads and widths are parallel lists of 24, read at s - 1 since columns count from 1.
// ZapisKnihu's formulas name columns by letter, so inserting a column here means shifting those
// letters as well.
void hlavaKnihy(sesit::ZapisSesitu& z, int typ)
{
    const char* const hlavy[] = {"Faktura", nullptr, "Datum vyst.", "Datum splat.", "Forma", "Celkem Kč", "Uhrazeno Kč",
                                 "K úhradě Kč", "Kč bez DPH", "Kč DPH", "Var.symbol", "Číslo účtu", "Směr", "KSym",
                                 "Spec.symbol", "Částka v CM", "Měna", "Uhrazeno v CM", "K úhradě v CM", "Znak", "IČO",
                                 "DIČ", "Datum DPH", "Text faktury"};
    const int sirky[] = {11, 25, 10, 10, 5, 12, 12, 12, 11, 12, 12, 17, 5, 5, 11, 12, 5, 12, 12, 5, 11, 17, 10, 25};
    // the heads of the first 22 columns in blue italics, as the book has always had them
    const sesit::Pismo modra{false, true, sesit::Modra};
    z.vyskaRadku(1, 17);
    for (int s = 1; s <= 24; ++s) {
        const QString h = hlavy[s - 1] ? txtSf(hlavy[s - 1]) : typ == 1 ? txtSf("Název dodavatele") : txtSf("Název odběratele");
        z.text(1, s, h, s <= 22 ? modra : sesit::Pismo{});
        z.sirkaSloupce(s, sirky[s - 1]);
    }
}

} // namespace

QString Slovo(int typ) { return typ == 1 ? QStringLiteral("ZAV") : QStringLiteral("POH"); }
QString KlicSouboru(int typ, int rok) { return QStringLiteral("XLS") + Slovo(typ) + QString::number(rok); }
QString VychoziSoubor(int typ, int rok)
{
    return QStringLiteral("Kniha") + Slovo(typ) + QLatin1Char('_') + QString::number(rok) + QStringLiteral(".xlsx");
}

// Row 1 holds the heads and r is raised before each row is written, so the first invoice lands in
// row 2 and r - 1 is the number of invoices at the end.
int ZapisKnihu(sesit::ZapisSesitu& z, MemTable& ds, int typ, const std::function<void()>& krok)
{
    hlavaKnihy(z, typ);
    int r = 1;
    Currency soucet[5];
    for (ds.First(); !ds.Eof(); ds.Next()) {
        ++r;
        const Currency celkem = castkaSf(ds, "KCCELK"), zaplaceno = castkaSf(ds, "KCZAPL"), dph = dphSf(ds, typ);
        const Currency cm = castkaSf(ds, "FAKTCELK"), cmZaplaceno = castkaSf(ds, "CMZAPL");
        const QString R = QString::number(r);
        z.text(r, 1, textSf(ds, "FAKTURA"));
        z.text(r, 2, textSf(ds, "NAZEV"));
        z.text(r, 3, datumSf(ds, "DATVYST"));
        z.text(r, 4, datumSf(ds, "DATSPLAT"));
        z.text(r, 5, textSf(ds, "FORMAUHR"));
        z.cislo(r, 6, celkem.toDouble());
        z.cislo(r, 7, zaplaceno.toDouble());
        // Both %1 places take the row number, so row 2 gets =F2-G2; with 1210 invoiced and 200
        // paid the value stored with it is 1010.
        z.vzorec(r, 8, QStringLiteral("=F%1-G%1").arg(R), (celkem - zaplaceno).toDouble());
        z.vzorec(r, 9, QStringLiteral("=F%1-J%1").arg(R), (celkem - dph).toDouble());
        z.cislo(r, 10, dph.toDouble());
        const char* const texty[] = {"VARSYM", "CISLOUCTU", "SMER", "KSYM", "SPECSYM"};
        for (int i = 0; i < 5; ++i) z.text(r, 11 + i, textSf(ds, texty[i]));
        z.cislo(r, 16, cm.toDouble());
        z.text(r, 17, textSf(ds, "MENA"));
        z.cislo(r, 18, cmZaplaceno.toDouble());
        z.vzorec(r, 19, QStringLiteral("=P%1-R%1").arg(R), (cm - cmZaplaceno).toDouble());
        z.text(r, 20, textSf(ds, "ZNAK"));
        z.text(r, 21, textSf(ds, "ICO"));
        z.text(r, 22, textSf(ds, "DIC"));
        z.text(r, 23, datumSf(ds, "DATDPH"));
        z.text(r, 24, textSf(ds, "TEXTFA"));
        // The order must match columns F to J, because the total row places sum i in column 6 + i.
        // Adding Currency values rather than doubles keeps binary fraction errors out of the sums.
        const Currency radek[5] = {celkem, zaplaceno, celkem - zaplaceno, celkem - dph, dph};
        for (int i = 0; i < 5; ++i) soucet[i] += radek[i];
        if (krok) krok();
    }
    const int pocet = r - 1;
    // With no invoices the range would run from row 2 back to row 1 and take in the heads, so no
    // total row is written.
    if (pocet > 0) {
        // the crowns summed under the list; the currencies differ, their columns are not
        const sesit::Pismo tucne{true, false, sesit::Cerna};
        z.text(r + 1, 1, txtSf("Celkem"), tucne);
        for (int i = 0; i < 5; ++i) {
            const QString s = pismenoSf(6 + i);
            // Three invoices leave r at 4, so row 5 gets =SUM(F2:F4) in column F and likewise up
            // to J.
            z.vzorec(r + 1, 6 + i, QStringLiteral("=SUM(%1%2:%1%3)").arg(s).arg(2).arg(r), soucet[i].toDouble(), tucne);
        }
    }
    ds.First();
    return pocet;
}

// Runs one query per distinct name. The name is trimmed neither for the query nor in the key, as
// ZapisPohledavkyBanky searches the map with the same raw text. A name not found is stored with an
// empty Partner, so it is not asked for again.
std::map<QString, Partner> Partneri(db::Transaction& t, MemTable& ds)
{
    std::map<QString, Partner> m;
    db::Query q(t, QStringLiteral("select KODZEME, STAV, KARTAFIRMY from H031 where NAZEV = :NAZEV"));
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const QString nazev = ds.TextPole(QStringLiteral("NAZEV"));
        if (m.count(nazev)) continue;
        q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
        q.ExecQuery();
        Partner p;
        // The fields are taken by position, so the select list must keep the order of Partner's
        // members. Should several records share the name, the first one fetched counts.
        if (!q.Eof()) p = {q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed()};
        q.Close();
        m.emplace(nazev, p);
    }
    ds.First();
    return m;
}

// Qt reads MM as the month and mm as minutes. 5 March 2026 becomes 05032026, an invalid date an
// empty text.
QString DatumBanky(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QString(); }
QString VychoziSouborBanky(const QString& ico) { return QStringLiteral("pohledavky_") + ico.trimmed() + QStringLiteral(".xlsx"); }

// Adds both sheets itself and selects each before writing to it. A partner missing from the map
// does not stop the row, which then falls back on defaults.
int ZapisPohledavkyBanky(sesit::ZapisSesitu& z, MemTable& ds, const Firma& f, const QDate& keDni,
                         const std::map<QString, Partner>& partneri, const std::function<void()>& krok)
{
    // the client's sheet of the bank's form: its labels in B, the values in C
    const int klient = z.pridejList(txtSf("Klient"));
    z.vyberList(klient);
    const sesit::Pismo tucne{true, false, sesit::Cerna};
    z.text(2, 2, txtSf("Seznam pohledávek k financování"), tucne);
    z.sirkaSloupce(2, 30);
    z.sirkaSloupce(3, 45);
    const std::pair<int, const char*> popisky[] = {{5, "Název klienta"}, {6, "IČO klienta"}, {7, "Adresa klienta"},
                                                   {11, "Číslo smlouvy"}, {12, "Stav ke dni (DDMMRRRR)"}};
    for (const auto& [r, t] : popisky) z.text(r, 2, txtSf(t));
    z.text(5, 3, f.nazev.trimmed());
    z.text(6, 3, f.ico.trimmed());
    z.text(7, 3, f.ulice.trimmed() + QStringLiteral(", ") + f.misto.trimmed() + QLatin1Char(' ') + f.psc.trimmed());
    z.text(12, 3, DatumBanky(keDni));
    const int seznam = z.pridejList(txtSf("Pohledávky"));
    z.vyberList(seznam);
    const char* const hlavy[] = {"IČO odběratele", "Název odběratele", "Země", "Variabilní symbol", "Nesplacená částka",
                                 "Částka faktury", "Měna", "Datum vystavení", "Datum splatnosti", "Číslo faktury", "Ulice",
                                 "Město", "PSČ"};
    for (int s = 1; s <= 13; ++s) {
        z.text(1, s, txtSf(hlavy[s - 1]), tucne);
        z.sirkaSloupce(s, s == 2 ? 30 : 14);
    }
    z.text(1, 25, txtSf("Pojištění"), tucne);
    int r = 1;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        ++r;
        const QString nazev = ds.TextPole(QStringLiteral("NAZEV"));
        const auto it = partneri.find(nazev);
        const Partner p = it == partneri.end() ? Partner{} : it->second;
        const QString mena = textSf(ds, "MENA");
        const QString ico = textSf(ds, "ICO");
        // For a currency other than CZK the rest is counted in that currency: 1000 EUR invoiced
        // and 400 paid leaves 600.
        const Currency zbyva = mena != QLatin1String("CZK") && !mena.isEmpty()
                                   ? castkaSf(ds, "FAKTCELK") - castkaSf(ds, "CMZAPL")
                                   : castkaSf(ds, "KCCELC") - castkaSf(ds, "KCZAPL");
        z.text(r, 1, ico.isEmpty() ? p.kartaFirmy : ico);
        z.text(r, 2, nazev.trimmed());
        z.text(r, 3, p.kodZeme.isEmpty() ? QStringLiteral("CZ") : p.kodZeme);
        z.text(r, 4, textSf(ds, "VARSYM"));
        z.cislo(r, 5, zbyva.toDouble());
        z.cislo(r, 6, castkaSf(ds, "FAKTCELK").toDouble());
        z.text(r, 7, mena);
        const int dv = ds.fieldIndex(QLatin1String("DATVYST")), ds_ = ds.fieldIndex(QLatin1String("DATSPLAT"));
        z.text(r, 8, dv < 0 ? QString() : DatumBanky(ds.field(dv).AsDate()));
        z.text(r, 9, ds_ < 0 ? QString() : DatumBanky(ds.field(ds_).AsDate()));
        z.text(r, 10, textSf(ds, "FAKTURA"));
        z.text(r, 11, textSf(ds, "ULICE"));
        z.text(r, 12, textSf(ds, "MISTO"));
        z.text(r, 13, textSf(ds, "PSC"));
        // Only the state CTX gives NE; an empty state, and so a partner not found, gives ANO.
        z.text(r, 25, p.stav == QLatin1String("CTX") ? QStringLiteral("NE") : QStringLiteral("ANO"));
        if (krok) krok();
    }
    ds.First();
    return r - 1;
}

} // namespace sesitfaktur
