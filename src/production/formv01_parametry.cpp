// The production parameter window: its pages and edits built from the field
// table, their filling from the row, the key filter, and the save, cancel and close.
#include "production/formv01_parametry.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include "books/popisknihy.h"
#include "platform/ui.h"
#include "production/formv01.h"
#include "production/formvc1.h"
#include "production/sluzbaparametru.h"
#include "shared/context/hlavniokno.h"
#include "shared/startup/formh02.h"


TNastaveniVyroby::TNastaveniVyroby(QWidget* parent)
    : TDialogNastaveni(parent, QStringLiteral("FormV01"), QStringLiteral("Výroba - nastavení parametrů"))
{
    postavOkno(parametryv::Zalozky(), parametryv::Pole().size(), Tlacitka::Dole);
}

QWidget* TNastaveniVyroby::vytvorZalozku(const char* zalozka)
{
    return zalozkaPoli(zalozka, parametryv::Pole(), [](const PoleNastaveni&) { return QStringLiteral("DBEditV"); });
}

// Sets each edit to its loaded text and keeps that text in `nacteno`, the baseline from which Uloz
// tells what was changed. It runs when the window opens and again after a successful save.
void TNastaveniVyroby::Nacti()
{
    // The row shown is that of the loaded production parameters.
    if (FormV01) FormV01->ZajistiParametry();
    // Raised while the code itself sets the texts, so that filling can be told from typing.
    nacitam_ = true;
    for (Edit& e : edity_) {
        e.nacteno = TextHodnoty(*e.pole, FormV01->DatV001);
        nastavTextEditu(e.widget, e.nacteno);
    }
    nacitam_ = false;
    zmenaTlacitek(false);
    btnZavrit->setEnabled(true);
    if (PageControl1->currentIndex() != 0) PageControl1->setCurrentIndex(0);
}

void TNastaveniVyroby::zmenaZalozky(int) {}

bool TNastaveniVyroby::barevnyVstup(const PoleNastaveni&) const { return true; }

// Returning true swallows the key. With choices "012" the key "5" is dropped, while Backspace
// passes because its character is not printable, and combinations with Ctrl pass as well.
bool TNastaveniVyroby::klavesa(QLineEdit* edit, const PoleNastaveni& p, QKeyEvent* k)
{
    // a choice edit takes its digits and the editing keys, nothing else
    if ((p.priznaky & parametryv::Volby) && k->text().size() == 1 && !(k->modifiers() & Qt::ControlModifier)) {
        const QChar c = k->text().at(0);
        if (c.isPrint() && !parametryv::VolbyPole(p).contains(c)) return true;
    }
    return TDialogNastaveni::klavesa(edit, p, k);
}

// Goes in a fixed order: the right, the changed edits, their check, the write, the refill. Each
// failing step returns false before the edits are refilled, so the typed text stays.
bool TNastaveniVyroby::Uloz()
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("V001"), QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return false;
    }
    // The changes go into a copy, so a refused value leaves the held row DatV001 untouched.
    ParamRow v001 = FormV01->DatV001;
    QList<parametryv::Zmena> zmeny;
    for (const Edit& e : edity_) {
        const QString t = textEditu(e.widget);
        // Only edits whose text differs from the loaded one are passed on; columns nobody touched
        // keep the value of the row, not one parsed back from its text.
        if (t != e.nacteno) zmeny.push_back({e.pole, t});
    }
    if (const parametryv::ChybaHodnoty chyba = parametryv::PrevezmiZmeny(zmeny, v001)) {
        if (QWidget* w = editSloupce('1', QString::fromLatin1(chyba.pole->sloupec))) ukazEdit(w);
        ui::ShowMessage(chyba.zprava);
        return false;
    }
    // A failed write is told, and the window keeps the typed values to mend.
    const TVysledekUkonu v = FormV01->ZapisV001(v001);
    if (!v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return false;
    }
    // ZapisV001 has already reread the row, so this shows what was stored and makes it the new
    // baseline.
    Nacti();
    return true;
}

void TNastaveniVyroby::Zrus()
{
    vratNactene();
    zmenaTlacitek(false);
}

void EditV001()
{
    // The row is read afresh before the window is built, and no window opens when that read fails.
    if (!FormV01 || !FormV01->NactiV001(true)) return;
    TNastaveniVyroby d(hlavniOkno() ? hlavniOkno()->okno() : nullptr);
    d.Nacti();
    d.spustNaStreduHlavnihoOkna();
    // Read once more after closing, so DatV001 and TV001 end with the stored row whichever way the
    // window was left.
    FormV01->NactiV001(true);
}

void RegistrujOknaParametruVyroby()
{
    RegistrujOknoBezKlicu(QStringLiteral("TFormV01"), QStringLiteral("mnuParamV"), QStringLiteral("Výroba - nastavení parametrů"),
                          [] { EditV001(); });
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormVC1"),
        .tabulka = QString(),
        .prikaz = QStringLiteral("mnuCVyroba"),
        .titulek = QStringLiteral("Číselníky - výroba"),
        .otevri = OtevreniOknaTridy<TFormVC1>(),
    });
}
