#pragma once
// What the tests of the items book's commands on many items share: rows put
// in as another program stored them, values read back, the book opened from
// its menu, clicks and pages.
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include "books/seznamknihy.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "stock/polozky/forms11.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace pdt {

inline QString u(const char* t) { return QString::fromUtf8(t); }

inline void uloz(const QStringList& prikazy)
{
    for (const QString& p : prikazy) testsupport::proved(DataModule1->pFIBDBData, p);
}

inline QString hodnota(const QString& sql) { return testsupport::hodnota(DataModule1->pFIBDBData, sql); }
inline QStringList radky(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }

inline QString polozka(const QString& cislo, const QString& sk = QStringLiteral("01"))
{
    return QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CENA, PCENA, PCENAD, KOEFMJ)"
                          " values ('%1', 'Zboží', 'Popis %1', 'ks', '%2', '1', '2', 7, 10, 12.1, 0)")
        .arg(cislo, sk);
}

// The accounting groups (01 every warehouse, 02 warehouses 1 and 3), the
// unit and three warehouses.
inline void ciselniky()
{
    uloz({QStringLiteral("update or insert into SC01 (SK, NAZEV, SKLADY) values ('01', 'Zboží', '') matching (SK)"),
          QStringLiteral("insert into SC01 (SK, NAZEV, SKLADY) values ('02', 'Materiál', '1,3')"),
          QStringLiteral("update or insert into HC05 (MJ, NAZEVMJ) values ('ks', 'kusy') matching (MJ)"),
          QStringLiteral("update or insert into SC04 (SKLAD, NAZEV) values (1, 'Hlavní') matching (SKLAD)"),
          QStringLiteral("insert into SC04 (SKLAD, NAZEV) values (2, 'Prodejna')"),
          QStringLiteral("insert into SC04 (SKLAD, NAZEV) values (3, 'Dílna')")});
    for (const char* c : {"SC01", "HC05", "SC04"}) ObnovCis(QLatin1String(c));
}

inline TFormS11* otevri(testsupport::UzivatelskyProgram& p)
{
    p.odpovedi().clear();
    EXPECT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    testsupport::UzivatelskyProgram::zpracujUdalosti();
    return p.okno<TFormS11>();
}

inline void klikni(QWidget* w)
{
    ASSERT_TRUE(w);
    QTest::mouseClick(w, Qt::LeftButton);
    testsupport::UzivatelskyProgram::zpracujUdalosti();
}

// The list's row of the item made current, as the arrow keys would.
inline void naPolozku(TFormS11* k, const QString& cislo)
{
    k->DBGrid1->setFocus();
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("CISLO"), {cislo})) << cislo.toStdString();
    testsupport::UzivatelskyProgram::zpracujUdalosti();
}

// Space on the list's row of each item marks it.
inline void oznac(TFormS11* k, const QStringList& cisla)
{
    for (const QString& c : cisla) {
        naPolozku(k, c);
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_Space);
    }
}

inline QString zpravy(testsupport::UzivatelskyProgram& p) { return p.odpovedi().texts().join(u(" | ")); }

}   // namespace pdt
