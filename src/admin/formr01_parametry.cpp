// The real-estate parameter window: its pages and edits built from the field
// table, their filling from the row, and the save, cancel and close; the
// menu command of the SIPO closing.
#include "admin/formr01_parametry.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include "admin/formr01.h"
#include "admin/sluzbar01.h"
#include "books/popisknihy.h"
#include "platform/ui.h"
#include "shared/context/hlavniokno.h"
#include "shared/startup/formh02.h"

TNastaveniReality::TNastaveniReality(QWidget* parent)
    : TDialogNastaveni(parent, QStringLiteral("FormR01"), QStringLiteral("QX Reality - nastavení parametrů"))
{
    postavOkno(parametryr::Zalozky(), parametryr::Pole().size(), Tlacitka::Dole);
}

QWidget* TNastaveniReality::vytvorZalozku(const char* zalozka)
{
    return zalozkaPoli(zalozka, parametryr::Pole(), [](const PoleNastaveni&) { return QStringLiteral("DBEditR"); });
}

// Fills the edits from the row held by FormR01, which must exist. The text shown is also kept in
// nacteno, the measure by which Uloz finds what was changed.
void TNastaveniReality::Nacti()
{
    nacitam_ = true;
    for (Edit& e : edity_) {
        e.nacteno = TextHodnoty(*e.pole, FormR01->DatR001);
        nastavTextEditu(e.widget, e.nacteno);
    }
    nacitam_ = false;
    // Comes after the filling, so that freshly loaded values do not leave the window marked as
    // changed.
    zmenaTlacitek(false);
    btnZavrit->setEnabled(true);
    if (PageControl1->currentIndex() != 0) PageControl1->setCurrentIndex(0);
}

// Nothing to load on a page change: Nacti fills the edits of all pages at once.
void TNastaveniReality::zmenaZalozky(int) {}

bool TNastaveniReality::barevnyVstup(const PoleNastaveni&) const { return true; }

// Collects the changed edits, checks them on a copy of the row and writes it. False means nothing
// was accepted and the window keeps the typed text.
bool TNastaveniReality::Uloz()
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("R001"), QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return false;
    }
    // A copy, so a refused value cannot reach the row that the rest of the program reads.
    ParamRow r001 = FormR01->DatR001;
    QList<ZmenaPole> zmeny;
    for (const Edit& e : edity_) {
        const QString t = textEditu(e.widget);
        // Texts are compared, so an edit changed and then typed back to its loaded text is not a
        // change.
        if (t != e.nacteno) zmeny.push_back({e.pole, t});
    }
    if (const ChybaPole chyba = parametryr::PrevezmiZmeny(zmeny, r001)) {
        if (QWidget* w = editSloupce('1', QString::fromLatin1(chyba.pole->sloupec))) ukazEdit(w);
        ui::ShowMessage(chyba.zprava);
        return false;
    }
    // A failed write is told, and the window keeps the typed values to mend.
    const TVysledekUkonu v = FormR01->ZapisR001(r001);
    if (!v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return false;
    }
    // Shows the row as reread after the write and makes it the new basis for comparison.
    Nacti();
    return true;
}

void TNastaveniReality::Zrus()
{
    vratNactene();
    zmenaTlacitek(false);
}

void EditR001()
{
    // The window opens only over a freshly read row; Nacti relies on FormR01 being there.
    if (!FormR01 || !FormR01->NactiR001(true)) return;
    TNastaveniReality d(hlavniOkno() ? hlavniOkno()->okno() : nullptr);
    d.Nacti();
    d.spustNaStreduHlavnihoOkna();
    // Once the window is closed, TR001 and DatR001 are brought back to what the table holds.
    FormR01->NactiR001(true);
}

void UzavriObdobiSipo()
{
    // Read first, so the question names the period and batch now stored in the table.
    if (!FormR01 || !FormR01->NactiR001(true)) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("R001"), QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    if (!ui::Question(QStringLiteral("Uzavřít období SIPO %1/%2 (dávka změn č. %3) ?")
                          .arg(TR001.SipoMes).arg(TR001.SipoRok).arg(TR001.SipoDavka)))
        return;
    const TVysledekUkonu v = FormR01->UzaverkaSIPO(true);
    if (!v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return;
    }
    // UzaverkaSIPO has reread the row, so these values are the period after the closing, not the
    // one asked about.
    ui::ShowMessage(QStringLiteral("Otevřeno období SIPO %1/%2.").arg(TR001.SipoMes).arg(TR001.SipoRok));
}

void RegistrujOknoParametruRealit()
{
    RegistrujOknoBezKlicu(QStringLiteral("TFormR01"), QStringLiteral("mnuRParam"),
                          QStringLiteral("QX Reality - nastavení parametrů"), [] { EditR001(); });
    RegistrujOknoBezKlicu(QStringLiteral("TFormR01U"), QStringLiteral("mnuRUzaverka"),
                          QStringLiteral("Uzávěrka období SIPO"), [] { UzavriObdobiSipo(); });
}
