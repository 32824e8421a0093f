#include "admin/formh12.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "admin/sluzbah12.h"
#include "books/popisknihy.h"
#include "platform/db/dberror.h"
#include "platform/format.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"

namespace {

QString txtH12(const char* t) { return QString::fromUtf8(t); }

QTableWidget* mrizkaH12(QWidget* rodic, const char* jmeno, const QStringList& hlavicky)
{
    auto* g = new QTableWidget(0, int(hlavicky.size()), rodic);
    g->setObjectName(QLatin1String(jmeno));
    g->setHorizontalHeaderLabels(hlavicky);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    return g;
}

void bunkaH12(QTableWidget* g, int r, int c, const QString& text, bool cislo)
{
    auto* i = new QTableWidgetItem(text);
    if (cislo) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(r, c, i);
}

QString castkaH12(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }

QString pocetH12(const std::optional<int64_t>& n) { return n ? QString::number(*n) : QString(); }

} // namespace

TFormH12::TFormH12(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormH12"));
    setWindowTitle(txtH12("Stav firmy - informace o firmě"));
    auto* lay = new QVBoxLayout(this);
    auto* hlava = new QHBoxLayout;
    LabelFirma = new QLabel(txtH12("Firma: ") + TH002.Nazev.str().trimmed(), this);
    LabelFirma->setObjectName(QStringLiteral("LabelFirma"));
    LabelDatum = new QLabel(txtH12("Stav ke dni: ") + programtime::today().toString(QStringLiteral("dd.MM.yyyy")), this);
    LabelDatum->setObjectName(QStringLiteral("LabelDatum"));
    btnKonec = new QPushButton(txtH12("Zavřít INFO  (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    btnKonec->setAutoDefault(false);
    hlava->addWidget(LabelFirma, 1);
    hlava->addWidget(LabelDatum);
    hlava->addWidget(btnKonec);
    lay->addLayout(hlava);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* finance = new QWidget(PageControl1);
    auto* fl = new QVBoxLayout(finance);
    fl->addWidget(new QLabel(txtH12("Rozbor závazků a pohledávek"), finance));
    DBGridFinance = mrizkaH12(finance, "DBGridFinance",
                              {txtH12("Text"), txtH12("Počet"), txtH12("Celkem"), txtH12("Do splatnosti"),
                               txtH12("Po splatnosti"), txtH12("Do 30 dnů"), txtH12("31 - 90 dnů"),
                               txtH12("91 - 180 dnů"), txtH12("Nad 180 dnů")});
    fl->addWidget(DBGridFinance, 1);
    LabelUhrady = new QLabel(finance);
    LabelUhrady->setObjectName(QStringLiteral("LabelUhrady"));
    fl->addWidget(LabelUhrady);
    PageControl1->addTab(finance, txtH12("Finance"));
    stavba();
    auto* knihy = new QWidget(PageControl1);
    auto* kl = new QVBoxLayout(knihy);
    btnVypocet = new QPushButton(txtH12("Výpočet"), knihy);
    btnVypocet->setObjectName(QStringLiteral("btnVypocet"));
    btnVypocet->setAutoDefault(false);
    kl->addWidget(btnVypocet, 0, Qt::AlignLeft);
    DBGridKnihy = mrizkaH12(knihy, "DBGridKnihy",
                            {txtH12("Modul"), txtH12("Název"), txtH12("Počet celkem"), txtH12("Počet místní"),
                             txtH12("Počet nevyřízených"), txtH12("Počet storno")});
    kl->addWidget(DBGridKnihy, 1);
    PageControl1->addTab(knihy, txtH12("Knihy"));
    lay->addWidget(PageControl1, 1);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnVypocet, &QPushButton::clicked, this, &TFormH12::SpoctiKnihy);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormH12::stranka);
    resize(980, 420);
}

// The pages "Zásoby" and "Prodej".
void TFormH12::stavba()
{
    auto* zasoby = new QWidget(PageControl1);
    auto* zl = new QVBoxLayout(zasoby);
    zl->addWidget(new QLabel(txtH12("Stav zásob"), zasoby));
    DBGridZasoby = mrizkaH12(zasoby, "DBGridZasoby",
                             {txtH12("Sklad"), txtH12("Název skladu"), txtH12("Zůstatek v ceně pořízení"),
                              txtH12("Zůstatek neskladový"), txtH12("Zůstatek celkem"), txtH12("V prodejní ceně bez DPH"),
                              txtH12("V prodejní ceně s DPH")});
    zl->addWidget(DBGridZasoby, 1);
    LabelObjednavky = new QLabel(zasoby);
    LabelObjednavky->setObjectName(QStringLiteral("LabelObjednavky"));
    zl->addWidget(LabelObjednavky);
    PageControl1->addTab(zasoby, txtH12("Zásoby"));
    auto* prodej = new QWidget(PageControl1);
    auto* pl = new QVBoxLayout(prodej);
    auto* tl = new QHBoxLayout;
    btnMesice = new QPushButton(txtH12("Po měsících"), prodej);
    btnTydny = new QPushButton(txtH12("Po týdnech"), prodej);
    btnDny = new QPushButton(txtH12("Po dnech"), prodej);
    int po = 0;
    for (QPushButton* b : {btnMesice, btnTydny, btnDny}) {
        b->setAutoDefault(false);
        tl->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, po] { SpoctiProdej(po); });
        ++po;
    }
    tl->addStretch(1);
    pl->addLayout(tl);
    DBGridProdej = mrizkaH12(prodej, "DBGridProdej",
                             {txtH12("Měsíc"), txtH12("Prodej celkem"), txtH12("Prodej za hotové"), txtH12("Prodej na fakturu")});
    pl->addWidget(DBGridProdej, 1);
    PageControl1->addTab(prodej, txtH12("Prodej"));
}

void TFormH12::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    stranka(PageControl1->currentIndex());
}

void TFormH12::stranka(int index)
{
    if (index == 0 && !finance_) SpoctiFinance();
    if (index == 1 && !zasoby_) SpoctiZasoby();
    if (index == 2 && !prodej_) SpoctiProdej(0);
    if (index == 3 && !knihy_) SpoctiKnihy();
}

void TFormH12::SpoctiFinance()
{
    finance_ = true;
    try {
        const stavfirmy::Finance f = stavfirmy::SpoctiFinance(DataModule1->pFIBDBData, programtime::today());
        DBGridFinance->setRowCount(int(f.radky.size()));
        for (int r = 0; r < f.radky.size(); ++r) {
            const stavfirmy::RadekFinanci& x = f.radky[r];
            bunkaH12(DBGridFinance, r, 0, x.text, false);
            bunkaH12(DBGridFinance, r, 1, QString::number(x.pocet), true);
            int c = 2;
            for (Currency v : {x.celkem, x.doSplat, x.poSplat, x.poSplat30, x.poSplat90, x.poSplat180, x.poSplatNad})
                bunkaH12(DBGridFinance, r, c++, castkaH12(v), true);
        }
        DBGridFinance->resizeColumnsToContents();
        LabelUhrady->setText(txtH12("Zaúčtovány úhrady ke dni: ") +
                             (f.uhradyKeDni.isValid() ? f.uhradyKeDni.toString(QStringLiteral("dd.MM.yyyy")) : QString()));
    } catch (const db::DbError& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

void TFormH12::SpoctiZasoby()
{
    zasoby_ = true;
    try {
        const stavfirmy::Zasoby z = stavfirmy::SpoctiZasoby(DataModule1->pFIBDBData);
        DBGridZasoby->setRowCount(int(z.sklady.size()) + 1);
        Currency soucet[5];
        for (int r = 0; r < z.sklady.size(); ++r) {
            const stavfirmy::RadekZasob& x = z.sklady[r];
            bunkaH12(DBGridZasoby, r, 0, QString::number(x.sklad), true);
            bunkaH12(DBGridZasoby, r, 1, x.nazev, false);
            int c = 0;
            for (Currency v : {x.zukc, x.zupn, x.zucelk, x.zupkc, x.zupkcd}) {
                bunkaH12(DBGridZasoby, r, c + 2, castkaH12(v), true);
                soucet[c] = soucet[c] + v;
                ++c;
            }
        }
        // The foot: every column summed but the warehouse's.
        const int pata = int(z.sklady.size());
        bunkaH12(DBGridZasoby, pata, 1, txtH12("Celkem"), false);
        for (int c = 0; c < 5; ++c) bunkaH12(DBGridZasoby, pata, c + 2, castkaH12(soucet[c]), true);
        DBGridZasoby->resizeColumnsToContents();
        LabelObjednavky->setText(stavfirmy::TextObjednavek(z.uDodavatelu, true) + QStringLiteral("\n\n") +
                                 stavfirmy::TextObjednavek(z.odZakazniku, false) + QStringLiteral("\n"));
    } catch (const db::DbError& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

void TFormH12::SpoctiProdej(int po)
{
    prodej_ = true;
    const char* const titulky[] = {"Měsíc", "Týden", "Den"};
    const stavfirmy::Obdobi obdobi[] = {stavfirmy::Obdobi::Mesic, stavfirmy::Obdobi::Tyden, stavfirmy::Obdobi::Den};
    DBGridProdej->setHorizontalHeaderItem(0, new QTableWidgetItem(txtH12(titulky[po])));
    DBGridProdej->setRowCount(0);
    try {
        const QList<stavfirmy::RadekProdeje> v = stavfirmy::SpoctiProdej(DataModule1->pFIBDBData, TS001.Rok, obdobi[po]);
        DBGridProdej->setRowCount(int(v.size()) + 1);
        Currency soucet[3];
        for (int r = 0; r < v.size(); ++r) {
            bunkaH12(DBGridProdej, r, 0, v[r].obdobi, false);
            int c = 0;
            for (Currency x : {v[r].celkem, v[r].hotove, v[r].faktury}) {
                bunkaH12(DBGridProdej, r, c + 1, castkaH12(x), true);
                soucet[c] = soucet[c] + x;
                ++c;
            }
        }
        bunkaH12(DBGridProdej, int(v.size()), 0, txtH12("Celkem"), false);
        for (int c = 0; c < 3; ++c) bunkaH12(DBGridProdej, int(v.size()), c + 1, castkaH12(soucet[c]), true);
        for (int c = 1; c < 4; ++c) DBGridProdej->setColumnWidth(c, 160);
    } catch (const db::DbError& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

void TFormH12::SpoctiKnihy()
{
    knihy_ = true;
    DBGridKnihy->setRowCount(0);
    try {
        stavfirmy::SpoctiKnihy(DataModule1->pFIBDBData, TH002.Uzel, [this](const stavfirmy::RadekKnih& x) {
            const int r = DBGridKnihy->rowCount();
            DBGridKnihy->insertRow(r);
            bunkaH12(DBGridKnihy, r, 0, x.modul, false);
            bunkaH12(DBGridKnihy, r, 1, x.nazev, false);
            bunkaH12(DBGridKnihy, r, 2, pocetH12(x.celkem), true);
            bunkaH12(DBGridKnihy, r, 3, pocetH12(x.mistni), true);
            bunkaH12(DBGridKnihy, r, 4, pocetH12(x.nevyrizeno), true);
            bunkaH12(DBGridKnihy, r, 5, pocetH12(x.storno), true);
        });
        DBGridKnihy->resizeColumnsToContents();
    } catch (const db::DbError& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

void OtevriStavFirmy()
{
    QWidget* hlavni = hlavniOkno() ? hlavniOkno()->okno() : nullptr;
    TFormH12 d(hlavni);
    SpustDialog(d);
}

void RegistrujStavFirmy()
{
    RegistrujOknoBezKlicu(QStringLiteral("TFormH12"), QStringLiteral("mnuStavFirmy"), QStringLiteral("Stav firmy - INFO"),
                          [] { OtevriStavFirmy(); });
}
