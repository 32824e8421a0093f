#include "transfer/programqx.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include "platform/ui.h"
#include "transfer/formqxol.h"
#include "transfer/nastaveniqx.h"

TProgramQx::TProgramQx() = default;
TProgramQx::~TProgramQx()
{
    okno.reset();
    zamek.reset();
}
TProgramQx::TProgramQx(TProgramQx&&) noexcept = default;
TProgramQx& TProgramQx::operator=(TProgramQx&&) noexcept = default;

TProgramQx SpustProgramQx(const QString& programFile, const QString& slozkaZamku)
{
    TProgramQx p;
    const QString ini = SouborNastaveniQx(programFile);
    const QString titulek = TitulekQx(ini);
    // One lock file per title (and user): another copy with the same title
    // holds it while it runs; one ended badly leaves a lock that is stale.
    const QString slozka = slozkaZamku.isEmpty() ? QDir::tempPath() : slozkaZamku;
    const QByteArray otisk = QCryptographicHash::hash(titulek.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    p.zamek = std::make_unique<QLockFile>(QDir(slozka).filePath(QStringLiteral("QxOnLine-%1.lock").arg(QString::fromLatin1(otisk))));
    p.zamek->setStaleLockTime(0);
    if (!p.zamek->tryLock(0)) {
        p.zamek.reset();
        ui::ShowMessage(QStringLiteral("Program QxOnLine je již spuštěn !"));
        return p;
    }
    p.okno = std::make_unique<qxol::TForm1>(ini, QFileInfo(programFile).absolutePath());
    p.okno->setWindowTitle(titulek);
    return p;
}
