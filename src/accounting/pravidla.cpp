#include "accounting/pravidla.h"
#include "books/pravidlatabulek.h"
#include "books/pravidlavyberu.h"

void RegistrujPravidlaUcetnictvi()
{
    // Invoices: Ctrl+Del removes the selected payment, then the document link.
    RegistrujTabulku(QStringLiteral("H021"), {.odkazDokumentu = {QStringLiteral("H048"), QStringLiteral("Faktura"),
                                                                 QStringLiteral("faktur"), QStringLiteral("faktury číslo")},
                                              .mazeUhradu = true});
    RegistrujTabulku(QStringLiteral("H023"), {.odkazDokumentu = {QStringLiteral("H049"), QStringLiteral("Faktura"),
                                                                 QStringLiteral("faktur"), QStringLiteral("faktury číslo")},
                                              .mazeUhradu = true});
    // The journal recomputes what depends on its order.
    RegistrujTabulku(QStringLiteral("H052"), {.zpravaPoradi = true});
    // The picker's lists of the invoices and of the kinds of settlement.
    RegistrujSeznamVyberu(QStringLiteral("H021"), {.titulek = QStringLiteral("Faktury přijaté")});
    RegistrujSeznamVyberu(QStringLiteral("H023"), {.titulek = QStringLiteral("Faktury vystavené")});
    RegistrujSeznamVyberu(QStringLiteral("UC21"), {.titulek = QStringLiteral("Číselník druhů zúčtování"),
                                                   .dotaz = QStringLiteral("SELECT DP,NAZEVDP,PU,UCET FROM UC21")});
}
