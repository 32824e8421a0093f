// The register's month as a user works it on a fresh installation: a card
// included in January, the January closing (which runs the month first and
// finds nothing to depreciate), the February depreciation run from the page
// "Uzávěrka" with its document and posting, the run refused a second time,
// the document posted again with F8 on the page "Doklady", and the return to
// the archived February, refused for a month typed wrong.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include "accounting/pokladny/formu14.h"
#include "assets/formi11.h"
#include "assets/formid3.h"
#include "assets/ti001.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatelim.h"

using testsupport::UzivatelskyProgram;

namespace {

QString uU(const char* t) { return QString::fromUtf8(t); }
QStringList radkyU(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }

// `akce` with its questions answered `odpoved`; what was shown.
template <class Akce>
QStringList sOdpovedmiU(UzivatelskyProgram& p, ui::Answer odpoved, Akce akce)
{
    p.odpovedi().clear();
    p.odpovedi().fallback = odpoved;
    akce();
    UzivatelskyProgram::zpracujUdalosti();
    p.odpovedi().fallback = ui::No;
    return p.odpovedi().texts();
}

// A click on a button of the page "Uzávěrka", answering its questions with `odpoved`; what was shown.
QStringList klikU(UzivatelskyProgram& p, QPushButton* b, ui::Answer odpoved = ui::Yes)
{
    return sOdpovedmiU(p, odpoved, [b] { QTest::mouseClick(b, Qt::LeftButton); });
}

// A command of a menu chosen, its questions answered yes; what was shown.
QStringList volbaU(UzivatelskyProgram& p, QAction* a)
{
    return sOdpovedmiU(p, ui::Yes, [a] { a->trigger(); });
}

// A card typed in with F2 on the list and written: bought and included on
// 15 January of `rok`, posted as document kind 10, of kind 22.
void novaKartaU(UzivatelskyProgram& p, TFormI11* k, int rok, const char* cena, const char* nazev, const char* skupina)
{
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    const QString datum = QStringLiteral("15.1.%1").arg(rok);
    testim::napis(k, "DATZAPIS", datum);
    testim::napis(k, "DPZAPIS", QStringLiteral("10"));
    testim::napis(k, "DATZARAZ", datum);
    testim::napis(k, "PORIZCENA", QLatin1String(cena));
    testim::napis(k, "NAZEV", uU(nazev));
    testim::napis(k, "DRUH", QStringLiteral("22"));
    testim::napis(k, "ODPSKUP", QLatin1String(skupina));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join(" / ").toStdString();
}

// The return to an archived month with `mesic` typed into its question.
QStringList navratU(UzivatelskyProgram& p, TFormI11* k, const QString& mesic)
{
    testsupport::ModalniSkript s;
    s.pak([mesic](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d);
        auto* e = d->findChild<QLineEdit*>();
        ASSERT_TRUE(e);
        e->selectAll();
        testsupport::pis(e, mesic);
        d->accept();
    });
    return klikU(p, k->btnNavratArch);
}

} // namespace

TEST(UzivatelUzaverkaMajetku, TheMonthIsRunPostedClosedAndReturnedFromThePageUzaverka)
{
    UzivatelskyProgram p;
    auto* k = testim::otevri(p);
    ASSERT_TRUE(k);
    const int rok = TH002.Rok.str().toInt();
    ASSERT_EQ(TI001.Mes, 1);
    EXPECT_EQ(k->windowTitle(), uU("Investiční majetek - 1/") + QString::number(rok));

    // a car bought on 15 January for 100 000, kind 22, group 2: depreciated from February
    ASSERT_NO_FATAL_FAILURE(novaKartaU(p, k, rok, "100000", "Osobní automobil", "2"));
    // the inclusion is posted with its write
    EXPECT_EQ(radkyU("select ZDROJ, DP, UCETM, UCETD, cast(KC as integer), POZNAMKA from H052"),
              QStringList{uU("IM|10|022000|042000|100000|Zařazení Osobní automobil")});
    const qint64 zarazeni = radkyU("select DOKLAD from I042").value(0).toLongLong();

    k->PageControl1->setCurrentIndex(1);
    k->PageControl2->setCurrentIndex(3);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->btnMesOdpisy->isEnabled());
    EXPECT_FALSE(k->btnRocUzaverka->isEnabled());

    // January: nothing planned; the closing runs the month (no document), then closes it
    const int leden = rok * 100 + 1, unor = rok * 100 + 2;
    EXPECT_EQ(klikU(p, k->btnMesUzaverka),
              (QStringList{uU("Opravdu chcete provést měsíční uzávěrku za období %1 ?").arg(leden),
                           uU("Byly zaúčtovány odpisy za období %1 !").arg(leden),
                           uU("Měsíční uzávěrka za období %1 provedena !").arg(leden)}));
    EXPECT_EQ(TI001.Mes, 2);
    EXPECT_EQ(k->windowTitle(), uU("Investiční majetek - 2/") + QString::number(rok));
    EXPECT_EQ(radkyU("select MES from I001"), QStringList{"2"});
    EXPECT_EQ(radkyU("select count(*) from I042"), QStringList{"1"});
    EXPECT_EQ(radkyU(QStringLiteral("select OBDOBIA, ZNAKA, MES from IA01 order by OBDOBIA, ZNAKA")),
              (QStringList{QStringLiteral("%1|2|1").arg(leden), QStringLiteral("%1|1|2").arg(unor)}));

    // February: the run from the page
    EXPECT_EQ(klikU(p, k->btnMesOdpisy), (QStringList{uU("Opravdu chcete provést výpočet odpisů za období %1 ?").arg(unor),
                                                     uU("Byly zaúčtovány odpisy za období %1 !").arg(unor)}));
    const qint64 odpisy = zarazeni + 1;
    EXPECT_EQ(radkyU("select DOKLAD, RADEK, DP, INVCIS, OBDOBI, cast(ODPISY as integer) from I042 where DP = '70'"),
              QStringList{QStringLiteral("%1|1|70|1|%2|1667").arg(odpisy).arg(unor)});
    EXPECT_EQ(radkyU(QStringLiteral("select cast(UPLATNENO as integer), OBDOBIUC, DOKLADUC from I023 where OBDOBI = %1").arg(unor)),
              QStringList{QStringLiteral("1667|%1|%2").arg(unor).arg(odpisy)});
    EXPECT_EQ(radkyU("select cast(RUODPIS as integer) from I020"), QStringList{"1667"});
    EXPECT_EQ(radkyU(QStringLiteral("select UCETM, UCETD, cast(KC as integer), OBDOBI, POZNAMKA from H052 where DOKLAD = %1").arg(odpisy)),
              QStringList{uU("551000|082000|1667|%1|Odpisy Osobní automobil").arg(unor)});
    EXPECT_EQ(radkyU(QStringLiteral("select TEXT, cast(KC as integer) from H079 where ZDROJ = 'IM' and DOKLAD = %1").arg(odpisy)),
              QStringList{uU("Zápis zaúčtování IM|1667")});
    // the month's depreciation is dated on the month's last day, whenever it is run
    const QString konecUnora = QDate(rok, 3, 1).addDays(-1).toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(radkyU("select DATZAPIS from I042 where DP = '70'"), QStringList{konecUnora});
    EXPECT_EQ(radkyU(QStringLiteral("select DATUM from H052 where DOKLAD = %1").arg(odpisy)), QStringList{konecUnora});
    EXPECT_TRUE(k->MemoLog->toPlainText().contains(uU("Zaúčtování měsíčních odpisů za období %1").arg(unor)));
    EXPECT_EQ(radkyU(QStringLiteral("select count(*) from IA20 where OBDOBIA = %1 and ZNAKA = 2").arg(unor)), QStringList{"1"});

    // again: refused, nothing written
    EXPECT_EQ(klikU(p, k->btnMesOdpisy), (QStringList{uU("!! Odpisy za období %1 již byly zaúčtovány !!").arg(unor),
                                                     uU("!! Zápis odpisů přerušen !!")}));
    EXPECT_EQ(radkyU("select count(*) from I042"), QStringList{"2"});
    EXPECT_EQ(radkyU("select count(*) from H052"), QStringList{"2"});

    // F8 on the page "Doklady": the run's document posted again
    k->PageControl2->setCurrentIndex(2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(k->GridDoklady->rowCount(), 2);
    k->GridDoklady->setCurrentCell(1, 0);
    EXPECT_EQ(k->GridDoklady->item(1, 3)->text(), konecUnora);
    emit k->MenuF8->aboutToShow();
    ASSERT_TRUE(k->mnuF8_21->isEnabled());
    EXPECT_EQ(k->mnuF8_21->text(), uU("Zaúčtovat doklad %1").arg(odpisy));
    EXPECT_EQ(volbaU(p, k->mnuF8_21).value(1), uU("Doklad %1 byl zaúčtován a zapsán do účetního deníku !").arg(odpisy));
    EXPECT_EQ(radkyU(QStringLiteral("select TEXT from H079 where ZDROJ = 'IM' and DOKLAD = %1 order by ID").arg(odpisy)),
              (QStringList{uU("Zápis zaúčtování IM"), uU("Oprava zaúčtování IM")}));
    EXPECT_EQ(radkyU("select count(*) from H052"), QStringList{"2"});
    // not on the card page
    k->PageControl2->setCurrentIndex(0);
    emit k->MenuF8->aboutToShow();
    EXPECT_FALSE(k->mnuF8_21->isEnabled());

    // the return: a month typed wrong is refused, February restores its start
    k->PageControl2->setCurrentIndex(3);
    ASSERT_TRUE(k->btnNavratArch->isEnabled());
    for (const char* spatne : {"0", "x", "3"})
        EXPECT_EQ(navratU(p, k, QLatin1String(spatne)), QStringList{uU("Chybně zadané období (měsíc) archivu !")}) << spatne;
    EXPECT_EQ(navratU(p, k, QStringLiteral("2")),
              (QStringList{uU("Opravdu chete provést návrat do archivního období (%1) ?").arg(unor),
                           uU("Návrat do archivního období IM byl proveden !\rByl proveden výmaz zaúčtování v účetním deníku !\r"
                             "Byla nastavena číselná řada dokladů IM !")}));
    EXPECT_EQ(TI001.Mes, 2);
    EXPECT_EQ(radkyU("select count(*) from I042"), QStringList{"1"});
    EXPECT_EQ(radkyU("select cast(RUODPIS as integer) from I020"), QStringList{"0"});
    EXPECT_EQ(radkyU("select DOKLAD, OBDOBI from H052 where ZDROJ = 'IM'"), QStringList{QStringLiteral("%1|%2").arg(zarazeni).arg(leden)});
    EXPECT_EQ(radkyU("select AKTCISLO from H015 where TYPKNIHY = 'IM' and KOD = 1"), QStringList{QString::number(zarazeni + 1)});
    EXPECT_TRUE(radkyU("select * from H016 where TYP = 'IM' and KOD = 1").isEmpty());
}

// The depreciation changes from the register as a user makes them: the
// accounting plan's monthly amount typed into the dialog "Změna účetních
// odpisů", the year's tax depreciation interrupted from F8, marks that are no
// inventory numbers passed over, and a posted card that F8 refuses to delete.
TEST(UzivatelUzaverkaMajetku, DepreciationChangesAndDeletionFromTheRegister)
{
    UzivatelskyProgram p;
    auto* k = testim::otevri(p);
    ASSERT_TRUE(k);
    const int rok = TH002.Rok.str().toInt();
    ASSERT_NO_FATAL_FAILURE(novaKartaU(p, k, rok, "1000", "Vrtačka", "1"));

    // the accounting plan: 300 a month from the register's month on
    ASSERT_TRUE(k->btnZmenitUOdpisy->isEnabled());
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormID3*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->Obdobi1->text(), QString::number(TI001.Rok * 100 + TI001.Mes));
            d->Odpisy->selectAll();
            testsupport::pis(d->Odpisy, QStringLiteral("300"));
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        });
        p.odpovedi().clear();
        QTest::mouseClick(k->btnZmenitUOdpisy, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
    const int od = rok * 100 + 1;
    EXPECT_EQ(radkyU("select OBDOBI, cast(ODPISY as integer) from I023 order by OBDOBI"),
              (QStringList{QStringLiteral("%1|300").arg(od), QStringLiteral("%1|300").arg(od + 1), QStringLiteral("%1|300").arg(od + 2),
                           QStringLiteral("%1|100").arg(od + 3)}));

    // the year's tax depreciation interrupted from F8 on the list
    const QStringList predtim = radkyU("select ROK from I021 order by ROK");
    ASSERT_FALSE(predtim.isEmpty());
    k->PageControl1->setCurrentIndex(0);
    UzivatelskyProgram::zpracujUdalosti();
    emit k->MenuF8->aboutToShow();
    ASSERT_TRUE(k->mnuF8_12->isEnabled());
    EXPECT_EQ(k->mnuF8_12->text(), uU("Přerušit daňové odpisy karty inv.číslo 1"));
    EXPECT_EQ(volbaU(p, k->mnuF8_12), (QStringList{uU("Opravdu přerušit daňové odpisy v roce %1\ru karty IM inv.číslo 1 ?").arg(rok),
                                                  uU("Byly přerušeny daňové odpisy IM (1)")}));
    EXPECT_EQ(radkyU(QStringLiteral("select cast(UPLATNENO as integer) from I021 where ROK = %1").arg(rok)), QStringList{"0"});
    EXPECT_EQ(radkyU("select count(*) from I021"), QStringList{QString::number(predtim.size() + 1)});

    // a mark that is no inventory number stands for no card
    k->f5key = QStringList{QStringLiteral("1') or (1=1")};
    EXPECT_TRUE(k->VybraneKarty().empty());
    k->f5key.clear();

    // the tax plan corrected in its grid while the card is corrected: the
    // year's claim typed, the card written with it
    k->PageControl1->setCurrentIndex(1);
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    ASSERT_TRUE(k->bF9);
    k->PageControl2->setCurrentIndex(1);
    ASSERT_TRUE(k->btnOpravitOdpisy->isEnabled());
    QTest::mouseClick(k->btnOpravitOdpisy, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->opravaOdpisu);
    int radekRoku = -1;
    for (int r = 0; r < k->CRDBGrid21->rowCount(); ++r)
        if (k->CRDBGrid21->item(r, 0)->text() == QString::number(rok)) radekRoku = r;
    ASSERT_GE(radekRoku, 0);
    EXPECT_FALSE(k->CRDBGrid21->item(radekRoku, 0)->flags() & Qt::ItemIsEditable);
    k->CRDBGrid21->setCurrentCell(radekRoku, 3);
    k->CRDBGrid21->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        e->selectAll();
        UzivatelskyProgram::pis(QStringLiteral("150"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    } else {
        ADD_FAILURE() << "no cell editor";
    }
    UzivatelskyProgram::zpracujUdalosti();
    // and the next year interrupted from the grid's menu
    const int roku = k->CRDBGrid21->rowCount();
    ASSERT_TRUE(k->mnuDOdpisy_A2->isEnabled());
    EXPECT_FALSE(k->mnuDOdpisy_A1->isEnabled());
    k->CRDBGrid21->setCurrentCell(radekRoku + 1, 0);
    k->mnuDOdpisy_A2->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(k->CRDBGrid21->rowCount(), roku + 1);
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF9) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(radkyU("select count(*) from I021"), QStringList{QString::number(roku + 1)});
    EXPECT_EQ(radkyU(QStringLiteral("select cast(UPLATNENO as integer) from I021 where ROK = %1").arg(rok + 1)), QStringList{"0"});
    EXPECT_EQ(radkyU(QStringLiteral("select cast(UPLATNENO as integer), ODPROK from I021 where ROK = %1").arg(rok)), QStringList{"150|1"});
    EXPECT_EQ(radkyU("select cast(RDODPIS as integer) from I020"), QStringList{"150"});
    EXPECT_FALSE(k->opravaOdpisu);

    // the card's inclusion is posted: the deletion is refused and the card stays
    k->PageControl1->setCurrentIndex(0);
    UzivatelskyProgram::zpracujUdalosti();
    emit k->MenuF8->aboutToShow();
    ASSERT_TRUE(k->mnuF8_11->isEnabled());
    volbaU(p, k->mnuF8_11);
    EXPECT_TRUE(p.odpovedi().saw(uU("Karta IM 1 má zaúčtované doklady v účetním deníku, nelze ji vymazat !")))
        << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(radkyU("select count(*) from I020"), QStringList{"1"});
}

// The return to an archived month rewrites the register and removes postings:
// a user other than the administrator has it only when granted its right.
TEST(UzivatelUzaverkaMajetku, TheReturnFollowsItsOwnRight)
{
    for (const char* pravo : {"", "N", "A"}) {
        SCOPED_TRACE(pravo);
        UzivatelskyProgram p;
        TH002.CU = 5;
        if (*pravo)
            // a user's own rights are kept in the firm's database
            testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("insert into H012 (CU, TABULKA, KOD, PRAVO) values (5, 'I020', 'NA', '%1')")
                                                            .arg(QLatin1String(pravo)));
        p.instalace().h02().NactiVzorPrav();
        p.instalace().h02().NactiPravaUziv();
        auto* k = testim::otevri(p);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->btnNavratArch->isEnabled(), QLatin1String(pravo) == QLatin1String("A"));
        p.odpovedi().clear();
        k->btnNavratArchClick();
        if (QLatin1String(pravo) != QLatin1String("A"))
            EXPECT_EQ(p.odpovedi().texts(), QStringList{uU("Nemáte oprávnění pro návrat do archivního období IM !")});
    }
}

// A closing that fails after its snapshot was written (the program ended or
// the database refused at that point) leaves no half of it: the month stays
// open, no snapshot of the next month, the failure told and recorded.
TEST(UzivatelUzaverkaMajetku, AFailedClosingLeavesNoHalfSnapshot)
{
    UzivatelskyProgram p;
    auto* k = testim::otevri(p);
    ASSERT_TRUE(k);
    const int rok = TH002.Rok.str().toInt();
    k->PageControl1->setCurrentIndex(1);
    k->PageControl2->setCurrentIndex(3);
    k->poPraciUkonu = [](TTransakceKnihy&) { throw std::runtime_error("connection lost"); };
    EXPECT_EQ(klikU(p, k->btnMesUzaverka), (QStringList{uU("Opravdu chcete provést měsíční uzávěrku za období %1 ?").arg(rok * 100 + 1),
                                                        uU("Při měsíční uzávěrce došlo k chybě !")}));
    k->poPraciUkonu = {};
    EXPECT_EQ(TI001.Mes, 1);
    EXPECT_EQ(radkyU("select MES from I001"), QStringList{"1"});
    EXPECT_TRUE(radkyU("select * from IA01").isEmpty());
    EXPECT_EQ(radkyU("select ZMENA from H005 where TABULKA = 'I020' and ZMENA starting 'TForm'"),
              QStringList{QStringLiteral("TFormI11.MesOdpisy")});
}

// The annual closing as a user runs it once the firm works in the next year:
// a card typed in, the twelve months closed from the page (each running its
// depreciation), then "Roční uzávěrka": the next year's register opens in
// January with the card's accumulated depreciation, and the program works on
// in the next year (its database, its caption, the register's January); a
// next year's database that refuses a row leaves both years as they were and
// the program in the closed year.
TEST(UzivatelUzaverkaMajetku, TheAnnualClosingCarriesTheRegisterIntoTheNextYear)
{
    for (const bool odmitne : {true, false}) {
        SCOPED_TRACE(odmitne);
        UzivatelskyProgram p;
        const int rok = TH002.Rok.str().toInt();
        const QString databazeRoku = TH002.DataDBName;
        const QString databazeDalsi = QString(databazeRoku).replace(QStringLiteral("data%1").arg(rok), QStringLiteral("data%1").arg(rok + 1));
        ASSERT_NE(databazeDalsi, databazeRoku);
        // the firm has moved on to the next year ("Správce → Firmy"); the user
        // still works in this one
        ASSERT_NO_FATAL_FAILURE(cesta::firmyZMenu(p, [&](TFormF01* f) {
            cesta::klikni(f->btnOpravit);
            ASSERT_NO_FATAL_FAILURE(cesta::napis(f->pole.value(QStringLiteral("ROK")), QString::number(rok + 1)));
            cesta::klikni(f->btnUlozit);
            EXPECT_EQ(f->rezim(), TFormF01::Rezim::Prohlizeni) << p.odpovedi().texts().join(" / ").toStdString();
        }));
        ASSERT_EQ(TH002.Rok.str().toInt(), rok);
        if (odmitne) {
            // a next year's database that refuses the plans' rows
            DataModule1->OtevriDalsiRok();
            ASSERT_EQ(DataModule1->DBDalsiRok.path(), databazeDalsi);
            testsupport::proved(DataModule1->DBDalsiRok, "create exception E_TEST_I021 'refused'");
            testsupport::proved(DataModule1->DBDalsiRok, "create trigger T_TEST_I021 for I021 before insert as begin exception E_TEST_I021; end");
        }
        auto* k = testim::otevri(p);
        ASSERT_TRUE(k);
        ASSERT_TRUE(k->btnRocUzaverka->isEnabled());
        ASSERT_NO_FATAL_FAILURE(novaKartaU(p, k, rok, "100000", "Osobní automobil", "2"));
        k->PageControl1->setCurrentIndex(1);
        k->PageControl2->setCurrentIndex(3);
        // before the last closing the year cannot be closed
        EXPECT_EQ(klikU(p, k->btnRocUzaverka),
                  QStringList{uU("Nejsou provedeny všechny měsíční uzávěrky !\rNení možné provést roční uzávěrku !!!")});
        for (int m = 1; m <= 12; ++m) klikU(p, k->btnMesUzaverka);
        ASSERT_EQ(TI001.Mes, 13);
        const QString ruodpis = radkyU("select cast(RUODPIS as integer) from I020").value(0);
        EXPECT_EQ(ruodpis, QStringLiteral("18337"));   // February to December of 1 667

        // the cash books are open beside the register
        ASSERT_TRUE(p.menu({uU("Účetnictví"), uU("Pokladny")}));
        ASSERT_TRUE(p.okno<TFormU14>());
        ASSERT_EQ(testim::otevri(p), k);
        const QStringList zpravy = klikU(p, k->btnRocUzaverka);
        if (odmitne) {
            EXPECT_TRUE(p.okno<TFormU14>());
            EXPECT_EQ(zpravy.value(1), uU("Během roční uzávěrky IM došlo k chybě !")) << zpravy.join(" / ").toStdString();
            EXPECT_TRUE(testsupport::orezaneRadky(DataModule1->DBDalsiRok, "select * from I020").isEmpty());
            EXPECT_TRUE(testsupport::orezaneRadky(DataModule1->DBDalsiRok, "select * from IA01").isEmpty());
            // the program stays in the closed year
            EXPECT_EQ(TH002.Rok.str().toInt(), rok);
            EXPECT_EQ(TH002.DataDBName, databazeRoku);
            EXPECT_EQ(TI001.Mes, 13);
            EXPECT_EQ(radkyU("select cast(RUODPIS as integer) from I020"), QStringList{ruodpis});
            EXPECT_EQ(radkyU("select MES from I001"), QStringList{"13"});
            continue;
        }
        EXPECT_EQ(zpravy, (QStringList{uU("Bude provedena roční uzávěrka evidence IM !\r"),
                                       uU("Byla provedena roční uzávěrka IM \rNastavte si v novém roce číselné řady !")}));
        // the program and the register work on in the next year; the window of the year left is closed
        EXPECT_FALSE(p.okno<TFormU14>());
        EXPECT_EQ(p.okno<TFormI11>(), k);
        EXPECT_EQ(TH002.Rok.str().toInt(), rok + 1);
        EXPECT_TRUE(TH002.Archiv.str().trimmed().isEmpty());
        EXPECT_EQ(TH002.DataDBName, databazeDalsi);
        EXPECT_EQ(DataModule1->pFIBDBData.path(), databazeDalsi);
        EXPECT_EQ(TI001.Rok, rok + 1);
        EXPECT_EQ(TI001.Mes, 1);
        EXPECT_EQ(k->windowTitle(), uU("Investiční majetek - 1/%1").arg(rok + 1));
        EXPECT_EQ(k->LabelObdobi->text(), uU("Období: 1/%1").arg(rok + 1));
        EXPECT_FALSE(k->btnRocUzaverka->isEnabled());
        EXPECT_EQ(radkyU("select INVCIS, cast(OPRAVKYUPS as integer), cast(RUODPIS as integer) from I020"),
                  QStringList{QStringLiteral("1|18337|0")});
        EXPECT_EQ(radkyU("select MES, ROK, VYPODPISY from I001"), QStringList{QStringLiteral("1|%1|N").arg(rok + 1)});
        EXPECT_EQ(radkyU("select OBDOBIA, ZNAKA from IA01"), QStringList{QStringLiteral("%1|1").arg((rok + 1) * 100 + 1)});
        // the register lists the card carried over
        ASSERT_TRUE(k->pFIBDataSet1->Active());
        EXPECT_EQ(k->pFIBDataSet1->FieldValue(QStringLiteral("INVCIS")).toLongLong(), 1);
        // the closed year stays as it was
        db::Database stary;
        stary.connect({}, databazeRoku, testsupport::dbUser(), testsupport::dbPassword());
        EXPECT_EQ(testsupport::orezaneRadky(stary, "select cast(RUODPIS as integer) from I020"), QStringList{ruodpis});
        EXPECT_EQ(testsupport::orezaneRadky(stary, "select MES from I001"), QStringList{"13"});
    }
}
