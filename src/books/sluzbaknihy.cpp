#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"

TChybaKnihy::TChybaKnihy(const QString& zprava_, const QString& duvod)
    : std::runtime_error(duvod.toStdString()), zprava(zprava_)
{
}

void TTransakceKnihy::Proved(db::Query& q) const
{
    q.ExecQuery();
    Zrcadli(q);
}

void TTransakceKnihy::Zrcadli(db::Query& q) const
{
    // The base starts the next year's work in the data module's transaction of that year.
    if (dalsiRok) DataModule1->ProvedVDalsimRoce(q);
}

bool TSluzbaKnihy::DalsiRokOtevren(int rok)
{
    return DataModule1 && DataModule1->DBDalsiRok.connected() && FormH02 && FormH02->ArchivniRok(rok);
}
