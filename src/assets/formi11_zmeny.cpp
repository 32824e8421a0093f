// The register's depreciation changes by hand and the deletion of a card: the
// dialog of the accounting plan's change, the interruption of the year's tax
// depreciation for the marked cards, and the deletion from F8. The work is
// the service's (zmenyodpisu.h), one piece of work each.
#include <QAction>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include "assets/formi11.h"
#include "assets/formid3.h"
#include "assets/ti001.h"
#include "assets/zmenyodpisu.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"

namespace {

QString txtZm1(const char* t) { return QString::fromUtf8(t); }

} // namespace

void TFormI11::btnZmenaUodpClick()
{
    const qint64 inv = karta.velke("INVCIS");
    if (inv <= 0 || upravy()) return;
    const int obdobi = TI001.Rok * 100 + TI001.Mes;
    zmenyodpisu::StavUOdpisu stav;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        stav = zmenyodpisu::NactiStav(tr, inv, obdobi);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    TFormID3 d(stav, this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    const zmenyodpisu::StavUOdpisu zmena = d.Hodnoty();
    const ObdobiRegistru r = TSluzbaMajetku::Registr();
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormI11.btnZmenaUOdp");
    u.zprava = txtZm1("Při zápisu změn účetních odpisů došlo k chybě !");
    u.zmena = txtZm1("změna účetních odpisů");
    u.popis = QStringLiteral("%1 - %2").arg(zmena.obdobi1).arg(zmena.obdobi2);
    u.klice = QString::number(inv);
    u.prace = [zmena, obdobi, r](TTransakceKnihy& t) { zmenyodpisu::ZapisZmenuUOdpisu(t.rok, zmena, obdobi, r.obdobiUc); };
    if (!ProvedUkon(u)) return;
    nactiAktualni();
}

std::vector<qint64> TFormI11::VybraneKarty() const
{
    std::vector<qint64> out;
    if (!f5key.isEmpty()) {
        // each mark is bound as the number it stands for, never spliced into a statement
        for (const QString& k : f5key) {
            bool ok = false;
            const qint64 inv = k.trimmed().toLongLong(&ok);
            if (ok) out.push_back(inv);
        }
    } else if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        out.push_back(pFIBDataSet1->FieldValue(QStringLiteral("INVCIS")).toLongLong());
    }
    return out;
}

void TFormI11::PrerusDOdpisy(const std::vector<qint64>& karty)
{
    if (karty.empty() && f5key.isEmpty()) return;
    const int rok = TI001.Rok;
    const QString otazka = f5key.isEmpty() ? txtZm1("u karty IM inv.číslo %1 ?").arg(karty.front())
                                           : txtZm1("u označených (%1) karet IM ?").arg(f5key.size());
    if (!ui::Question(txtZm1("Opravdu přerušit daňové odpisy v roce %1").arg(rok) + QLatin1Char('\r') + otazka)) return;
    auto pocet = std::make_shared<int>(0);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormI11.PrerusDOdpisy");
    u.zprava = txtZm1("Při zápisu přerušení odpisů došlo k chybě !");
    u.zmena = txtZm1("přerušení daňových odpisů");
    u.popis = QString::number(rok);
    u.prace = [karty, rok, pocet](TTransakceKnihy& t) { *pocet = zmenyodpisu::PrerusDOdpisy(t.rok, karty, rok); };
    if (!ProvedUkon(u)) return;
    nactiAktualni();
    ui::ShowMessage(*pocet == 0 ? txtZm1("Žádná z vybraných karet neumožňuje přerušit odpisy !")
                                : txtZm1("Byly přerušeny daňové odpisy IM (%1)").arg(*pocet));
}

void TFormI11::VymazKartu(qint64 invCis)
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("I020"), QStringLiteral("FX"))) {
        ui::ShowMessage(txtZm1("Nemáte oprávnění pro výmaz karty IM !"));
        return;
    }
    if (!ui::QuestionDefaultNo(txtZm1("Opravdu chcete vymazat kartu IM inv.č. %1").arg(invCis))) return;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormI11.VymazKartu");
    u.zprava = txtZm1("Během výmazu karty IM došlo k chybě !");
    u.zmena = txtZm1("výmaz");
    u.popis = txtZm1("výmaz karty");
    u.klice = QString::number(invCis);
    u.kliceChyby = [invCis] { return QString::number(invCis); };
    u.prace = [invCis](TTransakceKnihy& t) { zmenyodpisu::VymazKartu(t.rok, invCis); };
    if (!ProvedUkon(u)) return;
    dokladyNacteny_ = false;
    OpenDS1();
    nactiAktualni();
    ui::ShowMessage(txtZm1("Karta IM %1 byla vymazána !\r").arg(invCis) + txtZm1("Opravte si zaúčtování v účetním deníku !"));
}

void TFormI11::btnOpravitOdpisyClick()
{
    if (!bF9 || opravaOdpisu) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("I020"), QStringLiteral("F9"))) {
        ui::ShowMessage(txtZm1("Nemáte oprávnění pro opravy !"));
        return;
    }
    opravaOdpisu = true;
    btnOpravitOdpisy->setEnabled(false);
    btnPrepDodp->setEnabled(true);
    btnPrepUodp->setEnabled(true);
    mnuDOdpisy_A2->setEnabled(true);
    // the amounts and claims of both plans are typed in their cells; the written card takes them
    for (QTableWidget* g : {CRDBGrid21, CRDBGrid23}) {
        g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
        g->setSelectionBehavior(QAbstractItemView::SelectItems);
    }
    zobrazPlany();
    CRDBGrid21->setFocus();
}

void TFormI11::bunkaPlanu(QTableWidget* g, int radek, int sloupec)
{
    if (!opravaOdpisu || zobrazuji_ || !g->item(radek, sloupec)) return;
    const QString text = g->item(radek, sloupec)->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<Currency> c = Currency::parse(text.isEmpty() ? QStringLiteral("0") : text);
    if (g == CRDBGrid21 && radek < int(danovy.roky.size())) {
        RadekDPlanu& r = danovy.roky[size_t(radek)];
        if (c && sloupec == 2) r.odpisy = *c;
        else if (c && sloupec == 3) r.uplatneno = *c;
        Currency ops, roc, rd;
        zmenyodpisu::PrepoctiStavDOdpisu(danovy, karta.castka("VSTUPCENAD"), TI001.Rok, ops, roc, rd);
        karta.nastav("OPRAVKYDPS", ops);
        karta.nastav("ROCDODPIS", roc);
        karta.nastav("RDODPIS", rd);
    } else if (g == CRDBGrid23 && radek < int(ucetni.mesice.size())) {
        RadekUPlanu& m = ucetni.mesice[size_t(radek)];
        if (c && sloupec == 1) m.odpisy = *c;
        else if (c && sloupec == 2) m.uplatneno = *c;
    }
    // shown anew once the edit has ended
    QTimer::singleShot(0, this, [this] { zobrazPlany(); });
}

void TFormI11::PrepoctiPlan(int ktery)
{
    if (!opravaOdpisu) return;
    // both plans are rebuilt from the card on a copy; the chosen one is taken
    KartaIM k = karta;
    DanovyPlan d = danovy;
    UcetniPlan u = ucetni;
    sluzba.PrepoctiPlany(k, 99, d, u);
    if (ktery == 1) {
        danovy = d;
        for (const char* n : {"OPRAVKYDPS", "ROCDODPIS", "RDODPIS", "OPRAVKYD", "ZUSTCENAD"}) karta.pole.insert(QLatin1String(n), k.pole.value(QLatin1String(n)));
    } else {
        ucetni = u;
        for (const char* n : {"ROCUODPIS", "OPRAVKYU", "ZUSTCENAU"}) karta.pole.insert(QLatin1String(n), k.pole.value(QLatin1String(n)));
    }
    zobraz();
}

void TFormI11::PrerusOdpisyRoku(int rok)
{
    if (!opravaOdpisu) {
        ui::ShowMessage(txtZm1("Není povolena změna odpisů !"));
        return;
    }
    if (!zmenyodpisu::PrerusOdpisyRoku(danovy, rok, TI001.Rok)) return;
    Currency ops, roc, rd;
    zmenyodpisu::PrepoctiStavDOdpisu(danovy, karta.castka("VSTUPCENAD"), TI001.Rok, ops, roc, rd);
    karta.nastav("OPRAVKYDPS", ops);
    karta.nastav("ROCDODPIS", roc);
    karta.nastav("RDODPIS", rd);
    zobrazPlany();
}
