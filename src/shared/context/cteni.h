#pragma once
// A read of the firm database in a transaction of its own that ends with the
// routine, whatever happens: nothing is left pending for the next read.
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"

template <class F>
auto VCteniFirmy(F&& prace)
{
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    struct Konec {
        db::Transaction& t;
        ~Konec() { t.rollbackQuietly(); }
    } konec{tr};
    return prace(tr);
}
