// "Správce → Otevření dalšího roku" on a fresh first start, worked as a user
// does: the firm of its first year with cash receipts and expenses, stock cards (one
// with a document of the new year already entered) and two employees opens
// its next year; what must leave both years as they were: a backup that
// fails, a step of the reset that fails, another program opening the year at
// the same time, another attachment to the firm's database, an existing
// database of the next year the user keeps.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <unistd.h>
#include <QTest>
#include <memory>
#include <optional>
#include "accounting/pokladny/zapispokladny.h"
#include "admin/formu91.h"
#include "admin/otevrenroku.h"
#include "admin/sluzbazalohy.h"
#include "books/provadecukonu.h"
#include "documents/pokladni.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/settings.h"
#include "shared/context/datamodule1.h"
#include "shared/codelists/vzoryciselniku.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/text/tajemstvi.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/procestestu.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::hodnota;
using testsupport::ModalniSkript;
using testsupport::pocet;
using testsupport::UzivatelskyProgram;

namespace otevreni_test {

const QStringList Menu = {QStringLiteral("Správce"), QStringLiteral("Otevření dalšího roku")};

db::Database& firma() { return DataModule1->pFIBDBData; }

// The firm's year of the fresh start (the next one is rokStart + 1).
int rokStart = 0;
QString rs(int posun = 0) { return QString::number(rokStart + posun); }
QDate den(int posun, int m, int d) { return QDate(rokStart + posun, m, d); }

Currency kc(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// A cash document of book 1 written as the cash book window writes it.
void pokladni(QChar znak, const char* castka, const QDate& den, std::optional<int64_t> faktura = {})
{
    doklad::NastaveniPokladny n;
    n.jednoduche = TH002.JU;
    doklad::TPokladniDoklad d(n);
    doklad::HlavaPokladny h;
    h.kniha = 1;
    h.znak = znak;
    h.datum = den;
    h.datDPH = den;
    h.obdobi = h.obdobiDPH = den.year() * 100 + den.month();
    h.popis = QStringLiteral("Pokladní doklad");
    h.nazevDO = QStringLiteral("Alfa s.r.o.");
    h.mena = QStringLiteral("CZK");
    h.kurz = kc("1");
    d.Nacti(h, {});
    doklad::RadekPokladny r;
    r.popis = QStringLiteral("Tržba");
    r.typDPH = QStringLiteral("009");
    r.kcbd = kc(castka);
    r.ucet = QStringLiteral("211000");
    if (faktura) {
        r.typFakt = QStringLiteral("FV");
        r.faktura = faktura;
    }
    ASSERT_TRUE(d.UlozRadek(0, r));
    pokl::ParametryZapisu p;
    p.jednoduche = TH002.JU;
    p.cu = TH002.CU;
    db::Transaction rok(firma());
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = pokl::ProvedZapis(provadec, d, {}, p, false, nullptr);
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString() << " " << v.chyba.toStdString();
}

// A receipt line of a stock document; the card is made from the item by the database.
void prijemna(qint64 dokl, const char* cislo, const QDate& den, int mnoz)
{
    testsupport::vloz(firma(), "S021", {{"DOKLAD", dokl}, {"DATUM", den}, {"DP", "P1"}});
    testsupport::vloz(firma(), "S022", {{"DOKLAD", dokl}, {"RADEK", 1}, {"DATUM", den}, {"DRUHDP", 1}, {"BZ", "A"},
                                        {"BS", "N"}, {"DRUH", "1"}, {"SKLAD", 1}, {"CISLO", cislo}, {"MNOZ", mnoz},
                                        {"CENA", 100}});
}

// What a fresh firm holds for the opening: receipts 10 000, expenses
// 4 000, a card of the year only, a card with a receipt dated in the next year, two
// employees, a journal row and a transfer request.
struct StavFirmy {
    QString pocstav;   // of cash book 1 before
};

StavFirmy naplnFirmu()
{
    StavFirmy s;
    s.pocstav = hodnota(firma(), QStringLiteral("select POCSTAV from H015 where TYPKNIHY = 'PP' and KOD = 1"));
    // The receipt pays an issued invoice: its payment stays with the invoice in the new year.
    testsupport::vloz(firma(), "H023", {{"FAKTURA", 1001}, {"KNIHA", 1}, {"NAZEV", "Alfa s.r.o."}, {"KCCELC", 10000},
                                        {"FAKTCELK", 10000}});
    pokladni(QLatin1Char('P'), "10000", den(0, 3, 1), 1001);
    pokladni(QLatin1Char('V'), "4000", den(0, 3, 2));
    for (const char* c : {"ZBOZI1", "ZBOZI2"})
        testsupport::vloz(firma(), "S010", {{"CISLO", c}, {"NAZEV", c}, {"MJ", "ks"}, {"CENA", 100}});
    prijemna(1001, "ZBOZI1", den(0, 5, 1), 10);
    prijemna(1002, "ZBOZI2", den(0, 5, 1), 7);
    prijemna(2001, "ZBOZI2", den(1, 1, 5), 5);
    testsupport::vloz(firma(), "M020", {{"CPRACOV", 1}, {"PRIJMENI", "Nováková"}, {"JMENO", "Jana"}});
    testsupport::vloz(firma(), "M020", {{"CPRACOV", 2}, {"PRIJMENI", "Dvořák"}, {"JMENO", "Petr"}});
    testsupport::vloz(firma(), "H052", {{"ZDROJ", "U3"}, {"DOKLAD", 1}, {"RADEK", 1}, {"OBDOBI", rokStart * 100 + 3},
                                        {"UCETM", "211000"}, {"UCETD", "602000"}, {"KC", 500}});
    testsupport::vloz(firma(), "HP01", {{"DRUH", "I"}, {"TABULKA", "H023"}, {"KLICE", "FAKTURA"}, {"HODNOTA1", "1"}});
    return s;
}

QString souborNoveho() { return CestaDatabazeFirmy(TH002.DBpathName, TH002.CisloFirmy, QLatin1Char('/'), rs(1)); }

// The window opened from the menu, "Otevřít rok" clicked, the question answered.
void otevriRok(UzivatelskyProgram& program, ui::Answer odpoved = ui::Yes, const std::function<void(TFormU91*)>& pred = {})
{
    program.odpovedi().answer(odpoved);
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormU91*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->EditRok->text(), rs());
        EXPECT_EQ(d->EditFirma->text(), TH002.Nazev.str().trimmed());
        EXPECT_EQ(d->btnOtevri->text(), QStringLiteral("Otevřít rok ") + rs(1));
        EXPECT_TRUE(d->Memo1->toPlainText().contains(QStringLiteral("!!! Proveďte zálohu dat !!!")));
        if (pred) pred(d);
        QTest::mouseClick(d->btnOtevri, Qt::LeftButton);
        if (d->isVisible() && d->btnKonec->isEnabled()) QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
}

// The old year as the failed openings must leave it.
void overStaryRok(const StavFirmy& s)
{
    EXPECT_EQ(TH002.Rok.str(), rs());
    ASSERT_TRUE(firma().connected());
    EXPECT_TRUE(TH002.DataDBName.endsWith(QStringLiteral("data") + rs() + QStringLiteral(".fdb"))) << TH002.DataDBName.toStdString();
    EXPECT_EQ(hodnota(DataModule1->pFIBDBSys, QStringLiteral("select ROK from H003 where CISLOFIRMY = :P1"), {TH002.CisloFirmy}), rs());
    EXPECT_EQ(hodnota(firma(), QStringLiteral("select POCSTAV from H015 where TYPKNIHY = 'PP' and KOD = 1")), s.pocstav);
    EXPECT_EQ(pocet(firma(), QStringLiteral("select count(*) from H025")), 2);
    EXPECT_EQ(pocet(firma(), QStringLiteral("select count(*) from S022 where DATUM > :P1"), {den(0, 12, 31)}), 1);
    EXPECT_EQ(hodnota(firma(), QStringLiteral("select PRIJEM from S011 where CISLO = 'ZBOZI2'")), QStringLiteral("12"));
    EXPECT_EQ(pocet(firma(), QStringLiteral("select count(*) from M020")), 2);
    EXPECT_EQ(hodnota(firma(), QStringLiteral("select ROK from U001")), rs());
    EXPECT_FALSE(QFileInfo::exists(souborNoveho()));
    // Nothing half made lies beside the databases.
    EXPECT_EQ(QDir(QFileInfo(souborNoveho()).absolutePath()).entryList({QStringLiteral(".data*")}, QDir::Files | QDir::Hidden),
              QStringList());
}


// The firm of its first year opens the next one: the new year's database under its name, the
// firm's year in the system database, the balances carried, the year's
// documents and module tables emptied, the periods at month 1 of the new year, the
// new year's stock document back on its card; the old year stays as the archive year.
TEST(OtevreniRoku, TheFirmOpensItsNextYearWithItsBalancesAndEmptiedYearTables)
{
    UzivatelskyProgram program;
    rokStart = TH002.Rok.str().toInt();
    ASSERT_GT(rokStart, 2000);
    const StavFirmy s = naplnFirmu();
    const QString stary = TH002.DataDBName;
    ASSERT_EQ(testsupport::orezaneRadky(firma(), QStringLiteral("select ZNAK, CASTKA from H025 where KNIHA = 1 order by ZNAK")),
              QStringList({"P|10000", "V|4000"}));
    ASSERT_EQ(testsupport::orezaneRadky(firma(), QStringLiteral("select ZDROJ, KC from H073 where FAKTURA = 1001")),
              QStringList({"PP|10000"}));
    ASSERT_EQ(hodnota(firma(), QStringLiteral("select PRIJEM from S011 where CISLO = 'ZBOZI2'")), QStringLiteral("12"));

    otevriRok(program);
    ASSERT_TRUE(program.odpovedi().saw(QStringLiteral("Byla vytvořena databáze pro další rok (") + rs(1) + QStringLiteral(")")))
        << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(program.odpovedi().texts().size(), 2) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();

    // The program works in the new year now.
    EXPECT_EQ(TH002.Rok.str(), rs(1));
    EXPECT_EQ(QFileInfo(TH002.DataDBName).canonicalFilePath(), QFileInfo(souborNoveho()).canonicalFilePath());
    ASSERT_TRUE(firma().connected());
    EXPECT_EQ(hodnota(DataModule1->pFIBDBSys, QStringLiteral("select ROK from H003 where CISLOFIRMY = :P1"), {TH002.CisloFirmy}), rs(1));
    EXPECT_EQ(TU001.Rok, rokStart + 1);
    EXPECT_EQ(TU001.Mes, 1);
    EXPECT_EQ(TS001.Datum0101, den(1, 1, 1));
    EXPECT_EQ(TS001.Datum3112, den(1, 12, 31));
    EXPECT_EQ(TH002.DatumZapis.year(), rokStart + 1);

    const Currency pocstav = *Currency::parse(s.pocstav) + kc("6000");
    EXPECT_EQ(*Currency::parse(hodnota(firma(), QStringLiteral("select POCSTAV from H015 where TYPKNIHY = 'PP' and KOD = 1"))), pocstav);
    EXPECT_EQ(hodnota(firma(), QStringLiteral("select CISPD || '|' || PRIJMY || '|' || VYDAJE from H015 where TYPKNIHY = 'PP' and KOD = 1")),
              QStringLiteral("1|0.0000|0.0000"));
    // The invoice of the old year and the payment its cash receipt made stay.
    EXPECT_EQ(pocet(firma(), QStringLiteral("select count(*) from H023 where FAKTURA = 1001")), 1);
    EXPECT_EQ(testsupport::orezaneRadky(firma(), QStringLiteral("select ZDROJ, KC from H073 where FAKTURA = 1001")),
              QStringList({"PP|10000"}));
    for (const char* t : {"H025", "H026", "H052", "H053", "HP01", "M020", "H042"})
        EXPECT_EQ(pocet(firma(), QStringLiteral("select count(*) from ") + QLatin1String(t)), 0) << t;
    // A card of the old year only: its closing state is its opening one, no movements.
    EXPECT_EQ(testsupport::orezaneRadky(firma(), QStringLiteral("select MNOZ, ZUST, PRIJEM, VYDEJ from S011 where CISLO = 'ZBOZI1'")),
              QStringList({"10|10|0|0"}));
    // The receipt of the new year entered before the opening counts in the new year only.
    EXPECT_EQ(testsupport::orezaneRadky(firma(), QStringLiteral("select MNOZ, PRIJEM, ZUST from S011 where CISLO = 'ZBOZI2'")),
              QStringList({"7|5|12"}));
    EXPECT_EQ(hodnota(firma(), QStringLiteral("select DRUHDP from S022 where DOKLAD = 2001")), QStringLiteral("1"));
    EXPECT_EQ(hodnota(firma(), QStringLiteral("select MES || '/' || ROK from M001")), QStringLiteral("1/") + rs(1));
    EXPECT_EQ(pocet(firma(), QStringLiteral("select count(*) from M002 where MESP <> 1 or ROKP <> :P1"), {rokStart + 1}), 0);
    EXPECT_EQ(hodnota(firma(), QStringLiteral("select MES || '/' || ROK from I001")), QStringLiteral("1/") + rs(1));
    EXPECT_EQ(hodnota(firma(), QStringLiteral("select MES || '/' || ROK from D001")), QStringLiteral("1/") + rs(1));
    // The payroll calendar of the new year from its template.
    const QString vzor = QDir(FormH02->programDir).filePath(QStringLiteral("updatedb/MC01") + rs(1) + QStringLiteral(".sql"));
    ASSERT_TRUE(QFileInfo::exists(vzor)) << vzor.toStdString();
    {
        QFile f(vzor);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString leden = QString::fromUtf8(f.readAll()).section(QStringLiteral("VALUES (1, "), 1, 1).section(QLatin1Char(','), 1, 1).trimmed();
        EXPECT_EQ(hodnota(firma(), QStringLiteral("select POCETPRACDNU from MC01 where MESIC = 1")), leden);
    }

    // The old year is an archive year with its own documents only.
    EXPECT_TRUE(FormH02->ArchivniRok(rokStart));
    db::Database archiv;
    archiv.connect(QString(), stary, UcetProgramu(), HesloUctuProgramu());
    EXPECT_EQ(hodnota(archiv, QStringLiteral("select ROK from U001")), rs());
    EXPECT_EQ(pocet(archiv, QStringLiteral("select count(*) from H025")), 2);
    EXPECT_EQ(pocet(archiv, QStringLiteral("select count(*) from M020")), 2);
    EXPECT_EQ(pocet(archiv, QStringLiteral("select count(*) from S022 where DATUM > :P1"), {den(0, 12, 31)}), 0);
    EXPECT_EQ(hodnota(archiv, QStringLiteral("select PRIJEM from S011 where CISLO = 'ZBOZI2'")), QStringLiteral("7"));
    archiv.disconnect();

    // The menu item stays for the current year.
    ASSERT_NE(program.h01().polozkaMenu(QStringLiteral("mnuOtevriRok")), nullptr);
    EXPECT_TRUE(program.h01().polozkaMenu(QStringLiteral("mnuOtevriRok"))->isEnabled());
}

} // namespace otevreni_test

namespace otevreni_test {

// What must stop the opening with one message and leave both years as they
// were, the firm working in its old year: a working backup that cannot be
// written, a step of the reset that the database refuses, another program
// opening the year at the same time, another attachment to the firm's
// database, an existing database of the next year the user keeps.
TEST(OtevreniRoku, AnOpeningThatCannotFinishLeavesBothYearsAsTheyWere)
{
    struct Pripad {
        const char* nazev;
        const char* zprava;   // the start of the one message after the question
        std::function<std::function<void()>(UzivatelskyProgram&, QTemporaryDir&)> priprav;   // gives what ends it
    };
    const Pripad pripady[] = {
        {"backup", "Během vytváření pracovní záložní kopie dat došlo k chybě",
         [](UzivatelskyProgram&, QTemporaryDir& tmp) -> std::function<void()> {
             // The backup's folder lies under a file: nothing can be written there.
             QFile f(tmp.filePath(QStringLiteral("soubor")));
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.close();
             const QString klic = zaloha::KlicZalohy(FormH02->programDir);
             zaloha::Nastaveni n = zaloha::NactiNastaveni(klic, FormH02->programDir);
             n.sdilenaSlozka = n.pracovniSlozka = tmp.filePath(QStringLiteral("soubor/prac"));
             zaloha::UlozNastaveni(klic, n);
             return {};
         }},
        {"reset step", "Při nastavení období IM došlo k chybě !",
         [](UzivatelskyProgram&, QTemporaryDir&) -> std::function<void()> {
             testsupport::proved(firma(), QStringLiteral("CREATE EXCEPTION ZKOUSKA_I001 'I001 nelze změnit'"));
             testsupport::proved(firma(), QStringLiteral("CREATE TRIGGER ZKOUSKA_I001 FOR I001 BEFORE UPDATE AS BEGIN EXCEPTION ZKOUSKA_I001; END"));
             return {};
         }},
        {"another program opening", "Otevření dalšího roku právě provádí jiný program",
         [](UzivatelskyProgram&, QTemporaryDir&) -> std::function<void()> {
             auto zamek = std::make_shared<QLockFile>(QFileInfo(souborNoveho()).absoluteDir().filePath(QStringLiteral("otevreni_roku.lck")));
             EXPECT_TRUE(QDir().mkpath(QFileInfo(souborNoveho()).absolutePath()));
             EXPECT_TRUE(zamek->tryLock(0));
             return [zamek] { zamek->unlock(); };
         }},
        {"another attachment", "K databázi firmy jsou připojeni další uživatelé (1) !",
         [](UzivatelskyProgram&, QTemporaryDir&) -> std::function<void()> {
             auto jine = std::make_shared<db::Database>();
             jine->connect(QString(), TH002.DataDBName, UcetProgramu(), HesloUctuProgramu());
             return [jine] { jine->disconnect(); };
         }},
        {"existing next year kept", "Databáze roku ",
         [](UzivatelskyProgram& program, QTemporaryDir&) -> std::function<void()> {
             EXPECT_TRUE(QDir().mkpath(QFileInfo(souborNoveho()).absolutePath()));
             QFile f(souborNoveho());
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("jiná databáze");
             f.close();
             program.odpovedi().answer(ui::No);   // "Nahradit ji …?"
             return [] {
                 QFile g(souborNoveho());
                 EXPECT_TRUE(g.open(QIODevice::ReadOnly));
                 EXPECT_EQ(g.readAll(), QByteArray("jiná databáze"));
                 g.close();
                 QFile::remove(souborNoveho());
             };
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        UzivatelskyProgram program;
        rokStart = TH002.Rok.str().toInt();
        const StavFirmy s = naplnFirmu();
        QTemporaryDir tmp;
        program.odpovedi().answer(ui::Yes);   // "Bude otevřeno nové účetní období …"
        const std::function<void()> konec = p.priprav(program, tmp);
        ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormU91*>(w);
            ASSERT_NE(d, nullptr);
            QTest::mouseClick(d->btnOtevri, Qt::LeftButton);
            // The window stays, only to be closed.
            EXPECT_FALSE(d->btnOtevri->isEnabled());
            ASSERT_TRUE(d->btnKonec->isEnabled());
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        ASSERT_TRUE(program.menu(Menu));
        const QStringList texty = program.odpovedi().texts();
        ASSERT_GE(texty.size(), 2) << texty.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(texty.last().startsWith(QString::fromUtf8(p.zprava))) << texty.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(program.odpovedi().saw(QStringLiteral("Byla vytvořena databáze pro další rok (") + rs(1) + QStringLiteral(")")));
        if (konec) konec();
        overStaryRok(s);
    }
}

} // namespace otevreni_test

namespace otevreni_test {

// The other program of the tests below: opens the year from the paths it is
// given and stops for good at the progress line it is given (inside the reset
// of the new database, its work uncommitted, unless told otherwise), until it
// is killed.
[[noreturn]] void otevreniZastavene(const QStringList& a)
{
    const QString zastavit = a.size() > 8 ? a[8] : QStringLiteral("Uzávěrka skladových karet");
    db::Database systemova;
    if (a.size() > 9) systemova.connect(QString(), a[9], UcetProgramu(), HesloUctuProgramu());
    otevrenroku::Zadani z;
    z.firma = a[0].toInt();
    z.rok = a[1].toInt();
    z.databaze = a[2];
    z.novaDatabaze = a[3];
    z.zaloha = a[4];
    z.slozkaVzoru = a[5];
    z.slozkaZamku = a[6];
    z.datum3112 = QDate::fromString(a[7], Qt::ISODate);
    z.vlastniPripojeni = 0;   // this program has no firm connection of its own
    if (systemova.connected()) z.systemova = &systemova;
    TDotazyBezObsluhy dotazy;
    otevrenroku::OtevriDalsiRok(z, dotazy, [&](const QString& radek) {
        if (radek.startsWith(zastavit)) {
            std::printf("ZASTAVENO\n");
            std::fflush(stdout);
            QThread::sleep(120);
        }
    });
    ::_exit(3);
}

// Two programs opening the year at once: while the other one is inside the
// reset of the new database this one, attached since, is refused; the other one killed there
// leaves the old year as it was and no next year, and the next opening
// succeeds, leaving nothing of the killed one behind.
TEST(OtevreniRoku, AProgramKilledInsideTheResetLeavesNoHalfOpenedYearAndTheNextTrySucceeds)
{
    if (qEnvironmentVariableIsSet("KORVAN_TEST_OTEVRENI_ROKU")) otevreniZastavene(qEnvironmentVariable("KORVAN_TEST_OTEVRENI_ROKU").split('|'));
    UzivatelskyProgram program;
    rokStart = TH002.Rok.str().toInt();
    const StavFirmy s = naplnFirmu();
    QTemporaryDir tmp;
    const QStringList zadani = {QString::number(TH002.CisloFirmy), rs(), TH002.DataDBName, souborNoveho(),
                                tmp.filePath(QStringLiteral("kopie1.fbk")), SlozkaVzoru(),
                                QFileInfo(souborNoveho()).absolutePath(), TS001.Datum3112.toString(Qt::ISODate)};
    // The other program starts the opening while this one is not attached yet.
    DataModule1->pFIBDBData.disconnect();
    QProcess jiny;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("KORVAN_TEST_OTEVRENI_ROKU"), zadani.join(QLatin1Char('|')));
    jiny.setProcessEnvironment(e);
    jiny.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=OtevreniRoku.AProgramKilledInsideTheResetLeavesNoHalfOpenedYearAndTheNextTrySucceeds")});
    QString vystup;
    for (int i = 0; i < 600 && !vystup.contains(QStringLiteral("ZASTAVENO")); ++i) {
        jiny.waitForReadyRead(200);
        vystup += QString::fromUtf8(jiny.readAllStandardOutput());
        ASSERT_EQ(jiny.state(), QProcess::Running) << vystup.toStdString() << jiny.readAllStandardError().toStdString();
    }
    ASSERT_TRUE(vystup.contains(QStringLiteral("ZASTAVENO"))) << vystup.toStdString();
    // This program attaches its firm and tries too.
    FormH02->NastavData(TH002.CisloFirmy, QString());
    ASSERT_TRUE(firma().connected());

    // This program is refused while the other one works.
    program.odpovedi().answer(ui::Yes);
    {
        ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormU91*>(w);
            ASSERT_NE(d, nullptr);
            QTest::mouseClick(d->btnOtevri, Qt::LeftButton);
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        ASSERT_TRUE(program.menu(Menu));
    }
    EXPECT_TRUE(program.odpovedi().texts().last().startsWith(QStringLiteral("Otevření dalšího roku právě provádí jiný program")))
        << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();

    // The other one killed inside the reset.
    jiny.kill();
    ASSERT_TRUE(jiny.waitForFinished(30000));
    EXPECT_EQ(TH002.Rok.str(), rs());
    EXPECT_FALSE(QFileInfo::exists(souborNoveho()));
    EXPECT_EQ(hodnota(DataModule1->pFIBDBSys, QStringLiteral("select ROK from H003 where CISLOFIRMY = :P1"), {TH002.CisloFirmy}), rs());
    EXPECT_EQ(pocet(firma(), QStringLiteral("select count(*) from S022 where DATUM > :P1"), {den(0, 12, 31)}), 1);
    EXPECT_EQ(pocet(firma(), QStringLiteral("select count(*) from H025")), 2);

    // The next try opens the year and clears what the killed one left.
    program.odpovedi().clear();
    otevriRok(program);
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Byla vytvořena databáze pro další rok (") + rs(1) + QStringLiteral(")")))
        << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(TH002.Rok.str(), rs(1));
    EXPECT_EQ(pocet(firma(), QStringLiteral("select count(*) from H025")), 0);
    EXPECT_EQ(QDir(QFileInfo(souborNoveho()).absolutePath()).entryList({QStringLiteral(".data*")}, QDir::Files | QDir::Hidden),
              QStringList());
    (void)s;
}

} // namespace otevreni_test

namespace otevreni_test {

// An existing database of the next year is replaced only after the user
// agreed: the opening asks (No preselected) and, answered Yes, puts the new
// year's database in its place.
TEST(OtevreniRoku, AnExistingNextYearIsReplacedWhenTheUserAgrees)
{
    UzivatelskyProgram program;
    rokStart = TH002.Rok.str().toInt();
    naplnFirmu();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(souborNoveho()).absolutePath()));
    {
        QFile f(souborNoveho());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stará kopie");
    }
    program.odpovedi().answer(ui::Yes);   // "Bude otevřeno nové účetní období …"
    otevriRok(program);                    // "Nahradit ji …?" answered Yes
    const QStringList texty = program.odpovedi().texts();
    ASSERT_EQ(texty.size(), 3) << texty.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texty[1].startsWith(QStringLiteral("Databáze roku ") + rs(1) + QStringLiteral(" již existuje:"))) << texty[1].toStdString();
    EXPECT_EQ(texty[2], QStringLiteral("Byla vytvořena databáze pro další rok (") + rs(1) + QStringLiteral(")"));
    EXPECT_EQ(TH002.Rok.str(), rs(1));
    EXPECT_EQ(hodnota(firma(), QStringLiteral("select ROK from U001")), rs(1));
}

} // namespace otevreni_test

namespace otevreni_test {

// The opening killed at each boundary of its steps, then the firm's data
// opened again as a start opens them. Killed before the firm's year moved, the
// opening is taken back: the firm in its old year with all its documents, no
// database of the next year, nothing half made, and the next opening works
// (the cash book's opening balance raised once). Killed after it, the opening
// is finished: the firm in the new year, the archive without the new year's
// stock document, the new year with it and its balances once. Each start says
// so, once.
TEST(OtevreniRoku, AnOpeningKilledBetweenItsStepsIsTakenBackOrFinishedByTheNextStart)
{
    if (qEnvironmentVariableIsSet("KORVAN_TEST_OTEVRENI_ROKU")) otevreniZastavene(qEnvironmentVariable("KORVAN_TEST_OTEVRENI_ROKU").split('|'));
    struct Pripad {
        const char* radek;    // the progress line before whose step the opening is killed
        bool novyRok;         // the firm in the new year after the next start
        const char* zprava;   // what the next start says after "Otevření roku N přerušené při minulém běhu programu "
    };
    const Pripad pripady[] = {
        {"Vytvářím pracovní záložní kopii dat...", false, "nebylo dokončeno:\rfirma zůstává v roce %1 se všemi svými doklady.\r"},
        {"Vytvářím novou databázi pro další rok...", false, "nebylo dokončeno:\rfirma zůstává v roce %1 se všemi svými doklady.\r"},
        {"Obnovuji data v databázi dalšího roku...", false, "nebylo dokončeno:\rfirma zůstává v roce %1 se všemi svými doklady.\r"},
        {"Výmaz provozního deníku", false, "nebylo dokončeno:\rfirma zůstává v roce %1 se všemi svými doklady.\r"},
        {"Ukládám databázi dalšího roku pod jejím jménem", false,
         "nebylo dokončeno:\rfirma zůstává v roce %1 se všemi svými doklady.\r"},
        {"Nastavuji aktuální rok", false,
         "nebylo dokončeno:\rfirma zůstává v roce %1 se všemi svými doklady;\rnedokončená databáze roku %2 byla odstraněna.\r"},
        {"Výmaz dokladů nového roku v archivu", true,
         "bylo dokončeno:\rz archivu roku %1 byly vymazány skladové doklady s datem po 31.12.%1, které patří do roku %2."},
        {"Dokončuji otevření roku", true, "bylo dokončeno."},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.radek);
        UzivatelskyProgram program;
        rokStart = TH002.Rok.str().toInt();
        const StavFirmy s = naplnFirmu();
        const QString stary = TH002.DataDBName;
        QTemporaryDir tmp;
        const QStringList zadani = {QString::number(TH002.CisloFirmy), rs(), TH002.DataDBName, souborNoveho(),
                                    tmp.filePath(QStringLiteral("kopie1.fbk")), SlozkaVzoru(),
                                    QFileInfo(souborNoveho()).absolutePath(), TS001.Datum3112.toString(Qt::ISODate),
                                    QString::fromUtf8(c.radek), DataModule1->pFIBDBSys.path()};
        DataModule1->pFIBDBData.disconnect();
        {
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.insert(QStringLiteral("KORVAN_TEST_OTEVRENI_ROKU"), zadani.join(QLatin1Char('|')));
            testsupport::ProcesTestu zabity(
                QStringLiteral("OtevreniRoku.AnOpeningKilledBetweenItsStepsIsTakenBackOrFinishedByTheNextStart"), e);
            ASSERT_TRUE(zabity.cekej("ZASTAVENO")) << zabity.vystup.constData() << zabity.p.readAllStandardError().constData();
            zabity.p.kill();
            ASSERT_TRUE(zabity.p.waitForFinished(60000));
        }

        // the next start
        program.odpovedi().clear();
        FormH02->NastavData(TH002.CisloFirmy, QString());
        ASSERT_TRUE(firma().connected());
        const QString zprava = QStringLiteral("Otevření roku ") + rs(1) + QStringLiteral(" přerušené při minulém běhu programu ")
                               + QString::fromUtf8(c.zprava).replace(QStringLiteral("%1"), rs()).replace(QStringLiteral("%2"), rs(1));
        const QStringList texty = program.odpovedi().texts();
        ASSERT_EQ(texty.size(), 1) << texty.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(texty.first().startsWith(zprava)) << texty.first().toStdString();
        if (!c.novyRok) {
            overStaryRok(s);
            EXPECT_FALSE(QFileInfo::exists(QFileInfo(souborNoveho()).absoluteDir().filePath(QStringLiteral("otevreni_roku.lck"))));
            // the next opening works, the opening balance raised once
            program.odpovedi().clear();
            otevriRok(program);
            EXPECT_EQ(program.odpovedi().texts(),
                      (QStringList{QStringLiteral("Bude otevřeno nové účetní období - rok ") + rs(1)
                                       + QStringLiteral(" !\rUkončete Korvantis na ostatních PC v síti !\r\rOpravdu chcete pokračovat v akci ?"),
                                   QStringLiteral("Byla vytvořena databáze pro další rok (") + rs(1) + QStringLiteral(")")}));
        }
        // the new year, whole: its stock document on its card, the balances once
        ASSERT_EQ(TH002.Rok.str(), rs(1));
        EXPECT_EQ(hodnota(DataModule1->pFIBDBSys, QStringLiteral("select ROK from H003 where CISLOFIRMY = :P1"), {TH002.CisloFirmy}), rs(1));
        EXPECT_EQ(*Currency::parse(hodnota(firma(), QStringLiteral("select POCSTAV from H015 where TYPKNIHY = 'PP' and KOD = 1"))),
                  *Currency::parse(s.pocstav) + kc("6000"));
        EXPECT_EQ(pocet(firma(), QStringLiteral("select count(*) from H025")), 0);
        EXPECT_EQ(hodnota(firma(), QStringLiteral("select DRUHDP from S022 where DOKLAD = 2001")), QStringLiteral("1"));
        EXPECT_EQ(testsupport::orezaneRadky(firma(), QStringLiteral("select MNOZ, PRIJEM, ZUST from S011 where CISLO = 'ZBOZI2'")),
                  QStringList({"7|5|12"}));
        // the archive, whole: its own documents only
        {
            db::Database archiv;
            archiv.connect(QString(), stary, UcetProgramu(), HesloUctuProgramu());
            EXPECT_EQ(pocet(archiv, QStringLiteral("select count(*) from S022 where DATUM > :P1"), {den(0, 12, 31)}), 0);
            EXPECT_EQ(pocet(archiv, QStringLiteral("select count(*) from S021 where DATUM > :P1"), {den(0, 12, 31)}), 0);
            EXPECT_EQ(pocet(archiv, QStringLiteral("select count(*) from H025")), 2);
            EXPECT_EQ(hodnota(archiv, QStringLiteral("select PRIJEM from S011 where CISLO = 'ZBOZI2'")), QStringLiteral("7"));
            archiv.disconnect();
        }
        EXPECT_EQ(QDir(QFileInfo(souborNoveho()).absolutePath()).entryList({QStringLiteral(".data*")}, QDir::Files | QDir::Hidden),
                  QStringList());
        // a start after that has nothing to say
        program.odpovedi().clear();
        FormH02->NastavData(TH002.CisloFirmy, QString());
        EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    }
}

} // namespace otevreni_test

namespace otevreni_test {

// The old year refusing to lose the new year's documents: the new year stands
// and the opening says so; each later start of it tries again, says so while
// it fails, and finishes once the archive lets it.
TEST(OtevreniRoku, AnArchiveThatRefusesItsStepIsFinishedByALaterStart)
{
    UzivatelskyProgram program;
    rokStart = TH002.Rok.str().toInt();
    naplnFirmu();
    const QString stary = TH002.DataDBName;
    testsupport::proved(firma(), QStringLiteral("CREATE EXCEPTION ZKOUSKA_S022 'S022 nelze mazat'"));
    testsupport::proved(firma(), QStringLiteral("CREATE TRIGGER ZKOUSKA_S022 FOR S022 BEFORE DELETE AS BEGIN EXCEPTION ZKOUSKA_S022; END"));
    otevriRok(program);
    const QStringList texty = program.odpovedi().texts();
    ASSERT_EQ(TH002.Rok.str(), rs(1)) << texty.join(QLatin1Char('|')).toStdString();
    // the question and the opening's own word, nothing of an interrupted one
    ASSERT_EQ(texty.size(), 2) << texty.join(QLatin1Char('|')).toStdString();
    const QString nelze = QStringLiteral("Otevření roku ") + rs(1)
                          + QStringLiteral(" přerušené při minulém běhu programu nelze dokončit:\rarchiv roku ") + rs();
    EXPECT_TRUE(texty.last().startsWith(QStringLiteral("Byla vytvořena databáze pro další rok (") + rs(1) + QStringLiteral(")\r\r")
                                        + QStringLiteral("Během výmazu nových dokladů v archivu došlo k chybě !")))
        << texty.join(QLatin1Char('|')).toStdString();
    // the start of the new year tries again while it fails
    program.odpovedi().clear();
    FormH02->NastavData(TH002.CisloFirmy, QString());
    ASSERT_EQ(program.odpovedi().texts().size(), 1) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(program.odpovedi().texts().first().startsWith(nelze)) << program.odpovedi().texts().first().toStdString();
    {
        db::Database archiv;
        archiv.connect(QString(), stary, UcetProgramu(), HesloUctuProgramu());
        EXPECT_EQ(pocet(archiv, QStringLiteral("select count(*) from S022 where DATUM > :P1"), {den(0, 12, 31)}), 1);
        testsupport::proved(archiv, QStringLiteral("DROP TRIGGER ZKOUSKA_S022"));
        archiv.disconnect();
    }
    program.odpovedi().clear();
    FormH02->NastavData(TH002.CisloFirmy, QString());
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{QStringLiteral("Otevření roku ") + rs(1) + QStringLiteral(" přerušené při minulém běhu programu bylo dokončeno:\r")
                          + QStringLiteral("z archivu roku ") + rs() + QStringLiteral(" byly vymazány skladové doklady s datem po 31.12.")
                          + rs() + QStringLiteral(", které patří do roku ") + rs(1) + QStringLiteral(".")});
    db::Database archiv;
    archiv.connect(QString(), stary, UcetProgramu(), HesloUctuProgramu());
    EXPECT_EQ(pocet(archiv, QStringLiteral("select count(*) from S022 where DATUM > :P1"), {den(0, 12, 31)}), 0);
    EXPECT_EQ(pocet(archiv, QStringLiteral("select count(*) from S021 where DATUM > :P1"), {den(0, 12, 31)}), 0);
    archiv.disconnect();
    EXPECT_EQ(hodnota(firma(), QStringLiteral("select DRUHDP from S022 where DOKLAD = 2001")), QStringLiteral("1"));
    program.odpovedi().clear();
    FormH02->NastavData(TH002.CisloFirmy, QString());
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
}

} // namespace otevreni_test
