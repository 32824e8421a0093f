#pragma once
// Passwords of mail, FTP, PDF and web-service accounts: never in clear in a
// database, the INI file, the log or on the screen.
//
// A secret that must be stored (a settings value, a column, an INI key) is
// sealed: encrypted with AES-256-GCM under a key of this user, kept in the
// file "secrets.key" beside the settings store and readable by its owner
// only (created on first use, made owner-only again when found wider). A
// sealed text starts with "enc1:". Named secrets of the installation live in
// the settings store's group "Secrets", sealed.
//
// A password kept in a database row is read by every workstation of the
// installation, so it is sealed under the key of the installation instead: a
// key file beside the databases (its path a setting of the installation),
// made on the first sealing. It is readable by its owner only, and also by the
// group of its folder when that folder is shared by a group (the group may
// write into it, or it is set-group-ID): then every user of the group reads
// the stored passwords. Others never read it. Such a text starts
// with "encd:". Without that key file nothing is sealed for a row (an error
// with a message, never a clear value) and nothing sealed opens.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace secrets {

inline constexpr const char* kSealMark = "enc1:";
inline constexpr const char* kSharedSealMark = "encd:";

// The installation key cannot be used; what() is the message for the user.
class KeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The sealed form of a text (empty for an empty text).
QString seal(const QString& plain);
// The text of a sealed value. A value without the mark is a value written
// before sealing and is given back as it stands. A sealed value that does not
// open (another user's key, a damaged text) gives an empty text and *ok false.
// Both forms open: this user's and the installation's.
QString open(const QString& stored, bool* ok = nullptr);
bool isSealed(const QString& stored);

// The key file of the installation (set at start-up); empty = none set.
void setSharedKeyFile(const QString& path);
QString sharedKeyFile();
// The form of a password for a database row: sealed under the installation
// key (empty for an empty text). Throws KeyError when no key file is set, an
// existing one cannot be read or is damaged, or a new one cannot be made.
QString sealShared(const QString& plain);
// Why a value sealed under the installation key does not open now (the key
// file not set, missing, unreadable or damaged); empty when the key is usable.
QString sharedKeyProblem();

// Named secrets (group "Secrets" of the settings store). A value written in
// clear by hand is read as it stands, and sealed when written next; a value
// that does not open counts as missing (gives `def`).
QString value(const QString& name, const QString& def = {});
void setValue(const QString& name, const QString& plain);
void remove(const QString& name);

// The key file of this user (beside the settings store).
QString keyFile();

// `text` with every occurrence of each non-empty secret replaced by "*****",
// for log lines and messages that may quote a command or a URL.
QString mask(const QString& text, const QStringList& secretsToHide);

// `n` bytes from the system's cryptographic random source.
QByteArray randomBytes(int n);
// PBKDF2-HMAC-SHA256 of `password` with `salt` and `iterations`: a key of
// `length` bytes (empty when the library fails).
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length = 32);
// Equal contents, compared in a time that does not tell where they differ.
bool sameBytes(const QByteArray& a, const QByteArray& b);

} // namespace secrets
