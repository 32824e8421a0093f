#include "shell/knihymodulu.h"
#include "accounting/knihy.h"
#include "addresses/knihy.h"
#include "admin/knihy.h"
#include "assets/pravidla.h"
#include "payroll/knihy.h"
#include "production/knihy.h"
#include "stock/knihy.h"

void RegistrujKnihyModulu()
{
    RegistrujKnihyAdresare();
    RegistrujKnihyUcetnictvi();
    RegistrujKnihySkladu();
    RegistrujKnihyVyroby();
    RegistrujKnihyMezd();
    RegistrujKnihyKancelare();
    RegistrujKnihyRealit();
    RegistrujKnihySpravce();
    RegistrujPravidlaMajetku();
}
