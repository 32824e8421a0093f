#include "shell/modulovyformy.h"
#include "accounting/formu01.h"
#include "admin/formk01.h"
#include "admin/formr01.h"
#include "assets/formi01.h"
#include "payroll/formm01.h"
#include "production/formv01.h"
#include "shared/context/modulforma.h"
#include "shared/context/th002.h"
#include "stock/forms01.h"
#include "stock/tisk/pokladna.h"
#include "stock/tisk/sdph.h"

void VytvorModuloveFormy(QObject* vlastnik)
{
    auto* u01 = new TFormU01(vlastnik);
    // the accounting invoice print fills its VAT recapitulation through the stock printouts' routine
    u01->naplnUDPH = &stock::NaplnUDPH;
    RegistrujModulovouFormu(u01);
    RegistrujModulovouFormu(new TFormS01(vlastnik));
    // the print hub sends receipts and raw text through the stock services' devices
    stock::RegistrujZarizeni();
    RegistrujModulovouFormu(new TFormV01(vlastnik));
    RegistrujModulovouFormu(new TFormM01(vlastnik));
    RegistrujModulovouFormu(new TFormI01(vlastnik));
    RegistrujModulovouFormu(new TFormK01(vlastnik));
    if (TH002.QXRealOpen == 1) RegistrujModulovouFormu(new TFormR01(vlastnik));
}
