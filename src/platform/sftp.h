#pragma once
// The program's one SFTP client (libcurl over libssh2): the listing of a remote
// folder and the download of its files, with the password of the account.
// The server's key is checked against the known-hosts file: a server not yet
// known is accepted only when the consent routine agrees (its key is then
// stored), a server whose key differs from the stored one is refused.
#include <QString>
#include <QStringList>
#include <functional>

class QPlainTextEdit;

namespace sftp {

struct Spojeni {
    QString host;               // "server" or "server:port"
    QString uzivatel;
    QString heslo;
    QString knownHosts;         // the file of the known server keys
    // Asked for a server not yet known: host (with the port) and the key's
    // fingerprint ("SHA256:…"); true stores the key and goes on.
    std::function<bool(const QString& host, const QString& otisk)> potvrdKlic;
    int casovyLimit = 30;       // seconds to connect
};

// The outcome of one request.
struct Vysledek {
    bool ok = false;
    bool spojeni = false;       // the failure was one of the connection or the login
    int kod = 0;                // libcurl's code
    QString chyba;              // its text
};

class Klient {
public:
    explicit Klient(Spojeni s);
    ~Klient();
    Klient(const Klient&) = delete;
    Klient& operator=(const Klient&) = delete;
    // The names of the regular files in the folder (no folders, no links).
    Vysledek Soubory(const QString& slozka, QStringList& jmena);
    // One remote file into a local one; an existing local file is replaced
    // only when the whole file has arrived.
    Vysledek Stahni(const QString& vzdalena, const QString& mistni);

private:
    struct Impl;
    Impl* d_;
};

// True for a failure where the server broke the connection off before the
// login (a server under load drops starting sessions): worth one more try.
// A refused login, a refused key or nobody listening are not.
bool prerusenoPredPrihlasenim(const Vysledek& v);

} // namespace sftp

class TDataModule3 {
public:
    TDataModule3();
    ~TDataModule3();
    TDataModule3(const TDataModule3&) = delete;
    TDataModule3& operator=(const TDataModule3&) = delete;

    // Downloads every regular file of the remote folder ftp_slozka into the
    // local folder slozka; each local path is appended to seznamS (once: a path
    // it holds already is not added again) and each
    // step written to log1 (when given). chyba stays set on failure: "Nelze
    // se připojit k FTP" when the server cannot be reached or refuses the
    // login, "Chyba při stahování souboru z FTP" when a download fails. An
    // empty or missing folder is no failure. sname and fname are not used.
    void StahniZSFtp(const QString& ftp_adresa, const QString& ftp_jmeno, const QString& ftp_heslo,
                     const QString& ftp_slozka, const QString& sname, const QString& fname, const QString& slozka,
                     QStringList& seznamS, QPlainTextEdit* log1, bool& chyba);

    // The last error of the client: message, file and code.
    QString eMessage, eFileName;
    int eCode = 0;
    // The known server keys and the consent to a new one (set by the program block).
    QString knownHostsFile;
    std::function<bool(const QString& host, const QString& otisk)> potvrdKlic;

private:
    QStringList dirList;
    QString errText, msgText;
};

// Its one instance of the program (DataModule3) is declared in shared/context/globaly.h.
