#include "platform/secrets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/safefile.h"
#include "platform/settings.h"

namespace secretstore {

constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
const QString kGroup = QStringLiteral("\\Software\\Korvantis\\Secrets");

QString keyFolder()
{
    const QString folder = settings::location();
    if (!folder.isEmpty()) return folder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Korvantis");
}

bool ownerOnly(const QString& path)
{
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A folder shared by a group: its group may write into it, or it gives its
// group to every file made in it (set-group-ID). A folder that its group may
// only read (0755, what any folder made under the usual umask is) is no
// sharing; nor does anything its others may do count.
bool sharedByGroup(const struct stat& folder)
{
    return S_ISDIR(folder.st_mode) && (folder.st_mode & (S_IWGRP | S_ISGID));
}

// The rights of the installation's key: the users of a data folder shared by
// a group all read the key, so it is readable by that folder's group (0640,
// the folder's group); in any other folder it is the owner's alone (0600).
// Others never get a right. Only the owner can change a file's rights: a key
// of another user is left as it is. A key whose group cannot be made the
// folder's (the owner is no member) stays the owner's alone.
void setSharedKeyRights(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    struct stat f {}, d {};
    if (::stat(file.constData(), &f) != 0 || f.st_uid != ::geteuid()) return;
    mode_t mode = S_IRUSR | S_IWUSR;
    if (::stat(folder.constData(), &d) == 0 && sharedByGroup(d)
        && (f.st_gid == d.st_gid || ::chown(file.constData(), uid_t(-1), d.st_gid) == 0))
        mode |= S_IRGRP;
    if ((f.st_mode & 07777) != mode) ::chmod(file.constData(), mode);
}

// `shared`: the installation's key, whose rights follow its folder; this
// user's key is the owner's alone.
QByteArray readKey(const QString& path, bool shared = false)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray key = f.read(kKeyBytes + 1);
    if (key.size() != kKeyBytes) return {};
    if (shared) {
        setSharedKeyRights(path);
    } else if (f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                  | QFileDevice::WriteOther)) {
        // a key file that others may read is made the owner's alone again
        ownerOnly(path);
    }
    return key;
}

// Writes a fresh key under a temporary name, owner-only, and gives it the
// name only when no key is there yet (an empty file counts as none): two
// programs making it at once agree on one. False when it cannot be written.
bool makeKey(const QString& path, QString* error, bool shared = false)
{
    QByteArray fresh(kKeyBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(fresh.data()), kKeyBytes) != 1)
        throw std::runtime_error("no random bytes for the key of the secrets");
    const QString tmp = safefile::siblingTempName(path);
    {
        const mode_t old = umask(077);
        QFile f(tmp);
        const bool ok = f.open(QIODevice::WriteOnly) && f.write(fresh) == kKeyBytes && f.flush();
        if (!ok && error) *error = f.errorString();
        f.close();
        umask(old);
        if (!ok) {
            QFile::remove(tmp);
            return false;
        }
    }
    ownerOnly(tmp);
    if (shared) setSharedKeyRights(tmp);
    safefile::sync(tmp);
    if (!safefile::publishNoReplace(tmp, path)) QFile::remove(tmp);
    return true;
}

// The user's key; made on first use.
QByteArray key()
{
    const QString path = QDir(keyFolder()).filePath(QStringLiteral("secrets.key"));
    QByteArray k = readKey(path);
    if (!k.isEmpty()) return k;
    QDir().mkpath(keyFolder());
    if (!makeKey(path, nullptr))
        throw std::runtime_error("cannot write the key of the secrets: " + path.toStdString());
    k = readKey(path);
    if (k.isEmpty()) throw std::runtime_error("cannot read the key of the secrets: " + path.toStdString());
    return k;
}

QString g_sharedKeyFile;

// The installation's key. Only sealing (`make`) creates a missing key file;
// an existing file that cannot be read or has the wrong size is never
// replaced: values sealed under it would be lost for every workstation.
QByteArray sharedKey(bool make, QString* problem)
{
    const QString path = g_sharedKeyFile;
    const QString nazev = QStringLiteral("Soubor klíče hesel ") + QDir::toNativeSeparators(path);
    if (path.trimmed().isEmpty()) {
        *problem = QStringLiteral("Není nastaven soubor klíče hesel (SecretsKeyFile v souboru parametrů aplikace).");
        return {};
    }
    const QFileInfo info(path);
    if (!info.exists() || (info.isFile() && info.size() == 0)) {
        if (!make) {
            *problem = nazev + QStringLiteral(" nebyl nalezen, uložená hesla nelze přečíst.");
            return {};
        }
        QString err;
        if (!makeKey(path, &err, true)) {
            *problem = nazev + QStringLiteral(" nelze vytvořit: ") + err;
            return {};
        }
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *problem = nazev + QStringLiteral(" nelze číst: ") + f.errorString();
        return {};
    }
    f.close();
    const QByteArray k = readKey(path, true);
    if (k.isEmpty()) *problem = nazev + QStringLiteral(" je poškozen.");
    return k;
}

struct Ctx {
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    ~Ctx() { EVP_CIPHER_CTX_free(c); }
};

} // namespace secretstore

using namespace secretstore;

namespace secrets {

QString keyFile() { return QDir(keyFolder()).filePath(QStringLiteral("secrets.key")); }

bool isSealed(const QString& stored)
{
    return stored.startsWith(QLatin1String(kSealMark)) || stored.startsWith(QLatin1String(kSharedSealMark));
}

namespace {

QString sealWith(const QByteArray& k, const char* mark, const QString& plain)
{
    const QByteArray in = plain.toUtf8();
    QByteArray nonce(kNonceBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), kNonceBytes) != 1)
        throw std::runtime_error("no random bytes for sealing a secret");
    QByteArray out(in.size() + 16, '\0');
    QByteArray tag(kTagBytes, '\0');
    Ctx ctx;
    int len = 0, total = 0;
    bool ok = ctx.c && EVP_EncryptInit_ex(ctx.c, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
              && EVP_CIPHER_CTX_ctrl(ctx.c, EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1
              && EVP_EncryptInit_ex(ctx.c, nullptr, nullptr, reinterpret_cast<const unsigned char*>(k.constData()),
                                    reinterpret_cast<const unsigned char*>(nonce.constData()))
                     == 1
              && EVP_EncryptUpdate(ctx.c, reinterpret_cast<unsigned char*>(out.data()), &len,
                                   reinterpret_cast<const unsigned char*>(in.constData()), int(in.size()))
                     == 1;
    total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx.c, reinterpret_cast<unsigned char*>(out.data()) + total, &len) == 1;
    total += len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.c, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) == 1;
    if (!ok) throw std::runtime_error("sealing a secret failed");
    out.truncate(total);
    return QLatin1String(mark) + QString::fromLatin1((nonce + out + tag).toBase64());
}

} // namespace

QString seal(const QString& plain)
{
    if (plain.isEmpty()) return {};
    return sealWith(key(), kSealMark, plain);
}

void setSharedKeyFile(const QString& path) { g_sharedKeyFile = path; }

QString sharedKeyFile() { return g_sharedKeyFile; }

QString sealShared(const QString& plain)
{
    if (plain.isEmpty()) return {};
    QString problem;
    const QByteArray k = sharedKey(true, &problem);
    if (k.isEmpty()) throw KeyError(problem.toStdString());
    return sealWith(k, kSharedSealMark, plain);
}

QString sharedKeyProblem()
{
    QString problem;
    sharedKey(false, &problem);
    return problem;
}

QString open(const QString& stored, bool* ok)
{
    if (ok) *ok = true;
    if (!isSealed(stored)) return stored;
    auto fail = [&] {
        if (ok) *ok = false;
        return QString();
    };
    const bool shared = stored.startsWith(QLatin1String(kSharedSealMark));
    const QByteArray raw = QByteArray::fromBase64(stored.mid(int(qstrlen(kSealMark))).toLatin1());
    if (raw.size() < kNonceBytes + kTagBytes) return fail();
    QByteArray k;
    if (shared) {
        QString problem;
        k = sharedKey(false, &problem);
        if (k.isEmpty()) return fail();
    } else {
        try {
            k = key();
        } catch (const std::exception&) {
            return fail();
        }
    }
    const QByteArray nonce = raw.left(kNonceBytes);
    const QByteArray tag = raw.right(kTagBytes);
    const QByteArray data = raw.mid(kNonceBytes, raw.size() - kNonceBytes - kTagBytes);
    QByteArray out(data.size() + 16, '\0');
    Ctx ctx;
    int len = 0, total = 0;
    bool good = ctx.c && EVP_DecryptInit_ex(ctx.c, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
                && EVP_CIPHER_CTX_ctrl(ctx.c, EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1
                && EVP_DecryptInit_ex(ctx.c, nullptr, nullptr, reinterpret_cast<const unsigned char*>(k.constData()),
                                      reinterpret_cast<const unsigned char*>(nonce.constData()))
                       == 1
                && EVP_DecryptUpdate(ctx.c, reinterpret_cast<unsigned char*>(out.data()), &len,
                                     reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()))
                       == 1;
    total = len;
    QByteArray tagCopy = tag;
    good = good && EVP_CIPHER_CTX_ctrl(ctx.c, EVP_CTRL_GCM_SET_TAG, kTagBytes, tagCopy.data()) == 1
           && EVP_DecryptFinal_ex(ctx.c, reinterpret_cast<unsigned char*>(out.data()) + total, &len) == 1;
    if (!good) return fail();
    total += len;
    out.truncate(total);
    return QString::fromUtf8(out);
}

QString value(const QString& name, const QString& def)
{
    if (!settings::contains(kGroup, name)) return def;
    bool ok = true;
    const QString v = open(settings::read(kGroup, name).toString(), &ok);
    return ok ? v : def;
}

void setValue(const QString& name, const QString& plain)
{
    settings::write(kGroup, name, seal(plain));
    settings::sync();
}

void remove(const QString& name)
{
    settings::remove(kGroup, name);
    settings::sync();
}

QString mask(const QString& text, const QStringList& secretsToHide)
{
    QString r = text;
    for (const QString& s : secretsToHide)
        if (!s.isEmpty()) r.replace(s, QStringLiteral("*****"));
    return r;
}

QByteArray randomBytes(int n)
{
    // The system generator: the kernel's cryptographic source.
    QByteArray b(n, '\0');
    QRandomGenerator::system()->generate(b.begin(), b.end());
    return b;
}

// Done with Qt's own HMAC rather than the cipher library: a password is
// checked at every login, before the first paint, and the library is opened
// only when a sealed secret is first used.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    if (iterations < 1 || length < 1) return {};
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray out;
    for (quint32 blok = 1; out.size() < length; ++blok) {
        const char cislo[4] = {char(blok >> 24), char(blok >> 16), char(blok >> 8), char(blok)};
        mac.reset();
        mac.addData(salt);
        mac.addData(cislo, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype j = 0; j < t.size(); ++j) t[j] = char(t[j] ^ u[j]);
        }
        out += t;
    }
    return out.left(length);
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size()) return false;
    unsigned char rozdil = 0;
    for (qsizetype i = 0; i < a.size(); ++i) rozdil |= static_cast<unsigned char>(a[i] ^ b[i]);
    return rozdil == 0;
}

} // namespace secrets
