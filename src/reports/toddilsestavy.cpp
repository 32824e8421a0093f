#include "reports/toddilsestavy.h"
#include <stdexcept>
#include "reports/tsireportelement.h"

TOddilSestavy::TOddilSestavy() = default;
TOddilSestavy::~TOddilSestavy() { VyprazdniOddil(); }

void TOddilSestavy::PridejPrvek(TSiReportElement* Prv) { FPrvky.emplace_back(Prv); }

void TOddilSestavy::VyprazdniOddil()
{
    while (!FPrvky.empty()) FPrvky.pop_back();
}

TSiReportElement* TOddilSestavy::PrvekOddilu(int Index) const
{
    return Index >= 0 && Index < PocetPrvku() ? FPrvky[size_t(Index)].get() : nullptr;
}

TOddilSestavy* TListOddilu::Oddil(int Index) const
{
    if (Index < 0 || Index >= Count()) throw std::out_of_range("section index out of range");
    return FItems[size_t(Index)].get();
}

TOddilSestavy* TListOddilu::Add(std::unique_ptr<TOddilSestavy> o)
{
    FItems.push_back(std::move(o));
    return FItems.back().get();
}

std::unique_ptr<TOddilSestavy> TListOddilu::Remove(TOddilSestavy* o)
{
    for (auto it = FItems.begin(); it != FItems.end(); ++it)
        if (it->get() == o) {
            std::unique_ptr<TOddilSestavy> r = std::move(*it);
            FItems.erase(it);
            return r;
        }
    return nullptr;
}

void TListOddilu::VyprazdniOddily()
{
    for (auto& o : FItems) o->VyprazdniOddil();
}

TListSkupin::~TListSkupin() = default;

TPolSkup* TListSkupin::Skupiny(int Index) const
{
    return Index >= 0 && Index < Count() ? FItems[size_t(Index)].skupina.get() : nullptr;
}

QString TListSkupin::Strings(int Index) const
{
    return Index >= 0 && Index < Count() ? FItems[size_t(Index)].name : QString();
}

int TListSkupin::IndexOf(const QString& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[size_t(i)].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void TListSkupin::Add(const QString& name, std::unique_ptr<TPolSkup> g) { FItems.push_back({name, std::move(g)}); }

std::unique_ptr<TPolSkup> TListSkupin::Take(int Index)
{
    if (Index < 0 || Index >= Count()) return nullptr;
    std::unique_ptr<TPolSkup> g = std::move(FItems[size_t(Index)].skupina);
    FItems.erase(FItems.begin() + Index);
    return g;
}

void TListSkupin::PosunSkupiny()
{
    bool predchoziZmena = false;
    for (size_t i = 0; i < FItems.size(); ++i) {
        TPolSkup& g = *FItems[i].skupina;
        ++g.GRowNumber;
        if (g.BylaZm) {
            g.GRowNumber = 1;
            ++g.GGroupNumber;
            // a change of the outer group starts the inner group's counting again
            if (i > 0 && predchoziZmena) g.GGroupNumber = 1;
        }
        predchoziZmena = g.BylaZm;
    }
}

TSestavaTyp* TListDetailu::Detail(int Index) const
{
    return Index >= 0 && Index < Count() ? FItems[size_t(Index)] : nullptr;
}

int TListDetailu::IndexOf(const TSestavaTyp* d) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[size_t(i)] == d) return i;
    return -1;
}

void TListDetailu::Remove(TSestavaTyp* d)
{
    const int i = IndexOf(d);
    if (i >= 0) FItems.erase(FItems.begin() + i);
}
