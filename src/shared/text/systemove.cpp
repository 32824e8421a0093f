#include "shared/text/systemove.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <stdexcept>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/th002.h"
#include "shared/context/zpravy.h"

namespace systemove {

std::vector<QPointer<QObject>>& prijemci()
{
    static std::vector<QPointer<QObject>> list;
    return list;
}

QString firstExecutable(std::initializer_list<const char*> names)
{
    for (const char* n : names) {
        const QString p = QStandardPaths::findExecutable(QString::fromLatin1(n));
        if (!p.isEmpty()) return p;
    }
    return {};
}

QString folderOf(const QString& program)
{
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath() + QLatin1Char('/');
}

} // namespace systemove

using namespace systemove;

QString NajdiProgram(int kind)
{
    QString r;
    switch (kind) {
    case 1: r = folderOf(firstExecutable({"602xmlfiller"})); break;
    case 2: r = folderOf(firstExecutable({"lowriter", "libreoffice", "soffice"})); break;
    case 3: r = folderOf(firstExecutable({"localc", "libreoffice", "soffice"})); break;
    // the PDF reader of Adobe, and when it is missing another reader
    case 4: r = folderOf(firstExecutable({"acroread", "okular", "evince", "atril", "xpdf"})); break;
    case 5: r = folderOf(firstExecutable({"x-www-browser", "firefox", "firefox-esr", "chromium"})); break;
    case 6: r = firstExecutable({"microsoft-edge", "microsoft-edge-stable"}); break;
    case 7: r = firstExecutable({"google-chrome", "google-chrome-stable", "chromium"}); break;
    case 8: r = firstExecutable({"firefox", "firefox-esr"}); break;
    case 9: r = firstExecutable({"opera"}); break;
    case 10: r = firstExecutable({"x-www-browser", "firefox", "firefox-esr", "chromium"}); break;
    default: break;
    }
    UkazPrubeh(r);
    return r;
}

QString VratNazevPocitace() { return QSysInfo::machineHostName(); }

QString VratSlozkuDokumentu()
{
    const QString p = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (p.isEmpty()) throw std::runtime_error("Could not find MyDocuments folder location.");
    return p;
}

QString VratEmailUzivatele()
{
    const QString u = TH002.EmailU.str().trimmed();
    return u.isEmpty() ? TH002.AdresaEmail.str().trimmed() : u;
}

QString VyberCislice(const QString& text)
{
    QString r;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) r += c;
    return r;
}

void PrehrajZvuk(int kind)
{
    const QString player = QStandardPaths::findExecutable(QStringLiteral("canberra-gtk-play"));
    if (player.isEmpty()) return;
    const QString id = kind == 1 ? QStringLiteral("message-new-email")
                     : kind == 2 ? QStringLiteral("dialog-error")
                                 : QStringLiteral("complete");
    QProcess::startDetached(player, {QStringLiteral("-i"), id});
}

void RegistrujPrijemceVolajiciho(QObject* okno)
{
    auto& list = prijemci();
    std::erase_if(list, [](const QPointer<QObject>& p) { return p.isNull(); });
    list.emplace_back(okno);
}

namespace {

std::function<QStringList(db::Transaction&)>& dotazyTelefonu()
{
    static std::function<QStringList(db::Transaction&)> d;
    return d;
}

}   // namespace

void RegistrujHledaniTelefonu(std::function<QStringList(db::Transaction& t)> dotazy)
{
    dotazyTelefonu() = std::move(dotazy);
}

void NajdiFirmuPodleTelefonu(const QString& cislo)
{
    QString c = cislo;
    // a long number is an international one; one written with its "+" keeps it
    if (c.size() > 9 && !c.startsWith(QLatin1Char('+'))) c.prepend(QLatin1Char('+'));
    if (c.startsWith(QLatin1Char('+'))) c = c.startsWith(QLatin1String("+42")) ? c.mid(4) : c.mid(3);
    const QString tel1 = c;
    const QString tel2 = tel1.left(3) + QLatin1Char(' ') + tel1.mid(3, 3) + QLatin1Char(' ') + tel1.mid(6);

    TH002.TelU_Nazev = QString();
    TH002.TelU_Misto = QString();
    TH002.TelU_ICO = QString();
    TH002.TelU_Nazvy.clear();
    TH002.TelU_Tel1 = tel1;
    TH002.TelU_Tel2 = tel2;

    if (DataModule1 && DataModule1->pFIBDBData.connected()) {
        db::Transaction tr(DataModule1->pFIBDBData);
        db::TransactionGuard guard(tr);
        db::Query q(tr);
        QStringList nazvy;
        bool prvni = true;
        auto projdi = [&] {
            q.ParamByName(QStringLiteral("Tel1")).setString(tel1);
            q.ParamByName(QStringLiteral("Tel2")).setString(tel2);
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                if (prvni) {
                    TH002.TelU_Nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString().left(40);
                    TH002.TelU_Misto = q.FieldByName(QStringLiteral("MISTO")).AsString().left(40);
                    TH002.TelU_ICO = q.FieldByName(QStringLiteral("ICO")).AsString().left(10);
                    prvni = false;
                }
                nazvy << q.FieldByName(QStringLiteral("NAZEV")).AsString();
            }
            q.Close();
        };
        const QStringList dotazy = dotazyTelefonu() ? dotazyTelefonu()(tr) : QStringList();
        for (const QString& dotaz : dotazy) {
            q.setSql(dotaz);
            projdi();
        }
        guard.commit();
        TH002.TelU_Nazvy = nazvy.join(QLatin1Char('\n'));
    }

    for (const QPointer<QObject>& okno : prijemci())
        if (okno) QCoreApplication::postEvent(okno, new ZpravaOkna(ZpravaVolajici));
}
