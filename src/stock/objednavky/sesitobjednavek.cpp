/*
 * Copies chosen orders and their lines from the database into two in-memory tables, then writes
 * these tables as two sheets of one workbook. Both loads run a query once per key, so the key list
 * sets the order of the orders. The tables must be filled before the workbook is written, because
 * the writing step does not touch the database.
 */
#include "stock/objednavky/sesitobjednavek.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "platform/sesitzapis.h"

namespace stock::objednavky {

namespace {

// The rows of the query for each key, appended in the order of the keys.
void nactiPoKlicich(db::Transaction& tr, const QString& sql, const QStringList& klice, MemTable& t)
{
    db::Query q(tr, sql);
    // the table's fields come from the query even when no key names an order
    q.ParamByName(QStringLiteral("EVIDCIS")).setInteger(-1);
    q.ExecQuery();
    NaplnZDotazu(t, q);
    // A key given twice has its rows appended twice.
    for (const QString& k : klice) {
        bool ok = false;
        // Blanks around the number are accepted, so " 15 " reads order 15, while "15a" or an empty
        // key is skipped without an error.
        const qlonglong cislo = k.trimmed().toLongLong(&ok);
        if (!ok) continue;
        q.ParamByName(QStringLiteral("EVIDCIS")).setInteger(cislo);
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            t.Append();
            KopirujVetu(t, q);
            t.Post();
        }
        q.Close();
    }
    // Appending leaves the table on its last row, so the position is returned to the start for the
    // caller.
    t.First();
}

} // namespace

void NactiObjednavkyDoSesitu(db::Transaction& tr, const QStringList& klice, MemTable& hlavy, MemTable& radky)
{
    nactiPoKlicich(tr,
                   QStringLiteral("select EVIDCIS, DATUM, CISLOOBJ, NAZEVDO, NAZEV1, NAZEV2, ULICE, MISTO, PSC, KODZEME, ICO, DIC,"
                                  " TERMIN, DATPOTVRZ, DATVYRIZ, MENA, ZPUSDOPR, POZNAMKA from S041 where EVIDCIS = :EVIDCIS"),
                   klice, hlavy);
    // RADEK sorts the lines within one order only; the orders themselves follow the keys, as in
    // the heads.
    nactiPoKlicich(tr,
                   QStringLiteral("select EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD, SAZBADPH"
                                  " from S042 where EVIDCIS = :EVIDCIS order by RADEK"),
                   klice, radky);
}

// Each table goes to the sheet added just before it, so the pairs must stay together. The same
// krok is handed to both tables, and the result is that of the final uloz.
bool ZapisSesitObjednavek(const QString& soubor, const MemTable& hlavy, const MemTable& radky, QString* chyba,
                          const std::function<void()>& krok)
{
    sesit::ZapisSesitu s(soubor);
    s.pridejList(QStringLiteral("Objednávky"));
    sesit::ZapisTabulku(s, hlavy, {}, krok);
    s.pridejList(QStringLiteral("Položky"));
    sesit::ZapisTabulku(s, radky, {}, krok);
    return s.uloz(chyba);
}

} // namespace stock::objednavky
