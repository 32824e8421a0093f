// Exchange rates: the central bank's daily text, read and stored in HS04,
// fetched from a server of the test on 127.0.0.1.
#include "accounting/formu01.h"
#include "accounting/kurzycnb.h"
#include "httpserver.h"
#include "platform/settings.h"
#include "shared/firmatest.h"
#include "shared/context/th002.h"
#include "shell/formh01.h"
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include "platform/programtime.h"

namespace {

const QString skupina = QStringLiteral("\\Software\\Korvantis\\Ucetnictvi");

// The text the bank gives for Friday 13.12.2024, and for the Saturday after it.
const QByteArray patek = "13.12.2024 #242\n"
                         "země|měna|množství|kód|kurz\n"
                         "Austrálie|dolar|1|AUD|15,181\n"
                         "EMU|euro|1|EUR|25,040\n"
                         "Maďarsko|forint|100|HUF|15,234\n"
                         "Japonsko|jen|100|JPY|15,600\n"
                         "USA|dolar|1|USD|23,847\n";

struct KurzyTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        // EUR and USD are shown and loaded at every download; HUF is loaded but not shown; JPY neither.
        proved("insert into HS03 (KOD, NAZEVMENY, UKAZAT, NACIST) values ('EUR', 'euro', 1, 1)");
        proved("insert into HS03 (KOD, NAZEVMENY, UKAZAT, NACIST) values ('USD', 'dolar', 2, 1)");
        proved("insert into HS03 (KOD, NAZEVMENY, UKAZAT, NACIST) values ('HUF', 'forint', 0, 1)");
        proved("insert into HS03 (KOD, NAZEVMENY, UKAZAT, NACIST) values ('JPY', 'jen', 0, 0)");
    }
    void TearDown() override
    {
        settings::remove(skupina, QStringLiteral("KurzyCNB"));
        FirmaTest::TearDown();
    }
    void naServer(const TestHttpServer& s) { settings::write(skupina, QStringLiteral("KurzyCNB"), s.adresa()); }
    Currency ulozeny(const char* kod, const QDate& d)
    {
        db::Transaction t(dm.pFIBDBData);
        db::Query q(t, QStringLiteral("select Kurz from HS04 where Kod = :K and Datum = :D"));
        q.ParamByName(QStringLiteral("K")).setString(QLatin1String(kod));
        q.ParamByName(QStringLiteral("D")).setDate(d);
        q.ExecQuery();
        return q.Eof() ? Currency::fromInt(-1) : q.field(0).AsCurrency();
    }
};

} // namespace

TEST(KurzovniListek, ReadsTheDateCodesAndRates)
{
    const auto l = kurzy::PrectiKurzy(patek);
    ASSERT_TRUE(l.has_value());
    EXPECT_EQ(l->datum, QDate(2024, 12, 13));
    ASSERT_EQ(l->kurzy.size(), 5);
    EXPECT_EQ(l->kurzy[2].kod, QStringLiteral("HUF"));
    EXPECT_EQ(l->kurzy[2].kurz, Currency::fromRaw(152340));   // quoted per 100 units, stored as quoted
    EXPECT_EQ(l->kurzy[1].kurz, Currency::fromRaw(250400));
    // Windows line ends and a last empty line change nothing.
    QByteArray crlf = patek;
    crlf.replace("\n", "\r\n");
    const auto l2 = kurzy::PrectiKurzy(crlf + "\r\n");
    ASSERT_TRUE(l2.has_value());
    EXPECT_EQ(l2->kurzy.size(), 5);
    EXPECT_EQ(l2->kurzy[4].kurz, Currency::fromRaw(238470));
    // A rate that is no number is read as such, not as a rate of 0.
    const auto l3 = kurzy::PrectiKurzy("13.12.2024 #242\nzemě|měna|množství|kód|kurz\nEMU|euro|1|EUR|n/a\n");
    ASSERT_TRUE(l3.has_value());
    EXPECT_FALSE(l3->kurzy[0].platny);
}

TEST(KurzovniListek, RefusesTextsThatAreNoRateText)
{
    const struct {
        const char* co;
        QByteArray text;
    } pripady[] = {
        {"empty", ""},
        {"only the date", "13.12.2024 #242\n"},
        {"no currency line", "13.12.2024 #242\nzemě|měna|množství|kód|kurz\n"},
        {"no date", "Kurzy devizového trhu\nzemě|měna|množství|kód|kurz\nEMU|euro|1|EUR|25,040\n"},
        {"impossible date", "31.02.2024 #242\nzemě|měna|množství|kód|kurz\nEMU|euro|1|EUR|25,040\n"},
        {"changed heads", "13.12.2024 #242\nzemě|měna|množství|code|rate\nEMU|euro|1|EUR|25,040\n"},
        {"heads with a sixth column", "13.12.2024 #242\nzemě|měna|množství|kód|kurz|změna\nEMU|euro|1|EUR|25,040|0\n"},
        {"short currency line", "13.12.2024 #242\nzemě|měna|množství|kód|kurz\nEMU|euro|1|EUR|25,040\nUSA|dolar|23,847\n"},
        {"an HTML page", "<!DOCTYPE html>\n<html><body>Chyba</body>\n</html>\n"},
    };
    for (const auto& p : pripady) {
        QString chyba;
        EXPECT_FALSE(kurzy::PrectiKurzy(p.text, &chyba).has_value()) << p.co;
        EXPECT_FALSE(chyba.isEmpty()) << p.co;
    }
}

TEST(KurzovniListek, AddressFromTheSettingsWithTheDate)
{
    settings::remove(QStringLiteral("\\Software\\Korvantis\\Ucetnictvi"), QStringLiteral("KurzyCNB"));
    EXPECT_EQ(kurzy::AdresaKurzu(QDate(2024, 3, 5)),
              QStringLiteral("https://www.cnb.cz/cs/financni_trhy/devizovy_trh/kurzy_devizoveho_trhu/denni_kurz.txt?date=05.03.2024"));
    settings::write(QStringLiteral("\\Software\\Korvantis\\Ucetnictvi"), QStringLiteral("KurzyCNB"),
                    QStringLiteral("http://127.0.0.1:8080/k.txt"));
    EXPECT_EQ(kurzy::AdresaKurzu(QDate(2024, 12, 14)), QStringLiteral("http://127.0.0.1:8080/k.txt?date=14.12.2024"));
    settings::remove(QStringLiteral("\\Software\\Korvantis\\Ucetnictvi"), QStringLiteral("KurzyCNB"));
}

TEST_F(KurzyTest, HomeCurrencyWithoutAnyRequest)
{
    TestHttpServer server({{QStringLiteral("13.12.2024"), patek}});
    naServer(server);
    TFormU01 f;
    for (const char* m : {"Kč", "", "kc", "czk", " KČ "}) {
        QDate d(2024, 12, 13);
        Currency k;
        f.NactiKurz(d, QString::fromUtf8(m), k);
        EXPECT_EQ(k, Currency::fromInt(1)) << m;
        EXPECT_EQ(d, QDate(2024, 12, 13));
    }
    EXPECT_TRUE(server.dotazy().isEmpty());
    EXPECT_EQ(cislo("select count(*) from HS04"), 0);
}

TEST_F(KurzyTest, SaturdayTakesFridaysTextAndStoresTheMarkedCurrencies)
{
    TestHttpServer server({{QStringLiteral("13.12.2024"), patek}, {QStringLiteral("14.12.2024"), patek}});
    naServer(server);
    TFormU01 f;
    QDate d(2024, 12, 14);
    Currency k;
    f.NactiKurz(d, QStringLiteral("eur"), k);
    EXPECT_EQ(k, Currency::fromRaw(250400));
    EXPECT_EQ(d, QDate(2024, 12, 13));
    EXPECT_EQ(server.dotazy(), QStringList{QStringLiteral("/kurzy/denni_kurz.txt?date=14.12.2024")});
    const QDate patekD(2024, 12, 13);
    EXPECT_EQ(ulozeny("EUR", patekD), Currency::fromRaw(250400));
    EXPECT_EQ(ulozeny("USD", patekD), Currency::fromRaw(238470));
    EXPECT_EQ(ulozeny("HUF", patekD), Currency::fromRaw(152340));   // "15,234" for 100 units
    EXPECT_EQ(ulozeny("JPY", patekD), Currency::fromInt(-1));       // not marked, not asked
    EXPECT_EQ(ulozeny("AUD", patekD), Currency::fromInt(-1));       // not in the code list
    EXPECT_EQ(cislo("select count(*) from HS04"), 3);

    // Friday is answered from the table; the Saturday is fetched again, for the table has no Saturday.
    QDate pd = patekD;
    f.NactiKurz(pd, QStringLiteral("USD"), k);
    EXPECT_EQ(k, Currency::fromRaw(238470));
    EXPECT_EQ(server.dotazy().size(), 1);
    QDate so(2024, 12, 14);
    f.NactiKurz(so, QStringLiteral("USD"), k);
    EXPECT_EQ(k, Currency::fromRaw(238470));
    EXPECT_EQ(server.dotazy().size(), 2);
    EXPECT_EQ(cislo("select count(*) from HS04"), 3);

    // A currency not marked for loading is stored when it is the one asked for.
    QDate d2(2024, 12, 14);
    f.NactiKurz(d2, QStringLiteral("JPY"), k);
    EXPECT_EQ(k, Currency::fromRaw(156000));
    EXPECT_EQ(ulozeny("JPY", patekD), Currency::fromRaw(156000));
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(KurzyTest, AnswersWithoutTheRateStoreNoWrongRows)
{
    const QByteArray bezUsd = "13.12.2024 #242\nzemě|měna|množství|kód|kurz\nEMU|euro|1|EUR|25,040\n"
                              "Maďarsko|forint|100|HUF|neni\n";
    const QByteArray jinaHlavicka = "13.12.2024 #242\ncountry|currency|amount|code|rate\nEMU|euro|1|EUR|25,040\n";
    const QByteArray pozdejsi = "16.12.2024 #243\nzemě|měna|množství|kód|kurz\nEMU|euro|1|EUR|25,100\n";
    TestHttpServer server({{QStringLiteral("13.12.2024"), bezUsd},
                           {QStringLiteral("12.12.2024"), jinaHlavicka},
                           {QStringLiteral("11.12.2024"), pozdejsi}});
    naServer(server);
    TFormU01 f;

    // The asked code missing: 0, the other marked currencies still stored; a rate that is no number is not.
    QDate d(2024, 12, 13);
    Currency k = Currency::fromInt(7);
    f.NactiKurz(d, QStringLiteral("USD"), k);
    EXPECT_EQ(k, Currency{});
    EXPECT_EQ(ulozeny("EUR", d), Currency::fromRaw(250400));
    EXPECT_EQ(ulozeny("HUF", d), Currency::fromInt(-1));
    EXPECT_TRUE(zpravy().isEmpty());

    // A text with other heads, and a text of a later day than asked: a message, nothing stored.
    for (const QDate& den : {QDate(2024, 12, 12), QDate(2024, 12, 11)}) {
        SCOPED_TRACE(den.toString().toStdString());
        odpovedi.clear();
        QDate dd = den;
        k = Currency::fromInt(7);
        f.NactiKurz(dd, QStringLiteral("EUR"), k);
        EXPECT_EQ(k, Currency{});
        EXPECT_EQ(dd, den);
        ASSERT_EQ(zpravy().size(), 1);
        EXPECT_TRUE(zpravy()[0].startsWith(QStringLiteral("Při zápisu do tabulky kurzů HS04 došlo k chybě !")));
        EXPECT_EQ(cislo("select count(*) from HS04 where Datum <> '2024-12-13'"), 0);
    }
    EXPECT_EQ(cislo("select count(*) from H005 where ZMENA = 'TFormU01.NactiKurz'"), 2);

    // No text for the day (an error status): 0, no row, no message.
    odpovedi.clear();
    QDate nic(2024, 12, 10);
    f.NactiKurz(nic, QStringLiteral("EUR"), k);
    EXPECT_EQ(k, Currency{});
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(KurzyTest, ServerDownGivesZeroAndNoRow)
{
    int port = 0;
    {
        TestHttpServer server({});
        port = server.port();
    }
    settings::write(skupina, QStringLiteral("KurzyCNB"), QStringLiteral("http://127.0.0.1:%1/k.txt").arg(port));
    TFormU01 f;
    QDate d(2024, 12, 13);
    Currency k = Currency::fromInt(3);
    f.NactiKurz(d, QStringLiteral("EUR"), k);
    EXPECT_EQ(k, Currency{});
    EXPECT_EQ(d, QDate(2024, 12, 13));
    EXPECT_EQ(cislo("select count(*) from HS04"), 0);
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(KurzyTest, PanelOfTodaysRates)
{
    const QString dnes = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    const QDate vcera = programtime::today().addDays(-1);
    QByteArray text = vcera.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() +
                      " #1\nzemě|měna|množství|kód|kurz\nEMU|euro|1|EUR|25,040\nUSA|dolar|1|USD|23,847\n";
    TestHttpServer server({{dnes, text}});
    naServer(server);
    TFormU01 f;
    f.HS04Init();
    const auto panel = f.NactiKurzyCNB();
    ASSERT_EQ(panel.size(), 2);
    EXPECT_EQ(panel[0].first, QStringLiteral("EUR"));
    EXPECT_EQ(panel[0].second, QStringLiteral("25,04"));
    EXPECT_EQ(panel[1].second, QStringLiteral("23,847"));
    EXPECT_EQ(panel[1].first, QStringLiteral("USD"));
    // One download serves both; the second comes from the table under the text's date.
    EXPECT_EQ(server.dotazy().size(), 1);
    EXPECT_EQ(TH002.DatumKurzu, vcera);
    EXPECT_TRUE(TH002.DTimeKurzu.isValid());
    ASSERT_EQ(f.HS04.RecordCount(), 2);
    f.HS04.Last();
    EXPECT_EQ(f.HS04.FieldByName(QStringLiteral("Datum")).AsDate(), vcera);
    EXPECT_EQ(f.HS04.FieldByName(QStringLiteral("Kurz")).AsCurrency(), Currency::fromRaw(238470));
}

TEST_F(KurzyTest, MainWindowsTimerFillsTheRatePanel)
{
    const QString dnes = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    const QByteArray text = programtime::today().toString(QStringLiteral("dd.MM.yyyy")).toLatin1() +
                            " #1\nzemě|měna|množství|kód|kurz\nEMU|euro|1|EUR|25,040\nUSA|dolar|1|USD|23,847\n";
    TestHttpServer server({{dnes, text}});
    naServer(server);
    TFormU01 f;
    f.HS04Init();
    TFormH01 h01;
    h01.TimerMenyTimer();
    ASSERT_EQ(h01.valueListEditorMeny()->rowCount(), 2);
    EXPECT_EQ(h01.valueListEditorMeny()->item(0, 0)->text(), QStringLiteral("EUR"));
    EXPECT_EQ(h01.valueListEditorMeny()->item(1, 1)->text(), QStringLiteral("23,847"));
    EXPECT_EQ(TH002.DatumKurzu, programtime::today());
    EXPECT_TRUE(h01.timerMeny()->isActive());
    // The next tick of the same day loads nothing.
    h01.TimerMenyTimer();
    EXPECT_EQ(server.dotazy().size(), 1);
    EXPECT_TRUE(zpravy().isEmpty());
}

// A tick while a restore or a change of firm has the firm's database closed
// waits for the next minute: nothing loaded, nothing said, the timer runs on.
TEST_F(KurzyTest, ATickWhileTheFirmsDatabaseIsClosedWaits)
{
    const QString dnes = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    const QByteArray text = dnes.toLatin1() + " #1\nzemě|měna|množství|kód|kurz\nEMU|euro|1|EUR|25,040\n";
    TestHttpServer server({{dnes, text}});
    naServer(server);
    TFormU01 f;
    f.HS04Init();
    TFormH01 h01;
    const QString cesta = dm.pFIBDBData.path();
    dm.pFIBDBData.disconnect();
    h01.TimerMenyTimer();
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join(" | ").toStdString();
    EXPECT_TRUE(h01.timerMeny()->isActive());
    EXPECT_EQ(server.dotazy().size(), 0);
    dm.pFIBDBData.connect({}, cesta, testsupport::dbUser(), testsupport::dbPassword());
    h01.TimerMenyTimer();
    EXPECT_FALSE(server.dotazy().isEmpty());
    EXPECT_EQ(TH002.DatumKurzu, programtime::today());
}

// The box holds a row of 20 pixels for each rate and one for its date line,
// with 3 for the frame; a load that gives no rate leaves it empty, never with
// the rates of an earlier load.
TEST_F(KurzyTest, TheRateBoxFitsItsRowsAndAnEmptyAnswerClearsIt)
{
    const QString dnes = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    const QByteArray text = dnes.toLatin1() + " #1\nzemě|měna|množství|kód|kurz\nEMU|euro|1|EUR|25,040\nUSA|dolar|1|USD|23,847\n";
    TestHttpServer server({{dnes, text}});
    naServer(server);
    TFormU01 f;
    f.HS04Init();
    TFormH01 h01;
    h01.TimerMenyTimer();
    ASSERT_EQ(h01.valueListEditorMeny()->rowCount(), 2);
    EXPECT_FALSE(h01.panelKurzy()->isHidden());
    EXPECT_EQ(h01.panelKurzy()->height(), 3 * 20 + 3);
    EXPECT_TRUE(h01.valueListEditorMeny()->horizontalHeader()->isHidden()) << "the date line is the title row";

    // No currency to show any more: the next load clears the box.
    proved("update HS03 set UKAZAT = 0");
    TH002.DTimeKurzu = QDateTime();
    h01.TimerMenyTimer();
    EXPECT_EQ(h01.valueListEditorMeny()->rowCount(), 0);
    EXPECT_TRUE(zpravy().isEmpty());
}
