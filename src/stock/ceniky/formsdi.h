#pragma once
// "Položky - tvorba cen" and "Tvorba cen skladových karet": a row per price
// level (tick, base code, coefficient), the three rounding limits, the range
// of the run and "Přepočíst ceny". The window edits the record and tells the
// outcome; the service computes and writes.
#include <QDialog>
#include <QStringList>
#include <vector>
#include "stock/ceniky/tvorbacen.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFormSDI : public QDialog {
    Q_OBJECT
public:
    // `oznacene`: the marked keys of the calling book (item numbers, or for
    // the cards warehouse "++" item).
    TFormSDI(const QStringList& oznacene, QWidget* parent = nullptr) : TFormSDI(false, oznacene, parent) {}

    struct RadekUrovne {
        QString kod;
        QCheckBox* zapnout = nullptr;
        QLineEdit* zaklad = nullptr;      // "Základ"
        QLineEdit* koeficient = nullptr;  // "Koeficient"
    };
    std::vector<RadekUrovne> radky;
    QLineEdit *EditZA0 = nullptr, *EditZA1 = nullptr, *EditZA2 = nullptr;
    QGroupBox* RadioGroupRozsah = nullptr;                              // "Rozsah přepočtu"
    QRadioButton *rbOznacene = nullptr, *rbVsechny = nullptr;
    QPushButton *btnVypocet = nullptr, *btnKonec = nullptr;

    RadekUrovne* radek(const QString& kod);
    // The rows written by the last run.
    int zapsano() const { return zapsano_; }

protected:
    TFormSDI(bool karty, const QStringList& oznacene, QWidget* parent);
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void postav();
    void btnVypocetClick();
    void DBCheckBoxC0Click();
    stock::ceniky::TNastaveniTvorby nastaveni() const;
    bool karty_;
    QStringList oznacene_;
    QString soubor_;
    int zapsano_ = 0;
    bool uvitano_ = false;
};

class TFormSDU : public TFormSDI {
    Q_OBJECT
public:
    TFormSDU(const QStringList& oznacene, QWidget* parent = nullptr) : TFormSDI(true, oznacene, parent) {}
};
