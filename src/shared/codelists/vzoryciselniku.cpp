// Code lists filled from the template files of the program folder.
#include "shared/codelists/vzoryciselniku.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/startup/skripty.h"
#include "shared/context/th002.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>
#include "platform/programtime.h"

// Fills code lists from SQL template files in the updatedb/ folder. An import works out the file
// name from the list, the year and the organisation type; NactiVzorCiselniku then parses and
// checks the file, and zapisVzor replaces the table's rows in one transaction. HC01 and HC06 are
// known here, while other lists must first be registered in the map behind vzory(), which also
// holds their file-name and import callbacks. The hook declared here may stay empty; ImportMCXX
// then uses the firm's year.
std::function<int()> RokMzdovehoObdobi;

QString RokVzorHC01(int rok1, const QString& typOrg)
{
    // Types 1 and 2 give "2015" for 2014 and "2016" for 2020; type 3 gives "2016" for any year.
    // Another type gives an empty year, which leaves the file name without one.
    const QString t = typOrg.trimmed();
    if (t == QLatin1String("1") || t == QLatin1String("2"))
        return rok1 < 2016 ? QStringLiteral("2015") : QStringLiteral("2016");
    if (t == QLatin1String("3")) return QStringLiteral("2016");
    return {};
}

QString RokVzorHC01(int rok1) { return RokVzorHC01(rok1, TH002.TypOrg.str()); }

QString RokVzorHC06(int rok)
{
    // The tests run from the newest year down, so a year takes the latest template not newer than
    // itself: 2014 gives "2013", 2011 gives "2010". Years before 2009 still get "2009".
    if (rok >= 2015) return QStringLiteral("2015");
    if (rok >= 2013) return QStringLiteral("2013");
    if (rok == 2012) return QStringLiteral("2012");
    if (rok >= 2010) return QStringLiteral("2010");
    return QStringLiteral("2009");
}

QString RokVzorMCXX(const QString&, int rok)
{
    // No fallback to an earlier year: a year whose file is absent makes the import fail.
    return QString::number(rok);
}

namespace {

std::map<QString, TVzorCiselniku>& vzory()
{
    // Built on first use, so a registration made during static initialisation finds the map ready.
    // Map nodes do not move, so pointers from vzorSeznamu survive later registrations.
    static std::map<QString, TVzorCiselniku> r;
    return r;
}

const TVzorCiselniku* vzorSeznamu(const QString& tabC)
{
    const auto it = vzory().find(tabC);
    return it == vzory().end() ? nullptr : &it->second;
}

// The lists that have templates; only these names ever reach the SQL text.
bool maVzor(const QString& tabC)
{
    return tabC == QLatin1String("HC01") || tabC == QLatin1String("HC06") || vzorSeznamu(tabC);
}

} // namespace

void RegistrujVzorCiselniku(const QString& tabC, TVzorCiselniku vzor)
{
    // Registering the same list again replaces its earlier entry.
    vzory()[tabC] = std::move(vzor);
}

QString SouborVzoruJakoOsnova(const QString& tabC, int rok, const QString& typOrg)
{
    // HC01 with year 2014 and type "1" gives HC012015_vzor1.sql.
    return tabC + RokVzorHC01(rok, typOrg) + QStringLiteral("_vzor") + typOrg.trimmed() + QStringLiteral(".sql");
}

QString SouborVzoruMezd(const QString& tabC, int rok)
{
    return tabC + RokVzorMCXX(tabC, rok) + QStringLiteral(".sql");
}

QString SouborVzoru(const QString& tabC, int rok, const QString& typOrg)
{
    if (tabC == QLatin1String("HC01")) return SouborVzoruJakoOsnova(tabC, rok, typOrg);
    if (tabC == QLatin1String("HC06")) return tabC + RokVzorHC06(rok) + QStringLiteral(".sql");
    // A registered list without a file-name callback ends with an empty name, as an unknown list
    // does.
    if (const TVzorCiselniku* v = vzorSeznamu(tabC); v && v->soubor) return v->soubor(tabC, rok, typOrg);
    return {};
}

int RokFirmyNebo(int nahradni)
{
    bool ok = false;
    const int rok = TH002.Rok.trimmed().toInt(&ok);
    return ok ? rok : nahradni;
}

QString SlozkaVzoru()
{
    // The folder name is appended directly, so programDir has to end with a separator. Without the
    // form the path is relative to the working directory.
    const QString dir = FormH02 ? FormH02->programDir : QString();
    return dir + QStringLiteral("updatedb/");
}

namespace {

void hlasChybuVzoru(const QString& soubor, int radek, const QString& duvod)
{
    ZapisLog(QStringLiteral("Vzorový soubor ") + soubor + QStringLiteral(", řádek ") + QString::number(radek)
             + QStringLiteral(": ") + duvod);
    ui::ShowMessage(QStringLiteral("Chyba ve vzorovém souboru ") + soubor + QStringLiteral(", řádek ")
                    + QString::number(radek) + QStringLiteral(":\r") + duvod);
}

// The largest text of one block; the engine takes a statement of 64 KB at most.
constexpr qsizetype kNejdelsiBlok = 32 * 1024;

// Replaces the list by the template's rows in one transaction: in blocks
// (`vBlocich`) or a statement each. False when anything failed, which then
// leaves the list as it was; a statement at a time names the failing one.
bool zapisVzor(const QString& tabC, const std::vector<PrikazSkriptu>& prikazy, bool vBlocich,
               const PrikazSkriptu** selhal, QString* chyba = nullptr)
{
    db::Transaction tr(DataModule1->pFIBDBData);
    try {
        db::TransactionGuard g(tr);
        db::Query(tr, QStringLiteral("DELETE FROM ") + tabC).ExecQuery();
        QString blok;
        auto provedBlok = [&] {
            if (blok.isEmpty()) return;
            db::Query q(tr, QStringLiteral("EXECUTE BLOCK AS BEGIN\n") + blok + QStringLiteral("END"));
            q.setKept(false);
            q.ExecQuery();
            blok.clear();
        };
        for (const PrikazSkriptu& p : prikazy) {
            if (p.druh == PrikazSkriptu::Ignorovat) continue;
            // Set before the statement runs, so that after an exception it names the failing one.
            // It stays null when the delete fails, and points into `prikazy`, which must outlive
            // its use.
            if (selhal) *selhal = &p;
            db::Query q(tr);
            // Needed in block mode too, where this query is never run: it only finds parameter
            // names, for which no value would be supplied.
            q.setSql(p.text);
            if (!q.paramNames().isEmpty())
                throw db::DbError(QStringLiteral("Příkaz vzorového souboru nesmí mít parametry"));
            if (!vBlocich) {
                q.setKept(false);
                q.ExecQuery();
                continue;
            }
            // With 32000 characters collected, a statement of 1000 would exceed 32768, so the
            // collected ones run first. A single longer statement goes in a block of its own.
            if (blok.size() + p.text.size() > kNejdelsiBlok) provedBlok();
            // The semicolon stands on its own line so that a line comment ending the statement
            // cannot swallow it.
            blok += p.text + QStringLiteral("\n;\n");
        }
        // Runs the last, partly filled block; without this its rows would be missing from the
        // commit.
        provedBlok();
        g.commit();
    } catch (const db::DbError& e) {
        if (chyba) *chyba = e.text();
        return false;
    }
    return true;
}

} // namespace

bool NactiVzorCiselniku(const QString& tabC, const QString& soubor)
{
    if (!maVzor(tabC)) return false;
    if (!QFileInfo::exists(soubor)) {
        ZapisLog(QStringLiteral("Vzorový soubor ") + soubor + QStringLiteral(" nebyl nalezen"));
        return false;
    }
    std::vector<PrikazSkriptu> prikazy;
    try {
        prikazy = RozdelSkript(NactiSkript(soubor));
    } catch (const std::exception& e) {
        hlasChybuVzoru(soubor, 1, QString::fromUtf8(e.what()));
        return false;
    }
    // Every statement must be a row of this list: the file is checked whole
    // before anything is deleted.
    const QRegularExpression vlozeni(QStringLiteral("^\\s*INSERT\\s+INTO\\s+") + tabC + QStringLiteral("\\b"),
                                     QRegularExpression::CaseInsensitiveOption);
    for (const PrikazSkriptu& p : prikazy) {
        if (p.druh == PrikazSkriptu::Ignorovat) continue;
        // The word boundary in the pattern keeps a longer name out: an insert into HC010 does not
        // pass for HC01.
        if (p.druh != PrikazSkriptu::Sql || !vlozeni.match(p.text).hasMatch()) {
            hlasChybuVzoru(soubor, p.radek, QStringLiteral("Příkaz není vložením řádku do tabulky ") + tabC);
            return false;
        }
    }
    if (!DataModule1 || !DataModule1->pFIBDBData.connected()) {
        ZapisLog(QStringLiteral("Vzorový soubor ") + soubor + QStringLiteral(": databáze firmy není připojena"));
        return false;
    }
    // The rows go in blocks of statements: a statement prepared for each row
    // costs the engine far more than the row itself. A block that fails says
    // not which of its rows did, so the list is then written row by row to
    // name the failing one as the report needs it.
    if (zapisVzor(tabC, prikazy, true, nullptr)) return true;
    const PrikazSkriptu* aktualni = nullptr;
    QString chyba;
    // The failed block run was rolled back, so this one starts from the old rows. If it succeeds,
    // the import counts as successful.
    if (zapisVzor(tabC, prikazy, false, &aktualni, &chyba)) return true;
    if (FormH02 && aktualni) FormH02->Script1ExecuteError(aktualni->cislo, aktualni->radek, aktualni->text, chyba);
    hlasChybuVzoru(soubor, aktualni ? aktualni->radek : 1, chyba);
    return false;
}

bool ImportJakoOsnova(const QString& tabC, const QString& konecZpravy)
{
    const QString typ = TH002.TypOrg.trimmed();
    const QString soubor = SlozkaVzoru() + SouborVzoru(tabC, RokFirmyNebo(2016), typ);
    if (NactiVzorCiselniku(tabC, soubor)) return true;
    ui::ShowMessage(QStringLiteral("Pro nastavený typ organizace \"") + typ + QStringLiteral("\"\r") + konecZpravy);
    return false;
}

bool ImportHC01() { return ImportJakoOsnova(QStringLiteral("HC01"), QStringLiteral("nebyla nalezena vzorová účtová osnova !")); }

bool ImportUC10()
{
    // Takes the first matching list in the order of names, not of registration, and returns that
    // import's result.
    for (const auto& [tab, v] : vzory())
        if (v.radkyVykazu) return ImportVzoru(tab);
    return false;
}

bool MaVzorCiselniku(const QString& tabC) { return vzorSeznamu(tabC) != nullptr; }

void ImportVzoruNoveFirmy()
{
    // Results are ignored, so a list whose import returns false does not stop the following ones.
    for (const auto& [tab, v] : vzory())
        if (v.noveFirme && v.import) v.import(tab);
}

bool ImportVzoru(const QString& tabC)
{
    const TVzorCiselniku* v = vzorSeznamu(tabC);
    return v && v->import && v->import(tabC);
}

bool ImportHC06()
{
    return NactiVzorCiselniku(QStringLiteral("HC06"), SlozkaVzoru() + SouborVzoru(QStringLiteral("HC06"), RokFirmyNebo(2016), {}));
}

bool ImportMCXX(const QString& tabC)
{
    int rok = RokMzdovehoObdobi ? RokMzdovehoObdobi() : 0;
    // The payroll period's year comes first, then the firm's, then today's; a hook returning 0
    // means no period.
    if (rok <= 0) rok = RokFirmyNebo(programtime::today().year());
    const QString nazev = SouborVzoru(tabC, rok, {});
    // An empty name would leave only the folder's path, and an existing folder passes the
    // existence test in NactiVzorCiselniku.
    if (nazev.isEmpty()) return false;
    return NactiVzorCiselniku(tabC, SlozkaVzoru() + nazev);
}
