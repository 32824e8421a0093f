// The accounting code-list window: its list buttons.
#include "accounting/formuc1.h"
#include <QMenu>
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
#include "shared/printing/tisk.h"
#include "shared/codelists/vzoryciselniku.h"
#include "shared/records/tu001.h"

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
    // 0 marks a list that is no statement; 1 and 2 pick the rozvaha or vysledovka member of
    // TypyVykazu when the button is clicked.
    int vykaz = 0;
    bool podvojne = false;   // only a firm keeping double-entry books
    bool jednoduche = false; // only a firm keeping single-entry books
};

// btn12 and btn13 open the same table UC10 and differ only in vykaz, so that number alone decides
// which statement's rows are meant.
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
    // Trimming lets a padded value match: "3 " gives 21 and 22. An empty or unknown kind falls
    // through to 1 and 2.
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
    // The list buttons go in behind btn11. If btn11 is not in the layout, indexOf gives -1 and the
    // position becomes 0, the top.
    int poradi = panelSeznamu->indexOf(btn11) + 1;
    const bool ju = TH002.JU;
    if (btn11) btn11->setEnabled(!ju);
    for (const SeznamUcetnictvi& s : kSeznamy) {
        // The handler keeps its own copy of the table entry, as the loop reference is gone by the
        // time of a click.
        QPushButton* b = tlacitkoSeznamu(poradi, QLatin1String(s.jmeno), QString::fromUtf8(s.tlacitko), [this, s] {
            if (s.vykaz > 0) {
                const TypyVykazu t = TypyVykazuOrganizace(TH002.TypOrg.str());
                // TypVykazu has to be set before PrepniCis opens UC10, and tPrintButton1Click
                // reads it later. For kind "2", btn13 sets 12. Lists with vykaz 0 leave the
                // previous value in place.
                TypVykazu = s.vykaz == 1 ? t.rozvaha : t.vysledovka;
            }
            PrepniCis(QLatin1String(s.tabulka), QString::fromUtf8(s.nazev), QLatin1String(s.trideni));
        });
        // A single-entry firm (ju) loses the podvojne lists and a double-entry firm the jednoduche
        // ones; an entry with neither flag, such as btn31, stays enabled for both.
        b->setEnabled(!(s.podvojne && ju) && !(s.jednoduche && !ju));
        tlacitka.insert(QLatin1String(s.jmeno), b);
    }
    btn22 = tlacitka.value(QStringLiteral("btn22"));
    btn23 = tlacitka.value(QStringLiteral("btn23"));
    btn31 = tlacitka.value(QStringLiteral("btn31"));
    btn32 = tlacitka.value(QStringLiteral("btn32"));
    mnuVykazy = PopupMenu1->addAction(QStringLiteral("Naplnit údaje pro výkazy"));
    mnuVykazy->setObjectName(QStringLiteral("mnu_UC32_2"));
    // Hidden until NastavDetail is told that the chart HC01 is on show.
    mnuVykazy->setVisible(false);
    connect(mnuVykazy, &QAction::triggered, this, [this] { NaplnUdajeProVykazy(); });
    if (!ju) NactiSysHC01();
    if (mnuNaplnit) {
        mnuNaplnit->setEnabled(true);
        connect(mnuNaplnit, &QAction::triggered, this, [this] { NaplnPodleOsnovy(); });
    }
}

void TFormUC1::NaplnPodleOsnovy()
{
    // The menu action stays enabled whichever list is shown, so the table is checked here.
    if (Tabulka != QLatin1String("UC32")) return;
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("NaplneniPodleOsnovy"));
    d.setWindowTitle(QStringLiteral("Naplnění číselníku podle osnovy"));
    d.setLabelText(QStringLiteral("Zadejte zkratku jazyka (DE,EN):"));
    d.setTextValue(QStringLiteral("DE"));
    if (SpustDialog(d) != QDialog::Accepted) return;
    // Typed text is normalised before the check, so " de " is taken as "DE".
    const QString jazyk = d.textValue().trimmed().toUpper();
    if (!rozborycj::PlatnyJazyk(jazyk)) {
        ui::ShowMessage(QStringLiteral("Zkratka jazyka musí být dvě písmena (DE, EN) !"));
        return;
    }
    int pocet = 0;
    try {
        // The count is read in a transaction of its own, whose scope ends before the question is
        // asked, so it does not stay open while the user decides.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ShortRead);
        db::TransactionGuard g(tr);
        pocet = rozborycj::PocetJazyka(tr, jazyk);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // A language without rows is filled without asking; otherwise anything but a yes leaves the
    // list as it is.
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
    // Reopening the list shows the new rows; table, title and key columns repeat the btn16 entry
    // of kSeznamy and must match it.
    PrepniCis(QStringLiteral("UC32"), QStringLiteral("Rozbory hospodaření v CJ"), QStringLiteral("JAZYK;UCET"));
}

void TFormUC1::NactiSysHC01()
{
    // The year in TU001 wins when it is above zero; otherwise RokFirmyNebo supplies it.
    HCX1 = vzorosnovy::Nacti(TU001.Rok > 0 ? int(TU001.Rok) : RokFirmyNebo(0), TH002.TypOrg.str().trimmed());
}

void TFormUC1::NastavDetail(const QString& tab)
{
    TFormHC0::NastavDetail(tab);
    // mnuVykazy is null until the constructor has added the action.
    if (mnuVykazy) mnuVykazy->setVisible(tab == QLatin1String("HC01") && !TH002.JU);
}

void TFormUC1::FormActivate(QObject* sender)
{
    // The base goes first because the test below looks at the Tabulka it leaves. A single-entry
    // firm already in UC23 stays there.
    TFormHC0::FormActivate(sender);
    // the chart the base shows first is not a single-entry firm's list
    if (TH002.JU && !FrmClosing && Tabulka != QLatin1String("UC11") && (Tabulka.isEmpty() || Tabulka == QLatin1String("HC01")))
        PrepniCis(QStringLiteral("UC11"), QStringLiteral("Druhy pohybu - daňová evidence"), QStringLiteral("DP"));
}

void TFormUC1::tPrintButton1Click()
{
    if (Tabulka != QLatin1String("UC10")) {
        TFormHC0::tPrintButton1Click();
        return;
    }
    // Type 2 gives "TCISUC1002" and type 21 "TCISUC1021".
    SablonaTisku = QStringLiteral("TCISUC10") + QStringLiteral("%1").arg(TypVykazu, 2, 10, QLatin1Char('0'));
    TiskovaUloha u;
    u.nazev = SablonaTisku;
    u.parametry = {SablonaTisku, TH002.Nazev};
    // The job points at the window's own rows.
    u.radky = &DatCis;
    SpustSestavu(u, 21);
}

void TFormUC1::NaplnUdajeProVykazy()
{
    if (Tabulka != QLatin1String("HC01")) return;
    if (!ui::QuestionDefaultNo(QStringLiteral("Opravdu přepsat nastavení údajů\rpro výpočet výkazů ?"))) return;
    // Rows can be changed only in edit mode; the mode is tested again after btnOpravyClick because
    // the click may not have switched it on.
    if (!RezimOprav()) {
        if (!btnOpravy->isEnabled()) return;
        btnOpravyClick();
        if (!RezimOprav()) return;
    }
    DatCis.First();
    while (!DatCis.Eof()) {
        DatCis.Edit();
        // Edit comes first because Prevezmi works on the open row; when it returns false, the row
        // is closed again by Cancel without a change.
        if (vzorosnovy::Prevezmi(HCX1, DatCis, false)) {
            try {
                DatCis.Post();
            } catch (...) {
                // a row its checks refuse keeps what it had
                DatCis.Cancel();
            }
        } else {
            DatCis.Cancel();
        }
        DatCis.Next();
    }
    DatCis.First();
    ui::ShowMessage(QStringLiteral("Nastavení bylo provedeno !"));
    btnUlozClick();
}

void TFormUC1::DatCisBeforePost(MemTable& radek, bool novy)
{
    // Changed accounts are not copied, only new ones.
    if (!novy || Tabulka != QLatin1String("HC01")) return;
    // this year's row is taken whatever the next year says
    if (const TVysledekUkonu v = ucetnictvi::KopirujUcetDoDalsihoRoku(radek); !v) ui::ShowMessage(v.zprava);
}
