// The closing of the cash desk's statement: the dialog's figures read in the
// closing's one transaction, then either the X report (nothing written) or
// the closing's writes, committed together, and its printout.
#include "stock/pokladna/uzaverka.h"
#include <QVariant>
#include <array>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/forms01.h"
#include "stock/pokladna/dialogypokladny.h"
#include "stock/pokladna/tiskpokl.h"
#include "stock/pokladna/tiskpokl_p.h"
#include "stock/pokladna/uzaverka_p.h"
#include "stock/pokladna/uzaverkauc.h"
#include "stock/sluzby/chyba.h"
#include "platform/programtime.h"

namespace stock {

namespace {

// Takes the desk's open statement from its figures to its printout. PoklUzaverka finds the
// statement, refuses it when consignment items lack a price, and fills a DialogUzaverky that then
// carries the user's choices through every later step. The dialog's result decides the rest: 21
// prints the control report, 22 writes the closing through ProvedUzaverku and prints it, and
// anything else ends with nothing written. The figures are read in a transaction that is rolled
// back before any report or write begins.
const QString kChyba = QStringLiteral("Chyba ! Uzávěrka nemohla být dokončena !");

// Sold consignment settlement items without a purchase price in the statement.
bool komisBezCeny(db::Transaction& tr, int64_t vypis)
{
    // Without the main form or a consignment item set on it there is nothing to look for, so the
    // closing is let through.
    const QString komis = FormS01 ? FormS01->RadekS001.text(QStringLiteral("KOMISPOLV")).trimmed() : QString();
    if (komis.isEmpty()) return false;
    db::Query q(tr, QStringLiteral("select count(*) as Pocet from S022 B join S021 A on A.Doklad = B.Doklad"
                                   " where (A.Vypis = :VYPIS) and (B.TypDP = 'PR') and (B.BS = 'N')"
                                   " and ((B.Cislo = :KomisPolV)) and (B.Cena = 0)"));
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    q.ParamByName(QStringLiteral("KomisPolV")).setString(komis);
    q.ExecQuery();
    return q.field(0).AsInteger() > 0;
}

// The closing date and the figures the dialog opens with.
void pripravDialog(db::Transaction& tr, DialogUzaverky& d, int64_t vypis, int typ)
{
    d.typUzav = typ;
    d.vypisUz = vypis;
    d.titulek = QStringLiteral("Pokladní uzávěrka - výpis ") + QString::number(vypis);
    d.CU = -1;
    // Starts from the set entry date, or today when there is none, and can only move back. With
    // the entry date on the 15th, a last sale on the 12th gives the 12th, while one on the 17th
    // leaves the 15th.
    d.DatumUz = QDateTime(TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today(), QTime(0, 0));
    DefinujMincovku(d.S018);
    db::Query q(tr, QStringLiteral("select max(Datum) as Datum from S021 where (VYPIS = :VYPIS)"));
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    q.ExecQuery();
    // max() returns a row even for a statement without sales, with null in it, so testing Eof
    // alone would not be enough.
    if (!q.Eof() && !q.field(0).isNull()) {
        const QDate posledni = q.field(0).AsDate();
        if (posledni.isValid() && posledni <= d.DatumUz.date()) d.DatumUz = QDateTime(posledni, QTime(0, 0));
    }
    // closing by date: the figures of the closing day, as the closing writes them
    const Cisla c = CislaVypisu(tr, vypis, TS001.UzavPokl.str() == QLatin1String("1") ? d.DatumUz.date() : QDate());
    d.Pocet = c.pocet;
    d.Trzba = c.trzby;
    d.Karty = c.trzbyK;
    d.Zust1 = c.zustatek;
    // How much cash leaves the desk. With an opening balance of 1000, takings of 5000 and other
    // income of 200, the balance is 6200: case 1 takes 5000 and leaves 1200, case 2 takes nothing,
    // case 3 takes 5200 and leaves the opening 1000, and the default takes it all.
    switch (TS001.OdvodTrzby) {
    case 1: d.Odvod = c.trzby; break;
    case 2: d.Odvod = Currency{}; break;
    case 3: d.Odvod = c.zustatek - c.pocStav; break;
    default: d.Odvod = c.zustatek; break;
    }
    d.Zust2 = d.Zust1 - d.Odvod;
}

// Field names are "P" plus the denomination, and the counts keep the order of NominalyMincovky,
// which must have at least 12 entries. An empty table gives twelve zeros.
QString textMincovkyDialogu(const MemTable& s018)
{
    std::array<int64_t, 12> kusy{};
    if (!s018.IsEmpty())
        for (size_t i = 0; i < kusy.size(); ++i)
            kusy[i] = s018.FieldByName(QStringLiteral("P") + QString::number(NominalyMincovky[i])).AsInt64();
    return pokladna::TextMincovky(kusy);
}

// The control report of the open statement: printed, never written.
void xVypis(const DialogUzaverky& d)
{
    const QString mincovka = textMincovkyDialogu(d.S018);
    // The same rule as in pripravDialog, but with the date the dialog holds now, so the report
    // follows a date changed there.
    const QDate datum = TS001.UzavPokl.str() == QLatin1String("1") ? d.DatumUz.date() : QDate();
    if (TS001.TiskPoklUz == 1) {
        // Layout 31 needs both the choice in the dialog and TypProdPP above 10; otherwise 21 is
        // used.
        const int zpus = d.RadioGroup1 == 1 && TS002.TypProdPP > 10 ? 31 : 21;
        TiskZVypis(d.vypisUz, d.vypisUz, zpus, mincovka, datum);
    } else {
        TiskPoklDenik(d.vypisUz, d.vypisUz, 21, mincovka, datum);
    }
}

} // namespace

// Serves both the whole statement and its part up to a day: an invalid doDne leaves the date
// condition out. The balance is opening cash plus takings and other income, less expenses and
// transfers. DATUM is cut to its date, so a row from 15:30 on the closing day still counts.
Cisla CislaVypisu(db::Transaction& tr, int64_t vypis, const QDate& doDne)
{
    db::Query q(tr, QStringLiteral("select sum(POCSTAV+TRZBY+OSTPRIJMY-OSTVYDAJE-ODVODTRZEB) AS ZUSTATEK,"
                                   " sum(Trzby) as Trzby, sum(TrzbyK) as TrzbyK, max(DATUMUZ) as DATUMUZ,"
                                   " sum(PocStav) as PocStav, sum(case when Typ = 'PS' then 0 else 1 end) as Pocet"
                                   " from S017 where (VYPIS = :VYPIS)") +
                        (doDne.isValid() ? QStringLiteral(" and (cast(DATUM as date) <= :DATUM)") : QString()));
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    if (doDne.isValid()) q.ParamByName(QStringLiteral("DATUM")).setDate(doDne);
    q.ExecQuery();
    Cisla c;
    // A default Cisla, all zeros, stands for a statement without figures.
    if (q.Eof()) return c;
    c.zustatek = q.FieldByName(QStringLiteral("ZUSTATEK")).AsCurrency();
    c.trzby = q.FieldByName(QStringLiteral("TRZBY")).AsCurrency();
    c.trzbyK = q.FieldByName(QStringLiteral("TRZBYK")).AsCurrency();
    c.pocStav = q.FieldByName(QStringLiteral("POCSTAV")).AsCurrency();
    c.pocet = q.FieldByName(QStringLiteral("POCET")).AsInteger();
    return c;
}

void PoklUzaverka(int typ, TDotazyUkonu& dotazy)
{
    if (!DataModule1) return;
    // the figures shown are read in a transaction that only reads; the closing
    // writes through the runner and reads again what it checks
    db::Transaction tr(DataModule1->pFIBDBData);
    DialogUzaverky d;
    // Declared outside the try so that the error report can name the statement; it is still 0 if
    // the failure came before the number was known.
    int64_t vypis = 0;
    try {
        tr.start();
        db::Query q(tr);
        // The number is looked up without being reserved: this is the statement still open, and
        // reserving would use up the next one.
        vypis = DalsiCislo(QStringLiteral("PD"), TS002.KnihaSPok, false, q);
        if (vypis <= 0) {
            // past its maximum the series has said so itself
            if (vypis == 0) dotazy.Oznameni(QStringLiteral("Není nastavena číselná řada - zkontrolujte nastavení"));
            return;
        }
        if (komisBezCeny(tr, vypis)) {
            dotazy.Oznameni(QStringLiteral("Byly nalezeny položky komisního zboží") + QLatin1Char('\r') +
                            QStringLiteral("bez zadané nákupní ceny ! - Doplňte !"));
            return;
        }
        pripravDialog(tr, d, vypis, typ);
    } catch (const std::exception& e) {
        // Ends the reading before the message waits for the user.
        tr.rollbackQuietly();
        dotazy.Oznameni(HlasChybuSluzby(QStringLiteral("S017"), QString::number(vypis),
                                        QStringLiteral("TFormS01.PoklUzaverka"), kChyba, e));
        return;
    }
    const int vysledek = UkazOknoUzaverky(d, dotazy);
    if (vysledek == 21) {
        tr.rollbackQuietly();
        xVypis(d);
        return;
    }
    // The reading transaction ends here, before ProvedUzaverku opens its own and checks the
    // figures anew.
    tr.rollbackQuietly();
    if (vysledek != 22) return;
    // On false the user has already had the message and nothing was written, so there is no
    // closing to print.
    if (!ProvedUzaverku(d, dotazy)) return;
    // Unlike xVypis, this passes no coin text and no date, and picks layout 31 by TypProdPP alone.
    if (TS001.TiskPoklUz == 1) TiskZVypis(d.vypisUz, d.vypisUz, TS002.TypProdPP > 10 ? 31 : 21, QString(), QDate());
    else TiskPoklDenik(d.vypisUz, d.vypisUz, 21, QString(), QDate());
}

} // namespace stock
