#pragma once
#include "shared/context/globaly.h"
// The hidden asset service form: it loads the fixed-asset parameters (I001)
// into `TI001` and the small-asset parameters (D001) into `TD001`, and keeps
// the asset code-list cache. Created once at start-up, after the payroll form;
// lives until the program ends.
#include <memory>
#include "platform/memtable/memtable.h"
#include "shared/context/modulforma.h"
#include "shared/records/paramrow.h"

class TFormI01 : public TModulForma {
    Q_OBJECT
public:
    // Works on the firm database of `DataModule1`, which must exist.
    explicit TFormI01(QObject* parent = nullptr);
    ~TFormI01() override;

    // With `otevrit` (or when nothing was read yet) reads the one row of I001,
    // writing the default row first when the table is empty, and moves a row
    // of another year to the firm's year (keeping its month, filling missing
    // books); then copies the row into `TI001`. A table that cannot be read is
    // reported and ends the program: false.
    bool NactiI001(bool otevrit);
    // The same for D001 and `TD001` (only the year is moved).
    bool NactiD001(bool otevrit);
    void NaplnI001(ParamRow& radek) const;
    void NaplnD001(ParamRow& radek) const;

    // Both rows, reread.
    bool NactiParametry() override;
    // Asset code-list cache: the asset kinds IC01 (by DRUH), read at their
    // first use; the other asset lists join as their tables arrive.
    MemTable IC01{QStringLiteral("IC01")};

    // The rows as read (the parameter window's data and the inventory
    // committee of the prints).
    ParamRow DatI001;
    ParamRow DatD001;

private:
    ParamLoad nacteni(const char* tabulka) const;
    bool nacti(const char* tabulka, bool otevrit, ParamRow& radek);
    void prevezmiI001();
    void prevezmiD001();
    std::unique_ptr<db::Transaction>& TransI01 = transakce_;
};

