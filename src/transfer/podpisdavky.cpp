/*
 * Turns a batch into one fixed run of bytes and derives from it a keyed signature, or a plain
 * digest of the rows alone. Both share one row writer, so they agree on what a row is; checking
 * recomputes the signature and compares.
 */
#include "transfer/podpisdavky.h"
#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QMessageAuthenticationCode>

namespace {

void zapisRadkuPodpisu(QDataStream& s, const TDavkaPodpisu& d)
{
    // The count, and the length QDataStream writes before each byte array, keep field borders
    // fixed: "AB", "C" and "A", "BC" give different bytes.
    s << quint32(d.radky.size());
    for (const TRadekPodpisu& r : d.radky) {
        s << r.druh.trimmed().toUpper().toUtf8() << r.tabulka.trimmed().toUpper().toUtf8() << r.klice.trimmed().toUtf8()
          << r.data << quint8(r.protokol ? 1 : 0);
        if (r.protokol) s << r.protokol->toUtf8();
    }
}

} // namespace

QByteArray ObsahPodpisu(const TDavkaPodpisu& d)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    s << QByteArray("KVQX1") << qint32(d.odUzel) << qint32(d.proUzel) << qint32(d.rok) << qint64(d.davka) << qint64(d.zmena);
    zapisRadkuPodpisu(s, d);
    return b;
}

QByteArray OtiskRadku(const TDavkaPodpisu& d)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    zapisRadkuPodpisu(s, d);
    return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex();
}

QByteArray PodpisDavky(const QString& klic, const TDavkaPodpisu& d)
{
    return QMessageAuthenticationCode::hash(ObsahPodpisu(d), klic.toUtf8(), QCryptographicHash::Sha256).toHex();
}

bool PodpisSedi(const QString& klic, const TDavkaPodpisu& d, const QByteArray& podpis)
{
    if (klic.size() < kMinDelkaKlice) return false;
    const QByteArray ma = PodpisDavky(klic, d);
    const QByteArray je = podpis.trimmed().toLower();
    // Equal lengths keep the loop below inside both arrays; it has no early exit, so rozdil
    // gathers every difference.
    if (je.size() != ma.size()) return false;
    unsigned char rozdil = 0;
    for (int i = 0; i < ma.size(); ++i) rozdil |= static_cast<unsigned char>(ma[i] ^ je[i]);
    return rozdil == 0;
}
