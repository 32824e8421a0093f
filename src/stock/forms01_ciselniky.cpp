// The caches of the stock code lists and the services that read them.
#include "stock/forms01.h"
#include <QStringList>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"

// The trade windows look the lists up by code through NastavCis; each cache
// knows its keys, joined by ";". The start-up only empties them: each loads at
// its first look-up (the menu command that reloads the lists loads them all).
void TFormS01::pridejCiselnikySkladu()
{
    pridejCiselnik(SC01, QStringLiteral("SK"), true);
    pridejCiselnik(SC02, QStringLiteral("DP"), true);
    pridejCiselnik(SC03, QStringLiteral("SK;DP"), true);
    pridejCiselnik(SC04, QStringLiteral("SKLAD"), true);
    pridejCiselnik(SC05, QStringLiteral("NAZEV"), true);
    pridejCiselnik(SC06, QStringLiteral("MENA;CASTKA"), true);
    pridejCiselnik(SC07, QStringLiteral("DEALER;KATSLEV"), true);
    pridejCiselnik(SC08, QStringLiteral("KOD"), true);
    pridejCiselnik(SC09, QStringLiteral("DRUH;KOD"), true);
    pridejCiselnik(SC10, QStringLiteral("CISD"), true);
    pridejCiselnik(SC11, QStringLiteral("KATSLEV"), true);
}

void TFormS01::NactiCiselniky(bool nactiCis1) { TModulForma::NactiCiselniky(nactiCis1); }
void TFormS01::NastavCis(const QString& kod, MemTable*& tabulka, QString& klice) { TModulForma::NastavCis(kod, tabulka, klice); }
void TFormS01::ResetCisS() { TModulForma::ResetCis(); }

void TFormS01::PoNacteniCiselniku()
{
    NaplnMistniSklady();
    AktCisla = false;
}

// The warehouses of this workstation's node, in the order of their numbers;
// a workstation whose node has none works with warehouse 1. From the cached
// warehouse list when it is open; otherwise straight from the table, so that
// the start-up does not load the list for this alone (it loads at its first look-up).
void TFormS01::NaplnMistniSklady()
{
    TS001.MistniSklady.clear();
    QStringList sklady;
    if (SC04.isActive()) {
        const int pozice = SC04.RecNo();
        for (SC04.First(); !SC04.Eof(); SC04.Next())
            if (!SC04.FieldByName(QStringLiteral("UZEL")).isNull()
                && SC04.FieldByName(QStringLiteral("UZEL")).AsInteger() == TH002.Uzel)
                sklady << SC04.FieldByName(QStringLiteral("SKLAD")).AsString().trimmed();
        if (pozice > 0) SC04.setRecNo(pozice);
    } else {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ShortRead);
        db::Query q(tr, QStringLiteral("select SKLAD from SC04 where UZEL = :UZEL order by SKLAD"));
        q.ParamByName(QStringLiteral("UZEL")).setInteger(TH002.Uzel);
        for (q.ExecQuery(); !q.Eof(); q.Next()) sklady << q.FieldByName(QStringLiteral("SKLAD")).AsString().trimmed();
    }
    TS001.MistniSklady = sklady.join(u',');
    if (TS001.MistniSklady.isEmpty()) TS001.MistniSklady = QStringLiteral("1");
}

// Read in a transaction of its own on the form's connection, ended before the
// list is handed back; a failure reaches the caller.
QString TFormS01::SeznamSkPlateb()
{
    QStringList skupiny;
    db::TransactionGuard cteni(*TransS01, db::TransactionGuard::Fresh);
    {
        db::Query q(*TransS01, QStringLiteral("select Sk from SC01 where Platby = 1"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) skupiny << q.FieldByName(QStringLiteral("SK")).AsString().trimmed();
    }
    cteni.commit();
    return skupiny.join(u',');
}
