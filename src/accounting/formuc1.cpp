// The accounting code-list window: its list buttons.
#include "accounting/formuc1.h"
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The lists by button: object name, table, caption of the button, title of the
// list and the key columns the list is sorted and searched by.
struct SeznamUcetnictvi {
    const char* jmeno;
    const char* tabulka;
    const char* tlacitko;
    const char* nazev;
    const char* trideni;
};

const SeznamUcetnictvi kSeznamy[] = {
    {"btn22", "UC11", "Druhy pohybu PD", "Druhy pohybu - daňová evidence", "DP"},
    {"btn23", "UC01", "Sloupce PD", "Sloupce peněžního deníku", "SL"},
    {"btn31", "UC23", "Texty pokl.dokladů", "Texty pokl.dokladů", "PORADI"},
    {"btn32", "UC24", "Texty bank. operací", "Texty bank.operací", "TEXT"},
};

} // namespace

// Module number 3: the code-list window of the accounting.
TFormUC1::TFormUC1(QWidget* parent) : TFormHC0(3, parent)
{
    setObjectName(QStringLiteral("FormUC1"));
    setWindowTitle(QStringLiteral("Číselníky - účetnictví"));
    int poradi = panelSeznamu->indexOf(btn11) + 1;
    for (const SeznamUcetnictvi& s : kSeznamy) {
        QPushButton* b = tlacitkoSeznamu(poradi, QLatin1String(s.jmeno), QString::fromUtf8(s.tlacitko), [this, s] {
            PrepniCis(QLatin1String(s.tabulka), QString::fromUtf8(s.nazev), QLatin1String(s.trideni));
        });
        const QString t = QLatin1String(s.tabulka);
        (t == QLatin1String("UC11") ? btn22 : t == QLatin1String("UC01") ? btn23 : t == QLatin1String("UC23") ? btn31 : btn32) = b;
    }
}
