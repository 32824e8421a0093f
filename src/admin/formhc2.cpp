// The in-house code-list window: its list buttons and the job orders' note.
#include "admin/formhc2.h"
#include <iterator>
#include "admin/poznamkaciselniku.h"

namespace {

// The performances per centre are shown under the centres' name, in the
// status bar and in the print title alike.
const SeznamCiselniku kSeznamyHC2[] = {
    {"btn11", "HC51", "Střediska", "Střediska", "STRED"},
    {"btn12", "HC52", "Podstřediska", "Podstřediska", "STRED;ANAL"},
    {"btn13", "HC53", "Výkony", "Výkony", "VYKON"},
    {"btn14", "HC54", "Výkony na střediskách", "Střediska", "STRED;VYKON"},
    {"btn15", "HC56", "Odpovědnostní místa", "Odpovědnostní místa", "CISODP"},
    {"btn16", "V021", "Zakázky", "Zakázky", "ZAKAZKA"},
};

} // namespace

// Module number 2: the firm's in-house lists.
TFormHC2::TFormHC2(QWidget* parent) : OknoSeznamuCiselniku(2, parent, kSeznamyHC2, std::size(kSeznamyHC2))
{
    setObjectName(QStringLiteral("FormHC2"));
    setWindowTitle(QStringLiteral("Číselníky - vnitropodnik"));
    TabPoznamka = new PoznamkaCiselniku(this, QStringLiteral("Poznámka"), QStringLiteral("V021"), QStringLiteral("POZNAMKA"));
}

void TFormHC2::NastavDetail(const QString& tab) { TabPoznamka->NastavSeznam(tab); }

void TFormHC2::PoOtevreniSeznamu() { TabPoznamka->Obnov(); }
