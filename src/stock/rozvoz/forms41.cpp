/*
 * Runs the window of the dispatch book in one of three modes fixed when it is built: routes with
 * their stops, parcels, or parcels at a counter, where open parcels are counted and a parcel is
 * cancelled, not deleted. New parcels gather in work rows kept under the workstation's number; the
 * buttons change those rows in the database and NactiPracovni redraws the grid from them. A save
 * prepares its unit of work in PripravZapis, and the outcome comes back through zapisVPraci_,
 * zapsanyRozvoz and zpravaWedo_, which btnZapsatClick reads afterwards. The lists of batches,
 * sends and archives are kept beside their grids in the same order, so a row number is also the
 * index into the list.
 */
#include "stock/rozvoz/forms41.h"
#include <stdexcept>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "platform/codepage.h"
#include "platform/format.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "platform/zarizeni.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formse4.h"
#include "shared/startup/formh02.h"
#include "shared/transfer/ftpprenos.h"
#include "stock/forms01.h"
#include "stock/rozvoz/cislawedo.h"
#include "stock/rozvoz/datadopravcu.h"
#include "stock/rozvoz/datagls.h"
#include "stock/rozvoz/datappl.h"
#include "stock/rozvoz/glspl.h"
#include <QSysInfo>
#include "shared/text/tajemstvi.h"
#include "shared/transfer/posta.h"
#include "stock/rozvoz/formsdf.h"
#include "stock/rozvoz/oznacenefaktury.h"
#include "stock/rozvoz/tiskrozvozu.h"
#include "stock/rozvoz/volbadopravce.h"
#include "stock/tisk/odeslanidokladu.h"
#include "stock/tisk/ramec.h"
#include "platform/programtime.h"
#include "stock/rozvoz/forms41_spolecne.h"
#include "stock/rozvoz/kuryr123.h"

namespace bl = stock::baliky;
using rozvoz41::kKlicStitku;
using rozvoz41::pracovniSlozka;
using rozvoz41::StavSouboru;
using rozvoz41::ZpetDoOkna;

namespace {

// The post codes WE|DO serves, a line each (a text after ";" aside).
const QString kSouborOblasti = QStringLiteral("WEDO_PSC.TXT");

} // namespace

// The firm's work folder, where the program keeps its own files.
QString rozvoz41::pracovniSlozka()
{
    // Before the start-up form exists the current directory stands in, so the folder functions
    // below can be called early. The program folder and WrkDirName are joined as they are, with no
    // separator put between them.
    if (!FormH02) return QDir::currentPath();
    return FormH02->workDir.isEmpty() ? FormH02->programDir + TH002.WrkDirName : FormH02->workDir;
}

QString SlozkaStitkuUSB()
{
    // The ZEBRAUSB folder under the work folder is just the default handed to the settings; it is
    // worked out again on each call and so follows a changed work folder.
    return settings::read(kKlicStitku, QStringLiteral("SlozkaStitkuUSB"),
                          QDir(pracovniSlozka()).filePath(QStringLiteral("ZEBRAUSB")))
        .toString();
}

QString SlozkaGLSPL()
{
    // a folder of this workstation's own, as GLS's program on it reads them
    QString pc = QSysInfo::machineHostName().trimmed();
    if (pc.isEmpty()) pc = settings::read(kKlicStitku, QStringLiteral("PracovisteGLSPL"), QStringLiteral("PC")).toString();
    // Both slashes are taken out so that the name stays a single folder level: "sklad/2" becomes
    // "sklad2" instead of a folder inside "sklad".
    pc.remove(QLatin1Char('/'));
    pc.remove(QLatin1Char('\\'));
    const QString zaklad =
        settings::read(kKlicStitku, QStringLiteral("SlozkaGLSPL"), QDir(pracovniSlozka()).filePath(QStringLiteral("GLSPL"))).toString();
    return QDir(zaklad).filePath(pc);
}

QString SlozkaStitku()
{
    return settings::read(kKlicStitku, QStringLiteral("SlozkaStitku"), QDir(pracovniSlozka()).filePath(QStringLiteral("ZEBRA")))
        .toString();
}

bool RezimTras() { return settings::read(kKlicStitku, QStringLiteral("Trasy"), false).toBool(); }

QString ProgramWedo()
{
    // no default: the carrier's own program is installed and named by hand
    return settings::read(kKlicStitku, QStringLiteral("ProgramWedo"), QString()).toString();
}

QString PortStitku() { return settings::read(kKlicStitku, QStringLiteral("PortStitku"), QStringLiteral("LPT1")).toString(); }

void OtevriKnihuRozvozu(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormS41>(aText, aKlic1, aKlic2, aKlic3);
}

TFormS41::TFormS41(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormS41"));
    setWindowTitle(QStringLiteral("Kniha rozvozu"));
    Tabulka = "S254";
    // The mode is read once and decides which pages are built below, so a changed setting shows in
    // a window opened anew, not in this one.
    rezimTras = RezimTras();
    // Counter mode can't be on together with routes, so later code may test rezimPrepazky alone.
    rezimPrepazky = !rezimTras && bl::RezimPrepazky();
    postavVstup();
    if (rezimTras) postavTrasy();
    else {
        postavDavky();
        postavOdeslane();
    }
    if (rezimPrepazky) postavPocty();
    postavPrikazyKnihy();
    if (!rezimTras) {
        mnuF8_91 = MenuF8->addAction(QStringLiteral("GLS CZ - testovací XML soubor"));
        mnuF8_91->setObjectName(QStringLiteral("mnuF8_91"));
        connect(mnuF8_91, &QAction::triggered, this, [this] { TestGLS(QStringLiteral("GLS CZ")); });
        mnuF8_92 = MenuF8->addAction(QStringLiteral("GLS SK - testovací XML soubor"));
        mnuF8_92->setObjectName(QStringLiteral("mnuF8_92"));
        connect(mnuF8_92, &QAction::triggered, this, [this] { TestGLS(QStringLiteral("GLS SK")); });
        mnuF8_93 = MenuF8->addAction(QStringLiteral("123 kuryr - test komunikace"));
        mnuF8_93->setObjectName(QStringLiteral("mnuF8_93"));
        connect(mnuF8_93, &QAction::triggered, this, [this] { Test123kuryr(); });
    }
}

void TFormS41::NastavPocetVet1()
{
    // The base class goes first; the counts of open parcels are then read again along with it, so
    // that they keep up with the book.
    TFormH90::NastavPocetVet1();
    if (rezimPrepazky) NactiPocty();
}

void TFormS41::NactiPocty()
{
    // The fields are emptied first because the map may lack a kind; without this its field would
    // keep the count from the previous reading.
    for (QLineEdit* e : std::as_const(pocty)) e->clear();
    // The user's entry date is used when it is set, otherwise today. In the same way a node number
    // of 0 or less is taken as node 1, as elsewhere in this window.
    const QDate od = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
    const int uzel = TH002.Uzel > 0 ? TH002.Uzel : 1;
    const QMap<QString, int> p = VCteniFirmy([&](db::Transaction& t) { return bl::PoctyOtevrenych(t, od, uzel); });
    // Keys are looked up in upper case, so the fields must be registered in pocty under upper-case
    // names. A kind without a field is passed over.
    for (auto i = p.cbegin(); i != p.cend(); ++i)
        if (QLineEdit* e = pocty.value(i.key().toUpper())) e->setText(QString::number(i.value()));
}

void TFormS41::btnArchPSClick(const QString& druh)
{
    // Remembers the kind of list now shown. ListBox1Vyber needs it to know what a chosen row
    // means, and an empty arch there stands for no list at all.
    arch = druh;
    archiv = VCteniFirmy([&](db::Transaction& t) { return bl::NactiArchivPS(t, druh); });
    ListBox1->clear();
    for (const bl::UzaverkaArchivu& a : std::as_const(archiv))
        ListBox1->addItem(a.cas.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + QStringLiteral(" ... ") + a.ckodMin + QStringLiteral(" - ") + a.ckodMax);
    // laid over the list: 400 wide, centred on it, with its top and height
    const QRect g = DBGrid1->geometry();
    // A grid 1000 wide at left 10 gives a list 400 wide at 10 + (1000 - 400) / 2 = 310. A grid 300
    // wide gives a list of 300 that covers it exactly.
    const int sirka = std::min(400, g.width());
    ListBox1->setGeometry(g.left() + (g.width() - sirka) / 2, g.top(), sirka, g.height());
    ListBox1->show();
    ListBox1->raise();
    if (ListBox1->count() > 0) ListBox1->setCurrentRow(0);
    // The focus has to move here, since eventFilter handles Enter and Esc for the list box only
    // when the keys are sent to it.
    ListBox1->setFocus();
}

void TFormS41::btnArchivClick()
{
    // "E" marks the list of PPL's sends, which shares the list box with the closings. It sends
    // ListBox1Vyber to archivPPL instead of archiv, and archiv is emptied so that no old closing
    // stays behind the new rows.
    arch = QStringLiteral("E");
    archiv.clear();
    archivPPL.clear();
    const QList<bl::OdeslaniPPL> l = VCteniFirmy([](db::Transaction& t) { return bl::NactiArchivPPL(t); });
    ListBox1->clear();
    for (const bl::OdeslaniPPL& a : l) {
        archivPPL << a.cas;
        ListBox1->addItem(a.cas.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + QStringLiteral(" ... ") + a.ckodMin + QStringLiteral(" - ") + a.ckodMax);
    }
    const QRect g = DBGrid1->geometry();
    const int sirka = std::min(400, g.width());
    ListBox1->setGeometry(g.left() + (g.width() - sirka) / 2, g.top(), sirka, g.height());
    ListBox1->show();
    ListBox1->raise();
    if (ListBox1->count() > 0) ListBox1->setCurrentRow(0);
    ListBox1->setFocus();
}

// Puts the window back to the book: both archives, the list and the kind are cleared together, so
// that no row number outlives the list it belongs to. Callers must copy what they need beforehand.
void TFormS41::ZavriArchiv()
{
    archivPPL.clear();
    ListBox1->clear();
    ListBox1->hide();
    arch.clear();
    archiv.clear();
    DBGrid1->setFocus();
}

void TFormS41::ListBox1Vyber()
{
    const int i = ListBox1->currentRow();
    if (arch == QLatin1String("E")) {
        if (i < 0 || i >= archivPPL.size()) return;
        // The stamp is copied out before ZavriArchiv empties archivPPL; a reference into the list
        // would be left dangling.
        const QDateTime odeslano = archivPPL.at(i);
        ZavriArchiv();
        ui::ShowMessage(PosliArchivPPL(odeslano));
        return;
    }
    if (i < 0 || i >= archiv.size() || arch.isEmpty()) return;
    // The closing and its kind are copies for the same reason: ZavriArchiv clears both archiv and
    // arch before the printing starts.
    const bl::UzaverkaArchivu a = archiv.at(i);
    const QString druh = arch;
    ZavriArchiv();
    stock::RamecTisku* ramec = FormS01 ? &FormS01->Ramec() : nullptr;
    if (!ramec) return;
    const bool zkraceny = ui::Question(QStringLiteral("Tisknout zkrácený seznam zásilek ?"));
    const ZpetDoOkna zpet(this);
    bl::TiskSeznamu(*ramec, druh, QString(), a.cas, TH002.Uzel > 0 ? TH002.Uzel : 1, zkraceny, TiskNahled);
}

// Prints the list of one route and returns the sentence to show the user, in success and failure
// alike. The file name carries the route number, so route 125 is stored as "Rozvoz_125.pdf" and a
// new print of it goes to the same file.
QString TFormS41::TiskRozvozu(int64_t rozvoz)
{
    stock::RamecTisku* ramec = FormS01 ? &FormS01->Ramec() : nullptr;
    if (!ramec) return QStringLiteral("Rozvozový list nelze vytisknout !");
    const QString soubor = QDir(pracovniSlozka()).filePath(QStringLiteral("Rozvoz_%1.pdf").arg(rozvoz));
    // The state of the file must be taken before printing. A file left from an earlier print would
    // otherwise pass for a new one; only a newer state counts as success.
    const StavSouboru pred(soubor);
    {
        // The inner block ends the life of zpet before the file is judged and the message is put
        // together.
        const ZpetDoOkna zpet(this);
        bl::TiskListuRozvozu(*ramec, rozvoz, TiskNahled, soubor);
    }
    return StavSouboru(soubor).novejsiNez(pred) ? QStringLiteral("Rozvozový list je uložen v souboru %1 !").arg(soubor)
                                                : QStringLiteral("Rozvozový list se nepodařilo uložit do souboru %1 !").arg(soubor);
}

TFormS41::~TFormS41() = default;

void TFormS41::NactiOdeslane()
{
    // The list is kept because the grid holds nothing but texts; btnPosliDavkuClick takes the
    // batch's id from odeslane by the row number. Both must be filled in the same order, and the
    // grid must stay unsorted.
    odeslane = VCteniFirmy([](db::Transaction& t) { return bl::NactiOdeslaneDavky(t, programtime::today()); });
    GridOdeslane->setRowCount(0);
    for (const bl::OdeslanaDavka& d : std::as_const(odeslane)) {
        const int i = GridOdeslane->rowCount();
        GridOdeslane->insertRow(i);
        const QStringList h = {d.cas.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), d.zpusDopr, QString::number(d.davka),
                               QString::number(d.pocetB), QString::number(d.pocetD), d.nazev1};
        for (int k = 0; k < h.size(); ++k) GridOdeslane->setItem(i, k, new QTableWidgetItem(h[k]));
    }
    if (GridOdeslane->rowCount() > 0) GridOdeslane->selectRow(0);
}

void TFormS41::btnPosliDavkuClick()
{
    const int i = GridOdeslane->currentRow();
    if (i < 0 || i >= odeslane.size()) return;
    const bl::OdeslanaDavka d = odeslane.at(i);
    if (!ui::Question(QStringLiteral("Opravdu chcete znovu odeslat soubory zásilek\npro %1 ze dne %2")
                          .arg(d.zpusDopr, d.cas.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")))))
        return;
    PosliDavkuMailem(d.zpusDopr, d.id);
}

// Sends the stored file of a batch by mail again. The steps run from the address to the stored
// file to its copy in the work folder, and the first one that fails ends the work with a message
// of its own.
void TFormS41::PosliDavkuMailem(const QString& zpusDopr, int64_t id)
{
    // A carrier whose batches can't be repeated ends here without a message.
    if (!bl::DavkaKOpakovani(zpusDopr)) return;
    const QString adresa = settings::read(kKlicStitku, QStringLiteral("EmailPOSTCZ"), QString()).toString().trimmed();
    if (adresa.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Není nastavena mailová adresa pro odeslání souboru zásilek !"));
        return;
    }
    const std::optional<bl::SouborDavky> s = VCteniFirmy([&](db::Transaction& t) { return bl::NactiSouborDavky(t, id); });
    if (!s) {
        ui::ShowMessage(QStringLiteral("Dávka nemá uložený soubor zásilek !"));
        return;
    }
    QString chyba;
    // The contents come from the database and are written to the work folder, since the mail takes
    // its attachment by path. An empty path means failure, with the reason in chyba.
    const QString cesta = bl::UlozSouborDavky(*s, pracovniSlozka(), chyba);
    if (cesta.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    // the mail routine tells the user itself when the mail does not go
    if (OdesliMail(adresa, QString(), QString(), TH002.Nazev.str().trimmed() + QStringLiteral(" - pruvodni seznam zasilek"), cesta,
                   QString(), TH002.CU, QString())
        != StavMailu::Odeslano)
        return;
    ui::ShowMessage(QStringLiteral("Na email %1 byl odeslán soubor %2 !").arg(adresa, cesta));
}

void TFormS41::NactiDavky()
{
    // The batches stay in davky in the order of the grid's rows; the work on a batch's invoices
    // and PripravDataTisk pick from it by the current row.
    davky = VCteniFirmy([](db::Transaction& t) { return bl::NactiDavky(t); });
    GridDavky->setRowCount(0);
    for (const bl::Davka& d : std::as_const(davky)) {
        const int i = GridDavky->rowCount();
        GridDavky->insertRow(i);
        const QStringList h = {d.datum.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), d.zpusDopr, d.druh, QString::number(d.pocet),
                               d.ckod1, d.ckod2};
        for (int k = 0; k < h.size(); ++k) GridDavky->setItem(i, k, new QTableWidgetItem(h[k]));
    }
    if (GridDavky->rowCount() > 0) GridDavky->selectRow(0);
}

void TFormS41::NastavFakturyDavky()
{
    const int i = GridDavky->currentRow();
    if (i < 0 || i >= davky.size()) return;
    if (!ui::Question(QStringLiteral("Opravdu nastavit faktury z této dávky\npro zápis nových štítků ?"))) return;
    const bl::Davka d = davky.at(i);
    int pocet = 0;
    TUkonKnihy u;
    u.zmena = QStringLiteral("Faktury pro nové štítky");
    u.seznam = d.zpusDopr + QLatin1Char(' ') + d.ckod1 + QStringLiteral(" - ") + d.ckod2;
    u.rutina = QStringLiteral("TFormS41.mnuDavky1Click");
    u.zprava = QStringLiteral("Faktury se nepovedlo nastavit pro zápis nových štítků !");
    // The count is set inside the unit of work and read only after ProvedUkon has returned true,
    // so the message can't name a number from work that failed.
    u.prace = [&](TTransakceKnihy& t) { pocet = bl::NastavFakturyDavky(t.rok, d); };
    if (!ProvedUkon(u)) return;
    ui::ShowMessage(QStringLiteral("Požadované faktury (%1) byly nastaveny pro zápis nových štítků !").arg(pocet));
}

void TFormS41::FakturyDavkyNaFTP()
{
    const int i = GridDavky->currentRow();
    if (i < 0 || i >= davky.size() || !FormS01) return;
    const bl::Davka d = davky.at(i);
    // The invoices are read before the question so that it can give their number. A batch without
    // invoices ends without asking.
    const QList<int64_t> doklady = VCteniFirmy([&](db::Transaction& t) { return bl::DokladyDavky(t, d); });
    if (doklady.isEmpty()) return;
    if (!ui::Question(QStringLiteral("Opravdu zapsat faktury (%1) na FTP ?").arg(doklady.size()))) return;
    if (NahrajFakturyNaFTP(doklady) > 0) ui::ShowMessage(QStringLiteral("Faktury byly zapsány na FTP !"));
}

// Returns how many invoices were uploaded, 0 also when the invoice form isn't open or there is
// nothing to send. The document numbers go over as one text with a line each: 101 and 102 become
// "101\n102".
int TFormS41::NahrajFakturyNaFTP(const QList<int64_t>& doklady)
{
    if (!FormS01 || doklady.isEmpty()) return 0;
    QStringList seznam;
    for (const int64_t d : doklady) seznam << QString::number(d);
    TDotazyOknem dotazy;
    return int(stock::FakturyNaFTP(FormS01->Ramec(), seznam.join(QLatin1Char('\n')), dotazy).nahrane.size());
}

// A correction shows the recipient of the parcel in place of the entry's controls.
void TFormS41::ukazOpravu(bool oprava)
{
    if (rezimTras) return;
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroupZD, btnNove, btnBalik, btnFaktury, btnPredch, btnNasled,
                                                      btnNovyBal, btnDalsiBal, DBGridD21, EditPocBal, EditPocDob, EditCelkem})
        w->setVisible(!oprava);
    // The search also goes into nested widgets and so finds the labels inside PanelOpravy. They
    // have to be left out: a label hidden by itself stays hidden when its panel is shown, and the
    // correction would lose its captions.
    for (QLabel* n : TabList2->findChildren<QLabel*>())
        if (!PanelOpravy->isAncestorOf(n)) n->setVisible(!oprava);
    PanelOpravy->setVisible(oprava);
}

QString TFormS41::Dopravce() const
{
    // The carrier is the caption of the checked button, and that text is compared with names such
    // as "WE|DO" and passed to the database work. Changing a caption therefore changes the
    // carrier. Empty when no button is checked.
    QAbstractButton* b = dopravci ? dopravci->checkedButton() : nullptr;
    return b ? b->text() : QString();
}

bool TFormS41::eventFilter(QObject* o, QEvent* e)
{
    if (o == ListBox1 && e->type() == QEvent::ShortcutOverride) {
        // Enter and Esc belong to the list box while it is shown, not to the book's commands
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
            // An accepted override makes Qt deliver the key as an ordinary KeyPress, which the
            // next block handles. Without it a shortcut set on Enter or Esc would take the key
            // first.
            e->accept();
            return true;
        }
    }
    if (o == ListBox1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ListBox1Vyber();
            return true;
        }
        if (k == Qt::Key_Escape) {
            ZavriArchiv();
            return true;
        }
    }
    if (o == DBGridD21 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F7) {
            PresunObsahu(1);
            return true;
        }
        if (k->key() == Qt::Key_F8) {
            // The number selects the way bl::PresunObsahu moves the contents: F7 gives 1, F8 gives
            // 2 and Shift+F8 gives 3.
            PresunObsahu((k->modifiers() & Qt::ShiftModifier) ? 3 : 2);
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}

// Wraps a piece of work on the year's database into a unit of work with just a name for the
// change. The function is held by reference, so it has to run before ProvedUkon returns; the
// result tells whether the work went through.
bool TFormS41::provedPraci(const QString& zmena, const std::function<void(db::Transaction&)>& prace)
{
    TUkonKnihy u;
    u.zmena = zmena;
    u.prace = [&prace](TTransakceKnihy& t) { prace(t.rok); };
    return ProvedUkon(u);
}

void TFormS41::DetailSetFocus() { DBGridD21->setFocus(); }

// Sets the window for browsing. The entry's controls are locked here and are released again only
// by StartPorizeni for a new entry, so work rows can't be added with these buttons while the book
// is being read.
void TFormS41::StartProhlizeni()
{
    if (rezimTras) {
        PanelD21->setEnabled(false);
        GridZastavky->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return;
    }
    ukazOpravu(false);
    btnNove->setEnabled(false);
    btnBalik->setEnabled(false);
    btnFaktury->setEnabled(false);
    RadioGroupZD->setEnabled(false);
}

// Opens the entry, with bF2 telling a new record from a change of the current one. A route fills
// its fields and stops either way; a parcel is changed in the recipient's panel, while new parcels
// start from emptied work rows.
void TFormS41::StartPorizeni()
{
    if (rezimTras) {
        PanelD21->setEnabled(true);
        GridZastavky->setEditTriggers(QAbstractItemView::AllEditTriggers);
        GridZastavky->setRowCount(0);
        bl::Rozvoz r;
        if (bF2) {
            // This number is a proposal for display. pripravZapisTrasy sends 0 for a new route and
            // doesn't take the number from the field.
            r.hlava.rozvoz = VCteniFirmy([](db::Transaction& t) { return bl::NavrhRozvozu(t); });
            r.hlava.datum = programtime::today();
        } else {
            const QString ckod = pFIBDataSet1->FieldValue(QStringLiteral("CKOD")).toString();
            r = VCteniFirmy([&](db::Transaction& t) { return bl::NactiRozvoz(t, ckod); });
        }
        EditRozvoz->setText(QString::number(r.hlava.rozvoz));
        EditDatum->setText(r.hlava.datum.toString(QStringLiteral("dd.MM.yyyy")));
        EditTrasa->setText(r.hlava.trasa);
        EditJmeno->setText(r.hlava.jmeno);
        EditSPZ->setText(r.hlava.spz);
        for (const bl::Zastavka& z : r.zastavky) {
            const int i = GridZastavky->rowCount();
            GridZastavky->insertRow(i);
            // The order of these columns must agree with t(0) to t(7) in pripravZapisTrasy, which
            // builds the stops back from the cells by position.
            const QStringList h = {z.nazevDO, z.nazev1, z.nazev2, z.ulice, z.misto, z.psc, z.dodMisto, z.popis};
            for (int k = 0; k < h.size(); ++k) GridZastavky->setItem(i, k, new QTableWidgetItem(h[k]));
        }
        // One more row than there are stops, so that the user has an empty line for adding the
        // next one.
        GridZastavky->setRowCount(GridZastavky->rowCount() + 1);
        EditDatum->setFocus();
        return;
    }
    if (!bF2) {
        if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
        auto text = [this](const char* n) { return pFIBDataSet1->FieldValue(QString::fromLatin1(n)).toString().trimmed(); };
        EditNazev1->setText(text("NAZEV1"));
        EditNazev2->setText(text("NAZEV2"));
        EditUlice->setText(text("ULICE"));
        EditPSC->setText(text("PSC"));
        EditMisto->setText(text("MISTO"));
        EditTelefon->setText(text("TELEFON"));
        ukazOpravu(true);
        EditNazev1->setFocus();
        return;
    }
    ukazOpravu(false);
    DBGridD21->setRowCount(0);
    const int pracoviste = TH002.LanCisloPC;
    // Rows left under this workstation by an unfinished entry are removed first, or they would be
    // written together with the new ones. When that fails the method ends before it enables the
    // buttons.
    if (!provedPraci(QStringLiteral("Vyčištění zadání"), [&](db::Transaction& t) { bl::VymazPracovni(t, pracoviste); }))
        return;
    btnNove->setEnabled(true);
    btnBalik->setEnabled(true);
    btnFaktury->setEnabled(true);
    RadioGroupZD->setEnabled(true);
    radekBF = 0;
    // Whole rows again, because btnFakturyClick may have switched the grid to single cells in the
    // previous entry.
    DBGridD21->setSelectionBehavior(QAbstractItemView::SelectRows);
    NactiPracovni();
    btnNove->setFocus();
}

void TFormS41::NoveStitky()
{
    const QString c = Dopravce();
    if (c.isEmpty()) return;
    bl::Sestaveni s;
    const int pracoviste = TH002.LanCisloPC, uzel = TH002.Uzel > 0 ? TH002.Uzel : 1;
    // WE|DO serves the post codes of its area's file in the work folder, when the user wants only those
    std::optional<QSet<QString>> oblast;
    if (c == QLatin1String("WE|DO")) {
        // The post codes are read on first use and then kept, so a changed file shows up in a new
        // window. An empty set is tried again each time; while it is empty no question is asked
        // and the invoices aren't limited by area.
        if (pscOblasti.isEmpty()) {
            QFile f(QDir(pracovniSlozka()).filePath(kSouborOblasti));
            if (f.open(QIODevice::ReadOnly)) pscOblasti = bl::PscOblasti(codepage::decode(f.readAll(), "windows-1250"));
        }
        if (!pscOblasti.isEmpty() && ui::Question(QStringLiteral("Vybrat jen faktury s PSČ v oblasti WE|DO ?")))
            oblast = pscOblasti;
    }
    if (!provedPraci(QStringLiteral("Nové štítky"), [&](db::Transaction& t) {
            // A null pointer means no limit by post code. It is passed both for other carriers and
            // when the user declines the area.
            s = bl::NoveStitky(t, c, pracoviste, uzel, programtime::now(), oblast ? &*oblast : nullptr);
        }))
        return;
    for (const QString& v : std::as_const(s.varovani)) ui::ShowMessage(v);
    NactiPracovni();
    if (DBGridD21->rowCount() == 0) {
        ui::ShowMessage(QStringLiteral("Nebyly nalezeny žádné faktury pro tvorbu balíků !"));
        return;
    }
    // Once invoices are collected the carrier can't be changed, because PripravZapis reads it from
    // the buttons again at the save. When nothing was found the method has already returned, and
    // another carrier can be tried.
    btnNove->setEnabled(false);
    RadioGroupZD->setEnabled(false);
    DBGridD21->setFocus();
}

void TFormS41::NactiPracovni()
{
    const int pracoviste = TH002.LanCisloPC;
    const QList<bl::RadekPrace> radky = VCteniFirmy([&](db::Transaction& t) { return bl::NactiPracovni(t, pracoviste); });
    const int puvodni = DBGridD21->currentRow();
    DBGridD21->setRowCount(0);
    int pocB = 0, pocD = 0;
    QString posledni;
    for (const bl::RadekPrace& r : radky) {
        // Counts parcels, not rows: a parcel with more items has its code on several rows. Rows
        // with codes 1, 1, 2 and kinds B, B, D give one ordinary parcel and one cash on delivery.
        // This relies on the rows of a parcel standing next to each other.
        if (r.ckod != posledni) {
            (r.druh == QLatin1String("B") ? pocB : pocD) += 1;
            posledni = r.ckod;
        }
        const int i = DBGridD21->rowCount();
        DBGridD21->insertRow(i);
        // Weight and cash on delivery are kept per piece and shown for the whole row: 3 pieces of
        // 1.5 show a weight of 4.5.
        const QStringList hodnoty = {r.ckod, QString::number(r.faktura), r.cislo, r.nazev, format::formatN(r.mnoz, 0, 2),
                                     format::formatN(r.vaha * r.mnoz, 0, 2), format::formatN(r.pcenaD * r.mnoz, 0, 2)};
        for (int k = 0; k < hodnoty.size(); ++k) {
            auto* it = new QTableWidgetItem(hodnoty[k]);
            // The id of the work row travels with the cells; PresunObsahu and ZadejVahu read it
            // from the first column to know which row to change.
            it->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(r.id));
            DBGridD21->setItem(i, k, it);
        }
    }
    EditPocBal->setText(QString::number(pocB));
    EditPocDob->setText(QString::number(pocD));
    EditCelkem->setText(QString::number(pocB + pocD));
    // The numbers left in the carrier's series against the parcels waiting for them.
    if (pocB + pocD > 0) {
        const QString c = Dopravce();
        const bl::ZbyvaCisel z = VCteniFirmy([&](db::Transaction& t) { return bl::ZbyvaCiselRady(t, bl::NactiDopravce(t, c)); });
        // A negative z.d means that both kinds draw on one series. With 3 ordinary parcels, 2 cash
        // on delivery and 4 numbers left, the shared series is short (4 < 5); with a separate
        // series of 10 for the second kind, both are enough. The user is only warned, the entry
        // goes on.
        if (z.d >= 0) {
            if (z.b < pocB) ui::ShowMessage(QStringLiteral("Byla překročena číselná řada balíků !\nNastavte novou číselnou řadu !"));
            if (z.d < pocD) ui::ShowMessage(QStringLiteral("Byla překročena číselná řada dobírek !\nNastavte novou číselnou řadu !"));
        } else if (z.b < pocB + pocD) {
            ui::ShowMessage(QStringLiteral("Byla překročena číselná řada balíků !\nNastavte novou číselnou řadu !"));
        }
    }
    // Keeps the user's place after the reload. Row 7 of a grid that now has 5 rows becomes row 4,
    // and -1 from an empty grid becomes row 0.
    if (DBGridD21->rowCount() > 0) DBGridD21->selectRow(std::clamp(puvodni, 0, DBGridD21->rowCount() - 1));
}

void TFormS41::PresunObsahu(int rezim)
{
    const int i = DBGridD21->currentRow();
    if (i < 0 || !DBGridD21->item(i, 0)) return;
    const int64_t id = DBGridD21->item(i, 0)->data(Qt::UserRole).toLongLong();
    const int pracoviste = TH002.LanCisloPC;
    provedPraci(QStringLiteral("Přesun obsahu balíku"), [&](db::Transaction& t) { bl::PresunObsahu(t, pracoviste, id, rezim); });
    // The rows are read again even when the move failed, so the grid shows what is stored.
    NactiPracovni();
    DBGridD21->setFocus();
}

void TFormS41::ZadejVahu()
{
    const int i = DBGridD21->currentRow();
    if (i < 0 || !DBGridD21->item(i, 0)) return;
    const int64_t id = DBGridD21->item(i, 0)->data(Qt::UserRole).toLongLong();
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("ZadaniVahy"));
    d.setWindowTitle(QStringLiteral("Zadání váhy balíku"));
    d.setLabelText(QStringLiteral("Zadej váhu: "));
    d.setInputMode(QInputDialog::TextInput);
    if (DBGridD21->item(i, 5)) d.setTextValue(DBGridD21->item(i, 5)->text());
    if (SpustDialog(d) != QDialog::Accepted) return;
    // A text that isn't a weight gives no value and the row stays as it was. The message repeats
    // at most 20 characters of the input.
    const std::optional<Currency> vaha = bl::VahaZTextu(d.textValue());
    if (!vaha) {
        ui::ShowMessage(QStringLiteral("Chybně zadaná váha (%1) !").arg(d.textValue().trimmed().left(20)));
        return;
    }
    const int pracoviste = TH002.LanCisloPC;
    provedPraci(QStringLiteral("Váha balíku"), [&](db::Transaction& t) { bl::NastavVahu(t, pracoviste, id, *vaha); });
    NactiPracovni();
}

void TFormS41::btnBalikClick()
{
    TFormSDF dialog(this);
    if (SpustDialog(dialog) != QDialog::Accepted) return;
    const std::optional<bl::BalikBezFaktury> b = dialog.Balik();
    if (!b) {
        ui::ShowMessage(QStringLiteral("Chybně zadaná dobírka (%1) !").arg(dialog.EditPCenaD->text().trimmed().left(20)));
        return;
    }
    const int pracoviste = TH002.LanCisloPC;
    // The number is raised in radekBF only after the write has succeeded, so a failed attempt
    // leaves no gap: the first parcel without an invoice has 1, and a repeated try has 1 again.
    const int radek = radekBF + 1;
    if (!provedPraci(QStringLiteral("Balík bez faktury"), [&](db::Transaction& t) {
            bl::PridejBalikBezFaktury(t, pracoviste, *b, radek, programtime::now());
        }))
        return;
    radekBF = radek;
    NactiPracovni();
    DBGridD21->setFocus();
}

void TFormS41::btnFakturyClick()
{
    // No value means that the invoice book is closed, an empty list that nothing is marked in it;
    // the user gets a different message for each.
    const std::optional<QStringList> klice = OznaceneFaktury();
    if (!klice) {
        ui::ShowMessage(QStringLiteral("Kniha faktur je zavřená !"));
        return;
    }
    const QList<int64_t> faktury = bl::CislaFaktur(*klice);
    if (faktury.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nejsou označené žádné faktury !"));
        return;
    }
    const int pracoviste = TH002.LanCisloPC;
    if (!provedPraci(QStringLiteral("Balíky z označených faktur"), [&](db::Transaction& t) {
            bl::BalikyZFaktur(t, faktury, pracoviste, programtime::now());
        }))
        return;
    // single cells, so a click into the weight column reaches its row
    DBGridD21->setSelectionBehavior(QAbstractItemView::SelectItems);
    NactiPracovni();
    DBGridD21->setFocus();
}

void TFormS41::pripravZapisTrasy(TUkonKnihy& ukon, bool& dokoncit)
{
    bl::HlavaRozvozu h;
    // 0 marks a new route. The number that ZapisRozvoz returns is kept in zapsanyRozvoz, from
    // where btnZapsatClick prints the list.
    h.rozvoz = bF2 ? 0 : EditRozvoz->text().toLongLong();
    h.datum = QDate::fromString(EditDatum->text().trimmed(), QStringLiteral("d.M.yyyy"));
    h.trasa = EditTrasa->text();
    h.jmeno = EditJmeno->text();
    h.spz = EditSPZ->text();
    QList<bl::Zastavka> zastavky;
    for (int i = 0; i < GridZastavky->rowCount(); ++i) {
        auto t = [&](int k) { return GridZastavky->item(i, k) ? GridZastavky->item(i, k)->text() : QString(); };
        // The texts are cut to 40 characters, the post code to 10. A cell that was never filled
        // has no item and counts as empty text.
        zastavky << bl::Zastavka{t(0).left(40), t(1).left(40), t(2).left(40), t(3).left(40),
                                 t(4).left(40), t(5).left(10), t(6).left(40), t(7).left(40)};
    }
    const int cu = TH002.CU;
    zapsanyRozvoz = 0;
    ukon.zmena = QStringLiteral("Zápis rozvozu");
    ukon.rutina = QStringLiteral("TFormS41.ZapisDataAD7");
    ukon.zprava = QStringLiteral("Rozvoz se nepodařilo zapsat !");
    // The work runs after this method has returned, so the header, stops and user number are
    // captured by value. Only dokoncit is a reference; it belongs to the caller and must live
    // until the work is done.
    ukon.prace = [this, h, zastavky, cu, &dokoncit](TTransakceKnihy& t) {
        // The refusal comes before the write, so a wrong date such as "31.2.2024" leaves the book
        // untouched and dokoncit unset.
        if (!h.datum.isValid()) throw TOdmitnutiUkonu(QStringLiteral("Chybně zadané datum rozvozu !"), false);
        zapsanyRozvoz = bl::ZapisRozvoz(t.rok, h, zastavky, cu, programtime::now());
        dokoncit = true;
    };
}

void TFormS41::pripravZapisOpravy(TUkonKnihy& ukon, bool& dokoncit)
{
    const int64_t id = pFIBDataSet1->FieldValue(QStringLiteral("ID")).toLongLong();
    const bl::AdresaBaliku a{EditNazev1->text(), EditNazev2->text(), EditUlice->text(),
                             EditPSC->text(),    EditMisto->text(),  EditTelefon->text()};
    ukon.zmena = QStringLiteral("Oprava balíku");
    ukon.seznam = pFIBDataSet1->FieldValue(QStringLiteral("CKOD")).toString().trimmed();
    ukon.rutina = QStringLiteral("TFormS41.ZapisData");
    ukon.zprava = QStringLiteral("Změnu se nepodařilo zapsat !");
    // The id and the address are taken from the window now and copied into the work, so the
    // correction doesn't depend on which row is current when it runs.
    ukon.prace = [id, a, &dokoncit](TTransakceKnihy& t) {
        bl::OpravBalik(t.rok, id, a);
        dokoncit = true;
    };
}

void TFormS41::PripravZapis(TUkonKnihy& ukon, bool& dokoncit)
{
    if (rezimTras) {
        pripravZapisTrasy(ukon, dokoncit);
        return;
    }
    if (!bF2) {
        pripravZapisOpravy(ukon, dokoncit);
        return;
    }
    const QString c = Dopravce();
    const int pracoviste = TH002.LanCisloPC;
    // Results of an earlier save are dropped before the new one; if the work fails, btnZapsatClick
    // finds an empty result and offers no labels.
    zapisVPraci_ = {};
    ukon.zmena = QStringLiteral("Zápis balíků");
    ukon.seznam = QStringLiteral("Způsob dopravy: ") + c;
    ukon.rutina = QStringLiteral("TFormS41.ZapisData");
    ukon.zprava = QStringLiteral("Nové štítky se nepodařilo zapsat !");
    zpravaWedo_.clear();
    const QString slozka = pracovniSlozka(), program = ProgramWedo();
    const bool kuryr123 = c.toUpper() == QLatin1String("123 KURYR");
    // The courier's settings are read ahead, outside the unit of work, and only when the parcels
    // are for this courier.
    const bl::NastaveniObjednavek123 n123 = kuryr123 ? rozvoz41::nastaveni123() : bl::NastaveniObjednavek123{};
    ukon.prace = [this, c, pracoviste, slozka, program, kuryr123, n123, &dokoncit](TTransakceKnihy& t) {
        // WE|DO's codes come from its program first, in the same piece of work
        std::optional<bl::PrideleniWedo> w;
        if (c == QLatin1String("WE|DO")) {
            w = bl::PridelCislaWedo(t.rok, pracoviste, slozka, program);
            zpravaWedo_ = bl::ZpravaWedo(*w);
            // no invoice got its codes: nothing to write, the entry stays for another try
            if (w->faktury.isEmpty()) throw TOdmitnutiUkonu(zpravaWedo_, false);
        }
        // 123 Kurýr's parcels go out with the courier's order numbers
        if (kuryr123) bl::PosliObjednavky123(t.rok, pracoviste, n123, slozka);
        // The calls to the carriers stand before this write, so an exception from them leaves the
        // parcels unwritten and dokoncit unset. For WE|DO only the invoices that received codes
        // are passed on; for other carriers the null pointer sets no such limit.
        zapisVPraci_ = bl::ZapisBaliky(t.rok, c, pracoviste, programtime::now(), w ? &w->faktury : nullptr);
        dokoncit = true;
    };
}

void TFormS41::btnZapsatClick(QObject* sender)
{
    if (rezimTras) {
        zapsanyRozvoz = 0;
        TFormH90::btnZapsatClick(sender);
        // An empty msgText means that the save reported no problem, a number above 0 that the
        // route was really written. Both are needed, as the base class may end without running the
        // work.
        if (msgText.isEmpty() && zapsanyRozvoz > 0) ui::ShowMessage(TiskRozvozu(zapsanyRozvoz));
        return;
    }
    if (!bF2) {
        TFormH90::btnZapsatClick(sender);
        return;
    }
    // The carrier is read before the save, so that the labels are printed for the one that was
    // written, whatever the save does to the controls.
    const QString c = Dopravce();
    zapisVPraci_ = {};
    zpravaWedo_.clear();
    TFormH90::btnZapsatClick(sender);
    if (msgText.isEmpty() && !zpravaWedo_.isEmpty()) ui::ShowMessage(zpravaWedo_);
    if (!msgText.isEmpty() || !zapisVPraci_.cas.isValid() || zapisVPraci_.kody.isEmpty()) return;
    // The last write and its carrier are replaced only here, after a save with codes. A failed
    // save leaves the previous ones in place.
    posledniZapis = zapisVPraci_;
    dopravceZapisu = c;
    btnStitky->setEnabled(true);
    if (ui::Question(QStringLiteral("Tisknout štítky ?"))) ui::ShowMessage(TiskStitku(c, posledniZapis));
    // the invoices of the written parcels go to the firm's FTP server, where one is set up
    if (!TH002.FTP1_host.str().trimmed().isEmpty()) NahrajFakturyNaFTP(posledniZapis.doklady);
}

void TFormS41::zrusBalik()
{
    const auto pole = [this](const char* n) { return pFIBDataSet1->FieldValue(QString::fromLatin1(n)); };
    // A cancelled parcel stays in the book with "-" as its kind, so a second cancelling is
    // recognised by it.
    if (pole("DRUH").toString().trimmed() == QLatin1String("-")) {
        ui::ShowMessage(QStringLiteral("Balík už je zrušen !"));
        return;
    }
    // A parcel with a valid time of printing is already on an accompanying list and can't be
    // cancelled. Both a null and an invalid time count as not printed yet.
    if (!pole("DATTISKPS").isNull() && pole("DATTISKPS").toDateTime().isValid()) {
        ui::ShowMessage(QStringLiteral("Balík už byl vytištěn v průvodním seznamu !"));
        return;
    }
    if (!ui::Question(QStringLiteral("Opravdu zrušit balík ?"))) return;
    const qlonglong id = pole("ID").toLongLong();
    TUkonKnihy u;
    u.zmena = QStringLiteral("* Zrušeno *");
    u.popis = pole("ZPUSDOPR").toString().trimmed();
    u.seznam = QStringLiteral("Faktura: ") + pole("FAKTURA").toString().trimmed();
    u.klice = pole("CKOD").toString().trimmed();
    u.rutina = QStringLiteral("TFormS41.TestZrusit");
    u.zprava = QStringLiteral("Balík se nepodařilo zrušit !");
    u.prace = [id](TTransakceKnihy& t) { bl::ZrusBalik(t.rok, id); };
    if (!ProvedUkon(u)) return;
    btnObnovitClick(nullptr);
}

void TFormS41::TestZrusit(bool& zrusit)
{
    // The caller gets false in every case, since the removal is carried out here in its own unit
    // of work and the book is then reloaded.
    zrusit = false;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    // At the counter the parcel is cancelled and keeps its row; in the other modes the code below
    // deletes it from the book.
    if (rezimPrepazky) {
        zrusBalik();
        return;
    }
    const qlonglong id = pFIBDataSet1->FieldValue(QStringLiteral("ID")).toLongLong();
    if (!ui::Question(QStringLiteral("Opravdu chcete vymazat balík z knihy rozvozu ?"))) return;
    TUkonKnihy u;
    u.zmena = QStringLiteral("Výmaz balíku");
    u.zprava = QStringLiteral("Balík se nepodařilo vymazat !");
    u.prace = [id](TTransakceKnihy& t) { bl::VymazBalik(t.rok, id); };
    if (!ProvedUkon(u)) return;
    ui::ShowMessage(QStringLiteral("Balík byl vymazán z knihy !"));
    btnObnovitClick(nullptr);
}

void TFormS41::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    // True tells the caller that the print has been dealt with here, also when it was refused or
    // there was nothing to print. It turns false only for a report name this method doesn't know.
    konecTisk = true;
    // Only the first eight characters decide, in upper case: "tskppl01x" is handled as "TSKPPL01".
    const QString r = rname.left(8).toUpper();
    stock::RamecTisku* ramec = FormS01 ? &FormS01->Ramec() : nullptr;
    if (!ramec) return;
    // on the page of the writes the current batch is what prints
    if (StrankaDavek && PageControl1->currentWidget() == StrankaDavek) {
        const int i = GridDavky->currentRow();
        if (i < 0 || i >= davky.size()) return;
        const bl::Davka d = davky.at(i);
        const int uzel = TH002.Uzel > 0 ? TH002.Uzel : 1;
        if (r == QLatin1String("TSKPPL01") || r == QLatin1String("TSKPPL02")) {
            const QString druh = r == QLatin1String("TSKPPL01") ? QStringLiteral("B") : QStringLiteral("D");
            // A batch holds parcels of one kind, so the list of the other kind is refused with a
            // message instead of being printed empty.
            if (d.druh != druh) {
                ui::ShowMessage(druh == QLatin1String("B") ? QStringLiteral("Dávka dobírek - nelze tisknout seznam balíků !")
                                                           : QStringLiteral("Dávka balíků - nelze tisknout seznam dobírek !"));
                return;
            }
            const bool zkraceny = ui::Question(QStringLiteral("Tisknout zkrácený seznam zásilek ?"));
            bl::TiskSeznamuDavky(*ramec, druh, d.zpusDopr, d.ckod1, d.ckod2, d.datum, uzel, zkraceny, zpus);
        } else if (r == QLatin1String("TSKROZ41")) {
            bl::TiskSouhrnuRozvozu(*ramec, d.zpusDopr, d.datum, zpus);
        } else if (r == QLatin1String("TSKROZ51")) {
            ui::ShowMessage(QStringLiteral("Rozvozový list se tiskne z knihy rozvozu, ne z dávky !"));
        } else {
            konecTisk = false;
        }
        return;
    }
    const bool radek = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0;
    // Without a current row each field reads as an empty value, so the data set isn't asked for a
    // record it doesn't have.
    auto pole = [this, radek](const char* n) { return radek ? pFIBDataSet1->FieldValue(QString::fromLatin1(n)) : QVariant(); };
    if (r == QLatin1String("TSKPPL02")) {
        // the cash-on-delivery list of the current parcel's carrier: its
        // closing when the parcel is one of them, else the open ones
        if (!radek) return;
        const bool dobirka = pole("DRUH").toString().trimmed() == QLatin1String("D");
        const bool zkraceny = ui::Question(QStringLiteral("Tisknout zkrácený seznam zásilek ?"));
        bl::TiskSeznamu(*ramec, QStringLiteral("D"), pole("ZPUSDOPR").toString().trimmed(),
                        dobirka ? pole("DATTISKPS").toDateTime() : QDateTime(), TH002.Uzel > 0 ? TH002.Uzel : 1, zkraceny, zpus);
    } else if (r == QLatin1String("TSKPPL01")) {
        // the list the current parcel belongs to: its closing, or the open parcels
        if (!radek) return;
        // Kinds other than "D" are put with the ordinary parcels, so the list is printed for one
        // of the two kinds whatever the field holds.
        const QString druh = pole("DRUH").toString().trimmed() == QLatin1String("D") ? QStringLiteral("D") : QStringLiteral("B");
        const bool zkraceny = ui::Question(QStringLiteral("Tisknout zkrácený seznam zásilek ?"));
        bl::TiskSeznamu(*ramec, druh, pole("ZPUSDOPR").toString().trimmed(), pole("DATTISKPS").toDateTime(),
                        TH002.Uzel > 0 ? TH002.Uzel : 1, zkraceny, zpus);
    } else if (r == QLatin1String("TSKROZ41")) {
        if (!radek) return;
        bl::TiskSouhrnuRozvozu(*ramec, pole("ZPUSDOPR").toString().trimmed(), pole("DATUM").toDateTime(), zpus);
    } else if (r == QLatin1String("TSKROZ51")) {
        if (!radek) return;
        // The last three digits of a stop's code are dropped to get its route: 125003 / 1000 gives
        // route 125.
        bl::TiskListuRozvozu(*ramec, pole("CKOD").toString().trimmed().toLongLong() / 1000, zpus);
    } else {
        konecTisk = false;
    }
}
