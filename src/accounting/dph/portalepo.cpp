#include "accounting/dph/portalepo.h"
#include <QDesktopServices>
#include <QUrl>
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/printing/soubory.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shared/text/systemove.h"

QString HostitelPortalu(const QString& klic, const QString& vychozi)
{
    const QString h = VratParam(VlastnikInstalace, klic).trimmed();
    return h.isEmpty() ? vychozi : h;
}

QString HostitelEPO() { return HostitelPortalu(QStringLiteral("PORTAL_EPO"), QStringLiteral("adisepo.financnisprava.cz")); }

void OznamZapisPisemnosti(const QString& cesta, const QString& hostitel, bool nabidnout)
{
    const QString zprava = QStringLiteral("Byl zapsán soubor ") + cesta + QStringLiteral("\rPokračujte ve zpracování souboru na ") +
                           hostitel;
    if (!nabidnout) {
        ui::ShowMessage(zprava);
        return;
    }
    if (!ui::Question(zprava + QStringLiteral("\rOtevřít portál adisepo v prohlížeči ?"))) return;
    const QString adresa = QStringLiteral("https://") + hostitel + QStringLiteral("/pmd/epo/formulare?nacteni=1");
    const QString program = TU002.Web_Prohlizec < 1 ? QString() : NajdiProgram(TU002.Web_Prohlizec + 5);
    if (program.isEmpty()) QDesktopServices::openUrl(QUrl(adresa));
    else ExecAndWait(program, {adresa}, false);
}
