// The order book's imports: the own e-shop's download, a partner's XML order
// file and the Shoptet export; and the state export of the partner's orders.
// The window only asks for the file and shows the outcome; reading is the
// import service's, the write one piece of work through the book's runner.
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "platform/secrets.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/soubory.h"
#include "shared/records/parametry.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/objednavky/forms31.h"
#include "stock/objednavky/exportstavuobjednavek.h"
#include "stock/objednavky/importobjednavek.h"
#include "stock/objednavky/importobjednavek_web.h"

namespace objp = stock::objednavky;

namespace {

QString txtImp(const char* t) { return QString::fromUtf8(t); }

// A name of the installation's settings (group Sklad), or `vychozi`.
QString nazevZNastaveni(const char* klic, const QString& vychozi)
{
    // Trimmed before the test, so a value of mere spaces counts as not set and gives vychozi.
    const QString v = settings::read(QStringLiteral("\\Software\\Korvantis\\Sklad"), QLatin1String(klic)).toString().trimmed();
    return v.isEmpty() ? vychozi : v;
}

// Puts the firm's rates, node, user data and today's date over the defaults of the given source.
// Each import builds it once and uses it for both the reading and the write.
objp::NastaveniImportu nastaveniImportu(objp::ZdrojImportu zdroj)
{
    objp::NastaveniImportu n = objp::NastaveniZdroje(zdroj, TS002.KnihaPObj);
    n.dph1 = Currency::fromDouble(TH002.DPH1);
    n.dph2 = Currency::fromDouble(TH002.DPH2);
    n.dph3 = Currency::fromDouble(TH002.DPH3);
    n.uzel = TH002.Uzel;
    n.cu = TH002.CU;
    // A store of 0 or less means none is set and becomes 1; a set store 4 stays 4.
    n.prodSklad = TS002.ProdSklad > 0 ? TS002.ProdSklad : 1;
    n.dnes = programtime::today();
    // "A;B" gives two channels. Splitting an empty text gives a list with one empty item, not an
    // empty list.
    n.kanaly = nazevZNastaveni("ObjKanalyEshopu", QString()).split(QLatin1Char(';'));
    return n;
}

// The connection to the installation's e-shop as the administrator types it
// (the password is kept when left empty); true when it was stored. `chybi`:
// asked for because the download has none.
bool nastavSpojeniEshopu(QWidget* rodic, bool chybi)
{
    TDotazyOknem dotazy;
    // Others than the administrator get only a notice; chybi puts the reason in front when a
    // download led here.
    if (!TFormH02::JeSpravce()) {
        dotazy.Oznameni((chybi ? txtImp("Spojení na e-shop není nastaveno !\r") : QString())
                        + txtImp("Spojení na e-shop nastavuje správce."));
        return false;
    }
    // Read before the dialog opens, as the stored password is needed twice later: to allow an
    // empty edit and to be written back.
    const objp::SpojeniEshopu s = objp::NactiSpojeniEshopu();
    QDialog d(rodic);
    d.setObjectName(QStringLiteral("DialogSpojeniEshopu"));
    d.setWindowTitle(txtImp("Spojení na e-shop"));
    auto* f = new QFormLayout(&d);
    auto* host = new QLineEdit(s.host, &d);
    host->setObjectName(QStringLiteral("EditHostEshopu"));
    host->setMaxLength(260);
    f->addRow(txtImp("Adresa e-shopu (https):"), host);
    auto* heslo = new QLineEdit(&d);
    heslo->setObjectName(QStringLiteral("EditHesloEshopu"));
    heslo->setEchoMode(QLineEdit::Password);
    heslo->setMaxLength(200);
    // The stored password is not put into the edit; the placeholder just tells that there is one.
    if (!s.heslo.isEmpty()) heslo->setPlaceholderText(txtImp("(uloženo, prázdné ponechá)"));
    f->addRow(txtImp("Heslo vydané e-shopem:"), heslo);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    f->addRow(b);
    QObject::connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // The checks run on OK and accept comes last, so a wrong address or a missing password leaves
    // the dialog open with what was typed. The captured references hold because the dialog runs
    // and ends within this function.
    QObject::connect(b, &QDialogButtonBox::accepted, &d, [&] {
        if (objp::HostEshopu(host->text()).isEmpty())
            return ui::ShowMessage(txtImp("Adresa e-shopu (") + host->text().trimmed() + txtImp(") není platná !"));
        if (heslo->text().isEmpty() && s.heslo.isEmpty()) return ui::ShowMessage(txtImp("Zadejte heslo vydané e-shopem !"));
        d.accept();
    });
    if (SpustDialog(d) != QDialog::Accepted) return false;
    try {
        // The address is stored in the form HostEshopu returns, the same function that judged it
        // valid, not as typed. An empty password edit stores s.heslo again.
        objp::UlozSpojeniEshopu(objp::HostEshopu(host->text()), heslo->text().isEmpty() ? s.heslo : heslo->text());
    } catch (const secrets::KeyError& e) {
        dotazy.Oznameni(txtImp("Heslo pro e-shop nelze uložit !\r") + QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

}   // namespace

// Builds the import and export entries of the F8 menu. The entries appear in the order of the
// calls, since each one is appended.
void TFormS31::postavImport()
{
    const QString eshop = nazevZNastaveni("ObjNazevEshopu", txtImp("z e-shopu"));
    const QString partner = nazevZNastaveni("ObjNazevPartnera", txtImp("z XML souboru"));
    auto akce = [this](QAction*& a, const char* jmeno, const QString& text) {
        // The action is written through the reference, so the window's member is set before the
        // caller hides or connects it.
        a = MenuF8->addAction(text);
        a->setObjectName(QLatin1String(jmeno));
    };
    akce(mnuF8A4, "mnuF8A4", txtImp("Načíst objednávky ") + eshop);
    // The settings only hide an entry; the action exists in any case, so the member can be used
    // without a test, as mnuF8A12Click does for its title.
    mnuF8A4->setVisible(Volby.ObjImportEshop1);
    connect(mnuF8A4, &QAction::triggered, this, [this] { NactiObjWeb(); });
    QAction* spojeni = nullptr;
    akce(spojeni, "mnuF8A4Spojeni", txtImp("Spojení na e-shop …"));
    spojeni->setVisible(Volby.ObjImportEshop1);
    connect(spojeni, &QAction::triggered, this, [this] { nastavSpojeniEshopu(this, false); });
    // the partner's file and state export belong to the installations that trade with it
    akce(mnuF8A12, "mnuF8A12", txtImp("Načíst objednávky ") + partner);
    mnuF8A12->setVisible(Volby.ObjPartnerXml);
    connect(mnuF8A12, &QAction::triggered, this, [this] { mnuF8A12Click(); });
    akce(mnuF8A10, "mnuF8A10", txtImp("Načíst objednávky SHOPTET"));
    connect(mnuF8A10, &QAction::triggered, this, [this] { NactiObjShoptet(); });
    postavEDI();
    akce(mnuF8A13, "mnuF8A13", txtImp("Export stavu ") + partner + txtImp(" objednávek"));
    mnuF8A13->setVisible(Volby.ObjPartnerXml);
    connect(mnuF8A13, &QAction::triggered, this, [this] { ExportStavuObj(); });
}

namespace {

// Runs the write of the orders read and shows the outcome: the orders written
// are the book's marks afterwards and the list stands on the first of them.
bool zapisImport(TFormS31& okno, const QList<objp::ObjednavkaImportu>& obj, const objp::NastaveniImportu& n,
                 QList<int64_t>& cisla)
{
    // cisla is changed only after a successful run. On false no outcome is shown here and the
    // caller leaves its marks and list as they were.
    auto v = std::make_shared<objp::VysledekImportu>();
    if (!okno.ProvedUkon(objp::UkonImportuObjednavek(obj, n, v))) return false;
    cisla = v->cisla;
    TDotazyOknem dotazy;
    dotazy.Oznameni(objp::ZpravaImportu(n.zdroj, v->pocet));
    return true;
}

}   // namespace

// Tells the refusal itself, so the callers, the EDI import among them, simply return. They test
// porizuje first, so nobody is told about rights while an entry is open.
bool TFormS31::pravoImportu()
{
    if (!FormH02 || FormH02->PravoTab(Tabulka.str(), QStringLiteral("F2"))) return true;
    TDotazyOknem dotazy;
    dotazy.Oznameni(txtImp("Nemáte oprávnění pro zápis objednávek !"));
    return false;
}

void TFormS31::mnuF8A12Click()
{
    if (porizuje() || !pravoImportu()) return;
    TDotazyOknem dotazy;
    const QString soubor = ui::ChooseFile(mnuF8A12->text(), QDir::homePath(),
                                          txtImp("XML soubory (*.xml);;Všechny soubory (*)"));
    if (soubor.trimmed().isEmpty()) return;
    const objp::NastaveniImportu n = nastaveniImportu(objp::ZdrojImportu::Partner);
    QList<objp::ObjednavkaImportu> obj;
    try {
        // The whole file is read before the write begins, so a file refused with ChybaImportu
        // leaves the book untouched.
        obj = objp::NactiXmlSoubor(soubor, 5, n);
    } catch (const objp::ChybaImportu& e) {
        dotazy.Oznameni(e.zprava);
        return;
    }
    QList<int64_t> cisla;
    if (!zapisImport(*this, obj, n, cisla)) return;
    // Reached only after a successful write; a cancelled or failed import keeps the marks the user
    // had.
    f5key.clear();
    for (const int64_t c : cisla) f5key << QString::number(c);
    // The refresh must come before Locate, as the list read earlier does not hold the new orders
    // yet.
    obnovSeznam();
    try {
        // An import that wrote nothing has no first number, so the list is not searched. A search
        // that throws is logged only, because the orders are written.
        if (!cisla.isEmpty()) pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(cisla.first())});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
}

// Differs from the partner's import after the write: f5key is left alone and the list stands on
// the last new order, not the first.
void TFormS31::NactiObjShoptet()
{
    if (porizuje() || !pravoImportu()) return;
    TDotazyOknem dotazy;
    QString slozka = VratParam(TH002.CU, QStringLiteral("OBJST_DIR1"));
    // Until a folder has been remembered for this TH002.CU, the choice starts in the home folder.
    if (slozka.isEmpty()) slozka = QDir::homePath();
    const QString soubor = ui::ChooseFile(txtImp("Načíst objednávky SHOPTET"), slozka,
                                          txtImp("CSV oddělené středníkem (*.csv);;XML soubory (*.xml);;Všechny soubory (*)"));
    if (soubor.trimmed().isEmpty()) return;
    const QFileInfo fi(soubor);
    // The folder and the extension are remembered before the file is read, so they stay even when
    // its content is refused.
    ZapisParam(TH002.CU, QStringLiteral("OBJST_DIR1"), fi.absolutePath());
    // "export.xml" stores "xml"; a name without an extension stores "csv".
    ZapisParam(TH002.CU, QStringLiteral("OBJST_EXT1"), fi.suffix().isEmpty() ? QStringLiteral("csv") : fi.suffix());
    const objp::NastaveniImportu n = nastaveniImportu(objp::ZdrojImportu::Shoptet);
    QList<objp::ObjednavkaImportu> obj;
    try {
        obj = objp::NactiObjShoptet(objp::NactiCSVDoTabulky(soubor), n, soubor);
    } catch (const objp::ChybaImportu& e) {
        dotazy.Oznameni(e.zprava);
        return;
    }
    QList<int64_t> cisla;
    if (!zapisImport(*this, obj, n, cisla)) return;
    obnovSeznam();
    try {
        if (!cisla.isEmpty()) pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(cisla.last())});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
}

// Asks first, makes sure there is a connection, downloads, writes, and only then saves the trace
// and moves the marks. When the download or the write fails, no trace is saved by this method.
void TFormS31::NactiObjWeb()
{
    if (porizuje() || !pravoImportu()) return;
    TDotazyOknem dotazy;
    if (!dotazy.Otazka(txtImp("Provést načtení nových objednávek ?"), true)) return;
    objp::SpojeniEshopu spojeni = objp::NactiSpojeniEshopu();
    // Either part missing opens the connection dialog. That dialog stores the values and returns
    // only true or false, hence the second read below.
    if (objp::HostEshopu(spojeni.host).isEmpty() || spojeni.heslo.isEmpty()) {
        if (!nastavSpojeniEshopu(this, true)) return;
        spojeni = objp::NactiSpojeniEshopu();
    }
    const objp::NastaveniImportu n = nastaveniImportu(objp::ZdrojImportu::Eshop);
    // The same working folder serves the download and, after the write, the trace.
    const QString slozka = VratPracovniSlozku();
    objp::StazeniEshopu st;
    try {
        st = objp::StahniObjednavkyEshopu(spojeni, n, slozka);
    } catch (const objp::ChybaImportu& e) {
        dotazy.Oznameni(e.zprava);
        return;
    }
    QList<int64_t> cisla;
    if (!zapisImport(*this, st.objednavky, n, cisla)) return;
    // the trace is a help for the e-shop's support; a run stands without it
    QString chyba;
    if (!objp::UlozStopuImportu(st.stopa, slozka, &chyba)) ZapisLog(CasLogu() + QStringLiteral(" - orders3.txt: ") + chyba);
    f5key.clear();
    for (const int64_t c : cisla) f5key << QString::number(c);
    obnovSeznam();
    try {
        if (!cisla.isEmpty()) pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(cisla.first())});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
}

// Collects the states before a file is asked for, so a failed read spares the user the choice. The
// missing prefix ends it even earlier, as both the selection of orders and the file name need it.
void TFormS31::ExportStavuObj()
{
    TDotazyOknem dotazy;
    const QString prefix = nazevZNastaveni("ObjPrefixPartnera", QString());
    if (prefix.isEmpty()) {
        dotazy.Oznameni(txtImp("Není nastavena předpona čísel objednávek partnera (ObjPrefixPartnera) !"));
        return;
    }
    QList<objp::StavObjednavkyPartnera> stavy;
    try {
        // The transaction lives only within this try block and is over before the file dialog
        // opens, so none is held while the user is choosing. The guard is declared after it and
        // therefore ends first.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        stavy = objp::NactiStavyObjednavek(tr, prefix);
    } catch (const std::exception& e) {
        dotazy.Oznameni(txtImp("Stav objednávek nelze načíst !\r") + QString::fromUtf8(e.what()));
        return;
    }
    const QString partner = nazevZNastaveni("ObjNazevPartnera", txtImp("partnera"));
    const QString jmeno = objp::JmenoSouboruStavu(prefix, programtime::now());
    QString soubor = ui::ChooseFile(txtImp("Stav objednávek ") + partner, QDir(QDir::homePath()).filePath(jmeno),
                                    txtImp("XML soubory (*.xml);;Všechny soubory (*)"), true);
    if (soubor.trimmed().isEmpty()) return;
    // "stav" becomes "stav.xml", while "stav.txt" keeps the extension the user gave.
    if (QFileInfo(soubor).suffix().isEmpty()) soubor += QStringLiteral(".xml");
    QString chyba;
    if (!objp::UlozStavyObjednavek(objp::XmlStavuObjednavek(stavy), soubor, &chyba)) {
        dotazy.Oznameni(txtImp("Soubor ") + soubor + txtImp(" nelze zapsat !\r") + chyba);
        return;
    }
    // Shown only when the file was written; the number is that of the states read and may be 0.
    dotazy.Oznameni(txtImp("Stav objednávek (") + QString::number(stavy.size()) + txtImp(") byl uložen do souboru ")
                    + soubor);
}
