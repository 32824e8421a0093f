#pragma once
// Saving a filing file where the user chooses: the save dialog opens in the
// folder of the path last saved under the filing's shared setting, with the
// filing's file name. The file is written whole or not at all; only a file
// written is remembered.
#include <QByteArray>
#include <QString>

class QWidget;

// The path written; empty when cancelled or when the file could not be
// written (then `chyba` says why and nothing is remembered).
QString UlozPodani(QWidget* rodic, const QString& titulek, const QString& klic, const QString& jmeno, const QByteArray& bajty,
                   QString* chyba);
