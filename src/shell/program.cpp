#include "shell/program.h"
#include "shared/datamodule1.h"
#include "shared/formh02.h"
#include "shell/formh01.h"
#include "shell/knihymodulu.h"
#include "books/vyberzadani.h"

Program::Program(const QString& programDir, const QString& parametr)
{
    // The modules' rules for their books' tables are in place before any book opens.
    RegistrujKnihyModulu();
    // The print-input dialogs check typed values through the value picker.
    RegistrujVyberProZadani();
    dm_ = std::make_unique<TDataModule1>();
    h01_ = std::make_unique<TFormH01>();
    h02_ = std::make_unique<TFormH02>(programDir, parametr);
}

Program::~Program()
{
    h02_.reset();
    h01_.reset();   // closes the log
    dm_.reset();
}
