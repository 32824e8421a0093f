#pragma once
// The item editor in a window of its own, set up in the order a host sets it
// up, shown and active: the tests play the host.
#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include "stock/polozky/framesf1.h"

inline TFrameSF1* postavEditorVOkne(std::unique_ptr<QWidget>& okno, int vyska)
{
    okno = std::make_unique<QWidget>();
    auto* l = new QVBoxLayout(okno.get());
    auto* frame = new TFrameSF1(okno.get());
    l->addWidget(frame);
    frame->TextInfoInit();
    frame->S010Init();
    frame->CenyInit();
    frame->ComboBox9Init();
    okno->resize(1400, vyska);
    okno->show();
    QApplication::setActiveWindow(okno.get());
    return frame;
}
