// The optional libraries are opened when first used: the start to the first
// paint opens none of them (nor the cipher of stored secrets); the start-up's
// library check after it opens the PDF reader and the barcode library; each
// of the others opens when the program first uses it, and works.
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include "platform/knihovny/odlozene.h"
#include "platform/knihovny/pdfsoubory.h"
#include "platform/net.h"
#include "platform/ui.h"
#include "platform/xml.h"
#include "platform/zip.h"
#include "reports/nahledpdf.h"
#include "shared/startup/formh02.h"
#include "shell/formh01.h"
#include "support/instalace.h"
#include "support/prihlaseni.h"

namespace {

using knihovny::Knihovna;

constexpr char kDite[] = "KORVAN_TEST_ODLOZENE_KNIHOVNY";

// The loaded ones among the optional libraries and the PDF module, by name.
QStringList nactene()
{
    QStringList r;
    for (Knihovna k : {Knihovna::Zint, Knihovna::Poppler, Knihovna::Zip, Knihovna::Curl, Knihovna::Xml, Knihovna::Xlsx,
                       Knihovna::Crypto})
        if (knihovny::nactena(k)) r << knihovny::jmeno(k).section(QLatin1Char('.'), 0, 0);
    if (pdfsoubory::nacten()) r << QStringLiteral("korvan_pdf");
    return r;
}

class PrvniVykresleni : public QObject {
public:
    explicit PrvniVykresleni(TFormH01& okno) : okno_(okno)
    {
        connect(&okno, &TFormH01::startDokoncen, this, [this] {
            dokoncen_ = true;
            okno_.update();
        });
        okno.installEventFilter(this);
    }
    ~PrvniVykresleni() override { okno_.removeEventFilter(this); }
    bool hotovo = false;
    QStringList pri;   // what was loaded as the first paint after the start-up began

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (dokoncen_ && !hotovo && o == &okno_ && e->type() == QEvent::UpdateRequest) {
            pri = nactene();
            hotovo = true;
        }
        return false;
    }

private:
    TFormH01& okno_;
    bool dokoncen_ = false;
};

} // namespace

// Runs in a process of its own (the test program started again), which has
// used none of the libraries before.
TEST(OdlozeneKnihovny, VlastniProces)
{
    if (!qEnvironmentVariableIsSet(kDite)) GTEST_SKIP() << "only in the process started by the test below";
    ASSERT_EQ(nactene(), QStringList());
    testsupport::ZkusebniInstalace inst;
    ui::Responder r;
    testsupport::Prihlaseni login({"pelmik"});
    PrvniVykresleni v(inst.h01());
    inst.h01().show();
    QElapsedTimer cas;
    cas.start();
    while (!v.hotovo && !AplikaceKonci() && cas.elapsed() < 60000) QApplication::processEvents();
    ASSERT_FALSE(AplikaceKonci()) << r.texts().join(" | ").toStdString();
    ASSERT_TRUE(v.hotovo);
    EXPECT_EQ(v.pri, QStringList());
    // The library check after the first paint opens the two it asks.
    while (nactene().size() < 2 && cas.elapsed() < 60000) QApplication::processEvents();
    EXPECT_EQ(nactene(), QStringList({"libzint", "libpoppler-qt6"}));
    EXPECT_FALSE(r.texts().join(" | ").contains(QStringLiteral("knihovny"))) << r.texts().join(" | ").toStdString();

    // Each of the others opens at its first use and does its work.
    QTemporaryDir tmp;
    const struct {
        const char* co;
        QString knihovna;
        std::function<bool()> pouziti;
    } pripady[] = {
        {"XML", QStringLiteral("libxml2"),
         [] {
             QString chyba;
             const xml::Document d = xml::parse("<a><b x=\"1\">text</b></a>", &chyba);
             return !d.isNull() && xml::attribute(xml::child(d.root(), "b"), "x") == QStringLiteral("1")
                    && xml::childText(d.root(), "b") == QStringLiteral("text");
         }},
        {"archive", QStringLiteral("libzip"),
         [&] {
             QFile f(tmp.filePath(QStringLiteral("a.txt")));
             if (!f.open(QIODevice::WriteOnly)) return false;
             f.write("obsah");
             f.close();
             TDataModule2 dm2;
             const QString archiv = tmp.filePath(QStringLiteral("a.zip"));
             return dm2.Pridej(archiv, {f.fileName()}) && dm2.Obsah(archiv) == QStringList({"a.txt"});
         }},
        {"PDF", QStringLiteral("korvan_pdf"),
         [&] {
             const QString soubor = tmp.filePath(QStringLiteral("d.pdf"));
             {
                 QPdfWriter w(soubor);
                 QPainter p(&w);
                 p.drawText(100, 100, QStringLiteral("strana 1"));
                 w.newPage();
                 p.drawText(100, 100, QStringLiteral("strana 2"));
             }
             return PocetStranPdf(soubor) == 2;
         }},
        {"transfer", QStringLiteral("libcurl"),
         [] {
             // Nothing listens on the discard port: the connection is refused.
             net::HttpRequest q;
             q.url = QStringLiteral("http://127.0.0.1:9/");
             const net::HttpResponse o = net::http(q);
             return !o.ok && !o.connected && !o.error.isEmpty();
         }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        EXPECT_FALSE(nactene().contains(p.knihovna));
        EXPECT_TRUE(p.pouziti());
        // Opened now (with what it needs itself, as the archive library the cipher).
        EXPECT_TRUE(nactene().contains(p.knihovna));
    }
}

TEST(OdlozeneKnihovny, TheStartOpensNoOptionalLibraryBeforeTheFirstPaintAndEachWorksWhenFirstUsed)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kDite), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=OdlozeneKnihovny.VlastniProces"), QStringLiteral("--gtest_brief=1")});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString vystup = QString::fromLocal8Bit(p.readAll());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << vystup.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << vystup.toStdString();
    EXPECT_FALSE(vystup.contains(QStringLiteral("SKIPPED"))) << vystup.toStdString();
}
