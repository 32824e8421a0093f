// The progress window of layout runs and prints.
#include "reports/forminfo.h"
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormInfo::TFormInfo(QWidget* AOwner) : QDialog(AOwner)
{
    setWindowTitle(QStringLiteral("Informace"));
    // no border icons: the window is closed by its creator
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    auto* l = new QVBoxLayout(this);
    LabelText = new QLabel(this);
    LabelText->setAlignment(Qt::AlignCenter);
    LabelText->setMinimumWidth(260);
    Button1 = new QPushButton(QStringLiteral("Přerušit"), this);
    l->addWidget(LabelText);
    l->addWidget(Button1, 0, Qt::AlignCenter);
    QObject::connect(Button1, &QPushButton::clicked, this, [this] { bAbort = true; });
}

void TFormInfo::ukaz()
{
    if (!isVisible()) show();
    repaint();
    QCoreApplication::processEvents();
}

void TFormInfo::Pripravuji(int Stra)
{
    LabelText->setText(QStringLiteral("Připravuji tisk položky číslo: ") + QString::number(Stra));
    ukaz();
}

void TFormInfo::Odesilam()
{
    Button1->setEnabled(false);
    LabelText->setText(QStringLiteral("Odesílám data do tiskárny ..."));
    ukaz();
}
