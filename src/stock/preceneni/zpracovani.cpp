// The processing of a repricing or renumbering document: the new prices into
// the items or the stock cards, or the items under their new numbers.
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "stock/karty/kontext.h"
#include "stock/preceneni/preceneni.h"

namespace stock::preceneni {

namespace {

// The card columns a card of the new number adds to the moved card of the
// same warehouse.
const char* const kMnozstvi[] = {"MNOZ", "KMNOZ", "PNMNOZ", "PRIJEM", "KPRIJEM", "PNPRIJEM",
                                 "VYDEJ", "KVYDEJ", "PNVYDEJ", "NPRIJEM", "NVYDEJ"};
// The tables that keep an item's number, name and description, and those that keep its number only.
const char* const kSNazvem[] = {"S022", "S026", "S028", "S031", "S042", "S044", "S046", "S048", "S058", "S142"};
// S012 and S029 keep the number in a second column as well; precisluj handles those two columns
// separately after this list.
const char* const kSCislem[] = {"S012", "S013", "S014", "S015", "S023", "S024", "S029", "S033",
                                "S035", "S037", "S039", "S051", "S053", "SA22", "S112"};

// Where a price goes: the table, the column named by the document's kind, and the paired column
// with or without VAT. An empty par means there is no pair to write. With sklad set, a row is
// found by number and warehouse, otherwise by number alone.
struct Cil {
    QString tabulka, sloupec, par;
    bool sklad = false;
};

// Writes one line's new price, and cenaX into the paired column when there is one. Both go in a
// single update, so the two prices of a row cannot part. Table and column names are joined into
// the SQL text and so must come from the program's own constants; the values are bound.
void cenaRadku(TTransakceKnihy& t, const Cil& c, const RadekPreceneni& r, Currency cenaX)
{
    QString sql = QStringLiteral("update ") + c.tabulka + QStringLiteral(" set ");
    if (!c.par.isEmpty()) sql += c.par + QStringLiteral(" = :CENAX, ");
    sql += c.sloupec + QStringLiteral(" = :CENAN where CISLO = :CISLO");
    if (c.sklad) sql += QStringLiteral(" and SKLAD = :SKLAD");
    db::Query q(t.rok, sql);
    if (!c.par.isEmpty()) q.ParamByName(QStringLiteral("CENAX")).setCurrency(cenaX);
    q.ParamByName(QStringLiteral("CENAN")).setCurrency(r.cenaN);
    q.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
    if (c.sklad) q.ParamByName(QStringLiteral("SKLAD")).setInteger(r.sklad);
    t.Proved(q);
}

// The paired price: with VAT from the price without it and back, rounded by the price steps.
Currency parovaCena(const Cil& c, const RadekPreceneni& r, int typD, const NastaveniZpracovani& n)
{
    // A VAT type other than 1 or 2 uses a default Currency as its rate.
    const Currency sazba = typD == 1 ? n.dph1 : typD == 2 ? n.dph2 : Currency();
    const doklad::ZaokrouhleniCeny z = doklad::PoStupnichCen({n.zaokPC0, n.zaokPC1, n.zaokPC2});
    // The pair decides the direction: when the paired column is PCENAD, the new price is the one
    // without VAT and tax is added, otherwise it is taken out. At a rate of 21 percent, 100 gives
    // 121 one way and 121 gives 100 the other, before rounding.
    const std::optional<Currency> x = c.par == QLatin1String("PCENAD") ? doklad::CenaSDani(r.cenaN, sazba, z)
                                                                       : doklad::CenaBezDane(r.cenaN, sazba, z);
    // One price that cannot be converted refuses the whole document, not just its line.
    if (!x) throw TOdmitnutiUkonu(QStringLiteral("Cenu položky %1 nelze přepočítat !").arg(r.cislo), false);
    return *x;
}

// Moves the rows of one table from the old number to the new one in the given column. A table or
// column this database does not have is passed over silently.
void upravTabulku(TTransakceKnihy& t, const QString& tab, bool sNazvem, const RadekPreceneni& r, const QString& sloupec)
{
    if (!db::tableExists(t.rok, tab) || !db::columnExists(t.rok, tab, sloupec)) return;
    // Name and description are written together or not at all: a table with only one of the two
    // columns gets just the number.
    const bool nazvy = sNazvem && db::columnExists(t.rok, tab, QStringLiteral("NAZEV")) && db::columnExists(t.rok, tab, QStringLiteral("POPIS"));
    db::Query q(t.rok, QStringLiteral("update ") + tab + QStringLiteral(" set ") + sloupec + QStringLiteral(" = :CISLON")
                           + (nazvy ? QStringLiteral(", NAZEV = :NAZEVN, POPIS = :POPISN") : QString())
                           + QStringLiteral(" where ") + sloupec + QStringLiteral(" = :CISLO"));
    q.ParamByName(QStringLiteral("CISLON")).setString(r.cisloN);
    if (nazvy) {
        q.ParamByName(QStringLiteral("NAZEVN")).setString(r.nazevN);
        q.ParamByName(QStringLiteral("POPISN")).setString(r.popisN);
    }
    q.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
    t.Proved(q);
}

// A card the new number has in a warehouse where the old number has one too
// is added to the old card and goes; then the new number's item row goes.
void spojKarty(TTransakceKnihy& t, const RadekPreceneni& r)
{
    // Only warehouses where both numbers have a card are read. With the old number in warehouses 1
    // and 2 and the new one in 2 and 3, card 2 is merged, card 3 stays as it is, and card 1 is
    // renamed later by upravTabulku.
    db::Query k(t.rok, QStringLiteral("select A.* from S011 A where A.CISLO = :CISLON"
                                      " and (select count(*) from S011 where SKLAD = A.SKLAD and CISLO = :CISLO) > 0"));
    k.ParamByName(QStringLiteral("CISLON")).setString(r.cisloN);
    k.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
    QString sql = QStringLiteral("update S011 set ");
    for (const char* m : kMnozstvi) {
        if (m != kMnozstvi[0]) sql += QStringLiteral(", ");
        // Gives for example "MNOZ = coalesce(MNOZ, 0) + :MNOZN"; without coalesce a null quantity
        // on the old card would make the sum null.
        sql += QStringLiteral("%1 = coalesce(%1, 0) + :%1N").arg(QLatin1String(m));
    }
    sql += QStringLiteral(" where CISLO = :CISLO and SKLAD = :SKLAD");
    struct Karta {
        int sklad;
        std::vector<Currency> mnozstvi;
    };
    // The cards are all read before the first write, because the loop below updates and deletes
    // rows of the same table the query reads.
    std::vector<Karta> karty;
    for (k.ExecQuery(); !k.Eof(); k.Next()) {
        Karta x{k.FieldByName(QStringLiteral("SKLAD")).AsInteger(), {}};
        for (const char* m : kMnozstvi) x.mnozstvi.push_back(k.FieldByName(QLatin1String(m)).AsCurrency());
        karty.push_back(x);
    }
    for (const Karta& x : karty) {
        db::Query s(t.rok, sql);
        // The quantities were stored in the order of kMnozstvi, so the index pairs each value with
        // its parameter.
        for (size_t i = 0; i < x.mnozstvi.size(); ++i)
            s.ParamByName(QLatin1String(kMnozstvi[i]) + QLatin1Char('N')).setCurrency(x.mnozstvi[i]);
        s.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
        s.ParamByName(QStringLiteral("SKLAD")).setInteger(x.sklad);
        t.Proved(s);
        // The added card must go before the old one is renamed, or the warehouse would hold two
        // cards with the same number.
        db::Query d(t.rok, QStringLiteral("delete from S011 where CISLO = :CISLO and SKLAD = :SKLAD"));
        d.ParamByName(QStringLiteral("CISLO")).setString(r.cisloN);
        d.ParamByName(QStringLiteral("SKLAD")).setInteger(x.sklad);
        t.Proved(d);
    }
    db::Query p(t.rok, QStringLiteral("delete from S010 where CISLO = :CISLO"));
    p.ParamByName(QStringLiteral("CISLO")).setString(r.cisloN);
    t.Proved(p);
}

// Carries out one line of a renumbering. Lines run in document order, each on the state the
// previous one left.
void precisluj(TTransakceKnihy& t, const RadekPreceneni& r)
{
    if (r.cislo.isEmpty()) return;
    const bool jineCislo = r.cisloN != r.cislo;
    // Must not run for an unchanged number: the card would be found as its own duplicate, doubled
    // and deleted, and the item row deleted too.
    if (jineCislo) spojKarty(t, r);
    // the item and its cards, then every table that names the item
    for (const char* tab : {"S010", "S011"}) upravTabulku(t, QLatin1String(tab), true, r, QStringLiteral("CISLO"));
    // With the number kept, only names and descriptions can change, so the tables holding just the
    // number are left out.
    if (!jineCislo) {
        for (const char* tab : kSNazvem) upravTabulku(t, QLatin1String(tab), true, r, QStringLiteral("CISLO"));
        return;
    }
    for (const char* tab : kSNazvem) upravTabulku(t, QLatin1String(tab), true, r, QStringLiteral("CISLO"));
    for (const char* tab : kSCislem) upravTabulku(t, QLatin1String(tab), false, r, QStringLiteral("CISLO"));
    upravTabulku(t, QStringLiteral("S012"), false, r, QStringLiteral("POLOZKA"));
    upravTabulku(t, QStringLiteral("S029"), false, r, QStringLiteral("CISLONL"));
}

} // namespace

// Only builds the work; the database is touched when prace is called. Document number and settings
// are captured by value, so the caller's n need not outlive this call.
TUkonKnihy UkonZpracovani(int64_t doklad, const NastaveniZpracovani& n)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS46.ZpracujDoklad");
    u.tabulkaChyby = QStringLiteral("S131");
    u.zprava = QStringLiteral("Při zpracování dokladu přecenění došlo k chybě !");
    u.popis = QStringLiteral("Kniha přecenění");
    u.zmena = QStringLiteral("Zpracování dokladu přecenění");
    u.klicePoPraci = [doklad] { return QString::number(doklad); };
    u.prace = [doklad, n](TTransakceKnihy& t) {
        const DokladPreceneni d = NactiDoklad(t.rok, doklad);
        const HlavaPreceneni& h = d.hlava;
        if (h.doklad == 0) throw TOdmitnutiUkonu(QStringLiteral("Doklad %1 nenalezen !").arg(doklad), false);
        // the state as it is now: another workstation may have processed it meanwhile
        const QString chyba = KontrolaZpracovani(doklad, h.stav);
        if (!chyba.isEmpty()) throw TOdmitnutiUkonu(chyba, false);
        stock::nastavKontext(t.rok, {QStringLiteral("PR"), doklad, h.text.left(50), n.cu});
        if (h.precislovani()) {
            // the cards are merged and renamed here; the triggers must not move turnovers again
            stock::obejdiKarty(t.rok, true);
            for (const RadekPreceneni& r : d.radky) precisluj(t, r);
            stock::obejdiKarty(t.rok, false);
        } else {
            // The column name ends up in SQL text, so a code unknown for this source is refused
            // before any price is written.
            const std::optional<TypDokladu> typ = TypDokladuKodu(h.zdroj, h.kod());
            if (!typ || typ->sloupec.isEmpty())
                throw TOdmitnutiUkonu(QStringLiteral("Doklad %1 má neznámý typ %2 !").arg(doklad).arg(h.typ), false);
            const bool karty = h.zdroj == kKarty;
            const Cil hlavni{karty ? QStringLiteral("S011") : QStringLiteral("S010"), typ->sloupec, ParovySloupec(typ->sloupec), karty};
            // the item takes a card's price where it has that column: an item has no average price
            const bool doPolozek = karty && n.sync >= 2 && db::columnExists(t.rok, QStringLiteral("S010"), hlavni.sloupec);
            db::Query td(t.rok, QStringLiteral("select TYPD from S010 where CISLO = :CISLO"));
            for (const RadekPreceneni& r : d.radky) {
                Currency x;
                if (!hlavni.par.isEmpty()) {
                    td.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
                    td.ExecQuery();
                    // A missing item or a VAT type that is not a number counts as 0, which
                    // parovaCena treats as neither rate.
                    const int typD = td.Eof() ? 0 : td.field(0).AsString().trimmed().toInt();
                    td.Close();
                    x = parovaCena(hlavni, r, typD, n);
                }
                cenaRadku(t, hlavni, r, x);
                // The item has one price for all warehouses, so a later line overwrites an earlier
                // one: cards in warehouses 1 and 2 repriced to 100 and then 120 leave the item at
                // 120.
                if (doPolozek) cenaRadku(t, {QStringLiteral("S010"), hlavni.sloupec, hlavni.par, false}, r, x);
            }
        }
        stock::zrusKontext(t.rok);
        db::Query s(t.rok, QStringLiteral("update S131 set STAV = :STAV where DOKLAD = :DOKLAD"));
        // A repricing in state 1 becomes active (2), as an end document may still lead its prices
        // back. An end document (3) and any renumbering finish as processed (0).
        s.ParamByName(QStringLiteral("STAV")).setString(!h.precislovani() && h.stav == QLatin1String("1") ? QStringLiteral("2")
                                                                                                          : QStringLiteral("0"));
        s.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        t.Proved(s);
    };
    return u;
}

} // namespace stock::preceneni
