#include "admin/formhd7.h"
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include "books/dokumenty.h"
#include "books/popisknihy.h"
#include "platform/ui.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"

TFormHD7::TFormHD7(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormHD7"));
    setWindowTitle(QStringLiteral("Popis změn ve verzi ") + QString::fromLatin1(VerzeProgramu));
    resize(720, 560);
    auto* obal = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    obal->addLayout(horni);
    btnTisk = ui::Tlacitko(this, horni, QStringLiteral("btnTisk"), QStringLiteral("Tisk textu  (F6)"));
    horni->addStretch(1);
    btnKonec = ui::Tlacitko(this, horni, QStringLiteral("btnKonec"), QStringLiteral("Konec  (Esc)"));
    RichEdit1 = new QTextBrowser(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setOpenLinks(false);
    // the money green of the description, in a book face
    RichEdit1->setStyleSheet(QStringLiteral("QTextBrowser { background-color: #c0dcc0; }"));
    QFont pismo(QStringLiteral("Times New Roman"));
    pismo.setStyleHint(QFont::Serif);
    RichEdit1->document()->setDefaultFont(pismo);
    obal->addWidget(RichEdit1, 1);
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    obal->addWidget(StatusBar1);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnTisk, &QPushButton::clicked, this, &TFormHD7::btnTiskClick);

    popis_ = popiszmen::Nacti(FormH02 ? FormH02->programDir : QString());
    if (popis_.html) RichEdit1->setHtml(popis_.text);
    else RichEdit1->setMarkdown(popis_.text);
    StatusBar1->setText(popis_.soubor);
    btnTisk->setEnabled(popis_.nalezen);
}

void TFormHD7::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (ukazano_) return;
    ukazano_ = true;
    // the message once the window is up, as the window shows it
    QTimer::singleShot(0, this, [this] {
        if (!popis_.nalezen) ui::ShowMessage(QStringLiteral("Textový soubor %1 nebyl nalezen !").arg(popis_.soubor));
        else naVerzi();
    });
}

void TFormHD7::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F6) {
        e->accept();
        btnTiskClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The caret on the running version's heading, the line before it at the top.
void TFormHD7::naVerzi()
{
    const QTextCursor c = RichEdit1->document()->find(popiszmen::NadpisVerze());
    if (c.isNull()) return;
    QTextCursor zacatek(c);
    zacatek.movePosition(QTextCursor::StartOfBlock);
    RichEdit1->setTextCursor(zacatek);
    const QTextBlock predchozi = zacatek.block().previous();
    const QTextCursor horni = predchozi.isValid() ? QTextCursor(predchozi) : zacatek;
    RichEdit1->verticalScrollBar()->setValue(RichEdit1->verticalScrollBar()->value() + RichEdit1->cursorRect(horni).top());
}

// The text as a PDF of the work folder, shown by the desktop's viewer, from
// which it prints.
void TFormHD7::btnTiskClick()
{
    if (!popis_.nalezen) return;
    const QString titulek = QStringLiteral("Korvantis - popis změn verze ") + QString::fromLatin1(VerzeProgramu);
    const QString slozka = FormH02 && !FormH02->workDir.isEmpty() ? FormH02->workDir : QDir::tempPath();
    const QString soubor = QDir(slozka).filePath(QStringLiteral("popis_zmen.pdf"));
    if (const QString chyba = popiszmen::ZapisPdf(*RichEdit1->document(), soubor, titulek); !chyba.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nelze zapsat soubor %1 !").arg(soubor));
        return;
    }
    QString chyba;
    if (!SpustDokum(soubor, &chyba)) ui::ShowMessage(chyba);
}

void RegistrujPopisZmen()
{
    RegistrujOknoBezKlicu(QStringLiteral("TFormHD7"), QStringLiteral("mnuPopisZmen"), QStringLiteral("Popis změn ve verzi"), [] {
        QWidget* hlavni = hlavniOkno() ? hlavniOkno()->okno() : nullptr;
        TFormHD7 d(hlavni);
        SpustDialog(d);
    });
}
