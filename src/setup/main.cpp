// qxinstal: the setup program of Korvantis, one window.
#include <QApplication>
#include "setup/form1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Korvantis"));
    QApplication::setOrganizationName(QStringLiteral("Korvantis"));
    TForm1 okno;
    okno.show();
    return app.exec();
}
