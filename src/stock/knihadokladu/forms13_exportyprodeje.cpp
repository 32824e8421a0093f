// The partner's file of the sales overview: under the installation's option
// the overview's dialog sends the period's sales to the manufacturer (its
// columns chosen, through the print-data export), as the order statistics or
// as the customers' quarters, saved where the user confirms.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <memory>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shared/dialogs/exporty.h"
#include "shared/records/parametry.h"
#include "shared/text/systemove.h"
#include "stock/knihadokladu/dialogysestav.h"
#include "stock/knihadokladu/exportyprodeje.h"
#include "stock/knihadokladu/forms13.h"

void TFormS13::exportProdeje(const TFormSDG& d)
{
    namespace ep = stock::exportyprodeje;
    const ep::VyberExportu v = d.vyberExportu();
    MemTable radky;
    // The message panel says what is being read, and goes in every case.
    struct Info {
        Info() { UkazInfo1(3, QStringLiteral("Výpočet - prodejní doklady")); }
        ~Info() { UkazInfo1(2, QString()); }
    };
    auto info = std::make_unique<Info>();
    if (Volby.ExportProdejeVyrobci) {
        VCteniFirmy([&](db::Transaction& tr) { ep::NactiProdejVyrobci(tr, v, Volby.VyrobceUcetDistributora, radky); });
        info.reset();
        ExportDatTisk(radky, ep::NazevExportuVyrobci());
        return;
    }
    const bool statistika = Volby.ExportStatistikyZakazek;
    VCteniFirmy([&](db::Transaction& tr) {
        if (statistika) ep::NactiStatistikuZakazek(tr, v, radky);
        else ep::NactiProdejOdberatelu(tr, v, radky);
    });
    const QByteArray obsah = ep::SouborExportu(radky);
    info.reset();
    const QString klic = QString::fromLatin1(statistika ? ep::kParamStatistiky : ep::kParamOdberatelu);
    QString posledni = VratParam(TH002.CU, klic);
    if (posledni.trimmed().isEmpty()) posledni = QDir(VratSlozkuDokumentu()).filePath(QStringLiteral("prodej.csv"));
    const QFileInfo navrh(posledni);
    QFileDialog f(this, QStringLiteral("Export dat do CSV"));
    f.setObjectName(QStringLiteral("SaveDialog1"));
    f.setOption(QFileDialog::DontUseNativeDialog);
    f.setAcceptMode(QFileDialog::AcceptSave);
    f.setFileMode(QFileDialog::AnyFile);
    f.setDefaultSuffix(QStringLiteral("CSV"));
    f.setNameFilters({QStringLiteral("CSV soubor (*.csv)")});
    if (navrh.absoluteDir().exists()) f.setDirectory(navrh.absolutePath());
    f.selectFile(navrh.fileName());
    if (SpustDialog(f) != QDialog::Accepted || f.selectedFiles().isEmpty()) return;
    const QString soubor = f.selectedFiles().first();
    QFile s(soubor);
    if (!s.open(QIODevice::WriteOnly | QIODevice::Truncate) || s.write(obsah) != obsah.size()) {
        const QString chyba = s.errorString();
        // A part written is no file of the partner's.
        if (s.isOpen()) {
            s.close();
            s.remove();
        }
        ui::ShowMessage(QStringLiteral("Soubor ") + QDir::toNativeSeparators(soubor) + QStringLiteral(" nelze zapsat !\r") + chyba);
        return;
    }
    ZapisParam(TH002.CU, klic, soubor);
}
