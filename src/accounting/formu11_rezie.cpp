// The journal's action menu (F8): "Výpočet režií zakázek" asks for the month
// and writes the job orders' overheads as one journal document; the tools
// still to come stay disabled there with what they will do.
#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include "accounting/formu11.h"
#include "accounting/reziezakazek.h"
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

namespace {

QString txtU11R(const char* s) { return QString::fromUtf8(s); }

} // namespace

void TFormU11::postavMenuAkci()
{
    MenuF8->setToolTipsVisible(true);
    mnuVypocetRezie = MenuF8->addAction(txtU11R("Výpočet režií zakázek"), this, [this] { mnuVypocetRezieClick(); });
    mnuVypocetRezie->setObjectName(QStringLiteral("mnuF8_13"));
    mnuZmenaUctu = MenuF8->addAction(txtU11R("Hromadná změna účtů"));
    mnuZmenaUctu->setObjectName(QStringLiteral("mnuF8_ZmenaUctu"));
    mnuZmenaUctu->setEnabled(false);
    mnuZmenaUctu->setToolTip(txtU11R("Hromadná změna účtů podle nové účtové osnovy se připravuje"));
    mnuUzivSkript = MenuF8->addAction(txtU11R("Spustit uživatelský skript"));
    mnuUzivSkript->setObjectName(QStringLiteral("mnuF8_Skript"));
    mnuUzivSkript->setEnabled(false);
    mnuUzivSkript->setToolTip(txtU11R("Spouštění uživatelských skriptů SQL se připravuje"));
    // the overheads are computed here only by a firm that charges them so
    auto stav = [this] { mnuVypocetRezie->setEnabled(reziezakazek::Zapnuto(TU001) && !porizuje()); };
    connect(MenuF8, &QMenu::aboutToShow, this, stav);
    stav();
}

void TFormU11::mnuVypocetRezieClick()
{
    if (!reziezakazek::Zapnuto(TU001) || porizuje()) return;
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("VypocetRez1"));
    d.setWindowTitle(txtU11R("Výpočet režií zakázek"));
    d.setLabelText(txtU11R("Zadej období (měsíc):"));
    d.setTextValue(QString::number(TU001.Mes));
    if (SpustDialog(d) != QDialog::Accepted) return;
    const std::optional<int32_t> obdobi = reziezakazek::Obdobi(TU001.Rok, d.textValue());
    if (!obdobi) {
        ui::ShowMessage(txtU11R("Chybně zadané období !"));
        return;
    }
    int radku = 0;
    TUkonKnihy u = reziezakazek::Ukon(*obdobi, TU001.Obdobi, TH002.CU, radku);
    if (!ProvedUkon(u)) return;
    ui::ShowMessage(reziezakazek::TextHotovo());
    btnObnovitClick();
    if (pFIBDataSet1->Active())
        pFIBDataSet1->Locate(QStringLiteral("ZDROJ;DOKLAD"), {QStringLiteral("R1"), QString::number(*obdobi)});
}
