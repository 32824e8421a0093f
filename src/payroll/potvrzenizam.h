#pragma once
// "Potvrzení o zaměstnání": the confirmation of employment an employee takes
// to the next employer (the "Zápočtový list"), its attachment of the course
// of sickness and that of other data on the employee's request. The length
// of the employment counts whole years from the start's anniversaries and the
// days after the last one; the course of sickness joins absences following
// day after day into one period. No widgets.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class MemTable;
namespace db { class Transaction; }

namespace PotvrzeniZam {

// The print's variants, in the order of their report names TMZPZAM1 … TMZPZAM4.
enum Volba { ZapoctovyList = 0, PrumernyVydelek = 1, PrubehNemoci = 2, OstatniUdaje = 3 };
QStringList Volby();
QString Sestava(int volba);

// The quarter proposed for the average by the payroll month: the last one
// ended (months 12, 1 and 2 give October to December of the year before).
struct Ctvrtleti {
    int mes1 = 1, mes2 = 12, rok = 0;
};
Ctvrtleti NavrhCtvrtleti(int rok, int mes);

// The whole years from the start's anniversaries and the days after the last
// one, both ends counted; an open employment counts to `dnes`.
struct Delka {
    int roky = 0, dny = 0;
};
Delka DelkaZamestnani(const QDate& nastup, const QDate& konec);

// The sentence of the pension insurance the employment was (only in the
// insured months for an agreement to perform work, kind "708").
QString VetaDuchodovehoPojisteni(const QString& drPracPom);
// The education of the employee's code ("Neuvedeno" for an unknown one).
QString TextVzdelani(const QString& kod);

struct ObdobiNemoci {
    QDate od, doDne;
    int dny = 0;
};
// The employee's absences of every kind joined into periods where one starts
// the day after the other ended; the periods that ended more than 380 days
// before `konec` left out.
std::vector<ObdobiNemoci> Nemoci(db::Transaction& tr, int cpracov, const QDate& konec);

// What the confirmation prints of the employee: his one row in `radky`
// (ADRESAP, the address of one line; PPVDRT, the employment's kind; NAZEVPOJ,
// the insurer; TEXTDV, the reason of leaving); false when there is no such
// employee. `srazky` gets his standing deductions (with NAZEV of the kind).
bool NactiPracovnika(db::Transaction& tr, int cpracov, MemTable& radky, MemTable* srazky);
// The periods of sickness as rows CPRACOV, NEMOCOD, NEMOCDO, DNY.
void NaplnNemoci(const std::vector<ObdobiNemoci>& nemoci, int cpracov, MemTable& radky);
// The month of the employee's last wage record as "yyyy/mm" (empty without
// any) and the number of his standing deductions.
QString PosledniSrazky(db::Transaction& tr, int cpracov);
int PocetSrazek(db::Transaction& tr, int cpracov);

// The report's parameter lines: the report's name, the firm, the period, and
// for the confirmation and the other data the length, the sentence, the month
// of the last deductions, the education and the number of deductions.
struct Parametry {
    QString nazev, ulice, misto, psc, ico;
    Ctvrtleti obdobi;
    Delka delka;
    QString veta, srazkyNaposledy, vzdelani;
    int pocetSrazek = 0;
};
QStringList ParametrySestavy(int volba, const Parametry& p);

}   // namespace PotvrzeniZam
