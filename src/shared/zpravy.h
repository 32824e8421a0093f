#pragma once
// Messages between windows of the program, posted as Qt events.
#include <QEvent>

// Numbers as the windows know them: 2025 reload settings (0) or refresh the
// list (1); 2027 the background load ended; 2028 re-activate after a change of
// the entry date; 2029 a caller lookup finished; 2032 the entry date changed.
class ZpravaOkna : public QEvent {
public:
    static QEvent::Type typ() { static const int t = QEvent::registerEventType(); return QEvent::Type(t); }
    ZpravaOkna(int cislo, int param1 = 0, int param2 = 0) : QEvent(typ()), cislo(cislo), param1(param1), param2(param2) {}
    const int cislo;
    const int param1;
    const int param2;
};
