// The phone-exchange link against a small Telnet exchange on 127.0.0.1: the
// registration repeated after "not ready", the log-in asked for, an outgoing
// call's number captured and looked up once the call is active, shown with
// Ctrl+Shift+T in the main window; the password never in the protocol; a
// delivery of 100 000 bytes, a line without end of 1 MB, an exchange that
// cannot be reached.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include "admin/formh21.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/uzivatel.h"

namespace ustredna_test {

QString u(const char* t) { return QString::fromUtf8(t); }

// The events run until `podminka` holds or `ms` have passed.
bool dokud(const std::function<bool()>& podminka, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!podminka()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// The exchange: the lines it got (cut at CR, telnet commands apart) with the
// milliseconds since its start, and what it answers to each.
class Ustredna : public QObject {
public:
    int nepripravena = 2;   // "not ready" answers before it takes the registration
    bool chceHeslo = true;
    QTcpServer server;
    QTcpSocket* klient = nullptr;
    QStringList radky;
    QList<qint64> casy;
    QByteArray telnet;   // the client's telnet answers
    QElapsedTimer hodiny;

    Ustredna()
    {
        hodiny.start();
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, this, [this] {
            klient = server.nextPendingConnection();
            // Asks for the terminal type as a telnet server does.
            klient->write(QByteArray("\xff\xfd\x18\xff\xfa\x18\x01\xff\xf0", 9));
            connect(klient, &QTcpSocket::readyRead, this, [this] { cti(); });
        });
    }
    quint16 port() const { return server.serverPort(); }
    void posli(const QByteArray& b) { klient->write(b); klient->flush(); }

private:
    QByteArray zbytek_;
    void cti()
    {
        QByteArray b = zbytek_ + klient->readAll();
        zbytek_.clear();
        while (!b.isEmpty() && uchar(b[0]) == 0xff) {   // the telnet answers come first, whole
            const int se = int(b.indexOf(QByteArray("\xff\xf0", 2)));
            const int n = b.size() > 1 && uchar(b[1]) == 0xfa ? (se < 0 ? int(b.size()) : se + 2) : 3;
            telnet += b.left(n);
            b.remove(0, n);
        }
        for (int k = int(b.indexOf('\r')); k >= 0; k = int(b.indexOf('\r'))) {
            const QString r = QString::fromLatin1(b.left(k));
            b.remove(0, k + 1);
            radky << r;
            casy << hodiny.elapsed();
            odpovez(r);
        }
        zbytek_ = b;
    }
    void odpovez(const QString& r)
    {
        if (r.startsWith(QLatin1String("<bind "))) {
            if (nepripravena-- > 0) posli("<bind Status=\"NEIGHBOUR_IS_UNREADY\"/>\n");
            else posli(chceHeslo ? "<auth>" : "<bind Status=\"OK\"/>");
        } else if (r.startsWith(QLatin1String("<auth "))) {
            posli("<bind Status=\"OK\"/>");
        }
    }
};

QByteArray hovor(int id, const char* smer, const char* info, const char* stav)
{
    return QStringLiteral("<msg Id=\"CTI_CALL_STATE_IND\"><CTI_IE_CALL_ID Id=\"%1\"/>"
                          "<CTI_IE_CALLING_ADDRESS Info=\"%2\"/><CTI_IE_CALL_STATE Direction=\"%3\" State=\"%4\"/></msg>")
        .arg(id)
        .arg(QLatin1String(info), QLatin1String(smer), QLatin1String(stav))
        .toLatin1();
}

void nastav(quint16 port, const char* host = "127.0.0.1")
{
    TH002.TelU_host = QString::fromLatin1(host);
    TH002.TelU_port = port;
    TH002.TelU_name = QStringLiteral("operator");
    TH002.TelU_pasw = QStringLiteral("Tajne&\"heslo");
    TH002.TelU_link = 1;
}

TEST(Ustredna, AnOutgoingCallIsCapturedAndLookedUpWhenActiveAndTheViewShowsIt)
{
    testsupport::UzivatelskyProgram program;
    Ustredna x;
    nastav(x.port());
    VytvorSpojeniUstredny(FormH02);
    TFormH21* f = SpojeniUstredny();
    ASSERT_TRUE(f);
    QStringList hledano;
    f->spojeni.hledej = [&](const QString& c) { hledano << c; };
    ASSERT_TRUE(dokud([&] { return f->spojeni.registrovano() && x.radky.size() >= 5; }, 5000));
    // three registrations (two after "not ready", 100 ms apart at least), the log-in, the line's events
    ASSERT_EQ(x.radky.size(), 5) << x.radky.join(u(" | ")).toStdString();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(x.radky[i], u("<bind ConnType=\"Local\" AppName=\"SpkCtiTest\"/>"));
    EXPECT_GE(x.casy[1] - x.casy[0], 95);
    EXPECT_GE(x.casy[2] - x.casy[1], 95);
    EXPECT_EQ(x.radky[3], u("<auth Method=\"Logon\" LoginName=\"operator\" Password=\"Tajne&amp;&quot;heslo\"/>"));
    EXPECT_EQ(x.radky[4], u("<msg Id=\"CTI_CREATE_HOOK_REQ\">    <CTI_IE_OBJECT Type=\"STATION\" Id=\"1\"/>    "
                            "<CTI_IE_REFERENCE Ref=\"1056\" /></msg>"));
    // the terminal type offered and given as "dumb"
    EXPECT_TRUE(x.telnet.contains(QByteArray("\xff\xfb\x18", 3)));
    EXPECT_TRUE(x.telnet.contains(QByteArray("\xff\xfa\x18\x00" "DUMB\xff\xf0", 10)));
    EXPECT_TRUE(f->btnStop->isEnabled());
    EXPECT_FALSE(f->btnStart->isEnabled());

    // Two messages in one piece, a third cut in two; an active call of another call, then of the captured one.
    x.posli(hovor(7, "OUT", "00420603123456", "ALERTING") + "\n" + hovor(8, "IN", "", "ACTIVE") + "\n" +
            hovor(7, "OUT", "", "ACTIVE").left(40));
    ASSERT_TRUE(dokud([&] { return f->DBGrid1->rowCount() == 2; }, 3000)) << f->DBGrid1->rowCount();
    x.posli(hovor(7, "OUT", "", "ACTIVE").mid(40) + "\n");
    ASSERT_TRUE(dokud([&] { return f->DBGrid1->rowCount() == 3; }, 3000)) << f->DBGrid1->rowCount();
    EXPECT_EQ(hledano, QStringList({u("420603123456")}));

    testsupport::ModalniSkript s;
    QStringList videno;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormH21*>(w);
        ASSERT_EQ(d, f);
        for (int r = 0; r < d->DBGrid1->rowCount(); ++r)
            videno << d->DBGrid1->item(r, 0)->text() + u("|") + (d->DBGrid1->item(r, 2) ? d->DBGrid1->item(r, 2)->text() : QString());
        EXPECT_EQ(d->EditLinka->text(), u("1"));
        const QString protokol = d->MemoProtokol->toPlainText();
        EXPECT_FALSE(protokol.contains(u("Tajne"))) << protokol.toStdString();
        EXPECT_TRUE(protokol.contains(u("Password=\"*****\"")));
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    program.h01().activateWindow();
    program.h01().setFocus();
    QTest::keyClick(&program.h01(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(videno, QStringList({u("1|420603123456"), u("2|"), u("3|")}));
    // the view closed, the link goes on
    EXPECT_TRUE(f->spojeni.registrovano());
    QTest::mouseClick(f->btnStop, Qt::LeftButton);
    EXPECT_FALSE(f->spojeni.registrovano());
    EXPECT_TRUE(f->btnStart->isEnabled());
}

TEST(Ustredna, AFloodOrALineWithoutEndIsNoCrashAndAnUnreachableExchangeIsTold)
{
    testsupport::UzivatelskyProgram program;
    program.odpovedi().clear();
    Ustredna x;
    x.nepripravena = 0;
    x.chceHeslo = false;
    nastav(x.port());
    VytvorSpojeniUstredny(FormH02);
    TFormH21* f = SpojeniUstredny();
    ASSERT_TRUE(f);
    f->spojeni.hledej = [](const QString&) {};
    ASSERT_TRUE(dokud([&] { return f->spojeni.registrovano(); }, 5000));

    // 100 000 bytes in one delivery: every message in it.
    QByteArray mnoho;
    int zprav = 0;
    while (mnoho.size() < 100000) {
        mnoho += hovor(100 + zprav, "OUT", "603123456", "ALERTING") + "\n";
        ++zprav;
    }
    x.posli(mnoho);
    ASSERT_TRUE(dokud([&] { return f->DBGrid1->rowCount() == zprav; }, 10000)) << f->DBGrid1->rowCount();
    // 1 MB without the end of a message: thrown away with a message, no row.
    x.posli(QByteArray("<msg Id=\"X\">") + QByteArray(1024 * 1024, 'a'));
    ASSERT_TRUE(dokud([&] { return program.odpovedi().saw(u("Zpráva ústředny je příliš dlouhá a bez konce - zahozena.")); }, 10000));
    x.posli(hovor(1, "OUT", "603123456", "ALERTING"));
    ASSERT_TRUE(dokud([&] { return f->DBGrid1->rowCount() == zprav + 1; }, 3000)) << f->DBGrid1->rowCount();

    // An exchange nobody listens at.
    quint16 volny = 0;
    {
        QTcpServer s;
        ASSERT_TRUE(s.listen(QHostAddress::LocalHost));
        volny = s.serverPort();
    }
    nastav(volny);
    VytvorSpojeniUstredny(FormH02);
    TFormH21* g = SpojeniUstredny();
    ASSERT_TRUE(g);
    ASSERT_TRUE(dokud([&] { return program.odpovedi().saw(u("Nelze se připojit k ústředně !")); }, 5000));
    EXPECT_TRUE(g->btnStart->isEnabled());
    EXPECT_FALSE(g->spojeni.pripojeno());
    TH002.TelU_host = QString();
}

} // namespace ustredna_test
