#pragma once
// What the files of the book's entry dialogs share: the upper part of a
// selection dialog and its small field and button makers.
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class QBoxLayout;
class QButtonGroup;
class QDateEdit;
class QDialog;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// A namespace of its own: the folder's sources are compiled together.
namespace dialogysestav {

// The upper part of a selection dialog: its fields on the left, each row one
// field or a range "… až …"; the groups of options on the right.
struct Horni {
    QWidget* okno;
    QFormLayout* pole;
    QVBoxLayout* prava;
    Horni(QWidget* okno, QVBoxLayout* hlavni);
    void dvojice(const QString& popis, QWidget* a, QWidget* b = nullptr) const;
    // The dates from the stock year's first day to its last, named Datum1 and Datum2.
    void obdobi(const QString& popis, QDateEdit*& d1, QDateEdit*& d2) const;
    QGroupBox* skupina(const QString& titulek, const char* jmeno, const QList<std::pair<int, QString>>& polozky,
                       QButtonGroup*& g) const;
};

// A group of radio buttons "jmeno_id" under `titulek`, the first checked, added to `kam`.
QGroupBox* skupina(QWidget* okno, QVBoxLayout* kam, const QString& titulek, const char* jmeno,
                   const QList<std::pair<int, QString>>& polozky, QButtonGroup*& g);
// Items numbered from 0.
QList<std::pair<int, QString>> cislovane(const QStringList& polozky);
// An edit named `jmeno` of at most `delka` characters.
QLineEdit* pole(QWidget* rodic, const char* jmeno, int delka);
// The confirming and the closing button at the foot, `bOk` the default.
QPushButton* tlacitka(QDialog* d, QBoxLayout* l, const QString& ok, const QString& konec, QPushButton*& bOk,
                      QPushButton*& bKonec);

} // namespace dialogysestav
