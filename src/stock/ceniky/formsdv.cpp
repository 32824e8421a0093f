/*
 * Offers one tick per price column, preset from the logged-in user's parameters. Nastavit writes
 * all ticks back and accepts, while Konec closes the dialog without storing anything.
 */
#include "stock/ceniky/formsdv.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include "shared/context/th002.h"
#include "shared/records/parametry.h"

namespace {

struct VolbaSDV {
    const char* klic;
    const char* titulek;
};

// The key serves both as the parameter name and as the end of the checkbox's object name. The
// order here is the order on screen, and a new entry is loaded, shown and saved without further
// code.
const VolbaSDV kVolbySDV[] = {
    {"EPCENA", "C0 - základní prodejní cena bez DPH"},
    {"EPCENAD", "C8 - základní prodejní cena včetně DPH"},
    {"EPCENA1", "C1 - dealerská prodejní cena 1"},
    {"EPCENA2", "C2 - dealerská prodejní cena 2"},
    {"EPCENA3", "C3 - dealerská prodejní cena 3"},
    {"EPCENA4", "C4 - dealerská prodejní cena 4"},
    {"EPCENA5", "C5 - dealerská prodejní cena 5"},
    {"ECENA", "CN - skladová cena (cena pořízení)"},
    {"EPRUMCENA1", "CP - průměrná cena 1"},
    {"EPRUMCENA2", "CQ - průměrná cena 2"},
};

} // namespace

TFormSDV::TFormSDV(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSDV"));
    setWindowTitle(QStringLiteral("Nastavení oprav prodejních cen"));
    auto* v = new QVBoxLayout(this);
    for (const VolbaSDV& o : kVolbySDV) {
        Volba x{QLatin1String(o.klic), new QCheckBox(QString::fromUtf8(o.titulek), this)};
        x.box->setObjectName(QStringLiteral("CheckBox") + x.klic);
        // Only "A", after trimming, ticks the box; "N", an empty text or anything else leaves it
        // clear.
        x.box->setChecked(VratParam(TH002.CU, x.klic).trimmed() == QLatin1String("A"));
        v->addWidget(x.box);
        volby.push_back(x);
    }
    btnNastav = new QPushButton(QStringLiteral("Nastavit"), this);
    btnNastav->setObjectName(QStringLiteral("btnNastav"));
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    connect(btnNastav, &QPushButton::clicked, this, [this] { btnNastavClick(); });
    connect(btnKonec, &QPushButton::clicked, this, [this] { reject(); });
    auto* t = new QHBoxLayout;
    t->addStretch();
    t->addWidget(btnNastav);
    t->addWidget(btnKonec);
    v->addLayout(t);
}

// Returns null for a key that is not in the table, so callers have to check the result.
QCheckBox* TFormSDV::box(const QString& klic) const
{
    for (const Volba& v : volby)
        if (v.klic == klic) return v.box;
    return nullptr;
}

void TFormSDV::btnNastavClick()
{
    // Every key is written, changed or not, so after the first confirmation each column has an
    // explicit "A" or "N".
    for (const Volba& v : volby) ZapisParam(TH002.CU, v.klic, v.box->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    accept();
}
