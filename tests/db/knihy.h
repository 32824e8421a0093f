#pragma once
// What the checks of a book's definitions share: the columns a statement of
// the book gives, the book's definition rows in the system database, and an
// upgrade script placed where the program looks for it.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace knihytest {

// The columns a statement gives, upper-cased. Its parameters are bound to a
// document's key: a sign "P", a book type "PP", a text "X" for a centre or a
// name, 1 for anything else.
inline QSet<QString> sloupceDotazu(db::Database& d, const QString& sql)
{
    db::Transaction t(d);
    t.start();
    db::Query q(t, sql);
    for (const QString& p : q.paramNames()) {
        const QString n = p.toUpper();
        if (n == QLatin1String("ZNAK")) q.ParamByName(p).setString(QStringLiteral("P"));
        else if (n == QLatin1String("TYPKNIHY")) q.ParamByName(p).setString(QStringLiteral("PP"));
        else if (n == QLatin1String("STRED") || n == QLatin1String("NAZEV")) q.ParamByName(p).setString(QStringLiteral("X"));
        else q.ParamByName(p).setInteger(1);
    }
    q.ExecQuery();
    QSet<QString> r;
    for (int i = 0; i < q.fieldCount(); ++i) r.insert(q.fieldName(i).toUpper());
    q.Close();
    t.rollback();
    return r;
}

inline QSet<QString> sloupceTabulky(const char* tabulka)
{
    return sloupceDotazu(DataModule1->pFIBDBData, QStringLiteral("select * from ") + QLatin1String(tabulka));
}

// Every definition row of book `tabulka` in the system database, sorted: its
// list, variants, searches, orders, filters and prints, and the grid layouts
// of the book and of `rozvrhy` (the table its entry grids are laid out under),
// without their generated numbers.
inline QStringList definiceKnihy(const char* tabulka, const char* rozvrhy)
{
    db::Database& sys = DataModule1->pFIBDBSys;
    QStringList r;
    for (const char* t : {"HCQ1", "HCQ2", "HCF3", "HCF4", "HCF5", "HCF6"})
        r << testsupport::orezaneRadky(sys, QStringLiteral("select * from %1 where TABULKA = :P1 order by 1, 2, 3, 4")
                                                .arg(QLatin1String(t)),
                                       {QLatin1String(tabulka)});
    for (const char* t : {"HCD1", "HCD2"})
        r << testsupport::orezaneRadky(sys, QStringLiteral("select * from %1 where TABULKA in (:P1, :P2) "
                                                           "order by TABULKA, 5, 4, 6")
                                                .arg(QLatin1String(t)),
                                       {QLatin1String(tabulka), QLatin1String(rozvrhy)})
                 .replaceInStrings(QRegularExpression(QStringLiteral("^\\d+\\|")), QString());
    r.sort();
    return r;
}

// One case of a book's upgrade: a row the installation has of its own (none:
// the book is missing altogether) and the template's rows it stands for.
struct PripadUpgradu {
    const char* nazev;
    QString vlastni;
    QString filtr;
};

// Statements deleting book `kniha`'s rows of the definition tables `tabulky`.
inline QStringList MazaniDefinic(const char* kniha, std::initializer_list<const char*> tabulky)
{
    QStringList r;
    for (const char* t : tabulky)
        r << QStringLiteral("delete from %1 where TABULKA = '%2'").arg(QLatin1String(t), QLatin1String(kniha));
    return r;
}

// Runs the system upgrade from version `verze` over each case: the book's
// rows deleted by `mazani`, the case's own row put in, then two runs that
// must give the template's rows `vzor` with the own row in place of those it
// stands for, and no message.
inline void OverUpgradeKnihy(testsupport::UzivatelskyProgram& p, const QStringList& vzor, const std::function<QStringList()>& definice,
                             const QStringList& mazani, int verze, const std::vector<PripadUpgradu>& pripady)
{
    db::Database& sys = DataModule1->pFIBDBSys;
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        for (const QString& m : mazani) testsupport::proved(sys, m);
        if (!c.vlastni.isEmpty()) testsupport::proved(sys, c.vlastni);
        const QStringList vlastni = c.vlastni.isEmpty() ? QStringList() : definice();
        ASSERT_EQ(vlastni.size(), c.vlastni.isEmpty() ? 0 : 1);
        QStringList ocekavane = vzor;
        if (!c.filtr.isEmpty()) {
            const QRegularExpression f(c.filtr);
            ocekavane.erase(std::remove_if(ocekavane.begin(), ocekavane.end(), [&](const QString& r) { return f.match(r).hasMatch(); }),
                            ocekavane.end());
            ASSERT_LT(ocekavane.size(), vzor.size());
            ocekavane << vlastni;
            ocekavane.sort();
        }
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            testsupport::proved(sys, QStringLiteral("update HVER set VERZE = %1").arg(verze));
            p.instalace().h02().UpgradeSysDB();
            EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
            EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
            EXPECT_EQ(definice(), ocekavane);
        }
    }
}

// An upgrade script of the templates copied into the program's "updatedb" folder.
inline void kopirujSkript(testsupport::UzivatelskyProgram& p, const QString& skript)
{
    const QString dir = p.instalace().programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(dir);
    if (!QFile::exists(dir + skript))
        ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/") + skript), dir + skript));
}

} // namespace knihytest
