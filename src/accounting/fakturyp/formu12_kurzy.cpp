// The page "Kurzové rozdíly" of the received-invoice book: the revaluation
// page of the payables (strankapreceneni.h) with the book's own centre and texts.
#include <QTabWidget>
#include "accounting/faktury/strankapreceneni.h"
#include "accounting/fakturyp/formu12.h"
#include "shared/records/tu001.h"

void TFormU12::postavKurzoveRozdily()
{
    StrankaKR = new TStrankaPreceneni(fv::PreceneniFP, QStringLiteral("Dodavatel"), TU001.FPStredZaok.str(),
                                      QStringLiteral("Přecenění závazků kurzovými rozdíly bylo zapsáno a zaúčtováno !"));
    StrankaKR->setObjectName(QStringLiteral("TabSheet4"));
    PageControl1->addTab(StrankaKR, QStringLiteral("Kurzové rozdíly"));
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == PageControl1->indexOf(StrankaKR)) StrankaKR->Ukaz();
    });
}
