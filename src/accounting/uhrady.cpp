#include "accounting/uhrady.h"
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

QString TextVymazuUhrady(const UhradaKVymazu& u)
{
    return (QStringLiteral("Výmaz úhrady - doklad: ") + u.zdroj + QLatin1Char(' ') + u.doklad + QLatin1Char('/') + u.radek +
            QStringLiteral(" ze dne ") + u.datum + QStringLiteral(" částka ") + u.kc + QStringLiteral(" Kč, ") + u.cm +
            QLatin1Char(' ') + u.mena)
        .left(100);
}

bool VymazUhraduFaktury(db::Database& d, const QString& tabulka, const UhradaKVymazu& u, TDotazyUkonu& dotazy)
{
    // The table names come from this list only, never from the caller's text.
    QString uhrady, historie;
    if (tabulka == QLatin1String("H021")) {
        uhrady = QStringLiteral("H071");
        historie = QStringLiteral("H072");
    } else if (tabulka == QLatin1String("H023")) {
        uhrady = QStringLiteral("H073");
        historie = QStringLiteral("H074");
    } else {
        return false;
    }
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
    ukon.prace = [&](TTransakceKnihy& t) {
        db::Query del(t.rok, QStringLiteral("delete from ") + uhrady + QStringLiteral(" where (ID = :ID)"));
        del.ParamByName(QStringLiteral("ID")).setInt64(u.id);
        del.ExecQuery();
        db::Query his(t.rok, QStringLiteral("insert into ") + historie + QStringLiteral(" (Faktura,Text,CU) values (:Faktura,:Text,:CU)"));
        his.ParamByName(QStringLiteral("Faktura")).setInt64(u.faktura);
        his.ParamByName(QStringLiteral("Text")).setString(TextVymazuUhrady(u));
        his.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
        his.ExecQuery();
    };
    db::Transaction t(d);
    const TVysledekUkonu v = TProvadecUkonu(t).Proved(ukon, tabulka);
    if (!v.hotovo()) {
        dotazy.Oznameni(v.zprava.isEmpty() ? ukon.zprava : v.zprava);
        return false;
    }
    dotazy.Oznameni(QStringLiteral("Úhrada byla vymazána !"));
    return true;
}

void RegistrujVymazUhrady()
{
    VymazUhradu = [](TFormH90& kniha) {
        TSeznamKnihy* ds = kniha.pFIBDataSet2;
        if (!ds || !ds->Active() || ds->RecordCount() == 0 || ds->current() < 0 || !FormU01) return;
        const QString tabulka = kniha.Tabulka.str();
        // Only the payments list itself: another detail of the book is left alone.
        const QString sql = ds->SelectSQL.join(QLatin1Char(' ')).toUpper();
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
