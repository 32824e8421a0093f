// The payroll code-list window: its list buttons.
#include "payroll/formmc1.h"
#include <QPushButton>
#include <QVBoxLayout>
#include "shared/codelists/vzoryciselniku.h"

namespace {

// The lists by button: table, caption of the button, title of the list and
// the key columns the list is sorted and searched by.
struct SeznamMezd {
    const char* tabulka;
    const char* tlacitko;
    const char* nazev;
    const char* trideni;
};

const SeznamMezd kSeznamy[] = {
    {"MC01", "Kalendář", "Kalendář", "MESIC"},
    {"MC02", "Kalendář svátků", "Kalendář svátků", "Datum"},
    {"MC03", "Pojišťovny", "Pojišťovny", "ZDRAVPOJ"},
    {"MC04", "Mzdové složky", "Mzdové složky", "DRUHMZD"},
    {"MC05", "Skupiny PPV", "Skupiny PPV", "SKUPINA"},
    {"MC06", "Druhy PPV", "Druhy PPV", "PPVDR"},
    {"MC07", "Srážky ze mzdy", "Srážky z mezd", "TYP"},
    {"MC09", "Odchody z PP", "Odchody z prac.poměru", "CISLO"},
    {"MC10", "Účty na daň z příjmu", "Účty na daň z příjmu", "STRED;KOD"},
    {"MC11", "Číselník prací", "Číselník prací", "CPRACE"},
    {"MC12", "Druhy zařazení", "Druhy zařazení", "CISLO"},
    {"MC13", "Skupiny, třídy zařazení", "Skupiny, třídy - zařazení pracovníků", "TRIDA;SKUPINA"},
    {"MC14", "Druhy akcí", "Druhy akcí", "Druh"},
    {"MS01", "Sazby daně z příjmu", "Sazby daně z příjmu", "Rok;KcOd"},
    {"MS02", "Názvy řádků mzd.listů", "Názvy řádků mzdových listů", "Radek"},
    {"MS03", "Číselník OKEČ", "Číselník OKEČ", "OKEC_KOD"},
    {"MS04", "Druhy absence", "Druhy absence", "Por"},
    {"MS05", "Zákonné hodnoty", "Zákonné hodnoty mezd podle období", "NAZEV;OBDOBIOD"},
    {"MS13", "Okresní správy SZ", "Okresní správy sociálního zabezpečení", "OKRES"},
};

} // namespace

// Module number 6: the code-list window of the payroll.
TFormMC1::TFormMC1(QWidget* parent) : TFormHC0(6, parent)
{
    setObjectName(QStringLiteral("FormMC1"));
    setWindowTitle(QStringLiteral("Číselníky - mzdy"));
    btn11->setText(QString::fromUtf8(kSeznamy[0].tlacitko));
    int poradi = panelSeznamu->indexOf(btn11) + 1;
    for (const SeznamMezd& s : kSeznamy) {
        if (&s == &kSeznamy[0]) continue;
        tlacitkoSeznamu(poradi, QStringLiteral("btn") + QLatin1String(s.tabulka), QString::fromUtf8(s.tlacitko), [this, s] {
            prepni(QLatin1String(s.tabulka), QString::fromUtf8(s.nazev), QLatin1String(s.trideni));
        });
    }
}

void TFormMC1::btn11Click()
{
    if (FrmClosing) return;
    prepni(QLatin1String(kSeznamy[0].tabulka), QString::fromUtf8(kSeznamy[0].nazev), QLatin1String(kSeznamy[0].trideni));
}

void TFormMC1::prepni(const QString& tab, const QString& nazev, const QString& trid)
{
    PrepniCis(tab, nazev, trid);
    // only a list with a template of its own offers the import
    btnImport->setEnabled(MaVzorCiselniku(tab));
}
