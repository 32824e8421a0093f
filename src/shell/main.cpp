// korvan: the suite.
#include <QApplication>
#include <QDir>
#include "shared/formh02.h"
#include "shell/formh01.h"
#include "shell/nastaveni.h"
#include "shell/program.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Korvantis"));
    QApplication::setOrganizationName(QStringLiteral("Korvantis"));
    const QString programDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
    const QString parametr = ParametrPrikazoveRadky(QCoreApplication::arguments());

    Program program(programDir, parametr);
    program.h01().show();
    if (AplikaceKonci()) return 0;
    return app.exec();
}
