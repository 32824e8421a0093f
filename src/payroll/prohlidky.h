#pragma once
// The medical checks and trainings (M131) with their participants (M132): an
// action of the payroll year numbered year * 1000 + 1 …, the participants
// picked from the employees by the action's conditions (birth dates, age on
// the action's date, the last earlier action of the same kind, cost centres,
// classification) or taken as marked in the personnel book, the action
// written with its participants as one piece of work, and its print's rows.
// No widgets here.
#include <QDate>
#include <QList>
#include <memory>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace db { class Database; class Transaction; }
class MemTable;
struct TVysledekUkonu;
struct TUkonKnihy;

namespace Prohlidky {

struct Ucastnik {
    int cPracov = 0, cisOsoby = 0;   // no person number: the employee's number
    QString prijmeni, jmeno, stred, anal, trida, tridaISP, ucast, poznamka2;
    QDate datNar, datNast, datumP;
};

struct Akce {
    int64_t cisloAkce = 0;
    QString druh, nazev, rozsah, misto, provede, poznamka;
    QDate datum;
    // the selection conditions; an age of 0 sets no bound
    QDate datNar1, datNar2, datPosl1, datPosl2;
    int vek1 = 0, vek2 = 0;
    QString stred1, stred2, tridaISP;
    int vyberOzn = 0;
    std::vector<Ucastnik> ucastnici;
};

// The kinds of action (code list MC14) by code and the classifications (MC12)
// by number, each as its code and "CODE - name".
struct Polozka {
    QString kod, text;
};
std::vector<Polozka> DruhyAkci(db::Transaction& t);
std::vector<Polozka> Zarazeni(db::Transaction& t);

// The first free number of payroll year `rok` (`rok` * 1000 + 1 for the
// first action); 0 once the year's 999 numbers are used.
int64_t DalsiCisloAkce(db::Transaction& t, int rok);

// The action with its participants by name; an unknown number gives an
// action with number 0.
Akce NactiAkci(db::Transaction& t, int64_t cisloAkce);

// The age in whole years on day `den` of a person born `narozen`: the years
// are counted by the calendar, a birthday reached on the day counts.
int Vek(const QDate& narozen, const QDate& den);

// What refuses the selection and the write: no date of the action, a birth
// date or last-participation range or an age range turned round, a negative
// or absurd age. Empty when the action may be used.
QString Kontrola(const Akce& a);

// The participants as the conditions pick them: from `oznacene`, the marked
// employees' numbers, when given (whatever their end of employment and birth
// dates and cost centres), otherwise from the employees still employed of
// the birth dates and cost centres asked; of these those of the ages, the
// last participation and the classification `trida` asked (empty: any). Each with the date of the
// person's last earlier action of the action's kind, or the employment start.
std::vector<Ucastnik> VyberOsoby(db::Transaction& t, const Akce& a, const QList<int>& oznacene, const QString& trida);

// The action and its participants written as one piece of work: a new one
// (`nova`) numbered in the write from payroll year `rok`, a corrected one
// replacing its rows. `zapsano` gets the number written.
TUkonKnihy UkonZapisu(std::shared_ptr<const Akce> akce, bool nova, int rok, std::shared_ptr<int64_t> zapsano);
// The same work run by the runner; `cislo` gets the number written.
TVysledekUkonu Zapis(db::Database& data, const Akce& a, bool nova, int rok, int64_t& cislo);

// The rows of the print "TMZPROH1": the action's columns with each participant by name.
void NactiTisk(db::Transaction& t, int64_t cisloAkce, MemTable& radky);

}   // namespace Prohlidky
