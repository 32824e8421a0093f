#pragma once
#include "shared/context/globaly.h"
// The hidden asset service form: it loads the fixed-asset parameters (I001)
// into `TI001` and the small-asset parameters (D001) into `TD001`, and keeps
// the asset code-list cache. Created once at start-up, after the payroll form;
// lives until the program ends.
#include <memory>
#include "books/provadecukonu.h"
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
    // Loaded at their first use (TI001, TD001, DatI001, DatD001), not by the
    // opening of a firm: nothing the start shows needs them.
    bool NacitatPriOtevreni() const override { return false; }
    // Both rows written as one piece of work, each found by the month it was
    // loaded with; then both read again, so that the records show the stored rows.
    TVysledekUkonu ZapisParametry(const QVariant& mesI001, const ParamRow& i001, const QVariant& mesD001,
                                  const ParamRow& d001);

    // Asset code-list cache, each list read at its first use: the kinds IC01
    // (by DRUH), the movements IC02 (DP), the posting rules IC03 (DP;DRUH), the
    // depreciation groups IC04 (ROK;ODPSKUP) and the classification IC05
    // (ODPSKUP;PORCISLO).
    MemTable IC01{QStringLiteral("IC01")};
    MemTable IC02{QStringLiteral("IC02")};
    MemTable IC03{QStringLiteral("IC03")};
    MemTable IC04{QStringLiteral("IC04")};
    MemTable IC05{QStringLiteral("IC05")};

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

