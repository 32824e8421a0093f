// Temporary files, folders, copies and backups; documents and outside programs;
// the print run on a list of reports.
#include "shared/printing/soubory.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSpinBox>
#include <QLineEdit>
#include <QStandardPaths>
#include <QWidget>
#include <stdexcept>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/procesy.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/dialogs/formtd1.h"
#include "shared/context/hlavniokno.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"

namespace {

// One counter for all prefixes and extensions that VratDocasnySoubor is asked for.
int citacDocasnych_ = 0;

// The folder part of a path written with "/" or "\".
QString slozkaCesty(const QString& cesta)
{
    // The later of the two separators counts: "a/b\c.txt" gives "a/b", while a bare "c.txt" gives
    // -1 and so an empty text.
    const qsizetype i = std::max(cesta.lastIndexOf(QLatin1Char('/')), cesta.lastIndexOf(QLatin1Char('\\')));
    if (i < 0) return {};
    // A separator at position 0 is the root itself and is kept: "/x.pdf" gives "/", not an empty
    // text that KontrolaSlozky would refuse.
    return i == 0 ? cesta.left(1) : cesta.left(i);
}

} // namespace

QString VratPracovniSlozku()
{
    QString d;
    if (FormH02) d = FormH02->workDir.isEmpty() ? FormH02->programDir + TH002.WrkDirName : FormH02->workDir;
    if (d.isEmpty()) d = QDir::tempPath();
    // VratDocasnySoubor joins folder and name by plain appending, so the closing separator must be
    // there.
    if (!d.endsWith(QLatin1Char('/'))) d += QLatin1Char('/');
    return d;
}

QString VratDocasnySoubor(const QString& predpona, const QString& pripona, int doSlozky)
{
    const QString slozka = VratPracovniSlozku();
    const QString jmeno = procesy::RezervujSoubor(slozka, QLatin1Char('$') + predpona, pripona, citacDocasnych_);
    // Tested before the folder is put in front; otherwise a failed reservation would come back as
    // the bare folder path and pass for a file name.
    if (jmeno.isEmpty()) return {};
    return doSlozky == 1 ? slozka + jmeno : jmeno;
}

bool KontrolaSlozky(const QString& cesta, int rezim)
{
    const QString slozka = slozkaCesty(cesta);
    // A bare file name has no folder part and is refused in every mode, before anything is asked
    // or created.
    if (slozka.isEmpty()) return false;
    if (QFileInfo(slozka).isDir()) return true;
    if (rezim == 2) {
        if (!ui::Question(QStringLiteral("Složka pro export neexistuje ! Chcete ji vytvořit ?"))) return false;
    } else if (rezim != 1) {
        return false;
    }
    // Reached in mode 1, or in mode 2 after a yes. Only one level is made: for "a/b/c.pdf" with
    // "a" missing the result is false.
    return QDir().mkdir(slozka);
}

void KopirujSoubor(const QString& zdroj, const QString& cil)
{
    QFile in(zdroj);
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Nelze otevřít soubor " + zdroj + ": " + in.errorString()).toStdString());
    // The data is written under a temporary name and takes the target's name only after the last
    // block is flushed, so a failure halfway leaves an existing target as it was.
    const QString tmp = safefile::siblingTempName(cil);
    QFile out(tmp);
    // NewOnly refuses a name that already exists. Nothing is removed on this failure, because the
    // file in the way was not made here.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw std::runtime_error(("Nelze zapsat soubor " + cil + ": " + out.errorString()).toStdString());
    // Ends in a throw every time, so the copy loop needs no return after calling it. The file is
    // closed before removal, since some systems do not delete an open file.
    auto selhani = [&](const QString& text) {
        out.close();
        QFile::remove(tmp);
        throw std::runtime_error(text.toStdString());
    };
    char blok[4096];
    for (;;) {
        const qint64 n = in.read(blok, sizeof blok);
        if (n < 0) selhani("Chyba čtení souboru " + zdroj + ": " + in.errorString());
        if (n == 0) break;
        if (out.write(blok, n) != n) selhani("Chyba zápisu souboru " + cil + ": " + out.errorString());
    }
    // Writes are buffered, so a full disk may show only here; without this test a shortened copy
    // could replace the target.
    if (!out.flush()) selhani("Chyba zápisu souboru " + cil + ": " + out.errorString());
    out.close();
    QString chyba;
    if (!safefile::publishReplace(tmp, cil, &chyba)) {
        QFile::remove(tmp);
        throw std::runtime_error(("Nelze zapsat soubor " + cil + ": " + chyba).toStdString());
    }
}

void ZalohujSoubor(const QString& soubor)
{
    const QFileInfo fi(soubor);
    if (!fi.exists()) return;
    // Only the last extension is replaced: "a.tar.gz" becomes "a.tar.bak", and "data" becomes
    // "data.bak". A name ending in a dot has an empty suffix too, but goes the second way, so
    // "data." gives "data.bak" and not "data..bak".
    const QString zaloha = fi.suffix().isEmpty() && !fi.fileName().endsWith(QLatin1Char('.'))
                               ? soubor + QStringLiteral(".bak")
                               : fi.path() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".bak");
    // QFile::rename does not overwrite, so an older backup has to go first.
    if (QFileInfo::exists(zaloha)) QFile::remove(zaloha);
    QFile::rename(soubor, zaloha);
}

int ExecuteFile(const QString& soubor, const QStringList& parametry, const QString& slozka)
{
    const QFileInfo fi(soubor);
    if (soubor.isEmpty() || !fi.exists()) return 2;
    // Arguments and folder matter only for an executable file; everything else, a folder included,
    // goes to the document opener without them. The 42 merely stands for success, being above 32.
    if (fi.isFile() && fi.isExecutable())
        return procesy::SpustOdpojene(fi.absoluteFilePath(), parametry, slozka) ? 42 : 31;
    return procesy::OtevriDokument(soubor) ? 42 : 31;
}

bool SpustDokum(const QString& soubor)
{
    // Must come before ExecuteFile, which would start an executable file instead of opening it.
    if (procesy::JeSpustitelny(soubor)) {
        ZapisLog(QStringLiteral("Soubor ") + soubor + QStringLiteral(" je program, neotevírá se"));
        ui::ShowMessage(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze otevřít !"));
        return false;
    }
    return ExecuteFile(soubor, {}, QFileInfo(soubor).path()) > 32;
}

void SpustWord(const QString& dokument)
{
    QString cesta = TH002.CestaWord;
    // With a connected database the workstation's parameter replaces the value from TH002, even
    // when the parameter is empty.
    if (DataModule1 && DataModule1->pFIBDBSys.connected()) cesta = VratParam(TH002.LanCisloPC, QStringLiteral("CESTA_WORD"));
    const auto existuje = [](const QString& p) { return !p.isEmpty() && QFileInfo(p).isFile(); };
    if (!existuje(cesta)) {
        // In place of the registered Word: the word processor found on the system.
        QString nalezeny;
        // The first name found wins, so the order of the list is the order of preference.
        for (const char* p : {"lowriter", "soffice", "libreoffice", "abiword"}) {
            nalezeny = QStandardPaths::findExecutable(QString::fromLatin1(p));
            if (!nalezeny.isEmpty()) break;
        }
        if (!existuje(nalezeny)) {
            ui::ShowMessage(QStringLiteral("Program \"") + (cesta.isEmpty() ? QStringLiteral("lowriter") : cesta)
                            + QStringLiteral("\" nebyl nalezen !"));
            return;
        }
        cesta = nalezeny;
        // Stored under the key read above, so that the next call can find the program without
        // searching.
        ZapisParam(TH002.LanCisloPC, QStringLiteral("CESTA_WORD"), cesta);
    }
    ExecuteFile(cesta, {dokument}, QFileInfo(cesta).path());
}

uint32_t ExecAndWait(const QString& program, const QStringList& argumenty, bool cekat)
{
    return procesy::SpustAPockej(program, argumenty, cekat);
}

int PodepisPDF(QString& soubor)
{
    int vysledek = 99;
    try {
        const QString prg = TS001.PodpisPrg.trimmed();
        const bool existuje = !prg.isEmpty() && QFileInfo(prg).isFile();
        // Waits for the program to end, because its result file is looked for right afterwards.
        if (existuje) vysledek = int(ExecAndWait(prg, {soubor}, true));
        if (TS001.PodpisNaz == 1) {
            const QFileInfo fi(soubor);
            const QString pripona = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
            // The ending is cut off and put back after the mark: "a.b.pdf" gives "a.b_signed.pdf",
            // and "a" gives "a_signed". The caller's name changes only if that file exists.
            const QString kandidat = soubor.left(soubor.size() - pripona.size()) + QStringLiteral("_signed") + pripona;
            if (QFileInfo::exists(kandidat)) soubor = kandidat;
        }
        if (HlavniOkno* h = hlavniOkno()) {
            if (QWidget* w = h->okno()) {
                w->raise();
                w->activateWindow();
            }
        }
        if (!existuje)
            ui::ShowMessage(QStringLiteral("Aplikace pro podepisování PDF dokumentů nebyla nalezena !\r") + prg);
    } catch (const std::exception& e) {
        const QString popis = QStringLiteral("Chyba při podepisování PDF ") + soubor;
        const QString text = QString::fromUtf8(e.what());
        if (DataModule1) DataModule1->ZapisDenik1(QString(), soubor, QStringLiteral("TFormH02.PodepisPDF"), popis, text);
        ZapisLog(text);
        ui::ShowMessage(popis);
        // The exception may come after the program has already delivered its exit code, so the
        // value is set back to 99.
        vysledek = 99;
    }
    return vysledek;
}

namespace {

std::function<QString(db::Transaction&, const QString&)>& hledaniMailu()
{
    // Created on the first call, so a registration works whatever the order in which source files
    // are initialised.
    static std::function<QString(db::Transaction&, const QString&)> f;
    return f;
}

}   // namespace

void RegistrujHledaniMailu(std::function<QString(db::Transaction& t, const QString& firma)> hledani)
{
    hledaniMailu() = std::move(hledani);
}

QString NajdiMailAdr(const QString& firma)
{
    // Calling an empty std::function would throw, so a look-up not yet registered gives an empty
    // address, just as a missing connection does.
    if (!DataModule1 || !DataModule1->pFIBDBData.connected() || !hledaniMailu()) return {};
    // The read-only transaction ends with the routine.
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    return hledaniMailu()(t, firma);
}

void DalsiTiskStart(int& zpus, const QString& titulek, int pocet, const TPoleTisku& pole, QObject* zdrojDat,
                    TiskovaUloha& uloha)
{
    TFormTD2 d;
    d.NaplnSeznam(pole, pocet);
    d.setWindowTitle(titulek);
    zpus = SpustDialog(d);
    // Results up to 20 start no run. The chosen row must also lie within the filled part of the
    // list: with pocet 3 only 0 to 2 pass. On this way out uloha is left untouched.
    if (zpus <= 20 || d.csestavy < 0 || d.csestavy >= pocet) {
        zpus = TiskZadny;
        return;
    }
    const TPolozkaTisku& p = pole[size_t(d.csestavy)];
    // Starts from a fresh job, so that nothing from an earlier run, such as its output file, stays
    // in a reused uloha.
    uloha = TiskovaUloha{};
    uloha.nazev = p.NAZEV.str();
    uloha.parametry = {p.NAZEV.str(), TH002.Nazev.str()};
    uloha.zdrojDat = zdrojDat;
    uloha.kopie = d.SpinEditKopie->value();
    uloha.odStranky = d.SpinEditOd->value();
    uloha.doStranky = d.SpinEditDo->value();
    uloha.jedenZaznam = false;
    uloha.mailAdresa = d.Edit2->text();
    uloha.mailPredmet = d.Edit3->text();
    uloha.tiskarna = AktualniTiskarna();
}

void DalsiTiskKonec(int zpus, TiskovaUloha& uloha)
{
    // The same limit as in DalsiTiskStart, so a caller may pass on the mode it got there even when
    // nothing was chosen.
    if (zpus <= 20) return;
    if (zpus == TiskEmail) uloha.soubor = VratDocasnySoubor(QStringLiteral("email"), QStringLiteral("rtf"), 1);
    SpustSestavu(uloha, zpus);
}
