#include "admin/formhc3.h"
#include <iterator>
#include "platform/secrets.h"
#include "platform/ui.h"

namespace {

const SeznamCiselniku kSeznamyHC3[] = {
    {"btn11", "H014", "Definice firmy - uzly", "Definice firmy - uzly", "UZEL"},
    {"btn12", "HP02", "Definice přenosu dat", "Definice přenosu dat", "Tabulka;ProUzel"},
    {"btn13", "HP03", "Nastavení přenosu", "Nastavení přenosu", "Poradi"},
    {"btn14", "HP04", "Aktualizace údajů", "Aktualizace údajů", "ID"},
    {"btn21", "HP05", "Partnerské firmy", "Partnerské firmy", "ID"},
    {"btn22", "HP06", "Dodavatelé", "Dodavatelé", "ID"},
};

} // namespace

// Module number 9: the firm's network.
TFormHC3::TFormHC3(QWidget* parent) : OknoSeznamuCiselniku(9, parent, kSeznamyHC3, std::size(kSeznamyHC3))
{
    setObjectName(QStringLiteral("FormHC3"));
    setWindowTitle(QStringLiteral("Definice firmy"));
}

bool TFormHC3::PredUlozenimRadku(MemTable& t)
{
    if (Tabulka != QLatin1String("HP06") || !t.hasField(QStringLiteral("HESLO"))) return true;
    MemField heslo = t.FieldByName(QStringLiteral("HESLO"));
    const QString h = heslo.AsString();
    if (h.isEmpty() || secrets::isSealed(h)) return true;
    try {
        heslo.setAsString(secrets::sealShared(h));
    } catch (const secrets::KeyError& e) {
        // Nothing in clear: the row stays in editing with the message why.
        ui::ShowMessage(QString::fromUtf8(e.what()));
        MemTable::Abort();
    }
    return true;
}
