// The accounting code-list window: its list buttons.
#include "accounting/formuc1.h"
#include <QAction>
#include <QInputDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include "accounting/pravidla.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"

namespace {

// The lists by button: object name, table, caption of the button, title of the
// list and the key columns the list is sorted and searched by; the statement
// rows of the balance sheet (1) or of the profit and loss (2) by kind.
struct SeznamUcetnictvi {
    const char* jmeno;
    const char* tabulka;
    const char* tlacitko;
    const char* nazev;
    const char* trideni;
    int vykaz = 0;
    bool podvojne = false;   // only a firm keeping double-entry books
    bool jednoduche = false; // only a firm keeping single-entry books
};

const SeznamUcetnictvi kSeznamy[] = {
    {"btn12", "UC10", "Výkazy - rozvaha", "Rozvaha", "TYP;RADEK", 1, true, false},
    {"btn13", "UC10", "Výkaz zisku a ztráty", "Výkaz zisku a ztráty druhové členění", "TYP;RADEK", 2, true, false},
    {"btn14", "UC21", "Druhy zúčtování", "Druhy zúčtování", "DP", 0, true, false},
    {"btn15", "UC31", "Převod účet.období", "Převod účetních období", "OBDOBI", 0, true, false},
    {"btn16", "UC32", "Rozbory hosp. v CJ", "Rozbory hospodaření v CJ", "JAZYK;UCET", 0, false, false},
    {"btn22", "UC11", "Druhy pohybu PD", "Druhy pohybu - daňová evidence", "DP", 0, false, true},
    {"btn23", "UC01", "Sloupce PD", "Sloupce peněžního deníku", "SL", 0, false, true},
    {"btn31", "UC23", "Texty pokl.dokladů", "Texty pokl.dokladů", "PORADI", 0, false, false},
    {"btn32", "UC24", "Texty bank. operací", "Texty bank.operací", "TEXT", 0, false, false},
    {"btn33", "H057", "Stálé platby", "Stálé platby", "TEXT", 0, false, false},
};

} // namespace

TypyVykazu TypyVykazuOrganizace(const QString& typOrg)
{
    const QString t = typOrg.trimmed();
    if (t == QLatin1String("3")) return {21, 22};
    if (t == QLatin1String("2")) return {11, 12};
    return {1, 2};
}

// Module number 3: the code-list window of the accounting.
TFormUC1::TFormUC1(QWidget* parent) : TFormHC0(3, parent)
{
    setObjectName(QStringLiteral("FormUC1"));
    setWindowTitle(QStringLiteral("Číselníky - účetnictví"));
    int poradi = panelSeznamu->indexOf(btn11) + 1;
    const bool ju = TH002.JU;
    if (btn11) btn11->setEnabled(!ju);
    for (const SeznamUcetnictvi& s : kSeznamy) {
        QPushButton* b = tlacitkoSeznamu(poradi, QLatin1String(s.jmeno), QString::fromUtf8(s.tlacitko), [this, s] {
            if (s.vykaz > 0) {
                const TypyVykazu t = TypyVykazuOrganizace(TH002.TypOrg.str());
                TypVykazu = s.vykaz == 1 ? t.rozvaha : t.vysledovka;
            }
            PrepniCis(QLatin1String(s.tabulka), QString::fromUtf8(s.nazev), QLatin1String(s.trideni));
        });
        b->setEnabled(!(s.podvojne && ju) && !(s.jednoduche && !ju));
        tlacitka.insert(QLatin1String(s.jmeno), b);
    }
    btn22 = tlacitka.value(QStringLiteral("btn22"));
    btn23 = tlacitka.value(QStringLiteral("btn23"));
    btn31 = tlacitka.value(QStringLiteral("btn31"));
    btn32 = tlacitka.value(QStringLiteral("btn32"));
    if (mnuNaplnit) {
        mnuNaplnit->setEnabled(true);
        connect(mnuNaplnit, &QAction::triggered, this, [this] { NaplnPodleOsnovy(); });
    }
}

void TFormUC1::NaplnPodleOsnovy()
{
    if (Tabulka != QLatin1String("UC32")) return;
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("NaplneniPodleOsnovy"));
    d.setWindowTitle(QStringLiteral("Naplnění číselníku podle osnovy"));
    d.setLabelText(QStringLiteral("Zadejte zkratku jazyka (DE,EN):"));
    d.setTextValue(QStringLiteral("DE"));
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QString jazyk = d.textValue().trimmed().toUpper();
    if (!rozborycj::PlatnyJazyk(jazyk)) {
        ui::ShowMessage(QStringLiteral("Zkratka jazyka musí být dvě písmena (DE, EN) !"));
        return;
    }
    int pocet = 0;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ShortRead);
        db::TransactionGuard g(tr);
        pocet = rozborycj::PocetJazyka(tr, jazyk);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (pocet > 0 && !ui::QuestionDefaultNo(QStringLiteral("Číselník je pro jazyk ") + jazyk + QStringLiteral(" již naplněn !\n") +
                                            QStringLiteral("Číselník bude vymazán a znovu naplněn !!!\nOpravdu chcete číselník přepsat ?")))
        return;
    db::Transaction zapis(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(zapis);
    const TVysledekUkonu v = provadec.Proved(rozborycj::UkonNaplneni(jazyk), QStringLiteral("UC32"), jazyk);
    if (!v) {
        ui::ShowMessage(v.zprava);
        return;
    }
    PrepniCis(QStringLiteral("UC32"), QStringLiteral("Rozbory hospodaření v CJ"), QStringLiteral("JAZYK;UCET"));
}
