// "Výroba → Kusovník", the production preparation's imports as a user runs
// them on a fresh installation: "Načíst V801" and "Načíst V802" over the rows
// the preparation system wrote, F8 "Načíst kusovník z CSV" with its list of
// unknown components, F6 "Protokoly zpracování dat z přípravy výroby" with a
// run's log printed.
#include "production/uzivatel_kusovnik.h"
#include "production/formvd5.h"

using namespace kusovnikyprikazy;

// The preparation system's product of job 100001, number 7: "Načíst V801" asks, makes the job and
// the item "K 00007" (100,00 sold at 121,00) and lists it; the roofing it names is missing. Its
// production date comes with "Načíst V802". A bill of two parents read from CSV lists its unknown
// component in "protchyb.txt" beside the file. The log dialog shows the runs newest first and
// prints the chosen one.
TEST(UzivatelPripravaVyroby, TheProductionPreparationsRowsAndABillsCsvAreRead)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"PODL1", "10"}, {"M1", "5"}});
    // what the preparation system wrote
    proved(u("insert into V801 (ZAKAZKA, VYRCISLO, TYP, RAM, ZEKO, ZMENA, CENA, KONSTRVYSKA, PAKETVYSKA, PODLAHA, KRYTINA)"
             " values ('100001', '7', 'KB', 3, 'Z-17', '2026-12-01 08:00:00', '100,00', 250, 1, 'PODL1', 'KRYT9')"));
    TFormV12* k = kusovnikK(p);
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->btnV801->isEnabled());
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnV801);
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu načíst data z databáze přípravy výroby ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Provedeno načtení dat z přípravy výroby - OK !\rnové zakázky (1), nové položky (1)")))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select PCENA, PCENAD from S010 where CISLO = 'K 00007'")), QStringList{u("100|121")});
    EXPECT_EQ(radky(u("select NAZEV from V021 where ZAKAZKA = 100001")), QStringList{u("Příprava výroby")});
    EXPECT_EQ(bomK("K 00007"), u("PODL1|1|"));
    naPolozkuK(k, "K 00007");

    // its order and then its production date
    proved(u("insert into V046 (CISLOVP, NAZEV, MNOZSTVI) values ('K 00007', 'KB3', 1)"));
    proved(u("insert into V802 (ZAKAZKA, VYRCISLO, TABULKA, ATRIBUT, NOVAHODNOTA, DATUMZMENY)"
             " values ('100001', '7', '2', 'termín', '18.12.2026', '2026-12-14 09:00:00')"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnV802);
    EXPECT_TRUE(p.odpovedi().saw(u("Data z tabulky V802 byly zpracovány (počet změn: 1)"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select DATZARDOV from V046 where CISLOVP = 'K 00007'")), QStringList{u("18.12.2026")});

    // a bill of two parents from CSV, the first replacing nothing it had
    QTemporaryDir slozka;
    const QString csv = slozka.filePath(u("kusovnik.csv"));
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("STUL;St\xc5\xaf" "l;J\xc3\xad" "delní;M1;4\r\nSTUL;St\xc5\xaf" "l;J\xc3\xad" "delní;NOHA;4\r\nLAV;Lavice;;M1;2,5\r\n");
    }
    p.odpovedi().clear();
    p.odpovedi().answerFile(csv);
    k->mnuCSVKusovnik->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Byl načteny položky kusovníku (3) z CSV souboru !"))) << zpravy(p).toStdString();
    const QString seznam = slozka.filePath(u("protchyb.txt"));
    EXPECT_TRUE(p.odpovedi().saw(u("Byly načteny i neznámé položky (1) !\rSeznam chybných položek uložen do %1").arg(seznam)))
        << zpravy(p).toStdString();
    QFile f(seznam);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("STUL - NOHA\r\n"));
    EXPECT_EQ(bomK("STUL"), u("M1|4|B/NOHA|4|B"));
    EXPECT_EQ(bomK("LAV"), u("M1|2.5|B"));
    EXPECT_TRUE(QFile::exists(csv));

    // the runs' logs, the newest first; the first run's printed
    {
        QTemporaryDir vystup;
        ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TKUSOV51")));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormVD5*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            ASSERT_EQ(d->Grid->rowCount(), 2);
            EXPECT_EQ(d->Grid->item(0, 1)->text(), u("2 - změny (V802)"));
            d->Grid->setFocus();
            QTest::keyClick(d->Grid, Qt::Key_Down);
            EXPECT_TRUE(d->Memo->toPlainText().contains(u("KRYT9 nenalezen"))) << d->Memo->toPlainText().toStdString();
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("tisk")));
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        zpracuj();
        const QString pdf = vystup.filePath(QStringLiteral("tisk.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
        const QString text = testsupport::textPdf(pdf).simplified();
        for (const char* t : {"Protokol zpracování dat z přípravy výroby", "výrobky (V801)", "Chybový protokol zpracování V801",
                              "KRYT9 nenalezen", "zapsána nová položka do kusovníku K 00007"})
            EXPECT_TRUE(text.contains(u(t))) << t << " in " << text.toStdString();
    }
}
