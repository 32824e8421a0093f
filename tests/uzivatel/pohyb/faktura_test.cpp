// A sale on invoice as a user works it in "Sklady → Pohyb zásob" from a fresh
// first start: the movement type typed, two goods lines (one with a
// recycling fee) taken from the picker, a line priced in per cent, the write
// with Ctrl+Enter; then the issued invoice's rows and its print from the book
// of stock documents (F6), read back from the PDF: its lines, its variable
// symbol and the recapitulation's total rows.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QDir>
#include "platform/net.h"
#include "platform/netservers.h"
#include "platform/secrets.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/ts001.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"
#include "platform/programtime.h"

namespace uzivatel_pohyb_faktura_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// What the user wrote earlier through the items book: a fridge carrying a
// recycling fee, an installation charged in per cent of a price, and the
// firm's recycling-fee item.
void polozky()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD, RECPRI)"
             " values ('LEDNICE', 'Lednice', 'Kombinovaná', 'ks', '1', '30', '1', '2', 6000, 8000, 9680, 150)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('MONTAZ', 'Montáž', 'Z ceny', '%', '1', '30', '1', '2', 0, 200, 242)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('RECYK', 'Recyklace', 'Poplatek', 'ks', '1', '30', '3', '2', 0, 0, 0)"));
    for (const char* c : {"LEDNICE", "MONTAZ"})
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " select 1, CISLO, NAZEV, MJ, 100, 0, CENA, PCENA, PCENAD from S010 where CISLO = '%1'")
                   .arg(QLatin1String(c)));
}

void radek(TFormS21* o, const char* hledat, const char* mnoz)
{
    MemTable& radky = o->pamet.S092;
    radkypohybu::novyRadek(o);
    radkypohybu::vezmiPolozku(o, QString::fromUtf8(hledat), QString::fromUtf8(mnoz));
    if (radky.state() != MemTable::State::Browse) ASSERT_TRUE(radky.Post());
}

TEST(UzivatelPohybFaktura, ASaleOnInvoiceWritesItsInvoiceWithTheFeeAndItPrintsFromTheBook)
{
    UzivatelskyProgram p;
    polozky();
    TS001.ZpusRecPri = 111;
    TS001.PolRecPri = u("RECYK");
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("51"));
    ASSERT_EQ(o->stav.S003.DanDokl.str(), u("1")) << zpravy(p).toStdString();
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Novák Jan"));

    radek(o, "lednice", "2");
    radek(o, "montaz", "5");
    ASSERT_EQ(o->pamet.S092.RecordCount(), 2) << zpravy(p).toStdString();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();

    const QStringList doklad = radky(u("select DOKLAD, FAKTURA from S021"));
    ASSERT_EQ(doklad.size(), 1) << zpravy(p).toStdString();
    const QString cislo = doklad[0].section(QLatin1Char('|'), 0, 0);
    const QString faktura = doklad[0].section(QLatin1Char('|'), 1, 1);
    ASSERT_NE(faktura, u("0"));
    EXPECT_EQ(radky(u("select FAKTURA, DRUH, PUVOD, DOKLAD, VARSYM, NAZEV from H023")),
              QStringList{faktura + u("|B|S|") + cislo + u("|") + faktura + u("|Novák Jan")});
    EXPECT_EQ(radky(u("select RADEK, CISLO, MNOZ, PCENA, KCBD, TYPDPH from H024 order by RADEK")),
              (QStringList{u("1|LEDNICE|2|8000|16000|210"), u("2|RECYK|2|150|300|210"), u("3|MONTAZ|5|200|10|210"),
                           u("4|ZAOK|1|-0.08|-0.08|210")}));
    EXPECT_EQ(radky(u("select TEXT from H074")), QStringList{u("Zápis faktury (sklad - pohyb zásob)")});
    // The head counts the fee line: its base is the sum of the lines, and the
    // stock document's head says the same.
    EXPECT_EQ(radky(u("select KCND, KCBD1, KCBD2, KCDPH2, FAKTCELK from H023")),
              QStringList{u("0|0|16309.92|3425.08|19735")});
    EXPECT_EQ(radky(u("select sum(KCBD) from H024")), QStringList{u("16309.92")});
    EXPECT_EQ(radky(u("select KCBD2, FAKTCELK from S021")), QStringList{u("16309.92|19735")});

    // ---- F6 in the book of stock documents: the invoice's preview saved as PDF
    QTemporaryDir vystup;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Příjemky, výdejky")}));
    auto* kniha = p.okno<TFormS13>();
    ASSERT_TRUE(kniha);
    kniha->activateWindow();
    kniha->DBGrid1->setFocus();
    zpracuj();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            const auto polozky = d->ListBox1->findItems(QStringLiteral("Daňový doklad - faktura"), Qt::MatchExactly);
            QStringList nabidka;
            for (int i = 0; i < d->ListBox1->count(); ++i) nabidka << d->ListBox1->item(i)->text();
            ASSERT_FALSE(polozky.isEmpty()) << nabidka.join(u(" / ")).toStdString();
            d->ListBox1->setCurrentItem(polozky.first());
            QTest::mouseClick(d->btnPreview, Qt::LeftButton);
        });
        s.pak(ulozNahled(vystup.path(), QStringLiteral("faktura")));
        UzivatelskyProgram::klavesa(Qt::Key_F6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("faktura.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(pdf);
    for (const QString& co : {faktura, u("Novák Jan"), u("Lednice"), u("Recyklace"), u("Montáž"), u("16 000,00"), u("300,00"),
                              u("19 735,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    // The installation line is 5 % of 200,00: it prints 10,00, not 5 × 200,00.
    EXPECT_FALSE(text.contains(u("1 000,00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(u("\n10,00\n"))) << text.toStdString();

    // Read in the page's layout: the invoice's variable symbol stands beside its
    // caption; the recapitulation's rate row has its base, VAT and total, and
    // its total row its amount alone in the total column, no zero base or VAT before it.
    const QString strana = testsupport::textPdf(pdf, true);
    EXPECT_TRUE(strana.contains(QRegularExpression(u("Variabilní symbol:\\s+") + faktura + u("\\b")))) << strana.toStdString();
    EXPECT_TRUE(strana.contains(QRegularExpression(u("16 309,92\\s+3 425,08\\s+19 735,00")))) << strana.toStdString();
    EXPECT_TRUE(strana.contains(QRegularExpression(u("Celkem k úhradě\\s+19 735,00\\s*\\n")))) << strana.toStdString();
    EXPECT_FALSE(strana.contains(QRegularExpression(u("(Zaokrouhlení|Celkem k úhradě)\\s+0,00")))) << strana.toStdString();
}

// Under the installation's option "FakturyNaFTP" a sale on invoice written
// in "Pohyb zásob" goes to the firm's FTPS server at once and is queued for
// the outside programs.
TEST(UzivatelPohybFaktura, UnderTheUploadOptionTheWrittenInvoiceGoesToTheFtpServerAndIsQueued)
{
    UzivatelskyProgram p;
    polozky();
    netservers::Certificates certs;
    net::setCaFile(certs.ca());
    net::setTimeouts(10, 10);
    netservers::Server ftp(QStringLiteral("ftp"),
                           {"--cert", certs.cert(), "--key", certs.key(), "--user", "jan", "--password", "Tajne-42"});
    QDir().mkpath(ftp.file(u("faktury")));
    TH002.FTP1_host = QStringLiteral("127.0.0.1:%1").arg(ftp.port());
    TH002.FTP1_user = u("jan");
    TH002.FTP1_dire = u("faktury");
    secrets::setValue(u("FTP1_pasw"), u("Tajne-42"));
    Volby.FakturyNaFTP = true;
    struct Uklid {
        ~Uklid()
        {
            Volby.FakturyNaFTP = false;
            TH002.FTP1_host = QString();
            secrets::remove(QStringLiteral("FTP1_pasw"));
            net::setCaFile(QString());
        }
    } uklid;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("51"));
    ASSERT_EQ(o->stav.S003.DanDokl.str(), u("1")) << zpravy(p).toStdString();
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Novák Jan"));
    radek(o, "lednice", "1");
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    const QStringList doklad = radky(u("select DOKLAD, FAKTURA from S021"));
    ASSERT_EQ(doklad.size(), 1) << zpravy(p).toStdString();
    const QString cislo = doklad[0].section(QLatin1Char('|'), 0, 0);
    const QString faktura = doklad[0].section(QLatin1Char('|'), 1, 1);
    EXPECT_EQ(radky(u("select TABULKA, TYPZM, IDKOD1 from HP11 where TABULKA = 'H023'")), QStringList{u("H023|I|") + cislo})
        << zpravy(p).toStdString();
    const QDir den(ftp.file(u("faktury/") + programtime::today().toString(u("yyyy-MM-dd"))));
    const QStringList zipy = den.entryList({u("*.zip")}, QDir::Files);
    ASSERT_EQ(zipy.size(), 1) << zpravy(p).toStdString();
    EXPECT_TRUE(zipy[0].contains(faktura)) << zipy[0].toStdString();
}

} // namespace uzivatel_pohyb_faktura_test
