#include "reports/tdlgformatpapiru.h"
#include "reports/generatorutils.h"
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDlgFormatPapiru::TDlgFormatPapiru(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Formát papíru"));
    setObjectName(QStringLiteral("DlgFormatPapiru"));
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* form = new QFormLayout(frame);
    EditNazev = new QLineEdit(frame);
    EditNazev->setObjectName(QStringLiteral("EditNazev"));
    EditNazev->setMaxLength(31);
    EditSirka = new QLineEdit(frame);
    EditSirka->setObjectName(QStringLiteral("EditSirka"));
    EditVyska = new QLineEdit(frame);
    EditVyska->setObjectName(QStringLiteral("EditVyska"));
    LabelUnits = new QLabel(frame);
    LabelUnits->setObjectName(QStringLiteral("LabelUnits"));
    form->addRow(new QLabel(QStringLiteral("Název formátu:"), frame));
    form->addRow(EditNazev);
    form->addRow(QStringLiteral("Šířka papíru:"), EditSirka);
    auto* heightRow = new QHBoxLayout;
    heightRow->addWidget(EditVyska);
    heightRow->addWidget(LabelUnits);
    form->addRow(QStringLiteral("Výška papíru:"), heightRow);

    auto* ok = new QPushButton(QStringLiteral("Konec"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Zpět"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* main = new QVBoxLayout(this);
    main->addWidget(frame);
    main->addLayout(buttons);
}

void TDlgFormatPapiru::SetUnits(int AUnits, const QString& AUnitsText)
{
    FUnits = AUnits;
    LabelUnits->setText(AUnitsText);
}

QString TDlgFormatPapiru::NazevFormatu() const { return EditNazev->text(); }
void TDlgFormatPapiru::setNazevFormatu(const QString& name) { EditNazev->setText(name); }

int TDlgFormatPapiru::PaperWidth() const { return PrevedTextNaDelku(EditSirka->text(), FDefWidth, FUnits); }

void TDlgFormatPapiru::setPaperWidth(int width)
{
    FDefWidth = width;
    EditSirka->setText(PrevedDelkuNaText(width, FUnits));
}

int TDlgFormatPapiru::PaperHeight() const { return PrevedTextNaDelku(EditVyska->text(), FDefHeight, FUnits); }

void TDlgFormatPapiru::setPaperHeight(int height)
{
    FDefHeight = height;
    EditVyska->setText(PrevedDelkuNaText(height, FUnits));
}

void TDlgFormatPapiru::setEditable(bool editable)
{
    EditNazev->setEnabled(editable);
    EditSirka->setEnabled(editable);
    EditVyska->setEnabled(editable);
}
