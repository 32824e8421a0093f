// The items book's data files from the action menu and its "Export CSV"
// button: the marked items as three data files for another firm and their
// import, the items for another program's stock-item import, and the items of
// the current item's name as CSV. The window asks for the files and tells the
// outcome; the service reads, checks and writes.
#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/startup/formh02.h"
#include "stock/polozky/datapolozek.h"
#include "stock/polozky/forms11.h"
#include "platform/programtime.h"

namespace {

// Turns a UTF-8 literal into a QString, so the accented Czech texts come out right.
QString SD(const char* t) { return QString::fromUtf8(t); }

// The info panel of the main window while a command works, hidden on every way out.
struct InfoDatPol {
    // Used inside an inner block, so that the panel is gone before the file dialog or the closing
    // message appears.
    explicit InfoDatPol(const QString& t) { UkazInfo1(3, t); }
    ~InfoDatPol() { UkazInfo1(2, QString()); }
};

// Runs a read of an export in a read-only transaction; false after the failure was told.
template <class Prace>
bool ctiDatPol(const char* rutina, Prace prace)
{
    // The handler for TChybaKnihy stands first because it carries a separate text for the user in
    // zprava, while what() goes to the log. Other exceptions show what() in both places. The
    // result of the read is left in the caller's captured variables and may be used only after
    // true.
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        prace(tr);
        return true;
    } catch (const TChybaKnihy& e) {
        ZapisLog(QLatin1String(rutina) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(e.zprava);
        return false;
    } catch (const std::exception& e) {
        ZapisLog(QLatin1String(rutina) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
}

// Writes one file through safefile::writeReplace. A failure is logged and shown here, so callers
// just stop on false.
bool zapisDatPol(const QByteArray& obsah, const QString& soubor)
{
    QString chyba;
    if (safefile::writeReplace(obsah, soubor, &chyba)) return true;
    ZapisLog(chyba);
    ui::ShowMessage(SD("Soubor ") + soubor + SD(" nelze zapsat !\n") + chyba);
    return false;
}

QString slozkaDatPol() { return DataModule1->workDir; }

}   // namespace

// The actions belong to the menu, and their connections end with the form.
void TFormS11::postavDataPolozek(QMenu* menu)
{
    QAction* exp = menu->addAction(SD("Export dat položek"));
    exp->setObjectName(QStringLiteral("mnuExpDatPol"));
    exp->setToolTip(SD("Export označených položek pro import do jiné firmy"));
    connect(exp, &QAction::triggered, this, [this] { ExportDatPol(); });
    QAction* imp = menu->addAction(SD("Import dat položek"));
    imp->setObjectName(QStringLiteral("mnuImpDatPol"));
    imp->setToolTip(SD("Import položek exportovaných z jiné firmy"));
    connect(imp, &QAction::triggered, this, [this] { ImportDatPol(); });
    QAction* csv = menu->addAction(SD("Export dat položek do CSV"));
    csv->setObjectName(QStringLiteral("mnuExpDatPolCSV"));
    connect(csv, &QAction::triggered, this, [this] { ExportDatPolCSV(); });
}

// Marked items take precedence, even when the current item is not among them. Without marks it is
// the current item alone, and with no open list or no current record an empty list, on which the
// exports quietly return.
QStringList TFormS11::polozkyExportu() const
{
    if (!f5key.isEmpty()) return f5key;
    if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) return {pFIBDataSet1->FieldText(QStringLiteral("CISLO"))};
    return {};
}

// Reads the data before asking for a file name, so a failed read never opens the dialog. Each
// early return still gives the focus back through SetFocus1().
void TFormS11::ExportDatPol()
{
    const QStringList cisla = polozkyExportu();
    if (cisla.isEmpty()) return SetFocus1();
    QList<QByteArray> data;
    {
        InfoDatPol info(SD("Export dat - vybrané položky (") + QString::number(cisla.size()) + QLatin1Char(')'));
        if (!ctiDatPol("TFormS11.ExportDatPol", [&](db::Transaction& tr) { data = stock::ExportDatPol(tr, cisla); }))
            return SetFocus1();
    }
    const QString soubor =
        ui::ChooseFile(SD("Export dat označených položek"), QDir(slozkaDatPol()).filePath(QStringLiteral("polozky.xml")),
                       SD("XML datové soubory (*.xml)"), true);
    if (soubor.isEmpty()) return SetFocus1();
    const QStringList soubory = stock::SouboryDatPolozek(soubor);
    // Contents and names are paired by position, so both lists must hold three entries in the same
    // order. Writing stops at the first failure; files written before it stay on disk.
    for (int i = 0; i < 3; ++i)
        if (!zapisDatPol(data[i], soubory[i])) return SetFocus1();
    const QFileInfo fi(soubory[0]);
    QString vzor = QDir::toNativeSeparators(soubory[0]);
    // One line stands for the three names: polozky_1.xml is shown as polozky_1(2,3).xml. The last
    // "_1" is replaced, so one in a folder name is left alone. This relies on the first name
    // containing "_1".
    vzor.replace(vzor.lastIndexOf(QLatin1String("_1")), 2, QStringLiteral("_1(2,3)"));
    ui::ShowMessage(SD("Data vybraných položek byly uloženy do souborů\r") + vzor);
    SetFocus1();
}

// Goes from the write permission through reading and checking the files to the database, so that a
// refusal in an earlier step leaves the database untouched.
void TFormS11::ImportDatPol()
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F2"))) {
        ui::ShowMessage(SD("Nemáte oprávnění pro zápis !"));
        return SetFocus1();
    }
    const QString soubor = ui::ChooseFile(SD("Import dat položek"), QDir(slozkaDatPol()).filePath(QStringLiteral("polozky_1.xml")),
                                          SD("XML datové soubory (*.xml)"));
    if (soubor.isEmpty()) return SetFocus1();
    QList<QByteArray> obsah;
    // The user picks one file and the names to read are derived from it. A single unreadable file
    // ends the import before anything is parsed.
    for (const QString& s : stock::SouboryImportuPolozek(soubor)) {
        QFile f(s);
        if (!f.open(QIODevice::ReadOnly)) {
            ui::ShowMessage(SD("Chyba při importu dat položek !\rSoubor nelze číst: ") + QDir::toNativeSeparators(s));
            return SetFocus1();
        }
        obsah << f.readAll();
    }
    stock::DataPolozek data;
    QString chyba;
    // Fills data from the contents or gives the reason in chyba; nothing is written yet.
    if (!stock::NactiDatPol(obsah, data, chyba)) {
        ui::ShowMessage(chyba);
        return SetFocus1();
    }
    int pocet = 0;
    {
        InfoDatPol info(SD("Import dat položek (") + QString::number(data.polozky.radky.size()) + QLatin1Char(')'));
        TUkonKnihy u;
        u.rutina = SD("TFormS11.ImportDatPol");
        u.tabulkaChyby = QStringLiteral("S010");
        u.zprava = SD("Chyba při importu dat položek !");
        u.zmena = SD("TFormS11.ImportDatPol");
        u.popis = SD("Import dat položek (") + QString::number(data.polozky.radky.size()) + QLatin1Char(')');
        // The lambda only describes the work; pocet gets its value when ProvedUkon runs it, so it
        // is read after that call succeeds.
        u.prace = [&](TTransakceKnihy& t) { pocet = stock::ZapisDatPol(t.rok, data); };
        if (!ProvedUkon(u)) return SetFocus1();
    }
    // The list is refreshed before the outcome is told, so the imported items are already there
    // behind the message.
    btnObnovitClick(nullptr);
    // Zero written items is not a failure of the operation, so it gets a message of its own.
    if (pocet == 0) ui::ShowMessage(SD("Při importu dat nebyla zapsána žádná položka !"));
    else ui::ShowMessage(SD("Byl proveden import dat položek (") + QString::number(pocet) + SD(") !"));
    SetFocus1();
}

// Follows the same path as ExportDatPol, with one file instead of three; the date for the export
// comes from programtime::today().
void TFormS11::ExportDatPolCSV()
{
    // Without marks the current item alone: the whole catalogue goes only when marked so.
    const QStringList cisla = polozkyExportu();
    if (cisla.isEmpty()) return SetFocus1();
    QByteArray data;
    int polozek = 0;
    {
        InfoDatPol info(SD("Export dat - vybrané položky (") + QString::number(cisla.size()) + QLatin1Char(')'));
        if (!ctiDatPol("TFormS11.ExportDatPolCSV",
                       [&](db::Transaction& tr) { data = stock::ExportDatPolCSV(tr, cisla, programtime::today(), polozek); }))
            return SetFocus1();
    }
    const QString soubor =
        ui::ChooseFile(SD("Export dat označených položek"), QDir(slozkaDatPol()).filePath(QStringLiteral("polozky.csv")),
                       SD("CSV textové soubory (*.csv)"), true);
    if (soubor.isEmpty()) return SetFocus1();
    if (!zapisDatPol(data, soubor)) return SetFocus1();
    ui::ShowMessage(SD("Data vybraných položek byly uloženy do souboru\r") + QDir::toNativeSeparators(soubor));
    SetFocus1();
}

// Exports by the name of the current item and ignores the marks: NAZEV is what the service gets to
// choose the rows by, and radku returns how many there were.
void TFormS11::ExportCSVS010()
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return SetFocus1();
    const QString nazev = pFIBDataSet1->FieldText(QStringLiteral("NAZEV"));
    QString posledni = VratParam(TH002.CU, QStringLiteral("EXPCSVS010")).trimmed();
    // The dialog opens in the folder of the user's last export, or in the working folder when
    // there was none. Only the folder is reused; the file name is built anew from the item's name.
    const QString slozka = posledni.isEmpty() ? slozkaDatPol() : QFileInfo(posledni).path();
    const QString soubor = ui::ChooseFile(SD("Export skladových položek"),
                                          QDir(slozka).filePath(stock::SouborCSVS010(nazev) + QStringLiteral(".csv")),
                                          SD("CSV soubory (*.csv)"), true);
    if (soubor.isEmpty()) return SetFocus1();
    QByteArray data;
    int radku = 0;
    if (!ctiDatPol("TFormS11.ExportCSVS010", [&](db::Transaction& tr) { data = stock::ExportCSVS010(tr, nazev, radku); }))
        return SetFocus1();
    if (!zapisDatPol(data, soubor)) return SetFocus1();
    // Remembered after the file is written, so a cancelled or failed export keeps the previous
    // path.
    ZapisParam(TH002.CU, QStringLiteral("EXPCSVS010"), soubor);
    ui::ShowMessage(SD("Vyexportováno ") + QString::number(radku) + SD(" vybraných položek (") + nazev + SD(")\rdo souboru \"") + soubor
                    + QLatin1Char('"'));
    SetFocus1();
}
