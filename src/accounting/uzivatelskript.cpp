/*
 * Runs SQL typed by the user, either as a query whose rows come back as text or as a script
 * wrapped in a unit of work; JeDotaz tells the two apart. Dotaz executes at once in the
 * transaction it is given. Ukon executes nothing itself: it returns a TUkonKnihy whose prace holds
 * the splitting, the checks and the run.
 */
#include "accounting/uzivatelskript.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/startup/skripty.h"

namespace uzivatelskript {

namespace {

QString txtUs(const char* s) { return QString::fromUtf8(s); }

} // namespace

// Leading blanks are not skipped, so a text starting with a space or a comment counts as a script.
bool JeDotaz(const QString& text) { return text.left(6).toUpper() == QLatin1String("SELECT"); }

Vysledek Dotaz(db::Transaction& t, const QString& text, int nejvic)
{
    Vysledek v;
    db::Query q(t, text);
    q.setKept(false);
    if (!q.paramNames().isEmpty())
        throw db::DbError(txtUs("Dotaz nesmí mít parametry (") + q.paramNames().join(QLatin1Char(',')) + QLatin1Char(')'));
    q.ExecQuery();
    for (int i = 0; i < q.fieldCount(); ++i) v.sloupce << q.field(i).name();
    for (; !q.Eof(); q.Next()) {
        // Tested before the row is stored: with exactly nejvic rows the flag stays false, and one
        // row more sets it.
        if (int(v.radky.size()) >= nejvic) {
            v.oriznuto = true;
            break;
        }
        QStringList r;
        for (int i = 0; i < q.fieldCount(); ++i) r << (q.field(i).isNull() ? QString() : q.field(i).AsString());
        v.radky.push_back(r);
    }
    return v;
}

TUkonKnihy Ukon(const QString& text)
{
    TUkonKnihy u;
    u.zmena = txtUs("Uživatelský skript");
    u.popis = text.simplified().left(200);
    u.seznam = text;
    u.klice = QStringLiteral("SKRIPT");
    u.rutina = QStringLiteral("TFormUDN.btnProvedClick");
    u.tabulkaChyby = QStringLiteral("SKRIPT");
    u.kliceChyby = [] { return QStringLiteral("SKRIPT"); };
    u.zprava = TextChyby();
    // The text is captured by value because the work can run after this function has returned.
    u.prace = [text](TTransakceKnihy& t) {
        const std::vector<PrikazSkriptu> prikazy = RozdelSkript(text);
        bool neco = false;
        for (const PrikazSkriptu& p : prikazy) {
            if (p.druh == PrikazSkriptu::Commit || p.druh == PrikazSkriptu::Rollback || p.druh == PrikazSkriptu::Nepodporovan)
                throw TOdmitnutiUkonu(txtUs("Příkaz ") + QString::number(p.cislo) + txtUs(" (řádek ") + QString::number(p.radek)
                                      + txtUs(") nelze v uživatelském skriptu použít: ") + p.text.section(QLatin1Char('\n'), 0, 0)
                                      + txtUs("\rSkript se provádí celý najednou nebo vůbec."));
            neco = neco || p.druh == PrikazSkriptu::Sql;
        }
        if (!neco) throw TOdmitnutiUkonu(txtUs("Skript neobsahuje žádný příkaz !"), false);
        QString chyba;
        const int chyb = ProvedPrikazy(t.rok, prikazy, RezimSkriptu::Cely, [&chyba](const PrikazSkriptu& p, const QString& z) {
            chyba = txtUs("Příkaz ") + QString::number(p.cislo) + txtUs(" (řádek ") + QString::number(p.radek) + QStringLiteral("): ") + z;
        });
        // ProvedPrikazy reports failures as a count, so it has to be turned into an exception
        // here; chyba then names the statement and its line.
        if (chyb > 0) throw TChybaKnihy(TextChyby() + QStringLiteral("\r") + chyba, chyba);
    };
    return u;
}

QString TextHotovo() { return txtUs("Uživatelský skript byl proveden - OK !"); }
QString TextChyby() { return txtUs("Při provádění skriptu došlo k chybě !"); }

} // namespace uzivatelskript
