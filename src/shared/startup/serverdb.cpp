/*
 * Checks and words the server's name, builds the set-up command shown to the user, grants the
 * account its right to create databases, and turns a failed open into a message for the user. The
 * functions keep no state between calls and report by returned text, where an empty string means
 * that nothing is wrong. PricinaNaServeru draws on most of the others: it connects once more,
 * sorts the error it gets, and joins the server's description with the command from
 * PrikazNastaveni. Database errors raised by the calls in the try blocks are caught here and end
 * up in the returned text.
 */
#include "shared/startup/serverdb.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/tajemstvi.h"
#include <QRandomGenerator>
#include <cerrno>

namespace serverdb {

namespace {

constexpr long kNetworkError = 335544721L;   // the server cannot be reached
constexpr long kLogin = 335544472L;          // user name and password are not defined
constexpr int kStandardniPort = 3050;

// A server that never answered and a connection that broke off count as the same cause, as the
// user checks the same things for both.
bool nedostupny(const db::DbError& e)
{
    return e.hasCode(kNetworkError) || e.isConnectionLost();
}

// The folder of a path on the server, in the server's own separators.
QString slozkaCesty(const QString& cesta)
{
    // The server may run on another system than the program, so the last separator of either kind
    // counts: "C:\data\d02\x.fdb" gives "C:\data\d02".
    const int i = std::max(cesta.lastIndexOf(QLatin1Char('/')), cesta.lastIndexOf(QLatin1Char('\\')));
    // With no separator, or only one at the very start, the path comes back whole.
    return i > 0 ? cesta.left(i) : cesta;
}

QString odrazky(const QString& prikaz) { return QStringLiteral("\r  ") + prikaz; }

} // namespace

QString ChybaNazvu(const QString& server)
{
    const QString s = server.trimmed();
    // No name at all is accepted; it means no server is used.
    if (s.isEmpty()) return {};
    const int lomitko = s.indexOf(QLatin1Char('/'));
    const QString hostitel = lomitko < 0 ? s : s.left(lomitko);
    // A colon is refused, so "host:3050" gets the message about the form and is not taken for a
    // host name.
    if (hostitel.isEmpty() || hostitel.contains(QLatin1Char(' ')) || hostitel.contains(QLatin1Char(':')))
        return QStringLiteral("Klíč ServerName v souboru korvan.ini (\"") + s
               + QStringLiteral("\") nemá tvar \"server\" ani \"server/port\".");
    if (lomitko < 0) return {};
    bool ok = false;
    const int port = s.mid(lomitko + 1).toInt(&ok);
    // Turning the number back into text refuses spellings that toInt accepts: "srv/03050" parses
    // as 3050, but "03050" differs from "3050".
    if (!ok || port < 1 || port > 65535 || s.mid(lomitko + 1) != QString::number(port))
        return QStringLiteral("Klíč ServerName v souboru korvan.ini (\"") + s
               + QStringLiteral("\") má chybný port: za lomítkem patří číslo portu serveru Firebird od 1 do 65535 "
                                "(bez portu se použije ")
               + QString::number(kStandardniPort) + QStringLiteral(").");
    return {};
}

QString PopisServeru(const QString& server)
{
    const QString s = server.trimmed();
    return s.contains(QLatin1Char('/')) ? s : s + QLatin1Char('/') + QString::number(kStandardniPort);
}

QString PrikazNastaveni(const QString& slozkaDat, int firma)
{
    // Trailing separators go, but a lone "/" stays, so the root folder does not become an empty
    // argument.
    QString slozka = slozkaDat.trimmed();
    while (slozka.size() > 1 && (slozka.endsWith(QLatin1Char('/')) || slozka.endsWith(QLatin1Char('\\')))) slozka.chop(1);
    if (slozka.contains(QLatin1Char(' '))) slozka = QLatin1Char('"') + slozka + QLatin1Char('"');
    // The firm is written with at least two digits: 3 adds " 03", while 0 and 1 add nothing.
    return QStringLiteral("sudo scripts/server-setup ") + slozka
           + (firma > 1 ? QLatin1Char(' ') + QString::number(firma).rightJustified(2, QLatin1Char('0')) : QString());
}

QString PovolZakladani(const QString& server, const QString& hesloSpravce, const QString& slozkaDat,
                       const QString& ucet)
{
    // The right belongs to the server's security database; any database of
    // the server takes the statement, so one is made for the moment.
    const QString cesta = slozkaDat + QStringLiteral("korvan-prava-")
                          + QString::number(QRandomGenerator::global()->generate(), 16) + QStringLiteral(".fdb");
    // Declared outside the try blocks, because the same connection makes the database, carries the
    // grant and drops the database.
    db::Database d;
    try {
        d.create(server, cesta, QStringLiteral("SYSDBA"), hesloSpravce, 4096);
    } catch (const db::DbError& e) {
        // Nothing was created, so there is nothing to drop.
        return e.text();
    }
    QString chyba;
    try {
        // The query and the transaction end with this block, before the database is dropped.
        db::Transaction t(d);
        db::Query q(t, QStringLiteral("grant create database to user ") + ucet.trimmed().toUpper());
        q.ExecQuery();
        t.commit();
    } catch (const db::DbError& e) {
        chyba = e.text();
    }
    try {
        // Runs also after a failed grant, so that the temporary database does not stay on the
        // server.
        d.dropDatabase();
    } catch (const db::DbError& e) {
        // The grant's error comes first; a failed drop is told only when the grant succeeded.
        if (chyba.isEmpty()) chyba = e.text();
    }
    return chyba;
}

QString PricinaNaServeru(const QString& server, const QString& cesta, const QString& slozkaDat,
                         const QString& chybaObnovy)
{
    const QString kde = PopisServeru(server);
    // A firm's database lies in the folder "d" + the firm's number.
    int firma = 0;
    // With "/data/" and "/data/d02/x.fdb" this leaves "d02", hence firm 2; a file directly in the
    // data folder leaves nothing and firm 0. The data folder must end with its separator for the
    // cut to fit.
    const QString podslozka = slozkaCesty(cesta).mid(slozkaDat.size());
    if (cesta.startsWith(slozkaDat) && podslozka.size() > 1 && podslozka.startsWith(QLatin1Char('d'))) {
        bool ok = false;
        const int cislo = podslozka.mid(1).toInt(&ok);
        if (ok) firma = cislo;
    }
    const QString prikaz = odrazky(PrikazNastaveni(slozkaDat, firma));
    const QString ucet = UcetProgramu();
    try {
        db::Database d;
        d.connect(server, cesta, ucet, HesloUctuProgramu());
        d.disconnect();
        return {};   // it opens now: another program has just made it
    } catch (const db::DbError& e) {
        // The order matters: reachability first, then the login, then the file, as each later
        // cause can show only once the earlier ones are passed.
        if (nedostupny(e))
            return QStringLiteral("Server Firebird ") + kde
                   + QStringLiteral(" neodpovídá: není spuštěn, naslouchá na jiném portu, nebo jej zakrývá firewall.\r"
                                    "Zkontrolujte klíč ServerName v souboru korvan.ini a na serveru službu Firebird.")
                   + QStringLiteral("\r\r") + e.text();
        if (e.hasCode(kLogin))
            return QStringLiteral("Server ") + kde + QStringLiteral(" odmítl přihlášení účtu programu \"") + ucet
                   + QStringLiteral("\": účet na serveru chybí nebo má jiné heslo.\r"
                                    "Program jej zakládá sám jako SYSDBA s heslem z klíče SysPasword souboru korvan.ini; "
                                    "bez něj jej na serveru založte příkazem:")
                   + prikaz;
        // A file where the database's folder belongs, or a folder the server may not enter.
        const bool slozkaNepouzitelna = e.osError() == ENOTDIR || e.osError() == EACCES;
        if (e.isMissingFile() || slozkaNepouzitelna) {
            // The earlier failure arrives only as text, so the missing right is recognised by the
            // server's English wording. An unusable folder rules this cause out, since a grant
            // would not mend it.
            if (!slozkaNepouzitelna
                && chybaObnovy.contains(QLatin1String("no permission for CREATE access"), Qt::CaseInsensitive))
                return QStringLiteral("Databáze ") + cesta + QStringLiteral(" na serveru ") + kde
                       + QStringLiteral(" chybí a účet programu \"") + ucet
                       + QStringLiteral("\" nemá na serveru právo zakládat databáze (grant create database).\r"
                                        "Na serveru mu je dejte příkazem:")
                       + prikaz;
            // The earlier error is preferred for the ending, as it tells why the database could
            // not be made; the new one tells only why it did not open.
            return QStringLiteral("Databáze ") + cesta + QStringLiteral(" na serveru ") + kde
                   + QStringLiteral(" chybí a server ji nemůže vytvořit: složka ") + slozkaCesty(cesta)
                   + QStringLiteral(" na serveru chybí nebo do ní server nesmí zapisovat.\r"
                                    "Na serveru ji založte příkazem:")
                   + prikaz + QStringLiteral("\r\r") + (chybaObnovy.isEmpty() ? e.text() : chybaObnovy);
        }
        return QStringLiteral("Databázi ") + cesta + QStringLiteral(" na serveru ") + kde
               + QStringLiteral(" nelze otevřít.\r\r") + e.text();
    }
}

} // namespace serverdb
