#include "documents/obchod/formsg3.h"
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "platform/format.h"
#include "platform/ui.h"

using namespace doklad;

namespace {

QString txtSG3(const char* t) { return QString::fromUtf8(t); }

QString castkaSG3(Currency c) { return format::currToStrF(c, format::FloatFormat::Number, 18, 2); }

} // namespace

TFormSG3::TFormSG3(const SazbyOdectu& sazby, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSG3"));
    setWindowTitle(txtSG3("Zadání odečtu záloh, daň.dokladů k přijaté platbě"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    RadioGroup1 = new QGroupBox(txtSG3("Odečet"));
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* rv = new QVBoxLayout(RadioGroup1);
    for (const QString& t : DruhyOdectu(sazby)) {
        auto* b = new QRadioButton(t);
        b->setObjectName(QStringLiteral("RadioOdecet%1").arg(druhy.size()));
        rv->addWidget(b);
        druhy << b;
        connect(b, &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto) RadioGroup1Click();
        });
    }
    v->addWidget(RadioGroup1);
    auto* f = new QFormLayout;
    const auto edit = [this, f](QLineEdit*& e, const char* jmeno, const char* popis, int delka) {
        e = new QLineEdit;
        e->setObjectName(QLatin1String(jmeno));
        if (delka > 0) e->setMaxLength(delka);
        e->installEventFilter(this);
        f->addRow(txtSG3(popis), e);
    };
    edit(EditDatZapl, "EditDatZapl", "Datum úhrady", 10);
    edit(EditKcZal, "EditKcZal", "Výše zálohy", 20);
    edit(EditKcDPH, "EditKcDPH", "Částka DPH", 20);
    edit(EditDokladZ, "EditDokladZ", "Číslo faktury", 18);
    edit(EditText, "EditText", "Text položky", 40);
    v->addLayout(f);
    auto* tl = new QHBoxLayout;
    btnZapsat = new QPushButton(txtSG3("Zapsat odečet zálohy"));
    btnZapsat->setObjectName(QStringLiteral("btnZapsat"));
    btnZrusit = new QPushButton(txtSG3("Zrušit"));
    btnZrusit->setObjectName(QStringLiteral("btnZrusit"));
    for (QPushButton* b : {btnZapsat, btnZrusit}) {
        b->setAutoDefault(false);
        tl->addWidget(b);
    }
    v->addLayout(tl);
    connect(btnZapsat, &QPushButton::clicked, this, [this] { zapsat(); });
    connect(btnZrusit, &QPushButton::clicked, this, &QDialog::reject);
    if (!druhy.isEmpty()) druhy.first()->setChecked(true);
    RadioGroup1Click();
}

void TFormSG3::NastavDatZapl(const QDate& d) { EditDatZapl->setText(d.toString(QStringLiteral("dd.MM.yyyy"))); }

int TFormSG3::Druh() const
{
    for (int i = 0; i < druhy.size(); ++i)
        if (druhy.at(i)->isChecked()) return i;
    return 0;
}

void TFormSG3::RadioGroup1Click()
{
    const int d = Druh();
    EditKcDPH->setEnabled(d > 0);
    if (d > 0) {
        EditText->setText(txtSG3("Odečet daň.dokladu k přijaté platbě"));
        sazba_ = SazbaDruhuOdectu(druhy.at(d)->text());
    } else {
        EditText->setText(txtSG3("Uhrazena záloha"));
        sazba_ = Currency();
    }
    prepoctiDph();
    if (isVisible()) EditKcZal->setFocus();
}

void TFormSG3::kcZalExit()
{
    // A changed amount recomputes the VAT it contains; the VAT stays open to be overwritten.
    if (EditKcZal->text() != kcZalPriVstupu_ || EditKcZal->text().trimmed().isEmpty()) prepoctiDph();
    kcZalPriVstupu_ = EditKcZal->text();
}

void TFormSG3::prepoctiDph()
{
    const std::optional<Currency> zal = CastkaOdectu(EditKcZal->text());
    EditKcDPH->setText(castkaSG3(zal && !sazba_.isZero() ? DphZalohy(*zal, sazba_) : Currency()));
}

OdecetZalohy TFormSG3::Odecet() const
{
    OdecetZalohy o;
    o.druh = Druh();
    o.datZapl = QDate::fromString(EditDatZapl->text().trimmed(), QStringLiteral("d.M.yyyy"));
    o.kcZal = CastkaOdectu(EditKcZal->text()).value_or(Currency());
    o.kcDph = o.druh > 0 ? CastkaOdectu(EditKcDPH->text()).value_or(Currency()) : Currency();
    o.sazba = sazba_;
    o.dokladZ = EditDokladZ->text().trimmed().toLongLong();
    o.text = EditText->text().left(40);
    return o;
}

void TFormSG3::zapsat()
{
    const QString chyba = ChybaOdectu(EditKcZal->text(), Druh() > 0 ? EditKcDPH->text() : QString(),
                                      EditDokladZ->text(), EditDatZapl->text());
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        EditKcZal->setFocus();
        return;
    }
    accept();
}

void TFormSG3::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    kcZalPriVstupu_ = EditKcZal->text();
    EditKcZal->setFocus();
}

bool TFormSG3::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (auto* le = qobject_cast<QLineEdit*>(o)) le->setStyleSheet(QStringLiteral("background: #87CEEB;"));
        if (o == EditKcZal) kcZalPriVstupu_ = EditKcZal->text();
    } else if (e->type() == QEvent::FocusOut) {
        if (auto* le = qobject_cast<QLineEdit*>(o)) le->setStyleSheet(QString());
        if (o == EditKcZal) kcZalExit();
    } else if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && qobject_cast<QLineEdit*>(o)) {
            if (o == EditKcZal) kcZalExit();
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
