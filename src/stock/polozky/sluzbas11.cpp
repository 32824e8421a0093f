/*
 * Deletes items together with their dependent rows, and writes corrected cells and prices back to
 * the item table. Deletion first asks whether the item's stock cards are empty, then runs one
 * prepared delete per existing table, the item row last. Corrections are checked against the
 * column names in the database catalogue before they become SQL text, while their values go in as
 * parameters. The price helpers work out the second selling price and a log line without touching
 * the database. The functions that write work inside the caller's transaction and leave its commit
 * or rollback to the caller.
 */
#include "stock/polozky/sluzbas11.h"
#include <QSet>
#include <stdexcept>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "documents/pravidladph.h"
#include "platform/format.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"
#include "stock/karty/kontext.h"

namespace stock {

namespace {

// The columns of a table as the catalogue of the database names them.
QSet<QString> s11SloupceTabulky(db::Transaction& tr, const QString& tabulka)
{
    // The catalogue keeps ordinary names in upper case, so `tabulka` must come in upper case too.
    // An unknown table gives an empty set, with which ZapisOpravyPolozek refuses every column.
    QSet<QString> s;
    db::Query q(tr, QStringLiteral("select trim(RDB$FIELD_NAME) as F from RDB$RELATION_FIELDS"
                                   " where RDB$RELATION_NAME = :T"));
    q.ParamByName(QStringLiteral("T")).setString(tabulka);
    for (q.ExecQuery(); !q.Eof(); q.Next()) s.insert(q.FieldByName(QStringLiteral("F")).AsString().trimmed().toUpper());
    return s;
}

// The card columns any of which makes a card not empty.
const char* const kS11StavyKarty[] = {"MNOZ",    "PRIJEM",   "VYDEJ",   "KMNOZ",   "KPRIJEM", "KVYDEJ",
                                   "PNMNOZ", "PNPRIJEM", "PNVYDEJ", "NPRIJEM", "NVYDEJ",  "MNOZREZ"};

}   // namespace

const QStringList& TabulkyPolozky()
{
    // S153 (the item's parameter values) goes with the item too, so that no
    // link outlives it.
    static const QStringList t{
        QStringLiteral("S011"), QStringLiteral("S012"), QStringLiteral("S013"), QStringLiteral("S014"),
        QStringLiteral("S112"), QStringLiteral("S015"), QStringLiteral("S019"), QStringLiteral("S029"),
        QStringLiteral("S031"), QStringLiteral("S033"), QStringLiteral("S035"), QStringLiteral("S037"),
        QStringLiteral("S039"), QStringLiteral("S051"), QStringLiteral("S053"), QStringLiteral("S123"),
        QStringLiteral("S124"), QStringLiteral("S153"), QStringLiteral("S010")};
    return t;
}

bool KartyPrazdne(db::Transaction& tr, const QString& cislo)
{
    QStringList podm;
    // The coalesce matters: a comparison with null is not true, and the outcome for a null
    // quantity should be the same as for 0. Values are compared with 0 one by one and not summed,
    // since +5 and -5 would cancel out. An item without any card counts as empty.
    for (const char* s : kS11StavyKarty) podm << QStringLiteral("(coalesce(%1,0) <> 0)").arg(QLatin1String(s));
    db::Query q(tr, QStringLiteral("select count(*) as Pocet from S011 where (CISLO = :CISLO) and (")
                        + podm.join(QStringLiteral(" or ")) + QLatin1Char(')'));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    return q.FieldByName(QStringLiteral("Pocet")).AsInteger() == 0;
}

VysledekRuseni ZrusPolozky(db::Transaction& tr, const QStringList& cisla)
{
    VysledekRuseni v;
    // The tables are those of our own list; only the ones this firm has are used.
    QStringList tabulky;
    for (const QString& t : TabulkyPolozky())
        if (db::tableExists(tr, t)) tabulky << t;
    // The statements are built once per table and then run again for each item with a new number.
    std::vector<std::unique_ptr<db::Query>> prikazy;
    for (const QString& t : tabulky)
        prikazy.push_back(std::make_unique<db::Query>(tr, QStringLiteral("delete from ") + t
                                                              + QStringLiteral(" where (CISLO = :CISLO)")));
    for (const QString& cislo : cisla) {
        // The check comes before the first delete, because S011 is among the tables and its rows
        // would be gone afterwards. A refused item does not stop the others.
        if (!KartyPrazdne(tr, cislo)) {
            v.vynechane << cislo;
            continue;
        }
        for (auto& q : prikazy) {
            q->ParamByName(QStringLiteral("CISLO")).setString(cislo);
            q->ExecQuery();
        }
        v.zrusene << cislo;
    }
    return v;
}

// Blanks around the type are ignored; a type other than 1, 2 or 8, an empty one included, gives
// rate 0.
double SazbaTypuD(const QString& typD)
{
    const QString t = typD.trimmed();
    if (t == QLatin1String("1")) return TH002.DPH1;
    if (t == QLatin1String("2")) return TH002.DPH2;
    if (t == QLatin1String("8")) return TH002.DPH3;
    return 0;
}

std::optional<Currency> PrepoctiCenuDPH(const QString& sloupec, Currency hodnota, const QString& typD)
{
    const Currency sazba = Currency::fromDouble(SazbaTypuD(typD));
    const doklad::ZaokrouhleniCeny stupne = doklad::PoStupnichCen({TS001.ZaokPC0, TS001.ZaokPC1, TS001.ZaokPC2});
    // A changed PCENAD is the price with tax, so the price without it is worked out; any other
    // column name takes the opposite way.
    if (sloupec.compare(QLatin1String("PCENAD"), Qt::CaseInsensitive) == 0) return doklad::CenaBezDane(hodnota, sazba, stupne);
    return doklad::CenaSDani(hodnota, sazba, stupne);
}

QString RadekZmenyCeny(const QString& cislo, Currency stara, Currency nova, const QString& sloupec)
{
    const auto castka = [](Currency c) {
        // The padding to 9 characters lines up the prices but cuts nothing: a longer amount stays
        // whole and widens the line. The item number, in contrast, is cut to 15.
        return format::currToStrF(c, format::FloatFormat::Number, 15, 2).rightJustified(9);
    };
    return cislo.left(15).leftJustified(15) + castka(stara) + QStringLiteral(" -> ") + castka(nova)
           + QStringLiteral(" (") + sloupec.toUpper() + QLatin1Char(')');
}

void ZapisOpravyPolozek(db::Transaction& tr, const std::vector<OpravaPolozky>& opravy, bool cenova, int cu)
{
    if (opravy.empty()) return;
    const QSet<QString> sloupce = s11SloupceTabulky(tr, QStringLiteral("S010"));
    // The note must be set before the first update so that the database's logic finds it. An empty
    // list has returned by now and sets none.
    if (cenova)
        nastavKontext(tr, {QStringLiteral("CK"), 0, QStringLiteral("Oprava prodejních cen - položky"), cu});
    for (const OpravaPolozky& o : opravy) {
        QStringList sety;
        QStringList nazvy;
        for (auto it = o.hodnoty.cbegin(); it != o.hodnoty.cend(); ++it) {
            const QString s = it.key().toUpper();
            // The column names come from the grid's layout, a settings text:
            // each must be a column of the items' table, and never the key.
            if (!sloupce.contains(s) || s == QLatin1String("CISLO"))
                throw std::runtime_error(("unknown column of the items: " + s).toStdString());
            nazvy << s;
            sety << s + QStringLiteral(" = :") + s;
        }
        if (sety.isEmpty()) continue;
        // The key's parameter is named CISLO_KLIC to stay apart from those of the columns, which
        // bear the column names.
        db::Query q(tr, QStringLiteral("update S010 set ") + sety.join(QStringLiteral(", "))
                            + QStringLiteral(" where (CISLO = :CISLO_KLIC)"));
        for (const QString& s : nazvy) q.ParamByName(s).setValue(o.hodnoty.value(s, o.hodnoty.value(s.toLower())));
        q.ParamByName(QStringLiteral("CISLO_KLIC")).setString(o.cislo);
        q.ExecQuery();
        // Exactly one row must change. Zero means the item was deleted meanwhile, and the
        // exception ends the run, so corrections after it are not written.
        if (q.RowsAffected() != 1)
            throw std::runtime_error(("the item is no longer there: " + o.cislo).toStdString());
    }
    if (cenova) zrusKontext(tr);
}

}   // namespace stock
