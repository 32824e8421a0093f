/*
 * Offers one radio button for all lines and one for each group passed in, plus a tick for
 * overwriting. Button ids equal the positions in volby, and Skupina turns the checked id back into
 * a group by reading that button's caption. Both push buttons only close the dialog, so the caller
 * reads Skupina and Prepsat after an accepted result.
 */
#include "production/formvd2.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormVD2::TFormVD2(const std::vector<std::pair<QString, int>>& skupiny, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormVD2"));
    setWindowTitle(QStringLiteral("Kopírovat položky výrobního příkazu"));
    auto* l = new QVBoxLayout(this);
    auto* box = new QGroupBox(QStringLiteral("Skupina položek"), this);
    auto* bl = new QVBoxLayout(box);
    skupina_ = new QButtonGroup(this);
    // The id is taken before push_back, so it equals the button's index in volby, which Skupina
    // relies on. Id 0 must stay the choice of all lines.
    auto volba = [&](const QString& text) {
        auto* r = new QRadioButton(text, box);
        r->setObjectName(QStringLiteral("Volba%1").arg(volby.size()));
        skupina_->addButton(r, int(volby.size()));
        bl->addWidget(r);
        volby.push_back(r);
    };
    volba(QStringLiteral("Všechny položky"));
    for (const auto& [s, n] : skupiny) volba(QStringLiteral("Skupina %1  - (%2)").arg(s).arg(n));
    volby.front()->setChecked(true);
    l->addWidget(box);
    CheckPrepsat = new QCheckBox(QStringLiteral("Přepsat zásobník"), this);
    CheckPrepsat->setObjectName(QStringLiteral("CheckPrepsat"));
    CheckPrepsat->setChecked(true);
    l->addWidget(CheckPrepsat);
    auto* b = new QHBoxLayout;
    btnKopirovat = new QPushButton(QStringLiteral("Kopírovat položky"), this);
    btnKopirovat->setObjectName(QStringLiteral("btnKopirovat"));
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    b->addWidget(btnKopirovat);
    b->addWidget(btnStorno);
    l->addLayout(b);
    connect(btnKopirovat, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    resize(320, 24 * int(volby.size()) + 100);
}

QString TFormVD2::Skupina() const
{
    // Id 0, or -1 when nothing is checked, gives the asterisk. "Skupina A  - (12)" gives "A": the
    // prefix fills positions 0 to 7, so the caption's start is fixed and a group is one character.
    const int i = skupina_->checkedId();
    if (i <= 0) return QStringLiteral("*");
    // the group is the ninth character of its caption
    return volby[size_t(i)]->text().mid(8, 1);
}

bool TFormVD2::Prepsat() const { return CheckPrepsat->isChecked(); }
