#pragma once
// Keys and certificates for the tests of the sales-registration signer, made
// with the openssl program in a temporary folder when a suite starts: the
// taxpayer's PKCS#12 (a common name with a blank and diacritics, serial
// 0x0A1B; also with a second certificate beside its own), a 1024-bit key, the service's PKCS#12 and certificate (PEM and DER), a stranger's
// PKCS#12 the client does not trust, and a taxpayer certificate that expired
// long ago.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <stdexcept>

namespace eettest {

inline constexpr char kHeslo[] = "Tajne-heslo 42";
inline constexpr char kCNPoplatnika[] = "CZ00000019 Testovací poplatník s.r.o.";

class Certifikaty {
public:
    Certifikaty()
    {
        zapis("ca.cnf",
              "[ca]\ndefault_ca=CA_default\n[CA_default]\ndir=.\ndatabase=index.txt\nnew_certs_dir=.\n"
              "serial=serial\ndefault_md=sha256\npolicy=p_any\n[p_any]\ncommonName=supplied\n");
        zapis("index.txt", "");
        zapis("serial", "01\n");
        const QString heslo = QStringLiteral("pass:") + QLatin1String(kHeslo);
        spust({"req", "-x509", "-utf8", "-newkey", "rsa:2048", "-nodes", "-keyout", "popl.key", "-out", "popl.pem",
               "-days", "30", "-set_serial", "0x0A1B", "-subj", QStringLiteral("/CN=") + QString::fromUtf8(kCNPoplatnika)});
        spust({"pkcs12", "-export", "-inkey", "popl.key", "-in", "popl.pem", "-out", "popl.p12", "-passout", heslo});
        spust({"x509", "-in", "popl.pem", "-pubkey", "-noout", "-out", "popl.pub"});
        for (const char* jm : {"sluzba", "cizi"}) {
            const QString j = QLatin1String(jm);
            spust({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", j + ".key", "-out", j + ".pem", "-days",
                   "30", "-subj", QStringLiteral("/CN=EET ") + j});
            spust({"pkcs12", "-export", "-inkey", j + ".key", "-in", j + ".pem", "-out", j + ".p12", "-passout", heslo});
        }
        spust({"x509", "-in", "sluzba.pem", "-outform", "DER", "-out", "sluzba.der"});
        // the taxpayer's key with another certificate beside its own, and a key too short
        spust({"pkcs12", "-export", "-inkey", "popl.key", "-in", "popl.pem", "-certfile", "sluzba.pem", "-out",
               "popl_s_dalsim.p12", "-passout", heslo});
        spust({"req", "-x509", "-newkey", "rsa:1024", "-nodes", "-keyout", "maly.key", "-out", "maly.pem", "-days", "30",
               "-subj", "/CN=Kratky klic"});
        spust({"pkcs12", "-export", "-inkey", "maly.key", "-in", "maly.pem", "-out", "maly.p12", "-passout", heslo});
        spust({"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", "stary.key", "-out", "stary.csr", "-subj",
               "/CN=Stary poplatnik"});
        spust({"ca", "-batch", "-config", "ca.cnf", "-selfsign", "-keyfile", "stary.key", "-in", "stary.csr", "-out",
               "stary.pem", "-startdate", "20000101000000Z", "-enddate", "20010101120000Z", "-notext"});
        spust({"pkcs12", "-export", "-inkey", "stary.key", "-in", "stary.pem", "-out", "stary.p12", "-passout", heslo});
    }
    QString cesta(const QString& jmeno) const { return dir_.filePath(jmeno); }
    QByteArray data(const QString& jmeno) const
    {
        QFile f(cesta(jmeno));
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("missing " + jmeno.toStdString());
        return f.readAll();
    }
    // Runs openssl in the folder; its standard output, or an exception.
    QByteArray spust(const QStringList& argumenty, const QByteArray& vstup = {}) const
    {
        QProcess p;
        p.setWorkingDirectory(dir_.path());
        p.start(QStringLiteral("openssl"), argumenty);
        p.write(vstup);
        p.closeWriteChannel();
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            throw std::runtime_error("openssl " + argumenty.join(' ').toStdString() + ": " +
                                     p.readAllStandardError().toStdString());
        return p.readAllStandardOutput();
    }
    void zapis(const QString& jmeno, const QByteArray& obsah) const
    {
        QFile f(cesta(jmeno));
        if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size())
            throw std::runtime_error("cannot write " + jmeno.toStdString());
    }
    // Whether `podpis` is the RSA-SHA256 signature of `data` under the taxpayer's key.
    bool overPodpisPoplatnika(const QByteArray& data, const QByteArray& podpis) const
    {
        zapis(QStringLiteral("data.bin"), data);
        zapis(QStringLiteral("podpis.bin"), podpis);
        try {
            return spust({"dgst", "-sha256", "-verify", "popl.pub", "-signature", "podpis.bin", "data.bin"})
                .contains("Verified OK");
        } catch (const std::runtime_error&) {
            return false;
        }
    }

private:
    QTemporaryDir dir_;
};

} // namespace eettest
