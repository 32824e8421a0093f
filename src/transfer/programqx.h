#pragma once
// The program block of QxOnLine: its title from the settings file, one
// running copy per title, the window.
#include <QString>
#include <memory>

class QLockFile;
namespace qxol { class TForm1; }

struct TProgramQx {
    std::unique_ptr<QLockFile> zamek;   // held while this copy runs
    std::unique_ptr<qxol::TForm1> okno; // none when another copy of the title runs
    TProgramQx();
    ~TProgramQx();
    TProgramQx(TProgramQx&&) noexcept;
    TProgramQx& operator=(TProgramQx&&) noexcept;
};

// The settings file beside `programFile`; the lock of the title in
// `slozkaZamku` (the system's temporary folder when empty). A second copy
// of a title shows "Program QxOnLine je již spuštěn !" and gets no window.
TProgramQx SpustProgramQx(const QString& programFile, const QString& slozkaZamku = {});
