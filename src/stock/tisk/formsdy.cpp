#include "stock/tisk/formsdy.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormSDY::TFormSDY(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSDY"));
    setWindowTitle(QStringLiteral("Tisk ceníku položek"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    const auto pole = [&](int r, const char* popis, QLineEdit*& e, int delka, int sloupec = 1) {
        if (sloupec == 1) g->addWidget(new QLabel(QString::fromUtf8(popis), this), r, 0);
        e = new QLineEdit(this);
        e->setMaxLength(delka);
        g->addWidget(e, r, sloupec);
    };
    pole(0, "Číslo položky od - do", EditCislo1, 15);
    pole(0, "", EditCislo2, 15, 2);
    pole(1, "Název položky", EditNazev, 50);
    pole(2, "Stat. skupina", EditStat1, 3);
    pole(3, "Kód ceníku", EditKodCen, 3);
    pole(3, "", EditMena, 3, 2);
    EditMena->setReadOnly(true);
    pole(4, "Uživatelské třídění", EditTrideni, 200);
    pole(5, "Podmínka", EditPodminka, 200);
    for (QLineEdit* e : {EditTrideni, EditPodminka}) {
        e->setEnabled(false);
        e->setToolTip(QStringLiteral("Vlastní třídění a podmínka ceníku přijdou později."));
    }
    l->addLayout(g);
    ListBoxDruh = new QListWidget(this);
    l->addWidget(new QLabel(QStringLiteral("Druh ceníku"), this));
    l->addWidget(ListBoxDruh);
    auto* t = new QGroupBox(QStringLiteral("Třídit podle"), this);
    auto* ht = new QHBoxLayout(t);
    RadioCisel = new QRadioButton(QStringLiteral("Čísel"), t);
    RadioNazvu = new QRadioButton(QStringLiteral("Názvu, popisu"), t);
    RadioPopisu = new QRadioButton(QStringLiteral("Popisu"), t);
    RadioUzivatel = new QRadioButton(QStringLiteral("Uživatelské třídění"), t);
    RadioUzivatel->setEnabled(false);
    RadioUzivatel->setToolTip(QStringLiteral("Vlastní třídění ceníku (i podle stromu) přijde později."));
    RadioNazvu->setChecked(true);
    for (QRadioButton* r : {RadioCisel, RadioNazvu, RadioPopisu, RadioUzivatel}) ht->addWidget(r);
    l->addWidget(t);
    CheckBoxOznacene = new QCheckBox(QStringLiteral("Jen označené položky"), this);
    CheckBoxBezSD = new QCheckBox(QStringLiteral("Bez spotřební daně"), this);
    CheckBoxObrazky = new QCheckBox(QStringLiteral("Tisknout obrázky"), this);
    CheckBoxObrazky->setEnabled(false);
    CheckBoxObrazky->setToolTip(QStringLiteral("Obrázky položek v ceníku přijdou později."));
    for (QCheckBox* c : {CheckBoxOznacene, CheckBoxBezSD, CheckBoxObrazky}) l->addWidget(c);
    auto* b = new QHBoxLayout;
    btnTisk = new QPushButton(QStringLiteral("Tisk"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    b->addStretch();
    b->addWidget(btnTisk);
    b->addWidget(btnKonec);
    l->addLayout(b);
    connect(btnTisk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormSDY::NastavDruhy(const QList<QPair<QString, QString>>& druhy, bool oznacene)
{
    ListBoxDruh->clear();
    sablony_.clear();
    for (const auto& d : druhy) {
        sablony_ << d.first;
        ListBoxDruh->addItem(d.second.isEmpty() ? d.first : d.second);
    }
    ListBoxDruh->setFixedHeight(18 * int(druhy.size()) + 33);
    if (!druhy.isEmpty()) ListBoxDruh->setCurrentRow(0);
    CheckBoxOznacene->setChecked(oznacene);
    CheckBoxOznacene->setEnabled(oznacene);
}

QString TFormSDY::Sablona() const
{
    if (CheckBoxBezSD->isChecked()) return QStringLiteral("TPOLCENB");
    const int i = ListBoxDruh->currentRow();
    return i >= 0 && i < sablony_.size() ? sablony_.at(i) : QString();
}

QString TFormSDY::Zadani(stock::ZadaniCeniku& z) const
{
    z.cislo1 = EditCislo1->text().trimmed().toUpper();
    z.cislo2 = EditCislo2->text().trimmed().toUpper();
    z.nazev = EditNazev->text().trimmed();
    z.stat1 = EditStat1->text().trimmed();
    z.kodCen = EditKodCen->text().trimmed().toUpper();
    z.trideni = RadioCisel->isChecked() ? 0 : RadioPopisu->isChecked() ? 2 : 1;
    z.jenOznacene = CheckBoxOznacene->isEnabled() && CheckBoxOznacene->isChecked();
    z.bezSpotrebniDane = CheckBoxBezSD->isChecked();
    if (Sablona().isEmpty()) return QStringLiteral("Není zvolen druh ceníku !");
    return stock::KontrolaCeniku(z);
}
