// The stock-card book's prints as a user works them from a fresh first start:
// shelf labels of a received card sent raw to a label queue (a stand-in `lp`
// keeps the job's bytes), and the stock card transcript from the book's print
// list (F6) and from Shift+F6, read back from the PDF of the preview.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include "platform/codepage.h"
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/karty/forms12.h"
#include "stock/polozky/forms11.h"
#include "stock/karty/formsd8.h"
#include "stock/tisk/formsel.h"
#include "stock/tisk/formsdy.h"
#include "stock/tisk/formsds.h"
#include "books/formc01.h"
#include <QComboBox>
#include <QProcess>
#include <QRadioButton>
#include "shared/records/parametry.h"
#include "uzivatel/knihadokladu.h"
#include "stock/pohyb/forms21.h"
#include "support/cupsserver.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "support/tiskovyseznam.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"
#include "uzivatel/karty_tisk.h"

namespace karty_tisk_test {

using testsupport::UzivatelskyProgram;
using Krok = testsupport::ModalniSkript::Krok;
using namespace cesta;

QString datum(int mesic, int den) { return QDate(TS001.Rok, mesic, den).toString(QStringLiteral("dd.MM.yyyy")); }

// One document through "Pohyb zásob": its type, its date, the item with its quantity, "Zapsat".
void doklad(UzivatelskyProgram& p, const QString& dp, const QString& den, const QString& mnoz)
{
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), dp);
    napis(o->pole.value(QStringLiteral("DATUM")), den);
    radkypohybu::vezmiPolozku(o, u("kla"), mnoz);
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    o->close();
    zpracuj();
}

// The hammer with an opening state of 10 pieces worth 1 000.00, as the items
// book and the cards left it, and a receipt of 5 at 120.00 through "Pohyb zásob".
void prijataKarta(UzivatelskyProgram& p, const char* popis = "Ocel \"kovaná\"")
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('KLA', 'KLADIVO', '%1', 'ks', '1', '01', '2', 120, 150, 181.5)")
               .arg(u(popis).replace(QLatin1Char('\''), QLatin1String("''"))));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD, POLOHA)"
             " values (1, 'KLA', 'KLADIVO', 'ks', 10, 1000, 120, 150, 181.5, 'R3-P2')"));
    // early in the year: the day of the test lies after it in any month
    ASSERT_NO_FATAL_FAILURE(doklad(p, u("10"), datum(1, 2), u("5")));
    ASSERT_EQ(radky(u("select DRUHDP, MNOZ from S022 where CISLO = 'KLA'")), QStringList{u("1|5")}) << zpravy(p).toStdString();
}

// A label queue of its own: `lp` keeps each job as a file, `lpstat` lists the
// queues and says "Stoji" is disabled.
struct FrontaEtiket {
    QTemporaryDir dir;
    QByteArray path = qgetenv("PATH");
    FrontaEtiket()
    {
        const QString bin = dir.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        QDir().mkpath(dir.filePath(QStringLiteral("ulohy")));
        skript(bin + QStringLiteral("/lp"), "#!/bin/sh\nn=$(ls '" + QFile::encodeName(dir.filePath(QStringLiteral("ulohy")))
                                                + "' | wc -l)\ncat > '" + QFile::encodeName(dir.filePath(QStringLiteral("ulohy")))
                                                + "/job'$n\n");
        skript(bin + QStringLiteral("/lpstat"),
               "#!/bin/sh\ncase \"$1\" in\n-p) case \"$2\" in Stoji) echo 'printer Stoji disabled since today -';;"
               " *) echo \"printer $2 is idle.  enabled since today\";; esac;;\n*) echo Zebra; echo LPT1; echo Stoji;;\nesac\n");
        qputenv("PATH", QFile::encodeName(bin) + ":" + path);
    }
    ~FrontaEtiket() { qputenv("PATH", path); }
    static void skript(const QString& cesta, const QByteArray& obsah)
    {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QList<QByteArray> ulohy() const
    {
        QList<QByteArray> r;
        QDir d(dir.filePath(QStringLiteral("ulohy")));
        for (const QString& f : d.entryList(QDir::Files, QDir::Name)) {
            QFile s(d.filePath(f));
            if (s.open(QIODevice::ReadOnly)) r << s.readAll();
        }
        return r;
    }
};

struct Volby136 {
    FixedText<40> zebra = TH002.ZebraPrN1;
    int16_t port = TS002.PortTiskCK;
    Volby136() { Volby.EtiketyZebra = true; }
    ~Volby136()
    {
        TH002.ZebraPrN1 = zebra;
        TS002.PortTiskCK = port;
        Volby.EtiketyZebra = false;
        Volby.EtiketaText.clear();
        Volby.EtiketaDodavatele.clear();
    }
};

// "Tisk etiket" on the current card: Yes to the Zebra question, the count typed into its box.
void tiskEtiket(UzivatelskyProgram& p, TFormS12* k, const QString& pocet)
{
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Zadání počtu vytištěných etiket"));
        EXPECT_EQ(d->labelText(), u("Zadej počet: "));
        auto* e = d->findChild<QLineEdit*>();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->text(), u("1"));
        e->selectAll();
        testsupport::pis(e, pocet);
        d->accept();
    });
    klikni(k->btnTiskEtiket);
    zpracuj();
}

TEST(UzivatelKartyTisk, TiskEtiketSendsTheShelfLabelOfTheCardToTheLabelQueue)
{
    UzivatelskyProgram p;
    Volby136 volby;
    FrontaEtiket fronta;
    Volby.EtiketaText = u("Železářství Novák, Brno");
    Volby.EtiketaDodavatele = u("101,102,103,104");
    ASSERT_NO_FATAL_FAILURE(prijataKarta(p, "Ocel \"kovaná\" ^XZ_~"));
    // the type marks of two of the four suppliers the installation names
    proved(u("insert into S013 (CISLO, CISDOD, TYPOZN) values ('KLA', 101, 'BX-1')"));
    proved(u("insert into S013 (CISLO, CISDOD, TYPOZN) values ('KLA', 103, 'Éčko')"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnTiskEtiket->isEnabled());
    TH002.ZebraPrN1 = "Zebra";
    TS002.PortTiskCK = 80;

    ASSERT_NO_FATAL_FAILURE(tiskEtiket(p, k, u("2")));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Tisknout štítky Zebra ?")});
    QList<QByteArray> ulohy = fronta.ulohy();
    ASSERT_EQ(ulohy.size(), 1);
    const QStringList zpl = codepage::decode(ulohy.at(0), "CP1250").split(QStringLiteral("\r\n"));
    ASSERT_EQ(zpl.size(), 20) << ulohy.at(0).toStdString();
    EXPECT_EQ(zpl.at(0), u("^XA"));
    EXPECT_EQ(zpl.at(1), u("^CI31"));
    // the description keeps its letters; the quote gets its backslash, the printer's command characters their hex escapes
    EXPECT_EQ(zpl.at(2), u("^FO64,40^A0N,35^FH^FDOcel \\\"kovaná\\\" _5EXZ_5F_7E^FS"));
    EXPECT_EQ(zpl.at(3), u("^FO64,100^BY3^B3N,N,80,Y,N^FDKLA^FS"));
    EXPECT_EQ(zpl.at(5), u("^FO64,236^A0N,35^FDBX-1^FS"));
    EXPECT_EQ(zpl.at(7), u("^FO64,276^A0N,35^FD^FS"));
    EXPECT_EQ(zpl.at(9), u("^FO432,236^A0N,35^FDEcko^FS"));
    EXPECT_EQ(zpl.at(12), u("^FO120,364^A0N,35^FDŽelezářství Novák, Brno^FS"));
    EXPECT_EQ(zpl.at(13), u("^FO640,40^A0N,35^FDR3-P2^FS"));
    EXPECT_EQ(zpl.at(15), u("^FO176,316^A0N,35^FD150,00^FS"));
    EXPECT_EQ(zpl.at(17), u("^FO544,316^A0N,35^FD181,50^FS"));
    EXPECT_EQ(zpl.at(18), u("^PQ2"));
    EXPECT_EQ(zpl.at(19), u("^XZ"));
    EXPECT_TRUE(ulohy.at(0).contains("kovan\xe1")) << "Windows-1250";

    // The count as typed: cut to 100 labels, none for 0, refused when it is no number or absurd.
    struct Pripad {
        const char* pocet;
        const char* radek;    // the count line of the job, or none
        const char* zprava;   // the message after the question, or none
    };
    const Pripad pripady[] = {
        {"3", "^PQ3", nullptr},
        {"150", "^PQ100", nullptr},
        {"0", nullptr, nullptr},
        {"tři", nullptr, "Chybně zadaný počet etiket \"tři\" ! Zadejte celé číslo, nejvýše 100 etiket."},
        {"1000000000", nullptr, "Chybně zadaný počet etiket \"1000000000\" ! Zadejte celé číslo, nejvýše 100 etiket."},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.pocet);
        const qsizetype pred = fronta.ulohy().size();
        ASSERT_NO_FATAL_FAILURE(tiskEtiket(p, k, u(c.pocet)));
        const QList<QByteArray> po = fronta.ulohy();
        ASSERT_EQ(po.size(), pred + (c.radek ? 1 : 0));
        if (c.radek) EXPECT_EQ(codepage::decode(po.last(), "CP1250").split(QStringLiteral("\r\n")).value(18), u(c.radek));
        QStringList zpravy{u("Tisknout štítky Zebra ?")};
        if (c.zprava) zpravy << u(c.zprava);
        EXPECT_EQ(p.odpovedi().texts(), zpravy);
    }

    // A stopped label queue: said, and nothing printed.
    TH002.ZebraPrN1 = "Stoji";
    const qsizetype pred = fronta.ulohy().size();
    ASSERT_NO_FATAL_FAILURE(tiskEtiket(p, k, u("2")));
    EXPECT_EQ(fronta.ulohy().size(), pred);
    EXPECT_EQ(p.odpovedi().texts().value(1), u("Tiskárna etiket \"Stoji\" je zastavena, etikety nebyly vytištěny."));

    // Without a Zebra printer the label goes in EPL to the port's queue.
    TH002.ZebraPrN1 = "";
    TS002.PortTiskCK = 1;
    ASSERT_NO_FATAL_FAILURE(tiskEtiket(p, k, u("3")));
    ulohy = fronta.ulohy();
    ASSERT_EQ(ulohy.size(), pred + 1);
    const QByteArray epl = ulohy.last();
    ASSERT_TRUE(epl.endsWith("\r\n"));
    const QStringList r = codepage::decode(epl.chopped(2), "CP1250").split(QStringLiteral("\r\n"));
    ASSERT_EQ(r.size(), 19);
    EXPECT_EQ(r.at(0), QString());
    EXPECT_EQ(r.at(1), u("N"));
    // EPL prints no Czech letters: they lose their marks
    EXPECT_EQ(r.at(2), u("A64,24,0,2,2,2,N,\"Ocel \\\"kovana\\\" ^XZ_~\""));
    EXPECT_EQ(r.at(3), u("B64,80,0,3,3,8,80,B,\"KLA\""));
    EXPECT_EQ(r.at(13), u("A640,24,0,4,1,1,N,\"R3-P2\""));
    EXPECT_EQ(r.at(18), u("P1,3"));
}

// The same command through a print server the test runs: the job's bytes as
// the label printer gets them from its raw queue; "No" to the Zebra question
// prints nothing and asks nothing more; a queue the operator stopped is told.
TEST(UzivatelKartyTisk, TiskEtiketPrintsThroughTheCupsQueueOfTheLabelPrinter)
{
    testsupport::CupsServer cups;
    const QString proc = cups.spust();
    if (!proc.isEmpty()) GTEST_SKIP() << proc.toStdString();
    ASSERT_EQ(cups.pridejFrontu(u("Zebra")), QString());
    ASSERT_EQ(cups.pridejFrontu(u("Stoji")), QString());
    ASSERT_TRUE(cups.zastav(u("Stoji")));
    UzivatelskyProgram p;
    Volby136 volby;
    ASSERT_NO_FATAL_FAILURE(prijataKarta(p, "Ocel \"kovaná\""));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnTiskEtiket->isEnabled());
    TH002.ZebraPrN1 = "Zebra";
    TS002.PortTiskCK = 80;

    ASSERT_NO_FATAL_FAILURE(tiskEtiket(p, k, u("2")));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Tisknout štítky Zebra ?")});
    const QList<QByteArray> ulohy = cups.ulohy(u("Zebra"));
    ASSERT_EQ(ulohy.size(), 1);
    const QByteArray& job = ulohy.at(0);
    EXPECT_TRUE(job.startsWith("^XA\r\n^CI31\r\n")) << job.toStdString();
    EXPECT_TRUE(job.endsWith("\r\n^PQ2\r\n^XZ")) << job.toStdString();
    EXPECT_TRUE(job.contains("^FDOcel \\\"kovan\xe1\\\"^FS")) << "Windows-1250, the quote escaped";
    EXPECT_EQ(codepage::decode(job, "CP1250").split(u("\r\n")).size(), 20) << "20 lines, CR LF between them";

    // "No": the labels of the marked cards go on sheets; with none marked that is said, nothing printed.
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { ADD_FAILURE() << "no dialog after No without marks: " << w->metaObject()->className(); });
        klikni(k->btnTiskEtiket);
        zpracuj();
    }
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Tisknout štítky Zebra ?"), u("Nejsou označené žádné položky pro tisk etiket !")}));
    EXPECT_EQ(cups.ulohy(u("Zebra")).size(), 1);

    // The stopped queue: said, no job handed to it.
    TH002.ZebraPrN1 = "Stoji";
    ASSERT_NO_FATAL_FAILURE(tiskEtiket(p, k, u("2")));
    EXPECT_EQ(p.odpovedi().texts().value(1), u("Tiskárna etiket \"Stoji\" je zastavena, etikety nebyly vytištěny."));
    EXPECT_TRUE(cups.cekajici(u("Stoji")).trimmed().isEmpty()) << cups.cekajici(u("Stoji")).toStdString();
    EXPECT_TRUE(cups.ulohy(u("Stoji")).isEmpty());
}

// Without a label printer the labels of the marked cards go on sheets: no
// Zebra question; with no card marked that is said and no dialog opens.
TEST(UzivatelKartyTisk, TiskEtiketWithoutALabelPrinterPrintsTheMarkedCardsOnSheets)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnTiskEtiket->isEnabled());
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { ADD_FAILURE() << "no dialog without marks: " << w->metaObject()->className(); });
        klikni(k->btnTiskEtiket);
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nejsou označené žádné položky pro tisk etiket !")});
}

TEST(UzivatelKartyTisk, TheTranscriptOfTheCardCarriesTheBalanceAfterEachMovement)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prijataKarta(p));
    ASSERT_NO_FATAL_FAILURE(doklad(p, u("51"), datum(1, 3), u("3")));
    const QStringList vydej = radky(u("select KC + PORIZNAK from S022 where CISLO = 'KLA' and DRUHDP > 1"));
    ASSERT_EQ(vydej.size(), 1);
    const Currency kcVydeje = *Currency::parse(vydej.at(0));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);

    const QString text = opisZeSeznamu(p, k, u("TSKARSK1"), [&](QWidget* w) {
        auto* d = qobject_cast<TFormSD8*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Opis skladové karty 1 KLA"));
        testsupport::prepis(d->EditDat1, datum(1, 1));
        testsupport::prepis(d->EditDat2, datum(12, 31));
        d->CheckBoxZustatky->setChecked(true);
        klikni(d->btnOK);
    });
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(text.isEmpty()) << "no PDF";
    // the opening state, then 15 / 1 600,00 / 106,67 after the receipt and 12 after the issue
    const Currency zustKc = Currency::fromInt(1600) - kcVydeje;
    for (const QString& co : {u("Opis skladové karty včetně zůstatků"), u("KLADIVO"), u("10,00"), castka(1000), u("100,00"),
                              u("15,00"), castka(1600), u("106,67"), u("12,00"),
                              castka(zustKc)})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    // the entries come back next time
    const QString znovu = opisZeSeznamu(p, k, u("TSKARSK1"), [&](QWidget* w) {
        auto* d = qobject_cast<TFormSD8*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->EditDat1->text(), datum(1, 1));
        EXPECT_TRUE(d->CheckBoxZustatky->isChecked());
        // a period that ends before it starts is refused and nothing prints
        testsupport::prepis(d->EditDat2, datum(1, 1).replace(QString::number(TS001.Rok), QString::number(TS001.Rok - 1)));
        p.odpovedi().clear();
        klikni(d->btnOK);
        EXPECT_EQ(p.odpovedi().texts().size(), 1);
        EXPECT_TRUE(p.odpovedi().texts().value(0).startsWith(u("Konec období"))) << zpravy(p).toStdString();
        EXPECT_TRUE(d->isVisible());
        klikni(d->btnKonec);
    }, false);
    EXPECT_TRUE(znovu.isEmpty());
}

TEST(UzivatelKartyTisk, TheTranscriptOfManyCardsSaysWhenNoCardIsChosen)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prijataKarta(p));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    const QString text = opisZeSeznamu(p, k, u("TSKARK11"), [&](QWidget* w) {
        auto* d = qobject_cast<TFormSD8*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->objectName(), u("FormSG4"));
        // no card is marked: the box is off; the card range names an item without a card
        EXPECT_FALSE(d->CheckBoxOznacene->isEnabled());
        EXPECT_EQ(d->EditCislo1->text(), u("KLA"));
        testsupport::prepis(d->EditCislo1, u("NENI"));
        klikni(d->btnOK);
    }, false);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nebyla vybrána žádná položka pro opis skladové karty !")});
}

TEST(UzivatelKartyTisk, ShiftF6PreviewsTheTranscriptAtOnce)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prijataKarta(p));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(ulozNahled(vystup.path(), QStringLiteral("opis")));
        QTest::keyClick(k->DBGrid1, Qt::Key_F6, Qt::ShiftModifier);
        zpracuj();
    }
    const QString text = testsupport::textPdf(vystup.filePath(QStringLiteral("opis.pdf")));
    for (const QString& co : {u("Opis skladové karty"), u("KLA"), u("Ocel"), u("5,00"), u("600,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

TEST(UzivatelKartyTisk, TheItemsBookPrintsTheAlternativesOfTheItem)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('KLA', 'Kladivo', 'ks', '1')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH) values ('PAL', 'Palice', 'Dřevěná', 'ks', '1')"));
    proved(u("insert into S012 (ID, CISLO, POLOZKA, TYP, KOEF) values (1, 'KLA', 'PAL', 'A', 2.5)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);
    // nothing marked: asked, and Yes marks every item with alternatives (the hammer, not the mallet) and prints them
    ASSERT_TRUE(k->f5key.isEmpty());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    const QString text = opisZeSeznamu(p, k, u("TPOLALTP"), {});
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Tisknout rozpis všech položek ?")});
    EXPECT_EQ(k->f5key, QStringList{u("KLA")}) << "the marks stay";
    for (const QString& co : {u("Rozpis alternativních položek"), u("KLA"), u("Kladivo"), u("PAL"), u("Palice"), u("Dřevěná"),
                              u("2,5000")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

// "Položky se shodným čárovým kódem": two items of one barcode, a third of
// another alone, and two of the in-house placeholder "00000…" left out.
TEST(UzivatelKartyTisk, TheItemsBookPrintsTheItemsSharingABarcode)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    for (const char* r : {"'KLA', 'Kladivo', '8590000000015'", "'KLB', 'Kladivo B', '8590000000015'", "'PAL', 'Palice', '8590000000022'",
                          "'NUL1', 'Nulová', '0000012345678'", "'NUL2', 'Nulová dvě', '0000012345678'"})
        proved(u("insert into S010 (CISLO, NAZEV, CARKOD, MJ, DRUH) values (%1, 'ks', '1')").arg(u(r)));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);
    const QString text = opisZeSeznamu(p, k, u("TPOLCK01"), {});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    for (const QString& co : {u("Položky se shodným čárovým kódem"), u("8590000000015"), u("KLA"), u("KLB"), u("Kladivo B")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    for (const QString& co : {u("PAL"), u("8590000000022"), u("NUL1"), u("0000012345678")})
        EXPECT_FALSE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

TEST(UzivatelKartyTisk, TheCardBookShowsTheItemTreeUnderItsParents)
{
    UzivatelskyProgram p;
    proved(u("insert into SC14 (STROM, NAZEV, TABULKA) values (1, 'Sortiment', 'S010')"));
    for (const char* r : {"0, 0, 1, 'Nářadí', 10", "1, 1, 3, 'Kladiva', 10", "2, 3, 5, 'Palice', 10", "1, 1, 4, 'Klíče', 5",
                          "0, 0, 2, 'Spojovací materiál', 20"})
        proved(u("insert into SC15 (STROM, UROVEN, UZELNAD, UZEL, NAZEVUZLU, PORADI) values (1, %1)").arg(u(r)));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    p.odpovedi().clear();
    klikni(k->btnUkazStrom);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    QTreeWidget* t = k->TreeView1;
    ASSERT_TRUE(t);
    ASSERT_EQ(t->topLevelItemCount(), 2);
    QTreeWidgetItem* naradi = t->topLevelItem(0);
    EXPECT_EQ(naradi->text(0), u("Nářadí"));
    ASSERT_EQ(naradi->childCount(), 2);
    EXPECT_EQ(naradi->child(0)->text(0), u("Klíče"));
    EXPECT_EQ(naradi->child(1)->text(0), u("Kladiva"));
    ASSERT_EQ(naradi->child(1)->childCount(), 1);
    EXPECT_EQ(naradi->child(1)->child(0)->text(0), u("Palice"));
    EXPECT_EQ(t->topLevelItem(1)->text(0), u("Spojovací materiál"));
}

} // namespace karty_tisk_test

namespace karty_tisk_test {

// "Přehled výdeje materiálu na výrobu": the material issued for a product
// sold in the range, with the sale's invoice; the material of a product not
// sold stays out; a range backwards is said and the dialog comes again; a
// cancel prints nothing.
TEST(UzivatelKartyTisk, TheItemsBookPrintsTheMaterialIssuedForTheProductsSold)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    const QString den = QDate(TS001.Rok, 5, 10).toString(u("yyyy-MM-dd"));
    struct Radek {
        int doklad;
        const char *typdp, *sk, *cislo, *nazev, *symbol, *mnoz;
        const char* faktura;
    };
    const Radek radky[] = {
        {1, "PR", "20", "VYR", "Skříň", "", "1", "2405001"},
        {2, "SP", "01", "MAT1", "Deska", "VYR", "3", "null"},
        {3, "SP", "01", "MAT2", "Lišta", "JINY", "2", "null"},
    };
    for (const Radek& r : radky) {
        proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, FAKTURA) values (%1, '60', '%2', '%3', %4)")
                   .arg(r.doklad)
                   .arg(u(r.typdp), den, u(r.faktura)));
        proved(u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, SK, CISLO, NAZEV, MJ, MNOZ, CENA, KC,"
                 " VARSYMOBJ) values (%1, 1, '%2', '60', '%3', 2, 'A', 'N', 1, '%4', '%5', '%6', 'ks', %7, 10, %7 * 10, '%8')")
                   .arg(r.doklad)
                   .arg(den, u(r.typdp), u(r.sk), u(r.cislo), u(r.nazev), u(r.mnoz), u(r.symbol)));
    }
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);

    // cancelled: nothing
    EXPECT_TRUE(opisZeSeznamu(p, k, u("TPOLVYR1"), [](QWidget* w) {
        auto* d = qobject_cast<TFormSEL*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    }, false).isEmpty());

    bool znovu = false;
    const auto zadani = [&](QWidget* w) {
        auto* d = qobject_cast<TFormSEL*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Přehled výdeje materiálu na výrobu"));
        EXPECT_EQ(d->Edit[TFormSEL::DatDPH1]->text(), TS001.Datum0101.toString(u("dd.MM.yyyy")));
        EXPECT_EQ(d->Edit[TFormSEL::Datum1]->text(), TS001.Datum0101.addDays(-30).toString(u("dd.MM.yyyy")));
        EXPECT_FALSE(d->CheckBoxOznacene->isVisible()) << "nothing marked";
        if (!znovu) {
            // backwards first: said, then the dialog again
            d->Edit[TFormSEL::Datum1]->setText(QDate(TS001.Rok, 12, 31).toString(u("dd.MM.yyyy")));
            d->Edit[TFormSEL::Datum2]->setText(QDate(TS001.Rok, 1, 1).toString(u("dd.MM.yyyy")));
            znovu = true;
        }
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TPOLVYR1")));
        s.pak(zadani);
        s.pak([&](QWidget* w) {
            // the second time the dialog keeps the backwards dates: put right
            auto* d = qobject_cast<TFormSEL*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->Edit[TFormSEL::Datum1]->setText(TS001.Datum0101.toString(u("dd.MM.yyyy")));
            d->Edit[TFormSEL::Datum2]->setText(TS001.Datum3112.toString(u("dd.MM.yyyy")));
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        s.pak(ulozNahled(vystup.path(), QStringLiteral("vyroba")));
        klikni(k->btnF6);
        zpracuj();
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Datum od je pozdější než datum do !")});
    const QString pdf = vystup.filePath(QStringLiteral("vyroba.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString text = testsupport::textPdf(pdf);
    for (const QString& co : {u("Přehled výdeje materiálu na výrobu"), u("VYR"), u("MAT1"), u("Deska"), u("2405001"), u("30,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    for (const QString& co : {u("MAT2"), u("Lišta")}) EXPECT_FALSE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

} // namespace karty_tisk_test

namespace karty_tisk_test {

// "Tisk etiket" of "Příjemky, výdejky": the labels of the current document's
// lines, as many as the pieces received; the box "Tisknout 1x štítek /
// položku" is offered there and sets one label a line.
TEST(UzivatelKartyTisk, TheLinesOfAStockDocumentGiveTheirLabelsByTheQuantity)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prijataKarta(p));
    const QStringList doklady = radky(u("select DOKLAD from S021"));
    ASSERT_EQ(doklady.size(), 1);
    TFormS13* k = knihadokladu::kniha(p);
    ASSERT_TRUE(k);
    ASSERT_NO_FATAL_FAILURE(knihadokladu::naDoklad(k, doklady.at(0).toLongLong()));
    ASSERT_TRUE(k->btnTiskEtiket->isEnabled());
    QStringList pocty, jeden;
    bool nabizi = false;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDS*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            nabizi = d->CheckBoxJeden->isVisible();
            for (d->DatE1.First(); !d->DatE1.Eof(); d->DatE1.Next())
                pocty << d->DatE1.FieldByName(u("CISLO")).AsString() + u("=") + d->DatE1.FieldByName(u("POCET")).AsString();
            d->CheckBoxJeden->setChecked(true);
            for (d->DatE1.First(); !d->DatE1.Eof(); d->DatE1.Next())
                jeden << d->DatE1.FieldByName(u("CISLO")).AsString() + u("=") + d->DatE1.FieldByName(u("POCET")).AsString();
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        klikni(k->btnTiskEtiket);
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_TRUE(nabizi);
    EXPECT_EQ(pocty, QStringList{u("KLA=5")});
    EXPECT_EQ(jeden, QStringList{u("KLA=1")});
    EXPECT_EQ(VratParam(VlastnikInstalace, u("PETIJEDEN")), u("A")) << "the box is kept for the next time";
}

} // namespace karty_tisk_test

namespace karty_tisk_test {

// "Seznam pneumatik s cenami MO": the two marked tyres, by name, with their
// retail price with VAT rounded to whole crowns and the maker and load of
// their codes; the unmarked one stays out. The second layout takes the maker,
// dimension and pattern from the description's words; without marks only the
// current item is listed.
TEST(UzivatelKartyTisk, TheItemsBookPrintsTheMarkedTyresWithTheirRetailPrices)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    proved(u("insert into SC09 (DRUH, KOD, NAZEV) values ('2', 'BAR', 'Continental Barum')"));
    proved(u("insert into SC09 (DRUH, KOD, NAZEV) values ('3', '91', '615 kg')"));
    struct Pneu {
        const char *cislo, *nazev, *popis, *pcenad, *stat2, *info3, *info5;
    };
    const Pneu pneu[] = {
        {"P1", "Zimní pneu", "Barum 205/55R16 Polaris", "2499.60", "BAR", "205/55 R16", "91"},
        {"P2", "Letní pneu", "Matador 195/65R15", "1815", "", "195/65 R15", ""},
        {"P3", "Celoroční", "Vzorek", "999", "", "", ""},
    };
    for (const Pneu& r : pneu)
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, PCENA, PCENAD, STAT2, INFO3, INFO5)"
                 " values ('%1', '%2', '%3', 'ks', '1', %4 / 1.21, %4, '%5', '%6', '%7')")
                   .arg(u(r.cislo), u(r.nazev), u(r.popis), u(r.pcenad), u(r.stat2), u(r.info3), u(r.info5)));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(0, 0));
    for (int i = 0; i < 2; ++i) UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    ASSERT_EQ(k->f5key, (QStringList{u("P1"), u("P2")}));

    const QString text = opisZeSeznamu(p, k, u("TPOLZQ01"), {});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    for (const QString& co : {u("Seznam pneumatik s cenami MO"), u("Zimní pneu"), u("Continental Barum"), u("205/55 R16"), u("615 kg"),
                              castka(2500), u("Letní pneu"), castka(1815)})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u("Celoroční"))) << text.toStdString();
    EXPECT_FALSE(text.contains(u("2 499,60"))) << "the retail price, not the item's own";
    // by name: the summer tyre before the winter one
    EXPECT_LT(text.indexOf(u("Letní pneu")), text.indexOf(u("Zimní pneu"))) << text.toStdString();

    const QString popis = opisZeSeznamu(p, k, u("TPOLZQ02"), {});
    for (const QString& co : {u("Barum"), u("205/55R16"), u("Polaris"), u("Matador"), u("195/65R15")})
        EXPECT_TRUE(popis.contains(co)) << co.toStdString() << " in\n" << popis.toStdString();
    for (const QString& co : {u("205/55 R16"), u("Continental")})
        EXPECT_FALSE(popis.contains(co)) << co.toStdString() << ": the words of the description, not the codes";

    // no marks: the current item alone; a description of one word is its pattern
    k->f5key.clear();
    k->pFIBDataSet1->Locate(QStringLiteral("CISLO"), {u("P3")});
    const QString jedna = opisZeSeznamu(p, k, u("TPOLZQ02"), {});
    EXPECT_TRUE(jedna.contains(u("Celoroční"))) << jedna.toStdString();
    EXPECT_TRUE(jedna.contains(u("Vzorek"))) << jedna.toStdString();
    EXPECT_TRUE(jedna.contains(castka(999))) << jedna.toStdString();
    EXPECT_FALSE(jedna.contains(u("Zimní pneu"))) << jedna.toStdString();
}

} // namespace karty_tisk_test

namespace karty_tisk_test {

void zalozkaPolozek(TFormS11* k, const QString& popis)
{
    ASSERT_TRUE(k->TabControlH1);
    for (int i = 0; i < k->TabControlH1->count(); ++i)
        if (k->TabControlH1->tabText(i).remove(QLatin1Char('&')) == popis) {
            k->TabControlH1->setCurrentIndex(i);
            zpracuj();
            return;
        }
    FAIL() << "no tab " << popis.toStdString();
}

// "Tisk dokladu pohybu položky": the receipt of the movement under the
// cursor of the tab "Pohyby" under the list, through the documents' print
// list; on a tab of another kind it is said and nothing printed.
TEST(UzivatelKartyTisk, TheItemsBookPrintsTheDocumentOfTheMovementUnderTheList)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prijataKarta(p));
    const QString cislo = radky(u("select DOKLAD from S022 where CISLO = 'KLA'")).value(0);
    ASSERT_FALSE(cislo.isEmpty());
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);

    ASSERT_NO_FATAL_FAILURE(zalozkaPolozek(k, u("Skladové karty")));
    const QString nic = opisZeSeznamu(p, k, u("TPOLDOKL"), {}, false);
    EXPECT_TRUE(nic.isEmpty());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Není zvoleno prohlížení skladových dokladů !")});

    ASSERT_NO_FATAL_FAILURE(zalozkaPolozek(k, u("Pohyby")));
    ASSERT_TRUE(k->pFIBDataSet2 && k->pFIBDataSet2->Active());
    ASSERT_EQ(k->pFIBDataSet2->RecordCount(), 1);
    EXPECT_EQ(k->pFIBDataSet2->FieldText(QStringLiteral("DOKLAD")).trimmed(), cislo);
    QString titulek;
    const QString text = opisZeSeznamu(p, k, u("TPOLDOKL"), [&](QWidget* w) {
        auto* d = qobject_cast<TFormTD1*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        titulek = d->windowTitle();
        ASSERT_GT(d->ListBox1->count(), 0);
        d->ListBox1->setCurrentRow(0);
        QTest::mouseClick(d->btnPreview, Qt::LeftButton);
    });
    EXPECT_EQ(titulek, u("Tisk dokladu"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(text.isEmpty()) << "no PDF";
    for (const QString& co : {cislo, u("KLADIVO")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

} // namespace karty_tisk_test
