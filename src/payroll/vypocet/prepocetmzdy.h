#pragma once
// The wage calculation of one employee's month: every pass recomputes the
// wage record in memory, in a fixed order of stages (the rules of the field
// just left, gross pay, health and social insurance, the annual settlement,
// income tax with the credits and the child benefit, net pay and payout).
// Statutory values come from the dated table for the record's period only.
// No widgets: captions and panels are values for the window to show, notices
// go to the caller's answerer. A pass that meets bad input (negative hours, an
// amount beyond any wage, a period the table has no values for) tells the
// answerer and leaves the record as it was.
#include <memory>
#include <QString>
#include <QStringList>
#include "payroll/tm001.h"
#include "payroll/vypocet/zaznammzdy.h"

namespace db { class Transaction; }
class TDotazyUkonu;
class TabulkaZakonnychHodnot;

// What the window prepares from the employee and the month before the first
// pass of a record.
struct KontextMzdy {
    Currency uvazek;          // daily working hours
    Currency mesMzda;         // monthly wage; 0 for an hourly paid employee
    Currency HodSazba, HodSazbPres, PrumHodSazba;
    int DrPracPom = 0;        // employment kind code as a number
    bool DPP = false;         // agreement to perform work (708 to 710)
    int VymZZP = 0;           // health base rule of the employee
    Currency DetiSl;          // child tax benefit claimed for the month
    int OdboryTyp = 0;        // 1 per cent of pay, 2 fixed fee
    QString DanProh;          // "A": the tax declaration is signed
    QString Zachranar, SlevaSP, SlevaSPDuvod;
    int dnuCelkem = 0, pocetDnuMM = 0, pocetPracDnu = 0, pocetVolnychDnu = 0, pocetSvatku = 0;
    Currency MesFondDni;      // calendar days of the month in employment
    Currency pocetOdpracDnu, pocetOdpracHod;   // as they stood after the last rule that changed them
    Currency volneDnyDPN, svatkyDnyDPN;
    QString TypOrg;           // the firm's organization type
    bool druhaSazba = false;  // the installation's second rate set
};

// The hours the monthly wage pays: those worked and the public holidays on
// working days, for which it is not cut (no compensation is due for them).
// An hourly paid employee: the hours worked.
Currency HodinyMesicniMzdy(const ZaznamMzdy& z, const KontextMzdy& k);

// The window's captions, colours and panels as the last pass left them.
struct PopiskyMzdy {
    QString druhPomeru;                   // the employment kind's name
    QString zdravotni1, zdravotni2;       // health box: base increase, absence part
    QString zdravotniVarovani;            // health box warning
    QString socialniVarovani;             // social box warning (never emptied by a pass)
    QString deti;                         // child benefit
    QString rozdil;                       // "Rozdíl:" when the days miss the fund
    bool fondSkryty = false;              // agreement: no fund check
    bool rozdilZvyrazneny = false;
    bool panel4Cerveny = false, panel5Cerveny = false;
    bool zpRucne = false;                 // the health contributions are typed by hand
    QStringList jenProCteni;              // fields summed from the wage entry
    // panels
    QString hodinyPopisek, hodinyHodnota, kcPopisek, kcHodnota;
    bool hodinyCervene = false;
    QString dovolenaRok, dovolenaPopisek, dovolenaHodnota, dovolenaDny;
    bool dovolenaCervena = false;
};

class VypocetMzdy {
public:
    // `parametry`: the firm's payroll parameters (the rates and options of
    // M001); the statutory values are those of each record's own period, from
    // `zakonne` when the run shares one table among its employees, otherwise
    // from a table of this computation's own (read once, on the first pass).
    VypocetMzdy(db::Transaction& tr, const TM001Rec& parametry, TDotazyUkonu& dotazy,
                std::shared_ptr<TabulkaZakonnychHodnot> zakonne = {});

    ZaznamMzdy zaznam;        // the edited record
    KontextMzdy kontext;
    bool upravuje = false;    // in insert or edit state; a browsed record is not changed
    int cPracov() const { return zaznam.CPracov; }

    // Kept between passes.
    Currency zpzN, zpsN;      // bases of the earlier months of the year
    int Oznameni = 0;         // the agreement notice was shown for the record
    QString varovaniZP;       // the last minimum health base warning

    PopiskyMzdy popisky;

    // One pass; `pole` is the upper-case column whose field was left, or
    // empty. False: refused with a message to the answerer, record unchanged.
    bool PrepocetMzdy(const QString& pole);

    // The personal evaluation prorated by the days worked of `dny` (the month's
    // working days and holidays), for an employee of class "2" under the
    // second rate set: Osobni := OdpracDny / dny × the master row's Osobni1.
    // Nothing for a browsed record or no days. Throws db::DbError.
    void PrepocetOsobniho(int dny);

    // The statutory values and rates the last pass used.
    const TM001Rec& hodnoty() const { return h_; }

    // The statutory table of the run.
    TabulkaZakonnychHodnot& zakonneHodnoty() { return *zakonne_; }

private:
    struct Pruchod;
    QString chybaVstupu() const;
    void osobniZDnu(ZaznamMzdy& z, int dny);
    void pravidlaPoli(Pruchod& p, const QString& pole);
    void panely(Pruchod& p);
    void hrubaMzda(Pruchod& p);
    void pojisteni(Pruchod& p);
    void dan(Pruchod& p, const QString& pole);
    void cistaMzda(Pruchod& p);
    db::Transaction& tr_;
    TM001Rec par_;
    TM001Rec h_;
    TDotazyUkonu& dotazy_;
    std::shared_ptr<TabulkaZakonnychHodnot> zakonne_;
};
