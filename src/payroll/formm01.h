#pragma once
#include "shared/context/globaly.h"
// The hidden payroll service form: it loads the payroll parameters (M001) and
// this workstation's payroll settings (M002) into `TM001` and `TM002`, and
// keeps the payroll code-list cache. Created once at start-up, after the
// production form; lives until the program ends.
#include <QStringList>
#include <memory>
#include "books/provadecukonu.h"
#include "platform/memtable/memtable.h"
#include "shared/context/modulforma.h"
#include "shared/records/paramrow.h"

// Registers the payroll module's rule over its menu items: for the
// administrator with `TM001.SpravceMzdy` = 1 every payroll item is disabled;
// the wage entry (item 13) also needs `TM001.VypVyk` = "A". The payroll form
// registers it when it is created.
void RegistrujPravaMezd();

class TFormM01 : public TModulForma {
    Q_OBJECT
public:
    // Works on the firm database of `DataModule1`, which must exist. Registers
    // the payroll menu rule.
    explicit TFormM01(QObject* parent = nullptr);
    ~TFormM01() override;

    // With `otevrit` (or when nothing was read yet) reads the one row of M001,
    // writing the default row first when the table is empty; then copies the
    // row into `TM001` and derives the processing period and the social rates.
    // A table that cannot be read is reported and ends the program: false.
    bool NactiM001(bool otevrit);
    // The same for this workstation's row of M002 (CU = `TH002.LanCisloPC`)
    // into `TM002`; a missing row is written with the defaults, its period
    // taken from the loaded `TM001`.
    bool NactiM002(bool otevrit);
    // The defaults of a new row, written over a row of empty columns.
    void NaplnM001(ParamRow& radek) const;
    void NaplnM002(ParamRow& radek) const;

    // Both rows, reread.
    bool NactiParametry() override;
    // Loaded at their first use (TM001, TM002), not by the opening of a firm.
    bool NacitatPriOtevreni() const override { return false; }

    // The payroll password (HESLOM) is kept as the digest of what was typed,
    // upper-cased as at login; a clear value left by older data becomes its
    // digest when the row is read. The payroll parameters window saves its
    // password field through UlozHesloMezd (empty text: no password), which
    // writes M001 and the loaded row; HesloMezdSouhlasi checks a typed one.
    void UlozHesloMezd(const QString& napsane);
    bool HesloMezdSouhlasi(const QString& napsane) const;
    // The calendar of month `mes` (1 to 12) from MC01, the year's calendar
    // template imported first when the month is missing: `zpus` 1 fills the
    // processing month's counts of `TM001`, 2 those of `TM002`, any other
    // value only reads the row. The holidays are the days that are neither
    // working days nor days off. A failing read goes to the log; the counts
    // are then 0.
    void NaplnDnyM001(int mes, int zpus);
    // The month of the last NaplnDnyM001 that neither the calendar nor the
    // year's template had (0: it was found); the parameter window tells the user.
    int ChybiMesicKalendare = 0;
    // The statutory values of the processing period (`TM001.ObdobiMzdy`) from
    // the dated table into `TM001`, with the sickness-insurance rates SZN1 and
    // SZN2. The names of the values the table lacks for the period are kept
    // in ChybiZakonneHodnoty (empty: every value found).
    void NaplnPodleObdobi();
    QStringList ChybiZakonneHodnoty;

    // The rows the parameter window edited, each written as one piece of work
    // (M001 found by the month it was loaded with), then read again into the
    // records. A failed write leaves the rows and the records as they were.
    TVysledekUkonu ZapisM001(const QVariant& mesNacteny, const ParamRow& m001);
    TVysledekUkonu ZapisM002(const ParamRow& m002);

    // Payroll code-list cache, the in-memory copies named after their lists:
    // the calendar, holidays, insurers, wage types, groups and kinds of
    // employment, deduction types, social-security offices (loaded only when
    // asked for), reasons for leaving, tax accounts, kinds of work and of
    // classification, classes, the income-tax brackets of the payroll year,
    // ledger lines and economic-activity codes.
    MemTable MC01{QStringLiteral("MC01")}, MC02{QStringLiteral("MC02")}, MC03{QStringLiteral("MC03")},
        MC04{QStringLiteral("MC04")}, MC05{QStringLiteral("MC05")}, MC06{QStringLiteral("MC06")},
        MC07{QStringLiteral("MC07")}, MC08{QStringLiteral("MC08")}, MC09{QStringLiteral("MC09")},
        MC10{QStringLiteral("MC10")}, MC11{QStringLiteral("MC11")}, MC12{QStringLiteral("MC12")},
        MC13{QStringLiteral("MC13")}, MS01{QStringLiteral("MS01")}, MS02{QStringLiteral("MS02")},
        MS03{QStringLiteral("MS03")};

signals:
    // The payroll parameters were saved in the parameter window: the open
    // wage windows take the new values.
    void ParametryZmeneny();

public:

    // The rows as read: what the parameter window edits and what a reload
    // without reopening copies again (MesA and RokA of M002 hold the pending
    // archive period).
    ParamRow DatM001;
    ParamRow DatM002;

private:
    ParamLoad nacteniM001() const;
    ParamLoad nacteniM002() const;
    static void naplnTM001(const ParamRow& radek);
    // What every load of M001 derives beyond the row: the month's calendar,
    // the statutory values (a sickness rate of the period written back into
    // the row), the social rates and the deduction types of MC07.
    void poNacteniM001();
    void prevezmiM002();
    std::unique_ptr<db::Transaction>& TransM01 = transakce_;
};

