/*
 * Builds a small borderless notice with an icon and two lines asking the user to wait, placed in
 * the middle of the primary screen; showing and closing it is up to the caller.
 */
#include "reports/navrh/formlogo.h"
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

TFormLogo::TFormLogo()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus | Qt::Tool)
{
    setObjectName(QStringLiteral("FormLogo"));
    // Together with the no-focus flag this leaves the keyboard with the window the user was
    // working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(250, 96);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    f.setBold(true);
    setFont(f);
    auto* ram = new QFrame(this);
    ram->setFrameShape(QFrame::Panel);
    ram->setFrameShadow(QFrame::Raised);
    auto* vnejsi = new QVBoxLayout(this);
    vnejsi->setContentsMargins(0, 0, 0, 0);
    vnejsi->addWidget(ram);
    auto* radek = new QHBoxLayout(ram);
    auto* ikona = new QLabel(ram);
    ikona->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    radek->addWidget(ikona);
    auto* texty = new QVBoxLayout;
    for (const char* t : {"Čekejte prosím,", "připravuji editační modul..."}) {
        auto* l = new QLabel(QString::fromUtf8(t), ram);
        l->setAlignment(Qt::AlignCenter);
        texty->addWidget(l);
    }
    radek->addLayout(texty, 1);
    // Uses the size fixed above, so it must come after it. In a free area of 1920 × 1040 the
    // corner goes to (959 − 124, 519 − 47) = (835, 472).
    if (const QScreen* s = QApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}
