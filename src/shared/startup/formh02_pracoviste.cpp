// Workstation services of the shared-routine form: the printer and the
// attachments stored for a report, the e-mail signature per language, the
// one-time copy of the backup settings, the hand-over of a document to the
// journal, pictures converted between kinds, and in-memory tables reloaded
// from their work files.
#include "shared/startup/formh02.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/journal/log.h"
#include "shared/text/tajemstvi.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <exception>
#include <optional>

namespace {

// Starts the shared system-database transaction when it is not running, and
// ends only a transaction it started (a caller's transaction goes on).
class CteniS3 {
public:
    explicit CteniS3(db::Transaction& tr)
    {
        if (!tr.active()) straz_.emplace(tr);
    }
private:
    std::optional<db::TransactionGuard> straz_;
};

// Upper case of the ASCII letters alone, as the stored names are compared.
QString asciiVelka(const QString& t)
{
    QString r = t;
    for (QChar& c : r)
        if (c.unicode() < 128) c = c.toUpper();
    return r;
}

// The values a backup key holds; a key "exists" when it holds any of them.
const char* const kTextyZalohy[] = {"BackupFileName", "BackupWorkDir", "BackupShareDir", "ZipBackupFile",
                                    "WriteLogFile"};

bool klicExistuje(const QString& klic, const QStringList& hodnoty)
{
    for (const QString& h : hodnoty)
        if (settings::contains(klic, h)) return true;
    return false;
}

// An image into a stream in the given format; status 0 done, 2 failed.
void ulozObrazek(const QImage& obr, const char* format, QByteArray& stream, int& status)
{
    QByteArray vysledek;
    QBuffer b(&vysledek);
    b.open(QIODevice::WriteOnly);
    if (obr.isNull() || !obr.save(&b, format)) {
        status = 2;
        ZapisLog(QStringLiteral("Obrázek nelze převést do formátu ") + QString::fromLatin1(format));
        return;
    }
    stream = vysledek;
    status = 0;
}

void nactiSoubor(const QString& soubor, const char* format, const char* cilovy, QByteArray& stream, int& status)
{
    if (!QFileInfo::exists(soubor)) {
        status = 1;
        return;
    }
    QImageReader r(soubor, format);
    const QImage obr = r.read();
    if (obr.isNull()) {
        status = 2;
        ZapisLog(QStringLiteral("Obrázek ") + soubor + QStringLiteral(" nelze načíst: ") + r.errorString());
        return;
    }
    ulozObrazek(obr, cilovy, stream, status);
}

} // namespace

// ---------------------------------------------------------------- printers and attachments of reports

QString TFormH02::NastavTiskHS12(const QString& nazevSestavy)
{
    if (nazevSestavy.isEmpty()) return {};
    CteniS3 cteni(*TransS3);
    QryS3->setSql(QStringLiteral("select NazevTiskarny\n  from HS12\n where CisloPC = :CisloPC\n"
                                 "   and upper(NazevSestavy) = :NazevSestavy"));
    QryS3->ParamByName(QStringLiteral("CisloPC")).setInteger(TH002.LanCisloPC);
    QryS3->ParamByName(QStringLiteral("NazevSestavy")).setString(asciiVelka(nazevSestavy));
    QryS3->ExecQuery();
    const QString tiskarna = QryS3->Eof() ? QString() : QryS3->FieldByName(QStringLiteral("NAZEVTISKARNY")).AsString().trimmed();
    QryS3->Close();
    if (!tiskarna.isEmpty() && nastavTiskarnu) nastavTiskarnu(tiskarna);
    return tiskarna;
}

void TFormH02::NastavTiskHS17(const QString& nazevSestavy)
{
    if (nazevSestavy.isEmpty()) return;
    const int krizek = nazevSestavy.indexOf(QLatin1Char('#'));
    const QString nazev = krizek < 0 ? nazevSestavy : nazevSestavy.left(krizek);
    const QString varianta = krizek < 0 ? QString() : nazevSestavy.mid(krizek + 1);
    CteniS3 cteni(*TransS3);
    QryS3->setSql(QStringLiteral("select Priloha\n  from HS17\n where NazevSestavy = :NazevSestavy\n")
                  + (krizek < 0 ? QStringLiteral("   and (coalesce(Varianta,'') = '')\n")
                                : QStringLiteral("   and upper(Varianta) = :Varianta\n"))
                  + QStringLiteral(" order by Por"));
    QryS3->ParamByName(QStringLiteral("NazevSestavy")).setString(nazev);
    if (krizek >= 0) QryS3->ParamByName(QStringLiteral("Varianta")).setString(asciiVelka(varianta));
    QryS3->ExecQuery();
    SeznamPriloh.clear();
    for (; !QryS3->Eof(); QryS3->Next()) SeznamPriloh << QryS3->FieldByName(QStringLiteral("PRILOHA")).AsString();
    QryS3->Close();
}

QString TFormH02::NactiEmailPodpis(const QString& jazyk)
{
    if (!DataModule1 || !DataModule1->pFIBDBData.connected()) return {};
    db::Transaction tr(DataModule1->pFIBDBData);
    db::TransactionGuard cteni(tr);
    db::Query q(tr, QStringLiteral("select EmailPodpis from HC13\n where KodZeme = :Jazyk"));
    q.ParamByName(QStringLiteral("Jazyk")).setString(jazyk);
    q.ExecQuery();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("EMAILPODPIS")).AsString();
}

// ---------------------------------------------------------------- backup settings of an installation

void TFormH02::PrevedBackupKlic(const QString& backupKlic)
{
    const QString koren = QStringLiteral("\\Software\\Korvantis");
    const QString stary = koren + QStringLiteral("\\BackUp");
    const QString novy = koren + QStringLiteral("\\") + backupKlic;
    const QString rokTed = QStringLiteral("BackupGen_d01_") + QString::number(TU001.Rok);
    const QString rokPred = QStringLiteral("BackupGen_d01_") + QString::number(TU001.Rok - 1);
    QStringList jmena;
    for (const char* t : kTextyZalohy) jmena << QString::fromLatin1(t);
    jmena << QStringLiteral("BackupGenType") << QStringLiteral("BackupGenCount") << QStringLiteral("SYSDBApassword")
          << QStringLiteral("BackupGen_sys") << rokTed << rokPred;
    // Only once per installation, and only when there is something to copy.
    if (backupKlic.isEmpty() || !klicExistuje(stary, jmena) || klicExistuje(novy, jmena)) return;
    for (const char* t : kTextyZalohy) {
        const QString j = QString::fromLatin1(t);
        settings::write(novy, j, settings::read(stary, j).toString());
    }
    for (const char* t : {"BackupGenType", "BackupGenCount"}) {
        const QString j = QString::fromLatin1(t);
        bool ok = false;
        const int n = settings::read(stary, j).toString().trimmed().toInt(&ok);
        settings::write(novy, j, ok ? n : 0);
    }
    // The administrator's password, sealed or scrambled in the old key, goes
    // to the new one sealed: never in clear nor merely scrambled.
    const QString heslo = CtiHesloZRegistru(settings::read(stary, QStringLiteral("SYSDBApassword")),
                                            QStringLiteral("SYSDBApassword v registru"));
    settings::write(novy, QStringLiteral("SYSDBApassword"), HesloDoRegistru(heslo));
    for (const QString& j : {QStringLiteral("BackupGen_sys"), rokTed, rokPred}) {
        bool ok = false;
        const int n = settings::read(stary, j, 1).toInt(&ok);
        settings::write(novy, j, ok ? n : 1);
    }
    settings::sync();
    ZapisLog(QStringLiteral("Kopie nastavení zálohování v registru \"BackUp\" -> \"") + backupKlic + QStringLiteral("\""));
}

// ---------------------------------------------------------------- a document into the journal

void ZauctujDoklad(const QString& zdroj, qint64 doklad)
{
    if (!FormH02) return;
    // The journal window opens through its menu command and writes the document.
    if (FormH02->spustPolozku) FormH02->spustPolozku(QStringLiteral("mnuUcDenik"));
    if (FormH02->zapisDokladDoDeniku) FormH02->zapisDokladDoDeniku(zdroj, doklad);
}

// ---------------------------------------------------------------- pictures

void NactiJpgJakoBmp(const QString& soubor, QByteArray& stream, int& status)
{
    nactiSoubor(soubor, "JPG", "BMP", stream, status);
}

void PrevedJpgNaBmp(QByteArray& stream, int& status)
{
    if (stream.isEmpty()) {
        status = 1;
        return;
    }
    QImage obr;
    if (!obr.loadFromData(stream, "JPG")) {
        status = 2;
        ZapisLog(QStringLiteral("Obrázek JPEG nelze načíst"));
        return;
    }
    ulozObrazek(obr, "BMP", stream, status);
}

void NactiObrazekJakoBmp(const QString& soubor, QByteArray& stream, int& status)
{
    nactiSoubor(soubor, nullptr, "BMP", stream, status);
}

void NactiBmpJakoJpg(const QString& soubor, QByteArray& stream, int& status)
{
    nactiSoubor(soubor, "BMP", "JPG", stream, status);
}

void PrevedObrazekPole(MemTable& cil, const MemTable& zdroj, int& status)
{
    if (!zdroj.hasField(QStringLiteral("Obrazek")) || !cil.hasField(QStringLiteral("Obrazek"))) {
        status = 1;
        return;
    }
    QByteArray data = zdroj.FieldByName(QStringLiteral("Obrazek")).AsBytes();
    PrevedJpgNaBmp(data, status);
    if (status == 0) cil.FieldByName(QStringLiteral("Obrazek")).setAsBytes(data);
}

// ---------------------------------------------------------------- in-memory tables from their work files

void NactiTabulkuZeSouboru(MemTable& cil, const QString& soubor)
{
    if (!QFileInfo::exists(soubor)) return;
    MemTable nactena(cil.tableName);
    if (!nactena.loadFromFile(soubor)) {
        const QString text = QStringLiteral("Chyba při načítání souboru: \r") + soubor
                             + QStringLiteral("\rSoubor nelze přečíst nebo nejde o uloženou tabulku");
        ZapisLog(text);
        ui::ShowMessage(text);
        return;
    }
    cil.DisableControls();
    cil.EmptyTable();
    for (nactena.First(); !nactena.Eof(); nactena.Next()) {
        try {
            cil.Append();
            KopirujVetu(cil, nactena);
            cil.Post();
        } catch (const std::exception& e) {
            // A row the table refuses is passed over.
            cil.Cancel();
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    cil.First();
    cil.EnableControls();
}
