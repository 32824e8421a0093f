// The compose window and the address window: addresses of a firm given as
// "#" + name, the address-book search from the To field, the address window's
// lists and buttons, attachments and the question before sending without a
// subject.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include "firmatest.h"
#include "platform/memtable/memtable.h"
#include "shared/dialogs/formhd5.h"
#include "shared/dialogs/formhdk.h"
#include "shared/transfer/posta.h"
#include "support/modalni.h"

namespace {

class FormHD5Test : public firmatest::FirmaTest {
protected:
    void SetUp() override
    {
        FirmaTest::SetUp();
        // the contact table of the address book, where the template has none yet
        if (cislo(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'H033'")) == 0)
            proved(QStringLiteral("create table H033 (CISLO integer, JMENO varchar(50), EMAIL varchar(80))"));
        struct Firma {
            int cislo;
            const char* nazev;
            const char* nazev1;
            const char* email;
        } firmy[] = {{1, "Alfa stavby", "Alfa stavby s.r.o.", "info@alfa.cz"},
                     {2, "Beta obchod", "Beta", "obchod@beta.cz"},
                     {3, "Gama bez adresy", "Gama", ""},
                     {4, "Šťastný dům", "Šťastný", "stastny@dum.cz"}};
        for (const Firma& f : firmy)
            proved(QStringLiteral("insert into H031 (CISLO, NAZEV, NAZEV1, ADRESAEMAIL, MISTO) values (:C, :N, :N1, :E, 'Brno')"),
                   [&](db::Query& q) {
                       q.ParamByName(QStringLiteral("C")).setInteger(f.cislo);
                       q.ParamByName(QStringLiteral("N")).setString(QString::fromUtf8(f.nazev));
                       q.ParamByName(QStringLiteral("N1")).setString(QString::fromUtf8(f.nazev1));
                       q.ParamByName(QStringLiteral("E")).setString(QString::fromUtf8(f.email));
                   });
        int ckp = 0;
        for (auto [c, j, e] : {std::tuple{1, "Jan Novák", "novak@alfa.cz"}, std::tuple{1, "Eva Malá", "mala@alfa.cz"},
                               std::tuple{2, "Petr Beták", ""}})
            proved(QStringLiteral("insert into H033 (CISLO, CKP, JMENO, EMAIL) values (:C, :K, :J, :E)"), [&](db::Query& q) {
                q.ParamByName(QStringLiteral("C")).setInteger(c);
                q.ParamByName(QStringLiteral("K")).setInteger(++ckp);
                q.ParamByName(QStringLiteral("J")).setString(QString::fromUtf8(j));
                q.ParamByName(QStringLiteral("E")).setString(QString::fromUtf8(e));
            });
        proved(QStringLiteral("insert into H011 (CU, UZIVATEL, EMAIL, TELEFON) values (1, 'Kolega', 'kolega@firma.cz', '123')"));
        proved(QStringLiteral("insert into H011 (CU, UZIVATEL, EMAIL) values (0, 'správce', 'spravce@firma.cz')"));
        TH002.SMTP_host = QStringLiteral("127.0.0.1");
        TH002.SMTP_name = QStringLiteral("Stavební huť");
        TH002.SMTP_mail = QStringLiteral("kancelar@firma.cz");
    }
    void TearDown() override
    {
        MailFirma.clear();
        FirmaTest::TearDown();
    }
    static QStringList emaily(MemTable& t)
    {
        QStringList r;
        for (t.First(); !t.Eof(); t.Next()) r << t.FieldByName(QStringLiteral("EMAIL")).AsString();
        return r;
    }
};

} // namespace

TEST_F(FormHD5Test, AddressBookRowsForMail)
{
    MemTable t;
    NactiAdresyMailu(t, QString());
    EXPECT_EQ(emaily(t), (QStringList{"info@alfa.cz", "novak@alfa.cz", "mala@alfa.cz", "obchod@beta.cz", "stastny@dum.cz"}));
    NactiAdresyMailu(t, QStringLiteral("šťastný"));
    EXPECT_EQ(emaily(t), (QStringList{"stastny@dum.cz"}));
    NactiAdresyMailu(t, QStringLiteral("novák"));   // a contact's name
    EXPECT_EQ(emaily(t), (QStringList{"novak@alfa.cz"}));
    NactiAdresyMailu(t, QStringLiteral("stastny@"));   // an address, without diacritics
    EXPECT_EQ(emaily(t), (QStringList{"stastny@dum.cz"}));
    NactiAdresyMailu(t, QStringLiteral("obchod"), true);   // the firm's name only
    EXPECT_EQ(emaily(t), (QStringList{"obchod@beta.cz"}));
    NactiAdresyMailu(t, QStringLiteral("nikdo"));
    EXPECT_TRUE(t.IsEmpty());
}

TEST_F(FormHD5Test, FirmGivenByNameOffersItsAddresses)
{
    testsupport::ModalniSkript skript;
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormHD5*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Nová zpráva"));
        EXPECT_EQ(d->EditKomu->text(), QStringLiteral("info@alfa.cz"));
        EXPECT_EQ(d->EditPredmet->text(), QStringLiteral("Nabídka"));
        EXPECT_EQ(d->ListBox1->count(), 2);
        EXPECT_EQ(d->panelPrilohy->text(), QStringLiteral("Přílohy: 2"));
        EXPECT_EQ(d->panelJmeno->text(), QStringLiteral("Jméno:  Stavební huť"));
        EXPECT_TRUE(d->adresyViditelne());
        EXPECT_TRUE(d->zadaniAdresy);
        EXPECT_EQ(d->DatAdr->RecordCount(), 3);
        // choosing the second row takes its address and hides the list
        d->DBGrid1->selectRow(1);
        d->VyberAdresu();
        EXPECT_FALSE(d->adresyViditelne());
        EXPECT_EQ(d->EditKomu->text(), QStringLiteral("novak@alfa.cz"));
        d->reject();
    });
    NovyMail(QStringLiteral("#Alfa"), QStringLiteral("Nabídka"), QStringLiteral("\"a.pdf\"\n\"b.pdf\""),
             QStringLiteral("text"));
}

TEST_F(FormHD5Test, RemarkToTheMakerFromTheMenu)
{
    testsupport::ModalniSkript skript;
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormHD5*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->EditKomu->text(), QStringLiteral("podpora@korvantis.cz"));
        EXPECT_EQ(d->EditPredmet->text(), QStringLiteral("připomínka k programu Korvantis 2.1.60.9"));
        EXPECT_EQ(d->ListBox1->count(), 0);
        EXPECT_EQ(d->focusWidget(), d->RichEdit1);
        d->reject();
    });
    PoslatPripominkuMailem();
}

TEST_F(FormHD5Test, WithoutAMailServerNoWindowOpens)
{
    TH002.SMTP_host = QString();
    testsupport::ModalniSkript skript;   // no step: a window would fail the test
    NovyMail(QStringLiteral("a@b.cz"), QString(), QString(), QString());
    ASSERT_EQ(zpravy().size(), 1);
    EXPECT_TRUE(zpravy()[0].contains(QStringLiteral("SMTP")));
}

TEST_F(FormHD5Test, EnterInToSearchesOnlyForAPartOfAName)
{
    TFormHD5 d;
    d.show();
    testsupport::napisAOdesli(d.EditKomu, QStringLiteral("beta"));
    EXPECT_TRUE(d.adresyViditelne());
    EXPECT_EQ(emaily(*d.DatAdr), (QStringList{"obchod@beta.cz"}));
    QTest::keyClick(d.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(d.EditKomu->text(), QStringLiteral("obchod@beta.cz"));
    EXPECT_FALSE(d.adresyViditelne());
    EXPECT_EQ(d.focusWidget(), d.EditPredmet);

    TFormHD5 d2;
    d2.show();
    testsupport::napisAOdesli(d2.EditKomu, QStringLiteral("nekdo@jinde.cz"));
    EXPECT_FALSE(d2.adresyViditelne());
    EXPECT_EQ(d2.EditKomu->text(), QStringLiteral("nekdo@jinde.cz"));
}

TEST_F(FormHD5Test, AttachmentsAndSendingWithoutSubject)
{
    TFormHD5 d;
    d.Napln(QStringLiteral("a@b.cz"), QString(), QStringLiteral("\"1.pdf\"\n\"2.pdf\"\n\"3.pdf\""),
            QStringLiteral("Dobrý den"));
    d.show();
    d.ListBox1->setCurrentRow(2);
    odpovedi.answer(ui::Yes);
    d.OdstranPrilohu();
    EXPECT_EQ(d.ListBox1->count(), 2);
    EXPECT_EQ(d.ListBox1->currentRow(), 1);
    EXPECT_EQ(d.panelPrilohy->text(), QStringLiteral("Přílohy: 2"));
    EXPECT_EQ(zpravy().last(), QStringLiteral("Opravdu odstranit přílohu ? "));
    // no to the question: the attachment stays
    odpovedi.answer(ui::No);
    d.OdstranPrilohu();
    EXPECT_EQ(d.ListBox1->count(), 2);

    odpovedi.answer(ui::No);
    d.Odeslat();
    EXPECT_EQ(zpravy().last(), QStringLiteral("Není zadán předmět zprávy !\rOpravdu odeslat ?"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.EditKomu->text(), QStringLiteral("a@b.cz"));
    EXPECT_EQ(d.RichEdit1->toPlainText(), QStringLiteral("Dobrý den"));

    // attaching a chosen file
    odpovedi.answerFile(QStringLiteral("/tmp/x y.pdf"));
    d.Pripojit();
    EXPECT_EQ(d.ListBox1->item(2)->text(), QStringLiteral("\"/tmp/x y.pdf\""));
    // my own address
    TH002.AdresaEmail = QStringLiteral("firma@firma.cz");
    d.MujEmail();
    EXPECT_EQ(d.EditKomu->text(), QStringLiteral("firma@firma.cz"));
}

TEST_F(FormHD5Test, AddressWindowFillsToCopyAndBlindCopy)
{
    MailFirma = QStringLiteral("Alfa");
    TFormHD5 d;
    d.EditKomu->setText(QStringLiteral("prvni@x.cz;"));
    testsupport::ModalniSkript skript;
    skript.pak([](QWidget* w) {
        auto* a = qobject_cast<TFormHDK*>(w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->windowTitle(), QStringLiteral("Zadání email adresy"));
        EXPECT_EQ(a->EditFirma->text(), QStringLiteral("Alfa"));
        EXPECT_EQ(a->EditKomu->text(), QStringLiteral("prvni@x.cz; "));
        EXPECT_TRUE(a->rbKontakty->isChecked());
        EXPECT_EQ(a->DBGrid1->model()->rowCount(), 3);   // the firm's own rows
        a->DBGrid1->selectRow(1);
        a->PridejKomu();
        a->PridejKomu();   // the same address twice is kept once
        EXPECT_EQ(a->EditKomu->text(), QStringLiteral("prvni@x.cz; novak@alfa.cz; "));
        a->DBGrid1->selectRow(2);
        a->PridejKopie();
        // the search filters the address-book rows by name or address
        testsupport::pis(a->EditHledej, QStringLiteral("MALÁ"));
        EXPECT_EQ(a->DBGrid1->model()->rowCount(), 1);
        a->EditHledej->clear();
        a->rbAdresar->setChecked(true);
        EXPECT_EQ(a->DBGrid1->model()->rowCount(), 5);
        a->rbKolegove->setChecked(true);
        EXPECT_EQ(a->DBGrid1->model()->rowCount(), 1);   // users above 0 only
        a->DBGrid1->selectRow(0);
        a->PridejSkryta();
        a->accept();
    });
    d.Komu();
    EXPECT_EQ(d.EditKomu->text(), QStringLiteral("prvni@x.cz; novak@alfa.cz; "));
    EXPECT_EQ(d.ccList, QStringLiteral("mala@alfa.cz; "));
    EXPECT_EQ(d.bccList, QStringLiteral("kolega@firma.cz; "));

    // Enter on a row takes its address as the whole To and closes with OK
    testsupport::ModalniSkript skript2;
    skript2.pak([](QWidget* w) {
        auto* a = qobject_cast<TFormHDK*>(w);
        ASSERT_NE(a, nullptr);
        QTest::keyClick(a->EditHledej, Qt::Key_Down);
        QTest::keyClick(a->EditHledej, Qt::Key_Return);
        EXPECT_EQ(a->result(), QDialog::Accepted);
    });
    d.Komu();
    EXPECT_EQ(d.EditKomu->text(), QStringLiteral("novak@alfa.cz"));
}
