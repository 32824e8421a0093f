// The prepared statements of an attachment, kept by their text (see
// StatementCache in query_p.h).
#include "platform/db/query_p.h"
#include <algorithm>

using namespace Firebird;

namespace db::detail {

namespace {

// Every cache of the process, so that a change of metadata in one attachment
// frees what the others hold on the same database.
std::mutex& registryMutex()
{
    static std::mutex m;
    return m;
}

std::vector<StatementCache*>& registry()
{
    static std::vector<StatementCache*> caches;
    return caches;
}

} // namespace

void Prepared::free() noexcept
{
    fb::Status st;
    if (stmt) {
        try {
            stmt->free(&st);
        } catch (const FbException&) {
            stmt->release();
        }
        stmt = nullptr;
    }
    if (inMeta) { inMeta->release(); inMeta = nullptr; }
    if (outMeta) { outMeta->release(); outMeta = nullptr; }
}

StatementCache::StatementCache(size_t limit) : limit_(limit)
{
    std::lock_guard<std::mutex> l(registryMutex());
    registry().push_back(this);
}

StatementCache::~StatementCache()
{
    {
        std::lock_guard<std::mutex> l(registryMutex());
        std::erase(registry(), this);
    }
    clear();
}

size_t StatementCache::hashOf(const QByteArray& text) { return size_t(qHash(text)); }

bool StatementCache::take(const QByteArray& text, size_t hash, unsigned generation, Prepared& out)
{
    std::lock_guard<std::mutex> l(mx_);
    if (generation != generation_) return false;
    auto it = idle_.find(Text{text, hash});
    if (it == idle_.end() || it->second.empty()) return false;
    out = std::move(it->second.back());
    it->second.pop_back();
    --count_;
    return true;
}

void StatementCache::give(const QByteArray& text, size_t hash, unsigned generation, Prepared&& p)
{
    // Long texts are made for one occasion (a block of values): not kept.
    constexpr qsizetype kNejdelsi = 8192;
    Idle stare;
    {
        std::lock_guard<std::mutex> l(mx_);
        if (generation == generation_ && text.size() <= kNejdelsi) {
            // Full: the texts seen so far make room (the ones in use come back
            // soon); so do the entries of texts none of whose statements is idle.
            if (count_ >= limit_ || idle_.size() >= 2 * limit_) {
                stare.swap(idle_);
                count_ = 0;
            }
            idle_[Text{text, hash}].push_back(std::move(p));
            ++count_;
        }
    }
    for (auto& [t, v] : stare)
        for (Prepared& q : v) q.free();
    if (p.stmt) p.free();
}

void StatementCache::clear(unsigned generation) noexcept
{
    Idle stare;
    {
        std::lock_guard<std::mutex> l(mx_);
        stare.swap(idle_);
        count_ = 0;
        generation_ = generation;
        columns_.clear();
    }
    for (auto& [text, v] : stare)
        for (Prepared& p : v) p.free();
}

void StatementCache::clear() noexcept
{
    unsigned g;
    {
        std::lock_guard<std::mutex> l(mx_);
        g = generation_;
    }
    clear(g);
}

size_t StatementCache::idle() const
{
    std::lock_guard<std::mutex> l(mx_);
    return count_;
}

bool StatementCache::columns(const QString& table, unsigned generation, QStringList& out) const
{
    std::lock_guard<std::mutex> l(mx_);
    if (generation != generation_) return false;
    const auto it = columns_.constFind(table);
    if (it == columns_.cend()) return false;
    out = *it;
    return true;
}

void StatementCache::keepColumns(const QString& table, unsigned generation, const QStringList& columns)
{
    std::lock_guard<std::mutex> l(mx_);
    if (generation == generation_) columns_.insert(table, columns);
}

void StatementCache::clearAll() noexcept
{
    std::lock_guard<std::mutex> l(registryMutex());
    for (StatementCache* c : registry()) c->clear();
}

} // namespace db::detail
