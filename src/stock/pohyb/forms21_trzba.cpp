// The stock-movement window at the sales desk: the sale type, the payment
// after the write and the cash drawer. The figures and the write of the paid
// amount are trzba.h's; the window shows and asks.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formsd7.h"
#include "stock/pohyb/kontrolazapisu.h"
#include "stock/pohyb/trzba.h"
#include "stock/tisk/pokladna.h"

namespace {

QString txtT(const char* t) { return QString::fromUtf8(t); }

} // namespace

void TFormS21::PostavProdejnu()
{
    const QList<QRadioButton*> typy = RadioGroup2->findChildren<QRadioButton*>();
    for (QRadioButton* r : typy) connect(r, &QRadioButton::clicked, this, [this] { RadioGroup2Click(); });

    btnSuplik = new QPushButton(txtT("Otevřít kasu (Ctrl-O)"));
    btnSuplik->setObjectName(QStringLiteral("btnSuplik"));
    btnSuplik->setFocusPolicy(Qt::NoFocus);
    connect(btnSuplik, &QPushButton::clicked, this, [this] { btnSuplikClick(); });
    if (auto* g = qobject_cast<QGridLayout*>(RadioGroup2->parentWidget() ? RadioGroup2->parentWidget()->layout() : nullptr))
        g->addWidget(btnSuplik, 1, 6);
    auto* ctrlO = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    ctrlO->setContext(Qt::WidgetWithChildrenShortcut);
    connect(ctrlO, &QShortcut::activated, this, [this] {
        if (stav.pprodej) btnSuplikClick();
    });
    NactiProdavajici();
}

void TFormS21::RadioGroup2Click()
{
    if (!pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    const int typ = TypProdejeOkna();
    const stock::pohyb::HlavaTypuProdeje h = stock::pohyb::HlavaProdeje(typ, [](const QString& dp) {
        return DataModule1 ? stock::pohyb::DanDoklDruhu(DataModule1->pFIBDBData, dp) : QString();
    });
    MemTable& t = pamet.S091;
    if (t.state() == MemTable::State::Browse) t.Edit();
    t.FieldByName(QStringLiteral("DP")).setAsString(h.dp);
    t.FieldByName(QStringLiteral("KNIHAFA")).setAsInteger(h.knihaFa);
    if (h.formaUhr) t.FieldByName(QStringLiteral("FORMAUHR")).setAsString(*h.formaUhr);
    ZobrazHlavu();
    for (const QString& zprava : h.hlaseni) dotazy.Oznameni(zprava);
    // The new movement type is validated and applied as if it were typed.
    value1.clear();
    DBEditExit(QStringLiteral("DP"), QStringLiteral("DBEdit2"));
    // The movement type's defaults put its own payment form in; the desk's
    // form for the sale type is what the cashier chose.
    if (h.formaUhr && !h.formaUhr->isEmpty() && t.isActive() && !t.IsEmpty()) {
        if (t.state() == MemTable::State::Browse) t.Edit();
        t.FieldByName(QStringLiteral("FORMAUHR")).setAsString(*h.formaUhr);
    }
    // A card sale is one by its sale type too, where the desk sells by card
    // on its cash movement type: the total is charged to the heller from
    // now on, and the takings go to the card's column.
    if (t.isActive() && !t.IsEmpty()) {
        if (t.state() == MemTable::State::Browse) t.Edit();
        const MemField oz = t.FieldByName(QStringLiteral("KODOZ"));
        if (typ == stock::pohyb::ProdejKartou) oz.setAsInteger(stock::pohyb::KodOZKartou);
        else if (oz.AsInteger() == stock::pohyb::KodOZKartou) oz.setAsInteger(0);
    }
    if (stav.S003.Typ.str().trimmed() == QLatin1String("PR")) {
        value1.clear();
        DBEditExit(QStringLiteral("FORMAUHR"), QStringLiteral("DBEdit10"));
    }
    S092AfterPost();
    ZobrazHlavu();
    // A type the desk is not set for blocks the write until a valid one is chosen.
    btnZapsat->setEnabled(h.povolitZapis());
    if (PageControl1->currentIndex() == 0) DBGrid1->setFocus();
}

Currency TFormS21::ZadejTrzbu(Currency trzbaKc, int64_t doklad)
{
    // The current seller is the program's current user.
    TFormSD7 d(trzbaKc, &pamet.HS03, TH002.Uzivatel.str().trimmed(), this);
    SpustDialog(d);
    // Left without a payment: nothing was paid at the desk.
    const Currency zaplaceno = d.trzba.zaplaceno;
    if (doklad > 0 && DataModule1) {
        const QString chyba = stock::pohyb::ZapisPlaceno(DataModule1->pFIBDBData, doklad, zaplaceno);
        // The document itself stays written.
        if (!chyba.isEmpty()) dotazy.Oznameni(chyba);
    }
    return zaplaceno;
}

void TFormS21::btnSuplikClick()
{
    stock::Suplik(false, true);
    if (DBGrid1->isVisible() && DBGrid1->isEnabled()) DBGrid1->setFocus();
}
