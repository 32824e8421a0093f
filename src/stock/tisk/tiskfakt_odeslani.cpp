// What the tax document print adds around the output: the receipt's EET
// block, the mail address of a note, and after a PDF the mail with the body
// template and the ISDOC file, or the zipped upload to the FTP servers.
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include "books/dotazyoknem.h"
#include "shared/printing/tisk.h"
#include "platform/secrets.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "shared/transfer/ftpprenos.h"
#include "shared/transfer/posta.h"
#include "stock/tisk/tiskfakt.h"
#include "stock/tisk/tiskfakt_p.h"
#include "stock/tisk/zprava.h"

namespace stock {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

ZapisIsdocFaktury& zapisIsdoc()
{
    static ZapisIsdocFaktury z;
    return z;
}

// `text` in pieces of `delka` characters, each followed by a line break.
QString tfRozdel(const QString& text, int delka)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); i += delka) out += text.mid(i, delka) + kCRLF;
    return out;
}

QString tfProgramDir() { return FormH02 ? FormH02->programDir : QString(); }

} // namespace

QString BlokEET(const KodyEET& kody, bool uzky, int rezim, const QString& idProv, const QString& idPokl)
{
    if (kody.bkp.trimmed().isEmpty()) return {};
    QString t = rezim == 1 ? QStringLiteral("Zjednodušený režim") : QStringLiteral("Běžný režim");
    t += kCRLF + (uzky ? QString() : QStringLiteral("EET ")) + QStringLiteral("č.prov: ") + idProv + QStringLiteral("  č.pokl: ") +
         idPokl + kCRLF;
    const QString fik = kody.fik.trimmed(), bkp = kody.bkp.trimmed(), pkp = kody.pkp.trimmed();
    if (uzky) {
        // 32 characters a line: the codes go on in a second line after character 27
        if (!fik.isEmpty()) t += QStringLiteral("FIK: ") + fik.left(27) + kCRLF + fik.mid(27, 32) + kCRLF;
        t += QStringLiteral("BKP: ") + bkp.left(27) + kCRLF + bkp.mid(27, 32) + kCRLF;
    } else {
        if (!fik.isEmpty()) t += QStringLiteral("FIK: ") + fik + kCRLF;
        t += QStringLiteral("BKP:_") + bkp + kCRLF;
    }
    if (fik.isEmpty()) t += tfRozdel(QStringLiteral("PKP: ") + pkp, uzky ? 32 : 40);
    return t;
}

QString AdresaZPoznamky(const QString& poznamka)
{
    static const QRegularExpression platna(
        QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,}$"));
    static const QRegularExpression oddelovace(QStringLiteral("[\\s,;<>()\\[\\]\"']+"));
    QString nalezena;
    for (QString kus : poznamka.split(oddelovace, Qt::SkipEmptyParts)) {
        if (!kus.contains(QLatin1Char('@'))) continue;
        if (kus.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) kus = kus.mid(7);
        while (!kus.isEmpty() && (kus.endsWith(QLatin1Char('.')) || kus.endsWith(QLatin1Char(':')))) kus.chop(1);
        // a note that names two addresses, or a damaged one, names none the mail can go to
        if (!platna.match(kus).hasMatch() || !nalezena.isEmpty()) return {};
        nalezena = kus;
    }
    return nalezena;
}

void NastavZapisIsdoc(ZapisIsdocFaktury zapis) { zapisIsdoc() = std::move(zapis); }

const ZapisIsdocFaktury& AktualniZapisIsdoc() { return zapisIsdoc(); }

QString HesloFtpFaktur(int server)
{
    const QString nazev = QStringLiteral("FTP%1_pasw").arg(server);
    QString heslo = secrets::value(nazev);
    if (!heslo.isEmpty()) return heslo;
    // A password the INI still holds moves into the store, where it is kept sealed.
    heslo = server == 1 ? TH002.FTP1_pasw.str() : TH002.FTP2_pasw.str();
    if (!heslo.isEmpty()) secrets::setValue(nazev, heslo);
    return heslo;
}

namespace tiskfakt {

namespace {

QString tfPodpis(const StavTisku& s)
{
    QString podpis;
    if (!s.jazyk.isEmpty() && s.jazyk != QLatin1String("CZ") && s.jazyk != QLatin1String("?") && FormH02)
        podpis = FormH02->NactiEmailPodpis(s.jazyk);
    if (podpis.trimmed().isEmpty() && FormH02) podpis = FormH02->VratUdajUzivatele(s.cuDokladu, 4);
    if (!podpis.trimmed().isEmpty()) return podpis.replace(kCRLF, QStringLiteral("<BR>"));
    const QString br = QStringLiteral("<BR>");
    return TH002.Uzivatel.str() + br + TH002.Nazev.str() + br + TH002.Telefon1.str() + br + TH002.AdresaEmail.str() + br;
}

QString tfTelo(const StavTisku& s)
{
    QString zprava;
    NaplnZpravu(zprava, tfProgramDir() + QStringLiteral("texty/textemail2.htm"));
    if (!zprava.isEmpty()) {
        zprava.replace(QStringLiteral("##ODBERATEL##"), s.odberatel);
        zprava.replace(QStringLiteral("##FAKTURA##"), s.faktura);
        zprava.replace(QStringLiteral("##OBJEDNAVKA##"), s.objednavka);
        zprava.replace(QStringLiteral("##DOBIRKA##"), s.formaUhr == QLatin1String("D")
                                                          ? QStringLiteral("Přepravce od Vás převezme hotovost při předání zásilky.")
                                                          : QString());
        zprava.replace(QStringLiteral("##ZPUSDOPR##"), s.zpusDopr);
        zprava.replace(QStringLiteral("##ZBOZI##"), s.seznamZbozi);
        return zprava;
    }
    const QString cr = QStringLiteral("\r");
    return QStringLiteral("<HTML>") + cr + QStringLiteral("<HEAD>") + cr + QStringLiteral("</HEAD>") + cr + QStringLiteral("<BODY>") + cr +
           (s.jazyk == QLatin1String("PL") ? QStringLiteral("Została Wam wystawiona faktura za Wasze zamówione towary.")
                                           : QStringLiteral("Byla vám vystavena faktura za vámi objednané zboží.")) +
           QStringLiteral("<BR><BR>") + cr + cr + tfPodpis(s) + QStringLiteral("</BODY>") + QStringLiteral("</HTML>");
}

QString tfPrilohy(const StavTisku& s, const QString& pdf)
{
    if (s.formatFakt.isEmpty()) return pdf;
    QString prilohy;
    if (s.formatFakt.contains(QLatin1String("PDF"))) prilohy = QLatin1Char('"') + pdf + QLatin1Char('"');
    if (s.formatFakt.contains(QLatin1String("ISDOC"))) {
        const int64_t faktura = s.faktura.toLongLong();
        if (!zapisIsdoc()) {
            ZapisLog(QStringLiteral("TFormS01.TiskFakt: soubor ISDOC faktury ") + s.faktura +
                     QStringLiteral(" nelze vytvořit, zápis ISDOC není k dispozici"));
        } else if (faktura > 0) {
            const QString soubor = zapisIsdoc()(faktura, tfProgramDir() + QStringLiteral("isdoc"));
            if (!soubor.isEmpty()) {
                if (!prilohy.isEmpty()) prilohy += QLatin1Char(',');
                prilohy += QLatin1Char('"') + soubor + QLatin1Char('"');
            }
        }
    }
    return prilohy;
}

// A message of the mail or the upload to whoever the print's messages go to.
void tfOznam(const StavTisku& s, const QString& text)
{
    if (s.dotazy) s.dotazy->Oznameni(text);
    else TDotazyOknem().Oznameni(text);
}

} // namespace

void PosliMailem(const StavTisku& s, const QString& pdf)
{
    if (s.mailAdr.isEmpty()) {
        if (s.zpravy) tfOznam(s, QStringLiteral("Fakturu nelze odeslat mailem - není zadán email !"));
        return;
    }
    const QString telo = tfTelo(s);
    const QString prilohy = tfPrilohy(s, pdf);
    const int kodObr = Volby.MailObrazekDleOZ ? s.kodOZ : TH002.CU;
    // the sent mail is noted in the document's history
    MailHistTabulka = s.historie;
    MailHistDoklad = s.dokladHistorie;
    const StavMailu stav = OdesliMail(s.mailAdr, QString(), QString(), s.predmet, prilohy, telo, kodObr, s.kodZeme);
    MailHistTabulka.clear();
    if (stav == StavMailu::Odeslano && s.zpravy)
        tfOznam(s, QStringLiteral("Faktura byla odeslána mailem") + QLatin1Char('\r') + QStringLiteral("na adresu: ") + s.mailAdr);
}

namespace {

// One server's upload: invoices go only over TLS, which the transfer uses
// with a password; a server without one is not used.
bool tfNaServer(const StavTisku& s, int server, const QString& host, const QString& user, const QString& dire,
                const QString& slozka, const QString& pdf, const QString& zip)
{
    const QString heslo = HesloFtpFaktur(server);
    if (heslo.isEmpty()) {
        const QString zprava = QStringLiteral("FTP server ") + host + QStringLiteral(" nemá uložené heslo, faktura ") +
                               s.faktura + QStringLiteral(" nebyla odeslána (přenos jen přes FTPS).");
        ZapisLog(QStringLiteral("TFormS01.TiskFakt: ") + zprava);
        if (s.zpravy) tfOznam(s, zprava);
        return false;
    }
    bool chyba = false;
    PosliNaFtp(host, user, heslo, dire, slozka, pdf, zip, chyba);
    // the transfer wrote its change-log row; the user hears of it here
    if (chyba && s.zpravy)
        tfOznam(s, QStringLiteral("Fakturu ") + s.faktura + QStringLiteral(" se nepodařilo odeslat na FTP server ") + host +
                       QStringLiteral("."));
    return !chyba;
}

} // namespace

bool PosliNaFtpFaktury(const StavTisku& s, const QString& pdf)
{
    if (TH002.FTP1_host.str().trimmed().isEmpty()) return false;
    const QString slozka = s.datum.toString(QStringLiteral("yyyy-MM-dd"));
    QString zip = pdf;
    const qsizetype i = zip.indexOf(QLatin1String(".pdf"), 0, Qt::CaseInsensitive);
    if (i >= 0) zip.replace(i, 4, QStringLiteral(".zip"));
    else zip += QStringLiteral(".zip");
    bool nahrano = tfNaServer(s, 1, TH002.FTP1_host.str(), TH002.FTP1_user.str(), TH002.FTP1_dire.str(), slozka, pdf, zip);
    if (!TH002.FTP2_host.str().trimmed().isEmpty())
        nahrano = tfNaServer(s, 2, TH002.FTP2_host.str(), TH002.FTP2_user.str(), TH002.FTP2_dire.str(), slozka, pdf, zip) && nahrano;
    // the zip was only the upload's packing: no stale one is ever sent again
    QFile::remove(zip);
    return nahrano;
}

} // namespace tiskfakt

} // namespace stock
