#pragma once
// Messages between windows of the program, posted as Qt events.
#include <QEvent>

// The messages, by the numbers the windows know them by.
enum CisloZpravy : int {
    ZpravaNavratFP = 1024,       // back to the first page of a document window
    ZpravaObnov = 2025,          // reload the settings (param1 0) or refresh the list (param1 1)
    ZpravaNacteno = 2027,        // the background load of a list ended
    ZpravaAktivuj = 2028,        // activate again after a change of the entry date
    ZpravaVolajici = 2029,       // a caller lookup finished
    ZpravaDokladDodavatele = 2030,   // a supplier invoice arrived for import
    ZpravaZmenaParametru = 2031,     // settings changed: apply them again
    ZpravaDatumZapisu = 2032,    // the entry date changed
};

class ZpravaOkna : public QEvent {
public:
    static QEvent::Type typ() { static const int t = QEvent::registerEventType(); return QEvent::Type(t); }
    ZpravaOkna(int cislo, int param1 = 0, int param2 = 0) : QEvent(typ()), cislo(cislo), param1(param1), param2(param2) {}
    const int cislo;
    const int param1;
    const int param2;
};
