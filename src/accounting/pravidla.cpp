#include "accounting/pravidla.h"
#include "books/pravidlatabulek.h"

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
}
