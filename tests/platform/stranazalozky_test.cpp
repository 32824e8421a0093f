// A tab page that paints the pane's interior itself must leave the window
// looking exactly as with a plain page, under every shape the tab widgets of
// the program take, and must take the pane's paint over only where it can.
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include "platform/stranazalozky.h"

namespace {

struct Zalozky {
    QTabWidget okno;
    QWidget* strana;
    QStandardItemModel model{30, 4};

    Zalozky(bool vlastniStrana, int okraj, QStyle* styl)
    {
        okno.setStyle(styl);
        strana = vlastniStrana ? new StranaZalozky : new QWidget;
        auto* l = new QVBoxLayout(strana);
        l->setContentsMargins(okraj, okraj, okraj, okraj);
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("%1/%2").arg(r).arg(c)));
        auto* seznam = new QTableView;
        seznam->setModel(&model);
        seznam->verticalHeader()->hide();
        l->addWidget(seznam);
        okno.addTab(strana, QStringLiteral("Seznam"));
        okno.addTab(vlastniStrana ? new StranaZalozky : new QWidget, QStringLiteral("Detail"));
        okno.resize(900, 600);
        okno.show();
    }
    QImage obraz() { return okno.grab().toImage(); }
};

} // namespace

TEST(StranaZalozky, VypadaJakoObycejnaStrana)
{
    struct Pripad { const char* styl; int okraj; bool dokument; };
    const Pripad pripady[] = {{"Fusion", 0, false}, {"Fusion", 9, false}, {"Windows", 0, false}, {"Fusion", 0, true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.styl) + " okraj " + std::to_string(p.okraj) + (p.dokument ? " dokument" : ""));
        std::unique_ptr<QStyle> s1(QStyleFactory::create(QString::fromLatin1(p.styl)));
        std::unique_ptr<QStyle> s2(QStyleFactory::create(QString::fromLatin1(p.styl)));
        ASSERT_TRUE(s1 && s2);
        Zalozky obycejna(false, p.okraj, s1.get()), vlastni(true, p.okraj, s2.get());
        obycejna.okno.setDocumentMode(p.dokument);
        vlastni.okno.setDocumentMode(p.dokument);
        // The mode changes while the pages are shown: they see it when next shown.
        vlastni.okno.hide();
        vlastni.okno.show();
        QTest::qWait(1);
        const QImage a = obycejna.obraz(), b = vlastni.obraz();
        ASSERT_EQ(a.size(), b.size());
        EXPECT_TRUE(a == b);
        // Fusion's pane is flat: the page takes its paint over, which is the
        // point of the page; in document mode there is no pane to take over.
        if (p.dokument) {
            EXPECT_FALSE(vlastni.strana->testAttribute(Qt::WA_OpaquePaintEvent));
        } else if (QString::fromLatin1(p.styl) == QLatin1String("Fusion")) {
            EXPECT_TRUE(vlastni.strana->testAttribute(Qt::WA_OpaquePaintEvent));
        }
        // Switching to the second page and back keeps the picture.
        vlastni.okno.setCurrentIndex(1);
        vlastni.okno.setCurrentIndex(0);
        obycejna.okno.setCurrentIndex(1);
        obycejna.okno.setCurrentIndex(0);
        EXPECT_TRUE(obycejna.obraz() == vlastni.obraz());
    }
}
