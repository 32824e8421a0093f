// The production code-list window: its list buttons.
#include "production/formvc1.h"
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The lists by button: object name, table, caption of the button, title of the
// list and the key columns the list is sorted and searched by.
struct SeznamVyroby {
    const char* jmeno;
    const char* tabulka;
    const char* tlacitko;
    const char* nazev;
    const char* trideni;
};

const SeznamVyroby kSeznamy[] = {
    {"btn11", "VC07", "Typy energie", "Typy energie", "TE"},
    {"btn12", "VC01", "Technologická  zařízení", "Výrobní zařízení", "ZARIZ"},
    {"btn13", "VC06", "Profese", "Profese", "CISLO"},
    {"btn14", "VC05", "Nemateriálové náklady", "Nemateriálové náklady", "CISLO"},
    {"btn15", "VC08", "Technologické postupy", "Technologické postupy", "CISLO"},
    {"btn16", "VC02", "Kalkulační položky", "Kalkulační položky", "CISKP"},
    {"btn17", "VC03", "Kalkulační vzorce", "Kalkulační vzorce", "CISKV"},
    {"btn18", "VC04", "Kalk.vzorce - položky", "Kalkulační vzorce - položky", "CISKV;KPZ"},
    {"btn19", "VC09", "Přehledy mezd", "Mzdové přehledy", "SESTAVA"},
    {"btn20", "VC10", "Pořadí výroby", "Pořadí výroby", "PORADI"},
    {"btn21", "V024", "Výrobní operace", "Výrobní operace", "CISOPER"},
};

} // namespace

// Module number 5: the firm data database.
TFormVC1::TFormVC1(QWidget* parent) : TFormHC0(5, parent)
{
    setObjectName(QStringLiteral("FormVC1"));
    setWindowTitle(QStringLiteral("Číselníky - výroba"));
    btn11->setText(QString::fromUtf8(kSeznamy[0].tlacitko));
    int poradi = panelSeznamu->indexOf(btn11) + 1;
    for (const SeznamVyroby& s : kSeznamy) {
        if (&s == &kSeznamy[0]) continue;
        tlacitkoSeznamu(poradi, QLatin1String(s.jmeno), QString::fromUtf8(s.tlacitko), [this, s] {
            PrepniCis(QLatin1String(s.tabulka), QString::fromUtf8(s.nazev), QLatin1String(s.trideni));
        });
    }
}

void TFormVC1::btn11Click()
{
    if (FrmClosing) return;
    PrepniCis(QLatin1String(kSeznamy[0].tabulka), QString::fromUtf8(kSeznamy[0].nazev), QLatin1String(kSeznamy[0].trideni));
}
