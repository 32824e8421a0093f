// The page file's records and the enhanced metafile of one page: writing
// them and reading them back with every size checked against what is there.
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include "reports/souborstran_format.h"

namespace {

constexpr quint32 kTypData = 12;
constexpr quint32 kTypRozsireni = 13;
constexpr quint32 kEmrHeader = 1;
constexpr quint32 kEmrEof = 14;
constexpr quint32 kEmrComment = 70;
constexpr quint32 kEmfPodpis = 0x464D4520;   // " EMF"
// The comment that carries our recorded drawing starts with this tag.
const QByteArray kZnacka = QByteArrayLiteral("KVSTRANA");

void u32(QByteArray& b, quint32 v)
{
    char x[4];
    qToLittleEndian(v, x);
    b.append(x, 4);
}
void i32(QByteArray& b, qint32 v) { u32(b, quint32(v)); }
void u16(QByteArray& b, quint16 v)
{
    char x[2];
    qToLittleEndian(v, x);
    b.append(x, 2);
}
quint32 cti32(const char* p) { return qFromLittleEndian<quint32>(p); }

} // namespace

QByteArray SplHlavicka(const QString& DocumentName)
{
    // the name's code units, a NUL, and one more NUL when that count is odd
    std::u16string jmeno = DocumentName.toStdU16String();
    jmeno.push_back(u'\0');
    if (jmeno.size() % 2) jmeno.push_back(u'\0');
    const quint32 n = quint32(jmeno.size());
    QByteArray b;
    u32(b, 0x00010000);
    u32(b, 20 + 2 * n);
    u32(b, 16);
    u32(b, 16 + 2 * n);
    for (char16_t c : jmeno) u16(b, quint16(c));
    u32(b, 0);
    return b;
}

QByteArray ZabalStranuDoEmf(const QByteArray& kresba, int width, int height)
{
    // width and height are in units of 1/600 inch (6 per 1/100 inch)
    const int w = std::max(1, width), h = std::max(1, height);
    // the tag, the drawing's length and the drawing, padded to whole 32-bit words
    QByteArray komentar = kZnacka;
    u32(komentar, quint32(kresba.size()));
    komentar.append(kresba);
    while (komentar.size() % 4) komentar.append('\0');

    const quint32 velHlavicky = 88;
    const quint32 velKomentare = 12 + quint32(komentar.size());
    const quint32 velKonce = 20;
    QByteArray b;
    // header: bounds in device units, frame in 0.01 mm, the reference device of
    // 600 units per inch as large as the page
    u32(b, kEmrHeader);
    u32(b, velHlavicky);
    i32(b, 0);
    i32(b, 0);
    i32(b, w - 1);
    i32(b, h - 1);
    i32(b, 0);
    i32(b, 0);
    i32(b, qint32(std::lround(w * 2540.0 / 600.0)));
    i32(b, qint32(std::lround(h * 2540.0 / 600.0)));
    u32(b, kEmfPodpis);
    u32(b, 0x00010000);
    u32(b, velHlavicky + velKomentare + velKonce);
    u32(b, 3);
    u16(b, 1);
    u16(b, 0);
    u32(b, 0);   // no description
    u32(b, 0);
    u32(b, 0);   // no palette
    i32(b, w);
    i32(b, h);
    i32(b, qint32(std::lround(w * 25.4 / 600.0)));
    i32(b, qint32(std::lround(h * 25.4 / 600.0)));
    // the comment with the drawing
    u32(b, kEmrComment);
    u32(b, velKomentare);
    u32(b, quint32(komentar.size()));
    b.append(komentar);
    // end of file
    u32(b, kEmrEof);
    u32(b, velKonce);
    u32(b, 0);
    u32(b, 16);
    u32(b, velKonce);
    return b;
}

bool VybalStranuZEmf(const QByteArray& emf, QByteArray& kresba)
{
    const qsizetype n = emf.size();
    if (n < 88 || cti32(emf.constData()) != kEmrHeader || cti32(emf.constData() + 40) != kEmfPodpis) return false;
    qsizetype pos = 0;
    while (pos + 8 <= n) {
        const quint32 typ = cti32(emf.constData() + pos);
        const quint32 vel = cti32(emf.constData() + pos + 4);
        if (vel < 8 || vel % 4 || qint64(vel) > n - pos) return false;
        if (typ == kEmrComment && vel >= 12) {
            const quint32 data = cti32(emf.constData() + pos + 8);
            const qint64 hlava = kZnacka.size() + 4;
            if (qint64(data) <= qint64(vel) - 12 && qint64(data) >= hlava &&
                emf.mid(pos + 12, kZnacka.size()) == kZnacka) {
                const quint32 delka = cti32(emf.constData() + pos + 12 + kZnacka.size());
                if (qint64(delka) > qint64(data) - hlava) return false;
                kresba = emf.mid(pos + 12 + hlava, qsizetype(delka));
                return true;
            }
        }
        if (typ == kEmrEof) break;
        pos += vel;
    }
    return false;
}

bool CtiSplZaznamy(QIODevice& s, QString& DocumentName, std::vector<QByteArray>& Metafiles)
{
    DocumentName.clear();
    auto zbyva = [&] { return s.size() - s.pos(); };
    if (zbyva() < 19) return true;
    const qint64 zacatek = s.pos();
    QByteArray h = s.read(18);
    if (h.size() != 18) return false;
    const quint32 velHlavicky = cti32(h.constData() + 4);
    if (velHlavicky > 18) {
        // the header size is believed only as far as the file reaches
        if (qint64(velHlavicky) > s.size() - zacatek) return false;
        s.seek(zacatek);
        h = s.read(qint64(velHlavicky));
        if (h.size() != qsizetype(velHlavicky)) return false;
        const quint32 ofsJmena = cti32(h.constData() + 8);
        const quint32 ofsVystupu = cti32(h.constData() + 12);
        const qint64 max = ofsVystupu > ofsJmena ? (qint64(ofsVystupu) - ofsJmena) / 2 : 0;
        for (qint64 i = 0; i < max && 16 + 2 * i + 1 < qint64(velHlavicky); ++i) {
            const char16_t c = qFromLittleEndian<quint16>(h.constData() + 16 + 2 * i);
            if (c == 0) break;
            DocumentName.append(QChar(c));
        }
    }
    while (zbyva() >= 8) {
        const QByteArray z = s.read(8);
        if (z.size() != 8) return false;
        const quint32 typ = cti32(z.constData());
        const quint32 vel = cti32(z.constData() + 4);
        if (typ == kTypData && vel == 0) return true;
        if (qint64(vel) > zbyva()) return false;   // a record running past the end
        if (typ == kTypData) {
            QByteArray m = s.read(qint64(vel));
            if (m.size() != qsizetype(vel)) return false;
            Metafiles.push_back(std::move(m));
        } else if (!s.seek(s.pos() + vel)) {
            return false;
        }
    }
    return true;
}
