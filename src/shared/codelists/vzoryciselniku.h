#pragma once
// Code lists filled from template SQL files of the program folder's "updatedb"
// folder: the chart of accounts (HC01), the VAT types (HC06) and the lists the
// modules register (the statement rows, the payroll lists ...). Which file a
// list takes depends on the firm's year and, for the chart of accounts and
// lists like it, on the firm's organisation type.
//
// A template file holds only "INSERT INTO <list> ..." statements (comments
// allowed). An import replaces every row of the list with the file's rows in
// one transaction: a missing file, a statement that is no insert into that list
// or a row the database refuses leaves the list exactly as it was.
#include "shared/context/globaly.h"   // RokMzdovehoObdobi (the payroll period's year for the payroll lists)
#include <QString>
#include <functional>

// Template year of HC01 and the lists like it: types "1" and "2" "2015" before 2016, else
// "2016"; type "3" "2016"; any other type an empty text.
QString RokVzorHC01(int rok1, const QString& typOrg);
// The same for the organisation type of the open firm (TH002.TypOrg).
QString RokVzorHC01(int rok1);
// Template year of HC06: "2015" from 2015 on, "2013" for 2013-2014, "2012",
// "2010" for 2010-2011, "2009" before.
QString RokVzorHC06(int rok);
// Template year of a module's list by the year rule of most of them: the year
// itself (a module whose list keeps its templates otherwise names its files
// in its registration).
QString RokVzorMCXX(const QString& tabC, int rok);

// File name (without folder) of a list's template for a year and organisation
// type: "HC012016_vzor1.sql", "HC062015.sql", or the registered list's name
// ("MC132023.sql", "MC03.sql" ...). Empty for a list without templates.
QString SouborVzoru(const QString& tabC, int rok, const QString& typOrg);
// The name of a template by the chart of accounts' rule: list, year by
// RokVzorHC01, "_vzor", type, ".sql".
QString SouborVzoruJakoOsnova(const QString& tabC, int rok, const QString& typOrg);
// The name of a template by the payroll lists' rule: list, RokVzorMCXX, ".sql".
QString SouborVzoruMezd(const QString& tabC, int rok);

// A module's list filled from templates: the name of its template file and
// the import the code-list window's button (and the new firm) runs.
struct TVzorCiselniku {
    std::function<QString(const QString& tabC, int rok, const QString& typOrg)> soubor = {};
    std::function<bool(const QString& tabC)> import = {};
    bool radkyVykazu = false;   // the statement rows that ImportUC10 fills
    bool noveFirme = false;     // imported into the database of a new firm
};
void RegistrujVzorCiselniku(const QString& tabC, TVzorCiselniku vzor);
// The registered lists a new firm's database takes, each by its import, in
// the order of their names.
void ImportVzoruNoveFirmy();
// Whether a module registered templates for the list.
bool MaVzorCiselniku(const QString& tabC);
// The registered import of the list; false when the list has none.
bool ImportVzoru(const QString& tabC);
// A list of the chart of accounts' kind for the firm's organisation type; when
// it could not be loaded the user is told that the type has no template,
// ending with `konecZpravy`.
bool ImportJakoOsnova(const QString& tabC, const QString& konecZpravy);

// The year the imports use: TH002.Rok, or `nahradni` when it is not a number.
int RokFirmyNebo(int nahradni);


// Replaces the rows of table `tabC` of the open firm database with the rows of
// the template file `soubor` (full path). False when the file is missing or any
// statement failed; then nothing changed, the statement's file and line went
// to the log and, for a faulty file, to a message. A missing file only goes to
// the log; the callers say what it means.
bool NactiVzorCiselniku(const QString& tabC, const QString& soubor);

// Folder of the templates: the program folder's "updatedb".
QString SlozkaVzoru();

// The chart of accounts for the firm's year and organisation type; when it
// could not be loaded the user is told that the type has no template.
bool ImportHC01();
// The statement rows, in the same way.
bool ImportUC10();
// The VAT types of the firm's year.
bool ImportHC06();
// A list a module registered, from the template of the payroll period's year
// (RokMzdovehoObdobi), or of the firm's year while that is not set.
bool ImportMCXX(const QString& tabC);
