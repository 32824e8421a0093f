#pragma once
// The journal tests' fixture: a temporary installation with a firm database
// from the template, the chart of accounts and the series of the general
// documents, the accounting service form with its cached lists, and helpers
// that read the database and put lines into the working document.
#include "support/castky.h"
#include "support/prostredi.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <stdexcept>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "accounting/zauctovani.h"
#include "books/formc01.h"
#include "books/pravidlaknih.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "support/pripojeni.h"
#include "support/modalni.h"

// One fixture class for every test file that includes this header (a name in
// an unnamed namespace would be another class in each file, which the test
// framework refuses for one suite): the helpers are inline.
inline namespace deniktest {

using testsupport::proved;

inline int cisloSql(db::Database& d, const QString& sql) { return testsupport::pocet(d, sql); }

using testsupport::kc;

inline RadekDeniku radekDeniku(const char* ucetM, const char* ucetD, const char* castka)
{
    RadekDeniku r;
    r.ucetM = QLatin1String(ucetM);
    r.ucetD = QLatin1String(ucetD);
    r.kc = kc(castka);
    return r;
}

// Report templates as the build puts them into the program folder.
inline ::testing::AssertionResult instalujSablony(std::initializer_list<const char*> sablony)
{
    if (!FormH02) return ::testing::AssertionFailure() << "no program form";
    QDir().mkpath(FormH02->programDir + QStringLiteral("tisksest"));
    for (const char* sablona : sablony) {
        const QString cil = FormH02->programDir + QStringLiteral("tisksest/") + QLatin1String(sablona);
        QFile::remove(cil);
        if (!QFile::copy(QStringLiteral(KORVAN_BIN_DIR "/tisksest/") + QLatin1String(sablona), cil))
            return ::testing::AssertionFailure() << "cannot install " << sablona;
    }
    return ::testing::AssertionSuccess();
}

struct DenikTest : testsupport::PripojenaInstalace {
    std::unique_ptr<TFormU01> u01;

    db::Database& firma() { return datDb(); }

    void SetUp() override
    {
        // A writer program started by a test works on that test's databases.
        const QString ciziSys = qEnvironmentVariable("KORVAN_TEST_DENIK_SYS");
        const QString ciziData = qEnvironmentVariable("KORVAN_TEST_DENIK_DATA");
        const QString server = qEnvironmentVariable("KORVAN_TEST_DENIK_SERVER");   // empty: the embedded engine
        const bool cizi = !ciziData.isEmpty();
        pripoj(server, cizi ? ciziSys : sys.path(), cizi ? ciziData : data.path());
        TH002.LanCisloPC = 2;
        TH002.Rok = "2024";
        TH002.Tabulka1 = "";
        TH002.DatumZapis = QDate(2024, 3, 15);
        inst.h02().NactiVzorPrav();
        inst.h02().NactiPravaUziv();
        if (!cizi) pripravFirmu();
        u01 = std::make_unique<TFormU01>();
        RegistrujModulovouFormu(u01.get());
        u01->NactiParametry();
        u01->NactiCiselniky(true);
        TU001.Rok = 2024;
        TU001.Mes = 3;
        TU001.Obdobi = 202403;
        TU001.KnihaU1 = TU001.KnihaU2 = TU001.KnihaU3 = 1;
        TU001.PomUcet = "395000";
        TS001.Datum0101 = QDate(2024, 1, 1);
        TS001.Datum3112 = QDate(2024, 12, 31);
    }

    // The chart of accounts (an ordinary account, a saldo account, a bank
    // account, the auxiliary account) and the series of the general documents.
    void pripravFirmu()
    {
        proved(firma(), "delete from HC01");
        proved(firma(), "insert into HC01 (UCET, NAZEVUCTU, SALDO) values ('501000', 'Spotřeba materiálu', '0')");
        proved(firma(), "insert into HC01 (UCET, NAZEVUCTU, SALDO) values ('321000', 'Dodavatelé', '1')");
        proved(firma(), "insert into HC01 (UCET, NAZEVUCTU, SALDO) values ('221000', 'Bankovní účty', '0')");
        proved(firma(), "insert into HC01 (UCET, NAZEVUCTU, SALDO) values ('395000', 'Vnitřní zúčtování', '0')");
        // The series of the general documents.
        for (const char* typ : {"U1", "U2", "U3"})
            proved(firma(), QStringLiteral("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
                                           " values ('%1', 1, 'Obecné', 24000001, 24099999, 24000001)")
                                .arg(QLatin1String(typ)));
    }

    void TearDown() override
    {
        delete OtevreneOkno<TFormU11>();
        FormC01().pFIBDataSetC.Close();
        OdregistrujModulovouFormu(u01.get());
        u01.reset();
        PripojenaInstalace::TearDown();
        TU001 = TU001Rec{};
    }

    // The journal fixture: U2-1 with 2 rows, BV-20014 with 3, MZ-5 with 1.
    void naplnDenik()
    {
        db::Transaction t(firma());
        const auto radek = radekDeniku;
        DokladDeniku u2{QStringLiteral("U2"), 1, QDate(2024, 3, 2), 202403, 3, {radek("501000", "321000", "100.00"), radek("501000", "321000", "50.50")}};
        DokladDeniku bv{QStringLiteral("BV"), 20014, QDate(2024, 3, 5), 202403, 3,
                        {radek("321000", "221000", "200.00"), radek("321000", "221000", "300.00"), radek("221000", "321000", "1000.00")}};
        DokladDeniku mz{QStringLiteral("MZ"), 5, QDate(2024, 3, 31), 202403, 3, {radek("521000", "331000", "30000.00")}};
        for (DokladDeniku* d : {&u2, &bv, &mz}) ZapisDokladDeniku(t, *d, false);
        t.commit();
    }

    TFormU11* otevri()
    {
        OtevriUcetniDenik();
        EXPECT_TRUE(OtevreneOkno<TFormU11>());
        return OtevreneOkno<TFormU11>();
    }

    // A new entry of the given type (a preset type skips the type dialog).
    TFormU11* novyDoklad(int typ)
    {
        TFormU11* k = otevri();
        k->typDokDef = typ;
        k->btnNovaClick();
        EXPECT_TRUE(k->bF2);
        EXPECT_EQ(k->typDok, typ);
        return k;
    }
};


// Lines put into the working document as they stand, past the storing rules.
inline void vlozRadky(TFormU11* k, const std::vector<std::tuple<const char*, const char*, const char*>>& radky)
{
    k->startPor = true;
    for (const auto& [ucetM, ucetD, castka] : radky) {
        k->U052.Append();
        k->U052.FieldByName("UCETM").setAsString(QLatin1String(ucetM));
        k->U052.FieldByName("UCETD").setAsString(QLatin1String(ucetD));
        k->U052.FieldByName("KC").setAsCurrency(kc(castka));
        k->U052.Post();
    }
    k->startPor = false;
}

}   // namespace deniktest
