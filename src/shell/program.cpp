#include "shell/program.h"
#include "shared/datamodule1.h"
#include "shared/formh02.h"
#include "shell/formh01.h"
#include "shell/knihymodulu.h"
#include "shared/formh02_knihy.h"

Program::Program(const QString& programDir, const QString& parametr)
{
    // The modules' rules for their books' tables are in place before any book opens.
    RegistrujKnihyModulu();
    dm_ = std::make_unique<TDataModule1>();
    h01_ = std::make_unique<TFormH01>();
    h02_ = std::make_unique<TFormH02>(programDir, parametr);
    // The main window's part in the shared routines.
    TFormH01* h01 = h01_.get();
    h02_->zavriOkna = [h01] { h01->ZavriOkna(); };
    h02_->otevriKnihy = [h01] { h01->OtevriKnihy(); };
    h02_->spustPolozku = [h01](const QString& polozka) { return h01->SpustPolozku(polozka); };
    NastavSkokNaKnihu([h01](const QString& tab, const PoleRadku& ds) { h01->OtevriKnihu2(tab, ds); });
}

Program::~Program()
{
    NastavSkokNaKnihu({});
    h02_.reset();
    h01_.reset();   // closes the log
    dm_.reset();
}
