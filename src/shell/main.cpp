// korvan: the suite.
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <cstdio>
#include "shared/startup/formh02.h"
#include "shell/formh01.h"
#include "shell/nastaveni.h"
#include "platform/db/database.h"
#include "platform/db/localzone.h"
#include "platform/db/preparedlog.h"
#include "shell/program.h"
#include "shell/ukonceni.h"

namespace {

// With KORVAN_KONEC_PO_STARTU=1 the program measures its own start: once the
// start-up has finished and the main window has painted itself, "okno" goes to
// standard output (then "prikazy" and the number of statements prepared
// since the program started, and "transakce" and the transactions started) and the program ends with 0 as at any end (the log closed,
// the databases detached). With KORVAN_PRIKAZY_DO naming a file as well, the
// statements prepared by then go into that file (a JSON array of objects with
// the database and the statement's text), for the bare counterpart of the
// start benchmark to prepare the same ones.
void zapisPripravenePrikazy(const QString& soubor)
{
    QJsonArray a;
    for (const db::PreparedText& p : db::preparedTexts())
        a.append(QJsonObject{{QStringLiteral("db"), p.database}, {QStringLiteral("sql"), QString::fromUtf8(p.text)}});
    QFile f(soubor);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

class KonecPoStartu : public QObject {
public:
    explicit KonecPoStartu(TFormH01& okno) : QObject(&okno), okno_(okno)
    {
        connect(&okno, &TFormH01::startDokoncen, this, [this] {
            hotovo_ = true;
            okno_.installEventFilter(this);
            okno_.update();
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (hotovo_ && o == &okno_ && e->type() == QEvent::UpdateRequest) {
            // The window paints itself now; "okno" follows the finished
            // paint, before the work queued for after the first screen.
            okno_.removeEventFilter(this);
            QCoreApplication::sendEvent(&okno_, e);
            std::puts("okno");
            // How many statements the start prepared and how many transactions
            // it started: the start benchmark reports both.
            std::printf("prikazy %llu\n", static_cast<unsigned long long>(db::Database::preparedCount()));
            std::printf("transakce %llu\n", static_cast<unsigned long long>(db::Database::startedTransactionCount()));
            if (const QString soubor = qEnvironmentVariable("KORVAN_PRIKAZY_DO"); !soubor.isEmpty())
                zapisPripravenePrikazy(soubor);
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return true;
        }
        return false;
    }

private:
    TFormH01& okno_;
    bool hotovo_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    // Before any thread: reading timestamps must not look at /etc/localtime per value.
    db::pinLocalTimeZone();
    ZablokujSignalyKonce();
    if (qEnvironmentVariableIntValue("KORVAN_KONEC_PO_STARTU") == 1 && qEnvironmentVariableIsSet("KORVAN_PRIKAZY_DO"))
        db::recordPrepared(true);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Korvantis"));
    QApplication::setOrganizationName(QStringLiteral("Korvantis"));
    const QString programDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
    const QString parametr = ParametrPrikazoveRadky(QCoreApplication::arguments());

    int vysledek = 0;
    {
        Program program(programDir, parametr);
        // SIGTERM, SIGHUP, SIGINT and the end of the desktop session close the program as its own end does.
        InstalujUkonceniZeSystemu(&program.h01());
        if (qEnvironmentVariableIntValue("KORVAN_KONEC_PO_STARTU") == 1) new KonecPoStartu(program.h01());
        program.h01().show();
        if (!AplikaceKonci()) vysledek = app.exec();
    }
    OdinstalujUkonceniZeSystemu();
    UkonciDatabazovyStroj();
    return vysledek;
}
