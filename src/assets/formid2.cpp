#include "assets/formid2.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString txtD2(const char* t) { return QString::fromUtf8(t); }
QDate datumD2(const QString& t) { return QDate::fromString(t.trimmed(), QStringLiteral("d.M.yyyy")); }

} // namespace

TFormID2::TFormID2(const VolbyZmenIM& v, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormID2"));
    setWindowTitle(txtD2("Tisk změn v evidenci IM"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    auto dvojice = [&](const char* popis, QLineEdit*& a, const char* na, const QString& ta, QLineEdit*& b, const char* nb, const QString& tb) {
        a = new QLineEdit(ta);
        a->setObjectName(QLatin1String(na));
        b = new QLineEdit(tb);
        b->setObjectName(QLatin1String(nb));
        auto* h = new QHBoxLayout;
        h->addWidget(a);
        h->addWidget(b);
        f->addRow(txtD2(popis), h);
    };
    const auto d = [](const QDate& x) { return x.isValid() ? x.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    dvojice("Datum", Datum1, "Datum1", d(v.datum1), Datum2, "Datum2", d(v.datum2));
    dvojice("Období", Obdobi1, "Obdobi1", v.obdobi1 ? QString::number(v.obdobi1) : QString(), Obdobi2, "Obdobi2",
            v.obdobi2 ? QString::number(v.obdobi2) : QString());
    dvojice("Druh pohybu", DP1, "DP1", v.dp1, DP2, "DP2", v.dp2);
    dvojice("Účetní druh", Druh1, "Druh1", v.druh1, Druh2, "Druh2", v.druh2);
    dvojice("Středisko", Stred1, "Stred1", v.stred1, Stred2, "Stred2", v.stred2);
    rbZmeny = new QRadioButton(txtD2("Změny kromě odpisů"));
    rbZmeny->setObjectName(QStringLiteral("rbZmeny"));
    rbOdpisy = new QRadioButton(txtD2("Přehled odpisů"));
    rbOdpisy->setObjectName(QStringLiteral("rbOdpisy"));
    rbZmeny->setChecked(v.druh == VolbyZmenIM::Zmeny);
    rbOdpisy->setChecked(v.druh == VolbyZmenIM::Odpisy);
    l->addWidget(rbZmeny);
    l->addWidget(rbOdpisy);
    ComboTrideni = new QComboBox;
    ComboTrideni->setObjectName(QStringLiteral("ComboTrideni"));
    ComboTrideni->addItems({txtD2("Inventárních čísel"), txtD2("Účetních druhů IM"), txtD2("Odpisových skupin"), txtD2("Středisek")});
    f->addRow(txtD2("Třídit podle"), ComboTrideni);
    connect(rbZmeny, &QRadioButton::toggled, this, [this] { RadioGroup1Click(); });
    ComboTrideni->setEnabled(v.druh == VolbyZmenIM::Odpisy);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(b);
}

void TFormID2::RadioGroup1Click()
{
    // the overview is of the depreciation document lines; the changes of every other movement by date
    const bool odpisy = rbOdpisy->isChecked();
    DP1->setText(odpisy ? QStringLiteral("70") : QStringLiteral("10"));
    DP2->setText(odpisy ? QStringLiteral("70") : QStringLiteral("69"));
    Datum1->setEnabled(!odpisy);
    Datum2->setEnabled(!odpisy);
    ComboTrideni->setEnabled(odpisy);
    if (!odpisy) ComboTrideni->setCurrentIndex(0);
}

VolbyZmenIM TFormID2::Volby() const
{
    VolbyZmenIM v;
    v.druh = rbOdpisy->isChecked() ? VolbyZmenIM::Odpisy : VolbyZmenIM::Zmeny;
    v.trideni = ComboTrideni->currentIndex();
    v.datum1 = datumD2(Datum1->text());
    v.datum2 = datumD2(Datum2->text());
    v.obdobi1 = Obdobi1->text().trimmed().toInt();
    v.obdobi2 = Obdobi2->text().trimmed().toInt();
    v.dp1 = DP1->text().trimmed();
    v.dp2 = DP2->text().trimmed();
    v.druh1 = Druh1->text().trimmed();
    v.druh2 = Druh2->text().trimmed();
    v.stred1 = Stred1->text().trimmed();
    v.stred2 = Stred2->text().trimmed();
    return v;
}
