// MRP's invoice list saved as a text report: blocks of invoice heads under
// their header line ("Číslo;…"), each head followed by its lines under theirs
// ("Text;…"). The heads become raw rows, the lines rows of a line table; the
// mapper makes one head a row with its lines, the whole amount in the basic
// band, due in fourteen days.
#include <QHash>
#include <QSet>
#include <span>
#include "accounting/importfa/ctenifa.h"
#include "accounting/importfa/mapovanifa_p.h"
#include "documents/pravidladph.h"
#include "platform/memtable/memtable.h"
#include "shared/text/dates.h"

namespace importfa {

namespace {

// Turns a text report into prepared invoices in two steps. NactiMRPText walks the file once as a
// small state machine and fills two tables of strings, one of heads and one of lines, joined by
// the text of the invoice number. It also returns one string of defects for each head, in head
// order. PripravMRPText then takes the heads in that same order, so index and row must stay in
// step, builds a row of a2 through HlavaMRPText and adds its lines to a4 through RadekMRPText.
// Amounts and dates remain text until this second step, where those that can't be read become
// defects.
struct PoleMRPText {
    // Name of the field in the memory table, also used in the defect messages.
    const char* jmeno;
    const char* sloupec;   // the header's name of it
    // Width of the field in characters; longer values are cut to it.
    int delka;
    bool cislo;   // a value that must not be cut (a number, a date, an amount)
};

// The second name of each entry is compared with the keys SloupceMRPText makes, so it has to be
// upper-case and cleaned the same way.
constexpr PoleMRPText HlavyMRPText[] = {
    {"Cislo", "CISLO", 10, true},        {"Datum", "DATUM", 10, true},      {"Firma", "FIRMA", 50, false},
    {"Castka", "CASTKA", 15, true},      {"DPH", "DPH", 15, true},          {"Celkem", "CELKEM", 15, true},
    {"Zaplaceno", "ZAPLACENO", 15, true}, {"Zaplatit", "ZAPLATIT", 15, true}, {"Typ", "TYP", 5, false},
    {"Stred", "STRED", 5, false}};
constexpr PoleMRPText RadkyMRPText[] = {{"Text", "TEXT", 100, false},      {"MJ", "MJ", 10, false},
                                        {"PocetMJ", "POCETMJ", 15, true}, {"CenaMJ", "CENAMJ", 15, true},
                                        {"Celkem", "CELK", 15, true}};

// The columns of a header line by their cleaned, upper-cased names; an
// empty name is "A" and its count. The lines' "CELKEM" is "CELK".
QHash<QString, int> SloupceMRPText(const QStringList& pole, bool radky)
{
    QHash<QString, int> s;
    int prazdne = 0;
    // Columns from MaxSloupcu on are left out of the map, so a field named there counts as
    // missing.
    for (int i = 0; i < pole.size() && i < MaxSloupcu; ++i) {
        QString j = JmenoSloupce(pole.at(i)).toUpper();
        // The counter moves on empty names alone: "Text;;MJ;" gives TEXT, A1, MJ and A2.
        if (j.isEmpty()) j = QStringLiteral("A") + QString::number(++prazdne);
        if (radky && j == QLatin1String("CELKEM")) j = QStringLiteral("CELK");
        // A name that comes twice keeps the later column, as insert replaces the value of an
        // existing key.
        s.insert(j, i);
    }
    return s;
}

void DefinujMRPText(MemTable& t, std::span<const PoleMRPText> pole, bool radek)
{
    // The table is closed while its fields are replaced and opened again once the whole set is in
    // place.
    t.Close();
    t.clearFields();
    // Both tables get the number with the same width, because lines are later matched to heads by
    // comparing this text. The loop below therefore passes over "Cislo" in the list of heads.
    t.addField(QStringLiteral("Cislo"), MemFieldType::String, 10);
    if (radek) t.addField(QStringLiteral("Radek"), MemFieldType::Integer);
    for (const PoleMRPText& p : pole)
        if (QLatin1String(p.jmeno) != QLatin1String("Cislo")) t.addField(QLatin1String(p.jmeno), MemFieldType::String, p.delka);
    t.Open();
}

// The values of one line into the current row by the header's columns, cut to their widths.
void ZapisPoleMRPText(MemTable& t, std::span<const PoleMRPText> pole, const QHash<QString, int>& sloupce, const QStringList& hodnoty,
                      QStringList& vady)
{
    for (const PoleMRPText& p : pole) {
        const int i = sloupce.value(QLatin1String(p.sloupec), -1);
        // A column that the header lacks, or a row too short to reach it, leaves the field as
        // Append made it and is no defect.
        if (i < 0 || i >= hodnoty.size()) continue;
        const QString h = UpravPoleCSV(hodnoty.at(i)).trimmed();
        // Length is measured after trimming. An amount of 16 characters in a field of 15 is
        // reported and still stored cut, while a long firm or item text is cut without a word.
        if (p.cislo && h.size() > p.delka) vady << QStringLiteral("pole %1 je delší než %2 znaků").arg(QLatin1String(p.jmeno)).arg(p.delka);
        t.FieldByName(QLatin1String(p.jmeno)).setAsString(h.left(p.delka));
    }
}

} // namespace

// Reads the report into cil and radky, dropping whatever fields they had. The flags hlavy and
// polozky say what the next row is expected to be; they are never both true, and with both false
// rows are ignored until a header line comes. Without a single head the result carries a message
// and precteno is not set.
VysledekCteni NactiMRPText(const QString& text, MemTable& cil, MemTable* radky)
{
    VysledekCteni v;
    MemTable pomocne(QStringLiteral("DatA3"));
    // A caller that wants no lines still has them parsed into a local table, so their defects are
    // reported with the head all the same.
    MemTable& a3 = radky ? *radky : pomocne;
    DefinujMRPText(cil, HlavyMRPText, false);
    DefinujMRPText(a3, RadkyMRPText, true);
    QHash<QString, int> sh, sr;
    bool hlavy = false, polozky = false;
    QString cislo;
    int radek = 0;
    // Adds the defects of a line to the entry of the latest head. Lines before the first head have
    // no entry to go to, so theirs are dropped.
    const auto oznac = [&](const QStringList& vady) {
        if (vady.isEmpty() || v.vady.empty()) return;
        QString& c = v.vady.back();
        c += (c.isEmpty() ? QString() : QStringLiteral(", ")) + vady.join(QStringLiteral(", "));
    };
    for (QString r : text.split(QLatin1Char('\n'))) {
        // The text is split at line feeds, so a file with CR LF endings leaves a carriage return
        // that would stick to the last value.
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
        const QStringList pole = PoleRadku(r, QLatin1Char(';'));
        if (r.startsWith(QLatin1String("Firma:")) || r.startsWith(QStringLiteral("Součet;"))) {
            // A firm line or a total ends the block: what follows is skipped until the next header
            // line.
            hlavy = polozky = false;
        } else if (r.startsWith(QStringLiteral("Číslo;"))) {
            // Each header line replaces the column map, so blocks may order their columns
            // differently.
            sh = SloupceMRPText(pole, false);
            hlavy = true;
            polozky = false;
        } else if (r.startsWith(QLatin1String("Text;"))) {
            sr = SloupceMRPText(pole, true);
            polozky = true;
            hlavy = false;
        } else if (polozky && r.trimmed().isEmpty()) {
            // A blank row closes the lines of one invoice. The next head can follow without a new
            // header line, since sh still holds its columns.
            polozky = false;
            hlavy = true;
        } else if (hlavy || polozky) {
            // value(0) gives an empty string for a row without values, so a blank row is not an
            // index out of range.
            const std::optional<int64_t> n = PrectiCislo(pole.value(0));
            // The number test counts in the head state alone. While lines are being read, an item
            // whose text is "2024" stays a line and does not open an invoice.
            if (hlavy && n && *n != 0) {
                QStringList vady;
                cil.Append();
                ZapisPoleMRPText(cil, HlavyMRPText, sh, pole, vady);
                cil.Post();
                v.vady.push_back(vady.join(QStringLiteral(", ")));
                // Read back from the stored row, not from the file, so that the lines carry the
                // number as it was cut: "12345678901" is kept as "1234567890" in both tables.
                cislo = cil.FieldByName(QStringLiteral("Cislo")).AsString();
                radek = 0;
                continue;
            }
            if (r.trimmed().isEmpty()) continue;
            // A row that is not blank and does not begin with a nonzero number is taken as a line,
            // even straight after a head, and the rows after it are lines too.
            hlavy = false;
            polozky = true;
            QStringList vady;
            a3.Append();
            a3.FieldByName(QStringLiteral("Cislo")).setAsString(cislo);
            a3.FieldByName(QStringLiteral("Radek")).setAsInteger(++radek);
            ZapisPoleMRPText(a3, RadkyMRPText, sr, pole, vady);
            a3.Post();
            oznac(vady);
        }
    }
    if (cil.IsEmpty()) {
        v.zprava = QStringLiteral("V souboru nejsou žádné faktury !");
        return v;
    }
    // Leaves the caller on the first head instead of the last one added.
    cil.First();
    v.precteno = true;
    return v;
}

namespace {

// Fills the current row of a2 from the raw head r stands on. The issue date is read first, as the
// VAT date, the due date and the period come from it.
void HlavaMRPText(BehPripravy& b, const SurovyRadek& r)
{
    MemTable& a2 = b.a2;
    a2.FieldByName(QStringLiteral("KNIHA")).setAsInteger(b.p.kniha);
    b.cislo("FAKTURA", r.text("Cislo"));
    b.text("DRUH", QStringLiteral("B"));
    b.text("PUVOD", QStringLiteral("U"));
    // The raw field holds up to 50 characters, the name written here at most 40.
    for (const char* f : {"NAZEV", "NAZEV1", "ADRNAZEV1"}) b.text(f, r.text("Firma").left(40));
    b.text("KSYM", QStringLiteral("0008"));
    b.text("STRED", r.text("Stred").left(4));
    const QDate vyst = b.datum("DATVYST", r.text("Datum"));
    b.datumHodnota("DATDPH", vyst);
    // An issue on 20 January is due on 3 February.
    b.datumHodnota("DATSPLAT", vyst.addDays(14));
    b.text("FORMAUHR", QStringLiteral("F"));
    b.castka("KCBD2", r.text("Castka"));
    b.castka("KCDPH2", r.text("DPH"));
    b.castka("KCCELC", r.text("Celkem"));
    b.castka("FAKTCELK", r.text("Celkem"));
    b.vychoziBlok(false);
    a2.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(VratObdobi(vyst));
    b.text("UCETUC", QStringLiteral("311000"));
    b.text("TYPCEN", QStringLiteral("0"));
    for (const char* f : {"KCZAL", "KRCM"}) b.nastavCastku(f, Currency());
}

// Adds one line to a4 under the given invoice number. Its defects go into its own VADA field, not
// to the head.
void RadekMRPText(MemTable& a4, const MemTable& a3, int64_t faktura, const QString& stred, const ParametryPripravy& p)
{
    QStringList vady;
    const auto castka = [&](const char* pole) {
        const QString t = a3.FieldByName(QLatin1String(pole)).AsString();
        // A blank amount is a plain zero, without a defect.
        if (t.trimmed().isEmpty()) return Currency();
        const std::optional<Currency> c = PrectiCastku(t);
        // Both limits are themselves allowed. Beyond them, or when the text can't be read, the
        // line gets zero and a defect naming the raw field.
        if (!c || *c > Currency::fromInt(MezCastkyImportu) || *c < Currency::fromInt(-MezCastkyImportu)) {
            vady << QStringLiteral("částku %1 „%2“ nelze přečíst").arg(QLatin1String(pole), t.left(40));
            return Currency();
        }
        return *c;
    };
    a4.Append();
    a4.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(faktura);
    a4.FieldByName(QStringLiteral("RADEK")).setAsInteger(a3.FieldByName(QStringLiteral("Radek")).AsInteger());
    a4.FieldByName(QStringLiteral("DRUH")).setAsString(QStringLiteral("0"));
    a4.FieldByName(QStringLiteral("POPIS")).setAsString(a3.FieldByName(QStringLiteral("Text")).AsString());
    a4.FieldByName(QStringLiteral("MJ")).setAsString(a3.FieldByName(QStringLiteral("MJ")).AsString());
    a4.FieldByName(QStringLiteral("TYPDPH")).setAsString(QStringLiteral("210"));
    a4.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(p.dph2);
    a4.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(castka("PocetMJ"));
    const Currency cena = castka("CenaMJ");
    for (const char* f : {"PCENA", "PCENAP"}) a4.FieldByName(QLatin1String(f)).setAsCurrency(cena);
    // The price with VAT uses the same rate as SAZBADPH. When no result comes back, the line gets
    // a defect and zero in both prices with VAT.
    const std::optional<Currency> sDani = doklad::CenaSDani(cena, p.dph2);
    if (!sDani) vady << QStringLiteral("cena řádku je mimo rozsah faktury");
    for (const char* f : {"PCENAD", "PCENAPD"}) a4.FieldByName(QLatin1String(f)).setAsCurrency(sDani.value_or(Currency()));
    a4.FieldByName(QStringLiteral("KCBD")).setAsCurrency(castka("Celkem"));
    a4.FieldByName(QStringLiteral("STRED")).setAsString(stred);
    a4.FieldByName(QStringLiteral("UCET")).setAsString(QStringLiteral("000000"));
    a4.FieldByName(QStringLiteral("TISKPARAM")).setAsString(QStringLiteral("0000000000"));
    // Written last, because every castka call above may still add to the list.
    a4.FieldByName(QStringLiteral("VADA")).setAsString(vady.join(QStringLiteral("; ")).left(500));
    a4.Post();
}

} // namespace

// Prepares all heads and their lines. The raw tables are expected as NactiMRPText left them, with
// vady1 holding its defects by row order; a shorter vector simply means no defects for the
// remaining heads.
VysledekPripravy PripravMRPText(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1, MemTable& a3,
                                const ParametryPripravy& p, MemTable& a2, MemTable& a4)
{
    BehPripravy b(tr, p, a2, a4);
    // r is bound to the table, not to one row, so it follows a1 as the loop moves.
    const SurovyRadek r(a1);
    QSet<int64_t> cisla;
    try {
        int i = 0;
        for (a1.First(); !a1.Eof(); a1.Next(), ++i) {
            b.novaHlava(i < int(vady1.size()) ? vady1[size_t(i)] : QString());
            HlavaMRPText(b, r);
            const int64_t faktura = a2.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
            // one number twice in the report would be written over itself
            if (cisla.contains(faktura)) b.vada(QStringLiteral("faktura je v souboru dvakrát"));
            cisla.insert(faktura);
            // Taken from the prepared head, so the lines get the centre already cut to four
            // characters. It is read before the head is stored.
            const QString stred = a2.FieldByName(QStringLiteral("STRED")).AsString();
            const QString cislo = r.text("Cislo");
            b.kontrolaAUlozeni();
            // The whole line table is gone through for each head, so the time grows with heads
            // times lines.
            for (a3.First(); !a3.Eof(); a3.Next())
                if (a3.FieldByName(QStringLiteral("Cislo")).AsString() == cislo) RadekMRPText(a4, a3, faktura, stred, p);
        }
    } catch (const ChybiSloupec& e) {
        // The exception can come in the middle of a head; the unfinished row is dropped so that a2
        // is not left in an edit state.
        if (a2.state() != MemTable::State::Browse) a2.Cancel();
        b.v.zprava = QStringLiteral("V souboru chybí sloupec ") + e.sloupec + QStringLiteral(" !");
        return b.v;
    }
    b.v.hotovo = true;
    b.v.vadne = VadnePolozky(a2, a4);
    b.v.zprava = QStringLiteral("Faktury jsou připraveny pro zápis !");
    return b.v;
}

} // namespace importfa
