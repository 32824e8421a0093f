// The personnel book's tools in the action menu (F8): marking the employees
// some data is missing for, and the one-off change of the holiday
// entitlements to hours.
#include "payroll/formm11.h"
#include <QMenu>
#include <QRadioButton>
#include "books/dotazyoknem.h"
#include "payroll/dochazkasluzba.h"
#include "payroll/dochazkasystem.h"
#include "payroll/nastrojepracovniku.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"

// The marking commands come from kVsechnyChybi, one action for each value, so a value added there
// gets its menu item and handler without a change here.
void TFormM11::postavNastroje()
{
    mnuF8_51 = MenuF8->addAction(QString::fromUtf8("Přepočet nároků na dovolenou v hod (2021)"));
    mnuF8_51->setObjectName(QStringLiteral("mnuF8_51"));
    connect(mnuF8_51, &QAction::triggered, this, [this] { mnuF8_51Click(); });
    // The object names follow the order of the list: the first command is mnuF8_81, the second
    // mnuF8_82. Reordering the list therefore renames the actions, and an eleventh value would
    // repeat mnuF8_91 set below.
    int n = 81;
    for (const NastrojePracovniku::Chybi c : NastrojePracovniku::kVsechnyChybi) {
        QAction* a = MenuF8->addAction(NastrojePracovniku::NazevPrikazu(c));
        a->setObjectName(QStringLiteral("mnuF8_%1").arg(n++));
        // The loop variable is captured by value, as it is gone when the command is triggered.
        connect(a, &QAction::triggered, this, [this, c] { mnuF8_OznacClick(c); });
        mnuF8_Oznac.push_back(a);
    }
    mnuF8_91 = MenuF8->addAction(QString::fromUtf8("Zapsat pracovníka do systému docházky"));
    mnuF8_91->setObjectName(QStringLiteral("mnuF8_91"));
    connect(mnuF8_91, &QAction::triggered, this, [this] { mnuF8_91Click(); });
    // the change to hours belongs to the first month of 2021 alone
    connect(MenuF8, &QMenu::aboutToShow, this,
            [this] { mnuF8_51->setVisible(NastrojePracovniku::NabidnoutPrevodDovolene(TM001.ObdobiMzdy)); });
    mnuF8_51->setVisible(NastrojePracovniku::NabidnoutPrevodDovolene(TM001.ObdobiMzdy));
}

void TFormM11::mnuF8_51Click()
{
    // Visibility is refreshed only when the menu opens, so the payroll month is tested again
    // before any data changes.
    if (!NastrojePracovniku::NabidnoutPrevodDovolene(TM001.ObdobiMzdy)) return;
    TDotazyOknem dotazy;
    QString zprava;
    // The result and the message are independent: the list is reloaded only on true, and a false
    // with an empty text ends silently.
    const bool hotovo = NastrojePracovniku::PrevedDovolene(DataModule1->pFIBDBData, dotazy, zprava);
    if (hotovo) OpenDS1();
    if (!zprava.isEmpty()) ui::ShowMessage(zprava);
}

void TFormM11::mnuF8_OznacClick(NastrojePracovniku::Chybi c)
{
    RadioGroup1Click(0);
    // The marks are reset before the query, so a failed or empty search does not leave those of an
    // earlier command.
    OznacKlice({});
    std::vector<int> cisla;
    try {
        // The transaction ends with the try block, before any message box waits for the user.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        cisla = NastrojePracovniku::BezUdaje(tr, c, TM001.Rok, TM001.Mes);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    if (!cisla.empty()) {
        QStringList klice;
        for (int k : cisla) klice << QString::number(k);
        OznacKlice(klice);
        // the leavers of the year are shown with them
        rbUkonceniRok->setChecked(true);
        // Checking the button from code emits no clicked signal, so the list condition is applied
        // by a direct call.
        RadioGroupUkonClick();
        RadioGroup1Click(1);
    }
    ui::ShowMessage(NastrojePracovniku::Vysledek(c, int(cisla.size())));
}

void TFormM11::mnuF8_91Click()
{
    if (aktualniCislo() <= 0) {
        ui::ShowMessage(QString::fromUtf8("Není vybrán pracovník !"));
        return;
    }
    const QString spojeni = QLatin1String(DochazkaSystem::kSpojeni);
    QString chyba;
    // Once this succeeds, every way out has to call Odpoj: the refused question, the failed read
    // and the finished write.
    if (!DochazkaSluzba::PripojDochazku(spojeni, chyba)) {
        ui::ErrorBox(chyba);
        return;
    }
    if (!ui::Question(QString::fromUtf8("Opravdu zapsat pracovníka do databáze docházky ?"))) {
        DochazkaSystem::Odpoj(spojeni);
        return;
    }
    DochazkaSystem::Osoba o;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        o = DochazkaSystem::NactiOsobu(tr, aktualniCislo());
    } catch (const std::exception& e) {
        DochazkaSystem::Odpoj(spojeni);
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    QString zprava;
    const bool zapsano = DochazkaSystem::ZapisOsobu(spojeni, o, zprava);
    // The connection is closed before the result is shown, so it is not held while the message
    // waits; zprava carries the text of success and failure alike.
    DochazkaSystem::Odpoj(spojeni);
    if (zapsano) ui::ShowMessage(zprava);
    else ui::ErrorBox(zprava);
}
