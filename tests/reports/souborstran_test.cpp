// The page file: its header and records exactly, reading back, and damaged,
// foreign, truncated or hostile files; writes that fail.
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include "reports/nastavenistrany.h"
#include "reports/sestvystup.h"
#include "reports/souborstran.h"
#include "reports/tsestava.h"
#include "shared/context/globaly.h"

namespace {

// Reads four bytes wherever they stand, without a bounds check, so the caller must know that pos +
// 4 lies within b.
quint32 u32At(const QByteArray& b, qsizetype pos) { return qFromLittleEndian<quint32>(b.constData() + pos); }

// Builds one record as the file holds it: type, data size, data. The size leaves out the 8 header
// bytes, so rec(12, {}) is 8 bytes long and states a size of 0.
QByteArray rec(quint32 typ, const QByteArray& data)
{
    QByteArray b(8, '\0');
    qToLittleEndian(typ, b.data());
    qToLittleEndian(quint32(data.size()), b.data() + 4);
    return b + data;
}

// A device that takes only so many bytes, as a full disk does.
class PlnyDisk : public QIODevice {
public:
    explicit PlnyDisk(qint64 limit) : limit(limit) { open(QIODevice::WriteOnly); }
    qint64 limit;
    qint64 written = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // A write that would pass the limit is refused whole and is not counted, so written never
    // exceeds limit.
    qint64 writeData(const char*, qint64 len) override
    {
        if (written + len > limit) return -1;
        written += len;
        return len;
    }
};

// The order of the members matters: v is destroyed before s, whose template element its pages were
// built from. puvodni is copied before SetUp runs, because loading a page file changes the
// process-wide page setup.
struct SouborStran : ::testing::Test {
    TNastaveniStrany puvodni = NastaveniStrany;
    TSestava s;
    TSestVystup v;
    void SetUp() override
    {
        s.setPredloha({R"~(T,1,0,10,10,300,20,Arial,10,0,0,0,0,238,"Text",0,0,0,"",0,"")~"});
        const TSiReportElement* e = s.Oddily.Oddil(2)->PrvekOddilu(0);
        for (int i = 0; i < 3; ++i) {
            auto o = std::make_unique<TVystPrvek>(e, 10, 10 + 100 * i, 300, 20);
            o->setTextLine(QStringLiteral("Strana %1").arg(i + 1));
            v.PridejPrvek(std::move(o), i);
        }
    }
    void TearDown() override { NastaveniStrany = puvodni; }
    QByteArray zapsat(const QString& jmeno)
    {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        EXPECT_TRUE(WriteSplPages(v, b, jmeno));
        return b.data();
    }
};

} // namespace

TEST_F(SouborStran, ThreePagesWriteTheHeaderAndRecordsExactlyAndReadBack)
{
    const QByteArray f = zapsat(QStringLiteral("Tisk1"));
    EXPECT_EQ(u32At(f, 0), 0x00010000u);
    // The size is 16 fixed bytes, 6 UTF-16 units of 2 bytes each and 4 more bytes from offset 28:
    // 16 + 12 + 4 = 32.
    EXPECT_EQ(u32At(f, 4), 32u) << "5 characters and a NUL: n = 6";
    EXPECT_EQ(u32At(f, 8), 16u);
    EXPECT_EQ(u32At(f, 12), 28u);
    // The explicit length keeps the embedded zero bytes. An octal escape takes at most three
    // digits, so \0001 is a NUL followed by the character 1.
    EXPECT_EQ(f.mid(16, 12), QByteArray("T\0i\0s\0k\0001\0\0\0", 12));
    EXPECT_EQ(u32At(f, 28), 0u);

    // the records: 12 with a metafile, 13 empty, three times, then the end
    std::vector<std::pair<quint32, quint32>> zaznamy;
    qsizetype pos = 32;
    while (pos + 8 <= f.size()) {
        const quint32 typ = u32At(f, pos), vel = u32At(f, pos + 4);
        // Only the presence of data is noted, so the comparison below does not depend on how large
        // a metafile turns out.
        zaznamy.emplace_back(typ, vel ? 1u : 0u);
        if (typ == 12 && vel > 0) {
            EXPECT_EQ(u32At(f, pos + 8), 1u) << "an EMF header record first";
            EXPECT_EQ(u32At(f, pos + 8 + 40), 0x464D4520u) << "the EMF signature";
            EXPECT_EQ(u32At(f, pos + 8 + 48), vel) << "the EMF knows its own size";
        }
        pos += 8 + vel;
    }
    // Landing exactly on the end shows that the record sizes add up and that nothing trails the
    // last record.
    EXPECT_EQ(pos, f.size());
    using P = std::pair<quint32, quint32>;
    EXPECT_EQ(zaznamy, (std::vector<P>{P{12, 1}, P{13, 0}, P{12, 1}, P{13, 0}, P{12, 1}, P{13, 0}, P{12, 0}}));

    // a 6-character name gets a second NUL
    EXPECT_EQ(u32At(zapsat(QStringLiteral("Tisk12")), 4), 36u);

    // Set to something other than 0, so that the check after loading proves that the load itself
    // reset the margin.
    NastaveniStrany.OkrajLevy = 33;
    QBuffer b;
    b.setData(f);
    b.open(QIODevice::ReadOnly);
    TSestVystup nactene;
    EXPECT_TRUE(LoadPagesFromSpl(nactene, b));
    EXPECT_TRUE(nactene.IsSpl());
    EXPECT_EQ(nactene.PocetStran(), 3);
    EXPECT_EQ(nactene.Popis(), "Tisk1");
    EXPECT_EQ(NastaveniStrany.OkrajLevy, 0) << "A4 without margins";
    EXPECT_EQ(NastaveniStrany.SirkaPapiru, 826);
    nactene.setVybranaStrana(1);
    EXPECT_FALSE(nactene.PageMetafile().isNull());

    // a loaded output has no laid-out pages to write
    QBuffer znovu;
    znovu.open(QIODevice::WriteOnly);
    // The call counts as a success although it writes nothing, not even the header.
    EXPECT_TRUE(WriteSplPages(nactene, znovu, "x"));
    EXPECT_TRUE(znovu.data().isEmpty());
}

TEST_F(SouborStran, ForeignTruncatedAndHostileFiles)
{
    const QByteArray f = zapsat(QStringLiteral("Tisk1"));
    // a record of another type is skipped
    const QByteArray cizi = f.left(32) + rec(3, QByteArray(20, 'x')) + f.mid(32);
    // the last page record cut short
    const qsizetype konec = f.size() - 8 - 8;   // before the last extension and end record
    // The cut falls 10 bytes inside the third metafile's data, so two pages are whole and the
    // third is not.
    const QByteArray useknuty = f.left(konec - 10);
    QByteArray obrovskaHlavicka = f;
    qToLittleEndian(quint32(0xFFFFFFF0), obrovskaHlavicka.data() + 4);
    QByteArray obrovskyZaznam = f.left(32) + rec(12, {});
    // Offset 36 is the size field of the first record: 32 header bytes and 4 for the type.
    qToLittleEndian(quint32(0x7FFFFFFF), obrovskyZaznam.data() + 36);
    QByteArray jmenoBezKonce = f.left(32);
    qToLittleEndian(quint32(0x7FFFFFF0), jmenoBezKonce.data() + 12);   // the name may run far

    // The two expectations are independent: a file may fail and keep the pages read before the
    // damage (false, 2), or hold no pages and still succeed (true, 0).
    struct Pripad {
        const char* co;
        QByteArray data;
        bool ok;
        int stran;
    } pripady[] = {
        {"foreign record type", cizi, true, 3},
        {"last page cut short", useknuty, false, 2},
        {"huge header size", obrovskaHlavicka, false, 0},
        {"huge record size", obrovskyZaznam, false, 0},
        {"name offset past the header", jmenoBezKonce, true, 0},
        {"shorter than 19 bytes", f.left(18), true, 0},
        {"empty", QByteArray(), true, 0},
        {"not our metafile", f.left(32) + rec(12, QByteArray(100, 'z')), false, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        QBuffer b;
        b.setData(p.data);
        b.open(QIODevice::ReadOnly);
        TSestVystup o;
        EXPECT_EQ(LoadPagesFromSpl(o, b), p.ok);
        EXPECT_EQ(o.PocetStran(), p.stran);
    }
}

TEST_F(SouborStran, FailedWritesAreReportedAndLeaveNoFile)
{
    const qint64 cela = zapsat("Tisk1").size();
    // 0 stops the first write, 20 falls within the 32-byte header, half falls among the records,
    // and one byte short fails only at the very end.
    for (qint64 limit : {qint64(0), qint64(20), cela / 2, cela - 1}) {
        SCOPED_TRACE(limit);
        PlnyDisk d(limit);
        EXPECT_FALSE(WriteSplPages(v, d, "Tisk1"));
    }
    // Exactly enough room must succeed, which shows that the failures above come from the limit
    // alone.
    PlnyDisk dost(cela);
    EXPECT_TRUE(WriteSplPages(v, dost, "Tisk1"));

    QTemporaryDir dir;
    EXPECT_EQ(UlozSplSoubor(v, dir.filePath("chybi/tisk.spl"), "Tisk1"), seWriteFile);
    EXPECT_FALSE(QFile::exists(dir.filePath("chybi/tisk.spl")));
    const QString cesta = dir.filePath("tisk.spl");
    EXPECT_EQ(UlozSplSoubor(v, cesta, "Tisk1"), seOK);
    EXPECT_EQ(QFileInfo(cesta).size(), cela);
}
