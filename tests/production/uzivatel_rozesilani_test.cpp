// The consumption of material on jobs mailed to the people responsible, as a
// user starts it from "Výroba → Kniha zakázek": F6, "Spotřeba materiálu na
// zakázky", "Rozeslat přehledy mailem" ticked, the question answered; the
// mails read back from a mail server the test starts on 127.0.0.1, and the
// protocol printed. The name of each PDF is made of the address's local part
// and nothing else.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "platform/db/database.h"
#include "platform/netservers.h"
#include "platform/ui.h"
#include "production/formv11.h"
#include "production/formvd6.h"
#include "production/rozesilani.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

namespace {

db::Database& firmaR() { return DataModule1->pFIBDBData; }

// Jobs 201 and 202 of one responsible address, 203 without one; one issue of material to each, last week.
void vydeje()
{
    const QDate den = rozesilani::MinulyTyden(programtime::today()).datum1.addDays(2);
    const struct {
        int zak;
        const char *email, *technik;
    } zakazky[] = {{201, "servis@firma.cz", "Dvořák"}, {202, "servis@firma.cz", "Novák"}, {203, "", "Svoboda"}};
    int doklad = 900;
    for (const auto& z : zakazky) {
        testsupport::proved(firmaR(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, NAZEVZAK, EMAIL, TECHNIK)"
                                                     " values (%1, 1, '1', 'Zákazník %1', 'Montáž %1', %2, '%3')")
                                          .arg(z.zak)
                                          .arg(*z.email ? QStringLiteral("'%1'").arg(QLatin1String(z.email)) : QStringLiteral("null"),
                                               QString::fromUtf8(z.technik)));
        ++doklad;
        testsupport::proved(firmaR(), QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO) values (%1, '60', 'SP', '%2', 'Výdej')")
                                          .arg(doklad)
                                          .arg(den.toString(Qt::ISODate)));
        testsupport::proved(firmaR(), QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, BU, SKLAD, CISLO, NAZEV,"
                                                     " POPIS, MJ, DRUH, MNOZ, CENA, KC, ZAKAZKA)"
                                                     " values (%1, 1, '%2', '60', 'SP', 2, 'A', 'N', 'N', 1, 'KABEL', 'Kabel', 'Kabel CYKY %3', 'm',"
                                                     " '9', 10, 25, 250, %3)")
                                          .arg(doklad)
                                          .arg(den.toString(Qt::ISODate))
                                          .arg(z.zak));
    }
}

// F6 "Spotřeba materiálu na zakázky" with the mail-out ticked; the protocol's preview saved into `vystup`.
void rozesli(UzivatelskyProgram& p, TFormV11* k, const QString& vystup)
{
    ModalniSkript s;
    s.pak(testsupport::nahledSestavy(QStringLiteral("TZAKVYH2")));
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormVD6*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        ASSERT_TRUE(d->CheckBoxMail->isVisibleTo(d));
        d->CheckBoxMail->setChecked(true);
        // last week and every job
        const rozesilani::Obdobi o = rozesilani::MinulyTyden(programtime::today());
        EXPECT_EQ(d->Datum1(), o.datum1);
        EXPECT_EQ(d->EditZakazka2->text(), QStringLiteral("9999999999"));
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    });
    s.pak(cesta::ulozNahled(vystup, QStringLiteral("protokol")));
    p.odpovedi().answer(ui::Yes);
    QTest::mouseClick(k->btnF6, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
}

class UzivatelRozesilani : public netservers::SAutoritou<> {};

} // namespace

// The week proposed and the files named: Monday to Sunday of the last whole
// week; a PDF's name keeps letters, digits and "._-" of the local part only.
TEST(RozesilaniPrehledu, TheWeekAndTheFileNames)
{
    const struct {
        QDate dnes, od, po;
    } tydny[] = {{QDate(2026, 12, 16), QDate(2026, 12, 7), QDate(2026, 12, 13)},
                 {QDate(2026, 12, 20), QDate(2026, 12, 7), QDate(2026, 12, 13)},
                 {QDate(2026, 12, 14), QDate(2026, 12, 7), QDate(2026, 12, 13)}};
    for (const auto& t : tydny) {
        const rozesilani::Obdobi o = rozesilani::MinulyTyden(t.dnes);
        EXPECT_EQ(o.datum1, t.od) << t.dnes.toString().toStdString();
        EXPECT_EQ(o.datum2, t.po) << t.dnes.toString().toStdString();
    }
    const QDate d(2026, 12, 7);
    EXPECT_EQ(QFileInfo(rozesilani::SouborPrehledu(QStringLiteral("/tmp/x"), d, QStringLiteral("servis@firma.cz"))).fileName(),
              QStringLiteral("20261207_servis.pdf"));
    EXPECT_EQ(QFileInfo(rozesilani::SouborPrehledu(QStringLiteral("/tmp/x"), d, QStringLiteral("a;rm -rf@b"))).fileName(),
              QStringLiteral("20261207_arm-rf.pdf"));
    EXPECT_EQ(QFileInfo(rozesilani::SouborPrehledu(QStringLiteral("/tmp/x"), d, QStringLiteral("../../etc/passwd@b"))).fileName(),
              QStringLiteral("20261207_etcpasswd.pdf"));
    EXPECT_EQ(rozesilani::SouborPrehledu(QStringLiteral("/tmp/x"), d, QStringLiteral("../x@b")), QStringLiteral("/tmp/x/20261207_x.pdf"));
    // one address only: anything that would send the mail elsewhere too is no address
    const struct {
        const char* adresa;
        bool platna;
    } adresy[] = {{"servis@firma.cz", true}, {"a@b;rm", false}, {"a@b.cz;rm@c.cz", false}, {"a@b.cz, c@d.cz", false},
                  {"Jan <a@b.cz>", false}, {"a@@b.cz", false}, {"ab.cz", false}, {"a@b", false}, {"", false}};
    for (const auto& a : adresy) EXPECT_EQ(rozesilani::PlatnaAdresa(QString::fromLatin1(a.adresa)), a.platna) << a.adresa;
    // the closing is escaped in the HTML body
    EXPECT_TRUE(rozesilani::TextPrehledu(rozesilani::MinulyTyden(d), QStringLiteral("<b>Jan</b>")).contains(QStringLiteral("&lt;b&gt;Jan")));
}

// Two jobs of one address: one mail naming the period with one PDF of both
// jobs; the job without an address: "Není zadán email" in the protocol.
TEST_F(UzivatelRozesilani, OneMailPerAddressAndTheProtocol)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    netservers::Server smtp(QStringLiteral("smtp"));
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(smtp.port());
    TH002.SMTP_mail = QStringLiteral("vyroba@firma.cz");
    vydeje();
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    QTemporaryDir vystup;
    rozesli(p, k, vystup.path());
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Bude provedeno rozeslání přehledů zakázek\rna email zodpovědným pracovníkům. Souhlasíte ?")))
        << p.odpovedi().texts().join('|').toStdString();
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Bylo provedeno rozeslání přehledů zakázek (1)"))) << p.odpovedi().texts().join('|').toStdString();
    ASSERT_EQ(smtp.mails().size(), 1);
    const QByteArray mail = netservers::Server::read(smtp.mails()[0]);
    EXPECT_TRUE(mail.contains("servis@firma.cz"));
    EXPECT_TRUE(mail.contains("JVBERi0"));   // the PDF went with it
    EXPECT_EQ(mail.count("JVBERi0"), 1);
    const rozesilani::Obdobi o = rozesilani::MinulyTyden(programtime::today());
    EXPECT_TRUE(mail.contains((o.datum1.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("_servis.pdf")).toUtf8())) << mail.left(2000).toStdString();
    const QString pdf = QDir(vystup.path()).filePath(QStringLiteral("protokol.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString text = testsupport::textPdf(pdf).simplified();
    for (const char* t : {"servis@firma.cz", "Novák", "201, 202", "Odesláno", "Není zadán email", "Svoboda"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
}

// A mail server that does not answer: each address gets its own message and
// the protocol says it was not sent.
TEST_F(UzivatelRozesilani, AnUnreachableServerIsToldPerAddress)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    int port = 0;
    {
        netservers::Server zavreny(QStringLiteral("smtp"));
        port = zavreny.port();
    }
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(port);
    TH002.SMTP_mail = QStringLiteral("vyroba@firma.cz");
    vydeje();
    // a second address of its own, and one that is no address
    testsupport::proved(firmaR(), QStringLiteral("update V021 set EMAIL = 'dilna@firma.cz' where ZAKAZKA = 202"));
    testsupport::proved(firmaR(), QStringLiteral("update V021 set EMAIL = 'a@b;rm' where ZAKAZKA = 203"));
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    QTemporaryDir vystup;
    rozesli(p, k, vystup.path());
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Bylo provedeno rozeslání přehledů zakázek (0)"))) << p.odpovedi().texts().join('|').toStdString();
    // one message of the mail routine for each of the two addresses, besides the question and the summary
    EXPECT_GE(p.odpovedi().texts().size(), 4) << p.odpovedi().texts().join('|').toStdString();
    const QString text = testsupport::textPdf(QDir(vystup.path()).filePath(QStringLiteral("protokol.pdf"))).simplified();
    EXPECT_EQ(text.count(QStringLiteral("Nepodařilo se spojit se serverem")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Neplatná adresa, neodesláno"))) << text.toStdString();
}
