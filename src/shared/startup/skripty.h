#pragma once
// SQL script files run on our own connection: no outside command-line tool.
//
// A script is a text file in UTF-8 of statements ended by ";". Comments ("--"
// to the end of the line, "/* ... */") may stand anywhere. "SET TERM x ;"
// changes the terminator, so that procedure and trigger bodies may hold ";".
// "COMMIT" and "ROLLBACK" end the script's transaction; the other client-side
// commands of the Firebird tool ("SET NAMES", "SET SQL DIALECT", "SET ECHO" ...)
// are accepted and ignored; "SET AUTODDL OFF/ON" is honoured where statements
// run one by one. Statements carry no parameters.
#include <QString>
#include <functional>
#include <vector>

namespace db { class Transaction; class DbError; }

struct PrikazSkriptu {
    enum Druh { Sql, Commit, Rollback, AutoDdlZap, AutoDdlVyp, Ignorovat, Nepodporovan };
    Druh druh = Sql;
    QString text;    // without its terminator
    int cislo = 0;   // 1-based order in the file, client commands included
    int radek = 0;   // line of its first character
};

// Splits a script into its statements.
std::vector<PrikazSkriptu> RozdelSkript(const QString& skript);

// How a failing statement is treated:
//  - Pokracovat: it is reported and skipped (a failed statement leaves nothing
//    behind), the rest runs; DDL is committed right after it (as the command-line
//    tool does); the work is committed at the end.
//  - Cely: the script is one transaction; the first failure is reported, the
//    transaction rolled back and nothing further runs. On success the
//    transaction is left open for the caller, who records the result in it and
//    commits. Only an explicit COMMIT in the script commits earlier.
enum class RezimSkriptu { Pokracovat, Cely };

using HlaseniChybySkriptu = std::function<void(const PrikazSkriptu&, const QString& zprava)>;

// Runs the statements; gives the number of failed statements (0 = all ran).
int ProvedPrikazy(db::Transaction& tr, const std::vector<PrikazSkriptu>& prikazy, RezimSkriptu rezim,
                  const HlaseniChybySkriptu& chyba);

// Reads a script file as UTF-8; throws std::runtime_error when it cannot be read.
QString NactiSkript(const QString& fname);

// Runs a script file on the firm database (firemniDB) or the system database
// through a connection of its own, in the manner of the command-line tool:
// failing statements go to the application log, the rest runs, nothing is shown.
// Nothing happens when the file does not exist. True when every statement ran.
bool ProvedSkriptIsql(const QString& fname, bool firemniDB);

// The program-wide handler of database errors: every error it is given leaves
// four lines in the application log ("SQL:", "IB :", "RN :", "CUS:") and its
// codes in the shared-routine form. `kdo` names what raised it.
void ZapisChybuDB(const db::DbError& e, const QString& kdo, const QString& vlastniZprava = {});
