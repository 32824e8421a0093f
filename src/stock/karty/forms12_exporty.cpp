// The stock-card book's data outputs from the action menu: the cards with
// their balances and prices as CSV and the availability of one warehouse as
// XML for a web shop, each into a file the user chooses (the last one kept
// per user).
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include "platform/db/database.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "stock/karty/exportykaret.h"
#include "stock/karty/forms12.h"

void TFormS12::postavExportyKaret(QMenu* menu)
{
    QAction* web = menu->addAction(QStringLiteral("Výstup dat - aktualizace web-shop"));
    web->setObjectName(QStringLiteral("mnuF8A51"));
    web->setEnabled(false);
    web->setToolTip(QStringLiteral("Výstup stavu zásob pro web-shop s odesláním přes FTPS přijde s dalším vydáním"));
    QAction* csv = menu->addAction(QStringLiteral("Výstup dat - položky se stavem do CSV"));
    csv->setObjectName(QStringLiteral("mnuF8A52"));
    connect(csv, &QAction::triggered, this, [this] { ExportSkladCSV(); });
    QAction* xml = menu->addAction(QStringLiteral("Výstup dat - aktualizace dostupnosti (XML)"));
    xml->setObjectName(QStringLiteral("mnuF8A53"));
    connect(xml, &QAction::triggered, this, [this] { ExportDostupnostXML(); });
}

namespace {

// The file of the last export under `klic`, else `vychozi` in the work folder, as the save dialog offers it.
QString souborExportu(const char* klic, const QString& vychozi, const QString& titulek, const QString& filtr)
{
    QString posledni = VratParam(TH002.CU, QLatin1String(klic)).trimmed();
    if (posledni.isEmpty()) posledni = QDir(DataModule1->workDir).filePath(vychozi);
    return ui::ChooseFile(titulek, posledni, filtr, true);
}

bool zapisExport(const QByteArray& data, const QString& soubor)
{
    QString chyba;
    if (safefile::writeReplace(data, soubor, &chyba)) return true;
    ZapisLog(chyba);
    ui::ShowMessage(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze zapsat !\n") + chyba);
    return false;
}

}   // namespace

void TFormS12::ExportSkladCSV()
{
    const QString soubor = souborExportu("EXPCSVS010", QStringLiteral("polozky.csv"), QStringLiteral("Export skladových položek"),
                                         QStringLiteral("CSV soubory (*.csv)"));
    if (soubor.isEmpty()) return SetFocus1();
    QByteArray data;
    int radku = 0;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        data = stock::ExportSkladCSV(tr, QSet<QString>(f5key.cbegin(), f5key.cend()), Volby.KopieBezCen, radku);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return SetFocus1();
    }
    if (!zapisExport(data, soubor)) return SetFocus1();
    ZapisParam(TH002.CU, QStringLiteral("EXPCSVS010"), soubor);
    ui::ShowMessage(QStringLiteral("Vyexportováno ") + QString::number(radku) + QStringLiteral(" vybraných položek \ndo souboru \"")
                    + soubor + QLatin1Char('"'));
    SetFocus1();
}

void TFormS12::ExportDostupnostXML()
{
    QDialog d(this);
    d.setObjectName(QStringLiteral("DialogDostupnost"));
    d.setWindowTitle(QStringLiteral("Export skladové dostupnosti"));
    auto* f = new QFormLayout(&d);
    auto* edit = new QLineEdit(QStringLiteral("1"), &d);
    edit->setObjectName(QStringLiteral("EditSklad"));
    edit->setMaxLength(5);
    f->addRow(QStringLiteral("Zadej číslo skladu: "), edit);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    f->addRow(b);
    connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // Cancelling keeps the warehouse offered; an answer that is no warehouse number is warehouse 1.
    int sklad = 1;
    if (SpustDialog(d) == QDialog::Accepted) {
        bool ok = false;
        const int s = edit->text().trimmed().toInt(&ok);
        if (ok && s >= 0 && s <= 999) sklad = s;
    }
    const QString soubor = souborExportu("EXPXMLS011", QStringLiteral("dostupnost.xml"), QStringLiteral("Export skladové dostupnosti"),
                                         QStringLiteral("XML soubory (*.xml)"));
    if (soubor.isEmpty()) return SetFocus1();
    QByteArray data;
    int polozek = 0;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        data = stock::ExportDostupnostXML(tr, sklad, polozek);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return SetFocus1();
    }
    if (!zapisExport(data, soubor)) return SetFocus1();
    ZapisParam(TH002.CU, QStringLiteral("EXPXMLS011"), soubor);
    ui::ShowMessage(QStringLiteral("Vyexportováno ") + QString::number(polozek) + QStringLiteral(" vybraných položek\ndo souboru \"")
                    + soubor + QLatin1Char('"'));
    SetFocus1();
}
