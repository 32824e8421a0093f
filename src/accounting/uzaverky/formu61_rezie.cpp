// "Výpočet skl.režie" and "Výpočet mzd.režie" of the monthly closing page:
// the month asked for, the allocation written as one piece of work, its
// progress in the page's log.
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include "accounting/uzaverky/formu61.h"
#include "accounting/uzaverky/rezie.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

namespace {

QString tRezie(const char* s) { return QString::fromUtf8(s); }

} // namespace

void TFormU61::vypocetRezie(rezie::Druh druh)
{
    const rezie::Parametry p = rezie::ParametryZ(TU001, druh);
    const bool sklad = druh == rezie::Druh::Skladova;
    // a firm that keeps no overheads by job orders has switched it off
    if (!p.zapnuto) return;
    QInputDialog d(this);
    d.setObjectName(sklad ? QStringLiteral("VypocetSklRezie") : QStringLiteral("VypocetMzdRezie"));
    d.setWindowTitle(sklad ? tRezie("Výpočet skladové režie") : tRezie("Výpočet mzdové režie"));
    d.setLabelText(tRezie("Zadej měsíc výpočtu"));
    d.setTextValue(QString());
    if (SpustDialog(d) != QDialog::Accepted) return;
    const std::optional<int32_t> obdobi = rezie::ObdobiMesice(TU001.Rok, d.textValue());
    if (!obdobi) {
        ui::ShowMessage(tRezie("Chybně zadaný měsíc výpočtu: ") + d.textValue().trimmed() + tRezie(" (1 - 12) !"));
        return;
    }
    Memo1->appendPlainText(tRezie("Výmaz původního dokladu"));
    Memo1->appendPlainText(sklad ? tRezie("Výpočet celkových režijních nákladů") : tRezie("Výpočet celkových mzdových nákladů"));
    Memo1->appendPlainText(tRezie("Výpočet celkových výnosů realizovaných zakázek"));
    Memo1->appendPlainText(sklad ? tRezie("Zaúčtování skladové režie") : tRezie("Zaúčtování mzdové režie"));
    int radku = 0;
    db::Transaction zapis(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(zapis);
    const TVysledekUkonu v = provadec.Proved(rezie::UkonRozuctovani(p, *obdobi, TH002.CU, radku), QStringLiteral("H052"));
    if (!v) {
        if (!v.chyba.isEmpty()) Memo1->appendPlainText(v.chyba);
        ui::ShowMessage(v.zprava);
        return;
    }
    ui::ShowMessage(rezie::TextHotovo(druh));
}
