// The head of a trade document: a partner typed into its name or company ID
// is found in the address book and fills the head; the issue date of a
// correction moves the due date only when left by keyboard and confirmed.
#include <QLineEdit>
#include <QTest>
#include "books/formc01.h"
#include "documents/obchod/ramec_fixture.h"
#include "shared/context/th002.h"
#include "shared/context/zpravy.h"
#include "documents/obchod/hlavickadokladu.h"
#include "support/modalni.h"
#include "support/prostredi.h"

using namespace obchodtest;

namespace {

class HlavaTest : public RamecTest {
protected:
    QLineEdit* pridejEdit(const QString& pole)
    {
        auto* e = new QLineEdit(frame->PanelA1);
        e->setObjectName(QStringLiteral("DBEdit") + pole);
        e->setProperty("pole", pole);
        e->setGeometry(300 + 90 * int(frame->PanelA1->children().size() % 8), 8, 85, 22);
        e->show();
        frame->NavazEditHlavicky(e);
        return e;
    }
    // Opens an issued invoice with edits for these head fields, new or corrected.
    void otevriFakturu(const QStringList& pole, bool novy)
    {
        testsupport::proved(data(), "update or insert into HC07 (FORMAUHR, NAZEV, SPLATNOST, TYP) values ('P', 'Převodem', 10, 'B') matching (FORMAUHR)");
        OknoDokladu& o = otevri(QStringLiteral("H024"));
        o.zacni(novy);
        o.hlava.Edit();
        o.hlava.FieldByName(QStringLiteral("FORMAUHR")).setAsString(QStringLiteral("P"));
        o.hlava.FieldByName(QStringLiteral("DATVYST")).setAsDate(QDate(2026, 3, 1));
        o.hlava.FieldByName(QStringLiteral("DATSPLAT")).setAsDate(QDate(2026, 3, 11));
        o.hlava.FieldByName(QStringLiteral("OBDOBIDPH")).setAsInteger(202603);
        o.hlava.FieldByName(QStringLiteral("OBDOBIKH")).setAsInteger(202603);
        o.frame->bF2a = novy;
        o.frame->bF9a = !novy;
        for (const QString& p : pole) edity[p] = pridejEdit(p);
        o.frame->ObnovEditHlavicky();
        zpracuj();
    }
    void napis(const QString& pole, const QString& text)
    {
        QLineEdit* e = edity.value(pole);
        QTest::mouseClick(e, Qt::LeftButton);
        zpracuj();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    QString hlava(const char* pole) { return okno->hlava.FieldByName(QLatin1String(pole)).AsString(); }
    QMap<QString, QLineEdit*> edity;
};

bool videlZacatek(const QStringList& texty, const QString& zacatek)
{
    for (const QString& t : texty)
        if (t.startsWith(zacatek)) return true;
    return false;
}

} // namespace

TEST(HledaniFirmy, SearchTextByLengthAndField)
{
    const struct {
        const char* pole;
        const char* hodnota;
        bool vnitro;
        const char* text;
    } pripady[] = {
        {"NAZEV", "ab", false, "$AB"},     {"NAZEV", "abc", false, "#ABC"},   {"NAZEVDO", " o'neil ", false, "#O'NEIL"},
        {"ICO", "25596641", false, "+25596641"}, {"NAZEV", "+123", false, "+123"}, {"NAZEVDO", "abc", true, "$^"},
        {"NAZEV", "", false, "$"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(obchod::HledanyTextFirmy(QLatin1String(p.pole), QString::fromUtf8(p.hodnota), p.vnitro), QString::fromUtf8(p.text))
            << p.pole << " " << p.hodnota;
    EXPECT_EQ(obchod::DnySplatnosti(10, 14), 14);
    EXPECT_EQ(obchod::DnySplatnosti(3, 14), 3);
    EXPECT_EQ(obchod::DnySplatnosti(10, 0), 10);
}

// Two letters search names starting with them, three or more names containing
// them, a company ID exactly; the chosen firm fills the head and the terms.
TEST_F(HlavaTest, PartnerTypedIntoTheHeadIsFoundAndFillsIt)
{
    otevriFakturu({QStringLiteral("NAZEV"), QStringLiteral("ICO"), QStringLiteral("MISTO")}, true);
    const struct {
        const char* pole;
        const char* text;
        const char* nabidnuto;
        const char* nazev;
    } pripady[] = {
        {"NAZEV", "al", "ALFA", "ALFA"},
        {"NAZEV", "eta", "BETA", "BETA"},
        {"ICO", "25596641", "ALFA", "ALFA"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        QStringList nabidnuto;
        {
            testsupport::ModalniSkript skript;
            skript.pak([&](QWidget* w) {
                auto* c01 = qobject_cast<TFormC01*>(w);
                ASSERT_NE(c01, nullptr);
                for (int r = 0; r < c01->pFIBDataSetC.RecordCount(); ++r)
                    nabidnuto << c01->pFIBDataSetC.valueAt(r, c01->pFIBDataSetC.fieldIndex(QStringLiteral("NAZEV"))).toString();
                QTest::keyClick(c01->DBGridC, Qt::Key_Return);
            });
            napis(QLatin1String(p.pole), QLatin1String(p.text));
            QTest::keyClick(edity.value(QLatin1String(p.pole)), Qt::Key_Tab);
            zpracuj();
        }
        EXPECT_EQ(nabidnuto, QStringList{QLatin1String(p.nabidnuto)});
        EXPECT_EQ(hlava("NAZEV"), QLatin1String(p.nazev));
    }
    // The last choice, ALFA: its address and terms, the due date by its own 14 days.
    EXPECT_EQ(hlava("ICO"), QStringLiteral("25596641"));
    EXPECT_EQ(hlava("DIC"), QStringLiteral("CZ25596641"));
    EXPECT_EQ(hlava("ULICE"), QStringLiteral("Polní 3"));
    EXPECT_EQ(edity.value(QStringLiteral("MISTO"))->text(), QStringLiteral("Brno"));
    EXPECT_EQ(hlava("ADRNAZEV1"), QStringLiteral("ALFA stavby s.r.o."));
    EXPECT_EQ(okno->hlava.FieldByName(QStringLiteral("DATSPLAT")).AsDate(), QDate(2026, 3, 15));
    EXPECT_EQ(okno->s003.CisDod, 1);
    EXPECT_EQ(QString(okno->s003.NazevDO), QStringLiteral("ALFA"));
    EXPECT_EQ(frame->eb1, 1);
    // The partner card is not built yet: picking a customer does not say so.
    EXPECT_FALSE(program->odpovedi().saw(QStringLiteral("Karta firmy zatím není k dispozici.")));
    // Leaving the partner unchanged looks nothing up.
    program->odpovedi().clear();
    {
        testsupport::ModalniSkript skript;
        QTest::mouseClick(edity.value(QStringLiteral("NAZEV")), Qt::LeftButton);
        QTest::keyClick(edity.value(QStringLiteral("NAZEV")), Qt::Key_Tab);
        zpracuj();
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// A corrected invoice: the issue date left by Tab asks before moving the due
// date; left by a mouse click it leaves the due date alone.
TEST_F(HlavaTest, IssueDateOfCorrectionAsksForDueDateOnlyWhenLeftByKeyboard)
{
    otevriFakturu({QStringLiteral("DATVYST"), QStringLiteral("DATSPLAT")}, false);
    okno->s003.FirSplat = 14;
    program->odpovedi().answer(ui::Yes);
    napis(QStringLiteral("DATVYST"), QStringLiteral("05.03.2026"));
    QTest::keyClick(edity.value(QStringLiteral("DATVYST")), Qt::Key_Tab);
    zpracuj();
    EXPECT_TRUE(program->odpovedi().saw(
        QStringLiteral("Opravit datum splatnosti 11.03.2026\rpodle datumu vystavení a formy úhrady na 19.03.2026 ?")))
        << zpravy().join('\n').toStdString();
    EXPECT_EQ(okno->hlava.FieldByName(QStringLiteral("DATSPLAT")).AsDate(), QDate(2026, 3, 19));
    EXPECT_EQ(edity.value(QStringLiteral("DATSPLAT"))->text(), QStringLiteral("19.03.2026"));

    program->odpovedi().clear();
    napis(QStringLiteral("DATVYST"), QStringLiteral("06.03.2026"));
    QTest::mouseClick(edity.value(QStringLiteral("DATSPLAT")), Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(okno->hlava.FieldByName(QStringLiteral("DATVYST")).AsDate(), QDate(2026, 3, 6));
    EXPECT_FALSE(videlZacatek(zpravy(), QStringLiteral("Opravit datum splatnosti"))) << zpravy().join('\n').toStdString();
    EXPECT_EQ(okno->hlava.FieldByName(QStringLiteral("DATSPLAT")).AsDate(), QDate(2026, 3, 19));
}

// A due date before the tax date or the issue date is only a warning.
// The head's values reach the edits that name them however the edits change
// meanwhile: an edit given another field, an edit added and an edit gone with
// a new one in its place.
TEST_F(HlavaTest, HeadEditsFollowTheirFieldsAsTheEditsChange)
{
    otevriFakturu({QStringLiteral("FORMAUHR"), QStringLiteral("OBDOBIDPH")}, true);
    QLineEdit* obdobi = edity.value(QStringLiteral("OBDOBIDPH"));
    EXPECT_EQ(obdobi->text(), QStringLiteral("202603"));
    EXPECT_EQ(edity.value(QStringLiteral("FORMAUHR"))->text().trimmed(), QStringLiteral("P"));

    okno->hlava.FieldByName(QStringLiteral("OBDOBIKH")).setAsInteger(202604);
    obdobi->setProperty("pole", QStringLiteral("OBDOBIKH"));
    frame->ObnovEditHlavicky();
    EXPECT_EQ(obdobi->text(), QStringLiteral("202604"));

    QLineEdit* splatnost = pridejEdit(QStringLiteral("DATSPLAT"));
    frame->ObnovEditHlavicky();
    EXPECT_EQ(splatnost->text(), hlava("DATSPLAT"));
    EXPECT_FALSE(splatnost->text().isEmpty());

    delete edity.take(QStringLiteral("FORMAUHR"));
    QLineEdit* forma = pridejEdit(QStringLiteral("FORMAUHR"));
    okno->hlava.FieldByName(QStringLiteral("FORMAUHR")).setAsString(QStringLiteral("H"));
    frame->ObnovEditHlavicky();
    EXPECT_EQ(forma->text().trimmed(), QStringLiteral("H"));
    EXPECT_EQ(obdobi->text(), QStringLiteral("202604"));
}

// The edits are kept between refreshes: an edit put later deep into a panel
// made after the first refresh gets its value, one taken out of the frame or
// moved in front of its siblings is handled as the frame now holds it.
TEST_F(HlavaTest, HeadEditsAddedDeepOrTakenOutLaterFollowTheHead)
{
    otevriFakturu({QStringLiteral("FORMAUHR")}, true);
    auto* panel = new QWidget(frame->PanelA1);
    auto* vnitrni = new QWidget(panel);
    frame->ObnovEditHlavicky();
    auto* obdobi = new QLineEdit(vnitrni);
    obdobi->setProperty("pole", QStringLiteral("OBDOBIDPH"));
    frame->ObnovEditHlavicky();
    EXPECT_EQ(obdobi->text(), QStringLiteral("202603"));

    QLineEdit* forma = edity.value(QStringLiteral("FORMAUHR"));
    QWidget venku;
    forma->setParent(&venku);
    forma->setText(QStringLiteral("x"));
    okno->hlava.FieldByName(QStringLiteral("OBDOBIDPH")).setAsInteger(202604);
    frame->ObnovEditHlavicky();
    EXPECT_EQ(forma->text(), QStringLiteral("x"));
    EXPECT_EQ(obdobi->text(), QStringLiteral("202604"));

    forma->setParent(vnitrni);
    vnitrni->raise();
    okno->hlava.FieldByName(QStringLiteral("FORMAUHR")).setAsString(QStringLiteral("H"));
    frame->ObnovEditHlavicky();
    EXPECT_EQ(forma->text().trimmed(), QStringLiteral("H"));
    forma->setParent(nullptr);
    delete forma;
    edity.remove(QStringLiteral("FORMAUHR"));
}

TEST_F(HlavaTest, EarlyDueDateWarns)
{
    TH002.PlatceDPH = QStringLiteral("A");
    otevriFakturu({QStringLiteral("DATSPLAT")}, true);
    okno->hlava.FieldByName(QStringLiteral("DATDPH")).setAsDate(QDate(2026, 3, 1));
    napis(QStringLiteral("DATSPLAT"), QStringLiteral("20.02.2026"));
    QTest::keyClick(edity.value(QStringLiteral("DATSPLAT")), Qt::Key_Tab);
    zpracuj();
    EXPECT_TRUE(program->odpovedi().saw(
        QStringLiteral("POZOR ! Zadané datum splatnosti je dříve\rnež datum uskutečnění zdanitelného plnění !")))
        << zpravy().join('\n').toStdString();
    EXPECT_EQ(okno->hlava.FieldByName(QStringLiteral("DATSPLAT")).AsDate(), QDate(2026, 2, 20));
}

// A new delivery date of an order goes into every line on Yes.
TEST_F(HlavaTest, OrderDeliveryDateIntoEveryLine)
{
    OknoDokladu& o = otevri(QStringLiteral("S042"));
    o.pridejRadek({{QStringLiteral("CISLO"), QStringLiteral("A1")}});
    o.pridejRadek({{QStringLiteral("CISLO"), QStringLiteral("B2")}});
    edity[QStringLiteral("TERMIN")] = pridejEdit(QStringLiteral("TERMIN"));
    program->odpovedi().answer(ui::Yes);
    napis(QStringLiteral("TERMIN"), QStringLiteral("20.04.2026"));
    QTest::keyClick(edity.value(QStringLiteral("TERMIN")), Qt::Key_Tab);
    zpracuj();
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Opravit termín všech položek objednávky ?")));
    for (int r = 0; r < o.radky.RecordCount(); ++r)
        EXPECT_EQ(o.radky.valueAt(r, o.radky.fieldIndex(QStringLiteral("TERMINB"))).toDate(), QDate(2026, 4, 20));
}

// A company ID that fails its check is reported once no firm was chosen for it.
TEST_F(HlavaTest, WrongCompanyIdIsReported)
{
    otevriFakturu({QStringLiteral("ICO")}, true);
    {
        testsupport::ModalniSkript skript;
        skript.jinak([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        napis(QStringLiteral("ICO"), QStringLiteral("12345678"));
        QTest::keyClick(edity.value(QStringLiteral("ICO")), Qt::Key_Tab);
        zpracuj();
    }
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Chybné IČ - kontrola modulo !"))) << zpravy().join('\n').toStdString();
    EXPECT_EQ(hlava("ICO"), QStringLiteral("12345678"));
    EXPECT_TRUE(hlava("NAZEV").isEmpty());
}

// A new invoice: the issue date gives the tax date and, without asking, the due date.
TEST_F(HlavaTest, IssueDateOfNewInvoiceSetsTaxAndDueDates)
{
    TH002.PlatceDPH = QStringLiteral("A");
    otevriFakturu({QStringLiteral("DATVYST"), QStringLiteral("DATSPLAT")}, true);
    napis(QStringLiteral("DATVYST"), QStringLiteral("10.04.2026"));
    QTest::keyClick(edity.value(QStringLiteral("DATVYST")), Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(okno->hlava.FieldByName(QStringLiteral("DATDPH")).AsDate(), QDate(2026, 4, 10));
    EXPECT_EQ(okno->hlava.FieldByName(QStringLiteral("DATSPLAT")).AsDate(), QDate(2026, 4, 20));
    EXPECT_EQ(QApplication::focusWidget(), edity.value(QStringLiteral("DATSPLAT")));   // Enter moved on
    EXPECT_FALSE(videlZacatek(zpravy(), QStringLiteral("Opravit datum splatnosti"))) << zpravy().join('\n').toStdString();
    EXPECT_GT(okno->s003.DPH2, 0.0f);
}

// The number series of a new document: its account goes to the head and the
// terms, its next number is shown without being reserved.
TEST_F(HlavaTest, NumberSeriesShowsTheNextNumber)
{
    testsupport::proved(data(), "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, AKTCISLO, MINCISLO, MAXCISLO) "
                                "values ('FV', 2, 'Faktury tuzemsko', '311000', 260041, 260001, 269999)");
    otevriFakturu({}, true);
    frame->DBEditA01B->setProperty("pole", QStringLiteral("FAKTURA"));
    QTest::mouseClick(frame->DBEditA01, Qt::LeftButton);
    zpracuj();
    frame->DBEditA01->selectAll();
    QTest::keyClicks(frame->DBEditA01, QStringLiteral("2"));
    QTest::keyClick(frame->DBEditA01, Qt::Key_Tab);
    zpracuj();
    EXPECT_EQ(hlava("KNIHA"), QStringLiteral("2"));
    EXPECT_EQ(hlava("UCETUC"), QStringLiteral("311000"));
    EXPECT_EQ(QString(okno->s003.UcetDO), QStringLiteral("311000"));
    EXPECT_EQ(hlava("FAKTURA"), QStringLiteral("260041"));
    EXPECT_EQ(frame->DBEditA01B->text(), QStringLiteral("260041"));
    EXPECT_EQ(testsupport::hodnota(data(), "select count(*) from H016"), QStringLiteral("0"));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// The delivery address: "/" offers the partner's contacts, any other text the address book.
TEST_F(HlavaTest, DeliveryAddressFromContactOrFirm)
{
    testsupport::proved(data(), "insert into H033 (CISLO, CKP, JMENO, ULICE, MISTO, PSC, TELEFON, EMAIL) values "
                                "(1, 1, 'Jana O''Hara', 'Dlouhá 1', 'Brno', '60300', '777111222', 'jana@alfa.cz')");
    testsupport::proved(data(), "insert into H033 (CISLO, CKP, JMENO) values (2, 1, 'Petr z Bety')");
    otevriFakturu({QStringLiteral("DODNAZEV1")}, true);
    okno->s003.CisDod = 1;
    const struct {
        const char* text;
        QStringList nabidnuto;
        const char* nazev;
        const char* ulice;
    } pripady[] = {
        {"/", {QStringLiteral("Jana O'Hara")}, "Jana O'Hara", "Dlouhá 1"},
        {"bet", {QStringLiteral("BETA")}, "BETA obchod", "Lesní 8"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        QStringList nabidnuto;
        {
            testsupport::ModalniSkript skript;
            skript.pak([&](QWidget* w) {
                auto* c01 = qobject_cast<TFormC01*>(w);
                ASSERT_NE(c01, nullptr);
                const int sloupec = c01->pFIBDataSetC.fieldIndex(
                    c01->pFIBDataSetC.hasField(QStringLiteral("JMENO")) ? QStringLiteral("JMENO") : QStringLiteral("NAZEV"));
                for (int r = 0; r < c01->pFIBDataSetC.RecordCount(); ++r) nabidnuto << c01->pFIBDataSetC.valueAt(r, sloupec).toString();
                QTest::keyClick(c01->DBGridC, Qt::Key_Return);
            });
            napis(QStringLiteral("DODNAZEV1"), QLatin1String(p.text));
            QTest::keyClick(edity.value(QStringLiteral("DODNAZEV1")), Qt::Key_Tab);
            zpracuj();
        }
        EXPECT_EQ(nabidnuto, p.nabidnuto);
        EXPECT_EQ(hlava("DODNAZEV1"), QString::fromUtf8(p.nazev));
        EXPECT_EQ(hlava("DODULICE"), QString::fromUtf8(p.ulice));
        EXPECT_EQ(frame->eb1, 2);
    }
    EXPECT_TRUE(hlava("EMAIL").isEmpty());   // BETA has no mail address: the contact's went with it
}

// The payment form left by Tab takes its type and asks before moving a
// correction's due date; left by a click it is not checked.
TEST_F(HlavaTest, PaymentFormMovesDueDateOfCorrectionOnYes)
{
    testsupport::proved(data(), "update or insert into HC07 (FORMAUHR, NAZEV, SPLATNOST, TYP, KOD) values ('H', 'Hotově', 0, 'H', 3) matching (FORMAUHR)");
    otevriFakturu({QStringLiteral("FORMAUHR"), QStringLiteral("DATSPLAT")}, false);
    program->odpovedi().answer(ui::Yes);
    napis(QStringLiteral("FORMAUHR"), QStringLiteral("H"));
    QTest::keyClick(edity.value(QStringLiteral("FORMAUHR")), Qt::Key_Tab);
    zpracuj();
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Opravit datum splatnosti 11.03.2026\rpodle formy úhrady na 01.03.2026 ?")))
        << zpravy().join('\n').toStdString();
    EXPECT_EQ(okno->hlava.FieldByName(QStringLiteral("DATSPLAT")).AsDate(), QDate(2026, 3, 1));
    EXPECT_EQ(QString(okno->s003.FUhrTypC), QStringLiteral("H"));
    EXPECT_EQ(hlava("KU1"), QStringLiteral("3"));
}

// With the statement period kept with the VAT period, a changed VAT period offers itself to the statement.
TEST_F(HlavaTest, VatPeriodOffersItselfToTheStatementPeriod)
{
    TH002.PlatceDPH = QStringLiteral("M");
    TH002.PeriodaKH = QStringLiteral("M");
    otevriFakturu({QStringLiteral("OBDOBIDPH"), QStringLiteral("OBDOBIKH")}, true);
    program->odpovedi().answer(ui::Yes);
    napis(QStringLiteral("OBDOBIDPH"), QStringLiteral("202604"));
    QTest::keyClick(edity.value(QStringLiteral("OBDOBIDPH")), Qt::Key_Tab);
    zpracuj();
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Nastavit období KH na 202604 ?"))) << zpravy().join('\n').toStdString();
    EXPECT_EQ(hlava("OBDOBIKH"), QStringLiteral("202604"));
    EXPECT_EQ(edity.value(QStringLiteral("OBDOBIKH"))->text(), QStringLiteral("202604"));
}

// A supplier's relationship code goes to the owning book window as message 2026.
TEST_F(HlavaTest, SupplierRelationshipIsSentToTheBook)
{
    testsupport::proved(data(), "update H031 set VZTAH = 'DO07' where CISLO = 2");
    OknoDokladu& o = otevri(QStringLiteral("S044"));
    edity[QStringLiteral("NAZEV")] = pridejEdit(QStringLiteral("NAZEV"));
    struct Zachyt : QObject {
        int cislo = 0, param1 = -1;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == ZpravaOkna::typ()) {
                cislo = static_cast<ZpravaOkna*>(e)->cislo;
                param1 = static_cast<ZpravaOkna*>(e)->param1;
            }
            return false;
        }
    } zachyt;
    o.installEventFilter(&zachyt);
    {
        testsupport::ModalniSkript skript;
        // An exact name is taken without the list.
        skript.jinak([](QWidget* w) { QTest::keyClick(qobject_cast<TFormC01*>(w)->DBGridC, Qt::Key_Return); });
        napis(QStringLiteral("NAZEV"), QStringLiteral("BETA"));
        QTest::keyClick(edity.value(QStringLiteral("NAZEV")), Qt::Key_Tab);
        zpracuj();
    }
    EXPECT_EQ(hlava("NAZEV"), QStringLiteral("BETA"));
    EXPECT_EQ(zachyt.cislo, 2026);
    EXPECT_EQ(zachyt.param1, 7);
    EXPECT_FALSE(program->odpovedi().saw(QStringLiteral("Karta firmy zatím není k dispozici.")));
}
