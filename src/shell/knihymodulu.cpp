#include "shell/knihymodulu.h"
#include "accounting/formu01_parametry.h"
#include "accounting/knihy.h"
#include "addresses/knihy.h"
#include "admin/formh08.h"
#include "admin/knihy.h"
#include "assets/knihy.h"
#include "payroll/knihy.h"
#include "production/knihy.h"
#include "stock/knihy.h"

void RegistrujKnihyModulu()
{
    RegistrujKnihyAdresare();
    RegistrujKnihyUcetnictvi();
    RegistrujOknoParametruUcetnictvi();
    RegistrujKnihySkladu();
    RegistrujKnihyVyroby();
    RegistrujKnihyMezd();
    RegistrujKnihyKancelare();
    RegistrujKnihyRealit();
    RegistrujKnihySpravce();
    RegistrujZalohuDat();
    RegistrujKnihyMajetku();
}
