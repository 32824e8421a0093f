#pragma once
// "Výběr položek podle skladníka": the caller fills the list with the
// storekeepers, runs the dialog and, on result 1, reads the selected entry.
#include <QDialog>

class QListWidget;
class QPushButton;

class TFormSGD : public QDialog {
public:
    enum Vysledek { Vybrat = 1, Konec = 2 };

    explicit TFormSGD(QWidget* parent = nullptr);

    QListWidget* ListBox1 = nullptr;
    QPushButton* btnVybrat = nullptr;   // "Vybrat (Enter)"
    QPushButton* btnKonec = nullptr;    // "Konec (Esc)"

    // The selected entry's text (empty when none).
    QString vybrany() const;

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
