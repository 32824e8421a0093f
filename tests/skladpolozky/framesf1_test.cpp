// The item editor on its own, in the running program over its firm database:
// the test plays the host (opens an item, starts a correction or a new item)
// and types into the real edits, leaving them with Tab or Enter as a user
// does; then it reads what the edits show, the messages and the rows.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/polozky/framesf1.h"
#include "support/uzivatel.h"

namespace {

void sf1Proved(const QString& sql)
{
    db::Transaction t(DataModule1->pFIBDBData);
    t.start();
    db::Query q(t, sql);
    q.ExecQuery();
    t.commit();
}

QStringList sf1Radky(const QString& sql)
{
    QStringList out;
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, sql);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        QStringList r;
        for (int i = 0; i < q.fieldCount(); ++i) r << q.field(i).AsString();
        out << r.join(QLatin1Char('|'));
    }
    return out;
}

struct EditorPolozky : ::testing::Test {
    std::unique_ptr<testsupport::UzivatelskyProgram> program;
    std::unique_ptr<QWidget> okno;
    TFrameSF1* frame = nullptr;
    TS001Rec puvodniTS001;
    TH002Rec puvodniTH002;

    void SetUp() override
    {
        program = std::make_unique<testsupport::UzivatelskyProgram>();
        program->odpovedi().clear();
        puvodniTS001 = TS001;
        puvodniTH002 = TH002;
        sf1Proved("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CENA, RABAT, PCENA, PCENAD, CARKOD) "
                  "values ('A1', 'Šroub', 'M8x40', 'ks', '30', '1', '8', 50, 0, 80, 89.6, '8594001234567')");
        sf1Proved("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, PCENA, PCENAD) "
                  "values ('B2', 'Matice', 'M8', 'ks', '30', '1', '2', 3, 3.63)");
        okno = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(okno.get());
        frame = new TFrameSF1(okno.get());
        l->addWidget(frame);
        frame->TextInfoInit();
        frame->S010Init();
        frame->CenyInit();
        frame->ComboBox9Init();
        okno->resize(1400, 900);
        okno->show();
        QApplication::setActiveWindow(okno.get());
        program->zpracujUdalosti();
    }
    void TearDown() override
    {
        if (FormS01) FormS01->SklPolZpusob = 0;
        Volby.KopieBezCen = false;
        okno.reset();
        TS001 = puvodniTS001;
        TH002 = puvodniTH002;
        program.reset();
    }
    void otevri(const QString& cislo)
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        ASSERT_TRUE(frame->Otevri(tr, cislo));
        frame->DetailInit(false, false);
        program->zpracujUdalosti();
    }
    void oprava(const QString& cislo)
    {
        otevri(cislo);
        frame->Oprava();
        frame->DetailInit(false, true);
        program->zpracujUdalosti();
    }
    // Clicks into the column's edit, replaces its text and leaves it with the key.
    void napis(const char* sloupec, const QString& text, Qt::Key konec = Qt::Key_Tab)
    {
        QLineEdit* e = frame->pole(QLatin1String(sloupec));
        ASSERT_TRUE(e) << sloupec;
        program->klikni(e);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        program->pis(text);
        program->klavesa(konec);
        program->zpracujUdalosti();
    }
    QString ukazuje(const char* sloupec) const { return frame->pole(QLatin1String(sloupec))->text(); }
    QString cena(const char* pole) const { return frame->poleCen(QLatin1String(pole))->text(); }
    QStringList zpravy() const { return program->odpovedi().texts(); }
};

}   // namespace

// Leaving a price: the VAT rate by the item's class in force on today within
// the stock year, else on the entry date; the markup from the stock price;
// a markup of 0 leaves the selling price alone; a stock price of 0 is a
// markup of 100 %.
TEST_F(EditorPolozky, PricesFollowTheRateOfTheirDateAndTheMarkups)
{
    oprava("A1");
    const int rok = QDate::currentDate().year();
    struct Pripad {
        const char* nazev;
        QDate od, do_, zapis;   // the stock year and the entry date
        const char* sloupec;
        const char* text;
        const char* pcena;
        const char* pcenad;
        const char* prir1;
        const char* prir2;
    };
    const Pripad pripady[] = {
        {"third rate of the entry date outside the stock year", QDate(2023, 1, 1), QDate(2023, 12, 31),
         QDate(2023, 6, 30), "PCENA", "100", "100,00", "110,00", "100,00", "50,00"},
        {"third rate of today within the stock year", QDate(rok, 1, 1), QDate(rok, 12, 31), QDate(2023, 6, 30),
         "PCENA", "200", "200,00", "224,00", "300,00", "75,00"},
        {"no third rate before it existed", QDate(2014, 1, 1), QDate(2014, 12, 31), QDate(2014, 6, 30), "PCENA",
         "100", "100,00", "100,00", "100,00", "50,00"},
        {"back from the price with VAT", QDate(rok, 1, 1), QDate(rok, 12, 31), QDate(2023, 6, 30), "PCENAD", "112",
         "100,00", "112,00", "100,00", "50,00"},
        {"a markup of 0 leaves the selling price", QDate(rok, 1, 1), QDate(rok, 12, 31), QDate(rok, 1, 2), "CENA",
         "60", "100,00", "112,00", "66,67", "40,00"},
        {"a stock price of 0 is a markup of 100 %", QDate(rok, 1, 1), QDate(rok, 12, 31), QDate(rok, 1, 2), "CENA",
         "0", "100,00", "112,00", "100,00", "100,00"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TS001.Datum0101 = p.od;
        TS001.Datum3112 = p.do_;
        TH002.DatumZapis = p.zapis;
        napis(p.sloupec, QString::fromLatin1(p.text));
        EXPECT_EQ(ukazuje("PCENA"), QLatin1String(p.pcena));
        EXPECT_EQ(ukazuje("PCENAD"), QLatin1String(p.pcenad));
        EXPECT_EQ(cena("PRIR1"), QLatin1String(p.prir1));
        EXPECT_EQ(cena("PRIR2"), QLatin1String(p.prir2));
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
    // the stock price from a markup
    TH002.DPH3 = 12;
    napis("CENA", QStringLiteral("60"));
    napis("RABAT", QStringLiteral("50"));
    EXPECT_EQ(ukazuje("PCENA"), QStringLiteral("90,00"));
    EXPECT_EQ(ukazuje("PCENAD"), QStringLiteral("100,80"));
    EXPECT_EQ(cena("PRIR1"), QStringLiteral("50,00"));
}

// A price that is no number, and a markup whose price no amount can hold:
// a message, the field refused and kept focused, nothing derived.
TEST_F(EditorPolozky, BadPricesAreRefused)
{
    oprava("A1");
    struct Pripad {
        const char* sloupec;
        const char* text;
        const char* zprava;
        const char* zustava;   // what the field shows afterwards
    };
    const Pripad pripady[] = {
        {"PCENA", "12,3,4", "\"12,3,4\" není platné číslo !", "80,00"},
        {"CENA", "1000000000", nullptr, "1000000000,00"},
        {"RABAT", "1000000000", "Výsledná cena je mimo rozsah, který lze zapsat !", "0,00"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        program->odpovedi().clear();
        napis(p.sloupec, QString::fromLatin1(p.text));
        EXPECT_EQ(zpravy(), p.zprava ? QStringList{QString::fromUtf8(p.zprava)} : QStringList{});
        EXPECT_EQ(ukazuje(p.sloupec), QLatin1String(p.zustava));
        if (p.zprava) {
            EXPECT_EQ(QApplication::focusWidget(), frame->pole(QLatin1String(p.sloupec)));
        }
        EXPECT_EQ(ukazuje("PCENA"), QStringLiteral("80,00"));
        EXPECT_EQ(ukazuje("PCENAD"), QStringLiteral("89,60"));
    }
    EXPECT_EQ(frame->Polozka().FieldByName("RABAT").AsCurrency(), Currency());
}

// The name and description templates: item columns, text, a single space and
// look-ups in other tables; a look-up that finds nothing adds nothing; a
// template naming an unknown table or column builds nothing and says why.
TEST_F(EditorPolozky, NamesAreComposedFromTheTemplates)
{
    sf1Proved("insert into SC05 (NAZEV) values ('PNEU')");
    struct Pripad {
        const char* nazev;
        const char* popis;
        const char* ukazNazev;
        const char* ukazPopis;
        const char* zprava;   // beginning of the message, none when null
    };
    const Pripad pripady[] = {
        {"INFO1;/;INFO2; ;R;INFO3", "", "205/55 R16", "M8x40", nullptr},
        {"INFO1;/;INFO2;;;", "#NAZEV#SC05#NAZEV#ZADNY;INFO3; ;x", "205/55", "16 x", nullptr},
        {"#NAZEV#SC05#NAZEV#PNEU; ;INFO1", "#POPIS#S010#CISLO#@INFO9#NAZEV#Matice", "PNEU 205", "M8", nullptr},
        {"INFO1;#NEZNAMY#S010#CISLO#@CISLO", "", "Šroub", "M8x40", "Šablona názvu položky"},
        {"#NAZEV#XYZ123#NAZEV#A;INFO1", "", "Šroub", "M8x40", "Šablona názvu položky"},
        {"#NAZEV FROM S010 --#S010", "", "Šroub", "M8x40", "Šablona názvu položky"},
        {"INFO1", "#POPIS#S010#CISLO#@NEZNAME", "205", "M8x40", "Šablona popisu položky"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        program->odpovedi().clear();
        TS001.VytvorNazev = QString::fromUtf8(p.nazev);
        TS001.VytvorPopis = QString::fromUtf8(p.popis);
        oprava("A1");
        napis("INFO9", QStringLiteral("B2"));
        program->odpovedi().clear();
        napis("INFO1", QStringLiteral("205"));
        napis("INFO2", QStringLiteral("55"));
        napis("INFO3", QStringLiteral("16"));
        EXPECT_EQ(ukazuje("NAZEV"), QString::fromUtf8(p.ukazNazev));
        EXPECT_EQ(ukazuje("POPIS"), QString::fromUtf8(p.ukazPopis));
        if (p.zprava) {
            ASSERT_FALSE(zpravy().isEmpty());
            EXPECT_TRUE(zpravy().first().startsWith(QString::fromUtf8(p.zprava))) << zpravy().first().toStdString();
        } else {
            EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
        }
        frame->ZrusUpravy();
    }
}

// A new item starts as a copy of the shown one with the defaults; in entry
// mode 1 Enter on a number that exists says so and keeps the focus there.
TEST_F(EditorPolozky, NewItemCopiesTheShownOneAndAnExistingNumberKeepsTheFocus)
{
    otevri("A1");
    FormS01->SklPolZpusob = 1;
    frame->NovaPolozka();
    frame->DetailInit(true, false);
    program->zpracujUdalosti();
    EXPECT_TRUE(frame->Nova());
    EXPECT_EQ(ukazuje("NAZEV"), QStringLiteral("Šroub"));
    EXPECT_EQ(ukazuje("PCENA"), QStringLiteral("80,00"));
    EXPECT_EQ(ukazuje("CARKOD"), QString());
    EXPECT_EQ(ukazuje("UCETPOL"), QStringLiteral("000000"));
    EXPECT_EQ(frame->ComboBox9->currentIndex(), 3);
    EXPECT_FALSE(frame->pole("CISLO")->isReadOnly());

    napis("CISLO", QStringLiteral("a1"), Qt::Key_Return);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Položka číslo A1 již existuje !\r>Šroub M8x40<")});
    EXPECT_EQ(QApplication::focusWidget(), frame->pole("CISLO"));
    program->odpovedi().clear();
    napis("CISLO", QStringLiteral("c3"), Qt::Key_Return);
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
    EXPECT_NE(QApplication::focusWidget(), frame->pole("CISLO"));
    EXPECT_EQ(frame->Polozka().FieldByName("CISLO").AsString(), QStringLiteral("C3"));

    // without prices under the copy-without-prices option
    frame->ZrusUpravy();
    Volby.KopieBezCen = true;
    frame->NovaPolozka();
    EXPECT_EQ(ukazuje("PCENA"), QStringLiteral("0,00"));
    EXPECT_EQ(ukazuje("NAZEV"), QStringLiteral("Šroub"));
    frame->ZrusUpravy();
    EXPECT_EQ(ukazuje("PCENA"), QStringLiteral("80,00"));
    EXPECT_EQ(ukazuje("CARKOD"), QStringLiteral("8594001234567"));
}

// The alternative items: "Opravy", an item typed into the grid and found,
// "Zapsat změny" writes the rows; a row the table refuses rolls the whole
// write back with its message; "Zrušit změny" shows the rows as stored.
TEST_F(EditorPolozky, AlternativeItemsAreWrittenByTheirOwnButtons)
{
    otevri("A1");
    QTabBar* taby = frame->PageControlSF1->tabBar();
    program->klikni(taby, taby->tabRect(2).center());
    ASSERT_EQ(frame->PageControlSF1->currentIndex(), 2);
    QTableView* g = frame->CRDBGrid31;
    EXPECT_EQ(g->model()->rowCount(), 0);
    EXPECT_FALSE(frame->btnZapsatAP->isEnabled());

    program->klikni(frame->btnOpravyAP);
    EXPECT_TRUE(frame->bF9AP);
    EXPECT_EQ(g->model()->rowCount(), 1);
    g->setFocus();
    program->pis(QStringLiteral("B2"));
    program->klavesa(Qt::Key_Return);
    QTest::qWait(20);
    program->zpracujUdalosti();
    EXPECT_EQ(g->model()->index(0, 1).data().toString(), QStringLiteral("Matice"));
    program->klikni(frame->btnZapsatAP);
    EXPECT_FALSE(frame->bF9AP);
    EXPECT_EQ(sf1Radky("select Cislo, Polozka, Typ, Sklad from S012"), QStringList{"A1|B2|1|0"});
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();

    // an item number longer than the table holds: nothing changes
    program->klikni(frame->btnOpravyAP);
    g->setCurrentIndex(g->model()->index(0, 0));
    g->setFocus();
    program->pis(QStringLiteral("DLOUHECISLO12345678"));
    program->klavesa(Qt::Key_Return);
    QTest::qWait(20);
    program->zpracujUdalosti();
    program->klikni(frame->btnZapsatAP);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Změnu alternativních položek se nepodařilo zapsat !")});
    EXPECT_EQ(sf1Radky("select Cislo, Polozka from S012"), QStringList{"A1|B2"});

    // a change dropped shows the stored rows
    program->odpovedi().clear();
    program->klikni(frame->btnOpravyAP);
    g->setCurrentIndex(g->model()->index(0, 4));
    g->setFocus();
    program->pis(QStringLiteral("5"));
    program->klavesa(Qt::Key_Return);
    program->klikni(frame->btnZrusitAP);
    EXPECT_EQ(g->model()->rowCount(), 1);
    EXPECT_EQ(g->model()->index(0, 0).data().toString(), QStringLiteral("B2"));
    EXPECT_EQ(g->model()->index(0, 4).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(sf1Radky("select Typ from S012"), QStringList{"1"});
}
