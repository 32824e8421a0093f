#pragma once
// What the stock-write benchmarks share: one timed round of documents typed
// and written by the stock writer through the runner.
#include <QElapsedTimer>
#include <functional>
#include <optional>
#include <string>
#include "books/provadecukonu.h"
#include "stock/pohyb/pametokna.h"
#include "stock/pohyb/stavpohybu.h"
#include "stock/pohyb/zapispokusy.h"

namespace bench {

// `pocet` documents, each typed by `zadej` and written in its first attempt:
// the seconds they took, or nothing with `chyba` saying why one was not.
inline std::optional<double> KoloZapisuPohybu(stock::pohyb::PametOkna& p, stock::pohyb::StavPohybu& s,
                                              TDotazyBezObsluhy& dotazy, int pocet,
                                              const std::function<void()>& zadej, std::string& chyba)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < pocet; ++i) {
        zadej();
        stock::pohyb::ZapisPokusy z(p, s, dotazy);
        const auto v = z.Zapis();
        if (v.stav != stock::pohyb::VysledekPokusu::Stav::Zapsano || v.pokus != 1) {
            chyba = ("not written: " + v.chyba + v.zprava + dotazy.texty.join(QStringLiteral(" / "))).toStdString();
            return std::nullopt;
        }
    }
    return clock.nsecsElapsed() / 1e9;
}

} // namespace bench
