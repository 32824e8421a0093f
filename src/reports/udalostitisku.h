#pragma once
// Events the owner of a print job adds to the job's layout run: a section
// about to print (which may leave it out, start it on a new page or change a
// section's height), an element with a print identifier (which may show or
// hide it), the step to another row of the job's in-memory rows, a filter over
// those rows, and the rows of the two detail reports printed in the template's
// detail areas; and the window and zoom its preview opens in. The owner registers them for the job while it hands the job
// to the runner; the runner looks them up by the job.
#include <functional>
#include <QImage>
#include <QRect>
#include <QString>

class MemTable;
class QFont;
class QPainter;
struct ReportFont;
struct TiskovaUloha;

// A section about to print: what its event may read of the run and change.
struct OddilTisku {
    // 0 report start, 1 page head, 2 body, 3 report end, 4 page foot; group k: 5 + 2k its head, 6 + 2k its foot
    int sekce = 0;
    bool tisk = true;              // the section prints
    bool novaStrana = false;       // set: the section starts on a new page
    bool stranaMaVystup = false;   // the page holds output below its head already
    int zbytekStranky = 0;         // the height left on the page above its foot (1/100 inch)
    std::function<int(int)> vyskaOddilu;             // a section's height by its number
    std::function<void(int, int)> nastavVyskuOddilu;  // sets a section's design height
};

// The rows of a detail report: those of `radky` whose field `vazba` holds the
// value of the same field in the master's row (every row without `vazba`); no
// rows: the detail prints nothing.
struct DetailUlohy {
    MemTable* radky = nullptr;
    QString vazba;
};

struct UdalostiUlohy {
    std::function<void(OddilTisku&)> TiskOddilu;
    // `tisk` comes with the element's own decision and leaves with the owner's
    std::function<void(const QString& identifikace, bool& tisk)> TiskPrvku;
    // the font of an element with a print identifier, which the owner may change for the row
    std::function<void(const QString& identifikace, QFont& pismo)> PismoPrvku;
    // the cursor of the job's in-memory rows moved to the row the run prints next
    std::function<void()> ZmenaRadku;
    // the rows of the job's in-memory table that the run prints (the table is filtered for the run)
    std::function<bool(const MemTable&)> Filtr;
    // a picture element's name: a picture for it, or a null image (the element's own file then)
    std::function<QImage(const QString& nazev)> Obraz;
    DetailUlohy detaily[2];
    // An element of detail report `detail` (0 or 1) with its font, which the owner may change; the
    // detail's table stands on the row being printed. Unset: the detail's elements go to TiskPrvku.
    std::function<void(int detail, const QString& identifikace, ReportFont& pismo, bool& tisk)> TiskPrvkuDetailu;
    // a section of detail report `detail` about to print
    std::function<void(int detail, OddilTisku&)> TiskOddiluDetailu;
    // a paint box of the report drawn by the owner: its number, size and the painter at its top left corner
    std::function<void(int index, int sirka, int vyska, QPainter&)> KresliPaintBox;
    // the preview's window (screen pixels) and zoom in per cent; empty and 0: the preview's own
    QRect oknoNahledu;
    int zoomNahledu = 0;
};

// While it lives, runs of `uloha` get `udalosti`.
class RegistraceUdalosti {
public:
    RegistraceUdalosti(const TiskovaUloha& uloha, UdalostiUlohy udalosti);
    ~RegistraceUdalosti();
    RegistraceUdalosti(const RegistraceUdalosti&) = delete;
    RegistraceUdalosti& operator=(const RegistraceUdalosti&) = delete;

private:
    const TiskovaUloha* uloha_;
};

// The events registered for the job, or null.
const UdalostiUlohy* VratUdalostiUlohy(const TiskovaUloha& uloha);
