// The labels and the shortage list of "Sklady → Přijaté objednávky" (F6) as
// a user meets them: address labels of the marked orders with the mark
// written on request, dispatch labels of the order's lines sent to the label
// printer's queue of a print server of the test's own, and the shortage list
// mailed as a PDF to the people of its groups through an SMTP server on
// 127.0.0.1.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "platform/netservers.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/objednavky/formsdn.h"
#include "stock/objednavky/forms31.h"
#include "support/cupsserver.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_stitky_test {

using namespace cesta;

// Order 501 of eleven lines to a delivery address; order 502 of one line.
void udaje()
{
    // The orders below carry no phone number, so the 777000111 that the address label test looks
    // for can come only from this partner row.
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, TELEFON1) values (51, 'Gama s.r.o.', 'Gama s.r.o.', 'Brno', '777000111')"));
    // This order has two addresses, its own and the one in the DOD columns; the label test looks
    // for the second: Sklad Gama, Polní 9, Tišnov. Postcodes are stored without a space and
    // expected with one, so 12345 must come out as 123 45.
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, ULICE, MISTO, PSC, DODNAZEV1, DODULICE, DODMISTO, DODPSC,"
             " CISLOOBJ, MENA, TERMIN) values (501, 1, '2026-12-15', 'Gama s.r.o.', 'Gama s.r.o.', 'Hlavní 1', 'Brno', '60200',"
             " 'Sklad Gama', 'Polní 9', 'Tišnov', '12345', 'G-77', 'CZK', '2026-12-20 00:00')"));
    // With the DOD columns left out, the one address this order has is its own, whose 60200 is
    // expected as 602 00.
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, ULICE, MISTO, PSC, CISLOOBJ, MENA) values"
             " (502, 1, '2026-12-15', 'Gama s.r.o.', 'Gama s.r.o.', 'Hlavní 1', 'Brno', '60200', 'G-78', 'CZK')"));
    // Eleven lines are more than the address label is expected to list: the test wants POL9 there
    // and no POL10. One arg() call fills every %1, so r = 3 gives row 3, POL3, Díl 3 and 3 pieces
    // ordered.
    for (int r = 1; r <= 11; ++r)
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, MNOZDOD, PCENA, TYPD)"
                 " values (501, %1, 1, 'POL%1', 'POL%1', 'Díl %1', 'ks', %1, 0, 10, '2')")
                   .arg(r));
    // Ordered 4 and delivered 0, which is the 4,00 expected both on the dispatch label and in the
    // shortage list.
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, MNOZDOD, PCENA, TYPD)"
             " values (502, 1, 1, 'KABEL', 'KABEL', 'Kabel', 'm', 4, 0, 10, '2')"));
}

// Opens the book through the menu and may return null. ASSERT macros cannot be used in a function
// that returns a value, so a failed menu is only recorded here and the caller has to assert the
// pointer before using it.
TFormS31* kniha(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    if (k) k->DBGrid1->setFocus();
    return k;
}

// Makes the row of the given order current and leaves it so, because the Space or F6 that follows
// works from the current row. If the order is missing, the failure is recorded but the test runs
// on with the last row current.
void naObjednavku(TFormS31* k, const QString& cislo)
{
    k->DBGrid1->setFocus();
    for (int r = 0; r < k->DBGrid1->model()->rowCount(); ++r) {
        k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(r, 0));
        // The number is read from the dataset, not from the grid, so the change of row has to be
        // processed first; otherwise the previous order could be compared.
        zpracuj();
        if (k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed() == cislo) return;
    }
    ADD_FAILURE() << "no order " << cislo.toStdString();
}

// F6, the report chosen, its preview saved; the PDF's text.
QString tisk(TFormS31* k, const QString& sablona)
{
    // The directory is deleted when the function returns, so the PDF has to be turned into text
    // before that.
    QTemporaryDir vystup;
    {
        // The steps are queued before the click because the dialogs they work are modal: the click
        // does not return to this function while one is open. Their order is the order in which
        // the windows appear, first the list of reports, then the preview.
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(sablona));
        s.pak(ulozNahled(vystup.path(), QStringLiteral("st")));
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("st.pdf"));
    // An empty string stands for a PDF that was not written, so callers assert that the text is
    // not empty before they search it.
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf) : QString();
}

TEST(UzivatelStitkyObjednavek, AddressLabelsOfTheMarkedOrdersAndTheirMarkOnRequest)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    udaje();
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    // Space marks the current row, so each order is made current first; the marks are collected in
    // f5key, which must hold both before printing.
    for (const char* c : {"501", "502"}) {
        naObjednavku(k, u(c));
        UzivatelskyProgram::klavesa(Qt::Key_Space);
        zpracuj();
    }
    ASSERT_EQ(k->f5key.size(), 2);
    p.odpovedi().clear();
    // Yes is the answer to any question not answered otherwise, here the one about writing the
    // mark; without it the two database checks at the end would have nothing to find.
    p.odpovedi().fallback = ui::Yes;
    const QString text = tisk(k, u("TPROBJ71"));
    ASSERT_FALSE(text.isEmpty()) << "no PDF " << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Zapsat příznak tisku štítků do objednávek ?"))) << zpravy(p).toStdString();
    // One text holds the labels of both orders: POL9 and the delivery address belong to 501, KABEL
    // to 502.
    for (const QString& co : {u("501"), u("Sklad Gama"), u("Polní 9"), u("123 45"), u("Tišnov"), u("POL9"), u("502"), u("KABEL"),
                              u("602 00"), u("777000111")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u("POL10"))) << text.toStdString();
    // Both orders must have the flag and the date of confirmation, and below, S072 must have one
    // record for each of them.
    EXPECT_EQ(radky(u("select count(*) from S041 where TISKEXP = 'A' and DATPOTVRZ is not null")), QStringList{u("2")});
    EXPECT_EQ(radky(u("select count(*) from S072 where TEXT = 'Tisk adresních štítků'")), QStringList{u("2")});
}

TEST(UzivatelStitkyObjednavek, DispatchLabelsGoToTheLabelQueueAsOneJob)
{
    testsupport::CupsServer cups;
    const QString proc = cups.spust();
    // spust() returns an empty string on success and otherwise the reason, which becomes the text
    // of the skip. pridejFrontu() is checked the same way, but a failure there fails the test.
    if (!proc.isEmpty()) GTEST_SKIP() << proc.toStdString();
    ASSERT_EQ(cups.pridejFrontu(u("LPT1")), QString());
    UzivatelskyProgram p;
    udaje();
    // Both settings are global and are set before the book is opened; with them in this state the
    // job is expected in the queue LPT1 created above.
    TH002.ZebraPrN1 = QString();
    TS002.PortTiskCK = 0;
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    naObjednavku(k, u("502"));
    p.odpovedi().clear();
    // Stays -1 if the dialog step never runs, so the later comparison with 1 also proves that the
    // dialog was opened.
    int radku = -1;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TEXPRUV1")));
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDN*>(w);
            // An ASSERT inside the lambda leaves only the lambda; the test itself goes on and
            // fails on the checks after the block.
            ASSERT_TRUE(d) << w->metaObject()->className();
            radku = d->DBGrid1->rowCount();
            // Column 4 holds the number of labels: the 3 typed here must come back as P1,3 at the
            // end of the job, one job and not three.
            bunkaTabulky(d->DBGrid1, 0, 4, u("3"));
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        klikni(k->btnF6);
        zpracuj();
    }
    EXPECT_EQ(radku, 1);
    EXPECT_TRUE(p.odpovedi().saw(u("Expediční průvodky byly vytištěny !"))) << zpravy(p).toStdString();
    const QList<QByteArray> ulohy = cups.ulohy(u("LPT1"));
    ASSERT_EQ(ulohy.size(), 1);
    // The heading is expected without diacritics, and the quantity with a decimal comma.
    for (const char* co : {"\"EXPEDICNI PRUVODKA\"", "\"502\"", "\"KABEL\"", "\"Kabel\"", "\"4,00\"", "\"G-78\"", "P1,3\r\n"})
        EXPECT_TRUE(ulohy[0].contains(co)) << co << " in " << ulohy[0].toStdString();

    // A thousand labels: told, nothing sent.
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TEXPRUV1")));
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDN*>(w);
            ASSERT_TRUE(d);
            bunkaTabulky(d->DBGrid1, 0, 4, u("1000"));
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        klikni(k->btnF6);
        zpracuj();
    }
    EXPECT_FALSE(p.odpovedi().saw(u("Expediční průvodky byly vytištěny !"))) << zpravy(p).toStdString();
    // The queue still lists the job of the first print, so 1 means that nothing was added.
    EXPECT_EQ(cups.ulohy(u("LPT1")).size(), 1);
}

TEST(UzivatelStitkyObjednavek, TheShortageListIsMailedToThePeopleOfItsGroups)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    netservers::Server smtp(QStringLiteral("smtp"));
    UzivatelskyProgram p;
    udaje();
    // The port is known only once the test's server exists, so the mail settings are filled from
    // it, and before the print that sends the mail.
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(smtp.port());
    TH002.SMTP_mail = QStringLiteral("sklad@firma.cz");
    TH002.SMTP_user = QString();
    TH002.SMTP_pasw = QString();
    // The recipient is found over three rows: the KABEL card has ELE in STAT3, SC09 names ELE
    // 'zasob' for DRUH 3, and H011 holds the user 'zasobovac' with the address. The name in SC09
    // is just the beginning of the user's, so the test also covers a partial match.
    proved(u("insert into S010 (CISLO, NAZEV, MJ, STAT3) values ('KABEL', 'KABEL', 'm', 'ELE')"));
    proved(u("insert into SC09 (DRUH, KOD, NAZEV) values ('3', 'ELE', 'zasob')"));
    proved(u("insert into H011 (CU, UZIVATEL, EMAIL) values (71, 'zasobovac', 'zasobovac@firma.cz')"));
    // TS001 is shared with the other tests; the destructor puts the old value back even when an
    // ASSERT leaves the test early.
    struct Vnitro {
        int16_t puvodni = TS001.ObjPVnitro;
        ~Vnitro() { TS001.ObjPVnitro = puvodni; }
    } vnitro;
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    TS001.ObjPVnitro = 9;
    naObjednavku(k, u("502"));
    p.odpovedi().clear();
    const QString text = tisk(k, u("TPROBJ81"));
    ASSERT_FALSE(text.isEmpty()) << "no PDF " << zpravy(p).toStdString();
    for (const QString& co : {u("Seznam nedostatkového materiálu"), u("502"), u("KABEL"), u("4,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    // Asserted, not just expected, because the first mail is indexed right below.
    ASSERT_EQ(smtp.mails().size(), 1) << zpravy(p).toStdString();
    const QByteArray mail = netservers::Server::read(smtp.mails()[0]);
    EXPECT_TRUE(mail.contains("zasobovac@firma.cz"));
    EXPECT_TRUE(mail.contains("JVBERi0")) << "the PDF attached";
    // The envelope is checked apart from the message: an address in the message text does not
    // prove that the server was asked to deliver to it.
    EXPECT_TRUE(netservers::Server::read(smtp.file(QStringLiteral("mail_1.env"))).contains("zasobovac@firma.cz"));
}

} // namespace objednavky_uzivatel_stitky_test
