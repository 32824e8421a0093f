#pragma once
// The operative payroll overviews ("Operativní přehledy") of a month range of
// one year: incomes, supplements, overtime, agreements, holiday, the basis of
// the average wage, gross and net incomes, social insurance by month,
// compensations with their insurance and the basis of the P1-04 statistics.
// No widgets.
#include <QString>
#include <QStringList>
#include "payroll/tiskmezd.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace OperPrehledy {

enum Varianta { Prijmy, Priplatky, Prescasy, Dohody, Dovolena, Prumery, HrubeCiste, Socialni, Nahrady, P104 };

// The variants the dialog offers: P1-04 only to an organisation of type 2 and up.
QStringList Volby(const QString& typOrg);

struct Zadani {
    int varianta = Prijmy;
    bool podleJmena = false;
    int mes1 = 0, mes2 = 0, rok = 0;
    QString stred1, stred2, anal1, anal2;
    bool tiskStrediska = false;      // "Tisk střediska"
    bool bezPracovniku = false;      // "Přehled sociální bez pracovníků" (social insurance only)
    bool veDnech = false;            // "Tisk přehled dovolené i ve dnech" (holiday only)
    TiskMezd::VyberPracovniku vyber; // all, the marked ones or a range
};

// The payroll rates the statements carry as values.
struct Sazby {
    Currency zp2, szd2, socZam;
    int typ = 0;
};

QString ProcNeniObdobi(const QString& mes1, const QString& mes2, const QString& rok);
// "TMZOPP", the variant's number and its suffix: the holiday of a year after
// 2020 in hours ("2", with the days "3"), the gross and net incomes by
// centre, the social insurance without the employees.
QString NazevSestavy(const Zadani& z);
// The further reports of P1-04 printed on the same rows.
QStringList DalsiSestavy(const Zadani& z);
// The employer's social rate of the compensations (25 % until June 2019).
Currency SazbaSocFirmy(int obdobi1);
QString Dotaz(const Zadani& z, const Sazby& s);
// The rows of the variant; the basis of the averages has the non-working days
// of the absences within the range taken off their days.
void Nacti(db::Transaction& t, const Zadani& z, const Sazby& s, MemTable& radky);
// The recalculated headcount of the basis of the averages: per row the days
// worked and paid off work over the fund's working days, summed ("%15.2n"
// as the report prints it); empty for the other overviews' rows.
QString PrepocetStavu(MemTable& radky);

}   // namespace OperPrehledy
