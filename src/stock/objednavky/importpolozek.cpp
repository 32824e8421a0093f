// The item import of an order being entered: the file read, the items prepared.
#include "stock/objednavky/importpolozek.h"
#include <QFileInfo>
#include <QRegularExpression>
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/sesitcteni.h"
#include "shared/records/fields.h"
#include "stock/objednavky/importobjednavek.h"

namespace stock::objednavky {

namespace {

// Reads a workbook or CSV into plain rows of text and turns them into prepared order items in a
// memory table. NactiVstupPolozek chooses the reader by the file's extension and fills a
// VstupPolozek; PripravPolozkyImportu takes that together with the user's choice of columns, looks
// each code up in S010 and adds the prices. Numbers pass through CisloImportu and codes through
// KodImportu, so both readers share the same rules. Failures come back as false with a message in
// chyba.
QString ipP(const char* s) { return QString::fromUtf8(s); }

// Cislo1 and Popis1 keep what the file said, the rest describes the stock item. ipPolozka finds
// the fields by name and cuts texts to the sizes given here, so a column it copies must exist in
// this list.
const MemFieldSpec kPolePripravenych[] = {
    {"Cislo1", MemFieldType::String, 20}, {"Popis1", MemFieldType::String, 50}, {"Cislo", MemFieldType::String, 15},
    {"Nazev", MemFieldType::String, 15},  {"Popis", MemFieldType::String, 40},  {"MJ", MemFieldType::String, 3},
    {"Mnoz", MemFieldType::Currency, 0},  {"PCena", MemFieldType::Currency, 0}, {"PCenaD", MemFieldType::Currency, 0},
    {"Sk", MemFieldType::String, 2},      {"Druh", MemFieldType::String, 1},    {"Typ1", MemFieldType::String, 1},
    {"Typ2", MemFieldType::String, 1},    {"TypD", MemFieldType::String, 1},    {"KatSlev", MemFieldType::String, 3},
    {"Stat1", MemFieldType::String, 3},
};

bool ipSesit(const QString& soubor, bool doRadku, VstupPolozek& v, QString& chyba)
{
    // With doRadku the sheet is read turned, its columns becoming rows, so the limits for reading
    // change places as well.
    const int maxR = doRadku ? SloupcuSesitu : RadkuSesitu, maxS = doRadku ? RadkuSesitu : SloupcuSesitu;
    const std::optional<sesit::ListSesitu> list = sesit::PrvniList(soubor, &chyba, maxR, maxS);
    if (!list) {
        chyba = ipP("Soubor ") + QFileInfo(soubor).fileName() + ipP(" nelze načíst: ") + chyba;
        return false;
    }
    const auto& b = list->bunky;
    // Column names are made up as A1, A2 and so on; the first row of the sheet is treated as data,
    // not as headings.
    for (int j = 1; j <= SloupcuSesitu; ++j) v.sloupce << QStringLiteral("A%1").arg(j);
    for (int i = 1; i <= RadkuSesitu; ++i) {
        QStringList r;
        bool neprazdny = false;
        for (int j = 1; j <= SloupcuSesitu; ++j) {
            const QString h = (doRadku ? b.value(j).value(i) : b.value(i).value(j)).left(50).trimmed();
            neprazdny = neprazdny || !h.isEmpty();
            r << h;
        }
        // Wholly blank rows are left out, but a kept row holds all its cells, so a column index
        // means the same in each.
        if (neprazdny) v.radky << r;
    }
    return true;
}

QString ipHodnota(const VstupPolozek& v, const QStringList& r, int sloupec)
{
    // An index outside the row, such as a column that was not chosen or a short CSV row, reads as
    // empty text.
    return sloupec >= 0 && sloupec < r.size() ? r.at(sloupec).trimmed() : QString();
}

// The item's columns over the prepared row; the VAT class of the item (2 when none).
int ipPolozka(db::Query& q, MemTable& cil, const QString& kod)
{
    q.ParamByName(ipP("CISLO")).setString(kod.left(50));
    q.ExecQuery();
    int trida = 2;
    if (!q.Eof()) {
        for (const char* p : {"CISLO", "NAZEV", "POPIS", "MJ", "PCENA", "PCENAD", "SK", "DRUH", "TYP1", "TYP2", "TYPD", "KATSLEV", "STAT1"}) {
            const auto f = q.FieldByName(ipP(p));
            // Empty item columns are passed over, so what the caller has already put into the row
            // survives.
            if (f.isNull() || f.AsString().trimmed().isEmpty()) continue;
            const MemFieldDef& d = cil.fieldDef(cil.fieldIndex(ipP(p)));
            if (d.type == MemFieldType::Currency) cil.FieldByName(ipP(p)).setAsCurrency(f.AsCurrency());
            else cil.FieldByName(ipP(p)).setAsString(f.AsString().trimmed().left(d.size));
        }
        bool ok = false;
        const int t = q.FieldByName(ipP("TYPD")).AsString().trimmed().toInt(&ok);
        trida = ok ? t : 2;
        q.Close();
        return trida;
    }
    q.Close();
    // A negative class tells the caller that the code is not in stock; a known item whose class is
    // no number gives 2 instead.
    return -1;
}

} // namespace

bool NactiVstupPolozek(const QString& soubor, bool doRadku, VstupPolozek& vstup, QString& chyba)
{
    // Cleared first, so rows of an earlier file cannot remain after a refusal.
    vstup = {};
    const QString pripona = QFileInfo(soubor).suffix().toUpper();
    if (pripona == QLatin1String("XLSX")) return ipSesit(soubor, doRadku, vstup, chyba);
    if (pripona == QLatin1String("XLS")) {
        chyba = ipP("Sešit ve starém formátu .xls nelze načíst, uložte jej v Excelu jako .xlsx.");
        return false;
    }
    if (pripona != QLatin1String("CSV") && pripona != QLatin1String("TXT")) {
        chyba = ipP("Soubor ") + QFileInfo(soubor).fileName() + ipP(" není tabulka (.xlsx) ani soubor CSV.");
        return false;
    }
    try {
        const TabulkaCSV t = NactiCSVDoTabulky(soubor);
        // At most 200 columns are taken, from the headings and the rows alike, which keeps their
        // positions matching.
        vstup.sloupce = t.sloupce.mid(0, 200);
        for (const QStringList& r : t.radky) vstup.radky << r.mid(0, 200);
    } catch (const ChybaImportu& e) {
        chyba = e.zprava;
        return false;
    }
    return true;
}

std::optional<Currency> CisloImportu(const QString& text)
{
    // "1 234,50" loses its space, plain or non-breaking, and is read as 1234.50. "1.234,50" has
    // two marks and is refused, and empty text is zero, not an error.
    QString s = text.trimmed();
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0x00A0));
    if (s.isEmpty()) return Currency();
    // One decimal mark, comma or point; anything more is no number.
    if (s.count(QLatin1Char(',')) + s.count(QLatin1Char('.')) > 1) return std::nullopt;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    // At least one digit must stand before the mark: "5," is accepted, ",5" is not. More than four
    // decimals are refused, not rounded.
    static const QRegularExpression cislo(QStringLiteral("^-?\\d{1,14}(\\.\\d{0,4})?$"));
    if (!cislo.match(s).hasMatch()) return std::nullopt;
    return Currency::parse(s);
}

QString KodImportu(const QString& text)
{
    QString r;
    for (QChar c : text) {
        if (c.isSpace()) continue;
        // Only a to z are raised: "ab 12č" becomes "AB12č", with the accented letter left as it
        // is.
        r += c >= QLatin1Char('a') && c <= QLatin1Char('z') ? c.toUpper() : c;
    }
    return r;
}

bool PripravPolozkyImportu(db::Transaction& tr, const VstupPolozek& vstup, const VolbaSloupcu& volba, bool cenaSDani,
                           Currency dph1, Currency dph2, Currency dph3, MemTable& cil, QString& chyba)
{
    cil.Close();
    cil.clearFields();
    cil.addFields(kPolePripravenych);
    NastavFormatyPoli(cil);
    cil.Open();
    const int pocet = int(vstup.sloupce.size());
    // Only code and quantity must exist. The other columns may be missing and then read as empty,
    // which for the price means zero.
    for (int s : {volba.cislo, volba.mnoz})
        if (s < 0 || s >= pocet) {
            chyba = ipP("Soubor nemá zvolený sloupec čísla položky nebo množství, nic nebylo připraveno.");
            return false;
        }
    db::Query q(tr, ipP("select CISLO, NAZEV, POPIS, MJ, PCena, PCenaD, Sk, Druh, Typ1, Typ2, TypD, KatSlev, Stat1\n"
                        "  from S010\n where (CISLO = :CISLO)"));
    for (int i = 0; i < vstup.radky.size(); ++i) {
        const QStringList& r = vstup.radky.at(i);
        const std::optional<Currency> mnoz = CisloImportu(ipHodnota(vstup, r, volba.mnoz));
        const std::optional<Currency> cena = CisloImportu(ipHodnota(vstup, r, volba.cena));
        // One unreadable number refuses the whole file, and the rows prepared so far are removed
        // so that no partial import is left.
        if (!mnoz || !cena) {
            chyba = ipP("Na řádku ") + QString::number(i + 1) + ipP(" není číslo: „") +
                    (mnoz ? ipHodnota(vstup, r, volba.cena) : ipHodnota(vstup, r, volba.mnoz)) + ipP("“, nic nebylo připraveno.");
            cil.EmptyTable();
            return false;
        }
        // Rows with an empty or zero quantity are skipped, but only after the check above, so a
        // bad price in such a row still stops the import.
        if (*mnoz == Currency()) continue;
        const QString kod = KodImportu(ipHodnota(vstup, r, volba.cislo));
        const QString popis = ipHodnota(vstup, r, volba.popis);
        cil.Append();
        cil.FieldByName(ipP("Cislo1")).setAsString(kod.left(20));
        cil.FieldByName(ipP("Popis1")).setAsString(popis.left(50));
        // Set before the look-up, so an unknown code stays visible in the row.
        cil.FieldByName(ipP("Cislo")).setAsString(kod.left(15));
        cil.FieldByName(ipP("Mnoz")).setAsCurrency(*mnoz);
        int trida = ipPolozka(q, cil, kod);
        if (trida < 0) {
            cil.FieldByName(ipP("Nazev")).setAsString(ipP("-----"));
            cil.FieldByName(ipP("Popis")).setAsString(popis.left(40));
            cil.FieldByName(ipP("MJ")).setAsString(ipHodnota(vstup, r, volba.mj).left(3));
            trida = 2;
        }
        // Written after ipPolozka on purpose: the price from the file replaces the one copied from
        // the stock item.
        cil.FieldByName(ipP("PCena")).setAsCurrency(*cena);
        if (cenaSDani) {
            // Class 1 takes dph1, 2 takes dph2, 8 takes dph3 and any other class zero. At 21
            // percent a price of 100 gives 121. With cenaSDani off, PCenaD stays as copied from
            // the item.
            const Currency sazba = trida == 1 ? dph1 : trida == 8 ? dph3 : trida == 2 ? dph2 : Currency();
            cil.FieldByName(ipP("PCenaD")).setAsCurrency(doklad::CenaSDani(*cena, sazba).value_or(Currency()));
        }
        // A row the table does not accept is dropped and the import goes on with the next one.
        if (!cil.Post()) cil.Cancel();
    }
    cil.First();
    return true;
}

} // namespace stock::objednavky
