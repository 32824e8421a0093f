#pragma once
// The sales-registration service stood in for on 127.0.0.1 (eetmock.py), the
// keys of the tests, and a workstation whose EET settings point at it: the
// taxpayer's key and the service's certificate in files, the password in the
// secrets store, the endpoints at the stand-in.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>
#include "accounting/eet/sluzbaeet.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/eet/eetcertifikaty.h"
#include "platform/eet/eetsigner.h"
#include "platform/net.h"
#include "platform/netservers.h"
#include "platform/secrets.h"
#include "shared/context/th002.h"

namespace eetmock {

// The answer of the service: its body `obsah` with "@UUID@" and "@BKP@"
// put in by the stand-in; `cert` the Base64 certificate of the signing key.
inline QByteArray odpoved(const QByteArray& cert, const QByteArray& obsah)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Header>"
           "<wsse:Security xmlns:wsse=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd\" "
           "xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\" "
           "soapenv:mustUnderstand=\"1\"><wsse:BinarySecurityToken wsu:Id=\"cert-1\">" + cert +
           "</wsse:BinarySecurityToken><ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:SignedInfo>"
           "<ds:CanonicalizationMethod Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\"/>"
           "<ds:SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"
           "<ds:Reference URI=\"#Body-1\"><ds:Transforms><ds:Transform Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\"/>"
           "</ds:Transforms><ds:DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><ds:DigestValue/>"
           "</ds:Reference></ds:SignedInfo><ds:SignatureValue/><ds:KeyInfo/></ds:Signature></wsse:Security>"
           "</soapenv:Header><soapenv:Body xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/"
           "oasis-200401-wss-wssecurity-utility-1.0.xsd\" wsu:Id=\"Body-1\">"
           "<eet:Odpoved xmlns:eet=\"http://fs.mfcr.cz/eet/schema/v3\">" + obsah + "</eet:Odpoved></soapenv:Body>"
           "</soapenv:Envelope>\n";
}

// It has to be defined before kPotvrzeni, which copies its value while being initialized.
inline const QByteArray kFIK = "b3a09b52-7c87-4014-a496-4c7a53cf9125-ff";
// The eet prefix is declared only by the element odpoved wraps around this, so the fragment is not
// well-formed XML with namespaces on its own.
inline const QByteArray kPotvrzeni = "<eet:Hlavicka uuid_zpravy=\"@UUID@\" bkp=\"@BKP@\" dat_prij=\"2017-03-01T09:05:09+01:00\"/>"
                                     "<eet:Potvrzeni fik=\"" + kFIK + "\"/>";

class Sluzba {
public:
    Sluzba(const netservers::Certificates& tls, const eettest::Certifikaty& c) : c_(c)
    {
        proc_.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(KORVAN_SOURCE_DIR "/tests/accounting/eet/eetmock.py"), dir_.path(),
                     QStringLiteral("--cert"), tls.cert(), QStringLiteral("--key"), tls.key()});
        if (!proc_.waitForStarted(30000)) throw std::runtime_error("the service did not start");
        QByteArray out;
        // The line may arrive in pieces, so the output is gathered until its newline is there. The
        // 30 seconds apply to each wait, not to the whole start.
        while (!out.contains('\n')) {
            if (!proc_.waitForReadyRead(30000)) throw std::runtime_error("the service is not ready");
            out += proc_.readAllStandardOutput();
        }
        // The port follows the first six characters of the line. With 8443 there, the newline is
        // at index 10 and mid(6, 4) gives "8443".
        port_ = out.mid(6, out.indexOf('\n') - 6).toInt();
        potvrzuj();
    }
    ~Sluzba()
    {
        proc_.closeWriteChannel();
        if (!proc_.waitForFinished(10000)) proc_.kill();
        proc_.waitForFinished(5000);
    }
    // The answer's body, signed by `klic` ("sluzba", "cizi"; empty: not signed).
    void odpovidej(const QByteArray& obsah, const QString& klic = QStringLiteral("sluzba"), int stav = 200)
    {
        QByteArray cert;
        // The certificate in the answer and the signing key are picked by the same name, so they
        // change together. With "cizi" the answer is signed from other files than those of
        // "sluzba", whose certificate nastavPracoviste puts in the settings.
        if (!klic.isEmpty()) {
            TEETSigner s;
            s.LoadPFXCertFromStream(c_.data(klic + QStringLiteral(".p12")), eettest::kHeslo);
            s.setActive(true);
            cert = s.GetRawCertDataAsBase64String().toLatin1();
        }
        zapis(QStringLiteral("answer.xml"), odpoved(cert, obsah));
        // Written even when empty, so that no key of an earlier signed answer is left for an
        // unsigned one. The form is the path of the key, a comma, the path of the certificate.
        zapis(QStringLiteral("sign.txt"),
              klic.isEmpty() ? QByteArray() : (c_.cesta(klic + QStringLiteral(".key")) + QLatin1Char(',') +
                                               c_.cesta(klic + QStringLiteral(".pem"))).toUtf8());
        zapis(QStringLiteral("status.txt"), QByteArray::number(stav));
    }
    void potvrzuj() { odpovidej(kPotvrzeni); }
    QString url() const { return QStringLiteral("https://127.0.0.1:%1/eet/services/EETServiceSOAP/v3").arg(port_); }
    QByteArray prijato(int n) const
    {
        // A request that never came gives an empty array, the same as an empty one; pocetPrijatych
        // tells them apart.
        QFile f(dir_.filePath(QStringLiteral("request_%1.xml").arg(n)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray typObsahu(int n) const
    {
        QFile f(dir_.filePath(QStringLiteral("contenttype_%1.txt").arg(n)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A plain answer, neither signed nor filled in.
    void odpovidejPrimo(const QByteArray& odpoved)
    {
        zapis(QStringLiteral("answer.xml"), odpoved);
        zapis(QStringLiteral("sign.txt"), QByteArray());
        zapis(QStringLiteral("status.txt"), "200");
    }
    // The pattern leaves out the contenttype files, so each stored request counts once.
    int pocetPrijatych() const { return int(QDir(dir_.path()).entryList({QStringLiteral("request_*.xml")}).size()); }

private:
    void zapis(const QString& jmeno, const QByteArray& obsah)
    {
        // WriteOnly truncates the file, so a shorter answer leaves no tail of a longer one. The
        // file is closed on return, before the test goes on to send its request.
        QFile f(dir_.filePath(jmeno));
        if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size()) throw std::runtime_error("cannot write");
    }
    const eettest::Certifikaty& c_;
    // Declared before proc_ and so destroyed after it: the folder outlasts the process that uses
    // it.
    QTemporaryDir dir_;
    QProcess proc_;
    int port_ = 0;
};

// The EET settings of this workstation as the tests use them: the key files,
// the password in the secrets store (never in the row), mode `rezim`.
inline void nastavPracoviste(db::Database& data, const eettest::Certifikaty& c, int rezim, const QString& idProv = QStringLiteral("11"),
                             const QString& idPokl = QStringLiteral("POK1"))
{
    db::Transaction t(data);
    t.start();
    // This is an update, so the row of this workstation has to exist in U002 already; without it
    // nothing is changed and no error is raised.
    db::Query q(t, QStringLiteral("update U002 set EET_Rezim = :R, EET_IDprov = :P, EET_IDpokl = :K, EET_DatumOd = :D,"
                                  " EET_CertPopl = :C, EET_CertGFR = :G, EET_MaxOdezva = 3, EET_ZapisPP = 1 where CU = :CU"));
    q.ParamByName(QStringLiteral("R")).setInteger(rezim);
    q.ParamByName(QStringLiteral("P")).setString(idProv);
    q.ParamByName(QStringLiteral("K")).setString(idPokl);
    q.ParamByName(QStringLiteral("D")).setDate(QDate(2017, 3, 1));
    q.ParamByName(QStringLiteral("C")).setString(c.cesta(QStringLiteral("popl.p12")));
    q.ParamByName(QStringLiteral("G")).setString(c.cesta(QStringLiteral("sluzba.der")));
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.LanCisloPC);
    q.ExecQuery();
    t.commit();
    // The secrets store is outside the transaction, so the password is set only after the commit;
    // a failed update leaves it as it was. Firm 1 on workstation 2 has the key EET_Heslo_F1_PC2.
    secrets::setValue(QStringLiteral("EET_Heslo_F%1_PC%2").arg(TH002.CisloFirmy).arg(TH002.LanCisloPC),
                      QString::fromUtf8(eettest::kHeslo));
}

// Both addresses of the service get the same url, and the former ones are not put back here.
inline void nasmeruj(const QString& url) { eetreg::NastavAdresy({url, url}); }

} // namespace eetmock

namespace eettest {

// A suite that registers sales: the signer's certificates and the TLS ones of
// the test service, made once when the suite starts.
template <class Zaklad>
class SCertifikaty : public Zaklad {
protected:
    // Each Zaklad has a pair of its own, shared by the suites built on the same one. The pointers
    // are null outside a running suite.
    inline static Certifikaty* c = nullptr;
    inline static netservers::Certificates* tls = nullptr;
    static void SetUpTestSuite()
    {
        c = new Certifikaty;
        tls = new netservers::Certificates;
    }
    static void TearDownTestSuite()
    {
        delete c;
        delete tls;
        // Suites with the same Zaklad use these pointers one after another; nulled, they cannot
        // pass freed certificates on to the next.
        c = nullptr;
        tls = nullptr;
    }
};

} // namespace eettest
