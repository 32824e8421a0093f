// korvan: the suite.
#include <QApplication>
#include <QDir>
#include "shared/startup/formh02.h"
#include "shell/formh01.h"
#include "shell/nastaveni.h"
#include "shell/program.h"
#include "shell/ukonceni.h"

int main(int argc, char** argv)
{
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
        program.h01().show();
        if (!AplikaceKonci()) vysledek = app.exec();
    }
    OdinstalujUkonceniZeSystemu();
    UkonciDatabazovyStroj();
    return vysledek;
}
