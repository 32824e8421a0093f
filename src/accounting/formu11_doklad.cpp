// A journal document written: the "Zapsat" handler of the entry page, whose
// write the book's service does in the base's write routine, and the working
// copy "U052A.DAT" of the lines with reading it back.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <QTabWidget>
#include <QComboBox>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "documents/denik/zapisdeniku.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/denik.h"
#include "shared/records/fields.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

#include "accounting/uhradydeniku.h"

using namespace denik;

// ---------------------------------------------------------------- the working copy of the lines

QString TFormU11::SouborU052() const
{
    const QString prac = DataModule1 && !DataModule1->workDir.isEmpty() ? DataModule1->workDir : QDir::tempPath();
    return QDir(prac).filePath(QStringLiteral("U052A.DAT"));
}

namespace {

// The log's word on a working copy that could not be written.
void ohlasNezapsanouKopii(const QString& cesta)
{
    ZapisLog(QStringLiteral("Soubor ") + cesta + QStringLiteral(" nelze zapsat"));
}

}   // namespace

bool TFormU11::UlozPracovniKopii()
{
    // The copy is a convenience, not part of the document: it appears whole or
    // not at all, and a crash while saving leaves the previous copy as it was;
    // nothing waits for the disk. The window keeps a spare file beside it, so
    // that a document's save creates and removes no file.
    const QString cesta = SouborU052();
    if (!kopieU052_ || kopieU052_->target() != cesta) kopieU052_ = std::make_unique<safefile::SwapWriter>(cesta);
    const bool ok = kopieU052_->write(U052.saveData());
    if (!ok) ohlasNezapsanouKopii(cesta);
    return ok;
}

void TFormU11::btnNactiU052Click()
{
    if (!porizuje()) return;
    const QString cesta = SouborU052();
    if (!QFile::exists(cesta)) {
        ui::ShowMessage(QStringLiteral("Soubor ") + cesta + QStringLiteral(" nenalezen !"));
        return;
    }
    if (!ui::Question(QStringLiteral("Opravdu načíst položky posledně zapsaného dokladu ?"))) return;
    if (U052.state() != MemTable::State::Browse) U052.Cancel();
    MemTable kopie(QStringLiteral("U052"));
    if (!kopie.loadFromFile(cesta)) {
        ui::ShowMessage(QStringLiteral("Soubor ") + cesta + QStringLiteral(" nelze načíst !"));
        return;
    }
    startPor = true;
    U052.DisableControls();
    U052.EmptyTable();
    for (kopie.First(); !kopie.Eof(); kopie.Next()) {
        U052.Append();
        for (int i = 0; i < kopie.fieldCount(); ++i) {
            const int f = U052.fieldIndex(kopie.fieldDef(i).name);
            if (f >= 0 && !kopie.field(i).isNull()) U052.FieldByName(kopie.fieldDef(i).name).setValue(kopie.field(i).AsVariant());
        }
        U052.Post();
    }
    U052.First();
    U052.EnableControls();
    startPor = false;
    PrepocetSouctu();
}

// ---------------------------------------------------------------- "Zapsat"

void TFormU11::btnZapsatClick(QObject* sender)
{
    (void)sender;
    // Only the entry page writes: entry on the analysis pages (budgets, opening
    // balances, statement rows) comes with the ledger analyses.
    if (!porizuje() || PageControl1->currentIndex() >= 2) return;
    if (U052.isActive() && U052.state() != MemTable::State::Browse) U052.Post();
    if (bylaKontrolaPredZap) bylaKontrolaPredZap = false;
    else KontrolaPredZap();
    if (chybaZap) return;
    btnZapsat->setEnabled(false);
    const bool nova = bF2;
    bool dokoncit = false;
    ZapisDoklad(dokoncit);
    if (!dokoncit) {
        // A failed write leaves the entry open as it was, with its message.
        btnZapsat->setEnabled(true);
        return;
    }
    // The written document joins the vouchers of this entry; an invoice set to
    // print its voucher at once prints it now.
    tiskZdroj = zdroj;
    const bool pokladnaVytistena = TiskPokladnyPoZapisu();
    if (FormU01) {
        if (!pokladnaVytistena) FormU01->seznamDok << zdroj + QString::number(doklad);
        if ((zdroj == QLatin1String("FP") && TU001.FPTiskUcDok == 1) || (zdroj == QLatin1String("FV") && TU001.FVTiskUcDok == 1))
            FormU01->TiskUcDokl(tiskZdroj, 0, 0, 21, QStringLiteral("01"));
    }
    if (nova) ++PocetVet1;
    const bool pozadavek = druhZapisu == 1;
    if (nova && druhZapisu == 0) {
        // The next document of an ordinary entry starts at once.
        btnZapsat->setEnabled(true);
        pokracujeZapisem_ = true;
        StartPorizeni();
        pokracujeZapisem_ = false;
        navrhDalsiho_ = {};
        return;
    }
    navrhDalsiho_ = {};
    // After a correction, a copy or a request: the vouchers, then back to browsing on the written document.
    if (FormU01 && !FormU01->seznamDok.isEmpty() && tiskPoOdchodu()) FormU01->TiskUcDokl(tiskZdroj, 0, 0, 21, QStringLiteral("01"));
    druhZapisu = 0;
    tiskDokl1 = 0;
    const QString z = zdroj;
    const int64_t d = doklad;
    TFormH90::btnZrusitClick(nullptr);
    klic1 = z;
    klic2 = QString::number(d);
    klic3 = QStringLiteral("1");
    if (pFIBDataSet1->Active()) {
        pFIBDataSet1->FetchAll();
        pFIBDataSet1->Locate(QStringLiteral("ZDROJ;DOKLAD"), {z, QString::number(d)});
    }
    // A document another book asked for: that book comes back to the front.
    if (pozadavek) VratOkno();
}

void TFormU11::ZapisDoklad(bool& dokoncit)
{
    dokoncit = false;
    // The lines outlive a failed write (or a killed program) in the working
    // copy, saved before the write's transaction starts.
    UlozPracovniKopii();
    const int64_t puvodniDoklad = doklad;
    const bool hlavickaOtevrena = U051.isActive() && U051.state() != MemTable::State::Browse;
    TUkonKnihy u;
    u.zmena = bF2 ? QStringLiteral("Nová položka") : QStringLiteral("Oprava položky");
    u.popis = popisZmeny;
    u.seznam = seznamZmen.join(QLatin1Char('\n'));
    // The change log names the written document, whose number the write gives.
    u.klicePoPraci = [this] { return zdroj + QLatin1Char('-') + QString::number(doklad); };
    u.dalsiRok = sluzba.ZrcadliDalsiRok();
    u.rutina = QStringLiteral("TFormU11.ZapisData");
    u.prace = [this](TTransakceKnihy& t) { zapisPracovniDoklad(t); };
    navrhVZapisu_ = {};
    navrhDalsiho_ = {};
    if (ProvedUkon(u)) {
        // The next document of the series is offered the number the write left next.
        navrhDalsiho_ = navrhVZapisu_;
        dokoncit = true;
        klic1 = zdroj;
        klic2 = QString::number(doklad);
        klic3 = QStringLiteral("1");
        return;
    }
    doklad = puvodniDoklad;
    // The header stays open for editing, as it was before "Zapsat".
    if (hlavickaOtevrena && U051.isActive() && U051.state() == MemTable::State::Browse && !U051.IsEmpty()) U051.Edit();
}

void TFormU11::zapisPracovniDoklad(TTransakceKnihy& t)
{
    if (U052.state() != MemTable::State::Browse) U052.Post();
    if (!U052.IsEmpty() && U051.state() != MemTable::State::Browse) U051.Post();
    U052.DisableControls();
    struct Povolit {
        MemTable& t;
        ~Povolit() { t.EnableControls(); }
    } povolit{U052};
    TZapisDokladu d(U051, U052);
    d.typDok = typDok;
    d.zdroj = zdroj;
    d.doklad = doklad;
    d.nova = bF2;
    d.celkMD = celkMD;
    d.celkDAL = celkDAL;
    d.celkMDCM = celkMDCM;
    d.celkDALCM = celkDALCM;
    d.puvCR = puvCR;
    d.puvDB = puvDB;
    d.puvCRCM = puvCRCM;
    d.puvDBCM = puvDBCM;
    d.polMD = polMD;
    d.znak = znak;
    d.tiskDokCM = tiskDokCM;
    sluzba.Zapis(t, d);
    doklad = d.doklad;
    navrhVZapisu_ = {d.zdroj, d.navrhDalsiho};
    tiskDokCM = d.tiskDokCM;
    // The row identities given now stay with the lines, so that a correction keeps them.
    size_t i = 0;
    for (U052.First(); !U052.Eof() && i < d.guidy.size(); U052.Next(), ++i) {
        if (zapisText(U052, "GUID") == d.guidy[i]) continue;
        startPor = true;
        U052.Edit();
        U052.FieldByName(QStringLiteral("GUID")).setAsString(d.guidy[i]);
        U052.Post();
        startPor = false;
    }
}
