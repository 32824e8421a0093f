#include "stock/pohyb/formsg1.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "platform/format.h"

namespace {

QString sg1Castka(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }
QString sg1Mnozstvi(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.000"), c); }
QString sg1Datum(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

QTableWidget* sg1Mrizka(const QStringList& titulky, const char* jmeno)
{
    auto* g = new QTableWidget(0, int(titulky.size()));
    g->setObjectName(QLatin1String(jmeno));
    g->setHorizontalHeaderLabels(titulky);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

void sg1Bunka(QTableWidget* g, int r, int c, const QString& text, bool cislo = false)
{
    auto* i = new QTableWidgetItem(text);
    if (cislo) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(r, c, i);
}

} // namespace

TFormSG1::TFormSG1(const QList<stock::pohyb::NactenaFaktura>& faktury, const QString& dodavatel, const QDate& den,
                   QWidget* parent)
    : QDialog(parent), faktury_(faktury)
{
    setObjectName(QStringLiteral("FormSG1"));
    setWindowTitle(QStringLiteral("Import přijatých faktur z webové služby"));
    setModal(true);
    resize(900, 560);
    auto* v = new QVBoxLayout(this);
    LabelDodavatel = new QLabel(QStringLiteral("Dodavatel: %1   Datum: %2").arg(dodavatel, sg1Datum(den)));
    LabelDodavatel->setObjectName(QStringLiteral("LabelDodavatel"));
    v->addWidget(LabelDodavatel);
    GridHlavy = sg1Mrizka({QStringLiteral("Faktura"), QStringLiteral("Dodací list"), QStringLiteral("Objednávka"),
                        QStringLiteral("Vystavena"), QStringLiteral("Splatnost"), QStringLiteral("Celkem"),
                        QStringLiteral("Měna")},
                       "GridHlavy");
    GridRadky = sg1Mrizka({QStringLiteral("Řádek"), QStringLiteral("Číslo"), QStringLiteral("Název"),
                        QStringLiteral("Popis"), QStringLiteral("Množství"), QStringLiteral("MJ"),
                        QStringLiteral("Cena"), QStringLiteral("Čárový kód")},
                       "GridRadky");
    GridHlavy->setRowCount(int(faktury_.size()));
    for (int r = 0; r < faktury_.size(); ++r) {
        const stock::pohyb::HlavaFaktury& h = faktury_[r].hlava;
        sg1Bunka(GridHlavy, r, 0, h.puvDoklad.isEmpty() ? h.varSym : h.puvDoklad);
        sg1Bunka(GridHlavy, r, 1, h.dodList);
        sg1Bunka(GridHlavy, r, 2, h.objednavka);
        sg1Bunka(GridHlavy, r, 3, sg1Datum(h.datVyst));
        sg1Bunka(GridHlavy, r, 4, sg1Datum(h.datSplat));
        sg1Bunka(GridHlavy, r, 5, sg1Castka(h.kcCelk), true);
        sg1Bunka(GridHlavy, r, 6, h.mena);
    }
    v->addWidget(GridHlavy, 1);
    v->addWidget(GridRadky, 2);
    auto* t = new QHBoxLayout;
    btnNacist = new QPushButton(QStringLiteral("Načíst data"));
    btnNacist->setObjectName(QStringLiteral("btnNacist"));
    btnNacist->setEnabled(false);
    btnNacist->setToolTip(QStringLiteral("Načtení faktur z webové služby dodavatele přijde s připojením k ní"));
    btnPrijemka = new QPushButton(QStringLiteral("Zapiš příjemku"));
    btnPrijemka->setObjectName(QStringLiteral("btnPrijemka"));
    btnFaktura = new QPushButton(QStringLiteral("Zapiš fakturu"));
    btnFaktura->setObjectName(QStringLiteral("btnFaktura"));
    btnStorno = new QPushButton(QStringLiteral("Storno"));
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    t->addWidget(btnNacist);
    t->addStretch(1);
    for (QPushButton* b : {btnPrijemka, btnFaktura, btnStorno}) t->addWidget(b);
    v->addLayout(t);
    btnPrijemka->setDefault(true);
    const bool nejaka = !faktury_.isEmpty();
    btnPrijemka->setEnabled(nejaka);
    btnFaktura->setEnabled(nejaka);
    connect(btnPrijemka, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnFaktura, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridHlavy, &QTableWidget::currentCellChanged, this, [this](int r) { ukazRadky(r); });
    if (nejaka) GridHlavy->setCurrentCell(0, 0);
    ukazRadky(Vybrana());
}

int TFormSG1::Vybrana() const
{
    const int r = GridHlavy->currentRow();
    return r >= 0 && r < faktury_.size() ? r : -1;
}

void TFormSG1::ukazRadky(int faktura)
{
    GridRadky->setRowCount(0);
    if (faktura < 0 || faktura >= faktury_.size()) return;
    const QList<stock::pohyb::RadekFaktury>& radky = faktury_[faktura].radky;
    GridRadky->setRowCount(int(radky.size()));
    for (int r = 0; r < radky.size(); ++r) {
        const stock::pohyb::RadekFaktury& l = radky[r];
        sg1Bunka(GridRadky, r, 0, QString::number(l.radek), true);
        sg1Bunka(GridRadky, r, 1, l.cislo);
        sg1Bunka(GridRadky, r, 2, l.nazev);
        sg1Bunka(GridRadky, r, 3, l.popis);
        sg1Bunka(GridRadky, r, 4, sg1Mnozstvi(l.mnoz), true);
        sg1Bunka(GridRadky, r, 5, l.mj);
        sg1Bunka(GridRadky, r, 6, sg1Castka(l.cena), true);
        sg1Bunka(GridRadky, r, 7, l.carKod);
    }
}
