/*
 * Describes the office code lists as a table and hands it, with its length and the module number,
 * to OknoSeznamuCiselniku; the constructor itself adds only the object name and the title.
 */
#include "admin/formkc1.h"
#include <iterator>

namespace {

// The count is taken by std::size, so adding a row needs no other number changed here.
const SeznamCiselniku kSeznamyKC1[] = {
    {"btn11", "KC01", "Druhy zásilek", "Druhy zásilek", "DRUH"},
    {"btn12", "KC02", "Druhy akcí", "Druhy akcí", "DRUH"},
    {"btn13", "KC04", "Silniční daň", "Silniční daň", "OBSAH"},
    {"btn14", "KC05", "Kódy úhrad siln.daně", "Kódy úhrad silniční daně", "KOD"},
    {"btn21", "KC06", "Vozidla", "Vozidla", "VOZIDLO"},
    {"btn22", "KC07", "Trasy pracovních cest", "Trasy pracovních cest", "KAM"},
    {"btn23", "KC08", "Účely pracovních cest", "Účely pracovních cest", "UCEL"},
    {"btn24", "KC09", "Sazby stravného", "Sazby stravného", "DATUMDO"},
};

} // namespace

// Module number 8: the office.
TFormKC1::TFormKC1(QWidget* parent) : OknoSeznamuCiselniku(8, parent, kSeznamyKC1, std::size(kSeznamyKC1))
{
    setObjectName(QStringLiteral("FormKC1"));
    setWindowTitle(QStringLiteral("Číselníky - kancelář"));
}
