#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"

TChybaKnihy::TChybaKnihy(const QString& zprava_, const QString& duvod)
    : std::runtime_error(duvod.toStdString()), zprava(zprava_)
{
}

bool TSluzbaKnihy::DalsiRokOtevren(int rok)
{
    return DataModule1 && DataModule1->DBDalsiRok.connected() && FormH02 && FormH02->ArchivniRok(rok);
}
