#include "stock/polozky/framesf1.h"
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include "platform/ui.h"

// Placeholder until the editor is built: a frame without fields.
struct TFrameSF1::Private { MemTable s112{QStringLiteral("S112")}; };
MemTable& TFrameSF1::Varianty() { return d->s112; }

TFrameSF1::TFrameSF1(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>())
{
    auto* l = new QVBoxLayout(this);
    PageControlSF1 = new QTabWidget(this);
    l->addWidget(PageControlSF1);
}
TFrameSF1::~TFrameSF1() = default;
void TFrameSF1::TextInfoInit() {}
void TFrameSF1::S010Init() {}
void TFrameSF1::CenyInit() {}
void TFrameSF1::ComboBox9Init() {}
void TFrameSF1::DetailInit(bool, bool) {}
bool TFrameSF1::Otevri(db::Transaction&, const QString&) { return false; }
void TFrameSF1::NovaPolozka() {}
void TFrameSF1::Oprava() {}
void TFrameSF1::ZrusUpravy() {}
void TFrameSF1::PrevezmiPole() {}
bool TFrameSF1::Nova() const { return false; }
bool TFrameSF1::Upravy() const { return false; }
stock::ZnakyPneu TFrameSF1::Znaky() const { return {}; }
void TFrameSF1::VytvorNazevPopis() {}
void TFrameSF1::CenaZRabatu() {}
void TFrameSF1::SpoctiPrirazky() {}
QColor TFrameSF1::BarvaEAN(const QString&, const QString&) { return {}; }
void TFrameSF1::KontrolaS112() {}
void TFrameSF1::NastavS112() {}
QLineEdit* TFrameSF1::pole(const QString&) const { return nullptr; }
