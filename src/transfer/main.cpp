// QxOnLine: the online transfer program of Korvantis, one window.
#include <QApplication>
#include "transfer/formqxol.h"
#include "transfer/programqx.h"

// Builds the application, lets SpustProgramQx make the window and runs the event loop on it; when
// no window comes back, the process ends with code 0.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Korvantis"));
    QApplication::setOrganizationName(QStringLiteral("Korvantis"));
    TProgramQx program = SpustProgramQx(QCoreApplication::applicationFilePath());
    if (!program.okno) return 0;
    program.okno->show();
    return app.exec();
}
