// SQL scripts on our own connection, and the log of database errors.
#include "shared/startup/skripty.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/text/tajemstvi.h"
#include "shared/context/th002.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <ibase.h>
#include <stdexcept>

// ---------------------------------------------------------------- splitting

namespace {

// The kind of a complete statement; client-side commands are recognised by
// their leading words, everything else goes to the server.
PrikazSkriptu::Druh druhPrikazu(const QString& text)
{
    const QStringList w = text.simplified().toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (w.isEmpty()) return PrikazSkriptu::Ignorovat;
    const QString& a = w[0];
    const QString b = w.size() > 1 ? w[1] : QString();
    if (a == QLatin1String("COMMIT")) return PrikazSkriptu::Commit;
    // ROLLBACK TO SAVEPOINT is the server's own statement.
    if (a == QLatin1String("ROLLBACK") && (w.size() == 1 || (w.size() == 2 && b == QLatin1String("WORK"))))
        return PrikazSkriptu::Rollback;
    if (a == QLatin1String("SET")) {
        if (b == QLatin1String("AUTODDL"))
            return w.size() > 2 && w[2] == QLatin1String("OFF") ? PrikazSkriptu::AutoDdlVyp : PrikazSkriptu::AutoDdlZap;
        static const QStringList klient = {
            QStringLiteral("TERM"), QStringLiteral("NAMES"), QStringLiteral("SQL"), QStringLiteral("ECHO"),
            QStringLiteral("BAIL"), QStringLiteral("LIST"), QStringLiteral("COUNT"), QStringLiteral("HEADING"),
            QStringLiteral("WARNINGS"), QStringLiteral("WNG"), QStringLiteral("PLAN"), QStringLiteral("PLANONLY"),
            QStringLiteral("STATS"), QStringLiteral("TIME"), QStringLiteral("BLOBDISPLAY"), QStringLiteral("BLOB"),
            QStringLiteral("WIDTH"), QStringLiteral("ROWCOUNT"), QStringLiteral("SQLDA_DISPLAY")};
        if (klient.contains(b)) return PrikazSkriptu::Ignorovat;
        // The script's transaction is ours to start.
        if (b == QLatin1String("TRANSACTION")) return PrikazSkriptu::Nepodporovan;
        return PrikazSkriptu::Sql;
    }
    if (a == QLatin1String("CONNECT") || a == QLatin1String("INPUT") || a == QLatin1String("EXIT")
        || a == QLatin1String("QUIT") || a == QLatin1String("SHOW")
        || (a == QLatin1String("CREATE") && (b == QLatin1String("DATABASE") || b == QLatin1String("SCHEMA")))
        || (a == QLatin1String("DROP") && b == QLatin1String("DATABASE")))
        return PrikazSkriptu::Nepodporovan;
    return PrikazSkriptu::Sql;
}

bool jeDdl(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*(CREATE|ALTER|RECREATE|DROP|DECLARE|COMMENT|GRANT|REVOKE|SET\\s+STATISTICS)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(text).hasMatch();
}

} // namespace

std::vector<PrikazSkriptu> RozdelSkript(const QString& s)
{
    std::vector<PrikazSkriptu> out;
    QString term = QStringLiteral(";");
    const int n = int(s.size());
    int i = 0;
    int radek = 1;
    auto posun = [&](int j) {   // move to j counting line breaks
        for (; i < j && i < n; ++i)
            if (s[i] == QLatin1Char('\n')) ++radek;
    };
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    while (i < n) {
        // Blanks and comments between statements belong to none of them.
        for (;;) {
            while (i < n && s[i].isSpace()) posun(i + 1);
            if (i + 1 < n && s[i] == QLatin1Char('-') && s[i + 1] == QLatin1Char('-')) {
                int j = s.indexOf(QLatin1Char('\n'), i);
                posun(j < 0 ? n : j + 1);
                continue;
            }
            if (i + 1 < n && s[i] == QLatin1Char('/') && s[i + 1] == QLatin1Char('*')) {
                int j = s.indexOf(QLatin1String("*/"), i + 2);
                posun(j < 0 ? n : j + 2);
                continue;
            }
            break;
        }
        if (i >= n) break;
        const int zacatek = i;
        const int radekZacatku = radek;
        int konec = n;       // end of the statement's text
        int dalsi = n;       // where the next statement's search begins
        int j = i;
        while (j < n) {
            const QChar c = s[j];
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                int k = j + 1;
                while (k < n) {
                    if (s[k] == c) {
                        if (k + 1 < n && s[k + 1] == c) { k += 2; continue; }
                        break;
                    }
                    ++k;
                }
                j = k + 1;
                continue;
            }
            if (c == QLatin1Char('-') && j + 1 < n && s[j + 1] == QLatin1Char('-')) {
                int k = s.indexOf(QLatin1Char('\n'), j);
                j = k < 0 ? n : k + 1;
                continue;
            }
            if (c == QLatin1Char('/') && j + 1 < n && s[j + 1] == QLatin1Char('*')) {
                int k = s.indexOf(QLatin1String("*/"), j + 2);
                j = k < 0 ? n : k + 2;
                continue;
            }
            if (QStringView(s).mid(j, term.size()) == term) {
                konec = j;
                dalsi = j + int(term.size());
                break;
            }
            ++j;
        }
        const QString text = s.mid(zacatek, konec - zacatek).trimmed();
        posun(dalsi);
        if (text.isEmpty()) continue;
        PrikazSkriptu p;
        p.text = text;
        p.radek = radekZacatku;
        p.cislo = int(out.size()) + 1;
        p.druh = druhPrikazu(text);
        const auto m = setTerm.match(text);
        if (m.hasMatch()) term = m.captured(1);
        out.push_back(std::move(p));
    }
    return out;
}

// ---------------------------------------------------------------- running

int ProvedPrikazy(db::Transaction& tr, const std::vector<PrikazSkriptu>& prikazy, RezimSkriptu rezim,
                  const HlaseniChybySkriptu& chyba)
{
    const bool cely = rezim == RezimSkriptu::Cely;
    bool autoDdl = !cely;
    int chyb = 0;
    for (const PrikazSkriptu& p : prikazy) {
        bool vCommitu = false;
        try {
            switch (p.druh) {
            case PrikazSkriptu::Ignorovat:
                continue;
            case PrikazSkriptu::AutoDdlZap:
                autoDdl = !cely;
                continue;
            case PrikazSkriptu::AutoDdlVyp:
                autoDdl = false;
                continue;
            case PrikazSkriptu::Commit:
                vCommitu = true;
                tr.commit();
                continue;
            case PrikazSkriptu::Rollback:
                tr.rollback();   // the script's own ROLLBACK, in the caller's transaction that runs on
                continue;
            case PrikazSkriptu::Nepodporovan:
                throw db::DbError(QStringLiteral("Příkaz nelze ve skriptu použít: ") + p.text.section(QLatin1Char('\n'), 0, 0));
            case PrikazSkriptu::Sql:
                break;
            }
            {
                db::Query q(tr);
                q.setSql(p.text);
                q.setKept(false);
                if (!q.paramNames().isEmpty())
                    throw db::DbError(QStringLiteral("Příkaz skriptu nesmí mít parametry (")
                                      + q.paramNames().join(QLatin1Char(',')) + QLatin1Char(')'));
                q.ExecQuery();
                q.Close();
            }
            // A script may change metadata where the statement's type does not
            // tell (EXECUTE BLOCK, EXECUTE STATEMENT): what the attachments
            // keep of the tables (statements, column lists) is forgotten when
            // its work commits.
            tr.noteMetadataChange();
            // A definition takes effect only when committed; the command-line
            // tool commits each one at once, and so do we where we go on anyway.
            if (autoDdl && jeDdl(p.text)) {
                vCommitu = true;
                tr.commit();
            }
        } catch (const db::DbError& e) {
            ++chyb;
            if (chyba) chyba(p, e.text());
            if (cely) {
                tr.rollbackQuietly();   // the caller's transaction outlives the script: its work is undone here
                return chyb;
            }
            // A definition refused at its commit leaves the transaction
            // unusable; a failed statement alone leaves nothing behind.
            if (vCommitu) tr.rollbackQuietly();   // the caller's transaction runs on with the next statement
        }
    }
    if (!cely && tr.active()) {
        try {
            tr.commit();
        } catch (const db::DbError& e) {
            ++chyb;
            tr.rollbackQuietly();   // the caller's transaction: a refused commit must not stay pending in it
            PrikazSkriptu konec;
            konec.druh = PrikazSkriptu::Commit;
            konec.text = QStringLiteral("COMMIT");
            konec.cislo = int(prikazy.size()) + 1;
            konec.radek = prikazy.empty() ? 1 : prikazy.back().radek;
            if (chyba) chyba(konec, e.text());
        }
    }
    return chyb;
}

QString NactiSkript(const QString& fname)
{
    QFile f(fname);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Nelze číst soubor " + fname + ": " + f.errorString()).toStdString());
    const QByteArray data = f.readAll();
    QStringDecoder dec(QStringDecoder::Utf8);
    QString text = dec.decode(data);
    if (dec.hasError())
        throw std::runtime_error(("Soubor " + fname + " není v kódování UTF-8").toStdString());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

namespace {

void hlasChybuPrikazu(const PrikazSkriptu& p, const QString& zprava)
{
    if (FormH02) {
        FormH02->Script1ExecuteError(p.cislo, p.radek, p.text, zprava);
        return;
    }
    ZapisLog(QStringLiteral("Příkaz číslo: ") + QString::number(p.cislo) + QStringLiteral(",  řádek číslo: ")
             + QString::number(p.radek));
    ZapisLog(zprava);
}

// The database a script runs on: server and path of the system or firm database.
void cilSkriptu(bool firemni, QString& server, QString& path)
{
    server = TH002.ServerName.str().trimmed();
    path = firemni ? TH002.DataDBName.trimmed() : TH002.Sys_DBName.trimmed();
}

} // namespace

// Scripts log in as the program's own account, which owns every object of our
// databases: objects that a script created under another account would be out
// of the program's reach.
void TFormH02::ProvedSkript1(const QString& fname, int typDB, bool& chyba)
{
    chyba = true;
    QString server, path;
    cilSkriptu(typDB != 0, server, path);
    const QString jmeno = db::Database::connectString(server, path);
    if (!DBScript1) DBScript1 = std::make_unique<db::Database>();
    if (!TransScript1) TransScript1 = std::make_unique<db::Transaction>(*DBScript1);
    DBScript1->disconnect();
    try {
        DBScript1->connect(server, path, UcetProgramu(), HesloUctuProgramu());
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
        ui::ShowMessage(QStringLiteral("Nelze otevřít databázi ") + jmeno);
    }
    if (QFileInfo::exists(fname)) {
        try {
            const std::vector<PrikazSkriptu> prikazy = RozdelSkript(NactiSkript(fname));
            if (!DBScript1->connected()) throw db::DbError(QStringLiteral("Databáze není připojena"), -902);
            const int chyb = ProvedPrikazy(*TransScript1, prikazy, RezimSkriptu::Pokracovat, hlasChybuPrikazu);
            // Statements that failed were logged one by one; the script as a
            // whole did not do what it says, and the caller must know.
            chyba = chyb > 0;
            if (chyba) ui::ShowMessage(QStringLiteral("Chyba při zpracování skriptu"));
        } catch (const db::DbError& e) {
            ZapisLog(e.text());
            ui::ShowMessage(QStringLiteral("Chyba při zpracování skriptu"));
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
            ui::ShowMessage(QStringLiteral("Chyba při zpracování skriptu"));
        }
    }
    // The form's script transaction outlives this routine; whatever the script left open ends here.
    TransScript1->rollbackQuietly();
    DBScript1->disconnect();
}

void TFormH02::Script1ExecuteError(int prikaz, int radek, const QString& text, const QString& zprava)
{
    ZapisLog(QStringLiteral("Příkaz číslo: ") + QString::number(prikaz) + QStringLiteral(",  řádek číslo: ")
             + QString::number(radek));
    ZapisLog(zprava);
    // The statement itself, so that the log alone tells what to mend.
    ZapisLog(QStringLiteral("Příkaz: ") + (text.size() > 500 ? text.left(500) + QStringLiteral(" ...") : text));
}

bool ProvedSkriptIsql(const QString& fname, bool firemniDB)
{
    if (!QFileInfo::exists(fname)) return true;
    QString server, path;
    cilSkriptu(firemniDB, server, path);
    db::Database d;
    db::Transaction tr(d);
    try {
        const std::vector<PrikazSkriptu> prikazy = RozdelSkript(NactiSkript(fname));
        d.connect(server, path, UcetProgramu(), HesloUctuProgramu());
        return ProvedPrikazy(tr, prikazy, RezimSkriptu::Pokracovat, hlasChybuPrikazu) == 0;
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    return false;
}

// ---------------------------------------------------------------- database errors

namespace {

QString textSqlKodu(int sqlCode)
{
    if (sqlCode == 0) return {};
    char buf[512] = {};
    isc_sql_interprete(short(sqlCode), buf, short(sizeof buf));
    return QString::fromUtf8(buf).trimmed();
}

} // namespace

void TFormH02::pFibErrorHandler1FIBErrorEvent(const db::DbError& e, const QString& raiserName,
                                              const QString& customMessage)
{
    aSQLCode = e.sqlCode();
    aIBErrorCode = e.fbCode();
    aRaiserName = raiserName;
    aSQLMessage = textSqlKodu(e.sqlCode());
    aIBMessage = e.text();
    aCustomMessage = customMessage;
    ZapisLog(QStringLiteral("SQL:") + QString::number(aSQLCode) + QStringLiteral(" - ") + aSQLMessage);
    ZapisLog(QStringLiteral("IB :") + QString::number(aIBErrorCode) + QStringLiteral(" - ") + aIBMessage);
    ZapisLog(QStringLiteral("RN :") + aRaiserName);
    ZapisLog(QStringLiteral("CUS:") + aCustomMessage);
}

void ZapisChybuDB(const db::DbError& e, const QString& kdo, const QString& vlastniZprava)
{
    if (FormH02) {
        FormH02->pFibErrorHandler1FIBErrorEvent(e, kdo, vlastniZprava);
        return;
    }
    ZapisLog(QStringLiteral("SQL:") + QString::number(e.sqlCode()) + QStringLiteral(" - ") + textSqlKodu(e.sqlCode()));
    ZapisLog(QStringLiteral("IB :") + QString::number(e.fbCode()) + QStringLiteral(" - ") + e.text());
    ZapisLog(QStringLiteral("RN :") + kdo);
    ZapisLog(QStringLiteral("CUS:") + vlastniZprava);
}
