// The invoice write against what goes wrong: texts with apostrophes, names
// far longer than the column, letters typed into quantities and prices, all
// typed into the real widgets of the book; a program killed before its write
// commits, or between the commits of two years; two programs writing invoices
// into one firm at once.
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QSet>
#include <QThread>
#include <array>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "books/formh90.h"
#include "books/sluzbaknihy.h"
#include "support/fakturytest.h"
#include "platform/db/database.h"
#include "platform/db/twophase.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/limbo.h"
#include "shared/records/tu001.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/procestestu.h"
#include "support/prostredi.h"

using testsupport::hodnota;
using testsupport::pocet;
using testsupport::radky;

namespace odolnosttest {

const QString kDotazAdresar = QStringLiteral("Odběratel nenalezen v adresáři !\rZapsat odběratele do adresáře ?");

class OdolnostTest : public fakturytest::FakturyTest {
protected:
    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
    }

    // The invoices written, as the list of their numbers in H023.
    QStringList faktury() { return radky(data(), "select FAKTURA from H023 order by FAKTURA"); }
    void napisDoRadku(const std::vector<std::pair<QString, QString>>& bunky);
};

// ------------------------------------------------------------------ bad input

using Pole = std::vector<std::pair<QString, QString>>;   // field -> text typed

struct Pripad {
    const char* nazev;
    Pole hlava;                        // typed into the head's edits, in order
    std::vector<std::array<QString, 3>> radky;   // lines typed into the grid: text, quantity, price
    Pole opravy;                       // then typed into the line's cells (the user's corrections)
    QStringList zpravy;                // what the user is told on the way
    // As stored: the head's name, and the line's text, quantity and base.
    QString ulozenyNazev, ulozenyPopis, ulozeneMnoz, ulozenyZaklad;
};

// Texts typed into cells of the grid's current line, then the line stored
// as leaving it stores it.
void OdolnostTest::napisDoRadku(const Pole& bunky)
{
    for (const auto& [pole, text] : bunky) {
        napisDoBunky(pole, text);
        if (HasFatalFailure()) return;
    }
    ramec()->DBGridA2->setFocus();
    if (kniha()->U224.state() != MemTable::State::Browse) kniha()->U224.Post();
    zpracuj();
}

TEST_F(OdolnostTest, BadInputTypedIntoTheWindowIsFittedOrRefusedWithAMessageNeverAnSqlError)
{
    const QString dlouhy = QString(500, QLatin1Char('X'));
    const QString dlouhyPopis = QStringLiteral("Řádek ") + QString(494, QLatin1Char('y'));
    const std::vector<Pripad> pripady = {
        {"apostrophes", {{"NAZEV", "O'Brien's 'Kovo'"}}, {{"Kus 'A' a ''B''", "2", "10"}}, {}, {},
         "O'Brien's 'Kovo'", "Kus 'A' a ''B''", "2", "20"},
        {"texts that read as SQL", {{"NAZEV", "x'); delete from H023; --"}}, {{"'; drop table H024 --", "1", "5"}}, {}, {},
         "x'); delete from H023; --", "'; drop table H024 --", "1", "5"},
        {"a 500-character name is cut to the column", {{"NAZEV", dlouhy}}, {{"Zboží", "1", "7"}}, {}, {},
         dlouhy.left(40), "Zboží", "1", "7"},
        {"a 500-character line text is refused, then the line typed again shorter", {{"NAZEV", "Dlouhý text s.r.o."}},
         {{dlouhyPopis, "1", "7"}, {dlouhyPopis.left(300), "1", "7"}}, {},
         {"Text ve sloupci Popis je delší než 300 znaků !", "Řádek bez popisu nebyl zapsán !"},
         "Dlouhý text s.r.o.", dlouhyPopis.left(300), "1", "7"},
        {"letters in the quantity and price are refused, then corrected", {{"NAZEV", "Písmena s.r.o."}},
         {{"Zboží", "3abc", "1x2"}}, {{"MNOZ", "3"}, {"PCENA", "12"}},
         {"Hodnota \"3abc\" ve sloupci Množství není platné číslo !",
          "Hodnota \"1x2\" ve sloupci Cena není platné číslo !"},
         "Písmena s.r.o.", "Zboží", "3", "36"},
        // Letters in the rate are refused whole, then the rate typed again; a date that is none is refused.
        {"letters in the rate are refused, a date that is none is refused",
         {{"NAZEV", "Hlava s.r.o."}, {"KURZ", "abc"}, {"KURZ", "1"}, {"DATSPLAT", "31.02.2024"}}, {{"Služba", "1", "100"}}, {},
         {"'abc' není platné číslo !", "Chybné zadání datumu !", "Chybné datum \"31.02.2024\" !"}, "Hlava s.r.o.", "Služba",
         "1", "100"},
    };
    ASSERT_TRUE(zacniNovou());
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TFormU13* k = kniha();
        ASSERT_TRUE(k && k->bF2);
        program->odpovedi().clear();
        const QDate splatnost = k->U223.FieldByName(QStringLiteral("DATSPLAT")).AsDate();
        const QStringList pred = faktury();
        for (const auto& [pole, text] : p.hlava) napisDoHlavy(pole, text);
        for (const auto& r : p.radky) pridejRadek(r[0], r[1], r[2], QStringLiteral("009"));
        napisDoRadku(p.opravy);
        EXPECT_EQ(zpravy(), p.zpravy) << zpravy().join(QStringLiteral(" | ")).toStdString();
        // The new customer joins the address book with the invoice, as typed.
        program->odpovedi().clear();
        program->odpovedi().answer(ui::Yes);
        zapsat();
        EXPECT_EQ(zpravy(), QStringList{kDotazAdresar});
        EXPECT_EQ(pocet(data(), "select count(*) from H005 where ZMENA = 'TFormU13.ZapisData'"), 0);
        QStringList nove = faktury();
        for (const QString& f : pred) nove.removeOne(f);
        ASSERT_EQ(nove.size(), 1);
        const qint64 c = nove.first().toLongLong();
        // The rate and the due date the head had before the refused texts.
        EXPECT_EQ(radky(data(), "select NAZEV, cast(KURZ as numeric(18,2)), DATSPLAT from H023 where FAKTURA = :P1", {c}),
                  QStringList{p.ulozenyNazev + "|1|" + hodnota(data(), "select cast(:P1 as date) from RDB$DATABASE", {splatnost})});
        EXPECT_EQ(radky(data(), "select POPIS, cast(MNOZ as numeric(18,2)), cast(KCBD as numeric(18,2)) from H024"
                                " where FAKTURA = :P1", {c}),
                  QStringList{p.ulozenyPopis + "|" + p.ulozeneMnoz + "|" + p.ulozenyZaklad});
        EXPECT_EQ(radky(data(), "select TEXT from H074 where FAKTURA = :P1", {c}), QStringList{"Zápis faktury"});
        EXPECT_EQ(radky(data(), "select NAZEV from H031 where NAZEV = :P1", {p.ulozenyNazev}), QStringList{p.ulozenyNazev});
    }
}

// ------------------------------------------------------------------ several programs

// The writer program the tests below start: a program of its own on the
// test's firm database (KORVAN_TEST_FV_DATA), which waits for the file
// KORVAN_TEST_FV_START, then writes KORVAN_TEST_FV_POCET invoices of two
// lines through the window as a user types them, printing "ZAPSANO=<number>"
// or "CHYBA=<messages>" for each. With KORVAN_TEST_FV_ZABIJ=<n> it stops in
// the n-th write between the whole work and its commit and waits there to be
// ended. With KORVAN_TEST_FV_DALSI (the next year's database) it writes the
// year before the current one into both years and stops between the two
// phases of their commit, after both prepared (KORVAN_TEST_FV_KROK "prepare")
// or after the first committed ("commit"). Skipped when run on its own.
TEST_F(OdolnostTest, WriterProgramOfTheTestsWithSeveralPrograms)
{
    const QString cizi = qEnvironmentVariable("KORVAN_TEST_FV_DATA");
    if (cizi.isEmpty()) GTEST_SKIP() << "started only by the tests below";
    db::Database& d = DataModule1->pFIBDBData;
    d.disconnect();
    d.connect({}, cizi, testsupport::dbUser(), testsupport::dbPassword());
    ObnovCis(QStringLiteral("HC06"));
    const int pocetFaktur = qEnvironmentVariableIntValue("KORVAN_TEST_FV_POCET");
    const int zabij = qEnvironmentVariableIntValue("KORVAN_TEST_FV_ZABIJ");
    int zapis = 0;
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    if (zabij > 0)
        // Stopped between the whole write and its commit, where a crash would hurt most.
        k->poPraciUkonu = [&zapis, zabij](TTransakceKnihy&) {
            if (++zapis < zabij) return;
            printf("PRED_POTVRZENIM\n");
            fflush(stdout);
            for (;;) QThread::sleep(1);   // the test ends this program now
        };
    const QString dalsi = qEnvironmentVariable("KORVAN_TEST_FV_DALSI");
    if (!dalsi.isEmpty()) {
        // The year before the firm's current one, with the next year's database open:
        // both years commit in two phases, and the program stops between them.
        DataModule1->DBDalsiRok.connect({}, dalsi, testsupport::dbUser(), testsupport::dbPassword());
        TU001.Rok = int16_t(hodnota(DataModule1->pFIBDBSys, "select ROK from H003 where CISLOFIRMY = :P1",
                                    {TH002.CisloFirmy}).trimmed().toInt() - 1);
        ASSERT_TRUE(TSluzbaKnihy::DalsiRokOtevren(TU001.Rok));
        const auto krok = qEnvironmentVariable("KORVAN_TEST_FV_KROK") == QLatin1String("commit")
                              ? db::TwoPhaseStep::FirstCommitted : db::TwoPhaseStep::BothPrepared;
        db::setTwoPhaseTestHook([krok](db::TwoPhaseStep s) {
            if (s != krok) return;
            printf("MEZI_FAZEMI\n");
            fflush(stdout);
            for (;;) QThread::sleep(1);   // the test ends this program now
        });
    }
    k->DBGrid1->setFocus();
    klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    printf("PRIPRAVEN\n");
    fflush(stdout);
    const QString start = qEnvironmentVariable("KORVAN_TEST_FV_START");
    for (int i = 0; i < 6000 && !QFile::exists(start); ++i) QThread::msleep(10);
    for (int i = 0; i < pocetFaktur; ++i) {
        program->odpovedi().clear();
        // Each invoice's customer is new and joins the address book, both programs at once.
        program->odpovedi().answer(ui::Yes);
        napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Odběratel %1 %2").arg(QCoreApplication::applicationPid()).arg(i + 1));
        pridejRadek(QStringLiteral("Práce"), QStringLiteral("2"), QStringLiteral("500"), QStringLiteral("210"));
        pridejRadek(QStringLiteral("Materiál"), QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("215"));
        zapsat();
        if (zpravy() != QStringList{kDotazAdresar}) printf("CHYBA=%s\n", zpravy().join("; ").toUtf8().constData());
        else printf("ZAPSANO=%lld\n", static_cast<long long>(k->cisloFa));
        fflush(stdout);
        if (!k->bF2) {
            k->DBGrid1->setFocus();
            klavesa(Qt::Key_F2);
        }
    }
    k->poPraciUkonu = nullptr;
}

namespace {

class Zapisovac : public testsupport::ProcesTestu {
public:
    Zapisovac(const QString& data, const QString& start, int pocet, int zabij = 0, const QString& dalsi = {},
              const QString& krok = {})
        : ProcesTestu("OdolnostTest.WriterProgramOfTheTestsWithSeveralPrograms",
                      prostredi(data, start, pocet, zabij, dalsi, krok))
    {
    }
    bool dokonci()
    {
        const bool ok = p.waitForFinished(600000);
        vystup += p.readAllStandardOutput();
        return ok;
    }
    QStringList radkyS(const char* zacatek) const
    {
        QStringList r;
        for (const QString& l : QString::fromUtf8(vystup).split('\n'))
            if (l.startsWith(QLatin1String(zacatek))) r << l.mid(int(strlen(zacatek))).trimmed();
        return r;
    }
    QString chyby() { return QString::fromUtf8(p.readAllStandardError().right(3000)); }

private:
    static QProcessEnvironment prostredi(const QString& data, const QString& start, int pocet, int zabij,
                                         const QString& dalsi, const QString& krok)
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        if (!dalsi.isEmpty()) e.insert("KORVAN_TEST_FV_DALSI", dalsi);
        if (!krok.isEmpty()) e.insert("KORVAN_TEST_FV_KROK", krok);
        e.insert("KORVAN_TEST_FV_DATA", data);
        e.insert("KORVAN_TEST_FV_START", start);
        e.insert("KORVAN_TEST_FV_POCET", QString::number(pocet));
        if (zabij > 0) e.insert("KORVAN_TEST_FV_ZABIJ", QString::number(zabij));
        return e;
    }
};

void spust(const QString& soubor)
{
    QFile f(soubor);
    f.open(QIODevice::WriteOnly);
}

} // namespace

TEST_F(OdolnostTest, TwoProgramsWritingInvoicesAtOnceGetEveryNumberOnceAndLoseNoRow)
{
    ASSERT_TRUE(zacniNovou());   // the VAT types the lines use
    const QString start = program->instalace().programDir() + "start";
    const int n = 6;
    Zapisovac a(data().path(), start, n), b(data().path(), start, n);
    ASSERT_TRUE(a.cekej("PRIPRAVEN")) << a.vystup.constData() << a.chyby().toStdString();
    ASSERT_TRUE(b.cekej("PRIPRAVEN")) << b.vystup.constData() << b.chyby().toStdString();
    spust(start);
    QStringList cisla, chyby;
    for (Zapisovac* z : {&a, &b}) {
        ASSERT_TRUE(z->dokonci()) << "a writer did not finish";
        EXPECT_EQ(z->p.exitCode(), 0) << z->chyby().toStdString();
        cisla << z->radkyS("ZAPSANO=");
        chyby << z->radkyS("CHYBA=");
    }
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join("; ").toStdString();
    ASSERT_EQ(cisla.size(), 2 * n);
    EXPECT_EQ(QSet<QString>(cisla.begin(), cisla.end()).size(), 2 * n) << cisla.join(",").toStdString();
    cisla.sort();
    EXPECT_EQ(faktury(), cisla);
    EXPECT_EQ(pocet(data(), "select count(*) from H024"), 4 * n);
    EXPECT_EQ(pocet(data(), "select count(*) from H023 A where (select count(*) from H024 B where B.FAKTURA = A.FAKTURA) <> 2"), 0);
    EXPECT_EQ(pocet(data(), "select count(*) from H074 where TEXT = 'Zápis faktury'"), 2 * n);
    EXPECT_EQ(pocet(data(), "select count(*) from H016 where TYP = 'FV'"), 2 * n);
    EXPECT_EQ(pocet(data(), "select count(*) from H023 A where not exists (select 1 from H016 B where B.TYP = 'FV' and B.CISDOK = A.FAKTURA)"), 0);
    EXPECT_EQ(pocet(data(), "select count(*) from H005 where ZMENA = 'Nová položka'"), 2 * n);
    EXPECT_EQ(pocet(data(), "select count(*) from H031 where NAZEV starting with 'Odběratel '"), 2 * n);
    EXPECT_EQ(pocet(data(), "select count(distinct CISLO) from H031 where NAZEV starting with 'Odběratel '"), 2 * n);
}

TEST_F(OdolnostTest, AProgramKilledInTheMiddleOfAWriteLeavesTheInvoiceWholeOrAbsentAndNoNumberTwice)
{
    // This program's entry is open while the other one writes.
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    const QString start = program->instalace().programDir() + "start";
    spust(start);
    // Two invoices written, the third stopped between its whole work and its commit.
    Zapisovac z(data().path(), start, 3, 3);
    ASSERT_TRUE(z.cekej("PRED_POTVRZENIM")) << z.vystup.constData() << z.chyby().toStdString();
    z.p.kill();
    ASSERT_TRUE(z.p.waitForFinished(60000));
    const QStringList zapsane = z.radkyS("ZAPSANO=");
    ASSERT_EQ(zapsane.size(), 2) << z.vystup.constData();
    // The two written are whole; nothing of the third stays.
    EXPECT_EQ(faktury(), zapsane);
    for (const QString& c : zapsane) {
        SCOPED_TRACE(c.toStdString());
        EXPECT_EQ(pocet(data(), "select count(*) from H024 where FAKTURA = :P1", {c.toLongLong()}), 2);
        EXPECT_EQ(pocet(data(), "select count(*) from H074 where FAKTURA = :P1", {c.toLongLong()}), 1);
        EXPECT_EQ(pocet(data(), "select count(*) from H016 where TYP = 'FV' and CISDOK = :P1", {c.toLongLong()}), 1);
    }
    EXPECT_EQ(pocet(data(), "select count(*) from H024"), 4);
    EXPECT_EQ(pocet(data(), "select count(*) from H074"), 2);
    EXPECT_EQ(pocet(data(), "select count(*) from H016 where TYP = 'FV'"), 2);
    EXPECT_EQ(pocet(data(), "select count(*) from H005 where ZMENA = 'Nová položka'"), 2);
    EXPECT_EQ(pocet(data(), "select count(*) from H031 where NAZEV starting with 'Odběratel '"), 2);

    // After the restart the next invoice is written whole under a number none
    // of the committed ones has: the killed write's number, free again.
    program->odpovedi().clear();
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Po pádu s.r.o."));
    pridejRadek(QStringLiteral("Práce"), QStringLiteral("1"), QStringLiteral("300"), QStringLiteral("210"));
    program->odpovedi().answer(ui::No);   // not into the address book
    zapsat();
    EXPECT_EQ(zpravy(), QStringList{kDotazAdresar});
    const qint64 dalsi = k->cisloFa;
    EXPECT_FALSE(zapsane.contains(QString::number(dalsi))) << dalsi;
    EXPECT_EQ(dalsi, zapsane.last().toLongLong() + 1);
    EXPECT_EQ(radky(data(), "select NAZEV from H023 where FAKTURA = :P1", {dalsi}), QStringList{"Po pádu s.r.o."});
    EXPECT_EQ(pocet(data(), "select count(*) from H024 where FAKTURA = :P1", {dalsi}), 1);
    EXPECT_EQ(pocet(data(), "select count(*) from H074 where FAKTURA = :P1", {dalsi}), 1);
    EXPECT_EQ(pocet(data(), "select count(*) from H016 where TYP = 'FV'"), 3);
    EXPECT_EQ(pocet(data(), "select count(distinct CISDOK) from H016 where TYP = 'FV'"), 3);
}

TEST_F(OdolnostTest, AProgramKilledBetweenTheCommitsOfTwoYearsLeavesTheInvoiceInBothOrInNeitherAfterTheRestart)
{
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    // The next year's database beside this year's, where the start looks for it.
    const QFileInfo soubor(data().path());
    const auto rok = QRegularExpression(QStringLiteral("^data(\\d{4})\\.fdb$"), QRegularExpression::CaseInsensitiveOption)
                         .match(soubor.fileName());
    ASSERT_TRUE(rok.hasMatch()) << soubor.fileName().toStdString();
    const QString jmenoDalsiho = QStringLiteral("data%1.fdb").arg(rok.captured(1).toInt() + 1);
    const QString start = program->instalace().programDir() + "start";
    spust(start);
    struct Pripad {
        const char* krok;
        bool zapsana;   // the invoice is in both years after the restart (else in neither)
    };
    for (const Pripad& p : {Pripad{"prepare", false}, Pripad{"commit", true}}) {
        SCOPED_TRACE(p.krok);
        testsupport::TempDatabase dalsi("DATA.FDB", jmenoDalsiho, soubor.path());
        const QStringList pred = faktury();
        const int cisel = pocet(data(), "select count(*) from H016 where TYP = 'FV'");
        {
            Zapisovac z(data().path(), start, 1, 0, dalsi.path(), QString::fromLatin1(p.krok));
            ASSERT_TRUE(z.cekej("MEZI_FAZEMI")) << z.vystup.constData() << z.chyby().toStdString();
            z.p.kill();
            ASSERT_TRUE(z.p.waitForFinished(60000));
        }
        // The restart finishes what the killed program left between the phases.
        const VysledekLimba v = DokonciTransakceVLimbu(data(), testsupport::dbUser(), testsupport::dbPassword());
        EXPECT_EQ(v.potvrzeno, p.zapsana ? 1 : 0);
        EXPECT_EQ(v.vraceno, p.zapsana ? 0 : 2);
        EXPECT_EQ(v.ponechano, 0);
        QStringList nove = faktury();
        for (const QString& f : pred) nove.removeOne(f);
        ASSERT_EQ(nove.size(), p.zapsana ? 1 : 0);
        EXPECT_EQ(pocet(data(), "select count(*) from H016 where TYP = 'FV'"), cisel + (p.zapsana ? 1 : 0));
        {
            db::Database d2;
            d2.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
            EXPECT_EQ(radky(d2, "select FAKTURA from H023"), nove);
            for (const QString& c : nove) {
                for (db::Database* d : {&data(), &d2}) {
                    EXPECT_EQ(pocet(*d, "select count(*) from H024 where FAKTURA = :P1", {c.toLongLong()}), 2);
                    EXPECT_EQ(pocet(*d, "select count(*) from H074 where FAKTURA = :P1", {c.toLongLong()}), 1);
                }
            }
            if (!p.zapsana) {
                EXPECT_EQ(pocet(d2, "select count(*) from H024"), 0);
            }
            d2.disconnect();
        }
        QFile::remove(dalsi.path());
    }
    // The next invoice takes a number no invoice has, and every number is given once.
    program->odpovedi().clear();
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Po pádu s.r.o."));
    pridejRadek(QStringLiteral("Práce"), QStringLiteral("1"), QStringLiteral("300"), QStringLiteral("210"));
    program->odpovedi().answer(ui::No);
    const QStringList pred = faktury();
    zapsat();
    EXPECT_EQ(zpravy(), QStringList{kDotazAdresar});
    EXPECT_FALSE(pred.contains(QString::number(k->cisloFa)));
    EXPECT_EQ(faktury().size(), pred.size() + 1);
    EXPECT_EQ(pocet(data(), "select count(*) from H016 where TYP = 'FV'"),
              pocet(data(), "select count(distinct CISDOK) from H016 where TYP = 'FV'"));
    EXPECT_EQ(pocet(data(), "select count(*) from H023 A where not exists (select 1 from H016 B where B.TYP = 'FV' and B.CISDOK = A.FAKTURA)"), 0);
}

} // namespace odolnosttest
