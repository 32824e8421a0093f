#include "admin/formhdm.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/context/datamodule1.h"

namespace {

QString txtHdmF(const char* t) { return QString::fromUtf8(t); }

} // namespace

TFormHDM::TFormHDM(int cu, const QString& tabulka, QWidget* parent)
    : QDialog(parent), cu1_(cu), tab1_(tabulka.trimmed().toUpper()), sluzba_(DataModule1->pFIBDBSys, DataModule1->pFIBDBData)
{
    setObjectName(QStringLiteral("FormHDM"));
    setWindowTitle(txtHdmF("Nastavení přístupu k údajům tabulky"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(txtHdmF("Tabulka: ") + tab1_, this));
    auto* m = new QGridLayout;
    m->addWidget(new QLabel(txtHdmF("Dostupné údaje:"), this), 0, 0);
    LabelVybrane = new QLabel(txtHdmF("Vybrané údaje:"), this);
    m->addWidget(LabelVybrane, 0, 2);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    for (QListWidget* l : {ListBox1, ListBox2}) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m->addWidget(ListBox1, 1, 0);
    m->addWidget(ListBox2, 1, 2);
    auto* presuny = new QVBoxLayout;
    const auto tlacitko = [this](QPushButton*& b, const char* jmeno, const char* text, QBoxLayout* kam) {
        b = new QPushButton(txtHdmF(text), this);
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        kam->addWidget(b);
    };
    tlacitko(btnPridej, "btnPridej", ">", presuny);
    tlacitko(btnPridejVse, "btnPridejVse", ">>", presuny);
    tlacitko(btnOdeber, "btnOdeber", "<", presuny);
    tlacitko(btnOdeberVse, "btnOdeberVse", "<<", presuny);
    presuny->addStretch();
    m->addLayout(presuny, 1, 1);
    lay->addLayout(m, 1);
    auto* konec = new QHBoxLayout;
    tlacitko(btnPovolit, "btnPovolit", "Povolit přístup", konec);
    tlacitko(btnZakazat, "btnZakazat", "Zakázat přístup", konec);
    tlacitko(btnKonec, "btnKonec", "Konec", konec);
    lay->addLayout(konec);
    connect(btnPridej, &QPushButton::clicked, this, [this] { presun(ListBox1, ListBox2, false); });
    connect(btnPridejVse, &QPushButton::clicked, this, [this] { presun(ListBox1, ListBox2, true); });
    connect(btnOdeber, &QPushButton::clicked, this, [this] { presun(ListBox2, ListBox1, false); });
    connect(btnOdeberVse, &QPushButton::clicked, this, [this] { presun(ListBox2, ListBox1, true); });
    connect(btnPovolit, &QPushButton::clicked, this, [this] { done(ui::Yes); });
    connect(btnZakazat, &QPushButton::clicked, this, [this] { done(ui::No); });
    connect(btnKonec, &QPushButton::clicked, this, [this] { done(ui::Cancel); });
    resize(520, 420);
}

void TFormHDM::NaplnListBoxy()
{
    const TPravaUdaju p = sluzba_.NaplnListBoxy(cu1_, tab1_);
    su_ = p.dostupne + p.vybrane;
    ListBox1->clear();
    ListBox2->clear();
    ListBox1->addItems(p.dostupne);
    ListBox2->addItems(p.vybrane);
    LabelVybrane->setText(p.pravo == TSluzbaPravUdaju::kPovolit   ? txtHdmF("Vybrané údaje (povoleny)")
                          : p.pravo == TSluzbaPravUdaju::kZakazat ? txtHdmF("Vybrané údaje (zakázány)")
                                                                  : txtHdmF("Vybrané údaje:"));
    nastavTlacitka();
}

void TFormHDM::presun(QListWidget* z, QListWidget* kam, bool vse)
{
    for (int i = 0; i < z->count();) {
        QListWidgetItem* it = z->item(i);
        if (vse || it->isSelected()) kam->addItem(z->takeItem(i)->text());
        else ++i;
    }
    nastavTlacitka();
}

void TFormHDM::nastavTlacitka()
{
    btnPridej->setEnabled(ListBox1->count() > 0);
    btnPridejVse->setEnabled(ListBox1->count() > 0);
    btnOdeber->setEnabled(ListBox2->count() > 0);
    btnOdeberVse->setEnabled(ListBox2->count() > 0);
}

QStringList TFormHDM::vybrane() const
{
    QStringList s;
    for (int i = 0; i < ListBox2->count(); ++i) s << ListBox2->item(i)->text();
    return s;
}

bool TFormHDM::ZapisOpravneni(int p1)
{
    const TVysledekUkonu v = sluzba_.ZapisOpravneni(cu1_, tab1_, vybrane(), p1);
    ui::ShowMessage(v ? txtHdmF("Oprávnění na vybrané údaje tabulky ") + tab1_ + txtHdmF(" byly zapsány !") : v.zprava);
    return v.hotovo();
}

void SpustPravaUdaju(int cu, const QString& tabulka, QWidget* parent)
{
    TFormHDM okno(cu, tabulka, parent);
    okno.NaplnListBoxy();
    const int r = SpustDialog(okno);
    if (r != ui::Yes && r != ui::No) return;
    if (okno.vybrane().isEmpty()) {
        ui::ShowMessage(txtHdmF("Pro zápis oprávnění nejsou vybrány žádné údaje !"));
        return;
    }
    okno.ZapisOpravneni(r == ui::Yes ? TSluzbaPravUdaju::kPovolit : TSluzbaPravUdaju::kZakazat);
}
