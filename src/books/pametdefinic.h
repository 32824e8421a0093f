#pragma once
// Book definitions kept per process. The system database counts its committed
// definition changes (a row of ZMENYDEFINIC per writing transaction, written
// by the triggers of every definition table); a definition read is kept with
// the count read before it and given again while the count stays the same.
// The count is read once per opening (in its shared read, see SdileneCteni),
// before any definition: a change committed between the two reads is already
// in what is kept and only costs one more read next time; a change not
// committed is neither in the count nor in what is read.
// What is kept belongs to one attachment: a reconnect (or a restore, which
// needs one) starts afresh.
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace db { class Database; }

// The rows of one definition read as its statement gave them.
class RadkyDefinice {
public:
    int radku() const { return int(bunky_.size() / std::max<size_t>(nazvy_.size(), 1)); }
    // The column's place; a missing column fails as its look-up by name in
    // the statement does.
    int sloupec(const QString& nazev) const;
    QString text(int radek, int sloupec) const { return bunka(radek, sloupec).text; }
    int cislo(int radek, int sloupec) const { return bunka(radek, sloupec).cislo; }

private:
    friend std::shared_ptr<const RadkyDefinice> CtiDefinice(db::Database&, const QString&,
                                                            const std::vector<std::pair<QString, QVariant>>&);
    struct Bunka { QString text; int cislo = 0; };
    const Bunka& bunka(int radek, int sloupec) const { return bunky_[size_t(radek) * nazvy_.size() + size_t(sloupec)]; }
    QString sql_;
    std::vector<QString> nazvy_;
    std::vector<Bunka> bunky_;
};

// The rows `sql` reads with `parametry` in `db`: kept ones while the system
// database reports no definition change since they were read, else read now
// (in the opening's shared read, or a read-only transaction of its own).
// Databases without the change count (and any other than the system one)
// are read every time. Failures are the statement's own.
std::shared_ptr<const RadkyDefinice> CtiDefinice(db::Database& db, const QString& sql,
                                                 const std::vector<std::pair<QString, QVariant>>& parametry);

// Reads served from what was kept / read from the database so far (for tests
// and benchmarks).
struct StatistikaDefinic { quint64 zPameti = 0, zDatabaze = 0; };
StatistikaDefinic StatistikaPametiDefinic();
