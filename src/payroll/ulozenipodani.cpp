/*
 * Asks for a target path, writes the bytes there and remembers the path for the next time.
 */
#include "payroll/ulozenipodani.h"
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include "payroll/predanipodani.h"
#include "platform/ui.h"
#include "shared/records/parametry.h"
#include "shared/text/systemove.h"

QString UlozPodani(QWidget* rodic, const QString& titulek, const QString& klic, const QString& jmeno, const QByteArray& bajty,
                   QString* chyba)
{
    QFileDialog d(rodic, titulek);
    d.setObjectName(QStringLiteral("SaveDialog1"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(QStringLiteral("XML"));
    d.setNameFilters({QString::fromUtf8("Soubory XML (*.xml *.XML)")});
    const QString posledni = VratParam(VlastnikInstalace, klic).trimmed();
    QString slozka;
    try {
        // The setting holds the whole path of the last file; only its folder is used.
        slozka = posledni.isEmpty() ? VratSlozkuDokumentu() : QFileInfo(posledni).absolutePath();
    } catch (const std::exception&) {
        // no documents folder: the dialog's own start
    }
    // A remembered folder may have been removed since; the dialog then keeps its own starting
    // place.
    if (!slozka.isEmpty() && QDir(slozka).exists()) d.setDirectory(slozka);
    d.selectFile(jmeno);
    if (SpustDialog(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    const QString cesta = QDir::toNativeSeparators(d.selectedFiles().constFirst());
    try {
        PredaniPodani::ZapisSoubor(cesta, bajty);
    } catch (const std::exception& e) {
        // An empty result also means a cancelled dialog, so the text in `chyba` is what tells a
        // failure apart. The caller may pass null.
        if (chyba) *chyba = QString::fromUtf8(e.what());
        return {};
    }
    // Stored only after the write has succeeded, so a failed target isn't offered again.
    ZapisParam(VlastnikInstalace, klic, cesta);
    return cesta;
}
