#pragma once
// The employee lists of the personnel book ("Tisk seznamu pracovníků"): the
// nine kinds of list, which report each choice prints, the rows of the list
// over the employee records (or their archive of an earlier month) and the
// report's parameters. No widgets here.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class MemTable;
namespace db { class Transaction; }

namespace SeznamPracovniku {

// The kinds of list, in the dialog's order.
enum Druh {
    Seznam = 0, SAdresou, ZkusebniDoba, Narozeniny, Jmenny, OdpracovanaDoba, PlatovyPostup, PlatovaInventura, Dovolene,
};
QStringList NazvyDruhu();
// The groupings a kind offers after "Bez rozlišení" (with "Příspěvkové
// organizace" for the salary inventory of a contributory organisation).
QStringList Rozliseni(int druh, bool prispevkova);
// Which of the kinds' second date range is: its caption and whether its end is shown.
struct DruhyData { QString popisek; bool konec = true; bool rokVeku = false; bool stavKeDni = false; };
DruhyData DatumDruhu(int druh);

// What the user chose, the entry fields as typed.
struct Zadani {
    int druh = Seznam;
    int rozliseni = 0;          // as chosen in the dialog
    bool podleJmena = false;
    QString cPracov1, cPracov2, stred1, stred2, anal1, anal2, druhPP1, druhPP2;
    QDate datum1, datum2, datSplat1, datSplat2;
    QString obdobi1;            // the year of the age in the birthday list
    QString stat, tridaISP;
    int dohody = 1;             // 0 all, 1 without agreements, 2 only agreements
    bool bezVystupu = true, dobaUrcita = false, dobaNeurcita = false, email = false;
    bool jenOznaceni = false;
    std::vector<int> oznaceni;
};

// Where the list stands: the payroll month, the firm's kind and the user.
struct Kontext {
    int rok = 0, mes = 0;
    QDate datumZapis;           // the working date of the login
    bool prispevkova = false;   // the firm is a contributory organisation
    int kodUzivatele = 0;
    int obdobiMzdy() const { return rok * 100 + mes; }
};

// The message refusing the entries (nothing is read then), empty when they do.
QString Kontrola(const Zadani& z, const Kontext& k);
// The grouping the list is sorted and printed by (after the kinds' own rules).
int RozliseniTisku(const Zadani& z, const Kontext& k);
// "TMZSEZ" + kind + grouping + the variant letter.
QString NazevSestavy(const Zadani& z, const Kontext& k);
// The report's parameters, from the report name to the payroll year.
QStringList Parametry(const Zadani& z, const Kontext& k, const QString& firma);
// The year the ages are counted for: the typed one, or the payroll year when
// it is none between 2000 and 2100.
int RokVeku(const Zadani& z, const Kontext& k);
// The month of the reference date as yyyymm, the payroll month without one.
int ObdobiStavu(const Zadani& z, const Kontext& k);

// Years and days of work from the start to the reference date: from the last
// anniversary of the start (29 February on the 28th in a common year), the
// completed years and the days since it counting both ends.
struct Doba { int roky = 0; int dny = 0; };
Doba Odpracovano(const QDate& nastup, const QDate& keDni);

// The list's rows (the columns the templates print); for the worked-time list
// each row gets its years and days (ROKY, DNY). Kontrola must have passed.
void Nacti(db::Transaction& t, const Zadani& z, const Kontext& k, MemTable& radky);

}   // namespace SeznamPracovniku
