// The journal's action menu (F8): "Výpočet režií zakázek" asks for the month
// and writes the job orders' overheads as one journal document; "Hromadná
// změna účtů" renumbers accounts; "Spustit uživatelský skript" runs the
// administrator's SQL.
#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include "accounting/formu11.h"
#include "accounting/formudm.h"
#include "accounting/formudn.h"
#include "accounting/reziezakazek.h"
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

namespace {

QString txtU11R(const char* s) { return QString::fromUtf8(s); }

} // namespace

void TFormU11::postavMenuAkci()
{
    MenuF8->setToolTipsVisible(true);
    mnuVypocetRezie = MenuF8->addAction(txtU11R("Výpočet režií zakázek"), this, [this] { mnuVypocetRezieClick(); });
    mnuVypocetRezie->setObjectName(QStringLiteral("mnuF8_13"));
    mnuZmenaUctu = MenuF8->addAction(txtU11R("Hromadná změna účtů"), this, [this] { mnuZmenaUctuClick(); });
    mnuZmenaUctu->setObjectName(QStringLiteral("mnuF8_11"));
    mnuUzivSkript = MenuF8->addAction(txtU11R("Spustit uživatelský skript"), this, [this] { mnuUzivSkriptClick(); });
    mnuUzivSkript->setObjectName(QStringLiteral("mnuF8_12"));
    // the overheads are computed here only by a firm that charges them so
    auto stav = [this] {
        mnuVypocetRezie->setEnabled(reziezakazek::Zapnuto(TU001) && !porizuje());
        mnuZmenaUctu->setEnabled(!porizuje());
        mnuUzivSkript->setEnabled(!porizuje());
    };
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

// The accounts renumbered in bulk: the administrator's work, since it rewrites
// the chart and every open period's postings at once.
void TFormU11::mnuZmenaUctuClick()
{
    if (porizuje()) return;
    if (!TFormH02::JeSpravce()) {
        ui::ShowMessage(txtU11R("Nemáte oprávnění !"));
        return;
    }
    TFormUDM d(this, TU001.Rok, TU001.Obdobi, [this](const TUkonKnihy& u) { return ProvedUkon(u); });
    if (SpustDialog(d) == QDialog::Accepted) btnObnovitClick();
}

// The administrator's own SQL: the right to run scripts on the journal and
// the administrator's authority both, since a script may change anything.
void TFormU11::mnuUzivSkriptClick()
{
    if (porizuje()) return;
    if (!TFormH02::JeSpravce() || (FormH02 && !FormH02->PravoTab(QStringLiteral("H052"), QStringLiteral("FX")))) {
        ui::ShowMessage(txtU11R("Nemáte oprávnění !"));
        return;
    }
    TFormUDN d(this, [this](const TUkonKnihy& u) { return ProvedUkon(u); });
    SpustDialog(d);
    btnObnovitClick();
}
