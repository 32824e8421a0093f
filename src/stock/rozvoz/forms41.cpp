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

namespace bl = stock::baliky;

namespace {

const QString kKlicStitku = QStringLiteral("\\Software\\Korvantis\\Rozvoz");
// The post codes WE|DO serves, a line each (a text after ";" aside).
const QString kSouborOblasti = QStringLiteral("WEDO_PSC.TXT");

// The firm's work folder, where the program keeps its own files.
QString pracovniSlozka()
{
    if (!FormH02) return QDir::currentPath();
    return FormH02->workDir.isEmpty() ? FormH02->programDir + TH002.WrkDirName : FormH02->workDir;
}

// Whether a printout wrote its file: the file as it was before.
struct StavSouboru {
    explicit StavSouboru(const QString& soubor)
    {
        const QFileInfo f(soubor);
        existuje = f.exists();
        zmena = existuje ? f.lastModified() : QDateTime();
        velikost = existuje ? f.size() : -1;
    }
    bool novejsiNez(const StavSouboru& pred) const
    {
        return existuje && (!pred.existuje || zmena != pred.zmena || velikost != pred.velikost);
    }
    bool existuje = false;
    QDateTime zmena;
    qint64 velikost = -1;
};

// After a print the user goes on where the print was asked for: the book's
// window active again with the control that had the focus.
class ZpetDoOkna {
public:
    explicit ZpetDoOkna(QWidget* okno) : okno_(okno), fokus_(QApplication::focusWidget()) {}
    ~ZpetDoOkna()
    {
        if (!okno_) return;
        okno_->activateWindow();
        if (fokus_ && fokus_->isVisible() && okno_->isAncestorOf(fokus_)) fokus_->setFocus();
    }
    ZpetDoOkna(const ZpetDoOkna&) = delete;
    ZpetDoOkna& operator=(const ZpetDoOkna&) = delete;

private:
    QPointer<QWidget> okno_, fokus_;
};

bl::Odesilatel odesilatel()
{
    return {TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(), TH002.Misto.str().trimmed(),
            TH002.PSC.str().trimmed(), TH002.Telefon1.str().trimmed()};
}

bl::TextyPPL textyPPL()
{
    bl::TextyPPL t;
    t.linka = settings::read(kKlicStitku, QStringLiteral("PPLLinka"), QString()).toString();
    t.web = settings::read(kKlicStitku, QStringLiteral("PPLWeb"), QStringLiteral("www.ppl.cz")).toString();
    t.info = settings::read(kKlicStitku, QStringLiteral("PPLInfo"), QString()).toString();
    return t;
}

// WE|DO's settings of this site of the firm's network.
bl::NastaveniWeDo nastaveniWeDo()
{
    const QString u = QString::number(TH002.Uzel > 0 ? TH002.Uzel : 1);
    auto cti = [&](const char* n) { return settings::read(kKlicStitku, QString::fromLatin1(n) + u, QString()).toString(); };
    return {cti("WeDoZakaznik").left(3), cti("WeDoUlice"), cti("WeDoMisto"), cti("WeDoDovetek")};
}

} // namespace

QString SlozkaStitkuUSB()
{
    return settings::read(kKlicStitku, QStringLiteral("SlozkaStitkuUSB"),
                          QDir(pracovniSlozka()).filePath(QStringLiteral("ZEBRAUSB")))
        .toString();
}

QString SlozkaGLSPL()
{
    // a folder of this workstation's own, as GLS's program on it reads them
    QString pc = QSysInfo::machineHostName().trimmed();
    if (pc.isEmpty()) pc = settings::read(kKlicStitku, QStringLiteral("PracovisteGLSPL"), QStringLiteral("PC")).toString();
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
    const QString slozka = FormH02 ? FormH02->programDir : QDir::currentPath() + QLatin1Char('/');
    return settings::read(kKlicStitku, QStringLiteral("ProgramWedo"), slozka + QStringLiteral("INTIME1.EXE")).toString();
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
    rezimTras = RezimTras();
    rezimPrepazky = !rezimTras && bl::RezimPrepazky();
    postavVstup();
    if (rezimTras) postavTrasy();
    else {
        postavDavky();
        postavOdeslane();
    }
    if (rezimPrepazky) postavPocty();
    if (!rezimTras) {
        mnuF8_91 = MenuF8->addAction(QStringLiteral("GLS CZ - testovací XML soubor"));
        mnuF8_91->setObjectName(QStringLiteral("mnuF8_91"));
        connect(mnuF8_91, &QAction::triggered, this, [this] { TestGLS(QStringLiteral("GLS CZ")); });
        mnuF8_92 = MenuF8->addAction(QStringLiteral("GLS SK - testovací XML soubor"));
        mnuF8_92->setObjectName(QStringLiteral("mnuF8_92"));
        connect(mnuF8_92, &QAction::triggered, this, [this] { TestGLS(QStringLiteral("GLS SK")); });
    }
}

namespace {

// GLS's settings of the country of `zpusDopr`.
bl::NastaveniGLSDat nastaveniGLS(const QString& zpusDopr)
{
    const bool sk = zpusDopr == QLatin1String("GLS SK");
    return {sk, settings::read(kKlicStitku, sk ? QStringLiteral("GLSKlientSK") : QStringLiteral("GLSKlientCZ"), QString()).toString().trimmed()};
}

QString slozkaGLS()
{
    return settings::read(kKlicStitku, QStringLiteral("SlozkaGLS"), QDir(pracovniSlozka()).filePath(QStringLiteral("GLS"))).toString();
}

bl::OdesilatelDat odesilatelDat()
{
    return {TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(),    TH002.PSC.str().trimmed(),
            TH002.Misto.str().trimmed(), TH002.Telefon1.str().trimmed(), TH002.AdresaEmail.str().trimmed()};
}

// An upload to the carrier's FTP server of settings `predpona` (host, user,
// password kept sealed, folder).
std::function<bool(const QString&)> nahravani(const QString& predpona)
{
    auto cti = [&](const char* k) { return settings::read(kKlicStitku, predpona + QString::fromLatin1(k), QString()).toString().trimmed(); };
    const QString host = cti("_host"), user = cti("_user"), dire = cti("_dire");
    const QString heslo = settings::read(kKlicStitku, predpona + QStringLiteral("_pasw"), QString()).toString();
    return [host, user, heslo, dire](const QString& f) {
        if (host.isEmpty()) return false;
        bool chyba = true;
        PosliNaFtp(host, user, heslo, dire, QString(), f, QString(), chyba);
        return !chyba;
    };
}

} // namespace

void TFormS41::TestGLS(const QString& zpusDopr)
{
    const int uzel = TH002.Uzel > 0 ? TH002.Uzel : 1;
    const std::optional<bl::RozsahUzlu> r = bl::RozsahUzluZNastaveni(
        settings::read(kKlicStitku, QStringLiteral("RozsahUzlu%1").arg(uzel), QString()).toString(), uzel);
    if (!r) {
        ui::ShowMessage(QStringLiteral("Chybně nastavený rozsah balíků uzlu %1 !").arg(uzel));
        return;
    }
    bl::KrokGLSXml k;
    k.nastaveni = nastaveniGLS(zpusDopr);
    k.odesilatel = odesilatelDat();
    k.slozka = slozkaGLS();
    k.test = true;
    QDir().mkpath(k.slozka);
    bl::DavkaDat d;
    d.cas = programtime::now();
    d.zpusDopr = zpusDopr;
    // a test only reads: the file is the whole of it
    const bl::KrokDopravce::Vysledek v = VCteniFirmy([&](db::Transaction& t) { return k.proved(t, bl::NactiDnesni(t, zpusDopr, *r), d); });
    ui::ShowMessage(v == bl::KrokDopravce::Vysledek::Hotovo
                        ? QStringLiteral("Testovací XML soubor %1 (%2) je uložen v souboru %3 !").arg(zpusDopr).arg(d.pocetB).arg(k.soubor)
                        : k.chyba);
}

// The carrier desk's counters under the list, one for each carrier it serves.
void TFormS41::postavPocty()
{
    PanelPocty = new QWidget;
    PanelPocty->setObjectName(QStringLiteral("PanelPocty"));
    auto* h = new QHBoxLayout(PanelPocty);
    h->setContentsMargins(2, 0, 2, 0);
    const std::pair<const char*, const char*> dopravci[] = {{"DPD", "DPD CZ"},     {"GLS CZ", "GLS CZ"},      {"GLS SK", "GLS SK"},
                                                            {"PPL CZ", "PPL CZ"},  {"Pošta", "POST CZ"},      {"123kurýr", "123 KURYR"},
                                                            {"WE|DO", "WE|DO"}};
    for (const auto& [popis, kod] : dopravci) {
        h->addWidget(new QLabel(QString::fromUtf8(popis)));
        auto* e = new QLineEdit(QStringLiteral("0"));
        e->setObjectName(QStringLiteral("EditPocet_") + QString::fromUtf8(kod));
        e->setReadOnly(true);
        e->setMaximumWidth(60);
        h->addWidget(e);
        pocty.insert(QString::fromUtf8(kod), e);
    }
    h->addStretch(1);
    if (auto* l = qobject_cast<QVBoxLayout*>(TabList1->layout())) l->addWidget(PanelPocty);
}

void TFormS41::NastavPocetVet1()
{
    TFormH90::NastavPocetVet1();
    if (rezimPrepazky) NactiPocty();
}

void TFormS41::NactiPocty()
{
    for (QLineEdit* e : std::as_const(pocty)) e->clear();
    const QDate od = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
    const int uzel = TH002.Uzel > 0 ? TH002.Uzel : 1;
    const QMap<QString, int> p = VCteniFirmy([&](db::Transaction& t) { return bl::PoctyOtevrenych(t, od, uzel); });
    for (auto i = p.cbegin(); i != p.cend(); ++i)
        if (QLineEdit* e = pocty.value(i.key().toUpper())) e->setText(QString::number(i.value()));
}

void TFormS41::btnArchPSClick(const QString& druh)
{
    arch = druh;
    archiv = VCteniFirmy([&](db::Transaction& t) { return bl::NactiArchivPS(t, druh); });
    ListBox1->clear();
    for (const bl::UzaverkaArchivu& a : std::as_const(archiv))
        ListBox1->addItem(a.cas.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + QStringLiteral(" ... ") + a.ckodMin + QStringLiteral(" - ") + a.ckodMax);
    // laid over the list: 400 wide, centred on it, with its top and height
    const QRect g = DBGrid1->geometry();
    const int sirka = std::min(400, g.width());
    ListBox1->setGeometry(g.left() + (g.width() - sirka) / 2, g.top(), sirka, g.height());
    ListBox1->show();
    ListBox1->raise();
    if (ListBox1->count() > 0) ListBox1->setCurrentRow(0);
    ListBox1->setFocus();
}

void TFormS41::btnArchivClick()
{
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

QString TFormS41::PosliArchivPPL(const QDateTime& odeslano)
{
    const QString chyba = QStringLiteral("Při odesílání dat došlo k chybě !");
    const QString adresa = settings::read(kKlicStitku, QStringLiteral("EmailPPL"), QString()).toString().trimmed();
    if (adresa.isEmpty()) return QStringLiteral("Není nastavena email adresa PPL (Nastav email) !");
    const QList<bl::ZasilkaDat> z = VCteniFirmy([&](db::Transaction& t) { return bl::NactiOdeslanePPL(t, odeslano); });
    const QStringList texty = bl::TextySouboruPPL(z);
    bool prazdne = true;
    for (const QString& t : texty) prazdne = prazdne && t.isEmpty();
    if (prazdne) return chyba;
    // the four files, the empty ones too, as PPL takes them; nothing else of the folder goes
    const QString slozka = pracovniSlozka();
    QDir().mkpath(slozka);
    QStringList prilohy;
    for (int i = 0; i < 4; ++i) {
        const QString cesta = QDir(slozka).filePath(bl::SouboryPPL().at(i));
        QString chyba;
        if (!bl::ZapisSouborZasilek(cesta, codepage::encode(texty.at(i), "windows-1250"), chyba)) return chyba;
        prilohy << cesta;
    }
    if (OdesliMail(adresa, QString(), QString(), TH002.Nazev.str().trimmed() + QStringLiteral(" pruvodni seznam baliku a dobirek"),
                   prilohy.join(QLatin1Char('\n')), QString(), TH002.CU, QString())
        != StavMailu::Odeslano)
        return chyba;
    return QStringLiteral("Z archivu byly odeslány data pro PPL");
}

QString TFormS41::NactiGLSPL()
{
    const QString slozka = SlozkaGLSPL();
    int pocet = 0;
    TUkonKnihy u;
    u.zmena = QStringLiteral("TFormS41.NajdiCislaGLSPL");
    u.zprava = QStringLiteral("Nepodařilo se načíst přidělená čísla balíků GLS PL !");
    u.prace = [&](TTransakceKnihy& t) { pocet = bl::NajdiCislaGLSPL(t.rok, slozka); };
    // a failure is said by the runner
    if (!ProvedUkon(u)) return {};
    btnObnovitClick(nullptr);
    return QStringLiteral("Byla načtena přidělená čísla balíků GLS PL (%1) !").arg(pocet);
}

void TFormS41::btnNastavEClick()
{
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("ZadaniEmailuPPL"));
    d.setWindowTitle(QStringLiteral("Zadání email adresy PPL"));
    d.setLabelText(QStringLiteral("Email adresa:"));
    d.setInputMode(QInputDialog::TextInput);
    d.setTextValue(settings::read(kKlicStitku, QStringLiteral("EmailPPL"), QString()).toString());
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QString a = d.textValue().trimmed();
    // one address: a name, "@" and a domain with a dot, no blanks or separators
    const int zavinac = a.indexOf(QLatin1Char('@'));
    const bool dobra = a.size() <= 100 && zavinac > 0 && a.indexOf(QLatin1Char('@'), zavinac + 1) < 0
                       && a.indexOf(QLatin1Char('.'), zavinac) > zavinac + 1 && !a.endsWith(QLatin1Char('.'))
                       && !a.contains(QLatin1Char(' ')) && !a.contains(QLatin1Char(',')) && !a.contains(QLatin1Char(';'));
    if (!a.isEmpty() && !dobra) {
        ui::ShowMessage(QStringLiteral("Chybná email adresa (%1) !").arg(a.left(40)));
        return;
    }
    settings::write(kKlicStitku, QStringLiteral("EmailPPL"), a);
}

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
        const QDateTime odeslano = archivPPL.at(i);
        ZavriArchiv();
        ui::ShowMessage(PosliArchivPPL(odeslano));
        return;
    }
    if (i < 0 || i >= archiv.size() || arch.isEmpty()) return;
    const bl::UzaverkaArchivu a = archiv.at(i);
    const QString druh = arch;
    ZavriArchiv();
    stock::RamecTisku* ramec = FormS01 ? &FormS01->Ramec() : nullptr;
    if (!ramec) return;
    const bool zkraceny = ui::Question(QStringLiteral("Tisknout zkrácený seznam zásilek ?"));
    const ZpetDoOkna zpet(this);
    bl::TiskSeznamu(*ramec, druh, QString(), a.cas, TH002.Uzel > 0 ? TH002.Uzel : 1, zkraceny, TiskNahled);
}

// The route option: the header above the stops in place of the carrier's
// controls and the work parcels.
void TFormS41::postavTrasy()
{
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroupZD, btnNove, btnBalik, btnFaktury, btnPredch, btnNasled,
                                                      btnNovyBal, btnDalsiBal, DBGridD21, EditPocBal, EditPocDob, EditCelkem,
                                                      btnSeznamB, btnSeznamD, btnStitky, btnPoslatData, btnKodyPosta,
                                                      btnArchiv, btnNastavE, btnNactiGLSPL})
        w->setVisible(false);
    for (QLabel* l : TabList2->findChildren<QLabel*>()) l->setVisible(false);
    auto* l = qobject_cast<QVBoxLayout*>(TabList2->layout());
    PanelD21 = new QWidget;
    PanelD21->setObjectName(QStringLiteral("PanelD21"));
    auto* h = new QHBoxLayout(PanelD21);
    auto pole = [&](QLineEdit*& e, const char* jmeno, const QString& popis) {
        h->addWidget(new QLabel(popis));
        e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(jmeno));
        h->addWidget(e);
    };
    pole(EditRozvoz, "EditRozvoz", QStringLiteral("Příkaz číslo"));
    EditRozvoz->setReadOnly(true);
    pole(EditDatum, "EditDatum", QStringLiteral("Datum"));
    pole(EditTrasa, "EditTrasa", QStringLiteral("Trasa"));
    EditTrasa->setMaxLength(30);
    pole(EditJmeno, "EditJmeno", QStringLiteral("Jméno řidiče"));
    EditJmeno->setMaxLength(30);
    pole(EditSPZ, "EditSPZ", QStringLiteral("Vozidlo (SPZ)"));
    EditSPZ->setMaxLength(20);
    connect(EditSPZ, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int k = EditSPZ->cursorPosition();
        EditSPZ->setText(t.toUpper());
        EditSPZ->setCursorPosition(k);
    });
    l->insertWidget(0, PanelD21);
    GridZastavky = new QTableWidget(0, 8);
    GridZastavky->setObjectName(QStringLiteral("GridZastavky"));
    GridZastavky->setHorizontalHeaderLabels({QStringLiteral("Firma"), QStringLiteral("Název"), QStringLiteral("Název 2"),
                                             QStringLiteral("Ulice"), QStringLiteral("Místo"), QStringLiteral("PSČ"),
                                             QStringLiteral("Místo dodání"), QStringLiteral("Poznámka")});
    l->insertWidget(1, GridZastavky, 1);
    // A stop typed into the last row makes room for the next one.
    connect(GridZastavky, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (it && it->row() == GridZastavky->rowCount() - 1 && !it->text().trimmed().isEmpty())
            GridZastavky->setRowCount(GridZastavky->rowCount() + 1);
    });
    PanelD21->setEnabled(false);
    GridZastavky->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QString TFormS41::TiskRozvozu(int64_t rozvoz)
{
    stock::RamecTisku* ramec = FormS01 ? &FormS01->Ramec() : nullptr;
    if (!ramec) return QStringLiteral("Rozvozový list nelze vytisknout !");
    const QString soubor = QDir(pracovniSlozka()).filePath(QStringLiteral("Rozvoz_%1.pdf").arg(rozvoz));
    const StavSouboru pred(soubor);
    {
        const ZpetDoOkna zpet(this);
        bl::TiskListuRozvozu(*ramec, rozvoz, TiskNahled, soubor);
    }
    return StavSouboru(soubor).novejsiNez(pred) ? QStringLiteral("Rozvozový list je uložen v souboru %1 !").arg(soubor)
                                                : QStringLiteral("Rozvozový list se nepodařilo uložit do souboru %1 !").arg(soubor);
}

TFormS41::~TFormS41() = default;

void TFormS41::postavOpravu(QVBoxLayout* l)
{
    PanelOpravy = new QWidget;
    PanelOpravy->setObjectName(QStringLiteral("PanelOpravy"));
    auto* g = new QVBoxLayout(PanelOpravy);
    auto pole = [&](QLineEdit*& e, const char* jmeno, const QString& popis, int delka) {
        auto* h = new QHBoxLayout;
        auto* n = new QLabel(popis);
        n->setMinimumWidth(120);
        h->addWidget(n);
        e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMaxLength(delka);
        h->addWidget(e, 1);
        g->addLayout(h);
    };
    pole(EditNazev1, "EditNazev1", QStringLiteral("Jméno - firma"), 40);
    pole(EditNazev2, "EditNazev2", QStringLiteral("Jméno 2"), 40);
    pole(EditUlice, "EditUlice", QStringLiteral("Ulice"), 40);
    pole(EditPSC, "EditPSC", QStringLiteral("PSČ"), 10);
    pole(EditMisto, "EditMisto", QStringLiteral("Místo"), 40);
    pole(EditTelefon, "EditTelefon", QStringLiteral("Telefon"), 20);
    g->addStretch(1);
    l->insertWidget(0, PanelOpravy, 1);
    PanelOpravy->setVisible(false);
}

void TFormS41::postavDavky()
{
    StrankaDavek = new QWidget;
    StrankaDavek->setObjectName(QStringLiteral("StrankaDavek"));
    auto* l = new QVBoxLayout(StrankaDavek);
    GridDavky = new QTableWidget(0, 6);
    GridDavky->setObjectName(QStringLiteral("GridDavky"));
    GridDavky->setHorizontalHeaderLabels({QStringLiteral("Zapsáno"), QStringLiteral("Dopravce"), QStringLiteral("Druh"),
                                          QStringLiteral("Počet"), QStringLiteral("Od balíku"), QStringLiteral("Do balíku")});
    GridDavky->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridDavky->setSelectionMode(QAbstractItemView::SingleSelection);
    GridDavky->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridDavky->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* nastav = new QAction(QStringLiteral("Nastavit faktury pro nové štítky"), GridDavky);
    nastav->setObjectName(QStringLiteral("mnuDavky1"));
    GridDavky->addAction(nastav);
    connect(nastav, &QAction::triggered, this, [this] { NastavFakturyDavky(); });
    l->addWidget(GridDavky, 1);
    auto* r = new QHBoxLayout;
    btnNastavitFaktury = new QPushButton(QStringLiteral("Nastavit faktury pro nové štítky"));
    btnNastavitFaktury->setObjectName(QStringLiteral("btnNastavitFaktury"));
    connect(btnNastavitFaktury, &QPushButton::clicked, this, [this] { NastavFakturyDavky(); });
    btnFakturyFTP = new QPushButton(QStringLiteral("Zapsat faktury na FTP"));
    btnFakturyFTP->setObjectName(QStringLiteral("btnFakturyFTP"));
    connect(btnFakturyFTP, &QPushButton::clicked, this, [this] { FakturyDavkyNaFTP(); });
    r->addWidget(btnNastavitFaktury);
    r->addWidget(btnFakturyFTP);
    r->addStretch(1);
    l->addLayout(r);
    PageControl1->addTab(StrankaDavek, QStringLiteral("Zpracované dávky"));
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (PageControl1->widget(i) == StrankaDavek) NactiDavky();
    });
}

void TFormS41::postavOdeslane()
{
    StrankaOdeslanych = new QWidget;
    StrankaOdeslanych->setObjectName(QStringLiteral("StrankaOdeslanych"));
    auto* l = new QVBoxLayout(StrankaOdeslanych);
    GridOdeslane = new QTableWidget(0, 6);
    GridOdeslane->setObjectName(QStringLiteral("GridOdeslane"));
    GridOdeslane->setHorizontalHeaderLabels({QStringLiteral("Odesláno"), QStringLiteral("Dopravce"), QStringLiteral("Dávka"),
                                             QStringLiteral("Balíky"), QStringLiteral("Dobírky"), QStringLiteral("Soubor")});
    GridOdeslane->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridOdeslane->setSelectionMode(QAbstractItemView::SingleSelection);
    GridOdeslane->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(GridOdeslane, 1);
    auto* r = new QHBoxLayout;
    btnPosliDavku = new QPushButton(QStringLiteral("Poslat data"));
    btnPosliDavku->setObjectName(QStringLiteral("btnPosliDavku"));
    connect(btnPosliDavku, &QPushButton::clicked, this, [this] { btnPosliDavkuClick(); });
    r->addWidget(btnPosliDavku);
    r->addStretch(1);
    l->addLayout(r);
    PageControl1->addTab(StrankaOdeslanych, QStringLiteral("Odeslaná data zásilek"));
    // only the post's batches go again; the others' data are sent by their own steps
    auto nastavTlacitko = [this] {
        const int i = GridOdeslane->currentRow();
        const bool lze = i >= 0 && i < odeslane.size() && bl::DavkaKOpakovani(odeslane.at(i).zpusDopr);
        btnPosliDavku->setEnabled(lze);
        btnPosliDavku->setToolTip(lze || i < 0 ? QStringLiteral("Soubor označené dávky znovu na email České pošty")
                                               : QStringLiteral("Znovu lze poslat jen dávky České pošty"));
    };
    connect(GridOdeslane, &QTableWidget::currentCellChanged, this, nastavTlacitko);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this, nastavTlacitko](int i) {
        if (PageControl1->widget(i) != StrankaOdeslanych) return;
        NactiOdeslane();
        nastavTlacitko();
    });
    btnPosliDavku->setEnabled(false);
}

void TFormS41::NactiOdeslane()
{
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

void TFormS41::PosliDavkuMailem(const QString& zpusDopr, int64_t id)
{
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
    u.prace = [&](TTransakceKnihy& t) { pocet = bl::NastavFakturyDavky(t.rok, d); };
    if (!ProvedUkon(u)) return;
    ui::ShowMessage(QStringLiteral("Požadované faktury (%1) byly nastaveny pro zápis nových štítků !").arg(pocet));
}

void TFormS41::FakturyDavkyNaFTP()
{
    const int i = GridDavky->currentRow();
    if (i < 0 || i >= davky.size() || !FormS01) return;
    const bl::Davka d = davky.at(i);
    const QList<int64_t> doklady = VCteniFirmy([&](db::Transaction& t) { return bl::DokladyDavky(t, d); });
    if (doklady.isEmpty()) return;
    if (!ui::Question(QStringLiteral("Opravdu zapsat faktury (%1) na FTP ?").arg(doklady.size()))) return;
    if (NahrajFakturyNaFTP(doklady) > 0) ui::ShowMessage(QStringLiteral("Faktury byly zapsány na FTP !"));
}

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
    for (QLabel* n : TabList2->findChildren<QLabel*>())
        if (!PanelOpravy->isAncestorOf(n)) n->setVisible(!oprava);
    PanelOpravy->setVisible(oprava);
}

void TFormS41::postavVstup()
{
    auto* l = new QVBoxLayout(TabList2);
    RadioGroupZD = new QGroupBox(QStringLiteral("Způsob dopravy"));
    RadioGroupZD->setObjectName(QStringLiteral("RadioGroupZD"));
    auto* rl = new QHBoxLayout(RadioGroupZD);
    dopravci = new QButtonGroup(this);
    const QStringList kody = VCteniFirmy([](db::Transaction& tr) { return bl::NabizeniDopravci(tr); });
    for (const QString& k : kody) {
        auto* r = new QRadioButton(k);
        r->setObjectName(QStringLiteral("ZD_") + k);
        dopravci->addButton(r);
        rl->addWidget(r);
    }
    if (!dopravci->buttons().isEmpty()) dopravci->buttons().first()->setChecked(true);
    l->addWidget(RadioGroupZD);

    auto tlacitko = [this](QHBoxLayout* r, QPushButton*& b, const char* jmeno, const QString& text) {
        b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(jmeno));
        r->addWidget(b);
    };
    auto* r1 = new QHBoxLayout;
    tlacitko(r1, btnNove, "btnNove", QStringLiteral("Nevytištěné štítky"));
    tlacitko(r1, btnBalik, "btnBalik", QStringLiteral("Balík bez faktury"));
    tlacitko(r1, btnFaktury, "btnFaktury", QStringLiteral("Balíky z označ.faktur"));
    btnBalik->setEnabled(false);
    btnFaktury->setEnabled(false);
    l->addLayout(r1);
    auto* r2 = new QHBoxLayout;
    tlacitko(r2, btnPredch, "btnPredch", QStringLiteral("Do předch.balíku  F7"));
    tlacitko(r2, btnNasled, "btnNasled", QStringLiteral("Do násled.balíku  F8"));
    tlacitko(r2, btnNovyBal, "btnNovyBal", QStringLiteral("Do nového balíku sF8"));
    tlacitko(r2, btnDalsiBal, "btnDalsiBal", QStringLiteral("Přidat balík k faktuře"));
    l->addLayout(r2);
    DBGridD21 = new QTableWidget(0, 7);
    DBGridD21->setObjectName(QStringLiteral("DBGridD21"));
    DBGridD21->setHorizontalHeaderLabels({QStringLiteral("Balík"), QStringLiteral("Faktura"), QStringLiteral("Číslo"),
                                          QStringLiteral("Název"), QStringLiteral("Množství"), QStringLiteral("Váha"),
                                          QStringLiteral("Cena s DPH")});
    DBGridD21->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridD21->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridD21->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridD21->installEventFilter(this);
    l->addWidget(DBGridD21, 1);
    auto* r3 = new QHBoxLayout;
    auto pocet = [&](QLineEdit*& e, const char* jmeno, const QString& popis) {
        r3->addWidget(new QLabel(popis));
        e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setReadOnly(true);
        r3->addWidget(e);
    };
    pocet(EditPocBal, "EditPocBal", QStringLiteral("Balíky"));
    pocet(EditPocDob, "EditPocDob", QStringLiteral("Dobírky"));
    pocet(EditCelkem, "EditCelkem", QStringLiteral("Celkem"));
    l->addLayout(r3);

    postavOpravu(l);

    connect(btnNove, &QPushButton::clicked, this, [this] { NoveStitky(); });
    connect(DBGridD21, &QTableWidget::cellDoubleClicked, this, [this](int, int) { ZadejVahu(); });
    // Once the grid chooses single cells (parcels of invoice lines), a click
    // into the weight column asks for the weight too; choosing whole rows a
    // click only chooses the row.
    connect(DBGridD21, &QTableWidget::cellClicked, this, [this](int, int k) {
        if (k == 5 && DBGridD21->selectionBehavior() == QAbstractItemView::SelectItems) ZadejVahu();
    });
    connect(btnBalik, &QPushButton::clicked, this, [this] { btnBalikClick(); });
    connect(btnFaktury, &QPushButton::clicked, this, [this] { btnFakturyClick(); });
    connect(btnPredch, &QPushButton::clicked, this, [this] { PresunObsahu(1); });
    connect(btnNasled, &QPushButton::clicked, this, [this] { PresunObsahu(2); });
    connect(btnNovyBal, &QPushButton::clicked, this, [this] { PresunObsahu(3); });
    connect(btnDalsiBal, &QPushButton::clicked, this, [this] { PresunObsahu(4); });

    // The list page's commands: the dispatch lists and the labels.
    auto* lp = qobject_cast<QVBoxLayout*>(TabList1->layout());
    auto* r4 = new QHBoxLayout;
    tlacitko(r4, btnSeznamB, "btnSeznamB", QStringLiteral("Prův.sezn.bal."));
    tlacitko(r4, btnSeznamD, "btnSeznamD", QStringLiteral("Prův.sezn.dob."));
    tlacitko(r4, btnStitky, "btnStitky", QStringLiteral("Tisk štítků"));
    tlacitko(r4, btnPoslatData, "btnPoslatData", QStringLiteral("Poslat data"));
    tlacitko(r4, btnKodyPosta, "btnKodyPosta", QStringLiteral("Čárové kódy - pošta"));
    tlacitko(r4, btnArchPSB, "btnArchPSB", QStringLiteral("Archiv PS bal."));
    tlacitko(r4, btnArchPSD, "btnArchPSD", QStringLiteral("Archiv PS dob."));
    tlacitko(r4, btnArchiv, "btnArchiv", QStringLiteral("Archiv dat PPL"));
    tlacitko(r4, btnNastavE, "btnNastavE", QStringLiteral("Nastav email"));
    tlacitko(r4, btnNactiGLSPL, "btnNactiGLSPL", QStringLiteral("Načíst GLS-PL"));
    btnNactiGLSPL->setToolTip(QStringLiteral("Čísla balíků, která přidělil program GLS PL"));
    connect(btnNactiGLSPL, &QPushButton::clicked, this, [this] {
        if (!ui::Question(QStringLiteral("Mohu načíst přidělená čísla balíků ?"))) return;
        const QString z = NactiGLSPL();
        if (!z.isEmpty()) ui::ShowMessage(z);
    });
    btnArchiv->setToolTip(QStringLiteral("Data balíků PPL odeslaná za posledních 30 dní, znovu textovými soubory na email PPL"));
    btnNastavE->setToolTip(QStringLiteral("Email adresa, na kterou jdou textové soubory dat balíků PPL"));
    connect(btnArchiv, &QPushButton::clicked, this, [this] { btnArchivClick(); });
    connect(btnNastavE, &QPushButton::clicked, this, [this] { btnNastavEClick(); });
    btnArchPSB->setToolTip(QStringLiteral("Uzávěrky průvodních seznamů balíků za posledních 30 dní"));
    btnArchPSD->setToolTip(QStringLiteral("Uzávěrky seznamů dobírkových balíků za posledních 30 dní"));
    ListBox1 = new QListWidget(TabList1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->hide();
    ListBox1->installEventFilter(this);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1Vyber(); });
    connect(btnArchPSB, &QPushButton::clicked, this, [this] { btnArchPSClick(QStringLiteral("B")); });
    connect(btnArchPSD, &QPushButton::clicked, this, [this] { btnArchPSClick(QStringLiteral("D")); });
    btnKodyPosta->setToolTip(QStringLiteral("Arch čárových kódů balíků zápisu označeného balíku"));
    btnPoslatData->setToolTip(QStringLiteral("Data balíků dopravci: PPL, GLS, Česká pošta, DPD; 123 Kurýr objedná svoz"));
    connect(btnPoslatData, &QPushButton::clicked, this, [this] { btnPoslatDataClick(); });
    btnStitky->setEnabled(false);
    btnStitky->setToolTip(QStringLiteral("Štítky posledního zápisu"));
    r4->addStretch(1);
    if (lp) lp->addLayout(r4);
    else {
        auto* w = new QWidget(TabList1);
        w->setLayout(r4);
    }
    connect(btnSeznamB, &QPushButton::clicked, this, [this] { UzavTiskPS(QStringLiteral("B")); });
    connect(btnSeznamD, &QPushButton::clicked, this, [this] { UzavTiskPS(QStringLiteral("D")); });
    connect(btnStitky, &QPushButton::clicked, this, [this] { ui::ShowMessage(TiskStitku(dopravceZapisu, posledniZapis)); });
    connect(btnKodyPosta, &QPushButton::clicked, this, [this] { ui::ShowMessage(TiskKoduPosta()); });
}

QString TFormS41::Dopravce() const
{
    QAbstractButton* b = dopravci ? dopravci->checkedButton() : nullptr;
    return b ? b->text() : QString();
}

bool TFormS41::eventFilter(QObject* o, QEvent* e)
{
    if (o == ListBox1 && e->type() == QEvent::ShortcutOverride) {
        // Enter and Esc belong to the list box while it is shown, not to the book's commands
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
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
            PresunObsahu((k->modifiers() & Qt::ShiftModifier) ? 3 : 2);
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}

bool TFormS41::provedPraci(const QString& zmena, const std::function<void(db::Transaction&)>& prace)
{
    TUkonKnihy u;
    u.zmena = zmena;
    u.prace = [&prace](TTransakceKnihy& t) { prace(t.rok); };
    return ProvedUkon(u);
}

void TFormS41::DetailSetFocus() { DBGridD21->setFocus(); }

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

void TFormS41::StartPorizeni()
{
    if (rezimTras) {
        PanelD21->setEnabled(true);
        GridZastavky->setEditTriggers(QAbstractItemView::AllEditTriggers);
        GridZastavky->setRowCount(0);
        bl::Rozvoz r;
        if (bF2) {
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
            const QStringList h = {z.nazevDO, z.nazev1, z.nazev2, z.ulice, z.misto, z.psc, z.dodMisto, z.popis};
            for (int k = 0; k < h.size(); ++k) GridZastavky->setItem(i, k, new QTableWidgetItem(h[k]));
        }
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
    if (!provedPraci(QStringLiteral("Vyčištění zadání"), [&](db::Transaction& t) { bl::VymazPracovni(t, pracoviste); }))
        return;
    btnNove->setEnabled(true);
    btnBalik->setEnabled(true);
    btnFaktury->setEnabled(true);
    RadioGroupZD->setEnabled(true);
    radekBF = 0;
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
        if (pscOblasti.isEmpty()) {
            QFile f(QDir(pracovniSlozka()).filePath(kSouborOblasti));
            if (f.open(QIODevice::ReadOnly)) pscOblasti = bl::PscOblasti(codepage::decode(f.readAll(), "windows-1250"));
        }
        if (!pscOblasti.isEmpty() && ui::Question(QStringLiteral("Vybrat jen faktury s PSČ v oblasti WE|DO ?")))
            oblast = pscOblasti;
    }
    if (!provedPraci(QStringLiteral("Nové štítky"), [&](db::Transaction& t) {
            s = bl::NoveStitky(t, c, pracoviste, uzel, programtime::now(), oblast ? &*oblast : nullptr);
        }))
        return;
    for (const QString& v : std::as_const(s.varovani)) ui::ShowMessage(v);
    NactiPracovni();
    if (DBGridD21->rowCount() == 0) {
        ui::ShowMessage(QStringLiteral("Nebyly nalezeny žádné faktury pro tvorbu balíků !"));
        return;
    }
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
        if (r.ckod != posledni) {
            (r.druh == QLatin1String("B") ? pocB : pocD) += 1;
            posledni = r.ckod;
        }
        const int i = DBGridD21->rowCount();
        DBGridD21->insertRow(i);
        const QStringList hodnoty = {r.ckod, QString::number(r.faktura), r.cislo, r.nazev, format::formatN(r.mnoz, 0, 2),
                                     format::formatN(r.vaha * r.mnoz, 0, 2), format::formatN(r.pcenaD * r.mnoz, 0, 2)};
        for (int k = 0; k < hodnoty.size(); ++k) {
            auto* it = new QTableWidgetItem(hodnoty[k]);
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
        if (z.d >= 0) {
            if (z.b < pocB) ui::ShowMessage(QStringLiteral("Byla překročena číselná řada balíků !\nNastavte novou číselnou řadu !"));
            if (z.d < pocD) ui::ShowMessage(QStringLiteral("Byla překročena číselná řada dobírek !\nNastavte novou číselnou řadu !"));
        } else if (z.b < pocB + pocD) {
            ui::ShowMessage(QStringLiteral("Byla překročena číselná řada balíků !\nNastavte novou číselnou řadu !"));
        }
    }
    if (DBGridD21->rowCount() > 0) DBGridD21->selectRow(std::clamp(puvodni, 0, DBGridD21->rowCount() - 1));
}

void TFormS41::PresunObsahu(int rezim)
{
    const int i = DBGridD21->currentRow();
    if (i < 0 || !DBGridD21->item(i, 0)) return;
    const int64_t id = DBGridD21->item(i, 0)->data(Qt::UserRole).toLongLong();
    const int pracoviste = TH002.LanCisloPC;
    provedPraci(QStringLiteral("Přesun obsahu balíku"), [&](db::Transaction& t) { bl::PresunObsahu(t, pracoviste, id, rezim); });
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
    h.rozvoz = bF2 ? 0 : EditRozvoz->text().toLongLong();
    h.datum = QDate::fromString(EditDatum->text().trimmed(), QStringLiteral("d.M.yyyy"));
    h.trasa = EditTrasa->text();
    h.jmeno = EditJmeno->text();
    h.spz = EditSPZ->text();
    QList<bl::Zastavka> zastavky;
    for (int i = 0; i < GridZastavky->rowCount(); ++i) {
        auto t = [&](int k) { return GridZastavky->item(i, k) ? GridZastavky->item(i, k)->text() : QString(); };
        zastavky << bl::Zastavka{t(0).left(40), t(1).left(40), t(2).left(40), t(3).left(40),
                                 t(4).left(40), t(5).left(10), t(6).left(40), t(7).left(40)};
    }
    const int cu = TH002.CU;
    zapsanyRozvoz = 0;
    ukon.zmena = QStringLiteral("Zápis rozvozu");
    ukon.rutina = QStringLiteral("TFormS41.ZapisDataAD7");
    ukon.zprava = QStringLiteral("Rozvoz se nepodařilo zapsat !");
    ukon.prace = [this, h, zastavky, cu, &dokoncit](TTransakceKnihy& t) {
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
    zapisVPraci_ = {};
    ukon.zmena = QStringLiteral("Zápis balíků");
    ukon.seznam = QStringLiteral("Způsob dopravy: ") + c;
    ukon.rutina = QStringLiteral("TFormS41.ZapisData");
    ukon.zprava = QStringLiteral("Nové štítky se nepodařilo zapsat !");
    zpravaWedo_.clear();
    const QString slozka = pracovniSlozka(), program = ProgramWedo();
    ukon.prace = [this, c, pracoviste, slozka, program, &dokoncit](TTransakceKnihy& t) {
        // WE|DO's codes come from its program first, in the same piece of work
        std::optional<bl::PrideleniWedo> w;
        if (c == QLatin1String("WE|DO")) {
            w = bl::PridelCislaWedo(t.rok, pracoviste, slozka, program);
            zpravaWedo_ = bl::ZpravaWedo(*w);
        }
        zapisVPraci_ = bl::ZapisBaliky(t.rok, c, pracoviste, programtime::now(), w ? &w->faktury : nullptr);
        dokoncit = true;
    };
}

void TFormS41::btnZapsatClick(QObject* sender)
{
    if (rezimTras) {
        zapsanyRozvoz = 0;
        TFormH90::btnZapsatClick(sender);
        if (msgText.isEmpty() && zapsanyRozvoz > 0) ui::ShowMessage(TiskRozvozu(zapsanyRozvoz));
        return;
    }
    if (!bF2) {
        TFormH90::btnZapsatClick(sender);
        return;
    }
    const QString c = Dopravce();
    zapisVPraci_ = {};
    zpravaWedo_.clear();
    TFormH90::btnZapsatClick(sender);
    if (msgText.isEmpty() && !zpravaWedo_.isEmpty()) ui::ShowMessage(zpravaWedo_);
    if (!msgText.isEmpty() || !zapisVPraci_.cas.isValid() || zapisVPraci_.kody.isEmpty()) return;
    posledniZapis = zapisVPraci_;
    dopravceZapisu = c;
    btnStitky->setEnabled(true);
    if (ui::Question(QStringLiteral("Tisknout štítky ?"))) ui::ShowMessage(TiskStitku(c, posledniZapis));
    // the invoices of the written parcels go to the firm's FTP server, where one is set up
    if (!TH002.FTP1_host.str().trimmed().isEmpty()) NahrajFakturyNaFTP(posledniZapis.doklady);
}

QString TFormS41::TiskStitku(const QString& zpusDopr, const bl::Zapis& z)
{
    auto kod = [](int64_t n) { return QStringLiteral("%1").arg(n, 11, 10, QLatin1Char('0')); };
    const bl::Dopravce d = VCteniFirmy([&](db::Transaction& t) { return bl::NactiDopravce(t, zpusDopr); });
    // WE|DO's codes are the carrier's own, no range of numbers: the write's parcels
    const QList<bl::BalikStitku> baliky = VCteniFirmy([&](db::Transaction& t) {
        return d.tiskStitku == 6 ? bl::NactiBalikyZapisu(t, zpusDopr, z.cas)
                                 : bl::NactiBalikyStitku(t, zpusDopr, kod(z.cb1), kod(z.cb2), kod(z.cd1), kod(z.cd2));
    });
    QStringList stitky;
    QString chyba;
    if (d.tiskStitku == 1) {
        stitky = bl::StitkyPPLZpl(baliky, odesilatel(), textyPPL());
        QDir().mkpath(SlozkaStitku());
        chyba = zarizeni::zapisDoSlozky(SlozkaStitku(), QStringLiteral("STITKY1.ZPL"),
                                        codepage::encode(stitky.join(QString()), "windows-1250"));
    } else if (d.tiskStitku == 3 || d.tiskStitku == 5) {
        const bl::NastaveniGLSSK sk{settings::read(kKlicStitku, QStringLiteral("GLSSKDovetek"), QString()).toString(),
                                    settings::read(kKlicStitku, QStringLiteral("GLSSKAdresa1"), QString()).toString(),
                                    settings::read(kKlicStitku, QStringLiteral("GLSSKAdresa2"), QString()).toString()};
        try {
            stitky = bl::StitkyGLSZpl(baliky, odesilatel(), d.tiskStitku == 5 ? &sk : nullptr);
        } catch (const std::invalid_argument& e) {
            return QString::fromUtf8(e.what());
        }
        QDir().mkpath(SlozkaStitku());
        chyba = zarizeni::zapisDoSlozky(SlozkaStitku(), QStringLiteral("STITKY1.ZPL"),
                                        codepage::encode(stitky.join(QString()), "windows-1250"));
    } else if (d.tiskStitku == 2 || d.tiskStitku == 12) {
        // kind 12 is the same label for a printer on USB, taken from its own folder
        bl::NastaveniDPD n;
        n.depo = settings::read(kKlicStitku, QStringLiteral("DPDDepo"), QString()).toString();
        for (int i = 1; i <= 6; ++i)
            n.odesilatel << settings::read(kKlicStitku, QStringLiteral("DPD%1").arg(i), QString()).toString();
        try {
            stitky = bl::StitkyDPDZpl(baliky, odesilatel(), n, programtime::now());
        } catch (const std::invalid_argument& e) {
            return QString::fromUtf8(e.what());
        }
        const QString slozka = d.tiskStitku == 12 ? SlozkaStitkuUSB() : SlozkaStitku();
        QDir().mkpath(slozka);
        chyba = zarizeni::zapisDoSlozky(slozka, QStringLiteral("STITKY1.ZPL"),
                                        codepage::encode(stitky.join(QString()), "windows-1250"));
    } else if (d.tiskStitku == 6) {
        stitky = bl::StitkyWeDoZpl(baliky, odesilatel(), nastaveniWeDo());
        QDir().mkpath(SlozkaStitku());
        chyba = zarizeni::zapisDoSlozky(SlozkaStitku(), QStringLiteral("STITKY1.ZPL"),
                                        codepage::encode(stitky.join(QString()), "windows-1250"));
    } else if (d.tiskStitku == 7) {
        stitky = bl::StitkyPPLMpcl(baliky, odesilatel(), textyPPL());
        chyba = zarizeni::zapisNaPort(PortStitku(), codepage::encode(stitky.join(QString()), "windows-1250"));
    } else if (d.tiskStitku == 4) {
        // GLS in Poland prints with its own program: a file a consignment for it
        const QString slozka = SlozkaGLSPL();
        if (!QDir().mkpath(slozka)) return QStringLiteral("Složku %1 nelze vytvořit !").arg(slozka);
        const QList<bl::SouborGLSPL> soubory = bl::SouboryGLSPL(baliky);
        for (const bl::SouborGLSPL& f : soubory) {
            const QString c = zarizeni::zapisDoSlozky(slozka, f.nazev, codepage::encode(f.text, "windows-1250"));
            if (!c.isEmpty()) return c;
        }
        const QString ulozeno = QStringLiteral("Soubory zásilek GLS PL (%1) jsou uloženy ve složce %2 !").arg(soubory.size()).arg(slozka);
        if (!ui::Question(QStringLiteral("Mohu načíst přidělená čísla balíků ?"))) return ulozeno;
        const QString nacteno = NactiGLSPL();
        return nacteno.isEmpty() ? ulozeno : nacteno;
    } else if (d.tiskStitku == 8) {
        // the post's own label; the post code of the office the parcels are handed in at is the site's setting
        stitky = bl::StitkyPostaZpl(baliky, odesilatel(), settings::read(kKlicStitku, QStringLiteral("PSCPodaciPosty"), QString()).toString());
        QDir().mkpath(SlozkaStitku());
        chyba = zarizeni::zapisDoSlozky(SlozkaStitku(), QStringLiteral("STITKY1.ZPL"),
                                        codepage::encode(stitky.join(QString()), "windows-1250"));
    } else {
        return QStringLiteral("Zvolený tisk štítků (%1) není podporován !").arg(d.tiskStitku);
    }
    if (!chyba.isEmpty()) return chyba;
    return QStringLiteral("Tisk štítků %1 (%2) je hotov !").arg(zpusDopr).arg(stitky.size());
}

void TFormS41::UzavTiskPS(const QString& druh)
{
    TFormSE4 d(this);
    d.NastavListBox1(VCteniFirmy([](db::Transaction& t) { return bl::NabizeniDopravci(t); }));
    d.btnPoslat->setText(QStringLiteral("Uzavřít seznam"));
    d.btnKonec->setText(QStringLiteral("Konec (Esc)"));
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QString c = d.vybrano();
    if (c.isEmpty()) return;
    if (!ui::Question(QStringLiteral("Opravdu uzavřít průvodní seznam %1 ?").arg(c))) return;
    // The stamp is taken to the second: it finds the parcels it closed again.
    const QDateTime cas = programtime::now().addMSecs(-programtime::timeOfDay().msec());
    const int uzel = TH002.Uzel > 0 ? TH002.Uzel : 1, cu = TH002.CU;
    bl::Uzaverka u;
    TUkonKnihy ukon;
    ukon.zmena = QStringLiteral("Uzávěrka průvodního seznamu");
    ukon.seznam = c + QStringLiteral(" ") + druh;
    ukon.rutina = QStringLiteral("TFormS41.UzavTiskPS");
    ukon.zprava = QStringLiteral("Průvodní seznam balíků se nepodařilo zapsat !");
    ukon.prace = [&](TTransakceKnihy& t) { u = bl::UzavriSeznam(t.rok, druh, c, uzel, cu, cas); };
    if (!ProvedUkon(ukon)) return;
    btnObnovitClick(nullptr);
    // The list of exactly the parcels closed; with the carrier's folder it is
    // stored there as a PDF, otherwise shown.
    const bl::Dopravce dop = VCteniFirmy([&](db::Transaction& t) { return bl::NactiDopravce(t, c); });
    const QString soubor = dop.tiskUzavPS.isEmpty() ? QString() : QDir(dop.tiskUzavPS).filePath(bl::NazevPdfSeznamu(c, druh, cas));
    stock::RamecTisku* ramec = FormS01 ? &FormS01->Ramec() : nullptr;
    if (!ramec) return;
    const bool zkraceny = ui::Question(QStringLiteral("Tisknout zkrácený seznam zásilek ?"));
    if (!soubor.isEmpty()) QDir().mkpath(dop.tiskUzavPS);
    const StavSouboru pred(soubor);
    {
        const ZpetDoOkna zpet(this);
        bl::TiskSeznamu(*ramec, druh, c, cas, uzel, zkraceny, TiskNahled, soubor);
    }
    if (!soubor.isEmpty())
        ui::ShowMessage(StavSouboru(soubor).novejsiNez(pred)
                            ? QStringLiteral("Průvodní seznam %1 (%2) je uložen v souboru %3 !").arg(c).arg(u.kody.size()).arg(soubor)
                            : QStringLiteral("Průvodní seznam %1 se nepodařilo uložit do souboru %2 !").arg(c, soubor));
    // a closed list of cash-on-delivery parcels goes to the carrier that takes data
    if (druh == QLatin1String("D") && DopravceSDaty(c)) PosliData(c);
}

bool TFormS41::DopravceSDaty(const QString& zpusDopr)
{
    return zpusDopr == QLatin1String("POST CZ") || zpusDopr == QLatin1String("POST BAL") || zpusDopr == QLatin1String("DPD CZ")
           || zpusDopr == QLatin1String("GLS CZ") || zpusDopr == QLatin1String("GLS SK") || zpusDopr == QLatin1String("123 KURYR")
           || zpusDopr.startsWith(QLatin1String("PPL"));
}

void TFormS41::btnPoslatDataClick()
{
    QStringList s;
    for (const QString& c : VCteniFirmy([](db::Transaction& t) { return bl::NabizeniDopravci(t); }))
        if (DopravceSDaty(c)) s << c;
    if (s.isEmpty()) return;
    TFormSE4 d(this);
    d.NastavListBox1(s);
    d.btnPoslat->setText(QStringLiteral("Poslat data"));
    d.btnKonec->setText(QStringLiteral("Konec (Esc)"));
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QString c = d.vybrano();
    if (!c.isEmpty()) PosliData(c);
}

void TFormS41::PosliData(const QString& zpusDopr)
{
    if (!DopravceSDaty(zpusDopr)) return;
    auto cti = [](const char* klic, const QString& vychozi = {}) {
        return settings::read(kKlicStitku, QString::fromLatin1(klic), vychozi).toString().trimmed();
    };
    const int uzel = TH002.Uzel > 0 ? TH002.Uzel : 1;
    // which parcels are this site's: its own range where the firm's network sets one
    const QString nastaveny = cti(QStringLiteral("RozsahUzlu%1").arg(uzel).toLatin1().constData());
    const std::optional<bl::RozsahUzlu> r = bl::RozsahUzluZNastaveni(nastaveny, uzel);
    if (!r) {
        ui::ShowMessage(QStringLiteral("Chybně nastavený rozsah balíků uzlu %1 (%2) - od-do v celých číslech !")
                            .arg(uzel)
                            .arg(nastaveny.left(40)));
        return;
    }
    const bl::RozsahUzlu rozsah = *r;
    bl::KrokPostaFronta fronta;
    bl::KrokPostaSoubor soubor;
    bl::KrokDPDSoubor dpd;
    bl::KrokDopravce* krok = &fronta;
    bl::KrokPPLMyApi ppl;
    bl::KrokGLSSoubory gls;
    bl::KrokGLSXml glsXml;
    bl::Krok123Svoz kuryr;
    TDotazyOknem dotazyGLS;
    if (zpusDopr.startsWith(QLatin1String("PPL"))) {
        ppl.nastaveni.zakaznik = cti("PPL_cust");
        ppl.nastaveni.uzivatel = cti("PPL_user");
        ppl.nastaveni.heslo = OtevriHeslo(settings::read(kKlicStitku, QStringLiteral("PPL_pasw"), QString()).toString(),
                                          QStringLiteral("nastavení rozvozu PPL_pasw"));
        ppl.nastaveni.depo = cti("PPL_depo");
        ppl.nastaveni.adresa = cti("PPL_adresa", QStringLiteral("https://myapi.ppl.cz/MyApi.svc"));
        ppl.nastaveni.jmennyProstor = cti("PPL_ns", QStringLiteral("http://myapi.ppl.cz/v1"));
        const QString chyba = bl::ChybaNastaveniPPL(ppl.nastaveni);
        if (!chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            return;
        }
        ppl.slozka = pracovniSlozka();
        QDir().mkpath(ppl.slozka);
        krok = &ppl;
    } else if (zpusDopr == QLatin1String("GLS CZ") || zpusDopr == QLatin1String("GLS SK")) {
        const bool sk = zpusDopr == QLatin1String("GLS SK");
        const bl::Dopravce dop = VCteniFirmy([&](db::Transaction& t) { return bl::NactiDopravce(t, zpusDopr); });
        const QString chyba = bl::ChybaNastaveniGLS(nastaveniGLS(zpusDopr));
        if (!chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            return;
        }
        QDir().mkpath(slozkaGLS());
        if (dop.mail3 == 1) {
            glsXml.nastaveni = nastaveniGLS(zpusDopr);
            glsXml.odesilatel = odesilatelDat();
            glsXml.slozka = slozkaGLS();
            glsXml.nahraj = nahravani(sk ? QStringLiteral("GSK") : QStringLiteral("GLS"));
            krok = &glsXml;
        } else {
            gls.nastaveni = nastaveniGLS(zpusDopr);
            gls.slozka = slozkaGLS();
            gls.nahraj = nahravani(sk ? QStringLiteral("GSK") : QStringLiteral("GLS"));
            if (sk) {
                gls.adresaSK = cti("EmailGLSSK1");
                gls.kopieSK = cti("EmailGLSSK2");
                gls.predmetSK = cti("GLSSKPredmet", TH002.Nazev.str().trimmed());
                gls.slozkaSeznamu = pracovniSlozka();
                gls.dotazy = &dotazyGLS;
                const int cu = TH002.CU;
                gls.posli = [cu](const QString& a, const QString& kopie, const QString& predmet, const QString& priloha) {
                    return OdesliMail(a, kopie, QString(), predmet, priloha, QString(), cu, QString()) == StavMailu::Odeslano;
                };
            }
            krok = &gls;
        }
    } else if (zpusDopr == QLatin1String("123 KURYR")) {
        kuryr.nastaveni = {cti("K123_host"), cti("K123_user"),
                           OtevriHeslo(settings::read(kKlicStitku, QStringLiteral("K123_pasw"), QString()).toString(),
                                       QStringLiteral("nastavení rozvozu K123_pasw"))};
        const QString chyba = bl::ChybaNastaveni123(kuryr.nastaveni);
        if (!chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            return;
        }
        krok = &kuryr;
    } else if (zpusDopr == QLatin1String("DPD CZ")) {
        dpd.nastaveni = {cti("DPDDepo"), cti("DPDZakaznik"), cti("DPDDelis")};
        const QString chyba = bl::ChybaNastaveniDPD(dpd.nastaveni);
        if (!chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            return;
        }
        dpd.odesilatel = {TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(),  TH002.PSC.str().trimmed(),
                          TH002.Misto.str().trimmed(), TH002.Telefon1.str().trimmed(), TH002.AdresaEmail.str().trimmed()};
        dpd.slozka = cti("SlozkaDPD", QDir(pracovniSlozka()).filePath(QStringLiteral("DPD")));
        QDir().mkpath(dpd.slozka);
        const QString host = cti("DPD_host"), user = cti("DPD_user"), dire = cti("DPD_dire");
        // the password is kept sealed; the transfer opens it for the connection only
        const QString heslo = settings::read(kKlicStitku, QStringLiteral("DPD_pasw"), QString()).toString();
        if (host.isEmpty()) {
            ui::ShowMessage(QStringLiteral("Není nastaven FTP server DPD !"));
            return;
        }
        dpd.nahraj = [host, user, heslo, dire](const QString& f) {
            bool chyba = true;
            PosliNaFtp(host, user, heslo, dire, QString(), f, QString(), chyba);
            return !chyba;
        };
        krok = &dpd;
    } else if (cti("API_POSTCZ") != QLatin1String("1")) {
        soubor.kodZakaznika = zpusDopr == QLatin1String("POST BAL") ? cti("KodPostBAL")
                              : uzel == 2                          ? cti("KodPostCZUzel2")
                                                                   : cti("KodPostCZ");
        if (!bl::PlatnyKodZakaznika(soubor.kodZakaznika)) {
            ui::ShowMessage(QStringLiteral("Chybně nastavený kód zákazníka České pošty (%1) - písmeno a 4 číslice !")
                                .arg(soubor.kodZakaznika.left(20)));
            return;
        }
        soubor.adresa = cti("EmailPOSTCZ");
        if (soubor.adresa.isEmpty()) {
            ui::ShowMessage(QStringLiteral("Není nastavena mailová adresa pro odeslání souboru zásilek !"));
            return;
        }
        soubor.slozka = cti("SlozkaPosta", QDir(pracovniSlozka()).filePath(QStringLiteral("POSTA")));
        soubor.predmet = TH002.Nazev.str().trimmed() + QStringLiteral(" - pruvodni seznam zasilek");
        soubor.telefonOdesilatele = TH002.Telefon1.str().trimmed();
        soubor.emailOdesilatele = TH002.AdresaEmail.str().trimmed();
        if (!cti("CKpdfPOSTCZ").isEmpty()) {
            // the post's barcode sheet of the parcels goes with the data
            soubor.souborKodu = QDir(pracovniSlozka()).filePath(QStringLiteral("carkody_POSTCZ.pdf"));
            soubor.predmetKodu = TH002.Nazev.str().trimmed() + QStringLiteral(" - carove kody zasilek");
            soubor.firma = TH002.Nazev.str().trimmed();
            QDir().mkpath(pracovniSlozka());
        }
        const int cu = TH002.CU;
        soubor.posli = [cu](const QString& adresa, const QString& predmet, const QString& priloha) {
            return OdesliMail(adresa, QString(), QString(), predmet, priloha, QString(), cu, QString()) == StavMailu::Odeslano;
        };
        krok = &soubor;
    }
    const QDateTime cas = programtime::now();
    const int cu = TH002.CU;
    TUkonKnihy ukon;
    ukon.zmena = QStringLiteral("TFormS41.PosliData");
    ukon.zprava = QStringLiteral("Nepodařilo se odeslat data balíků !");
    ukon.prace = [&](TTransakceKnihy& t) { bl::PosliData(t.rok, zpusDopr, rozsah, cas, cu, *krok); };
    if (!ProvedUkon(ukon)) return;
    btnObnovitClick(nullptr);
    if (!ppl.upozorneni.isEmpty()) ui::ShowMessage(ppl.upozorneni);
    ui::ShowMessage(QStringLiteral("Byl proveden export dat pro %1 !").arg(zpusDopr));
}

QString TFormS41::TiskKoduPosta()
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return QStringLiteral("Není vybrán žádný balík !");
    const QString c = pFIBDataSet1->FieldValue(QStringLiteral("ZPUSDOPR")).toString().trimmed();
    const QDateTime datum = pFIBDataSet1->FieldValue(QStringLiteral("DATUM")).toDateTime();
    const QStringList kody = VCteniFirmy([&](db::Transaction& t) { return bl::KodyZapisu(t, c, datum); });
    if (kody.isEmpty()) return QStringLiteral("Nebyly nalezeny žádné balíky !");
    const QString soubor = QDir(pracovniSlozka()).filePath(QStringLiteral("KodyPosta_%1.pdf").arg(datum.toString(QStringLiteral("yyyyMMdd_hhmmss"))));
    const QString chyba = bl::TiskCarKoduPosta(kody, soubor, TH002.Nazev.str().trimmed(), datum.date());
    return chyba.isEmpty() ? QStringLiteral("Čárové kódy (%1) jsou uloženy v souboru %2 !").arg(kody.size()).arg(soubor) : chyba;
}

void TFormS41::zrusBalik()
{
    const auto pole = [this](const char* n) { return pFIBDataSet1->FieldValue(QString::fromLatin1(n)); };
    if (pole("DRUH").toString().trimmed() == QLatin1String("-")) {
        ui::ShowMessage(QStringLiteral("Balík už je zrušen !"));
        return;
    }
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
    zrusit = false;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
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
    konecTisk = true;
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
        const QString druh = pole("DRUH").toString().trimmed() == QLatin1String("D") ? QStringLiteral("D") : QStringLiteral("B");
        const bool zkraceny = ui::Question(QStringLiteral("Tisknout zkrácený seznam zásilek ?"));
        bl::TiskSeznamu(*ramec, druh, pole("ZPUSDOPR").toString().trimmed(), pole("DATTISKPS").toDateTime(),
                        TH002.Uzel > 0 ? TH002.Uzel : 1, zkraceny, zpus);
    } else if (r == QLatin1String("TSKROZ41")) {
        if (!radek) return;
        bl::TiskSouhrnuRozvozu(*ramec, pole("ZPUSDOPR").toString().trimmed(), pole("DATUM").toDateTime(), zpus);
    } else if (r == QLatin1String("TSKROZ51")) {
        if (!radek) return;
        bl::TiskListuRozvozu(*ramec, pole("CKOD").toString().trimmed().toLongLong() / 1000, zpus);
    } else {
        konecTisk = false;
    }
}
