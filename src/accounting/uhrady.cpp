/*
 * Takes a payment out of an invoice by hand, and brings the payments carried over from the
 * previous year into line with that year's database. Both writes ask the user first, then describe
 * their work in a TUkonKnihy and let TProvadecUkonu run it. The payments table and its history
 * table change in one transaction, H071 paired with H072 and H073 with H074. The book-level
 * functions gather the row, the marked invoices and the archive connection, call the write, and
 * refresh the book only after a change.
 */
#include "accounting/uhrady.h"
#include <QFile>
#include "accounting/formu01.h"
#include "books/formh90.h"
#include "books/provadecukonu.h"
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

QString TextVymazuUhrady(const UhradaKVymazu& u)
{
    // The values go in as the texts of the list, not reformatted: source BV, document 12 and row 3
    // give "BV 12/3". The cut to 100 characters comes last, so a long text loses its end, the
    // currency first.
    return (QStringLiteral("Výmaz úhrady - doklad: ") + u.zdroj + QLatin1Char(' ') + u.doklad + QLatin1Char('/') + u.radek +
            QStringLiteral(" ze dne ") + u.datum + QStringLiteral(" částka ") + u.kc + QStringLiteral(" Kč, ") + u.cm +
            QLatin1Char(' ') + u.mena)
        .left(100);
}

bool VymazUhraduFaktury(db::Database& d, const QString& tabulka, const UhradaKVymazu& u, TDotazyUkonu& dotazy)
{
    // The table names come from this list only, never from the caller's text.
    QString uhrady, historie;
    // The payments and history names are chosen as a pair, so a deletion cannot be noted in the
    // other book's history.
    if (tabulka == QLatin1String("H021")) {
        uhrady = QStringLiteral("H071");
        historie = QStringLiteral("H072");
    } else if (tabulka == QLatin1String("H023")) {
        uhrady = QStringLiteral("H073");
        historie = QStringLiteral("H074");
    } else {
        return false;
    }
    // Both numbers must be zero; a user with either one set is refused before the question is
    // asked.
    if (TH002.Kod != 0 || TH002.CU != 0) {
        dotazy.Oznameni(QStringLiteral("Nemáte oprávnění - pouze pro správce !"));
        return false;
    }
    if (!dotazy.Otazka(QStringLiteral("Opravdu chcete vymazat úhradu ?"), false)) return false;
    TUkonKnihy ukon;
    ukon.rutina = QStringLiteral("TFormU01.VymazUhradu");
    ukon.tabulkaChyby = tabulka;
    ukon.kliceChyby = [] { return QString(); };
    ukon.zprava = QStringLiteral("Nelze smazat vybranou úhradu");
    // The lambda captures the locals by reference, which holds because Proved is called below
    // while they still exist.
    ukon.prace = [&](TTransakceKnihy& t) {
        db::Query del(t.rok, QStringLiteral("delete from ") + uhrady + QStringLiteral(" where (ID = :ID)"));
        del.ParamByName(QStringLiteral("ID")).setInt64(u.id);
        del.ExecQuery();
        // The insert uses the same transaction as the delete, so the history line and the missing
        // payment are committed or undone together.
        db::Query his(t.rok, QStringLiteral("insert into ") + historie + QStringLiteral(" (Faktura,Text,CU) values (:Faktura,:Text,:CU)"));
        his.ParamByName(QStringLiteral("Faktura")).setInt64(u.faktura);
        his.ParamByName(QStringLiteral("Text")).setString(TextVymazuUhrady(u));
        his.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
        his.ExecQuery();
    };
    db::Transaction t(d);
    const TVysledekUkonu v = TProvadecUkonu(t).Proved(ukon, tabulka);
    // The runner's own message wins; the general one is said only when it gave none.
    if (!v.hotovo()) {
        dotazy.Oznameni(v.zprava.isEmpty() ? ukon.zprava : v.zprava);
        return false;
    }
    dotazy.Oznameni(QStringLiteral("Úhrada byla vymazána !"));
    return true;
}

void RegistrujVymazUhrady()
{
    // The hook captures nothing and looks up FormU01 at each call, so it can be registered before
    // that form exists.
    VymazUhradu = [](TFormH90& kniha) {
        TSeznamKnihy* ds = kniha.pFIBDataSet2;
        if (!ds || !ds->Active() || ds->RecordCount() == 0 || ds->current() < 0 || !FormU01) return;
        const QString tabulka = kniha.Tabulka.str();
        // Only the payments list itself: another detail of the book is left alone.
        const QString sql = ds->SelectSQL.join(QLatin1Char(' ')).toUpper();
        // The table and the query must belong together: H021 with a detail reading H071, or H023
        // with one reading H073. The search is case-sensitive, hence the upper-casing above.
        const bool platby = (tabulka == QLatin1String("H021") && sql.contains(QLatin1String("H071"))) ||
                            (tabulka == QLatin1String("H023") && sql.contains(QLatin1String("H073")));
        if (!platby) return;
        UhradaKVymazu u;
        u.id = ds->FieldText(QStringLiteral("ID")).toLongLong();
        u.faktura = ds->FieldText(QStringLiteral("FAKTURA")).toLongLong();
        u.zdroj = ds->FieldText(QStringLiteral("ZDROJ")).trimmed();
        u.doklad = ds->FieldText(QStringLiteral("DOKLAD")).trimmed();
        u.radek = ds->FieldText(QStringLiteral("RADEK")).trimmed();
        u.datum = ds->FieldText(QStringLiteral("DATUM")).trimmed();
        u.kc = ds->FieldText(QStringLiteral("KC")).trimmed();
        u.cm = ds->FieldText(QStringLiteral("CM")).trimmed();
        u.mena = ds->FieldText(QStringLiteral("MENA")).trimmed();
        if (VymazUhraduFaktury(DataModule1->pFIBDBData, tabulka, u, *FormU01->Dotazy)) kniha.btnObnovitClick();
    };
}

namespace {
// An amount as its shortest text ("700", "1250.5").
QString castkaTextem(Currency c)
{
    // Zeros are cut only behind a decimal point, otherwise "700" would shrink to "7". A text
    // "700.0000" becomes "700." and then "700", while "1250.5000" stops at "1250.5".
    QString t = c.toString();
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return t;
}
} // namespace

// The result tells three outcomes apart: -1 when the user declines, 0 when the work failed or
// found no difference, otherwise the number of corrected invoices. Only the declined question
// leaves `seznFa` as it came.
int OpravaPSuhrad(db::Database& d, db::Database* archiv, const QString& tab1, QStringList& seznFa, int64_t cisFa,
                  const QDate& datum0101, TDotazyUkonu& dotazy)
{
    const QString otazka = QStringLiteral("Opravdu chcete provést opravu poč.stavu úhrad\r") +
                           (seznFa.isEmpty() ? QStringLiteral("faktury č. ") + QString::number(cisFa)
                                             : QStringLiteral("označených faktur (") + QString::number(seznFa.size()) + QLatin1Char(')')) +
                           QStringLiteral(" podle archivu ?");
    if (!dotazy.Otazka(otazka, false)) return -1;
    const QString chyba = QStringLiteral("Při opravě poč.stavu úhrad faktur došlo k chybě !");
    const bool prijate = tab1 == QLatin1String("H021");
    const QString uhrady = prijate ? QStringLiteral("H071") : QStringLiteral("H073");
    const QString historie = prijate ? QStringLiteral("H072") : QStringLiteral("H074");
    QList<int64_t> faktury;
    if (seznFa.isEmpty()) faktury << cisFa;
    // The numbers are copied out before the list is cleared, because the same list carries the
    // result back. Each return after the clearing, failures included, therefore leaves it empty
    // unless the work succeeded.
    for (const QString& f : seznFa) faktury << f.trimmed().toLongLong();
    seznFa.clear();
    if (!archiv || !archiv->connected()) {
        dotazy.Oznameni(chyba);
        return 0;
    }
    QStringList opravene;
    int64_t zpracovavana = 0;
    TUkonKnihy ukon;
    ukon.rutina = QStringLiteral("TFormU01.OpravaPSuhrad");
    ukon.tabulkaChyby = tab1;
    // Reads the invoice number when it is called, so an error names the invoice the loop had
    // reached.
    ukon.kliceChyby = [&] { return QString::number(zpracovavana); };
    ukon.zprava = chyba;
    ukon.prace = [&](TTransakceKnihy& t) {
        // Starts the count afresh on each run of the work, so an invoice could not be listed twice
        // if it were run again.
        opravene.clear();
        db::Transaction ta(*archiv, db::Transaction::ReadOnly);
        ta.start();
        QString pole, parametry, vynechat = QStringLiteral(",ID,");
        // Fills `pole` and `parametry`, from which the insert below is put together; it has to run
        // before that query is built.
        VratSeznamPoliTab(t.rok, uhrady, pole, parametry, vynechat);
        // The comparison is strict: a payment dated exactly `datum0101` belongs to the current
        // year and is neither summed nor deleted. A row with a null date fails the comparison too.
        db::Query stav(t.rok, QStringLiteral("select sum(Kc) as KcZapl, sum(CM) as CMzapl, max(Datum) as DatZapl from ") + uhrady +
                                  QStringLiteral(" where Faktura = :Faktura and Datum < :Datum1"));
        db::Query odstran(t.rok, QStringLiteral("delete from ") + uhrady + QStringLiteral(" where Faktura = :Faktura and Datum < :Datum1"));
        db::Query kopie(t.rok, QStringLiteral("insert into ") + uhrady + QStringLiteral(" (") + pole + QStringLiteral(") values (") +
                                   parametry + QLatin1Char(')'));
        db::Query his(t.rok, QStringLiteral("insert into ") + historie + QStringLiteral(" (Faktura,Text,CU) values (:Faktura,:Text,:CU)"));
        // Without a date limit, all payments the archive holds for the invoice count.
        db::Query stavA(ta, QStringLiteral("select sum(Kc) as KcZapl, sum(CM) as CMzapl, max(Datum) as DatZapl, max(Mena) as Mena from ") +
                                uhrady + QStringLiteral(" where Faktura = :Faktura"));
        db::Query radkyA(ta, QStringLiteral("select * from ") + uhrady + QStringLiteral(" where Faktura = :Faktura"));
        for (const int64_t f : faktury) {
            zpracovavana = f;
            stav.ParamByName(QStringLiteral("Faktura")).setInt64(f);
            stav.ParamByName(QStringLiteral("Datum1")).setDate(datum0101);
            stav.ExecQuery();
            // A sum without grouping returns one row even when no payment matches, so no end test
            // is needed before reading the fields.
            const Currency kc = stav.field(0).AsCurrency(), cm = stav.field(1).AsCurrency();
            stav.Close();
            stavA.ParamByName(QStringLiteral("Faktura")).setInt64(f);
            stavA.ExecQuery();
            const Currency kcA = stavA.field(0).AsCurrency(), cmA = stavA.field(1).AsCurrency();
            QString mena = stavA.field(3).AsString().trimmed().toUpper();
            stavA.Close();
            // Both totals have to agree. With 500 carried over against 700 in the archive the
            // invoice is corrected; with equal totals it is skipped even if the single rows or
            // their dates differ.
            if (kcA == kc && cmA == cm) continue;
            // The delete has to precede the copying, because its condition would also match the
            // copied rows. If the archive has no payment of the invoice, the loop adds nothing and
            // the carried-over rows are simply gone.
            odstran.ParamByName(QStringLiteral("Faktura")).setInt64(f);
            odstran.ParamByName(QStringLiteral("Datum1")).setDate(datum0101);
            odstran.ExecQuery();
            radkyA.ParamByName(QStringLiteral("Faktura")).setInt64(f);
            for (radkyA.ExecQuery(); !radkyA.Eof(); radkyA.Next()) {
                KopirujDoParametru(radkyA, kopie);
                kopie.ExecQuery();
            }
            radkyA.Close();
            // The currency is empty when the archive has no payments or they name none; the line
            // then gives the CZK amount alone. For 700 CZK and 28 EUR the text ends "700 CZK, 28
            // EUR".
            if (mena.isEmpty()) mena = QStringLiteral("CZK");
            QString text = QStringLiteral("Oprava poč.stavu úhrad podle archivu - ") + castkaTextem(kcA) + QStringLiteral(" CZK");
            if (mena != QLatin1String("CZK")) text += QStringLiteral(", ") + castkaTextem(cmA) + QLatin1Char(' ') + mena;
            his.ParamByName(QStringLiteral("Faktura")).setInt64(f);
            his.ParamByName(QStringLiteral("Text")).setString(text);
            his.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
            his.ExecQuery();
            opravene << QString::number(f);
        }
        // The archive was only read, so ending its transaction by rollback loses nothing.
        ta.rollback();
    };
    db::Transaction t(d);
    const TVysledekUkonu v = TProvadecUkonu(t).Proved(ukon, tab1);
    if (!v.hotovo()) {
        dotazy.Oznameni(chyba);
        return 0;
    }
    // Handed over only after success; after a failure `opravene` may still name invoices whose
    // changes were not kept.
    seznFa = opravene;
    dotazy.Oznameni(opravene.isEmpty() ? QStringLiteral("U žádné faktury nebyl nalezen rozdíl v poč.stavu úhrad !")
                                       : QStringLiteral("Byl opraven poč.stav úhrad vybraných faktur (") +
                                             QString::number(opravene.size()) + QStringLiteral(") !"));
    return int(opravene.size());
}

void OpravaPSuhradKnihy(TFormH90& kniha)
{
    if (!FormU01 || !FormH02) return;
    TDotazyUkonu& dotazy = *FormU01->Dotazy;
    const QString tabulka = kniha.Tabulka.str();
    if (!FormH02->PravoTab(tabulka, QStringLiteral("F9"))) {
        dotazy.Oznameni(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    int64_t cisFa = 0;
    TSeznamKnihy* ds = kniha.pFIBDataSet1;
    if (ds && ds->Active() && ds->current() >= 0) cisFa = ds->FieldText(QStringLiteral("FAKTURA")).trimmed().toLongLong();
    // A local copy: the correction rewrites the list it is given, and the marks of the book stay
    // as they are.
    QStringList seznFa = kniha.f5key;
    // The previous year's database, only where it is: a missing year is not made afresh.
    TDataModule1& dm = *DataModule1;
    const int rok = TU001.Rok - 1;
    QString cesta = TH002.DataDBName;
    // The archive's path is the current one with the year swapped: for the year 2024, "data2024"
    // becomes "data2023".
    cesta.replace(QStringLiteral("data") + TH002.Rok.str(), QStringLiteral("data") + QString::number(rok));
    // Closes whatever archive was open, so that the connected() test below speaks of this opening
    // and not of an earlier one.
    dm.DBArchiv.disconnect();
    // With a server name set the file is not looked for on this machine; the opening alone
    // decides. If nothing gets connected, a null pointer is passed and OpravaPSuhrad reports the
    // error.
    if (!TH002.ServerName.str().trimmed().isEmpty() || QFile::exists(cesta)) dm.OtevriArchiv(rok);
    const int opraveno = OpravaPSuhrad(dm.pFIBDBData, dm.DBArchiv.connected() ? &dm.DBArchiv : nullptr, tabulka, seznFa, cisFa,
                                       TS001.Datum0101, dotazy);
    dm.DBArchiv.disconnect();
    if (opraveno > 0) kniha.btnObnovitClick();
}
