#pragma once
// What the files of the book of deliveries share: the key of its settings, the
// firm's work folder, and the two helpers of its prints.
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace stock::baliky { struct NastaveniObjednavek123; }

namespace rozvoz41 {

inline const QString kKlicStitku = QStringLiteral("\\Software\\Korvantis\\Rozvoz");

// The firm's work folder, where the program keeps its own files.
QString pracovniSlozka();

// 123 Kurýr's account from the book's settings (the password kept sealed).
stock::baliky::NastaveniObjednavek123 nastaveni123();

// Whether a printout wrote its file: the file as it was before.
struct StavSouboru {
    explicit StavSouboru(const QString& soubor)
    {
        const QFileInfo f(soubor);
        existuje = f.exists();
        zmena = existuje ? f.lastModified() : QDateTime();
        velikost = existuje ? f.size() : -1;
    }
    bool novejsiNez(const StavSouboru& pred) const
    {
        return existuje && (!pred.existuje || zmena != pred.zmena || velikost != pred.velikost);
    }
    bool existuje = false;
    QDateTime zmena;
    qint64 velikost = -1;
};

// After a print the user goes on where the print was asked for: the book's
// window active again with the control that had the focus.
class ZpetDoOkna {
public:
    explicit ZpetDoOkna(QWidget* okno) : okno_(okno), fokus_(QApplication::focusWidget()) {}
    ~ZpetDoOkna()
    {
        if (!okno_) return;
        okno_->activateWindow();
        if (fokus_ && fokus_->isVisible() && okno_->isAncestorOf(fokus_)) fokus_->setFocus();
    }
    ZpetDoOkna(const ZpetDoOkna&) = delete;
    ZpetDoOkna& operator=(const ZpetDoOkna&) = delete;

private:
    QPointer<QWidget> okno_, fokus_;
};

} // namespace rozvoz41
