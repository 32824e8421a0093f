#include "support/modalni.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QtTest/QTest>
#include "platform/ui.h"

namespace testsupport {

namespace {
ModalniSkript* g_aktualni = nullptr;
}

ModalniSkript::ModalniSkript() : predchozi_(g_aktualni)
{
    g_aktualni = this;
    NastavSpousteniDialogu([](QDialog& d) { return g_aktualni->spust(d); });
}

ModalniSkript::~ModalniSkript()
{
    g_aktualni = predchozi_;
    if (!g_aktualni) NastavSpousteniDialogu({});
    EXPECT_TRUE(kroky_.empty()) << kroky_.size() << " expected modal window(s) never showed";
}

void ModalniSkript::pak(Krok krok) { kroky_.push_back(std::move(krok)); }

void ModalniSkript::jinak(Krok odpoved) { jinak_ = std::move(odpoved); }

int ModalniSkript::spust(QDialog& d)
{
    if (d.property("prvniUzivatele").toBool() && !prijmiPrvniUzivatele) return QDialog::Rejected;
    Krok krok;
    if (!kroky_.empty()) {
        krok = std::move(kroky_.front());
        kroky_.pop_front();   // taken before it runs: a dialog its step opens gets the step after it
    } else if (jinak_) {
        krok = jinak_;
    } else {
        ADD_FAILURE() << "unexpected modal window: " << d.windowTitle().toStdString();
        return QDialog::Rejected;
    }
    // shown as QDialog::exec shows a dialog, and its pending layout and focus
    // handled, before the step looks at it
    const bool deleteOnClose = d.testAttribute(Qt::WA_DeleteOnClose);
    d.setAttribute(Qt::WA_DeleteOnClose, false);
    const bool wasShowModal = d.testAttribute(Qt::WA_ShowModal);
    d.setAttribute(Qt::WA_ShowModal, true);
    d.setResult(0);
    const QPointer<QWidget> aktivni = QApplication::activeWindow();
    d.show();
    QCoreApplication::processEvents();
    krok(&d);
    if (d.isVisible()) {
        ADD_FAILURE() << "modal window left open: " << d.windowTitle().toStdString();
        d.reject();
    }
    d.setAttribute(Qt::WA_ShowModal, wasShowModal);
    // A closed dialog gives the activation back to the window that had it, as
    // a window system does and the offscreen platform does not.
    if (aktivni && !QApplication::activeWindow()) QApplication::setActiveWindow(aktivni);
    const int vysledek = d.result();
    if (deleteOnClose) delete &d;
    return vysledek;
}

void pis(QWidget* pole, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(pole, char(c.unicode()));
        } else {
            // letters outside ASCII arrive as a keyboard layout gives them: text with no key of its own
            QTest::sendKeyEvent(QTest::Press, pole, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, pole, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void napisAOdesli(QWidget* pole, const QString& text)
{
    pis(pole, text);
    QTest::keyClick(pole, Qt::Key_Return);
}

ModalniSkript::Krok vyberSoubor(const QString& cesta)
{
    return [cesta](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(jmeno);
        jmeno->setFocus();
        jmeno->selectAll();
        QTest::keyClicks(jmeno, cesta);
        QTest::keyClick(jmeno, Qt::Key_Return);
    };
}

} // namespace testsupport
