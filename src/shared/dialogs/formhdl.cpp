/*
 * Collects a file name, a folder, a password and the encryption tick for a PDF, and writes no file
 * itself. CilUlozeniPdf joins folder and name both for the path that VyberSoubor proposes and for
 * the one Cil returns, so the two follow one rule. The constructor prefills the folder, and the
 * dialog is confirmed either by btnOK or by a choice in the file chooser.
 */
#include "shared/dialogs/formhdl.h"
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "platform/ui.h"
#include "shared/records/parametry.h"
#include "shared/text/systemove.h"
#include "shared/context/th002.h"

QString CilUlozeniPdf(const QString& slozka, const QString& jmeno)
{
    // An empty folder gets no separator, as the result would then point to the root instead of
    // being a relative name. "C:/tisk" with "faktura.v2" gives "C:/tisk/faktura.v2.pdf";
    // "C:/tisk/" with "a.PDF" stays "C:/tisk/a.PDF".
    QString cil = slozka;
    if (!cil.isEmpty() && !cil.endsWith(QLatin1Char('/')) && !cil.endsWith(QLatin1Char('\\'))) cil += QLatin1Char('/');
    cil += jmeno;
    if (!jmeno.right(4).toLower().endsWith(QLatin1String(".pdf"))) cil += QStringLiteral(".pdf");
    return cil;
}

TFormHDL::TFormHDL(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormHDL"));
    setWindowTitle(QStringLiteral("Uložit tiskovou sestavu do PDF souboru"));
    auto* g = new QGridLayout(this);
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Edit3 = new QLineEdit(this);
    // The password is never shown, whoever typed it.
    Edit3->setEchoMode(QLineEdit::Password);
    CheckBox1 = new QCheckBox(QStringLiteral("Zašifrovat"), this);
    btnDir = new QPushButton(QStringLiteral("..."), this);
    btnOK = new QPushButton(QStringLiteral("Uložit do PDF"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec (Esc)"), this);
    btnOK->setDefault(true);
    g->addWidget(new QLabel(QStringLiteral("Název souboru"), this), 0, 0);
    g->addWidget(Edit1, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Umístění"), this), 1, 0);
    g->addWidget(Edit2, 1, 1);
    g->addWidget(btnDir, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Heslo pro šifrování"), this), 2, 0);
    g->addWidget(Edit3, 2, 1);
    g->addWidget(CheckBox1, 2, 2);
    auto* tl = new QHBoxLayout;
    tl->addStretch();
    tl->addWidget(btnOK);
    tl->addWidget(btnKonec);
    g->addLayout(tl, 3, 0, 1, 3);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnDir, &QPushButton::clicked, this, &TFormHDL::VyberSoubor);

    // The folder of the last PDF saved on this workstation, else the documents folder.
    QString posledni;
    // A failed read of the parameter must not stop the dialog from opening, so it counts as no
    // stored value.
    try {
        posledni = VratParam(TH002.LanCisloPC, QStringLiteral("SAVETOPDF1")).trimmed();
    } catch (const std::exception&) {
        posledni.clear();
    }
    // The parameter holds a whole file path, of which only the folder is used: "C:/tisk/a.pdf"
    // gives "C:/tisk".
    Edit2->setText(posledni.isEmpty() ? VratSlozkuDokumentu() : QFileInfo(posledni).path());
}

void TFormHDL::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Edit1->setFocus();
}

void TFormHDL::VyberSoubor()
{
    const QString navrh = CilUlozeniPdf(Edit2->text(), Edit1->text());
    const QString f = ui::ChooseFile(QStringLiteral("Uložit sestavu do PDF souboru"), navrh,
                                     QStringLiteral("PDF soubory (*.pdf)"), true);
    // An empty result leaves the fields as they were and the dialog open.
    if (f.isEmpty()) return;
    fname1 = f;
    const QFileInfo fi(f);
    // completeBaseName cuts only the last suffix, so "faktura.v2.pdf" becomes "faktura.v2" and Cil
    // adds ".pdf" back.
    Edit1->setText(fi.suffix().isEmpty() ? fi.fileName() : fi.completeBaseName());
    Edit2->setText(fi.path());
    accept();
}

QString TFormHDL::Cil() const { return CilUlozeniPdf(Edit2->text(), Edit1->text()); }
