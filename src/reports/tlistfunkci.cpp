#include "reports/tlistfunkci.h"

namespace {
// Letters A-Z without regard to case, every other character exactly.
bool sameIdent(const QString& a, const QString& b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 'a' && x <= 'z') x = char16_t(x - 32);
        if (y >= 'a' && y <= 'z') y = char16_t(y - 32);
        if (x != y) return false;
    }
    return true;
}
} // namespace

TListFunkci::~TListFunkci() { ZrusVsechnyFunkce(); }

TRadekFunkce* TListFunkci::Funkce(int Index) const
{
    return Index >= 0 && Index < Count() ? FItems[size_t(Index)].funkce.get() : nullptr;
}

QString TListFunkci::Nazev(int Index) const { return Index >= 0 && Index < Count() ? FItems[size_t(Index)].name : QString(); }

int TListFunkci::PridejFunkci(std::unique_ptr<TRadekFunkce> funkce)
{
    const QString name = funkce->Nazev();
    FItems.push_back({name, std::move(funkce)});
    return Count() - 1;
}

int TListFunkci::IndexFunkce(const QString& AIdent) const
{
    for (int i = 0; i < Count(); ++i)
        if (sameIdent(FItems[size_t(i)].funkce->Nazev(), AIdent)) return i;
    return -1;
}

void TListFunkci::ZrusPosledniFunkci()
{
    if (!FItems.empty()) FItems.pop_back();
}

void TListFunkci::ZrusFunkci(int AIndex)
{
    if (AIndex < 0 || AIndex >= Count()) return;
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        if (i == AIndex) continue;
        TRadekFunkce& f = *FItems[size_t(i)].funkce;
        QString vyr = f.Vyraz();
        bool changed = false;
        for (int k = AIndex + 2; k <= count; ++k) {
            const QString from = QLatin1Char('@') + QString::number(k);
            const QString to = QLatin1Char('@') + QString::number(k - 1);
            qsizetype at = 0;
            while ((at = vyr.indexOf(from, at)) >= 0) {
                const qsizetype end = at + from.size();
                if (end < vyr.size() && vyr[end].isDigit() && vyr[end].unicode() < 128) {
                    at = end;
                    continue;
                }
                vyr.replace(at, from.size(), to);
                at += to.size();
                changed = true;
            }
        }
        if (changed) f.setVyraz(vyr);
    }
    FItems.erase(FItems.begin() + AIndex);
}

void TListFunkci::ZrusVsechnyFunkce()
{
    while (!FItems.empty()) FItems.pop_back();
}

void TListFunkci::VynulujFunkce(int Skup)
{
    for (Entry& e : FItems) e.funkce->Vynuluj(Skup);
}

void TListFunkci::SetAllowNullValues(bool ANullValues)
{
    for (Entry& e : FItems) e.funkce->setAllowNullValues(ANullValues);
}

void TListFunkci::VypoctiVsechnyFunkce()
{
    for (Entry& e : FItems) e.funkce->VypoctiFunkci();
}

QString TListFunkci::FunkceOdkaz(int Idx) const
{
    const TRadekFunkce* f = Funkce(Idx);
    return QLatin1Char('@') + QString::number(Idx + 1).leftJustified(3, QLatin1Char(' ')) + (f ? f->Nazev() : QString());
}

QString TListFunkci::NazevPopis(int AIndex) const
{
    if (const TRadekFunkce* f = Funkce(AIndex)) return QStringLiteral("Funkce ") + f->NazevPopis();
    return QStringLiteral("Funkce ") + QString::number(qint64(AIndex) + 1) + QStringLiteral("  ???");
}
