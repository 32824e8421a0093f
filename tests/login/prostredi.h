#pragma once
// What the login tests share: a system database and two firm databases made
// from the templates and attached to the data module, users and rights put in
// with SQL, and a script that answers the modal windows the code under test shows.
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <deque>
#include <functional>
#include <memory>
#include "support/fixtures.h"
#include "support/installation.h"

class QWidget;
namespace db { class Database; }

namespace logintest {

// Runs one statement with parameters (":P1", ":P2" … in order) and commits.
void proved(db::Database& d, const QString& sql, const QVariantList& hodnoty = {});
// The first column of the first row as text (empty when no row).
QString hodnota(db::Database& d, const QString& sql, const QVariantList& hodnoty = {});
int pocet(db::Database& d, const QString& sql, const QVariantList& hodnoty = {});

// Takes back a pending end of the application left by an earlier test.
void obnovSmycku();

// An installation with the system database and the firm databases 0 and 1
// attached: firm 0 is open; `prepniFirmu(1)` attaches the other.
class Prostredi {
public:
    Prostredi();
    ~Prostredi();
    testsupport::TempInstallation inst;
    testsupport::TempDatabase sys{QStringLiteral("SYST.FDB")};
    testsupport::TempDatabase firma0{QStringLiteral("DATA.FDB")};
    testsupport::TempDatabase firma1{QStringLiteral("DATA.FDB")};
    db::Database& sysDb();
    db::Database& datDb();
    void prepniFirmu(int cislo);
    // A user of the system database with a stored password value (digest or plain).
    void pridejUzivatele(int cu, const QString& jmeno, const QString& heslo, int kod = 1, int logout = 0);
};

// Answers modal windows in their order: each step gets the next modal window
// that shows. A window with no step left, or one left open for long after its
// step, is closed and reported as a test failure.
class ModalniSkript {
public:
    ModalniSkript();
    ~ModalniSkript();
    void pak(std::function<void(QWidget*)> krok);
    int zbyva() const { return int(kroky_.size()); }
    int videno() const { return videno_; }

private:
    void tik();
    QTimer timer_;
    std::deque<std::function<void(QWidget*)>> kroky_;
    QPointer<QWidget> posledni_;
    int tikuOtevreno_ = 0;
    int videno_ = 0;
};

// Types into a widget as a user does (Czech letters included).
void pis(QWidget* pole, const QString& text);
// The same, then Enter.
void napisAOdesli(QWidget* pole, const QString& text);

} // namespace logintest
