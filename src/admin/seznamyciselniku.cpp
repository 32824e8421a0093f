/*
 * Puts a table of lists on buttons and switches the window between them. The first row takes over
 * the inherited btn11, the later rows get buttons placed after it, and each press ends in
 * PrepniNaSeznam.
 */
#include "admin/seznamyciselniku.h"
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

OknoSeznamuCiselniku::OknoSeznamuCiselniku(int formX, QWidget* parent, const SeznamCiselniku* seznamy, size_t pocet)
    : TFormHC0(formX, parent), seznamy_(seznamy)
{
    btn11->setText(QString::fromUtf8(seznamy[0].tlacitko));
    int poradi = panelSeznamu->indexOf(btn11) + 1;
    for (size_t i = 1; i < pocet; ++i) {
        const SeznamCiselniku& s = seznamy[i];
        // The lambda holds a reference into the caller's table, not a copy, so that table must
        // outlive the window.
        tlacitkoSeznamu(poradi, QLatin1String(s.jmeno), QString::fromUtf8(s.tlacitko), [this, &s] { PrepniNaSeznam(s); });
    }
}

void OknoSeznamuCiselniku::btn11Click()
{
    if (FrmClosing) return;
    PrepniNaSeznam(seznamy_[0]);
}

void OknoSeznamuCiselniku::PrepniNaSeznam(const SeznamCiselniku& s)
{
    const QString nazev = QString::fromUtf8(s.nazev);
    // Its tabs are there already: the first one shows the list's first part.
    if (NazevTabulky == nazev && TabControl1->count() > 1 && TabControl1->currentIndex() != 0) {
        TabControl1->setCurrentIndex(0);
        if (Tabulka.compare(QLatin1String(s.tabulka), Qt::CaseInsensitive) == 0) return;
    }
    PrepniCis(QLatin1String(s.tabulka), nazev, QLatin1String(s.trideni));
}
