// Barcode elements of a template printed by the program's report runner: the
// layout run writes the page as a PDF, the page is rendered to a picture and a
// real reader (zbarimg) must read back what the element holds.
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "reports/carovekody.h"
#include "reports/nastavenistrany.h"
#include "reports/spoustectisku.h"
#include "reports/tsestava.h"

namespace {

// A barcode element of the body: kind, readable-text flag (32) and the value.
QString carovyKod(int kind, int okraj, const QString& hodnota, int vyska)
{
    return QStringLiteral("T,12,0,60,30,700,%1,,8,0,%2,%3,16777215,0,\"%4\",0,0,0,\"\",0,\"\"")
        .arg(vyska)
        .arg(kind)
        .arg(okraj)
        .arg(hodnota);
}

// The symbols zbarimg reads on the first page of a PDF, one "TYPE:text" a line.
QString precti(const QString& pdf, const QTemporaryDir& dir)
{
    const QString png = dir.filePath(QStringLiteral("strana"));
    QProcess ppm;
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                           QStringLiteral("-singlefile"), pdf, png});
    EXPECT_TRUE(ppm.waitForFinished(60000));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png + QStringLiteral(".png")});
    EXPECT_TRUE(zbar.waitForFinished(60000));
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(CaroveKodyBeh, EveryKindReadsBackFromThePrintedPage)
{
    for (const char* program : {"zbarimg", "pdftoppm"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) << program << " is needed";
    const TNastaveniStrany puvodni = NastaveniStrany;
    NastaveniStrany = TNastaveniStrany{};
    QTemporaryDir dir;
    const QString qr = QStringLiteral("SPD*1.0*ACC:CZ6508000000192000145399*AM:1210.50*CC:CZK*X-VS:2024001");
    const struct {
        int kind;
        int okraj;   // 32: the readable text with the symbol
        QString hodnota;
        int vyska;
        QString cekany;
    } pripady[] = {
        {ckEAN13, 0, QStringLiteral("301762042200"), 150, QStringLiteral("EAN-13:3017620422003")},
        {ckEAN13, 32, QStringLiteral("301762042200"), 150, QStringLiteral("EAN-13:3017620422003")},
        {ckCode128B, 0, QStringLiteral("FV-2024/0015"), 150, QStringLiteral("CODE-128:FV-2024/0015")},
        {ckCode39, 0, QStringLiteral("FV-2024/0015"), 150, QStringLiteral("CODE-39:FV-2024/0015")},
        {ckQR, 0, qr, 400, QStringLiteral("QR-Code:") + qr},
        // the readable text never covers the finder pattern of a 2-D symbol
        {ckQR, 32, qr, 400, QStringLiteral("QR-Code:") + qr},
    };
    int n = 0;
    for (const auto& p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(p.kind).arg(p.okraj).toStdString());
        SpoustecTisku sp;
        sp.NactiPredlohu = [&p](TSestava& s) {
            s.setPredloha({QStringLiteral("I,3,2,1,%1,0").arg(p.vyska + 60), carovyKod(p.kind, p.okraj, p.hodnota, p.vyska)});
            return true;
        };
        const QString pdf = dir.filePath(QStringLiteral("kod%1.pdf").arg(++n));
        TiskovaUloha u;
        u.nazev = QStringLiteral("TKODY");
        u.parametry = {u.nazev};
        u.mailPredmet = QStringLiteral("#") + pdf;
        sp.TiskSestavy(u, 44);
        ASSERT_TRUE(QFileInfo::exists(pdf));
        EXPECT_EQ(precti(pdf, dir), p.cekany);
    }
    NastaveniStrany = puvodni;
}
