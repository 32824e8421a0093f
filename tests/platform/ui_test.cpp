// Real message boxes, shown without the tests' responder and closed as a user
// closes them: the keyboard comes back where the user was typing.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include "platform/ui.h"

namespace {

// Closes the message box as soon as it shows, with Enter on its button.
void zavriAzSeUkaze()
{
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            zavriAzSeUkaze();
            return;
        }
        QTest::keyClick(box, Qt::Key_Return);
    });
}

} // namespace

// A message raised while a grid cell is being typed into (a refused value, a
// missing code) closes the cell's editor as the box takes the keyboard; when
// the box is gone, the grid has the keyboard again, not the window's first
// field (where the next keys would land in the work date).
TEST(ZpravyUzivateli, AfterAMessageTheKeyboardReturnsToTheGridCell)
{
    ASSERT_EQ(ui::currentResponder(), nullptr);
    QWidget okno;
    auto* l = new QVBoxLayout(&okno);
    auto* datum = new QLineEdit(&okno);
    datum->setObjectName(QStringLiteral("datumZapisu"));
    auto* grid = new QTableView(&okno);
    QStandardItemModel model(2, 2);
    grid->setModel(&model);
    l->addWidget(datum);
    l->addWidget(grid);
    okno.show();
    QApplication::setActiveWindow(&okno);
    grid->setFocus();
    grid->setCurrentIndex(model.index(1, 1));
    grid->edit(model.index(1, 1));
    QApplication::processEvents();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && editor->parentWidget() == grid->viewport());

    zavriAzSeUkaze();
    ui::WarningBox(QStringLiteral("Neznámá měrná jednotka !"));
    // the window system gives the window back its activation
    QApplication::setActiveWindow(&okno);
    QApplication::processEvents();
    QWidget* f = QApplication::focusWidget();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f == grid || f->parentWidget() == grid->viewport()) << f->objectName().toStdString() << " "
                                                                     << f->metaObject()->className();
    EXPECT_NE(f, datum);
}

// A scripted Enter (an `Ok` given to a question) presses the button the box
// preselects: Yes on a question, No on a warning that asks, Yes on a
// question with Cancel.
TEST(ZpravyUzivateli, AScriptedEnterAnswersWithTheButtonTheBoxPreselects)
{
    ui::Responder odpovedi;
    for (int i = 0; i < 3; ++i) odpovedi.answer(ui::Ok);
    EXPECT_TRUE(ui::Question(QStringLiteral("Zapsat ?")));
    EXPECT_FALSE(ui::QuestionDefaultNo(QStringLiteral("Opravdu smazat ?")));
    EXPECT_EQ(ui::QuestionCancel(QStringLiteral("Uložit změny ?")), ui::Yes);
    EXPECT_EQ(odpovedi.texts(), (QStringList{QStringLiteral("Zapsat ?"), QStringLiteral("Opravdu smazat ?"),
                                             QStringLiteral("Uložit změny ?")}));
}
