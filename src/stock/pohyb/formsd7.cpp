// The payment dialog of the sales desk.
#include "stock/pohyb/formsd7.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/tisk/pokladna.h"

namespace {

QString castkaSD7(Currency c) { return format::currToStrF(c, format::FloatFormat::Number, 18, 2); }

QLineEdit* poleSD7(QWidget* rodic, const char* jmeno, bool zadava)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setAlignment(Qt::AlignRight);
    e->setReadOnly(!zadava);
    return e;
}

} // namespace

TFormSD7::TFormSD7(Currency trzbaKc, MemTable* ps03, const QString& prodavajici, QWidget* parent)
    : QDialog(parent), ps03_(ps03)
{
    setObjectName(QStringLiteral("FormSD7"));
    setWindowTitle(QString::fromUtf8("Zadání tržby"));
    trzba.trzbaKc = trzbaKc;
    zadaniTrzby = TS001.ZadaniTrzby;

    auto* g = new QGridLayout(this);
    TrzbaKc = poleSD7(this, "TrzbaKc", false);
    TrzbaKc->setFocusPolicy(Qt::NoFocus);
    Zaplaceno = poleSD7(this, "Zaplaceno", true);
    // Enter in the change closes the dialog: the change takes the focus, it is never typed.
    VratitKc = poleSD7(this, "VratitKc", false);
    Kurz = poleSD7(this, "Kurz", false);
    Kurz->setFocusPolicy(Qt::NoFocus);
    TrzbaCM = poleSD7(this, "TrzbaCM", false);
    TrzbaCM->setFocusPolicy(Qt::NoFocus);
    ZaplacenoCM = poleSD7(this, "ZaplacenoCM", true);
    VratitCM = poleSD7(this, "VratitCM", false);
    VratitCM->setFocusPolicy(Qt::NoFocus);
    const char* const popisky[] = {"K zaplacení celkem", "Zaplaceno částkou", "Zákazníkovi vrátit částku"};
    QLineEdit* const kc[] = {TrzbaKc, Zaplaceno, VratitKc};
    QLineEdit* const cm[] = {TrzbaCM, ZaplacenoCM, VratitCM};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(popisky[i]), this), i, 0);
        g->addWidget(kc[i], i, 1);
        g->addWidget(cm[i], i, 3);
        kc[i]->installEventFilter(this);
        cm[i]->installEventFilter(this);
    }
    g->addWidget(Kurz, 3, 3);
    RadioGroup1 = new QGroupBox(QString::fromUtf8("Měna - kurz (F5)"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* rg = new QVBoxLayout(RadioGroup1);
    if (ps03_ && ps03_->isActive()) {
        for (ps03_->First(); !ps03_->Eof(); ps03_->Next()) {
            const QString t = ps03_->FieldByName(QStringLiteral("MENA")).AsString().trimmed()
                              + QString::asprintf("%10.4f", ps03_->FieldByName(QStringLiteral("KURZ2")).AsCurrency().toDouble());
            auto* r = new QRadioButton(t, RadioGroup1);
            r->setFocusPolicy(Qt::NoFocus);
            rg->addWidget(r);
            meny << r;
            connect(r, &QRadioButton::clicked, this, [this] { Prepocet1(); });
        }
    }
    g->addWidget(RadioGroup1, 0, 4, 4, 1);
    Label4 = new QLabel(QString::fromUtf8("Prodávající: ") + prodavajici, this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setVisible(TS001.PPKodProd != 0);
    g->addWidget(Label4, 4, 0, 1, 2);
    LabelPozor = new QLabel(QString::fromUtf8("POZOR ! Nízká hotovost !"), this);
    LabelPozor->setObjectName(QStringLiteral("LabelPozor"));
    LabelPozor->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    LabelPozor->setVisible(false);
    g->addWidget(LabelPozor, 5, 0, 1, 2);
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    btnKonec->setAutoDefault(false);
    btnKonec->setEnabled(false);
    connect(btnKonec, &QPushButton::clicked, this, [this] {
        zavira_ = true;
        accept();
    });
    g->addWidget(btnKonec, 5, 3);
    setMinimumWidth(meny.isEmpty() ? 329 : 592);
    if (!meny.isEmpty()) {
        meny[0]->setChecked(true);
        Prepocet1();
    }
    ukaz();
}

void TFormSD7::Prepocet1()
{
    if (!ps03_ || !ps03_->isActive() || ps03_->IsEmpty()) return;
    int i = 0;
    while (i < meny.size() && !meny[i]->isChecked()) ++i;
    if (i >= meny.size()) return;
    ps03_->First();
    for (int k = 0; k < i && !ps03_->Eof(); ++k) ps03_->Next();
    stock::pohyb::PrepoctiMenu(trzba, ps03_->FieldByName(QStringLiteral("KURZ2")).AsCurrency());
    ukaz();
}

bool TFormSD7::prectiCastku(QLineEdit* e, Currency& kam)
{
    const std::optional<Currency> c = stock::pohyb::CastkaPlatby(e->text());
    if (!c) {
        // The amount before goes back first: the message takes the focus,
        // and leaving the edit must not find the refused text again.
        e->setText(castkaSD7(kam));
        ui::WarningBox(QString::fromUtf8("Chybně zadaná částka !"));
        e->setFocus();
        e->selectAll();
        return false;
    }
    kam = *c;
    return true;
}

bool TFormSD7::ZaplacenoExit()
{
    if (zavira_) return false;
    if (!prectiCastku(Zaplaceno, trzba.zaplaceno)) return false;
    if (trzba.zaplaceno.isZero() && zadaniTrzby == 0) {
        // No payment typed where none is needed: the entry is skipped.
        zavira_ = true;
        reject();
        return false;
    }
    stock::pohyb::ZadanoKc(trzba);
    Prepocet1();
    if (TS002.Displej > 0)
        stock::DispLCD(false, QStringLiteral("ZAPLACENO ") + QString::asprintf("%10.*f", 2, trzba.zaplaceno.toDouble()),
                       QStringLiteral("VRATIT Kc ") + QString::asprintf("%10.*f", 2, trzba.vratitKc.toDouble()), Currency());
    ukaz();
    // Nothing closes the dialog before an amount was entered.
    btnKonec->setEnabled(stock::pohyb::KonecPovolen(trzba, zadaniTrzby));
    LabelPozor->setVisible(stock::pohyb::NizkaHotovost(trzba));
    return true;
}

bool TFormSD7::ZaplacenoCMExit()
{
    if (zavira_) return false;
    if (!prectiCastku(ZaplacenoCM, trzba.zaplacenoCM)) return false;
    stock::pohyb::ZadanoCM(trzba);
    ukaz();
    return true;
}

void TFormSD7::ukaz()
{
    TrzbaKc->setText(castkaSD7(trzba.trzbaKc));
    if (!Zaplaceno->hasFocus()) Zaplaceno->setText(castkaSD7(trzba.zaplaceno));
    VratitKc->setText(castkaSD7(trzba.vratitKc));
    Kurz->setText(trzba.kurz.toString(4));
    TrzbaCM->setText(castkaSD7(trzba.trzbaCM));
    if (!ZaplacenoCM->hasFocus()) ZaplacenoCM->setText(castkaSD7(trzba.zaplacenoCM));
    VratitCM->setText(castkaSD7(trzba.vratitCM));
}

bool TFormSD7::eventFilter(QObject* o, QEvent* e)
{
    // A message box or another window taking the focus is no leaving of the edit.
    if (e->type() == QEvent::FocusOut && !zavira_
        && static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason
        && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        if (o == Zaplaceno) ZaplacenoExit();
        else if (o == ZaplacenoCM) ZaplacenoCMExit();
        return false;
    }
    if (e->type() == QEvent::FocusIn) {
        if (auto* l = qobject_cast<QLineEdit*>(o); l && !l->isReadOnly()) l->selectAll();
        return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    if (o == VratitKc) {
        if (btnKonec->isEnabled()) {
            zavira_ = true;
            accept();
        } else {
            Zaplaceno->setFocus();
        }
        return true;
    }
    // Closed, or the amount refused: the focus stays where it is.
    if (o == Zaplaceno && !ZaplacenoExit()) return true;
    if (o == ZaplacenoCM && !ZaplacenoCMExit()) return true;
    if (!zavira_) focusNextChild();
    return true;
}

void TFormSD7::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        zavira_ = true;
        reject();
        return;
    }
    // Enter never closes the dialog by a default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
}

void TFormSD7::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5 && !meny.isEmpty()) {
        int i = 0;
        while (i < meny.size() && !meny[i]->isChecked()) ++i;
        meny[(i + 1) % meny.size()]->setChecked(true);
        Prepocet1();
        return;
    }
    QDialog::keyReleaseEvent(e);
}

void TFormSD7::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Zaplaceno->setFocus();
    Zaplaceno->selectAll();
}
