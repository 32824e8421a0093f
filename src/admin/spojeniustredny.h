#pragma once
// The link to the phone exchange's computer-telephony interface without
// widgets: a Telnet connection (terminal "dumb"), the registration for the
// events of one extension line (registered again 100 ms after each "not
// ready"), the log-in when the exchange asks for it, the event messages split
// off the received text, and the number of an outgoing call captured and
// looked up in the address book once the same call becomes active.
//
// The password never reaches the protocol; the name and the password are
// written into the XML escaped. The received text grows as it needs, but a
// text that reaches kMaxNezpracovano without the end of a message is thrown
// away with a message: an exchange cannot make the program hold a line
// without end.
#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

class QTcpSocket;

namespace ustredna {

struct Nastaveni {
    QString host;
    int port = 6543;
    QString jmeno, heslo;
    int linka = 1;
};

// One event message as the table "Zprávy" holds it.
struct Zprava {
    int id = 0;
    QString text;
    QDateTime datZapis;
    QString telefon;   // the captured calling number, without leading zeros
};

// What one event message carries.
struct ObsahZpravy {
    QString idHovoru, volajici, smer;
    bool aktivni = false;
};
ObsahZpravy RozeberZpravu(const QString& zprava);

// The lines sent to the exchange; the protocol's form of the log-in masks the password.
QString RadekRegistrace();
QString RadekPrihlaseni(const QString& jmeno, const QString& heslo, bool doProtokolu = false);
QString RadekUdalostiLinky(int linka);

class TSpojeniUstredny : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxNezpracovano = 256 * 1024;

    explicit TSpojeniUstredny(const Nastaveni& n, QObject* parent = nullptr);
    ~TSpojeniUstredny() override;

    // Connects, then registers; chyba() tells when the exchange cannot be reached.
    void Pripoj();
    void Zastav();
    bool pripojeno() const;
    bool registrovano() const { return registrovano_; }
    const Nastaveni& nastaveni() const { return n_; }

    // The message parsed again (the "TEST" button): the captured number, the look-up.
    QString ZpracujZpravu(const QString& zprava);

    // The caller's look-up; the address book's by default (NajdiFirmuPodleTelefonu).
    std::function<void(const QString&)> hledej;

signals:
    void protokol(const QString& radek);
    void zprava(const ustredna::Zprava& z);
    void stav(const QString& text);   // "Připojeno", "Odpojeno"
    void chyba(const QString& text);
    void registrace(bool ano);

private:
    void posli(const QString& radek, const QString& doProtokolu = {});
    void prijato();
    void telnet(QByteArray& data);
    void nezaregistrovano();
    void zpravy();
    void pripojeno_();

    Nastaveni n_;
    QTcpSocket* socket_ = nullptr;
    bool registrovano_ = false;
    int dalsiId_ = 1;
    QByteArray telnetZbytek_;   // an IAC sequence cut between two deliveries
    QString nezpracovano_;
    bool zahazuji_ = false;   // a text too long without end is being thrown away
    QString zachyceneCislo_, idZachyceneho_;
};

} // namespace ustredna
