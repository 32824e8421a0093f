#include "stock/polozky/pneusf1.h"
#include <QGroupBox>
#include <QTableView>
#include "platform/memtable/memtable.h"

// Placeholders until the tyre side is built.
namespace stock {
struct PneuSF1::Private { QWidget* panel = nullptr; };
PneuSF1::PneuSF1(HostitelPneu&) : d(std::make_unique<Private>()) {}
PneuSF1::~PneuSF1() = default;
bool PneuSF1::RozlozeniPneu() { return false; }
QWidget* PneuSF1::Panel() { if (!d->panel) { d->panel = new QWidget; d->panel->hide(); } return d->panel; }
void PneuSF1::PoZobrazeni() {}
void PneuSF1::PoNove() {}
QString PneuSF1::PoOpusteni(const QString&) { return {}; }
ZnakyPneu PneuSF1::Znaky() const { return {}; }
void PneuSF1::Objem() {}
void PneuSF1::CisloPneu() {}
void PneuSF1::NazevPneu() {}
void PneuSF1::PopisPneu() {}

struct VariantySF1::Private { QGroupBox* g = nullptr; QTableView* grid = nullptr; MemTable t{QStringLiteral("S112")}; };
VariantySF1::VariantySF1(HostitelPneu&) : d(std::make_unique<Private>()) {}
VariantySF1::~VariantySF1() = default;
QGroupBox* VariantySF1::Skupina() { if (!d->g) { d->g = new QGroupBox; d->grid = new QTableView(d->g); d->g->hide(); } return d->g; }
MemTable& VariantySF1::S112() { return d->t; }
QTableView* VariantySF1::DBGridS112() { Skupina(); return d->grid; }
void VariantySF1::NactiS112() {}
void VariantySF1::Otevri() {}
void VariantySF1::KontrolaS112() {}
void VariantySF1::NastavS112() {}
void VariantySF1::PoOpusteni(const QString&, const QString&) {}
void VariantySF1::NastavEditaci(bool) {}
QColor VariantySF1::BarvaEAN(const QString&, const QString&) { return {}; }
}   // namespace stock
