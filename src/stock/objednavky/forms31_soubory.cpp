// The order data files of the orders book: the marked orders saved as a pair
// of files, and such a pair read in as new orders of the user's book.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <memory>
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/soubory.h"
#include "shared/records/parametry.h"
#include "shared/records/ts002.h"
#include "stock/objednavky/formsez.h"
#include "stock/objednavky/forms31.h"
#include "stock/objednavky/souboryobjednavek.h"

namespace obj = stock::objednavky;

namespace {

// Used by both the export and the import, so that each offers the same kinds of files; ";;"
// separates the choices.
const QString kFiltrDat = QStringLiteral("Datové soubory (*.dat);;Všechny soubory (*.*)");

// The remembered file of `kod`, else "objednavky.dat" of the work folder.
QString zapamatovany(const QString& kod)
{
    QString s;
    try {
        // A parameter that cannot be read is only logged. `s` then stays empty and the default
        // file is offered, so the dialog opens in either case.
        s = VratParam(VlastnikInstalace, kod).trimmed();
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    return s.isEmpty() ? QDir(VratPracovniSlozku()).filePath(QStringLiteral("objednavky.dat")) : s;
}

} // namespace

// Appends the actions to MenuF8 in the order in which they are to appear, so MenuF8 must already
// exist. The handlers of the two note actions, mnuF8A31 and mnuF8A32, belong to the line tools.
void TFormS31::postavSoubory()
{
    // The action pointer is taken by reference: the member is set inside the call, and the connect
    // that follows each call relies on it.
    auto akce = [this](QAction*& a, const char* jmeno, const QString& text) {
        a = MenuF8->addAction(text);
        a->setObjectName(QLatin1String(jmeno));
    };
    akce(mnuF8A41, "mnuF8A41", QStringLiteral("Uložit objednávky do souboru"));
    connect(mnuF8A41, &QAction::triggered, this, [this] { mnuF8A41Click(); });
    akce(mnuF8A42, "mnuF8A42", QStringLiteral("Načíst objednávky ze souboru"));
    connect(mnuF8A42, &QAction::triggered, this, [this] { mnuF8A42Click(); });
    akce(mnuF8CSV, "mnuF8CSV", QStringLiteral("Export do CSV"));
    connect(mnuF8CSV, &QAction::triggered, this, [this] { mnuF8CSVClick(); });
    akce(mnuF8A31, "mnuF8A31", QStringLiteral("Zadat poznámku k souhrnu výdeje"));
    connect(mnuF8A31, &QAction::triggered, this, [this] { mnuF8A31Click(); });
    akce(mnuF8A32, "mnuF8A32", QStringLiteral("Interní poznámka"));
    connect(mnuF8A32, &QAction::triggered, this, [this] { mnuF8A32Click(); });
}

// Works only from the marked orders, without falling back to the current one as mnuF8CSVClick
// does. The data are read into two memory tables first and the files are written from them
// afterwards.
void TFormS31::mnuF8A41Click()
{
    QList<int64_t> cisla;
    for (const QString& k : f5key) cisla << k.trimmed().toLongLong();
    // A key that is not a number converts to 0 and is removed here: the keys "12", "x" and "15"
    // give 12, 0, 15 and then 12, 15.
    cisla.removeAll(0);
    if (cisla.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nejsou označeny žádné objednávky !"));
        return;
    }
    QString soubor = ui::ChooseFile(QStringLiteral("Export přijatých objednávek"), zapamatovany(QStringLiteral("OBJPEXPORT")),
                                    kFiltrDat, true);
    if (soubor.trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Zápis objednávek nebyl dokončen !"));
        return;
    }
    // The ending is added only when there is none: "export" becomes "export.dat", while
    // "export.txt" stays as chosen.
    if (QFileInfo(soubor).suffix().isEmpty()) soubor += QStringLiteral(".dat");
    MemTable hlavy(QStringLiteral("S041")), radky(QStringLiteral("S042"));
    // Collects the failure of either step, the read's exception or the message of the file
    // writing, so that both are logged and shown in one place.
    QString chyba;
    try {
        VCteniFirmy([&](db::Transaction& tr) { obj::NactiObjednavkyKUlozeni(tr, cisla, hlavy, radky); });
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    // After a failed read the files are not written at all, since the tables may be empty or only
    // partly filled.
    if (chyba.isEmpty()) obj::UlozSouboryObjednavek(soubor, hlavy, radky, chyba);
    if (!chyba.isEmpty()) {
        ZapisLog(QStringLiteral("TFormS31.mnuF8A41Click: ") + chyba);
        ui::ShowMessage(chyba);
        return;
    }
    // Remembered only after a successful save, so a failed one leaves the previous file as the
    // next offer.
    ZapisParam(VlastnikInstalace, QStringLiteral("OBJPEXPORT"), soubor);
    ui::ShowMessage(QStringLiteral("Objednávky byly zapsány do souboru\r") + soubor);
    SetFocus1();
}

// Loads the pair into memory, stores it as new orders through ProvedUkon, and only then deletes
// the files and moves to the first new order.
void TFormS31::mnuF8A42Click()
{
    if (!pravoImportu()) return;
    const QString soubor = ui::ChooseFile(QStringLiteral("Import přijatých objednávek"), zapamatovany(QStringLiteral("OBJPIMPORT")),
                                          kFiltrDat);
    if (soubor.trimmed().isEmpty()) return;
    // The tables are held by shared pointers because the write operation gets them too and must
    // not depend on the life of this method's variables.
    auto hlavy = std::make_shared<MemTable>(QStringLiteral("S041"));
    auto radky = std::make_shared<MemTable>(QStringLiteral("S042"));
    QString chyba;
    if (!obj::NactiSouboryObjednavek(soubor, *hlavy, *radky, chyba)) {
        ui::ShowMessage(chyba);
        return;
    }
    // Remembered once the pair has been read, even if storing the orders then fails, so the next
    // attempt offers the same file.
    ZapisParam(VlastnikInstalace, QStringLiteral("OBJPIMPORT"), soubor);
    // Passed in empty for the operation to fill; after a successful write it serves for the
    // positioning and for the count in the message.
    auto cisla = std::make_shared<QList<int64_t>>();
    // Leaving here on a failed write keeps both files on the disk, so the import can be repeated.
    if (!ProvedUkon(obj::UkonNacteniObjednavek(hlavy, radky, int(TS002.KnihaPObj), cisla, soubor))) return;
    // Read once: the pair goes, so that it is not read in again.
    QFile::remove(obj::SouborRadkuObjednavek(soubor));
    QFile::remove(soubor);
    obnovSeznam();
    try {
        // Has to follow obnovSeznam, as the new orders are not in the list before it. A failure
        // here is only logged, because the orders are already stored.
        if (!cisla->isEmpty()) pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(cisla->first())});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    ui::ShowMessage(QStringLiteral("Objednávky (") + QString::number(cisla->size()) + QStringLiteral(") byly načteny !"));
}

// Appends the items prepared in the dialog to the lines of the order being entered. They go into
// the memory table only; this method writes nothing to the database.
void TFormS31::ImportPolozek()
{
    if (!porizuje()) {
        ui::ShowMessage(QStringLiteral("Položky lze načíst jen do pořizované objednávky."));
        return;
    }
    TFormSEZ d(this);
    if (SpustDialog(d) != QDialog::Accepted || !d.DatA2.isActive()) return;
    MemTable& r = pamet.S242;
    // Each prepared item a new line, its columns into the line's of the same names.
    for (d.DatA2.First(); !d.DatA2.Eof(); d.DatA2.Next()) {
        r.Append();
        for (int i = 0; i < d.DatA2.fieldCount(); ++i) {
            // The names are matched in upper case, so a source column "mnoz" fills the line's
            // MNOZ.
            const QString jmeno = d.DatA2.fieldDef(i).name.toUpper();
            const MemField f = d.DatA2.field(i);
            // A null is skipped rather than copied, so it does not overwrite a value the new line
            // already has. Unknown and read-only columns are passed over too.
            if (!r.hasField(jmeno) || f.isNull() || r.fieldDef(r.fieldIndex(jmeno)).readOnly) continue;
            r.FieldByName(jmeno).setValue(f.AsVariant());
        }
        // A line that is refused is cancelled alone and the remaining items are still taken.
        if (!r.Post()) r.Cancel();
    }
}

// Writes one of two CSV exports, chosen by Volby.ObjExportKontakty: the customers' contacts, or
// the selected orders.
void TFormS31::mnuF8CSVClick()
{
    QList<int64_t> cisla;
    for (const QString& k : f5key) cisla << k.trimmed().toLongLong();
    cisla.removeAll(0);
    // With nothing usable marked, the current order is exported alone; a current number of 0 means
    // there is none.
    if (cisla.isEmpty() && aktualniObjednavka() != 0) cisla << aktualniObjednavka();
    // The customers' contacts are read from every order, whatever is marked.
    if (cisla.isEmpty() && !Volby.ObjExportKontakty) return;
    QString soubor = ui::ChooseFile(QStringLiteral("Uložit vybrané objednávky do CSV souboru"),
                                    QDir::homePath() + QStringLiteral("/objednavky.csv"), QStringLiteral("CSV soubory (*.csv)"), true);
    if (soubor.trimmed().isEmpty()) return;
    if (QFileInfo(soubor).suffix().isEmpty()) soubor += QStringLiteral(".csv");
    QString chyba;
    int radku = 0;
    try {
        VCteniFirmy([&](db::Transaction& tr) {
            // Both exports report through `chyba`, so an empty `chyba` after the call is what
            // counts as success. The contacts export does not receive `cisla`.
            return Volby.ObjExportKontakty ? obj::ExportujKontaktyCSV(tr, soubor, radku, chyba)
                                           : obj::ExportujObjednavkyCSV(tr, cisla, soubor, radku, chyba);
        });
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    if (!chyba.isEmpty()) {
        ZapisLog(QStringLiteral("TFormS31.mnuF8_ExportCSVClick: ") + chyba);
        ui::ShowMessage(chyba);
        return;
    }
    ui::ShowMessage(QStringLiteral("Export dat byl uložen do souboru:\r") + soubor);
}
