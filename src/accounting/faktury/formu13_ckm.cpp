// "Export pohledávek - CKM" of the issued-invoice book: the pledge
// contract's number asked (and remembered for the user), the receivables
// built by the export service, the file written whole or not at all.
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include "accounting/faktury/ckmfv.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/formudv.h"
#include "platform/programtime.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"

// The two commands share nothing but the form: the export does its work here, while the
// track-and-trace one only shows its own dialog. In the export, the request structure carries the
// contract number, today's date and the keys marked in the list to the service, and the result
// brings back an error text, a count and the finished content. The file name is asked for only
// once there is something to write. Two values are kept per user, the contract number and the
// folder, each stored at its own point of the run.
void TFormU13::ExportPohledavekCKM()
{
    const QString klic = QStringLiteral("FV_CKM_SMLOUVA");
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("InputCKM"));
    d.setWindowTitle(QStringLiteral("Export pohledávek - CKM formát"));
    d.setLabelText(QStringLiteral("Zadej číslo zástavní smlouvy"));
    d.setTextValue(VratParam(TH002.CU, klic).trimmed());
    const bool potvrzeno = SpustDialog(d) == QDialog::Accepted;
    // Cancelling falls back to the remembered number, so the export stops here only when the
    // resulting number is blank.
    const QString smlouva = potvrzeno ? d.textValue().trimmed() : VratParam(TH002.CU, klic).trimmed();
    if (smlouva.isEmpty()) return;
    fv::ZadaniCKM z;
    z.smlouva = smlouva;
    z.dnes = programtime::today();
    for (const QString& k : std::as_const(f5key)) z.oznacene << k.toLongLong();
    fv::VysledekCKM v;
    try {
        v = VCteniFirmy([&](db::Transaction& t) { return fv::ExportPohledavekCKM(t, z); });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Export pohledávek se nepodařil !"));
        return;
    }
    if (!v.chyba.isEmpty()) {
        ui::ShowMessage(v.chyba);
        return;
    }
    // Stored only after the service accepted the request, and before the count is tested, so a run
    // that finds no invoice still remembers the number. One longer than kDelkaSmlouvyCKM is not
    // stored.
    if (smlouva.size() <= fv::kDelkaSmlouvyCKM) ZapisParam(TH002.CU, klic, smlouva);
    if (v.pocet == 0) {
        ui::ShowMessage(QStringLiteral("Pro export pohledávek nebyla nalezena žádná faktura !"));
        return;
    }
    QString slozka = VratParam(TH002.CU, QStringLiteral("FV_CKM_DIR")).trimmed();
    if (slozka.isEmpty()) slozka = QDir::homePath();
    const QString soubor = ui::ChooseFile(QStringLiteral("Export pohledávek - CKM soubor"), QDir(slozka).filePath(QStringLiteral("POHL.CKM")),
                                          QStringLiteral("Soubor CKM|*.CKM"), true);
    if (soubor.isEmpty()) return;
    QString chyba;
    // the bank gets the whole file or none: a cut one would pledge less than it says
    if (!safefile::writeReplace(v.obsah, soubor, &chyba)) {
        ZapisLog(chyba);
        ui::ShowMessage(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze zapsat !"));
        return;
    }
    // Stored last, so a cancelled choice or a failed write leaves the previous folder on offer.
    ZapisParam(TH002.CU, QStringLiteral("FV_CKM_DIR"), QFileInfo(soubor).absolutePath());
    ui::ShowMessage(QStringLiteral("Pohledávky (") + QString::number(v.pocet) + QStringLiteral(") byly zapsány do souboru ") + soubor
                    + QStringLiteral(" !"));
}

void TFormU13::ExportTrackAndTrace()
{
    TFormUDV d(this);
    SpustDialog(d);
}
