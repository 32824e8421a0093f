// Fuzz target of the page-file reader: any bytes are read as a page file and
// every page record's metafile is unpacked. No input may crash, hang, read
// past its end or allocate more than it holds.
#include <cstddef>
#include <cstdint>
#include <QBuffer>
#include "reports/souborstran_format.h"
#include "fuzzdictionary.h"

namespace {

std::string bytes(const QByteArray& b) { return std::string(b.constData(), size_t(b.size())); }

std::string le(uint32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[size_t(i)] = char((v >> (8 * i)) & 0xFF);
    return s;
}

std::vector<std::string> seeds()
{
    const std::string h = bytes(SplHlavicka(QStringLiteral("Tisk1")));
    const std::string emf = bytes(ZabalStranuDoEmf(QByteArray("QPICdata"), 4956, 7014));
    const std::string page = le(12) + le(uint32_t(emf.size())) + emf + le(13) + le(0);
    return {h + page + page + le(12) + le(0), h + le(3) + le(4) + "abcd" + page, h.substr(0, 18) + page, h + le(12),
            h + le(12) + le(0xFFFFFFF0u)};
}

} // namespace

const FuzzDictionary& fuzzDictionary()
{
    static const FuzzDictionary d{"fuzz_spl", seeds(),
                                  {le(12), le(13), le(0), le(0xFFFFFFFFu), le(0x7FFFFFFFu), le(1), le(70), le(14),
                                   le(0x464D4520u), "KVSTRANA", std::string(4, '\xFF')},
                                  256 * 1024};
    return d;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer b(&input);
    b.open(QIODevice::ReadOnly);
    QString name;
    std::vector<QByteArray> pages;
    CtiSplZaznamy(b, name, pages);
    qint64 total = 0;
    for (const QByteArray& p : pages) {
        total += p.size();
        QByteArray drawing;
        if (VybalStranuZEmf(p, drawing) && drawing.size() > p.size()) __builtin_trap();
    }
    if (total > qint64(size)) __builtin_trap();
    return 0;
}
