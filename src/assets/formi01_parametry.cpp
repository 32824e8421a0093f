// The asset parameter window: its pages and edits built from the field table,
// their filling from the rows, the key filters, and the save, cancel and close.
#include "assets/formi01_parametry.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include "assets/formi01.h"
#include "assets/formic1.h"
#include "assets/sluzbaparametru.h"
#include "books/popisknihy.h"
#include "platform/ui.h"
#include "shared/context/hlavniokno.h"
#include "shared/startup/formh02.h"

using namespace parametryi;

// The base class lays the window out; this class supplies the pages, the field table and the rules
// peculiar to assets.
TNastaveniMajetku::TNastaveniMajetku(QWidget* parent)
    : TDialogNastaveni(parent, QStringLiteral("FormI01"), QStringLiteral("Majetek - nastavení parametrů"))
{
    postavOkno(Zalozky(), Pole().size(), Tlacitka::Dole);
}

QWidget* TNastaveniMajetku::vytvorZalozku(const char* zalozka)
{
    return zalozkaPoli(zalozka, Pole(), [](const PoleNastaveni& p) {
        return p.tabulka == '1' ? QStringLiteral("DBEditI001_") : QStringLiteral("DBEditD001_");
    });
}

void TNastaveniMajetku::Nacti()
{
    // The rows shown are those of the loaded asset parameters.
    if (FormI01) FormI01->ZajistiParametry();
    nacitam_ = true;
    for (Edit& e : edity_) {
        const ParamRow& r = e.pole->tabulka == '1' ? FormI01->DatI001 : FormI01->DatD001;
        // The text put into the edit is also kept in nacteno. Uloz compares the two to find what
        // was typed, so a field left alone is not sent as a change.
        e.nacteno = TextHodnoty(*e.pole, r);
        nastavTextEditu(e.widget, e.nacteno);
        if (auto* l = qobject_cast<QLineEdit*>(e.widget); l && (e.pole->priznaky & (Zamcene | JenCteni)))
            l->setReadOnly(true);
    }
    nacitam_ = false;
    zmenaTlacitek(false);
    btnZavrit->setEnabled(true);
    if (PageControl1->currentIndex() != 0) PageControl1->setCurrentIndex(0);
}

void TNastaveniMajetku::zmenaZalozky(int) {}

bool TNastaveniMajetku::barevnyVstup(const PoleNastaveni&) const { return true; }

bool TNastaveniMajetku::klavesa(QLineEdit* edit, const PoleNastaveni& p, QKeyEvent* k)
{
    // a yes/no or choice edit takes its characters and the editing keys, nothing else
    if ((p.priznaky & (AnoNe | parametryi::Volby)) && k->text().size() == 1 && !(k->modifiers() & Qt::ControlModifier)) {
        // Upper-casing comes first, so on a yes/no field "a" is tested as "A" and goes on to the
        // base class, while "x" ends here with true. Backspace carries an unprintable character
        // and passes as well.
        const QChar c = k->text().at(0).toUpper();
        const QString dovolene = (p.priznaky & AnoNe) ? QStringLiteral("AN") : VolbyPole(p);
        if (c.isPrint() && !dovolene.contains(c)) return true;
    }
    return TDialogNastaveni::klavesa(edit, p, k);
}

bool TNastaveniMajetku::Uloz()
{
    // Both rows are written together, so the F9 right is needed on I001 and on D001 alike. Lacking
    // one of them refuses the whole save, even when only the other page was edited.
    if (FormH02 && (!FormH02->PravoTab(QStringLiteral("I001"), QStringLiteral("F9"))
                    || !FormH02->PravoTab(QStringLiteral("D001"), QStringLiteral("F9")))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return false;
    }
    // The changes go into copies. A refused value or a failed check thus leaves the rows held by
    // FormI01 as they were read.
    ParamRow i001 = FormI01->DatI001, d001 = FormI01->DatD001;
    // The months are taken before the changes are applied, because ZapisParametry finds the rows
    // by them: when MES is retyped from 3 to 4, the stored row is still sought under 3.
    const QVariant mesI = i001.value(QStringLiteral("MES")), mesD = d001.value(QStringLiteral("MES"));
    QList<Zmena> zmeny;
    for (const Edit& e : edity_) {
        const QString t = textEditu(e.widget);
        if (t != e.nacteno) zmeny.push_back({e.pole, t});
    }
    if (const ChybaHodnoty chyba = PrevezmiZmeny(zmeny, i001, d001)) {
        if (QWidget* w = editSloupce(chyba.pole->tabulka, QString::fromLatin1(chyba.pole->sloupec))) ukazEdit(w);
        ui::ShowMessage(chyba.zprava);
        return false;
    }
    // A failed write is told, and the window keeps the typed values to mend.
    const TVysledekUkonu v = FormI01->ZapisParametry(mesI, i001, mesD, d001);
    if (!v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return false;
    }
    // ZapisParametry has read the rows again, so the edits are refilled from them. Without this
    // nacteno would keep the old texts and the next save would send the same changes again.
    Nacti();
    return true;
}

void TNastaveniMajetku::Zrus()
{
    vratNactene();
    zmenaTlacitek(false);
}

void EditI001()
{
    if (!FormI01) return;
    if (!FormI01->NactiI001(true) || !FormI01->NactiD001(true)) return;
    TNastaveniMajetku d(hlavniOkno() ? hlavniOkno()->okno() : nullptr);
    d.Nacti();
    d.spustNaStreduHlavnihoOkna();
    // The records are read once more after the dialog, however it was closed, so that TI001 and
    // TD001 hold what the tables hold.
    FormI01->NactiI001(true);
    FormI01->NactiD001(true);
}

void RegistrujOknaParametruMajetku()
{
    RegistrujOknoBezKlicu(QStringLiteral("TFormI01"), QStringLiteral("mnuParamI"), QStringLiteral("Majetek - nastavení parametrů"),
                          [] { EditI001(); });
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormIC1"),
        .prikaz = QStringLiteral("mnuCMajetek"),
        .titulek = QStringLiteral("Číselníky - majetek"),
        .otevri = OtevreniOknaTridy<TFormIC1>(),
    });
}
