/*
 * Offers the month's social insurance outputs in one dialog and makes the one chosen. Spust checks
 * the choice against the month and passes control to one output routine, which reads the figures
 * in a read-only transaction, has a document, form data or report built from them and then saves,
 * opens or prints it. The firm's details come from the shared TM001 and TH002. doplnUdaj writes
 * missing ones back into TM001, so it has to run before zamestnavatel copies them. Errors thrown
 * while the data are gathered end in a message box, and the output stops there.
 */
#include "payroll/tisksocialni.h"
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include "payroll/formmd2.h"
#include "payroll/podani/jmhz.h"
#include "payroll/podani/ozuspoj.h"
#include "payroll/podani/portal.h"
#include "payroll/podani/pvpoj.h"
#include "payroll/podani/udajefirmy.h"
#include "payroll/predanipodani.h"
#include "payroll/sluzbaparametrum.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/printing/tisk.h"
#include "shared/text/systemove.h"
#include "platform/programtime.h"

namespace TiskSocialni {

namespace {

QString Tso(const char* t) { return QString::fromUtf8(t); }

// Runs again with every change of the account field in the dialog, so a failed read gives an empty
// description instead of an error box in the middle of typing.
QString popisUctu(int kod)
{
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        return pvpoj::PopisUctu(tr, kod);
    } catch (const std::exception&) {
        return {};
    }
}

// The employer as the payroll parameters and the firm describe it.
pvpoj::Zamestnavatel zamestnavatel(const QString& ucet)
{
    pvpoj::Zamestnavatel z;
    z.kodOSSZ = TM001.DEP.trimmed();
    z.nazevOSSZ = TM001.Sprava.trimmed();
    // Looked up from the code trimmed two lines above, so kodOSSZ has to be set first.
    z.okresOSSZ = parametrym::NazevOkresuOSSZ(z.kodOSSZ);
    z.vs = TM001.VS1.trimmed();
    z.ico = TH002.ICO.str().trimmed();
    z.nazev = TM001.NAM.trimmed();
    z.ulice = TM001.STR.trimmed();
    z.cisloDomu = TM001.NUM.trimmed();
    z.obec = TM001.CIT.trimmed();
    z.psc = TM001.PNU.trimmed();
    z.sazba = TM001.TYP.trimmed();
    // The unified report and the discount notice pass an empty account here; the overview passes
    // the one from UcetTisku.
    z.ucet = ucet;
    z.poverenyPracovnik = TM001.PoverPrac;
    z.telefonU = TH002.TelefonU.str();
    z.telefon1 = TH002.Telefon1.str();
    z.email = VratEmailUzivatele();
    // True just for the single letter "A" once blanks are trimmed; an empty or other value means
    // false.
    z.antivirusC = TM001.AntivirusC.trimmed() == QLatin1String("A");
    z.datum = programtime::today();
    z.produkt = QStringLiteral("Korvantis");
    z.verzeProduktu = QLatin1String(VerzeProgramu);
    return z;
}

// The month's figures and the employer as the summary names them.
struct Podklady {
    pvpoj::Soucty soucty;
    pvpoj::Odvody odvody;
    // Goes into the XML document; the PDF form's fields are built without it.
    std::vector<pvpoj::ZamestnanecSleva> slevy;
    pvpoj::Zamestnavatel zamestnavatel;
};

// Gathers everything for one month within one transaction. The contributions are computed from the
// totals, so those are read first. TM001.TYP serves both the computation and the employer's sazba,
// which keeps the stated rate equal to the one used. Exceptions pass through to the callers, which
// show them.
Podklady nactiPodklady(int obdobi, int ucetKod)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    Podklady p;
    p.soucty = pvpoj::NactiSoucty(tr, obdobi);
    p.odvody = pvpoj::SpocitejOdvody(p.soucty, obdobi, TM001.TYP);
    p.slevy = pvpoj::NactiSlevy(tr, obdobi);
    p.zamestnavatel = zamestnavatel(pvpoj::UcetTisku(tr, ucetKod));
    return p;
}

// A value of the firm the filing must state (`hodnota`, as the payroll
// parameters keep it): when missing or unfit, asked for by name and written
// into the parameters; false when the user gives none or it cannot be kept.
bool doplnUdaj(QWidget* rodic, podani::UdajFirmy u, const QString& nazevPodani, QString& hodnota)
{
    QString h = hodnota.trimmed();
    // ProcNeniUdaj answers with the reason a value is unfit, and an empty answer means it is fit.
    // A fit value leaves at once, with no question and no write.
    if (podani::ProcNeniUdaj(u, h).isEmpty()) return true;
    // Asks until the value fits or the user cancels. Each round shows the last text typed together
    // with the reason it was refused; an empty value has nothing to quote, so just its name is
    // shown.
    while (!podani::ProcNeniUdaj(u, h).isEmpty()) {
        QInputDialog d(rodic);
        d.setObjectName(u == podani::UdajFirmy::KodOSSZ ? QStringLiteral("KodOSSZ") : QStringLiteral("SymbolZamestnavatele"));
        d.setWindowTitle(nazevPodani);
        d.setLabelText(Tso("Podání uvádí %1:").arg(podani::NazevUdaje(u)) +
                       (h.isEmpty() ? QString() : QStringLiteral("\n„%1“ %2").arg(h, podani::ProcNeniUdaj(u, h))));
        d.setTextValue(h);
        if (SpustDialog(d) != QDialog::Accepted) return false;
        h = d.textValue().trimmed();
    }
    // The database is written first and `hodnota` changed after it, so a failed write leaves the
    // value in memory as it was.
    if (const TVysledekUkonu v = podani::ZapisUdaj(DataModule1->pFIBDBData, u, h); !v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return false;
    }
    // `hodnota` refers to the TM001 field itself, so the zamestnavatel call that follows already
    // picks up the new value.
    hodnota = h;
    return true;
}

// The firm's values the separate premium overview states, asked for where missing.
bool udajePrehledu(QWidget* rodic)
{
    const QString nazev = Tso("Přehled o výši pojistného");
    // Cancelling the first question skips the second. A code entered at the first stays saved even
    // when the second is cancelled.
    return doplnUdaj(rodic, podani::UdajFirmy::KodOSSZ, nazev, TM001.DEP) &&
           doplnUdaj(rodic, podani::UdajFirmy::Symbol, nazev, TM001.VS1);
}

// The summary of the month in its layout; a message and none when it cannot be made.
std::optional<podani::XmlZapisovac> dokumentMesice(int obdobi, int ucetKod)
{
    std::optional<podani::XmlZapisovac> dokument;
    // Tells two failures apart: a text from Dokument is shown as it is, while an empty one leads
    // to the message that the month's layout is not known.
    QString chyba;
    try {
        const Podklady p = nactiPodklady(obdobi, ucetKod);
        dokument = pvpoj::Dokument(obdobi, p.soucty, p.odvody, p.slevy, p.zamestnavatel, &chyba);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
    // a value the month's layout cannot take is named, and nothing is written
    if (!dokument) ui::ShowMessage(!chyba.isEmpty() ? chyba : podani::ZpravaNeznameRozvrzeni(QStringLiteral("PVPOJ"), obdobi));
    return dokument;
}

// The summary on the official PDF form: the form data written into the forms
// folder and opened in the viewer, or, when the user has placed the form
// there, the form filled in with it.
void vystupFormular(int obdobi, int ucetKod)
{
    // Checked before anything is read or written, so a month without a form leaves no file behind.
    const auto formular = pvpoj::FormularProObdobi(obdobi);
    if (!formular) {
        ui::ShowMessage(pvpoj::ZpravaFormularNeplatny());
        return;
    }
    try {
        const Podklady p = nactiPodklady(obdobi, ucetKod);
        // The same fields feed both the data file and the filled form, so the two agree.
        const auto pole = pvpoj::PoleFormulare(obdobi, p.soucty, p.odvody, p.zamestnavatel);
        const QString slozka = PredaniPodani::PripravSlozkuFormularu();
        const QString data = QDir(slozka).filePath(formular->data);
        PredaniPodani::ZapisSoubor(data, PredaniPodani::Xfdf(pole, formular->pdf, false, formular->ids));
        // The data file is what gets opened unless the form lies in the folder. Then a form named
        // abc.pdf is filled into abc_vyplneno.pdf and that file is opened, while the blank form
        // keeps its own name for the next month.
        QString otevrit = data;
        if (const QString vzor = QDir(slozka).filePath(formular->pdf); QFileInfo::exists(vzor)) {
            otevrit = QDir(slozka).filePath(QFileInfo(formular->pdf).completeBaseName() + QStringLiteral("_vyplneno.pdf"));
            PredaniPodani::VyplnFormular(vzor, pole, otevrit);
        }
        PredaniPodani::OtevriVProhlizeci(otevrit);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
}

// The summary handed to the outside filing client: written whole into its
// folder, then the client started with it.
void vystupKlientovi(QWidget* rodic, int obdobi, int ucetKod)
{
    // Without a configured client the user is told so before being asked for any of the firm's
    // values.
    const auto klient = PredaniPodani::NastavenyKlient();
    if (!klient) {
        ui::ShowMessage(PredaniPodani::ZpravaBezKlienta());
        return;
    }
    // Must come before dokumentMesice, which copies the firm's values from TM001 into the
    // document.
    if (!udajePrehledu(rodic)) return;
    const auto dokument = dokumentMesice(obdobi, ucetKod);
    if (!dokument) return;
    // The file name is a constant, so whatever the month, the output goes to the same path in the
    // client's folder.
    const QString soubor = QDir(klient->slozka).filePath(QLatin1String(pvpoj::SouborKlienta));
    QString chyba;
    // The client is started just after a successful write, so it is not handed a file that failed
    // half way.
    if (!dokument->zapis(soubor, &chyba)) {
        ui::ErrorBox(Tso("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(soubor), chyba));
        return;
    }
    // Only a notice: the file is already written and still goes to the client.
    if (!dokument->mimoKodovouStranku().isEmpty())
        ui::ShowMessage(Tso("Znaky, které kódování windows-1250 nemá, jsou zapsány jako odkazy:\r") +
                        dokument->mimoKodovouStranku().join(QLatin1Char('\r')));
    PredaniPodani::PredejKlientovi(*klient, soubor, TM001.CORG);
}

// The summary of the month for the e-portal: the file where the user saves
// it, then the portal page of its layout.
void vystupEPortal(QWidget* rodic, int obdobi, int ucetKod)
{
    if (!udajePrehledu(rodic)) return;
    const auto dokument = dokumentMesice(obdobi, ucetKod);
    if (!dokument) return;
    QFileDialog d(rodic, Tso("Výstup dat pro portál ČSSZ"));
    d.setObjectName(QStringLiteral("SaveDialog1"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // Added when the user types a name without an extension, so "prehled" is saved as
    // "prehled.XML".
    d.setDefaultSuffix(QStringLiteral("XML"));
    d.setNameFilters({Tso("Soubory XML (*.xml *.XML)")});
    const QString navrh = pvpoj::NavrhSouboru(obdobi, VratSlozkuDokumentu());
    // The proposed folder is used just when it exists; otherwise the dialog stays in its own
    // starting folder and takes the file name alone.
    if (QDir(QFileInfo(navrh).absolutePath()).exists()) d.setDirectory(QFileInfo(navrh).absolutePath());
    d.selectFile(QFileInfo(navrh).fileName());
    if (SpustDialog(d) == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
        const pvpoj::Ulozeni u = pvpoj::UlozProPortal(*dokument, QDir::toNativeSeparators(d.selectedFiles().constFirst()));
        ui::ShowMessage(u.zprava);
        // A failed save ends here, so the portal page does not open as if there were a new file to
        // upload.
        if (!u.zapsano) return;
    }
    // the portal page follows whether saved or not: the user may upload an older file
    if (const QString stranka = podani::CestaTiskopisuPvPoj(obdobi); !stranka.isEmpty())
        podani::OtevriStranku(podani::StrankaPortaluCSSZ(stranka));
}

// The municipality code of the place of work the report must state: the one
// kept in the settings, else asked for by name and kept; empty when the user
// gives none.
QString kodObce(QWidget* rodic)
{
    // Works like doplnUdaj but on a setting of the installation: the stored code is tested first,
    // and the question repeats with the reason until the code fits.
    QString kod = VratParam(VlastnikInstalace, QLatin1String(jmhz::ParametrKoduObce)).trimmed();
    while (!jmhz::ProcNeniKodObce(kod).isEmpty()) {
        QInputDialog d(rodic);
        d.setObjectName(QStringLiteral("KodObce"));
        d.setWindowTitle(Tso("Jednotné měsíční hlášení zaměstnavatele"));
        d.setLabelText(Tso("Hlášení uvádí %1 (číselník obcí RÚIAN):").arg(jmhz::NazevKoduObce()) +
                       (kod.isEmpty() ? QString() : QStringLiteral("\n„%1“ %2").arg(kod, jmhz::ProcNeniKodObce(kod))));
        d.setTextValue(kod);
        // The empty result is how vystupJednotneHlaseni learns that the user gave up; nothing is
        // stored then.
        if (SpustDialog(d) != QDialog::Accepted) return {};
        kod = d.textValue().trimmed();
    }
    ZapisParam(VlastnikInstalace, QLatin1String(jmhz::ParametrKoduObce), kod);
    return kod;
}

// The unified monthly report of a closed month, saved where the user chooses.
void vystupJednotneHlaseni(QWidget* rodic, int obdobi)
{
    std::optional<podani::XmlZapisovac> dokument;
    QString chyba;
    try {
        // The reading transaction is closed with its block before the questions below, so it is
        // not held open while the user types or while doplnUdaj writes.
        std::optional<jmhz::Mesic> m;
        {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            m = jmhz::Nacti(tr, obdobi, TM001.TYP, &chyba);
        }
        if (!m) return ui::ShowMessage(chyba);
        jmhz::Firma f;
        // Has to precede the zamestnavatel call below, which copies the symbol from TM001.
        if (!doplnUdaj(rodic, podani::UdajFirmy::Symbol, Tso("Jednotné měsíční hlášení zaměstnavatele"), TM001.VS1)) return;
        f.z = zamestnavatel(QString());
        f.kodObce = kodObce(rodic);
        if (f.kodObce.isEmpty()) return;
        f.vyplneno = programtime::now();
        dokument = jmhz::Dokument(*m, f, &chyba);
    } catch (const std::exception& e) {
        return ui::ErrorBox(QString::fromUtf8(e.what()));
    }
    if (!dokument) return ui::ShowMessage(chyba);
    QFileDialog d(rodic, Tso("Jednotné měsíční hlášení zaměstnavatele"));
    d.setObjectName(QStringLiteral("SaveDialogJmhz"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(QStringLiteral("XML"));
    d.setNameFilters({Tso("Soubory XML (*.xml *.XML)")});
    const QString navrh = jmhz::NavrhSouboru(obdobi, VratSlozkuDokumentu());
    if (QDir(QFileInfo(navrh).absolutePath()).exists()) d.setDirectory(QFileInfo(navrh).absolutePath());
    d.selectFile(QFileInfo(navrh).fileName());
    // Cancelling ends the output without a file or a message.
    if (SpustDialog(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    ui::ShowMessage(jmhz::Uloz(*dokument, QDir::toNativeSeparators(d.selectedFiles().constFirst())).zprava);
}

// The notice of the discount for the book's current employee: the file where
// the user saves it, then the portal page of the notice.
void vystupOznameniSlevy(QWidget* rodic, int cPracov)
{
    std::optional<podani::XmlZapisovac> dokument;
    try {
        std::optional<ozuspoj::Zamestnanec> z;
        {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            // No result means no employee is selected. An employee without the discount is refused
            // next, before any of the firm's values are asked for.
            z = ozuspoj::Nacti(tr, cPracov);
        }
        if (!z) return ui::ShowMessage(Tso("Není vybrán žádný pracovník !"));
        if (!z->sleva) return ui::ShowMessage(ozuspoj::ZpravaBezSlevy(*z));
        const QString nazev = Tso("Oznámení záměru uplatňovat slevu");
        if (!doplnUdaj(rodic, podani::UdajFirmy::KodOSSZ, nazev, TM001.DEP) ||
            !doplnUdaj(rodic, podani::UdajFirmy::Symbol, nazev, TM001.VS1))
            return;
        const pvpoj::Zamestnavatel p = zamestnavatel(QString());
        // Filled by position, so the order must follow the members of ozuspoj::Zamestnavatel; two
        // texts swapped here would still compile.
        ozuspoj::Zamestnavatel f{p.kodOSSZ, p.vs, p.ico, p.nazev, p.poverenyPracovnik, p.telefonU, p.telefon1, p.email, p.produkt, p.verzeProduktu};
        QString chyba;
        dokument = ozuspoj::Dokument(*z, f, &chyba);
        if (!dokument) return ui::ShowMessage(chyba);
    } catch (const std::exception& e) {
        return ui::ErrorBox(QString::fromUtf8(e.what()));
    }
    QFileDialog d(rodic, Tso("Výstup dat pro portál ČSSZ"));
    d.setObjectName(QStringLiteral("SaveDialogOzusPoj"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(QStringLiteral("XML"));
    d.setNameFilters({Tso("Soubory XML (*.xml *.XML)")});
    // The name is proposed without a month, because the notice concerns the employee and not a
    // period.
    const QString navrh = ozuspoj::NavrhSouboru(VratSlozkuDokumentu());
    if (QDir(QFileInfo(navrh).absolutePath()).exists()) d.setDirectory(QFileInfo(navrh).absolutePath());
    d.selectFile(QFileInfo(navrh).fileName());
    if (SpustDialog(d) == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
        const ozuspoj::Ulozeni u = ozuspoj::Uloz(*dokument, QDir::toNativeSeparators(d.selectedFiles().constFirst()));
        ui::ShowMessage(u.zprava);
        // A failed save stops here, but a cancelled dialog goes on to the portal page.
        if (!u.zapsano) return;
    }
    podani::OtevriStranku(podani::StrankaPortaluCSSZ(QLatin1String(ozuspoj::CestaPortalu)));
}

// The outputs the month is filed by: the separate overview before the unified
// report, the report from its first month; a choice the month has not passes
// to the one it has.
void nabidkaObdobi(TFormMD2& d)
{
    const int obdobi = d.obdobi();
    // While the user is still typing, the month may be missing or out of range, such as 202413
    // with month 13. The choices then stay as they were until the month is valid.
    if (obdobi % 100 < 1 || obdobi % 100 > 12) return;
    const bool jednotne = jmhz::PlatiProObdobi(obdobi);
    // Gives null when there is no such button, for example when nothing is chosen, so each use
    // below tests it.
    const auto volba = [&d](int v) { return d.findChild<QRadioButton*>(QStringLiteral("Volba%1").arg(v)); };
    for (int v : {int(PdfFormular), int(EPortal), int(AlisPvs)})
        if (auto* b = volba(v)) b->setEnabled(!jednotne);
    if (auto* b = volba(JednotneHlaseni)) b->setEnabled(jednotne);
    const int zvolena = d.volba();
    // Disabling a checked button does not uncheck it, so the choice is moved by hand. With the
    // e-portal chosen, a month of the unified report moves it to JednotneHlaseni; going back to an
    // earlier month moves it to EPortal, even if another overview was chosen at first. The list by
    // employees and the notice are not touched.
    if (auto* b = volba(zvolena); b && !b->isEnabled())
        if (auto* jina = volba(jednotne ? JednotneHlaseni : EPortal)) jina->setChecked(true);
}

void vystupPoPracovnicich(int obdobi, bool podleJmena, int zpus, MemTable& datTisk, const QString& tiskarna)
{
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // Fills the caller's table, and the transaction ends with the block before the report
        // starts printing from it.
        pvpoj::NactiPracovniky(tr, obdobi, podleJmena, {TM001.SazbaSocZam, TM001.SZD2, TM001.TYP}, datTisk);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    const auto [jmeno, prijmeni] = pvpoj::JmenoAPrijmeni(TM001.PoverPrac);
    TiskovaUloha uloha;
    // The premiums per employee are a report of their own; TMZSOC01 is the
    // entry of this print in the wage book's list.
    uloha.nazev = QStringLiteral("TMZSOC02");
    // The values are told apart by their order. Period 202405 is split into "5" and "2024", and
    // the surname goes before the first name, the reverse of what JmenoAPrijmeni returns.
    uloha.parametry = QStringList{uloha.nazev,
                                  TH002.Nazev.str().trimmed(),
                                  QString::number(obdobi % 100),
                                  QString::number(obdobi / 100),
                                  TH002.Ulice.str().trimmed(),
                                  TH002.PSC.str().trimmed(),
                                  TH002.Misto.str().trimmed(),
                                  TH002.Telefon1.str().trimmed(),
                                  TH002.ICO.str().trimmed(),
                                  TM001.VS1.trimmed(),
                                  prijmeni,
                                  jmeno};
    uloha.radky = &datTisk;
    uloha.tiskarna = tiskarna;
    SpustSestavu(uloha, zpus);
}

}   // namespace

void Spust(QWidget* rodic, int cPracov, int zpus, MemTable& datTisk, const QString& tiskarna)
{
    // The employee fields get zeros and are hidden right after, because the outputs cover the
    // whole month; the notice takes cPracov from the caller instead.
    TFormMD2 d(Tso("Sociální pojištění"), TM001.ObdobiMzdy, 0, 0, TM002.Trideni != 0, rodic);
    d.SkryjVyberPracovniku();
    // the account the summary names
    auto* ucet = new QWidget(&d);
    auto* ul = new QFormLayout(ucet);
    ul->setContentsMargins(0, 0, 0, 0);
    auto* dp1 = new QLineEdit(QString::number(TM001.UcetTisk), ucet);
    dp1->setObjectName(QStringLiteral("DP1"));
    // The validator keeps letters and larger numbers out but lets the field be emptied, and an
    // empty field is read as account 0.
    dp1->setValidator(new QIntValidator(0, 32767, dp1));
    auto* popis = new QLineEdit(popisUctu(TM001.UcetTisk), ucet);
    popis->setObjectName(QStringLiteral("PopisUctu"));
    popis->setReadOnly(true);
    ul->addRow(Tso("Účet pro tisk"), dp1);
    ul->addRow(QString(), popis);
    QObject::connect(dp1, &QLineEdit::textChanged, popis, [popis](const QString& t) { popis->setText(popisUctu(t.toInt())); });
    if (auto* l = qobject_cast<QVBoxLayout*>(d.layout())) l->insertWidget(1, ucet);
    // The order of the texts must match the numbers of the choice constants, since buttons are
    // looked up as "Volba" plus that number and d.volba() is compared with the same constants.
    d.NastavVolby({Tso("Přehled o výši pojistného - tisk PDF"), Tso("Přehled o výši pojistného - výstup + EPortál ČSSZ"),
                   Tso("Přehled o výši pojistného - výstup + Alis PVS"), Tso("Odvody na sociální pojištění po pracovnících"),
                   Tso("Oznámení záměru uplat. slevu - EPortál ČSSZ"), Tso("Jednotné měsíční hlášení - výstup")});
    if (auto* b = d.findChild<QRadioButton*>(QStringLiteral("Volba%1").arg(int(EPortal)))) b->setChecked(true);
    // Called once by hand after the default is checked, because the opening month may already
    // belong to the unified report and the signals below fire just on later edits.
    nabidkaObdobi(d);
    for (QLineEdit* e : {d.Mes1, d.Rok})
        if (e) QObject::connect(e, &QLineEdit::textChanged, &d, [&d] { nabidkaObdobi(d); });
    if (SpustDialog(d) != QDialog::Accepted) return;
    // the notice is of the employee, whatever the month
    if (d.volba() == OznameniSlevy) return vystupOznameniSlevy(rodic, cPracov);
    const int obdobi = d.obdobi();
    // A month outside 1 to 12 would pass the dialog, as nabidkaObdobi merely ignores it, so it is
    // refused here.
    if (obdobi % 100 < 1 || obdobi % 100 > 12) {
        ui::ShowMessage(Tso("Chybně zadaný měsíc !"));
        return;
    }
    // The rule of nabidkaObdobi is applied again to the final month: an overview is refused once
    // the unified report replaces it, and the unified report is refused before its first month.
    const bool prehled = d.volba() == PdfFormular || d.volba() == EPortal || d.volba() == AlisPvs;
    if (prehled && jmhz::PlatiProObdobi(obdobi)) return ui::ShowMessage(jmhz::ZpravaNahrazeno(obdobi));
    if (d.volba() == JednotneHlaseni && !jmhz::PlatiProObdobi(obdobi)) return ui::ShowMessage(jmhz::ZpravaPredPlatnosti(obdobi));
    switch (d.volba()) {
    case JednotneHlaseni:
        vystupJednotneHlaseni(rodic, obdobi);
        return;
    case PdfFormular:
        // The account field belongs to the dialog, which lives until Spust returns, so its text
        // can still be read after the dialog closes.
        vystupFormular(obdobi, dp1->text().trimmed().toInt());
        return;
    case AlisPvs:
        vystupKlientovi(rodic, obdobi, dp1->text().trimmed().toInt());
        return;
    case EPortal:
        vystupEPortal(rodic, obdobi, dp1->text().trimmed().toInt());
        return;
    case PoPracovnicich:
        vystupPoPracovnicich(obdobi, d.rbJmena->isChecked(), zpus, datTisk, tiskarna);
        return;
    // Reached when no listed output is chosen; nothing is made.
    default:
        return;
    }
}

}   // namespace TiskSocialni
