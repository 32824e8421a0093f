/*
 * Shows the prices of one item in CZK, EUR and PLN, with and without VAT, for wholesale and retail
 * in the shop and the e-shop. VypocetCen loads them into info_ and ukaz spreads them over two
 * read-only tables; leaving a VAT rate box loads them again for the item kept in cislo_. The
 * Slovak and Polish rates are read per user when the window is built and stored when it is
 * destroyed. RegistrujInfoCen hangs this window and the low-price question on the shared dialog
 * hooks, so it has to run before those hooks are used.
 */
#include "stock/ceniky/formse5.h"
#include "stock/ceniky/formsge.h"
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"

namespace cen = stock::ceniky;

namespace {

// The VAT rates of the neighbours' standard rate, per user: both 23 % since 2025.
const QString kKlicSazbySK = QStringLiteral("INFOCENSK");
const QString kKlicSazbyPL = QStringLiteral("INFOCENPL");
// Put into a rate box when the user has no stored rate. sazbaSE5 falls back to the same 23 as a
// number, so the two have to change together.
const QString kVychoziSazbaSE5 = QStringLiteral("23");

// The order matters: ukaz works out from the row number which price belongs where.
const char* const kRadkySE5[] = {"VO prodejna", "VO eshop", "MO prodejna", "MO eshop"};

// A missing price leaves the cell empty, while a price of zero is still printed as a number.
QString castkaSE5(const std::optional<Currency>& c)
{
    return c ? format::formatCurrency(QStringLiteral("#,##0.00"), *c) : QString();
}

// Accepts a rate from 0 up to, but not including, 100: "19" gives 19, while "100", "-5" and an
// empty or unreadable text give 23.
Currency sazbaSE5(const QLineEdit* e)
{
    const std::optional<Currency> c = Currency::parse(e->text());
    return c && *c >= Currency() && *c < Currency::fromInt(100) ? *c : Currency::fromInt(23);
}

QTableWidget* tabulkaSE5(QWidget* rodic, const char* jmeno, const QStringList& sloupce)
{
    auto* t = new QTableWidget(4, int(sloupce.size()), rodic);
    t->setObjectName(QLatin1String(jmeno));
    // This also creates the header items that ukaz later renames, so horizontalHeaderItem does not
    // return null there.
    t->setHorizontalHeaderLabels(sloupce);
    QStringList radky;
    for (const char* r : kRadkySE5) radky << QString::fromUtf8(r);
    t->setVerticalHeaderLabels(radky);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setFocusPolicy(Qt::NoFocus);
    return t;
}

void bunkaSE5(QTableWidget* t, int r, int s, const std::optional<Currency>& c)
{
    auto* i = new QTableWidgetItem(castkaSE5(c));
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The table takes over the item and deletes the one it replaces, so filling the cells again
    // after a changed rate leaks nothing.
    t->setItem(r, s, i);
}

} // namespace

TFormSE5::TFormSE5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSE5"));
    setWindowTitle(QStringLiteral("Informace o cenách položky"));
    postav();
    const QString sk = VratParam(TH002.CU, kKlicSazbySK).trimmed();
    const QString pl = VratParam(TH002.CU, kKlicSazbyPL).trimmed();
    // setText does not emit editingFinished, so filling the boxes starts no calculation; the first
    // one comes from the caller through VypocetCen.
    EditSazbaSK->setText(sk.isEmpty() ? kVychoziSazbaSE5 : sk);
    EditSazbaPL->setText(pl.isEmpty() ? kVychoziSazbaSE5 : pl);
    connect(EditSazbaSK, &QLineEdit::editingFinished, this, [this] { VypocetCen(cislo_); });
    connect(EditSazbaPL, &QLineEdit::editingFinished, this, [this] { VypocetCen(cislo_); });
}

// Stores the rates however the window was closed. The boxes are still alive here, as child widgets
// are deleted later by the base class. An emptied box is stored as empty text, which the
// constructor turns back into 23.
TFormSE5::~TFormSE5()
{
    ZapisParam(TH002.CU, kKlicSazbySK, EditSazbaSK->text().trimmed());
    ZapisParam(TH002.CU, kKlicSazbyPL, EditSazbaPL->text().trimmed());
}

void TFormSE5::postav()
{
    PanelHlava = new QLabel(this);
    PanelHlava->setObjectName(QStringLiteral("PanelHlava"));
    QFont f = PanelHlava->font();
    f.setPointSize(12);
    PanelHlava->setFont(f);
    EditSazbaSK = new QLineEdit(this);
    EditSazbaSK->setObjectName(QStringLiteral("EditSazbaSK"));
    EditSazbaPL = new QLineEdit(this);
    EditSazbaPL->setObjectName(QStringLiteral("EditSazbaPL"));
    auto* sazby = new QHBoxLayout;
    sazby->addWidget(new QLabel(QStringLiteral("Sazba DPH SK (%)"), this));
    sazby->addWidget(EditSazbaSK);
    sazby->addWidget(new QLabel(QStringLiteral("Sazba DPH PL (%)"), this));
    sazby->addWidget(EditSazbaPL);
    sazby->addStretch();
    GridSDPH = tabulkaSE5(this, "GridSDPH", {QStringLiteral("CZK"), QStringLiteral("EUR"), QStringLiteral("PLN"),
                                              QStringLiteral("EUR - SK"), QStringLiteral("PLN - PL")});
    GridBezDPH = tabulkaSE5(this, "GridBezDPH", {QStringLiteral("CZK"), QStringLiteral("EUR"), QStringLiteral("PLN")});
    const auto skupina = [this](const QString& titulek, QTableWidget* t) {
        auto* g = new QGroupBox(titulek, this);
        auto* l = new QVBoxLayout(g);
        l->addWidget(t);
        return g;
    };
    btnKonec = new QPushButton(QStringLiteral("Konec (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    btnKonec->setAutoDefault(false);
    connect(btnKonec, &QPushButton::clicked, this, [this] { reject(); });
    auto* v = new QVBoxLayout(this);
    v->addWidget(PanelHlava);
    v->addLayout(sazby);
    v->addWidget(skupina(QStringLiteral("Ceny včetně DPH"), GridSDPH));
    v->addWidget(skupina(QStringLiteral("Ceny bez DPH"), GridBezDPH));
    v->addWidget(btnKonec, 0, Qt::AlignRight);
    resize(760, 420);
}

// Loads and shows the prices of one item, and returns true only when they are on the screen. A
// database error and an unknown item are reported here, so the caller needs no message of its own.
bool TFormSE5::VypocetCen(const QString& cislo)
{
    cislo_ = cislo;
    // Emptied first, so that a failed load cannot leave the prices of the previous item in info_.
    info_.reset();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // The exchange rates come from the database, the two foreign VAT rates from the boxes as
        // they stand now.
        cen::TKurzyInfoCen k = cen::KurzyInfoCen(tr);
        k.sazbaSK = sazbaSE5(EditSazbaSK);
        k.sazbaPL = sazbaSE5(EditSazbaPL);
        info_ = cen::InfoCenPolozky(tr, cislo, k);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return false;
    }
    if (!info_) {
        ui::ShowMessage(QStringLiteral("Položka ") + cislo + QStringLiteral(" není v seznamu položek !"));
        return false;
    }
    ukaz();
    return true;
}

// Needs a loaded info_, which VypocetCen checks before the call.
void TFormSE5::ukaz()
{
    PanelHlava->setText(QStringLiteral("  ") + info_->nazev + QStringLiteral("  ") + info_->popis);
    GridSDPH->horizontalHeaderItem(3)->setText(QStringLiteral("EUR - SK(") + EditSazbaSK->text().trimmed() + QStringLiteral("%)"));
    GridSDPH->horizontalHeaderItem(4)->setText(QStringLiteral("PLN - PL(") + EditSazbaPL->text().trimmed() + QStringLiteral("%)"));
    for (int r = 0; r < 4; ++r) {
        // The rows: VO shop, VO e-shop, MO shop, MO e-shop.
        const cen::TRadekInfoCen& s = info_->radky[r / 2];
        // radky holds the prices with VAT at 0 and 1 and those without at 2 and 3, wholesale
        // before retail; e picks the shop (0) or the e-shop (1). Row 3, the retail e-shop, thus
        // reads radky[1] and radky[3] with e = 1.
        const cen::TRadekInfoCen& b = info_->radky[2 + r / 2];
        const int e = r % 2;
        bunkaSE5(GridSDPH, r, 0, s.czk[e]);
        bunkaSE5(GridSDPH, r, 1, s.eur[e]);
        bunkaSE5(GridSDPH, r, 2, s.pln[e]);
        bunkaSE5(GridSDPH, r, 3, s.eurSK[e]);
        bunkaSE5(GridSDPH, r, 4, s.plnPL[e]);
        bunkaSE5(GridBezDPH, r, 0, b.czk[e]);
        bunkaSE5(GridBezDPH, r, 1, b.eur[e]);
        bunkaSE5(GridBezDPH, r, 2, b.pln[e]);
    }
}

void stock::ceniky::RegistrujInfoCen()
{
    stock::dialogyCen().infoCeny = [](const QString& cislo) {
        TFormSE5 d(PlochaOken());
        // The window opens only if the prices were loaded; otherwise the user has already seen why
        // not, and d is destroyed unshown.
        if (d.VypocetCen(cislo)) SpustDialog(d);
    };
    // Only the button confirms the low price: a window closed otherwise keeps the old one.
    stock::dialogyCen().nizkaCena = [](const stock::VstupNizkeCeny& v) {
        TFormSGE d(v, PlochaOken());
        return SpustDialog(d) == QDialog::Accepted;
    };
}
