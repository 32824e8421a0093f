// A plain driver for the fuzz targets where libFuzzer is not at hand: a
// seeded random mutator over a corpus (the target's own seeds and the files
// given), bounded by time and iterations, with a watchdog that fails on an
// input that runs too long. Each target names itself and gives its seeds, the
// tokens the mutator inserts and how it nests a text (fuzzdictionary.h).
//   fuzz_<target> [--seconds=N] [--iterations=N] [--seed=N] [corpus files or folders…]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "fuzzdictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::atomic<long long> g_startedAt{0};
std::atomic<bool> g_running{true};
std::string g_current;

long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string mutate(const std::vector<std::string>& corpus, const FuzzDictionary& dict, std::mt19937& rng)
{
    auto pick = [&](size_t n) { return n ? size_t(rng() % n) : 0; };
    std::string s = corpus[pick(corpus.size())];
    const int steps = 1 + int(rng() % 8);
    for (int k = 0; k < steps; ++k) {
        switch (rng() % 8) {
        case 0:
            if (!dict.tokens.empty()) s.insert(pick(s.size() + 1), dict.tokens[pick(dict.tokens.size())]);
            break;
        case 1:
            if (!s.empty()) {
                const size_t at = pick(s.size());
                s.erase(at, 1 + pick(std::min<size_t>(8, s.size() - at)));
            }
            break;
        case 2:
            if (!s.empty()) s[pick(s.size())] = char(rng() % 256);
            break;
        case 3: s.insert(pick(s.size() + 1), 1, char(32 + rng() % 95)); break;
        case 4:
            if (!s.empty() && s.size() < dict.maxLength) {
                const size_t at = pick(s.size());
                s.insert(pick(s.size() + 1), s.substr(at, 1 + pick(s.size() - at)));
            }
            break;
        case 5: {
            const std::string& other = corpus[pick(corpus.size())];
            s = s.substr(0, pick(s.size() + 1)) + other.substr(pick(other.size() + 1));
            break;
        }
        case 6: {
            // nesting, for the text formats now and then far past every limit
            const size_t n = dict.deepNesting && rng() % 16 == 0 ? 2000 + pick(20000) : 1 + pick(60);
            std::string open, close;
            for (size_t i = 0; i < n; ++i) open += dict.open;
            for (size_t i = 0; i < pick(n + 1); ++i) close += dict.close;
            s = open + s + close;
            break;
        }
        default:
            if (!s.empty()) s.resize(pick(s.size()));
        }
    }
    return s;
}

void addPath(const QString& path, std::vector<std::string>& corpus)
{
    QFileInfo fi(path);
    if (fi.isDir()) {
        for (const QFileInfo& f : QDir(path).entryInfoList(QDir::Files, QDir::Name)) addPath(f.filePath(), corpus);
        return;
    }
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) corpus.push_back(f.readAll().toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    const FuzzDictionary& dict = fuzzDictionary();
    double seconds = 20;
    long long iterations = 5000000;
    unsigned seed = 20240501;
    std::vector<std::string> corpus(dict.seeds.begin(), dict.seeds.end());
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--seconds=", 10) == 0) seconds = std::atof(argv[i] + 10);
        else if (std::strncmp(argv[i], "--iterations=", 13) == 0) iterations = std::atoll(argv[i] + 13);
        else if (std::strncmp(argv[i], "--seed=", 7) == 0) seed = unsigned(std::strtoul(argv[i] + 7, nullptr, 10));
        else addPath(QString::fromLocal8Bit(argv[i]), corpus);
    }
    if (corpus.empty()) corpus.emplace_back();

    // An input that runs for more than five seconds counts as a hang.
    std::thread watchdog([&dict] {
        while (g_running) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long long started = g_startedAt.load();
            if (started && nowMs() - started > 5000) {
                std::fprintf(stderr, "%s: input runs too long:\n%s\n", dict.name, g_current.c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    });

    auto run = [](const std::string& input) {
        g_current = input;
        g_startedAt = nowMs();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        g_startedAt = 0;
    };

    for (const std::string& c : corpus) run(c);
    std::mt19937 rng(seed);
    const long long end = nowMs() + (long long)(seconds * 1000);
    long long n = 0;
    while (n < iterations && nowMs() < end) {
        run(mutate(corpus, dict, rng));
        ++n;
    }
    g_running = false;
    watchdog.join();
    std::printf("%s: %lld inputs, seed %u, no failure\n", dict.name, n + (long long)corpus.size(), seed);
    return 0;
}
