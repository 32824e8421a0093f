#include "admin/formhd8.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>
#include "admin/upgrade.h"
#include "books/dokumenty.h"
#include "books/popisknihy.h"
#include "platform/ui.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/startup/formh02.h"
#include "platform/programtime.h"

TFormHD8::TFormHD8(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormHD8"));
    setWindowTitle(QStringLiteral("Stažení a instalace nových verzí"));
    resize(760, 560);
    programDir_ = FormH02 ? FormH02->programDir : QString();
    auto* obal = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    obal->addLayout(horni);
    horni->addWidget(new QLabel(QStringLiteral("Aktuální verze:"), this));
    Edit1 = new QLineEdit(QString::fromLatin1(VerzeProgramu), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    horni->addWidget(Edit1);
    horni->addWidget(new QLabel(QStringLiteral("Dostupná verze:"), this));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    horni->addWidget(Edit2);
    auto* tlacitka = new QHBoxLayout;
    obal->addLayout(tlacitka);
    btnInfo = ui::Tlacitko(this, tlacitka, QStringLiteral("btnInfo"), QStringLiteral("Co je nového ?"));
    btnStahnout = ui::Tlacitko(this, tlacitka, QStringLiteral("btnStahnout"), QStringLiteral("Stáhnout novou verzi"));
    btnInstal = ui::Tlacitko(this, tlacitka, QStringLiteral("btnInstal"), QStringLiteral("Instalovat novou verzi"));
    tlacitka->addStretch(1);
    btnkonec = ui::Tlacitko(this, tlacitka, QStringLiteral("btnkonec"), QStringLiteral("Konec  (Esc)"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    PageControl1->addTab(Memo1, QStringLiteral("Protokol"));
    RichEdit1 = new QTextBrowser(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setOpenLinks(false);
    PageControl1->addTab(RichEdit1, QStringLiteral("Popis změn v nové verzi"));
    obal->addWidget(PageControl1, 1);
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    obal->addWidget(StatusBar1);
    connect(btnkonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnInfo, &QPushButton::clicked, this, &TFormHD8::btnInfoClick);
    connect(btnStahnout, &QPushButton::clicked, this, &TFormHD8::btnStahnoutClick);
    connect(btnInstal, &QPushButton::clicked, this, &TFormHD8::btnInstalClick);
}

void TFormHD8::zapis(const QString& text)
{
    StatusBar1->setText(text);
    Memo1->appendPlainText(programtime::now().toString(QStringLiteral("d.M.yyyy H:mm:ss")) + QStringLiteral(" - ") + text);
}

// A failure goes to the protocol and to the user; true when there was one.
bool TFormHD8::chyba(const QString& text)
{
    if (text.isEmpty()) return false;
    zapis(text);
    ui::ShowMessage(text);
    return true;
}

// "Co je nového ?": the offered version and its description, opened at it.
void TFormHD8::btnInfoClick()
{
    PageControl1->setCurrentWidget(Memo1);
    QString e;
    const QUrl adresa = upgrade::Adresa(&e);
    if (chyba(e)) return;
    zapis(QStringLiteral("Stahování souboru %1").arg(QString::fromLatin1(upgrade::SouborVerze)));
    const QByteArray verze = upgrade::Stahni(adresa, QString::fromLatin1(upgrade::SouborVerze), &e, 256);
    if (chyba(e)) return;
    Edit2->setText(QString::fromUtf8(verze).trimmed());
    const QByteArray popis = upgrade::Stahni(adresa, QString::fromLatin1(upgrade::SouborPopisu), &e, 4 << 20);
    if (chyba(e)) return;
    zapis(QStringLiteral("Stahování souboru dokončeno"));
    RichEdit1->setMarkdown(QString::fromUtf8(popis));
    PageControl1->setCurrentWidget(RichEdit1);
    const QTextCursor c = RichEdit1->document()->find(QStringLiteral("Verze ") + Edit2->text());
    if (c.isNull()) return;
    QTextCursor zacatek(c);
    zacatek.movePosition(QTextCursor::StartOfBlock);
    RichEdit1->setTextCursor(zacatek);
    const QTextBlock predchozi = zacatek.block().previous();
    const QTextCursor nahore = predchozi.isValid() ? QTextCursor(predchozi) : zacatek;
    RichEdit1->verticalScrollBar()->setValue(RichEdit1->verticalScrollBar()->value() + RichEdit1->cursorRect(nahore).top());
}

// "Stáhnout novou verzi": the package where the user chooses, then asked
// whether to install it at once.
void TFormHD8::btnStahnoutClick()
{
    PageControl1->setCurrentWidget(Memo1);
    QString e;
    const QUrl adresa = upgrade::Adresa(&e);
    if (chyba(e)) return;
    QString slozka = VratParam(VlastnikInstalace, QStringLiteral("UPGRD_PATH"));
    if (slozka.isEmpty() || !QFileInfo(slozka).isDir()) slozka = programDir_;
    const QString cil = ui::ChooseFile(QStringLiteral("Uložit novou verzi"),
                                       QDir(slozka).filePath(QString::fromLatin1(upgrade::SouborBalicku)),
                                       QStringLiteral("ZIP soubory (*.zip)"), true);
    if (cil.isEmpty()) return;
    zapis(QStringLiteral("Stahování souboru %1").arg(QString::fromLatin1(upgrade::SouborBalicku)));
    for (QPushButton* b : {btnInfo, btnStahnout, btnInstal}) b->setEnabled(false);
    e = upgrade::StahniBalicek(adresa, programDir_, cil);
    for (QPushButton* b : {btnInfo, btnStahnout, btnInstal}) b->setEnabled(true);
    if (chyba(e)) return;
    zapis(QStringLiteral("Stahování souboru dokončeno"));
    ZapisParam(VlastnikInstalace, QStringLiteral("UPGRD_PATH"), QFileInfo(cil).absolutePath());
    ZapisParam(VlastnikInstalace, QStringLiteral("UPGRD_FILE"), cil);
    ui::ShowMessage(QStringLiteral("Instalační soubor byl uložen do:\r") + cil);
    if (ui::Question(QStringLiteral("Provést instalaci upgrade ihned ?"))) spust(cil);
}

// "Instalovat novou verzi": a package chosen on the disk, checked like a downloaded one.
void TFormHD8::btnInstalClick()
{
    QString balicek = VratParam(VlastnikInstalace, QStringLiteral("UPGRD_FILE"));
    if (balicek.isEmpty()) balicek = QDir(programDir_).filePath(QString::fromLatin1(upgrade::SouborBalicku));
    const QString vybrany = ui::ChooseFile(QStringLiteral("Instalace nové verze"), balicek,
                                           QStringLiteral("ZIP soubory (*.zip)"));
    if (vybrany.isEmpty()) return;
    ZapisParam(VlastnikInstalace, QStringLiteral("UPGRD_FILE"), vybrany);
    spust(vybrany);
}

void TFormHD8::spust(const QString& balicek)
{
    QWidget* hlavni = hlavniOkno() ? hlavniOkno()->okno() : nullptr;
    const quint64 okno = hlavni ? quint64(hlavni->winId()) : 0;
    if (chyba(upgrade::SpustInstalaci(balicek, programDir_, okno))) return;
    zapis(QStringLiteral("Spuštěn instalační program s balíčkem %1").arg(balicek));
}

void RegistrujInstalaciVerze()
{
    RegistrujOknoBezKlicu(QStringLiteral("TFormHD8"), QStringLiteral("mnuUpgrade"), QStringLiteral("Instalace nové verze"), [] {
        QWidget* hlavni = hlavniOkno() ? hlavniOkno()->okno() : nullptr;
        TFormHD8 d(hlavni);
        SpustDialog(d);
    });
}
