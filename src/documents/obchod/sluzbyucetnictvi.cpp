/*
 * Keeps one replaceable finder in a function-local static and runs it on every request, so no
 * pointer is remembered between calls.
 */
#include "documents/obchod/sluzbyucetnictvi.h"

namespace {

std::function<TSluzbyUcetnictvi*()>& hledani()
{
    static std::function<TSluzbyUcetnictvi*()> najdi;
    return najdi;
}

}   // namespace

void RegistrujSluzbyUcetnictvi(std::function<TSluzbyUcetnictvi*()> najdi)
{
    hledani() = std::move(najdi);
}

TSluzbyUcetnictvi* SluzbyUcetnictvi()
{
    const auto& najdi = hledani();
    return najdi ? najdi() : nullptr;
}
