// "Sklady → Uzávěrka" as a user works it from a fresh first start: a March
// receipt of goods posted by the template rules, written into the journal
// (again: replaced), exported into the posting file and printed; groups the
// rules miss; the month checks and the month close; the year's card checks
// and the archiving of an earlier year's documents.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/settings.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "admin/formf01.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/uzaverka/forms61.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/qtprint.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace uzaverka_skladu_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

int rok() { return TS001.Rok; }
QString d(int mesic, int den) { return QDate(rok(), mesic, den).toString(QStringLiteral("yyyy-MM-dd")); }

// The goods "ZBO" of group 30 with an empty card, as the items book leaves it.
void zbozi()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA) values ('ZBO', 'ZBOZI', 'Zboží', 'ks', '1', '30', '2', 100)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, CENA) values (1, 'ZBO', 'ZBOZI', 'ks', 100)"));
}

// A stock document of one line: the head and the valued line as the stock write stores them.
void doklad(int64_t cislo, const char* dp, const char* typdp, const QString& datum, const char* mnoz, const char* kc,
            const char* poriznak, const char* sk = "30", int64_t faktura = 0)
{
    proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, OBDOBI, FAKTURA, BS, BF) values (%1, '%2', '%3', '%4', '%5', %6, 'N', '0')")
               .arg(cislo)
               .arg(u(dp), u(typdp), datum, datum.left(4) + datum.mid(5, 2))
               .arg(faktura ? QString::number(faktura) : u("null")));
    const bool prijem = QByteArray(dp) < "50";
    proved(u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, DRUH, SK, MNOZ, CENA,"
             " KC, PORIZNAK) values (%1, 1, '%2', '%3', '%4', %5, 'A', 'N', 1, 'ZBO', 'ZBOZI', 'ks', '1', '%6', %7, 100, %8, %9)")
               .arg(cislo)
               .arg(datum, u(dp), u(typdp))
               .arg(prijem ? 1 : 2)
               .arg(u(sk), u(mnoz), u(kc), u(poriznak)));
}

// The March receipt of the issue: 10 pieces at 100.00 with acquisition costs of 50.00.
void breznovyPrijem()
{
    zbozi();
    doklad(260001, "10", "NA", d(3, 10), "10", "1000", "50");
}

// "Sklady → Uzávěrka": the backup reminder, then the window handed to `krok`.
void uzaverka(UzivatelskyProgram& p, const std::function<void(TFormS61*)>& krok)
{
    testsupport::ModalniSkript s;
    s.pak([krok](QWidget* w) {
        auto* f = qobject_cast<TFormS61*>(w);
        ASSERT_TRUE(f) << w->metaObject()->className();
        krok(f);
        f->reject();
    });
    ASSERT_TRUE(p.menu({u("Sklady"), u("Uzávěrka")}));
    EXPECT_TRUE(p.odpovedi().saw(u("Před provedením uzávěrky je vhodné provést zálohu dat !")));
}

// The month typed into "Období zpracování:" and "Zaúčtování zásob" clicked.
void vypocet(TFormS61* f, const QString& mesic)
{
    testsupport::prepis(f->Edit1, mesic);
    zpracuj();
    ASSERT_TRUE(f->btnMUcVypocet->isEnabled());
    klikni(f->btnMUcVypocet);
}

QStringList mrizka(TFormS61* f)
{
    QStringList r;
    for (int i = 0; i < f->DBGrid1->rowCount(); ++i) {
        QStringList b;
        for (int c = 0; c < f->DBGrid1->columnCount(); ++c) b << (f->DBGrid1->item(i, c) ? f->DBGrid1->item(i, c)->text() : QString());
        r << b.join(QLatin1Char('|'));
    }
    return r;
}

void pohled(TFormS61* f, int i)
{
    klikni(f->RadioGroup1->button(i));
}

TEST(UzivatelUzaverkaSkladu, TheMarchReceiptIsPostedWrittenIntoTheJournalAndReplacedWhenWrittenAgain)
{
    UzivatelskyProgram p;
    breznovyPrijem();
    QTemporaryDir pdf;
    uzaverka(p, [&](TFormS61* f) {
        EXPECT_EQ(f->windowTitle(), u("Uzávěrka skladu"));
        EXPECT_FALSE(f->btnMUcZapis->isEnabled());
        testsupport::prepis(f->Edit2, u("31.03.%1").arg(rok()));
        ASSERT_NO_FATAL_FAILURE(vypocet(f, u("3")));
        ASSERT_TRUE(f->zauctovani());
        // "Účetní doklad": one document numbered by the period; the price and the
        // costs go to the same accounts, so the document sums them into one line
        const QString obd = QString::number(rok() * 100 + 3);
        EXPECT_TRUE(f->RadioGroup1->button(2)->isChecked());
        EXPECT_EQ(mrizka(f), QStringList{u("10|%1|132000|131000|1 050,00|||||").arg(obd)});
        // "Zaúčtování zásob": the price and the costs by their rules
        pohled(f, 0);
        EXPECT_EQ(mrizka(f), (QStringList{u("260001|10|30|%1|132000|131000|1 000,00|||||").arg(obd),
                                          u("260001|10|30|%1|132000|131000|50,00|||||").arg(obd)}));
        pohled(f, 3);
        EXPECT_EQ(mrizka(f), (QStringList{u("131000|0,00|1 050,00"), u("132000|1 050,00|0,00")}));
        pohled(f, 1);
        EXPECT_TRUE(mrizka(f).isEmpty());
        EXPECT_TRUE(f->btnMUcZapis->isEnabled());
        EXPECT_TRUE(f->btnMUcZapisDisk->isEnabled());
        EXPECT_TRUE(f->Memo1->toPlainText().contains(u("Výpočet zaúčtování zásob za %1:").arg(obd)));

        // another connection sees nothing of the calculation's lines
        db::Database druha;
        druha.connect({}, DataModule1->pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
        EXPECT_EQ(testsupport::pocet(druha, u("select count(*) from U061")), 0);

        // "Zápis do účetnictví"
        p.odpovedi().answer(ui::Ok);
        klikni(f->btnMUcZapis);
        EXPECT_TRUE(p.odpovedi().saw(u("Opravdu chcete zapsat zaúčtování do účetního deníku ?")));
        EXPECT_TRUE(p.odpovedi().saw(u("Zaúčtování zapsáno do účetního deníku !"))) << zpravy(p).toStdString();
        EXPECT_EQ(radky(u("select ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, POZNAMKA, KC, CU from H052 where ZDROJ = 'SD' order by RADEK")),
                  QStringList{u("SD|%1|1|%2|%1|10|132000|131000|10-Příjem – nákup|1050|%3").arg(obd, QDate(rok(), 3, 31).toString(u("dd.MM.yyyy"))).arg(TH002.CU)});
        for (const QString& g : radky(u("select GUID from H052 where ZDROJ = 'SD'"))) EXPECT_EQ(g.size(), 36) << g.toStdString();
        EXPECT_EQ(radky(u("select ZDROJ, DOKLAD, TEXT, OBDOBI, KC from H079 where ZDROJ = 'SD'")),
                  QStringList{u("SD|%1|Zápis zaúčtování skladových dokladů|%1|1050").arg(obd)});

        // written again: the period's rows replaced, the history says so
        p.odpovedi().answer(ui::Ok);
        klikni(f->btnMUcZapis);
        EXPECT_EQ(radky(u("select count(*) from H052 where ZDROJ = 'SD'")), QStringList{u("1")});
        EXPECT_EQ(radky(u("select TEXT from H079 where ZDROJ = 'SD' order by ID")),
                  (QStringList{u("Zápis zaúčtování skladových dokladů"), u("Oprava zaúčtování skladových dokladů")}));

        // "Tisk zaúčtování" → the document, previewed and saved as PDF
        testsupport::ModalniSkript nahled;
        nahled.pak(ulozNahled(pdf.path(), u("doklad")));
        QList<QAction*> tisky = f->btnMUcTisk->menu()->actions();
        ASSERT_EQ(tisky.size(), 3);
        EXPECT_EQ(tisky[0]->text(), u("Zaúčtování zásob - doklad"));
        tisky[0]->trigger();
        zpracuj();
    });
    const QString text = testsupport::textPdf(pdf.filePath(u("doklad.pdf")));
    EXPECT_TRUE(text.contains(u("Zaúčtování zásob - doklad"))) << text.toStdString();
    EXPECT_TRUE(text.contains(u("1 050,00"))) << text.toStdString();
    // every account of the template rules is in the firm's chart
    EXPECT_EQ(radky(u("select distinct A.U from (select UCETMD as U from SC03 union select UCETDAL from SC03) A"
                      " where not exists (select 1 from HC01 where HC01.UCET = A.U)")),
              QStringList{});
}

TEST(UzivatelUzaverkaSkladu, GroupsTheRulesMissAreErrorLines)
{
    struct Pripad {
        const char* uprava;
        QStringList chyby;      // the error view
        QStringList zauctovani;   // the posting lines that stay (view "Zaúčtování zásob" less the errors)
        bool zapis;
        const char* log;
    };
    const Pripad pripady[] = {
        // no rule at all: the cost line without accounts and the "111111" line; nothing may be written
        {"delete from SC03 where DP = '10' and SK = '30'",
         {u("260001|10|30||||1 000,00|||||"), u("260001|10|30||111111||1 000,00|||||")}, {}, false,
         "Nalezen doklad, který nelze zaúčtovat"},
        // only the valued price: the acquisition costs are the "222222" line, the write stays possible
        {"delete from SC03 where DP = '10' and SK = '30' and TYPCENY = 2",
         {u("260001|10|30||222222||50,00|||||")}, {u("260001|10|30|%1|132000|131000|1 000,00|||||")}, true,
         "Pro DP 10 a SK 30 není zadán předpis pro zaúčtování pořiz.nákladů"},
        // MINUS "A" turns the sign of its rule
        {"update SC03 set MINUS = 'A' where DP = '10' and SK = '30' and TYPCENY = 1",
         {}, {u("260001|10|30|%1|132000|131000|-1 000,00|||||"), u("260001|10|30|%1|132000|131000|50,00|||||")}, true, nullptr},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.uprava);
        UzivatelskyProgram p;
        breznovyPrijem();
        proved(u(c.uprava));
        uzaverka(p, [&](TFormS61* f) {
            ASSERT_NO_FATAL_FAILURE(vypocet(f, u("3")));
            const QString o = QString::number(rok() * 100 + 3);
            pohled(f, 1);
            EXPECT_EQ(mrizka(f), c.chyby);
            pohled(f, 0);
            QStringList ocekavane;
            for (const QString& r : c.zauctovani) ocekavane << r.arg(o);
            QStringList radkyZauctovani;
            for (const QString& r : mrizka(f))
                if (!c.chyby.contains(r)) radkyZauctovani << r;
            EXPECT_EQ(radkyZauctovani, ocekavane);
            EXPECT_EQ(f->btnMUcZapis->isEnabled(), c.zapis);
            EXPECT_EQ(f->btnMUcZapisDisk->isEnabled(), c.zapis);
            if (c.log) EXPECT_EQ(f->Memo1->toPlainText().count(u(c.log)), 1) << f->Memo1->toPlainText().toStdString();
        });
    }
}

// The export file: one 153-character line per document line, CR LF, CP1250.
TEST(UzivatelUzaverkaSkladu, TheExportFileHoldsTheDocumentFieldByField)
{
    UzivatelskyProgram p;
    breznovyPrijem();
    doklad(260002, "51", "PR", d(3, 20), "2", "200", "0", "30", 2600017);
    QTemporaryDir dir;
    const QString soubor = dir.filePath(u("SD%1.txt").arg(rok() * 100 + 3));
    uzaverka(p, [&](TFormS61* f) {
        testsupport::prepis(f->Edit2, u("31.03.%1").arg(rok()));
        ASSERT_NO_FATAL_FAILURE(vypocet(f, u("3")));
        p.odpovedi().answer(ui::Ok);
        p.odpovedi().answerFile(soubor);
        klikni(f->btnMUcZapisDisk);
        EXPECT_TRUE(p.odpovedi().saw(u("Máte připojené medium pro přenos dat ?")));
    });
    QFile file(soubor);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << zpravy(p).toStdString();
    const QByteArray data = file.readAll();
    const QList<QByteArray> radky = data.split('\n');
    ASSERT_EQ(radky.size(), 3);   // two lines, each ended by CR LF
    EXPECT_TRUE(radky.last().isEmpty());
    const QString obd = QString::number(rok() * 100 + 3);
    QStringList l;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(radky[i].endsWith('\r'));
        const QByteArray b = radky[i].chopped(1);
        ASSERT_EQ(b.size(), 153) << i;
        l << codepage::decode(b, "windows-1250");
    }
    // fields by position (from 1): 1-2 source, 3-12 document, 13-16 line, 17-26 date, 27-32 period,
    // 33-34 type, 35-40 debit, 41-46 credit, 47-76 text, 77-108 and 109-140 the keys of both sides, 141-153 amount
    const auto pole = [](const QString& r, int od, int delka) { return r.mid(od - 1, delka); };
    const QString datum = u("31.03.%1").arg(rok());
    struct Ocekavany {
        const char* radek;
        const char* dp;
        const char* md;
        const char* dal;
        const char* text;
        const char* faktura;
        const char* castka;
    };
    const Ocekavany ocek[] = {
        {"   1", "10", "132000", "131000", "10-Příjem – nákup", "", "1050.00"},
        {"   2", "51", "504000", "132000", "51-Prodej – faktura", "2600017", "200.00"},
    };
    for (int i = 0; i < 2; ++i) {
        const QString& r = l[i];
        SCOPED_TRACE(r.toStdString());
        EXPECT_EQ(pole(r, 1, 2), u("SD"));
        EXPECT_EQ(pole(r, 3, 10), obd.rightJustified(10));
        EXPECT_EQ(pole(r, 13, 4), u(ocek[i].radek));
        EXPECT_EQ(pole(r, 17, 10), datum);
        EXPECT_EQ(pole(r, 27, 6), obd);
        EXPECT_EQ(pole(r, 33, 2), u(ocek[i].dp));
        EXPECT_EQ(pole(r, 35, 6), u(ocek[i].md));
        EXPECT_EQ(pole(r, 41, 6), u(ocek[i].dal));
        EXPECT_EQ(pole(r, 47, 30), u(ocek[i].text).leftJustified(30));
        const QString strana = u(ocek[i].faktura).rightJustified(10) + QString(12, QLatin1Char(' ')) + QString(10, QLatin1Char(' '));
        EXPECT_EQ(pole(r, 77, 32), strana);
        EXPECT_EQ(pole(r, 109, 32), strana);
        EXPECT_EQ(pole(r, 141, 13), u(ocek[i].castka).rightJustified(13));
    }
    // the en dash of the movement names is CP1250's 0x96
    EXPECT_TRUE(radky[0].contains("\x96"));
    // the folder of the file is remembered for the next export
    EXPECT_EQ(QDir(settings::read(u("\\Software\\Korvantis\\Sklad\\Prenos"), u("Zauct_Cesta")).toString()).canonicalPath(),
              QDir(dir.path()).canonicalPath());
}

TEST(UzivatelUzaverkaSkladu, AnExportThatCannotBeWrittenWritesNoFile)
{
    struct Pripad {
        const char* kc;
        bool chybiSlozka;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"12345678901", false, "Částka 12345678901.00 se nevejde do exportního souboru (nejvýše 13 znaků) !"},
        {"1000", true, "nelze zapsat"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.kc);
        UzivatelskyProgram p;
        zbozi();
        doklad(260001, "10", "NA", d(3, 10), "10", c.kc, "0");
        QTemporaryDir dir;
        const QString slozka = dir.filePath(u("medium"));
        ASSERT_TRUE(QDir().mkpath(slozka));
        // a folder of the medium that is not there (unplugged) cannot take the file
        const QString soubor = QDir(c.chybiSlozka ? slozka + u("/odpojeno") : slozka).filePath(u("SD.txt"));
        uzaverka(p, [&](TFormS61* f) {
            ASSERT_NO_FATAL_FAILURE(vypocet(f, u("3")));
            p.odpovedi().answer(ui::Ok);
            p.odpovedi().answerFile(soubor);
            klikni(f->btnMUcZapisDisk);
        });
        EXPECT_TRUE(zpravy(p).contains(u(c.zprava))) << zpravy(p).toStdString();
        EXPECT_FALSE(QFileInfo::exists(soubor));
        EXPECT_EQ(QDir(slozka).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
}

TEST(UzivatelUzaverkaSkladu, APeriodThatIsNoMonthComputesNothing)
{
    UzivatelskyProgram p;
    breznovyPrijem();
    uzaverka(p, [&](TFormS61* f) {
        testsupport::prepis(f->Edit1, u("ab"));
        zpracuj();
        EXPECT_FALSE(f->btnMUcVypocet->isEnabled());
        EXPECT_FALSE(f->btnMUzav->isEnabled());
        testsupport::prepis(f->Edit1, u("99"));
        zpracuj();
        klikni(f->btnMUcVypocet);
        EXPECT_TRUE(p.odpovedi().saw(u("Chybně zadané období zpracování: měsíc musí být 1 až 13 !")));
        EXPECT_FALSE(f->zauctovani());
        EXPECT_FALSE(f->btnMUcZapis->isEnabled());
        // a month without documents says so
        testsupport::prepis(f->Edit1, u("5"));
        zpracuj();
        klikni(f->btnMUcVypocet);
        EXPECT_TRUE(p.odpovedi().saw(u("Nebyl nalezen žádný doklad k zaúčtování zásob !")));
        EXPECT_FALSE(f->btnMUcZapis->isEnabled());
    });
    EXPECT_EQ(radky(u("select count(*) from H052 where ZDROJ = 'SD'")), QStringList{u("0")});
}

// The five faults of a month, each found by its check; the close still goes
// on after the warning and moves the stock month; the open document book is
// retitled.
TEST(UzivatelUzaverkaSkladu, TheMonthChecksFindFiveFaultsAndTheCloseMovesTheMonth)
{
    UzivatelskyProgram p;
    breznovyPrijem();
    proved(u("update S001 set MES = 3"));
    FormS01->NactiS001(true);
    // 1 an issue into negative stock never valued, 2 a group that SC01 lacks, 3 an invoicing item with a value,
    // 4 an open cash statement, 5 a delivery note not invoiced
    doklad(260002, "52", "PR", d(3, 12), "1", "0", "0");
    proved(u("update S022 set BZ = 'N' where DOKLAD = 260002"));
    proved(u("update S021 set BF = '1' where DOKLAD = 260002"));
    doklad(260003, "10", "NA", d(3, 13), "1", "100", "0", "99");
    proved(u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, MJ, DRUH, SK, MNOZ, CENA, KC)"
             " values (260003, 2, '%1', '10', 'NA', 1, 'A', 'N', 1, 'DOPR', 'ks', '4', '30', 1, 10, 10)").arg(d(3, 13)));
    proved(u("insert into S017 (ID, VYPIS, TYP, DATUM) values (1, 1, 'PR', '%1')").arg(d(3, 14)));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Příjemky, výdejky")}));
    zpracuj();
    auto* s13 = p.okno<TFormS13>();
    ASSERT_TRUE(s13);
    EXPECT_EQ(s13->windowTitle(), u("Příjemky, výdejky - 3/%1").arg(TH002.Rok.str()));
    uzaverka(p, [&](TFormS61* f) {
        klikni(f->btnMKontrola);
        EXPECT_EQ(f->kontrolyOK(), 5) << f->Memo1->toPlainText().toStdString();
        const QString log = f->Memo1->toPlainText();
        for (const char* t : {"Kontrola výdeje do mínusu ... nalezeny doklady s nezaúčtovaným výdejem",
                              "Kontrola účetních skupin zásob ... nalezeny doklady s nesprávnou účetní skupinou",
                              "Kontrola fakturačních položek ... nalezeny doklady s fakturační položkou s nenulovou účetní cenou",
                              "Kontrola uzavření pokladen ... nalezeny neuzavřené výpisy v pokladním deníku",
                              "Kontrola nevyfakturovaných dodacích listů ... nalezeny nevyfakturované dodací listy",
                              "*** Konec kontrol ***"})
            EXPECT_TRUE(log.contains(u(t))) << t << "\n" << log.toStdString();
        EXPECT_TRUE(p.odpovedi().saw(u("Byly nalezeny doklady s nesprávnou účetní skupinou !")));
        // "Uzávěrka" after the checks: the warning, the question, the month moved
        ASSERT_TRUE(f->btnMUzav->isEnabled());
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnMUzav);
        EXPECT_TRUE(p.odpovedi().saw(u("POZOR !!! Při kontrole byly nalezeny chyby !!!"))) << zpravy(p).toStdString();
        EXPECT_TRUE(p.odpovedi().saw(u("Opravdu chcete uzavřít 3. měsíc ?")));
        EXPECT_TRUE(p.odpovedi().saw(u("Byla provedena měsíční uzávěrka !")));
        EXPECT_EQ(f->Edit1->text(), u("4"));
        EXPECT_EQ(f->kontrolyOK(), -1);
    });
    EXPECT_EQ(radky(u("select MES from S001")), QStringList{u("4")});
    EXPECT_EQ(TS001.Mes, 4);
    zpracuj();
    EXPECT_EQ(s13->windowTitle(), u("Příjemky, výdejky - 4/%1").arg(TH002.Rok.str()));
}

TEST(UzivatelUzaverkaSkladu, AfterTheLastMonthTheCloseAsksForTheYearEnd)
{
    UzivatelskyProgram p;
    proved(u("update S001 set MES = 13"));
    FormS01->NactiS001(true);
    uzaverka(p, [&](TFormS61* f) {
        ASSERT_TRUE(f->btnMUzav->isEnabled());
        klikni(f->btnMUzav);
        EXPECT_TRUE(p.odpovedi().saw(u("Měsíční uzávěrky (1-12) jsou již provedeny\rProveďte roční uzávěrku !!")))
            << zpravy(p).toStdString();
        EXPECT_FALSE(p.odpovedi().saw(u("Opravdu chcete uzavřít 13. měsíc ?")));
    });
    EXPECT_EQ(radky(u("select MES from S001")), QStringList{u("13")});
}

// The year's page: the card checks, and the documents of an earlier year up
// to a day moved into the archive with their lines and serial numbers, the
// cards left as they are.
TEST(UzivatelUzaverkaSkladu, TheYearChecksAndTheArchivingOfAnEarlierYear)
{
    UzivatelskyProgram p;
    zbozi();
    const int minuly = rok() - 1;
    const auto dm = [minuly](int m, int den) { return QDate(minuly, m, den).toString(QStringLiteral("yyyy-MM-dd")); };
    doklad(250001, "10", "NA", dm(5, 10), "4", "400", "0");
    doklad(250002, "10", "NA", dm(8, 10), "2", "200", "0");
    proved(u("insert into S023 (DOKLAD, RADEK, PORADI, DP, DATPOH, SKLAD, CISLO, EVCISLO, MNOZ) values (250001, 1, 1, '10', '%1', 1, 'ZBO', 'SN-1', 1)")
               .arg(dm(5, 10)));
    const QStringList karta = radky(u("select ZUST, KZUST from S011 where CISLO = 'ZBO'"));
    uzaverka(p, [&](TFormS61* f) {
        testsupport::zalozka(f->PageControl1, u("Roční uzávěrka"));
        klikni(f->btnRKontrola);
        const QString log = f->Memo2->toPlainText();
        EXPECT_TRUE(log.contains(u("Kontrola karet se záporným zůstatkem !\n ** OK"))) << log.toStdString();
        EXPECT_TRUE(p.odpovedi().saw(u("Při kontrole NEBYLY nalezeny žádné chyby"))) << log.toStdString();
        // a card with a value but no quantity is what the third check finds
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, KMNOZ) values (2, 'ZBO', 'ZBOZI', 'ks', 5)"));
        klikni(f->btnRKontrola);
        EXPECT_TRUE(f->Memo2->toPlainText().contains(
            u("Kontrola karet s nulovým zůstatkem MJ a nenulovým zůstatkem Kč !\n ** Byly nalezeny karty s nulovým zůstatkem MJ a nenulovým zůstatkem Kč (1) !")))
            << f->Memo2->toPlainText().toStdString();
        EXPECT_TRUE(p.odpovedi().saw(u("POZOR ! Při kontrole byly nalezeny chyby !")));

        // a date in the working year is refused, nothing moves
        const auto archivuj = [&](const QString& den) {
            testsupport::ModalniSkript s;
            s.pak([den](QWidget* w) {
                auto* d = qobject_cast<QInputDialog*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                EXPECT_EQ(d->labelText(), u("Zadejte do kterého datumu chcete provést archivaci ?"));
                d->setTextValue(den);
                d->accept();
            });
            klikni(f->btnRArchiv);
        };
        archivuj(u("30.6.%1").arg(rok()));
        EXPECT_TRUE(p.odpovedi().saw(u("Archivat je možné pouze doklady z minulých let !  (zadáno: 30.6.%1)").arg(rok())));
        EXPECT_EQ(radky(u("select count(*) from SA21")), QStringList{u("0")});
        archivuj(u("30,6,%1").arg(minuly));
        EXPECT_TRUE(p.odpovedi().saw(u("Archivace skladových dokladů byla úspěšně provedena !"))) << zpravy(p).toStdString();
    });
    EXPECT_EQ(radky(u("select DOKLAD from SA21")), QStringList{u("250001")});
    EXPECT_EQ(radky(u("select DOKLAD, RADEK, MNOZ from SA22")), QStringList{u("250001|1|4")});
    EXPECT_EQ(radky(u("select DOKLAD, EVCISLO from SA23")), QStringList{u("250001|SN-1")});
    EXPECT_EQ(radky(u("select DOKLAD from S021 order by 1")), QStringList{u("250002")});
    EXPECT_EQ(radky(u("select count(*) from S022 where DOKLAD = 250001")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from S023")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select ZUST, KZUST from S011 where CISLO = 'ZBO' and SKLAD = 1")), karta);
}

// ---- the carry-over into the next year

// The carry-overs are run from the finished year: in the firm's current year
// both say so and change nothing.
TEST(UzivatelUzaverkaSkladu, TheCarryOverIsRefusedInTheCurrentYear)
{
    UzivatelskyProgram p;
    breznovyPrijem();
    uzaverka(p, [&](TFormS61* f) {
        testsupport::zalozka(f->PageControl1, u("Roční uzávěrka"));
        for (QPushButton* b : {f->btnRPrevPS, f->btnRPrevDok}) {
            const int pred = p.odpovedi().texts().size();
            klikni(b);
            EXPECT_EQ(p.odpovedi().texts().mid(pred), QStringList{u("Převod počátečního stavu skladu musíte provádět z archivu !")});
        }
    });
    EXPECT_EQ(TH002.Rok.str().toInt(), rok());
}

// The firm moved on to the next year ("Správce → Firmy"); the user still works
// in this one, whose next year's database is open beside it.
void dalsiRokFirmy(UzivatelskyProgram& p)
{
    const int r = TH002.Rok.str().toInt();
    ASSERT_NO_FATAL_FAILURE(firmyZMenu(p, [&](TFormF01* f) {
        klikni(f->btnOpravit);
        ASSERT_NO_FATAL_FAILURE(napis(f->pole.value(QStringLiteral("ROK")), QString::number(r + 1)));
        klikni(f->btnUlozit);
    }));
    ASSERT_EQ(TH002.Rok.str().toInt(), r);
    DataModule1->OtevriDalsiRok();
    ASSERT_TRUE(DataModule1->DBDalsiRok.connected());
    ASSERT_NE(DataModule1->DBDalsiRok.path(), DataModule1->pFIBDBData.path());
}

void dalsi(const QString& sql) { testsupport::proved(DataModule1->DBDalsiRok, sql); }
QStringList radkyDalsi(const QString& sql) { return testsupport::orezaneRadky(DataModule1->DBDalsiRok, sql); }

TEST(UzivatelUzaverkaSkladu, TheOpeningStateOfTheNextYearIsTheBalanceOfTheFinishedOne)
{
    UzivatelskyProgram p;
    const int r = rok();
    breznovyPrijem();
    // an item only the finished year has, with its card
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CENA) values ('NOV', 'NOVA', 'ks', '1', '30', '2', 10)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, CENA, MNOZ, KMNOZ) values (1, 'NOV', 'NOVA', 'ks', 10, 3, 30)"));
    ASSERT_NO_FATAL_FAILURE(dalsiRokFirmy(p));
    // the next year knows the goods under a name of its own, with a card started wrong
    dalsi(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CENA) values ('ZBO', 'JINY NAZEV', 'ks', '1', '30', '2', 100)"));
    dalsi(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, CENA, MNOZ, KMNOZ) values (1, 'ZBO', 'JINY NAZEV', 'ks', 100, 99, 9900)"));
    const int fronta = testsupport::pocet(DataModule1->DBDalsiRok, u("select count(*) from HP01"));
    uzaverka(p, [&](TFormS61* f) {
        testsupport::zalozka(f->PageControl1, u("Roční uzávěrka"));
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnRPrevPS);
        EXPECT_TRUE(p.odpovedi().saw(u("Opravdu provést převod počátečního stavu skladu ?")));
        EXPECT_TRUE(p.odpovedi().saw(u("Byl převeden počáteční stav skladu\rData přepnuty na rok %1").arg(r + 1)))
            << zpravy(p).toStdString();
    });
    // the program works in the next year now
    EXPECT_EQ(TH002.Rok.str().toInt(), r + 1);
    EXPECT_EQ(radky(u("select CISLO, NAZEV from S010 order by CISLO")), (QStringList{u("NOV|NOVA"), u("ZBO|JINY NAZEV")}));
    EXPECT_EQ(radky(u("select SKLAD, CISLO, MNOZ, KMNOZ, PNMNOZ, PRIJEM, VYDEJ from S011 order by CISLO")),
              (QStringList{u("1|NOV|3|30|0|0|0"), u("1|ZBO|10|1000|50|0|0")}));
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, u("select count(*) from HP01")), fronta);
}

// Month "13" carries January of the following year; the next year's cards
// keep their opening state; a copy that fails leaves the next year as it was,
// its card rules working.
TEST(UzivatelUzaverkaSkladu, TheDocumentsOfMonth13GoIntoTheNextYearAndLeaveItsCards)
{
    for (const bool selze : {true, false}) {
        SCOPED_TRACE(selze);
        UzivatelskyProgram p;
        const int r = rok();
        zbozi();
        const QString leden = QDate(r + 1, 1, 15).toString(u("yyyy-MM-dd"));
        doklad(270001, "10", "NA", leden, "2", "200", "0");
        doklad(260001, "10", "NA", d(12, 10), "1", "100", "0");
        proved(u("insert into S023 (DOKLAD, RADEK, PORADI, DP, DATPOH, SKLAD, CISLO, EVCISLO, MNOZ) values (270001, 1, 1, '10', '%1', 1, 'ZBO', 'SN-7', 1)")
                   .arg(leden));
        ASSERT_NO_FATAL_FAILURE(dalsiRokFirmy(p));
        dalsi(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CENA) values ('ZBO', 'ZBOZI', 'ks', '1', '30', '2', 100)"));
        dalsi(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, CENA, MNOZ, KMNOZ) values (1, 'ZBO', 'ZBOZI', 'ks', 100, 3, 300)"));
        if (selze) {
            dalsi(u("create exception E_TEST_S023 'refused'"));
            dalsi(u("create trigger T_TEST_S023 for S023 before insert as begin exception E_TEST_S023; end"));
        }
        const QStringList karta = radkyDalsi(u("select MNOZ, PRIJEM, ZUST, KZUST from S011 where CISLO = 'ZBO'"));
        uzaverka(p, [&](TFormS61* f) {
            testsupport::zalozka(f->PageControl1, u("Roční uzávěrka"));
            p.odpovedi().answer(ui::Yes);
            testsupport::ModalniSkript s;
            s.pak([](QWidget* w) {
                auto* d = qobject_cast<QInputDialog*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                EXPECT_EQ(d->labelText(), u("Zadej měsíc (* celý rok):"));
                EXPECT_EQ(d->textValue(), u("12"));
                d->setTextValue(u("13"));
                d->accept();
            });
            klikni(f->btnRPrevDok);
            if (selze) {
                EXPECT_TRUE(zpravy(p).contains(u("Během přenosu počátečního stavu skladu došlo k chybě !\rŘádek 270001/1/1 (DOKLAD/RADEK/PORADI) tabulky S023")))
                    << zpravy(p).toStdString();
                EXPECT_TRUE(f->Memo2->toPlainText().contains(u("S023"))) << f->Memo2->toPlainText().toStdString();
            } else {
                EXPECT_TRUE(p.odpovedi().saw(u("Byl převeden počáteční stav skladu\rData přepnuty na rok %1").arg(r + 1)))
                    << zpravy(p).toStdString();
            }
        });
        if (selze) {
            // nothing of the copy in the next year; the program stays in the finished year
            EXPECT_EQ(TH002.Rok.str().toInt(), r);
            EXPECT_EQ(radkyDalsi(u("select count(*) from S021")), QStringList{u("0")});
            EXPECT_EQ(radkyDalsi(u("select count(*) from S022")), QStringList{u("0")});
            EXPECT_EQ(radkyDalsi(u("select MNOZ, PRIJEM, ZUST, KZUST from S011 where CISLO = 'ZBO'")), karta);
            // the card rules still work there: a receipt written afterwards moves the card
            dalsi(u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, MJ, DRUH, SK, MNOZ, CENA, KC)"
                    " values (270009, 1, '%1', '10', 'NA', 1, 'A', 'N', 1, 'ZBO', 'ks', '1', '30', 1, 100, 100)").arg(leden));
            EXPECT_EQ(radkyDalsi(u("select ZUST from S011 where CISLO = 'ZBO'")), QStringList{u("4")});
            continue;
        }
        EXPECT_EQ(TH002.Rok.str().toInt(), r + 1);
        EXPECT_EQ(radky(u("select DOKLAD, DATUM from S021")), QStringList{u("270001|15.01.%1").arg(r + 1)});
        EXPECT_EQ(radky(u("select DOKLAD, RADEK, MNOZ from S022")), QStringList{u("270001|1|2")});
        EXPECT_EQ(radky(u("select DOKLAD, EVCISLO from S023")), QStringList{u("270001|SN-7")});
        EXPECT_EQ(radky(u("select MNOZ, PRIJEM, ZUST, KZUST from S011 where CISLO = 'ZBO'")), karta);
    }
}

// A journal write the database refuses leaves the period's earlier posting as
// it was and is recorded; the window can write again at once.
TEST(UzivatelUzaverkaSkladu, AFailedJournalWriteKeepsTheEarlierPosting)
{
    UzivatelskyProgram p;
    breznovyPrijem();
    const QString obd = QString::number(rok() * 100 + 3);
    uzaverka(p, [&](TFormS61* f) {
        ASSERT_NO_FATAL_FAILURE(vypocet(f, u("3")));
        p.odpovedi().answer(ui::Ok);
        klikni(f->btnMUcZapis);
        ASSERT_EQ(radky(u("select count(*) from H052 where ZDROJ = 'SD'")), QStringList{u("1")});
        proved(u("create exception E_TEST_H079 'refused'"));
        proved(u("create trigger T_TEST_H079 for H079 before insert as begin exception E_TEST_H079; end"));
        p.odpovedi().answer(ui::Ok);
        klikni(f->btnMUcZapis);
        EXPECT_TRUE(p.odpovedi().saw(u("Chyba při zápisu zaúčtování zásob za %1").arg(obd))) << zpravy(p).toStdString();
        EXPECT_EQ(radky(u("select count(*) from H052 where ZDROJ = 'SD'")), QStringList{u("1")});
        EXPECT_EQ(radky(u("select TEXT from H079 where ZDROJ = 'SD'")), QStringList{u("Zápis zaúčtování skladových dokladů")});
        EXPECT_EQ(radky(u("select TABULKA, ZMENA from H005 where ZMENA = 'TFormS61.ZapisDoUcta'")),
                  QStringList{u("H052|TFormS61.ZapisDoUcta")});
        // nothing stays pending: the next write goes through
        proved(u("drop trigger T_TEST_H079"));
        p.odpovedi().answer(ui::Ok);
        klikni(f->btnMUcZapis);
        EXPECT_EQ(radky(u("select TEXT from H079 where ZDROJ = 'SD' order by ID")),
                  (QStringList{u("Zápis zaúčtování skladových dokladů"), u("Oprava zaúčtování skladových dokladů")}));
    });
}

// "Cenové rozdíly" asks for the day of the booking: the end of the stock
// month, today while the month lasts; "No" books nothing.
TEST(UzivatelUzaverkaSkladu, ThePriceDifferencesAskForTheirDay)
{
    UzivatelskyProgram p;
    breznovyPrijem();
    QDate den = QDate(rok(), TS001.Mes, 1).addMonths(1).addDays(-1);
    if (programtime::today() < den) den = programtime::today();
    const int dokladu = testsupport::pocet(DataModule1->pFIBDBData, u("select count(*) from S021"));
    uzaverka(p, [&](TFormS61* f) {
        klikni(f->btnMCenRoz);
        EXPECT_TRUE(p.odpovedi().saw(u("Zaúčtování cenových rozdílů ke dni %1").arg(den.toString(u("dd.MM.yyyy")))))
            << zpravy(p).toStdString();
    });
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, u("select count(*) from S021")), dokladu);
}

// A next year's database that cannot be opened (a file that is no database
// in its place) is said, and nothing is written in either year.
TEST(UzivatelUzaverkaSkladu, ANextYearThatCannotBeOpenedIsSaidAndNothingIsWritten)
{
    UzivatelskyProgram p;
    const int r = rok();
    breznovyPrijem();
    const QString databazeRoku = TH002.DataDBName;
    const QString databazeDalsi = QString(databazeRoku).replace(u("data%1").arg(r), u("data%1").arg(r + 1));
    ASSERT_NE(databazeDalsi, databazeRoku);
    ASSERT_NO_FATAL_FAILURE(firmyZMenu(p, [&](TFormF01* f) {
        klikni(f->btnOpravit);
        ASSERT_NO_FATAL_FAILURE(napis(f->pole.value(QStringLiteral("ROK")), QString::number(r + 1)));
        klikni(f->btnUlozit);
    }));
    if (DataModule1->DBDalsiRok.connected()) DataModule1->DBDalsiRok.disconnect();
    QFile::remove(databazeDalsi);
    {
        QFile poskozena(databazeDalsi);
        ASSERT_TRUE(poskozena.open(QIODevice::WriteOnly));
        poskozena.write(QByteArray(16384, 'x'));
    }
    const QStringList karty = radky(u("select SKLAD, CISLO, MNOZ, KMNOZ from S011 order by 1, 2"));
    uzaverka(p, [&](TFormS61* f) {
        testsupport::zalozka(f->PageControl1, u("Roční uzávěrka"));
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnRPrevPS);
        EXPECT_TRUE(p.odpovedi().saw(u("Během otvírání databáze roku %1 došlo k chybě !").arg(r + 1))) << zpravy(p).toStdString();
    });
    EXPECT_EQ(TH002.Rok.str().toInt(), r);
    EXPECT_EQ(DataModule1->pFIBDBData.path(), databazeRoku);
    EXPECT_EQ(radky(u("select SKLAD, CISLO, MNOZ, KMNOZ from S011 order by 1, 2")), karty);
    QFile poskozena(databazeDalsi);
    ASSERT_TRUE(poskozena.open(QIODevice::ReadOnly));
    EXPECT_EQ(poskozena.readAll(), QByteArray(16384, 'x'));
}

// Under the setting that books price differences with the close, the close
// books them once, before its question, even when the user then says No.
TEST(UzivatelUzaverkaSkladu, TheCloseBooksThePriceDifferencesFirstWhereTheFirmWantsIt)
{
    UzivatelskyProgram p;
    zbozi();
    // a card whose value has no quantity left: what the price differences align
    proved(u("update S011 set KMNOZ = 25 where CISLO = 'ZBO'"));
    proved(u("update S001 set CENROZZP1 = 1"));
    FormS01->NactiS001(true);
    ASSERT_GT(TS001.CenRozZp1, 0);
    const int mes = TS001.Mes;
    uzaverka(p, [&](TFormS61* f) {
        // the written price-difference document is previewed, then closed
        testsupport::ModalniSkript nahled;
        bool ukazan = false;
        nahled.pak([&ukazan](QWidget* w) {
            ukazan = true;
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            else w->close();
        });
        p.odpovedi().answer(ui::No);
        klikni(f->btnMUzav);
        EXPECT_TRUE(ukazan);
        EXPECT_TRUE(p.odpovedi().saw(u("Opravdu chcete uzavřít %1. měsíc ?").arg(mes))) << zpravy(p).toStdString();
        EXPECT_FALSE(p.odpovedi().saw(u("Byla provedena měsíční uzávěrka !")));
    });
    EXPECT_EQ(radky(u("select MES from S001")), QStringList{QString::number(mes)});
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select KZUST from S011 where CISLO = 'ZBO'")), QStringList{u("0")});
}

} // namespace uzaverka_skladu_test
