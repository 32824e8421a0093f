#pragma once
// "Zápis účetních dokladů": the choice of the document type of a new journal
// entry. Each button, or its key pressed anywhere in the dialog, closes it at
// once with the type as its result (21 to 27); "Konec zápisu (Esc)" and Esc
// give 2, which cancels the entry.
#include <QDialog>

class TFormUD1 : public QDialog {
    Q_OBJECT
public:
    explicit TFormUD1(QWidget* parent = nullptr);
    static constexpr int Konec = 2;
    // The result of a typed key; 0 when the key chooses nothing.
    static int VysledekKlavesy(QChar key);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
