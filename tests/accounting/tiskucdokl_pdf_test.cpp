// The accounting voucher of a document written in the journal window, saved
// as PDF through the print hub and the program's report runner with the
// voucher template of the program folder: the PDF's text holds the document's
// number, date, accounts and amounts.
#include <QStandardPaths>
#include "deniktest.h"
#include "reports/nahledpdf.h"
#include "reports/nastavenistrany.h"
#include "reports/spoustectisku.h"
#include "support/pdftext.h"
#include "support/soubory.h"

namespace {

QString textPdf(const QString& soubor) { return testsupport::textPdf(soubor, true); }

} // namespace

TEST_F(DenikTest, TheVoucherOfAWrittenDocumentSavedAsPdf)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    const TNastaveniStrany puvodni = NastaveniStrany;
    NastaveniStrany = TNastaveniStrany{};
    naplnDenik();   // other documents of the journal stay out of the voucher
    inst.dm().workDir = logDir.path();
    ui::Responder odpovedi;
    TFormU11* k = novyDoklad(TypObecny2);
    vlozRadky(k, {{"501000", "395000", "1234.50"}, {"501000", "395000", "66.00"}});
    k->btnZapsatClick();
    ASSERT_EQ(u01->seznamDok, QStringList({"U224000001"})) << odpovedi.texts().join(QLatin1Char('|')).toStdString();
    const QStringList radky =
        testsupport::orezaneRadky(firma(), "select DOKLAD, DATUM from H052 where ZDROJ = 'U2' and DOKLAD = 24000001 order by RADEK");
    ASSERT_EQ(radky.size(), 2);
    const QDate datum = QDate::fromString(radky[0].section(QLatin1Char('|'), 1), Qt::ISODate);

    // the voucher template as the build puts it into the program folder
    ASSERT_TRUE(instalujSablony({"TUCDOK01.pts"}));
    SpoustecTisku sp;   // the program's runner with the catalogue's templates
    u01->NastavStrojSestav(&sp);
    const QString soubor = logDir.filePath(QStringLiteral("doklad.pdf"));
    u01->mailPredmet = QStringLiteral("#") + soubor;
    odpovedi.clear();
    EXPECT_EQ(u01->TiskUcDokl(QString(), 0, 0, 44, QStringLiteral("01")), 2);
    EXPECT_EQ(odpovedi.texts(), QStringList()) << odpovedi.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(u01->posledniPdf, soubor);
    ASSERT_TRUE(QFileInfo::exists(soubor));
    const QString text = textPdf(soubor);
    for (const QString& co : {QStringLiteral("Účetní doklad"), QStringLiteral("U224000001"),
                              datum.toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("501000"),
                              QStringLiteral("395000")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    // the amounts of the lines, and nothing of the other documents in the journal
    EXPECT_TRUE(text.contains(QStringLiteral("1234,5")) || text.contains(QStringLiteral("1 234,5")) ||
                text.contains(QStringLiteral("1234.5")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("66"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("BV20014")));
    EXPECT_FALSE(text.contains(QStringLiteral("521000")));
    k->btnZrusitClick();
    NastaveniStrany = puvodni;
}
