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
#include "stock/karty/webshop.h"
#include "shared/startup/formh02.h"
#include "shared/transfer/ftpprenos.h"
#include <QDate>
#include <QLabel>
#include "platform/programtime.h"

// Adds the data outputs to the action menu and carries them out. Each export builds its whole
// content in memory inside a read-only transaction and only then writes it through zapisExport, so
// a failed read leaves the target file untouched. The CSV and the availability XML ask for their
// file with souborExportu and remember it after a successful write. The web-shop export takes file
// and selection from the stored settings that NastavWebShop edits, and may then send the file by
// FTP. The shop's name in the menu is read when the menu is built, so a later change of it does
// not alter the caption already there.
void TFormS12::postavExportyKaret(QMenu* menu)
{
    const QString obchod = stock::NactiNastaveniWebShopu().obchod.trimmed();
    QAction* web = menu->addAction(QStringLiteral("Výstup dat - aktualizace web-shop") + (obchod.isEmpty() ? QString() : QLatin1Char(' ') + obchod));
    web->setObjectName(QStringLiteral("mnuF8A51"));
    connect(web, &QAction::triggered, this, [this] { ExportWebShop(); });
    // The shop's settings name a server and hold its password: the administrator's alone.
    QAction* nast = menu->addAction(QStringLiteral("Výstup dat - nastavení web-shopu"));
    nast->setObjectName(QStringLiteral("mnuF8A54"));
    nast->setVisible(TFormH02::JeSpravce());
    connect(nast, &QAction::triggered, this, [this] { NastavWebShop(); });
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
    // The path is stored per user and per export. A blank value counts as none, and then the
    // default name in the work folder is offered.
    QString posledni = VratParam(TH002.CU, QLatin1String(klic)).trimmed();
    if (posledni.isEmpty()) posledni = QDir(DataModule1->workDir).filePath(vychozi);
    // The callers take an empty result as a cancelled choice and end the export.
    return ui::ChooseFile(titulek, posledni, filtr, true);
}

// Writes the finished data and returns true on success. A failure is logged and shown here, so the
// callers add no message of their own; they only must not remember the path or announce success.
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
    // The file is chosen before the database is read, so cancelling costs nothing.
    const QString soubor = souborExportu("EXPCSVS010", QStringLiteral("polozky.csv"), QStringLiteral("Export skladových položek"),
                                         QStringLiteral("CSV soubory (*.csv)"));
    if (soubor.isEmpty()) return SetFocus1();
    QByteArray data;
    int radku = 0;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // The marked cards are handed over as a set, which makes their order irrelevant and drops
        // duplicates. The call also fills radku, the count named in the final message.
        data = stock::ExportSkladCSV(tr, QSet<QString>(f5key.cbegin(), f5key.cend()), Volby.KopieBezCen, radku);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return SetFocus1();
    }
    if (!zapisExport(data, soubor)) return SetFocus1();
    // The path is remembered only now, after the write. A path that could not be written is
    // therefore not offered next time.
    ZapisParam(TH002.CU, QStringLiteral("EXPCSVS010"), soubor);
    ui::ShowMessage(QStringLiteral("Vyexportováno ") + QString::number(radku) + QStringLiteral(" vybraných položek \ndo souboru \"")
                    + soubor + QLatin1Char('"'));
    SetFocus1();
}

// Asks for a warehouse and a file, then writes the availability of that warehouse. The count in
// polozek is filled by the export and shown at the end.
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
        // The field takes five characters, so 1000 can be typed and the range has to be tested
        // here: 12 gives warehouse 12, 0 is accepted, while 1000 or a text leaves warehouse 1.
        if (ok && s >= 0 && s <= 999) sklad = s;
    }
    // This choice follows even when the warehouse dialog was cancelled. The user leaves the export
    // by cancelling here.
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

// Edits the web-shop settings. The right is tested again at the start, because the menu only hides
// the command according to the state when it was built.
void TFormS12::NastavWebShop()
{
    if (!TFormH02::JeSpravce()) return SetFocus1();
    stock::NastaveniWebShopu n = stock::NactiNastaveniWebShopu();
    QDialog d(this);
    d.setObjectName(QStringLiteral("DialogWebShop"));
    d.setWindowTitle(QStringLiteral("Nastavení výstupu pro web-shop"));
    auto* f = new QFormLayout(&d);
    // Adds one labelled row and returns its edit. The edit belongs to the dialog d, so the
    // pointers below are valid as long as d is and nothing has to be deleted.
    const auto pole = [&](const char* jmeno, const QString& popis, const QString& hodnota, int delka) {
        auto* e = new QLineEdit(hodnota, &d);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaxLength(delka);
        f->addRow(popis, e);
        return e;
    };
    QLineEdit* obchod = pole("EditObchod", QStringLiteral("Název obchodu:"), n.obchod, 40);
    QLineEdit* ucet = pole("EditUcet", QStringLiteral("Číslo účtu distributora:"), n.ucet, 30);
    QLineEdit* adresar = pole("EditAdresar", QStringLiteral("Složka pro soubor:"), n.adresar, 250);
    QLineEdit* server = pole("EditFtpAdresa", QStringLiteral("Ftp server (FTPS):"), n.ftpAdresa, 260);
    QLineEdit* jmeno = pole("EditFtpJmeno", QStringLiteral("Jméno na ftp:"), n.ftpJmeno, 100);
    // The stored password is not loaded into the field. The field starts empty, and the
    // placeholder only tells that a password exists and that leaving it empty keeps it.
    QLineEdit* heslo = pole("EditFtpHeslo", QStringLiteral("Heslo na ftp:"), QString(), 100);
    heslo->setEchoMode(QLineEdit::Password);
    if (!stock::HesloWebShopu().isEmpty()) heslo->setPlaceholderText(QStringLiteral("(uloženo, prázdné ponechá)"));
    // Three characters are enough for the highest warehouse number, 999.
    QLineEdit* od = pole("EditSkladOd", QStringLiteral("Sklady od:"), QString::number(n.skladOd), 3);
    QLineEdit* do_ = pole("EditSkladDo", QStringLiteral("Sklady do:"), QString::number(n.skladDo), 3);
    QLineEdit* sk = pole("EditSkupina", QStringLiteral("Účetní skupina (prázdná = všechny):"), n.skupina, 2);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    f->addRow(b);
    connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // OK does not close the dialog by itself. The input is collected into a separate record, and
    // only when it passes the checks does it replace n and close the dialog; otherwise the message
    // appears and the typed values stay for correction.
    connect(b, &QDialogButtonBox::accepted, &d, [&] {
        stock::NastaveniWebShopu nove;
        nove.obchod = obchod->text().trimmed();
        nove.ucet = ucet->text().trimmed();
        nove.adresar = adresar->text().trimmed();
        nove.ftpAdresa = server->text().trimmed();
        nove.ftpJmeno = jmeno->text().trimmed();
        nove.skupina = sk->text().trimmed();
        bool ok1 = false, ok2 = false;
        nove.skladOd = od->text().trimmed().toInt(&ok1);
        nove.skladDo = do_->text().trimmed().toInt(&ok2);
        // A blank or non-numeric warehouse stops at the first message, since toInt then gives 0
        // with ok false, and that 0 must not pass for a typed one. A number such as -1 converts
        // well and is left to KontrolaNastaveniWebShopu.
        QString chyba = !ok1 || !ok2 ? QStringLiteral("Sklady musí být čísla 0 až 999 !") : stock::KontrolaNastaveniWebShopu(nove);
        if (!chyba.isEmpty()) return ui::ShowMessage(chyba);
        n = nove;
        d.accept();
    });
    if (SpustDialog(d) != QDialog::Accepted) return SetFocus1();
    // The password goes beside the record and untrimmed, as spaces may belong to it.
    stock::UlozNastaveniWebShopu(n, heslo->text());
    ui::ShowMessage(QStringLiteral("Nastavení výstupu pro web-shop bylo uloženo !"));
    SetFocus1();
}

// Writes the file for the web shop and, when a server is set, offers to send it. The settings pass
// the same check as in the dialog, because this command can be chosen before anyone has filled
// them in.
void TFormS12::ExportWebShop()
{
    const stock::NastaveniWebShopu n = stock::NactiNastaveniWebShopu();
    if (const QString chyba = stock::KontrolaNastaveniWebShopu(n); !chyba.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Výstup pro web-shop není nastaven !\r") + chyba
                        + (TFormH02::JeSpravce() ? QStringLiteral("\rNastavení: \"Výstup dat - nastavení web-shopu\".")
                                                 : QStringLiteral("\rNastavení provede správce.")));
        return SetFocus1();
    }
    QByteArray data;
    int radku = 0;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        data = stock::ExportWebShop(tr, n, programtime::today(), radku);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return SetFocus1();
    }
    // The file comes from the settings, so this export opens no file dialog and remembers no path.
    const QString soubor = stock::SouborWebShopu(n);
    if (!zapisExport(data, soubor)) return SetFocus1();
    const QString zapsano = QStringLiteral("Byl zapsán soubor ") + soubor + QStringLiteral("\robsahující stav vybraných položek (")
                            + QString::number(radku) + QLatin1Char(')');
    // Without a server the file is all.
    if (n.ftpAdresa.isEmpty()) {
        ui::ShowMessage(zapsano);
        return SetFocus1();
    }
    // The file is already on disk at this point; refusing only skips the transfer.
    if (!ui::Question(zapsano + QStringLiteral("\rOdeslat soubor na ftp ?"))) return SetFocus1();
    // The flag starts as an error, so a transfer that ends without setting it is not announced as
    // successful.
    bool chyba = true;
    // The password goes only over TLS: the transfer refuses a server that does not offer it.
    PosliNaFtp(n.ftpAdresa, n.ftpJmeno, stock::HesloWebShopu(), QString(), QString(), soubor, QString(), chyba);
    ui::ShowMessage(chyba ? QStringLiteral("Při zápisu souboru na ftp došlo k chybě !")
                          : QStringLiteral("Soubor ") + soubor + QStringLiteral(" byl úspěšně zapsán na ftp !"));
    SetFocus1();
}
