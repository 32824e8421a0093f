// The bill-of-materials book's imports: the production preparation's
// products (V801) and changes (V802), new items and whole bills from CSV
// files, and the log of the runs with its print.
#include "production/formv12.h"
#include "production/formv12_p.h"
#include <QFileInfo>
#include <QDir>
#include "books/dotazyoknem.h"
#include "platform/memtable/memtable.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "production/formvd5.h"
#include "production/pripravavyroby.h"
#include "production/sluzbaprikazu.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"

using namespace kusovnikokno;

namespace {

// The customer name of the jobs the import makes: an installation value.
const char* const kPartnerV801 = "V801PARTNER";

// Passes when there is no FormH02 to ask; otherwise the right F2 on V010 decides. The refusal is
// shown here, so a caller that gets false just returns.
bool pravoZapisu(const char* zprava)
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("V010"), QStringLiteral("F2"))) {
        ui::ShowMessage(txtK(zprava));
        return false;
    }
    return true;
}

// Collects the values that both ZpracujV801 and ZpracujV802 receive. The read-only transaction
// serves the EUR rate alone and ends with this function, before the caller creates the one for the
// import.
pripravavyroby::NastaveniImportu nastaveniImportu()
{
    pripravavyroby::NastaveniImportu n;
    n.cu = TH002.CU;
    // Only a positive rate is taken over; with zero or less the field keeps the value
    // NastaveniImportu starts with.
    if (TH002.DPH2 > 0) n.dph2 = Currency::fromDouble(TH002.DPH2);
    n.partner = VratParam(VlastnikInstalace, QLatin1String(kPartnerV801)).trimmed();
    // The parameter is trimmed first, so one made of spaces counts as empty and gets the default
    // name too.
    if (n.partner.isEmpty()) n.partner = txtK("Příprava výroby");
    n.korenDokumentu = TS001.CestaDok;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    n.kurzEUR = prikazy::KurzMeny(tr, QStringLiteral("EUR"));
    return n;
}

} // namespace

// Returns true only after a finished import, which the two buttons take as the sign to read the
// list again. A missing right, a "no" to the question and a failed run all give false.
bool NactiZPripravyVyroby(bool zmeny)
{
    if (!pravoZapisu("Nemáte oprávnění pro zápis do kusovníku !")) return false;
    if (!ui::Question(txtK("Opravdu načíst data z databáze přípravy výroby ?"))) return false;
    const pripravavyroby::NastaveniImportu n = nastaveniImportu();
    pripravavyroby::BehImportu beh;
    db::Transaction rok(DataModule1->pFIBDBData);
    // Declared after rok, so it is destroyed before the transaction it works with. Unlike the
    // read-only transactions here, rok is not started in this function.
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = zmeny ? pripravavyroby::ZpracujV802(provadec, n, beh) : pripravavyroby::ZpracujV801(provadec, n, beh);
    if (!v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return false;
    }
    ui::ShowMessage(zmeny ? txtK("Data z tabulky V802 byly zpracovány (počet změn: %1)").arg(beh.zmen)
                          : txtK("Provedeno načtení dat z přípravy výroby - OK !\rnové zakázky (%1), nové položky (%2)")
                                .arg(beh.zakazek)
                                .arg(beh.polozek));
    return true;
}

// upravy() is tested first, so while it holds there is no question and no import. The list is read
// again only if the import finished.
void TFormV12::btnNactiV801Click()
{
    if (!upravy() && NactiZPripravyVyroby(false)) btnObnovitClick();
}

void TFormV12::btnNactiV802Click()
{
    if (!upravy() && NactiZPripravyVyroby(true)) btnObnovitClick();
}

void TFormV12::mnuCSVPolozkyClick()
{
    if (upravy() || !pravoZapisu("Nemáte oprávnění pro zápis !")) return;
    QString posledni = VratParam(VlastnikInstalace, QStringLiteral("IMPPOLCSV1"));
    if (posledni.isEmpty()) posledni = QDir::home().filePath(QStringLiteral("polozky.csv"));
    // Only the folder of the remembered file is handed to the chooser, so for the default
    // polozky.csv it opens in the home directory.
    const QStringList soubory = ui::ChooseFiles(txtK("Načtení nových položek kusovníku z CSV souboru"), QFileInfo(posledni).path(),
                                                txtK("CSV soubory (*.csv);;Textové soubory (*.txt);;Všechny soubory (*)"));
    if (soubory.isEmpty()) return;
    // Stored before the import runs, so the next dialog starts in this folder even when the import
    // fails. Of several files the first is enough, as only its path part is used.
    ZapisParam(VlastnikInstalace, QStringLiteral("IMPPOLCSV1"), soubory.front());
    QStringList nove;
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = pripravavyroby::NactiPolozkyCSV(provadec, soubory, nove);
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    ui::ShowMessage(txtK("Byly načteny položky z CSV souboru (%1) !").arg(nove.size()));
    klic1 = nove.front();
    btnObnovitClick();
}

void TFormV12::mnuCSVKusovnikClick()
{
    if (upravy() || !pravoZapisu("Nemáte oprávnění pro zápis do kusovníku !")) return;
    // The last bill file is remembered under TH002.CU, while the item import keeps its own under
    // VlastnikInstalace. Here the whole path is offered, not just the folder.
    QString posledni = VratParam(TH002.CU, QStringLiteral("KUSOV_CSV1"));
    if (posledni.isEmpty()) posledni = QDir::home().filePath(QStringLiteral("kusovnik.csv"));
    const QString soubor = ui::ChooseFile(txtK("Načtení kusovníku z CSV souboru"), posledni,
                                          txtK("CSV soubory (*.csv);;Textové soubory (*.txt);;Všechny soubory (*)"));
    if (soubor.isEmpty()) return;
    ZapisParam(TH002.CU, QStringLiteral("KUSOV_CSV1"), soubor);
    TDotazyOknem dotazy;
    int radku = 0;
    QString rodic;
    QStringList chybne;
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = pripravavyroby::NactiKusovnikCSV(provadec, soubor, dotazy, radku, rodic, chybne);
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    // Set before btnObnovitClick, as in the other commands that want a certain item after the list
    // is read again.
    klic1 = rodic;
    btnObnovitClick();
    ui::ShowMessage(txtK("Byl načteny položky kusovníku (%1) z CSV souboru !").arg(radku));
    // With no unknown items nothing is written, so a protchyb.txt from an earlier run in that
    // folder stays as it was.
    if (chybne.isEmpty()) return;
    // the list beside the file read; a list that cannot be written is said, the bills stay
    const QString seznam = QFileInfo(soubor).dir().filePath(QStringLiteral("protchyb.txt"));
    // The added line end closes the last entry as well: A and B become "A\r\nB\r\n". The file name
    // is fixed, so each run on files of one folder writes to the same list.
    if (!safefile::writeReplace((chybne.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), seznam))
        return ui::ShowMessage(txtK("Seznam chybných položek se nepodařilo uložit do %1 !").arg(seznam));
    ui::ShowMessage(txtK("Byly načteny i neznámé položky (%1) !\rSeznam chybných položek uložen do %2").arg(chybne.size()).arg(seznam));
}

void TFormV12::ukazProtokoly(int zpus, const QString& rname)
{
    // Filled in a block of its own, so the transaction is closed before the dialog opens and none
    // is held while the user looks through the log.
    MemTable t(QStringLiteral("V803"));
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        pripravavyroby::NactiProtokoly(tr, t);
    }
    TFormVD5 d(t, this);
    if (SpustDialog(d) != QDialog::Accepted || d.TiskRadku() < 0) return;
    t.First();
    // TiskRadku counts from zero: 0 stays on the first record, 2 steps to the third. A negative
    // value means nothing to print and has returned above.
    for (int i = 0; i < d.TiskRadku(); ++i) t.Next();
    const QString datum = t.FieldByName(QStringLiteral("DATZAPIS")).AsString();
    const QString druh = t.FieldByName(QStringLiteral("DRUH")).AsString() == u"1" ? txtK("výrobky (V801)") : txtK("změny (V802)");
    const QString uzivatel = t.FieldByName(QStringLiteral("UZIVATEL")).AsString();
    if (!DatTisk) DatTisk = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    static const MemFieldSpec pole[] = {{"TEXT", MemFieldType::String, 200}};
    // DatTisk is kept between prints, so its old fields are dropped and defined again before it is
    // opened.
    DatTisk->clearFields();
    DatTisk->addFields(pole);
    DatTisk->Open();
    // One record for each line of the log, cut to the 200 characters of TEXT. An empty log still
    // gives one empty record, because split returns the empty string itself.
    for (const QString& r : t.FieldByName(QStringLiteral("PROTOKOL")).AsString().split(QStringLiteral("\r\n"))) {
        DatTisk->Append();
        DatTisk->NastavPole(QStringLiteral("TEXT"), r.left(200));
        DatTisk->Post();
    }
    DatTisk->First();
    TiskovaUloha uloha;
    uloha.nazev = rname.trimmed();
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), txtK("Protokol zpracování dat z přípravy výroby"), datum,
                                  druh, uzivatel};
    // A plain pointer: DatTisk stays the owner, and as a member of the form it outlives this
    // method.
    uloha.radky = DatTisk.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
