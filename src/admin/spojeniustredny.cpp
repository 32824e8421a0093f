/*
 * Keeps the Telnet link to the phone exchange and turns its byte stream into event messages with
 * phone numbers. Each delivery goes through prijato: telnet takes out the control bytes, the rest
 * is decoded and joined to nezpracovano_, and registrovano_ decides whether that buffer is read as
 * an answer to the registration or cut into messages. The OK answer switches to messages and asks
 * for the line's events; a disconnection switches back. ZpracujZpravu carries the captured number
 * and call ID over from one message to the next.
 */
#include "admin/spojeniustredny.h"
#include <QTcpSocket>
#include <QTimer>
#include "platform/codepage.h"
#include "platform/programtime.h"
#include "shared/text/systemove.h"

namespace ustredna {

namespace {

// These marks are matched letter for letter, case and spacing included, unlike the inside of a
// message, which RozeberZpravu reads in capitals.
const QString kNepripraveno = QStringLiteral("<bind Status=\"NEIGHBOUR_IS_UNREADY\"/>");
const QString kRegistrovano = QStringLiteral("<bind Status=\"OK\"/>");
const QString kKonecZpravy = QStringLiteral("</msg>");

// The telnet bytes this link speaks.
constexpr unsigned char IAC = 255, DONT = 254, DO = 253, WONT = 252, WILL = 251, SB = 250, SE = 240, TTYPE = 24;

QString xmlHodnota(const QString& s) { return s.toHtmlEscaped(); }   // & < > " as entities

// The value of `atribut` inside the element that opens with "<" + `prvek` (both in capitals).
QString hodnotaAtributu(const QString& velka, const QString& prvek, const QString& atribut, QString* telo = nullptr)
{
    // Without the element `telo` stays untouched; with the element but without the attribute it is
    // still filled.
    const int z = velka.indexOf(QLatin1Char('<') + prvek);
    if (z < 0) return {};
    const int k = velka.indexOf(QStringLiteral("/>"), z);
    // An element without its closing mark reaches to the end of the text.
    const QString e = velka.mid(z, k < 0 ? -1 : k - z);
    if (telo) *telo = e;
    const QString klic = atribut + QStringLiteral("=\"");
    const int a = e.indexOf(klic);
    if (a < 0) return {};
    const int od = a + int(klic.size());
    const int q = e.indexOf(QLatin1Char('"'), od);
    return e.mid(od, q < 0 ? -1 : q - od);
}

// One byte is one character in this code page, so a delivery cut anywhere still decodes by itself.
QString kodovani() { return QStringLiteral("Windows-1250"); }

// Built byte by byte, because the terminal type answer contains a zero, at which a C string would
// end.
QByteArray bajty(std::initializer_list<unsigned char> b)
{
    QByteArray v;
    for (unsigned char c : b) v.append(char(c));
    return v;
}

} // namespace

ObsahZpravy RozeberZpravu(const QString& zprava)
{
    // Names and values all come out in capitals, so the call IDs and the direction "OUT" compare
    // regardless of the exchange's case.
    const QString v = zprava.toUpper();
    ObsahZpravy o;
    o.idHovoru = hodnotaAtributu(v, QStringLiteral("CTI_IE_CALL_ID"), QStringLiteral("ID"));
    o.volajici = hodnotaAtributu(v, QStringLiteral("CTI_IE_CALLING_ADDRESS"), QStringLiteral("INFO"));
    QString stav;
    o.smer = hodnotaAtributu(v, QStringLiteral("CTI_IE_CALL_STATE"), QStringLiteral("DIRECTION"), &stav);
    o.aktivni = stav.contains(QStringLiteral("STATE=\"ACTIVE\""));
    return o;
}

QString RadekRegistrace() { return QStringLiteral("<bind ConnType=\"Local\" AppName=\"SpkCtiTest\"/>"); }

QString RadekPrihlaseni(const QString& jmeno, const QString& heslo, bool doProtokolu)
{
    // The masked form has five asterisks for a password of any length, so the protocol does not
    // show its length either.
    return QStringLiteral("<auth Method=\"Logon\" LoginName=\"") + xmlHodnota(jmeno.trimmed()) +
           QStringLiteral("\" Password=\"") + (doProtokolu ? QStringLiteral("*****") : xmlHodnota(heslo.trimmed())) +
           QStringLiteral("\"/>");
}

QString RadekUdalostiLinky(int linka)
{
    return QStringLiteral("<msg Id=\"CTI_CREATE_HOOK_REQ\">    <CTI_IE_OBJECT Type=\"STATION\" Id=\"%1\"/>    "
                          "<CTI_IE_REFERENCE Ref=\"%2\" /></msg>")
        .arg(linka)
        .arg(linka + 1055);
}

TSpojeniUstredny::TSpojeniUstredny(const Nastaveni& n, QObject* parent) : QObject(parent), n_(n)
{
    hledej = [](const QString& cislo) { NajdiFirmuPodleTelefonu(cislo); };
    socket_ = new QTcpSocket(this);
    connect(socket_, &QTcpSocket::connected, this, &TSpojeniUstredny::pripojeno_);
    connect(socket_, &QTcpSocket::readyRead, this, &TSpojeniUstredny::prijato);
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        registrovano_ = false;
        emit registrace(false);
        emit stav(QStringLiteral("Odpojeno"));
    });
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        // The exchange closing the link is no failed connection; the disconnected handler reports
        // it.
        if (e == QAbstractSocket::RemoteHostClosedError) return;
        emit protokol(socket_->errorString());
        emit chyba(QString::fromUtf8("Nelze se připojit k ústředně !"));
    });
}

TSpojeniUstredny::~TSpojeniUstredny()
{
    // The signals are cut first, otherwise abort() would run the disconnected handler on an object
    // being destroyed.
    socket_->disconnect(this);
    socket_->abort();
}

bool TSpojeniUstredny::pripojeno() const { return socket_->state() == QAbstractSocket::ConnectedState; }

void TSpojeniUstredny::Pripoj()
{
    // A second call while connecting or connected does nothing, so the buffers below are cleared
    // only between connections.
    if (socket_->state() != QAbstractSocket::UnconnectedState) return;
    telnetZbytek_.clear();
    nezpracovano_.clear();
    zahazuji_ = false;
    socket_->connectToHost(n_.host, quint16(n_.port));
}

void TSpojeniUstredny::pripojeno_()
{
    emit stav(QStringLiteral("Připojeno"));
    if (!registrovano_) posli(RadekRegistrace());
}

void TSpojeniUstredny::Zastav()
{
    if (socket_->state() != QAbstractSocket::UnconnectedState) socket_->disconnectFromHost();
    // disconnectFromHost() may still wait for unsent data or an unfinished connection; abort()
    // ends it now. A socket that never connected emits no disconnected(), hence the state is
    // reported here too.
    if (socket_->state() != QAbstractSocket::UnconnectedState) socket_->abort();
    registrovano_ = false;
    emit registrace(false);
}

void TSpojeniUstredny::posli(const QString& radek, const QString& doProtokolu)
{
    if (!pripojeno()) return;
    emit protokol(doProtokolu.isEmpty() ? radek : doProtokolu);
    QByteArray b;
    for (char c : codepage::encode(radek, kodovani().toLatin1())) {
        b.append(c);
        // A data byte of 255 is doubled, as Telnet would otherwise take it for the start of a
        // command.
        if (static_cast<unsigned char>(c) == IAC) b.append(char(IAC));
    }
    b.append('\r');
    socket_->write(b);
}

// The telnet commands taken out of `data`: the terminal type "dumb" offered
// when asked, every other option refused; a command cut at the end waits for
// the next delivery.
void TSpojeniUstredny::telnet(QByteArray& data)
{
    QByteArray vstup = telnetZbytek_ + data;
    telnetZbytek_.clear();
    QByteArray ven, odpoved;
    int i = 0;
    const int n = int(vstup.size());
    const auto bajt = [&](int j) { return static_cast<unsigned char>(vstup[j]); };
    while (i < n) {
        if (bajt(i) != IAC) {
            ven.append(vstup[i++]);
            continue;
        }
        // Leaving the loop with i before n marks a cut command: its bytes from IAC on go to
        // telnetZbytek_ and are put before the next delivery.
        if (i + 1 >= n) break;
        const unsigned char prikaz = bajt(i + 1);
        if (prikaz == IAC) {
            ven.append(char(IAC));
            i += 2;
        } else if (prikaz >= WILL && prikaz <= DONT) {
            if (i + 2 >= n) break;
            const unsigned char volba = bajt(i + 2);
            // DO 24 is answered by WILL 24, DO 1 by WONT 1, and WILL 1 by DONT 1. WONT and DONT
            // get no answer, so the two sides cannot keep replying to each other.
            if (prikaz == DO) odpoved.append(bajty({IAC, volba == TTYPE ? WILL : WONT, volba}));
            if (prikaz == WILL) odpoved.append(bajty({IAC, DONT, volba}));
            i += 3;
        } else if (prikaz == SB) {
            const int konec = int(vstup.indexOf(bajty({IAC, SE}), i + 2));
            if (konec < 0) break;
            if (konec > i + 2 && bajt(i + 2) == TTYPE)
                odpoved.append(bajty({IAC, SB, TTYPE, 0}) + "DUMB" + bajty({IAC, SE}));
            i = konec + 2;
        } else {
            i += 2;
        }
    }
    if (i < n) telnetZbytek_ = vstup.mid(i);
    if (!odpoved.isEmpty()) socket_->write(odpoved);
    data = ven;
}

void TSpojeniUstredny::prijato()
{
    QByteArray data = socket_->readAll();
    telnet(data);
    QString text = codepage::decode(data, kodovani().toLatin1());
    if (zahazuji_) {
        // The rest of a text thrown away: dropped up to the next message.
        const int z = int(text.indexOf(QStringLiteral("<msg")));
        if (z < 0) return;
        text.remove(0, z);
        zahazuji_ = false;
    }
    nezpracovano_ += text;
    if (!registrovano_)
        nezaregistrovano();
    else
        zpravy();
    // Measured in characters after the complete messages were taken out, so a large delivery of
    // whole messages does not count as too long.
    if (nezpracovano_.size() > kMaxNezpracovano) {
        nezpracovano_.clear();
        zahazuji_ = true;
        const QString t = QString::fromUtf8("Zpráva ústředny je příliš dlouhá a bez konce - zahozena.");
        emit protokol(t);
        emit chyba(t);
    }
}

void TSpojeniUstredny::nezaregistrovano()
{
    emit protokol(nezpracovano_);
    if (nezpracovano_.contains(kNepripraveno)) {
        nezpracovano_.remove(kNepripraveno);
        // The log-in test below looks at the very start of the buffer, so a line feed left there
        // would hide the request.
        if (nezpracovano_.startsWith(QLatin1Char('\n'))) nezpracovano_.remove(0, 1);
        // The timer is bound to this object and dies with it; the state is tested again because
        // the OK may arrive within the 100 ms.
        QTimer::singleShot(100, this, [this] {
            if (!registrovano_) posli(RadekRegistrace());
        });
    }
    if (nezpracovano_.contains(kRegistrovano)) {
        registrovano_ = true;
        nezpracovano_.clear();
        posli(RadekUdalostiLinky(n_.linka));
        emit registrace(true);
    } else if (nezpracovano_.startsWith(QStringLiteral("<auth>"))) {
        nezpracovano_.clear();
        posli(RadekPrihlaseni(n_.jmeno, n_.heslo), RadekPrihlaseni(n_.jmeno, n_.heslo, true));
    }
}

void TSpojeniUstredny::zpravy()
{
    for (int k = int(nezpracovano_.indexOf(kKonecZpravy)); k >= 0; k = int(nezpracovano_.indexOf(kKonecZpravy))) {
        const QString text = nezpracovano_.left(k + int(kKonecZpravy.size()));
        // The message leaves the buffer before any signal is emitted, so the slots find only the
        // text not yet handled.
        nezpracovano_.remove(0, text.size());
        if (nezpracovano_.startsWith(QLatin1String("\r\n"))) nezpracovano_.remove(0, 2);
        else if (nezpracovano_.startsWith(QLatin1Char('\n'))) nezpracovano_.remove(0, 1);
        Zprava z;
        z.id = dalsiId_++;
        z.text = text;
        z.datZapis = programtime::now();
        // The look-up may therefore run before the message itself is reported.
        z.telefon = ZpracujZpravu(text);
        emit zprava(z);
        emit protokol(text);
    }
}

QString TSpojeniUstredny::ZpracujZpravu(const QString& zprava)
{
    const ObsahZpravy o = RozeberZpravu(zprava);
    // Tested before the capture below, so the message that brings a new call cannot start its own
    // look-up; a later active one with the same ID does. Numbers under nine digits, such as
    // extensions, are not looked up. The capture is kept, so each further active message of the
    // call looks it up again.
    if (o.aktivni && !idZachyceneho_.isEmpty() && o.idHovoru == idZachyceneho_ && zachyceneCislo_.size() >= 9 && hledej)
        hledej(zachyceneCislo_);
    // Other messages return an empty number and leave the captured call as it was.
    if (o.smer != QLatin1String("OUT") || o.volajici.isEmpty()) return {};
    QString cislo = o.volajici;
    while (cislo.startsWith(QLatin1Char('0'))) cislo.remove(0, 1);
    zachyceneCislo_ = cislo;
    idZachyceneho_ = o.idHovoru;
    return cislo;
}

} // namespace ustredna
