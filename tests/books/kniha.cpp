// The fixture of the book tests: a temporary installation whose firm database
// holds the sample table KT01 and whose system database defines its book.
#include "kniha.h"
#include "books/pravidlaknih.h"
#include "shared/startup/formh02.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"

void KnihaTest::SetUp()
{
    PripojenaInstalace::SetUp();
    TH002.LanCisloPC = 2;
    TH002.Tabulka1 = "";
    auto& d = inst.dm().pFIBDBData;
    proved(d, "create table KT01 (RADA varchar(4) not null, CISLO integer not null, NAZEV varchar(40),"
              " CASTKA numeric(18,2), constraint PK_KT01 primary key (RADA, CISLO))");
    proved(d, "execute block as declare i integer = 1; begin"
              "  while (i <= 20) do begin"
              "    insert into KT01 values (iif(mod(:i, 2) = 0, 'A', 'B'), :i, 'Položka ' || lpad(21 - :i, 2, '0'), :i * 10);"
              "    i = i + 1; end end");
    auto& s = inst.dm().pFIBDBSys;
    proved(s, "insert into HCQ1 (TABULKA, KODNAZ, DOTAZ, PODMINKA, TRIDENI, KLIC1A, KLIC1B, POPIS, PORADI)"
              " values ('KT01', '', 'select * from KT01', '', '', 'RADA', 'CISLO', 'Testovací kniha', 1)");
    proved(s, "insert into HCF3 (TABULKA, PORADI, NAZEV, POPIS) values ('KT01', 1, 'NAZEV', 'Název')");
    proved(s, "insert into HCF4 (TABULKA, PORADI, NAZEV, POPIS) values ('KT01', 1, 'RADA,CISLO', 'Podle řady')");
    proved(s, "insert into HCF4 (TABULKA, PORADI, NAZEV, POPIS) values ('KT01', 2, 'NAZEV', 'Podle názvu')");
    proved(s, "insert into HCF5 (TABULKA, PORADI, TYP, NAZEV, POPIS) values ('KT01', 1, 1, 'NAZEV', 'Název')");
    proved(s, "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('KT01', 1, 'KT01', 'Seznam')");
    int por = 10;
    for (const char* f : {"RADA", "CISLO", "NAZEV", "CASTKA"}) {
        proved(s, QStringLiteral("insert into HCD1 (ID, CISLOPC, TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                                 " values (gen_id(HCD1_ID, 1), 0, 'KT01', %1, '%2', '%2', 60)")
                      .arg(por).arg(QLatin1String(f)));
        por += 10;
    }
    // The rights catalogue of the book (all allowed); a user's row in the firm refuses.
    for (const char* kod : {"F2", "F9", "FX", "F6"})
        proved(s, QStringLiteral("insert into H012 (CU, TABULKA, KOD, PRAVO) values (0, 'KT01', '%1', 'A')").arg(QLatin1String(kod)));
    nactiPrava();
}

void KnihaTest::nactiPrava()
{
    inst.h02().NactiVzorPrav();
    inst.h02().NactiPravaUziv();
}

void KnihaTest::TearDown()
{
    delete OtevreneOkno<TFormKT01>();
    ZrusKnihu(QStringLiteral("KT01"));
    PripojenaInstalace::TearDown();
}

void KnihaTest::odepri(const char* kod)
{
    proved(inst.dm().pFIBDBData,
           QStringLiteral("insert into H012 (CU, TABULKA, KOD, PRAVO) values (3, 'KT01', '%1', 'N')").arg(QLatin1String(kod)));
    nactiPrava();
}

TFormKT01* KnihaTest::otevri()
{
    return OtevriKnihu<TFormKT01>(QStringLiteral("Testovací kniha"));
}

QStringList KnihaTest::denik(const QString& klice)
{
    db::Transaction t(inst.dm().pFIBDBData);
    db::Query q(t, "select KLICE, ZMENA from H005 where TABULKA = 'KT01' order by DAT_ZAPIS");
    q.ExecQuery();
    QStringList r;
    for (; !q.Eof(); q.Next())
        if (klice.isEmpty() || q.FieldByName("KLICE").AsString() == klice)
            r << q.FieldByName("KLICE").AsString() + "|" + q.FieldByName("ZMENA").AsString();
    return r;
}

int KnihaTest::pocet(const QString& where)
{
    db::Transaction t(inst.dm().pFIBDBData);
    db::Query q(t, "select count(*) from KT01 where " + where);
    q.ExecQuery();
    return q.field(0).AsInteger();
}
