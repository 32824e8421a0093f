#pragma once
// An order issued exchanged with its supplier's own order service, without
// widgets: the order posted as an XML document to the address of the
// supplier's definition of electronic orders (its login sealed in the
// definition), or its state asked by the supplier's id of the order. The
// supplier's answer confirms the lines (quantity, price, state); the head
// takes the supplier's id, the confirmation date and the state text, and
// every attempt leaves one history row, all in one piece of work after the
// answer came. The request and the answer are kept as files for a later
// dispute. Messages go to the caller's answerer.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

class TDotazyUkonu;

namespace stock::objednavkyv {

enum class UkonVymenyV { Odeslat = 1, ZjistitStav = 2 };

// The outcome codes the callers know: the service was reached, the transport
// failed, nothing was sent for want of a definition, the work failed.
inline constexpr int VymenaHotovo = 0;
inline constexpr int VymenaNedorucena = 9;
inline constexpr int VymenaBezDefinice = 99;
inline constexpr int VymenaSelhala = 91;

// The order was sent electronically already (its confirmation date is set).
bool OdeslanaElektronickyV(int64_t evidCis);

int VymenObjednavkuV(int64_t evidCis, UkonVymenyV ukon, bool ukaz, TDotazyUkonu& dotazy);

// The orders just written sent one after another without their own
// messages; the user is told how many went and how many did not.
void OdesliZapsaneV(const QList<int64_t>& cisla, TDotazyUkonu& dotazy);

// One confirmed line of an answer.
struct PotvrzeniRadkuVymenyV {
    int radek = 0;
    double mnozPot = 0;
    double cenaPot = 0;
    QString stavPot;
    int stavObj = 0;
};
struct OdpovedVymenyV {
    QString idObj;
    std::vector<PotvrzeniRadkuVymenyV> radky;
};
// Reads the supplier's answer; false when it is no readable document.
bool CtiOdpovedVymenyV(const QByteArray& xml, OdpovedVymenyV& o, QString* chyba = nullptr);

} // namespace stock::objednavkyv
