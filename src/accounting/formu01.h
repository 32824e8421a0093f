#pragma once
#include "shared/globaly.h"
// The hidden accounting service form: the accounting parameters (U001) and this
// workstation's accounting settings (U002), loaded into TU001 and TU002.
// Created first among the module forms at start-up. The accounting code-list
// cache comes with its tables and windows; until then the base's empty loading
// and reset serve.
#include <memory>
#include "platform/memtable/memtable.h"
#include "shared/modulforma.h"

class TFormU01 : public TModulForma {
    Q_OBJECT
public:
    // Works on the firm database of `DataModule1`, which must exist.
    explicit TFormU01(QObject* parent = nullptr);
    ~TFormU01() override;

    bool NactiU001(bool otevrit);
    // Called again after a change of the workstation number.
    bool NactiU002(bool otevrit);
    // Both rows, reread.
    bool NactiParametry() override;
    // Clears the date of the loaded exchange rates, defines the in-memory rate
    // table HS04 (Kod, Datum, Kurz); the main window starts its menu timer
    // itself once the start-up returns.
    void HS04Init();
    MemTable HS04;

private:
    std::unique_ptr<db::Transaction>& TransU01 = transakce_;
    bool nactenoU001_ = false, nactenoU002_ = false;
};

