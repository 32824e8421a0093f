// The item editor on its own, in the running program over its firm database:
// the test plays the host (opens an item, starts a correction or a new item)
// and types into the real edits, leaving them with Tab or Enter as a user
// does; then it reads what the edits show, the messages and the rows.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QInputDialog>
#include <QFileDialog>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/forms01.h"
#include "stock/polozky/framesf1.h"
#include "stock/polozky/formsdl.h"
#include "books/formc01.h"
#include "support/modalni.h"
#include "support/soubory.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "stock/polozky/editorokno.h"
#include "platform/programtime.h"

namespace {

struct EditorPolozky : ::testing::Test {
    std::unique_ptr<testsupport::UzivatelskyProgram> program;
    std::unique_ptr<QWidget> okno;
    TFrameSF1* frame = nullptr;
    TS001Rec puvodniTS001;
    TH002Rec puvodniTH002;
    TS002Rec puvodniTS002;

    void SetUp() override
    {
        program = std::make_unique<testsupport::UzivatelskyProgram>();
        program->odpovedi().clear();
        puvodniTS001 = TS001;
        puvodniTH002 = TH002;
        puvodniTS002 = TS002;
        testsupport::proved(DataModule1->pFIBDBData, "insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CENA, RABAT, PCENA, PCENAD, CARKOD) "
                  "values ('A1', 'Šroub', 'M8x40', 'ks', '30', '1', '8', 50, 0, 80, 89.6, '8594001234567')");
        testsupport::proved(DataModule1->pFIBDBData, "insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, PCENA, PCENAD) "
                  "values ('B2', 'Matice', 'M8', 'ks', '30', '1', '2', 3, 3.63)");
        frame = postavEditorVOkne(okno, 900);
        program->zpracujUdalosti();
    }
    void TearDown() override
    {
        if (FormS01) FormS01->SklPolZpusob = 0;
        Volby.KopieBezCen = false;
        okno.reset();
        TS001 = puvodniTS001;
        TH002 = puvodniTH002;
        TS002 = puvodniTS002;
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
    const int rok = programtime::today().year();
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
    testsupport::proved(DataModule1->pFIBDBData, "insert into SC05 (NAZEV) values ('PNEU')");
    struct Pripad {
        const char* nazev;
        const char* popis;
        const char* ukazNazev;
        const char* ukazPopis;
        const char* zprava;   // the message each leaving of an information field shows, none when null
    };
    const Pripad pripady[] = {
        {"INFO1;/;INFO2; ;R;INFO3", "", "205/55 R16", "M8x40", nullptr},
        {"INFO1;/;INFO2;;;", "#NAZEV#SC05#NAZEV#ZADNY;INFO3; ;x", "205/55", "16 x", nullptr},
        {"#NAZEV#SC05#NAZEV#PNEU; ;INFO1", "#POPIS#S010#CISLO#@INFO9#NAZEV#Matice", "PNEU 205", "M8", nullptr},
        {"INFO1;#NEZNAMY#S010#CISLO#@CISLO", "", "Šroub", "M8x40",
         "Šablona názvu položky (INFO1;#NEZNAMY#S010#CISLO#@CISLO) nelze použít: neznámý sloupec \"NEZNAMY\" tabulky S010 !"},
        {"#NAZEV#XYZ123#NAZEV#A;INFO1", "", "Šroub", "M8x40",
         "Šablona názvu položky (#NAZEV#XYZ123#NAZEV#A;INFO1) nelze použít: neznámá tabulka \"XYZ123\" !"},
        {"#NAZEV FROM S010 --#S010", "", "Šroub", "M8x40",
         "Šablona názvu položky (#NAZEV FROM S010 --#S010) nelze použít: neznámý sloupec \"NAZEV FROM S010 --\" tabulky S010 !"},
        {"#NAZEV#S010#CISLO = CISLO OR 1 = 1 --#A1", "", "Šroub", "M8x40",
         "Šablona názvu položky (#NAZEV#S010#CISLO = CISLO OR 1 = 1 --#A1) nelze použít: neznámý sloupec \"CISLO = CISLO OR 1 = 1 --\" tabulky S010 !"},
        {"INFO1", "#POPIS#S010#CISLO#@NEZNAME", "205", "M8x40",
         "Šablona popisu položky (#POPIS#S010#CISLO#@NEZNAME) nelze použít: neznámý sloupec položky \"NEZNAME\" !"},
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
            EXPECT_EQ(zpravy().join('\n').toStdString(), QStringList(3, QString::fromUtf8(p.zprava)).join('\n').toStdString());
        } else {
            EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
        }
        frame->ZrusUpravy();
    }
}

// A composed name longer than the name's column is said, with what is kept.
TEST_F(EditorPolozky, AComposedNameLongerThanItsColumnIsSaid)
{
    otevri("A1");
    TS001.VytvorNazev = QStringLiteral("INFO1;/;INFO2; ;R;INFO3; ;INFO9");
    TS001.VytvorPopis = QString();
    oprava("A1");
    napis("INFO2", QStringLiteral("55"));
    napis("INFO3", QStringLiteral("16"));
    napis("INFO9", QStringLiteral("LETNI"));
    program->odpovedi().clear();
    napis("INFO1", QStringLiteral("205"));
    EXPECT_EQ(ukazuje("NAZEV"), QStringLiteral("205/55 R16 LETN"));
    EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8("Vytvořený text názvu položky „205/55 R16 LETNI“ je delší než 15 znaků, "
                                                      "zapíše se „205/55 R16 LETN“ !")});
    frame->ZrusUpravy();
    TS001.VytvorNazev = QString();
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
    auto* m = qobject_cast<MemTableModel*>(g->model());
    ASSERT_TRUE(m);
    const int polozka = m->columnOf("POLOZKA"), nazev = m->columnOf("NAZEV"), typ = m->columnOf("TYP");
    EXPECT_EQ(m->headerData(nazev, Qt::Horizontal).toString(), QStringLiteral("Název"));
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
    EXPECT_EQ(g->model()->index(0, nazev).data().toString(), QStringLiteral("Matice"));
    EXPECT_EQ(g->currentIndex().column(), typ);
    program->klikni(frame->btnZapsatAP);
    EXPECT_FALSE(frame->bF9AP);
    EXPECT_EQ(testsupport::radky(DataModule1->pFIBDBData, "select Cislo, Polozka, Typ, Sklad from S012"), QStringList{"A1|B2|1|0"});
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();

    // an item number longer than the table holds: nothing changes
    program->klikni(frame->btnOpravyAP);
    g->setCurrentIndex(g->model()->index(0, polozka));
    g->setFocus();
    program->pis(QStringLiteral("DLOUHECISLO12345678"));
    program->klavesa(Qt::Key_Return);
    QTest::qWait(20);
    program->zpracujUdalosti();
    program->klikni(frame->btnZapsatAP);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Změnu alternativních položek se nepodařilo zapsat !")});
    EXPECT_EQ(testsupport::radky(DataModule1->pFIBDBData, "select Cislo, Polozka from S012"), QStringList{"A1|B2"});

    // a change dropped shows the stored rows
    program->odpovedi().clear();
    program->klikni(frame->btnOpravyAP);
    g->setCurrentIndex(g->model()->index(0, typ));
    g->setFocus();
    program->pis(QStringLiteral("5"));
    program->klavesa(Qt::Key_Return);
    program->klikni(frame->btnZrusitAP);
    EXPECT_EQ(g->model()->rowCount(), 1);
    EXPECT_EQ(g->model()->index(0, polozka).data().toString(), QStringLiteral("B2"));
    EXPECT_EQ(g->model()->index(0, typ).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(testsupport::radky(DataModule1->pFIBDBData, "select Typ from S012"), QStringList{"1"});
}

// The supplier is picked in the address book among the names from "A" and
// shown beside its number; a kind that is no code offers its combo, whose
// choice writes the code and moves on to the next code.
TEST_F(EditorPolozky, SupplierAndCodesAreChosenFromTheirLists)
{
    testsupport::proved(DataModule1->pFIBDBData, "insert into H031 (CISLO, NAZEV) values (17, 'Alfa s.r.o.')");
    testsupport::proved(DataModule1->pFIBDBData, "insert into H031 (CISLO, NAZEV) values (18, 'Beta a.s.')");
    oprava("A1");
    QString nabidnuto;
    {
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_NE(c01, nullptr);
            nabidnuto = c01->pFIBDataSetC.FieldByName("NAZEV").AsString();
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        napis("CISDOD", QStringLiteral("18"));
    }
    EXPECT_EQ(nabidnuto, QStringLiteral("Alfa s.r.o."));
    EXPECT_EQ(ukazuje("CISDOD"), QStringLiteral("17"));
    EXPECT_EQ(frame->nazevVedle("CISDOD")->text(), QStringLiteral("Alfa s.r.o."));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();

    napis("DRUH", QStringLiteral("3"));
    QTest::qWait(20);
    program->zpracujUdalosti();
    QComboBox* druh = frame->ComboBox5;
    EXPECT_EQ(druh->currentIndex(), 0);
    ASSERT_TRUE(druh->view()->isVisible());
    QTest::keyClick(druh->view(), Qt::Key_Down);
    QTest::keyClick(druh->view(), Qt::Key_Return);
    program->zpracujUdalosti();
    EXPECT_EQ(frame->Polozka().FieldByName("DRUH").AsString(), QStringLiteral("2"));
    EXPECT_EQ(ukazuje("DRUH"), QStringLiteral("2"));
    EXPECT_EQ(QApplication::focusWidget(), frame->pole("TYPC"));
}

// A new item copies every column of the shown one, also in a row wider than
// a hundred columns.
TEST_F(EditorPolozky, AWideRowIsCopiedWhole)
{
    DataModule1->pFIBDBData.releaseStatements();
    QStringList navic;
    for (int i = 1; i <= 12; ++i) navic << QStringLiteral("ADD XNAVIC%1 VARCHAR(10)").arg(i);
    testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("ALTER TABLE S010 ") + navic.join(QStringLiteral(", ")));
    testsupport::proved(DataModule1->pFIBDBData, "update S010 set XNAVIC12 = 'kopie', XNAVIC1 = 'prvni' where CISLO = 'A1'");
    frame->S010Init();
    otevri("A1");
    ASSERT_GT(frame->Polozka().fieldCount(), 100);
    frame->NovaPolozka();
    EXPECT_TRUE(frame->Nova());
    EXPECT_EQ(frame->Polozka().FieldByName("XNAVIC12").AsString(), QStringLiteral("kopie"));
    EXPECT_EQ(frame->Polozka().FieldByName("XNAVIC1").AsString(), QStringLiteral("prvni"));
    EXPECT_EQ(frame->Polozka().FieldByName("NAZEV").AsString(), QStringLiteral("Šroub"));
    EXPECT_TRUE(frame->Polozka().FieldByName("CARKOD").isNull());
}

// A barcode typed through the Czech layout is read as the US layout gives it
// and completed with its check digit; the SEO texts show their lengths; the
// buttons of dialogs built later are off and say what comes.
TEST_F(EditorPolozky, BarcodeSeoAndButtons)
{
    TS001.KontrEAN13 = 1;
    oprava("A1");
    napis("CARKOD", QString::fromUtf8("á5940012345ě"));
    EXPECT_EQ(ukazuje("CARKOD"), QStringLiteral("8594001234523"));
    EXPECT_EQ(frame->ck1, QStringLiteral("8594001234523"));
    EXPECT_EQ(frame->ck2, QStringLiteral("8594001234523"));

    QTabBar* taby = frame->PageControlSF1->tabBar();
    program->klikni(taby, taby->tabRect(1).center());
    napis("SEO_TITLE", QStringLiteral("Šroub M8"));
    EXPECT_EQ(frame->findChild<QLabel*>("DelkaSEO_TITLE")->text(), QStringLiteral("( 8)"));
    auto tlacitko = [&](const char* text) {
        for (QPushButton* b : frame->findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(text) && b->isVisible()) return b;
        return static_cast<QPushButton*>(nullptr);
    };
    for (const char* t : {"Načti foto", "Alt. čárové kódy", "Přidat dokument"}) {
        QPushButton* b = tlacitko(t);
        ASSERT_TRUE(b) << t;
        EXPECT_TRUE(b->isEnabled()) << t;
    }
}

// "Přidat dokument" of a shown item: the file chosen, its description typed;
// one document row numbered by its insert, one copy in the document folder
// named by that number, the item's link; the message names the file.
TEST_F(EditorPolozky, ADocumentIsAttachedToTheItem)
{
    QTemporaryDir slozka, zdroj;
    const QString soubor = zdroj.filePath(QStringLiteral("list.pdf"));
    ASSERT_TRUE(testsupport::zapisSoubor(soubor, "%PDF-1.4 zkouska"));
    TS001.CestaDok = slozka.path();
    TS001.VymazDok = 0;
    otevri("A1");
    QPushButton* b = nullptr;
    for (QPushButton* x : frame->findChildren<QPushButton*>())
        if (x->text() == QStringLiteral("Přidat dokument")) b = x;
    ASSERT_TRUE(b && b->isEnabled());
    program->odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::vyberSoubor(soubor));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->setTextValue(QStringLiteral("Katalogový list"));
            d->accept();
        });
        program->klikni(b);
        program->zpracujUdalosti();
    }
    const QStringList dok = testsupport::orezaneRadky(DataModule1->pFIBDBData, QStringLiteral("select ID, NAZEVDOK, POPISDOK from H017"));
    ASSERT_EQ(dok.size(), 1) << program->odpovedi().texts().join('|').toStdString();
    const QString id = dok[0].section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(dok[0].section(QLatin1Char('|'), 1), QStringLiteral("list.pdf|Katalogový list"));
    EXPECT_TRUE(QFileInfo::exists(slozka.filePath(QStringLiteral("dok_") + id + QStringLiteral(".pdf"))));
    EXPECT_TRUE(QFileInfo::exists(soubor));
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData, QStringLiteral("select CISLO, DOKID from S035")),
              QStringList{QStringLiteral("A1|") + id});
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Dokument \"list.pdf\"\rbyl připojen k označeným položkám (1)")))
        << program->odpovedi().texts().join('|').toStdString();
}

// "Načti foto" of an item being corrected: the picture chosen goes into the
// photo folder under its name, the frame shows it, and a double click opens
// that file on the desktop; without a storage mode it is said; a name that is
// no picture is never opened.
TEST_F(EditorPolozky, APhotoIsLoadedShownAndOpened)
{
    QTemporaryDir slozka, zdroj;
    TS001.ZpusobFoto = 3;
    TS001.SlozkaFoto = slozka.path();
    QImage i(50, 25, QImage::Format_RGB32);
    i.fill(Qt::blue);
    const QString png = zdroj.filePath(QStringLiteral("sroub.png"));
    ASSERT_TRUE(i.save(png, "PNG"));
    oprava("A1");
    QPushButton* b = nullptr;
    for (QPushButton* x : frame->findChildren<QPushButton*>())
        if (x->text() == QStringLiteral("Načti foto")) b = x;
    ASSERT_TRUE(b && b->isEnabled());
    program->odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::vyberSoubor(png));
        program->klikni(b);
        program->zpracujUdalosti();
    }
    EXPECT_TRUE(program->odpovedi().texts().isEmpty()) << program->odpovedi().texts().join('|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(slozka.filePath(QStringLiteral("sroub.png"))));
    EXPECT_EQ(ukazuje("NAZEVFOTO"), QStringLiteral("sroub.png"));
    auto* obrazek = frame->findChild<QLabel*>(QStringLiteral("Obrazek"));
    ASSERT_TRUE(obrazek);
    EXPECT_FALSE(obrazek->pixmap().isNull());

    QStringList otevrene;
    const auto puvodni = OtevriSouborPlochou;
    OtevriSouborPlochou = [&otevrene](const QString& f) {
        otevrene << f;
        return true;
    };
    QTest::mouseDClick(obrazek, Qt::LeftButton);
    program->zpracujUdalosti();
    EXPECT_EQ(otevrene, QStringList{slozka.filePath(QStringLiteral("sroub.png"))});
    napis("NAZEVFOTO", QStringLiteral("spust.sh"));
    program->odpovedi().clear();
    QTest::mouseDClick(obrazek, Qt::LeftButton);
    program->zpracujUdalosti();
    EXPECT_EQ(otevrene.size(), 1);
    EXPECT_EQ(program->odpovedi().texts(),
              QStringList{QStringLiteral("Soubor ") + slozka.path() + QStringLiteral("/spust.sh není obrázek !")});
    OtevriSouborPlochou = puvodni;

    TS001.ZpusobFoto = 0;
    program->odpovedi().clear();
    program->klikni(b);
    program->zpracujUdalosti();
    EXPECT_EQ(program->odpovedi().texts(), QStringList{QStringLiteral("Není nastaven způsob ukládání obrázků !")});
}

// "Alt. čárové kódy" of a shown item: its other barcodes in their dialog, a
// new one typed, "Zapsat změny" replaces the item's rows; a row without a
// code is left out.
TEST_F(EditorPolozky, TheAlternativeBarcodesAreEditedInTheirDialog)
{
    testsupport::proved(DataModule1->pFIBDBData, "insert into S015 (CK, CARKOD, CISLO, POCET, MJ) values ('111', 'A1', 'A1', 1, 'ks')");
    testsupport::proved(DataModule1->pFIBDBData, "insert into S015 (CK, CARKOD, CISLO, POCET, MJ) values ('999', 'B2', 'B2', 1, 'ks')");
    otevri("A1");
    QPushButton* ck = nullptr;
    for (QPushButton* b : frame->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Alt. čárové kódy")) ck = b;
    ASSERT_TRUE(ck && ck->isEnabled());
    int radku = -1;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSGF*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            radku = d->Tabulka.RecordCount();
            QTest::keyClick(d, Qt::Key_Insert);
            d->Tabulka.FieldByName(QStringLiteral("CK")).setAsString(QStringLiteral("8594001234523"));
            d->Tabulka.FieldByName(QStringLiteral("POCET")).setAsCurrency(Currency::fromInt(6));
            d->Tabulka.Post();
            QTest::keyClick(d, Qt::Key_Insert);   // a row left without a code
            d->Tabulka.Post();
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        });
        program->klikni(ck);
        program->zpracujUdalosti();
    }
    EXPECT_EQ(radku, 1);
    EXPECT_TRUE(program->odpovedi().texts().isEmpty()) << program->odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData, QStringLiteral("select CISLO, CK, POCET from S015 order by CISLO, CK")),
              (QStringList{QStringLiteral("A1|111|1"), QStringLiteral("A1|8594001234523|6"), QStringLiteral("B2|999|1")}));
}

// The barcode edit of a shown item is coloured by the barcode's own check
// digit: a right one light green, a wrong one pink, a short code light aqua.
TEST_F(EditorPolozky, TheShownBarcodeIsColouredByItsCheckDigit)
{
    testsupport::proved(DataModule1->pFIBDBData, "update S010 set CARKOD = '8594001234561' where CISLO = 'B2'");
    const auto barva = [&] { return frame->pole(QStringLiteral("CARKOD"))->palette().color(QPalette::Base); };
    otevri("B2");
    EXPECT_EQ(barva(), QColor(0xA6, 0xFF, 0xA6));
    otevri("A1");   // 8594001234567: the check digit should be 1
    EXPECT_EQ(barva(), QColor(0xFA, 0xAC, 0xC0));
    testsupport::proved(DataModule1->pFIBDBData, "update S010 set CARKOD = '12345' where CISLO = 'B2'");
    otevri("B2");
    EXPECT_EQ(barva(), QColor(0xA0, 0xFF, 0xFF));
}

// A user with a language and a price code sees the item's texts in that
// language and its prices under that code, captioned by the price code.
TEST_F(EditorPolozky, TheLocalizedViewShowsTranslationsAndCodePrices)
{
    testsupport::proved(DataModule1->pFIBDBData, "insert into S037 (CISLO, JAZYK, NAZEV, TEXT1, TEXT2) values ('A1', 'EN', 'NAZEV', 'Bolt', '')");
    testsupport::proved(DataModule1->pFIBDBData, "insert into S037 (CISLO, JAZYK, NAZEV, TEXT1, TEXT2) values ('A1', 'EN', 'POPIS', 'short', 'Bolt M8x40')");
    testsupport::proved(DataModule1->pFIBDBData, "insert into S037 (CISLO, JAZYK, NAZEV, TEXT1) values ('A1', 'EN', 'NEEXISTUJE', 'x')");
    testsupport::proved(DataModule1->pFIBDBData, "insert into S037 (CISLO, JAZYK, NAZEV, TEXT1) values ('A1', 'DE', 'NAZEV', 'Schraube')");
    testsupport::proved(DataModule1->pFIBDBData, "insert into SC13 (KODC, DRUH, TYPC, MENA, TEXT) values ('EU', 'C0', 1, 'EUR', 'Cena EUR')");
    testsupport::proved(DataModule1->pFIBDBData, "insert into SC13 (KODC, DRUH, TYPC, MENA, TEXT) values ('EU', 'C2', 0, 'EUR', 'Velkoobchod EUR')");
    testsupport::proved(DataModule1->pFIBDBData, "insert into S039 (CISLO, KODC, DRUH, CENA) values ('A1', 'EU', 'C0', 3.5)");
    TS002.KodNaz = "EN";
    TS002.KodCen = "EU";
    frame->S010Init();
    otevri("A1");
    EXPECT_EQ(ukazuje("NAZEV"), QStringLiteral("Bolt"));
    EXPECT_EQ(ukazuje("POPIS"), QStringLiteral("Bolt M8x40"));
    EXPECT_EQ(ukazuje("PCENA"), QStringLiteral("3,50"));
    EXPECT_EQ(ukazuje("PCENA2"), QString());
    EXPECT_EQ(ukazuje("PCENAD"), QStringLiteral("89,60"));
    EXPECT_EQ(frame->findChild<QLabel*>("MenaPCena2")->text(), QStringLiteral("EUR"));
    // a correction edits the item itself
    frame->Oprava();
    EXPECT_EQ(ukazuje("NAZEV"), QStringLiteral("Šroub"));
    EXPECT_EQ(frame->Polozka().FieldByName("PCENA").AsCurrency(), Currency::fromInt(80));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}
