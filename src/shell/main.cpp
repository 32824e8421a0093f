// korvan: the suite.
#include <QApplication>
#include <QDir>
#include "shared/formh02.h"
#include "shared/datamodule1.h"
#include "shell/formh01.h"
#include "shell/nastaveni.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Korvantis"));
    QApplication::setOrganizationName(QStringLiteral("Korvantis"));
    const QString programDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
    const QString parametr = ParametrPrikazoveRadky(QCoreApplication::arguments());

    TDataModule1 dataModule1;
    TFormH01 formH01;
    TFormH02 formH02(programDir, parametr);
    formH01.show();
    if (AplikaceKonci()) return 0;
    return app.exec();
}
