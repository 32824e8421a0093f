#pragma once
// A one-line input box with a caption and a prompt, shown through SpustDialog
// so that tests drive it. The text comes back changed only on OK.
#include <QDialog>

class QLineEdit;
class QLabel;

class TVstupniDialog : public QDialog {
    Q_OBJECT
public:
    TVstupniDialog(const QString& titulek, const QString& vyzva, const QString& text, QWidget* parent = nullptr);
    QLabel* Vyzva;
    QLineEdit* Edit;
};

// True on OK (text then holds the answer); on Cancel the text stays as given.
bool VstupniDotaz(const QString& titulek, const QString& vyzva, QString& text);
