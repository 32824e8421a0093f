// The commands of the invoice import window: read a file, prepare, write.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include "accounting/importfa/ctenifa.h"
#include "accounting/importfa/formuda.h"
#include "accounting/importfa/sluzbauda.h"
#include "books/sluzbaknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/ts002.h"
#include "stock/objednavky/hromadnafakturace.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

namespace {

// Files of thousands of invoices stay far below this.
constexpr qint64 MaxVelikostSouboru = qint64(64) * 1024 * 1024;

// The result is a flat list of label and pattern pairs joined by bars, in the form ui::ChooseFile
// is given. Reordering the pairs changes which filter the dialog offers first.
QString Filtr(const QString& pripona)
{
    // The positions in this list are what the index below refers to, so a new file type needs both
    // its pair here and its branch there.
    QStringList f{QStringLiteral("CSV oddělené středníkem|*.csv"), QStringLiteral("Textové soubory|*.txt"),
                  QStringLiteral("DBF soubory|*.dbf"), QStringLiteral("XML soubory|*.xml"), QStringLiteral("Archivy ZIP|*.zip")};
    // the filter of the extension last used comes first
    const int prvni = pripona == QLatin1String("zip")   ? 4
                      : pripona == QLatin1String("xml") ? 3
                      : pripona == QLatin1String("dbf") ? 2
                      : pripona == QLatin1String("txt") ? 1
                                                        : 0;
    // For "xml" the index is 3 and the order becomes XML, CSV, text, DBF, ZIP. An unknown
    // extension gives 0 and leaves the list as it stands.
    f.move(prvni, 0);
    // Appended after the move, so it stays last and does not shift the positions counted above.
    f << QStringLiteral("Všechny soubory|*.*");
    return f.join(QLatin1Char('|'));
}

} // namespace

// Asks for a file, remembers its folder and extension for the next time, and hands it to one of
// three readers. The prepared heads and lines are emptied before the question, so they are gone
// even when the choice is cancelled; the raw table stays until a reader replaces it.
void TFormUDA::btnImportClick()
{
    DatA2.EmptyTable();
    DatA4.EmptyTable();
    QString slozka = VratParam(TH002.CU, QStringLiteral("FVIMP_DIR1")).trimmed();
    if (slozka.isEmpty() && FormH02) slozka = FormH02->programDir;
    QString pripona = VratParam(TH002.CU, QStringLiteral("FVIMP_EXT1")).trimmed().toLower();
    // The ticked box overrides the remembered extension, so XML files are offered first.
    if (CheckBoxUTF8->isChecked()) pripona = QStringLiteral("xml");
    if (pripona.isEmpty()) pripona = QStringLiteral("csv");
    const QString soubor = ui::ChooseFile(QStringLiteral("Import faktur"), slozka, Filtr(pripona));
    if (soubor.isEmpty()) return;
    const QFileInfo fi(soubor);
    Edit1->setText(soubor);
    fnameH = soubor.toUpper();
    // Saved before the reading, so the folder and the extension are remembered even for a file
    // that then fails to read.
    ZapisParam(TH002.CU, QStringLiteral("FVIMP_DIR1"), fi.absolutePath() + QLatin1Char('/'));
    ZapisParam(TH002.CU, QStringLiteral("FVIMP_EXT1"), fi.suffix());
    CheckBoxPol->setChecked(false);
    const QString ext = fi.suffix().toUpper();
    // This must be asked before the extension is tested: an XML file can go either way, and one
    // that is read directly would otherwise end up in the general XML list reader.
    if (importfa::CteSePrimo(soubor, CheckBoxUTF8->isChecked())) {
        NactiSouborPrimo(soubor);
        return;
    }
    if (ext == QLatin1String("DBF") || ext == QLatin1String("XML")) {
        NactiSouborDBF(soubor);
        return;
    }
    NactiSoubor(soubor);
}

// An XML file of a program we know, or an archive of them: its invoices go
// straight to the review, checked against the book like any prepared ones.
void TFormUDA::NactiSouborPrimo(const QString& soubor)
{
    // Path and format must be in the controls before btnPripravClick runs, because it takes its
    // input from Edit1 and ComboBox21 and not from arguments.
    Edit1->setText(soubor);
    fnameH = soubor.toUpper();
    // Faults of an earlier raw file belong to its rows and must not be passed on with these
    // invoices.
    vady1_.clear();
    StatusBar1[0]->clear();
    // the raw grid shows no earlier file: these invoices have no raw rows
    DatA1.Close();
    DatA1.clearFields();
    model1_->setColumns({});
    PageControl1->setCurrentIndex(1);
    // This format is the one that btnPripravClick accepts without an open raw table; with another
    // one it would stop and ask for a file to be read first.
    ComboBox21->setCurrentIndex(importfa::FormatXMLFaktury2);
    btnPripravClick();
}

// A dBASE table or an XML list: the reading tells the format.
bool TFormUDA::NactiSouborDBF(const QString& soubor)
{
    Edit1->setText(soubor);
    fnameH = soubor.toUpper();
    StatusBar1[2]->setText(QStringLiteral("Načtení dat"));
    const bool xmlSoubor = soubor.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
    importfa::VysledekCteni c = xmlSoubor ? importfa::NactiSouborXMLObecne(soubor, DatA1) : importfa::NactiSouborDBF(soubor, DatA1);
    // The raw table's fields depend on the file just read, so the grid's column list is reset each
    // time, after a failed reading too.
    model1_->setColumns({});
    StatusBar1[2]->clear();
    if (!c.precteno) {
        vady1_.clear();
        StatusBar1[0]->clear();
        ui::ShowMessage(c.zprava);
        return false;
    }
    // The faults are matched to the raw rows by position, so they are replaced together with the
    // table and cleared when the reading fails.
    vady1_ = std::move(c.vady);
    StatusBar1[0]->setText(QStringLiteral("Počet řádků ") + QString::number(DatA1.RecordCount()));
    ComboBox21->setCurrentIndex(xmlSoubor ? importfa::FormatXMLFaktury1 : importfa::FormatDBF);
    return true;
}

// Reads a text file whole into memory and lets importfa::NactiSoubor split it into the raw table.
// Unlike NactiSouborDBF it does not itself set the format in ComboBox21. False means that the user
// has already been told why.
bool TFormUDA::NactiSoubor(const QString& soubor)
{
    QFile f(soubor);
    // The size is checked before readAll, so an oversized file is refused without being loaded. A
    // file of exactly 64 MiB still passes.
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxVelikostSouboru) {
        ui::ShowMessage(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze načíst !"));
        return false;
    }
    if (Edit1->text().isEmpty()) Edit1->setText(soubor);
    fnameH = soubor.toUpper();
    importfa::VolbyCteni v;
    v.utf8 = CheckBoxUTF8->isChecked();
    v.bezZahlavi = CheckBox1->isChecked();
    if (FormH02) v.slozkaPrace = QDir(FormH02->programDir).filePath(QStringLiteral("work"));
    StatusBar1[2]->setText(QStringLiteral("Načtení dat"));
    importfa::VysledekCteni c = importfa::NactiSoubor(f.readAll(), v, DatA1);
    model1_->setColumns({});
    StatusBar1[2]->clear();
    if (!c.precteno) {
        vady1_.clear();
        StatusBar1[0]->clear();
        ui::ShowMessage(c.zprava);
        return false;
    }
    vady1_ = std::move(c.vady);
    StatusBar1[0]->setText(QStringLiteral("Počet řádků ") + QString::number(DatA1.RecordCount()));
    CRDBGrid1->setFocus();
    return true;
}

// Collects the controls and the firm's settings into one request, and importfa::Priprav turns the
// raw rows into heads in DatA2 and lines in DatA4. Nothing is written to the book here. The two
// early returns leave the earlier prepared tables untouched.
void TFormUDA::btnPripravClick()
{
    importfa::ZadaniPripravy z;
    z.format = ComboBox21->currentIndex();
    z.soubor = Edit1->text();
    z.utf8 = CheckBoxUTF8->isChecked();
    bool ok = false;
    z.p.kniha = DBEdit21->text().trimmed().toInt(&ok);
    if (!ok || z.p.kniha < 1) {
        ui::ShowMessage(QStringLiteral("Zadejte číslo knihy faktur !"));
        return;
    }
    if (!DatA1.isActive() && z.format != importfa::FormatXMLFaktury2) {
        ui::ShowMessage(QStringLiteral("Nejdříve načtěte soubor faktur !"));
        return;
    }
    z.p.typFa = typFa;
    z.p.cislovani = cislovani();
    z.p.objednavkaJakoVS = CheckBoxObj->isChecked();
    z.p.parSymJakoVS = CheckBoxParSym->isChecked();
    z.p.sluzbyJCS = CheckBox415->isChecked();
    // the installation that takes Shoptet's payments as paid in advance ticks the card deduction every time
    if (z.format == importfa::FormatShoptetCSV && Volby.ShoptetPlacenoPredem) CheckBoxKarta->setChecked(true);
    z.p.kartouZaloha = CheckBoxKarta->isChecked();
    z.p.placenoPredem = z.format == importfa::FormatShoptetCSV && Volby.ShoptetPlacenoPredem;
    z.p.mena = DBEdit2->text();
    // A blank setting falls back to "P", so the payment form is never passed on empty.
    z.p.formaUhrFV = TU001.FVFUhr.str().trimmed().isEmpty() ? QStringLiteral("P") : TU001.FVFUhr.str().trimmed();
    z.p.ksym = TH002.KSym.str().trimmed();
    // Everything except "N" counts as a VAT payer, a blank setting included.
    z.p.platceDPH = TH002.PlatceDPH.str().trimmed() != QLatin1String("N");
    z.p.cu = TH002.CU;
    z.p.dph1 = Currency::fromDouble(TH002.DPH1);
    z.p.dph2 = Currency::fromDouble(TH002.DPH2);
    z.p.dph3 = Currency::fromDouble(TH002.DPH3);
    // The view's filter from the last preparation must not be in force while the table is
    // refilled.
    DatA2.clearFilter();
    importfa::VysledekPripravy v;
    StatusBar1[2]->setText(QStringLiteral("Příprava dat"));
    // A failure is logged and becomes the message shown below, so the window stays usable and the
    // labels and the view are still refreshed.
    try {
        v = importfa::Priprav(DataModule1->pFIBDBData, z, DatA1, vady1_, DatA2, DatA4, ucet311_);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        v.zprava = QString::fromUtf8(e.what());
    }
    StatusBar1[2]->clear();
    popiskyFiltru(v.nove, v.opravy);
    RadioZobrazit[0]->setChecked(true);
    zobrazFiltr();
    DatA2.First();
    DatA4.First();
    // The list of faulty invoices replaces the message of the preparation. The count is complete
    // but only the first twenty are named: 35 faults show "(35)" and twenty lines.
    QString zprava = v.zprava;
    if (!v.vadne.isEmpty())
        zprava = QStringLiteral("Faktury s chybou (") + QString::number(v.vadne.size())
                 + QStringLiteral(") nelze zapsat, opravte soubor:\r") + QStringList(v.vadne.mid(0, 20)).join(QLatin1Char('\r'));
    if (!zprava.isEmpty()) ui::ShowMessage(zprava);
    CRDBGrid2->setFocus();
}

void TFormUDA::btnZapisClick()
{
    // every prepared invoice is written, whatever the view shows
    DatA2.clearFilter();
    if (!DatA2.isActive() || DatA2.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Nejsou připraveny žádné faktury k zápisu !"));
        return;
    }
    // what cannot be written is said before anything is asked
    const QStringList vadne = importfa::VadnePolozky(DatA2, DatA4);
    if (!vadne.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Faktury s chybou (") + QString::number(vadne.size())
                        + QStringLiteral(") nelze zapsat, opravte soubor:\r") + QStringList(vadne.mid(0, 20)).join(QLatin1Char('\r')));
        // The filter was cleared at the top, so each way out that keeps the window open has to put
        // the chosen view back.
        zobrazFiltr();
        return;
    }
    const int pocet = DatA2.RecordCount();
    if (!ui::Question(QStringLiteral("Opravdu zapsat načtené faktury (") + QString::number(pocet) + QStringLiteral(") ?"))) {
        zobrazFiltr();
        return;
    }
    importfa::ParametryZapisu p;
    p.typFa = typFa;
    p.format = ComboBox21->currentIndex();
    p.cislovani = cislovani();
    p.stred = DBEdit1->text().trimmed();
    p.cu = TH002.CU;
    p.platceDPH = TH002.PlatceDPH.str().trimmed() != QLatin1String("N");
    p.khPodleDataDPH = TH002.PeriodaKH.str() != TH002.PlatceDPH.str();
    // a posted or paid invoice is replaced only when the user says so
    const QStringList zauct = importfa::ZauctovaneNeboUhrazene(DatA2);
    if (!zauct.isEmpty()) {
        if (!ui::QuestionDefaultNo(QStringLiteral("Soubor opravuje faktury, které jsou již zaúčtované nebo uhrazené:\r")
                                   + QStringList(zauct.mid(0, 20)).join(QLatin1Char('\r'))
                                   + QStringLiteral("\rNahradit je načtenými fakturami ?"))) {
            zobrazFiltr();
            return;
        }
        p.nahraditZauctovane = true;
    }
    // The result is handed over when the piece of work is built but holds the outcome only after
    // the runner has executed it, so it has to outlive the call and is read only after a commit.
    importfa::VysledekZapisu v;
    TUkonKnihy u = importfa::UkonZapisuImportu(DatA2, DatA4, p, v);
    u.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    // Without a runner nothing is written, and that is treated like a failed commit.
    const bool zapsano = proved_ && proved_(u);
    DatA2.First();
    zobrazFiltr();
    // The window stays open with the prepared invoices still in it, so the user can try again.
    if (!zapsano) return;
    PrvniFa = v.prvniFa;
    // Only issued invoices lead to stock issues, and only after the commit, when their numbers are
    // final.
    if (typFa != 1 && CheckBoxVydejky->isChecked()) vydejZeSkladu(v.cisla);
    ui::ShowMessage(QStringLiteral("Byly zapsány načtené faktury !"));
    accept();
}

// The stock issues of the invoices just written, as a piece of work of their
// own: when it fails, its runner says so and the invoices stay written.
void TFormUDA::vydejZeSkladu(const QList<int64_t>& cisla)
{
    // The numbers pass through text to be sorted and freed of duplicates. The order is therefore
    // that of text: 999, 1000, 999 becomes 1000, 999.
    QStringList texty;
    for (const int64_t c : cisla) texty << QString::number(c);
    texty.sort();
    texty.removeDuplicates();
    QList<int64_t> faktury;
    for (const QString& t : std::as_const(texty)) faktury << t.toLongLong();
    stock::objednavky::NastaveniHromadneFakturace n;
    n.cu = TH002.CU;
    n.uzel = TH002.Uzel;
    n.knihaSDok = TS002.KnihaSDok;
    n.prodDpFakt = TS002.ProdDpFakt.str();
    n.prodSklad = TS002.ProdSklad;
    n.skladDlePrefixu = Volby.SkladDlePrefixuCisla;
    if (proved_) proved_(stock::objednavky::UkonVydejekFaktur(faktury, n, std::make_shared<QList<int64_t>>()));
}
