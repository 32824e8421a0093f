#include "shell/vstupnidialog.h"
#include "platform/ui.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TVstupniDialog::TVstupniDialog(const QString& titulek, const QString& vyzva, const QString& text, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("VstupniDialog"));
    setWindowTitle(titulek);
    auto* lay = new QVBoxLayout(this);
    Vyzva = new QLabel(vyzva, this);
    Edit = new QLineEdit(text, this);
    Edit->setObjectName(QStringLiteral("Edit"));
    Edit->selectAll();
    Vyzva->setBuddy(Edit);
    auto* tl = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(tl, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tl, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(Vyzva);
    lay->addWidget(Edit);
    lay->addWidget(tl);
}

bool VstupniDotaz(const QString& titulek, const QString& vyzva, QString& text)
{
    TVstupniDialog d(titulek, vyzva, text);
    if (SpustDialog(d) != QDialog::Accepted) return false;
    text = d.Edit->text();
    return true;
}
