/*
 * Lays out the dialog for marking firms by their GDPR records. It holds no logic beyond accept and
 * reject: the caller fills in the types through the constructor and reads the public widgets after
 * the dialog is accepted. TRadioGroup comes from the shared dialog header.
 */
#include "addresses/formhdr.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "shared/dialogs/formhd0.h"

namespace {
QString R(const char* t) { return QString::fromUtf8(t); }
}   // namespace

TFormHDR::TFormHDR(const QStringList& typy, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormHDR"));
    setWindowTitle(R("Výběr firem podle nastavení GDPR"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    ComboTyp = new QComboBox(this);
    ComboTyp->setObjectName(QStringLiteral("ComboTyp"));
    ComboTyp->addItems(typy);
    EditDuvod = new QLineEdit(this);
    EditDuvod->setObjectName(QStringLiteral("EditDuvod"));
    f->addRow(R("Typ zpracování"), ComboTyp);
    f->addRow(R("Důvod zpracování"), EditDuvod);
    l->addLayout(f);
    RadioGroup1 = new TRadioGroup(R("Vybrat"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // The position of an item is the value the caller gets from itemIndex, so a new item in the
    // middle would shift the later ones; the item for records containing the chosen type is 2.
    // Items 2 and 3 refer to ComboTyp and item 6 to EditDuvod, and both fields stay enabled for
    // all choices.
    RadioGroup1->setItems({R("Bez nastavení GDPR"), R("Bez platného důvodu zpracování"), R("Nastavení obsahuje zvolený typ"),
                           R("Nastavení neobsahuje zvolený typ"), R("S ukončeným souhlasem"), R("S odvolaným souhlasem"),
                           R("Se zadaným důvodem zpracování"), R("S omezením zpracování údajů")});
    // Preselected so that the dialog cannot be confirmed without a choice.
    RadioGroup1->setItemIndex(0);
    l->addWidget(RadioGroup1);
    CheckPrepsat = new QCheckBox(R("Přepsat značky"), this);
    CheckPrepsat->setObjectName(QStringLiteral("CheckPrepsat"));
    // Overwriting the marks is the default; the user has to untick it to avoid that.
    CheckPrepsat->setChecked(true);
    l->addWidget(CheckPrepsat);
    auto* tl = new QHBoxLayout;
    btnOK = new QPushButton(R("Vybrat firmy podle zadání"), this);
    btnKonec = new QPushButton(R("Konec"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    tl->addStretch();
    tl->addWidget(btnOK);
    tl->addWidget(btnKonec);
    l->addLayout(tl);
    // Accepts without checking the entries, so an empty reason reaches the caller even with item 6
    // chosen.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}
