#pragma once
// "Nastavení oprav prodejních cen": which price columns the item book's price
// correction offers to the logged-in user, kept in the user's settings.
#include <QDialog>
#include <vector>

class QCheckBox;
class QPushButton;

class TFormSDV : public QDialog {
    Q_OBJECT
public:
    explicit TFormSDV(QWidget* parent = nullptr);

    struct Volba {
        QString klic;   // "EPCENA" ...
        QCheckBox* box = nullptr;
    };
    std::vector<Volba> volby;
    QPushButton *btnNastav = nullptr, *btnKonec = nullptr;
    QCheckBox* box(const QString& klic) const;

    void btnNastavClick();
};
