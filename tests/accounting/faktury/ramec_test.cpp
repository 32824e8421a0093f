// The issued-invoice frame in a small host of its own (the head and line
// buffers of an invoice, as the book binds them): the head, pages and total
// groups, the VAT rates following the VAT date, the CZK total following the
// invoice total, the date colours, the texts, and input the head refuses.
#include <QApplication>
#include <algorithm>
#include <functional>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include "accounting/faktury/frameuf3.h"
#include "accounting/faktury/radkyfaktury.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "documents/ts003.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace ramectest {

// The owner of the frame as the book is: U223, U224 and U224F4, the terms,
// the frame bound to them; it counts the Esc keys that reach it and the band
// fields the frame reports.
class HostFaktury : public QWidget {
public:
    HostFaktury()
    {
        EXPECT_TRUE(fv::DefinujU223(U223));
        fv::DefinujU224(U224);
        fv::DefinujU224(U224F4);
        U223.Open();
        U224.Open();
        U224F4.Open();
        s003.Kurz = Currency::fromInt(1);
        s003.Mena = QStringLiteral("CZK");
        auto* l = new QVBoxLayout(this);
        frame = new TFrameUF3(this);
        l->addWidget(frame);
        frame->tabA2 = QStringLiteral("H024");
        frame->TypK = QStringLiteral("FV");
        frame->DSA1 = &U223;
        frame->DSA2 = &U224;
        frame->DSA2F4 = &U224F4;
        frame->HandleKnihy = this;
        frame->S003 = &s003;
        frame->typCeny = QStringLiteral("1");
        frame->druhDPH = QStringLiteral("U");
        frame->NastavZdroje();
        frame->DBGridA2Init(frame->DBGridA2, QStringLiteral("H024"));
        frame->DBGridA3Init();
        frame->PasmoHlavickyExit = [this](const QString& p) { pasma << p; };
    }
    ~HostFaktury() override
    {
        delete frame;
    }

    // A new invoice of June 2012 at that year's rates.
    void zacni()
    {
        U223.Append();
        auto f = [this](const char* p) { return U223.FieldByName(QLatin1String(p)); };
        f("FAKTURA").setAsInteger(1);
        f("KNIHA").setAsInteger(1);
        f("MENA").setAsString(QStringLiteral("CZK"));
        f("KURZ").setAsCurrency(Currency::fromInt(1));
        f("KOEFKURZU").setAsCurrency(Currency::fromInt(1));
        f("DATVYST").setAsDate(QDate(2012, 6, 15));
        f("DATDPH").setAsDate(QDate(2012, 6, 15));
        f("OBDOBIDPH").setAsInteger(201206);
        f("OBDOBIKH").setAsInteger(201206);
        f("DPH2").setAsCurrency(Currency::fromInt(20));
        f("DPH1").setAsCurrency(Currency::fromInt(14));
        f("DPH3").setAsCurrency(Currency{});
        U223.Post();
        frame->bF2a = true;
        frame->UkazHlavicku();
    }

    MemTable U223{QStringLiteral("U223")}, U224{QStringLiteral("U224")}, U224F4{QStringLiteral("U224F4")};
    TS003Rec s003;
    TFrameUF3* frame = nullptr;
    QStringList pasma;
    int esc = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape) ++esc;
        QWidget::keyPressEvent(e);
    }
};

class RamecFakturyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = std::make_unique<testsupport::UzivatelskyProgram>();
        th002 = TH002;
        TH002.PlatceDPH = QStringLiteral("A");
        host = std::make_unique<HostFaktury>();
        host->resize(1400, 900);
        host->show();
        QApplication::setActiveWindow(host.get());
        host->zacni();
        zpracuj();
        program->odpovedi().clear();
    }
    void TearDown() override
    {
        host.reset();
        TH002 = th002;
        program.reset();
    }
    static void zpracuj() { testsupport::UzivatelskyProgram::zpracujUdalosti(); }
    TFrameUF3* frame() const { return host->frame; }
    QLineEdit* edit(const char* pole) const
    {
        QLineEdit* e = frame()->EditPole(QLatin1String(pole));
        EXPECT_NE(e, nullptr) << pole;
        return e;
    }
    // Types into a head edit as a user does, then leaves it by Tab.
    void napis(const char* pole, const QString& text, bool tab = true)
    {
        QLineEdit* e = edit(pole);
        QTest::mouseClick(e, Qt::LeftButton);
        zpracuj();
        e->selectAll();
        QTest::keyClicks(e, text);
        if (tab) QTest::keyClick(e, Qt::Key_Tab);
        zpracuj();
    }
    QString hlava(const char* pole) const { return host->U223.FieldByName(QLatin1String(pole)).AsString(); }
    Currency castka(const char* pole) const { return host->U223.FieldByName(QLatin1String(pole)).AsCurrency(); }
    QString popisek(const char* jmeno) const
    {
        auto* l = frame()->findChild<QLabel*>(QLatin1String(jmeno));
        EXPECT_NE(l, nullptr) << jmeno;
        return l ? l->text() : QString();
    }
    QStringList zpravy() { return program->odpovedi().texts(); }

    std::unique_ptr<testsupport::UzivatelskyProgram> program;
    std::unique_ptr<HostFaktury> host;
    TH002Rec th002;
};

} // namespace ramectest

using namespace ramectest;

// The head fields, the four pages with their groups and the read-only
// displays on the info colour, the texts on money green.
TEST_F(RamecFakturyTest, HeadPagesAndTotalGroupsAreLaidOut)
{
    QTabWidget* p = frame()->PageControlA1;
    ASSERT_EQ(p->count(), 4);
    EXPECT_EQ(p->tabText(0), QStringLiteral("Položky"));
    EXPECT_EQ(p->tabText(1), QStringLiteral("Další údaje"));
    EXPECT_EQ(p->tabText(2), QStringLiteral("Poštovní adresa"));
    EXPECT_EQ(p->widget(3)->findChild<QPlainTextEdit*>(QStringLiteral("DBMemoA1")), frame()->DBMemoA1);
    for (const char* pole : {"KNIHA", "FAKTURA", "DATVYST", "NAZEV", "ULICE", "MISTO", "PSC", "ZEME", "KODZEME", "ICO",
                             "DIC", "FORMAUHR", "NAZEVFUHR", "KU1", "CISLOUCTU", "SMER", "DRUHDOD", "KSYM", "DATDPH",
                             "OBDOBIDPH", "OBDOBIKH", "DATSPLAT", "UCETUC", "MENA", "KURZ", "KCBD2", "KCDPH2", "KCCEL2",
                             "KCBD1", "KCDPH1", "KCCEL1", "KCBD3", "KCDPH3", "KCCEL3", "KCBD", "KCDPH", "KCDCEL", "KCND",
                             "KCOSVOB", "KCZAOK", "FAKTCELK", "DODNAZEV1", "ZPUSDOPR", "CISLOOBJ", "ZNAK", "DOKLAD",
                             "DODLIST", "KODOZ", "NAZEVOZ", "STRED", "NAZEVSTRED", "ZAKAZKA", "NAZEVZAK", "JMENO1",
                             "TEL1", "VARSYM", "KOEFKURZU", "PUVDOKLAD", "EMAIL", "BAUCET2", "BASMER2", "DATZAPL",
                             "KCZAPL", "CMZAPL", "KRCM", "UPOMINKA", "ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO",
                             "ADRPSC", "ADRZEME", "VIES_DIC", "VIES_DATUM", "VIES_IDENT", "VIES_NAZEV", "NAZEV1", "NAZEV2"})
        edit(pole);
    EXPECT_EQ(frame()->DBEditA01C, edit("DATVYST"));
    EXPECT_EQ(frame()->DBEditA16B, edit("KURZ"));
    const QColor infoBk(255, 255, 225);
    for (const char* pole : {"KCCEL1", "KCCEL2", "KCCEL3", "KCOSVOB", "KCZAOK", "KCBD", "KCDPH", "KCDCEL", "NAZEVFUHR"}) {
        EXPECT_TRUE(edit(pole)->isReadOnly()) << pole;
        EXPECT_EQ(edit(pole)->palette().color(QPalette::Base), infoBk) << pole;
    }
    for (const char* pole : {"KCBD2", "KCDPH2", "KCND", "FAKTCELK", "DATDPH", "KURZ"}) EXPECT_FALSE(edit(pole)->isReadOnly()) << pole;
    EXPECT_EQ(frame()->DBMemoA1->palette().color(QPalette::Base), QColor(192, 220, 192));
    EXPECT_EQ(frame()->GroupStavUhrad->title(), QStringLiteral(" Stav úhrad: "));
    EXPECT_EQ(frame()->CheckBoxOpravnyDD->text(), QStringLiteral("Opravný DD"));
    EXPECT_EQ(frame()->CheckBoxDDPP->text(), QStringLiteral("Přij.platba"));
    for (auto [b, t] : {std::pair{frame()->btnAdr1, "Sídlo firmy"}, {frame()->btnAdr2, "Poštovní adresa"},
                        {frame()->btnAdr3, "Adresa dodání"}, {frame()->btnAdr4, "Vymazat adresu"},
                        {frame()->btnB1, "Kontrola VIES"}, {frame()->btnB5, "Načíst kurz"},
                        {frame()->btnB4, "Přepočet cen"}, {frame()->btnPrepocetDPH, "Přepočet DPH (F5)"}})
        EXPECT_EQ(b->text(), QString::fromUtf8(t));
    // The head as loaded: the rates of 2012 in both groups' labels.
    EXPECT_EQ(popisek("LabelSazba2"), QStringLiteral("Základní sazba 20%"));
    EXPECT_EQ(popisek("LabelSazba1"), QStringLiteral("Snížená sazba 14%"));
    EXPECT_EQ(popisek("LabelSazba3"), QStringLiteral("2.snížená sazba  0%"));
    EXPECT_EQ(popisek("LabelSazba2B"), QStringLiteral("Základní sazba 20%"));
    EXPECT_EQ(edit("DATVYST")->text(), QStringLiteral("15.06.2012"));
}

// Totals computed elsewhere show as money; the payment state shows what is
// left to pay in CZK and, for a foreign currency, in the currency.
TEST_F(RamecFakturyTest, TotalsAndPaymentStateFollowTheHead)
{
    MemTable& h = host->U223;
    h.Edit();
    h.FieldByName(QStringLiteral("KCBD2")).setAsCurrency(Currency::fromInt(1000));
    h.FieldByName(QStringLiteral("KCDPH2")).setAsCurrency(Currency::fromInt(200));
    h.FieldByName(QStringLiteral("FAKTCELK")).setAsCurrency(Currency::fromInt(1200));
    h.FieldByName(QStringLiteral("KCCELC")).setAsCurrency(Currency::fromInt(30000));
    h.FieldByName(QStringLiteral("KURZ")).setAsCurrency(Currency::fromInt(25));
    h.FieldByName(QStringLiteral("KCZAPL")).setAsCurrency(Currency::fromInt(5000));
    h.FieldByName(QStringLiteral("CMZAPL")).setAsCurrency(Currency::fromInt(200));
    h.Post();
    zpracuj();
    EXPECT_EQ(edit("KCBD2")->text(), QStringLiteral("1\u00A0000,00"));
    EXPECT_EQ(edit("FAKTCELK")->text(), QStringLiteral("1\u00A0200,00"));
    EXPECT_EQ(frame()->findChild<QLineEdit*>(QStringLiteral("EditZbyvaKc"))->text().trimmed(), QStringLiteral("25\u00A0000,00"));
    EXPECT_EQ(frame()->findChild<QLineEdit*>(QStringLiteral("EditZbyvaCM"))->text().trimmed(), QStringLiteral("1\u00A0000,00"));
    EXPECT_EQ(frame()->StatusPanel(4)->text().simplified(), QStringLiteral("CELKEM 1\u00A0200,00").simplified());
    EXPECT_EQ(frame()->findChild<QLineEdit*>(QStringLiteral("DBEditS2FAKTCELK"))->text(), QStringLiteral("1\u00A0200,00"));
}

// Moving the VAT date into 2013 brings that year's rates to the terms, the
// head and the labels; a "71" invoice keeps its 10 and 20.
TEST_F(RamecFakturyTest, RatesFollowTheVatDateExceptForTheSpecialRegime)
{
    napis("DATDPH", QStringLiteral("02.01.2013"));
    EXPECT_EQ(popisek("LabelSazba2"), QStringLiteral("Základní sazba 21%"));
    EXPECT_EQ(popisek("LabelSazba1"), QStringLiteral("Snížená sazba 15%"));
    EXPECT_EQ(popisek("LabelSazba2B"), QStringLiteral("Základní sazba 21%"));
    EXPECT_EQ(castka("DPH2"), Currency::fromInt(21));
    EXPECT_EQ(castka("DPH1"), Currency::fromInt(15));
    EXPECT_EQ(host->s003.DPH2, 21.0f);
    EXPECT_EQ(host->s003.DPH1, 15.0f);
    EXPECT_EQ(host->U223.FieldByName(QStringLiteral("OBDOBIDPH")).AsInteger(), 201301);

    MemTable& h = host->U223;
    h.Edit();
    h.FieldByName(QStringLiteral("VYVOZ_TYP")).setAsString(QStringLiteral("71"));
    h.FieldByName(QStringLiteral("DPH2")).setAsCurrency(Currency::fromInt(20));
    h.FieldByName(QStringLiteral("DPH1")).setAsCurrency(Currency::fromInt(10));
    h.FieldByName(QStringLiteral("DPH3")).setAsCurrency(Currency{});
    h.Post();
    napis("DATDPH", QStringLiteral("03.02.2014"));
    EXPECT_EQ(h.FieldByName(QStringLiteral("DATDPH")).AsDate(), QDate(2014, 2, 3));
    EXPECT_EQ(castka("DPH2"), Currency::fromInt(20));
    EXPECT_EQ(castka("DPH1"), Currency::fromInt(10));
    EXPECT_EQ(host->s003.DPH2, 20.0f);
    EXPECT_EQ(host->s003.DPH1, 10.0f);
    EXPECT_EQ(popisek("LabelSazba2"), QStringLiteral("Základní sazba 20%"));
    EXPECT_EQ(popisek("LabelSazba1"), QStringLiteral("Snížená sazba 10%"));
}

// The rates' labels and the second reduced row follow the VAT date typed
// back and forth, and amounts in the second reduced band show the row
// whatever the date.
TEST_F(RamecFakturyTest, TheRatesLabelsAndTheSecondReducedRowFollowEveryChangeOfTheRates)
{
    struct Pripad {
        const char* datum;
        Currency kcbd3;
        const char *zakladni, *snizena, *druha;
        bool rada3;
    };
    const Pripad pripady[] = {
        {"02.01.2016", Currency{}, "Základní sazba 21%", "Snížená sazba 15%", "2.snížená sazba 10%", true},
        {"03.01.2024", Currency{}, "Základní sazba 21%", "Snížená sazba 12%", "2.snížená sazba 12%", false},
        {"04.01.2016", Currency{}, "Základní sazba 21%", "Snížená sazba 15%", "2.snížená sazba 10%", true},
        {"05.01.2016", Currency{}, "Základní sazba 21%", "Snížená sazba 15%", "2.snížená sazba 10%", true},
        {"06.01.2024", Currency{}, "Základní sazba 21%", "Snížená sazba 12%", "2.snížená sazba 12%", false},
        {"06.01.2024", Currency::fromInt(100), "Základní sazba 21%", "Snížená sazba 12%", "2.snížená sazba 12%", true},
        {"06.01.2024", Currency{}, "Základní sazba 21%", "Snížená sazba 12%", "2.snížená sazba 12%", false},
        {"15.06.2012", Currency{}, "Základní sazba 20%", "Snížená sazba 14%", "2.snížená sazba  0%", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.datum) + (p.kcbd3.isZero() ? "" : " with the band"));
        MemTable& h = host->U223;
        if (castka("KCBD3") != p.kcbd3) {
            h.Edit();
            h.FieldByName(QStringLiteral("KCBD3")).setAsCurrency(p.kcbd3);
            h.Post();
            zpracuj();
        }
        napis("DATDPH", QString::fromUtf8(p.datum));
        EXPECT_EQ(popisek("LabelSazba2"), QString::fromUtf8(p.zakladni));
        EXPECT_EQ(popisek("LabelSazba1"), QString::fromUtf8(p.snizena));
        EXPECT_EQ(popisek("LabelSazba2B"), QString::fromUtf8(p.zakladni));
        EXPECT_EQ(popisek("LabelSazba1B"), QString::fromUtf8(p.snizena));
        EXPECT_EQ(popisek("LabelSazba3"), QString::fromUtf8(p.druha));
        EXPECT_EQ(!frame()->findChild<QLabel*>(QStringLiteral("LabelSazba3"))->isHidden(), p.rada3);
        for (const char* pole : {"KCBD3", "KCDPH3", "KCCEL3"}) EXPECT_EQ(!edit(pole)->isHidden(), p.rada3) << pole;
    }
}

// A typed invoice total gives the CZK total by the rate and its coefficient,
// and the window hears of the typed band.
TEST_F(RamecFakturyTest, TypedTotalGivesTheCzkTotal)
{
    MemTable& h = host->U223;
    h.Edit();
    h.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("EUR"));
    h.FieldByName(QStringLiteral("KURZ")).setAsCurrency(Currency::fromRaw(253456));   // 25.3456
    h.FieldByName(QStringLiteral("KOEFKURZU")).setAsCurrency(Currency::fromInt(1));
    h.Post();
    zpracuj();
    napis("FAKTCELK", QStringLiteral("100,10"));
    EXPECT_EQ(castka("FAKTCELK"), Currency::fromRaw(1001000));
    EXPECT_EQ(castka("KCCELC"), Currency::fromRaw(25370900));   // 2537.09456 to hundredths
    EXPECT_EQ(host->pasma, QStringList{QStringLiteral("FAKTCELK")});
    EXPECT_EQ(frame()->StatusPanel(4)->text().simplified(), QStringLiteral("CELKEM 100,10"));
    // Leaving the total as it was tells nobody.
    napis("FAKTCELK", edit("FAKTCELK")->text());
    EXPECT_EQ(host->pasma.size(), 1);
    // A typed VAT of a band is told too.
    napis("KCDPH2", QStringLiteral("21"));
    EXPECT_EQ(host->pasma.last(), QStringLiteral("KCDPH2"));
}

// Input the head cannot take is refused with a message and changes nothing.
TEST_F(RamecFakturyTest, BadRateOrDateIsRefusedAndChangesNothing)
{
    const struct {
        const char* pole;
        const char* text;
        const char* zprava;
    } pripady[] = {
        {"KURZ", "abc", "Kurz musí být kladné číslo !"},
        {"KURZ", "0", "Kurz musí být kladné číslo !"},
        {"KURZ", "-2", "Kurz musí být kladné číslo !"},
        {"KOEFKURZU", "0", "Koeficient kurzu musí být kladné číslo !"},
        {"DATVYST", "0.0.2025", "Chybné datum \"0.0.2025\" !"},
        {"DATDPH", "0.0.2025", "Chybné datum \"0.0.2025\" !"},
        {"FAKTCELK", "1,2,3", "Chybná částka \"1,2,3\" !"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.pole) + " " + p.text);
        program->odpovedi().clear();
        host->pasma.clear();
        QLineEdit* e = edit(p.pole);
        if (QLatin1String(p.pole).startsWith(QLatin1String("KOEF"))) frame()->PageControlA1->setCurrentIndex(1);
        else frame()->PageControlA1->setCurrentIndex(0);
        zpracuj();
        const QString pred = hlava(p.pole);
        const Currency kc = castka("KCCELC"), dph2 = castka("DPH2");
        QTest::mouseClick(e, Qt::LeftButton);
        zpracuj();
        // As pasted: the key filters of the field have no say.
        e->setText(QLatin1String(p.text));
        QTest::mouseClick(edit("NAZEV"), Qt::LeftButton);
        zpracuj();
        EXPECT_TRUE(program->odpovedi().saw(QString::fromUtf8(p.zprava))) << zpravy().join('\n').toStdString();
        EXPECT_EQ(hlava(p.pole), pred);
        EXPECT_EQ(castka("KCCELC"), kc);
        EXPECT_EQ(castka("DPH2"), dph2);
        EXPECT_TRUE(host->pasma.isEmpty());
        // A refused rate stays shown as typed (what the user corrects); any
        // other refused text gives way to the head's value.
        if (QLatin1String(p.pole) == QLatin1String("KURZ")) EXPECT_EQ(e->text(), QLatin1String(p.text));
        else EXPECT_NE(e->text(), QLatin1String(p.text));
    }
}

// The VAT date is red when it is not the issue date or while "Přij.platba"
// is ticked; the VAT period red when it is not the VAT date's.
TEST_F(RamecFakturyTest, DateColoursAndReceivedPayment)
{
    auto cervene = [this](const char* pole) { return edit(pole)->palette().color(QPalette::Text) == QColor(Qt::red); };
    EXPECT_FALSE(cervene("DATDPH"));
    EXPECT_FALSE(cervene("OBDOBIDPH"));
    MemTable& h = host->U223;
    h.Edit();
    h.FieldByName(QStringLiteral("DATDPH")).setAsDate(QDate(2012, 7, 2));
    zpracuj();
    EXPECT_TRUE(cervene("DATDPH"));
    EXPECT_TRUE(cervene("OBDOBIDPH"));
    h.FieldByName(QStringLiteral("DATDPH")).setAsDate(QDate(2012, 6, 15));
    zpracuj();
    EXPECT_FALSE(cervene("DATDPH"));
    EXPECT_FALSE(cervene("OBDOBIDPH"));
    h.Post();

    QTest::mouseClick(frame()->CheckBoxDDPP, Qt::LeftButton);
    zpracuj();
    EXPECT_TRUE(program->odpovedi().saw(
        QStringLiteral("\"Datum uskutečnění zdanitelného plnění\" se mění na\r\"Datum přijetí platby\" !\r"
                       "Do datumu DPH zapište datum úhrady zálohové faktury !")));
    EXPECT_TRUE(cervene("DATDPH"));
    program->odpovedi().clear();
    QTest::mouseClick(frame()->CheckBoxDDPP, Qt::LeftButton);
    zpracuj();
    EXPECT_TRUE(zpravy().isEmpty());
    EXPECT_FALSE(cervene("DATDPH"));
}

// The texts: Esc in them stays there, leaving one stores it, and a text
// longer than the head takes is cut to fit with a warning.
TEST_F(RamecFakturyTest, TextsKeepEscAndFitTheirField)
{
    frame()->PageControlA1->setCurrentIndex(3);
    zpracuj();
    QPlainTextEdit* m = frame()->DBMemoA1;
    QTest::mouseClick(m->viewport(), Qt::LeftButton);
    zpracuj();
    testsupport::pis(m, QStringLiteral("Děkujeme"));
    QTest::keyClick(m, Qt::Key_Escape);
    zpracuj();
    EXPECT_EQ(host->esc, 0);
    EXPECT_TRUE(m->hasFocus());
    // Stored as typed, before the text is left.
    EXPECT_EQ(hlava("TEXT1"), QStringLiteral("Děkujeme"));
    QTest::keyClick(m, Qt::Key_Return);
    testsupport::pis(m, QStringLiteral("Firma"));
    frame()->DBMemoA2->setFocus(Qt::TabFocusReason);
    zpracuj();
    EXPECT_EQ(hlava("TEXT1"), QStringLiteral("Děkujeme\r\nFirma"));

    const int delka = host->U223.FieldByName(QStringLiteral("TEXT1")).def().size;
    ASSERT_GT(delka, 0);
    m->setFocus(Qt::TabFocusReason);
    zpracuj();
    m->setPlainText(QString(3000, QLatin1Char('x')));
    EXPECT_TRUE(zpravy().isEmpty());
    EXPECT_EQ(hlava("TEXT1"), QString(delka, QLatin1Char('x')));
    frame()->DBMemoA2->setFocus(Qt::TabFocusReason);
    zpracuj();
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Horní text může mít nejvýše %1 znaků, delší text byl zkrácen !").arg(delka)))
        << zpravy().join('\n').toStdString();
    EXPECT_EQ(hlava("TEXT1"), QString(delka, QLatin1Char('x')));
    EXPECT_EQ(m->toPlainText().size(), delka);
}

// A partner typed into the name fills the head; the payment form is next.
TEST_F(RamecFakturyTest, AfterThePartnerThePaymentFormIsNext)
{
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into H031 (CISLO, NAZEV, NAZEVASCII, TYP, ICO, DIC, DAN, NAZEV1, ULICE, MISTO, PSC, KODZEME, "
                        "SPLATNOST) values (1, 'ALFA', 'ALFA', '1', '25596641', 'CZ25596641', 'A', 'ALFA stavby s.r.o.', "
                        "'Polní 3', 'Brno', '60200', 'CZ', 14)");
    testsupport::ModalniSkript skript;
    skript.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
    napis("NAZEV", QStringLiteral("ALFA"));
    EXPECT_EQ(hlava("NAZEV"), QStringLiteral("ALFA"));
    EXPECT_EQ(edit("ULICE")->text(), QStringLiteral("Polní 3"));
    EXPECT_EQ(QApplication::focusWidget(), edit("FORMAUHR"));
}

// The head buffer defined again with its fields in another order (as a
// buffer read from a statement of other columns is) and with other values:
// every head edit and display shows its own field's value, and the next
// change of a value shows too. Then the head shown over another buffer.
TEST_F(RamecFakturyTest, TheHeadsEditsFollowTheHeadWhenItsFieldsAreDefinedAgain)
{
    MemTable& h = host->U223;
    const auto znovu = [](MemTable& t, bool obracene) {
        std::vector<MemFieldDef> pole;
        for (int i = 0; i < t.fieldCount(); ++i) pole.push_back(std::as_const(t).fieldDef(i));
        if (obracene) std::reverse(pole.begin(), pole.end());
        t.Close();
        t.clearFields();
        for (const MemFieldDef& d : pole) t.addField(d.name, d.type, d.size);
        t.Open();
        t.Append();
        t.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("Odběratel %1").arg(obracene ? 2 : 3));
        t.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(obracene ? 2 : 3);
        t.FieldByName(QStringLiteral("DATVYST")).setAsDate(QDate(2012, 7, obracene ? 2 : 3));
        t.FieldByName(QStringLiteral("KCBD2")).setAsCurrency(Currency::fromInt(obracene ? 1000 : 3000));
        t.FieldByName(QStringLiteral("KURZ")).setAsCurrency(Currency::fromInt(obracene ? 2 : 3));
        t.FieldByName(QStringLiteral("FORMAUHR")).setAsString(obracene ? QStringLiteral("F") : QStringLiteral("T"));
        // What the labels, the payment state and the date colours read.
        t.FieldByName(QStringLiteral("DPH2")).setAsCurrency(Currency::fromInt(obracene ? 20 : 21));
        t.FieldByName(QStringLiteral("KCCELC")).setAsCurrency(Currency::fromInt(obracene ? 1210 : 3630));
        t.FieldByName(QStringLiteral("KCZAPL")).setAsCurrency(Currency::fromInt(obracene ? 10 : 30));
        t.FieldByName(QStringLiteral("DATDPH")).setAsDate(QDate(2012, 7, obracene ? 2 : 4));
        t.Post();
    };
    struct Pripad {
        const char* co;
        std::function<void()> zmena;
        const char *nazev, *cislo, *datum, *zaklad, *kurz, *forma, *sazba, *zbyva;
        bool dphCervene;
    };
    MemTable jina{QStringLiteral("U223B")};
    const Pripad pripady[] = {
        {"defined again in reverse", [&] { znovu(h, true); }, "Odběratel 2", "2", "02.07.2012", "1\u00A0000,00", "2", "F",
         "Základní sazba 20%", "1\u00A0200,00", false},
        {"a value changed",
         [&] {
             h.Edit();
             h.FieldByName(QStringLiteral("KCBD2")).setAsCurrency(Currency::fromInt(1500));
             h.Post();
         },
         "Odběratel 2", "2", "02.07.2012", "1\u00A0500,00", "2", "F", "Základní sazba 20%", "1\u00A0200,00", false},
        {"defined again in the first order", [&] { znovu(h, false); }, "Odběratel 3", "3", "03.07.2012", "3\u00A0000,00", "3", "T",
         "Základní sazba 21%", "3\u00A0600,00", true},
        {"another head buffer",
         [&] {
             fv::DefinujU223(jina);
             znovu(jina, true);
             frame()->DSA1 = &jina;
         },
         "Odběratel 2", "2", "02.07.2012", "1\u00A0000,00", "2", "F", "Základní sazba 20%", "1\u00A0200,00", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        p.zmena();
        frame()->ObnovAUkazHlavicku();
        zpracuj();
        EXPECT_EQ(edit("NAZEV")->text(), QString::fromUtf8(p.nazev));
        EXPECT_EQ(edit("FAKTURA")->text(), QLatin1String(p.cislo));
        EXPECT_EQ(format::strToDate(edit("DATVYST")->text()), format::strToDate(QLatin1String(p.datum)));
        EXPECT_EQ(edit("KCBD2")->text(), QString::fromUtf8(p.zaklad));
        EXPECT_EQ(Currency::parse(edit("KURZ")->text()), Currency::parse(QLatin1String(p.kurz)));
        EXPECT_EQ(edit("FORMAUHR")->text(), QLatin1String(p.forma));
        EXPECT_EQ(popisek("LabelSazba2"), QString::fromUtf8(p.sazba));
        EXPECT_EQ(frame()->findChild<QLineEdit*>(QStringLiteral("EditZbyvaKc"))->text().trimmed(), QString::fromUtf8(p.zbyva));
        EXPECT_EQ(edit("DATDPH")->palette().color(QPalette::Text) == QColor(Qt::red), p.dphCervene);
    }
    frame()->DSA1 = &h;
}

// A text memo shows the head field its property "pole" names at the refresh,
// also when the property is set anew.
TEST_F(RamecFakturyTest, ATextMemoShowsTheFieldItsPropertyNamesNow)
{
    MemTable& h = host->U223;
    h.Edit();
    h.FieldByName(QStringLiteral("TEXT1")).setAsString(QStringLiteral("Horní"));
    h.FieldByName(QStringLiteral("TEXT2")).setAsString(QStringLiteral("Dolní"));
    h.Post();
    frame()->ObnovAUkazHlavicku();
    EXPECT_EQ(frame()->DBMemoA1->toPlainText(), QStringLiteral("Horní"));
    EXPECT_EQ(frame()->DBMemoA2->toPlainText(), QStringLiteral("Dolní"));
    frame()->DBMemoA1->setProperty("pole", QStringLiteral("TEXT2"));
    frame()->DBMemoA2->setProperty("pole", QStringLiteral("TEXT1"));
    frame()->ObnovAUkazHlavicku();
    EXPECT_EQ(frame()->DBMemoA1->toPlainText(), QStringLiteral("Dolní"));
    EXPECT_EQ(frame()->DBMemoA2->toPlainText(), QStringLiteral("Horní"));
    frame()->DBMemoA1->setProperty("pole", QStringLiteral("TEXT1"));
    frame()->DBMemoA2->setProperty("pole", QStringLiteral("TEXT2"));
    frame()->ObnovAUkazHlavicku();
    EXPECT_EQ(frame()->DBMemoA1->toPlainText(), QStringLiteral("Horní"));
}

// The head's refresh knows what it last put into each edit: an edit whose
// text changed since by any other way has the head's value back at the next
// refresh, though that value is the same as before.
TEST_F(RamecFakturyTest, AnEditChangedSinceTheHeadsRefreshGetsTheHeadsValueBack)
{
    MemTable& h = host->U223;
    h.Edit();
    h.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("Odběratel"));
    h.FieldByName(QStringLiteral("KCBD2")).setAsCurrency(Currency::fromInt(1000));
    h.Post();
    const struct {
        const char* co;
        std::function<void(QLineEdit*)> zmena;
    } zpusoby[] = {
        {"set by other code", [](QLineEdit* e) { e->setText(QStringLiteral("cizí")); }},
        {"typed straight in", [](QLineEdit* e) { QTest::keyClicks(e, QStringLiteral("99")); }},
        {"cleared", [](QLineEdit* e) { e->clear(); }},
        {"pasted", [](QLineEdit* e) {
             QApplication::clipboard()->setText(QStringLiteral("77"));
             e->selectAll();
             e->paste();
         }},
        {"undone", [](QLineEdit* e) {
             e->setText(QStringLiteral("88"));
             e->setText(QStringLiteral("66"));
             e->undo();
         }},
    };
    for (const char* pole : {"NAZEV", "FAKTURA", "DATVYST", "KCBD2", "KURZ"}) {
        frame()->ObnovAUkazHlavicku();
        zpracuj();
        QLineEdit* e = edit(pole);
        const QString ukazano = e->text();
        ASSERT_FALSE(ukazano.isEmpty()) << pole;
        for (const auto& z : zpusoby) {
            SCOPED_TRACE(std::string(pole) + ", " + z.co);
            // Not the focus: the refresh would leave what a user types there.
            e->clearFocus();
            z.zmena(e);
            zpracuj();
            frame()->ObnovAUkazHlavicku();
            zpracuj();
            EXPECT_EQ(e->text(), ukazano);
            // And once more, now that nothing changed it.
            frame()->UkazHlavicku();
            EXPECT_EQ(e->text(), ukazano);
        }
    }
}

// A typed band's edit showing its amount already is still given it again by
// the head's refresh while a user's selection, cursor or undo history would
// be left otherwise: after the refresh it is as after any other.
TEST_F(RamecFakturyTest, TheHeadsRefreshLeavesATypedBandsEditAsAfterSettingItsAmount)
{
    MemTable& h = host->U223;
    h.Edit();
    h.FieldByName(QStringLiteral("KCBD2")).setAsCurrency(Currency::fromInt(1000));
    h.Post();
    frame()->ObnovAUkazHlavicku();
    zpracuj();
    auto* e = frame()->findChild<QLineEdit*>(QStringLiteral("DBEditSKCBD2"));
    ASSERT_NE(e, nullptr);
    const QString ukazano = e->text();
    ASSERT_EQ(ukazano, QStringLiteral("1\u00A0000,00"));
    ASSERT_FALSE(e->isReadOnly());
    const struct {
        const char* co;
        std::function<void()> stav;
    } pripady[] = {
        {"a selection", [&] { e->setSelection(0, 3); }},
        {"the cursor at the start", [&] { e->setCursorPosition(0); }},
        {"an undo history", [&] {
             e->selectAll();
             e->insert(ukazano);
         }},
        {"marked as modified", [&] { e->setModified(true); }},
        {"nothing", [] {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        e->clearFocus();
        p.stav();
        ASSERT_EQ(e->text(), ukazano);
        frame()->ObnovAUkazHlavicku();
        zpracuj();
        EXPECT_EQ(e->text(), ukazano);
        EXPECT_FALSE(e->hasSelectedText());
        EXPECT_EQ(e->cursorPosition(), ukazano.size());
        EXPECT_FALSE(e->isUndoAvailable());
        EXPECT_FALSE(e->isModified());
    }
}
