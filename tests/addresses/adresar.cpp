#include "adresar.h"
#include <QPushButton>
#include "addresses/knihy.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/context/th002.h"

void AdresarTest::SetUp()
{
    PripojenaInstalace::SetUp();
    TH002.Uzivatel = "Tester";
    TH002.Rok = "2024";
    TH002.CisloFirmy = 1;
    RegistrujKnihyAdresare();
    auto& s = inst.dm().pFIBDBSys;
    proved(s, "insert into H003 (CISLOFIRMY, NAZEV, ROK) values (1, 'Firma', '2024')");
    for (const char* tab : {"H031", "H032", "H033", "H034", "H131"})
        for (const char* kod : {"F2", "F9", "FX", "F6"})
            proved(s, QStringLiteral("update or insert into H012 (CU, TABULKA, KOD, PRAVO) values (0, '%1', '%2', 'A') matching (CU, TABULKA, KOD)")
                          .arg(QLatin1String(tab), QLatin1String(kod)));
    inst.h02().NactiVzorPrav();
    inst.h02().NactiPravaUziv();
}

void AdresarTest::TearDown()
{
    delete OtevreneOkno<TFormH32>();
    PripojenaInstalace::TearDown();
}

int AdresarTest::ulozFirmu(const QString& nazev, const QString& ico)
{
    db::Transaction t(inst.dm().pFIBDBData);
    db::Query q(t, "insert into H031 (NAZEV, ICO, MISTO) values (:NAZEV, :ICO, 'Brno') returning CISLO");
    q.ParamByName("NAZEV").setString(nazev);
    q.ParamByName("ICO").setString(ico);
    q.ExecQuery();
    const int c = q.field(0).AsInteger();
    q.Close();
    t.commit();
    return c;
}

void AdresarTest::odepri(const char* tabulka, const char* kod)
{
    execData(QStringLiteral("insert into H012 (CU, TABULKA, KOD, PRAVO) values (3, '%1', '%2', 'N')")
                 .arg(QLatin1String(tabulka), QLatin1String(kod)));
    inst.h02().NactiPravaUziv();
}

TFormH32* AdresarTest::otevri()
{
    return OtevriKnihu<TFormH32>(QStringLiteral("Adresář"));
}

void AdresarTest::napis(TFormH32* k, const char* pole, const QString& text)
{
    QLineEdit* e = k->pole.value(QLatin1String(pole));
    EXPECT_TRUE(e) << pole;
    if (!e) return;
    e->setText(text);
    e->setModified(true);   // as typing leaves it
    emit e->textEdited(text);
    emit e->editingFinished();
}

bool AdresarTest::pridej(MemTable& t, const QList<std::pair<const char*, QVariant>>& hodnoty)
{
    try {
        t.Append();
    } catch (const MemTableError&) {
        return false;
    }
    for (const auto& [p, v] : hodnoty) t.FieldByName(QLatin1String(p)).setValue(v);
    return t.Post();
}

QString AdresarTest::hodnota(const QString& sql, db::Database* d)
{
    db::Transaction t(d ? *d : inst.dm().pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, sql);
    q.ExecQuery();
    return q.Eof() ? QStringLiteral("<none>") : q.field(0).AsString();
}

QStringList AdresarTest::radky(const QString& sql, db::Database* d)
{
    return testsupport::radky(d ? *d : datDb(), sql);
}
