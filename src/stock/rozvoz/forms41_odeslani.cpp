// The book of deliveries' dispatch: the labels printed, the dispatch lists closed,
// the parcels' data sent to their carriers and the archives of what went.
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
#include <QPlainTextEdit>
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
#include "stock/rozvoz/kuryr123.h"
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

namespace bl = stock::baliky;
using rozvoz41::kKlicStitku;
using rozvoz41::pracovniSlozka;
using rozvoz41::StavSouboru;
using rozvoz41::ZpetDoOkna;

namespace {

// The values fill the struct by position: name, street, town, post code, phone. odesilatelDat
// below puts the post code before the town and adds the e-mail, so the two lists must not be
// copied into one another.
bl::Odesilatel odesilatel()
{
    return {TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(), TH002.Misto.str().trimmed(),
            TH002.PSC.str().trimmed(), TH002.Telefon1.str().trimmed()};
}

// The settings are read at the call, so a changed text shows on the next labels. Just the web
// address has a default of its own; the line and info texts come back empty when unset.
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
    // A site number of 0 or less counts as site 1. The number is the suffix of the keys read here:
    // site 2 reads WeDoUlice2, and an installation without a site number reads WeDoUlice1.
    const QString u = QString::number(TH002.Uzel > 0 ? TH002.Uzel : 1);
    auto cti = [&](const char* n) { return settings::read(kKlicStitku, QString::fromLatin1(n) + u, QString()).toString(); };
    // The customer value is cut to its first three characters; the other three go on as they are
    // stored.
    return {cti("WeDoZakaznik").left(3), cti("WeDoUlice"), cti("WeDoMisto"), cti("WeDoDovetek")};
}

// GLS's settings of the country of `zpusDopr`.
bl::NastaveniGLSDat nastaveniGLS(const QString& zpusDopr)
{
    const bool sk = zpusDopr == QLatin1String("GLS SK");
    // The flag goes along with the client value, so the steps that receive the struct can tell the
    // two countries apart without the carrier's name.
    return {sk, settings::read(kKlicStitku, sk ? QStringLiteral("GLSKlientSK") : QStringLiteral("GLSKlientCZ"), QString()).toString().trimmed()};
}

QString slozkaGLS()
{
    // Without the setting it is the subfolder GLS of the work folder. The folder may not exist
    // yet, so pripravGLS and TestGLS create it before they hand it to a step.
    return settings::read(kKlicStitku, QStringLiteral("SlozkaGLS"), QDir(pracovniSlozka()).filePath(QStringLiteral("GLS"))).toString();
}

bl::OdesilatelDat odesilatelDat()
{
    // Name, street, post code, town, phone, e-mail, matched to the struct by position.
    return {TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(),    TH002.PSC.str().trimmed(),
            TH002.Misto.str().trimmed(), TH002.Telefon1.str().trimmed(), TH002.AdresaEmail.str().trimmed()};
}

// An upload to the carrier's FTP server of settings `predpona` (host, user,
// password kept sealed, folder).
std::function<bool(const QString&)> nahravani(const QString& predpona)
{
    // The key is the prefix followed by the suffix, so "GSK" reads GSK_host, GSK_user and
    // GSK_dire.
    auto cti = [&](const char* k) { return settings::read(kKlicStitku, predpona + QString::fromLatin1(k), QString()).toString().trimmed(); };
    const QString host = cti("_host"), user = cti("_user"), dire = cti("_dire");
    // The password is passed on exactly as stored, still sealed and not trimmed; nothing here
    // opens it.
    const QString heslo = settings::read(kKlicStitku, predpona + QStringLiteral("_pasw"), QString()).toString();
    // Everything is captured by value, because the returned function is called long after these
    // locals are gone.
    return [host, user, heslo, dire](const QString& f) {
        // A missing host is reported as a failed upload and not as a fault of the settings, so it
        // shows up when the step uploads. pripravDPD checks its host beforehand instead.
        if (host.isEmpty()) return false;
        // The flag starts as true, so a transfer that ends without clearing it counts as failed.
        bool chyba = true;
        PosliNaFtp(host, user, heslo, dire, QString(), f, QString(), chyba);
        return !chyba;
    };
}


// A setting of the book of deliveries, trimmed.
QString ctiRozvoz(const char* klic, const QString& vychozi = {})
{
    // Trimming makes a value of blanks count as empty, which the isEmpty checks of the callers
    // rely on.
    return settings::read(kKlicStitku, QString::fromLatin1(klic), vychozi).toString().trimmed();
}

} // namespace

// Shared by the test order and by the sending: Test123kuryr uses the whole struct, PosliData just
// its inner account part. The inner braces are host, user and opened password, the last value is
// the customer. Unlike the FTP passwords, this one is opened here, so the result holds it in plain
// form.
bl::NastaveniObjednavek123 rozvoz41::nastaveni123()
{
    return {{ctiRozvoz("K123_host"), ctiRozvoz("K123_user"),
             OtevriHeslo(settings::read(kKlicStitku, QStringLiteral("K123_pasw"), QString()).toString(),
                         QStringLiteral("nastavení rozvozu K123_pasw"))},
            ctiRozvoz("K123_cust")};
}

namespace {

// PPL's web service: its settings, the folder of its answers; the fault of the settings, if any.
QString pripravPPL(bl::KrokPPLMyApi& ppl)
{
    // The fields are filled before the check further down, and that order matters:
    // btnPPLStavAPIClick ignores the returned fault and still uses the address set here.
    ppl.nastaveni.zakaznik = ctiRozvoz("PPL_cust");
    ppl.nastaveni.uzivatel = ctiRozvoz("PPL_user");
    ppl.nastaveni.heslo = OtevriHeslo(settings::read(kKlicStitku, QStringLiteral("PPL_pasw"), QString()).toString(),
                                      QStringLiteral("nastavení rozvozu PPL_pasw"));
    ppl.nastaveni.depo = ctiRozvoz("PPL_depo");
    ppl.nastaveni.adresa = ctiRozvoz("PPL_adresa", QStringLiteral("https://myapi.ppl.cz/MyApi.svc"));
    ppl.nastaveni.jmennyProstor = ctiRozvoz("PPL_ns", QStringLiteral("http://myapi.ppl.cz/v1"));
    // the calls' messages kept in the work folder only when asked for
    if (ctiRozvoz("PPL_log") == QLatin1String("1")) ppl.nastaveni.slozkaZprav = pracovniSlozka();
    // A fault returns before the answers' folder is set or created. An empty string means the step
    // is ready to run.
    const QString chyba = bl::ChybaNastaveniPPL(ppl.nastaveni);
    if (!chyba.isEmpty()) return chyba;
    ppl.slozka = pracovniSlozka();
    QDir().mkpath(ppl.slozka);
    return {};
}

// GLS: its XML by the carrier's setting, else its files (Slovakia's list by mail); the step in `krok`.
QString pripravGLS(const QString& zpusDopr, bl::KrokGLSXml& glsXml, bl::KrokGLSSoubory& gls, TDotazyOknem& dotazyGLS,
                   bl::KrokDopravce*& krok)
{
    const bool sk = zpusDopr == QLatin1String("GLS SK");
    const bl::Dopravce dop = VCteniFirmy([&](db::Transaction& t) { return bl::NactiDopravce(t, zpusDopr); });
    // The settings are checked before the folder is made, so a carrier that is not set up leaves
    // nothing on the disk.
    const QString chyba = bl::ChybaNastaveniGLS(nastaveniGLS(zpusDopr));
    if (!chyba.isEmpty()) return chyba;
    QDir().mkpath(slozkaGLS());
    // The carrier's own record decides the way: the value 1 takes the XML step, any other value
    // the file step. Just the chosen object gets filled.
    if (dop.mail3 == 1) {
        glsXml.nastaveni = nastaveniGLS(zpusDopr);
        glsXml.odesilatel = odesilatelDat();
        glsXml.slozka = slozkaGLS();
        glsXml.nahraj = nahravani(sk ? QStringLiteral("GSK") : QStringLiteral("GLS"));
        // krok points at an object of the caller, which must stay alive until the step has run.
        // The same holds for the question object whose address the file step gets below.
        krok = &glsXml;
    } else {
        gls.nastaveni = nastaveniGLS(zpusDopr);
        gls.slozka = slozkaGLS();
        gls.nahraj = nahravani(sk ? QStringLiteral("GSK") : QStringLiteral("GLS"));
        // The mailed list, its addressees and the question object are set for Slovakia alone; a
        // Czech sending leaves these fields at their defaults.
        if (sk) {
            gls.adresaSK = ctiRozvoz("EmailGLSSK1");
            gls.kopieSK = ctiRozvoz("EmailGLSSK2");
            gls.predmetSK = ctiRozvoz("GLSSKPredmet", TH002.Nazev.str().trimmed());
            gls.slozkaSeznamu = pracovniSlozka();
            gls.dotazy = &dotazyGLS;
            // Copied to a local so that the function below carries the value itself and does not
            // read TH002 when it is called.
            const int cu = TH002.CU;
            gls.posli = [cu](const QString& a, const QString& kopie, const QString& predmet, const QString& priloha) {
                // Only the state Odeslano counts as sent; any other outcome reaches the step as
                // false.
                return OdesliMail(a, kopie, QString(), predmet, priloha, QString(), cu, QString()) == StavMailu::Odeslano;
            };
        }
        krok = &gls;
    }
    return {};
}

// DPD's file and its FTP server.
QString pripravDPD(bl::KrokDPDSoubor& dpd)
{
    // Depot, customer and Delis values by position. They are checked at once, before a folder is
    // created or the server settings are read.
    dpd.nastaveni = {ctiRozvoz("DPDDepo"), ctiRozvoz("DPDZakaznik"), ctiRozvoz("DPDDelis")};
    const QString chyba = bl::ChybaNastaveniDPD(dpd.nastaveni);
    if (!chyba.isEmpty()) return chyba;
    dpd.odesilatel = {TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(),  TH002.PSC.str().trimmed(),
                      TH002.Misto.str().trimmed(), TH002.Telefon1.str().trimmed(), TH002.AdresaEmail.str().trimmed()};
    dpd.slozka = ctiRozvoz("SlozkaDPD", QDir(pracovniSlozka()).filePath(QStringLiteral("DPD")));
    QDir().mkpath(dpd.slozka);
    const QString host = ctiRozvoz("DPD_host"), user = ctiRozvoz("DPD_user"), dire = ctiRozvoz("DPD_dire");
    // the password is kept sealed; the transfer opens it for the connection only
    const QString heslo = settings::read(kKlicStitku, QStringLiteral("DPD_pasw"), QString()).toString();
    // Without a server the sending ends here, before PosliData starts its piece of work, so no
    // parcel is touched.
    if (host.isEmpty()) return QStringLiteral("Není nastaven FTP server DPD !");
    dpd.nahraj = [host, user, heslo, dire](const QString& f) {
        // As in nahravani, the upload is taken as failed until the transfer says otherwise.
        bool chyba = true;
        PosliNaFtp(host, user, heslo, dire, QString(), f, QString(), chyba);
        return !chyba;
    };
    return {};
}

// The post's file of consignments by mail, its barcode sheet with it where set.
QString pripravPostu(const QString& zpusDopr, int uzel, bl::KrokPostaSoubor& soubor)
{
    // POST BAL has one code for all sites. For the other post carrier site 2 has its own code and
    // the remaining sites share KodPostCZ, so the order of the two tests matters: POST BAL sent
    // from site 2 still uses KodPostBAL.
    soubor.kodZakaznika = zpusDopr == QLatin1String("POST BAL") ? ctiRozvoz("KodPostBAL")
                          : uzel == 2                          ? ctiRozvoz("KodPostCZUzel2")
                                                               : ctiRozvoz("KodPostCZ");
    // The code must be a letter and four digits. A wrong one stops the sending before any file is
    // made, and the message quotes at most 20 characters of it.
    if (!bl::PlatnyKodZakaznika(soubor.kodZakaznika))
        return QStringLiteral("Chybně nastavený kód zákazníka České pošty (%1) - písmeno a 4 číslice !")
            .arg(soubor.kodZakaznika.left(20));
    soubor.adresa = ctiRozvoz("EmailPOSTCZ");
    if (soubor.adresa.isEmpty()) return QStringLiteral("Není nastavena mailová adresa pro odeslání souboru zásilek !");
    soubor.slozka = ctiRozvoz("SlozkaPosta", QDir(pracovniSlozka()).filePath(QStringLiteral("POSTA")));
    soubor.predmet = TH002.Nazev.str().trimmed() + QStringLiteral(" - pruvodni seznam zasilek");
    soubor.telefonOdesilatele = TH002.Telefon1.str().trimmed();
    soubor.emailOdesilatele = TH002.AdresaEmail.str().trimmed();
    // Any non-empty text turns the barcode sheet on, even "0"; to turn it off the setting has to
    // be empty. The sheet's fields then stay at their defaults.
    if (!ctiRozvoz("CKpdfPOSTCZ").isEmpty()) {
        // the post's barcode sheet of the parcels goes with the data
        soubor.souborKodu = QDir(pracovniSlozka()).filePath(QStringLiteral("carkody_POSTCZ.pdf"));
        soubor.predmetKodu = TH002.Nazev.str().trimmed() + QStringLiteral(" - carove kody zasilek");
        soubor.firma = TH002.Nazev.str().trimmed();
        QDir().mkpath(pracovniSlozka());
    }
    // The number is copied for the function below, which runs later, inside the step.
    const int cu = TH002.CU;
    soubor.posli = [cu](const QString& adresa, const QString& predmet, const QString& priloha) {
        return OdesliMail(adresa, QString(), QString(), predmet, priloha, QString(), cu, QString()) == StavMailu::Odeslano;
    };
    return {};
}

} // namespace

// Runs the XML step of the real sending in test mode inside a reading transaction. No upload
// function is given to it, unlike in pripravGLS, and the parcels come from today's and not from
// the unsent ones.
void TFormS41::TestGLS(const QString& zpusDopr)
{
    const int uzel = TH002.Uzel > 0 ? TH002.Uzel : 1;
    // An unreadable range gives no value, and the test stops with a message instead of falling
    // back to some other range of parcels.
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
    // Must be set before the step runs; it is what tells this run apart from a sending, since the
    // step is the same type.
    k.test = true;
    QDir().mkpath(k.slozka);
    // The batch exists just in memory. The step receives it, and its count pocetB is what the
    // message shows afterwards.
    bl::DavkaDat d;
    d.cas = programtime::now();
    d.zpusDopr = zpusDopr;
    // a test only reads: the file is the whole of it
    const bl::KrokDopravce::Vysledek v = VCteniFirmy([&](db::Transaction& t) { return k.proved(t, bl::NactiDnesni(t, zpusDopr, *r), d); });
    // Besides the result, the step leaves its output in its own fields: the path in soubor after
    // success, the reason in chyba otherwise.
    ui::ShowMessage(v == bl::KrokDopravce::Vysledek::Hotovo
                        ? QStringLiteral("Testovací XML soubor %1 (%2) je uložen v souboru %3 !").arg(zpusDopr).arg(d.pocetB).arg(k.soubor)
                        : k.chyba);
}

void TFormS41::btnPPLStavAPIClick()
{
    bl::KrokPPLMyApi ppl;
    pripravPPL(ppl);   // the state asks for no account: only the address counts
    QString chyba;
    // The fault comes back through the second argument. It is tested before the answer is used, so
    // a failed call adds nothing to the memo.
    const QString stav = bl::StavSluzbyPPL(ppl.nastaveni, chyba);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    // Appended, so the earlier answers stay above the new one and can be compared.
    Memo1->appendPlainText(stav);
}

// Runs the test order as a piece of the book's work, so that a failure is handled by the same
// runner as the writes. The settings and the folder are read before the work starts, and the order
// numbers come out through a local that the work fills.
void TFormS41::Test123kuryr()
{
    const bl::NastaveniObjednavek123 n = rozvoz41::nastaveni123();
    const QString slozka = pracovniSlozka();
    QStringList cisla;
    TUkonKnihy u;
    // nothing is written: only a failure leaves its change-log row
    u.rutina = QStringLiteral("TFormS41.mnuF8_93Click");
    u.zprava = QStringLiteral("Požadavek \"order\" pro 123kuryr skončil s chybou");
    u.prace = [&](TTransakceKnihy&) { cisla = bl::TestObjednavek123(n, slozka); };
    // After a failure cisla tells nothing, so the method ends here. An empty list further down
    // therefore means the call succeeded and brought no number.
    if (!ProvedUkon(u)) return;
    ui::ShowMessage(cisla.isEmpty() ? QStringLiteral("123kurýr nevrátil žádné číslo objednávky.")
                                    : QStringLiteral("123kurýr vrátil čísla objednávek: %1").arg(cisla.join(QStringLiteral(", "))));
}

// Builds the text files again from the parcels stored under that send's stamp and mails them.
// Success and every fault come back as a text to show, so a caller cannot tell them apart except
// by the wording. Nothing is written to the database here.
QString TFormS41::PosliArchivPPL(const QDateTime& odeslano)
{
    const QString chyba = QStringLiteral("Při odesílání dat došlo k chybě !");
    const QString adresa = settings::read(kKlicStitku, QStringLiteral("EmailPPL"), QString()).toString().trimmed();
    if (adresa.isEmpty()) return QStringLiteral("Není nastavena email adresa PPL (Nastav email) !");
    const QList<bl::ZasilkaDat> z = VCteniFirmy([&](db::Transaction& t) { return bl::NactiOdeslanePPL(t, odeslano); });
    const QStringList texty = bl::TextySouboruPPL(z);
    // True as long as every text is empty, also when the list itself is. A stamp that matches no
    // data thus ends with the general fault message instead of a mail with four empty files.
    bool prazdne = true;
    for (const QString& t : texty) prazdne = prazdne && t.isEmpty();
    if (prazdne) return chyba;
    // the four files, the empty ones too, as PPL takes them; nothing else of the folder goes
    const QString slozka = pracovniSlozka();
    QDir().mkpath(slozka);
    QStringList prilohy;
    // The texts and the file names are paired by index, so both lists must hold at least four
    // items in the same order.
    for (int i = 0; i < 4; ++i) {
        const QString cesta = QDir(slozka).filePath(bl::SouboryPPL().at(i));
        // This local hides the general message of the same name: a failed file write returns its
        // own reason, while a failed mail returns the general text.
        QString chyba;
        if (!bl::ZapisSouborZasilek(cesta, codepage::encode(texty.at(i), "windows-1250"), chyba)) return chyba;
        prilohy << cesta;
    }
    // The four paths travel as one argument, separated by line feeds.
    if (OdesliMail(adresa, QString(), QString(), TH002.Nazev.str().trimmed() + QStringLiteral(" pruvodni seznam baliku a dobirek"),
                   prilohy.join(QLatin1Char('\n')), QString(), TH002.CU, QString())
        != StavMailu::Odeslano)
        return chyba;
    return QStringLiteral("Z archivu byly odeslány data pro PPL");
}

// Gives the text to show, or an empty string when the work failed and the user has already been
// told. TiskStitku relies on this to choose its own message.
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
    // Done after the work has succeeded, so the list shows the numbers just stored.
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
    // Cancelling leaves the stored address as it was; an empty text that is confirmed goes on and
    // is stored.
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QString a = d.textValue().trimmed();
    // one address: a name, "@" and a domain with a dot, no blanks or separators
    const int zavinac = a.indexOf(QLatin1Char('@'));
    // The second search rejects another @. The dot is searched from the @ on and must lie at least
    // two places behind it: with the @ at index 1 a dot at 2 is refused and one at 3 passes. A
    // missing dot gives -1 and fails the same test.
    const bool dobra = a.size() <= 100 && zavinac > 0 && a.indexOf(QLatin1Char('@'), zavinac + 1) < 0
                       && a.indexOf(QLatin1Char('.'), zavinac) > zavinac + 1 && !a.endsWith(QLatin1Char('.'))
                       && !a.contains(QLatin1Char(' ')) && !a.contains(QLatin1Char(',')) && !a.contains(QLatin1Char(';'));
    // An empty text is let through on purpose of clearing the setting; PosliArchivPPL then refuses
    // to send until an address is entered.
    if (!a.isEmpty() && !dobra) {
        ui::ShowMessage(QStringLiteral("Chybná email adresa (%1) !").arg(a.left(40)));
        return;
    }
    settings::write(kKlicStitku, QStringLiteral("EmailPPL"), a);
}

// Loads the parcels of one write, turns them into labels and hands these to the printer the way
// the carrier's kind of label printing asks for. A text to show comes back in every case. The
// database is just read, except that kind 4 may go on to store numbers through NactiGLSPL.
QString TFormS41::TiskStitku(const QString& zpusDopr, const bl::Zapis& z)
{
    // Pads a number with zeros to 11 digits, so 1234567 becomes 00001234567. Longer numbers are
    // not cut.
    auto kod = [](int64_t n) { return QStringLiteral("%1").arg(n, 11, 10, QLatin1Char('0')); };
    const bl::Dopravce d = VCteniFirmy([&](db::Transaction& t) { return bl::NactiDopravce(t, zpusDopr); });
    // WE|DO's codes are the carrier's own, no range of numbers: the write's parcels
    const QList<bl::BalikStitku> baliky = VCteniFirmy([&](db::Transaction& t) {
        // Kind 6 finds its parcels by the carrier and the time of the write; the other kinds use
        // the two number ranges, cb1 to cb2 and cd1 to cd2.
        return d.tiskStitku == 6 ? bl::NactiBalikyZapisu(t, zpusDopr, z.cas)
                                 : bl::NactiBalikyStitku(t, zpusDopr, kod(z.cb1), kod(z.cb2), kod(z.cd1), kod(z.cd2));
    });
    QStringList stitky;
    QString chyba;
    // The branches either leave the labels in stitky and the device's fault in chyba for the
    // common end of the method, or return a message of their own. A new kind has to follow one of
    // these two ways.
    if (d.tiskStitku == 1) {
        stitky = bl::StitkyPPLZpl(baliky, odesilatel(), textyPPL());
        QDir().mkpath(SlozkaStitku());
        // The labels are joined without a separator into one file, encoded in windows-1250.
        chyba = zarizeni::zapisDoSlozky(SlozkaStitku(), QStringLiteral("STITKY1.ZPL"),
                                        codepage::encode(stitky.join(QString()), "windows-1250"));
    } else if (d.tiskStitku == 3 || d.tiskStitku == 5) {
        // Read for both kinds but handed over for kind 5 alone; kind 3 passes a null pointer,
        // which is how the label builder tells them apart.
        const bl::NastaveniGLSSK sk{settings::read(kKlicStitku, QStringLiteral("GLSSKDovetek"), QString()).toString(),
                                    settings::read(kKlicStitku, QStringLiteral("GLSSKAdresa1"), QString()).toString(),
                                    settings::read(kKlicStitku, QStringLiteral("GLSSKAdresa2"), QString()).toString()};
        // Data the labels cannot be made of arrives as this exception. Its text is returned as the
        // message, before a folder or file is touched.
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
        // DPD1 to DPD6 are appended in order and the unset ones as empty strings, so the list has
        // six items and a line keeps its position.
        for (int i = 1; i <= 6; ++i)
            n.odesilatel << settings::read(kKlicStitku, QStringLiteral("DPD%1").arg(i), QString()).toString();
        try {
            stitky = bl::StitkyDPDZpl(baliky, odesilatel(), n, programtime::now());
        } catch (const std::invalid_argument& e) {
            return QString::fromUtf8(e.what());
        }
        // The folder is what separates the two kinds here; the label's content and the file name
        // are the same.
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
        // This kind goes straight to the port, so no folder is needed and no file is left behind.
        chyba = zarizeni::zapisNaPort(PortStitku(), codepage::encode(stitky.join(QString()), "windows-1250"));
    } else if (d.tiskStitku == 4) {
        // GLS in Poland prints with its own program: a file a consignment for it
        const QString slozka = SlozkaGLSPL();
        // The folder is checked here, because the whole result of this branch is files for another
        // program.
        if (!QDir().mkpath(slozka)) return QStringLiteral("Složku %1 nelze vytvořit !").arg(slozka);
        const QList<bl::SouborGLSPL> soubory = bl::SouboryGLSPL(baliky);
        for (const bl::SouborGLSPL& f : soubory) {
            const QString c = zarizeni::zapisDoSlozky(slozka, f.nazev, codepage::encode(f.text, "windows-1250"));
            // The first failed file ends the run with its reason; the files written before it stay
            // in the folder.
            if (!c.isEmpty()) return c;
        }
        // Prepared before the question, because it is the answer both when the user declines and
        // when the reading fails.
        const QString ulozeno = QStringLiteral("Soubory zásilek GLS PL (%1) jsou uloženy ve složce %2 !").arg(soubory.size()).arg(slozka);
        // The numbers come from the results of GLS's program, so the question also holds the
        // reading back until that program has had time to work. Declining loses nothing: the same
        // reading can be started later by the button of the list page.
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
        // A carrier whose kind has no branch above ends here with the kind's number in the
        // message.
        return QStringLiteral("Zvolený tisk štítků (%1) není podporován !").arg(d.tiskStitku);
    }
    // An empty fault means the printer's folder or port took the data. The count reported below is
    // the number of labels in stitky.
    if (!chyba.isEmpty()) return chyba;
    return QStringLiteral("Tisk štítků %1 (%2) je hotov !").arg(zpusDopr).arg(stitky.size());
}

// Closes the open parcels of a chosen carrier, then prints their list and, for kind "D", may send
// the data. The closing is a finished piece of work before the printing starts, so a failed print
// does not undo it; the list can be printed again from the archive of closings.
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
    // Filled inside the work and read after it, for the count of closed parcels in the message.
    bl::Uzaverka u;
    TUkonKnihy ukon;
    ukon.zmena = QStringLiteral("Uzávěrka průvodního seznamu");
    ukon.seznam = c + QStringLiteral(" ") + druh;
    ukon.rutina = QStringLiteral("TFormS41.UzavTiskPS");
    ukon.zprava = QStringLiteral("Průvodní seznam balíků se nepodařilo zapsat !");
    ukon.prace = [&](TTransakceKnihy& t) { u = bl::UzavriSeznam(t.rok, druh, c, uzel, cu, cas); };
    // After a failed closing no parcel carries the stamp, so there is no list to print and nothing
    // to send.
    if (!ProvedUkon(ukon)) return;
    btnObnovitClick(nullptr);
    // The list of exactly the parcels closed; with the carrier's folder it is
    // stored there as a PDF, otherwise shown.
    const bl::Dopravce dop = VCteniFirmy([&](db::Transaction& t) { return bl::NactiDopravce(t, c); });
    // An empty path is the sign for showing the list instead of storing it; the tests of soubor
    // below depend on it.
    const QString soubor = dop.tiskUzavPS.isEmpty() ? QString() : QDir(dop.tiskUzavPS).filePath(bl::NazevPdfSeznamu(c, druh, cas));
    stock::RamecTisku* ramec = FormS01 ? &FormS01->Ramec() : nullptr;
    if (!ramec) return;
    const bool zkraceny = ui::Question(QStringLiteral("Tisknout zkrácený seznam zásilek ?"));
    if (!soubor.isEmpty()) QDir().mkpath(dop.tiskUzavPS);
    // The state of the file before the print. Comparing it afterwards shows whether this print
    // really wrote the file, which mere existence would not prove.
    const StavSouboru pred(soubor);
    {
        // The guard lives to the end of this block, so its destructor has run before the message
        // below is shown.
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

// One rule for the menu, for the sending after a closing and for PosliData itself. Names are
// compared whole, except PPL, where any name with that beginning counts. A carrier added here
// needs its own branch in PosliData too, otherwise it falls into the one for the post.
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
    // With no offered carrier that takes data, the command ends without a dialog.
    if (s.isEmpty()) return;
    TFormSE4 d(this);
    d.NastavListBox1(s);
    d.btnPoslat->setText(QStringLiteral("Poslat data"));
    d.btnKonec->setText(QStringLiteral("Konec (Esc)"));
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QString c = d.vybrano();
    // The dialog can be confirmed with no carrier chosen; then nothing is sent.
    if (!c.isEmpty()) PosliData(c);
}

// Chooses and prepares the step for the carrier, then runs it in one piece of work with the
// service's PosliData. Faults of the settings end the method before that work begins, so they
// leave the parcels unsent and unstamped.
void TFormS41::PosliData(const QString& zpusDopr)
{
    // The method is public and is also reached from the closing, so it checks the carrier itself
    // and leaves quietly for one that takes no data.
    if (!DopravceSDaty(zpusDopr)) return;
    const int uzel = TH002.Uzel > 0 ? TH002.Uzel : 1;
    // which parcels are this site's: its own range where the firm's network sets one
    const QString nastaveny = ctiRozvoz(QStringLiteral("RozsahUzlu%1").arg(uzel).toLatin1().constData());
    const std::optional<bl::RozsahUzlu> r = bl::RozsahUzluZNastaveni(nastaveny, uzel);
    // A wrong range stops the sending, since without it the parcels of another site could not be
    // told from this one's. At most 40 characters of the setting are quoted.
    if (!r) {
        ui::ShowMessage(QStringLiteral("Chybně nastavený rozsah balíků uzlu %1 (%2) - od-do v celých číslech !")
                            .arg(uzel)
                            .arg(nastaveny.left(40)));
        return;
    }
    const bl::RozsahUzlu rozsah = *r;
    // All the steps are locals of this method and krok merely points at one of them, so they live
    // until the work below has ended. The unused ones stay unprepared.
    bl::KrokPostaFronta fronta;
    bl::KrokPostaSoubor soubor;
    bl::KrokDPDSoubor dpd;
    // The queue is the default and stays in force when no branch below picks another step, which
    // happens for the post with API_POSTCZ set to 1.
    bl::KrokDopravce* krok = &fronta;
    bl::KrokPPLMyApi ppl;
    bl::KrokGLSSoubory gls;
    bl::KrokGLSXml glsXml;
    bl::Krok123Svoz kuryr;
    TDotazyOknem dotazyGLS;
    if (zpusDopr.startsWith(QLatin1String("PPL"))) {
        const QString chyba = pripravPPL(ppl);
        if (!chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            return;
        }
        krok = &ppl;
    } else if (zpusDopr == QLatin1String("GLS CZ") || zpusDopr == QLatin1String("GLS SK")) {
        // The step is chosen inside, by the carrier's record; krok is passed by reference and
        // comes back pointing at one of the two GLS objects.
        const QString chyba = pripravGLS(zpusDopr, glsXml, gls, dotazyGLS, krok);
        if (!chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            return;
        }
    } else if (zpusDopr == QLatin1String("123 KURYR")) {
        // The sending takes just the account part; the customer value is not checked or used here.
        kuryr.nastaveni = rozvoz41::nastaveni123().sluzba;
        const QString chyba = bl::ChybaNastaveni123(kuryr.nastaveni);
        if (!chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            return;
        }
        krok = &kuryr;
    } else if (zpusDopr == QLatin1String("DPD CZ")) {
        const QString chyba = pripravDPD(dpd);
        if (!chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            return;
        }
        krok = &dpd;
    } else if (ctiRozvoz("API_POSTCZ") != QLatin1String("1")) {
        const QString chyba = pripravPostu(zpusDopr, uzel, soubor);
        if (!chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            return;
        }
        krok = &soubor;
    }
    // Read once before the work, so the whole sending goes under a single time.
    const QDateTime cas = programtime::now();
    const int cu = TH002.CU;
    TUkonKnihy ukon;
    ukon.zmena = QStringLiteral("TFormS41.PosliData");
    ukon.zprava = QStringLiteral("Nepodařilo se odeslat data balíků !");
    // The step is carried out inside the work, with its transaction, and not after it. A step
    // therefore must not rely on the change being already committed.
    ukon.prace = [&](TTransakceKnihy& t) { bl::PosliData(t.rok, zpusDopr, rozsah, cas, cu, *krok); };
    if (!ProvedUkon(ukon)) return;
    btnObnovitClick(nullptr);
    // The warning comes from the PPL step; for the other carriers that object was not touched and
    // the text is empty. It is shown after a successful run, ahead of the closing message.
    if (!ppl.upozorneni.isEmpty()) ui::ShowMessage(ppl.upozorneni);
    ui::ShowMessage(QStringLiteral("Byl proveden export dat pro %1 !").arg(zpusDopr));
}

QString TFormS41::TiskKoduPosta()
{
    // The current row names the write, so there must be an open list with a row selected.
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return QStringLiteral("Není vybrán žádný balík !");
    const QString c = pFIBDataSet1->FieldValue(QStringLiteral("ZPUSDOPR")).toString().trimmed();
    // Carrier and time together identify the write. The sheet therefore covers all of its parcels,
    // not just the selected one.
    const QDateTime datum = pFIBDataSet1->FieldValue(QStringLiteral("DATUM")).toDateTime();
    const QStringList kody = VCteniFirmy([&](db::Transaction& t) { return bl::KodyZapisu(t, c, datum); });
    if (kody.isEmpty()) return QStringLiteral("Nebyly nalezeny žádné balíky !");
    // The time of the write is part of the name: one made at 14:07:09 ends in _140709.pdf. The
    // same write printed again gets the same name, while writes at other seconds get files of
    // their own.
    const QString soubor = QDir(pracovniSlozka()).filePath(QStringLiteral("KodyPosta_%1.pdf").arg(datum.toString(QStringLiteral("yyyyMMdd_hhmmss"))));
    const QString chyba = bl::TiskCarKoduPosta(kody, soubor, TH002.Nazev.str().trimmed(), datum.date());
    // An empty fault means the sheet was made; otherwise the fault itself is the message.
    return chyba.isEmpty() ? QStringLiteral("Čárové kódy (%1) jsou uloženy v souboru %2 !").arg(kody.size()).arg(soubor) : chyba;
}
