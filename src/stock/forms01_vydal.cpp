// The persons of an issue: the card dialog, preset for the desk's card mode.
#include <QCheckBox>
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/pohyb/formses.h"

// kodPrijal is zeroed before anything can end the call early, so after a cancel it is 0, while
// cisOsobyPrijal, doplnAutomat and jmenoPrijal still hold what the caller put there.
void TFormS01::ZadaniVydal(int& kodVydal, int& kodPrijal, int& cisOsobyPrijal, int& doplnAutomat,
                           QString& jmenoPrijal, TDotazyUkonu& dotazy)
{
    kodVydal = 0;
    kodPrijal = 0;
    if (!DataModule1) {
        kodVydal = -1;
        return;
    }
    QWidget* hlavni = hlavniOkno() ? hlavniOkno()->okno() : nullptr;
    // Assigning and releasing cards is the right F9 of the card rows.
    const bool pravo = !FormH02 || FormH02->PravoTab(QStringLiteral("H010"), QStringLiteral("F9"));
    TFormSES d(DataModule1->pFIBDBData, dotazy, pravo, hlavni);
    d.doplnKartu = 1;
    d.CheckBoxDoplnAut->setVisible(false);
    d.CheckBoxDoplnAut->setChecked(false);
    // The issuer is put in before the dialog opens, from the logged user. The refill box is shown
    // only in this mode; in the others it stays hidden and unchecked.
    if (TS001.PPKodProd == 12) {
        d.doplnKartu = 0;
        d.kartovyRezim = true;
        d.NastavVydal(TH002.CU, TH002.Uzivatel.str().trimmed());
        d.CheckBoxDoplnAut->setVisible(true);
    }
    // Results are copied only after acceptance, so a cancelled dialog leaves no half-filled set.
    if (SpustDialog(d) != QDialog::Accepted) {
        kodVydal = -1;
        return;
    }
    kodVydal = d.Kod1;
    kodPrijal = d.Kod2;
    jmenoPrijal = d.JmenoPrevzal;
    cisOsobyPrijal = d.CisOsoby2;
    doplnAutomat = d.druhDoplneni();
}
