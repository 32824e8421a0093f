#pragma once
// "Způsob dopravy": the choice of one carrier or sender from a list. The
// caller fills the list, may name the two buttons, shows the dialog and reads
// the chosen text after OK. Enter in the list chooses, Esc ends.
#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

class TFormSE4 : public QDialog {
    Q_OBJECT
public:
    explicit TFormSE4(QWidget* parent = nullptr);

    // The list's items; the first is selected.
    void NastavListBox1(const QStringList& polozky);
    QString vybrano() const;

    QListWidget* ListBox1 = nullptr;
    QPushButton* btnPoslat = nullptr;
    QPushButton* btnKonec = nullptr;
};
