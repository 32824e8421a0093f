#include "addresses/formudk.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/context/hlavniokno.h"

namespace {

QString txtUDK(const char* t) { return QString::fromUtf8(t); }

} // namespace

TFormUDK::TFormUDK(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUDK"));
    setWindowTitle(txtUDK("  Status \"nespolehlivý plátce\""));
    QFont pismo(QStringLiteral("Tahoma"));
    pismo.setPixelSize(13);
    setFont(pismo);
    auto* hlavni = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    auto pole = [&](int r, const char* popis, const char* jmeno) {
        g->addWidget(new QLabel(txtUDK(popis)), r, 0);
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("color: blue;"));
        g->addWidget(e, r, 1);
        return e;
    };
    EditNazev = pole(0, "Název plátce", "Nazev1");
    EditDIC = pole(1, "DIČ plátce", "DIC");
    EditStatus = pole(2, "Nespolehlivý plátce:", "StatusPlatce");
    EditStatus->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 16px;"));
    EditCisloFU = pole(3, "Číslo FÚ", "CisloFU");
    btnKonec = new QPushButton(txtUDK("Konec (Esc)"));
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    g->addWidget(btnKonec, 0, 2, Qt::AlignTop | Qt::AlignRight);
    hlavni->addLayout(g);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);

    auto* skupina = new QGroupBox(txtUDK("Zveřejněné bankovní účty"));
    auto* l = new QVBoxLayout(skupina);
    Ucty = new QStandardItemModel(0, 5, this);
    Ucty->setHorizontalHeaderLabels({txtUDK("Řádek"), txtUDK("Datum zveřejnění"), txtUDK("Číslo účtu"), txtUDK("Kód banky"),
                                     txtUDK("Stav")});
    GridUcty = new QTableView;
    GridUcty->setObjectName(QStringLiteral("GridUcty"));
    GridUcty->setModel(Ucty);
    GridUcty->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridUcty->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->addWidget(GridUcty);
    hlavni->addWidget(skupina, 1);
    resize(620, 420);
}

void TFormUDK::UkazStatus1(const QString& aNaz, const QStringList& XL)
{
    status = stavplatce::Precti(aNaz, XL);
    zobraz();
}

void TFormUDK::zobraz()
{
    EditNazev->setText(status.nazev);
    EditDIC->setText(status.dic);
    EditStatus->setText(status.statusPlatce);
    EditCisloFU->setText(status.cisloFU);
    Ucty->setRowCount(0);
    for (const stavplatce::Ucet& u : status.ucty) {
        Ucty->appendRow({new QStandardItem(QString::number(u.radek)),
                         new QStandardItem(u.datumZverejneni.toString(QStringLiteral("dd.MM.yyyy"))),
                         new QStandardItem(u.cisloUctu), new QStandardItem(u.smer), new QStandardItem(u.stav)});
    }
}

void TFormUDK::KontrolaUctu()
{
    const int i = stavplatce::KontrolaUctu(status, BankUcet);
    zobraz();
    if (i >= 0) {
        GridUcty->setCurrentIndex(Ucty->index(i, 0));
        return;
    }
    ui::ShowMessage(stavplatce::TextNeniVSeznamu(BankUcet));
    if (Ucty->rowCount() > 0) GridUcty->setCurrentIndex(Ucty->index(0, 0));
}

void TFormUDK::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!zkontrolovano_ && !BankUcet.isEmpty()) {
        zkontrolovano_ = true;
        KontrolaUctu();
    }
}

void UkazStatusPlatce(const QString& aNaz, const QString& aUcet, const QStringList& XL)
{
    TFormUDK d(hlavniOkno() ? hlavniOkno()->okno() : nullptr);
    d.BankUcet = aUcet;
    d.UkazStatus1(aNaz, XL);
    SpustDialog(d);
}
