/*
 * Turns a price sheet into new prices of orders and items, and separately compares issued
 * quantities from two sources. RadkyListu builds the rows, Preceneni writes their prices and sets
 * each row's text, and NaplnProtokol copies the same vector into a memory table, so it shows the
 * outcome only when run after Preceneni. KontrolaVydeje uses none of these rows: it reads through
 * the transaction it is given and fills a table of its own. Both table fillers replace the field
 * definitions of the table passed in and leave it on its first row.
 */
#include "production/preceneni.h"
#include <QLocale>
#include <QMap>
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/sesitcteni.h"
#include "production/sluzbakusovniku.h"

namespace preceneni {

namespace {

QString txtR(const char* t) { return QString::fromUtf8(t); }

// A price of the sheet in the local format or as the sheet stores a number; 0 when it is none.
Currency cena(const QString& text)
{
    QString t = text.trimmed();
    // The decimal sign is unified before parsing: "12.5" as stored and "12,5" as typed both reach
    // the parser as "12,5".
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return kusovniky::MnozstviZTextu(t).value_or(Currency());
}

// The largest row a price sheet is read to.
constexpr int PosledniRadek = 1001;

} // namespace

// An empty result can mean an empty sheet or a refused one. Only `chyba` tells them apart, and it
// is not cleared here, so the caller must pass it in empty.
std::vector<RadekPreceneni> RadkyListu(const sesit::ListSesitu& list, QString& chyba)
{
    std::vector<RadekPreceneni> v;
    for (int r = 2; r <= PosledniRadek; ++r) {
        const QString a = list.bunka(r, 1).trimmed();
        // The cell is trimmed first, so one holding only blanks ends the reading too, and rows
        // below such a gap are not taken.
        if (a.isEmpty()) break;
        // The number is cut to 15 characters, the width of CISLOVP in the protocol table. The
        // braces fill the struct by position, so the order of its members matters here.
        RadekPreceneni x{a.left(15), cena(list.bunka(r, 2)), cena(list.bunka(r, 3)), {}};
        // One negative price in either column discards the rows already collected, so a sheet is
        // never taken in part.
        if (x.cenaNov < Currency() || x.cenaPuv < Currency()) {
            chyba = txtR("Řádek %1 listu: záporná cena u výrobku %2 !").arg(r).arg(x.cisloVP);
            return {};
        }
        v.push_back(x);
    }
    return v;
}

// The work captures `radky` and `pocet` by reference, so each row's text and the count reach the
// caller directly, beside the returned result.
TVysledekUkonu Preceneni(TProvadecUkonu& provadec, std::vector<RadekPreceneni>& radky, Currency dph2, int cu, int& pocet)
{
    TUkonKnihy u;
    u.popis = txtR("Výrobní příkazy");
    u.zmena = txtR("Přecenění výrobků");
    u.rutina = QStringLiteral("TFormV13.mnuF8_1Click");
    u.zprava = txtR("Změnu cen se nepodařilo zapsat !");
    u.prace = [&](TTransakceKnihy& t) {
        // Reset inside the work, so that the count belongs to this run whatever the caller passed
        // in.
        pocet = 0;
        // The four statements are created once on the same transaction and run again for each row
        // with new parameters.
        db::Query najdi(t.rok, QStringLiteral("select CENA from V046 where CISLOVP = :CISLOVP"));
        db::Query prikaz(t.rok, QStringLiteral("update V046 set CENA = :CENA where CISLOVP = :CISLOVP"));
        db::Query log(t.rok, QStringLiteral("insert into V049 (CISLOVP,TEXT,CU) values (:CISLOVP,:TEXT,:CU)"));
        db::Query pol(t.rok, QStringLiteral("update S010 set PCENA = :PCENA, PCENAD = :PCENAD where CISLO = :CISLO"));
        for (RadekPreceneni& r : radky) {
            najdi.ParamByName(QStringLiteral("CISLOVP")).setString(r.cisloVP);
            najdi.ExecQuery();
            // An unknown order does not stop the others: its row gets the reason as text, nothing
            // is written for it and it is not counted.
            if (najdi.Eof()) {
                najdi.Close();
                r.text = txtR("Výrobek nebyl nalezen v knize VP");
                continue;
            }
            // The old price in the log is the one stored in V046, not the sheet's column B. It
            // must be read before the update below. An order listed twice, at 10 and then 12, with
            // 8 stored, logs 8 -> 10 and 10 -> 12 and counts as two.
            const Currency stara = najdi.field(0).AsCurrency();
            najdi.Close();
            prikaz.ParamByName(QStringLiteral("CENA")).setCurrency(r.cenaNov);
            prikaz.ParamByName(QStringLiteral("CISLOVP")).setString(r.cisloVP);
            prikaz.ExecQuery();
            log.ParamByName(QStringLiteral("CISLOVP")).setString(r.cisloVP);
            log.ParamByName(QStringLiteral("TEXT")).setString(
                (txtR("Aktualizace ceny ") + kusovniky::TextMnozstvi(stara) + txtR(" -> ") + kusovniky::TextMnozstvi(r.cenaNov)).left(100));
            log.ParamByName(QStringLiteral("CU")).setInteger(cu);
            log.ExecQuery();
            pol.ParamByName(QStringLiteral("PCENA")).setCurrency(r.cenaNov);
            // Where CenaSDani gives no value, PCENAD takes the same price as PCENA.
            pol.ParamByName(QStringLiteral("PCENAD")).setCurrency(doklad::CenaSDani(r.cenaNov, dph2).value_or(r.cenaNov));
            pol.ParamByName(QStringLiteral("CISLO")).setString(r.cisloVP);
            pol.ExecQuery();
            r.text = QStringLiteral("OK");
            ++pocet;
        }
        // Reached with zero when the list is empty or every order was unknown. No update or insert
        // has run in that case, so the refusal has nothing to undo.
        if (pocet == 0) throw TOdmitnutiUkonu(txtR("Nebyl přeceněn žádný výrobek !"), false);
    };
    return provadec.Proved(u, QStringLiteral("V046"));
}

void NaplnProtokol(const std::vector<RadekPreceneni>& radky, MemTable& t)
{
    static const MemFieldSpec pole[] = {{"CISLOVP", MemFieldType::String, 15}, {"CENAPUV", MemFieldType::String, 20},
                                        {"CENANOV", MemFieldType::String, 20}, {"TEXT", MemFieldType::String, 40}};
    // The fields must be defined before Open, and the old ones cleared first, so a table used
    // before can be filled again.
    t.clearFields();
    t.addFields(pole);
    t.Open();
    const QLocale cs(QLocale::Czech, QLocale::CzechRepublic);
    for (const RadekPreceneni& r : radky) {
        t.Append();
        t.NastavPole(QStringLiteral("CISLOVP"), r.cisloVP);
        // The prices are stored as finished text, with two decimals and a Czech comma whatever the
        // system's locale: 12.5 becomes "12,50".
        t.NastavPole(QStringLiteral("CENAPUV"), cs.toString(r.cenaPuv.toDouble(), 'f', 2));
        t.NastavPole(QStringLiteral("CENANOV"), cs.toString(r.cenaNov.toDouble(), 'f', 2));
        t.NastavPole(QStringLiteral("TEXT"), r.text.left(40));
        t.Post();
    }
    t.First();
}

// Items are matched by their trimmed number. An order with neither documents nor material lines
// adds no row.
void KontrolaVydeje(db::Transaction& tr, const QStringList& prikazy, MemTable& t)
{
    static const MemFieldSpec pole[] = {{"CISLOVP", MemFieldType::String, 15},  {"CISLO", MemFieldType::String, 15},
                                        {"NAZEV", MemFieldType::String, 15},    {"MNOZDOKL", MemFieldType::Currency, 0},
                                        {"MNOZRADKY", MemFieldType::Currency, 0}, {"ROZDIL", MemFieldType::Currency, 0}};
    t.clearFields();
    t.addFields(pole);
    const char* const titulky[] = {"Výr.číslo", "Položka", "Název", "Vydáno doklady", "Vydáno podle příkazu", "Rozdíl"};
    // The titles are matched to the fields by position, so `pole`, `titulky` and the bound 6 have
    // to change together.
    for (int i = 0; i < 6; ++i) t.fieldDef(i).displayLabel = txtR(titulky[i]);
    t.Open();
    db::Query dny(tr, QStringLiteral("select min(DATUM), max(DATUM) from V047 where CISLOVP = :CISLOVP"));
    db::Query dokl(tr, QStringLiteral("select CISLO, max(NAZEV), sum(MNOZ) from S022 where TYPDP = 'SP' and VARSYMOBJ = :CISLOVP"
                                      " and DATUM >= :OD and DATUM <= :DO group by CISLO"));
    // the lines keep their issue per product: for the order it is times the order's quantity
    db::Query rad(tr, QStringLiteral("select B.CISLO, max(B.NAZEV), sum(coalesce(B.MNOZVYD, 0) * coalesce(A.MNOZSTVI, 1))"
                                     "  from V047 B join V046 A on A.CISLOVP = B.CISLOVP where B.CISLOVP = :CISLOVP"
                                     " and coalesce(B.SKUP, '') <> '9' group by B.CISLO"));
    for (const QString& vp : prikazy) {
        dny.ParamByName(QStringLiteral("CISLOVP")).setString(vp);
        // An aggregate without group by returns exactly one row, so there is no Eof test. An order
        // without dated lines shows up as nulls instead.
        dny.ExecQuery();
        // lines without a date: every document of the order
        const QDate od = dny.field(0).isNull() ? QDate(1900, 1, 1) : dny.field(0).AsDate().addDays(-30);
        // Lines dated from 31 May to 10 June take in documents from 1 May to 10 July.
        const QDate po = dny.field(1).isNull() ? QDate(9999, 12, 31) : dny.field(1).AsDate().addDays(30);
        dny.Close();
        // One map per order, holding name, quantity by documents and quantity by lines. QMap keeps
        // its keys sorted, so the rows come out by item number.
        QMap<QString, std::tuple<QString, Currency, Currency>> m;
        dokl.ParamByName(QStringLiteral("CISLOVP")).setString(vp);
        dokl.ParamByName(QStringLiteral("OD")).setDate(od);
        dokl.ParamByName(QStringLiteral("DO")).setDate(po);
        for (dokl.ExecQuery(); !dokl.Eof(); dokl.Next()) {
            auto& x = m[dokl.field(0).AsString().trimmed()];
            std::get<0>(x) = dokl.field(1).AsString().trimmed();
            std::get<1>(x) = dokl.field(2).AsCurrency();
        }
        dokl.Close();
        rad.ParamByName(QStringLiteral("CISLOVP")).setString(vp);
        for (rad.ExecQuery(); !rad.Eof(); rad.Next()) {
            // An item missing from the documents is created here with a zero document quantity,
            // and one missing from the lines keeps its zero line quantity, so both kinds are
            // listed.
            auto& x = m[rad.field(0).AsString().trimmed()];
            // The name from the documents has priority; the line's name only fills an empty one.
            if (std::get<0>(x).isEmpty()) std::get<0>(x) = rad.field(1).AsString().trimmed();
            // Already multiplied by the query: 2 issued per product on an order for 10 gives 20.
            std::get<2>(x) = rad.field(2).AsCurrency();
        }
        rad.Close();
        for (auto it = m.cbegin(); it != m.cend(); ++it) {
            const auto& [nazev, dokla, radky] = it.value();
            t.Append();
            t.NastavPole(QStringLiteral("CISLOVP"), vp);
            t.NastavPole(QStringLiteral("CISLO"), it.key());
            t.NastavPole(QStringLiteral("NAZEV"), nazev);
            t.NastavPole(QStringLiteral("MNOZDOKL"), QVariant::fromValue(dokla));
            t.NastavPole(QStringLiteral("MNOZRADKY"), QVariant::fromValue(radky));
            // Positive when the documents issued more than the lines say: 25 against 20 gives 5,
            // and an item found only on the lines with 3 gives -3.
            t.NastavPole(QStringLiteral("ROZDIL"), QVariant::fromValue(dokla - radky));
            t.Post();
        }
    }
    t.First();
}

} // namespace preceneni
