/*
 * Turns a loaded price list into proposed new items and writes the accepted ones to the item table
 * S010 and the card table S011. PripravPolozky fills cen3 and marks each row in ZAPIS,
 * RadkyImportu copies the rows marked A, and UkonImportuPolozek wraps these copies in an operation
 * that writes them when it is run. After a successful write OznacZapsaneRadky must turn the marks
 * to Z, or the same rows would be offered again. ZpravaImportu words the result from the
 * operation's counts.
 */
#include "stock/ceniky/importpolozek.h"
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include <optional>

namespace stock::ceniky {

// The import's own helpers (a named namespace: the build joins files).
namespace importpol_p {

// ZAPIS steers the import: A is a row to be written, N an item number that already exists, Z a row
// already written. The text widths here agree with the cuts PripravPolozky makes for MJ, POPIS and
// CARKOD.
const MemFieldSpec kCen3[] = {
    {"CISLO", MemFieldType::String, 15},   {"NAZEV", MemFieldType::String, 15},   {"POPIS", MemFieldType::String, 100},
    {"MJ", MemFieldType::String, 3},       {"CARKOD", MemFieldType::String, 15},  {"CENA", MemFieldType::Currency, 0},
    {"PCENA", MemFieldType::Currency, 0},  {"PCENAD", MemFieldType::Currency, 0}, {"SAZBADPH", MemFieldType::Currency, 0},
    {"DRUH", MemFieldType::String, 1},     {"TYP1", MemFieldType::String, 1},     {"TYP2", MemFieldType::String, 1},
    {"TYPC", MemFieldType::String, 1},     {"TYPD", MemFieldType::String, 1},     {"SK", MemFieldType::String, 2},
    {"ZAPIS", MemFieldType::String, 1},    {"MNOZ", MemFieldType::Currency, 0},   {"SKLAD", MemFieldType::SmallInt, 0},
};

// The VAT kind of a rate of the firm, empty for a rate it does not have.
QString typSazby(Currency s, const TPripravaPolozek& p)
{
    // Zero is settled first, so a rate the firm has left at zero can match nothing below. With
    // dph2 = 21 and dph1 = 12, a rate of 12 gives 1; a rate of 15 that is not dph3 either gives an
    // empty text, which stops the preparation.
    if (s.isZero()) return QStringLiteral("0");
    if (s == p.dph2) return QStringLiteral("2");
    if (s == p.dph1) return QStringLiteral("1");
    if (s == p.dph3 && !p.dph3.isZero()) return QStringLiteral("8");
    return {};
}

QString text(const MemTable& t, const char* pole) { return t.TextPole(QLatin1String(pole)).trimmed(); }

} // namespace importpol_p

namespace ip = importpol_p;

void DefinujCen3(MemTable& cen3)
{
    // The columns are added on the first call only; later calls just empty the table for the next
    // preparation.
    if (cen3.fieldCount() == 0) {
        cen3.addFields(ip::kCen3);
        for (int i = 0; i < cen3.fieldCount(); ++i)
            if (cen3.fieldDef(i).type == MemFieldType::Currency) cen3.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    }
    if (!cen3.isActive()) cen3.Open();
    // A filter left from earlier use would also apply to the newly prepared rows.
    cen3.clearFilter();
    cen3.EmptyTable();
}

namespace {

// Returns the first reason to refuse, or an empty text when the preparation may go on. A negative
// column means none was chosen; the number and the name have a substitute for it, the description
// has none. With odRadku 2, a list holding only its first line counts as empty.
QString odmitnutiPripravy(const MemTable& cen1, const TPripravaPolozek& p, int odRadku)
{
    if (!p.nacteno) return QStringLiteral("Ceník nebyl načten !");
    if (cen1.RecordCount() < odRadku) return QStringLiteral("Ceník je prázdný !");
    if (p.sloupecCisla < 0 && !p.automat) return QStringLiteral("Není vybrán způsob naplnění čísla položky !");
    if (p.sloupecNazvu < 0 && !p.pevnyNazev) return QStringLiteral("Není vybrán způsob naplnění názvu položky !");
    if (p.sloupecPopisu < 0) return QStringLiteral("Není vybrán způsob naplnění popisu položky !");
    return {};
}

// The number after the highest item number made of digits only, as wide
// as it (leading zeros kept); "1" when the firm has no such number.
class CislaAutomatu {
public:
    // Sorting by length before text finds the highest number without converting it: 100 comes
    // before 99, which plain text order would reverse.
    CislaAutomatu(db::Transaction& tr, int maxCislo) : max_(maxCislo)
    {
        db::Query q(tr, QStringLiteral("select first 1 CISLO from S010 where CISLO similar to '[0-9]+'"
                                       " order by char_length(CISLO) desc, CISLO desc"));
        q.ExecQuery();
        if (!q.Eof()) posledni_ = q.field(0).AsString().trimmed();
    }
    // Each call uses up one number and remembers it, so the lines of one preparation get different
    // numbers though none is in the database yet. An empty result means the number has outgrown
    // max_.
    QString dalsi()
    {
        // Trailing nines turn to zero and the digit before them grows by one: 0099 becomes 0100.
        // When all digits were nines a 1 is put in front, so 99 becomes 100.
        QString c = posledni_.isEmpty() ? QStringLiteral("0") : posledni_;
        // decimal addition of one on the text: any length of digits
        int i = int(c.size()) - 1;
        while (i >= 0 && c[i] == u'9') c[i--] = u'0';
        if (i < 0) c.prepend(u'1');
        else c[i] = QChar(c[i].unicode() + 1);
        posledni_ = c;
        return c.size() > max_ ? QString() : c;
    }

private:
    // Kept as text, because a number type would lose the leading zeros and limit the length.
    QString posledni_;
    int max_;
};

} // namespace

// Fills cen3 with one row for each usable line of cen1. A refusal at the start leaves cen3 as it
// was; a number too long or a rate the firm does not have empties it, so no partial list is left
// to import.
TVysledekPripravy PripravPolozky(db::Transaction& tr, MemTable& cen1, const TPripravaPolozek& p, MemTable& cen3)
{
    TVysledekPripravy v;
    bool ok = false;
    // Lines count from 1. A text that is not a number means 2, which skips the first line.
    int odRadku = p.odRadku.trimmed().toInt(&ok);
    if (!ok) odRadku = 2;
    v.zprava = odmitnutiPripravy(cen1, p, odRadku);
    if (!v.zprava.isEmpty()) return v;
    DefinujCen3(cen3);
    db::Query q(tr, QStringLiteral("select count(*) from S010 where upper(CISLO) = :CISLO"));
    const QString nazevPol = p.nazevPol.trimmed();
    std::optional<CislaAutomatu> automat;
    if (p.automat) automat.emplace(tr, p.maxCislo);
    int i = 0;
    for (cen1.First(); !cen1.Eof(); cen1.Next()) {
        if (++i < odRadku) continue;
        // numbered by the program: each line with a description is a new item
        if (automat && TextSloupceCeniku(cen1, p.sloupecPopisu).trimmed().isEmpty()) continue;
        // Trimmed before the cut, so blanks around the number do not use up its width. The
        // automatic number is drawn only after the lines without a description are skipped, so
        // those leave no gaps.
        const QString cislo =
            automat ? automat->dalsi() : TextSloupceCeniku(cen1, p.sloupecCisla).trimmed().toUpper().left(p.maxCislo);
        if (automat && cislo.isEmpty()) {
            cen3.EmptyTable();
            v.zprava = QStringLiteral("Číslo nové položky by bylo delší než %1 znaků !").arg(p.maxCislo);
            return v;
        }
        if (cislo.isEmpty()) continue;
        // A choice other than the basic, the reduced or the column's rate leaves zero, which
        // typSazby accepts as kind 0.
        Currency sazba = p.sazba == SazbaZakladni ? p.dph2 : p.sazba == SazbaSnizena ? p.dph1 : Currency();
        if (p.sazba == SazbaZeSloupce) sazba = CenaZTextuCeniku(TextSloupceCeniku(cen1, p.sloupecSazby));
        const QString typD = ip::typSazby(sazba, p);
        if (typD.isEmpty()) {
            cen3.EmptyTable();
            v.zprava = QStringLiteral("Sazba DPH ") + sazba.toString(2, QLatin1Char(',')) + QStringLiteral(" položky ") + cislo
                       + QStringLiteral(" není sazbou firmy !");
            return v;
        }
        QString popis = TextSloupceCeniku(cen1, p.sloupecPopisu).trimmed();
        QString nazev = TextSloupceCeniku(cen1, p.sloupecNazvu).trimmed();
        // The fixed name is cut from the start of the description, whatever its case, so it is not
        // repeated: with the name Matice, "MATICE M8" leaves "M8".
        if (p.pevnyNazev) {
            nazev = nazevPol;
            if (!nazevPol.isEmpty() && popis.toUpper().startsWith(nazevPol.toUpper())) popis = popis.mid(nazevPol.size()).left(100).trimmed();
        }
        // A column not chosen gives zero, which below means a missing price. At 21 %, 121 with VAT
        // alone gives 100 without it, and 100 without VAT alone gives 121. Two prices given are
        // both kept even if they do not agree, and two zeros stay zero.
        Currency cena = p.sloupecCena >= 0 ? CenaZTextuCeniku(TextSloupceCeniku(cen1, p.sloupecCena)) : Currency();
        Currency pcena = p.sloupecPCena >= 0 ? CenaZTextuCeniku(TextSloupceCeniku(cen1, p.sloupecPCena)) : Currency();
        Currency pcenad = p.sloupecPCenaD >= 0 ? CenaZTextuCeniku(TextSloupceCeniku(cen1, p.sloupecPCenaD)) : Currency();
        // The price missing on one side follows from the other at the line's rate.
        if (pcena.isZero() && pcenad > Currency())
            pcena = doklad::CenaBezDane(pcenad, sazba, doklad::NaDesetinna(3)).value_or(Currency()).rounded(rounding::Hellers);
        else if (pcenad.isZero() && pcena > Currency())
            pcenad = doklad::CenaSDani(pcena, sazba, doklad::NaDesetinna(3)).value_or(Currency()).rounded(rounding::Hellers);
        // One query serves all lines, so its answer is taken and the query closed before the next
        // line runs it again.
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        q.ExecQuery();
        const bool existuje = q.field(0).AsInteger() > 0;
        q.Close();
        // Appended only after the last check that can end the preparation, so no half-filled
        // record is left behind.
        cen3.Append();
        const auto dej = [&cen3](const char* pole, const QString& t) { cen3.FieldByName(QLatin1String(pole)).setAsString(t); };
        const auto castka = [&cen3](const char* pole, Currency c) { cen3.FieldByName(QLatin1String(pole)).setAsCurrency(c); };
        dej("CISLO", cislo);
        dej("NAZEV", nazev.left(p.maxNazev));
        dej("POPIS", popis.left(p.maxPopis));
        dej("MJ", p.pevnaMJ ? p.mj.trimmed().left(3) : TextSloupceCeniku(cen1, p.sloupecMJ).trimmed().left(3));
        dej("CARKOD", TextSloupceCeniku(cen1, p.sloupecEAN).trimmed().left(15));
        for (const char* pole : {"DRUH", "TYP1", "TYP2", "TYPC"}) dej(pole, QStringLiteral("1"));
        dej("TYPD", typD);
        dej("SK", QStringLiteral("30"));
        castka("CENA", cena);
        castka("PCENA", pcena);
        castka("PCENAD", pcenad);
        castka("SAZBADPH", sazba);
        castka("MNOZ", p.sloupecMnoz >= 0 ? CenaZTextuCeniku(TextSloupceCeniku(cen1, p.sloupecMnoz)) : Currency());
        cen3.FieldByName(QStringLiteral("SKLAD")).setAsInteger(p.sklad);
        // An existing item stays in the list to be seen, but its mark keeps RadkyImportu from
        // taking it.
        dej("ZAPIS", existuje ? QStringLiteral("N") : QStringLiteral("A"));
        cen3.Post();
        ++v.radku;
        if (existuje) ++v.nalezeno;
    }
    cen3.First();
    return v;
}

// Copies the rows marked A, so the write no longer depends on cen3. An edit in progress is posted
// first to be included; rows without a number are left out, and an inactive table gives an empty
// list.
std::vector<TRadekImportu> RadkyImportu(MemTable& cen3)
{
    std::vector<TRadekImportu> v;
    if (!cen3.isActive()) return v;
    if (cen3.state() != MemTable::State::Browse) cen3.Post();
    for (cen3.First(); !cen3.Eof(); cen3.Next()) {
        if (cen3.TextPole(QStringLiteral("ZAPIS")) != u"A") continue;
        TRadekImportu r;
        r.cislo = ip::text(cen3, "CISLO");
        r.nazev = ip::text(cen3, "NAZEV");
        r.popis = ip::text(cen3, "POPIS");
        r.mj = ip::text(cen3, "MJ");
        r.carKod = ip::text(cen3, "CARKOD");
        r.druh = ip::text(cen3, "DRUH");
        r.typ1 = ip::text(cen3, "TYP1");
        r.typ2 = ip::text(cen3, "TYP2");
        r.typC = ip::text(cen3, "TYPC");
        r.typD = ip::text(cen3, "TYPD");
        r.sk = ip::text(cen3, "SK");
        r.cena = cen3.CastkaPole(QStringLiteral("CENA"));
        r.pcena = cen3.CastkaPole(QStringLiteral("PCENA"));
        r.pcenad = cen3.CastkaPole(QStringLiteral("PCENAD"));
        r.mnoz = cen3.CastkaPole(QStringLiteral("MNOZ"));
        r.sklad = cen3.FieldByName(QStringLiteral("SKLAD")).AsInteger();
        if (!r.cislo.isEmpty()) v.push_back(r);
    }
    cen3.First();
    return v;
}

// Marks each row still at A without knowing what was written, so it belongs after a successful
// write and before further editing of the marks.
void OznacZapsaneRadky(MemTable& cen3)
{
    if (!cen3.isActive()) return;
    for (cen3.First(); !cen3.Eof(); cen3.Next()) {
        if (cen3.TextPole(QStringLiteral("ZAPIS")) != u"A") continue;
        cen3.Edit();
        cen3.FieldByName(QStringLiteral("ZAPIS")).setAsString(QStringLiteral("Z"));
        cen3.Post();
    }
    cen3.First();
}

// Only builds the operation; the database is touched when prace runs. The lambda holds its own
// copy of the rows and a share of the result, so both outlive this call.
TUkonKnihy UkonImportuPolozek(const std::vector<TRadekImportu>& radky, std::shared_ptr<TVysledekImportu> vysledek)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormSE3.btnZapisPolClick");
    u.zprava = QStringLiteral("Chyba během zápis nových položek podle ceníku !");
    u.tabulkaChyby = QStringLiteral("S010");
    u.kliceChyby = [] { return QString(); };
    u.zmena = QStringLiteral("Import položek podle ceníku");
    u.popis = QStringLiteral("Počet = ") + QString::number(radky.size());
    u.prace = [radky, vysledek](TTransakceKnihy& t) {
        // Counted locally and handed over at the end, so a run broken by an exception leaves the
        // caller's result untouched.
        TVysledekImportu v;
        // Asked again for each row, because a price list may hold a number twice and both rows are
        // then marked A. The first one inserts the item, the second finds it and adds nothing, so
        // the first line's data stay.
        db::Query je(t.rok, QStringLiteral("select count(*) from S010 where CISLO = :CISLO"));
        db::Query nova(t.rok, QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYP1, TYP2, TYPC, TYPD, CENA, PCENA, PCENAD, CARKOD)"
                                             " values (:CISLO, :NAZEV, :POPIS, :MJ, :SK, :DRUH, :TYP1, :TYP2, :TYPC, :TYPD, :CENA, :PCENA, :PCENAD, :CARKOD)"));
        db::Query karta(t.rok, QStringLiteral("select count(*) from S011 where SKLAD = :SKLAD and CISLO = :CISLO"));
        // The card copies the item from S010, not from the row, so an item that already existed
        // passes on its own stored data. The item must therefore be inserted before this runs, or
        // nothing is selected. The quantities start at zero. The cast gives the parameter a type,
        // which it would not have on its own in a select list.
        db::Query novaKarta(t.rok, QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, CENA, PCENA, PCENAD, MNOZ, KMNOZ, POSLPRUMC)"
                                                  " select cast(:SKLAD as smallint), CISLO, NAZEV, POPIS, MJ, CENA, PCENA, PCENAD, 0, 0, CENA"
                                                  "   from S010 where CISLO = :CISLO"));
        for (const TRadekImportu& r : radky) {
            je.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
            je.ExecQuery();
            const bool existuje = je.field(0).AsInteger() > 0;
            je.Close();
            if (!existuje) {
                const auto dej = [&nova](const char* p, const QString& s) { nova.ParamByName(QLatin1String(p)).setString(s); };
                dej("CISLO", r.cislo);
                dej("NAZEV", r.nazev);
                dej("POPIS", r.popis);
                dej("MJ", r.mj);
                dej("SK", r.sk);
                dej("DRUH", r.druh);
                dej("TYP1", r.typ1);
                dej("TYP2", r.typ2);
                dej("TYPC", r.typC);
                dej("TYPD", r.typD);
                dej("CARKOD", r.carKod);
                nova.ParamByName(QStringLiteral("CENA")).setCurrency(r.cena);
                nova.ParamByName(QStringLiteral("PCENA")).setCurrency(r.pcena);
                nova.ParamByName(QStringLiteral("PCENAD")).setCurrency(r.pcenad);
                t.Proved(nova);
                ++v.polozek;
            }
            // The card is checked even when the item was already there, since it may have none in
            // this store.
            karta.ParamByName(QStringLiteral("SKLAD")).setInteger(r.sklad);
            karta.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
            karta.ExecQuery();
            const bool maKartu = karta.field(0).AsInteger() > 0;
            karta.Close();
            if (!maKartu) {
                novaKarta.ParamByName(QStringLiteral("SKLAD")).setInteger(r.sklad);
                novaKarta.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
                t.Proved(novaKarta);
                ++v.karet;
            }
            // The quantity is only counted for the final message; it is not written to the card.
            if (!r.mnoz.isZero()) ++v.sMnozstvim;
        }
        if (vysledek) *vysledek = v;
    };
    return u;
}

// The note on quantities is added only when some row had one: 12 new items, 3 of them with a
// quantity, give two lines, and without quantities only the first. The number of new cards is not
// told.
QString ZpravaImportu(const TVysledekImportu& v)
{
    QString z = QStringLiteral("Byly zapsány nové položky (") + QString::number(v.polozek) + QStringLiteral(") !");
    if (v.sMnozstvim > 0)
        z += QStringLiteral("\nMnožství ceníku (") + QString::number(v.sMnozstvim)
             + QStringLiteral(" položek) se na skladové karty nezapisují, naskladněte je příjemkou.");
    return z;
}

} // namespace stock::ceniky
