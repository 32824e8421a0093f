// The production order book's group buttons: a material group's list read
// from its workbook into the clipboard, to be put into the order by "Vložit".
#include "production/formv13.h"
#include "production/formv13_p.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include "platform/sesitcteni.h"
#include "platform/ui.h"
#include "production/rozpisskupiny.h"
#include "production/vydejmaterialu.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/startup/formh02.h"

using namespace prikazyokno;

namespace {

// The per-user path of the last list read for a group; the installation's
// default folder of a group under the same code of owner 0.
QString kodCesty(const QString& skup) { return QStringLiteral("VPROZPIS1") + skup; }

} // namespace

void TFormV13::postavSkupiny(QBoxLayout* l, QWidget* rodic)
{
    QMap<QString, QString> nazvy;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        nazvy = vydej::NazvySkupin(tr);
    } catch (const std::exception&) {
        // the captions fall back to the group letter
    }
    // the keys are the window's (keyPressEvent): the grids pass them on
    auto tlacitko = [&](const char* jmeno, const QString& skup, const char* klavesa) {
        const QString nazev = nazvy.value(skup, txtP13("Skupina ") + skup);
        QPushButton* b = ui::Tlacitko(rodic, l, QLatin1String(jmeno), nazev + QStringLiteral(" (") + QLatin1String(klavesa)
                                                                       + QStringLiteral(")"));
        b->setToolTip(txtP13("Načtení rozpisu materiálu skupiny %1 (%2) ze sešitu do zásobníku").arg(skup, nazev));
        connect(b, &QPushButton::clicked, this, [this, skup] { NactiRozpisSkupiny(skup); });
        return b;
    };
    btnSkupA = tlacitko("btnSkupA", QStringLiteral("A"), "SF7");
    btnSkupB = tlacitko("btnSkupB", QStringLiteral("B"), "SF4");
}

QString TFormV13::souborRozpisu(const QString& skup, const QString& cisloVP)
{
    QString slozka = QFileInfo(VratParam(TH002.CU, kodCesty(skup))).path();
    if (VratParam(TH002.CU, kodCesty(skup)).isEmpty()) slozka = VratParam(VlastnikInstalace, kodCesty(skup));
    if (slozka.isEmpty() || slozka == QLatin1String(".")) slozka = QDir::homePath();
    const QString navrh = QDir(slozka).filePath(rozpisskupiny::NavrhSouboru(cisloVP));
    const QString soubor = ui::ChooseFile(txtP13("Načtení rozpisu materiálu"), navrh,
                                          txtP13("Sešity Excel (*.xlsx)"));
    if (!soubor.isEmpty()) ZapisParam(TH002.CU, kodCesty(skup), soubor);
    return soubor;
}

// Whether the list may be read: nothing of the group issued, and a file read
// before or a group entered before only on Yes.
bool TFormV13::muzeNacistRozpis(const QString& skup, const QString& cisloVP, const QString& soubor)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const QString vydano = rozpisskupiny::KontrolaVydeje(tr, cisloVP, skup);
    if (!vydano.isEmpty()) {
        ui::ShowMessage(vydano);
        return false;
    }
    if (const std::optional<QDateTime> kdy = rozpisskupiny::PosledniNacteni(tr, cisloVP, soubor))
        return ui::Question(rozpisskupiny::OtazkaOpakovani(skup, soubor, *kdy));
    const auto& radky = upravy() ? prikaz_.radky : prikazy::RadkyPrikazu(tr, cisloVP, skup);
    for (const RadekPrikazu& r : radky)
        if (r.skup == skup) return ui::Question(rozpisskupiny::OtazkaZadaneSkupiny(skup));
    return true;
}

void TFormV13::NactiRozpisSkupiny(const QString& skup)
{
    if (bF2 || (skup == u"A" ? !btnSkupA->isEnabled() : !btnSkupB->isEnabled())) return;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(txtP13("Nemáte oprávnění pro opravu !"));
        return;
    }
    const QString cisloVP = upravy() ? prikaz_.cisloVP : aktualniPrikaz();
    if (cisloVP.isEmpty()) return;
    const QString soubor = souborRozpisu(skup, cisloVP);
    if (soubor.isEmpty()) return;
    if (!QFileInfo::exists(soubor)) {
        ui::ShowMessage(txtP13("Rozpis k položce %1 nebyl nalezen !").arg(cisloVP));
        return;
    }
    if (!muzeNacistRozpis(skup, cisloVP, soubor)) return;
    QString chyba;
    const std::optional<sesit::ListSesitu> list = sesit::PrvniList(soubor, &chyba, 100, 9);
    if (!list) {
        ui::ShowMessage(chyba);
        return;
    }
    if (!bF9) {
        btnOpravitClick();
        if (!bF9) return;
    }
    btnSkupA->setEnabled(false);
    btnSkupB->setEnabled(false);
    rozpisNacten_ = true;
    pridejZmenu(rozpisskupiny::TextNacteni(soubor, skup));
    QStringList chyby;
    std::vector<RadekPrikazu> nove;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        nove = rozpisskupiny::RadkyRozpisu(tr, rozpisskupiny::BunkyRozpisu(*list, chyby), skup, chyby);
    }
    zasobnik_.clear();
    zpusVlozit_ = skup;
    // group B's list adds to the lines the order has: "Vložit" puts them back with it
    if (skup == u"B")
        for (const RadekPrikazu& r : prikaz_.radky)
            if (r.skup == skup) zasobnik_.push_back(r);
    zasobnik_.insert(zasobnik_.end(), nove.begin(), nove.end());
    zobrazZasobnik();
    LabelZkopirovano->setText(QFileInfo(soubor).fileName());
    LabelSkupina->setText(skup);
    nastavPristup();
    Zalozky->setCurrentIndex(1);
    if (!chyby.isEmpty()) ui::ShowMessage(chyby.join(QLatin1Char('\r')));
    GridZasobnik->setFocus();
    GridZasobnik->setCurrentCell(0, pCislo);
}
