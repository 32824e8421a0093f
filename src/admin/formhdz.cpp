#include "admin/formhdz.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/context/datamodule1.h"

namespace {

QString txtHdz(const char* t) { return QString::fromUtf8(t); }

} // namespace

TFormHDZ::TFormHDZ(const QString& jmeno, QWidget* parent) : QDialog(parent), sluzba_(DataModule1->pFIBDBSys, DataModule1->pFIBDBData)
{
    setObjectName(QStringLiteral("FormHDZ"));
    setWindowTitle(txtHdz("Zadání přístupové karty"));
    auto* lay = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    EditJmeno = new QLineEdit(jmeno, this);
    EditJmeno->setObjectName(QStringLiteral("EditJmeno"));
    EditJmeno->setReadOnly(true);
    EditKarta2 = new QLineEdit(this);
    EditKarta2->setObjectName(QStringLiteral("EditKarta2"));
    EditKarta2->setMaxLength(TSluzbaPravUdaju::kDelkaKarty);
    EditKarta2->installEventFilter(this);
    f->addRow(txtHdz("Uživatel"), EditJmeno);
    f->addRow(txtHdz("Kód karty"), EditKarta2);
    lay->addLayout(f);
    lay->addWidget(new QLabel(txtHdz("Přidělené kódy"), this));
    DBGrid1 = new QTableWidget(0, 2, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({txtHdz("Kód karty"), txtHdz("Přiděleno")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(DBGrid1, 1);
    auto* t = new QHBoxLayout;
    btnZapis = new QPushButton(txtHdz("Zapsat"), this);
    btnZapis->setObjectName(QStringLiteral("btnZapis"));
    btnKonec = new QPushButton(txtHdz("Konec (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    for (QPushButton* b : {btnZapis, btnKonec}) {
        b->setAutoDefault(false);
        t->addWidget(b);
    }
    lay->addLayout(t);
    connect(btnZapis, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 320);
}

void TFormHDZ::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    EditKarta2->setFocus();
}

bool TFormHDZ::eventFilter(QObject* o, QEvent* e)
{
    // A reader typing digits through the Czech layout gives the digits.
    if (o == EditKarta2 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString text = k->text();
        if (text.size() == 1 && text.at(0).isPrint()) {
            const QString kod = TSluzbaPravUdaju::KodKarty(text);
            if (kod != text) {
                EditKarta2->insert(kod);
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormHDZ::NaplnKarty(int cu)
{
    const QList<TKartaUzivatele> karty = sluzba_.NaplnKarty(cu);
    DBGrid1->setRowCount(int(karty.size()));
    for (int r = 0; r < karty.size(); ++r) {
        DBGrid1->setItem(r, 0, new QTableWidgetItem(karty[r].karta2));
        DBGrid1->setItem(r, 1, new QTableWidgetItem(karty[r].datZapis.toString(QStringLiteral("dd.MM.yyyy hh:mm"))));
    }
    if (!karty.isEmpty()) DBGrid1->setCurrentCell(0, 0);
}

bool TFormHDZ::ZapisKarty(int cu)
{
    const QString karta = EditKarta2->text().trimmed();
    const TVysledekUkonu v = sluzba_.ZapisKarty(cu, karta);
    ui::ShowMessage(v ? txtHdz("Karta ") + karta + txtHdz(" byla zapsána - OK !") : v.zprava);
    return v.hotovo();
}

void SpustKartuUzivatele(int cu, const QString& jmeno, QWidget* parent)
{
    TFormHDZ okno(jmeno, parent);
    okno.NaplnKarty(cu);
    if (SpustDialog(okno) == QDialog::Accepted) okno.ZapisKarty(cu);
}
