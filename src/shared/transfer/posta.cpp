#include "shared/transfer/posta.h"

#include <QDesktopServices>
#include <QDir>
#include <QRegularExpression>
#include <QFileInfo>
#include <QUrl>
#include <map>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/net.h"
#include "platform/secrets.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/dialogs/formhd5.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/th002.h"

QString MailFirma;
QString MailKodZeme;
QString MailHistTabulka;
int64_t MailHistDoklad = 0;

namespace posta {

// Splits a comma list as the mail routines read it: commas and white space
// separate, double quotes group (a name with spaces).
QStringList commaList(const QString& s)
{
    QStringList r;
    QString cur;
    bool quoted = false, any = false;
    for (QChar c : s) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == QLatin1Char(',') || c.isSpace())) {
            if (any || !cur.isEmpty()) r << cur;
            cur.clear();
            any = false;
        } else {
            cur += c;
        }
    }
    if (any || !cur.isEmpty()) r << cur;
    return r;
}

void nastavChybu(const QString& msg, const QString& err)
{
    if (FormH02) {
        FormH02->msgText = msg;
        FormH02->errText = err;
    }
}

// The picture of a "cid:" identifier: the user's own before the shared one,
// only from the pictures folder.
QString obrazek(db::Database& d, const QString& guid, int kodObr)
{
    db::Transaction tr(d);
    db::TransactionGuard g(tr);
    db::Query q(tr);
    q.setSql(QStringLiteral("select Popis,Soubor,CU"
                            "  from H018"
                            " where GUID = :GUID"
                            "   and ((CU = 0) or (CU = :CU))"
                            " order by CU desc"));
    q.ParamByName(QStringLiteral("GUID")).setString(guid.trimmed());
    q.ParamByName(QStringLiteral("CU")).setInteger(kodObr);
    q.ExecQuery();
    if (q.Eof()) return {};
    const QString soubor = q.FieldByName(QStringLiteral("SOUBOR")).AsString().trimmed();
    q.Close();
    g.commit();
    if (soubor.isEmpty()) return {};
    const QDir slozka(SlozkaObrazkuMailu());
    const QString cesta = QFileInfo(slozka.filePath(soubor)).canonicalFilePath();
    const QString koren = QFileInfo(slozka.absolutePath()).canonicalFilePath();
    if (cesta.isEmpty() || koren.isEmpty() || !cesta.startsWith(koren + QLatin1Char('/'))) {
        if (!cesta.isEmpty()) ZapisLog(QStringLiteral("Obrázek mimo složku obrázků se nepřipojí: ") + soubor);
        return {};
    }
    return QFileInfo(cesta).isFile() ? cesta : QString();
}

db::Database* databazeObrazku()
{
    if (!DataModule1) return nullptr;
    if (DataModule1->pFIBDBSys.connected()) return &DataModule1->pFIBDBSys;
    if (DataModule1->pFIBDBData.connected()) return &DataModule1->pFIBDBData;
    return nullptr;
}

} // namespace posta

using namespace posta;

QString SlozkaObrazkuMailu()
{
    const QString def = FormH02 ? FormH02->programDir + QStringLiteral("obrazky") : QStringLiteral("obrazky");
    return settings::read(QStringLiteral("\\Software\\Korvantis\\Mail"), QStringLiteral("PictureFolder"), def).toString();
}

void NajdiSoubory(const QString& seznam, QStringList& FileList, QStringList* chybi)
{
    FileList.clear();
    if (!seznam.startsWith(QLatin1Char('*'))) {
        for (const QString& f : commaList(seznam)) {
            if (f.isEmpty()) continue;
            if (QFileInfo(f).isFile()) FileList << f;
            else if (chybi) *chybi << f;
        }
        return;
    }
    const QStringList casti = commaList(seznam.mid(1));
    const QString slozka = casti.value(0).left(255);
    const QString maska = casti.value(1).left(255);
    const QDir dir(slozka);
    for (const QString& n : dir.entryList(QStringList{maska}, QDir::Files, QDir::Name)) FileList << dir.filePath(n);
    if (FileList.isEmpty() && chybi) *chybi << slozka + maska;
}

void NastavAdresuMailu(const QString& kodZeme, QString& fromMail, QString& fromName)
{
    fromMail = TH002.EmailU.str().isEmpty() ? TH002.SMTP_mail.str() : TH002.EmailU.str();
    fromName = TH002.SMTP_name.str();
    if (kodZeme.isEmpty() || !DataModule1 || !DataModule1->pFIBDBData.connected()) return;
    db::Transaction tr(DataModule1->pFIBDBData);
    db::TransactionGuard g(tr);
    db::Query q(tr);
    q.setSql(QStringLiteral("select *"
                            "  from HC13"
                            " where KodZeme = :KodZeme"));
    q.ParamByName(QStringLiteral("KodZeme")).setString(kodZeme);
    q.ExecQuery();
    if (!q.Eof()) {
        const QString mail = q.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
        const QString name = q.FieldByName(QStringLiteral("NAZEVEMAIL")).AsString().trimmed();
        if (!mail.isEmpty()) fromMail = mail;
        if (!name.isEmpty()) fromName = name;
    }
    q.Close();
    g.commit();
}

ZabezpeceniSmtp ZabezpeceniPortu(const QString& port, int& cislo)
{
    bool ok = false;
    cislo = port.trimmed().toInt(&ok);
    if (!ok || cislo <= 0 || cislo > 65535) cislo = 25;
    return cislo == 25 ? ZabezpeceniSmtp::Zadne : cislo == 465 ? ZabezpeceniSmtp::Tls : ZabezpeceniSmtp::StartTls;
}

StavMailu OdesliMail(const QString& adresa, const QString& kopie, const QString& skryta, const QString& predmet,
                     const QString& prilohy, const QString& zprava, int kodObr, const QString& kodZeme)
{
    struct Vycisti {
        ~Vycisti() { MailHistTabulka.clear(); }
    } vycisti;
    net::MailMessage m;
    m.to = net::splitAddresses(adresa);
    m.cc = net::splitAddresses(kopie);
    m.bcc = net::splitAddresses(skryta);
    if (m.to.isEmpty() && m.bcc.isEmpty()) return StavMailu::NicKOdeslani;

    // no message goes without an attachment it names
    QStringList soubory, chybi;
    NajdiSoubory(prilohy, soubory, &chybi);
    if (!chybi.isEmpty()) {
        const QString msg = QStringLiteral("Zpráva nebyla odeslána, chybí příloha:\r") + chybi.join(QLatin1Char('\r'));
        nastavChybu(msg, chybi.join(QStringLiteral(", ")));
        ZapisLog(msg);
        ui::ShowMessage(msg);
        return StavMailu::ChybiPriloha;
    }

    NastavAdresuMailu(kodZeme, m.fromAddress, m.fromName);
    m.subject = predmet;
    m.body = zprava;
    m.html = zprava.contains(QLatin1String("<HTML>"));
    m.charset = TH002.SMTP_charset.str().isEmpty() ? QStringLiteral("windows-1250") : TH002.SMTP_charset.str();
    for (const QString& f : soubory) {
        net::MailPart p;
        p.path = f;
        if (f.toUpper().contains(QLatin1String(".PDF"))) p.contentType = QStringLiteral("application/pdf");
        m.parts.push_back(p);
    }
    // inline pictures: the first "cid:" reference of each line
    if (db::Database* d = databazeObrazku()) {
        const QString znacka = QStringLiteral("<img src=\"cid:");
        for (const QString& radek : zprava.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
            const qsizetype i = radek.indexOf(znacka);
            if (i < 0) continue;
            const qsizetype zac = i + znacka.size();
            const qsizetype kon = radek.indexOf(QLatin1Char('"'), zac);
            const QString id = radek.mid(zac, kon < 0 ? -1 : kon - zac);
            QString soubor;
            try {
                soubor = obrazek(*d, id, kodObr);
            } catch (const std::exception& e) {
                ZapisLog(QString::fromUtf8(e.what()));
            }
            if (soubor.isEmpty()) continue;
            net::MailPart p;
            p.path = soubor;
            p.contentType = QStringLiteral("image/jpeg; name=\"") + QFileInfo(soubor).fileName() + QLatin1Char('"');
            p.inlinePart = true;
            p.contentId = id;
            m.parts.push_back(p);
        }
    }

    net::SmtpServer server;
    server.host = TH002.SMTP_host.str().trimmed();
    const ZabezpeceniSmtp z = ZabezpeceniPortu(TH002.SMTP_port.str(), server.port);
    server.user = TH002.SMTP_user.str();
    server.password = secrets::open(TH002.SMTP_pasw.str());
    server.security = z == ZabezpeceniSmtp::Tls        ? net::SmtpSecurity::Implicit
                    : z == ZabezpeceniSmtp::StartTls ? net::SmtpSecurity::StartTls
                                                     : net::SmtpSecurity::Plain;
    net::StatusScope stav(UkazPrubeh);
    UkazPrubeh(QStringLiteral("Odesílání pošty…"));
    const net::Result r = net::sendMail(server, m);
    UkazPrubeh(QString());
    if (!r.ok) {
        const QString msg = r.connected ? QStringLiteral("Nelze provést odeslání zprávy")
                                        : QStringLiteral("Nepodařilo se připojit k SMTP");
        nastavChybu(msg, r.error);
        if (DataModule1) DataModule1->ZapisDenik1(QString(), QString(), QStringLiteral("TFormH02.OdesliMail"), msg, r.error);
        ZapisLog(r.error);
        ui::ShowMessage(msg + QLatin1Char('\r') + r.error);
        return r.connected ? StavMailu::Neodeslano : StavMailu::Nepripojeno;
    }
    ZapisSendMail(adresa, predmet, zprava, soubory);
    return StavMailu::Odeslano;
}

namespace {

struct HistorieMailu {
    QString sloupec;
    std::function<void(db::Query&, int64_t)> navic;
};

TKnihaPosty& knihaPosty()
{
    static TKnihaPosty k;
    return k;
}

std::map<QString, HistorieMailu>& historieMailu()
{
    static std::map<QString, HistorieMailu> r;
    return r;
}

}   // namespace

void RegistrujKnihuPosty(TKnihaPosty kniha)
{
    knihaPosty() = std::move(kniha);
}

void RegistrujHistoriiMailu(const QString& tabulka, const QString& sloupec, std::function<void(db::Query&, int64_t)> navic)
{
    historieMailu()[tabulka.toUpper()] = {sloupec, std::move(navic)};
}

bool ZapisSendMail(const QString& adresa, const QString& predmet, const QString& zprava, const QStringList& FileList)
{
    const QString tabulka = MailHistTabulka.trimmed().toUpper();
    MailHistTabulka.clear();
    if (!DataModule1 || !DataModule1->pFIBDBData.connected()) return false;
    try {
        db::Transaction tr(DataModule1->pFIBDBData);
        db::TransactionGuard g(tr);
        db::Query q(tr);
        if (knihaPosty().zapis) knihaPosty().zapis(q, adresa, predmet, zprava, FileList);
        if (!tabulka.isEmpty() && MailHistDoklad > 0) {
            // the key column by table; the table name comes only from the registered ones
            const auto historie = historieMailu().find(tabulka);
            const QString sloupec = historie == historieMailu().end() ? QString() : historie->second.sloupec;
            if (!sloupec.isEmpty()) {
                const qsizetype dvojtecka = predmet.indexOf(QLatin1Char(':'));
                const QString text = ((dvojtecka < 0 ? predmet : predmet.left(dvojtecka))
                                      + QStringLiteral(" - odesláno mailem na adresu: ") + adresa)
                                         .left(100);
                q.setSql(QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + sloupec
                         + QStringLiteral(",Text,CU)") + QStringLiteral("  values (:CisDok,:Text,:CU)"));
                q.ParamByName(QStringLiteral("CisDok")).setInteger(MailHistDoklad);
                q.ParamByName(QStringLiteral("Text")).setString(text);
                q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
                q.ExecQuery();
                if (historie->second.navic) historie->second.navic(q, MailHistDoklad);
            }
        }
        g.commit();
        return true;
    } catch (const std::exception& e) {
        const QString msg = QStringLiteral("Během zápisu do knihy odeslané pošty došlo k chybě !");
        const QString err = QString::fromUtf8(e.what());
        nastavChybu(msg, err);
        HlasChybu(knihaPosty().tabulka, adresa, QStringLiteral("TFormH02.ZapisSendMail"), msg, err);
        return false;
    }
}

bool OdesliMail1(const QString& adresa, const QString& predmet, const QString& prilohy, const QString& zprava)
{
    (void)prilohy;   // a mailto link carries no attachments
    auto enc = [](const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); };
    const QString link = QStringLiteral("mailto:") + enc(adresa) + QStringLiteral("?subject=") + enc(predmet)
                         + QStringLiteral("&cc=") + enc(TH002.SMTP_mail.str()) + QStringLiteral("&body=") + enc(zprava);
    return QDesktopServices::openUrl(QUrl(link, QUrl::StrictMode));
}

void NovyMail(const QString& adresa, const QString& predmet, const QString& priloha, const QString& zprava)
{
    if (TH002.SMTP_host.str().trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Pošta se odesílá přes poštovní server (SMTP), který není nastaven.\r"
                                       "Zadejte jej v nastavení pošty."));
        return;
    }
    TFormHD5 okno;
    okno.Napln(adresa, predmet, priloha, zprava);
    SpustDialog(okno);
}

void PoslatPripominkuMailem()
{
    const QString adresa = settings::read(QStringLiteral("\\Software\\Korvantis\\Mail"), QStringLiteral("SupportAddress"),
                                          QStringLiteral("podpora@korvantis.cz"))
                               .toString();
    NovyMail(adresa, QStringLiteral("připomínka k programu Korvantis ") + QString::fromLatin1(VerzeProgramu), QString(),
             QString());
}
