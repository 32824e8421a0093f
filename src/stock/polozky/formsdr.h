#pragma once
// The dialog "Aktualizace údajů označených položek": chosen columns of the
// marked items, or of all items, set to the values typed. Each column has its
// box ("CheckBox" + column) and its edit ("Edit" + column); typing ticks the
// box and emptying the edit clears it, and a box ticked by hand writes an
// empty edit as an empty value. "Aktualizovat" hands the ticked values to the
// window's work and closes when that succeeded.
#include <QDialog>
#include <QHash>
#include <functional>
#include "stock/polozky/sluzbapolozek_hromadne.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QPushButton;

class TFormSDR : public QDialog {
    Q_OBJECT
public:
    explicit TFormSDR(bool jsouOznacene, QWidget* parent = nullptr);

    // The ticked columns with their values, in the order of the boxes.
    QList<stock::HodnotaSloupce> Hodnoty() const;
    bool Vsechny() const;
    // The caption of a column's box (for messages).
    QString Popisek(const QString& sloupec) const;
    // Set by the opener: the update itself; true closes the dialog.
    std::function<bool(TFormSDR&)> naAktualizovat;

    QTabWidget* PageControl1 = nullptr;
    QRadioButton *rbOznacene = nullptr, *rbVsechny = nullptr;
    QPushButton *btnAktualizovat = nullptr, *btnKonec = nullptr;
    QCheckBox* box(const QString& sloupec) const { return boxy_.value(sloupec.toUpper()); }
    QWidget* edit(const QString& sloupec) const { return edity_.value(sloupec.toUpper()); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void pridejStranku(const QString& titulek, const std::vector<std::pair<QString, QString>>& sloupce);
    QStringList poradi_;
    QHash<QString, QCheckBox*> boxy_;
    QHash<QString, QWidget*> edity_;
};
