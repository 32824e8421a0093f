#pragma once
#include "shared/context/globaly.h"
// The hidden payroll service form: it loads the payroll parameters (M001) and
// this workstation's payroll settings (M002) into `TM001` and `TM002`, and
// keeps the payroll code-list cache. Created once at start-up, after the
// production form; lives until the program ends.
#include <memory>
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

    // The payroll password (HESLOM) is kept as the digest of what was typed,
    // upper-cased as at login; a clear value left by older data becomes its
    // digest when the row is read. The payroll parameters window saves its
    // password field through UlozHesloMezd (empty text: no password), which
    // writes M001 and the loaded row; HesloMezdSouhlasi checks a typed one.
    void UlozHesloMezd(const QString& napsane);
    bool HesloMezdSouhlasi(const QString& napsane) const;
    // Payroll code-list cache: the public holidays MC02 (by DATUM) and the
    // income-tax brackets MS01 (by ROK;KCOD), each loaded at its first use.
    // The other payroll lists join as their tables arrive.
    MemTable MC02{QStringLiteral("MC02")}, MS01{QStringLiteral("MS01")};

    // The rows as read: what the parameter window edits and what a reload
    // without reopening copies again (MesA and RokA of M002 hold the pending
    // archive period).
    ParamRow DatM001;
    ParamRow DatM002;

private:
    ParamLoad nacteniM001() const;
    ParamLoad nacteniM002() const;
    static void naplnTM001(const ParamRow& radek);
    void prevezmiM002();
    std::unique_ptr<db::Transaction>& TransM01 = transakce_;
};

