// The issued invoices written for the Money accounting program as its user
// writes them: the export variant 11 chosen in "Účetnictví → Nastavení
// parametrů", the invoices marked in "Účetnictví → Faktury vystavené", the
// action menu's "Export faktur do XML" into a file chosen. The file is the
// golden one (UTF-8 with its byte-order mark; a euro invoice's amounts in
// crowns by its rate with its own under "Valuty", a crown invoice's rounding
// as its last item), element by element, and the schema of the format takes
// it. Without the variant the command is off and says what comes.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include "support/fakturytest.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/moneydata.h"
#include "accounting/formu01_parametry.h"
#include "platform/currency.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/tu001.h"
#include "support/modalni.h"
#include "support/prostredi.h"

using testsupport::pocet;

namespace uzivatelmoneydata {

QString slozkaTestu() { return QFileInfo(QString::fromUtf8(__FILE__)).absolutePath(); }

// xmllint's verdict on a file: empty when the schema takes it.
QString xsdChyby(const QString& xsd, const QString& soubor)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), xsd, soubor});
    if (!p.waitForFinished(60000)) return QStringLiteral("xmllint did not finish");
    return p.exitCode() == 0 ? QString() : QString::fromLocal8Bit(p.readAllStandardError());
}

class MoneyDataTest : public fakturytest::FakturyTest {
protected:
    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
        program->odpovedi().fallback = ui::Yes;
        const QDate vyst(2026, 3, 5), splat(2026, 3, 19);
        // a euro invoice at 25.50: 100 EUR at 12 %
        vlozFakturu({101, {{"NAZEV", "A & B"}, {"NAZEV1", "A & B s.r.o."}, {"ULICE", "Dlouhá 1"}, {"MISTO", "Brno"},
                           {"PSC", "60200"}, {"ICO", "12345678"}, {"DIC", "CZ12345678"}, {"KSYM", "0308"},
                           {"DATVYST", vyst}, {"DATDPH", vyst}, {"DATSPLAT", splat}, {"MENA", "EUR"}, {"KURZ", 25.5},
                           {"KCBD1", 100}, {"KCDPH1", 12}, {"FAKTCELK", 112}, {"KCCELC", 2856}, {"CU", 1}}},
                    {{{"POPIS", "Zboží"}, {"MNOZ", 1}, {"SAZBADPH", 12}, {"PCENA", 100}, {"KCBD", 100}},
                     {{"NAZEV", "Doprava"}, {"POPIS", "kurýr"}, {"MNOZ", 1}, {"SAZBADPH", 12}, {"PCENA", 0}}});
        // a crown invoice whose total was rounded by 0.40
        vlozFakturu({102, {{"NAZEV", "GAMA"}, {"NAZEV1", "Gama <a.s.>"}, {"ADRNAZEV1", "Gama sklad"}, {"ADRMISTO", "Plzeň"},
                           {"DODNAZEV1", "Gama prodejna"}, {"DODMISTO", "Cheb"}, {"DODZEME", "SK"}, {"ICO", "87654321"},
                           {"DATVYST", vyst}, {"DATDPH", vyst}, {"DATSPLAT", splat},
                           {"KCBD2", 1000}, {"KCDPH2", 209.6}, {"FAKTCELK", 1210}, {"KCCELC", 1210}, {"CU", 1}}},
                    {{{"POPIS", "Práce"}, {"MNOZ", 2}, {"SAZBADPH", 21}, {"PCENA", 500}, {"KCBD", 1000}}});
    }
    // "Varianta exportu do XML (11 program Money)" typed into the accounting parameters and saved.
    void variantaMoney()
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TNastaveniUcetnictvi*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            testsupport::zalozka(d->PageControl1, QStringLiteral("Pohledávky"));
            QWidget* e = d->editSloupce('1', QStringLiteral("FVEXPORTXML"));
            ASSERT_TRUE(e);
            testsupport::prepis(e, QStringLiteral("11"));
            QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
            QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
        });
        ASSERT_TRUE(program->menu({QStringLiteral("Účetnictví"), QStringLiteral("Nastavení parametrů")}));
        zpracuj();
        ASSERT_EQ(TU001.FVExportXML, 11);
    }
    QAction* polozkaXML()
    {
        kniha()->DBGrid1->setFocus();
        klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        EXPECT_TRUE(kniha()->MenuF8->isVisible()) << "the action menu did not open";
        QAction* a = nullptr;
        for (QAction* x : kniha()->MenuF8->actions())
            if (x->objectName() == QLatin1String("mnuF8_XML")) a = x;
        kniha()->MenuF8->close();
        zpracuj();
        EXPECT_TRUE(a);
        return a;
    }
};

TEST_F(MoneyDataTest, WithoutTheMoneyVariantTheCommandIsOffAndSaysWhatComes)
{
    ASSERT_TRUE(otevriKnihu());
    QAction* a = polozkaXML();
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(a->toolTip().contains(QStringLiteral("přijde"))) << a->toolTip().toStdString();
}

TEST_F(MoneyDataTest, TheMarkedInvoicesAreTheGoldenFileAndTheSchemaTakesIt)
{
    variantaMoney();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(otevriKnihu());
    kniha()->OznacKlice({QStringLiteral("101"), QStringLiteral("102")});
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("export_faktur.xml"));
    QAction* a = polozkaXML();
    ASSERT_TRUE(a && a->isEnabled());
    program->odpovedi().answerFile(soubor);
    a->trigger();
    zpracuj();
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << zpravy().join('\n').toStdString();
    const QByteArray bajty = f.readAll();
    f.close();
    ASSERT_TRUE(bajty.startsWith("\xEF\xBB\xBF"));
    QString text = QString::fromUtf8(bajty.mid(3));

    // the GUID of an invoice stands in its three places; each invoice has its own
    const QRegularExpression guid(QStringLiteral("<GUID>([^<]*)</GUID>"));
    QStringList guidy;
    for (auto m = guid.globalMatch(text); m.hasNext();) guidy << m.next().captured(1);
    ASSERT_EQ(guidy.size(), 6);
    EXPECT_EQ(guidy[0], guidy[1]);
    EXPECT_EQ(guidy[0], guidy[2]);
    EXPECT_EQ(guidy[3], guidy[5]);
    EXPECT_NE(guidy[0], guidy[3]);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-Fa-f-]{36}$")).match(guidy[0]).hasMatch()) << guidy[0].toStdString();
    // what changes with the run is masked; the rest is the golden file line by line
    text.replace(guid, QStringLiteral("<GUID>@GUID@</GUID>"));
    text.replace(QRegularExpression(QStringLiteral(" ExpDate=\"[^\"]*\" ExpTime=\"[^\"]*\"")),
                 QStringLiteral(" ExpDate=\"@DATUM@\" ExpTime=\"@CAS@\""));
    text.replace(QRegularExpression(QStringLiteral(" HospRokOd=\"[^\"]*\" HospRokDo=\"[^\"]*\"")),
                 QStringLiteral(" HospRokOd=\"@OD@\" HospRokDo=\"@DO@\""));
    QFile g(QDir(slozkaTestu()).filePath(QStringLiteral("moneydata_fv.xml")));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QByteArray zlate = g.readAll();
    ASSERT_TRUE(zlate.startsWith("\xEF\xBB\xBF"));
    const QStringList ocekavane = QString::fromUtf8(zlate.mid(3)).split(QStringLiteral("\r\n"));
    const QStringList radky = text.split(QStringLiteral("\r\n"));
    for (int i = 0; i < std::min(ocekavane.size(), radky.size()); ++i)
        EXPECT_EQ(radky[i].toStdString(), ocekavane[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(radky.size(), ocekavane.size());
    EXPECT_TRUE(text.contains(QStringLiteral("<Zaklad5>2550</Zaklad5>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<Cena>0.4</Cena>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<FaktNazev>A &amp; B s.r.o.</FaktNazev>")));

    const QString chyby = xsdChyby(QDir(slozkaTestu()).filePath(QStringLiteral("moneydata_fv.xsd")), soubor);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.toStdString();
    EXPECT_EQ(pocet(data(), "select count(*) from H005 where TABULKA = 'H023' and ZMENA = 'Export faktur do XML'"), 1);

    // a cancelled dialog writes nothing
    QFile::remove(soubor);
    program->odpovedi().answerFile(QString());
    a = polozkaXML();
    ASSERT_TRUE(a);
    a->trigger();
    zpracuj();
    EXPECT_FALSE(QFile::exists(soubor));
    EXPECT_EQ(pocet(data(), "select count(*) from H005 where TABULKA = 'H023' and ZMENA = 'Export faktur do XML'"), 1);

    // a folder that is not there: said, and no export recorded
    const QString nikde = dir.filePath(QStringLiteral("neni/export_faktur.xml"));
    program->odpovedi().clear();
    program->odpovedi().fallback = ui::Yes;
    program->odpovedi().answerFile(nikde);
    a = polozkaXML();
    ASSERT_TRUE(a);
    a->trigger();
    zpracuj();
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Soubor ") + nikde + QStringLiteral(" nelze zapsat !"))) << zpravy().join('\n').toStdString();
    EXPECT_EQ(pocet(data(), "select count(*) from H005 where TABULKA = 'H023' and ZMENA = 'Export faktur do XML'"), 1);
}

// The numbers of the file: no thousands separator, no trailing zeros, "." as the separator.
TEST(MoneyDataCisla, AmountsAreWrittenShortWithADot)
{
    const std::pair<const char*, const char*> pripady[] = {
        {"2550", "2550"}, {"0.4", "0.4"}, {"25.5", "25.5"}, {"-121", "-121"}, {"0", "0"},
        {"1234567.8912", "1234567.8912"}, {"-0.0001", "-0.0001"}, {"100.10", "100.1"},
    };
    for (const auto& [vstup, vystup] : pripady)
        EXPECT_EQ(moneydata::CisloXML(*Currency::parse(QString::fromLatin1(vstup))).toStdString(), vystup) << vstup;
}

} // namespace uzivatelmoneydata
