// Card payments through the terminal's service, here a small server on
// 127.0.0.1 answering each request with a prepared text: the request sent,
// a refusal, a payment with its printer text, and answers that pay nothing
// (no clear "true", garbled, a DOCTYPE, 10 MB, a failed exchange, an address
// that is no web address).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <mutex>
#include <thread>
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "shared/journal/log.h"
#include "shared/records/ts002.h"
#include "stock/pokladna/terminal.h"
#include "support/castky.h"
#include "support/qtprint.h"

namespace {

// Answers every request with `odpoved` (HTTP 200 unless `stav` says
// otherwise; `zavrit` closes without answering) and keeps the last request.
class TerminalServer {
public:
    TerminalServer()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0 from the zero initialisation, so bind takes a free port picked by the
        // system, and getsockname below reads back which one it was.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 4);
        socklen_t l = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &l);
        port_ = ntohs(a.sin_port);
        // Started last: the socket already listens, and in the constructor's body the mutex and
        // texts declared after vlakno_ are built before the thread touches them.
        vlakno_ = std::thread([this] { obsluhuj(); });
    }
    ~TerminalServer()
    {
        // The flag must be set before the join, or the loop would not end; an idle loop sees it
        // within one 50 ms poll. The socket is closed only after the thread has stopped using it.
        konec_ = true;
        vlakno_.join();
        ::close(fd_);
    }
    int port() const { return port_; }
    // The three settings change together under the lock and hold for every later request until the
    // next call.
    void nastav(const QByteArray& odpoved, int stav = 200, bool zavrit = false)
    {
        std::lock_guard<std::mutex> z(m_);
        odpoved_ = odpoved;
        stav_ = stav;
        zavrit_ = zavrit;
    }
    // The request is stored before its answer goes out, so a caller that has received the answer
    // reads the matching request here.
    QByteArray pozadavek()
    {
        std::lock_guard<std::mutex> z(m_);
        return pozadavek_;
    }

private:
    // Serves one connection at a time, one request on each; further clients wait in the listen
    // queue.
    void obsluhuj()
    {
        while (!konec_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            QByteArray prijato;
            char buf[8192];
            for (;;) {
                // The request may arrive in pieces, so it is complete only when the blank line and
                // the announced body are in. With the blank line at 120 and a length of 130,
                // reading stops at 254 bytes.
                const int hlava = prijato.indexOf("\r\n\r\n");
                if (hlava >= 0) {
                    const int i = prijato.toLower().indexOf("content-length:");
                    // 15 is the length of "content-length:"; the lower-case copy serves only the
                    // search and keeps the offsets. For "Content-Length: 130" at 60 the line ends
                    // at 79, so 4 characters are cut out, " 130", giving 130. Without the header
                    // the body counts as empty.
                    const int delka = i < 0 ? 0 : prijato.mid(i + 15, prijato.indexOf("\r\n", i) - i - 15).trimmed().toInt();
                    if (prijato.size() >= hlava + 4 + delka) break;
                }
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                prijato.append(buf, int(n));
            }
            QByteArray odpoved;
            bool zavrit = false;
            {
                std::lock_guard<std::mutex> z(m_);
                pozadavek_ = prijato;
                zavrit = zavrit_;
                odpoved = "HTTP/1.1 " + QByteArray::number(stav_) + " X\r\nContent-Type: application/xml\r\nContent-Length: " +
                          QByteArray::number(odpoved_.size()) + "\r\nConnection: close\r\n\r\n" + odpoved_;
            }
            // One send may take only part of a long answer, so the loop goes on from what was
            // accepted. With zavrit nothing is sent and the client sees the connection close.
            // MSG_NOSIGNAL turns a client that hung up early into an error return instead of a
            // signal that would end the test program.
            for (qsizetype odeslano = 0; !zavrit && odeslano < odpoved.size();) {
                const ssize_t n = ::send(c, odpoved.constData() + odeslano, size_t(odpoved.size() - odeslano), MSG_NOSIGNAL);
                if (n <= 0) break;
                odeslano += n;
            }
            ::close(c);
        }
    }
    int fd_ = -1, port_ = 0;
    // Read by the server thread without the mutex, hence atomic.
    std::atomic<bool> konec_{false};
    std::thread vlakno_;
    // Guards the answer, its status, the closing flag and the last request, which the test and the
    // server thread share.
    std::mutex m_;
    QByteArray odpoved_, pozadavek_;
    int stav_ = 200;
    bool zavrit_ = false;
};

struct PlatbaTerminalem : firmatest::FirmaTest {
    TerminalServer server;
    MemTable prodej;

    void SetUp() override
    {
        FirmaTest::SetUp();
        // The record is global, so it is reset before each test and then pointed at this test's
        // own server.
        TS002 = TS002Rec{};
        TS002.PPTermHost = QStringLiteral("http://127.0.0.1:%1/").arg(server.port());
        prodej.addField("FaktCelk", MemFieldType::Currency);
        prodej.addField("Mena", MemFieldType::String, 5);
        prodej.addField("Faktura", MemFieldType::LargeInt);
        prodej.addField("Text2", MemFieldType::String);
        prodej.Open();
        prodej.Append();
        prodej.FieldByName("FaktCelk").setAsCurrency(testsupport::kc("1234.5"));
        prodej.FieldByName("Mena").setAsString(" eur");
        prodej.FieldByName("Faktura").setAsInteger(24017);
    }
    // Returns the code set by the payment. Text2 is overwritten with "-" first, so a text left by
    // an earlier payment on the same row cannot pass for the new one.
    uint8_t zaplat()
    {
        uint8_t eb = 0;
        prodej.FieldByName("Text2").setAsString("-");
        stock::PlatbaKartou(prodej, eb);
        return eb;
    }
    QString text2() const { return prodej.FieldByName("Text2").AsString(); }
};

// The texts go in unescaped, so they must already be valid inside XML.
QByteArray odpoved(const char* platna, const char* stav, const char* tisk = "")
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PaymentResponse><Result><IsValid>") + platna +
           "</IsValid><TransactionStatusText>" + stav + "</TransactionStatusText></Result><PrinterText>" + tisk +
           "</PrinterText></PaymentResponse>";
}

} // namespace

// The request carries the amount with a point, the currency trimmed and in
// capitals and the document number; a refusal returns 11 with the status.
TEST_F(PlatbaTerminalem, TheRequestAndARefusal)
{
    server.nastav(odpoved("false", "Zamítnuto"));
    EXPECT_EQ(zaplat(), 11);
    EXPECT_EQ(text2(), "Zamítnuto");
    const QByteArray r = server.pozadavek();
    EXPECT_TRUE(r.startsWith("POST /Payment HTTP/1.1\r\n")) << r.toStdString();
    EXPECT_TRUE(r.contains("Content-Type: application/xml\r\n"));
    // Starting at the blank line, this compares the whole body, line ends included, and lets
    // nothing follow it.
    EXPECT_TRUE(r.endsWith("\r\n\r\n<PaymentRequest>\r\n  <Amount>1234.5</Amount>\r\n  <CurrencyCode>EUR</CurrencyCode>\r\n"
                           "  <InvoiceNumber>24017</InvoiceNumber>\r\n</PaymentRequest>\r\n"))
        << r.toStdString();
    EXPECT_EQ(stock::PosledniOdpovedTerminalu().platbaStat, "Zamítnuto");
    EXPECT_TRUE(zpravy().isEmpty()) << "the terminal's answer is not shown";
    ASSERT_TRUE(LogOtevren());
    EXPECT_FALSE(LogRadky().filter("<TransactionStatusText>Zamítnuto</TransactionStatusText>").isEmpty())
        << "but kept in the log";
}

// A valid answer pays: the printer text without the terminal's "#" and "$" lines.
TEST_F(PlatbaTerminalem, AValidAnswerPaysWithThePrinterText)
{
    // "TRUE" shows that case does not matter. The text mixes both kinds of line end; of its four
    // lines two are dropped and the rest come back each ended by CR LF.
    server.nastav(odpoved("TRUE", "Schváleno", "#HLAVA\nVISA ****1234\r\n$REZ\nAutorizace 55AB\n"));
    EXPECT_EQ(zaplat(), 0);
    EXPECT_EQ(text2(), "VISA ****1234\r\nAutorizace 55AB\r\n");
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// Only "true" pays: any other answer leaves the sale unpaid, with a reason.
TEST_F(PlatbaTerminalem, AnyOtherAnswerPaysNothing)
{
    // Well formed and saying "true" at its very start, so a reader that stopped at IsValid would
    // take it as paid.
    QByteArray velka = "<PaymentResponse><IsValid>true</IsValid><PrinterText>";
    velka += QByteArray(10 * 1024 * 1024, 'x') + "</PrinterText></PaymentResponse>";
    struct Pripad {
        const char* nazev;
        QByteArray odpoved;
        int stav;
        bool zavrit;
        int eb;
        QString text2;
    };
    // The codes part three outcomes: 11 for an answer that was read but is not "true", 12 for one
    // that could not be read, 9 for a failed exchange. The garbled, DOCTYPE and HTTP 500 cases all
    // carry a "true" that must not count. Where the terminal gives no status text, the general
    // error text stands in Text2.
    const std::vector<Pripad> pripady = {
        {"no IsValid", "<PaymentResponse><TransactionStatusText>Čeká</TransactionStatusText></PaymentResponse>", 200, false,
         11, "Čeká"},
        {"IsValid neither true nor false", odpoved("ANO", ""), 200, false, 11, "Chyba při komunikaci s terminálem"},
        {"garbled", "<PaymentResponse><IsValid>true</IsVal", 200, false, 12, "Chyba při komunikaci s terminálem"},
        {"a DOCTYPE", "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY t \"true\">]><r><IsValid>&t;</IsValid></r>", 200, false,
         12, "Chyba při komunikaci s terminálem"},
        {"10 MB", velka, 200, false, 12, "Chyba při komunikaci s terminálem"},
        {"HTTP 500", odpoved("true", ""), 500, false, 9, "Chyba při komunikaci s terminálem"},
        {"no answer", {}, 200, true, 9, "Chyba při komunikaci s terminálem"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        server.nastav(p.odpoved, p.stav, p.zavrit);
        EXPECT_EQ(zaplat(), p.eb);
        EXPECT_EQ(text2(), p.text2);
        // an answer that cannot be read says why among the desk's error lines
        if (p.eb == 12) EXPECT_EQ(stock::PosledniOdpovedTerminalu().chyby.value(0), "Chyba při komunikaci s terminálem !");
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// The address: this computer when none is set; only web addresses.
TEST_F(PlatbaTerminalem, TheAddressIsThisComputerByDefaultAndOnlyAWebAddress)
{
    // Only the address is asked for; no payment is tried on the default port.
    TS002.PPTermHost = QString();
    EXPECT_EQ(stock::AdresaTerminalu(), "http://127.0.0.1:8080/");
    // Two other schemes, an address without a scheme and one without a host: each gives an empty
    // address, and the payment ends with 9 like a failed exchange.
    for (const char* a : {"file:///etc/", "ftp://127.0.0.1/", "127.0.0.1:8080", "http://"}) {
        SCOPED_TRACE(a);
        TS002.PPTermHost = QString::fromLatin1(a);
        EXPECT_EQ(stock::AdresaTerminalu(), QString());
        EXPECT_EQ(zaplat(), 9);
        EXPECT_EQ(text2(), "Chyba při komunikaci s terminálem");
    }
    // A set web address comes back unchanged, with its port and path.
    TS002.PPTermHost = "https://terminal.prodejna.cz:8443/api/";
    EXPECT_EQ(stock::AdresaTerminalu(), "https://terminal.prodejna.cz:8443/api/");
}
