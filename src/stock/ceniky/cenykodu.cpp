/*
 * Builds a work table of item prices for one price code, exchanges it with CSV and workbook files,
 * and prepares its write back to S039. The kinds from DruhyKodu fix the columns in
 * DefinujCenyKodu, which must run before a load or an import because those look fields up by name.
 * The table is the shared state: NactiCenyKodu and both imports empty and refill it.
 * UkonZapisuCenKodu takes a snapshot of it and returns the database work as an object, so calling
 * it writes nothing yet.
 */
#include "stock/ceniky/cenykodu.h"
#include <algorithm>
#include <map>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/sesitcteni.h"
#include "platform/sesitzapis.h"
#include "shared/transfer/polecsv.h"

namespace stock::ceniky {

// The price codes' own helpers (a named namespace: the build joins files).
namespace cenykodu_p {

// A price beyond this is refused: no item costs a trillion.
const Currency kMezCenyKodu = Currency::fromInt(int64_t(1000000000000));

// The item's own price of a kind, the column it is read from; empty for a kind of the code only.
QString sloupecReference(const QString& druh)
{
    // C1 to C5 map by their digit, so C3 gives PCENA3. The empty result for a kind such as C6
    // keeps it out of both the reference row and the recalculation.
    if (druh == u"C0") return QStringLiteral("PCENA");
    if (druh == u"C8") return QStringLiteral("PCENAD");
    if (druh.size() == 2 && druh.at(0) == u'C' && druh.at(1) >= u'1' && druh.at(1) <= u'5') return QStringLiteral("PCENA") + druh.at(1);
    return {};
}

std::optional<Currency> castka(QString t)
{
    // Plain and no-break spaces may group the thousands, so both go before parsing: 1 234,50 is
    // parsed as 1234,50. Callers must tell a missing result from zero.
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0xA0));
    return Currency::parse(t);
}

// One item as read from S010. A kind without a price column there has no entry in `ceny`, which is
// different from an entry of zero.
struct Polozka {
    QString cislo, nazev, popis;
    std::map<QString, Currency> ceny;
};

} // namespace cenykodu_p

namespace ck = cenykodu_p;

QStringList KodyCen(db::Transaction& tr)
{
    QStringList v;
    db::Query q(tr, QStringLiteral("select distinct KodC from SC13 order by KodC"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) v << q.field(0).AsString().trimmed();
    return v;
}

// The sequence returned here becomes the column order of the work table. A code without rows in
// SC13 gives an empty list.
std::vector<TDruhCenyKodu> DruhyKodu(db::Transaction& tr, const QString& kodC)
{
    std::vector<TDruhCenyKodu> v;
    // Skup puts C0 and C8 ahead of the rest: C1, C8, A2 and C0 come out as C0, C8, A2, C1.
    db::Query q(tr, QStringLiteral("select case when Druh = 'C0' then 1 when Druh = 'C8' then 1 else 2 end as Skup, Druh, TypC, Mena, Text"
                                   "  from SC13 where KodC = :KodC order by 1,2"));
    q.ParamByName(QStringLiteral("KodC")).setString(kodC);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString druh = q.field(1).AsString().trimmed().toUpper();
        // The kind is used as a field name later, so a blank one cannot become a column.
        if (druh.isEmpty()) continue;
        v.push_back({druh, q.field(4).AsString().trimmed(), q.field(3).AsString().trimmed(), q.field(2).AsInteger()});
    }
    return v;
}

// The four text fields must stay first, at positions 0 to 3. NactiCenyKodu and UkonZapisuCenKodu
// take the fields from position 4 on as prices, so a new text field here means changing both.
void DefinujCenyKodu(MemTable& t, const std::vector<TDruhCenyKodu>& druhy)
{
    t.clearFields();
    t.addField(QStringLiteral("KODC"), MemFieldType::String, 3);
    t.addField(QStringLiteral("CISLO"), MemFieldType::String, 15);
    t.addField(QStringLiteral("NAZEV"), MemFieldType::String, 100);
    t.addField(QStringLiteral("POPIS"), MemFieldType::String, 100);
    for (const TDruhCenyKodu& d : druhy) {
        const int i = t.addField(d.druh, MemFieldType::Currency);
        // The text Retail with kind C1 and currency EUR gives the title "Retail|C1  [EUR]".
        t.fieldDef(i).displayLabel = d.text + QStringLiteral("|") + d.druh + QStringLiteral("  [") + d.mena + QLatin1Char(']');
        t.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    }
    t.Open();
}

// `t` must already be defined with the same `druhy`, since each reference price goes into the
// field named after its kind. An item not found in S010 is left out without a message.
void NactiCenyKodu(db::Transaction& tr, const QStringList& cisla, const QString& kodC,
                   const std::vector<TDruhCenyKodu>& druhy, bool prepocet, Currency kurz, MemTable& t)
{
    db::Query q(tr, QStringLiteral("select Cislo, Nazev, Popis, PCena, PCenaD, PCena1, PCena2, PCena3, PCena4, PCena5"
                                   "  from S010 where Cislo = :Cislo"));
    db::Query s(tr, QStringLiteral("select Druh,Cena from S039 where Cislo = :Cislo and KodC = :KodC"));
    std::vector<ck::Polozka> polozky;
    for (const QString& c : cisla) {
        q.ParamByName(QStringLiteral("Cislo")).setString(c);
        q.ExecQuery();
        if (!q.Eof()) {
            ck::Polozka p;
            p.cislo = q.field(0).AsString().trimmed();
            p.nazev = q.field(1).AsString().trimmed();
            p.popis = q.field(2).AsString().trimmed();
            for (const TDruhCenyKodu& d : druhy) {
                const QString sloupec = ck::sloupecReference(d.druh);
                if (!sloupec.isEmpty()) p.ceny[d.druh] = q.FieldByName(sloupec).AsCurrency();
            }
            polozky.push_back(p);
        }
        q.Close();
    }
    // Items are collected first because the names to sort by are known only after the reads. The
    // stable sort keeps items with equal name and description in the order of `cisla`.
    std::stable_sort(polozky.begin(), polozky.end(), [](const ck::Polozka& a, const ck::Polozka& b) {
        return a.nazev != b.nazev ? a.nazev < b.nazev : a.popis < b.popis;
    });
    t.EmptyTable();
    for (const ck::Polozka& p : polozky) {
        // Opens a row and fills its text fields but does not post it, so the caller can add prices
        // to the same row before its own Post.
        const auto hlava = [&](const QString& kod) {
            t.Append();
            t.FieldByName(QStringLiteral("KODC")).setAsString(kod);
            t.FieldByName(QStringLiteral("CISLO")).setAsString(p.cislo);
            t.FieldByName(QStringLiteral("NAZEV")).setAsString(p.nazev);
            t.FieldByName(QStringLiteral("POPIS")).setAsString(p.popis);
        };
        hlava(QLatin1String(kReferenceCen));
        for (const auto& [druh, cena] : p.ceny) t.FieldByName(druh).setAsCurrency(cena);
        t.Post();
        hlava(kodC);
        s.ParamByName(QStringLiteral("Cislo")).setString(p.cislo);
        s.ParamByName(QStringLiteral("KodC")).setString(kodC);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            const QString druh = s.field(0).AsString().trimmed().toUpper();
            // A stored kind without a column is skipped. The position test keeps a kind that
            // happens to be named like a text field from overwriting that field.
            if (t.hasField(druh) && t.fieldIndex(druh) > 3) t.FieldByName(druh).setAsCurrency(s.field(1).AsCurrency());
        }
        s.Close();
        // Runs after the stored prices so that it replaces them; kinds without a reference price
        // keep what S039 held. Testing the rate above zero also rules out division by zero.
        // Multiplying by the scale cancels the scale within the raw rate: 250 at rate 25 gives 10.
        // If the checked calculation yields no value, the price becomes zero.
        if (prepocet && kurz > Currency())
            for (const auto& [druh, cena] : p.ceny)
                t.FieldByName(druh).setAsCurrency(
                    Currency::checkedMulDiv(cena, Currency::Scale, kurz.raw(), rounding::Hellers).value_or(Currency()));
        t.Post();
    }
    t.First();
}

Currency KurzZTextu(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    const std::optional<Currency> c = ck::castka(t);
    // Zero and negative rates give 1 just like unreadable text, so 24.5 is read as 24,5 but -3
    // becomes 1.
    return c && *c > Currency() ? c->rounded(Rounding{Rounding::Mode::HalfAway, 1}) : Currency::fromInt(1);
}

// `druhy` must be in upper case, because field names are upper-cased before they are compared with
// it. The call also moves `t` to its first row. An inactive table gives work with no rows, which
// still checks the code.
TUkonKnihy UkonZapisuCenKodu(MemTable& t, const QString& kodC, const QStringList& druhy, int cu)
{
    // The rows of the code as they stand now: the work may be repeated.
    struct Radek {
        QString cislo;
        std::vector<std::pair<QString, Currency>> ceny;
    };
    std::vector<Radek> radky;
    QString chyba;
    if (t.isActive()) {
        // Stores a row still being edited, so that the values just typed are part of the snapshot.
        if (t.state() != MemTable::State::Browse) t.Post();
        for (t.First(); !t.Eof(); t.Next()) {
            if (t.TextPole(QStringLiteral("KODC")).trimmed() != kodC) continue;
            Radek r;
            r.cislo = t.TextPole(QStringLiteral("CISLO")).trimmed();
            for (int i = 4; i < t.fieldCount(); ++i) {
                const QString druh = t.fieldDef(i).name.toUpper();
                const MemField f = t.FieldByName(druh);
                // An empty price is left out while a typed zero is kept: the first ends with no
                // row in S039, the second with a row holding 0.
                if (!druhy.contains(druh) || f.isNull()) continue;
                const Currency c = f.AsCurrency();
                // The limit itself is still accepted, on both sides of zero. Only the first
                // offending price sets the message, which is carried into the work and thrown
                // there, like the refusal of an unknown code.
                if ((c > ck::kMezCenyKodu || c < -ck::kMezCenyKodu) && chyba.isEmpty())
                    chyba = QStringLiteral("Cena ") + druh + QStringLiteral(" položky ") + r.cislo + QStringLiteral(" je mimo rozsah cen !");
                r.ceny.emplace_back(druh, c);
            }
            radky.push_back(r);
        }
        t.First();
    }
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormSEQ.btnZapsatClick");
    u.tabulkaChyby = QStringLiteral("S039");
    u.zprava = QStringLiteral("Chyba při zápisu cen položek !");
    u.zmena = QStringLiteral("Ceny položek - varianty");
    u.popis = QStringLiteral("Kód cen ") + kodC + QStringLiteral(", položek ") + QString::number(radky.size());
    u.kliceChyby = [] { return QString(); };
    // Captures copies only, so running the work, even repeatedly, does not depend on what happens
    // to the table meanwhile.
    u.prace = [radky, kodC, druhy, cu, chyba](TTransakceKnihy& tt) {
        if (!chyba.isEmpty()) throw TOdmitnutiUkonu(chyba, false);
        // Checked inside the work and ahead of the first delete, so an unknown code is refused
        // before S039 is touched.
        db::Query kod(tt.rok, QStringLiteral("select count(*) from SC13 where KodC = :KodC"));
        kod.ParamByName(QStringLiteral("KodC")).setString(kodC);
        kod.ExecQuery();
        if (kod.field(0).AsInteger() == 0)
            throw TOdmitnutiUkonu(QStringLiteral("Kód cen \"") + kodC + QStringLiteral("\" není v číselníku kódů cen !"), false);
        kod.Close();
        db::Query smaz(tt.rok, QStringLiteral("delete from S039 where Cislo = :Cislo and KodC = :KodC and Druh = :Druh"));
        db::Query vloz(tt.rok, QStringLiteral("insert into S039 (Cislo,KodC,Druh,Cena,DatZapis,CU)"
                                              "  values(:Cislo,:KodC,:Druh,:Cena,current_timestamp,:CU)"));
        for (const auto& r : radky) {
            // Deletes each kind in `druhy`, also those the row leaves empty: with C1 at 10 and C2
            // empty, C1 is written anew and C2 disappears. Kinds outside `druhy` stay. Deleting
            // first makes a repeat give the same prices, and if an item occurs twice its later row
            // wins.
            for (const QString& druh : druhy) {
                smaz.ParamByName(QStringLiteral("Cislo")).setString(r.cislo);
                smaz.ParamByName(QStringLiteral("KodC")).setString(kodC);
                smaz.ParamByName(QStringLiteral("Druh")).setString(druh);
                smaz.ExecQuery();
            }
            for (const auto& [druh, cena] : r.ceny) {
                vloz.ParamByName(QStringLiteral("Cislo")).setString(r.cislo);
                vloz.ParamByName(QStringLiteral("KodC")).setString(kodC);
                vloz.ParamByName(QStringLiteral("Druh")).setString(druh);
                vloz.ParamByName(QStringLiteral("Cena")).setCurrency(cena);
                vloz.ParamByName(QStringLiteral("CU")).setInteger(cu);
                vloz.ExecQuery();
            }
        }
    };
    return u;
}

// `t` must have its fields defined beforehand, since headings are matched against them. A refused
// file leaves the old rows in place, because the table is emptied only after the heading has
// passed.
QString NactiCenyKoduZCSV(const QString& text, MemTable& t)
{
    QStringList radky = text.split(QLatin1Char('\n'));
    for (QString& r : radky) r.remove(QLatin1Char('\r'));
    while (!radky.isEmpty() && radky.last().trimmed().isEmpty()) radky.removeLast();
    if (radky.isEmpty()) return QStringLiteral("Soubor je prázdný !");
    QString hlava = radky.takeFirst();
    // Holds the field position for each file column, negative for an unknown heading. Unknown
    // columns keep their place here so that the values behind them stay aligned with their
    // headings.
    std::vector<int> pole;
    while (!hlava.isEmpty()) pole.push_back(t.fieldIndex(VezmiPoleCSV(hlava).toUpper()));
    if (std::find(pole.begin(), pole.end(), t.fieldIndex(QStringLiteral("CISLO"))) == pole.end()
        || std::find(pole.begin(), pole.end(), t.fieldIndex(QStringLiteral("KODC"))) == pole.end())
        return QStringLiteral("Soubor neobsahuje ceny položek (sloupce KODC a CISLO) !");
    t.EmptyTable();
    for (QString r : radky) {
        if (r.trimmed().isEmpty()) continue;
        t.Append();
        // A line shorter than the heading leaves its remaining fields unset, and values beyond the
        // heading are ignored.
        for (size_t i = 0; i < pole.size() && !r.isEmpty(); ++i) {
            const QString h = VezmiPoleCSV(r);
            if (pole[i] < 0) continue;
            const MemField f = t.FieldByName(t.fieldDef(pole[i]).name);
            // An unreadable amount is not turned into zero; the field stays as Append left it.
            if (f.type() != MemFieldType::Currency) f.setAsString(h);
            else if (const std::optional<Currency> c = ck::castka(h)) f.setAsCurrency(*c);
        }
        t.Post();
    }
    t.First();
    return {};
}

bool UlozCenyKoduXLS(const QString& soubor, const MemTable& t, QString* chyba)
{
    sesit::ZapisSesitu z(soubor);
    z.pridejList(QStringLiteral("Ceny položek"));
    sesit::ZapisTabulku(z, t);
    return z.uloz(chyba);
}

QString NactiCenyKoduZXLS(const QString& soubor, MemTable& t)
{
    QString chyba;
    const std::optional<sesit::ListSesitu> list = sesit::PrvniList(soubor, &chyba);
    if (!list) return chyba;
    // row 1 the field names as the save wrote them
    std::vector<std::pair<int, int>> pole;
    bool cislo = false, kod = false;
    // Headings end at the first blank cell, and at most 101 are read, so a column to the right of
    // a gap is not taken.
    for (int c = 1; c <= 101; ++c) {
        const QString nazev = list->bunka(1, c).trimmed().toUpper();
        if (nazev.isEmpty()) break;
        const int j = t.fieldIndex(nazev);
        if (j < 0) continue;
        // The sheet column is kept beside the field position, so unknown headings can simply be
        // dropped here without shifting the others.
        pole.emplace_back(c, j);
        cislo = cislo || nazev == u"CISLO";
        kod = kod || nazev == u"KODC";
    }
    if (!cislo || !kod) return QStringLiteral("Soubor neobsahuje ceny položek (sloupce KODC a CISLO) !");
    t.EmptyTable();
    // Ends at the first row number absent from the sheet, or after row 10001, which makes 10000
    // data rows the most one import takes.
    for (int r = 2; r <= 10001 && list->bunky.contains(r); ++r) {
        t.Append();
        for (const auto& [c, j] : pole) {
            const QString h = list->bunka(r, c).trimmed();
            // A blank price cell stays empty, which UkonZapisuCenKodu later treats as no price,
            // not as zero.
            if (h.isEmpty()) continue;
            const MemField f = t.FieldByName(std::as_const(t).fieldDef(j).name);
            if (f.type() != MemFieldType::Currency) f.setAsString(h);
            else if (const std::optional<Currency> v = ck::castka(h)) f.setAsCurrency(*v);
        }
        t.Post();
    }
    t.First();
    return {};
}

} // namespace stock::ceniky
