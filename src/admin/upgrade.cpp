/*
 * Fetches a new version of the program from a configured address and starts its installer,
 * checking the package against the public key in the program folder. Adresa gives the base
 * address, and StahniBalicek downloads the package and its signature and stores both only after
 * the signature matches. SpustInstalaci works from the stored files alone and checks the signature
 * again before it starts the installer. Errors travel as texts for the user, and an empty text
 * means success.
 */
#include "admin/upgrade.h"
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSaveFile>
#include <QThread>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <memory>
#include "shared/records/parametry.h"

namespace upgrade {

namespace {

// Cuts all trailing slashes but leaves a lone "/" alone, since the root would otherwise become an
// empty path: "/opt/p//" gives "/opt/p".
QString bezLomitka(QString slozka)
{
    while (slozka.size() > 1 && slozka.endsWith(u'/')) slozka.chop(1);
    return slozka;
}

QString slozkaSLomitkem(const QString& slozka)
{
    return slozka.endsWith(u'/') ? slozka : slozka + u'/';
}

// QSaveFile writes to a temporary file and puts it in place only at the commit. After a short
// write or a full disk, an earlier file of that name is still whole.
bool ulozCele(const QString& soubor, const QByteArray& data)
{
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(data) != data.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// The size is checked before anything is read, so an oversized file does not fill the memory. An
// empty file is a success with empty data, and callers that need content must test for that
// themselves.
QByteArray nactiMale(const QString& soubor, qint64 nejvic, bool* ok)
{
    QFile f(soubor);
    *ok = f.open(QIODevice::ReadOnly) && f.size() <= nejvic;
    return *ok ? f.readAll() : QByteArray();
}

} // namespace

QUrl Adresa(QString* chyba)
{
    const QString text = VratParam(VlastnikInstalace, QStringLiteral("UPGRD_URL")).trimmed();
    if (text.isEmpty()) {
        *chyba = QStringLiteral("Adresa nových verzí není nastavena (parametr UPGRD_URL) !");
        return {};
    }
    // The closing slash is needed by resolved() in Stahni: against the path /nove the file a.sig
    // would resolve to /a.sig, against /nove/ to /nove/a.sig.
    QUrl u(text.endsWith(u'/') ? text : text + u'/');
    if (!u.isValid() || u.scheme() != QLatin1String("https") || u.host().isEmpty()) {
        *chyba = QStringLiteral("Adresa nových verzí %1 není adresa https !").arg(text);
        return {};
    }
    return u;
}

// Downloads one file into memory and waits for it in a local event loop, so other events of this
// thread are handled meanwhile. Success is told by an empty `chyba`, not by the data, because an
// empty file is a valid answer here.
QByteArray Stahni(const QUrl& adresa, const QString& soubor, QString* chyba, qint64 nejvic)
{
    QNetworkAccessManager sit;
    QNetworkRequest pozadavek(adresa.resolved(QUrl(soubor)));
    // a redirect may lead only to another https address
    pozadavek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // In milliseconds: a transfer that stands still for 60 seconds is aborted. That ends the loop
    // below with an error instead of waiting without end.
    pozadavek.setTransferTimeout(60000);
    // Declared after the manager, so the reply is deleted first. The manager is its parent and
    // would otherwise delete it a second time.
    std::unique_ptr<QNetworkReply> odpoved(sit.get(pozadavek));
    QByteArray data;
    bool moc = false;
    QEventLoop smycka;
    QObject::connect(odpoved.get(), &QNetworkReply::readyRead, &smycka, [&] {
        data += odpoved->readAll();
        // The size is watched as the data arrive, because a length announced by the server need
        // not be true. The abort makes the reply finish, which also ends the loop.
        if (data.size() > nejvic) {
            moc = true;
            odpoved->abort();
        }
    });
    QObject::connect(odpoved.get(), &QNetworkReply::finished, &smycka, &QEventLoop::quit);
    // A reply that has already finished sends no further signal, and the loop would then never
    // end.
    if (!odpoved->isFinished()) smycka.exec();
    if (!moc) data += odpoved->readAll();
    // Tested before the reply's error, because the abort itself sets one and the user would read
    // about a failed download instead of the size.
    if (moc) {
        *chyba = QStringLiteral("Soubor %1 je příliš velký !").arg(soubor);
        return {};
    }
    if (odpoved->error() != QNetworkReply::NoError) {
        *chyba = QStringLiteral("Soubor %1 nelze stáhnout: %2").arg(soubor, odpoved->errorString());
        return {};
    }
    chyba->clear();
    return data;
}

// Returns an empty text when the signature matches and a message otherwise, so the result must not
// be read as a success flag.
QString OverPodpis(const QByteArray& data, const QByteArray& podpis, const QByteArray& klicPem)
{
    const QString spatny = QStringLiteral("Podpis balíčku nesouhlasí s klíčem programu - balíček byl odmítnut !");
    // The BIO only points into `klicPem` and does not copy it, so the array must live until the
    // key is read.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(klicPem.constData(), int(klicPem.size())), &BIO_free);
    if (!bio) return spatny;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> klic(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr),
                                                               &EVP_PKEY_free);
    if (!klic || EVP_PKEY_id(klic.get()) != EVP_PKEY_ED25519)
        return QStringLiteral("Klíč programu pro ověření balíčků je poškozen !");
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 does its own hashing, so the digest stays null and the whole data must go in with
    // one call rather than in pieces.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, klic.get()) != 1) return spatny;
    const int ok = EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(podpis.constData()),
                                    size_t(podpis.size()), reinterpret_cast<const unsigned char*>(data.constData()),
                                    size_t(data.size()));
    // Only 1 is a match. The call gives 0 for a wrong signature and may give a negative number for
    // an error, so a plain test for non-zero would accept errors.
    return ok == 1 ? QString() : spatny;
}

QByteArray KlicProgramu(const QString& programDir, QString* chyba)
{
    const QString soubor = slozkaSLomitkem(programDir) + QLatin1String(SouborKlice);
    bool ok = false;
    const QByteArray klic = nactiMale(soubor, 64 * 1024, &ok);
    // An empty key file is reported like a missing one. Both callers test the returned key for
    // emptiness and then pass this message on.
    if (!ok || klic.isEmpty()) *chyba = QStringLiteral("Klíč programu pro ověření balíčků %1 chybí !").arg(soubor);
    return ok ? klic : QByteArray();
}

QString StahniBalicek(const QUrl& adresa, const QString& programDir, const QString& cil)
{
    QString chyba;
    // The key is read first, so an installation without it ends before anything is downloaded.
    const QByteArray klic = KlicProgramu(programDir, &chyba);
    if (klic.isEmpty()) return chyba;
    const QString jmeno = QString::fromLatin1(SouborBalicku);
    const QByteArray balicek = Stahni(adresa, jmeno, &chyba);
    if (!chyba.isEmpty()) return chyba;
    if (balicek.isEmpty()) return QStringLiteral("Stažený balíček %1 je prázdný - nebyl uložen !").arg(jmeno);
    const QByteArray podpis = Stahni(adresa, jmeno + QStringLiteral(".sig"), &chyba, 4096);
    if (!chyba.isEmpty()) return chyba;
    if (const QString spatne = OverPodpis(balicek, podpis, klic); !spatne.isEmpty()) return spatne;
    // the signature first: a package without its signature beside it is never started
    if (!ulozCele(cil + QStringLiteral(".sig"), podpis) || !ulozCele(cil, balicek))
        return QStringLiteral("Balíček nelze uložit do %1 !").arg(cil);
    return {};
}

// With the package /tmp/b, the folder /opt/p/ and window 7 the line is "/opt/p/qxinstal" "/tmp/b"
// "/opt/p" 7, quotes included.
QString PrikazovaRadka(const QString& balicek, const QString& programDir, quint64 okno)
{
    const QString slozka = bezLomitka(QDir::fromNativeSeparators(programDir));
    return u'"' + slozka + QStringLiteral("/qxinstal\" \"") + balicek + QStringLiteral("\" \"") + slozka +
           QStringLiteral("\" ") + QString::number(okno);
}

QString SpustInstalaci(const QString& balicek, const QString& programDir, quint64 okno)
{
    QString chyba;
    const QByteArray klic = KlicProgramu(programDir, &chyba);
    if (klic.isEmpty()) return chyba;
    bool ok = false;
    // The limit is 512 × 1048576 = 536870912 bytes. A larger package gets the same message as one
    // that cannot be opened.
    const QByteArray data = nactiMale(balicek, 512ll << 20, &ok);
    if (!ok) return QStringLiteral("Balíček %1 nelze přečíst !").arg(balicek);
    if (data.isEmpty()) return QStringLiteral("Balíček %1 je prázdný !").arg(balicek);
    const QByteArray podpis = nactiMale(balicek + QStringLiteral(".sig"), 4096, &ok);
    if (!ok) return QStringLiteral("K balíčku %1 chybí jeho podpis (.sig) - nebyl spuštěn !").arg(balicek);
    // The file may have changed on the disk since it was downloaded, or may have come there
    // another way, so the earlier check in StahniBalicek is not relied on.
    if (const QString spatne = OverPodpis(data, podpis, klic); !spatne.isEmpty()) return spatne;
    const QString slozka = bezLomitka(QDir::fromNativeSeparators(programDir));
    // The written line is not what starts the installer. The call below passes the arguments as a
    // list, where paths with spaces need no quotes.
    if (!ulozCele(slozka + QStringLiteral("/param.txt"), (PrikazovaRadka(balicek, programDir, okno) + u'\n').toUtf8()))
        return QStringLiteral("Nelze zapsat soubor %1/param.txt !").arg(slozka);
    const QString program = slozka + QStringLiteral("/qxinstal");
    if (!QFileInfo(program).isExecutable()) return QStringLiteral("Instalační program %1 nebyl nalezen !").arg(program);
    QThread::msleep(200);
    // The installer runs on after this program ends. Only a failed start is reported here, not how
    // the installation turned out.
    if (!QProcess::startDetached(program, {balicek, slozka, QString::number(okno)}, slozka))
        return QStringLiteral("Instalační program %1 nelze spustit !").arg(program);
    return {};
}

} // namespace upgrade
