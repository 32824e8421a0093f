#include "shell/knihymodulu.h"
#include "shell/modulovyformy.h"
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
    PropojTiskFakturSkladu();
    RegistrujKnihyVyroby();
    RegistrujKnihyMezd();
    RegistrujKnihyKancelare();
    RegistrujKnihyRealit();
    RegistrujPravidlaMajetku();
}
