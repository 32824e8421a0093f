#include "assets/formid3.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include "assets/sluzbai11.h"

namespace {

QString txtD3(const char* t) { return QString::fromUtf8(t); }
QString castkaD3(Currency c) { return c.toString(2, QLatin1Char(',')); }
Currency ctiCastkuD3(const QString& t)
{
    return Currency::parse(QString(t).replace(QLatin1Char(','), QLatin1Char('.')).trimmed()).value_or(Currency());
}

} // namespace

TFormID3::TFormID3(const zmenyodpisu::StavUOdpisu& stav, QWidget* parent) : QDialog(parent), stav_(stav)
{
    setObjectName(QStringLiteral("FormID3"));
    setWindowTitle(txtD3("Změna účetních odpisů"));
    auto* l = new QVBoxLayout(this);
    auto* nadpis = new QLabel(txtD3("Inv.č. %1 - %2").arg(stav.invCis).arg(stav.nazev));
    nadpis->setObjectName(QStringLiteral("LabelKarta"));
    l->addWidget(nadpis);
    auto* f = new QFormLayout;
    l->addLayout(f);
    auto pole = [&](QLineEdit*& e, const char* jmeno, const QString& text) {
        e = new QLineEdit(text);
        e->setObjectName(QLatin1String(jmeno));
        // the edit under the cursor is sky blue
        e->setStyleSheet(QStringLiteral("QLineEdit:focus { background-color: #A6CAF0; }"));
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        return e;
    };
    auto* cele = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), this);
    auto* desetinne = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*([.,][0-9]{0,4})?")), this);
    auto* obdobi = new QHBoxLayout;
    obdobi->addWidget(pole(Obdobi1, "Obdobi1", QString::number(stav.obdobi1)));
    obdobi->addWidget(pole(Obdobi2, "Obdobi2", stav.obdobi2 ? QString::number(stav.obdobi2) : QString()));
    f->addRow(txtD3("Období od - do"), obdobi);
    f->addRow(txtD3("Celková doba odpisování"), pole(DobaUOdpC, "DobaUOdpC", QString::number(stav.dobaC)));
    f->addRow(txtD3("Počet uplatněných odpisů"), pole(DobaUOdpU, "DobaUOdpU", QString::number(stav.dobaU)));
    f->addRow(txtD3("Zbývající doba odpisování"), pole(DobaUOdpZ, "DobaUOdpZ", QString::number(stav.dobaZ())));
    f->addRow(txtD3("Částka měsíčního odpisu"), pole(Odpisy, "Odpisy", castkaD3(stav.odpisy)));
    for (QLineEdit* e : {Obdobi1, Obdobi2, DobaUOdpC, DobaUOdpU, DobaUOdpZ}) e->setValidator(cele);
    Odpisy->setValidator(desetinne);
    connect(DobaUOdpC, &QLineEdit::editingFinished, this, [this] { if (DobaUOdpC->isModified()) prepocti(true); });
    connect(DobaUOdpU, &QLineEdit::editingFinished, this, [this] { if (DobaUOdpU->isModified()) prepocti(true); });
    connect(DobaUOdpZ, &QLineEdit::editingFinished, this, [this] { if (DobaUOdpZ->isModified()) prepocti(false); });
    auto* tl = new QHBoxLayout;
    btnZapsat = new QPushButton(txtD3("Zapsat změnu odpisů"));
    btnZapsat->setObjectName(QStringLiteral("btnZapsat"));
    btnKonec = new QPushButton(txtD3("Konec"));
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    btnZapsat->setAutoDefault(false);
    btnKonec->setAutoDefault(false);
    tl->addWidget(btnZapsat);
    tl->addWidget(btnKonec);
    l->addLayout(tl);
    connect(btnZapsat, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}


void TFormID3::prepocti(bool zbyvajici)
{
    for (QLineEdit* e : {DobaUOdpC, DobaUOdpU, DobaUOdpZ}) e->setModified(false);
    if (zbyvajici) DobaUOdpZ->setText(QString::number(DobaUOdpC->text().toInt() - DobaUOdpU->text().toInt()));
    // with no month left the amount cannot be spread: it stays as it is
    if (const auto o = zmenyodpisu::NavrhOdpisu(stav_.zustCena, DobaUOdpZ->text().toInt())) Odpisy->setText(castkaD3(*o));
}

zmenyodpisu::StavUOdpisu TFormID3::Hodnoty() const
{
    zmenyodpisu::StavUOdpisu s = stav_;
    s.obdobi1 = Obdobi1->text().toInt();
    s.obdobi2 = Obdobi2->text().toInt();
    // A number beyond what a card keeps stays too long, for the write to refuse.
    bool ok = false;
    const qlonglong doba = DobaUOdpC->text().trimmed().toLongLong(&ok);
    s.dobaC = !ok ? 0 : doba > TSluzbaMajetku::kNejdelsiOdpisovani ? int(TSluzbaMajetku::kNejdelsiOdpisovani + 1)
                        : doba < 0 ? -1 : int(doba);
    s.dobaU = DobaUOdpU->text().toInt();
    s.odpisy = ctiCastkuD3(Odpisy->text());
    return s;
}
