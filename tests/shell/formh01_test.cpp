#include <gtest/gtest.h>
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QGuiApplication>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include "platform/db/query.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/datamodule1.h"
#include "shell/formh01.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "platform/programtime.h"

namespace {

const QString kKlic = QStringLiteral("\\Software\\Korvantis");

void zapis(const QString& name, const QString& value) { settings::write(kKlic, name, value); }
QString cti(const QString& name) { return settings::read(kKlic, name).toString(); }

void smazUmisteni()
{
    for (const char* n : {"QX_Left", "QX_Top", "QX_Width", "QX_Height", "QX_WindowState", "QX_KalkLeft", "QX_KalkTop"})
        settings::remove(kKlic, QString::fromLatin1(n));
}

struct H01Test : ::testing::Test {
    void SetUp() override
    {
        TH002 = TH002Rec();
        Volby = InstallOptions();
        smazUmisteni();
    }
    void TearDown() override { TH002 = TH002Rec(); }
};

// ---------------------------------------------------------------- placement

TEST(Umisteni, StoredPlacementIsCorrectedAgainstTheDesktop)
{
    const QRect desk(0, 0, 1920, 1080);
    struct Pripad {
        QRect ulozene;
        QRect cekane;
    } pripady[] = {
        {{100, 50, 1024, 768}, {100, 50, 1024, 768}},
        {{2000, 50, 1024, 768}, {1, 50, 1024, 768}},     // left beyond the desktop width - 800
        {{1121, 50, 700, 700}, {1, 50, 700, 700}},
        {{1120, 480, 700, 600}, {1120, 480, 700, 600}},  // exactly at the limits stays
        {{100, 481, 1024, 600}, {100, 1, 1024, 600}},    // top beyond the desktop height - 600
        {{1, 1, 3000, 768}, {1, 1, 1920, 768}},
        {{1, 1, 1024, 1200}, {1, 1, 1024, 1080}},
        {{-300, 1, 1024, 768}, {1, 1, 1024, 768}},       // left of the desktop's left edge
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(TFormH01::OpravUmisteni(p.ulozene, desk), p.cekane) << p.ulozene.x() << "," << p.ulozene.y();
}

TEST_F(H01Test, PlacementIsRestoredAndStored)
{
    const QRect desk = QGuiApplication::primaryScreen()->virtualGeometry();
    QTemporaryDir logDir;
    {
        zapis("QX_Left", "40");
        zapis("QX_Top", "30");
        zapis("QX_Width", "1010");
        zapis("QX_Height", "730");
        zapis("QX_WindowState", "N");
        zapis("QX_KalkLeft", "300");
        zapis("QX_KalkTop", "200");
        TFormH01 h01;
        h01.ObnovUmisteni();
        const QRect cekane = TFormH01::OpravUmisteni({40, 30, 1010, 730}, desk);
        EXPECT_FALSE(h01.isMaximized());
        EXPECT_EQ(h01.pos(), cekane.topLeft());
        EXPECT_EQ(h01.width(), std::max(cekane.width(), 980));
        EXPECT_EQ(h01.height(), std::max(cekane.height(), 720));
        EXPECT_EQ(h01.kalkX, 300);
        EXPECT_EQ(h01.kalkY, 200);

        // What is stored is what the window has; the firm open at the end goes with it.
        h01.move(7, 9);
        h01.resize(1000, 740);
        h01.kalkX = 11;
        TH002.CisloFirmy = 7;
        OtevriLog(logDir.path());
    }
    EXPECT_EQ(cti("QX_Left"), "7");
    EXPECT_EQ(cti("QX_Top"), "9");
    EXPECT_EQ(cti("QX_Width"), "1000");
    EXPECT_EQ(cti("QX_Height"), "740");
    EXPECT_EQ(cti("QX_WindowState"), "N");
    EXPECT_EQ(cti("QX_KalkLeft"), "11");
    EXPECT_EQ(cti("QX_KalkTop"), "200");
    EXPECT_EQ(settings::read("\\Software\\Korvantis\\Login", "CisloFirmy").toString(), "7");
    EXPECT_FALSE(LogOtevren());   // the destruction closed the log
    EXPECT_TRUE(testsupport::readLines(logDir.path() + "/log.txt").last().endsWith(" Konec aplikace"));

    // Any other state, or none, starts maximized; values that are no numbers take their defaults.
    for (const char* stav : {"A", "n", ""}) {
        zapis("QX_WindowState", stav);
        zapis("QX_KalkLeft", "x");
        TFormH01 h01;
        h01.ObnovUmisteni();
        EXPECT_TRUE(h01.isMaximized()) << stav;
        EXPECT_EQ(h01.kalkX, -1);
    }
    EXPECT_EQ(cti("QX_WindowState"), "A");   // a maximized window stores "A"
    smazUmisteni();
    zapis("QX_Width", "široké");
    zapis("QX_WindowState", "N");
    {
        TFormH01 h01;
        h01.ObnovUmisteni();
        EXPECT_FALSE(h01.isMaximized());
        EXPECT_EQ(h01.width(), std::max(TFormH01::OpravUmisteni({1, 1, 1024, 768}, desk).width(), 980));
    }
}

TEST_F(H01Test, LogShowsTheStoredPlacementForUserZero)
{
    QTemporaryDir logDir;
    OtevriLog(logDir.path());
    zapis("QX_WindowState", "N");
    {
        TFormH01 h01;
        h01.ObnovUmisteni();
        h01.move(5, 6);
        h01.resize(990, 730);
        TH002.Kod = 0;
        h01.UlozUmisteni();
        TH002.Kod = 3;
        h01.UlozUmisteni();
        QStringList radky = LogRadky();
        EXPECT_EQ(radky.filter("Uložena pozice okna:").size(), 1);
        EXPECT_EQ(radky.filter("Uložena pozice okna:").value(0), "Uložena pozice okna: 5, 6, 990, 730");
    }
    const QStringList ulozene = testsupport::readLines(logDir.path() + "/log.txt");
    ASSERT_FALSE(ulozene.isEmpty());
    EXPECT_TRUE(ulozene.last().endsWith(" Konec aplikace"));
}

// ---------------------------------------------------------------- work folder

TEST_F(H01Test, DestructionClearsOldWorkFiles)
{
    QTemporaryDir work;
    auto soubor = [&](const QString& name, const QDateTime& kdy) {
        QFile f(work.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.flush();
        f.setFileTime(kdy, QFileDevice::FileModificationTime);
    };
    const QDate mez = programtime::today().addMonths(-1);
    soubor("$tisk1.txt", programtime::now());
    soubor("poznamka.txt", QDateTime(mez.addDays(-40), QTime(8, 0)));
    soubor("mesic.pdf", QDateTime(mez, QTime(10, 0)));          // exactly a month: kept
    soubor("starsi.pdf", QDateTime(mez.addDays(-1), QTime(23, 0)));
    soubor("stary.zip", QDateTime(mez.addDays(-90), QTime(1, 0)));
    soubor("novy.zip", programtime::now());
    {
        TDataModule1 dm;
        dm.workDir = work.path();
        TFormH01 h01;
    }
    QStringList zbyle = QDir(work.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(zbyle, QStringList({"mesic.pdf", "novy.zip", "poznamka.txt"}));
}

// ---------------------------------------------------------------- closing

TEST_F(H01Test, CloseAsksAndNoKeepsTheWindow)
{
    TFormH01 h01;
    h01.show();
    {
        ui::Responder r;
        r.answer(ui::No);
        EXPECT_FALSE(h01.close());
        EXPECT_TRUE(h01.isVisible());
        EXPECT_FALSE(h01.konecQX);
        ASSERT_EQ(r.messages().size(), 1u);
        EXPECT_EQ(r.messages()[0].kind, ui::Kind::Question);
        EXPECT_EQ(r.messages()[0].text, "Opravdu ukončit program ?");
    }
    {
        // "Konec" in the menu closes the window the same way.
        ui::Responder r;
        r.answer(ui::Yes);
        h01.polozkaMenu("mnuKonec")->trigger();
        EXPECT_FALSE(h01.isVisible());
        EXPECT_TRUE(h01.konecQX);
        EXPECT_TRUE(r.saw("Opravdu ukončit program ?"));
    }
}

// The end of the program goes into the firm's change log; the backup question
// comes first where this workstation asks for it and the backup is allowed.
struct KonecDb : H01Test {
    testsupport::ZkusebniInstalace instalace;
    testsupport::ZkusebniInstalace& inst = instalace;
    void SetUp() override
    {
        H01Test::SetUp();
        testsupport::Pripojeni p;
        p.nastaveni = false;
        p.log = false;
        p.uzivatel = 4;
        instalace.pripoj(p);
        TH002.Uzivatel = QStringLiteral("Jana Nováková");
        TH002.LanCisloPC = 2;
    }
    QStringList konce()
    {
        db::Transaction t(inst.dm().pFIBDBData);
        db::Query q(t, "select TABULKA, KLICE, ZMENA, POPISZMENY, CU, LANCISLO from H005 where TABULKA = 'VANQ'");
        q.ExecQuery();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << QStringList{q.FieldByName("KLICE").AsString(), q.FieldByName("ZMENA").AsString(),
                             q.FieldByName("POPISZMENY").AsString(), q.FieldByName("CU").AsString(),
                             q.FieldByName("LANCISLO").AsString()}
                     .join("|");
        return r;
    }
};

TEST_F(KonecDb, NoWritesNothingAndYesWritesTheEndRow)
{
    TFormH01& h01 = inst.h01();
    h01.show();
    {
        ui::Responder r;
        r.answer(ui::No);
        EXPECT_FALSE(h01.close());
        EXPECT_TRUE(h01.isVisible());
    }
    EXPECT_TRUE(konce().isEmpty());
    {
        ui::Responder r;
        r.answer(ui::Yes);
        EXPECT_TRUE(h01.close());
        EXPECT_EQ(r.texts(), QStringList({"Opravdu ukončit program ?"}));   // no backup question
    }
    EXPECT_EQ(konce(), QStringList({"|Ukončení aplikace|Jana Nováková|4|2"}));
}

TEST_F(KonecDb, BackupQuestionComesFirstWhereTheWorkstationAsksForIt)
{
    TFormH01& h01 = inst.h01();
    ZapisParam(2, "ZALOHADAT1", "A");
    ZapisParam(3, "ZALOHADAT1", "N");
    int zalohy = 0;
    h01.zalohaPredKoncem = [&] { ++zalohy; };
    const QString otazka = "Před ukončením programu je vhodné vytvořit zálohu dat !\rChcete nyní provést zálohování dat ?";

    // Without the backup item's window (or with its right refused) nothing is asked.
    h01.NastavPrikaz("mnuZalohaDat", {});
    {
        ui::Responder r;
        r.answer(ui::No);
        EXPECT_FALSE(h01.FormCloseQuery());
        EXPECT_FALSE(r.saw(otazka));
    }
    h01.NastavPrikaz("mnuZalohaDat", [] {});
    {
        // Yes to the backup: backed up and ended without the second question.
        ui::Responder r;
        r.answer(ui::Yes);
        EXPECT_TRUE(h01.FormCloseQuery());
        EXPECT_EQ(r.texts(), QStringList({otazka}));
        EXPECT_EQ(zalohy, 1);
    }
    {
        // No to the backup: the usual question decides.
        ui::Responder r;
        r.answer(ui::No);
        r.answer(ui::No);
        EXPECT_FALSE(h01.FormCloseQuery());
        EXPECT_EQ(r.texts(), QStringList({otazka, "Opravdu ukončit program ?"}));
    }
    {
        // Another workstation does not ask.
        TH002.LanCisloPC = 3;
        ui::Responder r;
        r.answer(ui::Yes);
        EXPECT_TRUE(h01.FormCloseQuery());
        EXPECT_EQ(r.texts(), QStringList({"Opravdu ukončit program ?"}));
    }
    EXPECT_EQ(konce().size(), 2);
    EXPECT_EQ(zalohy, 1);
}

// ---------------------------------------------------------------- date box, rate box, message panel

TEST_F(H01Test, DateForEntryIsBlueTodayAndRedOtherwise)
{
    TFormH01 h01;
    EXPECT_EQ(TH002.DatumZapis, programtime::today());   // set by the creation
    EXPECT_EQ(h01.labelDatumZapis()->text(), programtime::today().toString("dd.MM.yyyy"));
    EXPECT_EQ(h01.labelDatumZapis()->palette().color(QPalette::WindowText), QColor(Qt::blue));
    TH002.DatumZapis = QDate(2024, 3, 5);
    h01.NastavLabelDatZap();
    EXPECT_EQ(h01.labelDatumZapis()->text(), "05.03.2024");
    EXPECT_EQ(h01.labelDatumZapis()->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// The date for entry and the desk's name draw exactly as the faces they are
// meant in: the date as the full list of fixed-pitch families gives it (a
// family not installed passed over as the font database passes it), both as
// with characters merged from other faces.
TEST_F(H01Test, TheFirstScreensDateAndNameDrawAsTheirFullRequestsDraw)
{
    TFormH01 h01;
    const auto kresba = [](const QFont& f, const QString& text) {
        QImage img(QFontMetrics(f).horizontalAdvance(text) + 8, QFontMetrics(f).height() + 8, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setFont(f);
        p.drawText(img.rect(), Qt::AlignCenter, text);
        p.end();
        return img;
    };
    QFont datum;
    datum.setFamilies({"Lucida Console", "Liberation Mono", "DejaVu Sans Mono"});
    datum.setStyleHint(QFont::Monospace);
    datum.setPixelSize(17);
    datum.setBold(true);
    const QFont& f = h01.labelDatumZapis()->font();
    EXPECT_EQ(QFontInfo(f).family(), QFontInfo(datum).family());
    EXPECT_EQ(QFontInfo(f).pixelSize(), 17);
    EXPECT_TRUE(QFontInfo(f).bold());
    for (const QString& t : {h01.labelDatumZapis()->text(), QStringLiteral("31.12.2099"), QStringLiteral("01.01.2000")})
        EXPECT_EQ(kresba(f, t), kresba(datum, t)) << t.toStdString();

    auto* plocha = h01.findChild<QLabel*>(QStringLiteral("prazdnaPlocha"));
    ASSERT_TRUE(plocha);
    QFont nazev = QApplication::font();
    nazev.setPixelSize(64);
    nazev.setBold(true);
    EXPECT_EQ(QFontInfo(plocha->font()).family(), QFontInfo(nazev).family());
    EXPECT_EQ(kresba(plocha->font(), plocha->text()), kresba(nazev, plocha->text()));
}

TEST_F(H01Test, RateBoxGrowsWithItsRows)
{
    TFormH01 h01;
    EXPECT_TRUE(h01.panelKurzy()->isHidden());
    EXPECT_EQ(h01.valueListEditorMeny()->rowCount(), 0);
    h01.UkazKurzy(QDate(2024, 3, 5), {{"EUR", "25,305"}, {"USD", "23,280"}, {"GBP", "29,610"}});
    EXPECT_FALSE(h01.panelKurzy()->isHidden());
    EXPECT_EQ(h01.panelKurzy()->height(), (3 + 1) * 20 + 3);
    EXPECT_EQ(h01.valueListEditorMeny()->rowCount(), 3);
    EXPECT_EQ(h01.valueListEditorMeny()->item(1, 0)->text(), "USD");
    EXPECT_EQ(h01.valueListEditorMeny()->item(1, 1)->text(), "23,280");
    EXPECT_EQ(h01.valueListEditorMeny()->horizontalHeaderItem(0)->text(), "Měna");
    EXPECT_EQ(h01.panelKurzy()->findChild<QLabel*>("LabelDatumKurzu")->text(), "05.03.2024");
}

// The box's table is made with the first rates, not with the window: it must
// then show with the box, in the side panel's colours, and a second load reuse it.
TEST_F(H01Test, RateBoxMadeWithTheFirstRatesShowsItsTable)
{
    TFormH01 h01;
    h01.resize(1024, 768);
    h01.show();
    h01.panel1()->show();
    EXPECT_EQ(h01.panelKurzy()->findChild<QTableWidget*>(), nullptr);
    h01.UkazKurzy(QDate(2024, 3, 5), {{"EUR", "25,305"}});
    QTableWidget* tabulka = h01.panelKurzy()->findChild<QTableWidget*>("ValueListEditorMeny");
    ASSERT_NE(tabulka, nullptr);
    EXPECT_TRUE(tabulka->isVisible());
    auto* datum = h01.panelKurzy()->findChild<QLabel*>("LabelDatumKurzu");
    ASSERT_NE(datum, nullptr);
    EXPECT_TRUE(datum->isVisible());
    EXPECT_EQ(tabulka->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(tabulka->palette().color(QPalette::Base), QColor(255, 251, 240));
    h01.UkazKurzy(QDate(2024, 3, 6), {{"EUR", "25,310"}, {"USD", "23,280"}});
    EXPECT_EQ(h01.panelKurzy()->findChildren<QTableWidget*>().size(), 1);
    EXPECT_EQ(tabulka->rowCount(), 2);
    EXPECT_EQ(tabulka->item(0, 1)->text(), "25,310");
    EXPECT_EQ(datum->text(), "06.03.2024");
    // An empty answer empties the box it has.
    h01.UkazKurzy(QDate(2024, 3, 7), {});
    EXPECT_EQ(tabulka->rowCount(), 0);
}

TEST_F(H01Test, MessagePanelModes)
{
    TFormH01 h01;
    h01.resize(1200, 800);
    h01.UkazInfo1(1, "Faktury vystavené");
    EXPECT_FALSE(h01.panelInfo1()->isHidden());
    EXPECT_EQ(h01.panelInfo1()->text(), "Otvírám knihu: Faktury vystavené");
    EXPECT_EQ(h01.panelInfo1()->x(), 1200 / 2 - 329 / 2);
    EXPECT_EQ(h01.panelInfo1()->y(), 800 / 2 - 49 / 2);
    h01.UkazInfo1(3, "Obnovuji spojení");
    EXPECT_EQ(h01.panelInfo1()->text(), "Obnovuji spojení");
    h01.UkazInfo1(2, {});
    EXPECT_TRUE(h01.panelInfo1()->isHidden());
}

TEST_F(H01Test, CaptionNamesFirmYearArchiveAndWindow)
{
    TFormH01 h01;
    h01.NastavTitulek("Korvantis");
    EXPECT_EQ(h01.windowTitle(), "Korvantis");   // no firm open yet
    TH002.Nazev = QStringLiteral("  Pila Horní Ves s.r.o. ");
    TH002.Rok = QStringLiteral("2024");
    h01.NastavTitulek();
    EXPECT_EQ(h01.windowTitle(), "Korvantis - Pila Horní Ves s.r.o. - Rok: 2024");
    h01.NastavTitulek("Faktury vystavené");
    EXPECT_EQ(h01.windowTitle(), "Korvantis - Pila Horní Ves s.r.o. - Rok: 2024 - Faktury vystavené");
    // the archive mark needs the firm row (it compares with the firm's current year):
    // covered by the firm-opening tests
}

TEST_F(H01Test, ProgressBarLiesOverPanelTwo)
{
    TFormH01 h01;
    h01.resize(1200, 800);
    h01.show();
    QApplication::processEvents();
    QProgressBar* bar = h01.progressBar();
    EXPECT_TRUE(bar->isHidden());
    UkazProgres(true, 10, 1);
    EXPECT_FALSE(bar->isHidden());
    const QLabel* p2 = h01.statusBar()->findChild<QLabel*>("panel2");
    EXPECT_EQ(bar->x(), p2->x());
    EXPECT_EQ(bar->width(), p2->width());
    EXPECT_EQ(bar->maximum(), 10);
    for (int i = 0; i < 11; ++i) KrokProgres();
    EXPECT_EQ(bar->value(), 1);   // fell back to 0 at the tenth step
    UkazProgres(false, 0, 0);
    EXPECT_TRUE(bar->isHidden());
    h01.hide();
}

TEST_F(H01Test, HintsGoToPanelSix)
{
    TFormH01 h01;
    QAction* a = h01.polozkaMenu("mnuPoh");
    a->setStatusTip("Faktury|Kniha vystavených faktur");
    a->showStatusText(&h01);
    EXPECT_EQ(h01.panelText(6), "Kniha vystavených faktur");
    a->setStatusTip("Bez dělení");
    a->showStatusText(&h01);
    EXPECT_EQ(h01.panelText(6), "Bez dělení");
    EXPECT_TRUE(h01.statusBar()->currentMessage().isEmpty());
}

// ---------------------------------------------------------------- menu timer

TEST(TimerMeny, RatesAreLoadedOnceAWorkingDayAfterPublication)
{
    const QDate dnes(2024, 3, 6);   // a Wednesday
    const QDate vcera = dnes.addDays(-1);
    auto t = [](QDate d, int h, int m) { return QDateTime(d, QTime(h, m)); };
    struct Pripad {
        const char* co;
        QDateTime ted, posledni;
        QDate datumKurzu;
        bool pracovni, cekane;
    } pripady[] = {
        {"first tick after the start-up, any day", t(dnes.addDays(3), 10, 0), QDateTime(), QDate(), false, true},
        {"14:29 with yesterday's rates from 09:00", t(dnes, 14, 29), t(vcera, 9, 0), vcera, true, false},
        {"14:31 with yesterday's rates from 09:00", t(dnes, 14, 31), t(vcera, 9, 0), vcera, true, true},
        {"14:32 after loading at 14:31", t(dnes, 14, 32), t(dnes, 14, 31), dnes, true, false},
        {"14:32 after loading at 14:31, rates still of yesterday", t(dnes, 14, 32), t(dnes, 14, 31), vcera, true, false},
        {"loaded this morning, rates of yesterday", t(dnes, 14, 31), t(dnes, 9, 0), vcera, true, true},
        {"loaded at 14:30:50 counts as 14:30", t(dnes, 15, 0), QDateTime(dnes, QTime(14, 30, 50)), vcera, true, false},
        {"a day off", t(dnes, 15, 0), t(vcera, 9, 0), vcera, false, false},
        {"loaded yesterday at 15:00, running overnight", t(dnes, 15, 0), t(vcera, 15, 0), vcera, true, true},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(TFormH01::MaNacistKurzy(p.ted, p.posledni, p.datumKurzu, p.pracovni), p.cekane) << p.co;

    EXPECT_TRUE(TFormH01::PracovniDen(dnes, {}));
    EXPECT_FALSE(TFormH01::PracovniDen(QDate(2024, 3, 9), {}));    // Saturday
    EXPECT_FALSE(TFormH01::PracovniDen(QDate(2024, 3, 10), {}));   // Sunday
    EXPECT_FALSE(TFormH01::PracovniDen(QDate(2024, 5, 1), {QDate(2024, 5, 1)}));
}

TEST_F(H01Test, TimerTicksEveryMinuteAfterTheFirstSecond)
{
    TFormH01 h01;
    EXPECT_FALSE(h01.timerMeny()->isActive());   // stopped until the start-up
    h01.H01Start();
    EXPECT_EQ(h01.timerMeny()->interval(), 1000);
    h01.TimerMenyTimer();
    EXPECT_TRUE(h01.timerMeny()->isActive());
    EXPECT_EQ(h01.timerMeny()->interval(), 60000);
}

// ---------------------------------------------------------------- books left open

TEST(OtevriKnihy, OrderFromTheText)
{
    EXPECT_EQ(TFormH01::PoradiKnihy("A02"), 2);
    EXPECT_EQ(TFormH01::PoradiKnihy("A12"), 12);
    EXPECT_EQ(TFormH01::PoradiKnihy("A1"), 1);
    EXPECT_EQ(TFormH01::PoradiKnihy("A"), 1);
    EXPECT_EQ(TFormH01::PoradiKnihy("Axy"), 1);
    EXPECT_EQ(TFormH01::PoradiKnihy("A123456"), 123);
}

TEST_F(H01Test, BooksAreReopenedInOrderWhenTheirItemsAreEnabled)
{
    TFormH01 h01;
    QStringList spustene;
    for (const char* n : {"mnuZav", "mnuPoh", "mnuAdresar", "mnuUcDenik", "mnuSklPol", "mnuSklKar"})
        h01.NastavPrikaz(n, [&spustene, n] { spustene << n; });
    h01.NastavPravoPolozky("SKLA", 21, false);
    h01.OtevriKnihy(QVector<TFormH01::KnihaKOtevreni>{
        {2, "H023"}, {1, "H021"}, {3, "S010"}, {2, "H031"}, {4, "XXXX"}, {5, "H042"}, {6, "S011"}});
    // the refused items and unknown codes are passed over; equal orders go by code
    EXPECT_EQ(spustene, QStringList({"mnuZav", "mnuPoh", "mnuAdresar", "mnuUcDenik", "mnuSklKar"}));
}

struct OtevriKnihyDb : H01Test {
    testsupport::ZkusebniInstalace instalace;
    testsupport::ZkusebniInstalace& inst = instalace;
    void SetUp() override
    {
        H01Test::SetUp();
        testsupport::Pripojeni p;
        p.data = false;
        p.nastaveni = false;
        p.log = false;
        p.uzivatel = -1;
        instalace.pripoj(p);
    }
    void radek(int cu, const QString& kod, const QString& text)
    {
        db::Transaction t(inst.dm().pFIBDBSys);
        db::Query q(t, "INSERT INTO H006 (CU,KOD,TEXT) VALUES (:CU,:KOD,:TEXT)");
        q.ParamByName("CU").setInteger(cu);
        q.ParamByName("KOD").setString(kod);
        q.ParamByName("TEXT").setString(text);
        q.ExecQuery();
        t.commit();
    }
};

TEST_F(OtevriKnihyDb, WorkstationRowsDecideWhichBooksOpenAndInWhatOrder)
{
    TH002.LanCisloPC = 3;
    radek(3, "H023AOPEN", "A02");
    radek(3, "H021AOPEN", "A01");
    radek(3, "H031AOPEN", "N01");        // not left open
    radek(3, "S010AOPEN", "A");          // order 1
    radek(4, "H052AOPEN", "A01");        // another workstation
    radek(3, "H052ASORT", "A01");        // another setting of the book
    QStringList spustene;
    for (const char* n : {"mnuZav", "mnuPoh", "mnuAdresar", "mnuUcDenik", "mnuSklPol"})
        inst.h01().NastavPrikaz(n, [&spustene, n] { spustene << n; });
    inst.h01().OtevriKnihy();
    EXPECT_EQ(spustene, QStringList({"mnuZav", "mnuSklPol", "mnuPoh"}));
    EXPECT_FALSE(inst.h02().TransS3->active());
}

} // namespace

// The placement is written only when it changed: an end that moved nothing
// leaves the settings file untouched.
TEST_F(H01Test, AnUnchangedPlacementLeavesTheSettingsFileAlone)
{
    ASSERT_FALSE(settings::location().isEmpty());
    const QString soubor = QDir(settings::location()).filePath(QStringLiteral("registry.ini"));
    const auto razitko = [&soubor] {
        QFile f(soubor);
        return f.exists() ? QFileInfo(soubor).lastModified().toMSecsSinceEpoch() * 1000 + f.size() : -1;
    };
    zapis("QX_WindowState", "N");
    TFormH01 h01;
    h01.ObnovUmisteni();
    h01.move(15, 16);
    h01.resize(1001, 741);
    h01.UlozUmisteni();
    ASSERT_EQ(cti("QX_Left"), "15");
    // A file written now would carry a later time.
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(programtime::now().addSecs(-60), QFileDevice::FileModificationTime));
    }
    const qint64 pred = razitko();
    ASSERT_GE(pred, 0);
    h01.UlozUmisteni();
    EXPECT_EQ(razitko(), pred);
    h01.move(17, 16);
    h01.UlozUmisteni();
    EXPECT_NE(razitko(), pred);
    EXPECT_EQ(cti("QX_Left"), "17");
}
