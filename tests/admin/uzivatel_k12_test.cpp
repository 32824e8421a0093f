// The sent-mail book "Kancelář → E-mail" as a user works it on a fresh
// installation: mails sent by the program over a mail server on 127.0.0.1
// are logged; the book opens on the user's own, shows every user's on
// "Všechny", saves a PDF attachment as a read-only copy and says where, and
// sends a logged mail again: a new row of the log, the old one kept.
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include "admin/formk12.h"
#include "books/seznamknihy.h"
#include "platform/netservers.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd5.h"
#include "shared/startup/formh02.h"
#include "shared/transfer/posta.h"
#include "support/hodiny.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "support/tiskovyseznam.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString u8K12(const char* t) { return QString::fromUtf8(t); }
std::string radkyK12(const QString& sql)
{
    return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql).join(u'\n').toStdString();
}

const QByteArray kPdfK12 = QByteArrayLiteral("%PDF-1.4\n% the offer\n%%EOF\n");

} // namespace

TEST(UzivatelOdeslanaPosta, OwnMailsAllWithARightAnAttachmentSavedAndAMailSentAgain)
{
    testsupport::PevnyCas den(QDate(2026, 3, 10));
    UzivatelskyProgram p;
    netservers::Server smtp(QStringLiteral("smtp"));
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(smtp.port());
    TH002.SMTP_mail = QStringLiteral("kancelar@firma.cz");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("nabidka.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kPdfK12);
    }
    p.odpovedi().fallback = ui::No;
    ASSERT_EQ(OdesliMail(QStringLiteral("odberatel@alfa.cz"), {}, {}, u8K12("Nabídka"), pdf, u8K12("Dobrý den, posíláme nabídku."), 0,
                         {}),
              StavMailu::Odeslano);
    // a colleague's mail
    const int ja = TH002.CU;
    TH002.CU = ja + 7;
    ASSERT_EQ(OdesliMail(QStringLiteral("jiny@beta.cz"), {}, {}, u8K12("Faktura"), {}, u8K12("Text"), 0, {}), StavMailu::Odeslano);
    TH002.CU = ja;
    QFile::remove(pdf);   // the file is gone; the log keeps its content
    ASSERT_EQ(smtp.mails().size(), 2);

    ASSERT_TRUE(p.menu({u8K12("Kancelář"), u8K12("E-mail")}));
    auto* k = p.okno<TFormK12>();
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->rbMoje->isChecked());
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 1);
    EXPECT_EQ(k->pFIBDataSet1->FieldValue(QStringLiteral("PREDMET")).toString(), u8K12("Nabídka"));
    p.klikni(k->rbVsechny);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 2);
    p.klikni(k->rbMoje);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 1);

    // the detail: the attachment listed, a double click saves it and says where
    k->PageControl1->setCurrentIndex(1);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(k->ListPrilohy->count(), 1);
    EXPECT_TRUE(k->ListPrilohy->item(0)->text().endsWith(QStringLiteral("nabidka.pdf")));
    p.odpovedi().clear();
    k->OtevriPrilohu(0);
    const QString zprava = p.odpovedi().texts().join(u'|');
    ASSERT_TRUE(zprava.startsWith(u8K12("Příloha byla uložena do "))) << zprava.toStdString();
    const QString ulozeno = zprava.mid(QString(u8K12("Příloha byla uložena do ")).size());
    EXPECT_TRUE(ulozeno.endsWith(QStringLiteral(".pdf")));
    QFile f(ulozeno);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kPdfK12);
    EXPECT_FALSE(QFileInfo(ulozeno).permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));

    // sent again: the compose window holds the mail, its attachment is sent again
    testsupport::ModalniSkript skript;
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormHD5*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->EditKomu->text(), QStringLiteral("odberatel@alfa.cz"));
        EXPECT_EQ(d->EditPredmet->text(), u8K12("Nabídka"));
        EXPECT_EQ(d->ListBox1->count(), 1);
        d->Odeslat();
    });
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    p.klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(smtp.mails().size(), 3) << p.odpovedi().texts().join(u'|').toStdString();
    const QByteArray mail = netservers::Server::read(smtp.mails()[2]);
    EXPECT_TRUE(mail.contains("nabidka.pdf")) << mail.left(1500).toStdString();
    EXPECT_EQ(radkyK12(QStringLiteral("select ADRESAT, PREDMET from K031 where CU = ") + QString::number(ja) + QStringLiteral(" order by ID")),
              u8K12("odberatel@alfa.cz|Nabídka\nodberatel@alfa.cz|Nabídka").toStdString());
    EXPECT_EQ(radkyK12(QStringLiteral("select count(*) from K031")), "3");

    // without the right to other users' mails "Všechny" is refused and the list stays the user's own
    testsupport::proved(p.instalace().sysDb(),
                        QStringLiteral("update or insert into H012 (CU, TABULKA, KOD, PRAVO) values (%1, 'K031', 'FX', 'N') "
                                       "matching (CU, TABULKA, KOD)")
                            .arg(ja));
    FormH02->pripravDotazy();
    FormH02->NactiVzorPrav();
    p.odpovedi().clear();
    p.klikni(k->rbVsechny);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(u8K12("Nemáte oprávnění prohlížet maily ostatních uživatelů !")))
        << p.odpovedi().texts().join(u'|').toStdString();
    EXPECT_TRUE(k->rbMoje->isChecked());
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 2);
}

// A stored name opens under an extension of letters and digits only, taken
// from the file's own name; a name to send again keeps no folder and no
// character a file name may not hold.
TEST(UzivatelOdeslanaPosta, StoredNamesAreCleanedBeforeAFileIsMade)
{
    const struct {
        const char* nazev;
        const char* pripona;
        const char* jmeno;
    } pripady[] = {
        {"C:\\Doklady\\faktura.pdf", "pdf", "faktura.pdf"},
        {"/tmp/nabidka.PDF", "PDF", "nabidka.PDF"},
        {"/tmp/x.p;d$f/../..", "", "priloha3"},
        {"../../etc/.profile", "profile", "profile"},
        {"/data.v1/soubor", "", "soubor"},
        {"zprava.sh\n.txt", "txt", "zprava.sh_.txt"},
        {"a.verylongextension", "verylongex", "a.verylongextension"},
        {"obr|?*.png", "png", "obr___.png"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        EXPECT_EQ(TSluzbaOdeslanePosty::BezpecnaPripona(u8K12(c.nazev)), u8K12(c.pripona));
        EXPECT_EQ(TSluzbaOdeslanePosty::BezpecnyNazev(u8K12(c.nazev), 3), u8K12(c.jmeno));
    }
    EXPECT_TRUE(TSluzbaOdeslanePosty::JeTextovyDokument(QStringLiteral("rtf")));
    EXPECT_FALSE(TSluzbaOdeslanePosty::JeTextovyDokument(QStringLiteral("pdf")));
    EXPECT_EQ(TSluzbaOdeslanePosty::PodminkaPuvodu(false, 4), QStringLiteral("(CU = 4)"));
    EXPECT_EQ(TSluzbaOdeslanePosty::PodminkaPuvodu(true, 4), QString());
}

// The current mail printed from the book's print list: who sent it, to whom,
// its subject, its attachment's name and its text; the user's other mail is
// not on the page.
TEST(UzivatelOdeslanaPosta, TheCurrentMailIsPrintedWithItsAttachments)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    testsupport::PevnyCas den(QDate(2026, 3, 10));
    UzivatelskyProgram p;
    netservers::Server smtp(QStringLiteral("smtp"));
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(smtp.port());
    TH002.SMTP_mail = QStringLiteral("kancelar@firma.cz");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("nabidka.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kPdfK12);
    }
    p.odpovedi().fallback = ui::No;
    ASSERT_EQ(OdesliMail(QStringLiteral("jiny@beta.cz"), {}, {}, u8K12("Upomínka"), {}, u8K12("Druhý text"), 0, {}), StavMailu::Odeslano);
    ASSERT_EQ(OdesliMail(QStringLiteral("odberatel@alfa.cz"), {}, {}, u8K12("Nabídka"), pdf, u8K12("Dobrý den, posíláme nabídku."), 0,
                         {}),
              StavMailu::Odeslano);

    ASSERT_TRUE(p.menu({u8K12("Kancelář"), u8K12("E-mail")}));
    auto* k = p.okno<TFormK12>();
    ASSERT_TRUE(k);
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 2);
    int radek = -1;
    for (int r = 0; r < k->DataSource1->rowCount() && radek < 0; ++r) {
        k->DBGrid1->setCurrentIndex(k->DataSource1->index(r, 0));
        if (k->pFIBDataSet1->FieldValue(QStringLiteral("PREDMET")).toString() == u8K12("Nabídka")) radek = r;
    }
    ASSERT_GE(radek, 0);
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TKMAIL01")));
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("mail")));
        p.klikni(k->btnF6);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString soubor = vystup.filePath(QStringLiteral("mail.pdf"));
    ASSERT_TRUE(QFileInfo::exists(soubor)) << p.odpovedi().texts().join(u'|').toStdString();
    const QString text = testsupport::textPdf(soubor);
    for (const char* co : {"Odeslaný e-mail", "odberatel@alfa.cz", "Nabídka", "nabidka.pdf", "Dobrý den, posíláme nabídku.", "10.03.2026"})
        EXPECT_TRUE(text.contains(u8K12(co))) << co << " in\n" << text.toStdString();
    for (const char* co : {"Upomínka", "jiny@beta.cz", "Druhý text"})
        EXPECT_FALSE(text.contains(u8K12(co))) << co << " in\n" << text.toStdString();
}
