/*
 * Serves the transfer window with plain values read from the firm database. The database reads go
 * through cteniS11, which gives each call its own short read-only transaction, so no cursor or
 * transaction stays open between calls. The selection, folder clean-up and comparison are passed
 * on to TVystupDat and TPorovnaniUzlu within such a transaction. PripojUzel makes the attachment
 * that Porovnej can take as its other side.
 */
#include "admin/prenos/sluzbah11.h"
#include <QFileInfo>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/services.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/skripty.h"
#include "shared/text/tajemstvi.h"

namespace {

QString txtS11(const char* t) { return QString::fromUtf8(t); }

// The transaction ends when this returns, so `cti` must return finished values and nothing that
// still refers to a query or to `tr`.
template <typename F> auto cteniS11(F&& cti)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    return cti(tr);
}

} // namespace

std::vector<TPolozkaH11> TSluzbaH11::Druhy()
{
    return cteniS11([](db::Transaction& tr) {
        std::vector<TPolozkaH11> r;
        db::Query q(tr, QStringLiteral("SELECT DRUH, TEXT FROM HP03 WHERE VYSTUP = 'A' ORDER BY PORADI"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) r.push_back({q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed()});
        return r;
    });
}

std::vector<TPolozkaH11> TSluzbaH11::Uzly(int mistniUzel)
{
    // The local node is left out because TVystupDat::Vyber refuses it as a target. Node 3 is
    // offered with code "3" and a text starting "3 - ".
    return cteniS11([mistniUzel](db::Transaction& tr) {
        std::vector<TPolozkaH11> r;
        db::Query q(tr, QStringLiteral("SELECT UZEL, NAZEV FROM H014 WHERE UZEL <> :UZEL ORDER BY UZEL"));
        q.ParamByName(QStringLiteral("UZEL")).setInteger(mistniUzel);
        for (q.ExecQuery(); !q.Eof(); q.Next())
            r.push_back({q.field(0).AsString(), q.field(0).AsString() + QStringLiteral(" - ") + q.field(1).AsString().trimmed()});
        return r;
    });
}

// Empty stands both for no rule and for a blank one; the value "3" makes TVystupDat::Zapis write
// files instead of queue rows.
QString TSluzbaH11::Zpusob(const QString& tabulka, int uzel)
{
    return cteniS11([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select ZPUSOB from HP02 where (TABULKA = :TABULKA) and (PROUZEL = :PROUZEL)"));
        q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka);
        q.ParamByName(QStringLiteral("PROUZEL")).setInteger(uzel);
        q.ExecQuery();
        return q.Eof() ? QString() : q.field(0).AsString().trimmed();
    });
}

QString TSluzbaH11::AdresOut(int uzel)
{
    return cteniS11([uzel](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select ADRES_OUT from H014 where UZEL = :UZEL"));
        q.ParamByName(QStringLiteral("UZEL")).setInteger(uzel);
        q.ExecQuery();
        return q.Eof() ? QString() : q.field(0).AsString().trimmed();
    });
}

TVyberDavky TSluzbaH11::Vyber(const QString& druh, int proUzel, int mistniUzel, const QStringList& oznacene)
{
    // A read-only transaction is enough, as the selection just previews the batch number and
    // reserves nothing.
    return cteniS11([&](db::Transaction& tr) { return TVystupDat::Vyber(tr, druh, proUzel, mistniUzel, oznacene); });
}

void TSluzbaH11::UklidSlozky(const QString& slozka, const TKontextPrenosu& k)
{
    // The database is only read, to learn which batches were recorded; the changes are made to
    // files. The count of finished files is dropped.
    cteniS11([&](db::Transaction& tr) { return TVystupDat::UklidSlozky(tr, slozka, k); });
}

int TSluzbaH11::UzelSkladu(int sklad, QString* nazev)
{
    return cteniS11([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select UZEL, NAZEV from SC04 where SKLAD = :SKLAD"));
        q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
        q.ExecQuery();
        // The name is cleared for an unknown warehouse, so the caller does not keep an earlier
        // one; the node is then 0.
        if (nazev) *nazev = q.Eof() ? QString() : q.field(1).AsString().trimmed();
        return q.Eof() ? 0 : q.field(0).AsInteger();
    });
}

TVysledekPorovnani TSluzbaH11::Porovnej(TDruhPorovnani druh, db::Database* jinde, int sklad, const QDate& od, const QDate& doDne)
{
    return cteniS11([&](db::Transaction& tr) {
        if (!jinde) return TPorovnaniUzlu::Porovnej(druh, tr, nullptr, sklad, od, doDne);
        // Declared inside the lambda, so the second transaction ends before the local one. `jinde`
        // must stay connected during the call.
        db::Transaction t2(*jinde, db::Transaction::ReadOnly);
        t2.start();
        return TPorovnaniUzlu::Porovnej(druh, tr, &t2, sklad, od, doDne);
    });
}

// The caller owns the attachment. If connect throws, the unfinished object is released with the
// pointer.
std::unique_ptr<db::Database> TSluzbaH11::PripojUzel(const QString& server, const QString& databaze)
{
    auto d = std::make_unique<db::Database>();
    d->connect(server.trimmed(), databaze.trimmed(), UcetProgramu(), HesloUctuProgramu());
    return d;
}

QStringList TSluzbaH11::PridejUcetPrenosu(const db::ServiceLogin& login, bool spravce, const QString& skript)
{
    if (!spravce) return {txtS11("Uživatele PRENOS může přidat jen správce !")};
    QStringList r;
    const QString ucet = UcetPrenosu();
    // An account already present counts as success. A failure becomes a message instead of leaving
    // the method, so the rights are still attempted.
    try {
        if (db::countUsers(login, ucet) == 0)
            db::addUser(login, ucet, HesloUctuPrenosu(), QStringLiteral("pro"), QStringLiteral("prenos"), QStringLiteral("dat"));
        r << txtS11("Byl přidán uživatel PRENOS !");
    } catch (const std::exception&) {
        r << txtS11("Během přidání uživatele PRENOS došlo k chybě !");
    }
    // A script file that does not exist is not run and is reported like a failed one.
    const bool prava = QFileInfo::exists(skript) && ProvedSkriptIsql(skript, true);
    r << (prava ? txtS11("Byla nastavena práva uživatele PRENOS !") : txtS11("Během nastavení práv uživatele PRENOS došlo k chybě !"));
    return r;
}
