#include "shell/modulovyformy.h"
#include <QPointer>
#include "accounting/edocs/exportisdoc.h"
#include "accounting/formu01.h"
#include "addresses/tiskyadresare.h"
#include "admin/formh21.h"
#include "admin/formk01.h"
#include "admin/formr01.h"
#include "assets/formi01.h"
#include "payroll/formm01.h"
#include "production/formv01.h"
#include "shared/context/modulforma.h"
#include "shared/context/th002.h"
#include "stock/forms01.h"
#include "stock/tisk/objednavkyp.h"
#include "stock/tisk/pokladna.h"
#include "stock/tisk/sdph.h"
#include "stock/tisk/paragon.h"
#include "stock/tisk/tiskfakt.h"

void VytvorModuloveFormy(QObject* vlastnik)
{
    auto* u01 = new TFormU01(vlastnik);
    RegistrujModulovouFormu(u01);
    RegistrujModulovouFormu(new TFormS01(vlastnik));
    PropojZarizeniSkladu(*u01);
    PropojTiskFakturSkladu(*u01);
    PropojTiskyAdresare(*u01);
    RegistrujModulovouFormu(new TFormV01(vlastnik));
    RegistrujModulovouFormu(new TFormM01(vlastnik));
    RegistrujModulovouFormu(new TFormI01(vlastnik));
    RegistrujModulovouFormu(new TFormK01(vlastnik));
    if (TH002.QXRealOpen == 1) RegistrujModulovouFormu(new TFormR01(vlastnik));
    VytvorSpojeniUstredny(vlastnik);
}

void PropojZarizeniSkladu(TFormU01& u01)
{
    // The desk's devices say their failures through the accounting form's answerer, as the print hub
    // that runs the receipts says its own: message boxes, or the answers of a run without a user.
    stock::NastavHlaseniZarizeni([u = QPointer<TFormU01>(&u01)](const QString& zprava) {
        if (u && u->Dotazy) u->Dotazy->Oznameni(zprava);
    });
    u01.naplnUDPH = &stock::NaplnUDPH;
    u01.tiskParagon = [](TiskovaUloha& s, const stock::ZapisTextu& zapis) { stock::TiskParagon(s, zapis); };
    u01.tiskTextuUSB1 = [](TiskovaUloha& s, const stock::ZapisTextu& zapis) { stock::TiskTextuUSB1(s, zapis); };
}

void PropojTiskFakturSkladu(TFormU01& u01)
{
    u01.tiskFaktSkladu = [](const QString& doklad, int zpus, int pocet, const QString& jazyk) {
        stock::TiskFakt(doklad, zpus, pocet, false, false, jazyk);
    };
    // A mailed or dispatched invoice takes its ISDOC file from the accounting.
    stock::NastavZapisIsdoc([](int64_t faktura, const QString& slozka) { return edocs::ZapisFakturu(faktura, slozka); });
}

void PropojTiskyAdresare(TFormU01& u01)
{
    // The address book prints a customer's unpaid invoices through the accounting form.
    tiskyadresare::TiskNeuhrazenych() = [u = QPointer<TFormU01>(&u01)](const QString& nazev) {
        if (u) u->TiskSaldo1(nazev, QString(), TiskNahled);
    };
    // Shift+F6 on the list prints the firm's issued invoice through the accounting form.
    tiskyadresare::TiskFakturyVydane() = [u = QPointer<TFormU01>(&u01)](const QString& faktura, int zpus, int pocet) {
        if (u) u->TiskFakt(faktura, zpus, QString(), pocet);
    };
    // The information card prints the invoice of a stock sale through the stock module.
    tiskyadresare::TiskFakturySkladu() = [](const QString& doklad) { stock::TiskFakt(doklad, TiskNahled, 1, false, false, QString()); };
    // What the stock can deliver of a customer's orders, and what must be ordered.
    tiskyadresare::TiskObjednavekOdberatele() = [](bool nutnoObjednat, const QString& nazev, int zpus) {
        if (!FormS01) return;
        if (nutnoObjednat) stock::TiskObjP5(FormS01->Ramec(), QString(), nazev, zpus, 0, QStringLiteral("TPROBJ05"));
        else stock::TiskObjP4(FormS01->Ramec(), QString(), nazev, zpus, 0, QStringLiteral("TPROBJ04"));
    };
}
