/*
 * Mails the month's payslips one employee at a time and prints the consent forms for them. The
 * mailing run first reads its recipients, then gives EVL::RozesliListky three callbacks: one draws
 * a single employee's payslip into a PDF, one sends it, one moves the status bar. The callbacks
 * report failure as a text and success as an empty one. Messages for the user are collected during
 * the run and shown once, before the log report opens. Drawing goes through the shared PdfNahledu
 * and FormH02 settings, which are set aside for each payslip and put back afterwards.
 */
#include "payroll/evlrozeslani.h"
#include <QDir>
#include <memory>
#include "payroll/evl.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/printing/soubory.h"
#include "shared/printing/tisk.h"
#include "reports/nahledpdf.h"
#include "reports/udalostitisku.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/transfer/posta.h"

namespace {

QString Tk(const char* t) { return QString::fromUtf8(t); }

// The report runner's output of a PDF file without a preview (the file named
// by the job's subject "#" + path).
constexpr int kPdfBezNahledu = 42;

// The firm lines of the payroll reports: name, month, year, address, ID.
// The user's mail signature, or one made of the login: user, firm, phone, address.
QString podpis()
{
    QString p = FormH02 ? FormH02->VratUdajUzivatele(TH002.CU, 4) : QString();
    // The signature goes into an HTML body, so its CR LF pairs become <BR>; a signature of blanks
    // alone counts as none and the lines below are used.
    if (!p.trimmed().isEmpty()) return p.replace(QStringLiteral("\r\n"), QStringLiteral("<BR>"));
    const QString br = QStringLiteral("<BR>");
    return TH002.Uzivatel.str().trimmed() + br + TH002.Nazev.str().trimmed() + br + TH002.Telefon1.str().trimmed() + br
           + TH002.AdresaEmail.str().trimmed() + br;
}

}   // namespace

QStringList ParametryVyplatnichListku(const QString& nazev, int obdobi)
{
    // The period is year * 100 + month: 202403 gives the month "3" (no leading zero) and the year
    // "2024".
    return QStringList{nazev, TH002.Nazev.str().trimmed(), QString::number(obdobi % 100), QString::number(obdobi / 100),
                       TH002.Ulice.str().trimmed(), TH002.PSC.str().trimmed(), TH002.Misto.str().trimmed(),
                       TH002.ICO.str().trimmed()};
}

bool SpustVyplatniListky(TiskovaUloha& uloha, MemTable* polozky, int zpus)
{
    UdalostiUlohy udalosti;
    udalosti.detaily[0] = DetailUlohy{polozky, QStringLiteral("CPRACOV")};
    // Held in a named local so that the registration lasts until SpustSestavu has returned; an
    // unnamed temporary would end before the report runs.
    const RegistraceUdalosti registrace(uloha, std::move(udalosti));
    return SpustSestavu(uloha, zpus);
}

QString SlozkaVyplatnichListku()
{
    return VratPracovniSlozku() + QStringLiteral("vyplistky");
}

void RozesliVyplatniListky(int obdobi, const TiskMezd::VyberPracovniku& vyber, bool podleJmena, const QString& rname,
                           const std::function<void(const QString&)>& ukaz)
{
    // The recipients are read in a transaction that closes before the first mail. If the reading
    // fails, the user gets the reason and neither mails nor a log follow.
    std::vector<EVL::Adresat> adresati;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        adresati = EVL::Adresati(tr, obdobi, vyber, podleJmena);
    } catch (const std::exception& e) {
        ukaz(QString::fromUtf8(e.what()));
        return;
    }
    const QString nazev = rname.trimmed();
    const QString telo = EVL::TeloMailu(obdobi, podpis());
    const QString kodZeme = MailKodZeme;
    const bool polozky = TiskMezd::VyplatniListekSPolozkami(TM001.VyplList);

    EVL::Rozeslani r;
    r.obdobi = obdobi;
    r.cu = TH002.CU;
    r.slozka = SlozkaVyplatnichListku();
    // Each call builds its own tables and job for one employee, with a short read transaction that
    // ends before the drawing. The callbacks capture locals by reference, so `r` must not outlive
    // this function.
    r.vytiskni = [&](int cPracov, const QString& soubor) -> QString {
        MemTable radky(QStringLiteral("DatTisk"));
        MemTable polozkyListku(QStringLiteral("PolozkyListku"));
        TiskMezd::VyberPracovniku jeden;
        jeden.vsichni = false;
        jeden.oznaceni = {cPracov};
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            // For a payslip type without wage entries no detail table is filled; the empty one is
            // still passed to the job below.
            TiskMezd::NactiVyplatniListky(tr, obdobi, jeden, false, radky, polozky ? &polozkyListku : nullptr);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        TiskovaUloha uloha;
        uloha.nazev = nazev;
        uloha.parametry = ParametryVyplatnichListku(nazev, obdobi);
        uloha.radky = &radky;
        uloha.mailPredmet = QLatin1Char('#') + soubor;
        // this drawing is locked afterwards with the employee's own password, never with the shared one
        // and it carries nothing but the employee's own payslip (no attachments of other reports)
        const bool sifrovat = PdfNahledu.SifrovatPdf;
        const QStringList prilohy = PdfNahledu.PrilohyPdf;
        const QStringList prilohyHubu = FormH02 ? FormH02->SeznamPriloh : QStringList();
        PdfNahledu.SifrovatPdf = false;
        PdfNahledu.PrilohyPdf.clear();
        if (FormH02) FormH02->SeznamPriloh.clear();
        // Emptied first, so that the path left by the previous employee's payslip cannot pass for
        // this one's result in the check below.
        PdfNahledu.PosledniPdf.clear();
        const bool spusteno = SpustVyplatniListky(uloha, &polozkyListku, kPdfBezNahledu);
        PdfNahledu.SifrovatPdf = sifrovat;
        PdfNahledu.PrilohyPdf = prilohy;
        if (FormH02) FormH02->SeznamPriloh = prilohyHubu;
        if (!spusteno) return Tk("tiskové sestavy nejsou k dispozici");
        // A run that started is not enough: the payslip counts as made only when the last PDF
        // reported is exactly the requested path.
        return PdfNahledu.PosledniPdf == soubor ? QString() : Tk("výplatní lístek se nepodařilo vytisknout");
    };
    r.odesli = [&](const QString& adresa, const QString& predmet, const QString& priloha, bool& bezSpojeni) -> QString {
        switch (OdesliMail(adresa, QString(), QString(), predmet, QLatin1Char('"') + priloha + QLatin1Char('"'), telo,
                           TH002.CU, kodZeme)) {
        case StavMailu::Odeslano: return {};
        case StavMailu::ChybiPriloha: return Tk("chybí příloha");
        case StavMailu::Nepripojeno:
            // Set for a failed connection alone; the other failures concern one mail and leave the
            // flag as it was.
            bezSpojeni = true;
            return Tk("nepodařilo se připojit k SMTP");
        default: return Tk("server zprávu nepřijal");
        }
    };
    r.prubeh = [](int i, int n, const QString& adresa) {
        // With three employees the first call opens the bar with a total of 3 and the second and
        // third advance it one step each.
        if (i == 1) UkazProgres(true, n, 1);
        else KrokProgres();
        UkazInfoStav(adresa);
    };
    QStringList zpravy;
    std::vector<EVL::RadekMailingu> log;
    try {
        // `log` is assigned only when the run returns, so after an exception it is empty, while
        // messages already in `zpravy` stay and the exception's text joins them. The log report is
        // printed either way.
        log = EVL::RozesliListky(DataModule1->pFIBDBData, adresati, r, zpravy);
    } catch (const std::exception& e) {
        zpravy << QString::fromUtf8(e.what());
    }
    // Reached after success and failure alike, so the bar and the address are gone before the
    // messages appear.
    UkazProgres(false, 0, 0);
    UkazInfoStav(QString());
    if (!zpravy.isEmpty()) ukaz(zpravy.join(QLatin1Char('\n')));

    // the mailing log
    MemTable radky(QStringLiteral("Mailing"));
    EVL::NaplnMailing(log, radky);
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TMZVLPR1");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(),
                                  TH002.Misto.str().trimmed(), TH002.PSC.str().trimmed(), TH002.ICO.str().trimmed(),
                                  TH002.DIC.str().trimmed(), QString::number(obdobi)};
    // The job keeps only a pointer, so the table must stay alive until SpustSestavu is done.
    uloha.radky = &radky;
    uloha.mailPredmet = QStringLiteral("mailing-vyplistku_") + QString::number(obdobi);
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, TiskNahled);
}

void TiskSouhlasEVL(int cPracov, int zpus, const QStringList& oznaceni, const std::function<void(const QString&)>& ukaz)
{
    MemTable radky(QStringLiteral("DatTisk"));
    try {
        std::vector<int> pracovnici = TiskMezd::CislaPracovniku(oznaceni);
        // Marked employees take precedence; the current one is used only when none is marked and
        // his number is above zero.
        if (pracovnici.empty() && cPracov > 0) pracovnici.push_back(cPracov);
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        EVL::NactiSouhlasy(tr, pracovnici, radky);
    } catch (const std::exception& e) {
        ukaz(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TMZSEVL1");
    uloha.parametry = QStringList{uloha.nazev} + IdentitaFirmyProTisk()
                      + QStringList{TH002.ZapisOR1.str().trimmed(),
                                  TH002.Telefon1.str().trimmed(),
                                  TH002.Telefax.str().trimmed(),
                                  TH002.AdresaEmail.str().trimmed(),
                                  TU001.OznacMista.str().trimmed(),
                                  TM001.EVLpouceni.trimmed()};
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    UdalostiUlohy udalosti;
    // every employee's form starts a page of its own
    udalosti.TiskOddilu = [](OddilTisku& o) {
        // The break is asked for only when the page already holds output, so the first form does
        // not leave a blank page before it.
        if (o.sekce == 2 && o.stranaMaVystup) o.novaStrana = true;
    };
    RegistraceUdalosti registrace(uloha, udalosti);
    SpustSestavu(uloha, zpus);
}
