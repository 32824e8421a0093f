// The caches of the stock code lists and the services that read them.
#include "stock/forms01.h"

void TFormS01::NactiCiselniky(bool nactiCis1) { TModulForma::NactiCiselniky(nactiCis1); }
void TFormS01::NastavCis(const QString& kod, MemTable*& tabulka, QString& klice) { TModulForma::NastavCis(kod, tabulka, klice); }
void TFormS01::ResetCisS() { TModulForma::ResetCis(); }

void TFormS01::PoNacteniCiselniku()
{
    NaplnMistniSklady();
    AktCisla = false;
}

// Filled from the warehouse list once it is cached.
void TFormS01::NaplnMistniSklady() {}
QString TFormS01::SeznamSkPlateb() { return {}; }
