#pragma once
// What the tests of the login and the rights share: a system database and two
// firm databases made from the templates and attached to the data module, and
// users and rights put in with SQL. Their dialogs are driven by a ModalniSkript.
#include <utility>
#include <vector>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/modalni.h"

namespace db { class Database; class Query; }

namespace testsupport {

// Runs one statement with parameters (":P1", ":P2" … in order) and commits.
void proved(db::Database& d, const QString& sql, const QVariantList& hodnoty = {});
// Inserts one row into `tabulka` (a test's own table name) with the columns
// and values given, in their order.
using SloupceRadku = std::vector<std::pair<const char*, QVariant>>;
void vloz(db::Database& d, const char* tabulka, const SloupceRadku& sloupce);
// Runs one statement whose values `bind` sets (none when empty) and commits.
void proved(db::Database& d, const QString& sql, const std::function<void(db::Query&)>& bind);
// The first column of the first row as text (empty when no row).
QString hodnota(db::Database& d, const QString& sql, const QVariantList& hodnoty = {});
int pocet(db::Database& d, const QString& sql, const QVariantList& hodnoty = {});
// Every row as its columns' texts joined by '|'.
QStringList radky(db::Database& d, const QString& sql, const QVariantList& hodnoty = {});
// The same with each text trimmed (the padding of CHAR columns dropped).
QStringList orezaneRadky(db::Database& d, const QString& sql, const QVariantList& hodnoty = {});

// Takes back a pending end of the application left by an earlier test.
void obnovSmycku();

// The installation of the login and rights tests: the system database and
// the firm databases 0 and 1, firm 0 attached and open, the log in the work
// folder, the program's settings store; `prepniFirmu(1)` attaches the other.
class Prostredi : public ZkusebniInstalace {
public:
    Prostredi();
    TempDatabase& firma0 = data;
    TempDatabase& firma1 = *druhaFirma;
    void prepniFirmu(int cislo);
    // A user of the system database with a stored password value (digest or plain).
    void pridejUzivatele(int cu, const QString& jmeno, const QString& heslo, int kod = 1, int logout = 0);
};

} // namespace testsupport
