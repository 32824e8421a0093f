// The list of the received-invoice book: the colours of the payment, due-date
// and approval state (kreslenifaktur.h) and the side panel's three filters.
#include <QButtonGroup>
#include <QGroupBox>
#include <QTableView>
#include "books/seznamknihy.h"
#include "accounting/faktury/kreslenifaktur.h"
#include "accounting/fakturyp/formu12.h"
#include "accounting/fakturyp/sluzbafp.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

void TFormU12::postavSeznam()
{
    DBGrid1->setItemDelegate(new TKresleniFaktur(this, true, TU001.FPSchvalZp));
    auto skupina = [&](QGroupBox*& box, QButtonGroup*& g, const char* jmeno, const char* titulek,
                       std::initializer_list<const char*> polozky) {
        g = PridejFiltrSeznamu(box, jmeno, titulek, polozky);
        connect(g, &QButtonGroup::idClicked, this, [this](int) { RadioGroup2Click(); });
    };
    skupina(RadioGroup2Box, RadioGroup2, "RadioGroup2", "Podle úhrady", {"Všechny", "Neuhrazené", "Po splatnosti"});
    skupina(RadioGroup3Box, RadioGroup3, "RadioGroup3", "Podle měny", {"Všechny", "Kč (CZK)", "Cizí měna"});
    skupina(RadioGroup4Box, RadioGroup4, "RadioGroup4", "Schválení",
            {"Všechny", "Čekající", "Zkontrolované", "Schválené", "Zamítnuté"});
    // The approval states mean something where invoices are approved.
    RadioGroup4Box->setVisible(TU001.FPSchvalZp > 0);
}

void TFormU12::RadioGroup2Click()
{
    f5editW3 = fp::PodminkaSeznamuFP(RadioGroup2->checkedId(), RadioGroup3->checkedId(), RadioGroup4->checkedId(),
                                     TH002.Stupen.str(), TH002.CU, TU001.FPSchvalZp);
    OpenDS1();
    if (DBGrid1->isVisible()) DBGrid1->setFocus();
}
