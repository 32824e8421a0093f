// The address book's exports and import of the action menu: the window asks
// for the files and tells the outcome; the service reads, writes and checks.
#include "addresses/formh32.h"
#include "addresses/formh32_p.h"
#include "addresses/exportyadresare.h"
#include "addresses/tiskyadresare.h"
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"

namespace {

// The exports start in the user's documents, never in a folder of the system.
QString slozkaExportu()
{
    // Qt returns an empty string when it can't determine a documents folder; the home folder then
    // stands in, so the file window always gets a starting folder. It is only a suggestion, as the
    // user may pick another place.
    const QString p = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return p.isEmpty() ? QDir::homePath() : p;
}

// Firms whose personal data may not be processed leave the program only for a
// user who may correct the GDPR records.
bool smiOmezene() { return !FormH02 || FormH02->PravoTab(QStringLiteral("H131"), QStringLiteral("F9")); }

// Runs a read of an export in a read-only transaction; false after the failure was told.
template <class Prace>
bool ctiExport(const char* rutina, Prace prace)
{
    // The transaction lives inside the try block, so it is already destroyed when the catch body
    // logs and shows the message: no transaction stays open while the message waits for the user.
    // The same holds on success, so callers open their file window only after the read has ended.
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // The work hands its result back through variables the caller's lambda captured by
        // reference; they may be used only when this function returned true.
        prace(tr);
        return true;
    } catch (const std::exception& e) {
        ZapisLog(QLatin1String(rutina) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
}

// On failure the user has been told here, so a caller just returns; on success nothing is shown,
// and the caller gives its own closing message.
bool zapisSoubor(const QByteArray& obsah, const QString& soubor)
{
    QString chyba;
    if (safefile::writeReplace(obsah, soubor, &chyba)) return true;
    ui::ShowMessage(S("Soubor nelze zapsat: ") + soubor);
    return false;
}

// The firms an export takes: the marked ones; with none marked the user says
// whether every firm of the book goes, or the current one alone. False when
// nothing is to be exported (cancelled, or nothing to take).
bool firmyExportu(TFormH32& k, const char* rutina, QStringList& nazvy)
{
    // Whatever the caller's list held is replaced. Marked firms settle the choice at once and no
    // question is asked.
    nazvy = k.f5key;
    if (!nazvy.isEmpty()) return true;
    const ui::Answer a = ui::QuestionCancel(S("Nejsou označeny žádné firmy.\rExportovat všechny firmy adresáře (Ano), "
                                              "nebo jen aktuální firmu (Ne) ?"));
    if (a == ui::Yes) {
        // A failed read was already told by ctiExport, so false needs no further message from the
        // caller.
        if (!ctiExport(rutina, [&](db::Transaction& tr) { nazvy = exportyadresare::VsechnyFirmy(tr); })) return false;
    } else if (a == ui::No && k.pFIBDataSet1->Active() && k.pFIBDataSet1->current() >= 0) {
        // With no open list or no current row nothing is added, and the empty list then ends the
        // export below.
        nazvy << k.pFIBDataSet1->FieldText(QStringLiteral("NAZEV")).trimmed();
    }
    // Cancel, No without a current row, and Yes in an empty book all arrive here with an empty
    // list and end quietly.
    return !nazvy.isEmpty();
}

}   // namespace

void TFormH32::mnuExportStitkuClick()
{
    // Both are declared before the try block because they are used after the transaction is gone:
    // the text for the file, the counts for the closing message.
    QByteArray csv;
    exportyadresare::PoctyRadku pocty;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // No question is asked here, unlike in firmyExportu: with no marks a null pointer is
        // passed in place of the list, which keeps "nothing marked" apart from a list of firms.
        csv = exportyadresare::CsvStitku(tr, f5key.isEmpty() ? nullptr : &f5key, tiskyadresare::StitkyBezPobocek(), smiOmezene(), pocty);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormH32.mnuExportStitkuClick: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    const QString soubor = ui::ChooseFile(S("Export adres do CSV"), slozkaExportu(),
                                          S("CSV soubor (*.csv);;Textový soubor (*.txt)"), true);
    if (soubor.isEmpty()) return;
    QString chyba;
    if (!safefile::writeReplace(csv, soubor, &chyba)) {
        ui::ShowMessage(S("Soubor nelze zapsat: ") + soubor);
        return;
    }
    // The counts are told only when TH002.Kod is 0; with another value the file is written without
    // a closing message.
    if (TH002.Kod == 0)
        ui::ShowMessage(S("Byl zapsán soubor štítků (") + QString::number(pocty.firmy) + QStringLiteral(", ")
                        + QString::number(pocty.kontakty) + QStringLiteral(", ") + QString::number(pocty.postovni) + S(") !"));
}

void TFormH32::ExportAdresare1()
{
    QStringList nazvy;
    if (!firmyExportu(*this, "TFormH32.ExportAdresare1", nazvy)) return;
    QList<QByteArray> data;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        data = exportyadresare::ExportFirem(tr, nazvy, smiOmezene());
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormH32.ExportAdresare1: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    const QString soubor = ui::ChooseFile(S("Export dat adresáře firem"), slozkaExportu() + QStringLiteral("/adresar.xml"),
                                          S("XML datové soubory (*.xml)"), true);
    if (soubor.isEmpty()) return;
    // The user names one file and the three real names are derived from it, so the chosen name
    // need not be one of those written.
    const QStringList soubory = exportyadresare::SouboryExportu(soubor);
    // The order of data and soubory must match, and each needs at least three items. The first
    // file that can't be written ends the loop; those before it are already on disk.
    for (int i = 0; i < 3; ++i) {
        QString chyba;
        if (!safefile::writeReplace(data[i], soubory[i], &chyba)) {
            ui::ShowMessage(S("Soubor nelze zapsat: ") + soubory[i]);
            return;
        }
    }
    const QFileInfo fi(soubory[0]);
    QString vzor = QDir::toNativeSeparators(soubory[0]);
    // One name stands for all three: C:\data_1\adresar_1.xml is shown as
    // C:\data_1\adresar_1(2,3).xml. Searching from the end leaves an earlier "_1" in the folder
    // name alone.
    vzor.replace(vzor.lastIndexOf(QLatin1String("_1")), 2, QStringLiteral("_1(2,3)"));
    ui::ShowMessage(S("Data vybraných firem adresáře byly uloženy do souborů\r") + vzor);
}

void TFormH32::ImportAdresare1()
{
    // The right to add firms is checked before any file is asked for.
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("H031"), QStringLiteral("F2"))) {
        ui::ShowMessage(S("Nemáte oprávnění pro zápis !"));
        return;
    }
    const QString soubor = ui::ChooseFile(S("Import dat adresáře firem"), slozkaExportu() + QStringLiteral("/adresar_1.xml"),
                                          S("XML datové soubory (*.xml)"));
    if (soubor.isEmpty()) return;
    QList<QByteArray> obsah;
    // One file is picked and the set to read is derived from it. All are read into memory first,
    // in list order, so an unreadable one stops the import before the database is touched.
    for (const QString& s : exportyadresare::SouboryImportu(soubor)) {
        QFile f(s);
        if (!f.open(QIODevice::ReadOnly)) {
            ui::ShowMessage(S("Chyba při importu dat adresáře !\rSoubor nelze číst: ") + s);
            return;
        }
        obsah << f.readAll();
    }
    exportyadresare::DataImportu data;
    QString chyba;
    // Parsing comes before the write operation is prepared; unusable contents end with the reason
    // in chyba.
    if (!exportyadresare::NactiImport(obsah, data, chyba)) {
        ui::ShowMessage(chyba);
        return;
    }
    int pocet = 0;
    TUkonKnihy u;
    u.rutina = S("TFormH32.ImportAdresare1");
    u.tabulkaChyby = QStringLiteral("H031");
    u.zprava = S("Chyba při importu dat adresáře !");
    u.zmena = S("TFormH32.ImportAdresare1");
    u.popis = S("Import dat adresáře (") + QString::number(data.firmy.radky.size()) + QLatin1Char(')');
    // The lambda holds references to pocet and data, so the operation must run before this method
    // returns, as it does just below.
    u.prace = [&](TTransakceKnihy& t) { pocet = exportyadresare::ZapisImport(t, data); };
    if (!ProvedUkon(u)) return;
    // The list is reloaded before the result is told, even when the count is zero.
    btnObnovitClick(nullptr);
    if (pocet == 0)
        ui::ShowMessage(S("Při importu dat nebyla do adresáře zapsána žádná položka !"));
    else
        ui::ShowMessage(S("Byl proveden import dat do adresáře firem (") + QString::number(pocet) + S(") !"));
}


void TFormH32::ExportKontakty1()
{
    QStringList nazvy;
    if (!firmyExportu(*this, "TFormH32.ExportKontakty1", nazvy)) return;
    QByteArray csv;
    if (!ctiExport("TFormH32.ExportKontakty1", [&](db::Transaction& tr) { csv = exportyadresare::CsvKontaktu(tr, nazvy, smiOmezene()); }))
        return;
    const QString soubor = ui::ChooseFile(S("Export kontaktů z adresáře firem"), slozkaExportu() + QStringLiteral("/kontakty.csv"),
                                          S("CSV oddělené čárkou (*.csv)"), true);
    // The order matters: a cancelled window gives an empty name, and the write is then not
    // attempted.
    if (soubor.isEmpty() || !zapisSoubor(csv, soubor)) return;
    ui::ShowMessage(S("Kontakty vybraných firem adresáře byly uloženy do soubor\r") + QDir::toNativeSeparators(soubor));
}

void TFormH32::mnuExportCsvClick()
{
    QByteArray csv;
    // Failures of this command are logged under mnuF8A32Click, not under the method's name; search
    // the log for that.
    if (!ctiExport("TFormH32.mnuF8A32Click",
                   [&](db::Transaction& tr) { csv = exportyadresare::CsvFirem(tr, f5key.isEmpty() ? nullptr : &f5key, smiOmezene()); }))
        return;
    const QString soubor = ui::ChooseFile(S("Export dat do CSV"), slozkaExportu(), S("CSV soubory (*.csv)"), true);
    if (soubor.isEmpty() || !zapisSoubor(csv, soubor)) return;
    ui::ShowMessage(S("Export dat byl uložen do souboru:\r") + QDir::toNativeSeparators(soubor));
}

void TFormH32::mnuExportXmlClick()
{
    QByteArray xml;
    // Neither the marked firms nor the right to restricted firms is passed on: the read gets the
    // transaction alone. Its log name is mnuF8A33Click.
    if (!ctiExport("TFormH32.mnuF8A33Click", [&](db::Transaction& tr) { xml = exportyadresare::XmlProdejen(tr); })) return;
    // The file goes where the user says, by default into the user's documents.
    const QString soubor = ui::ChooseFile(S("Export dat do XML"), slozkaExportu() + QStringLiteral("/prodejny.xml"),
                                          S("XML soubory (*.xml)"), true);
    if (soubor.isEmpty() || !zapisSoubor(xml, soubor)) return;
    ui::ShowMessage(S("Byl proveden export do souboru:\r") + QDir::toNativeSeparators(soubor));
}
