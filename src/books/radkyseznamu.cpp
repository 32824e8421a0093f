// The typed rows of a book's list (see radkyseznamu.h).
#include "books/radkyseznamu.h"
#include <QDate>
#include <QTime>
#include <algorithm>
#include <cstring>
#include "platform/currency.h"
#include "platform/db/query.h"

namespace {

// Past this many different texts a column stops looking for equal ones to
// share (names and notes rarely repeat): the look-up table would cost more
// than it saves.
constexpr int kSdiletNejvys = 1 << 16;

}   // namespace

void TRadkySeznamu::nastav(const db::Query& q)
{
    vycisti();
    nf_ = q.fieldCount();
    masky_ = (nf_ + 63) / 64;
    krok_ = masky_ + nf_;
    sloupce_.assign(size_t(nf_), Sloupec{});
    for (int i = 0; i < nf_; ++i) {
        Druh d = Druh::Text;
        switch (q.fieldType(i)) {
        case db::Query::Type::SmallInt: case db::Query::Type::Integer: d = Druh::Cislo; break;
        case db::Query::Type::BigInt: d = Druh::Velke; break;
        case db::Query::Type::Numeric: d = Druh::Castka; break;
        case db::Query::Type::Float: case db::Query::Type::Double: d = Druh::Realne; break;
        case db::Query::Type::Date: d = Druh::Datum; break;
        case db::Query::Type::Time: d = Druh::Cas; break;
        case db::Query::Type::Boolean: d = Druh::Logicke; break;
        case db::Query::Type::Timestamp: case db::Query::Type::Blob: d = Druh::Jine; break;
        default: d = Druh::Text; break;
        }
        sloupce_[size_t(i)].druh = d;
    }
}

void TRadkySeznamu::vycisti()
{
    bunky_.clear();
    bunky_.shrink_to_fit();
    pocet_ = 0;
    sloupce_.clear();
}

uint32_t TRadkySeznamu::ulozText(int pole, const QString& s, Blok& b)
{
    Sloupec& c = sloupce_[size_t(pole)];
    std::vector<QString>& nove = b.texty[size_t(pole)];
    auto it = c.index.constFind(s);
    if (it != c.index.cend()) return *it;
    const auto i = uint32_t(c.texty.size() + nove.size());
    if (nove.empty()) b.sTexty.push_back(pole);
    nove.push_back(s);
    if (c.sdilet) {
        c.index.insert(s, i);
        if (c.index.size() >= kSdiletNejvys) c.sdilet = false;
    }
    return i;
}

void TRadkySeznamu::nacti(const db::Query& q, Blok& b)
{
    if (b.texty.size() != size_t(nf_)) {
        b.texty.resize(size_t(nf_));
        b.jine.resize(size_t(nf_));
    }
    const size_t zacatek = b.bunky.size();
    b.bunky.resize(zacatek + size_t(krok_), 0);
    uint64_t* r = b.bunky.data() + zacatek;
    uint64_t* hodnoty = r + masky_;
    for (int i = 0; i < nf_; ++i) {
        const db::Field f = q.field(i);
        if (f.isNull()) {
            r[i / 64] |= uint64_t(1) << (i % 64);
            continue;
        }
        uint64_t& v = hodnoty[i];
        switch (sloupce_[size_t(i)].druh) {
        case Druh::Cislo: v = uint64_t(int64_t(f.AsInteger())); break;
        case Druh::Velke: v = uint64_t(f.AsInt64()); break;
        case Druh::Castka: v = uint64_t(f.AsCurrency().raw()); break;
        case Druh::Realne: {
            const double d = f.AsDouble();
            std::memcpy(&v, &d, sizeof d);
            break;
        }
        case Druh::Datum: v = uint64_t(f.AsDate().toJulianDay()); break;
        case Druh::Cas: v = uint64_t(f.AsTime().msecsSinceStartOfDay()); break;
        case Druh::Logicke: v = f.AsBoolean() ? 1 : 0; break;
        case Druh::Text: v = ulozText(i, f.AsString(), b); break;
        case Druh::Jine: {
            std::vector<QVariant>& nove = b.jine[size_t(i)];
            v = sloupce_[size_t(i)].jine.size() + nove.size();
            QVariant jina = f.AsVariant();
            if (nove.empty()) b.sJinymi.push_back(i);
            nove.push_back(std::move(jina));
            break;
        }
        }
    }
    ++b.radku;
}

void TRadkySeznamu::prevezmiHodnoty(Blok& b)
{
    for (const int i : b.sTexty) {
        std::vector<QString>& nove = b.texty[size_t(i)];
        std::vector<QString>& texty = sloupce_[size_t(i)].texty;
        for (QString& s : nove) texty.push_back(std::move(s));
        nove.clear();
    }
    for (const int i : b.sJinymi) {
        std::vector<QVariant>& nove = b.jine[size_t(i)];
        std::vector<QVariant>& jine = sloupce_[size_t(i)].jine;
        for (QVariant& v : nove) jine.push_back(std::move(v));
        nove.clear();
    }
    b.sTexty.clear();
    b.sJinymi.clear();
    b.bunky.clear();
    b.radku = 0;
}

void TRadkySeznamu::predej(Blok& b)
{
    if (b.radku == 0) return;
    bunky_.insert(bunky_.end(), b.bunky.begin(), b.bunky.end());
    pocet_ += size_t(b.radku);
    prevezmiHodnoty(b);
}

void TRadkySeznamu::predej(Blok& b, int pozice)
{
    if (b.radku == 0) return;
    const size_t p = std::min(size_t(std::max(pozice, 0)), pocet_);
    bunky_.insert(bunky_.begin() + std::ptrdiff_t(p * size_t(krok_)), b.bunky.begin(), b.bunky.end());
    pocet_ += size_t(b.radku);
    prevezmiHodnoty(b);
}

void TRadkySeznamu::nahrad(int radek, Blok& b)
{
    if (b.radku != 1 || radek < 0 || size_t(radek) >= pocet_) return;
    std::copy(b.bunky.begin(), b.bunky.end(), bunky_.begin() + std::ptrdiff_t(size_t(radek) * size_t(krok_)));
    prevezmiHodnoty(b);
}

void TRadkySeznamu::zahod(Blok& b)
{
    for (const int i : b.sTexty) {
        if (i >= nf_) continue;
        Sloupec& c = sloupce_[size_t(i)];
        for (const QString& s : b.texty[size_t(i)]) {
            const auto it = c.index.constFind(s);
            if (it != c.index.cend() && *it >= c.texty.size()) c.index.erase(it);
        }
        b.texty[size_t(i)].clear();
    }
    for (const int i : b.sJinymi) b.jine[size_t(i)].clear();
    b.sTexty.clear();
    b.sJinymi.clear();
    b.bunky.clear();
    b.radku = 0;
}

QVariant TRadkySeznamu::hodnotaDotazu(const db::Query& q, int pole) const
{
    if (pole < 0 || pole >= nf_) return {};
    const db::Field f = q.field(pole);
    if (f.isNull()) return {};
    switch (sloupce_[size_t(pole)].druh) {
    case Druh::Cislo: return f.AsInteger();
    case Druh::Velke: return qlonglong(f.AsInt64());
    case Druh::Castka: return QVariant::fromValue(f.AsCurrency());
    case Druh::Realne: return f.AsDouble();
    case Druh::Datum: return f.AsDate();
    case Druh::Cas: return QTime::fromMSecsSinceStartOfDay(f.AsTime().msecsSinceStartOfDay());
    case Druh::Logicke: return f.AsBoolean();
    case Druh::Text: return f.AsString();
    case Druh::Jine: return f.AsVariant();
    }
    return {};
}

QVariant TRadkySeznamu::hodnota(int radek, int pole) const
{
    if (radek < 0 || size_t(radek) >= pocet_ || pole < 0 || pole >= nf_) return {};
    const size_t zacatek = size_t(radek) * size_t(krok_);
    if ((bunky_[zacatek + size_t(pole / 64)] >> (pole % 64)) & 1) return {};
    const uint64_t v = bunky_[zacatek + size_t(masky_ + pole)];
    const Sloupec& c = sloupce_[size_t(pole)];
    switch (c.druh) {
    case Druh::Cislo: return int(int64_t(v));
    case Druh::Velke: return qlonglong(v);
    case Druh::Castka: return QVariant::fromValue(Currency::fromRaw(int64_t(v)));
    case Druh::Realne: {
        double d;
        std::memcpy(&d, &v, sizeof d);
        return d;
    }
    case Druh::Datum: return QDate::fromJulianDay(qint64(v));
    case Druh::Cas: return QTime::fromMSecsSinceStartOfDay(int(v));
    case Druh::Logicke: return v != 0;
    case Druh::Text: return c.texty[size_t(v)];
    case Druh::Jine: return c.jine[size_t(v)];
    }
    return {};
}

void TRadkySeznamu::odeber(int radek)
{
    if (radek < 0 || size_t(radek) >= pocet_) return;
    const auto zacatek = bunky_.begin() + std::ptrdiff_t(size_t(radek) * size_t(krok_));
    bunky_.erase(zacatek, zacatek + krok_);
    --pocet_;
}
