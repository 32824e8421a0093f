// The office parameter window: its pages and edits built from the field table,
// their filling from the row, the key filter, and the save, cancel and close.
#include "admin/formk01_parametry.h"
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include "admin/formk01.h"
#include "admin/sluzbak01.h"
#include "books/popisknihy.h"
#include "platform/ui.h"
#include "shared/context/hlavniokno.h"
#include "shared/startup/formh02.h"


TNastaveniKancelare::TNastaveniKancelare(QWidget* parent)
    : TDialogNastaveni(parent, QStringLiteral("FormK01"), QStringLiteral("Kancelář - nastavení parametrů"))
{
    postavOkno(parametryk::Zalozky(), parametryk::Pole().size(), Tlacitka::Dole);
    for (const Edit& e : edity_)
        if (auto* l = qobject_cast<QLineEdit*>(e.widget); l && (e.pole->priznaky & parametryk::Heslo))
            l->setEchoMode(QLineEdit::Password);
}

QWidget* TNastaveniKancelare::vytvorZalozku(const char* zalozka)
{
    QWidget* edity = zalozkaPoli(zalozka, parametryk::Pole(), [](const PoleNastaveni&) { return QStringLiteral("DBEditK"); });
    if (QString::fromUtf8(zalozka) != QLatin1String("Kniha jízd")) return edity;
    // The log book's own group stands empty above the trips: its settings are
    // those of the vehicles in their code list.
    auto* obsah = new QWidget;
    auto* sloupec = new QVBoxLayout(obsah);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->addWidget(new QGroupBox(QStringLiteral("Kniha jízd"), obsah));
    sloupec->addWidget(edity, 1);
    return obsah;
}

void TNastaveniKancelare::Nacti()
{
    if (FormK01) FormK01->ZajistiParametry();
    nacitam_ = true;
    for (Edit& e : edity_) {
        // The password in the edit is the one the row opens to, masked; the
        // sealed text never reaches the screen.
        e.nacteno = (e.pole->priznaky & parametryk::Heslo) ? TK001.SMTP_pasw : TextHodnoty(*e.pole, FormK01->DatK001);
        nastavTextEditu(e.widget, e.nacteno);
    }
    nacitam_ = false;
    zmenaTlacitek(false);
    btnZavrit->setEnabled(true);
    if (PageControl1->currentIndex() != 0) PageControl1->setCurrentIndex(0);
}

void TNastaveniKancelare::zmenaZalozky(int) {}

bool TNastaveniKancelare::barevnyVstup(const PoleNastaveni&) const { return true; }

bool TNastaveniKancelare::klavesa(QLineEdit* edit, const PoleNastaveni& p, QKeyEvent* k)
{
    // a choice edit takes its digits and the editing keys, nothing else
    if ((p.priznaky & parametryk::Volby) && k->text().size() == 1 && !(k->modifiers() & Qt::ControlModifier)) {
        const QChar c = k->text().at(0);
        if (c.isPrint() && !parametryk::VolbyPole(p).contains(c)) return true;
    }
    return TDialogNastaveni::klavesa(edit, p, k);
}

bool TNastaveniKancelare::Uloz()
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("K001"), QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return false;
    }
    ParamRow k001 = FormK01->DatK001;
    QList<parametryk::Zmena> zmeny;
    for (const Edit& e : edity_) {
        const QString t = textEditu(e.widget);
        if (t != e.nacteno) zmeny.push_back({e.pole, t});
    }
    if (const parametryk::ChybaHodnoty chyba = parametryk::PrevezmiZmeny(zmeny, k001)) {
        if (QWidget* w = editSloupce('1', QString::fromLatin1(chyba.pole->sloupec))) ukazEdit(w);
        ui::ShowMessage(chyba.zprava);
        return false;
    }
    // A failed write is told, and the window keeps the typed values to mend.
    const TVysledekUkonu v = FormK01->ZapisK001(k001);
    if (!v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return false;
    }
    Nacti();
    return true;
}

void TNastaveniKancelare::Zrus()
{
    vratNactene();
    zmenaTlacitek(false);
}

void EditK001()
{
    if (!FormK01 || !FormK01->NactiK001(true)) return;
    TNastaveniKancelare d(hlavniOkno() ? hlavniOkno()->okno() : nullptr);
    d.Nacti();
    d.spustNaStreduHlavnihoOkna();
    FormK01->NactiK001(true);
}

void RegistrujOknoParametruKancelare()
{
    RegistrujOknoBezKlicu(QStringLiteral("TFormK01"), QStringLiteral("mnuParamK"),
                          QStringLiteral("Kancelář - nastavení parametrů"), [] { EditK001(); });
}
