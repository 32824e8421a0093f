#pragma once
// "Potvrzení o zdanitelných příjmech": the employer's certificate of an
// employee's taxable income of a tax year from the payroll ledger, for the
// income taxed by advances or the income taxed by withholding. A month
// counts for the withholding certificate when the employee's withholding
// tax of that month is not nothing, for the advance certificate otherwise;
// the taxes withheld are those of the whole year. The form data of the
// ministry's forms. No widgets.
#include <QDate>
#include <QString>
#include <vector>
#include "payroll/mzdovelisty.h"
#include "payroll/predanipodani.h"
#include "platform/currency.h"

namespace db { class Transaction; }

namespace PotvrzeniZP {

enum Varianta { Zalohova = 0, Srazkova = 1 };
QStringList Varianty();
// Withholding for the agreements to perform work (kinds 701 to 798).
int NavrhVarianty(int drPracPom);
// The kind of an employee's employment relationship (M020.DRPRACPOM), 0 when unknown.
int DruhPomeru(db::Transaction& tr, int cPracov);

// The months proposed by the payroll month: January to it, in its first
// quarter the whole year before.
struct Obdobi {
    int mes1 = 1, mes2 = 12, rok = 0;
};
Obdobi NavrhObdobi(int rok, int mes);
// Empty when the months and year make a range of one year, else the message.
QString KontrolaObdobi(const Obdobi& o);

// A child claimed in the year, its claimed periods as the first, second and
// third or later child and as the holder of a ZTP/P card (empty dates: not).
struct Dite {
    QString jmeno, rc;
    QDate od[3], doDne[3];
    QDate ztpOd, ztpDo;
};

struct Potvrzeni {
    int cPracov = 0;
    QString jmenPrac;
    int rok = 0;
    int varianta = Zalohova;
    QDate datum1, datum2;
    Currency r1, r1a, r2, r3, r4, r5, r6, r6a, r7, r8, r9, r10, r11, r12, r13, r53;
    QString prubeh1, prubeh2, prubeh4;
    bool zalohy = false;    // the ledger holds advances (line 27)
    bool srazkova = false;  // the ledger holds withholding tax (line 51)
    std::vector<Dite> deti;
};

// The employee's certificate from this workstation's ledger (`cu`, built for
// the months of the year before), the rows of `cPracov` and of his linked
// number `cPracovX` (0: none) together; `prubeh` the year's course of both.
Potvrzeni Spocti(db::Transaction& tr, int cu, int cPracov, int cPracovX, const Obdobi& o, int varianta,
                 const MzdoveListy::PrubehRoku& prubeh);
// The sums of the advance certificate after the corrections: line 8 of the
// incomes and insurance, line 12 of the advances withheld (kept as typed
// when the clerk typed one).
void Dopocti(Potvrzeni& p, bool r12Zadano);

// The employee's data the form prints (from his record or its archive).
struct Zamestnanec {
    QString prijmeni, jmeno, titul, rodCis, ulice, cp, mesto, psc, invalidita, studentD;
    QDate datNast, datUkon;
};
struct Firma {
    QString nazev, ulice, psc, misto, dic, telefon, vyhotovil;
};
Zamestnanec NactiZamestnance(db::Transaction& tr, int cPracov, int obdobi2, int obdobiMzdy, int* cPracovX = nullptr);

// The form of the tax year ("M5460_31.pdf" and "M5460A_10.pdf" for 2023).
QString Formular(int rok, int varianta);
PredaniPodani::PoleFormulare Pole(const Potvrzeni& p, const Zamestnanec& z, const Firma& f, const QDate& dnes);
// The form data of one employee's certificate (one file each).
QByteArray Xfdf(const Potvrzeni& p, const Zamestnanec& z, const Firma& f, const QDate& dnes);
// The file name of the employee's form data and of his filled form.
QString JmenoSouboru(const Potvrzeni& p, const QString& pripona);

}   // namespace PotvrzeniZP
