#include "accounting/eet/formudq.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString txtUDQ(const char* t) { return QString::fromUtf8(t); }

QDate datum(const QLineEdit* e) { return QDate::fromString(e->text().trimmed(), QStringLiteral("d.M.yyyy")); }

} // namespace

TFormUDQ::TFormUDQ(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUDQ"));
    setWindowTitle(txtUDQ("Tisk přehledu EET"));
    auto* hlavni = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    int r = 0;
    auto par = [&](const char* popis, const char* j1, QLineEdit*& e1, const char* j2, QLineEdit*& e2) {
        g->addWidget(new QLabel(txtUDQ(popis)), r, 0);
        e1 = new QLineEdit;
        e1->setObjectName(QLatin1String(j1));
        g->addWidget(e1, r, 1);
        if (j2) {
            g->addWidget(new QLabel(QStringLiteral("-")), r, 2);
            e2 = new QLineEdit;
            e2->setObjectName(QLatin1String(j2));
            g->addWidget(e2, r, 3);
        }
        ++r;
    };
    QLineEdit* nic = nullptr;
    par("Datum vystavení", "Datum1", Datum1, "Datum2", Datum2);
    par("Číslo dokladu", "Doklad1", Doklad1, "Doklad2", Doklad2);
    par("Číslo faktury", "Faktura1", Faktura1, "Faktura2", Faktura2);
    par("Částka", "KcCelk1", KcCelk1, "KcCelk2", KcCelk2);
    par("Zdroj (PP,PH,…)", "Zdroj", Zdroj, nullptr, nic);
    par("Označení provozovny", "Kniha1", Kniha1, nullptr, nic);
    par("Označení pokladny", "Popis", Popis, nullptr, nic);
    g->addWidget(new QLabel(txtUDQ("Druh tisku")), r, 0);
    ComboDruh = new QComboBox;
    ComboDruh->setObjectName(QStringLiteral("ComboDruh"));
    ComboDruh->addItems({txtUDQ("Podrobný přehled"), txtUDQ("Součty po dnech")});
    g->addWidget(ComboDruh, r++, 1, 1, 3);
    g->addWidget(new QLabel(txtUDQ("Třídění podle")), r, 0);
    ComboPoradi = new QComboBox;
    ComboPoradi->setObjectName(QStringLiteral("ComboPoradi"));
    ComboPoradi->addItems({txtUDQ("Data vystavení"), txtUDQ("Dokladu"), txtUDQ("Faktur"), txtUDQ("Částky")});
    g->addWidget(ComboPoradi, r++, 1, 1, 3);
    hlavni->addLayout(g);
    auto* tl = new QHBoxLayout;
    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnStorno = new QPushButton(txtUDQ("Storno"));
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    tl->addStretch(1);
    tl->addWidget(btnOK);
    tl->addWidget(btnStorno);
    hlavni->addLayout(tl);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormUDQ::NastavDatumy(const QDate& od, const QDate& po)
{
    Datum1->setText(od.toString(QStringLiteral("dd.MM.yyyy")));
    Datum2->setText(po.toString(QStringLiteral("dd.MM.yyyy")));
}

eetreg::VstupPrehledu TFormUDQ::Vstup() const
{
    eetreg::VstupPrehledu v;
    v.datum1 = datum(Datum1);
    v.datum2 = datum(Datum2);
    v.doklad1 = Doklad1->text().trimmed();
    v.doklad2 = Doklad2->text().trimmed();
    v.faktura1 = Faktura1->text().trimmed();
    v.faktura2 = Faktura2->text().trimmed();
    v.kc1 = KcCelk1->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    v.kc2 = KcCelk2->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    v.zdroj = Zdroj->text().trimmed().toUpper();
    v.provoz = Kniha1->text().trimmed();
    v.pokladna = Popis->text().trimmed();
    v.soucty = ComboDruh->currentIndex() == 1;
    v.trideni = ComboPoradi->currentIndex();
    return v;
}
