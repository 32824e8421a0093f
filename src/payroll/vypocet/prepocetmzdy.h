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
//
// Everything a pass reads is loaded before it into PodkladyMzdy (the master
// row, the sums of the earlier months, the statutory values, the tax brackets,
// the settlement and the other employments of the period): the computation
// itself reads no table and can run with no database at all.
#include <map>
#include <memory>
#include <optional>
#include <vector>
#include <QDate>
#include <QString>
#include <QStringList>
#include "payroll/tm001.h"
#include "payroll/vypocet/danmzdy.h"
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
    Currency pocetDovolDnu;   // the days of leave the worked days were last cut by
    // No average earnings yet (a new employee, no quarter computed): the
    // compensations are paid at the probable earnings, PrumHodSazba.
    bool pravdepodobnyVydelek = false;
    Currency volneDnyDPN, svatkyDnyDPN;
    QString TypOrg;           // the firm's organization type
    bool druhaSazba = false;  // the installation's second rate set
};

// What a pass reads besides the record and the window's context.
struct PodkladyMzdy {
    TM001Rec hodnoty;            // the firm's parameters with the statutory values of the record's period
    QStringList chybiHodnoty;    // the statutory values the table lacks for the period
    // the employee's master row (M020) and the insurance of its employment kind (MC06)
    bool kmenNalezen = false;
    Currency MimPripl, Osobni, Vedeni, Osobni1, Odmeny;
    QString TridaISP;
    Currency DovNarok, DovDodat, DovZustMR, DovKrac, DovNarokHod, DovDodatHod, DovZustMRHod, DovKrac_Hod;
    QDate DatUkon;
    int DuvodVyp = 0;
    int ZdrPod = 0, DuchPod = 0, ZdrUp = 0, DuchUp = 0;
    QString nazevPomeru;
    // the sums of the employee's earlier months of the year
    struct SouctyRoku {
        Currency Odprac_Hod, ZPZ, ZPS, DovolDny, DovolDnyP, DovolHod, DovolHodP;
    };
    SouctyRoku drive;
    // the previous year's settlement, in the month that takes it over
    std::optional<RocniZuctovani> rocniZuctovani;
    // the employee's other employments of the period (CPracovX, CPracovXX) that have a record
    struct JinyPomer {
        Currency HrMzda;
        int DrPracPom = 0;
    };
    std::map<int, JinyPomer> jinePomery;
    std::vector<PasmoDane> pasmaDane;   // the tax brackets of the period
};

// Loads what a pass of record `z` reads: `parametry` filled with the
// statutory values of its period from `zakonne`. A browsed record's pass
// (`prohlizeni`) reads the values and the sums of the earlier months only.
// Throws db::DbError.
PodkladyMzdy NactiPodkladyMzdy(db::Transaction& tr, const ZaznamMzdy& z, const TM001Rec& parametry,
                               TabulkaZakonnychHodnot& zakonne, bool prohlizeni = false);

// The hours the monthly wage pays: those worked and the public holidays on
// working days, for which it is not cut (no compensation is due for them).
// An hourly paid employee: the hours worked.
Currency HodinyMesicniMzdy(const ZaznamMzdy& z, const KontextMzdy& k);

// The probable hourly earnings of an employee who has no average earnings
// yet: the standing monthly wage and personal evaluation spread over the
// month's hours (working days and public holidays times the daily hours),
// rounded to hundredths as an average is; an hourly paid employee's rate.
// 0 when neither gives a rate.
Currency PravdepodobnyVydelek(Currency mesMzda, Currency osobni, Currency hodSazba, Currency fondHodin);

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
    QString prumer;                       // the compensations' hourly rate when it is no average
    bool prumerCerveny = false;           // compensations due and nothing to pay them at
};

class VypocetMzdy {
public:
    // `parametry`: the firm's payroll parameters (the rates and options of
    // M001); the statutory values are those of each record's own period, from
    // `zakonne` when the run shares one table among its employees, otherwise
    // from a table of this computation's own (read once, on the first pass).
    VypocetMzdy(db::Transaction& tr, const TM001Rec& parametry, TDotazyUkonu& dotazy,
                std::shared_ptr<TabulkaZakonnychHodnot> zakonne = {});
    // A computation with no database: its passes are given their PodkladyMzdy.
    VypocetMzdy(const TM001Rec& parametry, TDotazyUkonu& dotazy);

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
    // Loads the pass's PodkladyMzdy and runs it; needs the transaction.
    bool PrepocetMzdy(const QString& pole);
    // The same pass with what it reads given.
    bool Spocti(const PodkladyMzdy& podklady, const QString& pole);

    // The personal evaluation prorated by the days worked of `dny` (the month's
    // working days and holidays), for an employee of class "2" under the
    // second rate set: Osobni := OdpracDny / dny × the master row's Osobni1.
    // Nothing for a browsed record or no days. Throws db::DbError.
    void PrepocetOsobniho(int dny);
    void PrepocetOsobniho(int dny, const PodkladyMzdy& podklady);

    // The statutory values and rates the last pass used.
    const TM001Rec& hodnoty() const { return h_; }

    // The statutory table of the run; only a computation with a transaction has one.
    TabulkaZakonnychHodnot& zakonneHodnoty() { return *zakonne_; }

private:
    struct Pruchod;
    QString chybaVstupu() const;
    void osobniZDnu(ZaznamMzdy& z, int dny, const PodkladyMzdy& d);
    void pravidlaPoli(Pruchod& p, const QString& pole);
    void panely(Pruchod& p);
    void hrubaMzda(Pruchod& p);
    void pojisteni(Pruchod& p);
    struct ZakladZP {
        int dnu = 0;
        Currency dny, absenceDny, navyseni, zapocteno, doplatek, doplatekFirmy;
        bool pojisten = true;
    };
    ZakladZP zakladZdravotniho(Pruchod& p);
    void zdravotniPojistne(Pruchod& p, const ZakladZP& b);
    void socialniPojisteni(Pruchod& p);
    void dan(Pruchod& p, const QString& pole);
    void cistaMzda(Pruchod& p);
    db::Transaction* tr_ = nullptr;
    TM001Rec par_;
    TM001Rec h_;
    TDotazyUkonu& dotazy_;
    std::shared_ptr<TabulkaZakonnychHodnot> zakonne_;
};
