/*
 * Deletes orders issued together with their lines, draws and history, and makes the texts shown
 * around the deletion. VymazObjednavkyV checks the right, asks the user and hands the whole list
 * to the runner as one piece of work. For each order the receipts are checked first, then the
 * drawn quantities go back to the framework lines, and only then are the rows deleted. The order
 * of these steps matters, because the first two read rows that the last one removes.
 */
#include "stock/objednavkyv/vymazaniobjv.h"
#include <QSet>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "stock/sluzby/chyba.h"

namespace stock::objednavkyv {

namespace {

QString LV(const char* s) { return QString::fromUtf8(s); }

// Binds the order number and returns the same query, so binding and running fit in one expression;
// the statement must contain :EvidCis.
db::Query& spustVO(db::Query& q, int64_t evidCis)
{
    q.ParamByName(LV("EvidCis")).setInt64(evidCis);
    return q;
}

// A line a receipt (or a transfer from the supplier order) took refuses the deletion.
void kontrolaPrijmuVO(db::Transaction& tr, int64_t evidCis)
{
    // Receipts of types NA, VY and PP name the order in CISLOOBJ, while type PV carries its number
    // as text in VARSYMOBJ, hence the cast. In both cases RADEKOBJ must match the line. The lowest
    // such line is the one reported.
    db::Query q(tr, LV("select first 1 B.RADEK, B.CISLO from S044 B where B.EVIDCIS = :EvidCis and exists"
                       " (select 1 from S022 L join S021 D on D.DOKLAD = L.DOKLAD where L.RADEKOBJ = B.RADEK and"
                       " ((L.CISLOOBJ = B.EVIDCIS and D.TYPDP in ('NA', 'VY', 'PP'))"
                       " or (D.TYPDP = 'PV' and L.VARSYMOBJ = cast(B.EVIDCIS as varchar(30)))))"
                       " order by B.RADEK"));
    spustVO(q, evidCis).ExecQuery();
    if (q.Eof()) return;
    // The exception leaves the loop over the whole list, so a refusal at the second of three
    // orders also keeps the third from being tried.
    throw TOdmitnutiUkonu(LV("Položku ") + q.FieldByName(LV("CISLO")).AsString().trimmed() + LV(" (řádek ")
                              + QString::number(q.FieldByName(LV("RADEK")).AsInteger()) + LV(") objednávky ")
                              + QString::number(evidCis) + LV(" již převzal skladový doklad !\rObjednávku nelze vymazat !"),
                          false);
}

// What a partial order drew goes back to the framework lines; a framework
// order it had used up is open again.
void vratOdberyVO(TTransakceKnihy& t, int64_t evidCis)
{
    // Draws without S044_ID have no framework line to return to and are left out.
    db::Query q(t.rok, LV("select S044_ID, MnozPot from S049 where EvidCis = :EvidCis and S044_ID is not null"));
    db::Query u(t.rok, LV("update S044 set MnozDod = MnozDod - :Mnoz where ID = :ID"));
    // Several draws may fall on one line; the set keeps its ID once, so each line is looked at
    // once below.
    QSet<int64_t> radky;
    for (spustVO(q, evidCis).ExecQuery(); !q.Eof(); q.Next()) {
        // A line with 10 delivered and a draw of 4 goes back to 6.
        u.ParamByName(LV("Mnoz")).setValue(QVariant::fromValue(q.FieldByName(LV("MNOZPOT")).AsCurrency()));
        u.ParamByName(LV("ID")).setInt64(q.FieldByName(LV("S044_ID")).AsInt64());
        t.Proved(u);
        radky.insert(q.FieldByName(LV("S044_ID")).AsInt64());
    }
    q.Close();
    // Runs only after all quantities are back, because it compares them: 10 ordered against 6
    // delivered clears DatVyriz, while 10 against 10 leaves the order closed.
    db::Query o(t.rok, LV("update S043 A set A.DatVyriz = null where A.DruhObj = 'R' and A.DatVyriz is not null"
                          " and A.EvidCis = (select B.EvidCis from S044 B where B.ID = :ID)"
                          " and exists (select 1 from S044 C where C.EvidCis = A.EvidCis and C.MnozObj > C.MnozDod)"));
    for (int64_t id : radky) {
        o.ParamByName(LV("ID")).setInt64(id);
        t.Proved(o);
    }
}

// The check comes first because it throws, which stops the work before anything of this order is
// changed.
void vymazVO(TTransakceKnihy& t, int64_t evidCis)
{
    kontrolaPrijmuVO(t.rok, evidCis);
    vratOdberyVO(t, evidCis);
    // the draws of partial orders on this order's lines lose their line
    db::Query odbery(t.rok, LV("delete from S049 where S044_ID in (select ID from S044 where EvidCis = :EvidCis)"));
    // This must run while S044 still holds the order's lines, since the sub-select finds their IDs
    // there.
    t.Proved(spustVO(odbery, evidCis));
    // The lines in S044 go before their head in S043. The table name is joined into the text
    // because a parameter cannot stand for it.
    for (const char* tab : {"S049", "S038", "S044", "S043", "S074"}) {
        db::Query d(t.rok, LV("delete from ") + QLatin1String(tab) + LV(" where EvidCis = :EvidCis"));
        t.Proved(spustVO(d, evidCis));
    }
}

} // namespace

// A template is told by its number alone, ten digits beginning with 999: 9990000012 is one, 999123
// is not.
bool JeSablonaV(int64_t evidCis)
{
    const QString c = QString::number(evidCis);
    return c.size() == 10 && c.startsWith(LV("999"));
}

// With three marked orders the text gives their count, 3; with none it names order `cislo`
// instead.
QString TextVymazaniV(int oznacenych, int64_t cislo)
{
    if (oznacenych > 0) return LV("Vymazat označené (") + QString::number(oznacenych) + LV(") objednávky");
    return LV("Vymazat objednávku č. ") + QString::number(cislo);
}

bool VymazObjednavkyV(const QList<int64_t>& cisla, bool oznacene, bool vyrizena, bool pravo, TDotazyUkonu& dotazy)
{
    // The texts below call cisla.first(), which needs a list that is not empty.
    if (cisla.isEmpty() || !DataModule1) return false;
    if (!pravo) {
        dotazy.Oznameni(LV("Nemáte oprávnění vymazat objednávku !"));
        return false;
    }
    // That an order is already closed is mentioned only for a single order; for marked ones the
    // question gives just their count.
    const QString otazka = oznacene ? LV("Opravdu chcete označené objednávky (") + QString::number(cisla.size()) + LV(") vymazat ?")
                                    : (vyrizena ? LV("Objednávka ") + QString::number(cisla.first()) + LV(" již je vyřízena !\r")
                                                : QString())
                                          + LV("Opravdu chcete objednávku vymazat ?");
    if (!dotazy.Otazka(otazka, false)) return false;
    QStringList klice;
    for (int64_t c : cisla) klice << QString::number(c);
    TUkonKnihy w;
    w.rutina = LV("TFormS32.TestZrusit");
    w.zprava = LV("Objednávku se nepodařilo zrušit !");
    w.tabulkaChyby = LV("S043");
    // The numbers joined by commas, such as "101,102", serve as the key both for error reports and
    // for the runner.
    const QString k = klice.join(QLatin1Char(','));
    w.kliceChyby = [k] { return k; };
    // The list is captured by value, and all its orders are deleted within one call of the work.
    w.prace = [cisla](TTransakceKnihy& t) {
        for (int64_t c : cisla) vymazVO(t, c);
    };
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, w, LV("S043"), k);
    if (!v.hotovo()) {
        if (!v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
        return false;
    }
    // The closing notice follows the same split as the question, and a single template is named as
    // such instead of as an order.
    if (oznacene) dotazy.Oznameni(LV("Označené objednávky (") + QString::number(cisla.size()) + LV(") byly vymazány !"));
    else if (JeSablonaV(cisla.first())) dotazy.Oznameni(LV("Šablona ") + QString::number(cisla.first()) + LV(" byla vymazána !"));
    else dotazy.Oznameni(LV("Objednávka ") + QString::number(cisla.first()) + LV(" byla vymazána !"));
    return true;
}

} // namespace stock::objednavkyv
