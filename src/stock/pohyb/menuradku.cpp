/*
 * Works out what the lines grid offers and shows, and runs the passes that change many lines at
 * once. The menu, the VAT columns, the print flag and the colours are computed from their
 * arguments alone, so they can be called at any time and in any order. The passes act on the
 * memory table directly and depend on its state: a line left in editing or inserting is posted or
 * cancelled before the cursor goes on. The menu and the cell colours read the hidden-line flag
 * through the same function, so they agree on it.
 */
#include "stock/pohyb/menuradku.h"
#include "documents/pravidladph.h"
#include "platform/memtable/memtable.h"
#include "shared/text/rounding.h"

namespace stock::pohyb {

// After "CISLO", a quick click on NAZEV gives "CISLO;NAZEV". A quick click on a field already in
// the list drops the other keys and sorts by it alone; the same happens to CENA when the list
// holds PCENA, since the test looks for a substring.
QString KliceTrideniRadku(const QString& stare, const QString& pole, bool navazuje)
{
    if (pole.isEmpty()) return stare;
    if (navazuje && !stare.isEmpty() && !stare.contains(pole, Qt::CaseInsensitive)) return stare + QLatin1Char(';') + pole;
    return pole;
}

namespace {

// The captions hold Czech letters in UTF-8, which a Latin-1 conversion would garble.
QString txtMR(const char* t) { return QString::fromUtf8(t); }

bool jeTypMR(const QString& typ, std::initializer_list<const char*> typy)
{
    const QString t = typ.trimmed();
    for (const char* x : typy)
        if (t == QLatin1String(x)) return true;
    return false;
}

} // namespace

// ---- the menu

QString TextSazbyRadku(Currency sazba)
{
    // The rate as people write it: "21", "10.5", without trailing zeros.
    QString s = sazba.toString(4);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.')))) s.chop(1);
    // The trimming above stops once the decimal point is gone, so 20.0000 becomes "20" and keeps
    // its own zero.
    return txtMR("Položku vyúčtovat se sazbou ") + s + txtMR("% DPH");
}

std::vector<PolozkaNabidky> NabidkaRadku(const VstupNabidkyRadku& v)
{
    std::vector<PolozkaNabidky> n;
    // The reference points into the vector and is valid only until the next item is added, so
    // finish setting one item before calling `dej` or `oddel` again.
    auto dej = [&n](const char* jmeno, const QString& text) -> PolozkaNabidky& {
        n.push_back(PolozkaNabidky{QLatin1String(jmeno), text});
        return n.back();
    };
    auto oddel = [&n](const char* jmeno) {
        n.push_back(PolozkaNabidky{QLatin1String(jmeno), QStringLiteral("-")});
        n.back().oddelovac = true;
    };

    dej("mnuS092_1", txtMR("Naplnit do dokladu označené karty"));
    dej("mnuS092_1a", txtMR("Naplnit položky pro vyrovnání výdeje do mínusu"));
    dej("mnuS092_1b", txtMR("Naplnit položky pro vyrovnání záporných stavů"));
    dej("mnuS092_CSV1", txtMR("Načíst seznam výrobků"));
    oddel("N1");
    dej("mnuS092_4", txtMR("Vyhledat a pokrýt objednávku"));
    dej("mnuS092_42", TextSazbyRadku(v.zakladni));
    dej("mnuS092_43", TextSazbyRadku(v.snizena));
    // from 2024 the second reduced rate is the reduced rate itself: offered once
    dej("mnuS092_43a", TextSazbyRadku(v.druhaSnizena)).viditelna = doklad::MaDruhouSnizenouSazbu(v.snizena, v.druhaSnizena);
    dej("mnuS092_44", txtMR("Položku vyúčtovat v režimu §92"));
    {
        PolozkaNabidky& p = dej("mnuS092_45", txtMR("Odečet zálohy, daň.dokladu k přijaté platbě"));
        p.viditelna = jeTypMR(v.typ, {"PR"});
    }
    oddel("N2");
    dej("mnuS092_2", txtMR("Zrušit třídění položek dokladu")).povolena = v.tridPol;
    dej("mnuS092_3", txtMR("Zobrazit (skrýt) číslo objednávky"));
    dej("mnuS092_32", txtMR("Zobrazit (skrýt) poznámku"));
    {
        PolozkaNabidky& p = dej("mnuS092_33", txtMR("Zobrazit (skrýt) alternativní množství"));
        p.zaskrtavaci = true;
        p.zaskrtnuta = v.zpusAltMJ == 1;
    }
    // The switching captions name what a click will do, hence the opposite of the current state.
    dej("mnuS092_5", v.viceRadku ? txtMR("Zakázat označení více řádků") : txtMR("Povolit označení více řádků"));
    dej("mnuS092_6", v.tridPol ? txtMR("Zakázat třídění položek") : txtMR("Povolit třídění položek"));
    // Outside the cash sale the item is hidden whatever the discount type. Inside it only the type
    // "0" hides it, so an empty type leaves it visible.
    dej("mnuS092_7", v.slevaPP ? txtMR("Skrýt sloupec SLEVA") : txtMR("Zobrazit sloupec SLEVA")).viditelna =
        v.pprodej && v.typSlevy.trimmed() != QLatin1String("0");
    dej("mnuS092_8", (SkrytaNaDokladu(v.tiskParam) ? txtMR("Zobrazit") : txtMR("Skrýt")) + txtMR(" položku na prodejním dokladu"))
        .viditelna = v.radkyOtevrene;
    dej("mnuS092_9", v.oznacovani ? txtMR("Vypnout označování řádků (Insert)") : txtMR("Zapnout označování řádků (Insert)"));
    dej("mnuS092_9A", txtMR("Označit všechny položky"));
    dej("mnuS092_9B", txtMR("Zrušit všechny značky"));
    return n;
}

// ---- VAT charged per line

DphZPasma DphRadkuVPasmu(PasmoDphRadku pasmo, Currency zakladni, Currency snizena, Currency druhaSnizena)
{
    switch (pasmo) {
    case PasmoDphRadku::Snizena: return {QStringLiteral("1"), QStringLiteral("215"), snizena};
    case PasmoDphRadku::DruhaSnizena: return {QStringLiteral("8"), QStringLiteral("218"), druhaSnizena};
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case PasmoDphRadku::Zakladni: break;
    }
    return {QStringLiteral("2"), QStringLiteral("210"), zakladni};
}

// Only "1" is told apart; "2", "8" and an empty band share the other code.
QString TypDphPrenesene(const QString& typD)
{
    return typD.trimmed() == QLatin1String("1") ? QStringLiteral("425") : QStringLiteral("420");
}

// ---- the line on the sales document

QString TiskParamDoplneny(const QString& tiskParam)
{
    // Pads but does not shorten: longer flags keep their tail, and index 4 exists whatever the
    // input, which the two functions below rely on.
    return tiskParam.leftJustified(10, QLatin1Char('0'));
}

bool SkrytaNaDokladu(const QString& tiskParam)
{
    return TiskParamDoplneny(tiskParam).at(4) == QLatin1Char('1');
}

QString PrepniSkrytiRadku(const QString& tiskParam)
{
    QString t = TiskParamDoplneny(tiskParam);
    // An empty value becomes "0000100000", and "00001" becomes "0000000000". The other positions
    // keep their flags.
    t[4] = t.at(4) == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
    return t;
}

// ---- cell colours

BarvaBunky BarvaBunkyRadku(const VstupBarvyBunky& v)
{
    // The rules run from weakest to strongest, each overwriting the colours set before it, so
    // their order is their priority. A marked line has red text, yet its CISLO cell turns black
    // when `zmena` is "N" and the cell is not selected.
    BarvaBunky b;
    const QString& f = v.pole;
    if (SkrytaNaDokladu(v.tiskParam) && f == QLatin1String("PCENA")) b.pozadi = QColor(0x80, 0xFF, 0x80);
    if (v.znacka == 1) b.text = v.vybrana ? QColor(Qt::cyan) : QColor(Qt::red);
    if (v.zmena.trimmed() == QLatin1String("N") && !v.vybrana &&
        (f == QLatin1String("CISLO") || f == QLatin1String("NAZEV") || f == QLatin1String("POPIS"))) {
        b.text = QColor(Qt::black);
        b.pozadi = QColor(0x75, 0xFF, 0x98);
    }
    // Tests for whole multiples of the coefficient: with 12, a quantity of 24 or -24 is coloured
    // and 30 is not. Both raw values carry the same scale, so the remainder is exact for fractions
    // too. The check for a positive coefficient must come first, as it keeps the remainder from
    // dividing by zero.
    if (f == QLatin1String("MNOZ") && v.koefMJ > Currency() && !v.mnoz.isZero() && v.mnoz.raw() % v.koefMJ.raw() == 0) {
        if (v.vybrana) {
            b.text = QColor(Qt::yellow);
        } else {
            b.text = QColor(Qt::black);
            b.pozadi = QColor(0xB3, 0xFF, 0xB3);
        }
    }
    if (v.nulDC == 1 && (f == QLatin1String("DCENA") || f == QLatin1String("PCENA"))) {
        b.pozadi = QColor(0xA8, 0xFF, 0xA8);
        if (v.vybrana) b.text = QColor(Qt::black);
    }
    // The search is case-sensitive and finds "DOT" inside a longer word as well.
    if (v.popisDOT && f == QLatin1String("POPIS") && v.popis.contains(QLatin1String("DOT"))) {
        if (v.vybrana)
            b.text = QColor(Qt::red);
        else
            b.pozadi = QColor(0xD3, 0xC6, 0xFB);
    }
    return b;
}

// ---- bulk passes

std::optional<KlicKarty> RozdelKlicKarty(const QString& klic)
{
    // Splitting at the first "++" lets the item number contain one: "5++A++B" is warehouse "5" and
    // item "A++B". A key with either part blank is refused.
    const qsizetype i = klic.indexOf(QLatin1String("++"));
    if (i < 0) return std::nullopt;
    KlicKarty k{klic.left(i).trimmed(), klic.mid(i + 2).trimmed()};
    if (k.sklad.isEmpty() || k.cislo.isEmpty()) return std::nullopt;
    return k;
}

QString DotazNaplneniZKaret(int n)
{
    return txtMR("Do položek dokladu budou zapsány označené (") + QString::number(n) + txtMR(") položky\r") +
           txtMR("ze skladových karet, množství se nastaví podle zůstatku.\r") + txtMR("Opravdu chcete naplnit doklad ?");
}

QString TextPrubehuKaret(int i, int n)
{
    // An empty list shows 0 percent instead of dividing by zero. The fixed width of the number
    // keeps the text from shifting as it grows.
    const double p = n > 0 ? double(i) / n * 100.0 : 0.0;
    return QString::number(i) + QLatin1Char('/') + QString::number(n) + QStringLiteral(" (") +
           QString::asprintf("%5.1f", p) + QStringLiteral(" %)");
}

int NaplnZOznacenychKaret(MemTable& radky, const QStringList& klice,
                          const std::function<void(const KlicKarty&)>& naplnit,
                          const std::function<void(int, int)>& krok)
{
    const int n = int(klice.size());
    int pridano = 0;
    for (int i = 0; i < n; ++i) {
        // Progress is reported before the key is read, so skipped keys count too. The call stands
        // outside the try block: an exception from `krok` ends the whole pass.
        if (krok) krok(i + 1, n);
        const std::optional<KlicKarty> k = RozdelKlicKarty(klice.at(i));
        if (!k) continue;
        try {
            radky.Append();
            naplnit(*k);
            // The callback may itself have ended the insertion; such a line is neither posted nor
            // counted here.
            const bool vStavu = radky.state() != MemTable::State::Browse;
            if (vStavu && radky.CastkaPole(QStringLiteral("MNOZ")) > Currency()) {
                if (radky.Post()) {
                    ++pridano;
                    // Skips the clean-up below, which serves the lines that were not added:
                    // quantity zero or less, a refused post, or an exception.
                    continue;
                }
            }
        } catch (const std::exception&) {
            // A card that cannot be read or a line that cannot be filled is
            // skipped; the next card is tried.
        }
        try {
            // Without this the unfinished line would still be open when the next key appends its
            // own.
            if (radky.state() != MemTable::State::Browse) radky.Cancel();
        } catch (const std::exception&) {
        }
    }
    return pridano;
}

void OznacVsechnyRadky(MemTable& radky, int znacka)
{
    if (!radky.isActive()) return;
    // The line being edited is posted before the walk, so the user's changes are kept and the
    // cursor can move.
    if (radky.state() != MemTable::State::Browse) radky.Post();
    const int puvodni = radky.RecNo();
    radky.DisableControls();
    radky.First();
    while (!radky.Eof()) {
        try {
            // Lines that already carry the mark are not edited, which spares them a needless post.
            if (radky.FieldByName(QStringLiteral("ZNACKA")).AsInteger() != znacka) {
                radky.Edit();
                radky.FieldByName(QStringLiteral("ZNACKA")).setAsInteger(znacka);
                // A refused post leaves the line in editing; cancelling restores it before the
                // cursor moves on.
                if (!radky.Post()) radky.Cancel();
            }
        } catch (const std::exception&) {
            if (radky.state() != MemTable::State::Browse) radky.Cancel();
        }
        radky.Next();
    }
    // The position is restored only if it still names an existing line; an empty table has none.
    if (puvodni > 0 && puvodni <= radky.RecordCount()) radky.setRecNo(puvodni);
    radky.EnableControls();
}

void KopirujRadekNad(const MemTable& radky, MemTable& cil)
{
    if (!cil.isActive() || !radky.isActive()) return;
    // An earlier copy may still be unposted, since this function leaves its row that way; it is
    // dropped before the table is emptied.
    if (cil.state() != MemTable::State::Browse) cil.Cancel();
    cil.EmptyTable();
    // Rows count from 0 here, so the first line has nothing above it and the target stays empty.
    const int r = radky.shownCurrentRow();
    if (r <= 0) return;
    cil.Append();
    for (int i = 0; i < radky.fieldCount(); ++i) {
        // Fields are matched by name, so the two tables may differ in columns and order; a column
        // the target lacks is skipped.
        const int j = cil.fieldIndex(radky.fieldDef(i).name);
        if (j < 0) continue;
        const QVariant h = radky.shownValueAt(r - 1, i);
        if (h.isValid() && !h.isNull()) cil.field(j).setValue(h);
    }
}

bool UpravRadek(MemTable& radky, bool pridat)
{
    if (!radky.isActive()) return false;
    // A line already being edited or inserted is ready as it is, even in a table with no posted
    // lines, so this test comes before the one for emptiness.
    if (radky.state() != MemTable::State::Browse) return true;
    if (!radky.IsEmpty()) {
        radky.Edit();
        return true;
    }
    if (!pridat) return false;
    radky.Append();
    return true;
}

// Either warehouse is enough: with 7 as the complaints warehouse, both (7, 1) and (1, 7) give the
// complaint title.
QString TitulekPoznamky(int sklad, int pSkl, int skladRekl)
{
    // No complaints warehouse set (0) marks no document as a complaint.
    return skladRekl > 0 && (sklad == skladRekl || pSkl == skladRekl) ? txtMR("Číslo reklamace") : txtMR("Poznámka");
}

} // namespace stock::pohyb
