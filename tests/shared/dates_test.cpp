/*
 * Checks the reading of typed dates, the numbers of periods, counts of days, VAT rates by date and
 * the asking of a time server. Many results depend on shared records such as TH002, TU001 and
 * Volby, and on lists installed by pointer, so a test sets these first and calls afterwards.
 * Periods are whole numbers made of the year times 100 plus the month or the quarter. The network
 * tests run their own server within the same process and change only how it replies.
 */
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QTimeZone>
#include <QUdpSocket>
#include <QtEndian>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/text/dates.h"
#include "shared/records/tu001.h"
#include "shared/records/ts001.h"
#include "shared/context/th002.h"
#include "platform/programtime.h"

namespace {

QDate d(int y, int m, int dd) { return QDate(y, m, dd); }

// The copies of TH002 and Volby are taken when the fixture is built, before the test body changes
// anything. TU001 and TS001 are not among them, so a test that needs those sets them itself.
struct DatesTest : ::testing::Test {
    TH002Rec savedTh = TH002;
    InstallOptions savedVolby = Volby;
    void TearDown() override
    {
        TH002 = savedTh;
        Volby = savedVolby;
        // The installed lists are tables local to a test body, so the pointers to them are dropped
        // before another test asks for a period or a count of days.
        NastavCiselnikObdobiUc(nullptr);
        NastavCiselnikSvatku(nullptr);
    }
};

} // namespace

TEST_F(DatesTest, PrevedDatumCutsDatesAtTheMasksPlaces)
{
    // This year stands in when the text has no number in the year's place: with 2023, XXXX1305
    // gives the same date as 20231305, the 5th of January 2024.
    TS001.Rok = 2023;
    const QDate today = programtime::today();
    struct Case { const char* text; const char* mask; QDate out; };
    // A month above 12 is lowered by 12 once and the year raised by one, so 2024-13-05 becomes the
    // 5th of January 2025. Month 25 comes down to 13, which is no month, and today is given. The
    // mask's letters must be capitals, and text after the mask's end, such as a time, is ignored.
    const Case cases[] = {
        {"20231305", "YYYYMMDD", d(2024, 1, 5)},
        {"XXXX1305", "YYYYMMDD", d(2024, 1, 5)},      // year no number: the stock year + 1
        {"20240229", "YYYYMMDD", d(2024, 2, 29)},
        {"230517", "YYMMDD", d(2023, 5, 17)},
        {"170523", "DDMMYY", d(2023, 5, 17)},
        {"01.02.2024", "DD.MM.YYYY", d(2024, 2, 1)},
        {"01-02-2024", "DD-MM-YYYY", d(2024, 2, 1)},
        {"01.02.2024", "D.M.YYYY", d(2024, 2, 1)},
        {"31.12.2023 10:00", "DD.MM.YYYY", d(2023, 12, 31)},
        {"2024-02-29", "YYYY-MM-DD", d(2024, 2, 29)},
        {"2024-13-05", "YYYY-MM-DD", d(2025, 1, 5)},
        // Failures give today.
        {"2024-02-30", "YYYY-MM-DD", today},
        {"", "YYYYMMDD", today},
        {"20240101", "yyyymmdd", today},
        {"2024X101", "YYYYMMDD", today},
        {"12345", "D.M.YYYY", today},
        {"1.2.", "D.M.YYYY", today},
        {"20242505", "YYYYMMDD", today},             // month 25 rolls once to 13
        {"99999999999999999999", "YYYYMMDD", today},
    };
    for (const Case& k : cases)
        EXPECT_EQ(PrevedDatum(QString::fromLatin1(k.text), QString::fromLatin1(k.mask)), k.out) << k.text << " " << k.mask;
    // A two-digit year falls into the hundred years around today.
    EXPECT_EQ(PrevedDatum(QStringLiteral("1.2.24"), QStringLiteral("D.M.YYYY")), d(2024, 2, 1));
}

TEST_F(DatesTest, Periods)
{
    // 2017 times 100 plus 5.
    EXPECT_EQ(VratObdobi(d(2017, 5, 15)), 201705);
    // A null date still gives a number here, while VratObdobiDPH gives 0 for it; a caller cannot
    // test this result for 0 to find a missing date.
    EXPECT_EQ(VratObdobi(QDate()), 189912);

    // May lies in the second quarter, so a quarterly payer gets 201702, the same number a monthly
    // payer gets for February. The result can be read only together with PlatceDPH.
    struct Case { const char* platce; int32_t out; };
    for (const Case& k : {Case{"A", 201705}, Case{" ", 201705}, Case{"Q", 201702}, Case{"N", 0}}) {
        TH002.PlatceDPH = k.platce;
        EXPECT_EQ(VratObdobiDPH(d(2017, 5, 15)), k.out) << k.platce;
    }
    TH002.PlatceDPH = "A";
    EXPECT_EQ(VratObdobiDPH(QDate()), 0);
    EXPECT_EQ(VratObdobiDPH(d(2017, 12, 1)), 201712);
    TH002.PlatceDPH = "Q";
    EXPECT_EQ(VratObdobiDPH(d(2017, 12, 1)), 201704);

    // The monthly statement gives 0 for a date in 2015 and the usual number from the first day of
    // 2016.
    TH002.PeriodaKH = "A";
    EXPECT_EQ(VratObdobiKH(d(2015, 5, 15)), 0);
    EXPECT_EQ(VratObdobiKH(d(2016, 1, 1)), 201601);
    TH002.PeriodaKH = "Q";
    EXPECT_EQ(VratObdobiKH(d(2017, 5, 15)), 201702);
    TH002.PeriodaKH = "N";
    EXPECT_EQ(VratObdobiKH(d(2017, 5, 15)), 0);
}

// The control statement's period by the filer: a legal person files monthly
// even when its return is quarterly (and when the firm says quarterly); a
// natural person files for its return's period unless the firm names one.
TEST_F(DatesTest, TheControlStatementsPeriodFollowsTheFiler)
{
    struct Case {
        const char *platce, *periodaKH, *nazevPO, *prijmeni;
        char druh;
        // The period expected for 15 November 2017: 201711 by months, 201704 by quarters, 0 when
        // nothing is filed.
        int32_t listopad;
    };
    // The last two rows show the order of the rules: a firm's Q is obeyed when nothing is known of
    // the filer, and N wins even over a legal person.
    const Case cases[] = {
        {"Q", "", "Korvan s.r.o.", "", 'M', 201711},
        {"Q", "Q", "Korvan s.r.o.", "", 'M', 201711},
        {"Q", "", "", "Novák", 'Q', 201704},
        {"Q", "M", "", "Novák", 'M', 201711},
        {"M", "", "", "Novák", 'M', 201711},
        {"Q", "", "", "", 'M', 201711},    // nothing said of the filer: the firm's period, monthly by default
        {"Q", "Q", "", "", 'Q', 201704},
        {"Q", "N", "Korvan s.r.o.", "", 'N', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platce) + "/" + c.periodaKH + "/" + c.nazevPO + "/" + c.prijmeni);
        TH002.PlatceDPH = c.platce;
        TH002.PeriodaKH = c.periodaKH;
        TU001.NazevPO1 = QString::fromUtf8(c.nazevPO);
        TU001.PrijmFO = QString::fromUtf8(c.prijmeni);
        EXPECT_EQ(DruhObdobiKH(), QChar(QLatin1Char(c.druh)));
        EXPECT_EQ(VratObdobiKH(d(2017, 11, 15)), c.listopad);
        // The filer counts as a natural person only when a surname is filled in and the legal
        // person's name is not; with both missing it is taken for a legal person.
        EXPECT_EQ(PodatelJePravnickaOsoba(), QString::fromUtf8(c.prijmeni).isEmpty() || !QString::fromUtf8(c.nazevPO).isEmpty());
    }
    // The fixture does not restore TU001, so the names are cleared here by hand.
    TU001.NazevPO1 = QString();
    TU001.PrijmFO = QString();
}

TEST_F(DatesTest, AccountingPeriodsOfAFiscalYear)
{
    MemTable uc31;
    uc31.addField(QStringLiteral("OBDOBI"), MemFieldType::Integer);
    uc31.addField(QStringLiteral("OBDOBIUC"), MemFieldType::Integer);
    uc31.Open();
    // Each pair is a calendar period and its accounting period, as in a fiscal year that begins in
    // July: January 2024 is the seventh month of the year 2023.
    for (auto [o, u] : {std::pair{202401, 202307}, std::pair{202402, 202308}}) {
        uc31.Append();
        // The field was added as OBDOBI; fields are found regardless of case.
        uc31.FieldByName(QStringLiteral("Obdobi")).setAsInteger(o);
        uc31.FieldByName(QStringLiteral("ObdobiUc")).setAsInteger(u);
        uc31.Post();
    }
    // Appending left the cursor on the last row. It is moved to the first, so that the check of
    // RecNo at the end would notice a lookup that moves it.
    uc31.First();
    EXPECT_EQ(VratObdobiUc(d(2024, 1, 10)), 202401);   // no list installed
    NastavCiselnikObdobiUc(&uc31);
    EXPECT_EQ(VratObdobiUc(d(2024, 1, 10)), 202307);
    EXPECT_EQ(VratObdobiUc(d(2024, 2, 29)), 202308);
    EXPECT_EQ(VratObdobiUc(d(2024, 3, 1)), 202403);    // not in the list: the calendar period
    EXPECT_EQ(uc31.RecNo(), 1);                         // the cached list's cursor stays
}

TEST_F(DatesTest, LastDayOfAPeriod)
{
    // The period to fall back on: for 0 and for 210001 the result is the last day of November
    // 2023. 190001 is still taken as a period of its own.
    TU001.Obdobi = 202311;
    EXPECT_EQ(VratKonecObdobi(202402), d(2024, 2, 29));
    EXPECT_EQ(VratKonecObdobi(202302), d(2023, 2, 28));
    EXPECT_EQ(VratKonecObdobi(202412), d(2024, 12, 31));
    EXPECT_EQ(VratKonecObdobi(190001), d(1900, 1, 31));
    EXPECT_EQ(VratKonecObdobi(0), d(2023, 11, 30));
    EXPECT_EQ(VratKonecObdobi(210001), d(2023, 11, 30));
}

TEST_F(DatesTest, DoplnDatumCompletesFromToday)
{
    // Passing today in keeps the expected month and year fixed; only the check after the table
    // uses the program's own date.
    const QDate today = d(2024, 3, 15);
    struct Case { const char* in; const char* out; };
    // Text that cannot be completed is not refused: four parts come back unchanged, and a lone dot
    // becomes ".3.2024". Whoever calls this must still check that the result is a date.
    const Case cases[] = {
        {"5", "05.03.2024"}, {"5.", "05.03.2024"}, {"5.3", "05.03.2024"}, {"5.3.", "05.03.2024"},
        {"05.03.2024", "05.03.2024"}, {"", ""}, {"1.2.3.4", "1.2.3.4"}, {".", ".3.2024"},
    };
    for (const Case& k : cases) EXPECT_EQ(DoplnDatum(QString::fromLatin1(k.in), today), QString::fromLatin1(k.out)) << k.in;
    EXPECT_EQ(DoplnDatum(QStringLiteral("7")),
              QDate(programtime::today().year(), programtime::today().month(), 7).toString(QStringLiteral("dd.MM.yyyy")));
}

TEST_F(DatesTest, DueDatesOffWeekends)
{
    ui::Responder r;
    r.answer(ui::Yes);
    // Saturday moves by two days and Sunday by one, both to Monday the 4th, and only after a Yes.
    EXPECT_EQ(PosunNaPracovniDen(d(2024, 3, 2)), d(2024, 3, 4));   // Saturday
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Datum splatnosti je sobota !\rPosunout na nejbližší pracovní den ?")});
    r.clear();
    r.answer(ui::Yes);
    EXPECT_EQ(PosunNaPracovniDen(d(2024, 3, 3)), d(2024, 3, 4));   // Sunday
    EXPECT_TRUE(r.texts().first().contains(QStringLiteral("nedělě")));
    r.clear();
    r.answer(ui::No);
    EXPECT_EQ(PosunNaPracovniDen(d(2024, 3, 2)), d(2024, 3, 2));
    r.clear();
    // No answer is prepared from here on: a working day and a null date must come back unchanged
    // without any question.
    EXPECT_EQ(PosunNaPracovniDen(d(2024, 3, 1)), d(2024, 3, 1));   // Friday: no question
    EXPECT_EQ(PosunNaPracovniDen(QDate()), QDate());
    EXPECT_TRUE(r.texts().isEmpty());
}

TEST_F(DatesTest, CountsOfDays)
{
    const QDate fri = d(2024, 3, 1), mon = d(2024, 3, 4);
    // Both end days are counted, so kind 0 finds Friday and Monday, and the order of the two dates
    // does not matter.
    EXPECT_EQ(SpoctiDny(0, fri, mon), 2);
    EXPECT_EQ(SpoctiDny(0, mon, fri), 2);
    EXPECT_EQ(SpoctiDny(1, fri, mon), 1);
    EXPECT_EQ(SpoctiDny(2, fri, mon), 1);
    EXPECT_EQ(SpoctiDny(5, fri, mon), 2);
    // A kind that does not exist counts nothing, and so does a missing date.
    EXPECT_EQ(SpoctiDny(7, fri, mon), 0);
    EXPECT_EQ(SpoctiDny(0, QDate(), mon), 0);
    // The 366 days of 2024 are 52 whole weeks, with 260 weekdays, and a remaining Monday and
    // Tuesday.
    EXPECT_EQ(SpoctiDny(0, d(2024, 1, 1), d(2024, 12, 31)), 262);

    MemTable mc02;
    mc02.addField(QStringLiteral("DATUM"), MemFieldType::Date);
    mc02.Open();
    // Monday is entered before Saturday, so the list is not in the order of its dates.
    for (QDate h : {mon, d(2024, 3, 2)}) {   // a Monday holiday and one that falls on Saturday
        mc02.Append();
        mc02.FieldByName(QStringLiteral("Datum")).setAsDate(h);
        mc02.Post();
    }
    NastavCiselnikSvatku(&mc02);
    struct Case { int druh; int out; };
    // Kind 0 falls from 2 to 1, because Monday is now a holiday; the holiday on Saturday takes
    // nothing from it, as that day was not counted before. Kinds 1, 2 and 5 keep the counts they
    // had without the list.
    for (const Case& k : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, 2}, Case{5, 2}, Case{6, 3}})
        EXPECT_EQ(SpoctiDny(k.druh, fri, mon), k.out) << k.druh;
}

TEST_F(DatesTest, VatRatesByDate)
{
    Volby.PevneSazbyDPH = false;
    // Both are values no later rate of the table has in the same place by chance: for 1993
    // VratSazbuDPH1 takes DPH2 and VratSazbuDPH2 takes DPH1, so the two names run crosswise.
    TH002.DPH1 = 6;
    TH002.DPH2 = 23;
    struct Case { QDate date; double r1, r2, r3; };
    // The changes are checked on the last day of the old rate and the first day of the new one,
    // since a comparison wrong by one day shows only there. The change of 1 May 2004 is the one
    // that does not fall on 1 January.
    const Case cases[] = {
        {d(1993, 12, 31), 23, 6, 0}, {d(1994, 1, 1), 23, 5, 0}, {d(1994, 12, 31), 23, 5, 0}, {d(1995, 1, 1), 22, 5, 0}, {d(2004, 4, 30), 22, 5, 0}, {d(2004, 5, 1), 19, 5, 0},
        {d(2007, 12, 31), 19, 5, 0}, {d(2008, 1, 1), 19, 9, 0}, {d(2009, 12, 31), 19, 9, 0}, {d(2010, 1, 1), 20, 10, 0},
        {d(2011, 12, 31), 20, 10, 0}, {d(2012, 1, 1), 20, 14, 0}, {d(2012, 12, 31), 20, 14, 0}, {d(2013, 1, 1), 21, 15, 0},
        {d(2014, 12, 31), 21, 15, 0}, {d(2015, 1, 1), 21, 15, 10}, {d(2023, 12, 31), 21, 15, 10},
        {d(2024, 1, 1), 21, 12, 12}, {d(2030, 6, 1), 21, 12, 12},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(VratSazbuDPH1(k.date), k.r1) << k.date.toString().toStdString();
        EXPECT_EQ(VratSazbuDPH2(k.date), k.r2) << k.date.toString().toStdString();
        EXPECT_EQ(VratSazbuDPH3(k.date), k.r3) << k.date.toString().toStdString();
    }
    // Fixed rates: 21 and 10 on any date; the second reduced rate keeps its dates.
    Volby.PevneSazbyDPH = true;
    // The dates span three different sets of rates, and TH002 still holds 6 and 23, so neither the
    // date nor the firm's record may have a say.
    for (QDate x : {d(1990, 1, 1), d(2012, 6, 1), d(2024, 1, 1)}) {
        EXPECT_EQ(VratSazbuDPH1(x), 21);
        EXPECT_EQ(VratSazbuDPH2(x), 10);
    }
    EXPECT_EQ(VratSazbuDPH3(d(2024, 1, 1)), 12);
}

namespace {

// A time server on 127.0.0.1 that answers each request the way `reply` says.
struct NtpServer {
    QUdpSocket sock;
    std::function<QByteArray(const QByteArray&)> reply;
    int requests = 0;
    NtpServer()
    {
        // Port 0 lets the system choose a free port, which the tests then read through port().
        sock.bind(QHostAddress::LocalHost, 0);
        // The server lives in the thread of the test, so it can answer only while NactiCasNTP lets
        // events run during its wait. A wait that blocks the thread would time out in every case.
        QObject::connect(&sock, &QUdpSocket::readyRead, [this] {
            // All waiting datagrams are read, as the signal is not repeated for those left in the
            // socket.
            while (sock.hasPendingDatagrams()) {
                QByteArray in(int(sock.pendingDatagramSize()), '\0');
                QHostAddress from;
                quint16 port = 0;
                sock.readDatagram(in.data(), in.size(), &from, &port);
                ++requests;
                // Without a reply function, or with an empty answer, nothing is sent, which makes
                // the silent server.
                const QByteArray out = reply ? reply(in) : QByteArray();
                if (!out.isEmpty()) sock.writeDatagram(out, from, port);
            }
        });
    }
    quint16 port() const { return sock.localPort(); }
};

// An answer of a stratum-2 server: the client's transmit time echoed, our time sent.
QByteArray answer(const QByteArray& request, const QDateTime& time, int mode = 4, int stratum = 2, bool echo = true)
{
    QByteArray out(48, '\0');
    // The version 4 stands above the three bits of the mode: 4 times 8 plus mode 4 is 36, or 0x24.
    // Mode 4 is a server's answer, 3 a client's request.
    out[0] = char((4 << 3) | mode);
    out[1] = char(stratum);
    // The request's transmit time, at byte 40, returns as the originate time at byte 24. By this
    // the client knows the answer as its own.
    if (echo) memcpy(out.data() + 24, request.constData() + 40, 8);
    const quint64 ms = quint64(time.toMSecsSinceEpoch());
    // NTP counts from 1900, 2208988800 seconds before the Unix epoch. The seconds fill the upper
    // 32 bits and the fraction the lower: 500 ms become half of 2 to the 32nd.
    const quint64 ts = ((ms / 1000 + 2208988800ULL) << 32) | ((ms % 1000) * 0x100000000ULL / 1000);
    qToBigEndian(ts, out.data() + 40);
    return out;
}

} // namespace

TEST(NactiCasNTP, TakesTheTimeOfALocalServer)
{
    // Half a second has an exact binary fraction, so the time can be compared to the millisecond
    // after the way there and back.
    const QDateTime when(QDate(2024, 3, 15), QTime(10, 20, 30, 500), QTimeZone::utc());
    NtpServer srv;
    srv.reply = [&](const QByteArray& in) { return answer(in, when); };
    QDateTime got;
    ASSERT_TRUE(NactiCasNTP(got, QStringLiteral("127.0.0.1"), srv.port(), 3000));
    EXPECT_EQ(got.toMSecsSinceEpoch(), when.toMSecsSinceEpoch());
    EXPECT_EQ(srv.requests, 1);
    // A server given by name is found through the resolver.
    QDateTime byName;
    ASSERT_TRUE(NactiCasNTP(byName, QStringLiteral("localhost"), srv.port(), 3000));
    EXPECT_EQ(byName.toMSecsSinceEpoch(), when.toMSecsSinceEpoch());
}

TEST(NactiCasNTP, FailuresGiveNoWithoutHanging)
{
    const QDateTime when = programtime::nowUtc();
    struct Case { const char* what; std::function<QByteArray(const QByteArray&)> reply; };
    // Each faulty answer breaks one rule: the client's time is not echoed, the stratum is 0, the
    // mode is a client's, or 20 bytes come in place of 48. The short one is filled with 0x24, so
    // its first byte is a good one and the length must decide.
    const Case cases[] = {
        {"silent server", nullptr},
        {"answer to someone else", [&](const QByteArray& in) { return answer(in, when, 4, 2, false); }},
        {"kiss of death", [&](const QByteArray& in) { return answer(in, when, 4, 0); }},
        {"not a server", [&](const QByteArray& in) { return answer(in, when, 3); }},
        {"short packet", [](const QByteArray&) { return QByteArray(20, '\x24'); }},
    };
    for (const Case& k : cases) {
        NtpServer srv;
        srv.reply = k.reply;
        QDateTime got;
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(NactiCasNTP(got, QStringLiteral("127.0.0.1"), srv.port(), 300)) << k.what;
        // The bound is far above the 300 ms allowed for the wait, so it catches a call that hangs
        // and not a slow machine.
        EXPECT_LT(t.elapsed(), 5000) << k.what;
        // A failed call must leave the output alone; a caller never gets a time from a rejected
        // answer.
        EXPECT_FALSE(got.isValid()) << k.what;
    }
    QDateTime got;
    EXPECT_FALSE(NactiCasNTP(got, QString(), 123, 300));
    // The ending .invalid is reserved and never resolves, so this fails at the name and not at the
    // answer.
    EXPECT_FALSE(NactiCasNTP(got, QStringLiteral("no-such-host.invalid"), 123, 300));
}
